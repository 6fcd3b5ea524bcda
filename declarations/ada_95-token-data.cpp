#include "declarations/ada_95-token-data.hpp"

#include <vector>

namespace Ada_95::Token::Data {

static_assert(Classes::Count == 97, "the model has 97 classes");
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
static_assert(Concrete_Count() == 82, "82 classes have objects");

Compound_Names::Name Name_Of_Token(const Identifier* Token) {
  if (Token == nullptr) {
    throw Constraint_Error("null name token");
  }
  if (Token->Name == nullptr) {
    throw Constraint_Error("name token without a name");
  }
  return Token->Name;
}

const Unit_Type& Unit_Of(const Data_Type* Unit) { return To<Unit_Type>(Unit); }

// The first parameter of the profile with that name, or null.
Data_Type* Find_Parameter(Compound_Names::Name Name, const Profile* P) {
  if (Name == nullptr) {
    throw Constraint_Error("name sought among parameters is null");
  }
  if (P == nullptr) {
    return nullptr;
  }
  for (std::int32_t I = 0; I < P->Count; ++I) {
    Data_Type* Item = P->Parameters[I];
    if (Item != nullptr && Item->Name != nullptr && Item->Name->Name != nullptr &&
        Item->Name->Name->Id == Name->Id) {
      return Item;
    }
  }
  return nullptr;
}

// Own tree, then what the specification sees from inside.
Data_Type* Find_In_Body(Compound_Names::Name Name, const Unit_Body& B) {
  if (Data_Type* Found = Declaration_Trees::Find_Declaration(Name, B.Declarations)) {
    return Found;
  }
  return B.Specification == nullptr ? nullptr : B.Specification->Find_Inside(Name);
}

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

void Unit_Type::Add_Declaration(Data_Type*) {
  throw Program_Error(std::string("insertion into a unit without a region: ") +
                      std::string(Classes::Of(Tag).Simple_Name));
}

Declaration_Trees::Node* Unit_Type::Insert_Declaration(Data_Type*) {
  throw Program_Error(std::string("insertion into a unit without a region: ") +
                      std::string(Classes::Of(Tag).Simple_Name));
}

Data_Type* Unit_Type::Find_Visible(Compound_Names::Name) const { return nullptr; }
Data_Type* Unit_Type::Find_Inside(Compound_Names::Name) const { return nullptr; }

Data_Type* Package_Renaming::Find_Visible(Compound_Names::Name Name) const {
  const Unit_Declaration* Target = As<Unit_Declaration>(Renamed);
  return Target == nullptr ? nullptr : Target->Find_Visible(Name);
}

Data_Type* Package_Renaming::Find_Inside(Compound_Names::Name Name) const {
  const Unit_Declaration* Target = As<Unit_Declaration>(Renamed);
  return Target == nullptr ? nullptr : Target->Find_Inside(Name);
}

void Block_Type::Add_Declaration(Data_Type* Declaration) {
  Declaration_Trees::Insert(Declaration, Declarations);
}

Declaration_Trees::Node* Block_Type::Insert_Declaration(Data_Type* Declaration) {
  Declaration_Trees::Node* Node = nullptr;
  Declaration_Trees::Insert_Or_Find(Declaration, Declarations, Node);
  return Node;
}

Data_Type* Block_Type::Find_Visible(Compound_Names::Name Name) const {
  return Declaration_Trees::Find_Declaration(Name, Declarations);
}

Data_Type* Block_Type::Find_Inside(Compound_Names::Name Name) const {
  return Declaration_Trees::Find_Declaration(Name, Declarations);
}

Data_Type* Accept_Declaration::Find_Visible(Compound_Names::Name Name) const {
  return Find_Parameter(Name, Profile);
}

Data_Type* Accept_Declaration::Find_Inside(Compound_Names::Name Name) const {
  return Find_Parameter(Name, Profile);
}

Data_Type* Package_Body::Find_Visible(Compound_Names::Name Name) const {
  return Find_In_Body(Name, *this);
}

Data_Type* Package_Body::Find_Inside(Compound_Names::Name Name) const {
  return Find_In_Body(Name, *this);
}

Data_Type* Active_Body::Find_Visible(Compound_Names::Name Name) const {
  return Find_In_Body(Name, *this);
}

Data_Type* Active_Body::Find_Inside(Compound_Names::Name Name) const {
  return Find_In_Body(Name, *this);
}

Data_Type* Subprogram_Body::Find_Visible(Compound_Names::Name Name) const {
  if (Data_Type* Found = Declaration_Trees::Find_Declaration(Name, Declarations)) {
    return Found;
  }
  if (Data_Type* Found = Find_Parameter(Name, Profile)) {
    return Found;
  }
  const auto* Generic = As<Generic_Subprogram_Declaration>(Specification);
  if (Generic != nullptr && Generic->Formal_Part != nullptr) {
    return Declaration_Trees::Find_Declaration(Name, Generic->Formal_Part->Declarations);
  }
  return nullptr;
}

Data_Type* Subprogram_Body::Find_Inside(Compound_Names::Name Name) const {
  return Subprogram_Body::Find_Visible(Name);
}

void Package_Specification::Add_Declaration(Data_Type* Declaration) {
  Declaration_Trees::Insert(Declaration, Visible_Part);
}

Declaration_Trees::Node* Package_Specification::Insert_Declaration(Data_Type* Declaration) {
  Declaration_Trees::Node* Node = nullptr;
  Declaration_Trees::Insert_Or_Find(Declaration, Visible_Part, Node);
  return Node;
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

void Active_Declaration::Add_Declaration(Data_Type* Declaration) {
  Declaration_Trees::Insert(Declaration, Declarations);
}

Declaration_Trees::Node* Active_Declaration::Insert_Declaration(Data_Type* Declaration) {
  Declaration_Trees::Node* Node = nullptr;
  Declaration_Trees::Insert_Or_Find(Declaration, Declarations, Node);
  return Node;
}

Data_Type* Active_Declaration::Find_Visible(Compound_Names::Name Name) const {
  return Declaration_Trees::Find_Declaration(Name, Declarations);
}

Data_Type* Active_Declaration::Find_Inside(Compound_Names::Name Name) const {
  return Declaration_Trees::Find_Declaration(Name, Declarations);
}

// -- Checked entry points -----------------------------------------------------------

Declaration_Kind Kind_Of(const Data_Type* Item) {
  if (Item == nullptr) {
    throw Constraint_Error("kind of a null model object");
  }
  return Item->Kind_Of();
}

Library::Library_Entry* Library_Entry_Of(const Data_Type* Unit) {
  return Unit_Of(Unit).Library_Entry_Of();
}

bool Is_Library_Unit(const Data_Type* Unit) { return Library_Entry_Of(Unit) != nullptr; }

void Add_Declaration(Data_Type* Unit, Data_Type* Declaration) {
  Unit_Type& U = To<Unit_Type>(Unit);
  Key_Of(Declaration);
  U.Add_Declaration(Declaration);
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

// -- Regions made here ------------------------------------------------------------------

Block* New_Block(Identifier* Name, Unit_Type* Parent) {
  Block* B = Storage::New<Block>(Pools::Object_Pool);
  B->Name = Name;
  B->Parent = Parent;
  if (Name != nullptr) {
    Name->Data = B;
  }
  return B;
}

Private_Block* New_Private_Block(Data_Type* Spec) {
  Package_Specification& S = To<Package_Specification>(Spec);
  Private_Block* B = Storage::New<Private_Block>(Pools::Object_Pool);
  B->Name = S.Name;
  B->Parent = &S;
  S.Private_Part = B;
  return B;
}

Formal_Block* New_Formal_Block(Unit_Type* Parent) {
  Formal_Block* B = Storage::New<Formal_Block>(Pools::Object_Pool);
  B->Parent = Parent;
  return B;
}

// -- Marks and names -------------------------------------------------------------------

void Set_Used(Data_Type* Item) {
  if (Declaration_Type* D = As<Declaration_Type>(Item)) {
    D->Used = true;
  }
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
