// The fixed tables of the 3 by 3 and 3 by 2 face transitions: every
// template brick of positive volume on an affine lattice in each
// orientation, neighbouring bricks meeting face to face with the faces each
// writes exactly those on the zone's boundary, the orientation table's
// rule, and the hand-over orders in the face writer's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "transition/facegen/trfgtables.h"

namespace trfgtablestest {

using hx::hxint;
using hx::Trfacetype;
using hx::Trset;
using Point = std::array<double, 3>;

// A generator's cells: its template bricks, the base of each set, the
// fine steps of a cell along each direction, and the place of a set's
// element in a model of the zone (fine side at height 3, the coarse side
// at 0, B at 1, A at 2).
struct Gen {
  std::span<const hx::Trtemplate> bricks;
  std::array<hxint, 2> (*base)(Trset, hxint, hxint);
  int f1, f2;     // fine steps of a cell
  int r2;         // ratio along direction 2
};
const Gen gens[2] = {{hx::trtemplates1a(), hx::trcellbase1a, 3, 3, 3}, {hx::trtemplates1b(), hx::trcellbase1b, 3, 4, 2}};

// Fine position (1-based) along direction 1 or 2 of a set's element.
double fine1(Trset s, hxint a) {
  switch (s) {
    case Trset::F: return static_cast<double>(a);
    case Trset::K: case Trset::B: return static_cast<double>(3 * a - 2);
    case Trset::A: return static_cast<double>(3 * ((a + 1) / 2) - 1 + (a + 1) % 2);
  }
  return 0;
}
double fine2(const Gen& g, Trset s, hxint b) {
  switch (s) {
    case Trset::F: case Trset::A: return static_cast<double>(b);
    case Trset::K: return static_cast<double>(g.r2 * (b - 1) + 1);
    case Trset::B:
      return g.r2 == 3 ? static_cast<double>(3 * ((b + 1) / 2) - 1 + (b + 1) % 2)
                       : static_cast<double>(4 * ((b - 1) / 3 + 1) - 2 + (b - 1) % 3);
  }
  return 0;
}
double height(Trset s) { return s == Trset::F ? 3.0 : (s == Trset::K ? 0.0 : (s == Trset::B ? 1.0 : 2.0)); }

// The set and element of a template corner in a cell.
struct Elem {
  Trset s;
  hxint a, b;
  bool operator<(const Elem& o) const { return std::tie(s, a, b) < std::tie(o.s, o.a, o.b); }
  bool operator==(const Elem& o) const = default;
};
Elem elem(const Gen& g, const hx::Trcorner& c, hxint p, hxint q) {
  const auto b = g.base(c.set, p, q);
  return {c.set, b[0] + c.da, b[1] + c.db};
}
Point place(const Gen& g, const Elem& e) { return {fine1(e.s, e.a) - 1, fine2(g, e.s, e.b) - 1, height(e.s)}; }

double tetvol(const Point& a, const Point& b, const Point& c, const Point& d) {
  const Point u{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v{c[0] - a[0], c[1] - a[1], c[2] - a[2]},
      w{d[0] - a[0], d[1] - a[1], d[2] - a[2]};
  return u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) + u[2] * (v[0] * w[1] - v[1] * w[0]);
}

// The mirror or turn of orientation code o in space, undone: the lattice
// map of the code taken as a map of (x, y, z).
Point unturn(int o, const Point& p) {
  const double x = p[0], y = p[1], z = p[2];
  switch (o) {
    case 2: return {x, y, -z};
    case 3: return {x, z, y};
    case 4: return {x, -z, y};
    case 5: return {z, x, y};
    case 6: return {-z, x, y};
    default: return p;
  }
}
Point affine(const Point& p) {
  return {1.5 * p[0] + 0.2 * p[1] - 0.1 * p[2] + 3.0, -0.3 * p[0] + 1.1 * p[1] + 0.25 * p[2],
          0.1 * p[0] - 0.2 * p[1] + 0.8 * p[2] - 7.0};
}

TEST(Trfgtables, EveryTemplateBrickIsPositiveInEachOrientation) {
  // The corners of element corner order at each corner: the three edges to
  // its neighbours (in the standard lattice) span a positive volume.
  const int nb[8][3] = {{2, 4, 5}, {3, 1, 6}, {4, 2, 7}, {1, 3, 8}, {8, 6, 1}, {5, 7, 2}, {6, 8, 3}, {7, 5, 4}};
  for (const Gen& g : gens)
    for (std::size_t n = 0; n < g.bricks.size(); ++n)
      for (int o = 1; o <= 6; ++o) {
        int local[8];
        ASSERT_TRUE(hx::trelemcorners(hx::trstdlattice8, o, local));
        std::array<Point, 8> x;
        for (int e = 0; e < 8; ++e)
          x[static_cast<std::size_t>(e)] = affine(unturn(o, place(g, elem(g, g.bricks[n].c[local[e] - 1], 2, 3))));
        for (int e = 0; e < 8; ++e) {
          const auto& c = x[static_cast<std::size_t>(e)];
          EXPECT_GT(tetvol(c, x[static_cast<std::size_t>(nb[e][0] - 1)], x[static_cast<std::size_t>(nb[e][1] - 1)],
                           x[static_cast<std::size_t>(nb[e][2] - 1)]),
                    1e-9)
              << "generator " << g.f2 << " brick " << n + 1 << " code " << o << " corner " << e + 1;
        }
      }
}

TEST(Trfgtables, BricksMeetFaceToFaceAndWriteTheZonesBoundary) {
  const int faces[6][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};
  for (const Gen& g : gens) {
    // One cell on every side of the face, then a block of 2 by 2 cells.
    for (const hxint cells : {1, 2}) {
      std::map<std::set<Elem>, int> seen;
      std::multiset<std::pair<std::set<Elem>, int>> written;
      for (hxint q = 1; q <= cells; ++q)
        for (hxint p = 1; p <= cells; ++p)
          for (const auto& t : g.bricks) {
            for (const auto& f : faces) {
              std::set<Elem> s;
              for (const int c : f) s.insert(elem(g, t.c[c - 1], p, q));
              ASSERT_EQ(s.size(), 4u);
              ++seen[s];
            }
            for (int k = 0; k < t.nfaces; ++k) {
              const Trfacetype type = t.faces[static_cast<std::size_t>(k)];
              const bool on = type == Trfacetype::fine || type == Trfacetype::coarse ||
                              (type == Trfacetype::firstcol && p == 1) || (type == Trfacetype::lastcol && p == cells) ||
                              (type == Trfacetype::firstrow && q == 1) || (type == Trfacetype::lastrow && q == cells);
              if (!on) continue;
              std::set<Elem> s;
              for (const int c : hx::trfacecornerslocal[static_cast<int>(type)]) s.insert(elem(g, t.c[c - 1], p, q));
              written.insert({s, static_cast<int>(type)});
            }
          }
      // Every face is shared by two bricks or lies on the zone's boundary,
      // and the boundary's faces are those written, each once and of its type.
      std::set<std::set<Elem>> boundary;
      for (const auto& [s, count] : seen) {
        EXPECT_LE(count, 2);
        if (count == 1) boundary.insert(s);
      }
      std::set<std::set<Elem>> wrote;
      for (const auto& [s, type] : written) {
        EXPECT_TRUE(wrote.insert(s).second) << "a face written twice";
        double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
        for (const Elem& e : s) {
          const Point x = place(g, e);
          for (int d = 0; d < 3; ++d) {
            lo[d] = std::min(lo[d], x[static_cast<std::size_t>(d)]);
            hi[d] = std::max(hi[d], x[static_cast<std::size_t>(d)]);
          }
        }
        const double e1 = static_cast<double>(g.f1 * cells), e2 = static_cast<double>(g.f2 * cells);
        const bool flat[6] = {hi[2] == 3.0 && lo[2] == 3.0, hi[2] == 0.0, hi[0] == 0.0,
                              lo[0] == e1, hi[1] == 0.0, lo[1] == e2};
        EXPECT_TRUE(flat[type]) << "face of type " << type;
      }
      EXPECT_EQ(wrote, boundary);
      const std::size_t want[2][2] = {{9 + 1 + 4 * 4, 72}, {12 + 2 + 6 + 6 + 4 + 4, 4 * 12 + 4 * 2 + 2 * 12 + 2 * 8}};
      EXPECT_EQ(written.size(), want[g.f2 == 3 ? 0 : 1][cells - 1]) << g.f2 << " " << cells;
    }
  }
}

TEST(Trfgtables, OrientationTableAndHandOverOrders) {
  // Each code's rule for (a, b, c) in 0..1: the local corner at the mapped place.
  const int lat[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  for (int o = 1; o <= 6; ++o)
    for (int c = 0; c < 2; ++c)
      for (int b = 0; b < 2; ++b)
        for (int a = 0; a < 2; ++a) {
          const int m[6][3] = {{a, b, c}, {a, b, 1 - c}, {a, c, b}, {a, c, 1 - b}, {b, c, a}, {b, c, 1 - a}};
          int local = 0;
          for (int n = 0; n < 8; ++n)
            if (lat[n][0] == m[o - 1][0] && lat[n][1] == m[o - 1][1] && lat[n][2] == m[o - 1][2]) local = n + 1;
          EXPECT_EQ(hx::trbrickorient[o - 1][4 * c + 2 * b + a], local) << o;
        }
  // The face writer's order of each cell face, in element corners.
  const int written[6][4] = {{1, 2, 3, 4}, {1, 5, 6, 2}, {2, 3, 7, 6}, {4, 8, 7, 3}, {1, 4, 8, 5}, {5, 6, 7, 8}};
  for (int o = 1; o <= 6; ++o) {
    int local[8];
    ASSERT_TRUE(hx::trelemcorners(hx::trstdlattice8, o, local));
    int element[9] = {};
    for (int e = 0; e < 8; ++e) element[local[e]] = e + 1;
    for (int t = 0; t < 6; ++t) {
      const int* h = hx::trhandover(static_cast<Trfacetype>(t), o);
      std::array<int, 4> e{element[h[0]], element[h[1]], element[h[2]], element[h[3]]};
      std::set<int> hs(e.begin(), e.end()), cs, ls;
      for (int k = 0; k < 4; ++k) {
        cs.insert(element[hx::trcellsetorder[t][k]]);
        ls.insert(element[hx::trfacecornerslocal[t][k]]);
      }
      EXPECT_EQ(hs, cs) << o << " " << t;
      EXPECT_EQ(hs, ls) << o << " " << t;
      // The hand-over order is the writer's order of that face, from its start.
      bool found = false;
      for (const auto& w : written)
        if (std::set<int>(w, w + 4) == hs) {
          found = true;
          EXPECT_EQ(e, (std::array<int, 4>{w[0], w[1], w[2], w[3]})) << "code " << o << " type " << t;
        }
      EXPECT_TRUE(found) << o << " " << t;
    }
  }
  int local[8];
  EXPECT_FALSE(hx::trelemcorners(hx::trstdlattice8, 7, local));
  hx::Trlattice8 bad = hx::trstdlattice8;
  bad.c[7] = 2;
  EXPECT_FALSE(hx::trelemcorners(bad, 1, local));
  // Code 2 gives the element corners in the order 5, 6, 7, 8, 1, 2, 3, 4.
  ASSERT_TRUE(hx::trelemcorners(hx::trstdlattice8, 2, local));
  EXPECT_EQ((std::vector<int>(local, local + 8)), (std::vector<int>{5, 6, 7, 8, 1, 2, 3, 4}));
}

}  // namespace trfgtablestest
