// The box templates with one, three and five core cells: see dualbox.h.
#include "quadmesh/dual/dualbox.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

#include "quadmesh/dual/dualbasic.h"

namespace hx {

namespace {

// Places one, three or five core cells in a box-shaped boundary. The two plain builders link cells
// straight to the records they are given, after boxrecs has renumbered and paired them. The other
// two choose four or eight records, build the core on local copies, let qmdualbuild insert the
// records in between and attach the outcome to w. Positions, counts and inserted records share one
// cyclic order from the first chosen record, so a change to one must be matched in the others.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// Codes a core cell as a negative link, so it cannot clash with a record number; C(0) is -1 and
// C(4) is -5, and dualcore undoes it with -1 - t.
constexpr int C(int c) { return -1 - c; }

// Records K, K+1, ... of w numbered by their positions, partnered two (box
// of four) or three (of six) further on.
std::vector<Qmfnode*> boxrecs(std::vector<Qmfnode>& w, hxint K) {
  const hxint n = static_cast<hxint>(w.size());
  std::vector<Qmfnode*> R(at(n));
  for (hxint k = 0; k < n; ++k) R[at(k)] = &w[at(pmod(K + k, n))], R[at(k)]->node = pmod(K + k, n);
  for (hxint k = 0; k < n / 2; ++k)
    R[at(k)]->partner = R[at(k + n / 2)]->node, R[at(k + n / 2)]->partner = R[at(k)]->node;
  return R;
}

}  // namespace

void gendualbox41(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint K, hxint parity) {
  assert(w.size() == 4);
  std::vector<Qmfnode*> R = boxrecs(w, K);
  double u = 0.0, v = 0.0;
  for (const Qmfnode* r : R) u += 0.25 * r->u, v += 0.25 * r->v;
  Qmcell* c = dualcell(cells, 4, u, v, parity);
  for (int k = 0; k < 4; ++k) {
    // sidebnd clears the nocell bit, so the bit is saved here and put back afterwards.
    const unsigned keep = R[at(k)]->flags & 1u;
    sidebnd(c, k, R[at(k)]);
    R[at(k)]->flags = (R[at(k)]->flags & ~1u) | keep;
  }
  count = 1;
}

void gendualbox63(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint K, hxint parity) {
  assert(w.size() == 6);
  std::vector<Qmfnode*> R = boxrecs(w, K);
  const auto mix = [&](std::array<double, 6> f, double div, bool vcoord) {
    double t = 0.0;
    for (int k = 0; k < 6; ++k) t += f[at(k)] * (vcoord ? R[at(k)]->v : R[at(k)]->u);
    return t / div;
  };
  // Each row sums to its divisor, which makes the results weighted means; cell 0 borders records 0
  // and 5 and gets 7/9 of its weight from them.
  const std::array<std::array<double, 6>, 3> f = {
      {{4, 0, 1, 1, 0, 3}, {0, 4, 3, 0, 1, 1}, {1, 1, 0, 3, 3, 0}}};
  const std::array<double, 3> div = {9, 9, 8};
  std::array<Qmcell*, 3> c{};
  for (int i = 0; i < 3; ++i)
    c[at(i)] = dualcell(cells, 6 + i, mix(f[at(i)], div[at(i)], false), mix(f[at(i)], div[at(i)], true), parity);
  std::array<unsigned, 6> keep{};
  for (int k = 0; k < 6; ++k) keep[at(k)] = R[at(k)]->flags & 1u;
  // Each of the three cells has two boundary sides and one link to each of the other two, and a
  // link between cells has to be entered from both.
  sidebnd(c[0], 0, R[0]), sidecell(c[0], 1, c[1]), sidecell(c[0], 2, c[2]), sidebnd(c[0], 3, R[5]);
  sidebnd(c[1], 0, R[1]), sidebnd(c[1], 1, R[2]), sidecell(c[1], 2, c[2]), sidecell(c[1], 3, c[0]);
  sidebnd(c[2], 0, R[3]), sidebnd(c[2], 1, R[4]), sidecell(c[2], 2, c[0]), sidecell(c[2], 3, c[1]);
  for (int k = 0; k < 6; ++k) R[at(k)]->flags = (R[at(k)]->flags & ~1u) | keep[at(k)];
  count = 3;
}

void gendualbox41m(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint K, hxint a, hxint b,
                   hxint& parity, hxint nocellflag) {
  const hxint n = static_cast<hxint>(w.size());
  assert(a >= 1 && b >= 1 && n == 2 * (a + b));
  // With a = 4, b = 3, K = 0 (n = 14) this gives a1 = 1, a2 = 2, b1 = b2 = 1, so the positions are
  // 2, 6, 10, 13 and the gaps after them hold 3, 3, 2, 2 records, the sums of the pairs in cnt.
  const hxint a1 = (a - 1) / 2, a2 = a - 1 - a1, b1 = (b - 1) / 2, b2 = b - 1 - b1;
  const hxint p0 = pmod(K + a1 + 1, n), p1 = pmod(p0 + a2 + b1 + 1, n), p2 = pmod(p1 + b2 + a2 + 1, n),
              p3 = pmod(p2 + a1 + b2 + 1, n);
  const std::array<hxint, 4> pos = {p0, p1, p2, p3}, part = {2, 3, 0, 1};
  std::vector<Qmfnode> L = duallocal(w, pos, part);
  gendualbox41(L, cells, count, 0, parity);
  const std::array<hxint, 4> ins = {0, 1, 2, 3};
  const std::array<std::array<hxint, 2>, 4> cnt = {{{a2, b1}, {b2, a2}, {a1, b2}, {b1, a1}}};
  const std::vector<Dualnew> rest = dualrest(w, pos);
  hxint nrec = 4;
  std::vector<Qmfnode> grown = qmdualbuild(ins, cnt, rest, L, cells, count, nrec, parity, nocellflag);
  dualattach(w, grown.empty() ? L : grown, p0, false);
}

void gendualbox64m(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint K, hxint s, hxint e, hxint h,
                   hxint& parity, hxint nocellflag) {
  const hxint n = static_cast<hxint>(w.size());
  assert(s >= 1 && e >= 2 && h >= 1 && n == 2 * (s + h + e));
  hxint m = std::min(h, e - 1);
  // m stays below e even when raised, so r is at least 1: h = 1, e = 5 gives m = 2, r = 3.
  if (m == 1 && e > 2) m = 2;
  const hxint r = e - m;
  std::array<hxint, 8> pos{};
  pos[0] = pmod(K, n), pos[1] = pmod(pos[0] + h, n), pos[2] = pmod(pos[1] + 1, n), pos[3] = pmod(pos[2] + s, n);
  pos[4] = pmod(pos[3] + h, n), pos[5] = pmod(pos[4] + m, n), pos[6] = pmod(pos[5] + r + s - 1, n);
  pos[7] = pmod(pos[6] + r, n);
  const std::array<hxint, 8> part = {4, 3, 6, 1, 0, 7, 2, 5};
  std::vector<Qmfnode> L = duallocal(w, pos, part);
  static constexpr std::array<std::array<int, 4>, 5> core = {
      {{0, 1, C(1), C(3)}, {2, C(2), C(3), C(0)}, {3, 4, C(3), C(1)}, {C(0), C(1), C(2), C(4)}, {5, 6, 7, C(3)}}};
  (void)dualcore(cells, L, core, 8, 0.0, 0.0, parity);
  count = 5;
  std::vector<hxint> ins;
  std::vector<std::array<hxint, 2>> cnt;
  const auto add = [&](bool when, hxint after, hxint ns, hxint ne) {
    if (when) ins.push_back(after), cnt.push_back({ns, ne});
  };
  // The two counts of an entry add up to the records skipped after that position. Position 1 has
  // no entry because pos[2] directly follows it.
  add(h > 1, 0, 0, h - 1);
  add(s > 1, 2, s - 1, 0);
  add(h > 1, 3, h - 1, 0);
  add(m > 1, 4, m - 1, 0);
  add(r > 1 || s > 1, 5, r - 1, s - 1);
  add(r > 1, 6, 0, r - 1);
  add(m > 1, 7, 0, m - 1);
  // Reached only for s = h = 1 and e = 2, where all eight records were chosen.
  if (ins.empty()) {
    dualattach(w, L, K, false);
    return;
  }
  const std::vector<Dualnew> rest = dualrest(w, pos);
  hxint nrec = 8;
  std::vector<Qmfnode> grown = qmdualbuild(ins, cnt, rest, L, cells, count, nrec, parity, nocellflag);
  dualattach(w, grown.empty() ? L : grown, K, false);
}

}  // namespace hx
