// Package Ada_95.Token.Parser: the parse state, the parser's side of the token
// cursor, the error procedures, the guards and the entry of one parse. The
// rules live in the chapter files beside this one.
#include "parser/ada_95-token-parser.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "declarations/ada_95-token-data-library.hpp"
#include "platform/log.hpp"

namespace Ada_95::Token::Parser {

Data_Type* Last_Operand_Type = nullptr;

void Forget_Operand_Type() noexcept { Last_Operand_Type = nullptr; }

namespace {

// The budget of the parses made from now on; 0: the real one.
std::int64_t Budget_Override = 0;

Reading_Peak Peak;

// Keeps the parse's reading in Peak when it is the highest so far, however
// the parse ends.
struct Reading_Record {
  const Rules& Parser;
  ~Reading_Record() {
    const std::int64_t Tokens = Parser.Lexical_Tokens();
    if (Tokens == 0) return;
    // Advances / Tokens > Peak.Advances / Peak.Tokens, without division.
    if (Peak.Lexical_Tokens == 0 || static_cast<double>(Parser.Advances()) * static_cast<double>(Peak.Lexical_Tokens) >
                                        static_cast<double>(Peak.Advances) * static_cast<double>(Tokens)) {
      Peak.Advances = Parser.Advances();
      Peak.Lexical_Tokens = Tokens;
      const Data::Library::Library_Entry* Entry = Data::Library_Entry_Of(Parser.Unit);
      try {  // this runs while a reported error unwinds: it must not throw
        Peak.File = Entry != nullptr && Entry->File != nullptr ? std::string(Entry->File->Name()) : std::string();
      } catch (...) {
        Peak.File.clear();
      }
    }
  }
};

std::int64_t Lexical_Count(const Data::Library::Library_Entry& Entry) {
  std::int64_t Count = 0;
  for (Token::Object* Walk = Entry.First_Token; Walk != nullptr; Walk = Walk->Next) {
    Count += Is_Lexical(Walk) ? 1 : 0;
  }
  return Count;
}

// The guarded part of a parse: Rule, then END_OF_FILE_EXPECTED at a token
// left after it. A reported error ends the parse quietly; any other failure
// is logged, except an allocation failure, which fails the request. A parse
// nested in another's reading keeps its marks whatever that reading takes
// back.
void Guarded_Parse(Data::Unit_Type* Unit, Language_Mode Mode, const std::function<void(Rules&)>& Rule) {
  const Data::Marks_Barrier Own_Marks;
  const Closing_Scope Own_Closes;
  try {
    Rules Parser(Unit, Mode);
    const Reading_Record Record{Parser};
    Rule(Parser);
    if (Parser.Current != nullptr) {
      Parser.Error(Error_Kind::END_OF_FILE_EXPECTED, Parser.Current);
    }
  } catch (const Reported_Error&) {
    // recorded in the token list already
  } catch (const std::exception& X) {
    Pass_Allocation_Failure();
    Log::Write_Exception("!!! PARSER EXCEPTION", X);
  } catch (...) {
    Log::Write("!!! PARSER EXCEPTION: Exception = unknown");
  }
}

}  // namespace

constinit thread_local Closes::Table Closes::Kept{};

// ---------------------------------------------------------------------------
// The entry

void Process(Data::Unit_Type* Unit, Language_Mode Mode) {
  Guarded_Parse(Unit, Mode, [](Rules& Parser) { Parser.Parse_Compilation_Unit(); });
}

Rules::Rules(Data::Unit_Type* Unit, Language_Mode Mode) {
  this->Unit = Unit;
  this->Mode = Mode;
  Entry = Data::Library_Entry_Of(Unit);
  if (Entry == nullptr) {
    throw Constraint_Error("Parser: a unit without a library entry");
  }
  Lexical_Tokens_ = Lexical_Count(*Entry);
  Budget_ = Budget_Override > 0 ? Budget_Override
                                : std::max(Minimum_Reading_Budget, Readings_Per_Token * Lexical_Tokens_);
  Literal_Walk_ = std::max(Minimum_Literal_Walk, Literal_Walk_Per_Token * Lexical_Tokens_);
}

// ---------------------------------------------------------------------------
// Errors

void Rules::Error(Error_Kind Kind, Token::Object* Token) {
  Token_List List = Data::Library::Tokens_Of(*Entry);
  Report_Error(Kind, Token, List);
  Data::Library::Set_Tokens(*Entry, List);
  throw Reported_Error();
}

void Rules::Syntax_Error() { Error(Error_Kind::SYNTAX_ERROR, Current); }

void Rules::Not_Implemented(std::string_view Text) {
  std::string Record = "!!! ";
  Record += Text;
  Log::Write(Record);
  Error(Error_Kind::NOT_IMPLEMENTED, Current);
}

void Rules::Internal_Failure(std::string_view Rule, std::string_view What) const {
  std::string Text(Rule);
  Text += ": ";
  Text += What;
  if (Current == nullptr) {
    Text += " after the last token";
  } else {
    Text += " at line " + std::to_string(Line_Of(Current)) + ", column " +
            std::to_string(Column_Of(Current));
  }
  throw Constraint_Error(Text);
}

// ---------------------------------------------------------------------------
// The cursor: the parser's hook and its own looks

void Rules::At_End_Of_File() { Error(Error_Kind::END_OF_FILE_ERROR, nullptr); }

Identifier* Rules::Expect_Identifier() {
  Expect(Lexeme_Kind::IDENTIFIER);
  Last_Identifier = static_cast<Identifier*>(Current);
  Advance();
  return Last_Identifier;
}

bool Rules::Next_Is(Lexeme_Kind Kind) {
  return Restoring_Look_Ahead([&] {
    Advance();
    return Current_Is(Kind);
  });
}

std::int64_t Rules::Checked_Index(std::int64_t Index, std::int64_t First, std::int64_t Last,
                                  std::string_view Rule) const {
  if (Index < First || Index > Last) {
    Internal_Failure(Rule, "index " + std::to_string(Index) + " outside " + std::to_string(First) +
                               " .. " + std::to_string(Last));
  }
  return Index;
}

// ---------------------------------------------------------------------------
// Reading statistics

const Reading_Peak& Highest_Reading() { return Peak; }
void Reset_Highest_Reading() { Peak = Reading_Peak(); }

// ---------------------------------------------------------------------------
// Test hooks

namespace Testing {

void Run(Data::Unit_Type* Unit, Language_Mode Mode, const std::function<void(Rules&)>& Rule) {
  Guarded_Parse(Unit, Mode, Rule);
}

void Limit_Reading_Budget(std::int64_t Advances) { Budget_Override = std::max<std::int64_t>(Advances, 0); }

int Nesting_Depth() { return Rules::Nesting::Depth; }

}  // namespace Testing

}  // namespace Ada_95::Token::Parser
