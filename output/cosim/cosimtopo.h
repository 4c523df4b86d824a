// The topology records of a COSIM part in the ".geo" file: each topology
// patch (the face records of kind -39 that the part build makes, one
// number a patch and element order) written as a COSIM face of element
// faces ("FaceElFace", "FaceNode"), its boundary cut into COSIM edges of
// element edges ("EdgeElSide", "EdgeNode") and the corners where the
// boundary turns as COSIM vertices ("VertexNode"). One member for each
// element order: the linear patches on the 4-node face file, the quadratic
// ones on the 8-node face file.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/types.h"
#include "output/cosim/cosimmesh.h"
#include "output/outfiles.h"

namespace hx {

// The lists of what the records wrote, for the writers that attach
// conditions to the model (MPACT): each face's and edge's id and the nodes
// of its "FaceNode" or "EdgeNode" lines, and each face's element-face codes
// (6 x (element - 1) + the written face) of its "FaceElFace" lines (a face
// of shells has none).
struct Topoentity {
  hxint id = 0;
  std::vector<hxint> items;
};
struct Topokept {
  std::vector<Topoentity> faces, edges, faceelems;
};

// What the topology records of one COSIM part read and keep.
struct Cosimtopo {
  const Cosimmesh& cm;
  std::span<const std::int32_t> elems;      // the part's written elements (their places the local numbers)
  std::function<hxint(hxint)> localnode;    // a new number's local node number (0 for none)
  Outfile& geo;
  bool alltets = false;                     // the bricks are five tetrahedra each ("alltets")
  hxint faces = 0, edges = 0;               // the COSIM face and edge numbers given so far in the part
  bool* tetwarned = nullptr;                // the warning of an edge no tetrahedron holds, once a write
  // The number an element of a global index is written under, 0 for none
  // (the MPACT files number the whole mesh); unset, its place in elems.
  std::function<hxint(hxint)> elemnumber = nullptr;
  bool shellpairs = true;   // a face of a shell gives an element-face pair
  // A closed boundary without a vertex has its lowest node made one and is
  // one edge; false: such a boundary gives no edge.
  bool loopvertex = true;
  Topokept* kept = nullptr;  // where the written lists are kept (none: not kept)
};

// The records of one element order's patches (quadratic: the 8-node face
// file), the face and edge numbers going on from what t holds.
void cosimtopo(Cosimtopo& t, bool quadratic);

// The written face number of a brick's face f (1 to 6): 4, 0, 2, 1, 3, 5;
// -1 for none.
inline hxint cosimfacenum(hxint f) {
  static constexpr hxint num[6] = {4, 0, 2, 1, 3, 5};
  return f >= 1 && f <= 6 ? num[f - 1] : -1;
}
// The brick's edge number (1 to 12) of edge k (1 to 4) of its face f, the
// edge joining corner k and the next of the face's corners; 0 for none.
inline hxint cosimside(hxint f, int k) {
  static constexpr hxint side[6][4] = {{3, 2, 1, 4}, {4, 9, 8, 12}, {1, 10, 5, 9},
                                       {11, 6, 10, 2}, {12, 7, 11, 3}, {8, 5, 6, 7}};
  return f >= 1 && f <= 6 && k >= 1 && k <= 4 ? side[f - 1][k - 1] : 0;
}

}  // namespace hx
