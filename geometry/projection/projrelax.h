// Re-projection of a node that a relaxation pass has moved: back onto the
// one surface attached at its index position, onto the intersection of two
// or three, or as near as it gets to four or more. The pass collects the
// surfaces attached at the node (a composite expanded into its members, no
// entry twice, sorted by type) and hands them over as a list of any length.
#pragma once

#include <span>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

// Coordinate kind of a cylindrical part: x, y, z hold radius, angle in
// degrees and z in the part's local system.
inline constexpr hxint partcylindrical = 2;

// Moves p (in the part's coordinates: cylindrical for coordkind 2) back
// onto the surfaces of list. One surface: one projection; two: their
// intersection; three: their common point; four: the best of four
// three-surface trials by the residual on all four (their mean when none
// meets the tolerance); five or more: the mean over every three of them.
// node names the node in warnings, nwarn is the caller's warning counter.
void projsrflist(Vec3& p, hxint coordkind, std::span<const Srfentry> list, Projnode node,
                 double sizeref, hxint& nwarn);
// The surfaces attached at a node for its re-projection: every list-8
// record whose region (full indices) holds one of the node's index
// positions (i[m], j[m], k[m]) gives its surface, a composite expanded into
// its members, no entry twice, sorted by type. The list grows as far as it
// must (a composite of many members never overflows it); the caller keeps
// it across nodes so that its storage is reused. Walks list 8 through the
// record buffer.
void srfattachlist(std::span<const hxint> i, std::span<const hxint> j, std::span<const hxint> k,
                   std::vector<Srfentry>& list);

// False when the part has no surface attachment record (list 8) at all, so
// that a pass need not look for the surfaces of its nodes.
bool srfattached();

// The sum of the distances from p to its foot points on the first four
// surfaces of list.
double srfresid4(Vec3 p, std::span<const Srfentry> list, Projnode node, hxint& nwarn);

}  // namespace hx
