// The band triangulation as the trimmed-surface builders call it: see
// bandmesh.h.
#include "geometry/trimming/bandmesh.h"

#include <algorithm>
#include <cmath>

#include "geometry/trimming/gridgeom.h"
#include "geometry/trimming/trimband.h"
#include "part/bitfield.h"

namespace hx {

namespace {

// The arguments of one call: everything but the capacities is laid out
// afresh, since a call moves the loop points and overwrites the grid.
void layout(const std::vector<double>& U, const std::vector<double>& V, const std::vector<std::vector<Uvpt>>& loops,
            Trimband& a) {
  const auto nx = static_cast<hxint>(U.size()), ny = static_cast<hxint>(V.size());
  hxint P = 1;
  a.loopst.assign(1, 1);
  for (const auto& l : loops) {
    P += static_cast<hxint>(l.size()) + 1;
    a.loopst.push_back(P);
  }
  a.ldpts = P - 1;
  a.nloops = static_cast<hxint>(loops.size());
  a.nholes = a.nloops - 1;
  a.pts.assign(static_cast<std::size_t>(2 * a.ldpts), 0.0);
  a.bndsecs.clear();
  for (std::size_t l = 0; l < loops.size(); ++l) {
    const hxint s = a.loopst[l], e = a.loopst[l + 1] - 1;
    for (hxint k = s; k < e; ++k) {
      const Uvpt p = loops[l][static_cast<std::size_t>(k - s)];
      a.pts[static_cast<std::size_t>(k - 1)] = p.u;
      a.pts[static_cast<std::size_t>(a.ldpts + k - 1)] = p.v;
    }
    a.bndsecs.push_back(s);
    a.bndsecs.push_back(e);
  }
  a.loopst0 = a.loopst;
  a.xbrk = U;
  a.ybrk = V;
  // The padded grid: one interval beyond each end.
  a.vu.assign(static_cast<std::size_t>((nx + 2) * (ny + 2)), 0.0);
  a.vv.assign(a.vu.size(), 0.0);
  auto pad = [](const std::vector<double>& b, hxint i) {
    const auto n = static_cast<hxint>(b.size());
    if (i == 0) return n > 1 ? 2 * b[0] - b[1] : b[0] - 1.0;
    if (i == n + 1) return n > 1 ? 2 * b[static_cast<std::size_t>(n - 1)] - b[static_cast<std::size_t>(n - 2)] : b[0] + 1.0;
    return b[static_cast<std::size_t>(i - 1)];
  };
  for (hxint j = 0; j <= ny + 1; ++j)
    for (hxint i = 0; i <= nx + 1; ++i) {
      a.vu[static_cast<std::size_t>((nx + 2) * j + i)] = pad(U, i);
      a.vv[static_cast<std::size_t>((nx + 2) * j + i)] = pad(V, j);
    }
  a.areamax = bandareamax, a.edgemax = bandedgemax, a.ratiomax = bandratiomax;
  a.areamin = bandareamin, a.sidetol = bandsidetol;
}

}  // namespace

hxint trimbandmesh(const std::vector<double>& U, const std::vector<double>& V,
                   const std::vector<std::vector<Uvpt>>& loops, Trimmesh& out) {
  out = Trimmesh{};
  const auto nx = static_cast<hxint>(U.size()), ny = static_cast<hxint>(V.size());
  if (nx < 2 || ny < 2 || loops.empty()) return trimbadloop;
  for (std::size_t i = 1; i < U.size(); ++i)
    if (!(U[i] > U[i - 1])) return trimbadloop;
  for (std::size_t j = 1; j < V.size(); ++j)
    if (!(V[j] > V[j - 1])) return trimbadloop;
  // The loops on the grid (points beyond it go onto its edge), without
  // repeated points; one of fewer than three points or of no area encloses
  // nothing, and loops that cross cannot be meshed.
  std::vector<std::vector<Uvpt>> clean;
  for (const auto& l : loops) {
    std::vector<Uvpt> c;
    for (Uvpt p : l) {
      if (!std::isfinite(p.u) || !std::isfinite(p.v)) return trimbadloop;
      p.u = std::clamp(p.u, U.front(), U.back());
      p.v = std::clamp(p.v, V.front(), V.back());
      if (c.empty() || c.back().u != p.u || c.back().v != p.v) c.push_back(p);
    }
    while (c.size() > 1 && c.back().u == c.front().u && c.back().v == c.front().v) c.pop_back();
    double area = 0.0;
    for (std::size_t k = 0; k < c.size(); ++k)
      area += c[k].u * c[(k + 1) % c.size()].v - c[(k + 1) % c.size()].u * c[k].v;
    if (c.size() < 3 || area == 0.0) return trimbadloop;
    clean.push_back(std::move(c));
  }
  if (loopscross(clean)) return trimcross;
  // The first capacities from the input: the loops' length in cells bounds
  // the split points and the frontier; refinement adds at most 2000 points.
  Trimband a;
  layout(U, V, clean, a);
  double len = 0.0;
  for (hxint l = 1; l <= a.nloops; ++l)
    for (hxint k = a.loopst[static_cast<std::size_t>(l - 1)]; k < a.loopst[static_cast<std::size_t>(l)] - 1; ++k) {
      const auto k0 = static_cast<std::size_t>(k - 1), k1 = (k < a.loopst[static_cast<std::size_t>(l)] - 2) ? k0 + 1
                                                        : static_cast<std::size_t>(a.loopst[static_cast<std::size_t>(l - 1)] - 1);
      double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
      xy2grid(a.pts[k0], a.pts[k0 + static_cast<std::size_t>(a.ldpts)], U, V, u0, v0);
      xy2grid(a.pts[k1], a.pts[k1 + static_cast<std::size_t>(a.ldpts)], U, V, u1, v1);
      len += std::hypot(u1 - u0, v1 - v0);
    }
  const hxint P = a.ldpts + 1, L = static_cast<hxint>(std::ceil(std::min(len, 1e9)));
  const hxint frontier = std::min(nx * ny, 8 * L + 16 * a.nloops + 64);
  const hxint verts = 4 + frontier + 2 * P + 3 * L + 3000;
  a.maxvert = std::max(nx * ny + 4, verts);
  a.maxtri = 2 * verts + 16;
  a.maxlist = std::max<hxint>(320, 24 * (nx + ny) + 2400);
  a.maxiwork = 4000 + 3 * verts + 5 * a.maxtri + 4 * L;
  hxint st = bandinput;
  for (int call = 0; call < 3; ++call) {
    if (call > 0) layout(U, V, clean, a);
    st = trimband(a);
    if (st != bandiwork && st != bandtris && st != bandverts && st != bandlists) break;
  }
  if (st == bandinput) return trimbadloop;
  if (st != bandok) return trimcross;
  // The interior cells, the vertices, the triangles and one run per loop.
  out.on.assign(static_cast<std::size_t>((nx - 1) * (ny - 1)), false);
  bool anyon = false;
  for (hxint j = 1; j < ny; ++j)
    for (hxint i = 1; i < nx; ++i)
      if (bfget1(a.cellbits.data(), (j - 1) * (nx - 1) + (i - 1)))
        out.on[static_cast<std::size_t>((ny - 1) * (i - 1) + (j - 1))] = true, anyon = true;
  if (!anyon && a.tris.empty()) return trimnocut;
  for (hxint k = 0; k < a.nvert; ++k) out.vert.push_back({a.vu[static_cast<std::size_t>(k)], a.vv[static_cast<std::size_t>(k)]});
  out.tri = a.tris;
  for (hxint l = 1; l <= a.nloops; ++l) {
    std::vector<hxint> run;
    for (hxint p = a.loopst[static_cast<std::size_t>(l - 1)]; p < a.loopst[static_cast<std::size_t>(l)]; ++p)
      run.push_back(a.iwork[static_cast<std::size_t>(p - 1)]);
    out.runs.push_back(std::move(run));
  }
  return trimok;
}

}  // namespace hx
