// The region of the quadrilateral mesher and the mesh it gives back: see
// qmregion.h.
#include "quadmesh/qmregion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "quadmesh/cut/psurfcut.h"
#include "quadmesh/factors/factout.h"
#include "quadmesh/network/netrec.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/stitch/psurfstitch.h"

namespace hx {

namespace {

Qmfill& fillfn() {
  static Qmfill f;  // set by qmsetfill only
  return f;
}

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

}  // namespace

void qmsetfill(Qmfill fill) { fillfn() = std::move(fill); }
bool qmcanfill() { return static_cast<bool>(fillfn()); }

void qmfreecurves() { quadmesh::qmregion.curves.clear(); }

void qmaddcurve(const double* x, const double* y, const double* z, hxint n, hxint kind) {
  Qmcurve c;
  c.kind = kind;
  for (hxint k = 0; k < n; ++k) c.pts.push_back({x[k], y[k], z[k]});
  c.u.assign(static_cast<std::size_t>(std::max<hxint>(n, 0)), 0.0);
  c.v = c.u;
  c.nodenum.assign(c.u.size(), 0);
  quadmesh::qmregion.curves.push_back(std::move(c));
}

hxint qmpsurfdrv(Qmpsurflist psurfs, hxint surface, const double* x, const double* y, const double* z, hxint n) {
  Qmregion& r = quadmesh::qmregion;
  r.surface = surface;
  r.psurfs = std::move(psurfs);
  r.current = Qmpsurf{};
  r.hascurrent = false;
  // The outline given here is the one the region is bounded by.
  if (!r.curves.empty() && static_cast<hxint>(r.curves[0].pts.size()) == n)
    for (hxint k = 0; k < n; ++k) r.curves[0].pts[at(k)] = {x[k], y[k], z[k]};
  const auto failed = [&] {
    r.psurfs.clear();
    r.current = Qmpsurf{};
    return 1;
  };
  for (Qmpsurf& s : r.psurfs) psurfbins(s);
  double hedge = 1e20;
  if (r.psurfs.empty()) return 0;
  if (!psurfcut(r.psurfs, x, y, z, n, hedge)) return failed();
  // Two or more surfaces are stitched into one, within a hundredth of the
  // smallest element scale the cut met.
  if (r.psurfs.size() >= 2) {
    if (!psurfstitch(r.psurfs, 0.01 * hedge, r.current)) return failed();
  } else {
    r.current = std::move(r.psurfs.front());
    r.psurfs.clear();
  }
  if (r.current.nelem() <= qmsmallsurf) {
    if (!psurfsetup(r.current)) return failed();
    qmrefinesurf(r.current);
  }
  if (!psurfsetup(r.current)) return failed();
  r.current.id = surface;
  r.hascurrent = true;
  return 0;
}

void qmfactordrv(hxint& nq, hxint& nn, hxint& status) {
  Qmregion& r = quadmesh::qmregion;
  nq = nn = 0;
  status = 1;
  r.mesh = Qmmesh{};
  if (!qmcanfill() || r.curves.empty()) return;
  Qmmesh m;
  if (!fillfn()(r, m)) return;
  // The outline must stay nodes 1..n, each hole curve have its node list,
  // every quad name nodes of the mesh.
  const hxint nodes = static_cast<hxint>(m.nodes.size());
  const hxint n = static_cast<hxint>(r.curves[0].pts.size());
  if (nodes < n || m.holes.size() + 1 != r.curves.size()) return;
  for (std::size_t c = 0; c < m.holes.size(); ++c) {
    if (m.holes[c].size() != r.curves[c + 1].pts.size()) return;
    for (const hxint v : m.holes[c])
      if (v < 1 || v > nodes) return;
  }
  for (const auto& q : m.quads)
    for (const hxint v : q)
      if (v < 1 || v > nodes) return;
  r.mesh = std::move(m);
  nq = static_cast<hxint>(r.mesh.quads.size());
  nn = nodes;
  status = 0;
}

void qmnodesout(double* x, double* y, double* z, hxint* quads) {
  const Qmmesh& m = qmregion.mesh;
  for (std::size_t k = 0; k < m.nodes.size(); ++k) {
    x[k] = m.nodes[k].x;
    y[k] = m.nodes[k].y;
    z[k] = m.nodes[k].z;
  }
  for (std::size_t q = 0; q < m.quads.size(); ++q)
    for (std::size_t c = 0; c < 4; ++c) quads[4 * q + c] = m.quads[q][c];
}

void qmcurvenodes(hxint c, hxint* out) {
  const Qmmesh& m = qmregion.mesh;
  if (c < 1 || at(c) > m.holes.size()) return;
  std::copy(m.holes[at(c - 1)].begin(), m.holes[at(c - 1)].end(), out);
}

void quadcollapse(double* x, double* y, double* z, hxint* quads, hxint& nn, hxint& nq, double ratio,
                  double minsize, hxint nkeep) {
  if (ratio <= 1.0 && minsize <= 0.0) return;
  Qmmesh& m = quadmesh::qmregion.mesh;
  std::vector<char> fixed(at(nn + 1), 0);
  for (hxint k = 1; k <= std::min(nkeep, nn); ++k) fixed[at(k)] = 1;
  for (const auto& h : m.holes)
    for (const hxint v : h)
      if (v >= 1 && v <= nn) fixed[at(v)] = 1;
  std::vector<hxint> rep(at(nn + 1));
  for (hxint k = 0; k <= nn; ++k) rep[at(k)] = k;
  const auto find = [&](hxint v) {
    while (rep[at(v)] != v) v = rep[at(v)] = rep[at(rep[at(v)])];
    return v;
  };
  const auto len = [&](hxint a, hxint b) {
    return std::hypot(x[a - 1] - x[b - 1], y[a - 1] - y[b - 1], z[a - 1] - z[b - 1]);
  };
  for (hxint q = 0; q < nq; ++q) {
    hxint v[4];
    for (int c = 0; c < 4; ++c) v[c] = find(quads[4 * q + c]);
    double lo = 0.0, hi = 0.0;
    int short0 = -1;
    for (int c = 0; c < 4; ++c) {
      const hxint a = v[c], b = v[(c + 1) % 4];
      if (a == b) continue;
      const double l = len(a, b);
      if (short0 < 0 || l < lo) {
        lo = l;
        short0 = c;
      }
      hi = std::max(hi, l);
    }
    if (short0 < 0) continue;
    const bool longedge = ratio <= 1.0 || hi > ratio * lo;
    const bool small = minsize <= 0.0 || lo < minsize;
    if (!longedge || !small) continue;
    hxint a = v[short0], b = v[(short0 + 1) % 4];
    if (fixed[at(a)] != 0 && fixed[at(b)] != 0) continue;
    if (fixed[at(b)] != 0 || (fixed[at(a)] == 0 && b < a)) std::swap(a, b);
    // a stays; a free node a takes the edge's middle.
    if (fixed[at(a)] == 0) {
      x[a - 1] = 0.5 * (x[a - 1] + x[b - 1]);
      y[a - 1] = 0.5 * (y[a - 1] + y[b - 1]);
      z[a - 1] = 0.5 * (z[a - 1] + z[b - 1]);
    }
    rep[at(b)] = a;
  }
  // The nodes that stay, numbered again in their order.
  std::vector<hxint> renum(at(nn + 1), 0);
  hxint kept = 0;
  for (hxint k = 1; k <= nn; ++k) {
    if (find(k) != k) continue;
    renum[at(k)] = ++kept;
    x[kept - 1] = x[k - 1];
    y[kept - 1] = y[k - 1];
    z[kept - 1] = z[k - 1];
  }
  hxint quadsleft = 0;
  for (hxint q = 0; q < nq; ++q) {
    hxint v[4];
    for (int c = 0; c < 4; ++c) v[c] = renum[at(find(quads[4 * q + c]))];
    hxint distinct = 0;
    for (int c = 0; c < 4; ++c) distinct += std::find(v, v + c, v[c]) == v + c ? 1 : 0;
    if (distinct < 3) continue;
    std::copy(v, v + 4, quads + 4 * quadsleft);
    ++quadsleft;
  }
  for (auto& h : m.holes)
    for (hxint& v : h) v = renum[at(find(v))];
  nn = kept;
  nq = quadsleft;
}

void qmresetout() {
  quadmesh::qmregion.mesh = Qmmesh{};
  qmclearout(quadmesh::qmesh);
}
void qmfreelists() {
  Qmregion& r = quadmesh::qmregion;
  r.psurfs.clear();
  r.current = Qmpsurf{};
  r.hascurrent = false;
}
void qmfreenet() {
  quadmesh::qmregion.mesh.nodes.clear();
  quadmesh::qmregion.mesh.quads.clear();
  quadmesh::qmregion.surface = 0;
  netfree(quadmesh::qmnet);
  qmnetedgesfree(quadmesh::qmnet);
}

void qmregionreset() {
  quadmesh::qmregion = Qmregion{};
  qmresetpsurf();
  qmresetdual();
  qmnetreset();
  qmfactorreset();
}

}  // namespace hx
