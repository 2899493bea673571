// Snapshots: Take snapshot in slices at idle moments with its progress in
// the status bar (Esc cancels), and the snapshot held saved to a file or
// opened from one. Compare with snapshot is its window's
// (windows/WatchCommands.cpp).
#include <cstdint>
#include <exception>

#include "rtl/SysUtils.h"
#include "snapshot/SnapshotFile.h"
#include "vcl/Dialogs.h"
#include "viewer/FileChooser.h"
#include "viewer/PropViewMain.h"

// Runs a snapshot from start to end in the viewer. The take action creates FTaking and an idle
// work whose slices advance it; each slice shows progress or, on a final state, ends through
// EndSnapshot, which drops both. FTaking being set is what marks a snapshot as under way, and the
// actions' update handlers read it. A finished or opened snapshot becomes FSnapshot through
// HoldSnapshot, which ties it to the destruction listener.
void TPropsView::HoldSnapshot(std::unique_ptr<TCSnapshot> snapshot) {
    // The listener's callback dereferences FSnapshot, so the old one goes before the pointer
    // changes, perhaps to null.
    FSnapshotFreed.Reset();
    FSnapshot = std::move(snapshot);
    // Addresses mean something only in the run that recorded them: a snapshot from another run
    // gets no listener.
    if (!FSnapshot || FSnapshot->RunId != TCSnapshot::ThisRun()) return;
    FSnapshotFreed = AddObjectDestructionListener(
        [this](const TObject* object) { FSnapshot->AddressFreed(reinterpret_cast<std::uintptr_t>(object)); });
}

void TPropsView::TakeSnapshotActionUpdate(TObject*) { TakeSnapshotAction->SetEnabled(FRootNode && !FTaking); }

void TPropsView::TakeSnapshotActionExecute(TObject*) {
    if (FTaking || !FRootNode) return;
    FTaking = std::make_unique<TCSnapshotTaking>(*FTree, [] { return Application->Now(); });
    FTakingWork = AddIdleWork([this](std::int64_t deadline) {
        SnapshotSlice(deadline);
        // The work goes on while this is true; SnapshotSlice clears FTaking when the snapshot
        // ends.
        return FTaking != nullptr;
    });
    ShowSnapshotProgress();
}

void TPropsView::SnapshotSlice(std::int64_t deadline) {
    if (!FTaking) return;
    // A graph too large for the memory there is ends the snapshot, once.
    try {
        FTaking->Slice(deadline);
    } catch (const std::exception& e) {
        return EndSnapshot(AnsiString("The snapshot could not be taken: ") + e.what());
    }
    switch (FTaking->State()) {
    case TCSnapshotTaking::TState::Running: return ShowSnapshotProgress();
    case TCSnapshotTaking::TState::Done: {
        // Held before EndSnapshot destroys FTaking; the counts below are then read from FSnapshot,
        // its new owner.
        HoldSnapshot(FTaking->TakeSnapshot());
        return EndSnapshot(Format("Snapshot taken: %zu objects, %zu properties", FSnapshot->Objects().size(),
                                  FSnapshot->Properties().size()));
    }
    case TCSnapshotTaking::TState::Dropped:
        // The reason is read while FTaking still exists: the argument is evaluated before
        // EndSnapshot resets it.
        return EndSnapshot(FTaking->DroppedForDestroyedObject()
                               ? "An object shown was destroyed: the snapshot was dropped"
                               : "The tree was rebuilt: the snapshot was dropped");
    case TCSnapshotTaking::TState::Cancelled: return EndSnapshot("Snapshot cancelled");
    }
}

void TPropsView::ShowSnapshotProgress() {
    SnapshotProgress->SetMax(FTaking->Total());
    SnapshotProgress->SetPosition(FTaking->Position());
    SnapshotProgress->SetVisible(true);
    StatusBar1->SetSimpleText(
        Format("Taking snapshot: %d of %d nodes (Esc cancels)", FTaking->Position(), FTaking->Total()));
}

void TPropsView::EndSnapshot(const AnsiString& status) {
    SnapshotProgress->SetVisible(false);
    StatusBar1->SetSimpleText(status);
    FTaking.reset();
    FTakingWork.Reset();
}

void TPropsView::CancelSnapshotActionUpdate(TObject*) { CancelSnapshotAction->SetEnabled(FTaking != nullptr); }

void TPropsView::CancelSnapshotActionExecute(TObject*) {
    if (!FTaking) return;
    FTaking->Cancel();
    // Ended here and not in a later slice, since EndSnapshot also drops the idle work that would
    // report the cancelled state.
    EndSnapshot("Snapshot cancelled");
}

void TPropsView::SnapshotActionUpdate(TObject* Sender) {
    // Works on whichever action sent the event, so several can share this handler.
    if (auto* action = dynamic_cast<TAction*>(Sender)) action->SetEnabled(FSnapshot && !FTaking);
}

void TPropsView::SaveSnapshotActionExecute(TObject*) {
    AnsiString path;
    if (!FSnapshot || !ChooseSnapshotFile(TFileDialogKind::Save, path)) return;
    try {
        SaveSnapshot(*FSnapshot, path.str());
        StatusBar1->SetSimpleText("Snapshot saved to " + path);
    } catch (const ESnapshotFileError& e) {
        ShowMessage(e.Message);
    }
}

void TPropsView::OpenSnapshotActionExecute(TObject*) {
    AnsiString path;
    if (!ChooseSnapshotFile(TFileDialogKind::Open, path)) return;
    try {
        // Read in full before anything is replaced: if the file fails to open, the snapshot held
        // and its listener stay as they were.
        auto opened = std::make_unique<TCSnapshot>(OpenSnapshot(path.str()));
        HoldSnapshot(std::move(opened));
        StatusBar1->SetSimpleText(Format("Snapshot opened: %zu objects, %zu properties", FSnapshot->Objects().size(),
                                         FSnapshot->Properties().size()));
    } catch (const ESnapshotFileError& e) {
        ShowMessage(e.Message);
    }
}
