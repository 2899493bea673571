// Snapshots in files: an SQLite database that the sqlite3 shell can query
// (docs/snapshots.md describes its tables). Writing goes to a temporary file
// in the same folder, renamed over the target once it is whole, so a failed
// save leaves what was there. Opening checks that the file is a snapshot of
// this format and whole before anything of it is used.
#pragma once

#include <string>

#include "rtl/SysUtils.h"
#include "snapshot/Snapshot.h"

// Why a file was refused, naming the file: "Cannot open snapshot "a.qvs": it
// is not an SQLite database."
RTL_EXCEPTION(ESnapshotFileError, Exception);

// The format this program writes and the only one it reads.
constexpr int SnapshotFormatVersion = 1;
// The database's application id, "QVsn": what tells a snapshot from any
// other SQLite database.
constexpr int SnapshotApplicationId = 0x5156736e;

// Raises ESnapshotFileError when the file cannot be written.
void SaveSnapshot(const TCSnapshot& snapshot, const std::string& path);
// Raises ESnapshotFileError when the file is no snapshot of this format or
// is damaged; the snapshot read has RunId 0.
TCSnapshot OpenSnapshot(const std::string& path);
