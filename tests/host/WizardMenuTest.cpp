/*
 * Drives TWizardMenu against a small Help menu and an action list and checks the commands it makes
 * for registered wizards. The fixture registers two wizards, builds the commands through Rebuild
 * and reads the result from the menu items and their actions. A click or an update travels from an
 * action to the handlers of TMenuOwner, on to TWizardMenu and from there to the wizard. The menu
 * is cleared before a package's wizards are released, and failing wizards sit in a second package
 * so that they can be dropped alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "designide/WizardRegistry.h"
#include "host/WizardMenu.h"
#include "rtl/SysUtils.h"
#include "tests/support/RaisingWizard.h"
#include "tests/support/TestWizard.h"
#include "vcl/ActnList.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"

namespace {
class TTestWizard final : public TTestWizardOf<IOTAMenuWizard> {
public:
    TTestWizard(const char* text, TWizardState state, bool* destroyed)
        : TTestWizardOf(text, state), FDestroyed(destroyed) {}
    AnsiString GetIDString() override { return GetName() + ".id"; }
    TWizardState GetState() override {
        // Thrown before the stored state is read, so a test can break a wizard that already has
        // its command.
        if (Broken) throw EInvalidOperation("state unknown");
        return TTestWizardOf::GetState();
    }
    void Execute() override { ++Executed; }
    AnsiString GetMenuText() override { return GetName(); }

    bool Broken = false;
    int Executed = 0;

private:
    // Private, so a test can neither delete the wizard nor put it on the stack; it ends through
    // the virtual destructor of its base.
    ~TTestWizard() override { *FDestroyed = true; }
    bool* FDestroyed;
};

// The owner of the Help menu, with the handlers its wizard actions run.
class TMenuOwner : public TComponent {
    RTL_CLASS(TMenuOwner, TComponent)
public:
    using TComponent::TComponent;
    // Passes on the action that fired, which tells the menu whose wizard is meant. Menu has to be
    // set before a command runs or updates.
    void CommandExecute(TObject* Sender) { Menu->Execute(Sender); }
    void CommandUpdate(TObject* Sender) { Menu->Update(Sender); }
    TWizardMenu* Menu = nullptr;
};
}  // namespace

RTL_PUBLISHED(TMenuOwner) { RTL_METHODS(CommandExecute, CommandUpdate); }

namespace {
// A Help menu with a place for the wizards' commands, and two wizards filed
// under a package of the test's own.
class WizardMenuTest : public ::testing::Test {
protected:
    // The order matters: the separator at index 1 must exist before TWizardMenu takes it as the
    // place for its commands, and the registration object must be alive while Register runs, since
    // it names the package the wizards are filed under.
    WizardMenuTest() {
        for (const char* caption : {"&Contents", "-", "&About..."}) {
            auto* item = new TMenuItem(&Owner);
            item->SetCaption(caption);
            Help->Add(item);
        }
        Menu = std::make_unique<TWizardMenu>(&Owner, Help->GetItem(1), Actions);
        Owner.Menu = Menu.get();
        TWizardRegistration registration(&Package, "test.so");
        First = Register("First", {wsEnabled});
        Second = Register("Second", {wsEnabled, wsChecked});
    }
    // The commands go while their wizards still exist, then the wizards of both packages. The
    // raising package is released here too because a failed ASSERT leaves a test before it reaches
    // DropRaising.
    ~WizardMenuTest() override {
        Menu->Clear();
        ReleaseWizards(&Package);
        ReleaseWizards(&RaisingPackage);
    }

    // A wizard of another package that fails in `call`; dropped again by
    // DropRaising.
    TRaisingWizard* RegisterRaising(TWizardCall call, TThrowable throwable) {
        TWizardRegistration registration(&RaisingPackage, "raising.so");
        auto* wizard = new TRaisingWizard("Raising", call, throwable);
        RegisterPackageWizard(_di_IOTAWizard(wizard));
        return wizard;
    }

    // Needs a live TWizardRegistration in the caller. The wizard is handed over as an interface;
    // the returned pointer is borrowed and good only until the package is released.
    TTestWizard* Register(const char* text, TWizardState state) {
        auto* wizard = new TTestWizard(text, state, &Destroyed);
        RegisterPackageWizard(_di_IOTAWizard(wizard));
        return wizard;
    }
    // Clears the commands of the good wizards as well; they come back with the next Rebuild.
    void DropRaising() {
        Menu->Clear();
        ReleaseWizards(&RaisingPackage);
    }
    // Returns one message for a wizard that failed while its command was made, and nothing when
    // none failed.
    std::vector<AnsiString> Rebuild() {
        return Menu->Rebuild(TNotifyEvent(&Owner, &TMenuOwner::CommandExecute),
                             TNotifyEvent(&Owner, &TMenuOwner::CommandUpdate));
    }
    // Leaves out hidden items. The separator stays at index 1 but is hidden while there are no
    // commands, so positions here can differ from those Item takes.
    std::vector<std::string> HelpCaptions() const {
        std::vector<std::string> captions;
        for (int i = 0; i < Help->GetCount(); ++i)
            if (Help->GetItem(i)->GetVisible()) captions.push_back(Help->GetItem(i)->GetCaption().str());
        return captions;
    }
    // Counts hidden items too: after a Rebuild 2 is First, 3 is Second and 4 is About, or the
    // raising wizard when it has a command.
    TMenuItem* Item(int helpIndex) const { return Help->GetItem(helpIndex); }
    TAction* ActionOf(int helpIndex) const { return dynamic_cast<TAction*>(Item(helpIndex)->GetAction()); }

    // Its address serves as the key of the package; the number in it is not used.
    int Package = 0;
    int RaisingPackage = 0;
    // Shared by both wizards and set by whichever is destroyed.
    bool Destroyed = false;
    // Declared before Menu and so destroyed after it. It owns Help and Actions, which is why those
    // are plain pointers that the fixture does not delete.
    TMenuOwner Owner{nullptr};
    TMenuItem* Help = new TMenuItem(&Owner);
    TActionList* Actions = new TActionList(&Owner);
    std::unique_ptr<TWizardMenu> Menu;
    TTestWizard* First = nullptr;
    TTestWizard* Second = nullptr;
};
}  // namespace

TEST_F(WizardMenuTest, PutsACommandAWizardAfterTheSeparatorWithTheWizardsState) {
    EXPECT_EQ(HelpCaptions(), (std::vector<std::string>{"&Contents", "&About..."}));
    Rebuild();
    EXPECT_EQ(HelpCaptions(), (std::vector<std::string>{"&Contents", "-", "First", "Second", "&About..."}));
    EXPECT_TRUE(Item(2)->GetEnabled());
    EXPECT_FALSE(Item(2)->GetChecked());
    EXPECT_TRUE(Item(3)->GetChecked());
    EXPECT_EQ(ActionOf(2)->GetActionList(), Actions);
    // Names count from 1 in the order of the wizards, so the item at index 2 has number 1.
    EXPECT_EQ(ActionOf(2)->GetName().str(), "WizardAction1");
}

TEST_F(WizardMenuTest, FollowsTheWizardOnUpdateAndRunsItOnExecute) {
    Rebuild();
    First->SetState({});
    Second->SetState({wsEnabled});
    // Runs the update handler of the commands, which reads the new states and carries them through
    // the actions to the items.
    Actions->UpdateActions();
    EXPECT_FALSE(Item(2)->GetEnabled());
    EXPECT_FALSE(Item(3)->GetChecked());
    Item(3)->Click();
    EXPECT_EQ(Second->Executed, 1);
    // A disabled command does not run.
    Item(2)->Click();
    EXPECT_EQ(First->Executed, 0);
}

TEST_F(WizardMenuTest, DisablesACommandWhoseWizardCannotTellItsState) {
    Rebuild();
    // Set after Rebuild, so the failure comes during an update and not while the command is made.
    // It must not keep Second from being updated.
    First->Broken = true;
    EXPECT_NO_THROW(Actions->UpdateActions());
    EXPECT_FALSE(Item(2)->GetEnabled());
    EXPECT_TRUE(Item(3)->GetEnabled());
}

TEST_F(WizardMenuTest, HoldsNoReferenceSoThePackageCanGoOnceCleared) {
    Rebuild();
    // Replaces the commands of the first call instead of adding to them, hence 2 below and not 4.
    Rebuild();
    EXPECT_EQ(Menu->Count(), 2);
    EXPECT_EQ(Actions->GetActionCount(), 2);
    Menu->Clear();
    EXPECT_EQ(HelpCaptions(), (std::vector<std::string>{"&Contents", "&About..."}));
    EXPECT_EQ(Actions->GetActionCount(), 0);
    EXPECT_TRUE(ReleaseWizards(&Package).Complete());
    EXPECT_TRUE(Destroyed);
}

// What a failing call threw, as a box names it.
const std::pair<TThrowable, const char*> Throwables[] = {
    {TThrowable::Exception, "raised EInvalidOperation: CALL fails"},
    {TThrowable::StdException, "threw a std::exception: CALL fails"},
    {TThrowable::NoException, "threw an exception of unknown type"},
};

std::string Reason(const char* what, const std::string& call) {
    std::string reason = what;
    // With "Execute", "raised EInvalidOperation: CALL fails" becomes "raised EInvalidOperation:
    // Execute fails". The text for an unknown type has no CALL and is returned as it is.
    if (auto at = reason.find("CALL"); at != std::string::npos) reason.replace(at, 4, call);
    return reason;
}

// A wizard whose menu text cannot be read gets no command, one whose state
// cannot be read a disabled one; each says why, and the others are offered.
TEST_F(WizardMenuTest, AWizardThatCannotTellItsTextOrStateIsReportedAndTheOthersStay) {
    struct TCase {
        TWizardCall Call;
        const char* Outcome;
        std::vector<std::string> Help;
    };
    const TCase cases[] = {
        {TWizardCall::GetMenuText, "it gets no command", {"&Contents", "-", "First", "Second", "&About..."}},
        {TWizardCall::GetState,
         "its command is disabled",
         {"&Contents", "-", "First", "Second", "Raising", "&About..."}},
    };
    for (const TCase& c : cases) {
        for (const auto& [throwable, what] : Throwables) {
            std::string call = CallName(c.Call);
            SCOPED_TRACE(call + " " + what);
            RegisterRaising(c.Call, throwable);
            // Exactly one message is expected, so the two good wizards must not be reported.
            EXPECT_EQ(
                Rebuild(),
                (std::vector<AnsiString>{AnsiString("Package \"raising.so\": " + call + " of wizard \"Raising\" " +
                                                    Reason(what, call) + "; " + c.Outcome)}));
            EXPECT_EQ(HelpCaptions(), c.Help);
            // The raising wizard was registered last and sits at index 4. When its text fails it
            // has no command and index 4 is About, so this holds for GetState alone.
            if (c.Call == TWizardCall::GetState) {
                EXPECT_FALSE(Item(4)->GetEnabled());
                EXPECT_NO_THROW(Actions->UpdateActions());
                EXPECT_FALSE(Item(4)->GetEnabled());
            }
            EXPECT_TRUE(Item(2)->GetEnabled());
            DropRaising();
        }
    }
}

TEST_F(WizardMenuTest, AnExecuteThatFailsRaisesAnErrorNamingThePackageTheWizardAndTheCall) {
    for (const auto& [throwable, what] : Throwables) {
        SCOPED_TRACE(what);
        TRaisingWizard* wizard = RegisterRaising(TWizardCall::Execute, throwable);
        Rebuild();
        // Stops the test here if the third command is absent, as index 4 would then be an item
        // without an action.
        ASSERT_EQ(Menu->Count(), 3);
        try {
            // Called directly and not by a click, so that the error arrives in this try block. The
            // three kinds of throw all have to come out as EWizardError.
            Menu->Execute(ActionOf(4));
            ADD_FAILURE() << "no failure";
        } catch (const EWizardError& e) {
            EXPECT_EQ(e.Message.str(),
                      "Package \"raising.so\": Execute of wizard \"Raising\" " + Reason(what, "Execute"));
        }
        EXPECT_EQ(wizard->RefCount(), 1) << "the hold while it ran is given back";
        DropRaising();
    }
}

// The main window owns the separator, the action list, the items and the
// actions; any of them may be freed by others. The menu forgets what went,
// clears without touching it, and makes no commands without its separator.
TEST_F(WizardMenuTest, ForgetsTheItemsActionsListAndSeparatorFreedUnderIt) {
    Rebuild();
    delete ActionOf(2);  // the first command's item stays
    delete Item(3);      // the second's action stays
    EXPECT_EQ(HelpCaptions(), (std::vector<std::string>{"&Contents", "-", "First", "&About..."}));
    EXPECT_EQ(Actions->GetActionCount(), 1);
    Menu->Clear();
    EXPECT_EQ(HelpCaptions(), (std::vector<std::string>{"&Contents", "&About..."}));
    EXPECT_EQ(Actions->GetActionCount(), 0);
    delete Actions;
    // Kept from dangling after the delete; the menu has to notice the loss by itself.
    Actions = nullptr;
    Rebuild();
    EXPECT_EQ(Menu->Count(), 2);
    EXPECT_EQ(ActionOf(2)->GetActionList(), nullptr);
    delete Help->GetItem(1);  // the separator
    // Both wizards are still registered, but with no place to put them their two old commands are
    // removed and no new ones made, which counts as no failure.
    EXPECT_TRUE(Rebuild().empty());
    EXPECT_EQ(Menu->Count(), 0);
    EXPECT_EQ(HelpCaptions(), (std::vector<std::string>{"&Contents", "&About..."}));
}
