package System.Machine_Code is

   type Asm_Insn is private;

   function Asm (Template : String) return Asm_Insn;

private

   type Asm_Insn is new Integer;

end System.Machine_Code;
