package Shapes is

   type Length is range 0 .. 10_000;
   type Color is (Red, Green, Blue);

   Origin : constant Length := 0;
   Count  : Natural := 0;
   Default_Size : constant Length := 1;

   procedure Grow (Size : in out Length; By : Length := Default_Size);
   function Area (Side : Length) return Length;

end Shapes;
