// The block-boundary regions of the part's wire frame: see bbwire.h.
#include "graphics/wireframe/bbwire.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/devices/picout.h"
#include "graphics/display/redraw.h"
#include "graphics/view/partwalk.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/zrange.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/hexmark.h"
#include "part/delflags.h"

namespace hx {

namespace {

// A full node moved and projected.
Regionpt mapped(const Partgrid& g, const Bbxform& f, const hxint full[3]) {
  // full holds full indices, not reduced ones; callers convert with redfull first. The point is
  // moved in model space before it is projected, and front is strict: a depth equal to the cut
  // counts as behind.
  double o[3];
  regionpoint(g, full[0], full[1], full[2], f.m, f.t, o);
  Regionpt w;
  for (int d = 0; d < 3; ++d) w.model[d] = o[d];
  const Viewstate& v = viewstate;
  projpoint(w.x, w.y, w.z, o[0], o[1], o[2], v.angle, v.zoom);
  w.front = w.z < depthset.cut;
  return w;
}

void seg(const Regionpt& a, const Regionpt& b) { drawseg(a.x, a.y, b.x, b.y); }

// The region low corner first, whichever order the record gave.
struct Ordered {
  // Low corner in r[0] to r[2], high corner in r[3] to r[5], sorted for each direction on its own:
  // 5, 1, 3, 2, 1, 7 becomes 2, 1, 3, 5, 1, 7. The walks below count upwards and rely on this.
  hxint r[6];
  explicit Ordered(const hxint reg[6]) {
    for (int d = 0; d < 3; ++d) {
      r[d] = std::min(reg[d], reg[d + 3]);
      r[d + 3] = std::max(reg[d], reg[d + 3]);
    }
  }
};

}  // namespace

Bbxform bbxformof(const double t[3], const double m[9]) {
  Bbxform f;
  for (int k = 0; k < 3; ++k) f.t[k] = t[k];
  for (int k = 0; k < 9; ++k) f.m[k] = m[k];
  return f;
}

hxint bbregiondim(const hxint reg[6]) {
  hxint dim = 0;
  // Each direction adds at most 1, however long it is: 1, 1, 1, 5, 1, 9 has dimension 2.
  for (int d = 0; d < 3; ++d) dim += std::min<hxint>(1, std::llabs(reg[d + 3] - reg[d]));
  return dim;
}

// Works in reduced indices and stops at the first entity that is absent.
bool bbregionpresent(const hxint given[6]) {
  const Ordered o(given);
  const hxint* reg = o.r;
  hxint v = 0;
  switch (bbregiondim(given)) {
    case 0: return bfgetnode(reg[0], reg[1], reg[2], v);
    case 1: {
      const int d = reg[2] != reg[5] ? 2 : reg[1] != reg[4] ? 1 : 0;
      hxint r[3] = {reg[0], reg[1], reg[2]};
      // An edge is addressed by its low end, so the high index is left out: a line from 2 to 5
      // asks for edges 2, 3 and 4. Directions are counted from 1 in the call.
      for (r[d] = reg[d]; r[d] < reg[d + 3]; ++r[d])
        if (!bfgetedge(d + 1, r[0], r[1], r[2], v)) return false;
      return true;
    }
    case 2: {
      // d is the direction without extent; a and b are the other two in rising order, so d = 1
      // gives a = 0 and b = 2.
      const int d = reg[0] == reg[3] ? 0 : reg[1] == reg[4] ? 1 : 2;
      const int a = d == 0 ? 1 : 0, b = d == 2 ? 1 : 2;
      hxint r[3];
      r[d] = reg[d];
      for (r[b] = reg[b]; r[b] < reg[b + 3]; ++r[b])
        for (r[a] = reg[a]; r[a] < reg[a + 3]; ++r[a])
          if (!bfgetface(d + 1, r[0], r[1], r[2], v)) return false;
      return true;
    }
    default: return false;
  }
}

// Presence is tested on the reduced region, but the cells handed out are those of the full grid,
// so one reduced face may give several cells. The corners go round the cell, which lets a caller
// join q[c] to q[(c + 1) % 4].
void forregioncells(const Partgrid& g, const Bbxform& f, const hxint given[6],
                    const std::function<void(const Regionpt q[4], const bool border[4])>& cell) {
  const Ordered o(given);
  const hxint* reg = o.r;
  const int d = reg[0] == reg[3] ? 0 : reg[1] == reg[4] ? 1 : 2;
  const int a = d == 0 ? 1 : 0, b = d == 2 ? 1 : 2;  // the varying directions, a before b
  if (!bbregionpresent(given)) return;
  const hxint fixed = redfull(d, reg[d]);
  const hxint alo = redfull(a, reg[a]), ahi = redfull(a, reg[a + 3]);
  const hxint blo = redfull(b, reg[b]), bhi = redfull(b, reg[b + 3]);
  // A full index of 0 is taken as no such position, and the whole region is dropped before any
  // cell is handed out.
  if (fixed == 0 || alo == 0 || ahi == 0 || blo == 0 || bhi == 0) return;
  hxint p[3];
  p[d] = fixed;
  for (hxint cb = blo; cb <= bhi - 1; ++cb)
    for (hxint ca = alo; ca <= ahi - 1; ++ca) {
      Regionpt q[4];
      const hxint da[4] = {0, 1, 1, 0}, db[4] = {0, 0, 1, 1};
      for (int c = 0; c < 4; ++c) {
        p[a] = ca + da[c];
        p[b] = cb + db[c];
        q[c] = mapped(g, f, p);
      }
      // In the order of the sides: the first runs along a at the low b, the second along b at the
      // high a, and so on. A region of a single cell has all four set.
      const bool border[4] = {cb == blo, ca == ahi - 1, cb == bhi - 1, ca == alo};
      cell(q, border);
    }
}

void forregionsegs(const Partgrid& g, const Bbxform& f, const hxint given[6],
                   const std::function<void(const Regionpt& a, const Regionpt& b)>& segment) {
  const Ordered o(given);
  const hxint* reg = o.r;
  const int d = reg[2] != reg[5] ? 2 : reg[1] != reg[4] ? 1 : 0;
  if (!bbregionpresent(given)) return;
  hxint p[3];
  for (int e = 0; e < 3; ++e) p[e] = redfull(e, reg[e]);
  const hxint hi = redfull(d, reg[d + 3]);
  if (p[0] == 0 || p[1] == 0 || p[2] == 0 || hi == 0) return;
  const hxint lo = p[d];
  // One segment for each step of the full grid: lo = 3 and hi = 6 give 3 to 4, 4 to 5 and 5 to 6.
  // Points behind the cut are passed on too, so the caller must test front.
  for (hxint u = lo; u <= hi - 1; ++u) {
    p[d] = u;
    const Regionpt s = mapped(g, f, p);
    p[d] = u + 1;
    segment(s, mapped(g, f, p));
  }
}

// q is written only when the result is true.
bool regionnode(const Partgrid& g, const Bbxform& f, const hxint given[6], Regionpt& q) {
  const Ordered o(given);
  const hxint* reg = o.r;
  if (!bbregionpresent(given)) return false;
  const hxint p[3] = {redfull(0, reg[0]), redfull(1, reg[1]), redfull(2, reg[2])};
  if (p[0] == 0 || p[1] == 0 || p[2] == 0) return false;
  q = mapped(g, f, p);
  return true;
}

void drwbbface(const Partgrid& g, const Bbxform& f, const hxint given[6], hxint interiors) {
  const Picwidth w;
  forregioncells(g, f, given, [&](const Regionpt q[4], const bool border[4]) {
    // One corner behind the cut drops the whole cell, its outline sides included.
    for (int c = 0; c < 4; ++c)
      if (!q[c].front) return;
    // With interiors 1 a region of 2 by 2 cells draws 8 sides; otherwise it draws all 16, the
    // inner ones twice because neighbours share them.
    for (int c = 0; c < 4; ++c)
      if (interiors != 1 || border[c]) seg(q[c], q[(c + 1) % 4]);
  });
}

void drwbbedge(const Partgrid& g, const Bbxform& f, const hxint given[6]) {
  const Picwidth w;
  forregionsegs(g, f, given, [](const Regionpt& a, const Regionpt& b) {
    if (a.front && b.front) seg(a, b);
  });
}

void drwbbnode(const Partgrid& g, const Bbxform& f, const hxint given[6]) {
  Regionpt q;
  if (!regionnode(g, f, given, q)) return;
  const Picwidth w;
  if (q.front) drawhexmark(q.x, q.y, drawset.tokenscale);
}

// The dimension picks the drawer, and a volume region matches none. The pen is set again for each
// region, and pen 7 is set at the end even when there was no region.
void drwbbregions(const Partgrid& g) {
  forbbregions([&](const hxint* reg, const double* t, const double* m) {
    const Bbxform f = bbxformof(t, m);
    const hxint dim = bbregiondim(reg);
    pencolor(5);
    if (dim == 0) drwbbnode(g, f, reg);
    else if (dim == 1) drwbbedge(g, f, reg);
    else if (dim == 2) drwbbface(g, f, reg, drawset.bbintoff);
  });
  pencolor(7);
}

}  // namespace hx
