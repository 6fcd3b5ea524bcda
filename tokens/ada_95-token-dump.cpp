#include "tokens/ada_95-token-dump.hpp"

#include <array>

#include "platform/text.hpp"

namespace Ada_95::Token::Dump {

namespace {

constexpr std::array<std::string_view, 34> Other_Kind_Images = {
    "SEMICOLON",        "PERIOD",           "COMMA",             "ASSIGNMENT",
    "ASSOCIATION",      "EQUAL",            "NOT_EQUAL",         "GREATER",
    "GREATER_OR_EQUAL", "LESS",             "LESS_OR_EQUAL",     "AMPERSAND",
    "PLUS",             "MINUS",            "ASTERISK",          "SLASH",
    "LEFT_PARENTHESIS", "RIGHT_PARENTHESIS", "EXPONENTIATION",   "COLON",
    "APOSTROPHE",       "VERTICAL_LINE",    "QUOTE",             "RANGE_DELIMITER",
    "UNCONSTRAINED",    "START_LABEL",      "END_LABEL",         "ATTRIBUTE",
    "IDENTIFIER",       "CHARACTER_LITERAL", "INTEGER_LITERAL",  "REAL_LITERAL",
    "STRING_LITERAL",   "ERROR"};

// "IS_" and the reserved word in upper case, made once per kind.
std::array<std::string, Keywords::Reserved_Word_Count> Make_Reserved_Images() {
  std::array<std::string, Keywords::Reserved_Word_Count> Images;
  for (std::size_t K = 0; K < Images.size(); ++K) {
    Images[K] = "IS_" + Text::To_Upper(Keywords::Reserved_Words[K]);
  }
  return Images;
}

}  // namespace

std::string_view Image_Of(Lexeme_Kind Kind) {
  static const std::array<std::string, Keywords::Reserved_Word_Count> Reserved = Make_Reserved_Images();
  const auto K = static_cast<std::size_t>(Kind);
  if (K < Reserved.size()) {
    return Reserved[K];
  }
  if (K - Reserved.size() < Other_Kind_Images.size()) {
    return Other_Kind_Images[K - Reserved.size()];
  }
  throw Constraint_Error("lexeme kind out of range");
}

std::string_view Class_Name_Of(const Object& T) {
  const Object* P = &T;
  if (dynamic_cast<const File_Begin*>(P)) return "File_Begin";
  if (dynamic_cast<const File_End*>(P)) return "File_End";
  if (dynamic_cast<const Line_End*>(P)) return "Line_End";
  if (dynamic_cast<const Lines*>(P)) return "Lines";
  if (dynamic_cast<const Special_Line_End_Comment*>(P)) return "Special_Line_End_Comment";
  if (dynamic_cast<const Special_Comment*>(P)) return "Special_Comment";
  if (dynamic_cast<const Line_End_Comment*>(P)) return "Line_End_Comment";
  if (dynamic_cast<const Comment_Lines*>(P)) return "Comment_Lines";
  if (dynamic_cast<const Delimiter*>(P)) return "Delimiter";
  if (dynamic_cast<const Error_Object*>(P)) return "Error_Object";
  if (dynamic_cast<const Character_Literal*>(P)) return "Character_Literal";
  if (dynamic_cast<const String_Literal*>(P)) return "String_Literal";
  if (dynamic_cast<const Integer_Literal*>(P)) return "Integer_Literal";
  if (dynamic_cast<const Real_Literal*>(P)) return "Real_Literal";
  if (dynamic_cast<const Reserved_Word*>(P)) return "Reserved_Word";
  if (dynamic_cast<const Attribute*>(P)) return "Attribute";
  if (dynamic_cast<const Operator_Symbol*>(P)) return "Operator_Symbol";
  if (dynamic_cast<const Identifier*>(P)) return "Identifier";
  return "Object";
}

std::string Line_Of(const Object& T, int Line, const Options& How) {
  std::string Text = std::to_string(Line);
  const Token_Span Span = T.Span();
  Text += ':';
  Text += std::to_string(Span.First_Column);
  if (How.Spans) {
    Text += ' ';
    Text += std::to_string(Span.First_Column);
    Text += '-';
    Text += std::to_string(Span.Last_Column);
    Text += '+';
    Text += std::to_string(Span.Line_Count);
  }
  Text += ' ';
  Text += Class_Name_Of(T);
  if (const auto* L = dynamic_cast<const Lexical_Object*>(&T)) {
    Text += ' ';
    Text += Image_Of(L->Kind);
  }
  if (const auto* A = dynamic_cast<const Attribute*>(&T)) {
    Text += '/';
    Text += std::to_string(static_cast<int>(A->Designator));
  }
  if (const auto* E = dynamic_cast<const Error_Object*>(&T)) {
    Text += ' ';
    Text += Token::Image_Of(E->Error);
  }
  if (const auto* N = dynamic_cast<const Name_Object*>(&T); N != nullptr && How.Identities) {
    Text += " #";
    Text += std::to_string(N->Name->Id);
  }
  if (const auto* C = dynamic_cast<const Comment_Lines*>(&T)) {
    Text += ' ';
    Text += std::to_string(C->Count);
    for (std::int32_t I = 1; I <= C->Count; ++I) {
      Text += I == 1 ? " --" : " | --";
      Text += C->Text_Of(I);
    }
    return Text;
  }
  if (const auto* B = dynamic_cast<const Lines*>(&T)) {
    Text += ' ';
    Text += std::to_string(B->Line_Count());
  }
  const std::string Image = T.Image();
  if (!Image.empty()) {
    Text += ' ';
    Text += Image;
  }
  return Text;
}

std::string Image_Of(const Token_List& List, const Options& How) {
  std::string Text;
  int Line = 1;
  for (const Object* T = List.First; T != nullptr; T = T->Next) {
    Text += Line_Of(*T, Line, How);
    Text += '\n';
    if (const auto* L = dynamic_cast<const Line_Object*>(T)) {
      Line += L->Line_Count();
    }
  }
  return Text;
}

}  // namespace Ada_95::Token::Dump
