// The quadratic 2 by 2 face transition of a region of a transitional face:
// the fine face has twice the coarse face's elements along both face
// directions. Between them it places two intermediate surfaces (sheetj,
// sheeti) and three sets of mid-edge points (midf, midi, midj) by the point
// blends, then fills every cell of the region (2 by 2 coarse element faces
// against 4 by 4 fine ones) with the same 28 bricks of 20 nodes (27 in the
// triquadratic element mode): their new nodes, the faces of each on the
// transition layer's boundary and the bricks, through the element layer's
// services. The node numbers of its sets are kept for the transition's
// next region.
#pragma once

#include "core/types.h"
#include "transition/cells/trcells.h"
#include "transition/facegen/trfg1.h"
#include "transition/facegen/trfg4dtab.h"
#include "transition/patterns/trcellperm.h"
#include "transition/patterns/trpatgather.h"

namespace hx {

// The sources of the 2 by 2 transition, by code: 1 the fine face, 2 the
// coarse face, 3 sheetj, 4 sheeti, 5 midf, 6 midi, 7 midj.
using Trfg4dsets = Trsources;

// The cells of a face of nf fine points along a direction (the last one
// may be a half cell).
hxint trfg4dcells(hxint nf);
// The sources sized for a face of nf1 by nf2 fine points: whole cells, every
// word 0. The caller fills the fine and coarse faces within their counts.
void trfg4dsize(Trfg4dsets& s, hxint nf1, hxint nf2);

struct Trfg4dargs {
  hxint nf1 = 1, nf2 = 1, nc1 = 1, nc2 = 1;  // the fine and coarse counts
  hxint ri1 = 1, ri2 = 1, rj1 = 1, rj2 = 1;  // the region, fine indices
  hxint fi1 = 1, fi2 = 1, fj1 = 1, fj2 = 1;  // the whole face, fine indices
  // The records of the layer's sides (Tr4side order); a coarse or fine
  // record whose first word is 0 writes no such faces.
  hxint sides[6][6] = {};
  hxint orient = 1;   // the side of the part's index cell the face lies on, 1-6
  hxint trnum = 0;    // the transition number
  double t = 0.5;     // the transition interpolation parameter
  hxint mat = 1;      // the part's material
  hxint elmode = 1;   // 3: 27-node bricks
  Trlattice lattice = trstdlattice;  // the part's region orientation
};

// What a call made: bricks and faces written.
struct Trfg4dcounts {
  hxint bricks = 0, faces = 0;
};

// The region's transition. Not done (nothing built or kept): a wrong ratio
// or inexact count with the warning " warning - illegal ratio of elements
// in transition " and the number; with an internal error an orientation
// code outside 1-6, a transition number below 1, sources not sized for the
// face or a region or face outside it; with a warning a region whose box
// cannot be taken.
[[nodiscard]] Trstatus trfg4d(Trfg4dsets& s, const Trfg4dargs& a, const Trfgservices& svc, Trfg4dcounts& n);

}  // namespace hx
