/*
 * Resets the model's global state, lexes text or files into token lists, makes name tokens,
 * parameters and profiles in Pools::Object_Pool, and prints model objects as one-line dumps.
 * Model_Test runs Reset_Model before and after each test, so a test begins and ends with empty
 * pools. Dump follows the homograph chain through Overload_Of, and Dump_Tree joins the dumps of a
 * tree's nodes in order.
 */
#include "kit/model_kit.hpp"

#include <vector>

#include "declarations/ada_95-token-data.hpp"
#include "source/ada_95-source-buffer.hpp"
#include "source/ada_95-source-file.hpp"
#include "tokens/ada_95-lexer.hpp"

namespace Kit {

void Reset_Model() {
  Pools::Initialize();
  Ada_95::Lexer::Release_Tokens();
  Ada_95::Lexer::Set_Language_Mode(0);
}

Ada_95::Token::Token_List Lex(std::string_view Text, std::string_view Name) {
  // Create takes only the name, so the text reaches the source through Set_Text, which must come
  // first.
  Ada_95::Source::Buffer::Set_Text(Text);
  auto Source = Ada_95::Source::Buffer::Create(Name);
  return Ada_95::Lexer::Tokens_For(*Source);
}

Ada_95::Token::Token_List Lex_File(std::string_view Path) {
  auto Source = Ada_95::Source::File::Create(Path);
  return Ada_95::Lexer::Tokens_For(*Source);
}

Identifier* Find_Identifier(const Ada_95::Token::Token_List& List, std::string_view Spelling,
                            int Nth) {
  // Identifiers are matched by the name table's Id rather than by their text.
  const std::int32_t Id = Compound_Names::Name_Of(Spelling)->Id;
  for (Ada_95::Token::Object* T = List.First; T != nullptr; T = T->Next) {
    auto* I = dynamic_cast<Identifier*>(T);
    // Nth counts down only on matches, so Nth 2 returns the second match; Nth of 0 or less goes
    // negative and gives null.
    if (I != nullptr && I->Name->Id == Id && --Nth == 0) {
      return I;
    }
  }
  return nullptr;
}

void Model_Test::SetUp() { Reset_Model(); }
void Model_Test::TearDown() { Reset_Model(); }

Identifier* Ident(std::string_view Spelling, int Column) {
  return Storage::New<Identifier>(Pools::Object_Pool, Compound_Names::Name_Of(Spelling), Column);
}

Identifier* Operator(std::string_view Text, int Column) {
  const std::string Designator = std::string(Text) + '"';
  return Storage::New<Ada_95::Token::Operator_Symbol>(Pools::Object_Pool,
                                                      Compound_Names::Name_Of(Designator), Column);
}

Data::Parameter* Param(std::string_view Spelling, Data_Type* Type, bool Has_Default) {
  Identifier* const Names[] = {Ident(Spelling)};
  const Data::List Made = Data::New_Parameters(Names, Type, false, Has_Default, nullptr);
  // The made list holds just this one parameter, taken as element 1.
  return static_cast<Data::Parameter*>(Data::List::Element_At(1, Made));
}

Data::Profile* Profile_Of(std::initializer_list<Data_Type*> Parameters, Data_Type* Result) {
  return Data::To_Function_Profile(List_Of(Parameters), Result);
}

Data::List List_Of(std::initializer_list<Data_Type*> Elements) {
  Data::List L;
  for (Data_Type* E : Elements) {
    Data::List::Append(E, L);
  }
  return L;
}

Data_Type* Overload_Of(const Data_Type* Item) {
  if (const auto* S = Data::As<Data::Formal_Subprogram>(Item)) {
    return S->Overload;
  }
  return Data::Overload_Of(Item);
}

namespace {

std::string Named(const Data_Type* Item) {
  if (Item == nullptr) {
    return "-";
  }
  const std::string Name = Data::Full_Name_Of(Item);
  // A nameless object shows its class in angle brackets in place of a name.
  return Name.empty() ? "<" + std::string(Data::Class_Name_Of(Item)) + ">" : Name;
}

}  // namespace

std::string Dump(const Data_Type* Item) {
  if (Item == nullptr) {
    return "null";
  }
  std::string Line = std::to_string(Item->Kind_Of()) + ' ' + std::string(Data::Class_Name_Of(Item)) +
                     ' ' + Named(Item);
  if (const auto* D = Data::As<Data::Declaration_Type>(Item)) {
    Line += D->Used ? " used=1" : " used=0";
    Line += " parent=" + Named(D->Parent);
  } else {
    Line += " used=- parent=-";
  }
  // The chain, bounded so that a faulty cycle shows instead of hanging.
  const Data_Type* Next = Overload_Of(Item);
  if (Next != nullptr) {
    Line += " overloads=";
    // At most 64 links are printed, so a longer chain is cut off with no marker.
    for (int I = 0; Next != nullptr && I < 64; ++I, Next = Overload_Of(Next)) {
      Line += (I == 0 ? "" : ",") + std::string(Data::Class_Name_Of(Next)) + ":" + Named(Next);
    }
  }
  return Line;
}

std::string Dump_Tree(const Data::Declaration_Trees::Tree Root) {
  std::string Text;
  Data::Visit_In_Order(Root, [&Text](const Data::Declaration_Trees::Node& N) {
    Text += Dump(N.Declaration) + '\n';
    return false;
  });
  return Text;
}

}  // namespace Kit
