// The markers of the "display" pictures: the half hexagon's sides by its
// half word, and the condition arrow against small rasters (its head
// strokes, their spread and lift, the pieces a nearer face hides).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/hiddenline/hlsymbols.h"
#include "graphics/hiddenline/hlwalk.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/view/viewstate.h"
#include "tests/graphics/canvas.h"
#include "tests/support/session.h"

namespace hlmarkstest {

using namespace hx;

// The hexagon about (0.5, 0.5) at size 1: radius 0.01, vertex Qj.
constexpr double hq[7][2] = {{0.0, 1.0}, {-1.0, 0.5}, {-1.0, -0.5}, {0.0, -1.0}, {1.0, -0.5}, {1.0, 0.5}, {0.0, 1.0}};
int sidedrawn(const hxtest::Canvas& c, int j) {
  return c.count(0.5 + 0.01 * hq[j - 1][0], 0.5 + 0.01 * hq[j - 1][1], 0.5 + 0.01 * hq[j][0], 0.5 + 0.01 * hq[j][1]);
}

TEST(Halfhexmark, TheHalfWordChoosesTheSides) {
  hxtest::Session s;
  struct Row {
    hxint half;
    std::vector<int> sides;
  };
  const Row rows[] = {{-1, {1, 2, 3, 4, 5, 6}}, {0, {1, 3, 5}}, {1, {2, 4, 6}}, {2, {}}, {-2, {}}};
  for (const Row& row : rows) {
    hxtest::Canvas c;
    hl::halfhexmark(0.5, 0.5, 1.0, row.half);
    EXPECT_EQ(c.segs.size(), row.sides.size()) << row.half;
    for (int j = 1; j <= 6; ++j) {
      const bool want = std::find(row.sides.begin(), row.sides.end(), j) != row.sides.end();
      EXPECT_EQ(sidedrawn(c, j), want ? 1 : 0) << "half " << row.half << " side " << j;
    }
  }
  // Not clipped: a hexagon at the window's corner keeps all its sides.
  hxtest::Canvas c;
  hl::halfhexmark(0.0, 0.0, 3.0, -1);
  EXPECT_EQ(c.segs.size(), 6U);
  EXPECT_NEAR(c.segs[1].x1, -0.03, 1e-12);
}

// The ends of the recorded pieces nearest to a point.
double nearest(const hl::Recsink& o, double x, double y) {
  double best = 1e9;
  for (std::size_t k = 0; k + 1 < o.seg.size(); k += 2) best = std::min(best, std::hypot(o.seg[k] - x, o.seg[k + 1] - y));
  return best;
}

// Parallel view (window = view + 0.5), depth (z + 1) 1000 on 128 x 128.
struct Arrow : ::testing::Test {
  hxtest::Session s;
  hl::Visraster r{128, 128};
  Arrow() { graphics::viewstate.angle = 0.0; }
  ~Arrow() override { viewstatereset(); }
};

TEST_F(Arrow, EqualPointsDrawNothing) {
  hl::Recsink out;
  hl::hlarrow2(r, {0.1, 0.1, 0.2}, {0.1, 0.1, 0.2}, -1.0, 1000.0, 1.0, 1.0, out);
  EXPECT_EQ(out.count(), 0);
}

TEST_F(Arrow, AlongTheLineOfSightTheStrokesGoLeftAndRightBySpread) {
  hl::Recsink out;
  // size 4: a = 0.02; spread 1.5: the stroke ends 0.03 either side.
  hl::hlarrow2(r, {0.0, 0.0, 0.3}, {0.0, 0.0, 0.1}, -1.0, 1000.0, 4.0, 1.5, out);
  double right = 0.0, left = 1.0, top = 0.0, bottom = 1.0;
  for (std::size_t k = 0; k + 1 < out.seg.size(); k += 2) {
    right = std::max(right, out.seg[k]), left = std::min(left, out.seg[k]);
    top = std::max(top, out.seg[k + 1]), bottom = std::min(bottom, out.seg[k + 1]);
  }
  EXPECT_NEAR(right, 0.53, 1.5 / 128);
  EXPECT_NEAR(left, 0.47, 1.5 / 128);
  EXPECT_NEAR(top, 0.5, 1e-9);
  EXPECT_NEAR(bottom, 0.5, 1e-9);
}

TEST_F(Arrow, TheHeadStrokesRunBackAlongTheShaftAcrossItBySpread) {
  hl::Recsink out;
  // Head at the centre, tail to the right: strokes end a = 0.02 back along
  // the shaft and spread x a across it.
  hl::hlarrow2(r, {0.0, 0.0, 0.0}, {0.2, 0.0, 0.0}, -1.0, 1000.0, 4.0, 2.0, out);
  EXPECT_LT(nearest(out, 0.7, 0.5), 1.5 / 128);
  EXPECT_LT(nearest(out, 0.5 + 0.04, 0.5 + 0.04), 1.5 / 128);
  EXPECT_LT(nearest(out, 0.5 + 0.04, 0.5 - 0.04), 1.5 / 128);
}

TEST_F(Arrow, AFaceInFrontHidesItAndATailTowardTheViewerLiftsTheStrokes) {
  // A face at raster depth 1100 over the whole raster; the head lies at
  // 1000, behind it.
  hl::rasterfillrect(r, 1100, 0, 127, 0, 127);
  struct Row {
    double tailz;
    bool shaft, strokes;
  };
  // Tail behind (z -0.2): all hidden, the strokes only 50 nearer than the
  // head. Tail in front (z 0.2 = 1200): the shaft's near half shows, and
  // the strokes, raised by 1.25 x 0.2 to 1300, show their near parts.
  const Row rows[] = {{-0.2, false, false}, {0.2, true, true}};
  for (const Row& row : rows) {
    hl::Recsink out;
    hl::hlarrow2(r, {0.0, 0.0, 0.0}, {0.2, 0.0, row.tailz}, -1.0, 1000.0, 4.0, 1.0, out);
    EXPECT_EQ(nearest(out, 0.7, 0.5) < 1.5 / 128, row.shaft) << row.tailz;
    EXPECT_EQ(nearest(out, 0.52, 0.52) < 1.5 / 128, row.strokes) << row.tailz;
    EXPECT_EQ(nearest(out, 0.52, 0.48) < 1.5 / 128, row.strokes) << row.tailz;
  }
  // Without the face, the tail behind shows everything.
  hl::rasterclear(r);
  hl::Recsink out;
  hl::hlarrow2(r, {0.0, 0.0, 0.0}, {0.2, 0.0, -0.2}, -1.0, 1000.0, 4.0, 1.0, out);
  EXPECT_LT(nearest(out, 0.7, 0.5), 1.5 / 128);
  EXPECT_LT(nearest(out, 0.52, 0.52), 1.5 / 128);
}

}  // namespace hlmarkstest
