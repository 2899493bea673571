// Posts the renderer's messages to the model's input queue. A drag moves
// through many positions between two turns of the loop; only the last one
// of each kind and target is posted, once the events of the turn are taken
// (the model has not moved anything yet, so each is reckoned from where
// things were when the turn began).
#pragma once

#include <vector>

#include "vcl/Messages.h"

namespace vclimgui {

class MessagePoster {
public:
    // Posts what is held first, so that messages keep their order.
    void post(const TInputMessage& message);
    // Holds the message, replacing a held one of the same kind and target,
    // until flush.
    void postLatest(const TInputMessage& message);
    void flush();
    // Messages posted since the last call.
    int takeCount();

private:
    std::vector<TInputMessage> held_;
    int count_ = 0;
};

}  // namespace vclimgui
