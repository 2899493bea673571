// Raises a flag for a scope and lowers it again however the scope is left.
#pragma once

#include <utility>

class TScopedFlag {
public:
    explicit TScopedFlag(bool& flag) : FFlag(flag), FBefore(std::exchange(flag, true)) {}
    ~TScopedFlag() { FFlag = FBefore; }
    TScopedFlag(const TScopedFlag&) = delete;
    TScopedFlag& operator=(const TScopedFlag&) = delete;

private:
    bool& FFlag;
    bool FBefore;
};
