// The edge curve commands of the part phase: "cur", "curs", "curf" and
// "cure" attach an edge or a node of the part to a 3D curve, "edge" to an
// edge of a surface (identifier surface.edge), "patch" a face to the four
// sides of a grid surface. Each records list-32 records (18 words: the
// region, the curve in word 7, the kind in word 8, the surface and its edge
// in words 9 and 10); "curs" one per reduced interval of its edge, "patch"
// also the face's surface-attachment record in list 8 under the same
// command number. The end of the part places the nodes.
#pragma once

#include "partphase/commands/parseframe.h"

namespace hx {

// Status 0 recorded, 1 refused (after the message and the input-error
// report, or an input that ended) or a word that is none of the six.
void pccur(Pcall& c);

}  // namespace hx
