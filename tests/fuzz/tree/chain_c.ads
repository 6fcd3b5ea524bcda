package Chain_C is
   type T is range 0 .. 99;
   Last : constant T := 99;
end Chain_C;
