// The 4-node (type 75) and 8-node (type 22) shells of the MARC deck: the
// written shells of the mesh, their CONNECTIVITY lines with the degenerate
// warnings and their corner-thickness sets of the GEOMETRY block.
#pragma once

#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// A written shell: its record, final node numbers (mid-side nodes 5-8 of an
// 8-node shell, 0 where absent), material and corner thicknesses.
struct Marcshell {
  hxint rec = 0;
  hxint nodes[8] = {};
  hxint mat = 0;
  double thick[4] = {};
};

// The written shells of a kind in record order: a 4-node record with a
// positive material and a kind word other than -1, an 8-node record whose
// condition word is 0 and whose material is positive.
std::vector<Marcshell> marcshellsof(const Mergedmesh& mesh, bool eightnode);
// The CONNECTIVITY lines of the shells (elemcount rises by one a shell),
// each degenerate shell with its warning.
void marcshellconn(const std::vector<Marcshell>& shells, bool eightnode, hxint& elemcount);
// The number of thickness sets of the shells.
hxint marcshellsets(const std::vector<Marcshell>& shells);
// The thickness lines and element lists of the shells, numbered from the
// group start on.
void marcshellgeom(const std::vector<Marcshell>& shells, hxint start);
// The shells whose corner thicknesses differ: MARC takes the first of the
// four a thickness line gives (EGEOM1) as a shell's thickness.
hxint marcshellsvaried(const std::vector<Marcshell>& shells);

}  // namespace hx
