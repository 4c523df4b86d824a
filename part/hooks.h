// What the part data model registers at start-up for the core services to
// call: the placement of the nodes the node scratch file writes.
#pragma once

namespace hx {

void parthooks();

}  // namespace hx
