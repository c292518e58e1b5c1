object F: TFormend

