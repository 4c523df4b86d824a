// The templates of the quadratic face transitions of the third and fourth
// groups beyond their points (which the pattern tables give): per brick of a cell the
// order its nodes are made in and the faces it may write on the transition
// layer's boundary, found from its corners' places in the cell; per side of
// the layer the brick face it is and its node order for each orientation
// code.
//
// Slots are those of a brick's point list: 1-20 the 20-node brick, 23-28
// the face centres of 1-4-8-5, 2-3-7-6, 1-2-6-5, 3-4-8-7, 1-2-3-4, 5-6-7-8.
#pragma once

#include <array>
#include <span>

#include "core/types.h"
#include "transition/patterns/trpattern.h"

namespace hx {

// The sides of the layer, in the order of their face records: the coarse
// face, the fine face, the first and last cell along face direction 1
// (p = 0, p = 8), the first and last along direction 2 (q = 0, q = 8).
enum class Tr4side : int { coarse, fine, first1, last1, first2, last2 };

// The order a brick makes its nodes 1-20 in: point order, as those of its
// image across the cell's middle along direction 2 (corners 4 3 2 1 8 7 6
// 5), or corner 7 first and then the others in point order.
enum class Tr4make : int { plain, image, seventhfirst };

struct Tr4brick {
  Tr4make make;
  int nfaces;
  Tr4side faces[3];  // in the order fine, coarse, first1, last1, first2, last2
  bool adjusted;     // on the coarse face: its side faces carry the record fitted to their corners
};

// The lattice of a source's index along a face direction: the fine face's,
// the coarse face's, or that of a surface between them (3 points a cell
// along ratio 3, 5 along ratio 2, inside the cell). The third group's
// surfaces run across those of the fourth.
enum class Tr4lattice : int { fine, coarse, between };
Tr4lattice tr4lattice(Trgen g, int code, int dir);

// The fine index, along face direction dir (1 or 2), of the position idx
// of source code along that direction in generator g's lattices.
hxint tr4fineindex(Trgen g, int code, hxint idx, int dir);

// The bricks of a cell of quadratic generator g (third or fourth group), in
// build order.
std::span<const Tr4brick> tr4template(Trgen g);

// The order in which a brick makes its nodes 1-20.
const std::array<int, 20>& tr4nodeorder(Tr4make make);

// A face written: four corner slots around it, the four edge slots (the
// k-th between corners k and k + 1), the centre slot.
struct Tr4order {
  int corner[4], edge[4], centre;
};
// The order side s is written in for orientation code orient (1-6; any
// other value as 4).
Tr4order tr4faceorder(Tr4side s, hxint orient);

}  // namespace hx
