// The 2 by 3 and 2 by 2 face transitions of a window, through a recording
// element layer with the real cell face rule: the template bricks against
// the worked corners of a unit, whole faces in every orientation code that
// fill the layer conformingly (positive at every corner, every inner face
// shared by two bricks, the fine and coarse faces met node for node, no
// two nodes together, the layer's volume), windows that split a face, the
// kept nodes, the fitted row sides and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/keystore.h"
#include "core/settings.h"
#include "input/comments.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"
#include "tests/support/trgrid.h"
#include "core/units.h"
#include "transition/cells/trcells.h"
#include "transition/facegen/trfg1cd.h"

namespace trfg1cdtest {

using hx::hxint;
using hx::Trfacetype;
using hx::Trset;
using hx::Trstatus;

// The 2 by 3 (r = 3) or 2 by 2 (r = 2) face of nk1 by nk2 coarse points:
// F (a, b) at (a - 1, b - 1, h) with index coordinates (a + 2, b, 2), K (a,
// b) at (2 (a - 1), r (b - 1), 0) with (2a + 1, r (b - 1) + 1, 1); rows
// start at index 3 so that a blend of that index may fall an ulp short.
hx::Trfgsets face(hxint nk1, hxint nk2, double h, hxint r) {
  hx::Trfgsets s;
  const hxint nf1 = 2 * (nk1 - 1) + 1, nf2 = r * (nk2 - 1) + 1;
  s.F.resize(nf1, nf2);
  s.K.resize(nk1, nk2);
  s.A.resize(3 * (nk1 - 1) / 2, nf2);
  s.B.resize(nk1, r == 3 ? 2 * (nk2 - 1) : 3 * (nk2 - 1) / 2);
  hxint node = 0;
  auto put = [&](hx::Trptset& p, hxint a, hxint b, std::array<double, 6> v) {
    const std::size_t q = p.at(a, b);
    p.node[q] = ++node;
    for (int k = 0; k < 6; ++k) p.val[k][q] = v[static_cast<std::size_t>(k)];
  };
  for (hxint b = 1; b <= nf2; ++b)
    for (hxint a = 1; a <= nf1; ++a) put(s.F, a, b, {double(a + 2), double(b), 2.0, double(a - 1), double(b - 1), h});
  for (hxint b = 1; b <= nk2; ++b)
    for (hxint a = 1; a <= nk1; ++a)
      put(s.K, a, b, {double(2 * a + 1), double(r * (b - 1) + 1), 1.0, 2.0 * double(a - 1), double(r * (b - 1)), 0.0});
  return s;
}

// The whole face as the window; the face words' first words tell the
// sides apart: 1 fine, 2 coarse, 3 and 4 the first and last unit along
// direction 1, 5 and 6 along direction 2.
hx::Trfg1args whole(const hx::Trfgsets& s, hxint code) {
  hx::Trfg1args a;
  a.fi2 = a.bounds[1] = s.F.n;
  a.fj2 = a.bounds[3] = s.F.m;
  a.bounds[0] = a.bounds[2] = 1;
  hxint* boxes[6] = {a.finebox, a.coarsebox, a.colbox[0], a.colbox[1], a.rowbox[0], a.rowbox[1]};
  for (int f = 0; f < 6; ++f)
    for (int w = 0; w < 6; ++w) boxes[f][w] = 100 * (f + 1) + w;
  a.code = code;
  a.trnum = 7;
  return a;
}

// The far edge of the face along direction 2.
double Y(const hx::Trfgsets& s) { return double(s.F.m - 1); }

struct Written {
  std::array<hxint, 6> box;
  std::array<hxint, 4> nodes;
  std::array<std::array<double, 3>, 4> pts;
};

// The element layer, recorded: new nodes numbered on from 1000 at their
// points, the real cell face rule, faces with their words and points,
// bricks in element corner order with their face flags.
struct Layer {
  hxint next = 1000, created = 0;
  std::map<hxint, std::array<double, 3>> at;
  std::vector<std::array<hxint, 8>> bricks;
  std::vector<Written> faces;
  int flagsset = 0;
  hx::Trfgservices svc;
  void seed(const hx::Trfgsets& s) {
    for (const hx::Trptset* p : {&s.F, &s.K})
      for (std::size_t q = 0; q < p->node.size(); ++q) at[p->node[q]] = {p->val[3][q], p->val[4][q], p->val[5][q]};
  }
  explicit Layer(const hx::Trfgsets& s) {
    seed(s);
    svc.newnode = [this](hxint& w, hxint& c, double& x, double& y, double& z, const double*) {
      w = next++;
      c = 1;
      ++created;
      at[w] = {x, y, z};
    };
    svc.cellset = [](const hxint c[8], const hxint q[4]) {
      hxint f = 0;
      hx::trcellset(c, q, f);
      return f;
    };
    svc.wrface = [this](const hxint box[6], const hxint n[4], const double p[4][3], hxint) {
      Written w;
      std::copy(box, box + 6, w.box.begin());
      std::copy(n, n + 4, w.nodes.begin());
      for (int m = 0; m < 4; ++m)
        for (int d = 0; d < 3; ++d) w.pts[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)] = p[m][d];
      faces.push_back(w);
    };
    svc.wrbrick = [this](const hxint c[8], hxint, const double*, const double*, const double*, const hxint f[6]) {
      std::array<hxint, 8> b;
      std::copy(c, c + 8, b.begin());
      bricks.push_back(b);
      for (int k = 0; k < 6; ++k) flagsset += static_cast<int>(f[k]);
    };
    svc.centroid = [](const double*, const double*, const double*, double c[3]) { c[0] = c[1] = c[2] = 0; };
  }
  std::map<hxint, int> bytag() const {
    std::map<hxint, int> n;
    for (const Written& w : faces) ++n[w.box[0] / 100];
    return n;
  }
};

// The element corners of the faces of an 8-node brick and the trilinear
// brick's Jacobian at its corners and Gauss points.
constexpr int hexface[6][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};
constexpr int lattice[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                               {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
double jacobian(const Layer& l, const std::array<hxint, 8>& b, double r, double s, double t) {
  double J[3][3] = {};
  for (int n = 0; n < 8; ++n) {
    const double a = lattice[n][0], c = lattice[n][1], d = lattice[n][2];
    const double dN[3] = {a * (1 + c * s) * (1 + d * t) / 8, c * (1 + a * r) * (1 + d * t) / 8,
                          d * (1 + a * r) * (1 + c * s) / 8};
    const auto& p = l.at.at(b[static_cast<std::size_t>(n)]);
    for (int k = 0; k < 3; ++k)
      for (int e = 0; e < 3; ++e) J[k][e] += p[static_cast<std::size_t>(k)] * dN[e];
  }
  return J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) - J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
         J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
}

struct Check {
  double volume = 0, least = 1e300, closest = 1e300;
  int inner = 0, crowded = 0, outside = 0, fine = 0, coarse = 0, offgrid = 0, strayrecords = 0;
};

// The bricks over the box [0, X] x [0, Y] between the coarse face at 0 and
// the fine face at h (below it for the codes whose element corners are a
// mirror of the template's): volumes and corner Jacobians, faces shared by two bricks
// or alone on the box, the fine and coarse sides made of s's F and K
// cells, the closest two nodes, and each written face alone on the box
// with the points of its nodes.
Check check(const Layer& l, const hx::Trfgsets& s, double X, double Y, double h) {
  Check c;
  const double g = 1 / std::sqrt(3.0);
  std::map<std::set<hxint>, int> faces;
  for (const auto& b : l.bricks) {
    for (const auto& p : lattice) {
      c.volume += jacobian(l, b, g * p[0], g * p[1], g * p[2]);
      c.least = std::min(c.least, jacobian(l, b, p[0], p[1], p[2]));
    }
    for (const auto& f : hexface) ++faces[{b[f[0] - 1], b[f[1] - 1], b[f[2] - 1], b[f[3] - 1]}];
  }
  std::set<hxint> fnodes(s.F.node.begin(), s.F.node.end()), knodes(s.K.node.begin(), s.K.node.end());
  auto level = [&](const std::set<hxint>& q, int d, double v) {
    return std::all_of(q.begin(), q.end(), [&](hxint n) { return std::abs(l.at.at(n)[static_cast<std::size_t>(d)] - v) < 1e-9; });
  };
  std::set<std::set<hxint>> alone;
  for (const auto& [q, n] : faces) {
    if (n == 2) {
      ++c.inner;
    } else if (n > 2 || q.size() < 4) {
      ++c.crowded;
    } else {
      alone.insert(q);
      const bool onfine = level(q, 2, h), oncoarse = level(q, 2, 0.0);
      if (onfine) ++c.fine;
      if (oncoarse) ++c.coarse;
      const std::set<hxint>& grid = onfine ? fnodes : knodes;
      if ((onfine || oncoarse) && !std::includes(grid.begin(), grid.end(), q.begin(), q.end())) ++c.offgrid;
      if (!onfine && !oncoarse && !level(q, 0, 0.0) && !level(q, 0, X) && !level(q, 1, 0.0) && !level(q, 1, Y))
        ++c.outside;
    }
  }
  for (auto p = l.at.begin(); p != l.at.end(); ++p)
    for (auto q = std::next(p); q != l.at.end(); ++q) {
      const double dx = p->second[0] - q->second[0], dy = p->second[1] - q->second[1], dz = p->second[2] - q->second[2];
      c.closest = std::min(c.closest, std::sqrt(dx * dx + dy * dy + dz * dz));
    }
  for (const Written& w : l.faces) {
    bool same = alone.count({w.nodes[0], w.nodes[1], w.nodes[2], w.nodes[3]}) == 1;
    for (std::size_t m = 0; m < 4; ++m) same = same && l.at.at(w.nodes[m]) == w.pts[m];
    if (!same) ++c.strayrecords;
  }
  return c;
}

// The units of a face: 2 by 2 coarse cells by the pair along direction 1
// and three (2 by 3, one coarse cell) or two (2 by 2, pairs) along
// direction 2.
struct Variant {
  const char* name;
  hxint r;
  Trstatus (*run)(hx::Trfgsets&, const hx::Trfg1args&, const hx::Trfgservices&);
  hxint nk2;
  std::size_t bricks;  // per unit
};
const Variant variants[] = {{"2 by 3", 3, hx::trfg1c, 4, 20}, {"2 by 2", 2, hx::trfg1d, 5, 28}};

TEST(Trfg1cdtab, TheBricksHoldTheWorkedCornersAndFacesOfTheirUnit) {
  struct Corner {
    Trset set;
    hxint a, b;
  };
  struct Worked {
    bool d;  // 2 by 2
    int brick;
    std::array<Corner, 8> c;
    std::vector<Trfacetype> faces;
    bool fitted;
  };
  constexpr Trset F = Trset::F, K = Trset::K, A = Trset::A, B = Trset::B;
  constexpr Trfacetype fine = Trfacetype::fine, coarse = Trfacetype::coarse, rown = Trfacetype::lastcol,
                       row1 = Trfacetype::firstcol, coln = Trfacetype::lastrow, col1 = Trfacetype::firstrow;
  // Unit (J, I) = (2, 3).
  const Worked worked[] = {
      {false, 1, {{{K, 3, 3}, {A, 4, 7}, {A, 4, 8}, {B, 3, 5}, {F, 5, 7}, {F, 6, 7}, {F, 6, 8}, {F, 5, 8}}}, {fine, row1, col1}, false},
      {false, 3, {{{A, 6, 9}, {B, 5, 6}, {K, 5, 4}, {A, 6, 10}, {F, 8, 9}, {F, 9, 9}, {F, 9, 10}, {F, 8, 10}}}, {fine, rown, coln}, false},
      {false, 8, {{{B, 4, 6}, {B, 5, 6}, {K, 5, 4}, {K, 4, 4}, {A, 5, 9}, {A, 6, 9}, {A, 6, 10}, {A, 5, 10}}}, {coln}, false},
      {false, 12, {{{A, 6, 8}, {B, 5, 5}, {B, 5, 6}, {A, 6, 9}, {F, 8, 8}, {F, 9, 8}, {F, 9, 9}, {F, 8, 9}}}, {fine, rown}, false},
      {false, 14, {{{A, 5, 9}, {A, 6, 9}, {A, 6, 10}, {A, 5, 10}, {F, 7, 9}, {F, 8, 9}, {F, 8, 10}, {F, 7, 10}}}, {fine, coln}, false},
      {false, 16, {{{K, 4, 3}, {K, 5, 3}, {K, 5, 4}, {K, 4, 4}, {B, 4, 5}, {B, 5, 5}, {B, 5, 6}, {B, 4, 6}}}, {coarse, rown}, true},
      {false, 20, {{{B, 4, 5}, {B, 5, 5}, {B, 5, 6}, {B, 4, 6}, {A, 5, 8}, {A, 6, 8}, {A, 6, 9}, {A, 5, 9}}}, {}, false},
      {true, 3, {{{A, 6, 12}, {B, 5, 9}, {K, 5, 7}, {A, 6, 13}, {F, 8, 12}, {F, 9, 12}, {F, 9, 13}, {F, 8, 13}}}, {fine, rown, coln}, false},
      {true, 8, {{{B, 4, 9}, {B, 5, 9}, {K, 5, 7}, {K, 4, 7}, {A, 5, 12}, {A, 6, 12}, {A, 6, 13}, {A, 5, 13}}}, {coln}, false},
      {true, 14, {{{A, 6, 11}, {B, 5, 8}, {B, 5, 9}, {A, 6, 12}, {F, 8, 11}, {F, 9, 11}, {F, 9, 12}, {F, 8, 12}}}, {fine, rown}, false},
      {true, 16, {{{A, 5, 12}, {A, 6, 12}, {A, 6, 13}, {A, 5, 13}, {F, 7, 12}, {F, 8, 12}, {F, 8, 13}, {F, 7, 13}}}, {fine, coln}, false},
      {true, 18, {{{K, 3, 6}, {K, 4, 6}, {K, 4, 7}, {K, 3, 7}, {B, 3, 8}, {B, 4, 8}, {B, 4, 9}, {B, 3, 9}}}, {coarse, row1}, true},
      {true, 20, {{{K, 4, 6}, {K, 5, 6}, {K, 5, 7}, {K, 4, 7}, {B, 4, 8}, {B, 5, 8}, {B, 5, 9}, {B, 4, 9}}}, {coarse, rown}, true},
      {true, 24, {{{A, 5, 11}, {A, 6, 11}, {A, 6, 12}, {A, 5, 12}, {F, 7, 11}, {F, 8, 11}, {F, 8, 12}, {F, 7, 12}}}, {fine}, false},
      {true, 27, {{{B, 3, 8}, {B, 4, 8}, {B, 4, 9}, {B, 3, 9}, {A, 4, 11}, {A, 5, 11}, {A, 5, 12}, {A, 4, 12}}}, {}, false},
      {true, 28, {{{B, 4, 8}, {B, 5, 8}, {B, 5, 9}, {B, 4, 9}, {A, 5, 11}, {A, 6, 11}, {A, 6, 12}, {A, 5, 12}}}, {}, false},
  };
  for (const Worked& w : worked) {
    const auto bricks = w.d ? hx::trtemplates1d() : hx::trtemplates1c();
    const hx::Trtemplate& t = bricks[static_cast<std::size_t>(w.brick - 1)];
    for (int n = 0; n < 8; ++n) {
      const auto base = w.d ? hx::trcellbase1d(t.c[n].set, 2, 3) : hx::trcellbase1c(t.c[n].set, 2, 3);
      const Corner& want = w.c[static_cast<std::size_t>(n)];
      EXPECT_EQ(t.c[n].set, want.set) << w.d << " brick " << w.brick << " slot " << n + 1;
      EXPECT_EQ(base[0] + t.c[n].da, want.a) << w.d << " brick " << w.brick << " slot " << n + 1;
      EXPECT_EQ(base[1] + t.c[n].db, want.b) << w.d << " brick " << w.brick << " slot " << n + 1;
    }
    EXPECT_EQ(std::vector<Trfacetype>(t.faces.begin(), t.faces.begin() + t.nfaces), w.faces) << w.d << " " << w.brick;
    EXPECT_EQ(t.adjusted, w.fitted) << w.d << " " << w.brick;
  }
  // A unit on all four sides writes 34 (2 by 3) or 44 (2 by 2) faces.
  for (const bool d : {false, true}) {
    int n = 0;
    for (const hx::Trtemplate& t : d ? hx::trtemplates1d() : hx::trtemplates1c()) n += t.nfaces;
    EXPECT_EQ(n, d ? 44 : 34);
  }
}

TEST(Trfg1cd, WholeFacesFillTheLayerConformingInEachOrientationCode) {
  // At the interpolation parameters 0.5, 0.3 and 0.9.
  for (const double t : {0.5, 0.3, 0.9})
    for (const Variant& v : variants)
      for (hxint code = 1; code <= 6; ++code) {
        hx::keyclear();
        const double h = code == 2 || code == 3 || code == 6 ? -1.0 : 1.0;
        hx::Trfgsets s = face(5, v.nk2, h, v.r);
        Layer l(s);
        hx::Trfg1args a = whole(s, code);
        a.t = t;
        ASSERT_EQ(v.run(s, a, l.svc), Trstatus::done) << v.name << " " << code;
        const hxint units2 = v.r == 3 ? 3 : 2;
        const double X = 8, Y = double(s.F.m - 1);
        EXPECT_EQ(l.bricks.size(), 2 * static_cast<std::size_t>(units2) * v.bricks) << v.name << code << " " << t;
        EXPECT_EQ(l.created, s.A.size() + s.B.size()) << v.name << code << " " << t;
        const Check c = check(l, s, X, Y, h);
        EXPECT_GT(c.least, 0.0) << v.name << code << " " << t;
        EXPECT_NEAR(c.volume, X * Y, 1e-9) << v.name << code << " " << t;
        EXPECT_EQ(c.crowded + c.outside + c.offgrid + c.strayrecords, 0) << v.name << code << " " << t;
        EXPECT_EQ(c.fine, (s.F.n - 1) * (s.F.m - 1)) << v.name << code << " " << t;
        EXPECT_EQ(c.coarse, (s.K.n - 1) * (s.K.m - 1)) << v.name << code << " " << t;
        EXPECT_GT(c.closest, 1e-9 * X) << v.name << code << " " << t;
        // Faces: the fine and coarse cells, and per unit on a side the
        // template's count of that side.
        const std::map<hxint, int> want =
            v.r == 3 ? std::map<hxint, int>{{1, 72}, {2, 12}, {3, 12}, {4, 12}, {5, 12}, {6, 12}}
                     : std::map<hxint, int>{{1, 64}, {2, 16}, {3, 12}, {4, 12}, {5, 12}, {6, 12}};
        EXPECT_EQ(l.bytag(), want) << v.name << code << " " << t;
        EXPECT_EQ(l.flagsset, static_cast<int>(l.faces.size())) << v.name << code << " " << t;
      }
  hx::keyclear();
}

TEST(Trfg1cd, WindowsSplittingAFaceBuildItOnceWithTheKeptNodes) {
  // Two windows along each direction, split inside a unit: together the
  // whole face's bricks and nodes, none twice; a third call for the
  // transition makes no node.
  for (const Variant& v : variants) {
    hx::keyclear();
    hx::Trfgsets whole1 = face(5, v.nk2, 1.0, v.r);
    Layer all(whole1);
    ASSERT_EQ(v.run(whole1, whole(whole1, 1), all.svc), Trstatus::done);
    hx::keyclear();
    Layer parts(face(5, v.nk2, 1.0, v.r));
    const hxint cut1 = 4, cut2 = v.r == 3 ? 5 : 6;
    for (const auto& [i1, i2, j1, j2] : {std::array<hxint, 4>{1, cut1, 1, cut2}, {cut1, 9, 1, cut2},
                                         {1, cut1, cut2, 0}, {cut1, 9, cut2, 0}}) {
      hx::Trfgsets s = face(5, v.nk2, 1.0, v.r);
      hx::Trfg1args a = whole(s, 1);
      a.fi1 = i1;
      a.fi2 = i2;
      a.fj1 = j1;
      a.fj2 = j2 == 0 ? s.F.m : j2;
      ASSERT_EQ(v.run(s, a, parts.svc), Trstatus::done) << v.name << i1 << j1;
    }
    EXPECT_EQ(parts.bricks.size(), all.bricks.size()) << v.name;
    EXPECT_EQ(parts.created, all.created) << v.name;
    // The same bricks by their corner points (the nodes are numbered in
    // another order).
    auto points = [](const Layer& l) {
      std::set<std::array<std::array<double, 3>, 8>> p;
      for (const auto& b : l.bricks) {
        std::array<std::array<double, 3>, 8> c;
        for (std::size_t n = 0; n < 8; ++n) c[n] = l.at.at(b[n]);
        p.insert(c);
      }
      return p;
    };
    EXPECT_EQ(points(all), points(parts)) << v.name;
    EXPECT_EQ(points(parts).size(), parts.bricks.size()) << v.name;
    EXPECT_EQ(all.bytag(), parts.bytag()) << v.name;
    hx::Trfgsets again = face(5, v.nk2, 1.0, v.r);
    ASSERT_EQ(v.run(again, whole(again, 1), parts.svc), Trstatus::done);
    EXPECT_EQ(parts.created, all.created) << v.name;
  }
  hx::keyclear();
}

TEST(Trfg1cd, TheSideRecordsFollowTheFaceBoundsByUnit) {
  // Three units each way, the region and the window from fine row 5 and
  // (2 by 3) column 4 or (2 by 2) column 5: the first row side in the
  // second unit along direction 1 at fine row 5, the last in the third at
  // row 13; the first column side in the second unit along direction 2,
  // the last in the third; two units each way built.
  for (const Variant& v : variants) {
    hx::keyclear();
    hx::Trfgsets s = face(7, v.r == 3 ? 4 : 7, 1.0, v.r);
    Layer l(s);
    hx::Trfg1args a = whole(s, 1);
    a.fi1 = a.bounds[0] = 5;
    a.fj1 = a.bounds[2] = v.r == 3 ? 4 : 5;
    ASSERT_EQ(v.run(s, a, l.svc), Trstatus::done) << v.name;
    EXPECT_EQ(l.bricks.size(), 4 * v.bricks) << v.name;
    const int per = v.r == 3 ? 4 : 6;
    const std::map<hxint, int> counts = l.bytag();
    EXPECT_EQ(counts.at(3), 2 * per) << v.name;
    EXPECT_EQ(counts.at(4), 2 * per) << v.name;
    EXPECT_EQ(counts.at(5), 2 * 6) << v.name;
    EXPECT_EQ(counts.at(6), 2 * 6) << v.name;
    // Where they lie: x of the row sides, y of the column sides.
    const double at[4] = {4.0, 12.0, double(a.bounds[2] - 1), Y(s)};
    for (const Written& w : l.faces) {
      const hxint tag = w.box[0] / 100;
      if (tag < 3) continue;
      const int d = tag < 5 ? 0 : 1;
      for (const auto& p : w.pts) EXPECT_EQ(p[static_cast<std::size_t>(d)], at[tag - 3]) << v.name << " " << tag;
    }
  }
  hx::keyclear();
}

TEST(Trfg1cd, KeptNodesFillOnlyWhatTheCallerLeftWithoutANode) {
  // A face of other extents under the transition replaces its entry, so
  // that the next window of those extents takes its nodes; kept numbers
  // never replace a node the caller passed; a first call clears the
  // created flags of A and B.
  hx::keyclear();
  {
    // At other index positions, so that no node of it is found by position.
    hx::Trfgsets big = face(5, 7, 1.0, 2);
    for (hx::Trptset* p : {&big.F, &big.K})
      for (double& v : p->val[0]) v += 100.0;
    Layer l(big);
    ASSERT_EQ(hx::trfg1d(big, whole(big, 1), l.svc), Trstatus::done);
  }
  hx::Trfgsets first = face(5, 5, 1.0, 2);
  Layer l(first);
  hxtest::Session run;
  Trstatus got = Trstatus::wrongratio;
  run.run("", [&] { got = hx::trfg1d(first, whole(first, 1), l.svc); });
  ASSERT_EQ(got, Trstatus::done);
  EXPECT_EQ(run.out, " internal error - face transition 7: kept node numbers of other extents passed over\n");
  const hxint made = l.created;
  hx::Trfgsets again = face(5, 5, 1.0, 2);
  for (auto& w : again.F.node) w += 5000;  // the caller's own fine nodes
  for (std::size_t q = 0; q < again.F.node.size(); ++q)
    l.at[again.F.node[q]] = {again.F.val[3][q], again.F.val[4][q], again.F.val[5][q]};
  std::fill(again.K.node.begin(), again.K.node.end(), 0);  // the coarse ones left to the kept words
  l.bricks.clear();
  hxtest::Session quiet;
  quiet.run("", [&] { got = hx::trfg1d(again, whole(again, 1), l.svc); });
  ASSERT_EQ(got, Trstatus::done);
  EXPECT_EQ(quiet.out, "");
  EXPECT_EQ(l.created, made);
  EXPECT_EQ(again.K.node, first.K.node);
  std::set<hxint> used;
  for (const auto& b : l.bricks) used.insert(b.begin(), b.end());
  for (const hxint w : again.F.node) EXPECT_TRUE(used.count(w)) << w;
  for (const hxint w : first.F.node) EXPECT_FALSE(used.count(w)) << w;
  // A first call over one unit: A's points outside it keep no flag.
  hx::keyclear();
  hx::Trfgsets part = face(5, 5, 1.0, 2);
  std::fill(part.A.created.begin(), part.A.created.end(), 7);
  Layer m(part);
  hx::Trfg1args a = whole(part, 1);
  a.fi2 = a.fj2 = 5;
  ASSERT_EQ(hx::trfg1d(part, a, m.svc), Trstatus::done);
  EXPECT_EQ(std::count(part.A.created.begin(), part.A.created.end(), 7), 0);
  EXPECT_EQ(std::count(part.A.created.begin(), part.A.created.end(), 1), 15);
  hx::keyclear();
}

TEST(Trfg1cd, RowSidesOfTheCoarseBricksAreFittedToWholeIndices) {
  // At w = 0.3 the B points of the first row blend index 3 to an ulp
  // below it: the fitted word still starts and ends at 3. The i and k words
  // are fitted (start = end), j is kept.
  for (const Variant& v : variants) {
    hx::keyclear();
    hx::Trfgsets s = face(5, v.nk2, 1.0, v.r);
    Layer l(s);
    hx::Trfg1args a = whole(s, 1);
    a.t = 0.3;
    const hxint side[6] = {7, 1, 5, 7, 40, 5};
    std::copy(side, side + 6, a.colbox[0]);
    ASSERT_EQ(v.run(s, a, l.svc), Trstatus::done);
    int fitted = 0, plain = 0;
    for (const Written& w : l.faces) {
      if (w.box[1] != 1 || w.box[4] != 40) continue;
      // The coarse bricks' sides lie below the A surface.
      if (std::all_of(w.nodes.begin(), w.nodes.end(), [&](hxint n) { return l.at.at(n)[2] < 0.5; })) {
        ++fitted;
        EXPECT_EQ(w.box, (std::array<hxint, 6>{3, 1, 1, 3, 40, 1})) << v.name;
      } else {
        ++plain;
        EXPECT_EQ(w.box, (std::array<hxint, 6>{7, 1, 5, 7, 40, 5})) << v.name;
      }
    }
    EXPECT_EQ(fitted, v.r == 3 ? 3 : 4) << v.name;
    EXPECT_EQ(plain, v.r == 3 ? 9 : 8) << v.name;
  }
  hx::keyclear();
}

TEST(Trfg1cd, RefusalsBuildAndKeepNothing) {
  struct Case {
    const char* what;
    bool d;
    std::function<void(hx::Trfgsets&, hx::Trfg1args&)> spoil;
    Trstatus want;
    const char* says;
  };
  const char* ratio = " warning - illegal ratio of elements in transition      7\n";
  // Each judges its own direction first: 2 by 3 an inexact column count
  // (2) before rows of the wrong ratio (3), 2 by 2 an inexact row count
  // before columns of the wrong ratio.
  const Case cases[] = {
      {"columns first", false, [](hx::Trfgsets& s, hx::Trfg1args&) { s.F.resize(13, 11); }, Trstatus::inexact, ratio},
      {"even rows", false, [](hx::Trfgsets& s, hx::Trfg1args&) { s.K.resize(4, 4), s.F.resize(7, 10); },
       Trstatus::wrongratio, ratio},
      {"rows first", true, [](hx::Trfgsets& s, hx::Trfg1args&) { s.F.resize(10, 13); }, Trstatus::inexact, ratio},
      {"even columns", true, [](hx::Trfgsets& s, hx::Trfg1args&) { s.K.resize(5, 4), s.F.resize(9, 7); },
       Trstatus::wrongratio, ratio},
      {"one coarse row", true, [](hx::Trfgsets& s, hx::Trfg1args&) { s.K.resize(1, 5); }, Trstatus::wrongratio, ratio},
      {"blend set", true, [](hx::Trfgsets& s, hx::Trfg1args&) { s.A.resize(5, 9); }, Trstatus::wrongratio,
       " internal error - face transition 7: point sets of the wrong size\n"},
      {"window", false, [](hx::Trfgsets&, hx::Trfg1args& a) { a.fj2 = 11; }, Trstatus::wrongratio,
       " internal error - face transition 7: window outside the face\n"},
      {"window past the bounds", false, [](hx::Trfgsets&, hx::Trfg1args& a) { a.bounds[2] = 4; },
       Trstatus::wrongratio, " internal error - face transition 7: window outside the face bounds\n"},
      {"code", true, [](hx::Trfgsets&, hx::Trfg1args& a) { a.code = 0; }, Trstatus::wrongratio,
       " internal error - face transition 7: orientation code 0 out of range\n"},
  };
  for (const Case& c : cases) {
    hx::keyclear();
    hx::Trfgsets s = face(5, c.d ? 5 : 4, 1.0, c.d ? 2 : 3);
    Layer l(s);
    hx::Trfg1args a = whole(s, 1);
    c.spoil(s, a);
    hxtest::Session run;
    Trstatus got = Trstatus::done;
    run.run("", [&] { got = c.d ? hx::trfg1d(s, a, l.svc) : hx::trfg1c(s, a, l.svc); });
    EXPECT_EQ(got, c.want) << c.what;
    EXPECT_EQ(run.out, c.says) << c.what;
    EXPECT_TRUE(l.bricks.empty()) << c.what;
    EXPECT_EQ(l.created, 0) << c.what;
    EXPECT_EQ(hx::keycount(4 * 7 - 3, 1), -1) << c.what;
  }
  hx::keyclear();
}

// Laid as node layers for the AUTODYN output: four layers over the fine
// positions, no brick, the comment line of the block's index ranges and
// the border chains.
struct Nodelayers1cd : ::testing::Test, hxtest::Meshfixture {};

TEST_F(Nodelayers1cd, TheWindowIsLaidAsFourLayersWithItsCommentLine) {
  for (const Variant& v : variants) {
    hx::keyclear();
    (void)newpart();
    hx::parmset(hx::parm::transexch, 0);
    const hxint before = hx::mesh.nnode;
    hx::Trfgsets s = face(5, v.nk2, 1.0, v.r);
    Layer l(s);
    hxint chains = 0;
    l.svc.edgechains = [&](const hx::Trptset& F, const hx::Trptset& K) { return chains = F.size() + K.size(); };
    hx::Trfg1args a = whole(s, 1);
    a.nobricks = true;
    const hxint reg[6] = {3, 1, 1, 11, s.F.m, 2};
    std::copy(reg, reg + 6, a.region);
    for (int c = 0; c < 27; ++c) a.codetable[c] = -1;
    ASSERT_EQ(v.run(s, a, l.svc), Trstatus::done) << v.name;
    EXPECT_TRUE(l.bricks.empty());
    EXPECT_EQ(hx::mesh.nnode - before, 4 * s.F.size()) << v.name;
    EXPECT_EQ(hx::parmget(hx::parm::transexch), s.F.size() + s.K.size());
    ASSERT_FALSE(hx::commentstore.line.empty());
    const std::string want = v.r == 3 ? "                   1         9         1        10         1         4          "
                                      : "                   1         9         1         9         1         4          ";
    EXPECT_EQ(std::string(hx::commentstore.line.back().text.data(), 80), want) << v.name;
    for (const hx::Trptset* p : {&s.A, &s.B})
      EXPECT_TRUE(std::all_of(p->node.begin(), p->node.end(), [](hxint n) { return n > 0; })) << v.name;
    // A second window of the run adds its chain words to the first's.
    hx::Trfgsets t = face(5, v.nk2, 1.0, v.r);
    ASSERT_EQ(v.run(t, a, l.svc), Trstatus::done) << v.name;
    EXPECT_EQ(hx::parmget(hx::parm::transexch), 2 * (s.F.size() + s.K.size())) << v.name;
  }
  hx::keyclear();
}

hxint lastnode = 5000;
hxint fakenode(double, double, double, hxint) { return ++lastnode; }

// Bound to the part build's element layer: the records of a whole face on
// the transition files, as many as the counts say, each of its size, and
// no face that the cell face rule or the face writer cannot place.
TEST_F(Nodelayers1cd, BoundToTheElementLayerTheRecordsGoToTheTransitionFiles) {
  for (const Variant& v : variants) {
    hx::keyclear();
    (void)newpart();
    for (const hxint u : {87, 88, 89}) (void)hx::unitclose(u, true);
    hx::Trfgsets s = face(5, v.nk2, 1.0, v.r);
    hxint counts[4] = {};
    hxtest::Trgrid part(11, 10, 2);
    hx::Trcontext ctx{.grid = part.grid(), .counts = counts, .svc = {}};
    ctx.svc.newnode = fakenode;
    hx::Trfg1args a = whole(s, 1);
    const hxint reg[6] = {3, 1, 1, 11, s.F.m, 2};
    std::copy(reg, reg + 6, a.region);
    const hxint blk[6] = {1, 1, 1, 5, v.nk2, 2};
    hx::Trfgservices svc;
    hx::trfgbind(ctx, blk, a, svc);
    const hxint first = lastnode;
    hxint bricks = 0;
    hxtest::Session run;
    Trstatus got = Trstatus::wrongratio;
    run.run("", [&] {
      bricks = hx::mesh.nbrick8;
      got = v.run(s, a, svc);
    });
    ASSERT_EQ(got, Trstatus::done) << v.name;
    EXPECT_EQ(run.out, "") << v.name;
    const hxint units = v.r == 3 ? 6 : 4, faces = v.r == 3 ? 72 + 12 + 48 : 64 + 16 + 48;
    EXPECT_EQ(hx::mesh.nbrick8 - bricks, units * hxint(v.bricks)) << v.name;
    EXPECT_EQ(counts[0], units * hxint(v.bricks)) << v.name;
    EXPECT_EQ(counts[1], faces) << v.name;
    EXPECT_EQ(counts[2], s.A.size() + s.B.size()) << v.name;
    EXPECT_EQ(lastnode - first, counts[2]) << v.name;
    for (const auto& [unit, bytes, n] : {std::array<hxint, 3>{87, 304, counts[0]}, {88, 192, counts[1]}, {89, 104, counts[2]}}) {
      ASSERT_EQ(hx::unitrewind(unit), 0) << unit;
      std::vector<char> buf(1000);
      hxint size = 0, records = 0;
      while (hx::unitreadbin(unit, buf.data(), 1000, size) == 0) {
        EXPECT_EQ(size, bytes) << unit;
        ++records;
      }
      EXPECT_EQ(records, n) << v.name << " " << unit;
      (void)hx::unitclose(unit, true);
    }
  }
  hx::keyclear();
}

}  // namespace trfg1cdtest
