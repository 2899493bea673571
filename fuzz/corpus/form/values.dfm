// Every kind of value on the root.
object Fuzz: TReaderForm
  Caption = 'It''s' + ' a '#13#10'test'  // pieces joined
  Hint = 'Tip|A longer hint'
  Tag = -11
  Color = $00FF00
  BorderStyle = bsDialog
  ClientWidth = 300
  ClientHeight = 200
  Visible = False
  Font.Name = 'Default'
  Font.Style = [fsBold, fsItalic]
  Font.Color = clNavy
  Anchors = []
  Ratio = -2.5e-1
  Big = -9000000000
  Letter = 'x'
  Wide = #955
  Extra = 1.5
  Picky = 7
  Blob = {0A0b
          FF}
  OnShow = Clicked
  OnHide = nil
  PopupMenu = nil
end
