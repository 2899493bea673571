// The form of SampleForm.dfm, embedded in the tests as the resource TSampleForm.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "vcl/ActnList.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/ImgList.h"
#include "vcl/Menus.h"
#include "vcl/StatusBar.h"
#include "vcl/StdCtrls.h"
#include "vcl/ToolBar.h"

class TSampleForm : public TForm {
    RTL_CLASS(TSampleForm, TForm)
public:
    explicit TSampleForm(TComponent* owner);

    TToolBar* ToolBar1 = nullptr;
    TToolButton* ToolButton1 = nullptr;
    TToolButton* ToolButton3 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TPanel* Panel1 = nullptr;
    TButton* OkButton = nullptr;
    TButton* CancelButton = nullptr;
    TMemo* Memo1 = nullptr;
    TImageList* ImageList1 = nullptr;
    TActionList* ActionList1 = nullptr;
    TAction* IntegerAction = nullptr;
    TAction* InterfacesAction = nullptr;
    TAction* GotoAction = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* View1 = nullptr;
    TMenuItem* Integers1 = nullptr;
    TMenuItem* Interfaces1 = nullptr;
    TMenuItem* CloseItem = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* SelectAll1 = nullptr;

    // What the handlers saw, in order: "Activate", "Filter IntegerAction", ...
    std::vector<std::string> Log;
    bool GotoEnabled = false;
    // Test code run by HookEvent, which any TNotifyEvent of the tests may be bound to.
    std::function<void(TObject* Sender)> Hook;
    std::function<void(TObject* Sender)> OtherHook;
    void HookEvent(TObject* Sender) { Hook(Sender); }
    void OtherHookEvent(TObject* Sender) { OtherHook(Sender); }
    // Logs "Exception <message>"; for Application->OnException.
    void RecordException(TObject* Sender, Exception* E);

    void FormActivate(TObject* Sender);
    void FilterExecute(TObject* Sender);
    void GotoExecute(TObject* Sender);
    void GotoUpdate(TObject* Sender);
    void CloseItemClick(TObject* Sender);
    void SelectAllClick(TObject* Sender);
    void PopupMenu1Popup(TObject* Sender);
};
