// The second-order element faces and lines: see vwquad8.h.
#include "graphics/shaded/vwquad8.h"

#include <algorithm>

#include "graphics/shaded/lighting.h"
#include "graphics/shaded/rasterpoly.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/shaded/vwquadfill.h"
#include "graphics/view/projscene.h"
#include "graphics/wireframe/labelmap.h"

namespace hx {

namespace {

constexpr hxint outlinecolour = 15;

// The nine points of a face: the eight round it at 0..7, the centre at 8.
struct Face9 {
  double i[9], j[9], z[9];
  hxint q[9];
};

// The four quadrilaterals, each a corner with its two mid-side nodes and
// the centre.
constexpr int quads[4][4] = {{0, 1, 8, 7}, {7, 8, 5, 6}, {1, 2, 3, 8}, {8, 3, 4, 5}};

double serendipity(const double* a) {
  return 0.5 * (a[1] + a[3] + a[5] + a[7]) - 0.25 * (a[0] + a[2] + a[4] + a[6]);
}

// The points of the face of nodes n[0..8) with centre node c (0: none);
// false when one has no point.
bool placeface(const Vwplacer& pl, const std::int64_t n[8], std::int64_t c, hxint part, hxint mat, Face9& f) {
  if (!pl.place(n, 8, part, mat, f.i, f.j, f.z, f.q)) return false;
  if (c != 0) return pl.place(&c, 1, part, mat, f.i + 8, f.j + 8, f.z + 8, f.q + 8);
  f.q[8] = 0;
  if (pl.p != nullptr) {
    f.i[8] = serendipity(f.i), f.j[8] = serendipity(f.j), f.z[8] = serendipity(f.z);
    return true;
  }
  // Exploded: the centre of the model points, then moved and projected.
  const Vwexplode& x = *pl.x;
  double m[3][8];
  for (int k = 0; k < 8; ++k) m[0][k] = x.x(n[k]), m[1][k] = x.y(n[k]), m[2][k] = x.z(n[k]);
  pl.point(serendipity(m[0]), serendipity(m[1]), serendipity(m[2]), part, mat, f.i[8], f.j[8], f.z[8]);
  return true;
}

// A quadrilateral culled, cut by the plane while it is on, then filled
// flat or lit smooth.
void quad(Vwraster& r, const Face9& f, const int (&c)[4], bool slicing, bool smooth) {
  double i[4], j[4], z[4];
  for (int k = 0; k < 4; ++k) i[k] = f.i[c[k]], j[k] = f.j[c[k]], z[k] = f.z[c[k]];
  if (vwculled(r, i, j, 4)) return;
  const int cut = slicing ? vwslicecut(r, i, j, z, 4) : 0;
  if (cut == 4) return;
  const double jmin = std::min({j[0], j[1], j[2], j[3]}), jmax = std::max({j[0], j[1], j[2], j[3]});
  if (smooth) {
    if (cut > 0) rasterpolycut(r, i, j, z, jmin, jmax);
    else rasterpoly(r, i, j, z, jmin, jmax);
    return;
  }
  hxint mode = 0;
  Vwquadedges e;
  if (cut > 0) vwquadfillcut(r, i, j, z, jmin, jmax, mode, e);
  else vwquadfill(r, i, j, z, jmin, jmax, mode, e);
}

// Segment a-b of f in the line colour, culled and cut.
void seg(Vwraster& r, const Face9& f, int a, int b, bool slicing) {
  vwpasssegcut(r, f.i[a], f.j[a], f.z[a], f.i[b], f.j[b], f.z[b], slicing);
}

// A face with grid lines: filled unless it is collapsed to a line, its
// centre lines in the line colour found, its outline in colour 15.
void gridface(Vwraster& r, Face9& f, bool filled, bool slicing) {
  if (filled)
    for (const auto& c : quads) quad(r, f, c, slicing, false);
  for (const int m : {1, 5, 7, 3}) seg(r, f, 8, m, slicing);
  vwlineindex(r, outlinecolour);
  for (int k = 0; k < 8; ++k) seg(r, f, k, (k + 1) % 8, slicing);
}

// The nodes of a face with a collapsed side in the order degenface8 gives
// (the points with them); filled false when two or fewer corners remain.
void collapse(Face9& f, bool& filled) {
  hxint n[8];
  std::copy(f.q, f.q + 8, n);
  hxint degenerate = 0, collapsed = 0;
  degenface8(n, degenerate, collapsed);
  filled = collapsed == 0;
  if (degenerate == 0) return;
  Face9 g = f;
  for (int k = 0; k < 8; ++k) {
    const int at = static_cast<int>(std::find(f.q, f.q + 8, n[k]) - f.q);
    g.i[k] = f.i[at], g.j[k] = f.j[at], g.z[k] = f.z[at], g.q[k] = n[k];
  }
  // A computed centre follows the new order.
  if (g.q[8] == 0) g.i[8] = serendipity(g.i), g.j[8] = serendipity(g.j), g.z[8] = serendipity(g.z);
  f = g;
}

// The walk both kinds share: the faces (shells two-sided), the special
// polygons (plain only), then the three-node lines, each in its own way.
template <class Face, class Special>
void walk(Vwraster& r, const Vwplacer& pl, const Vwqlists& l, const Vwswitches& s, Face&& face, Special&& special) {
  if (l.rec11 == nullptr) {
    special();
    return;
  }
  Vwslicefollow follow;
  if (pl.x != nullptr) follow.start(s.slicing);
  for (hxint k = 1; k <= l.nface && k <= l.ntotal; ++k) {
    if (k == l.nsolid + 1) twosided(-1);
    if (k <= l.nsolid ? !s.d3 : !s.d2) continue;
    const std::int64_t* w = l.rec11 + 11 * (k - 1);
    const hxint part = rec11part(w[9]), mat = rec11mat(w[9]);
    if (!vwitemcolour(r, part, mat)) continue;
    Face9 f;
    if (!placeface(pl, w, w[8], part, mat, f)) continue;
    if (pl.x != nullptr) follow.item(r, *pl.x, part, mat);
    face(f);
  }
  special();
  twosided(0);
  if (s.d1)
    for (hxint k = l.nface + 1; k <= l.ntotal; ++k) {
      const std::int64_t* w = l.rec11 + 11 * (k - 1);
      const hxint part = rec11part(w[9]), mat = rec11mat(w[9]);
      if (partflag(part) == 0 || matflag(mat) == 0) continue;
      if (pl.x != nullptr) follow.item(r, *pl.x, part, mat);
      // Each segment by itself: one cut away leaves the other, and the
      // first is drawn before the third node is placed.
      Face9 f;
      if (!pl.place(w, 2, part, mat, f.i, f.j, f.z, f.q)) continue;
      seg(r, f, 0, 1, s.slicing);
      if (pl.place(w + 2, 1, part, mat, f.i + 2, f.j + 2, f.z + 2, f.q + 2)) seg(r, f, 1, 2, s.slicing);
    }
  follow.end(r);
}

// The special polygons with grid lines: red faces filled, with their
// centre lines and outline.
void gridspecials(Vwraster& r, const Vwpoints& p, const Vwlists& l, const Vwswitches& s) {
  if (l.specpoly == nullptr || l.cnt8 + l.cnt9 <= 0) return;
  if (!vwshading()) (void)vwindexcolour(r, 23, r.fillpix);
  else pixelvalue(r, 1.0, 0.0, 0.0, r.fillpix);
  Vwplacer pl;
  pl.p = &p;
  const std::int64_t* e = l.specpoly + 4 * std::max<hxint>(l.cnt4, 0);
  for (hxint k = 0; k < l.cnt8 + l.cnt9; ++k) {
    const bool nine = k >= l.cnt8;
    Face9 f;
    if (placeface(pl, e, nine ? e[8] : 0, 0, 0, f)) gridface(r, f, true, s.slicing);
    e += nine ? 12 : 8;
  }
}

}  // namespace

namespace {

// With grid lines: the faces flat round their centres, collapsed sides
// made triangles, outlined; the special polygons of p when it is given.
void gridpass(Vwraster& r, const Vwplacer& pl, const Vwqlists& l, const Vwswitches& s, const Vwpoints* p) {
  walk(
      r, pl, l, s,
      [&](Face9& f) {
        bool filled = true;
        collapse(f, filled);
        gridface(r, f, filled, s.slicing);
      },
      [&] {
        if (p != nullptr) gridspecials(r, *p, l.special, s);
      });
}

// Without grid lines: the four quadrilaterals lit smooth; the special
// polygons of p when it is given.
void smoothpass(Vwraster& r, const Vwplacer& pl, const Vwqlists& l, const Vwswitches& s, const Vwpoints* p) {
  walk(
      r, pl, l, s,
      [&](Face9& f) {
        for (const auto& c : quads) quad(r, f, c, s.slicing, true);
      },
      [&] {
        if (p != nullptr) vwspecials(r, *p, l.special, s, Vwspecial::smooth8);
      });
}

}  // namespace

void vwquadfaces(Vwraster& r, const Vwpoints& p, const Vwqlists& l, const Vwswitches& s, hxint special) {
  gridpass(r, Vwplacer{&p, nullptr}, l, s, special == 0 ? &p : nullptr);
}

void vwquadfacesx(Vwraster& r, const Vwexplode& x, const Vwqlists& l, const Vwswitches& s) {
  gridpass(r, Vwplacer{nullptr, &x}, l, s, nullptr);
}

void vwqelemfaces(Vwraster& r, const Vwpoints& p, const Vwqlists& l, const Vwswitches& s) {
  smoothpass(r, Vwplacer{&p, nullptr}, l, s, &p);
}

void vwqelemfacesx(Vwraster& r, const Vwexplode& x, const Vwqlists& l, const Vwswitches& s) {
  smoothpass(r, Vwplacer{nullptr, &x}, l, s, nullptr);
}

}  // namespace hx
