// The material-boundary segments of a part, made at the end of the part for
// the MPACT and COSIM decks: one record (list 60) for every face of the
// reduced index space that bounds material, the outer faces on the side of
// their cell and the faces between two materials once for each side, with
// the running segment numbers and the face statistics the writers size
// their tables by, one set for each element order.
#pragma once

#include "core/types.h"

namespace hx {

// The running segment numbers and face statistics of one element order.
struct Segstats {
  hxint segments = 0;   // the last segment number given
  hxint maxelems = 0;   // the most elements in one face (nJ nK)
  hxint perimeter = 0;  // the sum of 2 (nJ + nK)
  hxint elems = 0;      // the sum of nJ nK
  hxint maxside = 0;    // the largest of nJ + 1 and nK + 1
  hxint maxnodes = 0;   // the most nodes in one face, (nJ + 1)(nK + 1)
};
// By element order: [0] linear, [1] quadratic.
struct L60stats {
  Segstats order[2];
};
namespace partphase {
inline L60stats l60stats;  // the mutable instance: partphase/ only
}
inline const L60stats& l60stats = partphase::l60stats;

// Appends the segments of the present part (its index lists and deletion
// flags as the driver rebuilt them) to list 60: partno the part's number,
// material the part's own material (cells that no material record covers).
void matsegs(hxint partno, hxint material);

// The per-run reset of the state of this file (registered at start-up by
// partphase/hooks).
void matsegsreset();

}  // namespace hx
