// The shell conditions of a part: the cross sections of "csf" (part list
// 39: the nodes of the cut, kind 39, and the shells of the layer on the
// chosen side, kind 40, counted per cross section in work array
// xsectforce, two counts a section) and the "chz" marks (list 57, kind 300:
// the shells of a named face, and the shells beside a named edge with the
// edge's two nodes), from the element map of the part's build.
#pragma once

#include "core/types.h"

namespace hx {

void xsectcond();
// The "chz" records on the shells of one section of the element map (1:
// faces of constant i, 2 of j, 3 of k).
void chzcond(int section);
// The same on the shells the transitions make: a face region marks the
// transition shells in its plane that overlap it (nfaces records of the
// face file), an edge region the shells of the transition edges along it
// (nedges records of the edge file) with the edge's two nodes.
void trchzcond(hxint nfaces, hxint nedges);

}  // namespace hx
