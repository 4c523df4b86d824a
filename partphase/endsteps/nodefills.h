// Two fills and a listing of a part's node arrays, beside the end-of-part
// steps of partphase/endsteps/templates and partphase/build/finishsteps, for a part of
// ni x nj x nk nodes (i fastest):
//   undefmark: the open nodes (word 0) inside the regions of one list of
//     recorded commands, each region moved in by one element on every side
//     it extends along, marked undefined (-4), at the node step;
//   nodedump: the grid size, the three coordinates and the node words
//     written out as text, one group of ni values per (j, k), k outermost:
//     the coordinates six to a line, a blank and a 13-column exponent field
//     each, the words twenty to a line in 4 columns each.
#pragma once

#include <cstdio>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"
#include "part/precstore.h"

namespace hx {

// Every active record of list k whose region, in full indices, extends in
// exactly dim directions.
void undefmark(const Nodegrid& g, Plist k, hxint dim);

// The listing, to out (the standard output unless told otherwise).
void nodedump(const Nodegrid& g, std::FILE* out = stdout);

}  // namespace hx
