// Same-part interface pairs: see bbpairs.h.
#include "partphase/interfaces/bbpairs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/linsolve.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/faceoffset.h"
#include "geometry/surfaces/geomset.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "meshgen/attach/bbpair.h"
#include "meshgen/attach/facecorners.h"
#include "part/bitgroups.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"
#include "partphase/interfaces/bbnodemove.h"
#include "partphase/interfaces/bbslave.h"

namespace hx {

namespace {

constexpr hxint w160 = 12;

// One side of a pair: its record's words, its region in reduced and full
// indices, and the region as a grid of A1 x A2 nodes along index directions
// du and dv (a line runs along du, A2 1).
struct Pairside {
  Precrec rec;
  hxint red[6] = {};
  hxint box[6] = {};
  int du = 0, dv = 1;
  hxint A1 = 1, A2 = 1;
  double t[3] = {}, M[9] = {};
  double normal[5] = {};
  int dim() const { return static_cast<int>(std::min<hxint>(A1 - 1, 1) + std::min<hxint>(A2 - 1, 1)); }
  bool offset() const { return normal[0] != 0.0; }
  // Node (a, b) of the grid (from 1) at its full indices.
  void at(hxint a, hxint b, hxint f[3]) const {
    f[0] = box[0], f[1] = box[1], f[2] = box[2];
    f[du] += a - 1;
    f[dv] += b - 1;
  }
  hxint pos(const Nodegrid& g, hxint a, hxint b) const {
    hxint f[3];
    at(a, b, f);
    return g.at(f[0], f[1], f[2]);
  }
};

// The side in the record buffer; false when its region names no node.
bool readpairside(Pairside& s) {
  s.rec = Precrec();
  pbregion(s.red);
  for (int w = 0; w < 3; ++w) s.t[w] = pb(Bbw::shift + w);
  for (int w = 0; w < 9; ++w) s.M[w] = pb(Bbw::matrix + w);
  for (int w = 0; w < 5; ++w) s.normal[w] = pb(Bbw::normal + w);
  const bool ok = curregfull();
  pbregion(s.box);
  s.rec.restore();
  if (!ok) return false;
  const hxint n[3] = {s.box[3] - s.box[0] + 1, s.box[4] - s.box[1] + 1, s.box[5] - s.box[2] + 1};
  if (n[0] == 1) s.du = 1, s.dv = 2;
  else if (n[1] == 1) s.du = 0, s.dv = 2;
  else s.du = 0, s.dv = 1;
  s.A1 = n[s.du];
  s.A2 = n[s.dv];
  if (s.A1 == 1 && s.A2 > 1) {
    std::swap(s.du, s.dv);
    std::swap(s.A1, s.A2);
  }
  return true;
}

// The first side of the pair in the record buffer: the list-24 record of
// its interface under the command number it names.
bool partnerof(const Pairside& second, Pairside& first) {
  const Precbufkeep keep;
  for (const Precitem r : precwalk(Plist::bb)) {
    if (r.number != second.rec[Bbpairw::masterseq] || pb(Bbw::iface) != second.rec[Bbw::iface])
      continue;
    return readpairside(first);
  }
  return false;
}

// A node's position made Cartesian (a cylinder part's through its local
// system).
void cartesian(const Nodegrid& g, hxint p, double out[3]) {
  for (int d = 0; d < 3; ++d) out[d] = g.get(d, p);
  if (genstate.coordkind == 2) cyl2cartloc(Realout(&out[0]), Realout(&out[1]), Realout(&out[2]), 1);
}

void mapped(const double M[9], const double t[3], const double p[3], double out[3]) {
  for (int d = 0; d < 3; ++d)
    out[d] = M[3 * d] * p[0] + M[3 * d + 1] * p[1] + M[3 * d + 2] * p[2] + t[d];
}

double dist(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

// Corner c (0..3: (1, 1), (A1, 1), (A1, A2), (1, A2)) of a side as grid
// coordinates.
void cornerab(const Pairside& s, int c, hxint& a, hxint& b) {
  a = c == 1 || c == 2 ? s.A1 : 1;
  b = c >= 2 ? s.A2 : 1;
}

constexpr int pairing[8][4] = {{0, 1, 2, 3}, {0, 3, 2, 1}, {1, 2, 3, 0}, {1, 0, 3, 2},
                               {2, 3, 0, 1}, {2, 1, 0, 3}, {3, 0, 1, 2}, {3, 2, 1, 0}};

// An image block of work array 132 at offset L: the link word, then the x,
// y and z blocks of n reals each.
struct Imageblock {
  hxint at = -1;
  hxint n = 0;
  double get(int d, hxint m) const { return wareal(wa::delbrick132, at + 2 + d * n + m); }
};

// The image, in the second side's frame, of the first side's grid node (a,
// b): from the pair's image block, or mapped across by both sides'
// transformations; Cartesian.
void imageof(const Nodegrid& g, const Pairside& first, const Pairside& second, const double Minv[9],
             const Imageblock* images, hxint a, hxint b, double out[3]) {
  if (images != nullptr) {
    const hxint m = (a - 1) + first.A1 * (b - 1);
    for (int d = 0; d < 3; ++d) out[d] = images->get(d, m);
    return;
  }
  double q[3], c[3];
  cartesian(g, first.pos(g, a, b), q);
  mapped(first.M, first.t, q, c);
  for (int d = 0; d < 3; ++d) c[d] -= second.t[d];
  for (int d = 0; d < 3; ++d) out[d] = Minv[3 * d] * c[0] + Minv[3 * d + 1] * c[1] + Minv[3 * d + 2] * c[2];
}

// A Cartesian image in the part's own coordinates: a cylinder part's angle
// continuous with the reference angle ref.
void partframe(double p[3], double ref) {
  if (genstate.coordkind != 2) return;
  double a = ref;
  cart2cylline(Realout(&p[0]), Realout(&p[1]), Realout(&p[2]), Realarr(&a), 1, 1, 1, 1, 1, 1, 0, 0, 1);
}

bool divides(hxint a, hxint b) { return a > 0 && b > 0 && (a % b == 0 || b % a == 0); }

// The shape test of a pair: the first side's dimension, or -1.
int fits(const Pairside& first, const Pairside& second) {
  const int d = first.dim();
  if (second.dim() != d) return -1;
  if (d == 1) return divides(first.A1 - 1, second.A1 - 1) ? 1 : -1;
  if (d == 2) {
    const bool straight = divides(second.A1 - 1, first.A1 - 1) && divides(second.A2 - 1, first.A2 - 1);
    const bool crossed = divides(second.A1 - 1, first.A2 - 1) && divides(second.A2 - 1, first.A1 - 1);
    return straight || crossed ? 2 : -1;
  }
  return 0;
}

void warninconsistent(hxint n) {
  putmsgtext(" warning - block boundary interface " + fmti(n, 6) + " inconsistent");
}

// The orientation code of the second side against the first: the given
// one, else two shared corner nodes, else the least summed corner distance.
hxint orientation(const Nodegrid& g, const Pairside& first, const Pairside& second,
                  const Imageblock* images) {
  const hxint given = second.rec[Bbw::mapflag];
  if (given >= 1 && given <= 8) {
    if (first.dim() != 1) return given;
    // A line keeps only the sense the code gives its first corner.
    const int s = pairing[given - 1][0];
    return s == 0 || s == 3 ? 1 : 4;
  }
  hxint fc[4][3], sc[4][3];
  double fp[4][3], sp[4][3];
  for (int c = 0; c < 4; ++c) {
    hxint a = 1, b = 1;
    cornerab(first, c, a, b);
    first.at(a, b, fc[c]);
    double q[3];
    cartesian(g, g.at(fc[c][0], fc[c][1], fc[c][2]), q);
    if (images != nullptr) {
      // The first side's corners as the second side sees them, against the
      // second side's own corners.
      for (int d = 0; d < 3; ++d) fp[c][d] = images->get(d, (a - 1) + first.A1 * (b - 1));
    } else {
      mapped(first.M, first.t, q, fp[c]);
    }
    cornerab(second, c, a, b);
    second.at(a, b, sc[c]);
    cartesian(g, g.at(sc[c][0], sc[c][1], sc[c][2]), q);
    if (images != nullptr) {
      for (int d = 0; d < 3; ++d) sp[c][d] = q[d];
    } else {
      mapped(second.M, second.t, q, sp[c]);
    }
  }
  // A line is walked forwards (1) or backwards (4); its corners are its
  // start, end, end and start, so that a shared end node makes two pairs.
  const bool line = first.dim() == 1;
  hxint code = 1;
  double best = 3.16e18;
  for (int o = 0; o < 8; ++o) {
    if (line && o != 0 && o != 3) continue;
    int same = 0;
    double D = 0.0;
    for (int m = 0; m < 4; ++m) {
      const int s = pairing[o][m];
      same += fc[m][0] == sc[s][0] && fc[m][1] == sc[s][1] && fc[m][2] == sc[s][2] ? 1 : 0;
      D += dist(fp[m], sp[s]);
    }
    if (same >= 2) return o + 1;
    const bool better = first.dim() == 2 ? D < best : best - D > 1e-5 * D;
    if (better) {
      best = D;
      code = o + 1;
    }
  }
  return code;
}

// The steps of one paired direction: the first side's count B against the
// second's A; false when neither is an integer refinement of the other.
bool steps(hxint B, hxint A, hxint& sb, hxint& sa) {
  sb = sa = 1;
  if (A > B) {
    sa = B > 1 ? (A - 1) / (B - 1) : 0;
    return sa > 0 && (B - 1) * sa + 1 == A;
  }
  if (B > A) {
    sb = A > 1 ? (B - 1) / (A - 1) : 0;
    return sb > 0 && (A - 1) * sb + 1 == B;
  }
  return true;
}

// A transition pair ("trbb") allows the ratios 2 and 3 only, 2 when the
// finer side's intervals are a multiple of four steps.
bool transitional(hxint ratio, hxint fine, hxint step) {
  if (ratio == 1) return true;
  if (ratio == 3) return true;
  return ratio == 2 && (fine - 1) % (4 * step) == 0;
}

hxint heldcode(hxint old) { return old <= -100 ? -105 : -5; }

bool moves(const Nodegrid& g, hxint p, const double to[3], double tol) {
  for (int d = 0; d < 3; ++d) {
    const double old = g.get(d, p);
    if (std::abs(to[d] - old) > tol * std::abs(old)) return true;
  }
  return false;
}

struct Syncrun {
  const Nodegrid& g;
  hxint mode, step;
  double tol;
  std::vector<double> scratch;
};

// A pair of two single nodes.
void syncpoint(Syncrun& run, const Pairside& first, const Pairside& second, const double Minv[9],
               const Imageblock* images) {
  const Nodegrid& g = run.g;
  const hxint p = second.pos(g, 1, 1);
  double image[3];
  imageof(g, first, second, Minv, images, 1, 1, image);
  partframe(image, g.get(1, p));
  if (moves(g, p, image, run.tol)) {
    hxint count = 0;
    bfmarkinner(3, second.red[0], second.red[1], second.red[2], second.red[3], second.red[4],
                second.red[5], count, 0, 1);
    addnewmarks(count);
  }
  nodemovedrag(g, run.scratch, second.box[0], second.box[1], second.box[2], second.box, image);
  g.setcode(p, heldcode(g.code(p)));
}

// The corner flags of the second side: the smoothing bits of its corners.
void cornerflags(const Pairside& second, bool flag[4]) {
  for (int c = 0; c < 4; ++c) {
    hxint a = 1, b = 1, f[3];
    cornerab(second, c, a, b);
    second.at(a, b, f);
    hxint r[3] = {1, 1, 1};
    redindex(f[0], f[1], f[2], r[0], r[1], r[2]);
    flag[c] = smoothnode(r[0], r[1], r[2]);
  }
}

// The flag that decides a rim node's code: its own corner's, or those of
// the ends of the rim sides it lies on.
bool rimflag(const Pairside& s, const bool flag[4], hxint a, hxint b) {
  const bool alo = a == 1, ahi = a == s.A1, blo = b == 1, bhi = b == s.A2;
  if ((alo || ahi) && (blo || bhi) && s.A2 > 1) return flag[alo ? (blo ? 0 : 3) : (blo ? 1 : 2)];
  if (s.A2 == 1 && (alo || ahi)) return flag[alo ? 0 : 1];
  bool f = false;
  if (alo) f = f || flag[0] || flag[3];
  if (ahi) f = f || flag[1] || flag[2];
  if (blo) f = f || flag[0] || flag[1];
  if (bhi) f = f || flag[3] || flag[2];
  return f;
}

// Linear interpolation of the second side's nodes between the matched
// nodes p and q, n - 1 of them at grid steps (da, db) from p.
void between(const Nodegrid& g, const Pairside& s, hxint a, hxint b, hxint da, hxint db, hxint n) {
  const hxint p = s.pos(g, a, b), q = s.pos(g, a + n * da, b + n * db);
  for (hxint m = 1; m < n; ++m) {
    const hxint r = s.pos(g, a + m * da, b + m * db);
    const double w = static_cast<double>(m) / static_cast<double>(n);
    for (int d = 0; d < 3; ++d) g.set(d, r, (1.0 - w) * g.get(d, p) + w * g.get(d, q));
    g.setcode(r, -4);
  }
}

// A pair of lines or faces: the second side's nodes follow their images.
void syncface(Syncrun& run, const Pairside& first, const Pairside& second, const double Minv[9],
              const Imageblock* images, bool report, hxint& warns) {
  const Nodegrid& g = run.g;
  const hxint n = second.rec[Bbw::iface];
  const hxint o = orientation(g, first, second, images);
  bool flag[4];
  cornerflags(second, flag);
  const bool transposed = o == 2 || o == 3 || o == 6 || o == 7;
  const bool upu = o == 1 || o == 2 || o == 7 || o == 8;
  const bool upv = o == 1 || o == 2 || o == 3 || o == 4;
  // The second side's counts along the first side's first and second
  // directions.
  const hxint P1 = transposed ? second.A2 : second.A1;
  const hxint P2 = transposed ? second.A1 : second.A2;
  hxint sb1 = 1, sa1 = 1, sb2 = 1, sa2 = 1;
  if (!steps(first.A1, P1, sb1, sa1) || !steps(first.A2, P2, sb2, sa2)) {
    if (report && ++warns == 1) warninconsistent(n);
    return;
  }
  if (second.rec[Bbpairw::fromtrbb] == 1 &&
      (!transitional(std::max(sb1, sa1), std::max(first.A1, P1), run.step) ||
       !transitional(std::max(sb2, sa2), std::max(first.A2, P2), run.step))) {
    if (report && ++warns == 1)
      putmsgtext(" warning - illegal transitional block boundary interface " + fmti(n, 6));
    return;
  }
  const hxint st = run.step;
  const hxint T1 = (first.A1 - 1) / (sb1 * st), T2 = (first.A2 - 1) / (sb2 * st);
  std::vector<char> handled(static_cast<std::size_t>((T1 + 1) * (T2 + 1)), 0);
  bool moved = false;
  // The second side's grid node of first-side walk position (t1, t2).
  auto secondab = [&](hxint t1, hxint t2, hxint& a, hxint& b) {
    const hxint o1 = t1 * sa1 * st, o2 = t2 * sa2 * st;
    const hxint ou = transposed ? o2 : o1, ov = transposed ? o1 : o2;
    a = upu ? 1 + ou : second.A1 - ou;
    b = upv ? 1 + ov : second.A2 - ov;
  };
  for (hxint t2 = 0; t2 <= T2; ++t2)
    for (hxint t1 = 0; t1 <= T1; ++t1) {
      const hxint fa = 1 + t1 * sb1 * st, fb = 1 + t2 * sb2 * st;
      hxint a = 1, b = 1;
      secondab(t1, t2, a, b);
      const hxint q = first.pos(g, fa, fb), p = second.pos(g, a, b);
      if (g.code(q) >= 0 || q == p) continue;
      hxint f[3];
      second.at(a, b, f);
      if (run.mode == 0 && (isiindex(f[0]) == 0 || isjindex(f[1]) == 0 || iskindex(f[2]) == 0)) continue;
      if (run.mode == 1 && t1 != 0 && t1 != T1 && t2 != 0 && t2 != T2) continue;
      double image[3];
      imageof(g, first, second, Minv, images, fa, fb, image);
      partframe(image, g.get(1, p));
      if (run.mode != 0 && moves(g, p, image, run.tol)) moved = true;
      nodemovedrag(g, run.scratch, f[0], f[1], f[2], second.box, image);
      handled[static_cast<std::size_t>(t2 * (T1 + 1) + t1)] = 1;
      const bool rim = a == 1 || a == second.A1 || b == 1 || b == second.A2;
      if (!rim || !rimflag(second, flag, a, b)) {
        g.setcode(p, heldcode(g.code(p)));
      } else if (g.code(p) == -5) {
        g.setcode(p, g.code(q) == -5 ? -4 : g.code(q));
      }
    }
  // A finer second side: the nodes between the matched ones.
  if (run.mode == 2 && (sa1 > 1 || sa2 > 1)) {
    auto done = [&](hxint t1, hxint t2) { return handled[static_cast<std::size_t>(t2 * (T1 + 1) + t1)] != 0; };
    // Along the walk's first direction, then its second.
    for (int pass = 0; pass < 2; ++pass) {
      const hxint s = (pass == 0 ? sa1 : sa2) * st;
      if ((pass == 0 ? sa1 : sa2) <= 1) continue;
      for (hxint t2 = 0; t2 <= T2; ++t2)
        for (hxint t1 = 0; t1 <= T1; ++t1) {
          const hxint n1 = t1 + (pass == 0 ? 1 : 0), n2 = t2 + (pass == 1 ? 1 : 0);
          if (n1 > T1 || n2 > T2 || !done(t1, t2) || !done(n1, n2)) continue;
          hxint a = 1, b = 1, a2 = 1, b2 = 1;
          secondab(t1, t2, a, b);
          secondab(n1, n2, a2, b2);
          between(g, second, a, b, (a2 - a) / s, (b2 - b) / s, s);
        }
    }
    // Coarse cells when the second side is finer both ways.
    if (sa1 > 1 && sa2 > 1) {
      for (hxint t2 = 0; t2 < T2; ++t2)
        for (hxint t1 = 0; t1 < T1; ++t1) {
          if (!done(t1, t2) || !done(t1 + 1, t2) || !done(t1, t2 + 1) || !done(t1 + 1, t2 + 1)) continue;
          hxint a0 = 1, b0 = 1, a1 = 1, b1 = 1;
          secondab(t1, t2, a0, b0);
          secondab(t1 + 1, t2 + 1, a1, b1);
          const hxint lo_a = std::min(a0, a1), hi_a = std::max(a0, a1);
          const hxint lo_b = std::min(b0, b1), hi_b = std::max(b0, b1);
          const hxint nu = hi_a - lo_a, nv = hi_b - lo_b;
          for (hxint a = lo_a + 1; a < hi_a; ++a)
            for (hxint b = lo_b + 1; b < hi_b; ++b) {
              const double x = static_cast<double>(a - lo_a) / static_cast<double>(nu);
              const double y = static_cast<double>(b - lo_b) / static_cast<double>(nv);
              const hxint r = second.pos(g, a, b);
              for (int d = 0; d < 3; ++d) {
                auto c = [&](hxint aa, hxint bb) { return g.get(d, second.pos(g, aa, bb)); };
                const double sides = (1 - x) * c(lo_a, b) + x * c(hi_a, b) + (1 - y) * c(a, lo_b) + y * c(a, hi_b);
                const double corners = (1 - x) * (1 - y) * c(lo_a, lo_b) + x * (1 - y) * c(hi_a, lo_b) +
                                       (1 - x) * y * c(lo_a, hi_b) + x * y * c(hi_a, hi_b);
                g.set(d, r, sides - corners);
              }
              g.setcode(r, -4);
            }
        }
    }
  }
  if (moved) {
    hxint count = 0;
    bfmarkouter(3, second.red[0], second.red[1], second.red[2], second.red[3], second.red[4],
                second.red[5], first.red[0], first.red[1], first.red[2], first.red[3], first.red[4],
                first.red[5], count);
    addnewmarks(count);
  }
}

// The image block at offset at, of the first side's node count.
Imageblock blockat(hxint at, hxint n) {
  Imageblock b;
  if (at >= 0 && at + 1 + 3 * n <= walen(wa::delbrick132)) {
    b.at = at;
    b.n = n;
  }
  return b;
}

}  // namespace

void bbpairsync(const Nodegrid& g, hxint mode, hxint step, hxint images) {
  Syncrun run{g, mode, step, 1e-4 / geomset().acclevel, {}};
  hxint chain = images;
  Genstate& st = partphase::genstate;
  hxint& warns = st.bbwarns;
  // The shapes and counts of the pairs do not change within a run: a pair
  // is reported at the first enforcement of the run that examines it (the
  // second run examines the pairs with an offset), not after every stage.
  const bool first = st.bbfirstsync != 0;
  st.bbfirstsync = 0;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bbpairs)) {
    Pairside two, one;
    if (!readpairside(two)) continue;
    const bool withoffsets = images >= 0;
    if (two.offset() && !withoffsets) continue;
    if (!partnerof(two, one)) continue;
    if (one.offset() && !withoffsets) continue;
    // The image block of a pair with an offset, in list order.
    Imageblock block;
    const bool offsets = one.offset() || two.offset();
    if (offsets) {
      block = blockat(chain, one.A1 * one.A2);
      if (block.at < 0) continue;
      chain = waint(wa::delbrick132, block.at + 1);
    }
    // A matrix without an inverse makes the pair as inconsistent as
    // ill-fitting regions do.
    double Minv[9];
    const bool report = first && (images < 0 || offsets);
    if (inv3x3(two.M, Minv) != 0 || fits(one, two) < 0) {
      if (report && ++warns <= 10) warninconsistent(two.rec[Bbw::iface]);
      continue;
    }
    const Imageblock* im = offsets ? &block : nullptr;
    if (one.dim() == 0) syncpoint(run, one, two, Minv, im);
    else syncface(run, one, two, Minv, im, report, warns);
  }
}

void bbpairimage(const Nodegrid& g) {
  if (genstate.bboffset == 0) return;
  struct Block {
    hxint iface;
    std::vector<double> c;
  };
  std::vector<Block> blocks;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bbpairs)) {
    Pairside second, first;
    if (!readpairside(second) || !partnerof(second, first)) continue;
    if (!first.offset() && !second.offset()) continue;
    double Minv[9];
    if (inv3x3(second.M, Minv) != 0) Minv[0] = Minv[4] = Minv[8] = 1.0;
    const hxint a = first.A1, b = first.A2, n = a * b;
    Block blk{second.rec[Bbw::iface], std::vector<double>(static_cast<std::size_t>(3 * n))};
    double* x = blk.c.data();
    double* y = x + n;
    double* z = y + n;
    for (hxint v = 1; v <= b; ++v)
      for (hxint u = 1; u <= a; ++u) {
        double q[3], p[3];
        cartesian(g, first.pos(g, u, v), q);
        mapped(first.M, first.t, q, p);
        const hxint m = (u - 1) + a * (v - 1);
        x[m] = p[0], y[m] = p[1], z[m] = p[2];
      }
    // The offsets move the image on the grid of the first side, laid out as
    // its own face is.
    hxint shape[3] = {1, 1, 1};
    shape[first.du] = a;
    shape[first.dv] = b;
    std::vector<double> entry(static_cast<std::size_t>(3 * n));
    auto offsetgrid = [&](const double off[5]) {
      faceoffset(Realout(x), Realout(y), Realout(z), Realout(entry.data()), Realout(entry.data() + n),
                 Realout(entry.data() + 2 * n), shape[0], shape[1], shape[2], 1, 1, 1, shape[0],
                 shape[1], shape[2], off);
    };
    if (first.offset()) offsetgrid(first.normal);
    for (hxint m = 0; m < n; ++m) {
      const double c[3] = {x[m] - second.t[0], y[m] - second.t[1], z[m] - second.t[2]};
      double out[3];
      for (int d = 0; d < 3; ++d) out[d] = Minv[3 * d] * c[0] + Minv[3 * d + 1] * c[1] + Minv[3 * d + 2] * c[2];
      x[m] = out[0], y[m] = out[1], z[m] = out[2];
    }
    if (second.offset()) offsetgrid(second.normal);
    blocks.push_back(std::move(blk));
  }
  if (blocks.empty()) return;
  hxint words = 0;
  for (const Block& b : blocks) words += 4 * static_cast<hxint>(b.c.size() / 3) + 1;
  const hxint start = walen(wa::delbrick132);
  wagrow(wa::delbrick132, words);
  hxint at = start;
  for (std::size_t q = 0; q < blocks.size(); ++q) {
    const hxint n = static_cast<hxint>(blocks[q].c.size() / 3);
    const hxint next = at + 4 * n + 1;
    wasetint(wa::delbrick132, at + 1, q + 1 < blocks.size() ? next : -1);
    for (hxint m = 0; m < 3 * n; ++m) wasetreal(wa::delbrick132, at + 2 + m, blocks[q].c[static_cast<std::size_t>(m)]);
    const hxint v = blocks[q].iface;
    if (v >= 1 && walen(wa::bbifint) >= w160 * v) wasetint(wa::bbifint, w160 * (v - 1) + 5, at);
    at = next;
  }
}

hxint bbspace() {
  if (genstate.bboffset == 0) return 0;
  hxint words = 0;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bbpairs)) {
    Pairside second, first;
    if (!readpairside(second) || !partnerof(second, first)) continue;
    if (!first.offset() && !second.offset()) continue;
    words += 4 * first.A1 * first.A2 + 1;
  }
  return words;
}

}  // namespace hx
