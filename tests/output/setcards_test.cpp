// Set cards and set identifiers: generated identifiers around numerically
// named sets, the member cards of a list set, the named node sets with
// merged duplicates, and the segment of a face with a repeated corner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "partphase/sets/namedsets.h"
#include "output/cardtext.h"
#include "output/lsdyna/setcards.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

struct Setcards : ::testing::Test {
  hxtest::Tempdir dir{"hxsets"};
  void SetUp() override {
    ASSERT_TRUE(wainit(200000));
    setsinit();
    output::idoffsets = Idoffsets{};
    output::setidstate = Setidstate{};
    ASSERT_EQ(unitopen(deckunit, dir.path("deck"), {.status = Fstatus::replace}), 0);
  }
  std::string deck() {
    EXPECT_EQ(unitclose(deckunit), 0);
    return hxtest::readfile(dir.path("deck"));
  }
};

TEST_F(Setcards, IdentifiersStepOverNumericNames) {
  hxint a = 0, b = 0, c = 0, st = 0;
  nsetfind("101", a, st);
  nsetfind("102", b, st);
  nsetfind("12abc", c, st);
  output::idoffsets.nsets = 100;
  const std::vector<hxint> names = nsetnumnames();
  EXPECT_EQ(names, (std::vector<hxint>{101, 102}));
  EXPECT_EQ(nsetid(0, names), 101 + 2);  // the generated ones skip 101 and 102
  EXPECT_EQ(nsetid(0, names), 104);
  EXPECT_EQ(nsetid(a - 1, names), 101);  // a numerically named set keeps its number
  EXPECT_EQ(nsetid(c - 1, names), 105);  // "12abc" is no number
  EXPECT_EQ(esetid(0, {}, 3), 0);        // no such element kind
  EXPECT_EQ(esetid(0, {}, 2), 1);
  (void)deck();
}

TEST_F(Setcards, ListSetCards) {
  std::vector<hxint> m;
  for (hxint k = 1; k <= 9; ++k) m.push_back(k);
  setlistcard(0, 7, "NODE", nullptr, 0);
  setlistcard(0, 0, "NODE", m.data(), 9);
  setlistcard(0, -1, "NODE", nullptr, 0);
  const hxint parts[2] = {3, 4};
  setlistcard(5, 9, "PART", parts, 2);  // part sets have no titled form
  setlistcard(0, -1, "PART", nullptr, 0);
  EXPECT_EQ(deck(),
            "*SET_NODE_LIST\n7,0.,0.,0.,0.\n1,2,3,4,5,6,7,8\n9\n"
            "*SET_PART_LIST\n9,0.,0.,0.,0.\n3,4\n");
}

TEST_F(Setcards, NamedNodeSetsOnceEachMergedNode) {
  hxint n = 0, e = 0, st = 0;
  nsetfind("top", n, st);
  for (hxint node : {1, 2, 2, 3, 4}) nsetadd(n, node);
  nsetfind("gone", e, st);
  nsetadd(e, 5);
  // Nodes 3 and 4 merged into one; node 5 is not in the deck.
  const std::vector<hxint> table{1, 2, 3, 3, 0};
  hxint written = 0;
  std::vector<hxint> ids;
  nodesetcards(written, table, ids);
  EXPECT_EQ(written, 1);
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(ids[1], 1);
  // A name that is no number on the title card of the _TITLE form.
  EXPECT_EQ(deck(), "$\n$ Node set top     \n$\n*SET_NODE_LIST_TITLE\n" + std::string("top").append(77, ' ') +
                        "\n1,0.,0.,0.,0.\n1,2,3\n");
}

TEST_F(Setcards, NamedSetsOfOneNumberOrOfNoneTakeGeneratedIdentifiers) {
  // 5 and 05 name one number, which the first keeps; 0, +7 and -3 spell 0
  // by the digits at their start, no identifier a card takes.
  const char* names[] = {"5", "0", "05", "+7", "-3", "6"};
  for (const char* name : names) {
    hxint n = 0, st = 0;
    nsetfind(name, n, st);
    nsetadd(n, 1);
  }
  const std::vector<hxint> table{1};
  hxint written = 0;
  std::vector<hxint> ids;
  nodesetcards(written, table, ids);
  EXPECT_EQ(written, 6);
  // The generated ones step over 0, 5 and 6.
  EXPECT_EQ(ids, (std::vector<hxint>{0, 5, 1, 2, 3, 4, 6}));
}

TEST_F(Setcards, FaceWithARepeatedCorner) {
  hxint f = 0;
  fsetfind("skin", f);
  const hxint nodes[4] = {7, 7, 9, 4};
  fsetadd(f, 1, 2, 0, 1, nodes);
  std::vector<hxint> table(9);
  for (hxint i = 0; i < 9; ++i) table[static_cast<std::size_t>(i)] = i + 1;
  hxint written = 0;
  facesetcards(written, table);
  EXPECT_EQ(written, 1);
  EXPECT_EQ(deck(), "$\n$ Face set skin    \n$\n*SET_SEGMENT_TITLE\n" + std::string("skin").append(76, ' ') +
                        "\n1,0.0,0.0,0.0,0.0\n9,4,7,7,0.0,0.0,0.0,0.0\n");
}

}  // namespace
