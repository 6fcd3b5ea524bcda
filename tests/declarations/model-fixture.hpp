// The fixture of the tests of the model's resolution services: the model kit
// with the predefined singletons made.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "declarations/ada_95-token-data.hpp"
#include "kit/model_kit.hpp"
#include "server/library/library.hpp"

namespace Model_Test {

using namespace Ada_95::Token;
using namespace Ada_95::Token::Data;
using Kit::Make;
using Kit::Param;

inline Identifier* Id(std::string_view Spelling) { return Kit::Ident(Spelling); }

// A type of class T named Name (nameless for "") with that parent type.
template <class T>
T* Type(std::string_view Name, Data_Type* Parent_Type, Unit_Type* Region = nullptr) {
  auto* X = Make<T>(Name, Region);
  X->Parent_Type = Parent_Type;
  return X;
}

// Fresh pools and name table, the predefined singletons made, no unit lookup.
class Model : public Kit::Model_Test {
 protected:
  void SetUp() override {
    Kit::Model_Test::SetUp();
    Reset_Predefined();
  }
  void TearDown() override {
    Release_Predefined();
    Kit::Model_Test::TearDown();
  }
};

// Model with the scalar types that the matching and compatibility tests
// share: Integer, its subtype Small, the derived Count, Float, Character.
class Scalar_Model : public Model {
 protected:
  void SetUp() override {
    Model::SetUp();
    Integer = Type<Signed_Integer_Type>("Integer", Root_Integer_Type());
    Small = Type<Sub_Type>("Small", Integer);
    Count = Type<Derived_Type>("Count", Integer);
    Float = Type<Floating_Point_Type>("Float", Root_Real_Type());
    Character = Type<Discrete_Type>("Character", Root_Character_Type());
  }

  Type_Declaration *Integer, *Small, *Count, *Float, *Character;
};

}  // namespace Model_Test
