// The hexagon, disk and quad templates and the shared attachment: see
// dualbasic.h.
#include "quadmesh/dual/dualbasic.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

namespace hx {

namespace {

// Builds small patterns of cells inside a ring of boundary records. The hexagon and the quad link
// their cells to the real records directly. The disk works on local copies of four chosen records:
// its cells are linked to the copies, qmdualbuild grows in the records dualrest collected, and
// dualattach moves the links over to the real records. That last step has to come before the
// copies go out of scope, since the cells point at them.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

}  // namespace

void dualrepoint(Qmfnode& r, Qmfnode& s, bool keep) {
  r.cell = s.cell;
  r.flags = keep ? (r.flags & ~1u) | (s.flags & 1u) : r.flags & ~1u;
  Qmcell* c = s.cell;
  if (c == nullptr) return;
  int k = 3;
  // Sides 0 to 2 are searched and side 3 is taken by elimination, so s must be a record its cell
  // really links to; otherwise side 3 would be overwritten.
  for (int j = 0; j < 3; ++j)
    if (c->boundary(j) && c->fside[j] == &s) {
      k = j;
      break;
    }
  c->fside[k] = &r, c->side[k] = nullptr;
  c->flags |= 1u << k;
}

void dualattach(std::vector<Qmfnode>& real, std::vector<Qmfnode>& source, hxint q, bool keep) {
  const hxint n = static_cast<hxint>(real.size());
  // The target index wraps: with n = 6 and q = 4, source 3 lands on real record 1. A shorter
  // source leaves the remaining real records as they were.
  for (hxint p = 0; p < n && p < static_cast<hxint>(source.size()); ++p)
    dualrepoint(real[at(pmod(q + p, n))], source[at(p)], keep);
}

std::vector<Qmfnode> duallocal(const std::vector<Qmfnode>& real, std::span<const hxint> pos,
                               std::span<const hxint> part) {
  std::vector<Qmfnode> l(pos.size());
  for (std::size_t i = 0; i < pos.size(); ++i) {
    const Qmfnode& r = real[at(pos[i])];
    l[i].node = static_cast<hxint>(i), l[i].partner = part[i];
    l[i].u = r.u, l[i].v = r.v, l[i].p = r.p;
  }
  return l;
}

std::vector<Dualnew> dualrest(const std::vector<Qmfnode>& real, std::span<const hxint> pos) {
  const hxint n = static_cast<hxint>(real.size());
  std::vector<Dualnew> d;
  // Starting at 1 leaves out pos[0] itself; for n = 8 and positions 1, 3, 5, 7 the order is 2, 4,
  // 6, 0.
  for (hxint k = 1; k < n; ++k) {
    const hxint p = pmod(pos[0] + k, n);
    if (std::find(pos.begin(), pos.end(), p) != pos.end()) continue;
    d.push_back({real[at(p)].u, real[at(p)].v, real[at(p)].p});
  }
  return d;
}

std::vector<Qmcell*> dualcore(Dualcells& cells, std::vector<Qmfnode>& L, std::span<const std::array<int, 4>> table,
                              hxint first, double u, double v, hxint parity) {
  std::vector<Qmcell*> C;
  // All cells are made before any is linked, because a row may name a later cell.
  for (std::size_t i = 0; i < table.size(); ++i) C.push_back(dualcell(cells, first + hxint(i), u, v, parity));
  for (std::size_t i = 0; i < table.size(); ++i)
    for (int k = 0; k < 4; ++k) {
      const int t = table[i][at(k)];
      if (t >= 0)
        sidebnd(C[i], k, &L[at(t)]);
      else
        sidecell(C[i], k, C[at(-1 - t)]);
    }
  return C;
}

void gendualhexagon(hxint s, std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint parity) {
  assert(w.size() == 6);
  Qmcell* A = dualcell(cells, 6, 0.0, 0.0, parity);
  Qmcell* B = dualcell(cells, 7, 0.0, 0.0, parity);
  sidecell(A, 0, B);
  sidecell(B, 0, A);
  for (int k = 0; k < 3; ++k) {
    sidebnd(A, k + 1, &w[at(pmod(s + k, 6))]);
    sidebnd(B, k + 1, &w[at(pmod(s + 3 + k, 6))]);
  }
  count = 2;
}

void gendualquad(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint parity) {
  assert(w.size() == 4);
  double u = 0.0, v = 0.0;
  for (int k = 0; k < 4; ++k) u += w[at(k)].u, v += w[at(k)].v;
  Qmcell* C = dualcell(cells, 4, 0.25 * u, 0.25 * v, parity);
  for (int k = 0; k < 4; ++k) sidebnd(C, k, &w[at(k)]);
  count = 1;
}

void gendualdisk(std::vector<Qmfnode>& w, hxint s, hxint n, Dualcells& cells, hxint& count, hxint a, hxint b,
                 hxint& parity, hxint nocellflag) {
  assert(a >= 1 && b >= 1 && n == 2 * a + 2 * b && static_cast<hxint>(w.size()) == n);
  // For a = 3, b = 2, s = 0 (n = 10) this gives c = 1, d = 0, c1 = 1, d1 = 1, so e, f, g, h are 2,
  // 4, 7, 0. The gaps after them hold 1, 2, 2, 1 records, which are the sums of the pairs in cnt.
  const hxint c = (a - 1) / 2, d = (b - 1) / 2, c1 = a - c - 1, d1 = b - d - 1;
  const hxint e = pmod(s + c + 1, n), f = pmod(e + c1 + d + 1, n), g = pmod(f + d1 + c1 + 1, n),
              h = pmod(g + c + d1 + 1, n);
  const std::array<hxint, 4> pos = {e, f, g, h}, part = {2, 3, 0, 1};
  std::vector<Qmfnode> L = duallocal(w, pos, part);
  const double fb = 1.0 - 2.0 / static_cast<double>(b + 2), fa = 1.0 - 2.0 / static_cast<double>(a + 2);
  std::array<Qmcell*, 5> C{};
  for (int k = 0; k < 4; ++k) {
    const double t = k % 2 == 0 ? fb : fa;
    C[at(k)] = dualcell(cells, 4 + k, t * L[at(k)].u, t * L[at(k)].v, parity);
  }
  C[4] = dualcell(cells, 8, 0.0, 0.0, parity);
  for (int k = 0; k < 4; ++k) {
    sidebnd(C[at(k)], 0, &L[at(k)]);
    sidecell(C[at(k)], 1, C[at((k + 1) % 4)]);
    sidecell(C[at(k)], 2, C[4]);
    sidecell(C[at(k)], 3, C[at((k + 3) % 4)]);
    sidecell(C[4], k, C[at(k)]);
  }
  count = 5;
  // The sum is a + b - 2, so only the 1 by 1 grid has no records between the chosen four and needs
  // no growing.
  if (c + c1 + d + d1 < 1) {
    dualattach(w, L, e, false);
    return;
  }
  const std::array<hxint, 4> ins = {0, 1, 2, 3};
  const std::array<std::array<hxint, 2>, 4> cnt = {{{c1, d}, {d1, c1}, {c, d1}, {d, c}}};
  const std::vector<Dualnew> rest = dualrest(w, pos);
  hxint nrec = 4;
  std::vector<Qmfnode> grown = qmdualbuild(ins, cnt, rest, L, cells, count, nrec, parity, nocellflag);
  dualattach(w, grown, e, false);
}

}  // namespace hx
