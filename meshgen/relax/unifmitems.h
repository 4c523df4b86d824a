// The same-part interface items of the uniform relaxation: the mapped
// block-boundary interfaces whose two sides lie in the part being built with
// no transformation between them (bbpairs), each with the way its first
// side lies on its second (bborient), so that the passes treat the nodes on
// both sides as one node.
//
// An item is 13 words in the pass's work area: words 1-6 half A (the first
// side, list 24), 7-12 half B (the second side, list 49), in reduced
// indices, and word 13 its orientation code: 0 none found, 1-8 the way a
// face of A lies on the face of B (corner N of A at corner T(m, N) of B),
// 9 a line in the same direction, 10 in the opposite direction.
//
// The corners of a face (one constant index) follow its border from corner 1
// = (i1, j1, k1): constant i (j1,k1) (j2,k1) (j2,k2) (j1,k2); constant j
// (i1,k1) (i1,k2) (i2,k2) (i2,k1); constant k (i1,j1) (i2,j1) (i2,j2)
// (i1,j2).
#pragma once

#include <cstdint>
#include <span>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

namespace bbitem {
inline constexpr hxint halfa = 1;  // 1-6: half A, reduced
inline constexpr hxint halfb = 7;  // 7-12: half B, reduced
inline constexpr hxint code = 13;  // the orientation code
inline constexpr hxint words = 13;
}  // namespace bbitem

// The items of one record as they lie in the work area; item q from 1.
struct Bbitems {
  std::int64_t* w = nullptr;
  hxint count = 0;
  hxint get(hxint q, hxint word) const { return w[bbitem::words * (q - 1) + word - 1]; }
  void set(hxint q, hxint word, hxint v) const { w[bbitem::words * (q - 1) + word - 1] = v; }
  hxint code(hxint q) const { return get(q, bbitem::code); }
};

// The corner table of the codes 1-8: T(m, N) for N = 1..4.
inline constexpr int bbcorner[8][4] = {{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3},
                                       {1, 4, 3, 2}, {4, 3, 2, 1}, {3, 2, 1, 4}, {2, 1, 4, 3}};
// The code that maps B back onto A.
constexpr hxint bbinverse(hxint code) { return code == 2 ? 4 : (code == 4 ? 2 : code); }

// The items of the current part from the active records of list 49 with the
// identity transformation and at least mindim extended directions whose
// first side (list 24: the same interface number, the command number in
// word 8) exists and has the identity too. Writes words 1-12 of the items
// that fit into table (word 13 0) and answers how many there are. The
// record buffer is left as the walk leaves it.
hxint bbpairs(std::span<std::int64_t> table, hxint mindim);

// Word 13 of every item from the node positions of the part (coordkind 2:
// x, y hold radius and angle in degrees, compared as Cartesian points).
void bborient(hxint coordkind, const Nodegrid& g, const Bbitems& items);

}  // namespace hx
