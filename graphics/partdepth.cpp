// The depth range of the part's hidden-line picture: see partdepth.h.
#include "graphics/partdepth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/nodetable.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves3d.h"
#include "geometry/surftable.h"
#include "graphics/partwire.h"
#include "graphics/redraw.h"
#include "graphics/scenebox.h"
#include "graphics/srfproj.h"
#include "graphics/viewstate.h"
#include "part/bbstore.h"
#include "part/delflags.h"

namespace hx {

namespace {

// The shown surfaces by the kind of their display data.
void surfaces(const Scrwin& w, Zrange& r) {
  // Surface numbers start at 1. A surface adds nothing to the range unless its type is at least 1,
  // its display word is 1 and its offset is not negative.
  for (hxint s = 1; s <= nsurf; ++s) {
    const hxint t = srftype(s);
    if (t < 1 || srfentryword(s, srfword::display) != 1 || srfentryword(s, srfword::offset) < 0) continue;
    if (t == 24 || t == 61) {
      Srfdata d;
      hxint nq = 0, np = 0, xb = 0;
      if (!srffacets(s, d, nq, np, xb)) continue;
      // The scratch arrays are sized by the number of points, not of facets, because srfproject
      // fills one x, y and depth per point and the facets then index them.
      Srfscratch sc(np);
      if (!srfproject(sc, xb, np)) continue;
      const std::vector<std::int64_t> quads = srfquads(d, nq);
      zrfacets(quads.data(), nq, sc.wx, sc.wy, sc.depth, w, r);
    } else if (t == 15 || t == 27 || t == 28 || t == 62) {
      const Srfdata d = srfdata(s);
      hxint m = 0, n = 0, all = 0, ntri = 0;
      if (!srfmasked(d, m, n, all, ntri)) continue;
      // Nine words per triangle, packed without gaps: word k of triangle e sits at index 9 * (e -
      // 1) + k - 1, so word 1 of triangle 2 is at index 9.
      std::vector<std::int64_t> tris(static_cast<std::size_t>(9 * ntri));
      for (hxint e = 1; e <= ntri; ++e)
        for (hxint k = 1; k <= 9; ++k) tris[static_cast<std::size_t>(9 * (e - 1) + k - 1)] = srftriangle(d, m, n, all, e, k);
      Srfscratch sc(all);
      if (!srfproject(sc, d.p + 41, all)) continue;
      zrpatchmask(m, n, sc.wx, sc.wy, sc.depth, srfmask(d, all), tris.data(), ntri, w, r);
    } else if (t != stype::composite) {
      const Srfdata d = srfdata(s);
      const hxint m = d.i(1), n = d.i(2);
      // The points follow 40 leading words, three words each. A 3 x 4 grid therefore needs 40 + 36
      // = 76 words, and the length test must come before srfproject reads from word 41 on.
      if (m < 1 || n < 1 || !d.has(40 + 3 * m * n)) continue;
      Srfscratch sc(m * n);
      if (!srfproject(sc, d.p + 41, m * n)) continue;
      zrgrid(m, n, sc.wx, sc.wy, sc.depth, 0, w, r);
    }
  }
}

// The shown block-boundary interfaces as grids.
void interfaces(const Scrwin& w, Zrange& r) {
  for (hxint v = 1; v <= bbstorage.highest; ++v) {
    // The loop ends here instead of skipping the record: every later record would reach still
    // further past the end of the array.
    if (bbrec::words * v > walen(wa::bbifint)) break;
    // Only the last digit of the form word counts: 21 passes, 12 does not.
    if (bbrecword(v, bbrec::kind) != 1 || bbrecword(v, bbrec::form) % 10 != 1) continue;
    const hxint m = bbrecword(v, bbrec::m), n = bbrecword(v, bbrec::n), h = bbrecword(v, bbrec::offset);
    // The offset h counts the words before the first coordinate, so the points occupy words h + 1
    // to h + 3 * m * n, and all of them must lie inside the surface array.
    if (m < 1 || n < 1 || h < 0 || h + 3 * m * n > walen(wa::surfaces)) continue;
    Srfscratch sc(m * n);
    if (!srfproject(sc, h + 1, m * n)) continue;
    zrgrid(m, n, sc.wx, sc.wy, sc.depth, 0, w, r);
  }
}

// Curves take another route than the grids: their points are projected as packed x, y, z triples
// by projtriples and enter the range as one polyline.
void curves(const Scrwin& w, Zrange& r) {
  for (hxint c = 1; c <= crv3dtab.crv3dcount; ++c) {
    // Each curve has a 13-word record, curve 2 owning words 14 to 26. The length test stands first
    // so that the display word is not read beyond the array.
    if (13 * c > walen(wa::c3dptr) || waint(wa::c3dptr, 13 * (c - 1) + crv3dword::display) != 1) continue;
    const std::vector<double> pts = crv3dpoints(c);
    const hxint n = static_cast<hxint>(pts.size() / 3);
    if (n < 1) continue;
    std::vector<double> t(static_cast<std::size_t>(3 * n));
    const Viewstate& v = viewstate;
    projtriples(n, t.data(), pts.data(), v.axscale, v.zoom, v.angle);
    zrpolyline(t.data(), n, w, r);
  }
}

}  // namespace

// Builds the linear map from depth to raster units, (depth - depthbase) * depthscale. For a range
// 0 to 100 the pad is 0.5, the base -0.5 and the scale 32762 / 101, about 324.4, so the two ends
// land near 162 and 32600, clear of both limits.
Partraster partrasterof(const Zrange& r, double cut) {
  Partraster p;
  double lo = r.lo;
  const double hi = r.hi;
  if (hi - lo > 3.16e-18) {
    const double pad = 0.005 * (hi - lo);
    p.depthbase = lo - pad;
    p.depthscale = 32762.0 / (hi + pad - p.depthbase);
  } else {
    if (lo == 3.16e18) lo = 0.0;  // nothing was found
    // A range without usable extent gets a fixed window of 16.381 around lo, which avoids a
    // division by zero. The scale is then 2000 and lo itself falls on 16381, the middle of the
    // raster.
    p.depthbase = lo - 8.1905;
    p.depthscale = 32762.0 / ((lo + 8.1905) - p.depthbase);
  }
  // The cut goes through the same map as the depths. It is limited above at 32762 and tested below
  // before the conversion, since converting a double outside the integer range is undefined; minus
  // infinity ends as -32762.
  const double c = std::min(32762.0, (cut - p.depthbase) * p.depthscale);
  p.rastercut = std::isfinite(c) && c > -1e18 ? static_cast<hxint>(c) : -32762;
  return p;
}

// One Zrange is handed to every scan and only widened into a raster at the end, so a new kind of
// geometry must be scanned before partrasterof is called.
hxint partdepthrange() {
  Zrange r;
  const Scrwin w;
  const Viewstate& v = viewstate;
  Partwire p;
  // Faces, face lists and boundary regions need the gathered node coordinates. The outlines,
  // surfaces, interfaces and curves below do not, and are scanned even when the gathering fails.
  if (partwiregather(p, false)) {
    const Partgrid g = openpartgrid();
    zrpartfaces(g, p.wx, p.wy, p.depth, w, r);
    const Redrawstate& s = redrawstate;
    // The three lists take 4, 8 and 12 words per entry: counts of 10, 2 and 1 need 40 + 16 + 12 =
    // 68 words.
    const hxint need = 4 * s.facelists[0] + 8 * s.facelists[1] + 12 * s.facelists[2];
    if (s.facelists[0] >= 1 && walen(wa::specpoly) >= need)
      zrfacelists(wordptr(wabase(wa::specpoly)), s.facelists[0], s.facelists[1], s.facelists[2], g.x, g.y, g.z,
                  v.angle, v.zoom, w, r);
    forbbregions([&](const hxint* reg, const double* t, const double* m) {
      if (bfregionok(reg[0], reg[1], reg[2], reg[3], reg[4], reg[5])) zrregion(g, reg, m, t, v.angle, v.zoom, w, r);
    });
  }
  const hxint rows = parmget(parm::nodesize);
  if (rows >= 1 && walen(wa::work7) >= nodecols * rows && walen(wa::wirecoord) >= 1) {
    const std::int64_t* t = wordptr(wabase(wa::work7));
    auto col = [&](Nodecol c) { return Realarr(t + nodecolpos(rows, c, 1) - 1); };
    zroutlines(wordptr(wabase(wa::wirecoord)), col(Nodecol::x), col(Nodecol::y), col(Nodecol::z), v.angle, v.zoom,
               w, r);
  }
  surfaces(w, r);
  interfaces(w, r);
  curves(w, r);
  graphics::partraster = partrasterof(r, depthset.cut);
  return partraster.rastercut;
}

}  // namespace hx
