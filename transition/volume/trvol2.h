// The quadratic volume transitions: one transition block of 20-node
// (27-node in the triquadratic form) bricks between a fine face (grid A)
// and a coarse face (grid B, with an inner plane at the coarse positions)
// whose intervals along the refined direction differ by 2 or 3. The
// transition points (grid C, and the inner plane between the unit ends)
// are placed at the fraction w ("inttr") of the way from the coarse face;
// the bricks (8-node or 9-node faces for a single row) are made unit by
// unit with their nodes, boundary faces and records. trvol2a refines along
// the first index of the grids' arrays, trvol2b along their second: the
// same transition through views across the arrays, with its own local
// brick numbering (mirrored) and node order. The node numbers of grids A, B
// and C are kept in the keyed store, one entry a grid for the whole
// transition face.
#pragma once

#include "core/types.h"
#include "transition/driver/trdriver.h"
#include "transition/volume/trvola.h"

namespace hx {

// What a call covers: the linear transition's arguments (fine = grid A,
// coarse = plane 1 of grid B, mid = grid C of slots along m and one column
// per corner plane; mf1, mf2 the fine range, odd) with the inner plane of
// grid B, the block's index bounds and the node codes by the classes of a
// node's index coordinates against them (i + 3 j + 9 k).
struct Trvol2args : Trvolargs {
  Trlayer inner;
  hxint bounds[6] = {};
};

// The transition of a; its result code: 0 made; 1 fewer than 2 coarse
// positions, 3 no ratio of 2 or 3, 2 an inexact one, 4 ratio 2 with
// intervals not a multiple of 4 (each said with the ratio warning, nothing
// made); 5 the store's entries of another size (said, nothing made); 7 an
// internal error (views of the other kind, sizes or ranges that do not fit
// the grids, an orientation code outside 1-6: said, nothing made); 8 an
// element on a point that was not placed or has no node (an internal
// error, said: neither it nor anything after it is made).
[[nodiscard]] hxint trvol2a(const Trcontext& ctx, Trvol2args& a);
[[nodiscard]] hxint trvol2b(const Trcontext& ctx, Trvol2args& a);

}  // namespace hx
