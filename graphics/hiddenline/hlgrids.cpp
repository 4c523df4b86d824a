// The grid passes of the "display" pictures: see hlgrids.h.
#include "graphics/hiddenline/hlgrids.h"

#include <algorithm>
#include <cmath>

#include "graphics/hiddenline/cellfill.h"
#include "graphics/hiddenline/hlface.h"
#include "graphics/hiddenline/quadfill.h"
#include "graphics/hiddenline/segscan.h"
#include "part/bitfield.h"

namespace hx::hl {

namespace {

struct Gpt {
  double X = 0.0, Y = 0.0, D = 0.0, x = 0.0, y = 0.0;
};

struct Grid {
  const Visraster& r;
  const Projpoints& p;
  hxint nu, nv;
  double zmin, s;
  // Rows past nv go on with row 1 (a type-60 window).
  Gpt at(hxint k, hxint l) const {
    const hxint n = k + nu * ((l - 1) % nv);
    const double x = p.wx(n), y = p.wy(n);
    return {x * static_cast<double>(r.w), (1.0 - y) * static_cast<double>(r.h), (p.depth(n) - zmin) * s, x, y};
  }
  // A point at or beyond the depth limit is rejected.
  bool rejected(const Gpt& a) const { return !(a.D < r.limit); }
  bool outbox(double x0, double x1, double y0, double y1) const {
    return x1 <= 1.0 || x0 >= static_cast<double>(r.w) || y1 <= 1.0 || y0 >= static_cast<double>(r.h);
  }
  // The segment between two points, or false when the common tests skip it.
  bool segment(hxint k1, hxint l1, hxint k2, hxint l2, Gpt& a, Gpt& b) const {
    a = at(k1, l1), b = at(k2, l2);
    if (rejected(a) || rejected(b)) return false;
    return !outbox(std::min(a.X, b.X), std::max(a.X, b.X), std::min(a.Y, b.Y), std::max(a.Y, b.Y));
  }
};

// A segment written into the raster.
void writeline(Visraster& r, const Gpt& a, const Gpt& b) {
  SegEnd e1{a.X, a.Y, a.D, 0, 0}, e2{b.X, b.Y, b.D, 0, 0};
  const Scanrec sc = segsetup(e1, e2);
  rastersegwrite(r, e1.a, e2.X, e2.Y, e2.a, sc);
}

// A quadrilateral (flag -1: a triangle, planar depth) filled and its edges
// with both ends below the depth limit written.
void fillquad(Visraster& r, const Gpt c[4], hxint flag) {
  Quad q;
  for (int e = 0; e < 4; ++e) q.X[e] = c[e].X, q.Y[e] = c[e].Y, q.Z[e] = c[e].D;
  const auto [y0, y1] = std::minmax({c[0].Y, c[1].Y, c[2].Y, c[3].Y});
  quadfill(r, q, flag, y0, y1);
  for (int e = 0; e < 4; ++e) {
    const Gpt &a = c[e], &b = c[(e + 1) % 4];
    if (a.D < r.limit && b.D < r.limit) writeline(r, a, b);
  }
}

// The box test over n points.
bool outpts(const Grid& g, const Gpt* c, int n) {
  double x0 = 3.16e18, x1 = -3.16e18, y0 = 3.16e18, y1 = -3.16e18;
  for (int e = 0; e < n; ++e)
    x0 = std::min(x0, c[e].X), x1 = std::max(x1, c[e].X), y0 = std::min(y0, c[e].Y), y1 = std::max(y1, c[e].Y);
  return g.outbox(x0, x1, y0, y1);
}

// The lines of the grid window k1..k2 x l1..l2 on the rows l1, l1 + bv,
// ... and l2 and the columns k1, k1 + bu, ... and k2 (every row and column
// for a step of 1; only the border while outline), each segment given to f.
template <class F>
void gridlines(hxint k1, hxint k2, hxint l1, hxint l2, hxint bu, hxint bv, bool outline, F&& f) {
  auto rows = [&](hxint l) {
    for (hxint k = k1; k < k2; ++k) f(k, l, k + 1, l);
  };
  auto cols = [&](hxint k) {
    for (hxint l = l1; l < l2; ++l) f(k, l, k, l + 1);
  };
  if (outline) {
    rows(l1);
    if (l2 > l1) rows(l2);
    cols(k1);
    if (k2 > k1) cols(k2);
    return;
  }
  hxint l = l1;
  for (; l <= l2; l += bv) rows(l);
  if (l - bv != l2) rows(l2);
  hxint k = k1;
  for (; k <= k2; k += bu) cols(k);
  if (k - bu != k2) cols(k2);
}

// The cells k0..k1 x l0..l1 of a block into the block buffer, row by row,
// the edges on the block's border flagged; false when a point lies at or
// beyond the depth limit or the block outside the raster.
bool blockcells(const Grid& g, hxint k0, hxint k1, hxint l0, hxint l1, Gridcell* cells) {
  const hxint ni = k1 - k0 + 1;
  double x0 = 3.16e18, x1 = -3.16e18, y0 = 3.16e18, y1 = -3.16e18;
  for (hxint l = l0; l <= l1; ++l)
    for (hxint k = k0; k <= k1; ++k) {
      Gridcell& c = cells[(l - l0) * ni + (k - k0)];
      const Gpt q[4] = {g.at(k, l), g.at(k + 1, l), g.at(k + 1, l + 1), g.at(k, l + 1)};
      for (int e = 0; e < 4; ++e) {
        if (g.rejected(q[e])) return false;
        c.q.X[e] = q[e].X, c.q.Y[e] = q[e].Y, c.q.Z[e] = q[e].D;
        x0 = std::min(x0, q[e].X), x1 = std::max(x1, q[e].X), y0 = std::min(y0, q[e].Y), y1 = std::max(y1, q[e].Y);
      }
      c.ef[0] = l == l0 ? edgeoutline : 0;
      c.ef[1] = k == k1 ? edgeoutline : 0;
      c.ef[2] = l == l1 ? edgeoutline : 0;
      c.ef[3] = k == k0 ? edgeoutline : 0;
      cellrows(c);
    }
  return !g.outbox(x0, x1, y0, y1);
}

// The cells of the window k1..k2 x l1..l2 filled in blocks of bu x bv
// cells from (k1, l1), a block with a point at or beyond the depth limit
// dropped whole; then the block-boundary lines written.
void fillwindow(Visraster& r, const Grid& g, hxint k1w, hxint k2w, hxint l1w, hxint l2w, hxint bu, hxint bv) {
  Gridcell cells[cellblockmax * cellblockmax];
  for (hxint l0 = l1w; l0 < l2w; l0 += bv)
    for (hxint k0 = k1w; k0 < k2w; k0 += bu) {
      const hxint k1 = std::min(k0 + bu - 1, k2w - 1), l1 = std::min(l0 + bv - 1, l2w - 1);
      if (blockcells(g, k0, k1, l0, l1, cells)) cellfill(r, cells, k1 - k0 + 1, l1 - l0 + 1);
    }
  gridlines(k1w, k2w, l1w, l2w, bu, bv, false, [&](hxint ka, hxint la, hxint kb, hxint lb) {
    Gpt a, b;
    if (!g.segment(ka, la, kb, lb, a, b)) return;
    writeline(r, a, b);
  });
}

// The window's lines drawn against the raster.
void drawwindow(const Visraster& r, const Grid& g, hxint k1, hxint k2, hxint l1, hxint l2, hxint bu, hxint bv,
                bool outline, Hlsink& out) {
  gridlines(k1, k2, l1, l2, bu, bv, outline, [&](hxint ka, hxint la, hxint kb, hxint lb) {
    Gpt a, b;
    if (!g.segment(ka, la, kb, lb, a, b)) return;
    Hlend e1{a.X, a.Y, a.D, a.x, a.y}, e2{b.X, b.Y, b.D, b.x, b.y};
    hlsegline(r, e1, e2, out);
  });
}

// A type-60 index window within the grid: the first index in 1..nu, the
// second from 1, at most one turn past nv.
bool window60(hxint nu, hxint nv, const Gridwindow& w) {
  return w.i1 >= 1 && w.i2 <= nu && w.i1 < w.i2 && w.j1 >= 1 && w.j1 < w.j2 && w.j1 <= nv && w.j2 <= 2 * nv;
}

}  // namespace

hxint gridblock(hxint n) { return std::min<hxint>(thinstep(n), cellblockmax); }

void rasterfillgrid(Visraster& r, const Projpoints& p, hxint nu, hxint nv, double zmin, double s) {
  if (nu < 1 || nv < 1 || nu * nv > p.n) return;
  fillwindow(r, Grid{r, p, nu, nv, zmin, s}, 1, nu, 1, nv, gridblock(nu), gridblock(nv));
}

void rasterdrawgrid(const Visraster& r, const Projpoints& p, hxint nu, hxint nv, double zmin, double s,
                    bool interiorsoff, Hlsink& out) {
  if (nu < 1 || nv < 1 || nu * nv > p.n) return;
  drawwindow(r, Grid{r, p, nu, nv, zmin, s}, 1, nu, 1, nv, gridblock(nu), gridblock(nv), interiorsoff, out);
}

void hlfillgrid60(Visraster& r, const Projpoints& p, hxint nu, hxint nv, const Gridwindow& w, double zmin,
                  double s) {
  if (nu < 1 || nv < 1 || nu * nv > p.n || !window60(nu, nv, w)) return;
  const Grid g{r, p, nu, nv, zmin, s};
  const hxint bu = gridblock(w.i2 - w.i1 + 1);
  // No cell joins row nv to row 1.
  if (w.j2 > nv) {
    fillwindow(r, g, w.i1, w.i2, w.j1, nv, bu, gridblock(nv - w.j1 + 1));
    fillwindow(r, g, w.i1, w.i2, 1, w.j2 - nv, bu, gridblock(w.j2 - nv));
  } else {
    fillwindow(r, g, w.i1, w.i2, w.j1, w.j2, bu, gridblock(w.j2 - w.j1 + 1));
  }
}

void hldrawgrid60(const Visraster& r, const Projpoints& p, hxint nu, hxint nv, const Gridwindow& w, double zmin,
                  double s, bool interiorsoff, Hlsink& out) {
  if (nu < 1 || nv < 1 || nu * nv > p.n || !window60(nu, nv, w)) return;
  // Window rows past nv are grid rows from 1: the lines run on through.
  drawwindow(r, Grid{r, p, nu, nv, zmin, s}, w.i1, w.i2, w.j1, w.j2, gridblock(w.i2 - w.i1 + 1),
             gridblock(w.j2 - w.j1 + 1), interiorsoff, out);
}

void hlfilldefgrid(Visraster& r, const Projpoints& p, hxint nu, hxint nv, double zmin, double s) {
  if (nu < 1 || nv < 1 || nu * nv > p.n) return;
  // Every cell its own block, every line written.
  fillwindow(r, Grid{r, p, nu, nv, zmin, s}, 1, nu, 1, nv, 1, 1);
}

void hldrawdefgrid(Visraster& r, const Projpoints& p, hxint nu, hxint nv, double zmin, double s, double thick,
                   bool interiorsoff, double symsize, Hlsink& out) {
  if (nu < 1 || nv < 1 || nu * nv > p.n) return;
  const Grid g{r, p, nu, nv, zmin, s};
  const hxint w = static_cast<hxint>(std::llround(thick));
  const Width width(w < 1 ? 1 : w);
  if (nu == 1 && nv == 1) {
    const Gpt a = g.at(1, 1);
    hlhexmark(r, a.D, a.x, a.y, symsize, out);
    return;
  }
  drawwindow(r, g, 1, nu, 1, nv, 1, 1, interiorsoff, out);
}

void hlhexmark(Visraster& r, double D, double x, double y, double symsize, Hlsink& out) {
  if (!(D < r.limit)) return;
  const double rad = 0.01 * symsize;
  constexpr double off[7][2] = {{1, 0}, {0.5, -1}, {-0.5, -1}, {-1, 0}, {-0.5, 1}, {0.5, 1}, {1, 0}};
  const double W = static_cast<double>(r.w), H = static_cast<double>(r.h);
  for (int k = 0; k < 6; ++k) {
    const double x1 = x + rad * off[k][0], y1 = y + rad * off[k][1];
    const double x2 = x + rad * off[k + 1][0], y2 = y + rad * off[k + 1][1];
    Hlend e1{x1 * W, (1.0 - y1) * H, D, x1, y1}, e2{x2 * W, (1.0 - y2) * H, D, x2, y2};
    if (std::max(e1.X, e2.X) <= 1.0 || std::min(e1.X, e2.X) >= W || std::max(e1.Y, e2.Y) <= 1.0 ||
        std::min(e1.Y, e2.Y) >= H)
      continue;
    hlsegmark(r, e1, e2, out);
  }
}

namespace {

// The masked patch's cells: shown(k, l) reads the mask, false outside the
// grid's cells.
struct Patchmask {
  const std::int64_t* mask;
  hxint nu, nv;
  bool shown(hxint k, hxint l) const {
    if (k < 1 || k > nu - 1 || l < 1 || l > nv - 1) return false;
    return bfget1(mask, (k - 1) * (nv - 1) + (l - 1)) != 0;
  }
};

// Extra point w of a patch of nn grid points (1 = the first after them),
// or false outside 1..ne; g reads the points as one row.
bool extrapt(const Grid& g, hxint nn, hxint w, Gpt& a) {
  if (w < 1 || w > g.p.n - nn) return false;
  a = g.at(nn + w, 1);
  return true;
}

// The corners of extra triangle j (corner 4 repeats corner 3), or false
// when it names a point the patch lacks.
bool triangle(const Grid& g, hxint nn, const std::int64_t* tri, hxint j, Gpt c[4]) {
  for (int e = 0; e < 3; ++e)
    if (!extrapt(g, nn, tri[9 * j + e], c[e])) return false;
  c[3] = c[2];
  return true;
}

}  // namespace

void hlfillpatch(Visraster& r, const Projpoints& p, hxint nu, hxint nv, const std::int64_t* mask,
                 const std::int64_t* tri, hxint nt, double zmin, double s) {
  if (nu < 1 || nv < 1 || nu * nv > p.n || mask == nullptr) return;
  // The grid's own points, the extra points after them (at() reads point
  // k of row 1 for those: nu is the row length only for k <= nu).
  const Grid g{r, p, p.n, 1, zmin, s};
  const Grid grid{r, p, nu, nv, zmin, s};
  const Patchmask m{mask, nu, nv};
  const hxint bu = gridblock(nu), bv = gridblock(nv);
  Gridcell cells[cellblockmax * cellblockmax];
  for (hxint l0 = 1; l0 < nv; l0 += bv)
    for (hxint k0 = 1; k0 < nu; k0 += bu) {
      const hxint k1 = std::min(k0 + bu - 1, nu - 1), l1 = std::min(l0 + bv - 1, nv - 1);
      const hxint ni = k1 - k0 + 1, nj = l1 - l0 + 1;
      hxint shown = 0;
      for (hxint l = l0; l <= l1; ++l)
        for (hxint k = k0; k <= k1; ++k) shown += m.shown(k, l) ? 1 : 0;
      if (shown == 0) continue;
      if (shown == ni * nj) {
        if (!blockcells(grid, k0, k1, l0, l1, cells)) continue;
        cellfill(r, cells, ni, nj);
        // The block's perimeter, no further test.
        auto side = [&](hxint ka, hxint la, hxint kb, hxint lb) { writeline(r, grid.at(ka, la), grid.at(kb, lb)); };
        for (hxint k = k0; k <= k1; ++k) side(k, l0, k + 1, l0);
        for (hxint l = l0; l <= l1; ++l) side(k1 + 1, l, k1 + 1, l + 1);
        for (hxint k = k1; k >= k0; --k) side(k + 1, l1 + 1, k, l1 + 1);
        for (hxint l = l1; l >= l0; --l) side(k0, l + 1, k0, l);
        continue;
      }
      for (hxint l = l0; l <= l1; ++l)
        for (hxint k = k0; k <= k1; ++k) {
          if (!m.shown(k, l)) continue;
          const Gpt c[4] = {grid.at(k, l), grid.at(k + 1, l), grid.at(k + 1, l + 1), grid.at(k, l + 1)};
          bool rejected = false;
          for (const Gpt& q : c) rejected = rejected || grid.rejected(q);
          if (rejected || outpts(grid, c, 4)) continue;
          fillquad(r, c, 0);
        }
    }
  for (hxint j = 0; j < nt; ++j) {
    Gpt c[4];
    if (!triangle(g, nu * nv, tri, j, c)) continue;
    bool rejected = false;
    for (const Gpt& q : c) rejected = rejected || g.rejected(q);
    if (rejected || outpts(g, c, 4)) continue;
    fillquad(r, c, -1);
  }
}

void hldrawpatch(const Visraster& r, const Projpoints& p, hxint nu, hxint nv, const std::int64_t* mask,
                 const std::int64_t* tri, hxint nt, const std::int64_t* outline, hxint outwords, double zmin,
                 double s, bool interiorsoff, Hlsink& out) {
  if (nu < 1 || nv < 1 || nu * nv > p.n || mask == nullptr) return;
  const Grid g{r, p, p.n, 1, zmin, s};
  const Grid grid{r, p, nu, nv, zmin, s};
  auto draw = [&](Gpt a, Gpt b) {
    Hlend e1{a.X, a.Y, a.D, a.x, a.y}, e2{b.X, b.Y, b.D, b.x, b.y};
    hlsegline(r, e1, e2, out);
  };
  if (interiorsoff) {
    // Runs: a count, that many extra-point numbers; at most outwords words.
    for (hxint w = 0; outline != nullptr && w < outwords;) {
      const hxint c = outline[w];
      if (c <= 0 || c > outwords - w - 1) break;
      for (hxint q = 1; q < c; ++q) {
        Gpt ends[2];
        if (!extrapt(g, nu * nv, outline[w + q], ends[0]) || !extrapt(g, nu * nv, outline[w + q + 1], ends[1]))
          continue;
        if (outpts(g, ends, 2) || ends[0].D > r.limit || ends[1].D > r.limit) continue;
        draw(ends[0], ends[1]);
      }
      w += c + 1;
    }
    return;
  }
  for (hxint j = 0; j < nt; ++j) {
    Gpt c[4];
    if (!triangle(g, nu * nv, tri, j, c) || outpts(g, c, 3) || c[0].D > r.limit || c[1].D > r.limit || c[2].D > r.limit)
      continue;
    draw(c[0], c[1]);
    draw(c[1], c[2]);
    draw(c[2], c[0]);
  }
  const Patchmask m{mask, nu, nv};
  gridlines(1, nu, 1, nv, gridblock(nu), gridblock(nv), false, [&](hxint ka, hxint la, hxint kb, hxint lb) {
    // A row segment next to a shown cell above or below it, a column one
    // next to a shown cell right or left of it.
    const bool next = la == lb ? m.shown(ka, la) || m.shown(ka, la - 1) : m.shown(ka, la) || m.shown(ka - 1, la);
    Gpt a, b;
    if (next && grid.segment(ka, la, kb, lb, a, b)) draw(a, b);
  });
}

namespace {

// The corners of facet f, or false when it names a point outside 1..p.n
// or a corner lies above the depth limit or the facet outside the raster.
bool facet(const Grid& g, const std::int64_t* f, Gpt c[4]) {
  for (int k = 0; k < 4; ++k) {
    if (f[k] < 1 || f[k] > g.p.n) return false;
    c[k] = g.at(f[k], 1);
    if (c[k].D > g.r.limit) return false;
  }
  const auto [x0, x1] = std::minmax({c[0].X, c[1].X, c[2].X, c[3].X});
  const auto [y0, y1] = std::minmax({c[0].Y, c[1].Y, c[2].Y, c[3].Y});
  return !g.outbox(x0, x1, y0, y1);
}

}  // namespace

void hlfillfacets(Visraster& r, const Projpoints& p, const std::int64_t* facets, hxint nf, double zmin, double s) {
  const Grid g{r, p, p.n, 1, zmin, s};
  for (hxint k = 0; k < nf; ++k) {
    const std::int64_t* f = facets + 4 * k;
    Gpt c[4];
    if (!facet(g, f, c)) continue;
    fillquad(r, c, f[2] == f[3] ? -1 : 0);
  }
}

void hldrawfacets(const Visraster& r, const Projpoints& p, const std::int64_t* facets, hxint nf, double zmin,
                  double s, Hlsink& out) {
  const Grid g{r, p, p.n, 1, zmin, s};
  for (hxint k = 0; k < nf; ++k) {
    Gpt c[4];
    if (!facet(g, facets + 4 * k, c)) continue;
    for (int e = 0; e < 4; ++e) {
      const Gpt &a = c[e], &b = c[(e + 1) % 4];
      Hlend e1{a.X, a.Y, a.D, a.x, a.y}, e2{b.X, b.Y, b.D, b.x, b.y};
      hlsegline(r, e1, e2, out);
    }
  }
}

}  // namespace hx::hl
