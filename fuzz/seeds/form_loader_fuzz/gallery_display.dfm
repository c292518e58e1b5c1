object GalleryDisplayForm: TGalleryDisplayForm
  Left = 0
  Top = 0
  Caption = 'Quorvane component gallery: group boxes and labels'
  ClientWidth = 1000
  ClientHeight = 640
  Color = clBtnFace
  object gbGrid: TvGroupBox
    Left = 0
    Top = 0
    Width = 1000
    Height = 360
    Align = alTop
    Caption = 'Nested boxes on a 30/70 by 50/50 percentage grid'
    AutoResizeChild.AutoResizeActive = True
    AutoResizeChild.ColWidthsPercent.Strings = (
      '30'
      '70')
    AutoResizeChild.RowHeightsPercent.Strings = (
      '50'
      '50')
    object gbTop: TvGroupBox
      Left = 8
      Top = 20
      Width = 280
      Height = 150
      Caption = 'Caption on top, 3-D frame'
      FrameType = ft3D
      CaptionPosition = cpTop
      MinMaxBtnType = mmbRound
      AutoResizePos.ColumnIndexFrom = 1
      AutoResizePos.ColumnIndexTo = 1
      AutoResizePos.RowIndexFrom = 1
      AutoResizePos.RowIndexTo = 1
    end
    object gbBottom: TvGroupBox
      Left = 300
      Top = 20
      Width = 680
      Height = 150
      Caption = 'Caption at the bottom, single line, gradient'
      FrameType = ftSingleLine
      CaptionPosition = cpBottom
      GradientType = gtVertical
      GradientColorFrom = clWhite
      GradientColorTo = clSkyBlue
      MinMaxBtnType = mmbRect
      AutoResizePos.ColumnIndexFrom = 2
      AutoResizePos.ColumnIndexTo = 2
      AutoResizePos.RowIndexFrom = 1
      AutoResizePos.RowIndexTo = 1
    end
    object gbLeft: TvGroupBox
      Left = 8
      Top = 180
      Width = 280
      Height = 150
      Caption = 'Left, double line'
      FrameType = ftDoubleLine
      CaptionPosition = cpLeft
      CaptionColor = clNavy
      AutoResizePos.ColumnIndexFrom = 1
      AutoResizePos.ColumnIndexTo = 1
      AutoResizePos.RowIndexFrom = 2
      AutoResizePos.RowIndexTo = 2
    end
    object gbRight: TvGroupBox
      Left = 300
      Top = 180
      Width = 680
      Height = 150
      Caption = 'Right, no frame, size grip'
      FrameType = ftNone
      CaptionPosition = cpRight
      CaptionColor = clTeal
      ShowSizeGrip = True
      GradientType = gtHorizontal
      GradientColorFrom = clCream
      GradientColorTo = clMoneyGreen
      AutoResizePos.ColumnIndexFrom = 2
      AutoResizePos.ColumnIndexTo = 2
      AutoResizePos.RowIndexFrom = 2
      AutoResizePos.RowIndexTo = 2
    end
  end
  object lbTags: TvHTMLLabel
    Left = 12
    Top = 372
    Width = 480
    Height = 250
    CaptionStrings.Strings = (
      '<B>Bold</B>, <I>italic</I>, <U>underlined</U>, <BIG>big</BIG> and <SMALL>small</SMALL> text.'
      '<COLOR=#C00000>A colour by number</COLOR>, <FONT COLOR=Navy>a colour by name</FONT>,'
      '<BGCOLOR=#FFFF80>a background</BGCOLOR>.'
      'Tab stops:<TAB>one<TAB>two<TAB>three'
      '<INDENT>A hanging indent: the rows that wrap after this mark line up under its text, however long the paragraph runs on.'
      'Links: <A HREF=https://example.org>a web address</A> and <A NAME=cmd>a command</A>.')
  end
  object lbShadow: TvHTMLLabel
    Left = 510
    Top = 372
    Width = 470
    Height = 60
    CaptionStrings.Strings = (
      '<BIG><B>3-D text with a shadow</B></BIG>')
    ShowText3D = True
    ShadowColor = clSilver
    ShadowSize = 2
  end
  object lbBevel: TvHTMLLabel
    Left = 510
    Top = 440
    Width = 470
    Height = 60
    CaptionStrings.Strings = (
      'A bevelled label with <B>markup</B>.')
    ShowBeveled = True
  end
  object lbLink: TvURLLabel
    Left = 510
    Top = 520
    Width = 100
    Height = 13
    Caption = 'Save setting'
  end
end
