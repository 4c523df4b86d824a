// The mesh counts: what the mesh holds so far over all parts. Raised by
// whatever creates the items (the end-of-part builders, the mesh readers,
// the merge phase); read by the part-type dispatcher, the output-format
// dispatcher and the writers.
#pragma once

#include "core/runreset.h"
#include "core/types.h"

namespace hx {

struct Meshcounts {
  hxint nnode = 0;      // nodes (the node scratch file)
  hxint nbeam2 = 0;     // 2-node beams
  hxint nface4rec = 0;  // records of the 4-node face file: shells and face conditions
  hxint nbrick8 = 0;    // 8-node bricks
  hxint nnodecond = 0;  // nodal condition records
  hxint nbeam3 = 0;     // 3-node beams
  hxint nshell4 = 0;    // 4-node shells
  hxint nbrick20 = 0;   // 20-node bricks
  hxint nshell8 = 0;    // 8-node shells
  hxint nface8rec = 0;  // records of the 8-node face file
  hxint nlinface = 0;   // faces of linear elements: 6 per 8-node brick, 1 per 4-node shell
  hxint nquadface = 0;  // faces of quadratic elements: 6 per 20-node brick, 1 per 8-node shell
};
namespace part {
inline Meshcounts mesh;  // the mutable instance: part/ only
}
inline const Meshcounts& mesh = part::mesh;
inline const bool meshreset = runreset([] { part::mesh = Meshcounts{}; });
// Raises count c of the mesh by k: the items made outside the part build
// (the nodes and conditions the merge phase adds).
inline void meshadd(hxint Meshcounts::*c, hxint k) { part::mesh.*c += k; }

}  // namespace hx
