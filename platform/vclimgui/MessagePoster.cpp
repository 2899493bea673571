#include "vclimgui/MessagePoster.h"

namespace vclimgui {

// What is held came first: a drag ends before the click after it.
void MessagePoster::post(const TInputMessage& message) {
    flush();
    InputQueue().Post(message);
    ++count_;
}

void MessagePoster::postLatest(const TInputMessage& message) {
    for (TInputMessage& held : held_)
        if (held.Kind == message.Kind && held.Target == message.Target) {
            held = message;
            return;
        }
    held_.push_back(message);
}

void MessagePoster::flush() {
    for (const TInputMessage& held : held_) InputQueue().Post(held);
    count_ += static_cast<int>(held_.size());
    held_.clear();
}

int MessagePoster::takeCount() {
    const int count = count_;
    count_ = 0;
    return count;
}

}  // namespace vclimgui
