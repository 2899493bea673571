// Plays a script as the user's input. It is the loop's input source: each
// time the loop waits, the next step of the current command posts the
// messages the renderer would post for it, or prints what it dumps. A
// command whose window opens modally is followed by the next commands inside
// that window's loop, as a person's input would be.
//
// A command that cannot be carried out prints "line N: reason" (shown whole,
// as the script reader's errors are) and ends the input, which closes every
// modal loop; so does the end of the script.
//
// `move`, `drag`, and `click` or `dblclick` at a point go through the
// window's tracking of the mouse; without one (headless) `move` tells the
// model what the pointer is over and a click at a point posts the click
// there, as the window would, and `drag` fails.
//
// While the player lives, ShellExecuteA prints "shell: FILE" instead of
// starting anything. Its clock stands still but for `wait`, so that the
// IDE's timers fire exactly where a script says.
#pragma once

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/script/Script.h"
#include "vcl/Forms.h"
#include "vcl/ShellAPI.h"

// The window a script draws in: a frame is rendered before each command, so
// that a screenshot shows what the commands before it did. The pointer
// moves through the window's own tracking of the mouse, at desktop points.
class TScriptDisplay {
public:
    virtual ~TScriptDisplay() = default;
    virtual void RenderFrame() = 0;
    virtual void Screenshot(const std::string& pngPath) = 0;
    virtual void MovePointer(TPoint at) = 0;
    // The left button; the second click of a double click counts 2.
    virtual void PressPointer(TPoint at, int clicks) = 0;
    virtual void ReleasePointer(TPoint at, int clicks) = 0;
    virtual void RightClickPointer(TPoint at) = 0;
    // The shift keys held down for the presses and releases after it.
    virtual void HoldKeys(TShiftState keys) = 0;
};

class TScriptPlayer : public TInputSource {
public:
    // Installs itself as Application's input source until it is destroyed.
    // Without a display (headless), `screenshot` fails.
    TScriptPlayer(std::vector<TScriptCommand> commands, TScriptDisplay* display, std::ostream& out);
    ~TScriptPlayer() override;
    TScriptPlayer(const TScriptPlayer&) = delete;
    TScriptPlayer& operator=(const TScriptPlayer&) = delete;

    bool WaitForInput(int timeoutMs) override;
    std::int64_t Now() const override { return FClock; }
    // A fixed day (2027-01-04, 09:00:00 UTC) plus the script's clock, so that
    // the times a script sees are the same every run.
    static constexpr std::int64_t ScriptDay = 1'799'053'200'000;
    std::int64_t UtcNow() const override { return ScriptDay + FClock; }

    // Once the loop has ended: a script the IDE left before its end fails
    // too, with the line of the first command not played.
    void Finish();
    // Fails the command being played for a reason found outside the player
    // (a timer of the IDE); only the first failure is told.
    void Fail(const AnsiString& reason);
    bool Failed() const { return FFailed; }

    // For the verbs' play functions (Verbs.cpp). A command is played as
    // steps, one each time the loop waits for input, so that the loop
    // handles what a step posted before the next step looks at the forms.
    using TStep = std::function<void()>;
    void Then(TStep step);
    // A step played at each wait until it returns false.
    void ThenWhile(std::function<bool()> step);
    // Whether the loop has idle work left (AddIdleWork, or an OnIdle not
    // done) as it waits: it asks for input without waiting then.
    bool IdleWorkLeft() const { return FIdleWorkLeft; }
    TScriptDisplay* Display() const { return FDisplay; }
    void Print(const std::vector<std::string>& lines);
    void LetTimePass(int milliseconds) { FClock += milliseconds; }
    // The shift keys `hold` holds down, for the pointer's presses.
    TShiftState HeldKeys() const { return FHeld; }
    void HoldKeys(TShiftState keys) { FHeld = keys; }

private:
    void FailAt(int line, const AnsiString& reason);

    std::vector<TScriptCommand> FCommands;
    std::size_t FNext = 0;  // the next command to play
    int FLine = 0;          // the command being played
    // What remains of it, one step a wait; a step that returns true is
    // played again.
    std::deque<std::function<bool()>> FSteps;
    bool FIdleWorkLeft = false;
    TScriptDisplay* FDisplay;
    std::ostream& FOut;
    bool FFailed = false;
    std::int64_t FClock = 0;
    TShiftState FHeld;
    TShellExecuteHandler FShellBefore;
    TInputSource* FSourceBefore;
};
