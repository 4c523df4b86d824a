// The mesh counts: what the mesh holds so far over all parts, the running
// counters that number the items. Raised by whatever creates the items (the
// end-of-part builders, the mesh readers, the merge phase); read by the
// part-type dispatcher, the output-format dispatcher and the writers.
#pragma once

#include "core/types.h"

namespace hx {

struct Meshcounts {
  hxint nnode = 0;      // nodes (the node scratch file): the last node number given
  hxint nbeam2 = 0;     // 2-node beams
  hxint nface4rec = 0;  // records of the 4-node face file: shells and face conditions
  hxint nbrick8 = 0;    // 8-node bricks: the last brick number given
  hxint nnodecond = 0;  // nodal condition records
  hxint nbeam3 = 0;     // 3-node beams
  hxint nshell4 = 0;    // 4-node shells
  hxint nbrick20 = 0;   // 20- and 27-node bricks
  hxint nshell8 = 0;    // 8-node shells
  hxint nface8rec = 0;  // records of the 8-node face file
  hxint nlinface = 0;   // flagged (candidate exterior) faces of 8-node bricks
  hxint nquadface = 0;  // flagged faces of 20- and 27-node bricks
  hxint nbrick8b = 0;   // the second count of 8-node bricks (records of the brick file)
  hxint npoint = 0;     // point elements
  hxint maxmat = 0;     // the largest material number used by an element block
  hxint ngridcmt = 0;   // grid comment lines saved for the structured-grid writers
  hxint nlocalbc = 0;   // local nodal constraints (nodal conditions of kind 26)
  hxint nsetbc = 0;     // nodal constraints with a set id (kind 54)
  hxint minsetbc = 0;   // the smallest set id among those
};
namespace part {
inline Meshcounts mesh;  // the mutable instance: part/ only
}
inline const Meshcounts& mesh = part::mesh;
// The per-run reset (registered at start-up by part/hooks).
inline void meshreset() { part::mesh = Meshcounts{}; }
// The producers' setters: count c raised by n (its new value returned, the
// number of the item just made), or set (the largest material, the
// smallest set id).
inline hxint meshadd(hxint Meshcounts::*c, hxint n = 1) { return part::mesh.*c += n; }
inline void meshset(hxint Meshcounts::*c, hxint v) { part::mesh.*c = v; }

}  // namespace hx
