// A timer of the host that frees one of the IDE's components when it is
// due (--free-after): the IDE changing its objects while a modal window is
// up, as nothing but a timer can. Owned by nobody, so no viewer shows it.
#pragma once

#include "vcl/ExtCtrls.h"

class TReleaseTimer : public TComponent {
    RTL_CLASS(TReleaseTimer, TComponent)
public:
    // `name`: names from Application's down, joined by '.'.
    TReleaseTimer(int milliseconds, const AnsiString& name);

    // Frees the component, or says on stderr that there is none.
    void TimerFired(TObject* Sender);

private:
    TTimer* FTimer;
    AnsiString FName;
};
