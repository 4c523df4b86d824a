// The quadratic face transitions of the third and fourth pattern groups
// over a region: the one body their 3 by 3, 3 by 2, 2 by 3 and 2 by 2
// kinds share. Between the fine and the coarse face it places two
// intermediate surfaces and three sets of mid-edge points by the kind's
// point blend, then fills every cell of the region with the generator's
// template of 20-node bricks (27 in the triquadratic element mode): their
// new nodes, the faces of each on the transition layer's boundary and the
// bricks, through the element layer's services. The node numbers and points
// of its sets are kept for the transition's next region: the faces and the
// mid-edge points under the fine face under keys both groups share, the
// stages between the faces under each group's own (the third group's run
// across the fourth's), so that on a side where a region of one group meets
// one of the other their nodes are matched by index position.
#pragma once

#include "core/types.h"
#include "transition/cells/trcells.h"
#include "transition/facegen/trblend4.h"
#include "transition/facegen/trfg1.h"
#include "transition/facegen/trfgwindow.h"
#include "transition/patterns/trcellperm.h"
#include "transition/patterns/trpatgather.h"

namespace hx {

// The sources of a transition, by code: 1 the fine face, 2 the coarse face,
// 3 and 4 the surfaces between them, 5, 6 and 7 the mid-edge points (the
// kinds' headers name them).
using Trquadsets = Trsources;

struct Trquadargs {
  hxint nf1 = 1, nf2 = 1, nc1 = 1, nc2 = 1;  // the fine and coarse counts
  hxint ri1 = 1, ri2 = 1, rj1 = 1, rj2 = 1;  // the region, fine indices
  // The strip cell the region lies in, likewise (all 0: the region), before
  // the block's range clipped it: its sides are sides of the region where
  // the other group's regions may meet it.
  hxint cell[4] = {};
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
  // The caller holds the sets from one call of the transition to the next
  // (a region walked cell by cell): nothing is taken from the keyed store or
  // kept in it; the caller does that once (trquadtake, trquadkeep).
  bool held = false;
  // Regions of the other group may meet the region's sides: the nodes of
  // the group's own sets there are looked up by index position, and kept by
  // it. A caller whose face is of one group only clears it.
  bool mixed = true;
};

// What a call made: bricks and faces written.
struct Trquadcounts {
  hxint bricks = 0, faces = 0;
};

// What sets one transition apart: its patterns, the ratio of
// each face direction (3 or 2), its ratio check and its point blend, and
// whether a face may end in half a cell along a direction of ratio 2.
struct Trquadkind {
  Trgen gen;
  int r1, r2;
  Trstatus (*ratio)(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum);
  bool (*blend)(const Trblendsets& s, Trblendrange r1, Trblendrange r2, double ew, double iw, int corner);
  bool halves;
};

// The cells of a face of nf fine points along a direction of ratio r (with
// half cells, the last one may be half on the face).
hxint trquadcells(hxint nf, int r);

// The group of a kind: 3 or 4.
int trquadgroup(const Trquadkind& k);

// The seven sets' node words and x, y, z kept for transition trnum (1 to
// the largest whose keys fit), in two parts: the fine and coarse faces and
// the mid-edge points under the fine face (codes 1, 2 and 5), which the two
// groups share, and the group's own stages and mid-edge points (codes 3,
// 4, 6 and 7); p asks for one part or both. A part is taken only when each
// of its entries holds its set's count, and never replaces a node the
// caller passed; the sets between the faces of a part not taken are left
// without nodes (the faces keep the caller's).
// True when all that was asked was taken.
enum class Trquadpart { shared, own, both };
bool trquadtake(const Trquadkind& k, Trquadsets& s, hxint trnum, Trquadpart p = Trquadpart::both);
void trquadkeep(const Trquadkind& k, const Trquadsets& s, hxint trnum, Trquadpart p = Trquadpart::both);
// The shared part (codes 1, 2 and 5) of the sets of one group moved to
// those of the other of the same ratios, whose shared sets take their
// place: a caller holding both groups' sets over a face's cells hands each
// cell the one copy.
void trquadshare(Trquadsets& from, Trquadsets& to);

// The sources sized for a face of nf1 by nf2 fine points, every word 0.
// The caller fills the fine and coarse faces within their counts.
void trquadsize(const Trquadkind& k, Trquadsets& s, hxint nf1, hxint nf2);

// The region's transition. Not done (nothing built or kept): a wrong ratio
// or inexact count with the warning " warning - illegal ratio of elements
// in transition " and the number; with an internal error an orientation
// code outside 1-6, a transition number below 1, sources not sized for the
// face or a region or face outside it; with a warning a region whose box
// cannot be taken. Points of the region's cells that hold a node keep the
// place they were made at whatever the blends give.
[[nodiscard]] Trstatus trquadrun(const Trquadkind& k, Trquadsets& s, const Trquadargs& a, const Trfgservices& svc,
                                Trquadcounts& n);

}  // namespace hx
