// B-spline curve kernels: see bspline.h.
#include "geometry/curves/bspline.h"

#include <algorithm>

namespace hx {

namespace {

// The k basis values of the span s at u by the Cox-de Boor triangle, into
// nb[0..k-1] (functions s - k + 1 .. s); work of 2k values.
void coxdeboor(const double* t, hxint s, hxint k, double u, double* nb, double* work) {
  // One work array serves both halves; entry 0 of each stays unused because j starts at 1.
  double* left = work;
  double* right = work + k;
  nb[0] = 1.0;
  for (hxint j = 1; j < k; ++j) {
    left[j] = u - t[s - j];   // u - t(s + 1 - j)
    right[j] = t[s + j - 1] - u;  // t(s + j) - u
    double saved = 0.0;
    // Each pass raises the order by one in place: saved carries the left share of function q over
    // to q + 1, so nb[q] is read before it is overwritten. For k = 2, knots 0 0 1 1, s = 2 and u =
    // 0.25, left[1] = 0.25 and right[1] = 0.75 give nb = 0.75, 0.25.
    for (hxint q = 0; q < j; ++q) {
      const double den = right[q + 1] + left[j - q];
      const double tmp = den == 0.0 ? 0.0 : nb[q] / den;
      nb[q] = saved + right[q + 1] * tmp;
      saved = left[j - q] * tmp;
    }
    nb[j] = saved;
  }
}

// The spans of a non-decreasing parameter list: the first by bsplspan, then
// forward while u >= t(s + 1) and s < n.
struct Spanwalk {
  const double* t;
  hxint r, n;
  // 0 means no parameter has been seen yet; afterwards the span from 1, which never decreases, so
  // a smaller later u would be evaluated in a span too far right.
  hxint s = 0;
  hxint next(double u) {
    if (s == 0) s = bsplspan(t, r, n, u);
    while (s < n && u >= t[s]) ++s;
    return s;
  }
};

}  // namespace

hxint knotspan(const double* t, hxint lo, hxint hi, double x) {
  // The answer stays in lo .. hi - 1, and the two end knots themselves are never compared. With
  // knots 0 0 0.5 1 1, lo 2, hi 4 and x 0.5, mid 3 is not above x, so 3 is returned.
  while (hi - lo > 1) {
    const hxint mid = (lo + hi) / 2;
    if (t[mid - 1] > x) hi = mid;
    else lo = mid;
  }
  return lo;
}

void bspbasis(double* b, const double* t, double x, hxint i, hxint k, hxint m) {
  if (k == 1) {
    b[0] = 1.0;
    return;
  }
  // b[c - 1] is B(c); after the stage of order j, B(c) = N(a, j)(x) /
  // (t(a + j) - t(a)) with a = i - k + c, whose knot differences are never
  // 0 for a span of non-zero length.
  for (hxint c = 0; c < k - 1; ++c) b[c] = 0.0;
  // The cleared entry stands for the function right of the last one, which the c = k step of every
  // stage reads as b[c].
  b[k] = 0.0;
  b[k - 1] = 1.0 / (t[i] - t[i - 1]);
  for (hxint j = 2; j <= k - 1; ++j)
    for (hxint c = k - j + 1; c <= k; ++c) {
      const hxint a = i - k + c;
      if (a + j > m) continue;
      const double s = (x - t[a - 1]) / (t[a + j - 1] - t[a - 1]);
      // Ascending c matters: b[c] must still hold its value from order j - 1 when b[c - 1] is
      // replaced.
      b[c - 1] = s * b[c - 1] + (1.0 - s) * b[c];
    }
  // The last stage leaves out the division, which turns the divided differences into N(a, k). The
  // bound keeps t(i + c) within the m knots. For k = 2, knots 0 0 1 1, i = 2 and x = 0.25, b goes
  // from 0, 1, 0 to 0.75, 0.25, 0.
  const hxint last = std::min(k, m - i);
  for (hxint c = 1; c <= last; ++c) {
    const hxint a = i - k + c;
    b[c - 1] = (x - t[a - 1]) * b[c - 1] + (t[i + c - 1] - x) * b[c];
  }
}

hxint bsplspan(const double* t, hxint r, hxint n, double u) {
  const hxint k = r - n;
  if (u <= t[0]) return k;
  if (u >= t[r - 1]) return n;
  // With clamped knots t(n + 1) is the end of the range, so n + 1 serves as the upper bound. For
  // knots 0 0 0 0.5 1 1 1 and n = 4, u = 0.5 gives span 4.
  return knotspan(t, k, n + 1, u);
}

hxint bsplbasis(const double* t, hxint r, const double* w, hxint n, double u, hxint stride,
                double* vals) {
  const hxint k = r - n;
  for (hxint j = 0; j < n; ++j) vals[j * stride] = 0.0;
  const hxint s = bsplspan(t, r, n, u);
  std::vector<double> nb(static_cast<std::size_t>(k)), work(static_cast<std::size_t>(2 * k));
  coxdeboor(t, s, k, u, nb.data(), work.data());
  const bool rational = w != nullptr && w[0] != 0.0;
  double sum = 0.0;
  if (rational) {
    for (hxint q = 0; q < k; ++q) {
      nb[static_cast<std::size_t>(q)] *= w[s - k + q];
      sum += nb[static_cast<std::size_t>(q)];
    }
  }
  for (hxint q = 0; q < k; ++q) {
    const hxint j = s - k + q;  // from 0
    if (j < 0 || j >= n) continue;
    // Basis values 0.75 and 0.25 with weights 1 and 3 both become 0.75, the sum is 1.5, and each
    // result is 0.5. A zero sum leaves the weighted values undivided.
    vals[j * stride] = rational && sum != 0.0 ? nb[static_cast<std::size_t>(q)] / sum
                                              : nb[static_cast<std::size_t>(q)];
  }
  return s;
}

namespace {

// The point of the curve (m values) at u in span s: the basis values times
// the control points, made rational with the weights.
void bsplpoint(const double* t, hxint s, hxint k, double u, const double* w, bool rational,
               const double* p, hxint m, double* nb, double* work, double* out) {
  coxdeboor(t, s, k, u, nb, work);
  // Three accumulators limit m to 3; bspleval checks this before calling and bsplevalsel passes 3.
  double acc[3] = {0.0, 0.0, 0.0}, sum = 0.0;
  for (hxint q = 0; q < k; ++q) {
    const hxint j = s - k + q;
    double b = nb[q];
    if (rational) {
      b *= w[j];
      sum += b;
    }
    for (hxint c = 0; c < m; ++c) acc[c] += b * p[j * m + c];
  }
  for (hxint c = 0; c < m; ++c) out[c] = rational && sum != 0.0 ? acc[c] / sum : acc[c];
}

}  // namespace

void bspleval(const double* t, hxint r, const double* w, const double* p, hxint m, hxint n,
              const double* par, hxint count, double* out) {
  if (m < 1 || m > 3 || count < 1) return;
  const hxint k = r - n;
  const bool rational = w != nullptr && w[0] != 0.0;
  std::vector<double> nb(static_cast<std::size_t>(k)), work(static_cast<std::size_t>(2 * k));
  Spanwalk sw{t, r, n};
  for (hxint i = 0; i < count; ++i)
    bsplpoint(t, sw.next(par[i]), k, par[i], w, rational, p, m, nb.data(), work.data(), out + i * m);
}

void bsplevalsel(const double* t, hxint r, const double* p, const double* w, hxint n,
                 const char* sel, char selvalue, const double* par, double* x, double* y, double* z,
                 hxint count) {
  const hxint k = r - n;
  const bool rational = w != nullptr && w[0] != 0.0;
  std::vector<double> nb(static_cast<std::size_t>(k)), work(static_cast<std::size_t>(2 * k));
  Spanwalk sw{t, r, n};
  for (hxint i = 0; i < count; ++i) {
    // Skipped entries do not move the span, so only the selected parameters have to be
    // non-decreasing. With selvalue 0, sel is not read at all.
    if (selvalue != 0 && sel[i] != selvalue) continue;
    double q[3];
    bsplpoint(t, sw.next(par[i]), k, par[i], w, rational, p, 3, nb.data(), work.data(), q);
    x[i] = q[0], y[i] = q[1], z[i] = q[2];
  }
}

namespace {

// Boehm's insertion with the control point j (from 1) at p + (j - 1) s m.
hxint knotins(std::vector<double>& t, hxint& r, double* p, hxint m, hxint& n, hxint s, double u) {
  if (u <= t[0] || u >= t[static_cast<std::size_t>(r - 1)]) return 1;
  const hxint k = r - n;
  hxint lo = k, hi = n + 1;
  while (hi - lo > 1) {
    const hxint mid = (lo + hi) / 2;
    // Unlike knotspan, a knot equal to u moves hi, so lo ends at the last knot strictly below u
    // and the new knot goes in front of its equals. Knots 0 0 0 0.5 1 1 1 with u = 0.5 give lo =
    // 3.
    if (u > t[static_cast<std::size_t>(mid - 1)]) lo = mid;
    else hi = mid;
  }
  t.insert(t.begin() + lo, u);  // u becomes t(lo + 1)
  ++r;
  auto P = [&](hxint j) { return p + (j - 1) * s * m; };
  // Points lo .. n move up one place, from the top down so that none is overwritten before it is
  // copied; this needs room for n + 1 points.
  for (hxint j = n; j >= lo; --j) std::copy(P(j), P(j) + m, P(j + 1));
  // At most k - 1 points are blended, in descending order because P(j) needs the old P(j - 1). The
  // knots are already the grown list, so t(j + k) here is t(j + k - 1) of the list before
  // insertion.
  for (hxint j = lo; j >= lo - k + 2 && j >= 2; --j) {
    const double den = t[static_cast<std::size_t>(j + k - 1)] - t[static_cast<std::size_t>(j - 1)];
    const double a = den == 0.0 ? 0.0 : (u - t[static_cast<std::size_t>(j - 1)]) / den;
    for (hxint c = 0; c < m; ++c) P(j)[c] = a * P(j)[c] + (1.0 - a) * P(j - 1)[c];
  }
  ++n;
  return 0;
}

}  // namespace

hxint bsplknotins(std::vector<double>& t, hxint& r, std::vector<double>& p, hxint m, hxint& n,
                  double u) {
  // Tested here as well as in knotins so that a rejected u leaves the size of p unchanged.
  if (u <= t[0] || u >= t[static_cast<std::size_t>(r - 1)]) return 1;
  // The resize may move the storage, so p.data() is taken only after it.
  p.resize(static_cast<std::size_t>((n + 1) * m));
  return knotins(t, r, p.data(), m, n, 1, u);
}

hxint bsplknotinss(std::vector<double>& t, hxint& r, double* p, hxint m, hxint& n, hxint s,
                   double u) {
  return knotins(t, r, p, m, n, s, u);
}

void bsplsamplepair(const double* t, hxint r, const double* a, const double* b, hxint n,
                    double* par, double* pa, double* pb, hxint count) {
  if (count < 1) return;
  // A single sample gets no step and is taken at 1, not at t(1).
  const double d = count > 1 ? (t[r - 1] - t[0]) / static_cast<double>(count - 1) : 0.0;
  for (hxint i = 0; i + 1 < count; ++i) par[i] = t[0] + static_cast<double>(i) * d;
  par[count - 1] = 1.0;
  bspleval(t, r, nullptr, a, 3, n, par, count, pa);
  bspleval(t, r, nullptr, b, 3, n, par, count, pb);
}

void bsplbasismat(const double* t, hxint r, const double* w, hxint n, const double* par,
                  hxint count, hxint e, double* mat) {
  const hxint k = r - n, ld = count + e;
  const bool rational = w != nullptr && w[0] != 0.0;
  std::vector<double> nb(static_cast<std::size_t>(k)), work(static_cast<std::size_t>(2 * k));
  Spanwalk sw{t, r, n};
  for (hxint i = 0; i < count; ++i) {
    // Only the first count rows are cleared; the e extra rows at the foot of each column keep
    // their contents.
    for (hxint j = 0; j < n; ++j) mat[j * ld + i] = 0.0;
    const hxint s = sw.next(par[i]);
    coxdeboor(t, s, k, par[i], nb.data(), work.data());
    double sum = 0.0;
    if (rational)
      for (hxint q = 0; q < k; ++q) sum += (nb[static_cast<std::size_t>(q)] *= w[s - k + q]);
    for (hxint q = 0; q < k; ++q) {
      const double b = nb[static_cast<std::size_t>(q)];
      mat[(s - k + q) * ld + i] = rational ? b / sum : b;
    }
  }
}

}  // namespace hx
