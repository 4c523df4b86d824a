// The NEK5000 deck (output code 60, "nek5000") on the deck of unit 13: the
// layout of the NEKTON 3-D deck with NEK5000's 118 parameters and 13
// switches, the 20-node bricks as elements (their corners), the curved sides
// (nek5curved) and the fluid boundary conditions with periodic faces
// (nek5fluidbc).
#pragma once

#include <cstdint>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtnek5000(const Mergedmesh& mesh, Deck& deck);

// The elements of the deck: the 20-node brick records of a positive
// material, numbered from 1 in file order.
struct Nek5elems {
  hxint count = 0;
  std::vector<std::int32_t> recelem;  // by record (from 1); empty while every record is an element
  // The element of record r; 0 for a record that is none.
  hxint of(hxint r) const {
    if (recelem.empty()) return r >= 1 && r <= count ? r : 0;
    return r >= 1 && r < static_cast<hxint>(recelem.size()) ? recelem[static_cast<std::size_t>(r)] : 0;
  }
};
Nek5elems nek5elems(const Mergedmesh& mesh);
inline bool nek5brick(const hxint rec[29]) { return rec[20] > 0; }

}  // namespace hx
