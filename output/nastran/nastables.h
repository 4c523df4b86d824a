// The tables and element deformations of the NASTRAN bulk data: every load
// curve of a NASTRAN table type as a large-field TABDMP1, TABLED1 to
// TABLED4, TABLEM1 to TABLEM4, TABLES1, TABLEST or TABRND1 card under the
// curve's number, and the deformations of "deform" as DEFORM cards.
#pragma once

#include <functional>
#include <vector>

#include "output/nastran/nasdeck.h"

namespace hx {

// Writes the table cards of the load curves; the polynomial tables
// (TABLED4, TABLEM4) take the curve's coefficients, the others its points.
void nasttables();

// Writes the DEFORM cards: up to three element and deformation pairs of
// one set a card, in file order, a card closed where the set number of the
// records changes; the elements by the numbers their cards were written
// with, a deformation of a beam the deck left out counted in one warning.
void nastdeform(const Nasdeck& d);
// The sets of the DEFORM cards nastdeform writes, ascending (the case
// control's DEFORM= selects the first).
std::vector<hxint> nastdeformsets(const Nasdeck& d);
// The sets of the deformation records of the beams a deck of the family
// writes (written: of a record's beam, its 2-node beam record), ascending.
std::vector<hxint> deformsetsof(const Mergedmesh& mesh, const std::function<bool(hxint)>& written);

}  // namespace hx
