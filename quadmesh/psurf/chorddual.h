// The chord dual generator: the region inside a closed ring of factor
// nodes (in the disk), each with a partner, turned into the dual of a quad
// mesh by laying one chord from every node to its partner through the
// faces of the chords laid before it, an interior node wherever two chords
// cross. Chords between far-apart partners go first, straight toward their
// partners (by direction); the rest by distance, where a chord may bend
// toward the side whose midpoint is nearest its partner, with the dual
// smoothing between chords. Its one caller is the splitting driver in
// front of it (gendualsplit), which no stage calls.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/psurf/chordrec.h"

namespace hx {

// Lays every chord of the nbnodes factor nodes (ring order, partners set).
// With ninodes above 0 the pairs whose lower node has bit 0 of its flags
// set go first, by direction. nextnum and ninodes are raised by the
// interior nodes made (held by the generator until freedual), parity may
// change with the smoothing; faceparity and nfaces pass through. Returns 0
// when every chord was laid; 1 when a side could not be chosen (an ERROR
// line), non-zero when a walk found its records disagreeing.
[[nodiscard]] hxint gendual(std::vector<Qmfnode>& bnodes, hxint& nextnum, hxint& nbnodes, hxint& ninodes,
                            hxint& parity, hxint& faceparity, hxint& nfaces);

// The chord order of the generator's factor nodes: the pairs by their
// lower node, longest first (equal lengths in node order), the flagged
// pairs in front when ninodes is above 0 (their flags cleared, ninodes
// then 0); npairs, and ndir, the pairs laid by direction.
void sortpaths(Dualgen& g);
void freepaths(Dualgen& g);
// A fixed order of ten positions, 10 down to 1.
void fixedpaths(Dualgen& g);

}  // namespace hx
