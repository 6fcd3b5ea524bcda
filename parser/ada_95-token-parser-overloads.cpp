// Package Ada_95.Token.Parser: overload resolution of calls (RM 8.6). The
// actual parameter part of a called name is read against each of its
// homographs, the formal subprograms of the generics around the call and
// the subprograms that derived types inherit, and one order picks the
// callee; a call of a formal subprogram and the search for an operation a
// type inherits under a name no lookup found are resolved alike.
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
// Walks along overload chains visit each declaration once: a chain that
// comes back on itself (mistakes in the source can make one) ends as at its
// end, with one "??? <walk> - overload cycle at <name>" record.
#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <vector>

#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;

// ---------------------------------------------------------------------------
// Overload resolution (RM 8.6) of a call of a subprogram or entry name: every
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
  Data_Type* Derived = nullptr;   // an inherited subprogram's: the type inheriting it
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
    if (P_.Call_Depth_ == 1) {
      P_.Links_Journal_.reset();
    }
    if (--P_.Call_Depth_ == 0 && !P_.Kept_Readings_.empty()) {
      // A map grown large is given back rather than cleared bucket by bucket
      // after every call.
      if (P_.Kept_Readings_.bucket_count() > 1024) {
        P_.Kept_Readings_ = {};
      } else {
        P_.Kept_Readings_.clear();
      }
      P_.Kept_List_.clear();
      P_.Kept_Marks_.clear();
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
  const Data_Type* const Inherited_From = std::exchange(Name.Inherited_From, nullptr);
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
  // None where no formal part holds a subprogram so named.
  if (Data::May_Name_Formal_Subprogram(Token->Name)) {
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
  }
  // The subprograms derived types inherit are homographs of the name where
  // their types are declared (RM 3.4(17-18), 8.3).
  const Inherited_Homographs Inherited =
      Inherited_Homographs_Of(Token, Name.First == Token, First, Name.Suffix.Expected_Type,
                              Name.First == Token ? Name.Suffix.Region : Inherited_From);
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
    Data_Type* const Derived = Copy == nullptr ? nullptr : Copy->Derived;
    const bool Read_Leniently = Lenient && Where != View::Generic_Formal && Copy == nullptr;
    Actuals_Fit How;
    // The call is one homograph's (RM 8.6): what the reading of one that
    // is no candidate marked is taken back, so that A and L tell only the
    // uses of the chosen one's actuals (the Std_Error of another type tried
    // for Put_Line (S : String) is no use).
    Tentative_Reading Tried(*this);
    const bool Fits =
        Parse_Actual_Parameter_Part(Name.Suffix.Region, P, Instance, Ancestor, Read_Leniently, &How, Derived);
    Last_Read = Candidate;
    Homograph_Fit This{Candidate, P,     Instance,   P->Result,  Current, Result_Fit::Not_Fitting,
                       How.Distance, Where, Order++, How.Unknown, Read_Leniently, false, Ancestor, Derived};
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
                     This.Result != Name.Suffix.Expected_Type &&
                     Data::Is_Ancestor_Of(Name.Suffix.Expected_Type, This.Result)) {
            // Of a type derived from the expected one: a tagged one is
            // covered by the expected type's class (RM 3.4.1(3)), the only
            // result that can be legal where the expected type is
            // class-wide (an initial value, a return, an assignment of
            // T'Class), before functions of unrelated types. An untagged
            // one has no class and is never legal there, so where it is
            // ranked so no legal call is (an enclosing call's homograph
            // that is not chosen, read for its formal): it needs no test
            // of its own.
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
        (Name.First == Token && !Formals.empty() && Hidden_By_Formal(Each, Instance, Formals))) {
      return false;
    }
    return Try(Each, P, Instance, Data::Is<Data::Used_Subprogram>(Each) ? View::Use_Clause : View::Direct);
  };
  bool Settled =
      Data::Cycle_Guard::First_Along("Resolve_Overloaded_Call", "overload", First, Data::Overload_Of, Try_Homograph) !=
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
      Try(Each->Copied, Data::Profile_Of(Each->Copied), Each->Instance, View::Direct, Each);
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
    Parse_Actual_Parameter_Part(Name.Suffix.Region, Best.Profile, Best.Instance, Best.Ancestor, Best.Lenient,
                                nullptr, Best.Derived);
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

// A direct name that finds no declaration (Parse_Name), with its actuals
// or without, or a selector that finds none in the package (or instance)
// it is selected from, followed by its actuals, but subprograms implicitly
// declared for derived types in a region it is looked up in (RM
// 3.4(17-18), 8.3, 4.1.3): a call among those alone
// (Resolve_Overloaded_Call). True: Result := the first of them, for the
// caller's Name_Of to read the call. False, nothing done: a quiet name,
// neither such a direct name nor such a selector before "(", or none
// inherited.
// Errors: none.
bool Rules::Resolve_Inherited_Homographs(Name_State& Name) {
  const bool Direct = Name.Unknown_Direct_Name;
  if (Name.Quiet || (!Direct && Name.Unknown_Selector_Of == nullptr) || Name.Name_Token == nullptr ||
      (!Direct && Direct_Kind() != Kind::LEFT_PARENTHESIS)) {
    return false;
  }
  const Data_Type* const Region = Direct ? Name.Region : Name.Unknown_Selector_Of;
  const Inherited_Homographs Found =
      Inherited_Homographs_Of(Name.Name_Token, Direct, nullptr, Name.Expected_Type, Region);
  if (Found.empty()) {
    return false;
  }
  Name.Result = Found.front()->Copied;
  Name.Inherited_Only = true;
  Name.Inherited_From = Direct ? nullptr : Region;
  Name.Unknown_Selector_Of = nullptr;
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
  Data::Cycle_Guard::First_Along("Resolve_Sliced_Call", "overload", Name.Result, Data::Overload_Of, [&](Data_Type* Candidate) {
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
// A call of a formal subprogram (RM 12.6, 8.6) (Name.Result; Last_Identifier its name in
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
// Operations that a type inherits (RM 3.4(17-18), 8.6), for a name that no
// lookup found.
//
// Where the model declares no inherited subprogram of the name, the name is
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
        Data::Cycle_Guard::First_Along("Resolve_Inherited_Call", "overload", First, Data::Overload_Of, [&](Data_Type* Candidate) {
          P_.Current = Mark;
          Data::Profile* const Profile = Data::Profile_Of(Candidate);
          if (Profile == nullptr) {
            P_.Internal_Failure(Rule, "a homograph without a profile");
          }
          Data_Type* const R = Profile->Result;
          if (May_Be_Called(R, Name_.In_Statement, Target, nullptr) &&
              P_.Parse_Actual_Parameter_Part(Name_.Context.Region, Profile, nullptr, Search_Type, false, nullptr,
                                             Ancestor_Target ? Name_.Expected_Type : nullptr) &&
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
