object WatchesForm: TWatchesForm
  Left = 200
  Top = 120
  Width = 800
  Height = 480
  Caption = 'Watches'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  OldCreateOrder = False
  Position = poOwnerFormCenter
  PixelsPerInch = 96
  TextHeight = 13
  object WatchesLabel: TLabel
    Left = 8
    Top = 8
    Caption = 'Watched properties:'
  end
  object WatchList: TListView
    Left = 8
    Top = 24
    Width = 684
    Height = 130
    Anchors = [akLeft, akTop, akRight]
    Columns = <
      item
        Caption = 'Object'
        Width = 380
      end
      item
        Caption = 'Property'
        Tag = 1
        Width = 130
      end
      item
        Caption = 'Value'
        Tag = 2
        Width = 170
      end>
    HideSelection = False
    ReadOnly = True
    RowSelect = True
    TabOrder = 0
    ViewStyle = vsReport
  end
  object LogLabel: TLabel
    Left = 8
    Top = 162
    Caption = 'Log:'
    ShowAccelChar = False
  end
  object LogList: TListView
    Left = 8
    Top = 178
    Width = 684
    Height = 262
    Anchors = [akLeft, akTop, akRight, akBottom]
    Columns = <
      item
        Caption = 'Time'
        Width = 90
      end
      item
        Caption = 'Object'
        Tag = 1
        Width = 270
      end
      item
        Caption = 'Property'
        Tag = 2
        Width = 100
      end
      item
        Caption = 'Old value'
        Tag = 3
        Width = 110
      end
      item
        Caption = 'New value'
        Tag = 4
        Width = 110
      end>
    HideSelection = False
    MultiSelect = True
    PopupMenu = LogMenu
    ReadOnly = True
    RowSelect = True
    TabOrder = 1
    ViewStyle = vsReport
    OnKeyDown = LogListKeyDown
  end
  object RemoveButton: TButton
    Left = 704
    Top = 24
    Width = 75
    Height = 23
    Action = RemoveAction
    Anchors = [akTop, akRight]
    TabOrder = 2
  end
  object ClearLogButton: TButton
    Left = 704
    Top = 178
    Width = 75
    Height = 23
    Action = ClearLogAction
    Anchors = [akTop, akRight]
    TabOrder = 3
  end
  object CloseButton: TButton
    Left = 704
    Top = 54
    Width = 75
    Height = 23
    Anchors = [akTop, akRight]
    Cancel = True
    Caption = 'Close'
    Default = True
    ModalResult = 2
    TabOrder = 4
  end
  object WatchActions: TActionList
    object RemoveAction: TAction
      Caption = 'Remove'
      OnExecute = RemoveActionExecute
      OnUpdate = RemoveActionUpdate
    end
    object ClearLogAction: TAction
      Caption = 'Clear log'
      OnExecute = ClearLogActionExecute
      OnUpdate = ClearLogActionUpdate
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
  object LogMenu: TPopupMenu
    object Copy1: TMenuItem
      Action = CopyAction
    end
    object Copyall1: TMenuItem
      Action = CopyAllAction
    end
  end
end
