// Token queries that read the declaration model: what an identifier token
// denotes or defines. They are queries of the token package (namespace
// Ada_95::Token) but live with the model, which they read.

#include "declarations/ada_95-token-data.hpp"

namespace Ada_95::Token {

namespace {

const Identifier* As_Identifier(const Object* T) { return Token::As<Identifier>(T); }

}  // namespace

Identifier* Defining_Token_Of(const Object* T) {
  const Identifier* Id = As_Identifier(T);
  if (Id == nullptr || Id->Data == nullptr) {
    return nullptr;
  }
  const Data_Type* D = Id->Data;
  // A with clause's name, and every name that denotes the unit through it
  // (a prefix of an expanded name, a use clause, a renaming), name the unit.
  if (const auto* With = Data::As<Data::With_Declaration>(D)) {
    return With->Unit == nullptr ? nullptr : With->Unit->Name;
  }
  if (D->Name != Id) {
    return Data::Is<Data::End_Identifier>(D) ? nullptr : D->Name;
  }
  return nullptr;
}

bool Is_Used(const Object* T) {
  const Identifier* Id = As_Identifier(T);
  const auto* D = Id == nullptr ? nullptr : Data::As<Data::Declaration_Type>(Id->Data);
  return D != nullptr && Data::Is_Marked(*D);
}

bool Is_Unused_Declaration(const Object* T) {
  const Identifier* Id = As_Identifier(T);
  const auto* D = Id == nullptr ? nullptr : Data::As<Data::Declaration_Type>(Id->Data);
  return D != nullptr && D->Name == Id && !Data::Is_Marked(*D);
}

Identifier* Declaration_Token_Of(const Object* T) {
  const Identifier* Id = As_Identifier(T);
  if (Id == nullptr || Id->Data == nullptr) {
    return nullptr;
  }
  Data_Type* D = Id->Data;
  if (D->Name == Id) {
    if (const auto* Body = Data::As<Data::Unit_Body>(D); Body != nullptr && Body->Specification != nullptr) {
      return Body->Specification->Name;
    }
    if (const auto* Spec = Data::As<Data::Unit_Declaration>(D); Spec != nullptr && Spec->Body != nullptr) {
      return Spec->Body->Name;
    }
    if (const auto* Partial = Data::As<Data::Incomplete_Object>(D);
        Partial != nullptr && Partial->Completion != nullptr) {
      return Partial->Completion->Name;
    }
    if (const auto* Full = Data::As<Data::Complete_Object>(D); Full != nullptr && Full->Partial != nullptr) {
      return Full->Partial->Name;
    }
  }
  if (const auto* With = Data::As<Data::With_Declaration>(D)) {
    return With->Unit == nullptr ? nullptr : With->Unit->Name;
  }
  return D->Name;
}

}  // namespace Ada_95::Token
