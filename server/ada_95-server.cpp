#include "server/ada_95-server.hpp"

#include <exception>
#include <utility>

#include "declarations/ada_95-token-data-declaration_trees.hpp"
#include "declarations/ada_95-token-data-unit_trees.hpp"
#include "declarations/ada_95-token-data.hpp"
#include "platform/log.hpp"
#include "source/ada_95-source-file.hpp"
#include "source/file_search.hpp"
#include "tokens/ada_95-token.hpp"

namespace Ada_95::Server {

namespace {

Error_List Selection;
bool Selection_Found_File = false;
bool Selection_Own_Error = false;
Data::Unit_Type* The_Local_Unit = nullptr;

void Collect_Error(const Data::Unit_Type* Unit, Token::Error_Object* Error) {
  const Library::Library_Entry* Entry = Library::Entry_Of(Unit);
  if (Entry != nullptr && Error != nullptr) Selection.Append({Error, Library::Stamp_Of(*Entry)});
}

void Collect_Errors(const Data::Unit_Type* Unit) {
  const Library::Library_Entry* Entry = Library::Entry_Of(Unit);
  if (Entry != nullptr) Collect_Error(Unit, Entry->Error);
}

// In the order of unit names, the same in every run.
void Collect_Other_Errors(const Data::Unit_Type* Selected, const Data::Unit_Type* Failed) {
  for (const Data::Unit_Type* U : Library::Units_By_Name(/*With_Errors_Only=*/true)) {
    if (U != Selected && U != Failed) Collect_Errors(U);
  }
}

Token::Token_List List_Of(const Library::Library_Entry& Entry) {
  return {Entry.First_Token, Entry.Last_Token, Entry.Last_Line, Entry.Error};
}

// The kinds of a completion in a body: package, subprogram, protected and
// task bodies, a subprogram renaming (a renaming-as-body), and the full type
// of an incomplete one.
bool Is_Completion_Kind(Token::Declaration_Kind Kind) {
  namespace Kinds = Data::Kinds;
  return Kind == Kinds::Package_Body || Kind == Kinds::Subprogram_Body || Kind == Kinds::Subprogram_Renaming ||
         Kind == Kinds::Incomplete_Type || Kind == Kinds::Protected_Body || Kind == Kinds::Task_Body;
}

// The kinds of a declaration that a body completes: a nested package or
// generic package, a subprogram or generic subprogram, an entry, a task or
// protected unit or type, an incomplete type of a private part.
bool Is_Completed_In_Body(Token::Declaration_Kind Kind) {
  namespace Kinds = Data::Kinds;
  return Kind == Kinds::Package_Specification || Kind == Kinds::Generic_Package_Declaration ||
         Kind == Kinds::Subprogram_Declaration || Kind == Kinds::Generic_Subprogram_Declaration ||
         Kind == Kinds::Entry_Declaration || Kind == Kinds::Incomplete_Type ||
         Kind == Kinds::Protected_Declaration || Kind == Kinds::Protected_Type ||
         Kind == Kinds::Task_Declaration || Kind == Kinds::Task_Type;
}

}  // namespace

void Set_Up(std::string_view Path_1, std::string_view Path_2, std::string_view Path_3,
            Language_Mode Mode) {
  Set_Up(File_Search::Path_List_Of(Path_1), File_Search::Path_List_Of(Path_2),
         File_Search::Path_List_Of(Path_3), Mode);
}

void Set_Up(File_Search::Path_List Path_1, File_Search::Path_List Path_2,
            File_Search::Path_List Path_3, Language_Mode Mode) {
  File_Search::Set_Path_List(1, std::move(Path_1));
  File_Search::Set_Path_List(2, std::move(Path_2));
  File_Search::Set_Path_List(3, std::move(Path_3));
  Library::Initialize(Mode);
}

void Clear_Library() {
  Library::Clear();
  The_Local_Unit = nullptr;
}

Data::Unit_Type* Unit_Of(std::string_view File_Name) {
  return Library::Added(*Source::File::Create(File_Name));
}

Token::Error_Object* Error_Of(const Data::Unit_Type* Unit) {
  const Library::Library_Entry* Entry = Library::Entry_Of(Unit);
  return Entry == nullptr ? nullptr : Entry->Error;
}

Token::Error_Kind Error_Kind_Of(const Token::Object* Token) {
  auto* Error = Token::As<Token::Error_Object>(Token);
  if (Error == nullptr) throw Constraint_Error("Error_Kind_Of: no error token");
  return Error->Error;
}

void Error_List::Clear() {
  Items_.clear();
  Cursor_ = 0;
}

void Error_List::Append(const Item& New_Item) { Items_.push_back(New_Item); }

void Error_List::Next() {
  if (Cursor_ >= Items_.size()) throw At_End("no error left");
  ++Cursor_;
}

Token::Error_Object* First_Error_Of(std::string_view File_Name) {
  return First_Error_Of(*Source::File::Create(File_Name));
}

Token::Error_Object* First_Error_Of(const Source::Object& File) {
  Data::Unit_Type* Unit = Library::Added(File);
  Selection_Found_File = Unit != nullptr;
  Selection_Own_Error = false;
  try {
    Selection.Clear();
    if (Unit == nullptr) return nullptr;
    // A unit blocked by a unit it needs shows that unit's error.
    const Library::Failure Failed = Library::Failure_Of(Unit);
    Collect_Error(Failed.Unit, Failed.Error);
    Selection_Own_Error = !Selection.Is_Empty();
    Collect_Other_Errors(Unit, Failed.Unit);
    Selection.Reset();
    return Current_Error();
  } catch (const std::exception& X) {
    Pass_Allocation_Failure();
    Log::Write_Exception("First_Error_Of", X);
    Selection.Clear();
    Selection_Own_Error = false;
  }
  return nullptr;
}

bool Selected_File_Found() { return Selection_Found_File; }

bool Selected_Own_Error() { return Selection_Own_Error; }

Token::Error_Object* Current_Error() {
  for (const Error_List::Item* I = Selection.Current(); I != nullptr; I = Selection.Current()) {
    if (Library::Is_Live(I->Stamp)) return I->Token;
    Selection.Next();
  }
  return nullptr;
}

Token::Error_Object* Next_Error() {
  if (Selection.Current() != nullptr) Selection.Next();
  return Current_Error();
}

Token::Object* Declaration_At(std::string_view File_Name, std::int32_t Line, std::int32_t Column) {
  Data::Unit_Type* Unit = Unit_Of(File_Name);
  if (Unit == nullptr) return nullptr;
  Token::Object* Tok = Token::Token_At(List_Of(*Library::Entry_Of(Unit)), Line, Column);
  // A blank further right than just after a name (past the end of its line
  // included) is no place of that name.
  if (Token::As<Token::Identifier>(Tok) != nullptr && Tok->Span().Last_Column + 1 < Column) return nullptr;
  return Tok;
}

Token::Object* Reference_At(std::string_view File_Name, std::int32_t Line, std::int32_t Column) {
  Data::Unit_Type* Unit = Unit_Of(File_Name);
  if (Unit == nullptr) return nullptr;
  const Token::Token_List List = List_Of(*Library::Entry_Of(Unit));
  Token::Object* Tok = Token::Token_At(List, Line, Column);
  // Past the last line, or past the place where the scan stopped: nothing
  // was read there, so nothing is named there.
  if (Tok == nullptr) return nullptr;
  if (Token::As<Token::Identifier>(Tok) == nullptr && Column > 0) {
    // A position just after a name finds the name; a delimiter or a blank
    // after the name (an infix operator, ":=") finds nothing.
    Token::Object* Before = Token::Token_At(List, Line, Column - 1);
    if (Token::As<Token::Identifier>(Before) != nullptr && Before->Span().Last_Column == Column - 1) Tok = Before;
  } else if (Tok->Span().Last_Column + 1 < Column) {
    // The token at a position is the last one that starts at or before it:
    // a blank further right than just after a name finds nothing.
    return nullptr;
  }
  Token::Identifier* Decl = Token::Declaration_Token_Of(Tok);
  if (Decl == nullptr) return nullptr;
  if (Decl != Tok) return Decl;
  if (!Data::Is_Library_Unit(Unit) || !Data::Is<Data::Unit_Declaration>(Unit)) return Tok;
  Data::Unit_Type* Body = Library::Body_Of(Unit);
  if (Body == nullptr) return Tok;
  const Library::Library_Entry* Body_Entry = Library::Entry_Of(Body);
  if (Body_Entry == nullptr) return Tok;
  for (Token::Object* T = Body_Entry->First_Token; T != nullptr; T = T->Next) {
    auto* Name = Token::As<Token::Identifier>(T);
    if (Name != nullptr && Name->Data != nullptr && Token::Declaration_Token_Of(Name) == Tok &&
        Is_Completion_Kind(Name->Data->Kind_Of())) {
      return Name;
    }
  }
  if (Body_Entry->Error != nullptr) {
    // The body's reading stopped at its first error: a declaration that the
    // body completes has its completion in what was not read, so nothing
    // answers for it; a parameter is its own declaration, wherever its
    // subprogram's body stands; any other declaration answers with that
    // error.
    const Token::Data_Type* Declared = Decl->Data;
    if (Declared != nullptr && Is_Completed_In_Body(Declared->Kind_Of())) return nullptr;
    if (Data::Is<Data::Parameter>(Declared)) return Tok;
    return Body_Entry->Error;
  }
  return Tok;
}

// A library unit body, whose declarations are local to it. A library
// subprogram renaming is of a body class in the model, but declares a unit
// that other units name: nothing is local to it.
namespace {
bool Is_Library_Body(const Token::Data_Type* D) {
  return Data::Is<Data::Unit_Body>(D) && !Data::Is<Data::Subprogram_Renaming>(D) && Data::Is_Library_Unit(D);
}
}  // namespace

Data::Unit_Type* Local_Unit_Of(Token::Data_Type* D) {
  if (Is_Library_Body(D)) return Data::As<Data::Unit_Type>(D);
  auto* Declaration = Data::As<Data::Declaration_Type>(D);
  for (Token::Data_Type* P = Declaration == nullptr ? nullptr : Declaration->Parent; P != nullptr;) {
    if (Is_Library_Body(P)) return Data::As<Data::Unit_Type>(P);
    auto* Enclosing = Data::As<Data::Declaration_Type>(P);
    P = Enclosing == nullptr ? nullptr : Enclosing->Parent;
  }
  return nullptr;
}

std::string Name_Of(const Token::Object* Token) {
  The_Local_Unit = nullptr;
  auto* Name = Token::As<Token::Identifier>(Token);
  if (Name == nullptr || Name->Data == nullptr) return "";
  The_Local_Unit = Local_Unit_Of(Name->Data);
  return Data::Full_Name_Of(Name->Data);
}

Data::Unit_Type* Local_Unit() { return The_Local_Unit; }

}  // namespace Ada_95::Server
