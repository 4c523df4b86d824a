// The NIKE-family and TOPAZ-family decks in whole runs: the LS-NIKE3D
// deck's long form past 99999 nodes, the options a write leaves as they
// were, and the decks of a large block on several threads equal to the
// serial ones.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "analysis/options/dynaopts.h"
#include "core/parchunks.h"
#include "tests/support/session.h"

namespace nkdecktest {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The data lines of a deck: those that are not comments.
std::vector<std::string> data(const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& l : lines(text))
    if (l.empty() || l[0] != '*') out.push_back(l);
  return out;
}

// Past 99999 nodes the LS-NIKE3D deck takes its long form: control card 1
// begins "NL" with the counts in eight columns, and the node cards carry
// their numbers in eight columns; the older NIKE3D deck of the same model
// refuses before its first line.
TEST(Nkdeck, LsnikeLongFormPastFiveColumns) {
  hxtest::Hxrun r;
  r.put("case.hx",
        "lsnike3d\nmof wide.ls\nblock 1 48 ; 1 48 ; 1 48 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\nmerge\nwrite\n"
        "onike3d\nmof wide.on\nwrite\nend\n");
  r.run({"-nogui", "i=case.hx"});
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find(" error - 110592 does not fit the 5 columns of the node number field of the node cards: no deck is written"), std::string::npos) << r.out;
  const std::vector<std::string> d = data(r.file("wide.ls"));
  ASSERT_GT(d.size(), 20u);
  EXPECT_EQ(d[1].substr(0, 2), "NL");
  EXPECT_EQ(d[1].substr(8, 8), "  110592");     // the nodes
  EXPECT_EQ(d[1].substr(16, 8), "  103823");    // the bricks
  std::size_t first = 0;
  while (first < d.size() && d[first].substr(0, 13) != "       1    0") ++first;
  ASSERT_LT(first + 110591, d.size());
  EXPECT_EQ(d[first + 110591].substr(0, 8), "  110592");
  EXPECT_FALSE(hxtest::fileexists(r.path("wide.on")));
}

// A write leaves the options as they were: the step count 0 and the step
// 0.0 are written as 1 and 1.0 and stay 0 and 0.0 in the option record.
TEST(Nkdeck, WriteLeavesTheOptions) {
  hxtest::Hxrun r;
  r.put("case.hx",
        "nike3d\nmof a.n\nblock 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\nmerge\nwrite\nend\n");
  r.run({"-nogui", "i=case.hx"});
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(hx::dynaopt().nstep, 0);
  EXPECT_EQ(hx::dynaopt().delt, 0.0);
  const std::vector<std::string> d = data(r.file("a.n"));
  ASSERT_GT(d.size(), 2u);
  EXPECT_EQ(d[2].substr(0, 20), "         1       1.0");
}

// The node and brick groups of the NIKE3D, TOPAZ3D and NE/NASTRAN decks,
// made in chunks on several threads, are the serial decks.
TEST(Nkdeck, LargeBlockOnSeveralThreadsIsTheSerialDeck) {
  const std::string model =
      "block 1 26 ; 1 26 ; 1 26 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\nmerge\nwrite\ntopaz3d\nmof big.t\nwrite\n"
      "ne/nastran\nmof big.bdf\nwrite\nend\n";
  std::string decks[2][3];
  for (int pass = 0; pass < 2; ++pass) {
    hx::setworkthreads(pass == 0 ? 1 : 4);
    hxtest::Hxrun r;
    r.put("case.hx", "nike3d\nmof big.n\n" + model);
    r.run({"-nogui", "i=case.hx"});
    ASSERT_EQ(r.status, 0) << r.out;
    decks[pass][0] = r.file("big.n");
    decks[pass][1] = r.file("big.t");
    decks[pass][2] = r.file("big.bdf");
  }
  hx::setworkthreads(0);
  for (int k = 0; k < 3; ++k) {
    // The banner's time of day may differ between the runs.
    std::vector<std::string> a = lines(decks[0][k]), b = lines(decks[1][k]);
    ASSERT_EQ(a.size(), b.size()) << k;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].rfind("*    generated on", 0) != 0) {
        ASSERT_EQ(a[i], b[i]) << k << " line " << i;
      }
  }
}

}  // namespace nkdecktest
