// Task and protected units, their entries and bodies, accept and select
// statements, parsed through the real unit library over small files of the
// test's own (with a small Standard): the first errors, what the units leave
// in the model, how bodies, entry bodies and accepts find what they complete
// or accept, and cut-off files.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "kit/source_cuts.hpp"
#include "kit/task_fixtures.hpp"
#include "library-fixture.hpp"

namespace {

using namespace Library_Test;

// Checks how task and protected units, entries, bodies, accepts and selects are parsed, by loading
// small files through the unit library alongside the minimal Standard declared here. Each error
// case is text with an "@" mark. Expected_Of wraps the text in procedure M unless it is a whole
// file, removes the mark, and builds the expected first-error image from the marked token, its
// line and its column. Task_Errors loads that file and compares first errors and extra records.
// The Tasks fixture finds the Nth identifier token spelt a given text and follows its Data link,
// so the model tests can check what each occurrence denotes. CutOffFixtures loads fixtures
// truncated after each token and requires an error with no EXCEPTION record.
const File Standard{"standard.ads",
                    "package Standard is\n"
                    "   type Boolean is (False, True);\n"
                    "   type Integer is range -2147483648 .. 2147483647;\n"
                    "   type Float is digits 6;\n"
                    "end Standard;\n"};

// -- First errors ------------------------------------------------------------------
//
// A case's text marks the erroneous token with "@" before it; "@" at the end
// marks the place after the last token (a cut-off file).

struct Error_Case {
  // Used both as the gtest parameter name, through the INSTANTIATE lambda, and by PrintTo, so each
  // name must be unique and a valid test-name identifier.
  const char* Name;
  std::string Text;  // the declarations of procedure M, or a whole file (from "package")
  std::string Kind;  // "none", or the error's kind
  // Empty means FirstError expects no record other than those starting "!!! " plus Kind; otherwise
  // it expects exactly this one other record.
  std::string Record = "";  // a "!!! " record before the error's
};

// Makes gtest print a failing case by its name alone rather than dumping the struct's bytes.
void PrintTo(const Error_Case& C, std::ostream* Out) { *Out << C.Name; }

// The body of procedure M with Declarations.
std::string Procedure_M(const std::string& Declarations) {
  return "procedure M is\n" + Declarations + "\nbegin\n   null;\nend M;\n";
}

// The file of a case, "@" removed, and the expected error image.
std::pair<std::string, std::string> Expected_Of(const Error_Case& C) {
  // rfind(prefix, 0) == 0 is a prefix test. Texts opening with "package", or with a "-->" style
  // line, are loaded as they stand; everything else becomes M's declarations.
  const std::string Text = C.Text.rfind("package", 0) == 0 || C.Text.rfind("-->", 0) == 0
                         ? C.Text
                         : Procedure_M(C.Text);
  // The marked text gives the text without "@", plus the line, column and offset where the mark
  // stood.
  const Kit::Marked_Text M = Kit::Marked(Text);
  if (M.Line == 0) return {Text, C.Kind};
  const std::string Place = std::to_string(M.Line) + ":";
  // A mark at the very end is a cut-off file. The image quotes a blank and the column one before
  // M.Column, which is the last character read, as in the END_OF_FILE_ERROR cases.
  if (M.Offset == M.Text.size()) return {M.Text, C.Kind + " ' ' " + Place + std::to_string(M.Column - 1)};
  // Otherwise the image quotes the token beginning at the mark's offset, at the mark's own column.
  return {M.Text, C.Kind + " '" + Kit::Token_At(M.Text, M.Offset) + "' " + Place + std::to_string(M.Column)};
}

// G is a family indexed by 1 .. 3, so an accept of G needs an index while E and F take none.
const std::string Task_TE = "task T is entry E; entry F; entry G (1 .. 3); end T;\n";

// The statements of the body of T, whose entries are E, F and the family G.
std::string In_Task_Body(const std::string& Statements) {
  return Task_TE + "task body T is\nbegin\n" + Statements + "\nend T;";
}

// Order does not matter: each case runs as its own test named after Name.
const Error_Case Error_Cases[] = {
    // Declarations.
    {"SingleProtectedWithoutIs", "protected P@;", "NOT_IMPLEMENTED", "!!! Incomplete protected definition"},
    {"ProtectedTypeWithoutIs", "protected type P@;", "SYNTAX_ERROR"},
    {"ProtectedTypeDiscriminantsWithoutIs", "protected type P (D : Integer)@;", "SYNTAX_ERROR"},
    {"TaskOtherEnd", "task T is end @U;", "DESIGNATOR_EXPECTED"},
    {"TaskEndInOtherCase", "task T is end t;", "none"},
    {"TaskEndWithoutName", "task T is end;", "none"},
    {"TaskTypes", "task type T;\ntask type U (D : Integer);\ntask V;", "none"},
    {"TaskNameNoIdentifier", "task @5 is end;", "SYNTAX_ERROR"},
    {"TaskWithoutSemicolon", "task T @begin", "SYNTAX_ERROR"},
    {"TaskTypeAfterDiscriminants", "task type T (D : Integer) @with", "SYNTAX_ERROR"},
    {"TaskEndThenOther", "task T is end T @X;", "SYNTAX_ERROR"},
    {"SecondPrivate", "task T is private private @end T;", "SYNTAX_ERROR"},
    {"ComponentBeforePrivate", "protected P is @X : Integer; end P;", "SYNTAX_ERROR"},
    {"ComponentAfterPrivate", "protected P is private X : Integer := 0; end P;", "none"},
    {"TaskInterfaceList", "task type T is @new I with entry E; end T;", "SYNTAX_ERROR"},
    {"ProtectedInterfaceList", "protected type P is @new I with entry E; end P;", "SYNTAX_ERROR"},
    {"SubprogramInATaskDefinition", "task T is @procedure Q; end T;", "SYNTAX_ERROR"},
    {"ProtectedOperationBodyInABody", "protected type P is procedure Q is begin null; end Q; end P;", "none"},
    {"ProtectedOperationBodyInASpecification",
     "package Q is\n   protected type P is procedure R @is begin null; end R; end P;\nend Q;\n", "SYNTAX_ERROR"},
    {"ProtectedOperationWithoutSemicolon", "protected P is function F return Integer @begin", "SYNTAX_ERROR"},
    {"ItemsAndPragmas",
     "protected type P (D : Integer) is\n   pragma Page;\n   function F return Integer;\n   entry E (X : Integer);\n"
     "private\n   pragma Page;\n   C : Integer := D;\n   entry E2 (1 .. 10) (X : Integer);\nend P;",
     "none"},
    {"EntryFormsAccepted",
     "subtype Index is Integer range 1 .. 3;\ntask T is entry A; entry B (X : Integer); entry C (1 .. 10);\n"
     "entry D (Index); entry E (Index) (X : Integer); entry F (X, Y : in out Integer; Z : Float); end T;",
     "none"},
    {"EntryFormalPartNotClosed", "task T is entry E (X : Integer @end T;", "SYNTAX_ERROR"},
    {"EntryWithoutSemicolon", "task T is entry E @end T;", "SYNTAX_ERROR"},
    {"QuillmoorTaskName", "--> Style : Quillmoor\npackage Q is\n   task @worker;\nend Q;\n", "STYLE_ERROR"},
    {"OtherStyleTaskName", "task worker;", "none"},
    {"QuillmoorEntryName", "--> Style : Quillmoor\npackage Q is\n   task T is entry @go; end T;\nend Q;\n",
     "STYLE_ERROR"},
    // Representation clauses among the items of definitions and protected bodies.
    {"ClausesInDefinitions",
     "A : Integer;\ntask T is entry E; for E'Address use A; end T;\n"
     "protected P is entry F; for F'Address use A; private C : Integer; for C'Size use 32; end P;",
     "none"},
    {"ClauseInAProtectedBody",
     "protected P is procedure Q; end P;\n"
     "protected body P is for Q'Address use 0; procedure Q is begin null; end Q; end P;",
     "none"},
    {"ClauseInATaskWithoutUse", "task T is entry E; for E'Address @at 0; end T;", "SYNTAX_ERROR"},
    {"ClauseInAProtectedBodyWithoutSemicolon",
     "protected P is procedure Q; end P;\nprotected body P is for Q'Address use 0 @end P;", "SYNTAX_ERROR"},
    // Bodies.
    {"TaskBodyWithoutBegin", "task T;\ntask body T is @null; end T;", "SYNTAX_ERROR"},
    {"TaskBodyEnds", "task T;\ntask body T is begin null; end t;\ntask U;\ntask body U is begin null; end;", "none"},
    {"TaskBodyOtherEnd", "task T;\ntask body T is begin null; end @U;", "DESIGNATOR_EXPECTED"},
    {"TaskBodyStubs", "task T;\ntask body T is separate;\nprotected P is end P;\nprotected body P is separate;",
     "none"},
    {"TaskBodyWithoutDeclaration", "task body T is begin null; end T;", "none"},
    {"TaskBodyInASpecification", "package Q is\n   task @body T is begin null; end T;\nend Q;\n", "SYNTAX_ERROR"},
    {"ObjectInAProtectedBody", "protected P is end P;\nprotected body P is @X : Integer; end P;", "SYNTAX_ERROR"},
    {"BeginInAProtectedBody", "protected P is end P;\nprotected body P is @begin null; end P;", "SYNTAX_ERROR"},
    {"ProtectedBodyItems",
     "protected P is entry E; procedure Q; function F return Integer; end P;\n"
     "protected body P is\n   pragma Page;\n   procedure Q is begin null; end Q;\n   procedure Local;\n"
     "   procedure Local is begin null; end Local;\n   function F return Integer is begin return 0; end F;\n"
     "   entry E when True is begin null; end e;\nend P;",
     "none"},
    {"EntryBodyOtherEnd", "protected P is entry E; end P;\nprotected body P is entry E when True is begin null; end @F; end P;",
     "DESIGNATOR_EXPECTED"},
    {"EntryBodyWithoutBarrier", "protected P is entry E; end P;\nprotected body P is entry E is begin null; end E; end P;",
     "none"},
    {"EntryBodyStub", "protected P is entry E; end P;\nprotected body P is entry E is @separate; end P;",
     "SYNTAX_ERROR"},
    {"EntryBodyFormalPart",
     "protected P is entry E (X : Integer); end P;\n"
     "protected body P is entry E (X : Integer) when True is begin null; end E; end P;",
     "none"},
    {"EntryBodyIndexWithoutIn",
     "protected P is entry E (1 .. 2); end P;\nprotected body P is entry E (for I @of 1 .. 2) is begin null; end E; end P;",
     "SYNTAX_ERROR"},
    {"ProtectedBodyOperationWithoutSemicolon",
     "protected P is end P;\nprotected body P is procedure Q @return; end P;", "SYNTAX_ERROR"},
    // Accept statements.
    {"AcceptOfAFamilyWithoutIndex", In_Task_Body("   accept G@;"), "SYNTAX_ERROR"},
    // Literal bounds give the family no type: it stays a family, its index read expecting none.
    {"FamilyOfLiteralBounds",
     "task T is entry E (False .. True); entry F (False .. True) (X : Integer); end T;\n"
     "task body T is\nbegin\n   accept E (True);\n   accept F (False) (X : Integer);\nend T;",
     "none"},
    {"FamilyOfLiteralBoundsWithoutIndex",
     "task T is entry E (False .. True); end T;\ntask body T is\nbegin\n   accept E@;\nend T;", "SYNTAX_ERROR"},
    {"AcceptOfAFamily", In_Task_Body("   accept G (2) do null; end G;\n   accept G (1);"), "none"},
    {"AcceptOtherEnd", In_Task_Body("   accept E do null; end @F;"), "DESIGNATOR_EXPECTED"},
    {"AcceptEndWithoutName", In_Task_Body("   accept E do null; end;"), "none"},
    {"AcceptEndThenOther", In_Task_Body("   accept E do null; end @1;"), "SYNTAX_ERROR"},
    {"AcceptWithoutName", In_Task_Body("   accept @;"), "SYNTAX_ERROR"},
    {"AcceptWithoutSemicolon", In_Task_Body("   accept E @null;"), "SYNTAX_ERROR"},
    {"AcceptOfANameNotFound", In_Task_Body("   accept Other (X : Integer);"), "none"},
    // Select statements.
    {"AcceptOrTerminate", In_Task_Body("   select accept E; or terminate; end select;"), "none"},
    {"GuardedAcceptOrTerminate",
     In_Task_Body("   select when True => accept E; null; or when False => terminate; end select;"), "none"},
    {"TerminateAlone", In_Task_Body("   select terminate; end select;"), "none"},
    {"DelayOrAccept", In_Task_Body("   select delay 1.0; or accept E; end select;"), "none"},
    {"Mixed",
     In_Task_Body("   select accept E; or delay 1.0; null; or terminate; or accept F do null; end F; "
                  "else null; end select;"),
     "none"},
    {"ConditionalCall", In_Task_Body("   select E; null; else null; end select;"), "none"},
    {"TimedCall", In_Task_Body("   select E; or delay 1.0; null; end select;"), "none"},
    {"AsynchronousDelay", In_Task_Body("   select delay 1.0; then abort null; end select;"), "none"},
    {"AsynchronousCall", In_Task_Body("   select E; then abort null; end select;"), "none"},
    {"CallAlone", In_Task_Body("   select E; @end select;"), "SYNTAX_ERROR"},
    {"CallAndStatementsAlone", In_Task_Body("   select E; null; @end select;"), "SYNTAX_ERROR"},
    {"SecondOrAfterATimedCall", In_Task_Body("   select E; or delay 1.0; @or delay 2.0; end select;"),
     "SYNTAX_ERROR"},
    // The triggering alternative may hold statements after its delay or call.
    {"StatementsBeforeThenAbortAfterADelay",
     In_Task_Body("   select delay 1.0; null; null; then abort null; end select;"), "none"},
    {"StatementsBeforeThenAbortAfterACall", In_Task_Body("   select E; null; then abort null; end select;"), "none"},
    {"ThenWithoutAbortAfterStatements", In_Task_Body("   select E; null; then @null; end select;"), "SYNTAX_ERROR"},
    {"ThenAbortAfterAnOrAlternative",
     In_Task_Body("   select delay 1.0; null; or accept E; @then abort null; end select;"), "SYNTAX_ERROR"},
    {"OrThenAnIdentifier", In_Task_Body("   select accept E; or @F; end select;"), "SYNTAX_ERROR"},
    {"SelectEnd", In_Task_Body("   select @end select;"), "SYNTAX_ERROR"},
    {"ElseThenEnd", In_Task_Body("   select accept E; else @end select;"), "SYNTAX_ERROR"},
    {"ThenWithoutAbort", In_Task_Body("   select delay 1.0; then @null; end select;"), "SYNTAX_ERROR"},
    {"GuardWithoutArrow", In_Task_Body("   select when True @accept E; end select;"), "SYNTAX_ERROR"},
    {"OrAcceptAfterACall", In_Task_Body("   select E; or @accept F; end select;"), "SYNTAX_ERROR"},
    {"GuardedDelayThenAbort", In_Task_Body("   select when True => delay 1.0; @then abort null; end select;"),
     "SYNTAX_ERROR"},
    // Cut-off files: every read that finds no token is END_OF_FILE_ERROR.
    {"CutAfterProtectedType", "package Q is\n   protected type P@", "END_OF_FILE_ERROR"},
    {"CutAfterTaskType", "package Q is\n   task type T@", "END_OF_FILE_ERROR"},
    {"CutAfterTask", "package Q is\n   task T@", "END_OF_FILE_ERROR"},
    {"CutAfterProtected", "package Q is\n   protected P@", "NOT_IMPLEMENTED", "!!! Incomplete protected definition"},
    {"CutAfterAnEntry", "package Q is\n   task T is entry E;@", "END_OF_FILE_ERROR"},
    {"CutAfterAnEntryName", "package Q is\n   task T is entry E@", "END_OF_FILE_ERROR"},
};

// Units supplies Load, First_Error and the identifier lookups; the parameter supplies one
// Error_Case per test.
class Task_Errors : public Units, public ::testing::WithParamInterface<Error_Case> {};

TEST_P(Task_Errors, FirstError) {
  const Error_Case& C = GetParam();
  const auto [Text, Error] = Expected_Of(C);
  // Whole files that declare package Q are loaded as a specification, q.ads; everything else is
  // M's body, m.adb. The "-->" style cases also contain "package Q" and so load as q.ads.
  const bool Is_Package = Text.find("package Q") != std::string::npos;
  // Standard is always loaded first, so Boolean, Integer and Float resolve in every case.
  const auto Records = Load({Standard, {Is_Package ? "q.ads" : "m.adb", Text}});
  EXPECT_EQ(First_Error(), Error) << Text;
  std::vector<std::string> Own;
  // A record mentioning EXCEPTION means the parser threw, which fails the case whatever its first
  // error was.
  for (const std::string& R : Records) {
    EXPECT_EQ(R.find("EXCEPTION"), std::string::npos) << R;
    // Records starting "!!! " plus the error's kind belong to the error itself. For a "none" case
    // no record has that prefix, so every record counts as an extra one.
    if (R.rfind("!!! " + C.Kind, 0) != 0) Own.push_back(R);
  }
  // Extra records must be exactly the case's Record, or absent when it is empty.
  EXPECT_EQ(Own, C.Record.empty() ? std::vector<std::string>{} : std::vector<std::string>{C.Record});
}

// The lambda names each instantiated test after the case, so a failure shows, for example,
// Parser/Task_Errors.FirstError/CallAlone.
INSTANTIATE_TEST_SUITE_P(Parser, Task_Errors, ::testing::ValuesIn(Error_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// -- The model -----------------------------------------------------------------------

class Tasks : public Units {
 protected:
  // Nth counts from 0. The result is null when the text has fewer occurrences than Nth + 1 or when
  // the token's Data is not a C.
  template <class C>
  C* Denoted(std::string_view Text, int Nth = 0) const {
    const auto Found = Identifiers(Text);
    if (static_cast<std::size_t>(Nth) >= Found.size()) return nullptr;
    return dynamic_cast<C*>(Found[static_cast<std::size_t>(Nth)]->Data.Get());
  }
  // Unlike Denoted, this uses at(), so asking for a missing occurrence throws and fails the test
  // rather than yielding null. A token with no link gives null.
  Token::Data_Type* Data_Of(std::string_view Text, int Nth = 0) const {
    return Identifiers(Text).at(static_cast<std::size_t>(Nth))->Data;
  }
};

// The model test below reads T, D, E and X by occurrence number in this text, so its expectations
// depend on the text's token order.
const std::string& Two_Objects = Kit::Task_Two_Objects;

// A task type is two objects: the type, alone in the region and denoted by
// the name, and its declaration outside it, which holds the discriminant and
// the entries; homograph entries chain newest first; families by their
// type; the discriminant is seen in the body only.
TEST_F(Tasks, ATaskTypeIsTwoObjects) {
  Load({Standard, {"m.adb", Two_Objects}});
  ASSERT_EQ(First_Error(), "none");
  auto* Type = Denoted<Data::Task_Type>("T");
  ASSERT_NE(Type, nullptr);
  // The type's Declaration is the second of the two objects: it is named by the first T and lives
  // outside the region.
  Data::Task_Declaration* Declaration = dynamic_cast<Data::Task_Declaration*>(Type->Declaration);
  ASSERT_NE(Declaration, nullptr);
  EXPECT_EQ(Declaration->Name, Identifiers("T").at(0));
  EXPECT_EQ(Type->Name, Identifiers("T").at(3)) << "in one unit the type takes its body's name";
  EXPECT_EQ(Declaration->Parent, Unit);
  EXPECT_EQ(Data::Find_Inside(Identifiers("T").at(0), Unit), Type) << "only the type is in the region";
  // The second T is the name after the definition's "end" and links as an end name, not as a
  // declaration.
  EXPECT_EQ(Classes("T").at(1), "End_Identifier");
  EXPECT_EQ(Denoted<Data::Task_Type>("T", 2), Type) << "W's type";
  EXPECT_EQ(Declaration->Body, Data_Of("T", 3));
  auto* D = Denoted<Data::Object>("D");
  ASSERT_NE(D, nullptr);
  EXPECT_EQ(D->Parent, Unit);
  // D is found through the declaration's visibility although its Parent is the unit. Occurrence 1
  // lies outside T and stays unlinked; occurrence 2, inside the body, links to D.
  EXPECT_EQ(Data::Find_Visible(Identifiers("D").at(0), Declaration), D);
  EXPECT_EQ(Data_Of("D", 1), nullptr) << "outside T";
  EXPECT_EQ(Data_Of("D", 2), D) << "inside the body";

  // The first two E tokens declare two homograph entries, one taking an Integer and one a Float.
  auto* E_Integer = Denoted<Data::Entry_Declaration>("E", 0);
  auto* E_Float = Denoted<Data::Entry_Declaration>("E", 1);
  auto* F = Denoted<Data::Entry_Declaration>("F");
  auto* G = Denoted<Data::Entry_Declaration>("G");
  ASSERT_TRUE(E_Integer && E_Float && F && G);
  // Newest first: the visible E is the Float one, and its Overload leads back to the Integer one.
  EXPECT_EQ(Data::Find_Visible(Identifiers("E").at(0), Declaration), E_Float);
  EXPECT_EQ(E_Float->Overload, E_Integer);
  EXPECT_EQ(E_Integer->Parent, Declaration);
  EXPECT_EQ(E_Integer->Family, nullptr);
  EXPECT_EQ(E_Integer->Profile->Count, 1);
  // F's family has literal bounds and so takes the root integer type; G's family takes the type
  // named Index.
  EXPECT_EQ(F->Family, Data::Root_Integer_Type());
  EXPECT_EQ(F->Profile->Count, 1);
  EXPECT_EQ(G->Family, Data_Of("Index"));
  EXPECT_EQ(G->Profile->Count, 0);
  EXPECT_TRUE(Data::Parameter_At(E_Integer->Profile, 1)->Used) << "entry parameters are born used";

  // The accept: the entry its profile selects, marked used; its parameter
  // inside the "do" part; the end name.
  EXPECT_EQ(Data_Of("E", 2), E_Integer);
  // Only the entry the accept's profile selected is marked used; its homograph stays unused.
  EXPECT_TRUE(E_Integer->Used);
  EXPECT_FALSE(E_Float->Used);
  // Occurrence 3 of X is the accept's parameter; occurrence 4, a use inside the "do" part, links
  // back to it.
  auto* Parameter = Denoted<Data::Parameter>("X", 3);
  ASSERT_NE(Parameter, nullptr);
  EXPECT_EQ(Data_Of("X", 4), Parameter);
  auto* End = Denoted<Data::End_Identifier>("E", 3);
  ASSERT_NE(End, nullptr);
  EXPECT_EQ(End->Name, Identifiers("E").at(2));
}

// A protected type completes an incomplete type of its name.
TEST_F(Tasks, AProtectedTypeCompletesAnIncompleteType) {
  Load({Standard, {"m.adb", "procedure M is\n   type P;\n   protected type P is entry E; end P;\n"
                            "begin\n   null;\nend M;\n"}});
  ASSERT_EQ(First_Error(), "none");
  // The token in "type P;" is classed Protected_Type and the token after "protected type"
  // Incomplete_Type. The region lookup on the first token agrees with its link.
  EXPECT_EQ(Classes("P").at(0), "Protected_Type");
  EXPECT_EQ(Classes("P").at(1), "Incomplete_Type");
  EXPECT_EQ(Data::Find_Inside(Identifiers("P").at(0), Unit), Data_Of("P", 0));
}

// An accept of a discriminant, or in a procedure inside the task body, finds
// no entry: the name stays unlinked and the parse goes on.
TEST_F(Tasks, AcceptsThatFindNoEntry) {
  // "accept D" names a discriminant, and Q's "accept E" sits in a procedure nested in the body;
  // neither finds an entry.
  const auto Records =
      Load({Standard, {"m.adb", "procedure M is\n   task type T (D : Integer) is entry E; end T;\n"
                                "   task body T is\n      Y : Integer;\n"
                                "      procedure Q is begin accept E; end Q;\n"
                                "   begin\n      accept D;\n      Y := 1;\n   end T;\nbegin\n   null;\nend M;\n"}});
  EXPECT_EQ(First_Error(), "none");
  EXPECT_TRUE(Records.empty());
  // D's occurrence 1 is in "accept D", which stays unlinked and does not mark the discriminant
  // used.
  EXPECT_EQ(Data_Of("D", 1), nullptr);
  EXPECT_FALSE(Denoted<Data::Object>("D")->Used);
  EXPECT_EQ(Data_Of("E", 1), nullptr) << "the procedure's specification has no E";
  EXPECT_FALSE(Denoted<Data::Entry_Declaration>("E")->Used);
  // Y's use after the failed accept still links to its declaration, showing the body was read to
  // its end.
  EXPECT_EQ(Data_Of("Y", 1), Data_Of("Y", 0));
}

// In one unit a body and its declaration lead to each other; across units
// the body finds the declaration and the type, but the declaration keeps no
// body.
TEST_F(Tasks, BodiesCompleteTheirDeclarations) {
  // The task, its body and the accept sit in one unit, so body and declaration can link both ways.
  Load({Standard, {"m.adb", "procedure M is\n   task T is entry E; end T;\n"
                            "   task body T is begin accept E; end T;\nbegin\n   null;\nend M;\n"}});
  ASSERT_EQ(First_Error(), "none");
  auto* Declaration = Denoted<Data::Task_Declaration>("T");
  auto* Body = Denoted<Data::Task_Body>("T", 2);
  ASSERT_TRUE(Declaration && Body);
  EXPECT_EQ(Body->Specification, Declaration);
  EXPECT_EQ(Declaration->Body, Body);
  // The accept's E, occurrence 1, resolves to the entry and marks it used.
  EXPECT_EQ(Data_Of("E", 1), Data_Of("E", 0));
  EXPECT_TRUE(Denoted<Data::Entry_Declaration>("E")->Used);
  EXPECT_EQ(Classes("T").at(3), "End_Identifier");

  // Second load: the specification and body sit in separate units, p.ads and p.adb.
  Load({Standard,
        {"p.ads", "package P is\n   protected type PT is\n      entry E;\n      entry E2 (1 .. 10) (X : Integer);\n"
                  "      procedure Q;\n   private\n      C : Integer := 0;\n   end PT;\nend P;\n"},
        {"p.adb", "package body P is\n   protected body PT is\n      entry E when C > 0 is begin null; end E;\n"
                  "      entry E2 (for I in 1 .. 10) (X : Integer) when I > 0 is begin null; end E2;\n"
                  "      procedure Q is begin null; end Q;\n   end PT;\nend P;\n"}});
  ASSERT_EQ(First_Error(), "none");
  auto* Protected = Denoted<Data::Protected_Body>("PT");
  ASSERT_NE(Protected, nullptr);
  auto* Type = dynamic_cast<Data::Protected_Type*>(Protected->Type);
  ASSERT_NE(Type, nullptr);
  EXPECT_EQ(Protected->Specification, Type->Declaration);
  EXPECT_EQ(Type->Declaration->Body, nullptr) << "another unit";
  // The type keeps the token from p.ads, so it differs from the body's PT in p.adb.
  EXPECT_NE(Type->Name, Identifiers("PT").at(0)) << "the type keeps the specification's name";
  auto* E = Denoted<Data::Entry_Body>("E");
  ASSERT_NE(E, nullptr);
  EXPECT_TRUE(Data::Is<Data::Entry_Declaration>(E->Specification));
  EXPECT_TRUE(Data::Is<Data::Object>(Data_Of("C")));
  auto* E2 = Denoted<Data::Entry_Body>("E2");
  ASSERT_NE(E2, nullptr);
  // E2's family has literal bounds 1 .. 10, so the entry body's family is the root integer type.
  EXPECT_EQ(E2->Family, Data::Root_Integer_Type());
  auto* I = Denoted<Data::Object>("I");
  ASSERT_NE(I, nullptr);
  EXPECT_EQ(I->Parent, E2);
  EXPECT_EQ(Data_Of("I", 1), I);
  EXPECT_TRUE(Data::Is<Data::Subprogram_Declaration>(Denoted<Data::Subprogram_Body>("Q")->Specification));
}

// -- Cut-off files ---------------------------------------------------------------

// Every fixture cut after each token before its last ";": an error, and no
// exception record.
TEST_F(Tasks, CutOffFixtures) {
  // Three fixtures: each file but the last is loaded whole, and only the last is cut.
  const std::vector<std::vector<File>> Fixtures = {
      {{"m.adb", Two_Objects}},
      {{"m.adb", Procedure_M(In_Task_Body("   select accept E; or delay 1.0; or terminate; end select;\n"
                              "   select E; or delay 1.0; null; end select;\n"
                              "   select delay 1.0; then abort null; end select;"))}},
      {{"p.ads", "package P is\n   protected type PT is entry E; entry E2 (1 .. 10) (X : Integer); procedure Q;\n"
                 "   private C : Integer := 0; end PT;\nend P;\n"},
       {"p.adb", "package body P is\n   protected body PT is\n      entry E when C > 0 is begin null; end E;\n"
                 "      entry E2 (for I in 1 .. 10) (X : Integer) when I > 0 is begin null; end E2;\n"
                 "      procedure Q is begin null; end Q;\n   end PT;\nend P;\n"}},
  };
  for (const auto& Fixture : Fixtures) {
    const std::string& Text = Fixture.back().Text;
    // Cuts stop at the last ";", so the complete, error-free text is never loaded and every load
    // must report an error.
    const std::size_t Last = Text.rfind(';');
    // Each offset from Token_Ends cuts the text just after a token, giving one truncated load per
    // token.
    for (const std::size_t End : Kit::Token_Ends(Text)) {
      if (End > Last) break;
      std::vector<File> Files{Standard};
      // Earlier files, such as p.ads for the protected body, stay complete, so only the cut file
      // can cause the error.
      Files.insert(Files.end(), Fixture.begin(), Fixture.end() - 1);
      Files.push_back({Fixture.back().Name, Text.substr(0, End)});
      const auto Records = Load(Files);
      // Every cut must yield some first error; its kind and place are not checked.
      EXPECT_NE(First_Error(), "none") << Text.substr(0, End);
      for (const std::string& R : Records) EXPECT_EQ(R.find("EXCEPTION"), std::string::npos) << Text.substr(0, End);
    }
  }
}

}  // namespace
