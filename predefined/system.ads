package System is
   pragma Preelaborate (System);

   type Name is (Linux_64);
   System_Name : constant Name := Linux_64;

   Min_Int               : constant := -9_223_372_036_854_775_808;
   Max_Int               : constant := 9_223_372_036_854_775_807;

   Max_Binary_Modulus    : constant := 2 ** 64;
   Max_Nonbinary_Modulus : constant := 2 ** 32 - 1;

   Max_Base_Digits       : constant := 18;
   Max_Digits            : constant := 18;

   Max_Mantissa          : constant := 63;
   Fine_Delta            : constant := 2.0 ** (-63);

   Tick                  : constant := 0.000_001;

   type Address is private;
   Null_Address : constant Address;

   Storage_Unit : constant := 8;
   Word_Size    : constant := 8 * Storage_Unit;
   Memory_Size  : constant := 2 ** 64;

   function "<"  (Left, Right : Address) return Boolean;
   function "<=" (Left, Right : Address) return Boolean;
   function ">"  (Left, Right : Address) return Boolean;
   function ">=" (Left, Right : Address) return Boolean;
   function "="  (Left, Right : Address) return Boolean;
   --  function "/=" (Left, Right : Address) return Boolean;
   pragma Convention (Intrinsic, "<");
   pragma Convention (Intrinsic, "<=");
   pragma Convention (Intrinsic, ">");
   pragma Convention (Intrinsic, ">=");
   pragma Convention (Intrinsic, "=");

   type Bit_Order is (High_Order_First, Low_Order_First);
   Default_Bit_Order : constant Bit_Order;

   subtype Any_Priority is Integer range 0 .. 98;
   subtype Priority is Any_Priority range Any_Priority'First .. 97;
   subtype Interrupt_Priority is Any_Priority range Priority'Last + 1 ..
     Any_Priority'Last;

   Default_Priority : constant Priority :=
     (Priority'First + Priority'Last) / 2;

private

   type Address is mod 2 ** 64;
   Null_Address : constant Address := 0;

   Default_Bit_Order : constant Bit_Order := Low_Order_First;

end System;
