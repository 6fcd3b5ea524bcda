// Package Ada_95.Token.Parser: calls in names (RM 6.4). The actual
// parameter part of a call read against one profile, parenthesised value
// lists, the suffix arms of subprogram and entry names, and what a name
// may call by its result and the place of the call. Which homograph a call
// calls is the overloads' rule (-overloads.cpp).
//
// An actual already read with the same type expected is not read again
// (Read_Actual keeps what a reading found while the outermost call is
// resolved). Walks along overload chains and instance chains visit each
// declaration once: a chain that comes back on itself (mistakes in the
// source can make one) ends as at its end, with one "??? <walk> - overload
// cycle at <name>" (or "instance cycle") record.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;

namespace {

Data_Type* Read_Expression(Rules& P, Data_Type* Region, Data_Type* Expected) {
  Expression_Context Context{Region, Expected};
  return P.Parse_Expression(Context);
}

Data_Type* Through_Of(const Data_Type* Instance) {
  const auto* I = Data::As<Data::Package_Instantiation>(Instance);
  return I == nullptr ? nullptr : I->Through;
}


// Whether the tokens from First to before End (a name) end in a slice: the
// last parenthesised list at their top level closes right before End and
// is one discrete range (an index of one value is no slice).
bool Ends_In_Slice(const Lexical_Object* First, const Lexical_Object* End) {
  const Lexical_Object* Last_List = nullptr;
  const Lexical_Object* Last_Close = nullptr;
  std::int64_t Depth = 0;
  for (const Lexical_Object* Each = First; Each != nullptr && Each != End; Each = Next_Lexical(Each)) {
    if (Each->Kind == Kind::LEFT_PARENTHESIS) {
      if (Depth++ == 0) {
        Last_List = Each;
      }
    } else if (Each->Kind == Kind::RIGHT_PARENTHESIS && --Depth == 0) {
      Last_Close = Each;
    }
  }
  return Last_List != nullptr && Last_Close != nullptr && Next_Lexical(Last_Close) == End &&
         Is_Discrete_Range_List(Last_List);
}

// Whether Type (seen through Instance, or null) is a one-dimensional array
// type, through subtypes, derivations, views of an instance and formal
// array types: the types a slice may be of (RM 4.1.2(7)).
bool Is_One_Dimensional_Array(const Data_Type* Type, const Data_Type* Instance) {
  if (const auto* const View = Data::As<Data::Instantiated_Type>(Type)) {
    Type = View->Item;
    Instance = View->Instance;
  }
  const Data_Type* Root = Data::Derivation_Root_Of(Type);
  if (const auto* const Formal = Data::As<Data::Formal_Type>(Root)) {
    const Data_Type* const Actual = Instance == nullptr ? nullptr : Data::Actual_Type_Of(Formal, Instance);
    Root = Data::Derivation_Root_Of(Actual != nullptr ? Actual : Formal->Entity);
  }
  const auto* const Array = Data::As<Data::Array_Type>(Root);
  return Array != nullptr &&
         (Data::Is<Data::Root_String>(Array) || (Array->Definition != nullptr && Array->Definition->Count == 1));
}

// Whether a callee whose result type is Result (null: a procedure or an
// entry) may be what a name calls by its result alone: a procedure or an
// entry only from a name that begins a statement, a function only where
// its result is of the Target type (any when none is expected).
bool Result_Eligible(const Data_Type* Result, bool In_Statement, const Data_Type* Target, const Data_Type* Instance) {
  if (Result == nullptr) {
    return In_Statement;
  }
  return Target == nullptr || Data::Types_Match(Result, Target, Instance);
}

// Whether the values of a function's Result (an access result's designated
// values) have a component or discriminant that the selector after the call
// (at After, a "." or ".all.") names: Unknown where the name does not go on
// with a selector, or where the model cannot tell (a task or protected type,
// a formal type, a type seen through an instance, a private type whose full
// view is not known). With Has, Found is the component or discriminant and
// Ends_Name tells whether the name ends after the selector (no index,
// selector or attribute after it).
enum class Selection { Has, Lacks, Unknown };

struct Selected {
  Selection Kind = Selection::Unknown;
  const Data_Type* Found = nullptr;
  bool Ends_Name = false;
};

// Whether Type, through subtypes, derivations, incomplete and partial
// views, is of a record, scalar or array type: no access type, whose
// values ".all" could dereference. False where the model cannot tell.
bool Has_Known_Values(const Data_Type* Type) {
  Data::Cycle_Guard::Chain_Guard<const Data_Type*> Guard(Type);
  for (const Data_Type* T = Type; T != nullptr;) {
    if (Data::Is<Data::Record_Type>(T) || Data::Is<Data::Scalar_Type>(T) || Data::Is<Data::Array_Type>(T)) {
      return true;
    }
    const Data_Type* Next_Type = nullptr;
    if (Data::Is<Data::Private_Type>(T) || Data::Is<Data::Private_Extension_Type>(T)) {
      Next_Type = Data::Denoted_By_Name(T);
    } else if (Data::Is<Data::Derived_Type>(T) || Data::Is<Data::Sub_Type>(T)) {
      Next_Type = static_cast<const Data::Type_Declaration*>(T)->Parent_Type;
    } else if (Data::Is<Data::Incomplete_Type>(T)) {
      Next_Type = Data::Completion_Of(T);
    }
    if (Next_Type == nullptr || Next_Type == T || !Guard.Step(Next_Type)) {
      return false;
    }
    T = Next_Type;
  }
  return false;
}

Selected Selection_Of(const Data_Type* Result, const Lexical_Object* After) {
  if (After == nullptr || After->Kind != Kind::PERIOD) {
    return {};
  }
  const Lexical_Object* Next = Next_Lexical(After);
  // ".all" dereferences the access result once before the selector.
  bool Must_Dereference = false;
  if (Next != nullptr && Next->Kind == Kind::IS_ALL) {
    const Lexical_Object* const Period = Next_Lexical(Next);
    if (Period == nullptr || Period->Kind != Kind::PERIOD) {
      // The prefix of an explicit dereference is of an access type (RM
      // 4.1(5)): a result of a record, scalar or array type lacks it.
      return Has_Known_Values(Result) ? Selected{Selection::Lacks, nullptr, false} : Selected{};
    }
    Must_Dereference = true;
    Next = Next_Lexical(Period);
  }
  if (Next == nullptr || Next->Kind != Kind::IDENTIFIER) {
    return {};
  }
  const Compound_Names::Name Key = static_cast<const Identifier*>(Next)->Name;
  if (Key == nullptr) {
    return {};
  }
  const Lexical_Object* const After_Selector = Next_Lexical(Next);
  const bool Ends_Name = !Continues_Name(After_Selector) &&
                         (After_Selector == nullptr || After_Selector->Kind != Kind::APOSTROPHE);
  auto Found_As = [&](const Data_Type* Found) { return Selected{Selection::Has, Found, Ends_Name}; };
  const Selected Lacks{Selection::Lacks, nullptr, false};
  bool Dereferenced = false;
  const Data_Type* T = Result;
  Data::Cycle_Guard::Chain_Guard<const Data_Type*> Guard(T);
  for (;;) {
    const Data_Type* Next_Type = nullptr;
    if (T == nullptr || Data::Is<Data::Subprogram_Access_Type>(T)) {
      return {};
    }
    if (Data::Is<Data::Access_Type>(T)) {
      if (Must_Dereference) {
        Must_Dereference = false;
      } else if (Dereferenced) {
        return Lacks;
      } else {
        Dereferenced = true;
      }
      Next_Type = static_cast<const Data::Access_Type*>(T)->Parent_Type;
    } else if (Must_Dereference && (Data::Is<Data::Record_Type>(T) || Data::Is<Data::Scalar_Type>(T) ||
                                    Data::Is<Data::Array_Type>(T))) {
      return Lacks;
    } else if (const auto* Record = Data::As<Data::Record_Type>(T)) {
      if (const Data_Type* Found = Data::Find_In_List(Key, Record->Components)) {
        return Found_As(Found);
      }
      if (const Data_Type* Found = Data::Find_In_List(Key, Record->Discriminants)) {
        return Found_As(Found);
      }
      Next_Type = Record->Parent_Type;
      if (Next_Type == nullptr) {
        return Lacks;
      }
    } else if (const auto* Private = Data::As<Data::Private_Type>(T)) {
      if (const Data_Type* Found = Must_Dereference ? nullptr : Data::Find_In_List(Key, Private->Discriminants)) {
        return Found_As(Found);
      }
      Next_Type = Data::Denoted_By_Name(T);
    } else if (Data::Is<Data::Private_Extension_Type>(T)) {
      Next_Type = Data::Denoted_By_Name(T);
      if (Next_Type == T) {
        Next_Type = static_cast<const Data::Type_Declaration*>(T)->Parent_Type;
      }
    } else if (Data::Is<Data::Derived_Type>(T) || Data::Is<Data::Sub_Type>(T)) {
      Next_Type = static_cast<const Data::Type_Declaration*>(T)->Parent_Type;
    } else if (Data::Is<Data::Incomplete_Type>(T)) {
      Next_Type = Data::Completion_Of(T);
    } else if (Data::Is<Data::Scalar_Type>(T) || Data::Is<Data::Array_Type>(T)) {
      return Lacks;
    } else {
      return {};
    }
    if (Next_Type == nullptr || Next_Type == T || !Guard.Step(Next_Type)) {
      return {};
    }
    T = Next_Type;
  }
}

}  // namespace

Data_Type* Formal_Overload_Of(const Data_Type* Item) {
  const auto* F = Data::As<Data::Formal_Subprogram>(Item);
  return F == nullptr ? nullptr : F->Overload;
}

// Whether the parenthesised list that begins at First (a "(") is one
// discrete range: "..", "range" or the attribute Range at its top level,
// before any ",", "=>" or "|" and with no membership test ("in") before it.
// No actual parameter part is such a list: it slices the result of a call
// without actuals. False when a ";" or the end of the list comes first.
bool Is_Discrete_Range_List(const Lexical_Object* First) {
  bool Range_Seen = false;
  const Lexical_Object* const Close = Matching_Parenthesis(First, [&](const Lexical_Object* Each, std::int64_t Depth) {
    if (Depth != 1 || Range_Seen) {
      return true;
    }
    switch (Each->Kind) {
      case Kind::RANGE_DELIMITER:
      case Kind::IS_RANGE:
        Range_Seen = true;
        return true;
      case Kind::ATTRIBUTE: {
        const auto* const Designator = As<Attribute>(static_cast<const Token::Object*>(Each));
        Range_Seen = Designator != nullptr && Designator->Designator == Attribute_Kind::IS_RANGE;
        return true;
      }
      case Kind::COMMA:
      case Kind::ASSOCIATION:
      case Kind::VERTICAL_LINE:
      case Kind::IS_IN:
        return false;
      default:
        return true;
    }
  });
  return Close != nullptr && Range_Seen;
}

// A name that goes on after the call (a selector, ".all", an index) calls a
// function, never a procedure or an entry; with a selector, one whose result
// has that component, its type against the type expected of the whole name
// telling Yes from Second. Otherwise Result_Eligible, and a call statement
// never calls a function.
Call_Choice Call_Choice_Of(const Data_Type* Result, bool In_Statement, const Data_Type* Target,
                           const Data_Type* Instance, const Lexical_Object* After) {
  if (Continues_Name(After)) {
    if (Result == nullptr) {
      return Call_Choice::No;
    }
    const Selected Selector = Selection_Of(Result, After);
    switch (Selector.Kind) {
      case Selection::Has: {
        const auto* const Component = Data::As<Data::Object>(Selector.Found);
        const bool Second = Target != nullptr && Selector.Ends_Name && Component != nullptr &&
                            Component->Type != nullptr && !Data::Types_Match(Component->Type, Target, Instance);
        return Second ? Call_Choice::Second : Call_Choice::Yes;
      }
      case Selection::Lacks:
        return Call_Choice::No;
      case Selection::Unknown:
        break;
    }
  } else if (Result != nullptr && In_Statement) {
    return Call_Choice::No;
  }
  return Result_Eligible(Result, In_Statement, Target, Instance) ? Call_Choice::Yes : Call_Choice::No;
}

// Whether a callee whose result type is Result may be what a name calls
// (Call_Choice_Of: Yes or Second).
bool May_Call(const Data_Type* Result, bool In_Statement, const Data_Type* Target, const Data_Type* Instance,
              const Lexical_Object* After) {
  return Call_Choice_Of(Result, In_Statement, Target, Instance, After) != Call_Choice::No;
}

// Whether a callee whose result type is Result is worth reading the actuals
// of: May_Call may still take it after them, where the name goes on after
// the call.
bool May_Be_Called(const Data_Type* Result, bool In_Statement, const Data_Type* Target, const Data_Type* Instance) {
  return Result != nullptr || Result_Eligible(Result, In_Statement, Target, Instance);
}

// The declaration that Item, a subprogram body named as the region's own
// name, completes, when the body is in no overload chain of its own (its
// declaration holds the homographs); null otherwise.
Data_Type* Completed_Declaration_Of(Data_Type* Item) {
  const auto* const Body = Data::As<Data::Subprogram_Body>(Item);
  if (Body == nullptr || Body->Overload != nullptr || Data::Is<Data::Subprogram_Renaming>(Body) ||
      !Data::Is<Data::Subprogram_Declaration>(Body->Specification)) {
    return nullptr;
  }
  return Body->Specification;
}

// Whether a homograph along First's chain may be what a name without
// actuals denotes (After: the token after it): one whose every formal has
// a default and that May_Call takes. A homograph without a profile may be.
bool Called_Without_Actuals(Data_Type* First, bool In_Statement, const Data_Type* Target, Data_Type* Instance,
                            const Lexical_Object* After) {
  return Data::Cycle_Guard::First_Along(
             "Called_Without_Actuals", "overload", First, Data::Overload_Of, [&](Data_Type* Candidate) {
               const Data::Profile* const P = Data::Profile_Of(Candidate);
               return P == nullptr ||
                      (Callable_Without_Actuals(P) && May_Call(P->Result, In_Statement, Target,
                                                               Data::Instance_Of_View(Candidate, Instance), After));
             }) != nullptr;
}

bool Callable_Without_Actuals(const Data::Profile* Profile) {
  for (std::int32_t I = 1; I <= Profile->Count; ++I) {
    if (!Data::Has_Default_At(Profile, I)) {
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
//   actual_parameter_part ::= "(" parameter_association { "," parameter_association } ")"
//   parameter_association ::= [ formal_parameter_selector_name "=>" ] explicit_actual_parameter
// Read against Profile (not null): each actual with its formal's type
// expected, under Instance and each instance along its Through links. True
// when the actuals fit (every formal without default given one fitting
// actual); strict: False at the first association that does not fit, the
// cursor inside the list (the caller puts it back); Lenient: the whole list
// is read. Ancestor (never with Lenient): the type an inherited operation is
// called through; an actual of a type derived from it fits a formal of its
// type, read with that type expected, then with Derived, the type that
// inherits the operation, whose formal it is (RM 3.4(18): a literal of
// Derived named by an expanded name, Q.Red, is of no other type). Distance (when not null): the sum of the fitting actuals' distances
// from their formals (Data::Acceptance_Distance), 0 when each is of its
// formal's own type.
// Errors: SYNTAX_ERROR at a positional association after a named one, at a
// token other than "," or ")" after an actual, at a bad selector;
// END_OF_FILE_ERROR when the list runs out. A null profile, or Ancestor
// with Lenient, is an internal failure.
bool Rules::Parse_Actual_Parameter_Part(Data_Type* Region, Data::Profile* Profile, Data_Type* Instance,
                                        Data_Type* Ancestor, bool Lenient, Actuals_Fit* Fit, Data_Type* Derived) {
  constexpr std::string_view Rule = "Parse_Actual_Parameter_Part";
  if (Profile == nullptr) {
    Internal_Failure(Rule, "no profile");
  }
  if (Ancestor != nullptr && Lenient) {
    Internal_Failure(Rule, "an ancestor in lenient mode");
  }
  const Nesting Level(*this);
  const std::int32_t Count = Profile->Count;
  std::vector<bool> Assigned(static_cast<std::size_t>(Count > 0 ? Count : 0) + 1, false);
  std::int32_t Position = 0;
  bool Positional_Allowed = true;
  bool All_Match = true;
  Actuals_Fit Found;

  // The second try of an actual against a formal whose type is T: only
  // when T is the ancestor's, reading it with T expected, then with Derived.
  auto Is_Descendant_Actual = [&](Data_Type* T) {
    if (!Data::Types_Match(T, Ancestor, Instance)) {
      return false;
    }
    Lexical_Object* const At = Current;
    if (Data::Is_Ancestor_Of(Ancestor, Read_Actual(Region, T))) {
      return true;
    }
    if (Derived == nullptr || Derived == T) {
      return false;
    }
    Current = At;
    return Data::Is_Ancestor_Of(Ancestor, Read_Actual(Region, Derived));
  };

  // The actual at Current for the formal at Position: True when it fits,
  // its distance added to Found's. An actual that is a name denoting
  // nothing fits any formal; one whose type is unknown but that ends in a
  // slice is of some one-dimensional array type (RM 4.1.2(7)) and fits a
  // formal of such a type only, whatever it denotes.
  auto Actual_Fits = [&](Data::Object* Formal) {
    Lexical_Object* const Start = Current;
    if (Formal == nullptr || Formal->Type == nullptr) {
      // A formal of a type the model does not know takes only an actual
      // that denotes nothing.
      bool Denotes_Nothing = false;
      Read_Actual(Region, nullptr, &Denotes_Nothing);
      Found.Unknown = Found.Unknown || Denotes_Nothing;
      return Denotes_Nothing;
    }
    const Scoped_Value<const Lexical_Object*> Class_Wide(Class_Wide_Actual,
                                                         Formal->Is_Class_Wide ? Start : nullptr);
    std::int32_t Distance = -1;
    Data_Type* Actual = nullptr;
    bool Denotes_Nothing = false;
    bool Slice = false;
    bool Slice_Fits = false;
    const Data_Type* Fit_Instance = Instance;
    if (Instance == nullptr) {
      Actual = Read_Actual(Region, Formal->Type, &Denotes_Nothing, &Slice);
      Distance = Data::Acceptance_Distance(Actual, Formal, nullptr);
      Slice_Fits = Slice && Is_One_Dimensional_Array(Formal->Type, nullptr);
    } else {
      // Read again under each instance along Through until it fits.
      Data::Cycle_Guard::First_Along(
          "Parse_Actual_Parameter_Part", "instance", Instance, Through_Of, [&](Data_Type* Inst) {
            Current = Start;
            Data_Type* Expected = Formal->Type;
            if (Data::Is<Data::Formal_Type>(Expected)) {
              Expected = Data::Actual_Type_Of(Expected, Inst);
            } else {
              Expected = Data::New_Instantiated_Item(Expected, Inst);
            }
            Actual = Read_Actual(Region, Expected, &Denotes_Nothing, &Slice);
            Distance = Data::Acceptance_Distance(Actual, Formal, Inst);
            Slice_Fits = Slice && Is_One_Dimensional_Array(Expected, Inst);
            Fit_Instance = Inst;
            return Distance >= 0 || Slice_Fits;
          });
    }
    if (Distance < 0 && Slice) {
      Found.Unknown = Found.Unknown || Slice_Fits;
      return Slice_Fits;
    }
    if (Distance < 0 && Denotes_Nothing) {
      Found.Unknown = true;
      return true;
    }
    if (Distance > 0) {
      Found.Distance += Distance;
      // An inherited function whose result is of the formal's type returns
      // the actual's type.
      if (Found.Controlling == nullptr && Profile->Result != nullptr && !Formal->Is_Class_Wide &&
          Data::Types_Match(Formal->Type, Profile->Result, Fit_Instance)) {
        Found.Controlling = Actual;
      }
    }
    return Distance >= 0;
  };

  if (Current_Is(Kind::LEFT_PARENTHESIS)) {
    Advance();
    for (;;) {
      End_Of_File_Check();
      bool Has_Formal = false;
      if (Next_Is(Kind::ASSOCIATION)) {
        Identifier* Selector = Parse_Formal_Selector();
        Position = Data::Parameter_Position_Of(Profile, Selector);
        if (Position != 0) {
          Expect_And_Advance(Kind::ASSOCIATION);
          Positional_Allowed = false;
          Has_Formal = true;
        }
      } else {
        if (!Positional_Allowed) {
          Syntax_Error();
        }
        ++Position;
        Has_Formal = Position <= Count;
      }

      if (Has_Formal) {
        Lexical_Object* const Start = Current;
        if (Actual_Fits(Data::Parameter_At(Profile, Position))) {
          Assigned[static_cast<std::size_t>(Position)] = true;
        } else if (Ancestor == nullptr) {
          if (!Lenient) {
            return false;
          }
          All_Match = false;
        } else {
          Data::Object* Formal = Data::Parameter_At(Profile, Position);
          if (Formal == nullptr) {
            Internal_Failure(Rule, "no formal for an inherited call's actual");
          }
          Data_Type* T = Formal->Type;
          Current = Start;
          bool Fits = Is_Descendant_Actual(T);
          if (!Fits && T != nullptr && T->Name == nullptr && Data::Is<Data::Access_Type>(T)) {
            T = static_cast<Data::Access_Type*>(T)->Parent_Type;
            Current = Start;
            Fits = Is_Descendant_Actual(T);
          }
          if (!Fits) {
            return false;
          }
          Assigned[static_cast<std::size_t>(Position)] = true;
        }
      } else {
        // An association without a formal.
        if (!Lenient) {
          return false;
        }
        All_Match = false;
        if (Current_Is(Kind::ASSOCIATION)) {
          Advance();
          Positional_Allowed = false;
        } else if (!Positional_Allowed) {
          Syntax_Error();
        }
        Last_Operand_Type = Read_Actual(Region, nullptr);
        if (Current_Is(Kind::RANGE_DELIMITER)) {
          Advance();
          Last_Operand_Type = Read_Expression(*this, Region, Last_Operand_Type);
        }
      }

      if (Current_Is(Kind::RIGHT_PARENTHESIS)) {
        Advance();
        break;
      }
      Expect_And_Advance(Kind::COMMA);
    }
  }

  for (std::int32_t I = 1; I <= Count; ++I) {
    if (!Assigned[static_cast<std::size_t>(I)] && !Data::Has_Default_At(Profile, I)) {
      return false;
    }
  }
  if (Fit != nullptr) {
    *Fit = Found;
  }
  return All_Match;
}

Data_Type* Rules::Read_Actual(Data_Type* Region, Data_Type* Expected, bool* Denotes_Nothing, bool* Slice) {
  Lexical_Object* const Start = Current;
  auto Read = [&] {
    Unknown_Name_First = nullptr;
    Untyped_Name_First = nullptr;
    Data_Type* const T = Read_Expression(*this, Region, Expected);
    // The whole actual is a name that denotes nothing at all (a unit off
    // the path, a name no declaration has): not a known declaration whose
    // type the model cannot tell, nor a literal of another type.
    const bool Nothing = T == nullptr && Unknown_Name_First == Start && Unknown_Name_End == Current;
    // The whole actual is a name of a type the model does not know that
    // ends in a slice.
    const bool Sliced = T == nullptr && Untyped_Name_First == Start && Untyped_Name_End == Current &&
                        Ends_In_Slice(Start, Current);
    if (Denotes_Nothing != nullptr) {
      *Denotes_Nothing = Nothing;
    }
    if (Slice != nullptr) {
      *Slice = Sliced;
    }
    return std::tuple{T, Nothing, Sliced};
  };
  if (Call_Depth_ == 0 || Start == nullptr) {
    return std::get<0>(Read());
  }
  // A view of a declaration seen through an instance is made anew for each
  // reading: the same declaration through the same instance is the same
  // expected type.
  const Data_Type* Expected_Item = Expected;
  const Data_Type* Expected_Instance = nullptr;
  if (const auto* const View = Data::As<Data::Instantiated_Item>(Expected)) {
    Expected_Item = View->Item;
    Expected_Instance = View->Instance;
  }
  const Reading_Key Key{Start,
                        Region,
                        Expected_Item,
                        Expected_Instance,
                        Current_Record,
                        Own_Discriminants,
                        Subprogram_Actuals,
                        In_Unknown_Call,
                        Class_Wide_Actual == Start,
                        In_Membership_Range};
  if (const auto Kept = Kept_Readings_.find(Key); Kept != Kept_Readings_.end()) {
    Kept_Reading& K = Kept->second;
    Put_Back_Links(K);
    Current = K.End;
    Last_Identifier = K.Last_Identifier;
    Value_List_Result = K.Value_List_Result;
    Last_Operand_Type = K.Last_Operand;
    Is_Class_Wide = K.Is_Class_Wide;
    No_Name_Seen = K.No_Name_Seen;
    if (Denotes_Nothing != nullptr) {
      *Denotes_Nothing = K.Denotes_Nothing;
    }
    if (Slice != nullptr) {
      *Slice = K.Slice;
    }
    Mark_Again(Kept->second);
    Data::Marks_Record::Note_Reading({K.Number, false, 0});
    return K.Type;
  }
  const std::size_t Marks_First = Data::Marks_Record::Size();
  const auto [T, Nothing, Sliced] = Read();
  if (!Links_Journal_) {
    Links_Journal_.emplace();
  }
  Kept_Reading K{T,
                 Current,
                 Last_Identifier,
                 Value_List_Result,
                 Last_Operand_Type,
                 Is_Class_Wide,
                 No_Name_Seen,
                 Nothing,
                 Sliced,
                 Start,
                 Token::Links_Journal::Size(),
                 Marks_First,
                 Data::Marks_Record::Size(),
                 Kept_List_.size() + 1,
                 Kept_Reading::Gathering::Not_Yet,
                 0,
                 0};
  if (const auto [Kept, New] = Kept_Readings_.emplace(Key, K); New) {
    Kept_List_.push_back(&Kept->second);
    Data::Marks_Record::Note_Reading({K.Number, true, Marks_First});
  }
  return T;
}

namespace {

// Whether the identifier Name lies outside the tokens from Start to before
// End (null: to the end of the list), as a walk of at most Steps tokens each
// way from it can tell: forward it meets Start before End, or the list's end
// before End; backward it meets End, or the list's beginning. Null where
// the walks cannot tell within Steps.
std::optional<bool> Lies_Outside(const Lexical_Object* Name, const Lexical_Object* Start, const Lexical_Object* End,
                                 std::int32_t Steps) {
  if (Name == Start) {
    return false;
  }
  if (Name == End) {
    return true;
  }
  const Lexical_Object* Forward = Name;
  const Lexical_Object* Backward = Name;
  for (std::int32_t Step = 0; Step < Steps && (Forward != nullptr || Backward != nullptr); ++Step) {
    if (Forward != nullptr) {
      Forward = Next_Lexical(Forward);
      if (Forward == Start) {
        return true;
      }
      if (Forward == End) {
        return false;  // End null: the list's end, Start not met
      }
      if (Forward == nullptr) {
        return true;  // End not met: past it, or in another list
      }
    }
    if (Backward != nullptr) {
      Backward = Previous_Lexical(Backward);
      if (Backward == End && End != nullptr) {
        return true;
      }
      if (Backward == Start) {
        return false;
      }
      if (Backward == nullptr) {
        return true;
      }
    }
  }
  return std::nullopt;
}

// Each identifier from Start to before End (null: to the end of the list)
// linked again to what it denoted when the journal stood at Place.
void Relink_From(Lexical_Object* Start, const Lexical_Object* End, std::size_t Place) {
  for (Lexical_Object* Each = Start; Each != nullptr && Each != End; Each = Next_Lexical(Each)) {
    if (auto* const Name = Token::As<Identifier>(static_cast<Token::Object*>(Each))) {
      Name->Data = Token::Links_Journal::Value_At(Name->Data, Place);
    }
  }
}

}  // namespace

// A reading taken again finds its tokens linked as it left them but for
// the links changed since they last were (Links_Place), which the journal
// lists. Where the homographs of a call read the same actuals one after the
// other the changes are few, most outside the actual (the call's name linked
// to the homograph chosen, a selector), some in it (its own call's name
// linked by a reading of it with another type expected): a short walk from
// each places it (Lies_Outside), and those in it are linked again to what
// they denoted then, so that in a nest a level's taking costs nothing for
// the levels below it. Where the changes are many, or a walk cannot tell,
// and where the reading is a few tokens long (cheaper walked than the
// changes placed), each of the reading's identifiers is linked again so.
void Rules::Put_Back_Links(Kept_Reading& K) {
  // What the walks from the changes may cost before the reading's own
  // tokens are walked instead.
  constexpr std::size_t Changes_Placed = 8;
  constexpr std::int32_t Steps = 16;
  const std::size_t Place = K.Links_Place;
  const std::size_t Now = Token::Links_Journal::Size();
  if (Now == Place) {
    return;  // no link changed since
  }
  // A short reading (most actuals are a name or two) is walked whole: that
  // costs less than placing the changes.
  constexpr std::int32_t Short_Reading = 8;
  const Lexical_Object* Short_End = K.Start;
  for (std::int32_t Step = 0; Step < Short_Reading && Short_End != nullptr && Short_End != K.End; ++Step) {
    Short_End = Next_Lexical(Short_End);
  }
  if (Short_End == K.End) {
    Relink_From(K.Start, K.End, Place);
    K.Links_Place = Token::Links_Journal::Size();  // after the relinking's own changes
    return;
  }
  std::array<Identifier*, Changes_Placed> Inside;
  bool Placed = Now - Place <= Changes_Placed;
  for (std::size_t Each = Place; Placed && Each < Now; ++Each) {
    Identifier* const Name = Token::Links_Journal::Changed_At(Each);
    const std::optional<bool> Outside = Lies_Outside(Name, K.Start, K.End, Steps);
    Placed = Outside.has_value();
    Inside[Each - Place] = Outside == false ? Name : nullptr;
  }
  if (Placed) {
    for (std::size_t Each = 0; Each < Now - Place; ++Each) {
      if (Identifier* const Name = Inside[Each]) {
        Name->Data = Token::Links_Journal::Value_At(Name->Data, Place);
      }
    }
  } else {
    Relink_From(K.Start, K.End, Place);
  }
  K.Links_Place = Token::Links_Journal::Size();  // after the relinking's own changes
}

// A kept reading is taken again at each reading of what holds it, and in a
// nest each level's holds every level below it: what it marked is
// gathered once, each declaration once (the record's marks in its range,
// those of the readings that ended there or that it took again, gathered
// first), so that a reading taken again marks again what it marked, not
// what the readings in it recorded.
void Rules::Mark_Again(Kept_Reading& K) {
  Gather_Marks(K);
  Data::Marks_Record::Mark_Again(
      std::span(Kept_Marks_).subspan(K.Gathered_First, K.Gathered_Count));
}

void Rules::Gather_Marks(Kept_Reading& K) {
  if (K.Gathered != Kept_Reading::Gathering::Not_Yet) {
    return;
  }
  K.Gathered = Kept_Reading::Gathering::Under_Way;
  // This gathering's marks and readings: above Marks_Base and
  // Readings_Base, taken off when it ends.
  std::vector<Data::Declaration_Type*>& Marks = Gathering_Marks_;
  std::vector<std::size_t>& Readings = Gathering_Readings_;
  const std::size_t Marks_Base = Marks.size();
  const std::size_t Readings_Base = Readings.size();
  Data::Marks_Record::Collect(K.Marks_First, K.Marks_End, Marks, Readings);
  const std::size_t Readings_End = Readings.size();
  for (std::size_t R = Readings_Base; R < Readings_End; ++R) {
    Kept_Reading& Each = *Kept_List_[Readings[R] - 1];
    Gather_Marks(Each);
    if (Each.Gathered == Kept_Reading::Gathering::Done) {
      Marks.insert(Marks.end(), Kept_Marks_.begin() + static_cast<std::ptrdiff_t>(Each.Gathered_First),
                   Kept_Marks_.begin() + static_cast<std::ptrdiff_t>(Each.Gathered_First + Each.Gathered_Count));
    }
  }
  // Each declaration once, in the order first found: a few marks (most
  // gatherings have no more) each looked for among those taken, more
  // sorted with their first places.
  constexpr std::size_t Few_Marks = 16;
  K.Gathered_First = Kept_Marks_.size();
  if (Marks.size() - Marks_Base <= Few_Marks) {
    for (std::size_t I = Marks_Base; I < Marks.size(); ++I) {
      if (std::find(Kept_Marks_.begin() + static_cast<std::ptrdiff_t>(K.Gathered_First), Kept_Marks_.end(),
                    Marks[I]) == Kept_Marks_.end()) {
        Kept_Marks_.push_back(Marks[I]);
      }
    }
  } else {
    std::vector<std::pair<Data::Declaration_Type*, std::size_t>>& Order = Gathering_Order_;
    Order.clear();
    for (std::size_t I = Marks_Base; I < Marks.size(); ++I) {
      Order.emplace_back(Marks[I], I);
    }
    std::sort(Order.begin(), Order.end());
    Order.erase(std::unique(Order.begin(), Order.end(),
                            [](const auto& A, const auto& B) { return A.first == B.first; }),
                Order.end());
    std::sort(Order.begin(), Order.end(), [](const auto& A, const auto& B) { return A.second < B.second; });
    for (const auto& Each : Order) {
      Kept_Marks_.push_back(Each.first);
    }
  }
  K.Gathered_Count = Kept_Marks_.size() - K.Gathered_First;
  Marks.resize(Marks_Base);
  Readings.resize(Readings_Base);
  K.Gathered = Kept_Reading::Gathering::Done;
}

// ---------------------------------------------------------------------------
//   "(" [ selector "=>" ] expression [ ".." expression | range_constraint ] { "," ... } ")"
// The values after a name read without expected types, each as an actual
// is (Read_Actual: kept while a call is resolved). Returns the type
// from which the first value type that has one inherits its operations
// (Parent_Type_Of), cleared by each range (a subtype mark's range
// constraint among them); Value_List_Result := the type of
// the last value whose type is known. Without "(" nothing is read: null.
// Errors: SYNTAX_ERROR at a positional value after a named one and at a
// missing ")"; END_OF_FILE_ERROR when the list runs out.
Data_Type* Rules::Parse_Value_List(Data_Type* Region) {
  Data_Type* Found_Type = nullptr;
  bool Positional_Allowed = true;
  Value_List_Result = nullptr;
  if (!Current_Is(Kind::LEFT_PARENTHESIS)) {
    return nullptr;
  }
  const Nesting Level(*this);
  Advance();
  auto Parse_Value = [&] {
    End_Of_File_Check();
    if (Look_Ahead_For(Kind::ASSOCIATION)) {
      Advance();
      Positional_Allowed = false;
    } else if (!Positional_Allowed) {
      Syntax_Error();
    }
    Data_Type* const T = Read_Actual(Region, nullptr);
    if (T != nullptr) {
      Value_List_Result = T;
      if (Found_Type == nullptr) {
        Found_Type = Parent_Type_Of(T);
      }
    }
    if (Current_Is(Kind::RANGE_DELIMITER)) {
      Advance();
      Last_Operand_Type = Read_Expression(*this, Region, T);
      Found_Type = nullptr;
    } else if (Current_Is(Kind::IS_RANGE)) {
      // A subtype mark with its range constraint, the discrete range of a
      // slice (RM 3.6.1, 4.1.2): S (Positive range 1 .. 2).
      Expression_Context Constrained{Region, nullptr};
      Mark_Constraint(Constrained, T);
      Found_Type = nullptr;
    }
  };
  Parse_Value();
  while (Current_Is(Kind::COMMA)) {
    Advance();
    Parse_Value();
  }
  Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
  return Found_Type;
}

// ---------------------------------------------------------------------------
// A call through an access-to-subprogram type or value (Name.Result): its
// one profile. Fits: Result := the profile's result; otherwise Result :=
// null with Current back where it was. Nothing is linked.
// Errors: those of the actual parameter part; no profile is an internal
// failure.
void Rules::Parse_Profile_Call(Name_State& Name) {
  Data::Profile* const P = Data::Profile_Of(Name.Result);
  Lexical_Object* const Start = Current;
  if (Parse_Actual_Parameter_Part(Name.Suffix.Region, P, nullptr, nullptr, false)) {
    Name.Result = P->Result;
  } else {
    Current = Start;
    Name.Result = nullptr;
  }
}

// ---------------------------------------------------------------------------
// The suffix arm of a subprogram name (Name.Result the first homograph).
//   name "'" attribute      the attribute applies to the subprogram
//   name ")" | name ","     an actual parameter: matched against the formal
//                           subprogram expected, else the enumeration literal
//                           of its name that no homograph can be instead of
//                           (Resolve_Literal_Beside_Subprogram), else a call
//                           without actuals; a whole pragma argument that no
//                           such call resolves names the newest homograph
//   name ...                a call; in a quiet name the cursor goes back onto
//                           the subprogram's identifier, whose Data becomes
//                           the instance (null outside one), and the loop
//                           returns at once; without actuals the literal as
//                           for ")"
// Errors: END_OF_FILE_ERROR when no token follows the name; those of the
// attribute and the call.
Rules::Name_Step Rules::Subprogram_Arm(Name_State& Name) {
  const Lexeme_Kind Next = Direct_Kind();
  Name.Is_Value = true;
  Lexical_Object* const Before = Previous_Lexical(Current);
  if (Before == nullptr || Before->Kind != Kind::IDENTIFIER) {
    return Name_Step::End;
  }
  Name.Suffix.Subprogram_Token = static_cast<Identifier*>(Before);
  switch (Next) {
    case Kind::APOSTROPHE:
      if (Look_Ahead_For(Kind::ATTRIBUTE)) {
        Parse_Attribute_Reference(Name, Name.Context, Name.Result);
        return Name_Step::Continue;
      }
      Name.Suffix.Subprogram_Token->Data = Name.Result;
      Name.Result = nullptr;
      return Name_Step::End;
    case Kind::RIGHT_PARENTHESIS:
    case Kind::COMMA: {
      if (Resolve_Formal_Subprogram_Actual(Name)) {
        return Name_Step::End;
      }
      if (Resolve_Literal_Beside_Subprogram(Name)) {
        return Name_Step::End;
      }
      Data_Type* const Newest = Name.Result;
      if (!Resolve_Overloaded_Call(Name)) {
        Name.Result = nullptr;
        if (Name.Pragma_Argument) {
          // A pragma names every homograph at once (Inline, Convention,
          // Import ...): the name denotes the nearest, the head of its
          // chain (a local declaration before the use-visible ones).
          Name.Suffix.Subprogram_Token->Data = Newest;
          Data::Set_Used(Data::Denoted_By_Name(Newest));
        }
      }
      return Name_Step::Continue;
    }
    default:
      if (Name.Quiet) {
        Name.Suffix.Subprogram_Token->Data = Name.Suffix.Instance;
        Current = Name.Suffix.Subprogram_Token;
        return Name_Step::Return;
      }
      if (Resolve_Literal_Beside_Subprogram(Name)) {
        return Name_Step::End;
      }
      Parse_Overloaded_Call(Name);
      return Name_Step::Continue;
  }
}

// The arm of formal subprograms: a name standing alone where a formal
// subprogram is expected (an actual of an instantiation inside a generic)
// is chosen among its homographs as a subprogram's name is; anything else
// is a call (Parse_Formal_Subprogram_Call).
Rules::Name_Step Rules::Formal_Subprogram_Arm(Name_State& Name) {
  const Lexeme_Kind Next = Direct_Kind();
  if (Next == Kind::RIGHT_PARENTHESIS || Next == Kind::COMMA) {
    if (auto* const Before = Token::As<Identifier>(static_cast<Token::Object*>(Previous_Lexical(Current)))) {
      Name.Suffix.Subprogram_Token = Before;
      if (Resolve_Formal_Subprogram_Actual(Name)) {
        return Name_Step::End;
      }
    }
  }
  Parse_Formal_Subprogram_Call(Name);
  return Name_Step::Continue;
}

// Where a formal subprogram is expected (itself, or seen through an
// instance), Resolve_Subprogram_Actual chooses what the name denotes.
bool Rules::Resolve_Formal_Subprogram_Actual(Name_State& Name) {
  Data_Type* const E = Name.Context.Expected_Type;
  if (auto* Formal = Data::As<Data::Formal_Subprogram>(E)) {
    Resolve_Subprogram_Actual(Name, Formal);
    return true;
  }
  if (auto* View = Data::As<Data::Instantiated_Item>(E)) {
    if (auto* Formal = Data::As<Data::Formal_Subprogram>(View->Item)) {
      Name.Suffix.Instance = View->Instance;
      Resolve_Subprogram_Actual(Name, Formal);
      return true;
    }
  }
  return false;
}

// A literal is never called, indexed or selected from, never begins a
// statement and is no pragma's argument: in those places the subprogram
// stands. Elsewhere an object named like a literal that hides the
// subprograms found, use-visible ones (RM 8.4(8)), is what the name denotes
// (Resolve_Object_Named_Like_Literal); where a homograph may be called
// without actuals, the subprogram stands. Otherwise the literal of the
// expected type, else the one literal of that name that the name (a
// selector: its unit) sees, whatever type is expected but a tagged one (the
// other bound of a range may settle it); its result stays as the literal
// rules gave it, outside any instance of the name's.
bool Rules::Resolve_Literal_Beside_Subprogram(Name_State& Name) {
  const Lexeme_Kind Next = Direct_Kind();
  Identifier* const Token = Name.Suffix.Subprogram_Token;
  if (Name.In_Statement || Name.Pragma_Argument || Next == Kind::LEFT_PARENTHESIS || Next == Kind::PERIOD ||
      Token == nullptr || Token != Name.Name_Token) {
    return false;
  }
  if (Resolve_Object_Named_Like_Literal(Name, Name.Expected_Type)) {
    Name.Suffix.Instance = nullptr;
    return true;
  }
  Data_Type* const Own_Declaration = Completed_Declaration_Of(Name.Result);
  if (Called_Without_Actuals(Own_Declaration != nullptr ? Own_Declaration : Name.Result, false, Name.Expected_Type,
                             Name.Suffix.Instance, Current)) {
    return false;
  }
  const Lexical_Object* const Before = Previous_Lexical(Token);
  const bool Selected = Before != nullptr && Before->Kind == Kind::PERIOD;
  const auto* const Declaration = Data::As<Data::Declaration_Type>(Name.Result);
  const bool Direct_Name = Name.Unknown_Direct_Name;
  Data_Type* const Selector_Of = Name.Unknown_Selector_Of;
  Name.Unknown_Direct_Name = !Selected;
  Name.Unknown_Selector_Of = Selected && Declaration != nullptr ? Declaration->Parent : nullptr;
  Data_Type* const Expected = Name.Expected_Type;
  bool Found = Resolve_Typed_Literal(Name);
  // No literal is of a tagged type: where one is expected, a function whose
  // result is of a type derived from it is called (a class-wide object or
  // formal), whatever literal of another type is visible.
  if (!Found && !Data::Is_Tagged(Data::Full_Type_Of(Expected))) {
    Name.Expected_Type = nullptr;
    Found = Resolve_Untyped_Literal(Name);
    Name.Expected_Type = Expected;
  }
  Name.Unknown_Direct_Name = Direct_Name;
  Name.Unknown_Selector_Of = Selector_Of;
  if (!Found) {
    return false;
  }
  Name.Suffix.Instance = nullptr;
  return true;
}

// ---------------------------------------------------------------------------
// The suffix arm of an entry:  name [ "(" index ")" ] [ actual_parameter_part ] | name "'" attribute
// The index of a family is read with the family's subtype expected, then the
// call is resolved over the entry's homographs. A quiet name (a renaming's)
// of a single entry stops as a subprogram's does: the cursor back on the
// entry's identifier, the first homograph the result.
// An attribute after the entry's name (a family's too, without an index)
// is the entry's, the entry linked and used.
// Errors: SYNTAX_ERROR at a missing "(" or ")" around a family's index;
// END_OF_FILE_ERROR when the list runs out; a name that does not end in an
// identifier is an internal failure.
Rules::Name_Step Rules::Entry_Arm(Name_State& Name) {
  Direct_Kind();
  auto* const Before = Previous_Lexical(Current);
  if (Before == nullptr || Before->Kind != Kind::IDENTIFIER) {
    Internal_Failure("Entry_Arm", "an entry name without an identifier");
  }
  Name.Suffix.Subprogram_Token = static_cast<Identifier*>(Before);
  if (Direct_Kind() == Kind::APOSTROPHE && Look_Ahead_For(Kind::ATTRIBUTE)) {
    // An entry's name before an attribute denotes the entry, a family's
    // without an index: E'Caller in its body (RM C.7.1).
    Data_Type* const Entry = Name.Result;
    Name.Suffix.Subprogram_Token->Data = Entry;
    Data::Set_Used(Entry);
    Parse_Attribute_Reference(Name, Name.Context, Entry);
    if (Name.Result == Entry) {
      Name.Result = nullptr;
      return Name_Step::End;
    }
    return Name_Step::Continue;
  }
  const bool Is_Family = Data::Is_Entry_Family(Name.Result);
  if (Name.Quiet && !Is_Family) {
    Name.Suffix.Subprogram_Token->Data = Name.Suffix.Instance;
    Current = Name.Suffix.Subprogram_Token;
    return Name_Step::Return;
  }
  if (Is_Family) {
    Expect_And_Advance(Kind::LEFT_PARENTHESIS);
    Last_Operand_Type = Read_Expression(*this, Name.Suffix.Region, Data::Entry_Family_Of(Name.Result));
    Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
  }
  Parse_Overloaded_Call(Name);
  return Name_Step::Continue;
}

}  // namespace Ada_95::Token::Parser
