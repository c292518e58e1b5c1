object Main: TForm
  Left = 120
  Top = 90
  Width = 640
  Height = 480
  Caption = 'Round trip'
  object PSFile: TPropSaveFile
    FileName = 'settings.ini'
  end
  object PSMain: TPropSaveMain
    PropSaveFile = PSFile
    CtrlPosition.Components.Strings = (
      'pnTools')
    StdCtrl.Components.Strings = (
      'mNotes'
      'lbNames'
      'clbFlags'
      'cbMode'
      'chBackup'
      'rgSort'
      'rbFirst'
      'eDir'
      'miWrap'
      'tcView'
      'pcPages'
      'clrMark'
      'dtpSince')
  end
  object pnTools: TPanel
    Left = 8
    Top = 8
    Width = 200
    Height = 40
  end
  object mNotes: TMemo
    Lines.Strings = (
      'first')
  end
  object lbNames: TListBox
    Items.Strings = (
      'Anna'
      'Bert')
  end
  object clbFlags: TCheckListBox
    Items.Strings = (
      'one'
      'two'
      'three')
  end
  object cbMode: TComboBox
    Style = csDropDownList
    Items.Strings = (
      'fast'
      'slow')
    ItemIndex = 0
  end
  object chBackup: TCheckBox
    Checked = True
  end
  object rgSort: TRadioGroup
    Items.Strings = (
      'Name'
      'Date'
      'Size')
    ItemIndex = 0
  end
  object rbFirst: TRadioButton
  end
  object eDir: TEdit
    Text = 'C:\Forms'
  end
  object pmMain: TPopupMenu
    object miWrap: TMenuItem
      Caption = 'Wrap'
    end
  end
  object tcView: TTabControl
    Tabs.Strings = (
      'List'
      'Details')
  end
  object pcPages: TPageControl
    object tsOne: TTabSheet
      Caption = 'One'
    end
    object tsTwo: TTabSheet
      Caption = 'Two'
    end
  end
  object clrMark: TColorBox
  end
  object dtpSince: TDateTimePicker
    ShowCheckbox = True
  end
  object gr: TvStringGridEd
    Left = 8
    Top = 148
    Width = 400
    Height = 120
    ColCount = 3
    FixedCols = 0
    RowCount = 2
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goEditing, goTabs]
    Columns = <
      item
        TitleCaption = 'Class name'
        Width = 107
      end
      item
        ButtonStyle = sgbCheckbox
        TitleCaption = 'Delete'
        Width = 67
      end
      item
        TitleCaption = 'New Class name'
        Width = 100
      end>
    AutoAddNewRow = True
  end
  object GridsPropSave1: TGridsPropSave
    PropSaveMain = PSMain
    Components.Strings = (
      'gr')
    KeepColCount = True
  end
end
