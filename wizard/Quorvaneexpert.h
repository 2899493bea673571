// Unit Quorvaneexpert: the menu wizard that the package hands to the IDE,
// and the registration the IDE calls when it loads the package.
#pragma once

#include <atomic>
#include <cstdint>

#include "designide/ToolsAPI.h"

class TPropsView;

// Offers the viewer as a menu command; owns the viewer window once it has
// been opened and frees it with itself when the last reference goes.
class TCQuorvaneExpert : public IOTAMenuWizard {
public:
    TCQuorvaneExpert();

    HRESULT QueryInterface(const GUID& iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    void AfterSave() override;
    void BeforeSave() override;
    void Destroyed() override;
    void Modified() override;

    AnsiString GetIDString() override;
    AnsiString GetName() override;
    TWizardState GetState() override;
    // Opens the viewer on Application; an Exception on the way is shown.
    void Execute() override;

    AnsiString GetMenuText() override;

    virtual ~TCQuorvaneExpert();

private:
    std::atomic<std::int32_t> FRefCount;
    TPropsView* FPropsView;
};

namespace Quorvaneexpert {
// Registers one TCQuorvaneExpert with the IDE; any failure is shown as
// "Expert register Error!".
void Register();
}  // namespace Quorvaneexpert
