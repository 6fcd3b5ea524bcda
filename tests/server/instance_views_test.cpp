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

}  // namespace
