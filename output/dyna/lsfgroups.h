// Small card groups of the fixed-format LS-DYNA deck: the momentum
// deposition in solid elements, the tracer particles, the ALE smoothing
// constraints and the shell parts tied to solid parts, each with the count
// that its control card announces.
#pragma once

#include <span>
#include <vector>

#include "core/mergedmesh.h"
#include "output/dyna/d3cards.h"

namespace hx {

// The momentum depositions ("mdep"): a card per solid, its element number,
// the three components and the deposition time; a second deposition on a
// solid warned of (ten warnings, then the total) and left out, one on an
// element the deck does not write left out with a count. cards counts the
// cards written. solids: the deck's number of each brick record.
Cardgroup lsfmomentum(const Mergedmesh& mesh, const std::vector<hxint>& solids);

// The tracer particles of "trp": the start time, the tracking option and
// the coordinates of each (cards counts them); nothing without one.
Cardgroup lsftracers(const Mergedmesh& mesh);

// The ALE smoothing constraints ("sc"): the three nodes of each whose
// nodes the merge left distinct (cards counts them); nothing without one.
Cardgroup lsfalesmooth(const Mergedmesh& mesh);

// The groups of the shell-solid tie list (each its shell and solid part
// counts s and t, then s shell and t solid parts): the count of whole
// groups, and the cards (a count card, then the shell parts and the solid
// parts two a card) with the heading once the list is not empty; cards
// counts the groups. A group that runs past the list ends it with a
// warning.
hxint tiegroupcount(std::span<const hxint> list);
Cardgroup lsfshelltied(std::span<const hxint> list);

}  // namespace hx
