// A small form with what the viewer's main window uses: a tool bar and menus
// bound to actions, a status bar for hints, a memo and a panel of buttons.
object SampleForm: TSampleForm
  Left = 60
  Top = 75
  Width = 400
  Height = 300
  Caption = 'Sample'
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  Menu = MainMenu1
  OnActivate = FormActivate
  PixelsPerInch = 96
  TextHeight = 13
  object ToolBar1: TToolBar
    Flat = True
    Images = ImageList1
    ShowHint = True
    AutoSize = True
    PopupMenu = PopupMenu1
    object ToolButton1: TToolButton
      Action = IntegerAction
    end
    object ToolButton2: TToolButton
      Style = tbsSeparator
    end
    object ToolButton3: TToolButton
      Action = InterfacesAction
    end
  end
  object StatusBar1: TStatusBar
    Top = 235
    AutoHint = True
    SimplePanel = True
  end
  object Panel1: TPanel
    Top = 194
    Width = 392
    Align = alBottom
    Height = 41
    BevelOuter = bvNone
    object OkButton: TButton
      Left = 230
      Top = 8
      Anchors = [akRight, akBottom]
      Caption = 'OK'
      Default = True
      ModalResult = 1
    end
    object CancelButton: TButton
      Left = 310
      Top = 8
      Caption = 'Cancel'
      Cancel = True
      ModalResult = 2
    end
  end
  object Memo1: TMemo
    Align = alClient
    Hint = 'Notes|The notes of the sample'
    Lines.Strings = (
      'one'
      'two')
  end
  object ImageList1: TImageList
    Width = 2
    Height = 2
    Bitmap = (
      ('2 2 1 1' '. c #000080' '..' '..'))
  end
  object ActionList1: TActionList
    Images = ImageList1
    object IntegerAction: TAction
      Category = 'Properties'
      Caption = 'Integers'
      Hint = 'Integers|Show/hide integer properties'
      ShortCut = 'Ctrl+I'
      ImageIndex = 0
      OnExecute = FilterExecute
    end
    object InterfacesAction: TAction
      Category = 'Properties'
      Caption = 'Interfaces'
      Hint = 'Interfaces|Show/hide interfaces properties'
      ShortCut = 16457
      OnExecute = FilterExecute
    end
    object GotoAction: TAction
      Caption = 'Goto'
      OnExecute = GotoExecute
      OnUpdate = GotoUpdate
    end
  end
  object MainMenu1: TMainMenu
    Images = ImageList1
    object View1: TMenuItem
      Caption = '&View'
      OnClick = FilterExecute
      object Integers1: TMenuItem
        Action = IntegerAction
      end
      object Interfaces1: TMenuItem
        Action = InterfacesAction
        Hint = 'Own hint'
      end
      object Goto1: TMenuItem
        Action = GotoAction
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object CloseItem: TMenuItem
        Caption = 'Close'
        Hint = 'Close'
        ShortCut = 27
        OnClick = CloseItemClick
      end
    end
  end
  object PopupMenu1: TPopupMenu
    OnPopup = PopupMenu1Popup
    object SelectAll1: TMenuItem
      Caption = 'Select &All'
      OnClick = SelectAllClick
    end
  end
end
