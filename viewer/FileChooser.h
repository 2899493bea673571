// How the viewer asks the user for a snapshot's file: the platform's open
// and save dialogs, or what a test installs in their place. The dialogs
// start where the last file chosen was.
#pragma once

#include <functional>

#include "rtl/AnsiString.h"
#include "vcl/FileDialogs.h"

// Sets `path` and returns true when the user chose a file.
using TSnapshotFileChooser = std::function<bool(TFileDialogKind kind, AnsiString& path)>;

// Installs a chooser (empty: the dialogs again) and returns the one before.
TSnapshotFileChooser SetSnapshotFileChooser(TSnapshotFileChooser chooser);
bool ChooseSnapshotFile(TFileDialogKind kind, AnsiString& path);

// The file name snapshots take by default.
constexpr const char* SnapshotExtension = "qvsnap";
