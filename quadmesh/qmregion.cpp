// The region of the quadrilateral mesher and the mesh it gives back: see
// qmregion.h.
#include "quadmesh/qmregion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "meshgen/attach/projcurve.h"
#include "quadmesh/cut/cutline.h"
#include "quadmesh/cut/psurfcut.h"
#include "quadmesh/factors/factordrv.h"
#include "quadmesh/factors/factout.h"
#include "quadmesh/network/netrec.h"
#include "quadmesh/qmcurvecheck.h"
#include "quadmesh/psurf/chordrec.h"
#include "quadmesh/psurf/dualsmooth.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/stitch/psurfstitch.h"
#include "quadmesh/stitch/refineuv.h"

namespace hx {

namespace {

Qmfill& fillfn() {
  static Qmfill f;  // set by qmsetfill only: the tests' canned meshes
  return f;
}

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

}  // namespace

void qmsetfill(Qmfill fill) { fillfn() = std::move(fill); }

void qmfreecurves() {
  quadmesh::qmregion.curves.clear();
  quadmesh::qmregion.frame = Qmframe{};
}

void qmaddcurve(const double* x, const double* y, const double* z, hxint n, hxint kind) {
  Qmcurve c;
  c.kind = kind;
  for (hxint k = 0; k < n; ++k) c.pts.push_back(quadmesh::qmregion.frame.local({x[k], y[k], z[k]}));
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
  const auto failed = [&] {
    r.psurfs.clear();
    r.current = Qmpsurf{};
    return 1;
  };
  // The curves back in space; the outline given here is the one the
  // region is bounded by.
  for (Qmcurve& c : r.curves)
    for (Vec3& p : c.pts) p = r.frame.world(p);
  if (!r.curves.empty() && static_cast<hxint>(r.curves[0].pts.size()) == n)
    for (hxint k = 0; k < n; ++k) r.curves[0].pts[at(k)] = {x[k], y[k], z[k]};
  // The region's frame, from its curves (or the outline alone): the
  // curves, the outline and the polygon surfaces are moved into it.
  std::vector<Vec3> all;
  for (const Qmcurve& c : r.curves) all.insert(all.end(), c.pts.begin(), c.pts.end());
  if (r.curves.empty())
    for (hxint k = 0; k < n; ++k) all.push_back({x[k], y[k], z[k]});
  // The frame moves a region far out to its own centre exactly, and the
  // mesher works there with all the places a double has: only an outline
  // whose coordinates are spaced wider than the cut's tolerance (a
  // ten-thousandth of its box's diagonal) at its largest coordinate, so
  // that points the cut tells apart may stand in one place, lies too far
  // out to be cut.
  if (n > 0 && !r.psurfs.empty()) {
    Vec3 lo{x[0], y[0], z[0]}, hi = lo;
    double cmax = 0.0;
    for (hxint k = 0; k < n; ++k) {
      const Vec3 p{x[k], y[k], z[k]};
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
      cmax = std::max(cmax, maxabs(p));
    }
    const double width = maxabs(hi - lo);
    const double spacing = std::nextafter(cmax, HUGE_VAL) - cmax;
    if (width > 0.0 && !(spacing <= 1e-4 * norm(hi - lo))) {
      char text[200];
      std::snprintf(text, sizeof text,
                    " error - the quad mesher's region is %.6g wide at coordinates up to %.6g: too far out to be cut",
                    width, cmax);
      putmsgtext(text);
      return failed();
    }
  }
  // A region on a plane turned from the axes is meshed in the plane's own
  // axes.
  Vec3 planenormal{};
  if (!all.empty() && surface >= 1 && (srftype(surface) == stype::plane || srftype(surface) == stype::iplane)) {
    Vec3 foot{};
    srfprojnorm(all[0], surface, foot, planenormal);
  }
  r.frame = qmframeof(all, planenormal);
  for (Qmcurve& c : r.curves)
    for (Vec3& p : c.pts) p = r.frame.local(p);
  for (Qmpsurf& s : r.psurfs)
    for (hxint k = 0; k < static_cast<hxint>(s.x.size()); ++k) s.setpos(k, r.frame.local(s.pos(k)));
  std::vector<double> lx(at(std::max<hxint>(n, 0))), ly(lx.size()), lz(lx.size());
  for (hxint k = 0; k < n; ++k) {
    const Vec3 p = r.frame.local({x[k], y[k], z[k]});
    lx[at(k)] = p.x, ly[at(k)] = p.y, lz[at(k)] = p.z;
  }
  for (Qmpsurf& s : r.psurfs) psurfbins(s);
  double hedge = 1e20;
  if (r.psurfs.empty()) return 0;
  if (!qmcurvesdistinct(r.psurfs, r.curves)) return failed();
  if (!psurfcut(r.psurfs, lx.data(), ly.data(), lz.data(), n, hedge)) return failed();
  // Two or more surfaces are stitched into one, within a hundredth of the
  // smallest element scale the cut met.
  // An outline that runs along a surface's own boundary cuts nothing: the
  // region is then the surface that holds the outline, and the others lie
  // apart from it.
  const auto uncut = [&] {
    for (const Qmpsurf& s : r.psurfs)
      if (std::any_of(s.bndcode.begin(), s.bndcode.end(), [](std::int64_t w) { return w != 0; })) return false;
    return true;
  };
  if (r.psurfs.size() >= 2 && n > 0 && uncut()) {
    Vec3 p{lx[0], ly[0], lz[0]};
    hxint which = 0;
    Qmfoot foot;
    if (psurfnearest(r.psurfs, p, which, foot) && which >= 0 && at(which) < r.psurfs.size()) {
      Qmpsurf held = std::move(r.psurfs[at(which)]);
      r.psurfs.clear();
      r.psurfs.push_back(std::move(held));
    }
  }
  if (r.psurfs.size() >= 2) {
    if (!psurfstitch(r.psurfs, 0.01 * hedge, r.current)) return failed();
  } else {
    r.current = std::move(r.psurfs.front());
    r.psurfs.clear();
  }
  if (r.current.nelem() <= qmsmallsurf) {
    if (!psurfsetup(r.current)) return failed();
    r.current = qmrefinesurf(r.current);
  }
  if (!psurfsetup(r.current)) return failed();
  // Every later curve lies inside the outline: one that lies on the
  // surface outside it (a hole round the outline) bounds nothing of the
  // region, and the network cannot join it to the outline. A closed curve
  // that crosses the outline has been refused as a crossing; an open one
  // (kind 1) is looked at point by point, so that one running out of the
  // region is refused at its first point outside.
  for (std::size_t c = 1; c < r.curves.size(); ++c) {
    const std::size_t npts = r.curves[c].pts.size();
    const std::size_t last = r.curves[c].kind == 1 ? npts : std::min<std::size_t>(npts, 1);
    for (std::size_t k = 0; k < last; ++k) {
      const Vec3 p = r.curves[c].pts[k];
      const Qmfoot f = qmevalsrf(r.current, p, 0.0);
      if (f.elem >= 0 && f.status >= 0) continue;
      const Vec3 w = r.frame.world(p);
      char text[200];
      std::snprintf(text, sizeof text,
                    k == 0 ? " error - boundary curve %lld of the quad mesher's region lies outside its outline (its"
                             " point %.6g, %.6g, %.6g)"
                           : " error - boundary curve %lld of the quad mesher's region runs outside its outline (its"
                             " point %.6g, %.6g, %.6g)",
                    static_cast<long long>(c + 1), w.x, w.y, w.z);
      putmsgtext(text);
      return failed();
    }
  }
  // A plane's polygon surface is the plane itself over the region: the
  // mesher's steps project onto it alone. Any other surface is the one its
  // polygons stand for.
  const hxint type = surface >= 1 ? srftype(surface) : 0;
  r.current.id = type == stype::plane || type == stype::iplane ? 0 : surface;
  r.hascurrent = true;
  return 0;
}

void qmfactordrv(hxint& nq, hxint& nn, hxint& status) {
  Qmregion& r = quadmesh::qmregion;
  r.offsurface = Warnlimit(Msgcount::none);
  const Closeatend said(r.offsurface, [](hxint n) {
    return " warning - there were " + std::to_string(n) + " numerical errors when intersecting 3 surfaces";
  });
  nq = nn = 0;
  status = qmgaveup;
  r.mesh = Qmmesh{};
  if (r.curves.empty()) return;
  Qmmesh m;
  if (!fillfn()) {
    if (const hxint st = qmfactormesh(r, quadmesh::qmnet, m); st != qmfilled) {
      status = st;
      return;
    }
  } else if (!fillfn()(r, m)) {
    status = qmoddboundary;
    return;
  }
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
  // The outline's points are nodes 1..n; the hole curves' node numbers go
  // into the curve list, which the collapse and the part builders read.
  for (std::size_t k = 0; k < r.curves[0].nodenum.size(); ++k) r.curves[0].nodenum[k] = static_cast<hxint>(k) + 1;
  for (std::size_t c = 0; c < m.holes.size(); ++c) r.curves[c + 1].nodenum = std::move(m.holes[c]);
  m.holes.clear();
  r.mesh = std::move(m);
  nq = static_cast<hxint>(r.mesh.quads.size());
  nn = nodes;
  status = qmfilled;
}

void qmnodesout(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z, std::vector<hxint>& quads) {
  const Qmmesh& m = qmregion.mesh;
  x.resize(m.nodes.size()), y.resize(m.nodes.size()), z.resize(m.nodes.size());
  quads.resize(4 * m.quads.size());
  for (std::size_t k = 0; k < m.nodes.size(); ++k) {
    const Vec3 p = qmregion.frame.world(m.nodes[k]);
    x[k] = p.x;
    y[k] = p.y;
    z[k] = p.z;
  }
  for (std::size_t q = 0; q < m.quads.size(); ++q)
    for (std::size_t c = 0; c < 4; ++c) quads[4 * q + c] = m.quads[q][c];
}

void qmcurvenodeget(hxint k, std::vector<hxint>& out) {
  const auto& curves = qmregion.curves;
  out.clear();
  if (k < 1 || at(k) >= curves.size()) return;
  out = curves[at(k)].nodenum;
}

void qmcurverenum(const std::vector<hxint>& map) {
  auto& curves = quadmesh::qmregion.curves;
  for (std::size_t c = 1; c < curves.size(); ++c)
    for (hxint& m : curves[c].nodenum)
      if (m >= 1 && at(m) <= map.size()) m = map[at(m - 1)] + 1;
}

void qmcurvekeep(std::vector<char>& keep) {
  const auto& curves = qmregion.curves;
  if (curves.empty()) return;
  for (std::size_t i = 0; i < curves[0].pts.size() && i < keep.size(); ++i) keep[i] = 1;
  for (std::size_t c = 1; c < curves.size(); ++c)
    for (const hxint m : curves[c].nodenum)
      if (m >= 1 && at(m) <= keep.size()) keep[at(m - 1)] = 1;
}

void qmcurvepts(hxint k, std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) {
  const auto& curves = qmregion.curves;
  x.clear(), y.clear(), z.clear();
  if (k < 0 || at(k) >= curves.size()) return;
  for (const Vec3& q : curves[at(k)].pts) {
    const Vec3 p = qmregion.frame.world(q);
    x.push_back(p.x), y.push_back(p.y), z.push_back(p.z);
  }
}

void quadcollapse(double* x, double* y, double* z, hxint* quads, hxint& nn, hxint& nq, double ratio,
                  double minsize, hxint nkeep) {
  if (ratio == 0.0 && minsize == 0.0) return;
  if (nn <= 0 || nq <= 0) return;
  for (hxint k = 0; k < 4 * nq; ++k)
    if (quads[k] < 1 || quads[k] > nn) return;  // not a mesh of these nodes
  // Node numbers from 0 inside; the outline and the hole curves' nodes are
  // fixed.
  const std::size_t entries = at(4 * nq);
  for (std::size_t k = 0; k < entries; ++k) --quads[k];
  std::vector<char> fixed(at(nn), 0);
  for (hxint k = 0; k < std::min(nkeep, nn); ++k) fixed[at(k)] = 1;
  // The hole curves' nodes; the outline's are the first nkeep.
  {
    std::vector<char> curve(at(nn), 0);
    qmcurvekeep(curve);
    const std::size_t n = qmregion.curves.empty() ? 0 : qmregion.curves[0].pts.size();
    for (std::size_t k = std::min(n, curve.size()); k < curve.size(); ++k) fixed[k] = fixed[k] | curve[k];
  }
  const double R = ratio > 1.0 ? ratio : 0.0, L = minsize > 0.0 ? minsize : 1e20;
  // parent[k] < k: the node k merges into, -1 none.
  std::vector<hxint> parent(at(nn), -1);
  for (hxint q = 0; q < nq; ++q) {
    const hxint* s = quads + 4 * q;
    double longest = -1.0, shortest = 1e20;
    int edge = -1;
    bool repeated = false;
    for (int k = 0; k < 4 && !repeated; ++k) {
      const hxint a = s[k], b = s[(k + 1) % 4];
      if (a == b) {
        repeated = true;
        break;
      }
      const double l2 = (x[a] - x[b]) * (x[a] - x[b]) + (y[a] - y[b]) * (y[a] - y[b]) + (z[a] - z[b]) * (z[a] - z[b]);
      longest = std::max(longest, l2);
      if (l2 < shortest) shortest = l2, edge = k;
    }
    if (repeated || edge < 0) continue;
    if (longest > 0.0) longest = std::sqrt(longest);
    if (shortest > 0.0) shortest = std::sqrt(shortest);
    if (!(longest > R * shortest && shortest <= L)) continue;
    hxint d = std::min(s[edge], s[(edge + 1) % 4]);
    const hxint e = std::max(s[edge], s[(edge + 1) % 4]);
    bool both = false;
    while (parent[at(d)] != -1) {
      if (fixed[at(e)] != 0 && fixed[at(d)] != 0) {
        both = true;
        break;
      }
      d = parent[at(d)];
    }
    if (both) continue;
    if (fixed[at(e)] == 0 || fixed[at(d)] == 0) parent[at(e)] = d;
  }
  // New numbers in node order; a fixed node's place wins its merge.
  hxint kept = 0;
  for (hxint k = 0; k < nn; ++k) {
    const hxint r = parent[at(k)];
    if (r == -1) {
      parent[at(k)] = kept++;
      continue;
    }
    if (fixed[at(k)] != 0) x[r] = x[k], y[r] = y[k], z[r] = z[k];
    parent[at(k)] = parent[at(r)];
  }
  for (std::size_t k = 0; k < entries; ++k) quads[k] = parent[at(quads[k])];
  hxint t = -1;
  for (hxint k = 0; k < nn; ++k)
    if (parent[at(k)] > t) {
      ++t;
      if (t < k) x[t] = x[k], y[t] = y[k], z[t] = z[k];
    }
  nn = t + 1;
  // A quad that lost one edge is a triangle with its repeated node last;
  // one that lost more goes.
  hxint left = 0;
  for (hxint q = 0; q < nq; ++q) {
    const hxint a = quads[4 * q], b = quads[4 * q + 1], c = quads[4 * q + 2], d = quads[4 * q + 3];
    const int pairs = (a == b) + (b == c) + (c == d) + (d == a);
    if (pairs > 1) continue;
    hxint* o = quads + 4 * left;
    if (pairs == 0) {
      o[0] = a, o[1] = b, o[2] = c, o[3] = d;
    } else if (a == b) {
      o[0] = a, o[1] = c, o[2] = d, o[3] = d;
    } else if (b == c) {
      o[0] = a, o[1] = b, o[2] = d, o[3] = d;
    } else {
      o[0] = a, o[1] = b, o[2] = c, o[3] = c;
    }
    ++left;
  }
  nq = left;
  qmcurverenum(parent);
  for (std::size_t k = 0; k < at(4 * nq); ++k) ++quads[k];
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
  dualgenreset();
  dualsmoothreset();
  qmnetreset();
  qmfactorreset();
}

}  // namespace hx
