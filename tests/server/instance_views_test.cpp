// An instance's views of the types it declares and of its access parameters,
// end to end (ada95-server as a child process). A type declared in an
// instance made inside a generic is, in each instance of that generic, the
// type of the corresponding copy of the inner instance (RM 12.3(13-16)): the
// generic's profiles name it through the inner instance, a client through
// its instance, and both are one type, so calls choose their homograph by it
// and renamings conform to it. Each table is declared with its homographs in
// both orders.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "served_tree.hpp"

namespace {

using Testing::Client;
using Testing::Place;

class Instance_Views_Test : public Testing::Placed_Tree {
 protected:
  Instance_Views_Test() : Placed_Tree("InstanceViews") {}

  // The homographs of one generic of the Outer shape: the line of each.
  struct Homographs {
    int To_N_Marshaller;
    int To_N_Integer;
    int Connect_Marshaller;
    int Connect_Integer;
  };

  // Inner declares a record of its formal type; Generic (Outer or Outer_R)
  // instantiates it with its own formal and declares To_N and Connect on
  // the record and on Integer (the record's first, or Integer's); Outer2 (S
  // its suffix) instantiates Generic in turn. The lines of the homographs.
  Homographs Put_Outer(const std::string& Generic, const std::string& S, bool Marshaller_First) {
    Put("inner.ads",
        "generic\n"
        "   type T is private;\n"
        "package Inner is\n"
        "   type Marshaller is record\n"
        "      Value : T;\n"
        "   end record;\n"
        "end Inner;\n");
    const std::string To_N_M = "   function To_N (M : Marshallers.Marshaller) return Integer;\n";
    const std::string To_N_I = "   function To_N (Cb : Integer) return Integer;\n";
    const std::string Connect_M = "   procedure Connect (Name : String; M : Marshallers.Marshaller);\n";
    const std::string Connect_I = "   procedure Connect (Name : String; Cb : Integer);\n";
    Put(Lower(Generic) + ".ads",
        "with Inner;\n"
        "generic\n"
        "   type T is private;\n"
        "package " + Generic + " is\n"
        "   package Marshallers is new Inner (T);\n" +  // 5
            (Marshaller_First ? To_N_M + To_N_I + Connect_M + Connect_I : To_N_I + To_N_M + Connect_I + Connect_M) +
            "end " + Generic + ";\n");
    Put("outer2" + S + ".ads",
        "with " + Generic + ";\n"
        "generic\n"
        "   type T is private;\n"
        "package Outer2" + S + " is\n"
        "   package Mid is new " + Generic + " (T);\n"
        "end Outer2" + S + ";\n");
    return Marshaller_First ? Homographs{6, 7, 8, 9} : Homographs{7, 6, 9, 8};
  }

  static std::string Lower(std::string Text) {
    for (char& C : Text) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    return Text;
  }
};

// The type of an instance made inside a generic, as a parameter type among
// overloads and in renamings: in every context of a call through the
// instance (an initial value, a return, an assignment, a named actual, each
// operand of an operator, a condition, a call statement positional and
// named, under a use clause), through a library-level instance in another
// unit, through an instance of a generic that instantiates the generic, and
// in a renaming (in the unit, and inside a generic over its own instance).
TEST_F(Instance_Views_Test, TheInnerInstancesTypeIsTheCopysType) {
  for (const bool Marshaller_First : {true, false}) {
    const std::string Generic = Marshaller_First ? "Outer" : "Outer_R";
    const std::string S = Marshaller_First ? "" : "_r";
    const std::string G = Lower(Generic) + ".ads";
    const Homographs H = Put_Outer(Generic, S, Marshaller_First);
    Put("user" + S + ".adb",
        "with " + Generic + ";\n"
        "procedure User" + S + " is\n"
        "   package Cb is new " + Generic + " (Boolean);\n"
        "   M : Cb.Marshallers.Marshaller := (Value => True);\n"
        "   I : Integer := Cb.To_N (M);\n"  // 5
        "   B : Boolean;\n"
        "   function Get return Integer is\n"
        "   begin\n"
        "      return Cb.To_N (M);\n"  // 9
        "   end Get;\n"
        "   function Own_N (M : Cb.Marshallers.Marshaller) return Integer renames Cb.To_N;\n"  // 11
        "begin\n"
        "   I := Cb.To_N (M);\n"                                              // 13
        "   I := Cb.To_N (M => M) + Cb.To_N (M) * Cb.To_N (Cb => 3);\n"      // 14
        "   B := Cb.To_N (M) > 0;\n"                                          // 15
        "   if Cb.To_N (M) = I then\n"                                        // 16
        "      Cb.Connect (\"clicked\", M);\n"                                // 17
        "   end if;\n"
        "   Cb.Connect (Name => \"clicked\", M => M);\n"  // 19
        "   I := Own_N (M) + Get;\n"                      // 20
        "   declare\n"
        "      use Cb;\n"
        "   begin\n"
        "      I := To_N (M);\n"                   // 24
        "      Connect (\"clicked\", M);\n"        // 25
        "      Connect (M => M, Name => \"x\");\n"  // 26
        "      B := B and To_N (M) > 1;\n"         // 27
        "   end;\n"
        "end User" + S + ";\n");
    Put("cbs" + S + ".ads", "with " + Generic + ";\npackage Cbs" + S + " is new " + Generic + " (Boolean);\n");
    const std::string Cbs = "Cbs" + S;
    Put("client" + S + ".adb",
        "with " + Cbs + ";\n"
        "procedure Client" + S + " is\n"
        "   M : " + Cbs + ".Marshallers.Marshaller := (Value => False);\n"
        "   I : Integer := " + Cbs + ".To_N (M);\n"  // 4
        "begin\n"
        "   " + Cbs + ".Connect (Name => \"x\", M => M);\n"  // 6
        "   I := I + " + Cbs + ".To_N (I);\n"                // 7
        "end Client" + S + ";\n");
    Put("deep" + S + ".adb",
        "with Outer2" + S + ";\n"
        "procedure Deep" + S + " is\n"
        "   package Deep is new Outer2" + S + " (Integer);\n"
        "   V : Deep.Mid.Marshallers.Marshaller := (Value => 1);\n"
        "   I : Integer := Deep.Mid.To_N (V);\n"  // 5
        "begin\n"
        "   Deep.Mid.Connect (M => V, Name => \"y\");\n"  // 7
        "   I := Deep.Mid.To_N (I);\n"                    // 8
        "end Deep" + S + ";\n");
    Put("wrap" + S + ".ads",
        "with " + Generic + ";\n"
        "generic\n"
        "   type T is private;\n"
        "package Wrap" + S + " is\n"
        "   package Internal_Cb is new " + Generic + " (T);\n"
        "   function To_N (M : Internal_Cb.Marshallers.Marshaller) return Integer renames Internal_Cb.To_N;\n"  // 6
        "   procedure Connect (Name : String; M : Internal_Cb.Marshallers.Marshaller)\n"
        "     renames Internal_Cb.Connect;\n"  // 8
        "   function Count (M : Internal_Cb.Marshallers.Marshaller) return Integer;\n"
        "end Wrap" + S + ";\n");
    Put("wrap" + S + ".adb",
        "package body Wrap" + S + " is\n"
        "   function Count (M : Internal_Cb.Marshallers.Marshaller) return Integer is\n"
        "   begin\n"
        "      Connect (\"x\", M);\n"                           // 4
        "      return Internal_Cb.To_N (M) + To_N (M);\n"       // 5
        "   end Count;\n"
        "end Wrap" + S + ";\n");
    const std::string U = "user" + S + ".adb";
    const std::string C = "client" + S + ".adb";
    const std::string D = "deep" + S + ".adb";
    const std::string W = "wrap" + S + ".ads";
    const std::string B = "wrap" + S + ".adb";
    const Place To_N_M{G, H.To_N_Marshaller, "To_N"};
    const Place To_N_I{G, H.To_N_Integer, "To_N"};
    const Place Connect_M{G, H.Connect_Marshaller, "Connect"};
    const Place Connect_I{G, H.Connect_Integer, "Connect"};
    const Place Own_N{U, 11, "Own_N"};
    const Place Wrap_To_N{W, 6, "To_N"};
    const Place Wrap_Connect{W, 7, "Connect"};
    Client Each("InstanceViews");
    Check_Uses(Each, {U, C, D, W, B},
               {
                   {{U, 5, "To_N"}, To_N_M},                        // an initial value
                   {{U, 9, "To_N"}, To_N_M},                        // a return
                   {{U, 11, "To_N"}, To_N_M},                       // a renaming
                   {{U, 13, "To_N"}, To_N_M},                       // an assignment
                   {{U, 14, "To_N"}, To_N_M},                       // a named actual
                   {{U, 14, "M", 1}, {G, H.To_N_Marshaller, "M"}},  // its formal's name
                   {{U, 14, "To_N", 2}, To_N_M},                    // an operand
                   {{U, 14, "To_N", 3}, To_N_I},                    // the other homograph
                   {{U, 15, "To_N"}, To_N_M},                       // a relation's operand
                   {{U, 16, "To_N"}, To_N_M},                       // a condition
                   {{U, 17, "Connect"}, Connect_M},                 // positional
                   {{U, 19, "Connect"}, Connect_M},                 // named
                   {{U, 19, "Name"}, {G, H.Connect_Marshaller, "Name"}},
                   {{U, 19, "M", 1}, {G, H.Connect_Marshaller, "M"}},
                   {{U, 20, "Own_N"}, Own_N},
                   {{U, 24, "To_N"}, To_N_M},  // under use
                   {{U, 25, "Connect"}, Connect_M},
                   {{U, 26, "Connect"}, Connect_M},
                   {{U, 26, "M", 1}, {G, H.Connect_Marshaller, "M"}},
                   {{U, 27, "To_N"}, To_N_M},
                   {{C, 4, "To_N"}, To_N_M},  // a library-level instance in another unit
                   {{C, 6, "Connect"}, Connect_M},
                   {{C, 6, "M", 1}, {G, H.Connect_Marshaller, "M"}},
                   {{C, 7, "To_N"}, To_N_I},
                   {{D, 5, "To_N"}, To_N_M},  // through an instance of a generic instantiating it
                   {{D, 7, "Connect"}, Connect_M},
                   {{D, 7, "Name"}, {G, H.Connect_Marshaller, "Name"}},
                   {{D, 8, "To_N"}, To_N_I},
                   {{W, 6, "To_N", 2}, To_N_M},  // a renaming inside a generic
                   {{W, 8, "Connect"}, Connect_M},
                   {{B, 4, "Connect"}, Wrap_Connect},
                   {{B, 5, "To_N"}, To_N_M},
                   {{B, 5, "To_N", 2}, Wrap_To_N},
               });
  }
}

// An access parameter of a generic's formal type, in an instance: it
// designates the actual (RM 3.10(12), 6.1(24), 12.3), and an actual fits it
// when it is of an access-to-object type, named or anonymous, or X'Access,
// designating that type or, for T'Class, a type it covers (RM 8.6(25)); a
// subprogram's 'Access fits an access-to-subprogram type whose access
// parameter designates the formal (RM 3.10.2(32)). The toolkit's signal
// idiom (Connect (W, "clicked", To_Marshaller (On_Click'Access))) in every
// context: an initial value, a return, an assignment and each operand of
// "+", a condition, positional and named actuals, a renaming, under use;
// A does not list the callback.
TEST_F(Instance_Views_Test, AnAccessParameterDesignatesTheActual) {
  Put("objs.ads",
      "package Objs is\n"
      "   type Obj is tagged null record;\n"
      "   type Obj_Access is access all Obj;\n"
      "   procedure On_Acc (W : access Obj);\n"         // 4
      "   procedure On_Click (W : access Obj'Class);\n"  // 5
      "   type Sub is new Obj with null record;\n"
      "   type Sub_Access is access all Sub;\n"
      "end Objs;\n");
  for (const bool Two_First : {true, false}) {
    const std::string S = Two_First ? "" : "_r";
    const std::string G = "Gen" + S;
    const std::string U = "User" + S;
    const std::string Emit_2 = "   procedure Emit (W : access T'Class; Name : String);\n";
    const std::string Emit_3 = "   procedure Emit (W : access T'Class; Name : String; P : Integer);\n";
    const std::string To_A_H = "   function To_A (Cb : Acc_Handler) return Integer;\n";
    const std::string To_A_I = "   function To_A (Cb : Integer) return Integer;\n";
    const std::string Connect_M = "   procedure Connect (W : access T'Class; Name : String; M : Marshaller);\n";
    const std::string Connect_H = "   procedure Connect (W : access T'Class; Name : String; Cb : Handler);\n";
    const std::string Gen = Lower(G) + ".ads";
    Put(Gen,
        "generic\n"
        "   type T is tagged private;\n"
        "package " + G + " is\n" +
            (Two_First ? Emit_2 + Emit_3 : Emit_3 + Emit_2) +             // 4-5
            "   type Acc_Handler is access procedure (W : access T);\n" +  // 6
            (Two_First ? To_A_H + To_A_I : To_A_I + To_A_H) +             // 7-8
            "   type Handler is access procedure (W : access T'Class);\n"
            "   type Marshaller is record\n"
            "      H : Handler;\n"
            "   end record;\n"
            "   function To_Marshaller (Cb : Handler) return Marshaller;\n" +  // 13
            (Two_First ? Connect_M + Connect_H : Connect_H + Connect_M) +     // 14-15
            "end " + G + ";\n");
    const std::string F = Lower(U) + ".adb";
    Put(F,
        "with " + G + ";\n"
        "with Objs;\n"
        "procedure " + U + " (A : Objs.Obj_Access; B : access Objs.Obj; S : Objs.Sub_Access) is\n"
        "   package Cb is new " + G + " (Objs.Obj);\n"
        "   Y : aliased Objs.Obj;\n"
        "   I : Integer := Cb.To_A (Objs.On_Acc'Access);\n"  // 6
        "   procedure On_Click (W : access Objs.Obj'Class) is\n"  // 7
        "   begin\n"
        "      null;\n"
        "   end On_Click;\n"
        "   procedure Own_Emit (W : access Objs.Obj'Class; Name : String) renames Cb.Emit;\n"  // 11
        "   function Get return Integer is\n"
        "   begin\n"
        "      return Cb.To_A (Objs.On_Acc'Access);\n"  // 14
        "   end Get;\n"
        "begin\n"
        "   Cb.Emit (A, \"x\");\n"                         // 17
        "   Cb.Emit (B, \"x\", 1);\n"                      // 18
        "   Cb.Emit (W => B, Name => \"x\");\n"            // 19
        "   Cb.Emit (S, \"x\", 2);\n"                      // 20
        "   Cb.Emit (Y'Access, Name => \"y\", P => 3);\n"  // 21
        "   Own_Emit (A, \"z\");\n"                        // 22
        "   I := Cb.To_A (Objs.On_Acc'Access) + Cb.To_A (Cb => 1);\n"           // 23
        "   if Cb.To_A (Cb => Objs.On_Acc'Access) > Get then\n"                 // 24
        "      Cb.Connect (A, \"clicked\", Cb.To_Marshaller (On_Click'Access));\n"  // 25
        "   end if;\n"
        "   Cb.Connect (B, \"clicked\", On_Click'Access);\n"  // 27
        "   Cb.Connect (W => B, Name => \"clicked\", M => Cb.To_Marshaller (Cb => Objs.On_Click'Access));\n"  // 28
        "   declare\n"
        "      use Cb;\n"
        "   begin\n"
        "      Connect (S, \"clicked\", To_Marshaller (On_Click'Access));\n"  // 32
        "      Connect (Cb => On_Click'Access, W => A, Name => \"x\");\n"     // 33
        "      Emit (A, \"x\", To_A (Objs.On_Acc'Access));\n"                 // 34
        "   end;\n"
        "end " + U + ";\n");
    const Place Emit_Two{Gen, Two_First ? 4 : 5, "Emit"};
    const Place Emit_Three{Gen, Two_First ? 5 : 4, "Emit"};
    const Place To_A_Handler{Gen, Two_First ? 7 : 8, "To_A"};
    const Place To_A_Integer{Gen, Two_First ? 8 : 7, "To_A"};
    const Place Connect_Marshaller{Gen, Two_First ? 14 : 15, "Connect"};
    const Place Connect_Handler{Gen, Two_First ? 15 : 14, "Connect"};
    const Place To_Marshaller{Gen, 13, "To_Marshaller"};
    const Place On_Acc{"objs.ads", 4, "On_Acc"};
    const Place Objs_On_Click{"objs.ads", 5, "On_Click"};
    const Place On_Click{F, 7, "On_Click"};
    Client Each("InstanceViews");
    Check_Uses(Each, {"objs.ads", Gen, F},
               {
                   {{F, 6, "To_A"}, To_A_Handler},  // an initial value
                   {{F, 6, "On_Acc"}, On_Acc},
                   {{F, 11, "Emit"}, Emit_Two},      // a renaming
                   {{F, 14, "To_A"}, To_A_Handler},  // a return
                   {{F, 17, "Emit"}, Emit_Two},      // a named access type
                   {{F, 18, "Emit"}, Emit_Three},    // an access parameter
                   {{F, 19, "Emit"}, Emit_Two},      // named
                   {{F, 19, "W"}, {Gen, Emit_Two.Line, "W"}},
                   {{F, 19, "Name"}, {Gen, Emit_Two.Line, "Name"}},
                   {{F, 20, "Emit"}, Emit_Three},  // a type the class covers
                   {{F, 21, "Emit"}, Emit_Three},  // Y'Access
                   {{F, 21, "P"}, {Gen, Emit_Three.Line, "P"}},
                   {{F, 23, "To_A"}, To_A_Handler},  // each operand
                   {{F, 23, "To_A", 2}, To_A_Integer},
                   {{F, 24, "To_A"}, To_A_Handler},  // a condition, named
                   {{F, 24, "Cb", 2}, {Gen, To_A_Handler.Line, "Cb"}},
                   {{F, 24, "On_Acc"}, On_Acc},
                   {{F, 25, "Connect"}, Connect_Marshaller},  // the signal idiom
                   {{F, 25, "To_Marshaller"}, To_Marshaller},
                   {{F, 25, "On_Click"}, On_Click},
                   {{F, 27, "Connect"}, Connect_Handler},
                   {{F, 27, "On_Click"}, On_Click},
                   {{F, 28, "Connect"}, Connect_Marshaller},
                   {{F, 28, "W"}, {Gen, Connect_Marshaller.Line, "W"}},
                   {{F, 28, "M"}, {Gen, Connect_Marshaller.Line, "M"}},
                   {{F, 28, "To_Marshaller"}, To_Marshaller},
                   {{F, 28, "Cb", 3}, {Gen, 13, "Cb"}},
                   {{F, 28, "On_Click"}, Objs_On_Click},
                   {{F, 32, "Connect"}, Connect_Marshaller},  // under use
                   {{F, 32, "To_Marshaller"}, To_Marshaller},
                   {{F, 32, "On_Click"}, On_Click},
                   {{F, 33, "Connect"}, Connect_Handler},
                   {{F, 33, "Cb"}, {Gen, Connect_Handler.Line, "Cb"}},
                   {{F, 34, "Emit"}, Emit_Three},
                   {{F, 34, "To_A"}, To_A_Handler},
               });
    Expect_Unlisted(Each, F, {On_Click, {F, 11, "Own_Emit"}, {F, 12, "Get"}, {F, 5, "Y"}});
  }
}

}  // namespace
