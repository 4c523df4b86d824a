// The surface passes with lines: see vwsurf.h.
#include "graphics/shaded/vwsurf.h"

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/shaded/lighting.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/geomlabels.h"
#include "graphics/wireframe/srfproj.h"
#include "graphics/shaded/vwlitsurf.h"
#include "graphics/shaded/vwmasked.h"
#include "graphics/shaded/vwpass.h"

namespace hx {

namespace {

// The line index of colour B, used for the outer and odd grid lines and for facet edges.
constexpr hxint gridline = 63;

}  // namespace

// Leaves two-sided lighting on, so a caller must end with twosided(0), as the surface fills here
// do; otherwise whatever is drawn next would inherit it.
void vwsurfstart(Vwraster& r, hxint id, const Vwsurfcolours& sc) {
  twosided(-1);
  vwidfill(r, id);
  vwsurfoverride(id, sc.rgb, sc.count);
}

void vwgridsurf(Vwraster& r, hxint id, const Vwsurfcolours& sc, const double* row, const double* col,
                const double* z, hxint m, hxint n) {
  if (m < 1 || n < 1) return;
  vwsurfstart(r, id, sc);
  // Grid indices count from 1 with i running fastest: for m = 4, point (2, 3) is element 2 x 4 + 2
  // - 1 = 9.
  auto at = [m](hxint i, hxint k) { return static_cast<std::size_t>((k - 1) * m + i - 1); };
  for (hxint k = 1; k < n; ++k)
    for (hxint i = 1; i < m; ++i) {
      // The corners go round the cell, not row by row, so that consecutive ones share an edge.
      // With m or n equal to 1 there are no cells and only lines are drawn.
      const std::size_t c[4] = {at(i, k), at(i + 1, k), at(i + 1, k + 1), at(i, k + 1)};
      double ci[4], cj[4], cz[4];
      for (int q = 0; q < 4; ++q) ci[q] = row[c[q]], cj[q] = col[c[q]], cz[q] = z[c[q]];
      (void)vwpassquad(r, ci, cj, cz);
    }
  auto seg = [&](std::size_t a, std::size_t b) { vwpassseg(r, row[a], col[a], z[a], row[b], col[b], z[b]); };
  // Grid row k runs along i, grid column i along k; colour A takes the even
  // inner lines, colour B the others (drawn later, so they win ties).
  auto lines = [&](bool inner) {
    // The last line counts as outer even when its number is even: for n = 4 only row 2 is inner,
    // for n = 5 rows 2 and 4 are.
    for (hxint k = 1; k <= n; ++k)
      if ((k % 2 == 0 && k < n) == inner)
        for (hxint i = 1; i < m; ++i) seg(at(i, k), at(i + 1, k));
    for (hxint i = 1; i <= m; ++i)
      if ((i % 2 == 0 && i < m) == inner)
        for (hxint k = 1; k < n; ++k) seg(at(i, k), at(i, k + 1));
  };
  vwlineid(r, id, vwgridlineindex(id));
  lines(true);
  vwlineindex(r, gridline);
  lines(false);
  twosided(0);
}

void vwfacetsurf(Vwraster& r, hxint id, const Vwsurfcolours& sc, const double* row, const double* col,
                 const double* z, hxint nvert, const std::int64_t* facets, hxint nfacet) {
  vwsurfstart(r, id, sc);
  // Vertex numbers count from 1. A facet with any number outside 1 to nvert is left out of both
  // the fill and the edges, so no point is read beyond the arrays.
  auto valid = [&](const std::int64_t* f) {
    for (int q = 0; q < 4; ++q)
      if (f[q] < 1 || f[q] > nvert) return false;
    return true;
  };
  for (hxint f = 0; f < nfacet; ++f) {
    const std::int64_t* v = facets + 4 * f;
    if (!valid(v)) continue;
    double ci[4], cj[4], cz[4];
    for (int q = 0; q < 4; ++q) {
      const auto p = static_cast<std::size_t>(v[q] - 1);
      ci[q] = row[p], cj[q] = col[p], cz[q] = z[p];
    }
    (void)vwpassquad(r, ci, cj, cz);
  }
  vwlineindex(r, gridline);
  // The edges wait until every facet is filled, so that a neighbour's fill cannot go over an edge
  // already drawn.
  for (hxint f = 0; f < nfacet; ++f) {
    const std::int64_t* v = facets + 4 * f;
    if (!valid(v)) continue;
    for (int q = 0; q < 4; ++q) {
      // A triangle repeats its third vertex, and its zero-length side is skipped: 5, 6, 7, 7 gives
      // the edges 5-6, 6-7 and, from the last corner, 7-5.
      if (q == 2 && v[2] == v[3]) continue;
      const auto a = static_cast<std::size_t>(v[q] - 1), b = static_cast<std::size_t>(v[(q + 1) % 4] - 1);
      vwpassseg(r, row[a], col[a], z[a], row[b], col[b], z[b]);
    }
  }
  twosided(0);
}

void vwbbpoint(Vwraster& r, double row, double col, double z, double s) {
  twosided(-1);
  vwlineid(r, 180000, 10);
  vwhexagon(r, row, col, z, s);
  twosided(0);
}

void vwhexagon(Vwraster& r, double row, double col, double z, double s) {
  // The seventh offset repeats the first to close the outline. With s = 1 the corners lie at (row,
  // column) offsets (0, 5), (-5, 2.5), (-5, -2.5), (0, -5), (5, -2.5) and (5, 2.5), all at the one
  // depth z.
  const double e = 5.0 * s;
  const double di[7] = {0, -e, -e, 0, e, e, 0};
  const double dj[7] = {e, 0.5 * e, -0.5 * e, -e, -0.5 * e, 0.5 * e, e};
  for (int k = 0; k < 6; ++k) {
    const double i[2] = {row + di[k], row + di[k + 1]}, j[2] = {col + dj[k], col + dj[k + 1]};
    // Culling works side by side, so a hexagon at the border can lose some sides and keep the
    // others.
    if (vwculled(r, i, j, 2)) continue;
    const Vwedge g = vwedgesetup(i[0], j[0], i[1], j[1]);
    vwline(r, i[0], j[0], z, i[1], j[1], z, g.kind, g.p, g.c, g.q);
  }
}

std::vector<double> vwsurfcolours() {
  // Whole triples only: the integer division drops one or two leftover words.
  const hxint n = walen(wa::surfcolor) / 3;
  std::vector<double> t(static_cast<std::size_t>(3 * n));
  for (hxint w = 1; w <= 3 * n; ++w) t[static_cast<std::size_t>(w - 1)] = wareal(wa::surfcolor, w);
  return t;
}

namespace {

// The projected points of a scratch in raster rows, columns and depths.
struct Rasterpts {
  std::vector<double> i, j, z;
  Rasterpts(const Viewpic& vp, const Srfscratch& sc) {
    const auto n = static_cast<std::size_t>(sc.n);
    i.resize(n), j.resize(n), z.resize(n);
    // The window's x becomes the column and y the row, which is why j is passed before i.
    for (std::size_t k = 0; k < n; ++k) viewmap(vp, sc.wx[k], sc.wy[k], sc.depth[k], j[k], i[k], z[k]);
  }
};

}  // namespace

namespace {

// f(surface or 0 for an interface, projected points, m, n) of every surface
// and interface that vwsurfaces draws; facet surfaces come with their facets.
template <class G, class F, class M>
void forshown(bool part, G&& grid, F&& facets, M&& masked) {
  // The kinds are tried in this order and a surface goes to the first that fits; one that fits
  // none is passed over. The part flag affects the grid test alone. Interfaces follow after all
  // surfaces, marked by number 0.
  for (hxint s = 1; s <= nsurf; ++s)
    if (gridsurface(s, part))
      withgrid(s, [&](const Srfscratch& g, hxint m, hxint k) { grid(s, g, m, k); });
    else if (facetsurface(s))
      (void)forsrffacets(s, [&](const Srfscratch& g, const std::int64_t* f, hxint nf) { facets(s, g, f, nf); });
    else if (maskedsurface(s)) {
      const Srfshape h = srfshape(s);
      if (h.ok) masked(s, h);
    }
  forbbgrids([&](hxint, const Srfscratch& g, hxint m, hxint n) { grid(0, g, m, n); });
}

}  // namespace

// Uses the same walk as vwsurfaces, so the range covers the surfaces that get drawn. Only points
// within the unit window and short of the depth cut count; one at wx = 1.2 leaves the range as it
// was.
void vwsurfrange(Zrange& zr, bool part) {
  auto widen = [&](const double* wx, const double* wy, const double* depth, hxint n) {
    for (hxint k = 0; k < n; ++k)
      if (wx[k] >= 0.0 && wx[k] <= 1.0 && wy[k] >= 0.0 && wy[k] <= 1.0 && depth[k] < depthset.cut)
        zr.widen(depth[k]);
  };
  forshown(
      part, [&](hxint, const Srfscratch& g, hxint, hxint) { widen(g.wx, g.wy, g.depth, g.n); },
      [&](hxint, const Srfscratch& g, const std::int64_t*, hxint) { widen(g.wx, g.wy, g.depth, g.n); },
      [&](hxint, const Srfshape& h) { widen(h.x.data(), h.y.data(), h.z.data(), h.t); });
}

void vwsurfaces(Viewpic& vp, bool part) {
  Vwraster& r = vp.r;
  const std::vector<double> table = vwsurfcolours();
  // sc only points into table, so table must stay alive and unresized until the walk is done.
  const Vwsurfcolours sc{table.data(), static_cast<hxint>(table.size() / 3)};
  // The drawing settings of surfaces and of interfaces: 1 or more lights
  // them without lines.
  const bool smooth = drawset.sdintoff >= 1, bbsmooth = drawset.bbintoff >= 1;
  forshown(
      part,
      [&](hxint s, const Srfscratch& g, hxint m, hxint n) {
        const Rasterpts p(vp, g);
        // Interfaces share the one number vwbbid, while surfaces keep their own.
        const hxint id = s == 0 ? vwbbid : s;
        // A 1 x 1 interface has neither cells nor lines, so it would leave no trace as a grid; it
        // gets the hexagon whatever the smooth setting.
        if (s == 0 && m == 1 && n == 1) vwbbpoint(r, p.i[0], p.j[0], p.z[0], drawset.tokenscale);
        else if (s == 0 ? bbsmooth : smooth) vwgridsmooth(r, id, sc, p.i.data(), p.j.data(), p.z.data(), m, n);
        else vwgridsurf(r, id, sc, p.i.data(), p.j.data(), p.z.data(), m, n);
      },
      [&](hxint s, const Srfscratch& g, const std::int64_t* f, hxint nf) {
        const Rasterpts p(vp, g);
        if (smooth) vwfacetfill(r, s, sc, p.i.data(), p.j.data(), p.z.data(), g.n, f, nf);
        else vwfacetsurf(r, s, sc, p.i.data(), p.j.data(), p.z.data(), g.n, f, nf);
      },
      [&](hxint s, const Srfshape& h) {
        Vwpatchpts p;
        vwpatchmap(vp, h, p);
        if (smooth) vwmaskedfill(r, s, sc, p.p);
        else vwmaskedsurf(r, s, sc, p.p);
      });
}

}  // namespace hx
