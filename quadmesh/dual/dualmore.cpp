// The further template builders: see dualmore.h.
#include "quadmesh/dual/dualmore.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <span>

#include "quadmesh/dual/dualbasic.h"
#include "quadmesh/dual/dualbox.h"
#include "quadmesh/dual/dualmiter.h"
#include "quadmesh/dual/dualrec.h"

namespace hx {

namespace {

constexpr int C(int c) { return -1 - c; }

// A cap's cell: its links (a real record R(k) of the start as 1000 + k, a
// cap cell A(j) as C(j), the inner side of a row cell as inner) and its
// start in the disk, a weighted sum of the run's ends q and r and, with
// half weight, of its first record.
constexpr int inner = 500;
constexpr int R(int k) { return 1000 + k; }
struct Capcell {
  std::array<int, 4> link;
  double wq, wr;
  bool half;  // plus half the u, v of the first record it links to
};

// The cap of cells cap over the run of its records, its row the first
// nrow cells (A0 at the run's far end); q and r the run's end records.
// E: the row cells' inner sides from the far end back to A0, then copies
// of the records the cap does not cover, from the record at uncovered on.
// The inner builder fills E (count set to preset first); then the cap's
// cells are numbered after the inner ones, attached and joined.
template <typename Inner>
void qmcap(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, std::span<const Capcell> cap, int nrow,
           hxint run, int q, int r, hxint uncovered, hxint preset, hxint& parity, Inner innerbuild) {
  const hxint n = static_cast<hxint>(w.size());
  const auto at = [](hxint k) { return static_cast<std::size_t>(k); };
  const auto rec = [&](int k) -> Qmfnode& { return w[at(pmod(s + k - 1000, n))]; };
  const double qu = rec(q).u, qv = rec(q).v, ru = rec(r).u, rv = rec(r).v;
  std::vector<Qmcell*> a;
  for (const Capcell& c : cap) {
    double u = c.wq * qu + c.wr * ru, v = c.wq * qv + c.wr * rv;
    if (c.half)
      for (const int l : c.link)
        if (l >= R(-10)) {
          u += 0.5 * rec(l).u, v += 0.5 * rec(l).v;
          break;
        }
    a.push_back(dualcell(cells, 0, u, v, 0));
  }
  for (std::size_t j = 0; j < cap.size(); ++j)
    for (int k = 0; k < 4; ++k) {
      const int l = cap[j].link[at(k)];
      if (l == inner) continue;
      if (l < 0)
        sidecell(a[j], k, a[at(-1 - l)]);
      else
        sidebnd(a[j], k, &rec(l));
    }
  const hxint ne = nrow + n - run;
  std::vector<Qmfnode> E(at(ne));
  for (hxint j = 0; j < ne; ++j) {
    Qmfnode& e = E[at(j)];
    if (j < nrow) {
      e.u = a[at(nrow - 1 - j)]->u, e.v = a[at(nrow - 1 - j)]->v;
    } else {
      e = w[at(pmod(s + uncovered + j - nrow, n))];
      e.cell = nullptr, e.link = nullptr, e.flags &= ~1u, e.partnerrec = nullptr, e.prev = e.next = nullptr;
    }
    e.node = j;
  }
  count = preset;
  innerbuild(E, cells, count, parity);
  const hxint innercells = count - preset;
  for (std::size_t j = 0; j < cap.size(); ++j) {
    a[j]->node = n + innercells + static_cast<hxint>(j);
    a[j]->flags = (parity & 1) != 0 ? a[j]->flags | cellparity | cellparity2 : a[j]->flags & ~(cellparity | cellparity2);
  }
  count = innercells + static_cast<hxint>(cap.size());
  for (hxint j = nrow; j < ne; ++j) dualrepoint(w[at(pmod(s + uncovered + j - nrow, n))], E[at(j)], true);
  // The row's inner sides joined to the cells the inner template put there.
  for (hxint j = 0; j < nrow; ++j) {
    Qmfnode& e = E[at(j)];
    Qmcell* row = a[at(nrow - 1 - j)];
    assert((e.flags & 1u) == 0 && e.cell != nullptr);
    if ((e.flags & 1u) != 0 || e.cell == nullptr) continue;
    Qmcell* x = e.cell;
    sidecell(row, 2, x);
    sidecell(x, sideto(x, Qmmember{&e, nullptr}), row);
  }
}

// The cap's cells, by builder and mirror flag.
constexpr Capcell cap4[] = {
    {{C(4), R(2), inner, C(1)}, 0.2, 0.8, false}, {{C(4), C(0), inner, C(2)}, 0.4, 0.6, false},
    {{C(5), C(1), inner, C(3)}, 0.6, 0.4, false}, {{C(5), C(2), inner, R(-1)}, 0.8, 0.2, false},
    {{R(1), C(0), C(1), C(5)}, 0.2, 0.3, true},   {{R(0), C(4), C(2), C(3)}, 0.3, 0.2, true},
};
constexpr Capcell cap6a[] = {
    {{C(4), R(4), inner, C(1)}, 0.2, 0.8, false}, {{C(5), C(0), inner, C(2)}, 0.4, 0.6, false},
    {{C(6), C(1), inner, C(3)}, 0.6, 0.4, false}, {{C(6), C(2), inner, R(-1)}, 0.8, 0.2, false},
    {{R(2), R(3), C(0), C(5)}, 0.1, 0.4, true},   {{R(1), C(4), C(1), C(6)}, 0.2, 0.3, true},
    {{R(0), C(5), C(2), C(3)}, 0.3, 0.2, true},
};
constexpr Capcell cap6b[] = {
    {{C(4), R(2), inner, C(1)}, 0.2, 0.8, false}, {{C(4), C(0), inner, C(2)}, 0.4, 0.6, false},
    {{C(5), C(1), inner, C(3)}, 0.6, 0.4, false}, {{C(6), C(2), inner, R(-3)}, 0.8, 0.2, false},
    {{R(1), C(0), C(1), C(5)}, 0.2, 0.3, true},   {{R(0), C(4), C(2), C(6)}, 0.3, 0.2, true},
    {{R(-1), C(5), C(3), R(-2)}, 0.1, 0.4, true},
};
constexpr Capcell cap8a[] = {
    {{C(6), R(5), inner, C(1)}, 1.0 / 7, 6.0 / 7, false},   {{C(7), C(0), inner, C(2)}, 2.0 / 7, 5.0 / 7, false},
    {{C(8), C(1), inner, C(3)}, 3.0 / 7, 4.0 / 7, false},   {{C(9), C(2), inner, C(4)}, 4.0 / 7, 3.0 / 7, false},
    {{C(10), C(3), inner, C(5)}, 5.0 / 7, 2.0 / 7, false},  {{C(10), C(4), inner, R(-2)}, 6.0 / 7, 1.0 / 7, false},
    {{R(3), R(4), C(0), C(7)}, 1.0 / 14, 6.0 / 14, true},   {{R(2), C(6), C(1), C(8)}, 2.0 / 14, 5.0 / 14, true},
    {{R(1), C(7), C(2), C(9)}, 3.0 / 14, 4.0 / 14, true},   {{R(0), C(8), C(3), C(10)}, 4.0 / 14, 3.0 / 14, true},
    {{R(-1), C(9), C(4), C(5)}, 5.0 / 14, 2.0 / 14, true},
};
constexpr Capcell cap8b[] = {
    {{C(6), R(3), inner, C(1)}, 1.0 / 7, 6.0 / 7, false},   {{C(6), C(0), inner, C(2)}, 2.0 / 7, 5.0 / 7, false},
    {{C(7), C(1), inner, C(3)}, 3.0 / 7, 4.0 / 7, false},   {{C(8), C(2), inner, C(4)}, 4.0 / 7, 3.0 / 7, false},
    {{C(9), C(3), inner, C(5)}, 5.0 / 7, 2.0 / 7, false},   {{C(10), C(4), inner, R(-4)}, 6.0 / 7, 1.0 / 7, false},
    {{R(2), C(0), C(1), C(7)}, 2.0 / 14, 5.0 / 14, true},   {{R(1), C(6), C(2), C(8)}, 3.0 / 14, 4.0 / 14, true},
    {{R(0), C(7), C(3), C(9)}, 4.0 / 14, 3.0 / 14, true},   {{R(-1), C(8), C(4), C(10)}, 5.0 / 14, 2.0 / 14, true},
    {{R(-2), C(9), C(5), R(-3)}, 6.0 / 14, 1.0 / 14, true},
};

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

// The miter triangle of sides 2, 2 and m - 4 segments on E, m = |E| (of
// sides 2, 2, 2 and 2, 2, 4 the fixed ones), from E's record 1: what the
// caps of four and six segments leave inside.
static void capmiter(std::vector<Qmfnode>& E, Dualcells& c, hxint& k, hxint& p, hxint nocellflag) {
  const hxint m = static_cast<hxint>(E.size());
  if (m == 6)
    gendualmiter63(E, c, k, 1, p);
  else if (m == 8)
    gendualmiter86(E, c, k, 1, p);
  else
    gendualmiter86x(E, c, k, 1, 1, 1, (m - 6) / 2, 1, p, nocellflag);
}

void qmcap4(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint& parity, hxint nocellflag) {
  assert(w.size() >= 6 && w.size() % 2 == 0);
  qmcap(w, cells, count, s, cap4, 4, 4, R(-1), R(2), 3, 0, parity,
        [&](std::vector<Qmfnode>& E, Dualcells& c, hxint& k, hxint& p) { capmiter(E, c, k, p, nocellflag); });
}

void qmcap6(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint& parity, hxint nocellflag,
            bool mirror) {
  assert(w.size() >= 8 && w.size() % 2 == 0);
  qmcap(w, cells, count, s, mirror ? std::span<const Capcell>(cap6b) : std::span<const Capcell>(cap6a), 4, 6,
        mirror ? R(-3) : R(-1), mirror ? R(2) : R(4), mirror ? 3 : 5, 2, parity,
        [&](std::vector<Qmfnode>& E, Dualcells& c, hxint& k, hxint& p) { capmiter(E, c, k, p, nocellflag); });
}

void qmcap8(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint& parity, hxint nocellflag,
            bool mirror) {
  const hxint n = static_cast<hxint>(w.size());
  assert(n >= 10 && n % 2 == 0);
  qmcap(w, cells, count, s, mirror ? std::span<const Capcell>(cap8b) : std::span<const Capcell>(cap8a), 6, 8,
        mirror ? R(-4) : R(-2), mirror ? R(3) : R(5), mirror ? 4 : 6, 2, parity,
        [&](std::vector<Qmfnode>& E, Dualcells& c, hxint& k, hxint& p) {
          if (n == 10)
            gendualmiter(E, 2, c, k, 1, 2, 1, p, nocellflag);
          else if (n == 12)
            gendualmiter(E, 2, c, k, 2, 1, 2, p, nocellflag);
          else
            gendualmiter109x(E, c, k, 3, 2, 1, 1, (n - 12) / 2, 1, p, nocellflag);
        });
}

void qmmiter2ab(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint a, hxint b, hxint& parity,
                hxint nocellflag) {
  const hxint n = static_cast<hxint>(w.size());
  assert(a >= 3 && b >= 3 && (a + b) % 2 == 0 && n == a + b + 2);
  const auto at = [](hxint k) { return static_cast<std::size_t>(k); };
  const auto R = [&](hxint k) -> Qmfnode& { return w[at(pmod(s + k, n))]; };
  const hxint lo = std::min(a, b), hi = std::max(a, b), h = (hi - lo) / 2, m = hi - lo + 6, k = lo - 3;
  // The core on the m records about the corner between the long sides;
  // two more stand for the short side: room for them kept, so that no
  // record moves.
  std::vector<Qmfnode> L;
  L.reserve(at(m + 2));
  L.resize(at(m));
  for (hxint j = 1; j <= m - 2; ++j) {
    const Qmfnode& r = R(lo + j);
    L[at(j)].u = r.u, L[at(j)].v = r.v, L[at(j)].p = r.p;
  }
  for (hxint j = 0; j < m; ++j) L[at(j)].node = j, L[at(j)].partner = -1;
  const Qmfnode &rlo = R(lo), &rhi = R(hi + 5);
  Qmfnode &l0 = L[0], &lm = L[at(m - 1)];
  if (a == b) {
    l0.u = (2.0 * rlo.u + rhi.u) / 3.0, l0.v = (2.0 * rlo.v + rhi.v) / 3.0;
    lm.u = (rlo.u + 2.0 * rhi.u) / 3.0, lm.v = (rlo.v + 2.0 * rhi.v) / 3.0;
    gendualmiter63(L, cells, count, 0, parity);
  } else {
    l0.u = (2.0 * rhi.u + rlo.u) / 3.0, l0.v = (2.0 * rhi.v + rlo.v) / 3.0;
    lm.u = (R(1).u + 2.0 * rlo.u) / 3.0, lm.v = (R(1).v + 2.0 * rlo.v) / 3.0;
    gendualmiter86x(L, cells, count, a > b ? m - 2 : 0, 1, 1, h, 1, parity, nocellflag);
  }
  qmshiftcells(L, 2, parity);
  // The short side: X joins L0's cell to R2, Y L(m-1)'s to R1.
  for (const hxint j : {hxint{1}, hxint{2}}) {
    Qmfnode& e = L.emplace_back();
    e.node = m + j - 1, e.u = R(j).u, e.v = R(j).v, e.p = R(j).p;
  }
  count += 2;
  Qmcell* X = dualcell(cells, m + count, L[0].u, L[0].v, parity);
  Qmcell* Y = dualcell(cells, m + count + 1, L[at(m - 1)].u, L[at(m - 1)].v, parity);
  Qmcell* c0 = L[0].cell;
  Qmcell* cm = L[at(m - 1)].cell;
  sidecell(c0, sideto(c0, Qmmember{&L[0], nullptr}), X);
  sidecell(cm, sideto(cm, Qmmember{&L[at(m - 1)], nullptr}), Y);
  sidecell(X, 0, c0), sidecell(X, 1, Y), sidebnd(X, 2, &L[at(m + 1)]), sidebnd(X, 3, &L[0]);
  sidecell(Y, 0, cm), sidebnd(Y, 1, &L[at(m - 1)]), sidebnd(Y, 2, &L[at(m)]), sidecell(Y, 3, X);
  L[0].u = rlo.u, L[0].v = rlo.v, L[at(m - 1)].u = rhi.u, L[at(m - 1)].v = rhi.v;
  if (a == b) {
    static constexpr std::array<hxint, 8> part = {5, 4, 6, 7, 1, 0, 2, 3};
    for (std::size_t j = 0; j < 8; ++j) L[j].partner = part[j];
  } else {
    (void)qmpartners(L, count);
  }
  if (k == 0) {
    dualattach(w, L, pmod(s + lo, n), false);
    return;
  }
  // The chords beside the long sides: k records from R(hi + 6), then k
  // from R3.
  std::vector<Dualnew> rest;
  for (const hxint from : {hi + 6, hxint{3}})
    for (hxint j = 0; j < k; ++j) {
      const Qmfnode& r = R(from + j);
      rest.push_back({r.u, r.v, r.p});
    }
  const std::array<hxint, 2> ins = {m - 1, m + 1};
  const std::array<std::array<hxint, 2>, 2> cnt = {{{k, 0}, {0, k}}};
  hxint nrec = m + 2;
  std::vector<Qmfnode> grown = qmdualbuild(ins, cnt, rest, L, cells, count, nrec, parity, nocellflag);
  dualattach(w, grown.empty() ? L : grown, pmod(s + lo, n), false);
}

void qmmiter1ab(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint a, hxint b, hxint& parity,
                hxint nocellflag) {
  const hxint n = static_cast<hxint>(w.size());
  assert(a >= 3 && b >= 3 && (a + b) % 2 == 1 && n == a + b + 1);
  const auto at = [](hxint k) { return static_cast<std::size_t>(k); };
  const auto R = [&](hxint k) -> Qmfnode& { return w[at(pmod(s + k, n))]; };
  const hxint lo = std::min(a, b), hi = std::max(a, b), d = hi - lo, m = d == 1 ? 6 : d + 5, k = lo - 3;
  std::vector<Qmfnode> L;
  L.reserve(at(m + 2));
  L.resize(at(m));
  for (hxint j = 1; j < m; ++j) {
    const Qmfnode& r = R(lo + j - 1);
    L[at(j)].u = r.u, L[at(j)].v = r.v, L[at(j)].p = r.p;
  }
  for (hxint j = 0; j < m; ++j) L[at(j)].node = j, L[at(j)].partner = -1;
  const Qmfnode &e0 = R(d == 1 ? lo - 1 : lo - 2), &e1 = R(d == 1 ? lo + 5 : hi + 1);
  L[0].u = 0.5 * (e0.u + e1.u), L[0].v = 0.5 * (e0.v + e1.v);
  if (d == 1) {
    gendualmiter64(L, cells, count, a > b ? 4 : 0, parity);
  } else {
    qmcap6(L, cells, count, a > b ? m - 1 : 0, parity, nocellflag, a > b);
  }
  qmshiftcells(L, 2, parity);
  // The short side: Z on R(lo - 1), the two records after the far long
  // side's end and the short side.
  for (const hxint j : {-k, hxint{1}}) {
    Qmfnode& e = L.emplace_back();
    e.node = static_cast<hxint>(L.size()) - 1, e.u = R(j).u, e.v = R(j).v, e.p = R(j).p;
  }
  count += 1;
  Qmcell* Z = dualcell(cells, m + 1 + count, L[0].u, L[0].v, parity);
  Qmcell* c0 = L[0].cell;
  sidecell(c0, sideto(c0, Qmmember{&L[0], nullptr}), Z);
  sidecell(Z, 0, c0), sidebnd(Z, 1, &L[at(m)]), sidebnd(Z, 2, &L[at(m + 1)]), sidebnd(Z, 3, &L[0]);
  L[0].u = R(lo - 1).u, L[0].v = R(lo - 1).v;
  // The chords of the core and of the short side, for the insertion.
  (void)qmpartners(L, count);
  if (k == 0) {
    dualattach(w, L, pmod(s + lo - 1, n), false);
    return;
  }
  // The records the inserted ones stand for: R(1 - k) .. R0 after L(m),
  // R2 .. R(k + 1) after L(m + 1).
  std::vector<Dualnew> rest;
  for (const hxint from : {1 - k, hxint{2}})
    for (hxint j = 0; j < k; ++j) {
      const Qmfnode& r = R(from + j);
      rest.push_back({r.u, r.v, r.p});
    }
  const std::array<hxint, 2> ins = {m, m + 1};
  const std::array<std::array<hxint, 2>, 2> cnt = {{{k, 0}, {0, k}}};
  hxint nrec = m + 2;
  std::vector<Qmfnode> grown = qmdualbuild(ins, cnt, rest, L, cells, count, nrec, parity, nocellflag);
  dualattach(w, grown.empty() ? L : grown, pmod(s + lo - 1, n), false);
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
