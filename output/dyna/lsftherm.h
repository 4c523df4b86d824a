// The thermal groups of the fixed-format LS-DYNA deck for a thermal
// analysis: the initial temperatures, the element heat generation, the
// temperature boundary conditions and the flux, convection and radiation
// boundary conditions, with the counts that control card #27 announces.
#pragma once

#include <vector>

#include "core/mergedmesh.h"
#include "output/dyna/d3cards.h"

namespace hx {

// The groups in deck order, each with its heading before its first card:
// the initial temperatures of the deck nodes that are not 0 (the part's
// temperature, then the node's own, "tm"; a failure copy with its
// parent's), the heat generations of the solids (a shell's, or one on an
// element the deck does not write, left out with a count), the boundary
// temperatures by load curve, and the faces of the flux, convection and
// radiation conditions (a face without an orientation of its own turned as
// the brick face it lies on, a collapsed face with its repeated node last);
// each count the cards of its group.
struct Lsftherm {
  Cardgroup cards;
  hxint inittemps = 0, heatgens = 0, bndtemps = 0, fluxes = 0, convections = 0, radiations = 0;
};
// solids: the deck's solid number of each 8-node brick record (from 0), 0
// where it writes none.
Lsftherm lsfthermal(const Mergedmesh& mesh, const Decknodes& num, const std::vector<hxint>& solids);

}  // namespace hx
