// The rigid elements: the words each type stores (node blocks, freedom
// codes, group layouts), the table growing to the element number, and an
// element cut short by an error or the end of input storing nothing.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "merge/conditions/rigidelems.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

std::vector<hxint> words(hxint array) {
  std::vector<hxint> w;
  for (hxint k = 1; k <= walen(array); ++k) w.push_back(waint(array, k));
  return w;
}

// Twelve loose nodes numbered 1 to 12 in their rows.
void twelve(Meshfixture& m) {
  std::vector<std::array<double, 3>> pts;
  for (int k = 0; k < 12; ++k) pts.push_back({double(k), 0.0, 0.0});
  m.points(pts);
  Meshfixture::load();
}

TEST(Rigidelems, WordsOfEachType) {
  struct Case {
    hxint n;
    const char* input;
    hxint type;
    hxint size;  // the words of its data
  };
  const Case cases[] = {
      {5, "rrod node 10 mdx mdy ; node 11 mdz ;\n", 1, 12},
      {2, "rbar node 1 mdx ndz ; rt 1 2 3 ;\n", 2, 14},
      {1, "rtrplt node 1 ; node 2 ; node 3 ;\n", 3, 21},
      {4, "rbe2 node 1 mrz ; ;\n", 4, 7},
      {4, "rbe2 node 1 ; node 2 node 3 ;\n", 4, 17},
      {6, "rbe3 node 1 mdx ; node 2 mdx ; 0.5 node 3 ; node 4 mdy ; 2.0 node 5 node 6 ; ;\n", 5, 38},
  };
  for (const Case& c : cases) {
    hxtest::Session s;
    Meshfixture m;
    twelve(m);
    s.run(c.input, [&] { rbecmd(c.n); });
    const std::vector<hxint> table = words(wa::rigidelem);
    ASSERT_EQ(static_cast<hxint>(table.size()), 2 * c.n) << c.input;
    EXPECT_EQ(table[static_cast<std::size_t>(2 * c.n - 2)], c.type) << c.input;
    EXPECT_EQ(table[static_cast<std::size_t>(2 * c.n - 1)], 0) << c.input;
    EXPECT_EQ(walen(wa::rigidparm), c.size) << c.input << s.out;
    EXPECT_EQ(maxrbe(), c.n);
  }
}

TEST(Rigidelems, RodBlocksAndCodes) {
  hxtest::Session s;
  Meshfixture m;
  twelve(m);
  s.run("rrod node 10 mdx mdy ; node 11 mdz ;\nrbe3 node 1 mdx ; node 2 mdx ; 0.5 node 3 ; ;\n", [] {
    rbecmd(7);
    rbecmd(3);
  });
  // Element 3 defined after 7: the table keeps 14 words.
  EXPECT_EQ(words(wa::rigidelem), (std::vector<hxint>{0, 0, 0, 0, 5, 12, 0, 0, 0, 0, 0, 0, 1, 0}));
  const std::vector<hxint> d = words(wa::rigidparm);
  ASSERT_EQ(d.size(), 12u + 7u + 13u);
  EXPECT_EQ(std::vector<hxint>(d.begin(), d.begin() + 12), (std::vector<hxint>{1, 10, 0, 0, 0, 9, 1, 11, 0, 0, 0, 64}));
  // The RBE3: one group, the reference node, then k, the weight, the code
  // of the group's first node and its two blocks.
  const std::vector<hxint> rbe3(d.begin() + 12, d.end());
  EXPECT_EQ(rbe3[0], 1);
  EXPECT_EQ(rbe3[7], 2);
  EXPECT_EQ(std::bit_cast<double>(rbe3[8]), 0.5);
  EXPECT_EQ(rbe3[9], 1);
  EXPECT_EQ(rbe3[11], 2);
  EXPECT_EQ(rbe3[16], 3);
}

TEST(Rigidelems, CutShortStoresNothing) {
  const char* inputs[] = {
      "rbe3 node 1 mdx ; node 2 mdx ; 0.5 node 3 ; node 4 ndx ;\n",  // an n flag where only m flags go
      "rbe3 node 1 ; node 2 ; 0.5 node 3\n",                         // the end of input in a group
      "rrod node 1 ; ;\n",                                           // ";" for the second node
      "rbar node 99 ;\n",                                            // no such node
      "rbe9\n",
  };
  for (const char* in : inputs) {
    hxtest::Session s;
    Meshfixture m;
    twelve(m);
    s.run(in, [] { rbecmd(2); });
    EXPECT_EQ(walen(wa::rigidelem), 0) << in;
    EXPECT_EQ(walen(wa::rigidparm), 0) << in;
    EXPECT_EQ(maxrbe(), 0) << in;
  }
}

// A redefinition that fails leaves the element as it was, and the data of
// the one that succeeds after it are added behind the old.
TEST(Rigidelems, FailedRedefinitionKeepsTheOld) {
  hxtest::Session s;
  Meshfixture m;
  twelve(m);
  s.run("rrod node 1 mdx ; node 2 mdy ;\nrbar node 3 ; node 77 ;\nrbe3 node 1 mdx ; node 2 mdx ; 0.5 node 3\n",
        [] {
          rbecmd(2);
          rbecmd(2);
          rbecmd(2);
        });
  EXPECT_EQ(words(wa::rigidelem), (std::vector<hxint>{0, 0, rbetype::rrod, 0})) << s.out;
  EXPECT_EQ(walen(wa::rigidparm), 12);
  s.run("rbe2 node 4 mdz ; ;\n", [] { rbecmd(2); });
  EXPECT_EQ(words(wa::rigidelem), (std::vector<hxint>{0, 0, rbetype::rbe2, 12}));
  EXPECT_EQ(walen(wa::rigidparm), 19);
}

}  // namespace
