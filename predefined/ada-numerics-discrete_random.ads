generic
   type Result_Subtype is (<>);
package Ada.Numerics.Discrete_Random is

   type Generator is limited private;

   function Random (Gen : Generator) return Result_Subtype;

   procedure Reset (Gen       : in Generator;
                    Initiator : in Integer);
   procedure Reset (Gen       : in Generator);

   type State is private;

   procedure Save  (Gen        : in  Generator;
                    To_State   : out State);
   procedure Reset (Gen        : in  Generator;
                    From_State : in  State);

   Max_Image_Width : constant := 20;

   function Image (Of_State    : State)  return String;
   function Value (Coded_State : String) return State;

private

   type State is mod 2 ** 64;

   type Generator is record
      Current : State := 0;
   end record;

end Ada.Numerics.Discrete_Random;
