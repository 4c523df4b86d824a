// The face transitions of a face of constant j: see trfacej.h.
#include "transition/faces/trfacej.h"

namespace hx {

namespace {

// Each case: the finer side, the ratios along i and k, the variant, and
// its strip cells by node step along i and along k. The part's side finer
// counts its cells in its own indices, 3 along a ratio of 3 and 4 along a
// ratio of 2 (twice that with quadratic elements), and reaches a last
// cell that the block fills only in part with the offsets 2 and 3 of the
// linear cells at both node steps: a quadratic block that ends 1 to 3 (4)
// indices into its last cell of 6 (8) leaves it to the cell check. The
// master finer counts them in the part's indices, one (two) along a ratio
// of 3 and two (four) along a ratio of 2, the last one reached with 1
// along a ratio of 2.
constexpr Trcase cases[] = {
    {false, 3, 3, Trvariant::a, {{{3, 2, 2}, {3, 2, 2}}, {{6, 2, 2}, {6, 2, 2}}}, 0},
    {true, 3, 3, Trvariant::a, {{{1, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {2, 0, 0}}}, 0},
    {false, 3, 2, Trvariant::b, {{{3, 2, 2}, {4, 3, 3}}, {{6, 2, 2}, {8, 3, 3}}}, 0},
    {true, 3, 2, Trvariant::b, {{{1, 0, 0}, {2, 1, 1}}, {{2, 0, 0}, {4, 1, 1}}}, 0},
    {false, 2, 3, Trvariant::c, {{{4, 3, 3}, {3, 2, 2}}, {{8, 3, 3}, {6, 2, 2}}}, 0},
    {true, 2, 3, Trvariant::c, {{{2, 1, 1}, {1, 0, 0}}, {{4, 1, 1}, {2, 0, 0}}}, 0},
    {false, 2, 2, Trvariant::d, {{{4, 3, 3}, {4, 3, 3}}, {{8, 3, 3}, {8, 3, 3}}}, 0},
    {true, 2, 2, Trvariant::d, {{{2, 1, 1}, {2, 1, 1}}, {{4, 1, 1}, {4, 1, 1}}}, 0},
};

}  // namespace

std::span<const Trcase> trfacejcases() { return cases; }

bool trfacej(const Trcontext& ctx, const hxint box[6], hxint flags[6]) {
  return trfacerun(ctx, trfacejframe, cases, box, flags);
}

}  // namespace hx
