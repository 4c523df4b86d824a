// Region-list services of the relaxation passes that the one-bit map groups
// of the part data model call (first form: the relaxation subsystem replaces
// these with its own region splitting, pair building and kernel).
//
// Pair records: 14 words each from word 1 of the pair array, words 1-6 one
// region and 8-13 a second region in full indices. Result records: 51 words
// each behind the pair records, words 1-3 a node in full indices, words
// 35-46 up to four further nodes.
#pragma once

#include "core/types.h"
#include "part/bitgroups.h"

namespace hx {

// Splits the face regions of the lists at deleted faces (first form: the
// lists stay as they are).
void regsplitdel(Regionlists& lists, hxint& count);
// Clears the pair count and adds a pair record for every block-boundary
// interface that touches a region (first form: no pairs).
void regbbpairs(Regionlists& lists, hxint count, hxint pairarr, hxint& npairs);
// Adds a pair record for every two regions that touch (first form: none).
void regtouchpairs(Regionlists& lists, hxint count, hxint pairarr, hxint& npairs);
// Classifies the regions against the pairs before the kernel runs (first form: nothing).
void relaxregclass(Regionlists& lists, hxint count, hxint pairarr, hxint npairs, hxint workarr);
// Relaxes the regions and writes result records behind the pairs (first
// form: no result records).
void relaxkernel3d(hxint workarr, hxint NI, hxint NJ, hxint NK, Regionlists& lists, hxint count,
                   hxint pairarr, hxint npairs, hxint& nresults);
// Appends the result records of the reduced nodes along the pair regions
// (first form: none).
void regresultpost(hxint pairarr, hxint npairs, hxint& nresults);

// Words the uniform relaxation of the part needs (its recorded records of
// sub-type 6); first form: no uniform relaxation is recorded, so none.
hxint unifmsize();

}  // namespace hx
