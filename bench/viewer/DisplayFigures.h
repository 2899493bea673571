// What a wheel step, a selection and a key cost the program on a real X
// server without a GPU, with the renderer the program chooses by default:
// an Xvfb of its own is started, and the program runs again as a child on
// its display (SDL's offscreen driver, which the rest of the run uses,
// cannot share a process with a window of a display). The child's
// processor time, all its threads counted, and the server's own are read
// for each action and become the figures "Display/Wheel", "Display/Select"
// and "Display/Key", with the counters DisplayCpuMs and ServerCpuMs.
#pragma once

#include <string>

inline constexpr const char* DisplayCpuMs = "cpu ms";
inline constexpr const char* ServerCpuMs = "server cpu ms";
inline constexpr const char* DisplayActions[] = {"Wheel", "Select", "Key"};

// Starts Xvfb (on `display`, or a free one it picks when empty), runs the
// child on it and adds its figures; when the child fails, each figure
// carries the reason. Nothing is measured when Xvfb does not start.
void MeasureOnDisplay(const std::string& program, const std::string& display);
// The child's part (--on-display=PID of the server): prints "ACTION CPU SERVER" lines.
int RunOnDisplay(int serverPid);
