object RuleForm: TForm
  Left = 0
  Top = 0
  Caption = 'Rules'
  ClientHeight = 200
  ClientWidth = 728
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  object gr: TvStringGridEd
    Left = 8
    Top = 8
    Width = 712
    Height = 162
    ColCount = 7
    DefaultColWidth = 90
    DefaultRowHeight = 17
    DefaultDrawing = False
    DrawingStyle = gdsGradient
    FixedCols = 0
    RowCount = 2
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goEditing, goTabs]
    TabOrder = 0
    Columns = <
      item
        TitleCaption = 'Class name'
        TitleAlignment = taCenter
        Width = 107
      end
      item
        TitleCaption = 'Property name'
        TitleAlignment = taCenter
        Width = 121
      end
      item
        TitleCaption = 'Old value'
        TitleAlignment = taCenter
        Width = 92
      end
      item
        TitleCaption = 'New value'
        TitleAlignment = taCenter
        Width = 90
      end
      item
        ButtonStyle = sgbCheckbox
        TitleCaption = 'Delete'
        TitleAlignment = taCenter
        Width = 67
      end
      item
        TitleCaption = 'Component name'
        TitleAlignment = taCenter
        Width = 103
      end
      item
        TitleCaption = 'New Class name'
        TitleAlignment = taCenter
        Width = 100
      end>
    AutoAddNewRow = True
  end
end
