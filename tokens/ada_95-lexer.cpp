#include "tokens/ada_95-lexer.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.hpp"
#include "platform/pools.hpp"
#include "platform/text.hpp"
#include "source/compound_names.hpp"

namespace Ada_95::Lexer {

namespace {

using namespace Ada_95::Token;

// ---------------------------------------------------------------------------
// Character classes of the line scan: one class per Latin-1 character.

enum Line_Class : std::uint8_t {
  Letter,
  Digit,
  Blank,
  Quotation_Mark,
  Apostrophe,
  Ampersand,
  Left_Parenthesis,
  Right_Parenthesis,
  Plus,
  Hyphen,
  Asterisk,
  Slash,
  Less,
  Equal,
  Greater,
  Comma,
  Period,
  Colon,
  Semicolon,
  Vertical_Line,  // "|", and "!" in its stead
  Underscore,
  Number_Sign,
  Percent,  // a string literal's quotation mark in place of '"'
  Other,
};

constexpr bool Is_Latin_Letter(unsigned C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= 192 && C != 215 && C != 247);
}

constexpr std::array<Line_Class, 256> Make_Line_Classes() {
  std::array<Line_Class, 256> Table{};
  for (unsigned C = 0; C < 256; ++C) {
    Line_Class K = Other;
    if (Is_Latin_Letter(C)) {
      K = Letter;
    } else if (C >= '0' && C <= '9') {
      K = Digit;
    } else if (C <= 32 || (C >= 127 && C <= 159)) {
      K = Blank;
    } else {
      switch (C) {
        case '"': K = Quotation_Mark; break;
        case '\'': K = Apostrophe; break;
        case '&': K = Ampersand; break;
        case '(': K = Left_Parenthesis; break;
        case ')': K = Right_Parenthesis; break;
        case '+': K = Plus; break;
        case '-': K = Hyphen; break;
        case '*': K = Asterisk; break;
        case '/': K = Slash; break;
        case '<': K = Less; break;
        case '=': K = Equal; break;
        case '>': K = Greater; break;
        case ',': K = Comma; break;
        case '.': K = Period; break;
        case ':': K = Colon; break;
        case ';': K = Semicolon; break;
        // The replacements that the language allows for characters that
        // some keyboards lack: "!" for "|", "%" for '"' ("#" and ":" in
        // based literals, below).
        case '|': case '!': K = Vertical_Line; break;
        case '%': K = Percent; break;
        case '_': K = Underscore; break;
        case '#': K = Number_Sign; break;
        default: K = Other; break;
      }
    }
    Table[C] = K;
  }
  return Table;
}

constexpr std::array<Line_Class, 256> Line_Classes = Make_Line_Classes();

// Characters of a name's words: letters and digits.
constexpr std::array<bool, 256> Make_Name_Characters() {
  std::array<bool, 256> Table{};
  for (unsigned C = 0; C < 256; ++C) {
    Table[C] = Is_Latin_Letter(C) || (C >= '0' && C <= '9');
  }
  return Table;
}

constexpr std::array<bool, 256> Name_Characters = Make_Name_Characters();

// Character classes of the numeric-literal state machine.
enum Number_Class : std::uint8_t {
  N_Sign,        // #
  N_Period,      // .
  N_Exponent,    // E e
  N_Extended,    // A-D F a-d f
  N_Hyphen,      // -
  N_Digit,       // 0-9
  N_Underscore,  // _
  N_Plus,        // +
  N_Other,       // everything else, and the position past the line's end
};
constexpr int Number_Class_Count = 9;

constexpr std::array<Number_Class, 256> Make_Number_Classes() {
  std::array<Number_Class, 256> Table{};
  for (unsigned C = 0; C < 256; ++C) {
    Number_Class K = N_Other;
    if (C == '#') {
      K = N_Sign;
    } else if (C == '.') {
      K = N_Period;
    } else if (C == 'E' || C == 'e') {
      K = N_Exponent;
    } else if ((C >= 'A' && C <= 'D') || C == 'F' || (C >= 'a' && C <= 'd') || C == 'f') {
      K = N_Extended;
    } else if (C == '-') {
      K = N_Hyphen;
    } else if (C >= '0' && C <= '9') {
      K = N_Digit;
    } else if (C == '_') {
      K = N_Underscore;
    } else if (C == '+') {
      K = N_Plus;
    }
    Table[C] = K;
  }
  return Table;
}

constexpr std::array<Number_Class, 256> Number_Classes = Make_Number_Classes();

// One cell of the state machine: go to a state, end the literal, or report
// an error at the character's column (or at the column before it).
struct Cell {
  enum Action : std::uint8_t { Go, End, Fail, Fail_Before } Act;
  std::uint8_t Next;  // the state, for Go
  Error_Kind Error;   // for Fail and Fail_Before
};

constexpr Cell G(int State) { return {Cell::Go, static_cast<std::uint8_t>(State), Error_Kind{}}; }
constexpr Cell F(Error_Kind E) { return {Cell::Fail, 0, E}; }
constexpr Cell B(Error_Kind E) { return {Cell::Fail_Before, 0, E}; }
constexpr Cell Stop = {Cell::End, 0, Error_Kind{}};

using EK = Error_Kind;

// States:
//   S0 a digit is expected (start; after the radix point of a decimal literal)
//   S1 in decimal digits            S2 after an underscore between decimal digits
//   S3 an extended digit is expected (after the opening number sign; after the
//      radix point of a based literal)
//   S4 in extended digits           S5 after an underscore between extended digits
//   S6 after the closing number sign
//   S7 after the exponent mark      S8 after the exponent's sign
//   S9 in the exponent's digits     S10 after an underscore between them
// Columns: # . E ext - digit _ + other. Two cells depend on whether a radix
// point was met; the table holds the case without one and the scanner
// adjusts (S1 "#" with a point: REAL_BASE_NOT_ALLOWED; S7 "-" without one:
// NEGATIVE_EXPONENT_NOT_ALLOWED). The exponent takes single underscores
// between its digits as the mantissa does (S9, S10 mirror S1, S2).
constexpr int Number_State_Count = 11;
constexpr Cell Machine[Number_State_Count][Number_Class_Count] = {
    // S0
    {F(EK::BASE_DELIMITER_NOT_EXPECTED), F(EK::NUMBER_STARTS_WITH_RADIX_POINT),
     F(EK::EXPONENT_DIGIT_NOT_EXPECTED), F(EK::EXTENDED_DIGIT_NOT_EXPECTED), F(EK::DIGIT_EXPECTED),
     G(1), F(EK::DIGIT_EXPECTED), F(EK::DIGIT_EXPECTED), F(EK::DIGIT_EXPECTED)},
    // S1
    {G(3), G(0), G(7), F(EK::DIGIT_EXPECTED), Stop, G(1), G(2), Stop, Stop},
    // S2
    {B(EK::NUMBER_ENDS_WITH_UNDERSCORE), B(EK::NUMBER_ENDS_WITH_UNDERSCORE),
     B(EK::NUMBER_ENDS_WITH_UNDERSCORE), F(EK::DIGIT_EXPECTED), B(EK::NUMBER_ENDS_WITH_UNDERSCORE),
     G(1), F(EK::NUMBER_WITH_DOUBLE_UNDERSCORE), B(EK::NUMBER_ENDS_WITH_UNDERSCORE),
     F(EK::NUMBER_ENDS_WITH_UNDERSCORE)},
    // S3
    {F(EK::EXTENDED_DIGIT_EXPECTED), F(EK::BASED_NUMBER_STARTS_WITH_RADIX_POINT), G(4), G(4),
     F(EK::EXTENDED_DIGIT_EXPECTED), G(4), F(EK::BASED_NUMBER_STARTS_WITH_UNDERSCORE),
     F(EK::EXTENDED_DIGIT_EXPECTED), F(EK::EXTENDED_DIGIT_EXPECTED)},
    // S4
    {G(6), G(3), G(4), G(4), F(EK::BASED_NUMBER_NOT_TERMINATED), G(4), G(5),
     F(EK::BASED_NUMBER_NOT_TERMINATED), F(EK::BASED_NUMBER_NOT_TERMINATED)},
    // S5
    {B(EK::BASED_NUMBER_ENDS_WITH_UNDERSCORE), B(EK::BASED_NUMBER_ENDS_WITH_UNDERSCORE), G(4), G(4),
     F(EK::BASED_NUMBER_NOT_TERMINATED), G(4), F(EK::BASED_NUMBER_WITH_DOUBLE_UNDERSCORE),
     F(EK::BASED_NUMBER_NOT_TERMINATED), F(EK::BASED_NUMBER_NOT_TERMINATED)},
    // S6
    {Stop, Stop, G(7), F(EK::EXTENDED_DIGIT_NOT_EXPECTED), Stop, F(EK::DIGIT_NOT_EXPECTED),
     F(EK::UNDERSCORE_NOT_EXPECTED), Stop, Stop},
    // S7
    {F(EK::EXPONENT_VALUE_EXPECTED), F(EK::EXPONENT_VALUE_EXPECTED), F(EK::EXPONENT_VALUE_EXPECTED),
     F(EK::EXPONENT_VALUE_EXPECTED), G(8), G(9), F(EK::EXPONENT_VALUE_EXPECTED), G(8),
     F(EK::EXPONENT_VALUE_EXPECTED)},
    // S8
    {F(EK::EXPONENT_DIGIT_EXPECTED), F(EK::EXPONENT_DIGIT_EXPECTED), F(EK::EXPONENT_DIGIT_EXPECTED),
     F(EK::EXPONENT_DIGIT_EXPECTED), Stop, G(9), F(EK::EXPONENT_DIGIT_EXPECTED), Stop, Stop},
    // S9
    {F(EK::EXPONENT_DIGIT_EXPECTED), F(EK::EXPONENT_DIGIT_EXPECTED), F(EK::EXPONENT_DIGIT_EXPECTED),
     F(EK::EXPONENT_DIGIT_EXPECTED), Stop, G(9), G(10), Stop, Stop},
    // S10
    {B(EK::NUMBER_ENDS_WITH_UNDERSCORE), B(EK::NUMBER_ENDS_WITH_UNDERSCORE),
     B(EK::NUMBER_ENDS_WITH_UNDERSCORE), F(EK::DIGIT_EXPECTED), B(EK::NUMBER_ENDS_WITH_UNDERSCORE),
     G(9), F(EK::NUMBER_WITH_DOUBLE_UNDERSCORE), B(EK::NUMBER_ENDS_WITH_UNDERSCORE),
     F(EK::NUMBER_ENDS_WITH_UNDERSCORE)},
};

// The texts of the pending whole-line comments; only the first
// Pending_Comment_Count entries are meaningful. The vector only grows, so
// its storage is reused from file to file.
std::vector<std::string_view> Pending_Texts;

// Tokens are made one after another in fresh pool storage: the storage a
// few tokens ahead is fetched for writing meanwhile, so that making a token
// does not wait for its cache line (a prefetch never faults, also past the
// block's end).
template <class T, class... Args>
T* Make(Args&&... A) {
  T* Made = Storage::New<T>(Pools::Object_Pool, std::forward<Args>(A)...);
  __builtin_prefetch(reinterpret_cast<const char*>(Made) + 384, 1);
  return Made;
}

// An operator designator's token: its name is the operator as written and
// one quotation mark, so that it never coincides with an identifier.
Operator_Symbol* New_Operator_Symbol(std::string_view Operator, std::int32_t Column) {
  return Make<Operator_Symbol>(Compound_Names::Name_Of(std::string(Operator) + '"'), Column);
}

// Where the name Spelling, read from column Start, passes a limit of the
// name table: the first character of its first word of more than 64
// characters, else (a name of more than 20 words) Start.
std::int32_t Name_Limit_Column(std::string_view Spelling, std::int32_t Start) {
  std::size_t Word_Start = 0;
  while (Word_Start <= Spelling.size()) {
    std::size_t Word_End = Spelling.find('_', Word_Start);
    if (Word_End == std::string_view::npos) Word_End = Spelling.size();
    if (Word_End - Word_Start > static_cast<std::size_t>(Names::Max_Word_Length)) {
      return Start + static_cast<std::int32_t>(Word_Start);
    }
    Word_Start = Word_End + 1;
  }
  return Start;
}

// ---------------------------------------------------------------------------
// The scanner: the state of one file's scan and the list it builds

class Scanner {
 public:
  // Opens a new list with a File_Begin named Name.
  void Begin_File(std::string_view Name);
  // Scans one line of the source.
  void Process(std::string_view Line);
  // Flushes what is pending and closes the list with a File_End.
  void End_File();
  // The list as built so far.
  const Token_List& List() const { return Tokens; }
  // The error token that says where the scan stopped at a limit has been
  // made.
  bool Stopped() const { return Stopped_; }
  // The scan stops at a limit at Column of the line in hand: the error
  // token NOT_IMPLEMENTED there (its text the character in that column, none
  // past the line's end or at Limit_Column), then Bound_Constraint_Error
  // with Reason.
  [[noreturn]] void Stop_At(std::int32_t Column, const char* Reason);
  // The error token of a limit found outside the line scan (the source's
  // line of more than 4095 characters): NOT_IMPLEMENTED at Limit_Column of
  // the next line.
  void Stop_At_Next_Line();
  // The scan stops instead of reading the line just taken from the source
  // (the file has more lines than a token list counts): NOT_IMPLEMENTED at
  // its column 1, then Bound_Constraint_Error.
  [[noreturn]] void Stop_Before_Line();

 private:
  // The list and what is pending for it.
  Token_List Tokens;                     // the list being built
  std::int32_t Pending_Comment_Count = 0;  // whole-line comments waiting for a Comment_Lines
  std::int32_t Pending_Blank_Count = 0;    // blank lines waiting for a Lines token
  std::int32_t Pending_Column = 0;         // column of the pending block or run
  std::int32_t Token_Start = 1;            // column at which the token being scanned starts
  bool In_Pragma = false;                  // pragma read and no ";" since
  bool Designator_Expected = false;        // a string read now may be an operator symbol
  bool After_Apostrophe = false;           // the last token made was an apostrophe
  bool Tick_Expected = false;              // the last lexical token was a name, an attribute,
                                           // ")" or "all": an apostrophe now is a tick
  bool Line_Has_Code = false;              // the current line produced a lexical or error token
  String_Literal* Last_String = nullptr;   // the string made last, until another lexical token
  bool Stopped_ = false;                   // the scan stopped at a limit (its error token made)

  // The line in hand.
  std::string_view Line_;
  std::int32_t Position_ = 1;  // the column being examined
  std::int32_t Last_ = 0;      // the line's last column (0 for an empty line)
  bool Leading_Underscore_ = false;  // the name scanned next follows a leading underscore

  // Links T after the last token of the list; a line token also joins the
  // line chain.
  void Append(Object* T) {
    T->Previous = Tokens.Last;
    T->Next = nullptr;
    if (Tokens.Last != nullptr) {
      Tokens.Last->Next = T;
    }
    Tokens.Last = T;
  }
  void Append(Line_Object* T) {
    T->Previous_Line = Tokens.Last_Line;
    Append(static_cast<Object*>(T));
    Tokens.Last_Line = T;
  }
  // Adds Text (a pool copy) as the next pending whole-line comment; the
  // scan stops at column 1 of a line beyond 1_048_575 pending comments
  // (none can be: a list counts no more lines).
  void Add_Pending_Comment(std::string_view Text);
  // The pending block of whole-line comments, or else the pending run of
  // blank lines, becomes a token of the list.
  void Flush_Pending() {
    if (Pending_Comment_Count > 0) {
      Flush_Pending_Comments();
    } else if (Pending_Blank_Count > 0) {
      Flush_Pending_Blanks();
    }
  }
  // Appends the pending Comment_Lines token, if any (nothing else).
  void Flush_Pending_Comments();
  // Appends the pending Lines token, if any (nothing else).
  void Flush_Pending_Blanks();
  // The flags after a lexical token, an error token or the File_End.
  void Set_Common_Flags() {
    Line_Has_Code = true;
    After_Apostrophe = false;
    Tick_Expected = false;
    Designator_Expected = false;
    Last_String = nullptr;
  }
  // The error token: logs "!!! KIND: Text" and "    at COLUMN", appends an
  // Error_Object and records it as the list's first error if none. Text
  // must be a pool text.
  void Add_Error(Error_Kind Kind, std::string_view Text, std::int32_t Column);
  // Closes the name Name and appends its Reserved_Word, Attribute or
  // Identifier at Token_Start.
  void Add_Name_Token(Compound_Names::Name Name);

  unsigned char At(std::int32_t Column) const {
    return static_cast<unsigned char>(Line_[static_cast<std::size_t>(Column - 1)]);
  }
  // Columns are 0 .. 4095: stepping past column 4095 ends the scan there.
  void Move_To(std::int32_t Column) {
    if (Column > Token::Last_Column) {
      Stop_At(Token::Limit_Column, "line too long: column 4096 reached");
    }
    Position_ = Column;
  }
  void Step() { Move_To(Position_ + 1); }

  // Makes the error token for Kind at Column: the text is the character in
  // that column, or empty past the line's end.
  void Lexical_Error(Error_Kind Kind, std::int32_t Column) {
    std::string_view Text;
    if (Column >= 1 && Column <= Last_) {
      Text = Line_.substr(static_cast<std::size_t>(Column - 1), 1);
    }
    Add_Error(Kind, New_Text(Text), Column);
  }

  // After an error found at column P inside a name or number: passes over P,
  // then over every character for which Continues holds; stops on the first
  // other one, or past the line's end.
  template <class Continues>
  void Skip_Malformed(std::int32_t P, Continues Continues_Text) {
    std::int32_t Column = P + 1;
    while (Column <= Last_ && Continues_Text(At(Column))) {
      ++Column;
    }
    Move_To(Column > Last_ + 1 ? Last_ + 1 : Column);
  }

  void Scan_Name();
  void Scan_Name_By_Words();
  void Scan_Numeric_Literal();
  bool Scan_String_Literal();
  // A string literal between "%" characters (a "%" in it written twice),
  // which must hold no '"'; its text is kept as written, as that of a
  // string between '"' is. False, having made nothing, when the "%" at
  // Position_ opens none.
  bool Scan_Percent_String();
  // Appends the string literal whose text (between its quotation marks) is
  // Written, or the operator symbol that it spells where a designator is
  // expected; Position_ then moves past its closing quotation mark.
  void Add_String(std::string_view Written);
  void Scan_Comment();
  void Scan_Apostrophe();
  void End_Of_Line();
  // Inlined where it is called: the kind is mostly a constant there, so the
  // choice of what follows a delimiter costs no jump through a table.
  [[gnu::always_inline]] void Add_Delimiter(Lexeme_Kind Kind);
  // A string literal made last (Literal) followed by "=>" or "(": it was an
  // operator designator after all.
  void Mend_Operator_Symbol(String_Literal* Literal, Lexeme_Kind Kind);
  // Moves past a delimiter of one character, or of two when the next one is
  // Second, and makes it.
  void Delimiter_Pair(char Second, Lexeme_Kind Double, Lexeme_Kind Single) {
    if (Position_ < Last_ && At(Position_ + 1) == static_cast<unsigned char>(Second)) {
      Move_To(Position_ + 2);
      Add_Delimiter(Double);
    } else {
      Step();
      Add_Delimiter(Single);
    }
  }
};

void Scanner::Add_Pending_Comment(std::string_view Text) {
  if (Pending_Comment_Count >= Token::Last_Line_Count) {
    Stop_At(1, "comment block too long");
  }
  const auto Slot = static_cast<std::size_t>(Pending_Comment_Count);
  if (Slot < Pending_Texts.size()) {
    Pending_Texts[Slot] = Text;
  } else {
    Pending_Texts.push_back(Text);
  }
  ++Pending_Comment_Count;
}

void Scanner::Flush_Pending_Comments() {
  if (Pending_Comment_Count > 0) {
    const std::int32_t Count = Pending_Comment_Count;
    auto* Texts = Storage::New_Array<std::string_view>(Pools::Object_Pool, static_cast<std::size_t>(Count));
    for (std::int32_t I = 0; I < Count; ++I) {
      Texts[I] = Pending_Texts[static_cast<std::size_t>(I)];
    }
    Append(Make<Comment_Lines>(Count, Texts, Pending_Column));
    Pending_Comment_Count = 0;
  }
}

void Scanner::Flush_Pending_Blanks() {
  if (Pending_Blank_Count > 0) {
    Append(Make<Lines>(Pending_Blank_Count, Pending_Column));
    Pending_Blank_Count = 0;
  }
}

void Scanner::Begin_File(std::string_view Name) {
  auto* First = Make<File_Begin>(New_Text(Name));
  Tokens.First = First;
  Tokens.Last = First;
}

void Scanner::End_File() {
  Flush_Pending();
  Append(Make<File_End>());
  Set_Common_Flags();
}

void Scanner::Add_Error(Error_Kind Kind, std::string_view Text, std::int32_t Column) {
  Flush_Pending();
  std::string Record = "!!! ";
  Record += Image_Of(Kind);
  Record += ": ";
  Record += Text;
  Log::Write(Record);
  std::string Place = "    at ";
  Place += std::to_string(Column);
  Log::Write(Place);
  auto* Error = Make<Error_Object>(Kind, Text, Column);
  Append(Error);
  Set_Common_Flags();
  if (Tokens.First_Error == nullptr) {
    Tokens.First_Error = Error;
  }
}

void Scanner::Stop_At(std::int32_t Column, const char* Reason) {
  std::string_view Text;
  if (Column >= 1 && Column <= Last_ && Column <= Token::Last_Column) {
    Text = Line_.substr(static_cast<std::size_t>(Column - 1), 1);
  }
  Add_Error(Error_Kind::NOT_IMPLEMENTED, New_Text(Text), Column);
  Stopped_ = true;
  throw Bound_Constraint_Error(Reason);
}

void Scanner::Stop_At_Next_Line() {
  Add_Error(Error_Kind::NOT_IMPLEMENTED, New_Text({}), Token::Limit_Column);
  Stopped_ = true;
}

void Scanner::Stop_Before_Line() {
  Line_ = {};
  Last_ = 0;
  Stop_At(1, "more than 1_048_575 lines");
}

void Scanner::Process(std::string_view Line) {
  Line_ = Line;
  Last_ = 0;
  if (Line_.size() > static_cast<std::size_t>(Token::Last_Column)) {
    Stop_At(Token::Limit_Column, "line longer than 4095 characters");
  }
  Last_ = static_cast<std::int32_t>(Line_.size());
  Position_ = 1;
  for (;;) {
    // A run of blanks is passed over at once: the dispatch below sees the
    // first character of a token or of a comment.
    if (Position_ <= Last_ && Line_Classes[At(Position_)] == Blank) {
      std::int32_t Column = Position_ + 1;
      while (Column <= Last_ && Line_Classes[At(Column)] == Blank) {
        ++Column;
      }
      Move_To(Column);
    }
    Token_Start = Position_;
    if (Position_ > Last_) {
      End_Of_Line();
      return;
    }
    switch (Line_Classes[At(Position_)]) {
      case Blank:  // passed over above
        break;
      case Letter:
        Scan_Name();
        break;
      case Digit:
        Scan_Numeric_Literal();
        break;
      case Quotation_Mark:
        if (!Scan_String_Literal()) {
          Step();
        }
        break;
      case Percent:
        if (!Scan_Percent_String()) {
          Lexical_Error(Error_Kind::UNKNOWN_CHARACTER, Position_);
          Step();
        }
        break;
      case Apostrophe:
        Scan_Apostrophe();
        break;
      case Hyphen:
        if (Position_ < Last_ && At(Position_ + 1) == '-') {
          Scan_Comment();
          return;
        }
        Step();
        Add_Delimiter(Lexeme_Kind::MINUS);
        break;
      case Ampersand:
        Step();
        Add_Delimiter(Lexeme_Kind::AMPERSAND);
        break;
      case Left_Parenthesis:
        Step();
        Add_Delimiter(Lexeme_Kind::LEFT_PARENTHESIS);
        break;
      case Right_Parenthesis:
        Step();
        Add_Delimiter(Lexeme_Kind::RIGHT_PARENTHESIS);
        break;
      case Plus:
        Step();
        Add_Delimiter(Lexeme_Kind::PLUS);
        break;
      case Asterisk:
        Delimiter_Pair('*', Lexeme_Kind::EXPONENTIATION, Lexeme_Kind::ASTERISK);
        break;
      case Slash:
        Delimiter_Pair('=', Lexeme_Kind::NOT_EQUAL, Lexeme_Kind::SLASH);
        break;
      case Less:
        if (Position_ < Last_ && At(Position_ + 1) == '>') {
          Delimiter_Pair('>', Lexeme_Kind::UNCONSTRAINED, Lexeme_Kind::LESS);
        } else if (Position_ < Last_ && At(Position_ + 1) == '<') {
          Delimiter_Pair('<', Lexeme_Kind::START_LABEL, Lexeme_Kind::LESS);
        } else {
          Delimiter_Pair('=', Lexeme_Kind::LESS_OR_EQUAL, Lexeme_Kind::LESS);
        }
        break;
      case Equal:
        Delimiter_Pair('>', Lexeme_Kind::ASSOCIATION, Lexeme_Kind::EQUAL);
        break;
      case Greater:
        if (Position_ < Last_ && At(Position_ + 1) == '>') {
          Delimiter_Pair('>', Lexeme_Kind::END_LABEL, Lexeme_Kind::GREATER);
        } else {
          Delimiter_Pair('=', Lexeme_Kind::GREATER_OR_EQUAL, Lexeme_Kind::GREATER);
        }
        break;
      case Comma:
        Step();
        Add_Delimiter(Lexeme_Kind::COMMA);
        break;
      case Period:
        Delimiter_Pair('.', Lexeme_Kind::RANGE_DELIMITER, Lexeme_Kind::PERIOD);
        break;
      case Colon:
        Delimiter_Pair('=', Lexeme_Kind::ASSIGNMENT, Lexeme_Kind::COLON);
        break;
      case Semicolon:
        Step();
        Add_Delimiter(Lexeme_Kind::SEMICOLON);
        break;
      case Vertical_Line:
        Step();
        Add_Delimiter(Lexeme_Kind::VERTICAL_LINE);
        break;
      case Underscore:
        if (Position_ < Last_ && Line_Classes[At(Position_ + 1)] == Letter) {
          // The name that follows keeps the leading underscore as an empty
          // first word.
          Compound_Names::Push_Word({});
          Lexical_Error(Error_Kind::IDENTIFIER_STARTS_WITH_UNDERSCORE, Position_);
          Leading_Underscore_ = true;
          Step();
        } else if (Position_ < Last_ && Line_Classes[At(Position_ + 1)] == Digit) {
          Scan_Numeric_Literal();
        } else {
          Lexical_Error(Error_Kind::UNDERSCORE_NOT_EXPECTED, Position_);
          Step();
        }
        break;
      case Number_Sign:
        Lexical_Error(Error_Kind::BASE_MISSING, Position_);
        Step();
        break;
      case Other:
        Lexical_Error(Error_Kind::UNKNOWN_CHARACTER, Position_);
        Step();
        break;
    }
  }
}

void Scanner::End_Of_Line() {
  Flush_Pending_Comments();
  if (Line_Has_Code) {
    Append(Make<Line_End>(Token_Start));
    Line_Has_Code = false;
  } else if (Pending_Blank_Count == 0) {
    Pending_Blank_Count = 1;
    Pending_Column = Token_Start;
  } else if (Pending_Column == Token_Start) {
    if (Pending_Blank_Count >= Token::Last_Line_Count) {
      Stop_At(1, "run of blank lines too long");
    }
    ++Pending_Blank_Count;
  } else {
    Flush_Pending_Blanks();
    Pending_Blank_Count = 1;
    Pending_Column = Token_Start;
  }
}

void Scanner::Scan_Comment() {
  const std::string_view Text = New_Text(Line_.substr(static_cast<std::size_t>(Position_ + 1)));
  const bool Special = !Text.empty() && Text.front() == '>';
  if (Line_Has_Code) {
    if (Special) {
      Append(Make<Special_Line_End_Comment>(Text, Token_Start));
    } else {
      Append(Make<Line_End_Comment>(Text, Token_Start));
    }
    Line_Has_Code = false;
    return;
  }
  Flush_Pending_Blanks();
  if (Special) {
    Flush_Pending_Comments();
    Append(Make<Special_Comment>(Text, Token_Start));
  } else if (Pending_Comment_Count == 0) {
    Add_Pending_Comment(Text);
    Pending_Column = Token_Start;
  } else if (Pending_Column == Token_Start) {
    Add_Pending_Comment(Text);
  } else {
    Flush_Pending_Comments();
    Add_Pending_Comment(Text);
    Pending_Column = Token_Start;
  }
}

// After a name, an attribute, ")" or "all" an apostrophe is a tick (X'Length,
// T'('a'), F (X)'Size, P.all'Size); elsewhere it begins a character literal
// when one fits: "('(','5')" is two of them, "(''',' ')" too. An apostrophe
// that starts no character literal is a tick as well.
void Scanner::Scan_Apostrophe() {
  const std::int32_t P = Position_ + 1;
  if (!Tick_Expected && P < Last_ && At(P + 1) == '\'') {
    Flush_Pending();
    Append(Make<Character_Literal>(static_cast<char>(At(P)), Token_Start));
    Set_Common_Flags();
    Move_To(P + 2);
    return;
  }
  Move_To(P);
  Add_Delimiter(Lexeme_Kind::APOSTROPHE);
}

inline void Scanner::Add_Delimiter(Lexeme_Kind Kind) {
  String_Literal* const Prev = Last_String;
  Flush_Pending();
  Append(Make<Delimiter>(Kind, Token_Start));
  Set_Common_Flags();
  switch (Kind) {
    case Lexeme_Kind::SEMICOLON:
      In_Pragma = false;
      break;
    case Lexeme_Kind::PERIOD:
      Designator_Expected = true;
      break;
    case Lexeme_Kind::APOSTROPHE:
      After_Apostrophe = true;
      break;
    case Lexeme_Kind::RIGHT_PARENTHESIS:
      Tick_Expected = true;
      break;
    case Lexeme_Kind::ASSOCIATION:
    case Lexeme_Kind::LEFT_PARENTHESIS:
      if (Prev != nullptr) {
        Mend_Operator_Symbol(Prev, Kind);
      }
      break;
    default:
      break;
  }
}

void Scanner::Mend_Operator_Symbol(String_Literal* Prev, Lexeme_Kind Kind) {
  if (Operator_Symbol_For(Prev) != nullptr && Kind == Lexeme_Kind::ASSOCIATION) {
    Designator_Expected = true;
  }
}

void Scanner::Add_Name_Token(Compound_Names::Name Name) {
  Flush_Pending();
  const std::int32_t I = Name->Id;
  const Language_Mode M = Keywords::Current_Mode;
  Lexical_Object* T;
  Lexeme_Kind Word_Kind = Lexeme_Kind::IDENTIFIER;
  // Mode 0 leaves out the attributes bit .. word_size; modes 0 and 1 the
  // reserved words interface, overriding and synchronized.
  if (After_Apostrophe && I >= Keywords::First_Attribute_Id && I <= Keywords::Last_Attribute_Id &&
      (M >= 1 || I < Keywords::Id_Of(Attribute_Kind::IS_BIT) ||
       I > Keywords::Id_Of(Attribute_Kind::IS_WORD_SIZE))) {
    T = Make<Attribute>(static_cast<Attribute_Kind>(I - Keywords::First_Attribute_Id), Name, Token_Start);
  } else if (I >= Keywords::Id_Of(M == 2 ? Lexeme_Kind::IS_INTERFACE : Lexeme_Kind::IS_IN) &&
             I <= Keywords::Id_Of(Lexeme_Kind::IS_DIGITS)) {
    Word_Kind = static_cast<Lexeme_Kind>(I - 1);
    T = Make<Reserved_Word>(Word_Kind, Name, Token_Start);
  } else {
    T = Make<Identifier>(Name, Token_Start);
  }
  Append(T);
  Set_Common_Flags();
  Tick_Expected = Word_Kind == Lexeme_Kind::IDENTIFIER || Word_Kind == Lexeme_Kind::IS_ALL;
  switch (Word_Kind) {
    case Lexeme_Kind::IS_END:
    case Lexeme_Kind::IS_IS:
    case Lexeme_Kind::IS_PROCEDURE:
    case Lexeme_Kind::IS_FUNCTION:
    case Lexeme_Kind::IS_RENAMES:
      Designator_Expected = true;
      break;
    case Lexeme_Kind::IS_PRAGMA:
      In_Pragma = true;
      break;
    default:
      break;
  }
}

// A name read in one pass and hashed once its end is found: a name met
// before is found by one probe of the name table. A name after a leading
// underscore, or with an underscore that no letter or digit follows, is
// read word by word instead.
void Scanner::Scan_Name() {
  if (Leading_Underscore_) {
    Scan_Name_By_Words();
    return;
  }
  const std::int32_t Start = Position_;
  std::int32_t Last = Start;  // the name's last column so far
  bool Has_Underscore = false;
  while (Last < Last_) {
    const unsigned char C = At(Last + 1);
    if (Name_Characters[C]) {
      ++Last;
    } else if (C != '_') {
      break;
    } else if (Last + 1 < Last_ && Name_Characters[At(Last + 2)]) {
      Last += 2;
      Has_Underscore = true;
    } else {
      Scan_Name_By_Words();
      return;
    }
  }
  Position_ = Last;
  const std::string_view Spelling =
      Line_.substr(static_cast<std::size_t>(Start - 1), static_cast<std::size_t>(Last - Start + 1));
  const std::uint64_t Hash = Names::Hash_Of(Spelling);
  Compound_Names::Name Name = nullptr;
  try {
    // A name of one word is that word's one-word name.
    Name = Has_Underscore ? Compound_Names::Name_Of(Spelling, Hash) : Names::Word_Of(Spelling, Hash)->Simple;
  } catch (const Bound_Constraint_Error& X) {
    // A word of more than 64 characters, a name of more than 20 words.
    Stop_At(Name_Limit_Column(Spelling, Start), X.what());
  }
  Add_Name_Token(Name);
  Step();
}

void Scanner::Scan_Name_By_Words() {
  const bool Underscored = Leading_Underscore_;
  Leading_Underscore_ = false;
  std::int32_t Start = Position_;
  // The name's first character: the leading underscore, whose empty word
  // is on the stack already.
  const std::int32_t Name_Start = Underscored ? Start - 1 : Start;
  int Words = Underscored ? 1 : 0;
  // Pushes the word Start .. Position_; a word of more than 64 characters
  // or a 21st word stops the scan at the word's or the name's first
  // character.
  const auto Push = [&] {
    if (Position_ - Start + 1 > Names::Max_Word_Length) {
      Stop_At(Start, "word of more than 64 characters");
    }
    if (++Words > Compound_Names::Max_Words) {
      Stop_At(Name_Start, "name of more than 20 words");
    }
    Compound_Names::Push_Word(Line_.substr(static_cast<std::size_t>(Start - 1),
                                           static_cast<std::size_t>(Position_ - Start + 1)));
  };
  bool Failed = false;
  while (Position_ < Last_) {
    const unsigned char C = At(Position_ + 1);
    if (Name_Characters[C]) {
      ++Position_;
    } else if (C == '_') {
      Push();
      if (Start > Position_) {
        Lexical_Error(Error_Kind::IDENTIFIER_WITH_DOUBLE_UNDERSCORE, Position_ + 1);
        Failed = true;
        break;
      }
      ++Position_;
      Start = Position_ + 1;
    } else {
      break;
    }
  }
  if (!Failed) {
    Push();
    if (Start > Position_) {
      Lexical_Error(Error_Kind::IDENTIFIER_ENDS_WITH_UNDERSCORE, Start - 1);
      Failed = true;
    }
  }
  if (Failed) {
    // The name is abandoned: none of its words may reach a later name.
    Compound_Names::Discard_Words();
    Skip_Malformed(Position_, [](unsigned char C) { return Name_Characters[C] || C == '_'; });
    return;
  }
  // The image of a name after a leading underscore is one character longer
  // than the text from its column: ending in the last column, its span would
  // pass it. The line is too long for that name, as for any text that
  // reaches column 4096.
  if (Underscored && Position_ >= Token::Last_Column) {
    Stop_At(Token::Limit_Column, "line too long: column 4096 reached");
  }
  Add_Name_Token(Compound_Names::Take_Name());
  Step();
}

void Scanner::Scan_Numeric_Literal() {
  bool Real = false;
  int State = 0;
  // The based literal's delimiter: "#", or ":" in its stead; both ends the
  // same.
  unsigned char Base_Delimiter = '#';
  for (;;) {
    Number_Class Class = Position_ > Last_ ? N_Other : Number_Classes[At(Position_)];
    if (Class == N_Other && Position_ <= Last_ && At(Position_) == ':') {
      // ":" opens a based literal after the integer base when a letter or
      // digit follows it (not ":=" or a colon), and then stands for "#".
      if (State == 1 && !Real && Position_ < Last_ && Name_Characters[At(Position_ + 1)]) {
        Base_Delimiter = ':';
        Class = N_Sign;
      } else if (Base_Delimiter == ':' && State >= 3 && State <= 5) {
        Class = N_Sign;
      }
    }
    Cell Action = Machine[State][Class];
    if (Class == N_Sign && State == 4 && At(Position_) != Base_Delimiter) {
      Action = F(Error_Kind::BASED_NUMBER_NOT_TERMINATED);  // "16:FF#"
    }
    if (Class == N_Period) {
      if (Position_ < Last_ && At(Position_ + 1) == '.') {
        Action = Stop;  // a range delimiter follows
      } else {
        if (Real) {
          Action = F(Error_Kind::DUPLICATE_RADIX_POINT);
        }
        Real = true;
      }
    } else if (State == 1 && Class == N_Sign && Real) {
      Action = F(Error_Kind::REAL_BASE_NOT_ALLOWED);
    } else if (State == 7 && Class == N_Hyphen && !Real) {
      Action = F(Error_Kind::NEGATIVE_EXPONENT_NOT_ALLOWED);
    }
    switch (Action.Act) {
      case Cell::Go:
        State = Action.Next;
        Step();
        continue;
      case Cell::End: {
        const std::string_view Text = New_Text(Line_.substr(
            static_cast<std::size_t>(Token_Start - 1), static_cast<std::size_t>(Position_ - Token_Start)));
        Flush_Pending();
        if (Real) {
          Append(Make<Real_Literal>(Text, Token_Start));
        } else {
          Append(Make<Integer_Literal>(Text, Token_Start));
        }
        Set_Common_Flags();
        return;
      }
      case Cell::Fail:
      case Cell::Fail_Before:
        Lexical_Error(Action.Error, Action.Act == Cell::Fail ? Position_ : Position_ - 1);
        Skip_Malformed(Position_, [](unsigned char C) { return Number_Classes[C] != N_Other; });
        return;
    }
  }
}

bool Scanner::Scan_String_Literal() {
  const std::int32_t Start = Position_;
  for (;;) {
    if (Position_ == Last_) {
      Lexical_Error(Error_Kind::STRING_NOT_TERMINATED, Start);
      return false;
    }
    Step();
    if (At(Position_) == '"') {
      if (Position_ < Last_ && At(Position_ + 1) == '"') {
        Step();
        continue;
      }
      break;
    }
  }
  Add_String(Line_.substr(static_cast<std::size_t>(Token_Start),
                          static_cast<std::size_t>(Position_ - Token_Start - 1)));
  return true;
}

bool Scanner::Scan_Percent_String() {
  std::int32_t Column = Position_ + 1;
  for (;; ++Column) {
    if (Column > Last_ || At(Column) == '"') return false;
    if (At(Column) == '%') {
      if (Column == Last_ || At(Column + 1) != '%') break;
      ++Column;
    }
  }
  Move_To(Column);
  Add_String(Line_.substr(static_cast<std::size_t>(Token_Start),
                          static_cast<std::size_t>(Position_ - Token_Start - 1)));
  return true;
}

void Scanner::Add_String(std::string_view Written) {
  Flush_Pending();
  const std::string_view Operator =
      (Designator_Expected || In_Pragma) ? Operator_Text(Written) : std::string_view{};
  if (!Operator.empty()) {
    Append(New_Operator_Symbol(Operator, Token_Start));
    Set_Common_Flags();
  } else {
    auto* Literal = Make<String_Literal>(New_Text(Written), Token_Start);
    Append(Literal);
    Set_Common_Flags();
    Last_String = Literal;
  }
  Step();
}

// Closes the source; a failure to close changes nothing of the list.
void Close_Quietly(Source::Object& Source) noexcept {
  try {
    Source.Close();
  } catch (...) {
  }
}

}  // namespace

std::string_view Operator_Text(std::string_view Text) {
  switch (Text.size()) {
    case 1:
      switch (Text[0]) {
        case '&': case '*': case '+': case '-': case '/': case '<': case '=': case '>':
          return Text;
        default:
          return {};
      }
    case 2:
      if (Text == "/=" || Text == "**" || Text == ">=" || Text == "<=" ||
          ::Text::Equal_Ignoring_Case(Text, "or")) {
        return Text;
      }
      return {};
    case 3:
      for (std::string_view Word : {"not", "abs", "rem", "mod", "xor", "and"}) {
        if (::Text::Equal_Ignoring_Case(Text, Word)) {
          return Text;
        }
      }
      return {};
    default:
      return {};
  }
}

Token::Operator_Symbol* Operator_Symbol_For(Token::String_Literal* Literal) {
  const std::string_view Operator = Operator_Text(Literal->Text);
  if (Operator.empty()) {
    return nullptr;
  }
  auto* Symbol = New_Operator_Symbol(Operator, Literal->Column);
  Symbol->Previous = Literal->Previous;
  Symbol->Next = Literal->Next;
  if (Literal->Previous != nullptr) {
    Literal->Previous->Next = Symbol;
  }
  if (Literal->Next != nullptr) {
    Literal->Next->Previous = Symbol;
  }
  return Symbol;
}

Token::Token_List Tokens_For(Source::Object& Source) {
  if (!Compound_Names::Vocabulary_Entered) {
    throw Program_Error("Ada_95.Lexer.Tokens_For: the vocabulary is not entered");
  }
  Scanner Scan;
  try {
    Scan.Begin_File(Source.Name());
    Source.Open();
    // Lines are counted 1 .. 1_048_575: the scan reads the last of them
    // only when it is the file's last line.
    std::int32_t Line = 0;
    while (!Source.End_Of_File()) {
      const std::string_view Text = Source.Get_Line();
      if (++Line == Token::Last_Line_Count && !Source.End_Of_File()) {
        Scan.Stop_Before_Line();
      }
      Scan.Process(Text);
    }
  } catch (const Bound_Constraint_Error& X) {
    // A limit of the scan (column, line count, word or name length, line
    // length of the source): the file ends with the tokens made so far and
    // the error token that says where the scan stopped (the source's line
    // of more than 4095 characters: column 4096 of that line).
    if (!Scan.Stopped()) {
      Scan.Stop_At_Next_Line();
    }
    Log::Write_Exception("!!! Lexer.Tokens_For", X);
    Compound_Names::Discard_Words();
  } catch (...) {
    // Anything else (no storage, a check that failed, a file that cannot be
    // read) is the caller's failure, not a shorter file.
    Compound_Names::Discard_Words();
    Close_Quietly(Source);
    throw;
  }
  Close_Quietly(Source);
  Scan.End_File();
  return Scan.List();
}

void Set_Language_Mode(Language_Mode Mode) { Keywords::Initialize(Mode); }

void Release_Tokens() {
  Compound_Names::Clear();
  Pools::Reset();
}

}  // namespace Ada_95::Lexer
