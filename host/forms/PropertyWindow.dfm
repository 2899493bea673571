// The object inspector: the components of the project in a tree, and the
// published properties of the one selected with their values.
object ObjectInspector: TObjectInspector
  Left = 0
  Top = 100
  Width = 276
  Height = 560
  Constraints.MinWidth = 160
  Constraints.MinHeight = 260
  BorderStyle = bsSizeToolWin
  Caption = 'Object Inspector'
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  PixelsPerInch = 96
  TextHeight = 13
  object ComponentTree: TTreeView
    Align = alTop
    Height = 150
    HideSelection = False
    ReadOnly = True
    TabOrder = 0
    OnChange = ComponentTreeChange
  end
  object TreeSplitter: TSplitter
    Align = alTop
    Height = 4
    Beveled = True
    Cursor = crVSplit
  end
  object PropertyList: TListView
    Align = alClient
    ViewStyle = vsReport
    RowSelect = True
    GridLines = True
    ReadOnly = True
    TabOrder = 1
    Columns = <
      item
        Caption = 'Property'
        Width = 120
      end
      item
        Caption = 'Value'
        Tag = 1
        Width = 140
      end>
    OnAdvancedCustomDrawItem = PropertyListAdvancedCustomDrawItem
  end
  object InspectorStatusBar: TStatusBar
    Align = alBottom
    Height = 19
    SimplePanel = True
  end
end
