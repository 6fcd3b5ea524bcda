// Package Ada_95.Token.Parser: attribute suffixes of names, their
// arguments, and the selectors of named associations.
//
// An attribute decides by its designator alone what the name denotes after
// it: a predefined type (universal integer for counts, sizes, widths and
// positions, String for images, external tags and versions, Wide_String for
// wide images, universal access, Boolean, System.Address, Ada.Tags.Tag), the
// prefix's type, or what the name denoted before. The access attributes of a subprogram choose its homograph by the
// profile of the expected access-to-subprogram type.
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;
using A = Attribute_Kind;

namespace {

// The attributes that give a string and take no arguments: a "(" after
// them indexes or slices the string.
bool Is_String_Without_Arguments(Attribute_Kind D) {
  return D == A::IS_EXTERNAL_TAG || D == A::IS_VERSION || D == A::IS_BODY_VERSION;
}

// A string attribute's type: Standard's String or Wide_String, or the
// universal string type while Standard declares no such type.
Data_Type* Or_Root_String(Data_Type* Declared) {
  return Declared != nullptr ? Declared : Data::Root_String_Type();
}

// The homograph along First's chain that a name without actuals calls: the
// first whose every formal has a default; First when none has.
Data_Type* Called_Without_Actuals(Data_Type* First) {
  Data_Type* const Called = Data::Cycle_Guard::First_Along(
      "Parse_Attribute_Reference", "overload", First, [](const Data_Type* Item) { return Data::Overload_Of(Item); },
      [](Data_Type* Candidate) {
        const Data::Profile* const P = Data::Profile_Of(Candidate);
        return P != nullptr && Callable_Without_Actuals(P);
      });
  return Called != nullptr ? Called : First;
}

// The type of T'Identity (RM 11.4.1, C.7.1): Ada.Exceptions.Exception_Id
// for an exception, Ada.Task_Identification.Task_Id for a task; Prefix
// unchanged for anything else.
Data_Type* Identity_Type(Data_Type* Prefix) {
  if (Data::Is<Data::Exception_Object>(Prefix)) {
    return Data::Exception_Id_Type();
  }
  if (Data::Is<Data::Task_Declaration>(Prefix) || Data::Is<Data::Task_Type>(Prefix) ||
      Data::Is<Data::Task_Body>(Prefix)) {
    return Data::Task_Id_Type();
  }
  return Prefix;
}

// The type the argument at Position (from 1) of the attribute D is read
// with, as the attribute's function declares its parameter: Own (the
// prefix's type, as the caller gives it) for S'Pos, S'Succ, S'Pred,
// S'Image, S'Max and their kin (S'Base, RM 3.5); any integer type for
// S'Val (RM 3.5.5(5)), for the dimension of A'First (N) and its kin (a
// universal integer, RM 3.6.2(3)) and for the exponents of S'Compose,
// S'Scaling and S'Leading_Part (RM A.5.3); String for S'Value (RM
// 3.5(52)), Wide_String for S'Wide_Value (RM 3.5(40)); any real type for a
// decimal type's S'Round (RM 3.5.10(12)).
Data_Type* Argument_Type(Attribute_Kind D, std::int32_t Position, Data_Type* Own) {
  switch (D) {
    case A::IS_VAL:
    case A::IS_FIRST:
    case A::IS_LAST:
    case A::IS_LENGTH:
    case A::IS_RANGE:
      return Data::Root_Integer_Type();
    case A::IS_COMPOSE:
    case A::IS_SCALING:
    case A::IS_LEADING_PART:
      return Position == 2 ? Data::Root_Integer_Type() : Own;
    case A::IS_VALUE:
      return Or_Root_String(Data::String_Type());
    case A::IS_WIDE_VALUE:
      return Or_Root_String(Data::Wide_String_Type());
    case A::IS_ROUND:
      return Data::Root_Real_Type();
    default:
      return Own;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
//   attribute_designator [ "(" expression { "," expression } ")" ]
// From the attribute token after an apostrophe; every argument is read in
// the caller's region with the type the attribute's parameter has
// (Argument_Type, the caller's expected type standing for the prefix's)
// and its type left in Last_Operand_Type. Returns the
// designator; Current after the attribute or its ")". A "(" after an
// attribute that takes no arguments and gives a string (External_Tag,
// Version, Body_Version) is left to the caller.
// Errors: SYNTAX_ERROR at a missing ")"; END_OF_FILE_ERROR when the list runs
// out. Current not an attribute is an internal failure.
Attribute_Kind Rules::Parse_Attribute_Arguments(Expression_Context& Context) {
  End_Of_File_Check();
  auto* const Designator = As<Attribute>(static_cast<Token::Object*>(Current));
  if (Designator == nullptr) {
    Internal_Failure("Parse_Attribute_Arguments", "no attribute");
  }
  Advance();
  if (Current_Is(Kind::LEFT_PARENTHESIS) && !Is_String_Without_Arguments(Designator->Designator)) {
    std::int32_t Position = 0;
    do {
      Advance();
      Expression_Context Argument{Context.Region, Argument_Type(Designator->Designator, ++Position,
                                                                Context.Expected_Type)};
      Last_Operand_Type = Parse_Expression(Argument);
    } while (Current_Is(Kind::COMMA));
    Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
  }
  return Designator->Designator;
}

// ---------------------------------------------------------------------------
//   selector_name "=>"   (the caller has seen the "=>")
// An identifier or operator symbol becomes Last_Identifier and is returned;
// a character or string literal is passed over and gives null. Current on
// the "=>".
// Errors: SYNTAX_ERROR at a selector of any other kind; END_OF_FILE_ERROR
// when no token is left.
Identifier* Rules::Parse_Formal_Selector() {
  switch (Direct_Kind()) {
    case Kind::IDENTIFIER:
      return Expect_Identifier();
    case Kind::CHARACTER_LITERAL:
    case Kind::STRING_LITERAL:
      Advance();
      return nullptr;
    default:
      Syntax_Error();
  }
}

// ---------------------------------------------------------------------------
//   attribute_reference ::= prefix "'" attribute_designator [ arguments ] { "'" attribute_designator ... }
// From the attribute token. Prefix: a subprogram the attribute applies to,
// or the type that First, Last, Val (and Range of an array value) yield.
// Name.Result := what the name denotes afterwards; a chained attribute is
// read with that as its prefix (the universal integer type where it is no
// type), one nesting level deeper.
// Errors: those of the arguments; END_OF_FILE_ERROR when no token follows
// the attribute. A subprogram prefix without its identifier is an internal
// failure.
void Rules::Parse_Attribute_Reference(Name_State& Name, Expression_Context& Context, Data_Type* Prefix) {
  const Nesting Level(*this);
  const Attribute_Kind D = Parse_Attribute_Arguments(Context);
  const bool Of_Subprogram = Data::Is_Subprogram_Like(Prefix);
  Data_Type*& Result = Name.Result;
  auto Subprogram_Token = [&]() -> Identifier* {
    if (Name.Suffix.Subprogram_Token == nullptr) {
      Internal_Failure("Parse_Attribute_Reference", "a subprogram prefix without its name");
    }
    return Name.Suffix.Subprogram_Token;
  };
  auto Result_Of = [](const Data_Type* Subprogram) -> Data_Type* {
    const Data::Profile* P = Data::Profile_Of(Subprogram);
    return P == nullptr ? nullptr : P->Result;
  };
  // A value of type T; a subprogram prefix is linked and used.
  auto Value_Of_Used_Prefix = [&](Data_Type* T) {
    if (Of_Subprogram) {
      Subprogram_Token()->Data = Prefix;
      Data::Set_Used(Prefix);
    }
    Result = T;
    Name.Is_Value = true;
  };
  // The attribute of a value: a function prefix is the call of it without
  // actuals (F'Img, F'Valid), and its name denotes that function.
  auto Link_Called_Prefix = [&]() {
    if (Of_Subprogram) {
      Data_Type* const Called = Called_Without_Actuals(Prefix);
      Subprogram_Token()->Data = Called;
      Data::Set_Used(Called);
    }
  };

  switch (D) {
    case A::IS_RANGE:
      if (Of_Subprogram) {
        Subprogram_Token()->Data = Prefix;
        Result = Result_Of(Prefix);
      } else if (Data::Is<Data::Array_Type>(Result) && Name.Is_Value) {
        Result = Prefix;
        Name.Suffix.Instance = nullptr;
      }
      Name.Is_Value = false;
      break;
    case A::IS_ACCESS:
    case A::IS_UNRESTRICTED_ACCESS:
    case A::IS_UNCHECKED_ACCESS:
      if (Of_Subprogram) {
        Resolve_Subprogram_Access(Name);
      } else if (Data::Designated_By_Access_Parameter(Context.Expected_Type) != nullptr && Is_Type(Result) &&
                 Data::Is<Data::Unit_Type>(Context.Region)) {
        // Read for an access parameter: of an anonymous access type that
        // designates the prefix's type (a view conversion's; a type's for
        // its current instance), which the parameter's designated type
        // must cover (RM 3.10.2(24-27), 8.6(25)).
        Result = Data::New_Access_Type(nullptr, static_cast<Data::Unit_Type*>(Context.Region), Result);
      } else {
        Result = Data::Root_Access_Type();
      }
      break;
    case A::IS_IMAGE:
    case A::IS_IMG:
      Link_Called_Prefix();
      Result = Or_Root_String(Data::String_Type());
      break;
    case A::IS_WIDE_IMAGE:
      Link_Called_Prefix();
      Result = Or_Root_String(Data::Wide_String_Type());
      break;
    case A::IS_EXTERNAL_TAG:
    case A::IS_VERSION:
    case A::IS_BODY_VERSION:
      // A string value: a "(" after it indexes or slices it.
      Value_Of_Used_Prefix(Or_Root_String(Data::String_Type()));
      break;
    case A::IS_FIRST:
    case A::IS_LAST:
    case A::IS_VAL:
      if (Of_Subprogram) {
        Subprogram_Token()->Data = Prefix;
        Result = Result_Of(Prefix);
      } else {
        Result = Prefix;
      }
      Name.Is_Value = true;
      break;
    case A::IS_LENGTH:
    case A::IS_POS:
    case A::IS_POSITION:
    case A::IS_SIZE:
    case A::IS_WIDTH:
    case A::IS_WIDE_WIDTH:
    case A::IS_DIGITS:
    case A::IS_AFT:
    case A::IS_FORE:
    case A::IS_ALIGNMENT:
    case A::IS_COMPONENT_SIZE:
    case A::IS_STORAGE_SIZE:
    case A::IS_MAX_SIZE_IN_STORAGE_ELEMENTS:
    case A::IS_FIRST_BIT:
    case A::IS_LAST_BIT:
    case A::IS_MODULUS:
    case A::IS_EXPONENT:
    case A::IS_SCALE:
    case A::IS_EMAX:
    case A::IS_MANTISSA:
    case A::IS_SAFE_EMAX:
    case A::IS_MACHINE_EMAX:
    case A::IS_MACHINE_EMIN:
    case A::IS_MACHINE_MANTISSA:
    case A::IS_MACHINE_RADIX:
    case A::IS_MODEL_EMIN:
    case A::IS_MODEL_MANTISSA:
    case A::IS_PARTITION_ID:
    case A::IS_OBJECT_SIZE:
    case A::IS_VALUE_SIZE:
    case A::IS_MACHINE_SIZE:
    case A::IS_ENUM_REP:
    case A::IS_BIT:
    case A::IS_BIT_POSITION:
    case A::IS_RANGE_LENGTH:
      Value_Of_Used_Prefix(Data::Root_Integer_Type());
      break;
    case A::IS_DELTA:
    case A::IS_SMALL:
    case A::IS_LARGE:
    case A::IS_EPSILON:
    case A::IS_SAFE_LARGE:
    case A::IS_SAFE_FIRST:
    case A::IS_SAFE_LAST:
    case A::IS_MODEL_EPSILON:
    case A::IS_MODEL_SMALL:
      Value_Of_Used_Prefix(Data::Root_Real_Type());
      break;
    case A::IS_ADDRESS:
      if (Of_Subprogram) {
        Subprogram_Token()->Data = Result;
        Data::Set_Used(Result);
      }
      Result = Data::Address_Type();
      break;
    case A::IS_TAG:
      Result = Data::Tag_Type();
      break;
    case A::IS_CALLABLE:
    case A::IS_TERMINATED:
    case A::IS_VALID:
    case A::IS_CONSTRAINED:
    case A::IS_DEFINITE:
    case A::IS_DENORM:
    case A::IS_MACHINE_OVERFLOWS:
    case A::IS_MACHINE_ROUNDS:
    case A::IS_SIGNED_ZEROS:
      Link_Called_Prefix();
      Result = Data::Boolean_Type();
      break;
    case A::IS_IDENTITY:
      Link_Called_Prefix();
      Result = Identity_Type(Result);
      break;
    case A::IS_CALLER:
      Result = Data::Task_Id_Type();
      break;
    default:
      if (Of_Subprogram) {
        Result = Data::Root_Access_Type();
      }
      break;
  }

  // A chained attribute's prefix is the attribute reference before it (RM
  // 4.1.4(2)): S'Base denotes S's base subtype (RM 3.5(15)), so S'Base'First
  // is of S's type; what no type denotes is read as a universal integer.
  if (Direct_Kind() == Kind::APOSTROPHE && Look_Ahead_For(Kind::ATTRIBUTE)) {
    Data_Type* const Chained = Result != nullptr && !Data::Is_Subprogram_Like(Result) ? Result : Data::Root_Integer_Type();
    Parse_Attribute_Reference(Name, Name.Context, Chained);
  }
}

// ---------------------------------------------------------------------------
// 'Access (and its unchecked forms) of a subprogram (Name.Result the first
// homograph): the homograph whose profile the expected access-to-subprogram
// type has (seen through an instance view, subtypes and derivations) is
// linked to the subprogram token and marked used, and Result := the
// universal access type; no expected type or no match: Result := null.
// The prefix is a name like any other (RM 3.10.2(2)): a name with one
// declaration denotes it whatever the call around it, so a single homograph
// is linked and used also where no access type is expected (an actual of a
// call that is not resolved) or the expected one's profile is not its own.
void Rules::Resolve_Subprogram_Access(Name_State& Name) {
  Data_Type* T = Name.Suffix.Expected_Type;
  if (auto* View = Data::As<Data::Instantiated_Item>(T)) {
    Name.Suffix.Instance = View->Instance;
    T = View->Item;
  }
  if (Data::Overload_Of(Name.Result) == nullptr && Name.Suffix.Subprogram_Token != nullptr) {
    Name.Suffix.Subprogram_Token->Data = Name.Result;
    Data::Set_Used(Name.Result);
  }
  const Data::Profile* Wanted = T == nullptr ? nullptr : Data::Profile_Of(Data::Derivation_Root_Of(T));
  if (Wanted == nullptr) {
    Name.Result = nullptr;
    return;
  }
  Data_Type* const Match = Data::Cycle_Guard::First_Along(
      "Resolve_Subprogram_Access", "overload", Name.Result, [](const Data_Type* Item) { return Data::Overload_Of(Item); },
      [&](Data_Type* Candidate) { return Data::Profiles_Match(Data::Profile_Of(Candidate), Wanted, Name.Suffix.Instance); });
  if (Match == nullptr) {
    Name.Result = nullptr;
    return;
  }
  if (Name.Suffix.Subprogram_Token != nullptr) {
    Name.Suffix.Subprogram_Token->Data = Match;
  }
  Data::Set_Used(Match);
  Name.Result = Data::Root_Access_Type();
}

}  // namespace Ada_95::Token::Parser
