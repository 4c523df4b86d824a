// The number labels of the pictures: an integer written near a window
// point and registered for picking (a node number, kind 6), or centred
// under it; each only where the label occupancy map (graphics/wireframe/labelmap.h)
// has room for it, rows counted from the bottom.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace hx {

// The decimal text of n without blanks (a field of at most 10 characters;
// asterisks for a wider number).
std::string numtext(hxint n);
// w the character width in cells, h the character height in cells.
void numlabel(hxint number, double x, double y, double depth, std::int64_t* map, double w, hxint h);
void numlabelc(hxint number, double x, double y, double depth, std::int64_t* map, double ch, double w, hxint h);
// The character size in cells from the character size in window units.
void labelcells(double cw, double ch, double& w, hxint& h);

}  // namespace hx
