// The node markers of the merge picture: the constrained nodes of one
// degree of freedom, the nodes of a symmetry plane, of a sliding interface
// side, of one nodal condition kind, of a joint, the nodes loaded by a
// moment, and the local constraint axes. Each marker is a hexagon of the
// token scale factor at the node's window point, in the marker colour,
// drawn only in front of the depth cut where the drawer tests it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/scratchrec.h"
#include "core/types.h"
#include "graphics/wireframe/featview.h"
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
// The axes of the local constraint system of a nodal condition record of
// kind 46 (its first axis, in the marker colour) or 47 (also its second
// axis in the colour of drawing class 1 and their cross product in class
// 2's), as arrows of 0.02 token scale factor from the node's model point.
void locconarrows(const Mrgctx& c, const hxint* rec);
// Plane n of the plane table when it is a symmetry plane; else nullptr,
// with the message that it does not exist or is no symmetry plane.
const Featview::Plane* symmplaneof(hxint n);
// Whether plane n is a stone wall; else false, with the message.
bool stonewall(hxint n);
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
// A node shown by its own bit or its merged group's first node's.
bool groupactive(const Mrgctx& c, hxint n);

// The merged groups met in node order: node j opens a new group when its
// merged number exceeds the groups opened so far, and is then its own
// owner; otherwise its owner is its group's first node.
struct Groupwalk {
  hxint opened = 0;
  hxint owner(const Mrgctx& c, hxint j, bool& opens);
};
// Whether node j, next in node order, shows the constraint of direction
// dof: by its own bit and code when it opens its group, else by the bit of
// either it or its owner and the code of either.
bool consqualifies(const Mrgctx& c, Groupwalk& g, hxint j, hxint dof);

// The nodal condition record kind of a display kind (0 forces ... 65; -1
// for a kind without records), and whether its entries name a key (load
// curve or wall) the records' word 2 must equal.
hxint nodecondrecord(hxint kind, bool& keyed);

// Joint n as its nodes are drawn: the type's name, its node count and the
// joint's words (a shared constraint's positive nodes packed from word 2,
// their count in word 20); false, with the message, for a number outside
// 0 to 300 or a joint of no known type (joint 0 is never defined).
struct Jointnodes {
  const char* name = nullptr;
  hxint count = 0;
  std::array<hxint, 20> jt{};
};
bool jointnodes(hxint n, Jointnodes& j);

}  // namespace hx
