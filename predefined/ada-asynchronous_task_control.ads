with Ada.Task_Identification;
package Ada.Asynchronous_Task_Control is
  procedure Hold (T : in Ada.Task_Identification.Task_Id);
  procedure Continue (T : in Ada.Task_Identification.Task_Id);
  function Is_Held (T : Ada.Task_Identification.Task_Id)
   return Boolean;
end Ada.Asynchronous_Task_Control;
