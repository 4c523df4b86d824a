// Elliptic smoothing ("esm": the records of list 10 of sub-type 5) of a
// surface made of one or more face regions of a 3D part: the face sweeps
// of the Thomas-Middlecoff relaxation face by face with control functions
// over the part's full index space, the nodes where faces meet moved by the
// junction-vertex rings. The controls come from corner sources at vertices
// of three and five faces (amplitude alpha, decay beta of the record) and
// from the edge sources of "esmp" (list 50) at one end of an edge. Held
// nodes (-5, -1005) stay, moved nodes get -14, and the relaxation guard
// stops a diverging record with its warning and finite positions.
#pragma once

#include <vector>

#include "core/realarr.h"
#include "core/types.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/relax/faceseams.h"

namespace hx {

// The pass of the generation stages (stage 11): every live record of
// sub-type 5. second is the second coordinate set, scale the part's length
// scale.
void ellsmooth3d(const Nodegrid& g, const Realout second[3], double scale);

// The corner sources of the vertex record r (three or five walk faces) at
// node step s, added to the control arrays c (C1, C2, C3 over the part's
// full index space).
void cornersrc(const Nodegrid& g, const Jvrecord& r, hxint s, double alpha, double beta,
               double* const c[3]);
// The edge source of an edge (full indices, one extended direction)
// carried at its first (end 0) or second corner: decay type 1 linear, 2
// cubic, 3 cosine, 4 exponential (rate lambda), amplitude amp.
void edgesrcapply(const Nodegrid& g, const hxint edge[6], hxint end, hxint type, double amp,
                  double lambda, double* const c[3]);

}  // namespace hx
