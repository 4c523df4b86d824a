// The templates of the second-group linear face transitions: the bricks of
// a 3 by 3 cell (13), of a 3 by 2 cell of one coarse element by a pair (20),
// of a 2 by 3 cell of a pair by one coarse element (18) and of a 2 by 2 cell
// of a pair by a pair (28), each brick's eight corners, the faces it may
// write and the order its corners take new nodes in, in build order.
//
// The sets: F the fine face, K the coarse face, A the layer next to the
// fine face (every fine position along direction 1, the inner ones along
// direction 2) and B the layer next to the coarse face (the inner fine
// positions along direction 1, every coarse position along direction 2).
// Local corners 1-4 lie on the coarse side, counter-clockwise from the
// smallest steps along the two face directions, 5-8 above them. A brick
// marked adjusted stands on the coarse face (in the 2 by 2 cell also the
// two fine bricks in the middle of its last row): its direction-2 sides
// (Trfacetype::firstrow, lastrow) carry the adjusted box.
#pragma once

#include <array>
#include <span>

#include "core/types.h"
#include "transition/facegen/trfgtables.h"

namespace hx {

// The four cells: their ratios along directions 1 and 2.
enum class Trfg2kind : int { a, b, c, d };
struct Trfg2shape {
  int r1, r2;
};
Trfg2shape trfg2shape(Trfg2kind k);

std::span<const Trtemplate> trtemplates2(Trfg2kind k);
// Per brick of trtemplates2 the order (0-based corners) in which its
// corners without a node take a new one.
std::span<const std::array<int, 8>> trmakeorder2(Trfg2kind k);
// The element of set s at the base of cell (J, I): J the coarse element
// (ratio 3) or pair (ratio 2) along direction 1, I along direction 2.
std::array<hxint, 2> trcellbase2(Trfg2kind k, Trset s, hxint J, hxint I);

}  // namespace hx
