// The ANSYS deck: the integers of record reals, the names that may stand in
// a card field, and whole runs for what a "write" leaves of the model, the
// element types past the twenty numbers, numbers too wide for their fields
// and the partial solutions of the closing block; and the node lists of the
// ANSYS and NASTRAN decks, taken from the merge, found again or walked.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/ansys/ansdeck.h"
#include "output/ansys/ansdiscrete.h"
#include "output/nastran/nasdeck.h"
#include "output/writers.h"
#include "output/writersvc.h"
#include "core/parchunks.h"
#include "output/realint.h"
#include "tests/support/capture.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace anstest {

using hx::hxint;

TEST(Ansdeck, RealsToIntegersByTheOneRule) {
  struct Case {
    double v;
    bool ok;
    hxint plain, marc;
  };
  const Case cases[] = {
      {0.0, true, 0, 0},        {2.4, true, 2, 2},          {2.5, true, 3, 3},
      {2.7, true, 3, 3},        {-1.0, true, -1, -1},       {-2.7, true, -3, -3},
      {-2.5, true, -3, -3},     {-2.4, true, -2, -2},       {1e15, true, 1000000000000000, 1000000000000000},
      {std::nan(""), false, 7, 7}, {1e30, false, 7, 7},     {-3.16e18 * 10, false, 7, 7},
      {std::numeric_limits<double>::infinity(), false, 7, 7}};
  for (const Case& c : cases) {
    const std::optional<hxint> a = hx::realtoint(c.v), b = hx::realtointmarc(c.v);
    EXPECT_EQ(a.has_value(), c.ok) << c.v;
    EXPECT_EQ(b.has_value(), c.ok) << c.v;
    EXPECT_EQ(a.value_or(7), c.plain) << c.v;
    EXPECT_EQ(b.value_or(7), c.marc) << c.v;
  }
}

TEST(Ansdeck, NamesWithSeparatorsAreRefused) {
  struct Case {
    std::string_view name;
    bool ok;
  };
  const Case cases[] = {{"TOP", true},     {"A_B.1", true},  {"A$B", false},      {"A,B", false},
                        {"A!B", false},    {"A'B", false},   {"A\tB", false},     {"A\x7f", false},
                        {"", true}};
  for (const Case& c : cases) EXPECT_EQ(hx::ansnameok(c.name, "component"), c.ok) << c.name;
}

TEST(Ansdeck, WriteLeavesTheCoordinatesOfTheModel) {
  hxtest::Hxrun r;
  r.put("z.hx",
        "ansys\nmof a.ans\nansymats 1 stif45 ex 1e9 ; ;\nblock 1 2; 1 2; 1 2; 1e-4 1; 0 1; 0 1\nendpart\nmerge\n"
        "ztol 1e-3\nwrite\nztol 0\nmof b.ans\nwrite\nend\n");
  ASSERT_EQ(r.run({"-nogui", "i=z.hx"}), 0) << r.out;
  const std::string a = r.file("a.ans"), b = r.file("b.ans");
  EXPECT_NE(a.find("\n    N,       1, 0.000000E+00, 0.000000E+00, 0.000000E+00\n"), std::string::npos) << a;
  EXPECT_NE(b.find("\n    N,       1, 1.000000E-04, 0.000000E+00, 0.000000E+00\n"), std::string::npos) << b;
}

// Materials 1 to n, each of an element type of its own.
std::string typedmats(int n) {
  std::string cmds;
  for (int k = 1; k <= n; ++k) cmds += "ansymats " + std::to_string(k) + " stif" + std::to_string(100 + k) + " ex 1e9 ; ;\n";
  return cmds;
}

// Twenty-one materials of twenty-one element types: the last finds no
// number. The error is said once, the deck is finished, the brick of that
// material is skipped with a warning (the other keeps its number), and the
// run ends as an error.
TEST(Ansdeck, TooManyElementTypesFinishTheDeckWithoutTheUntypedElements) {
  std::string cmds = "ansys\nmof t.ans\n" + typedmats(21);
  cmds += "block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\nmate 21\nendpart\n";
  cmds += "block 1 2; 1 2; 1 2; 3 4; 0 1; 0 1\nmate 1\nendpart\nmerge\nwrite\nend\n";
  hxtest::Hxrun r;
  r.put("t.hx", cmds);
  EXPECT_NE(r.run({"-nogui", "i=t.hx"}), 0) << r.out;
  const std::string deck = r.file("t.ans");
  std::size_t errors = 0;
  for (std::size_t at = r.out.find(" error - too many element types"); at != std::string::npos;
       at = r.out.find(" error - too many element types", at + 1))
    ++errors;
  EXPECT_EQ(errors, 1u) << r.out;
  EXPECT_NE(r.out.find(" warning - a solid element of material     21 has no element type: not written"), std::string::npos)
      << r.out;
  EXPECT_NE(deck.find("  ET,20,120\n"), std::string::npos) << deck;
  EXPECT_EQ(deck.find(",121"), std::string::npos) << deck;
  EXPECT_NE(deck.find("   MAT,       1\n   TYPE,       1\n    EN,       1,"), std::string::npos) << deck;
  EXPECT_EQ(deck.find("    EN,       2,"), std::string::npos) << deck;
  EXPECT_TRUE(deck.ends_with("/SOLU\nSOLVE\nFINISH\n")) << deck;
}

// A node number past eight digits: the deck refused before the first line, no
// deck, and the run ends as an error (never a field of asterisks).
TEST(Ansdeck, NumberTooWideIsAnErrorAndNoDeck) {
  hxtest::Hxrun r;
  r.put("w.hx",
        "ansys\nmof w.ans\noffset nodes 99999995 ;\nansymats 1 stif45 ex 1e9 ; ;\n"
        "block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\nendpart\nmerge\nwrite\nend\n");
  EXPECT_NE(r.run({"-nogui", "i=w.hx"}), 0) << r.out;
  EXPECT_NE(r.out.find(" error - 100000003 does not fit the 8 columns of the NODE field of the N commands: no deck is written"), std::string::npos) << r.out;
  EXPECT_EQ(r.file("w.ans"), "");
  EXPECT_EQ(r.out.find("creating ANSYS input deck"), std::string::npos) << r.out;
}

TEST(Ansdeck, PartialSolutionsBeforeTheSolution) {
  hxtest::Hxrun r;
  r.put("p.hx",
        "ansys\nmof p.ans\nansymats 1 stif45 ex 1e9 ; ;\nblock 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\nendpart\nmerge\n"
        "psolve eigfull elform ;\nwrite\nend\n");
  ASSERT_EQ(r.run({"-nogui", "i=p.hx"}), 0) << r.out;
  const std::string deck = r.file("p.ans");
  EXPECT_TRUE(deck.ends_with(" ALLSEL,ALL\n/SOLU\n  PSOLVE,EIGFULL \n  PSOLVE,ELFORM  \nFINISH\n/SOLU\nSOLVE\nFINISH\n")) << deck;
}

// A material without an ANSYS element type under solids and shells: the
// solids take type 1 and the shells type 181, each with its TYPE card
// although the material stays the same.
TEST(Ansdeck, ShellsOfTheSolidsMaterialGetTheirOwnTypeCard) {
  hxtest::Hxrun r;
  r.put("s.hx",
        "ansys\nmof s.ans\nblock 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\nendpart\n"
        "block 1 2; 1 2; 1; 3 4; 0 1; 0\nth 1 1 1 2 2 1 0.5\nendpart\nmerge\nwrite\nend\n");
  ASSERT_EQ(r.run({"-nogui", "i=s.hx"}), 0) << r.out;
  const std::string deck = r.file("s.ans");
  EXPECT_NE(deck.find("   MAT,       1\n   TYPE,       1\n    EN,       1,"), std::string::npos) << deck;
  EXPECT_NE(deck.find("    EN,       1,       1,       5,       7,       3,       2,       6,       8,       4\n"
                      "   TYPE,     181\n   R,       2, 5.000000E-01\n   REAL,       2\n    EN,       2,"),
            std::string::npos)
      << deck;
  EXPECT_NE(r.out.find(" There are        1 2D element warning conditions"), std::string::npos) << r.out;
}

// The element-type numbers of the ET cards of a deck, in order.
std::vector<hxint> etnumbers(const std::string& deck) {
  std::vector<hxint> numbers;
  for (std::size_t at = 0; at < deck.size();) {
    std::size_t end = deck.find('\n', at);
    if (end == std::string::npos) end = deck.size();
    const std::string line = deck.substr(at, end - at);
    const std::size_t lead = line.find_first_not_of(' ');
    if (lead != std::string::npos && line.compare(lead, 3, "ET,") == 0) numbers.push_back(std::stol(line.substr(lead + 3)));
    at = end + 1;
  }
  return numbers;
}

// Material 1 asks for element-type number 4, above the three slots, and
// material 3 shares it; the beams' section gives their real constants. The
// released beams of both take one type of their own, which passes over 4
// and is defined once although an unreleased beam (of type 4, as the
// material block defined it) comes between them.
TEST(Ansdeck, ReleasedBeamTypesPassOverTheMaterialsNumbers) {
  hxtest::Hxrun r;
  r.put("b.hx",
        "ansys\nmof b.ans\nansymats 1 stif4 ex 1e9 ; ko12 4 ;\nansymats 2 stif45 ex 1e9 ; ;\n"
        "ansymats 3 stif4 ex 2e9 ; ;\n"
        "block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\nmate 2\nibm 1 1 1 2 1 1 1 1 1 none lrr1 1\nendpart\n"
        "block 1 2; 1 2; 1 2; 2 3; 0 1; 0 1\nmate 2\nibm 1 1 1 2 1 1 1 1 1 none 1\nendpart\n"
        "block 1 2; 1 2; 1 2; 4 5; 0 1; 0 1\nmate 2\nibm 1 1 1 2 1 1 1 1 3 none lrr1 1\nendpart\n"
        "merge\nbsd 1 ban4 area 2.5 iyy 1 izz 1 ; ;\nwrite\nend\n");
  ASSERT_EQ(r.run({"-nogui", "i=b.hx"}), 0) << r.out;
  const std::string deck = r.file("b.ans");
  EXPECT_EQ(etnumbers(deck), (std::vector<hxint>{4, 1, 5})) << deck;
  EXPECT_NE(deck.find("   ET,5,4\n   KEYOPT,5,7,000100\n   KEYOPT,5,8,000000\n   MAT,1\n   TYPE,5\n"), std::string::npos) << deck;
  EXPECT_NE(deck.find("   TYPE,4\n"), std::string::npos) << deck;
}

}  // namespace anstest

namespace anstest {

// The end classes of a spring in the translational pass (1) and the
// torsional pass (2): ends of all three translations in pass 1 only, ends of
// x alone reported, ends of no codes in both passes, ends of all three
// rotations in pass 2 only, a translational end against a rotational end
// reported in both; a translational end against a free one is written in
// pass 1 and differs in its side in pass 2.
TEST(Ansdeck, SpringEndClasses) {
  struct Springcase {
    int m1, r1, m2, r2;
    hx::Springfit pass1, pass2;
  };
  using enum hx::Springfit;
  const Springcase cases[] = {
      {3, 0, 3, 0, write, skip},   {1, 0, 1, 0, report, skip}, {0, 0, 0, 0, write, write},
      {0, 3, 0, 3, skip, write},   {3, 0, 0, 3, report, report}, {3, 0, 0, 0, write, report},
      {0, 2, 0, 2, skip, report},  {3, 3, 3, 3, write, write},   {2, 0, 3, 0, report, skip},
  };
  for (const Springcase& c : cases) {
    EXPECT_EQ(hx::springfit(1, c.m1, c.r1, c.m2, c.r2), c.pass1) << c.m1 << c.r1 << c.m2 << c.r2;
    EXPECT_EQ(hx::springfit(2, c.m1, c.r1, c.m2, c.r2), c.pass2) << c.m1 << c.r1 << c.m2 << c.r2;
  }
}

// The passes of the springs by their end flags: one that the first two
// would report, of the same freedoms at both ends, is written in the pass
// of each of its freedoms (3 to 8: x, y, z, rotations about x, y, z) and
// skipped in the first two; one of other freedoms at its two ends is
// reported as before; one that the first two take is in no other.
TEST(Ansdeck, SpringsOfOneFreedom) {
  struct Flagcase {
    hxint f1[6], f2[6];
    std::array<hx::Springfit, 8> passes;
  };
  using enum hx::Springfit;
  const Flagcase cases[] = {
      {{1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {skip, skip, write, skip, skip, skip, skip, skip}},
      {{0, 0, 1, 0, 0, 1}, {0, 0, 1, 0, 0, 1}, {skip, skip, skip, skip, write, skip, skip, write}},
      {{1, 1, 1, 1, 0, 0}, {1, 1, 1, 1, 0, 0}, {skip, skip, write, write, write, write, skip, skip}},
      {{1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, {report, skip, skip, skip, skip, skip, skip, skip}},
      {{1, 1, 1, 0, 0, 0}, {1, 1, 1, 0, 0, 0}, {write, skip, skip, skip, skip, skip, skip, skip}},
      {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {write, write, skip, skip, skip, skip, skip, skip}},
  };
  for (const Flagcase& c : cases)
    for (int pass = 1; pass <= 8; ++pass)
      EXPECT_EQ(hx::springfit(pass, c.f1, c.f2), c.passes[static_cast<std::size_t>(pass - 1)]) << "pass " << pass;
}

// Twelve numbered springs of x at one end and y at the other, which no
// element of the deck takes: ten reports printed, the total at the end,
// none written.
TEST(Ansdeck, SpringWarningsPastTenAreCounted) {
  std::string cmds = "ansys\nmof s.ans\nansymats 1 stif45 ex 1e9 ; ;\nspd 1 le 250\n"
                     "block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\nspdp 1 1 1 1 1 1 1 m 1 dx dy dz ;\n"
                     "spdp 2 2 2 2 2 2 1 s dx dy dz ;\nendpart\nmerge\n";
  for (int k = 1; k <= 12; ++k) cmds += "spring " + std::to_string(k) + " n1 1 n2 8 dx1 dy2 sddn 1 ;\n";
  cmds += "write\nend\n";
  hxtest::Hxrun r;
  r.put("s.hx", cmds);
  EXPECT_EQ(r.run({"-nogui", "i=s.hx"}), 0) << r.out;
  std::size_t printed = 0;
  for (std::size_t at = r.out.find(" incompatible conditions for ANSYS"); at != std::string::npos;
       at = r.out.find(" incompatible conditions for ANSYS", at + 1))
    ++printed;
  EXPECT_EQ(printed, 10u) << r.out;
  EXPECT_NE(r.out.find(" warning - numbered spring     10 incompatible conditions for ANSYS"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" warning - there were     12 warnings when writing springs"), std::string::npos) << r.out;
  const std::string deck = r.file("s.ans");
  EXPECT_NE(deck.find("    EN,       2,       8,       1\n"), std::string::npos) << deck;
  EXPECT_EQ(deck.find("    EN,       3,"), std::string::npos) << deck;
}

// Twenty materials of twenty element types and a point mass: the mass's
// material finds no number, the mass is skipped with a counted warning and
// the run ends as an error.
TEST(Ansdeck, PointMassWithoutElementTypeIsSkippedAndCounted) {
  std::string cmds = "ansys\nmof m.ans\n" + typedmats(20);
  cmds += "block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\nendpart\nmerge\npm 2 2.5 ;\nwrite\nend\n";
  hxtest::Hxrun r;
  r.put("m.hx", cmds);
  EXPECT_NE(r.run({"-nogui", "i=m.hx"}), 0) << r.out;
  EXPECT_NE(r.out.find(" warning -        1 point masses without an element type not written"), std::string::npos) << r.out;
  const std::string deck = r.file("m.ans");
  EXPECT_EQ(deck.find(",21\n"), std::string::npos) << deck;
  EXPECT_EQ(deck.find("    EN,       2,"), std::string::npos) << deck;
  EXPECT_TRUE(deck.ends_with("/SOLU\nSOLVE\nFINISH\n")) << deck;
}

// Solids of several materials across many chunks of records, 8-node and
// 20-node: one of a material without ANSYS data (used with the first
// type, its warnings counted), one whose material found no element type
// (skipped, counted), one whose layers are the wrong way round. On four
// work threads the deck and the terminal output are those of one thread,
// byte for byte; the EN numbers run from 1 without a gap, under a MAT card
// at each change of material, and the counts are the records'. An element
// set of the last part, whose records span chunks after the skipped ones,
// is selected by the numbers its bricks were written with.
TEST(Ansdeck, ChunkedSolidsOnSeveralThreadsAreTheSerialDeck) {
  struct Case {
    const char* order;  // "" or "quadratic"
    const char* parts;
    hxint written;
    const char* counted;  // a count line of the terminal output
    const char* selected;  // the lines of an element set's selection
  };
  const Case cases[] = {
      {"",
       "block 1 21; 1 21; 1 21; 0 1; 0 1; 0 1\nendpart\n"
       "block 1 11; 1 11; 1 31; 2 3; 0 1; 0 1\nmate 30\nendpart\n"
       "block 1 11; 1 11; 1 21; 4 5; 0 1; 0 1\nmate 21\nendpart\n"
       "block 1 21; 1 21; 1 11; 6 7; 0 1; 1 0\nmate 2\neset 1 1 1 2 2 2 or lastpart\nendpart\n",
       8000 + 3000 + 4000, " There were     3000 warnings for 3D elements",
       "    ESEL,S,ELEM,,   11001,   15000\n    CM,lastpart,ELEM\n"},
      {"quadratic\n",
       "block 1 19; 1 19; 1 101; 0 1; 0 1; 0 5\nendpart\n"
       "block 1 6; 1 6; 1 21; 2 3; 0 1; 0 1\nmate 21\nendpart\n"
       "block 1 11; 1 11; 1 11; 4 5; 0 1; 0 1\nmate 30\nendpart\n",
       32400 + 1000, " There were      500 solid elements without an element type", ""},
  };
  for (const Case& c : cases) {
    const std::string cmds = "ansys\nmof c.ans\n" + std::string(c.order) + typedmats(21) + c.parts + "merge\nwrite\nend\n";
    std::string deck[2], out[2];
    for (int k = 0; k < 2; ++k) {
      hx::setworkthreads(k == 0 ? 1 : 4);
      hxtest::Hxrun r;
      r.put("c.hx", cmds);
      EXPECT_NE(r.run({"-nogui", "i=c.hx"}), 0) << r.out;  // the twenty-first type is an error
      hx::setworkthreads(0);
      deck[k] = r.file("c.ans");
      // The banner's minute may differ between the two runs.
      const std::size_t b = deck[k].find("/COM, Hexmaker ");
      if (b != std::string::npos) deck[k].erase(b, deck[k].find('\n', b) - b);
      out[k] = r.out;
    }
    EXPECT_TRUE(deck[0] == deck[1]) << c.order << "the decks of one and of four threads differ";
    EXPECT_EQ(out[0], out[1]);
    EXPECT_NE(out[1].find(c.counted), std::string::npos) << out[1];
    EXPECT_NE(deck[1].find(c.selected), std::string::npos) << c.selected;
    hxint next = 1, mats = 0;
    std::size_t at = 0;
    for (std::size_t end; (end = deck[1].find('\n', at)) != std::string::npos; at = end + 1) {
      const std::string_view line(deck[1].data() + at, end - at);
      mats += line.starts_with("   MAT,") ? 1 : 0;
      if (!line.starts_with("    EN,")) continue;
      ASSERT_EQ(std::stoll(std::string(line.substr(7, 8))), next) << line;
      ++next;
    }
    EXPECT_EQ(next - 1, c.written) << c.order;
    EXPECT_EQ(mats, c.order[0] == '\0' ? 3 : 2) << c.order;
  }
}

}  // namespace anstest

namespace answalktest {

using namespace hx;

// A deck of a block's merged mesh, written from the view as edit leaves it,
// less its banner line (the date).
std::string deckof(bool nastran, const std::function<void(Mergedmesh&)>& edit) {
  hxtest::Tempdir dir{"hxwalk"};
  const std::string file = dir.path("deck");
  EXPECT_EQ(unitopen(deckunit, file, {.status = Fstatus::replace}), 0);
  output::deckstate.failed = 0;
  int st = 0;
  (void)hxtest::capturefd(1, [&] {
    hx::Deck deck(deckunit);
    Mergedmesh view = mrgview();
    edit(view);
    if (nastran) nasdeck(view, deck);
    else ansdeck(view, deck);
    deck.flush();
  }, st);
  EXPECT_EQ(unitclose(deckunit), 0);
  std::string text = hxtest::readfile(file);
  const std::size_t banner = text.find(nastran ? "$ NASTRAN bulk data deck" : "/COM, Hexmaker");
  if (banner != std::string::npos) text.erase(banner, text.find('\n', banner) + 1 - banner);
  return text;
}

// The GRID* cards of a NASTRAN deck by node number: the two lines of each
// less the number.
std::map<long, std::string> gridcards(const std::string& deck) {
  std::map<long, std::string> cards;
  for (std::size_t at = deck.find("GRID*   "); at != std::string::npos; at = deck.find("GRID*   ", at + 1)) {
    const std::size_t second = deck.find('\n', at) + 1, end = deck.find('\n', second);
    cards[std::stol(deck.substr(at + 8, 16))] = deck.substr(at + 24, end - at - 24);
  }
  return cards;
}

// The node list of the ANSYS and of the NASTRAN deck is the merge's first
// node of each number as it stands; where the view's firsts are not that
// table (one names another node) the list is found again, and where the
// numbers do not rise along the nodes (here they fall) it is walked: each
// way the same ANSYS deck (its nodes numbered as first met), and NASTRAN
// cards of each merged number at the coordinates of its node.
TEST(Decknodelists, ViewFirstsFoundAgainAndWalkedAreOneDeck) {
  hxtest::Meshfixture mesh;
  mesh.block(3, 2, 2, {0, 0, 0}, 1.0, 1);
  hxtest::Meshfixture::load();
  const Mergednodes& nodes = mrgview().nodes;
  ASSERT_TRUE(firstsrise(nodes));
  const std::size_t n = static_cast<std::size_t>(nodes.n);
  std::vector<hxint> otherfirsts(nodes.firsts.begin(), nodes.firsts.end());
  otherfirsts[0] = otherfirsts[1];
  // Merged number m of node i becomes n + 1 - m: a bijection whose first
  // nodes run down the indices.
  std::vector<hxint> falling(n), fallingfirsts(n);
  for (std::size_t i = 0; i < n; ++i) {
    falling[i] = static_cast<hxint>(n) + 1 - nodes.mergeds[i];
    fallingfirsts[static_cast<std::size_t>(falling[i] - 1)] = static_cast<hxint>(i) + 1;
  }
  ASSERT_EQ(static_cast<std::size_t>(nodes.nmerged), n);  // no two nodes merged
  ASSERT_TRUE(std::all_of(nodes.codes.begin(), nodes.codes.end(), [](hxint c) { return c == 0; }));
  for (const bool nastran : {false, true}) {
    const std::string own = deckof(nastran, [](Mergedmesh&) {});
    ASSERT_NE(own.find(nastran ? "CHEXA   " : "    EN,"), std::string::npos) << own;
    EXPECT_EQ(deckof(nastran, [&](Mergedmesh& v) { v.nodes.firsts = std::span<const hxint>(otherfirsts); }), own)
        << nastran;
    const std::string walked = deckof(nastran, [&](Mergedmesh& v) {
      v.nodes.mergeds = std::span<const hxint>(falling);
      v.nodes.firsts = std::span<const hxint>(fallingfirsts);
    });
    if (!nastran) {
      EXPECT_EQ(walked, own);
      continue;
    }
    const std::map<long, std::string> ours = gridcards(own), theirs = gridcards(walked);
    ASSERT_EQ(ours.size(), n);
    ASSERT_EQ(theirs.size(), n);
    for (const auto& [m, card] : theirs) EXPECT_EQ(card, ours.at(static_cast<long>(n) + 1 - m)) << m;
  }
}

}  // namespace answalktest
