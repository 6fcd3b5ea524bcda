package body Workers is
   task body Worker is
      Mine : Integer := 0;
   begin
      accept Start (Id : Integer) do
         Mine := Id;
      end Start;
   end Worker;
end Workers;
