// What every fuzz target reports and checks, whatever it reads.
#pragma once

#include <string>
#include <string_view>

// Prints the finding with the input that caused it and aborts, so that
// libFuzzer keeps the input as a crash.
[[noreturn]] void Finding(const std::string& what, std::string_view input);

// A message that shows whole wherever it is shown: valid UTF-8 on one line,
// with no control characters.
bool IsReadable(std::string_view text);
