// The entry checks that the face transitions share: the
// ratio check of a face's fine and coarse counts, with its warning, and the
// window box, the index ranges a brick's index centroid must fall into to
// be built by this window.
#pragma once

#include "core/types.h"
#include "transition/layers/trlayers.h"

namespace hx {

// The status of a face transition: done, the right ratio but an inexact
// count, or the wrong ratio.
enum class Trstatus : int { done = 0, inexact = 2, wrongratio = 3 };
// The ratio warning for transition trnum, and s: also the answer to a
// call refused before its counts are looked at.
[[nodiscard]] Trstatus trratiowarn(Trstatus s, hxint trnum);

// The counts of a 3 by 3 face (ratio 3 both ways) or a 3 by 2 face (3 along
// direction 1, 2 along direction 2 over an even number of coarse cells).
// Not done: " warning - illegal ratio of elements in transition " and the
// transition number in 6 columns (in full when longer). A coarse count
// below 2 is the wrong ratio.
[[nodiscard]] Trstatus trratio1a(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum);
[[nodiscard]] Trstatus trratio1b(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum);
// The counts of a 2 by 3 face: ratio 3 along direction 2, judged first,
// then 2 along direction 1 over an odd coarse count.
[[nodiscard]] Trstatus trratio1c(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum);
// The counts of a 2 by 2 face: ratio 2 both ways, odd coarse counts.
[[nodiscard]] Trstatus trratio1d(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum);
// The counts of a quadratic 3 by 3 or 3 by 2 face (mid-side points
// counted): the ratios of trratio1a and trratio1b over whole quadratic
// elements, so every coarse count odd and at least 3; a face may end in
// half a pair along ratio 2.
[[nodiscard]] Trstatus trratio3a(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum);
[[nodiscard]] Trstatus trratio3b(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum);
// The counts of a quadratic 2 by 2 face of whole cells: along both
// directions ratio 2 over pairs of coarse elements (a coarse count four
// times a whole number plus one), direction 1 judged first.
[[nodiscard]] Trstatus trratio3d(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum);
// The counts of a quadratic face (mid-side points counted) of whole cells:
// 3 by 3; 3 by 2; 2 by 3 (direction 2 checked first). Along ratio 3 the
// coarse count is odd, along ratio 2 four times a whole number plus one
// (pairs of coarse elements); else the wrong ratio.
[[nodiscard]] Trstatus trratio4a(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum);
[[nodiscard]] Trstatus trratio4b(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum);
[[nodiscard]] Trstatus trratio4c(hxint nf1, hxint nf2, hxint nk1, hxint nk2, hxint trnum);

// The window box: per index i, j, k a half-open range from the value at
// the window's first corner (closed) towards the far corner (open), either
// way; the index that neither face direction runs along takes v - 10 to
// v + 10.
struct Trwinbox {
  double from[3] = {}, to[3] = {};
  bool inside(const double c[3]) const;
  // Whether index position f lies on a side of the box (within 1e-6): a
  // point there may have its node from a window of another group.
  bool onedge(const double f[3]) const;
};
// The box of the window whose first corner, far corner along direction 1
// and far corner along direction 2 have index coordinates w0, w1, w2:
// direction 1 runs along the index that changes most, direction 2 along
// the one that changes most of the other two. False, with a warning naming
// the transition, when a direction changes none of the indices left to it.
[[nodiscard]] bool trwindowbox(const double w0[3], const double w1[3], const double w2[3], hxint trnum,
                               Trwinbox& box);

// The strip cell of a window (first and last fine index along direction 1,
// then 2) into out: cell where its first word is not 0, else the window
// itself. False when the cell does not hold the window or leaves the face
// of nf1 by nf2 points.
[[nodiscard]] bool trwindowcell(const hxint window[4], const hxint cell[4], hxint nf1, hxint nf2, hxint out[4]);

// The boxes of a window and of its strip cell (as trwindowcell takes it),
// each from point set F's index coordinates at its first corner and its
// far corners along directions 1 and 2. False when a box has no direction
// (trwindowbox's warning), or, with cellout set, when the cell does not
// hold the window or leaves the face.
[[nodiscard]] bool trwindowboxes(const Trptset& F, const hxint window[4], const hxint cell[4], hxint trnum,
                                 Trwinbox& box, Trwinbox& cellbox, bool& cellout);

// A face word's index bound fitted to a blended index coordinate v: the
// nearest integer when v lies within 1e-6 of it (a blend of two equal
// integers may fall an ulp short), else v truncated; 0 for a v that is
// not finite or lies past the integers.
hxint trfitbound(double v);

}  // namespace hx
