// The splitting driver of the dual generator: see dualsplit.h.
#include "quadmesh/psurf/dualsplit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "input/message.h"
#include "quadmesh/psurf/chorddual.h"
#include "quadmesh/qmfault.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

namespace {

// Cuts a large n-gon into smaller loops along chords and lets gendual fill each loop with cells.
// gendualsplit keeps a stack of loops; for each one ngonsplit picks a chord and puts a new cell
// where another chord crosses it, makepiece builds the loops on its two sides, and solvepiece
// hands the small ones to gendual. Results go straight into the factor nodes and cells through
// duallink and qmrelink, while Dualcount carries the running counts. A cell must already be linked
// to its ring successor before duallink can fill its next side, so chord cells are joined to each
// other before a piece is solved.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// Whether side k of cell d links to m.
bool sideis(const Qmcell* d, int k, Qmmember m) {
  // A null m must not match, since an unset side holds null pointers too. Bit k then tells which
  // array is live: fside when set, side when clear.
  if (m.null()) return false;
  if ((d->flags >> k & 1u) != 0) return m.f != nullptr && d->fside[k] == m.f;
  return m.c != nullptr && d->side[k] == m.c;
}

void setside(Qmcell* d, int k, Qmmember to, hxint n) {
  // Both arrays are written so that no pointer of the other kind stays behind. The bit rests on
  // the number alone: factor nodes lie below n, chord cells start at n.
  d->side[k] = to.c, d->fside[k] = to.f;
  if (!to.null() && to.node() < n)
    d->flags |= 1u << k;
  else
    d->flags &= ~(1u << k);
}

double dotunit(double ax, double ay, double bx, double by) {
  const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  // A zero length, as between coincident points, counts as a right angle instead of dividing by
  // zero.
  if (!(la > 0.0) || !(lb > 0.0)) return 0.0;
  // Rounding can carry the quotient just past 1, where acos would give NaN.
  return std::clamp((ax * bx + ay * by) / (la * lb), -1.0, 1.0);
}

// The members of a piece: old positions of the loop (>= 0) and chord cells
// (-(j + 1)), in ring order.
Dualloop makepiece(const Dualloop& l, const Chordcut& cut, const std::vector<hxint>& order, bool first) {
  const hxint n = l.size(), m = static_cast<hxint>(order.size());
  // Inverse tables: where and cellat give the place in the piece of an old position or a chord
  // cell, crossof the chord cell that cuts an old position's chord. -1 means none.
  std::vector<hxint> where(at(n), -1), cellat(cut.cells.size(), -1), crossof(at(n), -1);
  for (hxint k = 0; k < m; ++k) {
    // The form -(j + 1) keeps chord cell 0 apart from position 0: cell 0 is -1, cell 2 is -3.
    if (order[at(k)] >= 0)
      where[at(order[at(k)])] = k;
    else
      cellat[at(-order[at(k)] - 1)] = k;
  }
  const std::vector<hxint>& cross = first ? cut.crossa : cut.crossb;
  for (std::size_t j = 0; j < cross.size(); ++j) crossof[at(cross[j])] = static_cast<hxint>(j);
  Dualloop p;
  p.mem.resize(at(m)), p.partner.resize(at(m)), p.ppos.assign(at(m), -1), p.angle.assign(at(m), 0.0);
  for (hxint k = 0; k < m; ++k) {
    const hxint o = order[at(k)];
    hxint pp = -1;
    if (o < 0) {
      const std::size_t j = at(-o - 1);
      p.mem[at(k)].c = cut.cells[j];
      // On this side the chord cell becomes the partner of the crossing position, so a crossed
      // chord goes on as a shorter one in each piece.
      pp = where[at(cross[j])];
    } else {
      p.mem[at(k)] = l.mem[at(o)];
      // The chord's ends stay in the ring as successors for duallink, but ngonsplit has linked
      // them already, so they are not paired again.
      if (o == cut.a || o == cut.b) {
        pp = -1;
      } else if (crossof[at(o)] >= 0) {
        pp = cellat[at(crossof[at(o)])];
      } else if (l.ppos[at(o)] >= 0) {
        pp = where[at(l.ppos[at(o)])];
      }
    }
    p.ppos[at(k)] = pp;
  }
  // This needs its own pass, as a partner may stand later in the ring than k.
  for (hxint k = 0; k < m; ++k)
    if (p.ppos[at(k)] >= 0) p.partner[at(k)] = p.mem[at(p.ppos[at(k)])];
  return p;
}

// Solves a piece: its empty chords closed, the remaining paired positions
// handed to gendual as a work n-gon and linked back.
void solvepiece(Dualloop& p, Dualcount& c) {
  const hxint m = p.size();
  const auto succ = [&](hxint k) { return p.mem[at((k + 1) % m)]; };
  // Closing one pair can bring the pair around it together, so the passes repeat until nothing
  // closes. With pairs (0, 3) and (1, 2), 1 and 2 close first, then 3 finds 0 as its next paired
  // position.
  for (bool changed = true; changed;) {
    changed = false;
    for (hxint k = 0; k < m; ++k) {
      if (p.ppos[at(k)] < 0) continue;
      hxint q = -1;
      for (hxint d = 1; d < m; ++d)
        if (p.ppos[at((k + d) % m)] >= 0) {
          q = (k + d) % m;
          break;
        }
      // When the next paired position is k's own partner, no other chord starts between them and
      // the two are linked directly, without a cell.
      if (q < 0 || p.ppos[at(k)] != q) continue;
      duallink(p.mem[at(k)], succ(k), p.mem[at(q)], c.n);
      duallink(p.mem[at(q)], succ(q), p.mem[at(k)], c.n);
      p.ppos[at(k)] = p.ppos[at(q)] = -1;
      p.partner[at(k)] = p.partner[at(q)] = {};
      changed = true;
    }
  }
  // The positions still paired are renumbered 0 to w - 1 without gaps: pos leads from work node to
  // piece position, index back.
  std::vector<hxint> pos, index(at(m), -1);
  for (hxint k = 0; k < m; ++k)
    if (p.ppos[at(k)] >= 0) index[at(k)] = static_cast<hxint>(pos.size()), pos.push_back(k);
  const hxint w = static_cast<hxint>(pos.size());
  std::vector<Qmfnode> work(at(w));
  for (hxint i = 0; i < w; ++i) {
    Qmfnode& f = work[at(i)];
    f.node = i;
    f.partner = index[at(p.ppos[at(pos[at(i)])])];
    f.u = p.mem[at(pos[at(i)])].u(), f.v = p.mem[at(pos[at(i)])].v();
  }
  for (hxint i = 0; i < w; ++i) {
    Qmfnode& f = work[at(i)];
    const Qmfnode &a = work[at((i + w - 1) % w)], &b = work[at((i + 1) % w)];
    // The neighbours are those of the compacted ring. A cosine below -0.707 is a corner wider than
    // about 135 degrees, which counts as straight.
    const bool straight = dotunit(a.u - f.u, a.v - f.v, b.u - f.u, b.v - f.v) < -0.707;
    f.flags &= ~6u;
    if (!straight) f.flags |= 2u;
  }
  // nw goes in place of c.n, which must keep the whole n-gon's count because the links below test
  // node numbers against it.
  hxint nw = w;
  (void)gendual(work, c.a, nw, c.nint, c.s, c.c5, c.c6);
  ++quadmesh::qmsettings.dualpieces;
  for (hxint i = 0; i < w; ++i) {
    const hxint k = pos[at(i)];
    Qmfnode& f = work[at(i)];
    if ((f.flags & 1u) != 0) {
      // The partner is taken from the piece, not from f, whose own link can only lead to another
      // work node.
      duallink(p.mem[at(k)], succ(k), p.partner[at(k)], c.n);
    } else {
      duallink(p.mem[at(k)], succ(k), Qmmember{nullptr, f.cell}, c.n);
      // The cell still points at the work node, which is destroyed on return, so that side is
      // turned to the real member.
      if (f.cell != nullptr) qmrelink(f.cell, Qmmember{&f, nullptr}, p.mem[at(k)], c.n);
    }
  }
}

}  // namespace

void duallink(Qmmember r, Qmmember succ, Qmmember s, hxint n) {
  // Both pointers are written, which leaves the unused one null; bit 0 says that link is the one
  // in use.
  if (r.f != nullptr) {
    r.f->cell = s.c, r.f->link = s.f;
    if (s.f != nullptr)
      r.f->flags |= 1u;
    else
      r.f->flags &= ~1u;
    return;
  }
  if (r.c == nullptr) return;
  for (int k = 0; k < 4; ++k)
    if (sideis(r.c, k, succ)) {
      // The side to fill follows the one that holds succ. A chord cell has its chord neighbours on
      // sides 0 and 2, so the piece running from a to b fills side 3 and the other piece side 1.
      setside(r.c, (k + 1) % 4, s, n);
      return;
    }
}

void qmrelink(Qmcell* d, Qmmember old, Qmmember to, hxint n) {
  if (d == nullptr) return;
  // Side 3 is the fallback and is overwritten without a test, so the caller must know that d links
  // to old.
  int k = 3;
  for (int j = 0; j < 3; ++j)
    if (sideis(d, j, old)) {
      k = j;
      break;
    }
  setside(d, k, to, n);
}

bool segcross(double& t, double px, double py, double qx, double qy, double ax, double ay, double bx, double by) {
  // For P (0, 0), Q (4, 0), A (1, -1) and B (1, 1), den is -8 and num is -2, so t is 0.25, the
  // point (1, 0).
  const double den = (bx - ax) * (qy - py) - (qx - px) * (by - ay);
  const double num = (ay - py) * (bx - ax) - (by - ay) * (ax - px);
  // The test is relative, so it does not depend on the units, and its negated form also turns away
  // 0 against 0 and NaN. An accepted t may still lie outside [0, 1].
  if (!(std::fabs(den) > 1e-18 * std::fabs(num))) return false;
  t = num / den;
  return true;
}

void heapsort4(std::span<double> values, std::span<std::int64_t> p, std::span<std::int64_t> q,
               std::span<std::int64_t> r) {
  // Only values is measured; p, q and r must be at least as long.
  const std::size_t k = values.size();
  const auto swap = [&](std::size_t i, std::size_t j) {
    std::swap(values[i], values[j]);
    std::swap(p[i], p[j]), std::swap(q[i], q[j]), std::swap(r[i], r[j]);
  };
  const auto sift = [&](std::size_t i, std::size_t end) {
    for (;;) {
      std::size_t c = 2 * i + 1;
      if (c >= end) return;
      // The larger child has to move up, or it would end below its smaller sibling and break the
      // heap.
      if (c + 1 < end && values[c + 1] > values[c]) ++c;
      if (!(values[c] > values[i])) return;
      swap(i, c);
      i = c;
    }
  };
  for (std::size_t i = k / 2; i-- > 0;) sift(i, k);
  // The heap keeps its largest value at the root; each turn moves it behind the shrinking heap, so
  // the ascending order grows from the back.
  for (std::size_t end = k; end > 1; --end) {
    swap(0, end - 1);
    sift(0, end - 1);
  }
}

void spreadparams(std::span<double> t, double gap) {
  const hxint k = static_cast<hxint>(t.size());
  if (k == 0) return;
  if (k == 1) {
    t[0] = std::clamp(t[0], gap, 1.0 - gap);
    return;
  }
  // k parameters need k + 1 gaps between 0 and 1. When these do not fit, equal spacing is used: k
  // = 3 with gap 0.3 would need 1.2, so the result is 0.25, 0.5, 0.75.
  if (static_cast<double>(k + 1) * gap > 1.0) {
    for (hxint j = 0; j < k; ++j) t[at(j)] = static_cast<double>(j + 1) / static_cast<double>(k + 1);
    return;
  }
  // L: 0 then the parameters; start[b] marks the first entry of a block.
  std::vector<double> L(at(k + 1), 0.0);
  for (hxint j = 0; j < k; ++j) L[at(j + 1)] = t[at(j)];
  std::vector<char> start(at(k + 1), 1);
  const auto blockend = [&](hxint b) {
    hxint e = b + 1;
    while (e <= k && start[at(e)] == 0) ++e;
    return e;  // one past the block's last entry
  };
  // The highest place for entry b that leaves room for the later entries and the end: with k = 2
  // and gap 0.1 it is 0.8 for b = 1 and 0.9 for b = 2.
  const auto limit = [&](hxint b) { return 1.0 - static_cast<double>(k + 1 - b) * gap; };
  const auto clampends = [&]() {
    bool changed = false;
    if (L[at(k)] > 1.0 - gap + 1e-6) L[at(k)] = 1.0 - gap, changed = true;
    if (L[1] < gap - 1e-6) L[1] = gap, changed = true;
    return changed;
  };
  // Each pass joins at least two blocks or clamps an end; the ends clamp
  // once each between joins, so k + 1 blocks bound the passes.
  for (hxint pass = 0; pass < 3 * (k + 2); ++pass) {
    bool absorbed = false;
    // Entry b needs b gaps from 0; one that lies closer joins the block fixed at 0.
    for (hxint b = blockend(0); b <= k && L[at(b)] - static_cast<double>(b) * gap < 1e-6; b = blockend(0))
      start[at(b)] = 0, absorbed = true;
    for (hxint b = 0; b <= k;) {
      hxint e = blockend(b);
      if (e > k) break;
      if (L[at(b)] >= limit(b)) {
        for (hxint j = e; j <= k; ++j) start[at(j)] = 0;
        absorbed = true;
        break;
      }
      const double c = static_cast<double>(e - b);
      // The block, laid out at the gap, would run into the next entry, so that entry joins. b
      // stays put to test the grown block again.
      if (L[at(b)] + c * gap - L[at(e)] > -1e-6) {
        start[at(e)] = 0, absorbed = true;
        continue;
      }
      b = e;
    }
    if (!absorbed) {
      if (!clampends()) break;
      continue;
    }
    for (hxint b = 0; b <= k;) {
      const hxint e = blockend(b);
      const hxint c = e - b;
      if (b == 0) {
        for (hxint j = 1; j < e; ++j) L[at(j)] = static_cast<double>(j) * gap;
      } else if (c >= 2) {
        // A block is spread about its mean, which shifts its entries least, but no higher than its
        // limit. With gap 0.1, 0.5 and 0.52 have mean 0.51 and become 0.46 and 0.56.
        double mean = 0.0;
        for (hxint j = b; j < e; ++j) mean += L[at(j)];
        mean /= static_cast<double>(c);
        const double d = std::min(mean - static_cast<double>(c - 1) * gap / 2.0, limit(b));
        for (hxint j = b; j < e; ++j) L[at(j)] = d + static_cast<double>(j - b) * gap;
      } else if (b == 1 || b == k) {
        if (b == k && L[at(k)] > 1.0 - gap + 1e-6) L[at(k)] = 1.0 - gap;
        if (b == 1 && L[1] < gap - 1e-6) L[1] = gap;
      }
      b = e;
    }
  }
  for (hxint j = 0; j < k; ++j) t[at(j)] = L[at(j + 1)];
}

bool ngonsplit(const Dualloop& l, Dualcount& c, std::deque<Qmcell>& cells, Chordcut& cut) {
  const hxint n = l.size();
  std::vector<hxint> span(at(n), 0);
  std::vector<double> angle(at(n), 0.0);
  hxint largest = -1, pred = n - 1;
  for (hxint i = 0; i < n; ++i) {
    const hxint p = l.ppos[at(i)];
    if (p < 0) continue;
    // Ring distance by the shorter way round: for n = 10, i = 1 and p = 8, s is 3 and the other
    // way 7.
    hxint s = (n + i - p) % n;
    s = std::min(s, n - s);
    span[at(i)] = s, largest = std::max(largest, s);
    const Qmmember &m = l.mem[at(i)], &a = l.mem[at(pred)], &b = l.mem[at((i + 1) % n)], &q = l.mem[at(p)];
    const double pu = q.u() - m.u(), pv = q.v() - m.v();
    // Zero when the chord halves the corner between the two neighbours, larger the more it leans
    // to one side.
    angle[at(i)] = 0.5 * std::fabs(std::acos(dotunit(a.u() - m.u(), a.v() - m.v(), pu, pv)) -
                                   std::acos(dotunit(b.u() - m.u(), b.v() - m.v(), pu, pv)));
    pred = i;
  }
  if (largest < 0) return false;
  // The least span asked for falls as the loop grows, and is never above the largest present, so
  // the longest chord always qualifies.
  const hxint bound = std::min(largest, qmset.splitspan - n / 4);
  double best = 200.0;
  hxint chosen = -1;
  for (hxint i = 0; i < n; ++i) {
    const hxint p = l.ppos[at(i)];
    if (p < 0 || span[at(i)] < bound) continue;
    const double v = angle[at(i)] + angle[at(p)];
    if (v < best) best = v, chosen = i;
  }
  if (chosen < 0) return false;
  cut = Chordcut{};
  cut.a = std::min(chosen, l.ppos[at(chosen)]), cut.b = std::max(chosen, l.ppos[at(chosen)]);
  const Qmmember A = l.mem[at(cut.a)], B = l.mem[at(cut.b)];
  for (hxint i = cut.a + 1; i < cut.b; ++i) {
    const hxint p = l.ppos[at(i)];
    // A chord with both ends in the range does not cross the cut. One that does has a single end
    // here, so it is met once.
    if (p < 0 || (p >= cut.a && p <= cut.b)) continue;
    double t = 0.0;
    const Qmmember &I = l.mem[at(i)], &P = l.mem[at(p)];
    if (!segcross(t, A.u(), A.v(), B.u(), B.v(), I.u(), I.v(), P.u(), P.v())) continue;
    // cut.cells and the links keep this address, which holds because a deque does not move its
    // elements when it grows at the end.
    Qmcell& cell = cells.emplace_back();
    cell.node = c.n + c.nint;
    ++c.nint, ++c.a;
    if ((c.s & 1) != 0) cell.flags |= cellparity | cellparity2;
    cut.cells.push_back(&cell), cut.crossa.push_back(p), cut.crossb.push_back(i), cut.t.push_back(t);
  }
  const hxint k = static_cast<hxint>(cut.cells.size());
  // Nothing crosses the chord, so its two ends become direct neighbours.
  if (k == 0) {
    duallink(A, l.mem[at((cut.a + 1) % n)], B, c.n);
    duallink(B, l.mem[at((cut.b + 1) % n)], A, c.n);
    return true;
  }
  // The sort moves the crossing positions along with t, and ix records the old places so that the
  // cell pointers can follow.
  std::vector<std::int64_t> ix(at(k)), pa(cut.crossa.begin(), cut.crossa.end()), pb(cut.crossb.begin(), cut.crossb.end());
  for (hxint j = 0; j < k; ++j) ix[at(j)] = j;
  heapsort4(cut.t, ix, pa, pb);
  std::vector<Qmcell*> sorted(at(k));
  for (hxint j = 0; j < k; ++j) {
    sorted[at(j)] = cut.cells[at(ix[at(j)])];
    cut.crossa[at(j)] = pa[at(j)], cut.crossb[at(j)] = pb[at(j)];
  }
  cut.cells = std::move(sorted);
  spreadparams(cut.t, qmset.splitgap / static_cast<double>(k));
  for (hxint j = 0; j < k; ++j) {
    Qmcell* d = cut.cells[at(j)];
    d->u = A.u() + cut.t[at(j)] * (B.u() - A.u()), d->v = A.v() + cut.t[at(j)] * (B.v() - A.v());
    if (j > 0) {
      // Side 0 looks towards a and side 2 towards b; sides 1 and 3 stay open for the pieces.
      setside(d, 0, Qmmember{nullptr, cut.cells[at(j - 1)]}, c.n);
      setside(cut.cells[at(j - 1)], 2, Qmmember{nullptr, d}, c.n);
    }
  }
  setside(cut.cells.front(), 0, A, c.n);
  setside(cut.cells.back(), 2, B, c.n);
  duallink(A, l.mem[at((cut.a + 1) % n)], Qmmember{nullptr, cut.cells.front()}, c.n);
  duallink(B, l.mem[at((cut.b + 1) % n)], Qmmember{nullptr, cut.cells.back()}, c.n);
  return true;
}

bool gendualsplit(std::vector<Qmfnode>& ngon, Dualcount& c, std::deque<Qmcell>& cells) {
  const hxint n = c.n;
  if (n <= qmset.maxngon) {
    (void)gendual(ngon, c.a, c.n, c.nint, c.s, c.c5, c.c6);
    return true;
  }
  Dualloop top;
  for (hxint i = 0; i < n; ++i) {
    // The loops hold pointers into ngon, so it must not be resized while the split runs.
    top.mem.push_back(Qmmember{&ngon[at(i)], nullptr});
    top.ppos.push_back(ngon[at(i)].partner);
  }
  top.partner.resize(at(n)), top.angle.assign(at(n), 0.0);
  for (hxint i = 0; i < n; ++i)
    if (top.ppos[at(i)] >= 0) top.partner[at(i)] = top.mem[at(top.ppos[at(i)])];
  std::vector<Dualloop> stack;
  stack.push_back(std::move(top));
  // The loop stack holds n^2 / 16 + 1 loops: as many turns at most.
  const hxint cap = n * n / 16 + 1;
  for (hxint turn = 0; !stack.empty(); ++turn) {
    if (turn >= cap) {
      qmfault("the split of the surface's cells along the outline does not end");
      return false;
    }
    Dualloop l = std::move(stack.back());
    stack.pop_back();
    Chordcut cut;
    if (!ngonsplit(l, c, cells, cut)) return false;
    const hxint m = l.size(), k = static_cast<hxint>(cut.cells.size());
    // Both rings start at a chord end and run along the chord cells. With n = 8, a = 1, b = 5 and
    // two cells, one is 1, -1, -2, 5, 6, 7, 0 and two is 5, -2, -1, 1, 2, 3, 4.
    std::vector<hxint> one{cut.a}, two{cut.b};
    for (hxint j = 0; j < k; ++j) one.push_back(-(j + 1)), two.push_back(-(k - j));
    for (hxint i = cut.b; i != cut.a; i = (i + 1) % m) one.push_back(i);
    for (hxint i = cut.a; i < cut.b; ++i) two.push_back(i);
    const auto paired = [&](hxint from, hxint to) {  // a paired position strictly between
      for (hxint i = (from + 1) % m; i != to; i = (i + 1) % m)
        if (l.ppos[at(i)] >= 0) return true;
      return false;
    };
    for (const bool first : {true, false}) {
      // Without chord cells a side with no paired position has nothing left to link. With them
      // both sides are kept, since each cell still has an open side there.
      if (k == 0 && !(first ? paired(cut.b, cut.a) : paired(cut.a, cut.b))) continue;
      Dualloop p = makepiece(l, cut, first ? one : two, first);
      if (p.size() < qmset.maxngon)
        solvepiece(p, c);
      else
        stack.push_back(std::move(p));
    }
  }
  return true;
}

}  // namespace hx
