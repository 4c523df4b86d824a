// The index pick of the computational window in its hidden-line picture:
// only an index point whose lines kept a visible piece qualifies, so that
// the cube's inner point, straight on the ray, is passed over there while
// the line picture picks it; the physical window's "display" picture keeps
// its raster for the picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/settings.h"
#include "graphics/display/redraw.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/view/partdepth.h"
#include "graphics/view/viewstate.h"
#include "gui/tools/idxpick.h"
#include "gui/tools/transforms.h"
#include "partphase/pictures/partpic.h"
#include "tests/graphics/canvas.h"
#include "tests/support/hlimage.h"
#include "tests/support/partrecs.h"
#include "tests/support/partrun.h"

namespace idxpicktest {

using namespace hx;

// The cube part of 3 x 3 x 3 nodes with its "display" picture drawn in
// both windows on a recording canvas.
struct Idxpick : ::testing::Test {
  hxtest::Partrun r;
  std::optional<hxtest::Canvas> canvas;
  void SetUp() override {
    r.run(std::string(hxtest::cube3) + "end\n");
    parmset(parm::noplot, 0);
    canvas.emplace();
    sethlpasses(hxtest::hlimagepasses());
    ASSERT_TRUE(partpicture(4, 0, false));
  }
  void TearDown() override {
    graphics::redrawstate.compkind = 0;
    sethlpasses(Hlpasses{});
    partpicreset();
  }
};

TEST_F(Idxpick, TheHiddenLinePicturePicksOnlyPointsItShows) {
  Hlpieces pc;
  ASSERT_TRUE(hlpiecesof(false, pc));
  ASSERT_EQ(pc.nodes(), 27);
  // A ray through each index point, on which no other index point lies.
  const double dir[3] = {0.3, 0.5, 0.81};
  hxint shown = 0;
  for (hxint k = 1; k <= 3; ++k)
    for (hxint j = 1; j <= 3; ++j)
      for (hxint i = 1; i <= 3; ++i) {
        SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j) + " " + std::to_string(k));
        const double q[3] = {static_cast<double>(i), static_cast<double>(j), static_cast<double>(k)};
        const double a[3] = {q[0] - dir[0], q[1] - dir[1], q[2] - dir[2]};
        const double b[3] = {q[0] + dir[0], q[1] + dir[1], q[2] + dir[2]};
        const hxint at = (i - 1) + 3 * ((j - 1) + 3 * (k - 1));
        const bool visible = hlnodeshown(pc, at);
        shown += visible ? 1 : 0;
        hxint pi = 0, pj = 0, pk = 0;
        graphics::redrawstate.compkind = 2;  // lines: every point on an edge
        ASSERT_TRUE(idxraypick(a, b, pi, pj, pk));
        EXPECT_EQ(pi + 10 * pj + 100 * pk, i + 10 * j + 100 * k);
        graphics::redrawstate.compkind = 4;
        const bool found = idxraypick(a, b, pi, pj, pk);
        EXPECT_EQ(found && pi == i && pj == j && pk == k, visible);
        // The inner point lies behind the cube's faces.
        if (i == 2 && j == 2 && k == 2) {
          EXPECT_FALSE(visible);
        }
      }
  // The points of the faces turned to the viewer show.
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 27);
}

// The part's "display" picture keeps its raster's depth mapping, so that
// the picks find the raster and read the depths its cells hold.
TEST_F(Idxpick, ThePartsDisplayPictureKeepsItsRasterForThePicks) {
  EXPECT_FALSE(hldisp.merge);
  EXPECT_GT(hldisp.zscale, 0.0);
  EXPECT_EQ(hldisp.zscale, partraster.depthscale);
  EXPECT_EQ(hldisp.zoff, partraster.depthbase);
  const Depthraster d = pickraster();
  ASSERT_TRUE(d.map.valid);
  EXPECT_EQ(d.map.zscale, hldisp.zscale);
  // The cube fills cells of the raster.
  EXPECT_NE(std::count_if(d.cells.begin(), d.cells.end(), [](std::int16_t v) { return v > 0; }), 0);
}

}  // namespace idxpicktest
