package Shapes.Circles is

   Radius : Length := Origin;
   Hue    : Color := Red;

   function Diameter return Length;

end Shapes.Circles;
