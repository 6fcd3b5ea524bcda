#include "server/server.hpp"

#include <limits>
#include <optional>

#include "platform/text.hpp"
#include "server/ada_95-server.hpp"
#include "source/file_search.hpp"

namespace Server {

namespace {

// Integer_Of works with magnitudes above the 32-bit range saturated at this
// bound, which no valid value reaches, so that no step can overflow.
constexpr std::int64_t Too_Large = std::int64_t{1} << 33;

int Digit_Value(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return 99;
}

std::int64_t Saturated(std::int64_t Value) { return Value > Too_Large ? Too_Large : Value; }

// Reads digit {[_] digit} from Text at Position in Base; advances Position.
// Constraint_Error when there is no digit first, a digit at or above Base,
// or an underscore that does not stand between two digits.
std::int64_t Numeral(std::string_view Text, std::size_t& Position, int Base) {
  std::int64_t Value = 0;
  bool Digit_Expected = true;
  bool Any = false;
  while (Position < Text.size()) {
    const char C = Text[Position];
    if (C == '_') {
      if (Digit_Expected) throw Constraint_Error("misplaced underscore");
      Digit_Expected = true;
    } else {
      const int D = Digit_Value(C);
      if (D >= Base) break;
      Value = Saturated(Value * Base + D);
      Digit_Expected = false;
      Any = true;
    }
    ++Position;
  }
  if (!Any || Digit_Expected) throw Constraint_Error("digit expected");
  return Value;
}

}  // namespace

void Initialize() {
  Source_Path.clear();
  Mode = 0;
  Max_Errors = 3;
  Location_Format = "%f/%r/%c";
  Index_Argument.clear();
  Client_Channel = nullptr;
}

std::int32_t Integer_Of(std::string_view Text) {
  const std::string_view Literal = Text::Trimmed_View(Text);

  std::size_t Position = 0;
  bool Negative = false;
  if (Position < Literal.size() && (Literal[Position] == '+' || Literal[Position] == '-')) {
    Negative = Literal[Position] == '-';
    ++Position;
  }
  std::int64_t Value = Numeral(Literal, Position, 10);
  std::int64_t Base = 10;
  if (Position < Literal.size() && (Literal[Position] == '#' || Literal[Position] == ':')) {
    const char Delimiter = Literal[Position++];
    if (Value < 2 || Value > 16) throw Constraint_Error("base out of range");
    Base = Value;
    Value = Numeral(Literal, Position, static_cast<int>(Base));
    if (Position >= Literal.size() || Literal[Position] != Delimiter) {
      throw Constraint_Error("based literal not terminated");
    }
    ++Position;
  }
  if (Position < Literal.size() && (Literal[Position] == 'E' || Literal[Position] == 'e')) {
    ++Position;
    if (Position < Literal.size() && Literal[Position] == '+') ++Position;
    const std::int64_t Exponent = Numeral(Literal, Position, 10);
    for (std::int64_t I = 0; I < Exponent && Value != 0 && Value < Too_Large; ++I) {
      Value = Saturated(Value * Base);
    }
  }
  if (Position != Literal.size()) throw Constraint_Error("not an integer");
  if (Negative) Value = -Value;
  if (Value < std::numeric_limits<std::int32_t>::min() ||
      Value > std::numeric_limits<std::int32_t>::max()) {
    throw Constraint_Error("integer out of range");
  }
  return static_cast<std::int32_t>(Value);
}

void Set_Source_Path(std::string_view Path) {
  if (Text::Equal(Path, Source_Path, true)) return;
  // The list is made before anything is dropped, so that a failure while it
  // is made leaves the library, the lists and Source_Path as they were. A
  // new name table must start empty, so the library is cleared even when
  // nothing was loaded yet.
  File_Search::Path_List List = File_Search::Path_List_Of(Path);
  Ada_95::Server::Clear_Library();
  Ada_95::Server::Set_Up(std::move(List), {}, {}, Mode);
  Source_Path = Path;
}

void Set_Maximum_Errors(std::string_view Argument) {
  std::int32_t N = 0;
  try {
    N = Integer_Of(Argument);
  } catch (const Constraint_Error&) {
    throw Syntax_Error("not an integer: error count");
  }
  if (N < 0) throw Syntax_Error("negative error count");
  Max_Errors = N;
}

void Set_Format(std::string_view Format) { Location_Format = Format; }

bool Is_Mode_Name(std::string_view Argument, std::string_view Name) {
  if (Text::Equal(Argument, Name, false)) return true;
  return Argument.size() == Name.size() + 1 && Argument.back() == ';' &&
         Text::Equal(Argument.substr(0, Name.size()), Name, false);
}

std::optional<Language_Mode> Mode_Named(std::string_view Argument) {
  const std::string_view Name = Text::Trimmed_View(Argument);
  if (Is_Mode_Name(Name, "0") || Is_Mode_Name(Name, "Ada_95")) return 0;
  if (Is_Mode_Name(Name, "1") || Is_Mode_Name(Name, "Gnat") || Is_Mode_Name(Name, "Gnat_95")) return 1;
  if (Is_Mode_Name(Name, "2") || Is_Mode_Name(Name, "Gnat_05")) return 2;
  return std::nullopt;
}

void Set_Mode(std::string_view Argument) { Mode = Mode_Named(Argument).value_or(0); }

void Check_Matching(std::string_view Argument) {
  if (!Text::Equal(Argument, "matching", false)) throw Syntax_Error("matching expected");
}

void Set_Index_Argument(std::string_view Argument) { Index_Argument = Argument; }

}  // namespace Server
