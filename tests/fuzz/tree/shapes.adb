package body Shapes is

   Calls : Natural := 0;

   procedure Grow (Size : in out Length; By : Length := Default_Size) is
   begin
      Size := Size + By;
      Calls := Calls + 1;
   end Grow;

   function Area (Side : Length) return Length is
      Result : Length;
   begin
      Result := Side * Side;
      return Result;
   end Area;

end Shapes;
