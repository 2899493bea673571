// A timer of the host that frees one of the IDE's components when it is
// due (--free-after): the IDE changing its objects while a modal window is
// up, as nothing but a timer can. Owned by nobody, so no viewer shows it.
#pragma once

#include <functional>

#include "vcl/ExtCtrls.h"

class TReleaseTimer : public TComponent {
    RTL_CLASS(TReleaseTimer, TComponent)
public:
    // `name`: names from Application's down, joined by '.'. `missing` hears
    // why nothing was freed when no component has that name.
    TReleaseTimer(int milliseconds, const AnsiString& name, std::function<void(const AnsiString&)> missing);

    void TimerFired(TObject* Sender);

private:
    TTimer* FTimer;
    AnsiString FName;
    std::function<void(const AnsiString&)> FMissing;
};
