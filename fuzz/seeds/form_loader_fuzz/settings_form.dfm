inherited SettingsForm: TSettingsForm
  Left = 200
  Top = 120
  Caption = 'Settings '#8211' Quorvane'
  Font.Height = -11
  Font.Name = 'Tahoma'
  OnCreate = FormCreate
  inherited pnButtons: TPanel [0]
    Top = 260
    inherited btOk: TButton
      Caption = '&OK'
    end
  end
  object gbOptions: TvGroupBox [2]
    Align = alClient
    Anchors = [akLeft, akTop, akRight]
    AutoResizeChild.ChildCompsPos.Strings = (
      'eDir=C;1;1;88;0;0'
      'btSelDir=R;1;1;0;0;0')
    object gr: TvStringGridEd
      Columns = <
        item
          TitleCaption = 'Class name'
          Width = 107
        end
        item
          ButtonStyle = sgbCheckbox
          TitleCaption = 'Delete'
        end>
      Options = [goFixedVertLine, goEditing]
    end
    object lbHelp: TvHTMLLabel
      CaptionStrings.Strings = (
        'Properties to update:'
        '- mask chars * and ? can be used for Class name, Property name, ' +
          'Old value and Component name')
    end
    object imLogo: TImage
      Picture.Data = {
        07544269746D6170
        0A00ff}
    end
  end
  inline frPaths: TPathsFrame
    Left = 8
    TabOrder = 1
    inherited eDir: TEdit
      Text = 'C:\Forms'
    end
  end
  object TvStringsHolder
  end
end
