// The ray searches of the parts built before and of the block-boundary
// interfaces on small hand-made records: the nearest visible point
// strictly nearer than the best distance, the first of equal ones, the
// border option, the quadratic grids' centres, the regions of the open
// part, the outline list walked within its words; in a shaded part picture
// the nodes of the merged model's drawn polygons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/nodetable.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/redraw.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "gui/tools/raysearch.h"
#include "gui/tools/transforms.h"
#include "part/bbstore.h"
#include "part/partidx.h"
#include "part/parttable.h"
#include "tests/support/bbpart.h"
#include "tests/support/session.h"

namespace raysearchtest {

using namespace hx;

// The ray down the z axis through (x, y).
Ray down(double x, double y) {
  Ray r;
  r.p[0] = x;
  r.p[1] = y;
  r.p[2] = 10.0;
  r.d[2] = -1.0;
  return r;
}

// Interface v in use with an m x n grid of form `form` at word o of array
// 46: point (i, j) at (i, j, 0), numbered 100 + its place.
void bbgrid(hxint v, hxint form, hxint m, hxint n, hxint o) {
  bbraisehighest(v);
  waensuremin(wa::bbifint, bbrec::words * v);
  bbsetrecword(v, bbrec::kind, 1);
  bbsetrecword(v, bbrec::form, form);
  bbsetrecword(v, bbrec::m, m);
  bbsetrecword(v, bbrec::n, n);
  bbsetrecword(v, bbrec::offset, o);
  const hxint np = m * n;
  waensuremin(wa::surfaces, o + 4 * np);
  for (hxint j = 1; j <= n; ++j)
    for (hxint i = 1; i <= m; ++i) {
      const hxint q = i + m * (j - 1);
      wasetreal(wa::surfaces, o + q, static_cast<double>(i));
      wasetreal(wa::surfaces, o + np + q, static_cast<double>(j));
      wasetreal(wa::surfaces, o + 2 * np + q, 0.0);
      wasetint(wa::surfaces, o + 3 * np + q, 100 + q);
    }
}

struct Raysearch : ::testing::Test {
  hxtest::Session s;
  void TearDown() override {
    raysearchreset();
    setelemkind(1);
    graphics::redrawstate = Redrawstate{};
    graphics::viewstate = Viewstate{};
  }
};

TEST_F(Raysearch, TheGridPointNearestToTheRay) {
  bbgrid(3, 1, 3, 3, 0);
  const struct {
    double x, y, best;  // the ray's place, the best distance given
    hxint n;            // the point found, 0 none
    double left;        // the best distance after
    const char* what;
  } cases[] = {
      {2.0, 2.0, raynone, 105, 0.0, "on the centre"},
      {2.75, 1.0, raynone, 103, 0.0625, "beside a corner"},
      {1.5, 1.0, raynone, 101, 0.25, "between two: the first visited"},
      {2.75, 1.0, 0.0625, 0, 0.0625, "as near as the best: nothing"},
      {2.75, 1.0, 0.0626, 103, 0.0625, "just nearer than the best"},
      {-5.0, -5.0, 1.0, 0, 1.0, "nothing within the best"},
  };
  for (const auto& c : cases) {
    double best = c.best;
    const Rayhit h = raybbgrid(3, down(c.x, c.y), best, Depthraster{});
    EXPECT_EQ(h.n, c.n) << c.what;
    EXPECT_NEAR(best, c.left, 1e-12) << c.what;
    if (c.n != 0) {
      EXPECT_EQ(h.i, 3) << c.what;
      EXPECT_EQ(h.x + 10 * h.y, static_cast<double>((c.n - 101) % 3 + 1 + 10 * ((c.n - 101) / 3 + 1))) << c.what;
    }
  }
  // The search over every interface keeps the interface's number.
  double best = raynone;
  const Rayhit h = raybbnode(down(3.0, 3.0), best, Depthraster{});
  EXPECT_EQ(h.n, 109);
  EXPECT_EQ(h.i, 3);
}

TEST_F(Raysearch, TheBorderOptionAndTheQuadraticCentres) {
  const struct {
    hxint form;   // 1 a linear grid, 11 a quadratic one
    bool border;  // the border option
    hxint kind;   // the part's element kind (3: the 9-node kind)
    hxint n;      // found under a ray on point (2, 2) of a 3 x 3 grid
  } cases[] = {
      {1, false, 1, 105},
      {1, true, 1, 102},   // the centre is not on the border: the first of the four nearest
      {11, false, 1, 102}, // a quadratic grid's centre is passed over
      {11, false, 3, 105}, // unless the part is of the 9-node kind
      {11, true, 3, 102},
  };
  for (const auto& c : cases) {
    bbgrid(1, c.form, 3, 3, 0);
    setbbpickborder(c.border);
    setelemkind(c.kind);
    double best = raynone;
    EXPECT_EQ(raybbgrid(1, down(2.0, 2.0), best, Depthraster{}).n, c.n) << c.form << c.border << c.kind;
  }
  raysearchreset();
  EXPECT_FALSE(bbpickborder());
  // Of a 4 x 4 quadratic grid the points (2, 2), (2, 4), (4, 2), (4, 4) are centres.
  setelemkind(1);
  bbgrid(1, 11, 4, 4, 0);
  for (const hxint q : {6, 8, 14, 16}) {
    const double x = static_cast<double>((q - 1) % 4 + 1), y = static_cast<double>((q - 1) / 4 + 1);
    double best = raynone;
    EXPECT_NE(raybbgrid(1, down(x, y), best, Depthraster{}).n, 100 + q) << q;
    EXPECT_NEAR(best, 1.0, 1e-12) << q;
  }
}

TEST_F(Raysearch, RecordsWithoutAGridOrOutsideTheirArray) {
  double best = raynone;
  // A record not in use, without a grid, or whose planes run past array 46.
  bbgrid(2, 1, 3, 3, 0);
  bbsetrecword(2, bbrec::kind, 0);
  EXPECT_EQ(raybbgrid(2, down(2.0, 2.0), best, Depthraster{}).n, 0);
  bbgrid(2, 2, 3, 3, 0);
  EXPECT_EQ(raybbgrid(2, down(2.0, 2.0), best, Depthraster{}).n, 0);
  bbgrid(2, 1, 3, 3, 0);
  const hxint room = walen(wa::surfaces);
  for (const hxint m : {room, std::numeric_limits<hxint>::max() / 2, hxint{0}, hxint{-3}}) {
    bbsetrecword(2, bbrec::m, m);
    EXPECT_EQ(raybbgrid(2, down(2.0, 2.0), best, Depthraster{}).n, 0) << m;
  }
  bbsetrecword(2, bbrec::m, 3);
  bbsetrecword(2, bbrec::offset, room - 35);  // 36 words wanted, 35 there
  EXPECT_EQ(raybbgrid(2, down(2.0, 2.0), best, Depthraster{}).n, 0);
  bbsetrecword(2, bbrec::offset, -1);
  EXPECT_EQ(raybbgrid(2, down(2.0, 2.0), best, Depthraster{}).n, 0);
  EXPECT_EQ(best, raynone);
  // Numbers beyond the records: nothing.
  EXPECT_EQ(raybbgrid(0, down(2.0, 2.0), best, Depthraster{}).n, 0);
  EXPECT_EQ(raybbgrid(walen(wa::bbifint) / bbrec::words + 1, down(2.0, 2.0), best, Depthraster{}).n, 0);
}

TEST_F(Raysearch, AHiddenPointIsPassedOver) {
  // A parallel view of the grid from above and a 4 x 3 raster: point 1
  // (1, 1) is the nearest to the ray but lies behind the raster's value in
  // its cell; point 2 (2, 1), in another cell, shows.
  Viewstate& v = graphics::viewstate;
  v = Viewstate{};
  v.angle = 0.0;
  v.scale = 0.2;
  v.centre[0] = 2.0;
  v.centre[1] = 2.0;
  viewrefresh(v);
  bbgrid(1, 1, 3, 3, 0);
  std::vector<std::int16_t> cells(12, 0);
  Depthraster raster{hlrastermap(4, 3, -5.0, 1000.0), cells};
  auto cellof = [&](double x, double y, double& e) {
    double sx = 0.0, sy = 0.0, depth = 0.0, z = 0.0;
    hxint clipped = 0;
    worldtoscreen(x, y, z, 0, sx, sy, depth, clipped);
    hxint col = 0, row = 0;
    EXPECT_TRUE(rastercell(raster.map, sx, sy, col, row));
    e = std::trunc((depth - raster.map.z0) * raster.map.zscale);
    return row * 4 + col;
  };
  double e1 = 0.0, e2 = 0.0;
  const hxint c1 = cellof(1.0, 1.0, e1), c2 = cellof(2.0, 1.0, e2);
  ASSERT_NE(c1, c2);
  cells[static_cast<std::size_t>(c1)] = static_cast<std::int16_t>(e1 + 5.0);
  cells[static_cast<std::size_t>(c2)] = static_cast<std::int16_t>(e2);
  double best = raynone;
  const Rayhit h = raybbgrid(1, down(1.2, 1.0), best, raster);
  EXPECT_EQ(h.n, 102);
  EXPECT_NEAR(best, 0.64, 1e-12);
  // Shown, the nearer point is found.
  cells[static_cast<std::size_t>(c1)] = static_cast<std::int16_t>(e1);
  best = raynone;
  EXPECT_EQ(raybbgrid(1, down(1.2, 1.0), best, raster).n, 101);
}

TEST_F(Raysearch, TheRegionsOfTheOpenPart) {
  // The part's full nodes (a, b, c) at 0.1 (a, b, c), 5 a side, partitions
  // at 1, 3 and 5.
  hxtest::Bbpart p;
  const Bbxform f;
  const hxint face[6] = {1, 1, 1, 3, 3, 1};
  const struct {
    hxint reg[6];
    double x, y;  // the ray's place
    hxint n;      // the node's place in the region, 0 none
    double z;     // its z
    const char* what;
  } cases[] = {
      {{1, 1, 1, 3, 3, 1}, 0.3, 0.3, 13, 0.1, "full (3, 3) of the face k = 1"},
      {{3, 3, 1, 1, 1, 1}, 0.3, 0.3, 13, 0.1, "the corners given high first"},
      {{1, 1, 1, 3, 3, 1}, 0.22, 0.1, 2, 0.1, "full (2, 1) of the face"},
      {{1, 1, 1, 1, 3, 1}, 0.1, 0.5, 5, 0.1, "a line along j, its fifth node"},
      {{2, 2, 2, 2, 2, 2}, 0.3, 0.3, 1, 0.3, "a node region: its one node"},
      {{1, 1, 1, 3, 3, 3}, 0.3, 0.3, 0, 0.0, "a volume: no points"},
      {{1, 1, 1, 1, 1, 3}, 0.1, 0.1, 1, 0.1, "a line along the ray: its first node"},
      {{1, 1, 1, 1, 1, 3}, 0.9, 0.9, 0, 0.0, "a line along k, not within the best"},
  };
  for (const auto& c : cases) {
    double best = 1.0;
    const Rayhit h = raybbcmd(7, p.g, f, c.reg, down(c.x, c.y), best, Depthraster{});
    EXPECT_EQ(h.n, c.n) << c.what;
    if (c.n == 0) continue;
    EXPECT_EQ(h.i, 7) << c.what;
    EXPECT_NEAR(h.z, c.z, 1e-12) << c.what;
  }
  // The record's transformation moves the points: x' = x + 1.
  Bbxform moved;
  moved.t[0] = 1.0;
  double best = raynone;
  Rayhit h = raybbcmd(7, p.g, moved, face, down(1.3, 0.3), best, Depthraster{});
  EXPECT_EQ(h.n, 13);
  EXPECT_NEAR(h.x, 1.3, 1e-12);
  EXPECT_NEAR(best, 0.0, 1e-24);
  // A quadratic part: the face centres (both places even) are passed over,
  // the mid-side nodes are not.
  p.g.step = 2;
  best = raynone;
  h = raybbcmd(7, p.g, f, face, down(0.2, 0.2), best, Depthraster{});
  EXPECT_EQ(h.n, 2);  // full (2, 1), the first of the four nearest
  EXPECT_NEAR(best, 0.01, 1e-12);
  best = raynone;
  EXPECT_EQ(raybbcmd(7, p.g, f, face, down(0.2, 0.1), best, Depthraster{}).n, 2);
  setelemkind(3);
  best = raynone;
  EXPECT_EQ(raybbcmd(7, p.g, f, face, down(0.2, 0.2), best, Depthraster{}).n, 7);
  // Index lists naming nodes beyond the part's node arrays: nothing read.
  p.g.n2 = 4;
  best = raynone;
  EXPECT_EQ(raybbcmd(7, p.g, f, face, down(0.2, 0.2), best, Depthraster{}).n, 0);
  EXPECT_EQ(best, raynone);
}

TEST_F(Raysearch, ARegionWithADeletedFaceIsPassedOver) {
  hxtest::Bbpart p([](hxint i, hxint j, hxint k) { return !(i == 2 && j == 2 && k == 1); });
  const hxint face[6] = {1, 1, 1, 3, 3, 1}, quarter[6] = {1, 1, 1, 2, 2, 1};
  double best = raynone;
  EXPECT_EQ(raybbcmd(7, p.g, Bbxform{}, face, down(0.1, 0.1), best, Depthraster{}).n, 0);
  EXPECT_EQ(best, raynone);
  EXPECT_EQ(raybbcmd(7, p.g, Bbxform{}, quarter, down(0.1, 0.1), best, Depthraster{}).n, 1);
}

// The merged node table of rows nodes, node g at (g, 0, 0); the parts
// with their display flags; the outline list.
void builtparts(hxint rows, const std::vector<hxint>& shown, const std::vector<std::int64_t>& list) {
  parmset(parm::nodesize, rows);
  waensure(wa::work7, nodecols * rows);
  for (hxint g = 1; g <= rows; ++g) {
    wasetreal(wa::work7, nodecolpos(rows, Nodecol::x, g), static_cast<double>(g));
    wasetreal(wa::work7, nodecolpos(rows, Nodecol::y, g), 0.0);
    wasetreal(wa::work7, nodecolpos(rows, Nodecol::z, g), 0.0);
  }
  const auto parts = static_cast<hxint>(shown.size());
  parmset(parm::nparts, parts + 1);
  partroom(parts + 1);
  for (hxint q = 1; q <= parts; ++q) setpartint(q, Partint::display, shown[static_cast<std::size_t>(q - 1)]);
  wasetlen(wa::wirecoord, static_cast<hxint>(list.size()));
  for (std::size_t k = 0; k < list.size(); ++k) wasetint(wa::wirecoord, static_cast<hxint>(k) + 1, list[k]);
}

// The point of a part built before under a ray down through (x, 0): node
// g at (g, 0, 0), found with its part.
struct Prevcase {
  double x;
  hxint n, part;
  const char* what;
};
void expectprev(const std::vector<Prevcase>& cases) {
  for (const Prevcase& c : cases) {
    double best = raynone;
    const Rayhit h = rayprevpart(down(c.x, 0.0), best, Depthraster{});
    EXPECT_EQ(h.n, c.n) << c.what;
    EXPECT_EQ(h.i, c.part) << c.what;
    EXPECT_EQ(h.x, static_cast<double>(c.n)) << c.what;
  }
}

TEST_F(Raysearch, ThePointsOfThePartsBuiltBefore) {
  // Part 1 of the chains (1 2 3) and (3 4), part 2 hidden of (5 6), part 3
  // of (6 7).
  builtparts(8, {1, 0, 1}, {9, 3, 1, 2, 3, 2, 3, 4, 0, 4, 2, 5, 6, 0, 4, 2, 6, 7, 0, 0});
  expectprev({
      {2.1, 2, 1, "a node of part 1"},
      {3.0, 3, 1, "a node of two chains: the first"},
      {5.0, 4, 1, "part 2 hidden: the nearest shown node, of part 1"},
      {6.9, 7, 3, "a node of part 3"},
      {8.0, 7, 3, "node 8 on no chain"},
  });
  // Strictly nearer only.
  double best = 0.01;
  EXPECT_EQ(rayprevpart(down(2.1, 0.0), best, Depthraster{}).n, 0);
  EXPECT_EQ(best, 0.01);
  // A chain running past the list's words ends the walk; a node outside
  // the node table is passed over.
  builtparts(8, {1, 1}, {5, 2, 1, 99, 0, 3, 40, 5});
  best = raynone;
  EXPECT_EQ(rayprevpart(down(5.0, 0.0), best, Depthraster{}).n, 1);
}

// In a shaded part picture the nodes of the merged model's polygons that
// the picture draws: nodes g at (g, 0, 0); first order a 3D face of part 1
// over 1 2 3 4, a shell of the hidden part 3 over node 8, a beam of part 2
// whose record names 5 6 7 7; second order a 3D face of part 2 over 9 to
// 16 with centre 17.
TEST_F(Raysearch, TheNodesOfThePolygonsInAShadedPicture) {
  builtparts(18, {1, 1, 0}, {0});
  waensure(wa::matheader, 11);
  setmatint(1, Matint::display, 1);
  const std::int64_t first[3][6] = {{1, 2, 3, 4, 1 | std::int64_t{1} << 28, 1},
                                    {8, 8, 8, 8, 1 | std::int64_t{3} << 28, 1},
                                    {5, 6, 7, 7, 1 | std::int64_t{2} << 28, 1}};
  wasetlen(wa::extpoly, 18);
  for (hxint r = 0; r < 3; ++r)
    for (hxint w = 0; w < 6; ++w) wasetint(wa::extpoly, 6 * r + w + 1, first[r][w]);
  const std::int64_t second[11] = {9, 10, 11, 12, 13, 14, 15, 16, 17, 2 * 4096 + 1, 0};
  wasetlen(wa::poly2ord, 11);
  for (hxint w = 0; w < 11; ++w) wasetint(wa::poly2ord, w + 1, second[w]);
  setdrawpolys(1, 2, 3, 1, 1, 1);
  graphics::redrawstate.partpicstate = 6;
  expectprev({
      {2.1, 2, 1, "a corner of part 1's face"},
      {7.0, 6, 2, "of a beam its two ends only"},
      {8.0, 9, 2, "part 3 hidden: the nearest shown node"},
      {18.0, 17, 2, "the centre of a second-order face"},
  });
  // Strictly nearer only.
  double best = 0.01;
  EXPECT_EQ(rayprevpart(down(2.1, 0.0), best, Depthraster{}).n, 0);
  // Without a centre, the eight round the face.
  wasetint(wa::poly2ord, 9, 0);
  best = raynone;
  EXPECT_EQ(rayprevpart(down(18.0, 0.0), best, Depthraster{}).n, 16);
  // The linear 3D class switched off: its face is not searched.
  setelemclass(2, 0);
  best = raynone;
  EXPECT_EQ(rayprevpart(down(2.1, 0.0), best, Depthraster{}).n, 5);
  setelemclass(2, 1);
  // The material hidden: nothing drawn, nothing found.
  setmatint(1, Matint::display, 0);
  best = raynone;
  EXPECT_EQ(rayprevpart(down(2.1, 0.0), best, Depthraster{}).n, 0);
  EXPECT_EQ(best, raynone);
  setdrawpolys(0, 0, 0, 0, 0, 0);
}

TEST_F(Raysearch, Labels) {
  EXPECT_EQ(partpointlabel(2, 145), "2,145");
  EXPECT_EQ(bbpointlabel(3, 25), "BB3.25");
  // Whole, however large.
  EXPECT_EQ(partpointlabel(12345, 12345678901), "12345,12345678901");
  EXPECT_EQ(bbpointlabel(1234567, 1), "BB1234567.1");
}

}  // namespace raysearchtest
