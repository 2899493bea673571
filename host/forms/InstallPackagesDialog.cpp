/*
 * Shows a package list that it holds by reference and changes through the buttons. Each unload and
 * each successful load is followed by a complete refill, so row i stands for package i.
 */
#include "host/forms/InstallPackagesDialog.h"

#include <filesystem>

#include "host/PackageList.h"
#include "vcl/Dialogs.h"

RTL_PUBLISHED(TInstallPackagesDialog) {
    RTL_FIELDS(PackagesLabel, PackageList, RemoveButton, PathLabel, PathEdit, AddButton, OkButton);
    RTL_METHODS(PackageListSelectItem, RemoveButtonClick, AddButtonClick);
}

TInstallPackagesDialog::TInstallPackagesDialog(TComponent* owner, TPackageList& packages)
    : TForm(owner), FPackages(packages) {
    ReadFormResource();
    FillList();
}

void TInstallPackagesDialog::FillList() {
    TListItems* rows = PackageList->GetItems();
    rows->BeginUpdate();
    rows->Clear();
    for (int i = 0; i < FPackages.Count(); ++i) {
        const TPackage& package = FPackages.Package(i);
        TListItem* row = rows->Add();
        row->SetCaption(package.Description());
        // Shows the file name without its directory: /a/b/c.so becomes c.so.
        row->GetSubItems()->Add(std::filesystem::path(package.FileName().str()).filename().string());
    }
    rows->EndUpdate();
    // The old rows are gone and their selection with them, so Remove waits for a new choice.
    RemoveButton->SetEnabled(false);
}

void TInstallPackagesDialog::PackageListSelectItem(TObject*, TListItem*, bool) {
    RemoveButton->SetEnabled(PackageList->GetSelected() != nullptr);
}

void TInstallPackagesDialog::RemoveButtonClick(TObject*) {
    TListItem* row = PackageList->GetSelected();
    if (!row) return;
    // The row's index serves as the package's index, which holds only while the rows keep the
    // order FillList gave them.
    FPackages.Unload(row->GetIndex());
    FillList();
}

void TInstallPackagesDialog::AddButtonClick(TObject*) {
    AnsiString path = PathEdit->GetText();
    if (path.IsEmpty()) {
        MessageDlg("Type the file name of the package to add.", mtError, {mbOK}, 0);
        return;
    }
    // A failed load changed nothing: the selection and Remove stay as they were.
    if (!FPackages.Load(path)) return;
    PathEdit->SetText("");
    FillList();
}
