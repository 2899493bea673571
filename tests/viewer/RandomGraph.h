// Random graphs for the object tree: ownership trees of components and
// controls, named and unnamed, with class-typed properties pointing at
// random components (owned elsewhere or by nobody) and at plain objects that
// may form cycles, and random view switches to show them under.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/viewer/Fixtures.h"

// Builds a whole graph in the constructor: components first, each under an owner made earlier,
// then strangers and plain links, and the wiring last, when its targets exist. All choices draw
// from one generator in a fixed order, so adding, dropping or moving a draw changes the graph a
// seed gives. The switches are only stored here; a test applies them to the viewer itself.
struct TSwitches {
    bool Objects, Components, Controls, NoNames;
};

class TRandomGraph {
public:
    explicit TRandomGraph(unsigned seed) : FRandom(seed) {
        Root = new TPart(nullptr, "Root");
        std::vector<TComponent*> owners{Root};
        int count = 1 + Pick(16);
        for (int i = 0; i < count; ++i) {
            // The vector holds the root and the components made so far, so the tree may grow deep
            // or flat: at i = 2 the pick is among 3 owners.
            TComponent* owner = owners[Pick(static_cast<int>(owners.size()))];
            std::string name = Pick(3) == 0 ? "" : "C" + std::to_string(i);
            TComponent* component;
            switch (Pick(3)) {
            case 0: component = new TGadget(owner, name.c_str()); break;
            case 1: component = new TWindow(owner, name.c_str()); break;
            default: component = new TPart(owner, name.c_str()); break;
            }
            owners.push_back(component);
            Components.push_back(component);
        }
        for (int i = 0, strangers = Pick(3); i < strangers; ++i)
            Strangers.push_back(std::make_unique<TPart>(nullptr, ("S" + std::to_string(i)).c_str()));
        for (int i = 0, plain = Pick(8); i < plain; ++i) Plain.push_back(std::make_unique<TLink>());

        Wire(Root->Link);
        Wire(Root->Other);
        for (TComponent* component : Components)
            if (auto* part = dynamic_cast<TPart*>(component)) {
                Wire(part->Link);
                Wire(part->Other);
            }
        for (auto& link : Plain) {
            Wire(link->First);
            Wire(link->Second);
        }
        Switches = {Pick(5) != 0, Pick(4) != 0, Pick(4) != 0, Pick(2) == 0};
    }
    // Deleting the root frees the components below it, which is why Components holds plain
    // pointers; Strangers and Plain are released afterwards, as members.
    ~TRandomGraph() { delete Root; }

    // Everything the graph holds besides the root.
    std::vector<TObject*> Objects() const {
        std::vector<TObject*> all(Components.begin(), Components.end());
        for (auto& s : Strangers) all.push_back(s.get());
        for (auto& p : Plain) all.push_back(p.get());
        return all;
    }

    TPart* Root;
    std::vector<TComponent*> Components;
    std::vector<std::unique_ptr<TPart>> Strangers;
    std::vector<std::unique_ptr<TLink>> Plain;
    TSwitches Switches;

private:
    // Both bounds are inclusive, so Pick(3) gives 0, 1 or 2. n must be at least 1, hence the
    // checks for empty vectors in Wire.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }
    // An empty pool gives null without a second draw. A plain link may get itself or one that
    // leads back to it, which is how cycles arise.
    void Wire(TObject*& property) {
        switch (Pick(4)) {
        case 0: property = nullptr; break;
        case 1: property = Plain.empty() ? nullptr : Plain[Pick(static_cast<int>(Plain.size()))].get(); break;
        case 2:
            property = Strangers.empty() ? nullptr : Strangers[Pick(static_cast<int>(Strangers.size()))].get();
            break;
        default: property = Components.empty() ? Root : Components[Pick(static_cast<int>(Components.size()))];
        }
    }
    std::mt19937 FRandom;
};
