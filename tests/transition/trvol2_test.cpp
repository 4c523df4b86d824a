// The quadratic volume transitions through whole runs: a model and its copy
// with the face's two running directions exchanged build the same 20-node
// and 27-node bricks, the one through trvol2a, the other through trvol2b;
// every brick's Jacobian is positive at its 27 Gauss points, its mid-side
// nodes lie at the middles of its edges and the bricks fill the model; and
// what a caller hands over wrongly is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/keystore.h"
#include "core/scratchrec.h"
#include "core/units.h"
#include "core/settings.h"
#include "part/meshcounts.h"
#include "partphase/build/buildstate.h"
#include "tests/support/capture.h"
#include "tests/support/partrun.h"
#include "transition/patterns/trcellperm.h"
#include "partphase/endsteps/trnodefile.h"
#include "transition/cells/trrecords.h"
#include "transition/volume/trvol2.h"

namespace trvol2test {

using hx::hxint;
using Point = std::array<double, 3>;

// The shape function of lattice position (a, b, c) (0, 1, 2 each) at
// (u, v, w) in [-1, 1]^3 and its derivatives: the 27-point Lagrange
// element, or the 20-point serendipity one.
void shape(int a, int b, int c, const double x[3], bool full, double& n, double dn[3]) {
  const int p[3] = {a - 1, b - 1, c - 1};
  if (full) {
    double f[3], df[3];
    for (int d = 0; d < 3; ++d) {
      const double t = x[d];
      if (p[d] == 0) f[d] = 1 - t * t, df[d] = -2 * t;
      else f[d] = 0.5 * t * (t + p[d]), df[d] = t + 0.5 * p[d];
    }
    n = f[0] * f[1] * f[2];
    dn[0] = df[0] * f[1] * f[2], dn[1] = f[0] * df[1] * f[2], dn[2] = f[0] * f[1] * df[2];
    return;
  }
  // Serendipity: a corner, or the middle of an edge along d0.
  double f[3], df[3];
  int d0 = -1;
  for (int d = 0; d < 3; ++d) {
    if (p[d] == 0) d0 = d, f[d] = 1 - x[d] * x[d], df[d] = -2 * x[d];
    else f[d] = 1 + p[d] * x[d], df[d] = p[d];
  }
  if (d0 < 0) {
    const double s = p[0] * x[0] + p[1] * x[1] + p[2] * x[2] - 2;
    n = 0.125 * f[0] * f[1] * f[2] * s;
    for (int d = 0; d < 3; ++d) {
      const double others = f[(d + 1) % 3] * f[(d + 2) % 3];
      dn[d] = 0.125 * others * (df[d] * s + f[d] * p[d]);
    }
    return;
  }
  n = 0.25 * f[0] * f[1] * f[2];
  for (int d = 0; d < 3; ++d) dn[d] = 0.25 * df[d] * f[(d + 1) % 3] * f[(d + 2) % 3];
}

struct Brick {
  std::vector<Point> pts;  // points 1-20 (and the centres 23-29)
  double minjac = 1e300, volume = 0.0;
};

// The brick of record rec (29 words: points 1-20, then 23-29 when full).
Brick brick(const hxtest::Partrun& r, const hxint rec[29], bool full) {
  Brick b;
  const hx::Trlattice& L = hx::trstdlattice;
  const int n = full ? 27 : 20;
  for (int k = 0; k < n; ++k) {
    const auto v = static_cast<std::size_t>(rec[k < 20 ? k : k + 2]);
    b.pts.push_back({r.x[v], r.y[v], r.z[v]});
  }
  static constexpr double g[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
  static constexpr double gw[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) {
        const double x[3] = {g[i], g[j], g[k]};
        double J[3][3] = {};
        for (int q = 0; q < n; ++q) {
          double s, ds[3];
          shape(L.a[q], L.b[q], L.c[q], x, full, s, ds);
          for (int a = 0; a < 3; ++a)
            for (int d = 0; d < 3; ++d) J[a][d] += b.pts[static_cast<std::size_t>(q)][static_cast<std::size_t>(a)] * ds[d];
        }
        const double det = J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
                           J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
                           J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
        b.minjac = std::min(b.minjac, det);
        b.volume += det * gw[i] * gw[j] * gw[k];
      }
  return b;
}

struct Built {
  std::vector<std::vector<Point>> bricks;  // each brick's points sorted, exchanged back
  double minjac = 1e300, volume = 0.0;
  int offmid = 0;  // mid-side nodes away from the middle of their edge
  std::string out;
  hxint counts[3] = {};  // the transition's element, face and node records
  int stalecentres = 0;  // 20-node element records with index coordinates at the centres
  int twins = 0;         // two nodes of the transition's bricks at one place
};

Built build(const std::string& commands, int a, int b, bool full) {
  hxtest::Partrun r;
  r.run(std::string("lsdyna keyword\n") + (full ? "triquadr\n" : "quadrati\n") + commands + "merge\n");
  Built got;
  got.out = r.out;
  EXPECT_EQ(r.status, -1) << r.out;
  if (r.status != -1) return got;
  std::copy(hx::genstate.trcount, hx::genstate.trcount + 3, got.counts);
  // The element records: box, number, material, the centre's index
  // coordinates, the 27 i, 27 j and 27 k of the points (21-27 the centres,
  // none in the 20-node form), the centre.
  std::vector<hxint> elems;
  if (got.counts[0] > 0) {
    EXPECT_EQ(hx::unitrewind(87), 0);
    for (hxint e = 0; e < got.counts[0]; ++e) {
      std::int64_t rec[95];
      hxint n = 0;
      EXPECT_EQ(hx::unitreadbin(87, rec, sizeof rec, n), 0);
      EXPECT_EQ(n, 8 * 95);
      elems.push_back(rec[6]);
      for (int d = 0; d < 3 && !full; ++d)
        for (int q = 20; q < 27; ++q) got.stalecentres += rec[11 + 27 * d + q] != 0 ? 1 : 0;
    }
  }
  static constexpr int edges[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                                       {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
  for (hxint e = 1; e <= hx::mesh.nbrick20; ++e) {
    hxint rec[29];
    hx::scrbr20getn(e, rec);
    const Brick k = brick(r, rec, full);
    got.minjac = std::min(got.minjac, k.minjac);
    got.volume += k.volume;
    for (int m = 0; m < 12; ++m)
      for (int d = 0; d < 3; ++d) {
        const auto P = [&](int q) { return k.pts[static_cast<std::size_t>(q - 1)][static_cast<std::size_t>(d)]; };
        if (std::fabs(P(9 + m) - 0.5 * (P(edges[m][0]) + P(edges[m][1]))) > 1e-9) ++got.offmid;
      }
    std::vector<Point> pts = k.pts;
    for (Point& p : pts) {
      std::swap(p[static_cast<std::size_t>(a)], p[static_cast<std::size_t>(b)]);
      for (double& v : p) v = std::round(v * 1e9) / 1e9;
    }
    std::sort(pts.begin(), pts.end());
    got.bricks.push_back(pts);
  }
  std::sort(got.bricks.begin(), got.bricks.end());
  // The transition's nodes: one node a place.
  std::map<Point, hxint> at;
  for (const hxint e : elems) {
    hxint rec[29];
    hx::scrbr20getn(e, rec);
    for (int k = 0; k < (full ? 29 : 20); ++k) {
      if (k == 20 || k == 21) continue;
      const auto v = static_cast<std::size_t>(rec[k]);
      Point p{std::round(r.x[v] * 1e9), std::round(r.y[v] * 1e9), std::round(r.z[v] * 1e9)};
      const auto [it, fresh] = at.emplace(p, rec[k]);
      if (!fresh && it->second != rec[k]) ++got.twins;
    }
  }
  return got;
}

TEST(Trvol2, ExchangedDirectionsBuildTheSameBricks) {
  const struct {
    const char* name;
    const char* first;   // refined along the face's first direction
    const char* second;  // the same model with the two directions exchanged
    double volume;
  } cases[] = {
      {"1-2", "block 1 7;1 4;1 3;0 6;0 3;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
              "block 1 13;1 4;1 3;0 6;0 3;2 3;\ntrbb 1 1 1 2 2 1 3;\nendpart\n",
       "block 1 4;1 7;1 3;0 3;0 6;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
       "block 1 4;1 13;1 3;0 3;0 6;2 3;\ntrbb 1 1 1 2 2 1 3;\nendpart\n",
       54.0},
      {"1-3", "block 1 7;1 4;1 3;0 6;0 3;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
              "block 1 19;1 4;1 3;0 6;0 3;2 3;\ntrbb 1 1 1 2 2 1 3;\nendpart\n",
       "block 1 4;1 7;1 3;0 3;0 6;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
       "block 1 4;1 19;1 3;0 3;0 6;2 3;\ntrbb 1 1 1 2 2 1 3;\nendpart\n",
       54.0},
      {"master finer", "block 1 13;1 4;1 3;0 6;0 3;2 4;\nbb 1 1 1 2 2 1 3;\nendpart\n"
                       "block 1 7;1 4;1 3;0 6;0 3;0 2;\ntrbb 1 1 2 2 2 2 3;\nendpart\n",
       "block 1 4;1 13;1 3;0 3;0 6;2 4;\nbb 1 1 1 2 2 1 3;\nendpart\n"
       "block 1 4;1 7;1 3;0 3;0 6;0 2;\ntrbb 1 1 2 2 2 2 3;\nendpart\n",
       72.0},
      {"1-3 master finer", "block 1 19;1 4;1 3;0 6;0 3;2 4;\nbb 1 1 1 2 2 1 3;\nendpart\n"
                           "block 1 7;1 4;1 3;0 6;0 3;0 2;\ntrbb 1 1 2 2 2 2 3;\nendpart\n",
       "block 1 4;1 19;1 3;0 3;0 6;2 4;\nbb 1 1 1 2 2 1 3;\nendpart\n"
       "block 1 4;1 7;1 3;0 3;0 6;0 2;\ntrbb 1 1 2 2 2 2 3;\nendpart\n",
       72.0},
      // Two blocks across the refined direction sharing the nodes between
      // them.
      {"two blocks", "block 1 7;1 5;1 3;0 6;0 4;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
                     "block 1 13;1 3 5;1 3;0 6;0 2 4;2 3;\ntrbb 1 1 1 2 3 1 3;\nendpart\n",
       "block 1 5;1 7;1 3;0 4;0 6;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
       "block 1 3 5;1 13;1 3;0 2 4;0 6;2 3;\ntrbb 1 1 1 3 2 1 3;\nendpart\n",
       72.0},
      // Four blocks of half a unit each: every range starts or ends inside
      // a unit (triquadratic elements take whole cells only).
      {"half units", "block 1 5;1 4;1 3;0 4;0 3;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
                     "block 1 3 5 7 9;1 4;1 3;0 1 2 3 4;0 3;2 3;\ntrbb 1 1 1 5 2 1 3;\nendpart\n",
       "block 1 4;1 5;1 3;0 3;0 4;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
       "block 1 4;1 3 5 7 9;1 3;0 3;0 1 2 3 4;2 3;\ntrbb 1 1 1 2 5 1 3;\nendpart\n",
       36.0},
  };
  for (const bool full : {false, true})
    for (const auto& c : cases) {
      if (full && std::string(c.name) == "half units") continue;
      SCOPED_TRACE(testing::Message() << c.name << (full ? ", 27-node" : ", 20-node"));
      const Built one = build(c.first, 0, 0, full);
      const Built two = build(c.second, 0, 1, full);
      ASSERT_GT(one.counts[0], 0);
      for (int k = 0; k < 3; ++k) EXPECT_EQ(one.counts[k], two.counts[k]) << "unit " << 87 + k;
      EXPECT_EQ(one.bricks, two.bricks);
      EXPECT_GT(one.minjac, 0.0);
      EXPECT_GT(two.minjac, 0.0);
      EXPECT_NEAR(one.volume, c.volume, 1e-9);
      EXPECT_NEAR(two.volume, c.volume, 1e-9);
      EXPECT_EQ(one.offmid, 0);
      EXPECT_EQ(one.stalecentres, 0);
      EXPECT_EQ(one.twins, 0);
      EXPECT_EQ(two.twins, 0);
      EXPECT_EQ(two.offmid, 0);
      EXPECT_EQ(one.out.find("error"), std::string::npos) << one.out;
    }
}

}  // namespace trvol2test

namespace trvol2test {

// A call refused by its ratio says so with the warning of the transition
// and makes nothing, the store untouched; what a caller hands over wrongly
// (views of the other kind, a range whose ends are not corners of the
// quadratic grid, a transition grid too short, an orientation outside 1 to
// 6) is an internal error with its message and makes nothing.
TEST(Trvol2, RefusalsMakeNothing) {
  std::vector<double> w(4096, 0.0);
  std::vector<std::int64_t> nodes(4096, 0);
  const auto grid = [&](hxint nm, hxint nl, int at, bool across) {
    hx::Trlayer L;
    for (int d = 0; d < 3; ++d) L.c[d] = L.f[d] = hx::Realout(w.data() + at);
    L.node = nodes.data() + at;
    L.nm = nm;
    L.nl = nl;
    L.across = across;
    return L;
  };
  hxint counts[4] = {};
  const hx::Nodegrid g{{w.data(), w.data(), w.data()}, nodes.data(), 1, 1, 1};
  hx::Trcontext ctx{.grid = g, .nodestep = 2, .counts = counts, .svc = {}};
  ctx.svc.newnode = [](double, double, double, hxint) -> hxint { return 1; };
  hx::parmset(hx::parm::transdriver, 7);
  const std::string ratio = " warning - illegal ratio of elements in transition      7";
  const struct {
    const char* name;
    hxint nf, nc, mf1, mf2, slots, orient;
    bool across;
    hxint code;
    std::string says;
  } cases[] = {
      {"one coarse position", 17, 1, 1, 17, 26, 1, false, 1, ratio},
      {"ratio 4", 13, 4, 1, 13, 26, 1, false, 3, ratio},
      {"inexact", 8, 4, 1, 8, 26, 1, false, 2, ratio},
      {"ratio 2 of 6 intervals", 7, 4, 1, 7, 26, 1, false, 4, ratio},
      {"along views", 17, 9, 1, 17, 26, 1, true, 7, " error - internal: transition #      7 handed grids of another kind"},
      {"a range ending on a mid-side", 17, 9, 1, 16, 26, 1, false, 7,
       " error - internal: transition #      7 handed ranges outside its grids"},
      {"a short transition grid", 17, 9, 1, 17, 25, 1, false, 7,
       " error - internal: transition #      7 handed ranges outside its grids"},
      {"orientation 7", 17, 9, 1, 17, 26, 7, false, 7,
       " error - internal: transition #      7 handed an orientation outside 1 to 6"},
  };
  for (const auto& c : cases) {
    hx::keyclear();
    hx::Trvol2args a;
    a.fine = grid(c.nf, 3, 0, c.across);
    a.coarse = grid(c.nc, 3, 1000, false);
    a.inner = grid(c.nc, 3, 2000, false);
    a.mid = grid(c.slots, 2, 3000, false);
    a.mf1 = c.mf1, a.mf2 = c.mf2, a.rows = 3, a.orient = c.orient;
    const hxint bricks = hx::mesh.nbrick20;
    hxint code = -1;
    const auto out = hxtest::stdoutlines([&] { code = hx::trvol2a(ctx, a); });
    EXPECT_EQ(code, c.code) << c.name;
    ASSERT_EQ(out.size(), 1u) << c.name;
    EXPECT_EQ(out[0], c.says) << c.name;
    EXPECT_EQ(hx::mesh.nbrick20, bricks) << c.name;
    for (const hxint n : counts) EXPECT_EQ(n, 0) << c.name;
    EXPECT_LT(hx::keycount(28 * 7 - 27, 0), 0) << c.name;
  }
  hx::keyclear();
}

}  // namespace trvol2test

namespace trvol2test {

// Transition nodes on the plane where two blocks meet lie on an attached
// surface: every boundary face record and every brick carries each node at
// the place the node file has it, though the brick that made the node
// gathered its points before it was moved.
TEST(Trvol2, MovedNodesAreRecordedWhereTheyLie) {
  for (const char* form : {"quadrati\n", "triquadr\n"}) {
    hxtest::Partrun r;
    r.run(std::string("lsdyna keyword\n") + form +
          "block 1 7;1 5;1 3;0 6;0 4;0 2;\nbb 1 1 2 2 2 2 3;\nendpart\n"
          "sd 1 cy 3 -10 0 0 0 1 12\n"
          "block 1 13;1 3 5;1 3;0 6;0 2 4;2 3;\ntrbb 1 1 1 2 3 1 3;\nsf 1 2 1 2 2 2 sd 1\nendpart\nmerge\n");
    ASSERT_EQ(r.status, -1) << form << r.out;
    const hxint* n = hx::genstate.trcount;
    int moved = 0, faces = 0;
    hx::trnodes(n[2], [&](const hx::Trnode& t) {
      if (std::fabs(t.fj - 5.0) < 0.01 && std::fabs(t.y - 2.0) > 1e-3) ++moved;
    });
    EXPECT_GT(moved, 0) << form;
    hx::trfaces(n[1], 2, [&](const hx::Trface& f) {
      ++faces;
      for (int k = 0; k < 8; ++k) {
        const auto v = static_cast<std::size_t>(f.nodes[k]);
        EXPECT_NEAR(f.xyz[k][0], r.x[v], 1e-9) << form << " node " << f.nodes[k];
        EXPECT_NEAR(f.xyz[k][1], r.y[v], 1e-9) << form << " node " << f.nodes[k];
        EXPECT_NEAR(f.xyz[k][2], r.z[v], 1e-9) << form << " node " << f.nodes[k];
      }
    });
    EXPECT_GT(faces, 0) << form;
  }
}

}  // namespace trvol2test

namespace trvol2test {

// A sheet's row of quadratic transition faces: the faces carry the sheet's
// material and thickness, as its own shells do, and turn as they do.
TEST(Trvol2, SingleRowFacesAreTheSheetsShells) {
  hxtest::Partrun r;
  r.run("lsdyna keyword\nquadrati\nblock 1 7;1 4;1;0 6;0 3;0;\nbb 1 2 1 2 2 1 3;\nendpart\n"
        "block 1 13;1 4;1;0 6;3 6;0;\ntrbb 1 1 1 2 1 1 3;\nth 1 1 1 2 2 1 0.25\nendpart\nmerge\n");
  ASSERT_EQ(r.status, -1) << r.out;
  // The second part's 24 own shells and the 18 faces of its first row.
  ASSERT_EQ(hx::mesh.nshell8, 18 + 42);
  int up = 0;
  for (hxint e = 19; e <= hx::mesh.nshell8; ++e) {
    hxint rec[26];
    hx::scrfc8getn(e, rec);
    for (int n = 0; n < 4; ++n) EXPECT_EQ(std::bit_cast<double>(rec[hx::Fc8w::thick + n]), 0.25) << e;
    const auto P = [&](int n) { return static_cast<std::size_t>(rec[n]); };
    const double area = (r.x[P(2)] - r.x[P(0)]) * (r.y[P(3)] - r.y[P(1)]) - (r.y[P(2)] - r.y[P(0)]) * (r.x[P(3)] - r.x[P(1)]);
    up += area > 0 ? 1 : -1;
  }
  EXPECT_EQ(std::abs(up), 42);
}

}  // namespace trvol2test
