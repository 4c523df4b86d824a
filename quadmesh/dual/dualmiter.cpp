// The miter templates: see dualmiter.h.
#include "quadmesh/dual/dualmiter.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <span>

#include "quadmesh/dual/dualbasic.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// Table code for a link to cell c. Codes below zero are cells and the rest are records, so C(0) =
// -1 stays apart from record 0; the same formula turns the code back, -1 - (-5) = 4.
constexpr int C(int c) { return -1 - c; }

// Cell i at the weighted sum of the records' u, v (weight row i, records
// from s).
void weigh(std::vector<Qmcell*>& c, const std::vector<Qmfnode>& w, hxint s,
           const std::vector<std::vector<double>>& f) {
  const hxint n = static_cast<hxint>(w.size());
  for (std::size_t i = 0; i < c.size(); ++i) {
    double u = 0.0, v = 0.0;
    // Weight k belongs to the k-th record counted from s, not to w[k]; pmod wraps the walk past
    // the last record. The sum isn't divided, so a row has to add up to 1 to give a mean.
    for (hxint k = 0; k < n; ++k) u += f[i][at(k)] * w[at(pmod(s + k, n))].u, v += f[i][at(k)] * w[at(pmod(s + k, n))].v;
    c[i]->u = u, c[i]->v = v;
  }
}

// Weights: hi on the records own (each row), lo on the others.
std::vector<std::vector<double>> weights(hxint n, const std::vector<std::vector<int>>& own, double hi, double lo) {
  // An empty own row stays at lo throughout, for the caller to finish by hand.
  std::vector<std::vector<double>> f(own.size(), std::vector<double>(at(n), lo));
  for (std::size_t i = 0; i < own.size(); ++i)
    for (int k : own[i]) f[i][at(k)] = hi;
  return f;
}

}  // namespace

// Builds a template from its table: row i lists what the four sides of cell i lead to, going round
// the cell, with records counted from s. A chord enters a cell by side k and leaves by side k + 2,
// which is how pairs follow from the table. Returns the cells in row order with u, v still at zero
// for the caller to place.
std::vector<Qmcell*> dualfixed(std::vector<Qmfnode>& w, hxint s, Dualcells& cells, std::span<const std::array<int, 4>> table,
                           std::span<const std::array<int, 2>> pairs, hxint first, hxint parity) {
  const hxint n = static_cast<hxint>(w.size());
  const auto R = [&](int k) -> Qmfnode& { return w[at(pmod(s + k, n))]; };
  std::vector<Qmcell*> c;
  // All cells are made before any is linked, since a row may name a later one.
  for (std::size_t i = 0; i < table.size(); ++i) c.push_back(dualcell(cells, first + hxint(i), 0.0, 0.0, parity));
  for (std::size_t i = 0; i < table.size(); ++i)
    for (int k = 0; k < 4; ++k) {
      const int t = table[i][at(k)];
      if (t < 0) {
        sidecell(c[i], k, c[at(-1 - t)]);
        continue;
      }
      // Bit 0 of the record's flags survives the linking: it is read before sidebnd and put back
      // after it, while the other bits stay as sidebnd leaves them.
      const unsigned keep = R(t).flags & 1u;
      sidebnd(c[i], k, &R(t));
      R(t).flags = (R(t).flags & ~1u) | keep;
    }
  // Each pair is the two ends of one chord, entered both ways by node.
  for (const auto& p : pairs) {
    R(p[0]).partner = R(p[1]).node;
    R(p[1]).partner = R(p[0]).node;
  }
  return c;
}

// Puts the whole template on one u, v point, the mean of the records, so at first only the links
// tell its cells apart. w must not be empty, as its size is the divisor.
void dualatmean(std::vector<Qmcell*>& c, const std::vector<Qmfnode>& w) {
  double u = 0.0, v = 0.0;
  for (const Qmfnode& r : w) u += r.u, v += r.v;
  const double m = static_cast<double>(w.size());
  for (Qmcell* x : c) x->u = u / m, x->v = v / m;
}

// Four cells, one to a record, form a ring round a fifth. Numbers start just after the four
// records and count is set, not added to, so its earlier value is neither used nor kept.
void gendualmiter45(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity) {
  assert(w.size() == 4);
  static constexpr std::array<std::array<int, 4>, 5> t = {
      {{0, C(1), C(4), C(3)}, {1, C(2), C(4), C(0)}, {2, C(3), C(4), C(1)}, {3, C(0), C(4), C(2)}, {C(0), C(1), C(2), C(3)}}};
  std::vector<Qmcell*> c = dualfixed(w, s, cells, t, {}, 4, parity);
  // Each outer row sums to 0.4 + 3 * 0.2 = 1, pulling the cell towards its own record; the middle
  // cell takes the plain mean.
  std::vector<std::vector<double>> f = weights(4, {{0}, {1}, {2}, {3}}, 0.4, 0.2);
  f.push_back({0.25, 0.25, 0.25, 0.25});
  weigh(c, w, s, f);
  count = 5;
}

// Three cells that all touch one another, each holding two successive records. It numbers from 6 +
// count and adds to count, so cells already counted keep their numbers.
void gendualmiter63(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity) {
  assert(w.size() == 6);
  static constexpr std::array<std::array<int, 4>, 3> t = {{{0, 1, C(1), C(2)}, {2, 3, C(2), C(0)}, {4, 5, C(0), C(1)}}};
  // Record 0 enters cell 0 by side 0 and leaves by side 2 into cell 1, where C(0) is side 3 and
  // the opposite side 1 is record 3: hence the pair 0, 3.
  static constexpr std::array<std::array<int, 2>, 3> p = {{{0, 3}, {1, 4}, {2, 5}}};
  std::vector<Qmcell*> c = dualfixed(w, s, cells, t, p, 6 + count, parity);
  weigh(c, w, s, weights(6, {{0, 1}, {2, 3}, {4, 5}}, 0.3, 0.1));
  count += 3;
}

void gendualmiter64(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity) {
  assert(w.size() == 6);
  static constexpr std::array<std::array<int, 4>, 4> t = {
      {{0, C(1), C(3), 5}, {1, C(2), C(3), C(0)}, {2, 3, C(3), C(1)}, {4, C(0), C(1), C(2)}}};
  static constexpr std::array<std::array<int, 2>, 3> p = {{{0, 2}, {1, 4}, {3, 5}}};
  std::vector<Qmcell*> c = dualfixed(w, s, cells, t, p, 6, parity);
  std::vector<std::vector<double>> f = weights(6, {{0, 5}, {}, {2, 3}, {}}, 0.3, 0.1);
  // Cells 1 and 3 hold a single record, so it gets 0.5 and the other five 0.1 each, which again
  // makes 1.
  f[1][1] = 0.5, f[3][4] = 0.5;
  weigh(c, w, s, f);
  count = 4;
}

// Cells 0 to 5 form a ring, one to a record, round the three mutually linked cells 6, 7 and 8.
void gendualmiter69(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity) {
  assert(w.size() == 6);
  static constexpr std::array<std::array<int, 4>, 9> t = {{{0, C(1), C(6), C(5)},
                                                            {1, C(2), C(7), C(0)},
                                                            {2, C(3), C(7), C(1)},
                                                            {3, C(4), C(8), C(2)},
                                                            {4, C(5), C(8), C(3)},
                                                            {5, C(0), C(6), C(4)},
                                                            {C(5), C(0), C(7), C(8)},
                                                            {C(6), C(1), C(2), C(8)},
                                                            {C(7), C(3), C(4), C(6)}}};
  static constexpr std::array<std::array<int, 2>, 3> p = {{{0, 3}, {1, 4}, {2, 5}}};
  std::vector<Qmcell*> c = dualfixed(w, s, cells, t, p, 6, parity);
  dualatmean(c, w);
  count = 9;
}

void gendualmiter86(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity) {
  assert(w.size() == 8);
  static constexpr std::array<std::array<int, 4>, 6> t = {{{2, 3, C(1), C(5)},
                                                            {4, C(2), C(5), C(0)},
                                                            {5, C(3), C(5), C(1)},
                                                            {6, 7, C(4), C(2)},
                                                            {0, 1, C(5), C(3)},
                                                            {C(1), C(2), C(4), C(0)}}};
  // These must agree with the table: record 3 goes through cell 0, the inner cell 5 and cell 2 to
  // come out at record 5.
  static constexpr std::array<std::array<int, 2>, 4> p = {{{0, 4}, {1, 6}, {2, 7}, {3, 5}}};
  std::vector<Qmcell*> c = dualfixed(w, s, cells, t, p, 8 + count, parity);
  dualatmean(c, w);
  count += 6;
}

void gendualmiter109(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity) {
  assert(w.size() == 10);
  static constexpr std::array<std::array<int, 4>, 9> t = {{{0, 1, C(1), C(6)},
                                                            {2, C(8), C(6), C(0)},
                                                            {3, 4, C(3), C(8)},
                                                            {5, C(4), C(8), C(2)},
                                                            {6, C(5), C(7), C(3)},
                                                            {7, 8, C(7), C(4)},
                                                            {9, C(0), C(1), C(7)},
                                                            {C(5), C(6), C(8), C(4)},
                                                            {C(2), C(3), C(7), C(1)}}};
  // The chord from record 0 crosses cells 0, 1, 8 and 3 and ends at record 5.
  static constexpr std::array<std::array<int, 2>, 5> p = {{{0, 5}, {1, 6}, {2, 9}, {3, 8}, {4, 7}}};
  std::vector<Qmcell*> c = dualfixed(w, s, cells, t, p, 10 + count, parity);
  dualatmean(c, w);
  count += 9;
}

// Builds the three-cell core on six of the records, then lets qmdualbuild add the remaining chords
// in bundles of o - 1, t - 1 and u - 1. All three widths count the core's own chord, so each is at
// least 1.
void gendualmiter(std::vector<Qmfnode>& w, hxint s, Dualcells& cells, hxint& count, hxint o, hxint t, hxint u,
                  hxint& parity, hxint nocellflag) {
  const hxint n = static_cast<hxint>(w.size());
  assert(o >= 1 && t >= 1 && u >= 1 && n == 2 * (o + t + u));
  // The three corner pairs start at s, p2 and p4, with o + t, o + u and t + u records from one
  // start to the next. With o = 2, t = u = 1 there are 8 records and the pairs start at s, s + 3
  // and s + 6.
  const hxint p2 = pmod(s + o + t, n), p4 = pmod(p2 + o + u, n);
  const std::array<hxint, 6> pos = {pmod(s, n), pmod(s + 1, n), p2, pmod(p2 + 1, n), p4, pmod(p4 + 1, n)};
  // Partners as positions within the six; they are given here because this core table comes with
  // no pair list.
  const std::array<hxint, 6> part = {3, 4, 5, 0, 1, 2};
  std::vector<Qmfnode> L = duallocal(w, pos, part);
  static constexpr std::array<std::array<int, 4>, 3> core = {{{1, C(1), C(2), 0}, {2, 3, C(2), C(0)}, {4, 5, C(0), C(1)}}};
  (void)dualcore(cells, L, core, 6, 0.0, 0.0, parity);
  count += 3;
  // With all widths 1 the six records are the whole boundary and nothing is left to insert.
  if (o + t + u == 3) {
    dualattach(w, L, s, false);
    return;
  }
  const std::array<hxint, 3> ins = {1, 3, 5};
  // Entry i fills the gap after position ins[i], and its two counts sum to the records skipped
  // there. Each width occurs in two gaps, one for either end of its chords: o = 2, t = u = 1 gives
  // {1, 0}, {0, 1}, {0, 0}, for records s + 2 and s + 5.
  const std::array<std::array<hxint, 2>, 3> cnt = {{{o - 1, t - 1}, {u - 1, o - 1}, {t - 1, u - 1}}};
  const std::vector<Dualnew> rest = dualrest(w, pos);
  hxint nrec = 6;
  std::vector<Qmfnode> grown = qmdualbuild(ins, cnt, rest, L, cells, count, nrec, parity, nocellflag);
  // When qmdualbuild returns no records, those of the core are attached instead.
  dualattach(w, grown.empty() ? L : grown, s, false);
}

// Widens the six-cell template: its eight records are picked out of w, the template is built on
// that local list, and the other chords are inserted in bundles of c - 1, d - 1, e - 1 and f - 1.
void gendualmiter86x(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint c, hxint d, hxint e,
                     hxint f, hxint& parity, hxint nocellflag) {
  const hxint n = static_cast<hxint>(w.size());
  assert(c >= 1 && d >= 1 && e >= 1 && f >= 1 && n == 2 * (c + d + e + f));
  if (c + d + e + f == 4) {
    gendualmiter86(w, cells, count, s, parity);
    return;
  }
  // The steps leave gaps of c + d - 2, e - 1, e + f - 2, c - 1 and d + f - 2 records. With c = 2
  // and the rest 1, the ten records give positions 0, 1, 3, 4, 5, 6, 8, 9 from s, skipping 2 and
  // 7.
  const hxint p2 = pmod(s + c + d, n), p4 = pmod(p2 + 1 + e, n), p5 = pmod(p4 + e + f - 1, n), p6 = pmod(p5 + c, n);
  const std::array<hxint, 8> pos = {pmod(s, n), pmod(s + 1, n), p2, pmod(p2 + 1, n), p4, p5, p6, pmod(p6 + 1, n)};
  // No partners are given, since gendualmiter86 enters them from its own pairs.
  const std::array<hxint, 8> part = {-1, -1, -1, -1, -1, -1, -1, -1};
  std::vector<Qmfnode> L = duallocal(w, pos, part);
  gendualmiter86(L, cells, count, 0, parity);
  const std::array<hxint, 5> ins = {1, 3, 4, 5, 7};
  // A gap that takes the ends of one bundle only has 0 for its other count. The order has to match
  // ins and the gaps above.
  const std::array<std::array<hxint, 2>, 5> cnt = {{{c - 1, d - 1}, {e - 1, 0}, {f - 1, e - 1}, {0, c - 1}, {d - 1, f - 1}}};
  const std::vector<Dualnew> rest = dualrest(w, pos);
  hxint nrec = 8;
  std::vector<Qmfnode> grown = qmdualbuild(ins, cnt, rest, L, cells, count, nrec, parity, nocellflag);
  dualattach(w, grown.empty() ? L : grown, s, false);
}

// The same scheme for the nine-cell template with five widths; here the template is built on the
// local list even when all widths are 1.
void gendualmiter109x(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint a1, hxint a2,
                      hxint a3, hxint b1, hxint b2, hxint& parity, hxint nocellflag) {
  const hxint n = static_cast<hxint>(w.size());
  assert(a1 >= 1 && a2 >= 1 && a3 >= 1 && b1 >= 1 && b2 >= 1 && n == 2 * (a1 + a2 + a3 + b1 + b2));
  std::array<hxint, 10> pos{};
  // Each position is stepped from the one before, so changing a step moves all later ones. The
  // last lies b2 before s, closing the round of n records.
  pos[0] = pmod(s, n), pos[1] = pmod(s + 1, n), pos[2] = pmod(pos[1] + a1, n), pos[3] = pmod(pos[2] + a2 + a3 - 1, n);
  pos[4] = pmod(pos[3] + 1, n), pos[5] = pmod(pos[4] + b1, n), pos[6] = pmod(pos[5] + a1 + b2 - 1, n);
  pos[7] = pmod(pos[6] + b1, n), pos[8] = pmod(pos[7] + 1, n), pos[9] = pmod(pos[8] + a2 + a3 - 1, n);
  std::array<hxint, 10> part{};
  part.fill(-1);
  std::vector<Qmfnode> L = duallocal(w, pos, part);
  gendualmiter109(L, cells, count, 0, parity);
  if (a1 + a2 + a3 + b1 + b2 == 5) {
    dualattach(w, L, s, false);
    return;
  }
  const std::array<hxint, 7> ins = {1, 2, 4, 5, 6, 8, 9};
  // Seven gaps take the five bundles, each bundle in exactly two: a1 - 1 after positions 1 and 5,
  // b2 - 1 after 5 and 9.
  const std::array<std::array<hxint, 2>, 7> cnt = {
      {{a1 - 1, 0}, {a2 - 1, a3 - 1}, {b1 - 1, 0}, {b2 - 1, a1 - 1}, {0, b1 - 1}, {a3 - 1, a2 - 1}, {0, b2 - 1}}};
  const std::vector<Dualnew> rest = dualrest(w, pos);
  hxint nrec = 10;
  std::vector<Qmfnode> grown = qmdualbuild(ins, cnt, rest, L, cells, count, nrec, parity, nocellflag);
  dualattach(w, grown.empty() ? L : grown, s, true);
}

}  // namespace hx
