// The set editor's bricks, faces and polygon facets: a brick face found as
// its slot whichever corner it starts from and either way round; the face
// bits of a display list's brick faces; the brick faces, faces and the
// facets of a polygon surface with their visibility in a hand-made
// "display" raster, the facets numbered by the cumulative counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/redraw.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/srfproj.h"
#include "gui/tools/setelems.h"
#include "gui/tools/setfaces.h"
#include "merge/mesh/gather.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"
#include "tests/support/srfscene.h"

namespace setfacestest {

using namespace hx;

// The corners of a brick of nodes 11 .. 18.
constexpr hxint brick[8] = {11, 12, 13, 14, 15, 16, 17, 18};

TEST(Setfaces, BrickSlotsFromAnyCornerEitherWay) {
  const int slots[6][4] = {{2, 3, 7, 6}, {4, 1, 5, 8}, {3, 4, 8, 7}, {1, 2, 6, 5}, {5, 6, 7, 8}, {4, 3, 2, 1}};
  for (int s = 0; s < 6; ++s)
    for (int start = 0; start < 4; ++start)
      for (const int step : {1, 3}) {
        hxint f[4];
        for (int k = 0; k < 4; ++k) f[k] = brick[slots[s][(start + step * k) % 4] - 1];
        EXPECT_EQ(brickslot(brick, f), s + 1) << s << " " << start << " " << step;
      }
  // The corners of slot 1 out of their cyclic order, and a face of another
  // brick: no slot.
  const hxint crossed[4] = {12, 17, 13, 16}, other[4] = {11, 12, 13, 19};
  EXPECT_EQ(brickslot(brick, crossed), 0);
  EXPECT_EQ(brickslot(brick, other), 0);
}

TEST(Setfaces, FaceBitsOfTheDisplayedBrickFaces) {
  // Two bricks: 1 of nodes 11 .. 18, 2 of nodes 21 .. 28.
  std::vector<hxint> corners(brick, brick + 8);
  for (hxint k = 21; k <= 28; ++k) corners.push_back(k);
  const std::vector<hxint> faces = {13, 14, 18, 17,   // brick 1 slot 3
                                    21, 22, 23, 24,   // brick 2 slot 6 the other way round
                                    15, 16, 17, 18,   // brick 3: not a brick of the list
                                    11, 12, 13, 14};  // brick 2: not one of its faces
  const std::vector<hxint> bricks = {1, 2, 3, 2};
  EXPECT_EQ(facebits(faces, bricks, corners, 0), (std::vector<hxint>{3, 12, -1, -1}));
  EXPECT_EQ(facebits(faces, bricks, corners, 100), (std::vector<hxint>{103, 112, -1, -1}));
}

// A merge picture of six nodes and a display list of three brick faces
// and a shell, against a raster 5 depth units in front of node 3: the
// faces' corners seen or hidden as the raster says; the faces kind takes a
// brick face by the bit the face map gave it (none for a face that matched
// no slot), a shell at 6NB + its number, and leaves out a face of fewer than
// 3 distinct corners.
TEST(Setfaces, BrickFacesAndFacesAgainstTheDisplayRaster) {
  hxtest::Session session;
  hxtest::mergedscene({{0, 0, 0, 1, 0.3, 0.3, 1.0},
                       {1, 0, 0, 2, 0.7, 0.3, 1.0},
                       {1, 1, 0, 3, 0.7, 0.7, 1.0},
                       {0, 1, 0, 4, 0.3, 0.7, 1.0},
                       {0, 0, 1, 5, 0.1, 0.1, 1.0},
                       {1, 0, 1, 6, 0.9, 0.1, 1.0}});
  const std::int64_t packed = 1 | std::int64_t{1} << 28;  // material 1, part 1
  const std::int64_t recs[4][6] = {
      {1, 2, 3, 4, packed, 1}, {1, 2, 3, 3, packed, 2}, {5, 5, 6, 6, packed, 2}, {1, 2, 3, 4, packed, 1}};
  waensure(wa::extpoly, 24);
  for (int e = 0; e < 4; ++e)
    for (int w = 0; w < 6; ++w) wasetint(wa::extpoly, 6 * e + w + 1, recs[e][w]);
  const Elemlists lists = elemlists;
  merge::elemlists = Elemlists{3, 4, 4, 0, 0, 0};
  Hldisp& hd = graphics::hldisp;
  hd.raster.resize(64, 64);
  hd.zoff = -99.0, hd.zscale = 1.0, hd.merge = true;
  for (auto& c : hd.raster.depth) c = 100;
  hd.raster.depth[static_cast<std::size_t>(static_cast<hxint>(64.0 - 64.0 * 0.7) * 64 + static_cast<hxint>(64.0 * 0.7))] = 95;
  redrawmergedrawn(4);
  const std::vector<Elempixel> bricks = mrgbrickfaces(false);
  ASSERT_EQ(bricks.size(), 3u);
  struct Row {
    hxint number, entry;
    bool seen[4];
  } rows[] = {{1, 0, {true, true, false, true}}, {2, 1, {true, true, false, false}}, {2, 2, {true, true, true, true}}};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(bricks[k].number, rows[k].number);
    EXPECT_EQ(bricks[k].entry, rows[k].entry);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(bricks[k].seen[c], rows[k].seen[c]) << k << " " << c;
  }
  Facemap f;
  f.bits1 = {5, -1, 9};
  const std::vector<Elempixel> faces = mrgfacepixels(f, Setedcounts{6, 1, 2, 0, 0, 0, 0, 0, 0});
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[0].number, 5);
  EXPECT_EQ(faces[0].counted, 4);
  EXPECT_FALSE(faces[0].seen[2]);
  EXPECT_EQ(faces[1].number, 6 * 2 + 1);
  EXPECT_FALSE(faces[1].seen[2]);
  // The brick class switched off: no brick face, the shell still.
  graphics::drawset.classes[2] = 0;
  EXPECT_TRUE(mrgbrickfaces(false).empty());
  EXPECT_EQ(mrgfacepixels(f, Setedcounts{6, 1, 2, 0, 0, 0, 0, 0, 0}).size(), 1u);
  graphics::drawset.classes[2] = 1;
  merge::elemlists = lists;
  hldispreset();
  redrawmergedrawn(0);
}

// Facet surface s in array 46 as the facet record keeps it: the counts as
// reals, the integer position before the node block in data word 10, the
// facets' point numbers as integers, the points after them.
void facetsurface(hxint s, const std::vector<hxint>& facets, const std::vector<double>& xyz) {
  const hxint nf = static_cast<hxint>(facets.size() / 4), np = static_cast<hxint>(xyz.size() / 3);
  std::vector<double> d(static_cast<std::size_t>(40 + 4 * nf), 0.0);
  d[0] = static_cast<double>(nf);
  d[8] = static_cast<double>(np);
  for (hxint a = 0; a < 3; ++a)
    for (hxint k = 0; k < np; ++k) d.push_back(xyz[static_cast<std::size_t>(3 * k + a)]);
  const hxint p = hxtest::putsurface(s, 24, d);
  wasetint(wa::surfaces, p + 10, p + 40 + 4 * nf);
  for (std::size_t k = 0; k < facets.size(); ++k)
    wasetint(wa::surfaces, p + 41 + static_cast<hxint>(k), facets[k]);
}

TEST(Setfaces, PolygonFacetsAgainstTheDisplayRaster) {
  hxtest::Session session;
  hxtest::plainview();
  // Surface 1 a plain grid (no facets), surfaces 2 and 3 facet surfaces:
  // 2 with two facets, the second naming a point it lacks; 3 with one.
  hxtest::putsurface(1, 9, hxtest::gridpoints(2, 2, 0.1, 0.1, 0.1, 0.1));
  facetsurface(2, {1, 2, 3, 4, 1, 2, 3, 9}, {0.2, 0.2, 0, 0.4, 0.2, 0, 0.4, 0.4, 0, 0.2, 0.4, 0});
  facetsurface(3, {1, 2, 3, 3}, {0.6, 0.6, 0, 0.8, 0.6, 0, 0.7, 0.8, 0});
  const std::vector<hxint> cum = polycounts();
  EXPECT_EQ(cum, (std::vector<hxint>{0, 0, 2, 3}));
  // Without a raster every point counts.
  std::vector<Elempixel> f = mrgpolypixels(cum);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].number, 0);
  EXPECT_EQ(f[1].number, 2);
  EXPECT_EQ(f[1].row[3], 3);
  for (const Elempixel& e : f)
    for (const bool s : e.seen) EXPECT_TRUE(s);
  // A raster at the points' depth, but 5 units in front of point 3 of
  // surface 2: that point hidden, the others seen.
  double depth = 0.0;
  ASSERT_TRUE(forsrffacets(2, [&](const Srfscratch& g, const std::int64_t*, hxint) { depth = g.depth[0]; }));
  Hldisp& hd = graphics::hldisp;
  hd.raster.resize(64, 64);
  hd.zoff = depth - 100.0, hd.zscale = 1.0, hd.merge = true;
  for (auto& c : hd.raster.depth) c = 100;
  const hxint col = static_cast<hxint>(64.0 * 0.4), row = static_cast<hxint>(64.0 - 64.0 * 0.4);
  hd.raster.depth[static_cast<std::size_t>(row * 64 + col)] = 95;
  redrawmergedrawn(4);
  f = mrgpolypixels(cum);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_TRUE(f[0].seen[0] && f[0].seen[1] && f[0].seen[3]);
  EXPECT_FALSE(f[0].seen[2]);
  EXPECT_TRUE(f[1].seen[0] && f[1].seen[1] && f[1].seen[2]);
  // Another picture in the window: everything counts again.
  redrawmergedrawn(5);
  f = mrgpolypixels(cum);
  EXPECT_TRUE(f[0].seen[2]);
  hldispreset();
  redrawmergedrawn(0);
}

}  // namespace setfacestest
