// Package Ada_95.Token.Parser: the rules that later work builds. Each reports
// NOT_IMPLEMENTED with its own name at Current and consumes no token; where a
// rule reads nothing in some case (no constraint after a mark, no
// discriminant part, no formal part), that case is already built. The work
// that builds a rule moves it to the file of its chapter.
#include "parser/ada_95-token-parser.hpp"

namespace Ada_95::Token::Parser {

using Kind = Lexeme_Kind;


// -- Chapter 9 ---------------------------------------------------------------

void Rules::Parse_Task_Type_Declaration(Data::Unit_Type*) { Not_Implemented("Parse_Task_Type_Declaration"); }
void Rules::Parse_Single_Task_Declaration(Data::Unit_Type*) { Not_Implemented("Parse_Single_Task_Declaration"); }
void Rules::Parse_Protected_Type_Declaration(Data::Unit_Type*) { Not_Implemented("Parse_Protected_Type_Declaration"); }
void Rules::Parse_Single_Protected_Declaration(Data::Unit_Type*) {
  Not_Implemented("Parse_Single_Protected_Declaration");
}
void Rules::Parse_Task_Definition(Data::Unit_Type*) { Not_Implemented("Parse_Task_Definition"); }
void Rules::Parse_Protected_Definition(Data::Unit_Type*) { Not_Implemented("Parse_Protected_Definition"); }
void Rules::Parse_Entry_Declaration(Data::Unit_Type*) { Not_Implemented("Parse_Entry_Declaration"); }
void Rules::Parse_Task_Body(Data::Unit_Type*) { Not_Implemented("Parse_Task_Body"); }
void Rules::Parse_Protected_Body(Data::Unit_Type*) { Not_Implemented("Parse_Protected_Body"); }
void Rules::Parse_Accept_Statement(Data::Unit_Type*) { Not_Implemented("Parse_Accept_Statement"); }
void Rules::Parse_Select_Statement(Data::Unit_Type*) { Not_Implemented("Parse_Select_Statement"); }


}  // namespace Ada_95::Token::Parser
