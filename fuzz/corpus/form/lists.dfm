object Fuzz: TReaderForm
  object Memo1: TMemo
    Align = alClient
    Lines.Strings = (
      'one'
      'two')
  end
  object ImageList1: TImageList
    Width = 2
    Height = 2
    Bitmap = (
      ('2 2 1 1' '. c #000080' '..' '..'))
  end
  object Image1: TImage
    AutoSize = True
    Picture.Data = (
      '1 1 2 1'
      '. c #FF0000'
      '# c None'
      '.')
  end
  object ListBox1: TListBox
    Items.Strings = ('a' 'b')
  end
end
