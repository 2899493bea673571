// The one table of the run: every figure by shape and size, the ratios,
// and each goal with whether it was met, under the machine it ran on.
#pragma once

#include <string>
#include <vector>

// `display`: with the figures on an X server (DisplayFigures.h).
std::string MakeTable(const std::vector<int>& sizes, bool frames, bool display);
