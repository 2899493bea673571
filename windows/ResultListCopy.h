// What the windows that list results (Find, Compare, Watches' log) copy, in
// one place: Copy takes what has the focus, an edit box's selection or the
// rows selected (Ctrl+A, which the list takes itself, selects them all),
// their columns as Copy all gives every row; and the keys of such a list,
// Ctrl+C as Copy's own Ctrl+Ins and Enter for the window's Go to.
#pragma once

#include <cstdint>
#include <functional>

#include "vcl/Forms.h"
#include "vcl/ListView.h"

bool CanCopyResults(const TCustomForm& form, TCustomListView& list);
void CopyResults(TCustomForm& form, TCustomListView& list);
bool CanCopyAllResults(TCustomListView& list);
void CopyAllResults(TCustomListView& list);
// Takes Ctrl+C for `copy` and, when `enter` is given, a plain Enter for it.
void ResultListKey(std::uint16_t& key, TShiftState shift, const std::function<void()>& copy,
                   const std::function<void()>& enter = {});
