// Holds the nodes of a tree or the rows of a list in an update for a scope,
// so the update ends however the scope is left.
#pragma once

template <class Items>
class TItemsUpdate {
public:
    explicit TItemsUpdate(Items* items) : FItems(items) { FItems->BeginUpdate(); }
    ~TItemsUpdate() { FItems->EndUpdate(); }
    TItemsUpdate(const TItemsUpdate&) = delete;
    TItemsUpdate& operator=(const TItemsUpdate&) = delete;

private:
    Items* FItems;
};
