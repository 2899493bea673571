#include "vcl/Messages.h"

#include <algorithm>

TMessageQueue& InputQueue() {
    static TMessageQueue queue;
    // Components announce their end process-wide; the queue drops what
    // would reach them.
    static const int listener = AddDestructionListener([](TComponent* c) { queue.Forget(c); });
    (void)listener;
    return queue;
}

void TMessageQueue::Forget(const TObject* object) {
    // Called for every node and component that goes: the common empty queue costs nothing.
    if (FMessages.empty()) return;
    std::erase_if(FMessages, [object](const TInputMessage& m) { return m.Target == object || m.Item == object; });
}
