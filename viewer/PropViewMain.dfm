object PropsView: TPropsView
  Left = 60
  Top = 75
  Width = 901
  Height = 623
  Caption = 'PropsView'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Menu = MainMenu1
  OldCreateOrder = False
  OnActivate = FormActivate
  PixelsPerInch = 96
  TextHeight = 13
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 893
    Height = 24
    AutoSize = True
    Flat = True
    Images = ImageList1
    ParentShowHint = False
    PopupMenu = PopupMenu2
    ShowHint = True
    object ToolButton1: TToolButton
      Action = IntegerAction
    end
    object ToolButton2: TToolButton
      Action = FloatAction
    end
    object ToolButton3: TToolButton
      Action = StringAction
    end
    object ToolButton4: TToolButton
      Action = CharAction
    end
    object ToolButton5: TToolButton
      Style = tbsSeparator
    end
    object ToolButton6: TToolButton
      Action = EnumAction
    end
    object ToolButton7: TToolButton
      Action = SetAction
    end
    object ToolButton8: TToolButton
      Action = ArrayAction
    end
    object ToolButton9: TToolButton
      Style = tbsSeparator
    end
    object ToolButton10: TToolButton
      Action = ClassAction
    end
    object ToolButton11: TToolButton
      Action = MethodAction
    end
    object ToolButton13: TToolButton
      Style = tbsSeparator
    end
    object ToolButton12: TToolButton
      Action = RecordAction
    end
    object ToolButton14: TToolButton
      Action = VariantAction
    end
    object ToolButton15: TToolButton
      Action = UnknownAction
    end
    object ToolButton16: TToolButton
      Action = InterfacesAction
    end
    object ToolButton18: TToolButton
      Style = tbsSeparator
    end
    object ToolButton17: TToolButton
      Action = GotoSourceAction
    end
    object ToolButton23: TToolButton
      Action = GoBackAction
    end
    object ToolButton19: TToolButton
      Style = tbsSeparator
    end
    object ToolButton20: TToolButton
      Action = ViewClassesAction
    end
    object ToolButton21: TToolButton
      Action = ViewComponentsAction
    end
    object ToolButton22: TToolButton
      Action = ViewControlsAction
    end
    object ToolButton24: TToolButton
      Style = tbsSeparator
    end
    object ToolButton25: TToolButton
      Action = FindAction
    end
    object ToolButton26: TToolButton
      Action = PickAction
    end
  end
  object TreeView1: TTreeView
    Left = 0
    Top = 24
    Width = 343
    Height = 534
    Align = alLeft
    HideSelection = False
    Images = ImageList1
    Indent = 19
    ParentShowHint = False
    PopupMenu = PopupMenu3
    ReadOnly = True
    RowSelect = True
    ShowHint = False
    SortType = stText
    OnAdvancedCustomDrawItem = TreeView1AdvancedCustomDrawItem
    OnChange = TreeView1Change
  end
  object Splitter1: TSplitter
    Left = 343
    Top = 24
    Width = 4
    Height = 534
    Cursor = crHSplit
    Align = alLeft
    Beveled = True
  end
  object ListView1: TListView
    Left = 347
    Top = 24
    Width = 546
    Height = 534
    Align = alClient
    Columns = <
      item
        Caption = 'Name'
        Width = 170
      end
      item
        Caption = 'Value'
        Tag = 1
        Width = 170
      end
      item
        Caption = 'Type'
        Tag = 2
        Width = 90
      end
      item
        Caption = 'Class'
        Tag = 3
        Width = 90
      end>
    FlatScrollBars = True
    GridLines = True
    ParentShowHint = False
    PopupMenu = PopupMenu1
    RowSelect = True
    ShowHint = True
    SmallImages = ImageList1
    ViewStyle = vsReport
    OnAdvancedCustomDrawItem = ListView1AdvancedCustomDrawItem
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 558
    Width = 893
    Height = 19
    Align = alBottom
    AutoHint = True
    SimplePanel = True
    object SnapshotProgress: TProgressBar
      Left = 693
      Top = 3
      Width = 180
      Height = 14
      Anchors = [akTop, akRight]
      Visible = False
    end
  end
  object ImageList1: TImageList
    Bitmap = (
        // 00-unknown
        ('16 16 4 1'
         '. c None'
         'k c #000000'
         'B c #2858D0'
         'c c #A8C8F8'
         '................'
         '....kkkkkkk.....'
         '...kkcccBBkk....'
         '..kkccBBBBBkk...'
         '..kcBBkkkBBBk...'
         '..kcBBk.kBBBk...'
         '..kkkkkkkBBBk...'
         '......kkBBBkk...'
         '.....kkBBBkk....'
         '.....kcBBkk.....'
         '.....kcBBk......'
         '.....kkkkk......'
         '.....kcBBk......'
         '.....kBBBk......'
         '.....kkkkk......'
         '................')
        // 01-integer
        ('16 16 5 1'
         '. c None'
         'k c #000000'
         'g c #808080'
         'w c #FFFFFF'
         'b c #000080'
         '................'
         '................'
         '................'
         '.kkkkkkkkkkkkk..'
         'kwwwwwwwwwwwwwk.'
         'kwbwwwbbbwbbbwkg'
         'kbbwwwwwbwwwbwkg'
         'kwbwwwbbbwwbbwkg'
         'kwbwwwbwwwwwbwkg'
         'kbbbwwbbbwbbbwkg'
         'kwwwwwwwwwwwwwkg'
         '.kkkkkkkkkkkkkgg'
         '..ggggggggggggg.'
         '................'
         '................'
         '................')
        // 02-char
        ('16 16 5 1'
         '. c None'
         'k c #000000'
         'g c #808080'
         'w c #FFFFFF'
         'R c #E01010'
         '................'
         '..kkkkkkkkkkk...'
         '.kwwwwwwwwwwwk..'
         '.kwwwwwwwwwwwkg.'
         '.kwwwwwwwwwwwkg.'
         '.kwwwRRRRwwwwkg.'
         '.kwwwwwwRRwwwkg.'
         '.kwwwRRRRRwwwkg.'
         '.kwwRRwwRRwwwkg.'
         '.kwwRRwwRRwwwkg.'
         '.kwwwRRRwRRwwkg.'
         '.kwwwwwwwwwwwkg.'
         '.kwwwwwwwwwwwkg.'
         '..kkkkkkkkkkkgg.'
         '...ggggggggggg..'
         '................')
        // 03-enumeration
        ('16 16 6 1'
         '. c None'
         'k c #000000'
         'K c #404040'
         'R c #E01010'
         'G c #20A020'
         'B c #2858D0'
         '................'
         '.kkkk...........'
         '.kRRk.KKKKKKKK..'
         '.kRRk...........'
         '.kkkk...........'
         '................'
         '.kkkk...........'
         '.kGGk.KKKKKKKKK.'
         '.kGGk...........'
         '.kkkk...........'
         '................'
         '.kkkk...........'
         '.kBBk.KKKKKK....'
         '.kBBk...........'
         '.kkkk...........'
         '................')
        // 04-float
        ('16 16 6 1'
         '. c None'
         'k c #000000'
         'g c #808080'
         'w c #FFFFFF'
         'R c #E01010'
         'n c #006000'
         '................'
         '................'
         '................'
         '.kkkkkkkkkkkkk..'
         'kwwwwwwwwwwwwwk.'
         'kwwwnwwwwwnnnwkg'
         'kwwnnwwwwwnwwwkg'
         'kwwwnwwwwwnnnwkg'
         'kwwwnwwwwwwwnwkg'
         'kwwnnnwRwwnnnwkg'
         'kwwwwwwwwwwwwwkg'
         '.kkkkkkkkkkkkkgg'
         '..ggggggggggggg.'
         '................'
         '................'
         '................')
        // 05-string
        ('16 16 6 1'
         '. c None'
         'k c #000000'
         'g c #808080'
         'w c #FFFFFF'
         'r c #800000'
         'R c #E01010'
         '................'
         '................'
         '................'
         '.kkkkkkkkkkkkk..'
         'kwwwwwwwwwwwwwk.'
         'kwRwwwwwrwwwRwkg'
         'kwRwwrrwrrwwRwkg'
         'kwwwrwrwrwrwwwkg'
         'kwwwrwrwrwrwwwkg'
         'kwwwwrrwrrwwwwkg'
         'kwwwwwwwwwwwwwkg'
         '.kkkkkkkkkkkkkgg'
         '..ggggggggggggg.'
         '................'
         '................'
         '................')
        // 06-set
        ('16 16 5 1'
         '. c None'
         'R c #E01010'
         'G c #20A020'
         'B c #2858D0'
         'm c #800080'
         '................'
         '................'
         '...mm......mm...'
         '..mm........mm..'
         '..mm........mm..'
         '..mm........mm..'
         '..mm........mm..'
         '.mm.RR.GG.BB.mm.'
         '.mm.RR.GG.BB.mm.'
         '..mm........mm..'
         '..mm........mm..'
         '..mm........mm..'
         '..mm........mm..'
         '...mm......mm...'
         '................'
         '................')
        // 07-class
        ('16 16 6 1'
         '. c None'
         'k c #000000'
         'w c #FFFFFF'
         'b c #000080'
         'B c #2858D0'
         'c c #A8C8F8'
         '................'
         '.......kkk......'
         '.....kkwcckk....'
         '...kkwcccccckk..'
         '..kccccccccccck.'
         '..kkkccccccckkk.'
         '..kBBkkccckkbbk.'
         '..kBBBBkkkbbbbk.'
         '..kBBBBBkbbbbbk.'
         '..kBBBBBkbbbbbk.'
         '..kBBBBBkbbbbbk.'
         '..kBBBBBkbbbbbk.'
         '...kkBBBkbbbkk..'
         '.....kkBkbkk....'
         '.......kkk......'
         '................')
        // 08-method
        ('16 16 5 1'
         '. c None'
         'k c #000000'
         'O c #FF8C00'
         'y c #FFE060'
         'Y c #FFF8C0'
         '.......kkkkkkk..'
         '......kkYyyyOk..'
         '.....kkYyyyOkk..'
         '....kkYyyyOkk...'
         '...kkYyyyOkkkk..'
         '..kkYyyyyyyyOk..'
         '..kYyyyyyyyOkk..'
         '..kkkkkYyyOkk...'
         '.....kYyyOkk....'
         '....kkyyOkk.....'
         '....kyyOkk......'
         '...kkyOkk.......'
         '...kyOkk........'
         '...kOkk.........'
         '...kkk..........'
         '................')
        // 09-wchar
        ('16 16 5 1'
         '. c None'
         'k c #000000'
         'g c #808080'
         'w c #FFFFFF'
         'B c #2858D0'
         '................'
         '..kkkkkkkkkkk...'
         '.kwwwwwwwwwwwk..'
         '.kwwwwwwwwwwwkg.'
         '.kwBBwwwwwBBwkg.'
         '.kwBBwwwwwBBwkg.'
         '.kwBBwwBwwBBwkg.'
         '.kwBBwBBBwBBwkg.'
         '.kwBBBBwBBBBwkg.'
         '.kwBBBwwwBBBwkg.'
         '.kwBBwwwwwBBwkg.'
         '.kwwwwwwwwwwwkg.'
         '.kwwwwwwwwwwwkg.'
         '..kkkkkkkkkkkgg.'
         '...ggggggggggg..'
         '................')
        // 10-lstring
        ('16 16 6 1'
         '. c None'
         'k c #000000'
         'g c #808080'
         's c #C0C0C0'
         'w c #FFFFFF'
         'r c #800000'
         '................'
         '..kkkkkkkkk.....'
         '..kwwwwwwwkk....'
         '..kwwwwwwwksk...'
         '..kwrrrrrwkssk..'
         '..kwwwwwwwkkkkg.'
         '..kwrrrrrrrrwkg.'
         '..kwwwwwwwwwwkg.'
         '..kwrrrrrrrwwkg.'
         '..kwwwwwwwwwwkg.'
         '..kwrrrrrrrrwkg.'
         '..kwwwwwwwwwwkg.'
         '..kwrrrrrrwwwkg.'
         '..kwwwwwwwwwwkg.'
         '..kkkkkkkkkkkkg.'
         '...gggggggggggg.')
        // 11-wstring
        ('16 16 7 1'
         '. c None'
         'k c #000000'
         'g c #808080'
         's c #C0C0C0'
         'w c #FFFFFF'
         'r c #800000'
         'B c #2858D0'
         '................'
         '..kkkkkkkkk.....'
         '..kwwwwwwwkk....'
         '..kwwwwwwwksk...'
         '..kwrrrrrwkssk..'
         '..kwwwwwwwkkkkg.'
         '..kwrrrrrrrrwkg.'
         '..kwwwwwwwwwwkg.'
         '..kwwBBwwwBBwkg.'
         '..kwwBBwwwBBwkg.'
         '..kwwBBwBwBBwkg.'
         '..kwwBBBBBBBwkg.'
         '..kwwBBBwBBBwkg.'
         '..kwwBBwwwBBwkg.'
         '..kkkkkkkkkkkkg.'
         '...gggggggggggg.')
        // 12-variant
        ('16 16 8 1'
         '. c None'
         'k c #000000'
         'R c #E01010'
         'O c #FF8C00'
         'y c #FFE060'
         'G c #20A020'
         'B c #2858D0'
         'm c #800080'
         '................'
         '.kkkkk....kkkkk.'
         '.kRRRk....kRRRk.'
         '.kRRRkk..kkRRRk.'
         '.kkOOOk..kOOOkk.'
         '..kOOOkkkkOOOk..'
         '..kkyyykkyyykk..'
         '...kyyykkyyyk...'
         '...kkGGGGGGkk...'
         '....kGGGGGGk....'
         '....kkBBBBkk....'
         '.....kBBBBk.....'
         '.....kkmmkk.....'
         '......kkkk......'
         '................'
         '................')
        // 13-array
        ('16 16 5 1'
         '. c None'
         'k c #000000'
         'w c #FFFFFF'
         'B c #2858D0'
         'c c #A8C8F8'
         '................'
         '................'
         '................'
         '................'
         '................'
         'kkkkkkkkkkkkkkkk'
         'kwwwwkwwwwkwwwwk'
         'kwccBkwccBkwccBk'
         'kwccBkwccBkwccBk'
         'kwBBBkwBBBkwBBBk'
         'kkkkkkkkkkkkkkkk'
         '................'
         '................'
         '................'
         '................'
         '................')
        // 14-record
        ('16 16 8 1'
         '. c None'
         'k c #000000'
         'K c #404040'
         'g c #808080'
         'w c #FFFFFF'
         'b c #000080'
         'e c #007070'
         'E c #40C0C0'
         '................'
         '................'
         '.kkkkkkkkkkkkk..'
         'kEEEEEEEEEEEEEk.'
         'keeeeeeeeeeeeekg'
         'kkkkkkkkkkkkkkkg'
         'kwwwwwwwwwwwwwkg'
         'kwbbbwKKKKKKKwkg'
         'kwwwwwwwwwwwwwkg'
         'kwbbbwKKKKKwwwkg'
         'kwwwwwwwwwwwwwkg'
         'kwbbbwKKKKKKwwkg'
         'kwwwwwwwwwwwwwkg'
         '.kkkkkkkkkkkkkgg'
         '..ggggggggggggg.'
         '................')
        // 15-interface
        ('16 16 6 1'
         '. c None'
         'k c #000000'
         'w c #FFFFFF'
         'G c #20A020'
         'B c #2858D0'
         'c c #A8C8F8'
         '................'
         '................'
         '................'
         'kkkkk...........'
         'kBBBk.....kkkk..'
         'kkkkk....kGGGGk.'
         'kccck...kGGwwGGk'
         'kccckkkkkGwwwwGk'
         'kccckkkkkGwwwwGk'
         'kccck...kGGwwGGk'
         'kccck....kGGGGk.'
         'kccck.....kkkk..'
         'kkkkk...........'
         '................'
         '................'
         '................')
        // 16-int64_components
        ('16 16 10 1'
         '. c None'
         'k c #000000'
         'g c #808080'
         's c #C0C0C0'
         'w c #FFFFFF'
         'R c #E01010'
         'o c #C08820'
         'y c #FFE060'
         'Y c #FFF8C0'
         'B c #2858D0'
         '................'
         '................'
         '.kkkkk..........'
         'kYYYYYkkkkkkkk..'
         'kYyyyyYYYYYYYYk.'
         'kYyyyyyyyyyyyok.'
         'kYyyyyyyyyyyyok.'
         'kYyyyyyyyyyyyok.'
         'kYyyyyyykkkkkkkk'
         'kYyyyyyykwwwwwsk'
         'kYyyyyyykwRRssgk'
         'kYyyyyyykwRRBBgk'
         'kYooooookwssBBgk'
         'kkkkkkkkkwssssgk'
         '........ksgggggk'
         '........kkkkkkkk')
        // 17-dynarray_goto
        ('16 16 8 1'
         '. c None'
         'k c #000000'
         'w c #FFFFFF'
         'n c #006000'
         'G c #20A020'
         'l c #90E090'
         'B c #2858D0'
         'c c #A8C8F8'
         'kkkkkkkkkkk.k.k.'
         'kwwwwkwwwwk....k'
         'kwccBkwccBk.....'
         'kwccBkwccBk....k'
         'kwBBBkwBBBk.....'
         'kkkkkkkkkkkk.k.k'
         '................'
         '........kkk.....'
         '........klkk....'
         '..kkkkkkkllkk...'
         '..kllllllGGGkk..'
         '..kGGGGGGGGGGk..'
         '..knnnnnnnnnkk..'
         '..kkkkkkknnkk...'
         '........knkk....'
         '........kkk.....')
        // 18-objects_folder
        ('16 16 9 1'
         '. c None'
         'k c #000000'
         'w c #FFFFFF'
         'o c #C08820'
         'y c #FFE060'
         'Y c #FFF8C0'
         'b c #000080'
         'B c #2858D0'
         'c c #A8C8F8'
         '................'
         '................'
         '.kkkkk..........'
         'kYYYYYkkkkkkkk..'
         'kYyyyyYYYYYYYYk.'
         'kYyyyyyyyyyyyok.'
         'kYyyyyyyyyyyyok.'
         'kYyyyyyyyyyyyok.'
         'kYyyyyyyyykkkkkk'
         'kYyyyyyyykcwccck'
         'kYyyyyyykkkkkkbk'
         'kYyyyyyykBccBkbk'
         'kYooooookBBBBkbk'
         'kkkkkkkkkBBBBkbk'
         '........kBBBBkk.'
         '........kkkkkk..')
        // 19-visual_control
        ('16 16 3 1'
         '. c None'
         'k c #000000'
         'b c #000080'
         'kk.....kk.....kk'
         'kk.....kk.....kk'
         '................'
         '.......bb.......'
         '......bbbb......'
         '......bbbb......'
         '.....bb..bb.....'
         'kk...bb..bb...kk'
         'kk..bbbbbbbb..kk'
         '....bb....bb....'
         '...bb......bb...'
         '...bb......bb...'
         '................'
         '................'
         'kk.....kk.....kk'
         'kk.....kk.....kk')
        // 20-window
        ('16 16 8 1'
         '. c None'
         'k c #000000'
         'g c #808080'
         's c #C0C0C0'
         'h c #E0E0E0'
         'w c #FFFFFF'
         'b c #000080'
         'B c #2858D0'
         '................'
         'kkkkkkkkkkkkkkkk'
         'kbbbbbbBBBBBBssk'
         'kbbbbbbBBBBBBssk'
         'kkkkkkkkkkkkkkkk'
         'kssssssssssssssk'
         'ksggggggggggghsk'
         'ksgwwwwwwwwwwhsk'
         'ksgwwwwwwwwwwhsk'
         'ksgwwwwwwwwwwhsk'
         'ksgwwwwwwwwwwhsk'
         'ksgwwwwwwwwwwhsk'
         'kshhhhhhhhhhhhsk'
         'kssssssssssssssk'
         'kkkkkkkkkkkkkkkk'
         '................')
        // 21-back
        ('16 16 5 1'
         '. c None'
         'k c #000000'
         'n c #006000'
         'G c #20A020'
         'l c #90E090'
         '......kkk.......'
         '.....kklk.......'
         '....kkllk.......'
         '...kklllkkkkkkk.'
         '..kklllGGGGGGGk.'
         '.kklllGlllllllk.'
         'kkGGGGGGGGGGGGk.'
         'kGGGGGGGGGGGGGk.'
         'kkGGGGGGGGGGGGk.'
         '.kkGGGGnnnnnnnk.'
         '..kknnnkkkkkkkk.'
         '...kknnk........'
         '....kknkk.......'
         '.....kknk.......'
         '......kkk.......'
         '................')
        // 22-class_hierarchy
        ('16 16 5 1'
         '. c None'
         'k c #000000'
         'K c #404040'
         'B c #2858D0'
         'c c #A8C8F8'
         '................'
         '....kkkkkkk.....'
         '....kBBBBBk.....'
         '....kcccccK.....'
         '....kcccccK.....'
         '....kkkkkkk.....'
         '.......k........'
         '...kkkkkkkkk....'
         '...k.......k....'
         'kkkkkkk.kkkkkkk.'
         'kBBBBBk.kBBBBBk.'
         'kccccck.kccccck.'
         'kccccck.kccccck.'
         'kkkkkkk.kkkkkkk.'
         '................'
         '................')
        // 23-refresh
        ('16 16 5 1'
         '. c None'
         'k c #000000'
         'n c #006000'
         'G c #20A020'
         'l c #90E090'
         '................'
         '......kkkk......'
         '....kkllllkk....'
         '...klGGGGGGlk...'
         '..kGGGkkkkGGGk..'
         '..kGGk...kkGGkk.'
         '.kGGk...kGGGGGGk'
         '.kGGk....kGGGGk.'
         '..kkk.....kGGk..'
         '..kGGk.....kkk..'
         '.kGGGGk....kGGk.'
         'kGGGGGGk..kGGk..'
         '.kkGGGkkkkGGGk..'
         '...kGGGGGGGGk...'
         '....kknnnnkk....'
         '......kkkk......')
        // 24-find
        ('16 16 6 1'
         '. c None'
         'k c #000000'
         'K c #404040'
         'c c #A8C8F8'
         'w c #FFFFFF'
         'n c #806030'
         '................'
         '....kkkk........'
         '..kkwwcckk......'
         '.kwwcccccck.....'
         '.kwcccccccck....'
         'kwcccccccccck...'
         'kcccccccccccK...'
         'kcccccccccccK...'
         'kcccccccccccK...'
         '.kcccccccccK....'
         '.kccccccccKK....'
         '..kkccccKKnn....'
         '....KKKK.nnnn...'
         '..........nnnn..'
         '...........nnnn.'
         '............nnk.')
        // 25-pick
        ('16 16 3 1'
         '. c None'
         'k c #000000'
         'r c #D02020'
         '.......kk.......'
         '.......kk.......'
         '.....rrkkrr.....'
         '....rr.kk.rr....'
         '...rr..kk..rr...'
         '..rr...kk...rr..'
         '..r..........r..'
         'kkkkkk.rr.kkkkkk'
         'kkkkkk.rr.kkkkkk'
         '..r..........r..'
         '..rr...kk...rr..'
         '...rr..kk..rr...'
         '....rr.kk.rr....'
         '.....rrkkrr.....'
         '.......kk.......'
         '.......kk.......'))
  end
  object MainMenu1: TMainMenu
    Images = ImageList1
    object ObjectsView1: TMenuItem
      Caption = 'View'
      Hint = 'View'
      OnClick = ViewControlsActionExecute
      object Classes2: TMenuItem
        Action = ViewClassesAction
      end
      object Components1: TMenuItem
        Action = ViewComponentsAction
      end
      object ViewControls1: TMenuItem
        Action = ViewControlsAction
        Hint = 'Controls'
      end
      object N5: TMenuItem
        Caption = '-'
      end
      object Nonames1: TMenuItem
        Action = ViewNonamesAction
      end
      object N6: TMenuItem
        Caption = '-'
      end
      object CloseMenuItem: TMenuItem
        Caption = 'Close'
        Hint = 'Close'
        ShortCut = 27
        OnClick = CloseMenuItemClick
      end
      object N18: TMenuItem
        Caption = '-'
      end
      object OutlineSelected1: TMenuItem
        Action = OutlineSelectedAction
      end
      object N19: TMenuItem
        Caption = '-'
      end
      object WatchValues1: TMenuItem
        Action = WatchValuesAction
      end
      object Watches1: TMenuItem
        Action = WatchesAction
      end
    end
    object Properties1: TMenuItem
      Caption = 'Property &Filter'
      object PresetFilter1: TMenuItem
        Caption = 'Preset Filters...'
        object CommonProperties1: TMenuItem
          Action = AllPropertiesAction
          GroupIndex = 1
          RadioItem = True
        end
        object Simpleproperties1: TMenuItem
          Action = SimpleAction
          GroupIndex = 1
          RadioItem = True
        end
        object Complexproperies1: TMenuItem
          Action = ComlexAction
          GroupIndex = 1
          RadioItem = True
        end
        object ClassesProperties1: TMenuItem
          Action = AllCalssesAction
          GroupIndex = 1
          RadioItem = True
        end
      end
      object N4: TMenuItem
        Caption = '-'
      end
      object Integers1: TMenuItem
        Action = IntegerAction
      end
      object Floats2: TMenuItem
        Action = FloatAction
      end
      object Floats1: TMenuItem
        Action = StringAction
      end
      object Characters1: TMenuItem
        Action = CharAction
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Enumerations1: TMenuItem
        Action = EnumAction
      end
      object Sets1: TMenuItem
        Action = SetAction
      end
      object Arrays1: TMenuItem
        Action = ArrayAction
      end
      object N2: TMenuItem
        Caption = '-'
      end
      object Classes1: TMenuItem
        Action = ClassAction
      end
      object Methods1: TMenuItem
        Action = MethodAction
      end
      object N3: TMenuItem
        Caption = '-'
      end
      object Records1: TMenuItem
        Action = RecordAction
      end
      object Variants1: TMenuItem
        Action = VariantAction
      end
      object Unknowns1: TMenuItem
        Action = UnknownAction
      end
      object Interfaces1: TMenuItem
        Action = InterfacesAction
      end
    end
    object Actions1: TMenuItem
      Caption = 'Actions'
      object Refresh1: TMenuItem
        Action = RefreshAction
      end
      object N11: TMenuItem
        Caption = '-'
      end
      object GotoSource1: TMenuItem
        Action = GotoSourceAction
      end
      object Goback1: TMenuItem
        Action = GoBackAction
      end
      object N8: TMenuItem
        Caption = '-'
      end
      object Classhiearchy1: TMenuItem
        Action = ViewHierarhyAction
      end
      object N10: TMenuItem
        Caption = '-'
      end
      object ViewPropInfo2: TMenuItem
        Action = ViewPropInfoAction
      end
      object N14: TMenuItem
        Caption = '-'
      end
      object Find1: TMenuItem
        Action = FindAction
      end
      object N17: TMenuItem
        Caption = '-'
      end
      object PickControl1: TMenuItem
        Action = PickAction
      end
      object N20: TMenuItem
        Caption = '-'
      end
      object TakeSnapshot1: TMenuItem
        Action = TakeSnapshotAction
      end
      object CompareSnapshot1: TMenuItem
        Action = CompareSnapshotAction
      end
      object SaveSnapshot1: TMenuItem
        Action = SaveSnapshotAction
      end
      object OpenSnapshot1: TMenuItem
        Action = OpenSnapshotAction
      end
    end
    object Help1: TMenuItem
      Caption = 'Help'
      object About1: TMenuItem
        Caption = 'About'
        Hint = 'About Drelk Quorvane Expert'
        OnClick = About1Click
      end
    end
  end
  object ActionList1: TActionList
    Images = ImageList1
    object UnknownAction: TAction
      Category = 'Properties'
      Caption = 'Unknowns'
      Hint = 'Unknowns|Show/hide unknown properties'
      ImageIndex = 0
      ShortCut = 'Ctrl+U'
      OnExecute = UnknownActionExecute
    end
    object IntegerAction: TAction
      Category = 'Properties'
      Caption = 'Integers'
      Hint = 'Integers|Show/hide integer properties'
      ImageIndex = 1
      ShortCut = 'Ctrl+I'
      OnExecute = UnknownActionExecute
    end
    object CharAction: TAction
      Category = 'Properties'
      Caption = 'Characters'
      Hint = 'Characters|Show/hide character properties'
      ImageIndex = 2
      ShortCut = 'Ctrl+C'
      OnExecute = UnknownActionExecute
    end
    object EnumAction: TAction
      Category = 'Properties'
      Caption = 'Enumerations'
      Hint = 'Enumerations|Show/hide enumeration properties'
      ImageIndex = 3
      ShortCut = 'Ctrl+E'
      OnExecute = UnknownActionExecute
    end
    object FloatAction: TAction
      Category = 'Properties'
      Caption = 'Floats'
      Hint = 'Floats|Show/hide float properties'
      ImageIndex = 4
      ShortCut = 'Ctrl+F'
      OnExecute = UnknownActionExecute
    end
    object StringAction: TAction
      Category = 'Properties'
      Caption = 'Strings'
      Checked = True
      Hint = 'Strings|Show/hide string properties'
      ImageIndex = 5
      ShortCut = 'Ctrl+S'
      OnExecute = UnknownActionExecute
    end
    object SetAction: TAction
      Category = 'Properties'
      Caption = 'Sets'
      Hint = 'Sets|Show/hide "set" properties'
      ImageIndex = 6
      ShortCut = 'Ctrl+T'
      OnExecute = UnknownActionExecute
    end
    object ClassAction: TAction
      Category = 'Properties'
      Caption = 'Classes'
      Checked = True
      Hint = 'Classes|Show/hide class properties'
      ImageIndex = 7
      ShortCut = 'Ctrl+L'
      OnExecute = UnknownActionExecute
    end
    object MethodAction: TAction
      Category = 'Properties'
      Caption = 'Methods'
      Checked = True
      Hint = 'Methods|Show/hide methods properties'
      ImageIndex = 8
      ShortCut = 'Ctrl+M'
      OnExecute = UnknownActionExecute
    end
    object VariantAction: TAction
      Category = 'Properties'
      Caption = 'Variants'
      Checked = True
      Hint = 'Variants|Show/hide variants properties'
      ImageIndex = 12
      ShortCut = 'Ctrl+V'
      OnExecute = UnknownActionExecute
    end
    object ArrayAction: TAction
      Category = 'Properties'
      Caption = 'Arrays'
      Hint = 'Arrays|Show/hide arrays properties'
      ImageIndex = 13
      ShortCut = 'Ctrl+A'
      OnExecute = UnknownActionExecute
    end
    object RecordAction: TAction
      Category = 'Properties'
      Caption = 'Records'
      Hint = 'Records|Show/hide records properties'
      ImageIndex = 14
      ShortCut = 'Ctrl+R'
      OnExecute = UnknownActionExecute
    end
    object InterfacesAction: TAction
      Category = 'Properties'
      Caption = 'Interfaces'
      Hint = 'Interfaces|Show/hide interfaces properties'
      ImageIndex = 15
      ShortCut = 'Ctrl+I'
      OnExecute = UnknownActionExecute
    end
    object GotoSourceAction: TAction
      Category = 'Actions'
      Caption = 'Goto Object'
      Enabled = False
      Hint = 'Goto Object|Go to referenced object'
      ImageIndex = 17
      OnExecute = GotoSourceActionExecute
      OnUpdate = GotoSourceActionUpdate
    end
    object ViewClassesAction: TAction
      Category = 'View'
      Caption = 'Objects'
      Checked = True
      Hint = 'View Objects'
      ImageIndex = 18
      OnExecute = ViewControlsActionExecute
    end
    object ViewComponentsAction: TAction
      Category = 'View'
      Caption = 'Components'
      Checked = True
      Hint = 'View Components'
      ImageIndex = 16
      OnExecute = ViewControlsActionExecute
    end
    object ViewControlsAction: TAction
      Category = 'View'
      Caption = 'Controls'
      Checked = True
      Hint = 'View Controls'
      ImageIndex = 19
      OnExecute = ViewControlsActionExecute
    end
    object ViewNonamesAction: TAction
      Category = 'View'
      Caption = 'No names'
      Hint = 'View comonents without names'
      OnExecute = ViewControlsActionExecute
    end
    object GoBackAction: TAction
      Category = 'Actions'
      Caption = 'Go back'
      Hint = 'Go back'
      ImageIndex = 21
      OnExecute = GoBackActionExecute
      OnUpdate = GoBackActionUpdate
    end
    object ViewHierarhyAction: TAction
      Category = 'Actions'
      Caption = 'Class hierarchy'
      Hint = 'Class hierarchy| View the class inharitance of the selected object'
      ImageIndex = 22
      OnExecute = ViewHierarhyActionExecute
      OnUpdate = ViewHierarhyActionUpdate
    end
    object ViewPropInfoAction: TAction
      Category = 'Actions'
      Caption = 'View PropInfo'
      Hint = 'View PropInfo|View property info'
      OnExecute = ViewPropInfoActionExecute
      OnUpdate = ViewPropInfoActionUpdate
    end
    object RefreshAction: TAction
      Category = 'Actions'
      Caption = 'Refresh'
      Hint = 'Refresh|Refresh current list or tree'
      ImageIndex = 23
      OnExecute = RefreshActionExecute
    end
    object FindAction: TAction
      Category = 'Actions'
      Caption = 'Find...'
      Hint = 'Find|Find objects by name, class or property value'
      ImageIndex = 24
      ShortCut = 'F3'
      OnExecute = FindActionExecute
    end
    object FindReferencesAction: TAction
      Category = 'Actions'
      Caption = 'Find references'
      Hint = 'Find references|Find the objects whose properties hold this object'
      OnExecute = FindReferencesActionExecute
      OnUpdate = FindReferencesActionUpdate
    end
    object CopyAction: TAction
      Category = 'Actions'
      Caption = 'Copy'
      Hint = 'Copy|Copy the selected row, or the path of the selected node'
      ShortCut = 'Ctrl+Ins'
      OnExecute = CopyActionExecute
      OnUpdate = CopyActionUpdate
    end
    object CopyAllAction: TAction
      Category = 'Actions'
      Caption = 'Copy all'
      Hint = 'Copy all|Copy every row, or the nodes shown below the selected one'
      OnExecute = CopyAllActionExecute
      OnUpdate = CopyAllActionUpdate
    end
    object PickAction: TAction
      Category = 'Actions'
      Caption = 'Pick control'
      Hint = 'Pick control|Point at a control of any window to select it in the tree'
      ImageIndex = 25
      ShortCut = 'Ctrl+P'
      OnExecute = PickActionExecute
    end
    object OutlineSelectedAction: TAction
      Category = 'View'
      Caption = 'Outline selected control'
      Checked = True
      Hint = 'Outline selected control|Outline the selected control in its window'
      OnExecute = OutlineSelectedActionExecute
    end
    object WatchValuesAction: TAction
      Category = 'View'
      Caption = 'Watch values'
      Checked = True
      Hint = 'Watch values|Show the values on screen as they change'
      OnExecute = WatchValuesActionExecute
    end
    object WatchesAction: TAction
      Category = 'View'
      Caption = 'Watches...'
      Hint = 'Watches|Show the watched properties and the log of their changes'
      OnExecute = WatchesActionExecute
    end
    object WatchAction: TAction
      Category = 'Actions'
      Caption = 'Watch'
      Hint = 'Watch|Watch the selected property and log its changes'
      OnExecute = WatchActionExecute
      OnUpdate = WatchActionUpdate
    end
    object TakeSnapshotAction: TAction
      Category = 'Actions'
      Caption = 'Take snapshot'
      Hint = 'Take snapshot|Record the value of every property of every object of the tree'
      OnExecute = TakeSnapshotActionExecute
      OnUpdate = TakeSnapshotActionUpdate
    end
    object CancelSnapshotAction: TAction
      Category = 'Actions'
      Caption = 'Cancel snapshot'
      Hint = 'Cancel snapshot|Stop taking the snapshot'
      ShortCut = 27
      OnExecute = CancelSnapshotActionExecute
      OnUpdate = CancelSnapshotActionUpdate
    end
    object CompareSnapshotAction: TAction
      Category = 'Actions'
      Caption = 'Compare with snapshot'
      Hint = 'Compare with snapshot|List what differs between the snapshot and the objects now'
      OnExecute = CompareSnapshotActionExecute
      OnUpdate = SnapshotActionUpdate
    end
    object SaveSnapshotAction: TAction
      Category = 'Actions'
      Caption = 'Save snapshot...'
      Hint = 'Save snapshot|Save the snapshot to a file'
      OnExecute = SaveSnapshotActionExecute
      OnUpdate = SnapshotActionUpdate
    end
    object OpenSnapshotAction: TAction
      Category = 'Actions'
      Caption = 'Open snapshot...'
      Hint = 'Open snapshot|Open a snapshot saved by this or another run'
      OnExecute = OpenSnapshotActionExecute
    end
  end
  object ActionList2: TActionList
    object SimpleAction: TAction
      Category = 'Properties'
      Caption = 'Simple properties'
      Hint = 'Simple properties| Integers, strings, chars, floats...'
      OnExecute = SimpleActionExecute
    end
    object ComlexAction: TAction
      Category = 'Properties'
      Caption = 'Complex properies'
      Hint = 'Complex properies| Arrays, enums, sets'
      OnExecute = ComlexActionExecute
    end
    object AllCalssesAction: TAction
      Category = 'Properties'
      Caption = 'Classes Properties'
      Hint = 'Classes Properties|  Classes and methods'
      OnExecute = AllCalssesActionExecute
    end
    object AllPropertiesAction: TAction
      Category = 'Properties'
      Caption = 'Common Properties'
      Hint = 'Common  properies|  Properties by seleced filter'
      OnExecute = AllPropertiesActionExecute
    end
  end
  object PopupMenu1: TPopupMenu
    Images = ImageList1
    object Refresh2: TMenuItem
      Action = RefreshAction
    end
    object N12: TMenuItem
      Caption = '-'
    end
    object GoToReference1: TMenuItem
      Action = GotoSourceAction
    end
    object N9: TMenuItem
      Caption = '-'
    end
    object ViewPropInfo1: TMenuItem
      Action = ViewPropInfoAction
    end
    object Classhierarchy1: TMenuItem
      Action = ViewHierarhyAction
    end
    object N15: TMenuItem
      Caption = '-'
    end
    object Findreferences1: TMenuItem
      Action = FindReferencesAction
    end
    object Copy1: TMenuItem
      Action = CopyAction
    end
    object Copyall1: TMenuItem
      Action = CopyAllAction
    end
    object N21: TMenuItem
      Caption = '-'
    end
    object Watch1: TMenuItem
      Action = WatchAction
    end
  end
  object PopupMenu2: TPopupMenu
    object SelectAll1: TMenuItem
      Caption = 'Select &All'
      OnClick = SelectAll1Click
    end
    object CearAll1: TMenuItem
      Caption = '&Cear All'
      OnClick = CearAll1Click
    end
  end
  object PopupMenu3: TPopupMenu
    Images = ImageList1
    object Refresh3: TMenuItem
      Action = RefreshAction
    end
    object N13: TMenuItem
      Caption = '-'
    end
    object Goback2: TMenuItem
      Action = GoBackAction
    end
    object N7: TMenuItem
      Caption = '-'
    end
    object ClassInharitance1: TMenuItem
      Action = ViewHierarhyAction
    end
    object N16: TMenuItem
      Caption = '-'
    end
    object Findreferences2: TMenuItem
      Action = FindReferencesAction
    end
    object Copy2: TMenuItem
      Action = CopyAction
    end
    object Copyall2: TMenuItem
      Action = CopyAllAction
    end
  end
end
