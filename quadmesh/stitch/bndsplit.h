// The splits that the trimming and the extraction ask of the stitching
// stage: a closed cut lying inside one element (the ring between the
// element's outline and the loop, and the loop's inside), the sub-triangle
// across an edge of a cut element's set, and the split of the elements
// between two boundary runs of an extracted piece.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/cut/cutrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// When every point of the list is inside one element (kind 2): the points
// numbered from s.nnode in list order (the arena's count after them), the
// element the first lies in replaced in subtab by the triangulated ring and
// disk, result 1; else 0 and nothing changed. False after a failed
// triangulation.
[[nodiscard]] bool qmloopsplit(const Qmpsurf& s, Cutarena& arena, Cutpt* head, std::vector<Subtri*>& subtab,
                               hxint& result);

// The neighbour of sub-triangle t of element e across its edge k: the
// element across (e itself within e's set, -1 for none) and, when that
// element is split, its sub-triangle n there and n's edge number.
hxint qmsubtrinbr(hxint e, const Qmpsurf& s, Subtri* t, int k, const std::vector<Subtri*>& subtab, Subtri*& n,
                  int& edge);

// Every boundary edge from a code-2 node to a code-3 node split: its
// midpoint a new boundary node (code 0) between them, the element on it a
// fan of triangles about its centroid (a new interior node); the record
// rebuilt in place, boundary first. The number of edges split.
hxint qmbndsplit(Qmpsurf& s);

}  // namespace hx
