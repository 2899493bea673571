// Handing a file or address to the desktop, as the platform's shell does.
// The function is replaceable: tests and scripted runs install a recorder.
#pragma once

#include <functional>

using HWND = void*;
using HINSTANCE = void*;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;

// Above 32 for success, as the platform counts; 2 when nothing could be
// started (the file is missing or empty, or the opener is not installed).
HINSTANCE ShellExecuteA(HWND owner, const char* verb, const char* file, const char* parameters, const char* directory,
                        int showCommand);

using TShellExecuteHandler = std::function<HINSTANCE(HWND owner, const char* verb, const char* file,
                                                     const char* parameters, const char* directory, int showCommand)>;
// Installs a handler in place of the desktop opener and returns the one
// before; an empty handler puts the opener back.
TShellExecuteHandler SetShellExecuteHandler(TShellExecuteHandler handler);

// The default: starts `xdg-open FILE` directly from an argument vector (no
// shell, so no text changes what runs), in `directory` when one is given,
// does not wait for it, and reaps it without blocking the caller. The verb,
// parameters and show command have no meaning to the desktop opener.
HINSTANCE OpenWithDesktop(HWND owner, const char* verb, const char* file, const char* parameters, const char* directory,
                          int showCommand);
