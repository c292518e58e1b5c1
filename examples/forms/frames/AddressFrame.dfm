object AddressFrame: TAddressFrame
  Left = 0
  Top = 0
  Width = 344
  Height = 120
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  ParentFont = False
  TabOrder = 0
  object lbStreet: TLabel
    Left = 0
    Top = 4
    Width = 31
    Height = 13
    Caption = 'Stra'#223'e'
  end
  object edStreet: TEdit
    Left = 64
    Top = 0
    Width = 280
    Height = 21
    TabOrder = 0
  end
  object cbCountry: TComboBox
    Left = 64
    Top = 28
    Width = 145
    Height = 21
    Style = csDropDownList
    ItemHeight = 13
    TabOrder = 1
    Items.Strings = (
      'Austria'
      'Germany'
      'Switzerland')
  end
end
