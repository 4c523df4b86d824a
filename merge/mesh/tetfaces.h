// The conditions and sets that name bricks by number, after "alltets": a
// face condition of a brick that the split replaced goes onto the faces of
// its tetrahedra that cover the brick's face (each brick face is cut along
// one diagonal into two), its value per area the same, its corners' values
// with their corners, and so does a face set's face; an element set's
// brick becomes its tetrahedra; a brick kept whole keeps what names it
// under its new number.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace hx {

// What the split made of each record of a brick file: the first record it
// wrote of record r + 1 (0 for none: a brick of no part or of no material
// left out) and how many (1 kept whole, 5 split).
struct Tetrenum {
  std::vector<hxint> first;
  std::vector<std::uint8_t> count;
};

// What the carrying did: the conditions of split bricks carried (each onto
// its tetrahedra's faces), and those left out: of a brick left out, or of a
// brick face no tetrahedron face covers.
struct Tetfaces {
  hxint carried = 0;
  hxint left = 0;
};

// The face conditions of the 4-node face file on 8-node bricks (r8) and of
// the 8-node face file on 20-node ones (r20, the tetrahedra of 27-node
// bricks) brought to the records the split wrote; nrows node rows in the
// merged node table, whose coordinates turn each piece as its face was
// turned. The faces of the topology patches (the build's own, which their
// writers find by the bricks they were made on) are left as they are.
Tetfaces tetfaceconds(const Tetrenum& r8, const Tetrenum& r20, hxint nrows);

// The element and face sets' bricks and brick faces brought to the records
// the split wrote: a brick split is its five tetrahedra, a face of it the
// faces of its tetrahedra on it (a face of two bricks, its second key, the
// other brick's of the same corners), a brick kept whole its new number.
// The members of the bricks left out are dropped: their count.
hxint tetsets(const Tetrenum& r8, const Tetrenum& r20, hxint nrows);

}  // namespace hx
