// The Find window and the viewer's Find references and Copy commands,
// headless: what Find references looks for, the texts Copy and Copy all
// take, and the window's results once the tree they point into is gone.
#include "tests/viewer/ViewerFixture.h"
#include "vcl/Clipbrd.h"
#include "viewer/CopyText.h"
#include "windows/FindForm.h"

namespace {

// Beta holds Alpha; Alpha owns Deep, which owns Deeper.
class FindWindowTest : public ViewerTest {
protected:
    // Beta's link is set before the tree is built, because the build reads the properties as they
    // stand at that moment.
    FindWindowTest() {
        Beta.Link = &Alpha;
        Open(&Root);
    }
    // The clipboard outlives the fixture, so it is emptied lest a copied text pass for the next
    // test's result.
    ~FindWindowTest() override { Clipboard()->Clear(); }

    // An action's enabled state is worked out by its update handler; without Update this would
    // read the state left by an earlier moment.
    bool Enabled(TAction* action) {
        action->Update();
        return action->GetEnabled();
    }
    // Runs the command, and once the search in the window it opens is done,
    // `inside` looks at the window before Esc closes it.
    void InFindWindow(TAction* command, const std::function<void(TFindForm*)>& inside) {
        // A named std::function rather than a plain lambda, since it has to queue itself again. It
        // lives in this frame and is captured by reference, which holds because the command
        // returns only after the window has closed.
        std::function<void(THeadlessDriver&)> look = [&](THeadlessDriver& d) {
            auto* window = dynamic_cast<TFindForm*>(d.ActiveForm());
            ASSERT_NE(window, nullptr);
            // Queues another look and returns, which gives the search its turn; waiting in a loop
            // here would keep it from ever finishing.
            if (window->Search().Running()) return void(d.Then(look));
            inside(window);
            d.Key(VK_ESCAPE);
        };
        // Queued before the command runs, as Execute keeps control until the window is closed.
        Driver.Then(look);
        command->Execute();
    }

    // Each owner is declared before what it owns. Destruction runs the other way, Deeper first, so
    // a part has left its owner's list before the owner would free it.
    TPart Alpha{&Root, "Alpha"};
    TPart Beta{&Root, "Beta"};
    TPart Deep{&Alpha, "Deep"};
    TPart Deeper{&Deep, "Deeper"};
    const std::string AlphaPath = "TPart* Root|Components|TPart* Alpha";
    const std::string BetaPath = "TPart* Root|Components|TPart* Beta";
};

TEST_F(FindWindowTest, TheWindowHoldsEveryComponentInItsFieldAndStartsAsTheResourceSays) {
    TFindForm window(View.get());
    for (int i = 0; i < window.GetComponentCount(); ++i) {
        TComponent* component = window.GetComponent(i);
        auto* field = static_cast<TObject**>(window.FieldAddress(component->GetName()));
        ASSERT_NE(field, nullptr) << component->GetName().str();
        EXPECT_EQ(*field, component) << component->GetName().str();
    }
    EXPECT_EQ(window.GetName(), "FindForm");
    EXPECT_EQ(window.GetCaption(), "Find");
    EXPECT_EQ(window.GetOwner(), View.get());
    EXPECT_TRUE(window.NamesCheckBox->GetChecked() && window.ClassNamesCheckBox->GetChecked());
    EXPECT_FALSE(window.PropertyNamesCheckBox->GetChecked() || window.PropertyValuesCheckBox->GetChecked() ||
                 window.MatchCaseCheckBox->GetChecked());
    EXPECT_TRUE(window.FindButton->GetDefault());
    EXPECT_TRUE(window.CloseButton->GetCancel());
    EXPECT_EQ(window.ResultList->GetColumns()->GetItem(0)->GetCaption(), "Node");
    EXPECT_EQ(window.ResultList->GetColumns()->GetItem(1)->GetCaption(), "Match");
    EXPECT_EQ(window.ResultList->GetColumns()->GetItem(2)->GetCaption(), "Path");
    EXPECT_TRUE(window.ResultList->GetColumns()->GetItem(2)->GetCutStart()) << "paths differ at their ends";
    EXPECT_FALSE(window.ProgressBar->GetVisible());
}

TEST_F(FindWindowTest, FindReferencesLooksForTheSelectedNodesObjectOrTheClassTypedRowsWithTheListFocused) {
    EXPECT_FALSE(Enabled(View->FindReferencesAction)) << "nothing selected";
    // One object holds Alpha, Beta through Link, hence "1 found"; Root owns Alpha but is not
    // counted. From a row the status names the object by the property's type, TObject*, and from a
    // node by the node's caption, TPart*.
    struct Case {
        std::string Node;
        const char* Row;  // clicked, which focuses the list; null: the tree keeps the focus
        const char* Status;
    } cases[] = {
        {AlphaPath, nullptr, "References to TPart* Alpha: 1 found"},
        {AlphaPath + "|Components", nullptr, "References to TPart* Alpha: 1 found"},  // the object above the folder
        {BetaPath, "Link", "References to TObject* Alpha: 1 found"},
        {BetaPath, "Other", "References to TPart* Beta: Nothing found"},  // NULL: the node's own object
        {BetaPath, "Name", "References to TPart* Beta: Nothing found"},   // not class-typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Node + (c.Row ? std::string(" row ") + c.Row : ""));
        // The case before may have left the list focused, and then a case without a row would be
        // answered from the list.
        View->SetActiveControl(View->TreeView1);
        Click(Node(c.Node));
        if (c.Row) Click(Row(c.Row));
        EXPECT_TRUE(Enabled(View->FindReferencesAction));
        std::string status;
        InFindWindow(View->FindReferencesAction,
                     [&](TFindForm* window) { status = window->StatusBar->GetSimpleText().str(); });
        EXPECT_EQ(status, c.Status);
    }
}

TEST_F(FindWindowTest, CopyTakesTheRowOrTheNodesPathAndCopyAllEveryRowOrTheBranchShown) {
    Click(Node(AlphaPath));
    Driver.ChooseMenu(View->Copy2);
    Application->ProcessMessages();
    EXPECT_EQ(Clipboard()->GetAsText(), "TPart* Root | Components | TPart* Alpha");
    // Expand(false) opens one level only. Alpha and its Components folder are opened and Deep is
    // not, so Deeper stays out of the text copied below.
    Node(AlphaPath)->Expand(false);
    Node(AlphaPath + "|Components")->Expand(false);
    Driver.ChooseMenu(View->Copyall2);
    Application->ProcessMessages();
    EXPECT_EQ(Clipboard()->GetAsText(),
              "TPart* Alpha\n"
              "  Components\n"
              "    TPart* Deep\n")
        << "Deep's branch is collapsed";

    // The click also moves the focus to the list, which makes Ctrl+Ins copy the row instead of the
    // node's path.
    Click(Row("Name"));
    ASSERT_EQ(View->GetActiveControl(), View->ListView1);
    Driver.Key(VK_INSERT, {ssCtrl});
    Application->ProcessMessages();
    EXPECT_EQ(Clipboard()->GetAsText(), "Name = Alpha");
    Driver.ChooseMenu(View->Copyall1);
    Application->ProcessMessages();
    EXPECT_EQ(Clipboard()->GetAsText(),
              "Name\tValue\tType\tClass\n"
              "Link\tNULL\tTObject\tClass\n"
              "Name\tAlpha\tAnsiString\tLString\n"
              "Other\tNULL\tTObject\tClass\n");
}

TEST_F(FindWindowTest, AResultChosenAfterItsTreeWentIsNotGoneToAndTheWindowSaysWhy) {
    // Created before Open so that the tree has a node for it; destroying an object without a node
    // would not concern the results.
    auto* gone = new TPart(&Root, "Gone");
    Open(&Root);
    Click(Node(BetaPath));
    std::string status;
    Driver.Then([&](THeadlessDriver& d) {
        auto* window = dynamic_cast<TFindForm*>(d.ActiveForm());
        ASSERT_NE(window, nullptr);
        window->QueryEdit->SetText("Alpha");
        // Only names and class names are checked at the start, and these are answered within the
        // click, so the rows can be read without waiting.
        window->FindButton->Click();
        TListItems* rows = window->ResultList->GetItems();
        ASSERT_GT(rows->GetCount(), 0);
        window->ResultList->SetSelected(rows->GetItem(0));
        delete gone;  // shown in the tree the results point into
        window->GoToAction->Execute();
        status = window->StatusBar->GetSimpleText().str();
        EXPECT_EQ(rows->GetCount(), 0);
    });
    View->FindAction->Execute();
    EXPECT_EQ(status, "An object shown was destroyed: the results were dropped");
    // Beta's node was selected before the window opened, so an empty selection shows that this
    // node went with its tree too.
    EXPECT_EQ(View->TreeView1->GetSelected(), nullptr) << "nothing was gone to";
    EXPECT_FALSE(Enabled(View->GoBackAction));
}

// Closed and opened again with F3, the window is where it was left, at the
// size it was left; the first time it is centred over the viewer.
TEST_F(FindWindowTest, TheWindowOpensAgainWhereItWasLeftAtTheSizeItWasLeft) {
    View->SetBounds(100, 100, 600, 500);
    TRect first, again;
    Driver.Then([&](THeadlessDriver& d) {
        first = d.ActiveForm()->BoundsRect();
        d.ActiveForm()->SetBounds(30, 40, 600, 300);
        d.Key(VK_ESCAPE);
    });
    View->FindAction->Execute();
    Driver.Then([&](THeadlessDriver& d) {
        again = d.ActiveForm()->BoundsRect();
        d.Key(VK_ESCAPE);
    });
    View->FindAction->Execute();
    EXPECT_EQ(first.Left + first.Width() / 2, 400) << "centred over the viewer";
    EXPECT_EQ(again, (TRect{30, 40, 630, 340}));
}

// Find references lists no query: the one of an earlier Find goes, so that
// it does not stand above results it did not find.
TEST_F(FindWindowTest, FindReferencesClearsTheQueryOfAnEarlierFind) {
    Click(Node(AlphaPath));
    Driver.Then([&](THeadlessDriver& d) {
        d.Type("Deep");
        d.Key(VK_RETURN);
    });
    Driver.Then([&](THeadlessDriver& d) {
        EXPECT_EQ(dynamic_cast<TFindForm*>(d.ActiveForm())->StatusBar->GetSimpleText(), "2 found") << "Deep and Deeper";
        d.Key(VK_ESCAPE);
    });
    View->FindAction->Execute();
    InFindWindow(View->FindReferencesAction, [](TFindForm* window) {
        EXPECT_EQ(window->QueryEdit->GetText(), "");
        EXPECT_EQ(window->StatusBar->GetSimpleText(), "References to TPart* Alpha: 1 found");
    });
}

// Go to a result of a property selects that property's row as well,
// scrolled into view, or says in the status line that the filters hide it.
TEST_F(FindWindowTest, GoToAPropertysResultSelectsItsRowOrSaysTheFiltersHideIt) {
    struct Case {
        const char* Name;
        bool References;  // Find references on Alpha, otherwise a value search for it
        bool HideStrings;
        const char* Match;  // of the result gone to
        const char* Node;   // gone to
        const char* Row;    // selected there, or null
        const char* Status;
    } cases[] = {
        {"a value", false, false, "Name = Alpha", "TPart* Alpha", "Name", ""},
        {"a value hidden", false, true, "Name = Alpha", "TPart* Alpha", nullptr, "The property filters hide Name"},
        {"a reference", true, false, "Property Link", "TPart* Beta", "Link", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!View->StringAction->GetChecked()) View->StringAction->Execute();
        View->StatusBar1->SetSimpleText("");
        View->SetActiveControl(View->TreeView1);
        Click(Node(AlphaPath));
        Driver.Then([&](THeadlessDriver& d) {
            auto* window = dynamic_cast<TFindForm*>(d.ActiveForm());
            ASSERT_NE(window, nullptr);
            if (!c.References) {
                window->PropertyValuesCheckBox->SetChecked(true);
                window->QueryEdit->SetText("Alpha");
                window->FindButton->Click();
            }
        });
        Driver.Then([&](THeadlessDriver& d) {
            auto* window = dynamic_cast<TFindForm*>(d.ActiveForm());
            ASSERT_FALSE(window->Search().Running()) << "one slice reads the whole small tree";
            TListItems* rows = window->ResultList->GetItems();
            for (int i = rows->GetCount() - 1; i >= 0; --i)  // the first that matches
                if (rows->GetItem(i)->GetSubItems()->Get(0) == c.Match)
                    window->ResultList->SetSelected(rows->GetItem(i));
            ASSERT_NE(window->ResultList->GetSelected(), nullptr);
            if (c.HideStrings) View->StringAction->Execute();  // the filter's command, which refills the list
            window->GoToAction->Execute();
        });
        (c.References ? View->FindReferencesAction : View->FindAction)->Execute();
        ASSERT_NE(View->TreeView1->GetSelected(), nullptr);
        EXPECT_EQ(View->TreeView1->GetSelected()->GetText(), c.Node);
        TListItem* row = View->ListView1->GetSelected();
        EXPECT_EQ(row ? row->GetCaption().str() : "none", c.Row ? c.Row : "none");
        if (c.Row) EXPECT_EQ(View->GetActiveControl(), View->ListView1);
        if (c.Row) EXPECT_EQ(View->ListView1->GetScrollRequest(), row) << "scrolled into view";
        EXPECT_EQ(View->StatusBar1->GetSimpleText(), c.Status);
        dynamic_cast<TFindForm*>(View->FindComponent("FindForm"))->PropertyValuesCheckBox->SetChecked(false);
    }
}

// A header click sorts the results by its column, again the other way;
// a new search comes in the tree's order, scrolled back to the left.
TEST_F(FindWindowTest, AHeaderClickSortsTheResultsAndANewSearchStartsInTheTreesOrderAtTheLeft) {
    std::vector<std::string> orders;
    bool scrolledLeft = false;
    Driver.Then([&](THeadlessDriver& d) {
        auto* window = dynamic_cast<TFindForm*>(d.ActiveForm());
        const auto order = [&] {
            std::string out;
            for (int i = 0; i < window->ResultList->GetItems()->GetCount(); ++i)
                out += window->ResultList->GetItems()->GetItem(i)->GetCaption().str() + ";";
            orders.push_back(out);
        };
        window->ClassNamesCheckBox->SetChecked(false);
        window->QueryEdit->SetText("e");  // Deep, Deeper, Beta
        window->FindButton->Click();
        order();
        TListColumn* node = window->ResultList->GetColumns()->GetItem(0);
        window->ResultListColumnClick(window->ResultList, node);
        order();
        window->ResultListColumnClick(window->ResultList, node);
        order();
        window->ResultList->TakeScrollToLeft();
        window->FindButton->Click();
        order();
        scrolledLeft = window->ResultList->TakeScrollToLeft();
        d.Key(VK_ESCAPE);
    });
    View->FindAction->Execute();
    ASSERT_EQ(orders.size(), 4u);
    EXPECT_EQ(orders[0], "TPart* Deep;TPart* Deeper;TPart* Beta;") << "the tree's order";
    EXPECT_EQ(orders[1], "TPart* Beta;TPart* Deep;TPart* Deeper;");
    EXPECT_EQ(orders[2], "TPart* Deeper;TPart* Deep;TPart* Beta;");
    EXPECT_EQ(orders[3], orders[0]);
    EXPECT_TRUE(scrolledLeft);
}

// The object whose references are listed goes, in every order of events:
// while the search runs or once it is done, with the window shown or
// hidden and opened again with F3. The rows go at once with the hits they
// copy, the status line says why, and Go to has nothing left to go to.
TEST_F(FindWindowTest, TheReferencesOfAnObjectThatGoesAreDroppedFromTheWindowInEveryOrderOfEvents) {
    struct Case {
        const char* Name;
        bool Running;  // the object goes before the search has read a node
        bool Hidden;   // it goes while the window is closed; F3 opens it again
    } cases[] = {
        {"done, shown", false, false},
        {"running, shown", true, false},
        {"done, hidden", false, true},
        {"running, hidden", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* held = new TPart(&Root, "Held");
        Beta.Other = held;
        Open(&Root);
        Click(Node("TPart* Root|Components|TPart* Held"));
        TFindForm* window = nullptr;
        int rowsBefore = -1;
        const auto look = [&](THeadlessDriver& d) {
            window = dynamic_cast<TFindForm*>(d.ActiveForm());
            ASSERT_NE(window, nullptr);
            if (c.Running) window->ListReferences(held, "TPart* Held");
            ASSERT_EQ(window->Search().Running(), c.Running);
            rowsBefore = window->ResultList->GetItems()->GetCount();
            if (!c.Running) window->ResultList->SetSelected(window->ResultList->GetItems()->GetItem(0));
        };
        const auto dropped = [&](TFindForm* w) {
            EXPECT_EQ(w->ResultList->GetItems()->GetCount(), 0);
            EXPECT_EQ(w->StatusBar->GetSimpleText(), "An object shown was destroyed: the results were dropped");
            EXPECT_FALSE(Enabled(w->GoToAction));
        };
        if (c.Hidden) {
            Driver.Then([&](THeadlessDriver& d) {
                look(d);
                d.Key(VK_ESCAPE);
            });
            View->FindReferencesAction->Execute();
            Beta.Other = nullptr;
            delete held;
            dropped(window);
            Driver.Then([&](THeadlessDriver& d) {
                dropped(window);
                d.Focus(window->ResultList);
                d.Key(VK_RETURN);
                d.Key(VK_ESCAPE);
            });
            View->FindAction->Execute();
        } else {
            Driver.Then([&](THeadlessDriver& d) {
                look(d);
                Beta.Other = nullptr;
                delete held;
                dropped(window);
                window->GoToAction->Execute();
                d.Key(VK_ESCAPE);
            });
            View->FindReferencesAction->Execute();
        }
        EXPECT_EQ(rowsBefore, c.Running ? 0 : 1);
        EXPECT_EQ(FormsOfClass("TFindForm"), 1);
        EXPECT_EQ(View->TreeView1->GetSelected(), nullptr) << "nothing was gone to";
    }
}

}  // namespace
