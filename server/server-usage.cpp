// Package Server: command L, the uses of a declaration.
#include <exception>
#include <string>

#include "declarations/ada_95-token-data-declaration_trees.hpp"
#include "declarations/ada_95-token-data-unit_trees.hpp"
#include "declarations/ada_95-token-data.hpp"
#include "server/ada_95-server.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
#include "tokens/ada_95-token.hpp"

namespace Server {

namespace {

namespace Data = Ada_95::Token::Data;

// Reports the identifiers of Unit's tokens that use the declaration whose
// defining name is Target (never Target itself).
void Report_Usages_In(Report& Findings, const Data::Unit_Type* Unit, const Ada_95::Token::Object* Target) {
  Findings.Begin_Unit(Unit);
  for (const Ada_95::Token::Object* T = Library::Entry_Of(Unit)->First_Token; T != nullptr; T = T->Next) {
    if (T != Target && Ada_95::Token::As<Ada_95::Token::Identifier>(T) != nullptr &&
        Ada_95::Token::Defining_Token_Of(T) == Target) {
      Findings.Finding(T);
    }
  }
  Findings.End_Unit();
}

// The uses of Target in the units that Target's position names, loading
// nothing beyond the file there.
std::string Find_Usages(const Position& At) {
  const Ada_95::Token::Object* Target = Ada_95::Server::Declaration_At(At.File, At.Line, At.Column);
  const std::string Name = Ada_95::Server::Name_Of(Target);
  if (!Ada_95::Token::Is_Used(Target) && Name.empty()) return "Declaration not used";
  const Data::Unit_Type* Local = Ada_95::Server::Local_Unit();
  Report Findings((Local != nullptr ? "Local usage of " : "Usage of ") + Name, 1);
  if (Local != nullptr) {
    Report_Usages_In(Findings, Local, Target);
  } else {
    // The loaded units in the tree's order, a specification's body after it.
    // Nothing is loaded on the way, so the tree does not change.
    Data::Visit_In_Order(Library::Unit_Tree, [&](Data::Unit_Trees::Node& N) {
      const Data::Unit_Type* Unit = N.Element.Unit;
      if (Unit == nullptr) return false;
      Report_Usages_In(Findings, Unit, Target);
      if (const auto* Declaration = Data::As<Data::Unit_Declaration>(Unit); Declaration && Declaration->Body) {
        Report_Usages_In(Findings, Declaration->Body, Target);
      }
      return false;
    });
  }
  if (!Findings.Index_Mode()) return "";
  if (!Findings.Found()) return "Declaration not used";
  Findings.End();
  return "Declaration used";
}

}  // namespace

std::string Locations_Of_Usage(std::string_view Argument) {
  try {
    const Position At = Position_Of(Argument);
    Select_Errors(At.File);
    if (At.Column < 1) throw Constraint_Error("L: column 0");
    return Find_Usages(At);
  } catch (const std::exception& X) {
    Pass_Allocation_Failure();
    return Report_Failure("Locations_Of_Usage", X);
  }
}

}  // namespace Server
