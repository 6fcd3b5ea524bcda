/*
 * Answers the model's unit lookups from a table of rows, one per unit name, while the object is
 * installed. Construction installs it and keeps the previous lookup, and destruction restores that
 * lookup. Add and Fail fill rows, and Unit_For counts every lookup, per row and in total.
 */
#include "kit/fake_library.hpp"

#include <stdexcept>

namespace Kit {

Fake_Library::Fake_Library() : previous_(::Library::Install(this)) {}

Fake_Library::~Fake_Library() { ::Library::Install(previous_); }

void Fake_Library::Add(std::string_view Dotted_Name, ::Library::Data::Unit_Type* Unit) {
  const auto Name = Compound_Names::Names_Of(Dotted_Name, '.');
  if (Row* Existing = Find(Name)) {
    Existing->Unit = Unit;
    Existing->Fails = false;
    return;
  }
  rows_.push_back(Row{Name, Unit, false, 0});
}

void Fake_Library::Fail(std::string_view Dotted_Name) {
  Add(Dotted_Name, nullptr);
  // Add has just made or reset the row, so Find cannot be null here; Fails is set after Add
  // because Add clears it.
  Find(Compound_Names::Names_Of(Dotted_Name, '.'))->Fails = true;
}

Fake_Library::Row* Fake_Library::Find(const Compound_Names::Name_Array& Name) {
  for (Row& R : rows_) {
    if (R.Name == Name) {
      return &R;
    }
  }
  return nullptr;
}

const Fake_Library::Row* Fake_Library::Find(const Compound_Names::Name_Array& Name) const {
  return const_cast<Fake_Library*>(this)->Find(Name);
}

int Fake_Library::Calls(std::string_view Dotted_Name) const {
  const Row* R = Find(Compound_Names::Names_Of(Dotted_Name, '.'));
  return R == nullptr ? 0 : R->Calls;
}

::Library::Data::Unit_Type* Fake_Library::Unit_For(const Compound_Names::Name_Array& Name) {
  ++total_;
  Row* R = Find(Name);
  if (R == nullptr) {
    // An unknown name gets a row with no unit and one call, so Calls counts lookups of names never
    // added; a later Add keeps that count.
    rows_.push_back(Row{Name, nullptr, false, 1});
    return nullptr;
  }
  ++R->Calls;
  if (R->Fails) {
    throw std::runtime_error("load failed");
  }
  return R->Unit;
}

::Library::Data::Unit_Type* Fake_Library::Spec_Unit_For(const Compound_Names::Name_Array& Name) {
  return Unit_For(Name);
}

}  // namespace Kit
