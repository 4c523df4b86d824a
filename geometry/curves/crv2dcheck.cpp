// The listing and the corner check of the 2D curves: see crv2dcheck.h.
#include "geometry/curves/crv2dcheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/vecops.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// The span pos .. pos + 2 count - 1 (elements from 1) is checked against the array before anything
// is read, so a curve without points or with a bad span gives an empty vector. Callers take a size
// of 0 as "no curve here".
std::vector<double> points(hxint c) {
  const Crv2dref r = crv2dref(c);
  std::vector<double> p;
  if (r.count < 1 || r.pos < 1 || r.pos + 2 * r.count - 1 > walen(wa::c2ddef)) return p;
  for (hxint k = 0; k < 2 * r.count; ++k) p.push_back(wareal(wa::c2ddef, r.pos + k));
  return p;
}

}  // namespace

void ldlist() {
  if (ncrv2d <= 0) {
    putmsgtext(" There Are No 2D Curves");
    return;
  }
  putmsgtext(" 2D CURVE DEFINITIONS");
  for (hxint n = 1; n <= ncrv2d; ++n) {
    const std::vector<double> p = points(n);
    const hxint c = static_cast<hxint>(p.size() / 2);
    if (c <= 0) continue;
    // The zeroed eleventh character ends the text; just the ten characters of the field go into
    // the line.
    char f[11] = {};
    realfmt10(f, polylen2(p.data(), c));
    putmsgtext("   2D curve definition number " + fmti(n, 3) + " has " + fmti(c, 6) +
               " points & length " + std::string(f, 10));
  }
  putmsgtext(" last 2D curve defined is number " + fmti(crv2dcur, 6));
}

void cklcurve(const double* pts, hxint count, hxint n, double cmax) {
  if (count < 2) return;
  auto unit = [](double x, double z, double& ux, double& uz) {
    const double l = std::hypot(x, z);
    if (l == 0.0) return false;
    ux = x / l;
    uz = z / l;
    return true;
  };
  double dx = 0.0, dz = 0.0;
  // (dx, dz) holds the direction of the last chord that had a length, which each later chord is
  // compared with.
  if (!unit(pts[2] - pts[0], pts[3] - pts[1], dx, dz)) dx = dz = 0.0;
  for (hxint m = 2; m <= count - 1; ++m) {
    double ex = 0.0, ez = 0.0;
    // A chord of no length has no direction, so it is passed over and (dx, dz) stays. With nodes 2
    // and 3 coincident, the turn between chords 1-2 and 3-4 is told at node 3.
    if (!unit(pts[2 * m] - pts[2 * m - 2], pts[2 * m + 1] - pts[2 * m - 1], ex, ez)) continue;
    // Rounding can carry the cosine of two parallel unit vectors just past 1, where acos gives no
    // number. The smaller the cosine the sharper the turn: a cmax of 0.5 warns from 60 degrees up.
    const double k = std::clamp(dx * ex + dz * ez, -1.0, 1.0);
    if (k <= cmax) {
      char a[16];
      std::snprintf(a, sizeof a, "%7.2f", std::acos(k) * 180.0 / std::numbers::pi);
      putmsgtext(" warning - curve " + fmti(n, 6) + " at node " + fmti(m, 6) +
                 " has an angle of " + a + " degrees");
    }
    dx = ex;
    dz = ez;
  }
}

void cklcmd(hxint first, hxint last, double cmax) {
  for (hxint n = first; n <= last; ++n) {
    const std::vector<double> p = points(n);
    const hxint c = static_cast<hxint>(p.size() / 2);
    if (c > 2) cklcurve(p.data(), c, n, cmax);
  }
}

void nddcmd(hxint n) {
  char w[8];
  if (readword(" distribution option:", w) != Status::ok) return;
  if (!wordis(w, "ndlp")) {
    inputerrtext(" error - " + std::string(w, 8) + " illegal distribution option");
    return;
  }
  // Function n owns the ndfwords words after at: with 5 words each, function 3 has words 11 to 15.
  const hxint at = ndfwords * (n - 1);
  waensuremin(wa::distrib54, at + ndfwords);
  waensuremin(wa::distrib55, 1);
  // The pairs are appended to array 55, so its length before the first one is the offset o at
  // which this function's pairs begin.
  const hxint o = walen(wa::distrib55);
  wasetint(wa::distrib54, at + 1, 2);
  wasetint(wa::distrib54, at + 2, o);
  // The count stays 0 until the ";" has been read, so each early return below leaves the function
  // empty even when some pairs are already in array 55.
  wasetint(wa::distrib54, at + 3, 0);
  double x = 0.0, prev = 0.0;
  hxint iv = 0;
  if (readreal(" first independent variable value:", x, iv) != Status::ok) return;
  for (hxint j = 0;; ++j) {
    // Equal neighbouring values pass; just a step back is refused.
    if (j > 0 && prev > x) {
      inputerrtext(" error - independent variable must be monitonically increasing");
      return;
    }
    double f = 0.0;
    if (readreal(" corresponding function value:", f, iv) != Status::ok) return;
    if (f < 0.0) {
      inputerrtext(" error - function value must be positive");
      return;
    }
    const hxint len = walen(wa::distrib55);
    waensure(wa::distrib55, len + 2);
    wasetreal(wa::distrib55, len + 1, x);
    wasetreal(wa::distrib55, len + 2, f);
    prev = x;
    char next[8];
    hxint kind = 0;
    // The look ahead leaves the token in place: a number (kind 2) is then read as the next x,
    // anything else as a word that must be ";".
    if (peekword(" next independent variable value or ; :", next, kind) != Status::ok) return;
    if (kind == 2) {
      if (readreal(" first independent variable value:", x, iv) != Status::ok) return;
      continue;
    }
    char term[8];
    if (readword(" next independent variable value or ; :", term) != Status::ok) return;
    if (!wordis(term, ";")) {
      inputerrtext(" error - illegal termination of list");
      return;
    }
    wasetint(wa::distrib54, at + 3, j + 1);
    return;
  }
}

}  // namespace hx
