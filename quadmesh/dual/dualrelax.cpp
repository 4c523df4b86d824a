// The relaxation and rating of candidate templates: see dualrelax.h.
#include "quadmesh/dual/dualrelax.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "quadmesh/dual/dualharmonic.h"
#include "quadmesh/dual/dualrec.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/psurf/qmtopo.h"
#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/qmwork.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

Cornerdevfn cornerdevhook = nullptr;

Qmmeshnode* newnode(std::deque<Qmmeshnode>& nodes) { return &nodes.emplace_back(); }

void addmember(Qmmeshnode* m, Qmcell* c, Qmfnode* r) {
  const std::size_t j = m->cells.size();
  m->cells.push_back(c);
  m->bnds.push_back(r);
  if (m->mask.size() <= j / 32) m->mask.push_back(0);
  if (r != nullptr) m->mask[j / 32] |= std::uint64_t{1} << (31 - j % 32);
  m->valence = static_cast<hxint>(m->cells.size());
}

// One sweep of the relaxation: each cell, then each free node, in list
// order, to the mean of its neighbours in its tangent plane and back onto
// the surface; later ones see the new places of earlier ones. moved, when
// given, gets the square of the longest move.
std::uint64_t relaxsweep(const Qmpsurf& s, const std::vector<Qmcell*>& list, const std::vector<Qmmeshnode*>& free,
                         double* moved = nullptr) {
  std::vector<Vec3> pts;
  std::uint64_t visits = list.size();
  double most = 0.0;
  for (Qmcell* c : list) {
    pts.clear();
    for (int k = 0; k < 4; ++k) {
      pts.push_back(c->sidepoint(k));
      if (c->corner[k] != nullptr) pts.push_back(c->corner[k]->p);
    }
    Vec3 q = c->c;
    const Vec3 was = c->c;
    qmtanavg(q, pts, c->n);
    qmprojsrf(s, q, c->c, c->n);
    most = std::max(most, norm2(c->c - was));
  }
  for (Qmmeshnode* m : free) {
    if (m->cells.empty()) continue;
    ++visits;
    pts.clear();
    for (std::size_t j = 0; j < m->cells.size(); ++j)
      pts.push_back(m->cells[j] != nullptr ? m->cells[j]->c : m->bnds[j]->p);
    Vec3 q = m->p;
    const Vec3 was = m->p;
    qmtanavg(q, pts, m->n);
    qmprojsrf(s, q, m->p, m->n);
    most = std::max(most, norm2(m->p - was));
  }
  if (moved != nullptr) *moved = most;
  return visits;
}

// Neighbouring cells closer than this part of the boundary's extent after
// the sweeps stand on one point.
constexpr double collapsetol = 1e-6;
constexpr double stilltol = 1e-9;

}  // namespace

void setdualcornerdev(Cornerdevfn f) { cornerdevhook = f; }
void dualhooksmissing(Hooknames& m) { hookneed(m, "dual.cornerdev", cornerdevhook); }

void qmdualnodes(std::vector<Qmfnode>& bnd, std::deque<Qmmeshnode>& nodes, hxint& parity, hxint& nodeparity) {
  const hxint n = static_cast<hxint>(bnd.size());
  const std::vector<Qmcell*> cells = cellorder(bnd, parity);
  parity = 1 - (parity & 1);
  nodeparity = 1 - (nodeparity & 1);
  const std::size_t cap = 4 * cells.size() + 4;
  // Boundary nodes: from the record that starts at the point, round its
  // cells by each corner's earlier side, to the record that ends there.
  for (hxint i = 0; i < n; ++i) {
    Qmfnode& r = bnd[at(i)];
    Qmmeshnode* m = newnode(nodes);
    m->p = r.start;
    m->u = 0.0, m->v = 0.0;
    if ((r.nodeflags & 1) != 0) m->flags |= 2u;
    addmember(m, nullptr, &r);
    r.mesh1 = m;
    Qmfnode& before = bnd[at(pmod(i - 1, n))];
    if ((r.flags & 1u) != 0 || r.cell == nullptr) {
      addmember(m, nullptr, &before);
      before.mesh2 = m;
      continue;
    }
    Qmcell* c = r.cell;
    int k = pmod(sideto(c, Qmmember{&r, nullptr}) - 1, 4);
    for (std::size_t step = 0; c != nullptr && step < cap; ++step) {
      c->corner[k] = m;
      addmember(m, c, nullptr);
      if (c->boundary(k)) {
        Qmfnode* q = c->fside[k];
        addmember(m, nullptr, q);
        q->mesh2 = m;
        break;
      }
      Qmcell* e = c->side[k];
      if (e == nullptr) break;
      k = pmod(sideto(e, Qmmember{nullptr, c}) - 1, 4);
      c = e;
    }
  }
  // Interior nodes: round each corner not yet taken until back at it.
  for (Qmcell* c0 : cells)
    for (int k0 = 0; k0 < 4; ++k0) {
      if (c0->corner[k0] != nullptr) continue;
      Qmmeshnode* m = newnode(nodes);
      Qmcell* c = c0;
      int k = k0;
      for (std::size_t step = 0; step < cap; ++step) {
        c->corner[k] = m;
        addmember(m, c, nullptr);
        if (c->boundary(k) || c->side[k] == nullptr) break;
        Qmcell* e = c->side[k];
        k = pmod(sideto(e, Qmmember{nullptr, c}) - 1, 4);
        c = e;
        if (c == c0 && k == k0) break;
      }
    }
  for (Qmmeshnode& m : nodes) {
    double u = 0.0, v = 0.0;
    for (std::size_t j = 0; j < m.cells.size(); ++j) {
      const Qmcell* c = m.cells[j];
      u += c != nullptr ? c->u : m.bnds[j]->u;
      v += c != nullptr ? c->v : m.bnds[j]->v;
    }
    if (m.valence > 0) m.u = u / static_cast<double>(m.valence), m.v = v / static_cast<double>(m.valence);
    // The edges: each cell's later side leaves the node towards the cell's
    // next corner; a boundary node's last edge runs along its last record.
    for (std::size_t j = 0; j < m.cells.size(); ++j) {
      const Qmcell* c = m.cells[j];
      if (c == nullptr) continue;
      int k = 0;
      while (k < 4 && c->corner[k] != &m) ++k;
      if (k < 4) m.nbrs.push_back(c->corner[(k + 1) % 4]);
    }
    if (m.bnds.size() > 1 && m.bnds.back() != nullptr && m.bnds.back()->mesh1 != nullptr)
      m.nbrs.push_back(m.bnds.back()->mesh1);
    m.flags = (m.flags & ~1u) | static_cast<unsigned>(nodeparity & 1);
  }
}

Vec3 qmtanaxis(Vec3 n) {
  const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
  if (ax <= ay && ax <= az) return {1.0, 0.0, 0.0};
  if (ay <= ax && ay <= az) return {0.0, 1.0, 0.0};
  return {0.0, 0.0, 1.0};
}

void qmtanavg(Vec3& p, std::span<const Vec3> pts, Vec3 n) {
  if (pts.empty()) return;
  const Vec3 e = qmtanaxis(n);
  const Vec3 t1 = unit(e - dot(e, n) * n), t2 = cross(n, t1);
  double a = 0.0, b = 0.0;
  for (const Vec3& q : pts) a += dot(q - p, t1), b += dot(q - p, t2);
  const double m = static_cast<double>(pts.size());
  p = p + (a / m) * t1 + (b / m) * t2;
}

void qmdualquality(const Qmpsurf& s, std::vector<Qmfnode>& bnd, hxint parity, double& A, double& R) {
  A = 0.0, R = 1.0;
  const hxint n = static_cast<hxint>(bnd.size());
  for (hxint i = 0; i < n; ++i) {
    const Qmfnode &ri = bnd[at(i)], &rj = bnd[at(pmod(i + 1, n))], &rk = bnd[at(pmod(i + 2, n))];
    if (ri.cell == nullptr || ri.cell != rj.cell || rj.cell != rk.cell) continue;
    Vec3 foot, normal;
    qmprojsrf(s, rj.start, foot, normal);
    const double d = qmangle(rk.start, rj.start, ri.start, normal) * 180.0 / 3.141592654 - 90.0;
    if (std::fabs(d) > std::fabs(A)) A = d;
  }
  const std::vector<Qmcell*> cells = cellorder(bnd, parity);
  // The cells' sense about their normals, that of most of their area: a
  // corner turned against it is a fold, its deviation measured the other
  // way round (past 90), as a reflex boundary corner's is. The angle alone
  // would rate a folded cell as sound.
  double sense = 0.0;
  for (const Qmcell* c : cells) {
    if (c->corner[0] == nullptr || c->corner[1] == nullptr || c->corner[2] == nullptr || c->corner[3] == nullptr)
      continue;
    sense += dot(cross(c->corner[2]->p - c->corner[0]->p, c->corner[3]->p - c->corner[1]->p), c->n);
  }
  for (const Qmcell* c : cells) {
    double x[4], y[4], z[4], dev[4];
    const hxint list[4] = {0, 1, 2, 3};
    double longest = -1.0, shortest = 1e35;
    bool whole = true;
    for (int k = 0; k < 4; ++k) {
      if (c->corner[k] == nullptr) {
        whole = false;
        break;
      }
      x[k] = c->corner[k]->p.x, y[k] = c->corner[k]->p.y, z[k] = c->corner[k]->p.z;
    }
    if (!whole) {
      R = 1e20;
      continue;
    }
    if (cornerdevhook != nullptr) {
      cornerdevhook(x, y, z, list, 4, 90.0, dev);
      for (int k = 0; k < 4; ++k) {
        const Vec3 p = c->corner[k]->p;
        const double turn = dot(cross(c->corner[(k + 1) % 4]->p - p, c->corner[(k + 3) % 4]->p - p), c->n);
        const double d = turn * sense < 0.0 ? 180.0 - dev[k] : dev[k];
        if (std::fabs(d) > std::fabs(A)) A = d;
      }
    }
    for (int k = 0; k < 4; ++k) {
      const double l = std::hypot(x[(k + 1) % 4] - x[k], y[(k + 1) % 4] - y[k], z[(k + 1) % 4] - z[k]);
      longest = std::max(longest, l), shortest = std::min(shortest, l);
    }
    R = shortest > 0.0 ? std::max(R, longest / shortest) : 1e20;
  }
  // The marks back as they came.
  (void)cellorder(bnd, 1 - (parity & 1));
}

double qmdualcost(double A, double R) {
  const double a = std::fabs(A);
  if (a <= 90.0) return (R + 3.0) / (91.0 - a);
  if (a <= 180.0) return 91.0 * (R + 3.0) / (181.0 - a);
  if (a <= 270.0) return 181.0 * (R + 3.0) / (271.0 - a);
  return 271.0 * (R + 3.0) / (361.0 - a);
}

double qmdualrelax(const Qmpsurf& s, hxint niter, std::vector<Qmfnode>& bnd, hxint& parity) {
  const hxint n = static_cast<hxint>(bnd.size());
  std::deque<Qmmeshnode> nodes;
  hxint nodeparity = 0;
  qmdualnodes(bnd, nodes, parity, nodeparity);
  // The seed: the records' mean in the disk weighted by their two gaps
  // (the plain mean when no record has a gap).
  double sw = 0.0, su = 0.0, sv = 0.0, pu = 0.0, pv = 0.0;
  for (hxint i = 0; i < n; ++i) {
    const Qmfnode &r = bnd[at(i)], &a = bnd[at(pmod(i - 1, n))], &b = bnd[at(pmod(i + 1, n))];
    const double w = std::hypot(r.u - a.u, r.v - a.v) + std::hypot(r.u - b.u, r.v - b.v);
    sw += w, su += w * r.u, sv += w * r.v, pu += r.u, pv += r.v;
  }
  const double U = sw > 0.0 ? su / sw : pu / static_cast<double>(std::max<hxint>(n, 1));
  const double V = sw > 0.0 ? sv / sw : pv / static_cast<double>(std::max<hxint>(n, 1));
  Vec3 S, N;
  qmprojsrf(s, qmsrfproj2(s, U, V), S, N);
  const unsigned p = (parity & 1) != 0 ? cellparity : 0u;
  std::vector<Qmcell*> list;
  const auto take = [&](Qmcell* c) {
    if (c == nullptr || (c->flags & cellparity) != p) return;
    c->flags ^= cellparity;
    c->u = U, c->v = V, c->c = S, c->n = N;
    list.push_back(c);
  };
  Vec3 lo{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
          std::numeric_limits<double>::max()};
  Vec3 hi = -1.0 * lo;
  for (const Qmfnode& r : bnd) {
    lo = {std::min(lo.x, r.p.x), std::min(lo.y, r.p.y), std::min(lo.z, r.p.z)};
    hi = {std::max(hi.x, r.p.x), std::max(hi.y, r.p.y), std::max(hi.z, r.p.z)};
  }
  for (Qmfnode& r : bnd)
    if ((r.flags & 1u) == 0) take(r.cell);
  if (n > 0 && norm(hi - lo) > 0.0)
    for (std::size_t j = 0; j < list.size(); ++j)
      for (int k = 0; k < 4; ++k)
        if (!list[j]->boundary(k)) take(list[j]->side[k]);
  std::vector<Qmmeshnode*> free;
  const unsigned np = static_cast<unsigned>(nodeparity & 1);
  for (Qmcell* c : list)
    for (Qmmeshnode* m : c->corner) {
      if (m == nullptr || (m->flags & 1u) != np) continue;
      m->flags ^= 1u;
      if (m->fixed()) continue;
      m->u = U, m->v = V, m->p = S, m->n = N;
      free.push_back(m);
    }
  Qmwork& work = qmcount();
  ++work.trials;
  for (hxint it = 0; it < niter; ++it) ++work.sweeps, work.sweepvisits += relaxsweep(s, list, free);
  // Sweeps from one seed reach only so far into a large grid: where they
  // leave neighbouring cells on one point, the template is laid out
  // harmonically instead and swept again from there. The layout is the
  // sweeps' own balance, but for the projection at the rim: the sweeps
  // after it end once one moves no point by stilltol of the boundary's
  // extent, where they would go on moving points by a million times less.
  if (n > 0 && norm(hi - lo) > 0.0 && qmdualcollapsed(list, collapsetol * norm(hi - lo))) {
    qmdualharmonic(s, list, free);
    const double still = stilltol * norm(hi - lo);
    for (hxint it = 0; it < niter; ++it) {
      double moved = 0.0;
      ++work.resweeps, work.resweepvisits += relaxsweep(s, list, free, &moved);
      if (moved <= still * still) break;
    }
  }
  double A = 0.0, R = 1.0;
  qmdualquality(s, bnd, 1 - (parity & 1), A, R);
  const double cost = qmdualcost(A, R);
  for (Qmcell* c : list) {
    qmsrfproj(s, c->u, c->v, c->c);
    c->flags = (parity & 1) != 0 ? c->flags | cellparity | cellparity2 : c->flags & ~(cellparity | cellparity2);
  }
  for (Qmmeshnode& m : nodes)
    for (Qmcell* c : m.cells)
      if (c != nullptr)
        for (Qmmeshnode*& q : c->corner) q = nullptr;
  for (Qmfnode& r : bnd) r.mesh1 = r.mesh2 = nullptr;
  return cost;
}

}  // namespace hx
