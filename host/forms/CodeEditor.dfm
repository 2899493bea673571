// The code editor with the unit of the form being designed.
object CodeEditor: TCodeEditor
  Left = 284
  Top = 100
  Width = 640
  Height = 520
  Constraints.MinWidth = 200
  Constraints.MinHeight = 120
  Caption = 'OrderUnit.cpp'
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  PixelsPerInch = 96
  TextHeight = 13
  object EditorStatusBar: TStatusBar
    Align = alBottom
    Height = 19
    SimplePanel = True
    SimpleText = '1: 1      Insert'
  end
  object SourceMemo: TMemo
    Align = alClient
    Font.Name = 'Courier New'
    Font.Height = -13
    ScrollBars = ssBoth
    WantTabs = True
    WordWrap = False
    TabOrder = 0
    Lines.Strings = (
      '//---------------------------------------------------------------------------'
      '#include <vcl.h>'
      '#pragma hdrstop'
      ''
      '#include "OrderUnit.h"'
      '//---------------------------------------------------------------------------'
      '#pragma package(smart_init)'
      '#pragma resource "*.dfm"'
      'TOrderForm *OrderForm;'
      '//---------------------------------------------------------------------------'
      '__fastcall TOrderForm::TOrderForm(TComponent* Owner)'
      '    : TForm(Owner)'
      '{'
      '}'
      '//---------------------------------------------------------------------------'
      'void __fastcall TOrderForm::OkButtonClick(TObject *Sender)'
      '{'
      '    StatusLabel->Caption = "Order saved: " + QuantityEdit->Text'
      '        + " for " + CustomerEdit->Text;'
      '}'
      '//---------------------------------------------------------------------------'
      'void __fastcall TOrderForm::CancelButtonClick(TObject *Sender)'
      '{'
      ''#9'StatusLabel->Caption = "Order discarded";'
      '}'
      '//---------------------------------------------------------------------------')
  end
end
