package body Workers is
   task body Worker is
      Mine : Integer := 0;
      Started_Flag : Boolean := False;
   begin
      accept Start (Id : Integer) do
         Mine := Id;
         Started_Flag := True;
      end Start;
   end Worker;
end Workers;
