// The highlight over the hidden-line pictures: see hilitehl.h.
#include "graphics/hiddenline/hilitehl.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "graphics/devices/picout.h"
#include "graphics/display/redraw.h"
#include "part/delflags.h"
#include "part/partidx.h"

namespace hx {

namespace {

// Draws the stored hidden-line pieces again in class colours, without computing any visibility.
// Reduced indices become a node position through pos, the position selects a range of piece
// numbers in the word store, and draw sends those pieces to the screen. The classes are worked out
// on demand from the marks and intervals that hs() gives for a buffer. The region drawers compare
// the current buffer with the shown one and redraw just what differs, while the hover drawers
// treat a single plane and leave region items alone. The point drawers take their marks from the
// class arrays instead.
const Hilitestate& hs() { return hilitestate; }
hxint count(int d) { return std::clamp<hxint>(idxtab.nred[d], 0, 301); }
// The two other directions in ascending order: 0 gives 1, 2; 1 gives 0, 2; 2 gives 0, 1. Face
// spans and edge positions are passed in this order throughout, so changing it would swap their
// meaning.
void others(int d, int& e, int& f) {
  e = d == 0 ? 1 : 0;
  f = d == 2 ? 1 : 2;
}

// Interval s of direction d in buffer b (0 outside 1 .. n - 1), index mark m.
hxint iv(hxint b, int d, hxint s) { return s >= 1 && s <= count(d) - 1 ? hs().ivals[d][b - 1][s] : 0; }
hxint mk(hxint b, int d, hxint m) { return m >= 1 && m <= count(d) ? hs().marks[d][b - 1][m] : 0; }
// Ranks an interval: selected (1) becomes 2, -1 becomes 1, anything else 0, so that a test for at
// least 1 takes both kinds.
hxint value(hxint v) { return v == 1 ? 2 : v == -1 ? 1 : 0; }

// The value of position g in direction e: of the interval above it, else
// below it; a mark in a direction without intervals is -1.
hxint posvalue(hxint b, int e, hxint g) {
  // The interval above wins whenever it is not 0: with -1 above and 1 below the result is 1, not
  // 2.
  hxint v = value(iv(b, e, g));
  if (v == 0) v = value(iv(b, e, g - 1));
  if (v == 0 && mk(b, e, g) == 1 && hs().anyival[e][b - 1] == 0) return -1;
  return v;
}

// A present cell with these reduced indices (within the cells).
bool cell(const hxint r[3]) {
  for (int d = 0; d < 3; ++d)
    if (r[d] < 1 || r[d] > count(d) - 1) return false;
  return bfgetcell(r[0], r[1], r[2]);
}

// Position from 0 with the first index running fastest: for n = (3, 4, 2), node (2, 3, 2) gives 1
// + 3 (2 + 4) = 19.
hxint pos(const hxint r[3], const hxint n[3]) { return (r[0] - 1) + n[0] * ((r[1] - 1) + n[1] * (r[2] - 1)); }

// The words hold the bit patterns of doubles, so they are reinterpreted, not converted.
double real(std::int64_t w) { return std::bit_cast<double>(w); }

// A range's pieces: (first, last) clamped to the pieces stored; empty when
// first is above last.
struct Range {
  hxint first = 1, last = 0;
  bool empty() const { return first > last; }
};
// A stored pair (0, 0) comes out as (1, 0), which is empty, and a last number above the stored
// count is cut back to it. The word offset itself is not checked, so p must lie within the nodes.
Range rangeat(const Hlpieces& pc, hxint word) {
  Range r{pc.w[word], pc.w[word + 1]};
  r.first = std::max<hxint>(r.first, 1);
  r.last = std::min(r.last, pc.pieces);
  return r;
}
// Pieces count from 1: with 24 nodes and no faces the ranges take 192 words, and piece 2 starts at
// word 197.
const std::int64_t* piece(const Hlpieces& pc, hxint k) { return pc.w + hlrangewords(pc) + 5 * (k - 1); }

Range facerange(const Hlpieces& pc, int d, hxint p) { return rangeat(pc, 2 * pc.nodes() * d + 2 * p); }
Range edgerange(const Hlpieces& pc, int d, hxint p) {
  return rangeat(pc, (pc.faces ? 6 * pc.nodes() : 0) + 2 * pc.nodes() * d + 2 * p);
}
// The node ranges follow 6n words of edges, and 6n words of faces before those when the layout has
// them.
Range noderange(const Hlpieces& pc, hxint p) { return rangeat(pc, (pc.faces ? 12 : 6) * pc.nodes() + 2 * p); }

void draw(const Hlpieces& pc, Range r) {
  for (hxint k = r.first; k <= r.last; ++k) {
    const std::int64_t* q = piece(pc, k);
    xdrawline(real(q[0]), real(q[1]), real(q[2]), real(q[3]));
  }
}
// The item colour of the range's first piece's class.
hxint owncolour(const Hlpieces& pc, Range r) {
  // The first piece speaks for the whole range, so the range must not be empty.
  return itemcolor(static_cast<hxint>(std::lround(real(piece(pc, r.first)[4]))));
}
// Class 0 means no highlight: the item goes back to its own colour, which is how an old highlight
// is removed.
void drawclass(const Hlpieces& pc, Range r, hxint cls) {
  pencolor(cls != 0 ? cls : owncolour(pc, r));
  draw(pc, r);
}

// The plane mode of a face plane: 2 marked, 1 an interval beside it selected.
int planemode(hxint b, int d, hxint p) {
  return mk(b, d, p) == 1 ? 2 : iv(b, d, p - 1) == 1 || iv(b, d, p) == 1 ? 1 : 0;
}

// Every edge along d: f(s, g, t, position of its low node).
template <class F>
void edgesalong(int d, const hxint n[3], F&& f) {
  int e = 0, g = 0;
  others(d, e, g);
  hxint r[3];
  for (hxint s = 1; s <= n[d] - 1; ++s)
    for (hxint a = 1; a <= n[e]; ++a)
      for (hxint t = 1; t <= n[g]; ++t) {
        r[d] = s;
        r[e] = a;
        r[g] = t;
        f(s, a, t, pos(r, n));
      }
}

// The hover drawers leave alone an edge that carries a region class (the
// line case without asking for marks along the edge).
bool hoverkeeps(hxint b, int d, hxint s, hxint g, hxint t) {
  int e = 0, f = 0;
  others(d, e, f);
  const hxint A = value(iv(b, d, s)), pg = posvalue(b, e, g), pt = posvalue(b, f, t);
  if (A == 2 && pg == 2 && pt == 2) return true;
  if (A == 2 && pg == -1 && pt == -1) return true;
  // An edge on a marked position counts when the position in the remaining direction lies at an
  // interval that is not 0; a bare mark there (-1) is not enough.
  return A != 0 && ((mk(b, e, g) != 0 && pt >= 1) || (mk(b, f, t) != 0 && pg >= 1));
}

void hoverplane(int d, hxint p, hxint mode, const Hlpieces& pc, bool withfaces) {
  const Picwidth width;
  const hxint b = hs().shown;
  const hxint n[3] = {pc.n[0], pc.n[1], pc.n[2]};
  if (mode == 1) pencolor(1);
  auto put = [&](Range r) {
    if (r.empty()) return;
    // Outside mode 1 the pen is set anew for each range, since neighbouring items may have
    // different classes.
    if (mode != 1) pencolor(owncolour(pc, r));
    draw(pc, r);
  };
  int e = 0, f = 0;
  others(d, e, f);
  hxint r[3];
  r[d] = p;
  if (withfaces)
    for (hxint s = 1; s <= n[e] - 1; ++s)
      for (hxint t = 1; t <= n[f] - 1; ++t) {
        r[e] = s;
        r[f] = t;
        if (hlfaceclass(b, d, p, s, t) == 0) put(facerange(pc, d, pos(r, n)));
      }
  // The edges of the plane along e, then along f.
  for (const int a : {e, f}) {
    const int o = a == e ? f : e;
    for (hxint s = 1; s <= n[a] - 1; ++s)
      for (hxint t = 1; t <= n[o]; ++t) {
        r[a] = s;
        r[o] = t;
        int a1 = 0, a2 = 0;
        // The fixed plane direction is one of the two positions here, so they are read back from r
        // in ascending order, as hoverkeeps expects, and not passed as t and p.
        others(a, a1, a2);
        if (!hoverkeeps(b, a, s, r[a1], r[a2])) put(edgerange(pc, a, pos(r, n)));
      }
  }
}

}  // namespace

hxint hlrangewords(const Hlpieces& pc) { return (pc.faces ? 14 : 8) * pc.nodes(); }

bool hlnodeshown(const Hlpieces& pc, hxint p) {
  return pc.w != nullptr && p >= 0 && p < pc.nodes() && !noderange(pc, p).empty();
}

hxint hlfaceclass(hxint b, int d, hxint p, hxint s, hxint t) {
  int e = 0, f = 0;
  others(d, e, f);
  const int mode = planemode(b, d, p);
  const hxint vs = iv(b, e, s), vt = iv(b, f, t);
  // A marked plane is decided first, so its faces never get class 5 or 6, even beside a selected
  // interval.
  if (mode == 2) return (vs == 1 || vs == -1) && (vt == 1 || vt == -1) ? 7 : 0;
  if (mode == 1 && vs == 1 && vt == 1) {
    hxint lo[3], up[3];
    lo[d] = p - 1;
    up[d] = p;
    lo[e] = up[e] = s;
    lo[f] = up[f] = t;
    // Plane p lies between intervals p - 1 and p. One present cell in a selected interval on
    // either side gives 5; with none the face is 6.
    const bool present = (iv(b, d, p - 1) == 1 && cell(lo)) || (iv(b, d, p) == 1 && cell(up));
    return present ? 5 : 6;
  }
  return 0;
}

hxint hledgeclass(hxint b, int d, hxint s, hxint g, hxint t) {
  int e = 0, f = 0;
  others(d, e, f);
  const hxint A = value(iv(b, d, s)), pg = posvalue(b, e, g), pt = posvalue(b, f, t);
  if (A == 2 && pg == 2 && pt == 2) {
    // The cells round the edge that lie in selected intervals.
    for (const hxint ge : {g - 1, g})
      for (const hxint tf : {t - 1, t}) {
        // Up to four cells meet at the edge. At the border g - 1 or t - 1 is 0, where iv gives 0,
        // so the missing cells drop out here.
        if (iv(b, e, ge) != 1 || iv(b, f, tf) != 1) continue;
        hxint r[3];
        r[d] = s;
        r[e] = ge;
        r[f] = tf;
        if (cell(r)) return 5;
      }
    return 6;
  }
  // This case holds only while direction d has no marks at all; hoverkeeps leaves out that
  // condition.
  if (hs().anymark[d][b - 1] == 0 && A == 2 && pg == -1 && pt == -1) return 4;
  if (A != 0 && ((mk(b, e, g) != 0 && pt >= 1) || (mk(b, f, t) != 0 && pg >= 1))) return 7;
  return 0;
}

void regiondp(const Hlpieces& pc) {
  const Picwidth width;
  const hxint cur = hs().cur, shown = hs().shown;
  const hxint n[3] = {pc.n[0], pc.n[1], pc.n[2]};
  if (pc.faces)
    for (int d = 0; d < 3; ++d) {
      int e = 0, f = 0;
      others(d, e, f);
      for (hxint p = 1; p <= n[d]; ++p) {
        // With mode 0 in both buffers each face has class 0 in both, so the plane cannot have
        // changed.
        if (planemode(cur, d, p) == 0 && planemode(shown, d, p) == 0) continue;
        hxint r[3];
        r[d] = p;
        for (hxint s = 1; s <= n[e] - 1; ++s)
          for (hxint t = 1; t <= n[f] - 1; ++t) {
            r[e] = s;
            r[f] = t;
            const Range rg = facerange(pc, d, pos(r, n));
            if (rg.empty()) continue;
            const hxint a = hlfaceclass(cur, d, p, s, t);
            // Only a changed class is drawn; a change to 0 restores the item's own colour.
            if (a != hlfaceclass(shown, d, p, s, t)) drawclass(pc, rg, a);
          }
      }
    }
  for (int d = 0; d < 3; ++d)
    edgesalong(d, n, [&](hxint s, hxint g, hxint t, hxint p) {
      const Range rg = edgerange(pc, d, p);
      if (rg.empty()) return;
      const hxint a = hledgeclass(cur, d, s, g, t);
      if (a != hledgeclass(shown, d, s, g, t)) drawclass(pc, rg, a);
    });
}

void regiondc(const Hlpieces& pc) {
  Hlpieces edges = pc;
  // Clearing the flag also moves the edge ranges to word 0, so the store must have the layout
  // without faces.
  edges.faces = false;
  regiondp(edges);
}

void hoverdp(int d, hxint p, hxint mode, const Hlpieces& pc) { hoverplane(d, p, mode, pc, pc.faces); }
void hoverdc(int d, hxint p, hxint mode, const Hlpieces& pc) { hoverplane(d, p, mode, pc, false); }

void pointsd(const Hlpieces& pc, const Hiliteclasses& c, hxint b) {
  const hxint saved = xlinewidthnow();
  xsetlinewidth(std::max<hxint>(redrawwidth(picout.linethick) + 1, 1));
  // The smaller count keeps both the ranges and the class array within bounds.
  const hxint n = std::min(pc.nodes(), c.n);
  for (hxint p = 0; p < n; ++p)
    if (c.point(b, p) == 1) draw(pc, noderange(pc, p));
  xsetlinewidth(saved);
}

void unpointsd(const Hlpieces& pc, const Hiliteclasses& c) {
  const Picwidth width;
  const hxint b = hs().shown;
  // The wider covering pass must come first; after the redraw it would paint over the nodes.
  // pointsd puts the line width back, so the second pass is drawn at the normal one.
  pencolor(8);
  pointsd(pc, c, b);
  pencolor(itemcolor(1));
  const hxint n = std::min(pc.nodes(), c.n);
  for (hxint p = 0; p < n; ++p)
    if (c.point(b, p) == 1) draw(pc, noderange(pc, p));
}

}  // namespace hx
