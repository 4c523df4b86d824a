// The projected shapes of the draw pictures on a recording canvas: the
// thinning of grids, outlines, single points, triangles among
// quadrilaterals, masked grids, run lists, polylines and wrapped grids.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/grids.h"
#include "tests/graphics/canvas.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// An m x n grid of points across the window, all in front.
struct Grid {
  std::vector<double> x, y, d;
  hxint m, n;
  Grid(hxint mm, hxint nn, hxint extra = 0) : m(mm), n(nn) {
    for (hxint j = 1; j <= n; ++j)
      for (hxint i = 1; i <= m; ++i) {
        x.push_back(0.1 + 0.8 * static_cast<double>(i - 1) / static_cast<double>(std::max<hxint>(m - 1, 1)));
        y.push_back(0.1 + 0.8 * static_cast<double>(j - 1) / static_cast<double>(std::max<hxint>(n - 1, 1)));
        d.push_back(0.0);
      }
    for (hxint e = 0; e < extra; ++e) {
      x.push_back(0.3 + 0.01 * static_cast<double>(e));
      y.push_back(0.5);
      d.push_back(0.0);
    }
  }
  Projpoints points() const {
    Projpoints p;
    p.wx = Realarr(x.data());
    p.wy = Realarr(y.data());
    p.depth = Realarr(d.data());
    p.n = static_cast<hxint>(x.size());
    return p;
  }
};

TEST(Grids, ThinningOutlinesAndMarkers) {
  hxtest::Session s;
  EXPECT_EQ(thinstep(10), 1);
  EXPECT_EQ(thinstep(100), 5);
  EXPECT_EQ(thinstep(1000), 21);
  hxtest::Canvas c;
  const Grid g10(10, 10);
  drwgrid(g10.points(), 10, 10, 0, 5);  // every row and column: 2 x 10 x 9
  EXPECT_EQ(c.segs.size(), 180u);
  c.segs.clear();
  const Grid g100(100, 100);
  drwgrid(g100.points(), 100, 100, 0, 5);  // rows 1, 6, ..., 96 and 100: 21 of each
  EXPECT_EQ(c.segs.size(), 2u * 21 * 99);
  c.segs.clear();
  const Grid col(1, 5);
  drwgrid(col.points(), 1, 5, 1, 5);  // outline of one column: drawn once
  EXPECT_EQ(c.segs.size(), 4u);
  c.segs.clear();
  const Grid one(1, 1);
  drwgrid(one.points(), 1, 1, 0, 5);  // a surface of one point: nothing
  EXPECT_TRUE(c.segs.empty());
  graphics::drawset.tokenscale = 2.0;
  drwgrid(one.points(), 1, 1, 0, -1);  // an interface of one point: a marker
  ASSERT_EQ(c.segs.size(), 6u);
  EXPECT_NEAR(std::max(c.segs[0].y1, c.segs[0].y2) - one.y[0], 0.02, 1e-12);
  // A segment with an end behind the cut is left out.
  c.segs.clear();
  Grid g2(2, 2);
  g2.d[3] = depthset.cut;
  drwgrid(g2.points(), 2, 2, 0, -1);
  EXPECT_EQ(c.segs.size(), 2u);
}

TEST(Grids, QuadsMasksRunsAndPolylines) {
  hxtest::Session s;
  hxtest::Canvas c;
  const Grid g(3, 3);
  // A triangle stored with its last corner repeated has three sides.
  const std::vector<std::int64_t> quads = {1, 2, 5, 4, 2, 3, 6, 6};
  drwquads(g.points(), quads.data(), 2);
  EXPECT_EQ(c.segs.size(), 4u + 3u);
  c.segs.clear();
  // A 4 x 4 masked grid, cells (1,1) and (1,2) on: the interior row between
  // them, the interior column next to them; no border line; one triangle.
  const Grid m(4, 4, 3);
  std::vector<std::int64_t> mask(1, 0);
  auto on = [&](hxint i, hxint j) {
    const hxint bit = (i - 1) * 3 + (j - 1);
    mask[0] = static_cast<std::int64_t>(static_cast<std::uint64_t>(mask[0]) | (std::uint64_t{1} << (63 - bit)));
  };
  on(1, 1);
  on(1, 2);
  const std::vector<std::int64_t> extra = {1, 2, 3, 0, 0, 0, 0, 0, 0};
  drwgridthin(m.points(), 4, 4, mask.data(), extra.data(), 1);
  EXPECT_EQ(c.count(m.x[4], m.y[4], m.x[5], m.y[5]), 1);    // row 2 between cells (1,1), (1,2)
  EXPECT_EQ(c.count(m.x[1], m.y[1], m.x[5], m.y[5]), 1);    // column 2 next to cell (1,1)
  EXPECT_EQ(c.count(m.x[0], m.y[0], m.x[1], m.y[1]), 0);    // the border
  EXPECT_EQ(c.count(m.x[16], m.y[16], m.x[17], m.y[17]), 1);  // the extra triangle
  c.segs.clear();
  // Runs: 3 points, 1 point (nothing), then an end; what follows is not read.
  const std::vector<std::int64_t> runs = {3, 1, 2, 3, 1, 5, 0, 2, 7, 8};
  drwpolys(g.points(), runs.data(), static_cast<hxint>(runs.size()));
  EXPECT_EQ(c.segs.size(), 2u);
  c.segs.clear();
  const std::vector<double> t = {0.1, 0.1, 0.0, 0.2, 0.2, 0.0, 0.3, 0.3, depthset.cut, 0.4, 0.4, 0.0};
  drwpolyz(t.data(), 4);
  EXPECT_EQ(c.segs.size(), 1u);
}

TEST(Grids, WrappedGrids) {
  hxtest::Session s;
  hxtest::Canvas c;
  const Grid g(3, 4);
  drwgrid60(g.points(), 3, 4, 1, 0);  // outline over the whole grid
  EXPECT_EQ(c.segs.size(), 2u * 2 + 2u * 3);
}

}  // namespace
