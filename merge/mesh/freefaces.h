// The free faces and free edges of the merged mesh. The free faces ("la fraces"): the element faces of the
// display lists that no other element shares, found through the merged node
// numbers (faces whose nodes the tolerance commands merged count as
// shared). A face is compared only with the faces listed under its smallest
// merged corner. The polygons go to work array specpoly in merged numbers:
// the first-order ones (4 words; the brick faces, then the 4-node shells
// that lie on no brick face), then the second-order ones (8 words; with
// centre nodes each is written as its four quarter quadrilaterals and
// counted with the first order). The shells that lie on no brick face of
// their order are free as well. Faces of hidden materials or parts are not
// reported but still cover the faces they share.
#pragma once

#include <array>

#include "core/types.h"

namespace hx {

// Four node numbers in the order faces are compared by: three distinct
// numbers among the four (a triangle stored with a repeated node) come out
// ascending followed by 0, otherwise the four ascending.
std::array<hxint, 4> facesort4(hxint a, hxint b, hxint c, hxint d);

// The free faces written to work array specpoly; the counts of first- and
// second-order polygons, which the pictures take (setfacelists).
struct Freecounts {
  hxint p1 = 0, p2 = 0;
};
Freecounts freefaces();

// The cracks ("la cracks"): of the free faces (found as for "fraces", in the
// records' own nodes), the pairs that meet at a merged node where an edge of
// one leaving the node, not an edge the other shares there, lies within the
// angle (radians) of an edge of the other; written to work array specpoly in
// merged numbers, the first-order ones first; their counts.
Freecounts cracks(double angle);

// The free edges ("la fredges"): the edges of the shells of the display
// lists that one shell alone uses, when that shell is shown (an edge two
// shells use is never free, whatever is shown), as pairs of merged numbers
// in work array specpoly, exactly as long as they are (a second-order edge
// as its two halves through its mid-side node); their number. The free-face
// counts become 0.
hxint freeedges();

}  // namespace hx
