/*
 * Runs the open and save file dialogs: a modal form with a folder list, a file list and a name
 * field, and the components that show it. A dialog component holds a request, and Execute builds a
 * form from it, shows it and copies the chosen path back when the form ends with mrOk. Within the
 * form, OpenFolder fills both lists from one listing, and the list handlers either move to another
 * folder or put a file's name into the name field. Double click on a file and the OK button meet
 * in Accept, which reads only the name field and the current folder, and either moves, refuses or
 * closes the form.
 */
#include "vcl/FileDialogs.h"

#include <filesystem>

#include "rtl/ObjectWatch.h"
#include "vcl/Dialogs.h"
#include "vcl/FolderListing.h"
#include "vcl/ListView.h"
#include "vcl/StdCtrls.h"

namespace fs = std::filesystem;

namespace {

// OpenSelectedFolder recognises the way up by this caption, so the row OpenFolder adds and the
// comparison there must use the same text.
constexpr const char* UpRow = "..";

// "Snapshots (*.qvsnap)|*.qvsnap|...": the first name and its masks.
void SplitFilter(const AnsiString& filter, AnsiString& name, AnsiString& masks) {
    const std::string& text = filter.str();
    const std::size_t bar = text.find('|');
    name = AnsiString(text.substr(0, bar));
    // Without a bar the whole text is the name, and the masks keep what the caller had in them.
    if (bar == std::string::npos) return;
    const std::size_t next = text.find('|', bar + 1);
    // The masks end at the second bar or, without one, at the end of the text. For "A|*.a|B|*.b"
    // the bars are at 1 and 5, so 5 - 1 - 1 = 3 characters are taken: "*.a".
    masks = AnsiString(text.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1));
}

// The request's folder wins, then the folder of its file name if that exists, then the current
// one. InitialDir is returned unchecked; the constructor falls back when it cannot be opened.
std::string StartFolder(const TFileDialogRequest& request) {
    std::error_code error;
    if (!request.InitialDir.IsEmpty()) return request.InitialDir.str();
    const fs::path parent = fs::path(request.FileName.str()).parent_path();
    if (!parent.empty() && fs::is_directory(parent, error)) return parent.string();
    return fs::current_path(error).string();
}

// The size in bytes, or an empty text when it cannot be read, so that one such file does not stop
// the listing.
AnsiString SizeText(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    return error ? AnsiString() : AnsiString(std::to_string(size));
}

}  // namespace

RTL_PUBLISHED(TFileDialogForm) {
    RTL_FIELDS(FolderLabel, FolderList, FileList, FileNameLabel, FileNameEdit, FilterLabel, OKButton, CancelButton);
    RTL_METHODS(FolderListDblClick, FolderListKeyDown, FileListSelectItem, FileListDblClick, FileListKeyDown,
                OKButtonClick);
}

// The bounds are edges, not a size: {8, 26, 176, 262} gives a control 168 wide and 236 high. The
// form is both owner and parent.
template <class T>
T* TFileDialogForm::Add(const char* name, const TRect& bounds) {
    auto* control = new T(this);
    control->SetName(name);
    control->SetParent(this);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
    return control;
}

TFileDialogForm::TFileDialogForm(TComponent* owner, const TFileDialogRequest& request)
    : TForm(owner), FRequest(request) {
    const bool save = request.Kind == TFileDialogKind::Save;
    SetName("FileDialogForm");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetCaption(!request.Title.IsEmpty() ? request.Title : AnsiString(save ? "Save As" : "Open"));
    SetClientWidth(520);
    SetClientHeight(330);

    FolderLabel = Add<TLabel>("FolderLabel", {8, 8, 512, 22});
    FolderLabel->SetShowAccelChar(false);
    FolderList = Add<TListView>("FolderList", {8, 26, 176, 262});
    FileList = Add<TListView>("FileList", {184, 26, 512, 262});
    for (TListView* list : {FolderList, FileList}) {
        list->SetViewStyle(vsReport);
        list->SetReadOnly(true);
        list->SetRowSelect(true);
        list->SetHideSelection(false);
    }
    FolderList->GetColumns()->Add()->SetCaption("Folders");
    FolderList->GetColumns()->GetItem(0)->SetWidth(150);
    FileList->GetColumns()->Add()->SetCaption("Name");
    FileList->GetColumns()->GetItem(0)->SetWidth(220);
    FileList->GetColumns()->Add()->SetCaption("Size");
    FileList->GetColumns()->GetItem(1)->SetWidth(80);
    FileList->GetColumns()->GetItem(1)->SetAlignment(taRightJustify);

    FileNameLabel = Add<TLabel>("FileNameLabel", {8, 274, 88, 288});
    FileNameLabel->SetCaption("File &name:");
    FileNameEdit = Add<TEdit>("FileNameEdit", {88, 270, 412, 291});
    FileNameEdit->SetText(AnsiString(fs::path(request.FileName.str()).filename().string()));
    FilterLabel = Add<TLabel>("FilterLabel", {8, 302, 412, 316});
    FilterLabel->SetShowAccelChar(false);
    AnsiString filterName;
    // Fills FMasks, which OpenFolder lists with, so this must come before the first folder is
    // opened below.
    SplitFilter(request.Filter, filterName, FMasks);
    FilterLabel->SetCaption("Files of type: " + (filterName.IsEmpty() ? AnsiString("All files") : filterName));
    OKButton = Add<TButton>("OKButton", {424, 268, 512, 293});
    OKButton->SetCaption(save ? "&Save" : "&Open");
    OKButton->SetDefault(true);
    CancelButton = Add<TButton>("CancelButton", {424, 298, 512, 323});
    CancelButton->SetCaption("Cancel");
    CancelButton->SetCancel(true);
    CancelButton->SetModalResult(mrCancel);

    FolderList->OnDblClick = TNotifyEvent(this, &TFileDialogForm::FolderListDblClick);
    FolderList->OnKeyDown = TKeyEvent(this, &TFileDialogForm::FolderListKeyDown);
    FileList->OnSelectItem = TLVSelectItemEvent(this, &TFileDialogForm::FileListSelectItem);
    FileList->OnDblClick = TNotifyEvent(this, &TFileDialogForm::FileListDblClick);
    FileList->OnKeyDown = TKeyEvent(this, &TFileDialogForm::FileListKeyDown);
    OKButton->OnClick = TNotifyEvent(this, &TFileDialogForm::OKButtonClick);

    std::error_code error;
    // Comes after the controls are made, since OpenFolder writes to the label and both lists. When
    // the start folder is refused, the user sees why and the current folder is tried instead.
    if (!OpenFolder(StartFolder(request))) OpenFolder(fs::current_path(error).string());
    // The name it starts with is selected, so that a name typed replaces it.
    SetActiveControl(FileNameEdit);
    FileNameEdit->SelectAll();
}

// Reads the listing before touching FFolder or the lists, so a folder that cannot be read leaves
// the dialog showing the one before. Returns whether it moved.
bool TFileDialogForm::OpenFolder(const std::string& path) {
    std::error_code error;
    fs::path folder = fs::weakly_canonical(fs::absolute(path, error), error);
    // When the path cannot be resolved on disk, it is only tidied as text, and the listing then
    // decides whether it can be opened.
    if (error) folder = fs::path(path).lexically_normal();
    TFolderListing listing = ListFolder(folder.string(), FMasks);
    if (!listing.Error.IsEmpty())
        return Refuse("Cannot read the folder \"" + AnsiString(folder.string()) + "\": " + listing.Error + ".");
    FFolder = folder.string();
    FolderLabel->SetCaption("Look in: " + AnsiString(FFolder));
    FolderList->GetItems()->BeginUpdate();
    FolderList->GetItems()->Clear();
    // A root such as "/" has no relative part and so gets no row leading up.
    if (folder.has_relative_path()) FolderList->GetItems()->Add()->SetCaption(UpRow);
    for (const AnsiString& name : listing.Folders) FolderList->GetItems()->Add()->SetCaption(name);
    FolderList->GetItems()->EndUpdate();
    // So that the keys move from the top of the new folder.
    if (FolderList->GetItems()->GetCount() > 0) FolderList->SetSelected(FolderList->GetItems()->GetItem(0));
    FileList->GetItems()->BeginUpdate();
    FileList->GetItems()->Clear();
    for (const AnsiString& name : listing.Files) {
        TListItem* row = FileList->GetItems()->Add();
        row->SetCaption(name);
        row->GetSubItems()->Add(SizeText(folder / name.str()));
    }
    FileList->GetItems()->EndUpdate();
    return true;
}

// Returns false so that OpenFolder can show the message and report failure in one statement;
// Accept drops the result.
bool TFileDialogForm::Refuse(const AnsiString& message) {
    ShowMessage(message);
    return false;
}

void TFileDialogForm::OpenSelectedFolder() {
    TListItem* row = FolderList->GetSelected();
    if (!row) return;
    const fs::path folder(FFolder);
    OpenFolder((row->GetCaption() == UpRow ? folder.parent_path() : folder / row->GetCaption().str()).string());
}

// A relative name is taken from the shown folder, an absolute one stands as typed. With DefaultExt
// "txt" and the folder /data, "a" becomes /data/a.txt, while "a.log" keeps its extension. The name
// of an existing folder gets none, so that Accept can still recognise it and open it.
std::string TFileDialogForm::NamedPath() const {
    fs::path named(FileNameEdit->GetText().Trim().str());
    if (named.is_relative()) named = fs::path(FFolder) / named;
    std::error_code error;
    if (!named.has_extension() && !FRequest.DefaultExt.IsEmpty() && !fs::is_directory(named, error))
        named += "." + FRequest.DefaultExt.str();
    return named.lexically_normal().string();
}

// The order matters: a folder is entered rather than chosen, then the parent folder must exist,
// and only then do the options about the file itself apply. Each early return leaves the dialog
// open.
void TFileDialogForm::Accept() {
    if (FileNameEdit->GetText().Trim().IsEmpty()) return;
    const std::string path = NamedPath();
    std::error_code error;
    if (fs::is_directory(path, error)) {
        // The name is cleared only after a move; if the folder is refused, what was typed stays to
        // be corrected.
        if (OpenFolder(path)) FileNameEdit->SetText("");
        return;
    }
    const AnsiString shown = "\"" + AnsiString(path) + "\"";
    if (!fs::is_directory(fs::path(path).parent_path(), error))
        return void(Refuse("The folder of " + shown + " does not exist."));
    const bool exists = fs::exists(path, error);
    if (FRequest.Kind == TFileDialogKind::Open && FRequest.Options.Contains(ofFileMustExist) && !exists)
        return void(Refuse(shown + " was not found."));
    // The question comes last in the condition, so it is asked only when saving over something
    // that exists with the option set. Any answer but Yes goes back to the dialog.
    if (FRequest.Kind == TFileDialogKind::Save && exists && FRequest.Options.Contains(ofOverwritePrompt) &&
        MessageDlg(shown + " already exists.\nDo you want to replace it?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo},
                   0) != mrYes)
        return;
    // Set before the modal result, because Execute reads the chosen file as soon as it sees mrOk.
    FChosen = AnsiString(path);
    SetModalResult(mrOk);
}

void TFileDialogForm::FolderListDblClick(TObject*) { OpenSelectedFolder(); }

// A key used here is set to 0 to mark it as handled; others return early with Key untouched.
// Backspace at the root opens the root again, as its parent path is itself.
void TFileDialogForm::FolderListKeyDown(TObject*, std::uint16_t& Key, TShiftState) {
    if (Key == VK_RETURN) OpenSelectedFolder();
    else if (Key == VK_BACK) OpenFolder(fs::path(FFolder).parent_path().string());
    else return;
    Key = 0;
}

// Losing the selection is ignored, so the name field keeps its text when a row is deselected.
void TFileDialogForm::FileListSelectItem(TObject*, TListItem* Item, bool Selected) {
    if (Selected && Item) FileNameEdit->SetText(Item->GetCaption());
}

// The row only has to be there: the path comes from the name field, which FileListSelectItem fills
// when a row is selected.
void TFileDialogForm::FileListDblClick(TObject*) {
    if (FileList->GetSelected()) Accept();
}

// Only Backspace is taken, to go up a folder; Return passes through unchanged.
void TFileDialogForm::FileListKeyDown(TObject*, std::uint16_t& Key, TShiftState) {
    if (Key != VK_BACK) return;
    OpenFolder(fs::path(FFolder).parent_path().string());
    Key = 0;
}

void TFileDialogForm::OKButtonClick(TObject*) { Accept(); }

RTL_PUBLISHED(TOpenDialog) {
    p.Property("DefaultExt", &TOpenDialog::GetDefaultExt, &TOpenDialog::SetDefaultExt);
    p.Property("FileName", &TOpenDialog::GetFileName, &TOpenDialog::SetFileName);
    p.Property("Filter", &TOpenDialog::GetFilter, &TOpenDialog::SetFilter);
    p.Property("InitialDir", &TOpenDialog::GetInitialDir, &TOpenDialog::SetInitialDir);
    p.Property("Options", &TOpenDialog::GetOptions, &TOpenDialog::SetOptions);
    p.Property("Title", &TOpenDialog::GetTitle, &TOpenDialog::SetTitle);
}

TOpenDialog::TOpenDialog(TComponent* owner) : TOpenDialog(owner, TFileDialogKind::Open) {}

// The kind is the only thing that sets the open and save dialogs apart; the form reads it for its
// captions and its checks.
TOpenDialog::TOpenDialog(TComponent* owner, TFileDialogKind kind) : TComponent(owner) { FRequest.Kind = kind; }

bool TOpenDialog::Execute() {
    // Freed here unless something freed it while it was up.
    TScopedComponent<TFileDialogForm> form(new TFileDialogForm(Application, FRequest));
    // ShowModal runs first, and the form is tested after it, before anything is read from it. On
    // any other result FileName stays as it was; after mrOk it holds the full path, from which the
    // next Execute takes its starting name.
    if (form->ShowModal() != mrOk || !form) return false;
    FRequest.FileName = form->GetChosenFile();
    return true;
}

RTL_PUBLISHED(TSaveDialog) {}

TSaveDialog::TSaveDialog(TComponent* owner) : TOpenDialog(owner, TFileDialogKind::Save) {}
