/*
 * Turns parsed form text into live components. ReadComponentResource looks the text up and hands
 * it to ReadComponentText, which parses it and runs one TFormReader over the object tree. The
 * reader walks the tree depth first, creating components and setting properties by type kind,
 * while it records each new component in FCreated and each component name used as a value in
 * FReferences. References and the root's fields are settled only after the walk, and Loaded is
 * called last. A failure on the way destroys what FCreated holds and leaves as an exception.
 */
#include "rtl/FormReader.h"

#include <map>

#include "rtl/Filer.h"
#include "rtl/FormParser.h"
#include "rtl/IntegerConsts.h"
#include "rtl/Properties.h"
#include "rtl/Resources.h"
#include "rtl/SysUtils.h"

namespace {

// The map is built on first use, so a registration made from another file's static initialiser
// finds it ready. Keys are type information pointers, so a reader is found by the identity of the
// type and not by its name.
std::map<PTypeInfo, TIntegerTextReader>& IntegerTextReaders() {
    static std::map<PTypeInfo, TIntegerTextReader> readers;
    return readers;
}

// A fault already worded with its resource and line.
struct TReadFault {
    // The struct derives from neither Exception nor std::exception, so Guard can tell a finished
    // message from a raw one and does not put a second resource and line in front of it.
    AnsiString Message;
};

// Finds the one value a persistent object defines under a name.
class TDefinedPropertyFinder final : public TFiler {
public:
    // Passed to DefineProperties in place of a real reader or writer: the object announces its
    // names one by one, and the finder keeps the procedure of the one asked for.
    explicit TDefinedPropertyFinder(const AnsiString& name) : FName(name) {}
    void DefineProperty(const AnsiString& name, TReadProc read) override {
        // The first match wins and later ones are ignored; names compare without regard to case.
        // FRead stays empty when nothing matches, which the caller tests.
        if (!FRead && SameText(name, FName)) FRead = std::move(read);
    }
    const TReadProc& Read() const { return FRead; }

private:
    AnsiString FName;
    TReadProc FRead;
};

AnsiString Quoted(const AnsiString& text) { return "'" + text + "'"; }

// The position in NameList serves as the ordinal of an enumeration value and as the bit number of
// a set member. Gives -1 when no name matches, ignoring case.
int IdentifierIndex(const TTypeData& data, const AnsiString& identifier) {
    for (std::size_t i = 0; i < data.NameList.size(); ++i)
        if (SameText(data.NameList[i], identifier)) return static_cast<int>(i);
    return -1;
}

class TFormReader {
public:
    TFormReader(TComponent* root, const AnsiString& resourceName) : FRoot(root), FResource(resourceName) {}

    void Read(const TFormObject& object) {
        // Checked before BeginLoading and outside the try block, so a resource for another class
        // is refused with the root untouched and nothing to undo.
        if (!SameText(object.ClassName, FRoot->ClassName()))
            throw EReadError(ReadErrorText(
                FResource, object.Line, "the resource is for a " + object.ClassName + ", not a " + FRoot->ClassName()));
        // Kept as written in the text, because NameRoot may give the root another name while
        // references in the text still use this one.
        FRootName = object.Name;
        FRoot->BeginLoading();
        try {
            NameRoot(object);
            ReadProperties(FRoot, object.Properties);
            for (const TFormObject& child : object.Children) ReadChild(child, FRoot);
            // Must follow the whole walk: a property may name a component that appears further
            // down in the text, so its target may not exist earlier.
            ResolveReferences();
            AssignFields();
            // Children before their parents, so that a parent laid out
            // anew moves its children by their anchors.
            for (auto c = FCreated.rbegin(); c != FCreated.rend(); ++c) c->first->Loaded();
            FRoot->Loaded();
        } catch (const TReadFault& fault) {
            Abandon();
            throw EReadError(fault.Message);
        } catch (...) {
            // Exceptions raised outside Guard, for example by a Loaded call, keep their own type
            // and text; only the cleanup is added.
            Abandon();
            throw;
        }
    }

private:
    // A property assignment put off until the components exist. Instance is a plain pointer, so an
    // entry must be dropped before its instance is destroyed, as ReadCollection does for the items
    // it clears.
    struct TReference {
        TObject* Instance;
        PPropInfo Info;
        AnsiString Target;
        int Line;
    };

    // Never returns, which lets callers go on after a failed check without an else branch. Read
    // turns the fault into an EReadError once the cleanup is done.
    [[noreturn]] void Fail(int line, const AnsiString& fault) const {
        throw TReadFault{ReadErrorText(FResource, line, fault)};
    }

    // Runs a step that may raise; its fault is reported at the line, after `context`.
    template <class F>
    auto Guard(int line, const AnsiString& context, F step) -> decltype(step()) {
        // The return type is that of the step, void included, so the same wrapper serves creation,
        // reading and setting. With the context "Width: ", an exception saying "too big" is
        // reported as "Width: too big" at the given line.
        try {
            return step();
        } catch (const TReadFault&) {
            throw;
        } catch (const Exception& e) {
            Fail(line, context + e.Message);
        } catch (const std::exception& e) {
            Fail(line, context + e.what());
        } catch (...) {
            Fail(line, context + "an unknown error");
        }
    }

    void Abandon() {
        // Runs backwards because FCreated lists a parent before its children, so children are
        // deleted first.
        for (auto c = FCreated.rbegin(); c != FCreated.rend(); ++c) delete c->first;
        FCreated.clear();
        // Pairs with the BeginLoading call in Read, so that the root does not stay in its loading
        // state after a failed read.
        FRoot->Loaded();
    }

    // A second form of the same name and owner becomes Name_1, Name_2, ...
    void NameRoot(const TFormObject& object) {
        if (object.Name.IsEmpty()) return;
        AnsiString name = object.Name;
        TComponent* owner = FRoot->GetOwner();
        // If the owner already has Main and Main_1, a root called Main becomes Main_2. Finding the
        // root itself does not count as a clash, and a root without an owner keeps the name as
        // given.
        for (int n = 1; owner && owner->FindComponent(name) && owner->FindComponent(name) != FRoot; ++n)
            name = object.Name + Format("_%d", n);
        Guard(object.Line, "", [&] { FRoot->SetName(name); });
    }

    void ReadChild(const TFormObject& object, TComponent* parent) {
        TClass cls = GetClass(object.ClassName);
        // The class must be registered, descend from TComponent and be creatable; each check
        // relies on the one before it, as cls is null for an unknown name.
        if (!cls) Fail(object.Line, "class " + object.ClassName + " is not registered");
        if (!cls->InheritsFrom(TComponent::StaticClass()) || !cls->CanCreateComponent())
            Fail(object.Line, object.ClassName + " is not a component class");
        TComponent* component = Guard(object.Line, "", [&] { return cls->CreateComponent(FRoot); });
        // Recorded straight after creation, before any step that can fail, so that Abandon also
        // destroys a component whose naming or properties go wrong. Appending before the recursion
        // gives the parent-first order that the backward loops depend on.
        FCreated.emplace_back(component, object.Line);
        component->BeginLoading();
        Guard(object.Line, "", [&] { component->SetName(object.Name); });
        Guard(object.Line, "", [&] { component->SetParentComponent(parent); });
        ReadProperties(component, object.Properties);
        for (const TFormObject& child : object.Children) ReadChild(child, component);
    }

    void ReadProperties(TObject* instance, const std::vector<TFilerProperty>& properties) {
        for (const TFilerProperty& property : properties) ReadProperty(instance, property);
    }

    // Font.Style: every part but the last names an object property.
    void ReadProperty(TObject* instance, const TFilerProperty& property) {
        const std::string& path = property.Name.str();
        TObject* target = instance;
        std::size_t start = 0;
        // For Font.Style the loop runs once: part is "Font", target moves to the object it holds
        // and start becomes 5, which leaves "Style" as the final name. A plain name skips the
        // loop.
        for (std::size_t dot = path.find('.'); dot != std::string::npos; dot = path.find('.', start)) {
            AnsiString part = path.substr(start, dot - start);
            PPropInfo info = GetPropInfo(target, part);
            if (!info) Fail(property.Line, target->ClassName() + " has no property " + Quoted(part));
            if (PropKind(info) != tkClass) Fail(property.Line, part + " is not an object with properties");
            // The inner object is only read, never created or replaced, so the property must
            // already hold one.
            TObject* inner = Guard(property.Line, part + ": ", [&] { return GetObjectProp(target, info); });
            if (!inner) Fail(property.Line, part + " holds no object");
            target = inner;
            start = dot + 1;
        }
        AnsiString name = path.substr(start);
        // A property in the type information takes precedence; what the class defines itself is
        // consulted only when there is none by that name.
        if (PPropInfo info = GetPropInfo(target, name)) return SetValue(target, info, property.Value, property.Line);
        if (auto* persistent = dynamic_cast<TPersistent*>(target)) {
            TDefinedPropertyFinder finder(name);
            persistent->DefineProperties(&finder);
            if (finder.Read()) return Guard(property.Line, name + ": ", [&] { finder.Read()(property.Value); });
        }
        Fail(property.Line, target->ClassName() + " has no property " + Quoted(name));
    }

    void SetValue(TObject* instance, PPropInfo info, const TFilerValue& value, int line) {
        AnsiString name = info->Name.ToAnsi();
        PTypeInfo type = *info->PropType;
        // Throws through Fail, so the code after each call can rely on the value being of the
        // expected kind.
        auto wrongKind = [&](const char* expected) {
            Fail(line, name + " takes " + expected + ", not " + value.KindName());
        };
        auto set = [&](auto write) { Guard(line, name + ": ", write); };
        // Comes before the check for a writable property because a collection is filled in place
        // and its property is never assigned; a read-only one is therefore accepted.
        if (type->Kind == tkClass && value.Kind == TFilerValue::vaCollection)
            return ReadCollection(instance, info, value, line);
        if (!IsWritableProp(info)) Fail(line, name + " is read-only");
        switch (type->Kind) {
        case tkInteger: {
            std::int64_t number = IntegerValue(type, value, line, wrongKind);
            return set([&] { SetOrdProp(instance, info, number); });
        }
        case tkChar:
        case tkWChar: {
            std::int64_t code = CharValue(type, value, line, wrongKind);
            return set([&] { SetOrdProp(instance, info, code); });
        }
        case tkEnumeration: {
            if (value.Kind != TFilerValue::vaIdent) wrongKind("an identifier");
            int index = IdentifierIndex(*GetTypeData(type), value.Text);
            if (index < 0) Fail(line, Quoted(value.Text) + " is not a value of " + type->Name.ToAnsi());
            return set([&] { SetOrdProp(instance, info, index); });
        }
        case tkSet: {
            if (value.Kind != TFilerValue::vaSet) wrongKind("a set");
            PTypeInfo member = *GetTypeData(type)->CompType;
            std::uint32_t bits = 0;
            for (const AnsiString& m : value.Members) {
                int index = IdentifierIndex(*GetTypeData(member), m);
                // The limit of 32 keeps the shift below within the width of bits. Members at
                // positions 0 and 2 give 1 | 4 = 5, a repeated member changes nothing, and an
                // empty set gives 0.
                if (index < 0 || index >= 32) Fail(line, Quoted(m) + " is not a value of " + member->Name.ToAnsi());
                bits |= 1u << index;
            }
            return set([&] { SetOrdProp(instance, info, bits); });
        }
        case tkFloat:
            // A whole number is accepted too, so 2 works as well as 2.0.
            if (value.Kind == TFilerValue::vaInteger)
                return set([&] { SetFloatProp(instance, info, static_cast<long double>(value.Integer)); });
            if (value.Kind != TFilerValue::vaFloat) wrongKind("a number");
            return set([&] { SetFloatProp(instance, info, value.Float); });
        case tkString:
        case tkLString:
        case tkWString:
            if (value.Kind != TFilerValue::vaString) wrongKind("a string");
            return set([&] { SetStrProp(instance, info, value.Text); });
        case tkInt64:
            if (value.Kind != TFilerValue::vaInteger) wrongKind("an integer");
            return set([&] { SetInt64Prop(instance, info, value.Integer); });
        case tkVariant: {
            Variant v = VariantValue(value, line);
            return set([&] { SetVariantProp(instance, info, v); });
        }
        case tkClass:
            if (value.Kind != TFilerValue::vaIdent) wrongKind("a component name");
            // Needs no lookup, so it is set at once; other names wait in FReferences for
            // ResolveReferences.
            if (SameText(value.Text, "nil")) return set([&] { SetObjectProp(instance, info, nullptr); });
            FReferences.push_back({instance, info, value.Text, line});
            return;
        case tkMethod: {
            if (value.Kind != TFilerValue::vaIdent) wrongKind("a handler name");
            if (SameText(value.Text, "nil")) return set([&] { SetMethodProp(instance, info, TMethod{}); });
            // Handlers are looked up on the root even when instance is a nested component, and the
            // root is bound as the data, so the handler runs as a method of the root.
            void* code = FRoot->MethodAddress(value.Text);
            if (!code) Fail(line, FRoot->ClassName() + " has no published method " + Quoted(value.Text));
            return set([&] { SetMethodProp(instance, info, TMethod{code, FRoot}); });
        }
        default: Fail(line, name + " is a " + type->Name.ToAnsi() + ", which a form resource cannot set");
        }
    }

    template <class WrongKind>
    std::int64_t IntegerValue(PTypeInfo type, const TFilerValue& value, int line, WrongKind wrongKind) {
        std::int64_t number = 0;
        std::int32_t named = 0;
        if (value.Kind == TFilerValue::vaInteger) {
            number = value.Integer;
        } else if (value.Kind == TFilerValue::vaIdent) {
            if (!IdentToInt(type, value.Text, named))
                Fail(line, Quoted(value.Text) + " is not a value of " + type->Name.ToAnsi());
            number = named;
        } else if (value.Kind == TFilerValue::vaString && IntegerTextReaders().count(type)) {
            if (!IntegerTextReaders()[type](value.Text, named))
                Fail(line, Quoted(value.Text) + " is not a value of " + type->Name.ToAnsi());
            number = named;
        } else {
            wrongKind("an integer");
        }
        const TTypeData& data = *GetTypeData(type);
        // Unsigned 32-bit types use 0 to 4294967295 in place of the bounds in the type data.
        // Numbers, identifiers and text all pass this check, so with bounds of 0 and 100 a value
        // of 101 is refused however it was written.
        std::int64_t low = data.OrdType == otULong ? 0 : data.MinValue;
        std::int64_t high = data.OrdType == otULong ? std::int64_t{UINT32_MAX} : data.MaxValue;
        if (number < low || number > high)
            Fail(line, Format("%lld is out of the range of %s (%lld to %lld)", static_cast<long long>(number),
                              type->Name.ToAnsi().c_str(), static_cast<long long>(low), static_cast<long long>(high)));
        return number;
    }

    template <class WrongKind>
    std::int64_t CharValue(PTypeInfo type, const TFilerValue& value, int line, WrongKind wrongKind) {
        std::int64_t limit = type->Kind == tkChar ? 255 : 65535;
        if (value.Kind == TFilerValue::vaInteger) {
            if (value.Integer < 0 || value.Integer > limit)
                Fail(line, Format("#%lld is not a character of %s", static_cast<long long>(value.Integer),
                                  type->Name.ToAnsi().c_str()));
            return value.Integer;
        }
        if (value.Kind != TFilerValue::vaString) wrongKind("a character");
        if (type->Kind == tkChar) {
            if (value.Text.Length() != 1) Fail(line, Quoted(value.Text) + " is not one character");
            // The cast keeps codes above 127 positive where char is signed: byte 0xE9 gives 233,
            // not -23.
            return static_cast<unsigned char>(value.Text.c_str()[0]);
        }
        WideString wide(value.Text);
        // Length is counted after conversion, since one wide character may take several bytes in
        // value.Text.
        if (wide.Length() != 1) Fail(line, Quoted(value.Text) + " is not one character");
        return wide.str()[0];
    }

    Variant VariantValue(const TFilerValue& value, int line) {
        switch (value.Kind) {
        case TFilerValue::vaInteger:
            // The smallest fitting integer type is chosen: 2147483647 is held as 32 bits,
            // 2147483648 as 64.
            if (value.Integer >= INT32_MIN && value.Integer <= INT32_MAX)
                return Variant(static_cast<std::int32_t>(value.Integer));
            return Variant(value.Integer);
        case TFilerValue::vaFloat: return Variant(static_cast<double>(value.Float));
        case TFilerValue::vaString: return Variant(value.Text);
        case TFilerValue::vaIdent:
            if (SameText(value.Text, "True")) return Variant(true);
            if (SameText(value.Text, "False")) return Variant(false);
            Fail(line, Quoted(value.Text) + " is not a variant value (a number, a string, True or False)");
        default: Fail(line, AnsiString("a variant cannot hold ") + value.KindName());
        }
    }

    void ReadCollection(TObject* instance, PPropInfo info, const TFilerValue& value, int line) {
        AnsiString name = info->Name.ToAnsi();
        auto* collection =
            dynamic_cast<TCollection*>(Guard(line, name + ": ", [&] { return GetObjectProp(instance, info); }));
        // Covers both a property that holds nothing and one that holds an object of another class,
        // as the cast gives null for each.
        if (!collection) Fail(line, name + " is not a collection");
        // References still waiting for the old items must not outlive them.
        std::erase_if(FReferences, [collection](const TReference& r) {
            auto* item = dynamic_cast<TCollectionItem*>(r.Instance);
            return item && item->GetCollection() == collection;
        });
        // The items in the text replace those already there. Clearing has to come after the purge
        // above, which still looks into the old items.
        Guard(line, name + ": ", [&] { collection->Clear(); });
        for (const auto& properties : value.Collection) {
            TCollectionItem* item = Guard(line, name + ": ", [&] { return collection->Add(); });
            ReadProperties(item, properties);
        }
    }

    TComponent* FindReference(const AnsiString& name) const {
        // Either name means the root: if Main was renamed to Main_1 because of a clash, a
        // reference to Main still reaches the root being read and not the other form.
        if (SameText(name, FRootName) || SameText(name, FRoot->GetName())) return FRoot;
        return FRoot->FindComponent(name);
    }

    void ResolveReferences() {
        for (const TReference& r : FReferences) {
            TComponent* target = FindReference(r.Target);
            // Reported at the line of the property that used the name, which is why each reference
            // carries its own line.
            if (!target) Fail(r.Line, FRoot->ClassName() + " has no component named " + Quoted(r.Target));
            Guard(r.Line, r.Info->Name.ToAnsi() + ": ", [&] { SetObjectProp(r.Instance, r.Info, target); });
        }
    }

    // Checked before any is set, so that a failure leaves no field pointing
    // at a component about to be destroyed.
    void AssignFields() {
        std::vector<std::pair<const TFieldEntry*, TComponent*>> fields;
        for (auto& [component, line] : FCreated) {
            // A component without a name, or whose name matches no published field of the root, is
            // skipped without a fault. FCreated is flat, so deeply nested components get their
            // fields as well.
            if (component->GetName().IsEmpty()) continue;
            const TFieldEntry* field = FRoot->ClassType()->FindField(component->GetName());
            if (!field) continue;
            if (!component->InheritsFrom(field->FieldClass))
                Fail(line, "the field " + field->Name + " of " + FRoot->ClassName() + " is a " +
                               field->FieldClass->ClassName() + ", not a " + component->ClassName());
            fields.emplace_back(field, component);
        }
        for (auto& [field, component] : fields) field->Assign(FRoot, component);
    }

    TComponent* FRoot;
    AnsiString FResource;
    AnsiString FRootName;
    // Each new component with the line of its object, in order of creation. The root is not among
    // them, so a failed read never deletes it.
    std::vector<std::pair<TComponent*, int>> FCreated;
    std::vector<TReference> FReferences;
};

}  // namespace

void ReadComponentText(TComponent* root, std::string_view text, const AnsiString& resourceName) {
    if (!root) throw EReadError(resourceName + ": no component to read into");
    // Parsing finishes before the reader exists, so malformed text raises its error without
    // touching the root.
    TFormObject object = ParseFormText(text, resourceName);
    TFormReader(root, resourceName).Read(object);
}

void ReadComponentResource(TComponent* root, const AnsiString& resourceName) {
    auto text = FindResource(resourceName);
    if (!text) throw EReadError("There is no resource named " + resourceName);
    ReadComponentText(root, *text, resourceName);
}

void RegisterIntegerTextReader(PTypeInfo type, TIntegerTextReader reader) {
    // Registering a type again replaces its earlier reader.
    IntegerTextReaders()[type] = std::move(reader);
}
