// The form being designed: an order entry form of the sample project.
object OrderForm: TOrderForm
  Left = 560
  Top = 300
  Width = 420
  Height = 330
  Caption = 'Order Entry'
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  PixelsPerInch = 96
  TextHeight = 13
  object CustomerLabel: TLabel
    Left = 12
    Top = 14
    Caption = '&Customer:'
    FocusControl = CustomerEdit
  end
  object CustomerEdit: TEdit
    Left = 84
    Top = 10
    Width = 200
    Height = 21
    Text = 'Harbour Supplies Ltd'
    PopupMenu = OrderPopup
    TabOrder = 0
  end
  object QuantityLabel: TLabel
    Left = 12
    Top = 42
    Caption = '&Quantity:'
    FocusControl = QuantityEdit
  end
  object QuantityEdit: TEdit
    Left = 84
    Top = 38
    Width = 60
    Height = 21
    Text = '12'
    TabOrder = 1
  end
  object GiftCheckBox: TCheckBox
    Left = 84
    Top = 66
    Width = 120
    Height = 17
    Caption = '&Gift wrap'
    TabOrder = 2
    OnClick = GiftCheckBoxClick
  end
  object DetailsPanel: TPanel
    Left = 12
    Top = 92
    Width = 388
    Height = 150
    BevelOuter = bvLowered
    TabOrder = 3
    object NotesLabel: TLabel
      Left = 8
      Top = 8
      Caption = '&Notes:'
      FocusControl = NotesMemo
    end
    object NotesMemo: TMemo
      Left = 8
      Top = 24
      Width = 372
      Height = 86
      Lines.Strings = (
        'Deliver before noon.'
        'Ring twice.')
      TabOrder = 0
    end
    object UrgentCheckBox: TCheckBox
      Left = 8
      Top = 120
      Width = 140
      Height = 17
      Caption = '&Urgent delivery'
      Checked = True
      TabOrder = 1
    end
  end
  object StatusLabel: TLabel
    Left = 12
    Top = 256
    Caption = 'Ready'
  end
  object OkButton: TButton
    Left = 244
    Top = 252
    Caption = 'OK'
    Default = True
    TabOrder = 4
    OnClick = OkButtonClick
  end
  object CancelButton: TButton
    Left = 324
    Top = 252
    Caption = 'Cancel'
    Cancel = True
    TabOrder = 5
    OnClick = CancelButtonClick
  end
  object OrderTimer: TTimer
    Enabled = False
    Interval = 60000
    OnTimer = OrderTimerTimer
  end
  object OrderPopup: TPopupMenu
    object ClearItem: TMenuItem
      Caption = '&Clear'
      OnClick = ClearItemClick
    end
    object SampleItem: TMenuItem
      Caption = 'Fill &Sample'
      OnClick = SampleItemClick
    end
  end
  object OrderSource: TDataSource
  end
end
