// The projected shapes of the draw pictures: see grids.h.
#include "graphics/wireframe/grids.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/hexmark.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/picwin.h"
#include "graphics/display/redraw.h"
#include "graphics/wireframe/srfproj.h"
#include "graphics/view/viewstate.h"
#include "part/bitfield.h"
#include "part/bbstore.h"

namespace hx {

namespace {

bool front(const Projpoints& p, hxint a) { return p.depth(a) < depthset.cut; }

// Point numbers count from 1, and a segment naming a point outside 1 .. p.n is dropped, so callers
// can pass stored indices unchecked. With the depth test on, one end at or beyond the cut drops
// the whole segment; it is not shortened.
void seg(const Projpoints& p, hxint a, hxint b, bool depthtest) {
  if (a < 1 || b < 1 || a > p.n || b > p.n) return;
  if (depthtest && (!front(p, a) || !front(p, b))) return;
  drawseg(p.wx(a), p.wy(a), p.wx(b), p.wy(b));
}

// Row j and column i of an m x n grid.
void row(const Projpoints& p, hxint m, hxint j) {
  for (hxint i = 1; i < m; ++i) seg(p, i + m * (j - 1), i + 1 + m * (j - 1), true);
}
// The first index runs fastest: with m = 4, the point in column 2 of row 3 is 2 + 4 * 2 = 10.
void column(const Projpoints& p, hxint m, hxint n, hxint i) {
  for (hxint j = 1; j < n; ++j) seg(p, i + m * (j - 1), i + m * j, true);
}

// Whether the current picture window is one of the saved-view windows.
bool savedview() { return curpicwin() != 0; }

}  // namespace

// The step grows more slowly than the count, so larger grids show more lines but not all of them:
// 10 gives 1, 100 gives 5 and 1000 gives 21.
hxint thinstep(hxint c) {
  if (c < 1) return 1;
  const hxint k = static_cast<hxint>(static_cast<double>(c) / (3.0 * std::pow(static_cast<double>(c), 0.4)));
  return k < 2 ? 1 : k;
}

void grid60window(hxint surface, hxint m, hxint n, hxint& i1, hxint& j1, hxint& i2, hxint& j2) {
  i1 = 1, j1 = 1, i2 = m, j2 = n;
  if (!savedview()) return;
  // Parameters 6 to 9 hold the shown range and are used only in a saved-view window; elsewhere the
  // whole grid is shown. They are returned unchecked, so drwgrid60 has to limit or wrap them.
  i1 = srfround(srfparm(surface, 6));
  j1 = srfround(srfparm(surface, 7));
  i2 = srfround(srfparm(surface, 8));
  j2 = srfround(srfparm(surface, 9));
}

void drwgrid(const Projpoints& p, hxint m, hxint n, hxint interiors, hxint tag) {
  if (m < 1 || n < 1 || m * n > p.n) return;
  std::optional<Picwidth> width;
  if (tag == -1) {
    // The width object lives until the method returns, so it covers all the lines drawn below.
    width.emplace();
    // A grid of one point has no segments, so it is shown by a mark instead.
    if (m == 1 && n == 1) {
      if (front(p, 1)) drawhexmark(p.wx(1), p.wy(1), drawset.tokenscale);
      return;
    }
  }
  // Bit 1 set means the outline alone. The tests on n and m keep a grid of one row or column from
  // drawing the same line twice.
  if ((interiors & 1) != 0) {
    row(p, m, 1);
    if (n > 1) row(p, m, n);
    column(p, m, n, 1);
    if (m > 1) column(p, m, n, m);
  } else if (tag == -1) {
    for (hxint j = 1; j <= n; ++j) row(p, m, j);
    for (hxint i = 1; i <= m; ++i) column(p, m, n, i);
  } else {
    const hxint kn = thinstep(n), km = thinstep(m);
    hxint j = 1;
    for (; j <= n; j += kn) row(p, m, j);
    if (j - kn != n) row(p, m, n);
    hxint i = 1;
    for (; i <= m; i += km) column(p, m, n, i);
    if (i - km != m) column(p, m, n, m);
  }
}

void drwgrid60(const Projpoints& p, hxint m, hxint n, hxint interiors, hxint surface) {
  if (m < 1 || n < 1 || m * n > p.n) return;
  hxint a1 = 1, b1 = m, a2 = 1, b2 = n;
  grid60window(surface, m, n, a1, a2, b1, b2);
  // The first index lies within the grid; the second wraps.
  a1 = std::clamp<hxint>(a1, 1, m);
  b1 = std::clamp<hxint>(b1, 1, m);
  // An empty or reversed range draws nothing. The second index is compared before wrapping, so a
  // range across the seam must be given as, say, 10 to 14 with n = 12.
  if (!(a1 < b1 && a2 < b2)) return;
  auto at = [&](hxint i, hxint r) {
    // The remainder of a negative number is negative in C++, hence the added n. With n = 12, index
    // 0 becomes 12 and index 13 becomes 1.
    const hxint w = ((r - 1) % n + n) % n + 1;
    return i + m * (w - 1);
  };
  auto rowr = [&](hxint r) {
    for (hxint i = a1; i < b1; ++i) seg(p, at(i, r), at(i + 1, r), true);
  };
  auto colc = [&](hxint c) {
    for (hxint r = a2; r < b2; ++r) seg(p, at(c, r), at(c, r + 1), true);
  };
  if ((interiors & 1) != 0) {
    rowr(a2);
    rowr(b2);
    colc(a1);
    colc(b1);
    return;
  }
  // The steps depend on the size of the shown range, not of the grid, so a small part keeps more
  // of its lines.
  const hxint k = thinstep(b2 - a2 + 1), h = thinstep(b1 - a1 + 1);
  hxint r = a2;
  for (; r <= b2; r += k) rowr(r);
  if (r - k != b2) rowr(b2);
  hxint c = a1;
  for (; c <= b1; c += h) colc(c);
  if (c - h != b1) colc(b1);
}

void drwrange60(hxint s) {
  if (!savedview() || s < 1 || s > nsurf || srftype(s) != 60 || srfentryword(s, srfword::display) != 1) return;
  const Srfdata d = srfdata(s);
  if (d.p <= 0) return;
  const hxint m = d.i(1), n = d.i(2);
  if (m < 1 || n < 1 || !d.has(41 + 2 * m * n - 1)) return;
  // The x values of the m * n points come first and the y values follow; the heights are not
  // stored per point here but are the two values passed on as z1 and z2.
  const std::vector<double> x(srfreals(d.p + 41), srfreals(d.p + 41) + m * n);
  const std::vector<double> y(srfreals(d.p + 41 + m * n), srfreals(d.p + 41 + m * n) + m * n);
  hxint form = 0;
  drwbox60(x.data(), y.data(), m, n, d.d(7), d.d(8), s, form);
}

void drwbox60(const double* x, const double* y, hxint m, hxint n, double z1, double z2, hxint s, hxint& form) {
  const hxint a1 = std::clamp<hxint>(srfround(srfparm(s, 6)), 1, m), a2 = srfround(srfparm(s, 7));
  const hxint b1 = std::clamp<hxint>(srfround(srfparm(s, 8)), 1, m), b2 = srfround(srfparm(s, 9));
  form = srfround(srfparm(s, 10));
  if (a1 >= b1 || a2 >= b2) return;
  pencolor(1);
  const Viewstate& v = viewstate;
  auto at = [&](hxint i, hxint r) {
    const hxint w = ((r - 1) % n + n) % n + 1;
    // Unlike the index in drwgrid60, this one counts from 0, because it reads the plain x and y
    // arrays.
    return i - 1 + m * (w - 1);
  };
  auto proj = [&](double px, double py, double pz, double& wx, double& wy) {
    double d = 0.0;
    // Projects a single point as a 1 x 1 grid. The vertical result is passed before the horizontal
    // one, so keep that order.
    projgrid(1, 1, &wy, &wx, &d, &px, &py, &pz, v.axscale, v.zoom, v.angle);
  };
  // The sides along the second index are followed point by point, at both first-index limits and
  // both heights, which gives four curved edges.
  if (form <= 2) {
    for (hxint c : {b1, a1})
      for (double z : {z1, z2}) {
        double px = 0.0, py = 0.0;
        for (hxint r = a2; r <= b2; ++r) {
          double wx = 0.0, wy = 0.0;
          proj(x[at(c, r)], y[at(c, r)], z, wx, wy);
          if (r > a2) drawseg(px, py, wx, wy);
          px = wx;
          py = wy;
        }
      }
  }
  // Corners 1 to 4 lie at z1 in this order and 5 to 8 repeat them at z2; the edge tables below use
  // these numbers, counted from 1.
  const hxint corners[4][2] = {{a1, a2}, {b1, a2}, {a1, b2}, {b1, b2}};
  double bx[8], by[8];
  for (int k = 0; k < 8; ++k) {
    const hxint q = at(corners[k % 4][0], corners[k % 4][1]);
    proj(x[q], y[q], k < 4 ? z1 : z2, bx[k], by[k]);
  }
  // The open table leaves out the sides along the second index, as the curves above have drawn
  // them. The closed one joins those corners by straight lines instead.
  static constexpr int open[8][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
  static constexpr int closed[12][2] = {{1, 2}, {2, 4}, {4, 3}, {3, 1}, {5, 6}, {6, 8},
                                        {8, 7}, {7, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
  if (form < 3)
    for (const auto& e : open) drawseg(bx[e[0] - 1], by[e[0] - 1], bx[e[1] - 1], by[e[1] - 1]);
  else
    for (const auto& e : closed) drawseg(bx[e[0] - 1], by[e[0] - 1], bx[e[1] - 1], by[e[1] - 1]);
  pencolor(2);
}

void drwquads(const Projpoints& p, const std::int64_t* quads, hxint count) {
  for (hxint q = 0; q < count; ++q) {
    const std::int64_t* c = quads + 4 * q;
    seg(p, c[0], c[1], false);
    seg(p, c[1], c[2], false);
    // A triangle stored as a quad can have its last two corners at the same place, which would
    // give a side of no length. The index limits are tested first because wx and wy read the
    // points.
    const bool distinct = c[2] >= 1 && c[3] >= 1 && c[2] <= p.n && c[3] <= p.n &&
                          (p.wx(c[2]) != p.wx(c[3]) || p.wy(c[2]) != p.wy(c[3]));
    if (distinct) seg(p, c[2], c[3], false);
    seg(p, c[3], c[0], false);
  }
}

void drwgridthin(const Projpoints& p, hxint m, hxint n, const std::int64_t* mask, const std::int64_t* extra,
                 hxint nextra) {
  if (m < 2 || n < 2 || m * n > p.n) return;
  // The step is capped at 10 here, so very large grids are thinned less than in drwgrid.
  const hxint km = std::min<hxint>(thinstep(m), 10), kn = std::min<hxint>(thinstep(n), 10);
  auto on = [&](hxint i, hxint j) {
    if (i < 1 || j < 1 || i > m - 1 || j > n - 1) return false;
    // One bit per cell, with the second index running fastest: for m = 4 and n = 5, cell (2, 3) is
    // bit 1 * 4 + 2 = 6. Cells outside the grid count as off.
    return bfget1(mask, (i - 1) * (n - 1) + (j - 1)) != 0;
  };
  for (hxint j = 1 + kn; j <= n - 1; j += kn)
    for (hxint i = 1; i <= m - 1; ++i)
      if (on(i, j - 1) && on(i, j)) seg(p, i + m * (j - 1), i + 1 + m * (j - 1), false);
  for (hxint i = 1 + km; i <= m - 1; i += km)
    for (hxint j = 1; j <= n - 1; ++j)
      if (on(i - 1, j) || on(i, j)) seg(p, i + m * (j - 1), i + m * j, false);
  for (hxint e = 0; e < nextra; ++e) {
    const std::int64_t* w = extra + 9 * e;
    // The extra triangles take 9 words each, and the first three name corners among the points
    // stored after the grid. With m * n = 20, a word of 2 means point 22.
    const hxint a = m * n + w[0], b = m * n + w[1], c = m * n + w[2];
    seg(p, a, b, false);
    seg(p, b, c, false);
    seg(p, c, a, false);
  }
}

void drwpolys(const Projpoints& p, const std::int64_t* runs, hxint words) {
  hxint k = 0;
  while (k < words) {
    // Each run is a count followed by that many point numbers: 3, 5, 6, 9 draws 5 to 6 and 6 to 9,
    // then moves on 4 words. A count of zero or less ends the drawing.
    const hxint c = runs[k];
    if (c <= 0 || k + c >= words + 1) return;
    for (hxint i = 1; i < c; ++i) seg(p, runs[k + i], runs[k + i + 1], false);
    k += c + 1;
  }
}

void drwpolyz(const double* t, hxint count) {
  for (hxint k = 0; k + 1 < count; ++k) {
    const double* a = t + 3 * k;
    const double* b = a + 3;
    // Each triple is a window position and its depth; a segment needs both ends in front of the
    // cut.
    if (a[2] < depthset.cut && b[2] < depthset.cut) drawseg(a[0], a[1], b[0], b[1]);
  }
}

// --- The forms over the work space ---

void drwgrid(hxint s, hxint interiors) {
  const Srfdata d = srfdata(s);
  if (d.p < 0) return;
  const hxint m = d.i(1), n = d.i(2);
  if (m < 1 || n < 1 || !d.has(40 + 3 * m * n)) return;
  Srfscratch sc(m * n);
  if (!srfproject(sc, d.p + 41, m * n)) return;
  const hxint t = srftype(s);
  if (t == 60) {
    drwgrid60(sc.points(), m, n, interiors, s);
    drwrange60(s);
    return;
  }
  // Raising the type to at least 1 keeps it from being taken for the tag -1, which would draw the
  // full grid without thinning.
  drwgrid(sc.points(), m, n, interiors, std::max<hxint>(t, 1));
}

void drwgridthin(hxint s, hxint outline) {
  (void)forsrfpatch(s, viewstate.angle, [outline](const Srfscratch& sc, const Srfpatch& p) {
    if (outline == 1) {
      // The runs name extra points: point m n + q.
      std::vector<std::int64_t> runs = p.runs;
      for (std::size_t k = 0; k < runs.size(); k += static_cast<std::size_t>(runs[k]) + 1)
        for (std::int64_t q = 1; q <= runs[k]; ++q) runs[k + static_cast<std::size_t>(q)] += p.m * p.n;
      drwpolys(sc.points(), runs.data(), static_cast<hxint>(runs.size()));
      return;
    }
    drwgridthin(sc.points(), p.m, p.n, p.mask.data(), p.tris.data(), p.ntri);
  });
}

void drwquads(hxint s) {
  forsrffacets(s, [](const Srfscratch& sc, const std::int64_t* quads, hxint nq) { drwquads(sc.points(), quads, nq); });
}

void drwpolys(hxint s) {
  const hxint t = srftype(s);
  // These types have no facet list to read here, so their outline comes from the patch runs.
  if (t == 15 || t == 27 || t == 28 || t == 62) return drwgridthin(s, 1);
  Srfdata d;
  hxint nq = 0, np = 0, xb = 0;
  if (!srffacets(s, d, nq, np, xb)) return;
  // The word e shifts the start of the runs: with np = 4 and nq = 1 it is word 49 and the runs
  // start at 53 + e.
  const hxint e = d.w(np + 4 * nq + 41);
  const hxint start = np + 4 * nq + 45 + e;
  if (!d.has(start)) return;
  Srfscratch sc(np);
  if (!srfproject(sc, xb, np)) return;
  const std::vector<std::int64_t> runs = srfruns(d, start);
  drwpolys(sc.points(), runs.data(), static_cast<hxint>(runs.size()));
}

void drwsurface(hxint s, hxint interiors) {
  const hxint t = srftype(s);
  // Surfaces whose display word is not 1 or whose offset word is negative are passed over.
  if (t < 1 || srfentryword(s, srfword::display) != 1 || srfentryword(s, srfword::offset) < 0) return;
  // The type decides which stored form is drawn, and bit 1 of interiors asks for the outline in
  // each. Composite surfaces draw nothing themselves.
  if (t == 24 || t == 61) {
    if ((interiors & 1) != 0) drwpolys(s);
    else drwquads(s);
  } else if (t == 15 || t == 27 || t == 28 || t == 62) {
    drwgridthin(s, interiors & 1);
  } else if (t != stype::composite) {
    drwgrid(s, interiors);
  }
}

void drwbbgrid(hxint v, hxint interiors) {
  if (v < 1 || 12 * v > walen(wa::bbifint)) return;
  const hxint base = 12 * (v - 1);
  // Only the last decimal digit of the second word matters: 21 passes and 12 does not.
  if (waint(wa::bbifint, base + 1) != 1 || waint(wa::bbifint, base + 2) % 10 != 1) return;
  const hxint m = waint(wa::bbifint, base + 3), n = waint(wa::bbifint, base + 4);
  const hxint h = waint(wa::bbifint, base + 5);
  if (m < 1 || n < 1 || h < 0 || h + 3 * m * n > walen(wa::surfaces)) return;
  Srfscratch sc(m * n);
  if (!srfproject(sc, h + 1, m * n)) return;
  // The tag -1 draws every line of the grid, and a mark when it is a single point.
  drwgrid(sc.points(), m, n, interiors, -1);
}

void drwpolyz(hxint c) {
  const std::vector<double> pts = crv3dpoints(c);
  const hxint n = static_cast<hxint>(pts.size() / 3);
  if (n < 1 || c < 1 || 13 * c > walen(wa::c3dptr) || waint(wa::c3dptr, 13 * (c - 1) + crv3dword::display) != 1)
    return;
  // The room for 3 words a point must exist before the address is taken, because projtriples
  // writes the projected triples there.
  waensuremin(wa::surfpiccoord, 3 * n);
  double* t = reinterpret_cast<double*>(wordptr(wabase(wa::surfpiccoord)));
  const Viewstate& v = viewstate;
  projtriples(n, t, pts.data(), v.axscale, v.zoom, v.angle);
  drwpolyz(t, n);
}

}  // namespace hx
