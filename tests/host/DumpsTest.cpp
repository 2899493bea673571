/*
 * Pins down the text that the dump functions give for trees, lists, menus, actions, controls,
 * outlines, the clipboard and forms. Each test builds a small piece of user interface, sets the
 * states that have a mark, and compares the returned lines whole, so the order of marks and the
 * spacing count too. Most tests share a fixture with a fresh TDumpForm, whose draw handlers supply
 * the colours that the dumps report as marks. The open popup, the clipboard and the shown forms
 * live outside the fixture, so the tests that use them also clean up.
 */
#include <gtest/gtest.h>

#include "host/script/Dumps.h"
#include "vcl/ActnList.h"
#include "vcl/Clipbrd.h"
#include "vcl/Dialogs.h"
#include "vcl/ListView.h"
#include "vcl/Menus.h"
#include "vcl/Overlay.h"
#include "vcl/ProgressBar.h"
#include "vcl/StatusBar.h"
#include "vcl/StdCtrls.h"
#include "vcl/TreeView.h"

namespace {
// A form whose tree and list draw the items whose data is marked in navy.
class TDumpForm : public TForm {
    RTL_CLASS(TDumpForm, TForm)
public:
    explicit TDumpForm(TComponent* owner) : TForm(owner) {
        Tree->SetName("Tree");
        Tree->SetParent(this);
        List->SetName("List");
        List->SetParent(this);
        Tree->OnAdvancedCustomDrawItem = TTVAdvancedCustomDrawItemEvent(this, &TDumpForm::TreeDraw);
        List->OnAdvancedCustomDrawItem = TLVAdvancedCustomDrawItemEvent(this, &TDumpForm::ListDraw);
    }
    void TreeDraw(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState, TCustomDrawStage, bool&, bool&) {
        // The node's data is compared with the address of Navy; the int's value plays no part. The
        // dump has to run this handler to learn the colour, since the node itself holds nothing
        // but the pointer.
        if (Node->GetData() == &Navy) Sender->GetCanvas()->GetFont()->SetColor(clNavy);
    }
    void ListDraw(TCustomListView* Sender, TListItem* Item, TCustomDrawState, TCustomDrawStage, bool&) {
        if (Item->GetData() == &Navy) Sender->GetCanvas()->GetFont()->SetColor(clNavy);
        // A row's brush colour gives the mark [shaded], as its font colour gives [navy].
        if (Item->GetData() == &Shaded) Sender->GetCanvas()->GetBrush()->SetColor(clYellow);
    }

    // These initialisers run before the constructor's body, which can therefore name the two
    // controls and hook up their events. The form owns both and frees them.
    TTreeView* Tree = new TTreeView(this);
    TListView* List = new TListView(this);
    int Navy = 0;
    int Shaded = 0;
};
}  // namespace

RTL_PUBLISHED(TDumpForm) { RTL_METHODS(TreeDraw, ListDraw); }

namespace {
struct DumpsTest : ::testing::Test {
    // Made anew for each test and without an owner. Components that a test creates with &Form as
    // owner go when this form does.
    TDumpForm Form{nullptr};
};
}  // namespace

TEST_F(DumpsTest, ATreeShowsEveryNodeIndentedWithItsMarks) {
    TTreeNodes* nodes = Form.Tree->GetItems();
    TTreeNode* root = nodes->AddChildObject(nullptr, "Root", nullptr);
    root->SetImageIndex(7);
    TTreeNode* folder = nodes->AddChild(root, "Folder\tTabbed");
    // This leaf lies under a folder that is never expanded, yet the dump lists it: a collapsed
    // node is marked, and its children still follow.
    nodes->AddChildObject(folder, "Hidden leaf", &Form.Navy);
    TTreeNode* open = nodes->AddChild(root, "Open");
    // Image 0 is a real image and gets its mark; nodes whose index was never set show none.
    nodes->AddChild(open, "Shown leaf")->SetImageIndex(0);
    // False keeps the expansion to this one node, so the folder below stays collapsed. Expanded
    // nodes and leaves carry no mark for it.
    root->Expand(false);
    open->Expand(false);
    Form.Tree->SetSelected(open);
    EXPECT_EQ(DumpTreeView(*Form.Tree), (TDumpLines{
                                            "Root [img 7]",
                                            "  Folder\tTabbed [collapsed]",
                                            "    Hidden leaf [navy]",
                                            "  Open [selected]",
                                            "    Shown leaf [img 0]",
                                        }));
}

TEST_F(DumpsTest, AListShowsItsRowsWithTheNodeTheyPointAt) {
    TTreeNode* node = Form.Tree->GetItems()->AddChild(nullptr, "TFont* Font");
    TListItem* plain = Form.List->GetItems()->Add();
    plain->SetCaption("Name");
    // Each line of the text becomes one subitem, so three lines and the caption give four cells
    // joined by " | ". The item without subitems shows its caption alone.
    plain->GetSubItems()->SetText("Form1\nTComponentName\nLString\n");
    plain->SetImageIndex(10);
    TListItem* navy = Form.List->GetItems()->Add();
    navy->SetCaption("Font");
    navy->GetSubItems()->SetText("Font\nTFont\nClass\n");
    navy->SetData(&Form.Navy);
    TListItem* linked = Form.List->GetItems()->Add();
    linked->SetCaption("Linked");
    // Data that points at a tree node is shown as an arrow with that node's text. The addresses of
    // Navy and Shaded are no nodes, so those rows show just their colour mark.
    linked->SetData(node);
    TListItem* shaded = Form.List->GetItems()->Add();
    shaded->SetCaption("Tag");
    shaded->GetSubItems()->SetText("7\nInteger\nInteger\n");
    shaded->SetData(&Form.Shaded);
    Form.List->SetSelected(linked);
    EXPECT_EQ(DumpListView(*Form.List), (TDumpLines{
                                            "Name | Form1 | TComponentName | LString [img 10]",
                                            "Font | Font | TFont | Class [navy]",
                                            "Linked [selected] [-> TFont* Font]",
                                            "Tag | 7 | Integer | Integer [shaded]",
                                        }));
}

TEST_F(DumpsTest, ColumnsShowTheirCaptionsAndWidthsLeftToRight) {
    TListColumn* name = Form.List->GetColumns()->Add();
    name->SetCaption("Name");
    name->SetWidth(170);
    // A column without a caption and with width 0 still gets its line, ": 0", so the lines match
    // the columns one to one.
    Form.List->GetColumns()->Add()->SetWidth(0);
    EXPECT_EQ(DumpColumns(*Form.List), (TDumpLines{"Name: 170", ": 0"}));
}

TEST_F(DumpsTest, TheOpenPopupShowsWhatItWasOpenedForAndItsItems) {
    EXPECT_EQ(DumpOpenPopup(), (TDumpLines{"no popup menu"}));
    TPopupMenu menu(&Form);
    menu.SetName("TreeMenu");
    auto* refresh = new TMenuItem(&menu);
    refresh->SetCaption("Refresh");
    menu.GetItems()->Add(refresh);
    menu.SetPopupComponent(Form.Tree);
    // The call returns with the menu still open, which lets the next line dump it. The component
    // set just before supplies the "of Tree" in the heading.
    menu.Popup(10, 20);
    EXPECT_EQ(DumpOpenPopup(), (TDumpLines{"TreeMenu of Tree", "Refresh"}));
    // The open menu is global state: it has to close before the local menu goes out of scope, and
    // so that a later test finds none open.
    TPopupMenu::CloseOpenMenu();
}

TEST_F(DumpsTest, AMenuShowsItsVisibleItemsWithCheckRadioEnabledAndShortcut) {
    TMenuItem root(nullptr);
    auto add = [&](const char* caption) {
        auto* item = new TMenuItem(nullptr);
        item->SetCaption(caption);
        root.Add(item);
        return item;
    };
    add("&Integers")->SetChecked(true);
    add("-");
    TMenuItem* radio = add("Simple");
    radio->SetRadioItem(true);
    radio->SetChecked(true);
    add("Goto")->SetEnabled(false);
    add("Close")->SetShortCut(TShortCut(VK_ESCAPE));
    // An invisible item gives no line at all, whereas a disabled one stays and is marked.
    add("Hidden")->SetVisible(false);
    EXPECT_EQ(DumpMenuItems(root), (TDumpLines{
                                       "&Integers [checked]",
                                       "-",
                                       "Simple [checked] [radio]",
                                       "Goto [disabled]",
                                       "Close [Esc]",
                                   }));
}

TEST_F(DumpsTest, ActionsShowNameStateAndCaptionListByList) {
    auto* first = new TActionList(&Form);
    auto* second = new TActionList(&Form);
    auto make = [&](TActionList* list, const char* name, const char* caption) {
        auto* action = new TAction(&Form);
        action->SetName(name);
        action->SetCaption(caption);
        action->SetActionList(list);
        return action;
    };
    // The action made first goes into the second list, so the expected order can come only from
    // going through the lists in turn. Within the first list, Filter and Gone keep the order in
    // which they were added.
    make(second, "Later", "Later one");
    make(first, "Filter", "Integers")->SetChecked(true);
    make(first, "Gone", "Goto Object")->SetEnabled(false);
    EXPECT_EQ(DumpActions(Form), (TDumpLines{
                                     "Filter enabled checked Integers",
                                     "Gone disabled unchecked Goto Object",
                                     "Later enabled unchecked Later one",
                                 }));
}

TEST_F(DumpsTest, ControlsShowTheirText) {
    auto* memo = new TMemo(&Form);
    memo->GetLines()->SetText("one\n\ttwo\n");
    EXPECT_EQ(DumpControl(*memo), (TDumpLines{"one", "\ttwo"}));
    auto* bar = new TStatusBar(&Form);
    bar->SetSimpleText("Show/hide integer properties");
    EXPECT_EQ(DumpControl(*bar), (TDumpLines{"Show/hide integer properties"}));
    auto* label = new TLabel(&Form);
    label->SetCaption("&Customer:");
    EXPECT_EQ(DumpControl(*label), (TDumpLines{"&Customer:"}));
    auto* edit = new TEdit(&Form);
    edit->SetText("typed");
    EXPECT_EQ(DumpControl(*edit), (TDumpLines{"typed"}));
    auto* box = new TCheckBox(&Form);
    box->SetCaption("Gift");
    EXPECT_EQ(DumpControl(*box), (TDumpLines{"Gift"}));
    box->SetChecked(true);
    EXPECT_EQ(DumpControl(*box), (TDumpLines{"Gift [checked]"}));
    auto* list = new TListBox(&Form);
    list->GetItems()->SetText("a\nb\n");
    list->SetItemIndex(1);
    EXPECT_EQ(DumpControl(*list), (TDumpLines{"a", "b [selected]"}));
    auto* progress = new TProgressBar(&Form);
    progress->SetMax(612);
    progress->SetPosition(48);
    EXPECT_EQ(DumpControl(*progress), (TDumpLines{"48 of 612"}));
    // The tree has no nodes here, and the result is no lines rather than one empty line.
    EXPECT_EQ(DumpControl(*Form.Tree), TDumpLines{});
}

TEST_F(DumpsTest, TheOverlayShowsEachOutlineWithWhereItIs) {
    EXPECT_EQ(DumpOverlay(), (TDumpLines{"no outline"}));
    Form.SetName("Form1");
    // A fixed border style, since the frame's size enters the expected position. The tree's left
    // edge is 100 + 10 + 3 = 113 and its top 100 + 20 + 22 = 142, where 3 and 22 are the frame
    // beside and above the client area. The form's own outline uses its outer bounds unchanged.
    Form.SetBorderStyle(bsSingle);
    Form.SetBounds(100, 100, 300, 200);
    Form.Tree->SetBounds(10, 20, 75, 25);
    Form.Show();
    TControlOutline pointer(osPointer);
    TControlOutline selection(osSelection);
    pointer.SetControl(Form.Tree);
    selection.SetControl(&Form);
    EXPECT_EQ(DumpOverlay(),
              (TDumpLines{"pointer: TTreeView Tree on Form1 at 113,142 75x25 \"TTreeView Tree 75 \u00d7 25\"",
                          "selection: TDumpForm Form1 at 100,100 300x200"}));
}

TEST(Dumps, TheClipboardShowsALineEachWhereALineBreakEndsTheLastOne) {
    struct Case {
        const char* Text;
        TDumpLines Lines;
    } cases[] = {
        {"", {}},
        {"Name = Root", {"Name = Root"}},
        {"Name\tValue\nLink\tNULL\n", {"Name\tValue", "Link\tNULL"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\n", {""}},
    };
    // A line break ends a line and doesn't start another: "\n" is one empty line, "a\n\nb" has an
    // empty one in the middle, and empty text has none.
    for (const Case& c : cases) {
        Clipboard()->SetAsText(c.Text);
        EXPECT_EQ(DumpClipboard(), c.Lines) << c.Text;
    }
    Clipboard()->Clear();
}

TEST_F(DumpsTest, FormsShowBottomToTopWithCaptionMessageAndFocus) {
    Form.SetName("DumpForm");
    Form.SetCaption("Dump \"quoted\"");
    Form.Show();
    Form.List->SetFocus();
    TMessageForm* box = CreateMessageDialog("Line one", mtError, {mbOK});
    // Show, unlike a modal call, returns at once. The box comes up last and so lies on top, which
    // makes it the last line of the dump.
    box->Show();
    TDumpLines lines = DumpForms();
    // Deleted before the checks, because a failing ASSERT leaves the test at once and would leave
    // the box behind.
    delete box;
    ASSERT_GE(lines.size(), 2u);
    // Counted from the end, so that forms further down don't matter. The quotes inside the caption
    // are printed as they are, without escaping.
    EXPECT_EQ(lines[lines.size() - 2], "DumpForm: TDumpForm \"Dump \"quoted\"\" active=List");
    // Searching backwards from position 0 tests for a prefix. The box has no name, so its line
    // begins with the colon, and whatever follows the message is left open.
    EXPECT_EQ(lines.back().rfind(": TMessageForm \"Error\" \"Line one\"", 0), 0u) << lines.back();
}
