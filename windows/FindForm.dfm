object FindForm: TFindForm
  Left = 220
  Top = 140
  Width = 760
  Height = 420
  Constraints.MinWidth = 540
  Constraints.MinHeight = 240
  ActiveControl = QueryEdit
  Caption = 'Find'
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
  object QueryLabel: TLabel
    Left = 8
    Top = 12
    Caption = 'Find &what:'
    FocusControl = QueryEdit
  end
  object QueryEdit: TEdit
    Left = 72
    Top = 8
    Width = 580
    Height = 21
    Anchors = [akLeft, akTop, akRight]
    TabOrder = 0
  end
  object LookInLabel: TLabel
    Left = 8
    Top = 38
    Caption = 'Look in:'
  end
  object NamesCheckBox: TCheckBox
    Left = 72
    Top = 36
    Width = 60
    Caption = '&Names'
    Checked = True
    TabOrder = 1
  end
  object ClassNamesCheckBox: TCheckBox
    Left = 136
    Top = 36
    Width = 84
    Caption = 'C&lass names'
    Checked = True
    TabOrder = 2
  end
  object PropertyNamesCheckBox: TCheckBox
    Left = 224
    Top = 36
    Width = 104
    Caption = '&Property names'
    TabOrder = 3
  end
  object PropertyValuesCheckBox: TCheckBox
    Left = 332
    Top = 36
    Width = 104
    Caption = 'Property &values'
    TabOrder = 4
  end
  object MatchCaseCheckBox: TCheckBox
    Left = 72
    Top = 58
    Width = 84
    Caption = 'Match &case'
    TabOrder = 5
  end
  object ResultList: TListView
    Left = 8
    Top = 82
    Width = 644
    Height = 256
    Anchors = [akLeft, akTop, akRight, akBottom]
    Columns = <
      item
        Caption = 'Node'
        Width = 200
      end
      item
        Caption = 'Match'
        Tag = 1
        Width = 150
      end
      item
        Caption = 'Path'
        CutStart = True
        Tag = 2
        Width = 270
      end>
    HideSelection = False
    MultiSelect = True
    PopupMenu = ResultMenu
    ReadOnly = True
    RowSelect = True
    TabOrder = 6
    ViewStyle = vsReport
    OnColumnClick = ResultListColumnClick
    OnDblClick = ResultListDblClick
    OnKeyDown = ResultListKeyDown
  end
  object ProgressBar: TProgressBar
    Left = 8
    Top = 344
    Width = 644
    Height = 14
    Anchors = [akLeft, akRight, akBottom]
    Visible = False
  end
  object FindButton: TButton
    Left = 664
    Top = 8
    Width = 75
    Height = 23
    Anchors = [akTop, akRight]
    Caption = '&Find'
    Default = True
    TabOrder = 7
    OnClick = FindButtonClick
  end
  object GoToButton: TButton
    Left = 664
    Top = 38
    Width = 75
    Height = 23
    Action = GoToAction
    Anchors = [akTop, akRight]
    TabOrder = 8
  end
  object StopButton: TButton
    Left = 664
    Top = 68
    Width = 75
    Height = 23
    Action = StopAction
    Anchors = [akTop, akRight]
    TabOrder = 9
  end
  object CloseButton: TButton
    Left = 664
    Top = 98
    Width = 75
    Height = 23
    Anchors = [akTop, akRight]
    Cancel = True
    Caption = 'Close'
    ModalResult = 2
    TabOrder = 10
  end
  object StatusBar: TStatusBar
    Left = 0
    Top = 374
    Width = 752
    Height = 19
    SimplePanel = True
  end
  object FindActions: TActionList
    object GoToAction: TAction
      Caption = '&Go to'
      OnExecute = GoToActionExecute
      OnUpdate = GoToActionUpdate
    end
    object StopAction: TAction
      Caption = '&Stop'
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
  object ResultMenu: TPopupMenu
    object Copy1: TMenuItem
      Action = CopyAction
    end
    object Copyall1: TMenuItem
      Action = CopyAllAction
    end
  end
end
