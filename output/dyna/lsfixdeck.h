// The fixed-format LS-DYNA deck (output code 8): the twin of the DYNA3D
// deck, with "$" comments, text fields of reals, thirty control cards and
// its own order of card groups.
#pragma once

#include <string>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "output/dyna/d3cards.h"

namespace hx {

// The writer of code 8.
void lsfixdeck(const Mergedmesh& mesh, Deck& deck);

// The lines and blocks of the deck, with the date of its banner as given (a "Www Mmm
// dd hh:mm:ss yyyy" text): what lsfixdeck writes.
Cardgroup lsfixdecklines(const Mergedmesh& mesh, const std::string& now);

}  // namespace hx
