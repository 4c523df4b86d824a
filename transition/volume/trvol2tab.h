// The data of the quadratic volume transitions (trvol2a, trvol2b): which
// grid point each entry of a transition brick or face is, the rules that
// place the transition points, the pieces that the ends of a range leave
// out, the order in which a brick's nodes are made and the boundary faces
// each brick writes. Everything is written in the frame of trvol2a (m the
// refined direction, l across the layers, the depth from the coarse face to
// the fine one); trvol2b takes the same data through views across the
// arrays and its own local numbering (the mirror map).
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

namespace hx {

// A grid point relative to a unit (ratio 2: coarse start j, fine base 2j;
// ratio 3: cell c, fine base 3c - 2) and to the layer plane l that closes
// the slab (or the corner plane the layer pass places):
//   'A' fine face      A(base + s, l + r)
//   'B' coarse face    B(j + s, l + r), plane 1
//   'E' inner plane    B(j + s, l + r), plane 2
//   'C' transition     slot s of the unit in grid column (l + 1)/2 + r
// g = 0: no point (entries 21 and 22 of a brick).
struct Trpt {
  char g = 0;
  std::int8_t s = 0, r = 0;
};
constexpr Trpt trA(int s, int r) { return {'A', static_cast<std::int8_t>(s), static_cast<std::int8_t>(r)}; }
constexpr Trpt trB(int s, int r) { return {'B', static_cast<std::int8_t>(s), static_cast<std::int8_t>(r)}; }
constexpr Trpt trE(int s, int r) { return {'E', static_cast<std::int8_t>(s), static_cast<std::int8_t>(r)}; }
constexpr Trpt trC(int s, int r) { return {'C', static_cast<std::int8_t>(s), static_cast<std::int8_t>(r)}; }

// A brick: its 29 entries (corners 1-8, mid-side nodes 9-20, 21 and 22 no
// point, face centres 23-28, body centre 29) at [entry - 1].
using Trbrick2 = std::array<Trpt, 29>;

// How the layer pass computes a point, for each of x, y, z, i, j, k:
//   blend    w F + (1 - w) (a P + b Q), src F, P, Q (weights by kind:
//            blend1 a = 1 and no Q, blendhalf 1/2, 1/2, blend13 2/3, 1/3,
//            blend23 1/3, 2/3)
//   half     (P + Q) / 2
//   quad     the centre of a quadratic quadrilateral: corners P1-P4 then
//            mid-side nodes M1-M4: (M1 + .. + M4)/2 - (P1 + .. + P4)/4
//   body     the centre of a 27-point brick: corners P1-P8, mid-side nodes
//            M1-M12, face centres F1-F6: F/2 - M/4 + P/8
enum class Trrulekind : std::uint8_t { blend1, blendhalf, blend13, blend23, half, quad, body };
struct Trrule {
  Trrulekind kind = Trrulekind::half;
  bool tri = false;  // triquadratic elements only
  bool mid = false;  // between corner planes l - 2 and l: not on the first plane
  Trpt target;
  std::array<Trpt, 26> src{};
};
// The number of sources of a rule kind.
constexpr int trrulesrcs(Trrulekind k) {
  return k == Trrulekind::half || k == Trrulekind::blend1
             ? 2
             : (k == Trrulekind::quad ? 8 : (k == Trrulekind::body ? 26 : 3));
}

// A face of a quadratic element of the single-row pass: corners, the
// mid-side nodes of the sides 1-2, 2-3, 3-4, 4-1, the centre.
using Trrowface = std::array<Trpt, 9>;

// The boundary faces a brick may write: the face type (its corners in the
// brick's local numbering, as trfacetype gives) and when.
enum class Trvolface : std::uint8_t { coarse, fine, firstside, lastside, firstplane, lastplane };
struct Trfacetypedef {
  int corners[4], mids[4], centre;
};
inline constexpr Trfacetypedef trfacetypes[6] = {
    {{1, 2, 3, 4}, {9, 10, 11, 12}, 27},  {{5, 6, 7, 8}, {13, 14, 15, 16}, 28},
    {{1, 5, 8, 4}, {17, 16, 20, 12}, 23}, {{2, 6, 7, 3}, {18, 14, 19, 10}, 24},
    {{1, 2, 6, 5}, {9, 18, 13, 17}, 25},  {{4, 3, 7, 8}, {11, 19, 15, 20}, 26}};
// The face of a type is written: coarse and fine when their box is set,
// the sides at the range's first and last unit, the planes on the first
// and the last slab.
using Trfacelist = std::array<Trvolface, 4>;
struct Trfaces {
  int n;
  Trfacelist f;
};

// The six bricks of a ratio-2 unit and the four of a ratio-3 cell (A, B, D,
// C: first, middle, third fine element and the coarse side), in their
// emission order.
extern const Trbrick2 trbricks2[6];
extern const Trbrick2 trbricks3[4];
// The layer pass, in order, for a ratio-2 unit and a ratio-3 cell.
extern const Trrule trrules2[34];
extern const Trrule trrules3[22];
// The single-row faces: F1-F6 of a ratio-2 unit, A, D, B, C of a ratio-3
// cell, in their emission order.
extern const Trrowface trfaces2[6];
extern const Trrowface trfaces3[4];

// The face lists of each brick in emission order (trvol2a; trvol2b's bricks
// write the same faces, its ratio-2 brick 2 the coarse side first).
extern const Trfaces trfacelist2a[6];
extern const Trfaces trfacelist2b[6];
extern const Trfaces trfacelist3[4];

// The local numbering of trvol2b: its entry e is trvol2a's entry
// trmirror[e - 1] (corners 2 and 4, 6 and 8 and the points between them
// exchanged; its own inverse).
extern const int trmirror[29];
// The orders in which a brick's entries are given their nodes, in the
// generator's own local numbering (the last seven in the triquadratic form
// only): trvol2a; trvol2b ratio-2 brick 1; every other trvol2b brick.
extern const int trorder2a[27];
extern const int trorder2b1[27];
extern const int trorder2b[27];

// The pieces (bricks or faces, bit n - 1 for the n-th in emission order)
// that a range's start code (s10) leaves out of its first unit and its end
// code (s11) out of its last one; codes 0, 2, 4, 6 at [code / 2].
extern const unsigned trskip2first[4], trskip2last[4];       // ratio-2 bricks 1-6
extern const unsigned trskipf2first[4], trskipf2last[4];     // ratio-2 faces F1-F6
extern const unsigned trskip3first[3], trskip3last[3];       // ratio-3 bricks A, B, D, C
extern const unsigned trskipf3first[3], trskipf3last[3];     // ratio-3 faces A, D, B, C

// The range of a quadratic transition over the fine positions a10..a11
// (odd, the corners of a quadratic grid) of ratio 2 or 3: the start and
// end codes, the first and last unit (ratio 2: coarse starts j, step 4;
// ratio 3: cells c, step 2, the last c <= last), the first slot base.
struct Trrange2 {
  hxint s10 = 0, s11 = 0, first = 1, last = 0, q0 = 0;
};
Trrange2 trrange2(hxint ratio, hxint a10, hxint a11, bool tri);
// The slots of a unit (ratio 2) or a cell (ratio 3).
hxint trslots(hxint ratio, bool tri);
// The slots of the transition grid along the refined direction for a fine
// face of nf positions (every unit of the whole face).
hxint trvol2slots(hxint ratio, hxint nf, bool tri);

}  // namespace hx
