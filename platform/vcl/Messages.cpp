#include "vcl/Messages.h"

#include <algorithm>

TMessageQueue& InputQueue() {
    static TMessageQueue queue;
    // Components announce their end process-wide; the queue drops what
    // would reach them.
    static const TListenerHandle listener = AddDestructionListener([](TComponent* c) { queue.Forget(c); });
    return queue;
}

void TMessageQueue::Forget(const TObject* object) {
    // Called for every node and component that goes: the common empty queue costs nothing.
    if (FMessages.empty()) return;
    std::erase_if(FMessages, [object](const TInputMessage& m) { return m.Target == object || m.Item == object; });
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
