// The face-set pass of the shaded "view" pictures: the members of one named
// face set filled red and lit, the quadratic ones as four cells round their
// centre with the lines through it, and with labels the element (and brick
// face) of each wholly visible member; and the fill and outline steps the
// face condition passes share with it.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "graphics/shaded/vwnodemarks.h"
#include "graphics/shaded/vwraster.h"

namespace hx {

// The fill colour of the condition passes: red, lit, with shading; palette
// colour 23 without.
void vwredfill(Vwraster& r);
// The corners of a 4-node face of mapped nodes q handed to the fill: P = Q
// gives (P, R, S), else P = S (P, Q, R), else Q = R (P, Q, S), else R = S
// (P, Q, R), each a triangle (-1 returned) with S kept in the fourth
// place; otherwise the quadrilateral (0), also when only diagonal corners
// coincide. order: the positions 0..3 taken.
hxint vwtriorder(const hxint q[4], int order[4]);
// The number of distinct values among the four.
int vwdistinct(const hxint q[4]);
// One quadrilateral filled through the pass frame (culled, sliced, mode as
// the fill's), then the edges whose bit is set in edges (bit s: corner s +
// 1 to corner s + 2 of the fill's order, edge 4 back to corner 1) stroked in
// the line colour from the fill's edge results. False when it was culled.
bool vwquadlines(Vwraster& r, const double i[4], const double j[4], const double z[4], hxint mode,
                 unsigned edges);

// The members of face set w1, w2 (the name packed in two words, found by
// the pictures' look-up, which makes no set): kinds 1 to 4 in walk order,
// the faces of at least three distinct corners filled red unless culled,
// the quadratic ones as the four cells round their centre (10 units
// nearer) with the lines from the mid-side nodes to it in colour 47. No
// face drawn: " warning: no faces in face set " and the name. With labels
// 1, each drawn member whose corners all show in the depth buffer gets
// "S-", "B-", "QS-" or "QB-" and its element (and face) in colour 63 where
// the label map has room (the cells reserved before it stay reserved).
void vwfaceset(const Vwitemctx& x, std::int64_t w1, std::int64_t w2, hxint labels);

}  // namespace hx
