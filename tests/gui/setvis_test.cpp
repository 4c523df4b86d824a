// The set editor's visibility in a stored raster: a point within one depth
// unit of the raster's surface is visible, two units off it is not; cells
// and depths outside the raster never count; a quadrilateral's centre gets
// a tolerance from its edges' depth slopes.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "graphics/display/redraw.h"
#include "graphics/hiddenline/hiddenline.h"
#include "gui/tools/setvis.h"
#include "tests/support/session.h"

namespace setvistest {

using namespace hx;

// A 16 x 16 raster of depth 100 everywhere (depth scale 1 from 0), with
// cell (column 8, row 8), the one under window point (0.53, 0.47), at value.
struct Flat {
  std::vector<std::int16_t> cells = std::vector<std::int16_t>(256, 100);
  Depthraster r;
  explicit Flat(std::int16_t centre = 100, double largest = 32762.0) {
    cells[8 * 16 + 8] = centre;
    r.map = hlrastermap(16, 16, 0.0, 1.0);
    r.map.largest = largest;
    r.cells = std::span<const std::int16_t>(cells);
  }
};

TEST(Setvis, PointsByDepth) {
  EXPECT_TRUE(rastvisible(5.0, 5.0, -7.0, Depthraster{}));  // no raster: everything counts
  const Flat f;
  struct Row {
    double u, v, depth;
    bool seen;
  } rows[] = {
      {0.53, 0.47, 100.0, true},  {0.53, 0.47, 99.5, true},   {0.53, 0.47, 99.0, true},
      {0.53, 0.47, 98.9, false},  {0.53, 0.47, 98.0, false},  {0.53, 0.47, 101.9, true},
      {0.53, 0.47, 102.0, false}, {-0.01, 0.47, 100.0, false}, {1.0, 0.47, 100.0, false},
      {0.53, 1.01, 100.0, false},  {0.53, 0.47, -0.5, false},
  };
  for (const Row& w : rows) EXPECT_EQ(rastvisible(w.u, w.v, w.depth, f.r), w.seen) << w.u << " " << w.v << " " << w.depth;
  // Above the largest value or the picture's depth limit: never.
  const Flat top(32762), cut(50, 50.0);
  EXPECT_TRUE(rastvisible(0.53, 0.47, 32762.0, top.r));
  EXPECT_FALSE(rastvisible(0.53, 0.47, 32762.5, top.r));
  EXPECT_TRUE(rastvisible(0.53, 0.47, 50.0, cut.r));
  EXPECT_FALSE(rastvisible(0.53, 0.47, 50.5, cut.r));
}

TEST(Setvis, QuadCentreBySlope) {
  // The square of cells 4..12 about the centre cell (8, 8).
  const double u[4] = {0.28, 0.78, 0.78, 0.28}, v[4] = {0.22, 0.22, 0.72, 0.72};
  const double flat[4] = {100.0, 100.0, 100.0, 100.0};
  // The edges 1-2 and 3-4 climb 8 over 8 columns: t = 2.8, tolerance 4.
  const double sloped[4] = {100.0, 108.0, 108.0, 100.0};
  struct Row {
    std::int16_t centre;
    const double* depth;
    bool seen;
  } rows[] = {
      {101, flat, true}, {102, flat, false}, {90, flat, true},
      {108, sloped, true}, {109, sloped, false},
  };
  for (const Row& w : rows) {
    const Flat f(w.centre);
    EXPECT_EQ(rastvisquad(u, v, w.depth, f.r), w.seen) << w.centre;
  }
  EXPECT_TRUE(rastvisquad(u, v, flat, Depthraster{}));
  // The centre outside the raster.
  const double out[4] = {1.1, 1.2, 1.2, 1.1};
  EXPECT_FALSE(rastvisquad(out, v, flat, Flat().r));
}

// The raster counts only while the merge picture is the "display" picture
// that left it.
TEST(Setvis, OnlyTheMergeDisplayPictureKeepsARaster) {
  hxtest::Session s;
  graphics::hldisp.raster.resize(16, 16);
  graphics::hldisp.zoff = 0.0, graphics::hldisp.zscale = 2.0;
  graphics::hldisp.merge = true;
  redrawmergedrawn(4);
  const Depthraster r = pickraster();
  EXPECT_TRUE(r.map.valid);
  EXPECT_EQ(r.map.w, 16);
  EXPECT_EQ(r.cells.size(), 256u);
  EXPECT_EQ(r.map.zscale, 2.0);
  redrawmergedrawn(5);
  EXPECT_FALSE(pickraster().map.valid);
  redrawmergedrawn(4);
  graphics::hldisp.merge = false;  // the part phase's picture
  EXPECT_FALSE(pickraster().map.valid);
  hldispreset();
  redrawmergedrawn(0);
}

}  // namespace setvistest
