object F: TForm
  Caption = 'Grья'
end
