/*
 * Formats figure names and reduces recorded times to a median counter, set only if there are
 * times.
 */
#include "bench/viewer/Benchmarks.h"

#include <algorithm>

std::string FigureName(TGraphShape shape, int size, const std::string& what) {
    return std::string(ShapeName(shape)) + "/" + std::to_string(size) + "/" + what;
}

void TTimes::Report(benchmark::State& state) {
    if (FMs.empty()) return;
    auto middle = FMs.begin() + static_cast<std::ptrdiff_t>(FMs.size() / 2);
    // Puts just the middle element in its sorted place; of 200 times, index 100.
    std::nth_element(FMs.begin(), middle, FMs.end());
    state.counters[MedianMs] = *middle;
}
