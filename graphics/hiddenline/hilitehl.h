// The highlight of the index selection drawn over the hidden-line
// ("display") pictures of the open part. Such a picture is not computed
// again: its hidden-line pass stored the visible pieces of every line,
// grouped by the reduced face, edge or node they belong to, and these
// drawers draw those pieces again in a class colour or in their own, so
// that the highlight keeps hidden lines hidden. The classes come straight
// from the marks and intervals of the two buffers (not from the class
// arrays of the wire frames). The hover drawers pass over every item with
// a region class in the shown buffer.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "graphics/wireframe/hilite.h"

namespace hx {

// The stored pieces of one window over n = ni nj nk reduced nodes, node
// (i, j, k) at p = (i-1) + ni (j-1) + ni nj (k-1): a range (first, last) of
// piece numbers per face (physical window only, 2n words per direction),
// per edge (the same layout) and per node, then the pieces of five words
// (x1, y1, x2, y2 and the drawing class, reals).
struct Hlpieces {
  const std::int64_t* w = nullptr;
  hxint n[3] = {1, 1, 1};
  bool faces = false;  // the physical window's layout
  hxint pieces = 0;    // the pieces stored
  hxint nodes() const { return n[0] * n[1] * n[2]; }
};
// The words a layout takes before its pieces: 14n with faces, 8n without.
hxint hlrangewords(const Hlpieces& pc);
// Whether any visible piece was stored for node p (its stubs toward its
// drawn edges); false for a p outside the layout.
bool hlnodeshown(const Hlpieces& pc, hxint p);

// The classes of buffer b (1 or 2): a face normal to d (0..2) in plane p
// spanning interval s of the first and t of the second other direction;
// an edge along d over interval s at positions g and t of the other two.
hxint hlfaceclass(hxint b, int d, hxint p, hxint s, hxint t);
hxint hledgeclass(hxint b, int d, hxint s, hxint g, hxint t);

void regiondp(const Hlpieces& pc);
void regiondc(const Hlpieces& pc);
// The hover highlight of plane p normal to d: mode 1 draws in pen colour
// 1, 0 puts each item back in its own colour.
void hoverdp(int d, hxint p, hxint mode, const Hlpieces& pc);
void hoverdc(int d, hxint p, hxint mode, const Hlpieces& pc);
// The node pieces of buffer b's marked points, one pixel wider, in the
// current pen; the shown buffer's markers covered and its nodes drawn again.
void pointsd(const Hlpieces& pc, const Hiliteclasses& c, hxint b);
void unpointsd(const Hlpieces& pc, const Hiliteclasses& c);

}  // namespace hx
