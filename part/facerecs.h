// Display face records of the merged mesh, gathered from the element
// scratch-record files for the merge-phase pictures, and the reduced-index
// node list of a part for the part picture.
//
// Linear record (6 words, work array 17): 1-4 the face's nodes (a beam: its
// first, second, second and first node), 5 a packed word (bits 0-27
// material, 28-55 part, 56-58 face code, 59-62 the edge flags e1-e4 of the
// edges from node B to B + 1), 6 the element number. Brick faces come first
// (1..nbf), then the 4-node shells (..ncbb), then the 2-node beams (..nrec).
//
// Quadratic record (11 words, work array 93): corners in words 1, 3, 5, 7,
// mid-side nodes in 2, 4, 6, 8, a ninth word of the element record, 10 the
// material in bits 0-11 and the part from bit 12, 11 the element number.
//
// A face that two bricks of one part and one material share is dropped on
// both sides. Packed fields are masked, so a large number never spills into
// its neighbour.
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// Gathers the first-order elements of the parts that parm::facelistparts does not
// cover yet, up to part P (bricks and shells; the beams of all parts anew).
// counts: N + 2 scratch words (N the node count), order: one word per new
// record; recs: the records (work array 17); pt: the first word of the part
// table (work array 29). Sets parm::facelistcount (nbf) and parm::facelistparts (P).
void elemfacelist1(Realarr x, Realarr y, Realarr z, std::int64_t* counts, std::int64_t* order,
                   std::int64_t* recs, hxint& nrec, hxint& nbf, hxint& ncbb, const std::int64_t* pt, hxint P);
// Gathers the second-order elements of parts 1..P anew into recs (work array
// 93), which has room for room records: 20-node brick faces (1..qbf), 8-node
// shells (..qsh), 3-node beams (..qrec). A record past the room ends the run
// (wacheckfail) before it is written.
void elemfacelist2(Realarr x, Realarr y, Realarr z, std::int64_t* recs, hxint room, std::int64_t* counts,
                   std::int64_t* order, hxint& qbf, hxint& qsh, hxint& qrec, const std::int64_t* pt, hxint P);
// The comparison key of a quadratic record: four key nodes, the material
// and the part.
void quadfacekey(const std::int64_t* rec, hxint key[6]);
// 1 or 2: the orientation of a 20-node brick record (words 1-20 its nodes).
hxint br20orient(const std::int64_t* rec, Realarr x, Realarr y, Realarr z);
// Appends the nodes of the part with the node numbers nodes (full index
// space, first dimensions ni, nj) by reduced index to work array 73.
void partnodelist(const std::int64_t* nodes, hxint ni, hxint nj, hxint part);
// Room in the list for the reduced points of the present part, whatever
// sized it before (a block part sizes it, other parts do not): called
// before the pointer to the node numbers is taken, since it may move the
// work space.
void partnodelistroom();

// The per-run reset of the state of this file (registered at start-up by
// part/hooks).
void facerecsreset();

}  // namespace hx
