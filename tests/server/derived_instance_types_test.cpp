// Subprograms inherited by a type whose parent a generic package declares,
// end to end (ada95-server as a child process): a derived type inherits
// each primitive subprogram of its parent whatever declared the parent (RM
// 3.4(17-18)); where the parent is a type of a generic seen through an
// instance, it inherits the instance's copies of the generic's primitives,
// the generic's formals standing for the instance's actuals (RM 12.3(16)).
// The derived type's own subprograms of other profiles overload them (RM
// 8.3). R answers the generic's declaration the inherited one copies (as
// the compiler's cross-references do: through the instance).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Choice;
using Testing::Client;
using Testing::Place;

// Fixture for the tests of subprograms inherited through generic instances: each test writes its
// Ada units with Put, constructs a Client on the same name, and hands Check_Choices a list of
// places, each paired with the declaration expected for it and a short note of the context.
class Derived_Instance_Types_Test : public Testing::Placed_Tree {
 protected:
  // The name given to Placed_Tree is the same string every test in this fixture passes to its
  // Client, so the two must change together.
  Derived_Instance_Types_Test() : Placed_Tree("DerivedInstanceTypes") {}

  // Two declarations in the order asked: First's line then Second's, or
  // the other way round when Swapped.
  static std::string In_Order(const std::string& First, const std::string& Second, bool Swapped) {
    // Callers pass whole source lines ending in a newline, so the result is two lines whose order
    // alone depends on Swapped. With Swapped true the second argument's line comes first, which
    // moves each of the two declarations one line away from the numbering the literal's comments
    // give.
    return Swapped ? Second + First : First + Second;
  }
};

// A type derived from an instance's type (type List is new Ptr_Chains.List)
// inherits Chains' Append and Value with String_Ptr for T; its own Append
// and Value take and return a String: an actual or a result of String_Ptr
// chooses the inherited ones, in the derived type's package body and in a
// client, through a use clause and an expanded name, in every context; the
// generic's two declarations and the own ones in both orders.
TEST_F(Derived_Instance_Types_Test, ATypeDerivedFromAnInstancesTypeInheritsItsOperations) {
  // Runs the whole scenario in both declaration orders, so an answer that is right only because of
  // which primitive comes first shows up as a failure on one pass; every file is rewritten on each
  // pass.
  for (const bool Swapped : {false, true}) {
    // Labels any failure on this pass with the order in force, since the expectations are
    // otherwise identical for both passes.
    SCOPED_TRACE(Swapped ? "Value declared before Append" : "Append declared before Value");
    Put("chains.ads",
        "generic\n"                                                      // 1
        "   type T is private;\n"                                        // 2
        "package Chains is\n"                                            // 3
        "   type List is private;\n" +                                   // 4
            In_Order("   procedure Append (L : in out List; I : T);\n",  // 5
                     "   function Value (L : List) return T;\n",         // 6
                     Swapped) +
            "private\n"                                                  // 7
            "   type List is record\n"                                   // 8
            "      Last : T;\n"                                          // 9
            "   end record;\n"                                           // 10
            "end Chains;\n");
    // The instance fixes T to String_Ptr, and Names.List derives from the instance's List, so it
    // inherits an Append taking a String_Ptr and a Value returning one. The own Append and Value
    // differ only by taking and returning String, which is exactly what each call site has to tell
    // apart.
    Put("names.ads",
        "with Chains;\n"                                                        // 1
        "package Names is\n"                                                    // 2
        "   type String_Ptr is access all String;\n"                            // 3
        "   package Ptr_Chains is new Chains (String_Ptr);\n"                   // 4
        "   type List is new Ptr_Chains.List;\n" +                              // 5
            In_Order("   procedure Append (L : in out List; I : String);\n",    // 6
                     "   function Value (L : List) return String;\n",           // 7
                     Swapped) +
            "end Names;\n");
    // Inside the own Append's body, the two calls with an allocator of String_Ptr, positional and
    // named in reverse order, must pick the inherited Append, while I & "!" is a String and names
    // the body's own Append. In Value's body only a String_Ptr result can take .all, so the inner
    // Value is the inherited one.
    Put("names.adb",
        "package body Names is\n"                                           // 1
        "   procedure Append (L : in out List; I : String) is\n"            // 2
        "   begin\n"                                                        // 3
        "      Append (L, new String'(I));\n"                               // 4
        "      Append (I => new String'(I), L => L);\n"                     // 5
        "      Append (L, I & \"!\");\n"                                    // 6
        "   end Append;\n"                                                  // 7
        "   function Value (L : List) return String is\n"                   // 8
        "   begin\n"                                                        // 9
        "      return Value (L).all;\n"                                     // 10
        "   end Value;\n"                                                   // 11
        "end Names;\n");
    // The client reaches both pairs through the use clause and through Names prefixes; the context
    // alone decides. String_Ptr targets, comparison with P or null, .all, and First's String_Ptr
    // result select the inherited subprograms, while S's String initial value and S as an actual
    // select the own ones.
    Put("client.adb",
        "with Names; use Names;\n"                                          // 1
        "procedure Client is\n"                                             // 2
        "   L : List;\n"                                                    // 3
        "   P : String_Ptr := new String'(\"x\");\n"                        // 4
        "   Q : String_Ptr := Value (L);\n"                                 // 5
        "   S : String := Value (L);\n"                                     // 6
        "   B : Boolean;\n"                                                 // 7
        "   function First return String_Ptr is\n"                          // 8
        "   begin\n"                                                        // 9
        "      return Value (L);\n"                                         // 10
        "   end First;\n"                                                   // 11
        "begin\n"                                                           // 12
        "   Append (L, P);\n"                                               // 13
        "   Append (L => L, I => P);\n"                                     // 14
        "   Names.Append (L, P);\n"                                         // 15
        "   Q := Value (L);\n"                                              // 16
        "   Q := Names.Value (L);\n"                                        // 17
        "   if Value (L) = P then\n"                                        // 18
        "      Append (L, S);\n"                                            // 19
        "   end if;\n"                                                      // 20
        "   B := Value (L) /= null and Value (L).all = S;\n"                // 21
        "   Names.Append (L, First);\n"                                     // 22
        "end Client;\n");
    // Constructed inside the loop, after this pass has rewritten all four units.
    Client C("DerivedInstanceTypes");
    const Place Inherited_Append{"chains.ads", Swapped ? 6 : 5, "Append"};
    const Place Inherited_Value{"chains.ads", Swapped ? 5 : 6, "Value"};
    const Place Own_Append{"names.ads", Swapped ? 7 : 6, "Append"};
    const Place Own_Value{"names.ads", Swapped ? 6 : 7, "Value"};
    Check_Choices(C, {"names.adb", "client.adb"},
                  {{{"names.adb", 4, "Append"}, Inherited_Append, "an allocator of String_Ptr"},
                   {{"names.adb", 5, "Append"}, Inherited_Append, "named, in the other order"},
                   {{"names.adb", 6, "Append"}, {"names.adb", 2, "Append"}, "a String: the own one's body"},
                   {{"names.adb", 10, "Value"}, Inherited_Value, "dereferenced in a return"},
                   {{"client.adb", 5, "Value"}, Inherited_Value, "an initial value of String_Ptr"},
                   {{"client.adb", 6, "Value"}, Own_Value, "an initial value of String"},
                   {{"client.adb", 10, "Value"}, Inherited_Value, "a return"},
                   {{"client.adb", 13, "Append"}, Inherited_Append, "used, positional"},
                   {{"client.adb", 14, "Append"}, Inherited_Append, "used, named"},
                   {{"client.adb", 15, "Append"}, Inherited_Append, "expanded"},
                   {{"client.adb", 16, "Value"}, Inherited_Value, "an assignment"},
                   {{"client.adb", 17, "Value"}, Inherited_Value, "expanded, an assignment"},
                   {{"client.adb", 18, "Value"}, Inherited_Value, "an operand of = in a condition"},
                   {{"client.adb", 19, "Append"}, Own_Append, "a String actual: the own one"},
                   {{"client.adb", 21, "Value"}, Inherited_Value, "an operand of /= with null"},
                   {{"client.adb", 21, "Value", 2}, Inherited_Value, "dereferenced, an operand of ="},
                   {{"client.adb", 22, "Append"}, Inherited_Append, "expanded, a call of String_Ptr"}});
  }
}

// A type a generic package declares (derived from a plain package's type)
// seen through an instance, and a type derived from that view: both
// inherit the plain package's operations (RM 3.4(17-18), 12.3(13)), which
// expanded names through the package and through the instance, and direct
// names under use clauses of both, call in every context; the two
// declarations in both orders.
TEST_F(Derived_Instance_Types_Test, ATypeOfAGenericSeenThroughAnInstanceInheritsItsParentsOperations) {
  // Same two-order loop as the test above, here over Build and Set in Base.
  for (const bool Swapped : {false, true}) {
    SCOPED_TRACE(Swapped ? "Set declared before Build" : "Build declared before Set");
    // Every expected answer in this test is one of these two lines of base.ads, whichever of the
    // two derivation depths below the call reaches it through.
    Put("base.ads",
        "package Base is\n"                                                     // 1
        "   type Property is record\n"                                          // 2
        "      Name : Integer := 0;\n"                                          // 3
        "   end record;\n" +                                                    // 4
            In_Order("   function Build (Name : String) return Property;\n",   // 5
                     "   procedure Set (P : in out Property; V : Integer);\n",  // 6
                     Swapped) +
            "end Base;\n");
    // An empty parent package, present only so that Gen.Discrete_Property can be a child unit.
    Put("gen.ads", "package Gen is\nend Gen;\n");
    // The generic's Property derives from Base.Property, so the instance's view of that type
    // inherits Build and Set with Base's profiles, the parent type replaced by the derived one.
    Put("gen-discrete_property.ads",
        "with Base;\n"                                     // 1
        "generic\n"                                        // 2
        "   type Discrete is (<>);\n"                      // 3
        "package Gen.Discrete_Property is\n"               // 4
        "   type Property is new Base.Property;\n"         // 5
        "end Gen.Discrete_Property;\n");
    // Two derivations: Int_Properties.Property from Base.Property inside the instance, then
    // Property_Int from that view. Props.Build and Props.Set are the operations Property_Int
    // inherits, declared implicitly in Props.
    Put("props.ads",
        "with Gen.Discrete_Property;\n"                                          // 1
        "package Props is\n"                                                     // 2
        "   package Int_Properties is new Gen.Discrete_Property (Integer);\n"    // 3
        "   type Property_Int is new Int_Properties.Property;\n"                 // 4
        "end Props;\n");
    // Expanded names only, with no use clause. A Props prefix names Property_Int's inherited
    // operations and a Props.Int_Properties prefix names those of the instance's type; Make checks
    // Props.Build as a return value.
    Put("client.adb",
        "with Props;\n"                                                                  // 1
        "procedure Client is\n"                                                          // 2
        "   P : Props.Property_Int := Props.Build (\"rise\");\n"                         // 3
        "   X : Props.Int_Properties.Property := Props.Int_Properties.Build (\"x\");\n"  // 4
        "   function Make return Props.Property_Int is\n"                                // 5
        "   begin\n"                                                                     // 6
        "      return Props.Build (\"made\");\n"                                         // 7
        "   end Make;\n"                                                                 // 8
        "begin\n"                                                                        // 9
        "   P := Props.Build (\"fall\");\n"                                              // 10
        "   X := Props.Int_Properties.Build (Name => \"y\");\n"                          // 11
        "   Props.Set (P, 3);\n"                                                         // 12
        "   Props.Set (V => 3, P => P);\n"                                               // 13
        "   Props.Int_Properties.Set (X, 4);\n"                                          // 14
        "end Client;\n");
    // The same calls as direct names under use clauses of Props and of the instance, so two Builds
    // and two Sets are visible at once. The type of the target or first actual, Property_Int or
    // Int_Properties.Property, chooses between them, and both choices are expected at Base's
    // declaration.
    Put("user.adb",
        "with Props; use Props;\n"                             // 1
        "procedure User is\n"                                  // 2
        "   use Int_Properties;\n"                             // 3
        "   P : Property_Int := Build (\"rise\");\n"           // 4
        "   X : Int_Properties.Property := Build (\"x\");\n"   // 5
        "begin\n"                                              // 6
        "   P := Build (Name => \"fall\");\n"                  // 7
        "   Set (P, 1);\n"                                     // 8
        "   Set (X, 2);\n"                                     // 9
        "   if P = Build (\"z\") then\n"                       // 10
        "      Set (V => 3, P => X);\n"                        // 11
        "   end if;\n"                                         // 12
        "end User;\n");
    // A fresh client for this pass, after every unit has been rewritten.
    Client C("DerivedInstanceTypes");
    const Place Build{"base.ads", Swapped ? 6 : 5, "Build"};
    const Place Set{"base.ads", Swapped ? 5 : 6, "Set"};
    Check_Choices(C, {"client.adb", "user.adb"},
                  {{{"client.adb", 3, "Build"}, Build, "expanded, an initial value"},
                   {{"client.adb", 4, "Build"}, Build, "through the instance, an initial value"},
                   {{"client.adb", 7, "Build"}, Build, "expanded, a return"},
                   {{"client.adb", 10, "Build"}, Build, "expanded, an assignment"},
                   {{"client.adb", 11, "Build"}, Build, "through the instance, named"},
                   {{"client.adb", 12, "Set"}, Set, "expanded"},
                   {{"client.adb", 13, "Set"}, Set, "expanded, named"},
                   {{"client.adb", 14, "Set"}, Set, "through the instance"},
                   {{"user.adb", 4, "Build"}, Build, "used, an initial value"},
                   {{"user.adb", 5, "Build"}, Build, "the instance used, an initial value"},
                   {{"user.adb", 7, "Build"}, Build, "used, named, an assignment"},
                   {{"user.adb", 8, "Set"}, Set, "used"},
                   {{"user.adb", 9, "Set"}, Set, "the instance used"},
                   {{"user.adb", 10, "Build"}, Build, "an operand of = in a condition"},
                   {{"user.adb", 11, "Set"}, Set, "the instance used, named"}});
  }
}

// In a generic child of the ancestor's package, a type extending a formal
// private extension has the components of the ancestor's full view, which
// the child's body sees (RM 12.5.1(5), 3.4(10), 7.3(15)): Self.Length in
// every context, with Self of the extension and of the formal type.
TEST_F(Derived_Instance_Types_Test, AnExtensionOfAFormalPrivateExtensionHasTheAncestorsComponents) {
  // Length exists only in Base_Stack's full view in the private part; the partial view shows no
  // components.
  Put("stacks.ads",
      "package Stacks is\n"                         // 1
      "   type Base_Stack is tagged private;\n"     // 2
      "private\n"                                   // 3
      "   type Base_Stack is tagged record\n"       // 4
      "      Length : Natural := 0;\n"              // 5
      "   end record;\n"                            // 6
      "end Stacks;\n");
  // Stacks.Gen is a generic child of Stacks, so its body sees Stacks' private part. Stack is a
  // formal private extension of Base_Stack, and Item extends Stack with no components of its own,
  // so any Length it has comes from the ancestor.
  Put("stacks-gen.ads",
      "generic\n"                                                 // 1
      "   type Stack is new Base_Stack with private;\n"           // 2
      "package Stacks.Gen is\n"                                   // 3
      "   type Item is new Stack with null record;\n"             // 4
      "   function Len (Self : Item) return Natural;\n"           // 5
      "   function Len_Of (Self : Stack) return Natural;\n"       // 6
      "end Stacks.Gen;\n");
  // Self.Length for an Item appears as an initial value in a declaration, an assignment source, an
  // operand in a condition, an operand in a return and a plain return. Len_Of repeats it once for
  // Self of the formal type.
  Put("stacks-gen.adb",
      "package body Stacks.Gen is\n"                              // 1
      "   function Len (Self : Item) return Natural is\n"         // 2
      "      N : Natural := Self.Length;\n"                       // 3
      "   begin\n"                                                // 4
      "      N := Self.Length;\n"                                 // 5
      "      if Self.Length > 0 then\n"                           // 6
      "         return Self.Length + N;\n"                        // 7
      "      end if;\n"                                           // 8
      "      return Self.Length;\n"                               // 9
      "   end Len;\n"                                             // 10
      "   function Len_Of (Self : Stack) return Natural is\n"     // 11
      "   begin\n"                                                // 12
      "      return Self.Length;\n"                               // 13
      "   end Len_Of;\n"                                          // 14
      "end Stacks.Gen;\n");
  // Only the generic's body is checked; stacks.ads and stacks-gen.ads serve to supply the
  // declarations it names.
  Client C("DerivedInstanceTypes");
  const Place Length{"stacks.ads", 5, "Length"};
  // Six uses, five through Item and one through Stack, all expected at the same component; a
  // change in resolution through either the extension or the formal type fails its own entry.
  Check_Choices(C, {"stacks-gen.adb"},
                {{{"stacks-gen.adb", 3, "Length"}, Length, "an initial value"},
                 {{"stacks-gen.adb", 5, "Length"}, Length, "an assignment"},
                 {{"stacks-gen.adb", 6, "Length"}, Length, "an operand in a condition"},
                 {{"stacks-gen.adb", 7, "Length"}, Length, "an operand in a return"},
                 {{"stacks-gen.adb", 9, "Length"}, Length, "a return"},
                 {{"stacks-gen.adb", 13, "Length"}, Length, "of the formal type itself"}});
}

}  // namespace
