object GalleryForm: TGalleryForm
  Left = 0
  Top = 0
  Caption = 'Quorvane component gallery'
  ClientWidth = 1400
  ClientHeight = 520
  Color = clBtnFace
  object Controls: TPanel
    Left = 600
    Top = 140
    Width = 800
    Height = 380
    Align = alClient
    BevelOuter = bvNone
    object lbDir: TLabel
      Left = 12
      Top = 10
      Caption = 'Directory with DFM files to update:'
    end
    object eDir: TEdit
      Left = 12
      Top = 28
      Width = 300
      Height = 21
      Text = '/home/dev/project/forms'
    end
    object btSelect: TButton
      Left = 320
      Top = 26
      Width = 75
      Height = 25
      Caption = '&Select'
    end
    object chBackup: TCheckBox
      Left = 410
      Top = 12
      Width = 120
      Height = 17
      Caption = 'Create backup'
      State = cbChecked
    end
    object chLogFiles: TCheckBox
      Left = 410
      Top = 32
      Width = 120
      Height = 17
      Caption = 'Log Files'
    end
    object chGrayed: TCheckBox
      Left = 540
      Top = 12
      Width = 120
      Height = 17
      Caption = 'Grayed'
      AllowGrayed = True
      State = cbGrayed
    end
    object rbOne: TRadioButton
      Left = 540
      Top = 32
      Width = 60
      Height = 17
      Caption = 'One'
      Checked = True
    end
    object rbTwo: TRadioButton
      Left = 600
      Top = 32
      Width = 60
      Height = 17
      Caption = 'Two'
    end
    object m: TMemo
      Left = 12
      Top = 60
      Width = 300
      Height = 90
      Lines.Strings = (
        '/home/dev/project/forms/MainForm.dfm'
        'Line 11, Object: MainForm, Class: TMainForm, Property Font.Name'
        'Files to update: 1; Properties to update: 1'
        'FINISHED.')
      ScrollBars = ssBoth
      WordWrap = False
    end
    object rgMode: TRadioGroup
      Left = 320
      Top = 60
      Width = 200
      Height = 90
      Caption = 'Mode'
      Columns = 2
      Items.Strings = (
        'Test run'
        'Update'
        'Backup only')
      ItemIndex = 0
    end
    object lbFiles: TListBox
      Left = 530
      Top = 60
      Width = 130
      Height = 90
      Items.Strings = (
        'AboutBox.dfm'
        'BaseDialog.dfm'
        'MainForm.dfm')
      ItemIndex = 1
    end
    object clbRules: TCheckListBox
      Left = 670
      Top = 60
      Width = 120
      Height = 90
      Items.Strings = (
        'Fonts'
        'Cleanup'
        'Classes')
    end
    object cbKind: TComboBox
      Left = 12
      Top = 160
      Width = 140
      Height = 21
      Style = csDropDownList
      Items.Strings = (
        'Forms'
        'Frames')
      ItemIndex = 0
    end
    object cbColor: TColorBox
      Left = 160
      Top = 160
      Width = 150
      Height = 22
      Selected = clNavy
    end
    object dtpDay: TDateTimePicker
      Left = 320
      Top = 160
      Width = 130
      Height = 21
      Date = 46371.000000000000000000
    end
    object pbRun: TProgressBar
      Left = 460
      Top = 162
      Width = 330
      Height = 17
      Max = 100
      Position = 40
    end
    object pcPages: TPageControl
      Left = 12
      Top = 195
      Width = 778
      Height = 170
      object tsRules: TTabSheet
        Caption = 'Rules'
        object pnRules: TPanel
          Left = 8
          Top = 8
          Width = 300
          Height = 60
          Caption = 'A panel on a tab sheet'
          BevelOuter = bvLowered
        end
      end
      object tsLog: TTabSheet
        Caption = 'Log'
      end
    end
  end
end
