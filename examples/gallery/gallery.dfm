object GalleryForm: TGalleryForm
  Left = 0
  Top = 0
  Caption = 'Quorvane component gallery'
  ClientWidth = 1400
  ClientHeight = 520
  Color = clBtnFace
  object Glyphs: TGlyphSheet
    Left = 0
    Top = 0
    Width = 1400
    Height = 140
    Align = alTop
  end
  object Drawing: TDrawingSheet
    Left = 0
    Top = 140
    Width = 600
    Height = 380
    Align = alLeft
  end
end
