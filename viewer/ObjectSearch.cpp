#include "viewer/ObjectSearch.h"

#include <climits>
#include <string_view>

#include "vcl/Forms.h"
#include "viewer/PropViewMain.h"

namespace {

constexpr std::int64_t NoDeadline = INT64_MAX;

// The name a node shows: its caption after the class name and "* ".
std::string_view NodeName(const TTreeNode* node) {
    std::string_view caption = node->GetText();
    std::size_t star = caption.find("* ");
    return star == std::string_view::npos ? caption : caption.substr(star + 2);
}

}  // namespace

TCObjectSearch::TCObjectSearch(TPropsView& view) : FView(view) {}

void TCObjectSearch::Begin() {
    FHits.clear();
    FClassMatches.clear();
    FNext = 0;
    FTotal = FView.TreeView1->GetItems()->GetCount();
    FGeneration = FView.TreeGeneration();
    FSliceNodes = FirstSliceNodes;
    FPropertiesRead = 0;
    FDroppedForDestruction = false;
    FState = TState::Running;
}

void TCObjectSearch::Find(const TSearchQuery& query) {
    FQuery = query;
    FPattern = TCTextPattern(query.Text, query.MatchCase);
    FReferenced = nullptr;
    Begin();
    bool looks = query.Names || query.ClassNames || query.ReadsProperties();
    if (query.Text.IsEmpty() || !looks) FState = TState::Done;
    else if (!query.ReadsProperties()) Run(INT_MAX, NoDeadline);
}

void TCObjectSearch::FindReferences(TObject* object) {
    FQuery = TSearchQuery();
    FReferenced = object;
    Begin();
    if (!object) FState = TState::Done;
}

bool TCObjectSearch::Slice() {
    if (!Running() || DropIfStale()) return false;
    Run(FSliceNodes, Application->Now() + SliceMilliseconds);
    FSliceNodes = FSliceNodes > INT_MAX / 2 ? INT_MAX : FSliceNodes * 2;
    return Running();
}

void TCObjectSearch::Stop() {
    if (Running()) FState = TState::Stopped;
}

bool TCObjectSearch::TreeIsCurrent() const { return FView.TreeGeneration() == FGeneration; }

bool TCObjectSearch::DropIfStale() {
    if (FState == TState::Idle || FState == TState::Dropped || TreeIsCurrent()) return false;
    FHits.clear();
    FHits.shrink_to_fit();
    FDroppedForDestruction = FView.ObjectLossGeneration() > FGeneration;
    FState = TState::Dropped;
    return true;
}

void TCObjectSearch::Run(int count, std::int64_t deadline) {
    const TTreeNodes& nodes = *FView.TreeView1->GetItems();
    for (int n = 0; n < count && FNext < FTotal && !ReachedMaxHits(); ++n) {
        if (deadline != NoDeadline && n > 0 && Application->Now() >= deadline) return;
        // A getter may have destroyed a shown object, and the tree with it.
        if (DropIfStale()) return;
        MatchNode(nodes.GetNodeFromIndex(FNext++));
    }
    if (DropIfStale()) return;
    if (FNext >= FTotal || ReachedMaxHits()) FState = TState::Done;
}

void TCObjectSearch::MatchNode(TTreeNode* node) {
    auto* object = static_cast<TObject*>(node->GetData());
    if (!object) return;  // a folder
    if (FReferenced) return MatchReferences(node, object);
    if (FQuery.Names && FPattern.Matches(NodeName(node))) Hit(node, "Name");
    if (FQuery.ClassNames)
        if (const AnsiString& match = ClassMatch(object->ClassType()); !match.IsEmpty()) Hit(node, match);
    if (FQuery.ReadsProperties()) MatchProperties(node, object);
}

const AnsiString& TCObjectSearch::ClassMatch(TClass cls) {
    auto [place, made] = FClassMatches.try_emplace(cls);
    if (!made) return place->second;
    for (TClass c = cls; c; c = c->ClassParent()) {
        AnsiString name = c->ClassName();
        if (FPattern.Matches(name)) {
            place->second = "Class " + name;
            break;
        }
    }
    return place->second;
}

// As the property list shows them, a getter that fails reading "????".
void TCObjectSearch::MatchProperties(TTreeNode* node, TObject* object) {
    FProperties.Fill(object, FQuery.Kinds);
    FPropertiesRead += FProperties.Count();
    for (int i = 0; i < FProperties.Count() && !ReachedMaxHits(); ++i) {
        PPropInfo prop = FProperties.GetItem(i);
        const std::string_view name = prop->Name.View();
        bool nameMatches = FQuery.PropertyNames && FPattern.Matches(name);
        if (FQuery.PropertyValues) {
            AnsiString value;
            try {
                value = FProperties.GetValueText(prop);
            } catch (...) {
                value = "????";
            }
            if (FPattern.Matches(value)) {
                Hit(node, Concat({name, " = ", value}));
                continue;
            }
        }
        if (nameMatches) Hit(node, Concat({"Property ", name}));
    }
}

// A getter that fails holds nothing.
void TCObjectSearch::MatchReferences(TTreeNode* node, TObject* object) {
    FProperties.Fill(object, TTypeKinds().Include(tkClass));
    FPropertiesRead += FProperties.Count();
    for (int i = 0; i < FProperties.Count() && !ReachedMaxHits(); ++i) {
        TObject* held = nullptr;
        try {
            held = FProperties.GetObject(i);
        } catch (...) {
        }
        if (held == FReferenced) Hit(node, Concat({"Property ", FProperties.GetItem(i)->Name.View()}));
    }
}

void TCObjectSearch::Hit(TTreeNode* node, AnsiString match) { FHits.push_back({node, std::move(match)}); }
