/*
 * Grows a seeded graph one component at a time and keeps count of the nodes its tree will show, so
 * no walk is needed. The constructor alternates NextOwner, which picks the parent by shape, with
 * AddComponent, which creates the object, files it under its serial and adds its nodes to the
 * totals. Random choices all draw from FRandom in call order, so an added, removed or moved draw
 * changes the rest of the graph for the same seed.
 */
#include "bench/graph/ObjectGraph.h"

namespace {

const char* const Prefixes[] = {"Button",   "Label",     "Edit",     "Panel",      "DataSource", "Query",
                                "Timer",    "Action",    "MenuItem", "ListView",   "TreeView",   "StatusBar",
                                "Splitter", "ImageList", "CheckBox", "ToolButton", "ComboBox",   "Memo"};
const char* const Suffixes[] = {"Customers", "Detail", "Header", "ByRegion", "Totals", "Lookup", "Archive", "Ok"};

constexpr int FanOutMin = 8, FanOutMax = 16;
constexpr std::size_t ChainLength = 1000;
constexpr double SuffixShare = 0.3;
constexpr double ControlShare = 0.04;  // half of them with a window
constexpr double LinkShare = 0.008;    // parts that hold a ring of items
constexpr double PartnerShare = 0.03;  // parts that hold another component
constexpr double TargetShare = 0.5;    // ring items that hold a component

}  // namespace

const char* ShapeName(TGraphShape shape) {
    switch (shape) {
    case TGraphShape::Wide: return "wide";
    case TGraphShape::Balanced: return "balanced";
    case TGraphShape::Deep: return "deep";
    }
    return "?";
}

// The component with 500 properties is requested once half the nodes exist, and creating it sets
// FMany, which ends the request. With `nodes` at 1 or less the loop does not run and Many() stays
// null.
TObjectGraph::TObjectGraph(TGraphShape shape, int nodes, unsigned seed)
    : FRandom(seed), FRoot(std::make_unique<TGraphPart>(nullptr)) {
    FRoot->SetName("Root");
    FComponents.push_back(FRoot.get());
    FFolders.push_back(0);
    while (FNodes < nodes) AddComponent(NextOwner(shape), !FMany && FNodes >= nodes / 2);
}

// FItems is declared after FRoot and so is destroyed first; the components go with FRoot, each
// freed by its owner.
TObjectGraph::~TObjectGraph() = default;

TComponent* TObjectGraph::NextOwner(TGraphShape shape) {
    switch (shape) {
    case TGraphShape::Wide: return FRoot.get();
    case TGraphShape::Balanced:
        // Breadth first: the components in the order they were made.
        if (FOwnerLeft == 0) {
            // The list cannot run out: each owner taken gets at least eight components, appended
            // before the next owner is needed.
            FOwner = FComponents[FNextOwner++];
            FOwnerLeft = FanOutMin + Pick(FanOutMax - FanOutMin + 1);
        }
        --FOwnerLeft;
        return FOwner;
    // With 1,000 components besides the root, 1,000 % 1,000 is 0 and the next one starts a new
    // chain at the root.
    case TGraphShape::Deep: return (FComponents.size() - 1) % ChainLength == 0 ? FRoot.get() : FComponents.back();
    }
    return FRoot.get();
}

void TObjectGraph::AddComponent(TComponent* owner, bool many) {
    int serial = static_cast<int>(FComponents.size());
    bool control = !many && Chance(ControlShare);
    TComponent* component;
    if (many) component = FMany = new TManyProperties(owner);
    else if (!control) component = new TGraphPart(owner);
    else if (Chance(0.5)) component = new TGraphLabel(owner);
    else component = new TGraphPanel(owner);
    component->SetName(MakeName(serial));
    component->SetTag(serial);
    FComponents.push_back(component);
    FFolders.push_back(0);
    FObjects.push_back(component);

    // Its own node, and the owner's "Components" or "Controls" folder that it may open.
    ++FNodes;
    ++FObjectNodes;
    unsigned char folder = control ? HasControls : HasParts;
    // The tag is the owner's serial and so its index here; the root keeps the default 0. The
    // reference must be taken after the push_back above, which may move the storage.
    unsigned char& ownerFolders = FFolders[static_cast<std::size_t>(owner->GetTag())];
    if (!(ownerFolders & folder)) {
        ownerFolders |= folder;
        ++FNodes;
    }

    if (control) {
        FObjects.push_back(static_cast<TControl*>(component)->GetFont());
        CountObjectsFolder(1, 0);
    } else if (many) {
        // The component is already in FComponents, so a slot may hold the component itself or its
        // owner; no slot is left null, so all 100 are counted.
        for (int i = 0; i < TManyProperties::ClassCount; ++i) FMany->SetHeld(i, AnyComponent());
        CountObjectsFolder(TManyProperties::ClassCount, 0);
    } else {
        auto* part = static_cast<TGraphPart*>(component);
        int held = 0, folders = 0;
        if (Chance(LinkShare)) part->Link = MakeRing(held, folders);
        if (Chance(PartnerShare)) {
            part->Partner = AnyComponent();
            ++held;
        }
        if (held) CountObjectsFolder(held, folders);
    }
}

void TObjectGraph::CountObjectsFolder(int objectNodes, int folders) {
    FNodes += 1 + objectNodes + folders;
    FObjectNodes += objectNodes;
    FPropertyNodes += objectNodes;
}

// Whichever item the tree enters a ring by, it shows the whole ring: each
// item with its "Objects" folder, its target if it has one, and at the end
// the first item again, which is not expanded a second time.
TGraphItem* TObjectGraph::MakeRing(int& objectNodes, int& folders) {
    int size = 2 + Pick(3);
    std::vector<TGraphItem*> ring;
    for (int i = 0; i < size; ++i) {
        FItems.push_back(std::make_unique<TGraphItem>());
        ring.push_back(FItems.back().get());
        FObjects.push_back(ring.back());
    }
    // The extra one is the first item shown again. A ring of three with one target gives 5 object
    // nodes and 3 folders; if the part has no partner, CountObjectsFolder adds 1 + 5 + 3 = 9 to
    // FNodes.
    objectNodes += size + 1;
    folders += size;
    for (int i = 0; i < size; ++i) {
        ring[static_cast<std::size_t>(i)]->Next = ring[static_cast<std::size_t>((i + 1) % size)];
        if (Chance(TargetShare)) {
            ring[static_cast<std::size_t>(i)]->Target = AnyComponent();
            ++objectNodes;
        }
    }
    return ring.front();
}

TComponent* TObjectGraph::AnyComponent() {
    return FComponents[static_cast<std::size_t>(Pick(static_cast<int>(FComponents.size())))];
}

std::string TObjectGraph::MakeName(int serial) {
    // The serial keeps names distinct, since neither prefixes nor suffixes contain digits.
    std::string name = Prefixes[Pick(static_cast<int>(std::size(Prefixes)))] + std::to_string(serial);
    if (Chance(SuffixShare)) name += Suffixes[Pick(static_cast<int>(std::size(Suffixes)))];
    return name;
}
