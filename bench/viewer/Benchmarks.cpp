#include "bench/viewer/Benchmarks.h"

std::string FigureName(TGraphShape shape, int size, const std::string& what) {
    return std::string(ShapeName(shape)) + "/" + std::to_string(size) + "/" + what;
}
