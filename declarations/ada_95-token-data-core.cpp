// The declaration model (Ada_95::Token::Data), part of its source:
// Core classes and regions: checked entry points, region operations,
// marks and names, and the predefined environment.

#include "declarations/ada_95-token-data.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "declarations/ada_95-token-data-internal.hpp"
#include "declarations/ada_95-token-data-library.hpp"
#include "platform/log.hpp"
#include "platform/pools.hpp"

namespace Ada_95::Token::Data {

using namespace Internal;

static_assert(Classes::Count == 98, "the model has 98 classes");
static_assert(Classes::Last_Of(Class_Id::Data_Type) == Class_Id::Task_Declaration);
static_assert(Classes::Last_Of(Class_Id::Subprogram_Body) ==
              Class_Id::Library_Subprogram_Renaming);

namespace {

constexpr int Concrete_Count() {
  int N = 0;
  for (const auto& I : Classes::Table) {
    N += I.Kind == No_Kind ? 0 : 1;
  }
  return N;
}
static_assert(Concrete_Count() == 83, "83 classes have objects");

}  // namespace

Profile* New_Profile(std::int32_t Count, Data_Type* Result) {
  if (Count < 0) {
    throw Constraint_Error("negative parameter count");
  }
  Profile* P = Storage::New<Profile>(Pools::Object_Pool);
  P->Count = Count;
  P->Result = Result;
  P->Parameters = Count == 0 ? nullptr
                             : Storage::New_Array<Data_Type*>(Pools::Object_Pool,
                                                              static_cast<std::size_t>(Count));
  return P;
}

// -- Region operations -----------------------------------------------------------

Declaration_Trees::Node* Unit_Type::Insert_Declaration(Data_Type*) {
  throw Program_Error(std::string("insertion into a unit without a region: ") +
                      std::string(Classes::Of(Tag).Simple_Name));
}

Data_Type* Unit_Type::Find_Visible(Compound_Names::Name) const { return nullptr; }
Data_Type* Unit_Type::Find_Inside(Compound_Names::Name Name) const { return Find_Visible(Name); }

Data_Type* Package_Renaming::Find_Visible(Compound_Names::Name Name) const {
  const Unit_Declaration* Target = As<Unit_Declaration>(Renamed);
  return Target == nullptr ? nullptr : Target->Find_Visible(Name);
}

Data_Type* Package_Renaming::Find_Inside(Compound_Names::Name Name) const {
  const Unit_Declaration* Target = As<Unit_Declaration>(Renamed);
  return Target == nullptr ? nullptr : Target->Find_Inside(Name);
}

Declaration_Trees::Node* Block_Type::Insert_Declaration(Data_Type* Declaration) {
  return Insert_In(Declaration, Declarations);
}

Data_Type* Block_Type::Find_Visible(Compound_Names::Name Name) const {
  return Declaration_Trees::Find_Declaration(Name, Declarations);
}

Data_Type* Accept_Declaration::Find_Visible(Compound_Names::Name Name) const {
  return Find_Parameter(Name, Profile);
}

Data_Type* Package_Body::Find_Visible(Compound_Names::Name Name) const {
  return Find_In_Body(Name, *this);
}

Data_Type* Active_Body::Find_Visible(Compound_Names::Name Name) const {
  return Find_In_Body(Name, *this);
}

// A use-clause view in the body's own tree does not hide a parameter of
// that name: the parameter is declared directly.
Data_Type* Subprogram_Body::Find_Visible(Compound_Names::Name Name) const {
  Data_Type* const Own = Declaration_Trees::Find_Declaration(Name, Declarations);
  if (Own != nullptr && !Is<Used_Subprogram>(Own)) {
    return Own;
  }
  if (Data_Type* Found = Find_Parameter(Name, Profile)) {
    return Found;
  }
  if (Own != nullptr) {
    return Own;
  }
  const auto* Generic = As<Generic_Subprogram_Declaration>(Specification);
  if (Generic != nullptr && Generic->Formal_Part != nullptr) {
    return Declaration_Trees::Find_Declaration(Name, Generic->Formal_Part->Declarations);
  }
  return nullptr;
}

Declaration_Trees::Node* Package_Specification::Insert_Declaration(Data_Type* Declaration) {
  return Insert_In(Declaration, Visible_Part);
}

Data_Type* Package_Specification::Find_Visible(Compound_Names::Name Name) const {
  return Declaration_Trees::Find_Declaration(Name, Visible_Part);
}

Data_Type* Package_Specification::Find_Inside(Compound_Names::Name Name) const {
  if (Private_Part != nullptr) {
    if (Data_Type* Found = Declaration_Trees::Find_Declaration(Name, Private_Part->Declarations)) {
      return Found;
    }
  }
  return Declaration_Trees::Find_Declaration(Name, Visible_Part);
}

Data_Type* Generic_Package_Declaration::Find_Visible(Compound_Names::Name Name) const {
  if (Data_Type* Found = Package_Specification::Find_Visible(Name)) {
    return Found;
  }
  return Formal_Part == nullptr ? nullptr : Formal_Part->Find_Visible(Name);
}

Data_Type* Generic_Package_Declaration::Find_Inside(Compound_Names::Name Name) const {
  if (Data_Type* Found = Package_Specification::Find_Inside(Name)) {
    return Found;
  }
  return Formal_Part == nullptr ? nullptr : Formal_Part->Find_Visible(Name);
}

Declaration_Trees::Node* Active_Declaration::Insert_Declaration(Data_Type* Declaration) {
  return Insert_In(Declaration, Declarations);
}

Data_Type* Active_Declaration::Find_Visible(Compound_Names::Name Name) const {
  return Declaration_Trees::Find_Declaration(Name, Declarations);
}

// -- Checked entry points -----------------------------------------------------------

Declaration_Kind Kind_Of(const Data_Type* Item) {
  if (Item == nullptr) {
    throw Constraint_Error("kind of a null model object");
  }
  return Class_Kind_Of(Item);
}

Library::Library_Entry* Library_Entry_Of(const Data_Type* Unit) {
  return Unit_Of(Unit).Library_Entry_Of();
}

bool Is_Library_Unit(const Data_Type* Unit) { return Library_Entry_Of(Unit) != nullptr; }

bool Is_Private_Child(const Data_Type* Unit) {
  const auto* const Declared = As<Unit_Type>(Unit);
  if (Declared == nullptr || Is<Unit_Body>(Declared)) {
    return false;
  }
  const Library::Library_Entry* const Entry = Declared->Library_Entry_Of();
  return Entry != nullptr && Entry->Is_Private;
}

void Add_Declaration(Data_Type* Unit, Data_Type* Declaration) {
  Unit_Type& U = To<Unit_Type>(Unit);
  Key_Of(Declaration);
  U.Insert_Declaration(Declaration);
}

void Insert_Declaration(Data_Type* Unit, Data_Type* Declaration, Declaration_Trees::Node*& Node) {
  Unit_Type& U = To<Unit_Type>(Unit);
  Key_Of(Declaration);
  Node = U.Insert_Declaration(Declaration);
}

Data_Type* Find_Visible(const Identifier* Name, const Data_Type* Unit) {
  const Compound_Names::Name Key = Name_Of_Token(Name);
  return Unit_Of(Unit).Find_Visible(Key);
}

Data_Type* Find_Inside(const Identifier* Name, const Data_Type* Unit) {
  const Compound_Names::Name Key = Name_Of_Token(Name);
  return Unit_Of(Unit).Find_Inside(Key);
}

Compound_Names::Name Key_Of(const Data_Type* Item) {
  if (Item == nullptr) {
    throw Constraint_Error("null declaration");
  }
  return Name_Of_Token(Item->Name);
}

Data_Type* Denoted_By_Name(const Data_Type* Item) {
  return Item == nullptr || Item->Name == nullptr ? nullptr : Item->Name->Data.Get();
}

// -- Regions made here ------------------------------------------------------------------

Block* New_Block(Identifier* Name, Unit_Type* Parent) {
  Block* B = Make<Block>(Name, Parent);
  if (Name != nullptr) {
    Name->Data = B;
  }
  return B;
}

Private_Block* New_Private_Block(Data_Type* Spec) {
  Package_Specification& S = To<Package_Specification>(Spec);
  Private_Block* B = Make<Private_Block>(S.Name, &S);
  S.Private_Part = B;
  return B;
}

Formal_Block* New_Formal_Block(Unit_Type* Parent) {
  return Make<Formal_Block>(nullptr, Parent);
}

// -- Marks and names -------------------------------------------------------------------

Data_Type* Completed_Declaration_Of(const Data_Type* Item) {
  if (const auto* Body = As<Active_Body>(Item); Body != nullptr && Body->Type != nullptr) {
    return Body->Type;
  }
  if (const auto* Body = As<Unit_Body>(Item)) {
    return Body->Specification;
  }
  if (const auto* Full = As<Complete_Object>(Item)) {
    return Full->Partial;
  }
  if (Is<Type_Declaration>(Item)) {
    // A completed partial view and its full type denote each other.
    Data_Type* const Partial = Denoted_By_Name(Item);
    if (Partial != Item &&
        (Is<Incomplete_Type>(Partial) || Is<Private_Type>(Partial) || Is<Private_Extension_Type>(Partial))) {
      return Partial;
    }
  }
  return nullptr;
}

namespace {

// The reading under way, and the declarations of other units that readings
// noted lately, with the number of the reading (a direct-mapped table by
// address; a reading's number is never given again, so an entry answers
// only for its own reading), so that a declaration used again and again is
// mostly noted once.
Library::Library_Entry* Reading_Under_Way = nullptr;
struct Recent_Note {
  const Declaration_Type* Declaration = nullptr;
  std::uint64_t Reading = 0;
};
constexpr std::size_t Recent_Notes = 512;
std::array<Recent_Note, Recent_Notes> Noted_Lately{};
// The region whose library unit the last note looked for, and that unit:
// the declarations a reading uses come mostly from a few regions. Forgotten
// whenever the reading under way changes (units are released only between
// loads).
const Unit_Type* Last_Region = nullptr;
const Unit_Type* Last_Home = nullptr;

// Enclosing_Library_Unit_Of (D), through the last region's answer.
const Unit_Type* Home_Of(const Declaration_Type* D) {
  if (Is<Unit_Type>(D) && Is_Library_Unit(D)) return static_cast<const Unit_Type*>(D);
  if (D->Parent == nullptr) return nullptr;
  if (D->Parent != Last_Region) {
    Last_Region = D->Parent;
    Last_Home = Enclosing_Library_Unit_Of(D->Parent);
  }
  return Last_Home;
}

std::size_t Slot_Of(const Declaration_Type* D) {
  const auto Address = reinterpret_cast<std::uintptr_t>(D);
  return static_cast<std::size_t>((Address >> 4) ^ (Address >> 13)) % Recent_Notes;
}

// The declarations marked anew while a Marks_Journal is open, in the order
// marked, and the Marks_Record entries and the takings back of journals
// while one is open (the takings back in the order made, so by their ends).
struct Journals {
  std::vector<Declaration_Type*> Noted;
  std::vector<Marks_Record::Entry> Recorded;
  std::vector<Marks_Record::Taking_Back> Taken_Back;
};
thread_local Journals Marks_Noted;
// The journals open (none while a barrier stands); the Marks_Record entries
// while one is open (Recording: how many; Record: the outermost one's
// number, 0 when none is open), and whether it marks again what it recorded
// (then it records nothing). Asked at every mark, so kept apart from the
// lists, constant-initialised: no thread-local guard on the way.
struct Journal_Counts {
  std::int32_t Open = 0;
  std::int32_t Recording = 0;
  std::uint64_t Record = 0;
  std::uint64_t Records_Made = 0;
  bool Replaying = false;
};
constinit thread_local Journal_Counts Counts;

// Sets D's own mark, noted for the journals open.
void Set_Own_Mark(Declaration_Type* D) {
  D->Used = true;
  if (Counts.Open > 0) {
    Marks_Noted.Noted.push_back(D);
  }
}

// Mark_Used of D (not null, unmarked) past the record.
[[gnu::noinline]] void Mark_Anew(Declaration_Type* D) {
  Library::Library_Entry* const Reader = Reading_Under_Way;
  if (Reader == nullptr || Reader->Reading == 0) {
    Set_Own_Mark(D);
    return;
  }
  Recent_Note& Recent = Noted_Lately[Slot_Of(D)];
  if (Recent.Declaration == D && Recent.Reading == Reader->Reading) return;
  const Unit_Type* const Home = Home_Of(D);
  const Library::Library_Entry* const Home_Entry = Home == nullptr ? nullptr : Library_Entry_Of(Home);
  // A declaration of the reading's own unit, or of none that a load made
  // (the predefined environment), keeps its mark; so does one marked while
  // the reading's bucket is not current (no note can be made there).
  if (Home_Entry == nullptr || Home_Entry == Reader || Home_Entry->Reading == 0 ||
      Pools::Current_Bucket() != Reader->Storage_Mark) {
    Set_Own_Mark(D);
    return;
  }
  auto* Note = Storage::New<Library::Mark_Note>(Pools::Object_Pool);
  Note->Declaration = D;
  Note->Home = Home;
  Note->Home_Reading = Home_Entry->Reading;
  Note->Next = Reader->Marks;
  Reader->Marks = Note;
  ++D->Used_Elsewhere;
  Recent = {D, Reader->Reading};
}

// Mark_Used of D (not null) while a record is open.
[[gnu::noinline]] void Record_And_Mark(Declaration_Type* D) {
  if (!Counts.Replaying) {
    Marks_Noted.Recorded.push_back({D, 0, 0, false});
  }
  if (!D->Used) {
    Mark_Anew(D);
  }
}

// Where a journal opening stands in the record open, noted there: a
// journal opened before a reading began stands before the reading's part,
// one opened in it inside.
[[gnu::noinline]] std::size_t Note_Opening() {
  const std::size_t Place = Marks_Noted.Recorded.size();
  Marks_Noted.Recorded.push_back({nullptr, 0, 0, false});
  return Place;
}

}  // namespace

// The common case, a declaration marked already with no record open, takes
// no call and saves no register.
void Mark_Used(Declaration_Type* D) {
  if (D == nullptr) return;
  if (Counts.Recording > 0) {
    Record_And_Mark(D);
  } else if (!D->Used) {
    Mark_Anew(D);
  }
}

void Set_Used(Data_Type* Item) {
  if (Is<Used_Subprogram>(Item)) {
    Item = Denoted_By_Name(Item);  // a use-clause view stands for its subprogram
  }
  if (Declaration_Type* D = As<Declaration_Type>(Item)) {
    Mark_Used(D);
    Mark_Used(As<Declaration_Type>(Completed_Declaration_Of(D)));
  }
}

namespace Library {

Library_Entry* Set_Marking_Reading(Library_Entry* Reading) {
  Library_Entry* const Previous = Reading_Under_Way;
  Reading_Under_Way = Reading;
  Last_Region = nullptr;
  Last_Home = nullptr;
  return Previous;
}

Library_Entry* Marking_Reading() { return Reading_Under_Way; }

void Take_Back_Marks(Library_Entry& Entry, Reading_Test Is_Live) {
  // Notes of one unit come in runs: its liveness is asked once a run.
  const Unit_Type* Home = nullptr;
  std::uint64_t Home_Reading = 0;
  bool Live = false;
  for (const Mark_Note* Note = Entry.Marks; Note != nullptr; Note = Note->Next) {
    if (Note->Home != Home || Note->Home_Reading != Home_Reading) {
      Home = Note->Home;
      Home_Reading = Note->Home_Reading;
      Live = Is_Live(Home, Home_Reading);
    }
    if (Live && Note->Declaration->Used_Elsewhere > 0) --Note->Declaration->Used_Elsewhere;
  }
  Entry.Marks = nullptr;
  // A reading taken back while it goes on notes its marks afresh.
  if (&Entry == Reading_Under_Way) Noted_Lately.fill({});
}

}  // namespace Library

Marks_Journal::Marks_Journal()
    : First_(Marks_Noted.Noted.size()),
      Reader_(Reading_Under_Way),
      First_Note_(Reading_Under_Way == nullptr ? nullptr : Reading_Under_Way->Marks),
      Record_(Counts.Recording > 0 ? Counts.Record : 0),
      Record_Place_(0) {
  ++Counts.Open;
  if (Record_ != 0) {
    Record_Place_ = Note_Opening();
  }
}

Marks_Journal::~Marks_Journal() {
  if (--Counts.Open == 0) {
    Marks_Noted.Noted.clear();
  }
}

void Marks_Journal::Take_Back() {
  std::vector<Declaration_Type*>& Noted = Marks_Noted.Noted;
  for (std::size_t I = First_; I < Noted.size(); ++I) {
    Noted[I]->Used = false;
  }
  Noted.resize(First_);
  // What was recorded since the opening is cancelled: by this taking back
  // alone when the last one was this journal's (it cancelled less).
  if (Record_ != 0 && Record_ == Counts.Record && Record_Place_ < Marks_Noted.Recorded.size()) {
    std::vector<Marks_Record::Taking_Back>& Taken = Marks_Noted.Taken_Back;
    if (!Taken.empty() && Taken.back().Opening == Record_Place_) {
      Taken.back().End = Marks_Noted.Recorded.size();
    } else {
      Taken.push_back({Marks_Noted.Recorded.size(), Record_Place_});
    }
  }
  // The notes made on other units' declarations since: the newest first in
  // the reading's list (a barrier keeps other readings' notes out).
  if (Reader_ != nullptr && Reader_ == Reading_Under_Way) {
    while (Reader_->Marks != nullptr && Reader_->Marks != First_Note_) {
      Library::Mark_Note* const Note = Reader_->Marks;
      if (Note->Declaration->Used_Elsewhere > 0) --Note->Declaration->Used_Elsewhere;
      Recent_Note& Recent = Noted_Lately[Slot_Of(Note->Declaration)];
      if (Recent.Declaration == Note->Declaration) Recent = {};
      Reader_->Marks = Note->Next;
    }
  }
}

Marks_Barrier::Marks_Barrier()
    : Noted_(std::move(Marks_Noted.Noted)),
      Open_(Counts.Open),
      Recorded_(std::move(Marks_Noted.Recorded)),
      Taken_Back_(std::move(Marks_Noted.Taken_Back)),
      Recording_(Counts.Recording),
      Record_(Counts.Record) {
  Marks_Noted.Noted.clear();
  Counts.Open = 0;
  Marks_Noted.Recorded.clear();
  Marks_Noted.Taken_Back.clear();
  Counts.Recording = 0;
  Counts.Record = 0;
}

Marks_Barrier::~Marks_Barrier() {
  Marks_Noted.Noted = std::move(Noted_);
  Counts.Open = Open_;
  Marks_Noted.Recorded = std::move(Recorded_);
  Marks_Noted.Taken_Back = std::move(Taken_Back_);
  Counts.Recording = Recording_;
  Counts.Record = Record_;
}

Marks_Record::Marks_Record() {
  if (Counts.Recording++ == 0) {
    Counts.Record = ++Counts.Records_Made;
  }
}

Marks_Record::~Marks_Record() {
  if (--Counts.Recording == 0) {
    Marks_Noted.Recorded.clear();
    Marks_Noted.Taken_Back.clear();
    Counts.Record = 0;
  }
}

std::size_t Marks_Record::Size() { return Marks_Noted.Recorded.size(); }

void Marks_Record::Note_Reading(Reading_Note Note) {
  if (Counts.Recording > 0 && !Counts.Replaying) {
    Marks_Noted.Recorded.push_back({nullptr, Note.Ended ? Note.First : 0, Note.Reading, Note.Ended});
  }
}

void Marks_Record::Collect(std::size_t First, std::size_t End, std::vector<Declaration_Type*>& Marks,
                           std::vector<std::size_t>& Readings) {
  const std::vector<Entry>& Recorded = Marks_Noted.Recorded;
  const std::vector<Taking_Back>& Taken = Marks_Noted.Taken_Back;
  // How many takings back end at or before Place (they are in the order of
  // their ends).
  auto Ending_By = [&Taken](std::size_t Place) {
    return static_cast<std::size_t>(
        std::upper_bound(Taken.begin(), Taken.end(), Place,
                         [](std::size_t P, const Taking_Back& Each) { return P < Each.End; }) -
        Taken.begin());
  };
  std::size_t Place = std::min(End, Recorded.size());
  std::size_t Next = Ending_By(Place);  // Taken[0 .. Next) end at or before Place
  while (Place > First) {
    // A taking back that ends here, of a journal opened in the range,
    // cancelled what lies back to its opening (journals nest: so did every
    // taking back that ended in between).
    std::size_t Back = Place;
    while (Next > 0 && Taken[Next - 1].End >= Place) {
      --Next;
      if (Taken[Next].End == Place && Taken[Next].Opening >= First) {
        Back = std::min(Back, Taken[Next].Opening);
      }
    }
    if (Back < Place) {
      Place = Back;
      Next = Ending_By(Place);
      continue;
    }
    const Entry& Each = Recorded[--Place];
    if (Each.Declaration != nullptr) {
      Marks.push_back(Each.Declaration);
    } else if (Each.Ended && Each.First >= First && Each.First <= Place) {
      // A reading that ended here: its marks are its own.
      Readings.push_back(Each.Reading);
      Place = Each.First;
      Next = Ending_By(Place);
    } else if (!Each.Ended && Each.Reading != 0) {
      Readings.push_back(Each.Reading);
    }
  }
}

void Marks_Record::Mark_Again(std::span<Declaration_Type* const> Marks) {
  struct Replay {
    bool Was = std::exchange(Counts.Replaying, true);
    ~Replay() { Counts.Replaying = Was; }
  } const Replaying;
  for (Declaration_Type* const Each : Marks) {
    Mark_Used(Each);
  }
}

void Note_Default_Use(Library::Library_Entry& Entry, const Identifier* At, Data_Type* Subprogram) {
  if (Is<Used_Subprogram>(Subprogram)) {
    Subprogram = Denoted_By_Name(Subprogram);  // a use-clause view stands for its subprogram
  }
  auto* const Declaration = As<Declaration_Type>(Subprogram);
  if (Declaration == nullptr) {
    return;
  }
  Set_Used(Declaration);
  auto* const Use = Storage::New<Library::Default_Use>(Pools::Object_Pool);
  Use->At = At;
  Use->Subprogram = Declaration;
  Use->Next = Entry.Default_Uses;
  Entry.Default_Uses = Use;
}

void Set_Used_All(const List& Items) {
  const List_Node* N = Items.First;
  for (std::int32_t I = 0; I < Items.Count && N != nullptr; ++I, N = N->Next) {
    Set_Used(N->Element);
  }
}

bool Same_Name(Compound_Names::Name Name, const Data_Type* Declaration) {
  if (Name == nullptr) {
    throw Constraint_Error("null name");
  }
  return Key_Of(Declaration)->Id == Name->Id;
}

Data_Type* Find_In_List(Compound_Names::Name Name, const List& Items) {
  const List_Node* N = Items.First;
  for (std::int32_t I = 0; I < Items.Count && N != nullptr; ++I, N = N->Next) {
    if (Same_Name(Name, N->Element)) {
      return N->Element;
    }
  }
  return nullptr;
}

std::string Full_Name(std::string_view Suffix, const Data_Type* Declaration) {
  // Iterative form of the recursion: each named enclosing unit that has a
  // parent of its own prefixes its name.
  std::vector<const Identifier*> Prefixes;
  const Data_Type* D = Declaration;
  while (const Declaration_Type* Decl = As<Declaration_Type>(D)) {
    const Unit_Type* P = Decl->Parent;
    if (P == nullptr) {
      break;
    }
    if (P->Name != nullptr && P->Parent != nullptr) {
      Prefixes.push_back(P->Name);
    }
    D = P;
  }
  std::string Result;
  for (auto I = Prefixes.rbegin(); I != Prefixes.rend(); ++I) {
    Result += (*I)->Image();
    Result += '.';
  }
  Result += Suffix;
  return Result;
}

std::string Full_Name_Of(const Data_Type* Declaration) {
  if (Declaration == nullptr || Declaration->Name == nullptr) {
    return "";
  }
  return Full_Name(Declaration->Name->Image(), Declaration);
}

}  // namespace Ada_95::Token::Data

// =============================================================================
// Predefined environment: singletons and cached declarations
// =============================================================================

namespace Ada_95::Token::Data {

namespace {

// A cached declaration and the unit it was taken from.
struct Cache {
  Data_Type* Declaration = nullptr;
  const Unit_Type* Unit = nullptr;

  void Forget() { *this = Cache{}; }
};

Cache Boolean;
Cache Standard_String;
Cache Standard_Wide_String;
Cache Tag;
Cache Exception_Occurrence;
Cache Exception_Id;
Cache Task_Id;
Cache Address;

Data_Type* The_Pragma = nullptr;
Data_Type* The_Operator = nullptr;
Data_Type* The_Root_Character = nullptr;
Data_Type* The_Root_Access = nullptr;
Data_Type* The_Root_Integer = nullptr;
Data_Type* The_Root_Real = nullptr;
Data_Type* The_Root_String = nullptr;

template <class T>
T* Make_Singleton() {
  return Storage::New<T>(Pools::Object_Pool);
}

Data_Type* Made(Data_Type* Singleton) {
  if (Singleton == nullptr) {
    throw Constraint_Error("the predefined environment is not made");
  }
  return Singleton;
}

// The declaration of Text in the visible part of Unit (a package
// specification), or null.
Data_Type* Visible_Declaration_Of(const Unit_Type* Unit, std::string_view Text) {
  return Declaration_Trees::Find_Declaration(Compound_Names::Name_Of(Text),
                                             static_cast<const Package_Specification*>(Unit)->Visible_Part);
}

// Without a package specification from the library: Constraint_Error when
// Required, else null (the declaration is asked for again next time).
Data_Type* Lazily(Cache& Entry, Unit_Type* (*Unit_Of)(), std::string_view Text, bool Required) {
  if (Entry.Declaration != nullptr) {
    return Entry.Declaration;
  }
  const Unit_Type* Unit = Unit_Of();
  if (!Is<Package_Specification>(Unit)) {
    if (!Required) {
      return nullptr;
    }
    throw Constraint_Error(std::string("no package specification holds ") + std::string(Text));
  }
  Data_Type* Found = Visible_Declaration_Of(Unit, Text);
  if (Found != nullptr) {
    Entry = Cache{Found, Unit};
  }
  return Found;
}

// The caches that Set_Standard fills.
void Forget_Standard() {
  for (Cache* Entry : {&Boolean, &Standard_String, &Standard_Wide_String}) {
    Entry->Forget();
  }
}

}  // namespace

void Clear_Predefined_Cache() {
  Tag.Forget();
  Exception_Occurrence.Forget();
  Exception_Id.Forget();
  Task_Id.Forget();
  Address.Forget();
}

void Create_Predefined() {
  The_Pragma = Make_Singleton<Pragma_Type>();
  The_Operator = Make_Singleton<Predefined_Operator_Type>();
  The_Root_Character = Make_Singleton<Root_Character>();
  The_Root_Access = Make_Singleton<Root_Access>();
  The_Root_Integer = Make_Singleton<Root_Integer>();
  The_Root_Real = Make_Singleton<Root_Real>();
  Array_Definition* Definition = New_Profile(1, The_Root_Character);
  Definition->Parameters[0] = The_Root_Integer;
  auto* String = Make_Singleton<Root_String>();
  String->Definition = Definition;
  The_Root_String = String;
}

void Reset_Predefined() {
  Forget_Standard();
  Clear_Predefined_Cache();
  Forget_Literal_Names();
  Create_Predefined();
}

void Forget_Unit(const Unit_Type* Unit) {
  for (Cache* Entry : {&Boolean, &Standard_String, &Standard_Wide_String, &Tag, &Exception_Occurrence, &Exception_Id,
                                     &Task_Id, &Address}) {
    if (Entry->Unit == Unit) {
      Entry->Forget();
    }
  }
}

bool Lends_Predefined(const Unit_Type* Unit) {
  for (const Cache* Entry : {&Boolean, &Standard_String, &Standard_Wide_String, &Tag, &Exception_Occurrence, &Exception_Id,
                                     &Task_Id, &Address}) {
    if (Unit != nullptr && Entry->Unit == Unit) {
      return true;
    }
  }
  return false;
}

void Release_Predefined() {
  Forget_Standard();
  Clear_Predefined_Cache();
  Forget_Literal_Names();
  The_Pragma = The_Operator = nullptr;
  The_Root_Character = The_Root_Access = The_Root_Integer = The_Root_Real = The_Root_String = nullptr;
}

void Set_Standard(Unit_Type* Standard) {
  if (!Is<Package_Specification>(Standard)) {
    throw Constraint_Error("Set_Standard: not a package specification");
  }
  for (auto [Entry, Text] : {std::pair{&Boolean, "Boolean"}, std::pair{&Standard_String, "String"},
                             std::pair{&Standard_Wide_String, "Wide_String"}}) {
    Data_Type* Found = Visible_Declaration_Of(Standard, Text);
    *Entry = Found == nullptr ? Cache{} : Cache{Found, Standard};
  }
}

Data_Type* Boolean_Type() { return Boolean.Declaration; }
Data_Type* String_Type() { return Standard_String.Declaration; }
Data_Type* Wide_String_Type() { return Standard_Wide_String.Declaration; }

Data_Type* Tag_Type() { return Lazily(Tag, Library::Ada_Tags_Unit, "Tag", false); }

Data_Type* Exception_Occurrence_Type() {
  return Lazily(Exception_Occurrence, Library::Ada_Exceptions_Unit, "Exception_Occurrence", true);
}

Data_Type* Exception_Id_Type() { return Lazily(Exception_Id, Library::Ada_Exceptions_Unit, "Exception_Id", false); }

Data_Type* Task_Id_Type() { return Lazily(Task_Id, Library::Ada_Task_Identification_Unit, "Task_Id", false); }

Data_Type* Address_Type() { return Lazily(Address, Library::System_Unit, "Address", false); }

Data_Type* Root_Integer_Type() { return Made(The_Root_Integer); }
Data_Type* Root_Real_Type() { return Made(The_Root_Real); }
Data_Type* Root_Character_Type() { return Made(The_Root_Character); }
Data_Type* Root_Access_Type() { return Made(The_Root_Access); }
Data_Type* Root_String_Type() { return Made(The_Root_String); }
Data_Type* Pragma_Object() { return Made(The_Pragma); }
Data_Type* Predefined_Operator() { return Made(The_Operator); }

}  // namespace Ada_95::Token::Data
