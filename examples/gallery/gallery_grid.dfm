object GalleryGridForm: TGalleryGridForm
  Left = 0
  Top = 0
  Caption = 'Quorvane component gallery: the editable grid'
  ClientWidth = 1240
  ClientHeight = 500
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
  object lbEditors: TLabel
    Left = 8
    Top = 254
    Caption = 'Every editor style: click a cell, type, press F2, F4, Alt+Down, Space or Enter; double-click a title border to fit the column'
  end
  object gridEditors: TvStringGridEd
    Left = 8
    Top = 274
    Width = 1224
    Height = 192
    ColCount = 16
    RowCount = 6
    DefaultColWidth = 76
    DefaultRowHeight = 22
    DrawingStyle = gdsGradient
    InnerMargin = 2
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goEditing, goTabs, goFixedColClick, goFixedRowClick]
    OptionsEx = [dgSelectRange, dgEditArrowKeyMoveCell, dgShowTitleBold, dgColorChangedCells, dgSortAfterTitleClick]
    Columns = <
      item
        Alignment = taCenter
        TitleCaption = '#'
        Width = 28
      end
      item
        TitleCaption = 'Text'
      end
      item
        ButtonStyle = sgbEllipsis
        TitleCaption = 'Ellipsis'
      end
      item
        ButtonStyle = sgbEllipsisOnly
        TitleCaption = 'Ellipsis only'
        Width = 84
      end
      item
        ButtonStyle = sgbDropDown
        PickList.Strings = (
          'Apple'
          'Apricot'
          'Banana'
          'Blueberry'
          'Cherry'
          'Grape'
          'Lemon'
          'Mango'
          'Orange'
          'Peach'
          'Pear'
          'Plum'
          'Raspberry'
          'Strawberry')
        TitleCaption = 'Drop-down'
      end
      item
        ButtonStyle = sgbDropDownList
        PickList.Strings = (
          'Low'
          'Medium'
          'High'
          'Urgent')
        TitleCaption = 'List only'
      end
      item
        ButtonStyle = sgbDropDownColor
        TitleCaption = 'Colour'
        Width = 96
      end
      item
        ButtonStyle = sgbCheckbox
        TitleCaption = 'Check'
        TitleAlignment = taCenter
        Width = 48
      end
      item
        ButtonStyle = sgbDateTimePicker
        DataType = sgdDate
        NumFormat = 'yyyy-mm-dd'
        TitleCaption = 'Date'
        Width = 84
      end
      item
        ButtonStyle = sgbDateTimePicker
        DataType = sgdDateTime
        NumFormat = 'yyyy-mm-dd hh:nn'
        TitleCaption = 'Date and time'
        Width = 116
      end
      item
        ButtonStyle = sgbDropDownCheckList
        PickList.Strings = (
          'Red'
          'Green'
          'Blue'
          'Yellow')
        TitleCaption = 'Check list'
        Width = 96
      end
      item
        ButtonStyle = sgbDropDownCheckListOnly
        PickList.Strings = (
          'Mon'
          'Tue'
          'Wed'
          'Thu'
          'Fri'
          'Sat'
          'Sun')
        TitleCaption = 'Check list only'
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
        ButtonStyle = sgbButton
        TitleCaption = 'Button'
        Width = 64
      end
      item
        ButtonStyle = sgbRichText
        TitleCaption = 'Rich text'
        Width = 80
      end
      item
        ButtonStyle = sgbCustomEditor
        TitleCaption = 'Own editor'
        Width = 84
      end>
  end
  object lbStatus: TLabel
    Left = 8
    Top = 474
    Caption = 'Nothing changed yet.'
  end
end
