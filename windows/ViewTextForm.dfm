object Form2: TForm2
  Left = 240
  Top = 160
  BorderStyle = bsDialog
  Caption = 'Form2'
  ClientHeight = 178
  ClientWidth = 327
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  OldCreateOrder = False
  Position = poOwnerFormCenter
  PixelsPerInch = 96
  TextHeight = 13
  object Memo1: TMemo
    Left = 0
    Top = 0
    Width = 327
    Height = 137
    Align = alClient
    Lines.Strings = (
      '')
  end
  object Panel1: TPanel
    Left = 0
    Top = 137
    Width = 327
    Height = 41
    Align = alBottom
    BevelOuter = bvNone
    object Button1: TButton
      Left = 247
      Top = 6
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
