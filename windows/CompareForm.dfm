object CompareForm: TCompareForm
  Left = 200
  Top = 120
  Width = 800
  Height = 460
  ActiveControl = FilterEdit
  Caption = 'Compare with snapshot'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  KeyPreview = True
  OldCreateOrder = False
  Position = poOwnerFormCenter
  PixelsPerInch = 96
  TextHeight = 13
  OnKeyDown = FormKeyDown
  object SummaryLabel: TLabel
    Left = 8
    Top = 10
    Caption = ''
    ShowAccelChar = False
  end
  object FilterLabel: TLabel
    Left = 8
    Top = 34
    Caption = 'Filter:'
  end
  object FilterEdit: TEdit
    Left = 52
    Top = 30
    Width = 640
    Height = 21
    Anchors = [akLeft, akTop, akRight]
    TabOrder = 0
    OnChange = FilterEditChange
  end
  object DifferenceList: TListView
    Left = 8
    Top = 58
    Width = 684
    Height = 320
    Anchors = [akLeft, akTop, akRight, akBottom]
    Columns = <
      item
        Caption = 'Object'
        Width = 170
      end
      item
        Caption = 'Property'
        Tag = 1
        Width = 100
      end
      item
        Caption = 'Old value'
        Tag = 2
        Width = 110
      end
      item
        Caption = 'New value'
        Tag = 3
        Width = 110
      end
      item
        Caption = 'Path'
        CutStart = True
        Tag = 4
        Width = 400
      end>
    HideSelection = False
    MultiSelect = True
    PopupMenu = DifferenceMenu
    ReadOnly = True
    RowSelect = True
    TabOrder = 1
    ViewStyle = vsReport
    OnDblClick = DifferenceListDblClick
    OnKeyDown = DifferenceListKeyDown
  end
  object ProgressBar: TProgressBar
    Left = 8
    Top = 384
    Width = 684
    Height = 14
    Anchors = [akLeft, akRight, akBottom]
    Visible = False
  end
  object GoToButton: TButton
    Left = 704
    Top = 28
    Width = 75
    Height = 23
    Action = GoToAction
    Anchors = [akTop, akRight]
    Default = True
    TabOrder = 2
  end
  object StopButton: TButton
    Left = 704
    Top = 58
    Width = 75
    Height = 23
    Action = StopAction
    Anchors = [akTop, akRight]
    TabOrder = 3
  end
  object CloseButton: TButton
    Left = 704
    Top = 88
    Width = 75
    Height = 23
    Anchors = [akTop, akRight]
    Cancel = True
    Caption = 'Close'
    ModalResult = 2
    TabOrder = 4
  end
  object StatusBar: TStatusBar
    Left = 0
    Top = 414
    Width = 792
    Height = 19
    SimplePanel = True
  end
  object CompareActions: TActionList
    object GoToAction: TAction
      Caption = 'Go to'
      OnExecute = GoToActionExecute
      OnUpdate = GoToActionUpdate
    end
    object StopAction: TAction
      Caption = 'Stop'
      OnExecute = StopActionExecute
      OnUpdate = StopActionUpdate
    end
    object CopyAction: TAction
      Caption = 'Copy'
      ShortCut = 'Ctrl+Ins'
      OnExecute = CopyActionExecute
      OnUpdate = CopyActionUpdate
    end
    object CopyAllAction: TAction
      Caption = 'Copy all'
      OnExecute = CopyAllActionExecute
      OnUpdate = CopyAllActionUpdate
    end
  end
  object DifferenceMenu: TPopupMenu
    object Copy1: TMenuItem
      Action = CopyAction
    end
    object Copyall1: TMenuItem
      Action = CopyAllAction
    end
  end
end
