// Type-ahead in trees and lists: typed characters find the next row whose
// text starts with what was typed, whatever its case. What was typed starts
// over after a second without a key; the same character again steps
// through the rows that start with it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "rtl/AnsiString.h"

class TTypeAhead {
public:
    static constexpr int ResetMs = 1000;
    // A row's text where its view keeps it.
    using TRowText = std::function<std::string_view(int row)>;

    // The row to select once `c` is typed at `now` (milliseconds), from
    // `current` (-1: none) among `count` rows; -1 when none starts so.
    int Type(char c, std::int64_t now, int current, int count, const TRowText& textOf);
    // Whether the user is typing at `now`: something was typed less than
    // ResetMs before.
    bool Typing(std::int64_t now) const { return !FTyped.empty() && now - FLast < ResetMs; }

private:
    std::string FTyped;
    std::int64_t FLast = 0;
};
