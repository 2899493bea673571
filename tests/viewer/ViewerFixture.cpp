/*
 * Turns the viewer's tree and list into text that tests compare whole, and finds nodes and rows by
 * the texts they show. Clicks go through the driver and are processed before the call returns, so
 * a test can read the result at once. RunModal covers commands that block in a modal form, by
 * queueing its steps before the command starts.
 */
#include "tests/viewer/ViewerFixture.h"

#include <sstream>

#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

namespace {

// A trailing bar adds no part and an empty path gives none, while "A||B" keeps an empty part in
// the middle.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream stream(path);
    for (std::string part; std::getline(stream, part, '|');) parts.push_back(part);
    return parts;
}

// A null parent means the root level. Among siblings with the same text the first one wins.
TTreeNode* ChildWithText(TTreeNodes* nodes, TTreeNode* parent, const std::string& text) {
    TTreeNode* child = parent ? parent->GetFirstChild() : nodes->GetFirstNode();
    for (; child; child = child->GetNextSibling())
        if (child->GetText().str() == text) return child;
    return nullptr;
}

}  // namespace

std::string DumpTree(TCustomTreeView* tree) {
    std::string out;
    TTreeNodes* nodes = tree->GetItems();
    for (int i = 0; i < nodes->GetCount(); ++i) {
        TTreeNode* node = nodes->GetNodeFromIndex(i);
        out += std::string(2 * node->GetLevel(), ' ') + node->GetText().str();
        out += " [img " + std::to_string(node->GetImageIndex()) + "]";
        if (node->GetSelected()) out += " [selected]";
        // Only a node with children can be marked, so a leaf never reads as collapsed.
        if (node->GetHasChildren() && !node->GetExpanded()) out += " [collapsed]";
        if (tree->PaintNode(node).FontColor == clNavy) out += " [navy]";
        out += "\n";
    }
    return out;
}

std::string DumpList(TCustomListView* list) {
    std::string out;
    TListItems* rows = list->GetItems();
    for (int i = 0; i < rows->GetCount(); ++i) {
        TListItem* row = rows->GetItem(i);
        out += row->GetCaption().str();
        TStrings* subItems = row->GetSubItems();
        for (int j = 0; j < subItems->GetCount(); ++j) out += " | " + subItems->Get(j).str();
        out += " [img " + std::to_string(row->GetImageIndex()) + "]";
        if (row->GetSelected()) out += " [selected]";
        if (list->PaintItem(row).FontColor == clNavy) out += " [navy]";
        // The cast is unchecked: row data must be a tree node or null, so this dump suits only
        // lists filled that way.
        if (auto* node = static_cast<TTreeNode*>(row->GetData())) out += " [-> " + node->GetText().str() + "]";
        out += "\n";
    }
    return out;
}

TTreeNode* FindNode(TCustomTreeView* tree, const std::string& path) {
    TTreeNode* node = nullptr;
    for (const std::string& text : Split(path)) {
        node = ChildWithText(tree->GetItems(), node, text);
        if (!node) return nullptr;
    }
    return node;
}

// Compares the exact class name, so forms of derived classes are not counted.
int FormsOfClass(const char* className) {
    int count = 0;
    for (int i = 0; i < Screen->GetFormCount(); ++i)
        if (Screen->GetForm(i)->ClassName() == className) ++count;
    return count;
}

TModalRun RunModal(const std::function<void()>& command, const std::function<void(TCustomForm*)>& inside,
                   std::uint16_t key) {
    TModalRun run;
    bool stillOpen = false;
    THeadlessDriver driver;
    // The first step looks at the form and presses the key; the second runs only if input is still
    // being asked for after that, which means the key did not end the command.
    driver
        .Then([&](THeadlessDriver& d) {
            TCustomForm* form = d.ActiveForm();
            run.Opened = form->ClassName().str();
            if (inside) inside(form);
            d.Key(key);
        })
        .Then([&](THeadlessDriver&) { stillOpen = true; });
    // An exception from the command leaves without a result, so a test that expects one catches it
    // inside the command.
    command();
    // With nothing opened, stillOpen is false too, so the check on Opened keeps that case from
    // counting as closed.
    run.ClosedByKey = !run.Opened.empty() && !stillOpen;
    return run;
}

// Another kind of form gives a text naming its class, so a failed comparison tells what was open
// instead.
std::string MessageText(TCustomForm* form) {
    auto* box = dynamic_cast<TMessageForm*>(form);
    return box ? box->GetMessageLabel()->GetCaption().str() : "not a message box: " + form->ClassName().str();
}

ViewerTest::ViewerTest() : View(std::make_unique<TPropsView>(nullptr)) {
    // Showing activates the window, which opens it on Application; each
    // test then opens it on a root of its own.
    View->Show();
}

// Hides the window while Root still exists: members go in reverse order, Root before View. The
// members of a derived fixture are already gone by now.
ViewerTest::~ViewerTest() { View->Hide(); }

void ViewerTest::Open(TComponent* root) { View->ShowFor(root); }

// The failure is not fatal: the test runs on and the caller gets null.
TTreeNode* ViewerTest::Node(const std::string& path) const {
    TTreeNode* node = FindNode(View->TreeView1, path);
    EXPECT_NE(node, nullptr) << "no node " << path << " in\n" << Tree();
    return node;
}

TListItem* ViewerTest::Row(const std::string& caption) const {
    TListItems* rows = View->ListView1->GetItems();
    for (int i = 0; i < rows->GetCount(); ++i)
        if (rows->GetItem(i)->GetCaption().str() == caption) return rows->GetItem(i);
    ADD_FAILURE() << "no row " << caption << " in\n" << List();
    return nullptr;
}

void ViewerTest::Click(TTreeNode* node) {
    Driver.SelectNode(View->TreeView1, node);
    Application->ProcessMessages();
}

void ViewerTest::Click(TListItem* row) {
    Driver.SelectRow(View->ListView1, row);
    Application->ProcessMessages();
}
