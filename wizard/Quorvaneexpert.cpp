#include "wizard/Quorvaneexpert.h"

#include "rtl/SysUtils.h"
#include "vcl/Dialogs.h"
#include "viewer/PropViewMain.h"

namespace {
// In the order QueryInterface tests them; IInterface shares IUnknown's.
constexpr GUID AnsweredInterfaces[] = {IUnknown::IID, IOTANotifier::IID, IOTAWizard::IID, IOTAMenuWizard::IID};
}  // namespace

TCQuorvaneExpert::TCQuorvaneExpert() : FRefCount(0), FPropsView(nullptr) {}

TCQuorvaneExpert::~TCQuorvaneExpert() { delete FPropsView; }

HRESULT TCQuorvaneExpert::QueryInterface(const GUID& iid, void** object) {
    *object = nullptr;
    for (const GUID& answered : AnsweredInterfaces) {
        if (iid != answered) continue;
        // One object serves every interface of the chain.
        IOTAMenuWizard* intf = this;
        *object = intf;
        intf->AddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

ULONG TCQuorvaneExpert::AddRef() { return static_cast<ULONG>(++FRefCount); }

// The count is taken from the decrement itself: once another holder may have
// let go too, this object must not be read again.
ULONG TCQuorvaneExpert::Release() {
    std::int32_t left = --FRefCount;
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

void TCQuorvaneExpert::AfterSave() {}
void TCQuorvaneExpert::BeforeSave() {}
void TCQuorvaneExpert::Destroyed() {}
void TCQuorvaneExpert::Modified() {}

AnsiString TCQuorvaneExpert::GetIDString() { return "Drelk_QuorvaneExpert_1"; }
AnsiString TCQuorvaneExpert::GetName() { return "Drelk_QuorvaneExpert"; }
AnsiString TCQuorvaneExpert::GetMenuText() { return "Drelk Quorvane Expert"; }

TWizardState TCQuorvaneExpert::GetState() { return TWizardState{wsEnabled}; }

void TCQuorvaneExpert::Execute() {
    try {
        if (!FPropsView) FPropsView = new TPropsView(nullptr);
        FPropsView->ShowFor(Application);
    } catch (const Exception& e) {
        ShowMessage(e.Message);
    }
}

namespace Quorvaneexpert {
void Register() {
    try {
        _di_IOTAWizard wizard(new TCQuorvaneExpert);
        RegisterPackageWizard(wizard);
    } catch (...) {
        ShowMessage("Expert register Error!");
    }
}
}  // namespace Quorvaneexpert
