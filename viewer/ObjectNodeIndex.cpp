#include "viewer/ObjectNodeIndex.h"

#include <bit>

namespace {

constexpr std::size_t FirstSize = 64;

std::size_t Hash(const void* object) {
    // Fibonacci hashing of the address; the top bits are the best mixed.
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(object) >> 3) * 0x9E3779B97F4A7C15ull);
}

}  // namespace

TTreeNode* TObjectNodeIndex::Find(const TTreeNodes& nodes, const void* object, const THomeTest& isHome) {
    if (FIndexedCount != nodes.GetCount()) Build(nodes, isHome);
    return Slot(object);
}

TTreeNode* TObjectNodeIndex::Scan(const TTreeNodes& nodes, const void* object, const THomeTest& isHome) {
    for (int i = 0; i < nodes.GetCount(); ++i) {
        TTreeNode* node = nodes.GetNodeFromIndex(i);
        if (node->GetData() == object && isHome(node)) return node;
    }
    return nullptr;
}

void TObjectNodeIndex::Clear() {
    FSlots = {};
    FUsed = 0;
    FIndexedCount = -1;
}

void TObjectNodeIndex::Build(const TTreeNodes& nodes, const THomeTest& isHome) {
    Clear();
    FSlots.assign(FirstSize, nullptr);
    int count = nodes.GetCount();
    for (int i = 0; i < count; ++i) {
        TTreeNode* node = nodes.GetNodeFromIndex(i);
        const void* object = node->GetData();
        if (!object) continue;
        TTreeNode*& slot = Slot(object);
        // The first home in absolute order stays; later ones are never tested.
        if (slot || !isHome(node)) continue;
        slot = node;
        if (++FUsed * 2 > FSlots.size()) Grow();
    }
    FIndexedCount = count;
}

TTreeNode*& TObjectNodeIndex::Slot(const void* object) {
    std::size_t mask = FSlots.size() - 1;
    std::size_t shift = 64 - static_cast<std::size_t>(std::countr_zero(FSlots.size()));
    for (std::size_t i = Hash(object) >> shift;; i = (i + 1) & mask) {
        TTreeNode*& slot = FSlots[i];
        if (!slot || slot->GetData() == object) return slot;
    }
}

void TObjectNodeIndex::Grow() {
    std::vector<TTreeNode*> old(FSlots.size() * 2, nullptr);
    old.swap(FSlots);
    for (TTreeNode* node : old)
        if (node) Slot(node->GetData()) = node;
}
