// The display data of the defined surfaces and their projected points: see
// srfproj.h.
#include "graphics/wireframe/srfproj.h"

#include <algorithm>
#include <bit>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/view/viewstate.h"

namespace hx {

// NaN and values beyond the limits fail the comparisons and give 0 before the cast. The cast cuts
// towards zero, so adding a half rounds to nearest for counts, which are not negative: 2.6 gives 3
// and 2.4 gives 2.
hxint srfround(double v) { return v > -1e18 && v < 1e18 ? static_cast<hxint>(v + 0.5) : 0; }

double Srfdata::d(hxint k) const { return has(k) ? wareal(wa::surfaces, p + k) : 0.0; }
hxint Srfdata::w(hxint k) const { return has(k) ? waint(wa::surfaces, p + k) : 0; }

// An unknown surface or a negative offset leaves p at -1. Then has() fails for every k, and d(),
// i() and w() all return 0.
Srfdata srfdata(hxint s) {
  Srfdata d;
  if (s < 1 || s > nsurf) return d;
  d.p = srfentryword(s, srfword::offset);
  d.len = walen(wa::surfaces);
  if (d.p < 0) d.p = -1;
  return d;
}

// The blocks lie in the order x, y, depth. Each scratch uses the same work array, so a second one
// overwrites the points of the first, and the pointers hold only until the work space grows again.
Srfscratch::Srfscratch(hxint count) : n(count) {
  waensuremin(wa::surfpiccoord, 3 * std::max<hxint>(count, 1));
  double* b = reinterpret_cast<double*>(wordptr(wabase(wa::surfpiccoord)));
  wx = b;
  wy = b + count;
  depth = b + 2 * count;
}

Projpoints Srfscratch::points() const {
  Projpoints p;
  p.wy = Realarr(wy);
  p.wx = Realarr(wx);
  p.depth = Realarr(depth);
  p.n = n;
  return p;
}

const double* srfreals(hxint word) {
  return reinterpret_cast<const double*>(wordptr(wabase(wa::surfaces) + word - 1));
}

bool srfproject(Srfscratch& sc, hxint first, hxint n) { return srfproject(sc, first, n, viewstate.angle); }

// With first 41 and n 4, x is in words 41 to 44, y in 45 to 48 and z in 49 to 52, so the array
// needs at least 52 words. The scratch must already hold n points; that is not checked here.
bool srfproject(Srfscratch& sc, hxint first, hxint n, double angle) {
  if (n < 1 || first < 1 || first + 3 * n - 1 > walen(wa::surfaces)) return false;
  const double* x = srfreals(first);
  const Viewstate& v = viewstate;
  projgrid(n, 1, sc.wy, sc.wx, sc.depth, x, x + n, x + 2 * n, v.axscale, v.zoom, angle);
  return true;
}

std::vector<std::int64_t> srfruns(const Srfdata& d, hxint start) {
  std::vector<std::int64_t> runs;
  for (hxint k = start; d.has(k); ++k) runs.push_back(d.w(k));
  return runs;
}

bool srffacets(hxint s, Srfdata& d, hxint& nq, hxint& np, hxint& xblock) {
  d = srfdata(s);
  if (d.p < 0) return false;
  nq = d.i(1);
  np = d.i(9);
  // Data word 10 is the integer position just before the node block.
  xblock = d.w(10) + 1;
  // The quadrilaterals are counted from p but the node block from the start of the array, so each
  // has its own test. Three facets take D(41) to D(52).
  return nq >= 0 && np >= 1 && xblock >= 1 && xblock + 3 * np - 1 <= d.len && d.has(40 + 4 * nq);
}

bool srfmasked(const Srfdata& d, hxint& m, hxint& n, hxint& t, hxint& ntri) {
  if (d.p < 0) return false;
  m = d.i(1);
  n = d.i(2);
  t = m * n + std::max<hxint>(d.i(21), 0);
  ntri = std::max<hxint>(d.i(22), 0);
  if (m < 1 || n < 1) return false;
  // The mask has one bit per grid point, rounded up to whole words. A 10 x 7 grid with 2 extra
  // points has t = 72: coordinates in D(41) to D(256), the mask in D(257) and D(258), triangles
  // from D(259).
  const hxint maskwords = (m * n - 1) / 64 + 1;
  return d.has(3 * t + 40 + maskwords + 9 * ntri);
}

// Points into the work space itself, so it must be fetched again after any growth.
const std::int64_t* srfmask(const Srfdata& d, hxint t) { return wordptr(wabase(wa::surfaces) + d.p + 3 * t + 41 - 1); }

hxint srftriangle(const Srfdata& d, hxint m, hxint n, hxint t, hxint e, hxint k) {
  return d.w(3 * t + 41 + (m * n - 1) / 64 + 1 + 9 * (e - 1) + (k - 1));
}

bool srfpatch(hxint s, Srfpatch& p) {
  const hxint type = srftype(s);
  if (type != 15 && type != 27 && type != 28 && type != 62) return false;
  const Srfdata d = srfdata(s);
  if (!srfmasked(d, p.m, p.n, p.t, p.ntri)) return false;
  const hxint maskwords = (p.m * p.n - 1) / 64 + 1, mask = 3 * p.t + 41, tri = mask + maskwords;
  p.mask.assign(static_cast<std::size_t>(maskwords), 0);
  for (hxint k = 0; k < maskwords; ++k) p.mask[static_cast<std::size_t>(k)] = d.w(mask + k);
  p.tris.assign(static_cast<std::size_t>(9 * p.ntri), 0);
  for (hxint k = 0; k < 9 * p.ntri; ++k) p.tris[static_cast<std::size_t>(k)] = d.w(tri + k);
  p.runs.clear();
  // The runs lie where data word 23 says, after the data proper.
  const hxint len = walen(wa::surfaces);
  hxint at = d.w(23) + 1;
  while (at >= 1 && at <= len) {
    const hxint c = waint(wa::surfaces, at);
    // Comparing with len - at keeps a damaged count from running past the array. A run at word 100
    // with count 3 copies words 100 to 103, count included, and the next starts at 104.
    if (c < 1 || c > len - at) break;
    for (hxint k = 0; k <= c; ++k) p.runs.push_back(waint(wa::surfaces, at + k));
    at += c + 1;
  }
  return true;
}

std::vector<std::int64_t> srfquads(const Srfdata& d, hxint nq) {
  std::vector<std::int64_t> quads(static_cast<std::size_t>(4 * std::max<hxint>(nq, 0)));
  for (std::size_t k = 0; k < quads.size(); ++k) quads[k] = d.w(41 + static_cast<hxint>(k));
  return quads;
}

bool gridsurface(hxint n, bool part) {
  const hxint t = srftype(n);
  if (t < 1 || srfentryword(n, srfword::display) != 1 || srfentryword(n, srfword::offset) < 0) return false;
  return t != 24 && t != 61 && t != 15 && t != 27 && t != 28 && t != 62 && (part || t != 60) && t != stype::composite;
}
bool facetsurface(hxint n) {
  const hxint t = srftype(n);
  return (t == 24 || t == 61) && srfentryword(n, srfword::display) == 1 && srfentryword(n, srfword::offset) >= 0;
}
bool patchsurface(hxint n) {
  const hxint t = srftype(n);
  return (t == 15 || t == 27 || t == 28 || t == 62) && srfentryword(n, srfword::display) == 1 &&
         srfentryword(n, srfword::offset) >= 0;
}
// A 5 x 4 grid needs data up to D(100): 40 words, then 60 coordinates. m and k may already be
// overwritten when the result is false.
bool gridsize(hxint n, hxint& m, hxint& k) {
  const Srfdata d = srfdata(n);
  if (d.p < 0) return false;
  m = d.i(1), k = d.i(2);
  return m >= 1 && k >= 1 && d.has(40 + 3 * m * k);
}

}  // namespace hx
