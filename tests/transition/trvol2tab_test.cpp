// The data of the quadratic volume transitions checked on a straight,
// unit-spaced layer with w = 1/2: the layer rules place the transition
// points, and then every brick of every template has its mid-side nodes at
// the middles of its edges and its centres at the means of their corners,
// turns the right way, and the bricks fill the layer face to face; the
// face lists write every boundary face once; the single-row faces tile the
// row; the pieces an end of a range leaves out are those that stand
// outside it; the range codes by table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "transition/volume/trvol2tab.h"

namespace trvol2tabtest {

using hx::hxint;
using hx::Trpt;
using Point = std::array<double, 3>;  // x along the refined direction, y across the layers, z the depth

constexpr int edges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                              {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
// Faces of the standard brick (entries 23-28) and their corners.
constexpr int faces[6][4] = {{1, 5, 8, 4}, {2, 6, 7, 3}, {1, 2, 6, 5}, {4, 3, 7, 8}, {1, 2, 3, 4}, {5, 6, 7, 8}};

double volume(const std::array<Point, 8>& p) {
  // Twelve tetrahedra about the centre, each face's corners outward.
  static constexpr int out[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 4, 7, 3}, {1, 2, 6, 5}};
  Point c{};
  for (const Point& q : p)
    for (int d = 0; d < 3; ++d) c[d] += q[d] / 8.0;
  double s = 0.0;
  for (const auto& f : out)
    for (int k = 1; k < 3; ++k) {
      const Point &a = p[static_cast<std::size_t>(f[0])], &b = p[static_cast<std::size_t>(f[k])],
                  &e = p[static_cast<std::size_t>(f[k + 1])];
      const Point u{a[0] - c[0], a[1] - c[1], a[2] - c[2]}, v{b[0] - c[0], b[1] - c[1], b[2] - c[2]},
          w{e[0] - c[0], e[1] - c[1], e[2] - c[2]};
      s += (u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) +
            u[2] * (v[0] * w[1] - v[1] * w[0])) /
           6.0;
    }
  return s;
}

// The layer of nunits units (cells) and nl planes across, ratio 2 or 3:
// the caller's points on the straight lattice, the others by the rules.
class Layer {
 public:
  Layer(hxint ratio, bool tri, int nunits, hxint nl) : ratio_(ratio), tri_(tri), nunits_(nunits), nl_(nl) {
    const hxint nb = ratio == 2 ? 4 * nunits + 1 : 2 * nunits + 1;
    for (hxint l = 1; l <= nl; ++l)
      for (hxint j = 1; j <= nb; ++j) {
        const double x = static_cast<double>(ratio * (j - 1)), y = static_cast<double>(l - 1);
        pts_[{'B', j, l}] = {x, y, 0.0};
        pts_[{'E', j, l}] = {x, y, 1.0};
      }
    for (hxint l = 1; l <= nl; ++l)
      for (hxint i = 1; i <= ratio * (nb - 1) + 1; ++i)
        pts_[{'A', i, l}] = {static_cast<double>(i - 1), static_cast<double>(l - 1), 2.0};
    const hx::Trrule* rules = ratio == 2 ? hx::trrules2 : hx::trrules3;
    const int nrules = ratio == 2 ? 34 : 22;
    for (hxint l = 1; l <= nl; l += 2)
      for (int u = 0; u < nunits; ++u)
        for (int n = 0; n < nrules; ++n) {
          const hx::Trrule& r = rules[n];
          if ((r.tri && !tri) || (r.mid && l < 3)) continue;
          Point s[26];
          for (int k = 0; k < hx::trrulesrcs(r.kind); ++k) s[k] = at(r.src[static_cast<std::size_t>(k)], u, l);
          Point v{};
          for (int d = 0; d < 3; ++d) {
            const auto sum = [&](int a, int m) {
              double t = 0.0;
              for (int k = a; k < a + m; ++k) t += s[k][d];
              return t;
            };
            using K = hx::Trrulekind;
            switch (r.kind) {
              case K::blend1: v[d] = 0.5 * s[0][d] + 0.5 * s[1][d]; break;
              case K::blendhalf: v[d] = 0.5 * s[0][d] + 0.25 * (s[1][d] + s[2][d]); break;
              case K::blend13: v[d] = 0.5 * s[0][d] + 0.5 * (2.0 * s[1][d] + s[2][d]) / 3.0; break;
              case K::blend23: v[d] = 0.5 * s[0][d] + 0.5 * (s[1][d] + 2.0 * s[2][d]) / 3.0; break;
              case K::half: v[d] = 0.5 * (s[0][d] + s[1][d]); break;
              case K::quad: v[d] = 0.5 * sum(4, 4) - 0.25 * sum(0, 4); break;
              case K::body: v[d] = 0.5 * sum(20, 6) - 0.25 * sum(8, 12) + 0.125 * sum(0, 8); break;
            }
          }
          pts_[key(r.target, u, l)] = v;
        }
  }
  // The point p of unit u (from 0) for the slab or corner plane l.
  Point at(const Trpt& p, int u, hxint l) const {
    const auto it = pts_.find(key(p, u, l));
    EXPECT_NE(it, pts_.end()) << p.g << int(p.s) << "," << int(p.r) << " of unit " << u << " plane " << l;
    return it == pts_.end() ? Point{1e9, 1e9, 1e9} : it->second;
  }
  double width() const { return static_cast<double>(ratio_ == 2 ? 8 * nunits_ : 6 * nunits_); }

 private:
  using Key = std::tuple<char, hxint, hxint>;
  Key key(const Trpt& p, int u, hxint l) const {
    const hxint start = ratio_ == 2 ? 4 * u + 1 : 2 * u + 1;
    const hxint base = ratio_ == 2 ? 2 * start : 3 * start - 2;
    const hxint slots = hx::trslots(ratio_, tri_);
    switch (p.g) {
      case 'A': return {'A', base + p.s, l + p.r};
      case 'C': return {'C', slots * u + p.s, (l + 1) / 2 + p.r};
      default: return {p.g, start + p.s, l + p.r};
    }
  }
  hxint ratio_;
  bool tri_;
  int nunits_;
  hxint nl_;
  std::map<Key, Point> pts_;
};

bool near(const Point& a, const Point& b) {
  return std::fabs(a[0] - b[0]) < 1e-12 && std::fabs(a[1] - b[1]) < 1e-12 && std::fabs(a[2] - b[2]) < 1e-12;
}
Point mean(std::initializer_list<Point> ps) {
  Point m{};
  for (const Point& p : ps)
    for (int d = 0; d < 3; ++d) m[d] += p[d] / static_cast<double>(ps.size());
  return m;
}

// Bricks in local numbering: trvol2a's own, or trvol2b's (mirrored) with x
// and y exchanged, as its views across the arrays see them.
TEST(Trvol2tab, BricksFillTheLayerFaceToFace) {
  for (const hxint ratio : {2, 3})
    for (const bool tri : {false, true})
      for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio << (tri ? " 27" : " 20") << (mirrored ? " trvol2b" : ""));
        const int nunits = 2;
        const hxint nl = 5;
        Layer g(ratio, tri, nunits, nl);
        const int nb = ratio == 2 ? 6 : 4;
        double vol = 0.0;
        std::map<std::vector<Point>, int> shared;
        std::map<std::vector<Point>, int> written;
        for (hxint l = 3; l <= nl; l += 2)
          for (int u = 0; u < nunits; ++u)
            for (int b = 0; b < nb; ++b) {
              const hx::Trbrick2& T = ratio == 2 ? hx::trbricks2[b] : hx::trbricks3[b];
              std::array<Point, 29> p{};
              for (int e = 1; e <= 29; ++e) {
                if (e == 21 || e == 22 || (e > 22 && !tri)) continue;
                const int t = mirrored ? hx::trmirror[e - 1] : e;
                p[static_cast<std::size_t>(e - 1)] = g.at(T[static_cast<std::size_t>(t - 1)], u, l);
                if (mirrored) std::swap(p[static_cast<std::size_t>(e - 1)][0], p[static_cast<std::size_t>(e - 1)][1]);
              }
              const auto P = [&](int e) { return p[static_cast<std::size_t>(e - 1)]; };
              for (int k = 0; k < 12; ++k)
                EXPECT_TRUE(near(P(9 + k), mean({P(edges[k][0]), P(edges[k][1])}))) << "brick " << b + 1 << " entry " << 9 + k;
              if (tri) {
                for (int f = 0; f < 6; ++f)
                  EXPECT_TRUE(near(P(23 + f), mean({P(faces[f][0]), P(faces[f][1]), P(faces[f][2]), P(faces[f][3])})))
                      << "brick " << b + 1 << " entry " << 23 + f;
                EXPECT_TRUE(near(P(29), mean({P(1), P(2), P(3), P(4), P(5), P(6), P(7), P(8)})));
              }
              std::array<Point, 8> c;
              for (int k = 0; k < 8; ++k) c[static_cast<std::size_t>(k)] = P(k + 1);
              const double v = volume(c);
              EXPECT_GT(v, 0.0) << "brick " << b + 1;
              vol += v;
              // Corners 1-4 face the coarse side.
              EXPECT_LE(std::max({P(1)[2], P(2)[2], P(3)[2], P(4)[2]}), std::min({P(5)[2], P(6)[2], P(7)[2], P(8)[2]}));
              for (const auto& f : faces) {
                std::vector<Point> k{P(f[0]), P(f[1]), P(f[2]), P(f[3])};
                std::sort(k.begin(), k.end());
                ++shared[k];
              }
              // The boundary faces the brick writes, all of them set.
              const hx::Trfaces& fl = ratio == 3 ? hx::trfacelist3[b] : (mirrored ? hx::trfacelist2b[b] : hx::trfacelist2a[b]);
              for (int n = 0; n < fl.n; ++n) {
                const hx::Trvolface t = fl.f[static_cast<std::size_t>(n)];
                using F = hx::Trvolface;
                if ((t == F::firstside && u != 0) || (t == F::lastside && u != nunits - 1) ||
                    (t == F::firstplane && l != 3) || (t == F::lastplane && l != nl))
                  continue;
                const hx::Trfacetypedef& d = hx::trfacetypes[static_cast<int>(t)];
                std::vector<Point> k;
                for (const int e : d.corners) k.push_back(p[static_cast<std::size_t>((mirrored ? hx::trmirror[e - 1] : e) - 1)]);
                std::sort(k.begin(), k.end());
                ++written[k];
              }
            }
        const double w = g.width();
        EXPECT_NEAR(vol, w * 2.0 * static_cast<double>(nl - 1), 1e-9);
        // A face of one brick only lies on the layer's boundary, and is
        // written exactly once; no face is held by more than two.
        const double xmax = mirrored ? static_cast<double>(nl - 1) : w, ymax = mirrored ? w : static_cast<double>(nl - 1);
        int boundary = 0;
        for (const auto& [k, n] : shared) {
          EXPECT_LE(n, 2);
          if (n != 1) continue;
          ++boundary;
          bool on = false;
          for (int d = 0; d < 3; ++d) {
            const double hi = d == 0 ? xmax : (d == 1 ? ymax : 2.0);
            on = on || std::all_of(k.begin(), k.end(), [&](const Point& q) { return q[d] == 0.0; }) ||
                 std::all_of(k.begin(), k.end(), [&](const Point& q) { return q[d] == hi; });
          }
          EXPECT_TRUE(on);
          EXPECT_EQ(written.count(k), 1u);
        }
        EXPECT_EQ(static_cast<int>(written.size()), boundary);
        for (const auto& [k, n] : written) EXPECT_EQ(n, 1);
      }
}

TEST(Trvol2tab, SingleRowFacesTileTheRow) {
  for (const hxint ratio : {2, 3})
    for (const bool tri : {false, true}) {
      SCOPED_TRACE(testing::Message() << "ratio " << ratio << (tri ? " 9-node" : " 8-node"));
      Layer g(ratio, tri, 2, 1);
      double area = 0.0;
      std::map<std::pair<Point, Point>, int> sides;
      for (int u = 0; u < 2; ++u)
        for (const hx::Trrowface& f : (ratio == 2 ? std::vector<hx::Trrowface>(hx::trfaces2, hx::trfaces2 + 6)
                                                : std::vector<hx::Trrowface>(hx::trfaces3, hx::trfaces3 + 4))) {
          Point p[9];
          for (int n = 0; n < (tri ? 9 : 8); ++n) p[n] = g.at(f[static_cast<std::size_t>(n)], u, 1);
          for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(near(p[4 + k], mean({p[k], p[(k + 1) % 4]})));
            auto s = std::minmax(p[k], p[(k + 1) % 4]);
            ++sides[{s.first, s.second}];
          }
          if (tri) {
            EXPECT_TRUE(near(p[8], mean({p[0], p[1], p[2], p[3]})));
          }
          // Its area in the (x, z) plane, one turning for all.
          double a = 0.0;
          for (int k = 0; k < 4; ++k) a += p[k][0] * p[(k + 1) % 4][2] - p[(k + 1) % 4][0] * p[k][2];
          EXPECT_LT(a, 0.0);
          area += -0.5 * a;
        }
      EXPECT_NEAR(area, g.width() * 2.0, 1e-9);
      int open = 0;
      for (const auto& [s, n] : sides) {
        EXPECT_LE(n, 2);
        open += n == 1 ? 1 : 0;
      }
      // The border: the fine and coarse sides' intervals and the two ends.
      const int fine = static_cast<int>(g.width()) / 2, coarse = ratio == 2 ? 4 : 2;
      EXPECT_EQ(open, fine + coarse + 2);
    }
}

// A piece stands on the fine positions between its corners off the coarse
// face: it is made exactly when they lie in the range.
TEST(Trvol2tab, RangeEndsLeaveOutThePiecesOutsideThem) {
  for (const hxint ratio : {2, 3})
    for (const bool bricks : {true, false}) {
      Layer g(ratio, false, 1, bricks ? 3 : 1);
      const int n = ratio == 2 ? 6 : 4;
      const hxint unit = ratio == 2 ? 8 : 6;
      for (hxint a10 = 1; a10 <= unit - 1; a10 += 2)
        for (hxint a11 = a10; a11 <= unit + 1; a11 += 2) {
          const hx::Trrange2 r = hx::trrange2(ratio, a10, a11, false);
          // Ranges inside the one unit (a range that meets no unit, a10 =
          // a11 on a coarse corner, has no unit).
          if (r.first != 1 || r.last != 1) {
            EXPECT_EQ(a10, a11);
            continue;
          }
          unsigned skip = 0;
          if (ratio == 2) {
            skip = (bricks ? hx::trskip2first : hx::trskipf2first)[r.s10 / 2] |
                   (bricks ? hx::trskip2last : hx::trskipf2last)[r.s11 / 2];
          } else {
            skip = (bricks ? hx::trskip3first : hx::trskipf3first)[r.s10 / 2] |
                   (bricks ? hx::trskip3last : hx::trskipf3last)[r.s11 / 2];
          }
          for (int b = 0; b < n; ++b) {
            double lo = 1e9, hi = -1e9;
            for (int k = 0; k < 4; ++k) {
              Point p;
              if (bricks) {
                const hx::Trbrick2& T = ratio == 2 ? hx::trbricks2[b] : hx::trbricks3[b];
                p = g.at(T[static_cast<std::size_t>(k == 0 ? 0 : (k == 1 ? 1 : (k == 2 ? 4 : 5)))], 0, 3);
                // Corners 1, 2 (coarse side) count only off the coarse face.
                if (k < 2 && p[2] == 0.0) continue;
              } else {
                const hx::Trrowface& f = ratio == 2 ? hx::trfaces2[b] : hx::trfaces3[b];
                p = g.at(f[static_cast<std::size_t>(k)], 0, 1);
                if (p[2] == 0.0) continue;
              }
              lo = std::min(lo, p[0]);
              hi = std::max(hi, p[0]);
            }
            const bool inside = lo + 1 >= static_cast<double>(a10) && hi + 1 <= static_cast<double>(a11);
            EXPECT_EQ((skip >> b & 1u) == 0, inside)
                << "ratio " << ratio << (bricks ? " brick " : " face ") << b + 1 << " a10 " << a10 << " a11 " << a11;
          }
        }
    }
}

TEST(Trvol2tab, RangeCodes) {
  const struct {
    hxint ratio, a10, a11, s10, s11, first, last, q0;
  } cases[] = {
      {2, 1, 17, 0, 0, 1, 5, 0},   {2, 3, 17, 2, 0, 1, 5, 0},  {2, 7, 17, 6, 0, 1, 5, 0},
      {2, 9, 17, 0, 0, 5, 5, 13},  {2, 1, 11, 0, 6, 1, 5, 0},  {2, 3, 7, 2, 2, 1, 1, 0},
      {2, 9, 9, 0, 0, 5, 1, 13},   {2, 1, 13, 0, 4, 1, 5, 0},  {3, 1, 7, 0, 0, 1, 1, 0},
      {3, 1, 9, 0, 4, 1, 3, 0},    {3, 7, 13, 0, 0, 3, 3, 9},  {3, 3, 13, 2, 0, 1, 3, 0},
      {3, 5, 11, 4, 2, 1, 3, 0},   {3, 3, 5, 2, 2, 1, 1, 0},
  };
  for (const auto& c : cases) {
    const hx::Trrange2 r = hx::trrange2(c.ratio, c.a10, c.a11, false);
    EXPECT_EQ(std::make_tuple(r.s10, r.s11, r.first, r.last, r.q0),
              std::make_tuple(c.s10, c.s11, c.first, c.last, c.q0))
        << "ratio " << c.ratio << " a10 " << c.a10 << " a11 " << c.a11;
  }
  EXPECT_EQ(hx::trrange2(2, 9, 17, true).q0, 31);
  EXPECT_EQ(hx::trrange2(3, 7, 13, true).q0, 20);
  // The transition grid holds every unit of a face: 17 fine positions make
  // two ratio-2 units, 13 two ratio-3 cells.
  EXPECT_EQ(hx::trvol2slots(2, 17, false), 26);
  EXPECT_EQ(hx::trvol2slots(2, 17, true), 62);
  EXPECT_EQ(hx::trvol2slots(3, 13, false), 18);
  EXPECT_EQ(hx::trvol2slots(3, 13, true), 40);
}

// Each order makes every entry once, the corners first, the centres last;
// through the mirror trvol2b's order of its bricks 2 to 6 is trvol2a's, so
// transposed grids number those bricks' nodes alike.
TEST(Trvol2tab, CreationOrders) {
  for (const int* o : {hx::trorder2a, hx::trorder2b1, hx::trorder2b}) {
    std::set<int> first8(o, o + 8), first20(o, o + 20), last7(o + 20, o + 27);
    EXPECT_EQ(first8, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(first20.size(), 20u);
    EXPECT_EQ(*first20.rbegin(), 20);
    EXPECT_EQ(last7, (std::set<int>{23, 24, 25, 26, 27, 28, 29}));
  }
  for (int n = 0; n < 20; ++n) EXPECT_EQ(hx::trmirror[hx::trorder2b[n] - 1], hx::trorder2a[n]);
  for (int e = 1; e <= 29; ++e) EXPECT_EQ(hx::trmirror[hx::trmirror[e - 1] - 1], e);
}

}  // namespace trvol2tabtest
