// The linear volume transitions: one transition block of 8-node elements
// whose coarse and fine node layers differ along the refined direction m by
// a ratio of 2 or 3 in their intervals and have the same rows l; trvola
// refines along the first index of the layers' arrays, trvol1b along their
// second, through views that run across the arrays. A middle
// layer of new nodes is placed between them at the fraction w ("inttr") of
// the way from the coarse side; the missing nodes of the three layers are
// made; the cells are filled with bricks (or shells for a single row) and
// every node, element and boundary face made gets its transition record.
// The node numbers of the three layers are kept in the keyed store, one
// entry per layer for the whole transition face, so that every block of
// one transition shares them.
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"
#include "transition/driver/trdriver.h"

namespace hx {

// One node layer: seven arrays of nm x nl words, x, y, z, the node words (0
// or below: none yet) and the index coordinates i, j, k; (m, l) counted from
// 1. The arrays are column-major with m fastest, or with l fastest when the
// view runs across them (m their second index).
struct Trlayer {
  Realout c[3] = {static_cast<double*>(nullptr), static_cast<double*>(nullptr),
                  static_cast<double*>(nullptr)};
  std::int64_t* node = nullptr;
  Realout f[3] = {static_cast<double*>(nullptr), static_cast<double*>(nullptr),
                  static_cast<double*>(nullptr)};
  hxint nm = 0, nl = 0;
  bool across = false;
  hxint at(hxint m, hxint l) const { return across ? l + nl * (m - 1) : m + nm * (l - 1); }
  hxint& word(hxint m, hxint l) const { return node[at(m, l) - 1]; }
};

// The layout of the cells over the fine range mf1..mf2 of ratio 2 or 3.
struct Trlayout {
  hxint phasefirst = 0, phaselast = 0;  // fine intervals cut off the first and the last cell
  hxint cellfirst = 0, celllast = 0;    // ratio 2: coarse starts of the first and last + 1; 3: cells
  hxint midstart = 0, midfirst = 0, midlast = 0;
};
Trlayout trlayout(hxint ratio, hxint mf1, hxint mf2);

// 0 when nmf and nmc fine and coarse positions make an exact ratio of 2
// (a whole number of two-interval cells) or 3; 3 no ratio of 2 or 3, 2 an
// inexact one, 4 ratio 2 with intervals not a multiple of 4.
hxint trratiocode(hxint nmf, hxint nmc);

// The node code of class (layer a: 1 coarse, 2 middle, 3 fine; b along m,
// c along l; each 1 first, 2 between, 3 last) in the code table T.
hxint trcodeat(const hxint T[27], int a, int b, int c);

// What one call covers besides its layers.
struct Trvolargs {
  Trlayer fine, coarse, mid;
  hxint mf1 = 1, mf2 = 1, mc1 = 1, mc2 = 1;  // the fine and coarse positions the call covers
  hxint facedir = 0;                          // the sheet's constant direction 1-3, 0 a volume
  // The record boxes: the coarse and fine faces, the sides at the first and
  // last position of m and at the first and last row, the block.
  hxint fbcoarse[6] = {}, fbfine[6] = {}, fbmlo[6] = {}, fbmhi[6] = {}, fbllo[6] = {}, fblhi[6] = {};
  hxint blkbox[6] = {};
  hxint poscode[27] = {};  // node codes by class: layer (coarse, middle, fine), m, l
  hxint blk[3] = {};       // the index triple of the material remap
  hxint orient = 1;        // 1-6: the axis and sense of the layer's thickness
  hxint fineword = 0;      // 0, or the box word (1-6) of the fine face's plane
  hxint orisign = 1;
  hxint keytag = 0;        // the second key of the layers' entries
  // The rows of the whole transition face that the layers' rows 1..nl are:
  // row0 + 1 .. row0 + nl of rows.
  hxint row0 = 0, rows = 0;
};

// The transition of a; its result code: 0 made, 2-4 a ratio error (said,
// nothing made), 5 the store's entries of another size (said, nothing
// made), 7 layers
// that are not views of the generator's kind, ranges outside them or a
// middle position of the range that cannot be placed (an internal error,
// said, nothing made), 8 an element on a position without a node (an
// internal error, said: neither it nor any element after it is made).
// trvola takes views along the arrays, trvol1b views across them: its
// element corners, node codes and node numbers follow the arrays' own
// order, so that the elements are those of the layers' own frame. With the
// structured output every position of the three layers gets a node of the
// transition's own sub-block.
[[nodiscard]] hxint trvola(const Trcontext& ctx, Trvolargs& a);
[[nodiscard]] hxint trvol1b(const Trcontext& ctx, Trvolargs& a);

}  // namespace hx
