// The ANSYS pipe real constants: the cards of each pipe type from a record,
// the unset values as empty fields, a card of unset values left out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/units.h"
#include "core/workspace.h"
#include "output/ansys/anspipe.h"
#include "output/cardtext.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace anspipetest {

using namespace hx;

// Runs calls against a fresh deck file and returns its text. The view is empty because the pipe
// cards come from the values passed in. The inner block ends the deck and its scope before the
// unit is closed, and the text is read while the temporary directory still exists.
std::string written(const std::function<void()>& calls) {
  hxtest::Tempdir dir("hxanspipe");
  EXPECT_TRUE(wainit(10000));
  EXPECT_EQ(unitopen(deckunit, dir.path("deck"), {.status = Fstatus::replace}), 0);
  {
    const Mergedmesh view;
    hx::Deck deck(deckunit);
    const Deckscope scope(deck, view);
    calls();
    deck.flush();
  }
  EXPECT_EQ(unitclose(deckunit), 0);
  return hxtest::readfile(dir.path("deck"));
}

// A record starts with all 32 words unset, so a test sets just the words it expects on a card;
// word n is w[n - 1].
struct Record {
  double w[32];
  Record() {
    for (double& v : w) v = unsetreal;
  }
};

TEST(Anspipe, CardsOfEachTypeFromTheRecord) {
  Record straight;
  straight.w[26] = 1.0;   // word 27
  straight.w[27] = -0.25; // word 28
  Record tee;
  // Each word holds its own number, so the expected cards show the order the words are taken in:
  // 1, 4, 30, 10, 7 on the R card. Words 26 to 29 appear on none.
  for (int k = 0; k < 32; ++k) tee.w[k] = k + 1;
  const Record none;
  Record curved;
  curved.w[0] = 1.0;
  curved.w[3] = 2.0;
  curved.w[10] = 5.0;  // word 11: the fourth value of the R card
  struct Case {
    const Record* rec;
    hxint type;
    std::string deck;
  };
  // The straight record's one card starts at constant 11, the cards for 1 to 10 being all unset.
  // The curved card's closing comma is its unset fifth value.
  const Case cases[] = {
      {&straight, 16, "    RMODIF,3,11,1.00000E+00,-2.50000E-01\n"},
      {&curved, 18, "    R,3,1.00000E+00,2.00000E+00,,5.00000E+00,\n"},
      {&none, 17, ""},
      {&straight, 19, ""},
      {&tee, 17,
       "    R,3,1.00000E+00,4.00000E+00,3.00000E+01,1.00000E+01,7.00000E+00\n"
       "    RMODIF,3,6,1.10000E+01,2.00000E+00,5.00000E+00,3.10000E+01,8.00000E+00\n"
       "    RMODIF,3,11,1.20000E+01,1.30000E+01,3.00000E+00,6.00000E+00,3.20000E+01\n"
       "    RMODIF,3,16,9.00000E+00,1.40000E+01,1.50000E+01,1.60000E+01,1.90000E+01\n"
       "    RMODIF,3,21,2.20000E+01,1.70000E+01,2.00000E+01,2.30000E+01,1.80000E+01\n"
       "    RMODIF,3,26,2.10000E+01,2.40000E+01,2.50000E+01\n"}};
  for (const Case& c : cases)
    EXPECT_EQ(written([&] { ansrmod(3, c.rec->w, c.type); }), c.deck) << c.type;
}

TEST(Anspipe, UnsetValuesAreEmptyFields) {
  const double v[5] = {1.0, 2.0, unsetreal, unsetreal, 5.0};
  const hxint set = 3;
  EXPECT_EQ(written([&] { ansrealcard("R", &set, 1, v, 5); }), "    R,3,1.00000E+00,2.00000E+00,,,5.00000E+00\n");
}

}  // namespace anspipetest
