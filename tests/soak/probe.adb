package body Probe is
   procedure Step is
   begin
      Count := Count + 1;
   end Step;
end Probe;
