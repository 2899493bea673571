// Storage for the nodes of one tree: objects of one type made in slots of
// blocks that hold hundreds of them, so that making one takes no heap block
// of its own and clearing the tree destroys the objects in the order they
// lie in memory and frees a block at a time. A slot given back by Destroy
// is the next one made, unless it is held for later. Only T itself is made here, so its destructor is
// called without a virtual call. Under AddressSanitizer the free slots stay
// poisoned, so a pointer kept to a destroyed object is still caught.
//
// DestroyAll may keep the blocks for the objects made next: a tree cleared
// to be built again reuses its memory instead of giving it back to the
// system and faulting it in again page by page.
#pragma once

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

template <class T>
class TNodeArena {
public:
    TNodeArena() = default;
    TNodeArena(const TNodeArena&) = delete;
    TNodeArena& operator=(const TNodeArena&) = delete;
    ~TNodeArena() {
        DestroyAll([](T*) {});
    }

    template <class... Args>
    T* Make(Args&&... args) {
        void* slot = TakeSlot();
        try {
            return ::new (slot) T(std::forward<Args>(args)...);
        } catch (...) {
            GiveBack(slot, FFree);
            throw;
        }
    }

    // With `holdSlot` the slot is not made again until ReuseHeld: what is
    // made meanwhile keeps the order it is made in (InOrderMade).
    void Destroy(T* object, bool holdSlot = false) {
        object->T::~T();
        GiveBack(object, holdSlot ? FHeld : FFree);
    }

    void ReuseHeld() {
        while (TFreeSlot* slot = FHeld) {
            FHeld = slot->Next;
            slot->Next = FFree;
            FFree = slot;
        }
    }

    // Calls each(object) for every object made and not destroyed, in the
    // order of their slots, which reads memory from one end to the other.
    template <class Each>
    void ForEach(Each each) const {
        std::vector<std::byte*> free = FreeSlots();
        for (const TBlock& block : FBlocks) {
            std::byte* slot = block.Slots.get();
            std::byte* end = slot + block.Used * sizeof(T);
            auto nextFree = std::lower_bound(free.begin(), free.end(), slot, std::less<>());
            for (; slot != end; slot += sizeof(T)) {
                if (nextFree != free.end() && *nextFree == slot) ++nextFree;
                else each(std::launder(reinterpret_cast<T*>(slot)));
            }
        }
    }

    // True while the slots' order is the order the objects were made in:
    // no slot given back has been taken again since the arena was emptied.
    bool InOrderMade() const { return !FReused; }

    // The same in the opposite order, from the last slot to the first.
    template <class Each>
    void ForEachReversed(Each each) const {
        std::vector<std::byte*> free = FreeSlots();
        for (auto block = FBlocks.rbegin(); block != FBlocks.rend(); ++block) {
            std::byte* first = block->Slots.get();
            std::byte* slot = first + block->Used * sizeof(T);
            auto nextFree = std::lower_bound(free.begin(), free.end(), slot, std::less<>());
            while (slot != first) {
                slot -= sizeof(T);
                if (nextFree != free.begin() && *(nextFree - 1) == slot) --nextFree;
                else each(std::launder(reinterpret_cast<T*>(slot)));
            }
        }
    }

    // Calls before(object) and destroys the object, for each of them in
    // the order of ForEach; then frees the blocks, or with keepBlocks keeps
    // them for the objects made next.
    template <class Before>
    void DestroyAll(Before before, bool keepBlocks = false) {
        ForEach([&before](T* object) {
            before(object);
            object->T::~T();
        });
        ForgetAll(keepBlocks);
    }

    // Lets every object go without its destructor, which the caller knows
    // would do nothing now (nothing that outlives the object hears of its
    // end); then frees or keeps the blocks as DestroyAll does.
    void ForgetAll(bool keepBlocks = false) {
        FFree = FHeld = nullptr;
        FReused = false;
        FCurrent = 0;
        for (TBlock& block : FBlocks) {
            block.Used = 0;
            ASAN_POISON_MEMORY_REGION(block.Slots.get(), block.Count * sizeof(T));
        }
        if (!keepBlocks) FreeUnused();
    }

    // Frees the kept blocks that no object has been made in since.
    void FreeUnused() {
        std::size_t used = FBlocks.size();
        while (used > 0 && FBlocks[used - 1].Used == 0) --used;
        for (std::size_t i = used; i < FBlocks.size(); ++i)
            ASAN_UNPOISON_MEMORY_REGION(FBlocks[i].Slots.get(), FBlocks[i].Count * sizeof(T));
        FBlocks.resize(used);
        FCurrent = used > 0 ? used - 1 : 0;
    }

private:
    // What a free slot holds: the next free slot.
    struct TFreeSlot {
        TFreeSlot* Next;
    };
    struct TBlock {
        std::unique_ptr<std::byte[]> Slots;
        std::size_t Count;
        std::size_t Used;
    };
    static_assert(sizeof(T) >= sizeof(TFreeSlot) && alignof(T) >= alignof(TFreeSlot));
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    // Blocks double from the first size to the last, so a small tree takes
    // little and a big one few blocks, each below the size glibc would map
    // on its own (unmapped again when freed, and faulted in anew by the next tree).
    static constexpr std::size_t FirstBlock = 8;
    static constexpr std::size_t LastBlock = 1024;

    void* TakeSlot() {
        if (TFreeSlot* slot = FFree) {
            FFree = slot->Next;
            FReused = true;
            ASAN_UNPOISON_MEMORY_REGION(slot, sizeof(T));
            return slot;
        }
        if (FBlocks.empty()) AddBlock();
        if (FBlocks[FCurrent].Used == FBlocks[FCurrent].Count) {
            if (FCurrent + 1 < FBlocks.size()) ++FCurrent;  // a kept block
            else AddBlock();
        }
        TBlock& block = FBlocks[FCurrent];
        std::byte* slot = block.Slots.get() + block.Used++ * sizeof(T);
        ASAN_UNPOISON_MEMORY_REGION(slot, sizeof(T));
        return slot;
    }

    void GiveBack(void* slot, TFreeSlot*& list) {
        list = ::new (slot) TFreeSlot{list};
        ASAN_POISON_MEMORY_REGION(static_cast<std::byte*>(slot) + sizeof(TFreeSlot), sizeof(T) - sizeof(TFreeSlot));
    }

    void AddBlock() {
        std::size_t count = FBlocks.empty() ? FirstBlock : std::min(FBlocks.back().Count * 2, LastBlock);
        auto memory = std::make_unique_for_overwrite<std::byte[]>(count * sizeof(T));
        ASAN_POISON_MEMORY_REGION(memory.get(), count * sizeof(T));
        FBlocks.push_back({std::move(memory), count, 0});
        FCurrent = FBlocks.size() - 1;
    }

    // In address order, for DestroyAll to skip them.
    std::vector<std::byte*> FreeSlots() const {
        std::vector<std::byte*> found;
        for (TFreeSlot* list : {FFree, FHeld})
            for (TFreeSlot* slot = list; slot; slot = slot->Next) found.push_back(reinterpret_cast<std::byte*>(slot));
        std::sort(found.begin(), found.end(), std::less<>());
        return found;
    }

    std::vector<TBlock> FBlocks;
    std::size_t FCurrent = 0;  // the block slots are taken from; those after it are kept, unused
    TFreeSlot* FFree = nullptr;
    TFreeSlot* FHeld = nullptr;  // given back, not to be made again yet
    bool FReused = false;
};
