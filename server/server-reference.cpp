// Package Server: command R.
#include <exception>
#include <limits>
#include <string>

#include "platform/canary.hpp"
#include "platform/log.hpp"
#include "server/ada_95-server.hpp"
#include "server/server.hpp"
#include "tokens/ada_95-token.hpp"

namespace Server {

namespace {

// Every place the request can spell is a place: one past the lines a file
// holds, or past where its scan stopped, names nothing (Token_At), so the
// numbers are bounded only by what Integer_Of reads.
constexpr std::int32_t Last_Place = std::numeric_limits<std::int32_t>::max();

std::int32_t Number_In(std::string_view Text, std::int32_t First, std::int32_t Last) {
  const std::int32_t N = Integer_Of(Text);
  if (N < First || N > Last) throw Constraint_Error("number out of range");
  return N;
}

}  // namespace

Position Position_Of(std::string_view Argument) {
  const std::size_t Lt = Argument.find('<');
  if (Lt == std::string_view::npos) throw Constraint_Error("no '<'");
  const std::size_t Comma = Argument.find(',', Lt + 1);
  if (Comma == std::string_view::npos) throw Constraint_Error("no ','");
  Position Result;
  Result.File = Argument.substr(0, Lt);
  Result.Line = Number_In(Argument.substr(Lt + 1, Comma - Lt - 1), 1, Last_Place);
  // The closing character, whatever it is, is not read.
  Result.Column = Number_In(Argument.substr(Comma + 1, Argument.size() - Comma - 2), 0, Last_Place);
  return Result;
}

std::string Reference_Of(std::string_view Argument) {
  ADA95_CANARY_TRIP(Canary::Is(Argument.substr(0, Argument.find('<')), "canary.adb", true));
  try {
    const Position At = Position_Of(Argument);
    Select_Errors(At.File);
    const Ada_95::Token::Object* Decl = Ada_95::Server::Reference_At(At.File, At.Line, At.Column);
    if (Decl == nullptr) return Index_Argument.empty() ? "" : "NO REFERENCE";
    return Location_Of(Decl);
  } catch (const std::exception& X) {
    Pass_Allocation_Failure();
    Log::Write_Exception("Reference_Of - Syntax_error", X);
    throw Syntax_Error("R: malformed argument");
  }
}

}  // namespace Server
