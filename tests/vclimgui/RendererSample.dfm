// The sample the renderer tests draw: what the viewer's main window uses (a
// menu bar, a flat tool bar bound to actions, a tree with custom drawing, a
// splitter, a report list, a status bar for hints and a popup menu).
object RendererSample: TRendererSample
  Left = 40
  Top = 30
  Width = 640
  Height = 420
  Caption = 'Renderer Sample'
  Color = clBtnFace
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Menu = MainMenu1
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  Icon.Data = (
    '16 16 4 1'
    '. c None'
    'k c #000000'
    'b c #2050C0'
    'w c #FFFFFF'
    '................'
    '.kkkkkkkkkkkkkk.'
    '.kbbbbbbbbbbbbk.'
    '.kbbbbbbbbbbbbk.'
    '.kkkkkkkkkkkkkk.'
    '.kwwwwwwwwwwwwk.'
    '.kwbbbwwwwwwwwk.'
    '.kwwwwwbbbbbwwk.'
    '.kwbbbwwwwwwwwk.'
    '.kwwwwwbbbbwwwk.'
    '.kwbbbwwwwwwwwk.'
    '.kwwwwwbbbbbbwk.'
    '.kwwwwwwwwwwwwk.'
    '.kkkkkkkkkkkkkk.'
    '................'
    '................')
  object ToolBar1: TToolBar
    AutoSize = True
    Flat = True
    Images = ImageList1
    ShowHint = True
    object CheckedButton: TToolButton
      Action = IntegerAction
    end
    object RefreshButton: TToolButton
      Action = RefreshAction
    end
    object ToolButton3: TToolButton
      Style = tbsSeparator
    end
    object GotoButton: TToolButton
      Action = GotoAction
    end
  end
  object StatusBar1: TStatusBar
    AutoHint = True
    SimplePanel = True
  end
  object TreeView1: TTreeView
    Align = alLeft
    Width = 220
    HideSelection = False
    Images = ImageList1
    Indent = 19
    PopupMenu = PopupMenu1
    ReadOnly = True
    RowSelect = True
    OnAdvancedCustomDrawItem = TreeView1AdvancedCustomDrawItem
  end
  object Splitter1: TSplitter
    Left = 220
    Width = 4
    Align = alLeft
    Beveled = True
  end
  object ListView1: TListView
    Align = alClient
    Columns = <
      item
        Caption = 'Name'
        Width = 130
      end
      item
        Caption = 'Value'
        Width = 150
      end
      item
        Caption = 'Type'
        Width = 90
      end>
    GridLines = True
    HideSelection = False
    RowSelect = True
    SmallImages = ImageList1
    ViewStyle = vsReport
    OnAdvancedCustomDrawItem = ListView1AdvancedCustomDrawItem
  end
  object ImageList1: TImageList
    Bitmap = (
      (
        '16 16 4 1'
        '. c None'
        'k c #000000'
        'y c #FFD850'
        'o c #C09020'
        '................'
        '................'
        '..kkkkk.........'
        '.koyyyyk........'
        '.kyyyyyykkkkkkk.'
        '.kyyyyyyyyyyyyko'
        '.kyyyyyyyyyyyyko'
        '.kyyyyyyyyyyyyko'
        '.kyyyyyyyyyyyyko'
        '.kyyyyyyyyyyyyko'
        '.kyyyyyyyyyyyyko'
        '.kyyyyyyyyyyyyko'
        '.kyyyyyyyyyyyyko'
        '.kkkkkkkkkkkkkko'
        '..oooooooooooooo'
        '................')
      (
        '16 16 5 1'
        '. c None'
        'k c #000000'
        'c c #80B0F0'
        'b c #2050C0'
        'w c #FFFFFF'
        '................'
        '....kkkkkkkk....'
        '...kccccccckk...'
        '..kccccccckbk...'
        '.kkkkkkkkkbbk...'
        '.kwwwwwwwkbbk...'
        '.kwbbbbbwkbbk...'
        '.kwbwwwbwkbbk...'
        '.kwbwwwbwkbbk...'
        '.kwbbbbbwkbk....'
        '.kwwwwwwwkk.....'
        '.kkkkkkkkk......'
        '................'
        '................'
        '................'
        '................')
      (
        '16 16 3 1'
        '. c None'
        'k c #000000'
        'r c #C02020'
        '................'
        '................'
        '..kk...kkk..kkk.'
        '.krk..krrrk.rrrk'
        '..rk.....rk...rk'
        '..rk....rk...rk.'
        '..rk...rk.....rk'
        '..rk..rk......rk'
        '.krrk.krrrk.rrrk'
        '................'
        '................'
        '................'
        '................'
        '................'
        '................'
        '................')
      (
        '16 16 3 1'
        '. c None'
        'g c #008000'
        'k c #004000'
        '................'
        '......ggggg.....'
        '....gg.....gg...'
        '...g.........g..'
        '..g...........g.'
        '..g...........g.'
        '.ggg..........g.'
        '..g...........g.'
        '..............g.'
        '..g..........ggg'
        '..g...........g.'
        '...g.........g..'
        '....gg.....gg...'
        '......ggggg.....'
        '................'
        '................'))
  end
  object ActionList1: TActionList
    Images = ImageList1
    object IntegerAction: TAction
      Caption = '&Integers'
      Checked = True
      Hint = 'Integers|Show or hide the integer properties'
      ImageIndex = 2
      ShortCut = 'Ctrl+I'
      OnExecute = ToggleExecute
    end
    object RefreshAction: TAction
      Caption = '&Refresh'
      Hint = 'Refresh|Read the objects again'
      ImageIndex = 3
      ShortCut = 'F5'
      OnExecute = RefreshExecute
    end
    object GotoAction: TAction
      Caption = '&Go to Object'
      Enabled = False
      Hint = 'Go to|Go to the object of the property'
      ImageIndex = 1
    end
  end
  object MainMenu1: TMainMenu
    Images = ImageList1
    object File1: TMenuItem
      Caption = '&File'
      object Refresh1: TMenuItem
        Action = RefreshAction
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Exit1: TMenuItem
        Caption = 'E&xit'
        OnClick = ExitClick
      end
    end
    object View1: TMenuItem
      Caption = '&View'
      object Integers1: TMenuItem
        Action = IntegerAction
      end
      object Goto1: TMenuItem
        Action = GotoAction
      end
      object N2: TMenuItem
        Caption = '-'
      end
      object Sort1: TMenuItem
        Caption = '&Sort'
        object ByName1: TMenuItem
          Caption = 'By &Name'
          Checked = True
          GroupIndex = 1
          RadioItem = True
        end
        object ByType1: TMenuItem
          Caption = 'By &Type'
          GroupIndex = 1
          RadioItem = True
        end
      end
      object Grid1: TMenuItem
        Caption = 'Grid &Lines'
        Checked = True
      end
    end
    object Help1: TMenuItem
      Caption = '&Help'
      object About1: TMenuItem
        Caption = '&About...'
        OnClick = AboutClick
      end
    end
  end
  object PopupMenu1: TPopupMenu
    object Expand1: TMenuItem
      Caption = '&Expand'
      Default = True
      OnClick = ExpandClick
    end
    object Collapse1: TMenuItem
      Caption = '&Collapse'
    end
    object N3: TMenuItem
      Caption = '-'
    end
    object Copy1: TMenuItem
      Caption = 'C&opy Name'
      ShortCut = 'Ctrl+C'
    end
  end
end
