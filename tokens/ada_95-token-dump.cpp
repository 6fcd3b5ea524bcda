/*
 * Produces the text images of token lists used by the development tools and the tests.
 * Image_Of(List) walks the list from First along Next and keeps a running line number: it adds
 * each line token's line count only after that token's own line is written. Each token goes to
 * Line_Of, which builds the position, the optional span, the class name from Class_Name_Of, the
 * lexeme kind from Image_Of(Kind) and the extra fields each class has. Kind images come from
 * reserved-word images built on first use, followed by a fixed table for every other kind.
 */
#include "tokens/ada_95-token-dump.hpp"

#include <array>
#include <iterator>

#include "platform/text.hpp"

namespace Ada_95::Token::Dump {

namespace {

// The kinds after the reserved words, in enumeration order: a kind's entry sits at its number
// minus Reserved_Word_Count, so this order must follow Lexeme_Kind.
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
  // A function-local static, so the upper-case images are built once, on the first call, and
  // reused by every later call.
  static const std::array<std::string, Keywords::Reserved_Word_Count> Reserved = Make_Reserved_Images();
  const auto K = static_cast<std::size_t>(Kind);
  if (K < Reserved.size()) {
    return Reserved[K];
  }
  // K is at least Reserved.size() here, so the unsigned difference cannot wrap; kind
  // Reserved_Word_Count itself maps to "SEMICOLON".
  if (K - Reserved.size() < Other_Kind_Images.size()) {
    return Other_Kind_Images[K - Reserved.size()];
  }
  throw Constraint_Error("lexeme kind out of range");
}

std::string_view Class_Name_Of(const Object& T) {
  // By tag, in the order of Token_Tag.
  static constexpr std::string_view Names[] = {
      "Object",          "File_Begin",       "File_End",
      "Line_Object",     "Line_End",         "Lines",
      "Comment_Object",  "Line_End_Comment", "Special_Comment",
      "Special_Line_End_Comment",            "Comment_Lines",
      "Lexical_Object",  "Delimiter",        "Error_Object",
      "String_Literal",
      "Numeric_Literal", "Integer_Literal",  "Real_Literal",
      "Name_Object",     "Reserved_Word",    "Attribute",
      "Identifier",      "Operator_Symbol",  "Character_Literal"};
  // Fails to compile when the table and Token_Tag differ in length, as long as Character_Literal
  // stays the last tag.
  static_assert(std::size(Names) == static_cast<std::size_t>(Token_Tag::Character_Literal) + 1);
  return Names[static_cast<std::size_t>(T.Tag())];
}

std::string Line_Of(const Object& T, int Line, const Options& How) {
  // Line comes from the caller, who counts it from the line tokens; the token itself holds no line
  // number.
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
  if (const auto* L = As<Lexical_Object>(&T)) {
    Text += ' ';
    Text += Image_Of(L->Kind);
  }
  // An attribute is also lexical, so it shows its kind first and then "/" with its designator's
  // number.
  if (const auto* A = As<Attribute>(&T)) {
    Text += '/';
    Text += std::to_string(static_cast<int>(A->Designator));
  }
  if (const auto* E = As<Error_Object>(&T)) {
    Text += ' ';
    Text += Token::Image_Of(E->Error);
  }
  if (const auto* N = As<Name_Object>(&T); N != nullptr && How.Identities) {
    Text += " #";
    Text += std::to_string(N->Name->Id);
  }
  // Returns early because the texts are already written; the end part of this function would only
  // add Comment_Lines' empty image.
  if (const auto* C = As<Comment_Lines>(&T)) {
    Text += ' ';
    Text += std::to_string(C->Count);
    for (std::int32_t I = 1; I <= C->Count; ++I) {
      Text += I == 1 ? " --" : " | --";
      Text += C->Text_Of(I);
    }
    return Text;
  }
  if (const auto* B = As<Lines>(&T)) {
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
    if (const auto* L = As<Line_Object>(T)) {
      Line += L->Line_Count();
    }
  }
  return Text;
}

}  // namespace Ada_95::Token::Dump
