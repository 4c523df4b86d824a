// The levelling of a finished chord dual: every interior node (one
// quadrilateral of the mesh) rated by the warpage of its four corners or by
// the aspect ratio of its chord spacings, the nodes above the cutoff
// grouped into connected classes, and one closed circuit of new interior
// nodes laid around each class and each isolated bad node (qmleveldual);
// further circuits laid parallel to the last one (replicate3); and the
// finishing of a closed circuit (finishcircuit). No stage calls them.
#pragma once

#include <vector>

#include "core/hookcheck.h"
#include "core/types.h"
#include "quadmesh/psurf/chordrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The warpage of a quadrilateral (the mesh quality measures above this
// layer, registered at start-up): x, y, z indexed from 1, list the four
// node numbers, values the two diagonal angles in degrees.
using Levelwarpfn = void (*)(const double* x, const double* y, const double* z, const hxint* list, double values[2]);
void setduallevelwarp(Levelwarpfn f);
void duallevelhooksmissing(Hooknames& missing);

// Loads the counters and the cutoffs into the generator's state (threshold
// wcutoff when it is above 0, else acutoff), levels and writes the counters
// back. Returns leveldual's result.
hxint qmleveldual(const Qmpsurf* srfrec, std::vector<Qmfnode>& bnodes, hxint& nextnum, hxint& nbnodes, hxint& ninodes,
                  hxint& parity, hxint& faceparity, hxint& nfaces, double wcutoff, double acutoff);
// The traversal passes over the dual from its factor nodes (the first
// rates, a second collects the bad nodes when there are any), the circuits
// and the statistics lines. Returns levelcircuit's result, 0 when none ran.
hxint leveldual(Dualgen& g);
// The node's quality: the warpage in degrees of its four corners (0 when a
// corner is missing or the corners are degenerate), or the ratio of its own
// chord's spacing to the crossed chord's, the larger over the smaller.
hxint inodequality(Dualgen& g, Qmcell* x);
// Class curclass given to every bad, unclassified interior node reached
// from p through bad nodes.
void fillclass(Dualgen& g, Qmcell* p);
// The classes of the bad list and a circuit about each (at most 250,
// isolated nodes included). Returns the last circuit's result, 0 good.
hxint levelcircuit(Dualgen& g, std::vector<Qmcell*>& badlist);
// nreplic - 1 circuits, each parallel to the last one. 0, or 1 when a
// split failed (the replication ends there).
hxint replicate3(Dualgen& g);
// The closed circuit from start (chained through slot 2) finished: each
// node's parities from bit 0 of parity, its position the mean of the two
// nodes of the side it split, brought onto the surface; nfaces counts one
// face more per node (the faces are the mesh nodes the cells give later).
void finishcircuit(Dualgen& g, Qmcell* start);

}  // namespace hx
