// Spring and damper properties read at the terminal: the words each kind
// and modifier stores, what a refused command keeps, and the springs,
// dampers and spot welds of the cases spd-spring-deck and
// deck-lsdyna-springs read back from their keyword decks.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analysis/features/featdefs.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/deckreader.h"
#include "tests/support/session.h"

namespace springdefstest {

using namespace hx;

constexpr hxint words = 29;

hxint iword(hxint n, hxint w) { return waint(wa::springs58, words * (n - 1) + w); }
double rword(hxint n, hxint w) { return wareal(wa::springs58, words * (n - 1) + w); }

TEST(Springdefs, KindsAndModifiersStoreTheirWords) {
  hxtest::Session s;
  hxtest::Wordloop loop;
  s.run("lcd 2 0 0 1 1 ;\n"
        "spd 3 dro 2 dmf 1.5 tv 3 cl 0.25 fd 4 dlc 5 dlt 6 iep 100 10 2\n"
        "spd 1 ne 2\n"
        "spd 2 nesf 2 9\n"
        "spd 4 itc 9.7 7.5 1.9\n"
        "spd 5 mus 1 2 3 4 5 6 7 8 9 10\n"
        "spd 6 mv 1 2 3 4 5 0.5\n"
        "end\n",
        loop);
  EXPECT_EQ(featcounts.spd, 6);
  EXPECT_EQ(walen(wa::springs58), words * 6);
  EXPECT_EQ(iword(3, 1), 3);
  EXPECT_EQ(iword(3, 18), 2);
  const double mods[] = {1.5, 3, 0.25, 4, 5, 6};
  for (hxint w = 19; w <= 24; ++w) EXPECT_EQ(rword(3, w), mods[w - 19]) << "word " << w;
  EXPECT_EQ(rword(3, 2), 100.0);
  EXPECT_EQ(rword(3, 4), 2.0);
  // "ne" has no force scale curve; "nesf" keeps an undefined one, warned.
  EXPECT_EQ(iword(1, 1), 4);
  EXPECT_EQ(iword(1, 2), 2);
  EXPECT_EQ(iword(1, 3), 0);
  EXPECT_EQ(iword(2, 3), 9);
  EXPECT_NE(s.out.find(" warning - load curve        9 not defined\n"), std::string::npos) << s.out;
  // "itc": its curve is never checked, integers by their integer part.
  EXPECT_EQ(iword(4, 2), 9);
  EXPECT_EQ(rword(4, 3), 7.5);
  EXPECT_EQ(iword(4, 4), 1);
  // The muscle's last four go to words 26 to 29, word 8 onwards untouched.
  EXPECT_EQ(rword(5, 7), 6.0);
  EXPECT_EQ(iword(5, 8), 0);
  for (hxint w = 26; w <= 29; ++w) EXPECT_EQ(rword(5, w), static_cast<double>(w - 19)) << "word " << w;
  EXPECT_EQ(rword(6, 7), 0.5);
}

TEST(Springdefs, ARefusedCommandKeepsWhatItStored) {
  hxtest::Session s;
  hxtest::Wordloop loop;
  s.run("spd 1 le 250\n"
        "spd 1 dmf 2 ;\n"
        "spd 2 gn 0 -1 1 2 3\n"
        "spd 3 ne 0\n"
        "spd 3 nesf -2 0\n"
        "spd 4 nesf 0 -1\n"
        "spd 0\n"
        "end\n",
        loop);
  // A ";" is no option: the modifier stays and the kind with it.
  EXPECT_EQ(iword(1, 1), 1);
  EXPECT_EQ(rword(1, 2), 250.0);
  EXPECT_EQ(rword(1, 19), 2.0);
  EXPECT_NE(s.out.find(" error - illegal spring option\n"), std::string::npos) << s.out;
  // "gn" tests both curves before storing anything.
  EXPECT_EQ(iword(2, 1), 0);
  EXPECT_EQ(iword(2, 2), 0);
  // A refused first curve leaves the record as it was; a refused force
  // curve leaves the kind and the first curve stored.
  EXPECT_EQ(iword(3, 1), 4);
  EXPECT_EQ(iword(3, 2), 0);
  EXPECT_EQ(iword(4, 1), 4);
  EXPECT_EQ(iword(4, 3), 0);
  EXPECT_NE(s.out.find(" error - load curve number must be non-negative\n"), std::string::npos) << s.out;
  EXPECT_EQ(featcounts.spd, 4);
  EXPECT_NE(s.out.find(" error - sping/damper number must be positive\n"), std::string::npos) << s.out;
}

// The deck that an end-to-end case writes, from a run of its command file
// (none when the case is not found or the run writes no such deck).
std::optional<hxtest::Deck> casedeck(const char* name, const char* file) {
  const std::string text = hxtest::readfile((std::filesystem::path(hxtest::sourcedir()) / "tests/cases" / name / "case.hx").string());
  if (text.empty()) return std::nullopt;
  hxtest::Hxrun r;
  r.put("case.hx", text);
  r.run({"-nogui", "i=case.hx"});
  if (!hxtest::fileexists(r.path(file))) return std::nullopt;
  return hxtest::readdeck(r.file(file));
}

// The deck of the case spd-spring-deck: the part-phase elements property
// by property (the spring and the dashpot of property 2 each a part), then
// the spring of the merge prompt; the two spot welds; node 1 kept after its
// brick was deleted.
TEST(Springdefs, DeckSpringReadBack) {
  const std::optional<hxtest::Deck> deck = casedeck("spd-spring-deck", "spd.k");
  ASSERT_TRUE(deck) << "the case's deck is not written";
  const hxtest::Deck& d = *deck;
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  const std::map<long, std::array<long, 5>> discretes = {
      {1, {1, 2, 13, 19, 0}}, {2, {2, 3, 27, 1, 1}}, {3, {3, 4, 27, 1, 1}}, {4, {4, 2, 2, 27, 0}}};
  EXPECT_EQ(d.discretes, discretes);
  for (const long p : {2, 3, 4}) EXPECT_EQ(d.parts.count(p), 1u) << "part " << p;
  EXPECT_EQ(d.sdorients, (std::set<long>{1}));
  EXPECT_EQ(d.spotwelds, (std::vector<std::array<long, 2>>{{3, 21}, {5, 23}}));
  for (const auto& w : d.spotwelds)
    for (const long n : w) EXPECT_EQ(d.nodes.count(n), 1u) << "spot weld node " << n;
  EXPECT_EQ(d.nodes.size(), 27u);
  EXPECT_EQ(d.solids.size(), 7u);
}

// The springs of the part phase's "spring" in the deck of the case
// deck-lsdyna-springs: no properties, so no part; a point mass's node.
TEST(Springdefs, DeckPartSpringsReadBack) {
  const std::optional<hxtest::Deck> deck = casedeck("deck-lsdyna-springs", "springs.k");
  ASSERT_TRUE(deck) << "the case's deck is not written";
  const hxtest::Deck& d = *deck;
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  const std::map<long, std::array<long, 5>> discretes = {{1, {1, 0, 1, 8, 1}}, {2, {2, 0, 9, 5, 0}}, {3, {3, 0, 3, 4, 0}}};
  EXPECT_EQ(d.discretes, discretes);
  EXPECT_EQ(d.sdorients, (std::set<long>{1}));
  EXPECT_EQ(d.nodes.size(), 9u);
}

}  // namespace springdefstest
