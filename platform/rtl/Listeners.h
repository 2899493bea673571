// Process-wide listeners that may come and go while they are being called:
// a listener may add or remove listeners (itself included), and a call may
// nest inside another (a listener that destroys objects hears of their
// destruction). Listeners added during a call are heard from the next one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

template <class... Args>
class TListenerList {
public:
    using TListener = std::function<void(Args...)>;

    int Add(TListener listener) {
        FEntries.push_back(std::make_unique<TEntry>(TEntry{++FLastId, std::move(listener)}));
        return FLastId;
    }

    void Remove(int id) {
        for (auto& entry : FEntries)
            if (entry->Id == id) entry->Removed = true;
        Compact();
    }

    bool Empty() const { return FEntries.empty(); }

    // Hands each listener to `call` (which may add guards around it).
    template <class Call>
    void ForEach(Call call) {
        ++FCalling;
        // Entries stay where they are while a call runs, so a listener that
        // adds others does not move the one running.
        std::size_t count = FEntries.size();
        try {
            for (std::size_t i = 0; i < count; ++i)
                if (TEntry* entry = FEntries[i].get(); !entry->Removed) call(entry->Listener);
        } catch (...) {
            Done();
            throw;
        }
        Done();
    }

    void Call(Args... args) {
        ForEach([&](const TListener& listener) { listener(args...); });
    }

private:
    struct TEntry {
        int Id;
        TListener Listener;
        bool Removed = false;
    };

    void Done() {
        --FCalling;
        Compact();
    }

    // Removed entries are freed once no call is running.
    void Compact() {
        if (FCalling == 0) std::erase_if(FEntries, [](const auto& entry) { return entry->Removed; });
    }

    std::vector<std::unique_ptr<TEntry>> FEntries;
    int FLastId = 0;
    int FCalling = 0;
};
