// The orientation of a 27-point transition element: its point list, written
// for the standard orientation of a transition, rearranged into one of the
// six orientation codes.
//
// A point list has 29 slots: point k in slot k for k = 1-20 and in slot k + 2
// for k = 21-27; slots 21 and 22 hold no point and go through unchanged. The
// lattice positions (a, b, c), each 0, 1 or 2, of points 1-27 come from the
// region orientation of the part (the quadratic form, all 27 filled).
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

namespace hx {

using Trpointlist = std::array<std::int64_t, 29>;

// Lattice positions of points 1-27 at [k - 1].
struct Trlattice {
  int a[27], b[27], c[27];
};
// The standard orientation's positions: corners at 0 and 2, edge, face and
// centre points at 1 in the directions they span.
extern const Trlattice trstdlattice;

// The lattice of a part's quadratic element from the offset bits of its
// corners 1 to 8 along i, j and k: the edges, faces and centre of the
// standard 27-point element between them.
Trlattice trpartlattice(const hxint cornerbits[3][8]);

// For each code 1-6 and lattice index a + 3 b + 9 c, the slot of the
// standard point found at the mapped position: 1 (a, b, c), 2 (a, b, 2-c),
// 3 (a, c, b), 4 (a, c, 2-b), 5 (b, c, a), 6 (b, c, 2-a).
extern const int trpermtab[6][27];

// The point list `in` rearranged into orientation code, into out (in and out
// may be one list), the 27 rearranged words packed into corner words 1-27
// (corners[m - 1] for point m). False, with an internal error and nothing
// written, when the code is not 1-6 or the lattice is not the 27-point form
// (every position 0-2, no two points on one).
[[nodiscard]] bool trcellperm(const Trlattice& lat, const Trpointlist& in, Trpointlist& out, hxint code,
                              std::array<std::int64_t, 27>& corners);

}  // namespace hx
