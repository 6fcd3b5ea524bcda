// Package Server: command L, the uses of a declaration.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "declarations/ada_95-token-data-declaration_trees.hpp"
#include "declarations/ada_95-token-data-unit_trees.hpp"
#include "declarations/ada_95-token-data.hpp"
#include "server/ada_95-server.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
#include "tokens/ada_95-token.hpp"

namespace Server {

namespace {

namespace Data = Ada_95::Token::Data;

// The profile a declaration has of its own: a subprogram's, an entry's, a
// body's (a renaming-as-body's too); null for any other declaration.
const Data::Profile* Own_Profile_Of(const Ada_95::Token::Data_Type* D) {
  if (const auto* Declaration = Data::As<Data::Subprogram_Declaration>(D)) return Declaration->Profile;
  if (const auto* Body = Data::As<Data::Subprogram_Body>(D)) return Body->Profile;
  return nullptr;
}

// The subprogram, entry or body whose profile declares the parameter whose
// defining name is Name: the declaration defined nearest before Name, when
// only parameters are defined between them; for a parameter of an accept
// statement, the entry it accepts, whose parameters the accept's repeat
// (RM 9.5.2(14), 8.3(19)); null otherwise.
const Ada_95::Token::Data_Type* Profile_Holder_Of(const Ada_95::Token::Identifier* Name) {
  for (const Ada_95::Token::Object* T = Name->Previous; T != nullptr; T = T->Previous) {
    if (const auto* Word = Ada_95::Token::As<Ada_95::Token::Lexical_Object>(T);
        Word != nullptr && Word->Kind == Lexeme_Kind::IS_ACCEPT) {
      //   "accept" entry_direct_name [ "(" entry_index ")" ] parameter_profile
      const auto* Entry = Ada_95::Token::As<Ada_95::Token::Identifier>(Ada_95::Token::Next_Lexical(Word));
      return Entry != nullptr && Data::Is<Data::Entry_Declaration>(Entry->Data.Get()) ? Entry->Data.Get() : nullptr;
    }
    const auto* Id = Ada_95::Token::As<Ada_95::Token::Identifier>(T);
    if (Id == nullptr || Id->Data == nullptr || Id->Data->Name != Id || Data::Is<Data::Parameter>(Id->Data)) continue;
    const Data::Profile* Profile = Own_Profile_Of(Id->Data);
    for (std::int32_t I = 1; Profile != nullptr && I <= Profile->Count; ++I) {
      if (Profile->Parameter(I) == Name->Data) return Id->Data;
    }
    return nullptr;
  }
  return nullptr;
}

// The declaration that Item's chain of completions ends at (Item when it
// completes nothing).
const Ada_95::Token::Data_Type* Completed_First(const Ada_95::Token::Data_Type* Item) {
  // A chain is a body and its specification; the bound guards a cycle.
  for (int Step = 0; Step < 8; ++Step) {
    const Ada_95::Token::Data_Type* Completed = Data::Completed_Declaration_Of(Item);
    if (Completed == nullptr || Completed == Item) break;
    Item = Completed;
  }
  return Item;
}

// The declaration whose uses L reports, with its completions: the defining
// names of every part, so that a use of any part is a use of the whole.
// Target on a use of a name (no defining name) forms a group of its own.
class Target_Group {
 public:
  explicit Target_Group(Ada_95::Token::Object* Target) : Target_(Ada_95::Token::As<Ada_95::Token::Identifier>(Target)) {
    Names_[0] = Target_;
    if (Target_ == nullptr || Target_->Data == nullptr || Data::Is<Data::End_Identifier>(Target_->Data)) return;
    Ada_95::Token::Data_Type* const D = Target_->Data;
    Ada_95::Token::Data_Type* const Completed = Data::Completed_Declaration_Of(D);
    Ada_95::Token::Data_Type* const Root = Completed != nullptr ? Completed : D;
    // The names linked from the declaration: its own, its full view's (a
    // private or incomplete type's, which denote each other), the full type
    // of the package body (an incomplete type of a private part), and the
    // declaration's of a task or protected type.
    Ada_95::Token::Data_Type* const Full = Data::Denoted_By_Name(Root);
    const auto* Active = Data::As<Data::Active_Type>(Root);
    const Ada_95::Token::Data_Type* const Parts[] = {
        Root, Full, Data::Is<Data::Incomplete_Type>(Full) ? Data::Completion_Of(Root) : nullptr,
        Active == nullptr ? nullptr : Active->Declaration};
    int Count = 1;
    for (const Ada_95::Token::Data_Type* Part : Parts) {
      if (Part != nullptr && Part->Name != nullptr) Names_[Count++] = Part->Name;
    }
    // A defining name of the group, or a use (which finds nothing).
    if (Ada_95::Token::Defining_Token_Of(Target_) == nullptr ||
        std::find(Names_ + 1, Names_ + Count, Target_) != Names_ + Count) {
      Root_ = Root;
      Count_ = Count;
    }
    // A parameter of a subprogram that is completed, or completes one, is
    // one with the parameter of its name in the other parts' profiles (the
    // body repeats the profile, and so does an entry's accept statement);
    // the declaration's stands for them all.
    if (!Data::Is<Data::Parameter>(Root_)) return;
    const Ada_95::Token::Data_Type* const Holder = Profile_Holder_Of(Target_);
    if (Holder == nullptr) return;
    Subprogram_ = Completed_First(Holder);
    // A body that completes nothing has no other part.
    if (Data::Is<Data::Unit_Body>(Subprogram_)) Subprogram_ = nullptr;
    const Data::Profile* Profile = Own_Profile_Of(Subprogram_);
    for (std::int32_t I = 1; Profile != nullptr && I <= Profile->Count; ++I) {
      Ada_95::Token::Data_Type* const Parameter = Profile->Parameter(I);
      if (Parameter != nullptr && Parameter->Name != nullptr && Parameter->Name->Name->Id == Target_->Name->Id) {
        Root_ = Parameter;
      }
    }
  }

  // Joins to the group the parameters of Target's name that the other parts
  // of its subprogram declare in Units.
  void Join_Parameters(const std::vector<const Data::Unit_Type*>& Units) {
    if (Subprogram_ == nullptr) return;
    for (const Data::Unit_Type* Unit : Units) {
      for (const Ada_95::Token::Object* T = Library::Entry_Of(Unit)->First_Token; T != nullptr; T = T->Next) {
        const auto* Name = Ada_95::Token::As<Ada_95::Token::Identifier>(T);
        if (Name == nullptr || Name->Name->Id != Target_->Name->Id || Name->Data == nullptr || Name->Data->Name != Name ||
            !Data::Is<Data::Parameter>(Name->Data) || Holds(Name)) {
          continue;
        }
        const Ada_95::Token::Data_Type* const Holder = Profile_Holder_Of(Name);
        if (Holder != nullptr && Completed_First(Holder) == Subprogram_) Parameters_.push_back(Name->Data);
      }
    }
  }

  // The declaration the group reports, null for a use.
  Ada_95::Token::Data_Type* Root() const { return Root_; }

  // Name is a defining name of a part: one of the names above, or a body's
  // (or a full constant's) that completes the declaration from another unit.
  bool Holds(const Ada_95::Token::Identifier* Name) const {
    if (Name == nullptr) return false;
    if (std::find(Names_, Names_ + Count_, Name) != Names_ + Count_) return true;
    if (Name->Data != nullptr && Name->Data->Name == Name &&
        std::find(Parameters_.begin(), Parameters_.end(), Name->Data) != Parameters_.end()) {
      return true;
    }
    return Root_ != nullptr && Name->Data != nullptr && Name->Data->Name == Name &&
           Data::Completed_Declaration_Of(Name->Data) == Root_;
  }

  // T uses the declaration: it denotes one of the parts and defines none.
  bool Is_Use(const Ada_95::Token::Object* T) const {
    const auto* Name = Ada_95::Token::As<Ada_95::Token::Identifier>(T);
    return Name != nullptr && !Holds(Name) && Holds(Ada_95::Token::Defining_Token_Of(Name));
  }

 private:
  const Ada_95::Token::Identifier* Target_;
  const Ada_95::Token::Identifier* Names_[5] = {};
  int Count_ = 1;
  Ada_95::Token::Data_Type* Root_ = nullptr;
  // For a parameter: the first declaration of its subprogram, and the
  // parameters of the other parts.
  const Ada_95::Token::Data_Type* Subprogram_ = nullptr;
  std::vector<const Ada_95::Token::Data_Type*> Parameters_;
};

// Reports the identifiers of Unit's tokens that use the declaration of the
// group (never a defining name of it), and the names of Unit's
// instantiations that take it for a box default (RM 12.6(10)).
void Report_Usages_In(Report& Findings, const Data::Unit_Type* Unit, const Target_Group& Group) {
  const Library::Library_Entry& Entry = *Library::Entry_Of(Unit);
  std::vector<const Ada_95::Token::Object*> Instances;
  for (const Data::Library::Default_Use* Use = Entry.Default_Uses; Use != nullptr; Use = Use->Next) {
    if (Group.Holds(Use->Subprogram->Name)) Instances.push_back(Use->At);
  }
  Findings.Begin_Unit(Unit);
  for (const Ada_95::Token::Object* T = Entry.First_Token; T != nullptr; T = T->Next) {
    if (Group.Is_Use(T) || std::find(Instances.begin(), Instances.end(), T) != Instances.end()) Findings.Finding(T);
  }
  Findings.End_Unit();
}

// The uses of Target and of the other parts of its declaration (a
// specification and its body, a partial view and its full type, a deferred
// constant and its full one) in the units that Target's position names,
// loading nothing beyond the file there.
std::string Find_Usages(const Position& At) {
  Ada_95::Token::Object* Target = Ada_95::Server::Declaration_At(At.File, At.Line, At.Column);
  const std::string Name = Ada_95::Server::Name_Of(Target);
  if (!Ada_95::Token::Is_Used(Target) && Name.empty()) return "Declaration not used";
  Target_Group Group(Target);
  // A completion is local where the declaration it completes is.
  const Data::Unit_Type* Local =
      Group.Root() != nullptr ? Ada_95::Server::Local_Unit_Of(Group.Root()) : Ada_95::Server::Local_Unit();
  // The local unit, or the loaded units in the order of unit names, a
  // specification's body after it. Nothing is loaded on the way, so the
  // library does not change.
  std::vector<const Data::Unit_Type*> Units;
  if (Local != nullptr) {
    Units.push_back(Local);
  } else {
    for (const Data::Unit_Type* Unit : Library::Units_By_Name()) {
      Units.push_back(Unit);
      if (const auto* Declaration = Data::As<Data::Unit_Declaration>(Unit); Declaration && Declaration->Body) {
        Units.push_back(Declaration->Body);
      }
    }
  }
  Group.Join_Parameters(Units);
  Report Findings((Local != nullptr ? "Local usage of " : "Usage of ") + Name, 1);
  for (const Data::Unit_Type* Unit : Units) Report_Usages_In(Findings, Unit, Group);
  if (!Findings.Index_Mode()) return "";
  if (!Findings.Found()) return "Declaration not used";
  Findings.End();
  return "Declaration used";
}

}  // namespace

std::string Locations_Of_Usage(std::string_view Argument) {
  try {
    const Position At = Position_Of(Argument);
    Select_Errors(At.File);
    if (At.Column < 1) throw Constraint_Error("L: column 0");
    return Find_Usages(At);
  } catch (const std::exception& X) {
    Pass_Allocation_Failure();
    return Report_Failure("Locations_Of_Usage", X);
  }
}

}  // namespace Server
