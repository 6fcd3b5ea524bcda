with Chain_C;
package Chain_B is
   subtype T is Chain_C.T;
   First : T := Chain_C.Last;
   Before_First : T := First - 1;
end Chain_B;
