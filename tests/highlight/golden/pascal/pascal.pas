program Demo;

{$mode objfpc}{$H+}

uses SysUtils, Classes;

type
  TPoint = record
    X, Y: Double;
  end;

(* A block comment *)
function Distance(const A, B: TPoint): Double;
begin
  Result := Sqrt(Sqr(A.X - B.X) + Sqr(A.Y - B.Y)); // comment
end;

var
  S: string;
  I: Integer;
begin
  S := 'It''s ' + #13#10 + IntToStr($FF);
  for I := 1 to 10 do
    if (I mod 2 = 0) and not False then WriteLn(S, I, 1.5E3);
END.
