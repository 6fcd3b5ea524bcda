// Package Ada_95.Token.Parser: name suffixes (chapter 4 of the Ada
// reference manual): Name_Of and its arms for values, types, units, with-ed
// units, instances and exceptions; type conversions; the parent type from
// which a type inherits its operations.
#include "declarations/ada_95-token-data-library.hpp"
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;

namespace {

// The parent type of a type declaration: the designated type of an access
// type, the parent of a derived type or subtype.
Data_Type* Parent_Type(const Data_Type* Type) {
  const auto* T = Data::As<Data::Type_Declaration>(Type);
  return T == nullptr ? nullptr : T->Parent_Type;
}

// The dimension that an array attribute after the "'" at Apostrophe names:
// A'First (N), A'Last (N), A'Range (N) and A'Length (N) take N, a static
// expression, 1 without it (RM 3.6.2(3-10)). N written as a decimal
// literal; 0 for any other argument, whose value is not read here.
std::int32_t Dimension_Named(const Object* Apostrophe) {
  const Lexical_Object* const Designator = Next_Lexical(Apostrophe);
  const Lexical_Object* const Open = Next_Lexical(Designator);
  if (Open == nullptr || Open->Kind != Lexeme_Kind::LEFT_PARENTHESIS) {
    return 1;
  }
  const auto* const Literal = As<Integer_Literal>(Next_Lexical(Open));
  const Lexical_Object* const Close = Next_Lexical(Literal);
  if (Literal == nullptr || Close == nullptr || Close->Kind != Lexeme_Kind::RIGHT_PARENTHESIS ||
      Literal->Text.size() > 4) {
    return 0;
  }
  std::int32_t N = 0;
  for (const char C : Literal->Text) {
    if (C < '0' || C > '9') {
      return 0;
    }
    N = N * 10 + (C - '0');
  }
  return N;
}

// What a pass of Name_Of starts from: a pass that comes back to the same
// state has consumed nothing since and never will.
struct Pass_State {
  const Data_Type* Result;
  const Data_Type* Instance;
  const Lexical_Object* Current;
  bool operator==(const Pass_State&) const = default;
};

}  // namespace

// ---------------------------------------------------------------------------
// Name suffixes
//
//   suffixes ::= { "." selector_name | "." "all" | "(" index_or_conversion ")" | "'" attribute }
//
// Errors: SYNTAX_ERROR at a "'" after a type that is followed neither by an
// attribute nor by "("; at the token where an index list lacks its "," or
// ")"; NOT_IMPLEMENTED "RECORD ELEMENT in Name_Of" after "." behind a record
// when neither an identifier nor "all" follows; END_OF_FILE_ERROR when the
// list ends where a suffix is looked for. A suffix that resolves to nothing
// is no error: the result becomes null. A subprogram or entry whose profile
// is not known (a library subprogram's own name inside its profile)
// denotes nothing.
//
// The loop: each pass runs the arm of the kind of what the name denotes so
// far. A pass either consumes a suffix or replaces the result by what the
// same suffix is read against (an object by its type, an access type by the
// designated type, a renaming by the renamed unit), so the next pass reads
// the same token again. A pass that comes back to the state of an earlier
// one (same result, instance and token) would loop for ever: the name ends
// unresolved, with one "??? Name_Of - type cycle at" record.

void Rules::Name_Of(Name_State& Name, Data_Type* Expected_Type) {
  Name.Suffix = {Name.Context.Region, Expected_Type, Name.Use_Instance, nullptr};
  const Data::Cycle_Guard::Scope Scope;
  Data::Cycle_Guard::Chain_Guard<Pass_State> Guard({Name.Result, Name.Suffix.Instance, Current});
  while (Name.Result != nullptr) {
    switch (Name_Of_Pass(Name)) {
      case Name_Step::Return:
        return;
      case Name_Step::End:
        break;
      case Name_Step::Continue:
        if (Name.Result != nullptr && !Guard.Step({Name.Result, Name.Suffix.Instance, Current})) {
          Data::Cycle_Guard::Report("Name_Of", Name.Result);
          Name.Result = nullptr;
        }
        continue;
    }
    break;
  }
  if (Name.Suffix.Instance != nullptr && Name.Result != nullptr) {
    Name.Result = Data::New_Instantiated_Item(Name.Result, Name.Suffix.Instance);
  }
}

Rules::Name_Step Rules::Name_Of_Pass(Name_State& Name) {
  Data_Type*& Result = Name.Result;
  // A subprogram or entry whose profile is not known cannot be called: a
  // library subprogram's own name inside its profile, where the declaration
  // is still hidden from all visibility (RM 8.3(16)), or a unit whose
  // profile could not be read. Its name denotes nothing, like an unresolved
  // one. Asked in the arms of those kinds only.
  const auto Without_Profile = [&] {
    if (Data::Profile_Of(Result) != nullptr) {
      return false;
    }
    Result = nullptr;
    Name.Denotes_Nothing = true;
    return true;
  };
  switch (Data::Kind_Of(Result)) {
    case Data::Kinds::End_Identifier:
    case Data::Kinds::Accept_Declaration:
    case Data::Kinds::Block:
    case Data::Kinds::Formal_Block:
    case Data::Kinds::Pragma_Type:
    case Data::Kinds::Private_Block:
      return Name_Step::End;
    case Data::Kinds::Unknown_Library:
      // The unit of a file read into no unit (an instance the pre-parser
      // does not read, say): its name denotes nothing, like an unresolved
      // one, so a call of it is skipped.
      Result = nullptr;
      Name.Denotes_Nothing = true;
      return Name_Step::End;
    case Data::Kinds::Protected_Body:
    case Data::Kinds::Task_Body:
      // Inside the body the unit's own name denotes the current task or
      // protected object: T'Callable, T'Terminated.
      return Attribute_Only_Arm(Name);
    case Data::Kinds::Package_Body:
    case Data::Kinds::Package_Specification:
    case Data::Kinds::Generic_Package_Declaration:
    case Data::Kinds::Protected_Declaration:
    case Data::Kinds::Task_Declaration:
      return Unit_Arm(Name);
    case Data::Kinds::Package_Instantiation:
      // Found in an instance's generic: its copy in that instance.
      Name.Suffix.Instance = Data::Instance_Within(Result, Name.Suffix.Instance);
      Result = Needed<Data::Package_Instantiation>(Name.Suffix.Instance, "Name_Of").Generic;
      return Name_Step::Continue;
    case Data::Kinds::Package_Renaming:
    case Data::Kinds::Generic_Package_Renaming:
      Result = Needed<Data::Package_Renaming>(Result, "Name_Of").Renamed;
      return Name_Step::Continue;
    case Data::Kinds::Subprogram_Body:
    case Data::Kinds::Subprogram_Declaration:
    case Data::Kinds::Generic_Subprogram_Declaration:
    case Data::Kinds::Subprogram_Renaming:
    case Data::Kinds::Used_Subprogram:
    case Data::Kinds::Used_Generic_Subprogram:
      return Without_Profile() ? Name_Step::End : Subprogram_Arm(Name);
    case Data::Kinds::Generic_Subprogram_Renaming:
      if (Generic_Renaming == nullptr) {
        Generic_Renaming = Result;
      }
      Result = Needed<Data::Subprogram_Renaming>(Result, "Name_Of").Renamed;
      return Name_Step::Continue;
    case Data::Kinds::Access_Type:
      return Access_Arm(Name);
    case Data::Kinds::Array_Type:
      return Array_Arm(Name);
    case Data::Kinds::Derived_Type:
      return Derived_Arm(Name);
    case Data::Kinds::Discrete_Type:
    case Data::Kinds::Enumeration_Type:
    case Data::Kinds::Integer_Type:
    case Data::Kinds::Real_Type:
      return Scalar_Arm(Name);
    case Data::Kinds::Formal_Object:
      Name.Is_Value = true;
      Result = Needed<Data::Formal_Object>(Result, "Name_Of").Entity;
      return Name_Step::Continue;
    case Data::Kinds::Formal_Package:
      Result = Needed<Data::Formal_Package>(Result, "Name_Of").Generic;
      return Name_Step::Continue;
    case Data::Kinds::Formal_Subprogram:
      return Formal_Subprogram_Arm(Name);
    case Data::Kinds::Formal_Type:
      return Formal_Type_Arm(Name);
    case Data::Kinds::Entry_Declaration:
    case Data::Kinds::Entry_Body:
      return Without_Profile() ? Name_Step::End : Entry_Arm(Name);
    case Data::Kinds::Enumeration_Value:
      Result = Needed<Data::Enumeration_Value>(Result, "Name_Of").Type;
      return Name_Step::Continue;
    case Data::Kinds::Exception_Object:
      return Attribute_Only_Arm(Name);
    case Data::Kinds::Incomplete_Type:
      return Incomplete_Arm(Name);
    case Data::Kinds::Instantiated_Item:
      return Instance_View_Arm(Name);
    case Data::Kinds::Object:
      return Object_Arm(Name);
    case Data::Kinds::Private_Extension_Type:
    case Data::Kinds::Private_Type:
      return Private_Arm(Name);
    case Data::Kinds::Protected_Type:
    case Data::Kinds::Task_Type:
      return Active_Type_Arm(Name);
    case Data::Kinds::Record_Type:
      return Record_Arm(Name);
    case Data::Kinds::Subprogram_Access_Type:
      return Subprogram_Access_Arm(Name);
    case Data::Kinds::Sub_Type:
      // A subtype's values, attributes and conversions are its type's (RM
      // 3.2(8)): a derived enumeration type past the subtypes is a type of
      // its own (RM 3.4(1)), not its parent.
      Result = Data::Result_Type_Of(Result);
      return Name_Step::Continue;
    case Data::Kinds::With_Declaration:
      return With_Arm(Name);
    default:
      Internal_Failure("Name_Of", "a declaration of an unknown kind");
  }
}

// Task and protected types: the declaration reads "'" and "."; a type name
// before "(" is a conversion when one expression and ")" follow, else a
// discriminant constraint, left to the caller with the type as the result.
Rules::Name_Step Rules::Active_Type_Arm(Name_State& Name) {
  switch (Direct_Kind()) {
    case Kind::APOSTROPHE:
    case Kind::PERIOD:
      Name.Result = Needed<Data::Active_Type>(Name.Result, "Name_Of").Declaration;
      return Name_Step::Continue;
    case Kind::LEFT_PARENTHESIS:
      if (!Name.Is_Value) {
        Data_Type* const Type = Name.Result;
        Parse_Type_Conversion(Name);
        if (Name.Result != nullptr) {
          return Name_Step::Continue;
        }
        Name.Result = Type;
      }
      return Name_Step::End;
    default:
      return Name_Step::End;
  }
}

// Objects: the type replaces the object; an access value is dereferenced
// where the suffix reads through it. An access to a class-wide type before
// a selector stays for the next arm to read through; ".all" yields the
// designated type, so that a call with V.all reaches that type's own
// primitives first. An object whose type, or whose access type's
// designated type, the model does not know ends the name with no result
// (Of_Unknown_Type): it is still that object, and what follows it is its
// index, slice or selector (RM 4.1.1, 4.1.2, 4.1.3).
Rules::Name_Step Rules::Object_Arm(Name_State& Name) {
  Name.Is_Value = true;
  Name.Result = Needed<Data::Object>(Name.Result, "Name_Of").Type;
  const auto Designated = [&Name] {
    Name.Result = Parent_Type(Name.Result);
    Name.Of_Unknown_Type = Name.Result == nullptr;
  };
  if (!Data::Is<Data::Access_Type>(Name.Result)) {
    Name.Of_Unknown_Type = Name.Result == nullptr;
    return Name_Step::Continue;
  }
  switch (Direct_Kind()) {
    case Kind::PERIOD: {
      const bool Explicit = Look_Ahead_For(Kind::IS_ALL);
      if (Explicit) {
        Advance();
      }
      if (Data::Is<Data::Subprogram_Access_Type>(Name.Result)) {
        Parse_Profile_Call(Name);
      } else if (Explicit || !Data::Is<Data::Class_Access_Type>(Name.Result)) {
        Designated();
      }
      break;
    }
    case Kind::LEFT_PARENTHESIS:
      if (Data::Is<Data::Subprogram_Access_Type>(Name.Result)) {
        Parse_Profile_Call(Name);
      } else {
        Designated();
      }
      break;
    case Kind::APOSTROPHE:
      Designated();
      break;
    default:
      break;
  }
  return Name_Step::Continue;
}

Rules::Name_Step Rules::Access_Arm(Name_State& Name) {
  switch (Direct_Kind()) {
    case Kind::PERIOD:
      if (Look_Ahead_For(Kind::IS_ALL)) {
        Advance();
      }
      Name.Result = Parent_Type(Name.Result);
      return Name_Step::Continue;
    case Kind::LEFT_PARENTHESIS:
      if (Name.Is_Value) {
        Name.Result = Parent_Type(Name.Result);
      } else {
        Data_Type* const Type = Name.Result;
        Parse_Type_Conversion(Name);
        if (Name.Result == nullptr) {
          // No single operand: the constraint of the designated subtype,
          // (D1 | D2 => 1) or (1 .. 3); the result stays the access type.
          Name.Result = Type;
          Expression_Context Constraint{Name.Suffix.Region, Data::Full_Type_Of(Parent_Type(Type))};
          Conditional_Constraint(Constraint);
        }
      }
      return Name_Step::Continue;
    case Kind::APOSTROPHE:
      if (Look_Ahead_For(Kind::ATTRIBUTE)) {
        Name.Result = Parent_Type(Name.Result);
        Expression_Context Designated{Name.Suffix.Region, Name.Result};
        Parse_Attribute_Reference(Name, Designated, Name.Result);
        return Name_Step::Continue;
      }
      return Apostrophe_Rule(Name, Name.Context, Name.Result);
    default:
      return Name_Step::End;
  }
}

Rules::Name_Step Rules::Subprogram_Access_Arm(Name_State& Name) {
  switch (Direct_Kind()) {
    case Kind::PERIOD:
      if (Look_Ahead_For(Kind::IS_ALL)) {
        Advance();
      }
      Parse_Profile_Call(Name);
      return Name_Step::Continue;
    case Kind::LEFT_PARENTHESIS:
      Parse_Profile_Call(Name);
      return Name_Step::Continue;
    case Kind::APOSTROPHE:
      return Apostrophe_Rule(Name, Name.Context, Name.Result);
    default:
      return Name_Step::End;
  }
}

// Arrays: indexing, slices, conversions and index constraints. The result is
// the component type after an index list, the array type after a slice (a
// range, or an index that is a subtype mark, with or without its own range)
// and for a type name.
Rules::Name_Step Rules::Array_Arm(Name_State& Name) {
  const Data::Array_Definition* const Definition = Needed<Data::Array_Type>(Name.Result, "Name_Of").Definition;
  const std::int32_t Count = Definition == nullptr ? 0 : Definition->Count;
  const auto Index_Type = [&](std::int32_t Position) -> Data_Type* {
    Data_Type* Index = Definition == nullptr ? nullptr : Definition->Parameter(Position);
    if (Name.Suffix.Instance != nullptr && Data::Is<Data::Formal_Type>(Index)) {
      Index = Data::Actual_Handle_Of(Index, Name.Suffix.Instance);
    }
    return Index;
  };
  switch (Direct_Kind()) {
    case Kind::APOSTROPHE: {
      // A'First (N), A'Last (N) and A'Range (N) are of the N-th index's type
      // (RM 3.6.2): that type is the attribute's prefix; one not known, the
      // universal integer.
      const std::int32_t N = Dimension_Named(Current);
      return Apostrophe_Rule(Name, Name.Context, N >= 1 && N <= Count ? Index_Type(N) : Data::Root_Integer_Type());
    }
    case Kind::LEFT_PARENTHESIS: {
      Advance();
      std::int32_t Position = 1;
      bool Slice = !Name.Is_Value;
      for (;;) {
        Data_Type* const Index = Index_Type(Position);
        Expression_Context Index_Context{Name.Suffix.Region, Index};
        Data_Type* const Mark = Parse_Expression(Index_Context);
        Slice = Slice || !No_Name_Seen;
        const Kind After = Direct_Kind();
        if (After == Kind::IS_RANGE) {
          Slice = true;  // a subtype mark with a range: a slice or an index constraint
          Mark_Constraint(Index_Context, Mark);
        } else if (After == Kind::RANGE_DELIMITER) {
          Advance();
          Slice = true;
          Expression_Context Bound_Context{Name.Suffix.Region, Index};
          Last_Operand_Type = Parse_Simple_Expression(Bound_Context);
        } else if (After == Kind::RIGHT_PARENTHESIS) {
          break;
        }
        if (Position >= Count) {
          break;
        }
        ++Position;
        Expect_And_Advance(Kind::COMMA);
        Slice = false;
      }
      Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
      if (Direct_Kind() == Kind::PERIOD || !Slice) {
        Name.Result = Definition == nullptr ? nullptr : Definition->Result;
      }
      return Name_Step::Continue;
    }
    case Kind::PERIOD:
      Name.Result = nullptr;
      return Name_Step::Continue;
    default:
      return Name_Step::End;
  }
}

Rules::Name_Step Rules::Record_Arm(Name_State& Name) {
  switch (Direct_Kind()) {
    case Kind::PERIOD:
      Advance();
      switch (Direct_Kind()) {
        case Kind::IDENTIFIER: {
          Identifier* const Selector = Expect_Identifier();
          Name.Result = Data::Resolve_Component(Selector, Name.Result);
          break;
        }
        case Kind::IS_ALL:
          Advance();
          break;
        default:
          Not_Implemented("RECORD ELEMENT in Name_Of");
      }
      return Name_Step::Continue;
    case Kind::APOSTROPHE:
      return Apostrophe_Rule(Name, Name.Context, Data::Root_Integer_Type());
    case Kind::LEFT_PARENTHESIS: {
      Expression_Context Constraint{Name.Suffix.Region, Name.Result};
      Conditional_Constraint(Constraint);
      return Name_Step::Continue;
    }
    default:
      return Name_Step::End;
  }
}

Rules::Name_Step Rules::Scalar_Arm(Name_State& Name) {
  switch (Direct_Kind()) {
    case Kind::APOSTROPHE: {
      Expression_Context Own{Name.Suffix.Region, Name.Result};
      return Apostrophe_Rule(Name, Own, Name.Result);
    }
    case Kind::LEFT_PARENTHESIS:
      Parse_Type_Conversion(Name);
      return Name_Step::Continue;
    case Kind::PERIOD:
      if (Look_Ahead_For(Kind::CHARACTER_LITERAL)) {
        Advance();
      } else {
        Name.Result = nullptr;
      }
      return Name_Step::Continue;
    default:
      return Name_Step::End;
  }
}

Rules::Name_Step Rules::Derived_Arm(Name_State& Name) {
  switch (Direct_Kind()) {
    case Kind::APOSTROPHE:
      if (Next_Is(Kind::ATTRIBUTE)) {
        // A derived type has its parent's attributes for its own values
        // (RM 3.4(8)): a scalar one's First, Last, Val, Value, Succ ... are
        // of the derived type (RM 3.5), which is the prefix and the type
        // its arguments expect, as in the scalar arm.
        const Data_Type* const Root = Data::Derivation_Root_Of(Name.Result);
        switch (Root == nullptr ? Data::Kinds::Derived_Type : Data::Kind_Of(Root)) {
          case Data::Kinds::Discrete_Type:
          case Data::Kinds::Enumeration_Type:
          case Data::Kinds::Integer_Type:
          case Data::Kinds::Real_Type: {
            Expression_Context Own{Name.Suffix.Region, Name.Result};
            return Apostrophe_Rule(Name, Own, Name.Result);
          }
          default:
            Advance();
            Parse_Attribute_Reference(Name, Name.Context, Data::Root_Integer_Type());
            return Name_Step::Continue;
        }
      }
      if (Next_Is(Kind::LEFT_PARENTHESIS)) {
        return Name_Step::End;
      }
      Syntax_Error();
    case Kind::LEFT_PARENTHESIS:
      if (Name.Is_Value) {
        Name.Result = Parent_Type(Name.Result);
      } else {
        Parse_Type_Conversion(Name);
      }
      return Name_Step::Continue;
    case Kind::PERIOD:
      Name.Result = Parent_Type(Name.Result);
      return Name_Step::Continue;
    default:
      return Name_Step::End;
  }
}

Rules::Name_Step Rules::Private_Arm(Name_State& Name) {
  switch (Direct_Kind()) {
    case Kind::APOSTROPHE:
      return Apostrophe_Rule(Name, Name.Context, Data::Root_Integer_Type());
    case Kind::PERIOD:
      Name.Result = Data::Denoted_By_Name(Name.Result);
      if (Data::Is<Data::Private_Type>(Name.Result) || Data::Is<Data::Private_Extension_Type>(Name.Result)) {
        Name.Result = nullptr;
      }
      return Name_Step::Continue;
    case Kind::LEFT_PARENTHESIS: {
      Expression_Context Constraint{Name.Suffix.Region, Name.Result};
      Conditional_Constraint(Constraint);
      return Name_Step::Continue;
    }
    default:
      return Name_Step::End;
  }
}

Rules::Name_Step Rules::Formal_Type_Arm(Name_State& Name) {
  if (Name.Suffix.Instance != nullptr) {
    if (Direct_Kind() == Kind::PERIOD && Look_Ahead_For(Kind::IS_ALL)) {
      Advance();
    }
    Name.Result = Data::Actual_Handle_Of(Name.Result, Name.Suffix.Instance);
    Name.Suffix.Instance = nullptr;
    return Name_Step::Continue;
  }
  switch (Direct_Kind()) {
    case Kind::APOSTROPHE:
      return Apostrophe_Rule(Name, Name.Context, Name.Result);
    case Kind::LEFT_PARENTHESIS: {
      Data_Type* const Entity = Needed<Data::Formal_Type>(Name.Result, "Name_Of").Entity;
      if (Data::Is<Data::Array_Type>(Entity)) {
        Name.Result = Entity;  // the array arm reads the parentheses
      } else {
        Parse_Type_Conversion(Name);
      }
      return Name_Step::Continue;
    }
    case Kind::PERIOD: {
      // A formal derived type has the components of its ancestor (RM
      // 12.5.1(5), 3.4(10)); no other formal type has any.
      const auto* const Derived =
          Data::As<Data::Derived_Type>(Needed<Data::Formal_Type>(Name.Result, "Name_Of").Entity);
      Name.Result = Derived == nullptr ? nullptr : Derived->Parent_Type;
      return Name_Step::Continue;
    }
    default:
      return Name_Step::End;
  }
}

// An incomplete type before a suffix is read as its completion
// (Completion_Of); one from the package body is marked used, and a body that
// does not complete the type leaves no type. Elsewhere it is read as what its
// name token denotes, the name ending there while that is still incomplete.
Rules::Name_Step Rules::Incomplete_Arm(Name_State& Name) {
  Data_Type* const Denoted = Data::Denoted_By_Name(Name.Result);
  const bool Is_Incomplete = Data::Is<Data::Incomplete_Type>(Denoted);
  const Kind K = Direct_Kind();
  if (!Is_Incomplete || (K != Kind::LEFT_PARENTHESIS && K != Kind::PERIOD && K != Kind::APOSTROPHE)) {
    Name.Result = Denoted;
    return Is_Incomplete ? Name_Step::End : Name_Step::Continue;
  }
  Data_Type* const Completion = Data::Completion_Of(Name.Result);
  if (Completion == nullptr) {
    Name.Result = Denoted;
    return Name_Step::End;
  }
  if (Completion == Denoted) {
    Name.Result = nullptr;
  } else {
    Name.Result = Completion;
    Data::Set_Used(Completion);
  }
  return Name_Step::Continue;
}

Rules::Name_Step Rules::Apostrophe_Rule(Name_State& Name, Expression_Context& Context, Data_Type* Prefix) {
  if (Look_Ahead_For(Kind::ATTRIBUTE)) {
    Parse_Attribute_Reference(Name, Context, Prefix);
    return Name_Step::Continue;
  }
  if (Next_Is(Kind::LEFT_PARENTHESIS)) {
    return Name_Step::End;  // a qualified expression, read by the caller
  }
  Syntax_Error();
}

//   type_conversion ::= subtype_mark "(" expression ")"
// Errors: those of the expression. An operand that ")" does not close is no
// conversion: Current goes back to the "(" and the result is null.
void Rules::Parse_Type_Conversion(Name_State& Name) {
  Lexical_Object* const Parenthesis = Current;
  Advance();
  Expression_Context Operand{Name.Suffix.Region, nullptr};
  Last_Operand_Type = Parse_Expression(Operand);
  if (Current_Is(Kind::RIGHT_PARENTHESIS)) {
    Advance();
    Name.Is_Value = true;
  } else {
    Current = Parenthesis;
    Name.Result = nullptr;
  }
}

// ---------------------------------------------------------------------------
// Unit and instance prefixes
//
// Errors: SYNTAX_ERROR at a "'" after an instance view followed neither by
// an attribute nor by "("; END_OF_FILE_ERROR where the token after "." is
// looked at and none is left. A selector that names nothing is no error.

Rules::Name_Step Rules::Unit_Arm(Name_State& Name) {
  switch (Direct_Kind()) {
    case Kind::PERIOD:
      Advance();
      switch (Direct_Kind()) {
        case Kind::IDENTIFIER:
          return Select_In_Unit(Name) ? Name_Step::Continue : Name_Step::End;
        case Kind::CHARACTER_LITERAL:
          // P.'x' (RM 4.1.3(3)): a literal that the unit declares, read as
          // a selector naming one is (P.Mon).
          Name.Name_Token = static_cast<Character_Literal*>(Current);
          Name.Unknown_Selector_Of = Name.Result;
          Advance();
          if (!Resolve_Typed_Literal(Name) && !Resolve_Untyped_Literal(Name)) {
            Name.Name_Token->Data = nullptr;
            Name.Result = Data::Root_Character_Type();
          }
          return Name_Step::End;
        default:
          Name.Result = nullptr;
          return Name_Step::End;
      }
    case Kind::APOSTROPHE:
      if (Look_Ahead_For(Kind::ATTRIBUTE)) {
        Parse_Attribute_Reference(Name, Name.Context, Data::Root_Integer_Type());
      } else {
        Name.Result = nullptr;
      }
      return Name_Step::Continue;
    default:
      return Name_Step::End;
  }
}

// A declaration visible in the unit, else a child unit of it named in the
// with clauses.
bool Rules::Select_In_Unit(Name_State& Name) {
  Data_Type* const Unit = Name.Result;
  Name.Name_Token = Expect_Identifier();
  Name.Result = Data::Find_Visible(Name.Name_Token, Unit);
  Bind_Found_Declaration(Name.Name_Token, Name.Result);
  if (Name.Result == nullptr) {
    Name.Result = Data::Declaration_From(Entry->Context, Unit, Name.Name_Token);
  }
  if (Name.Result == nullptr) {
    Name.Unknown_Selector_Of = Unit;
  }
  return Name.Result != nullptr;
}

// A with-ed unit's name: a child unit named by a further with clause, else
// the unit itself (a selector that names no with-ed child, or a character
// literal, is read again, inside the unit).
Rules::Name_Step Rules::With_Arm(Name_State& Name) {
  const auto& With = Needed<Data::With_Declaration>(Name.Result, "Name_Of");
  if (Direct_Kind() != Kind::PERIOD) {
    Name.Result = With.Unit;
    Data::Set_Used(With.Unit);
    return Name_Step::Continue;
  }
  Lexical_Object* const Period = Current;
  Advance();
  if (Direct_Kind() == Kind::CHARACTER_LITERAL) {
    Name.Result = With.Unit;  // the unit arm reads ".'A'"
    Data::Set_Used(With.Unit);
    Current = Period;
    return Name_Step::Continue;
  }
  if (Direct_Kind() != Kind::IDENTIFIER) {
    Name.Result = nullptr;
    return Name_Step::End;
  }
  Identifier* const Selector = Expect_Identifier();
  Name.Result = Data::Resolve_Child_With(&With, Selector);
  Data::Set_Used(With.Unit);
  if (Name.Result == nullptr) {
    Name.Result = With.Unit;
    Current = Period;
  }
  return Name_Step::Continue;
}

Rules::Name_Step Rules::Instance_View_Arm(Name_State& Name) {
  const auto& View = Needed<Data::Instantiated_Item>(Name.Result, "Name_Of");
  switch (Direct_Kind()) {
    case Kind::APOSTROPHE:
      if (!Next_Is(Kind::ATTRIBUTE)) {
        if (Next_Is(Kind::LEFT_PARENTHESIS)) {
          return Name_Step::End;
        }
        Syntax_Error();
      }
      [[fallthrough]];
    case Kind::LEFT_PARENTHESIS:
    case Kind::PERIOD:
      // A view through an instance declared in the generic of the one the
      // name goes through: through its copy in that one.
      Name.Suffix.Instance = Data::Instance_Within(View.Instance, Name.Suffix.Instance);
      Name.Result = View.Item;
      return Name_Step::Continue;
    default:
      return Name_Step::End;
  }
}

// Exceptions, and a task or protected body named inside itself: an
// attribute (of Root_Integer's prefix), nothing else.
Rules::Name_Step Rules::Attribute_Only_Arm(Name_State& Name) {
  if (Direct_Kind() == Kind::APOSTROPHE && Look_Ahead_For(Kind::ATTRIBUTE)) {
    Parse_Attribute_Reference(Name, Name.Context, Data::Root_Integer_Type());
    return Name_Step::Continue;
  }
  return Name_Step::End;
}

// ---------------------------------------------------------------------------
// The parent type of inherited operations
//
// Through completions (the name token's full view, else the package body's
// declaration) and past subtypes; a root type or Root_String gives none. A
// chain of subtypes that closes on itself gives none, with one
// "??? Parent_Type_Of - type cycle at" record.

Data_Type* Rules::Parent_Type_Of(const Data_Type* Type) {
  return Data::Inherited_Parent_Of(Type, "Parent_Type_Of");
}

}  // namespace Ada_95::Token::Parser
