// The preparation of an accepted volume transition: the transition face,
// resampled on the master face's grid, and the block's node layers behind it
// packed into the scratch area with their coordinates, node words and index
// coordinates; and the node words that the transition replaces (the face
// nodes a coarsened face drops, the mid-side nodes next to the face of
// quadratic elements) marked unset, each with its old word kept so that a
// generator that fails can hand the face back whole.
#pragma once

#include <utility>
#include <vector>

#include "core/types.h"
#include "transition/driver/trdriver.h"
#include "transition/driver/trpack.h"

namespace hx {

struct Trprep {
  Trwords scratch;  // the face set's seven arrays, then the layer set's
  hxint kind = 1;   // 1 the block face coarsened to the master grid, 2 refined
  hxint la = 0, lb = 0;  // the words of each array of the face set and of the layer set
  // The first word of the face set's x, y, z and node-word arrays.
  hxint facestart[4] = {};
  // The positions marked unset and their words before.
  std::vector<std::pair<hxint, hxint>> marked;
};

// The preparation of record st (the driver passes its current one) on the block
// box of ctx's grid.
Trprep trprepare(const Trcontext& ctx, const Trstate& st, const hxint box[6]);
// False when the elements are triquadratic and the block's range along the
// transition's direction is not whole cells of the marking (the cells are
// aligned to index 1): such a range is refused before anything is marked.
bool trwholecells(const Trcontext& ctx, const Trstate& st, const hxint box[6]);
// The marked node words given back their old words.
void trunmark(const Trcontext& ctx, const Trprep& p);

}  // namespace hx
