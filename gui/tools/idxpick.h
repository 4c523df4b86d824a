// Index picking in the computational window: the index point nearest to
// the viewing ray of the index-space view marked on the scales and made
// the anchor of the index boxes, and the box from the anchor dragged or
// extended to the index point under the pointer.
#pragma once

#include "core/types.h"

namespace hx {

// Screen point (x, y, depth) of the computational window's picture (depth
// normalised as its picture has it) back to index-space coordinates.
void partprojinv(double x, double y, double depth, double p[3]);
// The index point of the open part nearest to the ray from a through b
// (reduced indices): false when none qualifies. An existing node
// qualifies on a mesh edge or, while the window shows a hidden-line
// picture, when that picture kept a visible piece of its lines. Equal
// distances: the first met, k slowest.
bool idxraypick(const double a[3], const double b[3], hxint& i, hxint& j, hxint& k);
// Screen pixel (x, y) as fractions of the computational window's index
// picture; false when the window is not there.
bool compfractions(hxint x, hxint y, double& u, double& v);

// A pick of the index point under screen pixel (x, y) of window slot 8:
// selected alone, shown in the pick field, made the anchor, its node's
// coordinates shown and handed to the tools. True when a point was found.
bool pickcomppt(hxint x, hxint y, hxint slot);
// The same followed by the box from it to the index point under the
// pointer until button 1 is released.
void dragcompbox(hxint x, hxint y, hxint slot);
// The box from the anchor to the index point under the pointer; the bell
// without an anchor or a point there.
void boxtocomppt(hxint x, hxint y, hxint slot);

}  // namespace hx
