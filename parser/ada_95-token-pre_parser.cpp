#include "parser/ada_95-token-pre_parser.hpp"

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "declarations/ada_95-token-data-library.hpp"
#include "parser/ada_95-token-cursor.hpp"
#include "platform/log.hpp"
#include "platform/pools.hpp"
#include "platform/storage.hpp"
#include "source/file_search.hpp"
#include "tokens/ada_95-token.hpp"

namespace Ada_95::Token::Pre_Parser {

namespace {

using K = Lexeme_Kind;

// Ends one pre-parse once its error is in the token list. Thrown only by
// Pre_Parse::Error, caught only by Process.
struct Reported_Error {};

// The state of one pre-parse: the entry whose list it reads and writes, the
// unit that the file's name announces, and the cursor (Cursor<Pre_Parse>:
// its checked reads end the pre-parse with NOT_IMPLEMENTED without a token
// when the list has ended; no reading budget). The rules read Current
// directly (Direct_Kind) and advance under the check; only the main walk
// asks whether there is a current token at all.
class Pre_Parse : public Cursor<Pre_Parse> {
 public:
  Pre_Parse(Data::Library::Library_Entry& Entry, const File_Search::Unit_File& Expected, const Object* First)
      : Cursor(Next_Lexical(First)), entry_(Entry), expected_(Expected) {}

  // The first library unit of the file; a unit its name needs but that
  // cannot be used (a parent whose file holds no unit) is reported at the
  // component of the name that names it.
  Data::Unit_Type* Walk();

 private:
  friend class Cursor<Pre_Parse>;

  // -- Errors and the cursor's hooks ------------------------------------------

  // Kind at Token (null: after the last lexical token) into the entry's list,
  // then the end of the pre-parse. An error token given as Token records
  // nothing: the earlier error stays the file's first.
  [[noreturn]] void Error(Error_Kind Kind, Object* Token);
  // SYNTAX_ERROR at the current token.
  [[noreturn]] void Syntax_Error() { Error(Error_Kind::SYNTAX_ERROR, Current); }
  // The record "!!! PREPARSER: " Text, then NOT_IMPLEMENTED at the current
  // token.
  [[noreturn]] void Not_Implemented(std::string_view Text);
  // The end-of-list reaction: NOT_IMPLEMENTED without a token.
  [[noreturn]] void At_End_Of_File() { Error(Error_Kind::NOT_IMPLEMENTED, nullptr); }
  // Advances are not counted.
  void Count_Advance() {}
  // Advances until the current token is ";" (staying when it is one).
  void Skip_To_Semicolon() {
    while (Direct_Kind() != K::SEMICOLON) {
      Advance();
    }
  }

  // -- Rules ------------------------------------------------------------------

  Data::Unit_Type* Compilation_Unit();
  Token_Array Unit_Name();
  void Check_Unit(Token_Array Names, File_Search::File_Kind Kind);
  Data::Unit_Type* Subprogram_Form();
  Data::Unit_Type* Package_Form();
  Data::Unit_Type* Generic_Unit();
  Data::Unit_Type* Generic_Package();
  Data::Unit_Type* Generic_Subprogram();
  [[noreturn]] void Subunit() { Not_Implemented("Subunit"); }

  Data::Library::Library_Entry& entry_;
  const File_Search::Unit_File& expected_;
};

void Pre_Parse::Error(Error_Kind Kind, Object* Token) {
  Token_List List = Data::Library::Tokens_Of(entry_);
  Report_Error(Kind, Token, List);
  Data::Library::Set_Tokens(entry_, List);
  throw Reported_Error{};
}

void Pre_Parse::Not_Implemented(std::string_view Text) {
  Log::Write("!!! PREPARSER: " + std::string(Text));
  Error(Error_Kind::NOT_IMPLEMENTED, Current);
}

// -- Compilation unit -----------------------------------------------------------
// The first library unit of the file, after its context clause:
//   compilation_unit ::= {context_item} library_item
//   context_item     ::= with_clause | use_clause | pragma
//   library_item     ::= [private] library_unit_declaration | library_unit_body
//                      | [private] library_unit_renaming_declaration | subunit
// Context items are skipped to their ";". "private" before the unit is noted
// in its entry (Is_Private: a private child of whatever form; the parse
// rejects it before a body). A walk that runs out of tokens between items
// found no unit: null, no error.
// Errors: SYNTAX_ERROR at a word that starts no library item (after
// "private": at a word other than "procedure", "function", "package" or
// "generic"); NOT_IMPLEMENTED at "separate" (after "!!! PREPARSER: Subunit");
// UNIT_NAME_ERROR at the component of the unit's name that names a parent
// whose file holds no unit (at the unit's own name for Standard), that
// parent recorded as the unit the file is blocked by (the error lines name
// the parent's failure in its place); those of the forms below.
Data::Unit_Type* Pre_Parse::Walk() {
  try {
    return Compilation_Unit();
  } catch (const Data::Unusable_Unit& X) {
    entry_.Blocked_By = X.Cause;
    Error(Error_Kind::UNIT_NAME_ERROR, X.Where);
  }
}

Data::Unit_Type* Pre_Parse::Compilation_Unit() {
  while (Current != nullptr) {
    switch (Direct_Kind()) {
      case K::IS_WITH:
      case K::IS_USE:
      case K::IS_PRAGMA:
        Skip_To_Semicolon();
        Advance();
        break;
      case K::IS_PRIVATE:
        Advance();
        entry_.Is_Private = true;
        switch (Direct_Kind()) {
          case K::IS_PROCEDURE:
          case K::IS_FUNCTION:
            return Subprogram_Form();
          case K::IS_PACKAGE:
            return Package_Form();
          case K::IS_GENERIC:
            return Generic_Unit();
          default:
            Syntax_Error();
        }
      case K::IS_PROCEDURE:
      case K::IS_FUNCTION:
        return Subprogram_Form();
      case K::IS_PACKAGE:
        return Package_Form();
      case K::IS_GENERIC:
        return Generic_Unit();
      case K::IS_SEPARATE:
        Subunit();
      default:
        Syntax_Error();
    }
  }
  return nullptr;
}

// -- Unit name ------------------------------------------------------------------
// The dotted name of a library unit, the current token its first component:
//   defining_program_unit_name ::= [parent_unit_name .] defining_identifier
// A first pass counts the components (dots are looked at, nothing else), a
// second takes them; the array goes into the unit's bucket, where it stays
// whatever follows. The current token is then the one after the name.
// Errors: SYNTAX_ERROR at a component that is no identifier (or operator
// symbol); NOT_IMPLEMENTED without a token when the list ends after a ".".
Token_Array Pre_Parse::Unit_Name() {
  Lexical_Object* const Start = Current;
  std::size_t Count = 1;
  Advance();
  while (Direct_Kind() == K::PERIOD) {
    Advance();
    Advance();
    ++Count;
  }
  Object** Names = Storage::New_Array<Object*>(Pools::Object_Pool, Count);
  Current = Start;
  for (std::size_t I = 0; I < Count; ++I) {
    Expect(K::IDENTIFIER);
    Names[I] = Current;
    Advance();
    if (I + 1 < Count) {
      Advance();
    }
  }
  return Token_Array(Names, Count);
}

// -- Unit check -----------------------------------------------------------------
// The unit read against the unit the file's name announces: first the kind
// (specification or body), then the components one by one, by identity, so
// letter case does not count.
// Errors: UNIT_KIND_ERROR at the name's last component; UNIT_NAME_ERROR at
// the first component that differs, at the first one too many, or at the
// current token when the name has too few.
void Pre_Parse::Check_Unit(Token_Array Names, File_Search::File_Kind Kind) {
  if (Kind != expected_.Kind) {
    Error(Error_Kind::UNIT_KIND_ERROR, Names.back());
  }
  const auto Expected_Count = static_cast<std::size_t>(expected_.Count);
  for (std::size_t I = 0; I < Expected_Count; ++I) {
    if (I >= Names.size()) {
      Error(Error_Kind::UNIT_NAME_ERROR, Current);
    }
    if (static_cast<const Name_Object*>(Names[I])->Name->Id != expected_.Parts[I]->Id) {
      Error(Error_Kind::UNIT_NAME_ERROR, Names[I]);
    }
  }
  if (Names.size() > Expected_Count) {
    Error(Error_Kind::UNIT_NAME_ERROR, Names[Expected_Count]);
  }
}

// -- Subprogram form ------------------------------------------------------------
// A library subprogram, read as far as tells a declaration from a body:
//   subprogram_declaration ::= (procedure | function) defining_program_unit_name
//                              [parameter_and_result_profile] ;
//   subprogram_body        ::= (procedure | function) defining_program_unit_name
//                              [parameter_and_result_profile] is ...
// The profile is stepped over token by token, parentheses counted, so the
// ";" between parameters does not end it. Whatever follows "is" (but "new")
// makes a body.
// Errors: SYNTAX_ERROR at a ")" with none open and at an "is" inside
// parentheses; NOT_IMPLEMENTED at "renames" (after "!!! PREPARSER:
// Library_Subprogram (renames)") and at the token after "is new" (after
// "!!! PREPARSER: Library_Subprogram (new)"); the unit check's errors.
Data::Unit_Type* Pre_Parse::Subprogram_Form() {
  Advance();
  const Token_Array Names = Unit_Name();
  int Depth = 0;
  for (;;) {
    switch (Direct_Kind()) {
      case K::LEFT_PARENTHESIS:
        ++Depth;
        break;
      case K::RIGHT_PARENTHESIS:
        if (Depth == 0) {
          Syntax_Error();
        }
        --Depth;
        break;
      case K::IS_IS:
        if (Depth != 0) {
          Syntax_Error();
        }
        Advance();
        if (Direct_Kind() == K::IS_NEW) {
          Advance();
          Not_Implemented("Library_Subprogram (new)");
        }
        Check_Unit(Names, File_Search::File_Kind::Body_Kind);
        return Data::New_Library_Subprogram_Body(Names, &entry_);
      case K::SEMICOLON:
        if (Depth == 0) {
          Check_Unit(Names, File_Search::File_Kind::Spec_Kind);
          return Data::New_Library_Subprogram_Declaration(Names, &entry_);
        }
        break;
      case K::IS_RENAMES:
        Not_Implemented("Library_Subprogram (renames)");
      default:
        break;
    }
    Advance();
  }
}

// -- Package form ---------------------------------------------------------------
// A library package in any of its forms:
//   package_declaration ::= package defining_program_unit_name is ...
//   package_body        ::= package body defining_program_unit_name ...
//   generic_instantiation ::= package defining_program_unit_name is new ...
//   package_renaming_declaration ::= package defining_program_unit_name renames ...
// An instantiation is not checked against the file's name: it may stand in any file.
// Errors: SYNTAX_ERROR at the token after the name when it is neither "is"
// nor "renames"; the unit check's errors.
Data::Unit_Type* Pre_Parse::Package_Form() {
  Advance();
  if (Direct_Kind() == K::IS_BODY) {
    Advance();
    const Token_Array Names = Unit_Name();
    Check_Unit(Names, File_Search::File_Kind::Body_Kind);
    return Data::New_Library_Package_Body(Names, &entry_);
  }
  const Token_Array Names = Unit_Name();
  switch (Direct_Kind()) {
    case K::IS_IS:
      Advance();
      if (Direct_Kind() == K::IS_NEW) {
        Advance();
        return Data::New_Library_Package_Instantiation(Names, &entry_);
      }
      Check_Unit(Names, File_Search::File_Kind::Spec_Kind);
      return Data::New_Library_Package_Specification(Names, &entry_);
    case K::IS_RENAMES:
      Check_Unit(Names, File_Search::File_Kind::Spec_Kind);
      return Data::New_Library_Package_Renaming(Names, &entry_);
    default:
      Syntax_Error();
  }
}

// -- Generic form ---------------------------------------------------------------
// A generic library unit, its formal part skipped item by item:
//   generic_declaration ::= generic {generic_formal_parameter_declaration | use_clause}
//                           (subprogram_specification | package_specification)
//   generic_renaming_declaration ::= generic (package | procedure | function)
//                                    defining_program_unit_name renames ...
// A formal item runs to its ";"; one with a ";" inside parentheses (a formal
// subprogram's parameters, a discriminant part) is skipped in pieces, each
// piece after such a ";" starting with a name.
// Errors: SYNTAX_ERROR at a word that starts no formal item and no unit.
Data::Unit_Type* Pre_Parse::Generic_Unit() {
  for (;;) {
    Advance();
    switch (Direct_Kind()) {
      case K::IS_PRAGMA:
      case K::IS_USE:
      case K::IS_WITH:
      case K::IS_TYPE:
      case K::IDENTIFIER:
        Skip_To_Semicolon();
        break;
      case K::IS_FUNCTION:
      case K::IS_PROCEDURE:
        return Generic_Subprogram();
      case K::IS_PACKAGE:
        return Generic_Package();
      default:
        Syntax_Error();
    }
  }
}

// The generic package after its formal part:
//   package defining_program_unit_name (is | renames) ...
// Errors: SYNTAX_ERROR at the token after the name when it is neither "is"
// nor "renames"; the unit check's errors.
Data::Unit_Type* Pre_Parse::Generic_Package() {
  Advance();
  const Token_Array Names = Unit_Name();
  switch (Direct_Kind()) {
    case K::IS_IS:
      Check_Unit(Names, File_Search::File_Kind::Spec_Kind);
      return Data::New_Generic_Library_Package_Declaration(Names, &entry_);
    case K::IS_RENAMES:
      Check_Unit(Names, File_Search::File_Kind::Spec_Kind);
      return Data::New_Generic_Library_Package_Renaming(Names, &entry_);
    default:
      Syntax_Error();
  }
}

// The generic subprogram after its formal part:
//   (procedure | function) defining_program_unit_name (renames ... | profile ;)
// Anything after the name but "renames" makes a declaration.
// Errors: the unit check's.
Data::Unit_Type* Pre_Parse::Generic_Subprogram() {
  Advance();
  const Token_Array Names = Unit_Name();
  const bool Is_Renaming = Direct_Kind() == K::IS_RENAMES;
  Check_Unit(Names, File_Search::File_Kind::Spec_Kind);
  if (Is_Renaming) {
    return Data::New_Generic_Library_Subprogram_Renaming(Names, &entry_);
  }
  return Data::New_Generic_Library_Subprogram_Declaration(Names, &entry_);
}

}  // namespace

Data::Unit_Type* Process(Data::Library::Library_Entry* Entry) {
  if (Entry == nullptr) {
    throw Constraint_Error("a pre-parse without a library entry");
  }
  const auto* Begin = Token::As<File_Begin>(Entry->First_Token);
  if (Begin == nullptr) {
    throw Constraint_Error("a token list that does not begin with its File_Begin");
  }
  const File_Search::Unit_File Expected = File_Search::Unit_Of_File(Begin->Name);
  Pre_Parse One(*Entry, Expected, Begin);
  try {
    Data::Unit_Type* Unit = One.Walk();
    if (Unit == nullptr) {
      // No unit and no error: the error for the units that need this one.
      auto* No_Unit = Storage::New<Error_Object>(Pools::Object_Pool, Error_Kind::UNIT_NAME_ERROR, New_Text(" "), 1);
      No_Unit->Previous = Entry->First_Token;
      Entry->No_Unit = No_Unit;
    }
    return Unit;
  } catch (const Reported_Error&) {
    return nullptr;
  } catch (const std::exception& X) {
    Pass_Allocation_Failure();
    Log::Write_Exception("!!! PRE-PARSER EXCEPTION", X);
  } catch (...) {
    Log::Write("!!! PRE-PARSER EXCEPTION");
  }
  return nullptr;
}

}  // namespace Ada_95::Token::Pre_Parser
