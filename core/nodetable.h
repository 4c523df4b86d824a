// The merged node table of the merge phase and the records of the nodes the
// merge phase moves: the layouts that the dispatchers, the part set-ups and
// the deck writers share with the merge phase.
//
// Work array work7 holds five columns of N rows (N the node count, settings
// parm::nodesize): x, y, z, the merged node number and the node code; row n
// is node n. Work array mergemoved holds 7-word records: the row, the old x,
// y, z and the new x, y, z of a node moved in the merge phase. The number
// of node entries a walk over the parts' ranges meets bounds the merged
// numbers and the deck's node order alike (rangenodes).
#pragma once

#include <algorithm>
#include <utility>

#include "core/settings.h"
#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"

namespace hx {

enum class Nodecol : hxint { x = 1, y = 2, z = 3, merged = 4, code = 5 };
inline constexpr hxint nodecols = 5;

// Word of row i in column c of a table of n rows.
constexpr hxint nodecolpos(hxint n, Nodecol c, hxint i) {
  return (static_cast<hxint>(c) - 1) * n + i;
}
// Coordinate column k (0 x, 1 y, 2 z).
constexpr Nodecol coordcol(int k) { return static_cast<Nodecol>(k + 1); }

// Row g of the merged node table (N rows, parm::nodesize): its merged
// number and coordinates; false, the outputs untouched, when the table holds
// no row g.
inline bool mergedrow(hxint g, hxint& merged, double xyz[3]) {
  const hxint rows = parmget(parm::nodesize);
  if (rows < 1 || g < 1 || g > rows || walen(wa::work7) < nodecols * rows) return false;
  merged = waint(wa::work7, nodecolpos(rows, Nodecol::merged, g));
  for (int a = 0; a < 3; ++a) xyz[a] = wareal(wa::work7, nodecolpos(rows, coordcol(a), g));
  return true;
}

inline constexpr hxint movedwords = 7;
enum class Moved : hxint { row = 1, oldx = 2, oldy = 3, oldz = 4, newx = 5, newy = 6, newz = 7 };
constexpr hxint movedpos(hxint r, Moved w) { return movedwords * (r - 1) + static_cast<hxint>(w); }

// The node entries that a walk over count ranges of node numbers meets,
// range(p) giving the first and last node of range p (from 1): each range
// clipped to the nodes 1..n, a node met once for each range that holds it
// (ranges taken from a deck's comments may overlap); an empty or reversed
// range meets none.
template <class Range>
hxint rangenodes(hxint n, hxint count, Range&& range) {
  hxint met = 0;
  for (hxint p = 1; p <= count; ++p) {
    const std::pair<hxint, hxint> r = range(p);
    met += std::max<hxint>(std::min(r.second, n) - std::max<hxint>(r.first, 1) + 1, 0);
  }
  return met;
}

}  // namespace hx
