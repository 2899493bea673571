// Component|Install Packages...: the design packages loaded, removed and added.
object InstallPackagesDialog: TInstallPackagesDialog
  BorderStyle = bsDialog
  Caption = 'Install Packages'
  ClientWidth = 460
  ClientHeight = 292
  Position = poScreenCenter
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  PixelsPerInch = 96
  TextHeight = 13
  object PackagesLabel: TLabel
    Left = 12
    Top = 10
    Caption = 'Design &packages'
    FocusControl = PackageList
  end
  object PackageList: TListView
    Left = 12
    Top = 28
    Width = 436
    Height = 150
    ViewStyle = vsReport
    RowSelect = True
    ReadOnly = True
    HideSelection = False
    TabOrder = 0
    Columns = <
      item
        Caption = 'Description'
        Width = 250
      end
      item
        Caption = 'File'
        Tag = 1
        Width = 180
      end>
    OnSelectItem = PackageListSelectItem
  end
  object RemoveButton: TButton
    Left = 373
    Top = 186
    Caption = '&Remove'
    Enabled = False
    TabOrder = 1
    OnClick = RemoveButtonClick
  end
  object PathLabel: TLabel
    Left = 12
    Top = 222
    Caption = 'Package &file:'
    FocusControl = PathEdit
  end
  object PathEdit: TEdit
    Left = 92
    Top = 218
    Width = 274
    Height = 21
    TabOrder = 2
  end
  object AddButton: TButton
    Left = 373
    Top = 216
    Caption = '&Add'
    TabOrder = 3
    OnClick = AddButtonClick
  end
  object OkButton: TButton
    Left = 373
    Top = 256
    Caption = 'OK'
    Default = True
    Cancel = True
    ModalResult = 1
    TabOrder = 4
  end
end
