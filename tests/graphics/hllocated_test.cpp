// The located elements and nodes of the merge phase's pictures on a
// recording canvas: the "draw" picture's pieces before the depth cut (a
// brick's faces toward the viewer only, a 2D element whatever its facing),
// the "display" picture's pieces dashed where hidden, the nested hexagons
// whole at a hidden element end and at a visible node, the depth limit,
// the headings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "graphics/display/grafpar.h"
#include "graphics/hiddenline/hllocated.h"
#include "graphics/wireframe/mrgctx.h"
#include "graphics/wireframe/mrgitems.h"
#include "part/meshcounts.h"
#include "tests/support/mrgscene.h"
#include "graphics/view/viewstate.h"
#include "tests/graphics/canvas.h"
#include "tests/support/session.h"

namespace hllocatedtest {

using namespace hx;

struct Located : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas c;
  hl::Visraster r{128, 128};
  std::vector<std::string> texts() const { return c.textlist(); }
};

// A brick seen from the lower left: its back face (nodes 1-4) at depth -0.1,
// its front face (5-8) at 0.1 moved up and right by 0.05.
std::vector<double> brick() {
  std::vector<double> p;
  const double x[4] = {0.3, 0.5, 0.5, 0.3}, y[4] = {0.3, 0.3, 0.5, 0.5};
  for (int f = 0; f < 2; ++f)
    for (int k = 0; k < 4; ++k) p.insert(p.end(), {x[k] + 0.05 * f, y[k] + 0.05 * f, f == 0 ? -0.1 : 0.1});
  return p;
}

TEST_F(Located, TheDrawPictureDrawsTheFacesTowardTheViewer) {
  hl::Recsink out;
  const std::vector<double> b = brick();
  hl::drwlistmarks(nullptr, 0.0, 1.0, hl::locdraw, 3, true, 12, b.data(), out);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker draw marked 3D element      12"});
  // The front and the two sides toward the lower left: four sides and two
  // diagonals each.
  EXPECT_EQ(c.segs.size(), 18U);
  // A 2D element facing away is drawn all the same; none beyond the cut.
  c.segs.clear(), c.texts.clear();
  const double shell[12] = {0.3, 0.3, 0.0, 0.3, 0.5, 0.0, 0.5, 0.5, 0.0, 0.5, 0.3, 0.0};
  hl::drwlistmarks(nullptr, 0.0, 1.0, hl::locdraw, 2, false, 3, shell, out);
  EXPECT_TRUE(c.texts.empty());
  EXPECT_EQ(c.segs.size(), 6U);
  c.segs.clear();
  const double beam[6] = {0.3, 0.3, 0.0, 0.5, 0.5, depthset.cut};
  hl::drwlistmarks(nullptr, 0.0, 1.0, hl::locdraw, 1, false, 3, beam, out);
  EXPECT_TRUE(c.segs.empty());
  hl::drwlistmark42(nullptr, 0.0, 1.0, hl::locdraw, true, 7, beam);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker draw marked node       7"});
  EXPECT_EQ(c.segs.size(), 6U);
  EXPECT_EQ(out.count(), 0);
}

TEST_F(Located, TheDisplayPictureDashesHiddenPiecesAndNestsHexagons) {
  // The right half of the raster covered at depth 2000; the element at
  // depth (z + 1) 1000 = 1000.
  hl::rasterfillrect(r, 2000, 64, 127, 0, 127);
  const double beam[6] = {0.3, 0.5, 0.0, 0.7, 0.5, 0.0};
  hl::Recsink out;
  hl::drwlistmarks(&r, -1.0, 1000.0, hl::locdisplay, 1, true, 5, beam, out);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display marked 1D element       5"});
  // The visible end's hexagons broken (3 + 3 + 3 sides), the hidden end's
  // whole (3 x 6).
  EXPECT_EQ(c.segs.size(), 27U);
  // The piece behind the cover is dashed: more pieces than one.
  EXPECT_GT(out.count(), 2);
  // A node: whole hexagons when visible, broken when hidden.
  c.segs.clear();
  hl::drwlistmark42(&r, -1.0, 1000.0, hl::locdisplay, false, 1, beam);
  EXPECT_EQ(c.segs.size(), 18U);
  c.segs.clear();
  hl::drwlistmark42(&r, -1.0, 1000.0, hl::locdisplay, false, 1, beam + 3);
  EXPECT_EQ(c.segs.size(), 9U);
}

TEST_F(Located, AtTheDepthLimitAnElementGoesANodeStays) {
  r.setlimit(1000.0);
  const double beam[6] = {0.3, 0.5, 0.0, 0.4, 0.5, -0.5};
  hl::Recsink out;
  hl::drwlistmarks(&r, -1.0, 1000.0, hl::locdisplay, 1, false, 5, beam, out);
  EXPECT_TRUE(c.segs.empty());
  EXPECT_EQ(out.count(), 0);
  hl::drwlistmark42(&r, -1.0, 1000.0, hl::locdisplay, false, 1, beam);
  EXPECT_EQ(c.segs.size(), 18U);
  c.segs.clear();
  const double beyond[3] = {0.3, 0.5, 0.01};
  hl::drwlistmark42(&r, -1.0, 1000.0, hl::locdisplay, false, 1, beyond);
  EXPECT_TRUE(c.segs.empty());
}

// The second of two shells found by its number in the shell records (a
// record of no material not counted), in both pictures.
TEST_F(Located, ShellsAreFoundByTheirNumber) {
  graphics::grafpar.captionsw = 1;
  std::vector<hxtest::Scenenode> nodes;
  const double x[5] = {0.3, 0.5, 0.5, 0.3, 0.7}, y[5] = {0.3, 0.3, 0.5, 0.5, 0.4};
  for (int k = 0; k < 5; ++k) nodes.push_back({x[k], y[k], 0.0, k + 1, x[k], y[k], 0.0});
  hxtest::mergedscene(nodes);
  const hxint recs[3][4] = {{1, 2, 3, 4}, {2, 5, 3, 3}, {1, 2, 5, 3}};
  const hxint mats[3] = {0, 1, 1};
  for (int k = 0; k < 3; ++k) {
    hxint rec[17] = {recs[k][0], recs[k][1], recs[k][2], recs[k][3]};
    rec[Fc4w::mat] = mats[k];
    scrfc4put(rec);
    meshadd(&Meshcounts::nface4rec, 1);
  }
  meshadd(&Meshcounts::nshell4, 2);
  const Mrgctx mc = mrgctx();
  std::vector<double> p;
  ASSERT_TRUE(hl::locatedpoints(mc, 2, 2, p));
  EXPECT_EQ(p, (std::vector<double>{0.3, 0.3, 0.0, 0.5, 0.3, 0.0, 0.7, 0.4, 0.0, 0.5, 0.5, 0.0}));
  EXPECT_FALSE(hl::locatedpoints(mc, 2, 3, p));
  drwlocated(mc, 4, 2, 2);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker draw marked 2D element       2"});
  EXPECT_EQ(c.segs.size(), 6U);
  c.texts.clear();
  Labelgrid grid;
  hl::Itemctx ix;
  ix.r = &r, ix.grid = &grid, ix.c = &mc, ix.zoff = -1.0, ix.zscale = 1000.0, ix.title = true;
  hl::Recsink out;
  hl::dsplocatedelem(ix, hl::loctype(43), 2, out);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display marked 2D element       2"});
  EXPECT_GE(out.count(), 6);
}

}  // namespace hllocatedtest
