// The highlights of selected objects: see hilite.h.
#include "gui/tools/hilite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/nodetable.h"
#include "core/realarr.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/srfdata.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/view/scenebox.h"
#include "gui/tools/clipbuf.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/envselect.h"
#include "gui/tools/fastdraw.h"
#include "gui/tools/selbitmap.h"
#include "gui/tools/transforms.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "part/bbstore.h"

namespace hx {

namespace {

// The physical window made the drawing target with its area and the
// clipping rectangle; false without it.
bool frame(Fastarea& a) {
  // The display is tested first and the area last, so the clipping rectangle changes only when
  // there is a window to draw in. Callers put this test at the end of their own checks, which
  // leaves the clip alone for an object that is not drawn.
  if (!xdisplayopen() || winsel(-9) == 0 || !fastarea(pictarget::phys, a)) return false;
  areaclip(a);
  return true;
}

// Word k of the surface store, counted from 1, or 0 outside it. The walks below read 0 as an end
// mark or as a failed test, so a damaged count or offset stops them instead of reading past the
// array.
hxint word46(hxint k) { return k >= 1 && k <= walen(wa::surfaces) ? waint(wa::surfaces, k) : 0; }

// The thinned lines of an nu x nv grid, point (i, j) by at(i, j).
template <class At>
void gridlines(const Fastarea& a, hxint nu, hxint nv, At at) {
  const hxint su = hilitestride(nu), sv = hilitestride(nv);
  auto lines = [&](hxint n, hxint s, hxint m, bool first) {
    // The step is cut to land on n, so the last line is drawn even when the stride misses it. With
    // n = 100 and s = 5 the lines are 1, 6, ..., 96, 100; after q = n the value n + 1 ends the
    // loop.
    for (hxint q = 1; q <= n; q = q == n ? n + 1 : std::min(q + s, n)) {
      Arealine l(a);
      for (hxint r = 1; r <= m; ++r) {
        // The first family holds i = q and runs along j; the second holds j = q and runs along i.
        const Vec3 v = first ? at(q, r) : at(r, q);
        l.add(v.x, v.y, v.z);
      }
    }
  };
  lines(nu, su, nv, true);
  lines(nv, sv, nu, false);
}

// Each segment gets an Arealine of its own, so that consecutive segments which do not touch are
// not joined.
void segment(const Fastarea& a, const Vec3& p, const Vec3& q) {
  Arealine l(a);
  l.add(p.x, p.y, p.z);
  l.add(q.x, q.y, q.z);
}

void masked(const Fastarea& a, const Srfdata& d) {
  const hxint nu = d.nu, nv = d.nv, grid = nu * nv;
  // The mask follows the 3 * npts coordinates; map is the word before its first one, hence the + 1
  // when it is read.
  const hxint map = d.xbase + 3 * d.npts;
  auto cell = [&](hxint i, hxint j) {
    if (i < 1 || i >= nu || j < 1 || j >= nv) return false;
    // One bit a cell, j fastest, the highest bit of a word first. With nv = 11, cell (8, 3) is bit
    // 7 * 10 + 2 = 72, read from word map + 2 shifted right by 63 - 8 = 55. Cells outside the grid
    // were answered false above, so lines next to the border need no case of their own.
    const hxint bit = (i - 1) * (nv - 1) + (j - 1);
    return ((static_cast<std::uint64_t>(word46(map + bit / 64 + 1)) >> (63 - bit % 64)) & 1U) != 0;
  };
  // The cap of 10 keeps big grids from being thinned too far for the mask's outline to show: 400
  // lines would give a stride of 12 and get 10.
  const hxint su = std::min<hxint>(hilitestride(nu), 10), sv = std::min<hxint>(hilitestride(nv), 10);
  for (hxint v = sv + 1; v < nv; v += sv)
    for (hxint i = 1; i < nu; ++i)
      if (cell(i, v - 1) && cell(i, v)) segment(a, d.gridpt(i, v), d.gridpt(i + 1, v));
  for (hxint u = su + 1; u < nu; u += su)
    for (hxint j = 1; j < nv; ++j)
      if (cell(u - 1, j) || cell(u, j)) segment(a, d.gridpt(u, j), d.gridpt(u, j + 1));
  const hxint tw = d.xbase - 40 + 22;  // block word 22: the triangle count (a real)
  const hxint tris = tw >= 1 && tw <= walen(wa::surfaces) ? srfint(wareal(wa::surfaces, tw)) : 0;
  // The mask's space is counted by grid points, not cells, and rounded up to whole words: 200
  // points take 199 / 64 + 1 = 4. Like map, first is the word before the data, here the triangle
  // records of 9 words.
  const hxint first = map + (grid - 1) / 64 + 1;
  auto extra = [&](hxint q) { return grid + q; };
  for (hxint r = 1; r <= tris; ++r) {
    const hxint at = first + 9 * (r - 1);
    // The corners are numbered from 1 among the points stored after the grid's own, so grid is
    // added to index the whole point list.
    const hxint p[3] = {extra(word46(at + 1)), extra(word46(at + 2)), extra(word46(at + 3))};
    for (int e = 0; e < 3; ++e) {
      const hxint q1 = p[e], q2 = p[(e + 1) % 3];
      // Words 7 to 9 of a record belong to its three edges, and an edge is drawn only if its word
      // is at least r: in triangle 5 a word of 8 draws it and a word of 3 does not. A word beyond
      // the store reads 0 and drops the edge.
      if (word46(at + 7 + e) >= r && q1 >= 1 && q1 <= d.npts && q2 >= 1 && q2 <= d.npts)
        segment(a, d.point(q1), d.point(q2));
    }
  }
}

void facets(const Fastarea& a, const Srfdata& d) {
  if (d.bndat == 0) return;
  hxint at = d.bndat;
  // Past the boundary lists to the segment count and its point pairs.
  for (hxint guard = 0; guard <= walen(wa::surfaces); ++guard) {
    const hxint c = word46(at);
    if (c <= 0) break;
    // Each list is a count and that many words, and a count of 0 ends them. With bndat = 10 and a
    // single list of 3, at moves to 14, the end mark; the segment count is then word 15 and the
    // pairs start at word 16.
    at += c + 1;
  }
  const hxint n = word46(at + 1);
  // The bound is on the second word of the pair, so a pair cut off by the end of the store is not
  // used.
  for (hxint k = 0; k < n && at + 3 + 2 * k <= walen(wa::surfaces); ++k) {
    const hxint p = word46(at + 2 + 2 * k), q = word46(at + 3 + 2 * k);
    if (p >= 1 && p <= d.npts && q >= 1 && q <= d.npts) segment(a, d.point(p), d.point(q));
  }
}

// Draws one simple surface into an area already set up. Composites are refused here because
// hilitesurf and selhilite expand them first; hidden surfaces, negative offsets and kinds without
// a case draw nothing.
void onesurf(const Fastarea& a, hxint s) {
  const hxint t = srftype(s);
  if (t < 1 || t == stype::composite || srfentryword(s, srfword::display) != 1 ||
      srfentryword(s, srfword::offset) < 0)
    return;
  const Srfdata d = srfdataof(s);
  if (!d.hasdata) return;
  switch (d.kind) {
    case Srfkind::grid: gridlines(a, d.nu, d.nv, [&](hxint i, hxint j) { return d.gridpt(i, j); }); break;
    case Srfkind::masked: masked(a, d); break;
    case Srfkind::facet: facets(a, d); break;
    default: break;
  }
}

// The members of composite surface s.
std::vector<hxint> members(hxint s) {
  std::vector<hxint> out;
  const Srfentry e = srfentryof(s);
  const hxint n = srfmembercount(e);
  // The count is also held to nsurf, so a bad one cannot make the list grow without limit.
  for (hxint m = 1; m <= n && m <= nsurf; ++m) out.push_back(srfmember(e, m));
  return out;
}

}  // namespace

hxint hilitestride(hxint n) {
  if (n < 1) return 1;
  // This equals n^0.6 / 3, so the stride grows more slowly than the grid: 10 lines give 1.3 and so
  // 1, 100 lines give 5.2 and so 5.
  const double s = std::floor(static_cast<double>(n) / (3.0 * std::pow(static_cast<double>(n), 0.4)));
  return s < 2.0 ? 1 : static_cast<hxint>(s);
}

void hilitecurve(hxint c) {
  Fastarea a;
  if (c < 1 || c > crv3dtab.crv3dcount || crv3dnpts(c) < 1 || crv3dgetword(c, crv3dword::display) != 1 ||
      !frame(a))
    return;
  const std::vector<double> p = crv3dpoints(c);
  Arealine l(a);
  // Points are taken in whole triples; a remainder of one or two values is ignored.
  for (std::size_t k = 0; k + 2 < p.size(); k += 3) l.add(p[k], p[k + 1], p[k + 2]);
}

void hilitesurf(hxint s) {
  Fastarea a;
  if (s < 1 || s > nsurf || !frame(a)) return;
  if (srftype(s) == stype::composite) {
    // Only one level is followed: a member that is itself composite is skipped, so a composite
    // that contains itself cannot recurse.
    for (const hxint m : members(s))
      if (m >= 1 && m <= nsurf && srftype(m) != stype::composite) onesurf(a, m);
    return;
  }
  onesurf(a, s);
}

void hilitebb(hxint v) {
  Fastarea a;
  // The product checks that the whole record of v lies in the store before any of its words is
  // read.
  if (v < 1 || v > bbstorage.highest || bbrec::words * v > walen(wa::bbifint) || !frame(a)) return;
  const hxint nu = bbrecword(v, bbrec::m), nv = bbrecword(v, bbrec::n), o = bbrecword(v, bbrec::offset);
  if (bbrecword(v, bbrec::form) % 10 == 1 && bbrecword(v, bbrec::kind) == 1 && nu >= 1 && nv >= 1) {
    if (o < 0 || o + 3 * nu * nv > walen(wa::surfaces)) return;
    xlinewidth(1);
    const hxint np = nu * nv;
    gridlines(a, nu, nv, [&](hxint i, hxint j) {
      // The offset o is the word before the data, which is all x, then all y, then all z. With nu
      // = 4 and nv = 3, point (2, 3) has x at o + 10, y at o + 22 and z at o + 34.
      const hxint k = o + i + nu * (j - 1);
      return Vec3{wareal(wa::surfaces, k), wareal(wa::surfaces, k + np), wareal(wa::surfaces, k + 2 * np)};
    });
    return;
  }
  // An interface without a stored grid: in the part phase, the first face
  // or line region of the open part's records that names it.
  forpartbbregions([&](hxint b, const Partgrid& g, const Bbxform& f, const hxint* reg) {
    const hxint dim = bbregiondim(reg);
    if (b != v || (dim != 1 && dim != 2)) return false;
    xlinewidth(1);
    hilibbregion(a, g, f, reg);
    return true;
  });
}

void forpartbbregions(const std::function<bool(hxint b, const Partgrid& g, const Bbxform& f, const hxint reg[6])>& f) {
  if (guiphasecode() != ifcode::part) return;
  const Partgrid g = openpartgrid();
  if (!g.open) return;
  bool done = false;
  forbbregionsof([&](hxint b, const hxint* reg, const double* t, const double* m) {
    // The walk over the records is not cut short; once f has answered true, the remaining records
    // are passed over without calling it.
    if (!done) done = f(b, g, bbxformof(t, m), reg);
  });
}

void hilibbregion(const Fastarea& a, const Partgrid& g, const Bbxform& f, const hxint reg[6]) {
  // The projected points in the area's pixels, without the offsets of a
  // fixed picture; a cell or segment with a point behind the depth cut is
  // left out.
  auto line = [&a](const Regionpt* q, int n) {
    for (int c = 0; c < n; ++c)
      if (!q[c].front) return;
    // A quadrilateral closed by its first corner again.
    const int points = n == 4 ? 5 : n;
    clipstart();
    for (int c = 0; c < points; ++c) areaadd(a, q[c % n].x, q[c % n].y);
    clipflush();
  };
  if (bbregiondim(reg) == 2) forregioncells(g, f, reg, [&](const Regionpt q[4], const bool*) { line(q, 4); });
  else if (bbregiondim(reg) == 1)
    forregionsegs(g, f, reg, [&](const Regionpt& p, const Regionpt& q) {
      const Regionpt s[2] = {p, q};
      line(s, 2);
    });
}

void hilitepart(hxint p) {
  Fastarea a;
  const hxint rows = parmget(parm::nodesize), len = walen(wa::wirecoord);
  if (p < 1 || rows < 1 || walen(wa::work7) < nodecols * rows || len < 1 || !frame(a)) return;
  // Part p's block of the outline list: a word count, then polylines of a
  // count and that many node numbers.
  hxint at = 1;
  // Blocks have no index, so the earlier ones are stepped over by their counts: if part 1 has 7
  // words, part 2's count is at word 9. An empty block on the way ends the search.
  for (hxint q = 1; q < p; ++q) {
    const hxint l = waint(wa::wirecoord, at);
    if (l <= 0 || at + l + 1 > len) return;
    at += l + 1;
  }
  const hxint l = waint(wa::wirecoord, at);
  if (l <= 0 || at + l > len) return;
  const hxint end = at + l;
  const std::int64_t* t = wordptr(wabase(wa::work7));
  auto col = [&](Nodecol c) { return Realarr(t + nodecolpos(rows, c, 1) - 1); };
  const Realarr x = col(Nodecol::x), y = col(Nodecol::y), z = col(Nodecol::z);
  for (hxint k = at + 1; k <= end;) {
    const hxint n = waint(wa::wirecoord, k);
    // A polyline that would run past the block is dropped with all that follows, since its count
    // can no longer be relied on to find the next one.
    if (n <= 0 || k + n > end) break;
    Arealine line(a);
    for (hxint m = 1; m <= n; ++m) {
      const hxint node = waint(wa::wirecoord, k + m);
      // An invalid node number is left out and its neighbours are joined directly.
      if (node >= 1 && node <= rows) line.add(x(node), y(node), z(node));
    }
    k += n + 1;
  }
}

void hilitesrfedge(hxint s, hxint q) {
  Fastarea a;
  if (s < 1 || s > nsurf || srftype(s) < 1 || srfentryword(s, srfword::display) != 1 ||
      srfentryword(s, srfword::offset) < 0 || !frame(a))
    return;
  std::vector<Vec3> p;
  if (!srfedgepoints(s, q, p)) return;
  Arealine l(a);
  for (const Vec3& v : p) l.add(v.x, v.y, v.z);
}

void hiliteedge(hxint s, hxint q) {
  xdashwidth(3);
  hilitesrfedge(s, q);
  // Puts back a width of 1, so the dashes do not carry over into the caller's next lines.
  xlinewidth(1);
}

void hiliteedgeset(const Selbitmap& set) {
  xlinewidth(1);
  Selbitmap walk = set;
  hxint s = 0, q = 0;
  srfpatchnext(0, s, q);
  for (hxint g = selnext(walk, 0); g != 0; g = selnext(walk, 1)) {
    srfpatchnext(g, s, q);
    if (s == 0) break;
    hilitesrfedge(s, q);
  }
}

void selhilite(hxint sign) {
  if (!selhas(selkind()) || !xdisplayopen() || winsel(-9) == 0) return;
  // A sign of 0 counts as 1.
  const hxint s = sign < 0 ? -1 : 1;
  const hxint kind = selkind();
  xormode(2);
  xlinewidth(1);
  switch (kind) {
    case selobj::curve: xorcolor(3 * s, 6); break;
    case selobj::part: xorcolor(5 * s, 2); break;
    case selobj::edge: xorcolor(1 * s, 1); break;
    default: xorcolor(2 * s, 1); break;
  }
  // A copy, because the members of composites are added to it and the user's selection must stay
  // as it was.
  Selbitmap walk = selection();
  // A selected composite surface stands for its members; a member selected
  // on its own as well is drawn once.
  if (kind == selobj::surface)
    for (hxint k = selnext(walk, 0); k != 0; k = selnext(walk, 1))
      if (srftype(k) == stype::composite)
        for (const hxint m : members(k)) (void)selput(walk, m, 1);
  for (hxint k = selnext(walk, 0); k != 0; k = selnext(walk, 1)) {
    switch (kind) {
      case selobj::curve: hilitecurve(k); break;
      case selobj::surface:
        // The members are already in the walk; drawing them through the composite too would XOR
        // their lines twice and wipe them out.
        if (srftype(k) != stype::composite) hilitesurf(k);
        break;
      case selobj::part: hilitepart(k); break;
      case selobj::bb: hilitebb(k); break;
      default: break;
    }
  }
  if (kind == selobj::edge) hiliteedgeset(walk);
  xormode(0);
}

}  // namespace hx
