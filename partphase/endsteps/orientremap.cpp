// Element orientation and material remapping: see orientremap.h.
#include "partphase/endsteps/orientremap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/surftable.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "partphase/build/buildstate.h"
#include "partphase/commands/feathooks.h"
#include "part/precstore.h"

namespace hx {

namespace {

// Offsets (i, j, k) of the 27 positions.
constexpr int pattern[27][3] = {
    {0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2},
    {1, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}, {1, 0, 2}, {2, 1, 2}, {1, 2, 2}, {0, 1, 2},
    {0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}, {0, 1, 1}, {2, 1, 1}, {1, 0, 1}, {1, 2, 1},
    {1, 1, 0}, {1, 1, 2}, {1, 1, 1}};

// The positions of element nodes 1-8 for each code.
constexpr int corners[6][8] = {{1, 2, 3, 4, 5, 6, 7, 8}, {4, 3, 7, 8, 1, 2, 6, 5},
                               {5, 8, 7, 6, 1, 4, 3, 2}, {1, 4, 8, 5, 2, 3, 7, 6},
                               {1, 5, 6, 2, 4, 8, 7, 3}, {2, 6, 7, 3, 1, 5, 8, 4}};

// The element corners that each of the element nodes 9-27 lies amid: the
// mid-edges (two corners), the face centres r-low, r-high, s-low, s-high,
// t-low, t-high (four), the body centre (eight); 0 ends a list.
constexpr int amid[19][8] = {
    {1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {1, 5}, {2, 6},
    {3, 7}, {4, 8}, {1, 4, 8, 5}, {2, 3, 7, 6}, {1, 2, 6, 5}, {4, 3, 7, 8},
    {1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}};

// Nodes 1-8 are copied from the corner table; nodes 9-27 are found by averaging the offsets of the
// corners they lie amid and looking that point up in the 27-position pattern. For code 2, node 9
// lies amid corners 4 and 3, whose offsets add up to (2, 4, 0); halved, this is (1, 2, 0),
// position 11.
constexpr Nodepositions makepositions() {
  Nodepositions t{};
  for (int c = 0; c < 6; ++c) {
    for (int n = 0; n < 8; ++n) t[c][n] = corners[c][n];
    for (int e = 0; e < 19; ++e) {
      int sum[3] = {0, 0, 0};
      int m = 0;
      for (int q = 0; q < 8 && amid[e][q] != 0; ++q, ++m)
        for (int d = 0; d < 3; ++d) sum[d] += pattern[corners[c][amid[e][q] - 1] - 1][d];
      // Each pattern offset is multiplied by the number of corners instead of dividing the sum, so
      // the match is exact in integers.
      int at = 0;
      for (int p = 0; p < 27; ++p)
        if (pattern[p][0] * m == sum[0] && pattern[p][1] * m == sum[1] && pattern[p][2] * m == sum[2])
          at = p + 1;
      t[c][8 + e] = at;
    }
  }
  return t;
}

constexpr Nodepositions positions = makepositions();

// The code of axes r and s (1 i, 2 j, 3 k).
hxint codeof(hxint r, hxint s) {
  // Only one value of s is tested for each r, so any other s takes the second code; elemorient
  // brings r to 1, 2 or 3 beforehand.
  if (r == 1) return s == 2 ? 1 : 2;
  if (r == 2) return s == 1 ? 3 : 4;
  return s == 1 ? 5 : 6;
}

void warnregion(const hxint box[6]) {
  std::string t = " warning - region";
  for (int w = 0; w < 6; ++w) t += fmti(box[w], 4);
  putmsgtext(t + " illegal orientation");
}

// True when the current record's region (full indices) holds the box.
bool holds(const hxint box[6]) {
  if (!curregfull()) return false;
  for (int d = 0; d < 3; ++d)
    if (pb(Regionw::lo + d) > box[d] || box[d + 3] > pb(Regionw::hi + d)) return false;
  return true;
}

// Volume definitions: their count, type and fields.
hxint voltype(hxint v) { return waint(wa::volint, v); }
// Each definition takes 18 consecutive reals with fields counted from 1, so field 4 of definition
// 2 is real 22.
double volfield(hxint v, hxint f) { return wareal(wa::volreal, 18 * (v - 1) + f); }

double sq(double a) { return a * a; }

// Squared distance from p to the axis through fields 1-3 along fields 4-6. The direction must have
// unit length, since the projection t is not divided by it. With the axis through the origin along
// (0, 0, 1), the point (3, 4, 7) has t = 7 and gives 25.
double axisdist2(hxint v, const double p[3]) {
  double a[3], e[3];
  for (int d = 0; d < 3; ++d) {
    a[d] = volfield(v, 1 + d);
    e[d] = volfield(v, 4 + d);
  }
  const double w[3] = {p[0] - a[0], p[1] - a[1], p[2] - a[2]};
  const double t = w[0] * e[0] + w[1] * e[1] + w[2] * e[2];
  return sq(w[0] - t * e[0]) + sq(w[1] - t * e[1]) + sq(w[2] - t * e[2]);
}

// The point within the distance of field 5 of the surface of field 4
// (type 5), along its normal (type 9): 1 close, 0 not, -1 never counts
// (no surface, a failed projection, or no member of a composite that
// makes the point close).
int nearsurf(hxint v, hxint t, const double p[3]) {
  const hxint s = srfint(volfield(v, 4));
  const double d = volfield(v, 5), d2 = d * d;
  const hxint st = s >= 1 ? srftype(s) : 0;
  if (st < 1) return -1;
  const auto close = [&](hxint m, hxint mt) {
    Vec3 q{p[0], p[1], p[2]}, n{};
    if (srfnearproj(d, q, n, m, mt) != 0) return -1;
    const Vec3 x{p[0], p[1], p[2]};
    // The fallback d2 + 1 exceeds d2, so for type 9 a point that is not on the surface's normal
    // comes out as not close.
    const double dist = t == 5 ? norm2(x - q) : normdistsq(x, m, d2 + 1.0);
    return dist <= d2 ? 1 : 0;
  };
  if (st != stype::composite) return close(s, st);
  const Srfentry e = srfentryof(s);
  for (hxint m = 1; m <= srfmembercount(e); ++m) {
    const hxint member = srfmember(e, m);
    const hxint mt = member >= 1 ? srftype(member) : 0;
    if (mt >= 1 && close(member, mt) == 1) return 1;
  }
  // With -1 instead of 0, a point close to no member is refused for a negative type too, whereas a
  // single surface returns 0 there and lets the negative type count it.
  return -1;
}

// Whether the point counts for the volume definition v of the given type:
// inside a positive type, outside a negative one.
bool counts(hxint v, hxint type, const double p[3]) {
  const hxint t = type < 0 ? -type : type;
  bool inside = false;
  switch (t) {
    case 3: {
      const double a[3] = {volfield(v, 1), volfield(v, 2), volfield(v, 3)};
      const double e[3] = {volfield(v, 4), volfield(v, 5), volfield(v, 6)};
      // A curve number naming no curve with points names no volume: the
      // point never counts, for either sign.
      const Crv2dref c = crv2dref(srfint(volfield(v, 7)));
      if (c.count < 1) return false;
      std::vector<double> xy(static_cast<std::size_t>(2 * c.count));
      for (hxint q = 0; q < 2 * c.count; ++q) xy[static_cast<std::size_t>(q)] = wareal(wa::c2ddef, c.pos + q);
      inside = crvolinside(p, a, e, xy.data(), c.count);
      break;
    }
    case 5:
    case 9: {
      const int c = nearsurf(v, t, p);
      if (c < 0) return false;
      inside = c == 1;
      break;
    }
    case 1:
      inside = sq(p[0] - volfield(v, 1)) + sq(p[1] - volfield(v, 2)) + sq(p[2] - volfield(v, 3)) <=
               sq(volfield(v, 4));
      break;
    case 2: inside = axisdist2(v, p) <= sq(volfield(v, 7)); break;
    case 4: {
      double a = 0.0;
      for (int d = 0; d < 3; ++d) a += volfield(v, 4 + d) * (p[d] - volfield(v, 1 + d));
      // The slab between the end planes is tested before the sign is applied, so a negative type
      // counts only points beyond the radius but still between the planes.
      if (a < volfield(v, 8) || a > volfield(v, 9)) return false;
      inside = axisdist2(v, p) <= sq(volfield(v, 7));
      break;
    }
    case 6:
    case 7:
    case 8:
    case 11:
      inside = true;
      for (int d = 0; d < 3; ++d)
        inside = inside && volfield(v, 1 + d) <= p[d] && p[d] <= volfield(v, 4 + d);
      break;
    // An ellipsoid in its own axes: the point relative to fields 7-9 is turned by the matrix rows
    // in fields 10-18, then compared with the centre in fields 1-3 and the semi-axes in fields
    // 4-6.
    case 10: {
      double q[3];
      for (int d = 0; d < 3; ++d) q[d] = p[d] - volfield(v, 7 + d);
      double s = 0.0;
      for (int r = 0; r < 3; ++r) {
        const double l = volfield(v, 10 + 3 * r) * q[0] + volfield(v, 11 + 3 * r) * q[1] +
                         volfield(v, 12 + 3 * r) * q[2];
        s += sq((l - volfield(v, 1 + r)) / volfield(v, 4 + r));
      }
      inside = s <= 1.0;
      break;
    }
    default: return false;
  }
  return type > 0 ? inside : !inside;
}

}  // namespace

// The distance d serves only to reject by the extent box; a foot farther away than d still returns
// 0, so a caller such as nearsurf has to measure the distance itself.
hxint srfnearproj(double d, Vec3& p, Vec3& n, hxint s, hxint t) {
  switch (t) {
    case 1: case 4: case 5: case 9: case 11: case 12: case 19: case 20: break;
    default: {
      double lo[3], hi[3];
      if (!srfstoredbox(s, lo, hi)) break;
      const double c[3] = {p.x, p.y, p.z};
      double out = 0.0;
      for (int q = 0; q < 3; ++q) {
        const double o = c[q] < lo[q] ? lo[q] - c[q] : (c[q] > hi[q] ? c[q] - hi[q] : 0.0);
        out += o * o;
      }
      // The squared distance to the box is compared, zero for a point inside it. A point 3 beyond
      // in x and 4 beyond in y gives 25, which goes on to the projection for d = 5 but not for d =
      // 4.9.
      if (out > d * d) return 1;
    }
  }
  // The projection works on copies, which leaves p and n as given when it fails.
  Vec3 q = p, m{};
  hxint quiet = 10;
  if (projentry(q, m, srfentryof(s), projquiet, quiet) > projok) return 1;
  p = q;
  n = m;
  return 0;
}

double normdistsq(Vec3 p, hxint s, double fallback) {
  Vec3 q = p, n{};
  hxint quiet = 10;
  if (s < 1 || projentry(q, n, srfentryof(s), projquiet, quiet) > projok) return fallback;
  const Vec3 v = p - q;
  const double l2 = norm2(v);
  // A point on the surface has no direction to compare with the normal, and the division below
  // would be by zero.
  if (l2 == 0.0) return 0.0;
  const double c = std::fabs(dot(v, n)) / (std::sqrt(l2) * norm(n));
  return std::fabs(1.0 - c) <= 1e-5 ? l2 : fallback;
}

bool crvolinside(const double p[3], const double a[3], const double dir[3], const double* xy, hxint n) {
  const Vec3 d{dir[0], dir[1], dir[2]};
  // Written as a negated comparison so that a NaN length is refused along with a zero one.
  if (!(norm2(d) > 0.0)) return false;
  const Vec3 e = unit(d);
  const double axis[3] = {e.x, e.y, e.z};
  return feathooks.vdrevolve(p[0], p[1], p[2], a, axis, Realarr(xy), n) == 1;
}

const Nodepositions& nodepositions() { return positions; }

void patternoffset(int p, hxint off[3]) {
  for (int d = 0; d < 3; ++d) off[d] = pattern[p - 1][d];
}

hxint elemorient(const hxint box[6], bool quiet) {
  const bool fi = box[0] == box[3], fj = box[1] == box[4], fk = box[2] == box[5];
  // The default axes lie in the plane of a flat box: (j, k) when flat in i, (k, i) when flat in j,
  // otherwise (i, j).
  hxint r = 1, s = 2;
  if (fi) r = 2, s = 3;
  else if (fj) r = 3, s = 1;
  // The walk does not stop at a match, so the last applicable record decides. A flat box accepts
  // only records whose region is flat in the same direction.
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::orient)) {
    if (!holds(box)) continue;
    if ((fi && pb(Regionw::i1) != pb(Regionw::i2)) || (fj && pb(Regionw::j1) != pb(Regionw::j2)) ||
        (fk && pb(Regionw::k1) != pb(Regionw::k2)))
      continue;
    r = pb(Orientw::raxis);
    s = pb(Orientw::saxis);
  }
  hxint code = 0;
  // An element axis along the flat direction cannot be used; the default axes for that plane
  // replace the pair, with the code codeof would give them.
  if (fi && (r == 1 || s == 1)) {
    if (!quiet) warnregion(box);
    r = 2, s = 3, code = 4;
  } else if (fj && (r == 2 || s == 2)) {
    if (!quiet) warnregion(box);
    r = 3, s = 1, code = 5;
  } else if (fk && (r == 3 || s == 3)) {
    if (!quiet) warnregion(box);
    r = 1, s = 2, code = 1;
  } else {
    if (r != 1 && r != 2) r = 3;
    code = codeof(r, s);
  }
  Elemnodeoffs& o = partphase::elemnodeoffs;
  // Clearing first leaves zeros in the entries past the element's node count, so nothing remains
  // from a larger element before it.
  o = Elemnodeoffs{};
  o.code = code;
  hxint* off[3] = {o.di, o.dj, o.dk};
  const bool flat = fi || fj || fk;
  if (idxtab.nodestep == 1) {
    if (flat) {
      // Node 2 is one step along r, node 4 one step along s, and node 3 the sum of both. For code
      // 4, dj becomes 0, 1, 1, 0 and dk 0, 0, 1, 1, while di stays zero.
      off[r - 1][1] = 1;
      off[s - 1][3] = 1;
      for (int d = 0; d < 3; ++d) off[d][2] = off[d][1] + off[d][3];
    } else {
      // Corner offsets in the pattern are 0 or 2, so halving gives the 0 and 1 of a linear cell.
      for (int n = 0; n < 8; ++n)
        for (int d = 0; d < 3; ++d) off[d][n] = pattern[positions[code - 1][n] - 1][d] / 2;
    }
  } else if (flat) {
    // The nine positions (u, v) of a quadratic shell, whatever the records say.
    constexpr int uv[9][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0},
                              {2, 1}, {1, 2}, {0, 1}, {1, 1}};
    // The plane's two directions, in the same cyclic order as the default axes: for a box flat in
    // j, node 2 lies two steps along k.
    const int du = fi ? 1 : (fj ? 2 : 0);
    const int dv = fi ? 2 : (fj ? 0 : 1);
    for (int n = 0; n < 9; ++n) {
      off[du][n] = uv[n][0];
      off[dv][n] = uv[n][1];
    }
  } else {
    for (int n = 0; n < 27; ++n)
      for (int d = 0; d < 3; ++d) off[d][n] = pattern[positions[code - 1][n] - 1][d];
  }
  return code;
}

bool matremap(double x[8], double y[8], double z[8], hxint i, hxint j, hxint k, hxint& material,
              hxint kind) {
  const int ncorner = kind == 0 ? 8 : 4;
  // The count is held to what both arrays can contain, so a definition number that passes the
  // check below can be read from either.
  const hxint nvol = std::min(feathooks.vdcount(), std::min(walen(wa::volint), walen(wa::volreal) / 18));
  bool converted = false;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::mtv)) {
    if (!curregfull()) continue;
    const hxint i1 = pb(Regionw::i1), j1 = pb(Regionw::j1), k1 = pb(Regionw::k1),
                i2 = pb(Regionw::i2), j2 = pb(Regionw::j2), k2 = pb(Regionw::k2);
    // A cell is named by its low corner, so the upper bound is excluded: a region from 1 to 5
    // takes cells 1 to 4. In a shell's constant direction the index must equal the region's first
    // bound.
    const bool inI = kind == 1 ? i == i1 : (i1 <= i && i < i2);
    const bool inJ = kind == 2 ? j == j1 : (j1 <= j && j < j2);
    const bool inK = kind == 3 ? k == k1 : (k1 <= k && k < k2);
    if (!(inI && inJ && inK)) continue;
    const hxint v = pb(Mtvw::voldef);
    if (v < 1 || v > nvol || voltype(v) == 0) continue;
    // The corners are converted in place, at most once per call, and before the volume test, so
    // they come back Cartesian even if no record changes the material.
    if (!converted && repopts.csys == 2) cyl2cartloc(Realout(x), Realout(y), Realout(z), ncorner);
    converted = true;
    const hxint mode = pb(Mtvw::mode);
    const hxint type = voltype(v);
    // Modes other than 2, 4 and 5 need a single corner to count. Mode 2 tests the mean of the
    // corners, mode 4 asks for half of them and mode 5 for all.
    hxint need = 1;
    int npts = ncorner;
    double c[8][3];
    for (int q = 0; q < ncorner; ++q) c[q][0] = x[q], c[q][1] = y[q], c[q][2] = z[q];
    if (mode == 2) {
      npts = 1;
      double m[3] = {};
      for (int q = 0; q < ncorner; ++q)
        for (int d = 0; d < 3; ++d) m[d] += c[q][d] / ncorner;
      for (int d = 0; d < 3; ++d) c[0][d] = m[d];
    } else if (mode == 4) {
      need = kind == 0 ? 4 : 2;
    } else if (mode == 5) {
      need = ncorner;
    }
    hxint got = 0;
    for (int q = 0; q < npts && got < need; ++q) {
      // Stops once the remaining points cannot reach the need: with 4 of 8 required and none found
      // after five tests, the three left are too few.
      if (got + (npts - q) < need) break;
      if (counts(v, type, c[q])) ++got;
    }
    if (got < need) continue;
    hxint newmat = pb(Mtvw::mat);
    const hxint p1 = pb(Mtvw::firstpair), p2 = pb(Mtvw::lastpair);
    // A pair matching the current material overrides the record's own material, and the last
    // matching pair wins: pairs 3 to 7 and 3 to 9 turn material 3 into 9.
    for (hxint p = p1; p >= 1 && p <= p2; ++p)
      if (material == waint(wa::mtvpairs, 2 * p - 1)) newmat = waint(wa::mtvpairs, 2 * p);
    // Later records see this new material, so their pairs match against it and remaps can chain in
    // list order.
    material = newmat;
  }
  return converted && repopts.csys == 2;
}

void orientremapreset() { partphase::elemnodeoffs = Elemnodeoffs{}; }

}  // namespace hx
