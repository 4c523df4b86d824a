// "spel": a column of 8-node bricks split into wedges along the diagonal
// plane through a face diagonal of one brick and the parallel diagonal of
// the opposite face, carried on through the bricks beyond that face (each
// sharing the cut diagonal) until no such brick is left or the column
// comes back to a brick already cut. Each brick keeps one wedge in its
// record; the other wedge is a new brick of the last part. Both are 8-node
// records with repeated nodes.
//
// Bricks are numbered by their place among the real bricks (material
// above 0) of the brick file; their nodes are compared through their
// merged numbers, in the order the records store them.
#pragma once

#include "core/types.h"

namespace hx {

// The six split codes and the wedges of each: for node slots 1-8, which
// node of the brick each wedge takes.
inline constexpr int wedgefirst[6][8] = {{1, 2, 3, 3, 5, 6, 7, 7}, {1, 2, 4, 4, 5, 6, 8, 8},
                                         {1, 1, 4, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 5, 8, 8},
                                         {1, 2, 7, 8, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 6, 5}};
inline constexpr int wedgesecond[6][8] = {{1, 3, 3, 4, 5, 7, 7, 8}, {2, 2, 3, 4, 6, 6, 7, 8},
                                          {1, 2, 3, 4, 1, 6, 7, 4}, {5, 2, 3, 8, 5, 6, 7, 8},
                                          {1, 2, 3, 4, 8, 7, 7, 8}, {5, 6, 3, 4, 5, 6, 7, 8}};

// The split code (1-6) of the face diagonal between local nodes d and e
// (either order); 0 when they are not the ends of a face diagonal.
int splitcode(int d, int e);

// The element type, the shape, the brick and the two merged numbers of the
// diagonal read, the column split; the display lists gathered again.
void spelcmd();

}  // namespace hx
