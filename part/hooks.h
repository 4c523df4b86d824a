// What the part data model registers at start-up for the lower layers to
// call: the placement of the nodes the node scratch file writes, the node
// coordinates of the command language's "x(i, j, k)".
#pragma once

namespace hx {

void parthooks();

}  // namespace hx
