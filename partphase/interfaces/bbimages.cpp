// Node images across same-part interfaces: see bbimages.h.
#include "partphase/interfaces/bbimages.h"

#include <algorithm>
#include <cmath>

#include "core/linsolve.h"
#include "input/coordsys.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"

namespace hx {

namespace {

// Finds where a node at a corner of one interface side lands on the other side of its pair.
// bbcornerimage handles one step: it matches the two sides' corners, by a stored orientation or by
// summed corner distances, and carries the position through both transformations. bbnodeimages
// repeats that step from every node of a region with a stack until nothing new appears. Regions
// are held in reduced indices, and full turns these into the full indices that the node arrays
// need.
constexpr double unset = 3.16e18;
// Row o gives, for corner c of the first side, the matching corner of the second: four starting
// corners, each in both directions round the face. Row 2 is {1, 2, 3, 0}, so corner 0 meets corner
// 1. Orientation codes are the row number plus 1.
constexpr int pairing[8][4] = {{0, 1, 2, 3}, {0, 3, 2, 1}, {1, 2, 3, 0}, {1, 0, 3, 2},
                               {2, 3, 0, 1}, {2, 1, 0, 3}, {3, 0, 1, 2}, {3, 2, 1, 0}};

hxint mag(hxint v) { return v < 0 ? -v : v; }
// Table entries may be negative, so the sign is dropped. An index outside the table gives 0, which
// callers can test since full indices start at 1.
hxint full(int d, hxint r) { return r >= 1 && r <= idxtab.nred[d] ? mag(idxtab.red[d][r - 1]) : 0; }

// One side of a pair: region (reduced), transformation.
struct Side {
  hxint r[6] = {};
  double t[3] = {}, M[9] = {};
};
Side sideof(const Precrec& rec) {
  Side s;
  for (int w = 0; w < 6; ++w) s.r[w] = rec[Regionw::i1 + w];
  for (int w = 0; w < 3; ++w) s.t[w] = rec[Bbw::shift + w];
  for (int w = 0; w < 9; ++w) s.M[w] = rec[Bbw::matrix + w];
  return s;
}

// Corner c (0..3) of a region: round the face in its two open directions
// (j, k for constant i; i, k for constant j; i, j otherwise).
void corner(const hxint r[6], int c, hxint out[3]) {
  // The corners go round the face, not row by row: for i = 3, j 1 to 4, k 2 to 6 they are (3,1,2),
  // (3,4,2), (3,4,6), (3,1,6). On a line or a point some corners coincide.
  const bool hiu = c == 1 || c == 2, hiv = c >= 2;
  out[0] = r[0], out[1] = r[1], out[2] = r[2];
  if (r[0] == r[3]) {
    out[1] = hiu ? r[4] : r[1];
    out[2] = hiv ? r[5] : r[2];
  } else if (r[1] == r[4]) {
    out[0] = hiu ? r[3] : r[0];
    out[2] = hiv ? r[5] : r[2];
  } else {
    out[0] = hiu ? r[3] : r[0];
    out[1] = hiv ? r[4] : r[1];
  }
}

// The corner number (1..4) of the node in the region, 0 when it is none.
int cornerno(const hxint r[6], const Bbimage& n) {
  // Where corners coincide on a line or point, the lowest matching number is returned.
  for (int c = 0; c < 4; ++c) {
    hxint at[3];
    corner(r, c, at);
    if (at[0] == n.i && at[1] == n.j && at[2] == n.k) return c + 1;
  }
  return 0;
}

// The two full-index node counts of a region's open directions.
void counts(const hxint r[6], hxint& a1, hxint& a2) {
  const hxint n[3] = {full(0, r[3]) - full(0, r[0]) + 1, full(1, r[4]) - full(1, r[1]) + 1,
                      full(2, r[5]) - full(2, r[2]) + 1};
  if (n[0] == 1) a1 = n[1], a2 = n[2];
  else if (n[1] == 1) a1 = n[0], a2 = n[2];
  else a1 = n[0], a2 = n[1];
}
int dimof(hxint a1, hxint a2) {
  // Each count above 1 adds one dimension: 5 by 3 gives 2, 5 by 1 gives 1 and 1 by 1 gives 0.
  return static_cast<int>(std::min<hxint>(a1 - 1, 1) + std::min<hxint>(a2 - 1, 1));
}

void tocartesian(double p[3]) {
  if (genstate.coordkind == 2) cyl2cartloc(Realout(&p[0]), Realout(&p[1]), Realout(&p[2]), 1);
}

void mapped(const Side& s, const double p[3], double out[3]) {
  // The matrix is stored row by row and the shift is added after the product, so p must already be
  // Cartesian.
  for (int d = 0; d < 3; ++d)
    out[d] = s.M[3 * d] * p[0] + s.M[3 * d + 1] * p[1] + s.M[3 * d + 2] * p[2] + s.t[d];
}

// The corner's node position, Cartesian, mapped by its side.
void cornerpoint(const Nodegrid& g, const Side& s, int c, double out[3]) {
  hxint at[3];
  corner(s.r, c, at);
  const hxint p = g.at(full(0, at[0]), full(1, at[1]), full(2, at[2]));
  double q[3] = {g.get(0, p), g.get(1, p), g.get(2, p)};
  tocartesian(q);
  mapped(s, q, out);
}

double dist(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

// The orientation of the second side s against the first m with the best
// and second-best summed corner distances.
int orientation(const Nodegrid& g, const Side& m, const Side& s, int dim, double& best,
                double& second) {
  double pm[4][3], ps[4][3];
  hxint cm[4][3], cs[4][3];
  for (int c = 0; c < 4; ++c) {
    cornerpoint(g, m, c, pm[c]);
    cornerpoint(g, s, c, ps[c]);
    corner(m.r, c, cm[c]);
    corner(s.r, c, cs[c]);
  }
  best = second = unset;
  int code = 1;
  for (int o = 0; o < 8; ++o) {
    int same = 0;
    double D = 0.0;
    for (int c = 0; c < 4; ++c) {
      const int q = pairing[o][c];
      same += cm[c][0] == cs[q][0] && cm[c][1] == cs[q][1] && cm[c][2] == cs[q][2] ? 1 : 0;
      D += dist(pm[c], ps[q]);
    }
    // Two corners with identical reduced indices are shared by both sides and settle the
    // orientation at once, ahead of any distance sum.
    if (same >= 2) return o + 1;
    if (dim == 2) {
      if (D < best) {
        second = best;
        best = D;
        code = o + 1;
      } else if (D < second) {
        second = D;
      }
    } else if (best - D > 1e-5 * D) {
      second = best;
      best = D;
      code = o + 1;
    } else if (second - D > 1e-5 * D && D - best > 1e-5 * best) {
      second = D;
    }
  }
  // When no sum differed from the best, second becomes equal to it, and the caller's 0.8 test then
  // reports an ambiguous choice.
  if (second >= unset) second = best;
  return code;
}

// The position p (part coordinates) of a node of side from carried to side
// to: Mto^-1 (Mfrom p + tfrom - tto), the angle of a cylinder part's result
// continuous with ref.
bool carried(const Side& from, const Side& to, const double p[3], double ref, double out[3]) {
  double Minv[9];
  // A matrix that can't be inverted gives no position, and the caller then leaves this image out.
  if (inv3x3(to.M, Minv) != 0) return false;
  double q[3] = {p[0], p[1], p[2]}, c[3];
  tocartesian(q);
  mapped(from, q, c);
  for (int d = 0; d < 3; ++d) c[d] -= to.t[d];
  for (int d = 0; d < 3; ++d) out[d] = Minv[3 * d] * c[0] + Minv[3 * d + 1] * c[1] + Minv[3 * d + 2] * c[2];
  if (genstate.coordkind == 2) {
    double a = ref;
    cart2cylline(Realout(&out[0]), Realout(&out[1]), Realout(&out[2]), Realarr(&a), 1, 1, 1, 1, 1, 1,
                 0, 0, 1);
  }
  return true;
}

bool samenode(const Bbimage& a, const Bbimage& b) { return a.i == b.i && a.j == b.j && a.k == b.k; }

}  // namespace

std::vector<Bbimage> bbcornerimage(const Bbimage& n, const Nodegrid& g, bool& ambiguous) {
  std::vector<Bbimage> found;
  ambiguous = false;
  const Precbufkeep keep;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bbpairs)) {
    const Precrec pair;
    if (pair[Bbw::normal] != 0.0) continue;
    const Side s = sideof(pair);
    const int cs = cornerno(s.r, n);
    for (const Precitem r : precwalk(Plist::bb)) {
      const Precrec rec;
      if (r.number != pair[Bbpairw::masterseq] || rec[Bbw::iface] != pair[Bbw::iface] ||
          rec[Bbw::normal] != 0.0)
        continue;
      const Side m = sideof(rec);
      const int cm = cornerno(m.r, n);
      // The node must be a corner of exactly one side. On neither side the pair doesn't concern
      // it, and on both there is no single side to carry it from.
      if ((cs != 0) == (cm != 0)) break;
      hxint a1 = 1, a2 = 1, b1 = 1, b2 = 1;
      counts(s.r, a1, a2);
      counts(m.r, b1, b2);
      const int dim = dimof(a1, a2);
      // Counts are compared as larger with larger and smaller with smaller, because the sides may
      // run in different directions: 5 by 3 fits 3 by 5 but not 5 by 5.
      if (dim != dimof(b1, b2) || std::max(a1, a2) != std::max(b1, b2) ||
          std::min(a1, a2) != std::min(b1, b2))
        continue;
      // The image's corner on the other side.
      int c = 0;
      if (dim != 0) {
        int o = static_cast<int>(pair[Bbw::mapflag]);
        // These starting values keep a stored orientation of 1 to 8 from being called ambiguous,
        // since 0.8 is not <= 0. For a computed one, sums of 9 and 10 are ambiguous (8 <= 9),
        // while 5 and 10 are not.
        double best = 0.0, second = 1.0;
        if (o < 1 || o > 8) o = orientation(g, m, s, dim, best, second);
        if (best < unset && 0.8 * second <= best) ambiguous = true;
        // The table leads from master corner to pair corner, so the other way needs a search. With
        // code 3, master corner 1 gives c = 1, while pair corner 1 is found at q = 3.
        if (cm != 0) {
          c = pairing[o - 1][cm - 1];
        } else {
          for (int q = 0; q < 4; ++q)
            if (pairing[o - 1][q] == cs - 1) c = q;
        }
      }
      const Side& own = cm != 0 ? m : s;
      const Side& other = cm != 0 ? s : m;
      hxint at[3];
      corner(other.r, c, at);
      Bbimage im;
      im.i = at[0], im.j = at[1], im.k = at[2];
      // The image node's present second coordinate serves as the reference angle in a cylinder
      // part, so that the result doesn't jump by a full turn.
      const double ref = g.get(1, g.at(full(0, im.i), full(1, im.j), full(2, im.k)));
      if (carried(own, other, n.p, ref, im.p)) found.push_back(im);
      break;
    }
  }
  return found;
}

std::vector<Bbimage> bbnodeimages(const hxint region[6], const Nodegrid& g, bool& ambiguous) {
  std::vector<Bbimage> result, stack;
  ambiguous = false;
  auto listed = [](const std::vector<Bbimage>& v, const Bbimage& b) {
    return std::any_of(v.begin(), v.end(), [&](const Bbimage& e) { return samenode(e, b); });
  };
  for (hxint k = region[2]; k <= region[5]; ++k)
    for (hxint j = region[1]; j <= region[4]; ++j)
      for (hxint i = region[0]; i <= region[3]; ++i) {
        const hxint I = full(0, i), J = full(1, j), K = full(2, k);
        if (I == 0 || J == 0 || K == 0) continue;
        Bbimage start;
        start.i = i, start.j = j, start.k = k;
        // A region node already reached as an image of an earlier one is not started again, which
        // keeps it single in the result.
        if (listed(result, start)) continue;
        const hxint p = g.at(I, J, K);
        for (int d = 0; d < 3; ++d) start.p[d] = g.get(d, p);
        stack.push_back(start);
        while (!stack.empty()) {
          const Bbimage top = stack.back();
          stack.pop_back();
          // bbcornerimage clears its flag on every call, so each node gets its own and only a true
          // one is passed on.
          bool weak = false;
          const std::vector<Bbimage> images = bbcornerimage(top, g, weak);
          // A node without images is not listed, even when it belongs to the region.
          if (images.empty()) continue;
          // top is in neither list at this moment, so it needs its own test. Together the three
          // tests let a node wait or be listed only once, which ends the loop even when interfaces
          // lead back in a circle.
          for (const Bbimage& im : images)
            if (!listed(result, im) && !listed(stack, im) && !samenode(im, top)) stack.push_back(im);
          result.push_back(top);
          if (weak) ambiguous = true;
        }
      }
  return result;
}

}  // namespace hx
