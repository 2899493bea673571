#include <gtest/gtest.h>

#include <memory>

#include "designide/WizardRegistry.h"
#include "host/WizardMenu.h"
#include "rtl/SysUtils.h"
#include "vcl/ActnList.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"

namespace {
class TTestWizard final : public IOTAMenuWizard {
public:
    TTestWizard(const char* text, TWizardState state, bool* destroyed)
        : State(state), FText(text), FDestroyed(destroyed) {}
    HRESULT QueryInterface(const GUID& iid, void** object) override {
        *object = nullptr;
        if (iid != IUnknown::IID && iid != IOTANotifier::IID && iid != IOTAWizard::IID && iid != IOTAMenuWizard::IID)
            return E_NOINTERFACE;
        *object = static_cast<IOTAMenuWizard*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++FRefCount; }
    ULONG Release() override {
        ULONG left = --FRefCount;
        if (left == 0) {
            *FDestroyed = true;
            delete this;
        }
        return left;
    }
    void AfterSave() override {}
    void BeforeSave() override {}
    void Destroyed() override {}
    void Modified() override {}
    AnsiString GetIDString() override { return FText + ".id"; }
    AnsiString GetName() override { return FText; }
    TWizardState GetState() override {
        if (Broken) throw EInvalidOperation("state unknown");
        return State;
    }
    void Execute() override { ++Executed; }
    AnsiString GetMenuText() override { return FText; }

    TWizardState State;
    bool Broken = false;
    int Executed = 0;

private:
    ~TTestWizard() = default;
    AnsiString FText;
    bool* FDestroyed;
    ULONG FRefCount = 0;
};

// The owner of the Help menu, with the handlers its wizard actions run.
class TMenuOwner : public TComponent {
    RTL_CLASS(TMenuOwner, TComponent)
public:
    using TComponent::TComponent;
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
    WizardMenuTest() {
        for (const char* caption : {"&Contents", "-", "&About..."}) {
            auto* item = new TMenuItem(&Owner);
            item->SetCaption(caption);
            Help->Add(item);
        }
        Menu = std::make_unique<TWizardMenu>(&Owner, Help->GetItem(1), Actions);
        Owner.Menu = Menu.get();
        TWizardRegistration registration(&Package);
        First = Register("First", {wsEnabled});
        Second = Register("Second", {wsEnabled, wsChecked});
    }
    ~WizardMenuTest() override {
        Menu->Clear();
        ReleaseWizards(&Package);
    }

    TTestWizard* Register(const char* text, TWizardState state) {
        auto* wizard = new TTestWizard(text, state, &Destroyed);
        RegisterPackageWizard(_di_IOTAWizard(wizard));
        return wizard;
    }
    void Rebuild() {
        Menu->Rebuild(TNotifyEvent(&Owner, &TMenuOwner::CommandExecute),
                      TNotifyEvent(&Owner, &TMenuOwner::CommandUpdate));
    }
    std::vector<std::string> HelpCaptions() const {
        std::vector<std::string> captions;
        for (int i = 0; i < Help->GetCount(); ++i)
            if (Help->GetItem(i)->GetVisible()) captions.push_back(Help->GetItem(i)->GetCaption().str());
        return captions;
    }
    TMenuItem* Item(int helpIndex) const { return Help->GetItem(helpIndex); }
    TAction* ActionOf(int helpIndex) const { return dynamic_cast<TAction*>(Item(helpIndex)->GetAction()); }

    int Package = 0;
    bool Destroyed = false;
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
    EXPECT_EQ(ActionOf(2)->GetName().str(), "WizardAction1");
}

TEST_F(WizardMenuTest, FollowsTheWizardOnUpdateAndRunsItOnExecute) {
    Rebuild();
    First->State = TWizardState{};
    Second->State = TWizardState{wsEnabled};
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
    First->Broken = true;
    EXPECT_NO_THROW(Actions->UpdateActions());
    EXPECT_FALSE(Item(2)->GetEnabled());
    EXPECT_TRUE(Item(3)->GetEnabled());
}

TEST_F(WizardMenuTest, HoldsNoReferenceSoThePackageCanGoOnceCleared) {
    Rebuild();
    Rebuild();
    EXPECT_EQ(Menu->Count(), 2);
    EXPECT_EQ(Actions->GetActionCount(), 2);
    Menu->Clear();
    EXPECT_EQ(HelpCaptions(), (std::vector<std::string>{"&Contents", "&About..."}));
    EXPECT_EQ(Actions->GetActionCount(), 0);
    EXPECT_EQ(ReleaseWizards(&Package), 0);
    EXPECT_TRUE(Destroyed);
}
