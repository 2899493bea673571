#include "bench/viewer/Machine.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

// The value of the first line of a /proc file that starts with the key.
std::string ProcValue(const char* file, const std::string& key) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0) {
            std::size_t start = line.find_first_not_of(" \t", line.find(':') + 1);
            if (start != std::string::npos) return line.erase(0, start);
        }
    return "unknown";
}

}  // namespace

std::string DescribeMachine() {
    double memoryGiB = std::strtod(ProcValue("/proc/meminfo", "MemTotal").c_str(), nullptr) / (1024.0 * 1024.0);
    char memory[32];
    std::snprintf(memory, sizeof memory, "%.1f GiB", memoryGiB);
    // Appended piece by piece: GCC 12 warns wrongly about "literal" + temporary string.
    std::string out = "CPU: ";
    out += ProcValue("/proc/cpuinfo", "model name");
    out += ", ";
    out += std::to_string(std::thread::hardware_concurrency());
    out += " cores; memory: ";
    out += memory;
    out += "; compiler: GCC " __VERSION__ "; build type: " QV_BUILD_TYPE;
    return out;
}
