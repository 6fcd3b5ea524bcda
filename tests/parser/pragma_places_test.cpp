// Every place where Ada 95 allows a pragma (after a semicolon, and wherever
// a declaration, statement, clause, alternative, variant or exception
// handler may stand), each a small unit the compiler accepts, read through
// the real unit library: no error, and each pragma's name linked to the
// pragma object. Beside them the places where Ada allows none, refused.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "library-fixture.hpp"

namespace {

using namespace Library_Test;

// How a row's text is framed into a unit named after the row.
enum Frame_Kind {
  // Spec is the only frame that File_Name gives an ".ads" name. Every other frame becomes a
  // procedure body in an ".adb" file, so a refused row's line number counts from a "package" or a
  // "procedure" first line, depending on its frame.
  Spec,       // package NAME is TEXT end NAME;
  Body,       // procedure NAME is TEXT end NAME;
  // The task body declares C so that guard rows have a Boolean to test. The procedure's own
  // statement part is only "null", so the select statement is the task body's one statement.
  Selective,  // a task's body whose one statement is "select" TEXT "end select;"
  // The task body accepts E once and ends, so T.E in these rows names a real entry. The select
  // statement stands in the procedure's statements, in its timed, conditional or asynchronous
  // forms.
  Calling,    // a procedure whose one statement is "select" TEXT "end select;" calling task T
  Context,    // Body, with pragmas around its context clause and after it
};

// One row of the parameterized suite. Name serves as the unit's name, its file name (lowered) and
// the test's name, so it must be a legal Ada identifier, a legal gtest name and unique among the
// rows.
struct Place {
  const char* Name;
  Frame_Kind Frame;
  std::string Text;
  std::string Error;  // the first error, "none" where Ada allows the pragma
};

// gtest calls PrintTo to show a parameter in failure messages. Printing only Name keeps those
// messages to the row's name instead of its whole text.
void PrintTo(const Place& P, std::ostream* Out) { *Out << P.Name; }

const std::string Pragma = "pragma List (On);";

// The record of the representation clauses' rows.
const std::string Two_Components = "   type R is record\n      A : Integer;\n      B : Integer;\n   end record;\n";

// The parts go on separate lines, and Text must bring its own "begin" and statements. Every Body
// row and the Selective and Calling frames supply them, and a missing "begin" would turn the row
// into a syntax error.
std::string Procedure(const std::string& Name, const std::string& Text) {
  return "procedure " + Name + " is\n" + Text + "\nend " + Name + ";\n";
}

// Declares task T with entry E and opens its body. Both Selective and Calling append the body's
// declarations or statements and close it with "end T;" before the procedure's own "begin".
const std::string Task_Frame = "   task T is\n      entry E;\n   end T;\n   task body T is\n";

// Builds the whole source of the row's file from its frame. The unit and its end both carry
// P.Name, so the name the row gives is the unit's name.
std::string Unit_Text(const Place& P) {
  const std::string Name = P.Name;
  switch (P.Frame) {
    case Spec:
      return "package " + Name + " is\n" + P.Text + "\nend " + Name + ";\n";
    case Body:
      return Procedure(Name, P.Text);
    case Selective:
      // The row's text goes between "select" and "end select" inside the task body, after the
      // declaration of C. The procedure's own statement part is only "null".
      return Procedure(Name, Task_Frame + "      C : Boolean := True;\n   begin\n      select\n" + P.Text +
                                 "\n      end select;\n   end T;\nbegin\n   null;");
    case Calling:
      // Here the task body is complete before the procedure's "begin", and the row's text goes
      // into a select statement among the procedure's statements. There it calls T.E, delays, or
      // uses "else" or "then abort".
      return Procedure(Name, Task_Frame + "   begin\n      accept E;\n   end T;\nbegin\n   select\n" + P.Text +
                                 "\n   end select;");
    case Context:
      return Pragma + "\nwith Q;\n" + Pragma + "\nuse Q;\n" + Pragma + "\n" + Procedure(Name, P.Text) + Pragma + "\n";
  }
  return "";
}

// Lowers Name byte by byte. The cast to unsigned char keeps tolower defined for every char value.
// For example, RecordFirstItem with frame Spec gives "recordfirstitem.ads", and HandlerOfABlock
// gives "handlerofablock.adb".
std::string File_Name(const Place& P) {
  std::string Lower;
  for (const char C : std::string(P.Name)) Lower += static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return Lower + (P.Frame == Spec ? ".ads" : ".adb");
}

// Units supplies Load, First_Error and Identifiers. WithParamInterface lets each instance read its
// row through GetParam.
class Pragma_Places : public Units, public ::testing::WithParamInterface<Place> {};

// Each unit reads to its end where Ada allows the pragma, every pragma's
// name denoting the pragma object, with no "!!! " record; elsewhere a
// syntax error stands at the pragma, or at the token after it that Ada
// does not allow there (a guard's "when", "null").
TEST_P(Pragma_Places, ReadAsEverywhere) {
  const Place& P = GetParam();
  const std::string Name = File_Name(P);
  // Q is loaded beside every unit so that the Context frame's "with Q" and "use Q" name a real
  // package. The records Load returns are checked to be empty below.
  const auto Records = Load({{"q.ads", "package Q is\nend Q;\n"}, {Name.c_str(), Unit_Text(P)}});
  // The unit's full text is streamed only on failure, so a wrong error position can be matched
  // against the lines printed.
  EXPECT_EQ(First_Error(), P.Error) << Unit_Text(P);
  if (P.Error != "none") return;
  // gtest evaluates the streamed message only when the expectation fails, so front() is never
  // called on an empty vector.
  EXPECT_TRUE(Records.empty()) << Records.front();
  int Pragmas = 0;
  for (const char* Pragma_Name : {"List", "Warnings"}) {
    for (const Token::Identifier* I : Identifiers(Pragma_Name)) {
      EXPECT_EQ(I->Data, Data::Pragma_Object()) << "line " << Token::Line_Of(I);
      ++Pragmas;
    }
  }
  EXPECT_GT(Pragmas, 0);
}

// Rows are grouped by the construct they probe. Every row Ada accepts expects "none". The refused
// rows at the end give the first error's kind, token and position, counted from the framed text.
const Place Places[] = {
    // Component lists: before, among and after the items, after "null" ";".
    {"RecordFirstItem", Spec,
     "   type R is record\n"
     "      pragma List (On);\n"
     "      A : Integer;\n"
     "   end record;",
     "none"},
    {"RecordBetweenItems", Spec,
     "   type R is record\n"
     "      A : Integer;\n"
     "      pragma List (On);\n"
     "      B : Integer;\n"
     "   end record;",
     "none"},
    {"RecordLastItem", Spec,
     "   type R is record\n"
     "      A : Integer;\n"
     "      pragma List (On);\n"
     "   end record;",
     "none"},
    {"RecordAfterNull", Spec,
     "   type R is record\n"
     "      null;\n"
     "      pragma List (On);\n"
     "   end record;",
     "none"},
    {"RecordExtension", Spec,
     "   type T is tagged null record;\n"
     "   type R is new T with record\n"
     "      pragma List (On);\n"
     "      A : Integer;\n"
     "      pragma List (On);\n"
     "   end record;",
     "none"},
    {"RecordBeforeVariantPart", Spec,
     "   type R (D : Boolean) is record\n"
     "      pragma List (On);\n"
     "      case D is\n"
     "         when True => A : Integer;\n"
     "         when False => null;\n"
     "      end case;\n"
     "   end record;",
     "none"},
    // Variant parts: before the first variant, in a variant, nested.
    {"VariantBeforeFirst", Spec,
     "   type R (D : Boolean) is record\n"
     "      case D is\n"
     "         pragma List (On);\n"
     "         when True => A : Integer;\n"
     "         when False => B : Float;\n"
     "      end case;\n"
     "   end record;",
     "none"},
    {"VariantFirstItem", Spec,
     "   type R (D : Boolean) is record\n"
     "      case D is\n"
     "         when True =>\n"
     "            pragma List (On);\n"
     "            A : Integer;\n"
     "         when False => B : Float;\n"
     "      end case;\n"
     "   end record;",
     "none"},
    {"VariantAfterLastComponent", Spec,
     "   type R (D : Boolean) is record\n"
     "      case D is\n"
     "         when True =>\n"
     "            A : Integer;\n"
     "            pragma List (On);\n"
     "         when False =>\n"
     "            B : Float;\n"
     "            pragma List (On);\n"
     "      end case;\n"
     "   end record;",
     "none"},
    {"VariantAfterNull", Spec,
     "   type R (D : Boolean) is record\n"
     "      case D is\n"
     "         when True => A : Integer;\n"
     "         when False =>\n"
     "            null;\n"
     "            pragma List (On);\n"
     "      end case;\n"
     "   end record;",
     "none"},
    {"NestedVariantFirstItem", Spec,
     "   type R (D, E : Boolean) is record\n"
     "      case D is\n"
     "         when True =>\n"
     "            case E is\n"
     "               pragma List (On);\n"
     "               when True =>\n"
     "                  pragma List (On);\n"
     "                  A : Integer;\n"
     "               when False => null;\n"
     "            end case;\n"
     "         when False => null;\n"
     "      end case;\n"
     "   end record;",
     "none"},
    // Record representation clauses: around the mod clause and the
    // component clauses (the shape of Debian's ncurses binding).
    {"RepresentationBeforeMod", Spec,
     Two_Components +
     "   for R use record\n"
     "      pragma List (On);\n"
     "      at mod 4;\n"
     "      A at 0 range 0 .. 31;\n"
     "   end record;",
     "none"},
    {"RepresentationAfterMod", Spec,
     Two_Components +
     "   for R use record at mod 4;\n"
     "      pragma List (On);\n"
     "      A at 0 range 0 .. 31;\n"
     "   end record;",
     "none"},
    {"RepresentationBeforeFirst", Spec,
     Two_Components +
     "   for R use record\n"
     "      pragma List (On);\n"
     "      A at 0 range 0 .. 31;\n"
     "      B at 4 range 0 .. 31;\n"
     "   end record;",
     "none"},
    {"RepresentationBetween", Spec,
     Two_Components +
     "   for R use record\n"
     "      A at 0 range 0 .. 31;\n"
     "      pragma Warnings (Off);\n"
     "      B at 4 range 0 .. 31;\n"
     "      pragma Warnings (On);\n"
     "   end record;\n"
     "   X : R;",
     "none"},
    {"RepresentationAfterLast", Spec,
     Two_Components +
     "   for R use record\n"
     "      A at 0 range 0 .. 31;\n"
     "      B at 4 range 0 .. 31;\n"
     "      pragma List (On);\n"
     "   end record;",
     "none"},
    {"RepresentationOnlyPragma", Spec,
     Two_Components +
     "   for R use record\n"
     "      pragma List (On);\n"
     "   end record;",
     "none"},
    // Select statements: before every alternative (after a guard), after
    // "terminate" ";", and as statements of the alternatives.
    {"SelectBeforeAccept", Selective,
     "         pragma List (On);\n"
     "         accept E;",
     "none"},
    {"SelectAfterGuard", Selective,
     "         when C =>\n"
     "         pragma List (On);\n"
     "         accept E;",
     "none"},
    {"SelectBeforeTerminate", Selective,
     "         pragma List (On);\n"
     "         terminate;\n"
     "      or\n"
     "         accept E;",
     "none"},
    {"SelectAfterFirstTerminate", Selective,
     "         terminate;\n"
     "         pragma List (On);\n"
     "      or\n"
     "         accept E;",
     "none"},
    {"SelectBeforeDelay", Selective,
     "         pragma List (On);\n"
     "         delay 1.0;\n"
     "      or\n"
     "         accept E;",
     "none"},
    {"SelectOrAccept", Selective,
     "         accept E;\n"
     "      or\n"
     "         pragma List (On);\n"
     "         accept E;",
     "none"},
    {"SelectOrGuardAccept", Selective,
     "         accept E;\n"
     "      or\n"
     "         when C =>\n"
     "         pragma List (On);\n"
     "         accept E;",
     "none"},
    {"SelectOrDelay", Selective,
     "         accept E;\n"
     "      or\n"
     "         pragma List (On);\n"
     "         delay 1.0;",
     "none"},
    {"SelectOrTerminate", Selective,
     "         accept E;\n"
     "      or\n"
     "         pragma List (On);\n"
     "         terminate;",
     "none"},
    {"SelectAfterTerminate", Selective,
     "         accept E;\n"
     "      or\n"
     "         terminate;\n"
     "         pragma List (On);",
     "none"},
    {"SelectAfterAlternatives", Selective,
     "         accept E;\n"
     "         pragma List (On);\n"
     "      or\n"
     "         delay 1.0;\n"
     "         pragma List (On);",
     "none"},
    {"SelectElse", Selective,
     "         accept E;\n"
     "      else\n"
     "         pragma List (On);\n"
     "         null;",
     "none"},
    {"TimedBeforeCall", Calling,
     "      pragma List (On);\n"
     "      T.E;\n"
     "   or\n"
     "      delay 1.0;",
     "none"},
    {"TimedOrDelay", Calling,
     "      T.E;\n"
     "      pragma List (On);\n"
     "   or\n"
     "      pragma List (On);\n"
     "      delay 1.0;\n"
     "      pragma List (On);",
     "none"},
    {"ConditionalBeforeCall", Calling,
     "      pragma List (On);\n"
     "      T.E;\n"
     "   else\n"
     "      null;",
     "none"},
    {"ConditionalAfterCall", Calling,
     "      T.E;\n"
     "      pragma List (On);\n"
     "   else\n"
     "      pragma List (On);\n"
     "      null;",
     "none"},
    {"AsynchronousBeforeDelay", Calling,
     "      pragma List (On);\n"
     "      delay 1.0;\n"
     "   then abort\n"
     "      pragma List (On);\n"
     "      null;",
     "none"},
    {"AsynchronousBeforeCall", Calling,
     "      pragma List (On);\n"
     "      T.E;\n"
     "   then abort\n"
     "      null;",
     "none"},
    {"AsynchronousAfterTrigger", Calling,
     "      delay 1.0;\n"
     "      pragma List (On);\n"
     "   then abort\n"
     "      null;",
     "none"},
    // Case statements and exception parts: before the first alternative or
    // handler, and as statements of each.
    {"CaseBeforeFirst", Body,
     "   X : Integer := 1;\n"
     "begin\n"
     "   case X is\n"
     "      pragma List (On);\n"
     "      when 1 => null;\n"
     "      when others => null;\n"
     "   end case;",
     "none"},
    {"CaseBetweenAndAfter", Body,
     "   X : Integer := 1;\n"
     "begin\n"
     "   case X is\n"
     "      when 1 => null;\n"
     "         pragma List (On);\n"
     "      when others => null;\n"
     "         pragma List (On);\n"
     "   end case;",
     "none"},
    {"HandlerBeforeFirst", Body,
     "begin\n"
     "   null;\n"
     "exception\n"
     "   pragma List (On);\n"
     "   when Constraint_Error => null;\n"
     "   when others => null;",
     "none"},
    {"HandlerBetweenAndAfter", Body,
     "begin\n"
     "   null;\n"
     "exception\n"
     "   when E : Constraint_Error => null;\n"
     "      pragma List (On);\n"
     "   when others => null;\n"
     "      pragma List (On);",
     "none"},
    {"HandlerOfABlock", Body,
     "begin\n"
     "   begin\n"
     "      null;\n"
     "   exception\n"
     "      pragma List (On);\n"
     "      when others => null;\n"
     "   end;",
     "none"},
    // The places read before: context clauses and after the unit,
    // declarative parts, statements, generic formal parts, task and
    // protected units.
    {"ContextClause", Context,
     "   pragma List (On);\n"
     "begin\n"
     "   null;",
     "none"},
    {"PackageSpecification", Spec,
     "   pragma List (On);\n"
     "   A : Integer;\n"
     "   pragma List (On);\n"
     "   procedure Q;\n"
     "private\n"
     "   pragma List (On);\n"
     "   B : Integer;\n"
     "   pragma List (On);",
     "none"},
    {"Statements", Body,
     "   pragma List (On);\n"
     "begin\n"
     "   pragma List (On);\n"
     "   declare\n"
     "      pragma List (On);\n"
     "      C : Integer := 1;\n"
     "   begin\n"
     "      if C = 1 then\n"
     "         pragma List (On);\n"
     "         null;\n"
     "      elsif C = 2 then\n"
     "         null;\n"
     "         pragma List (On);\n"
     "      else\n"
     "         pragma List (On);\n"
     "         null;\n"
     "      end if;\n"
     "      loop\n"
     "         pragma List (On);\n"
     "         exit;\n"
     "      end loop;\n"
     "   end;\n"
     "   pragma List (On);",
     "none"},
    {"GenericFormalPart", Body,
     "   generic\n"
     "      pragma List (On);\n"
     "      type T is private;\n"
     "      pragma List (On);\n"
     "      with procedure Q (X : T);\n"
     "      pragma List (On);\n"
     "   package G is\n"
     "      pragma List (On);\n"
     "   end G;\n"
     "   pragma List (On);\n"
     "begin\n"
     "   null;",
     "none"},
    {"TasksAndProtected", Body,
     "   task type T is\n"
     "      pragma List (On);\n"
     "      entry E;\n"
     "   private\n"
     "      pragma List (On);\n"
     "      entry F;\n"
     "      pragma List (On);\n"
     "   end T;\n"
     "   protected type V is\n"
     "      pragma List (On);\n"
     "      entry F;\n"
     "      procedure G;\n"
     "   private\n"
     "      pragma List (On);\n"
     "      C : Integer := 0;\n"
     "      pragma List (On);\n"
     "   end V;\n"
     "   task body T is\n"
     "      pragma List (On);\n"
     "   begin\n"
     "      pragma List (On);\n"
     "      accept E do\n"
     "         pragma List (On);\n"
     "         null;\n"
     "      end E;\n"
     "      accept F;\n"
     "   end T;\n"
     "   protected body V is\n"
     "      pragma List (On);\n"
     "      entry F when True is\n"
     "         pragma List (On);\n"
     "      begin\n"
     "         pragma List (On);\n"
     "         null;\n"
     "      end F;\n"
     "      pragma List (On);\n"
     "      procedure G is\n"
     "      begin\n"
     "         null;\n"
     "      end G;\n"
     "      pragma List (On);\n"
     "   end V;\n"
     "begin\n"
     "   null;",
     "none"},
    // Where Ada allows no pragma it stays refused: in place of "null" ";",
    // after a variant part, before a guard, between "terminate" ";" and a
    // statement, in a formal or discriminant part, an aggregate, a type
    // definition.
    {"RecordPragmaBeforeNull", Spec,
     "   type R is record\n"
     "      pragma List (On);\n"
     "      null;\n"
     "   end record;",
     "SYNTAX_ERROR 'null' 4:7"},
    {"RecordAfterVariantPart", Spec,
     "   type R (D : Boolean) is record\n"
     "      case D is\n"
     "         when True => A : Integer;\n"
     "         when False => null;\n"
     "      end case;\n"
     "      pragma List (On);\n"
     "   end record;",
     "SYNTAX_ERROR 'pragma' 7:7"},
    {"SelectBeforeGuard", Selective,
     "         pragma List (On);\n"
     "         when C => accept E;",
     "SYNTAX_ERROR 'when' 10:10"},
    {"SelectOrBeforeGuard", Selective,
     "         accept E;\n"
     "      or\n"
     "         pragma List (On);\n"
     "         when C => accept E;",
     "SYNTAX_ERROR 'when' 12:10"},
    {"TerminateThenStatement", Selective,
     "         accept E;\n"
     "      or\n"
     "         terminate;\n"
     "         pragma List (On);\n"
     "         null;",
     "SYNTAX_ERROR 'null' 13:10"},
    {"FormalPart", Body,
     "   procedure Q (A : Integer;\n"
     "      pragma List (On);\n"
     "      B : Integer) is\n"
     "   begin\n"
     "      null;\n"
     "   end Q;\n"
     "begin\n"
     "   null;",
     "SYNTAX_ERROR 'pragma' 3:7"},
    {"DiscriminantPart", Spec,
     "   type R (A : Integer;\n"
     "      pragma List (On);\n"
     "      B : Integer) is null record;",
     "SYNTAX_ERROR 'pragma' 3:7"},
    {"Aggregate", Spec,
     "   type R is record\n"
     "      A, B : Integer;\n"
     "   end record;\n"
     "   X : R := (A => 1, pragma List (On); B => 2);",
     "SYNTAX_ERROR 'pragma' 5:22"},
    {"EnumerationType", Spec,
     "   type E is (A, pragma List (On); B);",
     "SYNTAX_ERROR 'pragma' 2:18"},
};

// Each instance is named after its row's Name, so a duplicate or non-alphanumeric name would break
// registration of the suite.
INSTANTIATE_TEST_SUITE_P(Parser, Pragma_Places, ::testing::ValuesIn(Places),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
