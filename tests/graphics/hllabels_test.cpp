// The element and node numbers of the merge phase's "display" picture and
// its markers of merged nodes, against a 512 x 512 raster whose depths the
// tests set (raster depth = view depth): only visible faces, lines and
// nodes are labelled; collapsed faces, overlapping labels, hidden corners
// and switched-off classes get none; the merged nodes of a part pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/hiddenline/hllabels.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/mrgctx.h"
#include "part/parttable.h"
#include "tests/graphics/canvas.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"

namespace hllabelstest {

using namespace hx;

struct Hllabels : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas c;
  hl::Visraster r{512, 512};
  Labelgrid grid;
  std::vector<hxtest::Scenenode> nodes;
  Mrgctx m;
  hl::Itemctx x;
  Hllabels() {
    x.r = &r;
    x.grid = &grid;
    x.title = true;
    displistclear();
  }
  hxint node(double wx, double wy, double d, hxint merged = 0) {
    const auto n = static_cast<hxint>(nodes.size()) + 1;
    nodes.push_back({0, 0, 0, merged == 0 ? n : merged, wx, wy, d});
    return n;
  }
  // The raster cells of window box x0..x1, y0..y1 (and a cell more) at depth d.
  void fill(double x0, double y0, double x1, double y1, hxint d) {
    hl::rasterfillrect(r, d, static_cast<hxint>(x0 * 512) - 1, static_cast<hxint>(x1 * 512) + 1,
                       static_cast<hxint>((1 - y1) * 512) - 1, static_cast<hxint>((1 - y0) * 512) + 1);
  }
  // First-order records (4 nodes, element number), shells from the first.
  void records(const std::vector<std::array<std::int64_t, 5>>& recs, hxint shells, hxint total) {
    hxtest::mergedscene(nodes);
    m = mrgctx();
    x.c = &m;
    waensure(wa::extpoly, 6 * static_cast<hxint>(recs.size()));
    for (std::size_t k = 0; k < recs.size(); ++k) {
      for (int q = 0; q < 4; ++q) wasetint(wa::extpoly, 6 * static_cast<hxint>(k) + q + 1, recs[k][q]);
      wasetint(wa::extpoly, 6 * static_cast<hxint>(k) + 5, 1 | std::int64_t{1} << 28);
      wasetint(wa::extpoly, 6 * static_cast<hxint>(k) + 6, recs[k][4]);
    }
    setdrawpolys(0, shells, total, 0, 0, 0);
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& q : c.texts) t.push_back(q.text);
    return t;
  }
};

// A visible square gets its number centred on it; behind a nearer face it
// gets none; a face of three distinct corners is a triangle and labelled,
// one of two is not; a number of 9 digits shows asterisks.
TEST_F(Hllabels, ElementNumbersOnlyOnVisibleFaces) {
  const hxint a = node(0.2, 0.2, 100), b = node(0.4, 0.2, 100), cc = node(0.4, 0.4, 100), d = node(0.2, 0.4, 100);
  const hxint e = node(0.6, 0.2, 100), f = node(0.8, 0.2, 100), g = node(0.8, 0.4, 100);
  const hxint h = node(0.6, 0.6, 100), i = node(0.8, 0.6, 100);
  records({{a, b, cc, d, 7}, {e, f, g, g, 123456789}, {h, i, i, h, 9}}, 3, 3);
  fill(0.2, 0.2, 0.4, 0.4, 100);
  fill(0.6, 0.2, 0.8, 0.4, 100);
  fill(0.6, 0.6, 0.8, 0.6, 100);
  hl::dspelemlabels(x, 2);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Hexmaker Display 2D elements", "7", "********"}));
  ASSERT_EQ(c.texts.size(), 3U);
  EXPECT_NEAR(c.texts[1].x, 0.3 - 0.5 * 0.01, 1e-12);
  EXPECT_NEAR(c.texts[1].y, 0.3 - 0.5 * 0.02, 1e-12);
  EXPECT_EQ(c.picks, (std::vector<std::string>{"7", "********"}));
  // A nearer face over the square: no number; the switch off: not even the
  // heading.
  c.texts.clear();
  fill(0.1, 0.1, 0.5, 0.5, 300);
  hl::dspelemlabels(x, 2);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Hexmaker Display 2D elements", "********"}));
  c.texts.clear();
  setelemclass(1, 0);
  hl::dspelemlabels(x, 2);
  EXPECT_TRUE(c.texts.empty());
  setelemclass(1, 1);
}

// A triangle with one corner behind another face keeps its label (two hits
// of three); a square with two hidden corners loses it; two labels at one
// place: the first in list order.
TEST_F(Hllabels, HitsNeededAndOverlaps) {
  const hxint a = node(0.2, 0.2, 100), b = node(0.4, 0.2, 100), cc = node(0.4, 0.4, 100), d = node(0.2, 0.4, 100);
  const hxint e = node(0.6, 0.2, 100), f = node(0.8, 0.2, 100), g = node(0.7, 0.4, 100);
  records({{a, b, cc, d, 11}, {e, f, g, g, 12}, {a, b, cc, d, 13}}, 3, 3);
  fill(0.2, 0.2, 0.4, 0.4, 100);
  fill(0.6, 0.2, 0.8, 0.4, 100);
  // Corner g and corners cc, d covered by nearer cells.
  hl::rasterfillrect(r, 400, 355, 361, 305, 310);
  hl::rasterfillrect(r, 400, 100, 210, 300, 310);
  hl::dspelemlabels(x, 2);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Hexmaker Display 2D elements", "12"}));
  // Uncovered: 11 is written, 13 at the same place is not.
  c.texts.clear();
  fill(0.2, 0.2, 0.4, 0.4, 100);
  hl::dspelemlabels(x, 2);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Hexmaker Display 2D elements", "11", "12"}));
}

// 1D elements: both ends inside the raster and uncovered; one end outside
// gives no label though the midpoint is inside.
TEST_F(Hllabels, LineElementsNeedBothEndsInside) {
  const hxint a = node(0.2, 0.5, 100), b = node(0.5, 0.5, 100), cc = node(0.8, 0.7, 100), d = node(1.3, 0.7, 100);
  records({{a, b, b, a, 21}, {cc, d, d, cc, 22}}, 0, 2);
  hl::dspelemlabels(x, 3);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Hexmaker Display 1D elements", "21"}));
}

// Second order: 6 of the 8 nodes seen suffice, 5 do not.
TEST_F(Hllabels, SecondOrderFacesNeedSixVisibleNodes) {
  const double px[8] = {0.2, 0.3, 0.4, 0.4, 0.4, 0.3, 0.2, 0.2}, py[8] = {0.2, 0.2, 0.2, 0.3, 0.4, 0.4, 0.4, 0.3};
  std::vector<hxint> n8;
  for (int k = 0; k < 8; ++k) n8.push_back(node(px[k], py[k], 100));
  hxtest::mergedscene(nodes);
  m = mrgctx();
  x.c = &m;
  waensure(wa::poly2ord, 11);
  for (int k = 0; k < 8; ++k) wasetint(wa::poly2ord, k + 1, n8[static_cast<std::size_t>(k)]);
  wasetint(wa::poly2ord, 10, 1 | std::int64_t{1} << 12);
  wasetint(wa::poly2ord, 11, 31);
  setdrawpolys(0, 0, 0, 0, 1, 1);
  fill(0.2, 0.2, 0.4, 0.4, 100);
  auto cover = [&](int k) {
    const hxint i = static_cast<hxint>(px[k] * 512), j = static_cast<hxint>((1 - py[k]) * 512);
    hl::rasterfillrect(r, 500, i - 1, i + 1, j - 1, j + 1);
  };
  cover(0);
  cover(1);
  hl::dspelemlabels2(x, 2);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Hexmaker Display 2nd Order 2D elements", "31"}));
  c.texts.clear();
  cover(2);
  hl::dspelemlabels2(x, 2);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Hexmaker Display 2nd Order 2D elements"}));
}

// Node numbers: a node shared by two faces once, a hidden node not; the
// merged number is shown; a beam end lying on a face's depth is labelled.
TEST_F(Hllabels, NodeNumbersOfVisibleNodesByTheirMergedNumber) {
  // View depths within the depth cut (1.5), raster depths 100 times them.
  x.zscale = 100.0;
  const hxint a = node(0.2, 0.2, 1), b = node(0.4, 0.2, 1), cc = node(0.4, 0.4, 1), d = node(0.2, 0.4, 1);
  const hxint e = node(0.6, 0.2, 1), f = node(0.6, 0.4, 1), g = node(0.8, 0.8, 0.5);
  const hxint h = node(0.4, 0.2, 1, b);  // merged into b
  records({{a, b, cc, d, 1}, {h, e, f, cc, 2}, {g, d, d, g, 3}}, 2, 3);
  fill(0.2, 0.2, 0.6, 0.4, 100);
  hl::rasterfillrect(r, 50, 405, 412, 98, 106);   // at g's depth: nothing nearer
  hl::rasterfillrect(r, 300, 305, 310, 305, 310);  // over f (0.6, 0.4): hidden
  hl::dspnodelabels(x, hl::Item{23});
  std::vector<std::string> t = texts();
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.front(), "Hexmaker display of node numbers");
  t.erase(t.begin());
  std::sort(t.begin(), t.end());
  EXPECT_EQ(t, (std::vector<std::string>{"1", "2", "3", "4", "5", "7"}));
  EXPECT_EQ(std::count(c.picks.begin(), c.picks.end(), "2"), 1);
}

// The merged nodes of parts: the pair put in order; "0 0" marks every node
// merged into an earlier one; one part marks its nodes merged into earlier
// nodes and later parts' nodes merged into its own.
TEST_F(Hllabels, MergedNodesOfPartPairs) {
  // Part 1: rows 1-3 (merged 1, 2, 3); part 2: rows 4-6, row 4 merged into
  // 3, row 6 into 5; part 3: rows 7-8, row 8 into 2.
  const hxint merged[8] = {1, 2, 3, 3, 4, 4, 5, 2};
  for (int k = 0; k < 8; ++k) node(0.1 + 0.1 * k, 0.5, 100, merged[k]);
  hxtest::mergedscene(nodes);
  hxtest::partranges({{1, 3}, {4, 6}, {7, 8}});
  m = mrgctx();
  auto octagons = [&](hxint p, hxint q) {
    c.segs.clear();
    c.texts.clear();
    drwmergenodes(p, q, m, 2, &x, 1.0);
    return c.segs.size() / 8;
  };
  hxint p = 3, q = 2;
  drwmergenodes(p, q, m, 2, &x, 1.0);
  EXPECT_EQ(p, 2);
  EXPECT_EQ(q, 3);
  EXPECT_EQ(c.texts.back().text, "Hexmaker display merged nodes parts        2 and        3");
  EXPECT_EQ(octagons(0, 0), 3U);  // rows 4, 6 and 8
  EXPECT_EQ(octagons(1, 2), 1U);  // row 4 into 3
  // Rows 4 into 3 and 6 into 5; row 8 of part 3 went into row 2 of part 1,
  // not into part 2.
  EXPECT_EQ(octagons(2, 0), 2U);
  EXPECT_EQ(octagons(1, 0), 2U);  // rows 4 and 8 into part 1
  EXPECT_EQ(octagons(2, 3), 0U);
  // The draw picture: hexagons, no heading.
  c.segs.clear();
  c.texts.clear();
  p = 0, q = 0;
  drwmergenodes(p, q, m, 0, nullptr, 1.0);
  EXPECT_EQ(c.segs.size(), 3U * 6U);
  EXPECT_TRUE(c.texts.empty());
}

}  // namespace hllabelstest
