// The point data of a surface: see srfdata.h.
#include "geometry/surfaces/srfdata.h"

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/polyproj.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

namespace {

// Data word w of a surface whose data start after array-46 word off.
double dword(hxint off, hxint w) { return wareal(wa::surfaces, off + w); }

// Tests only the last word of a range; the start is covered because srfdataof refuses a negative
// offset first.
bool within(hxint last) { return last >= 0 && last <= walen(wa::surfaces); }

}  // namespace

// Any positive type not listed here, even an unknown code, counts as a grid.
Srfkind srfkindof(hxint type) {
  switch (type) {
    case 1: case 4: case 9: case 10: case 11: case 12: return Srfkind::noedges;
    case 15: case 27: case 28: case 62: return Srfkind::masked;
    case 24: case 61: return Srfkind::facet;
    default: return type < 1 ? Srfkind::undefined : Srfkind::grid;
  }
}

// The coordinates lie in three runs of npts words, so for a masked patch the stride includes the
// extra points. k is not checked.
Vec3 Srfdata::point(hxint k) const {
  return {wareal(wa::surfaces, xbase + k), wareal(wa::surfaces, xbase + npts + k),
          wareal(wa::surfaces, xbase + 2 * npts + k)};
}

hxint Srfdata::facetnode(hxint f, hxint c) const {
  return waint(wa::surfaces, facetat + 4 * (f - 1) + c);
}

Srfdata srfdataof(hxint s) {
  Srfdata d;
  if (s < 1 || s > nsurf) return d;
  d.type = srftype(s);
  d.kind = srfkindof(d.type);
  if (d.kind == Srfkind::undefined || d.kind == Srfkind::noedges) return d;
  const hxint off = srfentryword(s, srfword::offset);
  // The header words must lie inside the array before the counts in them are read.
  if (off < 0 || !within(off + 40)) return d;
  if (d.kind == Srfkind::facet) {
    d.nfacets = srfint(dword(off, 1));
    d.npts = srfint(dword(off, 9));
    const hxint a = waint(wa::surfaces, off + 10);
    if (d.nfacets < 0 || d.npts < 1 || !within(a + 3 * d.npts)) return d;
    d.xbase = a;
    d.facetat = off + 40;
    const hxint w = off + 4 * d.nfacets + d.npts + 41;
    if (!within(w)) return d;
    // With off = 0, 2 facets, 6 nodes and 10 in word w = 55, the chains start at 6 + 8 + 10 + 45 =
    // 69.
    const hxint bnd = off + d.npts + 4 * d.nfacets + waint(wa::surfaces, w) + 45;
    // Chains out of range leave bndat 0, but the points and facets stay usable.
    d.bndat = within(bnd) ? bnd : 0;
    d.hasdata = true;
    return d;
  }
  d.nu = srfint(dword(off, 1));
  d.nv = srfint(dword(off, 2));
  if (d.nu < 1 || d.nv < 1) return d;
  d.npts = d.nu * d.nv;
  if (d.kind == Srfkind::masked) {
    d.nextra = srfint(dword(off, 21));
    if (d.nextra < 0) return d;
    d.npts += d.nextra;
    const hxint b = waint(wa::surfaces, off + 23);
    d.bndat = within(b + 1) ? b + 1 : 0;
  }
  // A return here leaves counts and perhaps bndat filled in, so callers must test hasdata before
  // reading points.
  if (!within(off + 40 + 3 * d.npts)) return d;
  d.xbase = off + 40;
  d.hasdata = true;
  return d;
}

// Walks the lists from the first, as each start is known only from the counts before it. On false,
// pts may hold part of a list.
bool srfboundary(const Srfdata& d, hxint e, std::vector<hxint>& pts) {
  pts.clear();
  if (!d.hasdata || d.bndat == 0 || e < 1) return false;
  hxint at = d.bndat;
  for (hxint list = 1;; ++list) {
    if (!within(at)) return false;
    const hxint c = waint(wa::surfaces, at);
    if (c < 1 || !within(at + c)) return false;
    if (list == e) {
      for (hxint q = 1; q <= c; ++q) {
        hxint p = waint(wa::surfaces, at + q);
        // With a 3 by 4 grid, extra point 2 becomes point 14.
        if (d.kind == Srfkind::masked) p += d.nu * d.nv;
        if (p < 1 || p > d.npts) return false;
        pts.push_back(p);
      }
      return true;
    }
    // Since c is at least 1, each step moves forward and the walk ends at the array's end at the
    // latest.
    at += c + 1;
  }
}

std::vector<double> srfgridside(const Srfdata& d, hxint e) {
  std::vector<double> out;
  if (!d.hasdata || e < 1 || e > 4) return out;
  const bool alongi = e == 1 || e == 3;
  const hxint n = alongi ? d.nu : d.nv;
  out.reserve(static_cast<std::size_t>(3 * n));
  for (hxint q = 1; q <= n; ++q) {
    // With nu = 4, side 2 takes (4, 1), (4, 2) and so on, which are points 4, 8 and on.
    const hxint i = alongi ? q : (e == 2 ? d.nu : 1);
    const hxint j = alongi ? (e == 1 ? 1 : d.nv) : q;
    const Vec3 p = d.gridpt(i, j);
    out.insert(out.end(), {p.x, p.y, p.z});
  }
  return out;
}

bool srfedgeproj(hxint s, hxint e, Vec3& p, double& dist) {
  const Srfdata d = srfdataof(s);
  std::vector<double> pts;
  if (d.kind == Srfkind::grid) {
    pts = srfgridside(d, e);
  } else if (d.kind == Srfkind::masked || d.kind == Srfkind::facet) {
    std::vector<hxint> list;
    // A partly filled list from a failed call is dropped, leaving pts empty and p unchanged.
    if (srfboundary(d, e, list))
      for (const hxint q : list) {
        const Vec3 v = d.point(q);
        pts.insert(pts.end(), {v.x, v.y, v.z});
      }
  }
  if (pts.empty()) return false;
  hxint seg = 0;
  double frac = 0.0;
  projpolyline(p.x, p.y, p.z, pts.data(), static_cast<hxint>(pts.size() / 3), seg, frac, dist);
  return true;
}

}  // namespace hx
