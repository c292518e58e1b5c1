inherited CustomerDialog: TCustomerDialog
  Caption = 'Customer'
  ClientHeight = 240
  OldCreateOrder = True
  ExplicitWidth = 376
  ExplicitHeight = 278
  PixelsPerInch = 96
  TextHeight = 13
  inherited btOK: TButton
    Top = 208
    ExplicitTop = 208
  end
  inherited btCancel: TButton
    Top = 208
    ExplicitTop = 208
  end
  object edName: TEdit [2]
    Left = 8
    Top = 8
    Width = 344
    Height = 21
    TabOrder = 2
    TextHint = 'Name'
  end
  object edCity: TEdit [3]
    Left = 8
    Top = 36
    Width = 344
    Height = 21
    TabOrder = 3
  end
  inline AddressFrame1: TAddressFrame [4]
    Left = 8
    Top = 64
    Width = 344
    Height = 120
    TabOrder = 4
    ExplicitLeft = 8
    ExplicitTop = 64
  end
end
