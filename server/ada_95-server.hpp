// Package Ada_95.Server: the analysis front that the command handlers use.
//
// It sets the library up for a search path and clears it; finds the unit of
// a file (analysed when new or changed); keeps the selection of error
// tokens of a request (the named file's first error, then the first error
// of every other loaded unit in the order of the library tree); and answers
// which declaration a name at a position denotes.
//
// The selection lives on the general heap, never in the pools. Each selected
// error keeps the storage stamp of its unit: an error whose unit was released
// or whose library was cleared since is passed over as if not selected, so no
// released token is ever read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/standard.hpp"
#include "server/library/library.hpp"
#include "source/ada_95-source.hpp"
#include "source/file_search.hpp"
#include "source/keywords.hpp"
#include "tokens/ada_95-token.hpp"

namespace Ada_95::Server {

namespace Data = Ada_95::Token::Data;

// Sets the three search-path lists, then initialises the library for Mode.
// The lists are made before the library is touched.
void Set_Up(std::string_view Path_1, std::string_view Path_2, std::string_view Path_3,
            Language_Mode Mode);
// The same with search-path lists already made by File_Search::Path_List_Of,
// so that a caller that checked a path text walks its directories only once.
void Set_Up(File_Search::Path_List Path_1, File_Search::Path_List Path_2,
            File_Search::Path_List Path_3, Language_Mode Mode);

// Drops every loaded unit and all analysis storage.
void Clear_Library();

// -- Units of files -------------------------------------------------------------

// The library unit of the file File_Name, analysed first when new or changed;
// null when the file is not found on the search paths.
Data::Unit_Type* Unit_Of(std::string_view File_Name);

// The first error token of the unit's file, or null.
Token::Error_Object* Error_Of(const Data::Unit_Type* Unit);

// The kind of an error token; Constraint_Error for any other token or null.
Token::Error_Kind Error_Kind_Of(const Token::Object* Token);

// -- The selection of error tokens --------------------------------------------

// A first-in-first-out list of error tokens with a cursor.
class Error_List {
 public:
  ADA95_EXCEPTION(At_End, "ADA_95.SERVER.ERROR_LIST.AT_END");

  struct Item {
    Token::Error_Object* Token;
    Library::Storage_Stamp Stamp;  // of the unit whose list holds Token
  };

  void Clear();
  bool Is_Empty() const { return Items_.empty(); }
  void Append(const Item& New_Item);
  // The cursor to the first element.
  void Reset() { Cursor_ = 0; }
  // The cursor to the next element; At_End when it is past the last one.
  void Next();
  // The element at the cursor, null past the end.
  const Item* Current() const { return Cursor_ < Items_.size() ? &Items_[Cursor_] : nullptr; }

 private:
  std::vector<Item> Items_;
  std::size_t Cursor_ = 0;
};

// Selects the errors for File_Name (the file's unit analysed first): its own
// first error, then those of the other units of the library tree, in the
// order of unit names (Library::Units_By_Name).
// The first error selected whose storage still exists, or null. A failure of
// the file's analysis raises; one while selecting is logged
// ("First_Error_Of") and selects nothing.
Token::Error_Object* First_Error_Of(std::string_view File_Name);
// The same for the source File (a file or a buffer source, found on the
// search paths under its name, as Library::Added finds it).
Token::Error_Object* First_Error_Of(const Source::Object& File);

// Whether the last First_Error_Of found its file (a unit of it, analysed or
// not): False for a file that is not on the search paths or cannot be read.
bool Selected_File_Found();

// Whether the last First_Error_Of selected an error of its file first: the
// file's own first error, or the error of the unit it needs and could not
// use, which stands for it. The errors of the other units are not its own.
bool Selected_Own_Error();

// The selected error at the cursor, the cursor first moved past errors whose
// storage is gone; null when none is left.
Token::Error_Object* Current_Error();

// Moves past the current error; the next one as Current_Error gives it.
Token::Error_Object* Next_Error();

// -- Declarations at positions ----------------------------------------------------

// The token at Line and Column of the file's unit (Token_At), or null when
// the file's unit is null or the place is a blank further right than just
// after a name (past the end of its line included).
Token::Object* Declaration_At(std::string_view File_Name, std::int32_t Line, std::int32_t Column);

// The name token of the declaration that the name at Line and Column of the
// file denotes: a use gives its declaration's defining name; a defining name
// in a unit declaration gives its completion in the body (analysed on
// demand), or the body's first error when the completion is not found.
// Null when there is nothing there, and at a position past the end of the
// file or past the place where its scan stopped.
Token::Object* Reference_At(std::string_view File_Name, std::int32_t Line, std::int32_t Column);

// The expanded name of the declaration that Token denotes ("" when none);
// sets Local_Unit to the library unit body to which it is local.
std::string Name_Of(const Token::Object* Token);
// The unit body that the last Name_Of found, or null.
Data::Unit_Type* Local_Unit();
// The library unit body to which the declaration D is local: D itself when
// it is one, else the nearest enclosing one; null when D lies in no body.
Data::Unit_Type* Local_Unit_Of(Token::Data_Type* D);

}  // namespace Ada_95::Server
