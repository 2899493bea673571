/*
 * Publishes the properties and handlers of the sample classes and wires up the sample graph. The
 * tests count and name these entries, so a change here has to be matched there.
 */
#include "tests/plist/SampleObjects.h"

// The only property of the font; a test expects a count of exactly 1.
RTL_PUBLISHED(TSampleFont) { p.Property("Size", &TSampleFont::FSize, &TSampleFont::FSize); }

RTL_PUBLISHED(TSampleForm) { RTL_METHODS(Button1Click); }

// Only a method, so the class stands for one that has no properties.
RTL_PUBLISHED(TSampleHandler) { RTL_METHODS(Clicked); }

// The first accessor reads and the second, where given, writes. The entries are not in name order;
// the lists have to sort them.
RTL_PUBLISHED(TSample) {
    p.Property("Count", &TSample::FCount, &TSample::FCount);
    p.Property("Minus", &TSample::FMinus, &TSample::FMinus);
    p.Property("Zero", &TSample::FZero, &TSample::FZero);
    p.Property("Cardinal", &TSample::FCardinal, &TSample::FCardinal);
    p.Property("Letter", &TSample::FLetter, &TSample::FLetter);
    p.Property("WideLetter", &TSample::FWideLetter, &TSample::FWideLetter);
    p.Property("Shape", &TSample::FShape, &TSample::FShape);
    p.Property("Ratio", &TSample::FRatio, &TSample::FRatio);
    p.Property("Million", &TSample::FMillion, &TSample::FMillion);
    p.Property("Nought", &TSample::FNought, &TSample::FNought);
    p.Property("Short", &TSample::FShort, &TSample::FShort);
    p.Property("Shapes", &TSample::FShapes, &TSample::FShapes);
    p.Property("NoShapes", &TSample::FNoShapes, &TSample::FNoShapes);
    p.Property("Caption", &TSample::FCaption, &TSample::FCaption);
    p.Property("Wide", &TSample::FWide, &TSample::FWide);
    p.Property("Number", &TSample::FNumber, &TSample::FNumber);
    p.Property("Nothingness", &TSample::FNothingness, &TSample::FNothingness);
    p.Property("Int64", &TSample::FInt64, &TSample::FInt64);
    p.Property("Array", &TSample::FArray);
    p.Property("Record", &TSample::FRecord);
    p.Property("Interface", &TSample::FInterface);
    p.Property("DynArray", &TSample::FDynArray);
    p.Property("Empty", &TSample::FEmpty, &TSample::FEmpty);
    p.Property("Unnamed", &TSample::FUnnamed, &TSample::FUnnamed);
    p.Property("Named", &TSample::FNamed, &TSample::FNamed);
    p.Property("Font", &TSample::FFont, &TSample::FFont);
    // Only the getter's address is taken here; it throws when the property is read.
    p.Property("Failing", &TSample::GetFailing);
    p.Property("OnNone", &TSample::FOnNone, &TSample::FOnNone);
    p.Property("OnUnnamed", &TSample::FOnUnnamed, &TSample::FOnUnnamed);
    p.Property("OnNamed", &TSample::FOnNamed, &TSample::FOnNamed);
    p.Property("OnPlain", &TSample::FOnPlain, &TSample::FOnPlain);
    // Throws a std::runtime_error where Failing throws an EPropertyError, so a read by mistake
    // shows itself.
    p.Property("Foreign", &TSample::GetForeign);
}

// The samples point at members of the same graph, so a copied graph would still point into the
// first one. FEmpty and FOnNone are left unset, and Anonymous and AnonymousForm unnamed, as cases
// of their own.
TSampleGraph::TSampleGraph() {
    Button1.SetName("Button1");
    Form1.SetName("Form1");
    Sample.FUnnamed = &Anonymous;
    Sample.FNamed = &Button1;
    Sample.FFont = &Font;
    // The same method as in FOnNamed on another form, so the two events differ only in whether
    // their object has a name.
    Sample.FOnUnnamed = TSampleEvent(&AnonymousForm, &TSampleForm::Button1Click);
    Sample.FOnNamed = TSampleEvent(&Form1, &TSampleForm::Button1Click);
    Sample.FOnPlain = TSampleEvent(&Handler, &TSampleHandler::Clicked);
}
