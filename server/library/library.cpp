// Package Library: starting the library afresh (Initialize, Clear) and the
// small services on loaded units.
#include "server/library/library.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "declarations/ada_95-token-data-declaration_trees.hpp"
#include "declarations/ada_95-token-data-unit_trees.hpp"
#include "declarations/ada_95-token-data.hpp"
#include "platform/text.hpp"
#include "server/library/library-analysis.hpp"
#include "server/library/library-state.hpp"
#include "tokens/ada_95-lexer.hpp"

namespace Library {

void Initialize(Language_Mode New_Mode) {
  Mode = New_Mode;
  Ada_95::Lexer::Set_Language_Mode(New_Mode);
  Data::Reset_Predefined();
}

void Clear() {
  Analysis::Forget_Operand_Type();
  Data::Release_Predefined();
  Ada_95::Lexer::Release_Tokens();
  Data::Unit_Trees::Clear(Unit_Tree);
  // The name table is empty again: the vocabulary of the mode in force is
  // entered at once, so the library can lex after a clear.
  Ada_95::Lexer::Set_Language_Mode(Mode);
  Placeholders.clear();
  Unprepared.clear();
  Loaded.clear();
  Waiting.clear();
  Bucket_Releases.clear();
  Spare_Buckets.clear();
  Misses.clear();
  Missers.clear();
  ++Clears;
}

Library_Entry* Entry_Of(const Data::Unit_Type* Unit) {
  if (Unit == nullptr) throw Constraint_Error("Library.Entry_Of: no unit");
  return Data::Library_Entry_Of(Unit);
}

Failure Failure_Of(const Data::Unit_Type* Unit) {
  const Library_Entry* Own = Entry_Of(Unit);
  const Failure Own_Failure{Unit, Own == nullptr ? nullptr : Own->Error};
  const Data::Unit_Type* Failed = Unit;
  // A chain of blocked units is a chain of names, each a prefix of the one
  // before (or Standard): bounded, but guarded all the same.
  for (int Step = 0; Step < 1024; ++Step) {
    const Library_Entry* Entry = Entry_Of(Failed);
    Data::Unit_Type* Cause = Entry == nullptr ? nullptr : Entry->Blocked_By;
    if (Cause == nullptr || !Loaded.contains(Cause) || Entry_Of(Cause) == nullptr) break;
    Failed = Cause;
  }
  if (Failed == Unit) return Own_Failure;
  const Library_Entry& Root = *Entry_Of(Failed);
  Ada_95::Token::Error_Object* Error = Root.Error != nullptr ? Root.Error : Root.No_Unit;
  return Error != nullptr ? Failure{Failed, Error} : Own_Failure;
}

std::vector<Data::Unit_Type*> Units_By_Name(bool With_Errors_Only) {
  // The key of a unit: its expanded name in lower case. "." sorts before
  // every character of an identifier, so comparing the keys compares the
  // names component by component, a name before the names it prefixes.
  std::vector<std::pair<std::string, Data::Unit_Type*>> Keyed;
  Data::Visit_In_Order(Unit_Tree, [&Keyed, With_Errors_Only](Data::Unit_Trees::Node& N) {
    const Library_Entry* Entry = N.Element.Unit != nullptr ? Entry_Of(N.Element.Unit) : nullptr;
    if (N.Element.Unit != nullptr && (!With_Errors_Only || (Entry != nullptr && Entry->Error != nullptr))) {
      Keyed.emplace_back(Text::To_Lower(Compound_Names::Expanded_Image_Of(N.Element.Unit_Name, '.')),
                         N.Element.Unit);
    }
    return false;
  });
  std::sort(Keyed.begin(), Keyed.end(),
            [](const auto& Left, const auto& Right) { return Left.first < Right.first; });
  std::vector<Data::Unit_Type*> Units;
  Units.reserve(Keyed.size());
  for (const auto& [Key, Unit] : Keyed) Units.push_back(Unit);
  return Units;
}

void Clear_Marks(Data::Unit_Trees::Node* Root) {
  Data::Visit_In_Order(Root, [](Data::Unit_Trees::Node& N) {
    N.Element.Visit_Mark = false;
    return false;
  });
}

}  // namespace Library
