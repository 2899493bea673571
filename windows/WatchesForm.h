// Unit WatchesForm: the viewer's watches and the log of their changes. It
// shows what the viewer's watch list holds, as it reads the watches again
// at idle moments, so values and log entries come while it is open.
// Remove lets a watch go; Clear log empties the log; Copy and Copy all take
// log rows as the Find window's results are taken.
#pragma once

#include <cstdint>

#include "vcl/ActnList.h"
#include "vcl/Forms.h"
#include "vcl/ListView.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"
#include "viewer/Watches.h"

class TWatchesForm : public TForm {
    RTL_CLASS(TWatchesForm, TForm)
public:
    TWatchesForm(TComponent* Owner, TCWatchList& Watches);

    TLabel* WatchesLabel = nullptr;
    TListView* WatchList = nullptr;
    TLabel* LogLabel = nullptr;
    TListView* LogList = nullptr;
    TButton* RemoveButton = nullptr;
    TButton* ClearLogButton = nullptr;
    TButton* CloseButton = nullptr;
    TActionList* WatchActions = nullptr;
    TAction* RemoveAction = nullptr;
    TAction* ClearLogAction = nullptr;
    TAction* CopyAction = nullptr;
    TAction* CopyAllAction = nullptr;
    TPopupMenu* LogMenu = nullptr;
    TMenuItem* Copy1 = nullptr;
    TMenuItem* Copyall1 = nullptr;

    void RemoveActionExecute(TObject* Sender);
    void RemoveActionUpdate(TObject* Sender);
    void ClearLogActionExecute(TObject* Sender);
    void ClearLogActionUpdate(TObject* Sender);
    void CopyActionExecute(TObject* Sender);
    void CopyActionUpdate(TObject* Sender);
    void CopyAllActionExecute(TObject* Sender);
    void CopyAllActionUpdate(TObject* Sender);
    void LogListKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);

    // The lists as the watches hold them now; only what changed since.
    void ShowWatches();

private:
    void ShowLog();

    TCWatchList& FWatches;
    std::uint64_t FShownRevision = UINT64_MAX;
    std::size_t FShownDropped = 0;
    TListenerHandle FIdleListener;
};
