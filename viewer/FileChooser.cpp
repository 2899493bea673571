#include "viewer/FileChooser.h"

#include <memory>

namespace {

TSnapshotFileChooser& Installed() {
    static TSnapshotFileChooser chooser;
    return chooser;
}

AnsiString& LastChosen() {
    static AnsiString path;
    return path;
}

bool ChooseWithDialog(TFileDialogKind kind, AnsiString& path) {
    std::unique_ptr<TOpenDialog> dialog(kind == TFileDialogKind::Save ? new TSaveDialog(nullptr)
                                                                      : new TOpenDialog(nullptr));
    dialog->SetTitle(kind == TFileDialogKind::Save ? "Save snapshot" : "Open snapshot");
    dialog->SetFilter(AnsiString("Snapshots (*.") + SnapshotExtension + ")|*." + SnapshotExtension);
    dialog->SetDefaultExt(SnapshotExtension);
    dialog->SetOptions(kind == TFileDialogKind::Save ? TOpenOptions{ofOverwritePrompt} : TOpenOptions{ofFileMustExist});
    dialog->SetFileName(LastChosen());
    if (!dialog->Execute()) return false;
    path = dialog->GetFileName();
    return true;
}

}  // namespace

TSnapshotFileChooser SetSnapshotFileChooser(TSnapshotFileChooser chooser) {
    return std::exchange(Installed(), std::move(chooser));
}

bool ChooseSnapshotFile(TFileDialogKind kind, AnsiString& path) {
    const bool chosen = Installed() ? Installed()(kind, path) : ChooseWithDialog(kind, path);
    if (chosen) LastChosen() = path;
    return chosen;
}
