object Fuzz: TReaderForm
  Caption = 'Children'
  Menu = MainMenu1
  ActiveControl = Button1
  object Panel1: TPanel
    Align = alBottom
    Height = 41
    object Button1: TButton
      Left = 150
      Anchors = [akTop, akRight]
      Action = Action1
      ModalResult = mrOk
      Cursor = crHandPoint
      PopupMenu = PopupMenu1
    end
    object Label1: TLabel
      Caption = 'someone@example.org'
      Font.Color = clBlue
      OnDblClick = Clicked
    end
  end
  object ActionList1: TActionList
    object Action1: TAction
      Caption = '&Go'
      ShortCut = 'Ctrl+I'
      OnExecute = Clicked
    end
  end
  object MainMenu1: TMainMenu
    object View1: TMenuItem
      Caption = '&View'
      object Close1: TMenuItem
        Caption = 'Close'
        ShortCut = 27
      end
    end
  end
  object PopupMenu1: TPopupMenu
    object SelectAll1: TMenuItem
      Caption = 'Select &All'
    end
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 250
  end
end
