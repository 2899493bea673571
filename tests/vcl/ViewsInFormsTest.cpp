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
RTL_PUBLISHED(TViewsForm) { RTL_FIELDS(TreeView1, ListView1); }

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
    form.SetActiveControl(form.ListView1);

    THeadlessDriver driver;
    driver.SelectNode(form.TreeView1, root);
    TInputMessage expand;
    expand.Kind = TInputMessage::imExpandNode;
    expand.Target = form.TreeView1;
    expand.Item = root;
    driver.Post(expand);
    Application->ProcessMessages();
    EXPECT_EQ(form.TreeView1->GetSelected(), root);
    EXPECT_EQ(form.GetActiveControl(), form.TreeView1) << "selecting a node focuses the tree";
    EXPECT_TRUE(root->GetExpanded());

    driver.Key(VK_DOWN);  // the focused tree takes the arrow
    driver.SelectRow(form.ListView1, row);
    driver.RightClick(form.TreeView1, 3, 4);
    Application->ProcessMessages();
    EXPECT_EQ(form.TreeView1->GetSelected(), child);
    EXPECT_EQ(form.ListView1->GetSelected(), row);
    EXPECT_EQ(TPopupMenu::OpenMenu(), form.TreeView1->GetPopupMenu());
    EXPECT_EQ(form.GetActiveControl(), form.TreeView1) << "the right click focused the tree again";
    TPopupMenu::CloseOpenMenu();
    form.Hide();
}
