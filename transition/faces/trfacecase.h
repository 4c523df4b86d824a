// The one engine of the face transitions: a transitional face whose counts
// differ from its master's in both running directions, run by the row of
// its case in a table of cases. A face's frame names its constant direction
// and its two running directions in the order the generators take them;
// a case row names the finer side, the ratio along each frame direction,
// the generator variant, the strip cells along each direction and the
// parity of the cell-by-cell patterns. The common steps: the generators
// the options call asked for first, the face on the master grid and the layer behind it
// prepared with the node words replaced marked, the face placed on the
// master side when the master is finer (its status tested), edited by the
// part's assignments, the fine and coarse sets owned by the call, the
// generator calls over the block's range or cell by cell, and the node
// numbers written back; any refusal gives every marked word back.
#pragma once

#include <span>
#include <vector>

#include "core/types.h"
#include "transition/driver/trdriver.h"
#include "transition/faces/trfgtable.h"

namespace hx {

// A face's frame: its constant direction c and the running directions d1
// and d2 (0 i, 1 j, 2 k) as generator directions 1 and 2.
struct Trframe {
  int c = 0, d1 = 1, d2 = 2;
};

// The strip cells along one frame direction: a cell spans w part indices
// of the finer side's count (w coarse part indices when the master is
// finer); the cells run from (b1 - f1) / w + 1 to (b2 - f1 + off) / w with
// b1, b2 the block's and f1 the face's first part index, the offset off on
// the face's low side and offhigh on its high side; a block that ends
// inside the region takes the cell it ends in, up to (b2 - f1 + w - 1) / w,
// the part's next block taking the rest of it.
struct Trspan {
  hxint w = 1, off = 0, offhigh = 0;
};

// One case of the table.
struct Trcase {
  bool masterfiner = false;  // the second ratio pair: the master side is the finer
  hxint r1 = 3, r2 = 3;      // the ratios along d1 and d2
  Trvariant variant = Trvariant::a;
  Trspan span[2][2];         // [node step - 1][frame direction]
  // The first group of the pair takes the cell (c1, c2) when c1 + c2 + the
  // options + parity is even.
  hxint parity = 0;
};

// The case of tbl that matches the driver's ratios in frame f: nullptr
// when none does (one direction finer on one side, the other on the
// other, or a ratio that no row holds).
const Trcase* trcasefind(std::span<const Trcase> tbl, const Trframe& f, const Trstate& st);

// One generator call of a case: the group (1 or 2 of the node step's pair)
// and the window in fine indices (first, last along direction 1, then 2).
struct Trfgstep {
  int group = 1;
  hxint window[4] = {};
  // The strip cell the window lies in, likewise, within the region but not
  // clipped to the block's range (the window itself for a call over the
  // block's range): the cells of the other group meet its sides.
  hxint cell[4] = {};
};

// The calls that case k makes in frame f on the block box of a face of the
// driver's region st, for the pattern options mode (0 none, 1 "sw", 2
// "alt", 3 both) at node step ns: one over the block's range for 0 and 1,
// else one a strip cell, direction 2 outer, each cell clipped to the
// block's range.
std::vector<Trfgstep> trfacesteps(const Trcase& k, const Trframe& f, const Trstate& st, const hxint box[6],
                                  hxint mode, hxint ns);

// True when the windows of the steps reach every fine index of the range
// (first, last along direction 1, then 2) along both directions: a part of
// the range that no cell reaches would keep its marked nodes without
// elements.
bool trstepscover(const std::vector<Trfgstep>& steps, const hxint range[4]);

// Whether the face transition of record st in frame f has a case among
// cases for its ratios at node step 1 or 2 and calls, for its pattern
// options, that reach the block box's whole range: what a face transition
// asks before anything of the part changes, so that the driver may refuse
// one without it before the sides are placed.
bool trfacecanrun(const Trcontext& ctx, const Trstate& st, const Trframe& f, std::span<const Trcase> cases,
                  const hxint box[6]);

// The face transition of record st on the block box by case k in frame f
// with the options mode, its generators from gens: true, with the face's
// flag set to 1, when it was made; false when it was refused, the part
// left as it was. The first generator that refuses its window ends the
// calls. A refusal is the caller's to report (a generator's own warning
// comes before it).
bool trfacecase(const Trcontext& ctx, const Trstate& st, const Trframe& f, const Trcase& k, hxint mode,
                const hxint box[6], hxint flags[6], Trfglookup gens = trfgentry);
// The same for the driver's current record.
bool trfacecase(const Trcontext& ctx, const Trframe& f, const Trcase& k, hxint mode, const hxint box[6],
                hxint flags[6]);

// The face transition of record st in frame f by the first of cases that
// takes its ratios, with the record's pattern options, its generators from
// gens: as trfacecase; a node step other than 1 or 2, or ratios that no
// case takes, are refused, the part left as it was.
bool trfacerun(const Trcontext& ctx, const Trstate& st, const Trframe& f, std::span<const Trcase> cases,
               const hxint box[6], hxint flags[6], Trfglookup gens = trfgentry);
// The same for the driver's current record.
bool trfacerun(const Trcontext& ctx, const Trframe& f, std::span<const Trcase> cases, const hxint box[6],
               hxint flags[6]);

}  // namespace hx
