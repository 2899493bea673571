/*
 * Carries out one timed change: when the timer fires, the dotted name is looked up and the
 * component is freed, has a property set or comes to own a new component. The name is resolved
 * only then, so the component need not exist earlier. Failures reach FMissing as text.
 */
#include "host/ChangeTimer.h"

#include <charconv>
#include <sstream>
#include <utility>

#include "rtl/Properties.h"
#include "rtl/SysUtils.h"
#include "vcl/Forms.h"

RTL_PUBLISHED(TChangeTimer) { RTL_METHODS(TimerFired); }

namespace {

// Walks down one name per dot: "A.B" asks Application for A, then A for B. A name not found ends
// the walk with null; an empty text leaves it at Application, which is also turned into null.
TComponent* FindByNames(const std::string& names) {
    TComponent* component = Application;
    std::stringstream parts(names);
    for (std::string part; component && std::getline(parts, part, '.');)
        component = component->FindComponent(AnsiString(part));
    return component == Application ? nullptr : component;
}

// A property's value from the text a command line gives it; false when
// that kind of property takes no text.
bool SetFromText(TComponent* component, PPropInfo prop, const AnsiString& text) {
    switch ((*prop->PropType)->Kind) {
    case tkInteger:
    case tkInt64: {
        std::int64_t value = 0;
        const std::string& digits = text.str();
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole text must be the number: "12px" stops at the p, and empty or overflowing text
        // sets error.
        if (error != std::errc() || end != digits.data() + digits.size()) return false;
        SetOrdProp(component, prop, value);
        return true;
    }
    case tkEnumeration: SetEnumProp(component, prop, text); return true;
    case tkString:
    case tkLString:
    case tkWString: SetStrProp(component, prop, text); return true;
    default: return false;
    }
}

}  // namespace

TChangeTimer::TChangeTimer(const TTimedChange& change, std::function<void(const AnsiString&)> missing)
    : TComponent(nullptr), FTimer(new TTimer(this)), FChange(change), FMissing(std::move(missing)) {
    FTimer->SetInterval(change.Milliseconds);
    FTimer->OnTimer = TNotifyEvent(this, &TChangeTimer::TimerFired);
}

void TChangeTimer::TimerFired(TObject*) {
    // Stopped before anything else, since a TTimer keeps firing and the change is due once.
    FTimer->SetEnabled(false);
    // Indexed by TKind, so the order must stay Free, Set, Create.
    static constexpr const char* Verbs[] = {"free", "change", "own a new component"};
    if (TComponent* component = FindByNames(FChange.Name)) try {
            return Change(component);
        } catch (const Exception& e) {
            return FMissing(e.Message);
        }
    FMissing("no component \"" + AnsiString(FChange.Name) + "\" to " + Verbs[static_cast<int>(FChange.Kind)]);
}

void TChangeTimer::Change(TComponent* component) {
    switch (FChange.Kind) {
    case TTimedChange::TKind::Free: delete component; return;
    case TTimedChange::TKind::Set: {
        PPropInfo prop = GetPropInfo(component, AnsiString(FChange.Property));
        if (prop && SetFromText(component, prop, AnsiString(FChange.Value))) return;
        return FMissing("no property \"" + AnsiString(FChange.Property) + "\" of \"" + AnsiString(FChange.Name) +
                        "\" takes \"" + AnsiString(FChange.Value) + "\"");
    }
    case TTimedChange::TKind::Create: {
        TClass cls = nullptr;
        // An unknown class leaves cls null here and so shares the message for classes that make no
        // component.
        try {
            cls = FindClass(AnsiString(FChange.Property));
        } catch (const Exception&) {
        }
        if (!cls || !cls->CanCreateComponent())
            return FMissing("no component class \"" + AnsiString(FChange.Property) + "\" to create");
        TComponent* created = cls->CreateComponent(component);
        // The owner already holds the new component, so a refused name must delete it before
        // TimerFired reports the exception.
        try {
            created->SetName(AnsiString(FChange.Value));
        } catch (...) {
            delete created;
            throw;
        }
        return;
    }
    }
}
