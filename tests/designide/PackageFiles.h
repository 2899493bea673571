// The test packages and scratch files the package tests load.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

inline const std::string WizardPackagePath = WIZARD_PACKAGE;
inline const std::string BrokenPackagePath = BROKEN_PACKAGE;
inline const std::string NotAPackagePath = NOT_A_PACKAGE;

// Whether the dynamic loader has that library in the process.
inline bool IsInProcess(const std::string& path) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// A directory of its own for the files a test makes, removed with them.
class TScratchDirectory {
public:
    TScratchDirectory() {
        static int made = 0;
        FPath = std::filesystem::path(::testing::TempDir()) /
                ("designide_tests." + std::to_string(getpid()) + "." + std::to_string(++made));
        std::filesystem::create_directories(FPath);
    }
    ~TScratchDirectory() { std::filesystem::remove_all(FPath); }
    TScratchDirectory(const TScratchDirectory&) = delete;
    TScratchDirectory& operator=(const TScratchDirectory&) = delete;

    std::string operator/(const char* name) const { return FPath / name; }
    std::string Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};
