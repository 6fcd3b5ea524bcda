// Calls read as names, through Parse_Name: the order of preference among
// homographs, links left by rejected readings, inherited operations and
// predefined operators, attributes of subprograms, and the guards against
// cycles and against readings that multiply on nested calls.
#include <gmock/gmock.h>

#include <string>

#include "rule-fixture.hpp"

namespace Rule_Test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Overloads : public Rule_Fixture {
 protected:
  // A function or procedure (Result null) of the given parameters (name,
  // type), declared in Scope (Region when null); the new declaration.
  Data_Type* Subprogram(std::string_view Name, std::initializer_list<std::pair<std::string_view, Data_Type*>> Formals,
                        Data_Type* Result, Data::Unit_Type* Scope = nullptr) {
    Data::List Parameters;
    for (const auto& [Formal, Type] : Formals) {
      Identifier* const Names[] = {Kit::Ident(Formal)};
      Data::List::Append_List(Data::New_Parameters(Names, Type, false, false, nullptr), Parameters);
    }
    Identifier* const Token = Kit::Ident(Name);
    Data::New_Subprogram_Declaration(Token, Scope == nullptr ? Region : Scope,
                                     Result == nullptr ? Data::To_Profile(Parameters)
                                                       : Data::To_Function_Profile(Parameters, Result));
    return Token->Data;
  }

  // Parse_Name in Region as the name that begins a statement.
  Reading Read_Statement_Name(std::string_view Text) {
    return Read(Text, [&](Rules& P) {
      Parser::Expression_Context Context{Region, nullptr};
      return P.Parse_Name(Context, true, false);
    });
  }

  // The parameter named Formal of a subprogram.
  static Data_Type* Formal_Of(const Data_Type* Subprogram, std::string_view Formal) {
    const Data::Profile* P = Data::Profile_Of(Subprogram);
    for (std::int32_t I = 1; P != nullptr && I <= P->Count; ++I) {
      Data_Type* Each = P->Parameter(I);
      if (Each != nullptr && Each->Name != nullptr && Each->Name->Image() == Formal) {
        return Each;
      }
    }
    return nullptr;
  }
};

TEST_F(Overloads, TheExpectedResultTypeChoosesAndAFunctionWhoseActualsAloneFitIsTheFallback) {
  Data_Type* const Integer = Integer_Type("Integer");
  Data_Type* const Boolean = Enumeration_Type("Boolean", {"False", "True"});
  Object("X", Integer);
  Data_Type* const Returns_Integer = Subprogram("F", {{"A", Integer}}, Integer);
  Data_Type* const Returns_Boolean = Subprogram("F", {{"A", Integer}}, Boolean);
  Reading R = Read_Name("F (X);", Boolean);
  EXPECT_EQ(R.Result, Boolean);
  EXPECT_EQ(Link("F"), Returns_Boolean);
  EXPECT_EQ(R.Next, ";");

  // Only the Integer one's actuals fit: the fallback.
  Data_Type* const Fallback = Subprogram("G", {{"A", Integer}}, Integer);
  Subprogram("G", {{"A", Integer_Type("Other")}}, Boolean);
  R = Read_Name("G (X);", Boolean);
  EXPECT_EQ(R.Result, Integer);
  EXPECT_EQ(Link("G"), Fallback);
  EXPECT_TRUE(Used(Fallback));
  EXPECT_FALSE(Used(Returns_Integer));
}

// A file cut right after a call that fits but returns another type than
// the one expected: the call is the fallback and the reading ends at the
// end of the file like any other, no internal failure.
TEST_F(Overloads, AFittingCallThatEndsTheTextEndsAtTheEndOfTheFile) {
  Data_Type* const Integer = Integer_Type("Integer");
  Data_Type* const Boolean = Enumeration_Type("Boolean", {"False", "True"});
  Object("X", Integer);
  Data_Type* const Fallback = Subprogram("G", {{"A", Integer}}, Integer);
  Subprogram("G", {{"A", Integer_Type("Other")}}, Boolean);
  Reading R;
  ASSERT_NO_THROW(R = Read_Name("G (X)", Boolean));
  EXPECT_EQ(Link("G"), Fallback);
  EXPECT_THAT(R.Error, ::testing::StartsWith("END_OF_FILE_ERROR")) << R.Error;
}

TEST_F(Overloads, ARejectedReadingsLinksAndMarksStay) {
  // Red of Color and of Shade; the newer F takes a Color, the older a Shade.
  Data_Type* const Integer = Integer_Type("Integer");
  Data_Type* const Boolean = Enumeration_Type("Boolean", {"False", "True"});
  auto* const Color = Enumeration_Type("Color", {"Red", "Green"}, Package("Colors"));
  auto* const Shade = Enumeration_Type("Shade", {"Red", "Dark"}, Package("Shades"));
  Data_Type* const Older = Subprogram("F", {{"X", Shade}}, Boolean);
  Subprogram("F", {{"X", Color}}, Integer);
  const Reading R = Read_Name("F (Red);", Boolean);
  EXPECT_EQ(R.Result, Boolean);
  EXPECT_EQ(Link("F"), Older);
  Data_Type* const Shades_Red = Link("Red");
  ASSERT_NE(Shades_Red, nullptr);
  EXPECT_EQ(Data::As<Data::Enumeration_Value>(Shades_Red)->Type, Shade);
  Data_Type* Colors_Red = nullptr;
  Data::Declaration_Node* Node = Data::Declaration_Trees::Find(Kit::Ident("Red")->Name, Color->Literals);
  ASSERT_NE(Node, nullptr);
  Colors_Red = Node->Declaration;
  EXPECT_TRUE(Used(Colors_Red));
}

TEST_F(Overloads, ArityAndNamedSelectorsChooseAndLinkTheFormals) {
  Data_Type* const Integer = Integer_Type("Integer");
  Data_Type* const Three = Subprogram("P", {{"A", Integer}, {"B", Integer}, {"C", Integer}}, nullptr);
  Subprogram("P", {{"A", Integer}, {"B", Integer}}, nullptr);
  Read_Statement_Name("P (1, 2, 3);");
  EXPECT_EQ(Link("P"), Three);

  const Data_Type* const Two = Subprogram("Q", {{"A", Integer}, {"B", Integer}}, nullptr);
  Read_Statement_Name("Q (B => 2, A => 1);");
  EXPECT_EQ(Link("Q"), Two);
  EXPECT_EQ(Link("A"), Formal_Of(Two, "A"));
  EXPECT_EQ(Link("B"), Formal_Of(Two, "B"));
}

// A selector denotes a parameter of the callee only: not the parameter of
// the homograph read last when the callee was read before it (the fallback
// here), nothing when nothing fits.
TEST_F(Overloads, SelectorsLinkToTheCalleeOrToNothing) {
  Data_Type* const Integer = Integer_Type("Integer");
  Data::Unit_Type* const Floats = Package("Floats");
  Data_Type* const Float = Data::New_Floating_Point_Type(Kit::Ident("Float"), Floats);
  Subprogram("H", {{"A", Float}}, Float);
  Data_Type* const Newer = Subprogram("H", {{"A", Integer}}, Integer);
  const Reading R = Read_Name("H (A => \"x\");");
  EXPECT_EQ(R.Result, nullptr);
  EXPECT_EQ(Link("H"), nullptr);
  EXPECT_EQ(Link("A"), nullptr);
  EXPECT_EQ(R.Error, "none");

  Data_Type* const Boolean = Enumeration_Type("Boolean", {"False", "True"});
  const Reading Fallback = Read_Name("H (A => 1);", Boolean);
  EXPECT_EQ(Link("H"), Newer) << "fits, of another result type";
  EXPECT_EQ(Link("A"), Formal_Of(Newer, "A"));
  EXPECT_EQ(Fallback.Error, "none");
}

TEST_F(Overloads, AFormalSubprogramOfTheEnclosingGenericPackageComesBeforeTheFallback) {
  // generic with procedure Put (X : Integer); package G is procedure Put (X : Float); end G;
  // package body G is procedure Put (X : Boolean); ... Put (I); ... end G;
  Data_Type* const Integer = Integer_Type("Integer");
  Data_Type* const Boolean = Enumeration_Type("Boolean", {"False", "True"});
  Data_Type* const Float = Data::New_Floating_Point_Type(Kit::Ident("Float"), Region);
  Data::Formal_Block* const Formals = Data::New_Formal_Block(Region);
  Identifier* const X[] = {Kit::Ident("X")};
  Identifier* const Formal_Name = Kit::Ident("Put");
  Data::New_Formal_Subprogram(Formal_Name, nullptr,
                              Data::To_Profile(Data::New_Parameters(X, Integer, false, false, nullptr)), Formals);
  Data_Type* const Formal = Formal_Name->Data;
  Data::Generic_Package_Declaration* const G = Data::New_Generic_Package_Declaration(Kit::Ident("G"), Region, Formals);
  Subprogram("Put", {{"X", Float}}, nullptr, G);
  Data::Package_Body* const Body = Data::New_Package_Body(Kit::Ident("G"), Region);
  Subprogram("Put", {{"X", Boolean}}, nullptr, Body);
  Object("I", Integer, Body);
  const Reading R = Read(
      "Put (I);", [&](Rules& P) {
        Parser::Expression_Context Context{Body, nullptr};
        return P.Parse_Name(Context, true, false);
      });
  EXPECT_EQ(R.Next, ";");
  EXPECT_EQ(Link("Put"), Formal);
  EXPECT_TRUE(Used(Formal));
}

TEST_F(Overloads, APredefinedOperatorCalledByItsSymbolIsLinkedWithoutASkip) {
  Enumeration_Type("Color", {"Red", "Green"});
  Object("C1", Declared("Color"));
  Object("C2", Declared("Color"));
  const Reading R = Read_Name("\"+\" (C1, C2);");
  EXPECT_EQ(R.Next, ";");
  const auto* Symbol = Ada_95::Token::Next_Lexical(Library::Tokens_Of(*Entry).First);
  ASSERT_TRUE(Ada_95::Token::Is<Ada_95::Token::Operator_Symbol>(Symbol));
  EXPECT_EQ(static_cast<const Identifier*>(Symbol)->Data, Data::Predefined_Operator());
  EXPECT_THAT(R.Starting_With("%%% START SKIP"), IsEmpty());
  EXPECT_EQ(R.Error, "none");
}

TEST_F(Overloads, AnInheritedFunctionYieldsTheDerivedTypeExpected) {
  // P declares T and Make return T; Q (the region) declares D derived from T.
  Data::Package_Specification* const P = Package("P", Standard);
  Data_Type* const T = Record_Type("T", {}, P);
  Data_Type* const Make = Subprogram("Make", {}, T, P);
  Data_Type* const D = Data::New_Derived_Type(Kit::Ident("D"), Region, T);
  const Reading R = Read_Name("Make;", D);
  EXPECT_EQ(R.Result, D);
  EXPECT_EQ(Link("Make"), Make);
  EXPECT_TRUE(Used(Make));
  // A subtype S of D: D's region gives nothing, T's gives Make; the result is S.
  Data_Type* const S = Subtype("S", D);
  EXPECT_EQ(Read_Name("Make;", S).Result, S);
}

TEST_F(Overloads, AnInheritedProcedureTakesAnActualOfTheDerivedType) {
  Data::Package_Specification* const P = Package("P", Standard);
  Data_Type* const T = Record_Type("T", {}, P);
  Data_Type* const Reset = Subprogram("Reset", {{"Item", T}}, nullptr, P);
  Data_Type* const D = Data::New_Derived_Type(Kit::Ident("D"), Region, T);
  Object("V", D);
  const Reading R = Read_Statement_Name("Reset (V);");
  EXPECT_EQ(R.Result, nullptr);
  EXPECT_EQ(R.Next, ";");
  EXPECT_EQ(Link("Reset"), Reset);
}

TEST_F(Overloads, ATypeThatIsItsOwnParentEndsTheInheritedSearchWithOneRecord) {
  // type T; type T is new T;  then G (X) with X : T and G declared nowhere.
  Identifier* const Incomplete_Name = Kit::Ident("T");
  Data_Type* const Incomplete = Data::New_Incomplete_Type(Incomplete_Name, Region);
  Data::New_Derived_Type(Kit::Ident("T"), Region, Incomplete);
  Object("X", Incomplete);
  const Reading R = Read_Name("G (X);");
  EXPECT_EQ(R.Result, nullptr);
  EXPECT_THAT(R.Starting_With("??? Search_Type_Regions"),
              ElementsAre(::testing::StartsWith("??? Search_Type_Regions - type cycle at ")));
  EXPECT_EQ(R.Error, "none");
}

TEST_F(Overloads, SubprogramAttributesChooseTheirHomograph) {
  Data_Type* const Integer = Integer_Type("Integer");
  Identifier* const Y[] = {Kit::Ident("Y")};
  Data::Profile* const Callback_Profile = Data::To_Profile(Data::New_Parameters(Y, Integer, false, false, nullptr));
  Data_Type* const Callback = Data::New_Subprogram_Access_Type(Kit::Ident("Callback"), Region, Callback_Profile);
  Data_Type* const Register = Subprogram("Register", {{"Action", Callback}}, nullptr);
  Data_Type* const Fitting = Subprogram("F", {{"X", Integer}}, nullptr);
  Data_Type* const Other = Subprogram("F", {}, nullptr);
  Read_Statement_Name("Register (F'Access);");
  EXPECT_EQ(Link("Register"), Register);
  EXPECT_EQ(Link("F"), Fitting);
  EXPECT_TRUE(Used(Fitting));
  EXPECT_FALSE(Used(Other));

  // Size_Of (S : String) and Size_Of (N : Integer): 'Image gives a string,
  // 'Length an integer.
  Data_Type* const Character = Data::New_Character_Type(Kit::Ident("Character"), Region);
  Data_Type* const String = Array_Type("String", {Integer}, Character);
  Data_Type* const Of_String = Subprogram("Size_Of", {{"S", String}}, Integer);
  Data_Type* const Of_Integer = Subprogram("Size_Of", {{"N", Integer}}, Integer);
  Object("A", String);
  Read_Name("Size_Of (Integer'Image (1));");
  EXPECT_EQ(Link("Size_Of"), Of_String);
  Read_Name("Size_Of (A'Length);");
  EXPECT_EQ(Link("Size_Of"), Of_Integer);
}

// "F (" x Depth, "X", ")" x Depth, ";".
std::string Nested_Call(int Depth) {
  std::string Text;
  for (int I = 0; I < Depth; ++I) {
    Text += "F (";
  }
  return Text + "X" + std::string(static_cast<std::size_t>(Depth), ')') + ";";
}

TEST_F(Overloads, NestedCallsOfHomographsAreReadOnceForEachExpectedType) {
  Data_Type* const Integer = Integer_Type("Integer");
  Object("X", Integer);
  Data_Type* const Fits = Subprogram("F", {{"A", Integer}}, Integer);
  const Reading Single = Read_Name(Nested_Call(50));
  EXPECT_EQ(Single.Result, Integer);
  EXPECT_EQ(Single.Next, ";");
  EXPECT_EQ(Single.Error, "none");

  // Three newer homographs that never fit: each level is tried against
  // four profiles, but an actual already read with a type expected is not
  // read again, so the readings grow with the depth (4^30 readings else).
  for (const char* Other : {"B1", "B2", "B3"}) {
    Subprogram("F", {{"A", Integer_Type(Other)}}, Integer);
  }
  Parser::Testing::Limit_Reading_Budget(10'000);
  const Reading Overloaded = Read_Name(Nested_Call(30));
  EXPECT_EQ(Overloaded.Error, "none");
  EXPECT_EQ(Overloaded.Result, Integer);
  EXPECT_EQ(Overloaded.Next, ";");
  EXPECT_THAT(Overloaded.Starting_With("!!! "), IsEmpty());
  for (int Level = 1; Level <= 30; ++Level) EXPECT_EQ(Link("F", Level), Fits) << "level " << Level;
}

}  // namespace
}  // namespace Rule_Test
