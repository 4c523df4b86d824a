// The depth range of the part's hidden-line picture: see partdepth.h.
#include "graphics/view/partdepth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/nodetable.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/display/redraw.h"
#include "graphics/view/projpart.h"
#include "graphics/view/scenebox.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/fitview.h"
#include "graphics/wireframe/partwire.h"
#include "graphics/wireframe/srfproj.h"
#include "part/bbstore.h"
#include "part/delflags.h"
#include "part/partidx.h"

namespace hx {

namespace {

// What the part picture shows besides the part itself, each item projected
// with the given perspective angle and handed to the sink: the shown
// surfaces by the kind of their display data (facets, masked patches,
// grids), the shown block-boundary interfaces as grids and the shown 3D
// curves as polylines.
template <class Sink>
void surfaces(double angle, Sink& sink) {
  // The kind of display data picks the sink call: the facet and patch types are named by number,
  // composites hand over nothing, and the remaining types are read as grids. Data that is absent
  // or cannot be projected skips that surface alone.
  for (hxint s = 1; s <= nsurf; ++s) {
    const hxint t = srftype(s);
    if (t < 1 || srfentryword(s, srfword::display) != 1 || srfentryword(s, srfword::offset) < 0) continue;
    if (t == 24 || t == 61) {
      Srfdata d;
      hxint nq = 0, np = 0, xb = 0;
      if (!srffacets(s, d, nq, np, xb)) continue;
      Srfscratch sc(np);
      if (!srfproject(sc, xb, np, angle)) continue;
      const std::vector<std::int64_t> quads = srfquads(d, nq);
      sink.facets(quads.data(), nq, np, sc);
    } else if (t == 15 || t == 27 || t == 28 || t == 62) {
      (void)forsrfpatch(s, angle, [&sink](const Srfscratch& sc, const Srfpatch& p) {
        sink.patch(p.m, p.n, sc, p.mask.data(), p.tris.data(), p.ntri);
      });
    } else if (t != stype::composite) {
      const Srfdata d = srfdata(s);
      const hxint m = d.i(1), n = d.i(2);
      // A grid's coordinates follow 40 leading words, three for each point: a 3 x 4 grid needs 76
      // words and its points start at word 41.
      if (m < 1 || n < 1 || !d.has(40 + 3 * m * n)) continue;
      Srfscratch sc(m * n);
      if (!srfproject(sc, d.p + 41, m * n, angle)) continue;
      sink.grid(m, n, sc);
    }
  }
}

template <class Sink>
void interfaces(double angle, Sink& sink) {
  for (hxint v = 1; v <= bbstorage.highest; ++v) {
    // Records lie one after another, so once one would end past the array the later ones would
    // too, and the loop can stop.
    if (bbrec::words * v > walen(wa::bbifint)) break;
    // Only the last decimal digit of the form word counts here: 21 passes, 12 does not.
    if (bbrecword(v, bbrec::kind) != 1 || bbrecword(v, bbrec::form) % 10 != 1) continue;
    const hxint m = bbrecword(v, bbrec::m), n = bbrecword(v, bbrec::n), h = bbrecword(v, bbrec::offset);
    // The offset is the number of words before the first point, hence h + 1 below: h = 100 with a
    // 2 x 3 grid takes words 101 to 118, which must lie within the array.
    if (m < 1 || n < 1 || h < 0 || h + 3 * m * n > walen(wa::surfaces)) continue;
    Srfscratch sc(m * n);
    if (!srfproject(sc, h + 1, m * n, angle)) continue;
    sink.grid(m, n, sc);
  }
}

template <class Sink>
void curves(double angle, Sink& sink) {
  for (hxint c = 1; c <= crv3dtab.crv3dcount; ++c) {
    if (13 * c > walen(wa::c3dptr) || waint(wa::c3dptr, 13 * (c - 1) + crv3dword::display) != 1) continue;
    const std::vector<double> pts = crv3dpoints(c);
    // Points come as x, y, z triples, so the length divided by 3 is their number; a curve without
    // points is not handed on.
    const hxint n = static_cast<hxint>(pts.size() / 3);
    if (n < 1) continue;
    std::vector<double> t(static_cast<std::size_t>(3 * n));
    const Viewstate& v = viewstate;
    projtriples(n, t.data(), pts.data(), v.axscale, v.zoom, angle);
    sink.polyline(t.data(), n);
  }
}

template <class Sink>
void shownitems(double angle, Sink& sink) {
  // A sink must offer facets, patch, grid and polyline. The angle is a parameter because the depth
  // range uses the view's perspective and the screen extent uses none.
  surfaces(angle, sink);
  interfaces(angle, sink);
  curves(angle, sink);
}

// The depth range of the items, inside the window.
struct Depthsink {
  // Both members are references, so the items widen the range already gathered from the part and
  // the outlines.
  const Scrwin& w;
  Zrange& r;
  void facets(const std::int64_t* quads, hxint nq, hxint np, const Srfscratch& sc) {
    zrfacets(quads, nq, np, sc.wx, sc.wy, sc.depth, w, r);
  }
  void patch(hxint m, hxint n, const Srfscratch& sc, const std::int64_t* mask, const std::int64_t* tris,
             hxint ntri) {
    zrpatchmask(m, n, sc.wx, sc.wy, sc.depth, mask, tris, ntri, w, r);
  }
  void grid(hxint m, hxint n, const Srfscratch& sc) { zrgrid(m, n, sc.wx, sc.wy, sc.depth, 0, w, r); }
  void polyline(const double* t, hxint n) { zrpolyline(t, n, w, r); }
};

// The screen extent of the items: facets by their points, masked patches by
// the cells the mask keeps, grids whole.
struct Extentsink {
  // Refers to the caller's rectangle, which each item widens in turn.
  Scrext& e;
  void facets(const std::int64_t*, hxint, hxint np, const Srfscratch& sc) {
    scrextent(np, sc.wx, sc.wy, sc.depth, e);
  }
  void patch(hxint m, hxint n, const Srfscratch& sc, const std::int64_t* mask, const std::int64_t* tris,
             hxint ntri) {
    scrextentgrid(m, n, sc.wx, sc.wy, sc.depth, mask, tris, ntri, e);
  }
  void grid(hxint m, hxint n, const Srfscratch& sc) { scrextgridwin(m, n, sc.wx, sc.wy, sc.depth, nullptr, e); }
  void polyline(const double* t, hxint n) { scrextent3(n, t, e); }
};

}  // namespace

Partraster partrasterof(const Zrange& r, double cut) {
  Partraster p;
  double lo = r.lo;
  const double hi = r.hi;
  if (hi - lo > 3.16e-18) {
    // A range of 0 to 100 gets a pad of 0.5, so the base is -0.5 and the scale 32762 / 101, and a
    // cut at 50 lands on 16381.
    const double pad = 0.005 * (hi - lo);
    p.depthbase = lo - pad;
    p.depthscale = 32762.0 / (hi + pad - p.depthbase);
  } else {
    if (lo == 3.16e18) lo = 0.0;  // nothing was found
    // Half of 32762 / 2000 = 16.381 goes on each side, which puts a flat range's depth at the
    // middle of the raster and avoids a division by its zero width.
    p.depthbase = lo - 8.1905;
    p.depthscale = 32762.0 / ((lo + 8.1905) - p.depthbase);
  }
  // The upper limit also catches a cut that is not a number, since std::min then keeps its first
  // argument. The check below covers minus infinity and hugely negative values, whose conversion
  // to an integer would be undefined; an ordinary value is truncated towards zero.
  const double c = std::min(32762.0, (cut - p.depthbase) * p.depthscale);
  p.rastercut = std::isfinite(c) && c > -1e18 ? static_cast<hxint>(c) : -32762;
  return p;
}

hxint partdepthrange() {
  Zrange r;
  const Scrwin w;
  const Viewstate& v = viewstate;
  Partwire p;
  // Without a gathered part this block is skipped, yet outlines, shown items and the point-set
  // geometry still count.
  if (partwiregather(p, false)) {
    const Partgrid g = openpartgrid();
    zrpartfaces(g, p.wx, p.wy, p.depth, w, r);
    const Redrawstate& s = redrawstate;
    // The three lists take 4, 8 and 12 words an entry: counts 10, 2 and 1 need 68 words, and a
    // shorter array is not read.
    const hxint need = 4 * s.facelists[0] + 8 * s.facelists[1] + 12 * s.facelists[2];
    if (s.facelists[0] >= 1 && walen(wa::specpoly) >= need)
      zrfacelists(wordptr(wabase(wa::specpoly)), s.facelists[0], s.facelists[1], s.facelists[2], g.x, g.y, g.z,
                  v.angle, v.zoom, w, r);
    forbbregions([&](const hxint* reg, const double* t, const double* m) {
      if (bfregionok(reg[0], reg[1], reg[2], reg[3], reg[4], reg[5])) zrregion(g, reg, m, t, v.angle, v.zoom, w, r);
    });
  }
  withoutlines([&](const std::int64_t* list, Realarr x, Realarr y, Realarr z, hxint) {
    zroutlines(list, x, y, z, v.angle, v.zoom, w, r);
  });
  Depthsink sink{w, r};
  shownitems(v.angle, sink);
  zrpted(r);
  // The mapping is taken only after every source has widened r, since base and scale depend on the
  // final ends. It is stored through the mutable name; the constant partraster read below refers
  // to the same object.
  graphics::partraster = partrasterof(r, depthset.cut);
  return partraster.rastercut;
}

}  // namespace hx

namespace hx {

bool partscreenext(Scrext& e) {
  const Viewstate& v = viewstate;
  const Partgrid g = openpartgrid();
  Partwire p;
  if (g.open && partwiregather(p, false)) {
    // The part projected without perspective.
    const hxint total = g.n1 * g.n2 * g.n3;
    // One entry for each full-index node of the grid. The Realarr views made from these vectors do
    // not own them, so they may be used only inside this block.
    std::vector<double> px(static_cast<std::size_t>(total)), py(px.size()), pz(px.size());
    // The 0.0 is the perspective angle. The part is projected afresh here, and only the face and
    // edge maps with their strides are taken from p.
    projpart(g, Realout(py.data()), Realout(px.data()), Realout(pz.data()), v.scenemin, v.scenemax, v.axscale, 0.0,
             v.zoom, false);
    // scrextpart asks for a depth range as well; this one is not used afterwards.
    Zrange depth;
    scrextpart(g, p.facemaps, p.wf, p.edgemaps, p.we, Realarr(px.data()), Realarr(py.data()), Realarr(pz.data()),
               elemorder.kind, e, depth);
    const Redrawstate& s = redrawstate;
    const hxint need = 4 * s.facelists[0] + 8 * s.facelists[1] + 12 * s.facelists[2];
    if (s.facelists[0] + s.facelists[1] + s.facelists[2] >= 1 && walen(wa::specpoly) >= need) {
      const Projpts pp{Realarr(px.data()), Realarr(py.data()), Realarr(pz.data())};
      scrextfacelist2(wordptr(wabase(wa::specpoly)), s.facelists[0], s.facelists[1], s.facelists[2], pp, e);
    }
    forbbregions([&](const hxint* reg, const double* t, const double* m) {
      if (bfregionok(reg[0], reg[1], reg[2], reg[3], reg[4], reg[5])) scrextregion(g, reg, m, t, v.zoom, e);
    });
  }
  withoutlines([&](const std::int64_t* list, Realarr x, Realarr y, Realarr z, hxint) {
    scrextoutlines(list, x, y, z, v.zoom, e);
  });
  Extentsink sink{e};
  // The angle is 0.0 to match the part's projection above, so that all extents are measured in one
  // and the same picture.
  shownitems(0.0, sink);
  // The rectangle is not reset in this function, so whatever the caller had already put into it
  // counts towards the answer.
  return !e.empty();
}

}  // namespace hx
