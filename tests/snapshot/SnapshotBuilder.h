// Snapshots written out in a test as lines of text, so a case shows the
// tree it stands for:
//   "Root 10 TApplication | Tag=0"          the root, at address 0x10
//   "  Components/TButton*_OK 20 TButton | Caption=OK Tag=1"
// Two spaces of indent a level; "FOLDER/" before a caption puts the
// object in that folder; a "_" in a caption is a blank; the address is
// hexadecimal.
#pragma once

#include <string>
#include <vector>

#include "snapshot/Snapshot.h"

TCSnapshot BuildSnapshot(const std::vector<std::string>& lines, std::uint64_t runId = TCSnapshot::ThisRun());
