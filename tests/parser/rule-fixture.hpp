// The fixture of single rules: a snippet of source read by one rule over a
// model built by hand with the model's constructors, and what the reading
// left: the rule's result, the token it stopped on, Last_Operand_Type,
// No_Name_Seen, the file's first error, the log records and the links of
// the snippet's identifiers.
//
// The snippet is read in Region, a package specification Q inside a package
// Standard (the last region of an outward walk). Declarations are made in
// Region (or another region) before Read by the helpers below, which call the
// model's constructors; their name tokens lie in no list, and the snippet's
// identifiers find them by name.
//
//   TEST_F (Rule_Fixture, Example) {
//     Data_Type* Integer = Integer_Type ("Integer");
//     Object ("X", Integer);
//     const Reading R = Read_Name ("X + 1;");
//     EXPECT_EQ (R.Result, Integer);
//     EXPECT_EQ (R.Next, "+");
//     EXPECT_EQ (Link ("X"), Declared ("X"));
//   }
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/log_capture.hpp"
#include "parse-fixture.hpp"

namespace Rule_Test {

using Ada_95::Token::Data_Type;
namespace Data = Ada_95::Token::Data;
using Parse_Test::Identifier;
namespace Parser = Ada_95::Token::Parser;
using Parse_Test::Rules;

// What one reading left.
struct Reading {
  Data_Type* Result = nullptr;        // what the rule returned (null for rules without result)
  std::string Next;                   // the text of the token the rule stopped on; "<end>" after the last
  std::string Error;                  // the file's first error (Parse_Test's form), or "none"
  std::vector<std::string> Records;   // every log record written during the reading
  Data_Type* Last_Operand = nullptr;  // Last_Operand_Type afterwards
  bool No_Name_Seen = false;          // the parse state's flag afterwards
  // The records that begin with Prefix.
  std::vector<std::string> Starting_With(std::string_view Prefix) const {
    std::vector<std::string> Found;
    for (const std::string& Each : Records) {
      if (Each.starts_with(Prefix)) {
        Found.push_back(Each);
      }
    }
    return Found;
  }
};

class Rule_Fixture : public Parse_Test::Fresh_Predefined_Fixture {
 protected:
  void SetUp() override {
    Parse_Test::Fresh_Predefined_Fixture::SetUp();
    Standard = Kit::Make<Data::Package_Specification>("Standard");
    Region = Kit::Declare<Data::Package_Specification>("Q", Standard);
    Parser::Forget_Operand_Type();
  }
  void TearDown() override {
    Parser::Forget_Operand_Type();
    Parse_Test::Fresh_Predefined_Fixture::TearDown();
  }

  // -- Declarations (Scope: Region when null) ----------------------------------

  Data::Signed_Integer_Type* Integer_Type(std::string_view Name, Data::Unit_Type* Scope = nullptr) {
    return Data::New_Signed_Integer_Type(Kit::Ident(Name), In(Scope));
  }
  Data::Modular_Integer_Type* Modular_Type(std::string_view Name, Data::Unit_Type* Scope = nullptr) {
    return Data::New_Modular_Integer_Type(Kit::Ident(Name), In(Scope));
  }
  // An enumeration type with its literals in order.
  Data::Enumeration_Type* Enumeration_Type(std::string_view Name, std::initializer_list<std::string_view> Literals,
                                           Data::Unit_Type* Scope = nullptr) {
    Data::Enumeration_Type* T = Data::New_Enumeration_Type(Kit::Ident(Name), In(Scope));
    for (std::string_view Literal : Literals) {
      Data::New_Enumeration_Value(Kit::Ident(Literal), In(Scope), T);
    }
    return T;
  }
  // An array type of the given index types and component type.
  Data::Array_Type* Array_Type(std::string_view Name, std::initializer_list<Data_Type*> Indexes, Data_Type* Component,
                               Data::Unit_Type* Scope = nullptr) {
    return Data::New_Array_Type(Kit::Ident(Name), In(Scope),
                                Data::To_Function_Profile(Kit::List_Of(Indexes), Component));
  }
  // A record type of the given components (name, type), no discriminants.
  Data::Record_Type* Record_Type(std::string_view Name,
                                 std::initializer_list<std::pair<std::string_view, Data_Type*>> Components,
                                 Data::Unit_Type* Scope = nullptr) {
    Data::Record_Type* T =
        Data::New_Record_Type(Kit::Ident(Name), false, false, In(Scope), nullptr, Data::List{});
    for (const auto& [Component, Type] : Components) {
      Identifier* const Names[] = {Kit::Ident(Component)};
      Data::List Made = Data::New_Components(Names, Type, false, false, In(Scope));
      Data::List::Append_List(Made, T->Components);
    }
    return T;
  }
  Data_Type* Subtype(std::string_view Name, Data_Type* Mark, Data::Unit_Type* Scope = nullptr) {
    Identifier* const Token = Kit::Ident(Name);
    Data::New_Sub_Type(Token, In(Scope), Mark, false);
    return Token->Data;
  }
  Data_Type* Object(std::string_view Name, Data_Type* Type, Data::Unit_Type* Scope = nullptr) {
    Identifier* const Token = Kit::Ident(Name);
    Data::New_Object(Token, Type, false, false, In(Scope));
    return Token->Data;
  }
  // A nested package specification.
  Data::Package_Specification* Package(std::string_view Name, Data::Unit_Type* Scope = nullptr) {
    return Data::New_Package_Specification(Kit::Ident(Name), In(Scope));
  }
  // A library package specification named Name (the last component of a
  // dotted name) whose parent is Parent (Standard when null), with an entry
  // of its own; not entered in any region.
  Data::Package_Specification* Library_Package(std::string_view Name, Data::Unit_Type* Parent = nullptr) {
    auto* P = Kit::Make<Data::Library_Package_Specification>(Name, Parent == nullptr ? Standard : Parent);
    P->Library_Entry = Storage::New<Library::Library_Entry>(Pools::Object_Pool);
    return P;
  }
  // A with clause of the snippet's unit naming Path (P, then P's child Q
  // ...): the with declarations of the components, each a child of the one
  // before in the context's tree; the last one.
  Data::With_Declaration* With(std::initializer_list<Data::Unit_Type*> Path) {
    Data::Declaration_Trees::Tree* Tree = &Withs;
    Data::With_Declaration* W = nullptr;
    for (Data::Unit_Type* Unit : Path) {
      Data::Declaration_Node* Node = Data::Declaration_Trees::Find(Unit->Name->Name, *Tree);
      if (Node == nullptr) {
        auto* New = Kit::Make<Data::With_Declaration>(Unit->Name->Image());
        New->Unit = Unit;
        Data::Declaration_Trees::Insert_Or_Find(New, *Tree, Node);
      }
      W = &Data::To<Data::With_Declaration>(Node->Declaration);
      Tree = &W->Children;
    }
    return W;
  }

  // What Name denotes inside Scope (its own lookup), or null.
  Data_Type* Declared(std::string_view Name, Data::Unit_Type* Scope = nullptr) const {
    return Data::Find_Inside(Kit::Ident(Name), Scope == nullptr ? Region : Scope);
  }

  // -- Readings ---------------------------------------------------------------

  // Lexes Text and runs Rule with Current on its first token, as a parse
  // runs it (errors recorded, failures logged); what the reading left.
  Reading Read(std::string_view Text, const std::function<Data_Type*(Rules&)>& Rule) {
    Load(Text, "Rule_Fixture_Unit");
    // The unit's context: with Ancestors, Standard, the ancestors outermost
    // first, then the unit; else the unit alone. The with clauses made by
    // With are the unit's own level's.
    auto* Table = Storage::New<Data::Context>(Pools::Object_Pool);
    const std::size_t Depth = Ancestors.empty() ? 1 : Ancestors.size() + 2;
    Table->Depth = static_cast<std::int32_t>(Depth);
    Table->Levels = Storage::New_Array<Data::Context_Level>(Pools::Object_Pool, Depth);
    for (std::size_t I = 0; I < Ancestors.size(); ++I) {
      Table->Levels[I + 1] = {Ancestors[I], nullptr};
    }
    if (!Ancestors.empty()) {
      Table->Levels[0] = {Standard, nullptr};
    }
    Table->Levels[Depth - 1] = {Unit, Withs};
    Entry->Context = Table;
    Reading R;
    {
      const Kit::Log_Capture Capture;
      Parser::Testing::Run(Unit, 0, [&](Rules& P) {
        P.Begin_Unit();
        R.Result = Rule(P);
        R.Next = P.Current == nullptr ? "<end>" : P.Current->Image();
        R.No_Name_Seen = P.No_Name_Seen;
        P.Current = nullptr;  // the rest of the snippet is not the rule's
      });
      R.Records = Capture.Records();
    }
    R.Error = First_Error();
    R.Last_Operand = Parser::Last_Operand_Type;
    return R;
  }

  // Parse_Name in no region, as in a context clause.
  Reading Read_Name_Without_Region(std::string_view Text) {
    return Read(Text, [&](Rules& P) {
      Parser::Expression_Context Context{nullptr, nullptr};
      return P.Parse_Name(Context, false, false);
    });
  }

  // Parse_Name in Region (or Scope), with an expected type.
  Reading Read_Name(std::string_view Text, Data_Type* Expected = nullptr, Data_Type* Scope = nullptr,
                    bool Quiet = false) {
    return Read(Text, [&](Rules& P) {
      Parser::Expression_Context Context{Scope == nullptr ? Region : Scope, Expected};
      return P.Parse_Name(Context, false, Quiet);
    });
  }

  // What the Nth identifier spelt Spelling in the snippet read last denotes.
  Data_Type* Link(std::string_view Spelling, int Nth = 1) const {
    const Identifier* Token = Kit::Find_Identifier(Library::Tokens_Of(*Entry), Spelling, Nth);
    return Token == nullptr ? nullptr : Token->Data.Get();
  }

  // The Used mark of a declaration.
  static bool Used(const Data_Type* Item) {
    const auto* D = Data::As<Data::Declaration_Type>(Item);
    return D != nullptr && D->Used;
  }

  Data::Package_Specification* Standard = nullptr;
  Data::Package_Specification* Region = nullptr;
  Data::Declaration_Trees::Tree Withs = nullptr;  // the with clauses of the snippet's unit
  std::vector<Data::Unit_Type*> Ancestors;        // the snippet unit's parent units, outermost first

 private:
  Data::Unit_Type* In(Data::Unit_Type* Scope) const { return Scope == nullptr ? Region : Scope; }
};

}  // namespace Rule_Test
