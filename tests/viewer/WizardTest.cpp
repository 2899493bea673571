// The menu wizard in the process that links it: its interfaces and
// reference count, Execute with and without a viewer yet, and both failure
// messages.
#include "designide/WizardRegistry.h"
#include "rtl/Resources.h"
#include "tests/viewer/ViewerFixture.h"
#include "wizard/Quorvaneexpert.h"

namespace {

// Release returns the count that is left, so taking and giving back one reference reads it without
// changing it. The caller must hold a reference already; from a count of 0 the Release would
// destroy the object.
ULONG RefCount(IUnknown* intf) {
    intf->AddRef();
    return intf->Release();
}

TEST(Wizard, AnswersEachInterfaceOfItsChainWithItselfAndOneMoreReference) {
    _di_IOTAMenuWizard wizard(new TCQuorvaneExpert);
    ASSERT_EQ(RefCount(wizard.get()), 1u);
    for (const GUID& iid : {IUnknown::IID, IInterface::IID, IOTANotifier::IID, IOTAWizard::IID, IOTAMenuWizard::IID}) {
        // Starts as a pointer that is not null, so a result that was never written cannot pass for
        // an answer.
        void* found = &wizard;
        ASSERT_EQ(wizard->QueryInterface(iid, &found), S_OK) << GUIDToString(iid).str();
        EXPECT_EQ(found, wizard.get());
        EXPECT_EQ(RefCount(wizard.get()), 2u);
        // Gives back the reference that QueryInterface added; without it the count would grow with
        // each round and the check for 2 would fail.
        EXPECT_EQ(wizard->Release(), 1u);
    }
    void* found = &wizard;
    EXPECT_EQ(wizard->QueryInterface(*ParseGUID("{B75C0CE1-EEA6-11D1-9504-00608CCBF153}"), &found), E_NOINTERFACE);
    // The refusal has to clear the pointer as well, which the non-null start value makes visible.
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(RefCount(wizard.get()), 1u);
}

TEST(Wizard, TellsItsIdentityAndIsAlwaysEnabledOnly) {
    _di_IOTAMenuWizard wizard(new TCQuorvaneExpert);
    EXPECT_EQ(wizard->GetIDString(), "Drelk_QuorvaneExpert_1");
    EXPECT_EQ(wizard->GetName(), "Drelk_QuorvaneExpert");
    EXPECT_EQ(wizard->GetMenuText(), "Drelk Quorvane Expert");
    EXPECT_EQ(wizard->GetState().Bits(), 1u);
    // No expectation follows these four calls; they pass by returning without an exception.
    wizard->AfterSave();
    wizard->BeforeSave();
    wizard->Modified();
    wizard->Destroyed();
}

TEST(Wizard, ExecuteMakesTheViewerOnceAndTheLastReleaseFreesIt) {
    // Counted by hand, as the test needs to see both releases. A new wizard starts at 0, and after
    // the Release that returns 0 the pointer must not be used.
    auto* wizard = new TCQuorvaneExpert;
    EXPECT_EQ(wizard->AddRef(), 1u);
    EXPECT_EQ(wizard->AddRef(), 2u);
    std::vector<TCustomForm*> shown;
    for (int run = 0; run < 2; ++run) {
        TModalRun modal = RunModal([&] { wizard->Execute(); },
                                   [&](TCustomForm* form) {
                                       shown.push_back(form);
                                       EXPECT_EQ(form->GetCaption(), "\"" + TPropsView::ComponentCaption(Application) +
                                                                         "\" : Published Properies");
                                   });
        EXPECT_EQ(modal.Opened, "TPropsView");
        EXPECT_TRUE(modal.ClosedByKey);
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], shown[1]) << "the same window both times";
    EXPECT_EQ(FormsOfClass("TPropsView"), 1) << "hidden, not destroyed";
    EXPECT_EQ(wizard->Release(), 1u);
    EXPECT_EQ(FormsOfClass("TPropsView"), 1);
    EXPECT_EQ(wizard->Release(), 0u);
    EXPECT_EQ(FormsOfClass("TPropsView"), 0) << "destroyed with the wizard";
}

TEST(Wizard, AViewerThatFailsToBuildIsReportedAndMadeAgainNextTime) {
    _di_IOTAMenuWizard wizard(new TCQuorvaneExpert);
    {
        // A form text with a property that does not exist, so that loading the form fails. The
        // size passed below leaves out the terminating zero of the literal.
        static const unsigned char broken[] = "object PropsView: TPropsView\n  NoSuchProperty = 1\nend\n";
        // Replaces the form's resource until the end of this block, after which Execute finds the
        // real one again.
        TResourceRegistration shadow("TPropsView", broken, sizeof broken - 1);
        TModalRun failed = RunModal([&] { wizard->Execute(); });
        EXPECT_EQ(failed.Opened, "TMessageForm");
        EXPECT_EQ(FormsOfClass("TPropsView"), 0);
    }
    TModalRun made = RunModal([&] { wizard->Execute(); });
    EXPECT_EQ(made.Opened, "TPropsView");
    EXPECT_EQ(FormsOfClass("TPropsView"), 1);
}

TEST(Wizard, RegisterHandsOneWizardToTheIdeAndReportsAnyFailure) {
    // Only its address matters, as the key under which the wizards of this package are counted and
    // released.
    static const int package = 0;
    {
        TWizardRegistration registration(&package, "Quorvane6.so");
        Quorvaneexpert::Register();
    }
    ASSERT_EQ(WizardCount(&package), 1);
    {
        // A plain pointer that takes no reference, so the count of 1 is the IDE's own and
        // ReleaseWizards can free the wizard.
        IOTAMenuWizard* held = MenuCommands().at(0).Wizard;
        EXPECT_EQ(RefCount(held), 1u) << "the IDE's reference is the only one";
        EXPECT_EQ(held->GetMenuText(), "Drelk Quorvane Expert");
    }
    EXPECT_TRUE(ReleaseWizards(&package).Complete());

    std::string message;
    // The registration above has ended with its block, so Register has no package to add the
    // wizard to and must report that in a message box.
    TModalRun failed = RunModal([] { Quorvaneexpert::Register(); },  // no package is being loaded
                                [&](TCustomForm* box) { message = MessageText(box); });
    EXPECT_EQ(message, "Expert register Error!");
    EXPECT_TRUE(MenuCommands().empty());
}

}  // namespace
