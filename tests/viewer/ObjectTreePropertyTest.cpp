// The object tree checked against its rules on random graphs: ownership
// trees of components and controls, named and unnamed, with class-typed
// properties pointing at random components (owned elsewhere or by nobody)
// and at plain objects that may form cycles, under random view switches.
#include <algorithm>
#include <map>
#include <tuple>

#include "rtl/Properties.h"
#include "tests/viewer/RandomGraph.h"
#include "tests/viewer/ViewerFixture.h"

namespace {

using TEntry = std::tuple<std::string, TObject*, int>;  // text, data, image

// How an object node was reached: as the root or from its owner's
// component list, or through a property.
enum class TReached { Listed, ThroughProperty };

// CheckObjectNode walks the shown tree and compares it with what ExpectedFolders works out from
// the live objects, so the rules are stated here a second time, apart from the view. This holds
// only while Switches matches the view's four actions.
class ObjectTreeRulesTest : public ViewerTest {
protected:
    std::string Caption(TComponent* c) { return c->ClassName().str() + "* " + c->GetName().str(); }

    // The text starts with the property's declared type, not the class of the held object: a TPart
    // named Alpha in a TObject property gives "TObject* Alpha".
    std::vector<TEntry> ExpectedObjects(TObject* object) {
        std::vector<TEntry> entries;
        PTypeInfo info = object->ClassType()->ClassInfo();
        // PropCount covers properties of any kind, so the buffer is large enough before filtering.
        // GetPropList returns how many passed the filter, and resize drops the unused tail.
        std::vector<PPropInfo> props(GetTypeData(info)->PropCount);
        props.resize(GetPropList(info, TTypeKinds{tkClass}, props.data()));
        for (PPropInfo prop : props) {
            TObject* held = GetObjectProp(object, prop);
            if (!held) continue;
            std::string value = prop->Name.ToAnsi().str();
            if (auto* c = dynamic_cast<TComponent*>(held)) value = c->GetName().IsEmpty() ? "???" : c->GetName().str();
            entries.emplace_back((*prop->PropType)->Name.ToAnsi().str() + "* " + value, held, 7);
        }
        return entries;
    }

    // The folders an object node must have, each with what it must hold.
    std::vector<std::pair<std::string, std::vector<TEntry>>> ExpectedFolders(TTreeNode* node, TReached reached) {
        auto* object = static_cast<TObject*>(node->GetData());
        auto* component = dynamic_cast<TComponent*>(object);
        std::vector<TEntry> components, controls, objects;
        bool repeats = false;
        // The walk starts at the parent, so the node itself is no repeat. Folders carry null data
        // and cannot match.
        for (TTreeNode* above = node->GetParent(); above; above = above->GetParent())
            repeats = repeats || above->GetData() == object;
        // This is what ends cycles: a plain object that already stands above on the path gets no
        // folder, and neither does a component met through a property.
        if (Switches.Objects && (reached == TReached::Listed || (!component && !repeats)))
            objects = ExpectedObjects(object);
        if (component && reached == TReached::Listed)
            for (int i = 0; i < component->GetComponentCount(); ++i) {
                TComponent* owned = component->GetComponent(i);
                if (owned->GetName().IsEmpty() && !Switches.NoNames) continue;
                // Asked before Components, since a control is a component too; with Controls off
                // it is dropped, not listed among the components.
                if (dynamic_cast<TControl*>(owned)) {
                    if (Switches.Controls)
                        controls.emplace_back(Caption(owned), owned, dynamic_cast<TWinControl*>(owned) ? 20 : 19);
                } else if (Switches.Components) {
                    components.emplace_back(Caption(owned), owned, 7);
                }
            }
        std::vector<std::pair<std::string, std::vector<TEntry>>> folders;
        if (!components.empty()) folders.emplace_back("Components", components);
        if (!controls.empty()) folders.emplace_back("Controls", controls);
        if (!objects.empty()) folders.emplace_back("Objects", objects);
        return folders;
    }

    // Captions may repeat, as with two unnamed parts of one owner, and their order in the tree is
    // then open. Sorting by text, pointer and image ignores that order but still counts
    // duplicates.
    static std::vector<TEntry> Sorted(std::vector<TEntry> entries) {
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    void CheckObjectNode(TTreeNode* node, TReached reached) {
        auto folders = ExpectedFolders(node, reached);
        // folders[i] below relies on equal counts. A failed assertion leaves just this call, so
        // the caller carries on with its other nodes.
        ASSERT_EQ(node->GetCount(), static_cast<int>(folders.size())) << node->GetText().str();
        for (int i = 0; i < node->GetCount(); ++i) {
            TTreeNode* folder = node->GetItem(i);
            const auto& [caption, entries] = folders[i];
            EXPECT_EQ(folder->GetText().str(), caption);
            EXPECT_EQ(folder->GetData(), nullptr);
            EXPECT_EQ(folder->GetImageIndex(), caption == "Components" ? 16 : caption == "Controls" ? 20 : 18);
            std::vector<TEntry> actual;
            for (int j = 0; j < folder->GetCount(); ++j) {
                TTreeNode* child = folder->GetItem(j);
                EXPECT_EQ(child->GetSelectedIndex(), child->GetImageIndex());
                actual.emplace_back(child->GetText().str(), static_cast<TObject*>(child->GetData()),
                                    child->GetImageIndex());
            }
            EXPECT_EQ(Sorted(actual), Sorted(entries)) << "in " << caption << " of " << node->GetText().str();
            // Ownership is a tree, and property paths stop at a component or a repeat, so the
            // recursion ends.
            for (int j = 0; j < folder->GetCount(); ++j)
                CheckObjectNode(folder->GetItem(j),
                                caption == "Objects" ? TReached::ThroughProperty : TReached::Listed);
        }
    }

    void CheckSortedSiblings() {
        TTreeNodes* nodes = View->TreeView1->GetItems();
        for (int i = 0; i < nodes->GetCount(); ++i)
            for (TTreeNode* n = nodes->GetNodeFromIndex(i)->GetFirstChild(); n && n->GetNextSibling();
                 n = n->GetNextSibling())
                EXPECT_LE(CompareText(n->GetText(), n->GetNextSibling()->GetText()), 0) << n->GetText().str();
    }

    void CheckReferencesAndHomes(const TRandomGraph& graph) {
        TTreeNodes* nodes = View->TreeView1->GetItems();
        // emplace keeps the first entry for a key, and nodes are visited in tree order, so each
        // map holds the topmost node of its sort.
        std::map<TObject*, TTreeNode*> listedHome, firstPlain, firstUnderOwner;
        for (int i = 0; i < nodes->GetCount(); ++i) {
            TTreeNode* node = nodes->GetNodeFromIndex(i);
            auto* object = static_cast<TObject*>(node->GetData());
            TTreeNode* folder = node->GetParent();
            bool underObjects = folder && !folder->GetData() && folder->GetText() == "Objects";
            auto* component = dynamic_cast<TComponent*>(object);
            TObject* holder = underObjects ? static_cast<TObject*>(folder->GetParent()->GetData()) : nullptr;
            // An unowned component has a null owner, which differs from its holder, so it counts
            // as a reference. Plain objects never do.
            bool reference = underObjects && component && component->GetOwner() != holder;
            EXPECT_EQ(View->IsReferenceNode(node), reference) << node->GetText().str();
            EXPECT_EQ(View->TreeView1->PaintNode(node).FontColor == clNavy, reference) << node->GetText().str();
            if (folder && folder->GetData() == nullptr && !underObjects) listedHome.emplace(object, node);
            if (object && !component) firstPlain.emplace(object, node);
            if (underObjects && component && !reference) firstUnderOwner.emplace(object, node);
        }
        EXPECT_EQ(View->FindObjectNode(graph.Root), nodes->GetFirstNode());
        for (TObject* object : graph.Objects()) {
            TTreeNode* expected = nullptr;
            // A place under Components or Controls wins, then the first node of a plain object,
            // then one in its owner's Objects folder. If the three maps lack the object, null is
            // expected, even where references to it are shown.
            for (auto* homes : {&listedHome, &firstPlain, &firstUnderOwner})
                if (!expected && homes->count(object)) expected = homes->at(object);
            EXPECT_EQ(View->FindObjectNode(object), expected) << object->ClassName().str();
        }
    }

    TSwitches Switches{};
};

TEST_F(ObjectTreeRulesTest, RandomGraphsFollowTheFolderHomeAndReferenceRules) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TRandomGraph graph(seed);
        Switches = graph.Switches;
        // SetChecked sets the state outright where Execute would toggle it, so what the previous
        // seed left behind does not matter.
        View->ViewClassesAction->SetChecked(Switches.Objects);
        View->ViewComponentsAction->SetChecked(Switches.Components);
        View->ViewControlsAction->SetChecked(Switches.Controls);
        View->ViewNonamesAction->SetChecked(Switches.NoNames);
        Open(graph.Root);

        TTreeNode* root = View->TreeView1->GetItems()->GetFirstNode();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->GetNextSibling(), nullptr);
        EXPECT_EQ(root->GetText(), "TPart* Root");
        EXPECT_EQ(root->GetImageIndex(), 7);
        CheckObjectNode(root, TReached::Listed);
        CheckSortedSiblings();
        CheckReferencesAndHomes(graph);
        // A failed assertion in a helper returns from that helper alone, so the loop has to ask
        // for failures itself. It stops at the first bad seed.
        if (HasFatalFailure() || HasNonfatalFailure()) break;
    }
}

}  // namespace
