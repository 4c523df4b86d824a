// The Neumann sweep of the uniform relaxation of volume regions: a node on
// the outer boundary of the regions, inside a Neumann region switched on,
// has its neighbourhood completed by ghost cells (the cells behind the
// boundary mirrored in the local tangent plane) and is moved by the
// ordinary stencil, so that the mesh lines meet the boundary at right
// angles; it is put back onto its surfaces. A node with three or more cells
// takes one ghost cell per boundary face of its ring (bndring); one with
// exactly two lies on a boundary edge and takes the ghost cells of its
// wedge (edgeghost). Surfaces attached at a point give its tangent plane
// where their normal lies within about 41 degrees (|cos| > 0.75).
//
// Corners here are in the bit order: corner k at the bits of k - 1 (di
// lowest): 1 (0,0,0), 2 (1,0,0), 3 (0,1,0), 4 (1,1,0), 5-8 the same at
// dk = 1; the standard order of the stencil swaps 3 and 4, 7 and 8.
#pragma once

#include "core/types.h"
#include "core/vec3.h"
#include "meshgen/relax/unifmstencil.h"
#include "meshgen/relax/unifmsweep.h"

namespace hx {

void neumannsweep(const Uvol& u, const Ubuffers& b, double w, hxint& nwarn);

// The ring of the boundary faces around number n from its real cells (ids,
// count): 2F + 1 entries e1, d1, e2, ..., dF, e1 (edge neighbours and face
// diagonals), each with its inner partner (the node at the other end of the
// cell edge that leaves the boundary there), and the node's inner partner.
// Status 0 a valid ring; 1 fewer than two boundary faces, an open chain, a
// face left over or a ring over its table; 2 the faces name different inner
// partners of the node; 3 the node's inner partner is not interior.
struct Uring {
  static constexpr int cap = 200;
  hxint entry[cap];
  hxint partner[cap];
  int len = 0;
  hxint nodepartner = 0;
};
[[nodiscard]] hxint bndring(const Uvol& u, hxint n, const hxint ids[], int count, Uring& ring);

// The ghost cells of number n with exactly the two real cells ids[0..1]
// gathered in c: appended to c (the node at its corner in each). Status 0;
// 1 the two cells share no face through the node; 2 a sheet without a
// normal or a degenerate angle.
[[nodiscard]] hxint edgeghost(const Uvol& u, hxint n, const hxint ids[2], Ucells& c,
                              hxint& nwarn);

// What the two share.
namespace unifm {
// The unit normal n replaced by the normal of a surface of number num at
// point p when one lies within |cos| > 0.75 of it (the best such).
Vec3 surfnormal(const Uvol& u, hxint num, Vec3 p, Vec3 n, hxint& nwarn);
// The source position (Cartesian) of the first member of number num.
Vec3 firstof(const Uvol& u, const Ubuffers& b, hxint num);
// q reflected in the plane through r with the unit normal n.
inline Vec3 mirror(Vec3 q, Vec3 r, Vec3 n) { return q - (2.0 * dot(q - r, n)) * n; }
// The standard corner (from 0) of bit-order corner b (from 0).
inline constexpr int stdofbit[8] = {0, 1, 3, 2, 4, 5, 7, 6};
}  // namespace unifm

}  // namespace hx
