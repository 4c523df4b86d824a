// The transition work-space estimate: see trbbspace.h.
#include "partphase/interfaces/trbbspace.h"

#include <algorithm>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/partidx.h"
#include "partphase/interfaces/bbslave.h"
#include "partphase/build/buildstate.h"
#include "part/regiontests.h"
#include "part/precstore.h"

namespace hx {

namespace {

// The "trbb" record being examined (full region, translation, matrix): the
// estimate classifies a flat block against each record in turn, so that
// nothing is kept from one block or call to the next.
struct Examined {
  hxint region[6] = {};
  double t[3] = {};
  double M[9] = {};
};

// Adding a half before the truncation rounds a count of zero or more to the nearest whole number,
// so one stored as 4.9999 gives 5.
hxint rounded(double v) { return static_cast<hxint>(v + 0.5); }

// The ratios of one direction: a (master finer) and b (record finer), 1
// and 1 for equal counts; 0 when the smaller of two different counts leaves
// no interval, so that the record counts for nothing.
void ratios(hxint M, hxint n, hxint& a, hxint& b) {
  // Counts are points, ratios are of intervals: 9 master points against 5 of the record give a = 8
  // / 4 = 2 and b stays 1. At most one of the two ever differs from 1. The division truncates, so
  // the result alone does not prove that the intervals divide evenly.
  a = b = 1;
  if (M == n) return;
  if (std::min(M, n) < 2) {
    a = b = 0;
    return;
  }
  if (M > n) a = (M - 1) / (n - 1);
  if (n > M) b = (n - 1) / (M - 1);
}

// The middle factor of the one-direction estimate, from the ratio r, the coarser count n and the
// node step ns. With ns 1 the element kind plays no part: r 2 and n 5 give 3 * 2 = 6, r 3 and n 5
// give 8. Ratios other than 2 and 3 add nothing.
hxint T(hxint r, hxint n, hxint ns) {
  const bool tri = genstate.elemkind == 3;
  if (ns == 1) {
    if (r == 2) return 3 * floordiv(n - 1, 2);
    if (r == 3) return 2 * n - 2;
    return 0;
  }
  if (r == 2) return (tri ? 31 : 13) * floordiv(n - 1, 4);
  if (r == 3) return (tri ? 20 : 9) * floordiv(n - 1, 2);
  return 0;
}

// With a node step other than 1 this counts every second point, both ends included: 5 points give
// 3.
hxint H(hxint n, hxint ns) { return ns == 1 ? n : floordiv(n + 1, 2); }

// P is the point count after each of the n - 1 intervals is split into r: 5 points give 9 for r 2
// and 13 for r 3. Q gives the same numbers as T with ns 1.
hxint P(hxint r, hxint n) { return r == 3 ? 3 * n - 2 : 2 * n - 1; }
hxint Q(hxint r, hxint n) { return r == 3 ? 2 * n - 2 : 3 * floordiv(n - 1, 2); }

// Classifies a block against the region s of the record examined: 0 a
// block with no flat range, 1, 2, 3 a block flat in i, j, k that fits, -1
// one to skip.
int classify(const hxint b[6], const hxint s[6]) {
  // A record fits a flat block when it is flat in the same direction, is flat in a second one at
  // either end of the block there, and spans the block in the third. A block flat in two
  // directions is judged by the first of them tested.
  auto covers = [](hxint lo, hxint hi, hxint blo, hxint bhi) { return lo <= blo && hi >= bhi; };
  if (b[0] == b[3]) {
    if (s[0] != s[3]) return -1;
    if (s[1] == s[4] && (s[1] == b[1] || s[1] == b[4]) && covers(s[2], s[5], b[2], b[5])) return 1;
    if (s[2] == s[5] && (s[2] == b[2] || s[2] == b[5]) && covers(s[1], s[4], b[1], b[4])) return 1;
    return -1;
  }
  if (b[1] == b[4]) {
    if (s[1] != s[4]) return -1;
    if (s[0] == s[3] && (s[0] == b[0] || s[0] == b[3]) && covers(s[2], s[5], b[2], b[5])) return 2;
    if (s[2] == s[5] && (s[2] == b[2] || s[2] == b[5]) && covers(s[0], s[3], b[0], b[3])) return 2;
    return -1;
  }
  if (b[2] == b[5]) {
    if (s[2] != s[5]) return -1;
    if (s[0] == s[3] && (s[0] == b[0] || s[0] == b[3]) && covers(s[1], s[4], b[1], b[4])) return 3;
    if (s[1] == s[4] && (s[1] == b[1] || s[1] == b[4]) && covers(s[0], s[3], b[0], b[3])) return 3;
    return -1;
  }
  // For a block with no flat range the record has not been looked at yet; the caller does that.
  return 0;
}

}  // namespace

hxint trbb2dir(hxint M1, hxint M2, hxint b1, hxint b2, hxint a1, hxint a2, hxint N1, hxint N2,
               hxint options) {
  auto ok = [](hxint r) { return r == 2 || r == 3; };
  hxint c1, c2, f1, f2, r1, r2;
  // c1 and c2 become the coarser side's counts and f1 and f2 the finer's, which needs a ratio of 2
  // or 3 in both directions. Otherwise the plain sum of both grids stands in.
  if (ok(b1) && ok(b2)) {
    c1 = M1, c2 = M2, f1 = N1, f2 = N2, r1 = b1, r2 = b2;
  } else if (ok(a1) && ok(a2)) {
    c1 = N1, c2 = N2, f1 = M1, f2 = M2, r1 = a1, r2 = a2;
  } else {
    return 8 * M1 * M2 + 8 * N1 * N2;
  }
  hxint u = 0, w = 0;
  if (options == 0) {
    u = 8 * P(r1, c1) * Q(r2, c2);
    w = 8 * Q(r1, c1) * c2;
  } else if (options == 1) {
    u = 8 * Q(r1, c1) * P(r2, c2);
    w = 8 * c1 * Q(r2, c2);
  } else {
    // These maxima make the result at least as large as for options 0 and 1, whichever direction
    // goes first. Qp also falls back on n where Q vanishes, as Q(2, 2) = 0 does.
    auto Pp = [&](hxint r, hxint n) { return std::max(P(r, n), Q(r, n)); };
    auto Qp = [&](hxint r, hxint n) { return std::max(Q(r, n), n); };
    u = 8 * Pp(r1, c1) * Pp(r2, c2);
    w = 8 * Qp(r1, c1) * Qp(r2, c2);
  }
  const hxint ns = idxtab.nodestep;
  // With master 5 by 5, record 9 by 9, both ratios 2, options 0 and ns 1: u = 8 * 9 * 6 = 432, w =
  // 8 * 6 * 5 = 240, and the grids add 200 and 648, 1520 in all.
  return u + w + 8 * c1 * c2 + (ns == 2 ? 16 * f1 * f2 + u + w : 8 * f1 * f2);
}

hxint trbbspace(const Nodegrid& g) {
  hxint words = 0;
  const hxint ns = idxtab.nodestep;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::blocks)) {
    // Taken out before the inner walk starts, because pb then reads the words of the "trbb"
    // records.
    const hxint exempt = pb(Blockw::keep);
    if (!curregfull()) continue;
    hxint blk[6];
    pbregion(blk);
    if (exempt != 1 && indeleted(blk) != 0) continue;
    // Per face of this block: 0 free, 1 taken by a one-direction transition, -1 refused. Marks are
    // set in record order and affect the records that follow.
    hxint state[6] = {};  // low i, high i, low j, high j, low k, high k
    bool stop = false;
    for ([[maybe_unused]] const Precitem item : precwalk(Plist::trbb)) {
      if (stop) break;
      const hxint n = pb(Trbbw::iface);
      // The length test must come before the read. An interface has 27 words, the last one read
      // below being word 27 n.
      if (n < 1 || walen(wa::bbif99) < 27 * n || wareal(wa::bbif99, 27 * (n - 1) + 1) <= 0.0) continue;
      const hxint options = pb(Trbbw::options);
      const hxint orient = pb(Trbbw::mapflag);
      double t[3], M[9];
      for (int w = 0; w < 3; ++w) t[w] = pb(Trbbw::shift + w);
      for (int w = 0; w < 9; ++w) M[w] = pb(Trbbw::matrix + w);
      if (!curregfull()) continue;
      Examined rec;
      pbregion(rec.region);
      for (int w = 0; w < 3; ++w) rec.t[w] = t[w];
      for (int w = 0; w < 9; ++w) rec.M[w] = M[w];
      // This parameter is not restored, so it keeps the number of the last record that got this
      // far.
      parmset(parm::transdriver, n);
      const int d = classify(blk, rec.region);
      if (d < 0) continue;
      const hxint* r = rec.region;
      const hxint nI = r[3] - r[0] + 1, nJ = r[4] - r[1] + 1, nK = r[5] - r[2] + 1;
      const hxint E1 = rounded(wareal(wa::bbif99, 27 * (n - 1) + 14));
      const hxint E2 = rounded(wareal(wa::bbif99, 27 * (n - 1) + 15));
      // The record's first and second running directions.
      const int f1d = r[0] == r[3] ? 1 : 0;
      const int f2d = r[0] == r[3] ? 2 : (r[1] == r[4] ? 2 : 1);
      const hxint cnt[3] = {nI, nJ, nK};
      const hxint N1 = cnt[f1d], N2 = cnt[f2d];
      hxint M1 = E1, M2 = E2;
      // Directions that are not overwritten below keep the count of the whole grid; part[facedir]
      // is always such a one.
      hxint part[3] = {g.ni, g.nj, g.nk};
      bool twodir = false;
      int facedir = -1;
      if (d == 0) {
        hxint o = orient;
        if (o == 0) {
          double c[12];
          for (int w = 0; w < 12; ++w) c[w] = wareal(wa::bbif99, 27 * (n - 1) + 16 + w);
          double best = 0, second = 0;
          o = facecorners(c, rec.region, 1, g, genstate.coordkind, rec.t, rec.M, best, second);
        }
        // These orientations cross the master's directions, so its counts are swapped to run along
        // the record's.
        if (o == 2 || o == 3 || o == 6 || o == 7) {
          M1 = E2;
          M2 = E1;
        }
        // A master finer one way and coarser the other, such as 5 by 9 against a record of 9 by 5,
        // ends the walk for this block; what was counted before stays.
        if ((N1 <= M1) != (N2 <= M2)) {
          stop = true;
          break;
        }
        if (N1 == M1) part[f2d] = N2;
        else if (N2 == M2) part[f1d] = N1;
        else twodir = true;
        if (r[0] == r[3]) facedir = 0;
        else if (r[1] == r[4]) facedir = 1;
        else if (r[2] == r[5]) facedir = 2;
      } else {
        for (int q = 0; q < 3; ++q)
          if (cnt[q] > 1) part[q] = cnt[q];
        if (d == 1) {
          if (E2 == 1) M1 = 1, M2 = E1;
          if (nJ == 1) part[2] = nK;
          else part[1] = nJ;
          facedir = r[1] == r[4] ? 1 : (r[2] == r[5] ? 2 : -1);
        } else if (d == 2) {
          // A line's count has to stand in the same place for master and record, since 1 against a
          // larger count gives ratios of 0 and drops the record. With nI 1 the record has N1 = 1,
          // so a master of 9 by 1 is taken as 1 by 9.
          if (nI == 1) {
            if (E2 == 1) M1 = 1, M2 = E1;
            part[2] = nK;
          } else {
            if (E1 == 1) M1 = E2, M2 = 1;
            part[0] = nI;
          }
          facedir = r[0] == r[3] ? 0 : (r[2] == r[5] ? 2 : -1);
        } else {
          if (E1 == 1) M1 = E2, M2 = 1;
          if (nI == 1) part[1] = nJ;
          else part[0] = nI;
          facedir = r[0] == r[3] ? 0 : (r[1] == r[4] ? 1 : -1);
        }
      }
      if (facedir < 0) continue;
      const hxint C1 = part[f1d], C2 = part[f2d];
      const hxint cval = r[facedir];
      const int side = cval == blk[facedir] ? 0 : (cval == blk[facedir + 3] ? 1 : -1);
      // Any mark, a refusal too, on a face of another direction shuts this record out, so a
      // block's marks stay within one direction.
      bool others = false;
      for (int q = 0; q < 3; ++q)
        if (q != facedir) others = others || state[2 * q] != 0 || state[2 * q + 1] != 0;
      if (others) continue;
      hxint a1 = 0, b1 = 0, a2 = 0, b2 = 0;
      ratios(M1, N1, a1, b1);
      ratios(M2, N2, a2, b2);
      if (a1 == 0 || a2 == 0) continue;
      const hxint own = 2 * facedir + (side == 1 ? 1 : 0);
      // Ratio 2 needs the coarser side's intervals to be a multiple of 2 ns: with ns 1, 5 points
      // pass and 4 do not; with ns 2, 7 points fail since 6 % 4 = 2.
      auto rejected = [&](hxint ratio, hxint Mc, hxint Nc) {
        return ratio == 2 && (std::min(Mc, Nc) - 1) % (2 * ns) != 0;
      };
      if (rejected(a1, M1, N1) || rejected(b1, M1, N1) || rejected(a2, M2, N2) ||
          rejected(b2, M2, N2)) {
        if (side >= 0) state[own] = -1;
        continue;
      }
      hxint count = 0;
      if (twodir) {
        count = trbb2dir(M1, M2, b1, b2, a1, a2, N1, N2, options);
      } else {
        if (side >= 0) {
          if (state[own] != 0) continue;
          const hxint opposite = 2 * facedir + (side == 1 ? 0 : 1);
          const hxint product = a1 * b1 * a2 * b2;
          // A product of 2 or 3 means that exactly one ratio differs from 1. On a grid one point
          // thick in the facing direction, a mark on the opposite face rules this one out.
          const bool good = (product == 2 || product == 3) && (a1 * b1 != 2 || C1 % 2 == 1) &&
                            (a2 * b2 != 2 || C2 % 2 == 1) &&
                            (part[facedir] != 1 || (state[opposite] != 1 && state[opposite] != -1));
          if (!good) {
            state[own] = -1;
            continue;
          }
          state[own] = 1;
        }
        // The factor ns goes to the coarser side. With ns 1, master 9 by 5 and C1 = C2 = 5: base =
        // 315 + 175 = 490, extra = 7 * 6 * 5 = 210, count = 700.
        const hxint base = M1 >= N1 && M2 >= N2 ? 7 * M1 * M2 + 7 * ns * C1 * C2
                                                : 7 * ns * M1 * M2 + 7 * C1 * C2;
        hxint extra = 0;
        if (M1 < C1 && C2 == M2) extra = 7 * T(b1, M1, ns) * H(M2, ns);
        else if (C1 < M1 && C2 == M2) extra = 7 * T(a1, C1, ns) * H(M2, ns);
        else if (M1 == C1 && C2 > M2) extra = 7 * H(M1, ns) * T(b2, M2, ns);
        else if (M1 == C1 && C2 < M2) extra = 7 * H(M1, ns) * T(a2, C2, ns);
        count = base + extra;
      }
      words = std::max(words, count);
    }
  }
  return words;
}

}  // namespace hx
