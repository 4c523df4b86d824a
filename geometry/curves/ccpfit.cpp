// Control points for a knot point: see ccpfit.h.
#include "geometry/curves/ccpfit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/linsolve.h"
#include "core/textfmt.h"
#include "geometry/curves/crvspline.h"
#include "input/message.h"

namespace hx {

void ccpbasis(const double* t, hxint m, hxint k, double u, double* basis) {
  const hxint n = m - k;
  if (n < 1) return;
  // Order 1: the span that holds u; at the end of the range the last span
  // of positive length takes it.
  std::vector<double> b(static_cast<std::size_t>(m - 1), 0.0);
  hxint span = -1;
  for (hxint s = 0; s + 1 < m; ++s)
    if (t[s] <= u && u < t[s + 1]) span = s;
  if (span < 0)
    for (hxint s = m - 2; s >= 0; --s)
      if (t[s] < t[s + 1] && u >= t[s + 1]) {
        span = s;
        break;
      }
  if (span >= 0) b[static_cast<std::size_t>(span)] = 1.0;
  // Cox-de Boor up to order k; a zero-length denominator contributes 0.
  for (hxint q = 2; q <= k; ++q) {
    for (hxint s = 0; s < m - q; ++s) {
      double v = 0.0;
      const double d1 = t[s + q - 1] - t[s];
      const double d2 = t[s + q] - t[s + 1];
      if (d1 > 0.0) v += (u - t[s]) / d1 * b[static_cast<std::size_t>(s)];
      if (d2 > 0.0) v += (t[s + q] - u) / d2 * b[static_cast<std::size_t>(s + 1)];
      b[static_cast<std::size_t>(s)] = v;
    }
  }
  for (hxint c = 0; c < n; ++c) basis[c] = b[static_cast<std::size_t>(c)];
}

void ccpfit(hxint i, double x, double y, double z) {
  const Splinedata& s = splinedata;
  if (s.type < 2 || s.type > 3) {
    putmsgtext(" warning - ccp takes the knot points of the last B-spline or NURBS curve (bsp3, nrb3): there is none");
    return;
  }
  const hxint m = static_cast<hxint>(s.knots.size());
  const hxint k = s.order;
  const hxint n = m - k;
  if (k < 1 || n < 1) return;
  if (i < 1 || i > n) {
    putmsgtext(" warning - the last spline has knot points 1 to " + std::to_string(n) + ": knot point " + std::to_string(i) +
               " is none of them");
    return;
  }
  const double* t = s.knots.data();
  const double lo = t[0], hi = t[m - 1];
  if (!(hi > lo)) {
    putmsgtext(" warning - the knots of the last spline span no range: no control point is found");
    return;
  }
  bool rational = false;
  for (hxint c = 0; c < n && c < static_cast<hxint>(s.weights.size()); ++c)
    if (s.weights[static_cast<std::size_t>(c)] != 1.0) rational = true;
  auto weight = [&](hxint c) {
    return c < static_cast<hxint>(s.weights.size()) ? s.weights[static_cast<std::size_t>(c)] : 1.0;
  };
  // Column j: the basis at knot point j, row c its control point c.
  std::vector<double> a(static_cast<std::size_t>(n * n));
  std::vector<double> row(static_cast<std::size_t>(n));
  // Knot point j lies at knot k + j - 1 of the knots as given (the knots
  // taken over their own range, not as if they ran from 0 to 1).
  for (hxint j = 0; j < n; ++j) {
    const double u = std::clamp(t[k + j - 1], lo, hi);
    ccpbasis(t, m, k, u, row.data());
    double sum = 0.0;
    for (hxint c = 0; c < n; ++c) {
      row[static_cast<std::size_t>(c)] *= weight(c);
      sum += row[static_cast<std::size_t>(c)];
    }
    for (hxint c = 0; c < n; ++c) {
      double v = row[static_cast<std::size_t>(c)];
      if (rational && sum != 0.0) v /= sum;
      a[static_cast<std::size_t>(c + n * j)] = v;
    }
  }
  std::vector<hxint> indx(static_cast<std::size_t>(n));
  std::vector<double> vv(static_cast<std::size_t>(n));
  double parity = 1.0;
  // A singular system has no answer (knot points that coincide, as those
  // of knots repeated at an end): said, and nothing solved.
  if (ludecomp(a.data(), n, indx.data(), vv.data(), parity) != 0) {
    putmsgtext(" warning - the knot points of the last spline give a singular system (knots repeated at them): no control "
               "point is found");
    return;
  }
  std::vector<double> b[3];
  const double rhs[3] = {x, y, z};
  for (int d = 0; d < 3; ++d) {
    b[d].assign(static_cast<std::size_t>(n), 0.0);
    b[d][static_cast<std::size_t>(i - 1)] = rhs[d];
    lubacksub(a.data(), n, indx.data(), b[d].data());
  }
  for (hxint c = 0; c < n; ++c) {
    const std::size_t q = static_cast<std::size_t>(c);
    if (b[0][q] == 0.0 && b[1][q] == 0.0 && b[2][q] == 0.0) continue;
    std::string line = " Control Point " + fmti(c + 1, 3) + " is at";
    for (int d = 0; d < 3; ++d) line.append(" ").append(fmtpe(b[d][q], 13, 6));
    putmsgtext(line);
  }
}

}  // namespace hx
