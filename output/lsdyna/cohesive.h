// The cohesive zones of the keyword deck: the shells that "chz" marks
// (nodal conditions of kind 300 on a shell, all its edges or the one
// between two nodes, with a material) are split along their marked edges.
// Before the node lines the marked faces are gathered (`chzprepass`: one
// record per face, its triangle form; the unmarked shells at the nodes a
// marked edge touches too, without marks; the faces listed at each such
// node, the number of shared marked edges); after them the faces around
// such a node are grouped by the edges that no cohesive element cuts (an
// edge marked in both faces that share it is cut), the first group keeping
// the node, each other one a copy of its own (`chzcopynodes`), so that no
// face comes apart from a neighbour without a cohesive element between
// them; and each marked edge that two faces share
// becomes a cohesive element between their copies (`chzshellcards`, after
// the shells, which name their copies through `chzsegcopy`, as the
// interface save segments on a marked face do).
#pragma once

#include <array>
#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// A marked face: its shell ordinal, its corners as merged numbers (the
// fourth -1 for a triangle), the deck node each corner uses (0 where no
// copy is decided), the material of each edge (edge k from corner k to the
// next) and the marked edges (bit k - 1 for edge k).
struct Chzface {
  hxint ordinal = 0;
  hxint corner[4] = {};
  hxint decknode[4] = {};
  hxint value[4] = {};
  hxint flags = 0;
  int corners() const { return corner[3] == -1 ? 3 : 4; }
};

// The cohesive zones of one deck. Node n (merged number) lists the face
// positions (from 0, ascending) items[start[n] - 1 .. start[n + 1] - 2];
// a pair is the deck nodes of the shared edge's two ends in the first face
// and in the second (N1 first, N1 second, N2 second, N2 first) and the
// material of the edge in the first.
struct Chzzone {
  hxint conditions = 0;  // the cohesive-zone conditions of the mesh
  std::vector<Chzface> faces;
  std::vector<hxint> start, items;
  hxint paircount = 0;
  std::vector<std::array<hxint, 5>> pairs;
};

// The bit of the face's edge between p and q in either order (1 for
// corners 1-2, 2 for 2-3, 4 for 3-4, 8 for 4-1, in that order); 0 when none.
hxint chzedgebit(const Chzface& face, hxint p, hxint q);
// Gathers the marked faces of the mesh's cohesive-zone conditions; an empty
// zone when there are none. A condition naming no shell is passed over.
Chzzone chzprepass(const Mergedmesh& mesh);
// The face of this shell ordinal puts the deck nodes of its corners in the
// place of the four merged numbers s (a collapsed segment's repeated node
// takes the copy of the corner that stays); nothing for an ordinal no
// marked face has.
void chzsegcopy(const Chzzone& zone, hxint ordinal, hxint s[4]);

// The keyword deck's groups (the zone of the deck in the driver's state):
// the node lines of the copies, numbered after the last extra node, and
// the pairs; then the cohesive elements, numbered after shell ordinal last
// under a bare "*ELEMENT_SHELL" of their own.
void chzcopynodes();
void chzshellcards(hxint last);

}  // namespace hx
