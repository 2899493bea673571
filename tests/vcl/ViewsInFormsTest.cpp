// The tree and list views as a form holds them: read from a resource,
// focused by a click and driven by posted messages.
#include <gtest/gtest.h>

#include "rtl/FormReader.h"
#include "tests/support/HeadlessDriver.h"
#include "vcl/ListView.h"
#include "vcl/Menus.h"
#include "vcl/TreeView.h"

namespace {
class TViewsForm : public TForm {
    RTL_CLASS(TViewsForm, TForm)
public:
    using TForm::TForm;
    TTreeView* TreeView1 = nullptr;
    TListView* ListView1 = nullptr;
};
// The reader finds these fields by their published names, so they must match the object names in
// ViewsResource. PopupMenu3 has no field and is reached through the tree's PopupMenu property.
RTL_PUBLISHED(TViewsForm) { RTL_FIELDS(TreeView1, ListView1); }

// TreeView1 names PopupMenu3 before that object appears in the text, so the reference can be
// resolved only once the later object has been read.
constexpr const char* ViewsResource = R"(object Views: TViewsForm
  Width = 600
  Height = 400
  object TreeView1: TTreeView
    Align = alLeft
    Width = 200
    Indent = 19
    PopupMenu = PopupMenu3
  end
  object ListView1: TListView
    Align = alClient
    ViewStyle = vsReport
    Columns = <
      item
        Caption = 'Name'
        Width = 170
      end
      item
        Caption = 'Value'
        Tag = 1
        Width = 170
      end>
  end
  object PopupMenu3: TPopupMenu
  end
end)";
}  // namespace

TEST(ViewsInForms, ReadFromAResourceFocusedByAClickAndDrivenByMessages) {
    TViewsForm form(nullptr);
    ReadComponentText(&form, ViewsResource, "Views");
    ASSERT_NE(form.TreeView1, nullptr);
    ASSERT_NE(form.ListView1, nullptr);
    EXPECT_EQ(form.ListView1->GetColumns()->GetCount(), 2);
    TTreeNode* root = form.TreeView1->GetItems()->AddChild(nullptr, "root");
    TTreeNode* child = form.TreeView1->GetItems()->AddChild(root, "child");
    TListItem* row = form.ListView1->GetItems()->Add();
    form.Show();
    // The focus starts on the list so that the check after the first round of messages proves that
    // selecting a node moved it.
    form.SetActiveControl(form.ListView1);

    THeadlessDriver driver;
    driver.SelectNode(form.TreeView1, root);
    // The expansion is posted as a raw message behind the selection. Both wait in the queue until
    // ProcessMessages, so nothing has changed on the form before that call.
    TInputMessage expand;
    expand.Kind = TInputMessage::imExpandNode;
    expand.Target = form.TreeView1;
    expand.Item = root;
    driver.Post(expand);
    Application->ProcessMessages();
    EXPECT_EQ(form.TreeView1->GetSelected(), root);
    EXPECT_EQ(form.GetActiveControl(), form.TreeView1) << "selecting a node focuses the tree";
    EXPECT_TRUE(root->GetExpanded());

    // With root selected and expanded, the next visible row is child. The key has to be queued
    // before SelectRow, which touches the list, while the tree still has the focus.
    driver.Key(VK_DOWN);  // the focused tree takes the arrow
    driver.SelectRow(form.ListView1, row);
    driver.RightClick(form.TreeView1, 3, 4);
    Application->ProcessMessages();
    EXPECT_EQ(form.TreeView1->GetSelected(), child);
    EXPECT_EQ(form.ListView1->GetSelected(), row);
    EXPECT_EQ(TPopupMenu::OpenMenu(), form.TreeView1->GetPopupMenu());
    EXPECT_EQ(form.GetActiveControl(), form.TreeView1) << "the right click focused the tree again";
    // The open menu is kept by TPopupMenu itself and not by the form, so it is closed before the
    // form that owns it goes away.
    TPopupMenu::CloseOpenMenu();
    form.Hide();
}

namespace {
// The views form shown, with nodes and rows to find, and the driver whose
// clock type-ahead goes by.
struct ViewsInAForm : ::testing::Test {
    // Form is declared before Driver, so it is built first and destroyed last.
    TViewsForm Form{nullptr};
    THeadlessDriver Driver;
    ViewsInAForm() {
        ReadComponentText(&Form, ViewsResource, "Views");
        // "beta" and "Bravo" share a first letter in different case, which lets the type-ahead
        // test show that case is ignored and that a second letter narrows the match.
        for (const char* text : {"Alpha", "beta", "Bravo", "Charlie"}) {
            Form.TreeView1->GetItems()->AddChild(nullptr, text);
            Form.ListView1->GetItems()->Add()->SetCaption(text);
        }
        Form.Show();
    }
    // Runs after failed tests too, so a popup left open by one test does not reach the next.
    ~ViewsInAForm() override {
        TPopupMenu::CloseOpenMenu();
        Form.Hide();
    }
    // Messages are processed before returning, so a test can check the selection right after the
    // call. Key does the same.
    void Type(const char* text) {
        Driver.Type(text);
        Application->ProcessMessages();
    }
    void Key(std::uint16_t key, TShiftState shift = {}) {
        Driver.Key(key, shift);
        Application->ProcessMessages();
    }
    std::string TreeSelection() const {
        return Form.TreeView1->GetSelected() ? Form.TreeView1->GetSelected()->GetText().str() : "";
    }
    std::string ListSelection() const {
        return Form.ListView1->GetSelected() ? Form.ListView1->GetSelected()->GetCaption().str() : "";
    }
};
}  // namespace

TEST_F(ViewsInAForm, TypingSelectsTheNextRowStartingSoInTheTreeAndTheList) {
    ASSERT_EQ(Form.GetActiveControl(), Form.TreeView1) << "the first control in tab order has the focus";
    Type("b");
    EXPECT_EQ(TreeSelection(), "beta");
    // The letter joins the one before it: "br" passes over "beta" and finds "Bravo".
    Type("r");
    EXPECT_EQ(TreeSelection(), "Bravo");
    EXPECT_EQ(Form.TreeView1->TakeScrollRequest(), Form.TreeView1->GetSelected());
    Type("*+-");  // the keys that expand and collapse look for nothing
    EXPECT_EQ(TreeSelection(), "Bravo");
    // One millisecond past the limit the collected letters are forgotten. Without the wait, "c"
    // would extend the earlier text instead of starting a new search for "Charlie".
    Driver.AdvanceTime(TTypeAhead::ResetMs + 1);
    Type("c");
    EXPECT_EQ(TreeSelection(), "Charlie");

    Form.SetActiveControl(Form.ListView1);
    // No caption starts with "bb", so the repeated letter steps to the next row starting with "b":
    // first "beta", then "Bravo".
    Type("bb");
    EXPECT_EQ(ListSelection(), "Bravo");
    Type("x");
    EXPECT_EQ(ListSelection(), "Bravo") << "nothing starts with \"bbx\"";
}

TEST_F(ViewsInAForm, PageKeysGoByTheRowsTheRendererSaysShow) {
    // With the four rows of the fixture this makes 30, indexes 0 to 29, enough for two full pages
    // down without reaching the end.
    for (int i = 0; i < 26; ++i) Form.ListView1->GetItems()->Add()->SetCaption("row");
    Form.SetActiveControl(Form.ListView1);
    Form.ListView1->SetPageSize(10);
    Form.ListView1->SetSelected(Form.ListView1->GetItems()->GetItem(0));
    Key(VK_NEXT);
    EXPECT_EQ(Form.ListView1->GetSelected()->GetIndex(), 9) << "to the last row that shows";
    // A page on is ten rows less the one kept in view: 9 + 9 = 18. Rows 9 to 18 then show, which
    // puts the top row at 9.
    Key(VK_NEXT);
    EXPECT_EQ(Form.ListView1->GetSelected()->GetIndex(), 18) << "then a page on, the row left still showing";
    EXPECT_EQ(Form.ListView1->GetTopRow(), 9);
    // Rows 12 to 21 now show with row 18 selected. Page up goes to the first row showing, 12, and
    // not nine rows back to 9.
    Form.ListView1->SetTopRow(12);  // the wheel scrolled
    Key(VK_PRIOR);
    EXPECT_EQ(Form.ListView1->GetSelected()->GetIndex(), 12);
}

TEST_F(ViewsInAForm, TheMenuKeysOpenTheFocusedControlsPopupAtItsSelectedItemAndEscClosesOnlyThePopup) {
    Form.TreeView1->SetSelected(Form.TreeView1->GetItems()->GetFirstNode());
    const TRect drawn{40, 60, 200, 78};  // where a renderer drew the node
    // The locator is shared by the whole program, so the former one is kept and put back below.
    // The lambda refers to locals of this test and must not stay installed after it. An empty
    // rectangle means the item is not drawn.
    TItemLocator before = SetItemLocator(
        [&](const TPersistent& item) { return &item == Form.TreeView1->GetSelected() ? drawn : TRect{}; });
    Key(VK_F10, TShiftState{ssShift});
    EXPECT_EQ(TPopupMenu::OpenMenu(), Form.TreeView1->GetPopupMenu());
    // The popup opens at the middle of the drawn rectangle: (40 + 200) / 2 = 120 and (60 + 78) / 2
    // = 69.
    EXPECT_EQ(TPopupMenu::OpenPoint(), (TPoint{120, 69}));
    EXPECT_EQ(Form.TreeView1->GetPopupMenu()->GetPopupComponent(), Form.TreeView1);
    Key(VK_ESCAPE);
    EXPECT_EQ(TPopupMenu::OpenMenu(), nullptr);
    EXPECT_TRUE(Form.GetVisible());
    SetItemLocator(std::move(before));

    // Not drawn: the middle of the control; the Menu key alike.
    Key(VK_APPS);
    const TRect tree = Form.TreeView1->ScreenRect();
    EXPECT_EQ(TPopupMenu::OpenPoint(), (TPoint{(tree.Left + tree.Right) / 2, (tree.Top + tree.Bottom) / 2}));
    TPopupMenu::CloseOpenMenu();
    Form.SetActiveControl(Form.ListView1);  // no popup menu of its own, nor the form's
    Key(VK_APPS);
    EXPECT_EQ(TPopupMenu::OpenMenu(), nullptr);
    Key(VK_F10, TShiftState{ssCtrl});
    EXPECT_EQ(TPopupMenu::OpenMenu(), nullptr);
}

TEST_F(ViewsInAForm, AFormShownAgainFocusesItsFirstControlWhereverTheFocusWasWhenItHid) {
    Form.SetActiveControl(Form.ListView1);
    Form.Hide();
    EXPECT_EQ(Form.GetActiveControl(), nullptr);
    Form.Show();
    EXPECT_EQ(Form.GetActiveControl(), Form.TreeView1);
    // Nothing is selected yet, so Down picks the first node. That it lands in the tree shows that
    // the keys follow the new focus and not the list that had it before hiding.
    Key(VK_DOWN);
    EXPECT_EQ(TreeSelection(), "Alpha");
}
