// The quadratic face transitions under test: a flat face of constant k for
// a generator's kind, the element layer recorded (nodes with their points,
// face records as written, bricks with their flags) and the structural
// check of the bricks made: the Jacobian at 27 points of every brick, their
// volume, every brick face shared by two bricks node for node or alone on
// the layer's box, and the written face records alone with their points;
// and a whole face run and checked.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/keystore.h"
#include "tests/support/session.h"
#include "tests/support/trquadface.h"
#include "transition/cells/trcells.h"
#include "transition/facegen/trquadcore.h"
#include "transition/facegen/trwrface2.h"

namespace hxtest {

using hx::hxint;

// The whole face of nc1 by nc2 coarse points as the region, every side's
// record on (side s: 100 (s + 1) + word).
inline hx::Trquadargs trquadwhole(const hx::Trquadkind& k, hxint nc1, hxint nc2, hxint orient, hxint elmode = 1) {
  hx::Trquadargs a;
  a.nc1 = nc1;
  a.nc2 = nc2;
  a.nf1 = a.ri2 = a.fi2 = k.r1 * (nc1 - 1) + 1;
  a.nf2 = a.rj2 = a.fj2 = k.r2 * (nc2 - 1) + 1;
  for (int s = 0; s < 6; ++s)
    for (int w = 0; w < 6; ++w) a.sides[s][w] = 100 * (s + 1) + w;
  a.orient = orient;
  a.trnum = 3;
  a.elmode = elmode;
  return a;
}

// The element layer, recorded: nodes numbered on from 10000 with their
// points, face records as written and bricks with their flags.
struct Trquadlayer {
  hxint next = 10000, created = 0;
  std::map<hxint, std::array<double, 3>> at;
  std::vector<std::array<hxint, 29>> bricks;
  std::vector<std::array<hxint, 6>> flags;
  std::vector<std::array<std::int64_t, 44>> faces;
  hx::Trfgservices svc;
  explicit Trquadlayer(const hx::Trquadsets& s) {
    for (int c : {1, 2}) {
      const hx::Trsource& p = s.s[c - 1];
      for (std::size_t q = 0; q < p.node.size(); ++q)
        if (p.node[q] > 0) at[p.node[q]] = {p.val[0][q], p.val[1][q], p.val[2][q]};
    }
    svc.newnode = [this](hxint& w, hxint& c, double& x, double& y, double& z, const double*) {
      w = next++;
      c = 1;
      ++created;
      at[w] = {x, y, z};
    };
    svc.wrface9 = [this](const hxint box[6], const hx::Trface9& f, const hx::Trcelltab& cell, hxint code) {
      std::array<std::int64_t, 44> rec;
      if (!hx::trface2rec(box, f, 1, code, cell, rec.data())) return false;
      faces.push_back(rec);
      return true;
    };
    svc.wrbrick20 = [this](hxint rec[29], const hxint f[6]) {
      std::array<hxint, 29> b;
      std::copy(rec, rec + 29, b.begin());
      bricks.push_back(b);
      flags.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
    };
  }
  std::array<double, 3> point(hxint n) const { return at.at(n); }
};

// A face of nc1 by nc2 coarse points of a generator and its recorded
// element layer.
struct Trquadface {
  using Gen = hx::Trstatus (*)(hx::Trquadsets&, const hx::Trquadargs&, const hx::Trfgservices&, hx::Trquadcounts&);
  const hx::Trquadkind& k;
  Gen gen;
  hxint nodes = 0;
  hx::Trquadsets s;
  Trquadlayer l;
  hx::Trquadcounts n;
  Trquadface(const hx::Trquadkind& kind, Gen g, hxint nc1, hxint nc2, double h = 1.0)
      : k(kind), gen(g), s(trquadface(kind, nc1, nc2, h, nodes)), l(s) {}
  hx::Trstatus run(const hx::Trquadargs& a) { return gen(s, a, l.svc, n); }
  // The run with the terminal output captured into out.
  hx::Trstatus run(const hx::Trquadargs& a, std::string& out) {
    Session x;
    hx::Trstatus got = hx::Trstatus::done;
    x.run("", [&] { got = run(a); });
    out = x.out;
    return got;
  }
};

// The 20-node brick's shape functions at (r, s, t) in [-1, 1]^3.
inline constexpr int trquadnat[20][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1},
                                      {1, -1, 1},   {1, 1, 1},   {-1, 1, 1}, {0, -1, -1}, {1, 0, -1},
                                      {0, 1, -1},   {-1, 0, -1}, {0, -1, 1}, {1, 0, 1},   {0, 1, 1},
                                      {-1, 0, 1},   {-1, -1, 0}, {1, -1, 0}, {1, 1, 0},   {-1, 1, 0}};
inline std::array<double, 3> trquadmap20(const Trquadlayer& l, const std::array<hxint, 29>& b, double r, double s,
                                      double t) {
  std::array<double, 3> x{};
  for (int n = 0; n < 20; ++n) {
    const double a = trquadnat[n][0], c = trquadnat[n][1], d = trquadnat[n][2];
    double N;
    if (n < 8) N = (1 + a * r) * (1 + c * s) * (1 + d * t) * (a * r + c * s + d * t - 2) / 8;
    else if (a == 0) N = (1 - r * r) * (1 + c * s) * (1 + d * t) / 4;
    else if (c == 0) N = (1 + a * r) * (1 - s * s) * (1 + d * t) / 4;
    else N = (1 + a * r) * (1 + c * s) * (1 - t * t) / 4;
    const auto p = l.point(b[static_cast<std::size_t>(n)]);
    for (int k = 0; k < 3; ++k) x[static_cast<std::size_t>(k)] += N * p[static_cast<std::size_t>(k)];
  }
  return x;
}
inline double trquadjacobian(const Trquadlayer& l, const std::array<hxint, 29>& b, double r, double s, double t) {
  const double h = 1e-6;
  double J[3][3];
  const double at[3] = {r, s, t};
  for (int d = 0; d < 3; ++d) {
    double up[3] = {at[0], at[1], at[2]}, dn[3] = {at[0], at[1], at[2]};
    up[d] += h;
    dn[d] -= h;
    const auto a = trquadmap20(l, b, up[0], up[1], up[2]), c = trquadmap20(l, b, dn[0], dn[1], dn[2]);
    for (int k = 0; k < 3; ++k) J[k][d] = (a[static_cast<std::size_t>(k)] - c[static_cast<std::size_t>(k)]) / (2 * h);
  }
  return J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) - J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
         J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
}

// The brick faces by their corners (brick numbering), edge nodes and
// centre word.
inline constexpr int trquadbface[6][9] = {{1, 2, 3, 4, 9, 10, 11, 12, 25},  {5, 6, 7, 8, 13, 14, 15, 16, 26},
                                       {1, 2, 6, 5, 9, 18, 13, 17, 23}, {4, 3, 7, 8, 11, 19, 15, 20, 24},
                                       {1, 4, 8, 5, 12, 20, 16, 17, 21}, {2, 3, 7, 6, 10, 19, 14, 18, 22}};

struct Trquadcheck {
  double volume = 0, least = 1e300;
  int interior = 0, boundary = 0, unmatched = 0, offboundary = 0;
};

// Every brick's Jacobian at its 27 lattice points and its volume; every
// face shared by two bricks with the same edge nodes (and centre in 27-node
// form), or alone on the box [0, X] x [0, Y] x [z0, z1]; the written face
// records those alone, each node with its own point.
inline Trquadcheck trquadcheck(const Trquadlayer& l, double X, double Y, double z0, double z1, bool centres) {
  Trquadcheck c;
  const double g[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)}, w[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
  std::map<std::set<hxint>, std::vector<std::set<hxint>>> faces;
  for (const auto& b : l.bricks) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) {
          const double J = trquadjacobian(l, b, g[i], g[j], g[k]);
          c.volume += w[i] * w[j] * w[k] * J;
          c.least = std::min({c.least, J, trquadjacobian(l, b, i - 1.0, j - 1.0, k - 1.0)});
        }
    for (const auto& f : trquadbface) {
      std::set<hxint> corners, all;
      for (int m = 0; m < 4; ++m) corners.insert(b[static_cast<std::size_t>(f[m] - 1)]);
      for (int m = 0; m < (centres ? 9 : 8); ++m) all.insert(b[static_cast<std::size_t>(f[m] + (m == 8 ? 2 : 0) - 1)]);
      faces[corners].push_back(all);
    }
  }
  auto onbox = [&](const std::set<hxint>& corners) {
    const double lim[3][2] = {{0, X}, {0, Y}, {z0, z1}};
    for (int d = 0; d < 3; ++d)
      for (const double v : lim[d]) {
        bool all = true;
        for (const hxint n : corners) all = all && std::abs(l.point(n)[static_cast<std::size_t>(d)] - v) < 1e-9;
        if (all) return true;
      }
    return false;
  };
  std::set<std::set<hxint>> alone;
  for (const auto& [corners, list] : faces) {
    if (list.size() == 2) {
      ++c.interior;
      if (list[0] != list[1]) ++c.unmatched;
    } else if (list.size() == 1) {
      ++c.boundary;
      alone.insert(corners);
      if (!onbox(corners)) ++c.offboundary;
    } else {
      ++c.unmatched;
    }
  }
  for (const auto& r : l.faces) {
    std::set<hxint> corners(r.begin() + 6, r.begin() + 10);
    EXPECT_TRUE(alone.count(corners)) << "a written face inside the layer";
    for (int k = 0; k < 9; ++k) {
      if (r[static_cast<std::size_t>(6 + k)] == 0) continue;
      const auto p = l.point(r[static_cast<std::size_t>(6 + k)]);
      for (int d = 0; d < 3; ++d)
        EXPECT_EQ(std::bit_cast<double>(r[static_cast<std::size_t>(15 + 3 * k + d)]), p[static_cast<std::size_t>(d)]);
    }
  }
  return c;
}

// No two nodes of the layer within 1e-9 of each other (the face is of
// unit size): the number of places held by more than one node.
inline int trquaddoubled(const Trquadlayer& l) {
  std::vector<std::array<double, 3>> p;
  for (const auto& [node, x] : l.at) p.push_back(x);
  std::sort(p.begin(), p.end());
  int twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    for (std::size_t j = i + 1; j < p.size() && p[j][0] - p[i][0] <= 1e-9; ++j)
      if (std::abs(p[j][1] - p[i][1]) <= 1e-9 && std::abs(p[j][2] - p[i][2]) <= 1e-9) ++twice;
  return twice;
}

// The face of nc1 by nc2 coarse points of a generator (name, kind, run,
// bricks a cell) with every side on, run whole: its bricks positive, of
// the layer's volume, meeting node for node, the faces alone on the layer's
// box written with their flags, no node made twice, the fine and coarse
// faces whole, and the centre of a parallelepiped brick at its corners'
// mean.
inline void trquadwholeface(const char* name, const hx::Trquadkind& kind, Trquadface::Gen run, std::size_t bricks,
                            hxint nc1, hxint nc2, hxint orient, hxint elmode) {
  SCOPED_TRACE(testing::Message() << name << " " << nc1 << " by " << nc2 << " code " << orient << " mode " << elmode);
  hx::keyclear();
  const bool mirror = orient == 2 || orient == 3 || orient == 6;
  Trquadface f(kind, run, nc1, nc2, mirror ? -1.0 : 1.0);
  ASSERT_EQ(f.run(trquadwhole(kind, nc1, nc2, orient, elmode)), hx::Trstatus::done);
  const auto cells = static_cast<std::size_t>(hx::trquadcells(f.s.of(1).n, kind.r1) *
                                              hx::trquadcells(f.s.of(1).m, kind.r2));
  EXPECT_EQ(f.l.bricks.size(), bricks * cells);
  EXPECT_EQ(f.n.bricks, static_cast<hxint>(bricks * cells));
  const double X = static_cast<double>(nc1 - 1), Y = static_cast<double>(nc2 - 1);
  const Trquadcheck c = mirror ? trquadcheck(f.l, X, Y, -1, 0, elmode == 3) : trquadcheck(f.l, X, Y, 0, 1, elmode == 3);
  EXPECT_GT(c.least, 0.0);
  EXPECT_NEAR(c.volume, X * Y, 1e-6);
  EXPECT_EQ(c.unmatched, 0);
  EXPECT_EQ(c.offboundary, 0);
  EXPECT_EQ(c.boundary, f.n.faces);
  EXPECT_EQ(static_cast<hxint>(f.l.faces.size()), f.n.faces);
  EXPECT_EQ(trquaddoubled(f.l), 0);
  // The fine and coarse faces met node for node: every fine and coarse
  // element face is one brick's face.
  std::map<hxint, int> bytag;
  for (const auto& r : f.l.faces) ++bytag[r[0] / 100];
  EXPECT_EQ(bytag[1], (nc1 - 1) * (nc2 - 1) / 4);
  EXPECT_EQ(bytag[2], kind.r1 * kind.r2 * (nc1 - 1) * (nc2 - 1) / 4);
  int flags = 0;
  for (const auto& fl : f.l.flags)
    for (const hxint v : fl) flags += static_cast<int>(v);
  EXPECT_EQ(flags, f.n.faces);
  int affine = 0;
  for (const auto& b : f.l.bricks) {
    for (int k = 0; k < 20; ++k) EXPECT_GT(b[static_cast<std::size_t>(k)], 0);
    for (int k = 22; k < 29; ++k) EXPECT_EQ(b[static_cast<std::size_t>(k)] > 0, elmode == 3);
    if (elmode != 3) continue;
    // The centre node of a brick that is a parallelepiped lies at its
    // corners' mean.
    std::array<std::array<double, 3>, 8> p;
    for (int k = 0; k < 8; ++k) p[static_cast<std::size_t>(k)] = f.l.point(b[static_cast<std::size_t>(k)]);
    bool flat = true;
    std::array<double, 3> mean{};
    for (std::size_t d = 0; d < 3; ++d) {
      flat = flat && std::abs(p[6][d] - p[1][d] - p[3][d] - p[4][d] + 2 * p[0][d]) < 1e-12 &&
             std::abs(p[2][d] - p[1][d] - p[3][d] + p[0][d]) < 1e-12 && std::abs(p[7][d] - p[4][d] - p[3][d] + p[0][d]) < 1e-12 &&
             std::abs(p[5][d] - p[4][d] - p[1][d] + p[0][d]) < 1e-12;
      for (const auto& q : p) mean[d] += q[d] / 8;
    }
    if (!flat) continue;
    ++affine;
    const auto centre = f.l.point(b[28]);
    for (std::size_t d = 0; d < 3; ++d) EXPECT_NEAR(centre[d], mean[d], 1e-12);
  }
  if (elmode == 3) {
    EXPECT_GT(affine, 0) << "the bricks between the fine face and the inner surface at least";
  }
}

}  // namespace hxtest
