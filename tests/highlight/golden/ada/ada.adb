with Ada.Text_IO; use Ada.Text_IO;

-- A procedure with a nested function.
procedure Demo is
   type Index is range 1 .. 10;
   Count : Integer := 16#FF#;
   C     : Character := 'x';
   Name  : constant String := "It is ""quoted""";

   function Square (X : Integer) return Integer is
   begin
      return X * X;
   end Square;
begin
   for I in Index'Range loop
      if I mod 2 = 0 and then not False then
         Put_Line (Name & Integer'Image (Square (Integer (I))));
      end if;
   end loop;
end Demo;
