// The box templates with six, nine and twelve core cells: see
// dualboxturn.h. Each layout is data: the steps from one chosen position
// to the next, the partners of the local records, the core cells' links
// and the insertions with their conditions.
#include "quadmesh/dual/dualboxturn.h"

#include <algorithm>
#include <cassert>
#include <span>

#include "quadmesh/dual/dualbasic.h"

namespace hx {

namespace {

// Tells core cells from local records in one table of ints: entries of zero or more are local
// record numbers, negative ones core cells. C(0) is -1 and C(5) is -6, so cell 0 cannot be
// mistaken for record 0.
constexpr int C(int c) { return -1 - c; }

// One gap between neighbouring chosen positions. nstart + nend is the number of boundary positions
// the layout skips after local record `after`, and `when` holds exactly if that sum is above zero.
// Change a step and its insertion together, or records go missing from the count.
struct Ins {
  hxint after, nstart, nend;
  bool when;
};

// step, part and the records named in core share one numbering. The last gap, from the last
// position back to the first, has no step: it is what the others leave of n.
struct Layout {
  std::vector<hxint> step;  // step[0] from K, step[i] from position i-1
  // Pairs the two ends of each chord, so part[part[i]] == i. It must agree with the way the chord
  // runs through core.
  std::vector<hxint> part;
  // A view of one of the constant tables below, which outlive every Layout.
  std::span<const std::array<int, 4>> core;
  std::vector<Ins> ins;
};

// Row i holds the links of sides 0 to 3 of cell i. Links between cells stand in both rows, and
// each record stands once. A chord enters a side and leaves by the opposite one: record 0 enters
// cell 0 by side 0, passes cells 2 and 3 and leaves at record 6, which is part[0] of box4nA.
constexpr std::array<std::array<int, 4>, 6> core4n = {{{0, C(1), C(2), 9},
                                                        {1, 2, C(5), C(0)},
                                                        {C(0), C(4), C(3), 8},
                                                        {C(2), C(4), 6, 7},
                                                        {C(2), C(5), 5, C(3)},
                                                        {C(1), 3, 4, C(4)}}};

// The chord from record 8 to record 10 passes cells 4, 5 and 2 and turns back on side 4. Cell 5
// touches no record.
constexpr std::array<std::array<int, 4>, 9> core4oA = {{{0, C(1), C(2), 11},
                                                         {1, 2, C(6), C(0)},
                                                         {C(0), C(5), C(3), 10},
                                                         {C(2), C(5), C(4), 9},
                                                         {C(5), C(7), 8, C(3)},
                                                         {C(2), C(6), C(4), C(3)},
                                                         {C(1), 3, C(8), C(5)},
                                                         {C(8), 6, 7, C(4)},
                                                         {C(6), 4, 5, C(7)}}};

// Here the turning chord joins records 3 and 5, through cells 2, 5 and 4, on side 2.
constexpr std::array<std::array<int, 4>, 9> core4oB = {{{2, C(2), C(1), 1},
                                                         {11, 0, C(0), C(6)},
                                                         {C(3), C(5), C(0), 3},
                                                         {C(4), C(5), C(2), 4},
                                                         {C(5), C(3), 5, C(7)},
                                                         {C(4), C(6), C(2), C(3)},
                                                         {C(8), 10, C(1), C(5)},
                                                         {C(4), 6, 7, C(8)},
                                                         {C(7), 8, 9, C(6)}}};

// The turning chord joins records 9 and 11 on side 4, through cells 8, 5 and 3. Cells 5 and 6
// touch no record.
constexpr std::array<std::array<int, 4>, 12> core4mA = {{{0, C(1), C(2), 13},
                                                          {1, 2, C(7), C(0)},
                                                          {C(0), C(6), C(3), 12},
                                                          {C(2), C(5), C(4), 11},
                                                          {C(3), C(5), C(8), 10},
                                                          {C(3), C(6), C(8), C(4)},
                                                          {C(2), C(7), C(10), C(5)},
                                                          {C(1), 3, C(11), C(6)},
                                                          {C(5), C(9), 9, C(4)},
                                                          {C(8), C(10), 7, 8},
                                                          {C(6), C(11), 6, C(9)},
                                                          {C(7), 4, 5, C(10)}}};

// The turning chord joins records 4 and 6 on side 2, through cells 3, 5 and 8.
constexpr std::array<std::array<int, 4>, 12> core4mB = {{{2, C(2), C(1), 1},
                                                          {13, 0, C(0), C(7)},
                                                          {C(3), C(6), C(0), 3},
                                                          {C(4), C(5), C(2), 4},
                                                          {C(8), C(5), C(3), 5},
                                                          {C(8), C(6), C(3), C(4)},
                                                          {C(10), C(7), C(2), C(5)},
                                                          {C(11), 12, C(1), C(6)},
                                                          {C(5), C(4), 6, C(9)},
                                                          {C(10), C(8), 7, 8},
                                                          {C(6), C(9), 9, C(11)},
                                                          {C(10), 10, 11, C(7)}}};

// Splits the sides into runs of parallel chords. Each run keeps one chord as a local record pair,
// and the insertions carry the others. The callers' preconditions keep the runs that need a chord
// at one or more.
Layout layout(Dualboxform form, hxint a, hxint b, hxint c, hxint d) {
  switch (form) {
    case Dualboxform::box4nA: {
      const hxint t = c - a;
      // These values serve sides of length 2, where a / 3 or b / 3 would be 0 and give a count of
      // -1. With a = b = 2 and c = d = 3 all ten steps are 1 and nothing is inserted.
      hxint x1 = 0, x2 = 1, x3 = 1, y1 = 1, y2 = 0, y3 = 1;
      // x1 takes the remainder: a = 5 gives x3 = 1, x2 = 2, x1 = 2.
      if (a != 2) x3 = a / 3, x2 = (a - x3) / 2, x1 = a - x2 - x3;
      if (b != 2) y1 = b / 3, y3 = (b - y1) / 2, y2 = b - y1 - y3;
      return {{x1 + 1, x2, x3 + y1 - 1, y3, x3 + y2, t, x2, x1 + y2 + 1, y3, t},
              {6, 4, 9, 7, 1, 8, 0, 3, 5, 2},
              core4n,
              {{0, x2 - 1, 0, x2 > 1},
               {1, x3 - 1, y1 - 1, x3 + y1 > 2},
               {2, 0, y3 - 1, y3 > 1},
               {3, y2, x3 - 1, y2 > 0 || x3 > 1},
               {4, 0, t - 1, t > 1},
               {5, 0, x2 - 1, x2 > 1},
               {6, x1, y2, x1 > 0 || y2 > 0},
               {7, y3 - 1, 0, y3 > 1},
               {8, t - 1, 0, t > 1},
               {9, y1 - 1, x1, y1 > 1 || x1 > 0}}};
    }
    case Dualboxform::box4oA: {
      // m stops at b - 2 so that b2 and b3 each keep a segment. For a = 2, b = 5, d = 7: h = 1, m
      // = 1, b2 = b3 = 2; twelve of the 16 positions are chosen and four insertions of one record
      // each cover the rest.
      const hxint h = (d - b) / 2, a1 = a / 2, a2 = a - a1, m = std::min(h, b - 2), b2 = (b - m) / 2,
                  b3 = b - b2 - m;
      return {{a1, 1, a2 + b2 - 1, m, 1, b3 + a2 - 1, 1, a1 + b3 - 1, 1, h, m + h - 1, 1},
              {6, 5, 11, 9, 7, 1, 0, 4, 10, 3, 8, 2},
              core4oA,
              {{1, a2 - 1, b2 - 1, a2 + b2 > 2},
               {2, 0, m - 1, m > 1},
               {4, b3 - 1, a2 - 1, a2 + b3 > 2},
               {6, a1 - 1, b3 - 1, a1 + b3 > 2},
               {8, h - 1, 0, h > 1},
               {9, m - 1, h - 1, h + m > 2},
               {11, b2 - 1, a1 - 1, a1 + b2 > 2}}};
    }
    case Dualboxform::box4oB: {
      // As in form A with b and d exchanged; d >= 3 keeps m at one or more.
      const hxint h = (b - d) / 2, a1 = a / 2, a2 = a - a1, m = std::min(h, d - 2), d2 = (d - m) / 2,
                  d3 = d - d2 - m;
      return {{a1, 1, a2 + d2 - 1, 1, m + h - 1, h, 1, a2 + d3 - 1, 1, a1 + d3 - 1, 1, m},
              {8, 7, 11, 5, 10, 3, 9, 1, 0, 6, 4, 2},
              core4oB,
              {{1, a2 - 1, d2 - 1, a2 + d2 > 2},
               {3, h - 1, m - 1, h + m > 2},
               {4, 0, h - 1, h > 1},
               {6, d3 - 1, a2 - 1, d3 + a2 > 2},
               {8, a1 - 1, d3 - 1, a1 + d3 > 2},
               {10, m - 1, 0, m > 1},
               {11, d2 - 1, a1 - 1, d2 + a1 > 2}}};
    }
    case Dualboxform::box4mA: {
      // The halving of d - b - u is exact only when the four sides add up to an even number. Sides
      // 2, 3, 3, 6 give u = w = b1 = b2 = b3 = 1, the smallest box, with all 14 positions chosen.
      // b2 takes the remainder of b / 3.
      const hxint u = c - a, a1 = a / 2, a2 = a - a1, w = (d - b - u) / 2, b1 = b / 3, b3 = b / 3,
                  b2 = b - b1 - b3;
      return {{a1, 1, a2 + b1 - 1, b2, 1, b3 + a2 - 1, u, 1, a1 + b3 - 1, 1, w, b2 + w - 1, 1, u},
              {7, 5, 13, 10, 8, 1, 12, 0, 4, 11, 3, 9, 6, 2},
              core4mA,
              {{1, a2 - 1, b1 - 1, a2 + b1 > 2},
               {2, 0, b2 - 1, b2 > 1},
               {4, b3 - 1, a2 - 1, a2 + b3 > 2},
               {5, 0, u - 1, u > 1},
               {7, a1 - 1, b3 - 1, a1 + b3 > 2},
               {9, w - 1, 0, w > 1},
               {10, b2 - 1, w - 1, b2 + w > 2},
               {12, u - 1, 0, u > 1},
               {13, b1 - 1, a1 - 1, a1 + b1 > 2}}};
    }
    case Dualboxform::box4mB: {
      // The chosen positions start at a2 here, not a1, which matters when a is odd.
      const hxint u = c - a, a1 = a / 2, a2 = a - a1, w = (b - d - u) / 2, d1 = d / 3, d3 = d / 3,
                  d2 = d - d1 - d3;
      return {{a2, 1, a1 + d1 - 1, u, 1, w + d2 - 1, w, 1, a1 + d3 - 1, 1, u, a2 + d3 - 1, 1, d2},
              {10, 8, 13, 9, 6, 12, 4, 11, 1, 3, 0, 7, 5, 2},
              core4mB,
              {{1, a1 - 1, d1 - 1, a1 + d1 > 2},
               {2, 0, u - 1, u > 1},
               {4, w - 1, d2 - 1, w + d2 > 2},
               {5, 0, w - 1, w > 1},
               {7, d3 - 1, a1 - 1, d3 + a1 > 2},
               {9, u - 1, 0, u > 1},
               {10, a2 - 1, d3 - 1, a2 + d3 > 2},
               {12, d2 - 1, 0, d2 > 1},
               {13, d1 - 1, a2 - 1, d1 + a2 > 2}}};
    }
  }
  // Every enumerator returns above; only a value outside the enum gets this empty layout.
  return {};
}

// The common steps: local records at the chosen positions, the core cells
// at their mean, the chords the real sides need inserted, the result
// attached from the first chosen position.
void boxbuild(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, Dualboxform form, hxint K, hxint a, hxint b,
              hxint c, hxint d, hxint& parity, hxint nocellflag) {
  const hxint n = static_cast<hxint>(w.size());
  assert(a >= 1 && b >= 1 && c >= 1 && d >= 1 && a + b + c + d == n);
  const Layout l = layout(form, a, b, c, d);
  // Works out the same layout again from the same arguments, so plan.pos matches l.part entry by
  // entry.
  const Dualboxplan plan = dualboxplan(form, n, K, a, b, c, d);
  std::vector<Qmfnode> L = duallocal(w, plan.pos, l.part);
  // The mean is taken over the chosen records only, not over the whole boundary.
  double u = 0.0, v = 0.0;
  for (const Qmfnode& r : L) u += r.u, v += r.v;
  const hxint nloc = static_cast<hxint>(L.size());
  (void)dualcore(cells, L, l.core, nloc, u / double(nloc), v / double(nloc), parity);
  // Must be set before qmdualbuild, which receives count and adds its own cells to it.
  count = static_cast<hxint>(l.core.size());
  // The chosen positions already cover the boundary, so every insertion condition is false.
  if (n == nloc) {
    dualattach(w, L, plan.pos[0], false);
    return;
  }
  const std::vector<Dualnew> rest = dualrest(w, plan.pos);
  hxint nrec = nloc;
  // L and cells must already carry the core links here, since the further chords are built onto
  // them.
  std::vector<Qmfnode> grown = qmdualbuild(plan.after, plan.counts, rest, L, cells, count, nrec, parity, nocellflag);
  dualattach(w, grown.empty() ? L : grown, plan.pos[0], false);
}

}  // namespace

Dualboxplan dualboxplan(Dualboxform form, hxint n, hxint K, hxint a, hxint b, hxint c, hxint d) {
  const Layout l = layout(form, a, b, c, d);
  Dualboxplan p;
  hxint at0 = K;
  // Each step counts from the position just stored, wrapping at n. K may be n or more, as the
  // dispatcher passes n + K. With n = 16, K = 5 and the box4oA example above, the positions run 6,
  // 7, 9, 10, 11, 13, 14, 0 and on.
  for (hxint s : l.step) p.pos.push_back(at0 = pmod(at0 + s, n));
  // after and counts grow together, so equal indices belong to the same insertion.
  for (const Ins& i : l.ins)
    if (i.when) p.after.push_back(i.after), p.counts.push_back({i.nstart, i.nend});
  return p;
}

void gendualbox4n(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint K, hxint a, hxint b, hxint c,
                  hxint d, hxint& parity, hxint nocellflag) {
  // The dispatcher tests the same conditions before calling, since an assert is gone in a build
  // with NDEBUG.
  assert(a < c && b < d && c - a == d - b && a >= 2 && b >= 2);
  boxbuild(w, cells, count, Dualboxform::box4nA, K, a, b, c, d, parity, nocellflag);
}

void gendualbox4o(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint K, hxint a, hxint b, hxint c,
                  hxint d, hxint& parity, hxint nocellflag) {
  // b == d would leave no chord to turn back (h = 0), and an odd difference would lose a segment
  // in the halving.
  assert(a == c && a >= 2 && b >= 5 && b != d && (b < d || d >= 3) && (b - d) % 2 == 0);
  boxbuild(w, cells, count, b < d ? Dualboxform::box4oA : Dualboxform::box4oB, K, a, b, c, d, parity, nocellflag);
}

void gendualbox4m(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint K, hxint a, hxint b, hxint c,
                  hxint d, hxint& parity, hxint nocellflag) {
  // A shorter side of at least 3 keeps its thirds from being 0, and the strict inequality leaves
  // segments over for the turning chords.
  assert(a < c && b != d && c - a < std::max(b - d, d - b) && a >= 2 && c >= 3 && std::min(b, d) >= 3 &&
         std::max(b, d) >= 6);
  boxbuild(w, cells, count, b < d ? Dualboxform::box4mA : Dualboxform::box4mB, K, a, b, c, d, parity, nocellflag);
}

}  // namespace hx
