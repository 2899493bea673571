// The IDE's main window: the menu bar, the speed bar of common commands and
// the component palette. Menu wizards of loaded packages join the Help menu
// at run time (WizardMenu.cpp).
object IdeMainWindow: TIdeMainWindow
  Left = 0
  Top = 0
  Width = 1280
  Height = 96
  Caption = 'IDE Host - OrderProject'
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  Menu = MainMenu1
  ShowHint = True
  OnClose = FormClose
  PixelsPerInch = 96
  TextHeight = 13
  object SpeedBar: TToolBar
    Left = 0
    Top = 0
    Width = 220
    Align = alLeft
    Flat = True
    Images = IdeImages
    object NewButton: TToolButton
      Action = FileNewAction
    end
    object OpenButton: TToolButton
      Action = FileOpenAction
    end
    object SaveButton: TToolButton
      Action = FileSaveAction
    end
    object SaveAllButton: TToolButton
      Action = FileSaveAllAction
    end
    object SpeedSeparator1: TToolButton
      Style = tbsSeparator
    end
    object RunButton: TToolButton
      Action = RunAction
    end
    object PauseButton: TToolButton
      Action = PauseAction
    end
    object StepOverButton: TToolButton
      Action = StepOverAction
    end
    object SpeedSeparator2: TToolButton
      Style = tbsSeparator
    end
    object ToggleButton: TToolButton
      Action = ToggleFormUnitAction
    end
    object NewFormButton: TToolButton
      Action = NewFormAction
    end
  end
  object PalettePanel: TPanel
    Left = 220
    Top = 0
    Align = alClient
    BevelOuter = bvNone
    object PaletteTabLabel: TLabel
      Left = 6
      Top = 3
      Caption = 'Standard  |  Data Access'
    end
    object PaletteBar: TToolBar
      Align = alBottom
      Flat = True
      Images = IdeImages
      object ButtonTool: TToolButton
        Hint = 'TButton|Place a TButton on the form'
        ImageIndex = 9
        Style = tbsCheck
      end
      object LabelTool: TToolButton
        Hint = 'TLabel|Place a TLabel on the form'
        ImageIndex = 10
        Style = tbsCheck
      end
      object EditTool: TToolButton
        Hint = 'TEdit|Place a TEdit on the form'
        ImageIndex = 11
        Style = tbsCheck
      end
      object CheckBoxTool: TToolButton
        Hint = 'TCheckBox|Place a TCheckBox on the form'
        ImageIndex = 12
        Style = tbsCheck
      end
      object PanelTool: TToolButton
        Hint = 'TPanel|Place a TPanel on the form'
        ImageIndex = 13
        Style = tbsCheck
      end
      object TimerTool: TToolButton
        Hint = 'TTimer|Place a TTimer on the form'
        ImageIndex = 14
        Style = tbsCheck
      end
      object PopupMenuTool: TToolButton
        Hint = 'TPopupMenu|Place a TPopupMenu on the form'
        ImageIndex = 15
        Style = tbsCheck
      end
      object MainMenuTool: TToolButton
        Hint = 'TMainMenu|Place a TMainMenu on the form'
        ImageIndex = 16
        Style = tbsCheck
      end
      object MemoTool: TToolButton
        Hint = 'TMemo|Place a TMemo on the form'
        ImageIndex = 17
        Style = tbsCheck
      end
      object ListBoxTool: TToolButton
        Hint = 'TListBox|Place a TListBox on the form'
        ImageIndex = 18
        Style = tbsCheck
      end
      object PaletteSeparator: TToolButton
        Style = tbsSeparator
      end
      object DataSourceTool: TToolButton
        Hint = 'TDataSource|Place a TDataSource on the form'
        ImageIndex = 19
        Style = tbsCheck
      end
      object TableTool: TToolButton
        Hint = 'TDataTable|Place a TDataTable on the form'
        ImageIndex = 20
        Style = tbsCheck
      end
      object DatabaseTool: TToolButton
        Hint = 'TDbConnection|Place a TDbConnection on the form'
        ImageIndex = 21
        Style = tbsCheck
      end
    end
  end
  object IdeImages: TImageList
    Bitmap = (
          // 00-new_file
          ('16 16 7 1'
           '. c None'
           'k c #000000'
           's c #C0C0C0'
           'w c #FFFFFF'
           'O c #FF8C00'
           'y c #FFE060'
           'Y c #FFF8C0'
           '..O.............'
           '..ykkkkkkkk.....'
           'OyYyOwwwwwkk....'
           '..ywwwwwwwksk...'
           '..Owwwwwwwkssk..'
           '..kwwwwwwwkkkk..'
           '..kwwwwwwwwwwk..'
           '..kwwwwwwwwwwk..'
           '..kwwwwwwwwwwk..'
           '..kwwwwwwwwwwk..'
           '..kwwwwwwwwwwk..'
           '..kwwwwwwwwwwk..'
           '..kwwwwwwwwwwk..'
           '..kwwwwwwwwwwk..'
           '..kkkkkkkkkkkk..'
           '................')
          // 01-open
          ('16 16 5 1'
           '. c None'
           'k c #000000'
           'o c #C08820'
           'y c #FFE060'
           'Y c #FFF8C0'
           '................'
           '................'
           '.kkkk...........'
           'kYYYYk..........'
           'kYooookkkkkkkk..'
           'kYoooooooooook..'
           'kYoooooooooook..'
           'kYokkkkkkkkkkkkk'
           'kYokYYYYYYYYYYYk'
           'kYkYyyyyyyyyyyk.'
           'kYkyyyyyyyyyyyk.'
           'kkYyyyyyyyyyyk..'
           'kkyyyyyyyyyyok..'
           'kkkkkkkkkkkkk...'
           '................'
           '................')
          // 02-save
          ('16 16 8 1'
           '. c None'
           'k c #000000'
           'K c #404040'
           'g c #808080'
           's c #C0C0C0'
           'w c #FFFFFF'
           'b c #000080'
           'B c #2858D0'
           '................'
           '.kkkkkkkkkkkkk..'
           '.kBwwwwwwwwwBbk.'
           '.kBwggggggwwBbk.'
           '.kBwwwwwwwwwBbk.'
           '.kBwggggggwwBbk.'
           '.kBwwwwwwwwwBbk.'
           '.kBBBBBBBBBBBbk.'
           '.kBBBBBBBBBBBbk.'
           '.kBBsssssssBBbk.'
           '.kBBssKKsssBBbk.'
           '.kBBssKKsssBBbk.'
           '.kBBssKKsssBBbk.'
           '.kbbsssssssbbbk.'
           '.kkkkkkkkkkkkkk.'
           '................')
          // 03-save_all
          ('16 16 8 1'
           '. c None'
           'k c #000000'
           'K c #404040'
           'g c #808080'
           's c #C0C0C0'
           'w c #FFFFFF'
           'b c #000080'
           'B c #2858D0'
           '.....kkkkkkkkkk.'
           '.....kBwwwwwwBbk'
           '.....kBwggggwBbk'
           '.....kBwwwwwwBbk'
           '.....kBBBBBBBBbk'
           'kkkkkkkkkkBBBBbk'
           'kBwwwwwwBbkssBbk'
           'kBwggggwBbkssBbk'
           'kBwwwwwwBbkssBbk'
           'kBBBBBBBBbkssbbk'
           'kBBBBBBBBbkkkkkk'
           'kBssKsssBbk.....'
           'kBssKsssBbk.....'
           'kBssssssBbk.....'
           'kbssssssbbk.....'
           'kkkkkkkkkkk.....')
          // 04-run
          ('16 16 5 1'
           '. c None'
           'k c #000000'
           'n c #006000'
           'G c #20A020'
           'l c #90E090'
           '................'
           '...kkk..........'
           '...klkk.........'
           '...kllkkk.......'
           '...kllGGkk......'
           '...klGGGGkkk....'
           '...klGGGGGGkk...'
           '...klGGGGGGGk...'
           '...kGGGGGGGnk...'
           '...kGGGGGGnkk...'
           '...kGGGGnnkk....'
           '...kGGnnkkk.....'
           '...knnkkk.......'
           '...knkk.........'
           '...kkk..........'
           '................')
          // 05-pause
          ('16 16 5 1'
           '. c None'
           'k c #000000'
           'b c #000080'
           'B c #2858D0'
           'c c #A8C8F8'
           '................'
           '................'
           '..kkkkk..kkkkk..'
           '..kcBbk..kcBbk..'
           '..kcBbk..kcBbk..'
           '..kcBbk..kcBbk..'
           '..kcBbk..kcBbk..'
           '..kcBbk..kcBbk..'
           '..kcBbk..kcBbk..'
           '..kcBbk..kcBbk..'
           '..kcBbk..kcBbk..'
           '..kcBbk..kcBbk..'
           '..kcBbk..kcBbk..'
           '..kkkkk..kkkkk..'
           '................'
           '................')
          // 06-step_over
          ('16 16 6 1'
           '. c None'
           'k c #000000'
           'R c #E01010'
           'P c #FF9090'
           'B c #2858D0'
           'c c #A8C8F8'
           '................'
           '.....kkkkk......'
           '...kkBBBBBkk....'
           '..kBcccccBBBk...'
           '.kBcBkkkkkBBBk..'
           '.kBBk.....kBBk..'
           '.kBBk.....kBBk..'
           '.kBBk....kkBBkk.'
           '.kBBk...kBBBBBBk'
           '.kBBk....kBBBBk.'
           '..kk.kkkk.kBBk..'
           '....kRRRRk.kk...'
           '....kRPRRk......'
           '....kRRRRk......'
           '.....kkkk.......'
           '................')
          // 07-toggle_form_unit
          ('16 16 7 1'
           '. c None'
           'k c #000000'
           'g c #808080'
           's c #C0C0C0'
           'w c #FFFFFF'
           'b c #000080'
           'B c #2858D0'
           'kkkkkkkkkkk.....'
           'kbbbbbbBssk.....'
           'kbbbbbbBssk.....'
           'kkkkkkkkkkk.....'
           'ksssssssssk.....'
           'kssgsgsgssk.....'
           'kssssskkkkkkk...'
           'kssgsgkwwwwwkk..'
           'kssssskwbbbwkwk.'
           'kkkkkkkwwwwwkkkk'
           '......kwbbbbbbwk'
           '......kwwwwwwwwk'
           '......kwbbbbbwwk'
           '......kwwwwwwwwk'
           '......kwbbbbbbwk'
           '......kkkkkkkkkk')
          // 08-new_form
          ('16 16 9 1'
           '. c None'
           'k c #000000'
           'g c #808080'
           's c #C0C0C0'
           'O c #FF8C00'
           'y c #FFE060'
           'Y c #FFF8C0'
           'b c #000080'
           'B c #2858D0'
           '..O.............'
           '..y.............'
           'OyYyO...........'
           '..ykkkkkkkkkkkkk'
           '..ObbbbbbbBBBssk'
           '..kbbbbbbbBBBssk'
           '..kkkkkkkkkkkkkk'
           '..kssssssssssssk'
           '..kssgsgsgsgsgsk'
           '..kssssssssssssk'
           '..kssgsgsgsgsgsk'
           '..kssssssssssssk'
           '..kssgsgsgsgsgsk'
           '..kssssssssssssk'
           '..kssssssssssssk'
           '..kkkkkkkkkkkkkk')
          // 09-button
          ('16 16 5 1'
           '. c None'
           'k c #000000'
           'g c #808080'
           's c #C0C0C0'
           'w c #FFFFFF'
           '................'
           '................'
           '................'
           'kkkkkkkkkkkkkkkk'
           'kwwwwwwwwwwwwwgk'
           'kwssssssssssssgk'
           'kwsskkksksksssgk'
           'kwssksksksksssgk'
           'kwsskskskkssssgk'
           'kwssksksksksssgk'
           'kwsskkksksksssgk'
           'kwssssssssssssgk'
           'kggggggggggggggk'
           'kkkkkkkkkkkkkkkk'
           '................'
           '................')
          // 10-label
          ('16 16 2 1'
           '. c None'
           'k c #000000'
           '................'
           '......kkkk......'
           '......kkkk......'
           '.....kk..kk.....'
           '.....kk..kk.....'
           '....kk....kk....'
           '....kk....kk....'
           '...kk......kk...'
           '...kkkkkkkkkk...'
           '..kk........kk..'
           '..kk........kk..'
           '.kk..........kk.'
           'kkkk........kkkk'
           '................'
           '................'
           '................')
          // 11-edit
          ('16 16 5 1'
           '. c None'
           'k c #000000'
           'g c #808080'
           's c #C0C0C0'
           'w c #FFFFFF'
           '................'
           '................'
           '................'
           'gggggggggggggggw'
           'gkkkkkkkkkkkkksw'
           'gkwwwwwkwwwkwwsw'
           'gkwwwwwkwwwkwwsw'
           'gkwkkwwkkwwkwwsw'
           'gkkwkwwkwkwkwwsw'
           'gkkwkwwkwkwkwwsw'
           'gkwkkwwkkwwkwwsw'
           'gssssssssssssssw'
           'wwwwwwwwwwwwwwww'
           '................'
           '................'
           '................')
          // 12-checkbox
          ('16 16 5 1'
           '. c None'
           'k c #000000'
           'g c #808080'
           's c #C0C0C0'
           'w c #FFFFFF'
           '................'
           '.ggggggggggggw..'
           '.gkkkkkkkkkksw..'
           '.gkwwwwwwwwwsw..'
           '.gkwwwwwwkwwsw..'
           '.gkwwwwwkkwwsw..'
           '.gkkwwwkkkwwsw..'
           '.gkkkwkkkwwwsw..'
           '.gkkkkkkwwwwsw..'
           '.gkwkkkwwwwwsw..'
           '.gkwwkwwwwwwsw..'
           '.gkwwwwwwwwwsw..'
           '.gsssssssssssw..'
           '.wwwwwwwwwwwww..'
           '................'
           '................')
          // 13-panel
          ('16 16 5 1'
           '. c None'
           'k c #000000'
           'g c #808080'
           's c #C0C0C0'
           'w c #FFFFFF'
           '................'
           '................'
           'wwwwwwwwwwwwwwwk'
           'wsssssssssssssgk'
           'wsgggggggggggwgk'
           'wsgssssssssswsgk'
           'wsgssssssssswsgk'
           'wsgssssssssswsgk'
           'wsgssssssssswsgk'
           'wsgssssssssswsgk'
           'wsgssssssssswsgk'
           'wswwwwwwwwwwwsgk'
           'wsssssssssssssgk'
           'wggggggggggggggk'
           'kkkkkkkkkkkkkkkk'
           '................')
          // 14-timer
          ('16 16 7 1'
           '. c None'
           'k c #000000'
           'g c #808080'
           's c #C0C0C0'
           'h c #E0E0E0'
           'w c #FFFFFF'
           'R c #E01010'
           '......kkkk......'
           '......kssk......'
           '.......kk.......'
           '......kkkk......'
           '....kkwwwwkk....'
           '...kwwwwkwwwk...'
           '...kwwwwkwwwk...'
           '..kwgwwwkwwwwk..'
           '..kwwwwwkRRRgk..'
           '..kwwwwwwwwwwk..'
           '..kwwwwwwwwwwk..'
           '...kwwwwwwwwk...'
           '...khwwwgwwhk...'
           '....kkhhhhkk....'
           '......kkkk......'
           '................')
          // 15-popup_menu
          ('16 16 6 1'
           '. c None'
           'k c #000000'
           'g c #808080'
           's c #C0C0C0'
           'w c #FFFFFF'
           'b c #000080'
           'k...............'
           'kk..............'
           'kwk....kkkkkkkk.'
           'kwwk...wwwwwwgkg'
           'kwwwk..ssssssgkg'
           'kwwwwk.kkkkssgkg'
           'kwwkkk.ssssssgkg'
           'kkk....bbbbbbbkg'
           '.......wwwwwbbkg'
           '...kbbbbbbbbbbkg'
           '...kwssssssssgkg'
           '...kwskkkkkksgkg'
           '...kwssssssssgkg'
           '...kggggggggggkg'
           '...kkkkkkkkkkkkg'
           '....gggggggggggg')
          // 16-main_menu
          ('16 16 7 1'
           '. c None'
           'k c #000000'
           'K c #404040'
           'g c #808080'
           's c #C0C0C0'
           'w c #FFFFFF'
           'b c #000080'
           '................'
           'kkkkkkkkkkkkkkkk'
           'kbbbbbbssssssssk'
           'kbwwwwbsKKKsKKKk'
           'kbbbbbbssssssssk'
           'kkkkkkkkkkkkkkkk'
           '.kwwwwwwwgkggggg'
           '.kwssssssgkg....'
           '.kwskkkksgkg....'
           '.kwssssssgkg....'
           '.kwskkkkkgkg....'
           '.kwssssssgkg....'
           '.kwskkkssgkg....'
           '.kggggggggkg....'
           '.kkkkkkkkkkg....'
           '..gggggggggg....')
          // 17-memo
          ('16 16 7 1'
           '. c None'
           'k c #000000'
           'K c #404040'
           'g c #808080'
           's c #C0C0C0'
           'h c #E0E0E0'
           'w c #FFFFFF'
           'gggggggggggggggw'
           'gkkkkkkkkkkkkksw'
           'gkwwwwwwwwsssssw'
           'gkwKKKKKKKsskssw'
           'gkwwwwwwwwsgggsw'
           'gkwKKKKKKwsssssw'
           'gkwwwwwwwwsssssw'
           'gkwKKKKKKKsgggsw'
           'gkwwwwwwwwshhhsw'
           'gkwKKKKKwwshhhsw'
           'gkwwwwwwwwsssssw'
           'gkwKKKKKKwsskssw'
           'gkwwwwwwwwsgggsw'
           'gssssssssssssssw'
           'wwwwwwwwwwwwwwww'
           '................')
          // 18-listbox
          ('16 16 7 1'
           '. c None'
           'k c #000000'
           'K c #404040'
           'g c #808080'
           's c #C0C0C0'
           'w c #FFFFFF'
           'b c #000080'
           'gggggggggggggggw'
           'gkkkkkkkkkkkkksw'
           'gkwwwwwwwwwwwwsw'
           'gkwKKKKKKKKwwwsw'
           'gkwwwwwwwwwwwwsw'
           'gkwwwwwwwwwwwwsw'
           'gkwKKKKKKwwwwwsw'
           'gkwwwwwwwwwwwwsw'
           'gkbbbbbbbbbbbbsw'
           'gkbwwwwwwwwbbbsw'
           'gkbbbbbbbbbbbbsw'
           'gkwwwwwwwwwwwwsw'
           'gkwKKKKKKKwwwwsw'
           'gssssssssssssssw'
           'wwwwwwwwwwwwwwww'
           '................')
          // 19-datasource
          ('16 16 10 1'
           '. c None'
           'k c #000000'
           'K c #404040'
           'g c #808080'
           's c #C0C0C0'
           'h c #E0E0E0'
           'w c #FFFFFF'
           'n c #006000'
           'G c #20A020'
           'l c #90E090'
           '................'
           '..kkkkkk........'
           '.kwwwwwwk.......'
           'kwwwwwwwwk......'
           'kkwwwwwwkk......'
           'khkkkkkkgk......'
           'khwssssggk......'
           'khwssssggkkkk...'
           'kKwssssgKkklkk..'
           'kkKKKKKkkkkllkk.'
           'khwsssskllllGGkk'
           'khwsssskGGGGGGGk'
           '.kwssssknnnnGnkk'
           '..kkkkkkkkknnkk.'
           '..........knkk..'
           '..........kkk...')
          // 20-table
          ('16 16 5 1'
           '. c None'
           'k c #000000'
           'g c #808080'
           's c #C0C0C0'
           'w c #FFFFFF'
           '................'
           '................'
           'kkkkkkkkkkkkkkkk'
           'kssssksssssksssk'
           'kssssksssssksssk'
           'kkkkkkkkkkkkkkkk'
           'kwwwwgwwwwwgwwwk'
           'kwwwwgwwwwwgwwwk'
           'kggggggggggggggk'
           'kwwwwgwwwwwgwwwk'
           'kwwwwgwwwwwgwwwk'
           'kggggggggggggggk'
           'kwwwwgwwwwwgwwwk'
           'kwwwwgwwwwwgwwwk'
           'kkkkkkkkkkkkkkkk'
           '................')
          // 21-database
          ('16 16 7 1'
           '. c None'
           'k c #000000'
           'K c #404040'
           'g c #808080'
           's c #C0C0C0'
           'h c #E0E0E0'
           'w c #FFFFFF'
           '...kkkkkk.......'
           '..kwwwwwwk......'
           '.kwwwwwwwwk.....'
           '.kkwwwwwwkk.....'
           '.khkkkkkkgk.....'
           '.khwssssggk.....'
           '.khwssssggk.....'
           '.kKwssssgKk.....'
           '.kkKKKKKKkk.....'
           '.khwssssggk.....'
           '.khwssssggk.....'
           '..kwssssgkkkk...'
           '...kkkkkkkwskkkk'
           '.....kkkkkssk...'
           '.........ksgkkkk'
           '.........kkkk...'))
  end
  object IdeActions: TActionList
    Images = IdeImages
    object FileNewAction: TAction
      Category = 'File'
      Caption = '&New'
      Enabled = False
      Hint = 'New|Create a new item'
      ImageIndex = 0
    end
    object FileOpenAction: TAction
      Category = 'File'
      Caption = '&Open...'
      Enabled = False
      Hint = 'Open|Open a project or unit'
      ShortCut = 'Ctrl+O'
      ImageIndex = 1
    end
    object FileSaveAction: TAction
      Category = 'File'
      Caption = '&Save'
      Enabled = False
      Hint = 'Save|Save the current file'
      ShortCut = 'Ctrl+S'
      ImageIndex = 2
    end
    object FileSaveAllAction: TAction
      Category = 'File'
      Caption = 'Save A&ll'
      Enabled = False
      Hint = 'Save All|Save every open file'
      ShortCut = 'Shift+Ctrl+S'
      ImageIndex = 3
    end
    object ExitAction: TAction
      Category = 'File'
      Caption = 'E&xit'
      Hint = 'Exit|Close the IDE'
      OnExecute = ExitActionExecute
    end
    object RunAction: TAction
      Category = 'Run'
      Caption = '&Run'
      Enabled = False
      Hint = 'Run|Compile and run the project'
      ShortCut = 'F9'
      ImageIndex = 4
    end
    object PauseAction: TAction
      Category = 'Run'
      Caption = '&Program Pause'
      Enabled = False
      Hint = 'Pause|Pause the running program'
      ImageIndex = 5
    end
    object StepOverAction: TAction
      Category = 'Run'
      Caption = '&Step Over'
      Enabled = False
      Hint = 'Step Over|Run the next statement'
      ShortCut = 'F8'
      ImageIndex = 6
    end
    object ToggleFormUnitAction: TAction
      Category = 'View'
      Caption = 'Toggle Form/&Unit'
      Hint = 'Toggle Form/Unit|Switch between the form and its unit'
      ShortCut = 'F12'
      ImageIndex = 7
      OnExecute = ToggleFormUnitActionExecute
    end
    object NewFormAction: TAction
      Category = 'File'
      Caption = 'New &Form'
      Enabled = False
      Hint = 'New Form|Add a new form to the project'
      ImageIndex = 8
    end
    object ObjectInspectorAction: TAction
      Category = 'View'
      Caption = '&Object Inspector'
      Hint = 'Object Inspector|Show the Object Inspector'
      ShortCut = 'F11'
      OnExecute = ObjectInspectorActionExecute
    end
    object InstallPackagesAction: TAction
      Category = 'Component'
      Caption = 'Install &Packages...'
      Hint = 'Install Packages|Add and remove design packages'
      OnExecute = InstallPackagesActionExecute
    end
    object AboutAction: TAction
      Category = 'Help'
      Caption = '&About...'
      Hint = 'About|About the IDE host'
      OnExecute = AboutActionExecute
    end
    // The Edit menu's: on the edit box or memo focused where the user works.
    object EditUndoAction: TAction
      Category = 'Edit'
      Caption = '&Undo'
      Hint = 'Undo|Take back the last change'
      ShortCut = 'Ctrl+Z'
      OnExecute = EditActionExecute
      OnUpdate = EditActionUpdate
    end
    object EditCutAction: TAction
      Category = 'Edit'
      Caption = 'Cu&t'
      Hint = 'Cut|Move the selected text to the clipboard'
      ShortCut = 'Ctrl+X'
      OnExecute = EditActionExecute
      OnUpdate = EditActionUpdate
    end
    object EditCopyAction: TAction
      Category = 'Edit'
      Caption = '&Copy'
      Hint = 'Copy|Copy the selected text to the clipboard'
      ShortCut = 'Ctrl+C'
      OnExecute = EditActionExecute
      OnUpdate = EditActionUpdate
    end
    object EditPasteAction: TAction
      Category = 'Edit'
      Caption = '&Paste'
      Hint = 'Paste|Put the clipboard'#39's text in place of the selection'
      ShortCut = 'Ctrl+V'
      OnExecute = EditActionExecute
      OnUpdate = EditActionUpdate
    end
  end
  // Filled with one action a menu wizard while packages are loaded.
  object WizardActions: TActionList
  end
  object MainMenu1: TMainMenu
    Images = IdeImages
    object FileMenu: TMenuItem
      Caption = '&File'
      object FileNewItem: TMenuItem
        Action = FileNewAction
      end
      object FileOpenItem: TMenuItem
        Action = FileOpenAction
      end
      object FileSaveItem: TMenuItem
        Action = FileSaveAction
      end
      object FileSaveAllItem: TMenuItem
        Action = FileSaveAllAction
      end
      object FileSeparator: TMenuItem
        Caption = '-'
      end
      object ExitItem: TMenuItem
        Action = ExitAction
      end
    end
    object EditMenu: TMenuItem
      Caption = '&Edit'
      object UndoItem: TMenuItem
        Action = EditUndoAction
      end
      object EditSeparator: TMenuItem
        Caption = '-'
      end
      object CutItem: TMenuItem
        Action = EditCutAction
      end
      object CopyItem: TMenuItem
        Action = EditCopyAction
      end
      object PasteItem: TMenuItem
        Action = EditPasteAction
      end
    end
    object ViewMenu: TMenuItem
      Caption = '&View'
      object ObjectInspectorItem: TMenuItem
        Action = ObjectInspectorAction
      end
      object ToggleFormUnitItem: TMenuItem
        Action = ToggleFormUnitAction
      end
    end
    object ProjectMenu: TMenuItem
      Caption = '&Project'
      object AddToProjectItem: TMenuItem
        Caption = '&Add to Project...'
        Enabled = False
      end
      object ProjectOptionsItem: TMenuItem
        Caption = '&Options...'
        Enabled = False
      end
    end
    object RunMenu: TMenuItem
      Caption = '&Run'
      object RunItem: TMenuItem
        Action = RunAction
      end
      object PauseItem: TMenuItem
        Action = PauseAction
      end
      object StepOverItem: TMenuItem
        Action = StepOverAction
      end
    end
    object ComponentMenu: TMenuItem
      Caption = '&Component'
      object NewComponentItem: TMenuItem
        Caption = '&New Component...'
        Enabled = False
      end
      object InstallPackagesItem: TMenuItem
        Action = InstallPackagesAction
      end
    end
    object ToolsMenu: TMenuItem
      Caption = '&Tools'
      object EnvironmentOptionsItem: TMenuItem
        Caption = '&Environment Options...'
        Enabled = False
      end
    end
    object HelpMenu: TMenuItem
      Caption = '&Help'
      object HelpContentsItem: TMenuItem
        Caption = '&Contents'
        Enabled = False
      end
      // The menu wizards' commands go between the two separators.
      object WizardSeparator: TMenuItem
        Caption = '-'
      end
      object AboutSeparator: TMenuItem
        Caption = '-'
      end
      object AboutItem: TMenuItem
        Action = AboutAction
      end
    end
  end
  // Left in by the form designer of an earlier version; nothing names it.
  object TTimer
    Enabled = False
  end
end
