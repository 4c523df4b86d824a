// The scene projection: the axis box margin and ticks, the selected nodes,
// the depth normalisation and slice depth of both views, the pan offsets;
// the tick values; the map of the shown nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/matrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/view/projscene.h"
#include "graphics/view/ticks.h"
#include "graphics/view/viewstate.h"
#include "part/bitfield.h"
#include "part/parttable.h"

namespace {

using namespace hx;

std::vector<hxint> ticks(const Axisticks& t, int a) {
  return std::vector<hxint>(t.ticks[a], t.ticks[a] + t.count[a]);
}

TEST(Ticks, StepsAndFirstTicks) {
  const double a[3] = {0, 0, 0}, b[3] = {10, 10, 10};
  Axisticks t = tickvalues3(a, b);
  EXPECT_EQ(t.exponent, 0.0);
  EXPECT_EQ(ticks(t, 2), (std::vector<hxint>{0, 2, 4, 6, 8}));
  const double c[3] = {3, 3, 3}, d[3] = {7, 7, 7};
  t = tickvalues3(c, d);
  EXPECT_EQ(t.exponent, -1.0);
  EXPECT_EQ(ticks(t, 0), (std::vector<hxint>{35, 40, 45, 50, 55, 60, 65}));
  const double e[3] = {-10, -10, -10}, f[3] = {10, 10, 10};
  t = tickvalues3(e, f);
  EXPECT_EQ(ticks(t, 1), (std::vector<hxint>{-5, 0, 5}));
  t = tickvalues3(a, a);  // all extents zero: no ticks
  EXPECT_EQ(t.count[0] + t.count[1] + t.count[2], 0);
  const double g[2] = {0, 0}, h[2] = {1, 10};
  t = tickvalues2(g, h);
  EXPECT_LE(t.count[0], ticksmax);
  EXPECT_GT(t.count[1], 0);
}

struct Projection : ::testing::Test {
  void SetUp() override {
    graphics::viewstate = Viewstate{};
    graphics::depthset = Depthset{};
    graphics::viewstate.scale = 1.0;
    viewrefresh(graphics::viewstate);
  }
  const double one[3] = {1.0, 1.0, 1.0};
  double none[1] = {0.0};  // no nodes
};

TEST_F(Projection, TheAxisBoxGetsASmallMarginButNotOnAFlatAxis) {
  const double lo[3] = {0, 0, 1}, hi[3] = {10, 10, 1};
  const double scale[3] = {2.0, 1.0, 1.0};
  hxint count = 0;
  projscene(0, none, none, none, none, none, none, lo, hi, scale, 0.0, nullptr,
            1.0, count, 0);
  const Axisgeom& a = viewstate.axis;
  // Parallel, centre 0, view scale 1: window x is 2 x + 0.5 on this axis scale.
  // Corner 1 is (x+, y-, z-); 0.004 x 10 is capped at 0.02, then divided by
  // the axis scale factor.
  EXPECT_NEAR(a.x[1], 2.0 * (10.0 + 0.01) + 0.5, 1e-12);
  EXPECT_NEAR(a.y[1], -0.02 + 0.5, 1e-12);
  EXPECT_NEAR(a.z[1], 1.0, 1e-12);  // the flat z keeps no margin
  EXPECT_EQ(a.ticks.count[0], 5);
  EXPECT_EQ(a.total, a.ticks.count[0] + a.ticks.count[1] + a.ticks.count[2]);
  // The first tick's first segment lies along y at x = 0 on the edge (y-, z-).
  EXPECT_NEAR(a.x[9], 0.5, 1e-12);
  EXPECT_NEAR(a.y[10] - a.y[9], 0.02, 1e-12);
}

TEST_F(Projection, SelectedNodesAndThePanOffsets) {
  const double x[3] = {0.1, 0.2, 0.3}, y[3] = {0, 0, 0}, z[3] = {0, 0, 0};
  const hxint sel[3] = {1, 1, 2};
  double wx[3], wy[3], d[3];
  hxint count = 0;
  const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
  graphics::viewstate.panflag = 1;
  graphics::viewstate.pan[0] = 0.25;
  projscene(3, wy, wx, d, x, y, z, lo, hi, one, 0.0, sel, 1.0, count, 1);
  ASSERT_EQ(count, 2);
  EXPECT_DOUBLE_EQ(wx[0], 0.1 + 0.5 - 0.25);
  EXPECT_DOUBLE_EQ(wx[1], 0.3 + 0.5 - 0.25);
  // The axis points are shifted once, as the nodes are.
  EXPECT_NEAR(viewstate.axis.x[1], 1.0 + 0.004 + 0.5 - 0.25, 1e-12);
}

TEST_F(Projection, DepthNormalisationAndSliceDepth) {
  const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
  hxint count = 0;
  graphics::depthset.sliceoff = 0.25;
  projscene(0, none, none, none, none, none, none, lo, hi, one, 0.0, nullptr,
            1.0, count, 0);
  EXPECT_DOUBLE_EQ(depthset.slicedepth, 1.25);
  EXPECT_DOUBLE_EQ(viewstate.farside, -0.5);
  EXPECT_DOUBLE_EQ(viewstate.depthfactor, 1.0);
  graphics::depthset.sliceoff = 0.0;
  projscene(0, none, none, none, none, none, none, lo, hi, one, 0.3, nullptr,
            1.0, count, 0);
  EXPECT_NEAR(viewstate.farside, -0.094192, 1e-6);
  EXPECT_NEAR(viewstate.depthfactor, 4.75630, 1e-5);
  EXPECT_NEAR(depthset.slicedepth, 0.45341, 1e-5);
}

struct Shown : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(wainit(100000));
    parmset(parm::nparts, 2);
    wasetlenmin(wa::parttab44, 2 * partintwords);
    wasetlenmin(wa::matheader, 2 * matheaderwords);
    wacommit();
    for (hxint p = 1; p <= 2; ++p) {
      setpartint(p, Partint::display, 1);
      setpartint(p, Partint::firstnode, p == 1 ? 1 : 11);
      setpartint(p, Partint::lastnode, p == 1 ? 10 : 20);
    }
    setpartint(2, Partint::display, 0);
    setmatint(1, Matint::display, 1);
    setmatint(2, Matint::display, 0);
  }
  static std::vector<hxint> marked(const std::vector<std::int64_t>& map, hxint n) {
    std::vector<hxint> out;
    for (hxint k = 1; k <= n; ++k)
      if (bfget1(map.data(), k - 1) != 0) out.push_back(k);
    return out;
  }
};

TEST_F(Shown, NodesOfShownElementsPartsAndJoints) {
  const std::int64_t p1 = std::int64_t{1} << 28, p2 = std::int64_t{2} << 28;
  const std::vector<std::int64_t> rec6 = {
      1, 2, 3, 4, p1 | 1, 1,    // a face of part 1, material 1
      5, 6, 7, 8, p1 | 2, 2,    // material 2 is hidden
      9, 10, 10, 9, p2 | 1, 3,  // part 2 is hidden
      12, 13, 0, 0, p1 | 1, 4,  // a 1D entry: nodes 12 and 13
  };
  const std::vector<std::int64_t> noderecs = {5, 0, 0, 0, 0, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0};
  std::vector<std::int64_t> joints(20, 0);
  joints[0] = 1;
  joints[1] = 18;
  joints[2] = 25;  // beyond the node count: not set
  Shownnodes s;
  s.rec6 = rec6.data();
  s.end3 = 3;
  s.end2 = 3;
  s.end1 = 4;
  s.noderecs = noderecs.data();
  s.nnoderecs = 2;
  s.joints = joints.data();
  s.njoints = 1;
  std::vector<std::int64_t> map(1, -1);
  activenodemap(s, 20, map.data());
  EXPECT_EQ(marked(map, 20), (std::vector<hxint>{1, 2, 3, 4, 5, 12, 13, 18}));
  for (bool& c : s.classes) c = false;
  activenodemap(s, 20, map.data());
  EXPECT_EQ(marked(map, 20), (std::vector<hxint>{5, 18}));
}

TEST_F(Shown, DependentNodesOfTheConstraintEquations) {
  // Two equations, ids 3 and 4, on the dependent nodes 9 and 17 (the
  // record: its length, the term count, the id, the dependent node and its
  // freedom, the kind of the terms, the terms, the constant).
  const std::vector<hxint> recs = {7, 0, 3, 9, 1, 2, 0, 7, 0, 4, 17, 2, 2, 0};
  waensure(wa::mpcerec, static_cast<hxint>(recs.size()));
  for (std::size_t k = 0; k < recs.size(); ++k) wasetint(wa::mpcerec, static_cast<hxint>(k) + 1, recs[k]);
  Shownnodes s;
  for (bool& c : s.classes) c = false;
  std::vector<std::int64_t> map(1, -1);
  activenodemap(s, 20, map.data());
  EXPECT_EQ(marked(map, 20), (std::vector<hxint>{9, 17}));
}

}  // namespace
