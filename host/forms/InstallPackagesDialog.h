// The Install Packages dialog: lists the loaded design packages with their
// descriptions; Remove unloads the selected one (its wizards and their
// windows go with it), Add loads the file named in the edit box. Failures
// are error boxes and the dialog stays.
#pragma once

#include "vcl/Forms.h"
#include "vcl/ListView.h"
#include "vcl/StdCtrls.h"

class TPackageList;

class TInstallPackagesDialog : public TForm {
    RTL_CLASS(TInstallPackagesDialog, TForm)
public:
    TInstallPackagesDialog(TComponent* owner, TPackageList& packages);

    TLabel* PackagesLabel = nullptr;
    TListView* PackageList = nullptr;
    TButton* RemoveButton = nullptr;
    TLabel* PathLabel = nullptr;
    TEdit* PathEdit = nullptr;
    TButton* AddButton = nullptr;
    TButton* OkButton = nullptr;

    void PackageListSelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void RemoveButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);

private:
    void FillList();
    TPackageList& FPackages;
};
