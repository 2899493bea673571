#include "viewer/ObjectSearch.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <utility>

#include "plist/NodeCaption.h"

namespace {

constexpr std::int64_t NoDeadline = INT64_MAX;

const AnsiString NameMatch = "Name";

}  // namespace

TCObjectSearch::TCObjectSearch(const TCObjectTree& tree, TClock clock, std::function<void()> dropped)
    : FTree(tree), FClock(std::move(clock)), FDropped(std::move(dropped)) {}

TCObjectSearch::~TCObjectSearch() = default;

void TCObjectSearch::Begin() {
    FHits.clear();
    FClassMatches.clear();
    FLastClass = nullptr;
    FNext = 0;
    FTotal = FTree.Nodes().GetCount();
    FGeneration = FTree.Generation();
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
    else if (!query.ReadsProperties()) FindNamesAndClasses();
}

// Nothing is read but captions and the objects' classes, so nothing can
// change the tree meanwhile: the nodes are read in the order they lie in
// memory, which in a big sorted tree is many times faster than the
// absolute order, and the hits are put in absolute order afterwards.
void TCObjectSearch::FindNamesAndClasses() {
    struct TFound {
        int Index;  // the node's absolute index
        int Order;  // among all hits: a node's name comes before its class
        TTreeNode* Node;
        const AnsiString* Match;
    };
    std::vector<TFound> found;
    const auto match = [&](TTreeNode* node) {
        TObject* object = TCObjectTree::ObjectOf(node);
        if (!object) return;
        MatchNameAndClass(node, object, [&](const AnsiString& text) {
            found.push_back({node->GetAbsoluteIndex(), static_cast<int>(found.size()), node, &text});
        });
    };
    // The captions and objects lie in memory in about the nodes' order, but
    // not evenly enough for the processor to fetch them ahead by itself: a
    // node waits a few places while its caption and object are fetched.
    constexpr std::size_t Ahead = 8;
    TTreeNode* waiting[Ahead] = {};
    std::size_t seen = 0;
    FTree.Nodes().ForEachInMemoryOrder([&](TTreeNode* node) {
        __builtin_prefetch(node->GetTextView().data());
        if (node->GetData()) __builtin_prefetch(node->GetData());
        TTreeNode*& slot = waiting[seen++ % Ahead];
        if (slot) match(slot);
        slot = node;
    });
    for (std::size_t i = 0; i < Ahead; ++i)
        if (TTreeNode* node = waiting[(seen + i) % Ahead]) match(node);
    const auto before = [](const TFound& a, const TFound& b) {
        return a.Index != b.Index ? a.Index < b.Index : a.Order < b.Order;
    };
    auto kept = found.begin() + std::min<std::ptrdiff_t>(std::ssize(found), MaxHits);
    std::partial_sort(found.begin(), kept, found.end(), before);
    for (auto it = found.begin(); it != kept; ++it) FHits.push_back({it->Node, *it->Match, AnsiString()});
    FNext = FTotal;
    FState = TState::Done;
}

void TCObjectSearch::FindReferences(TObject* object) {
    FQuery = TSearchQuery();
    Begin();
    FReferenced = object;
    if (!object) FState = TState::Done;
}

bool TCObjectSearch::Slice(std::int64_t deadline) {
    if (!Running() || DropIfStale()) return false;
    Run(FSliceNodes, deadline);
    FSliceNodes = FSliceNodes > INT_MAX / 2 ? INT_MAX : FSliceNodes * 2;
    return Running();
}

void TCObjectSearch::Stop() {
    if (Running()) FState = TState::Stopped;
}

bool TCObjectSearch::DropIfStale() {
    if (FState == TState::Idle || FState == TState::Dropped || FTree.IsCurrent(FGeneration)) return false;
    Drop(FTree.LossSince(FGeneration) == TTreeLoss::ObjectDestroyed);
    return true;
}

void TCObjectSearch::Drop(bool forDestruction) {
    FReferenced = nullptr;
    FHits.clear();
    FHits.shrink_to_fit();
    FDroppedForDestruction = forDestruction;
    FState = TState::Dropped;
    if (FDropped) FDropped();
}

void TCObjectSearch::Run(int count, std::int64_t deadline) {
    const TTreeNodes& nodes = FTree.Nodes();
    for (int n = 0; n < count && Running() && FNext < FTotal && !ReachedMaxHits(); ++n) {
        if (deadline != NoDeadline && n > 0 && FClock() >= deadline) return;
        // A getter may have destroyed a shown object, and the tree with it.
        if (DropIfStale()) return;
        TCObjectTree::PrefetchAhead(nodes, FNext);
        MatchNode(nodes.GetNodeFromIndex(FNext++));
    }
    if (DropIfStale() || !Running()) return;
    if (FNext >= FTotal || ReachedMaxHits()) FState = TState::Done;
}

void TCObjectSearch::MatchNode(TTreeNode* node) {
    TObject* object = TCObjectTree::ObjectOf(node);
    if (!object) return;  // a folder
    if (FReferenced) return MatchReferences(node, object);
    MatchNameAndClass(node, object, [&](const AnsiString& match) { Hit(node, match); });
    if (FQuery.ReadsProperties()) MatchProperties(node, object);
}

template <class Each>
void TCObjectSearch::MatchNameAndClass(TTreeNode* node, TObject* object, Each each) {
    if (FQuery.Names && FPattern.Matches(NodeCaptionName(node->GetTextView()))) each(NameMatch);
    if (FQuery.ClassNames)
        if (const AnsiString& match = ClassMatch(object->ClassType()); !match.IsEmpty()) each(match);
}

// Nodes of one class often come together: the last class is kept at hand.
const AnsiString& TCObjectSearch::ClassMatch(TClass cls) {
    if (cls == FLastClass) return *FLastClassMatch;
    auto [place, made] = FClassMatches.try_emplace(cls);
    FLastClass = cls;
    FLastClassMatch = &place->second;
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

// As the property list shows them, a getter that fails reading UnreadableValue.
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
                value = UnreadableValue;
            }
            if (FPattern.Matches(value)) {
                Hit(node, Concat({name, " = ", value}), name);
                continue;
            }
        }
        if (nameMatches) Hit(node, Concat({"Property ", name}), name);
    }
}

// A getter that fails holds nothing.
void TCObjectSearch::MatchReferences(TTreeNode* node, TObject* object) {
    FProperties.Fill(object, TTypeKinds().Include(tkClass));
    FPropertiesRead += FProperties.Count();
    for (int i = 0; i < FProperties.Count() && Running() && !ReachedMaxHits(); ++i) {
        TObject* held = nullptr;
        try {
            held = FProperties.GetObject(i);
        } catch (...) {
        }
        if (held && held == FReferenced.get()) {
            const std::string_view name = FProperties.GetItem(i)->Name.View();
            Hit(node, Concat({"Property ", name}), name);
        }
    }
}

void TCObjectSearch::Hit(TTreeNode* node, AnsiString match, std::string_view property) {
    FHits.push_back({node, std::move(match), AnsiString(property)});
}
