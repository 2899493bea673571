// The machine a run happened on: CPU, cores, memory, compiler, build type.
#pragma once

#include <string>

std::string DescribeMachine();
