// The node conditions of the merge phase's "display" picture on a recording
// canvas over a small raster: the constrained nodes with their merged
// duplicates, the symmetry plane's and the nodal condition records' nodes,
// a joint's nodes and labels, the nodal load arrows on the side in front,
// the local constraint axes; the headings and warnings in their texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/grafpar.h"
#include "graphics/hiddenline/hlarrows.h"
#include "graphics/hiddenline/hlnodecond.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/featview.h"
#include "graphics/wireframe/mrgctx.h"
#include "part/bitfield.h"
#include "part/meshcounts.h"
#include "tests/graphics/canvas.h"
#include "tests/support/capture.h"
#include "tests/support/mrgscene.h"
#include "tests/support/session.h"

namespace hlnodecondtest {

using namespace hx;

std::int64_t bits(double v) { return std::bit_cast<std::int64_t>(v); }

// Nodes in the window at depth wd (raster depth (wd + 1) 1000 on 64 x 64,
// the raster filled at 1000: a node at depth 0 lies on the surface, one at
// -0.05 behind it, one at 0.05 in front of it).
struct Node {
  double wx, wy, wd;
  hxint merged, code;
  bool active;
};

struct Hlnodes : ::testing::Test {
  hxtest::Session s;
  hxtest::Canvas c;
  hl::Visraster r{64, 64};
  Mrgctx mc;
  void SetUp() override {
    graphics::grafpar.captionsw = 1;
    graphics::viewstate.angle = 0.0;
    graphics::viewstate.scale = 1.0;
    viewrefresh(graphics::viewstate);
    hl::rasterfillrect(r, 1000, 0, 63, 0, 63);
  }
  void TearDown() override {
    featviewreset();
    viewstatereset();
  }
  void nodes(const std::vector<Node>& ns) {
    std::vector<hxtest::Scenenode> sn;
    // Model point = view point: the window point less 0.5, the depth.
    for (const Node& n : ns) sn.push_back({n.wx - 0.5, n.wy - 0.5, n.wd, n.merged, n.wx, n.wy, n.wd});
    hxtest::mergedscene(sn);
    const hxint count = static_cast<hxint>(ns.size());
    waensure(wa::bitarrays, (count + 63) / 64);
    for (hxint k = 1; k <= count; ++k) {
      const Node& n = ns[static_cast<std::size_t>(k - 1)];
      wasetint(wa::work7, nodecolpos(count, Nodecol::code, k), n.code);
      bfput1(wordptr(wabase(wa::bitarrays)), k - 1, n.active ? 1 : 0);
    }
    mc = mrgctx();
  }
  Labelgrid grid;
  hl::Itemctx scene(double token = 1.0) {
    hl::Itemctx x;
    x.r = &r, x.grid = &grid, x.c = &mc;
    x.zoff = -1.0, x.zscale = 1000.0, x.title = true, x.tokenscale = token;
    return x;
  }
  static void record(hxint node, hxint key, double vx, double vy, double vz, double f, hxint kind, hxint w8 = 0,
                     hxint w9 = 0, hxint w10 = 0) {
    const hxint rec[10] = {node, key, bits(vx), bits(vy), bits(vz), bits(f), kind, w8, w9, w10};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond, 1);
  }
  // Octagons about a window point: their segments' mid points lie 0.006
  // token (less the chord's sag) from it.
  int octagons(double x, double y) const {
    int n = 0;
    for (const auto& g : c.segs)
      if (std::hypot(0.5 * (g.x1 + g.x2) - x, 0.5 * (g.y1 + g.y2) - y) < 0.0065) ++n;
    return n / 8;
  }
  std::vector<std::string> texts() const { return c.textlist(); }
  static std::vector<std::string> run(const std::function<void()>& f) { return hxtest::stdoutlines(f); }
};

constexpr hxint dx = 1, dy = 8;  // the direction fields of dx and dy

TEST_F(Hlnodes, ConstrainedNodesShowThroughTheirMergedDuplicates) {
  nodes({{0.3, 0.3, 0.0, 1, dx, true},      // constrained: marked
         {0.3, 0.3, 0.0, 1, 0, false},      // its duplicate: marked again at the group's point
         {0.6, 0.6, 0.0, 2, 0, true},       // unconstrained ...
         {0.6, 0.6, 0.0, 2, dx, false},     // ... but its duplicate is: marked
         {0.3, 0.7, -0.05, 3, dx, true},    // hidden
         {0.7, 0.3, 0.0, 4, dy, true},      // constrained in y only
         {0.5, 0.5, 0.0, 5, dx, false}});   // not shown
  hl::dspconstraints(scene(), 1);
  EXPECT_EQ(octagons(0.3, 0.3), 2);
  EXPECT_EQ(octagons(0.6, 0.6), 1);
  EXPECT_EQ(octagons(0.3, 0.7) + octagons(0.7, 0.3) + octagons(0.5, 0.5), 0);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display x-displacement constraint"});
  c.texts.clear();
  hl::dspconstraints(scene(), 5);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display y-rotation constraint    "});
}

TEST_F(Hlnodes, SymmetryPlaneNodesAndItsWarnings) {
  nodes({{0.5, 0.3, 0.0, 1, 0, true},      // on the plane x = 0, on the surface
         {0.5, 0.5, 0.05, 2, 0, true},     // on it, in front
         {0.5, 0.7, -0.05, 3, 0, true},    // on it, hidden
         {0.7, 0.5, 0.0, 4, 0, true},      // off it
         {0.5, 0.2, 0.0, 5, 0, false}});   // not shown
  Featview f;
  f.planes.resize(2);
  std::copy_n("symm", 4, f.planes[0].type);
  f.planes[0].normal[0] = 1.0, f.planes[0].tol = 1e-6;
  std::copy_n("ston", 4, f.planes[1].type);
  setfeatview(f);
  const auto none = run([&] { hl::dspsymmnodes(scene(), 1); });
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(octagons(0.5, 0.3), 1);
  EXPECT_EQ(octagons(0.5, 0.5), 1);
  EXPECT_EQ(octagons(0.5, 0.7) + octagons(0.7, 0.5) + octagons(0.5, 0.2), 0);
  c.segs.clear(), c.texts.clear();
  EXPECT_EQ(run([&] { hl::dspsymmnodes(scene(), 0); }),
            std::vector<std::string>{" warning - symmetry plane        0 does not exist"});
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display nodes of symmetry plane        0"});
  EXPECT_EQ(run([&] { hl::dspsymmnodes(scene(), 2); }),
            std::vector<std::string>{" warning - plane        2 is not a symmetry plane"});
  EXPECT_TRUE(c.segs.empty());
}

TEST_F(Hlnodes, NodalConditionRecordsOfTheKindSought) {
  nodes({{0.2, 0.2, 0.0, 1, 0, true},
         {0.4, 0.4, 0.0, 2, 0, true},
         {0.6, 0.6, 0.0, 3, 0, true},
         {0.8, 0.8, -0.05, 4, 0, true}});
  record(1, 0, 0, 0, 0, 0, 3);   // temperature boundary
  record(2, 0, 0, 0, 0, 0, 4);   // initial temperature
  record(3, 2, 0, 0, 0, 0, 5);   // stone wall 2
  record(4, 0, 0, 0, 0, 0, 3);   // hidden
  record(99, 0, 0, 0, 0, 0, 3);  // a node outside the mesh: skipped
  Featview f;
  f.planes.resize(2);
  std::copy_n("symm", 4, f.planes[0].type);
  std::copy_n("ston", 4, f.planes[1].type);
  setfeatview(f);
  struct Row {
    hxint kind, wall;
    const char* title;
    double x;
  };
  const Row rows[] = {{14, 0, "Hexmaker display tempurature boundary", 0.2},
                      {13, 0, "Hexmaker display initial tempuratures", 0.4},
                      {16, 2, "Hexmaker display stone wall        2", 0.6}};
  for (const Row& row : rows) {
    c.segs.clear(), c.texts.clear();
    EXPECT_TRUE(run([&] { hl::dspnodeconds(scene(), row.kind, row.wall); }).empty());
    EXPECT_EQ(texts(), std::vector<std::string>{row.title});
    EXPECT_EQ(c.segs.size(), 8U) << row.kind;
    EXPECT_EQ(octagons(row.x, row.x), 1) << row.kind;
  }
  // A stone wall number naming a symmetry plane.
  c.segs.clear();
  EXPECT_EQ(run([&] { hl::dspnodeconds(scene(), 16, 1); }),
            std::vector<std::string>{" warning - stone wall        1 does not exist"});
  EXPECT_TRUE(c.segs.empty());
}

TEST_F(Hlnodes, JointNodesAndTheirPlaces) {
  // Label cells and raster cells coincide at 512.
  r.resize(512, 512);
  hl::rasterfillrect(r, 1000, 0, 511, 0, 511);
  nodes({{0.3, 0.3, 0.0, 1, 0, true}, {0.6, 0.6, -0.05, 2, 0, true}, {0.5, 0.3, 0.0, 3, 0, true}});
  std::array<hxint, 20> sph{};
  sph[0] = 1, sph[1] = 1, sph[2] = 2;  // spherical, its second node hidden
  setfeatjoint(1, sph);
  std::array<hxint, 20> shared{};
  shared[0] = 10;
  for (int k = 1; k <= 12; ++k) shared[static_cast<std::size_t>(k)] = k <= 3 ? k : 0;
  shared[5] = 3, shared[9] = 1;  // gaps packed away: nodes 1, 2, 3, 3, 1
  setfeatjoint(2, shared);
  EXPECT_TRUE(run([&] { hl::dspjoint(scene(), 1); }).empty());
  EXPECT_EQ(texts(), (std::vector<std::string>{"Hexmaker display Spherical Joint" + std::string(12, ' ') + "1", "1"}));
  EXPECT_EQ(octagons(0.3, 0.3), 1);
  EXPECT_EQ(c.segs.size(), 8U);
  // The shared constraint: five slots; node 1 is labelled "1" and its
  // second slot "5" collides with it and is left out, its octagon kept.
  c.segs.clear(), c.texts.clear();
  hl::dspjoint(scene(), 2);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Hexmaker display Constraints" + std::string(16, ' ') + "2", "1", "3"}));
  EXPECT_EQ(octagons(0.3, 0.3), 2);
  EXPECT_EQ(octagons(0.5, 0.3), 2);
  c.segs.clear(), c.texts.clear();
  EXPECT_EQ(run([&] { hl::dspjoint(scene(), 301); }),
            std::vector<std::string>{" error - joint number must be between 0 and 300"});
  EXPECT_EQ(run([&] { hl::dspjoint(scene(), 0); }),
            std::vector<std::string>{" warning - joint   0 is not defined"});
  EXPECT_EQ(run([&] { hl::dspjoint(scene(), 3); }),
            std::vector<std::string>{" warning - joint   3 is not defined"});
  EXPECT_TRUE(c.texts.empty());
  EXPECT_TRUE(c.segs.empty());
}

// The ends of the recorded pieces nearest to a point.
double nearest(const hl::Recsink& o, double x, double y) {
  double best = 1e9;
  for (std::size_t k = 0; k + 1 < o.seg.size(); k += 2) best = std::min(best, std::hypot(o.seg[k] - x, o.seg[k + 1] - y));
  return best;
}

TEST_F(Hlnodes, NodalLoadArrowsPointAlongTheLoadOnTheSideInFront) {
  r.resize(128, 128);
  nodes({{0.5, 0.5, 0.0, 1, 0, true}, {0.25, 0.25, 0.0, 2, 0, false}, {0.75, 0.25, 0.0, 3, 0, true}});
  // The node's cells at its depth; the rest empty.
  hl::rasterfillrect(r, 1000, 62, 66, 62, 66);
  hl::rasterfillrect(r, 1000, 30, 34, 94, 98);
  const hl::Itemctx sc = scene(4.0);  // arrows 0.08 long, heads 0.02
  struct Row {
    double f;
    bool behind;         // a nearer face over P+
    double hx, tx;       // where the head and the tail end
  };
  // A negative factor turns the arrow: its head at the node, its tail on
  // the +u side, pointing along -u.
  const Row rows[] = {{2.0, false, 0.58, 0.5}, {-2.0, false, 0.5, 0.58}, {2.0, true, 0.5, 0.42}};
  for (const Row& row : rows) {
    scrreset();
    meshreset();
    record(1, 7, 1.0, 0.0, 0.0, row.f, 0);
    record(2, 7, 1.0, 0.0, 0.0, 2.0, 0);  // not shown (nor its group)
    record(3, 7, 0.0, 0.0, 0.0, 2.0, 0);  // nothing to draw
    record(1, 8, 5.0, 0.0, 0.0, 2.0, 0);  // another curve
    if (row.behind) hl::rasterfillrect(r, 2000, 70, 80, 60, 68);
    hl::Recsink out;
    c.texts.clear();
    EXPECT_TRUE(run([&] { hl::dspnodeloads(sc, 6, 7, out); }).empty());
    EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display forces        7 at  2.000E+00"});
    EXPECT_LT(nearest(out, row.tx, 0.5), 1.5 / 128) << row.f;
    // The head strokes go back 0.02 toward the tail and 0.02 across.
    const double back = row.hx + (row.tx > row.hx ? 0.02 : -0.02);
    EXPECT_LT(nearest(out, back, 0.52), 1.5 / 128) << row.f << row.behind;
    EXPECT_LT(nearest(out, back, 0.48), 1.5 / 128) << row.f << row.behind;
    if (row.behind) hl::rasterfillrect(r, 0, 70, 80, 60, 68);
  }
  // The warnings, each ending the routine before its heading.
  scrreset();
  meshreset();
  record(1, 7, 0.0, 0.0, 0.0, 2.0, 0);
  hl::Recsink out;
  c.texts.clear();
  EXPECT_EQ(run([&] { hl::dspnodeloads(sc, 6, -1, out); }),
            std::vector<std::string>{" warning - load surface       -1 does not exist"});
  EXPECT_EQ(run([&] { hl::dspnodeloads(sc, 6, 3, out); }),
            std::vector<std::string>{" warning - load curve        3 not used"});
  EXPECT_EQ(run([&] { hl::dspnodeloads(sc, 6, 7, out); }),
            std::vector<std::string>{" warning - load surface        7 amplitude zero"});
  EXPECT_EQ(run([&] { hl::dspnodeloads(sc, 56, 0, out); }),
            std::vector<std::string>{" warning - no initial velocities found"});
  EXPECT_TRUE(c.texts.empty());
  EXPECT_EQ(out.count(), 0);
}

TEST_F(Hlnodes, LocalSystemsDrawOneOrThreeAxes) {
  nodes({{0.3, 0.3, 0.0, 1, 0, true}, {0.6, 0.6, 0.0, 2, 0, true}, {0.7, 0.3, -0.05, 3, 0, true}});
  auto local = [](hxint node, hxint kind, hxint code) {
    const hxint rec[10] = {node, 0, bits(1.0), bits(0.0), bits(0.0), code, kind, bits(0.0), bits(1.0), bits(0.0)};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond, 1);
  };
  local(1, 46, dx);
  local(2, 47, dx);
  local(3, 47, dx);  // hidden
  local(2, 47, dy);  // another direction
  hl::dsplocalaxes(scene(), 1);
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display local system x-displacement constraint"});
  std::set<hxint> at1, at2;
  for (const auto& g : c.segs) {
    if (std::hypot(g.x1 - 0.3, g.y1 - 0.3) < 1e-9) at1.insert(g.pen);
    if (std::hypot(g.x1 - 0.6, g.y1 - 0.6) < 1e-9) at2.insert(g.pen);
    EXPECT_GT(std::hypot(g.x1 - 0.7, g.y1 - 0.3), 0.001);
  }
  EXPECT_EQ(at1.size(), 1U);
  EXPECT_EQ(at2.size(), 3U);
}

TEST_F(Hlnodes, LoadSurfaceArrowsShowOneComponent) {
  r.resize(128, 128);
  nodes({{0.5, 0.5, 0.0, 1, 0, true}, {0.25, 0.75, 0.0, 2, 0, true}});
  hl::rasterfillrect(r, 1000, 62, 66, 62, 66);
  hl::rasterfillrect(r, 1000, 30, 34, 30, 34);
  const hl::Itemctx sc = scene(4.0);
  record(1, 2, 3.0, 1.0, 0.0, 1.0, 25);  // |v| f = 3.16: the largest
  record(2, 2, 1.0, 0.0, 0.0, 1.0, 25);  // no y component: no y arrow
  hl::Recsink out;
  EXPECT_TRUE(run([&] { hl::dsploadarrows(sc, 2, 2, out); }).empty());
  EXPECT_EQ(texts(), std::vector<std::string>{"Hexmaker display y-moments        2 at  3.162E+00"});
  // One arrow at node 1 along y: from P+ 0.08 / 3.16 up into the node.
  EXPECT_GT(out.count(), 0);
  for (std::size_t k = 0; k < out.seg.size(); k += 2) EXPECT_NEAR(out.seg[k], 0.5, 0.03);
  EXPECT_LT(nearest(out, 0.5, 0.5 + 0.08 / std::sqrt(10.0)), 1.5 / 128);
  // The x component: both nodes.
  hl::Recsink both;
  hl::dsploadarrows(sc, 2, 1, both);
  EXPECT_LT(nearest(both, 0.25 + 0.08 / std::sqrt(10.0), 0.75), 1.5 / 128);
  EXPECT_LT(nearest(both, 0.5 + 0.08 * 3.0 / std::sqrt(10.0), 0.5), 1.5 / 128);
  // A negative factor turns the arrow: its head at P+, 0.1 above the node,
  // rather than at the node (token 16: heads 0.08, spread 1 / 3.16).
  for (const double f : {1.0, -1.0}) {
    scrreset();
    meshreset();
    record(1, 4, 0.0, 1.0, 0.0, f, 25);
    record(2, 4, 0.0, 3.16, 0.0, 1.0, 25);
    hl::Recsink big;
    hl::dsploadarrows(scene(16.0), 4, 2, big);
    // The strokes go back and across by 0.08 spread.
    const double head = f > 0.0 ? 0.5 : 0.5 + 0.32 / 3.16, back = head + (f > 0.0 ? 0.08 : -0.08) / 3.16;
    EXPECT_LT(nearest(big, 0.5 + 0.08 / 3.16, back), 1.5 / 128) << f;
    EXPECT_LT(nearest(big, 0.5 - 0.08 / 3.16, back), 1.5 / 128) << f;
  }
  c.texts.clear();
  EXPECT_EQ(run([&] { hl::dsploadarrows(sc, -1, 1, out); }),
            std::vector<std::string>{" warning - load surface       -1 does not exist"});
  EXPECT_EQ(run([&] { hl::dsploadarrows(sc, 5, 1, out); }),
            std::vector<std::string>{" warning - load curve        5 not used"});
  record(1, 6, 0.0, 0.0, 0.0, 1.0, 25);
  EXPECT_EQ(run([&] { hl::dsploadarrows(sc, 6, 1, out); }),
            std::vector<std::string>{" warning - load surface        6 amplitude zero"});
  EXPECT_TRUE(c.texts.empty());
}

}  // namespace hlnodecondtest
