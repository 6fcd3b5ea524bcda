package Interfaces.COBOL is
   pragma Preelaborate (COBOL);

   type Floating      is digits 6;
   type Long_Floating is digits 15;

   type Binary      is range -2 ** 31 .. 2 ** 31 - 1;
   type Long_Binary is range -2 ** 63 .. 2 ** 63 - 1;

   Max_Digits_Binary      : constant := 9;
   Max_Digits_Long_Binary : constant := 18;

   type Decimal_Element  is mod 2 ** 4;
   type Packed_Decimal
     is array (Positive range <>) of Decimal_Element;
   pragma Pack (Packed_Decimal);

   type COBOL_Character is new Character;

   Ada_To_COBOL
     : array (Character) of COBOL_Character := (others => COBOL_Character'First);

   COBOL_To_Ada
     : array (COBOL_Character) of Character := (others => Character'First);

   type Alphanumeric is array (Positive range <>) of COBOL_Character;
   pragma Pack (Alphanumeric);

   function To_COBOL (Item : in String) return Alphanumeric;
   function To_Ada   (Item : in Alphanumeric) return String;

   procedure To_COBOL (Item       : in String;
                       Target     : out Alphanumeric;
                       Last       : out Natural);

   procedure To_Ada (Item     : in Alphanumeric;
                     Target   : out String;
                     Last     : out Natural);

   type Numeric is array (Positive range <>) of COBOL_Character;
   pragma Pack (Numeric);

   type Display_Format is private;

   Unsigned             : constant Display_Format;
   Leading_Separate     : constant Display_Format;
   Trailing_Separate    : constant Display_Format;
   Leading_Nonseparate  : constant Display_Format;
   Trailing_Nonseparate : constant Display_Format;

   type Binary_Format is private;

   High_Order_First  : constant Binary_Format;
   Low_Order_First   : constant Binary_Format;
   Native_Binary     : constant Binary_Format;

   type Packed_Format is private;

   Packed_Unsigned   : constant Packed_Format;
   Packed_Signed     : constant Packed_Format;

   type Byte is mod 2 ** COBOL_Character'Size;
   type Byte_Array is array (Positive range <>) of Byte;
   pragma Pack (Byte_Array);

   Conversion_Error : exception;

   generic
      type Num is delta <> digits <>;
   package Decimal_Conversions is

      function Valid (Item   : in Numeric;
                      Format : in Display_Format) return Boolean;

      function Length (Format : in Display_Format) return Natural;

      function To_Decimal (Item   : in Numeric;
                           Format : in Display_Format) return Num;

      function To_Display (Item   : in Num;
                           Format : in Display_Format) return Numeric;

      function Valid (Item   : in Packed_Decimal;
                      Format : in Packed_Format) return Boolean;

      function Length (Format : in Packed_Format) return Natural;

      function To_Decimal (Item   : in Packed_Decimal;
                           Format : in Packed_Format) return Num;

      function To_Packed (Item   : in Num;
                          Format : in Packed_Format) return Packed_Decimal;

      function Valid (Item   : in Byte_Array;
                      Format : in Binary_Format) return Boolean;

      function Length (Format : in Binary_Format) return Natural;
      function To_Decimal (Item   : in Byte_Array;
                           Format : in Binary_Format) return Num;

      function To_Binary (Item   : in Num;
                          Format : in Binary_Format) return Byte_Array;

      function To_Decimal (Item : in Binary)      return Num;
      function To_Decimal (Item : in Long_Binary) return Num;

      function To_Binary      (Item : in Num)  return Binary;
      function To_Long_Binary (Item : in Num)  return Long_Binary;

   end Decimal_Conversions;

private

   type Display_Format is range 0 .. 4;
   Unsigned             : constant Display_Format := 0;
   Leading_Separate     : constant Display_Format := 1;
   Trailing_Separate    : constant Display_Format := 2;
   Leading_Nonseparate  : constant Display_Format := 3;
   Trailing_Nonseparate : constant Display_Format := 4;

   type Binary_Format is range 0 .. 1;
   High_Order_First  : constant Binary_Format := 0;
   Low_Order_First   : constant Binary_Format := 1;
   Native_Binary     : constant Binary_Format := 1;

   type Packed_Format is range 0 .. 1;
   Packed_Unsigned   : constant Packed_Format := 0;
   Packed_Signed     : constant Packed_Format := 1;

end Interfaces.COBOL;
