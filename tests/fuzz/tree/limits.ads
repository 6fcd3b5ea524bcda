--  The limits of the fixture tree: number, constant, variable and
--  exception declarations, an identifier list, array and string objects.
package Limits is
   Lowest_Level : constant := 0;
   Upper_Bounds : constant := 1_000;
   subtype Level is Integer range Lowest_Level .. Upper_Bounds;
   Start_Levels : constant Level := 10;
   Retry_Window : Duration := 0.5;
   Active_Count, Queued_Count : Natural := 0;
   Limit_Broken : exception;
   Queue_Closed : exception;
   Last_Message : String (1 .. 12) := "none        ";
   Table_Holder : array (Level range 1 .. 4) of Boolean := (others => False);
end Limits;
