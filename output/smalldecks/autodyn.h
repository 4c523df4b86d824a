// The AUTODYN structured-grid file of output code 2: "IMPLICIT", then for
// each structured block its name, its index dimensions and the coordinates
// of its nodes (k fastest, then j, then i), and "END". No element, material
// or condition is written.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void autodynwrite(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
