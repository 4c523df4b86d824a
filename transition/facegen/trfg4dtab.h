// The template of the quadratic 2 by 2 face transition beyond its points
// (which its pattern table gives): per brick of a cell the order its nodes
// are made in and the faces it may write on the transition layer's
// boundary; per side of the layer the brick face it is and its node order
// for each orientation code.
//
// Slots are those of a brick's point list: 1-20 the 20-node brick, 23-28
// the face centres of 1-4-8-5, 2-3-7-6, 1-2-6-5, 3-4-8-7, 1-2-3-4, 5-6-7-8.
#pragma once

#include <array>

#include "core/types.h"

namespace hx {

// The sides of the layer, in the order of their face records: the coarse
// face, the fine face, the first and last cell along face direction 1
// (p = 0, p = 8), the first and last along direction 2 (q = 0, q = 8).
enum class Tr4side : int { coarse, fine, first1, last1, first2, last2 };

struct Tr4brick {
  bool mirrored;  // nodes 1-20 made as those of its image in q = 4
  int nfaces;
  Tr4side faces[3];
  bool adjusted;  // its side faces carry the record fitted to their corners
};

// The 28 bricks of a cell, in build order.
extern const std::array<Tr4brick, 28> tr4bricks;

// The order in which a brick makes its nodes 1-20.
const std::array<int, 20>& tr4nodeorder(bool mirrored);

// A face written: four corner slots around it, the four edge slots (the
// k-th between corners k and k + 1), the centre slot.
struct Tr4order {
  int corner[4], edge[4], centre;
};
// The order side s is written in for orientation code orient (1-6; any
// other value as 4).
Tr4order tr4faceorder(Tr4side s, hxint orient);

}  // namespace hx
