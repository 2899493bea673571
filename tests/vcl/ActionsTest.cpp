/*
 * Checks how an action passes caption, hint, shortcut, image, checked and enabled state to the
 * menu items and tool buttons bound to it, and how clicks, menu choices and shortcuts run it. The
 * fixture tests use a sample form whose handlers write to its Log; the driver supplies the input,
 * and the results are checked once the application has processed its messages. The tests after the
 * fixture's build small lists and menus of their own to check radio groups, action groups, access
 * letters and the ownership of sub-items.
 */
#include <gtest/gtest.h>

#include <memory>

#include "rtl/SysUtils.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/Printers.h"
#include "tests/vcl/SampleForm.h"

namespace {

// Form is declared before Driver, so the driver is destroyed first, while the form still exists.
struct ActionsTest : testing::Test {
    std::unique_ptr<TSampleForm> Form{new TSampleForm(Application)};
    THeadlessDriver Driver;

    void Run() { Application->ProcessMessages(); }
};

}  // namespace

TEST_F(ActionsTest, ClientsReadWithTheFormTakeWhatTheyWereNotGiven) {
    EXPECT_EQ(Form->Integers1->GetCaption(), "Integers");
    EXPECT_EQ(Form->Integers1->GetHint(), "Integers|Show/hide integer properties");
    // Both IntegerAction and InterfacesAction carry Ctrl+I; the shortcut tests below depend on
    // that clash.
    EXPECT_EQ(Form->Integers1->GetShortCut(), ShortCut('I', TShiftState{ssCtrl}));
    EXPECT_EQ(Form->Integers1->GetImageIndex(), 0);
    // Its own hint stays; the rest comes from the action.
    EXPECT_EQ(Form->Interfaces1->GetHint(), "Own hint");
    EXPECT_EQ(Form->Interfaces1->GetCaption(), "Interfaces");
    EXPECT_EQ(Form->Interfaces1->GetShortCut(), ShortCut('I', TShiftState{ssCtrl}));
    EXPECT_EQ(Form->ToolButton1->GetImageIndex(), 0);
    EXPECT_EQ(Form->ToolButton1->GetHint(), "Integers|Show/hide integer properties");

    // A client bound later takes everything.
    auto* item = new TMenuItem(Form.get());
    // The hint is set before the action so that binding has something to replace, unlike
    // Interfaces1, whose own hint survived loading.
    item->SetHint("mine");
    item->SetAction(Form->InterfacesAction);
    EXPECT_EQ(item->GetHint(), "Interfaces|Show/hide interfaces properties");
}

TEST_F(ActionsTest, LaterChangesReachTheClients) {
    // One checked state shows in two ways: Checked on a menu item, Down on a tool button.
    Form->IntegerAction->SetChecked(true);
    EXPECT_TRUE(Form->Integers1->GetChecked());
    EXPECT_TRUE(Form->ToolButton1->GetDown());
    Form->IntegerAction->SetEnabled(false);
    EXPECT_FALSE(Form->Integers1->GetEnabled());
    EXPECT_FALSE(Form->ToolButton1->GetEnabled());
    // The action is still disabled here, so this also shows that a disabled action passes on its
    // checked state.
    Form->IntegerAction->SetChecked(false);
    EXPECT_FALSE(Form->ToolButton1->GetDown());

    // A text follows only where the client still shows the action's.
    Form->InterfacesAction->SetHint("Interfaces|changed");
    EXPECT_EQ(Form->ToolButton3->GetHint(), "Interfaces|changed");
    EXPECT_EQ(Form->Interfaces1->GetHint(), "Own hint");

    // Freeing an action must clear the pointers its clients hold and take it out of its list,
    // which drops to two.
    delete Form->InterfacesAction;
    EXPECT_EQ(Form->Interfaces1->GetAction(), nullptr);
    EXPECT_EQ(Form->ToolButton3->GetAction(), nullptr);
    EXPECT_EQ(Form->ActionList1->GetActionCount(), 2);
}

TEST_F(ActionsTest, ClientsExecuteTheirActionWithTheActionAsSender) {
    Form->Show();
    Driver.Click(Form->ToolButton3);
    Driver.ChooseMenu(Form->Integers1);
    Driver.ChooseMenu(Form->View1);  // opening the menu runs its own OnClick, which wants an action
    Run();
    // The log names the actions and not the button or item clicked, which shows that the handler
    // got the action as its Sender. "Activate" comes from Show.
    EXPECT_EQ(Form->Log, (std::vector<std::string>{"Activate", "Filter InterfacesAction", "Filter IntegerAction"}));
    EXPECT_TRUE(Form->InterfacesAction->GetChecked());  // the handler checked it; nothing checks itself
    EXPECT_TRUE(Form->ToolButton3->GetDown());

    // A disabled action does not run, from any client.
    Form->Log.clear();
    Form->IntegerAction->SetEnabled(false);
    Driver.ChooseMenu(Form->Integers1);
    Driver.Click(Form->ToolButton1);
    // Calling Execute directly must do nothing either, so the refusal does not rest on the clients
    // being disabled.
    Form->IntegerAction->Execute();
    Run();
    EXPECT_TRUE(Form->Log.empty());
}

TEST_F(ActionsTest, ShortcutsReachTheFirstActionThenMenuItemThatCarriesThem) {
    Form->Show();
    Form->Log.clear();
    // The order of the cases matters: Escape closes the form, so it has to come last.
    struct Case {
        std::uint16_t Key;
        TShiftState Shift;
        const char* Logged;
    } cases[] = {
        {'I', TShiftState{ssCtrl}, "Filter IntegerAction"},  // before InterfacesAction, which has Ctrl+I too
        {VK_ESCAPE, {}, "Close"},                            // a menu item without an action
    };
    for (const Case& c : cases) {
        Driver.Key(c.Key, c.Shift);
        Run();
        ASSERT_FALSE(Form->Log.empty());
        EXPECT_EQ(Form->Log.back(), c.Logged);
    }
    EXPECT_FALSE(Form->InterfacesAction->GetChecked());
    EXPECT_FALSE(Form->GetVisible());  // Close hid it
}

TEST_F(ActionsTest, ADisabledActionLeavesItsShortcutToTheNextThatCarriesIt) {
    Form->Show();
    Form->Log.clear();
    Form->IntegerAction->SetEnabled(false);
    Driver.Key('I', TShiftState{ssCtrl});
    Run();
    ASSERT_FALSE(Form->Log.empty());
    EXPECT_EQ(Form->Log.back(), "Filter InterfacesAction");
}

TEST_F(ActionsTest, ActionsOfVisibleFormsAreUpdatedAfterEveryMessageAndWhenIdle) {
    Form->GotoEnabled = true;
    // A hover over nothing is used as a message with no effect of its own, just to give the
    // application something to process.
    Driver.Hover(nullptr);
    Run();
    EXPECT_TRUE(Form->GotoAction->GetEnabled()) << "the action starts enabled";
    Form->GotoEnabled = false;
    Run();
    EXPECT_TRUE(Form->GotoAction->GetEnabled()) << "no message, no update";
    Driver.Hover(nullptr);
    Run();
    EXPECT_TRUE(Form->GotoAction->GetEnabled()) << "a hidden form's actions are not updated";

    Form->Show();
    Driver.Hover(nullptr);
    Run();
    EXPECT_FALSE(Form->GotoAction->GetEnabled());
    EXPECT_FALSE(Form->Log.empty());
    Form->GotoEnabled = true;
    // The step runs when the loop comes to wait for input. GotoEnabled was changed without a
    // message, so the action can be enabled by then only if the update ran before the wait.
    Driver.Then([&](THeadlessDriver&) { EXPECT_TRUE(Form->GotoAction->GetEnabled()) << "updated before the wait"; });
    Application->HandleMessage();
    // Proves that the step ran; otherwise its expectation could have been skipped unnoticed.
    EXPECT_EQ(Driver.PendingSteps(), 0);
}

TEST(RadioItems, CheckingOneUnchecksItsGroupButLeavesTheActions) {
    TForm form(nullptr);
    auto* list = new TActionList(&form);
    auto* menu = new TMainMenu(&form);
    auto* presets = new TMenuItem(&form);
    menu->GetItems()->Add(presets);
    std::vector<TAction*> actions;
    std::vector<TMenuItem*> items;
    for (int i = 0; i < 4; ++i) {
        auto* action = new TAction(&form);
        action->SetActionList(list);
        auto* item = new TMenuItem(&form);
        item->SetRadioItem(true);
        // Items 0 to 2 form group 1, and item 3 is alone in group 2.
        item->SetGroupIndex(i < 3 ? 1 : 2);
        item->SetAction(action);
        presets->Add(item);
        actions.push_back(action);
        items.push_back(item);
    }
    actions[0]->SetChecked(true);
    actions[3]->SetChecked(true);
    // Checking action 1 marks item 1 and takes the mark from item 0. Action 0 stays checked
    // because the grouping is between the items; the actions were given no group.
    actions[1]->SetChecked(true);
    EXPECT_FALSE(items[0]->GetChecked());
    EXPECT_TRUE(items[1]->GetChecked());
    EXPECT_TRUE(items[3]->GetChecked()) << "another group";
    EXPECT_TRUE(actions[0]->GetChecked()) << "the actions keep their state";

    // The item is checked directly here, so item 1 loses its mark while its action stays checked:
    // the two may differ.
    items[2]->SetChecked(true);
    EXPECT_FALSE(items[1]->GetChecked());
    EXPECT_TRUE(actions[1]->GetChecked());
    // The mark follows an action that becomes checked again.
    actions[0]->SetChecked(false);
    // Action 0 had stayed checked all along, so it is unchecked first to make this a real change
    // from false to true.
    actions[0]->SetChecked(true);
    EXPECT_TRUE(items[0]->GetChecked());
    EXPECT_FALSE(items[2]->GetChecked());
}

TEST(ActionGroups, CheckingAnActionOfAGroupUnchecksTheOthersOfItsList) {
    TActionList list(nullptr);
    // Declared after the list, so the actions are destroyed before the list they belong to.
    TAction a(nullptr), b(nullptr), c(nullptr);
    for (TAction* action : {&a, &b, &c}) action->SetActionList(&list);
    a.SetGroupIndex(1);
    b.SetGroupIndex(1);
    a.SetChecked(true);
    // c was given no group index, so checking b later must leave it alone.
    c.SetChecked(true);
    b.SetChecked(true);
    EXPECT_FALSE(a.GetChecked());
    EXPECT_TRUE(b.GetChecked());
    EXPECT_TRUE(c.GetChecked());
    EXPECT_EQ(b.GetIndex(), 1);
}

TEST(Menus, AccessLettersAreMarkedWithAnAmpersand) {
    // Hotkey is the upper-case letter, or 0 for none. In "Fish && &chips" the doubled ampersand
    // stands for a plain one and marks nothing, so the letter is C from "&c".
    struct Case {
        const char* Caption;
        const char* Stripped;
        char Hotkey;
    } cases[] = {
        {"Property &Filter", "Property Filter", 'F'},
        {"&Cear All", "Cear All", 'C'},
        {"Fish && &chips", "Fish & chips", 'C'},
        {"Close", "Close", 0},
        {"Trailing&", "Trailing", 0},
        {"-", "-", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StripHotkey(c.Caption), c.Stripped) << c.Caption;
        EXPECT_EQ(GetHotkey(c.Caption), c.Hotkey) << c.Caption;
    }
}

TEST(Menus, ItemsHoldSubItemsAndFreeThem) {
    TMainMenu menu(nullptr);
    // The items have no owner, and the test deletes just one of them itself; the others are left
    // to the menu that holds them.
    auto* top = new TMenuItem(nullptr);
    menu.GetItems()->Add(top);
    auto* a = new TMenuItem(nullptr);
    auto* b = new TMenuItem(nullptr);
    top->Add(b);
    top->Insert(0, a);
    EXPECT_EQ(top->IndexOf(b), 1);
    EXPECT_EQ(b->GetParentMenu(), &menu);
    // top already holds a, so adding it under a would make a cycle.
    EXPECT_THROW(a->Add(top), EInvalidOperation);
    // With a and b in it, the valid indexes are 0 and 1.
    EXPECT_THROW(top->GetItem(2), EListError);
    // Freeing an item takes it out of its parent, so b moves from index 1 to 0.
    delete a;
    EXPECT_EQ(top->GetCount(), 1);
    EXPECT_EQ(top->GetItem(0), b);
}
