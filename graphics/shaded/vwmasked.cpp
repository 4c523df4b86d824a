// The masked patch surfaces and the triangle fills: see vwmasked.h.
#include "graphics/shaded/vwmasked.h"

#include <algorithm>

#include "geometry/surfaces/surftable.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwlitsurf.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/shaded/vwquadfill.h"
#include "graphics/wireframe/srfproj.h"
#include "part/bitfield.h"

namespace hx {

bool Vwpatch::on(hxint i, hxint k) const {
  // Neighbours off the grid count as off, which lets the line drawing ask for cells -1, m - 1 or n
  // - 1 without checks of its own. A patch without a mask has no cell on.
  if (mask == nullptr || i < 0 || k < 0 || i > m - 2 || k > n - 2) return false;
  // The mask runs fastest along k, the points fastest along i: with m = 4 and n = 3, cell (2, 1)
  // is bit 1 + 2 * 2 = 5, but point (2, 1) is at 1 * 4 + 2 = 6.
  return bfget1(mask, k + i * (n - 1)) != 0;
}

bool Vwpatch::triangle(hxint e, std::size_t p[3]) const {
  for (int c = 0; c < 3; ++c) {
    const std::int64_t x = tri[3 * e + c];
    // With m = 4, n = 3 and npts = 15 the valid numbers are 1 to 3, giving points 12 to 14. On
    // false, p may be partly filled and must not be used.
    if (x < 1 || x > npts - m * n) return false;
    p[c] = static_cast<std::size_t>(m * n + x - 1);
  }
  return true;
}

namespace {

template <bool Cut>
void trifill(Vwraster& r, const double i[3], const double j[3], const double z[3]) {
  double qi[4] = {i[0], i[1], i[2], i[2]}, qj[4] = {j[0], j[1], j[2], j[2]}, qz[4] = {z[0], z[1], z[2], z[2]};
  const double jmin = std::min({j[0], j[1], j[2]}), jmax = std::max({j[0], j[1], j[2]});
  // Mode and edges start afresh for each triangle, so nothing carries over from the one filled
  // before.
  hxint mode = 1;
  Vwquadedges e;
  if (Cut) vwquadfillcut(r, qi, qj, qz, jmin, jmax, mode, e);
  else vwquadfill(r, qi, qj, qz, jmin, jmax, mode, e);
}

// The corners of points c into i, j, z.
template <std::size_t N>
void corners(const Vwpatch& p, const std::size_t (&c)[N], double* i, double* j, double* z) {
  for (std::size_t q = 0; q < N; ++q) i[q] = p.row[c[q]], j[q] = p.col[c[q]], z[q] = p.z[c[q]];
}

// f(rows, columns, depths of its corners) of each cell that is on, outer
// loop along k.
template <class F>
void forcells(const Vwpatch& p, F&& f) {
  auto at = [&](hxint a, hxint b) { return static_cast<std::size_t>(b * p.m + a); };
  for (hxint k = 0; k + 1 < p.n; ++k)
    for (hxint i = 0; i + 1 < p.m; ++i) {
      if (!p.on(i, k)) continue;
      // The corners go round the cell; taking them in storage order would cross two sides.
      const std::size_t c[4] = {at(i, k), at(i + 1, k), at(i + 1, k + 1), at(i, k + 1)};
      double ci[4], cj[4], cz[4];
      corners(p, c, ci, cj, cz);
      f(ci, cj, cz);
    }
}

// f(points) of each triangle whose points the patch has, in list order.
template <class F>
void fortriangles(const Vwpatch& p, F&& f) {
  for (hxint e = 0; e < p.ntri; ++e) {
    std::size_t c[3];
    if (p.triangle(e, c)) f(c);
  }
}

bool valid(const Vwpatch& p) {
  // The size test keeps every grid index within the point arrays. A grid one point wide passes: it
  // has no cells, but its triangles are still drawn. A failed shape arrives with m = n = 0 and
  // stops here.
  return p.m >= 1 && p.n >= 1 && p.m * p.n <= p.npts && p.row != nullptr && p.col != nullptr && p.z != nullptr;
}

}  // namespace

void vwtrifill(Vwraster& r, const double i[3], const double j[3], const double z[3]) { trifill<false>(r, i, j, z); }
void vwtriclip(Vwraster& r, const double i[3], const double j[3], const double z[3]) { trifill<true>(r, i, j, z); }

void vwmaskedsurf(Vwraster& r, hxint id, const Vwsurfcolours& sc, const Vwpatch& p) {
  if (!valid(p)) return;
  vwsurfstart(r, id, sc);
  forcells(p, [&](double i[4], double j[4], double z[4]) { (void)vwpassquad(r, i, j, z); });
  fortriangles(p, [&](const std::size_t (&c)[3]) {
    double i[3], j[3], z[3];
    corners(p, c, i, j, z);
    // Classed on its three real corners, unlike in vwmaskedfill. Class 0 is filled whole, class 1
    // is clipped at the plane, and any other class draws nothing.
    const int cls = vwpassclass(r, i, j, z, 3);
    if (cls == 1) vwtriclip(r, i, j, z);
    else if (cls == 0) vwtrifill(r, i, j, z);
  });
  auto at = [&](hxint a, hxint b) { return static_cast<std::size_t>(b * p.m + a); };
  auto seg = [&](std::size_t a, std::size_t b) { vwpassseg(r, p.row[a], p.col[a], p.z[a], p.row[b], p.col[b], p.z[b]); };
  // Grid row k runs along i, grid column i along k (from 0); a segment is
  // drawn next to a cell that is on. The odd inner lines take colour A,
  // the others colour B (drawn later, so they win ties).
  auto lines = [&](bool inner) {
    for (hxint k = 0; k < p.n; ++k)
      if ((k % 2 == 1 && k < p.n - 1) == inner)
        for (hxint i = 0; i + 1 < p.m; ++i)
          if (p.on(i, k - 1) || p.on(i, k)) seg(at(i, k), at(i + 1, k));
    for (hxint i = 0; i < p.m; ++i)
      if ((i % 2 == 1 && i < p.m - 1) == inner)
        for (hxint k = 0; k + 1 < p.n; ++k)
          if (p.on(i - 1, k) || p.on(i, k)) seg(at(i, k), at(i, k + 1));
  };
  vwlineid(r, id, vwgridlineindex(id));
  lines(true);
  // This colour stays in force for both the triangle edges and the remaining grid lines, so the
  // inner lines have to be drawn before it is set.
  vwlineindex(r, 63);
  fortriangles(p, [&](const std::size_t (&c)[3]) {
    for (int q = 0; q < 3; ++q) seg(c[q], c[(q + 1) % 3]);
  });
  lines(false);
  // The two-sided setting outlasts the call, so it is put back to 0 here for whatever is drawn
  // next; an early return added above would have to do the same.
  twosided(0);
}

void vwmaskedfill(Vwraster& r, hxint id, const Vwsurfcolours& sc, const Vwpatch& p) {
  if (!valid(p)) return;
  vwsurfstart(r, id, sc);
  forcells(p, [&](double i[4], double j[4], double z[4]) { (void)vwpasspoly(r, i, j, z); });
  fortriangles(p, [&](const std::size_t (&c)[3]) {
    // The third corner repeated counts twice against the plane.
    const std::size_t q[4] = {c[0], c[1], c[2], c[2]};
    double i[4], j[4], z[4];
    corners(p, q, i, j, z);
    (void)vwpasspoly(r, i, j, z);
  });
  twosided(0);
}

bool maskedsurface(hxint s) {
  // An offset of 0 counts as data present; only a negative one means none.
  return srfmaskedtype(srftype(s)) && srfentryword(s, srfword::display) == 1 && srfentryword(s, srfword::offset) >= 0;
}

void vwpatchmap(const Viewpic& vp, const Srfshape& h, Vwpatchpts& out) {
  const auto n = static_cast<std::size_t>(h.ok ? h.t : 0);
  out.i.assign(n, 0.0), out.j.assign(n, 0.0), out.z.assign(n, 0.0);
  // viewmap gives the column before the row, hence j ahead of i.
  for (std::size_t k = 0; k < n; ++k) viewmap(vp, h.x[k], h.y[k], h.z[k], out.j[k], out.i[k], out.z[k]);
  out.tri.clear();
  for (hxint e = 1; h.ok && e <= h.ntri; ++e)
    for (hxint c = 1; c <= 3; ++c) out.tri.push_back(srftriangle(h.d, h.m, h.n, h.t, e, c));
  Vwpatch& p = out.p;
  // The patch borrows out's vectors, so these pointers are taken only after tri has stopped
  // growing. A copy of out would still point into the original, and the mask stays h's and must
  // outlive the patch.
  p.row = out.i.data(), p.col = out.j.data(), p.z = out.z.data();
  p.npts = static_cast<hxint>(n), p.m = h.ok ? h.m : 0, p.n = h.ok ? h.n : 0;
  p.mask = h.mask, p.tri = out.tri.data(), p.ntri = h.ok ? h.ntri : 0;
}

}  // namespace hx
