// Package Server: command A, the declarations that nothing uses.
#include <cstdint>
#include <exception>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "declarations/ada_95-token-data-declaration_trees.hpp"
#include "declarations/ada_95-token-data-unit_trees.hpp"
#include "declarations/ada_95-token-data.hpp"
#include "platform/log.hpp"
#include "server/ada_95-server.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
#include "source/file_search.hpp"
#include "tokens/ada_95-token.hpp"

namespace Server {

namespace {

namespace Data = Ada_95::Token::Data;
namespace Token = Ada_95::Token;

// Visits of dependencies nested deeper than this do nothing.
constexpr int Deepest_Visit = 1024;
// Unresolved names logged one by one in a request, at most this many - 1.
constexpr std::int64_t Logged_Unresolved = 10'000;
// Pass 1 starts again when a body's load released units (it re-read a unit
// that an earlier request left without a context); at most this often.
constexpr int Most_Starts = 16;

// The library released units while a pass walked its dependency trees.
ADA95_EXCEPTION(Library_Changed, "SERVER.LIBRARY_CHANGED");

// Ancestors and profile entries looked at per declaration, at most (the
// chains may close on themselves in a faulty source).
constexpr int Longest_Chain = 1000;

// The full view of a type: subtypes and incomplete types reduced, and a
// private type or private extension that a full type completes replaced by it.
const Token::Data_Type* Full_View_Of(const Token::Data_Type* Type) {
  const Token::Data_Type* Full = Data::Full_Type_Of(Type);
  if (Data::Is<Data::Private_Type>(Full) || Data::Is<Data::Private_Extension_Type>(Full)) {
    if (const Token::Data_Type* Completed = Data::Denoted_By_Name(Full); Data::Is<Data::Type_Declaration>(Completed)) {
      return Completed;
    }
  }
  return Full;
}

bool Is_Tagged(const Token::Data_Type* Type) {
  return Data::Is<Data::Tagged_Record_Type>(Type) || Data::Is<Data::Tagged_Private_Type>(Type) ||
         Data::Is<Data::Private_Extension_Type>(Type);
}

// The region a declaration is declared in, a private part counting as its
// package.
const Token::Data_Type* Region_Of(const Token::Data_Type* Item) {
  const auto* Declaration = Data::As<Data::Declaration_Type>(Item);
  const Data::Unit_Type* Region = Declaration == nullptr ? nullptr : Declaration->Parent;
  if (const auto* Private_Part = Data::As<Data::Private_Block>(Region)) return Private_Part->Parent;
  return Region;
}

// The type of operand I of Profile (0: the result) when it may control a
// dispatching call (it is not class-wide): an access parameter's designated
// type (RM 3.9.2(2)); null otherwise.
const Token::Data_Type* Controlling_Type_Of(const Data::Profile& Profile, std::int32_t I) {
  if (I == 0) return Profile.Result;
  const auto* Parameter = Data::As<Data::Object>(Profile.Parameter(I));
  if (Parameter == nullptr || Parameter->Is_Class_Wide) return nullptr;
  if (const Token::Data_Type* Designated = Data::Designated_By_Access_Parameter(Parameter->Type)) return Designated;
  return Parameter->Type;
}

// The subprograms of one name declared in one region, by the full view of
// each type of an operand or result that may control a call: the
// primitives that an ancestor's region declares, found for the ancestor
// without a walk of the name's homographs (a grammar's node types may each
// override Visit). Each region and name is indexed once a request, when it
// is first asked about, by one walk of its homographs.
class Primitive_Index {
 public:
  // The region of the ancestor type Ancestor declares a subprogram of
  // Subprogram's name with an operand of that type, other than Subprogram
  // and its completions: a primitive that a descendant inherits.
  bool Declares_Primitive(const Token::Data_Type* Ancestor, const Token::Data_Type* Subprogram) {
    const Token::Data_Type* const Region = Region_Of(Ancestor);
    if (!Data::Is<Data::Unit_Type>(Region)) return false;
    const By_Type& Declared = Index_Of(Region, Subprogram->Name);
    const auto Found = Declared.find(Full_View_Of(Ancestor));
    if (Found == Declared.end()) return false;
    for (const Token::Data_Type* Homograph : Found->second) {
      if (Homograph != Subprogram && Data::Completed_Declaration_Of(Homograph) != Subprogram) return true;
    }
    return false;
  }

 private:
  using By_Type = std::unordered_map<const Token::Data_Type*, std::vector<const Token::Data_Type*>>;
  struct Key {
    const Token::Data_Type* Region;
    std::int32_t Name;
    bool operator==(const Key&) const = default;
  };
  struct Key_Hash {
    std::size_t operator()(const Key& K) const noexcept {
      return std::hash<const void*>()(K.Region) ^ std::hash<std::int32_t>()(K.Name);
    }
  };

  const By_Type& Index_Of(const Token::Data_Type* Region, const Token::Identifier* Name) {
    const Key K{Region, Name->Name == nullptr ? -1 : Name->Name->Id};
    if (const auto Found = Index_.find(K); Found != Index_.end()) return Found->second;
    By_Type Declared;
    // A chain may close on itself in a faulty source: it ends where it
    // comes back.
    std::unordered_set<const Token::Data_Type*> Seen;
    for (const Token::Data_Type* Homograph = Data::Find_Inside(Name, Region);
         Homograph != nullptr && Seen.insert(Homograph).second; Homograph = Data::Overload_Of(Homograph)) {
      if (!Data::Is_Subprogram_Like(Homograph) || Region_Of(Homograph) != Region) continue;
      const Data::Profile* const Profile = Data::Profile_Of(Homograph);
      for (std::int32_t I = 0; Profile != nullptr && I <= Profile->Count && I <= Longest_Chain; ++I) {
        const Token::Data_Type* const Type = Controlling_Type_Of(*Profile, I);
        if (Type == nullptr) continue;
        std::vector<const Token::Data_Type*>& Subprograms = Declared[Full_View_Of(Type)];
        if (Subprograms.empty() || Subprograms.back() != Homograph) Subprograms.push_back(Homograph);
      }
    }
    return Index_.emplace(K, std::move(Declared)).first->second;
  }

  std::unordered_map<Key, By_Type, Key_Hash> Index_;
};

// Subprogram (a declaration, or a body that completes one) is a primitive
// of a tagged type declared beside it that overrides one the type inherits:
// it may be called by dispatching (and the language calls Initialize,
// Adjust and Finalize of a controlled type), so no call names it.
bool Overrides_Inherited(const Token::Data_Type* Subprogram, Primitive_Index& Primitives) {
  if (const Token::Data_Type* Completed = Data::Completed_Declaration_Of(Subprogram)) Subprogram = Completed;
  if (!Data::Is_Subprogram_Like(Subprogram) || Subprogram->Name == nullptr) return false;
  const Data::Profile* const Profile = Data::Profile_Of(Subprogram);
  if (Profile == nullptr) return false;
  const Token::Data_Type* const Region = Region_Of(Subprogram);
  for (std::int32_t I = 0; I <= Profile->Count && I <= Longest_Chain; ++I) {
    // A controlling operand: of a tagged type declared in the same region.
    const Token::Data_Type* const Type = Controlling_Type_Of(*Profile, I);
    const Token::Data_Type* const Full = Full_View_Of(Type);
    if (Full == nullptr || !(Is_Tagged(Full) || Is_Tagged(Data::Full_Type_Of(Type))) ||
        (Region_Of(Full) != Region && Region_Of(Data::Full_Type_Of(Type)) != Region)) {
      continue;
    }
    const Token::Data_Type* Ancestor = Data::Inherited_Parent_Of(Full, nullptr);
    for (int Step = 0; Ancestor != nullptr && Step < Longest_Chain; ++Step) {
      if (Primitives.Declares_Primitive(Ancestor, Subprogram)) return true;
      Ancestor = Data::Inherited_Parent_Of(Full_View_Of(Ancestor), nullptr);
    }
  }
  return false;
}

// The state of one request of A.
struct Request {
  explicit Request(std::string Title) : Findings(std::move(Title), 0) {}
  Report Findings;
  std::int64_t Unresolved = 0;
  Primitive_Index Primitives;
};

// The unused declarations and the unresolved names of Unit.
void Report_Unused_In(Request& R, const Data::Unit_Type* Unit) {
  const Library::Library_Entry* Entry = Library::Entry_Of(Unit);
  R.Findings.Begin_Unit(Unit);
  for (const Token::Object* T = Entry->First_Token; T != nullptr; T = T->Next) {
    const auto* Name = Token::As<Token::Identifier>(T);
    if (Name == nullptr) continue;
    if (Token::Is_Unused_Declaration(Name) && !Overrides_Inherited(Name->Data, R.Primitives)) {
      R.Findings.Finding(Name);
    } else if (Name->Data == nullptr && !Token::Is<Token::Character_Literal>(Name)) {
      // A character literal that denotes nothing is one of a predefined
      // character type, whose literals the model does not declare.
      ++R.Unresolved;
      if (R.Unresolved < Logged_Unresolved) {
        Log::Write("___ No Reference in File " + std::string(Entry->File == nullptr ? "" : Entry->File->Name()) +
                   " at line " + std::to_string(Token::Line_Of(Name)));
      }
    }
  }
  R.Findings.End_Unit();
}

// One pass over the requested unit Top and its dependencies: a unit's
// dependencies first, then the unit, then its body with the dependencies of
// the body. Each unit is taken once (the Visit_Mark of its node). Pass 1
// (R null) only loads the bodies; pass 2 reports.
class Pass {
 public:
  Pass(Data::Unit_Type* Top, Request* R) : Top_(Top), R_(R) {}

  void Run() {
    Releases_ = Library::Release_Count();
    Clears_ = Library::Clear_Count();
    Library::Clear_Marks(Library::Unit_Tree);
    // Top (and the specification of a body, whose node it shares) is acted
    // on where the steps below say, never by a visit through a dependency.
    Mark(Top_);
    if (const auto* Body = Data::As<Data::Unit_Body>(Top_); Body != nullptr && Body->Specification != nullptr) {
      Data::Unit_Type* Spec = Body->Specification;
      Visit_Tree(Library::Entry_Of(Spec)->Depends_On);
      Mark(Spec);
      Act(Spec);
    }
    Visit_Tree(Library::Entry_Of(Top_)->Depends_On);
    Act(Top_);
  }

 private:
  static void Mark(const Data::Unit_Type* Unit) {
    if (Data::Library_Node* Node = Library::Entry_Of(Unit)->Node) Node->Visit_Mark = true;
  }

  void Act(const Data::Unit_Type* Unit) {
    if (R_ != nullptr) Report_Unused_In(*R_, Unit);
  }

  void Visit_Tree(Data::Unit_Trees::Node* Root) {
    Data::Visit_In_Order(Root, [this](Data::Unit_Trees::Node& N) {
      Visit(N.Element);
      return false;
    });
  }

  // The node of a dependency tree is a copy: the library's own node of that
  // name holds the unit as it is now, and its mark.
  void Visit(const Data::Library_Node& Copy) {
    if (Depth_ > Deepest_Visit) return;
    struct Nesting {
      int& Depth;
      explicit Nesting(int& D) : Depth(D) { ++Depth; }
      ~Nesting() { --Depth; }
    } Nested(Depth_);
    Data::Unit_Trees::Node* Own = Data::Unit_Trees::Find(Copy.Unit_Name, Library::Unit_Tree);
    if (Own == nullptr) return;
    Data::Library_Node& Node = Own->Element;
    Data::Unit_Type* Unit = Node.Unit;
    if (Unit == nullptr || Unit->Name == nullptr || File_Search::Is_System_Or_Standard(Unit->Name->Name) ||
        Node.Visit_Mark) {
      return;
    }
    Visit_Tree(Library::Entry_Of(Unit)->Depends_On);
    if (Node.Visit_Mark) return;
    Node.Visit_Mark = true;
    Act(Unit);
    if (!Data::Is<Data::Unit_Declaration>(Unit)) return;
    Data::Unit_Type* Body = Library::Body_Of(Unit);
    Check_Library();
    if (Body == nullptr) return;
    Visit_Tree(Library::Entry_Of(Body)->Depends_On);
    Act(Body);
  }

  // A load may have released units (whose trees this pass may be walking):
  // the pass must not go on.
  void Check_Library() const {
    if (Library::Release_Count() != Releases_ || Library::Clear_Count() != Clears_) {
      throw Library_Changed("units were released while the report walked them");
    }
  }

  Data::Unit_Type* Top_;
  Request* R_;
  int Depth_ = 0;
  std::uint64_t Releases_ = 0;
  std::uint64_t Clears_ = 0;
};

// The unit of File_Name with the bodies of its closure loaded (pass 1), or
// null when the file is not found.
Data::Unit_Type* Analyse_File(std::string_view File_Name) {
  for (int Start = 1;; ++Start) {
    Data::Unit_Type* Top = Ada_95::Server::Unit_Of(File_Name);
    if (Top == nullptr) return nullptr;
    try {
      Pass(Top, nullptr).Run();
      return Top;
    } catch (const Library_Changed&) {
      if (Start == Most_Starts) throw;
    }
  }
}

std::string Unresolved_Summary(std::int64_t Unresolved) {
  const std::string Text = "Number of unresolved references: " + std::to_string(Unresolved);
  Log::Write("___ " + Text);
  return Unresolved > 0 ? " (" + Text + ")" : "";
}

}  // namespace

std::string Show_Unused(std::string_view File_Name) {
  try {
    Data::Unit_Type* Top = Analyse_File(File_Name);
    Request R(Top == nullptr ? "" : "Unused Declarations for " + Ada_95::Server::Name_Of(Top->Name));
    if (Top != nullptr) Pass(Top, &R).Run();
    if (!R.Findings.Index_Mode()) return "";
    if (!R.Findings.Found()) return "No Unused Declarations" + Unresolved_Summary(R.Unresolved) + ".";
    R.Findings.End();
    return "Found Unused Declarations" + Unresolved_Summary(R.Unresolved) + ".";
  } catch (const std::exception& X) {
    Pass_Allocation_Failure();
    return Report_Failure("!!! Server.Show_Unused", X);
  }
}

}  // namespace Server
