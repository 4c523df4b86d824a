// The node layers of a face transition for the AUTODYN output: the points
// and placeholders of each layer position by position, the numbers stored,
// the code words, the column exchange, paging, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/nodescratch.h"
#include "core/settings.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"
#include "transition/layers/trlayers.h"

namespace trlayerstest {

using hx::hxint;
using hx::Trptset;

// A set whose point (p, q) has x = 10000 s + 100 p + q, index coordinates
// in the middle of the region (class 2), y and z 0.
Trptset labelled(int s, hxint n, hxint m) {
  Trptset t;
  t.resize(n, m);
  for (hxint q = 1; q <= m; ++q)
    for (hxint p = 1; p <= n; ++p) {
      const std::size_t at = t.at(p, q);
      t.val[0][at] = t.val[1][at] = t.val[2][at] = 50.0;
      t.val[3][at] = 10000.0 * s + 100.0 * static_cast<double>(p) + static_cast<double>(q);
    }
  return t;
}

struct Layers : hxtest::Meshfixture {
  hxint code[27];
  Trptset F = labelled(1, 30, 30), A = labelled(2, 30, 30), B = labelled(3, 30, 30), K = labelled(4, 30, 30);
  Layers() {
    for (int c = 0; c < 27; ++c) code[c] = 100 + c;
    (void)newpart();
  }
  static hx::Trlaybox box(int r1, int r2, hxint lo1, hxint hi1, hxint lo2, hxint hi2) {
    hx::Trlaybox b;
    const hxint reg[6] = {1, 100, 1, 100, 1, 100};
    for (int d = 0; d < 6; ++d) b.reg[d] = reg[d];
    b.ratio1 = r1;
    b.ratio2 = r2;
    b.lo1 = lo1;
    b.hi1 = hi1;
    b.lo2 = lo2;
    b.hi2 = hi2;
    return b;
  }
  // The nodes first..last as labels, rows of R: "K(2,3)" or "-" for a placeholder.
  static std::vector<std::string> rows(hxint first, hxint last, hxint R) {
    hx::scrndflushraw();
    const auto n = static_cast<std::size_t>(hx::mesh.nnode);
    std::vector<double> x(n), y(n), z(n);
    std::vector<hxint> c(n);
    hx::scrndreadall(x.data(), y.data(), z.data(), c.data(), 1);
    std::vector<std::string> out;
    std::string line;
    for (hxint k = first; k <= last; ++k) {
      const double v = x[static_cast<std::size_t>(k - 1)];
      std::string l = "-";
      if (v < hx::nodeplaceholder) {
        const auto w = static_cast<long>(v);
        l = std::string(1, "?FABK"[w / 10000]) + "(" + std::to_string(w / 100 % 100) + "," + std::to_string(w % 100) + ")";
      }
      line += (line.empty() ? "" : " ") + l;
      if ((k - first + 1) % R == 0) {
        out.push_back(line);
        line.clear();
      }
    }
    return out;
  }
};

// Rows of the listed tables are the fine positions of direction 1, their
// entries direction 2; the loops write direction 1 fastest, so the k-th
// line read back is column k: the expected grids are given column by column.
std::vector<std::string> columns(const std::vector<std::string>& tablerows) {
  std::vector<std::vector<std::string>> cells;
  for (const auto& r : tablerows) {
    std::vector<std::string> e;
    std::size_t s = 0;
    for (std::size_t k = 0; k <= r.size(); ++k)
      if (k == r.size() || r[k] == ' ') {
        e.push_back(r.substr(s, k - s));
        s = k + 1;
      }
    cells.push_back(e);
  }
  std::vector<std::string> out;
  for (std::size_t c = 0; c < cells[0].size(); ++c) {
    std::string line;
    for (const auto& r : cells) line += (line.empty() ? "" : " ") + r[c];
    out.push_back(line);
  }
  return out;
}

TEST(Trlayers, FirstGroupLayersPositionByPosition) {
  Layers t;
  // 3 by 2 over coarse nodes 1-3 by 1-5: layer 3 of 7 by 9 positions.
  const hxint n0 = hx::mesh.nnode;
  ASSERT_TRUE(hx::trfg1lay3(Layers::box(3, 2, 1, 3, 1, 5), t.B, t.K, t.code));
  const std::vector<std::string> want = {
      "- - - - - - - - -",
      "K(1,1) B(1,1) B(1,2) B(1,3) K(1,3) B(1,4) B(1,5) B(1,6) K(1,5)",
      "K(2,1) B(2,1) B(2,2) B(2,3) K(2,3) B(2,4) B(2,5) B(2,6) K(2,5)",
      "- - - - - - - - -",
      "K(2,1) B(2,1) B(2,2) B(2,3) K(2,3) B(2,4) B(2,5) B(2,6) K(2,5)",
      "K(3,1) B(3,1) B(3,2) B(3,3) K(3,3) B(3,4) B(3,5) B(3,6) K(3,5)",
      "- - - - - - - - -"};
  EXPECT_EQ(Layers::rows(n0 + 1, n0 + 63, 7), columns(want));
  EXPECT_EQ(hx::mesh.nnode, n0 + 63);
  // B(2, c) keeps its later appearance (row 5), K nothing.
  EXPECT_EQ(t.B.node[t.B.at(2, 1)], n0 + 1 * 7 + 4 + 1);
  EXPECT_EQ(t.B.node[t.B.at(1, 6)], n0 + 7 * 7 + 1 + 1);
  EXPECT_EQ(t.B.node[t.B.at(2, 6)], n0 + 7 * 7 + 4 + 1);
  EXPECT_EQ(t.K.node[t.K.at(2, 1)], 0);
  // 3 by 3 over 1-3 by 1-3: 49 records a layer; layer 3 28 real nodes
  // (rows 1, 4, 7 placeholders), layer 4 16; every real node a code word.
  const hx::Trlaybox a = Layers::box(3, 3, 1, 3, 1, 3);
  const hxint n1 = hx::mesh.nnode;
  ASSERT_TRUE(hx::trfinelay(a, t.F, t.code));
  ASSERT_TRUE(hx::trfg1lay2(a, t.A, t.B, t.K, t.code));
  ASSERT_TRUE(hx::trfg1lay3(a, t.B, t.K, t.code));
  ASSERT_TRUE(hx::trcoarselay(a, t.K, t.code));
  EXPECT_EQ(hx::mesh.nnode, n1 + 4 * 49);
  int real[4] = {};
  for (int l = 0; l < 4; ++l)
    for (const auto& line : Layers::rows(n1 + 1 + 49 * l, n1 + 49 * (l + 1), 7))
      for (const char ch : line) real[l] += ch == '(' ? 1 : 0;
  EXPECT_EQ((std::vector<int>(real, real + 4)), (std::vector<int>{49, 49, 28, 16}));
  // K(2, 2) stands at (3, 3), (5, 3), (3, 5), (5, 5) of layer 4; its entry
  // keeps the last; F's entries are their own positions.
  EXPECT_EQ(t.K.node[t.K.at(2, 2)], n1 + 147 + 4 * 7 + 4 + 1);
  EXPECT_EQ(t.F.node[t.F.at(6, 2)], n1 + 1 * 7 + 5 + 1);
  EXPECT_EQ(t.A.node[t.A.at(4, 7)], n1 + 49 + 6 * 7 + 5 + 1);
  // Layer 2 of 2-3 by 3-4: positions 4-7 by 7-10, absolute.
  const hxint n2 = hx::mesh.nnode;
  ASSERT_TRUE(hx::trfg1lay2(Layers::box(3, 3, 2, 3, 3, 4), t.A, t.B, t.K, t.code));
  EXPECT_EQ(Layers::rows(n2 + 1, n2 + 4, 4)[0], "K(2,3) A(3,7) A(4,7) K(3,3)");
}

TEST(Trlayers, SecondGroupLayersPositionByPosition) {
  Layers t;
  const hx::Trlaybox a = Layers::box(3, 3, 1, 3, 1, 3);
  const hxint n0 = hx::mesh.nnode;
  ASSERT_TRUE(hx::trfg2lay2(a, t.A, t.B, t.K, t.code));
  const std::vector<std::string> lay2 = {
      "K(1,1) A(1,1) A(1,2) K(1,2) A(1,3) A(1,4) K(1,3)", "B(1,1) A(2,1) A(2,2) B(1,2) A(2,3) A(2,4) B(1,3)",
      "B(2,1) A(3,1) A(3,2) B(2,2) A(3,3) A(3,4) B(2,3)", "K(2,1) A(4,1) A(4,2) K(2,2) A(4,3) A(4,4) K(2,3)",
      "B(3,1) A(5,1) A(5,2) B(3,2) A(5,3) A(5,4) B(3,3)", "B(4,1) A(6,1) A(6,2) B(4,2) A(6,3) A(6,4) B(4,3)",
      "K(3,1) A(7,1) A(7,2) K(3,2) A(7,3) A(7,4) K(3,3)"};
  EXPECT_EQ(Layers::rows(n0 + 1, n0 + 49, 7), columns(lay2));
  int stored = 0;
  for (const auto w : t.A.node) stored += w > 0 ? 1 : 0;
  EXPECT_EQ(stored, 28);
  for (const auto w : t.B.node) EXPECT_EQ(w, 0);
  ASSERT_TRUE(hx::trfg2lay3(a, t.B, t.K, t.code));
  const std::vector<std::string> lay3 = {
      "- K(1,1) K(1,2) - K(1,2) K(1,3) -", "- B(1,1) B(1,2) - B(1,2) B(1,3) -", "- B(2,1) B(2,2) - B(2,2) B(2,3) -",
      "- K(2,1) K(2,2) - K(2,2) K(2,3) -", "- B(3,1) B(3,2) - B(3,2) B(3,3) -", "- B(4,1) B(4,2) - B(4,2) B(4,3) -",
      "- K(3,1) K(3,2) - K(3,2) K(3,3) -"};
  EXPECT_EQ(Layers::rows(n0 + 50, n0 + 98, 7), columns(lay3));
  stored = 0;
  for (const auto w : t.B.node) stored += w > 0 ? 1 : 0;
  EXPECT_EQ(stored, 12);
  EXPECT_EQ(t.B.node[t.B.at(1, 2)], n0 + 49 + 30);
  EXPECT_EQ(t.B.node[t.B.at(1, 1)], n0 + 49 + 9);
  EXPECT_EQ(t.B.node[t.B.at(1, 3)], n0 + 49 + 37);
  // Absolute positions: from coarse rows 2 and columns 3 the first node is
  // K(2,3), the first A point A(4,5).
  const hxint n1 = hx::mesh.nnode;
  ASSERT_TRUE(hx::trfg2lay2(Layers::box(3, 3, 2, 3, 3, 4), t.A, t.B, t.K, t.code));
  EXPECT_EQ(Layers::rows(n1 + 1, n1 + 8, 4), (std::vector<std::string>{"K(2,3) B(3,3) B(4,3) K(3,3)",
                                                                        "A(4,5) A(5,5) A(6,5) A(7,5)"}));
}

TEST(Trlayers, RunsOfPositionsAtTheirEnds) {
  // (ratio, lo, hi) of direction 1 against one column: the positions laid.
  struct Case {
    int ratio;
    hxint lo, hi;
    const char* fine;
  };
  const Case cases[] = {{3, 2, 2, "F(4,1)"}, {3, 3, 3, "F(7,1)"},
                        {3, 3, 2, "F(4,1)"},
                        {3, 1, 2, "F(1,1) F(2,1) F(3,1) F(4,1)"},
                        {2, 1, 3, "F(1,1) F(2,1) F(3,1) F(4,1) F(5,1)"},
                        {2, 3, 3, "F(5,1)"}};
  for (const Case& c : cases) {
    Layers t;
    const hxint n0 = hx::mesh.nnode;
    ASSERT_TRUE(hx::trfinelay(Layers::box(c.ratio, 3, c.lo, c.hi, 1, 1), t.F, t.code));
    const hxint made = hx::mesh.nnode - n0;
    EXPECT_EQ(Layers::rows(n0 + 1, n0 + made, made), (std::vector<std::string>{c.fine})) << c.ratio << c.lo << c.hi;
  }
}

TEST(Trlayers, CodeWordsColumnsAndPages) {
  Layers t;
  // On the low j bound, inside in i and k: entry (2, 1, 2).
  t.F.val[1][t.F.at(1, 1)] = 1.004;
  // Within 0.01 of both i bounds: class 1.
  hx::Trlaybox b = Layers::box(3, 3, 1, 1, 1, 1);
  b.reg[0] = 5;
  b.reg[1] = 5;
  t.F.val[0][t.F.at(1, 1)] = 5.009;
  hx::parmset(hx::parm::exch1, 2);
  hx::parmset(hx::parm::exch2, 3);
  hx::parmset(hx::parm::exch3, 1);
  t.F.val[4][t.F.at(1, 1)] = 7.0;
  t.F.val[5][t.F.at(1, 1)] = 8.0;
  const hxint n0 = hx::mesh.nnode;
  ASSERT_TRUE(hx::trfinelay(b, t.F, t.code));
  hx::scrndflushraw();
  const auto n = static_cast<std::size_t>(hx::mesh.nnode);
  std::vector<double> x(n), y(n), z(n);
  std::vector<hxint> c(n);
  hx::scrndreadall(x.data(), y.data(), z.data(), c.data(), 1);
  const auto k = static_cast<std::size_t>(n0);
  EXPECT_EQ(c[k], 100 + 0 + 3 * 0 + 9 * 1);
  EXPECT_EQ(x[k], 8.0);       // z in column 1
  EXPECT_EQ(y[k], 10101.0);   // x in column 2
  EXPECT_EQ(z[k], 7.0);       // y in column 3
  // 2 by 2 over 1-9 both ways: 289 nodes from an empty page, two pages
  // written on the way and 33 nodes left pending, numbers without a gap.
  Layers& u = t;
  u.F = labelled(1, 17, 17);
  const hxint pages = hx::scrnodes.pages, m0 = hx::mesh.nnode;
  ASSERT_EQ(hx::scrnodes.page.count, 0);
  ASSERT_TRUE(hx::trfinelay(Layers::box(2, 2, 1, 9, 1, 9), u.F, u.code));
  EXPECT_EQ(hx::scrnodes.pages - pages, 2);
  EXPECT_EQ(hx::scrnodes.page.count, 33);
  EXPECT_EQ(u.F.node[u.F.at(17, 17)], m0 + 289);
  EXPECT_EQ(u.F.node[u.F.at(1, 2)], m0 + 18);
}

TEST(Trlayers, RefusesEvenRatioTwoBoundsAndPointsOutsideTheirSets) {
  struct Case {
    hx::Trlaybox box;
    hxint fine;  // rows and columns of F
    const char* says;
  };
  const Case cases[] = {{Layers::box(2, 3, 2, 5, 1, 2), 20, "coarse bounds 2 to 5 of a ratio-2 direction not odd"},
                        {Layers::box(3, 2, 1, 2, 1, 4), 20, "coarse bounds 1 to 4 of a ratio-2 direction not odd"},
                        {Layers::box(4, 3, 1, 2, 1, 2), 20, "ratio 4"},
                        {Layers::box(3, 3, 1, 3, 1, 2), 6, "point (7, 1) outside its set"}};
  for (const Case& c : cases) {
    Layers t;
    t.F = labelled(1, c.fine, c.fine);
    const hxint n0 = hx::mesh.nnode;
    bool ok = true;
    hxtest::Session s;
    s.run("", [&] { ok = hx::trfinelay(c.box, t.F, t.code); });
    EXPECT_FALSE(ok);
    EXPECT_NE(s.out.find(c.says), std::string::npos) << s.out;
    EXPECT_EQ(hx::mesh.nnode, n0);
    for (const auto w : t.F.node) EXPECT_EQ(w, 0);
  }
}

}  // namespace trlayerstest
