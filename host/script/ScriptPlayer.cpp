/*
 * Feeds the waiting loop from a queue of steps. Each wait renders a frame, refills the queue from
 * the next command if it is empty, then runs one step. A step that throws ends in FailAt, after
 * which every wait returns false.
 */
#include "host/script/ScriptPlayer.h"

#include <exception>

TScriptPlayer::TScriptPlayer(std::vector<TScriptCommand> commands, TScriptDisplay* display, std::ostream& out)
    : FCommands(std::move(commands)), FDisplay(display), FOut(out) {
    FShellBefore = SetShellExecuteHandler([this](HWND, const char*, const char* file, const char*, const char*, int) {
        FOut << "shell: " << (file ? file : "") << std::endl;
        // ShellExecute reports success with a value above 32, so callers take 42 as a successful
        // start.
        return reinterpret_cast<HINSTANCE>(42);
    });
    FSourceBefore = Application->SetInputSource(this);
}

TScriptPlayer::~TScriptPlayer() {
    Application->SetInputSource(FSourceBefore);
    SetShellExecuteHandler(FShellBefore);
}

bool TScriptPlayer::WaitForInput(int timeoutMs) {
    if (FFailed) return false;
    FIdleWorkLeft = timeoutMs == 0;
    if (FDisplay) FDisplay->RenderFrame();
    // Play only queues steps, so a command that queues none is passed over within the same wait.
    // Fetching only on an empty queue keeps FLine on the command whose step runs.
    while (FSteps.empty()) {
        if (FNext >= FCommands.size()) return false;
        const TScriptCommand& command = FCommands[FNext++];
        FLine = command.Line;
        command.Verb->Play(*this, command);
    }
    std::function<bool()> step = std::move(FSteps.front());
    FSteps.pop_front();
    try {
        // Back at the front, a repeating step stays ahead of those queued after it.
        if (step()) FSteps.push_front(std::move(step));
        return true;
    } catch (const Exception& e) {
        Fail(e.Message);
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    return false;
}

void TScriptPlayer::Finish() {
    if (FFailed || (FSteps.empty() && FNext >= FCommands.size())) return;
    // Queued steps mean the current command was cut short; otherwise the check above guarantees
    // FNext is in range.
    FailAt(FSteps.empty() ? FCommands[FNext].Line : FLine, "not played: the IDE closed before");
}

void TScriptPlayer::Fail(const AnsiString& reason) { FailAt(FLine, reason); }

// Reasons quote the script's own bytes: they show as the reader's errors do.
void TScriptPlayer::FailAt(int line, const AnsiString& reason) {
    if (FFailed) return;
    FOut << EScriptError(line, reason).Message.str() << std::endl;
    FFailed = true;
    FSteps.clear();
}

void TScriptPlayer::Print(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) FOut << line << '\n';
    FOut.flush();
}

void TScriptPlayer::Then(TStep step) {
    FSteps.push_back([step = std::move(step)] {
        step();
        return false;
    });
}

void TScriptPlayer::ThenWhile(std::function<bool()> step) { FSteps.push_back(std::move(step)); }
