#include "vcl/Messages.h"

#include <algorithm>

TMessageQueue& InputQueue() {
    static TMessageQueue queue;
    // Components announce their end process-wide; the queue drops what
    // would reach them.
    static const TListenerHandle listener = AddDestructionListener([](TComponent* c) { queue.Forget(c); });
    return queue;
}

// The taken messages go once they are half the storage, so that it holds at
// most twice the messages that wait, and a queue that is emptied, as the loop
// empties it, starts again from the front.
TInputMessage TMessageQueue::Take() {
    TInputMessage message = std::move(FMessages[FFirst++]);
    if (2 * FFirst >= FMessages.size()) {
        FMessages.erase(FMessages.begin(), FMessages.begin() + static_cast<std::ptrdiff_t>(FFirst));
        FFirst = 0;
    }
    return message;
}

void TMessageQueue::Forget(const TObject* object) {
    // Called for every node and component that goes: the common empty queue costs nothing.
    if (Empty()) return;
    auto waiting = FMessages.begin() + static_cast<std::ptrdiff_t>(FFirst);
    FMessages.erase(std::remove_if(waiting, FMessages.end(),
                                   [object](const TInputMessage& m) { return m.Target == object || m.Item == object; }),
                    FMessages.end());
}

TInputMessage InputMessage(TInputMessage::TKind kind, TComponent* target, int x, int y) {
    TInputMessage message;
    message.Kind = kind;
    message.Target = target;
    message.X = x;
    message.Y = y;
    return message;
}

TInputMessage ItemMessage(TInputMessage::TKind kind, TComponent* target, TPersistent* item) {
    TInputMessage message = InputMessage(kind, target);
    message.Item = item;
    return message;
}

TInputMessage KeyMessage(TComponent* target, std::uint16_t key, std::uint32_t shift) {
    TInputMessage message = InputMessage(TInputMessage::imKey, target);
    message.Key = key;
    message.Shift = shift;
    return message;
}

TInputMessage TextMessage(const AnsiString& text) {
    TInputMessage message = InputMessage(TInputMessage::imText, nullptr);
    message.Text = text;
    return message;
}
