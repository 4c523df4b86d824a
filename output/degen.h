// Degenerate elements as the deck writers take them: a stored element
// taken down step by step to its true shape and checked (elemshape), the
// faces of a stored hexahedron placed on its reduced shape. The reduction
// of a brick itself (brickdegen, hexrot, the node orders) is
// core/brickshape's.
#pragma once

#include <array>

#include "core/brickshape.h"
#include "core/types.h"

namespace hx {

// Whether the eight corners of a brick are eight different nodes, as
// nearly always: such a brick needs no reduction. (Inline, without a
// branch: the solid cards ask it of every brick; the 28 pairs are
// independent tests, no chain of one result a test.)
inline bool eightdistinct(const hxint nd[8]) {
  const hxint a = nd[0], b = nd[1], c = nd[2], d = nd[3], e = nd[4], g = nd[5], h = nd[6], i = nd[7];
  const int near = (a == b) | (a == c) | (a == d) | (b == c) | (b == d) | (c == d);
  const int far = (e == g) | (e == h) | (e == i) | (g == h) | (g == i) | (h == i);
  const int across = (a == e) | (a == g) | (a == h) | (a == i) | (b == e) | (b == g) | (b == h) | (b == i) |
                     (c == e) | (c == g) | (c == h) | (c == i) | (d == e) | (d == g) | (d == h) | (d == i);
  return (near | far | across) == 0;
}

// The 6 symmetries of a wedge and the 4 rotations of a pyramid: for
// canonical position 1..15 (1..13) the position it takes.
const std::array<std::array<int, 15>, 6>& wedsym();
const std::array<std::array<int, 13>, 4>& pyrrot();

// Shape codes of elemshape.
namespace eshape {
inline constexpr hxint hexa = 8, wedge = 7, pyramid = 6, tetra = 5, quad = 4, tri = 3, line = 2;
}  // namespace eshape

// Takes an element of the given shape down to its true shape and checks it:
// shape out, its nodes and count, and the result: 0 same shape valid, 1 same
// shape reordered, 2 same shape not valid, 3 reduced valid, 4 reduced and
// reordered, 5 reduced not valid (2 and 5 give the input back, a
// hexahedron in canonical order). flipped: brickdegen's.
void elemshape(hxint shape, const hxint* nodes, hxint count, const Nodexyz& xyz, hxint& flipped,
               hxint& shapeout, hxint out[20], hxint& countout, hxint& result);
// One reduction step each: a hexahedron (stored order) with its top face
// collapsed to an edge to a wedge, a wedge with a joining edge collapsed to a
// pyramid, a pyramid with a base edge collapsed to a tetrahedron. pos: the
// input positions used; changed 1 when the step applied. A wrong count is
// reported on the standard output.
void briwed(const hxint* nodes, hxint count, hxint out[20], hxint& countout, hxint pos[20],
            hxint& changed);
void wedpyr(const hxint* nodes, hxint count, hxint out[20], hxint& countout, hxint pos[20],
            hxint& changed);
void pyrtet(const hxint* nodes, hxint count, hxint out[20], hxint& countout, hxint pos[20],
            hxint& changed);
// A hexahedron (canonical order) or wedge with repeated corners turned so
// that its first face has distinct ones: status 0 no repeated node, 1
// reordered, 2 impossible.
void unibri(const hxint* nodes, hxint count, hxint out[20], hxint& status);
void uniwed(const hxint* nodes, hxint count, hxint out[15], hxint& status);
// The solid of a quadrilateral shell of the given thickness: measure 0 when
// it is too flat; code 1 a count other than 4, 2 a thickness <= 0 (measure
// not set).
void quadsolidcheck(const double x[4], const double y[4], const double z[4], hxint count,
                    double thickness, double& measure, hxint& code);

// A face of a stored hexahedron on the reduced shape: the face reordered in
// place (a triangle to its three distinct nodes first; comp moves with
// it), its node count, the flags of the shape's nodes that it holds and its
// face number (wedge: lines 1-4, 2-5, 3-6 -7, -8, -9; triangles 1-2-3,
// 4-5-6 1, 2; quadrilaterals 1-2-5-4, 1-4-6-3, 2-3-6-5 3, 4, 5; pyramid:
// base 1, triangles 1-5-2, 2-5-3, 3-5-4, 4-5-1 2 to 5; tetrahedron: 1-2-3,
// 1-2-4, 2-3-4, 1-3-4 1 to 4); unmatched 1 when it is none of them.
void quaddegen(const hxint wedge[6], hxint face[4], hxint comp[4], hxint& count, hxint flags[6],
               hxint& facenum, hxint& unmatched);
void pyrfacedegen(const hxint pyr[5], hxint face[4], hxint flags[5], hxint comp[4], hxint& count,
                  hxint& facenum, hxint& unmatched);
void tridegen(const hxint tet[4], hxint face[4], hxint comp[4], hxint& count, hxint flags[4],
              hxint& facenum, hxint& unmatched);

// The face of brick e (kind 2: an 8-node brick, kind 4: a 20-node brick)
// whose corners are given as merged numbers, numbered on the brick's true
// shape (its nodes taken as merged numbers): a wedge's face by quaddegen, a
// tetrahedron's by tridegen; the stored face code for the other shapes, a
// brick that does not exist or a face that matches none.
hxint facecodeonshape(hxint kind, hxint e, hxint facecode, const hxint corners[4]);

// A brick of five distinct corners that is a pyramid, in the collapsed
// form of the decks that write it as an 8-node brick: for each of the
// eight places the stored slot (from 0) it takes, the base in places 0-3
// run so that the apex lies on its positive side and the apex in places
// 4-7. turned: the brick came inside out (its base reversed). False, slots
// and turned untouched, where the corners are no pyramid, or a flat one
// while the element volume test is on (brickdegen's classification).
[[nodiscard]] bool pyramidslots(const Nodexyz& xyz, const hxint nd[8], int slots[8], bool& turned);
// The same on the node identities themselves, in place.
[[nodiscard]] bool pyramidnodes(const Nodexyz& xyz, hxint nd[8], bool& turned);

// The reduced shape o of a 20-node brick (brickdegen's count and nodes)
// in the brick's stored positions, for the decks that write it as a
// 20-node brick: a collapsed edge takes the node it collapsed to, two
// coinciding edges one mid-side node; a wedge (15), a pyramid (13) or a
// tetrahedron (10) so, any other count the stored nodes as they are.
void collapsed20(hxint count, const hxint o[20], const hxint stored[20], hxint card[20]);

// An 8-node brick of repeated corners that a deck writes in its brick form
// (one that brickdegen takes for no shape: seven distinct corners, an edge
// drawn to a point; any collapsed brick of the flow files), turned over in
// place when it is inside out (the volume its faces enclose negative):
// corners 1-4 and 5-8 exchanged, as a brick of eight distinct corners is.
// True when it turned it.
bool brickformturn(const Nodexyz& xyz, hxint nd[8]);

// The 24 ways to place a hexahedron, each face as the bottom in four turns.
inline constexpr int hexrows[24][8] = {
    {1, 2, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 1, 6, 7, 8, 5}, {3, 4, 1, 2, 7, 8, 5, 6}, {4, 1, 2, 3, 8, 5, 6, 7},
    {1, 4, 8, 5, 2, 3, 7, 6}, {4, 8, 5, 1, 3, 7, 6, 2}, {8, 5, 1, 4, 7, 6, 2, 3}, {5, 1, 4, 8, 6, 2, 3, 7},
    {5, 8, 7, 6, 1, 4, 3, 2}, {8, 7, 6, 5, 4, 3, 2, 1}, {7, 6, 5, 8, 3, 2, 1, 4}, {6, 5, 8, 7, 2, 1, 4, 3},
    {2, 6, 7, 3, 1, 5, 8, 4}, {6, 7, 3, 2, 5, 8, 4, 1}, {7, 3, 2, 6, 8, 4, 1, 5}, {3, 2, 6, 7, 4, 1, 5, 8},
    {8, 4, 3, 7, 5, 1, 2, 6}, {4, 3, 7, 8, 1, 2, 6, 5}, {3, 7, 8, 4, 2, 6, 5, 1}, {7, 8, 4, 3, 6, 5, 1, 2},
    {1, 5, 6, 2, 4, 8, 7, 3}, {5, 6, 2, 1, 8, 7, 3, 4}, {6, 2, 1, 5, 7, 3, 4, 8}, {2, 1, 5, 6, 3, 4, 8, 7},
};

// The first node j, searching upward from m[k - 1], whose merged number
// m[j - 1] is k; 0 when none of the n nodes has it.
hxint mergedfirst(hxint k, const hxint* m, hxint n);

}  // namespace hx
