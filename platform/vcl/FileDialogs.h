// The file dialogs: TOpenDialog and TSaveDialog, components whose Execute
// shows a modal form with the folder's subfolders, its files that match
// the filter and an edit box for the name, and returns whether the user
// chose a file (FileName then holds its full path).
//
// Mouse: a click on a file puts its name in the box, a double click on a
// file chooses it and one on a folder opens it (".." is the folder above).
// Keys: arrows, PgUp/PgDn, Home/End and typing a name's first letters move
// in the lists; Enter opens the selected folder in the folder list and
// otherwise chooses what the box names (a folder's name or path opens that
// folder); Backspace in a list goes up a folder; Tab moves between the
// parts; Esc cancels.
#pragma once

#include <string>

#include "vcl/Forms.h"

class TLabel;
class TEdit;
class TButton;
class TListView;
class TListItem;

RTL_ENUM(TOpenOption, ofOverwritePrompt, ofFileMustExist, ofPathMustExist);
RTL_SET(TOpenOptions, TOpenOption);

enum class TFileDialogKind { Open, Save };

// What a dialog asks for, and what it holds once the user has chosen.
struct TFileDialogRequest {
    TFileDialogKind Kind = TFileDialogKind::Open;
    AnsiString Title;       // empty: "Open" or "Save As"
    AnsiString InitialDir;  // empty: the folder of FileName, or the current folder
    AnsiString FileName;    // the name the box starts with; the full path chosen
    AnsiString Filter;      // "Snapshots (*.qvsnap)|*.qvsnap": its first name and masks
    AnsiString DefaultExt;  // added to a name typed without an extension
    TOpenOptions Options;
};

class TFileDialogForm : public TForm {
    RTL_CLASS(TFileDialogForm, TForm)
public:
    TFileDialogForm(TComponent* owner, const TFileDialogRequest& request);

    // The folder shown, as a full path.
    const std::string& GetFolder() const { return FFolder; }
    // Shows another folder; one that cannot be read is refused with a
    // message box, and the folder shown stays. Returns whether it moved.
    bool OpenFolder(const std::string& path);
    // The file chosen, once ShowModal has returned mrOk.
    const AnsiString& GetChosenFile() const { return FChosen; }
    // What the OK button does: chooses the file the box names (asking
    // before one is replaced), or opens the folder it names.
    void Accept();

    TLabel* FolderLabel;
    TListView* FolderList;
    TListView* FileList;
    TLabel* FileNameLabel;
    TEdit* FileNameEdit;
    TLabel* FilterLabel;
    TButton* OKButton;
    TButton* CancelButton;

    void FolderListDblClick(TObject* Sender);
    void FolderListKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void FileListSelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void FileListDblClick(TObject* Sender);
    void FileListKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void OKButtonClick(TObject* Sender);

private:
    void OpenSelectedFolder();
    template <class T>
    T* Add(const char* name, const TRect& bounds);
    bool Refuse(const AnsiString& message);
    // The path the box names, with the default extension where it has none.
    std::string NamedPath() const;

    TFileDialogRequest FRequest;
    AnsiString FMasks;
    std::string FFolder;
    AnsiString FChosen;
};

class TOpenDialog : public TComponent {
    RTL_CLASS(TOpenDialog, TComponent)
public:
    explicit TOpenDialog(TComponent* owner);
    // Shows the dialog modally; true when a file was chosen.
    bool Execute();

    const AnsiString& GetFileName() const { return FRequest.FileName; }
    void SetFileName(const AnsiString& name) { FRequest.FileName = name; }
    const AnsiString& GetInitialDir() const { return FRequest.InitialDir; }
    void SetInitialDir(const AnsiString& folder) { FRequest.InitialDir = folder; }
    const AnsiString& GetFilter() const { return FRequest.Filter; }
    void SetFilter(const AnsiString& filter) { FRequest.Filter = filter; }
    const AnsiString& GetDefaultExt() const { return FRequest.DefaultExt; }
    void SetDefaultExt(const AnsiString& ext) { FRequest.DefaultExt = ext; }
    const AnsiString& GetTitle() const { return FRequest.Title; }
    void SetTitle(const AnsiString& title) { FRequest.Title = title; }
    TOpenOptions GetOptions() const { return FRequest.Options; }
    void SetOptions(TOpenOptions options) { FRequest.Options = options; }

protected:
    TOpenDialog(TComponent* owner, TFileDialogKind kind);

private:
    TFileDialogRequest FRequest;
};

class TSaveDialog : public TOpenDialog {
    RTL_CLASS(TSaveDialog, TOpenDialog)
public:
    explicit TSaveDialog(TComponent* owner);
};
