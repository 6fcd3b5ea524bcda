// A fake unit library for the model's tests: a table from dotted unit names
// to prepared units that counts the lookups. While it exists it is the
// library's installed lookup; its destructor restores the previous one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/library/library.hpp"

namespace Kit {

class Fake_Library : public ::Library::Unit_Lookup {
 public:
  Fake_Library();
  ~Fake_Library() override;
  Fake_Library(const Fake_Library&) = delete;
  Fake_Library& operator=(const Fake_Library&) = delete;

  // Unit answers lookups of the dotted name (compared by identity). Adding a
  // name again replaces its unit.
  void Add(std::string_view Dotted_Name, ::Library::Data::Unit_Type* Unit);
  // A lookup of the dotted name raises Failure (a failing load).
  void Fail(std::string_view Dotted_Name);

  // Lookups of a name (Unit_For and Spec_Unit_For, found or not), and of all.
  int Calls(std::string_view Dotted_Name) const;
  int Calls() const { return total_; }

  ::Library::Data::Unit_Type* Unit_For(const Compound_Names::Name_Array& Name) override;
  ::Library::Data::Unit_Type* Spec_Unit_For(const Compound_Names::Name_Array& Name) override;

 private:
  struct Row {
    Compound_Names::Name_Array Name;
    ::Library::Data::Unit_Type* Unit;
    bool Fails;
    int Calls;
  };
  Row* Find(const Compound_Names::Name_Array& Name);
  const Row* Find(const Compound_Names::Name_Array& Name) const;

  std::vector<Row> rows_;
  int total_ = 0;
  ::Library::Unit_Lookup* previous_;
};

}  // namespace Kit
