// Timers of the host that change one of the IDE's components when they are
// due (--free-after, --set-after, --create-after): the IDE changing its
// objects while a modal window is up, as nothing but a timer can. Owned by
// nobody, so no viewer shows them.
#pragma once

#include <functional>

#include "host/CommandLine.h"
#include "vcl/ExtCtrls.h"

class TChangeTimer : public TComponent {
    RTL_CLASS(TChangeTimer, TComponent)
public:
    // `missing` hears why nothing was changed: no component has the name,
    // the property cannot take the value, the class makes no component.
    TChangeTimer(const TTimedChange& change, std::function<void(const AnsiString&)> missing);

    void TimerFired(TObject* Sender);

private:
    void Change(TComponent* component);

    TTimer* FTimer;
    TTimedChange FChange;
    std::function<void(const AnsiString&)> FMissing;
};
