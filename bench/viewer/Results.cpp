/*
 * Gathers figures by benchmark name in one map that the reporter, AddFigure and the lookups share;
 * later values overwrite earlier ones.
 */
#include "bench/viewer/Results.h"

namespace {

std::map<std::string, TFigure>& Figures() {
    // Map entries stay put, so pointers FindFigure returned survive later insertions.
    static std::map<std::string, TFigure> figures;
    return figures;
}

}  // namespace

void TResultsReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        TFigure& figure = Figures()[run.run_name.function_name];
        // A failed run leaves Seconds untouched, and its error outlasts later good runs; 2 s over
        // 4 iterations give 0.5.
        if (run.error_occurred) figure.Error = run.error_message;
        else if (run.iterations > 0) figure.Seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        for (const auto& [name, counter] : run.counters) figure.Counters[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

void AddFigure(const std::string& name, const TFigure& figure) { Figures()[name] = figure; }

const TFigure* FindFigure(const std::string& name) {
    auto found = Figures().find(name);
    return found == Figures().end() ? nullptr : &found->second;
}

bool AnyError() {
    for (const auto& [name, figure] : Figures())
        if (!figure.Error.empty()) return true;
    return false;
}
