/*
 * Runs the program's message loop. Each turn does idle work and waits if no input is queued, runs
 * due timers, dispatches at most one message, updates the actions and frees released forms. Idle
 * passes record when paced work is due, and that time and the timers' due times limit the next
 * wait. Handlers run guarded, so an exception ends in HandleException and the loop goes on. The
 * loop stops once FTerminated is set, which also happens when input ends.
 */
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "rtl/Listeners.h"
#include "rtl/SysUtils.h"
#include "vcl/ActnList.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

// Within one source file initialization follows the order of definition, so Application exists
// before Screen is constructed.
TApplication* Application = new TApplication(nullptr);
TScreen* Screen = new TScreen(nullptr);

// Due times are measured on this clock because it does not jump when the system time is set;
// UtcNow's clock can.
std::int64_t TInputSource::Now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t TInputSource::UtcNow() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

namespace {
// Built on first use and not destroyed, so listeners added during static initialization, or
// dropped at exit, still find the list.
TListenerList<>& IdleListeners() {
    static auto* listeners = new TListenerList<>;
    return *listeners;
}

// Each is handed the deadline and sets `busy` when more of its work is left.
TListenerList<std::int64_t, bool&>& IdleWork() {
    static auto* work = new TListenerList<std::int64_t, bool&>;
    return *work;
}

// Each is handed the clock and the deadline, and lowers `nextDue` to when it
// is due next.
TListenerList<std::int64_t, std::int64_t, std::int64_t&>& PacedWork() {
    static auto* work = new TListenerList<std::int64_t, std::int64_t, std::int64_t&>;
    return *work;
}

// The clock when no input source is installed.
const struct TSteadyClock final : TInputSource {
    bool WaitForInput(int) override { return false; }
} SteadyClock{};
}  // namespace

RTL_PUBLISHED(TApplication) {
    p.Property("Hint", &TApplication::GetHint, &TApplication::SetHint);
    p.Property("HintPause", &TApplication::GetHintPause, &TApplication::SetHintPause);
    p.Property("ShowHint", &TApplication::GetShowHint, &TApplication::SetShowHint);
    p.Property("Terminated", &TApplication::GetTerminated);
    p.Property("Title", &TApplication::GetTitle, &TApplication::SetTitle);
    p.Property("OnException", &TApplication::OnException, &TApplication::OnException);
    p.Property("OnHint", &TApplication::OnHint, &TApplication::OnHint);
    p.Property("OnIdle", &TApplication::OnIdle, &TApplication::OnIdle);
}

// The title starts as the program's file name without its directory.
TApplication::TApplication(TComponent* owner) : TComponent(owner), FTitle(program_invocation_short_name) {
    // What the loop keeps pointers to must not outlive its component.
    FDestructionListener = AddDestructionListener([this](TComponent* c) {
        if (c == FHintControl) {
            FHintControl = nullptr;
            FToolTip = AnsiString();
        }
        if (c == FHintForm) FHintForm = nullptr;
        // A released form may be deleted by something else first; left in FReleased, it would be
        // deleted twice.
        std::erase(FReleased, c);
    });
}

// Timers hold due times from the old source's clock, which need not agree with the new one, so
// they restart after the switch. Clearing FTerminated lets the loop run again after an earlier
// source has ended. The caller gets the previous source back and can restore it.
TInputSource* TApplication::SetInputSource(TInputSource* source) {
    TInputSource* before = FInputSource;
    FInputSource = source;
    FTerminated = false;
    for (TTimer* timer : FTimers) timer->Restart();
    return before;
}

TInputCapture* TApplication::SetInputCapture(TInputCapture* capture) { return std::exchange(FInputCapture, capture); }

std::int64_t TApplication::Now() const { return (FInputSource ? FInputSource : &SteadyClock)->Now(); }

std::int64_t TApplication::UtcNow() const { return (FInputSource ? FInputSource : &SteadyClock)->UtcNow(); }

void TApplication::Terminate() { FTerminated = true; }

template <class F>
void TApplication::Guarded(F step) {
    try {
        step();
    } catch (...) {
        HandleException(this);
    }
}

// Idle work may itself queue input or terminate, so both are tested again before waiting. Dispatch
// and UpdateActions are guarded apart, so a failing handler does not keep the actions from being
// updated.
void TApplication::HandleMessage() {
    if (InputQueue().Empty() && !FTerminated) {
        bool busy = Idle();
        if (InputQueue().Empty() && !FTerminated) WaitForInput(busy);
    }
    RunDueTimers();
    if (!InputQueue().Empty()) {
        TInputMessage message = InputQueue().Take();
        Guarded([&] { Dispatch(message); });
        Guarded([&] { UpdateActions(); });
    }
    FreeReleasedForms();
}

// Empties the queue, including what handlers add meanwhile, but does no idle work and does not
// wait.
void TApplication::ProcessMessages() {
    RunDueTimers();
    while (!InputQueue().Empty()) {
        TInputMessage message = InputQueue().Take();
        Guarded([&] { Dispatch(message); });
        Guarded([&] { UpdateActions(); });
        FreeReleasedForms();
    }
}

void TApplication::Run() {
    while (!FTerminated) HandleMessage();
}

TListenerHandle AddIdleListener(std::function<void()> listener) { return IdleListeners().Add(std::move(listener)); }

// A slice can set `busy` but not clear it, so one with work left is not overruled by a later one
// that has finished.
TListenerHandle AddIdleWork(TIdleSlice slice) {
    return IdleWork().Add([slice = std::move(slice)](std::int64_t deadline, bool& busy) {
        if (slice(deadline)) busy = true;
    });
}

TListenerHandle AddPacedIdleWork(TPacedIdleWork work) {
    // INT64_MIN makes new work due on its first pass with time left. Work that runs at 1000 and
    // returns 16 is due at 1016; a result of 0 or less counts as 1.
    return PacedWork().Add([work = std::move(work), due = INT64_MIN](std::int64_t now, std::int64_t deadline,
                                                                     std::int64_t& nextDue) mutable {
        if (now >= due && now < deadline) {
            // Due again only once it has run, even if it raised.
            due = now + 1;
            due = now + std::max(work(deadline), 1);
        }
        nextDue = std::min(nextDue, due);
    });
}

// The actions are updated last, so that what the idle work and OnIdle
// changed shows in the frame drawn before the wait (a search that has just
// ended takes its Stop button's enabling with it).
bool TApplication::Idle() {
    IdleListeners().ForEach([&](const std::function<void()>& listener) { Guarded(listener); });
    bool busy = false;
    // Sliced and paced work share this one deadline. The clock is read anew for each paced item,
    // so those that come after the time is spent do not run.
    const std::int64_t deadline = Now() + IdleWorkBudget;
    IdleWork().ForEach(
        [&](const std::function<void(std::int64_t, bool&)>& slice) { Guarded([&] { slice(deadline, busy); }); });
    std::int64_t pacedDue = INT64_MAX;
    PacedWork().ForEach([&](const std::function<void(std::int64_t, std::int64_t, std::int64_t&)>& work) {
        Guarded([&] { work(Now(), deadline, pacedDue); });
    });
    FPacedWorkDue = pacedDue == INT64_MAX ? std::nullopt : std::optional(pacedDue);
    // OnIdle gets `done` as true; a handler that clears it makes the loop poll for input instead
    // of sleeping.
    bool done = true;
    if (OnIdle) Guarded([&] { OnIdle(this, done); });
    Guarded([&] { UpdateActions(); });
    return busy || !done;
}

// Without a source nothing more can come: input has ended.
void TApplication::WaitForInput(bool busy) {
    bool more = false;
    if (FInputSource) {
        try {
            more = FInputSource->WaitForInput(busy ? 0 : NextWakeDelay());
        } catch (...) {
            HandleException(this);
            // A failed wait does not count as the end of input, so the loop goes on.
            more = true;
        }
    }
    if (!more) Terminate();
}

// Reaches the action lists that are direct components of visible forms; those of hidden forms are
// left alone.
void TApplication::UpdateActions() {
    std::vector<TCustomForm*> forms;
    for (int i = 0; i < Screen->GetFormCount(); ++i)
        if (Screen->GetForm(i)->GetVisible()) forms.push_back(Screen->GetForm(i));
    // A handler may free forms or components.
    auto alive = [](TCustomForm* form) {
        for (int i = 0; i < Screen->GetFormCount(); ++i)
            if (Screen->GetForm(i) == form) return true;
        return false;
    };
    for (TCustomForm* form : forms) {
        if (!alive(form)) continue;
        for (int i = 0; i < form->GetComponentCount(); ++i)
            if (auto* list = dynamic_cast<TCustomActionList*>(form->GetComponent(i))) list->UpdateActions();
    }
}

// ---------------------------------------------------------------------------
// Exceptions

void TApplication::HandleException(TObject* sender) {
    // Works only inside a catch block, where there is a current exception; rethrowing it sorts it
    // by type. EAbort ends quietly, without a message or OnException.
    std::exception_ptr current = std::current_exception();
    if (!current) return;
    AnsiString text;
    Exception* exception = nullptr;
    try {
        std::rethrow_exception(current);
    } catch (const EAbort&) {
        return;
    } catch (Exception& e) {
        exception = &e;  // kept alive by `current`
        text = e.Message;
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = "An unexpected error occurred";
    }
    // A failing error box must not open another one.
    try {
        if (!OnException) return ShowException(text);
        // OnException takes an Exception, so anything else is wrapped in one that lives just for
        // this call.
        std::optional<Exception> wrapped;
        if (!exception) exception = &wrapped.emplace(text);
        OnException(sender, exception);
    } catch (...) {
    }
}

void TApplication::ShowException(const AnsiString& message) {
    std::unique_ptr<TMessageForm> box(CreateMessageDialog(message, mtError, TMsgDlgButtons{mbOK}));
    if (!FTitle.IsEmpty()) box->SetCaption(FTitle);
    box->ShowModal();
}

// ---------------------------------------------------------------------------
// Timers and released forms

void TApplication::RemoveTimer(TTimer* timer) { std::erase(FTimers, timer); }

void TApplication::RunDueTimers() {
    std::int64_t now = Now();
    std::vector<TTimer*> timers = FTimers;
    for (TTimer* timer : timers) {
        // An earlier handler may have freed it.
        if (std::find(FTimers.begin(), FTimers.end(), timer) == FTimers.end()) continue;
        if (!timer->Running() || timer->FDue > now) continue;
        // Set before the handler runs, so that a handler calling ProcessMessages does not set the
        // same timer off again at once. Missed ticks are not made up: with an interval of 100 and
        // a due time of 1000, a call at 1350 fires once and sets 1450.
        timer->FDue = now + timer->GetInterval();
        Guarded([&] { timer->Timer(); });
    }
}

// Gives the milliseconds to the earliest due time, 0 if it has passed and -1 if nothing is due. At
// 1000, due times of 1040 and 990 give 40, then 0. Starting from INT32_MAX keeps the result within
// an int.
int TApplication::NextWakeDelay() const {
    std::int64_t now = Now();
    std::optional<std::int64_t> delay;
    auto sooner = [&](std::int64_t due) {
        delay = std::min(delay.value_or(INT32_MAX), std::max<std::int64_t>(due - now, 0));
    };
    for (const TTimer* timer : FTimers)
        if (timer->Running()) sooner(timer->FDue);
    if (FPacedWorkDue) sooner(*FPacedWorkDue);
    return delay ? static_cast<int>(*delay) : -1;
}

// A form released twice is listed once, and so deleted once.
void TApplication::ReleaseForm(TCustomForm* form) {
    if (std::find(FReleased.begin(), FReleased.end(), form) == FReleased.end()) FReleased.push_back(form);
}

// A form still in its modal loop waits until the loop has ended.
void TApplication::FreeReleasedForms() {
    // The search starts afresh after each deletion, since a form's destructor may change FReleased
    // and invalidate iterators. The form leaves the list before it is deleted.
    for (;;) {
        auto due = std::find_if(FReleased.begin(), FReleased.end(), [](TCustomForm* f) { return !f->IsModal(); });
        if (due == FReleased.end()) return;
        TCustomForm* form = *due;
        FReleased.erase(due);
        delete form;
    }
}
