// The face transitions of a face of constant i: see trfacei.h.
#include "transition/faces/trfacei.h"

namespace hx {

namespace {

// Each case: the finer side, the ratios along j and k, the variant, and
// its strip cells by node step along j and along k. The part's side finer
// counts its cells in its own indices, of 3 along a ratio of 3 and 4
// along a ratio of 2 (twice that with quadratic elements), the last one
// reached with an offset of 2 or 3; the master finer counts them in the
// part's indices, one (two) along a ratio of 3 and two (four) along a
// ratio of 2. The part finer 2 by 2 with quadratic elements reaches its
// last cell with 7 on the high side.
constexpr Trcase cases[] = {
    {false, 3, 3, Trvariant::a, {{{3, 2, 2}, {3, 2, 2}}, {{6, 2, 2}, {6, 2, 2}}}, 0},
    {true, 3, 3, Trvariant::a, {{{1, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {2, 0, 0}}}, 0},
    {false, 3, 2, Trvariant::b, {{{3, 2, 2}, {4, 3, 3}}, {{6, 2, 2}, {8, 3, 3}}}, 0},
    {true, 3, 2, Trvariant::b, {{{1, 0, 0}, {2, 1, 1}}, {{2, 0, 0}, {4, 1, 1}}}, 0},
    {false, 2, 3, Trvariant::c, {{{4, 3, 3}, {3, 2, 2}}, {{8, 3, 3}, {6, 2, 2}}}, 0},
    {true, 2, 3, Trvariant::c, {{{2, 1, 1}, {1, 0, 0}}, {{4, 1, 1}, {2, 0, 0}}}, 0},
    {false, 2, 2, Trvariant::d, {{{4, 3, 3}, {4, 3, 3}}, {{8, 3, 7}, {8, 3, 7}}}, 0},
    {true, 2, 2, Trvariant::d, {{{2, 1, 1}, {2, 1, 1}}, {{4, 1, 1}, {4, 1, 1}}}, 0},
};

}  // namespace

std::span<const Trcase> trfaceicases() { return cases; }

bool trfacei(const Trcontext& ctx, const hxint box[6], hxint flags[6]) {
  const Trstate& st = trstate();
  const Trcase* k = trcasefind(cases, trfaceiframe, st);
  if (k == nullptr) return false;
  return trfacecase(ctx, trfaceiframe, *k, st.trmode, box, flags);
}

}  // namespace hx
