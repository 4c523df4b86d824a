// Factors meshed through the template dispatcher on a plane and on a
// cylinder: the cells and the nodes of the node pass make quadrilaterals
// that keep the outline's points in order, share every inner edge, turn
// with the surface's normal and, on the plane, cover the outline's area;
// the critical factor angle picks the corners and so the template.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/parchunks.h"
#include "quadmesh/dual/dualdisp.h"
#include "quadmesh/dual/dualphase.h"
#include "quadmesh/dual/dualrelax.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/psurf/qmnodeproj.h"
#include "quadmesh/qmlimits.h"
#include "tests/quadmesh/qmfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

constexpr double cylr = 4.0;
double cylz(double x, double) { return std::sqrt(cylr * cylr - x * x); }

Qmpsurf dispsurf(bool cylinder) {
  Qmpsurf s = hxtest::gridsurf(10, 10, false, 0.5, {-2.0, -1.0, 0.0}, 0,
                               cylinder ? std::function<double(double, double)>(cylz) : nullptr);
  EXPECT_TRUE(psurfsetup(s));
  return s;
}

struct Outline {
  const char* name;
  std::vector<std::array<double, 2>> pts;
};

std::vector<Outline> outlines() {
  std::vector<Outline> o = {
      {"square of eight", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}},
      {"square of four", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
      {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
      {"three corners", {{0, 0}, {1, 0}, {2, 0}, {1.5, 0.8660254037844386}, {1, 1.7320508075688772},
                         {0.5, 0.8660254037844386}}},
  };
  // Rectangles whose opposite sides have unequal segment counts, from the
  // corner at the origin: the boxes of nine, six and twelve core cells.
  const auto rect = [](const char* name, std::array<int, 4> k) {
    Outline r{name, {}};
    const std::array<std::array<double, 2>, 4> from = {{{0, 0}, {2, 0}, {2, 1.5}, {0, 1.5}}};
    for (int s = 0; s < 4; ++s)
      for (int i = 0; i < k[std::size_t(s)]; ++i) {
        const auto& p = from[std::size_t(s)];
        const auto& q = from[std::size_t((s + 1) % 4)];
        const double t = double(i) / k[std::size_t(s)];
        r.pts.push_back({p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])});
      }
    return r;
  };
  // An L of eight points: its corners after points 2 and 3 follow each
  // other across a mouth of one segment's width, closed by one cut cell.
  o.push_back({"L of eight", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}}});
  // A bar with a bump: the corner pair at the ends of its long bottom
  // segment has a wide mouth (four cells); on the rebuilt boundary of the
  // next pass two narrow pairs get one cell each.
  o.push_back({"bar with a bump", {{0, 1}, {0, 0}, {2.5, 0}, {2.5, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}});
  // Box-like factors with a side of one segment are never cut: opposite
  // sides equal, or both pairs differing by as much.
  o.push_back(rect("uncut box of sides 1 3 1 3", {1, 3, 1, 3}));
  o.push_back(rect("uncut box of sides 1 2 2 3", {1, 2, 2, 3}));
  o.push_back(rect("box of sides 5 2 3 2", {5, 2, 3, 2}));
  o.push_back(rect("box of sides 2 2 3 3", {2, 2, 3, 3}));
  o.push_back(rect("box of sides 3 3 2 6", {3, 3, 2, 6}));
  Outline poly{"twelve-gon", {}}, circle{"circle", {}}, penta{"pentagon of five corners", {}};
  for (int i = 0; i < 10; ++i) {
    const double t = (i / 2) * 1.2566370614359172, t2 = (i / 2 + 1) * 1.2566370614359172, f = (i % 2) * 0.5;
    const double x0 = 1.0 + 1.2 * std::cos(t), y0 = 1.0 + 1.2 * std::sin(t);
    const double x1 = 1.0 + 1.2 * std::cos(t2), y1 = 1.0 + 1.2 * std::sin(t2);
    penta.pts.push_back({x0 + f * (x1 - x0), y0 + f * (y1 - y0)});
  }
  o.push_back(penta);
  for (int i = 0; i < 12; ++i)
    poly.pts.push_back({1.0 + std::cos(i * 0.5235987755982988), 1.0 + std::sin(i * 0.5235987755982988)});
  for (int i = 0; i < 20; ++i)
    circle.pts.push_back({1.0 + 1.2 * std::cos(i * 0.3141592653589793), 1.0 + 1.2 * std::sin(i * 0.3141592653589793)});
  o.push_back(poly);
  o.push_back(circle);
  return o;
}

// The quadrilaterals of the factor: each cell's four corner nodes after
// the node pass; checked as a mesh of the outline, the first fault
// returned. area gets the sum of their areas about +z.
std::string meshcheck(const Qmpsurf& s, Dualfactor& f, hxint& parity, bool plane, double& area) {
  std::deque<Qmmeshnode> nodes;
  hxint np = 0;
  qmdualnodes(f.bnd, nodes, parity, np);
  qmnodeproj(s, f.bnd, np);
  const hxint n = static_cast<hxint>(f.bnd.size());
  for (hxint i = 0; i < n; ++i) {
    const Qmmeshnode* m = f.bnd[std::size_t(i)].mesh1;
    if (m == nullptr || norm(m->p - f.bnd[std::size_t(i)].start) != 0.0) return "outline point moved or lost";
    if (f.bnd[std::size_t((i + n - 1) % n)].mesh2 != m) return "records do not share their end nodes";
  }
  std::map<std::pair<const void*, const void*>, int> edges;
  area = 0.0;
  std::vector<const Qmcell*> all;
  for (const Qmcell& c : f.cells) all.push_back(&c);
  for (const Qmcell& c : f.cutcells) all.push_back(&c);
  for (const Qmcell* cp : all) {
    const Qmcell& c = *cp;
    for (int k = 0; k < 4; ++k)
      for (int j = 0; j < k; ++j)
        if (c.corner[k] == nullptr || c.corner[k] == c.corner[j]) return "a cell without four corners";
    double a = 0.0;
    for (int k = 0; k < 4; ++k) {
      const Vec3 p = c.corner[k]->p, q = c.corner[(k + 1) % 4]->p;
      ++edges[{c.corner[k], c.corner[(k + 1) % 4]}];
      a += 0.5 * (p.x * q.y - q.x * p.y);
    }
    // Against the normal: the cylinder's normal has +z throughout.
    if (!(a > 0.0)) return "a quadrilateral turned against the normal";
    area += a;
  }
  for (const auto& [e, count] : edges) {
    if (count != 1) return "an edge twice in one sense";
    const bool inner = edges.count({e.second, e.first}) == 1;
    if (!inner) {
      bool outline = false;
      for (hxint i = 0; i < n; ++i)
        outline = outline || (e.first == f.bnd[std::size_t(i)].mesh1 && e.second == f.bnd[std::size_t(i)].mesh2);
      if (!outline) return "an edge in one quadrilateral off the outline";
    }
  }
  (void)plane;
  return "";
}

Dualfactor mesh(const Qmpsurf& s, const std::vector<std::array<double, 2>>& o, bool cylinder, hxint& parity) {
  std::vector<Vec3> pts;
  for (const auto& p : o) pts.push_back({p[0], p[1], cylinder ? cylz(p[0], p[1]) : 0.0});
  std::vector<hxint> flags(pts.size(), 0);
  return qmdualdisp(1, pts, flags, s, parity);
}

TEST(Dualdisp, OneFactorOutlinesOnAPlaneAndACylinder) {
  qmlimitsreset();
  for (bool cylinder : {false, true}) {
    const Qmpsurf s = dispsurf(cylinder);
    for (const Outline& o : outlines()) {
      hxint parity = 0;
      Dualfactor f = mesh(s, o.pts, cylinder, parity);
      const std::string where = std::string(o.name) + (cylinder ? " on the cylinder" : " on the plane");
      ASSERT_TRUE(f.ok) << where;
      EXPECT_TRUE(dualcasebuilt(f.chosen)) << where;
      if (!cylinder && std::string(o.name) == "square of eight") {
        EXPECT_EQ(f.chosen, Dualcase::box41m) << "four corners, opposite sides equal: the grid, no corner dropped";
        EXPECT_EQ(f.celltotal, 4);
      }
      // Every record of these boxes is a local record of its core.
      const std::map<std::string, std::pair<Dualcase, hxint>> boxes = {
          {"box of sides 5 2 3 2", {Dualcase::box4o, 9}},
          {"box of sides 2 2 3 3", {Dualcase::box4n, 6}},
          {"box of sides 3 3 2 6", {Dualcase::box4m, 12}}};
      if (const auto b = boxes.find(o.name); b != boxes.end()) {
        EXPECT_EQ(f.corners, 4) << where;
        EXPECT_EQ(f.chosen, b->second.first) << where;
        EXPECT_EQ(f.celltotal, b->second.second) << where;
      }
      if (o.pts.size() <= 6 || std::string(o.name).rfind("uncut", 0) == 0) {
        EXPECT_TRUE(f.cutcells.empty()) << where;
      }
      if (std::string(o.name) == "L of eight") {
        EXPECT_EQ(f.cutcells.size(), 1u) << where;
      }
      if (std::string(o.name) == "bar with a bump") {
        EXPECT_EQ(f.cutcells.size(), 6u) << where;
      }
      if (std::string(o.name) == "three corners") {
        EXPECT_EQ(f.chosen, Dualcase::miter63) << where << ": sides of two segments, three cells";
      }
      if (!cylinder && std::string(o.name) == "pentagon of five corners") {
        EXPECT_EQ(f.corners, 5) << "a regular pentagon turns by 72 degrees";
        EXPECT_EQ(f.chosen, Dualcase::poly) << "five corners on two segments a side: the polygon's ring";
      }
      EXPECT_EQ(static_cast<hxint>(f.cells.size() + f.cutcells.size()), f.celltotal) << where;
      for (const Qmcell& c : f.cutcells) EXPECT_GE(c.node, hxint(o.pts.size())) << where << ": numbered";
      for (const Qmcell& c : f.cells) {
        EXPECT_EQ((c.flags & cellparity) != 0, parity != 0) << where << ": marks agree with the parity";
        EXPECT_GE(c.node, hxint(o.pts.size())) << where;
      }
      for (const Qmfnode& r : f.bnd) {
        EXPECT_EQ(r.kind, 1) << where;
        ASSERT_GE(r.partner, 0) << where;
        EXPECT_EQ(f.bnd[std::size_t(r.partner)].partner, r.node) << where;
      }
      double area = 0.0;
      EXPECT_EQ(meshcheck(s, f, parity, !cylinder, area), "") << where;
      if (!cylinder) {
        EXPECT_NEAR(area, hxtest::polyarea(o.pts), 1e-6) << where;
      }
    }
  }
}

TEST(Dualdisp, CriticalAngleChoosesTheCorners) {
  const Qmpsurf s = dispsurf(false);
  // Two neighbouring turns of 60 degrees, six of 40: no corner at 70 (the
  // disk of a = b = 2, 12 cells), two one position apart at 45, listed with the later first (the disk
  // of a = 1, b = 3, 11 cells); 0 and -5 leave 70 in force.
  const std::vector<std::array<double, 2>> bend = {{0.0, 0.0},
                                                   {1.0, 0.0},
                                                   {1.5, 0.8660254037844386},
                                                   {1.0, 1.7320508075688772},
                                                   {0.06030737921409235, 2.074070950894546},
                                                   {-0.8793852415718161, 1.7320508075688774},
                                                   {-0.9396926207859077, 1.6275953626987478},
                                                   {-0.7660444431189777, 0.6427876096865397}};
  struct Case {
    std::vector<double> set;
    Dualcase chosen;
    hxint cells, corners;
  };
  const std::vector<Case> cases = {{{}, Dualcase::disk, 12, 0},
                                   {{45.0}, Dualcase::disk2b, 11, 2},
                                   {{0.0}, Dualcase::disk, 12, 0},
                                   {{-5.0}, Dualcase::disk, 12, 0},
                                   {{45.0, 0.0}, Dualcase::disk2b, 11, 2}};
  for (const Case& c : cases) {
    qmlimitsreset();
    for (double a : c.set) qmsetcritang(a);
    hxint parity = 0;
    Dualfactor f = mesh(s, bend, false, parity);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.chosen, c.chosen) << "qcritang " << (c.set.empty() ? 70.0 : c.set[0]);
    EXPECT_EQ(f.celltotal, c.cells);
    EXPECT_EQ(f.corners, c.corners);
    double area = 0.0;
    EXPECT_EQ(meshcheck(s, f, parity, true, area), "");
    EXPECT_NEAR(area, hxtest::polyarea(bend), 1e-6);
  }
  qmlimitsreset();
}

TEST(Dualdisp, TrialsThatCannotWinAreNotRelaxed) {
  qmlimitsreset();
  const Qmpsurf s = dispsurf(false);
  // A square of six segments a side: its grid with every corner kept costs
  // about 4/91, below the least cost of any trial that drops a corner
  // (4/91 times 1.35), so of its sixteen corner subsets one is relaxed.
  std::vector<std::array<double, 2>> square;
  const std::array<std::array<double, 2>, 4> from = {{{0, 0}, {1.8, 0}, {1.8, 1.8}, {0, 1.8}}};
  for (std::size_t k = 0; k < 4; ++k)
    for (int i = 0; i < 6; ++i) {
      const auto &p = from[k], &q = from[(k + 1) % 4];
      square.push_back({p[0] + i / 6.0 * (q[0] - p[0]), p[1] + i / 6.0 * (q[1] - p[1])});
    }
  hxint parity = 0;
  Dualfactor f = mesh(s, square, false, parity);
  ASSERT_TRUE(f.ok);
  EXPECT_EQ(f.corners, 4);
  EXPECT_EQ(f.trials, 1);
  EXPECT_EQ(f.largest, 36);
  EXPECT_EQ(f.chosen, Dualcase::box41m);
  EXPECT_EQ(f.celltotal, 36);
  double area = 0.0;
  EXPECT_EQ(meshcheck(s, f, parity, true, area), "");
  EXPECT_NEAR(area, 1.8 * 1.8, 1e-6);
}

TEST(Dualdisp, AFoldedTrialLosesToASoundOne) {
  // A factor of 276 points from a holed disc: a long network path, a hole's
  // arc bulging in by 85 degrees, a short path and an arc of the outline,
  // four corners. Its cheapest template by angles and edge ratios alone
  // leaves cells turned over at the arc, some cells' corners past 180
  // degrees; a fold counts as a deviation of more than 90, so a template
  // whose cells are all sound is kept.
  qmlimitsreset();
  std::vector<Vec3> pts;
  std::vector<hxint> kinds;
  ASSERT_TRUE(hxtest::readfactor(hxtest::sourcedir() + "/tests/quadmesh/concavearc-factor.txt", pts, kinds));
  ASSERT_EQ(pts.size(), 276u);
  Qmpsurf s = hxtest::gridsurf(12, 8, false, 0.1, {-0.2, 0.5, 0.0});
  ASSERT_TRUE(psurfsetup(s));
  hxint parity = 0;
  Dualfactor f = qmdualdisp(1, pts, kinds, s, parity);
  ASSERT_TRUE(f.ok);
  EXPECT_EQ(f.corners, 4);
  // The quadrilaterals after the node pass: no corner of any turns
  // against the normal, and they cover the factor.
  std::deque<Qmmeshnode> nodes;
  hxint np = 0;
  qmdualnodes(f.bnd, nodes, parity, np);
  qmnodeproj(s, f.bnd, np);
  hxint turned = 0;
  double area = 0.0, want = 0.0;
  for (const Dualcells* list : {&f.cells, &f.cutcells})
    for (const Qmcell& c : *list)
      for (int k = 0; k < 4; ++k) {
        ASSERT_NE(c.corner[k], nullptr);
        const Vec3 p = c.corner[k]->p, a = c.corner[(k + 1) % 4]->p - p, b = c.corner[(k + 3) % 4]->p - p;
        if (a.x * b.y - a.y * b.x <= 0.0) ++turned;
        area += 0.5 * (p.x * c.corner[(k + 1) % 4]->p.y - c.corner[(k + 1) % 4]->p.x * p.y);
      }
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Vec3 &a = pts[i], &b = pts[(i + 1) % pts.size()];
    want += 0.5 * (a.x * b.y - b.x * a.y);
  }
  EXPECT_EQ(turned, 0);
  EXPECT_NEAR(area, want, 1e-9);
}

// The trials of a large factor are made on the work threads: the one kept,
// the ones rated and their order, and every cell's place are those of one
// thread, for any count of them.
TEST(Dualdisp, TheTrialKeptIsTheSameOnAnyCountOfThreads) {
  qmlimitsreset();
  std::vector<Vec3> pts;
  std::vector<hxint> kinds;
  ASSERT_TRUE(hxtest::readfactor(hxtest::sourcedir() + "/tests/quadmesh/concavearc-factor.txt", pts, kinds));
  Qmpsurf s = hxtest::gridsurf(12, 8, false, 0.1, {-0.2, 0.5, 0.0});
  ASSERT_TRUE(psurfsetup(s));
  std::vector<Dualfactor> out;
  for (const hxint threads : {1, 3, 8}) {
    setworkthreads(threads);
    hxint parity = 0;
    out.push_back(qmdualdisp(1, pts, kinds, s, parity));
    ASSERT_TRUE(out.back().ok) << threads;
  }
  setworkthreads(0);
  const Dualfactor& one = out[0];
  ASSERT_GT(one.ranked.size(), 2u);
  for (std::size_t k = 1; k < out.size(); ++k) {
    const Dualfactor& f = out[k];
    EXPECT_EQ(f.trial, one.trial) << k;
    EXPECT_EQ(f.ranked, one.ranked) << k;
    EXPECT_EQ(f.trials, one.trials) << k;
    EXPECT_EQ(f.largest, one.largest) << k;
    EXPECT_EQ(f.chosen, one.chosen) << k;
    ASSERT_EQ(f.cells.size(), one.cells.size()) << k;
    for (std::size_t c = 0; c < f.cells.size(); ++c) {
      EXPECT_EQ(std::memcmp(&f.cells[c].c, &one.cells[c].c, sizeof(Vec3)), 0) << k << " " << c;
      EXPECT_EQ(f.cells[c].u, one.cells[c].u) << k << " " << c;
    }
  }
}

TEST(Dualdisp, TwoPointsAreOneChordWithoutCells) {
  const Qmpsurf s = dispsurf(false);
  hxint parity = 0;
  Dualfactor f = mesh(s, {{0, 0}, {1, 0}}, false, parity);
  ASSERT_TRUE(f.ok);
  EXPECT_EQ(f.celltotal, 0);
  EXPECT_EQ(f.bnd[0].partner, 1);
  EXPECT_EQ(f.bnd[1].partner, 0);
  EXPECT_EQ(f.bnd[0].flags & 1u, 1u);
  hxint p2 = 0;
  EXPECT_FALSE(mesh(s, {{0, 0}, {1, 0}, {1, 1}}, false, p2).ok) << "an odd count";
}

}  // namespace

namespace {

// Two squares share the network edge x = 1: the first meshed takes its
// first pair, the other the second; freeing the first's records empties
// its pair only, and a factor meshed anew takes it again.
TEST(Dualdisp, NetworkEdgesHoldBothFactorsRecords) {
  const Qmpsurf s = dispsurf(false);
  Qmnetedge e;
  const std::vector<Vec3> left = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const std::vector<Vec3> right = {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}};
  const std::vector<hxint> flags(4, 0);
  const std::vector<Qmnetedge*> le = {nullptr, nullptr, &e, nullptr}, re = {&e, nullptr, nullptr, nullptr};
  hxint p1 = 0, p2 = 0, p3 = 0;
  Dualfactor a = qmdualdisp(7, left, flags, s, p1, 0, le);
  Dualfactor b = qmdualdisp(8, right, flags, s, p2, 0, re);
  ASSERT_TRUE(a.ok && b.ok);
  EXPECT_EQ(e.factor1, 7);
  EXPECT_EQ(e.rec1, 1) << "the left square's segment from point 1 to 2";
  EXPECT_EQ(e.factor2, 8);
  EXPECT_EQ(e.rec2, 3) << "the right square's segment from point 3 to 0";
  EXPECT_EQ(a.bnd[1].seg, &e);
  EXPECT_EQ(b.bnd[3].seg, &e);
  EXPECT_EQ(a.bnd[0].seg, nullptr);
  qmnetrelease(a);
  EXPECT_EQ(e.rec1, -1);
  EXPECT_EQ(e.factor1, -1);
  EXPECT_EQ(e.rec2, 3) << "the other side's pair stays";
  Dualfactor c = qmdualdisp(9, left, flags, s, p3, 0, le);
  EXPECT_EQ(e.factor1, 9);
  EXPECT_EQ(e.rec1, 1);
  EXPECT_EQ(e.factor2, 8);
}

}  // namespace

namespace {

// The phase check of the square of eight's grid: the cells of the two
// segments meeting at each point halve its angle (the first reading, 0 or
// more); with every record's cell taken from the record before, the second
// reading is the one that fits (negative).
TEST(Dualdisp, PhaseCheckTellsWhichReadingFits) {
  const Qmpsurf s = dispsurf(false);
  hxint parity = 0;
  Dualfactor f = mesh(s, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}, false, parity);
  ASSERT_TRUE(f.ok);
  const double first = qmphasecheck(s, f.bnd);
  EXPECT_GE(first, 0.0);
  EXPECT_FALSE(std::signbit(first));
  EXPECT_LT(first, 0.05);
  std::vector<Qmfnode> shifted = f.bnd;
  for (std::size_t i = 0; i < shifted.size(); ++i) shifted[i].cell = f.bnd[(i + shifted.size() - 1) % shifted.size()].cell;
  const double second = qmphasecheck(s, shifted);
  EXPECT_TRUE(std::signbit(second));
  EXPECT_GT(second, -0.05);
  EXPECT_EQ(qmphasecheck(s, {}), 0.0);
  shifted[0].node = -1;
  EXPECT_EQ(qmphasecheck(s, shifted), -100.0);
}

}  // namespace
