object F: TForm
  Caption = 'ä'
end
