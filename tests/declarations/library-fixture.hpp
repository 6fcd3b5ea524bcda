// Library units for the tests of the model's library services: units of the
// library forms with an entry and a library node of their own, answered by
// the fake unit library of the test kit.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "declarations/ada_95-token-data.hpp"
#include "kit/fake_library.hpp"
#include "model-fixture.hpp"
#include "server/library/library.hpp"

namespace Model_Test {

// A library entry whose node names the dotted unit name; the node's Unit is
// left null, as the library makes it.
inline ::Library::Library_Entry* New_Entry(std::string_view Dotted_Name) {
  auto* E = Storage::New<::Library::Library_Entry>(Pools::Object_Pool);
  E->Node = Storage::New<Library_Node>(
      Pools::Object_Pool, New_Library_Node(Compound_Names::Names_Of(Dotted_Name, '.')));
  return E;
}

// A unit of class C named by the last component of Dotted_Name, with Parent,
// an entry of its own, and its name token denoting it; Library (when given)
// answers lookups of the name with it.
template <class C>
C* Library_Unit(std::string_view Dotted_Name, Unit_Type* Parent, Kit::Fake_Library* Library = nullptr) {
  const auto Dot = Dotted_Name.rfind('.');
  C* U = Kit::Make<C>(Dot == std::string_view::npos ? Dotted_Name : Dotted_Name.substr(Dot + 1),
                      Parent);
  U->Library_Entry = New_Entry(Dotted_Name);
  if (Library != nullptr) {
    Library->Add(Dotted_Name, U);
  }
  return U;
}

// What a name token denotes.
inline Data_Type* Denoted(Ada_95::Token::Object* Token) { return static_cast<Identifier*>(Token)->Data; }

// Library package specifications with their contexts prepared, answered by
// the fake unit library: Standard, Ada and Ada.Text_IO to start with.
class Library_Model : public Model {
 protected:
  void SetUp() override {
    Model::SetUp();
    Standard = Spec("Standard", nullptr);
    Ada = Spec("Ada", Standard);
    Text_IO = Spec("Ada.Text_IO", Ada);
  }

  Library_Package_Specification* Spec(std::string_view Name, Unit_Type* Parent) {
    auto* U = Library_Unit<Library_Package_Specification>(Name, Parent, &Library);
    Prepare_Context(U);
    return U;
  }

  Kit::Fake_Library Library;
  Library_Package_Specification *Standard = nullptr, *Ada = nullptr, *Text_IO = nullptr;
};

// The identifier tokens of a dotted name, for Import.
inline std::vector<Ada_95::Token::Object*> Tokens(std::string_view Dotted_Name) {
  std::vector<Ada_95::Token::Object*> Result;
  std::size_t Start = 0;
  for (;;) {
    const auto Dot = Dotted_Name.find('.', Start);
    Result.push_back(Kit::Ident(Dotted_Name.substr(Start, Dot - Start)));
    if (Dot == std::string_view::npos) {
      return Result;
    }
    Start = Dot + 1;
  }
}

// The text of a with-tree, names in alphabetical order: "A(B C) D", a name
// followed by "*" when used and by "^" when a copy.
inline std::string Withs_Image(Declaration_Trees::Tree Tree) {
  std::vector<std::string> Items;
  std::vector<Declaration_Trees::Node*> Pending{Tree};
  while (!Pending.empty()) {
    Declaration_Trees::Node* N = Pending.back();
    Pending.pop_back();
    if (N == nullptr) {
      continue;
    }
    const auto& W = To<With_Declaration>(N->Declaration);
    std::string Item = W.Name->Image() + (W.Used ? "*" : "") + (W.Copied_From ? "^" : "");
    if (W.Children != nullptr) {
      Item += "(" + Withs_Image(W.Children) + ")";
    }
    Items.push_back(Item);
    Pending.push_back(N->Left);
    Pending.push_back(N->Right);
  }
  std::sort(Items.begin(), Items.end());
  std::string Image;
  for (const std::string& Item : Items) {
    Image += (Image.empty() ? "" : " ") + Item;
  }
  return Image;
}

}  // namespace Model_Test
