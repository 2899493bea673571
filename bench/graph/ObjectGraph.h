// Seeded object graphs of a given size and shape, as a host might hold them:
// components and controls owned in a wide, balanced or deep pattern, some of
// them holding rings of plain objects (cycles through class-typed
// properties) or other components through properties, and one component
// with 500 published properties. The graph knows how many nodes the
// viewer's tree of its root has under the default view switches.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/graph/GraphClasses.h"
#include "bench/graph/ManyProperties.h"

enum class TGraphShape {
    Wide,      // the root owns every component
    Balanced,  // each owner has 8 to 16 components
    Deep,      // chains of ownership 1,000 components long
};
const char* ShapeName(TGraphShape shape);

class TObjectGraph {
public:
    // Adds components until the tree reaches `nodes` nodes (it may pass it
    // by one component's share).
    TObjectGraph(TGraphShape shape, int nodes, unsigned seed);
    ~TObjectGraph();
    TObjectGraph(const TObjectGraph&) = delete;
    TObjectGraph& operator=(const TObjectGraph&) = delete;

    TComponent* Root() const { return FRoot.get(); }
    TManyProperties* Many() const { return FMany; }
    // Every object of the graph but the root: components, controls' fonts
    // and ring items.
    const std::vector<TObject*>& Objects() const { return FObjects; }

    // The viewer's tree of the root: all its nodes, the nodes that hold an
    // object, and those of them below an "Objects" folder.
    int TreeNodes() const { return FNodes; }
    int ObjectNodes() const { return FObjectNodes; }
    int PropertyNodes() const { return FPropertyNodes; }

private:
    enum : unsigned char { HasParts = 1, HasControls = 2 };

    TComponent* NextOwner(TGraphShape shape);
    // A part or a control, or with `many` the component with 500 properties.
    void AddComponent(TComponent* owner, bool many);
    // Counts an object's "Objects" folder with the object nodes and the
    // folders below it.
    void CountObjectsFolder(int objectNodes, int folders);
    // A ring of two to four items; adds to the counts the nodes its first item brings.
    TGraphItem* MakeRing(int& objectNodes, int& folders);
    TComponent* AnyComponent();
    std::string MakeName(int serial);
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(FRandom); }

    std::mt19937 FRandom;
    std::unique_ptr<TComponent> FRoot;
    TManyProperties* FMany = nullptr;
    std::vector<TComponent*> FComponents;  // by serial, the root first
    std::vector<unsigned char> FFolders;   // by serial: HasParts, HasControls
    std::vector<std::unique_ptr<TGraphItem>> FItems;
    std::vector<TObject*> FObjects;
    // The balanced shape's owner and the components it still gets.
    TComponent* FOwner = nullptr;
    std::size_t FNextOwner = 0;
    int FOwnerLeft = 0;

    int FNodes = 1;
    int FObjectNodes = 1;
    int FPropertyNodes = 0;
};
