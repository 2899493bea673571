/*
 * Picks the text a result window copies by what the form's active control is, and turns key
 * presses in its list into the callbacks the window passes in.
 */
#include "windows/ResultListCopy.h"

#include "vcl/Clipbrd.h"
#include "vcl/StdCtrls.h"
#include "viewer/CopyText.h"

bool CanCopyResults(const TCustomForm& form, TCustomListView& list) {
    return dynamic_cast<TCustomEdit*>(form.GetActiveControl()) || list.GetSelected();
}

void CopyResults(TCustomForm& form, TCustomListView& list) {
    // An edit box with the focus wins even while rows are selected in the list.
    if (auto* edit = dynamic_cast<TCustomEdit*>(form.GetActiveControl())) return edit->CopyToClipboard();
    if (list.GetSelected()) Clipboard()->SetAsText(RowsText(list, true));
}

bool CanCopyAllResults(TCustomListView& list) { return list.GetItems()->GetCount() > 0; }

void CopyAllResults(TCustomListView& list) {
    if (CanCopyAllResults(list)) Clipboard()->SetAsText(RowsText(list));
}

void ResultListKey(std::uint16_t& key, TShiftState shift, const std::function<void()>& copy,
                   const std::function<void()>& enter) {
    if (key == 'C' && shift == TShiftState{ssCtrl}) {
        key = 0;
        return copy();
    }
    // Without an `enter` callback the key keeps its value and is left to the window.
    if (key != VK_RETURN || !shift.Empty() || !enter) return;
    key = 0;
    enter();
}
