with Ada.Characters.Handling;
package Ada.Strings.Maps.Constants is
   pragma Preelaborate (Constants);

   Control_Set           : constant Character_Set;
   Graphic_Set           : constant Character_Set;
   Letter_Set            : constant Character_Set;
   Lower_Set             : constant Character_Set;
   Upper_Set             : constant Character_Set;
   Basic_Set             : constant Character_Set;
   Decimal_Digit_Set     : constant Character_Set;
   Hexadecimal_Digit_Set : constant Character_Set;
   Alphanumeric_Set      : constant Character_Set;
   Special_Set           : constant Character_Set;
   ISO_646_Set           : constant Character_Set;

   Lower_Case_Map        : constant Character_Mapping;

   Upper_Case_Map        : constant Character_Mapping;

   Basic_Map             : constant Character_Mapping;

private

   Control_Set : constant Character_Set :=
     (Character'Val (0) .. Character'Val (31)
      | Character'Val (127) .. Character'Val (159) => True,
      others => False);

   Graphic_Set : constant Character_Set :=
     (Character'Val (32) .. Character'Val (126)
      | Character'Val (160) .. Character'Val (255) => True,
      others => False);

   Letter_Set : constant Character_Set :=
     ('A' .. 'Z'
      | 'a' .. 'z'
      | Character'Val (192) .. Character'Val (214)
      | Character'Val (216) .. Character'Val (246)
      | Character'Val (248) .. Character'Val (255) => True,
      others => False);

   Lower_Set : constant Character_Set :=
     ('a' .. 'z'
      | Character'Val (223) .. Character'Val (246)
      | Character'Val (248) .. Character'Val (255) => True,
      others => False);

   Upper_Set : constant Character_Set :=
     ('A' .. 'Z'
      | Character'Val (192) .. Character'Val (214)
      | Character'Val (216) .. Character'Val (222) => True,
      others => False);

   Basic_Set : constant Character_Set :=
     ('A' .. 'Z'
      | 'a' .. 'z'
      | Character'Val (198)
      | Character'Val (208)
      | Character'Val (222)
      | Character'Val (223)
      | Character'Val (230)
      | Character'Val (240)
      | Character'Val (254) => True,
      others => False);

   Decimal_Digit_Set : constant Character_Set :=
     ('0' .. '9' => True,
      others => False);

   Hexadecimal_Digit_Set : constant Character_Set :=
     ('0' .. '9'
      | 'A' .. 'F'
      | 'a' .. 'f' => True,
      others => False);

   Alphanumeric_Set : constant Character_Set :=
     ('0' .. '9'
      | 'A' .. 'Z'
      | 'a' .. 'z'
      | Character'Val (192) .. Character'Val (214)
      | Character'Val (216) .. Character'Val (246)
      | Character'Val (248) .. Character'Val (255) => True,
      others => False);

   Special_Set : constant Character_Set :=
     (Character'Val (32) .. Character'Val (47)
      | Character'Val (58) .. Character'Val (64)
      | Character'Val (91) .. Character'Val (96)
      | Character'Val (123) .. Character'Val (126)
      | Character'Val (160) .. Character'Val (191)
      | Character'Val (215)
      | Character'Val (247) => True,
      others => False);

   ISO_646_Set : constant Character_Set :=
     (Character'Val (0) .. Character'Val (127) => True,
      others => False);

   Lower_Case_Map : constant Character_Mapping :=
     (Map => Ada.Characters.Handling.To_Lower'Access);
   Upper_Case_Map : constant Character_Mapping :=
     (Map => Ada.Characters.Handling.To_Upper'Access);
   Basic_Map : constant Character_Mapping :=
     (Map => Ada.Characters.Handling.To_Basic'Access);

end Ada.Strings.Maps.Constants;
