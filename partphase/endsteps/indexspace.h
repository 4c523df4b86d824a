// Index-space routines of the end-of-part steps: beam values cleared inside
// a deleted block, a distance test against an edge object, the cells of a
// face enclosed by a node path, the presence of the cells between a box and
// a face, and a brick face number corrected by its element's orientation.
// All work on the current part's full index space (i fastest) and its
// deletion flags, with the node step of the build.
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// The first index block that lies inside a delete region: the values of the
// segments along direction d (1 i, 2 j, 3 k) that start at its nodes become
// 0, except on its boundary lines and faces that the deletion flags keep.
void delblockclear(Realout values, hxint imax, hxint jmax, hxint kmax, int d);

// The squared distance of the point from edge object n when the offset runs
// along the edge's tangent there (beyond an end, or on the edge), else dflt.
double edgeaxdist(double x, double y, double z, hxint n, double dflt);

// The cells of the face box (flat in i, j or k) enclosed by the closed path
// of npath nodes (i, j, k triples, consecutive nodes one node step apart
// along a face direction, run with the face's first direction to the right
// and the second upwards): nodebits and cellbits (a b and (a - 1)(b - 1)
// bits, a and b the face's positions along its directions) are cleared and
// filled; stack holds at least (a - 1)(b - 1) words. The fill never leaves
// the face.
void facepolyfill(const hxint box[6], const hxint* path, hxint npath, std::int64_t* nodebits,
                  std::int64_t* stack, std::int64_t* cellbits);

// -1 when the face box b lies within box a's range in its flat direction,
// or when every cell between them along it is present; 0 when their
// ranges across do not overlap, a is flat too, or a cell is missing.
hxint cellsbetween(const hxint a[6], const hxint b[6]);

// For a face number 1 or 6 in face1: the cells below and above the face at
// (i, j, k) whose element number (map 1 of the build's scratch area) is
// element 1 or 2 are checked by their centre Jacobian; a negative one turns
// that element's face number f into 7 - f.
void faceorientfix(hxint i, hxint j, hxint k, hxint imax, hxint jmax, hxint kmax, hxint elem1,
                   hxint& face1, hxint elem2, hxint& face2);

}  // namespace hx
