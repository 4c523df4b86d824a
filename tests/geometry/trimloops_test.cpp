// The trimming loops of trimmed surfaces: the clean-up, the list removals
// and the self-crossing cut of closed loops, the small parameter-plane operations,
// parameter-space curves sampled on a NURBS patch and on another surface,
// and closed 3D curves projected onto a cylinder across its seam.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/curves/polytools.h"
#include "geometry/iges/igesdir.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/trimming/bndloop.h"
#include "geometry/trimming/crv3dsrfmap.h"
#include "geometry/trimming/igescurvbox.h"
#include "geometry/trimming/igescrvmap.h"
#include "geometry/trimming/poleside.h"
#include "geometry/trimming/polyfit.h"
#include "geometry/trimming/uvloop.h"
#include "tests/geometry/igesrecs.h"

namespace {

using namespace hx;
constexpr double pi = std::numbers::pi;

double area(const std::vector<double>& u, const std::vector<double>& v, hxint n) {
  double a = 0.0;
  for (hxint k = 0; k + 1 < n; ++k)
    a += u[static_cast<std::size_t>(k)] * v[static_cast<std::size_t>(k + 1)] -
         u[static_cast<std::size_t>(k + 1)] * v[static_cast<std::size_t>(k)];
  return 0.5 * a;
}

TEST(Bndloop, ListdelMovesTheTailDownAndLeavesTheCount) {
  std::vector<double> l{1, 2, 3, 4};
  listdel(l, 4, 2);
  EXPECT_EQ(l, (std::vector<double>{1, 3, 4, 4}));
  listdelb(l, 3, 3);  // i >= n: nothing
  EXPECT_EQ(l, (std::vector<double>{1, 3, 4, 4}));
}

TEST(Bndloop, BndsecdelKeepsTheSectionsAfterARemoval) {
  struct Case {
    std::vector<hxint> s;
    hxint a;
    std::vector<hxint> want;
  };
  const Case cases[] = {
      {{1, 5, 9, 13}, 7, {1, 5, 8, 12}},     // inside section 2
      {{1, 5, 6, 13}, 6, {1, 5, 12}},        // section 2 emptied
      {{1, 5, 9, 11}, 10, {1, 5, 10}},       // the last section too short: merged
      {{1, 4}, 2, {1, 3}},                   // one section keeps its end marker
  };
  for (const Case& c : cases) {
    std::vector<hxint> s = c.s;
    hxint ns = static_cast<hxint>(s.size());
    bndsecdel(s, ns, c.a);
    s.resize(static_cast<std::size_t>(ns));
    EXPECT_EQ(s, c.want) << c.a;
  }
}

// A closed loop by sections: each section's points from its corner on,
// the loop closed by a repeat of its first point.
struct Secloop {
  std::vector<double> x, y;
  std::vector<hxint> S;
};
Secloop secloop(const std::vector<std::vector<std::array<double, 2>>>& secs) {
  Secloop l;
  for (const auto& sec : secs) {
    l.S.push_back(static_cast<hxint>(l.x.size() + 1));
    for (const auto& p : sec) l.x.push_back(p[0]), l.y.push_back(p[1]);
  }
  l.x.push_back(l.x.front()), l.y.push_back(l.y.front());
  l.S.push_back(static_cast<hxint>(l.x.size()));
  return l;
}
using Pts = std::vector<std::array<double, 2>>;
// count points from (x, y) in steps (dx, dy).
std::vector<std::array<double, 2>> side(double x, double y, double dx, double dy, int count) {
  std::vector<std::array<double, 2>> s;
  for (int k = 0; k < count; ++k) s.push_back({x + k * dx, y + k * dy});
  return s;
}
std::vector<std::array<double, 2>> operator+(std::vector<std::array<double, 2>> a,
                                             const std::vector<std::array<double, 2>>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(Bndloop, TheCleanUpCutsCornerLoopsAndSweepsAndWalksTheLoop) {
  // The square of side 10 sampled at 1, a section from each corner.
  const Secloop square = secloop({side(0, 0, 1, 0, 10), side(10, 0, 0, 1, 10), side(10, 10, -1, 0, 10),
                                  side(0, 10, 0, -1, 10)});
  const Secloop tri = secloop({{{0, 0}, {10, 0}, {0, 10}}});
  const double h = 1e-5 * std::cos(0.03), e = 1e-5 * std::sin(0.03);  // a short leg 0.03 off the line
  const double f = 1e-5 * std::cos(0.045), g = 1e-5 * std::sin(0.045);
  struct Case {
    const char* what;
    Secloop in;
    bool unloop;
    Secloop want;
    hxint flag;
  };
  const std::vector<Case> cases = {
      {"the first side overshoots the second's start", 
       secloop({side(0, 0, 1, 0, 11) + side(10.5, 0, 0, 0, 1), Pts{{10, -0.5}} + side(10, 1, 0, 1, 9),
                side(10, 10, -1, 0, 10), side(0, 10, 0, -1, 10)}),
       false, square, 1},
      {"the same in bndunloop2d",
       secloop({side(0, 0, 1, 0, 11) + side(10.5, 0, 0, 0, 1), Pts{{10, -0.5}} + side(10, 1, 0, 1, 9),
                side(10, 10, -1, 0, 10), side(0, 10, 0, -1, 10)}),
       true, square, 1},
      {"the last side overshoots the first's start: the loop starts and ends at the crossing",
       secloop({Pts{{-0.5, 0}} + side(1, 0, 1, 0, 9), side(10, 0, 0, 1, 10), side(10, 10, -1, 0, 10),
                side(0, 10, 0, -1, 10) + side(0, -0.5, 0, 0, 1)}),
       false, square, 1},
      {"a crossing seven segments before the corner stays",
       secloop({side(0, 0, 1, 0, 18), side(10, -7, 0, 1, 17), side(10, 10, -1, 0, 10), side(0, 10, 0, -1, 10)}),
       false,
       secloop({side(0, 0, 1, 0, 18), side(10, -7, 0, 1, 17), side(10, 10, -1, 0, 10), side(0, 10, 0, -1, 10)}),
       0},
      {"a repeated point goes",
       secloop({side(0, 0, 1, 0, 10), side(10, 0, 0, 1, 6) + side(10, 5, 0, 1, 5), side(10, 10, -1, 0, 10),
                side(0, 10, 0, -1, 10)}),
       false, square, 0},
      {"and a near repeat",
       secloop({side(0, 0, 1, 0, 10), side(10, 0, 0, 1, 6) + Pts{{10, 5 + 5e-6}} + side(10, 6, 0, 1, 4),
                side(10, 10, -1, 0, 10), side(0, 10, 0, -1, 10)}),
       true, square, 0},
      {"a spike 0.008 rad wide goes in bndcross2d",
       secloop({{{0, 0}, {4, 0}, {4, 1}, {6, 1}, {4, 1.016}, {4, 4}, {0, 4}}}), false,
       secloop({{{0, 0}, {4, 0}, {4, 1}, {4, 1.016}, {4, 4}, {0, 4}}}), 0},
      {"and stays in bndunloop2d",
       secloop({{{0, 0}, {4, 0}, {4, 1}, {6, 1}, {4, 1.016}, {4, 4}, {0, 4}}}), true,
       secloop({{{0, 0}, {4, 0}, {4, 1}, {6, 1}, {4, 1.016}, {4, 4}, {0, 4}}}), 0},
      {"a spike 0.001 rad wide goes in both",
       secloop({{{0, 0}, {4, 0}, {4, 1}, {6, 1}, {4, 1.002}, {4, 4}, {0, 4}}}), true,
       secloop({{{0, 0}, {4, 0}, {4, 1}, {4, 1.002}, {4, 4}, {0, 4}}}), 0},
      {"a sliver folded back over its neighbour is merged away",
       secloop({{{0, 0}, {6, 0}, {6, 5e-5}, {4, 5e-5}, {4, 10}, {0, 10}}}), false,
       secloop({{{0, 0}, {4, 0}, {4, 10}, {0, 10}}}), 0},
      {"an angle above 3.1 rad beside a short segment goes",
       secloop({{{0, 0}, {5, 0}, {5 + h, e}, {10, 0}, {10, 10}, {0, 10}}}), false,
       secloop({{{0, 0}, {5 + h, e}, {10, 0}, {10, 10}, {0, 10}}}), 0},
      {"one below it stays",
       secloop({{{0, 0}, {5, 0}, {5 + f, g}, {10, 0}, {10, 10}, {0, 10}}}), false,
       secloop({{{0, 0}, {5, 0}, {5 + f, g}, {10, 0}, {10, 10}, {0, 10}}}), 0},
      {"bndunloop2d keeps a corner there, and loses the point after it",
       secloop({{{0, 0}}, {{5, 0}, {5 + h, e}, {10, 0}, {10, 10}, {0, 10}}}), true,
       secloop({{{0, 0}}, {{5, 0}, {10, 0}, {10, 10}, {0, 10}}}), 0},
      {"bndcross2d does not",
       secloop({{{0, 0}}, {{5, 0}, {5 + h, e}, {10, 0}, {10, 10}, {0, 10}}}), false,
       secloop({{{0, 0}, {5 + h, e}, {10, 0}, {10, 10}, {0, 10}}}), 0},
      {"a section whose only point goes is dropped",
       secloop({{{0, 0}}, {{10, 0}}, {{10, 0}, {10, 10}, {0, 10}}}), false,
       secloop({{{0, 0}}, {{10, 0}, {10, 10}, {0, 10}}}), 0},
      {"a loop of four points is only swept", tri, false, tri, 0},
  };
  for (const Case& c : cases) {
    Secloop l = c.in;
    hxint n = static_cast<hxint>(l.x.size()), ns = static_cast<hxint>(l.S.size()), flag = -1;
    if (c.unloop) bndunloop2d(l.x, l.y, n, l.S, ns, flag);
    else bndcross2d(l.x, l.y, n, l.S, ns, flag);
    l.x.resize(static_cast<std::size_t>(n)), l.y.resize(static_cast<std::size_t>(n));
    l.S.resize(static_cast<std::size_t>(ns));
    EXPECT_EQ(flag, c.flag) << c.what;
    EXPECT_EQ(l.x, c.want.x) << c.what;
    EXPECT_EQ(l.y, c.want.y) << c.what;
    EXPECT_EQ(l.S, c.want.S) << c.what;  // the end marker always n
  }
  // Sections that do not fit the loop make it one section.
  Secloop bad = secloop({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
  bad.S = {1, 3, 9};
  hxint bn = 5, bns = 3, bflag = -1;
  bndunloop2d(bad.x, bad.y, bn, bad.S, bns, bflag);
  EXPECT_EQ(bns, 2);
  EXPECT_EQ(bad.S, (std::vector<hxint>{1, 5}));
  EXPECT_EQ(bn, 5);
  // Where every segment is short a loop of five points is walked and
  // shortened; the four-point one above was not.
  const double g0 = geomset().getol;
  setgetol(1e5);
  Secloop l = secloop({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
  hxint n = 5, ns = 2, flag = 0;
  bndcross2d(l.x, l.y, n, l.S, ns, flag);
  EXPECT_LT(n, 5);
  l = tri, n = 4, ns = 2;
  bndcross2d(l.x, l.y, n, l.S, ns, flag);
  EXPECT_EQ(n, 4);
  setgetol(g0);
}

TEST(Bndloop, BndloopcutCutsTheSmallerPartOfAFigureEight) {
  struct Case {
    std::vector<double> x, y;
    std::vector<double> wx, wy;  // the result
  };
  const Case cases[] = {
      // A square with a little loop at one corner: the loop goes, the
      // crossing (2, 2) takes its place.
      {{0, 2, 2, 2.4, 2.4, 2, 0, 0},
       {0, 0, 2.4, 2.4, 2, 2, 2, 0},
       {0, 2, 2, 0, 0},
       {0, 0, 2, 2, 0}},
      // The same cut where the part between the crossing segments is the
      // smaller one, (1, 0) then closing the rest.
      {{0, 2, 3, 3, 1, 1, 0}, {0, 0, 0, 1, 1, -1, 0}, {0, 1, 1, 0}, {0, 0, -1, 0}},
      // The part between them is the larger one: only it stays, from the
      // crossing (1, 0) back to it.
      {{0, 2, 3, 4, 4, 1, 1, 0}, {0, 0, 0, 0, 1, 1, -1, 0}, {1, 2, 3, 4, 4, 1, 1}, {0, 0, 0, 0, 1, 1, 0}},
      // No crossing: unchanged.
      {{0, 1, 1, 0, 0}, {0, 0, 1, 1, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    std::vector<double> x = c.x, y = c.y, w1 = c.x, w2 = c.y, w3(c.x.size(), 7.0);
    hxint n = static_cast<hxint>(x.size());
    bndloopcut(x, y, w1, w2, w3, n);
    x.resize(static_cast<std::size_t>(n)), y.resize(static_cast<std::size_t>(n));
    EXPECT_EQ(x, c.wx);
    EXPECT_EQ(y, c.wy);
    EXPECT_EQ(w3[0], 7.0);
  }
}

TEST(Uvloop, UvclampMovesANearPointAndRefusesAFarOne) {
  struct Case {
    double u, v;
    bool out;
    double cu, cv;
  };
  const Case cases[] = {{1.01, 0.5, false, 1.0, 0.5}, {1.03, 0.5, true, 1.03, 0.5}, {0.5, -0.01, false, 0.5, 0.0},
                        {0.5, -0.05, true, 0.5, -0.05}, {0.2, 0.3, false, 0.2, 0.3}};
  for (const Case& c : cases) {
    double u = c.u, v = c.v;
    EXPECT_EQ(uvclamp(u, v, 0, 1, 0, 1, 0.02), c.out) << c.u << " " << c.v;
    if (!c.out) {
      EXPECT_EQ(u, c.cu);
      EXPECT_EQ(v, c.cv);
    }
  }
}

TEST(Uvloop, FoldtestCodes) {
  const Vec3 a{0, 0, 0}, b{1, 0, 0}, c{0.5, 0.1, 0}, d{1.5, 0.1, 0};
  EXPECT_EQ(foldtest(a, a, b, c), 1);
  EXPECT_EQ(foldtest(a, b, b, c), 2);
  EXPECT_EQ(foldtest(a, b, c, c), 3);
  EXPECT_EQ(foldtest(a, b, c, d), 4);  // out, back, out again: a Z
  EXPECT_EQ(foldtest(a, b, d, Vec3{2, 0, 0}), 0);
}

TEST(Uvloop, UvresampleDropsDegenerateSegmentsAndInsertsOnlyWithRoom) {
  const std::vector<double> u{0, 1, 1, 1, 0}, v{0, 0, 0, 1, 1};
  std::vector<double> ou, ov;
  hxint n = 0;
  std::vector<hxint> s{1, 3, 5};
  hxint ns = 3;
  uvresample(5.0, u, v, 5, ou, ov, n, s, ns, 5);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(ou, (std::vector<double>{0, 1, 1, 0}));
  EXPECT_EQ(ns, 3);
  EXPECT_EQ(s, (std::vector<hxint>{1, 2, 4}));
  // With room, a segment longer than factor times the mean is cut evenly.
  const std::vector<double> lu{0, 0.1, 10}, lv{0, 0, 0};
  s = {1, 3}, ns = 2;
  uvresample(1.0, lu, lv, 3, ou, ov, n, s, ns, 100);
  EXPECT_EQ(n, 6);  // 9.9 / 3.33 rounds to 3 inserted points
  EXPECT_NEAR(ou[2], 0.1 + 9.9 / 4, 1e-12);
  EXPECT_EQ(s[1], 6);
}

TEST(Uvloop, Loopclose2dFindsTheCrossingOfTheEnds) {
  // An open loop whose ends overshoot across each other near (0, 0).
  std::vector<double> u{-0.1, 1, 2, 3, 3, 3, 2, 1, 0, 0, 0, 0}, v{0, 0, 0, 0, 1, 2, 2, 2, 2, 1, 0.5, -0.2};
  hxint first = 0, last = 0;
  bool found = false;
  loopclose2d(u, v, 12, first, last, found);
  ASSERT_TRUE(found);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 12);
  EXPECT_NEAR(u[0], 0.0, 1e-15);
  EXPECT_NEAR(v[11], 0.0, 1e-15);
  std::vector<double> w{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, z(10, 0.0);
  loopclose2d(w, z, 10, first, last, found);
  EXPECT_FALSE(found);
}

// The bowl z = u^2 + v^2 over [0, 1]^2 as the sampler sees it; knots
// with a crease at u = 0.5 when asked.
Uvnurbs bowl(bool crease) {
  Uvnurbs s;
  s.at = [](double u, double v) { return Vec3{u, v, u * u + v * v}; };
  if (crease) {
    s.ku = 2, s.nu = 5, s.uknot = {0, 0, 0.3, 0.5, 0.5, 1, 1};
  } else {
    s.ku = 4, s.nu = 4, s.uknot = {0, 0, 0, 0, 1, 1, 1, 1};
  }
  s.kv = 4, s.nv = 4, s.vknot = {0, 0, 0, 0, 1, 1, 1, 1};
  return s;
}

struct Trimcurves : hxtest::Igesrecs {
  hxint curve(hxint e) { return igesparint(igesrecof(e), igespw::kindnum); }
};

TEST_F(Trimcurves, ACircleInAPatchsParametersClosesWithinTheTolerance) {
  const hxint circ = read(100, 0, {"100,0.,0.5,0.5,0.8,0.5,0.8,0.5;"});
  const hxint far = read(100, 0, {"100,0.,0.5,0.5,1.1,0.5,1.1,0.5;"});
  const hxint half = read(100, 0, {"100,0.,0.5,0.5,0.8,0.5,0.2,0.5;"});
  commit();
  const double reltol = 5e-5;
  double uvbox[4] = {bigreal, -bigreal, bigreal, -bigreal}, box[6] = {bigreal, -bigreal, bigreal, -bigreal, bigreal, -bigreal};
  Trimbnd b;
  ASSERT_EQ(igescrvmap(curve(circ), Uvplace{}, reltol, bowl(false), b, uvbox, box), crvmapok);
  const hxint n = b.count();
  ASSERT_GT(n, 20);
  EXPECT_EQ(b.secs, (std::vector<hxint>{1, n}));
  EXPECT_NEAR(b.u[0], b.u.back(), 1e-12);
  EXPECT_NEAR(b.v[0], b.v.back(), 1e-12);
  EXPECT_NEAR(uvbox[0], 0.2, 1e-12);
  EXPECT_NEAR(uvbox[1], 0.8, 1e-12);
  const double L = std::sqrt((box[1] - box[0]) * (box[1] - box[0]) + (box[3] - box[2]) * (box[3] - box[2]) +
                             (box[5] - box[4]) * (box[5] - box[4]));
  for (hxint k = 0; k + 1 < n; ++k) {
    const std::size_t q = static_cast<std::size_t>(k);
    EXPECT_NEAR(std::hypot(b.u[q] - 0.5, b.v[q] - 0.5), 0.3, 1e-12) << k;
    // Each chord's middle within the tolerance of the surface curve: the
    // arc's middle between the two points, on the bowl.
    const double a0 = std::atan2(b.v[q] - 0.5, b.u[q] - 0.5), a1 = std::atan2(b.v[q + 1] - 0.5, b.u[q + 1] - 0.5);
    double da = a1 - a0;
    if (da < -pi) da += 2 * pi;
    const double am = a0 + 0.5 * da, um = 0.5 + 0.3 * std::cos(am), vm = 0.5 + 0.3 * std::sin(am);
    const Vec3 c = 0.5 * (Vec3{b.u[q], b.v[q], b.u[q] * b.u[q] + b.v[q] * b.v[q]} +
                          Vec3{b.u[q + 1], b.v[q + 1], b.u[q + 1] * b.u[q + 1] + b.v[q + 1] * b.v[q + 1]});
    EXPECT_LE(norm(c - Vec3{um, vm, um * um + vm * vm}), 4 * reltol * L) << k;
  }
  // On the creased patch the loop is reported.
  ASSERT_EQ(igescrvmap(curve(circ), Uvplace{}, reltol, bowl(true), b, uvbox, box), crvmapcrease);
  // A circle 10% of the domain outside it; a half circle that stays open
  // (the point that would close it crosses nothing but its own start).
  EXPECT_EQ(igescrvmap(curve(far), Uvplace{}, reltol, bowl(false), b, uvbox, box), crvmapoutside);
  EXPECT_EQ(igescrvmap(curve(half), Uvplace{}, reltol, bowl(false), b, uvbox, box), crvmapopen);
}

TEST_F(Trimcurves, AnOpenCurveWhoseEndsCrossIsCutToItsLoopAndKeepsItsCrease) {
  // Its first and last segments cross at (0.2, 0.2).
  const hxint e = read(106, 12, {"106,2,5,0.02,0.2,0.,0.8,0.2,0.,0.8,0.8,0.,0.2,0.8,0.,0.2,0.02,0.;"});
  commit();
  for (const bool crease : {false, true}) {
    double uvbox[4] = {bigreal, -bigreal, bigreal, -bigreal}, box[6] = {bigreal, -bigreal, bigreal, -bigreal, bigreal, -bigreal};
    Trimbnd b;
    ASSERT_EQ(igescrvmap(curve(e), Uvplace{}, 5e-5, bowl(crease), b, uvbox, box), crease ? crvmapcrease : crvmapok);
    const hxint n = b.count();
    EXPECT_NEAR(b.u[0], 0.2, 1e-12);
    EXPECT_NEAR(b.v[0], 0.2, 1e-12);
    EXPECT_NEAR(b.u.back(), 0.2, 1e-12);
    EXPECT_NEAR(b.v.back(), 0.2, 1e-12);
    EXPECT_EQ(b.secs, (std::vector<hxint>{1, n}));
    EXPECT_NEAR(area(b.u, b.v, n), 0.36, 1e-9);
  }
}

TEST_F(Trimcurves, ARectangleOfFourLinesKeepsItsCornersAtTheJoints) {
  const hxint l1 = read(110, 0, {"110,0.2,0.2,0.,0.8,0.2,0.;"});
  const hxint l2 = read(110, 0, {"110,0.8,0.2,0.,0.8,0.6,0.;"});
  const hxint l3 = read(110, 0, {"110,0.8,0.6,0.,0.2,0.6,0.;"});
  const hxint l4 = read(110, 0, {"110,0.2,0.6,0.,0.2,0.2,0.;"});
  const hxint comp = composite({l1, l2, l3, l4});
  commit();
  Uvnurbs plane;
  plane.at = [](double u, double v) { return Vec3{u, v, 0.0}; };
  plane.ku = plane.kv = 2, plane.nu = plane.nv = 2, plane.uknot = plane.vknot = {0, 0, 1, 1};
  double uvbox[4] = {bigreal, -bigreal, bigreal, -bigreal}, box[6] = {bigreal, -bigreal, bigreal, -bigreal, bigreal, -bigreal};
  Trimbnd b;
  ASSERT_EQ(igescrvmap(curve(comp), Uvplace{}, 5e-5, plane, b, uvbox, box), crvmapok);
  // The corners, the middle of the fourth side and the first corner again.
  const std::vector<double> wu{0.2, 0.8, 0.8, 0.2, 0.2, 0.2}, wv{0.2, 0.2, 0.6, 0.6, 0.4, 0.2};
  ASSERT_EQ(b.count(), 6);
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_NEAR(b.u[k], wu[k], 1e-12) << k;
    EXPECT_NEAR(b.v[k], wv[k], 1e-12) << k;
  }
  // A section at each later member's first corner.
  EXPECT_EQ(b.secs, (std::vector<hxint>{1, 2, 3, 4, 6}));
  EXPECT_EQ(igesdirstate.chainvalid, 0);
  // On another surface (the unit window): a section entry at the last
  // sample before each member break, a corner.
  const Uvpoint at = [](double u, double v) { return Vec3{u, v, 0.0}; };
  ASSERT_EQ(igescrvsrfmap(curve(comp), Uvplace{}, at, 1e-5, Uvwindow{}, b, uvbox, box), crvsrfok);
  ASSERT_EQ(b.secs.size(), 5u);
  EXPECT_EQ(b.secs.front(), 1);
  EXPECT_EQ(b.secs.back(), b.count());
  const double cu[3] = {0.8, 0.8, 0.2}, cv[3] = {0.2, 0.6, 0.6};
  for (int q = 0; q < 3; ++q) {
    const std::size_t k = static_cast<std::size_t>(b.secs[static_cast<std::size_t>(q + 1)] - 1);
    EXPECT_NEAR(b.u[k], cu[q], 1e-9) << q;
    EXPECT_NEAR(b.v[k], cv[q], 1e-9) << q;
  }
}

TEST_F(Trimcurves, AnOtherSurfacesCurveComesOutInTheUnitSquareWithItsPoints) {
  // A circle in the window [0, 2] x [0, 3] of the plane x = 2u, y = 3v, z = 1.
  const hxint circ = read(100, 0, {"100,0.,1.,1.5,1.5,1.5,1.5,1.5;"});
  const hxint out = read(100, 0, {"100,0.,1.,1.5,2.1,1.5,2.1,1.5;"});
  commit();
  const Uvpoint at = [](double u, double v) { return Vec3{2 * u, 3 * v, 1.0}; };
  const Uvwindow win{0, 2, 0, 3, false};
  double uvbox[4] = {bigreal, -bigreal, bigreal, -bigreal}, box[6] = {bigreal, -bigreal, bigreal, -bigreal, bigreal, -bigreal};
  Trimbnd b;
  ASSERT_EQ(igescrvsrfmap(curve(circ), Uvplace{}, at, 1e-5, win, b, uvbox, box), crvsrfok);
  const hxint n = b.count();
  ASSERT_GT(n, 20);
  EXPECT_EQ(b.secs, (std::vector<hxint>{1, n}));
  EXPECT_NEAR(uvbox[0], 0.25, 1e-12);
  EXPECT_NEAR(uvbox[1], 0.75, 1e-12);
  for (hxint k = 0; k < n; ++k) {
    const std::size_t q = static_cast<std::size_t>(k);
    EXPECT_NEAR(std::hypot(2 * b.u[q] - 1.0, 3 * b.v[q] - 1.5), 0.5, 1e-12);
    EXPECT_EQ(b.x[q], 2 * b.u[q]);
    EXPECT_EQ(b.y[q], 3 * b.v[q]);
    EXPECT_EQ(b.z[q], 1.0);
  }
  // Swapped, the circle's x runs along v.
  ASSERT_EQ(igescrvsrfmap(curve(circ), Uvplace{}, at, 1e-5, Uvwindow{0, 3, 0, 2, true}, b, uvbox, box), crvsrfok);
  EXPECT_NEAR(b.u[0], 0.5, 1e-12);
  EXPECT_NEAR(b.v[0], 0.75, 1e-12);
  // 0.1 of the window beyond ub: refused.
  EXPECT_EQ(igescrvsrfmap(curve(out), Uvplace{}, at, 1e-5, win, b, uvbox, box), crvsrfoutside);
}

TEST_F(Trimcurves, IgesCurvesBecomePlacedPolylinesWithTheirBoxes) {
  const hxint line = read(110, 0, {"110,0.,0.,0.,100.,0.,0.;"});
  const hxint pts = read(106, 12, {"106,2,3,0.,0.,0.,1.,0.,0.,1.,2.,0.;"});
  const hxint circ = read(100, 0, {"100,0.,0.,0.,1.,0.,1.,0.;"});
  const hxint l1 = read(110, 0, {"110,0.,0.,0.,1.,0.,0.;"});
  const hxint l2 = read(110, 0, {"110,1.,0.,0.,1.,1.,0.;"});
  const hxint comp = composite({l1, l2});
  commit();
  // Placed by x' = y + 1, y' = -x, z' = z + 2 (R by columns).
  Uvplace pl;
  const double R[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  std::copy(R, R + 9, pl.R);
  pl.T[0] = 1, pl.T[2] = 2;
  std::vector<Vec3> out;
  double box[6];
  EXPECT_EQ(igescurvbox(curve(line), 110, pl, out, box, 1), 0);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(norm(out[1] - Vec3{1, -100, 2}), 0.0);
  EXPECT_EQ(box[2], -100.0);
  (void)igescurvbox(curve(pts), 106, pl, out, box, 1);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(norm(out[2] - Vec3{3, -1, 2}), 0.0);
  // The circle: every chord within 4e-5 of the box diagonal of the arc.
  (void)igescurvbox(curve(circ), 100, Uvplace{}, out, box, 1);
  ASSERT_GT(out.size(), 20u);
  const double L = std::hypot(box[1] - box[0], box[3] - box[2]);
  for (std::size_t k = 0; k + 1 < out.size(); ++k) {
    EXPECT_NEAR(norm(out[k]), 1.0, 1e-12);
    EXPECT_LE(1.0 - norm(0.5 * (out[k] + out[k + 1])), 4e-5 * L) << k;
  }
  // Two lines at a right angle: the corner stays; with the member-end flag
  // the auxiliary samples next to the ends go.
  (void)igescurvbox(curve(comp), 102, Uvplace{}, out, box, 1);
  std::size_t corner = 0;
  for (const Vec3& p : out) corner += norm(p - Vec3{1, 0, 0}) < 1e-12 ? 1 : 0;
  EXPECT_EQ(corner, 1u);
  const std::size_t with = out.size();
  (void)igescurvbox(curve(comp), 102, Uvplace{}, out, box, 0);
  EXPECT_GT(out.size(), with);
  // A type without a polyline: nothing.
  out.assign(1, Vec3{7, 7, 7});
  (void)igescurvbox(curve(line), 116, Uvplace{}, out, box, 1);
  EXPECT_EQ(out.size(), 1u);
  EXPECT_EQ(box[0], bigreal);
  EXPECT_EQ(box[1], -bigreal);
}

// The cylinder (cos u, sin u, v) over [0, 2 pi] x [0, 1].
void cylinder(double u, double v, Vec3& s, Vec3& su, Vec3& sv) {
  s = {std::cos(u), std::sin(u), v}, su = {-std::sin(u), std::cos(u), 0}, sv = {0, 0, 1};
}
// The start of a projection: the nearest of a 33 x 9 sampling (the first of
// equals, so a point on the seam starts at u = 0).
void cylstart(const Vec3& p, double& u, double& v) {
  double best = bigreal;
  for (int j = 0; j <= 8; ++j)
    for (int i = 0; i <= 32; ++i) {
      const double a = 2 * pi * i / 32, b = j / 8.0;
      const double d = norm(Vec3{std::cos(a), std::sin(a), b} - p);
      if (d < best) best = d, u = a, v = b;
    }
}

TEST(Crv3dsrfmap, ACylindersBoundaryCrossesItsSeamOnTheRightSide) {
  // Round the bottom circle, up the seam, back round the top, down the seam.
  std::vector<Vec3> pts;
  for (int k = 0; k <= 16; ++k) pts.push_back({std::cos(2 * pi * k / 16), std::sin(2 * pi * k / 16), 0.0});
  for (int k = 1; k <= 3; ++k) pts.push_back({1, 0, k / 4.0});
  for (int k = 16; k >= 0; --k) pts.push_back({std::cos(2 * pi * k / 16), std::sin(2 * pi * k / 16), 1.0});
  for (int k = 3; k >= 0; --k) pts.push_back({1, 0, k / 4.0});
  const double r[4] = {0, 2 * pi, 0, 1};
  for (const hxint mode : {1, 0}) {
    double uvbox[4] = {bigreal, -bigreal, bigreal, -bigreal}, box[6] = {bigreal, -bigreal, bigreal, -bigreal, bigreal, -bigreal};
    Trimbnd b;
    const hxint st = crv3dsrfmap(pts, cylstart, cylinder, r, Crv3dset{mode, 1e-6, 5e-5, 5}, b, uvbox, box);
    if (mode == 0) {
      // Without the seams the loop folds onto u = 0: no area.
      EXPECT_LT(std::fabs(area(b.u, b.v, b.count())), 1.0);
      continue;
    }
    ASSERT_EQ(st, crv3dok);
    const hxint n = b.count();
    EXPECT_EQ(b.secs, (std::vector<hxint>{1, n}));
    EXPECT_NEAR(area(b.u, b.v, n), 2 * pi, 1e-9);
    // The circles keep their points, 17 each and the closing point; the
    // straight seams are thinned.
    hxint rims = 0, seams = 0;
    for (const double v : b.v) ++(v == 0.0 || v == 1.0 ? rims : seams);
    EXPECT_EQ(rims, 35);
    EXPECT_LT(seams, 6);
    for (hxint k = 0; k < n; ++k) {
      const std::size_t q = static_cast<std::size_t>(k);
      Vec3 s, su, sv;
      cylinder(b.u[q], b.v[q], s, su, sv);
      EXPECT_NEAR(norm(s - Vec3{b.x[q], b.y[q], b.z[q]}), 0.0, 1e-9) << k;
    }
  }
}

TEST(Crv3dsrfmap, OpenAndDegenerateCurvesAreRefused) {
  const double r[4] = {0, 2 * pi, 0, 1};
  double uvbox[4] = {bigreal, -bigreal, bigreal, -bigreal}, box[6] = {bigreal, -bigreal, bigreal, -bigreal, bigreal, -bigreal};
  Trimbnd b;
  // An arc of the bottom circle: its end gap is not below 15% of its length.
  std::vector<Vec3> arc;
  for (int k = 0; k <= 8; ++k) arc.push_back({std::cos(pi * k / 8), std::sin(pi * k / 8), 0.5});
  EXPECT_EQ(crv3dsrfmap(arc, cylstart, cylinder, r, Crv3dset{}, b, uvbox, box), crv3dopen);
  // The other surfaces map it without asking, but one point or a curve of no
  // length has no mean step.
  EXPECT_EQ(crv3digesmap(arc, cylstart, cylinder, 1, 1, Crv3dset{0, 1e-6, 1e-5, 5}, b, uvbox, box), crv3dok);
  const std::vector<Vec3> one{{1, 0, 0.5}}, still{{1, 0, 0.5}, {1, 0, 0.5}, {1, 0, 0.5}};
  EXPECT_EQ(crv3digesmap(one, cylstart, cylinder, 1, 1, Crv3dset{}, b, uvbox, box), crv3dopen);
  EXPECT_EQ(crv3digesmap(still, cylstart, cylinder, 1, 1, Crv3dset{}, b, uvbox, box), crv3dopen);
}

TEST(Polyfit, PolyrefineCutsSegmentsByTheNearestWholeCount) {
  struct Case {
    double len, h;
    std::size_t points;
  };
  // 2.5 h rounds to 3 pieces, 1.4 h stays whole; no length asked: unchanged.
  const Case cases[] = {{2.5, 1.0, 4}, {1.4, 1.0, 2}, {3.0, 0.0, 2}, {3.0, -1.0, 2}, {3.0, std::nan(""), 2}};
  for (const Case& c : cases) {
    const Polyline out = polyrefine({{0, 0, 0}, {c.len, 0, 0}}, c.h);
    ASSERT_EQ(out.size(), c.points) << c.len << " " << c.h;
    for (std::size_t k = 0; k < out.size(); ++k)
      EXPECT_NEAR(out[k].x, c.len * static_cast<double>(k) / static_cast<double>(out.size() - 1), 1e-12);
  }
}

TEST(Polyfit, PolysizefitCutsTheLongEdgesOfAThinRectangle) {
  const std::vector<double> x{0, 10, 10, 0, 0}, y{0, 0, 1, 1, 0};
  std::vector<double> size, ox, oy;
  std::vector<hxint> oends;
  hxint count = 0;
  ASSERT_EQ(polysizefit(x, y, size, 5, ox, oy, 100, count, {3, 5}, oends), sizefitok);
  EXPECT_NEAR(size[0], 1.1, 1e-12);
  EXPECT_EQ(count, 23);  // each long edge in ten pieces, the short ones whole
  for (hxint k = 1; k < count; ++k) {
    const std::size_t q = static_cast<std::size_t>(k);
    EXPECT_LE(std::hypot(ox[q] - ox[q - 1], oy[q] - oy[q - 1]), 1.1 + 1e-12) << k;
  }
  EXPECT_EQ(oends, (std::vector<hxint>{1, 12, 23}));
  EXPECT_EQ(polysizefit(x, y, size, 5, ox, oy, 22, count, {5}, oends), sizefitfull);
}

TEST(Polyfit, PolysqueezeDropsNearRepeatsOnly) {
  // x at 1..5, y at 11..15; one section 1..5.
  std::vector<double> list(20, 0.0);
  const double xs[5] = {1, 1 + 1e-7, 1 + 1e-5, 2, 2}, ys[5] = {1, 1 + 1e-7, 1, 1, 1 + 1e-7};
  for (int k = 0; k < 5; ++k) list[static_cast<std::size_t>(k)] = xs[k], list[static_cast<std::size_t>(10 + k)] = ys[k];
  std::vector<hxint> s{1, 5}, sp{1};
  hxint count = 0;
  polysqueeze(list, 10, sp, 1, s, 2, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(list[1], 1 + 1e-5);
  EXPECT_EQ(list[2], 2.0);
  EXPECT_EQ(s, (std::vector<hxint>{1, 3}));
  EXPECT_EQ(sp[1], 4);
}

// A polygon of the points (u, v) on a surface, one section.
Trimbnd onsurface(const Uvnurbs& s, const std::vector<std::array<double, 2>>& uv) {
  Trimbnd b;
  for (const auto& q : uv) {
    const Vec3 p = s.at(q[0], q[1]);
    b.u.push_back(q[0]), b.v.push_back(q[1]), b.x.push_back(p.x), b.y.push_back(p.y), b.z.push_back(p.z);
  }
  b.secs = {1, b.count()};
  return b;
}

TEST(Poleside, ARunAlongACollapsedSideIsReplaced) {
  // A quarter cone whose side u = 0 is its apex (0, 0, 1).
  Uvnurbs cone;
  cone.at = [](double u, double v) {
    return Vec3{u * std::cos(0.5 * pi * v), u * std::sin(0.5 * pi * v), 1.0 - u};
  };
  const std::vector<std::array<double, 2>> uv{{1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}, {0, 0}, {0.5, 0}, {1, 0}};
  const double uvbox[4] = {0, 1, 0, 1}, box[6] = {0, 1, 0, 1, 0, 1};
  Trimbnd b = onsurface(cone, uv);
  srfpoleside(cone, 1e-5, b, uvbox, box);
  const hxint n = b.count();
  // The run (0, 1), (0, 0.5), (0, 0) and the point after it went; what
  // came in lies on the cone and off the apex.
  EXPECT_LT(n, 9);
  EXPECT_EQ(b.secs, (std::vector<hxint>{1, n}));
  EXPECT_EQ(b.u[0], b.u.back());
  EXPECT_EQ(b.v[0], b.v.back());
  for (hxint k = 0; k < n; ++k) {
    const std::size_t q = static_cast<std::size_t>(k);
    EXPECT_GT(b.u[q], 0.0) << k;
    EXPECT_NEAR(norm(cone.at(b.u[q], b.v[q]) - Vec3{b.x[q], b.y[q], b.z[q]}), 0.0, 1e-12) << k;
  }
  // Without a collapsed side nothing changes.
  Trimbnd c = onsurface(bowl(false), uv);
  srfpoleside(bowl(false), 1e-5, c, uvbox, box);
  EXPECT_EQ(c.u, onsurface(bowl(false), uv).u);
  // An open polygon whose first u lies below its last is not taken for a
  // closed one: its last point stays.
  const std::vector<std::array<double, 2>> open{{0.2, 0.1}, {0.5, 1}, {0, 1}, {0, 0.5}, {0, 0}, {0.5, 0}, {0.9, 0.2}};
  Trimbnd d = onsurface(cone, open);
  srfpoleside(cone, 1e-5, d, uvbox, box);
  EXPECT_EQ(d.u.back(), 0.9);
  EXPECT_EQ(d.v.back(), 0.2);
}

TEST(Poleside, EvenResamplingOfStraightAndCorneredSections) {
  Uvnurbs flat;
  flat.at = [](double u, double v) { return Vec3{u, v, 0.0}; };
  struct Case {
    std::vector<std::array<double, 2>> uv;
    double maxangle;
    hxint count;
  };
  const Case cases[] = {
      {{{0, 0}, {3, 0}, {3.5, 0}, {10, 0}}, 0.1, 11},          // a straight 10: 11 points
      {{{0, 0}, {2.5, 0}, {5, 0}, {5, 2.5}, {5, 5}}, 1.0, 11},  // a right angle ends a chunk
  };
  for (const Case& c : cases) {
    const Trimbnd b = onsurface(flat, c.uv);
    Trimbnd out;
    evenresample(b, 1, b.count(), 1.0, c.maxangle, out);
    ASSERT_EQ(out.count(), c.count);
    EXPECT_EQ(evencount(b, 1.0, c.maxangle), c.count);
    for (hxint k = 1; k < out.count(); ++k) {
      const std::size_t q = static_cast<std::size_t>(k);
      EXPECT_NEAR(std::hypot(out.x[q] - out.x[q - 1], out.y[q] - out.y[q - 1]), 1.0, 1e-12) << k;
    }
  }
  // The corner (5, 0) itself is a point of the second.
  const Trimbnd b = onsurface(flat, cases[1].uv);
  Trimbnd out;
  evenresample(b, 1, b.count(), 1.0, 1.0, out);
  EXPECT_EQ(out.x[5], 5.0);
  EXPECT_EQ(out.y[5], 0.0);
}

}  // namespace
