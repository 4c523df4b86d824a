// The block-boundary regions of the part's wire frame on a recording
// canvas: a face region cell by cell or as its outline, a region with an
// absent face, a line and a node region, the depth cut, the translation of
// the record.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/hiddenline/hlregions.h"
#include "graphics/hiddenline/visraster.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/bbwire.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "tests/support/bbpart.h"
#include "tests/graphics/canvas.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

using hxtest::Bbpart;

TEST(Bbwire, FaceRegionsCellByCellOrAsOutline) {
  hxtest::Session s;
  Bbpart p;
  const Bbxform f;
  const hxint face[6] = {1, 1, 1, 3, 3, 1};  // normal to k, 4 by 4 full cells
  {
    hxtest::Canvas c;
    drwbbface(p.g, f, face, 0);
    EXPECT_EQ(c.segs.size(), 64u);
  }
  {
    hxtest::Canvas c;
    drwbbface(p.g, f, face, 1);
    EXPECT_EQ(c.segs.size(), 16u);
  }
  {
    // The corners given high first: the same region.
    hxtest::Canvas c;
    const hxint reversed[6] = {3, 1, 1, 1, 3, 1};
    EXPECT_EQ(bbregiondim(reversed), 2);
    drwbbface(p.g, f, reversed, 0);
    EXPECT_EQ(c.segs.size(), 64u);
  }
  {
    // Behind the cut: nothing.
    hxtest::Canvas c;
    graphics::depthset.cut = -10.0;
    drwbbface(p.g, f, face, 0);
    EXPECT_TRUE(c.segs.empty());
    graphics::depthset = Depthset{};
  }
  {
    // A translation moves every point.
    std::vector<double> moved, still;
    {
      hxtest::Canvas c;
      Bbxform t;
      t.t[0] = 0.1;
      drwbbface(p.g, t, face, 1);
      for (const auto& g : c.segs) moved.push_back(g.x1);
    }
    {
      hxtest::Canvas c;
      drwbbface(p.g, f, face, 1);
      for (const auto& g : c.segs) still.push_back(g.x1);
    }
    ASSERT_EQ(moved.size(), still.size());
    ASSERT_FALSE(moved.empty());
    EXPECT_GT(moved[0], still[0]);
  }
}

TEST(Bbwire, AnAbsentFaceDrawsNothing) {
  hxtest::Session s;
  Bbpart p([](hxint i, hxint j, hxint k) { return !(i == 2 && j == 2 && k == 1); });
  hxtest::Canvas c;
  const hxint face[6] = {1, 1, 1, 3, 3, 1};
  drwbbface(p.g, Bbxform{}, face, 0);
  EXPECT_TRUE(c.segs.empty());
  const hxint quarter[6] = {1, 1, 1, 2, 2, 1};
  drwbbface(p.g, Bbxform{}, quarter, 1);
  EXPECT_EQ(c.segs.size(), 8u);
}

TEST(Bbwire, LinesAndNodes) {
  hxtest::Session s;
  Bbpart p;
  hxtest::Canvas c;
  const hxint line[6] = {1, 1, 1, 3, 1, 1};
  drwbbedge(p.g, Bbxform{}, line);
  EXPECT_EQ(c.segs.size(), 4u);
  EXPECT_EQ(bbregiondim(line), 1);
  c.segs.clear();
  const hxint node[6] = {2, 2, 2, 2, 2, 2};
  drwbbnode(p.g, Bbxform{}, node);
  EXPECT_EQ(c.segs.size(), 6u);  // a hexagon
}

// The display picture's regions: a face region filled, then drawn by
// ownership (all cell sides, or the outline); a line region given high end
// first is still a line; a node region's octagon where nothing is nearer.
TEST(Bbwire, HiddenLineRegionsByTheirExtents) {
  hxtest::Session s;
  Bbpart p;
  hl::Visraster r(512, 512);
  const hl::Regionmap z{-10.0, 1000.0};
  const hxint face[6] = {3, 1, 1, 1, 3, 1};
  hl::hlfillregion(r, p.g, Bbxform{}, face, z);
  hxint filled = 0;
  for (const std::int16_t d : r.depth) filled += d > 0 ? 1 : 0;
  EXPECT_GT(filled, 1000);
  std::size_t all = 0;
  {
    hxtest::Canvas c;
    hl::Drawsink out;
    hl::hldrawregface(r, p.g, Bbxform{}, face, z, 0, out);
    all = c.segs.size();
    EXPECT_GT(all, 0u);
  }
  {
    hxtest::Canvas c;
    hl::Drawsink out;
    hl::hldrawregface(r, p.g, Bbxform{}, face, z, 1, out);
    EXPECT_GT(c.segs.size(), 0u);
    EXPECT_LT(c.segs.size(), all);
  }
  {
    // i from 3 down to 1: a line of 4 full segments.
    hxtest::Canvas c;
    hl::Drawsink out;
    const hxint line[6] = {3, 1, 1, 1, 1, 1};
    EXPECT_EQ(bbregiondim(line), 1);
    hl::hldrawregedge(r, p.g, Bbxform{}, line, z, out);
    EXPECT_GT(c.segs.size(), 0u);
  }
  {
    hxtest::Canvas c;
    const hxint node[6] = {2, 2, 2, 2, 2, 2};
    hl::Visraster empty(512, 512);
    hl::hldrawregnode(empty, p.g, Bbxform{}, node, z, 1.0);
    EXPECT_EQ(c.segs.size(), 8u);  // an octagon
    c.segs.clear();
    hl::rasterfillrect(empty, hl::depthtop, 0, 511, 0, 511);
    hl::hldrawregnode(empty, p.g, Bbxform{}, node, z, 1.0);
    EXPECT_TRUE(c.segs.empty());
  }
}

// A line region's ends and a node region's cell take their depths in the
// raster; a node at the depth limit draws no marker.
TEST(Bbwire, HiddenLineRegionsWriteTheirDepths) {
  hxtest::Session s;
  Bbpart p;
  const hl::Regionmap z{-10.0, 1000.0};
  auto filled = [](const hl::Visraster& r) {
    hxint n = 0;
    for (const std::int16_t d : r.depth) n += d > 0 ? 1 : 0;
    return n;
  };
  {
    hxtest::Canvas c;
    hl::Visraster r(512, 512);
    hl::Drawsink out;
    const hxint line[6] = {1, 1, 1, 3, 1, 1};
    hl::hldrawregedge(r, p.g, Bbxform{}, line, z, out);
    EXPECT_GT(filled(r), 0);
  }
  const hxint node[6] = {2, 2, 2, 2, 2, 2};
  {
    hxtest::Canvas c;
    hl::Visraster r(512, 512);
    hl::hldrawregnode(r, p.g, Bbxform{}, node, z, 1.0);
    EXPECT_EQ(c.segs.size(), 8u);
    EXPECT_EQ(filled(r), 1);
    // A second marker at the same place is still drawn.
    hl::hldrawregnode(r, p.g, Bbxform{}, node, z, 1.0);
    EXPECT_EQ(c.segs.size(), 16u);
  }
  {
    hxtest::Canvas c;
    hl::Visraster r(512, 512);
    r.setlimit(0.0);
    hl::hldrawregnode(r, p.g, Bbxform{}, node, z, 1.0);
    EXPECT_TRUE(c.segs.empty());
  }
}

}  // namespace
