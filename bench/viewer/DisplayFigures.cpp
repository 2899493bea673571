/*
 * Measures the processor time of viewer actions with two processes beside the benchmark: an X
 * server and a second run of this program. The parent waits for the server's display number, hands
 * it on through the environment, and gives the child the server's pid as an argument. The child
 * pushes SDL events through the application's loop and prints one line per action, which the
 * parent reads from a pipe and turns into figures. The server has to outlive the child, so it is
 * stopped only after the child has been waited for.
 */
#include "bench/viewer/DisplayFigures.h"

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "bench/viewer/Results.h"
#include "bench/viewer/Scenario.h"
#include "vclimgui/DesktopRenderer.h"

namespace {

// Each action this many times, alternating two ways so that each changes
// what is shown; a frame is drawn by the loop's wait after each.
constexpr int Steps = 200;

double ProcessSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The user and system time of a process, in seconds, from /proc.
double ServerSeconds(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The process name stands in parentheses and may hold spaces, so fields are counted from the
    // last ')'. In "42 (Xvfb) S 1" the bracket is at 8 and the text from 10 on starts with "S",
    // field 3.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    // After the name: state is field 3; utime and stime are 14 and 15.
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14) ticks += std::stod(field);
    // Ticks are coarse: at 100 a second one tick is 10 ms, which spread over 200 steps is 0.05 ms
    // a step.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void Push(SDL_Event event) { SDL_PushEvent(&event); }

void PushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
}

void PushClick(int x, int y) {
    PushMotion(x, y);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }
}

void PushWheel(int notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches;
    event.wheel.preciseY = static_cast<float>(notches);
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(event);
}

void PushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    Push(event);
}

// Starts a command; `output` (a pipe's end) becomes its standard output.
// -1 when no process could be made.
pid_t Start(std::vector<std::string> command, int output = -1) {
    // The parent returns here with the pid or -1; only the new process, which sees 0, goes on. It
    // inherits the open descriptors, which is how the server can write to the number passed after
    // -displayfd.
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (output >= 0) dup2(output, STDOUT_FILENO);
    std::vector<char*> args;
    for (std::string& arg : command) args.push_back(arg.data());
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when execvp fails. _exit leaves the stdio buffers copied from the parent
    // unflushed, so nothing is written twice.
    _exit(127);
}

// Reads to the first newline, or else until every writing end is closed. The server may keep its
// end open, so its number has to be read by line.
std::string ReadAll(int fd, bool untilLine) {
    std::string text;
    char c;
    while (read(fd, &c, 1) == 1) {
        text += c;
        if (untilLine && c == '\n') break;
    }
    return text;
}

void Fail(const std::string& why) {
    std::fprintf(stderr, "The figures on a display are left out: %s.\n", why.c_str());
    for (const char* action : DisplayActions) AddFigure(std::string("Display/") + action, {0, {}, why});
}

// The caller's initial -1 counts as neither an exit nor a signal, and so gets the last text.
std::string HowItEnded(int status) {
    if (WIFEXITED(status)) return "it exited with " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "it ended by signal " + std::to_string(WTERMSIG(status));
    return "it could not be started";
}

}  // namespace

int RunOnDisplay(int serverPid) {
    TDesktopRenderer renderer(1280, 800);
    TScenario& scenario = Scenario(TGraphShape::Wide, 10000);
    TPropsView& view = Viewer();
    TTreeView& tree = *view.TreeView1;
    view.SetAllKindFilters(true);
    tree.FullExpand();
    view.FindObjectNode(scenario.Graph->Many())->SetSelected(true);
    renderer.RenderFrame();
    // Two rows on screen whose objects have properties to list, clicked in turn.
    std::vector<TRect> objectRows;
    // DrawnRect depends on the frame rendered above; a row with no width in it was not drawn and
    // cannot be clicked.
    for (int r = tree.GetTopRow(); r < tree.VisibleRowCount() && objectRows.size() < 2; ++r)
        if (TTreeNode* node = tree.VisibleRow(r); node->GetData() && renderer.DrawnRect(*node).Width() > 0)
            objectRows.push_back(renderer.DrawnRect(*node));
    if (objectRows.size() < 2) {
        std::fprintf(stderr, "no two rows of objects are drawn\n");
        return 1;
    }
    const auto middle = [](const TRect& r) { return std::pair{r.Left + 20, (r.Top + r.Bottom) / 2}; };
    const auto [x, y] = middle(objectRows[0]);
    Application->SetInputSource(&renderer);
    // The wait draws the frame of the step before, then takes the events;
    // the messages they posted are all handled.
    const auto step = [](auto push, int i) {
        push(i);
        do Application->HandleMessage();
        while (!InputQueue().Empty());
    };
    const auto measure = [&](const char* action, auto push) {
        // Four untimed steps first; being even in number, they leave the alternation where the
        // timed steps start.
        for (int i = 0; i < 4; ++i) step(push, i);
        const double cpu = ProcessSeconds(), server = ServerSeconds(serverPid);
        for (int i = 0; i < Steps; ++i) step(push, i);
        std::printf("%s %.4f %.4f\n", action, (ProcessSeconds() - cpu) / Steps * 1e3,
                    (ServerSeconds(serverPid) - server) / Steps * 1e3);
    };
    // Puts the pointer over the tree before the first wheel event, which carries no position.
    step([&](int) { PushMotion(x, y); }, 0);
    measure("Wheel", [](int i) { PushWheel(i % 2 ? 1 : -1); });
    measure("Select", [&](int i) {
        const auto [cx, cy] = middle(objectRows[static_cast<std::size_t>(i % 2)]);
        PushClick(cx, cy);
    });
    measure("Key", [](int i) { PushKey(i % 2 ? SDLK_UP : SDLK_DOWN); });
    // Output to a pipe is buffered in blocks, so the lines are pushed out explicitly.
    std::fflush(stdout);
    Application->SetInputSource(nullptr);
    CloseViewer();
    return 0;
}

// The server tells the display it took on the descriptor it is given, once
// it is ready; its processor time is read from /proc by the child.
void MeasureOnDisplay(const std::string& program, const std::string& display) {
    int ready[2];
    if (pipe(ready) != 0) return Fail("no pipe");
    std::vector<std::string> xvfb{"Xvfb",      "-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x800x24",
                                  "-nolisten", "tcp"};
    if (!display.empty()) xvfb.insert(xvfb.begin() + 1, ":" + display);
    const pid_t server = Start(xvfb);
    // With the parent's copy closed, a server that dies ends the read instead of leaving it
    // waiting forever.
    close(ready[1]);
    const std::string number = server > 0 ? ReadAll(ready[0], true) : "";
    close(ready[0]);
    // The newline proves the number is whole: "99\n" is accepted and becomes ":99" below, while ""
    // or "99" means the server gave up.
    if (number.empty() || number.back() != '\n') {
        if (server > 0) waitpid(server, nullptr, 0);
        std::fprintf(stderr, "Xvfb did not start: the figures on a display are not measured.\n");
        return;
    }
    setenv("DISPLAY", (":" + number.substr(0, number.size() - 1)).c_str(), 1);
    const std::string videoDriver = getenv("SDL_VIDEODRIVER") ? getenv("SDL_VIDEODRIVER") : "";
    // The child inherits the environment, so the driver is unset for it to open a window on the
    // display, and set again once it has ended.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_RENDER_DRIVER");  // the renderer chosen by default
    int output[2];
    pid_t child = -1;
    std::string lines;
    if (pipe(output) == 0) {
        child = Start({program, "--on-display=" + std::to_string(server)}, output[1]);
        close(output[1]);
        // Read before waiting: a child blocked on a full pipe would never exit.
        if (child > 0) lines = ReadAll(output[0], false);
        close(output[0]);
    }
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    setenv("SDL_VIDEODRIVER", videoDriver.c_str(), 1);
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return Fail("the run on the display failed: " + HowItEnded(status));
    std::istringstream in(lines);
    std::string action;
    double cpu = 0, serverCpu = 0;
    // A line "Wheel 1.2500 0.4000" becomes Display/Wheel with 1.25 ms for the program and 0.4 ms
    // for the server.
    while (in >> action >> cpu >> serverCpu)
        AddFigure("Display/" + action, {0, {{DisplayCpuMs, cpu}, {ServerCpuMs, serverCpu}}, ""});
}
