// The MARC input deck (output code 32): the parameter section (title lines,
// SIZING, ELEMENTS, PROCESSOR, the analysis-class cards) and the model
// definition (CONNECTIVITY, the material element lists, COORDINATES,
// FIXED DISP) of the merged mesh, ending with "END POSITION".
#pragma once

#include <cstddef>
#include <string>

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

// Writes the whole deck through the open deck; a node or element number
// wider than the five columns of its field is an error before the first
// line (no deck, the run fails).
void marcdeck(const Mergedmesh& mesh, Deck& deck);
// The n numbers in fields of five columns (I5), as the MARC cards hold them.
std::string marcints5(const hxint* v, std::size_t n);

}  // namespace hx
