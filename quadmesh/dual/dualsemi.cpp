// The semidisk and tear templates: see dualsemi.h.
#include "quadmesh/dual/dualsemi.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>

#include "quadmesh/dual/dualbasic.h"

namespace hx {

namespace {

// Lays small fixed cores of four-sided cells inside a closed run of records w and widens them to
// its length. The semidisk and tear generators gather six or eight records of w into a local list,
// build the core on it with dualcore and attach the result to w. When records are left over, grow
// inserts them by counts per gap, and count must already hold the core's cells by then.
// gendualtear also places its core cells itself, while gendualtear66 links six cells straight to
// w's own records.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// In a core row an entry of 0 or more is a local record and a negative one a cell, C(0) being -1.
// Slots 0 and 2 face each other, as do 1 and 3.
constexpr int C(int c) { return -1 - c; }

// The local records grown by the insertions and attached at q.
void grow(std::vector<Qmfnode>& w, std::vector<Qmfnode>& L, std::span<const hxint> pos,
          std::span<const hxint> ins, std::span<const std::array<hxint, 2>> cnt, Dualcells& cells, hxint& count,
          hxint& parity, hxint nocellflag, hxint q, bool keep) {
  const std::vector<Dualnew> rest = dualrest(w, pos);
  hxint nrec = static_cast<hxint>(L.size());
  // If nothing comes back, the local records themselves are attached below.
  std::vector<Qmfnode> grown = qmdualbuild(ins, cnt, rest, L, cells, count, nrec, parity, nocellflag);
  dualattach(w, grown.empty() ? L : grown, q, keep);
}

}  // namespace

void gendualsemidisk(std::vector<Qmfnode>& w, hxint s, hxint n, Dualcells& cells, hxint& count, hxint k1, hxint k2,
                     hxint k3, hxint& parity, hxint nocellflag) {
  // Each k is counted twice round the boundary, hence the even n. With s = 0, k1 = 2 and k2 = k3 =
  // 1, n is 8 and the positions are 0, 1, 3, 5, 6, 7, which leaves 2 and 4 to insert.
  assert(k1 >= 1 && k2 >= 1 && k3 >= 1 && n == 2 * (k1 + k2 + k3));
  const hxint p2 = pmod(s + k1 + k2, n), p3 = pmod(p2 + k1, n), p4 = pmod(p3 + 1, n);
  const std::array<hxint, 6> pos = {pmod(s, n), pmod(s + 1, n), p2, p3, p4, pmod(p4 + k3, n)};
  // Partners as local indices, fixed by the core below: record 1 enters cell 0, crosses cells 3
  // and 2 and leaves by record 3. The two tables must change together.
  const std::array<hxint, 6> part = {4, 3, 5, 1, 0, 2};
  std::vector<Qmfnode> L = duallocal(w, pos, part);
  static constexpr std::array<std::array<int, 4>, 4> core = {
      {{1, C(1), C(3), 0}, {2, C(2), C(3), C(0)}, {4, C(3), C(1), 3}, {5, C(0), C(1), C(2)}}};
  (void)dualcore(cells, L, core, 6, 0.0, 0.0, parity);
  count = 4;
  // Below 4 all three are 1, so the six positions use up the boundary and nothing is left to
  // insert.
  if (k1 + k2 + k3 < 4) {
    dualattach(w, L, s, false);
    return;
  }
  const std::array<hxint, 4> ins = {1, 2, 4, 5};
  // Each pair adds up to the records skipped after its local record: k1 + k2 - 2 after record 1,
  // k1 - 1 after record 2. Together they make n - 6.
  const std::array<std::array<hxint, 2>, 4> cnt = {{{k1 - 1, k2 - 1}, {0, k1 - 1}, {k3 - 1, 0}, {k2 - 1, k3 - 1}}};
  grow(w, L, pos, ins, cnt, cells, count, parity, nocellflag, s, true);
}

void gendualsemidisk2(std::vector<Qmfnode>& w, hxint s, hxint n, Dualcells& cells, hxint& count, hxint& parity,
                      hxint nocellflag) {
  assert(n == 6 || (n >= 8 && n % 2 == 0));
  if (n == 6) {
    std::array<hxint, 6> pos{};
    for (hxint k = 0; k < 6; ++k) pos[at(k)] = pmod(s + k, n);
    std::array<hxint, 6> part{};
    // Partners are read from w rather than from a fixed table, so what the records hold on entry
    // passes on to the core.
    for (hxint k = 0; k < 6; ++k) part[at(k)] = w[at(pos[at(k)])].partner;
    std::vector<Qmfnode> L = duallocal(w, pos, part);
    double u = 0.0, v = 0.0;
    for (const Qmfnode& r : L) u += r.u / 6.0, v += r.v / 6.0;
    static constexpr std::array<std::array<int, 4>, 5> core = {{{2, 3, C(1), C(4)},
                                                                 {C(0), 4, C(2), C(4)},
                                                                 {C(1), 5, C(3), C(4)},
                                                                 {C(2), 0, 1, C(4)},
                                                                 {C(0), C(1), C(2), C(3)}}};
    (void)dualcore(cells, L, core, 6, u, v, parity);
    count = 5;
    dualattach(w, L, s, true);
    return;
  }
  // The d extra records on each side fall after local records 0 and 2. With n = 12 and s = 2, d is
  // 2 and the positions are 0, 3, 4, 7, 8, 9, 10, 11, leaving 1, 2 and 5, 6. Local record 0 is
  // thus at s - d, which is why the result is attached at pos[0] and not at s.
  const hxint d = (n - 8) / 2, l3 = pmod(s + 3 + d, n);
  const std::array<hxint, 8> pos = {pmod(s - d, n), pmod(s + 1, n), pmod(s + 2, n), l3,
                                    pmod(l3 + 1, n), pmod(l3 + 2, n), pmod(l3 + 3, n), pmod(l3 + 4, n)};
  std::array<hxint, 8> part{};
  for (hxint k = 0; k < 8; ++k) part[at(k)] = w[at(pos[at(k)])].partner;
  std::vector<Qmfnode> L = duallocal(w, pos, part);
  double u = 0.0, v = 0.0;
  for (const Qmfnode& r : L) u += r.u / 8.0, v += r.v / 8.0;
  static constexpr std::array<std::array<int, 4>, 7> core = {{{2, 3, C(1), C(5)},
                                                               {C(0), 4, C(2), C(6)},
                                                               {C(1), 5, C(3), C(6)},
                                                               {C(2), 6, C(4), C(6)},
                                                               {C(3), 7, C(5), C(6)},
                                                               {C(4), 0, 1, C(0)},
                                                               {C(1), C(2), C(3), C(4)}}};
  (void)dualcore(cells, L, core, 8, u, v, parity);
  count = 7;
  if (d < 1) {
    dualattach(w, L, pos[0], true);
    return;
  }
  (void)qmpartners(L, 7);
  const std::array<hxint, 2> ins = {0, 2};
  const std::array<std::array<hxint, 2>, 2> cnt = {{{d, 0}, {0, d}}};
  grow(w, L, pos, ins, cnt, cells, count, parity, nocellflag, pos[0], true);
}

void gendualtear(std::vector<Qmfnode>& w, hxint s, hxint n, Dualcells& cells, hxint& count, hxint k1, hxint k2,
                 hxint k3, hxint k4, hxint& parity, hxint nocellflag) {
  // The positions climb round the boundary from p0 to the record just before it. With all four k
  // equal to 1 and s = 1 they are 0 to 7.
  assert(k1 >= 1 && k2 >= 1 && k3 >= 1 && k4 >= 1 && n == 2 * (k1 + k2 + k3 + k4));
  const hxint p0 = pmod(s - k1, n), p1 = pmod(s, n), p2 = pmod(s + k2, n), p3 = pmod(p2 + k3, n);
  const hxint p4 = pmod(p3 + k2 + k4 - 1, n), p5 = pmod(p4 + k3, n), p6 = pmod(p5 + k4, n);
  const std::array<hxint, 8> pos = {p0, p1, p2, p3, p4, p5, p6, pmod(p0 - 1, n)};
  // Records 0 and 7 are the ends of the tear's loop: the chord from 0 passes cells 0, 6, 5, 4, 3,
  // 2, 1 and then cell 0 again, crossing itself there before it leaves by 7.
  const std::array<hxint, 8> part = {7, 4, 5, 6, 1, 2, 3, 0};
  std::vector<Qmfnode> L = duallocal(w, pos, part);
  static constexpr std::array<std::array<int, 4>, 10> core = {{{0, C(1), C(6), 7},
                                                                {1, C(2), C(7), C(0)},
                                                                {2, C(3), C(8), C(1)},
                                                                {3, C(4), C(8), C(2)},
                                                                {4, C(5), C(9), C(3)},
                                                                {5, C(6), C(9), C(4)},
                                                                {6, C(0), C(7), C(5)},
                                                                {C(1), C(8), C(9), C(6)},
                                                                {C(3), C(9), C(7), C(2)},
                                                                {C(4), C(5), C(7), C(8)}}};
  std::vector<Qmcell*> c = dualcore(cells, L, core, 8, 0.0, 0.0, parity);
  count = 10;
  constexpr double r2 = 1.4142135623730951, r3 = 1.7320508075688772;
  const Qmfnode &a = w[at(p0)], &b = w[at(pos[7])];
  // Cell 0 goes off the middle of a and b, at right angles to their line, by their distance over
  // the root of 2. If that lands on or outside the unit circle, the other side is taken: a = (0,
  // -1), b = (1, 0) first gives (1.207, -1.207), then (-0.207, 0.207).
  const double mu = 0.5 * (a.u + b.u), mv = 0.5 * (a.v + b.v), du = a.u - b.u, dv = a.v - b.v;
  c[0]->u = mu - dv / r2, c[0]->v = mv + du / r2;
  if (c[0]->u * c[0]->u + c[0]->v * c[0]->v >= 1.0) c[0]->u = mu + dv / r2, c[0]->v = mv - du / r2;
  for (hxint k = 1; k <= 6; ++k) {
    const hxint p = pos[at(k)];
    const Qmfnode &r = w[at(p)], &pr = w[at(pmod(p - 1, n))], &nx = w[at(pmod(p + 1, n))];
    const double l1 = std::hypot(r.u - pr.u, r.v - pr.v), l2 = std::hypot(r.u - nx.u, r.v - nx.v);
    // Pulls the cell from its record towards the disk's centre by the mean distance to the two
    // neighbours: gaps of 0.2 and 0.4 give 0.7.
    const double f = 1.0 - (l1 + l2) / 2.0;
    c[at(k)]->u = r.u * f, c[at(k)]->v = r.v * f;
  }
  // Cell 7 lies between the centre and cell 0, so cell 0 must be final by now. With all k equal to
  // 1 the factor is 0.433 / (1.414 + 0.433), about 0.23; a larger k1 draws it further in.
  const double R = double(k4 + k2) * r3 / 8.0;
  c[7]->u = c[0]->u * R / (r2 * double(k1) + R), c[7]->v = c[0]->v * R / (r2 * double(k1) + R);
  // The clamp keeps the root real: k1 = 1, k3 = 2 gives 2.25 - 4. With wd = 0 cells 8 and 9 sit
  // midway between their two outer cells. U and W are positive for any k of at least 1, so no
  // divisor is zero.
  const double h = double(2 * k1 + k3 - 1) / 2.0, hh = h * h - double(k3 * k3), wd = hh > 0.0 ? std::sqrt(hh) : 0.0;
  const double U = double(2 * k2 + k4 - 1) * r3 / 8.0, W = double(2 * k4 + k2 - 1) * r3 / 8.0;
  c[8]->u = 0.5 * (c[2]->u + c[3]->u) * U / (wd + U), c[8]->v = 0.5 * (c[2]->v + c[3]->v) * U / (wd + U);
  c[9]->u = 0.5 * (c[4]->u + c[5]->u) * W / (wd + W), c[9]->v = 0.5 * (c[4]->v + c[5]->v) * W / (wd + W);
  if (k1 + k2 + k3 + k4 < 5) {
    dualattach(w, L, s, false);
    return;
  }
  const std::array<hxint, 7> ins = {0, 1, 2, 3, 4, 5, 6};
  // Again the gap after each local record, n - 8 in all; the gap after record 3 holds k4 + k2 - 2.
  const std::array<std::array<hxint, 2>, 7> cnt = {
      {{k1 - 1, 0}, {k2 - 1, 0}, {k3 - 1, 0}, {k4 - 1, k2 - 1}, {0, k3 - 1}, {0, k4 - 1}, {0, k1 - 1}}};
  grow(w, L, pos, ins, cnt, cells, count, parity, nocellflag, s, false);
}

void gendualtear66(std::vector<Qmfnode>& w, hxint n, Dualcells& cells, hxint& count, hxint s, hxint parity) {
  assert(n == 6 && w.size() == 6);
  (void)n;
  std::vector<Qmfnode*> R(6);
  for (hxint k = 0; k < 6; ++k) R[at(k)] = &w[at(pmod(s + k, 6))];
  for (hxint k = 0; k < 6; ++k) R[at(k)]->node = pmod(s + k, 6);
  for (hxint k = 0; k < 3; ++k) R[at(k)]->partner = R[at(k + 3)]->node, R[at(k + 3)]->partner = R[at(k)]->node;
  // Each row adds up to 1. Cell 0 leans to the two records it borders, cells 1 to 4 to their
  // single one, and cell 5, which borders none, to the last four.
  static constexpr double wt[6][6] = {{0.3, 0.3, 0.1, 0.1, 0.1, 0.1}, {0.1, 0.1, 0.5, 0.1, 0.1, 0.1},
                                      {0.1, 0.1, 0.1, 0.5, 0.1, 0.1}, {0.1, 0.1, 0.1, 0.1, 0.5, 0.1},
                                      {0.1, 0.1, 0.1, 0.1, 0.1, 0.5}, {0.1, 0.1, 0.2, 0.2, 0.2, 0.2}};
  std::array<Qmcell*, 6> c{};
  for (int i = 0; i < 6; ++i) {
    double u = 0.0, v = 0.0;
    for (int k = 0; k < 6; ++k) u += wt[i][k] * R[at(k)]->u, v += wt[i][k] * R[at(k)]->v;
    c[at(i)] = dualcell(cells, 6 + i, u, v, parity);
  }
  // Read before sidebnd is handed the records; the restore at the end puts back bit 0 alone.
  const unsigned keep[6] = {R[0]->flags & 1u, R[1]->flags & 1u, R[2]->flags & 1u,
                            R[3]->flags & 1u, R[4]->flags & 1u, R[5]->flags & 1u};
  sidebnd(c[0], 0, R[0]), sidebnd(c[0], 1, R[1]), sidecell(c[0], 2, c[1]), sidecell(c[0], 3, c[4]);
  // Cells 1 to 4 form a strip whose two ends meet cell 0, closing a ring of five round cell 5.
  for (int i = 1; i <= 4; ++i) {
    sidebnd(c[at(i)], 0, R[at(i + 1)]);
    sidecell(c[at(i)], 1, c[at(i == 4 ? 0 : i + 1)]);
    sidecell(c[at(i)], 2, c[5]);
    sidecell(c[at(i)], 3, c[at(i == 1 ? 0 : i - 1)]);
  }
  for (int k = 0; k < 4; ++k) sidecell(c[5], k, c[at(k + 1)]);
  // Its records' nocell bits are left as they came.
  for (int k = 0; k < 6; ++k) R[at(k)]->flags = (R[at(k)]->flags & ~1u) | keep[k];
  count = 6;
}

}  // namespace hx
