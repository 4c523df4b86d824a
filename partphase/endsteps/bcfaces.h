// The boundary-condition faces of a part ("pr", "si", "fl", "cv", "cvt",
// "rb", "re", "efl", "bf", "nr", "syf", "iss", "bv", "ol", "il", "fbc",
// "starbc", "kivabc", their "i" forms and "kiva3bc" "bc": part list 16):
// face-condition records on the faces of one index block or one face of
// it, each with the element that owns the face and the face's number in
// it; segment records along the lines of shell blocks; and the slave-node
// records of sliding interfaces.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The records of list 16 on box (the block, or one face of it, full
// indices), block being the whole block and tr its six transition flags
// (i-low, j-low, k-low, i-high, j-high, k-high; 1 where that face of the
// block lies on a transition interface, whose layer the faces leave out).
// The elements are those of the element map of the part's build; orient
// is the block's element orientation code (0 none).
// A face condition's region r (full indices, each pair ascending) clipped
// to the box: false when it misses the box, lies on a face of the block
// that a transition takes, or (unless keepflat) keeps no extent where it
// ran; inblock the region within the box before the transition layers are
// taken off.
bool clipregion(hxint r[6], hxint inblock[6], const hxint box[6], const hxint tr[6], hxint s,
                bool keepflat);

// The family counter that a face of the condition code raises (none for
// the other codes), for node step s; the record of the sliding-interface
// slave node (the short form of a line end along i or j leaves the failure
// values and exponents out) of the list-16 record in the buffer; part
// coordinates made Cartesian, n points in place.
void bcfamilycount(hxint code, hxint s);
// The same with the obstruction word of a radiation enclosure (0.0: obstructing).
void bcfamilycount(hxint code, hxint s, double obstruct);
void bcslavenode(hxint node, bool full);
void bctocartesian(double* x, double* y, double* z, hxint n);
// The region of the record in the buffer (full indices, each pair
// ascending); false when it cannot be made full.
bool bcrecordregion(hxint r[6]);
// A sliding interface's number moved by the interface offset of the
// transformations, and the run's highest interface raised to it.
void bcsiface();

void bcfaces(const Nodegrid& g, const hxint box[6], const hxint block[6], const hxint tr[6],
             hxint orient);
// The boundary face groups of list 60 (the MPACT and COSIM outputs) on the
// same faces, as face records of code fc4topopatch: a direction that the
// clipping closes counts as constant, no pressure; in a linear part a group whose
// material lies on the face's low side turns the face, and a mirrored part
// reorders the corners by the face's number in its element.
void l60faces(const Nodegrid& g, const hxint box[6], const hxint block[6], const hxint tr[6],
              hxint orient);

}  // namespace hx
