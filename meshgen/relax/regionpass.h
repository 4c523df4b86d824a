// The region services of the relaxation passes in the form the region
// check of the record store calls them (the one-bit map groups of
// part/bitgroups, through their hooks): the face regions of a relaxation
// record as six reduced lists, the seam items as pair records of 14 words
// from word 1 of a work array (words 1-6 one box and 7 its face, 8-13 and 14
// the other; full indices, faces from 1), the junction-vertex records as
// result records of 51 words behind them (words 1-3 the node, 4 the ring
// count, 5-34 the ring, 35-46 up to four further positions, 47-51 the
// faces). They run the kernels of meshgen/relax/faceseams.
#pragma once

#include "core/types.h"
#include "part/bitgroups.h"

namespace hx {

// Replaces the face regions that hold absent face cells by rectangles of
// their present cells (facecutdeleted); count is updated.
void regsplitdel(Regionlists& lists, hxint& count);
// Clears the pair count; the pair records of the seams across the part's
// same-part interfaces between the regions (seamsfrombb on the node arrays
// of the part; none while the arrays are not there).
void regbbpairs(Regionlists& lists, hxint count, hxint pairarr, hxint& npairs);
// Appends a pair record for every seam between two of the regions.
void regtouchpairs(Regionlists& lists, hxint count, hxint pairarr, hxint& npairs);
// The classification of the regions against the pairs runs inside
// regkernellists, on its own copies: nothing here.
void regclasslists(Regionlists& lists, hxint count, hxint pairarr, hxint npairs, hxint workarr);
// Writes the junction-vertex records of the regions (the vertices and the
// nodes along the seams) behind the pairs; nresults their count.
void regkernellists(hxint workarr, hxint NI, hxint NJ, hxint NK, Regionlists& lists, hxint count,
                    hxint pairarr, hxint npairs, hxint& nresults);
// The records of the nodes along the pairs are written by regkernellists:
// nothing here.
void regresultpost(hxint pairarr, hxint npairs, hxint& nresults);

}  // namespace hx
