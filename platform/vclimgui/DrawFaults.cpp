/*
 * Keeps a set of component addresses that silences repeats and a queue of the exceptions still to
 * be reported; the set outlives each report.
 */
#include "vclimgui/DrawFaults.h"

#include "vcl/Forms.h"

namespace vclimgui {

void DrawFaults::record(const TComponent* source, std::exception_ptr error) {
    if (reported_.insert(source).second) pending_.push_back(std::move(error));
}

void DrawFaults::reportPending() {
    // Emptied before any handler runs, because a handler that draws frames can record new faults
    // while this loop iterates.
    std::vector<std::exception_ptr> errors = std::exchange(pending_, {});
    for (const std::exception_ptr& error : errors) {
        try {
            std::rethrow_exception(error);
        } catch (...) {
            Application->HandleException(Application);
        }
    }
}

void DrawFaults::forget(const TComponent* component) { reported_.erase(component); }

}  // namespace vclimgui
