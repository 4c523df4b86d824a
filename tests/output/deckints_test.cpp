// The one check of the decks' integers: which numbers a field of each width
// holds, and the refusal kept and said; and that of their reals of no number.
#include "output/deckints.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/deck.h"
#include "core/numfield.h"
#include "core/realguard.h"
#include "core/settings.h"
#include "output/cardtext.h"
#include "output/deckcheck.h"
#include "output/writers.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace {

using hx::hxint;

// Every width against the length of the number's text, at each power of
// ten, one either side of it, and the ends of the integers.
TEST(Deckints, AFieldHoldsTheNumbersOfItsWidth) {
  std::vector<hxint> values = {0, std::numeric_limits<hxint>::max(), std::numeric_limits<hxint>::min()};
  for (hxint p = 1; p <= std::numeric_limits<hxint>::max() / 10; p *= 10)
    for (const hxint v : {p - 1, p, p + 1}) {
      values.push_back(v);
      values.push_back(-v);
    }
  for (int w = 0; w <= 21; ++w)
    for (const hxint v : values)
      EXPECT_EQ(hx::intfits(v, w), std::to_string(v).size() <= static_cast<std::size_t>(w)) << v << " in " << w;
}

// The largest number refused is said after the writer, with its field and
// card, and the deck is failed; the refusal is then cleared.
TEST(Deckints, TheLargestRefusalIsSaidOnce) {
  hxtest::Session s;
  hx::deckintsreset();
  hx::setdeckfailed(0);
  EXPECT_TRUE(hx::deckint(99999999, 8, "the ID field", "the GRID cards"));
  EXPECT_FALSE(hx::deckintrefused());
  EXPECT_FALSE(hx::deckint(100000000, 8, "the ID field", "the GRID cards"));
  EXPECT_FALSE(hx::deckint(-10000000, 8, "the SID field", "the SPC cards"));
  hx::deckintrefuse(1e300, 10, "field 2", "the *MAT cards");
  EXPECT_FALSE(hx::deckint(123456, 5, "field 3", "the cards of format (i5)"));
  EXPECT_TRUE(hx::deckintrefused());
  int status = 0;
  const std::vector<std::string> said = hxtest::capturefd(1, [] { EXPECT_TRUE(hx::deckintsay()); }, status);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], " error - 1e+300 does not fit the 10 columns of field 2 of the *MAT cards: no deck is written");
  EXPECT_EQ(hx::deckstate.failed, 1);
  EXPECT_FALSE(hx::deckintrefused());
  EXPECT_FALSE(hx::deckintsay());
  hx::setdeckfailed(0);
}

}  // namespace

namespace {

// A real that is no number, met by a field while the deck is written, is
// said after the writer with its field and the card ("*TRANSFORM" of the
// ABAQUS deck), and the deck is failed; the refusal is then cleared.
TEST(Deckints, ARealOfNoNumberRefusesTheDeck) {
  hxtest::Session s;
  hx::setdeckfailed(0);
  (void)hx::realrefusaltake();
  hx::Deck deck(13);
  {
    const hx::Realguard guard;
    const hx::Mergedmesh mesh;
    const hx::Deckscope scope(deck, mesh);
    hx::parmset(hx::parm::outcode, hx::Outcode::abaqus);
    hx::deckput("*TRANSFORM,NSET=C0001");
    std::string f(10, ' ');
    hx::realfmt10(f.data(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(f, "**********");
  }
  int status = 0;
  const std::vector<std::string> said = hxtest::capturefd(1, [] { hx::deckcheck(hx::Mergedmesh{}); }, status);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], " error - a real that is no number (Infinity) reached a real field of 10 columns of the *TRANSFORM "
                     "card: no deck is written");
  EXPECT_EQ(hx::deckstate.failed, 1);
  EXPECT_FALSE(hx::realrefused());
  hx::setdeckfailed(0);
}

}  // namespace
