// A viewer window shown without a modal loop for a root made by the test,
// with a headless driver for the input a test posts, and dumps of the tree
// and the list that read as a person sees them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/support/HeadlessDriver.h"
#include "tests/support/Printers.h"
#include "tests/viewer/Fixtures.h"
#include "viewer/PropViewMain.h"

// Every node in absolute order, two spaces a level: text [img N] [selected]
// [collapsed] [navy].
std::string DumpTree(TCustomTreeView* tree);
// Every row: caption | value | type | class [img N] [selected] [navy] [-> node text].
std::string DumpList(TCustomListView* list);
// The node whose texts from a root node are the parts of "A|B|C", or null.
TTreeNode* FindNode(TCustomTreeView* tree, const std::string& path);
// How many forms of that class the screen holds.
int FormsOfClass(const char* className);

// What a command showed modally: the class of the form, and whether the key
// pressed in it closed it. `inside` looks at the form before the key.
struct TModalRun {
    std::string Opened;  // empty when nothing was shown
    bool ClosedByKey = false;
};
TModalRun RunModal(const std::function<void()>& command, const std::function<void(TCustomForm*)>& inside = {},
                   std::uint16_t key = VK_ESCAPE);
// The text of the message box that is the active form.
std::string MessageText(TCustomForm* form);

class ViewerTest : public ::testing::Test {
protected:
    ViewerTest();
    ~ViewerTest() override;

    // ShowFor on the visible window: the tree is rebuilt, no modal loop runs.
    void Open(TComponent* root);
    std::string Tree() const { return DumpTree(View->TreeView1); }
    std::string List() const { return DumpList(View->ListView1); }
    // The node at the path; fails the test when there is none.
    TTreeNode* Node(const std::string& path) const;
    TListItem* Row(const std::string& caption) const;
    // A click on the node or row, handled as the loop would.
    void Click(TTreeNode* node);
    void Click(TListItem* row);

    THeadlessDriver Driver;
    std::unique_ptr<TPropsView> View;
    TPart Root{nullptr, "Root"};
};
