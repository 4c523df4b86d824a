// The expression segments of 2D curves: see crv2dfn.h.
#include "geometry/curves/crv2dfn.h"

#include <algorithm>
#include <cmath>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/formeval.h"
#include "input/message.h"

namespace hx {

// Codes and constants lie in two runs of equal length: with pos 11 and count 4 the codes are
// elements 11 to 14 and the constants 15 to 18. The limit exprmaxops keeps the copy inside the
// arrays of e.
bool fn2dexpr(hxint pos, hxint count, Exprcode& e) {
  e.nops = 0;
  if (pos < 1 || count < 1 || count > exprmaxops || pos + 2 * count - 1 > walen(wa::expressions))
    return false;
  for (hxint k = 0; k < count; ++k) {
    e.ops[k] = waint(wa::expressions, pos + k);
    e.consts[k] = wareal(wa::expressions, pos + count + k);
  }
  e.nops = count;
  return true;
}

hxint exprderiv(double& s, double lo, double hi, double h, const Exprcode& e, double& f, double& d,
                hxint flags) {
  s = std::clamp(s, std::min(lo, hi), std::max(lo, hi));
  // A step this small beside s would lose most of its digits in s + step; at s = 1000, h must be
  // above 0.001.
  if (h <= 1e-6 * std::fabs(s)) return 2;
  hxint err = 0;
  auto at = [&](double x, double& v) {
    err = 0;
    exprevalx(x, e.ops, e.consts, e.nops, v, err);
    return err == 0;
  };
  double f0 = 0.0;
  if (!at(s, f0)) {
    if ((flags & 1) != 0 && err == evfail_division)
      putmsgtext(" error in differentiating - division by zero");
    else if ((flags & 1) != 0 && err == evfail_power)
      putmsgtext(" error in differentiating - exponentiation of negative number");
    return 3;
  }
  f = f0;
  enum { central, forward, backward } side = central;
  if (s - lo <= h / 4.0) side = forward;
  else if (hi - s <= h / 4.0) side = backward;
  // The values at +step and -step of this iteration and the two before.
  double fp[3] = {0, 0, 0}, fm[3] = {0, 0, 0};
  // The loop halves before it samples, so the first samples lie at the distance h and those of k =
  // 9 at h / 512.
  double big = std::fabs(f0), step = 2.0 * h;
  for (int k = 0;; ++k) {
    step *= 0.5;
    fp[2] = fp[1], fp[1] = fp[0], fm[2] = fm[1], fm[1] = fm[0];
    // A side that cannot be evaluated is given up for the other one, whose earlier samples are
    // complete because central sampling took both. When the remaining side fails too, the status
    // is 3.
    if (side != backward && !at(s + step, fp[0])) {
      if (side == forward) return 3;
      side = backward;
    }
    if (side != forward && !at(s - step, fm[0])) {
      if (side == backward) return 3;
      side = forward;
    }
    big = std::max({big, side != backward ? std::fabs(fp[0]) : 0.0,
                    side != forward ? std::fabs(fm[0]) : 0.0});
    if (k < 2) continue;
    const double tol = 1e-4 * big;
    if (side == central) {
      // Once the change over one step is within the tolerance, the pair from the step before is
      // used: it lies 2 step to each side, hence the divisor 4 step, and suffers less from
      // cancellation.
      if (std::max(std::fabs(fp[0] - f0), std::fabs(f0 - fm[0])) <= tol) {
        d = (fp[1] - fm[1]) / (4.0 * step);
        return 0;
      }
      if (k >= 9) {
        d = (fp[0] - fm[0]) / (2.0 * step);
        return 0;
      }
    } else {
      const double sg = side == forward ? 1.0 : -1.0;
      const double* g = side == forward ? fp : fm;
      const bool small = std::fabs(g[0] - f0) <= tol;
      if (small && k >= 3) {
        // The three-point one-sided formula with spacing 2 step, g[1] being the value at 2 step
        // and g[2] at 4 step; sg turns the sign for samples below s. The branch below does the
        // same with spacing step.
        d = sg * (-3.0 * f0 + 4.0 * g[1] - g[2]) / (4.0 * step);
        return 0;
      }
      if (small || k >= 9) {
        d = sg * (-3.0 * f0 + 4.0 * g[0] - g[1]) / (2.0 * step);
        return 0;
      }
    }
  }
}

}  // namespace hx
