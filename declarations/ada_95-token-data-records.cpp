/*
 * Resolves names and positions that refer inside a record, a private type or a unit's
 * specification. Lookups go through Find_In_List or Find_Visible by name identity, and the
 * resolvers write the token's Data. Resolve_Component searches each record and then moves to its
 * parent record, using Brent's cycle test so that a cyclic parent chain ends the search.
 * Position-based queries count discriminants before components. Resolve_In_Specification climbs
 * Parent links to the nearest body, then hands over to Find_In_Specification.
 */
#include "declarations/ada_95-token-data-records.hpp"

namespace Ada_95::Token::Data {

namespace {

Compound_Names::Name Name_Of(const Identifier* Name) {
  // A token without a name identity is treated as an error, not as a mismatch.
  if (Name->Name == nullptr) {
    throw Constraint_Error("name token without a name");
  }
  return Name->Name;
}

// The type of an object; null for anything else.
Data_Type* Type_Of(const Data_Type* Item) {
  const Object* O = As<Object>(Item);
  return O == nullptr ? nullptr : O->Type;
}

// The discriminants of a record or private type; null for any other.
const List* Discriminants_Of(const Data_Type* Type) {
  if (const Record_Type* R = As<Record_Type>(Type)) {
    return &R->Discriminants;
  }
  if (const Private_Type* P = As<Private_Type>(Type)) {
    return &P->Discriminants;
  }
  return nullptr;
}

}  // namespace

Data_Type* Resolve_Component(Identifier* Name, const Data_Type* Record) {
  if (Name == nullptr) {
    return nullptr;
  }
  const Compound_Names::Name Key = Name_Of(Name);
  // Each step goes to a parent record; a chain that comes back to a record
  // already searched (a cycle made by a mistake in the source) ends the
  // search: Brent's test on the chain of records.
  const Record_Type* R = As<Record_Type>(Record);
  // Mark is the record saved at the start of each power-of-two window of steps. For a record R1
  // whose parent is itself, reached from R0: step 1 moves to R1, and since Steps equals Limit 1,
  // Mark becomes R1 and Limit becomes 2; the next step returns to R1, which equals Mark, so the
  // search ends with null.
  const Record_Type* Mark = R;
  std::int64_t Steps = 0;
  std::int64_t Limit = 1;
  while (R != nullptr) {
    Data_Type* D = Find_In_List(Key, R->Components);
    if (D == nullptr) {
      D = Find_In_List(Key, R->Discriminants);
    }
    if (D != nullptr) {
      Name->Data = D;
      Set_Used(D);
      // A found item that is no object still links Name, but the result is null.
      return Type_Of(D);
    }
    // A parent that is not a record type ends the walk, because As gives null.
    R = As<Record_Type>(R->Parent_Type);
    if (R == Mark) {
      return nullptr;
    }
    if (++Steps == Limit) {
      Mark = R;
      Steps = 0;
      Limit *= 2;
    }
  }
  return nullptr;
}

Data_Type* Component_Type_At(std::int32_t Position, const Data_Type* Record) {
  const Record_Type* R = As<Record_Type>(Record);
  if (R == nullptr || Position < 1) {
    return nullptr;
  }
  const std::int32_t Discriminant_Count = R->Discriminants.Count;
  // With 2 discriminants and 3 components, Position 4 gives component 2. A position past both
  // lists gives null through Element_At.
  Data_Type* Element = Position <= Discriminant_Count
                           ? List::Element_At(Position, R->Discriminants)
                           : List::Element_At(Position - Discriminant_Count, R->Components);
  return Type_Of(Element);
}

Data_Type* Resolve_Discriminant(Identifier* Name, const Data_Type* Type) {
  if (Name == nullptr) {
    return nullptr;
  }
  if (const List* Discriminants = Discriminants_Of(Type)) {
    Name->Data = Find_In_List(Name_Of(Name), *Discriminants);
  }
  return Name->Data;
}

Data_Type* Discriminant_Type_At(std::int32_t Position, const Data_Type* Type) {
  const List* Discriminants = Discriminants_Of(Type);
  if (Discriminants == nullptr) {
    return nullptr;
  }
  Data_Type* D = List::Element_At(Position, *Discriminants);
  // The discriminant is marked before it is checked to be an object.
  Set_Used(D);
  return Type_Of(D);
}

Data_Type* Find_In_Specification(const Identifier* Name, const Data_Type* Body) {
  const Unit_Body* B = As<Unit_Body>(Body);
  if (B == nullptr || B->Specification == nullptr) {
    return nullptr;
  }
  const Data_Type* S = B->Specification;
  if (Is<Unit_Declaration>(S)) {
    return Find_Visible(Name, S);
  }
  if (const Active_Type* T = As<Active_Type>(S)) {
    if (T->Declaration == nullptr) {
      throw Constraint_Error("task or protected type without its declaration");
    }
    return Find_Visible(Name, T->Declaration);
  }
  return nullptr;
}

Unit_Type* Resolve_In_Specification(Identifier* Name, const Data_Type* Scope) {
  const Data_Type* B = Scope;
  // The climb starts at Scope itself, so a body scope is its own enclosing body. A step that
  // reaches something other than a declaration ends with null.
  while (B != nullptr && !Is<Unit_Body>(B)) {
    const Declaration_Type* D = As<Declaration_Type>(B);
    B = D == nullptr ? nullptr : D->Parent;
  }
  if (B == nullptr) {
    return nullptr;
  }
  Data_Type* D = Find_In_Specification(Name, B);
  if (D == nullptr) {
    return nullptr;
  }
  // Throws Constraint_Error when the name found does not denote a unit.
  Unit_Type& U = To<Unit_Type>(D);
  Name->Data = &U;
  U.Used = true;
  return &U;
}

Data_Type* Entry_Family_Of(const Data_Type* Item) {
  if (Item == nullptr) {
    throw Constraint_Error("entry family of a null declaration");
  }
  if (const Entry_Body* B = As<Entry_Body>(Item)) {
    return B->Family;
  }
  if (const Entry_Declaration* D = As<Entry_Declaration>(Item)) {
    return D->Family;
  }
  return nullptr;
}

}  // namespace Ada_95::Token::Data
