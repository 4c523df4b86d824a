// The quadrilateral fill on small rasters: convex faces against the exact
// bilinear depth, the cells the edges pass through left out, faces partly
// outside, edge-on and degenerate faces, the classification of folded faces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "graphics/hiddenline/hlface.h"
#include "graphics/hiddenline/quadfill.h"
#include "graphics/hiddenline/segscan.h"
#include "graphics/hiddenline/visraster.h"

namespace quadfilltest {

using namespace hx;
using namespace hx::hl;

Quad quad(std::initializer_list<double> xyz) {
  Quad q;
  auto p = xyz.begin();
  for (int k = 0; k < 4; ++k) q.X[k] = *p++, q.Y[k] = *p++, q.Z[k] = *p++;
  return q;
}

double ymin(const Quad& q) { return std::min({q.Y[0], q.Y[1], q.Y[2], q.Y[3]}); }
double ymax(const Quad& q) { return std::max({q.Y[0], q.Y[1], q.Y[2], q.Y[3]}); }

// (s, t) of point (x, y) on a parallelogram face (corner 1 + s (2 - 1) +
// t (4 - 1)), solved apart from the fill.
void params(const Quad& q, double x, double y, double& s, double& t) {
  const double ax = q.X[1] - q.X[0], ay = q.Y[1] - q.Y[0], bx = q.X[3] - q.X[0], by = q.Y[3] - q.Y[0];
  const double det = ax * by - ay * bx, px = x - q.X[0], py = y - q.Y[0];
  s = (px * by - py * bx) / det;
  t = (ax * py - ay * px) / det;
}
double bilinear(const Quad& q, double s, double t) {
  return (q.Z[2] * t + q.Z[1] * (1 - t)) * s + (q.Z[3] * t + q.Z[0] * (1 - t)) * (1 - s);
}

// Fills a parallelogram with a twisted depth and checks every cell: filled
// cells sample a point of the face (column n, row r) at its exact bilinear
// depth within 1; cells well inside are all filled.
void checkparallelogram(Quad given, hxint w) {
  Visraster r(w, w);
  Quad q = given;
  hxint flag = 0;
  quadfill(r, q, flag, ymin(given), ymax(given));
  ASSERT_EQ(flag, 0);
  hxint filled = 0;
  for (hxint j = 0; j < w; ++j)
    for (hxint i = 0; i < w; ++i) {
      double s = 0, t = 0;
      params(q, static_cast<double>(i), static_cast<double>(j), s, t);
      const hxint d = r.at(r.cell(i, j));
      EXPECT_FALSE(r.bit(r.cell(i, j)));
      if (d != 0) {
        ++filled;
        EXPECT_GT(s, -0.02) << i << "," << j;
        EXPECT_LT(s, 1.02) << i << "," << j;
        EXPECT_GT(t, -0.02) << i << "," << j;
        EXPECT_LT(t, 1.02) << i << "," << j;
        EXPECT_NEAR(static_cast<double>(d), bilinear(q, s, t), 1.0) << i << "," << j;
      } else if (s > 0.15 && s < 0.85 && t > 0.15 && t < 0.85) {
        ADD_FAILURE() << "inner cell " << i << "," << j << " not filled";
      }
    }
  EXPECT_GT(filled, 10);
}

TEST(Quadfill, ConvexFacesAgainstExactBilinearDepth) {
  // Corner depths 100, 300, 1200, 200: a strong twist (Kst = 800).
  checkparallelogram(quad({3.3, 2.2, 100, 13.1, 4.7, 300, 11.6, 13.4, 1200, 1.8, 10.9, 200}), 16);
  // The same face given from another corner and the other way round.
  checkparallelogram(quad({1.8, 10.9, 200, 11.6, 13.4, 1200, 13.1, 4.7, 300, 3.3, 2.2, 100}), 16);
  // An axis-parallel square and a thin slanted one.
  checkparallelogram(quad({2.5, 2.5, 1000, 12.5, 2.5, 1000, 12.5, 12.5, 3000, 2.5, 12.5, 1000}), 16);
  checkparallelogram(quad({2.2, 3.1, 500, 30.7, 9.4, 500, 29.1, 17.3, 900, 0.6, 11.0, 700}), 40);
}

TEST(Quadfill, EdgeCellsAndCornerRowsAreLeftToTheLines) {
  Visraster r(16, 16);
  Quad q = quad({2.5, 2.5, 1000, 12.5, 2.5, 1000, 12.5, 12.5, 1000, 2.5, 12.5, 1000});
  hxint flag = 0;
  quadfill(r, q, flag, 2.5, 12.5);
  for (hxint i = 0; i < 16; ++i) {
    EXPECT_EQ(r.at(r.cell(i, 2)), 0);   // the top corners' row
    EXPECT_EQ(r.at(r.cell(i, 12)), 0);  // the bottom corners' row
  }
  for (hxint j = 3; j <= 11; ++j) {
    EXPECT_EQ(r.at(r.cell(2, j)), 0);  // the left edge's column
    EXPECT_EQ(r.at(r.cell(12, j)), 0);
    for (hxint i = 3; i <= 11; ++i) EXPECT_EQ(r.at(r.cell(i, j)), 1000) << i << "," << j;
  }
  // A nearer face over part of it wins; a farther one changes nothing.
  Quad nearer = quad({5.5, 5.5, 2000, 9.5, 5.5, 2000, 9.5, 9.5, 2000, 5.5, 9.5, 2000});
  Quad farther = quad({0.5, 0.5, 10, 15.5, 0.5, 10, 15.5, 15.5, 10, 0.5, 15.5, 10});
  quadfill(r, nearer, flag, 5.5, 9.5);
  quadfill(r, farther, flag, 0.5, 15.5);
  EXPECT_EQ(r.at(r.cell(7, 7)), 2000);
  EXPECT_EQ(r.at(r.cell(4, 4)), 1000);
  EXPECT_EQ(r.at(r.cell(1, 7)), 10);
}

TEST(Quadfill, PartlyOutsideLimitEdgeOnAndDegenerate) {
  // Beyond the raster on the left, the top and the right: clipped, and
  // column 0 and row 0 may be written.
  Visraster r(16, 16);
  Quad q = quad({-6.5, -4.5, 800, 22.5, -4.5, 800, 22.5, 9.5, 800, -6.5, 9.5, 800});
  hxint flag = 0;
  quadfill(r, q, flag, -4.5, 9.5);
  EXPECT_EQ(r.at(r.cell(0, 0)), 800);
  EXPECT_EQ(r.at(r.cell(15, 8)), 800);
  EXPECT_EQ(r.at(r.cell(7, 9)), 0);
  // Depths above the limit are never written.
  Visraster lim(16, 16);
  lim.setlimit(500.0);
  q = quad({2.5, 2.5, 100, 12.5, 2.5, 100, 12.5, 12.5, 900, 2.5, 12.5, 900});
  quadfill(lim, q, flag, 2.5, 12.5);
  EXPECT_EQ(lim.at(lim.cell(7, 4)), static_cast<hxint>(100 + 800 * 0.15));
  EXPECT_EQ(lim.at(lim.cell(7, 11)), 0);
  // Edge-on under planar depth: nothing.
  Visraster e(16, 16);
  q = quad({2.5, 2.5, 100, 12.5, 2.5, 100, 12.5, 12.5, 100, 2.5, 12.5, 100});
  // The plane through the corners is seen edge-on when its normal lies in
  // the screen: here the depths run along a line and the face is flat.
  Quad flat = quad({2.5, 7.5, 100, 12.5, 7.5, 300, 12.5, 7.5, 300, 2.5, 7.5, 100});
  flag = 1;
  quadfill(e, flat, flag, 7.5, 7.5);
  for (std::int16_t d : e.depth) EXPECT_EQ(d, 0);
  // Two nearly coincident corners: planar depth and flag -1.
  Quad deg = quad({2.5, 2.5, 100, 12.5, 2.5, 100, 12.5, 12.5, 100, 12.5, 12.504, 100});
  flag = 0;
  quadfill(e, deg, flag, 2.5, 12.504);
  EXPECT_EQ(flag, -1);
  EXPECT_EQ(e.at(e.cell(11, 8)), 100);
  // Along a line: nothing.
  Visraster l(16, 16);
  Quad line = quad({2.5, 2.5, 100, 6.5, 6.5, 100, 10.5, 10.5, 100, 8.5, 8.5, 100});
  flag = 0;
  quadfill(l, line, flag, 2.5, 10.5);
  for (std::int16_t d : l.depth) EXPECT_EQ(d, 0);
}

TEST(Quadfill, ClassifiesFoldedFaces) {
  struct Case {
    Quad q;
    Quadkind kind;
  };
  const Case cases[] = {
      {quad({2, 2, 0, 12, 3, 0, 11, 12, 0, 3, 11, 0}), Quadkind::convex},
      {quad({2, 2, 0, 12, 3, 0, 6, 5, 0, 3, 11, 0}), Quadkind::foldfill},  // a dart: corner 3 inside
      {quad({2, 2, 0, 12, 12, 0, 12, 2, 0, 2, 12, 0}), Quadkind::twist},    // a bow tie
      {quad({2, 2, 0, 12, 2, 0, 2, 12, 0, 12, 12, 0}), Quadkind::convex},   // a bow tie with Y3 >= Y2
  };
  for (const Case& c : cases) {
    Quad q = c.q;
    quadnormalise(q);
    hxint code = 0;
    EXPECT_EQ(quadclass(q, code), c.kind);
  }
  EXPECT_EQ(segcross(0, 0, 2, 2, 0, 2, 2, 0), 1);
  EXPECT_EQ(segcross(0, 0, 1, 1, 2, 2, 3, 0), 0);
  EXPECT_EQ(segcross(0, 0, 1, 0, 0, 1, 1, 1), 0);  // parallel
}

// The parameters (s, t) of every sheet of the face over point (x, y), by
// the quadratic of the inverse bilinear map, solved apart from the fill.
int inverse(const Quad& q, double x, double y, double out[4]) {
  const double Ax = q.X[0] - x, Ay = q.Y[0] - y, Bx = q.X[1] - q.X[0], By = q.Y[1] - q.Y[0];
  const double Cx = q.X[3] - q.X[0], Cy = q.Y[3] - q.Y[0];
  const double Dx = q.X[0] - q.X[1] + q.X[2] - q.X[3], Dy = q.Y[0] - q.Y[1] + q.Y[2] - q.Y[3];
  const double a2 = By * Dx - Bx * Dy, a1 = Ay * Dx + By * Cx - Ax * Dy - Bx * Cy, a0 = Ay * Cx - Ax * Cy;
  double roots[2];
  int nr = 0;
  if (std::fabs(a2) < 1e-12) {
    if (std::fabs(a1) > 1e-12) roots[nr++] = -a0 / a1;
  } else {
    const double disc = a1 * a1 - 4 * a2 * a0;
    if (disc >= 0) roots[nr++] = (-a1 + std::sqrt(disc)) / (2 * a2), roots[nr++] = (-a1 - std::sqrt(disc)) / (2 * a2);
  }
  int n = 0;
  for (int k = 0; k < nr; ++k) {
    const double s = roots[k], dx = Cx + s * Dx, dy = Cy + s * Dy;
    const double t = std::fabs(dx) > std::fabs(dy) ? -(Ax + s * Bx) / dx : -(Ay + s * By) / dy;
    out[2 * n] = s, out[2 * n + 1] = t, ++n;
  }
  return n;
}

// Whether point (x, y) lies on a sheet of the face within a margin of
// the parameter square.
bool onface(const Quad& q, double x, double y, double margin) {
  double st[4];
  const int n = inverse(q, x, y, st);
  for (int k = 0; k < n; ++k) {
    const double s = st[2 * k], t = st[2 * k + 1];
    if (s > margin && s < 1 - margin && t > margin && t < 1 - margin) return true;
  }
  return false;
}

// A folded face filled by its fold-aware variant: every cell whose sample
// point lies well inside a sheet of the face is filled, unless one of the
// face's edges passes through it (left to the lines); a filled cell lies
// on the face or beside it (a fold point's column is int(x) on both
// sides); depths within the corners' range.
void checkfolded(Quad given, Quadkind kind) {
  Quad q = given;
  quadnormalise(q);
  hxint code = 0;
  ASSERT_EQ(quadclass(q, code), kind);
  Visraster r(32, 32);
  Quad f = given;
  hxint flag = 0;
  quadfill(r, f, flag, ymin(given), ymax(given));
  const double zlo = std::min({q.Z[0], q.Z[1], q.Z[2], q.Z[3]}), zhi = std::max({q.Z[0], q.Z[1], q.Z[2], q.Z[3]});
  // The cells the edges pass through.
  std::vector<bool> edgecells(32 * 32, false);
  for (int k = 0; k < 4; ++k)
    for (int p = 0; p <= 4000; ++p) {
      const double u = p / 4000.0, ex = q.X[k] + u * (q.X[(k + 1) % 4] - q.X[k]), ey = q.Y[k] + u * (q.Y[(k + 1) % 4] - q.Y[k]);
      const auto ci = static_cast<hxint>(std::floor(ex)), cj = static_cast<hxint>(std::floor(ey));
      if (ci >= 0 && ci < 32 && cj >= 0 && cj < 32) edgecells[static_cast<std::size_t>(ci + 32 * cj)] = true;
    }
  hxint filled = 0;
  for (hxint j = 0; j < 32; ++j)
    for (hxint i = 0; i < 32; ++i) {
      const double x = static_cast<double>(i), y = static_cast<double>(j);
      const bool well = onface(q, x, y, 0.05) && !edgecells[static_cast<std::size_t>(i + 32 * j)];
      bool near = false;
      for (const double dx : {-1.0, 0.0, 1.0}) near = near || onface(q, x + dx, y, -0.05);
      const hxint d = r.at(r.cell(i, j));
      if (d != 0) ++filled;
      if (well) {
        EXPECT_NE(d, 0) << i << "," << j;
      }
      if (!near) {
        EXPECT_EQ(d, 0) << i << "," << j;
      }
      if (d != 0) {
        EXPECT_GE(static_cast<double>(d), zlo - 1) << i << "," << j;
        EXPECT_LE(static_cast<double>(d), zhi) << i << "," << j;
      }
    }
  EXPECT_GT(filled, 20);
}

TEST(Quadfill, FoldedFacesFillTheirInside) {
  // Darts (corner 3 or 1 inside the triangle of the others) and bow ties,
  // in each of the fold-aware variants.
  checkfolded(quad({3, 3, 500, 28, 6, 500, 12, 12, 500, 6, 28, 500}), Quadkind::foldfill);
  checkfolded(quad({3, 3, 200, 28, 6, 900, 12, 12, 400, 6, 28, 700}), Quadkind::foldfill);
  checkfolded(quad({4, 4, 300, 28, 28, 800, 28, 4, 600, 4, 28, 400}), Quadkind::twist);
  checkfolded(quad({16, 3, 500, 29, 20, 500, 16, 12, 500, 3, 20, 500}), Quadkind::foldlow);
  checkfolded(quad({3, 3, 500, 29, 14, 500, 10, 8, 500, 14, 29, 500}), Quadkind::foldlow);
  checkfolded(quad({16, 3, 500, 12, 12, 500, 4, 10, 500, 28, 28, 500}), Quadkind::foldside);
  checkfolded(quad({16, 3, 200, 12, 12, 900, 4, 10, 400, 28, 28, 700}), Quadkind::foldside);
}

// A face's sides written from the fill's own edge set-up (normalised
// corners, a side perhaps the other way round) leave the raster as writing
// each side from the face's corners does: a table of faces (steep, flat,
// one-cell and x- and y-major sides, concave, twisted, edge-on, partly
// outside, corners beyond the depth limit) in every rotation and both
// directions of their corners, and many small faces of corners on and off
// the cell lines, all over a raster already holding a face.
TEST(Quadfill, SidesFromTheFillsEdgesWriteAsSidesFromTheCorners) {
  std::vector<Quad> faces = {
      quad({2, 2, 100, 12, 2, 200, 12, 12, 300, 2, 12, 400}),
      quad({3.5, 2.25, 50, 13.75, 5.5, 900, 11.25, 13.5, 400, 1.5, 10.75, 2000}),
      quad({4.2, 4.7, 500, 4.6, 4.9, 600, 5.1, 5.3, 700, 4.4, 5.2, 800}),
      quad({2, 3, 100, 14, 3.0000000001, 100, 14, 9, 300, 2, 9, 300}),
      quad({3, 2, 100, 9, 8, 900, 14, 2, 500, 9, 13, 300}),
      quad({2, 2, 300, 14, 14, 300, 14, 2, 300, 2, 14, 300}),
      quad({2, 5, 100, 8, 5, 200, 14, 5, 300, 6, 5, 400}),
      quad({-6, -3, 100, 10, 1, 33000, 22, 19, 400, 3, 12, 700}),
      quad({5, 1, 200, 5, 15, 200, 11, 15, 32000, 11, 1, 32000}),
  };
  std::uint64_t seed = 12345;
  auto next = [&] {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(seed >> 40) / static_cast<double>(1ULL << 24);
  };
  for (int f = 0; f < 400; ++f) {
    Quad q;
    const double x0 = 2 + 12 * next(), y0 = 2 + 12 * next();
    for (int k = 0; k < 4; ++k) {
      // Half the corners on a quarter-cell lattice, so that sides run along
      // rows and columns and end on cell lines.
      double dx = 5 * next() - 2.5, dy = 5 * next() - 2.5;
      if (f % 2 == 0) dx = std::round(4 * dx) / 4, dy = std::round(4 * dy) / 4;
      q.X[k] = x0 + dx, q.Y[k] = y0 + dy, q.Z[k] = 100 + 3000 * next();
    }
    faces.push_back(q);
  }
  Visraster under(16, 16);
  {
    Quad q = quad({1, 1, 1500, 15, 1, 1500, 15, 15, 1500, 1, 15, 1500});
    hxint flag = 0;
    quadfill(under, q, flag, ymin(q), ymax(q));
  }
  under.setlimit(3000);
  hxint checked = 0;
  for (const Quad& face : faces)
    for (int rot = 0; rot < 4; ++rot)
      for (const bool back : {false, true})
        for (const bool alledges : {false, true}) {
          Pts c;
          for (int k = 0; k < 4; ++k) {
            const int from = back ? (rot + 4 - k) % 4 : (rot + k) % 4;
            c.X[k] = face.X[from], c.Y[k] = face.Y[from], c.Z[k] = face.Z[from];
            c.id[k] = from;
          }
          Visraster got = under, want = under;
          fillface(got, c, alledges);
          Quad q;
          for (int k = 0; k < 4; ++k) q.X[k] = c.X[k], q.Y[k] = c.Y[k], q.Z[k] = c.Z[k];
          hxint flag = 0;
          quadfill(want, q, flag, ymin(q), ymax(q));
          for (int k = 0; k < 4; ++k) {
            const int n = (k + 1) % 4;
            if (alledges || (c.Z[k] < want.limit && c.Z[n] < want.limit)) writeseg(want, c, k, n);
          }
          EXPECT_TRUE(got.depth == want.depth && got.bits == want.bits)
              << "face " << (&face - faces.data()) << " rotation " << rot << (back ? " backwards" : "")
              << (alledges ? " all edges" : "");
          ++checked;
        }
  EXPECT_EQ(checked, 16 * static_cast<hxint>(faces.size()));
}

}  // namespace quadfilltest
