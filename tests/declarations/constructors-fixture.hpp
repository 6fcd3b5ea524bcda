// Shared set-up of the constructor tests: the model fixture (fresh pools, name
// table and predefined singletons) and library units to declare things in.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "declarations/ada_95-token-data.hpp"
#include "kit/model_kit.hpp"
#include "model-fixture.hpp"
#include "server/library/library.hpp"

namespace Constructor_Test {

using Ada_95::Token::Data_Type;
using Ada_95::Token::Identifier;
using namespace Ada_95::Token::Data;
using Kit::Ident;

class Constructors : public Model_Test::Model {
 protected:
  // A library package specification (a root unit with a library entry).
  static Library_Package_Specification* Library_Package(std::string_view Name) {
    auto* P = Kit::Make<Library_Package_Specification>(Name);
    P->Library_Entry = Storage::New<::Library::Library_Entry>(Pools::Object_Pool);
    return P;
  }

  // The library body of Spec, linked to it.
  static Library_Package_Body* Library_Body(Package_Specification* Spec) {
    auto* B = Storage::New<Library_Package_Body>(Pools::Object_Pool);
    B->Name = Ident(Spec->Name->Image());
    B->Name->Data = B;
    B->Parent = Spec->Parent;
    B->Specification = Spec;
    B->Library_Entry = Storage::New<::Library::Library_Entry>(Pools::Object_Pool);
    return B;
  }

  // An integer type named Name declared in Scope.
  static Data_Type* Integer_Named(std::string_view Name, Unit_Type* Scope) {
    return New_Signed_Integer_Type(Ident(Name), Scope);
  }

  // A profile of one parameter per (name, type) pair, made by the
  // constructors; Result for a function.
  static Profile* Profile_Of(std::initializer_list<std::pair<std::string_view, Data_Type*>> Parameters,
                             Data_Type* Result = nullptr, bool Has_Default = false) {
    List All;
    for (const auto& [Name, Type] : Parameters) {
      Identifier* Names[] = {Ident(Name)};
      List::Append_List(New_Parameters(Names, Type, false, Has_Default, nullptr), All);
    }
    return To_Function_Profile(All, Result);
  }
};

}  // namespace Constructor_Test
