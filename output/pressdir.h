// The direction of a pressure face, one for every deck. The model's rule is
// the keyword deck's: a positive pressure acts against the normal of the
// face's corners in their order (the right-hand rule), the order of the
// face's indices or as "orpt" turned it. A deck that names a face by its
// element, whose positive pressure pushes into the element whatever the
// order, takes the value times pressuresign; one that names the face by
// its corners under the opposite rule (the pressure along their normal)
// writes them turned.
#pragma once

#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/types.h"

namespace hx {

// 1 where the corners (node indices, of a face of brick record brick: of
// the 20-node file when quadratic, else of the 8-node one) run round the
// normal out of the brick, so that a positive pressure of the model pushes
// into it; -1 where they run round the normal into it; 1 for a face of no
// brick (a shell's, or one of no area).
int pressuresign(const Mergedmesh& mesh, const hxint corners[4], hxint brick, bool quadratic);
// The same of a brick whose eight corners (node indices) the writer read.
int pressuresign(const Mergedmesh& mesh, const hxint corners[4], const hxint bricknodes[8]);
// A pressure p times sign: a zero and the unset value as they are.
inline double signedpressure(double p, int sign) { return sign < 0 && p != 0.0 && p != unsetreal ? -p : p; }

}  // namespace hx
