object MainForm: TMainForm
  Left = 192
  Top = 114
  Caption = 'Orders'
  ClientHeight = 480
  ClientWidth = 720
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object pnTop: TPanel
    Left = 0
    Top = 0
    Width = 720
    Height = 41
    Align = alTop
    BevelOuter = bvNone
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clNavy
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
    TabOrder = 0
    object lbTitle: TLabel
      Left = 8
      Top = 12
      Width = 120
      Height = 16
      Caption = 'Open orders'
    end
    object imLogo: TImage
      Left = 680
      Top = 4
      Width = 32
      Height = 32
      Picture.Data = {
        07544269746D6170F6000000424DF60000000000000076000000280000001000
        0000100000000100040000000000800000000000000000000000000000000000
        0000000000000000000080000080000000808000800000008000800080800000}
    end
  end
  object lvOrders: TListView
    Left = 0
    Top = 41
    Width = 720
    Height = 280
    Align = alClient
    Columns = <
      item
        Caption = 'Number'
        Width = 80
      end
      item
        Caption = 'Customer'
        Width = 240
      end
      item
        Alignment = taRightJustify
        Caption = 'Amount'
        Width = 100
      end>
    ReadOnly = True
    RowSelect = True
    TabOrder = 1
    ViewStyle = vsReport
  end
  object mmNotes: TMemo
    Left = 0
    Top = 321
    Width = 720
    Height = 118
    Align = alBottom
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'Courier New'
    Font.Style = []
    Lines.Strings = (
      'Orders are shown for the current month.'
      'object lines in a memo are text, not objects.'
      'Double-click an order to open it.')
    ParentFont = False
    TabOrder = 2
  end
  object sbMain: TStatusBar
    Left = 0
    Top = 439
    Width = 720
    Height = 19
    Panels = <
      item
        Width = 200
      end
      item
        Width = 50
      end>
  end
  object btClose: TButton
    Left = 637
    Top = 452
    Width = 75
    Height = 25
    Hint = 
      'Closes the window and keeps every order as it is; changes that a' +
      're not saved are lost.'
    Caption = '&Close'
    ModalResult = 2
    TabOrder = 3
  end
end
