procedure Broken is
   X : Integer := ;
begin
   null;
end Broken;
