// The figures of the run by benchmark name, taken from Google Benchmark's
// reports as they come; the console report goes on as usual.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

struct TFigure {
    double Seconds = 0;  // real time of one iteration
    std::map<std::string, double> Counters;
    std::string Error;  // a benchmark whose check failed
};

class TResultsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
};

// A figure measured outside Google Benchmark.
void AddFigure(const std::string& name, const TFigure& figure);
// Null when no benchmark of that name ran.
const TFigure* FindFigure(const std::string& name);
bool AnyError();
