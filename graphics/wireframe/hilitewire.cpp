// The highlight over the wire-frame pictures: see hilitewire.h.
#include "graphics/wireframe/hilitewire.h"

#include <algorithm>
#include <cmath>

#include "graphics/devices/picout.h"
#include "graphics/display/redraw.h"
#include "graphics/view/partwalk.h"
#include "graphics/view/viewstate.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/partidx.h"

namespace hx {

namespace {

// Paints highlight changes onto the wire-frame pictures, the physical one through the full mesh
// indices and the computational one through the reduced lattice. The region drawers compare the
// work buffer with the shown one and recolour the differences, the hover drawers paint one plane
// where the shown buffer has no class, and the point drawers put short ticks on the edges at
// marked nodes. None of them changes classes or buffer roles, so the caller fills the buffers
// before and swaps after. Region and hover drawers leave the ticks to the end because these lie on
// the lines just painted.
const Hilitestate& hs() { return hilitestate; }

hxint count(int d) { return std::max<hxint>(idxtab.nred[d], 1); }

void others(int d, int& e, int& f) {
  e = d == 0 ? 1 : 0;
  f = d == 2 ? 1 : 2;
}

hxint posof(const hxint r[3]) { return hilitepos(r[0], r[1], r[2]); }

// The class number is itself the pen colour. Class 0 gives an item that left the selection the
// same colour the hover drawers use for erasing.
void classpen(std::int64_t cls) { pencolor(cls != 0 ? cls : itemcolor(1)); }

// A set bit means drawn here, a clear bit in facedrawn below. Without a map both answer false, so
// nothing is painted.
bool edgedrawn(const Partwire& p, int d, const hxint r[3]) {
  return p.edgemaps != nullptr && bfget1(p.edgemaps + d * p.we, edgebit(d, r[0], r[1], r[2])) != 0;
}
bool facedrawn(const Partwire& p, int d, const hxint r[3]) {
  return p.facemaps != nullptr && bfget1(p.facemaps + d * p.wf, facebit(d, r[0], r[1], r[2])) == 0;
}

// Every reduced edge along d (low corner r); every reduced face normal to d.
template <class F>
void foredges(int d, F&& f) {
  // Along d the low corner stops one short of the count, elsewhere it runs to the end. A 4 x 3 x 1
  // part has 3 x 3 = 9 edges along direction 0 and none along direction 2.
  const hxint n[3] = {count(0), count(1), count(2)};
  hxint r[3];
  for (r[2] = 1; r[2] <= n[2] - (d == 2 ? 1 : 0); ++r[2])
    for (r[1] = 1; r[1] <= n[1] - (d == 1 ? 1 : 0); ++r[1])
      for (r[0] = 1; r[0] <= n[0] - (d == 0 ? 1 : 0); ++r[0]) f(static_cast<const hxint*>(r));
}
template <class F>
void forfaces(int d, F&& f) {
  // The ranges are the reverse of those for edges: 4 x 3 x 1 gives 3 x 2 = 6 faces normal to
  // direction 2 and none normal to the others.
  const hxint n[3] = {count(0), count(1), count(2)};
  hxint r[3];
  for (r[2] = 1; r[2] <= n[2] - (d == 2 ? 0 : 1); ++r[2])
    for (r[1] = 1; r[1] <= n[1] - (d == 1 ? 0 : 1); ++r[1])
      for (r[0] = 1; r[0] <= n[0] - (d == 0 ? 0 : 1); ++r[0]) f(static_cast<const hxint*>(r));
}

// ---- The physical window ----

// The full index of reduced index r of direction d (a plate's k is 1).
hxint full(const Hilitemesh& m, int d, hxint r) { return m.plate && d == 2 ? 1 : redfull(d, r); }
// Mesh points are numbered from 1 with the first index fastest: for n = (5, 4, ...), indices (2,
// 3, 1) give 2 + 5 x 2 = 12.
hxint fullnode(const Hilitemesh& m, const hxint f[3]) {
  return f[0] + m.p.n[0] * ((f[1] - 1) + m.p.n[1] * (f[2] - 1));
}
bool front(const Hilitemesh& m, hxint q) { return m.plate || m.p.depth(q) < depthset.cut; }
// A segment with one end at or behind the depth cut is dropped whole, not clipped.
void meshseg(const Hilitemesh& m, hxint a, hxint b) {
  if (front(m, a) && front(m, b)) drawseg(m.p.wx(a), m.p.wy(a), m.p.wx(b), m.p.wy(b));
}

// The line along direction d from full index lo to hi at the full indices
// f of the other directions, segment by segment.
void meshline(const Hilitemesh& m, int d, hxint f[3], hxint lo, hxint hi) {
  for (hxint u = lo; u < hi; ++u) {
    f[d] = u;
    const hxint a = fullnode(m, f);
    f[d] = u + 1;
    meshseg(m, a, fullnode(m, f));
  }
}

void edgesegs(const Hilitemesh& m, int d, const hxint r[3]) {
  hxint f[3];
  for (int e = 0; e < 3; ++e) {
    f[e] = full(m, e, r[e]);
    if (f[e] == 0) return;
  }
  // A full index of 0 stands for no index, and the edge is then left out. In a plate both ends
  // along direction 2 are 1, so meshline draws nothing.
  const hxint hi = full(m, d, r[d] + 1);
  if (hi == 0) return;
  meshline(m, d, f, f[d], hi);
}

// The inner mesh lines of the face normal to d with low corner r, by the
// node step; its border lines are reduced edges of their own.
void innerlines(const Hilitemesh& m, int d, const hxint r[3]) {
  int e = 0, g = 0;
  others(d, e, g);
  const hxint plane = full(m, d, r[d]);
  const hxint e0 = full(m, e, r[e]), e1 = full(m, e, r[e] + 1);
  const hxint g0 = full(m, g, r[g]), g1 = full(m, g, r[g] + 1);
  if (plane == 0 || e0 == 0 || e1 == 0 || g0 == 0 || g1 == 0) return;
  // The step is at least 1, or the loops below would not advance. From e0 = 1 to e1 = 7 with step
  // 2 the lines are at 3 and 5; stopping at e1 - q keeps them off the border.
  const hxint q = std::max<hxint>(m.step, 1);
  hxint f[3];
  f[d] = plane;
  for (hxint v = e0 + q; v <= e1 - q; v += q) {
    f[e] = v;
    meshline(m, g, f, g0, g1);
  }
  f[d] = plane;
  for (hxint v = g0 + q; v <= g1 - q; v += q) {
    f[g] = v;
    meshline(m, e, f, e0, e1);
  }
}

// The tick fraction of a screen vector of length l (0 for none).
double tickfraction(double l) { return l > 0.0 ? std::clamp(0.01 / l, 0.025, 0.2) : 0.0; }

// Each drawn reduced edge at reduced node r: f(d, low corner, the
// neighbouring reduced node).
template <class F>
void nodeedges(const Partwire& p, const hxint r[3], F&& f) {
  // Up to six edges meet at a node. Going up, r is the low corner and nb the neighbour; going
  // down, lo is both, so callers can draw the edge from its corner or head for the neighbour.
  for (int d = 0; d < 3; ++d) {
    if (r[d] < count(d) && edgedrawn(p, d, r)) {
      hxint nb[3] = {r[0], r[1], r[2]};
      nb[d] += 1;
      f(d, r, static_cast<const hxint*>(nb));
    }
    if (r[d] > 1) {
      hxint lo[3] = {r[0], r[1], r[2]};
      lo[d] -= 1;
      if (edgedrawn(p, d, lo)) f(d, static_cast<const hxint*>(lo), static_cast<const hxint*>(lo));
    }
  }
}

// Every reduced node marked as a point in buffer b.
template <class F>
void forpoints(const Hiliteclasses& c, hxint b, F&& f) {
  // Callers test haspoints first: redrawn clears that flag for the shown buffer but leaves its old
  // marks, which would be found here.
  hxint r[3];
  for (r[2] = 1; r[2] <= count(2); ++r[2])
    for (r[1] = 1; r[1] <= count(1); ++r[1])
      for (r[0] = 1; r[0] <= count(0); ++r[0])
        if (c.point(b, posof(r)) == 1) f(static_cast<const hxint*>(r));
}

// At the full node of reduced node r, toward the full node one index away
// along each drawn edge: f(node, neighbour).
template <class F>
void physneighbours(const Hilitemesh& m, const hxint r[3], F&& f) {
  hxint at[3];
  for (int e = 0; e < 3; ++e) {
    at[e] = full(m, e, r[e]);
    if (at[e] == 0) return;
  }
  const hxint node = fullnode(m, at);
  nodeedges(m.p, r, [&](int d, const hxint*, const hxint* nb) {
    // The neighbour is one full index away, not the next reduced node, so a tick follows the first
    // mesh segment even where the edge bends.
    hxint g[3] = {at[0], at[1], at[2]};
    g[d] += nb[d] > r[d] ? 1 : -1;
    if (g[d] < 1 || g[d] > m.p.n[d]) return;
    f(node, fullnode(m, g));
  });
}

void physticks(const Hilitemesh& m, const Hiliteclasses& c, hxint b) {
  forpoints(c, b, [&](const hxint* r) {
    physneighbours(m, r, [&](hxint a, hxint q) {
      const double dx = m.p.wx(q) - m.p.wx(a), dy = m.p.wy(q) - m.p.wy(a);
      // The tick is about 0.01 long, kept between 0.025 and 0.2 of the segment: length 0.1 gives
      // fraction 0.1, length 1 gives 0.025 and length 0.02 gives 0.2.
      const double f = tickfraction(std::hypot(dx, dy));
      if (f == 0.0) return;
      if (!m.plate) {
        // Depth is interpolated to the tick's end, so a tick can show although the neighbour
        // itself lies behind the cut.
        const double z = m.p.depth(a), z1 = z + f * (m.p.depth(q) - z);
        if (!(z < depthset.cut && z1 < depthset.cut)) return;
      }
      drawseg(m.p.wx(a), m.p.wy(a), m.p.wx(a) + f * dx, m.p.wy(a) + f * dy);
    });
  });
}

// ---- The computational window ----

hxint latticenode(const hxint r[3]) { return posof(r) + 1; }
void latticeseg(const Partwire& l, const hxint a[3], const hxint b[3]) {
  const hxint p = latticenode(a), q = latticenode(b);
  drawseg(l.wx(p), l.wy(p), l.wx(q), l.wy(q));
}
void latticeedge(const Partwire& l, int d, const hxint r[3]) {
  hxint t[3] = {r[0], r[1], r[2]};
  t[d] += 1;
  latticeseg(l, r, t);
}

void compticks(const Partwire& l, const Hiliteclasses& c, hxint b) {
  forpoints(c, b, [&](const hxint* r) {
    const hxint a = latticenode(r);
    nodeedges(l, r, [&](int, const hxint*, const hxint* nb) {
      const hxint q = latticenode(nb);
      const double dx = l.wx(q) - l.wx(a), dy = l.wy(q) - l.wy(a);
      const double f = tickfraction(std::hypot(dx, dy));
      if (f > 0.0) drawseg(l.wx(a), l.wy(a), l.wx(a) + f * dx, l.wy(a) + f * dy);
    });
  });
}

}  // namespace

// The pen colour is the caller's: 2 to show ticks, 8 to take them off. One width above the normal
// line makes them stand out.
void pointswp(const Hilitemesh& m, const Hiliteclasses& c, hxint b) {
  const hxint saved = xlinewidthnow();
  xsetlinewidth(std::max<hxint>(redrawwidth(picout.linethick) + 1, 1));
  physticks(m, c, b);
  xsetlinewidth(saved);
}

void pointswc(const Partwire& l, const Hiliteclasses& c, hxint b) {
  const hxint saved = xlinewidthnow();
  xsetlinewidth(2);
  compticks(l, c, b);
  xsetlinewidth(saved);
}

// Ticks are overpainted in colour 8 at the width they were drawn with, which also covers the mesh
// line beneath. The segment to each neighbour is then redrawn; a tick spans at most a fifth of it.
void unpointswp(const Hilitemesh& m, const Hiliteclasses& c) {
  const Picwidth w;
  const hxint b = hs().shown;
  pencolor(8);
  pointswp(m, c, b);
  pencolor(itemcolor(1));
  forpoints(c, b, [&](const hxint* r) { physneighbours(m, r, [&](hxint a, hxint q) { meshseg(m, a, q); }); });
}

void unpointswc(const Partwire& l, const Hiliteclasses& c) {
  const Picwidth w;
  const hxint b = hs().shown;
  pencolor(8);
  pointswc(l, c, b);
  pencolor(itemcolor(1));
  // Lattice ticks run toward the next reduced node, so the whole reduced edge is redrawn.
  forpoints(c, b, [&](const hxint* r) {
    nodeedges(l, r, [&](int d, const hxint* lo, const hxint*) { latticeedge(l, d, lo); });
  });
}

void regionwp(const Hilitemesh& m, const Hiliteclasses& c) {
  const Picwidth w;
  const hxint cur = hs().cur, shown = hs().shown;
  for (int d = 0; d < 3; ++d)
    forfaces(d, [&](const hxint* r) {
      const hxint p = posof(r);
      // No drawn test is needed for faces, since selclass gives classes only to faces that exist
      // and are drawn. A face going from 7 to 0 differs too and is painted back.
      if (c.face(cur, d, p) == c.face(shown, d, p)) return;
      classpen(c.face(cur, d, p));
      innerlines(m, d, r);
    });
  for (int d = 0; d < 3; ++d)
    foredges(d, [&](const hxint* r) {
      const hxint p = posof(r);
      // Edges do need the test, because selclass raises all four sides of a drawn face without
      // looking at their own bits.
      if (c.edge(cur, d, p) == c.edge(shown, d, p) || !edgedrawn(m.p, d, r)) return;
      classpen(c.edge(cur, d, p));
      edgesegs(m, d, r);
    });
  if (hs().haspoints[cur - 1] == 1) {
    pencolor(2);
    pointswp(m, c, cur);
  }
}

void regionwc(const Partwire& l, const Hiliteclasses& c) {
  const Picwidth w;
  const hxint cur = hs().cur, shown = hs().shown;
  for (int d = 0; d < 3; ++d)
    foredges(d, [&](const hxint* r) {
      const hxint p = posof(r);
      if (c.edge(cur, d, p) == c.edge(shown, d, p) || !edgedrawn(l, d, r)) return;
      classpen(c.edge(cur, d, p));
      latticeedge(l, d, r);
    });
  if (hs().haspoints[cur - 1] == 1) {
    pencolor(2);
    pointswc(l, c, cur);
  }
}

namespace {

// The edges lying in plane p normal to d: along e, then along f.
template <class F>
void planeedges(int d, hxint plane, F&& f) {
  // Visits each edge of the plane once: with 4 by 3 reduced indices that is 3 x 3 along e and 2 x
  // 4 along g, 17 in all.
  int e = 0, g = 0;
  others(d, e, g);
  for (const int along : {e, g}) {
    const int across = along == e ? g : e;
    hxint r[3];
    r[d] = plane;
    for (hxint s = 1; s <= count(along) - 1; ++s)
      for (hxint t = 1; t <= count(across); ++t) {
        r[along] = s;
        r[across] = t;
        f(along, static_cast<const hxint*>(r));
      }
  }
}

}  // namespace

void hoverwp(int d, hxint plane, hxint mode, const Hilitemesh& m, const Hiliteclasses& c) {
  if (d < 0 || d > 2 || plane < 1 || plane > count(d)) return;
  const Picwidth w;
  const hxint shown = hs().shown;
  pencolor(mode == 1 ? 1 : itemcolor(1));
  int e = 0, g = 0;
  others(d, e, g);
  hxint r[3];
  r[d] = plane;
  for (hxint s = 1; s <= count(e) - 1; ++s)
    for (hxint t = 1; t <= count(g) - 1; ++t) {
      r[e] = s;
      r[g] = t;
      hxint v = 0;
      // Unlike the region drawer this walks the whole plane, classed or not, so it has to test
      // existence and the map itself.
      if (!bfgetface(d + 1, r[0], r[1], r[2], v) || !facedrawn(m.p, d, r)) continue;
      if (c.face(shown, d, posof(r)) == 0) innerlines(m, d, r);
    }
  planeedges(d, plane, [&](int a, const hxint* q) {
    if (edgedrawn(m.p, a, q) && c.edge(shown, a, posof(q)) == 0) edgesegs(m, a, q);
  });
  // The lines just painted may have covered ticks of the shown buffer, so they are drawn again.
  if (hs().haspoints[shown - 1] == 1) {
    pencolor(2);
    pointswp(m, c, shown);
  }
}

void hoverwc(int d, hxint plane, hxint mode, const Partwire& l, const Hiliteclasses& c) {
  if (d < 0 || d > 2 || plane < 1 || plane > count(d)) return;
  const Picwidth w;
  const hxint shown = hs().shown;
  pencolor(mode == 1 ? 1 : itemcolor(1));
  // The computational picture shows no inner face lines, so the plane's edges are all there is to
  // paint.
  planeedges(d, plane, [&](int a, const hxint* q) {
    if (edgedrawn(l, a, q) && c.edge(shown, a, posof(q)) == 0) latticeedge(l, a, q);
  });
  if (hs().haspoints[shown - 1] == 1) {
    pencolor(2);
    pointswc(l, c, shown);
  }
}

}  // namespace hx
