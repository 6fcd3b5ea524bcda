package Probe is
   Count : Integer := 0;
   procedure Step;
end Probe;
