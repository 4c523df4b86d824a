// Where a straight piece of the cut leaves an element or a sub-triangle:
// the exit of a segment from a convex polygon it entered by a known edge
// (polyexit, elemexit), and the walk of the cut-point list through one
// sub-triangle, which inserts a cut point where the list leaves it
// (subtriwalk).
#pragma once

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/cut/cutrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The exit of a segment: the crossing, its parameter t along the segment,
// the crossed edge's nodes, flag 1 when the segment runs out through the
// surface's boundary without crossing (no exit).
struct Segexit {
  Vec3 x{};
  double t = 0.0;
  hxint first = -1, second = -1;
  hxint flag = 0;
};

// The exit of the segment a -> b from the polygon of count corners at k
// (node numbers nodes), entered by the edge first-second (-1, -1 none):
// with limit non-zero on the segment (t below 1.0002), else beyond b too.
// With a surface s (element e) its boundary edges run to the surface and a
// segment along one takes b's foot. A crossing within a millionth of the
// segment of its start is the start itself on the edge it came in by, but
// one of another edge counts beyond 1e-12 of the corners' size (where it
// leaves a sliver it came into). False, its cause recorded
// (qmfault; not when quiet), when no edge crosses the segment's line at all.
[[nodiscard]] bool polyexit(const Qmpsurf* s, hxint e, hxint limit, const Vec3* k, const hxint* nodes, int count,
                            Vec3 a, Vec3 b, hxint first, hxint second, Segexit& out, bool quiet = false);
// The same for element e of s.
[[nodiscard]] bool elemexit(const Qmpsurf& s, hxint e, hxint limit, Vec3 a, Vec3 b, hxint first, hxint second,
                            Segexit& out, bool quiet = false);

// The walk of the list from cur through sub-triangle t (corners at k)
// entered by the edge of code entry (-1 corners 0-1, -2 1-2, else 2-0): the
// point the walk stops at, or the new cut point (kind 3, id from the
// arena's count) inserted where it leaves; exit the edge code (-1, -2,
// -3). With s, the surface of t's element, a next point inside the element
// within the tolerance of t's edge but beyond the sub-triangle across that
// edge (a sliver) is reached across it, not taken as on t's border. False,
// its cause recorded (qmfault), when it leaves by no edge or never leaves.
[[nodiscard]] bool subtriwalk(const Subtri& t, const Vec3 k[3], Cutpt* head, Cutpt* cur, Cutarena& arena,
                              hxint entry, hxint& exit, Cutpt*& result, const Qmpsurf* s = nullptr);

// elemexit from a to b and, for an exit before the middle, once more from
// the edge found; the crossing kept margin from the edge's ends, the
// distance to b and the cosines of a->b and q->b with the edge. Flag 1 for
// no edge, or one not longer than 2 margin.
void edgecrossmargin(const Qmpsurf& s, hxint e, Vec3& x, double& cosab, Vec3 a, Vec3 b, Vec3 q, double margin,
                     double& cosqb, double& dist, hxint& flag);

}  // namespace hx
