// The current part in the part phase's "display" picture: see partdisp.h.
#include "graphics/hiddenline/partdisp.h"

#include <algorithm>

#include "graphics/devices/picout.h"
#include "graphics/display/redraw.h"
#include "graphics/hiddenline/hlface.h"
#include "graphics/view/partwalk.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/zrange.h"
#include "part/bitfield.h"

namespace hx::hl {

namespace {

// Indices and result both count from 1, first index fastest: with n = {3, 3, 2}, f = {2, 3, 1}
// gives 2 + 3 * (2 + 3 * 0) = 8.
hxint fullpos(const Partwire& p, const hxint f[3]) { return f[0] + p.n[0] * ((f[1] - 1) + p.n[1] * (f[2] - 1)); }

void nodept(const Visraster& r, const Partscene& s, Pts& c, int k, hxint q) {
  c.id[k] = q;
  c.set(r, s.zoff, s.zscale, k, s.p.wx(q), s.p.wy(q), s.p.depth(q));
}

// Any of the first n points at or beyond the depth limit.
bool atlimit(const Visraster& r, const Pts& c, int n) {
  // The test is negated so that a depth that is not a number also counts as at the limit.
  for (int k = 0; k < n; ++k)
    if (!(c.Z[k] < r.limit)) return true;
  return false;
}

// The ring of a 3 x 3 face (rows b, b + 1, b + 2 of columns a ...) in the
// order of its boundary, then its centre: (da, db) of each point.
constexpr int ring[9][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {1, 1}};

// The shown faces: f(points, n) with n 4 for a cell of a linear part, 9
// (the centre read or blended) for a quadratic face; k outermost, then j,
// then i, normal to i, then j, then k.
template <class F>
void forfaces(const Visraster& r, const Partscene& s, F&& f) {
  // Any step other than 1 is walked as quadratic, two full nodes per cell side.
  const hxint step = s.step == 1 ? 1 : 2;
  presentcells(step, [&](int d, const hxint* red, int a, int b, hxint u, hxint v, hxint plane) {
    // Each direction has its own map, wf words apart. A set bit hides the face, and with no maps
    // nothing is hidden.
    if (s.p.facemaps != nullptr && bfget1(s.p.facemaps + d * s.p.wf, facebit(d, red[0], red[1], red[2])) != 0) return;
    hxint at[3];
    at[d] = plane;
    Pts c;
    // The plane index in at[d] stays fixed while du and dv move from the face's low corner (u, v).
    auto node = [&](int k, hxint du, hxint dv) {
      at[a] = u + du;
      at[b] = v + dv;
      nodept(r, s, c, k, fullpos(s.p, at));
    };
    if (step == 1) {
      const hxint du[4] = {0, 1, 1, 0}, dv[4] = {0, 0, 1, 1};
      for (int k = 0; k < 4; ++k) node(k, du[k], dv[k]);
      f(c, 4);
      return;
    }
    for (int k = 0; k < (s.centre ? 9 : 8); ++k) node(k, ring[k][0], ring[k][1]);
    // The blend reads points 0 to 7, so it must follow the loop above. Its id is 0, which no real
    // node has, since positions start at 1.
    if (!s.centre) {
      c.set(r, s.zoff, s.zscale, 8, centreof(c.x), centreof(c.y), centreof(c.d));
      c.id[8] = 0;
    }
    f(c, 9);
  });
}

// The selected edges' steps between consecutive full indices: f(points).
template <class F>
void foredges(const Visraster& r, const Partscene& s, F&& f) {
  presentedges([&](int d, const hxint* red, const hxint* lo, const hxint* hi) {
    // The sense is the reverse of the face maps: a set bit selects the edge, and with no maps no
    // edge is passed on.
    if (s.p.edgemaps == nullptr || bfget1(s.p.edgemaps + d * s.p.we, edgebit(d, red[0], red[1], red[2])) == 0) return;
    hxint at[3] = {lo[0], lo[1], lo[2]};
    // An edge from full index 1 to 3 gives two steps, 1-2 and 2-3, so a quadratic edge bends at
    // its middle node.
    for (hxint u = lo[d]; u < hi[d]; ++u) {
      Pts c;
      at[d] = u;
      nodept(r, s, c, 0, fullpos(s.p, at));
      at[d] = u + 1;
      nodept(r, s, c, 1, fullpos(s.p, at));
      f(c);
    }
  });
}

// A selected edge's step at least two cells inside the raster somewhere.
bool edgeinside(const Visraster& r, const Pts& c) {
  const double w = static_cast<double>(r.w), h = static_cast<double>(r.h);
  // With w = 100, a step spanning X 98.5 to 120 is dropped because its least X is above 98; one
  // spanning 97 to 120 stays.
  return !(std::max(c.X[0], c.X[1]) < 2.0 || std::min(c.X[0], c.X[1]) > w - 2.0 ||
           std::max(c.Y[0], c.Y[1]) < 2.0 || std::min(c.Y[0], c.Y[1]) > h - 2.0);
}

}  // namespace

// Must run before hldrawpart on the same raster, which only reads what is written here.
void hlfillpart(Visraster& r, const Partscene& s) {
  forfaces(r, s, [&](const Pts& c, int n) {
    if (n == 4) {
      if (atlimit(r, c, 4) || outside(r, c, 4)) return;
      fillface(r, c, true);
    } else {
      // A blended centre is left out of the depth test; only a centre read from the part has to
      // lie below the limit.
      if (atlimit(r, c, s.centre ? 9 : 8) || outside(r, c, 9)) return;
      fillgrid(r, c);
    }
  });
  foredges(r, s, [&](const Pts& c) {
    if (edgeinside(r, c) && c.Z[0] < r.limit && c.Z[1] < r.limit) writeseg(r, c, 0, 1);
  });
}

// Sets the line width but no pen, so the lines take the pen the caller has chosen.
void hldrawpart(const Visraster& r, const Partscene& s, Hlsink& out) {
  const Width width(redrawwidth(s.linewidth));
  forfaces(r, s, [&](const Pts& c, int n) {
    if (n == 4) {
      if (outside(r, c, 4) || atlimit(r, c, 4)) return;
      drawedges(r, c, out);
    } else {
      if (outside(r, c, 8) || atlimit(r, c, 8)) return;
      // Only the boundary ring is drawn, point 7 closing back to point 0; the inner lines to the
      // centre are not.
      for (int k = 0; k < 8; ++k) {
        Hlend e1 = c.end(k), e2 = c.end((k + 1) % 8);
        hlsegline(r, e1, e2, out);
      }
    }
  });
  foredges(r, s, [&](const Pts& c) {
    if (!edgeinside(r, c) || atlimit(r, c, 2)) return;
    Hlend e1 = c.end(0), e2 = c.end(1);
    hlsegline(r, e1, e2, out);
  });
}

void hldashfaces(Visraster& r, const Partscene& s, const std::int64_t* list, hxint n4, hxint n8, hxint n9,
                 Hlsink& out) {
  // Returns before the width and pen are touched, so an empty list leaves the pen as it was.
  if (list == nullptr || n4 < 0 || n8 < 0 || n9 < 0 || n4 + n8 + n9 == 0) return;
  const Width width(2 * redrawwidth(s.linewidth));
  pencolor(2);
  const hxint nodes = s.p.n[0] * s.p.n[1] * s.p.n[2];
  const double w = static_cast<double>(r.w), h = static_cast<double>(r.h);
  auto entry = [&](const std::int64_t* e, int n) {
    // All node numbers are checked before any is used as an index into the part's arrays.
    for (int k = 0; k < n; ++k)
      if (e[k] < 1 || e[k] > nodes) return;
    Pts c;
    for (int k = 0; k < n; ++k) {
      nodept(r, s, c, k, e[k]);
      // One point outside the window or beyond the limit drops the entry's lines altogether;
      // unlike atlimit, a depth equal to the limit passes.
      if (!(c.X[k] > 1.0 && c.X[k] < w && c.Y[k] > 1.0 && c.Y[k] < h && c.Z[k] <= r.limit)) return;
      rastercellwrite(r, c.X[k], c.Y[k], c.Z[k]);
    }
    const hxint t = dashtol(c, n);
    // The closed ring has 4 points, or 8 for both larger kinds, because a ninth point is the
    // centre and not on the boundary.
    const int m = std::min(n, 8);
    for (int k = 0; k < m; ++k) dashseg(r, c, k, (k + 1) % m, t, out);
    // The odd ring points are the mid-side nodes; each is joined to the centre, showing the 2 x 2
    // cells.
    if (n == 9)
      for (int k = 1; k < 8; k += 2) dashseg(r, c, k, 8, t, out);
  };
  for (hxint k = 0; k < n4; ++k) entry(list + 4 * k, 4);
  for (hxint k = 0; k < n8; ++k) entry(list + 4 * n4 + 8 * k, 8);
  // The three kinds lie one after another: with n4 = 2 and n8 = 1 the nine-node entries start at
  // word 8 + 8 = 16. Only the first 9 of their 12 words are read.
  for (hxint k = 0; k < n9; ++k) entry(list + 4 * n4 + 8 * n8 + 12 * k, 9);
}

void hloutlines(Visraster& r, const std::int64_t* list, Realarr x, Realarr y, Realarr z, hxint nodes,
                const Partscene& s, double angle, double zoom, hxint& items, Hlsink& out) {
  if (list == nullptr) return;
  const Width width(redrawwidth(s.linewidth));
  pencolor(6);
  foroutlines(list, [&](const std::int64_t* chain, hxint len) {
    // Adds to the caller's count without resetting it, and counts a chain even if all its segments
    // are dropped.
    ++items;
    for (hxint k = 0; k + 1 < len; ++k) {
      Pts c;
      bool ok = true;
      for (int e = 0; e < 2; ++e) {
        const std::int64_t q = chain[k + e];
        // A bad node drops just the segments that touch it; the chain goes on with the next pair.
        if (q < 1 || q > nodes) {
          ok = false;
          break;
        }
        double wx = 0.0, wy = 0.0, wd = 0.0;
        projpoint(wx, wy, wd, x(q), y(q), z(q), angle, zoom);
        c.set(r, s.zoff, s.zscale, e, wx, wy, wd);
      }
      // ok is tested first because c is not fully set when a node was refused.
      if (!ok || !(c.Z[0] <= r.limit && c.Z[1] <= r.limit) || outside(r, c, 2)) continue;
      // Each segment is drawn against the raster as it stands at that moment, so segments of later
      // chains cannot hide it.
      writeseg(r, c, 0, 1);
      Hlend e1 = c.end(0), e2 = c.end(1);
      hlsegline(r, e1, e2, out);
    }
  });
}

}  // namespace hx::hl
