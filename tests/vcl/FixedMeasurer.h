// A text measurer for tests: every character 6 pixels wide and every line
// 10 high, for as long as it lives.
#pragma once

#include "vcl/EditLayout.h"
#include "vcl/Graphics.h"

struct FixedMeasurer {
    TTextMeasurer Before = SetTextMeasurer([](const TFont&, const AnsiString& text) {
        return TSize{6 * CharacterCount(text.str()), 10};
    });
    FixedMeasurer() = default;
    FixedMeasurer(const FixedMeasurer&) = delete;
    FixedMeasurer& operator=(const FixedMeasurer&) = delete;
    ~FixedMeasurer() { SetTextMeasurer(std::move(Before)); }
};
