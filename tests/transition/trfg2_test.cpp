// The second-group linear face transitions through a recording element
// layer: the templates against their footprints and the first group's 3 by
// 3 cell turned over, the 2 by 2 cell's order of new nodes and fitted boxes, every brick of small faces checked in each
// orientation code (positive at every corner, inner faces shared by two,
// the fine and coarse faces met node for node, the records naming the
// boundary, no two nodes at one place, the volumes the layer's), pieces
// sharing their nodes through the keyed store, a face built cell by cell
// on sets the caller holds, the adjusted side box, the
// refusals, the AUTODYN node layers, and CalculiX finding the uniform
// strain of a patch test in each kind's layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/keystore.h"
#include "core/nodescratch.h"
#include "core/settings.h"
#include "core/units.h"
#include "input/comments.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"
#include "tests/support/trgrid.h"
#include "transition/cells/trcells.h"
#include "transition/facegen/trfg2.h"

namespace trfg2test {

using hx::hxint;
using hx::Trfg2kind;
using hx::Trstatus;

constexpr hxint trnum = 7;

// Fine steps of a coarse element along each direction.
std::array<hxint, 2> steps(Trfg2kind k) {
  const hx::Trfg2shape r = hx::trfg2shape(k);
  return {r.r1, r.r2};
}

// A face of constant k: fine points F (a, b) at (a - 1, b - 1, h) with index
// coordinates (a, b + joff, 2), coarse points K (a, b) at the fine position
// they stand on, z = 0, index coordinates (s1 (a - 1) + 1, s2 (b - 1) + 1 +
// joff, 1).
hx::Trfgsets face(Trfg2kind k, hxint nk1, hxint nk2, double h, hxint joff = 0) {
  const auto [s1, s2] = steps(k);
  hx::Trfgsets s;
  const hxint nf1 = s1 * (nk1 - 1) + 1, nf2 = s2 * (nk2 - 1) + 1;
  s.F.resize(nf1, nf2);
  s.K.resize(nk1, nk2);
  hxint node = 0;
  for (hxint b = 1; b <= nf2; ++b)
    for (hxint a = 1; a <= nf1; ++a) {
      const std::size_t q = s.F.at(a, b);
      s.F.node[q] = ++node;
      const double v[6] = {double(a), double(b + joff), 2.0, double(a - 1), double(b - 1), h};
      for (int c = 0; c < 6; ++c) s.F.val[c][q] = v[c];
    }
  for (hxint b = 1; b <= nk2; ++b)
    for (hxint a = 1; a <= nk1; ++a) {
      const std::size_t q = s.K.at(a, b);
      s.K.node[q] = ++node;
      const double x = double(s1 * (a - 1)), y = double(s2 * (b - 1));
      const double v[6] = {x + 1, y + 1 + double(joff), 1.0, x, y, 0.0};
      for (int c = 0; c < 6; ++c) s.K.val[c][q] = v[c];
    }
  hx::trfg2size(s, k);
  return s;
}

// The whole face as the piece; the boxes' first words tell the sides apart.
hx::Trfg1args whole(const hx::Trfgsets& s, hxint code) {
  hx::Trfg1args a;
  a.fi2 = a.bounds[1] = s.F.n;
  a.fj2 = a.bounds[3] = s.F.m;
  a.bounds[0] = a.bounds[2] = 1;
  const auto setbox = [](hxint* b, hxint tag) {
    for (int w = 0; w < 6; ++w) b[w] = tag + w;
  };
  setbox(a.finebox, 100);
  setbox(a.coarsebox, 200);
  setbox(a.colbox[0], 300);
  setbox(a.colbox[1], 400);
  setbox(a.rowbox[0], 500);
  setbox(a.rowbox[1], 600);
  a.code = code;
  a.trnum = trnum;
  return a;
}

struct Face {
  std::array<hxint, 6> box;
  std::array<hxint, 4> nodes;
  std::array<std::array<double, 3>, 4> pts;
  hxint f;
};

// The element layer, recorded: new nodes numbered on from 1000 with their
// points, cell faces by the element corner order, faces and bricks.
struct Layer {
  hxint next = 1000, created = 0;
  std::map<hxint, std::array<double, 3>> at;
  std::vector<std::array<hxint, 8>> bricks;
  std::vector<Face> faces;
  std::vector<std::array<hxint, 6>> flags;
  hx::Trfgservices svc;
  explicit Layer(const hx::Trfgsets& s) {
    for (const hx::Trptset* p : {&s.F, &s.K})
      for (std::size_t q = 0; q < p->node.size(); ++q) at[p->node[q]] = {p->val[3][q], p->val[4][q], p->val[5][q]};
    svc.newnode = [this](hxint& w, hxint& c, double& x, double& y, double& z, const double*) {
      w = next++;
      c = 1;
      ++created;
      at[w] = {x, y, z};
    };
    svc.cellset = [](const hxint c[8], const hxint q[4]) {
      hxint f = 0;
      hx::trfaceorient(c, q, f);
      return f;
    };
    svc.wrface = [this](const hxint box[6], const hxint n[4], const double p[4][3], hxint f) {
      Face r{};
      std::copy(box, box + 6, r.box.begin());
      std::copy(n, n + 4, r.nodes.begin());
      for (int m = 0; m < 4; ++m)
        for (int d = 0; d < 3; ++d) r.pts[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)] = p[m][d];
      r.f = f;
      faces.push_back(r);
    };
    svc.wrbrick = [this](const hxint c[8], hxint, const double*, const double*, const double*, const hxint f[6]) {
      std::array<hxint, 8> b;
      std::copy(c, c + 8, b.begin());
      bricks.push_back(b);
      flags.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
    };
    svc.centroid = [](const double*, const double*, const double*, double c[3]) { c[0] = c[1] = c[2] = 0; };
  }
  std::map<hxint, int> bytag() const {
    std::map<hxint, int> n;
    for (const Face& f : faces) ++n[f.box[0] / 100];
    return n;
  }
};

// The trilinear map of a brick (element corner order of the standard
// lattice) and its Jacobian determinant at (r, s, t) in [0, 1]^3.
double jacobian(const Layer& l, const std::array<hxint, 8>& b, double r, double s, double t) {
  static const int lat[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  double J[3][3] = {};
  const double xi[3] = {r, s, t};
  for (int n = 0; n < 8; ++n) {
    const auto& p = l.at.at(b[static_cast<std::size_t>(n)]);
    for (int a = 0; a < 3; ++a) {
      double d = lat[n][a] == 1 ? 1.0 : -1.0;
      for (int o = 0; o < 3; ++o)
        if (o != a) d *= lat[n][o] == 1 ? xi[o] : 1 - xi[o];
      for (int c = 0; c < 3; ++c) J[c][a] += d * p[static_cast<std::size_t>(c)];
    }
  }
  return J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) - J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
         J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
}

// The checks of a whole face's bricks: positive at every corner, volumes
// summing to the layer's, each face of a brick shared by two bricks or on
// the layer's boundary, the fine and coarse faces made of F's and K's own
// quadrilaterals, the face records exactly the boundary faces of their
// sides with their points, and no two nodes within 1e-9 of each other.
void check(const Layer& l, const hx::Trfgsets& s, double h, const std::string& what) {
  const double X = double(s.F.n - 1), Y = double(s.F.m - 1);
  double volume = 0;
  const double g[2] = {0.5 - 0.5 / std::sqrt(3.0), 0.5 + 0.5 / std::sqrt(3.0)};
  std::map<std::vector<hxint>, int> shared;
  static const int quads[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  for (const auto& b : l.bricks) {
    for (const double r : {0.0, 1.0})
      for (const double u : {0.0, 1.0})
        for (const double t : {0.0, 1.0}) EXPECT_GT(jacobian(l, b, r, u, t), 1e-9) << what;
    for (const double r : g)
      for (const double u : g)
        for (const double t : g) volume += jacobian(l, b, r, u, t) / 8;
    for (const auto& q : quads) {
      std::vector<hxint> key;
      for (const int c : q) key.push_back(b[static_cast<std::size_t>(c)]);
      std::sort(key.begin(), key.end());
      ++shared[key];
    }
  }
  EXPECT_NEAR(volume, X * Y * std::fabs(h), 1e-9) << what;
  // Boundary faces by the side they lie on: 1 fine, 2 coarse, 3-6 the
  // direction-1 low and high, direction-2 low and high sides.
  std::map<std::vector<hxint>, hxint> boundary;
  for (const auto& [key, n] : shared) {
    ASSERT_LE(n, 2) << what;
    if (n == 2) continue;
    double c[3] = {};
    for (const hxint v : key)
      for (int d = 0; d < 3; ++d) c[d] += l.at.at(v)[static_cast<std::size_t>(d)] / 4;
    hxint side = 0;
    auto on = [&](const hxint v, int d, double w) {
      return std::fabs(l.at.at(v)[static_cast<std::size_t>(d)] - w) < 1e-12;
    };
    const std::pair<int, double> planes[6] = {{2, h}, {2, 0.0}, {0, 0.0}, {0, X}, {1, 0.0}, {1, Y}};
    for (int p = 0; p < 6 && side == 0; ++p)
      if (std::all_of(key.begin(), key.end(), [&](hxint v) { return on(v, planes[p].first, planes[p].second); }))
        side = p + 1;
    EXPECT_NE(side, 0) << what << ": an open face inside the layer at " << c[0] << " " << c[1] << " " << c[2];
    boundary[key] = side;
  }
  auto quadof = [](const hx::Trptset& p, hxint a, hxint b) {
    std::vector<hxint> k = {p.node[p.at(a, b)], p.node[p.at(a + 1, b)], p.node[p.at(a + 1, b + 1)],
                            p.node[p.at(a, b + 1)]};
    std::sort(k.begin(), k.end());
    return k;
  };
  for (hxint b = 1; b < s.F.m; ++b)
    for (hxint a = 1; a < s.F.n; ++a) EXPECT_EQ(boundary[quadof(s.F, a, b)], 1) << what << " fine " << a << b;
  for (hxint b = 1; b < s.K.m; ++b)
    for (hxint a = 1; a < s.K.n; ++a) EXPECT_EQ(boundary[quadof(s.K, a, b)], 2) << what << " coarse " << a << b;
  // The records: one for each boundary face, on its side, its points its nodes'.
  std::map<std::vector<hxint>, hxint> recorded;
  for (const Face& f : l.faces) {
    std::vector<hxint> key(f.nodes.begin(), f.nodes.end());
    for (int m = 0; m < 4; ++m)
      EXPECT_EQ(f.pts[static_cast<std::size_t>(m)], l.at.at(f.nodes[static_cast<std::size_t>(m)])) << what;
    std::sort(key.begin(), key.end());
    EXPECT_TRUE(recorded.emplace(key, f.box[0] / 100).second) << what << ": a face recorded twice";
  }
  EXPECT_EQ(recorded, boundary) << what;
  // Every node at a place of its own.
  std::vector<std::array<double, 3>> pts;
  std::set<hxint> used;
  for (const auto& b : l.bricks) used.insert(b.begin(), b.end());
  for (const hxint n : used) pts.push_back(l.at.at(n));
  std::sort(pts.begin(), pts.end());
  for (std::size_t k = 1; k < pts.size(); ++k) {
    double d = 0;
    for (std::size_t c = 0; c < 3; ++c) d = std::max(d, std::fabs(pts[k][c] - pts[k - 1][c]));
    EXPECT_GT(d, 1e-9) << what << ": two nodes at one place";
  }
}

hx::Trstatus build(Trfg2kind k, hx::Trfgsets& s, const hx::Trfg1args& a, const hx::Trfgservices& svc) {
  switch (k) {
    case Trfg2kind::a: return hx::trfg2a(s, a, svc);
    case Trfg2kind::b: return hx::trfg2b(s, a, svc);
    case Trfg2kind::c: return hx::trfg2c(s, a, svc);
    case Trfg2kind::d: return hx::trfg2d(s, a, svc);
  }
  return Trstatus::wrongratio;
}

const char* nameof(Trfg2kind k) {
  switch (k) {
    case Trfg2kind::a: return "2a";
    case Trfg2kind::b: return "2b";
    case Trfg2kind::c: return "2c";
    case Trfg2kind::d: return "2d";
  }
  return "?";
}

constexpr Trfg2kind kinds[] = {Trfg2kind::a, Trfg2kind::b, Trfg2kind::c, Trfg2kind::d};

// Coarse counts of a face of two cells by two of each kind.
std::array<hxint, 2> twobytwo(Trfg2kind k) {
  const auto [s1, s2] = steps(k);
  return {s1 == 2 ? 5 : 3, s2 == 2 ? 5 : 3};
}

TEST(Trfg2, TheThreeByThreeCellIsTheFirstGroupsTurnedOver) {
  // Each brick as its corners' (u, v, layer) in fine steps of the cell, the
  // layers counted from the coarse face; the second group's with u and v
  // exchanged must be the first group's, brick for brick as sets.
  auto corners = [](const hx::Trtemplate& t, bool second) {
    std::set<std::array<int, 3>> out;
    for (const hx::Trcorner& c : t.c) {
      int u = c.da, v = c.db, layer = 3;
      switch (c.set) {
        case hx::Trset::K: u *= 3, v *= 3, layer = 0; break;
        case hx::Trset::F: break;
        case hx::Trset::A:
          if (second) v += 1;
          else u += 1;
          layer = 2;
          break;
        case hx::Trset::B:
          if (second) u += 1, v *= 3;
          else u *= 3, v += 1;
          layer = 1;
          break;
      }
      out.insert(second ? std::array<int, 3>{v, u, layer} : std::array<int, 3>{u, v, layer});
    }
    return out;
  };
  std::set<std::set<std::array<int, 3>>> first, second;
  for (const auto& t : hx::trtemplates1a()) first.insert(corners(t, false));
  for (const auto& t : hx::trtemplates2(Trfg2kind::a)) second.insert(corners(t, true));
  EXPECT_EQ(hx::trtemplates2(Trfg2kind::a).size(), 13u);
  EXPECT_EQ(second, first);
}

TEST(Trfg2, OneCellMakesItsBricksAndTheFacesOfEachSide) {
  // Per kind its coarse counts for one cell, bricks, and faces by side:
  // fine, coarse, direction-1 low and high, direction-2 low and high.
  struct Case {
    Trfg2kind k;
    hxint nk1, nk2;
    std::size_t bricks;
    std::map<hxint, int> faces;
    std::set<std::size_t> adjusted;  // the bricks standing on the coarse face
  };
  const Case cases[] = {
      {Trfg2kind::a, 2, 2, 13, {{1, 9}, {2, 1}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}, {11}},
      {Trfg2kind::b, 2, 3, 20, {{1, 12}, {2, 2}, {3, 6}, {4, 6}, {5, 4}, {6, 4}}, {15, 16}},
      {Trfg2kind::c, 3, 2, 18, {{1, 12}, {2, 2}, {3, 4}, {4, 4}, {5, 6}, {6, 6}}, {13, 14}},
      {Trfg2kind::d, 3, 3, 28, {{1, 16}, {2, 4}, {3, 6}, {4, 6}, {5, 6}, {6, 6}}, {13, 14, 17, 18, 19, 20}},
  };
  for (const Case& c : cases) {
    hx::keyclear();
    hx::Trfgsets s = face(c.k, c.nk1, c.nk2, 1.0);
    Layer l(s);
    ASSERT_EQ(build(c.k, s, whole(s, 1), l.svc), Trstatus::done) << nameof(c.k);
    EXPECT_EQ(l.bricks.size(), c.bricks) << nameof(c.k);
    EXPECT_EQ(l.bytag(), c.faces) << nameof(c.k);
    check(l, s, 1.0, nameof(c.k));
    std::set<std::size_t> on;
    const auto t = hx::trtemplates2(c.k);
    for (std::size_t b = 0; b < t.size(); ++b)
      if (t[b].adjusted) on.insert(b + 1);
    EXPECT_EQ(on, c.adjusted) << nameof(c.k);
    // Every face record set one flag of its brick.
    std::size_t set = 0;
    for (const auto& f : l.flags) set += static_cast<std::size_t>(std::count(f.begin(), f.end(), 1));
    EXPECT_EQ(set, l.faces.size()) << nameof(c.k);
  }
  hx::keyclear();
}

TEST(Trfg2, TheTwoByTwoCellsBricksStandOnTheirFootprints) {
  // Per brick the plan extent of its coarse-side and its fine-side corners
  // in quarters of the cell (u0, u1, v0, v1), and every fine-side corner on
  // a layer nearer the fine face than the corner it stands under.
  using Q = std::array<int, 4>;
  const std::array<Q, 2> want[28] = {
      {Q{0, 1, 0, 1}, Q{0, 1, 0, 1}}, {Q{3, 4, 0, 1}, Q{3, 4, 0, 1}}, {Q{3, 4, 3, 4}, Q{3, 4, 3, 4}},
      {Q{0, 1, 3, 4}, Q{0, 1, 3, 4}}, {Q{0, 1, 0, 2}, Q{0, 1, 1, 2}}, {Q{0, 1, 2, 4}, Q{0, 1, 2, 3}},
      {Q{3, 4, 0, 2}, Q{3, 4, 1, 2}}, {Q{3, 4, 2, 4}, Q{3, 4, 2, 3}}, {Q{1, 2, 0, 1}, Q{1, 2, 0, 1}},
      {Q{2, 3, 0, 1}, Q{2, 3, 0, 1}}, {Q{3, 4, 1, 2}, Q{3, 4, 1, 2}}, {Q{3, 4, 2, 3}, Q{3, 4, 2, 3}},
      {Q{1, 2, 3, 4}, Q{1, 2, 3, 4}}, {Q{2, 3, 3, 4}, Q{2, 3, 3, 4}}, {Q{0, 1, 1, 2}, Q{0, 1, 1, 2}},
      {Q{0, 1, 2, 3}, Q{0, 1, 2, 3}}, {Q{0, 2, 0, 2}, Q{1, 2, 0, 2}}, {Q{0, 2, 2, 4}, Q{1, 2, 2, 4}},
      {Q{2, 4, 0, 2}, Q{2, 3, 0, 2}}, {Q{2, 4, 2, 4}, Q{2, 3, 2, 4}}, {Q{1, 2, 1, 2}, Q{1, 2, 1, 2}},
      {Q{1, 2, 2, 3}, Q{1, 2, 2, 3}}, {Q{2, 3, 1, 2}, Q{2, 3, 1, 2}}, {Q{2, 3, 2, 3}, Q{2, 3, 2, 3}},
      {Q{1, 2, 0, 2}, Q{1, 2, 1, 2}}, {Q{1, 2, 2, 4}, Q{1, 2, 2, 3}}, {Q{2, 3, 0, 2}, Q{2, 3, 1, 2}},
      {Q{2, 3, 2, 4}, Q{2, 3, 2, 3}},
  };
  const auto t = hx::trtemplates2(Trfg2kind::d);
  ASSERT_EQ(t.size(), 28u);
  auto rank = [](hx::Trset s) { return s == hx::Trset::K ? 0 : s == hx::Trset::B ? 1 : s == hx::Trset::A ? 2 : 3; };
  for (std::size_t b = 0; b < t.size(); ++b) {
    std::array<Q, 2> got;
    for (int side = 0; side < 2; ++side) {
      Q e{99, -1, 99, -1};
      for (int n = 4 * side; n < 4 * side + 4; ++n) {
        const hx::Trcorner& c = t[b].c[n];
        int u = c.da, v = c.db;
        if (c.set == hx::Trset::K) u *= 2, v *= 2;
        if (c.set == hx::Trset::B) u += 1, v *= 2;
        if (c.set == hx::Trset::A) v += 1;
        e = {std::min(e[0], u), std::max(e[1], u), std::min(e[2], v), std::max(e[3], v)};
      }
      got[static_cast<std::size_t>(side)] = e;
    }
    EXPECT_EQ(got, want[b]) << "brick " << b + 1;
    for (int n = 0; n < 4; ++n) EXPECT_LT(rank(t[b].c[n].set), rank(t[b].c[n + 4].set)) << "brick " << b + 1;
  }
}

TEST(Trfg2, TheTwoByTwoCellMakesItsNodesInItsBricksOrder) {
  // One cell whose points have no node at all: the nodes come brick by
  // brick, each brick's in its creation order (the two fine bricks in the
  // middle of the last row from their last corner back), 58 in all.
  hx::keyclear();
  hx::Trfgsets s = face(Trfg2kind::d, 3, 3, 1.0);
  std::fill(s.F.node.begin(), s.F.node.end(), 0);
  std::fill(s.K.node.begin(), s.K.node.end(), 0);
  Layer l(s);
  ASSERT_EQ(hx::trfg2d(s, whole(s, 1), l.svc), Trstatus::done);
  std::map<hxint, std::string> name;
  const std::pair<const hx::Trptset*, char> sets[4] = {{&s.F, 'F'}, {&s.A, 'A'}, {&s.B, 'B'}, {&s.K, 'C'}};
  for (const auto& [p, c] : sets)
    for (hxint b = 1; b <= p->m; ++b)
      for (hxint a = 1; a <= p->n; ++a)
        name[p->node[p->at(a, b)]] = std::string(1, c) + std::to_string(a) + std::to_string(b);
  std::string got;
  for (const auto& [n, what] : name) got += what + " ";
  const std::string want =
      "C11 B11 A21 A11 F11 F21 F22 F12 B31 C31 A51 A41 F41 F51 F52 F42 A43 A53 C33 B33 F44 F54 F55 F45 "
      "A13 A23 B13 C13 F14 F24 F25 F15 B12 C12 A22 A12 C32 B32 A52 A42 B21 A31 F31 F32 F53 F43 "
      "B23 A33 F35 F34 F23 F13 C21 C22 B22 C23 A32 F33 ";
  EXPECT_EQ(got, want);
  EXPECT_EQ(l.created, 58);
  EXPECT_EQ(name.begin()->first, 1000);
  hx::keyclear();
}

TEST(Trfg2, TheTwoByTwoCellsLastRowFacesTakeTheFittedBox) {
  // A last-row box flat in j and in k: the two fine bricks in the middle of
  // the last row and the two coarse bricks there write it with j and k the
  // whole parts of their face's corners (B's k 1.5 taken down to 1), the
  // corner bricks 3 and 4 as given.
  hx::keyclear();
  hx::Trfgsets s = face(Trfg2kind::d, 3, 3, 1.0);
  Layer l(s);
  hx::Trfg1args a = whole(s, 1);
  const hxint last[6] = {600, 9, 9, 605, 9, 9};
  std::copy(last, last + 6, a.rowbox[1]);
  ASSERT_EQ(hx::trfg2d(s, a, l.svc), Trstatus::done);
  std::map<std::string, std::vector<std::array<hxint, 6>>> by;
  for (const Face& f : l.faces) {
    if (f.box[0] != 600) continue;
    const bool fine = std::any_of(f.nodes.begin(), f.nodes.end(), [](hxint n) { return n <= 25; });
    const bool coarse = std::any_of(f.nodes.begin(), f.nodes.end(), [](hxint n) { return n > 25 && n <= 34; });
    by[fine && coarse ? "corner" : fine ? "fine" : "coarse"].push_back(f.box);
  }
  using B = std::array<hxint, 6>;
  EXPECT_EQ(by["corner"], (std::vector<B>{{600, 9, 9, 605, 9, 9}, {600, 9, 9, 605, 9, 9}}));
  EXPECT_EQ(by["fine"], (std::vector<B>{{600, 5, 1, 605, 5, 2}, {600, 5, 1, 605, 5, 2}}));
  EXPECT_EQ(by["coarse"], (std::vector<B>{{600, 5, 1, 605, 5, 1}, {600, 5, 1, 605, 5, 1}}));
  hx::keyclear();
}

TEST(Trfg2, EveryBrickOfEveryOrientationCodeIsSound) {
  // Two by two cells of each kind (one by two for 2 by 3 along direction 1
  // pairs); codes 2, 3 and 6 mirror the element's lattice, so their fine
  // side lies below the coarse one.
  for (const Trfg2kind k : kinds)
    for (hxint code = 1; code <= 6; ++code) {
      hx::keyclear();
      const bool mirror = code == 2 || code == 3 || code == 6;
      const double h = mirror ? -1.0 : 1.0;
      const auto [nk1, nk2] = twobytwo(k);
      hx::Trfgsets s = face(k, nk1, nk2, h);
      Layer l(s);
      ASSERT_EQ(build(k, s, whole(s, code), l.svc), Trstatus::done) << nameof(k) << code;
      const std::size_t per = hx::trtemplates2(k).size();
      EXPECT_EQ(l.bricks.size(), 4 * per) << nameof(k) << code;
      check(l, s, h, std::string(nameof(k)) + " code " + std::to_string(code));
    }
  hx::keyclear();
}

// A whole-face call after the transition's face is built finds every node
// kept: it makes none.
void expectkept(Trfg2kind k, hxint nk1, hxint nk2, Layer& l) {
  hx::Trfgsets s = face(k, nk1, nk2, 1.0);
  const hxint before = l.created;
  ASSERT_EQ(build(k, s, whole(s, 1), l.svc), Trstatus::done) << nameof(k);
  EXPECT_EQ(l.created, before) << nameof(k);
}

TEST(Trfg2, PiecesOfOneTransitionShareTheirNodes) {
  // The face in two pieces across direction 1 (3 by 3, 2 by 3) or
  // direction 2 (3 by 2): the second piece takes the first's nodes, so the
  // two make the whole face's bricks and nodes; a third call on the whole
  // face makes no node at all.
  for (const Trfg2kind k : kinds) {
    hx::keyclear();
    const auto [nk1, nk2] = twobytwo(k);
    hx::Trfgsets w = face(k, nk1, nk2, 1.0);
    Layer whole1(w);
    ASSERT_EQ(build(k, w, whole(w, 1), whole1.svc), Trstatus::done);
    hx::keyclear();
    hx::Trfgsets s = face(k, nk1, nk2, 1.0);
    Layer l(s);
    hx::Trfg1args a = whole(s, 1);
    const bool along2 = k == Trfg2kind::b;
    hxint& lo = along2 ? a.fj1 : a.fi1;
    hxint& hi = along2 ? a.fj2 : a.fi2;
    const hxint mid = (lo + hi) / 2, end = hi;
    hi = mid;
    ASSERT_EQ(build(k, s, a, l.svc), Trstatus::done) << nameof(k);
    EXPECT_EQ(l.bricks.size(), whole1.bricks.size() / 2) << nameof(k);
    hx::Trfgsets again = face(k, nk1, nk2, 1.0);
    lo = mid;
    hi = end;
    ASSERT_EQ(build(k, again, a, l.svc), Trstatus::done) << nameof(k);
    EXPECT_EQ(l.bricks.size(), whole1.bricks.size()) << nameof(k);
    EXPECT_EQ(l.created, whole1.created) << nameof(k);
    EXPECT_EQ(l.faces.size(), whole1.faces.size()) << nameof(k);
    check(l, s, 1.0, std::string(nameof(k)) + " in pieces");
    expectkept(k, nk1, nk2, l);
  }
  hx::keyclear();
}

TEST(Trfg2, PiecesOffTheCellGridMakeTheWholeFace) {
  // A 2 by 2 face of two cells along direction 1 in pieces that start and
  // end inside a cell (fine columns 1-3, 3-6, 6-9, one element wide at the
  // end): each cell's bricks go to the piece that holds their index
  // centroid, so the pieces make the whole face's bricks, nodes and faces.
  hx::keyclear();
  hx::Trfgsets w = face(Trfg2kind::d, 5, 3, 1.0);
  Layer one(w);
  ASSERT_EQ(hx::trfg2d(w, whole(w, 1), one.svc), Trstatus::done);
  hx::keyclear();
  hx::Trfgsets s = face(Trfg2kind::d, 5, 3, 1.0);
  Layer l(s);
  std::vector<std::size_t> per;
  for (const auto& [lo, hi] : {std::pair<hxint, hxint>{1, 3}, {3, 6}, {6, 8}, {8, 9}}) {
    hx::Trfgsets p = face(Trfg2kind::d, 5, 3, 1.0);
    hx::Trfg1args a = whole(p, 1);
    a.fi1 = lo, a.fi2 = hi;
    const std::size_t before = l.bricks.size();
    ASSERT_EQ(hx::trfg2d(p, a, l.svc), Trstatus::done) << lo;
    per.push_back(l.bricks.size() - before);
  }
  for (const std::size_t n : per) EXPECT_GT(n, 0u);
  EXPECT_EQ(l.bricks.size(), one.bricks.size());
  EXPECT_EQ(l.created, one.created);
  EXPECT_EQ(l.faces.size(), one.faces.size());
  check(l, s, 1.0, "2d in pieces off the cell grid");
  hx::keyclear();
}

// A layer's bricks by their corners' points with their face flags, and
// its face records by box, cell face and points: what a face built in
// another order must make alike, whatever numbers its new nodes take.
using Brickpts = std::array<std::array<double, 3>, 8>;
std::multiset<std::pair<Brickpts, std::array<hxint, 6>>> brickpoints(const Layer& l) {
  std::multiset<std::pair<Brickpts, std::array<hxint, 6>>> out;
  for (std::size_t b = 0; b < l.bricks.size(); ++b) {
    Brickpts p;
    for (std::size_t n = 0; n < 8; ++n) p[n] = l.at.at(l.bricks[b][n]);
    out.emplace(p, l.flags[b]);
  }
  return out;
}
std::multiset<std::tuple<std::array<hxint, 6>, hxint, std::array<std::array<double, 3>, 4>>> facepoints(const Layer& l) {
  std::multiset<std::tuple<std::array<hxint, 6>, hxint, std::array<std::array<double, 3>, 4>>> out;
  for (const Face& f : l.faces) out.emplace(f.box, f.f, f.pts);
  return out;
}

TEST(Trfg2, AFaceBuiltCellByCellOnHeldSetsIsTheWholeFace) {
  // Three cells by three of each kind, a call a cell on sets the caller
  // holds, taken once before and kept once after: the whole face's bricks,
  // faces and new nodes; the kept words then serve a whole-face call,
  // which makes no node.
  for (const Trfg2kind k : kinds) {
    const auto [s1, s2] = steps(k);
    const hxint nk1 = s1 == 2 ? 7 : 4, nk2 = s2 == 2 ? 7 : 4;
    const hxint w1 = s1 == 2 ? 4 : 3, w2 = s2 == 2 ? 4 : 3;
    hx::keyclear();
    hx::Trfgsets w = face(k, nk1, nk2, 1.0);
    Layer one(w);
    ASSERT_EQ(build(k, w, whole(w, 1), one.svc), Trstatus::done) << nameof(k);
    hx::keyclear();
    hx::Trfgsets s = face(k, nk1, nk2, 1.0);
    Layer l(s);
    hx::trfg2take(s, trnum);
    hx::Trfg1args a = whole(s, 1);
    a.held = true;
    for (hxint I = 1; I <= 3; ++I)
      for (hxint J = 1; J <= 3; ++J) {
        a.fi1 = w1 * (J - 1) + 1, a.fi2 = w1 * J + 1, a.fj1 = w2 * (I - 1) + 1, a.fj2 = w2 * I + 1;
        ASSERT_EQ(build(k, s, a, l.svc), Trstatus::done) << nameof(k) << " cell " << J << ", " << I;
      }
    hx::trfg2keep(s, trnum);
    EXPECT_EQ(l.created, one.created) << nameof(k);
    EXPECT_EQ(l.bricks.size(), one.bricks.size()) << nameof(k);
    EXPECT_TRUE(brickpoints(l) == brickpoints(one)) << nameof(k);
    EXPECT_TRUE(facepoints(l) == facepoints(one)) << nameof(k);
    check(l, s, 1.0, std::string(nameof(k)) + " cell by cell");
    expectkept(k, nk1, nk2, l);
  }
  hx::keyclear();
}

TEST(Trfg2, SidesAreThoseOfTheWholeFaceNotOfThePiece) {
  // A piece of a larger face: its sides record faces only where they are
  // the face's; with the coarse and fine boxes off an inner piece records
  // none and every brick's flags stay 0. Face bounds from fine index 5
  // along direction 2 of a 3 by 2 face make pair 2 the first.
  struct Case {
    const char* what;
    Trfg2kind k;
    hxint nk1, nk2;
    hxint piece[4], bounds[4];
    bool ends;  // the coarse and fine boxes on
    std::size_t bricks;
    std::map<hxint, int> faces;
  };
  const Case cases[] = {
      {"3 by 3, the middle cell", Trfg2kind::a, 4, 4, {4, 7, 4, 7}, {1, 10, 1, 10}, false, 13, {}},
      {"3 by 3, the middle column", Trfg2kind::a, 4, 4, {4, 7, 1, 10}, {1, 10, 1, 10}, true, 39,
       {{1, 27}, {2, 3}, {5, 4}, {6, 4}}},
      {"3 by 2, from fine row 5", Trfg2kind::b, 2, 5, {1, 4, 5, 9}, {1, 4, 5, 9}, false, 20,
       {{3, 6}, {4, 6}, {5, 4}, {6, 4}}},
      {"2 by 3, the second pair", Trfg2kind::c, 5, 2, {5, 9, 1, 4}, {1, 9, 1, 4}, false, 18,
       {{4, 4}, {5, 6}, {6, 6}}},
  };
  for (const Case& c : cases) {
    hx::keyclear();
    hx::Trfgsets s = face(c.k, c.nk1, c.nk2, 1.0);
    Layer l(s);
    hx::Trfg1args a = whole(s, 1);
    a.fi1 = c.piece[0], a.fi2 = c.piece[1], a.fj1 = c.piece[2], a.fj2 = c.piece[3];
    std::copy(c.bounds, c.bounds + 4, a.bounds);
    if (!c.ends) a.finebox[0] = a.coarsebox[0] = 0;
    ASSERT_EQ(build(c.k, s, a, l.svc), Trstatus::done) << c.what;
    EXPECT_EQ(l.bricks.size(), c.bricks) << c.what;
    EXPECT_EQ(l.bytag(), c.faces) << c.what;
    if (c.faces.empty()) {
      for (const auto& f : l.flags) EXPECT_EQ(f, (std::array<hxint, 6>{})) << c.what;
    }
  }
  hx::keyclear();
}

TEST(Trfg2, APieceThatKeepsNoLayersFindsTheEdgeNodesByPosition) {
  // The second piece of a face takes no kept layers (as a piece of the
  // other group, whose layers hold their points at other indices): the
  // nodes on the edge the two share are found by their index position, so
  // the two pieces make the whole face's nodes and no two at one place.
  for (const Trfg2kind k : kinds) {
    hx::keyclear();
    const auto [nk1, nk2] = twobytwo(k);
    hx::Trfgsets w = face(k, nk1, nk2, 1.0);
    Layer one(w);
    ASSERT_EQ(build(k, w, whole(w, 1), one.svc), Trstatus::done);
    hx::keyclear();
    hx::Trfgsets s = face(k, nk1, nk2, 1.0);
    Layer l(s);
    hx::Trfg1args a = whole(s, 1);
    const bool along2 = k == Trfg2kind::b;
    hxint& lo = along2 ? a.fj1 : a.fi1;
    hxint& hi = along2 ? a.fj2 : a.fi2;
    const hxint mid = (lo + hi) / 2, end = hi;
    hi = mid;
    ASSERT_EQ(build(k, s, a, l.svc), Trstatus::done) << nameof(k);
    const hxint none = 0;
    for (hxint q = 0; q < 4; ++q) hx::keyreplace(4 * trnum - 3 + q, 2, 1, &none);
    lo = mid;
    hi = end;
    ASSERT_EQ(build(k, s, a, l.svc), Trstatus::done) << nameof(k);
    EXPECT_EQ(l.created, one.created) << nameof(k);
    check(l, s, 1.0, std::string(nameof(k)) + " without kept layers");
  }
  hx::keyclear();
}

TEST(Trfg2, NodesTheCallerPassedOutrankTheKeptOnes) {
  hx::keyclear();
  hx::Trfgsets s = face(Trfg2kind::a, 2, 2, 1.0);
  Layer l(s);
  ASSERT_EQ(hx::trfg2a(s, whole(s, 1), l.svc), Trstatus::done);
  // The next call passes a node of its own for a fine point: it stays.
  hx::Trfgsets t = face(Trfg2kind::a, 2, 2, 1.0);
  t.F.node[t.F.at(2, 2)] = 4242;
  l.at[4242] = {1, 1, 1};
  ASSERT_EQ(hx::trfg2a(t, whole(t, 1), l.svc), Trstatus::done);
  EXPECT_EQ(t.F.node[t.F.at(2, 2)], 4242);
  // A fine face of other extents under the same number (elsewhere in the
  // part) is a first call: its layers start without nodes.
  hx::Trfgsets u = face(Trfg2kind::a, 3, 2, 1.0, 100);
  Layer m(u);
  ASSERT_EQ(hx::trfg2a(u, whole(u, 1), m.svc), Trstatus::done);
  EXPECT_EQ(m.created, u.A.size() + u.B.size());
  hx::keyclear();
}

TEST(Trfg2, TheCoarseBricksSideBoxTakesTheWholeIndexOfBlendedCorners) {
  // A direction-2 side box whose j words are equal: the bricks on the
  // coarse face write it with j from their corners, a whole index even
  // where the blend misses it by rounding; the other bricks write the box
  // as given.
  int missed = 0;
  for (const double t : {0.1, 0.3, 0.7, 0.9})
    for (hxint joff = 0; joff <= 40; ++joff) {
      hx::keyclear();
      hx::Trfgsets s = face(Trfg2kind::a, 2, 2, 1.0, joff);
      Layer l(s);
      hx::Trfg1args a = whole(s, 1);
      a.t = t;
      const hxint low[6] = {500, 77, 2, 501, 77, 3};
      std::copy(low, low + 6, a.rowbox[0]);
      ASSERT_EQ(hx::trfg2a(s, a, l.svc), Trstatus::done);
      for (std::size_t q = 0; q < s.B.node.size(); ++q)
        if (s.B.val[1][q] < std::nearbyint(s.B.val[1][q])) ++missed;
      int adjusted = 0;
      for (const Face& f : l.faces) {
        if (f.box[0] != 500) continue;
        const bool coarse = std::all_of(f.nodes.begin(), f.nodes.end(), [&](hxint n) {
          return n <= 16 + 4 || std::find(s.B.node.begin(), s.B.node.end(), n) != s.B.node.end();
        }) && std::count_if(f.nodes.begin(), f.nodes.end(), [](hxint n) { return n > 16 && n <= 20; }) == 2;
        if (coarse) {
          ++adjusted;
          EXPECT_EQ(f.box, (std::array<hxint, 6>{500, 1 + joff, 2, 501, 1 + joff, 3})) << t << " " << joff;
        } else {
          EXPECT_EQ(f.box, (std::array<hxint, 6>{500, 77, 2, 501, 77, 3})) << t << " " << joff;
        }
      }
      EXPECT_EQ(adjusted, 1);
    }
  // The fixture must hold blended indices below their whole values.
  EXPECT_GT(missed, 0);
  hx::keyclear();
}

TEST(Trfg2, RefusalsWarnAndBuildAndKeepNothing) {
  struct Case {
    const char* what;
    Trfg2kind k;
    hxint nk1, nk2;
    std::function<void(hx::Trfgsets&, hx::Trfg1args&)> spoil;
    Trstatus want;
  };
  const auto none = [](hx::Trfgsets&, hx::Trfg1args&) {};
  auto fine = [](hxint n1, hxint n2) {
    return [n1, n2](hx::Trfgsets& s, hx::Trfg1args& a) {
      s.F.resize(n1, n2);
      a.fi2 = a.bounds[1] = n1;
      a.fj2 = a.bounds[3] = n2;
    };
  };
  const Case cases[] = {
      {"3 by 3, fine count not the multiple", Trfg2kind::a, 3, 3, fine(8, 7), Trstatus::inexact},
      {"3 by 3, ratio 2 along direction 1", Trfg2kind::a, 3, 3, fine(5, 7), Trstatus::wrongratio},
      {"3 by 3, direction 2 after direction 1", Trfg2kind::a, 3, 3, fine(7, 8), Trstatus::inexact},
      {"3 by 2, an even coarse count along direction 2", Trfg2kind::b, 3, 4, none, Trstatus::wrongratio},
      {"3 by 2, ratio 3 along direction 2", Trfg2kind::b, 3, 3, fine(7, 7), Trstatus::wrongratio},
      {"2 by 3, direction 2 first", Trfg2kind::c, 3, 2, fine(6, 5), Trstatus::wrongratio},
      {"2 by 3, direction 1 inexact", Trfg2kind::c, 3, 2, fine(6, 4), Trstatus::inexact},
      {"2 by 3, an even coarse count along direction 1", Trfg2kind::c, 4, 2, none, Trstatus::wrongratio},
      {"2 by 2, fine count 10 to coarse 5", Trfg2kind::d, 5, 3, fine(10, 5), Trstatus::inexact},
      {"2 by 2, fine count 7 to an even coarse 4", Trfg2kind::d, 4, 3, fine(7, 5), Trstatus::wrongratio},
      {"2 by 2, fine count 13 to coarse 5 (ratio 3)", Trfg2kind::d, 5, 3, fine(13, 5), Trstatus::wrongratio},
      {"2 by 2, an even coarse count along direction 2", Trfg2kind::d, 3, 4, none, Trstatus::wrongratio},
      {"2 by 2, two coarse points along direction 1", Trfg2kind::d, 3, 3,
       [](hx::Trfgsets& s, hx::Trfg1args&) { s.K.resize(2, 3); }, Trstatus::wrongratio},
      {"one coarse point along direction 1", Trfg2kind::a, 2, 2,
       [](hx::Trfgsets& s, hx::Trfg1args&) { s.K.resize(1, 2); }, Trstatus::wrongratio},
      {"orientation code 7", Trfg2kind::a, 2, 2, [](hx::Trfgsets&, hx::Trfg1args& a) { a.code = 7; },
       Trstatus::wrongratio},
      {"orientation code 0", Trfg2kind::b, 2, 3, [](hx::Trfgsets&, hx::Trfg1args& a) { a.code = 0; },
       Trstatus::wrongratio},
      {"layer A of the first group's size", Trfg2kind::a, 2, 2,
       [](hx::Trfgsets& s, hx::Trfg1args&) { s.A.resize(2, 4); }, Trstatus::wrongratio},
      {"a piece past the face", Trfg2kind::c, 3, 2, [](hx::Trfgsets&, hx::Trfg1args& a) { a.fi2 = 6; },
       Trstatus::wrongratio},
      {"face bounds past the face", Trfg2kind::b, 2, 3, [](hx::Trfgsets&, hx::Trfg1args& a) { a.bounds[3] = 6; },
       Trstatus::wrongratio},
      {"a piece of no width", Trfg2kind::a, 2, 2, [](hx::Trfgsets&, hx::Trfg1args& a) { a.fj2 = 1; },
       Trstatus::wrongratio},
      {"a transition number past the keys", Trfg2kind::a, 2, 2,
       [](hx::Trfgsets&, hx::Trfg1args& a) { a.trnum = std::numeric_limits<hxint>::max() / 2; }, Trstatus::wrongratio},
  };
  for (const Case& c : cases) {
    hx::keyclear();
    hx::Trfgsets s = face(c.k, c.nk1, c.nk2, 1.0);
    Layer l(s);
    hx::Trfg1args a = whole(s, 1);
    c.spoil(s, a);
    hxtest::Session run;
    Trstatus got = Trstatus::done;
    run.run("", [&] { got = build(c.k, s, a, l.svc); });
    EXPECT_EQ(got, c.want) << c.what;
    const std::string n = std::to_string(a.trnum);
    const std::string pad(6 - std::min<std::size_t>(6, n.size()), ' ');
    EXPECT_EQ(run.out, " warning - illegal ratio of elements in transition " + pad + n + "\n") << c.what;
    EXPECT_TRUE(l.bricks.empty()) << c.what;
    EXPECT_EQ(l.created, 0) << c.what;
    for (hxint q = 0; q < 4; ++q) EXPECT_EQ(hx::keycount(4 * trnum - 3 + q, 2), -1) << c.what;
  }
  hx::keyclear();
}

// The layer's bricks as a CalculiX deck: the coarse face held at z = 0,
// the planes x = 0 and y = 0 on rollers, the fine face (z = 1) pushed down
// by 0.01. A conforming layer of linear bricks takes the uniform strain
// exactly (the patch test): every node moves by (nu d x, nu d y, -d z) with
// d = 0.01, which a layer with a gap or an overlap does not.
std::string patchdeck(const Layer& l) {
  std::string d = "*NODE, NSET=NALL\n";
  char line[200];
  std::set<hxint> used;
  for (const auto& b : l.bricks) used.insert(b.begin(), b.end());
  for (const hxint n : used) {
    const auto& p = l.at.at(n);
    std::snprintf(line, sizeof line, "%lld, %.17g, %.17g, %.17g\n", static_cast<long long>(n), p[0], p[1], p[2]);
    d += line;
  }
  d += "*ELEMENT, TYPE=C3D8, ELSET=EALL\n";
  long long e = 0;
  for (const auto& b : l.bricks) {
    std::snprintf(line, sizeof line, "%lld", ++e);
    d += line;
    for (const hxint n : b) d += ", " + std::to_string(n);
    d += "\n";
  }
  d += "*MATERIAL, NAME=M\n*ELASTIC\n1000., 0.3\n*SOLID SECTION, ELSET=EALL, MATERIAL=M\n*STEP\n*STATIC\n*BOUNDARY\n";
  for (const hxint n : used) {
    const auto& p = l.at.at(n);
    const std::string id = std::to_string(n);
    if (p[2] == 0.0) d += id + ", 3, 3, 0.\n";
    if (p[2] == 1.0) d += id + ", 3, 3, -0.01\n";
    if (p[0] == 0.0) d += id + ", 1, 1, 0.\n";
    if (p[1] == 0.0) d += id + ", 2, 2, 0.\n";
  }
  return d + "*NODE PRINT, NSET=NALL\nU\n*END STEP\n";
}

TEST(Trfg2, CalculixFindsTheUniformStrainInEveryKindsLayer) {
  if (std::system("command -v ccx >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ccx";
  for (const Trfg2kind k : kinds) {
    hx::keyclear();
    const auto [nk1, nk2] = twobytwo(k);
    hx::Trfgsets s = face(k, nk1, nk2, 1.0);
    Layer l(s);
    ASSERT_EQ(build(k, s, whole(s, 1), l.svc), Trstatus::done);
    hxtest::Tempdir dir("trfg2ccx");
    hxtest::writefile(dir.path("layer.inp"), patchdeck(l));
    const std::string cmd = "cd '" + dir.dir + "' && OMP_NUM_THREADS=1 ccx -i layer >ccx.log 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << nameof(k);
    // The displacement lines of the .dat file: node, ux, uy, uz.
    const std::string dat = hxtest::readfile(dir.path("layer.dat"));
    std::size_t at = dat.find("displacements");
    ASSERT_NE(at, std::string::npos) << nameof(k);
    at = dat.find('\n', at);
    std::size_t seen = 0;
    const char* c = dat.c_str() + at;
    long long n = 0;
    double u[3];
    int used = 0;
    while (std::sscanf(c, " %lld %lf %lf %lf%n", &n, &u[0], &u[1], &u[2], &used) == 4) {
      c += used;
      const auto& p = l.at.at(n);
      const double want[3] = {0.3 * 0.01 * p[0], 0.3 * 0.01 * p[1], -0.01 * p[2]};
      for (int d = 0; d < 3; ++d) EXPECT_NEAR(u[d], want[d], 1e-6 * 0.01) << nameof(k) << " node " << n;
      ++seen;
    }
    std::set<hxint> nodes;
    for (const auto& b : l.bricks) nodes.insert(b.begin(), b.end());
    EXPECT_EQ(seen, nodes.size()) << nameof(k);
  }
  hx::keyclear();
}

// Laid as node layers for the AUTODYN output: no brick, four layers of the
// fine face's positions, their comment line, the chains' words added to
// what setting 33 held, the nodes kept all the same.
struct Trfg2layers : ::testing::Test, hxtest::Meshfixture {};

TEST_F(Trfg2layers, EachKindLaysFourLayersWithItsCommentLine) {
  for (const Trfg2kind k : kinds)
    for (const double h : {1.0, -1.0}) {
      hx::keyclear();
      (void)newpart();
      const hxint before = hx::mesh.nnode;
      hx::Trfgsets t = face(k, 3, 3, h);
      Layer m(t);
      m.svc.edgechains = [&](const hx::Trptset& F, const hx::Trptset& K) { return F.size() + K.size(); };
      hx::Trfg1args a = whole(t, 1);
      a.nobricks = true;
      const hxint reg[6] = {1, 1, 1, 19, 28, 2};
      std::copy(reg, reg + 6, a.region);
      for (int c = 0; c < 27; ++c) a.codetable[c] = -1;
      hx::parmset(hx::parm::transexch, 5);
      ASSERT_EQ(build(k, t, a, m.svc), Trstatus::done) << nameof(k) << h;
      EXPECT_TRUE(m.bricks.empty());
      EXPECT_EQ(m.created, 0);
      EXPECT_EQ(hx::mesh.nnode - before, 4 * t.F.size()) << nameof(k) << h;
      EXPECT_EQ(hx::parmget(hx::parm::transexch), 5 + t.F.size() + 9) << nameof(k);
      ASSERT_FALSE(hx::commentstore.line.empty());
      const hx::Commentline& line = hx::commentstore.line.back();
      EXPECT_EQ(line.key1, 1);
      // The block's index ranges, six numbers as the block decks read them.
      char want[81];
      std::snprintf(want, sizeof want, "%10s%10d%10d%10d%10d%10d%10d%10s", "", 1, int(t.F.n), 1, int(t.F.m), 1, 4, "");
      EXPECT_EQ(std::string(line.text.data(), 80), want) << nameof(k);
      // The first real node laid: the coarse face's at z = 0 when the coarse
      // face lies against the fine face's normal, else the fine face's.
      hx::scrndflushraw();
      std::vector<double> x(static_cast<std::size_t>(hx::mesh.nnode)), y(x.size()), z(x.size());
      std::vector<hxint> cons(x.size());
      hx::scrndreadall(x.data(), y.data(), z.data(), cons.data(), 1);
      std::size_t first = static_cast<std::size_t>(before);
      while (first < z.size() && z[first] >= hx::nodeplaceholder) ++first;
      ASSERT_LT(first, z.size());
      EXPECT_EQ(z[first], h > 0 ? 0.0 : h) << nameof(k);
      // Every point of the four sets has its node, and they are kept.
      for (const hx::Trptset* p : {&t.F, &t.K, &t.A, &t.B})
        for (const hxint n : p->node) EXPECT_GT(n, 0) << nameof(k);
      for (hxint q = 0; q < 4; ++q) EXPECT_GT(hx::keycount(4 * trnum - 3 + q, 2), 0) << nameof(k);
    }
  hx::keyclear();
}

hxint lastnode = 5000;
hxint fakenode(double, double, double, hxint) { return ++lastnode; }

// Bound to the element layer: a whole face's records on the transition
// files (3 by 3 and 2 by 2, two cells by two), as many as their counts,
// each of its size, every face record's points those of its nodes and its
// element number one of the bricks just made.
TEST_F(Trfg2layers, BoundToTheElementLayerTheRecordsGoToTheTransitionFiles) {
  struct Case {
    Trfg2kind k;
    hxint nk, bricks, faces, nodes;
  };
  for (const Case& c : {Case{Trfg2kind::a, 3, 52, 72, 40}, Case{Trfg2kind::d, 5, 112, 128, 84}}) {
    hx::keyclear();
    (void)newpart();
    for (const hxint u : {87, 88, 89}) (void)hx::unitclose(u, true);
    hx::Trfgsets s = face(c.k, c.nk, c.nk, 1.0);
    hxint counts[4] = {};
    const hxint nf = s.F.n;
    hxtest::Trgrid part(nf, nf, 2);
    hx::Trcontext ctx{.grid = part.grid(), .counts = counts, .svc = {}};
    ctx.svc.newnode = fakenode;
    hx::Trfg1args a = whole(s, 1);
    const hxint reg[6] = {1, 1, 1, nf, nf, 2};
    std::copy(reg, reg + 6, a.region);
    const hxint blk[6] = {1, 1, 1, c.nk, c.nk, 2};
    hx::Trfgservices svc;
    hx::trfgbind(ctx, blk, a, svc);
    const hxint bricks = hx::mesh.nbrick8, node0 = lastnode;
    ASSERT_EQ(build(c.k, s, a, svc), Trstatus::done) << nameof(c.k);
    EXPECT_EQ(hx::mesh.nbrick8 - bricks, c.bricks) << nameof(c.k);
    EXPECT_EQ(lastnode - node0, c.nodes) << nameof(c.k);
    EXPECT_EQ(counts[0], c.bricks) << nameof(c.k);
    EXPECT_EQ(counts[1], c.faces) << nameof(c.k);
    EXPECT_EQ(counts[2], c.nodes) << nameof(c.k);
    std::map<hxint, std::array<double, 3>> at;
    for (const hx::Trptset* p : {&s.F, &s.K, &s.A, &s.B})
      for (std::size_t q = 0; q < p->node.size(); ++q) at[p->node[q]] = {p->val[3][q], p->val[4][q], p->val[5][q]};
    for (const auto& [unit, bytes, n] :
         {std::array<hxint, 3>{87, 304, c.bricks}, {88, 192, c.faces}, {89, 104, c.nodes}}) {
      ASSERT_EQ(hx::unitrewind(unit), 0) << unit;
      std::vector<std::int64_t> buf(125);
      hxint got = 0, records = 0;
      while (hx::unitreadbin(unit, buf.data(), 1000, got) == 0) {
        EXPECT_EQ(got, bytes) << unit;
        ++records;
        if (unit != 88) continue;
        for (int k = 0; k < 4; ++k)
          for (int d = 0; d < 3; ++d)
            EXPECT_EQ(std::bit_cast<double>(buf[static_cast<std::size_t>(10 + 3 * k + d)]),
                      at.at(buf[static_cast<std::size_t>(6 + k)])[static_cast<std::size_t>(d)]);
        EXPECT_GT(buf[22], bricks) << nameof(c.k);
        EXPECT_LE(buf[22], bricks + c.bricks) << nameof(c.k);
      }
      EXPECT_EQ(records, n) << unit;
      (void)hx::unitclose(unit, true);
    }
  }
  hx::keyclear();
}

}  // namespace trfg2test
