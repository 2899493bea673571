object Fuzz: TReaderForm
  object ListView1: TListView
    ViewStyle = vsReport
    Columns = <
      item
        Caption = 'Name'
        Width = 100
      end
      item
        Alignment = taRightJustify
        Caption = 'Value'
      end>
  end
  object TreeView1: TTreeView
    Indent = 12
    OnChange = nil
  end
  object StatusBar1: TStatusBar
    SimplePanel = True
  end
  object ToolBar1: TToolBar
    object ToolButton1: TToolButton
      Style = tbsSeparator
    end
  end
end
