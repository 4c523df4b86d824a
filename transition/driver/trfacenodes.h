// The transition output step of an index block: the part's grid nodes on
// the block's transitional faces added to the transition node file (unit
// 89) after the generators' new nodes, so that region-based part commands
// reach the whole transition zone. A node is written once per part build,
// by the first face that holds it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// One bit per node position of the part (the grid's linear position less
// one, bfget1's order): set once the node's record is on unit 89. The
// end-of-part driver clears it for every part; it persists through the
// part's index blocks.
struct Trfacebits {
  std::vector<std::int64_t> words;
  // All bits clear, room for positions nodes.
  void reset(hxint positions);
};

// The records of the nodes of g on the faces of the block whose flag is 1
// (flags in the driver's order, ilow jlow klow ihigh jhigh khigh), six
// passes i low, i high, j low, j high, k low, k high, each over its two free
// directions (the first outer) through the block's full range box (i1, j1,
// k1, i2, j2, k2). A record's box is the reduced range red (I1, J1, K1, I2,
// J2, K2) with, in each direction the node lies on a bound of, that bound
// twice (the low bound first). Unset, empty and already written positions
// are passed over. count89 is raised before each record; a failed write
// ends the run.
void trwrfacenodes(const Nodegrid& g, Trfacebits& bits, const hxint red[6], const hxint box[6],
                   const hxint flags[6], hxint& count89);

}  // namespace hx
