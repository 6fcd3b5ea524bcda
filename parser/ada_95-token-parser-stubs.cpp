// Package Ada_95.Token.Parser: the rules that later work builds. Each reports
// NOT_IMPLEMENTED with its own name at Current and consumes no token; where a
// rule reads nothing in some case (no constraint after a mark, no
// discriminant part, no formal part), that case is already built. The work
// that builds a rule moves it to the file of its chapter.
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;

// -- Chapter 10 --------------------------------------------------------------

void Rules::Parse_Generic_Library_Subprogram(bool, Data::Formal_Block*) {
  Not_Implemented("Parse_Generic_Library_Subprogram");
}
void Rules::Parse_Generic_Library_Package(Data::Formal_Block*) { Not_Implemented("Parse_Generic_Library_Package"); }

// -- Chapter 12 --------------------------------------------------------------

Data::Formal_Block* Rules::Parse_Generic_Formal_Part(Data::Unit_Type*) { Not_Implemented("Parse_Generic_Formal_Part"); }
void Rules::Parse_Generic_Unit_Reference(Data_Type*, Data_Type*&, Data_Type*&) {
  Not_Implemented("Parse_Generic_Unit_Reference");
}
void Rules::Parse_Generic_Actual_Part(Data_Type*, Data_Type*, Data_Type*, Data::Instance_Actuals&) {
  Not_Implemented("Parse_Generic_Actual_Part");
}

void Rules::Parse_Generic_Declaration(Data::Unit_Type*) { Not_Implemented("Parse_Generic_Declaration"); }
void Rules::Parse_Generic_Subprogram_Declaration(Data::Unit_Type*, Data::Formal_Block*, bool) {
  Not_Implemented("Parse_Generic_Subprogram_Declaration");
}
void Rules::Parse_Generic_Package_Declaration(Data::Unit_Type*, Data::Formal_Block*) {
  Not_Implemented("Parse_Generic_Package_Declaration");
}
void Rules::Parse_Formal_Object_Declaration(Data::Formal_Block*) { Not_Implemented("Parse_Formal_Object_Declaration"); }
void Rules::Parse_Formal_Type_Declaration(Data::Formal_Block*) { Not_Implemented("Parse_Formal_Type_Declaration"); }
void Rules::Parse_Formal_Subprogram_Declaration(Data::Formal_Block*, bool) {
  Not_Implemented("Parse_Formal_Subprogram_Declaration");
}
void Rules::Parse_Formal_Package_Declaration(Data::Formal_Block*) {
  Not_Implemented("Parse_Formal_Package_Declaration");
}
void Rules::Parse_Package_Instantiation(Identifier*, Data::Unit_Type*) { Not_Implemented("Parse_Package_Instantiation"); }
void Rules::Parse_Subprogram_Instantiation(Identifier*, Data::Unit_Type*) {
  Not_Implemented("Parse_Subprogram_Instantiation");
}

}  // namespace Ada_95::Token::Parser
