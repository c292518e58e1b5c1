object Main: TMain
  Caption = 'it''s'#13#10'a' +
    'b'
  Data = {0A1B
    FF}
  Width = -2.25E-3
  Color = $00FF
  Items = <
    item
      Strings = ('x' 1 [a, b] ())
    end>
end
