// Package Ada_95.Token.Parser: calls in names. The actual parameter part of
// a call read against one profile, parenthesised value lists, overload
// resolution over the homographs of a called name, the suffix arms of
// subprogram and entry names, and the search for operations that a type
// inherits.
//
// Overload resolution has no separate pass: the actuals are read against
// each candidate from the same token, newest homograph first, and the
// cursor is put back between candidates; an actual already read with the
// same type expected is not read again (Read_Actual keeps what a reading
// found while the outermost call is resolved). Links and used marks that a
// rejected reading made stay (a later reading may overwrite a link), except
// the selectors of named associations, which end linked to the callee's
// parameters.
//
// Walks along overload chains and instance chains visit each declaration
// once: a chain that comes back on itself (mistakes in the source can make
// one) ends as at its end, with one "??? <walk> - overload cycle at <name>"
// (or "instance cycle") record.
#include <algorithm>
#include <array>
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

Data_Type* Overload_Of(const Data_Type* Item) { return Data::Overload_Of(Item); }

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
      return {};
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

// How far a callee whose result type is Result (null: a procedure or an
// entry) may be what a name calls, After being the token after its
// actuals: Yes, No, or Second, a function whose result has the component
// that the selector after the call names but whose component is not of the
// Target type (the type expected of the whole name, which ends with that
// selector): it is called only when no other homograph is.
enum class Call_Choice { Yes, Second, No };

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
             "Called_Without_Actuals", "overload", First, Overload_Of, [&](Data_Type* Candidate) {
               const Data::Profile* const P = Data::Profile_Of(Candidate);
               return P == nullptr ||
                      (Callable_Without_Actuals(P) && May_Call(P->Result, In_Statement, Target,
                                                               Data::Instance_Of_View(Candidate, Instance), After));
             }) != nullptr;
}

}  // namespace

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
// type. Distance (when not null): the sum of the fitting actuals' distances
// from their formals (Data::Acceptance_Distance), 0 when each is of its
// formal's own type.
// Errors: SYNTAX_ERROR at a positional association after a named one, at a
// token other than "," or ")" after an actual, at a bad selector;
// END_OF_FILE_ERROR when the list runs out. A null profile, or Ancestor
// with Lenient, is an internal failure.
bool Rules::Parse_Actual_Parameter_Part(Data_Type* Region, Data::Profile* Profile, Data_Type* Instance,
                                        Data_Type* Ancestor, bool Lenient, Actuals_Fit* Fit) {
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
  // when T is the ancestor's, reading it with T expected.
  auto Is_Descendant_Actual = [&](Data_Type* T) {
    if (!Data::Types_Match(T, Ancestor, Instance)) {
      return false;
    }
    return Data::Is_Ancestor_Of(Ancestor, Read_Actual(Region, T));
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
    const Kept_Reading& K = Kept->second;
    for (std::size_t I = K.Links_First; I < K.Links_First + K.Links_Count; ++I) {
      Kept_Links_[I].first->Data = Kept_Links_[I].second;
    }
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
    Data::Marks_Record::Note_Reading({K.Number, false});
    return K.Type;
  }
  const std::size_t Marks_First = Data::Marks_Record::Size();
  const auto [T, Nothing, Sliced] = Read();
  Kept_Reading K{T,
                 Current,
                 Last_Identifier,
                 Value_List_Result,
                 Last_Operand_Type,
                 Is_Class_Wide,
                 No_Name_Seen,
                 Nothing,
                 Sliced,
                 Kept_Links_.size(),
                 0,
                 Marks_First,
                 Data::Marks_Record::Size(),
                 Kept_List_.size() + 1,
                 0};
  for (Lexical_Object* Each = Start; Each != nullptr && Each != Current; Each = Next_Lexical(Each)) {
    if (auto* const Name = Token::As<Identifier>(static_cast<Token::Object*>(Each))) {
      Kept_Links_.emplace_back(Name, Name->Data);
    }
  }
  K.Links_Count = Kept_Links_.size() - K.Links_First;
  if (const auto [Kept, New] = Kept_Readings_.emplace(Key, K); New) {
    Kept_List_.push_back(&Kept->second);
    Data::Marks_Record::Note_Reading({K.Number, true});
  }
  return T;
}

// What K recorded holds the readings that ended inside it, unless a
// journal took them back there: one so found is marked again with K's
// record, and a reading taken again there, through its own; each once.
void Rules::Mark_Again(Kept_Reading& K) {
  const std::uint64_t Replay = ++Replays_;
  std::vector<Kept_Reading*> Pending{&K};
  std::vector<Data::Marks_Record::Reading_Note> Notes;
  while (!Pending.empty()) {
    Kept_Reading* const R = Pending.back();
    Pending.pop_back();
    if (R->Replayed == Replay) {
      continue;
    }
    R->Replayed = Replay;
    Notes.clear();
    Data::Marks_Record::Mark_Again(R->Marks_First, R->Marks_End, Notes);
    for (const auto& [Number, Ended] : Notes) {
      Kept_Reading* const Noted = Kept_List_[Number - 1];
      if (Ended) {
        Noted->Replayed = Replay;
      } else if (Noted->Replayed != Replay) {
        Pending.push_back(Noted);
      }
    }
  }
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
// Overload resolution of a call of a subprogram or entry name: every
// homograph along the chain (newest first, eligible or not) and every formal
// subprogram of that name of a generic unit around the call (of the callee's
// generic package, for an expanded name) has its actual parameter part read
// from the same token (for a direct name, after the chain, the homographs
// further out that it misses and no nearer one hides: Homographs_Beyond),
// then, unless a direct homograph fitted exactly, every
// subprogram of that name that a derived type inherits, declared with the
// type where it is declared (Inherited_Homographs_Of), and what the
// reading found is recorded
// (Homograph_Fit) (a homograph that a declaration of the package a name is
// selected from overrides is none: Hidden_By_Overriding; nor is one that a
// formal subprogram of its profile hides from a direct name:
// Hidden_By_Formal); one order
// (Chosen_Before) then picks the callee:
//   1. how its result meets the call's place (Call_Choice_Of): a procedure
//      or entry from a call statement, a function of the expected result
//      type from any other name (the whole actual for a formal written
//      T'Class: of any type derived from T), or one whose access result
//      dereferenced has it; then a function whose result has the selected
//      component but of another type than the expected one; then a
//      function whose result is of a tagged type derived from the expected
//      one (acceptable where T'Class is expected, RM 8.6(25), which the
//      expected type does not tell); then any other that fits;
//      last the single homograph of a name without overloads whose actuals
//      did not fit (read leniently, it is always chosen when nothing else
//      is); of the expected type, a result of that very type before one of
//      another enumeration type derived from the same parent (RM 3.4(1):
//      NDay1 and NDay2, both new Day, are two types);
//   2. the actuals of the formals' own types (distance 0) before actuals
//      that fit only as types derived from their formals' types, or as an
//      enumeration type derived from the same parent (RM 3.4(1)), the
//      nearest first (Data::Acceptance_Distance summed): a derived type's
//      own primitive before the one it inherits. An inherited function
//      whose result is of its controlling formal's type returns the
//      actual's type, and that is the result step 1 weighs;
//   3. actuals that all fit by their types before an actual that fits only
//      as a name denoting nothing (read against another formal, the same
//      name may have denoted an inherited function or a literal); among
//      homographs of another result than the one wanted, an overriding one
//      before the one it overrides (Data::Overrides);
//   4. a direct homograph, then a formal subprogram of the enclosing
//      generic package, then a use-clause view;
//   5. among direct homographs (and formals) the first in chain order,
//      among use-clause views, and among homographs of another result than
//      the one wanted, the last.
// An actual that is a name denoting nothing fits any formal; where two
// homographs fit it equally by steps 1 to 3, the call is undecided. So is
// it among the values of a name that denotes nothing, where no type is
// expected (In_Unknown_Call): only its own actuals could choose. The first
// direct homograph that is eligible and fits with its formals' own types
// ends the walk (no later one comes before it). The chosen callee's actuals
// are read again unless its reading was the last (what the readings found
// is kept, Read_Actual: nothing is read twice), so that their names keep
// its links; a use-clause view of an instance's subprogram is read, and its
// result seen, through its instance. The selectors of named associations
// end linked to the callee's parameters (to nothing when nothing is
// chosen). False: nothing chosen, Current back on the first token after
// the name.
// Errors: those of the actual parameter parts. A Result that is no unit, a
// homograph without a profile or no subprogram token are internal failures.
// A fitting call that ends the list is not dereferenced (the reading goes on
// to the end-of-file error of the rule that wanted more). A list that is one
// discrete range, F (1 .. 2), is no actual parameter part: it is first taken
// as the slice of a call without actuals (Resolve_Sliced_Call).
namespace {

// How a homograph's result meets the place of the call, best first.
enum class Result_Fit { Expected, Other_Component, Covered, Other, Not_Fitting };

// How the homograph is visible, first first.
enum class View { Direct, Generic_Formal, Use_Clause };

// What reading a call's actuals against one homograph found.
struct Homograph_Fit {
  Data_Type* Candidate = nullptr;
  Data::Profile* Profile = nullptr;
  Data_Type* Instance = nullptr;  // its profile read through
  Data_Type* Result = nullptr;    // the call's result when it is chosen
  Lexical_Object* End = nullptr;  // where its reading ended
  Result_Fit Fit = Result_Fit::Not_Fitting;
  std::int32_t Distance = 0;
  View Where = View::Direct;
  std::int32_t Order = 0;  // its place along the chain
  bool Unknown = false;    // an actual denoted nothing
  bool Lenient = false;    // read leniently: the name's single homograph
  bool Sibling = false;    // expected, but of a sibling enumeration type
  Data_Type* Ancestor = nullptr;  // an inherited function's: the type it returns
};

bool Chosen_Before(const Homograph_Fit& A, const Homograph_Fit& B) {
  if (A.Fit != B.Fit) {
    return A.Fit < B.Fit;
  }
  if (A.Sibling != B.Sibling) {
    return B.Sibling;
  }
  if (A.Distance != B.Distance) {
    return A.Distance < B.Distance;
  }
  if (A.Unknown != B.Unknown) {
    return B.Unknown;
  }
  if (A.Fit == Result_Fit::Covered || A.Fit == Result_Fit::Other) {
    // Functions of another result than the one wanted stand for the
    // operation the expected type inherits: its parent's overriding one,
    // never one it overrides (RM 3.4(17), 8.3(15)).
    const Data_Type* const Declared_A = Data::Denoted_By_Name(A.Candidate);
    const Data_Type* const Declared_B = Data::Denoted_By_Name(B.Candidate);
    if (Data::Overrides(Declared_A, Declared_B)) {
      return true;
    }
    if (Data::Overrides(Declared_B, Declared_A)) {
      return false;
    }
  }
  if (A.Where != B.Where) {
    return A.Where < B.Where;
  }
  // A use-clause view, or a homograph of another result than the one
  // wanted, the last in the chain.
  const bool Last_First = A.Where == View::Use_Clause || A.Fit == Result_Fit::Covered || A.Fit == Result_Fit::Other;
  return Last_First ? A.Order > B.Order : A.Order < B.Order;
}

// A name selected from a package (Token after a period) sees only the
// package's own declarations and the operations its types inherit: a
// homograph along the chain from an enclosing package that a declaration of
// the package overrides is no candidate (Data::Overridden_Along).
bool Hidden_By_Overriding(const Identifier* Token, const Data_Type* First, const Data_Type* Candidate) {
  const Lexical_Object* const Before = Token == nullptr ? nullptr : Previous_Lexical(Token);
  return Before != nullptr && Before->Kind == Kind::PERIOD && Data::Overridden_Along(First, Candidate);
}

// The package a region belongs to: a private part and a body stand for
// their specification.
const Data_Type* Home_Of(const Data_Type* Region) {
  if (const auto* const Private_Part = Data::As<Data::Private_Block>(Region)) {
    return Private_Part->Parent;
  }
  if (const auto* const Body = Data::As<Data::Unit_Body>(Region); Body != nullptr && Body->Specification != nullptr) {
    return Body->Specification;
  }
  return Region;
}

const Data_Type* Parent_Of(const Data_Type* Item) {
  const auto* const Declared = Data::As<Data::Declaration_Type>(Item);
  return Declared == nullptr ? nullptr : Declared->Parent;
}

// A generic's formal subprograms are declared in its region (RM 12.1,
// 12.6), so each hides, wherever the generic's region encloses the call,
// the homographs of its profile declared outside that region and those
// that use clauses make visible (RM 8.3(8), 8.4(10)): Candidate, a direct
// name's homograph (read through Instance), is none when a formal along
// the chain of one of Formals (each generic's first formal so named, the
// generics around the call) has its profile. One declared inside that
// generic (a local subprogram of its body) hides the formal instead.
bool Hidden_By_Formal(const Data_Type* Candidate, const Data_Type* Instance,
                      const std::vector<Data::Formal_Subprogram*>& Formals) {
  const Data::Profile* const P = Data::Profile_Of(Candidate);
  const bool Use_Visible = Data::Is<Data::Used_Subprogram>(Candidate);
  return std::any_of(Formals.begin(), Formals.end(), [&](Data::Formal_Subprogram* First_Formal) {
    const Data_Type* const Generic = First_Formal->Parent;
    if (!Use_Visible) {
      for (const Data_Type* R = Candidate; R != nullptr; R = Parent_Of(R)) {
        if (R == Generic || Data::Generic_Declaration_Of(R) == Generic) {
          return false;
        }
      }
    }
    return Data::Cycle_Guard::First_Along(
               "Hidden_By_Formal", "overload", First_Formal, Formal_Overload_Of, [&](Data_Type* Each) {
                 const auto* const Formal = Data::As<Data::Formal_Subprogram>(Each);
                 return Formal != nullptr && Data::Profiles_Match(Formal->Profile, P, Instance);
               }) != nullptr;
  });
}

// The subprograms implicitly declared for derived types (RM 3.4(17-18),
// Data::Declare_Inherited_Subprograms) that a call of Token sees: those of
// each region a direct name is looked up in (the regions around the call, a
// body's specification and its private part, and the visible parts of the
// packages used there, RM 8.3, 8.4(8)), or those of the package an
// expanded name is selected from (RM 4.1.3). A function whose result is of
// the type that inherits it can be the answer only where that type is
// expected (RM 8.6): it is taken from the expected type's own inherited
// subprograms, which keeps the call's cost apart from how many types its
// name is inherited by. Each explicit declaration is taken once (the types
// that inherit it alike read it alike); none that a homograph the name
// found overrides (its profile is the inherited one; RM 8.3(9-13)) and none
// that the name found itself, but a function of that result, read as
// returning the derived type.
using Inherited_Homographs = std::vector<const Data::Inherited_Subprogram*>;

bool Has_Controlling_Result(const Data::Inherited_Subprogram* Each) {
  const Data::Profile* const P = Data::Profile_Of(Each->Copied);
  return P != nullptr && P->Result != nullptr && Data::Types_Match(P->Result, Each->Ancestor, nullptr);
}

Inherited_Homographs Inherited_Homographs_Of(const Identifier* Token, bool Direct, const Data_Type* First,
                                             const Data_Type* Expected, const Data_Type* Region) {
  Inherited_Homographs Found;
  if (!Data::May_Be_Inherited(Token->Name)) {
    return Found;  // most names: none of that name was ever inherited
  }
  // The expected type, its subtypes passed over; not a class-wide one.
  const Data_Type* Derived = Expected;
  Data::Cycle_Guard::Chain_Guard<const Data_Type*> Guard(Derived);
  while (const auto* const Subtype = Data::As<Data::Sub_Type>(Derived)) {
    Derived = Subtype->Parent_Type;
    if (Subtype->Is_Class_Wide || Derived == nullptr || !Guard.Step(Derived)) {
      Derived = nullptr;
      break;
    }
  }
  const auto* const Type = Data::As<Data::Type_Declaration>(Derived);
  bool Type_Seen = false;  // the type is declared in a region looked in
  // The homographs the name found, walked once for all the candidates: a
  // chain longer than the buffer, or one that comes back on itself, is
  // walked for each (Length -1), as the guard reports it there.
  constexpr std::int64_t Buffered = 32;
  std::array<Data_Type*, Buffered> Homographs;
  std::int64_t Homographs_Length = -2;  // not walked yet
  auto Walk_Homographs = [&] {
    const Data_Type* Repeated = nullptr;
    const std::int64_t Length = Data::Cycle_Guard::Distinct_Length(First, Overload_Of, Repeated);
    Homographs_Length = -1;
    if (Repeated == nullptr && Length <= Buffered) {
      const Data_Type* Each = First;
      for (std::int64_t I = 0; I < Length; ++I, Each = Overload_Of(Each)) {
        Homographs[static_cast<std::size_t>(I)] = const_cast<Data_Type*>(Each);
      }
      Homographs_Length = Length;
    }
  };
  // Hidden by a homograph of the inherited profile, or found by the name.
  auto Hidden = [&](const Data::Inherited_Subprogram* Each) {
    const Data::Profile* const Inherited_Profile = Data::Profile_Of(Each->Copied);
    auto Hides = [&](Data_Type* Homograph) {
      const Data_Type* const Declared = Data::Denoted_By_Name(Homograph);
      if (Declared == Each->Copied) {
        return !Has_Controlling_Result(Each);
      }
      // A use-clause view hides nothing directly visible (RM 8.4(10)), but
      // one declared beside the derived type overrides there.
      const bool Overriding = !Data::Is<Data::Used_Subprogram>(Homograph) ||
                              Home_Of(Parent_Of(Declared)) == Home_Of(Parent_Of(Each->Derived));
      return Overriding && Data::Is_Inherited_Profile(Data::Profile_Of(Homograph), Inherited_Profile, Each->Derived,
                                                      Each->Ancestor);
    };
    if (Homographs_Length == -2) {
      Walk_Homographs();
    }
    if (Homographs_Length >= 0) {
      return std::any_of(Homographs.begin(), Homographs.begin() + Homographs_Length, Hides);
    }
    return Data::Cycle_Guard::First_Along("Inherited_Homographs_Of", "overload", const_cast<Data_Type*>(First),
                                          Overload_Of, Hides) != nullptr;
  };
  auto Take = [&](const Data::Inherited_Subprogram* Each) {
    if (std::none_of(Found.begin(), Found.end(),
                     [&](const Data::Inherited_Subprogram* Taken) { return Taken->Copied == Each->Copied; }) &&
        !Hidden(Each)) {
      Found.push_back(Each);
    }
  };
  // The regions are looked in as they are met, without a list of them: one
  // met again adds nothing (each explicit declaration is taken once).
  auto Look_In = [&](const Data_Type* Each_Region) {
    if (Each_Region == nullptr) {
      return;
    }
    if (Type != nullptr && Each_Region == Type->Parent) {
      Type_Seen = true;
    }
    for (const Data::Inherited_Subprogram* Each = Data::Inherited_Subprograms_Of(Each_Region, Token->Name);
         Each != nullptr; Each = Each->Next_Homograph) {
      Take(Each);
    }
  };
  auto Look_In_Package = [&](const Data_Type* Package, bool With_Private_Part) {
    Look_In(Package);
    const auto* const Specification = Data::As<Data::Package_Specification>(Package);
    if (With_Private_Part && Specification != nullptr) {
      Look_In(Specification->Private_Part);
    }
  };
  if (Direct) {
    for (const Data_Type* Around = Region; Around != nullptr; Around = Parent_Of(Around)) {
      Look_In(Around);
      if (const auto* const Body = Data::As<Data::Unit_Body>(Around)) {
        Look_In_Package(Body->Specification, true);
      } else if (const auto* const Private_Part = Data::As<Data::Private_Block>(Around)) {
        Look_In(Private_Part->Parent);
      }
      const auto* const Unit = Data::As<Data::Unit_Type>(Around);
      if (Unit != nullptr && Unit->Uses != nullptr) {
        const Data::List_Node* Used = Unit->Uses->First;
        for (std::int32_t I = 0; I < Unit->Uses->Count && Used != nullptr; ++I, Used = Used->Next) {
          const Data_Type* Package = Used->Element;
          if (const auto* const Renaming = Data::As<Data::Package_Renaming>(Package)) {
            Package = Renaming->Renamed;
          }
          Look_In_Package(Package, false);
        }
      }
    }
  } else {
    Look_In(Home_Of(Parent_Of(First)));
  }
  if (Type_Seen) {
    const Data::List_Node* Node = Type->Inherited.First;
    for (std::int32_t I = 0; I < Type->Inherited.Count && Node != nullptr; ++I, Node = Node->Next) {
      const auto* const Each = Data::As<Data::Inherited_Subprogram>(Node->Element);
      if (Each != nullptr && Each->Name != nullptr &&
          Compound_Names::Compare(Each->Name->Name, Token->Name) == Relation::Equal &&
          Has_Controlling_Result(Each)) {
        Take(Each);
      }
    }
  }
  return Found;
}

// The homographs of a direct name visible at Region that the chain from
// First, the first region's, does not reach (RM 8.3(8-15), 8.4(10)): a
// declaration hides only its homographs, those of the same name and
// profile, so the subprograms of that name declared further out, or made
// visible there by use clauses, stay visible beside the nearer ones when
// their profiles differ (a protected operation beside a used package's
// procedure of more parameters, a nested package body's function beside
// one of its enclosing body). Region by region outward, each region's
// chain up to where it joins one already walked: a member is hidden by a
// homograph met before it that is declared directly (a use-clause view
// hides nothing); a region that declares the name as no subprogram hides
// everything further out. A formal subprogram is weighed among the
// generics' formals, not here; what it hides, Hidden_By_Formal tells.
// Nearest first.
std::vector<Data_Type*> Homographs_Beyond(const Identifier* Token, const Data_Type* Region, Data_Type* First) {
  std::vector<Data_Type*> Seen;
  Data::Cycle_Guard::First_Along("Homographs_Beyond", "overload", First, Overload_Of, [&](Data_Type* Each) {
    Seen.push_back(Each);
    return false;
  });
  std::vector<Data_Type*> Found;
  for (const Data_Type* R = Region; R != nullptr; R = Parent_Of(R)) {
    if (!Data::Is<Data::Unit_Type>(R)) {
      continue;
    }
    Data_Type* const Head = Data::Find_Inside(Token, R);
    if (Head == nullptr || Data::Is<Data::Formal_Subprogram>(Head)) {
      continue;
    }
    if (!Data::Is_Subprogram_Like(Head)) {
      break;
    }
    Data::Cycle_Guard::First_Along("Homographs_Beyond", "overload", Head, Overload_Of, [&](Data_Type* Each) {
      if (std::find(Seen.begin(), Seen.end(), Each) != Seen.end()) {
        return true;
      }
      const Data::Profile* const P = Data::Profile_Of(Each);
      const bool Hidden = P == nullptr || std::any_of(Seen.begin(), Seen.end(), [&](const Data_Type* Nearer) {
                            return !Data::Is<Data::Used_Subprogram>(Nearer) &&
                                   Data::Profiles_Match(Data::Profile_Of(Nearer), P, nullptr);
                          });
      Seen.push_back(Each);
      if (!Hidden) {
        Found.push_back(Each);
      }
      return false;
    });
  }
  return Found;
}

// Only where the homographs are visible and their places in the chain
// set A and B apart.
bool Fit_Alike(const Homograph_Fit& A, const Homograph_Fit& B) {
  return A.Fit == B.Fit && A.Sibling == B.Sibling && A.Distance == B.Distance && A.Unknown == B.Unknown;
}

}  // namespace

// The outermost call being resolved (Resolve_Overloaded_Call, or the search
// for an inherited operation) keeps the readings of actuals (Read_Actual)
// until it is resolved.
// Meanwhile the marks asked for are recorded (Data::Marks_Record), so that
// a kept reading taken again marks again what it marked.
class Rules::Call_Reading {
 public:
  explicit Call_Reading(Rules& P) : P_(P) { ++P_.Call_Depth_; }
  Call_Reading(const Call_Reading&) = delete;
  Call_Reading& operator=(const Call_Reading&) = delete;
  ~Call_Reading() {
    if (--P_.Call_Depth_ == 0 && !P_.Kept_Readings_.empty()) {
      // A map grown large is given back rather than cleared bucket by bucket
      // after every call.
      if (P_.Kept_Readings_.bucket_count() > 1024) {
        P_.Kept_Readings_ = {};
      } else {
        P_.Kept_Readings_.clear();
      }
      P_.Kept_Links_.clear();
      P_.Kept_List_.clear();
    }
  }

 private:
  Rules& P_;
  const Data::Marks_Record Marks_;
};

bool Rules::Resolve_Overloaded_Call(Name_State& Name) {
  constexpr std::string_view Rule = "Resolve_Overloaded_Call";
  Lexical_Object* const Start = Current;
  Identifier* const Token = Name.Suffix.Subprogram_Token;
  if (!Data::Is<Data::Unit_Type>(Name.Result)) {
    Internal_Failure(Rule, "no unit to call");
  }
  // Inside its body a subprogram's own name is one homograph among the
  // others: a body that completes a declaration is in no overload chain,
  // its declaration is. A call that chooses that declaration calls the
  // body, which the name then denotes.
  Data_Type* const Own_Body = Name.Result;
  Data_Type* const Own_Declaration = Completed_Declaration_Of(Own_Body);
  // A name that finds only inherited subprograms has no homographs of its
  // own (Resolve_Inherited_Homographs).
  const bool Inherited_Only = std::exchange(Name.Inherited_Only, false);
  Data_Type* const First =
      Inherited_Only ? nullptr : Own_Declaration != nullptr ? Own_Declaration : Own_Body;
  if (Token == nullptr) {
    Internal_Failure(Rule, "no subprogram token");
  }
  if (Is_Discrete_Range_List(Start) && Resolve_Sliced_Call(Name)) {
    return true;
  }
  const Call_Reading Reading(*this);
  // A generic's formal subprograms are declared in its region (RM 12.1,
  // 12.6): for a direct name, the formals so named of every generic unit
  // around the call (innermost first; a region encloses the regions nested
  // in it, RM 8.1, 8.2) are among its homographs wherever the generic's own
  // subprograms and their bodies stand, and the actuals choose between them
  // (RM 8.6); the name is then no single homograph. An expanded name
  // reaches the formals of the callee's generic.
  std::vector<Data::Formal_Subprogram*> Formals;  // each generic's first formal so named
  if (Name.First == Token) {
    for (const Data_Type* Around = Name.Context.Region; Around != nullptr;
         Around = Data::Is<Data::Declaration_Type>(Around)
                      ? static_cast<const Data::Declaration_Type*>(Around)->Parent
                      : nullptr) {
      if (const Data::Formal_Block* G = Data::Generic_Declaration_Of(Around)) {
        auto* const F = Data::As<Data::Formal_Subprogram>(G->Find_Visible(Token->Name));
        if (F != nullptr && std::find(Formals.begin(), Formals.end(), F) == Formals.end()) {
          Formals.push_back(F);
        }
      }
    }
  } else if (const Data::Formal_Block* G = Data::Enclosing_Generic_Package(Own_Body)) {
    if (auto* const F = Data::As<Data::Formal_Subprogram>(G->Find_Visible(Token->Name))) {
      Formals.push_back(F);
    }
  }
  // The subprograms derived types inherit are homographs of the name where
  // their types are declared (RM 3.4(17-18), 8.3).
  const Inherited_Homographs Inherited =
      Inherited_Homographs_Of(Token, Name.First == Token, First, Name.Suffix.Expected_Type, Name.Suffix.Region);
  // A single homograph is read leniently; the expected type is dropped for
  // the rest of the name, unless an inherited function may yet be chosen.
  const bool Lenient = !Inherited_Only && Data::Overload_Of(First) == nullptr && Formals.empty();
  if (Lenient && Inherited.empty()) {
    Name.Suffix.Expected_Type = nullptr;
  }
  // Among the values of a name that denotes nothing no type is expected:
  // the actuals alone choose, and two homographs that fit alike leave the
  // call undecided.
  const bool By_Actuals_Alone = In_Unknown_Call && Name.Suffix.Expected_Type == nullptr && !Lenient;
  Homograph_Fit Best;
  bool Have_Best = false;
  bool Tied = false;
  // The homograph whose actuals were read last: their links stand.
  const Data_Type* Last_Read = nullptr;
  std::int32_t Order = 0;

  // Reads the actuals against Candidate's profile and ranks what they fit;
  // True when nothing after it can come before it.
  // Copy: the subprogram a derived type inherits from Candidate, read with
  // its type for Candidate's ancestor.
  auto Try = [&](Data_Type* Candidate, Data::Profile* P, Data_Type* Instance, View Where,
                 const Data::Inherited_Subprogram* Copy = nullptr) {
    Current = Start;
    Data_Type* const Ancestor = Copy == nullptr ? nullptr : Copy->Ancestor;
    const bool Read_Leniently = Lenient && Where != View::Generic_Formal && Copy == nullptr;
    Actuals_Fit How;
    // The call is one homograph's (RM 8.6): what the reading of one that
    // is no candidate marked is taken back, so that A and L tell only the
    // uses of the chosen one's actuals (the Std_Error of another type tried
    // for Put_Line (S : String) is no use).
    Tentative_Reading Tried(*this);
    const bool Fits =
        Parse_Actual_Parameter_Part(Name.Suffix.Region, P, Instance, Ancestor, Read_Leniently, &How);
    Last_Read = Candidate;
    Homograph_Fit This{Candidate, P,     Instance,   P->Result,  Current, Result_Fit::Not_Fitting,
                       How.Distance, Where, Order++, How.Unknown, Read_Leniently, false, Ancestor};
    if (!Fits && !Read_Leniently) {
      Tried.Take_Back();
      return false;
    }
    if (How.Controlling != nullptr) {
      This.Result = How.Controlling;
    } else if (Copy != nullptr && Has_Controlling_Result(Copy)) {
      This.Result = Name.Suffix.Expected_Type;  // returning the ancestor, inherited
    }
    if (Fits) {
      switch (Call_Choice_Of(This.Result, Name.In_Statement, Name.Suffix.Expected_Type, Instance, Current)) {
        case Call_Choice::Yes:
          This.Fit = Result_Fit::Expected;
          break;
        case Call_Choice::Second:
          This.Fit = Result_Fit::Other_Component;
          break;
        case Call_Choice::No: {
          // An access result that the name goes on to dereference (a call
          // that ends the text, a file cut after it, is followed by nothing
          // that could): the suffixes after the call read through it.
          const auto* const Access = Data::As<Data::Access_Type>(This.Result);
          if (Access != nullptr && Continues_Name(Current) &&
              Data::Types_Match(Access->Parent_Type, Name.Suffix.Expected_Type, Instance)) {
            This.Fit = Result_Fit::Expected;
          } else if (Class_Wide_Actual != nullptr && Class_Wide_Actual == Name.First && !Continues_Name(Current) &&
                     This.Result != nullptr && Name.Suffix.Expected_Type != nullptr &&
                     Data::Is_Ancestor_Of(Name.Suffix.Expected_Type, This.Result)) {
            // The whole actual for a formal written T'Class: a function of
            // a type derived from T is of the expected class.
            This.Fit = Result_Fit::Expected;
          } else if (!Continues_Name(Current) && Name.Suffix.Expected_Type != nullptr &&
                     This.Result != Name.Suffix.Expected_Type && Data::Is_Tagged(This.Result) &&
                     Data::Is_Ancestor_Of(Name.Suffix.Expected_Type, This.Result)) {
            // Of a tagged type derived from the expected one, so covered
            // by the expected type's class (RM 3.4.1(3)): the only
            // result that can be legal where the expected type is
            // class-wide (an initial value, a return, an assignment of
            // T'Class), before functions of unrelated types.
            This.Fit = Result_Fit::Covered;
          } else {
            This.Fit = Result_Fit::Other;
          }
          break;
        }
      }
    }
    // A literal of the parent read as an actual is of the parent's type:
    // the declared result tells the sibling too.
    This.Sibling = This.Fit == Result_Fit::Expected &&
                   Data::Are_Distinct_Enumerations(This.Result, Name.Suffix.Expected_Type) &&
                   Data::Are_Distinct_Enumerations(P->Result, Name.Suffix.Expected_Type);
    // A formal subprogram of the enclosing generic is called only where its
    // result is wanted.
    if (Where == View::Generic_Formal && This.Fit != Result_Fit::Expected &&
        This.Fit != Result_Fit::Other_Component) {
      Tried.Take_Back();
      return false;
    }
    if (!Have_Best || Chosen_Before(This, Best)) {
      Tied = Have_Best && Fit_Alike(This, Best);
      Best = This;
      Have_Best = true;
    } else if (Fit_Alike(This, Best)) {
      Tied = true;
    }
    return This.Fit == Result_Fit::Expected && !This.Sibling && This.Distance == 0 && Where == View::Direct &&
           !This.Unknown && !By_Actuals_Alone;
  };

  const auto Try_Homograph = [&](Data_Type* Each) {
    Data::Profile* const P = Data::Profile_Of(Each);
    if (P == nullptr) {
      Internal_Failure(Rule, "a homograph without a profile");
    }
    Data_Type* const Instance = Data::Instance_Of_View(Each, Name.Suffix.Instance);
    if (Hidden_By_Overriding(Token, First, Each) ||
        (Name.First == Token && Hidden_By_Formal(Each, Instance, Formals))) {
      return false;
    }
    return Try(Each, P, Instance, Data::Is<Data::Used_Subprogram>(Each) ? View::Use_Clause : View::Direct);
  };
  bool Settled =
      Data::Cycle_Guard::First_Along("Resolve_Overloaded_Call", "overload", First, Overload_Of, Try_Homograph) !=
      nullptr;
  // The homographs of a direct name further out that the chain misses and
  // no nearer one hides, after the chain's (Homographs_Beyond).
  if (!Settled && Name.First == Token) {
    for (Data_Type* const Each : Homographs_Beyond(Token, Name.Context.Region, First)) {
      if (Try_Homograph(Each)) {
        Settled = true;
        break;
      }
    }
  }

  // The formal subprograms of that name, after the direct homographs; an
  // outer generic's formal is hidden by an inner one of its profile (RM
  // 8.3(15)).
  std::vector<const Data::Profile*> Inner;
  for (std::size_t G = 0; G < Formals.size() && !Settled; ++G) {
    const std::size_t Inner_Count = Inner.size();
    Data::Cycle_Guard::First_Along(
        "Resolve_Overloaded_Call", "overload", Formals[G], Formal_Overload_Of, [&](Data_Type* Each) {
          auto* const Each_Formal = Data::As<Data::Formal_Subprogram>(Each);
          if (Each_Formal == nullptr || Each_Formal->Profile == nullptr) {
            Internal_Failure(Rule, "a formal subprogram without a profile");
          }
          Inner.push_back(Each_Formal->Profile);
          if (std::none_of(Inner.begin(), Inner.begin() + static_cast<std::ptrdiff_t>(Inner_Count),
                           [&](const Data::Profile* Hiding) {
                             return Data::Profiles_Match(Hiding, Each_Formal->Profile, nullptr);
                           })) {
            Try(Each_Formal, Each_Formal->Profile, nullptr, View::Generic_Formal);
          }
          return false;
        });
  }

  // The subprograms inherited where the name is looked for: read as the
  // declarations they copy, a function returning the derived type.
  if (!Settled) {
    for (const Data::Inherited_Subprogram* const Each : Inherited) {
      Try(Each->Copied, Data::Profile_Of(Each->Copied), nullptr, View::Direct, Each);
    }
  }

  if (!Have_Best || (Tied && (By_Actuals_Alone || Best.Unknown))) {
    Current = Start;
    Link_Selectors(Start, nullptr);
    return false;
  }
  if (Best.Candidate == Last_Read) {
    Current = Best.End;
  } else {
    // The other homographs' readings linked the actuals' names otherwise.
    Current = Start;
    Parse_Actual_Parameter_Part(Name.Suffix.Region, Best.Profile, Best.Instance, Best.Ancestor, Best.Lenient);
    Link_Selectors(Start, Best.Profile);
  }
  Name.Result = Best.Result;
  if (Best.Lenient) {
    Name.Suffix.Expected_Type = nullptr;
  }
  Call_First = Name.First;
  Call_End = Current;
  Call_Homographs = First;
  switch (Best.Where) {
    case View::Direct: {
      Data_Type* const Callee = Best.Candidate == Own_Declaration ? Own_Body : Best.Candidate;
      Name.Suffix.Instance = Best.Instance;
      Token->Data = Callee;
      Data::Set_Used(Callee);
      break;
    }
    case View::Use_Clause:
      Name.Suffix.Instance = Best.Instance;
      Token->Data = Best.Candidate;
      Data::Set_Used(Data::Denoted_By_Name(Best.Candidate));
      break;
    case View::Generic_Formal:
      Token->Data = Best.Candidate;
      Data::Set_Used(Data::Denoted_By_Name(Best.Candidate));
      break;
  }
  return true;
}

// A direct name that finds no declaration (Parse_Name), but subprograms
// implicitly declared for derived types in a region it is looked up in (RM
// 3.4(17-18), 8.3), followed by its actuals: a call among those alone
// (Resolve_Overloaded_Call). True: Result := the first of them, for the
// caller's Name_Of to read the call. False, nothing done: a quiet name,
// not a direct name before "(", or none inherited.
// Errors: none.
bool Rules::Resolve_Inherited_Homographs(Name_State& Name) {
  if (Name.Quiet || !Name.Unknown_Direct_Name || Name.Name_Token == nullptr ||
      Direct_Kind() != Kind::LEFT_PARENTHESIS) {
    return false;
  }
  const Inherited_Homographs Found =
      Inherited_Homographs_Of(Name.Name_Token, true, nullptr, Name.Expected_Type, Name.Region);
  if (Found.empty()) {
    return false;
  }
  Name.Result = Found.front()->Copied;
  Name.Inherited_Only = true;
  Name.Denotes_Nothing = false;
  Name.Unknown_Direct_Name = false;
  return true;
}

// The readings of the other candidates linked each selector of a named
// association to a parameter of their own: in the list at Start (a "(",
// else nothing is done), each selector of the list's own level denotes the
// parameter of Profile named like it, or nothing.
void Rules::Link_Selectors(const Lexical_Object* Start, const Data::Profile* Profile) {
  const Lexical_Object* Before = Start;
  Matching_Parenthesis(Start, [&](const Lexical_Object* Each, std::int64_t Depth) {
    if (Depth == 1 && Each->Kind == Kind::IDENTIFIER &&
        (Before->Kind == Kind::LEFT_PARENTHESIS || Before->Kind == Kind::COMMA)) {
      const Lexical_Object* const After = Next_Lexical(Each);
      if (After != nullptr && After->Kind == Kind::ASSOCIATION) {
        // A token of the list being parsed, which the parse links.
        auto* const Selector = static_cast<Identifier*>(const_cast<Lexical_Object*>(Each));
        Selector->Data = nullptr;
        Data::Parameter_Position_Of(Profile, Selector);
      }
    }
    Before = Each;
    return true;
  });
}

// A call without actuals whose result a discrete range slices, F (1 .. 2):
// among the homographs that are functions with a default for every formal,
// the first whose result type (or, for an access result, its designated
// type) is the expected one, else the first. True: Result := its result
// type, the subprogram token denotes it and it is marked used; Current stays
// on the "(" for the suffix loop to read the slice. False: none, nothing
// done.
// Errors: none. A homograph without a profile is an internal failure.
bool Rules::Resolve_Sliced_Call(Name_State& Name) {
  Data_Type* Chosen = nullptr;
  Data::Cycle_Guard::First_Along("Resolve_Sliced_Call", "overload", Name.Result, Overload_Of, [&](Data_Type* Candidate) {
    const Data::Profile* const P = Data::Profile_Of(Candidate);
    if (P == nullptr) {
      Internal_Failure("Resolve_Sliced_Call", "a homograph without a profile");
    }
    if (P->Result == nullptr || !Callable_Without_Actuals(P)) {
      return false;
    }
    Data_Type* const Sliced = Data::Is<Data::Access_Type>(P->Result) ? static_cast<Data::Access_Type*>(P->Result)->Parent_Type : P->Result;
    const bool Fits = Name.Suffix.Expected_Type == nullptr ||
                      Data::Types_Match(Sliced, Name.Suffix.Expected_Type,
                                        Data::Instance_Of_View(Candidate, Name.Suffix.Instance));
    if (Chosen == nullptr || Fits) {
      Chosen = Candidate;
    }
    return Fits;
  });
  if (Chosen == nullptr) {
    return false;
  }
  Name.Result = Data::Profile_Of(Chosen)->Result;
  Name.Suffix.Instance = Data::Instance_Of_View(Chosen, Name.Suffix.Instance);
  Name.Suffix.Subprogram_Token->Data = Chosen;
  Data::Set_Used(Data::Is<Data::Used_Subprogram>(Chosen) ? Data::Denoted_By_Name(Chosen) : Chosen);
  return true;
}

void Rules::Parse_Overloaded_Call(Name_State& Name) {
  if (!Resolve_Overloaded_Call(Name)) {
    Name.Result = nullptr;
  }
}

// ---------------------------------------------------------------------------
// A call of a formal subprogram (Name.Result; Last_Identifier its name in
// the call): the formal and its homographs, then the formals of that name in
// the regions further out; Result := the result type of the first eligible
// one that fits (May_Call), which is marked used. Where the walk outward
// meets a subprogram of that name, its homographs that no formal of their
// profile hides (Hidden_By_Formal) and the formals of the generic units
// around the call are weighed together
// (Resolve_Overloaded_Call); where no region out has the name, so are the
// subprograms of that name that use clauses make visible. When none fits,
// the list is read as a value list and its result stands.
// Errors: those of the lists. A Result that is no formal subprogram, or a
// formal without a profile, is an internal failure.
void Rules::Parse_Formal_Subprogram_Call(Name_State& Name) {
  constexpr std::string_view Rule = "Parse_Formal_Subprogram_Call";
  Identifier* const Call_Name = Last_Identifier;
  Lexical_Object* const Start = Current;
  if (!Data::Is<Data::Declaration_Type>(Name.Result) || Call_Name == nullptr) {
    Internal_Failure(Rule, "no formal subprogram");
  }
  Data::Unit_Type* Scope = static_cast<Data::Declaration_Type*>(Name.Result)->Parent;
  for (;;) {
    if (!Data::Is<Data::Formal_Subprogram>(Name.Result)) {
      Internal_Failure(Rule, "not a formal subprogram");
    }
    bool First_Tried = false;
    const Data_Type* Fitted = Data::Cycle_Guard::First_Along(
        "Parse_Formal_Subprogram_Call", "overload", Name.Result, Formal_Overload_Of, [&](Data_Type* Each) {
          auto* Candidate = Data::As<Data::Formal_Subprogram>(Each);
          if (Candidate == nullptr || Candidate->Profile == nullptr) {
            Internal_Failure(Rule, "a formal subprogram without a profile");
          }
          if (First_Tried) {
            Call_Name->Data = Candidate;
          }
          First_Tried = true;
          Current = Start;
          Data_Type* const R = Candidate->Profile->Result;
          if (May_Be_Called(R, Name.In_Statement, Name.Suffix.Expected_Type, nullptr) &&
              Parse_Actual_Parameter_Part(Name.Suffix.Region, Candidate->Profile, nullptr, nullptr, false) &&
              May_Call(R, Name.In_Statement, Name.Suffix.Expected_Type, nullptr, Current)) {
            Name.Result = R;
            Data::Set_Used(Data::Denoted_By_Name(Candidate));
            return true;
          }
          return false;
        });
    if (Fitted != nullptr) {
      return;
    }
    Current = Start;
    // The next region out that has the name: one without it hides nothing.
    Data_Type* Found = nullptr;
    while (Found == nullptr && Scope != nullptr) {
      Scope = Scope->Parent;
      Found = Scope == nullptr ? nullptr : Scope->Find_Inside(Call_Name->Name);
    }
    if (Found == nullptr) {
      // No region out declares it: the subprograms of that name that use
      // clauses make visible, and the formals, are weighed together. A
      // formal hides only its homographs (RM 8.4(10)).
      if (Resolve_Through_Use_Clauses(Name) && Data::Is_Subprogram_Like(Name.Result) &&
          Data::Profile_Of(Name.Result) != nullptr) {
        Name.Suffix.Instance = Name.Use_Instance;
        Name.Suffix.Subprogram_Token = Call_Name;
        if (Resolve_Overloaded_Call(Name)) {
          return;
        }
      }
      break;
    }
    Bind_Found_Declaration(Call_Name, Found);
    Name.Result = Found;
    if (!Data::Is<Data::Formal_Subprogram>(Found)) {
      // A formal is one declaration of the generic's region: the
      // subprograms of its name further out, of other profiles, stay
      // visible beside it (RM 8.3, 12.6), and the actuals choose among them
      // and the formals (RM 8.6). (An entry, whose family index would come
      // first, is left as it was.)
      if (Data::Is_Subprogram_Like(Found) && !Data::Is<Data::Entry_Declaration>(Found) &&
          !Data::Is<Data::Entry_Body>(Found) && Data::Profile_Of(Found) != nullptr) {
        Name.Suffix.Subprogram_Token = Call_Name;
        if (Resolve_Overloaded_Call(Name)) {
          return;
        }
      }
      break;
    }
    Call_Name->Data = Found;
  }
  Name.Result = Parse_Value_List(Name.Suffix.Region);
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

// ---------------------------------------------------------------------------
// A subprogram name given as the actual of Formal: among its homographs and
// the formal subprograms of its name of the enclosing generic (a homograph
// like any other), the one whose profile matches the formal's (under
// Name.Suffix.Instance, or with the instantiation's actuals for the formal
// types), else the one the type of such an actual inherits, else the only
// one that fits where the formal's profile holds a type the model did not
// read, else the predefined operator (an operator symbol, also beside a
// single homograph) or nothing (an identifier among homographs; a single
// one stands); the subprogram token denotes it and it is marked used. In a
// generic actual part an operator symbol or a name among homographs is
// chosen when the part ends (a named actual for a formal type may follow):
// until then its token denotes the first homograph, which nothing marks
// used.
void Rules::Resolve_Subprogram_Actual(Name_State& Name, Data::Formal_Subprogram* Formal) {
  Identifier* const Token = Name.Suffix.Subprogram_Token;
  const Subprogram_Actual Actual{Token, Formal, Name.Result, Name.Suffix.Instance,
                                 Enclosing_Formal_Subprograms(Name.Result, Token, Name.Context.Region), 0};
  if (Subprogram_Actuals != nullptr && Token != nullptr &&
      (Has_Homographs(Actual) || Token::Is<Operator_Symbol>(Token))) {
    Subprogram_Actuals->push_back(Actual);
    Token->Data = Name.Result;
    return;
  }
  Name.Result = Chosen_Subprogram_Actual(Actual, nullptr, nullptr);
  if (Token != nullptr) {
    Token->Data = Name.Result;
  }
  Data::Set_Used(Name.Result);
}

namespace {

// The profile a candidate actual offers: a formal subprogram's own (the
// model's Profile_Of answers the enclosing declaration's for it).
const Data::Profile* Candidate_Profile(const Data_Type* Candidate) {
  if (const auto* F = Data::As<Data::Formal_Subprogram>(Candidate)) {
    return F->Profile;
  }
  return Data::Profile_Of(Candidate);
}

// The next candidate after Item along its own chain: a formal subprogram's
// among the formals, any other's among its homographs.
Data_Type* Next_Candidate(const Data_Type* Item) {
  return Data::Is<Data::Formal_Subprogram>(Item) ? Formal_Overload_Of(Item) : Overload_Of(Item);
}

}  // namespace

Data_Type* Rules::Enclosing_Formal_Subprograms(const Data_Type* First, const Identifier* Token, Data_Type* Region) {
  if (Token == nullptr || Data::Is<Data::Formal_Subprogram>(First)) {
    return nullptr;
  }
  const Lexical_Object* const Before = Previous_Lexical(Token);
  if (Before != nullptr && Before->Kind == Kind::PERIOD) {
    return nullptr;
  }
  for (std::int32_t Depth = 0; Region != nullptr && Depth < 10'000; ++Depth) {
    if (const Data::Formal_Block* Formals = Data::Generic_Declaration_Of(Region)) {
      Data_Type* const Found = Formals->Find_Visible(Token->Name);
      if (Data::Is<Data::Formal_Subprogram>(Found)) {
        return Found;
      }
    }
    const auto* const Declaration = Data::As<Data::Declaration_Type>(Region);
    Region = Declaration == nullptr ? nullptr : Declaration->Parent;
  }
  return nullptr;
}

bool Rules::Has_Homographs(const Subprogram_Actual& Name) {
  return Next_Candidate(Name.First) != nullptr || Name.Formals != nullptr;
}

Data_Type* Rules::Chosen_Subprogram_Actual(const Subprogram_Actual& Name, const Data::Instance_Actuals* Actuals,
                                           const Data_Type* Through) {
  const bool Operator = Token::Is<Operator_Symbol>(Name.Token);
  if (!Has_Homographs(Name) && (!Operator || Actuals == nullptr)) {
    return Name.First;
  }
  if (Data_Type* const Fitting = Fitting_Subprogram_Actual(Name, Actuals, Through)) {
    return Fitting;
  }
  return Operator ? Data::Predefined_Operator() : nullptr;
}

Data_Type* Rules::Fitting_Subprogram_Actual(const Subprogram_Actual& Name, const Data::Instance_Actuals* Actuals,
                                            const Data_Type* Through) {
  const Data::Formal_Subprogram& Formal = *Name.Formal;
  const Data::Instance_Actuals None{1, 0, nullptr};
  const Data::Instance_Actuals& Given = Actuals != nullptr ? *Actuals : None;
  // The first candidate, First's chain then the Formals', that Fits.
  const auto First_Fitting = [&](auto&& Fits) -> Data_Type* {
    for (Data_Type* const Head : {Name.First, Name.Formals}) {
      if (Head == nullptr) {
        continue;
      }
      if (Data_Type* const Found =
              Data::Cycle_Guard::First_Along("Chosen_Subprogram_Actual", "overload", Head, Next_Candidate, Fits)) {
        return Found;
      }
    }
    return nullptr;
  };
  const auto Fits = [&](const Data_Type* Candidate, Data::Formal_Fit How) {
    if (Hidden_By_Overriding(Name.Token, Name.First, Candidate)) {
      return false;
    }
    const Data::Profile* const P = Candidate_Profile(Candidate);
    return (How == Data::Formal_Fit::Own && Data::Profiles_Match(Formal.Profile, P, Name.Instance)) ||
           Data::Fits_Formal(Formal, P, Given, Name.Instance, How, Through);
  };
  for (const Data::Formal_Fit How : {Data::Formal_Fit::Own, Data::Formal_Fit::Inherited}) {
    if (How == Data::Formal_Fit::Own || Actuals != nullptr) {
      if (Data_Type* const Match = First_Fitting([&](const Data_Type* C) { return Fits(C, How); })) {
        return Match;
      }
    }
  }
  // Where the formal's profile holds a type the model did not read, the
  // profile decides only when a single candidate fits with that type
  // fitting any.
  Data_Type* Only = nullptr;
  const Data_Type* const Second = First_Fitting([&](Data_Type* C) {
    if (!Fits(C, Data::Formal_Fit::Unread)) {
      return false;
    }
    if (Only != nullptr) {
      return true;
    }
    Only = C;
    return false;
  });
  return Second == nullptr ? Only : nullptr;
}

// ---------------------------------------------------------------------------
// Operations that a type inherits, for a name that no lookup found.
//
// The model holds no declarations of inherited subprograms: the name is
// looked up again, quietly, in the region of each type the operation may be
// inherited from (the ancestors of the expected type, then those of the
// first actual's type), and the homographs found there are tried against
// the actual parameter part, an actual of a derived type fitting a formal of
// the ancestor type. Last, an operator symbol with a parenthesised list is a
// call of a predefined operator. The search keeps its readings as a call's
// resolution does: the list, its values read without expected types, and
// the operands of a predefined operator are each read once per expected
// type, so such calls nested in each other's operands cost in proportion
// to their depth.

namespace {

// One search: the working values of Resolve_Inherited_Operation.
class Inherited_Search {
 public:
  Inherited_Search(Rules& P, Rules::Name_State& Name, Lexical_Object* Last_Token)
      : P_(P), Name_(Name), Last_Token_(Last_Token) {}

  Data_Type* Search_Type = nullptr;

  // Search_Type and the types it inherits from, each region read quietly.
  bool Search_Type_Regions(bool Ancestor_Target) {
    Data_Type* const Found = Data::Cycle_Guard::First_Along(
        "Search_Type_Regions", "type", Search_Type, [this](const Data_Type* T) { return P_.Parent_Type_Of(const_cast<Data_Type*>(T)); },
        [&](Data_Type* T) {
          Search_Type = T;
          auto* const Declared = Data::As<Data::Declaration_Type>(T);
          P_.Current = Last_Token_;
          Expression_Context Context{Declared == nullptr ? nullptr : Declared->Parent, nullptr};
          Name_.Result = P_.Parse_Name(Context, Name_.In_Statement, true);
          if (Ancestor_Target && Called_Without_Actuals(T)) {
            return true;
          }
          return Data::Is_Subprogram_Like(Name_.Result) && Resolve_Inherited_Call(Ancestor_Target);
        });
    return Found != nullptr;
  }

  // Whether the quiet reading called a function without actuals (the name
  // before "," or ")", say) whose result is the ancestor T: the function is
  // inherited as one returning the type searched from.
  bool Called_Without_Actuals(const Data_Type* T) const {
    const auto* const Name = As<Identifier>(static_cast<Token::Object*>(Last_Token_));
    if (Name == nullptr || Name_.Result == nullptr || Name_.Result != T || !Data::Is_Subprogram_Like(Name->Data)) {
      return false;
    }
    const Data::Profile* const Profile = Data::Profile_Of(Name->Data);
    return Profile != nullptr && Profile->Result == T;
  }

  // The homographs of Name.Result, in chain order: the first acceptable one
  // whose actuals fit. A single homograph is linked and used whatever
  // follows.
  bool Resolve_Inherited_Call(bool Ancestor_Target) {
    constexpr std::string_view Rule = "Resolve_Inherited_Call";
    auto* const Start = As<Identifier>(static_cast<Token::Object*>(P_.Current));
    if (Start == nullptr) {
      P_.Internal_Failure(Rule, "the name is not at an identifier");
    }
    P_.Advance();
    Lexical_Object* const Mark = P_.Current;
    Data_Type* Target = Ancestor_Target ? Search_Type : Name_.Expected_Type;
    Data_Type* const First = Name_.Result;
    if (Data::Overload_Of(First) == nullptr) {
      Start->Data = First;
      Data::Set_Used(First);
      Target = nullptr;
    }
    const Data_Type* Chosen =
        Data::Cycle_Guard::First_Along("Resolve_Inherited_Call", "overload", First, Overload_Of, [&](Data_Type* Candidate) {
          P_.Current = Mark;
          Data::Profile* const Profile = Data::Profile_Of(Candidate);
          if (Profile == nullptr) {
            P_.Internal_Failure(Rule, "a homograph without a profile");
          }
          Data_Type* const R = Profile->Result;
          if (May_Be_Called(R, Name_.In_Statement, Target, nullptr) &&
              P_.Parse_Actual_Parameter_Part(Name_.Context.Region, Profile, nullptr, Search_Type, false) &&
              May_Call(R, Name_.In_Statement, Target, nullptr, P_.Current)) {
            Name_.Result = R;
            Start->Data = Candidate;
            Data::Set_Used(Candidate);
            return true;
          }
          return false;
        });
    if (Chosen == nullptr) {
      P_.Current = Mark;
    }
    return Chosen != nullptr;
  }

  // An operator symbol with a parenthesised list: a predefined operator,
  // its operands read with the list's last value type expected.
  bool Parse_Operator_Call() {
    auto* const Symbol = As<Operator_Symbol>(static_cast<Token::Object*>(Last_Token_));
    if (Symbol == nullptr) {
      return false;
    }
    P_.Current = Symbol;
    Symbol->Data = Data::Predefined_Operator();
    P_.Advance();
    if (!P_.Current_Is(Kind::LEFT_PARENTHESIS)) {
      return false;
    }
    P_.Advance();
    Parse_Operand();
    while (P_.Current_Is(Kind::COMMA)) {
      P_.Advance();
      Parse_Operand();
    }
    P_.Expect_And_Advance(Kind::RIGHT_PARENTHESIS);
    return true;
  }

 private:
  void Parse_Operand() {
    P_.End_Of_File_Check();
    if (P_.Look_Ahead_For(Kind::ASSOCIATION)) {
      P_.Advance();
    }
    Last_Operand_Type = P_.Read_Actual(Name_.Context.Region, P_.Value_List_Result);
  }

  Rules& P_;
  Rules::Name_State& Name_;
  Lexical_Object* const Last_Token_;
};

}  // namespace

//   name [ actual_parameter_part ]   (a call of an inherited operation)
// True: Name.Result is the callee's result type (the expected type where the
// callee's result is the ancestor that gave it), Current after the call.
// False: nothing found; the cursor is after the parenthesised list when
// one was read, else where the last reading left it.
// Errors: END_OF_FILE_ERROR when no token follows the name; those of the
// lists and operands.
bool Rules::Resolve_Inherited_Operation(Name_State& Name) {
  Direct_Kind();
  Lexical_Object* const Last_Token = Previous_Lexical(Current);
  if (Name.Quiet || Last_Token == nullptr || Last_Token->Kind != Kind::IDENTIFIER) {
    return false;
  }
  const Nesting Level(*this);
  const Call_Reading Reading(*this);
  Inherited_Search Search(*this, Name, Last_Token);
  Search.Search_Type = Parent_Type_Of(Name.Expected_Type);
  if (Search.Search_Type != nullptr && Search.Search_Type_Regions(true)) {
    if (Search.Search_Type == Name.Result) {
      Name.Result = Name.Expected_Type;
    }
    return true;
  }
  if (Direct_Kind() != Kind::LEFT_PARENTHESIS) {
    return false;
  }
  // The name denotes nothing so far: its values expect no type.
  {
    const Scoped_Value<bool> Unknown(In_Unknown_Call, true);
    Search.Search_Type = Parse_Value_List(Name.Context.Region);
  }
  Lexical_Object* const After_List = Current;
  if (Search.Search_Type != nullptr && Search.Search_Type_Regions(false)) {
    if (Search.Search_Type == Name.Result) {
      Name.Result = Name.Expected_Type;
    }
    return true;
  }
  if (Search.Parse_Operator_Call()) {
    return true;
  }
  // The list is read: the name goes on after it, and nothing reads it again.
  Current = After_List;
  return false;
}

}  // namespace Ada_95::Token::Parser
