#include "host/ChangeTimer.h"

#include <sstream>
#include <utility>

#include "vcl/Forms.h"

RTL_PUBLISHED(TReleaseTimer) { RTL_METHODS(TimerFired); }

namespace {

TComponent* FindByNames(const AnsiString& names) {
    TComponent* component = Application;
    std::stringstream parts(names.str());
    for (std::string part; component && std::getline(parts, part, '.');)
        component = component->FindComponent(AnsiString(part));
    return component == Application ? nullptr : component;
}

}  // namespace

TReleaseTimer::TReleaseTimer(int milliseconds, const AnsiString& name, std::function<void(const AnsiString&)> missing)
    : TComponent(nullptr), FTimer(new TTimer(this)), FName(name), FMissing(std::move(missing)) {
    FTimer->SetInterval(milliseconds);
    FTimer->OnTimer = TNotifyEvent(this, &TReleaseTimer::TimerFired);
}

void TReleaseTimer::TimerFired(TObject*) {
    FTimer->SetEnabled(false);
    if (TComponent* component = FindByNames(FName)) delete component;
    else FMissing("no component \"" + FName + "\" to free");
}
