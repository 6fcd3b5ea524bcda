// The declaration model (Ada_95::Token::Data), part of its source:
// Generics: formals, actuals and instance profiles.

#include "declarations/ada_95-token-data.hpp"

#include <exception>
#include <string>
#include <vector>

#include "declarations/ada_95-token-data-internal.hpp"
#include "declarations/ada_95-token-data-library.hpp"
#include "platform/log.hpp"
#include "platform/pools.hpp"

// =============================================================================
// Generics: formals, actuals and instance profiles
// =============================================================================

namespace Ada_95::Token::Data {

using namespace Internal;

namespace {

// The actual at Position; Constraint_Error for an instance without actuals
// or a position outside them.
Data_Type* Actual_At(const Instance_Actuals* Actuals, std::int32_t Position) {
  if (Actuals == nullptr) {
    throw Constraint_Error("an instance without actuals");
  }
  return Actuals->Element(Position);
}

std::int32_t Length_Of(const Instance_Actuals* Actuals) {
  if (Actuals == nullptr) {
    throw Constraint_Error("an instance without actuals");
  }
  return Actuals->Length();
}

// The profile of Generic, or of the nearest enclosing declaration that has
// one; Constraint_Error when there is none.
const Profile& Profile_Along_Parents(const Data_Type* Generic) {
  const Profile* P = Profile_Of(Generic);
  if (P == nullptr) {
    throw Constraint_Error("instance of a generic without a profile");
  }
  return *P;
}

// The actual for formal type F: from Actuals when F is a formal of this
// generic's part, else from Through when there is one. Found is False when
// neither applies (the caller keeps the generic's own type).
Data_Type* Actual_For(const Formal_Type& F, const Formal_Block* Formal_Part,
                      const Instance_Actuals& Actuals, const Data_Type* Through, bool& Found) {
  Found = true;
  if (F.Parent != nullptr && F.Parent == Formal_Part) {
    return Actuals.Element(F.Position);
  }
  if (Through != nullptr) {
    return Actual_At(To<Package_Instantiation>(Through).Actuals, F.Position);
  }
  Found = false;
  return nullptr;
}

}  // namespace

std::int32_t Resolve_Formal(Identifier* Name, const Formal_Block* Formal_Part) {
  if (Name == nullptr || Formal_Part == nullptr || Name->Name == nullptr) {
    return 0;
  }
  const Declaration_Trees::Node* N = Declaration_Trees::Find(Name->Name, Formal_Part->Declarations);
  Formal_Declaration* F = N == nullptr ? nullptr : As<Formal_Declaration>(N->Declaration);
  if (F == nullptr) {
    return 0;
  }
  Name->Data = F;
  Mark_Used(F);
  return F->Position;
}

Data_Type* Formal_Type_At(std::int32_t Position, const Formal_Block* Formal_Part) {
  if (Formal_Part == nullptr) {
    return nullptr;
  }
  Data_Type* Result = nullptr;
  Visit_In_Order(Formal_Part->Declarations, [Position, &Result](const Declaration_Trees::Node& N) {
    for (Data_Type* Member = N.Declaration; Member != nullptr;) {
      Formal_Declaration* F = As<Formal_Declaration>(Member);
      if (F == nullptr) {
        break;
      }
      if (F->Position == Position) {
        Mark_Used(F);
        Result = F->Entity;
        return true;
      }
      const Formal_Subprogram* S = As<Formal_Subprogram>(F);
      Member = S == nullptr ? nullptr : S->Overload;
    }
    return false;
  });
  return Result;
}

std::vector<Formal_Subprogram*> Omitted_Box_Defaults(const Formal_Block* Formal_Part,
                                                     const Instance_Actuals& Actuals) {
  std::vector<Formal_Subprogram*> Omitted;
  if (Formal_Part == nullptr) {
    return Omitted;
  }
  Visit_In_Order(Formal_Part->Declarations, [&](const Declaration_Trees::Node& N) {
    for (auto* F = As<Formal_Subprogram>(N.Declaration); F != nullptr; F = As<Formal_Subprogram>(F->Overload)) {
      if (F->Box_Default && F->Position >= Actuals.First && F->Position <= Actuals.Last &&
          Actuals.Element(F->Position) == nullptr) {
        Omitted.push_back(F);
      }
    }
    return false;
  });
  return Omitted;
}

Formal_Block* Generic_Declaration_Of(const Data_Type* Unit) {
  if (Unit == nullptr) {
    return nullptr;
  }
  switch (Class_Kind_Of(Unit)) {
    case Kinds::Generic_Package_Declaration:
      return To<Generic_Package_Declaration>(Unit).Formal_Part;
    case Kinds::Generic_Subprogram_Declaration:
      return To<Generic_Subprogram_Declaration>(Unit).Formal_Part;
    case Kinds::Used_Generic_Subprogram:
      return To<Used_Generic_Subprogram>(Unit).Formal_Part;
    case Kinds::Package_Body:
      if (const auto* S = As<Generic_Package_Declaration>(To<Unit_Body>(Unit).Specification)) {
        return S->Formal_Part;
      }
      return nullptr;
    case Kinds::Subprogram_Body:
      if (const auto* S = As<Generic_Subprogram_Declaration>(To<Unit_Body>(Unit).Specification)) {
        return S->Formal_Part;
      }
      return nullptr;
    default:
      return nullptr;
  }
}

Formal_Block* Enclosing_Generic_Package(const Data_Type* Unit) {
  for (const Data_Type* X = Unit; X != nullptr;) {
    if (const auto* G = As<Generic_Package_Declaration>(X)) {
      return G->Formal_Part;
    }
    if (const Unit_Body* B = As<Unit_Body>(X)) {
      if (const auto* S = As<Generic_Package_Declaration>(B->Specification)) {
        return S->Formal_Part;
      }
    }
    X = Parent_Of(X);
  }
  return nullptr;
}

const Instance_Actuals* Actuals_Giving(const Data_Type* Formal, const Package_Instantiation& Instance) {
  const auto* F = As<Formal_Declaration>(Formal);
  const Formal_Block* const Own = Generic_Declaration_Of(Instance.Generic);
  if (F == nullptr || Own == nullptr || !Is<Formal_Block>(F->Parent) || F->Parent == Own ||
      Instance.Actuals == nullptr) {
    return Instance.Actuals;
  }
  const Instance_Actuals* Found = nullptr;
  Visit_In_Order(Own->Declarations, [&](const Declaration_Trees::Node& N) {
    const auto* Package = As<Formal_Package>(N.Declaration);
    if (Package == nullptr || Generic_Declaration_Of(Package->Generic) != F->Parent) {
      return false;
    }
    const std::int32_t P = Package->Position;
    if (P >= Instance.Actuals->First && P <= Instance.Actuals->Last) {
      // The actual instance, named as such or seen as its generic's view.
      const Data_Type* Actual = Instance.Actuals->Element(P);
      if (const auto* View = As<Instantiated_Item>(Actual)) {
        Actual = View->Instance;
      }
      if (const auto* Given = As<Package_Instantiation>(Actual)) {
        Found = Given->Actuals;
      }
    }
    return true;
  });
  return Found != nullptr ? Found : Instance.Actuals;
}

namespace {

// Formal is declared in the formal part of another generic than Instance's
// own (one that Instance's generic is declared inside).
bool Is_Outer_Formal(const Data_Type* Formal, const Package_Instantiation& Instance) {
  const auto* const F = As<Formal_Declaration>(Formal);
  const Formal_Block* const Own = Generic_Declaration_Of(Instance.Generic);
  return F != nullptr && Own != nullptr && Is<Formal_Block>(F->Parent) && F->Parent != Own;
}

}  // namespace

Data_Type* Actual_Handle_Of(const Data_Type* Formal, const Data_Type* Instance) {
  try {
    const std::int32_t P = To<Formal_Declaration>(Formal).Position;
    for (const Data_Type* I = Instance; I != nullptr;) {
      const Package_Instantiation& Each = To<Package_Instantiation>(I);
      const Instance_Actuals* const Actuals = Actuals_Giving(Formal, Each);
      // A generic declared inside a generic package is named through an
      // instance of that package, whose copy of it has the outer formals
      // replaced by that instance's actuals (RM 12.3(13, 15)): an outer
      // formal (Iterator_Type of the outer generic, the result of the inner
      // generic's Find) is given by the instance named through, never by
      // the inner instance's actual of the same position.
      if (Each.Through != nullptr && Actuals == Each.Actuals && Is_Outer_Formal(Formal, Each)) {
        I = Each.Through;
        continue;
      }
      if (P <= Length_Of(Actuals)) {
        if (Data_Type* X = Actual_At(Actuals, P)) {
          if (Each.Through == nullptr ||
              P > Length_Of(To<Package_Instantiation>(Each.Through).Actuals)) {
            return X;
          }
          if (X->Name != nullptr) {
            return X;
          }
        }
      }
      I = Each.Through;
    }
    return nullptr;
  } catch (const std::exception& X) {
    Pass_Allocation_Failure();
    Log::Write_Exception("!!! Data.Actual_Handle_Of", X);
    return nullptr;
  }
}

namespace {

// Whether Item is declared inside Generic: in its specification, private
// part or body, at any depth of nested regions. A formal is not: its formal
// part stands outside the generic's region.
bool Declared_Inside(const Data_Type* Item, const Data_Type* Generic) {
  for (const Data_Type* X = Parent_Of(Item); X != nullptr; X = Parent_Of(X)) {
    if (X == Generic) {
      return true;
    }
    if (const auto* B = As<Unit_Body>(X); B != nullptr && B->Specification == Generic) {
      return true;
    }
  }
  return false;
}

// What Actual, given to an instantiation declared inside Outer's generic,
// stands for in Outer (Instance_Within).
Data_Type* Actual_Within(Data_Type* Actual, Package_Instantiation& Outer) {
  if (Actual == nullptr) {
    return nullptr;
  }
  if (const auto* F = As<Formal_Declaration>(Actual)) {
    if (F->Parent != nullptr && F->Parent == Generic_Declaration_Of(Outer.Generic)) {
      Data_Type* const Given = Actual_Handle_Of(Actual, &Outer);
      return Given != nullptr ? Given : Actual;
    }
    return Actual;
  }
  if (const auto* View = As<Instantiated_Item>(Actual)) {
    Data_Type* const Copy = Instance_Within(View->Instance, &Outer);
    return Copy == View->Instance ? Actual : New_Instantiated_Item(View->Item, Copy);
  }
  if (Is<Package_Instantiation>(Actual)) {
    return Instance_Within(Actual, &Outer);
  }
  if (Is<Type_Declaration>(Actual) && Declared_Inside(Actual, Outer.Generic)) {
    return New_Instantiated_Item(Actual, &Outer);
  }
  return Actual;
}

}  // namespace

Data_Type* Instance_Within(Data_Type* Inner, Data_Type* Outer) {
  auto* const I = As<Package_Instantiation>(Inner);
  auto* const O = As<Package_Instantiation>(Outer);
  if (I == nullptr || O == nullptr || I == O || O->Generic == nullptr) {
    return Inner;
  }
  if (I->Copy_Of != nullptr) {
    // A copy already: in the instance it was seen in, seen in turn in O.
    Data_Type* const Within = Instance_Within(I->Within, O);
    return Within == I->Within ? Inner : Instance_Within(I->Copy_Of, Within);
  }
  if (!Declared_Inside(I, O->Generic)) {
    return Inner;
  }
  auto* const Copy = Make<Package_Instantiation>(I->Name, I->Parent);
  Copy->Generic = I->Generic;
  Copy->Through = Instance_Within(I->Through, O);
  Copy->Copy_Of = I;
  Copy->Within = O;
  if (I->Actuals != nullptr) {
    Copy->Actuals = New_Instance_Actuals(*I->Actuals);
    for (std::int32_t P = 0; P < Copy->Actuals->Length(); ++P) {
      Copy->Actuals->Elements[P] = Actual_Within(Copy->Actuals->Elements[P], *O);
    }
  }
  return Copy;
}

namespace {

// One step down the instance that X is in Outer (Instance_Within), made
// without the copy: the instantiation it copies, X and Outer then moved to
// the instance that copy is within, still to be seen in Outer (null: seen in
// none); null for an instance that is no copy there, X and Outer left alone.
const Data_Type* Copied_Step(const Data_Type*& X, const Data_Type*& Outer) {
  if (X == Outer) {
    Outer = nullptr;
  }
  const auto* const I = As<Package_Instantiation>(X);
  if (I == nullptr) {
    return nullptr;
  }
  if (I->Copy_Of != nullptr) {
    X = I->Within;
    return I->Copy_Of;
  }
  const auto* const O = As<Package_Instantiation>(Outer);
  if (O == nullptr || O->Generic == nullptr || !Declared_Inside(I, O->Generic)) {
    return nullptr;
  }
  X = Outer;
  Outer = nullptr;
  return I;
}

}  // namespace

bool Same_Instance_Within(const Data_Type* Left, const Data_Type* Right, const Data_Type* Outer) {
  const Data_Type* Left_Outer = Outer;
  const Data_Type* Right_Outer = Outer;
  for (;;) {
    if (Left == Right && Left_Outer == Right_Outer) {
      return true;
    }
    const Data_Type* const Left_Instance = Left;
    const Data_Type* const Right_Instance = Right;
    // Right is stepped only where its answer may still tell.
    const Data_Type* const Left_Copied = Copied_Step(Left, Left_Outer);
    if (Left_Copied == nullptr) {
      return Left_Instance == Right_Instance && Copied_Step(Right, Right_Outer) == nullptr;
    }
    if (Copied_Step(Right, Right_Outer) != Left_Copied) {
      return false;
    }
  }
}

bool Same_Instance(const Data_Type* Left, const Data_Type* Right) { return Same_Instance_Within(Left, Right, nullptr); }

Profile* Instance_Profile_Of(Data_Type* Generic, Identifier* Name, const Instance_Actuals& Actuals) {
  const Profile& P = Profile_Along_Parents(Generic);
  const Data_Type* Through = nullptr;
  if (Name != nullptr) {
    if (Is<Package_Instantiation>(Name->Data)) {
      Through = Name->Data;
    }
    Name->Data = Generic;
    Set_Used(Generic);
    if (Is<Used_Subprogram>(Generic)) {
      // A use-clause view: the generic it stands for is used.
      Set_Used(Denoted_By_Name(Generic));
    }
  }
  const Formal_Block* Formal_Part = Generic_Declaration_Of(Generic);
  List Parameters;
  for (std::int32_t I = 1; I <= P.Count; ++I) {
    Data_Type* Param = P.Parameter(I);
    const Object* O = As<Object>(Param);
    if (O == nullptr) {
      continue;  // not an object: left out
    }
    const Formal_Type* F = As<Formal_Type>(O->Type);
    Data_Type* Item = Param;
    if (F != nullptr) {
      try {
        bool Found = false;
        Data_Type* Actual = Actual_For(*F, Formal_Part, Actuals, Through, Found);
        if (Found) {
          Object* New = Storage::New<Object>(Pools::Object_Pool);
          New->Name = O->Name;
          New->Type = Actual;
          New->Is_Class_Wide = O->Is_Class_Wide;
          New->Has_Default = O->Has_Default;
          Item = New;
        }
      } catch (const std::exception&) {
        Pass_Allocation_Failure();
        Trace("*** new Actual Component " + Image_Of_Name(O) + " for " + Image_Of_Name(F));
        Trace("%%% Formal parameter type not found");
      }
    }
    List::Append(Item, Parameters);
  }
  Profile* Result = To_Profile(Parameters);
  Result->Result = P.Result;
  if (const Formal_Type* F = As<Formal_Type>(P.Result)) {
    try {
      bool Found = false;
      Data_Type* Actual = Actual_For(*F, Formal_Part, Actuals, Through, Found);
      if (Found) {
        // The result is of the actual's type, a derived enumeration type
        // one of its own (RM 12.3(13-14), 3.4(1)): instances that differ in
        // it are homographs a call tells apart by its expected type.
        Result->Result = Result_Type_Of(Actual);
      }
    } catch (const std::exception&) {
      Pass_Allocation_Failure();
      Trace("*** new Actual Result for " + Image_Of_Name(F));
      Trace("%%% Formal result type not found");
    }
  }
  return Result;
}

Data_Type* First_Specific_Type_Of(const Profile* Profile) {
  try {
    if (Profile == nullptr) {
      return nullptr;
    }
    for (std::int32_t I = 1; I <= Profile->Count; ++I) {
      Data_Type* D = To<Object>(Profile->Parameter(I)).Type;
      if (Inherited_Parent_Of(D, nullptr) != nullptr) {
        return D;
      }
    }
    return Inherited_Parent_Of(Profile->Result, nullptr) != nullptr ? Profile->Result : nullptr;
  } catch (const std::exception&) {
    Pass_Allocation_Failure();
    return nullptr;
  }
}

}  // namespace Ada_95::Token::Data
