#include "declarations/ada_95-token-data-types.hpp"

#include <string>

#include "platform/log.hpp"

namespace Ada_95::Token::Data {

namespace Cycle_Guard {

namespace {
int Depth = 0;         // guarded operations running
bool Reported = false;  // a cycle record written within the outermost one
}  // namespace

Scope::Scope() { ++Depth; }

Scope::~Scope() {
  if (--Depth == 0) {
    Reported = false;
  }
}

void Report(const char* Operation, const Data_Type* At) {
  if (Reported) {
    return;
  }
  Reported = true;
  Log::Write(std::string("??? ") + Operation + " - type cycle at " + Full_Name_Of(At));
}

}  // namespace Cycle_Guard

namespace {

using Cycle_Guard::Answer;
using Cycle_Guard::Next;

// The declaration that a type's name token denotes now (the full type once
// a completion has redirected the token); the type itself when nameless.
const Data_Type* Denoted_By_Name(const Data_Type* Type) {
  return Type->Name == nullptr ? Type : Type->Name->Data;
}

const Data_Type* Parent_Type_Of(const Data_Type* Type) {
  return static_cast<const Type_Declaration*>(Type)->Parent_Type;
}

// An incomplete type resolved through its name token, then through the
// package body when the token still denotes an incomplete type.
const Data_Type* Completion_Of(const Data_Type* Incomplete) {
  const Data_Type* X = Denoted_By_Name(Incomplete);
  if (Is<Incomplete_Type>(X)) {
    X = Body_Completion_Of(X);
  }
  return X;
}

// The end of the chain of Parent_Type links from X, or X itself when the
// chain leaves the type declarations (an instance view, a formal type).
const Data_Type* Chain_End_Of(const Data_Type* X) {
  if (!Is<Type_Declaration>(X)) {
    return X;
  }
  const Data_Type* Current = X;
  while (Parent_Type_Of(Current) != nullptr) {
    Current = Parent_Type_Of(Current);
    if (!Is<Type_Declaration>(Current)) {
      return X;
    }
  }
  return Current;
}

bool Is_Other_Root(const Data_Type* X) {
  return (Is<Root_Type>(X) && !Is_Exactly<Root_Access>(X)) || Is_Exactly<Root_String>(X);
}

bool Is_Partial_View(const Data_Type* X) { return Is<Private_Type>(X) || Is<Private_Extension_Type>(X); }

bool Is_Abstract_Tagged(const Data_Type* X) {
  return Is<Abstract_Tagged_Record_Type>(X) || Is<Abstract_Private_Extension_Type>(X);
}

// Full_Type_Of and Derivation_Root_Of differ only in which types they
// replace by their parents.
template <bool Every_Derived_Type>
Data_Type* Reduce(const char* Operation, const Data_Type* Type) {
  if (Type == nullptr) {
    return nullptr;
  }
  return Cycle_Guard::Walk(Operation, Type, [](const Data_Type* X) {
    if (Is<Incomplete_Type>(X)) {
      X = Completion_Of(X);
      if (X == nullptr) {
        return Answer(nullptr);
      }
    }
    const bool Replace = Is<Sub_Type>(X) || (Every_Derived_Type ? Is<Derived_Type>(X)
                                                                : Is<Derived_Enumeration_Type>(X));
    if (!Replace) {
      return Answer(X);
    }
    const Data_Type* Parent = Parent_Type_Of(X);
    return Parent == nullptr ? Answer(nullptr) : Next(Parent);
  });
}

}  // namespace

Data_Type* Full_Type_Of(const Data_Type* Type) { return Reduce<false>("Full_Type_Of", Type); }

Data_Type* Derivation_Root_Of(const Data_Type* Type) { return Reduce<true>("Derivation_Root_Of", Type); }

Data_Type* Body_Completion_Of(const Data_Type* Incomplete) {
  const auto* I = static_cast<const Declaration_Type*>(Incomplete);
  if (!Is<Private_Block>(I->Parent) || I->Name == nullptr) {
    return nullptr;
  }
  const Unit_Type* Spec = I->Parent->Parent;
  if (!Is<Unit_Declaration>(Spec)) {
    return nullptr;
  }
  const auto* P = static_cast<const Unit_Declaration*>(Spec);
  if (P->Body != nullptr) {
    return Find_Visible(I->Name, P->Body);
  }
  const Unit_Type* Q = P->Parent;
  if (Q == nullptr || P->Name == nullptr || !Is<Unit_Declaration>(Q)) {
    return nullptr;
  }
  const Unit_Type* Q_Body = static_cast<const Unit_Declaration*>(Q)->Body;
  if (Q_Body == nullptr) {
    return nullptr;
  }
  const Data_Type* B = Find_Visible(P->Name, Q_Body);
  if (!Is<Unit_Body>(B)) {
    return nullptr;
  }
  return Find_Visible(I->Name, static_cast<const Unit_Body*>(B));
}

Data_Type* Abstract_Ancestor_Of(const Data_Type* Type) {
  if (!Is<Type_Declaration>(Type)) {
    throw Constraint_Error("Abstract_Ancestor_Of: not a type declaration");
  }
  const Data_Type* Start = Parent_Type_Of(Type);
  if (!Is<Type_Declaration>(Start)) {
    return nullptr;
  }
  return Cycle_Guard::Walk("Abstract_Ancestor_Of", Start, [](const Data_Type* X) {
    if (Is_Abstract_Tagged(X)) {
      return Answer(X);
    }
    if (Is<Incomplete_Type>(X)) {
      X = Completion_Of(X);
      if (X == nullptr) {
        return Answer(nullptr);
      }
      if (Is_Abstract_Tagged(X)) {
        return Answer(X);
      }
      if (!Is<Type_Declaration>(X)) {
        return Answer(nullptr);
      }
    }
    const Data_Type* Parent = Parent_Type_Of(X);
    if (Parent == nullptr) {
      return Answer(X);
    }
    return Is<Type_Declaration>(Parent) ? Next(Parent) : Answer(nullptr);
  });
}

bool Covers(const Data_Type* Type, const Data_Type* Class_Access) {
  Cycle_Guard::Scope Guard;
  const Data_Type* First = Abstract_Ancestor_Of(Class_Access);
  if (First == nullptr) {
    return false;
  }
  // The walk answers Type when met, null when the ancestors run out.
  return Cycle_Guard::Walk("Covers", First, [Type](const Data_Type* X) {
    if (X == Type) {
      return Answer(X);
    }
    const Data_Type* Above = Abstract_Ancestor_Of(X);
    return Above == nullptr ? Answer(nullptr) : Next(Above);
  }) != nullptr;
}

bool Is_Compatible(const Data_Type* Left, const Data_Type* Right) {
  if (Left == Right) {
    return true;
  }
  if (Left == nullptr || Right == nullptr) {
    return false;
  }
  if (Is_Exactly<Root_Access>(Right)) {
    return Is<Access_Type>(Left);
  }
  if (Is_Other_Root(Right)) {
    return Chain_End_Of(Left) == Right;
  }
  if (Is_Exactly<Root_Access>(Left)) {
    return Is<Access_Type>(Right);
  }
  if (Is_Other_Root(Left)) {
    return Chain_End_Of(Right) == Left;
  }
  if (Is<Class_Access_Type>(Left) && Is<Type_Declaration>(Right)) {
    return Covers(Right, Left);
  }
  if (Is<Class_Access_Type>(Right) && Is<Type_Declaration>(Left)) {
    return Covers(Left, Right);
  }
  if (Is_Partial_View(Left)) {
    return Right == Denoted_By_Name(Left);
  }
  if (Is_Partial_View(Right)) {
    return Left == Denoted_By_Name(Right);
  }
  if (Is_Exactly<Access_Type>(Left) && Is_Exactly<Access_Type>(Right)) {
    if (Left->Name != nullptr && Right->Name != nullptr) {
      return false;
    }
    return Is_Compatible(Parent_Type_Of(Left), Parent_Type_Of(Right));
  }
  const bool Left_View = Is<Instantiated_Item>(Left);
  const bool Right_View = Is<Instantiated_Item>(Right);
  if (Left_View && Right_View) {
    const auto* L = static_cast<const Instantiated_Item*>(Left);
    const auto* R = static_cast<const Instantiated_Item*>(Right);
    return L->Item == R->Item && L->Instance == R->Instance;
  }
  if (Left_View) {
    return Is_Compatible(static_cast<const Instantiated_Item*>(Left)->Item, Right);
  }
  if (Right_View) {
    return Is_Compatible(Left, static_cast<const Instantiated_Item*>(Right)->Item);
  }
  return false;
}

}  // namespace Ada_95::Token::Data
