// The smoothing passes no stage calls: the mesh-node passes (relocation
// and position templates) and their services, the cell passes, and the
// round trip of the disk parameters; on plane grids of unit cells whose
// grid places every pass keeps, with nodes or cells moved off them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <deque>
#include <vector>

#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/stitch/cellsmooth.h"
#include "quadmesh/stitch/nodesmooth.h"
#include "tests/quadmesh/qmfixture.h"

namespace {

using namespace hx;

// The mesh of n x n unit cells over the plane grid surface of the same
// cells: node (i, j) at (i, j, 0), cell (i, j) with corners counterclockwise
// from (i, j), each node's cells counterclockwise from the one to its
// north-east, its edge neighbours, the boundary nodes fixed.
struct Mesh {
  hxint n;
  Qmpsurf s;
  std::deque<Qmmeshnode> nodes;
  std::deque<Qmcell> cells;
  std::vector<Qmfnode> fnodes = std::vector<Qmfnode>(1);
  explicit Mesh(hxint n_) : n(n_), s(hxtest::gridsurf(n_, n_)) {
    EXPECT_TRUE(psurfsetup(s));
    for (hxint j = 0; j <= n; ++j)
      for (hxint i = 0; i <= n; ++i) {
        Qmmeshnode& m = nodes.emplace_back();
        m.p = {double(i), double(j), 0.0}, m.n = {0, 0, 1};
        if (i == 0 || j == 0 || i == n || j == n) m.flags |= 2u;
      }
    for (hxint j = 0; j < n; ++j)
      for (hxint i = 0; i < n; ++i) {
        Qmcell& c = cells.emplace_back();
        c.corner[0] = node(i, j), c.corner[1] = node(i + 1, j), c.corner[2] = node(i + 1, j + 1),
        c.corner[3] = node(i, j + 1);
        c.c = {i + 0.5, j + 0.5, 0.0};
      }
    for (hxint j = 0; j <= n; ++j)
      for (hxint i = 0; i <= n; ++i) {
        Qmmeshnode* m = node(i, j);
        for (Qmcell* c : {cell(i, j), cell(i - 1, j), cell(i - 1, j - 1), cell(i, j - 1)})
          if (c != nullptr) m->cells.push_back(c);
        m->valence = hxint(m->cells.size());
        for (Qmmeshnode* q : {node(i + 1, j), node(i, j + 1), node(i - 1, j), node(i, j - 1)})
          if (q != nullptr) m->nbrs.push_back(q);
      }
    // Cell sides 0 to 3: south, east, north, west.
    for (hxint j = 0; j < n; ++j)
      for (hxint i = 0; i < n; ++i) {
        Qmcell* c = cell(i, j);
        c->side[0] = cell(i, j - 1), c->side[1] = cell(i + 1, j), c->side[2] = cell(i, j + 1),
        c->side[3] = cell(i - 1, j);
        for (int k = 0; k < 4; ++k)
          if (c->side[k] == nullptr) c->flags |= 1u << k;
      }
    fnodes[0].mesh1 = node(0, 0);
    fnodes[0].cell = cell(0, 0);
  }
  Qmmeshnode* node(hxint i, hxint j) {
    return i < 0 || j < 0 || i > n || j > n ? nullptr : &nodes[std::size_t(i + (n + 1) * j)];
  }
  Qmcell* cell(hxint i, hxint j) { return i < 0 || j < 0 || i >= n || j >= n ? nullptr : &cells[std::size_t(i + n * j)]; }
  // The interior nodes moved off their places, in the plane and off it.
  void shake() {
    for (hxint j = 1; j < n; ++j)
      for (hxint i = 1; i < n; ++i)
        node(i, j)->p = node(i, j)->p + Vec3{0.2 * std::sin(double(3 * i + j)), 0.2 * std::cos(double(i + 5 * j)), 0.3};
  }
  double offgrid() {
    double worst = 0.0;
    for (hxint j = 0; j <= n; ++j)
      for (hxint i = 0; i <= n; ++i) worst = std::max(worst, norm(node(i, j)->p - Vec3{double(i), double(j), 0.0}));
    return worst;
  }
};

TEST(Qmsmooth, NodeRelocationReturnsShakenNodesToTheGrid) {
  Mesh m(4);
  m.shake();
  hxint parity = 0;
  qmnodesmooth(m.s, 400, m.fnodes, 1e-12, parity);
  EXPECT_EQ(parity, 1);
  EXPECT_LT(m.offgrid(), 1e-6);
  for (const Qmmeshnode& q : m.nodes) {
    EXPECT_EQ(q.flags & 1u, 1u);
    EXPECT_NEAR(std::fabs(q.n.z), 1.0, 1e-12);
  }
  // The moved nodes carry the disk parameters of their places.
  for (hxint j = 1; j < 4; ++j)
    for (hxint i = 1; i < 4; ++i) {
      const Qmmeshnode* q = m.node(i, j);
      double u = 0.0, v = 0.0;
      qmsrfproj(m.s, u, v, q->p);
      EXPECT_NEAR(q->u, u, 1e-12);
      EXPECT_NEAR(q->v, v, 1e-12);
    }
  // No sweep moves nothing but still sets the disk parameters; a held node
  // is flooded through but stays.
  Mesh z(4);
  z.shake();
  z.node(2, 2)->mask = {std::uint64_t{1} << 31};
  const Vec3 held = z.node(2, 2)->p, other = z.node(1, 1)->p;
  parity = 0;
  qmnodesmooth(z.s, 0, z.fnodes, 1e-12, parity);
  EXPECT_EQ(norm(z.node(1, 1)->p - other), 0.0);
  double u = 0.0, v = 0.0;
  qmsrfproj(z.s, u, v, other);
  EXPECT_EQ(z.node(1, 1)->u, u);
  EXPECT_EQ(z.node(2, 2)->u, 0.0);
  qmnodesmooth(z.s, 20, z.fnodes, 1e-12, parity);
  EXPECT_EQ(parity, 0);
  EXPECT_EQ(norm(z.node(2, 2)->p - held), 0.0);
  EXPECT_EQ(z.node(2, 2)->flags & 1u, 0u);
}

TEST(Qmsmooth, TemplatesKeepTheGridAndTheFirstNodes) {
  Mesh m(4);
  m.shake();
  hxint parity = 0;
  qmtemplsmooth(m.s, 0, m.fnodes, 1e-12, 0.5, 1.0, parity);
  EXPECT_EQ(parity, 1);
  EXPECT_NEAR(m.node(1, 1)->p.z, 0.3, 1e-15);
  qmtemplsmooth(m.s, 400, m.fnodes, 1e-12, 0.5, 1.0, parity);
  EXPECT_EQ(parity, 0);
  EXPECT_LT(m.offgrid(), 1e-6);
  // A free node the gather takes never moves.
  Mesh f(4);
  f.shake();
  f.fnodes[0].mesh1 = f.node(2, 2);
  const Vec3 first = f.node(2, 2)->p;
  parity = 0;
  qmtemplsmooth(f.s, 10, f.fnodes, 1e-12, 0.5, 1.0, parity);
  EXPECT_EQ(norm(f.node(2, 2)->p - first), 0.0);
  EXPECT_NE(f.node(1, 1)->p.z, 0.3);
}

TEST(Qmsmooth, NodeOfNoTangentFrameStays) {
  // Node (1, 1) on its first ring entry, its east neighbour, held fixed:
  // the frame from it has no direction, and the node stays.
  Mesh m(4);
  m.node(2, 1)->flags |= 2u;
  m.node(1, 1)->p = m.node(2, 1)->p;
  hxint parity = 0;
  qmtemplsmooth(m.s, 1, m.fnodes, 0.0, 0.5, 1.0, parity);
  EXPECT_EQ(norm(m.node(1, 1)->p - Vec3{2, 1, 0}), 0.0);
  for (const Qmmeshnode& q : m.nodes) EXPECT_TRUE(std::isfinite(q.p.x + q.p.y + q.p.z));
  // Normals that cancel: no normal, no frame.
  Mesh z(4);
  z.shake();
  for (Qmmeshnode& q : z.nodes) q.n = {0, 0, 0};
  const Vec3 was = z.node(2, 2)->p;
  parity = 0;
  qmtemplsmooth(z.s, 1, z.fnodes, 0.0, 0.5, 1.0, parity);
  EXPECT_EQ(norm(z.node(2, 2)->p - was), 0.0);
}

TEST(Qmsmooth, TemplateRules) {
  // Valence 4 on a square grid about the origin: the centre, whatever lambda.
  const std::vector<Vec3> sq = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, 0, 0}, {-1, -1, 0}, {0, -1, 0}, {1, -1, 0}};
  std::vector<double> s, t;
  for (const Vec3& p : sq) s.push_back(p.x), t.push_back(p.y);
  for (const double lambda : {0.0, 0.3, 1.0}) EXPECT_LT(norm(qmtempl4(lambda, s, t, sq)), 1e-15);
  // A diagonal node moved out: the shift moves the edge neighbours beside
  // it towards it, so lambda changes the answer.
  std::vector<Vec3> sh = sq;
  sh[1] = {1.3, 1.2, 0};
  std::vector<double> s2, t2;
  for (const Vec3& p : sh) s2.push_back(p.x), t2.push_back(p.y);
  EXPECT_GT(norm(qmtempl4(0.5, s2, t2, sh) - qmtempl4(0.0, s2, t2, sh)), 1e-3);
  // Weights that add to one: a ring at one point gives that point.
  const Vec3 q{2, -1, 3};
  const std::vector<double> s6 = {1, .5, -.5, -1, -.5, .5}, t6 = {0, .8, .8, 0, -.8, -.8};
  EXPECT_LT(norm(qmtempl3(0.4, s6, t6, std::vector<Vec3>(6, q)) - q), 1e-14);
  std::vector<double> s10, t10;
  std::vector<Vec3> pent;
  for (int k = 0; k < 10; ++k) {
    const double a = 0.2 * M_PI * k, r = k % 2 == 0 ? 1.0 : 1.6;
    s10.push_back(r * std::cos(a)), t10.push_back(r * std::sin(a)), pent.push_back({r * std::cos(a), r * std::sin(a), 0});
  }
  EXPECT_LT(norm(qmtempl5(s10, t10, std::vector<Vec3>(10, q)) - q), 1e-12);
  // The regular pentagon's node sits at its centre.
  EXPECT_LT(norm(qmtempl5(s10, t10, pent)), 1e-10);
  // Valence 6: the mean of the valence-3 template, lambda 0, on the two
  // reduced rings.
  std::vector<double> s12, t12;
  std::vector<Vec3> r12;
  for (int k = 0; k < 12; ++k) {
    const double a = M_PI / 6 * k + 0.05 * std::sin(7.0 * k), r = (k % 2 == 0 ? 1.0 : 1.5) + 0.1 * std::cos(3.0 * k);
    s12.push_back(r * std::cos(a)), t12.push_back(r * std::sin(a)), r12.push_back({r * std::cos(a), r * std::sin(a), 0.01 * k});
  }
  const auto reduced = [&](int o) {
    std::vector<double> rs, rt;
    std::vector<Vec3> rr;
    for (int k = 0; k < 3; ++k) {
      const int e = o + 4 * k;
      rs.push_back(s12[e % 12]), rt.push_back(t12[e % 12]), rr.push_back(r12[e % 12]);
      rs.push_back((s12[(e + 1) % 12] + s12[(e + 2) % 12] + s12[(e + 3) % 12]) / 3);
      rt.push_back((t12[(e + 1) % 12] + t12[(e + 2) % 12] + t12[(e + 3) % 12]) / 3);
      rr.push_back((1.0 / 3) * (r12[(e + 1) % 12] + r12[(e + 2) % 12] + r12[(e + 3) % 12]));
    }
    return qmtempl3(0.0, rs, rt, rr);
  };
  EXPECT_LT(norm(qmtempl6(s12, t12, r12) - 0.5 * (reduced(0) + reduced(2))), 1e-14);
  // Valence 7 and more, each diagonal node on its edge neighbour: their mean.
  std::vector<Vec3> r14;
  Vec3 mean{};
  for (int k = 0; k < 7; ++k) {
    const Vec3 e{std::cos(0.9 * k), std::sin(1.3 * k), 0.1 * k};
    r14.push_back(e), r14.push_back(e), mean = mean + (1.0 / 7) * e;
  }
  EXPECT_LT(norm(qmtemplmany(r14) - mean), 1e-15);
}

// A node of valence 3 at p: edge neighbours e[k], cell k = (P, e[k], b[k],
// e[k + 1]).
struct Three {
  Qmmeshnode c, e[3], b[3];
  Qmcell cell[3];
  Three(Vec3 p, const Vec3 (&ep)[3], const Vec3 (&bp)[3]) {
    c.p = p;
    for (int k = 0; k < 3; ++k) e[k].p = ep[k], b[k].p = bp[k];
    for (int k = 0; k < 3; ++k) {
      cell[k].corner[0] = &c, cell[k].corner[1] = &e[k], cell[k].corner[2] = &b[k], cell[k].corner[3] = &e[(k + 1) % 3];
      c.cells.push_back(&cell[k]);
    }
    c.valence = 3;
  }
};

TEST(Qmsmooth, RelocationOfValenceThreeAndNormalProjection) {
  Qmpsurf s = hxtest::gridsurf(4, 4, false, 1.0, {-2, -2, 0});
  psurfbins(s);
  // Kites with right angles at the edge neighbours: the centre at once.
  Vec3 ep[3], bp[3];
  for (int k = 0; k < 3; ++k) {
    const double a = 2.0 * M_PI / 3 * k, m = a + M_PI / 3;
    ep[k] = {std::cos(a), std::sin(a), 0}, bp[k] = {2 * std::cos(m), 2 * std::sin(m), 0};
  }
  Three t({0.1, 0.05, 0}, ep, bp);
  Vec3 out;
  ASSERT_TRUE(qmnodereloc(s, 1e-5, t.c, out));
  EXPECT_LT(norm(out), 1e-12);
  // Two edge neighbours together: towards the plain mean of the three.
  const Vec3 e2[3] = {ep[0], ep[1], ep[1]};
  Three u({0.1, 0.05, 0}, e2, bp);
  ASSERT_TRUE(qmnodereloc(s, 1e-5, u.c, out));
  const Vec3 mean = (1.0 / 3) * (e2[0] + e2[1] + e2[2]), d = out - u.c.p, full = mean - u.c.p;
  const double w = dot(d, full) / norm2(full);
  EXPECT_LT(norm(d - w * full), 1e-12);
  EXPECT_TRUE(std::fabs(w - 1) < 1e-12 || std::fabs(w - 0.5) < 1e-12 || std::fabs(w - 0.25) < 1e-12 ||
              std::fabs(w - 0.125) < 1e-12)
      << w;
  // Along a direction onto the plane: the last step none.
  Vec3 p{0.3, -0.7, 0.9};
  EXPECT_EQ(qmnormproj(s, 10, p, {0, 0, 1}, 1e-9), 0.0);
  EXPECT_LT(norm(p - Vec3{0.3, -0.7, 0}), 1e-15);
}

TEST(Qmsmooth, CellPassesMoveTheReachedCellsOnly) {
  for (const bool second : {false, true}) {
    Mesh m(3);
    // Only the centre cell is reached: the others carry the other parity.
    for (Qmcell& c : m.cells) c.flags |= cellparity | cellparity2;
    Qmcell* mid = m.cell(1, 1);
    mid->flags &= ~(cellparity | cellparity2);
    m.fnodes[0].cell = mid;
    const Vec3 p0{1.7, 1.4, 0.0}, T{1.5, 1.5, 0.0};
    mid->c = p0;
    hxint parity = 0;
    if (second)
      qmcellsmooth2(m.s, 1, m.fnodes, 0.0, parity);
    else
      qmcellsmooth(m.s, 1, m.fnodes, 0.0, parity);
    EXPECT_EQ(parity, 1);
    // Two sweeps, a fifth (a quarter) of the way each: the second pass's
    // stencil takes the neighbours' sides across their links back, so the
    // grid's centre is its target.
    const double f = second ? 0.75 * 0.75 : 0.8 * 0.8;
    EXPECT_LT(norm(mid->c - (T + f * (p0 - T))), 1e-12) << second;
    EXPECT_EQ(mid->flags & (cellparity | cellparity2), cellparity | cellparity2);
    EXPECT_EQ(norm(m.cell(0, 0)->c - Vec3{0.5, 0.5, 0.0}), 0.0);
    EXPECT_EQ(m.cell(1, 2)->flags & (cellparity | cellparity2), cellparity | cellparity2);
  }
}

// The points of the check's lines that lie inside the surface's domain in
// the disk (the polygon of its boundary parameters).
hxint missesinside(const Qmpsurf& s, const std::string& out) {
  hxint inside = 0;
  std::size_t at = 0;
  for (std::size_t end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
    double u = 0.0, v = 0.0, e = 0.0;
    const std::string l = out.substr(at, end - at);
    EXPECT_EQ(std::sscanf(l.c_str(), "Error in projection at %lf %lf is %lf", &u, &v, &e), 3);
    bool in = false;
    for (hxint k = 0, j = s.nbnd - 1; k < s.nbnd; j = k++) {
      const double uk = s.u[std::size_t(k)], vk = s.v[std::size_t(k)], uj = s.u[std::size_t(j)], vj = s.v[std::size_t(j)];
      if ((vk > v) != (vj > v) && u < (uj - uk) * (v - vk) / (vj - vk) + uk) in = !in;
    }
    inside += in;
  }
  return inside;
}

TEST(Qmsmooth, DiskRoundTripCheck) {
  Qmpsurf s = hxtest::gridsurf(2, 2);
  ASSERT_TRUE(psurfsetup(s));
  // The domain is the polygon of the boundary's parameters: points of the
  // disk beyond its sides come back from their nearest point, and only they.
  std::string out = hxtest::printed([&] { qmuvcheck(s); });
  EXPECT_FALSE(out.empty());
  EXPECT_EQ(missesinside(s, out), 0);
  EXPECT_EQ(out.find("Error in projection at 0.000000 0.000000"), std::string::npos);
  // The centre's disk parameters moved out: the map folds and misses inside.
  s.u[8] = 0.9, s.v[8] = 0.0;
  out = hxtest::printed([&] { qmuvcheck(s); });
  EXPECT_GT(missesinside(s, out), 1000);
}

}  // namespace
