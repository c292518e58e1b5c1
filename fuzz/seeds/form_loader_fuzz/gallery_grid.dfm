object GalleryGridForm: TGalleryGridForm
  Left = 0
  Top = 0
  Caption = 'Quorvane component gallery: the editable grid'
  ClientWidth = 1240
  ClientHeight = 250
  Color = clBtnFace
  object lbGrid: TLabel
    Left = 8
    Top = 8
    Caption = 'Every kind of cell: text, numbers, dates, check boxes, buttons, colours, images, data bars and step indicators'
  end
  object ilGlyphs: TImageList
    Width = 16
    Height = 11
  end
  object grid: TvStringGridEd
    Left = 8
    Top = 28
    Width = 1224
    Height = 214
    ColCount = 14
    RowCount = 7
    DefaultColWidth = 84
    DefaultRowHeight = 22
    DrawingStyle = gdsGradient
    InnerMargin = 2
    AutoRowHeight = True
    AutoRowMaxHeight = 60
    InRangeCellsBkColor = clSkyBlue
    OptionsEx = [dgSelectRange, dgAlwaysShowSelection, dgShowTitleBold, dgColorChangedCells]
    Columns = <
      item
        Alignment = taCenter
        TitleCaption = '#'
        Width = 28
      end
      item
        TitleCaption = 'Left'
        Width = 76
      end
      item
        Alignment = taRightJustify
        TitleCaption = 'Right'
        TitleAlignment = taRightJustify
        Width = 76
      end
      item
        Alignment = taCenter
        TitleCaption = 'Centred'
        TitleAlignment = taCenter
        Width = 76
      end
      item
        TitleCaption = 'Wrapped text'
        WordWrap = True
        Width = 110
      end
      item
        DataType = sgdNumber
        NumFormat = '#,##0.00'
        AutoAlignment = True
        TitleCaption = 'Number'
        Width = 84
      end
      item
        DataType = sgdDate
        NumFormat = 'yyyy-mm-dd'
        AutoAlignment = True
        TitleCaption = 'Date'
        Width = 84
      end
      item
        ButtonStyle = sgbCheckbox
        TitleCaption = 'Check'
        TitleAlignment = taCenter
        Width = 56
      end
      item
        ButtonStyle = sgbButton
        TitleCaption = 'Button'
        Width = 76
      end
      item
        ButtonStyle = sgbDropDownColor
        TitleCaption = 'Colour'
        Width = 96
      end
      item
        ButtonStyle = sgbDropDownDataImage
        DataImageList = ilGlyphs
        TitleCaption = 'Image'
        TitleAlignment = taCenter
        Width = 56
      end
      item
        DataType = sgdDataBar
        TitleCaption = 'Bar (value)'
        Width = 100
      end
      item
        DataType = sgdDataBar
        DataBar.ColorFrom = clLime
        DataBar.ColorTo = clGreen
        DataBar.Text = dbtPercent
        TitleCaption = 'Bar (percent)'
        Width = 100
      end
      item
        DataType = sgdStatusBar
        StatusBar.ColorDone = clTeal
        TitleCaption = 'Steps (icon per row)'
        Width = 140
      end>
  end
end
