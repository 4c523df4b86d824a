// The node conditions of the merge phase's "display" picture: octagons at
// the visible nodes that carry a condition (constraints of one direction,
// a symmetry plane's nodes, initial temperatures, temperature boundaries,
// a stone wall's nodes), a joint's nodes with their places in the joint,
// nodal loads and prescribed motions as arrows against the raster, and the
// axes of local constraint systems. Each routine writes its heading, then
// draws in the marker colour; a node is tested against the raster at the
// window point of its merged group.
#pragma once

#include "core/types.h"
#include "graphics/hiddenline/hlitems.h"
#include "graphics/hiddenline/hlsymbols.h"
#include "graphics/hiddenline/hlwalk.h"

namespace hx::hl {

// A candidate end of a condition arrow at model point q: its projection
// against the raster, its depth code dq (trunc max(0, d), the depth limit
// less 1 beyond it), whether it lies in front of the raster there (inside
// and the raster's depth below dq) and by how much.
struct Armend {
  Nodeat p;
  double dq = 0.0;
  bool front = false;
  double ahead = 0.0;
};
Armend armend(const Itemctx& x, const double q[3]);
// The far end of the arrow at a node along u, P+ = N + g u or P- = N - g u
// (N the model point of the node's group): P- when it alone lies in front,
// or both do and it lies further in front (by its depth code when bydq,
// else by how much it is ahead of the raster); minus tells which.
Armend nodearmend(const Itemctx& x, hxint node, const double u[3], double g, bool bydq, bool& minus);
// The arrow with its head at window point head and its tail at tail (their
// view depths), drawn against the raster by hlarrow2 at the token scale.
void viewarrow(const Itemctx& x, const Nodeat& head, const Nodeat& tail, double spread, Hlsink& out);

// Direction d (1 dx ... 6 rz): the constrained nodes, a node merged into an
// earlier one judged with its group's first node too; marked where the
// node's depth is the raster's.
void dspconstraints(const Itemctx& x, hxint dof);
// The nodes on symmetry plane n (by their own model points), marked where
// nothing nearer covers them; a plane that does not exist or is no
// symmetry plane is reported after the heading.
void dspsymmnodes(const Itemctx& x, hxint plane);
// Kind 13 the initial temperatures, 14 the temperature boundary, 16 stone
// wall n: the nodes of those nodal condition records.
void dspnodeconds(const Itemctx& x, hxint kind, hxint wall);
// Joint n (0 to 300): octagons at its visible nodes and their places in the
// joint as labels where the label grid has room.
void dspjoint(const Itemctx& x, hxint n);
// The nodal loads and motions of a display kind (6, 7, 15, 27, 56, 80-87)
// of load curve n, as arrows against the raster relative to the largest.
void dspnodeloads(const Itemctx& x, hxint kind, hxint n, Hlsink& out);
// The local constraint systems of direction d at the visible nodes.
void dsplocalaxes(const Itemctx& x, hxint dof);

}  // namespace hx::hl
