// The materials of the ANSYS deck: the element-type reference numbers of
// the materials (the ITYPE of the ET, TYPE and EN cards, shared by the
// materials that would write the same ET card), and the material block
// (ET and KEYOPT, MP or MPDATA, REFT, MUZERO, the TB tables).
#pragma once

#include <string>

#include "core/mergedmesh.h"
#include "core/types.h"
#include "output/ansys/ansdeck.h"

namespace hx {

// The element-type numbers 1 to 20 of the materials, into the deck's own
// table (the material records keep theirs), and those of the materials of
// the IGES finite-element reader: their slots, or a number above the slots
// where a material asked for the slot's. More than 20 distinct types:
// " error - too many element types" once, the deck goes on and the
// elements of the materials without a number are skipped.
void ansetnum(Ansdeck& d);
// The material block, slot after slot.
void ansmatwrite(Ansdeck& d);

// The first 32 characters of a text that the IGES finite-element reader
// packed into the material's parameter words w to w + 3 (8 characters a
// word), blank-padded: the label, the section file and the material id of
// a "maplabel" material.
std::string ansmattext(const Mergedmesh& mesh, hxint m, hxint w);

}  // namespace hx
