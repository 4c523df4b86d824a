// The clean-up of closed trimming loops: the little loops at the corners
// of consecutive curves, repeated points, spikes and short zig-zags taken
// out, the list removals under it, and the self-crossings of a loop with
// three companion lists cut away.
//
// Lists are 1-based as the loops number their points: entry k of a list is
// element k - 1 of its vector; the count n of a list may be below its size.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// Entries i + 1 .. n moved one place down; nothing when i >= n. The count is
// the caller's to lower once every parallel list has lost the entry.
void listdel(std::vector<double>& list, hxint n, hxint i);
void listdelb(std::vector<double>& list, hxint n, hxint i);

// The section list S(1..ns) (S(1) = 1, ascending, S(ns) the loop's end)
// after point a was removed: every later entry at or past a lowered by one,
// a section left empty dropped, and a last section of fewer than two
// segments merged into the one before it; ns updated.
void bndsecdel(std::vector<hxint>& S, hxint& ns, hxint a);

// The loop x, y of n points (point n repeating point 1), in sections S(1..ns)
// (S(1) = 1, each later entry a corner, S(ns) = n), cleaned in place: a
// crossing of the last few segments before a corner with the first few
// after it cut out (flag 1 when one was), then repeated points and spikes
// swept away and short segments walked, until nothing changes. The two
// differ in their settings: bndcross2d walks every point and takes spikes
// from a cosine of 0.9999, bndunloop2d walks only the points inside the
// sections (corners stay) and takes spikes from 0.999995. The tolerance
// of short segments is 1e-5 "getol" times the box of the corner points.
// Sections that do not fit the loop (not ascending from 1 to n) are taken
// as one.
void bndcross2d(std::vector<double>& x, std::vector<double>& y, hxint& n, std::vector<hxint>& S, hxint& ns,
                hxint& flag);
void bndunloop2d(std::vector<double>& x, std::vector<double>& y, hxint& n, std::vector<hxint>& S, hxint& ns,
                 hxint& flag);

// The closed loop x, y (n points, point n repeating point 1) freed of its
// self-crossings, the first crossing of a scan at a time: the part between
// the two crossing segments is cut away when it holds fewer points than the
// rest, else kept alone with the crossing as its first and last point. The
// companions w1, w2, w3 lose the same points and keep their values at the
// replaced ones. n updated.
void bndloopcut(std::vector<double>& x, std::vector<double>& y, std::vector<double>& w1, std::vector<double>& w2,
                std::vector<double>& w3, hxint& n);

}  // namespace hx
