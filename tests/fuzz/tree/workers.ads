package Workers is
   task type Worker is
      entry Start (Id : Integer);
   end Worker;
   Pool : array (1 .. 4) of Worker;
end Workers;
