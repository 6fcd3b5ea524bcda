with Ada.Text_IO;
with Shapes;
with Chain_A;
procedure Main is
   Side : Shapes.Length := 3;
   Unused : Integer := 7;
begin
   Shapes.Grow (Side);
   Side := Shapes.Area (Side);
   Chain_A.Reset;
   Ada.Text_IO.Put_Line (Integer'Image (Integer (Side)));
end Main;
