#include "viewer/LiveValues.h"

#include <algorithm>

#include "vcl/Forms.h"
#include "viewer/PropViewMain.h"

namespace {

constexpr std::int64_t NotLit = INT64_MIN;

// A component node's caption follows its Name; an object node's is made of
// the property that holds it, which does not change while it is shown.
bool HasComponentCaption(const TTreeNode* node) {
    if (!dynamic_cast<TComponent*>(TCObjectTree::ObjectOf(node))) return false;
    const TTreeNode* parent = node->GetParent();
    return !parent || (!TCObjectTree::ObjectOf(parent) && parent->GetTextView() != "Objects");
}

std::uint8_t Channel(std::uint32_t rgb, int shift) { return static_cast<std::uint8_t>((rgb >> shift) & 0xFF); }

}  // namespace

TCLiveValues::TCLiveValues(TPropsView& view) : FView(view) {}

void TCLiveValues::Follow(bool on) {
    if (on == Reading()) return;
    if (!on) {
        FWork.Reset();
        FLitAt.clear();
        return;
    }
    // The first read is due at once: what changed while reading was off shows.
    FLastRead = INT64_MIN;
    FWork = AddPacedIdleWork([this](std::int64_t deadline) { return ReadNow(deadline); });
}

int TCLiveValues::ReadNow(std::int64_t) {
    const std::int64_t now = Application->Now();
    if (FLastRead == INT64_MIN || now - FLastRead >= ReadInterval) {
        FLastRead = now;
        ReadOnScreen();
    }
    if (Fading(now)) {
        FView.ListView1->Invalidate();
        return FadeFrameInterval;
    }
    return static_cast<int>(std::max<std::int64_t>(ReadInterval - (now - FLastRead), 1));
}

void TCLiveValues::ReadOnScreen() {
    if (FView.WatchValuesAction->GetChecked()) {
        ReadRows();
        ReadCaptions();
    }
    FView.Watches().ReadAll();
}

void TCLiveValues::ReadRows() {
    TListView* list = FView.ListView1;
    TListItems* rows = list->GetItems();
    const int first = std::max(list->GetTopRow(), 0);
    // The last row may show in part.
    const int end = std::min(first + list->GetPageSize() + 1, rows->GetCount());
    bool changed = false;
    const unsigned generation = FView.ObjectTree().Generation();
    for (int i = first; i < end && FView.ObjectTree().IsCurrent(generation); ++i) {
        TListItem* row = rows->GetItem(i);
        if (!FView.UpdateRowValue(row)) continue;
        Light(row);
        changed = true;
    }
    if (changed) list->Invalidate();
}

void TCLiveValues::ReadCaptions() {
    TTreeView* tree = FView.TreeView1;
    // A node that moves to its sorted place under the user's typing would
    // make the typed text find another node, and under a walk of the tree
    // in absolute order (a snapshot, a search or a compare, whose windows
    // are modal above the viewer) would be read twice or not at all.
    if (tree->IsTyping() || FView.TakingSnapshot() || Screen->GetActiveForm() != &FView) return;
    const int first = std::max(tree->GetTopRow(), 0);
    const int end = std::min(first + tree->GetPageSize() + 1, tree->VisibleRowCount());
    std::vector<std::pair<TTreeNode*, AnsiString>> renamed;
    for (int row = first; row < end; ++row) {
        TTreeNode* node = tree->VisibleRow(row);
        if (!HasComponentCaption(node)) continue;
        AnsiString caption = TCObjectTree::ComponentCaption(static_cast<TComponent*>(TCObjectTree::ObjectOf(node)));
        if (caption.str() != node->GetTextView()) renamed.emplace_back(node, std::move(caption));
    }
    // Set once every row is read: a caption set moves its node.
    for (auto& [node, caption] : renamed) node->SetText(caption);
}

void TCLiveValues::Light(const TListItem* row) {
    const auto index = static_cast<std::size_t>(row->GetIndex());
    if (FLitAt.size() <= index) FLitAt.resize(index + 1, NotLit);
    FLitAt[index] = Application->Now();
}

bool TCLiveValues::Lit(const TListItem* row) const {
    const auto index = static_cast<std::size_t>(row->GetIndex());
    return index < FLitAt.size() && FLitAt[index] != NotLit && Application->Now() - FLitAt[index] < FadeMilliseconds;
}

bool TCLiveValues::Fading(std::int64_t now) const {
    return std::any_of(FLitAt.begin(), FLitAt.end(),
                       [now](std::int64_t litAt) { return litAt != NotLit && now - litAt < FadeMilliseconds; });
}

void TCLiveValues::ShadeRow(const TListItem* row, TCanvas* canvas) const {
    if (!Lit(row) || row->GetSelected()) return;
    canvas->GetBrush()->SetColor(FadeColor(FLitAt[static_cast<std::size_t>(row->GetIndex())], Application->Now()));
}

TColor TCLiveValues::FadeColor(std::int64_t litAt, std::int64_t now) {
    const double left = 1.0 - std::clamp(static_cast<double>(now - litAt) / FadeMilliseconds, 0.0, 1.0);
    const std::uint32_t from = ColorToRGB(ChangedColor), to = ColorToRGB(clWindow);
    std::uint32_t blended = 0;
    for (int shift : {0, 8, 16}) {
        const double channel = Channel(to, shift) + (Channel(from, shift) - Channel(to, shift)) * left;
        blended |= static_cast<std::uint32_t>(channel + 0.5) << shift;
    }
    return TColor(blended);
}
