/*
 * Turns the stored results of a benchmark run into a text table and judges the goals. Rows builds
 * a list of TRow, each holding a function that looks its value up by name through FindFigure only
 * when called. MakeTable calls these functions to fill the cells, and Verdict calls them again to
 * test the values against the goal. A figure that is absent or ended in an error becomes an empty
 * TValue, which passes through the arithmetic and is printed as "-". The benchmarks must therefore
 * have run before MakeTable is called, and sizes must be non-empty and ascending, since its first
 * and last elements are taken as the smallest and largest N.
 */
#include "bench/viewer/Table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

#include "bench/viewer/Benchmarks.h"
#include "bench/viewer/DisplayFigures.h"
#include "bench/viewer/Machine.h"
#include "bench/viewer/Results.h"

namespace {

// The order of the lines within a row. The first shape also stands in for rows that have no shape.
const TGraphShape Shapes[] = {TGraphShape::Wide, TGraphShape::Balanced, TGraphShape::Deep};

using TValue = std::optional<double>;

// Seconds of one iteration divided by the iteration's count of nodes or calls.
TValue Per(TGraphShape shape, int size, const std::string& what) {
    const TFigure* figure = FindFigure(FigureName(shape, size, what));
    if (!figure || !figure->Error.empty()) return std::nullopt;
    // Without the PerIteration counter the divisor is 1. So 0.002 s with a counter of 1000 gives
    // 2e-6 s per item, and without it stays 0.002 s.
    auto per = figure->Counters.find(PerIteration);
    return figure->Seconds / (per == figure->Counters.end() ? 1.0 : per->second);
}

TValue Counter(TGraphShape shape, int size, const std::string& what, const std::string& counter) {
    const TFigure* figure = FindFigure(FigureName(shape, size, what));
    // The counter is looked for before at() is called, since at() throws for a missing key; a
    // missing counter is an empty value like a missing figure.
    if (!figure || !figure->Error.empty() || !figure->Counters.count(counter)) return std::nullopt;
    return figure->Counters.at(counter);
}

// These three carry an empty operand through to the result, so that a derived row shows "-" rather
// than a number made from half of its inputs. Ratio is also empty for a zero divisor.
TValue Scaled(TValue v, double factor) { return v ? TValue(*v * factor) : std::nullopt; }
TValue Minus(TValue a, TValue b) { return a && b ? TValue(*a - *b) : std::nullopt; }
TValue Ratio(TValue a, TValue b) { return a && b && *b != 0 ? TValue(*a / *b) : std::nullopt; }

// One figure of the table. Rows fills it by position, so the order of the fields matters, and a
// new field belongs at the end with a default.
struct TRow {
    std::string Label;
    std::function<TValue(TGraphShape, int)> Value;
    // The goal as text and the test of one value against it; none for a plain figure.
    std::string Goal;
    // A row with a Goal but no Meets is judged by growth instead: Verdict then compares the
    // largest size with the smallest. With an empty Goal this is not called.
    std::function<bool(double)> Meets;
    // The smaller sizes are left blank in the table and out of the verdict, so they do not look
    // like failed measurements.
    bool LargestOnly = false;
    bool HigherIsBetter = false;  // which end of the values is the worst
    bool OneValue = false;        // of no shape: one line, at the largest size
};

std::string Text(TValue v) {
    if (!v) return "-";
    char out[32];
    double a = std::fabs(*v);
    // Keeps about three significant digits, choosing by magnitude so that negative differences are
    // treated alike: 250.4 gives "250", -12.34 gives "-12.3", 0.5 gives "0.500". The choice is
    // made before rounding, so 9.996 prints as "10.00".
    std::snprintf(out, sizeof out, a >= 100 ? "%.0f" : a >= 10 ? "%.1f" : a >= 1 ? "%.2f" : "%.3f", *v);
    return out;
}

std::string Cell(const std::string& text, std::size_t width) {
    // A text that fills or exceeds its column still gets one space, so it never runs into the next
    // cell; the rest of that line then shifts right.
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// Factors from seconds to the unit named in a row's label.
constexpr double Ns = 1e9, Us = 1e6, Ms = 1e3;

// The returned functions outlive this call, so the lambdas capture by value. That includes sizes,
// which is copied as a whole vector where a row needs its front.
std::vector<TRow> Rows(const std::vector<int>& sizes, bool frames, bool display) {
    auto ns = [](const char* what) { return [=](TGraphShape s, int n) { return Scaled(Per(s, n, what), Ns); }; };
    auto ms = [](const char* what) { return [=](TGraphShape s, int n) { return Scaled(Per(s, n, what), Ms); }; };
    auto rebuild = ns("RebuildTree");
    // The cost of captions is not timed alone but taken as the difference of two walks, so noise
    // in either one shows up here and can even make it negative.
    auto captions = [](TGraphShape s, int n) {
        return Scaled(Minus(Per(s, n, "WalkWithCaptions"), Per(s, n, "Walk")), Ns);
    };
    // What remains of the rebuild after its separately timed parts. WalkWithCaptions already
    // contains the plain walk, so Walk is not subtracted as well. For example, a rebuild of 500
    // ns, a captioned walk of 200 and other parts of 100, 50, 30 and 20 leave 100. One missing
    // part empties the sum for good, and the row shows "-".
    auto rest = [](TGraphShape s, int n) {
        TValue parts = Per(s, n, "WalkWithCaptions");
        for (const char* part : {"AddNodes", "Sort", "Clear", "IndexComplete"})
            parts = parts && Per(s, n, part) ? TValue(*parts + *Per(s, n, part)) : std::nullopt;
        return Scaled(Minus(Per(s, n, "RebuildTree"), parts), Ns);
    };
    // The peer's time over ours, so higher is better: a peer at 900 ns against our 300 gives 3.
    // The rows named "ours / ..." divide the other way round, and their goals are upper bounds.
    auto against = [=](const char* peer) {
        return [=](TGraphShape s, int n) { return Ratio(Scaled(Per(s, n, peer), Ns), rebuild(s, n)); };
    };
    auto median = [](const char* what) { return [=](TGraphShape s, int n) { return Counter(s, n, what, MedianMs); }; };
    auto frame = [](TGraphShape s, int n) {
        TValue worst;
        for (const char* place : FramePlaces) {
            TValue v = Counter(s, n, std::string("Frame/") + place, MedianMs);
            // A missing place empties the whole value, because the worst of the remaining places
            // could hide the slowest one. TValue() rather than std::nullopt keeps one return type
            // for the lambda.
            if (!v) return TValue();
            worst = std::max(worst.value_or(0), *v);
        }
        return worst;
    };
    // Counters are taken unscaled, so the unit in a row's label has to be the one the benchmark
    // stored.
    auto counter = [](const char* what, const char* name) {
        return [=](TGraphShape s, int n) { return Counter(s, n, what, name); };
    };
    auto bytes = [=](const char* name) { return counter("Memory", name); };
    // The bound and the Goal text are written separately in each row and must be changed together.
    // The kind of bound matters at the edge: exactly 16 passes atMost(16) but fails under(16).
    auto under = [](double bound) { return [=](double v) { return v < bound; }; };
    auto atMost = [](double bound) { return [=](double v) { return v <= bound; }; };
    auto atLeast = [](double bound) { return [=](double v) { return v >= bound; }; };
    auto million = [=](const char* what) {
        return [=](TGraphShape s, int n) { return Scaled(counter(what, "properties per s")(s, n), 1e-6); };
    };
    // The order here is the order in the table. Two leading spaces in a label mark a row as a
    // detail of the one above it.
    std::vector<TRow> rows = {
        {"RebuildTree, ns/node", rebuild, "", nullptr},
        {"  walking the graph", ns("Walk"), "", nullptr},
        {"  making captions", captions, "", nullptr},
        {"  adding nodes", ns("AddNodes"), "", nullptr},
        {"  sorting", ns("Sort"), "", nullptr},
        {"  clearing the old tree", ns("Clear"), "", nullptr},
        {"  completing the home index", ns("IndexComplete"), "", nullptr},
        {"  the rest (viewer's own)", rest, "", nullptr},
        {"lower bound, ns/node", ns("LowerBound"), "", nullptr},
        {"Qt QStandardItemModel, ns/node", ns("Qt"), "", nullptr},
        {"Qt expert's model, ns/node", ns("QtExpert"), "", nullptr},
        {"lean eager peer, ns/node", ns("Lean"), "", nullptr},
        {"ours / lower bound",
         [=](TGraphShape s, int n) { return Ratio(rebuild(s, n), Scaled(Per(s, n, "LowerBound"), Ns)); }, "<= 2",
         atMost(2)},
        {"QStandardItemModel / ours", against("Qt"), ">= 3", [](double v) { return v >= 3; }, false, true},
        {"Qt expert / ours", against("QtExpert"), ">= 1", [](double v) { return v >= 1; }, false, true},
        {"ours / lean peer", [=](TGraphShape s, int n) { return Ratio(rebuild(s, n), Scaled(Per(s, n, "Lean"), Ns)); },
         "", nullptr},
        {"ours / (lean peer + home index)",
         [=](TGraphShape s, int n) {
             TValue lean = Per(s, n, "Lean"), index = Per(s, n, "IndexComplete");
             return Ratio(rebuild(s, n), lean && index ? TValue((*lean + *index) * Ns) : std::nullopt);
         },
         "<= 1", atMost(1)},
        {"FindObjectNode scan, us/call", [](TGraphShape s, int n) { return Scaled(Per(s, n, "FindScan"), Us); }, "",
         nullptr},
        {"FindObjectNode index, ns/call", ns("FindIndex"), "flat in N", nullptr},
        {"ShowProperties of 500, ms", ms("ShowProperties"), "< 1", under(1), true},
        {"Find by name and class, ms", ms("FindNames"), "< 100", under(100), true},
        {"Find by value, longest slice, ms", counter("FindValues", "longest slice ms"), "<= 16", atMost(16), true},
        {"  the same in processor time, ms", counter("FindValues", "longest slice cpu ms"), "", nullptr, true},
        {"  properties read, million/s",
         [=](TGraphShape s, int n) { return Scaled(counter("FindValues", "properties per s")(s, n), 1e-6); }, ">= 5",
         [](double v) { return v >= 5; }, true, true},
        {"  properties read", counter("FindValues", "properties"), "", nullptr, true},
        {"  whole search, s", [](TGraphShape s, int n) { return Per(s, n, "FindValues"); }, "", nullptr, true},
        {"Find references, longest slice, ms", counter("FindReferences", "longest slice ms"), "<= 16", atMost(16),
         true},
        {"  the same in processor time, ms", counter("FindReferences", "longest slice cpu ms"), "", nullptr, true},
        {"  whole search, ms", ms("FindReferences"), "", nullptr, true},
        {"first Find by name after a rebuild, ms", ms("FirstFindNames"), "", nullptr, true},
        {"  first / warm",
         [=](TGraphShape s, int n) { return Ratio(Per(s, n, "FirstFindNames"), Per(s, n, "FindNames")); }, "<= 1.2",
         atMost(1.2), true},
        {"first Find by value, longest slice, ms", counter("FirstFindValues", "longest slice ms"), "<= 16", atMost(16),
         true},
        {"  the same in processor time, ms", counter("FirstFindValues", "longest slice cpu ms"), "", nullptr, true},
        {"first Find references, longest slice, ms", counter("FirstFindReferences", "longest slice ms"), "<= 16",
         atMost(16), true},
        {"  the same in processor time, ms", counter("FirstFindReferences", "longest slice cpu ms"), "", nullptr, true},
        {"Take snapshot, longest slice, ms", counter("SnapshotTake", "longest slice ms"), "<= 16", atMost(16), true},
        {"  properties read, million/s", million("SnapshotTake"), ">= 5", atLeast(5), true, true},
        {"  kept beside the texts, B/property", counter("SnapshotTake", "bytes per property"), "<= 32", atMost(32),
         true},
        {"  distinct texts' bytes, B/property", counter("SnapshotTake", "text bytes per property"), "", nullptr, true},
        {"  properties", counter("SnapshotTake", "properties"), "", nullptr, true},
        {"Compare, same run, million properties/s", million("SnapshotCompare"), ">= 10", atLeast(10), true, true},
        {"Save snapshot, million properties/s", million("SnapshotSave"), ">= 1", atLeast(1), true, true},
        {"  file, B/property", counter("SnapshotSave", "file bytes per property"), "", nullptr, true},
        {"Open snapshot, million properties/s", million("SnapshotOpen"), ">= 1", atLeast(1), true, true},
        {"re-read 50 rows + 100 watches, median ms", median("LiveReread"), "< 0.5", under(0.5), true},
        {"kept for a used tree, B/node", bytes("kept"), "<= 130", atMost(130), true},
        {"  of it after the rebuild, B/node", bytes("built"), "", nullptr, true},
        {"  peak while rebuilding, B/node", bytes("peak"), "", nullptr, true},
        {"  caption text, B/node", bytes("text"), "", nullptr, true},
        {"  resident growth, B/node", bytes("resident"), "", nullptr, true},
    };
    // These figures need the renderer, which main creates only when frames are asked for; without
    // this test the rows would all read "not measured" or "-".
    if (frames) {
        // Memo figures are named by the kind of text and whether a character is typed, not by
        // shape and size. Both arguments are ignored, and the rows set OneValue so the same number
        // is not printed for each shape.
        const auto memo = [](bool oneWord, bool typing) {
            return [=](TGraphShape, int) {
                const TFigure* figure = FindFigure(MemoFigureName(oneWord, typing));
                if (!figure || !figure->Error.empty() || !figure->Counters.count(MedianMs)) return TValue();
                return TValue(figure->Counters.at(MedianMs));
            };
        };
        // The "frame / frame at smallest N" row is 1 by definition in the first column; its later
        // columns show the growth, such as 1.5 ms against 1.2 ms giving 1.25, which misses 1.2.
        std::vector<TRow> drawn = {
            {"first selection + frame, median ms", median("FirstSelect"), "< 16", under(16), true},
            {"later selection + frame, median ms", median("LaterSelect"), "< 16", under(16), true},
            {"  first / later",
             [=](TGraphShape s, int n) { return Ratio(median("FirstSelect")(s, n), median("LaterSelect")(s, n)); },
             "<= 1.2", atMost(1.2), true},
            {"Goto Object + frame, median ms", median("GotoObject"), "< 16", under(16), true},
            {"Go back + frame, median ms", median("GoBack"), "< 16", under(16), true},
            {"filter toggle + frame, median ms", median("FilterToggle"), "< 16", under(16), true},
            {"biggest folder's children", counter("ExpandFolder/Button", "children"), "", nullptr, true},
            {"  expanded by MakeVisible, first, ms", median("ExpandFolder/MakeVisible"), "< 16", under(16), true},
            {"  expanded by its button, first, ms", median("ExpandFolder/Button"), "< 16", under(16), true},
            {"  expanded by keypad *, first, ms", median("ExpandFolder/Star"), "< 16", under(16), true},
            {"  expanded by its button, later, ms", median("ExpandFolder/Later"), "< 16", under(16), true},
            {"  the same after its branch was, ms", median("ExpandFolder/AfterBranch"), "< 16", under(16), true},
            {"  collapsed by its button, ms", median("CollapseFolder"), "< 16", under(16), true},
            {"frame, used, median, worst place, ms", frame, "< 5", under(5)},
            {"  frame / frame at smallest N",
             [=](TGraphShape s, int n) { return Ratio(frame(s, n), frame(s, sizes.front())); }, "<= 1.2", atMost(1.2)},
            {"  expanding all + first frame, ms", ms("ExpandAndDraw"), "< 16", under(16)},
            {"  collapsing all + first frame, ms", ms("CollapseAndDraw"), "< 16", under(16)},
            {"pointer move that changes nothing, us CPU", counter("PointerMove", "cpu us"), "< 1000", under(1000)},
            {"picking a control + frame, median ms", median("PickControl"), "< 16", under(16), true},
            {"1 MB memo, one word: frame, median ms", memo(true, false), "< 16", under(16), true, false, true},
            {"  a character typed + frame, median ms", memo(true, true), "< 16", under(16), true, false, true},
            {"1 MB memo, lines: frame, median ms", memo(false, false), "< 16", under(16), true, false, true},
            {"  a character typed + frame, median ms", memo(false, true), "< 16", under(16), true, false, true},
        };
        rows.insert(rows.end(), drawn.begin(), drawn.end());
    }
    if (display)
        for (const char* action : DisplayActions) {
            // The parameter hides the outer lambda named counter. The action is captured by value
            // because the loop variable is gone by the time the row is evaluated.
            const auto figure = [action](const char* counter) {
                return [action, counter](TGraphShape, int) {
                    const TFigure* f = FindFigure(std::string("Display/") + action);
                    return f && f->Error.empty() && f->Counters.count(counter) ? TValue(f->Counters.at(counter))
                                                                               : std::nullopt;
                };
            };
            // The names are C strings, so strcmp compares their characters and not their
            // addresses. An action other than Wheel or Select gets the key label, so a new one
            // needs a branch here.
            const std::string what = std::strcmp(action, "Wheel") == 0    ? "wheel step"
                                     : std::strcmp(action, "Select") == 0 ? "selection by a click"
                                                                          : "key (Down, Up)";
            rows.push_back({"on Xvfb, " + what + ", ms CPU", figure(DisplayCpuMs), "< 5", under(5), true, false, true});
            // The server's processor time is shown for comparison only and has no goal.
            rows.push_back({"  Xvfb's own, ms CPU", figure(ServerCpuMs), "", nullptr, true, false, true});
        }
    rows.push_back({"registering 10,000 properties, ms",
                    [](TGraphShape, int) {
                        const TFigure* figure = FindFigure("Registration/10000");
                        // Takes Seconds undivided, unlike Per: the row is about the whole batch,
                        // so 0.015 s reads as 15 ms.
                        return figure && figure->Error.empty() ? TValue(figure->Seconds * Ms) : std::nullopt;
                    },
                    "< 20", under(20), true, false, true});
    rows.push_back({"hit test, 1,000 controls on a form, us",
                    [](TGraphShape, int) {
                        const TFigure* figure = FindFigure("HitTest/1000");
                        return figure && figure->Error.empty() ? TValue(figure->Seconds * Us) : std::nullopt;
                    },
                    "< 100", under(100), true, false, true});
    return rows;
}

// Met when every value meets the goal; "flat in N" when no shape's lookup
// at the largest size takes more than twice as long as at the smallest.
std::string Verdict(const TRow& row, const std::vector<int>& sizes) {
    if (row.Goal.empty()) return "";
    // A goal without a test is the "flat in N" kind.
    bool flat = !row.Meets;
    double worst = 0;
    bool met = true, any = false;
    for (TGraphShape shape : Shapes)
        for (int size : sizes) {
            // Growth is judged once per shape, at the last size. With 40 ns at the smallest size
            // and 70 at the largest the ratio is 1.75, which is met; with a single size it is 1.
            if ((row.LargestOnly || flat) && size != sizes.back()) continue;
            if (row.OneValue && shape != Shapes[0]) continue;
            TValue v = flat ? Ratio(row.Value(shape, size), row.Value(shape, sizes.front())) : row.Value(shape, size);
            // Missing values are skipped, not counted as misses, so "met" can stand beside cells
            // that show "-". Only when nothing was measured does the verdict say so.
            if (!v) continue;
            // The first value replaces the initial 0, which would otherwise win every std::min.
            // For a ">= 3" goal, 3.4 and 2.9 give a worst of 2.9.
            worst = !any ? *v : row.HigherIsBetter ? std::min(worst, *v) : std::max(worst, *v);
            any = true;
            met = met && (flat ? *v <= 2 : row.Meets(*v));
        }
    if (!any) return "not measured";
    if (flat) return (met ? "met (x" : "MISSED (x") + Text(worst) + " from smallest to largest N)";
    // The test used the unrounded value, so 16.04 against "<= 16" reads "MISSED (worst 16.0)".
    return met ? "met (worst " + Text(worst) + ")" : "MISSED (worst " + Text(worst) + ")";
}

std::string Comma(int n) {
    std::string digits = std::to_string(n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where a multiple of three digits remains, but not before the first digit:
        // 1000000 has 6 and then 3 left at i = 1 and 4, giving 1,000,000.
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string MakeTable(const std::vector<int>& sizes, bool frames, bool display) {
    const std::size_t label = 40, shape = 10, value = 12, goal = 11;
    std::string out = DescribeMachine() + "\n\n";
    std::string header = Cell("figure", label) + Cell("shape", shape);
    for (int size : sizes) header += Cell("N=" + Comma(size), value);
    header += Cell("goal", goal) + "verdict\n";
    // The header ends in a line break, which is not counted, so the rule is as long as the visible
    // header.
    out += header + std::string(header.size() - 1, '-') + "\n";
    for (const TRow& row : Rows(sizes, frames, display)) {
        // A row of no shape gets a single line with the shape cell blank.
        for (std::size_t s = 0; s < (row.OneValue ? 1 : std::size(Shapes)); ++s) {
            std::string line =
                Cell(s == 0 ? row.Label : "", label) + Cell(row.OneValue ? "" : ShapeName(Shapes[s]), shape);
            for (int size : sizes)
                line += Cell(row.LargestOnly && size != sizes.back() ? "" : Text(row.Value(Shapes[s], size)), value);
            // The verdict already covers all shapes and sizes of the row, so it stands once, on
            // the first line.
            if (s == 0) line += Cell(row.Goal, goal) + Verdict(row, sizes);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out += line + "\n";
        }
    }
    return out;
}
