// The MARC input deck (output code 32): the parameter section (title lines,
// SIZING, ELEMENTS, PROCESSOR, the analysis-class cards) and the model
// definition (CONNECTIVITY, the material element lists, COORDINATES,
// FIXED DISP) of the merged mesh, ending with "END POSITION".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

// Writes the whole deck through the open deck; a node or element number
// wider than the five columns of its field is an error before the first
// line (no deck, the run fails).
void marcdeck(const Mergedmesh& mesh, Deck& deck);
// The n numbers in fields of five columns (I5), as the MARC cards hold them.
std::string marcints5(const hxint* v, std::size_t n);
// A real in a field of w columns of card (the deck's own name of it):
// realfmt10's text (realfmt5's in 5 columns, E15 with d digits in 15) where
// it holds v as nearly as the best form, else the best form; a value it
// holds to less than 1e-4 of itself is noted for the card's warning. The
// unset value keeps the formatter's text.
std::string marcreal(double v, std::string_view card, int w = 10, int d = 7);

}  // namespace hx
