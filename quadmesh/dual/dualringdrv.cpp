// The ring drivers, their fixed templates and the level rings: see
// dualringdrv.h.
#include "quadmesh/dual/dualringdrv.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "quadmesh/dual/dualbound.h"
#include "quadmesh/qmregion.h"

namespace hx {

namespace {

// Fills the region between the mesher's curves 0 and 1 with four-sided cells copied from a
// constant link table. qmringdrv turns both curves into records, picks where on each the table
// starts, and calls qmring, which makes and links the cells and pairs the records at the ends of
// each chord. Unless the kind is ring8b, qmlevelcount then measures the inner records' chords and
// qmaddring slips that many rings of 12 cells in behind the outer records. Numbering comes last,
// because the level rings reuse numbers. Records point at one another by address, so their vectors
// must not be resized once linked.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// A template's references: inner record A(i) of the start s, outer record
// B(j) of the start t, cell C(k) of the template.
constexpr int A(int i) { return i; }
// Inner codes run from 0 to 9, outer ones from 100 to 111 and cell codes from -1 down, so a single
// int tells the three apart: B(11) is 111, C(15) is -16.
constexpr int B(int j) { return 100 + j; }
constexpr int C(int k) { return -1 - k; }

// One cell: its four links in slot order and its start in the disk, the
// weighted mean of up to three records' u, v (weight 0: no term).
struct Ringrow {
  // Slots 0 and 2 face each other, as do 1 and 3: a chord that enters by one leaves by the other.
  // Swapping two neighbouring slots would send chords elsewhere and break the pairs table.
  std::array<int, 4> link;
  // Each entry is a weight and a record code. qmring divides by the sum of the weights, so {2,
  // A(0)}, {1, B(0)} puts the cell a third of the way from A(0) to B(0).
  std::array<std::array<int, 2>, 3> pos;
};

// The two ends of a chord.
using Ringpair = std::array<int, 2>;

// The spans only view the constant tables at namespace scope, so a Ringtable owns nothing and can
// be returned by value.
struct Ringtable {
  hxint n;
  std::span<const Ringrow> rows;
  std::span<const Ringpair> pairs;
};

// Straight cells sit halfway between their two records, stacked pairs at
// the thirds of their chord, corner cells (on one outer segment between two
// inner ones) at a quarter of each inner and half the outer one; ring4's
// pairs of corner cells lean to their nearer inner segment.
constexpr Ringrow ring6rows[] = {
    {{A(0), C(2), C(1), C(15)}, {{{2, A(0)}, {1, B(0)}, {0, 0}}}},
    {{C(0), C(2), B(0), C(15)}, {{{1, A(0)}, {2, B(0)}, {0, 0}}}},
    {{C(0), C(3), B(1), C(1)}, {{{1, A(0)}, {1, A(1)}, {2, B(1)}}}},
    {{A(1), C(4), B(2), C(2)}, {{{1, A(1)}, {1, B(2)}, {0, 0}}}},
    {{A(2), C(5), B(3), C(3)}, {{{1, A(2)}, {1, B(3)}, {0, 0}}}},
    {{C(7), C(6), B(4), C(4)}, {{{1, A(2)}, {1, A(3)}, {2, B(4)}}}},
    {{C(7), C(8), B(5), C(5)}, {{{1, A(3)}, {2, B(5)}, {0, 0}}}},
    {{A(3), C(8), C(6), C(5)}, {{{2, A(3)}, {1, B(5)}, {0, 0}}}},
    {{C(7), C(9), B(6), C(6)}, {{{1, A(3)}, {1, A(4)}, {2, B(6)}}}},
    {{C(10), C(11), B(7), C(8)}, {{{1, A(3)}, {1, A(4)}, {2, B(7)}}}},
    {{A(4), C(13), C(11), C(9)}, {{{2, A(4)}, {1, B(8)}, {0, 0}}}},
    {{C(10), C(12), B(8), C(9)}, {{{1, A(4)}, {2, B(8)}, {0, 0}}}},
    {{C(13), C(14), B(9), C(11)}, {{{1, A(5)}, {2, B(9)}, {0, 0}}}},
    {{A(5), C(14), C(12), C(10)}, {{{2, A(5)}, {1, B(9)}, {0, 0}}}},
    {{C(13), C(15), B(10), C(12)}, {{{1, A(0)}, {1, A(5)}, {2, B(10)}}}},
    {{C(0), C(1), B(11), C(14)}, {{{1, A(0)}, {1, A(5)}, {2, B(11)}}}},
};
// These follow from the rows and must change with them. Take {B(1), B(11)}: B(1) enters cell 2 by
// slot 2 and leaves by slot 0 to cell 0, which is entered by slot 1 and left by slot 3 to cell 15,
// entered by slot 0 and left by slot 2, which is B(11). The nine pairs name each of the 6 + 12
// records once.
constexpr Ringpair ring6pairs[] = {{A(0), B(0)}, {A(1), B(2)}, {A(2), B(3)},  {A(3), B(5)},  {A(4), B(8)},
                                   {A(5), B(9)}, {B(1), B(11)}, {B(4), B(6)}, {B(7), B(10)}};

// Stacked pairs stand on A(0) and A(4), straight cells on the other six inner records, and four
// corner cells complete the 14.
constexpr Ringrow ring8arows[] = {
    {{A(0), C(2), C(1), C(13)}, {{{2, A(0)}, {1, B(0)}, {0, 0}}}},
    {{B(0), C(13), C(0), C(2)}, {{{1, A(0)}, {2, B(0)}, {0, 0}}}},
    {{B(1), C(1), C(0), C(3)}, {{{1, A(0)}, {1, A(1)}, {2, B(1)}}}},
    {{A(1), C(4), B(2), C(2)}, {{{1, A(1)}, {1, B(2)}, {0, 0}}}},
    {{A(2), C(5), B(3), C(3)}, {{{1, A(2)}, {1, B(3)}, {0, 0}}}},
    {{A(3), C(6), B(4), C(4)}, {{{1, A(3)}, {1, B(4)}, {0, 0}}}},
    {{C(7), C(8), B(5), C(5)}, {{{1, A(3)}, {1, A(4)}, {2, B(5)}}}},
    {{A(4), C(9), C(8), C(6)}, {{{2, A(4)}, {1, B(6)}, {0, 0}}}},
    {{C(7), C(9), B(6), C(6)}, {{{1, A(4)}, {2, B(6)}, {0, 0}}}},
    {{C(7), C(10), B(7), C(8)}, {{{1, A(4)}, {1, A(5)}, {2, B(7)}}}},
    {{A(5), C(11), B(8), C(9)}, {{{1, A(5)}, {1, B(8)}, {0, 0}}}},
    {{A(6), C(12), B(9), C(10)}, {{{1, A(6)}, {1, B(9)}, {0, 0}}}},
    {{A(7), C(13), B(10), C(11)}, {{{1, A(7)}, {1, B(10)}, {0, 0}}}},
    {{B(11), C(12), C(0), C(1)}, {{{1, A(0)}, {1, A(7)}, {2, B(11)}}}},
};
constexpr Ringpair ring8apairs[] = {{A(0), B(0)}, {A(1), B(2)}, {A(2), B(3)},  {A(3), B(4)}, {A(4), B(6)},
                                    {A(5), B(8)}, {A(6), B(9)}, {A(7), B(10)}, {B(1), B(11)}, {B(5), B(7)}};

// Stacked pairs stand on A(0), A(3), A(4) and A(7), straight cells on the other four inner
// records, and corner cells at B(1), B(4), B(7) and B(10): 8 + 4 + 4 = 16.
constexpr Ringrow ring8brows[] = {
    {{A(0), C(2), C(1), C(14)}, {{{2, A(0)}, {1, B(0)}, {0, 0}}}},
    {{B(0), C(15), C(0), C(2)}, {{{1, A(0)}, {2, B(0)}, {0, 0}}}},
    {{B(1), C(1), C(0), C(3)}, {{{1, A(0)}, {1, A(1)}, {2, B(1)}}}},
    {{A(1), C(4), B(2), C(2)}, {{{1, A(1)}, {1, B(2)}, {0, 0}}}},
    {{A(2), C(5), B(3), C(3)}, {{{1, A(2)}, {1, B(3)}, {0, 0}}}},
    {{C(6), C(7), B(4), C(4)}, {{{1, A(2)}, {1, A(3)}, {2, B(4)}}}},
    {{C(7), C(5), A(3), C(8)}, {{{2, A(3)}, {1, B(5)}, {0, 0}}}},
    {{B(5), C(5), C(6), C(9)}, {{{1, A(3)}, {2, B(5)}, {0, 0}}}},
    {{C(9), C(6), A(4), C(10)}, {{{2, A(4)}, {1, B(6)}, {0, 0}}}},
    {{C(8), C(10), B(6), C(7)}, {{{1, A(4)}, {2, B(6)}, {0, 0}}}},
    {{C(8), C(11), B(7), C(9)}, {{{1, A(4)}, {1, A(5)}, {2, B(7)}}}},
    {{A(5), C(12), B(8), C(10)}, {{{1, A(5)}, {1, B(8)}, {0, 0}}}},
    {{A(6), C(13), B(9), C(11)}, {{{1, A(6)}, {1, B(9)}, {0, 0}}}},
    {{B(10), C(12), C(14), C(15)}, {{{1, A(6)}, {1, A(7)}, {2, B(10)}}}},
    {{A(7), C(0), C(15), C(13)}, {{{2, A(7)}, {1, B(11)}, {0, 0}}}},
    {{B(11), C(13), C(14), C(1)}, {{{1, A(7)}, {2, B(11)}, {0, 0}}}},
};
constexpr Ringpair ring8bpairs[] = {{A(0), B(0)}, {A(1), B(2)}, {A(2), B(3)},  {A(3), B(5)},  {A(4), B(6)},
                                    {A(5), B(8)}, {A(6), B(9)}, {A(7), B(11)}, {B(1), B(10)}, {B(4), B(7)}};

// Twelve outer segments against ten inner ones leave two over, so there are just two corner cells,
// at B(1) and B(10).
constexpr Ringrow ring10rows[] = {
    {{A(0), C(2), C(1), C(12)}, {{{2, A(0)}, {1, B(0)}, {0, 0}}}},
    {{B(0), C(13), C(0), C(2)}, {{{1, A(0)}, {2, B(0)}, {0, 0}}}},
    {{B(1), C(1), C(0), C(3)}, {{{1, A(0)}, {1, A(1)}, {2, B(1)}}}},
    {{A(1), C(4), B(2), C(2)}, {{{1, A(1)}, {1, B(2)}, {0, 0}}}},
    {{A(2), C(5), B(3), C(3)}, {{{1, A(2)}, {1, B(3)}, {0, 0}}}},
    // The one straight cell off halfway.
    {{A(3), C(6), B(4), C(4)}, {{{1, A(3)}, {2, B(4)}, {0, 0}}}},
    {{A(4), C(7), B(5), C(5)}, {{{1, A(4)}, {1, B(5)}, {0, 0}}}},
    {{A(5), C(8), B(6), C(6)}, {{{1, A(5)}, {1, B(6)}, {0, 0}}}},
    {{A(6), C(9), B(7), C(7)}, {{{1, A(6)}, {1, B(7)}, {0, 0}}}},
    {{A(7), C(10), B(8), C(8)}, {{{1, A(7)}, {1, B(8)}, {0, 0}}}},
    {{A(8), C(11), B(9), C(9)}, {{{1, A(8)}, {1, B(9)}, {0, 0}}}},
    {{C(12), C(13), B(10), C(10)}, {{{1, A(8)}, {1, A(9)}, {2, B(10)}}}},
    {{A(9), C(0), C(13), C(11)}, {{{2, A(9)}, {1, B(11)}, {0, 0}}}},
    {{B(11), C(11), C(12), C(1)}, {{{1, A(9)}, {2, B(11)}, {0, 0}}}},
};
constexpr Ringpair ring10pairs[] = {{A(0), B(0)}, {A(1), B(2)}, {A(2), B(3)}, {A(3), B(4)},
                                    {A(4), B(5)}, {A(5), B(6)}, {A(6), B(7)}, {A(7), B(8)},
                                    {A(8), B(9)}, {A(9), B(11)}, {B(1), B(10)}};

// Each inner record carries a stacked pair, and the corner cells come two to a gap. Their weights
// add up to 6: cell 2 takes a third of A(0), a sixth of A(1) and half of B(1).
constexpr Ringrow ring4rows[] = {
    {{A(0), C(2), C(1), C(15)}, {{{2, A(0)}, {1, B(0)}, {0, 0}}}},
    {{B(0), C(15), C(0), C(2)}, {{{1, A(0)}, {2, B(0)}, {0, 0}}}},
    {{B(1), C(1), C(0), C(3)}, {{{2, A(0)}, {1, A(1)}, {3, B(1)}}}},
    {{B(2), C(2), C(4), C(5)}, {{{1, A(0)}, {2, A(1)}, {3, B(2)}}}},
    {{A(1), C(6), C(5), C(3)}, {{{2, A(1)}, {1, B(3)}, {0, 0}}}},
    {{B(3), C(3), C(4), C(6)}, {{{1, A(1)}, {2, B(3)}, {0, 0}}}},
    {{B(4), C(5), C(4), C(7)}, {{{2, A(1)}, {1, A(2)}, {3, B(4)}}}},
    {{B(5), C(6), C(8), C(9)}, {{{1, A(1)}, {2, A(2)}, {3, B(5)}}}},
    {{A(2), C(10), C(9), C(7)}, {{{2, A(2)}, {1, B(6)}, {0, 0}}}},
    {{B(6), C(7), C(8), C(10)}, {{{1, A(2)}, {2, B(6)}, {0, 0}}}},
    {{B(7), C(9), C(8), C(11)}, {{{2, A(2)}, {1, A(3)}, {3, B(7)}}}},
    {{B(8), C(10), C(12), C(13)}, {{{1, A(2)}, {2, A(3)}, {3, B(8)}}}},
    {{A(3), C(14), C(13), C(11)}, {{{2, A(3)}, {1, B(9)}, {0, 0}}}},
    {{B(9), C(11), C(12), C(14)}, {{{1, A(3)}, {2, B(9)}, {0, 0}}}},
    {{B(10), C(13), C(12), C(15)}, {{{1, A(0)}, {2, A(3)}, {3, B(10)}}}},
    {{B(11), C(14), C(0), C(1)}, {{{2, A(0)}, {1, A(3)}, {3, B(11)}}}},
};
constexpr Ringpair ring4pairs[] = {{A(0), B(0)}, {A(1), B(3)},  {A(2), B(6)}, {A(3), B(9)},
                                   {B(1), B(11)}, {B(2), B(4)}, {B(5), B(7)}, {B(8), B(10)}};

Ringtable table(Ringkind k) {
  switch (k) {
    case Ringkind::ring6: return {6, ring6rows, ring6pairs};
    case Ringkind::ring8a: return {8, ring8arows, ring8apairs};
    case Ringkind::ring8b: return {8, ring8brows, ring8bpairs};
    case Ringkind::ring10: return {10, ring10rows, ring10pairs};
    default: return {4, ring4rows, ring4pairs};
  }
}

// The member a chord leaves cell c by when it came in from m: opposite the
// side that leads to m.
Qmmember across(const Qmcell* c, Qmmember m) { return sideof(c, (sideto(c, m) + 2) % 4); }

}  // namespace

hxint ringinner(Ringkind k) { return table(k).n; }

hxint qmringstart(Ringkind kind, const Dualcorners& c) {
  // K(i) is -1 past the corners found: a rule that needs it is not met.
  const auto K = [&](std::size_t i) { return i < c.corner.size() ? c.corner[i] : hxint{-1}; };
  // The first rule that matches wins. The corner list need not ascend: ring8a accepts corner 0 in
  // third place after a 3 in second. Without any corners the start is 0 for ring6 and ring8b, 1
  // for ring8a and 9 for ring10, since -1 equals none of the tested indices.
  switch (kind) {
    case Ringkind::ring6:
      if (K(0) == 0 && K(1) == 1) return 5;
      if (K(0) == 0 && K(1) == 2) return 1;
      return 0;
    case Ringkind::ring8a:
      if (K(0) == 0 && K(1) == 1) return 4;
      if (K(0) == 0 && K(1) == 3) return 3;
      if (K(2) == 0 && K(1) == 3) return 2;
      return 1;
    case Ringkind::ring8b: return K(0) == 0 ? 1 : 0;
    case Ringkind::ring10:
      if (K(0) == 0) return 0;
      if (K(0) == 1 && K(1) == 4) return 1;
      if (K(0) == 1 && K(1) == 3) return 8;
      return 9;
    default: return 0;
  }
}
hxint ringcells(Ringkind k) { return static_cast<hxint>(table(k).rows.size()); }

void qmring(Ringkind kind, std::vector<Qmfnode>& inner, std::vector<Qmfnode>& outer, hxint s, hxint t,
            Dualcells& cells, hxint parity) {
  const Ringtable tb = table(kind);
  const hxint n = tb.n;
  // Turns a table code into a record, wrapping round its curve: with s = 5 in ring6, A(1) is
  // inner[0]; with t = 3, B(11) is outer[2].
  const auto rec = [&](int r) -> Qmfnode& {
    return r >= 100 ? outer[at(pmod(t + r - 100, 12))] : inner[at(pmod(s + r, n))];
  };
  std::vector<Qmcell*> c;
  // All cells are made before any is linked, because rows refer forward: row 0 of ring6 already
  // names cell 15.
  for (std::size_t k = 0; k < tb.rows.size(); ++k) {
    double u = 0.0, v = 0.0, w = 0.0;
    for (const auto& [weight, r] : tb.rows[k].pos) {
      if (weight == 0) continue;
      u += weight * rec(r).u, v += weight * rec(r).v, w += weight;
    }
    c.push_back(dualcell(cells, n + 12 + static_cast<hxint>(k), u / w, v / w, parity));
  }
  for (std::size_t k = 0; k < tb.rows.size(); ++k)
    for (int q = 0; q < 4; ++q) {
      // The code -1 - k is undone to k, so -16 links cell 15. Any other code is a record, linked
      // by its address in the caller's vector.
      const int l = tb.rows[k].link[at(q)];
      if (l < 0)
        sidecell(c[k], q, c[at(-1 - l)]);
      else
        sidebnd(c[k], q, &rec(l));
    }
  for (const auto& [a, b] : tb.pairs) {
    Qmfnode &ra = rec(a), &rb = rec(b);
    ra.partner = rb.node, ra.partnerrec = &rb;
    rb.partner = ra.node, rb.partnerrec = &ra;
  }
}

// The record goes on side 0 of its new cell and the member formerly behind it on side 2. As these
// sides face each other, chords run straight through the new ring and the stored partners still
// hold.
void qmaddring(std::vector<Qmfnode>& a, hxint& count, hxint start, hxint len, hxint base, hxint parity,
               Dualcells& cells) {
  const hxint na = static_cast<hxint>(a.size());
  if (len < 1 || na < 1) return;
  // What a record's cell leads to: the record it holds, or its cell. A
  // record with nothing behind it would leave the ring open, and then none
  // is made.
  const auto behind = [](const Qmfnode& r) {
    return (r.flags & 1u) != 0 ? Qmmember{r.link, nullptr} : Qmmember{nullptr, r.cell};
  };
  for (hxint j = 0; j < len; ++j)
    if (behind(a[at(pmod(start + j, na))]).null()) return;
  std::vector<Qmcell*> fresh(at(len));
  for (hxint j = 0; j < len; ++j) {
    Qmfnode& r = a[at(pmod(start + j, na))];
    // Read now: an earlier cell of the run may have become r's.
    const Qmmember o = behind(r);
    Qmcell* c = dualcell(cells, base + j, 0.5 * (r.u + o.u()), 0.5 * (r.v + o.v()), parity);
    sidebnd(c, 0, &r);
    if (o.f != nullptr) {
      sidebnd(c, 2, o.f);
    } else {
      // The link is cut in both directions: the old cell still names r on one side, and that side
      // must be turned to the new cell, or a walk from the inside would step past the ring.
      sidecell(c, 2, o.c);
      sidecell(o.c, sideto(o.c, Qmmember{&r, nullptr}), c);
    }
    fresh[at(j)] = c;
    ++count;
  }
  // A second pass, since each cell names its successor. pmod closes the run: with len 12, cell 0
  // has cell 11 on side 1 and cell 11 has cell 0 on side 3.
  for (hxint j = 0; j < len; ++j) {
    sidecell(fresh[at(j)], 1, fresh[at(pmod(j - 1, len))]);
    sidecell(fresh[at(j)], 3, fresh[at(pmod(j + 1, len))]);
  }
}

// Each record gives up to two ratios, the length of a boundary segment at its start point over the
// mean step along its chord. A segment of length 1 beside a one-cell chord of length 1 gives 1 /
// (1 / 2) = 2.
hxint qmlevelcount(const std::vector<Qmfnode>& bnd) {
  const hxint n = static_cast<hxint>(bnd.size());
  double hi = 0.0, lo = 1e35;
  for (hxint i = 0; i < n; ++i) {
    const Qmfnode& r = bnd[at(i)];
    const Vec3 P = r.start;
    // The far end of r's chord when it crosses one or two cells (e counts
    // the steps), or of its record link.
    const Qmfnode* F = nullptr;
    // One more than the cells crossed: 1 for a record link, 2 for one cell, 3 for two. At 4 the
    // walk has crossed three cells and the record gives no measure.
    hxint e = 1;
    if ((r.flags & 1u) != 0) {
      F = r.link;
    } else {
      Qmmember prev{const_cast<Qmfnode*>(&r), nullptr}, cur{nullptr, r.cell};
      while (cur.c != nullptr && e < 4) {
        const Qmmember next = across(cur.c, prev);
        prev = cur, cur = next, ++e;
      }
      if (e < 4) F = cur.f;
    }
    if (F == nullptr) continue;
    for (const hxint q : {pmod(n + i - 1, n), pmod(i + 1, n)}) {
      const double S = norm(bnd[at(q)].start - P), D = norm(F->start - P);
      // A far end on the same point would give an infinite ratio; the negated test also skips a
      // NaN.
      if (!(D > 0.0)) continue;
      const double ratio = S / (D / static_cast<double>(e));
      if (ratio > hi) hi = ratio;
      if (ratio < lo) lo = ratio;
    }
  }
  // Extremes of 4 and 2 give 8 and so two rings. If nothing was measured, hi is still 0 and so is
  // the product. The bounds are exclusive: exactly 2 asks for no ring.
  const double w = hi * lo;
  if (w > 12.0) return 3;
  if (w > 6.0) return 2;
  if (w > 2.0) return 1;
  return 0;
}

Dualring qmringdrv(const Qmpsurf& s, Ringkind kind, hxint& parity) {
  Dualring ring;
  const hxint n = ringinner(kind);
  const auto& curves = qmregion.curves;
  // Leaves before anything is made or parity is flipped. Points beyond the first n and the first
  // 12 are ignored, as the indices below wrap at those counts.
  if (curves.size() < 2 || static_cast<hxint>(curves[0].pts.size()) < n || curves[1].pts.size() < 12) return ring;
  const std::vector<Vec3>&pin = curves[0].pts, &pout = curves[1].pts;
  // Both vectors get their final size here, before prev, next and the cells take addresses of
  // their elements.
  ring.inner.resize(at(n));
  ring.outer.resize(12);
  for (hxint i = 0; i < n; ++i) {
    Qmfnode& r = ring.inner[at(i)];
    qmsegmid(s, r.u, r.v, r.p, pin[at(i)], pin[at(pmod(i + 1, n))]);
    r.node = i, r.kind = 1, r.start = pin[at(i)];
    r.prev = &ring.inner[at(pmod(i - 1, n))], r.next = &ring.inner[at(pmod(i + 1, n))];
  }
  // prev and next run against the index, so record 0 has next 11 and prev 1, while the numbers
  // still rise with it.
  for (hxint i = 0; i < 12; ++i) {
    Qmfnode& r = ring.outer[at(i)];
    qmsegmid(s, r.u, r.v, r.p, pout[at(i)], pout[at(pmod(i + 1, 12))]);
    r.node = n + i, r.kind = 1, r.start = pout[at(i)];
    r.next = &ring.outer[at(pmod(i - 1, 12))], r.prev = &ring.outer[at(pmod(i + 1, 12))];
  }
  // ring4 skips the corner analysis and starts at inner record 0.
  hxint si = 0;
  if (kind != Ringkind::ring4) {
    std::vector<Dualpt> dp(at(n));
    qmbndframes(s, ring.inner, dp);
    si = qmringstart(kind, qmcorners(dp, 40.0));
  }
  const Vec3 ref = ring.inner[at(kind == Ringkind::ring6 ? pmod(si + 1, n) : kind == Ringkind::ring4 ? 0 : si)].p;
  double best = 1e18;
  hxint t = 0;
  for (hxint j = 0; j < 12; ++j) {
    const double d = norm2(ring.outer[at(j)].p - ref);
    if (d < best) best = d, t = j;
  }
  // After this step the nearest outer record is the template's B(11) rather than its B(0).
  if (kind == Ringkind::ring10 || kind == Ringkind::ring4) t = pmod(t + 1, 12);
  qmring(kind, ring.inner, ring.outer, si, t, ring.cells, parity);
  ring.count = ringcells(kind);
  ring.inneratstart = si, ring.outeratstart = t;
  if (kind != Ringkind::ring8b) {
    // Counted once, before the first ring goes in, because each ring lengthens the chords being
    // measured.
    ring.levels = qmlevelcount(ring.inner);
    // Each pass lies directly behind the outer curve and pushes the earlier rings inward. Two
    // levels on ring6 make 16 + 24 = 40 cells.
    for (hxint l = 0; l < ring.levels; ++l) qmaddring(ring.outer, ring.count, 0, 12, n + 12, parity, ring.cells);
  }
  // The rings repeat the template's numbers: all cells numbered once more.
  qmcellnumber(ring.inner, n + 12, parity);
  ring.ok = true;
  // Returning the local moves the vectors at most, which keeps their elements in place. A copy of
  // a Dualring would have records pointing into the original.
  return ring;
}

}  // namespace hx
