#include "Machine.h"

#include <cstdio>
#include <fstream>
#include <thread>

namespace {

// The value of the first line of a /proc file that starts with the key.
std::string ProcValue(const char* file, const std::string& key) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0) {
            std::string value = line.substr(line.find(':') + 1);
            return value.substr(value.find_first_not_of(" \t"));
        }
    return "unknown";
}

}  // namespace

std::string DescribeMachine() {
    double memoryGiB = std::stod("0" + ProcValue("/proc/meminfo", "MemTotal")) / (1024.0 * 1024.0);
    char memory[32];
    std::snprintf(memory, sizeof memory, "%.1f GiB", memoryGiB);
    return "CPU: " + ProcValue("/proc/cpuinfo", "model name") + ", " +
           std::to_string(std::thread::hardware_concurrency()) + " cores; memory: " + memory +
           "; compiler: GCC " + __VERSION__ + "; build type: " + QV_BUILD_TYPE;
}
