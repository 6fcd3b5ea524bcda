/*
 * Forwards the model's unit lookups to the one Unit_Lookup that Install last stored in a
 * file-level pointer. Every lookup, the predefined units' included, runs inside Guarded, so an
 * absent lookup or one that throws gives null.
 */
#include "declarations/ada_95-token-data-library.hpp"

#include <exception>

#include "platform/log.hpp"

namespace Ada_95::Token::Data::Library {

namespace {

Unit_Lookup* Installed = nullptr;

// Pass_Allocation_Failure is called before the log line, so an allocation failure leaves the
// lookup instead of becoming null; any other exception is logged and answered with null.
template <class Operation>
Data::Unit_Type* Guarded(Operation Lookup) {
  try {
    return Lookup();
  } catch (const std::exception& X) {
    Pass_Allocation_Failure();
    Log::Write_Exception("??? Library.Unit_For", X);
  } catch (...) {
    Log::Write("??? Library.Unit_For");
  }
  return nullptr;
}

Data::Unit_Type* Predefined(const char* Dotted_Name) {
  // The name is split inside the guard, so a failure there gives null too; "Ada.Tags" becomes two
  // components.
  return Guarded([&] {
    return Installed == nullptr ? nullptr : Installed->Unit_For(Compound_Names::Names_Of(Dotted_Name, '.'));
  });
}

}  // namespace

Unit_Lookup* Install(Unit_Lookup* Lookup) {
  Unit_Lookup* Previous = Installed;
  Installed = Lookup;
  return Previous;
}

Data::Unit_Type* Unit_For(const Compound_Names::Name_Array& Name) {
  return Guarded([&] { return Installed == nullptr ? nullptr : Installed->Unit_For(Name); });
}

Data::Unit_Type* Spec_Unit_For(const Compound_Names::Name_Array& Name) {
  return Guarded([&] { return Installed == nullptr ? nullptr : Installed->Spec_Unit_For(Name); });
}

Data::Unit_Type* Standard_Unit() { return Predefined("Standard"); }
Data::Unit_Type* System_Unit() { return Predefined("System"); }
Data::Unit_Type* Ada_Tags_Unit() { return Predefined("Ada.Tags"); }
Data::Unit_Type* Ada_Exceptions_Unit() { return Predefined("Ada.Exceptions"); }
Data::Unit_Type* Ada_Task_Identification_Unit() { return Predefined("Ada.Task_Identification"); }

}  // namespace Ada_95::Token::Data::Library
