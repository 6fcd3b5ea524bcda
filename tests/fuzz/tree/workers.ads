package Workers is
   task type Worker is
      entry Start (Id : Integer);
   end Worker;
   Worker_Count : constant := 4;
   Pool : array (1 .. Worker_Count) of Worker;
end Workers;
