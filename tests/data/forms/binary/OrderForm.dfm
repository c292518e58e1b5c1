inherited OrderForm: TOrderForm
  Left = 192
  Top = -5
  Width = 100000
  Tag = -129
  Serial = 12345678901234
  Ratio = 0.333333333333333300
  Scale = 1.500000000000000000
  Offset = -2.500000000000000000
  Caption = 'Orders'
  Hint = 
    'Shows the orders of the current month; a double click opens the ' +
    'order, and '#39'Close'#39' keeps every order as it is.'
  Empty = ''
  Address = 'Stra'#223'e '#8211' '#1055#1088#1080#1074#1077#1090
  Controls = 'Tab'#9'Line'#13#10'End'
  Color = clBtnFace
  Enabled = True
  Visible = False
  PopupMenu = nil
  Anchors = [akLeft, akTop, akRight]
  BorderIcons = []
  Lines.Strings = (
    'first line'
    'second line'
    
      'a line longer than sixty-four characters, which the IDE puts on ' +
      'lines of its own'
    '')
  Numbers = ()
  Icon.Data = {0A0B0C0D}
  Picture.Data = {
    07544269746D617036010000424D360100000000000036000000280000000800
    0000080000000100180000000000000100000000000000000000000000000000
    0000}
  Columns = <
    item
      Caption = 'Number'
      Width = 60
    end
    item
      Caption = 'Customer'
      Width = 200
      Items.Strings = (
        'A'
        'B')
    end>
  Panels = <>
  object pnTop: TPanel
    Left = 0
    object lbTitle: TLabel
      Caption = 'Title'
    end
  end
  inherited btOk: TButton [2]
    Caption = '&OK'
  end
  inline frAddress: TAddressFrame [3]
    TabOrder = 1
  end
  object TTimer
  end
end
