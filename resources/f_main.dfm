object Main: TMain
  Left = 0
  Top = 0
  Caption = 'Quorvane'
  ClientHeight = 593
  ClientWidth = 728
  Color = clBtnFace
  Constraints.MinHeight = 500
  Constraints.MinWidth = 600
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  OnCreate = FormCreate
  object gbClient: TvGroupBox
    Left = 0
    Top = 0
    Width = 728
    Height = 593
    Align = alClient
    FrameType = ftNone
    CaptionHeight = 0
    TabOrder = 0
    AutoResizeChild.AutoResizeActive = True
    AutoResizeChild.ChildCompsPos.Strings = (
      'eDir=C;1;1;88;0;0'
      'btSelDir=R;1;1;0;0;0'
      'gr=C;1;1;0;0;0'
      'm=C;1;1;0;E;0')
    object Label1: TLabel
      Left = 10
      Top = 8
      Width = 167
      Height = 13
      Caption = 'Directory with DFM files to update:'
    end
    object eDir: TEdit
      Left = 8
      Top = 24
      Width = 624
      Height = 21
      TabOrder = 0
    end
    object btSelDir: TButton
      Left = 645
      Top = 20
      Width = 75
      Height = 25
      Caption = 'Select'
      TabOrder = 1
      OnClick = btSelDirClick
    end
    object vHTMLLabel1: TvHTMLLabel
      Left = 10
      Top = 51
      Width = 471
      Height = 91
      CaptionStrings.Strings = (
        'Properties to update:'
        '- Class name and Property name define property to update or delete'
        
          '- Old value is optional, if used then only property with this va' +
          'lue is updated or deleted'
        
          '- New value defines new value to use, also Delete can be used in' +
          'stead of New value'
        
          '- Component name is optional, if used then only comonent with de' +
          'fined name is updated'
        
          '- New Class name is optional, if used then Class name is replaced' +
          ' by New Class name'
        
          '- mask chars * and ? can be used for Class name, Property name, O' +
          'ld value and Component name')
    end
    object lbForms: TLabel
      Left = 520
      Top = 56
      Width = 52
      Height = 13
      Caption = 'Form files:'
    end
    object eForms: TEdit
      Left = 520
      Top = 72
      Width = 200
      Height = 21
      TabOrder = 9
      Text = '*.dfm'
    end
    object chBinaryForms: TCheckBox
      Left = 520
      Top = 100
      Width = 200
      Height = 17
      Caption = 'Update binary forms'
      TabOrder = 10
    end
    object gr: TvStringGridEd
      Left = 8
      Top = 148
      Width = 712
      Height = 162
      ColCount = 7
      DefaultColWidth = 90
      DefaultRowHeight = 17
      DefaultDrawing = False
      DrawingStyle = gdsGradient
      FixedCols = 0
      RowCount = 2
      Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goEditing]
      TabOrder = 2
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
      PopupMenu = pmRules
    end
    object m: TLogView
      Left = 8
      Top = 364
      Width = 712
      Height = 221
      ScrollBars = ssBoth
      TabOrder = 3
      OnDblClick = mDblClick
    end
    object btRun: TButton
      Left = 138
      Top = 320
      Width = 121
      Height = 25
      Caption = 'Update DFM files'
      TabOrder = 4
      OnClick = btRunClick
    end
    object chBackup: TCheckBox
      Left = 278
      Top = 316
      Width = 101
      Height = 17
      Caption = 'Create backup'
      Checked = True
      TabOrder = 5
    end
    object btTest: TButton
      Left = 10
      Top = 320
      Width = 121
      Height = 25
      Caption = 'Test run'
      TabOrder = 6
      OnClick = btRunClick
    end
    object chLogFiles: TCheckBox
      Left = 278
      Top = 336
      Width = 97
      Height = 17
      Caption = 'Log Files'
      TabOrder = 7
    end
    object chExactScope: TCheckBox
      Left = 415
      Top = 336
      Width = 130
      Height = 17
      Caption = 'Exact object scope'
      TabOrder = 8
    end
    object btRestore: TvURLLabel
      Left = 564
      Top = 338
      Width = 82
      Height = 13
      Cursor = crHandPoint
      Caption = 'Restore a run...'
      ShowAccelChar = False
      OnClick = btRestoreClick
    end
    object btClear: TvURLLabel
      Left = 415
      Top = 316
      Width = 61
      Height = 13
      Cursor = crHandPoint
      Caption = 'Clear setting'
      ShowAccelChar = False
      OnClick = btClearClick
    end
    object btLoad: TvURLLabel
      Left = 489
      Top = 316
      Width = 59
      Height = 13
      Cursor = crHandPoint
      Caption = 'Load setting'
      ShowAccelChar = False
      OnClick = btLoadClick
    end
    object btSave: TvURLLabel
      Left = 564
      Top = 316
      Width = 60
      Height = 13
      Cursor = crHandPoint
      Caption = 'Save setting'
      ShowAccelChar = False
      OnClick = btSaveClick
    end
  end
  object pnRun: TPanel
    Left = 0
    Top = 547
    Width = 728
    Height = 46
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 1
    Visible = False
    object lbProgress: TLabel
      Left = 10
      Top = 5
      Width = 620
      Height = 13
      Anchors = [akLeft, akTop, akRight]
      AutoSize = False
    end
    object pbRun: TProgressBar
      Left = 8
      Top = 22
      Width = 624
      Height = 16
      Anchors = [akLeft, akTop, akRight]
      TabOrder = 0
    end
    object btCancel: TButton
      Left = 645
      Top = 13
      Width = 75
      Height = 25
      Anchors = [akTop, akRight]
      Caption = 'Cancel'
      TabOrder = 1
      OnClick = btCancelClick
    end
  end
  object mFList: TvStringsHolder
  end
  object mFile: TvStringsHolder
  end
  object PSFile: TPropSaveFile
  end
  object PSMain: TPropSaveMain
    PropSaveFile = PSFile
    CtrlPosition.PropSaveMain = PSMain
    StdCtrl.PropSaveMain = PSMain
    StdCtrl.Components.Strings = (
      'eDir'
      'chLogFiles'
      'chBackup'
      'chExactScope'
      'eForms'
      'chBinaryForms')
  end
  object GridsPropSave1: TGridsPropSave
    PropSaveMain = PSMain
    Components.Strings = (
      'gr')
    KeepColCount = True
  end
  object pmRules: TPopupMenu
    OnPopup = pmRulesPopup
    OnClose = pmRulesClose
    object miInsertRule: TMenuItem
      Caption = '&Insert rule'
      ShortCut = 45
      OnClick = miInsertRuleClick
    end
    object miDeleteRule: TMenuItem
      Caption = '&Delete rule'
      ShortCut = 16430
      OnClick = miDeleteRuleClick
    end
    object miMoveRuleUp: TMenuItem
      Caption = 'Move rule &up'
      ShortCut = 16422
      OnClick = miMoveRuleUpClick
    end
    object miMoveRuleDown: TMenuItem
      Caption = 'Move rule d&own'
      ShortCut = 16424
      OnClick = miMoveRuleDownClick
    end
  end
  object OpenDlg: TOpenDialog
    DefaultExt = '.ini'
    Filter = 'Settings files and rule tables|*.ini;*.tsv;*.csv|Settings files|*.ini|Rule tables|*.tsv;*.csv'
  end
  object SaveDlg: TSaveDialog
    DefaultExt = 'ini'
    Filter = 'Settings files|*.ini|Rule tables, tab-separated|*.tsv|Rule tables, comma-separated|*.csv'
  end
end
