// Package Ada_95.Token.Parser: the rules of representation clauses (chapter
// 13 of the Ada reference manual).
#include "declarations/ada_95-token-data-cycle_guard.hpp"
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

// ---------------------------------------------------------------------------
// Representation clauses
//
//   representation_clause ::= attribute_definition_clause
//     | enumeration_representation_clause | record_representation_clause
//     | at_clause
//   attribute_definition_clause ::= "for" local_name "'" attribute "use" expression ";"
//   enumeration_representation_clause ::= "for" local_name "use" array_aggregate ";"
//   at_clause ::= "for" direct_name "use" "at" expression ";"
//   record_representation_clause ::= "for" local_name "use" "record" [ mod_clause ]
//       { component_clause } "end" "record" ";"
//   mod_clause ::= "at" "mod" expression ";"
//   component_clause ::= component_local_name "at" position "range" first_bit ".." last_bit ";"
//
// Declares nothing and stores nothing: the clause is read for its names.
// Pragmas may stand before the mod clause and before, between and after
// the component clauses.
// Every name is read in Region (the caller's: a clause among a record's
// components resolves in the enclosing declarative part). The entity's name
// takes an attribute after it as part of it; the expression after "use" is
// read with what the entity name denotes as its expected type (so an
// enumeration aggregate's choices are that type's literals), but for the
// stream attributes Read, Write, Input and Output, whose value is a
// subprogram's name (Stream_Subprogram_Name): never a literal of that name.
// A component
// name is linked to the component and marked used only when the entity is a
// record type or derived from one (Data::Derivation_Root_Of); the last bit
// is read with the first bit's type expected.
// Every expression's type goes to Last_Operand_Type.
//
// Errors: SYNTAX_ERROR at a missing "use", at "at" not followed by "mod",
// at a component clause without "at", "range" or "..", at a missing ";"
// (after the alignment, a component clause or the clause), at anything but
// an identifier, "pragma" or "end" where a component clause could begin,
// at "end" not followed by "record"; END_OF_FILE_ERROR when no token is
// left (also right after "use" and in front of a component clause); the
// names', expressions' and pragmas' errors. A component the record does
// not have, or an entity name that denotes nothing, is no error.

void Rules::Parse_Representation_Clause(Data::Unit_Type* Region) {
  using Kind = Lexeme_Kind;
  Data_Type* const Entity = Parse_Next_Name(Region);
  Expect_And_Advance(Kind::IS_USE);
  Expression_Context Context{Region, nullptr};
  switch (Direct_Kind()) {
    case Kind::IS_RECORD: {
      // A derived type's components are its parent's.
      Data_Type* const Record = Data::Derivation_Root_Of(Entity);
      Advance();
      Parse_Pragmas(Region);
      if (Current_Is(Kind::IS_AT)) {
        Advance();
        Expect_And_Advance(Kind::IS_MOD);
        Last_Operand_Type = Parse_Expression(Context);
        Expect_And_Advance(Kind::SEMICOLON);
      }
      for (Parse_Pragmas(Region); Direct_Kind() == Kind::IDENTIFIER; Parse_Pragmas(Region)) {
        Identifier* const Component = Expect_Identifier();
        if (Data::Is<Data::Record_Type>(Record)) {
          Last_Operand_Type = Data::Resolve_Component(Component, Record);
        }
        Expect_And_Advance(Kind::IS_AT);
        Last_Operand_Type = Parse_Expression(Context);
        Expect_And_Advance(Kind::IS_RANGE);
        Last_Operand_Type = Parse_Simple_Expression(Context);
        Expect_And_Advance(Kind::RANGE_DELIMITER);
        Expression_Context Last_Bit{Region, Last_Operand_Type};
        Last_Operand_Type = Parse_Simple_Expression(Last_Bit);
        Expect_And_Advance(Kind::SEMICOLON);
      }
      Expect_And_Advance(Kind::IS_END);
      Expect_And_Advance(Kind::IS_RECORD);
      break;
    }
    case Kind::IS_AT:
      Advance();
      Last_Operand_Type = Parse_Expression(Context);
      break;
    default:
      if (!Stream_Subprogram_Name(Region, Entity)) {
        Expression_Context Value{Region, Entity};
        Last_Operand_Type = Parse_Expression(Value);
      }
  }
  Expect_And_Advance(Kind::SEMICOLON);
}

namespace {

// The stream attribute (Read, Write, Input, Output) that the token before
// "use" (At) names; None for any other token.
enum class Stream_Attribute { None, Read_Or_Write, Input, Output };

Stream_Attribute Stream_Attribute_Before(const Lexical_Object* At) {
  const Lexical_Object* const Before = At == nullptr ? nullptr : Previous_Lexical(At);
  const auto* const Designator =
      Before == nullptr ? nullptr : Token::As<Attribute>(static_cast<const Token::Object*>(Before));
  if (Designator == nullptr) {
    return Stream_Attribute::None;
  }
  switch (Designator->Designator) {
    case Attribute_Kind::IS_READ:
    case Attribute_Kind::IS_WRITE:
      return Stream_Attribute::Read_Or_Write;
    case Attribute_Kind::IS_INPUT:
      return Stream_Attribute::Input;
    case Attribute_Kind::IS_OUTPUT:
      return Stream_Attribute::Output;
    default:
      return Stream_Attribute::None;
  }
}

// Whether Candidate has the form of the subprogram of stream attribute A
// (a function of one parameter for Input, a procedure of two for the
// others); with Item, also whether the item (Input's result, the second
// parameter otherwise) is of the type Item, under Instance.
bool Stream_Profile_Fits(const Data_Type* Candidate, Stream_Attribute A, const Data_Type* Item,
                         const Data_Type* Instance) {
  const Data::Profile* const P = Data::Profile_Of(Candidate);
  if (P == nullptr) {
    return false;
  }
  if (A == Stream_Attribute::Input) {
    return P->Count == 1 && P->Result != nullptr && (Item == nullptr || Data::Types_Match(P->Result, Item, Instance));
  }
  if (P->Count != 2 || P->Result != nullptr) {
    return false;
  }
  const auto* const Parameter = Data::As<Data::Object>(P->Parameter(2));
  return Item == nullptr || (Parameter != nullptr && Data::Types_Match(Parameter->Type, Item, Instance));
}

// The type a subtype mark names: past its subtypes (not a class-wide one),
// a partial view's full type, an incomplete type's completion; a derived
// type is a type of its own (RM 3.4(1)), never its parent.
const Data_Type* Named_Type(const Data_Type* Mark) {
  return Data::Cycle_Guard::Walk("Stream_Subprogram_Name", Mark, [](const Data_Type* X) {
    if (Data::Is<Data::Incomplete_Type>(X)) {
      const Data_Type* const Completion = Data::Completion_Of(X);
      return Completion == nullptr || Completion == X ? Data::Cycle_Guard::Answer(X)
                                                      : Data::Cycle_Guard::Next(Completion);
    }
    const auto* const Sub = Data::As<Data::Sub_Type>(X);
    if (Sub != nullptr && !Sub->Is_Class_Wide && Sub->Parent_Type != nullptr) {
      return Data::Cycle_Guard::Next(Sub->Parent_Type);
    }
    return Data::Cycle_Guard::Answer(Data::Denoted_By_Name(X));
  });
}

// The type the clause's prefix names (the subtype mark before the stream
// attribute's "'", T or T'Class) and whether it is class-wide. The mark
// denotes the type itself: no access value is dereferenced, and a task or
// protected type is that type. Type null where the prefix is no such mark.
struct Stream_Item {
  const Data_Type* Type = nullptr;
  bool Class_Wide = false;
};

Stream_Item Stream_Item_Before(const Lexical_Object* At) {
  const auto Before = [](const Lexical_Object* Each, int Count) {
    for (; Each != nullptr && Count > 0; --Count) {
      Each = Previous_Lexical(Each);
    }
    return Each;
  };
  // prefix "'" attribute "use"
  const Lexical_Object* Last = Before(At, 3);
  Stream_Item Item;
  const auto* const Class = Last == nullptr ? nullptr : Token::As<Attribute>(static_cast<const Token::Object*>(Last));
  if (Class != nullptr && Class->Designator == Attribute_Kind::IS_CLASS) {
    Item.Class_Wide = true;
    Last = Before(Last, 2);
  }
  const auto* const Mark = Last == nullptr ? nullptr : Token::As<Identifier>(static_cast<const Token::Object*>(Last));
  if (Mark != nullptr && Data::Is<Data::Type_Declaration>(Mark->Data)) {
    Item.Type = Named_Type(Mark->Data);
  }
  return Item;
}

// Whether the function declared by Candidate's name token returns T'Class:
// its result mark, after the "return" that follows its parameters, ends in
// "'Class" (a profile keeps the mark's type only).
bool Result_Is_Class_Wide(const Data_Type* Candidate) {
  const Lexical_Object* Each = Candidate->Name;
  std::int64_t Depth = 0;
  for (; Each != nullptr; Each = Next_Lexical(Each)) {
    if (Each->Kind == Lexeme_Kind::LEFT_PARENTHESIS) {
      ++Depth;
    } else if (Each->Kind == Lexeme_Kind::RIGHT_PARENTHESIS) {
      --Depth;
    } else if (Depth == 0 && Each->Kind == Lexeme_Kind::IS_RETURN) {
      break;
    } else if (Each->Kind == Lexeme_Kind::SEMICOLON && Depth == 0) {
      return false;
    }
  }
  //   return subtype_mark [ "'" "Class" ]
  for (Each = Each == nullptr ? nullptr : Next_Lexical(Each); Each != nullptr; Each = Next_Lexical(Each)) {
    if (Each->Kind == Lexeme_Kind::IDENTIFIER || Each->Kind == Lexeme_Kind::PERIOD) {
      continue;
    }
    const Lexical_Object* const After = Each->Kind == Lexeme_Kind::APOSTROPHE ? Next_Lexical(Each) : nullptr;
    const auto* const Designator =
        After == nullptr ? nullptr : Token::As<Attribute>(static_cast<const Token::Object*>(After));
    return Designator != nullptr && Designator->Designator == Attribute_Kind::IS_CLASS;
  }
  return false;
}

// Whether Candidate's item (Input's result, the second parameter otherwise)
// is of the very type of the clause (RM 13.13.2(2-3, 9, 24-27): S'Write of
// T takes an item of T, S'Class'Write one of T'Class), whether written
// through a subtype of it or not.
bool Stream_Item_Is(const Data_Type* Candidate, Stream_Attribute A, const Stream_Item& Item) {
  const Data::Profile* const P = Data::Profile_Of(Candidate);
  if (P == nullptr || Item.Type == nullptr || !Stream_Profile_Fits(Candidate, A, nullptr, nullptr)) {
    return false;
  }
  if (A == Stream_Attribute::Input) {
    return Result_Is_Class_Wide(Candidate) == Item.Class_Wide && Named_Type(P->Result) == Item.Type;
  }
  const auto* const Parameter = Data::As<Data::Object>(P->Parameter(2));
  return Parameter != nullptr && Parameter->Is_Class_Wide == Item.Class_Wide &&
         Named_Type(Parameter->Type) == Item.Type;
}

}  // namespace

// After "use" of an attribute definition clause for a stream attribute: the
// subprogram's name, read quietly; its designator denotes the homograph
// whose item is of the very type the prefix's subtype mark names (T or
// T'Class, Stream_Item_Is), else one whose item matches Entity's type (the
// partial view's, where the clause in the private part names the full
// view), marked used; else nothing: the item of a legal clause's subprogram
// is of the clause's own type, declared where the clause is, so no other
// homograph is ever the one. False, with Current back after "use", for any
// other clause, and where the name denotes no subprogram (it is then read
// as an expression).
bool Rules::Stream_Subprogram_Name(Data_Type* Region, Data_Type* Entity) {
  const Stream_Attribute A = Stream_Attribute_Before(Previous_Lexical(Current));
  if (A == Stream_Attribute::None || Direct_Kind() != Lexeme_Kind::IDENTIFIER) {
    return false;
  }
  Lexical_Object* const Start = Current;
  Expression_Context Context{Region, nullptr};
  Data_Type* const First = Parse_Name(Context, false, true);
  auto* const Designator = Token::As<Identifier>(static_cast<Token::Object*>(Current));
  if (!Data::Is_Subprogram_Like(First) || Designator == nullptr) {
    Current = Start;
    return false;
  }
  const Data_Type* const Instance =
      Data::Is<Data::Package_Instantiation>(Designator->Data.Get()) ? Designator->Data.Get() : nullptr;
  const auto Along = [&](auto&& Fits) {
    return Data::Cycle_Guard::First_Along("Stream_Subprogram_Name", "overload", First,
                                          [](const Data_Type* Item) { return Data::Overload_Of(Item); }, Fits);
  };
  const Stream_Item Item = Stream_Item_Before(Previous_Lexical(Start));
  Data_Type* Chosen = Along([&](const Data_Type* C) { return Stream_Item_Is(C, A, Item); });
  if (Chosen == nullptr) {
    Chosen = Along([&](const Data_Type* C) { return Stream_Profile_Fits(C, A, Entity, Instance); });
  }
  Designator->Data = Chosen;
  if (Chosen != nullptr) {
    Data::Set_Used(Data::Denoted_By_Name(Chosen));
  }
  Advance();
  return true;
}

}  // namespace Ada_95::Token::Parser
