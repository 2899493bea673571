// The other controls the viewer's windows use, for the renderer's tests:
// labels with their own fonts, an edit box, a memo, a check box, a list box,
// panels with bevels, a palette picture and Default and Cancel buttons.
object RendererControls: TRendererControls
  Left = 120
  Top = 90
  BorderStyle = bsSingle
  Caption = 'Controls'
  ClientHeight = 300
  ClientWidth = 440
  Color = clBtnFace
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  PixelsPerInch = 96
  TextHeight = 13
  object TitleLabel: TLabel
    Left = 12
    Top = 10
    Caption = 'Quorvane'
    Font.Color = clNavy
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
  end
  object LinkLabel: TLabel
    Left = 120
    Top = 12
    Caption = 'someone@example.org'
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsUnderline]
  end
  object NameLabel: TLabel
    Left = 12
    Top = 40
    Caption = 'Program &name:'
    FocusControl = NameEdit
  end
  object NameEdit: TEdit
    Left = 104
    Top = 36
    Width = 176
    Text = 'Quorvane'
  end
  object Memo1: TMemo
    Left = 12
    Top = 68
    Width = 268
    Height = 90
    ScrollBars = ssVertical
    Lines.Strings = (
      'Name: TreeView1'
      'Class: TTreeView'
      'A long line that the memo wraps at its right edge, between the words.'
      'Parent: PropsView'
      'Owner: PropsView'
      'Tag: 0'
      'Visible: True')
  end
  object HintsBox: TCheckBox
    Left = 12
    Top = 166
    Width = 120
    Caption = 'Show &hints'
    Checked = True
  end
  object ListBox1: TListBox
    Left = 296
    Top = 36
    Width = 132
    Height = 122
    ItemIndex = 1
    Items.Strings = (
      'TObject'
      'TPersistent'
      'TComponent'
      'TControl'
      'TWinControl'
      'TCustomControl'
      'TCustomTreeView'
      'TTreeView'
      'TPropsTree')
  end
  object Panel1: TPanel
    Left = 12
    Top = 192
    Width = 268
    Height = 60
    BevelInner = bvRaised
    BevelOuter = bvLowered
    Caption = 'Panel with bevels'
    object Image1: TImage
      Left = 8
      Top = 8
      Width = 44
      Height = 44
      Center = True
      Picture.Data = (
      '24 24 4 1'
      '. c #FFFFFF'
      'b c #2050C0'
      'y c #FFD850'
      'k c #000000'
      '........................'
      '........................'
      '........kkkkkkkk........'
      '......kkkyyyyyykkk......'
      '.....kkyyyyyyyyyykk.....'
      '....kkyyyyyyyyyyyykk....'
      '...kkyyyyybbbbyyyyykk...'
      '...kyyyybbbbbbbbyyyyk...'
      '..kkyyybbbbbbbbbbyyykk..'
      '..kyyyybbbbbbbbbbyyyyk..'
      '..kyyybbbbbbbbbbbbyyyk..'
      '..kyyybbbbbbbbbbbbyyyk..'
      '..kyyybbbbbbbbbbbbyyyk..'
      '..kyyybbbbbbbbbbbbyyyk..'
      '..kyyyybbbbbbbbbbyyyyk..'
      '..kkyyybbbbbbbbbbyyykk..'
      '...kyyyybbbbbbbbyyyyk...'
      '...kkyyyyybbbbyyyyykk...'
      '....kkyyyyyyyyyyyykk....'
      '.....kkyyyyyyyyyykk.....'
      '......kkkyyyyyykkk......'
      '........kkkkkkkk........'
      '........................'
      '........................')
    end
  end
  object OkButton: TButton
    Left = 272
    Top = 266
    Caption = 'OK'
    Default = True
    ModalResult = 1
  end
  object CancelButton: TButton
    Left = 356
    Top = 266
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
  end
end
