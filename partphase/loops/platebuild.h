// The mesh of a plate or disk part, made for its pictures inside its own
// loop and never stored: the plane forms of the generation passes run on the
// arrays that platenodeinit set up (partphase/loops/nodearrays): the length scale
// and the edge ratios, the curve attachments and the distributed lines, the
// linear interpolation of lines and then of faces, each followed by the
// block spacing of the index blocks (both left out while a saved plate state
// is carried over), the equipotential and Thomas-Middlecoff relaxation, and
// the mid-side nodes of a quadratic plate.
#pragma once

#include "core/types.h"

namespace hx {

// Builds the plate's nodes over its nI x nJ plane. pass is 1 for the first
// build after the plate was entered or changed and 2 for a later one (the
// relaxation then leaves cells whose nodes it has relaxed already); with
// hold the expression assignments are left out (a build before a partition
// insertion).
void plategenerate(hxint nI, hxint nJ, hxint pass, bool hold);

}  // namespace hx
