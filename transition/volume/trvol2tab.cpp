// The data of the quadratic volume transitions: see trvol2tab.h.
#include "transition/volume/trvol2tab.h"

namespace hx {

namespace {

// Plane offsets of a slab closed by plane l, and grid columns.
constexpr int L2 = -2, L1 = -1, L0 = 0;  // planes l - 2, l - 1, l
// Offsets for the C grid's column, which locate() adds to (l + 1)/2. For l = 3 that base is 2, so
// c0 reads column 1 and c1 column 2. At l = 1, c0 falls on column 0, outside the grid.
constexpr int c0 = -1, c1 = 0;           // columns (l - 1)/2 and (l + 1)/2
// Fills entries 21 and 22 of a brick row, which hold no point. brick() skips both when it locates
// and lists points, and entry 21 of its node list carries the material instead.
constexpr Trpt no{};

using K = Trrulekind;
// Packs one placement rule. combine() reads sources by position, so their order matters: a quad
// takes four corners, then four mid-sides; a body takes 8 corners, 12 mid-sides, then 6 face
// centres. A tri rule runs only in the 27-node form, and a mid rule only from l = 3 on, when there
// is a plane l - 2. Rules run in table order, so a source that is itself a transition point must
// be the target of an earlier rule, or it counts as not placed.
constexpr Trrule rule(K k, Trpt t, std::initializer_list<Trpt> s, bool tri = false, bool mid = false) {
  Trrule r;
  r.kind = k;
  r.tri = tri;
  r.mid = mid;
  r.target = t;
  int n = 0;
  for (const Trpt& p : s) r.src[static_cast<std::size_t>(n++)] = p;
  return r;
}
// Stands for the two trailing flags of rule(): a lone T marks a triquadratic point, "false, T" a
// mid-row point needed in both forms, and "T, T" a mid-row point of the triquadratic form only.
constexpr bool T = true;

}  // namespace

// Each row: entries 1-8, 9-20, (21, 22), 23-29.
const Trbrick2 trbricks2[6] = {
    {trB(0, L2), trC(4, c0), trC(4, c1), trB(0, L0), trA(-1, L2), trA(1, L2), trA(1, L0), trA(-1, L0),
     trC(1, c0), trC(12, c0), trC(1, c1), trB(0, L1), trA(0, L2), trA(1, L1), trA(0, L0), trA(-1, L1),
     trE(0, L2), trC(8, c0), trC(8, c1), trE(0, L0), no, no,
     trE(0, L1), trC(24, c0), trE(1, L2), trE(1, L0), trC(18, c0), trA(0, L1), trC(23, c0)},
    {trB(0, L2), trB(2, L2), trB(2, L0), trB(0, L0), trC(4, c0), trE(2, L2), trE(2, L0), trC(4, c1),
     trB(1, L2), trB(2, L1), trB(1, L0), trB(0, L1), trC(5, c0), trC(13, c0), trC(5, c1), trC(12, c0),
     trC(1, c0), trC(2, c0), trC(2, c1), trC(1, c1), no, no,
     trC(18, c0), trC(20, c0), trC(14, c0), trC(14, c1), trB(1, L1), trC(30, c0), trC(19, c0)},
    {trC(4, c0), trE(2, L2), trE(2, L0), trC(4, c1), trA(1, L2), trA(3, L2), trA(3, L0), trA(1, L0),
     trC(5, c0), trC(13, c0), trC(5, c1), trC(12, c0), trA(2, L2), trA(3, L1), trA(2, L0), trA(1, L1),
     trC(8, c0), trC(9, c0), trC(9, c1), trC(8, c1), no, no,
     trC(24, c0), trC(26, c0), trC(16, c0), trC(16, c1), trC(30, c0), trA(2, L1), trC(25, c0)},
    {trC(7, c0), trB(4, L2), trB(4, L0), trC(7, c1), trA(5, L2), trA(7, L2), trA(7, L0), trA(5, L0),
     trC(3, c0), trB(4, L1), trC(3, c1), trC(11, c0), trA(6, L2), trA(7, L1), trA(6, L0), trA(5, L1),
     trC(10, c0), trE(4, L2), trE(4, L0), trC(10, c1), no, no,
     trC(28, c0), trE(4, L1), trE(3, L2), trE(3, L0), trC(22, c0), trA(6, L1), trC(29, c0)},
    {trB(2, L2), trB(4, L2), trB(4, L0), trB(2, L0), trE(2, L2), trC(7, c0), trC(7, c1), trE(2, L0),
     trB(3, L2), trB(4, L1), trB(3, L0), trB(2, L1), trC(6, c0), trC(11, c0), trC(6, c1), trC(13, c0),
     trC(2, c0), trC(3, c0), trC(3, c1), trC(2, c1), no, no,
     trC(20, c0), trC(22, c0), trC(15, c0), trC(15, c1), trB(3, L1), trC(31, c0), trC(21, c0)},
    {trE(2, L2), trC(7, c0), trC(7, c1), trE(2, L0), trA(3, L2), trA(5, L2), trA(5, L0), trA(3, L0),
     trC(6, c0), trC(11, c0), trC(6, c1), trC(13, c0), trA(4, L2), trA(5, L1), trA(4, L0), trA(3, L1),
     trC(9, c0), trC(10, c0), trC(10, c1), trC(9, c1), no, no,
     trC(26, c0), trC(28, c0), trC(17, c0), trC(17, c1), trC(31, c0), trA(4, L1), trC(27, c0)},
};

// Cells: B0-B2 = B(0..2), E0-E2 = E(0..2), A0-A6 = A(0..6); X1 slot 3,
// X2 slot 5; the mid-row slots 8, 9, 13-20 in column c0.
const Trbrick2 trbricks3[4] = {
    // A: the first fine element
    {trB(0, L2), trC(3, c0), trC(3, c1), trB(0, L0), trA(0, L2), trA(2, L2), trA(2, L0), trA(0, L0),
     trC(1, c0), trC(9, c0), trC(1, c1), trB(0, L1), trA(1, L2), trA(2, L1), trA(1, L0), trA(0, L1),
     trE(0, L2), trC(6, c0), trC(6, c1), trE(0, L0), no, no,
     trE(0, L1), trC(18, c0), trC(11, c0), trC(11, c1), trC(13, c0), trA(1, L1), trC(17, c0)},
    // B: the middle fine element
    {trC(3, c0), trC(5, c0), trC(5, c1), trC(3, c1), trA(2, L2), trA(4, L2), trA(4, L0), trA(2, L0),
     trC(4, c0), trC(8, c0), trC(4, c1), trC(9, c0), trA(3, L2), trA(4, L1), trA(3, L0), trA(2, L1),
     trC(6, c0), trC(7, c0), trC(7, c1), trC(6, c1), no, no,
     trC(18, c0), trC(19, c0), trE(1, L2), trE(1, L0), trC(16, c0), trA(3, L1), trE(1, L1)},
    // D: the coarse side
    {trB(0, L2), trB(2, L2), trB(2, L0), trB(0, L0), trC(3, c0), trC(5, c0), trC(5, c1), trC(3, c1),
     trB(1, L2), trB(2, L1), trB(1, L0), trB(0, L1), trC(4, c0), trC(8, c0), trC(4, c1), trC(9, c0),
     trC(1, c0), trC(2, c0), trC(2, c1), trC(1, c1), no, no,
     trC(13, c0), trC(15, c0), trC(10, c0), trC(10, c1), trB(1, L1), trC(16, c0), trC(14, c0)},
    // C: the third fine element
    {trC(5, c0), trB(2, L2), trB(2, L0), trC(5, c1), trA(4, L2), trA(6, L2), trA(6, L0), trA(4, L0),
     trC(2, c0), trB(2, L1), trC(2, c1), trC(8, c0), trA(5, L2), trA(6, L1), trA(5, L0), trA(4, L1),
     trC(7, c0), trE(2, L2), trE(2, L0), trC(7, c1), no, no,
     trC(19, c0), trE(2, L1), trC(12, c0), trC(12, c1), trC(15, c0), trA(5, L1), trC(20, c0)},
};

// The corner plane l in column c1; then, from the second corner plane on,
// the points between planes l - 2 and l in column c0.
const Trrule trrules2[34] = {
    rule(K::blend1, trE(2, L0), {trA(3, L0), trB(2, L0)}),
    rule(K::blendhalf, trC(4, c1), {trA(1, L0), trB(0, L0), trB(2, L0)}),
    rule(K::blendhalf, trC(7, c1), {trA(5, L0), trB(2, L0), trB(4, L0)}),
    rule(K::half, trC(1, c1), {trB(0, L0), trC(4, c1)}),
    rule(K::half, trC(2, c1), {trB(2, L0), trE(2, L0)}),
    rule(K::half, trC(3, c1), {trB(4, L0), trC(7, c1)}),
    rule(K::half, trC(5, c1), {trC(4, c1), trE(2, L0)}),
    rule(K::half, trC(6, c1), {trE(2, L0), trC(7, c1)}),
    rule(K::half, trC(8, c1), {trA(1, L0), trC(4, c1)}),
    rule(K::half, trC(10, c1), {trA(5, L0), trC(7, c1)}),
    rule(K::half, trC(9, c1), {trA(3, L0), trE(2, L0)}),
    rule(K::quad, trE(1, L0),
         {trA(-1, L0), trA(1, L0), trC(4, c1), trB(0, L0), trA(0, L0), trC(8, c1), trC(1, c1), trE(0, L0)}, T),
    rule(K::quad, trE(3, L0),
         {trA(5, L0), trA(7, L0), trB(4, L0), trC(7, c1), trA(6, L0), trE(4, L0), trC(3, c1), trC(10, c1)}, T),
    rule(K::quad, trC(14, c1),
         {trC(4, c1), trE(2, L0), trB(2, L0), trB(0, L0), trC(5, c1), trC(2, c1), trB(1, L0), trC(1, c1)}, T),
    rule(K::quad, trC(15, c1),
         {trE(2, L0), trC(7, c1), trB(4, L0), trB(2, L0), trC(6, c1), trC(3, c1), trB(3, L0), trC(2, c1)}, T),
    rule(K::quad, trC(16, c1),
         {trA(1, L0), trA(3, L0), trE(2, L0), trC(4, c1), trA(2, L0), trC(9, c1), trC(5, c1), trC(8, c1)}, T),
    rule(K::quad, trC(17, c1),
         {trA(3, L0), trA(5, L0), trC(7, c1), trE(2, L0), trA(4, L0), trC(10, c1), trC(6, c1), trC(9, c1)}, T),
    rule(K::half, trC(11, c0), {trC(7, c0), trC(7, c1)}, false, T),
    rule(K::half, trC(12, c0), {trC(4, c0), trC(4, c1)}, false, T),
    rule(K::half, trC(13, c0), {trE(2, L2), trE(2, L0)}, false, T),
    rule(K::quad, trC(18, c0),
         {trB(0, L2), trC(4, c0), trC(4, c1), trB(0, L0), trC(1, c0), trC(12, c0), trC(1, c1), trB(0, L1)}, T, T),
    rule(K::quad, trC(20, c0),
         {trB(2, L2), trE(2, L2), trE(2, L0), trB(2, L0), trC(2, c0), trC(13, c0), trC(2, c1), trB(2, L1)}, T, T),
    rule(K::quad, trC(22, c0),
         {trC(7, c0), trB(4, L2), trB(4, L0), trC(7, c1), trC(3, c0), trB(4, L1), trC(3, c1), trC(11, c0)}, T, T),
    rule(K::quad, trC(24, c0),
         {trC(4, c0), trA(1, L2), trA(1, L0), trC(4, c1), trC(8, c0), trA(1, L1), trC(8, c1), trC(12, c0)}, T, T),
    rule(K::quad, trC(26, c0),
         {trE(2, L2), trA(3, L2), trA(3, L0), trE(2, L0), trC(9, c0), trA(3, L1), trC(9, c1), trC(13, c0)}, T, T),
    rule(K::quad, trC(28, c0),
         {trA(5, L2), trC(7, c0), trC(7, c1), trA(5, L0), trC(10, c0), trC(11, c0), trC(10, c1), trA(5, L1)}, T, T),
    rule(K::quad, trC(30, c0),
         {trC(4, c0), trE(2, L2), trE(2, L0), trC(4, c1), trC(5, c0), trC(13, c0), trC(5, c1), trC(12, c0)}, T, T),
    rule(K::quad, trC(31, c0),
         {trE(2, L2), trC(7, c0), trC(7, c1), trE(2, L0), trC(6, c0), trC(11, c0), trC(6, c1), trC(13, c0)}, T, T),
    rule(K::quad, trC(23, c0),
         {trB(0, L1), trC(12, c0), trA(1, L1), trA(-1, L1), trC(18, c0), trC(24, c0), trA(0, L1), trE(0, L1)}, T, T),
    rule(K::quad, trC(19, c0),
         {trB(0, L1), trB(2, L1), trC(13, c0), trC(12, c0), trB(1, L1), trC(20, c0), trC(30, c0), trC(18, c0)}, T, T),
    rule(K::quad, trC(25, c0),
         {trC(12, c0), trC(13, c0), trA(3, L1), trA(1, L1), trC(30, c0), trC(26, c0), trA(2, L1), trC(24, c0)}, T, T),
    rule(K::quad, trC(21, c0),
         {trB(2, L1), trB(4, L1), trC(11, c0), trC(13, c0), trB(3, L1), trC(22, c0), trC(31, c0), trC(20, c0)}, T, T),
    rule(K::quad, trC(27, c0),
         {trC(13, c0), trC(11, c0), trA(5, L1), trA(3, L1), trC(31, c0), trC(28, c0), trA(4, L1), trC(26, c0)}, T, T),
    rule(K::quad, trC(29, c0),
         {trC(11, c0), trB(4, L1), trA(7, L1), trA(5, L1), trC(22, c0), trE(4, L1), trA(6, L1), trC(28, c0)}, T, T),
};

// Table 1 of the corner row into column c1, then table 2 of the mid row
// into column c0.
const Trrule trrules3[22] = {
    rule(K::blend13, trC(3, c1), {trA(2, L0), trB(0, L0), trB(2, L0)}),
    rule(K::blend23, trC(5, c1), {trA(4, L0), trB(0, L0), trB(2, L0)}),
    rule(K::half, trC(1, c1), {trB(0, L0), trC(3, c1)}),
    rule(K::half, trC(2, c1), {trB(2, L0), trC(5, c1)}),
    rule(K::half, trC(4, c1), {trC(3, c1), trC(5, c1)}),
    rule(K::half, trC(6, c1), {trA(2, L0), trC(3, c1)}),
    rule(K::half, trC(7, c1), {trA(4, L0), trC(5, c1)}),
    rule(K::quad, trE(1, L0),
         {trA(2, L0), trA(4, L0), trC(5, c1), trC(3, c1), trA(3, L0), trC(7, c1), trC(4, c1), trC(6, c1)}, T),
    rule(K::quad, trC(10, c1),
         {trC(3, c1), trC(5, c1), trB(2, L0), trB(0, L0), trC(4, c1), trC(2, c1), trB(1, L0), trC(1, c1)}, T),
    rule(K::quad, trC(11, c1),
         {trA(0, L0), trA(2, L0), trC(3, c1), trB(0, L0), trA(1, L0), trC(6, c1), trC(1, c1), trE(0, L0)}, T),
    rule(K::quad, trC(12, c1),
         {trA(4, L0), trA(6, L0), trB(2, L0), trC(5, c1), trA(5, L0), trE(2, L0), trC(2, c1), trC(7, c1)}, T),
    rule(K::half, trC(9, c0), {trC(3, c0), trC(3, c1)}, false, T),
    rule(K::half, trC(8, c0), {trC(5, c0), trC(5, c1)}, false, T),
    rule(K::quad, trC(13, c0),
         {trB(0, L2), trB(0, L0), trC(3, c1), trC(3, c0), trB(0, L1), trC(1, c0), trC(1, c1), trC(9, c0)}, T, T),
    rule(K::quad, trC(18, c0),
         {trA(2, L2), trA(2, L0), trC(3, c1), trC(3, c0), trA(2, L1), trC(6, c0), trC(6, c1), trC(9, c0)}, T, T),
    rule(K::quad, trC(16, c0),
         {trC(3, c0), trC(3, c1), trC(5, c1), trC(5, c0), trC(4, c0), trC(4, c1), trC(9, c0), trC(8, c0)}, T, T),
    rule(K::quad, trC(19, c0),
         {trA(4, L2), trA(4, L0), trC(5, c1), trC(5, c0), trA(4, L1), trC(7, c0), trC(7, c1), trC(8, c0)}, T, T),
    rule(K::quad, trC(15, c0),
         {trB(2, L2), trB(2, L0), trC(5, c1), trC(5, c0), trB(2, L1), trC(2, c0), trC(2, c1), trC(8, c0)}, T, T),
    // Bodies: corners, mid-side nodes, face centres.
    rule(K::body, trC(17, c0),
         {trB(0, L2), trA(2, L2), trA(0, L2), trC(3, c0), trB(0, L0), trA(2, L0), trA(0, L0), trC(3, c1),
          trB(0, L1), trA(2, L1), trC(9, c0), trA(0, L1), trC(1, c0), trC(1, c1), trC(6, c0), trC(6, c1),
          trA(1, L2), trA(1, L0), trE(0, L2), trE(0, L0),
          trC(13, c0), trC(18, c0), trC(11, c0), trC(11, c1), trA(1, L1), trE(0, L1)}, T, T),
    rule(K::body, trC(14, c0),
         {trB(0, L2), trB(2, L2), trC(3, c0), trC(5, c0), trB(0, L0), trB(2, L0), trC(3, c1), trC(5, c1),
          trB(0, L1), trB(2, L1), trC(9, c0), trC(8, c0), trC(1, c0), trC(1, c1), trC(2, c0), trC(2, c1),
          trC(4, c0), trC(4, c1), trB(1, L2), trB(1, L0),
          trC(13, c0), trC(15, c0), trC(16, c0), trC(10, c0), trC(10, c1), trB(1, L1)}, T, T),
    rule(K::body, trC(20, c0),
         {trA(4, L2), trA(6, L2), trB(2, L2), trC(5, c0), trA(4, L0), trA(6, L0), trB(2, L0), trC(5, c1),
          trA(4, L1), trA(6, L1), trB(2, L1), trC(8, c0), trC(2, c0), trC(2, c1), trC(7, c0), trC(7, c1),
          trA(5, L2), trA(5, L0), trE(2, L2), trE(2, L0),
          trC(15, c0), trC(19, c0), trC(12, c0), trC(12, c1), trA(5, L1), trE(2, L1)}, T, T),
    rule(K::body, trE(1, L1),
         {trA(2, L2), trA(4, L2), trC(3, c0), trC(5, c0), trA(2, L0), trA(4, L0), trC(3, c1), trC(5, c1),
          trA(2, L1), trA(4, L1), trC(9, c0), trC(8, c0), trC(4, c0), trC(4, c1), trC(6, c0), trC(6, c1),
          trC(7, c0), trC(7, c1), trA(3, L2), trA(3, L0),
          trC(16, c0), trC(18, c0), trC(19, c0), trE(1, L2), trE(1, L0), trA(3, L1)}, T, T),
};

// Each row is a ring of four corners, then the mid-side nodes of edges 1-2, 2-3, 3-4 and 4-1, then
// the centre, which only the 9-node form reads. All points lie in plane l, since faces() calls
// with l = 1. With u = 1, A(-1) to A(7) are fine positions 1 to 9 and B(0) to B(4) coarse
// positions 1 to 5. The row order fixes the bits of trskipf2first and trskipf2last.
const Trrowface trfaces2[6] = {
    {trA(-1, L0), trA(1, L0), trC(4, c1), trB(0, L0), trA(0, L0), trC(8, c1), trC(1, c1), trE(0, L0), trE(1, L0)},
    {trC(4, c1), trE(2, L0), trB(2, L0), trB(0, L0), trC(5, c1), trC(2, c1), trB(1, L0), trC(1, c1), trC(14, c1)},
    {trA(1, L0), trA(3, L0), trE(2, L0), trC(4, c1), trA(2, L0), trC(9, c1), trC(5, c1), trC(8, c1), trC(16, c1)},
    {trE(2, L0), trC(7, c1), trB(4, L0), trB(2, L0), trC(6, c1), trC(3, c1), trB(3, L0), trC(2, c1), trC(15, c1)},
    {trA(3, L0), trA(5, L0), trC(7, c1), trE(2, L0), trA(4, L0), trC(10, c1), trC(6, c1), trC(9, c1), trC(17, c1)},
    {trA(5, L0), trA(7, L0), trB(4, L0), trC(7, c1), trA(6, L0), trE(4, L0), trC(3, c1), trC(10, c1), trE(3, L0)},
};

// Laid out as trfaces2, but a unit spans three fine elements: with u = 1, A(0) to A(6) are fine
// positions 1 to 7. The coarse-side face comes second here, whereas the coarse-side brick is third
// in trbricks3.
const Trrowface trfaces3[4] = {
    {trA(0, L0), trA(2, L0), trC(3, c1), trB(0, L0), trA(1, L0), trC(6, c1), trC(1, c1), trE(0, L0), trC(11, c1)},
    {trC(3, c1), trC(5, c1), trB(2, L0), trB(0, L0), trC(4, c1), trC(2, c1), trB(1, L0), trC(1, c1), trC(10, c1)},
    {trA(2, L0), trA(4, L0), trC(5, c1), trC(3, c1), trA(3, L0), trC(7, c1), trC(4, c1), trC(6, c1), trE(1, L0)},
    {trA(4, L0), trA(6, L0), trB(2, L0), trC(5, c1), trA(5, L0), trE(2, L0), trC(2, c1), trC(7, c1), trC(12, c1)},
};

namespace {
using F = Trvolface;
}  // namespace

// For each brick, the faces that can lie on the block's boundary. brick() still tests each one
// with set(), so firstplane counts only in the slab with l = 3 and lastplane only when l is the
// last fine row. A row must match the brick of the same index in trbricks2.
const Trfaces trfacelist2a[6] = {
    {4, {F::firstside, F::firstplane, F::lastplane, F::fine}}, {3, {F::firstplane, F::lastplane, F::coarse}},
    {3, {F::firstplane, F::lastplane, F::fine}},               {4, {F::lastside, F::firstplane, F::lastplane, F::fine}},
    {3, {F::firstplane, F::lastplane, F::coarse}},             {3, {F::firstplane, F::lastplane, F::fine}}};
// Holds the same faces as trfacelist2a for every brick. Only the second brick differs, listing
// coarse first, which changes the order in which its faces reach trwrface2.
const Trfaces trfacelist2b[6] = {
    {4, {F::firstside, F::firstplane, F::lastplane, F::fine}}, {3, {F::coarse, F::firstplane, F::lastplane}},
    {3, {F::firstplane, F::lastplane, F::fine}},               {4, {F::lastside, F::firstplane, F::lastplane, F::fine}},
    {3, {F::firstplane, F::lastplane, F::coarse}},             {3, {F::firstplane, F::lastplane, F::fine}}};
// Serves both trvol2a and trvol2b. The rows follow trbricks3, so coarse belongs to the third row,
// the coarse-side brick.
const Trfaces trfacelist3[4] = {{4, {F::firstside, F::firstplane, F::lastplane, F::fine}},
                                {3, {F::firstplane, F::lastplane, F::fine}},
                                {3, {F::firstplane, F::lastplane, F::coarse}},
                                {4, {F::lastside, F::firstplane, F::lastplane, F::fine}}};

// Entry e of trvol2b's numbering is the point trmirror[e - 1] of trvol2a's; for example entry 2
// reads point 4. It turns the corner ring 1, 2, 3, 4 into 1, 4, 3, 2 and moves the mid-side and
// centre entries to match. The map is its own inverse. Face types are not mapped, because brick()
// looks up their points in trvol2a's entries directly.
const int trmirror[29] = {1,  4,  3,  2,  5,  8,  7,  6,  12, 11, 10, 9,  16, 15, 14,
                          13, 17, 20, 19, 18, 21, 22, 25, 26, 23, 24, 27, 28, 29};

// Order in which a brick's points get nodes, and so the order of new node numbers. The first 20
// values cover entries 1 to 20 and serve the 20-node form alone; the last seven are added for 27
// nodes. Entries 21 and 22 must stay out, because make() would follow a null grid pointer there.
const int trorder2a[27] = {5,  6,  2,  1,  8,  7,  3,  4,  13, 18, 9,  17, 15, 19,
                           11, 20, 16, 14, 10, 12, 23, 24, 25, 26, 27, 28, 29};
// Used for the first brick of a ratio 2 unit in trvol2b. The values are mirrored entries: passed
// through trmirror they visit the points as trorder2a does, except that entry 9 comes after 17 and
// 15 instead of before them.
const int trorder2b1[27] = {5,  8,  4,  1,  6,  7,  3,  2,  16, 20, 17, 14, 12, 19,
                            10, 18, 13, 15, 11, 9,  25, 26, 23, 24, 27, 28, 29};
// Used for the other bricks of trvol2b. Through trmirror the first 20 values give exactly the
// order of trorder2a; in the 27-node form, points 25 and 26 then come before 23 and 24.
const int trorder2b[27] = {5,  8,  4,  1,  6,  7,  3,  2,  16, 20, 12, 17, 14, 19,
                           10, 18, 13, 15, 11, 9,  23, 24, 25, 26, 27, 28, 29};

// Bricks 1-6 (bits 0-5); bricks 1-6 stand on F1, F2, F3, F6, F4, F5.
const unsigned trskip2first[4] = {0, 0b000001, 0b000111, 0b110111};
// Indexed by s11 / 2, the number of fine elements cut from the end of the last unit. Index 1 drops
// brick 4, the last fine element; index 2 drops bricks 4 to 6, coarse brick included; index 3
// leaves only brick 1. When the range lies in one unit, this mask is or-ed with the first one.
const unsigned trskip2last[4] = {0, 0b001000, 0b111000, 0b111110};
// The same cuts as trskip2first in face order. Brick 4 stands on the sixth face, so index 3 keeps
// bit 5 here where the brick mask keeps bit 3.
const unsigned trskipf2first[4] = {0, 0b000001, 0b000111, 0b011111};
// Cutting one element from the end drops the sixth face, bit 5, not bit 3 as for bricks.
const unsigned trskipf2last[4] = {0, 0b100000, 0b111000, 0b111110};
// Bricks A, B, D, C (bits 0-3); faces A, D, B, C (bits 0-3).
const unsigned trskip3first[3] = {0, 0b0001, 0b0111};
// Index 1 drops the third fine element; index 2 leaves only the first.
const unsigned trskip3last[3] = {0, 0b1000, 0b1110};
// Equal to the brick masks although the two middle rows are swapped between the tables, because
// bits 1 and 2 are always dropped or kept together. A mask that split them would need separate
// values.
const unsigned trskipf3first[3] = {0, 0b0001, 0b0111};
const unsigned trskipf3last[3] = {0, 0b1000, 0b1110};

// Slots of grid C taken by one unit, the stride of q from unit to unit. It must equal the highest
// C slot used by the rules of that form, or units would overwrite each other: for ratio 2, slots 1
// to 13 serve 20 nodes and 14 to 31 are added for 27; for ratio 3, 1 to 9 and then 10 to 20.
hxint trslots(hxint ratio, bool tri) { return ratio == 2 ? (tri ? 31 : 13) : (tri ? 20 : 9); }

// Turns the odd fine positions a10 to a11 into the units to walk, the cut codes of the end units
// and the first slot. For ratio 2, a10 = 3 and a11 = 13 give units 1 and 5, s10 = 2 and s11 = 4.
// Where a10 equals a11, either last comes out below first or the two skip masks cover every brick,
// so nothing is made.
Trrange2 trrange2(hxint ratio, hxint a10, hxint a11, bool tri) {
  Trrange2 g;
  const hxint n = trslots(ratio, tri);
  if (ratio == 2) {
    // Twice the number of fine elements of the first unit that lie before the range; a10 = 5 gives
    // 4, so bricks 1 to 3 are skipped.
    g.s10 = 2 * (((a10 - 1) / 2) % 4);
    // Twice the elements missing after the range. The outer remainder turns 8 into 0 when the
    // range ends on a unit boundary, as at a11 = 9; without it the mask index would be 4, past the
    // table.
    g.s11 = (8 - 2 * (((a11 - 1) / 2) % 4)) % 8;
    // A unit spans 8 fine and 4 coarse intervals, and u is its first coarse position: a10 = 13
    // lies in the unit from fine position 9, so first = 5.
    g.first = 4 * ((a10 - 1) / 8) + 1;
    // Rounds up to the unit holding the last element: a11 = 9 gives 1, a11 = 11 gives 5. For a11 =
    // 1 it gives -3, and the loops do not run.
    g.last = 4 * ((a11 + 5) / 8) - 3;
    // Skips the slots of the units before the range, so that blocks along one transition face use
    // their own parts of grid C.
    g.q0 = n * ((a10 - 1) / 8);
  } else {
    // Cut codes by element count modulo 3. The end table is the complement: a remainder of 1
    // leaves two elements missing (4), a remainder of 2 leaves one (2).
    static constexpr hxint start[3] = {0, 2, 4}, end[3] = {0, 4, 2};
    g.s10 = start[((a10 - 1) / 2) % 3];
    g.s11 = end[((a11 - 1) / 2) % 3];
    // Whole units before the range, at 6 fine intervals each. This local name hides the column
    // offset c0 above.
    const hxint c0 = (a10 - 1) / 6;
    g.first = 2 * c0 + 1;
    // Rounds up as in the ratio 2 case: a11 = 7 gives 1 and a11 = 9 gives 3, the second unit.
    g.last = 2 * ((a11 + 3) / 6) - 1;
    g.q0 = n * c0;
  }
  return g;
}

// Length of grid C along m for a whole face of nf fine positions. generate() refuses a smaller
// grid for its own range, using the same unit count.
hxint trvol2slots(hxint ratio, hxint nf, bool tri) {
  const Trrange2 g = trrange2(ratio, 1, nf, tri);
  // Converts the last unit's coarse position back to a number of units: in the 20-node form, ratio
  // 2 with nf = 17 has last = 5, hence 2 units and 26 slots; nf = 1 gives 0.
  return ratio == 2 ? trslots(2, tri) * ((g.last + 3) / 4) : trslots(3, tri) * ((g.last + 1) / 2);
}

}  // namespace hx
