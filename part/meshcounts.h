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
  hxint nbeam2rec = 0;  // records of the 2-node beam file
  hxint nface4rec = 0;  // records of the 4-node face file: shells and face conditions
  hxint nbrick8 = 0;    // 8-node bricks: the last brick number given
  hxint nnodecond = 0;  // nodal condition records
  hxint nshtosoedge = 0;  // of them, the shell-to-solid edge nodes (kind 31), which the sliding
                         // interfaces count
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
  // Raised per node by the nodal conditions of region commands.
  hxint nloadcomps = 0;   // nonzero nodal-load components (kind 0; kind 25 one a node)
  hxint ndispnodes = 0;   // nodes with a prescribed displacement (kind 1)
  hxint ndispcomps = 0;   // ... and their nonzero components
  hxint nvelnodes = 0;    // nodes with a prescribed velocity or acceleration (kinds 2, 20)
  hxint ftcount = 0;      // kind 3
  hxint tmcount = 0;      // kind 4
  hxint nkind8 = 0;       // kind 8
  hxint nkind15 = 0;      // kind 15
  hxint nspdpmaster = 0;  // spring and damper master nodes (kind 17)
  hxint nspdpslave = 0;   // spring and damper slave nodes (kind 18)
  hxint nkind27 = 0;      // kinds 27, 56, 57, 58
  hxint minkind27 = 0;    // ... the smallest word 2 among them
  hxint compkind27 = 0;   // ... their lowest used component (4 none, 1-3)
  hxint nmot60 = 0;       // prescribed motions of kind 60 without the option flag
  hxint nmot61 = 0;       // ... of kind 61
  hxint nmot6364 = 0;     // ... of kinds 63 and 64
  hxint nmotall = 0;      // every node of kinds 60 to 65
  hxint swnodes[201] = {};  // nodes of each stone wall (kind 5), by its number 1..200
  hxint nedgeloads = 0;     // force records of loads along edges ("ll")
  hxint nnodeloads = 0;     // summed force records of nodal distributed loads ("ndl")
  // Raised per face by the boundary-condition faces.
  hxint nprface4 = 0;      // pressure faces of first-order parts
  hxint nprface8 = 0;      // pressure faces of quadratic parts
  hxint nfluxface = 0;     // flux faces ("fl", "efl")
  hxint nconvface = 0;     // convection faces ("cv")
  hxint nradface = 0;      // radiation faces ("rb")
  hxint nreface = 0;       // radiation enclosure faces ("re")
  hxint nreobst = 0;       // ... of those with obstructing on
  hxint nnrface = 0;       // non-reflecting faces ("nr")
  hxint nsyfface = 0;      // faces on symmetry planes with failure ("syf")
  hxint nissface = 0;      // interface save segments ("iss")
  hxint ncvtface = 0;      // near-convection faces ("cvt")
  hxint nsetloads = 0;     // loads on a whole face set ("tract", "dsload"), one record each
  hxint nsibeamnodes = 0;  // sliding-interface node records (kind 43)
  hxint nsipartnodes = 0;  // ... and the part nodes tied to the beams' own nodes (kind 44)
  hxint nplaneforces = 0;   // forces on the plane of three nodes ("ffc", kind 50)
  hxint nplanemoments = 0;  // ... and moments ("fmom", kind 51)
  // The running beam-line numbers of the codes that number their beams by
  // line, of parts of node step 1 and 2.
  hxint nbeamline1 = 0;
  hxint nbeamline2 = 0;
  hxint nelcond = 0;       // element conditions of kinds 21 and 68
  hxint nmdep = 0;         // momentum depositions (kind 42)
  hxint njointnodes = 0;   // new joint nodes (kind 6)
  hxint nlinecons = 0;     // line constraints (kind 45)
  hxint nsfb = 0;          // surface boundary constraints (kinds 46, 47)
  hxint nchz = 0;          // "chz" marks of shells (kind 300)
  hxint nflowreg = 0;      // region types of the flow codes ("reg")
  hxint nporosity = 0;     // porosity records ("por"; four for type VC)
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
// The counts put back as they stood (a reader whose file failed takes back
// what it counted).
inline void meshrestore(const Meshcounts& m) { part::mesh = m; }
// The nodes of stone wall n raised by one (a number outside 1..200 counts
// nowhere).
inline void meshswadd(hxint n) {
  if (n >= 1 && n <= 200) ++part::mesh.swnodes[n];
}

}  // namespace hx
