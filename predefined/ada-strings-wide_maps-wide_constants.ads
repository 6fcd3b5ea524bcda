package Ada.Strings.Wide_Maps.Wide_Constants is
   pragma Preelaborate (Wide_Constants);

   Character_Set         : constant Wide_Maps.Wide_Character_Set;

   Control_Set           : constant Wide_Character_Set;
   Graphic_Set           : constant Wide_Character_Set;
   Letter_Set            : constant Wide_Character_Set;
   Lower_Set             : constant Wide_Character_Set;
   Upper_Set             : constant Wide_Character_Set;
   Basic_Set             : constant Wide_Character_Set;
   Decimal_Digit_Set     : constant Wide_Character_Set;
   Hexadecimal_Digit_Set : constant Wide_Character_Set;
   Alphanumeric_Set      : constant Wide_Character_Set;
   Special_Set           : constant Wide_Character_Set;
   ISO_646_Set           : constant Wide_Character_Set;

   Lower_Case_Map        : constant Wide_Character_Mapping;

   Upper_Case_Map        : constant Wide_Character_Mapping;

   Basic_Map             : constant Wide_Character_Mapping;

private

   Character_Set : constant Wide_Character_Set :=
     (Wide_Character'Val (0) .. Wide_Character'Val (255) => True,
      others => False);

   Control_Set : constant Wide_Character_Set :=
     (Wide_Character'Val (0) .. Wide_Character'Val (31)
      | Wide_Character'Val (127) .. Wide_Character'Val (159) => True,
      others => False);

   Graphic_Set : constant Wide_Character_Set :=
     (Wide_Character'Val (32) .. Wide_Character'Val (126)
      | Wide_Character'Val (160) .. Wide_Character'Val (255) => True,
      others => False);

   Letter_Set : constant Wide_Character_Set :=
     (Wide_Character'Val (65) .. Wide_Character'Val (90)
      | Wide_Character'Val (97) .. Wide_Character'Val (122)
      | Wide_Character'Val (192) .. Wide_Character'Val (214)
      | Wide_Character'Val (216) .. Wide_Character'Val (246)
      | Wide_Character'Val (248) .. Wide_Character'Val (255) => True,
      others => False);

   Lower_Set : constant Wide_Character_Set :=
     (Wide_Character'Val (97) .. Wide_Character'Val (122)
      | Wide_Character'Val (223) .. Wide_Character'Val (246)
      | Wide_Character'Val (248) .. Wide_Character'Val (255) => True,
      others => False);

   Upper_Set : constant Wide_Character_Set :=
     (Wide_Character'Val (65) .. Wide_Character'Val (90)
      | Wide_Character'Val (192) .. Wide_Character'Val (214)
      | Wide_Character'Val (216) .. Wide_Character'Val (222) => True,
      others => False);

   Basic_Set : constant Wide_Character_Set :=
     (Wide_Character'Val (65) .. Wide_Character'Val (90)
      | Wide_Character'Val (97) .. Wide_Character'Val (122)
      | Wide_Character'Val (198)
      | Wide_Character'Val (208)
      | Wide_Character'Val (222)
      | Wide_Character'Val (223)
      | Wide_Character'Val (230)
      | Wide_Character'Val (240)
      | Wide_Character'Val (254) => True,
      others => False);

   Decimal_Digit_Set : constant Wide_Character_Set :=
     (Wide_Character'Val (48) .. Wide_Character'Val (57) => True,
      others => False);

   Hexadecimal_Digit_Set : constant Wide_Character_Set :=
     (Wide_Character'Val (48) .. Wide_Character'Val (57)
      | Wide_Character'Val (65) .. Wide_Character'Val (70)
      | Wide_Character'Val (97) .. Wide_Character'Val (102) => True,
      others => False);

   Alphanumeric_Set : constant Wide_Character_Set :=
     (Wide_Character'Val (48) .. Wide_Character'Val (57)
      | Wide_Character'Val (65) .. Wide_Character'Val (90)
      | Wide_Character'Val (97) .. Wide_Character'Val (122)
      | Wide_Character'Val (192) .. Wide_Character'Val (214)
      | Wide_Character'Val (216) .. Wide_Character'Val (246)
      | Wide_Character'Val (248) .. Wide_Character'Val (255) => True,
      others => False);

   Special_Set : constant Wide_Character_Set :=
     (Wide_Character'Val (32) .. Wide_Character'Val (47)
      | Wide_Character'Val (58) .. Wide_Character'Val (64)
      | Wide_Character'Val (91) .. Wide_Character'Val (96)
      | Wide_Character'Val (123) .. Wide_Character'Val (126)
      | Wide_Character'Val (160) .. Wide_Character'Val (191)
      | Wide_Character'Val (215)
      | Wide_Character'Val (247) => True,
      others => False);

   ISO_646_Set : constant Wide_Character_Set :=
     (Wide_Character'Val (0) .. Wide_Character'Val (127) => True,
      others => False);

   function To_Lower (From : in Wide_Character) return Wide_Character;
   function To_Upper (From : in Wide_Character) return Wide_Character;
   function To_Basic (From : in Wide_Character) return Wide_Character;

   Lower_Case_Map : constant Wide_Character_Mapping :=
     (Map => To_Lower'Access);
   Upper_Case_Map : constant Wide_Character_Mapping :=
     (Map => To_Upper'Access);
   Basic_Map : constant Wide_Character_Mapping :=
     (Map => To_Basic'Access);

end Ada.Strings.Wide_Maps.Wide_Constants;
