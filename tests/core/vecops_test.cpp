// Vector, line and angle kernels.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/vecops.h"

namespace {

using namespace hx;
constexpr double pi = std::numbers::pi;

TEST(Vecops, CrossProductsAndUnitNormals) {
  double cx, cy, cz;
  // The components are 2*6-3*5, 3*4-1*6 and 1*5-2*4. Small integers are exact in double, so plain
  // equality holds.
  crossprod(cx, cy, cz, 1, 2, 3, 4, 5, 6);
  EXPECT_EQ(cx, -3);
  EXPECT_EQ(cy, 6);
  EXPECT_EQ(cz, -3);
  const double a[3] = {2, 0, 0}, b[3] = {0, 3, 0}, par[3] = {-4, 0, 0};
  double c[3];
  unitcross(a, b, c);
  EXPECT_EQ(c[0], 0);
  EXPECT_EQ(c[1], 0);
  EXPECT_EQ(c[2], 1);
  // Opposite vectors have a zero cross product with no direction to scale, so the result is the
  // zero vector rather than NaN.
  unitcross(a, par, c);
  EXPECT_EQ(c[0], 0);
  EXPECT_EQ(c[1], 0);
  EXPECT_EQ(c[2], 0);
  crossvec(a, b, c);
  EXPECT_EQ(c[2], 6);
}

TEST(Vecops, Frames) {
  double f[9];
  dirframe(0, 0, 0, f);
  const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(f[i], id[i]);
  // (0.96, 0.28, 0) starts from the y axis: e1 leans towards +y, away from +x.
  dirframe(0.96, 0.28, 0, f);
  EXPECT_LT(f[0], 0);
  EXPECT_GT(f[1], 0);
  // Here e1 starts from the x axis: x minus its projection on d is about (0.116, -0.321), so the
  // signs flip. The changeover lies between x components 0.94 and 0.96.
  dirframe(0.94, 0.3412, 0, f);
  EXPECT_GT(f[0], 0);
  EXPECT_LT(f[1], 0);
  // Any frame: orthonormal, right-handed, third column along d.
  dirframe(1, -2, 0.5, f);
  const double l = std::sqrt(1 + 4 + 0.25);
  EXPECT_NEAR(f[6], 1 / l, 1e-15);
  EXPECT_NEAR(f[7], -2 / l, 1e-15);
  EXPECT_NEAR(f[8], 0.5 / l, 1e-15);
  // The axes are stored one after another: f[3 * j + i] is component i of axis j, which puts the
  // direction in f[6] to f[8].
  auto col = [&](int j, int i) { return f[3 * j + i]; };
  for (int p = 0; p < 3; ++p)
    for (int q = 0; q < 3; ++q) {
      double d = 0;
      for (int i = 0; i < 3; ++i) d += col(p, i) * col(q, i);
      EXPECT_NEAR(d, p == q ? 1 : 0, 1e-15);
    }
  // Dot products cannot tell a right-handed frame from its mirror image; the determinant is +1 for
  // the first and -1 for the second.
  const double det = col(0, 0) * (col(1, 1) * col(2, 2) - col(1, 2) * col(2, 1)) -
                     col(0, 1) * (col(1, 0) * col(2, 2) - col(1, 2) * col(2, 0)) +
                     col(0, 2) * (col(1, 0) * col(2, 1) - col(1, 1) * col(2, 0));
  EXPECT_NEAR(det, 1, 1e-15);

  // The axis with the smallest component of d, less its projection on d, gives a; the unit
  // direction crossed with a gives b. Neither is normalised: for (1, 1, 1), a is x minus a third
  // of d, and both have length sqrt(2/3). A zero direction leaves a on x and b zero.
  struct Case {
    double d[3], a[3], b[3];
  } cases[] = {
      {{0, 0, 2}, {1, 0, 0}, {0, 1, 0}},                                        // x wins the tie
      {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}},                                        // zero direction
      {{3, 0, 4}, {0, 1, 0}, {-0.8, 0, 0.6}},                                   // y is smallest
      {{1, 1, 1}, {2.0 / 3, -1.0 / 3, -1.0 / 3}, {0, 1 / std::sqrt(3.0), -1 / std::sqrt(3.0)}},
  };
  for (const auto& k : cases) {
    double ax, ay, az, bx, by, bz;
    perpaxes(k.d[0], k.d[1], k.d[2], ax, ay, az, bx, by, bz);
    EXPECT_NEAR(ax, k.a[0], 1e-15);
    EXPECT_NEAR(ay, k.a[1], 1e-15);
    EXPECT_NEAR(az, k.a[2], 1e-15);
    EXPECT_NEAR(bx, k.b[0], 1e-15);
    EXPECT_NEAR(by, k.b[1], 1e-15);
    EXPECT_NEAR(bz, k.b[2], 1e-15);
  }
  double ax, ay, az, bx, by, bz;
  // The direction is the second point minus the first, (0, 0, 2), so the axes match the first
  // table row.
  perpaxes2pt(1, 1, 1, 1, 1, 3, ax, ay, az, bx, by, bz);
  EXPECT_EQ(ax, 1);
  EXPECT_EQ(by, 1);
}

TEST(Vecops, StepsAndRotations) {
  double x = 0, y = 0, z = 0;
  // The direction (0, 3, 4) has length 5 and is normalised first, so a step of 10 adds it twice. A
  // zero direction leaves the point where it is.
  stepalong(x, y, z, 0, 3, 4, 10);
  EXPECT_EQ(y, 6);
  EXPECT_EQ(z, 8);
  stepalong(x, y, z, 0, 0, 0, 10);
  EXPECT_EQ(y, 6);
  double px = 1, py = 0, pz = 0;
  rotaxis(0, 0, 0, 0, 0, 5, pi / 2, px, py, pz);
  EXPECT_NEAR(px, 0, 1e-15);
  EXPECT_NEAR(py, 1, 1e-15);
  px = 2, py = 0, pz = 7;
  // The first triple is a point on the axis and the second a direction, not a second point. The
  // axis is thus x = 1, y = 0 along z, and half a turn takes (2, 0, 7) to (0, 0, 7).
  rotaxis(1, 0, 0, 0, 0, 1, pi, px, py, pz);
  EXPECT_NEAR(px, 0, 1e-15);
  EXPECT_NEAR(py, 0, 1e-15);
  EXPECT_EQ(pz, 7);
  rotaxis(0, 0, 0, 0, 0, 0, 1.0, px, py, pz);
  EXPECT_NEAR(px, 0, 1e-15);
  EXPECT_EQ(pz, 7);
}

TEST(Vecops, Angles) {
  struct Case {
    double y, x, want;
  } cases[] = {
      {0, 0, 0}, {1, 1e-19, 1.570796326794897}, {-1, 0, -1.570796326794897}, {0, -1, pi},
      {1, 1, pi / 4}, {-1e-30, 0, -1.570796326794897},
  };
  // The comparison is exact, and the 16-digit literals in the table are doubles two steps away
  // from pi / 2. Writing pi / 2 there instead would make those rows fail.
  for (const auto& c : cases) EXPECT_EQ(safeatan2(c.y, c.x), c.want) << c.y << " " << c.x;
  EXPECT_EQ(safeatan2b(0, -1), pi);

  double ang;
  // Starting from 7 shows that the flag is written on success too, not just for a degenerate
  // corner.
  hxint flag = 7;
  vtxangledeg(-1, 0, 0, 0, 0, 0, 2, 0, 0, ang, flag);
  EXPECT_EQ(ang, 180);
  EXPECT_EQ(flag, 0);
  vtxangledeg(1, 0, 0, 0, 0, 0, 0, 3, 0, ang, flag);
  EXPECT_NEAR(ang, 90, 1e-12);
  // The first point lies on the vertex, so there is no angle to measure: the result is 0 and the
  // flag is 1. vtxangle has no flag, and its 0 can also mean this case.
  vtxangledeg(1, 1, 1, 1, 1, 1, 0, 3, 0, ang, flag);
  EXPECT_EQ(ang, 0);
  EXPECT_EQ(flag, 1);
  EXPECT_NEAR(vtxangle(1, 0, 0, 0, 0, 0, 1, 1, 0), pi / 4, 1e-15);
  EXPECT_EQ(vtxangle(0, 0, 0, 0, 0, 0, 1, 1, 0), 0);
  // The planar angle is signed with clockwise positive: turning from +x to +y about the vertex is
  // counterclockwise and gives -pi / 2.
  EXPECT_NEAR(vtxangle2d(1, 0, 0, 0, 0, 1), -pi / 2, 1e-15);
  EXPECT_NEAR(vtxangle2d(1, 0, 0, 0, 0, -1), pi / 2, 1e-15);
  EXPECT_EQ(vtxangle2d(0, 0, 0, 0, 0, -1), 0);
}

TEST(Vecops, LengthsAndParameters) {
  // Four x, y pairs with a repeated point: the pieces are 5, 0 and 1 long, so the total is 6.
  const double p2[] = {0, 0, 3, 4, 3, 4, 3, 5};
  EXPECT_EQ(polylen2(p2, 4), 6);
  EXPECT_EQ(polylen2b(p2, 1), 0);
  const double p3[] = {0, 0, 0, 1, 2, 2, 1, 2, 2};
  EXPECT_EQ(polylen3(p3, 3), 3);
  EXPECT_EQ(polylen3(p3, 0), 0);

  double t[5];
  const double same[15] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
  // All points coincide, so there is no total length to divide by; the parameters fall back to
  // even spacing, i / (n - 1).
  arcparams(same, t, 5);
  const double want[5] = {0, 0.25, 0.5, 0.75, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(t[i], want[i]);
  const double line[9] = {0, 0, 0, 1, 0, 0, 3, 0, 0};
  // The pieces are 1 and 2 long, so the middle point sits at 1 / 3 of the total.
  arcparams(line, t, 3);
  EXPECT_EQ(t[0], 0);
  EXPECT_EQ(t[1], 1.0 / 3);
  EXPECT_EQ(t[2], 1);
  arcparams(line, t, 2);
  EXPECT_EQ(t[0], 0);
  EXPECT_EQ(t[1], 1);
  // Differences within 2e-6 of the coordinates count as none.
  const double near[9] = {1000, 0, 0, 1000.001, 0, 0, 1001, 0, 0};
  // At x = 1000 the threshold is about 0.002, so the gap of 0.001 counts as zero and the second
  // point keeps parameter 0.
  arcparams(near, t, 3);
  EXPECT_EQ(t[1], 0);

  // A 3 x 2 x 2 part with x = i^2, y = 10 j, z = 100 k.
  double x[12], y[12], z[12];
  for (int k = 1; k <= 2; ++k)
    for (int j = 1; j <= 2; ++j)
      for (int i = 1; i <= 3; ++i) {
        // One-based i, j, k map to zero-based storage with i running fastest: (3, 2, 2) gives 3 +
        // 3 + 6 - 1 = 11, the last element.
        const int w = i + 3 * (j - 1) + 6 * (k - 1) - 1;
        x[w] = i * i, y[w] = 10 * j, z[w] = 100 * k;
      }
  double len = -1;
  // The index triples are the start (1, 2, 1) and the end (3, 2, 1), followed by the step. Along
  // i, x runs 1, 4, 9, so the length is 3 + 5 = 8.
  idxlinelen(x, y, z, 3, 2, 2, 1, 2, 1, 3, 2, 1, 1, len);
  EXPECT_EQ(len, 8);
  idxlinelen(x, y, z, 3, 2, 2, 2, 1, 1, 2, 1, 2, 1, len);
  EXPECT_EQ(len, 100);
  idxlinelen(x, y, z, 3, 2, 2, 1, 1, 1, 3, 1, 1, 2, len);
  EXPECT_EQ(len, 8);
  idxlinelen(x, y, z, 3, 2, 2, 2, 1, 1, 2, 1, 1, 1, len);
  EXPECT_EQ(len, 0);
  idxlinelen(x, y, z, 3, 2, 2, 1, 1, 1, 3, 1, 1, 0, len);
  EXPECT_EQ(len, 0) << "a step below 1 gives no line";
}

TEST(Vecops, LinesAndSegments) {
  double t1 = 0, t2 = 0;
  // Each line is a point and a direction, and the parameters count multiples of that direction.
  // The nearest points are (1, 0, 0) and (1, 0, 2), hence 1 / 2 = 0.5 and -5.
  EXPECT_EQ(lineline(0, 0, 0, 2, 0, 0, 1, 5, 2, 0, 1, 0, t1, t2), 0);
  EXPECT_NEAR(t1, 0.5, 1e-15);
  EXPECT_NEAR(t2, -5, 1e-15);
  // Parallel directions return 1 and set both parameters to 100, whereas linelinemid leaves its
  // outputs alone when it returns 1.
  EXPECT_EQ(lineline(0, 0, 0, 1, 1, 0, 0, 1, 0, -2, -2, 0, t1, t2), 1);
  EXPECT_EQ(t1, 100);
  EXPECT_EQ(t2, 100);

  double mx = 9, my = 9, mz = 9;
  // Here each line is given by two points and extends past them: the nearest points (3, 0, 0) and
  // (3, 0, 2) lie outside both pairs, and their midpoint is (3, 0, 1).
  EXPECT_EQ(linelinemid(0, 0, 0, 1, 0, 0, 3, 4, 2, 3, 5, 2, mx, my, mz), 0);
  EXPECT_NEAR(mx, 3, 1e-15);
  EXPECT_NEAR(my, 0, 1e-15);
  EXPECT_NEAR(mz, 1, 1e-15);
  mx = my = mz = 9;
  EXPECT_EQ(linelinemid(0, 0, 0, 1, 0, 0, 0, 1, 0, 5, 1, 0, mx, my, mz), 1);
  EXPECT_EQ(linelinemid(0, 0, 0, 0, 0, 0, 0, 1, 0, 5, 1, 0, mx, my, mz), 1);
  EXPECT_EQ(mx, 9);

  struct Seg {
    double s[12], want;
  } segs[] = {
      {{0, 0, 0, 2, 0, 0, 1, -1, 1, 1, 1, 1}, 1},   // skew, crossing over
      {{0, 0, 0, 1, 0, 0, 2, -1, 0, 2, 1, 0}, 1},   // beyond the end of segment 1
      {{0, 0, 0, 2, 0, 0, 1, 1, 0, 3, 1, 0}, 1},    // parallel, overlapping
      {{0, 0, 0, 1, 0, 0, 3, 0, 0, 4, 0, 0}, 2},    // parallel, apart along the line
      {{0, 0, 0, 0, 0, 0, 3, 4, 0, 3, 4, 0}, 5},    // two points
      {{0, 3, 0, 0, 3, 0, -1, 0, 0, 1, 0, 0}, 3},   // point and segment
      {{5, 0, 0, 5, 0, 0, -1, 0, 0, 1, 0, 0}, 4},   // point beyond the segment's end
      {{0, 0, 0, 1, 1, 0, 3, -5, 0, 3, 5, 0}, 2},   // s beyond L1: B1 to segment 2
  };
  // In the last row the lines meet at (3, 3), past the end of segment 1. Clamping to (1, 1) must
  // be followed by a new nearest point on segment 2, (3, 1), for a distance of 2; keeping (3, 3)
  // would give about 2.83.
  for (const auto& g : segs) {
    const double* s = g.s;
    EXPECT_NEAR(segdist(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11]),
                g.want, 1e-14);
  }

  struct Cyl {
    double p1[3], p2[3];
    bool want;
  } cyls[] = {
      {{0, 0, 1}, {0, 0, 5}, true},     // on the axis
      {{2, 0, 0}, {2, 0, 5}, false},    // parallel, outside
      {{0.5, 0, 0}, {0.5, 0, 5}, true}, // parallel, inside
      {{2, 0, 0}, {-2, 0, 5}, true},    // through the axis
      {{2, 0, 0}, {3, 0, 0}, false},    // pointing away
      {{2, 2, 0}, {2, -2, 0}, false},   // passing outside
      {{1.5, 1.5, 0}, {-1.5, 0.5, 0}, true},
  };
  // In the last row both ends lie outside radius 1, yet the line between them passes 3 / sqrt(10),
  // about 0.95, from the axis. Testing the ends alone would miss it.
  for (const auto& c : cyls)
    EXPECT_EQ(segincyl(0, 0, 0, 0, 0, 3, 1.0, c.p1[0], c.p1[1], c.p1[2], c.p2[0], c.p2[1], c.p2[2]),
              c.want)
        << c.p1[0] << "," << c.p1[1] << " to " << c.p2[0] << "," << c.p2[1];
  // A tilted axis: the same segment turned with it.
  EXPECT_TRUE(segincyl(0, 0, 0, 1, 1, 0, 1.0, 5, 5, 0.5, 6, 6, 0.2));
  // The axis has no end caps: the segment in the line above is more than 7 along an axis vector of
  // length 1.41 and still counts as inside. Here the distance from the axis is 1.5 falling to 1.2,
  // so it stays outside.
  EXPECT_FALSE(segincyl(0, 0, 0, 1, 1, 0, 1.0, 5, 5, 1.5, 6, 6, 1.2));
}

TEST(Vecops, PlaneConstructions) {
  double r = -1, xc = -1, yc = -1;
  EXPECT_EQ(circum2d(r, xc, yc, 1, 0, 0, 1, -1, 0), 0);
  EXPECT_NEAR(r, 1, 1e-15);
  EXPECT_NEAR(xc, 0, 1e-15);
  EXPECT_NEAR(yc, 0, 1e-15);
  r = xc = yc = -1;
  // Three collinear points have no circumcircle: the call returns 1 and r keeps its -1. Two equal
  // points fail the same way.
  EXPECT_EQ(circum2d(r, xc, yc, 0, 0, 1, 1, 2, 2), 1);
  EXPECT_EQ(r, -1);
  EXPECT_EQ(circum2d(r, xc, yc, 5, 7, 5, 7, 1, 2), 1);

  double ax, ay, az, bx, by, bz;
  // Two unit spheres, the second one's centre above the plane z = 0.
  EXPECT_EQ(circlecross3d(0, 0, 0, 1, 1, 0, 0.6, std::sqrt(1.36), 0, 0, 0, 0, 0, 1, ax, ay, az,
                          bx, by, bz),
            0);
  // The plane cuts the second sphere, 0.6 below its centre, in a circle of radius sqrt(1.36 -
  // 0.36) = 1. Two unit circles with centres 1 apart cross at x = 0.5, y = -sqrt(0.75) and
  // +sqrt(0.75).
  EXPECT_NEAR(ax, 0.5, 1e-15);
  EXPECT_NEAR(ay, -std::sqrt(0.75), 1e-15);
  EXPECT_NEAR(bx, 0.5, 1e-15);
  EXPECT_NEAR(by, std::sqrt(0.75), 1e-15);
  EXPECT_NEAR(az, 0, 1e-15);
  // Circles that do not meet give the midpoint twice.
  EXPECT_EQ(circlecross3d(0, 0, 0, 1, 5, 0, 0, 1, 0, 0, 0, 0, 0, 1, ax, ay, az, bx, by, bz), 0);
  // The return value is 0 here as well, so it does not tell a caller that the circles meet; two
  // equal points do.
  EXPECT_NEAR(ax, 2.5, 1e-15);
  EXPECT_EQ(ay, by);
  ax = 9;
  // The centres differ only along the plane normal, so they coincide in the plane and give no
  // direction to work in.
  EXPECT_EQ(circlecross3d(0, 0, 0, 1, 0, 0, 4, 1, 0, 0, 0, 0, 0, 1, ax, ay, az, bx, by, bz), 1);
  EXPECT_EQ(ax, 9);

  // The area is signed: counterclockwise corners give a positive value, clockwise ones a negative
  // value.
  EXPECT_EQ(quadarea2d(0, 0, 1, 0, 1, 1, 0, 1), 1);
  EXPECT_EQ(quadarea2d(0, 0, 0, 1, 1, 1, 1, 0), -1);
  EXPECT_EQ(quadarea2d(0, 0, 4, 0, 4, 2, 0, 2), 8);

  double fx, fy, fz;
  const double h = std::sqrt(3.0) / 2;
  EXPECT_EQ(fermatpt(0, 0, 1, 1, 0, 1, 0.5, h, 1, 0, fx, fy, fz), 0);
  EXPECT_NEAR(fx, 0.5, 1e-15);
  EXPECT_NEAR(fy, h / 3, 1e-15);
  EXPECT_NEAR(fz, 1, 1e-15);
  // An uneven triangle in space: every side is seen at 120 degrees.
  const double p[3][3] = {{0, 0, 0}, {4, 1, 0.5}, {1, 3, -1}};
  EXPECT_EQ(fermatpt(p[0][0], p[0][1], p[0][2], p[1][0], p[1][1], p[1][2], p[2][0], p[2][1],
                     p[2][2], 0, fx, fy, fz),
            0);
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    double ang;
    hxint flag;
    vtxangledeg(p[i][0], p[i][1], p[i][2], fx, fy, fz, p[j][0], p[j][1], p[j][2], ang, flag);
    EXPECT_NEAR(ang, 120, 1e-9);
  }
  // Mode 1 takes the triangle of the side midpoints.
  double gx, gy, gz;
  EXPECT_EQ(fermatpt(0, 0, 0, 2, 0, 0, 1, 2 * h, 0, 1, gx, gy, gz), 0);
  EXPECT_NEAR(gx, 1, 1e-15);
  EXPECT_NEAR(gy, 2 * h / 3, 1e-15);
  fx = 9;
  EXPECT_EQ(fermatpt(0, 0, 0, 1, 1, 1, 2, 2, 2, 0, fx, fy, fz), 1);
  EXPECT_EQ(fermatpt(0, 0, 0, 0, 0, 0, 2, 2, 2, 0, fx, fy, fz), 1);
  EXPECT_EQ(fx, 9);
  // Collinear by rounding only, and the midpoint triangle of two equal
  // corners, are degenerate too.
  EXPECT_EQ(fermatpt(0.1, 0.2, 0.3, 1.1, 1.3, 1.5, 2.1, 2.4, 2.7, 0, fx, fy, fz), 1);
  EXPECT_EQ(fermatpt(0, 0, 0, 0, 0, 0, 1, 1, 0, 1, fx, fy, fz), 1);
  EXPECT_EQ(fx, 9);
  // An obtuse corner of 150 degrees is the answer whatever the order.
  const double c30 = std::sqrt(3.0) / 2;
  // Starting at each corner in turn puts the wide angle in every argument position. The result
  // must equal the corner exactly, hence no tolerance.
  for (int r = 0; r < 3; ++r) {
    const double t[3][3] = {{-1, 0, 0}, {0, 0, 0}, {c30, 0.5, 0}};
    const double* a = t[r], *b = t[(r + 1) % 3], *c = t[(r + 2) % 3];
    ASSERT_EQ(fermatpt(a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2], 0, fx, fy, fz), 0);
    EXPECT_EQ(fx, 0.0);
    EXPECT_EQ(fy, 0.0);
  }
  // Exactly 120 degrees: the corner.
  ASSERT_EQ(fermatpt(1, 0, 0, 0, 0, 0, -0.5, c30, 0, 0, fx, fy, fz), 0);
  EXPECT_NEAR(fx, 0.0, 1e-15);
  EXPECT_NEAR(fy, 0.0, 1e-15);
}

}  // namespace
