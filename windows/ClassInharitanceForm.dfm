object Form1: TForm1
  Left = 200
  Top = 120
  Width = 354
  Height = 320
  Caption = 'Form1'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Icon.Data = (
    '16 16 8 1'
    '. c None'
    'k c #000000'
    'O c #FF8C00'
    'Y c #FFF8C0'
    'B c #2858D0'
    'c c #A8C8F8'
    'e c #007070'
    'E c #40C0C0'
    'kkkkkkkkkk......'
    'kOOOOOOOOk......'
    'kYYYYYYYYk......'
    'kkkkkkkkkk......'
    '.....k..........'
    '.....k..........'
    '...kkkkkkkkkk...'
    '...kBBBBBBBBk...'
    '...kcccccccck...'
    '...kkkkkkkkkk...'
    '........k.......'
    '........k.......'
    '......kkkkkkkkkk'
    '......keeeeeeeek'
    '......kEEEEEEEEk'
    '......kkkkkkkkkk')
  OldCreateOrder = False
  Position = poOwnerFormCenter
  PixelsPerInch = 96
  TextHeight = 13
  object TreeView1: TTreeView
    Left = 0
    Top = 0
    Width = 346
    Height = 252
    Align = alClient
    Indent = 19
  end
  object Panel1: TPanel
    Left = 0
    Top = 252
    Width = 346
    Height = 41
    Align = alBottom
    BevelOuter = bvNone
    object Button1: TButton
      Left = 266
      Top = 10
      Width = 75
      Height = 25
      Anchors = [akRight, akBottom]
      Cancel = True
      Caption = 'Close'
      Default = True
      ModalResult = 2
    end
  end
end
