/*
 * Publishes the members of the fixture classes under the names by which the reflection tests find
 * them. A property gets a reader and, where it can be written, a writer; either may be a data
 * member or a method. Some also carry a default, an index or a rule for being stored, and the
 * handlers and one field are registered beside the properties.
 */
#include "tests/rtl/Fixtures.h"

RTL_PUBLISHED(TFixturePart) { p.Property("Next", &TFixturePart::Next, &TFixturePart::Next); }

RTL_PUBLISHED(TFixture) {
    // The default repeats the initial value of FInteger, so a fresh fixture holds its default;
    // change both together.
    p.Property("Integer", &TFixture::FInteger, &TFixture::FInteger).Default(10).Index(3);
    p.Property("Cardinal", &TFixture::FCardinal, &TFixture::FCardinal);
    p.Property("Char", &TFixture::FChar, &TFixture::FChar);
    p.Property("Colour", &TFixture::FColour, &TFixture::FColour);
    p.Property("Float", &TFixture::FFloat, &TFixture::FFloat);
    p.Property("Short", &TFixture::FShort, &TFixture::FShort);
    p.Property("Colours", &TFixture::FColours, &TFixture::FColours);
    p.Property("Part", &TFixture::FPart, &TFixture::FPart);
    p.Property("OnEvent", &TFixture::FOnEvent, &TFixture::FOnEvent);
    p.Property("WChar", &TFixture::FWChar, &TFixture::FWChar);
    p.Property("Long", &TFixture::FLong, &TFixture::FLong);
    p.Property("Wide", &TFixture::FWide, &TFixture::FWide);
    p.Property("Variant", &TFixture::FVariant, &TFixture::FVariant);
    p.Property("Array", &TFixture::FArray);
    p.Property("Record", &TFixture::FRecord);
    p.Property("Interface", &TFixture::FInterface);
    p.Property("Int64", &TFixture::FInt64, &TFixture::FInt64);
    p.Property("DynArray", &TFixture::FDynArray);
    p.Property("Id", &TFixture::FId, &TFixture::FId);
    // Stored is decided here by a method of the object, and for the next property by a constant.
    p.Property("NonVirtual", &TFixture::GetNonVirtual).Stored(&TFixture::IsStored);
    p.Property("Virtual", &TFixture::GetVirtual, &TFixture::SetVirtual).Stored(false);
    p.Property("Failing", &TFixture::GetFailing);
    p.Property("Foreign", &TFixture::GetForeign);
    RTL_METHODS(Handler, OtherHandler);
    p.Field("Part", &TFixture::FPart);
}

RTL_PUBLISHED(TFixtureChild) {
    p.Property("Extra", &TFixtureChild::FExtra);
    // Differs from the inherited "Integer" only in case and reads another member, so a lookup
    // shows which of the two it reached: 99 here, 10 in the base class.
    p.Property("integer", &TFixtureChild::FRedeclared);
    p.Property("Sibling", &TFixtureChild::FSibling, &TFixtureChild::FSibling);
}
