// The orientation of a 27-point transition element: see trcellperm.h.
#include "transition/patterns/trcellperm.h"

#include <string>

#include "input/message.h"

namespace hx {

// Reorders an element's points by where they lie rather than by their number. trcellperm turns the
// lattice position of each point into an index from 0 to 26, and the code's row of trpermtab names
// the input slot whose word belongs there. The lattice can be the standard one or one that
// trpartlattice builds from a part's corner bits; trcellperm checks it before it writes to either
// output.
const Trlattice trstdlattice = {
    {0, 2, 2, 0, 0, 2, 2, 0, 1, 2, 1, 0, 1, 2, 1, 0, 0, 2, 2, 0, 0, 2, 1, 1, 1, 1, 1},
    {0, 0, 2, 2, 0, 0, 2, 2, 0, 1, 2, 1, 0, 1, 2, 1, 0, 0, 2, 2, 1, 1, 0, 2, 1, 1, 1},
    {0, 0, 0, 0, 2, 2, 2, 2, 0, 0, 0, 0, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 0, 2, 1},
};

// Entries are slots, not point numbers, so 21 and 22 never occur and the centre is 29. With code
// 2, index 0 is position (0, 0, 0), which maps to (0, 0, 2), hence the 5 that starts the second
// row.
const int trpermtab[6][27] = {
    {1, 9, 2, 12, 27, 10, 4, 11, 3, 17, 25, 18, 23, 29, 24, 20, 26, 19, 5, 13, 6, 16, 28, 14, 8, 15, 7},
    {5, 13, 6, 16, 28, 14, 8, 15, 7, 17, 25, 18, 23, 29, 24, 20, 26, 19, 1, 9, 2, 12, 27, 10, 4, 11, 3},
    {1, 9, 2, 17, 25, 18, 5, 13, 6, 12, 27, 10, 23, 29, 24, 16, 28, 14, 4, 11, 3, 20, 26, 19, 8, 15, 7},
    {5, 13, 6, 17, 25, 18, 1, 9, 2, 16, 28, 14, 23, 29, 24, 12, 27, 10, 8, 15, 7, 20, 26, 19, 4, 11, 3},
    {1, 17, 5, 9, 25, 13, 2, 18, 6, 12, 23, 16, 27, 29, 28, 10, 24, 14, 4, 20, 8, 11, 26, 15, 3, 19, 7},
    {5, 17, 1, 13, 25, 9, 6, 18, 2, 16, 23, 12, 28, 29, 27, 14, 24, 10, 8, 20, 4, 15, 26, 11, 7, 19, 3},
};

namespace {

// The lattice index of point m, or -1 when the tables are not the 27-point
// form; every index is taken once.
bool latticeindices(const Trlattice& lat, int idx[27]) {
  bool seen[27] = {};
  for (int m = 0; m < 27; ++m) {
    const int a = lat.a[m], b = lat.b[m], c = lat.c[m];
    if (a < 0 || a > 2 || b < 0 || b > 2 || c < 0 || c > 2) return false;
    idx[m] = a + 3 * b + 9 * c;
    // 27 indices within 0-26 and no repeat must fill the lattice, so no input slot is lost or used
    // twice.
    if (seen[idx[m]]) return false;
    seen[idx[m]] = true;
  }
  return true;
}

}  // namespace

bool trcellperm(const Trlattice& lat, const Trpointlist& in, Trpointlist& out, hxint code,
                std::array<std::int64_t, 27>& corners) {
  int idx[27];
  // The code is tested first because it also selects the row of trpermtab below.
  if (code < 1 || code > 6 || !latticeindices(lat, idx)) {
    putmsgtext(" internal error - transition element orientation " + std::to_string(code) +
               (code < 1 || code > 6 ? " out of range" : " without the 27-point lattice"));
    return false;
  }
  // The gathering ends before out changes, which lets both names refer to one list.
  for (int m = 0; m < 27; ++m)
    corners[static_cast<std::size_t>(m)] = in[static_cast<std::size_t>(trpermtab[code - 1][idx[m]] - 1)];
  // Slots 21 and 22 are read before the list is written: in may be out.
  const std::int64_t keep21 = in[20], keep22 = in[21];
  for (int m = 0; m < 20; ++m) out[static_cast<std::size_t>(m)] = corners[static_cast<std::size_t>(m)];
  out[20] = keep21;
  out[21] = keep22;
  for (int m = 20; m < 27; ++m) out[static_cast<std::size_t>(m + 2)] = corners[static_cast<std::size_t>(m)];
  return true;
}

Trlattice trpartlattice(const hxint cornerbits[3][8]) {
  static constexpr int edge[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                                      {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
  static constexpr int face[6][4] = {{1, 5, 8, 4}, {2, 6, 7, 3}, {1, 2, 6, 5},
                                     {4, 3, 7, 8}, {1, 2, 3, 4}, {5, 6, 7, 8}};
  Trlattice t{};
  int* ax[3] = {t.a, t.b, t.c};
  for (int d = 0; d < 3; ++d) {
    // The offsets are in the part's node steps (2 at quadratic elements).
    for (int k = 0; k < 8; ++k) ax[d][k] = cornerbits[d][k] != 0 ? 2 : 0;
    // Corners are 0 or 2, so an edge gets 1 where its ends differ and their common value
    // otherwise. This needs the corners of the axis filled first.
    for (int e = 0; e < 12; ++e) ax[d][8 + e] = (ax[d][edge[e][0] - 1] + ax[d][edge[e][1] - 1]) / 2;
    for (int f = 0; f < 6; ++f) {
      int s = 0;
      for (int n = 0; n < 4; ++n) s += ax[d][face[f][n] - 1];
      ax[d][20 + f] = s / 4;
    }
    ax[d][26] = 1;
  }
  return t;
}

}  // namespace hx
