// What a file dialog lists of a folder: its subfolders and the files whose
// names match a mask, each sorted as the user reads names (CompareText).
// Names starting with a dot are hidden, as a desktop's file dialogs hide
// them.
#pragma once

#include <string>
#include <vector>

#include "rtl/AnsiString.h"

struct TFolderListing {
    std::vector<AnsiString> Folders;
    std::vector<AnsiString> Files;
    AnsiString Error;  // why the folder could not be read; empty when it was
};

// `masks` are shell patterns separated by ';' ("*.qvsnap;*.db"); empty or
// "*" lists every file.
TFolderListing ListFolder(const std::string& folder, const AnsiString& masks);
