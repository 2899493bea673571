/*
 * Runs the open and save dialogs on real files in a temporary folder, with a driver in place of
 * the user. Execute returns only when the dialog has closed, so everything to be done meanwhile is
 * queued beforehand as steps, and the steps themselves must bring the dialog to its end. Each step
 * finds the form that the step before left active, which may be the dialog or a message box over
 * it. The outcome is read after Execute, from its result and the dialog's file name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/HeadlessDriver.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"
#include "vcl/Dialogs.h"
#include "vcl/FileDialogs.h"
#include "vcl/FolderListing.h"
#include "vcl/ListView.h"
#include "vcl/StdCtrls.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test:
//   b.qvsnap  A.qvsnap  notes.txt  .hidden.qvsnap  Sub/  sub2/inner.qvsnap  .git/
class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // The folders come first, since opening sub2/inner.qvsnap for writing does not create
        // sub2. Every file holds five bytes, which the size column later shows as "5".
        for (const char* folder : {"Sub", "sub2", ".git"}) fs::create_directories(FRoot / folder);
        for (const char* file : {"b.qvsnap", "A.qvsnap", "notes.txt", ".hidden.qvsnap", "sub2/inner.qvsnap"})
            std::ofstream(FRoot / file) << "12345";
    }

    // Fetched anew in each step, because the active form may have changed. Another kind of form,
    // such as a message box, gives a failure and a null pointer.
    static TFileDialogForm* Dialog(THeadlessDriver& d) {
        auto* form = dynamic_cast<TFileDialogForm*>(d.ActiveForm());
        EXPECT_NE(form, nullptr);
        return form;
    }
    // Copies the captions in the order shown, so one comparison checks the contents and the
    // sorting together.
    static std::vector<std::string> Rows(TListView* list) {
        std::vector<std::string> rows;
        for (int i = 0; i < list->GetItems()->GetCount(); ++i)
            rows.push_back(list->GetItems()->GetItem(i)->GetCaption().str());
        return rows;
    }
    // Finds a row by its exact caption, so that a test does not depend on where sorting puts it.
    static TListItem* Row(TListView* list, const char* caption) {
        for (int i = 0; i < list->GetItems()->GetCount(); ++i)
            if (list->GetItems()->GetItem(i)->GetCaption() == caption) return list->GetItems()->GetItem(i);
        ADD_FAILURE() << "no row " << caption;
        return nullptr;
    }
    // An open dialog on the folder, with what the steps do to it.
    bool Open(TOpenDialog& dialog, std::vector<THeadlessDriver::TStep> steps) {
        dialog.SetInitialDir(AnsiString(FRoot.string()));
        // Pairs of a description and its masks, divided by bars. The dialog starts with the first
        // pair, so notes.txt does not show up in the lists below.
        dialog.SetFilter("Snapshots (*.qvsnap)|*.qvsnap|All files|*");
        dialog.SetDefaultExt("qvsnap");
        THeadlessDriver driver;
        // The steps are queued before Execute, which does not return until the dialog has closed.
        // The driver has to live until then.
        for (auto& step : steps) driver.Then(std::move(step));
        return dialog.Execute();
    }

    // Must stay above FRoot, which is bound to the path obtained from it.
    TTempFolder FTemp{"file-dialogs"};
    const fs::path& FRoot = FTemp.Path();
};

}  // namespace

TEST_F(FileDialogs, ListFoldersThenMatchingFilesSortedAsTheUserReads) {
    const TFolderListing listing = ListFolder(FRoot.string(), "*.qvsnap");
    // Names that start with a dot are left out, here .git, and .hidden.qvsnap from the files.
    // Folders are listed whatever the mask says.
    EXPECT_EQ(listing.Folders, (std::vector<AnsiString>{"Sub", "sub2"}));
    EXPECT_EQ(listing.Files, (std::vector<AnsiString>{"A.qvsnap", "b.qvsnap"}));
    // Masks are divided by semicolons and a file may match any of them, so notes.txt joins the two
    // snapshots. An empty mask lets every file through, which gives the same three.
    EXPECT_EQ(ListFolder(FRoot.string(), "*.txt;*.qvsnap").Files.size(), 3u);
    EXPECT_EQ(ListFolder(FRoot.string(), "").Files.size(), 3u);
    // A folder that is not there is reported in the listing's Error, not by an exception.
    EXPECT_NE(ListFolder((FRoot / "missing").string(), "").Error, "");
}

TEST_F(FileDialogs, AClickNamesAFileAndEnterChoosesIt) {
    TOpenDialog dialog(nullptr);
    const bool chosen =
        Open(dialog, {[&](THeadlessDriver& d) {
                          TFileDialogForm* form = Dialog(d);
                          EXPECT_EQ(form->GetCaption(), "Open");
                          EXPECT_EQ(form->FolderLabel->GetCaption(), "Look in: " + AnsiString(FRoot.string()));
                          // The way up stands first as "..", ahead of the sorted folders.
                          EXPECT_EQ(Rows(form->FolderList), (std::vector<std::string>{"..", "Sub", "sub2"}));
                          EXPECT_EQ(Rows(form->FileList), (std::vector<std::string>{"A.qvsnap", "b.qvsnap"}));
                          EXPECT_EQ(Row(form->FileList, "b.qvsnap")->GetSubItems()->Get(0), "5");
                          // Only selects the row. The name it puts in the box is checked in the
                          // next step, once the selection has been handled.
                          d.SelectRow(form->FileList, Row(form->FileList, "b.qvsnap"));
                      },
                      [&](THeadlessDriver& d) {
                          EXPECT_EQ(Dialog(d)->FileNameEdit->GetText(), "b.qvsnap");
                          d.Key(VK_RETURN);
                      }});
    EXPECT_TRUE(chosen);
    // The box showed just the name, but the dialog gives back the full path in the folder shown.
    EXPECT_EQ(dialog.GetFileName(), AnsiString((FRoot / "b.qvsnap").string()));
}

TEST_F(FileDialogs, FoldersOpenByDoubleClickEnterOrTypedNameAndBackspaceGoesUp) {
    TOpenDialog dialog(nullptr);
    const bool chosen = Open(dialog, {[&](THeadlessDriver& d) {
                                          TFileDialogForm* form = Dialog(d);
                                          // The double click opens the row that is selected, so
                                          // the selection has to come first.
                                          d.SelectRow(form->FolderList, Row(form->FolderList, "sub2"));
                                          d.DblClick(form->FolderList);
                                      },
                                      [&](THeadlessDriver& d) {
                                          TFileDialogForm* form = Dialog(d);
                                          EXPECT_EQ(form->GetFolder(), (FRoot / "sub2").string());
                                          EXPECT_EQ(Rows(form->FileList), (std::vector<std::string>{"inner.qvsnap"}));
                                          d.Key(VK_BACK);  // the folder list has the focus, on ".."
                                      },
                                      [&](THeadlessDriver& d) {
                                          TFileDialogForm* form = Dialog(d);
                                          // Going up gives the plain path of the parent, with no
                                          // ".." left in it.
                                          EXPECT_EQ(form->GetFolder(), FRoot.string());
                                          d.Focus(form->FolderList);
                                          // The rows are "..", "Sub" and "sub2", so End goes to
                                          // sub2 and Enter opens it.
                                          d.Key(VK_END);
                                          d.Key(VK_RETURN);  // opens sub2, the last folder
                                      },
                                      [&](THeadlessDriver& d) {
                                          TFileDialogForm* form = Dialog(d);
                                          EXPECT_EQ(form->GetFolder(), (FRoot / "sub2").string());
                                          d.Focus(form->FileNameEdit);
                                          // Typed names are taken from the folder shown: from
                                          // sub2, "../Sub" leads to the Sub beside it.
                                          d.Type("../Sub");
                                          d.Key(VK_RETURN);  // a typed folder opens it and empties the box
                                      },
                                      [&](THeadlessDriver& d) {
                                          TFileDialogForm* form = Dialog(d);
                                          EXPECT_EQ(form->GetFolder(), (FRoot / "Sub").string());
                                          // The box must be empty here, as the next name is typed
                                          // into it without clearing it first.
                                          EXPECT_EQ(form->FileNameEdit->GetText(), "");
                                          d.Type("../sub2/inner");  // the default extension is added
                                          d.Key(VK_RETURN);
                                      }});
    EXPECT_TRUE(chosen);
    EXPECT_EQ(dialog.GetFileName(), AnsiString((FRoot / "sub2" / "inner.qvsnap").string()));
}

TEST_F(FileDialogs, ANameTypedReplacesTheOneGivenAndEscapeCancelsLeavingIt) {
    TOpenDialog dialog(nullptr);
    dialog.SetFileName("before.qvsnap");
    EXPECT_FALSE(Open(dialog, {[&](THeadlessDriver& d) {
                                   EXPECT_EQ(Dialog(d)->FileNameEdit->GetText(), "before.qvsnap");
                                   // Typing takes the place of the whole name instead of adding to
                                   // it, so the box holds "x" and not "before.qvsnapx".
                                   d.Type("x");
                               },
                               [&](THeadlessDriver& d) {
                                   EXPECT_EQ(Dialog(d)->FileNameEdit->GetText(), "x");
                                   d.Key(VK_ESCAPE);
                               }}));
    // What was typed is dropped with the dialog: the file name is the one given before Execute.
    EXPECT_EQ(dialog.GetFileName(), "before.qvsnap");
}

TEST_F(FileDialogs, NamesThatCannotBeChosenAreRefusedWithAMessageAndTheDialogStays) {
    struct Case {
        TFileDialogKind Kind;
        // Decides which check applies: ofFileMustExist turns away names that are not there,
        // ofOverwritePrompt asks about those that are.
        TOpenOptions Options;
        // The default extension is added before the checks, so "A" meets the existing A.qvsnap.
        // For "nowhere/x" it is the folder that is missing, which has a message of its own.
        const char* Typed;
        const char* Message;   // the box's text after the quoted path
        std::uint16_t Answer;  // the key that closes the box
        bool Chosen;           // once the box is closed
    } cases[] = {
        {TFileDialogKind::Open, {ofFileMustExist}, "missing", "was not found.", VK_RETURN, false},
        {TFileDialogKind::Open, {ofFileMustExist}, "nowhere/x", "does not exist.", VK_RETURN, false},
        {TFileDialogKind::Save,
         {ofOverwritePrompt},
         "A",
         "already exists.\nDo you want to replace it?",
         VK_ESCAPE,
         false},
        {TFileDialogKind::Save,
         {ofOverwritePrompt},
         "A",
         "already exists.\nDo you want to replace it?",
         VK_RETURN,
         true},
    };
    for (const Case& c : cases) {
        // Both kinds are held as a TOpenDialog, so Open can run a save dialog just the same.
        std::unique_ptr<TOpenDialog> dialog(c.Kind == TFileDialogKind::Save ? new TSaveDialog(nullptr)
                                                                            : new TOpenDialog(nullptr));
        dialog->SetOptions(c.Options);
        const bool chosen = Open(*dialog, {[&](THeadlessDriver& d) {
                                               d.Type(c.Typed);
                                               d.Key(VK_RETURN);
                                           },
                                           [&](THeadlessDriver& d) {
                                               auto* box = dynamic_cast<TMessageForm*>(d.ActiveForm());
                                               // A failed assertion in a step leaves only that
                                               // step's lambda, not the whole test.
                                               ASSERT_NE(box, nullptr) << c.Typed;
                                               const std::string text = box->GetMessageLabel()->GetCaption().str();
                                               EXPECT_NE(text.find(c.Message), std::string::npos) << text;
                                               d.Key(c.Answer);
                                           },
                                           [&](THeadlessDriver& d) {
                                               // After a refusal the file dialog must be active
                                               // again, and Escape then ends it so that Execute
                                               // returns false. When the answer was to replace the
                                               // file, the dialog closes with the box and nothing
                                               // is left to press.
                                               if (!c.Chosen) {
                                                   ASSERT_NE(dynamic_cast<TFileDialogForm*>(d.ActiveForm()), nullptr);
                                                   d.Key(VK_ESCAPE);
                                               }
                                           }});
        EXPECT_EQ(chosen, c.Chosen) << c.Typed;
        // The path ends in A.qvsnap, the typed name with the extension added.
        if (c.Chosen) EXPECT_EQ(dialog->GetFileName(), AnsiString((FRoot / "A.qvsnap").string()));
    }
}

TEST_F(FileDialogs, AFolderThatCannotBeReadIsRefusedAndTheOneShownStays) {
    TSaveDialog dialog(nullptr);
    EXPECT_FALSE(Open(
        dialog, {[&](THeadlessDriver& d) {
                     TFileDialogForm* form = Dialog(d);
                     EXPECT_EQ(form->GetCaption(), "Save As");
                     EXPECT_EQ(form->OKButton->GetCaption(), "&Save");
                     // The folder goes after the dialog has listed it, so its row is still there
                     // to open while reading it must fail.
                     fs::remove_all(FRoot / "Sub");
                     d.SelectRow(form->FolderList, Row(form->FolderList, "Sub"));
                     d.DblClick(form->FolderList);
                 },
                 [&](THeadlessDriver& d) {
                     auto* box = dynamic_cast<TMessageForm*>(d.ActiveForm());
                     ASSERT_NE(box, nullptr);
                     // rfind with position 0 looks only at the start, so this checks that the
                     // message begins with these words whatever path follows.
                     EXPECT_EQ(box->GetMessageLabel()->GetCaption().str().rfind("Cannot read the folder \"", 0), 0u);
                     d.Key(VK_RETURN);
                 },
                 [&](THeadlessDriver& d) {
                     // The failed change leaves the dialog on its former folder, still open and
                     // ready to be cancelled.
                     EXPECT_EQ(Dialog(d)->GetFolder(), FRoot.string());
                     d.Key(VK_ESCAPE);
                 }}));
}
