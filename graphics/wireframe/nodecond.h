// The node markers of the merge picture: the constrained nodes of one
// degree of freedom, the nodes of a symmetry plane, of a sliding interface
// side, of one nodal condition kind, of a joint, the nodes loaded by a
// moment, and the local constraint axes. Each marker is a hexagon of the
// token scale factor at the node's window point, in the marker colour,
// drawn only in front of the depth cut where the drawer tests it.
#pragma once

#include <cstdint>
#include <string>

#include "core/scratchrec.h"
#include "core/types.h"
#include "graphics/wireframe/mrgctx.h"
#include "part/meshcounts.h"

namespace hx {

// Degree of freedom d (1 to 6): every node constrained in d that belongs
// to a shown element (the active-node map of work array 72), a merged node
// judged by its group's first node too, then the nodes of the joints.
void drwconsnodes(const Mrgctx& c, hxint dof);
// Symmetry plane n, sliding interface n with side word ("m", "s", "b" and
// their long forms), a nodal condition of a display kind with its key, joint
// n, moments of a load curve about an axis, local constraints of a degree of
// freedom.
void drwsymnodes(const Mrgctx& c, hxint plane);
void drwsinodes(const Mrgctx& c, hxint n, const std::string& side);
void drwnodecond(const Mrgctx& c, hxint kind, hxint key);
void drwjoint(const Mrgctx& c, hxint n);
void drwmoment(const Mrgctx& c, hxint kind, hxint curve, hxint axis);
void drwloccon(const Mrgctx& c, hxint dof);
// Whether a node is on side "m" or "s" of sliding interface n.
bool sisidehas(hxint node, hxint n, char side);

// The nodal condition records in file order; f(rec) for each, the
// continuation record of a rigid-body motion skipped (it counts).
template <class F>
void noderecords(F&& f) {
  scrncrew();
  hxint rec[10];
  for (hxint r = 1; r <= mesh.nnodecond; ++r) {
    scrncget(rec);
    f(rec);
    if (rec[6] >= 60 && rec[6] <= 65 && r < mesh.nnodecond) {
      hxint cont[10];
      scrncget(cont);
      ++r;
    }
  }
}

// Bit n - 1 of the active-node map (work array 72); false outside it.
bool activenode(hxint n);

}  // namespace hx
