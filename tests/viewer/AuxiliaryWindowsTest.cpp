// The modal windows the viewer opens: the class hierarchy, the property
// info report and the about box; when their commands are enabled, what they
// show, how they close, and that each is freed after its loop.
#include <sstream>

#include "rtl/Properties.h"
#include "tests/viewer/ViewerFixture.h"
#include "vcl/Dialogs.h"
#include "vcl/ShellAPI.h"
#include "windows/ClassInharitanceForm.h"
#include "windows/ViewTextForm.h"
#include "windows/about.h"

namespace {

// Shared object graph for the window tests: Root owns Alpha and Kinds, Kinds points at Alpha, and
// Root links to Plain, which has no owner. The links are set before Open, so the tree is built
// with them in place.
class AuxiliaryWindowsTest : public ViewerTest {
protected:
    AuxiliaryWindowsTest() {
        Kinds.FTarget = &Alpha;
        Root.Link = &Plain;
        Open(&Root);
    }

    bool Enabled(TAction* action) {
        // The enabled state is worked out by Update, so reading it without this call could return
        // the answer for an earlier selection.
        action->Update();
        return action->GetEnabled();
    }
    void FocusList() {
        View->ListView1->SetFocus();
        // A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_EQ(View->GetActiveControl(), View->ListView1);
    }

    TPart Alpha{&Root, "Alpha"};
    TKinds Kinds{&Root};
    TLink Plain;
    const std::string KindsPath = "TPart* Root|Components|TKinds* Kinds";
};

// ---------------------------------------------------------------------------
// Class hierarchy

class ClassHierarchyTest : public AuxiliaryWindowsTest {
protected:
    // Runs the command; the caption and tree of the window it showed, or "".
    std::string Hierarchy(TModalRun* run = nullptr, std::uint16_t key = VK_ESCAPE) {
        // Stays empty when the command opens no window, because the callback that fills it then
        // never runs. Tests use "" to mean that nothing was shown.
        std::string shown;
        TModalRun result = RunModal([&] { View->ViewHierarhyAction->Execute(); },
                                    [&](TCustomForm* form) {
                                        // A message box may open in place of the hierarchy window;
                                        // the cast then gives null and the box's text goes into
                                        // the failure message.
                                        auto* window = dynamic_cast<TForm1*>(form);
                                        ASSERT_NE(window, nullptr) << MessageText(form);
                                        EXPECT_EQ(window, Form1);
                                        shown = window->GetCaption().str() + "\n" + DumpTree(window->TreeView1);
                                    },
                                    key);
        if (run) *run = result;
        return shown;
    }
};

// Enabling and executing ask different questions. A selected row or an object node enables the
// command, but Execute looks at the focused control alone, so an enabled command can still open
// nothing, as both empty results here show.
TEST_F(ClassHierarchyTest, IsEnabledByAnObjectNodeOrASelectedRow) {
    EXPECT_FALSE(Enabled(View->ViewHierarhyAction)) << "nothing selected";
    Click(Node("TPart* Root|Components"));
    EXPECT_FALSE(Enabled(View->ViewHierarhyAction)) << "a folder";
    Click(Row("Name"));
    EXPECT_TRUE(Enabled(View->ViewHierarhyAction)) << "a folder and a row";
    View->TreeView1->SetFocus();
    EXPECT_EQ(Hierarchy(), "") << "the tree is focused and its folder has no object";
    Click(Node("TPart* Root"));
    EXPECT_TRUE(Enabled(View->ViewHierarhyAction));
    FocusList();
    EXPECT_EQ(Hierarchy(), "") << "the list is focused without a row, whatever the tree has";
}

TEST_F(ClassHierarchyTest, TheTreeShowsTheRunTimeClassOfTheNodesObject) {
    TModalRun run;
    Click(Node("TPart* Root"));
    // The chain runs from the derived class to its base, each ancestor being the child of the
    // class before it, so TObject is the deepest node.
    EXPECT_EQ(Hierarchy(&run, VK_RETURN),
              "\"TPart\" class hierarchy\n"
              "TPart [img -1]\n"
              "  TComponent [img -1]\n"
              "    TPersistent [img -1]\n"
              "      TObject [img -1]\n");
    EXPECT_TRUE(run.ClosedByKey) << "Enter";
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(FormsOfClass("TForm1"), 0) << "freed after its loop";

    Click(Node("TPart* Root|Objects|TObject* Link"));  // declared TObject, holds a TLink
    EXPECT_EQ(Hierarchy(&run),
              "\"TLink\" class hierarchy\n"
              "TLink [img -1]\n"
              "  TPersistent [img -1]\n"
              "    TObject [img -1]\n");
    EXPECT_TRUE(run.ClosedByKey) << "Esc";
}

// Unlike the tree, the list goes by the property's declared type. Target holds a TPart yet shows
// TObject, and Nothing shows the same although it has no object to ask for a class.
TEST_F(ClassHierarchyTest, TheFocusedListShowsTheDeclaredClassOfAClassTypedProperty) {
    Click(Node(KindsPath));
    for (const char* row : {"Target", "Nothing"}) {  // holding a TPart, holding nothing
        Click(Row(row));
        EXPECT_EQ(Hierarchy(), "\"TObject\" class hierarchy\nTObject [img -1]\n") << row;
    }
}

TEST_F(ClassHierarchyTest, AnyOtherKindInTheFocusedListGetsTheErrorBox) {
    Click(Node(KindsPath));
    Click(Row("Text"));
    std::string message;
    // Starts as a type other than the expected one, so mtError can only have come from the box
    // itself.
    TMsgDlgType type = mtCustom;
    TModalRun run = RunModal([&] { View->ViewHierarhyAction->Execute(); },
                             [&](TCustomForm* form) {
                                 message = MessageText(form);
                                 type = static_cast<TMessageForm*>(form)->GetDlgType();
                             });
    EXPECT_EQ(run.Opened, "TMessageForm");
    // Compared letter for letter, spelling included, so a change to the program's text has to be
    // made here as well.
    EXPECT_EQ(message, "Class hierarchy availible for the \"class\"-type properties only!");
    EXPECT_EQ(type, mtError);
    EXPECT_EQ(FormsOfClass("TForm1"), 0);
}

TEST(ClassHierarchyWindow, FillsTheChainDownToTObjectAndReplacesWhatWasThere) {
    TForm1 window(nullptr);
    EXPECT_EQ(window.GetCaption(), "Form1");
    EXPECT_EQ(window.GetIcon()->GetWidth(), 16);
    // A long chain is filled first and a one-class chain second: if FillHierarchy only appended,
    // nodes of TApplication would still be in the dump. The third call shows that the tree can
    // grow again.
    window.FillHierarchy(TApplication::StaticClass());
    window.FillHierarchy(TObject::StaticClass());
    EXPECT_EQ(window.GetCaption(), "\"TObject\" class hierarchy");
    EXPECT_EQ(DumpTree(window.TreeView1), "TObject [img -1]\n");
    window.FillHierarchy(TApplication::StaticClass());
    EXPECT_EQ(DumpTree(window.TreeView1),
              "TApplication [img -1]\n"
              "  TComponent [img -1]\n"
              "    TPersistent [img -1]\n"
              "      TObject [img -1]\n");
}

TEST(ClassHierarchyWindow, WithoutAnOwnerBelongsToApplicationWhileItIsOpen) {
    TComponent* owner = nullptr;
    RunModal([] { ShowClassHierarchy(TObject::StaticClass(), nullptr); },
             [&](TCustomForm* form) { owner = form->GetOwner(); });
    EXPECT_EQ(owner, Application);
    EXPECT_EQ(Form1, nullptr);
}

// ---------------------------------------------------------------------------
// Property info

class PropInfoTest : public AuxiliaryWindowsTest {
protected:
    struct TShown {
        std::string Caption;
        std::vector<std::string> Lines;
    };
    // With `tabFirst` the focus leaves the memo, which takes Enter as a line break.
    TShown PropInfo(TModalRun* run = nullptr, std::uint16_t key = VK_ESCAPE, bool tabFirst = false) {
        // Caption and Lines stay empty when no window opens, which is how the tests recognise a
        // command that did nothing.
        TShown shown;
        TModalRun result = RunModal([&] { View->ViewPropInfoAction->Execute(); },
                                    [&](TCustomForm* form) {
                                        auto* window = dynamic_cast<TForm2*>(form);
                                        ASSERT_NE(window, nullptr);
                                        shown.Caption = window->GetCaption().str();
                                        TStrings* lines = window->Memo1->GetLines();
                                        for (int i = 0; i < lines->GetCount(); ++i)
                                            shown.Lines.push_back(lines->Get(i).str());
                                        if (tabFirst) Driver.Key(VK_TAB);
                                    },
                                    key);
        if (run) *run = result;
        return shown;
    }
    // Builds the expected text by calling the report function directly and splitting it at line
    // feeds. A final line feed adds no empty entry: "a\nb\n" gives two lines, not three.
    static std::vector<std::string> ReportLines(TObject* object, const char* property) {
        std::stringstream report(PropInfoToText(GetPropInfo(object, property), object).str());
        std::vector<std::string> lines;
        for (std::string line; std::getline(report, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(PropInfoTest, ShowsTheReportOfTheSelectedPropertyOneLineAMemoLine) {
    TModalRun run;
    Click(Node(KindsPath));
    Click(Row("Text"));
    ASSERT_TRUE(Enabled(View->ViewPropInfoAction));
    TShown shown = PropInfo(&run, VK_RETURN, true);
    EXPECT_EQ(shown.Caption, "TKinds::Text");
    ASSERT_EQ(shown.Lines.size(), 9u) << "no empty line after the final line feed";
    EXPECT_EQ(shown.Lines, ReportLines(&Kinds, "Text"));
    // A literal anchor: the comparison above has the report function on both sides, so it would
    // not notice a change in the report's own format.
    EXPECT_EQ(shown.Lines[0], "\tKind = \t\tLString");
    EXPECT_TRUE(run.ClosedByKey) << "Enter on the Close button";
    EXPECT_EQ(FormsOfClass("TForm2"), 0) << "freed after its loop";
    EXPECT_EQ(Form2, nullptr);
}

TEST_F(PropInfoTest, AFolderOrTheRootReportsForTheirObject) {
    // Both paths lead to the same object: the Components folder stands for the part it belongs to,
    // so its Name row gives the same caption as the root's.
    const std::pair<const char*, const char*> nodes[] = {{"TPart* Root|Components", "TPart::Name"},
                                                         {"TPart* Root", "TPart::Name"}};
    for (auto [path, caption] : nodes) {
        Click(Node(path));
        Click(Row("Name"));
        TModalRun run;
        EXPECT_EQ(PropInfo(&run).Caption, caption) << path;
        EXPECT_TRUE(run.ClosedByKey) << "Esc";
    }
}

TEST_F(PropInfoTest, DoesNothingWithoutANodeOrForAPropertyItCannotFind) {
    EXPECT_FALSE(Enabled(View->ViewPropInfoAction)) << "no row";
    Click(Node(KindsPath));
    Click(Row("Text"));
    // Only the node is deselected. The row alone still enables the command, but without a node
    // there is no object to report on, so executing it shows nothing.
    View->TreeView1->SetSelected(nullptr);
    EXPECT_TRUE(Enabled(View->ViewPropInfoAction)) << "the tree is not asked";
    EXPECT_EQ(PropInfo().Caption, "");

    Click(Node(KindsPath));
    Click(Row("Text"));
    View->StringAction->SetChecked(false);  // the filter no longer holds the row's kind
    EXPECT_EQ(PropInfo().Caption, "");
    // The filter is restored before the next check, so that the changed caption is the only reason
    // left for the lookup to fail. The row's caption serves as the property name.
    View->StringAction->SetChecked(true);
    Row("Text")->SetCaption("Missing");
    EXPECT_EQ(PropInfo().Caption, "");
}

// ---------------------------------------------------------------------------
// About box

class AboutBoxTest : public AuxiliaryWindowsTest {
protected:
    AboutBoxTest() {
        // Catches shell calls so that no mail program starts during the tests. The handler checks
        // the fixed arguments and records each target in Opened.
        FPrevious = SetShellExecuteHandler([this](HWND owner, const char* verb, const char* file,
                                                  const char* parameters, const char* directory, int show) {
            EXPECT_EQ(owner, nullptr);
            EXPECT_EQ(verb, nullptr);
            EXPECT_EQ(parameters, nullptr);
            EXPECT_EQ(directory, nullptr);
            EXPECT_EQ(show, SW_SHOWNORMAL);
            Opened.push_back(file);
            // ShellExecute reports success with a value above 32, so 42 tells the caller that the
            // launch worked.
            return reinterpret_cast<HINSTANCE>(42);
        });
    }
    // The handler captures this fixture, so it has to be taken out before the fixture is gone.
    ~AboutBoxTest() override { SetShellExecuteHandler(FPrevious); }

    std::vector<std::string> Opened;

private:
    TShellExecuteHandler FPrevious;
};

TEST_F(AboutBoxTest, OpensFromTheHelpMenuAndClosesWithEnterOrEsc) {
    // Both keys must work because the box has a single button that is default and cancel at once.
    for (std::uint16_t key : {VK_RETURN, VK_ESCAPE}) {
        std::string caption;
        TModalRun run = RunModal(
            [&] {
                Driver.ChooseMenu(View->About1);
                // Messages are pumped inside the opener, so that a menu choice delivered by
                // message still opens the box while RunModal is watching.
                Application->ProcessMessages();
            },
            [&](TCustomForm* box) { caption = box->GetCaption().str(); }, key);
        EXPECT_EQ(run.Opened, "TAboutBox");
        // The trailing space belongs to the caption and is part of the comparison.
        EXPECT_EQ(caption, "About Drelk Quorvane Expert ");
        EXPECT_TRUE(run.ClosedByKey) << key;
        EXPECT_EQ(FormsOfClass("TAboutBox"), 0) << "freed after its loop";
    }
}

TEST_F(AboutBoxTest, DoubleClickingTheNoticeOrTheAddressHandsAMailtoToTheShell) {
    std::string notice, address;
    RunModal([&] { View->About1->Click(); },
             [&](TCustomForm* form) {
                 auto* box = static_cast<TAboutBox*>(form);
                 notice = box->Copyright->GetCaption().str();
                 address = box->Label3->GetCaption().str();
                 for (TControl* label : std::initializer_list<TControl*>{box->Label3, box->Copyright, box->Label2,
                                                                         box->ProgramIcon, box->ProgramName})
                     Driver.DblClick(label);
                 Application->ProcessMessages();
                 // Called directly with a button as sender, which must add nothing to Opened.
                 box->CopyrightDblClick(box->OKButton);  // not a label
             });
    // The label shows the bare address, so the "mailto:" expected in Opened has to be added by the
    // double-click handler.
    EXPECT_EQ(address.find("mailto:"), std::string::npos);
    EXPECT_NE(address.find("@example."), std::string::npos);
    EXPECT_EQ(Opened, (std::vector<std::string>{"mailto:" + address, "mailto:" + notice}));
}

TEST(AboutBoxForm, ShowsThePictureTheNavyNameAndTheBlueAddress) {
    TAboutBox box(nullptr);
    EXPECT_EQ(box.GetClientWidth(), 375);
    EXPECT_EQ(box.GetClientHeight(), 140);
    EXPECT_EQ(box.GetBorderStyle(), bsDialog);
    EXPECT_EQ(box.ProgramIcon->GetWidth(), 150);
    EXPECT_EQ(box.ProgramIcon->GetHeight(), 76);
    // The caption holds a CR LF pair, so name and version stand on two lines of one label.
    EXPECT_EQ(box.ProgramName->GetCaption(), "Drelk Quorvane Expert \r\nv 1.21b");
    EXPECT_EQ(box.ProgramName->GetFont()->GetColor(), clNavy);
    EXPECT_TRUE(box.ProgramName->GetFont()->GetStyle().Contains(fsBold));
    EXPECT_EQ(box.Label2->GetCaption(), "mailto:");
    EXPECT_EQ(box.Label3->GetFont()->GetColor(), clBlue);
    EXPECT_TRUE(box.Label3->GetFont()->GetStyle().Contains(fsUnderline));
    EXPECT_TRUE(box.OKButton->GetDefault() && box.OKButton->GetCancel());
}

}  // namespace
