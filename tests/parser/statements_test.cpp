// Statement sequences and handlers, named statements, blocks and loops read
// as a body's statements ("begin" is the caller's; its "end" ";" are read
// after them), with the Blocks and links they leave in the model.
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "parse-fixture.hpp"

namespace Parse_Test {
namespace {

using Kind = Lexeme_Kind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Statement_Fixture = Fresh_Predefined_Fixture;

// A body's statements and its "end" ";", in Region (the unit when null).
void Body_Statements(Rules& P, Data::Unit_Type* Region = nullptr) {
  P.Parse_Handled_Statements(Region != nullptr ? Region : P.Unit);
  P.Expect_And_Advance(Kind::IS_END);
  P.Expect_And_Advance(Kind::SEMICOLON);
}

const std::string Quillmoor = "--> Style : Quillmoor\n";

struct Statement_Case {
  const char* Name;
  std::string Text;
  std::string Error;                  // the file's first error
  std::string Note;                   // the "!!! " record before the error's, if any
};

void PrintTo(const Statement_Case& C, std::ostream* Out) { *Out << C.Name; }

const Statement_Case Statement_Cases[] = {
    {"Null", "null; end;", "none", ""},
    {"EmptySequence", "end;", "SYNTAX_ERROR 'end' 1:1", ""},
    {"NullWithoutSemicolon", "null end;", "SYNTAX_ERROR 'end' 1:6", ""},
    {"ExceptionThenEnd", "null; exception end;", "SYNTAX_ERROR 'end' 1:17", ""},
    {"OthersHandler", "null; exception when others => null; end;", "none", ""},
    {"EmptyHandler", "null; exception when others => end;", "SYNTAX_ERROR 'end' 1:32", ""},
    {"OthersThenBar", "null; exception when others | E => null; end;", "SYNTAX_ERROR '|' 1:29", ""},
    {"HandlerAfterOthers", "null; exception when others => null; when others => null; end;",
     "SYNTAX_ERROR 'when' 1:38", ""},
    {"ChoiceParameterWithOthers", "null; exception when E : others => null; end;", "none", ""},
    {"ChoiceParameterWithoutArrow", "null; exception when E : others null; end;", "SYNTAX_ERROR 'null' 1:33", ""},
    {"Label", "null; <<L>> null; end;", "NOT_IMPLEMENTED '<<' 1:7", "!!! Start_Label"},
    {"Goto", "goto L; end;", "NOT_IMPLEMENTED 'goto' 1:1", "!!! Is_Goto"},
    {"Requeue", "requeue E; end;", "NOT_IMPLEMENTED 'requeue' 1:1", "!!! Is_Requeue"},
    {"NameThenIf", "N : if", "SYNTAX_ERROR 'if' 1:5", ""},
    {"Block", "begin null; end; end;", "none", ""},
    {"DeclareBlock", "declare begin null; exception when others => null; end; end;", "none", ""},
    {"BlockWithoutBegin", "declare null; end; end;", "SYNTAX_ERROR 'null' 1:9", ""},
    {"NamedBlock", "Blk : declare begin null; end blk; end;", "none", ""},
    {"NamedBlockOtherName", "Blk : begin null; end Other; end;", "DESIGNATOR_EXPECTED 'Other' 1:23", ""},
    {"NamedBlockNoName", "Blk : begin null; end; end;", "SYNTAX_ERROR ';' 1:22", ""},
    {"UnnamedBlockWithName", "begin null; end X; end;", "SYNTAX_ERROR 'X' 1:17", ""},
    {"Loop", "loop null; end loop; end;", "none", ""},
    {"EmptyLoop", "loop end loop; end;", "SYNTAX_ERROR 'end' 1:6", ""},
    {"UnnamedLoopWithName", "loop null; end loop X; end;", "SYNTAX_ERROR 'X' 1:21", ""},
    {"NamedLoop", "Outer : loop exit; end loop outer; end;", "none", ""},
    {"NamedLoopOtherName", "Outer : loop exit; end loop Inner; end;", "DESIGNATOR_EXPECTED 'Inner' 1:29", ""},
    {"NamedLoopNoName", "Outer : loop exit; end loop; end;", "SYNTAX_ERROR ';' 1:28", ""},
    {"LoopWithoutEndLoop", "loop null; end; end;", "SYNTAX_ERROR ';' 1:15", ""},
    {"ExitRaiseReturn", "exit; raise; return; end;", "none", ""},
    {"PragmaOnly", "pragma Page; end;", "none", ""},
    {"Expressions", "delay 1.0; delay until 2; return 3; loop exit when 4; end loop; end;", "none", ""},
    {"DelayWithoutExpression", "delay ;", "SYNTAX_ERROR ';' 1:7", ""},
    {"If", "if 1 then null; elsif 2 then null; else null; end if; end;", "none", ""},
    {"ElsifAfterElse", "if 1 then null; else null; elsif 2 then null; end if; end;", "SYNTAX_ERROR 'elsif' 1:28", ""},
    {"IfWithoutStatement", "if 1 then elsif 2 then null; end if; end;", "SYNTAX_ERROR 'elsif' 1:11", ""},
    {"Case", "case 1 is when 1 | 2 => null; when 3 .. 4 => null; when 5 | others => null; end case; end;", "none",
     ""},
    {"CaseWithoutOthers", "case 1 is when 1 => null; end case; end;", "none", ""},
    {"CaseAfterOthers", "case 1 is when others => null; when 2 => null; end case; end;", "SYNTAX_ERROR 'when' 1:32",
     ""},
    {"CaseOthersThenBar", "case 1 is when others | 2 => null; end case; end;", "SYNTAX_ERROR '|' 1:23", ""},
    {"CaseEmptyAlternative", "case 1 is when 1 => when 2 => null; end case; end;", "SYNTAX_ERROR 'when' 1:21", ""},
    {"Loops", "for I in 1 .. 2 loop null; end loop; W : while 1 loop exit; end loop W; end;", "none", ""},
    {"NamedForLoop", "F : for I in reverse 1 .. 2 loop exit; end loop F; end;", "none", ""},
    {"StyleOfALoopParameter", Quillmoor + "for i in 1 .. 2 loop null; end loop; end;", "STYLE_ERROR 'i' 2:5", ""},
    {"CutAfterIn", "for I in", "END_OF_FILE_ERROR ' ' 1:8", ""},
    {"CutAfterDelay", "delay", "END_OF_FILE_ERROR ' ' 1:5", ""},
    {"AcceptOutsideABody", "accept E; end;", "none", ""},
    {"CutAfterSelect", "select", "END_OF_FILE_ERROR ' ' 1:6", ""},
    {"StyleOfAStatementName", Quillmoor + "outer : loop null; end loop outer; end;", "STYLE_ERROR 'outer' 2:1", ""},
    {"StyleOfAChoiceParameter", Quillmoor + "null; exception when e : others => null; end;",
     "STYLE_ERROR 'e' 2:22", ""},
    {"StyleOfAnEndName", Quillmoor + "Outer : loop null; end loop outer; end;", "none", ""},
    {"StyleElsewhere", "outer : loop null; end loop outer; end;", "none", ""},
    // Cut-off files: where a statement may begin, after "exit", "raise",
    // "return" and a statement name's ":", no token is a reported error.
    {"CutWhereAStatementBegins", "loop null;", "END_OF_FILE_ERROR ' ' 1:10", ""},
    {"CutAfterExit", "exit", "END_OF_FILE_ERROR ' ' 1:4", ""},
    {"CutAfterRaise", "raise", "END_OF_FILE_ERROR ' ' 1:5", ""},
    {"CutAfterReturn", "return", "END_OF_FILE_ERROR ' ' 1:6", ""},
    {"CutAfterAStatementName", "Outer :", "END_OF_FILE_ERROR ' ' 1:7", ""},
    {"CutInAHandler", "null; exception when", "END_OF_FILE_ERROR ' ' 1:20", ""},
};

// The text between the quotes of an error's image.
std::string Mark_Of(const std::string& Error) {
  const auto First = Error.find('\'') + 1;
  return Error.substr(First, Error.find('\'', First) - First);
}

class Statement_Forms : public Statement_Fixture, public ::testing::WithParamInterface<Statement_Case> {};

TEST_P(Statement_Forms, FirstError) {
  const Statement_Case& C = GetParam();
  const auto Records = Parse(C.Text, [](Rules& P) { Body_Statements(P); });
  EXPECT_EQ(First_Error(), C.Error);
  std::vector<std::string> Expected;
  if (!C.Note.empty()) Expected.push_back(C.Note);
  const std::string Kind_Image = C.Error.substr(0, C.Error.find(' '));
  if (Kind_Image == "END_OF_FILE_ERROR") {
    Expected.push_back("!!! END_OF_FILE_ERROR");
  } else if (Kind_Image != "none") {
    Expected.push_back("!!! " + Kind_Image + ": MARK -> " + Mark_Of(C.Error));
  }
  EXPECT_EQ(Records, Expected) << "no parser exception, one record per error";
}

INSTANTIATE_TEST_SUITE_P(Parser, Statement_Forms, ::testing::ValuesIn(Statement_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

using Statements = Statement_Fixture;

// The first identifier token of the loaded text spelt Text, or the N-th.
Identifier* Token_Of(const Library::Library_Entry* Entry, std::string_view Text, int N = 1) {
  for (Ada_95::Token::Object* T = Entry->First_Token; T != nullptr; T = T->Next) {
    auto* I = dynamic_cast<Identifier*>(T);
    if (I != nullptr && I->Image() == Text && --N == 0) return I;
  }
  return nullptr;
}

// A named block and a named loop: each name denotes a Block of its own, in
// no region, with the region as Parent; the name after "end" is an end name
// of it. Under TAVISH and TAVISH_95 a block is born used, a loop never is.
TEST_F(Statements, NamedBlocksAndLoops) {
  for (const char* Style : {"", "--> Style : Tavish\n", "--> Style : Tavish_95\n", "--> Style : Quillmoor\n"}) {
    SCOPED_TRACE(Style);
    const bool Tavish = std::string(Style).find("Tavish") != std::string::npos;
    Parse(std::string(Style) + "Blk : begin Outer : loop null; end loop Outer; end Blk; begin null; end; end;",
          [](Rules& P) { Body_Statements(P); });
    ASSERT_EQ(First_Error(), "none");
    for (const char* Name : {"Blk", "Outer"}) {
      SCOPED_TRACE(Name);
      Identifier* First = Token_Of(Entry, Name);
      auto* Block = dynamic_cast<Data::Block*>(First->Data.Get());
      ASSERT_NE(Block, nullptr);
      EXPECT_EQ(Block->Name, First);
      EXPECT_EQ(Block->Used, Tavish && Name[0] == 'B');
      EXPECT_EQ(Data::Find_Inside(First, Unit), nullptr) << "a statement name is in no region";
      auto* End = dynamic_cast<Data::End_Identifier*>(Token_Of(Entry, Name, 2)->Data.Get());
      ASSERT_NE(End, nullptr);
      EXPECT_EQ(End->Name, First);
    }
    auto* Loop = static_cast<Data::Block*>(Token_Of(Entry, "Outer")->Data.Get());
    EXPECT_EQ(Loop->Parent, Token_Of(Entry, "Blk")->Data) << "the loop is read in the block";
    EXPECT_EQ(static_cast<Data::Block*>(Token_Of(Entry, "Blk")->Data.Get())->Parent, Unit);
  }
}

// Each for loop makes a Block of its own under the region, in no region,
// declaring its parameter as an Object with a default of the range's type;
// "reverse" changes nothing; a named one's name denotes the Block.
TEST_F(Statements, ForLoopsDeclareTheirParameterInABlockOfTheirOwn) {
  Parse("for I in 1 .. 2 loop null; end loop; F : for I in reverse 1 .. 2 loop null; end loop F; end;",
        [](Rules& P) { Body_Statements(P); });
  ASSERT_EQ(First_Error(), "none");
  Data::Block* Blocks[2] = {};
  for (int N = 1; N <= 2; ++N) {
    SCOPED_TRACE(N);
    auto* Parameter = dynamic_cast<Data::Object*>(Token_Of(Entry, "I", N)->Data.Get());
    ASSERT_NE(Parameter, nullptr);
    EXPECT_TRUE(Parameter->Has_Default);
    EXPECT_FALSE(Parameter->Used || Parameter->Is_Class_Wide);
    EXPECT_EQ(Parameter->Type, Data::Root_Integer_Type());
    Blocks[N - 1] = dynamic_cast<Data::Block*>(Parameter->Parent);
    ASSERT_NE(Blocks[N - 1], nullptr);
    EXPECT_EQ(Blocks[N - 1]->Parent, Unit);
    EXPECT_FALSE(Blocks[N - 1]->Used);
    EXPECT_EQ(Data::Find_Inside(Token_Of(Entry, "I", N), Blocks[N - 1]), Parameter);
  }
  EXPECT_NE(Blocks[0], Blocks[1]);
  EXPECT_EQ(Blocks[0]->Name, nullptr);
  EXPECT_EQ(Blocks[1]->Name, Token_Of(Entry, "F"));
  EXPECT_EQ(Token_Of(Entry, "F")->Data, Blocks[1]);
  EXPECT_EQ(Data::Find_Inside(Token_Of(Entry, "I"), Unit), nullptr);
}

// A handler with a choice parameter: a nameless Block under the region
// declares it as an Object of type Exception_Occurrence; a handler without
// one is read in the region itself.
TEST_F(Statements, HandlerBlockDeclaresTheChoiceParameter) {
  auto* Exceptions = Kit::Make<Data::Library_Package_Specification>("Exceptions");
  Ada_95::Token::Data_Type* Occurrence =
      Data::New_Record_Type(Kit::Ident("Exception_Occurrence"), false, false, Exceptions, nullptr, Data::List{});
  Library.Add("Ada.Exceptions", Exceptions);
  EXPECT_THAT(Parse("null; exception when E : others => null; end;", [](Rules& P) { Body_Statements(P); }),
              IsEmpty());
  ASSERT_EQ(First_Error(), "none");
  auto* Parameter = dynamic_cast<Data::Object*>(Token_Of(Entry, "E")->Data.Get());
  ASSERT_NE(Parameter, nullptr);
  EXPECT_EQ(Parameter->Type, Occurrence);
  EXPECT_FALSE(Parameter->Used || Parameter->Has_Default || Parameter->Is_Class_Wide);
  auto* Handler = dynamic_cast<Data::Block*>(Parameter->Parent);
  ASSERT_NE(Handler, nullptr);
  EXPECT_EQ(Handler->Name, nullptr);
  EXPECT_EQ(Handler->Parent, Unit);
  EXPECT_FALSE(Handler->Used);
  EXPECT_EQ(Data::Find_Inside(Token_Of(Entry, "E"), Unit), nullptr);
}

// Without Ada.Exceptions the handler's parameter has no type, one record
// says so, and the parse goes on.
TEST_F(Statements, HandlerWithoutAdaExceptions) {
  Load("null; exception when E : others => null; end; begin null; end; end");
  const Kit::Log_Capture Log;
  Parser::Testing::Run(Unit, 0, [](Rules& P) {
    P.Begin_Unit();
    Body_Statements(P);
    P.Parse_Sequence_Of_Statements(P.Unit, false);
    P.Expect_And_Advance(Kind::IS_END);
  });
  EXPECT_EQ(First_Error(), "none");
  EXPECT_THAT(Log.Starting_With("??? "), ElementsAre("??? New_Handler_Block - Ada.Exceptions unavailable"));
  auto* Parameter = dynamic_cast<Data::Object*>(Token_Of(Entry, "E")->Data.Get());
  ASSERT_NE(Parameter, nullptr);
  EXPECT_EQ(Parameter->Type, nullptr);
}

// The model the name tests read in: in the unit, enumeration types Color
// (Red, Green) and Light (Red, Off), objects C : Color, L : Light and
// Outer : Light, an array type Vector indexed by Light, two functions Get
// returning access to Color and to Light, and a function body F returning
// Light.
struct Names_Model {
  explicit Names_Model(Data::Unit_Type* Unit) {
    using Kit::Ident;
    Color = Data::New_Enumeration_Type(Ident("Color"), Unit);
    Color_Red = Ident("Red");
    Data::New_Enumeration_Value(Color_Red, Unit, Color);
    Data::New_Enumeration_Value(Ident("Green"), Unit, Color);
    Light = Data::New_Enumeration_Type(Ident("Light"), Unit);
    Light_Red = Ident("Red");
    Data::New_Enumeration_Value(Light_Red, Unit, Light);
    Data::New_Enumeration_Value(Ident("Off"), Unit, Light);
    Data::New_Object(Ident("C"), Color, false, false, Unit);
    Data::New_Object(Ident("L"), Light, false, false, Unit);
    Outer = Ident("Outer");
    Data::New_Object(Outer, Light, false, false, Unit);
    Data::Array_Definition* Indexes = Data::New_Profile(1, Color);
    Indexes->Parameters[0] = Light;
    Data::New_Array_Type(Ident("Vector"), Unit, Indexes);
    First_Get = Ident("Get");
    Data::New_Subprogram_Declaration(
        First_Get, Unit, Data::To_Function_Profile(Data::List{}, Data::New_Access_Type(Ident("CA"), Unit, Color)));
    Data::New_Subprogram_Declaration(
        Ident("Get"), Unit, Data::To_Function_Profile(Data::List{}, Data::New_Access_Type(Ident("LA"), Unit, Light)));
    F = Data::New_Subprogram_Body(Ident("F"), Unit, Data::To_Function_Profile(Data::List{}, Light));
  }
  Ada_95::Token::Data_Type* Color;
  Ada_95::Token::Data_Type* Light;
  Identifier* Color_Red;
  Identifier* Light_Red;
  Identifier* Outer;
  Identifier* First_Get;
  Data::Subprogram_Body* F;
};

// What the N-th token spelt Text denotes (its own declaration for a
// defining name), as the defining token of that declaration, or null.
Ada_95::Token::Data_Type* Denoted(const Library::Library_Entry* Entry, std::string_view Text, int N) {
  const Identifier* T = Token_Of(Entry, Text, N);
  return T == nullptr ? nullptr : T->Data.Get();
}

// Expected types decide which Red a name denotes: the target's type in an
// assignment, the selector's in a case, the function's result type in a
// return anywhere in its body (blocks, loops, handlers); a procedure's
// return expects nothing and reports nothing.
TEST_F(Statements, ExpectedTypes) {
  Load("C := Red; L := Red; case L is when Red => null; when others => null; end case; end;\n"
       "declare begin return Red; end; loop return Red; end loop; return Red;\n"
       "exception when others => return Red; end;");
  const Names_Model M(Unit);
  EXPECT_THAT(Run([&](Rules& P) {
                Body_Statements(P);
                Body_Statements(P, M.F);
              }),
              IsEmpty());
  ASSERT_EQ(First_Error(), "none");
  EXPECT_EQ(Denoted(Entry, "Red", 1), M.Color_Red->Data);
  for (int N = 2; N <= 7; ++N) {
    EXPECT_EQ(Denoted(Entry, "Red", N), M.Light_Red->Data) << N;
  }
}

// An assignment whose value's type the target's does not match is read a
// second time expecting the value's type: only then does the call Get
// resolve to the function returning access to Color.
TEST_F(Statements, AssignmentReadASecondTime) {
  Load("Get.all := C; end;");
  const Names_Model M(Unit);
  EXPECT_THAT(Run([](Rules& P) { Body_Statements(P); }), IsEmpty());
  ASSERT_EQ(First_Error(), "none");
  EXPECT_EQ(Denoted(Entry, "Get", 1), M.First_Get->Data);
}

// Names in statements' regions: a handler's choice parameter in its own
// handler only, each for loop's parameter in its own loop, a loop name
// inside the loop; a for loop over an array type takes its first index
// subtype, over a type the type.
TEST_F(Statements, NamesInStatementRegions) {
  Load("null; exception when E : Failure => L := E; when others => L := E; end;\n"
       "for I in Vector'Range loop L := I; end loop; for I in reverse Color loop C := I; end loop; L := I;\n"
       "Outer : loop exit Outer; end loop Outer; end;");
  const Names_Model M(Unit);
  EXPECT_THAT(Run([](Rules& P) {
                Body_Statements(P);
                Body_Statements(P);
              }),
              IsEmpty());
  ASSERT_EQ(First_Error(), "none");
  EXPECT_EQ(Denoted(Entry, "E", 2), Denoted(Entry, "E", 1));
  EXPECT_EQ(Denoted(Entry, "E", 3), nullptr);
  for (int N : {1, 3}) {
    SCOPED_TRACE(N);
    auto* Parameter = dynamic_cast<Data::Object*>(Denoted(Entry, "I", N));
    ASSERT_NE(Parameter, nullptr);
    EXPECT_EQ(Denoted(Entry, "I", N + 1), Parameter);
    EXPECT_EQ(Parameter->Type, N == 1 ? M.Light : M.Color);
  }
  EXPECT_EQ(Denoted(Entry, "I", 5), nullptr);
  EXPECT_TRUE(dynamic_cast<Data::Block*>(Denoted(Entry, "Outer", 1)) != nullptr);
  // The loop's Block is in no region, but the name rules meet the own name
  // of each region they leave on their way out, before the object Outer.
  EXPECT_EQ(Denoted(Entry, "Outer", 2), Denoted(Entry, "Outer", 1));
  EXPECT_NE(M.Outer->Data, nullptr);
  EXPECT_TRUE(dynamic_cast<Data::End_Identifier*>(Denoted(Entry, "Outer", 3)) != nullptr);
}

// Deeply nested blocks and loops end at the nesting limit, at the statement
// past it, with the depth counter back to 0.
TEST_F(Statements, NestingLimit) {
  constexpr int Levels = 5'000;
  for (const auto& [Open, Close] : {std::pair<std::string, std::string>{"begin\n", "end;\n"},
                                    {"loop\n", "end loop;\n"}, {"L : loop\n", "end loop L;\n"}}) {
    SCOPED_TRACE(Open);
    std::string Text;
    for (int I = 0; I < Levels; ++I) Text += Open;
    Text += "null; ";
    for (int I = 0; I < Levels; ++I) Text += Close;
    Text += "end;";
    const auto Records = Parse(Text, [](Rules& P) { Body_Statements(P); });
    ASSERT_EQ(Records.size(), 2u) << testing::PrintToString(Records);
    EXPECT_EQ(Records[0], "!!! Nesting limit");
    EXPECT_EQ(First_Error(), "NOT_IMPLEMENTED '" + Open.substr(0, Open.find_first_of(" \n")) + "' 1001:1")
        << "the statement past the limit";
    EXPECT_EQ(Parser::Testing::Nesting_Depth(), 0);
  }
}

}  // namespace
}  // namespace Parse_Test
