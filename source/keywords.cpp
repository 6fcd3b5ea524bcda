#include "source/keywords.hpp"

#include "source/compound_names.hpp"
#include "source/names.hpp"
#include "platform/standard.hpp"

namespace Keywords {

void Initialize(Language_Mode Mode) {
  if (Mode > Last_Language_Mode) throw Constraint_Error("Keywords.Initialize: no such mode");
  Current_Mode = Mode;
  // The identities below hold only for an empty table.
  Compound_Names::Clear();
  Names::Last_Id = 0;
  Names::Id_Base = 0;  // counter mode
  // The reserved word of kind k receives k + 1.
  for (std::string_view Word : Reserved_Words) Names::Enter_Word(Word);
  // The one-word designators 4 .. 61 receive a + 69; 0 .. 3 are reserved words.
  for (int A = 4; A <= 61; ++A) Names::Enter_Word(Attribute_Designators[A]);
  // Words first met from here on are numbered from 260, while the sequence
  // identities of the designators 62 .. 129 take 131 .. 198.
  std::int32_t Sequence = Names::Last_Id;
  Names::Last_Id = First_Later_Word_Id - 1;
  for (int A = 62; A < Attribute_Count; ++A) {
    const std::string_view Designator = Attribute_Designators[A];
    std::size_t Start = 0;
    for (;;) {
      const std::size_t Underscore = Designator.find('_', Start);
      Compound_Names::Push_Word(Designator.substr(
          Start, Underscore == std::string_view::npos ? std::string_view::npos
                                                      : Underscore - Start));
      if (Underscore == std::string_view::npos) break;
      Start = Underscore + 1;
    }
    const std::int32_t Words_Last = Names::Last_Id;
    Names::Last_Id = Sequence;
    Compound_Names::Close_Name();
    Sequence = Names::Last_Id;
    Names::Last_Id = Words_Last;
  }
  Names::Id_Base = Names::Last_Id;
  Names::Id_State = 1;
  Names::Shift_Count = 0;
  Compound_Names::Vocabulary_Entered = true;
}

}  // namespace Keywords
