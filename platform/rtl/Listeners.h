// Process-wide listeners that may come and go while they are being called:
// a listener may add or remove listeners (itself included), and a call may
// nest inside another (a listener that destroys objects hears of their
// destruction). Listeners added during a call are heard from the next one.
// Each registration is held by a handle, which removes it when it goes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TListenerListBase;

// One registration in a listener list: it is removed when the handle goes,
// is reset or is assigned another. Move-only, and a handle moved from or
// reset holds nothing, so no handle can ever remove someone else's
// registration. A handle must not outlive its list (the process-wide lists
// never go).
class [[nodiscard]] TListenerHandle {
public:
    TListenerHandle() = default;
    TListenerHandle(TListenerHandle&& other) noexcept
        : FList(std::exchange(other.FList, nullptr)), FEntry(std::exchange(other.FEntry, nullptr)) {}
    TListenerHandle& operator=(TListenerHandle&& other) noexcept {
        if (this == &other) return *this;
        Reset();
        FList = std::exchange(other.FList, nullptr);
        FEntry = std::exchange(other.FEntry, nullptr);
        return *this;
    }
    ~TListenerHandle() { Reset(); }

    // Removes the registration now: its listener is not called again, even
    // by a call that is running.
    inline void Reset();
    explicit operator bool() const { return FEntry != nullptr; }

private:
    friend class TListenerListBase;
    TListenerHandle(TListenerListBase* list, void* entry) : FList(list), FEntry(entry) {}

    TListenerListBase* FList = nullptr;
    void* FEntry = nullptr;  // the list's entry; only the list reads it
};

// What every listener list does whatever its listeners take.
class TListenerListBase {
public:
    TListenerListBase() = default;
    TListenerListBase(const TListenerListBase&) = delete;
    TListenerListBase& operator=(const TListenerListBase&) = delete;

    bool Empty() const { return FEntries.empty(); }

protected:
    struct TEntry {
        virtual ~TEntry() = default;
        bool Removed = false;
    };

    ~TListenerListBase() = default;

    TListenerHandle Add(std::unique_ptr<TEntry> entry) {
        FEntries.push_back(std::move(entry));
        return TListenerHandle(this, FEntries.back().get());
    }

    // Hands each entry that is not removed to `call`.
    template <class Call>
    void ForEachEntry(Call call) {
        ++FCalling;
        // Entries stay where they are while a call runs, so a listener that
        // adds others does not move the one running.
        std::size_t count = FEntries.size();
        try {
            for (std::size_t i = 0; i < count; ++i)
                if (TEntry* entry = FEntries[i].get(); !entry->Removed) call(*entry);
        } catch (...) {
            Done();
            throw;
        }
        Done();
    }

private:
    friend class TListenerHandle;

    void Remove(void* entry) {
        static_cast<TEntry*>(entry)->Removed = true;
        Compact();
    }

    void Done() {
        --FCalling;
        Compact();
    }

    // Removed entries are freed once no call is running.
    void Compact() {
        if (FCalling == 0) std::erase_if(FEntries, [](const auto& entry) { return entry->Removed; });
    }

    std::vector<std::unique_ptr<TEntry>> FEntries;
    int FCalling = 0;
};

void TListenerHandle::Reset() {
    if (!FEntry) return;
    std::exchange(FList, nullptr)->Remove(std::exchange(FEntry, nullptr));
}

template <class... Args>
class TListenerList : public TListenerListBase {
public:
    using TListener = std::function<void(Args...)>;

    TListenerHandle Add(TListener listener) {
        return TListenerListBase::Add(std::make_unique<TListenerEntry>(std::move(listener)));
    }

    // Hands each listener to `call` (which may add guards around it).
    template <class Call>
    void ForEach(Call call) {
        ForEachEntry([&](TEntry& entry) { call(static_cast<const TListenerEntry&>(entry).Listener); });
    }

    void Call(Args... args) {
        ForEach([&](const TListener& listener) { listener(args...); });
    }

private:
    struct TListenerEntry final : TEntry {
        explicit TListenerEntry(TListener listener) : Listener(std::move(listener)) {}
        TListener Listener;
    };
};
