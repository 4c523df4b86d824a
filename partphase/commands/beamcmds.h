// The beam commands of the part phase: "ibm", "jbm", "kbm" (and their
// progression forms "ibmi", "jbmi", "kbmi") generate beam elements along the
// index lines of a region, with the number of beams across it, the
// material, the orientation and the section data (list 17); "csf" asks for
// a cross-section force output on a face or an edge (list 39).
#pragma once

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

void pcbeams(Pcall& c);  // "ibm", "jbm", "kbm"; form 1 their "i" words
void pccsf(Pcall& c);    // "csf"

}  // namespace hx
