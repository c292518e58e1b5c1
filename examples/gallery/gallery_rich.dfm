object GalleryRichForm: TGalleryRichForm
  Left = 0
  Top = 0
  Caption = 'Quorvane component gallery: rich text'
  ClientWidth = 1000
  ClientHeight = 420
  Color = clBtnFace
  object lbEditor: TLabel
    Left = 8
    Top = 8
    Caption = 'The rich text editor: right-click for its menu of formatting, search, files and word wrap'
  end
  object reSample: TvRichEdit
    Left = 8
    Top = 28
    Width = 500
    Height = 384
    ScrollBars = ssVertical
    SupportURLLink = True
  end
  object lbGrid: TLabel
    Left = 520
    Top = 8
    Caption = 'Rich-text cells: F2 or a typed key edits one, Ctrl+Enter keeps the change, Esc drops it'
  end
  object grid: TvStringGridEd
    Left = 520
    Top = 28
    Width = 472
    Height = 384
    ColCount = 3
    RowCount = 6
    DefaultRowHeight = 20
    InnerMargin = 2
    AutoRowHeight = True
    AutoRowMaxHeight = 64
    OptionsEx = [dgShowTitleBold, dgColorChangedCells]
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goEditing]
    Columns = <
      item
        Alignment = taCenter
        TitleCaption = '#'
        Width = 28
      end
      item
        ButtonStyle = sgbRichText
        TitleCaption = 'Note'
        Width = 300
      end
      item
        ButtonStyle = sgbRichText
        TitleCaption = 'Status'
        Width = 120
      end>
  end
end
