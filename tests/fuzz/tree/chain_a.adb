with Chain_C;
package body Chain_A is
   procedure Reset is
      Zero : constant Chain_C.T := 0;
   begin
      Value := Zero;
   end Reset;
end Chain_A;
