with System;
with Ada.Task_Identification;
package Ada.Dynamic_Priorities is

    procedure Set_Priority (Priority : in System.Any_Priority;
                           T : in Ada.Task_Identification.Task_Id :=
                           Ada.Task_Identification.Current_Task);

    function Get_Priority (T : Ada.Task_Identification.Task_Id :=
                           Ada.Task_Identification.Current_Task)
                           return System.Any_Priority;

end Ada.Dynamic_Priorities;
