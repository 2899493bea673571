// Random sessions of a person with the viewer and its Find window while
// the IDE frees its components at random times: each session is a script
// of random commands (open the viewer, Find, Find references, select rows,
// Go to, F3, Esc, waits) played by the IDE host with --free-after, from a
// seed, so that a failing session is played again from its number.
//
//   random_sessions --ide PATH --workdir DIR [--seed N] [--sessions N] [--commands N]
//
// A session passes when the IDE exits 0, or 1 with a script error of its
// own (a random command may miss its target: the IDE is not where the
// generator thought), with no sanitizer or valgrind report; and when every
// look at the Find window it took shows no freed results: no row of a
// component freed, a row count that is what the status line says, and no
// row left from a search that began before a free. With the environment
// variable E2E_VALGRIND set, the IDE runs under valgrind's memcheck, for
// every tenth session only (at least one), each some seconds long there.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// An exit code no run of the IDE gives of itself: a sanitizer's or valgrind's report.
constexpr int ReportExit = 66;
constexpr auto SessionTimeout = std::chrono::minutes(5);

// Components of the IDE a timer may free, none owning or parenting
// another, each name unique in the IDE, and where the viewer shows them.
struct TFreeable {
    const char* Name;  // from Application's down, joined by '.'
    const char* Node;  // its node path in the viewer's tree
};
const TFreeable Freeables[] = {
    {"OrdersModule.MainConnection",
     "TApplication* IdeHost|Components|TOrdersModule* OrdersModule|Components|TDbConnection* MainConnection"},
    {"OrdersModule.OrdersTable",
     "TApplication* IdeHost|Components|TOrdersModule* OrdersModule|Components|TDataTable* OrdersTable"},
    {"OrdersModule.CustomersTable",
     "TApplication* IdeHost|Components|TOrdersModule* OrdersModule|Components|TDataTable* CustomersTable"},
    {"OrdersModule.OrdersSource",
     "TApplication* IdeHost|Components|TOrdersModule* OrdersModule|Components|TDataSource* OrdersSource"},
    {"OrderForm.OrderSource",
     "TApplication* IdeHost|Controls|TOrderForm* OrderForm|Components|TDataSource* OrderSource"},
    {"OrderForm.CustomerEdit", "TApplication* IdeHost|Controls|TOrderForm* OrderForm|Controls|TEdit* CustomerEdit"},
    {"OrderForm.OrderPopup", "TApplication* IdeHost|Controls|TOrderForm* OrderForm|Components|TPopupMenu* OrderPopup"},
    {"IdeMainWindow.TimerTool",
     "TApplication* IdeHost|Controls|TIdeMainWindow* IdeMainWindow|Controls|TToolButton* TimerTool"},
    {"CodeEditor.SourceMemo", "TApplication* IdeHost|Controls|TCodeEditor* CodeEditor|Controls|TMemo* SourceMemo"},
    {"ObjectInspector.PropertyList",
     "TApplication* IdeHost|Controls|TObjectInspector* ObjectInspector|Controls|TListView* PropertyList"},
};
const char* const Queries[] = {"Connection", "Orders", "Table", "Source", "Main", "Tool", "e", "Font", "List", "Zzz"};

struct TFree {
    int At;  // on the script's clock
    const TFreeable* What;
};

// A look at the Find window: the script's clock then, and whether a search
// may have begun since the last free before it.
struct TLook {
    int At;
    int LastSearchAt;  // the clock at the last command that may have begun a search
};

struct TSession {
    std::vector<std::string> Lines;
    std::vector<TFree> Frees;
    std::vector<TLook> Looks;
};

// Where the person is, as far as the generator can tell.
enum class TPlace { Ide, Viewer, Find };

class TGenerator {
public:
    explicit TGenerator(unsigned seed) : FRandom(seed) {}

    TSession Make(int commands) {
        TSession s;
        // The frees first, at times the session's waits will pass.
        const int frees = Pick(1, 3);
        std::vector<int> chosen;
        while (static_cast<int>(chosen.size()) < frees) {
            const int i = Pick(0, static_cast<int>(std::size(Freeables)) - 1);
            if (std::find(chosen.begin(), chosen.end(), i) == chosen.end()) chosen.push_back(i);
        }
        for (int i : chosen) s.Frees.push_back({10 * Pick(1, commands), &Freeables[i]});
        FSession = &s;
        for (int n = 0; n < commands; ++n) Step();
        return s;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(FRandom); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }
    void Say(const std::string& line) { FSession->Lines.push_back(line); }
    bool Freed(const TFreeable& what) const {
        for (const TFree& f : FSession->Frees)
            if (f.What == &what && f.At <= FClock) return true;
        return false;
    }
    void Wait(int ms) {
        const int before = FClock;
        FClock += ms;
        Say("wait " + std::to_string(ms));
        // A free of a shown component rebuilds the tree: its selection goes.
        for (const TFree& f : FSession->Frees)
            if (f.At > before && f.At <= FClock) FNodeSelected = false;
    }
    void SearchMayBegin() { FLastSearchAt = FClock; }

    void Step() {
        if (Chance(20)) return Wait(10 * Pick(1, 8));
        if (Chance(5)) return Say("idle");
        switch (FPlace) {
        case TPlace::Ide: return Open();
        case TPlace::Viewer: return InViewer();
        case TPlace::Find: return InFind();
        }
    }

    void Open() {
        Say("menu Help|Drelk Quorvane Expert");
        FPlace = TPlace::Viewer;
        FNodeSelected = false;
    }

    void InViewer() {
        const int roll = Pick(1, 100);
        if (roll <= 30) {
            // A node of a component not freed yet.
            const TFreeable& what = Freeables[Pick(0, static_cast<int>(std::size(Freeables)) - 1)];
            if (Freed(what)) return;
            Say("node " + std::string(what.Node));
            FNodeSelected = true;
        } else if (roll <= 50 && FNodeSelected) {
            Say("popup TreeView1 Find references");
            SearchMayBegin();
            FPlace = TPlace::Find;
        } else if (roll <= 85) {
            Say("key F3");
            FPlace = TPlace::Find;
        } else if (roll <= 92) {
            Say(Chance(50) ? "key Down" : "key Up");
        } else {
            Say("key Esc");
            FPlace = TPlace::Ide;
        }
    }

    void InFind() {
        const int roll = Pick(1, 100);
        if (roll <= 22) {
            Say("focus QueryEdit");
            Say("key End");
            Say("key Shift+Home");
            Say("type " + std::string(Queries[Pick(0, static_cast<int>(std::size(Queries)) - 1)]));
            Say("key Enter");
            SearchMayBegin();
        } else if (roll <= 30) {
            Say(Chance(50) ? "click PropertyValuesCheckBox" : "click PropertyNamesCheckBox");
        } else if (roll <= 50) {
            Say("focus ResultList");
            const char* keys[] = {"Down", "Up", "Home", "End", "PgDn"};
            Say("key " + std::string(keys[Pick(0, 4)]));
        } else if (roll <= 62) {
            // Go to when a row is selected, nothing otherwise; F3 brings
            // the window back either way.
            Say("focus ResultList");
            Say(Chance(50) ? "key Enter" : "dblclick ResultList");
            FNodeSelected = true;
            Say("key F3");
        } else if (roll <= 67) {
            Say("key Ctrl+Ins");
        } else if (roll <= 72) {
            // Esc stops a running search; once none runs it closes.
            Say("key Esc");
            Say("key F3");
        } else if (roll <= 90) {
            Say("dump forms");
            Say("dump StatusBar");
            Say("dump ResultList");
            FSession->Looks.push_back({FClock, FLastSearchAt});
        } else {
            Say("idle");
            Say("key Esc");
            FPlace = TPlace::Viewer;
        }
    }

    std::mt19937 FRandom;
    TSession* FSession = nullptr;
    TPlace FPlace = TPlace::Ide;
    int FClock = 0;
    int FLastSearchAt = -1;
    bool FNodeSelected = false;
};

struct TRun {
    int Exit = -1;  // -1: killed by a signal or the timeout
    std::string Out;
    std::string Err;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sanitizers report with an exit code of their own, added to what the
// environment says already.
void AddOption(const char* variable, const std::string& options) {
    const char* before = std::getenv(variable);
    std::string value = before && *before ? std::string(before) + ":" + options : options;
    setenv(variable, value.c_str(), 1);
}

TRun Play(const std::vector<std::string>& args, const std::string& workdir, const std::string& stem) {
    const std::string outPath = stem + ".out", errPath = stem + ".err";
    // What is buffered would be written again by the child.
    std::cout.flush();
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(workdir.c_str()) != 0 || !std::freopen(outPath.c_str(), "w", stdout) ||
            !std::freopen(errPath.c_str(), "w", stderr))
            _exit(127);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    TRun run;
    const auto deadline = std::chrono::steady_clock::now() + SessionTimeout;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            run.Err = "timed out\n";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status) && run.Err.empty()) run.Exit = WEXITSTATUS(status);
    run.Out = ReadAll(outPath);
    run.Err += ReadAll(errPath);
    return run;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What dump forms prints of a form: NAME: CLASS "CAPTION" ...
bool IsFormLine(const std::string& line) {
    static const std::regex form(R"(^[A-Za-z0-9_]+: T[A-Za-z0-9_]+ ")");
    return std::regex_search(line, form);
}

// Why a look at the Find window shows freed results, or nothing.
std::optional<std::string> CheckLook(const TSession& s, const TLook& look, const std::string& status,
                                     const std::vector<std::string>& rows) {
    for (const TFree& f : s.Frees) {
        if (f.At > look.At) continue;
        const std::string name = f.What->Name;
        const std::string caption = "* " + name.substr(name.find('.') + 1);
        for (const std::string& row : rows) {
            std::stringstream pieces(row + " | ");
            for (std::string piece; std::getline(pieces, piece, '|');) {
                piece.erase(0, piece.find_first_not_of(' '));
                piece.erase(piece.find_last_not_of(' ') + 1);
                if (piece.size() >= caption.size() && piece.ends_with(caption))
                    return "a row of " + name + ", freed at " + std::to_string(f.At) + ": " + row;
            }
        }
        if (f.At > look.LastSearchAt && !rows.empty())
            return std::to_string(rows.size()) + " rows of a search begun before " + name + " was freed at " +
                   std::to_string(f.At);
    }
    // A running search reads a slice more before each command, so its rows
    // can only have grown since its status line was dumped.
    static const std::regex found(R"((\d+) found)");
    std::smatch count;
    const bool running = status.find("Searching: ") != std::string::npos;
    const bool none = status == "Nothing found" || status.find("dropped") != std::string::npos;
    const bool counted = std::regex_search(status, count, found);
    if ((counted && (running ? rows.size() < std::stoul(count[1]) : rows.size() != std::stoul(count[1]))) ||
        (none && !rows.empty()))
        return "the status line says \"" + status + "\" over " + std::to_string(rows.size()) + " rows";
    return std::nullopt;
}

// What the looks of the sessions showed, for the summary.
struct TSeen {
    int Looks = 0;
    std::size_t Rows = 0;
};

// Why the session failed, or nothing.
std::optional<std::string> Check(const TSession& s, const TRun& run, TSeen& seen) {
    if (run.Err.find("AddressSanitizer") != std::string::npos || run.Err.find("runtime error:") != std::string::npos ||
        run.Exit == ReportExit)
        return "a sanitizer or valgrind report";
    if (run.Exit == -1) return "the IDE died (a signal, or the timeout)";
    std::vector<std::string> lines = SplitLines(run.Out);
    static const std::regex scriptError(R"(^line (\d+): )");
    if (run.Exit == 1) {
        std::smatch at;
        if (lines.empty() || !std::regex_search(lines.back(), at, scriptError)) return "exit 1 without a script error";
        lines.pop_back();
    } else if (run.Exit != 0) {
        return "exit " + std::to_string(run.Exit);
    }
    // Each look is some lines of forms, the status line, then the rows.
    std::size_t next = 0;
    for (std::size_t i = 0; i < lines.size();) {
        if (!IsFormLine(lines[i])) return "a line outside any look: " + lines[i];
        while (i < lines.size() && IsFormLine(lines[i])) ++i;
        if (next >= s.Looks.size()) return "more looks printed than taken";
        if (i >= lines.size()) break;  // the status line's dump missed its target
        const std::string status = lines[i++];
        std::vector<std::string> rows;
        while (i < lines.size() && !IsFormLine(lines[i])) rows.push_back(lines[i++]);
        if (auto why = CheckLook(s, s.Looks[next], status, rows))
            return "look " + std::to_string(next + 1) + ": " + *why;
        ++next;
        ++seen.Looks;
        seen.Rows += rows.size();
    }
    return std::nullopt;
}

int Main(int argc, char** argv) {
    std::string ide, workdir;
    unsigned seed = 1;
    int sessions = 10, commands = 60;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i], value = argv[i + 1];
        if (option == "--ide") ide = value;
        else if (option == "--workdir") workdir = value;
        else if (option == "--seed") seed = static_cast<unsigned>(std::stoul(value));
        else if (option == "--sessions") sessions = std::stoi(value);
        else if (option == "--commands") commands = std::stoi(value);
        else {
            std::cerr << "unknown option " << option << "\n";
            return 2;
        }
    }
    if (ide.empty() || workdir.empty()) {
        std::cerr << "usage: random_sessions --ide PATH --workdir DIR [--seed N] [--sessions N] [--commands N]\n";
        return 2;
    }
    AddOption("ASAN_OPTIONS", "exitcode=" + std::to_string(ReportExit));
    AddOption("UBSAN_OPTIONS", "halt_on_error=1:exitcode=" + std::to_string(ReportExit));
    const bool valgrind = std::getenv("E2E_VALGRIND") != nullptr;
    if (valgrind) sessions = std::max(1, sessions / 10);
    int failed = 0, scriptErrors = 0;
    TSeen seen;
    for (int n = 0; n < sessions; ++n) {
        const unsigned sessionSeed = seed + static_cast<unsigned>(n);
        const TSession s = TGenerator(sessionSeed).Make(commands);
        const std::string stem = workdir + "/random-session-" + std::to_string(sessionSeed);
        {
            std::ofstream script(stem + ".script");
            for (const std::string& line : s.Lines) script << line << "\n";
        }
        std::vector<std::string> args;
        if (valgrind) args = {"valgrind", "-q", "--error-exitcode=" + std::to_string(ReportExit), "--leak-check=full"};
        args.push_back(ide);
        args.push_back("--headless");
        for (const TFree& f : s.Frees) {
            args.push_back("--free-after");
            args.push_back(std::to_string(f.At));
            args.push_back(f.What->Name);
        }
        args.push_back("--script");
        args.push_back(stem + ".script");
        const TRun run = Play(args, workdir, stem);
        if (run.Exit == 1) ++scriptErrors;
        std::string command;
        for (const std::string& a : args) command += a + " ";
        if (auto why = Check(s, run, seen)) {
            ++failed;
            std::cout << "session " << sessionSeed << " failed: " << *why << "\n  " << command << "\n"
                      << "  (output in " << stem << ".out and .err)\n"
                      << run.Err.substr(0, 4000) << "\n";
        } else if (!std::getenv("RANDOM_SESSIONS_KEEP")) {
            std::remove((stem + ".script").c_str());
            std::remove((stem + ".out").c_str());
            std::remove((stem + ".err").c_str());
        }
    }
    std::cout << sessions - failed << " passed, " << failed << " failed (seeds " << seed << " to "
              << seed + static_cast<unsigned>(sessions) - 1 << "; " << scriptErrors
              << " ended early on a command that missed its target; " << seen.Looks << " looks at the Find window, "
              << seen.Rows << " rows)\n";
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) { return Main(argc, argv); }
