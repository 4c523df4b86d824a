// The further template builders: see dualmore.h.
#include "quadmesh/dual/dualmore.h"

#include <array>
#include <cassert>

#include "quadmesh/dual/dualbasic.h"
#include "quadmesh/dual/dualbox.h"
#include "quadmesh/dual/dualmiter.h"

namespace hx {

namespace {

constexpr int C(int c) { return -1 - c; }

}  // namespace

void qmmiter87(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity) {
  assert(w.size() == 8);
  // The chords R2-R7 and R3-R6 cross twice, in C1 and in C4.
  static constexpr std::array<std::array<int, 4>, 7> t = {{{0, 1, C(6), C(5)},
                                                            {2, 3, C(2), C(6)},
                                                            {4, C(3), C(6), C(1)},
                                                            {5, C(4), C(5), C(2)},
                                                            {6, 7, C(5), C(3)},
                                                            {C(4), C(0), C(6), C(3)},
                                                            {C(1), C(2), C(5), C(0)}}};
  static constexpr std::array<std::array<int, 2>, 4> p = {{{0, 4}, {1, 5}, {2, 7}, {3, 6}}};
  std::vector<Qmcell*> c = dualfixed(w, s, cells, t, p, 8 + count, parity);
  dualatmean(c, w);
  count += 7;
}

void qmmiter1215(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity) {
  assert(w.size() == 12);
  static constexpr std::array<std::array<int, 4>, 15> t = {{{0, 1, C(10), C(9)},
                                                             {2, 3, C(2), C(10)},
                                                             {4, C(3), C(11), C(1)},
                                                             {5, C(4), C(12), C(2)},
                                                             {6, C(5), C(12), C(3)},
                                                             {7, C(6), C(13), C(4)},
                                                             {8, C(7), C(13), C(5)},
                                                             {9, C(8), C(14), C(6)},
                                                             {10, 11, C(9), C(7)},
                                                             {C(8), C(0), C(10), C(14)},
                                                             {C(9), C(0), C(1), C(11)},
                                                             {C(10), C(2), C(12), C(14)},
                                                             {C(11), C(3), C(4), C(13)},
                                                             {C(12), C(5), C(6), C(14)},
                                                             {C(13), C(7), C(9), C(11)}}};
  static constexpr std::array<std::array<int, 2>, 6> p = {{{0, 6}, {1, 7}, {2, 11}, {3, 10}, {4, 9}, {5, 8}}};
  std::vector<Qmcell*> c = dualfixed(w, s, cells, t, p, 12, parity);
  dualatmean(c, w);
  count = 15;
}

void qmmiter64c(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity) {
  const std::size_t first = cells.size();
  gendualmiter64(w, cells, count, s, parity);
  std::vector<Qmcell*> c;
  for (std::size_t k = first; k < cells.size(); ++k) c.push_back(&cells[k]);
  dualatmean(c, w);
}

void qmmiter87x(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint c, hxint d, hxint e,
                hxint f, hxint& parity, hxint nocellflag) {
  const hxint n = static_cast<hxint>(w.size());
  assert(c >= 1 && d >= 1 && e >= 1 && f >= 1 && n == 2 * (c + d + e + f));
  if (c + d + e + f == 4) {
    qmmiter87(w, cells, count, s, parity);
    return;
  }
  const hxint p2 = pmod(s + c + d, n), p4 = pmod(p2 + 1 + e, n), p5 = pmod(p4 + c + f - 1, n), p6 = pmod(p5 + e, n);
  const std::array<hxint, 8> pos = {pmod(s, n), pmod(s + 1, n), p2, pmod(p2 + 1, n), p4, p5, p6, pmod(p6 + 1, n)};
  std::array<hxint, 8> part{};
  part.fill(-1);
  std::vector<Qmfnode> L = duallocal(w, pos, part);
  qmmiter87(L, cells, count, 0, parity);
  // Chords after L1 run beside L1-L5, after L3 beside L3-L6, after L4
  // beside L0-L4, after L7 beside L2-L7.
  const std::array<hxint, 5> ins = {1, 3, 4, 5, 7};
  const std::array<std::array<hxint, 2>, 5> cnt = {{{c - 1, d - 1}, {e - 1, 0}, {f - 1, c - 1}, {0, e - 1}, {d - 1, f - 1}}};
  const std::vector<Dualnew> rest = dualrest(w, pos);
  hxint nrec = 8;
  std::vector<Qmfnode> grown = qmdualbuild(ins, cnt, rest, L, cells, count, nrec, parity, nocellflag);
  dualattach(w, grown.empty() ? L : grown, s, false);
}

void qmbox63x(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint c, hxint d, hxint e,
              hxint& parity, hxint nocellflag) {
  const hxint n = static_cast<hxint>(w.size());
  assert(c >= 1 && d >= 1 && e >= 1 && n == 2 * (c + d + e));
  const hxint q1 = pmod(s + c, n), q3 = pmod(q1 + d + e, n), q5 = pmod(q3 + c + d, n);
  // The corners of the triangle lie at points Q0, Q2 and Q4.
  const std::array<hxint, 6> pos = {pmod(q5 + 1, n), q1, pmod(q1 + 1, n), q3, pmod(q3 + 1, n), q5};
  const std::array<hxint, 6> part = {3, 4, 5, 0, 1, 2};
  std::vector<Qmfnode> L = duallocal(w, pos, part);
  gendualbox63(L, cells, count, 0, parity);
  if (c + d + e == 3) {
    dualattach(w, L, pos[0], false);
    return;
  }
  const std::array<hxint, 3> ins = {0, 2, 4};
  const std::array<std::array<hxint, 2>, 3> cnt = {{{e - 1, c - 1}, {d - 1, e - 1}, {c - 1, d - 1}}};
  const std::vector<Dualnew> rest = dualrest(w, pos);
  hxint nrec = 6;
  std::vector<Qmfnode> grown = qmdualbuild(ins, cnt, rest, L, cells, count, nrec, parity, nocellflag);
  dualattach(w, grown.empty() ? L : grown, pos[0], false);
}

void qmshiftcells(std::vector<Qmfnode>& w, hxint shift, hxint& parity) {
  const bool b = (parity & 1) != 0;
  const auto mark = [&](Qmcell* c) {
    if (c == nullptr || ((c->flags & cellparity) != 0) != b) return false;
    c->flags = b ? c->flags & ~(cellparity | cellparity2) : c->flags | cellparity | cellparity2;
    return true;
  };
  std::vector<Qmcell*> list;
  for (Qmfnode& r : w)
    if ((r.flags & 1u) == 0 && mark(r.cell)) list.push_back(r.cell);
  while (!list.empty()) {
    Qmcell* c = list.back();
    list.pop_back();
    for (int k = 0; k < 4; ++k)
      if (!c->boundary(k) && mark(c->side[k])) list.push_back(c->side[k]);
    c->node += shift;
  }
  parity = b ? 0 : 1;
}

}  // namespace hx
