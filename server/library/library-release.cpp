// Package Library: the release rule and the dependants of a unit.
//
// A unit's bucket is released only together with every loaded unit that
// keeps a link into it, and only while no load is under way (a parse in
// progress holds units that it has not recorded as imports yet). A unit
// keeps links into its parent unit, into the units of its with clauses and
// its ancestors' (Depends_On), into its specification when it is a body,
// into the unit it was blocked by (a parent or specification that could not
// be used, whose error its error lines show);
// a body is taken as linked to the specification that holds it; and every
// unit may refer to a unit that lent a predefined declaration (Boolean,
// String, Wide_String, Tag, Exception_Occurrence, Address) without
// importing it. The notes of the marks a unit's analysis set on other
// units' declarations (Data::Library::Mark_Note) are links of the same
// kind: a reading marks only what it reaches through the links above.
// Units dropped
// while a load is under way are detached at once (no lookup finds them)
// and released, with what links into them then, when the next request
// begins. A detached unit's marks count no more: Detach takes its notes
// back, before any bucket of a release goes.
//
// So a specification read again drops its body, its children and its
// importers in turn; a changed body drops its importers (a main body's); a
// declaration that does not depend on a dropped unit but whose body does
// loses only its body. The importers of a unit left without a context are
// found too: the model's dependency copy (Data::Add_Import) names the unit
// imported, not what its node holds (null for such a unit).
#include <exception>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "declarations/ada_95-token-data-declaration_trees.hpp"
#include "declarations/ada_95-token-data-unit_trees.hpp"
#include "declarations/ada_95-token-data.hpp"
#include "platform/log.hpp"
#include "server/library/library-analysis.hpp"
#include "server/library/library-state.hpp"
#include "server/library/library.hpp"

namespace Library {

bool Is_In_Progress(Storage::Bucket Bucket) {
  for (const Active_Load& Load : Active) {
    if (Load.Bucket == Bucket) return true;
  }
  return false;
}

namespace {

bool Is_Load_Under_Way() {
  for (const Active_Load& Load : Active) {
    if (Load.Bucket != nullptr) return true;
  }
  return false;
}

// For each loaded unit, the loaded units that keep a link into it.
using Importer_Map = std::unordered_map<const Data::Unit_Type*, std::vector<Data::Unit_Type*>>;
Importer_Map Importers_Of_Loaded_Units() {
  Importer_Map Importers;
  for (const auto& [Unit, Bucket] : Loaded) {
    const auto Link = [&Importers, U = Unit](const Data::Unit_Type* Into) {
      if (Into != nullptr && Into != U) Importers[Into].push_back(U);
    };
    Link(Unit->Parent);
    Link(Entry_Of(Unit)->Blocked_By);
    if (const auto* Body = Data::As<Data::Unit_Body>(Unit)) Link(Body->Specification);
    if (const auto* Declaration = Data::As<Data::Unit_Declaration>(Unit); Declaration != nullptr) {
      if (Declaration->Body != nullptr && Declaration->Body != Unit) Importers[Unit].push_back(Declaration->Body);
    }
    Data::Visit_In_Order(Entry_Of(Unit)->Depends_On, [&Link](const Data::Unit_Trees::Node& N) {
      Link(N.Element.Unit);
      return false;
    });
  }
  return Importers;
}

// Units with every loaded unit that keeps a link into one of them, in turn.
std::vector<Data::Unit_Type*> With_Importers(const std::vector<Data::Unit_Type*>& Units) {
  const Importer_Map Importers = Importers_Of_Loaded_Units();
  std::unordered_set<Data::Unit_Type*> Seen;
  std::vector<Data::Unit_Type*> Closure;
  const auto Take = [&](Data::Unit_Type* U) {
    if (Loaded.contains(U) && Seen.insert(U).second) Closure.push_back(U);
  };
  for (Data::Unit_Type* U : Units) Take(U);
  for (std::size_t I = 0; I < Closure.size(); ++I) {
    if (Data::Lends_Predefined(Closure[I])) {
      for (const auto& [U, Bucket] : Loaded) Take(U);
      break;
    }
    if (const auto Found = Importers.find(Closure[I]); Found != Importers.end()) {
      for (Data::Unit_Type* U : Found->second) Take(U);
    }
  }
  return Closure;
}

// Home, a unit that some reading marked a declaration of, still holds the
// storage of its reading numbered Reading.
bool Is_Live_Reading(const Data::Unit_Type* Home, std::uint64_t Reading) {
  auto* const Unit = const_cast<Data::Unit_Type*>(Home);
  return Loaded.contains(Unit) && Entry_Of(Unit)->Reading == Reading;
}

// Nothing finds Unit any more: not its node, not its specification, not the
// placeholders or the units without a context; and the marks its reading
// set on other units' declarations count no more. Its storage stays.
void Detach(Data::Unit_Type* Unit) {
  Data::Library::Take_Back_Marks(*Entry_Of(Unit), Is_Live_Reading);
  if (auto* Body = Data::As<Data::Unit_Body>(Unit)) {
    if (auto* Spec = Data::As<Data::Unit_Declaration>(Body->Specification); Spec != nullptr && Spec->Body == Body) {
      Spec->Body = nullptr;
    }
  }
  const Library_Entry& Entry = *Entry_Of(Unit);
  if (auto Found = Unprepared.find(Entry.Node); Found != Unprepared.end() && Found->second.Unit == Unit) {
    Unprepared.erase(Found);
  }
  if (auto Found = Placeholders.find({Entry.Node, Entry.Found}); Found != Placeholders.end() && Found->second.Unit == Unit) {
    Placeholders.erase(Found);
  }
  if (Entry.Node != nullptr && Entry.Node->Unit == Unit) Entry.Node->Unit = nullptr;
}

// Releases the buckets of Units, a set closed under the links (With_Importers).
// Checked first: when one of them is being loaded, nothing changes.
void Release_All(const std::vector<Data::Unit_Type*>& Units) {
  std::vector<Storage::Bucket> Buckets;
  for (Data::Unit_Type* U : Units) {
    const Storage::Bucket Bucket = Entry_Of(U)->Storage_Mark;
    if (Is_In_Progress(Bucket)) throw Program_Error("Library: release of a unit being loaded");
    Buckets.push_back(Bucket);
  }
  for (Data::Unit_Type* U : Units) Detach(U);
  const std::unordered_set<const Data::Unit_Type*> Released(Units.begin(), Units.end());
  std::erase_if(Waiting, [&Released](const Data::Unit_Type* U) { return Released.contains(U); });
  for (std::size_t I = 0; I < Units.size(); ++I) {
    Loaded.erase(Units[I]);
    Data::Forget_Unit(Units[I]);
    Spare_Bucket(Buckets[I]);
    ++Bucket_Releases[Buckets[I]];
    ++Releases;
  }
  Analysis::Forget_Operand_Type();
}

}  // namespace

void Drop(const std::vector<Data::Unit_Type*>& Units) {
  if (Is_Load_Under_Way()) {
    for (Data::Unit_Type* U : Units) {
      Detach(U);
      Waiting.push_back(U);
    }
    return;
  }
  Release_All(With_Importers(Units));
}

void Drop_Quietly(Data::Unit_Type* Unit) noexcept {
  try {
    Drop({Unit});
  } catch (const std::exception& X) {
    Log::Write_Exception("??? Library.Drop_Quietly", X);
  } catch (...) {
    Log::Write("??? Library.Drop_Quietly");
  }
}

void Begin_Request() {
  ++Generation;
  std::vector<Data::Unit_Type*> Units;
  try {
    const File_Search::Disk_Changes Changes = File_Search::Take_Changes();
    Units = Changed_On_Disk(Changes);
    const std::vector<Data::Unit_Type*> Appeared = Appeared_On_Disk(Changes);
    Units.insert(Units.end(), Appeared.begin(), Appeared.end());
  } catch (const std::exception& X) {
    Log::Write_Exception("??? Library.Begin_Request", X);
  }
  Units.insert(Units.end(), Waiting.begin(), Waiting.end());
  Waiting.clear();
  if (Units.empty()) return;
  try {
    Drop(Units);
  } catch (const std::exception& X) {
    Log::Write_Exception("??? Library.Begin_Request", X);
  }
}

}  // namespace Library
