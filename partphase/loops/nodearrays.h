// The node arrays of the open part (block, cylinder, blude, plate, disk): the partition
// nodes placed from the part's coordinate lists (or the saved part state
// restored), the recorded node-position commands (list 5) applied, and the
// nodes of deleted cells, faces and edges marked. Work arrays 1, 2, 3 hold
// x, y, z, work array 4 the node words, over the full index space.
#pragma once

#include "core/types.h"

namespace hx {

// 0 while no part state is saved; else the command number up to which the
// saved state (unit 17, written by "update") holds the recorded commands.
namespace partphase {
inline hxint savedseq = 0;  // the mutable instance: partphase/ only
}
inline const hxint& savedseq = partphase::savedseq;
void setsavedseq(hxint seq);

// Sets the node arrays up for the full sizes nI x nJ x nK: a fresh set-up
// (codes 0, -1 at the partition nodes, their coordinates from the lists) or
// the saved state carried over (codes below -5 become -4); then the node
// positions and the deletion marks.
void partnodeinit(hxint nI, hxint nJ, hxint nK);
// Applies the node-position records newer than savedseq: mode 1 to the
// partition nodes only (fresh set-up), mode 2 to every node of a record's
// full-index box (carry-over).
void partnodepos(hxint nI, hxint nJ, hxint nK, hxint mode);

// The same for a plate or disk part over its nI x nJ plane (arrays 1, 2
// and 4; array 3, zeros, is cleared and never written): a "tr" record of a
// disk part works through Cartesian coordinates in the plane, "ilin" is no
// plate record, and the carry-over (mode 2) of a part with node step 2
// opens again the mid-side nodes round every node a record sets, moves or
// copies and round every rectangle it transforms.
void platenodeinit(hxint nI, hxint nJ);
void plateposrecs(hxint nI, hxint nJ, hxint mode);

// Transforms at once the present nodes at the partition indices that the
// current progression holds ("tri"): each x becomes m x + t (m by rows),
// through Cartesian coordinates in a cylinder part. The node arrays are
// those of the part's full sizes (genstate); nothing happens while they are
// not laid out.
void partnodexform(const double m[9], const double t[3]);

// The per-run reset of the state of this file (registered at start-up by
// partphase/hooks).
void nodearraysreset();

}  // namespace hx
