// The model test kit: builds small declaration models by hand and prints
// them in a canonical form, so that tests of the model (and of everything
// that reads it) compare plain text.
//
// Identifier tokens are made from a spelling. Objects of any class can be
// allocated directly in Pools::Object_Pool with their fields set (Make),
// named by such a token (the token's Data denoting the object) and entered
// into regions with Add_Declaration (Declare); parameters, profiles, and the
// declarations that a constructor makes with the same effect (objects,
// exceptions, task and protected declarations, package renamings) are made
// by the model's own constructors.
//
// Each test that uses the kit derives its fixture from Kit::Model_Test, which
// starts from empty pools and an empty name table.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "declarations/ada_95-token-data.hpp"

namespace Kit {

namespace Data = Ada_95::Token::Data;
using Ada_95::Token::Data_Type;
using Ada_95::Token::Identifier;

// Fresh pools and name table for every test.
class Model_Test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Drops every token, name and model object (initialising the pools first)
// and enters the vocabulary of language mode 0.
void Reset_Model();

// The token list of Text, read as the client's buffer named Name.
Ada_95::Token::Token_List Lex(std::string_view Text, std::string_view Name = "fixture.adb");
// The token list of a file.
Ada_95::Token::Token_List Lex_File(std::string_view Path);
// The identifier spelt Spelling (in any letter case),
// the Nth one of the list counting from 1; null when there is none.
Identifier* Find_Identifier(const Ada_95::Token::Token_List& List, std::string_view Spelling,
                            int Nth = 1);

// An identifier token spelt Spelling (column 1, in no list).
Identifier* Ident(std::string_view Spelling, int Column = 1);
// An operator symbol token for the designator Text ("+", "and").
Identifier* Operator(std::string_view Text, int Column = 1);
// The name token of a spelling (not empty): an operator symbol for a quoted
// designator ("\"+\""), an identifier otherwise.
inline Identifier* Name_Token(std::string_view Spelling) {
  return Spelling.front() == '"' ? Operator(Spelling.substr(1, Spelling.size() - 2)) : Ident(Spelling);
}

// An object of class C named Spelling ("" for a nameless one), whose token
// denotes it; a declaration gets Parent.
template <class C>
C* Make(std::string_view Spelling = "", Data::Unit_Type* Parent = nullptr) {
  C* Item = Storage::New<C>(Pools::Object_Pool);
  if (!Spelling.empty()) {
    Item->Name = Name_Token(Spelling);
    Item->Name->Data = Item;
  }
  if constexpr (std::is_base_of_v<Data::Declaration_Type, C>) {
    Item->Parent = Parent;
  }
  return Item;
}

// An object of class C defined by an existing name token (of a lexed
// fixture): Name denotes it; a declaration gets Parent. Not entered anywhere.
template <class C>
C* Define(Identifier* Name, Data::Unit_Type* Parent = nullptr) {
  C* Item = Storage::New<C>(Pools::Object_Pool);
  Item->Name = Name;
  if (Name != nullptr) {
    Name->Data = Item;
  }
  if constexpr (std::is_base_of_v<Data::Declaration_Type, C>) {
    Item->Parent = Parent;
  }
  return Item;
}

// Make, then Add_Declaration into Region (which becomes the parent); by the
// model's constructor where one does exactly that.
template <class C>
C* Declare(std::string_view Spelling, Data::Unit_Type* Region) {
  if constexpr (std::is_same_v<C, Data::Object> || std::is_same_v<C, Data::Exception_Object> ||
                std::is_same_v<C, Data::Task_Declaration> ||
                std::is_same_v<C, Data::Protected_Declaration> ||
                std::is_same_v<C, Data::Package_Renaming>) {
    if (Spelling.empty()) {
      throw Constraint_Error("a declaration needs a name");
    }
    Identifier* Name = Name_Token(Spelling);
    if constexpr (std::is_same_v<C, Data::Object>) {
      Data::New_Object(Name, nullptr, false, false, Region);
    } else if constexpr (std::is_same_v<C, Data::Exception_Object>) {
      Identifier* const Names[] = {Name};
      Data::New_Exceptions(Names, Region);
    } else if constexpr (std::is_same_v<C, Data::Task_Declaration>) {
      Data::New_Task_Declaration(Name, Region);
    } else if constexpr (std::is_same_v<C, Data::Protected_Declaration>) {
      Data::New_Protected_Declaration(Name, Region);
    } else {
      Data::New_Package_Renaming(Name, Region, nullptr);
    }
    return static_cast<C*>(Name->Data.Get());
  } else {
    C* Item = Make<C>(Spelling, Region);
    Data::Add_Declaration(Region, Item);
    return Item;
  }
}

// A parameter named Spelling of type Type (New_Parameters, no parent); born
// used when it has a default.
Data::Parameter* Param(std::string_view Spelling, Data_Type* Type = nullptr, bool Has_Default = false);
// A profile of the given parameters and result type (To_Function_Profile).
Data::Profile* Profile_Of(std::initializer_list<Data_Type*> Parameters, Data_Type* Result = nullptr);

// A list of the given elements.
Data::List List_Of(std::initializer_list<Data_Type*> Elements);

// The next homograph: Data::Overload_Of, and a formal subprogram's own link
// among its homograph formals (null when there is none).
Data_Type* Overload_Of(const Data_Type* Item);

// One canonical line for an object:
//   <kind> <class> <full name> used=<0|1> parent=<parent's full name or -> [overloads=<class>:<full name>,...]
// "null" for null; the used mark is "-" for objects that have none, and the
// overload chain is shown only when there is one.
std::string Dump(const Data_Type* Item);
// The dump of every declaration of a declaration tree, in key order, one per
// line.
std::string Dump_Tree(const Data::Declaration_Trees::Tree Root);

}  // namespace Kit
