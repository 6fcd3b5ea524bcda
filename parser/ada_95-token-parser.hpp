// Package Ada_95.Token.Parser: the parser of one compilation unit.
//
// The parser reads the token list of one file, whose library unit the
// pre-parser has already made, by recursive descent, and fills the
// declaration model as it goes: there is no syntax tree. Every rule is a
// member of Rules, one activation of the parser; the rules share that
// activation's Parse_State. Parses nest (a with clause makes the library
// parse another unit in the middle of a parse), so nothing of a parse lives
// in module state; the one program-wide variable is Last_Operand_Type.
//
// Errors in the analysed source are data: the first error a rule reports
// becomes an error token in the file's list and ends the parse of the unit
// (Reported_Error, caught only by Process). There is no recovery. What the
// parse built before stays in the model.
//
// The cursor is the one the pre-parser has too (Cursor<Rules>, in
// ada_95-token-cursor.hpp); the parser's own are its reaction to an exhausted
// list and the counting of its Advances. Looks at Current come in three
// sorts, named apart:
//   - checked: End_Of_File_Check, Advance, Expect, Expect_And_Advance,
//     Expect_Identifier, Current_Kind: an exhausted list is END_OF_FILE_ERROR
//     with no token;
//   - optional: Current_Is, Look_Ahead_For, Next_Is: an exhausted list means
//     the token is absent;
//   - direct: Direct_Kind, the inspections that do not foresee an exhausted
//     list (the head of a context item, a declarative item or a statement; a
//     test right after a sub-rule). A cut-off file is an editor's usual
//     state, so a direct read finding no token reports what a checked read
//     does there instead of failing.
//
// Guards: one depth counter per thread counts the levels of the rules that
// re-enter themselves (Nesting); past Nesting_Limit the parse ends with
// NOT_IMPLEMENTED "Nesting limit", so deep source cannot exhaust the stack.
// Each parse counts its Advances; past its reading budget it ends with
// NOT_IMPLEMENTED "Reading budget", so re-reading cannot hang the server.
//
// Layout: this header declares every rule; the state, the cursor's hooks, the
// errors, the guards and Process are defined in ada_95-token-parser.cpp; the
// rules in one source per chapter of the Ada reference manual that they read
// (ada_95-token-parser-<chapter>.cpp), split by section past ~1,500 lines.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "declarations/ada_95-token-data.hpp"
#include "parser/ada_95-token-cursor.hpp"
#include "source/keywords.hpp"
#include "tokens/ada_95-token.hpp"

namespace Ada_95::Token::Parser {

// ---------------------------------------------------------------------------
// Program-wide state

// The type of the last operand whose type did not decide the type of the
// construct being read (right operands, membership ranges, attribute and
// pragma arguments, aggregate components, default expressions), or another
// declaration where a rule says so; read back only right after the rule that
// wrote it. Shared by nested parses; null after Forget_Operand_Type.
extern Data_Type* Last_Operand_Type;

// Nulls Last_Operand_Type: the library calls it whenever it frees analysis
// storage, so the variable never refers into a freed bucket.
void Forget_Operand_Type() noexcept;

// Whether a call of Profile's subprogram may leave out every actual: each
// formal has a default.
bool Callable_Without_Actuals(const Data::Profile* Profile);

// ---------------------------------------------------------------------------
// Shared by the rules of calls (-calls.cpp), of overload resolution
// (-overloads.cpp), of the homographs a call sees (-visibility.cpp) and of
// the subprograms given as generic actuals (-generics.cpp); each is
// explained where it is defined.

// The next formal subprogram of Item's name along the formals' own chain.
Data_Type* Formal_Overload_Of(const Data_Type* Item);
// Whether the parenthesised list at First is one discrete range (a slice).
bool Is_Discrete_Range_List(const Lexical_Object* First);
// How far a callee whose result type is Result (null: a procedure or an
// entry) may be what a name calls, After being the token after its
// actuals: Yes, No, or Second, a function whose result has the component
// that the selector after the call names but whose component is not of the
// Target type (the type expected of the whole name, which ends with that
// selector): it is called only when no other homograph is.
enum class Call_Choice { Yes, Second, No };
Call_Choice Call_Choice_Of(const Data_Type* Result, bool In_Statement, const Data_Type* Target,
                           const Data_Type* Instance, const Lexical_Object* After);
// Call_Choice_Of is Yes or Second.
bool May_Call(const Data_Type* Result, bool In_Statement, const Data_Type* Target, const Data_Type* Instance,
              const Lexical_Object* After);
// Whether the actuals of such a callee are worth reading.
bool May_Be_Called(const Data_Type* Result, bool In_Statement, const Data_Type* Target, const Data_Type* Instance);
// The declaration a subprogram body outside any overload chain completes.
Data_Type* Completed_Declaration_Of(Data_Type* Item);
// Whether a homograph along First's chain may be called without actuals.
bool Called_Without_Actuals(Data_Type* First, bool In_Statement, const Data_Type* Target, Data_Type* Instance,
                            const Lexical_Object* After);

// The homographs a call sees (RM 8.3, 8.4(10), 12.6, 3.4(17-18)).
// A name selected from a package (Token after a period) sees none of the
// homographs along the chain from First that the package overrides
// (Data::Overridden_Along); the period is tested where it is asked, at
// every homograph.
inline bool Hidden_By_Overriding(const Identifier* Token, const Data_Type* First, const Data_Type* Candidate) {
  const Lexical_Object* const Before = Token == nullptr ? nullptr : Previous_Lexical(Token);
  return Before != nullptr && Before->Kind == Lexeme_Kind::PERIOD && Data::Overridden_Along(First, Candidate);
}
bool Hidden_By_Formal(const Data_Type* Candidate, const Data_Type* Instance,
                      const std::vector<Data::Formal_Subprogram*>& Formals);
using Inherited_Homographs = std::vector<const Data::Inherited_Subprogram*>;
// Whether an inherited function returns the type that inherits it.
bool Has_Controlling_Result(const Data::Inherited_Subprogram* Each);
Inherited_Homographs Inherited_Homographs_Of(const Identifier* Token, bool Direct, const Data_Type* First,
                                             const Data_Type* Expected, const Data_Type* Region);
std::vector<Data_Type*> Homographs_Beyond(const Identifier* Token, const Data_Type* Region, Data_Type* First);

// ---------------------------------------------------------------------------
// Guards

// The deepest level of self-re-entering rules on one thread; the level past
// it ends the parse in hand with NOT_IMPLEMENTED "Nesting limit".
inline constexpr int Nesting_Limit = 1'000;

// A parse may advance max (Minimum_Reading_Budget, Readings_Per_Token x its
// lexical tokens) times; the Advance past that ends it with NOT_IMPLEMENTED
// "Reading budget".
inline constexpr std::int64_t Minimum_Reading_Budget = 10'000'000;
inline constexpr std::int64_t Readings_Per_Token = 1'000;

// The searches for an enumeration literal where no type is expected each
// walk the declarations the name can see, region by region; what the walk
// of a region finds for a name is kept for the parse (a walk of at least
// Kept_Literal_Walk declarations), so a name repeated over a file costs one
// walk per region and answers the same on every line. The walks of the used
// packages (and of selectors' units) of a parse may look at max
// (Minimum_Literal_Walk, Literal_Walk_Per_Token x its lexical tokens)
// declarations in all: only many distinct names beside a large used package
// spend that, and past it those packages are not walked for a name not
// searched before, which then names what the enclosing regions' own
// declarations declare (always walked) or nothing, so such a file costs
// time in proportion to its length.
inline constexpr std::int64_t Minimum_Literal_Walk = 10'000'000;
inline constexpr std::int64_t Literal_Walk_Per_Token = 100;
inline constexpr std::int64_t Kept_Literal_Walk = 16;

// ---------------------------------------------------------------------------
// Types shared by the rules

// The first error a rule reports, after it has been recorded in the token
// list. Caught only by Process (each activation its own). No data, and on
// purpose no std::exception: no handler for failures can take it for one.
class Reported_Error {};

// A member of the parse state set to Value for the extent of a scope, its
// earlier value back at the end, also when a rule throws.
template <class T>
class Scoped_Value {
 public:
  Scoped_Value(T& Member, T Value) : Member_(Member), Outer_(Member) { Member = Value; }
  Scoped_Value(const Scoped_Value&) = delete;
  Scoped_Value& operator=(const Scoped_Value&) = delete;
  ~Scoped_Value() { Member_ = Outer_; }

 private:
  T& Member_;
  const T Outer_;
};

// What an expression or name rule reads in: Region, where names are looked
// up first (Data::Find_Inside); Expected_Type, the type the construct is
// expected to have, or null.
struct Expression_Context {
  Data_Type* Region = nullptr;
  Data_Type* Expected_Type = nullptr;
};

// Identifier tokens (operator symbols included) in source order, 1 .. Count
// in the reading of the rules (element 0 first here); never empty.
using Identifier_Array = std::vector<Identifier*>;

// The state that the rules of one parse share, beside the cursor. Made by
// each activation of Process, never kept beyond it.
struct Parse_State {
  Data::Unit_Type* Unit = nullptr;             // the library unit being parsed
  Language_Mode Mode = 0;                      // the syntax accepted (2: overriding, is null, ...)
  Data::Library::Library_Entry* Entry = nullptr;     // its list receives the error tokens
  Identifier* Last_Identifier = nullptr;       // the identifier accepted last
  Data_Type* Value_List_Result = nullptr;      // the type of the last value list
  Data::Record_Type* Current_Record = nullptr;  // the record whose components are read
  const Data::List* Own_Discriminants = nullptr;  // of the derived type whose parent's constraint is read
  Style_Kind Style = Style_Kind::NONE;         // the file's style (QUILLMOOR: casing checks)
  bool Is_Class_Wide = false;                  // the subtype mark read last was class-wide
  bool No_Name_Seen = false;                   // the expression read last held no name
  bool In_Unknown_Call = false;                // the values after a name that denotes nothing are read
  bool In_Membership_Range = false;            // a membership test's range is read ahead for its type
  // The first and the end token of the last name that denoted nothing at
  // all (Name_State::Denotes_Nothing): an actual that is that name alone
  // fits any formal.
  const Lexical_Object* Unknown_Name_First = nullptr;
  const Lexical_Object* Unknown_Name_End = nullptr;
  // The first and the end token of the last name whose type the model does
  // not know (denoting nothing, or an object of a type it does not know):
  // an actual that is that name alone and ends in a slice is of some
  // one-dimensional array type.
  const Lexical_Object* Untyped_Name_First = nullptr;
  const Lexical_Object* Untyped_Name_End = nullptr;
  // The last call chosen among homographs (Resolve_Overloaded_Call): its
  // name's first token, the token after it and the first of its
  // homographs; or a simple expression from its first token to the token
  // after it whose type such a call decides (Simple_Expression_Walk::
  // Decided_By). An operand from Call_First to Call_End may be of the type
  // of any of their results (Homographs_Of_Operand).
  const Lexical_Object* Call_First = nullptr;
  const Lexical_Object* Call_End = nullptr;
  Data_Type* Call_Homographs = nullptr;
  // The first token of the actual being read for a formal written T'Class:
  // the name that begins there may call a function of any type derived
  // from T.
  const Lexical_Object* Class_Wide_Actual = nullptr;
};

// ---------------------------------------------------------------------------
// Token scans

// Whether the list that begins at Open (a "(") is an aggregate's: its first
// association ends at a ",", "=>" or "|" at its top level (a parenthesised
// expression has none there).
bool Begins_Aggregate(const Lexical_Object* Open);

// Where the lists that the scans below walked close, for the parse under
// way (a Closing_Scope stands for each parse; with none, nothing is kept):
// a scan passes over a list nested in what it walks in one step once a
// scan found where that list closes, so that the scans that begin at each
// level of a nest cost its length, not the levels below each. Kept for the
// lists of Long_List tokens or more, in a table of Slots places by the
// "(" (a list whose place another took is scanned again).
namespace Closes {
struct Slot {
  const Lexical_Object* Open;
  const Lexical_Object* Close;
  std::uint64_t Parse;
};
inline constexpr std::size_t Slots = 1024;
inline constexpr std::int64_t Long_List = 8;
struct Table {
  std::array<Slot, Slots> Known;
  std::uint64_t Parse;        // the parse under way (0: none)
  std::uint64_t Parses_Made;
};
extern constinit thread_local Table Kept;
inline std::size_t Slot_Of(const Lexical_Object* Open) {
  const auto Address = reinterpret_cast<std::uintptr_t>(Open);
  return static_cast<std::size_t>((Address >> 4) ^ (Address >> 14)) % Slots;
}
// The ")" of the list at Open as a scan of this parse found it, or null.
inline const Lexical_Object* Known_Close(const Lexical_Object* Open) {
  const Slot& At = Kept.Known[Slot_Of(Open)];
  return At.Open == Open && At.Parse == Kept.Parse && Kept.Parse != 0 ? At.Close : nullptr;
}
inline void Note_Close(const Lexical_Object* Open, const Lexical_Object* Close) {
  if (Kept.Parse != 0) {
    Kept.Known[Slot_Of(Open)] = {Open, Close, Kept.Parse};
  }
}
}  // namespace Closes
// A parse's closes (above): what scans found before it, or in another
// unit's parse meanwhile, is not taken.
class Closing_Scope {
 public:
  Closing_Scope() : Outer_(Closes::Kept.Parse) { Closes::Kept.Parse = ++Closes::Kept.Parses_Made; }
  Closing_Scope(const Closing_Scope&) = delete;
  Closing_Scope& operator=(const Closing_Scope&) = delete;
  ~Closing_Scope() { Closes::Kept.Parse = Outer_; }

 private:
  std::uint64_t Outer_;
};

// The ")" that matches First (a "("): the lexical tokens after First are
// walked, Visit (Token, Depth) called for each one before it (Depth 1 at the
// list's top level, counted after the token's own parenthesis), but for the
// inside of a nested list whose ")" a scan found before (Closes): its "("
// (Depth 2) and its ")" (Depth 1) are visited, what lies between is passed
// over. Null when
// First is no "(", when a ";" or the end of the list comes first (no list
// holds a ";"), and when Visit answers False. The scan reads without the
// cursor: it does not count against the reading budget. The ")" of each
// long list it walks to its end is noted (Closes).
template <class Visitor>
const Lexical_Object* Matching_Parenthesis(const Lexical_Object* First, Visitor&& Visit) {
  if (First == nullptr || First->Kind != Lexeme_Kind::LEFT_PARENTHESIS) {
    return nullptr;
  }
  // The lists open, at each depth: "(" and the count of tokens walked at
  // it; those below In_Place depths in place, the deeper ones beside. Only
  // the places of the depths reached are written (the array is left
  // uninitialised: a scan is mostly a few tokens long).
  struct Open_List {
    const Lexical_Object* Open;
    std::int64_t Walked;
  };
  constexpr std::int64_t In_Place = 16;
  std::array<Open_List, In_Place> Opens;
  std::vector<Open_List> Deeper;
  auto Open_At = [&](std::int64_t Depth) -> Open_List& {
    if (Depth < In_Place) {
      return Opens[static_cast<std::size_t>(Depth)];
    }
    if (static_cast<std::size_t>(Depth - In_Place) >= Deeper.size()) {
      Deeper.resize(static_cast<std::size_t>(Depth - In_Place) + 1);
    }
    return Deeper[static_cast<std::size_t>(Depth - In_Place)];
  };
  Opens[0] = {First, 0};
  std::int64_t Depth = 1;
  std::int64_t Walked = 0;
  for (const Lexical_Object* Each = Next_Lexical(First); Each != nullptr; Each = Next_Lexical(Each)) {
    ++Walked;
    switch (Each->Kind) {
      case Lexeme_Kind::LEFT_PARENTHESIS:
        if (const Lexical_Object* const Close = Closes::Known_Close(Each)) {
          if (!Visit(Each, Depth + 1)) {
            return nullptr;
          }
          Each = Close;
          Walked += Closes::Long_List;
          break;
        }
        Open_At(Depth) = {Each, Walked};
        ++Depth;
        break;
      case Lexeme_Kind::RIGHT_PARENTHESIS:
        --Depth;
        if (const Open_List& Open = Open_At(Depth); Walked - Open.Walked >= Closes::Long_List) {
          Closes::Note_Close(Open.Open, Each);
        }
        if (Depth == 0) {
          return Each;
        }
        break;
      case Lexeme_Kind::SEMICOLON:
        return nullptr;
      default:
        break;
    }
    if (!Visit(Each, Depth)) {
      return nullptr;
    }
  }
  return nullptr;
}

// The ")" that matches Open (a "("; Matching_Parenthesis), in one step
// where a scan found it before.
inline const Lexical_Object* Closing_Parenthesis(const Lexical_Object* Open) {
  if (Open != nullptr && Open->Kind == Lexeme_Kind::LEFT_PARENTHESIS) {
    if (const Lexical_Object* const Close = Closes::Known_Close(Open)) {
      return Close;
    }
  }
  return Matching_Parenthesis(Open, [](const Lexical_Object*, std::int64_t) { return true; });
}

// Whether a name goes on after a call, at After (the token after its
// actuals): the call's result is selected from, indexed or dereferenced.
inline bool Continues_Name(const Lexical_Object* After) {
  return After != nullptr && (After->Kind == Lexeme_Kind::LEFT_PARENTHESIS || After->Kind == Lexeme_Kind::PERIOD);
}

// ---------------------------------------------------------------------------
// The parser

// Parses the unit that the pre-parser made (never null), in Mode. A reported
// error ends the parse quietly; an allocation failure (Pass_Allocation_Failure)
// propagates and fails the request; any other failure ends the parse with the
// log record "!!! PARSER EXCEPTION: Exception = ..." and no error token. What
// the parse built stays.
void Process(Data::Unit_Type* Unit, Language_Mode Mode);

// One activation of the parser: its state, its cursor and its rules.
class Rules : public Parse_State, public Cursor<Rules> {
 public:
  // The state of a parse of Unit in Mode: Entry from the unit (Constraint_Error
  // when the unit has none), the other fields cleared; the reading budget
  // from the lexical tokens of the entry's list.
  Rules(Data::Unit_Type* Unit, Language_Mode Mode);
  Rules(const Rules&) = delete;
  Rules& operator=(const Rules&) = delete;

  // -- Errors ------------------------------------------------------------------
  //
  // The only ways a rule reports a problem; none returns.

  // Records Kind at Token (null: after the last lexical token) in the
  // entry's token list, then throws Reported_Error. At an error token the
  // lexer made nothing is recorded and the lexer's error stays the first.
  [[noreturn]] void Error(Error_Kind Kind, Token::Object* Token);
  // Error (SYNTAX_ERROR, Current).
  [[noreturn]] void Syntax_Error();
  // The record "!!! " & Text, then Error (NOT_IMPLEMENTED, Current).
  [[noreturn]] void Not_Implemented(std::string_view Text);

  // An internal failure (Constraint_Error) naming Rule, What went wrong and
  // the place of Current: "Rule: What at line L, column C".
  [[noreturn]] void Internal_Failure(std::string_view Rule, std::string_view What) const;

  // -- The cursor ----------------------------------------------------------------
  //
  // Current and the moves and looks of Cursor<Rules>: End_Of_File_Check,
  // Advance (counted against the reading budget), Expect,
  // Expect_And_Advance, Current_Is, Current_Kind, Direct_Kind,
  // Look_Ahead_For. The parser's own:

  // Expect (IDENTIFIER); Last_Identifier := Current; Advance; returns it.
  // An operator symbol is an identifier here.
  Identifier* Expect_Identifier();

  // The restoring look-ahead: runs Scan (which may advance and call rules)
  // one nesting level deeper and returns its answer; Current is put back to
  // where it was on every way out, an error included.
  template <class Scan>
  auto Restoring_Look_Ahead(Scan&& Scanner) {
    const Nesting Level(*this);
    const Position_Keeper Back(*this);
    return Scanner();
  }
  // The token after Current is of Kind; Current does not move. Advances
  // under the end-of-file check.
  bool Next_Is(Lexeme_Kind Kind);

  // -- Checked access ----------------------------------------------------------

  // Item as the C a rule needs; an internal failure naming Rule when it is
  // null or of another class.
  template <class C>
  C& Needed(Data_Type* Item, std::string_view Rule) const {
    if (!Data::Is<C>(Item)) {
      Internal_Failure(Rule, Item == nullptr ? "no object" : "an object of a wrong class");
    }
    return *static_cast<C*>(Item);
  }
  // Index, when it lies in First .. Last; an internal failure naming Rule
  // otherwise.
  std::int64_t Checked_Index(std::int64_t Index, std::int64_t First, std::int64_t Last,
                             std::string_view Rule) const;

  // -- The nesting guard ---------------------------------------------------------

  // One level of a self-re-entering rule, held for the rule's length and
  // released on any way out. Taking the level past Nesting_Limit ends the
  // parse with Not_Implemented ("Nesting limit") at Current.
  // Inline: every rule that re-enters itself takes one.
  class Nesting {
   public:
    explicit Nesting(Rules& P) {
      if (Depth >= Nesting_Limit) {
        P.Not_Implemented("Nesting limit");
      }
      ++Depth;
    }
    ~Nesting() { --Depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

    // The levels taken on this thread, across nested parses.
    static inline thread_local int Depth = 0;
  };

  // -- Identifier lists and defining names ---------------------------------------

  // Identifiers joined by Separator (COMMA or PERIOD), read into an array;
  // with Is_Defining each passes the style check. Ends on the token after
  // the last identifier (a separator not followed by an identifier stays).
  Identifier_Array Parse_Identifier_List(Lexeme_Kind Separator, bool Is_Defining);
  // Parse_Identifier_List (COMMA, True).
  Identifier_Array Parse_Defining_Identifier_List();
  // Advance past the current token ("(" or ";"), then
  // Parse_Defining_Identifier_List.
  Identifier_Array Parse_Next_Defining_Identifier_List();
  // The casing check of a defining name under QUILLMOOR; STYLE_ERROR at T
  // when it fails.
  void Check_Name_Style(Identifier* T);
  // Expect (IDENTIFIER), the style check, Last_Identifier := it, Advance.
  Identifier* Parse_Defining_Identifier();

  // -- Compilation units (chapter 10) -----------------------------------------------

  // The unit being parsed is the library unit Standard.
  bool Is_Standard_Unit() const;
  // The whole compilation unit of the file, from the style directive to the
  // pragmas after the unit.
  void Parse_Compilation_Unit();
  // The start of every parse: Style from the file's style directive, the
  // unit's name checked, Current on the first lexical token.
  void Begin_Unit();
  // The unit's context table; a parent or specification that cannot be used
  // is reported at the name that needs it.
  void Prepare_Unit_Context();
  // From "procedure" or "function" / "package" after a generic formal part.
  void Parse_Generic_Library_Subprogram(bool Is_Function, Data::Formal_Block* Formal_Part);
  void Parse_Generic_Library_Package(Data::Formal_Block* Formal_Part);
  // The library unit after the context clause; Is_Private after "private".
  void Parse_Library_Item(bool Is_Private);
  // The library unit's forms, from "procedure" / "function" and "package".
  void Parse_Library_Subprogram(bool Is_Function);
  void Parse_Library_Package(bool Is_Private);
  // From "generic": the formal part, then the unit it is of.
  void Parse_Generic_Library_Unit();

  // -- Names (chapter 4) -------------------------------------------------------------
  //
  // A name is read by Parse_Name: its first identifier is looked up by a
  // fixed order of steps (the region's own lookup; an enumeration literal of
  // the expected type; the enclosing regions outward, with their own names
  // and the components of an expanded name; the with-ed units; the packages
  // of use clauses), then Name_Of reads the suffixes, one pass per step, each
  // pass run by the arm of the Declaration_Kind of what the name denotes so
  // far. An unresolved name is skipped (Skip_Name), never reported.

  // The working values of one Parse_Name call, shared with its steps (the
  // lookups, Name_Of and its arms, the inherited-operation search). Every
  // call has its own; a nested call never sees its caller's.
  struct Name_State {
    Name_State(Expression_Context& Context, bool In_Statement, bool Quiet)
        : Context(Context),
          In_Statement(In_Statement),
          Quiet(Quiet),
          Region(Context.Region),
          Expected_Type(Context.Expected_Type) {}
    Expression_Context& Context;  // the caller's
    const bool In_Statement;      // the name begins a call or assignment statement
    const bool Quiet;             // read tentatively: not skipped, no call resolved
    Data_Type* Region;            // where the lookup steps look now
    Data_Type* Expected_Type;
    Data_Type* Result = nullptr;     // what the name denotes so far (for a value: its type)
    Identifier* Name_Token = nullptr;  // the identifier being resolved
    bool Is_Value = false;             // the name denotes a value
    // Where a literal of that name is looked for when nothing else resolves
    // the name and no type is expected: the visible declarations when the
    // name's first identifier named nothing (Unknown_Direct_Name), the unit
    // whose selector named nothing (Unknown_Selector_Of).
    bool Unknown_Direct_Name = false;
    Data_Type* Unknown_Selector_Of = nullptr;
    // The name's first identifier has no declaration, or the name goes
    // through a unit read into none: it denotes nothing at all.
    bool Denotes_Nothing = false;
    // The name denotes an object (or what an access value of it designates)
    // whose type the model does not know (Object_Arm): Result is null, but
    // the name is that object's, not one to look for elsewhere.
    bool Of_Unknown_Type = false;
    // The name's first token.
    const Lexical_Object* First = nullptr;
    // The package instance whose use clause made Result (a declaration of
    // the instance's generic) visible; Name_Of starts under it.
    Data_Type* Use_Instance = nullptr;
    // The name is a whole pragma argument (it begins at Pragma_Argument).
    bool Pragma_Argument = false;
    // Result is the first of the subprograms inherited where the direct
    // name is looked up, which finds no declaration of its own: the call
    // chooses among those alone.
    bool Inherited_Only = false;
    // With Inherited_Only, the package (or instance) an expanded name was
    // selected from; null for a direct name.
    const Data_Type* Inherited_From = nullptr;
    // Name_Of's own values, set when it starts.
    struct Suffix_Values {
      Data_Type* Region = nullptr;         // the region of every expression read in suffixes
      Data_Type* Expected_Type = nullptr;  // Name_Of's parameter
      Data_Type* Instance = nullptr;       // the instantiation the name goes through
      Identifier* Subprogram_Token = nullptr;  // the subprogram or entry named
    } Suffix;
  };

  // What a pass of Name_Of does next: another pass (while Result is not
  // null), the end of the loop (then the instance view is made), or an
  // immediate return (the quiet rewind of a call).
  enum class Name_Step { Continue, End, Return };

  // The name that begins at Current, with its suffixes; what it denotes (for
  // a value its type, for a unit or an exception the declaration), or null.
  // Ends with No_Name_Seen := whether the name denotes a value. Takes a level
  // of the depth counter.
  Data_Type* Parse_Name(Expression_Context& Context, bool In_Statement, bool Quiet);
  // A primary that begins with a name: Parse_Name, then after "'" a
  // qualified expression or an identifier attribute with its arguments.
  Data_Type* Parse_Name_Primary(Expression_Context& Context, bool In_Statement);
  // Passes the current token (a word before the name), then Parse_Name.
  Data_Type* Parse_Next_Name(Data_Type* Region);

  // Links Token to Found and marks it used, unless Found is overloadable
  // (a subprogram or entry: linked when its call is resolved).
  static void Bind_Found_Declaration(Identifier* Token, Data_Type* Found);

  // Within the definition of the record Current_Record, or the constraint
  // of the parent of a derived type (Own_Discriminants, its discriminant
  // part), the discriminant of its own named like Token: linked to Token
  // and marked used. Null when there is none (Token untouched).
  Data_Type* Resolve_Own_Discriminant(Identifier* Token) const;

  // The lookup steps of Parse_Name; each says whether it found something
  // (Resolve_In_Enclosing_Regions also whether it read an expanded name of
  // an enclosing region, whose selector, found or not, settles the lookup).
  bool Next_Component(Name_State& Name);
  bool Resolve_With_At_Any_Level(Name_State& Name);
  bool Resolve_With_At_Region_Level(Name_State& Name);
  bool Resolve_Library_Name(Name_State& Name);
  // Whether the direct name denotes an object named like a literal of
  // Literal_Type (or null) rather than the literal: then linked, and the
  // result is its type.
  bool Resolve_Object_Named_Like_Literal(Name_State& Name, const Data_Type* Literal_Type);
  bool Resolve_Literal_Or_Component(Name_State& Name);
  bool Resolve_Typed_Literal(Name_State& Name);
  bool Resolve_Untyped_Literal(Name_State& Name);
  // A character literal read for a value of the type Expected (or null):
  // linked to that type's literal of its name and marked used, answering
  // Expected; else linked to nothing, answering null.
  static Data_Type* Resolve_Character_Literal(Character_Literal* Token, Data_Type* Expected);
  void Find_Kept_Literal(const Identifier* Name, const Data_Type* Unit, bool Inside, Data_Type* Instance,
                         Data::Literal_Search& Search);
  bool Resolve_In_Enclosing_Regions(Name_State& Name);
  bool Resolve_Through_Use_Clauses(Name_State& Name);
  // Whether region R stands for Name's token by its own name (linked and
  // marked used as the own-name rule says).
  bool Region_Has_Own_Name(Name_State& Name, Data_Type* R);
  // Name's token looked up inside Region (Data::Find_Inside), where Region
  // is an enclosing region or an ancestor unit. A package instance (the
  // parent of a library unit that is a child of an instance) is looked in
  // through its generic: what is found there is read through the instance
  // (Name.Use_Instance), as after the instance's name.
  Data_Type* Find_In_Region(Name_State& Name, Data_Type* Region);
  // The declaration of a designator that a direct name of it in Region sees
  // (Symbol: a name token of the designator), as an infix operator and a box
  // default look it up: the first region outward that declares it, else the
  // first package of a use clause there that does; null when none does.
  // Nothing is linked or marked.
  Data_Type* Visible_Declaration(Data_Type* Region, Identifier& Symbol);

  // Consumes what is left of an unresolved name: selectors and attributes
  // skipped, one "%%% SKIP TOKEN " record per token; each parenthesised list
  // read as values without expected types in Region.
  void Skip_Name(Data_Type* Region);

  // The suffixes of the name whose leading part Parse_Name resolved into
  // Name.Result. Guarded against passes that come back to the same state.
  void Name_Of(Name_State& Name, Data_Type* Expected_Type);
  // One pass: the arm of Name.Result's Declaration_Kind.
  Name_Step Name_Of_Pass(Name_State& Name);
  // The arms of Name_Of by the kind of what the name denotes so far.
  Name_Step Object_Arm(Name_State& Name);
  Name_Step Access_Arm(Name_State& Name);
  Name_Step Active_Type_Arm(Name_State& Name);
  Name_Step Subprogram_Access_Arm(Name_State& Name);
  Name_Step Array_Arm(Name_State& Name);
  Name_Step Record_Arm(Name_State& Name);
  Name_Step Scalar_Arm(Name_State& Name);
  Name_Step Derived_Arm(Name_State& Name);
  Name_Step Private_Arm(Name_State& Name);
  Name_Step Formal_Type_Arm(Name_State& Name);
  Name_Step Incomplete_Arm(Name_State& Name);
  Name_Step Unit_Arm(Name_State& Name);
  Name_Step With_Arm(Name_State& Name);
  Name_Step Instance_View_Arm(Name_State& Name);
  Name_Step Attribute_Only_Arm(Name_State& Name);
  // (The arms of subprograms and entries, the calls and the attribute
  // suffix: see Calls and attributes in names.)
  // The selector after "." behind a unit; False when it names nothing.
  bool Select_In_Unit(Name_State& Name);
  // At "'": an attribute is read with Context and Prefix (the pass
  // continues); "'(" ends the loop on the "'"; anything else is a
  // SYNTAX_ERROR at the "'".
  Name_Step Apostrophe_Rule(Name_State& Name, Expression_Context& Context, Data_Type* Prefix);
  // At "(": a conversion to the type Name.Result; Result null and Current
  // back on the "(" when no ")" closes the operand.
  void Parse_Type_Conversion(Name_State& Name);
  // The type from which Type inherits its operations: its parent past
  // completions and subtypes, unless that is a root type or Root_String;
  // null otherwise. Guarded against cycles ("??? Parent_Type_Of" record).
  static Data_Type* Parent_Type_Of(const Data_Type* Type);

  // ---------------------------------------------------------------------------------
  // The rules below are declared for the rules that call them; until their
  // issue builds them, each reports NOT_IMPLEMENTED with its own name at
  // Current ("!!! Parse_Name") and consumes no token, except where noted.
  // The issue that builds a rule may refine its signature, and declares the
  // steps that share one rule's working state (the type definitions of a
  // type declaration, the steps of a name) with that state.

  // -- Declarations and types (chapter 3) ----------------------------------------

  // Declarative items into Region up to the first token that begins none.
  void Parse_Declarative_Part(Data::Unit_Type* Region, bool In_Specification);
  // The subprogram and package items of a declarative part, from
  // "procedure" / "function" and "package".
  void Parse_Subprogram_Item(Data::Unit_Type* Region, bool In_Specification, bool Is_Function);
  void Parse_Package_Item(Data::Unit_Type* Region);
  // From "type", "subtype" and a defining identifier of an object, number or
  // exception declaration.
  void Parse_Type_Declaration(Data::Unit_Type* Region, bool In_Specification);
  void Parse_Subtype_Declaration(Data::Unit_Type* Region);
  void Parse_Object_Declaration(Data::Unit_Type* Region);

  // The working state of one type declaration, shared by its definition
  // rules: the type's name, the discriminants read before "is", the type
  // the definition made (null until then), where it is declared.
  struct Type_Declaration_State {
    Identifier* Name = nullptr;
    Data::List Discriminants{};
    Data_Type* Declared_Type = nullptr;
    Data::Unit_Type* Region = nullptr;
    bool In_Specification = false;
  };
  // The definitions of a type declaration, each from its first word ("is"
  // passed); each makes Type.Declared_Type.
  // ";" after the name: an incomplete type (a character type in Standard);
  // consumes nothing.
  void Declare_Incomplete_Type(Type_Declaration_State& Type);
  void Parse_Enumeration_Type_Definition(Type_Declaration_State& Type);
  void Parse_Signed_Integer_Type_Definition(Type_Declaration_State& Type);
  void Parse_Modular_Type_Definition(Type_Declaration_State& Type);
  void Parse_Fixed_Point_Definition(Type_Declaration_State& Type);
  void Parse_Floating_Point_Definition(Type_Declaration_State& Type);
  void Declare_Access_Type(Type_Declaration_State& Type);
  // From "record" / "null" (record), "new", "private", "limited", "tagged",
  // "abstract".
  void Parse_Record_Definition(Type_Declaration_State& Type, bool Is_Abstract, bool Is_Tagged,
                               Data_Type* Parent_Type);
  void Parse_Null_Record_Definition(Type_Declaration_State& Type, bool Is_Abstract, bool Is_Tagged,
                                    Data_Type* Parent_Type);
  void Parse_Derived_Type_Definition(Type_Declaration_State& Type, bool Is_Abstract);
  void Parse_Private_Type_Definition(Type_Declaration_State& Type, bool Is_Tagged);
  void Parse_Limited_Type_Definition(Type_Declaration_State& Type, bool Is_Abstract, bool Is_Tagged);
  void Parse_Tagged_Type_Definition(Type_Declaration_State& Type, bool Is_Abstract);
  void Parse_Abstract_Type_Definition(Type_Declaration_State& Type);

  // A subtype mark: its type or null; sets Is_Class_Wide. The one step every
  // mark goes through.
  Data_Type* Parse_Subtype_Mark(Data_Type* Region);
  // A mark and its optional constraint: the mark's type; Is_Class_Wide as
  // the mark set it.
  Data_Type* Parse_Subtype_Mark_And_Constraint(Expression_Context& Context);
  // ["aliased"] mark [constraint].
  Data_Type* Parse_Subtype_Indication(Expression_Context& Context);
  // The optional constraint after a subtype mark (nothing read when Current
  // is none of "range", "digits", "delta", "("); Context's Expected_Type is
  // the constrained type, whose discriminants named associations resolve.
  void Conditional_Constraint(Expression_Context& Context);
  // A range or a single simple expression: the left operand's type.
  Data_Type* Parse_Range(Expression_Context& Context);
  // The lower bound of a range read again against the upper bound's type,
  // the upper bound again without one.
  Data_Type* Lower_Bound_Again(Expression_Context& Context, Lexical_Object* Start, Data_Type* Lower,
                               Data_Type* Upper);
  Data_Type* Upper_Bound_Again(Expression_Context& Context, Data_Type* Lower, Lexical_Object* Mark,
                               Data_Type* Upper);
  // From "range" / "digits" or "delta": a range constraint, an accuracy
  // constraint.
  Data_Type* Parse_Range_Constraint(Expression_Context& Context);
  void Parse_Accuracy_Constraint(Expression_Context& Context);
  // A discrete range without an expected type.
  Data_Type* Parse_Discrete_Subtype_Definition(Data_Type* Region);
  // A range (the right operand's type) or a subtype mark with its optional
  // constraint (the mark's type).
  Data_Type* Parse_Discrete_Range(Expression_Context& Context);
  // The optional constraint after a discrete range's subtype mark Mark.
  void Mark_Constraint(Expression_Context& Context, Data_Type* Mark);
  // The choices before "=>"; True when the list ended with "others".
  bool Parse_Discrete_Choice_List(Expression_Context& Context);
  // Built (the parts of type declarations): from the token after a type's
  // name, an optional discriminant part; from the first name, discriminant
  // specifications separated by ";" (one of them: ..._Specification);
  // from the first name of a record component to the token after its ";";
  // from "access" / "array", an access type (made and declared as Name in
  // Context.Region) / an array definition (the caller makes the type).
  Data::List Parse_Discriminant_Part(Data_Type* Region);
  Data::List Parse_Discriminant_Specifications(Data_Type* Region);
  Data::List Parse_Discriminant_Specification(Data_Type* Region);
  Data::List Parse_Component_Declaration(Expression_Context& Context);
  Data_Type* Parse_Access_Type_Definition(Identifier* Name, Expression_Context& Context);
  Data::Array_Definition* Parse_Array_Type_Definition(Data_Type* Region);

  // -- Names and expressions (chapter 4) -------------------------------------------

  // (Parse_Name, Parse_Name_Primary and Parse_Next_Name: see Names below.)
  // An expression / a simple expression: the type it yields, or null; Current
  // ends on the first token after it.
  Data_Type* Parse_Expression(Expression_Context& Context);
  Data_Type* Parse_Simple_Expression(Expression_Context& Context);
  Identifier* Parse_Formal_Selector();
  // From "new": the universal access type, or none where the expected
  // access type's designated type does not cover the allocated one.
  Data_Type* Parse_Allocator(Expression_Context& Context);
  // From "(": a parenthesised expression or an aggregate, decided by the
  // expected type; Current ends after the matching ")".
  Data_Type* Parse_Parenthesized_Primary(Expression_Context& Context);
  // The associations of an array aggregate, between its parentheses; Instance
  // (or null) is the instantiation through which the array type is seen.
  void Parse_Array_Type_Aggregate(Expression_Context& Context, Data::Array_Definition* Definition,
                                  Data_Type* Instance);
  // From the attribute after an apostrophe.
  Attribute_Kind Parse_Attribute_Arguments(Expression_Context& Context);
  // How the actuals of a call fit one profile, beside whether they do:
  // Distance, how far the fitting actuals' types are from the formals'
  // (Data::Acceptance_Distance, summed); Unknown, an actual that is a name
  // denoting nothing (it fits any formal) or a slice of a type the model
  // does not know (it fits any one-dimensional array); Controlling, the
  // type of the first actual of a type derived from its formal's type where
  // that type is the profile's result (the inherited function returns it),
  // else null.
  struct Actuals_Fit {
    std::int32_t Distance = 0;
    bool Unknown = false;
    Data_Type* Controlling = nullptr;
  };
  // The actuals of a call against Profile; False when they do not fit. Fit
  // (when given): how they fit. Derived (with Ancestor): the type that
  // inherits the operation, its formals' type for the ancestor's.
  bool Parse_Actual_Parameter_Part(Data_Type* Region, Data::Profile* Profile, Data_Type* Instance,
                                   Data_Type* Ancestor, bool Lenient, Actuals_Fit* Fit = nullptr,
                                   Data_Type* Derived = nullptr);
  // One actual at Current read expecting Expected (Parse_Expression in
  // Region). While a call's homographs are tried (Call_Depth_ > 0) what a
  // reading found is kept: the same actual read again with the same
  // expected type is not read again, its end, its type and the links its
  // reading left in its tokens are put back (Kept_Readings_). Denotes_Nothing
  // (when given): the actual is a name alone that denoted nothing. Slice
  // (when given): the actual is a name alone of a type the model does not
  // know, ending in a slice.
  Data_Type* Read_Actual(Data_Type* Region, Data_Type* Expected, bool* Denotes_Nothing = nullptr,
                         bool* Slice = nullptr);
  Data_Type* Parse_Value_List(Data_Type* Region);

  // -- Calls and attributes in names ------------------------------------------
  //
  // Steps of the suffix loop for callable declarations, calls and attribute
  // suffixes (ada_95-token-parser-calls.cpp, -overloads.cpp, -attributes.cpp).

  // The arm of subprogram names (bodies, declarations, generic declarations,
  // renamings, use-clause views): an attribute, an actual parameter standing
  // alone, or a call.
  Name_Step Subprogram_Arm(Name_State& Name);
  // The subprogram name that no homograph can be without actuals here (a
  // procedure in an expression, a function with a formal without default,
  // or of another result type than the one expected) read as the
  // enumeration literal of that name, when one is visible.
  bool Resolve_Literal_Beside_Subprogram(Name_State& Name);
  // The arm of entries: the index of a family, then the call.
  Name_Step Entry_Arm(Name_State& Name);
  // Among Name.Result's homographs, the one whose profile matches Formal's
  // (Chosen_Subprogram_Actual): linked to the subprogram token, marked used;
  // inside a generic actual part the choice waits for its end
  // (Subprogram_Actuals).
  void Resolve_Subprogram_Actual(Name_State& Name, Data::Formal_Subprogram* Formal);
  // Resolve_Subprogram_Actual where Name's expected type is a formal
  // subprogram or an instance's view of one; whether it is.
  bool Resolve_Formal_Subprogram_Actual(Name_State& Name);
  // The arm of formal subprograms: an actual standing alone, or a call.
  Name_Step Formal_Subprogram_Arm(Name_State& Name);
  // Overload resolution of a call of Name.Result (the newest homograph):
  // Result := the chosen callee's result type, or null with Current back on
  // the first token after the name when nothing fits.
  void Parse_Overloaded_Call(Name_State& Name);
  bool Resolve_Overloaded_Call(Name_State& Name);
  // The selectors of the named associations in the list at Start denote
  // Profile's parameters of their names, or nothing (null Profile): the
  // callee's, not the last candidate's read.
  void Link_Selectors(const Lexical_Object* Start, const Data::Profile* Profile);
  // A call without actuals followed by a slice of its result (the list at
  // Current).
  bool Resolve_Sliced_Call(Name_State& Name);
  // A call of a formal subprogram, trying the formals of that name outward.
  void Parse_Formal_Subprogram_Call(Name_State& Name);
  // A call through an access-to-subprogram value (one profile).
  void Parse_Profile_Call(Name_State& Name);
  // From the attribute token after an apostrophe: the attribute, its
  // arguments and the attributes chained after it; Prefix is the type (or
  // subprogram) the attribute applies to.
  void Parse_Attribute_Reference(Name_State& Name, Expression_Context& Context, Data_Type* Prefix);
  // 'Access of a subprogram: the homograph whose profile the expected
  // access-to-subprogram type has.
  void Resolve_Subprogram_Access(Name_State& Name);
  // The last resort of Parse_Name for a name found nowhere: operations that
  // the expected type or the first actual's type inherit, then a predefined
  // operator. True: Name.Result is what was found, Current after the call.
  bool Resolve_Inherited_Operation(Name_State& Name);
  bool Resolve_Generic_Child_Of_Instance(Name_State& Name);
  bool Resolve_Inherited_Homographs(Name_State& Name);

  // -- Statements (chapter 5) -------------------------------------------------------

  // Statements and, after "exception", the handlers, into Region, up to the
  // "end" that closes them.
  void Parse_Handled_Statements(Data::Unit_Type* Region);
  void Parse_Sequence_Of_Statements(Data::Unit_Type* Region, bool Statement_Seen);
  void Parse_Simple_Statement(Data::Unit_Type* Region);
  void Parse_Named_Statement(Data::Unit_Type* Region);
  void Parse_Block_Statement(Data::Unit_Type* Region, Identifier* Name);
  // The name after "end" of a named block or loop.
  void Parse_End_Designator(Data_Type* Declaration, bool Named);
  void Parse_If_Statement(Data::Unit_Type* Region);
  void Parse_Case_Statement(Data::Unit_Type* Region);
  void Parse_Loop_Statement(Data::Unit_Type* Region, bool Named);
  void Parse_While_Loop(Data::Unit_Type* Region, bool Named);
  void Parse_For_Loop(Data::Unit_Type* Region, Identifier* Name);
  void Parse_Exit_Statement(Data::Unit_Type* Region);
  void Parse_Return_Statement(Data::Unit_Type* Region);
  void Parse_Raise_Statement(Data::Unit_Type* Region);

  // -- Subprograms (chapter 6) ------------------------------------------------------

  // Built: the optional formal part and, for a function, "return" and the
  // result's mark (its full type the profile's result); one parameter
  // specification, after passing the "(" or ";" before it.
  Data::Profile* Parse_Parameter_And_Result_Profile(Data_Type* Region, bool Is_Function);
  Data::List Parse_Parameter_Specification(Data_Type* Region);
  // A parameter's or a result's mark, which the profile cannot do without.
  Data_Type* Parse_Profile_Mark(Data_Type* Region);
  // From "is" after a subprogram specification to the final ";".
  void Parse_Body_Part(Data::Unit_Type* Body);
  // From "renames" after a subprogram specification (with the package
  // renaming among the rules of chapter 8, where renamings are).
  void Parse_Subprogram_Renaming(Identifier* Name, Data::Unit_Type* Region, Data::Profile* Profile);
  // A subprogram renaming of an operation that a type of Profile inherits
  // (the renamed name at Start); False when it is none.
  bool Parse_Inherited_Renamed(Identifier* Name, Data::Unit_Type* Region, Data::Profile* Profile,
                               Lexical_Object* Start);

  // -- Packages (chapter 7) ---------------------------------------------------------

  // From "is" after the package's name to the final ";".
  void Parse_Package_Specification_Part(Data::Unit_Type* Spec);
  void Parse_Package_Body_Part(Data::Unit_Type* Body);
  // The start of a body's frame: "is", then a stub's "separate" ";"
  // (False: nothing more to read) or the declarative part (True).
  bool Parse_Body_Declarations(Data::Unit_Type* Body);
  // After "end": the optional name that repeats Unit's, then ";".
  void Parse_End_Name(Data::Unit_Type* Unit);

  // -- Visibility (chapter 8) -------------------------------------------------------

  // From "use" to ";": the names are read in Names_Region (Region when
  // null), the packages used in Region.
  void Parse_Use_Clause(Data::Unit_Type* Region, bool In_Context_Clause, Data::Unit_Type* Names_Region = nullptr);
  void Parse_Use_Package_Clause(Data::Unit_Type* Region, bool In_Context_Clause, Data::Unit_Type* Names_Region);
  void Parse_Use_Type_Clause(Data::Unit_Type* Region, Data::Unit_Type* Names_Region);
  // One package name of a use clause: what it denotes, or null.
  Data_Type* Parse_Used_Package_Name(Data::Unit_Type* Region, bool In_Context_Clause);
  // From "renames" after a package's name.
  void Parse_Package_Renaming(Identifier* Name, Data::Unit_Type* Region);

  // -- Tasks and protected units (chapter 9) -------------------------------------

  // From "type" after "task" / "protected", and from the token after
  // "task" / "protected" (the single forms), in the declarative part of
  // Region; In_Specification: that part is a package specification's.
  void Parse_Task_Type_Declaration(Data::Unit_Type* Region);
  void Parse_Single_Task_Declaration(Data::Unit_Type* Region);
  void Parse_Protected_Type_Declaration(Data::Unit_Type* Region, bool In_Specification);
  void Parse_Single_Protected_Declaration(Data::Unit_Type* Region, bool In_Specification);
  // From the first item after "is" of a task or protected declaration to
  // the token after the end designator; the items go into Declaration, the
  // names of entry families and profiles are resolved in Region.
  void Parse_Task_Definition(Data::Active_Declaration* Declaration, Data::Unit_Type* Region);
  void Parse_Protected_Definition(Data::Active_Declaration* Declaration, Data::Unit_Type* Region,
                                  bool In_Specification);
  // From "entry" to the token after ";".
  void Parse_Entry_Declaration(Data::Active_Declaration* Declaration, Data::Unit_Type* Region);
  // Built: from the first name to the token after ";", objects in Declaration.
  void Parse_Protected_Component_Declaration(Data::Unit_Type* Declaration);
  void Parse_Task_Body(Data::Unit_Type* Region);
  void Parse_Protected_Body(Data::Unit_Type* Region);
  void Parse_Accept_Statement(Data::Unit_Type* Region);
  void Parse_Select_Statement(Data::Unit_Type* Region);
  void Parse_Delay_Statement(Data::Unit_Type* Region);
  void Parse_Abort_Statement(Data::Unit_Type* Region);

  // -- Generic units (chapter 12) -------------------------------------------------

  // From "generic": the formal part's new region, its Parent the region
  // that encloses the generic declaration.
  Data::Formal_Block* Parse_Generic_Formal_Part(Data::Unit_Type* Parent);
  // From "generic" in a declarative part, and its two forms.
  void Parse_Generic_Declaration(Data::Unit_Type* Region);
  void Parse_Generic_Subprogram_Declaration(Data::Unit_Type* Region, Data::Formal_Block* Formal_Part,
                                            bool Is_Function);
  void Parse_Generic_Package_Declaration(Data::Unit_Type* Region, Data::Formal_Block* Formal_Part);
  // Formal declarations into Formal_Part.
  void Parse_Formal_Object_Declaration(Data::Formal_Block* Formal_Part);
  void Parse_Formal_Type_Declaration(Data::Formal_Block* Formal_Part);
  void Parse_Formal_Subprogram_Declaration(Data::Formal_Block* Formal_Part, bool Is_Function);
  void Parse_Formal_Package_Declaration(Data::Formal_Block* Formal_Part);
  // From "new" after "package P is" / "procedure P is" in a declarative part.
  void Parse_Package_Instantiation(Identifier* Name, Data::Unit_Type* Region);
  void Parse_Subprogram_Instantiation(Identifier* Name, Data::Unit_Type* Region);
  Data_Type* Parse_Generic_Unit_Name(Data_Type* Region);
  Data_Type* Parse_Next_Generic_Unit_Name(Data_Type* Region);
  // The generic subprogram renaming that the last generic unit name denoted
  // (the name rules go on to the generic it renames), or null; set by
  // Name_Of's renaming step, read right after Parse_Generic_Unit_Name.
  Data_Type* Generic_Renaming = nullptr;
  // From "new": the generic unit and the instance it was named through.
  void Parse_Generic_Unit_Reference(Data_Type* Region, Data_Type*& Generic, Data_Type*& Through);
  // The actuals of an instantiation, a temporary of its reading: element
  // P - 1 is the actual for the formal at Position P (null when none was
  // given), one element per formal of the generic. View () shows them to
  // the model's constructors (First 1, Last the count), which copy them.
  struct Generic_Actuals {
    std::vector<Data_Type*> Elements;
    Data::Instance_Actuals View();
  };
  // The optional actual part after a generic unit's name, read in Region;
  // Instance (or null): the instantiation through which formal subprograms
  // are seen; Through (or null): the instance the generic was named through
  // (Con of Con.Graph), whose actuals stand for its generic's formal types in
  // the profiles of formal subprograms.
  Generic_Actuals Parse_Generic_Actual_Part(Data_Type* Generic, Data_Type* Region, Data_Type* Instance,
                                            const Data_Type* Through = nullptr);
  // The actual part of the instantiation named At (Parse_Generic_Actual_Part),
  // then its box defaults (Take_Box_Defaults).
  Generic_Actuals Parse_Instance_Actual_Part(Identifier* At, Data_Type* Generic, Data_Type* Region,
                                             Data_Type* Instance, const Data_Type* Through = nullptr);
  // The subprograms that the instantiation named At, in Region, takes for
  // the formal subprograms of Formal_Part with a box default whose actuals
  // Actuals omit: marked used, their use at At recorded.
  void Take_Box_Defaults(const Identifier* At, const Data::Formal_Block* Formal_Part, Data_Type* Region,
                         Generic_Actuals& Actuals, Data_Type* Instance, const Data_Type* Through);
  // Its associations, after "(", into Actuals; the subprogram actuals to
  // choose go to Subprogram_Actuals (not null).
  void Parse_Generic_Associations(const Data::Formal_Block* Formal_Part, Data_Type* Region, Data_Type* Instance,
                                  Generic_Actuals& Actuals);
  // The type an actual for a formal object of Expected is read with: the
  // actual given before Position for the formal type Expected is.
  static Data_Type* Type_Given_Before(Data_Type* Expected, const Data::Formal_Block* Formal_Part,
                                      const Generic_Actuals& Actuals, std::int64_t Position);
  // Where the actual at Current ends (the "," or ")" after it, outside
  // parentheses) when Expected, the type it is read with, is a formal type
  // of Formal_Part whose actual Actuals do not hold yet (a named association
  // gives it later); null otherwise, and when a ";" comes first. Reads
  // without the cursor.
  Lexical_Object* Awaited_Type_Actual_End(const Data_Type* Expected, const Data::Formal_Block* Formal_Part,
                                          const Generic_Actuals& Actuals) const;
  // A subprogram name given for a formal subprogram, to be chosen: Token
  // denotes First's chain, seen through Instance (or null), and the formal
  // subprograms of its name of the enclosing generic (Formals, the head of
  // their chain, or null); Position is the formal's.
  struct Subprogram_Actual {
    Identifier* Token;
    Data::Formal_Subprogram* Formal;
    Data_Type* First;
    Data_Type* Instance;
    Data_Type* Formals;
    std::int64_t Position;
  };
  // Those of the actual part being read (null outside one): chosen once its
  // last actual is read, with every actual for a formal type, wherever it
  // stands, standing for it ("+" => "+", E => T: the binary "+" on T).
  std::vector<Subprogram_Actual>* Subprogram_Actuals = nullptr;
  // The homograph that the subprogram name Name given for its Formal
  // denotes, First's chain then the Formals', in order: First when it has
  // no homographs and is no operator symbol read with Actuals; else the
  // first whose profile matches Formal's under Instance, or fits it with
  // Actuals (null: none) for its formal types and Through's actuals for its
  // generic's; else the first that an actual of a type derived from the
  // homograph's inherits; else the only one that fits where the formal's
  // parameters of types the model did not read fit any; else the predefined
  // operator for an operator symbol (Token), null for an identifier. A
  // homograph that a declaration of the package the name is selected from
  // overrides is none of them (Data::Overridden_Along).
  static Data_Type* Chosen_Subprogram_Actual(const Subprogram_Actual& Name, const Data::Instance_Actuals* Actuals,
                                             const Data_Type* Through);
  // The steps of Chosen_Subprogram_Actual that weigh the profiles, whatever
  // the number of candidates: the first that matches or fits, else the one
  // inherited, else the only one that fits with the unread types; null when
  // none does.
  static Data_Type* Fitting_Subprogram_Actual(const Subprogram_Actual& Name, const Data::Instance_Actuals* Actuals,
                                              const Data_Type* Through);
  // Whether Name has a candidate besides First.
  static bool Has_Homographs(const Subprogram_Actual& Name);
  // The formal subprograms named like Token of the innermost generic
  // enclosing Region that has one (the head of their chain), for a direct
  // name whose First is no formal subprogram itself; else null.
  static Data_Type* Enclosing_Formal_Subprograms(const Data_Type* First, const Identifier* Token, Data_Type* Region);

  // -- Representation clauses (chapter 13) ---------------------------------------

  // From "for".
  void Parse_Representation_Clause(Data::Unit_Type* Region);
  // After "use" of a clause for a stream attribute: the subprogram named,
  // chosen by the attribute's profile for Entity; whether it was read so.
  bool Stream_Subprogram_Name(Data_Type* Region, Data_Type* Entity);

  // -- Pragmas (chapter 2) ----------------------------------------------------------

  // Built: from "pragma" to the token after ";"; the argument list after
  // its "(" to the token after its ")", each argument an expression.
  void Parse_Pragma(Data_Type* Region);
  void Parse_Pragma_Arguments(Data_Type* Region);
  // The first token of the pragma argument being read as an expression,
  // null elsewhere: a subprogram's name that is the whole argument names
  // the subprogram (Subprogram_Arm).
  const Lexical_Object* Pragma_Argument = nullptr;
  // Pragmas while Current is "pragma"; whether there was one.
  bool Parse_Pragmas(Data_Type* Region);

  // -- Guards, for tests ------------------------------------------------------------

  // The Advances of this parse so far, and how many it may make.
  std::int64_t Advances() const { return Advances_; }
  std::int64_t Reading_Budget() const { return Budget_; }
  // The lexical tokens of the unit's list when the parse began.
  std::int64_t Lexical_Tokens() const { return Lexical_Tokens_; }

 private:
  friend class Cursor<Rules>;

  // -- The cursor's hooks -----------------------------------------------------------

  // Error (END_OF_FILE_ERROR, none).
  [[noreturn]] void At_End_Of_File();
  // One more Advance; the one past the reading budget ends the parse with
  // Not_Implemented ("Reading budget").
  void Count_Advance() {
    if (++Advances_ > Budget_) {
      Not_Implemented("Reading budget");
    }
  }

  // -- Profiles, discriminants and components: steps -------------------------------

  // An optional default: after ":=", the expression read in Context, its
  // type left in Last_Operand_Type; whether ":=" was there.
  bool Parse_Default(Expression_Context& Context);
  // An optional mode ("in", "in out", "out") of a parameter or a formal
  // object: read and dropped.
  void Parse_Mode();

  // -- Records: steps ---------------------------------------------------------------
  //
  // The steps of a record definition, on its type declaration's state;
  // Components collects the objects of every component declaration read,
  // at any depth of variant parts.

  // The component list, then "end" "record": the components collected.
  Data::List Parse_Record_Components(Type_Declaration_State& Type);
  // Component items, pragmas, a variant part, or "null" ";".
  void Parse_Component_List(Type_Declaration_State& Type, Data::List& Components);
  // One component declaration or representation clause.
  void Parse_Component_Item(Type_Declaration_State& Type, Data::List& Components);
  // From "case" to the ";" after "end" "case"; one nesting level.
  void Parse_Variant_Part(Type_Declaration_State& Type, Data::List& Components);

  // -- Declarations and types: helpers ------------------------------------------

  // The bounds of a type's range: simple expression ".." simple expression.
  void Parse_Type_Bounds(Expression_Context& Context);
  // The type of a number whose expression has type Value.
  static Data_Type* Number_Type_Of(Data_Type* Value);
  // What a name found as a subtype mark stands for: a type, or none.
  static Data_Type* Type_Denoted_By(Data_Type* Found);
  // Item is a type declaration, a formal type or a type seen through an
  // instance (a task or protected body is none of them).
  static bool Is_Type(const Data_Type* Item);

  // -- Generic units: steps ---------------------------------------------------------

  // After "tagged" of a formal type: ["limited"] "private" (traced with
  // Words), else NOT_IMPLEMENTED What.
  void Parse_Formal_Tagged_Private(Identifier* Name, Data::Formal_Block* Formal_Part, std::string_view Words,
                                   std::string_view What);
  // From "new" of a formal derived type; declares it as a private type.
  void Parse_Formal_Derived_Type(Identifier* Name, Data::Formal_Block* Formal_Part);
  // From the designated mark of a formal access-to-object type.
  void Parse_Formal_Access_Type(Identifier* Name, Data::Formal_Block* Formal_Part);
  // From "renames" of a generic subprogram renaming: the renamed unit (its
  // last identifier linked, marked used), or null.
  Data_Type* Parse_Renamed_Generic_Subprogram(Data_Type* Region);
  // A formal subprogram's default name, from Start again (the cursor put
  // back after it): its last identifier linked to the homograph with
  // Profile, marked used; left as it was when none has it.
  void Resolve_Formal_Default(Lexical_Object* Start, Data::Profile* Profile, Data::Formal_Block* Formal_Part);

  // -- Tasks and protected units: steps ----------------------------------------------

  // The items of a task or protected definition (Is_Protected: operations
  // and, after "private", components too), from the first to the token
  // after the end designator.
  void Parse_Definition_Items(Data::Active_Declaration* Declaration, Data::Unit_Type* Region,
                              bool In_Specification, bool Is_Protected);
  // After "end" of a task or protected definition: the optional name of the
  // unit, linked to what the unit's name denotes (the type of a type form).
  void Parse_Definition_End(const Data::Active_Declaration* Declaration);
  // From "procedure" / "function" among the items of a protected definition
  // or body: a declaration or (unless In_Specification) a body in Scope,
  // its profile read in Profile_Region.
  void Parse_Protected_Operation(Data::Unit_Type* Scope, Data::Unit_Type* Profile_Region,
                                 bool In_Specification, bool Is_Function);
  // From "entry" in a protected body to the token after its ";".
  void Parse_Entry_Body(Data::Unit_Type* Protected_Body);
  // The parts of a select statement, all read in Region.
  void Parse_Guard(Data::Unit_Type* Region);
  void Parse_Select_Alternative(Data::Unit_Type* Region);
  void Parse_Or_Alternatives(Data::Unit_Type* Region);
  void Parse_Accept_Alternatives(Data::Unit_Type* Region);
  void Parse_Entry_Call_Alternative(Data::Unit_Type* Region);
  void Parse_Abortable_Part(Data::Unit_Type* Region);

  // -- Statements: steps ----------------------------------------------------------

  // One exception handler, from after its "when" to the end of its
  // statements; True when a "when" follows for the next one.
  bool Parse_Exception_Handler(Data::Unit_Type* Region);
  // A condition read in Region expecting Boolean (none while Standard is
  // read), its type kept in Last_Operand_Type.
  void Parse_Condition(Data::Unit_Type* Region);

  // -- Expressions, constraints and aggregates: private steps -----------------

  // One relation of an expression.
  Data_Type* Parse_Relation(Expression_Context& Context);
  // The type of a relation whose operator is K and whose operands have the
  // types Left and Right (either null when unknown).
  Data_Type* Relation_Type(Expression_Context& Context, Lexeme_Kind K, Data_Type* Left, Data_Type* Right);
  // The function of the user's that an infix operator K (relational, adding
  // or multiplying) calls in Region on operands of the types Left and Right
  // (null: unknown, taken by any parameter): among the visible functions of
  // K's designator (Visible_Declaration, then the formal subprograms of the
  // designator of the enclosing generics, which only their homographs hide)
  // with two parameters that take the
  // operands, those that take them as their parameters' own types (or
  // classes) before those that take one only as a type derived from its
  // parameter's specific type; in each, those whose result matches Expected
  // first, then the nearest (Data::Acceptance_Distance summed), then the
  // first in chain order. Marked used. Null when none, or when the first so
  // ranked has another result than Expected and not Any_Result.
  Data_Type* Infix_Operator(Data_Type* Region, Lexeme_Kind K, Data_Type* Left, Data_Type* Right,
                            Data_Type* Expected, bool Any_Result);
  // The type that a binary adding or multiplying operator K gives where a
  // function of the user's (Infix_Operator) takes the operands' types Left
  // and Right, both known: its result; null when none does, or when the
  // predefined operator takes the operands too and no such function has the
  // expected result.
  Data_Type* Operator_Result(Expression_Context& Context, Lexeme_Kind K, Data_Type* Left, Data_Type* Right);
  // The result type of the function of the user's that a unary operator K
  // ("+", "-", "abs", "not") calls in Context on an operand of the type
  // Operand (null: unknown, and then none): among the visible functions of
  // K's designator with one parameter that takes it, one whose result
  // matches the expected type first, then the nearest, then the first in
  // chain order; marked used. Null when none, or when the one so chosen has
  // another result than the expected one and the predefined operator takes
  // the operand.
  Data_Type* Unary_Operator_Result(Expression_Context& Context, Lexeme_Kind K, Data_Type* Operand);
  // The types that the declarations of a binary adding or multiplying
  // operator K ask for of its right operand where its left one is of the
  // type Left (RM 8.6(22-24), 4.5): the right parameters' types of the
  // visible functions of K's designator with two parameters whose left one
  // takes Left, each once, those whose result matches Expected first, then
  // in chain order. An aggregate takes the first of a composite type, a
  // name without lists that the working type gives no type each in turn.
  // None when Left is unknown or universal. Nothing is marked.
  std::vector<Data_Type*> Right_Operand_Types(Data_Type* Region, Lexeme_Kind K, Data_Type* Left, Data_Type* Expected);
  // The operand at Start read again expecting Expected; the cursor returns.
  Data_Type* Read_Operand_Again(Data_Type* Region, Lexical_Object* Start, Data_Type* Expected);
  class Tentative_Reading;
  // A simple expression's reading under way (Parse_Simple_Expression).
  struct Simple_Expression_Walk;
  // The name of the designator of the operator K, as its declaration's name
  // token holds it; made once a parse (names live as long as the tokens).
  Compound_Names::Name Operator_Designator(Lexeme_Kind K);
  std::array<Compound_Names::Name, static_cast<std::size_t>(Lexeme_Kind::ERROR) + 1> Operator_Designators_{};
  // The logical operators of an expression after its first relation
  // (Parse_Expression): the relation from First, of the type Result, read
  // under Reading, with Chain at Current.
  [[gnu::noinline]] Data_Type* Parse_Logical_Chain(Expression_Context& Context, Lexical_Object* First,
                                                   Data_Type* Result, Lexeme_Kind Chain, Tentative_Reading& Reading);
  // A relation after its left operand (Parse_Relation): the operand from
  // First, read in Left under Reading, of the type Result, with the
  // relational operator, "not" or "in" K at Current.
  [[gnu::noinline]] Data_Type* Parse_Relation_Operator(Expression_Context& Context, Expression_Context& Left,
                                                       Lexical_Object* First, Data_Type* Result, Lexeme_Kind K,
                                                       Tentative_Reading& Reading);
  // What the first reading of the two operands of an operator found: where
  // each begins and where the left one must end (the operator), each one's
  // type and, for an operand that is one call chosen among homographs, the
  // first of them (Homographs_Of_Operand). Right_End: where the right one
  // ended, where it must end when read again (null: where it ends as read;
  // the left one ends at the operator). Taken_Back: the first reading's
  // marks were taken back.
  struct Operand_Pair {
    Lexical_Object* Left_First = nullptr;
    Lexical_Object* Operator = nullptr;
    Lexical_Object* Right_First = nullptr;
    Data_Type* Left = nullptr;
    Data_Type* Left_Homographs = nullptr;
    Data_Type* Right = nullptr;
    Data_Type* Right_Homographs = nullptr;
    Lexical_Object* Right_End = nullptr;
    bool Taken_Back = false;
  };
  // The token at which the next Parse_Simple_Expression stops as at an end
  // (an operand of an arithmetic operator read again); null: none. Taken by
  // that call alone.
  Lexical_Object* Operand_Stop = nullptr;
  // The first homograph of the call that decides the type of the operand
  // from First to Current (the call alone, or the call a sign, "abs", "**"
  // or a literal beside it keeps the type of); null when there is none.
  Data_Type* Homographs_Of_Operand(const Lexical_Object* First) const;
  // The operands of an operator K (an arithmetic, relational or logical
  // one, or a short-circuit form's word), first read as Pair tells and not of one
  // type, read again with the types that a declaration of the operator
  // takes, where both take them: two of one type (the right operand's, one
  // of the results of either operand's homographs), or the two parameter
  // types of a function of the user's for K. Read reads one operand. True:
  // Pair holds the types so read, Current is after the right operand.
  // False: none fits; where Pair.Taken_Back the first reading's marks were
  // taken back (First_Reading) and the caller reads it again, otherwise
  // nothing was done.
  bool Operands_Of_One_Type(Data_Type* Region, Lexeme_Kind K, Operand_Pair& Pair,
                            Data_Type* (Rules::*Read)(Expression_Context&), Tentative_Reading& First_Reading);
  // A relation's operands read again after a first reading (Pair) whose
  // types differ: Operands_Of_One_Type, else as they were first (Left
  // expected of the left operand, then its type of the right one). The
  // operands' types.
  std::pair<Data_Type*, Data_Type*> Relation_Operands_Again(Expression_Context& Left, Lexeme_Kind K, Operand_Pair& Pair,
                                                            Tentative_Reading& First_Reading);
  // A membership test's operands read again from First, the left operand
  // expecting Range_Type, the type of the range or subtype mark at
  // Range_First, and the range the left operand's type so read, when that
  // matches Range_Type; otherwise read again as they were first (Left
  // expected of the left operand, then its type of the range).
  void Membership_Operands_Again(Expression_Context& Left, Lexical_Object* First, Lexical_Object* Range_First,
                                 Data_Type* Range_Type);
  // The type of a membership test's range or subtype mark at Start, read
  // ahead with none expected; null when unknown or universal.
  Data_Type* Membership_Type(Data_Type* Region, Lexical_Object* Start);
  // Whether the range or subtype mark at Start holds no "(" (no call, no
  // index) before its end.
  static bool Reads_No_Call(const Lexical_Object* Start);

  // The working state of one parenthesised primary, shared by its readers:
  // the caller's context, the result so far and the instance through which
  // the expected type is seen.
  // Associations: a "=>", ",", "others", "with" or "null record" was read
  // at the aggregate's own level (the list is no parenthesised expression).
  struct Aggregate_Reading {
    Expression_Context& Context;
    Data_Type* Result;
    Data_Type* Instance;
    bool Associations = false;
  };
  void Parse_Aggregate_Of(Aggregate_Reading& Reading, Data_Type* T, bool Full_View);
  Data::Array_Definition* Definition_Of(Data_Type* Array);
  void Parse_Untyped_Aggregate(Aggregate_Reading& Reading);
  static void Drop_Elementary_Result(Aggregate_Reading& Reading, const Data_Type* T);
  void Parse_Enumeration_Aggregate(Aggregate_Reading& Reading, Data_Type* Enumeration);
  bool Parse_Extension_Aggregate(Aggregate_Reading& Reading, Data::Record_Type& Record);
  void Parse_Record_Aggregate(Aggregate_Reading& Reading, Data::Record_Type& Record);

  // The state of one array aggregate: the region of the new contexts, the
  // array definition, the instance (or null) and whether rows of the last
  // row dimension may be string literals (a character component type).
  struct Array_Reading {
    Data_Type* Region;
    const Data::Array_Definition& Definition;
    Data_Type* Instance;
    bool String_Rows = false;
    Data_Type* Actual(Data_Type* T) const;
  };
  void Parse_Array_Aggregate(const Array_Reading& Reading, std::int32_t Dimension);
  bool Parse_Named_Array_Associations(const Array_Reading& Reading, std::int32_t Dimension);
  Data_Type* Parse_Array_Choice(Expression_Context& Choice);
  void Parse_Others_Component(const Array_Reading& Reading, std::int32_t Dimension);
  void Parse_Array_Component(const Array_Reading& Reading, std::int32_t Dimension);

  std::int64_t Advances_ = 0;
  std::int64_t Budget_ = 0;
  std::int64_t Lexical_Tokens_ = 0;
  std::int64_t Literal_Walk_ = 0;  // what the literal searches may still look at
  // The walks Find_Kept_Literal keeps: one region's (Unit, Inside, Instance)
  // for one name, valid while Data::Literal_Declarations is Kept_At_.
  struct Walk_Key {
    std::int32_t Name;
    const Data_Type* Unit;
    const Data_Type* Instance;
    bool Inside;
    bool operator==(const Walk_Key&) const = default;
  };
  struct Walk_Hash {
    std::size_t operator()(const Walk_Key& Key) const noexcept {
      std::size_t H = std::hash<std::int32_t>{}(Key.Name);
      H = H * 31 + std::hash<const Data_Type*>{}(Key.Unit);
      H = H * 31 + std::hash<const Data_Type*>{}(Key.Instance);
      return H * 2 + (Key.Inside ? 1 : 0);
    }
  };
  std::unordered_map<Walk_Key, Data::Literal_Search, Walk_Hash> Kept_Walks_;
  std::uint64_t Kept_At_ = 0;

  // The readings of actuals kept while the homographs of the outermost call
  // being resolved are tried (Read_Actual); dropped when it is resolved.
  // A reading is the same where it starts at the same token in the same
  // region, expecting the same type, in the same state of the rules that
  // change what a name denotes.
  struct Reading_Key {
    const Lexical_Object* Start;
    const Data_Type* Region;
    const Data_Type* Expected;
    const Data_Type* Instance;  // an expected view of an instance: its item above, the instance here
    const Data::Record_Type* Record;
    const Data::List* Discriminants;
    const void* Subprogram_Actuals;
    bool Unknown_Call;
    bool Class_Wide;
    bool Membership_Range;
    bool operator==(const Reading_Key&) const = default;
  };
  struct Reading_Hash {
    std::size_t operator()(const Reading_Key& Key) const noexcept {
      std::size_t H = std::hash<const void*>{}(Key.Start);
      H = H * 31 + std::hash<const void*>{}(Key.Region);
      H = H * 31 + std::hash<const void*>{}(Key.Expected);
      H = H * 31 + std::hash<const void*>{}(Key.Instance);
      H = H * 31 + std::hash<const void*>{}(Key.Record);
      H = H * 31 + std::hash<const void*>{}(Key.Discriminants);
      H = H * 31 + std::hash<const void*>{}(Key.Subprogram_Actuals);
      return H * 8 + (Key.Unknown_Call ? 1 : 0) + (Key.Class_Wide ? 2 : 0) + (Key.Membership_Range ? 4 : 0);
    }
  };
  // What one reading found and left: its type and end, the parse state it
  // set, its tokens from Start to before End, the place of the links
  // journal (Token::Links_Journal) where their links were last as the
  // reading left them (Links_Place), and its marks (Data::Marks_Record, [Marks_First .. Marks_End): those it
  // asked for and the kept readings it took again; gathered, each
  // declaration once, in Kept_Marks_[Gathered_First ..][.. Gathered_Count]
  // when it is first taken again). Number: its place in Kept_List_, from 1.
  struct Kept_Reading {
    Data_Type* Type;
    Lexical_Object* End;
    Identifier* Last_Identifier;
    Data_Type* Value_List_Result;
    Data_Type* Last_Operand;
    bool Is_Class_Wide;
    bool No_Name_Seen;
    bool Denotes_Nothing;
    bool Slice;
    Lexical_Object* Start;
    std::size_t Links_Place;
    std::size_t Marks_First;
    std::size_t Marks_End;
    std::size_t Number;
    enum class Gathering : std::uint8_t { Not_Yet, Under_Way, Done } Gathered;
    std::size_t Gathered_First;
    std::size_t Gathered_Count;
  };
  std::unordered_map<Reading_Key, Kept_Reading, Reading_Hash> Kept_Readings_;
  std::vector<Kept_Reading*> Kept_List_;
  std::vector<Data::Declaration_Type*> Kept_Marks_;
  // Links K's identifiers again to what its reading left them denoting.
  void Put_Back_Links(Kept_Reading& K);
  // Open from the end of the first reading kept to the end of the
  // outermost call's resolution: the changes of links before that end are
  // never asked about.
  std::optional<Token::Links_Journal> Links_Journal_;
  // Marks again what K marked, and what the kept readings that ended in it
  // or that it took again marked.
  void Mark_Again(Kept_Reading& K);
  // Gathers what K marked (Kept_Reading), first what the readings in it
  // marked.
  void Gather_Marks(Kept_Reading& K);
  // Gather_Marks' working lists, kept from one gathering to the next: the
  // marks and the readings found, stacked (a gathering runs those of the
  // readings in it while its own are open, each above the one around it),
  // and the marks in their order with their first places.
  std::vector<Data::Declaration_Type*> Gathering_Marks_;
  std::vector<std::size_t> Gathering_Readings_;
  std::vector<std::pair<Data::Declaration_Type*, std::size_t>> Gathering_Order_;
  // The calls being resolved (Resolve_Overloaded_Call,
  // Resolve_Inherited_Operation) around Current; the outermost one's
  // Call_Reading drops the kept readings when it ends.
  int Call_Depth_ = 0;
  class Call_Reading;
  // A reading whose marks may be taken back (a read-ahead, a try): Take_Back
  // unmarks what it marked anew (Data::Marks_Journal). The readings of
  // actuals kept meanwhile stay kept: one taken again marks again what it
  // marked (Mark_Again).
  class Tentative_Reading {
   public:
    explicit Tentative_Reading(Rules&) {}
    Tentative_Reading(const Tentative_Reading&) = delete;
    Tentative_Reading& operator=(const Tentative_Reading&) = delete;
    void Take_Back() { Journal_.Take_Back(); }

   private:
    Data::Marks_Journal Journal_;
  };
  // Rules that begin where the rule that called them began (an expression,
  // its relation, its simple expression) each open a reading there: the
  // caller hands its own on (Handed_Reading_, taken at the callee's entry)
  // and it serves for the callee's, as nothing the callee's would take back
  // was marked meanwhile: the caller sets it right before the call, and the
  // only reading between (a membership test's range read ahead for its
  // type, Membership_Type) takes back what it marked. Without one handed
  // on, the callee opens Own.
  Tentative_Reading* Handed_Reading_ = nullptr;
  Tentative_Reading* Take_Handed_Reading() { return std::exchange(Handed_Reading_, nullptr); }
  Tentative_Reading& Reading_Here(Tentative_Reading* Handed, std::optional<Tentative_Reading>& Own) {
    return Handed != nullptr ? *Handed : Own.emplace(*this);
  }
};

// ---------------------------------------------------------------------------
// Reading statistics, for the benchmarks

// The parse that made the most Advances per lexical token of its unit since
// the last reset (finished or stopped at an error alike), and its file.
struct Reading_Peak {
  std::int64_t Advances = 0;
  std::int64_t Lexical_Tokens = 0;
  std::string File;
  double Ratio() const {
    return Lexical_Tokens > 0 ? static_cast<double>(Advances) / static_cast<double>(Lexical_Tokens) : 0.0;
  }
};
const Reading_Peak& Highest_Reading();
void Reset_Highest_Reading();

// ---------------------------------------------------------------------------
// Test hooks

namespace Testing {

// Runs Rule in place of the compilation-unit rule, guarded as Process guards
// a parse (END_OF_FILE_EXPECTED after it when tokens are left included).
void Run(Data::Unit_Type* Unit, Language_Mode Mode, const std::function<void(Rules&)>& Rule);

// Parses made from now on may advance Advances times (0: the real budget).
void Limit_Reading_Budget(std::int64_t Advances);

// The level of the depth counter of the calling thread.
int Nesting_Depth();

}  // namespace Testing

}  // namespace Ada_95::Token::Parser
