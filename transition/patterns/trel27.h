// The 27-point transition elements of the quadratic transitions on the
// transition element file (unit 87): the centre of a point list and the
// element's record with the index positions of its points.
//
// A point list has 29 slots: corners in 1-8, edge points in 9-20, face
// points in 23-28 and the centre in 29; slots 21 and 22 hold no point.
#pragma once

#include <array>

#include "core/types.h"

namespace hx {

using Trpointvals = std::array<double, 29>;

// The value at the centre of the element from its corners (Sc), edge
// points (Se) and face points (Sf): Sf/2 - Se/4 + Sc/8 when the face points
// exist (element kind 3), else (Se - Sc)/4; slots 21, 22 and 29 unread.
double trcentre27(const Trpointvals& v, hxint elkind);

// The record of element elem (material mat, reduced-index box of its index
// block) on unit 87: box, element, material, the centres of the i, j, k
// lists, the 27 values of i, of j and of k (points 1-27), the centres of x,
// y, z (95 words). count87 is raised first; a failed write ends the run.
void trwrel27(hxint& count87, const hxint box[6], hxint elem, hxint mat, const Trpointvals& x,
              const Trpointvals& y, const Trpointvals& z, const Trpointvals& fi, const Trpointvals& fj,
              const Trpointvals& fk, hxint elkind);

}  // namespace hx
