// The harmonic layout of a template: see dualharmonic.h.
#include "quadmesh/dual/dualharmonic.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "core/blocksolve.h"
#include "core/vec3.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmwork.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The linear system of the layout: row i says that d_i x_i less half the
// sum of its row's unknowns and of those whose rows hold it equals b_i, the
// sum of its held neighbours (d_i: the held ones and half of each link). Halving both directions keeps the matrix
// symmetric even where a ring lists a cell twice; where the links agree it
// is the relaxation's own rule, d_i x_i = the sum of all its neighbours.
struct Layout {
  std::vector<hxint> start{0}, col;
  std::vector<double> diag;
  std::vector<Vec3> b, x;
  std::unordered_map<const void*, hxint> index;

  hxint size() const { return static_cast<hxint>(x.size()); }
  // One neighbour of the row being built: an unknown, itself (which adds
  // nothing) or a held point.
  void add(const void* key, Vec3 p, hxint self) {
    const auto f = key != nullptr ? index.find(key) : index.end();
    if (f == index.end()) {
      b.back() = b.back() + p;
      diag.back() += 1.0;
    } else if (f->second != self) {
      col.push_back(f->second);
    }
  }
  void endrow() { start.push_back(static_cast<hxint>(col.size())); }
  // Every link entered in both rows it joins, each entry weighing a half
  // on the diagonal of its row.
  void symmetrize() {
    const hxint n = size();
    std::vector<hxint> count(at(n) + 1, 0);
    for (hxint i = 0; i < n; ++i)
      for (hxint e = start[at(i)]; e < start[at(i) + 1]; ++e) ++count[at(i) + 1], ++count[at(col[at(e)]) + 1];
    for (hxint i = 0; i < n; ++i) count[at(i) + 1] += count[at(i)];
    std::vector<hxint> both(at(count[at(n)]));
    std::vector<hxint> fill(count.begin(), count.end() - 1);
    for (hxint i = 0; i < n; ++i)
      for (hxint e = start[at(i)]; e < start[at(i) + 1]; ++e) {
        const hxint j = col[at(e)];
        both[at(fill[at(i)]++)] = j, both[at(fill[at(j)]++)] = i;
      }
    for (hxint i = 0; i < n; ++i) diag[at(i)] += 0.5 * static_cast<double>(count[at(i) + 1] - count[at(i)]);
    start = std::move(count), col = std::move(both);
  }
  // The matrix as 2 by 2 blocks, one coordinate pair a row: a link met
  // twice in a row is one entry of twice its weight.
  Blockmatrix blocks() const {
    const hxint n = size();
    Blockmatrix B;
    B.rows = B.cols = n;
    B.start.reserve(at(n) + 1), B.col.reserve(col.size() + at(n)), B.val.reserve(col.size() + at(n));
    std::vector<hxint> where(at(n), -1);
    for (hxint i = 0; i < n; ++i) {
      const hxint first = static_cast<hxint>(B.col.size());
      where[at(i)] = first, B.col.push_back(i), B.val.push_back({diag[at(i)], 0.0, 0.0, diag[at(i)]});
      for (hxint e = start[at(i)]; e < start[at(i) + 1]; ++e) {
        const hxint j = col[at(e)];
        if (where[at(j)] < 0) where[at(j)] = static_cast<hxint>(B.col.size()), B.col.push_back(j), B.val.push_back({});
        Block2& a = B.val[at(where[at(j)])];
        a[0] -= 0.5, a[3] -= 0.5;
      }
      for (auto k = at(first); k < B.col.size(); ++k) where[at(B.col[k])] = -1;
      B.start.push_back(static_cast<hxint>(B.col.size()));
    }
    return B;
  }
  // y = A v, component by component (after symmetrize).
  void apply(const std::vector<Vec3>& v, std::vector<Vec3>& y) const {
    for (hxint i = 0; i < size(); ++i) {
      Vec3 sum{};
      for (hxint e = start[at(i)]; e < start[at(i) + 1]; ++e) sum = sum + v[at(col[at(e)])];
      y[at(i)] = diag[at(i)] * v[at(i)] - 0.5 * sum;
    }
  }
};

Vec3 mul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// The three components' dot products at once.
Vec3 dots(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
  Vec3 s{};
  for (std::size_t i = 0; i < a.size(); ++i) s = s + mul(a[i], b[i]);
  return s;
}
double ratio(double a, double b) { return b > 0.0 ? a / b : 0.0; }

// The layout by the block solver, whose multigrid settles a grid of any
// width in a few iterations: the first two coordinates as one pair, the
// third paired with nothing, each to a residual of laytol of its right-hand
// side, from the present places. False, with the places as the solver left
// them, when it does not get there; it counts its iterations in it.
constexpr double laytol = 1e-11;

bool multigrid(Layout& L, hxint& it) {
  const Blockmatrix B = L.blocks();
  const hxint n = L.size();
  std::vector<double> b(at(2 * n)), x(at(2 * n));
  bool solved = true;
  for (int pair = 0; pair < 2; ++pair) {
    for (hxint i = 0; i < n; ++i) {
      const Vec3 &bi = L.b[at(i)], &xi = L.x[at(i)];
      b[at(2 * i)] = pair == 0 ? bi.x : bi.z, b[at(2 * i + 1)] = pair == 0 ? bi.y : 0.0;
      x[at(2 * i)] = pair == 0 ? xi.x : xi.z, x[at(2 * i + 1)] = pair == 0 ? xi.y : 0.0;
    }
    hxint taken = 0;
    solved = blocksolve(B, b, x, laytol, 200, nullptr, &taken) >= 0 && solved;
    it += taken;
    for (hxint i = 0; i < n; ++i) {
      Vec3& xi = L.x[at(i)];
      if (pair == 0) xi.x = x[at(2 * i)], xi.y = x[at(2 * i + 1)];
      else xi.z = x[at(2 * i)];
    }
  }
  return solved;
}

// The layout by plain conjugate gradients, one for each coordinate, sharing
// the products, from the present places: the iterations taken.
hxint conjugate(Layout& L) {
  const hxint n = L.size();
  std::vector<Vec3> r(at(n)), p(at(n)), q(at(n));
  L.apply(L.x, q);
  for (hxint i = 0; i < n; ++i) r[at(i)] = L.b[at(i)] - q[at(i)];
  p = r;
  Vec3 rr = dots(r, r);
  const Vec3 stop = 1e-18 * rr;
  // Conjugate gradients settle a grid of d by d unknowns in a number of
  // steps that grows as d.
  const hxint bound = 20 * static_cast<hxint>(std::ceil(std::sqrt(static_cast<double>(n)))) + 100;
  hxint it = 0;
  for (; it < bound && (rr.x > stop.x || rr.y > stop.y || rr.z > stop.z); ++it) {
    L.apply(p, q);
    const Vec3 pq = dots(p, q);
    const Vec3 alpha{ratio(rr.x, pq.x), ratio(rr.y, pq.y), ratio(rr.z, pq.z)};
    for (hxint i = 0; i < n; ++i) {
      L.x[at(i)] = L.x[at(i)] + mul(alpha, p[at(i)]);
      r[at(i)] = r[at(i)] - mul(alpha, q[at(i)]);
    }
    const Vec3 next = dots(r, r);
    const Vec3 beta{ratio(next.x, rr.x), ratio(next.y, rr.y), ratio(next.z, rr.z)};
    for (hxint i = 0; i < n; ++i) p[at(i)] = r[at(i)] + mul(beta, p[at(i)]);
    rr = next;
  }
  return it;
}

}  // namespace

bool qmdualcollapsed(std::span<Qmcell* const> cells, double tol) {
  for (const Qmcell* c : cells)
    for (int k = 0; k < 4; ++k) {
      const Qmcell* e = c->boundary(k) ? nullptr : c->side[k];
      if (e != nullptr && e != c && norm(e->c - c->c) <= tol) return true;
    }
  return false;
}

hxint qmdualharmonic(const Qmpsurf& s, std::span<Qmcell* const> cells, std::span<Qmmeshnode* const> nodes) {
  Layout L;
  for (Qmcell* c : cells) L.index.emplace(c, L.size()), L.x.push_back(c->c);
  for (Qmmeshnode* m : nodes)
    if (!m->cells.empty()) L.index.emplace(m, L.size()), L.x.push_back(m->p);
  const hxint n = L.size();
  if (n == 0) return 0;
  L.diag.reserve(at(n)), L.b.reserve(at(n));
  hxint row = 0;
  for (Qmcell* c : cells) {
    L.diag.push_back(0.0), L.b.emplace_back();
    for (int k = 0; k < 4; ++k) {
      const void* side = c->boundary(k) ? static_cast<const void*>(c->fside[k]) : c->side[k];
      L.add(side != nullptr ? side : c, c->sidepoint(k), row);
      if (c->corner[k] != nullptr) L.add(c->corner[k], c->corner[k]->p, row);
    }
    L.endrow(), ++row;
  }
  for (Qmmeshnode* m : nodes) {
    if (m->cells.empty()) continue;
    L.diag.push_back(0.0), L.b.emplace_back();
    for (std::size_t j = 0; j < m->cells.size(); ++j) {
      const Qmcell* c = m->cells[j];
      if (c != nullptr) L.add(c, c->c, row);
      else L.add(nullptr, m->bnds[j]->p, row);
    }
    L.endrow(), ++row;
  }
  L.symmetrize();
  hxint it = 0;
  if (!multigrid(L, it)) it += conjugate(L);
  Qmwork& work = qmcount();
  ++work.layouts;
  work.layoutunknowns += static_cast<std::uint64_t>(n);
  work.layoutsteps += static_cast<std::uint64_t>(it);
  work.layoutentries += static_cast<std::uint64_t>(it) * (static_cast<std::uint64_t>(n) + L.col.size());
  hxint i = 0;
  for (Qmcell* c : cells) qmprojsrf(s, L.x[at(i++)], c->c, c->n);
  for (Qmmeshnode* m : nodes)
    if (!m->cells.empty()) qmprojsrf(s, L.x[at(i++)], m->p, m->n);
  return it;
}

}  // namespace hx
