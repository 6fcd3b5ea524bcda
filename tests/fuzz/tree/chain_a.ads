with Chain_B;
package Chain_A is
   Value : Chain_B.T := Chain_B.First;
   procedure Reset;
end Chain_A;
