// The surfaces lit without lines: see vwlitsurf.h.
#include "graphics/shaded/vwlitsurf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "graphics/shaded/lighting.h"
#include "graphics/shaded/rasterpoly.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/shaded/vwshade.h"

namespace hx {

// Fills surfaces cell by cell without outlines, in two ways. vwfacetfill sends listed facets
// through vwpasspoly, while vwgridsmooth lights the points of a regular grid and shades between
// them. Both sort each quadrilateral by vwpassclass: class 2 is dropped, class 1 goes to the
// cutting fill and the rest to the plain one. Both begin with vwsurfstart and finish with
// twosided(0).
int vwpasspoly(Vwraster& r, double i[4], double j[4], double z[4]) {
  const int cls = vwpassclass(r, i, j, z, 4);
  if (cls == 2) return cls;
  const double jmin = std::min({j[0], j[1], j[2], j[3]}), jmax = std::max({j[0], j[1], j[2], j[3]});
  if (cls == 1) rasterpolycut(r, i, j, z, jmin, jmax);
  else rasterpoly(r, i, j, z, jmin, jmax);
  return cls;
}

void vwfacetfill(Vwraster& r, hxint id, const Vwsurfcolours& sc, const double* row, const double* col,
                 const double* z, hxint nvert, const std::int64_t* facets, hxint nfacet) {
  vwsurfstart(r, id, sc);
  for (hxint f = 0; f < nfacet; ++f) {
    const std::int64_t* v = facets + 4 * f;
    // One corner number outside 1..nvert drops the whole facet, so a triangle must repeat a corner
    // rather than carry a 0.
    if (std::any_of(v, v + 4, [&](std::int64_t q) { return q < 1 || q > nvert; })) continue;
    double ci[4], cj[4], cz[4];
    for (int q = 0; q < 4; ++q) {
      const auto p = static_cast<std::size_t>(v[q] - 1);
      ci[q] = row[p], cj[q] = col[p], cz[q] = z[p];
    }
    (void)vwpasspoly(r, ci, cj, cz);
  }
  twosided(0);
}

namespace {

// A grid point's colour levels: red -1 not yet computed, -2 no normal.
using Levels = std::array<double, 3>;
// The marks sit in the red level, so they rely on lightvertex never giving a red of exactly -1 or
// -2.
constexpr Levels notyet = {-1.0, 0.0, 0.0};

}  // namespace

void vwgridsmooth(Vwraster& r, hxint id, const Vwsurfcolours& sc, const double* row, const double* col,
                  const double* z, hxint m, hxint n) {
  // Returns before vwsurfstart, so a grid without cells leaves the surface state untouched.
  if (m < 2 || n < 2) return;
  vwsurfstart(r, id, sc);
  const Lighting& l = lighting;
  const bool lit = vwshading() && l.lighton != 0;
  // Points count from 1 with i running fastest: for m = 5, point (2, 3) is at index 11.
  auto at = [m](hxint i, hxint k) { return static_cast<std::size_t>((k - 1) * m + i - 1); };
  // The edge from point a to point b in the frame of the normals.
  auto edge = [&](std::size_t a, std::size_t b, double e[3]) {
    e[0] = col[b] - col[a], e[1] = l.orient * (row[b] - row[a]), e[2] = l.sizefactor * (z[b] - z[a]);
  };
  // The colours of point (i, k): the unit normals of the cells about it,
  // each the cross product of the cell's two edges at the point, summed.
  auto levels = [&](hxint i, hxint k) {
    double s[3] = {0.0, 0.0, 0.0};
    for (hxint ck = k - 1; ck <= k; ++ck)
      for (hxint ci = i - 1; ci <= i; ++ci) {
        // Cells run 1..m-1 by 1..n-1, so an inner point sums four cells, a border point two and a
        // grid corner one.
        if (ci < 1 || ck < 1 || ci >= m || ck >= n) continue;
        const std::size_t c[4] = {at(ci, ck), at(ci + 1, ck), at(ci + 1, ck + 1), at(ci, ck + 1)};
        const int q = static_cast<int>(std::find(c, c + 4, at(i, k)) - c);
        double a[3], b[3];
        // Taking the edge into the corner and then the edge out of it keeps the same turning sense
        // in every cell, so neighbouring normals add up instead of cancelling.
        edge(c[(q + 3) % 4], c[q], a);
        edge(c[q], c[(q + 1) % 4], b);
        const double v[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        // Unit length gives large and small cells equal weight; a collapsed cell has no direction
        // and adds nothing.
        if (len > 0.0)
          for (int d = 0; d < 3; ++d) s[d] += v[d] / len;
      }
    const double len = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    if (!(len > 0.0)) return Levels{-2.0, 0.0, 0.0};
    const double nx = s[0] / len, ny = s[1] / len, nz = s[2] / len;
    Levels v{0.0, 0.0, 0.0};
    lightvertex(&nx, &ny, &nz, 1, &v[0], &v[1], &v[2]);
    return v;
  };
  // Two grid rows of colours, as wide as the grid.
  std::vector<Levels> lo(static_cast<std::size_t>(m) + 1, notyet), hi = lo;
  for (hxint k = 1; k < n; ++k) {
    // The upper row of the last strip is the lower row of this one, so its colours carry over and
    // no point is lit twice.
    if (k > 1) lo.swap(hi);
    std::fill(hi.begin(), hi.end(), notyet);
    for (hxint i = 1; i < m; ++i) {
      const std::size_t c[4] = {at(i, k), at(i + 1, k), at(i + 1, k + 1), at(i, k + 1)};
      double ci[4], cj[4], cz[4];
      for (int q = 0; q < 4; ++q) ci[q] = row[c[q]], cj[q] = col[c[q]], cz[q] = z[c[q]];
      const int cls = vwpassclass(r, ci, cj, cz, 4);
      if (cls == 2) continue;
      const double jmin = std::min({cj[0], cj[1], cj[2], cj[3]}), jmax = std::max({cj[0], cj[1], cj[2], cj[3]});
      if (!lit) {
        if (cls == 1) vwquadshadecut(r, ci, cj, cz, jmin, jmax, nullptr, nullptr, nullptr);
        else vwquadshade(r, ci, cj, cz, jmin, jmax, nullptr, nullptr, nullptr);
        continue;
      }
      Levels* slot[4] = {&lo[static_cast<std::size_t>(i)], &lo[static_cast<std::size_t>(i + 1)],
                         &hi[static_cast<std::size_t>(i + 1)], &hi[static_cast<std::size_t>(i)]};
      const hxint pi[4] = {i, i + 1, i + 1, i}, pk[4] = {k, k, k + 1, k + 1};
      // Colours are worked out only here, after the class test, so points used only by dropped
      // cells cost nothing.
      for (int q = 0; q < 4; ++q)
        if ((*slot[q])[0] == -1.0) *slot[q] = levels(pi[q], pk[q]);
      // Working on copies keeps the replacement below out of the cached rows, where neighbouring
      // cells still need the true marks.
      Levels use[4] = {*slot[0], *slot[1], *slot[2], *slot[3]};
      if (std::any_of(use, use + 4, [](const Levels& v) { return v[0] == -2.0; })) {
        // One corner without a normal turns the whole cell to a single colour, that of the first
        // corner with one: reds -2, 0.4, 0.6, 0.5 all become 0.4. With no such corner the levels
        // are all 0.
        const Levels* first = std::find_if(use, use + 4, [](const Levels& v) { return v[0] != -2.0; });
        const Levels fill = first == use + 4 ? Levels{0.0, 0.0, 0.0} : *first;
        std::fill(use, use + 4, fill);
      }
      double red[4], green[4], blue[4];
      for (int q = 0; q < 4; ++q) red[q] = use[q][0], green[q] = use[q][1], blue[q] = use[q][2];
      if (cls == 1) vwquadshadecut(r, ci, cj, cz, jmin, jmax, red, green, blue);
      else vwquadshade(r, ci, cj, cz, jmin, jmax, red, green, blue);
    }
  }
  twosided(0);
}

}  // namespace hx
