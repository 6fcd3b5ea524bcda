// The journal of link changes (Link, Links_Journal): what a link held at
// each place noted, which identifier each change linked, journals nested,
// and a journal opened after another closed, whose identifiers still
// record places of the closed one.
#include <gtest/gtest.h>

#include <vector>

#include "lexing.hpp"
#include "source/compound_names.hpp"
#include "tokens/ada_95-token.hpp"

namespace {

using namespace Ada_95::Token;

struct Declared final : Data_Type {
  Declaration_Kind Kind_Of() const override { return 0; }
};

// What Each held at Place.
struct Row {
  const Identifier* Each;
  std::size_t Place;
  const Data_Type* Held;
};

class Links_Journal_Test : public Lexing::Test {};

TEST_F(Links_Journal_Test, ValuesAtEachPlaceAndTheIdentifiersChanged) {
  Declared A, B, C;
  Identifier X(Compound_Names::Name_Of("X"), 1);
  Identifier Y(Compound_Names::Name_Of("Y"), 3);
  X.Data = &A;  // no journal open: nothing noted
  EXPECT_EQ(Links_Journal::Size(), 0u);
  {
    const Links_Journal Journal;
    X.Data = &B;  // place 0
    {
      const Links_Journal Inner;
      Y.Data = &A;  // place 1
    }
    X.Data = &C;  // place 2
    X.Data = &C;  // no change
    Y.Data = Y.Data;
    ASSERT_EQ(Links_Journal::Size(), 3u);
    const std::vector<Identifier*> Changed = {&X, &Y, &X};
    for (std::size_t Place = 0; Place < Changed.size(); ++Place) {
      EXPECT_EQ(Links_Journal::Changed_At(Place), Changed[Place]) << "place " << Place;
    }
    const Row Rows[] = {{&X, 0, &A}, {&X, 1, &B}, {&X, 2, &B}, {&X, 3, &C},
                        {&Y, 0, nullptr}, {&Y, 1, nullptr}, {&Y, 2, &A}, {&Y, 3, &A}};
    for (const Row& Each : Rows) {
      EXPECT_EQ(Links_Journal::Value_At(Each.Each->Data, Each.Place), Each.Held)
          << Each.Each->Image() << " at " << Each.Place;
    }
  }
  EXPECT_EQ(Links_Journal::Size(), 0u);
  // X records its change at the place 2 of the journal closed, Y its at
  // the place 1. In the next one the place 2 is Y's change: X's record
  // names none of its own, neither when asked nor when X changes after it.
  const Links_Journal Journal;
  Y.Data = &C;  // place 0
  Y.Data = &B;  // place 1
  Y.Data = &C;  // place 2
  EXPECT_EQ(Links_Journal::Value_At(X.Data, 0), &C);
  X.Data = &A;  // place 3
  const Row Rows[] = {{&X, 0, &C}, {&X, 3, &C}, {&X, 4, &A},
                      {&Y, 0, &A}, {&Y, 1, &C}, {&Y, 2, &B}, {&Y, 3, &C}};
  for (const Row& Each : Rows) {
    EXPECT_EQ(Links_Journal::Value_At(Each.Each->Data, Each.Place), Each.Held)
        << Each.Each->Image() << " at " << Each.Place << " of the journal opened after";
  }
}

}  // namespace
