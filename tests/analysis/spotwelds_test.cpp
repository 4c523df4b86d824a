// The spot welds of the merge phase: the definitions' flags and their
// clearing, the welds' node lists kept contiguous in weld order when a
// weld gets its list anew, the nodes as the writers read them back, and
// the messages of "spotinfo" and of a node used twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "merge/conditions/jointwords.h"
#include "geometry/curves/curves3d.h"
#include "analysis/features/spotwelds.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

void word(const char* w) {
  char b[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  for (int k = 0; k < 8 && w[k] != '\0'; ++k) b[k] = w[k];
  jointword(Wordview(b));
}

// Weld n's (first link, link count).
std::pair<hxint, hxint> weld(hxint n) {
  return {waint(wa::spotweldptr, 3 * (n - 1) + Spww::first), waint(wa::spotweldptr, 3 * (n - 1) + Spww::count)};
}

TEST(Spotwelds, NodeListsStayContiguousInWeldOrder) {
  hxtest::Session s;
  Meshfixture m;
  m.points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  Meshfixture::load();
  s.run("1 ann 11 ann 12 ;\n2 ann 21 ann 22 ann 23 ;\n1 ann 31 ann 32 ann 33 ann 34 ;\n",
        [] {
          word("spw");
          word("spw");
          word("spw");
        });
  // The table of the welds after the third command: weld 1 owns links 1
  // to 4, weld 2 moved behind them.
  struct Row {
    hxint n, first, count;
    std::vector<hxint> nodes;
  };
  const Row rows[] = {{1, 1, 4, {-31, -32, -33, -34}}, {2, 5, 3, {-21, -22, -23}}};
  for (const Row& r : rows) {
    EXPECT_EQ(weld(r.n), std::make_pair(r.first, r.count)) << "weld " << r.n;
    hxint def = -1;
    EXPECT_EQ(spwdnodes(r.n, def), r.nodes) << "weld " << r.n;
    EXPECT_EQ(def, 0);
  }
  EXPECT_EQ(walen(wa::spotweldnodes), 3 * 7);
  // A weld given no nodes keeps none; the one behind it moves down.
  s.run("1 spwd 4 ;\n1\n", [] {
    word("spw");
    word("spotinfo");
  });
  EXPECT_EQ(weld(1).second, 0);
  EXPECT_EQ(weld(2), std::make_pair(hxint{1}, hxint{3}));
  EXPECT_EQ(walen(wa::spotweldnodes), 3 * 3);
  EXPECT_NE(s.out.find(" Spot Weld number        1\n"), std::string::npos) << s.out;
  EXPECT_NE(s.out.find("  referencing spot weld definition number      4\n"), std::string::npos) << s.out;
  EXPECT_NE(s.out.find("  has no nodes\n"), std::string::npos) << s.out;
}

TEST(Spotwelds, NodesByNumberAndTheirChecks) {
  hxtest::Session s;
  Meshfixture m;
  m.points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  Meshfixture::load();
  // Weld 3 made with two empty welds before it; a node used by another
  // weld is warned of and taken; 0 is no node.
  s.run("3 ann 12 node 2 ;\n1 node 2 ;\n2 node 0\n0\n9\n", [] {
    word("spw");
    word("spw");
    word("spw");
    word("spotinfo");
    word("spotinfo");
  });
  hxint def = 0;
  EXPECT_EQ(spwdnodes(3, def), (std::vector<hxint>{-12, 2}));
  EXPECT_EQ(spwdnodes(1, def), (std::vector<hxint>{2}));
  EXPECT_TRUE(spwdnodes(2, def).empty());
  EXPECT_EQ(spwcount(), 3);
  const char* said[] = {" warning - node          2 already used for spotweld\n", " error - illegal node number\n",
                        " error - spotweld number must be positive\n", " error - spotweld number is too large\n"};
  for (const char* t : said) EXPECT_NE(s.out.find(t), std::string::npos) << t << s.out;
}

TEST(Spotwelds, DefinitionFlagsAndClearing) {
  hxtest::Session s;
  Meshfixture m;
  m.points({{0, 0, 0}});
  Meshfixture::load();
  s.run("2 dx rz nf 3 tw 0.5 ;\n3 sn 100 bogus\n", [] {
    word("spwd");
    word("spwd");
  });
  const auto at = [](hxint n, hxint w) { return Spwdw::words * (n - 1) + w; };
  EXPECT_EQ(waint(wa::spotweldarr, at(2, Spwdw::flags)), 32769);
  EXPECT_EQ(waint(wa::spotweldarr, at(2, Spwdw::nf)), 3);
  EXPECT_DOUBLE_EQ(wareal(wa::spotweldarr, at(2, Spwdw::tw)), 0.5);
  // Not given: the unset real.
  EXPECT_DOUBLE_EQ(wareal(wa::spotweldarr, at(2, Spwdw::sn)), -3.16e18);
  EXPECT_DOUBLE_EQ(wareal(wa::spotweldarr, at(1, Spwdw::sn)), -3.16e18);
  // The filter count of a definition made on the way is the integer 0.
  EXPECT_EQ(waint(wa::spotweldarr, at(1, Spwdw::nf)), 0);
  // An illegal option clears the whole definition, its sn included.
  for (hxint w = 1; w <= Spwdw::words; ++w) EXPECT_EQ(waint(wa::spotweldarr, at(3, w)), 0) << "word " << w;
  EXPECT_NE(s.out.find(" error - illegal spotweld properties option"), std::string::npos) << s.out;
}

// spwfcmd on input, 3D curve 1 made of the points pts (x, y, z each); the
// welds made and what it printed.
bool spwfon(const std::vector<double>& pts, const char* input, std::vector<Spwfweld>& welds, std::string& out) {
  hxtest::Session s;
  Meshfixture m;
  crv3ddefine(1);
  crv3daddseg(1, pts, Crvseg{}, ptsbox3(pts.data(), static_cast<hxint>(pts.size() / 3)));
  bool ok = false;
  s.run(input, [&] { ok = spwfcmd(welds); });
  out = s.out;
  return ok;
}

TEST(Spotwelds, GeneratedWeldsOnCurvePoints) {
  // Curve 1: five points along x, 0 to 4; the welds' points by the command.
  const std::vector<double> pts = {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 4, 0, 0};
  struct Case {
    const char* input;
    std::vector<double> xs;  // the x of each weld
  };
  const Case cases[] = {
      {"pnts 1 1 3 mat 1 mat 2\n", {0, 1, 2, 3}},   // the last point left out
      {"eqsp 1 0 3 3 mat 1 mat 2\n", {0, 2, 4}},    // both ends and the middle
      {"rt 5 6 7 3 mat 1 mat 2\n", {5}},
      {"pnts 2 0 3 mat 1 mat 2\n", {}},             // no such curve
      {"rt 0 0 0 3 mat 1 face 2\n", {}},             // only "mat" contacts
  };
  for (const Case& c : cases) {
    std::vector<Spwfweld> welds;
    std::string out;
    const bool ok = spwfon(pts, c.input, welds, out);
    EXPECT_EQ(ok, !c.xs.empty()) << c.input << out;
    ASSERT_EQ(welds.size(), c.xs.size()) << c.input;
    for (std::size_t k = 0; k < welds.size(); ++k) {
      EXPECT_NEAR(welds[k].x, c.xs[k], 1e-12) << c.input << " weld " << k;
      EXPECT_EQ(welds[k].weldmat, 3);
      EXPECT_EQ(welds[k].mat2, 2);
    }
  }
}

// spwrelink on hand-made tables: weld 1 of two links, weld 2 that never
// had any, weld 3 of three; each case gives one weld a new list and reads
// back every weld's first link, count and nodes, the chain of the array
// and its length.
TEST(Spotwelds, RelinkTable) {
  using L = std::vector<Spwlink>;
  const auto a = [](hxint v) { return Spwlink{v, spwabsolute}; };
  const auto r = [](hxint v) { return Spwlink{v, spwrow}; };
  const std::vector<L> start = {{a(11), r(12)}, {}, {a(31), a(32), r(33)}};
  struct Case {
    const char* what;
    hxint n;
    L links;
    std::vector<std::pair<hxint, hxint>> welds;  // first link, count
    std::vector<L> lists;
  };
  const Case cases[] = {
      {"first weld longer", 1, {a(1), a(2), a(3), a(4)}, {{1, 4}, {0, 0}, {5, 3}},
       {{a(1), a(2), a(3), a(4)}, {}, start[2]}},
      {"first weld emptied", 1, {}, {{0, 0}, {0, 0}, {1, 3}}, {{}, {}, start[2]}},
      {"empty weld between", 2, {r(7)}, {{1, 2}, {3, 1}, {4, 3}}, {start[0], {r(7)}, start[2]}},
      {"last weld shorter", 3, {r(9)}, {{1, 2}, {0, 0}, {3, 1}}, {start[0], {}, {r(9)}}},
      {"no such weld", 4, {r(9)}, {{1, 2}, {0, 0}, {3, 3}}, start},
      {"no weld 0", 0, {r(9)}, {{1, 2}, {0, 0}, {3, 3}}, start},
  };
  for (const Case& c : cases) {
    Meshfixture m;
    waensure(wa::spotweldptr, Spww::words * 3);
    for (hxint w = 1; w <= Spww::words * 3; ++w) wasetint(wa::spotweldptr, w, 0);
    for (hxint w = 1; w <= 3; ++w) spwrelink(w, start[static_cast<std::size_t>(w - 1)]);
    spwrelink(c.n, c.links);
    hxint total = 0;
    for (hxint w = 1; w <= 3; ++w) {
      const auto& want = c.welds[static_cast<std::size_t>(w - 1)];
      EXPECT_EQ(weld(w), want) << c.what << ", weld " << w;
      EXPECT_EQ(spwlinks(w), c.lists[static_cast<std::size_t>(w - 1)]) << c.what << ", weld " << w;
      // Contiguous and chained: each link names the next, the last -1.
      for (hxint k = want.first; k >= 1 && k < want.first + want.second; ++k)
        EXPECT_EQ(waint(wa::spotweldnodes, Spwlinkw::words * (k - 1) + Spwlinkw::next),
                  k + 1 < want.first + want.second ? k + 1 : -1)
            << c.what << ", link " << k;
      total += want.second;
    }
    EXPECT_EQ(walen(wa::spotweldnodes), Spwlinkw::words * total) << c.what;
  }
}

// Merge-phase definitions made new by a higher number hold the unset real
// in their real words, the filter count integer 0, the flags 0 below the
// number and "none given yet" in the number's own record.
TEST(Spotwelds, NewMergeDefinitionsStartTheirIntegerWords) {
  hxtest::Session s;
  Meshfixture m;
  m.points({{0, 0, 0}});
  Meshfixture::load();
  s.run("3 sn 1 ;\n", [] { word("spwd"); });
  const auto at = [](hxint n, hxint w) { return Spwdw::words * (n - 1) + w; };
  for (hxint n = 1; n <= 3; ++n) {
    EXPECT_EQ(waint(wa::spotweldarr, at(n, Spwdw::nf)), 0) << "definition " << n;
    EXPECT_EQ(wareal(wa::spotweldarr, at(n, Spwdw::tw)), unsetreal) << "definition " << n;
  }
  EXPECT_EQ(waint(wa::spotweldarr, at(1, Spwdw::flags)), 0);
  EXPECT_EQ(waint(wa::spotweldarr, at(2, Spwdw::flags)), 0);
  EXPECT_EQ(wareal(wa::spotweldarr, at(3, Spwdw::flags)), unsetreal);
  EXPECT_EQ(wareal(wa::spotweldarr, at(3, Spwdw::sn)), 1.0);
}

// One "spwf" makes at most 2000 welds: a larger count of "eqsp" welds, a
// huge one included, or a "pnts" curve of more points is refused before
// anything is sized by it.
TEST(Spotwelds, GeneratedWeldsUpToTheLimit) {
  struct Case {
    hxint curvepoints;
    const char* input;
    std::size_t welds;
  };
  const Case cases[] = {
      {5, "eqsp 1 0 2000 3 mat 1 mat 2\n", 2000},
      {5, "eqsp 1 0 2001 3 mat 1 mat 2\n", 0},
      {5, "eqsp 1 0 1000000000000 3 mat 1 mat 2\n", 0},
      {2000, "pnts 1 0 3 mat 1 mat 2\n", 2000},
      {2001, "pnts 1 1 3 mat 1 mat 2\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    std::vector<double> pts;
    for (hxint k = 0; k < c.curvepoints; ++k) pts.insert(pts.end(), {static_cast<double>(k), 0.0, 0.0});
    std::vector<Spwfweld> welds;
    std::string out;
    EXPECT_EQ(spwfon(pts, c.input, welds, out), c.welds > 0) << out;
    EXPECT_EQ(welds.size(), c.welds);
    EXPECT_EQ(out.find(" error - too many items in the list") != std::string::npos, c.welds == 0) << out;
  }
}

}  // namespace
