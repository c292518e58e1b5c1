{ The tests' peer for binary forms: converts a form description between its text and its
  binary form with the run-time library's own conversion.
  Usage: form_peer tobinary|totext INPUT OUTPUT }
program form_peer;
{$mode objfpc}{$H+}
uses Classes, SysUtils;
var
  Input, Output: TFileStream;
begin
  if (ParamCount <> 3) or ((ParamStr(1) <> 'tobinary') and (ParamStr(1) <> 'totext')) then
  begin
    WriteLn(StdErr, 'Usage: form_peer tobinary|totext INPUT OUTPUT');
    Halt(2);
  end;
  Input := TFileStream.Create(ParamStr(2), fmOpenRead);
  try
    Output := TFileStream.Create(ParamStr(3), fmCreate);
    try
      if ParamStr(1) = 'tobinary' then
        ObjectTextToBinary(Input, Output)
      else
        ObjectBinaryToText(Input, Output);
    finally
      Output.Free;
    end;
  finally
    Input.Free;
  end;
end.
