object A: T
  Caption = 'Grüße'
end
