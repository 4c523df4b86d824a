// The edge-list tool: the next edge suggested along three grid surfaces
// that share corners, a listed edge never proposed again, the exhaustion
// count, the table's rows and deletions, the " se " save text in its
// lines and portions, a closed chain, and the names the segments refuse.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "gui/listtools/edgelist.h"
#include "gui/listtools/edgesugg.h"
#include "gui/tools/envselect.h"
#include "gui/tools/selbitmap.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwins.h"
#include "gui/windows/builttext.h"
#include "tests/geometry/crvsession.h"

namespace edgelisttest {

using namespace hx;
using Pair = std::pair<hxint, hxint>;

// Surface 1: x 0..2, y 0..1; 2: x 2..4, y 0..1; 3: x 2..3, y -1..0 (all z 0).
std::string mesh(int n, double x0, double y0, int nu, int nv) {
  std::string t = "sd " + std::to_string(n) + " mesh " + std::to_string(nu) + " " + std::to_string(nv) + "\n";
  for (int j = 0; j < nv; ++j)
    for (int i = 0; i < nu; ++i) t += std::to_string(x0 + i) + " " + std::to_string(y0 + j) + " 0\n";
  return t + ";\n";
}

struct Edgelisttest : ::testing::Test, hxtest::Crvsession {
  void SetUp() override {
    geometry::nsurf = 0;
    // Surface 4 far from the others: x 10..11, y 10..11.
    const std::string out =
        file(mesh(1, 0, 0, 3, 2) + mesh(2, 2, 0, 3, 2) + mesh(3, 2, -1, 2, 2) + mesh(4, 10, 10, 2, 2));
    ASSERT_EQ(nsurf, 4) << out;
    for (hxint s = 1; s <= 4; ++s) ASSERT_EQ(srfpatchcount(s), 4) << s;
    for (hxint s = 1; s <= 4; ++s) srfsetword(s, srfword::display, 1);  // shown
    edgelistreset();
    builttextreset();
    selreset();
    setlisttoolwin(listtool::edges, 5);
  }
  void TearDown() override {
    setlisttoolwin(listtool::edges, 0);
    edgelistreset();
    builttextreset();
    for (hxint k = 1; k <= nsurf; ++k) surfclear(k);
    setnsurf(0);
  }
  static Pair pending() {
    bool v = false;
    hxint s = 0, q = 0;
    edgepending(-1, v, s, q);
    return v ? Pair{s, q} : Pair{0, 0};
  }
  static void yes() {
    const Pair p = pending();
    ASSERT_EQ(edgelistadd(p.first, p.second, 0), 0);
  }
  static std::string built() {
    std::string out;
    for (char c : builttextnow()) out += c == '\n' ? '|' : c;
    builttextreset();
    return out;
  }
};

TEST_F(Edgelisttest, TheChainIsFollowedRoundTheSurfacesUntilNothingIsLeft) {
  hxint g = 0, status = 0;
  srfpatchbase(2, 3, g, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(g, 7);  // four edges of surface 1 before it
  srfpatchbase(2, 5, g, status);
  EXPECT_NE(status, 0);

  ASSERT_EQ(edgelistadd(1, 1, 1), 0);
  // At (2, 0) the straight continuation: surface 2's bottom edge (surface
  // 3's top edge ties with it and comes later).
  EXPECT_EQ(pending(), Pair(2, 1));
  const std::vector<Pair> expect = {{2, 2}, {2, 3}, {1, 3}, {1, 4}};
  for (const Pair& next : expect) {
    yes();
    EXPECT_EQ(pending(), next);
  }
  EXPECT_FALSE(edgeshown().exhausted);
  yes();  // back at (0, 0): the only edge there is listed
  EXPECT_TRUE(edgeshown().exhausted);
  EXPECT_EQ(edgeshown().count, 1);
  EXPECT_EQ(edgeexhaustedline(1), "(1) No more edge to suggest!       ");
  EXPECT_EQ(edgeexhaustedline(12).substr(0, 4), "(*) ");
  ASSERT_EQ(edgelistadd(1, 4, 1), 0);  // picked again: still nothing
  EXPECT_EQ(edgeshown().count, 2);
  EXPECT_EQ(edgelistrows(), (std::vector<Pair>{{1, 1}, {2, 1}, {2, 2}, {2, 3}, {1, 3}, {1, 4}}));
  const std::vector<Vec3>& ch = edgechain();
  ASSERT_EQ(ch.size(), 7u);
  EXPECT_EQ(ch[0].x, 0.0);
  EXPECT_EQ(ch[1].x, 2.0);
  EXPECT_EQ(ch[2].x, 4.0);
  EXPECT_EQ(ch[6].x, 0.0);
  EXPECT_EQ(ch[6].y, 0.0);
  // The chain returns to its start: a closed save writes no " lp3 ".
  ASSERT_TRUE(edgelistreqsave(12, true));
  edgelistcmd();
  const std::string t = built();
  EXPECT_EQ(t.substr(0, 8), "curd 12|");
  EXPECT_EQ(t.find(" lp3 "), std::string::npos);
  EXPECT_NE(t.find(" se 1.4         "), std::string::npos);
}

TEST_F(Edgelisttest, AListedEdgeIsNeverProposedAndAPickTwiceListsItOnce) {
  ASSERT_EQ(edgelistadd(2, 1, 1), 0);
  ASSERT_EQ(edgelistadd(1, 1, 1), 0);  // a new pick: from (0, 0) or (2, 0), surface 2's edge is listed
  EXPECT_NE(pending(), Pair(2, 1));
  ASSERT_EQ(edgelistadd(1, 1, 1), 0);
  EXPECT_EQ(edgelistrows(), (std::vector<Pair>{{2, 1}, {1, 1}}));
  // The marks are the tool's own: the user's selection stays.
  selsetkind(selobj::surface);
  ASSERT_TRUE(seladd(3));
  edgelistmark();
  EXPECT_TRUE(selget(selection(), 3));
  hxint g = 0, status = 0;
  srfpatchbase(2, 1, g, status);
  EXPECT_TRUE(selget(edgemarks(), g));
  // A closed window takes no pick.
  setlisttoolwin(listtool::edges, 0);
  EXPECT_EQ(edgelistadd(3, 4, 1), 1);
  EXPECT_EQ(edgelistrows().size(), 2u);
}

TEST_F(Edgelisttest, ANewPickThatNothingContinuesClearsTheSuggestion) {
  ASSERT_EQ(edgelistadd(1, 1, 1), 0);
  ASSERT_EQ(pending(), Pair(2, 1));
  // Surface 4's other edges listed: nothing continues its edge 1.
  for (hxint r = 2; r <= 4; ++r) {
    hxint n = r, len = 0, s = 4, q = r;
    ASSERT_TRUE(edgelistcell(n, nullptr, len, 9, 0));
    ASSERT_TRUE(edgelistcell(s, nullptr, len, -1, 0));
    ASSERT_TRUE(edgelistcell(q, nullptr, len, -2, 0));
  }
  edgelistmark();
  ASSERT_EQ(edgelistadd(4, 1, 1), 0);
  // Not the edge suggested before, which does not continue this pick.
  EXPECT_EQ(pending(), Pair(4, 1));
  EXPECT_TRUE(edgeshown().exhausted);
  EXPECT_EQ(edgeshown().count, 1);
}

TEST_F(Edgelisttest, DeletingEveryRowKeepsOneAndStartsANewChain) {
  ASSERT_EQ(edgelistadd(1, 1, 1), 0);
  yes();
  hxint n = 1, len = 4;
  ASSERT_TRUE(edgelistcell(n, nullptr, len, 8, 0));
  ASSERT_TRUE(edgelistcell(n, nullptr, len, 13, 0));
  EXPECT_EQ(n, 1);
  n = 1;
  EXPECT_FALSE(edgelistcell(n, nullptr, len, 6, 0));
  // "Yes" with no suggestion shown after the deletion: nothing listed.
  ASSERT_EQ(edgelistadd(2, 2, 0), 0);
  EXPECT_TRUE(edgelistrows().empty());
  ASSERT_EQ(edgelistadd(3, 4, 1), 0);  // a new chain: from (2, -1) or (2, 0)
  EXPECT_EQ(edgelistrows(), (std::vector<Pair>{{3, 4}}));
  EXPECT_EQ(edgechain().size(), 2u);
  // Typed cells: digits, or the number of an index text; blank refused.
  char t1[] = "  ", t2[] = "2", t3[] = "x;";
  n = 3;
  len = 2;
  EXPECT_FALSE(edgelistcell(n, t1, len, 4, 2));
  len = 1;
  ASSERT_TRUE(edgelistcell(n, t2, len, 4, 1));
  n = 4;
  ASSERT_TRUE(edgelistcell(n, t2, len, 4, 1));
  len = 2;
  EXPECT_FALSE(edgelistcell(n, t3, len, 4, 2));
  EXPECT_EQ(edgelistrows(), (std::vector<Pair>{{3, 4}, {2, 2}}));
}

TEST_F(Edgelisttest, TheSaveTextInLinesOfFourAndPortionsOf30) {
  // An empty table rings: no "rcd", nothing written.
  ASSERT_TRUE(edgelistreqsave(4, false));
  edgelistcmd();
  EXPECT_EQ(built(), "");
  for (hxint r = 1; r <= 31; ++r) {
    hxint n = r, len = 0, s = 1, q = 1 + (r - 1) % 4;
    ASSERT_TRUE(edgelistcell(n, nullptr, len, 9, 0));
    ASSERT_TRUE(edgelistcell(s, nullptr, len, -1, 0));
    ASSERT_TRUE(edgelistcell(q, nullptr, len, -2, 0));
  }
  EXPECT_FALSE(edgelistreqsave(-1, false));
  ASSERT_TRUE(edgelistreqsave(0, false));  // "Append": no curd line
  (void)tooldeferred();
  std::string t = built();
  EXPECT_EQ(t.substr(0, 69), " se 1.1         ; se 1.2         ; se 1.3         ; se 1.4         ;|");
  std::size_t segs = 0;
  for (std::size_t p = t.find(" se "); p != std::string::npos; p = t.find(" se ", p + 1)) ++segs;
  EXPECT_EQ(segs, 30u);
  EXPECT_EQ(t.back(), '|');
  EXPECT_NE(edgelistsaving(), 0);
  EXPECT_FALSE(edgelistreqsave(3, false));  // a save under way
  (void)tooldeferred();
  t = built();
  EXPECT_EQ(t.substr(0, 17), " se 1.3         |");
  EXPECT_EQ(edgelistsaving(), 0);
}

TEST_F(Edgelisttest, AnOpenChainClosedGetsItsLp3AndUnsafeNamesGiveTheNumber) {
  ASSERT_EQ(edgelistadd(1, 1, 1), 0);
  yes();
  ASSERT_TRUE(edgelistreqsave(7, true));
  edgelistcmd();
  const std::string t = built();
  EXPECT_NE(t.find("curd 7| se 1.1         ; se 2.1         | lp3 |"), std::string::npos) << t;
  EXPECT_NE(t.find("  0.0000000E+00  0.0000000E+00  0.0000000E+00|  0.4000000E+01  0.0000000E+00  0.0000000E+00;;|"),
            std::string::npos)
      << t;
  // The saved text defines the curve: two edges and the closing line.
  std::string text = t.substr(0, t.find(";;|") + 3);
  for (char& c : text)
    if (c == '|') c = '\n';
  const std::string out = file(text);
  ASSERT_TRUE(crv3ddefined(7)) << out;
  EXPECT_GE(crv3dnpts(7), 6) << out;
  srfsetword(2, srfword::namestate, 1);
  srfsetword(2, srfword::key1, srfnamekey("wing").w1);
  EXPECT_EQ(edgelabel(2, 3), "wing.3");
  srfsetword(2, srfword::key1, srfnamekey("a;rcd").w1);
  EXPECT_EQ(edgelabel(2, 3), "2.3");
}

}  // namespace edgelisttest
