// The element conditions of a part's index blocks: element print blocks
// ("epb", part list 29), volume heat generation ("vhg", "vhgi": list 7), the
// KIVA value of "kiva3bc" "f" (list 7) and momentum deposition ("mdep",
// list 13), as nodal-condition records that carry the element of each cell
// of the block from the element map of the part's build. A record applies
// to a block that its region contains whole.
#pragma once

#include <vector>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The element print blocks of the cells of the block: the bricks (kind
// 14, shells 0) or the shells of the map section of a flat block's
// direction (kind 13, shells 1 to 3: flat in i, j, k), every containing
// record once, cells k outermost, i innermost.
void elcondprint(const hxint box[6], int shells, hxint mat);
// The heat generation of the first containing "vhg" record, on the cells
// of the map section of the block's shape; a shell's record carries minus
// its number in words 1 and 9. The later records that hold the box are
// marked as applied (part/precstore.h): they gave way, and are not told.
void elcondvhg(const hxint box[6]);
// The command numbers of the heat generation records ("vhg") whose
// regions hold the box, appended to numbers and marked as applied (the
// quadratic part's warning of linear-only commands names them).
void vhgsover(const hxint box[6], std::vector<hxint>& numbers);
// The KIVA value of the first containing "kiva3bc" "f" record on the
// bricks of the block.
void elcondkiva(const hxint box[6]);
// Every containing momentum deposition on the bricks of the block's whole
// cells.
void elcondmdep(const hxint box[6], hxint mat);

// "vvhg" on the elements of the block box: the first record whose region
// holds the whole box gives each solid (shape 3) or shell (shape 2) a
// kind-21 record whose value is its expression at the element's centroid.
void elcondvvhg(const Nodegrid& g, const hxint box[6], int shape);

}  // namespace hx
