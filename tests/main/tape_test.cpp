// The tape curves of lattice parts on a plane: the rows at the tape width,
// inside the bounding curve, trimmed and extended where they meet it; the
// cuts that make no curve; the curve records.
#include "main/tape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "main/runstate.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

using Poly = std::vector<Vec3>;

const Poly square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
// A U: the notch 1 < x < 2, 1 < y < 2 is cut from the top of 3 x 2.
const Poly ushape = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {2, 2, 0}, {2, 1, 0},
                     {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}};

constexpr hxint plane = 1;     // the surface z = 0
constexpr hxint boundary = 2;  // the bounding curve
constexpr hxint first = 10;    // the first tape curve

std::vector<double> flat(const Poly& p) {
  std::vector<double> v;
  for (Vec3 q : p) v.insert(v.end(), {q.x, q.y, q.z});
  return v;
}

double segdist(Vec3 r, Vec3 a, Vec3 b) {
  const Vec3 d = b - a;
  double t = norm2(d) > 0 ? dot(r - a, d) / norm2(d) : 0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return norm(r - (a + t * d));
}

double edgedist(Vec3 r, const Poly& poly) {
  double best = 1e300;
  for (std::size_t j = 1; j < poly.size(); ++j)
    best = std::fmin(best, segdist(r, poly[j - 1], poly[j]));
  return best;
}

// Inside the closed polygon (even-odd rule in the xy plane) or on it.
bool insideor(Vec3 r, const Poly& poly) {
  if (edgedist(r, poly) < 1e-9) return true;
  bool in = false;
  for (std::size_t j = 1; j < poly.size(); ++j) {
    const Vec3 a = poly[j - 1], b = poly[j];
    if ((a.y > r.y) != (b.y > r.y) && r.x < a.x + (r.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
  }
  return in;
}

Poly curve(hxint c) {
  const std::vector<double> v = crv3dpoints(c);
  Poly p;
  for (std::size_t j = 0; j < v.size(); j += 3) p.push_back({v[j], v[j + 1], v[j + 2]});
  return p;
}

class Tape : public ::testing::Test {
 protected:
  void SetUp() override {
    setguiflag(0);  // messages to the terminal output only
    ASSERT_TRUE(wainit(2000000));
    geometry::nsurf = 0;
    geometry::crv3dtab.crv3dcount = 0;
    geometry::crv3dtab.crvmaxpts = 0;
    srfgrow(plane);
    srfsetplane(plane, {0, 0, 0}, {0, 0, 1});
  }
  void bound(const Poly& poly) {
    hxint pos = 0;
    crvstore(boundary, poly, pos);
  }
  // Lays the tape; the output printed goes to out.
  hxint lay(Vec3 p, Vec3 n, double w, hxint s = plane) {
    hxint st = -1;
    int status = 0;
    out = hxtest::capturestdout(
        [&] {
          tapecurves(s, boundary, p, n, w, first, st);
          (void)unitflush(termout);
        },
        status);
    return st;
  }
  void TearDown() override { setguiflag(1); }
  std::vector<std::string> out;
};

// Rows parallel to a side of the square: x = 0.35 and then 0.25, 0.15, 0.05
// on the side of normal x direction (the first row runs along +y), 0.45 to
// 0.95 on the other; each row runs from side to side and no further, as two
// points (no repeated ends where they run along the sides).
TEST_F(Tape, SquareRowsAlongASide) {
  bound(square);
  ASSERT_EQ(lay({0.35, 0, 0}, {1, 0, 0}, 0.1), tapelaid);
  const double xs[] = {0.35, 0.25, 0.15, 0.05, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95};
  ASSERT_EQ(crv3dtab.crv3dcount, first + 9);
  for (hxint k = 0; k < 10; ++k) {
    const Poly row = curve(first + k);
    ASSERT_EQ(row.size(), 2u) << k;
    for (std::size_t j = 0; j < 2; ++j) {
      EXPECT_NEAR(row[j].x, xs[k], 1e-12) << k;
      EXPECT_NEAR(row[j].y, j == 0 ? 0.0 : 1.0, 1e-12) << k;
      EXPECT_EQ(row[j].z, 0.0);
    }
  }
  // The temporary surface is gone.
  EXPECT_EQ(nsurf, 1);
  EXPECT_EQ(walen(wa::surf), srfparmwords);
  EXPECT_EQ(walen(wa::surfptr), srfentrywords);
  EXPECT_TRUE(out.empty());
}

// Oblique rows: every row is straight, at a whole number of widths from the
// first, inside the square, and reaches the square's sides at both ends,
// whether it was cut back to them or extended to them.
TEST_F(Tape, SquareObliqueRowsAreTrimmedAndExtended) {
  bound(square);
  const Vec3 p{0.3, 0, 0}, n{1, 0.2, 0};
  ASSERT_EQ(lay(p, n, 0.1), tapelaid);
  const Poly row0 = curve(first);
  ASSERT_EQ(row0.size(), 2u);
  EXPECT_NEAR(row0[0].x, 0.3, 1e-14);  // from the first crossing on the bottom side
  EXPECT_NEAR(row0[1].x, 0.1, 1e-14);  // to the next one, on the top side
  EXPECT_NEAR(row0[1].y, 1.0, 1e-14);
  // Offsets across the rows, on the side of normal x direction.
  const Vec3 across = unit(cross({0, 0, 1}, row0[1] - row0[0]));
  // The row at 0.2 would still cut a corner of the square, but the points
  // carried there from the row before all lie outside: that side ends. The
  // other side ends likewise after -0.7.
  const double offsets[] = {0.1, -0.1, -0.2, -0.3, -0.4, -0.5, -0.6, -0.7};
  ASSERT_EQ(crv3dtab.crv3dcount, first + 8);
  for (hxint k = 1; k <= 8; ++k) {
    const Poly row = curve(first + k);
    ASSERT_GE(row.size(), 2u);
    for (Vec3 r : row) {
      EXPECT_NEAR(dot(r - row0[0], across), offsets[k - 1], 1e-12) << k;
      EXPECT_TRUE(insideor(r, square)) << k << " " << r.x << " " << r.y;
    }
    EXPECT_LT(edgedist(row.front(), square), 1e-12) << k;
    EXPECT_LT(edgedist(row.back(), square), 1e-12) << k;
  }
  // The row at 0.1 was cut back at the bottom and extended to the left
  // side; the row at -0.1 extended at the bottom and cut back at the top.
  const Poly r1 = curve(first + 1), r2 = curve(first + 2);
  EXPECT_NEAR(r1.front().y, 0.0, 1e-14);
  EXPECT_NEAR(r1.back().x, 0.0, 1e-14);
  EXPECT_NEAR(r2.front().y, 0.0, 1e-14);
  EXPECT_NEAR(r2.back().y, 1.0, 1e-14);
}

// The U: rows that cross the notch are cut back at its floor; the rows
// beyond it reach the top again, the point carried from the floor being cut
// away as it lies behind the notch seen from the middle of the first row.
TEST_F(Tape, NonConvexRowsEndAtTheNotch) {
  bound(ushape);
  ASSERT_EQ(lay({0.6, 0, 0}, {1, 0, 0}, 0.25), tapelaid);
  struct Row {
    double x, top;
  } rows[] = {{0.6, 2}, {0.35, 2}, {0.1, 2}, {0.85, 2}, {1.1, 1}, {1.35, 1},
              {1.6, 1}, {1.85, 1}, {2.1, 2}, {2.35, 2}, {2.6, 2}, {2.85, 2}};
  ASSERT_EQ(crv3dtab.crv3dcount, first + 11);
  for (hxint k = 0; k < 12; ++k) {
    const Row& e = rows[k];
    const Poly row = curve(first + k);
    ASSERT_EQ(row.size(), 2u) << k;
    for (Vec3 r : row) EXPECT_NEAR(r.x, e.x, 1e-12) << k;
    EXPECT_NEAR(row.front().y, 0.0, 1e-12) << k;
    EXPECT_NEAR(row.back().y, e.top, 1e-12) << k;
  }
}

// A row that lies wholly outside ends the sweep on its side at once and
// makes no curve; the numbers go on with the other side.
TEST_F(Tape, ARowWhollyOutsideEndsItsSide) {
  bound(square);
  struct Case {
    double x0;
    std::vector<double> xs;  // the rows in the order of their numbers
  } cases[] = {
      {0.05, {0.05, 0.15, 0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95}},
      {0.95, {0.95, 0.85, 0.75, 0.65, 0.55, 0.45, 0.35, 0.25, 0.15, 0.05}},
  };
  for (const Case& c : cases) {
    geometry::crv3dtab.crv3dcount = boundary;
    ASSERT_EQ(lay({c.x0, 0, 0}, {1, 0, 0}, 0.1), tapelaid);
    ASSERT_EQ(crv3dtab.crv3dcount, first + static_cast<hxint>(c.xs.size()) - 1) << c.x0;
    for (std::size_t k = 0; k < c.xs.size(); ++k)
      EXPECT_NEAR(curve(first + static_cast<hxint>(k)).front().x, c.xs[k], 1e-12) << c.x0;
  }
}

// Cuts that make no curve: st 1, nothing stored, no surface left behind.
TEST_F(Tape, CutsThatMakeNoCurve) {
  bound(square);
  struct Case {
    const char* what;
    Vec3 p, n;
    double w;
    hxint st;
  } cases[] = {
      {"touching a corner only", {0, 0, 0}, {1, 1, 0}, 0.1, tapenocut},
      {"two crossings within 0.1 w", {0.05, 0, 0}, {1, 1, 0}, 1.0, tapenocut},
      {"the same two more than 0.1 w apart", {0.05, 0, 0}, {1, 1, 0}, 0.5, tapelaid},
      {"a plane beside the square", {2, 0, 0}, {1, 0, 0}, 0.1, tapenocut},
      {"a plane holding the square", {0, 0, 0}, {0, 0, 1}, 0.1, tapenocut},
      {"no normal", {0.5, 0.5, 0}, {0, 0, 0}, 0.1, tapenocut},
  };
  for (const Case& c : cases) {
    geometry::crv3dtab.crv3dcount = boundary;
    EXPECT_EQ(lay(c.p, c.n, c.w), c.st) << c.what;
    if (c.st == tapelaid)
      EXPECT_GE(crv3dtab.crv3dcount, first) << c.what;
    else
      EXPECT_EQ(crv3dtab.crv3dcount, boundary) << c.what;
    EXPECT_EQ(nsurf, 1) << c.what;
    EXPECT_TRUE(out.empty()) << c.what;
  }
  // A bounding curve that is not there, or has one point.
  hxint st = -1;
  tapecurves(plane, 7, {0.5, 0, 0}, {1, 0, 0}, 0.1, first, st);
  EXPECT_EQ(st, tapenocut);
  hxint pos = 0;
  const Poly one = {{0.5, 0, 0}};
  crvstore(3, one, pos);
  tapecurves(plane, 3, {0.5, 0, 0}, {1, 0, 0}, 0.1, first, st);
  EXPECT_EQ(st, tapenocut);
  EXPECT_EQ(crv3dtab.crv3dcount, 3);
}

// A surface that is not there: reported, no curve.
TEST_F(Tape, SurfacesThatCannotBeTraced) {
  bound(square);
  srfgrow(2);
  struct Case {
    hxint s;
    const char* message;
  } cases[] = {
      {3, " error - surface does not exist"},
      {0, " error - surface does not exist"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lay({0.5, 0, 0}, {1, 0, 0}, 0.1, c.s), tapenotraced) << c.s;
    ASSERT_EQ(out.size(), 1u) << c.s;
    EXPECT_EQ(out[0], c.message);
    EXPECT_EQ(crv3dtab.crv3dcount, boundary);
    EXPECT_EQ(nsurf, 2);
  }
}

// A strip whose sides lean a little: each row extends to one side and is
// cut back at the other, keeping its old end points, packed 1e-7 apart,
// as inner points. The rows stay straight and keep their spacing all the
// same: the row direction does not come from such close neighbours, whose
// rounding noise would turn it.
TEST_F(Tape, RowsStayStraightOverManyRows) {
  const double lean = 1e-7 * 300;
  const Poly strip = {{0, 0, 0}, {1, 0, 0}, {1 + lean, 300, 0}, {lean, 300, 0}, {0, 0, 0}};
  bound(strip);
  ASSERT_EQ(lay({0.5, 110.5, 0}, {0, 1, 0}, 1.0), tapelaid);
  ASSERT_EQ(crv3dtab.crv3dcount, first + 299);
  for (hxint k = 0; k < 300; ++k) {
    const Poly row = curve(first + k);
    const double y =
        k <= 110 ? 110.5 - static_cast<double>(k) : 110.5 + static_cast<double>(k - 110);
    for (Vec3 r : row) ASSERT_NEAR(r.y, y, 1e-9) << k;
    EXPECT_LT(edgedist(row.front(), strip), 1e-12) << k;
    EXPECT_LT(edgedist(row.back(), strip), 1e-12) << k;
  }
  EXPECT_GT(curve(first + 110).size(), 100u);  // the inner points are there
}

// The inside test looks from the middle of the first row: from its end, on
// a side of this strip that leans by 1e-6, the side itself would be met
// again a rounding error away, and the second sweep would stop at once.
TEST_F(Tape, BothSidesSweepFromAFirstRowOfTwoPoints) {
  const double o = 10000, lean = 1e-6 * 30;
  const Poly strip = {
      {o, o, 0}, {o + 1, o, 0}, {o + 1 + lean, o + 30, 0}, {o + lean, o + 30, 0}, {o, o, 0}};
  bound(strip);
  ASSERT_EQ(lay({o + 0.5, o + 11.1, 0}, {0, 1, 0}, 1.0), tapelaid);
  ASSERT_EQ(crv3dtab.crv3dcount, first + 29);
  EXPECT_NEAR(curve(first + 11).front().y, o + 0.1, 1e-9);
  EXPECT_NEAR(curve(first + 12).front().y, o + 12.1, 1e-9);
  EXPECT_NEAR(curve(first + 29).front().y, o + 29.1, 1e-9);
}

// A sweep stops after 5000 rows on each side, even where the bounding
// curve leaves room for more.
TEST_F(Tape, AtMost5000RowsASide) {
  bound({{0, 0, 0}, {1, 0, 0}, {1, 30000, 0}, {0, 30000, 0}, {0, 0, 0}});
  ASSERT_EQ(lay({0.5, 15000.5, 0}, {0, 1, 0}, 1.0), tapelaid);
  ASSERT_EQ(crv3dtab.crv3dcount, first + 2 * tapemaxrows);
  // The first row runs along -x, so the first side goes down.
  EXPECT_NEAR(curve(first + 1).front().y, 14999.5, 1e-9);
  EXPECT_NEAR(curve(first + tapemaxrows).front().y, 10000.5, 1e-9);
  EXPECT_NEAR(curve(first + tapemaxrows + 1).front().y, 15001.5, 1e-9);
  EXPECT_NEAR(curve(first + 2 * tapemaxrows).back().y, 20000.5, 1e-9);
}

// The rule of the row ends on its own, with the middle point P of a first
// row and the surface normal there.
TEST_F(Tape, RowEnds) {
  const Poly openbox = {{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}};  // no top side
  struct Case {
    const char* what;
    const Poly& curve;
    Vec3 P;
    Poly row, fitted;
  } cases[] = {
      {"a first point inside gains the crossing in front of it",
       square,
       {0.5, 0, 0},
       {{0.5, 0.5, 0}, {0.5, 1.5, 0}},
       {{0.5, 0, 0}, {0.5, 0.5, 0}, {0.5, 1, 0}}},
      {"both ends cut back to the inside points",
       square,
       {0.5, 0, 0},
       {{-0.5, 0.5, 0}, {0.2, 0.5, 0}, {0.8, 0.5, 0}, {1.5, 0.5, 0}},
       {{0, 0.5, 0}, {0.2, 0.5, 0}, {0.8, 0.5, 0}, {1, 0.5, 0}}},
      {"the outside points before the first inside one are dropped",
       square,
       {0.5, 0, 0},
       {{-0.9, 0.5, 0}, {-0.5, 0.5, 0}, {0.5, 0.5, 0}},
       {{0, 0.5, 0}, {0.5, 0.5, 0}, {1, 0.5, 0}}},
      {"an outside point between inside ones stays",
       ushape,
       {1.5, 0.2, 0},
       {{0.5, 1.5, 0}, {1.5, 1.5, 0}, {2.5, 1.5, 0}},
       {{0, 1.5, 0}, {0.5, 1.5, 0}, {1.5, 1.5, 0}, {2.5, 1.5, 0}, {3, 1.5, 0}}},
      {"no crossing in front: the end stays, not repeated",
       openbox,
       {0.5, 0.9, 0},
       {{0.3, 0.5, 0}, {0.3, 0.2, 0}},
       {{0.3, 0.5, 0}, {0.3, 0.2, 0}, {0.3, 0, 0}}},
      {"wholly outside", square, {0.5, 0, 0}, {{-1, 0.5, 0}, {-0.5, 0.5, 0}}, {}},
      {"a single point inside stays", square, {0.5, 0, 0}, {{0.5, 0.5, 0}}, {{0.5, 0.5, 0}}},
      {"a single point outside", square, {0.5, 0, 0}, {{0.5, 1.5, 0}}, {}},
      {"no points", square, {0.5, 0, 0}, {}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<double> cp = flat(c.curve);
    Poly row = c.row;
    taperow(c.P, {0, 0, 1}, plane, row, cp.data(), static_cast<hxint>(c.curve.size()));
    ASSERT_EQ(row.size(), c.fitted.size()) << c.what;
    for (std::size_t j = 0; j < row.size(); ++j) {
      EXPECT_NEAR(row[j].x, c.fitted[j].x, 1e-14) << c.what << " " << j;
      EXPECT_NEAR(row[j].y, c.fitted[j].y, 1e-14) << c.what << " " << j;
    }
  }
}

// Tape curves stored over the bounding curve's number do not move the
// bounding curve under the sweep: the rows come out as with another number.
TEST_F(Tape, RowsStoredOverTheBoundingCurve) {
  hxint pos = 0;
  crvstore(first + 2, square, pos);
  hxint st = -1;
  tapecurves(plane, first + 2, {0.35, 0, 0}, {1, 0, 0}, 0.1, first, st);
  ASSERT_EQ(st, tapelaid);
  ASSERT_EQ(crv3dtab.crv3dcount, first + 9);
  const double xs[] = {0.35, 0.25, 0.15, 0.05, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95};
  for (hxint k = 0; k < 10; ++k) {
    const Poly row = curve(first + k);
    ASSERT_EQ(row.size(), 2u) << k;
    EXPECT_NEAR(row[0].x, xs[k], 1e-12) << k;
    EXPECT_NEAR(row[1].y, 1.0, 1e-12) << k;
  }
}

// A curve number whose records could not be counted is refused by the work
// space, which ends the run, instead of wrapping round.
TEST_F(Tape, ACurveNumberBeyondAllRoom) {
  hxint pos = 0;
  int status = 0;
  const auto out = hxtest::capturestdout([&] { crvstore(INT64_MAX / 2, square, pos); }, status);
  EXPECT_EQ(status, 1);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out[0], " error - integer overflow, too much memory requested");
  EXPECT_EQ(crv3dtab.crv3dcount, 0);
}

// The record of a stored curve: a polyline of one segment at the end of the
// store, its box that of its points alone.
TEST_F(Tape, CurveRecords) {
  const Poly pts = {{1, 5, 9}, {3, 2, 7}, {2, 4, 8}};
  hxint pos = -1;
  crvstore(6, pts, pos);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(crv3dtab.crv3dcount, 6);
  EXPECT_EQ(walen(wa::c3dptr), 6 * crv3dwords);
  for (hxint w = 1; w <= 5 * crv3dwords; ++w) EXPECT_EQ(waint(wa::c3dptr, w), 0) << w;
  const hxint rec = 5 * crv3dwords;
  const hxint words[] = {0, 0, 3, 0, 1, 1, 0};
  for (hxint w = 1; w <= 7; ++w) EXPECT_EQ(waint(wa::c3dptr, rec + w), words[w - 1]) << w;
  const double box[] = {1, 3, 2, 5, 7, 9};
  for (hxint w = 0; w < 6; ++w) EXPECT_EQ(wareal(wa::c3dptr, rec + 8 + w), box[w]) << w;
  for (hxint j = 0; j < 9; ++j)
    EXPECT_EQ(wareal(wa::c3ddata, j + 1), flat(pts)[static_cast<std::size_t>(j)]) << j;
  const hxint seg[] = {1, 3, 0, 0, 0, 0, 0, 0, 0, 0};
  for (hxint w = 0; w < 10; ++w) EXPECT_EQ(waint(wa::compcurves, w + 1), seg[w]) << w;
  EXPECT_EQ(crv3dtab.crvmaxpts, 3);

  // A lower number stored again: a new record at the end of the store.
  crvstore(2, {pts.data(), 2}, pos);
  EXPECT_EQ(pos, 9);
  EXPECT_EQ(crv3dtab.crv3dcount, 6);
  EXPECT_EQ(waint(wa::c3dptr, crv3dwords + 3), 2);
  EXPECT_EQ(waint(wa::c3dptr, crv3dwords + 4), 9);
  EXPECT_EQ(waint(wa::c3dptr, crv3dwords + 7), 10);
  EXPECT_EQ(crv3dtab.crvmaxpts, 3);
  EXPECT_EQ(curve(2).back().y, 2.0);
}

}  // namespace
