// Errors met while drawing the model: a custom-draw handler that throws, a
// picture too large for a texture. The frame goes on with defaults; the
// first error of each component is reported once, after the frame, through
// the application's exception handling (an error box, or OnException).
#pragma once

#include <exception>
#include <set>
#include <utility>
#include <vector>

#include "rtl/Classes.h"

namespace vclimgui {

class DrawFaults {
public:
    // Runs step; false when it threw.
    template <class Step>
    bool guard(const TComponent* source, Step&& step) {
        try {
            step();
            return true;
        } catch (...) {
            record(source, std::current_exception());
            return false;
        }
    }
    // Call outside a frame: an error box runs a modal loop, which draws frames.
    void reportPending();
    void forget(const TComponent* component);

private:
    void record(const TComponent* source, std::exception_ptr error);

    std::set<const TComponent*> reported_;
    std::vector<std::exception_ptr> pending_;
};

}  // namespace vclimgui
