// Small dense linear algebra and cubic roots: see linsolve.h.
#include "core/linsolve.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace hx {

namespace {

// Solves small dense problems: inverses of 2 by 2 and 3 by 3 matrices, a matrix product, an LU
// factorisation with its solver, and the real roots of a cubic. Matrices are stored by columns,
// and the inverses and the factorisation return 0 for success and a nonzero status for a matrix
// taken as singular. ludecomp must succeed before lubacksub uses its factors and row order.
// cubicroots picks a formula by the sizes of the coefficients and refines its estimates with
// cubicpolish.
hxint inverse2(double a11, double a21, double a12, double a22, double inv[4], double tdet,
               double tent) {
  const double det = a11 * a22 - a12 * a21;
  const double adet = std::fabs(det);
  // The determinant is measured against the two products it is the difference of, so scaling the
  // matrix does not change the outcome. Columns (1, 1) and (1, 1.00001) give about 1e-5 against
  // 2e-5 and fail at a tdet of 1e-5. The <= also catches a zero matrix.
  if (adet <= tdet * (std::fabs(a11 * a22) + std::fabs(a12 * a21))) return 1;
  // This second test does depend on scale: a diagonal of 1e-6 twice has determinant 1e-12, below
  // 1e-5 times 1e-6, and returns 2. inv is untouched on either failure.
  for (double e : {a11, a21, a12, a22})
    if (adet <= tent * std::fabs(e)) return 2;
  inv[0] = a22 / det;
  inv[1] = -a21 / det;
  inv[2] = -a12 / det;
  inv[3] = a11 / det;
  return 0;
}

hxint inverse3(const double a[9], double ainv[9]) {
  const double a11 = a[0], a21 = a[1], a31 = a[2];
  const double a12 = a[3], a22 = a[4], a32 = a[5];
  const double a13 = a[6], a23 = a[7], a33 = a[8];
  const double t1 = a11 * (a22 * a33 - a32 * a23);
  const double t2 = a21 * (a12 * a33 - a32 * a13);
  const double t3 = a31 * (a12 * a23 - a13 * a22);
  const double det = t1 - t2 + t3;
  // As in the 2 by 2 case, cancellation among the terms marks the matrix singular; ainv is then
  // left as it was.
  if (std::fabs(det) <= 1e-6 * (std::fabs(t1) + std::fabs(t2) + std::fabs(t3))) return 1;
  // The transposed cofactors over the determinant, by columns.
  const double r[9] = {
      (a22 * a33 - a23 * a32) / det,  -(a21 * a33 - a23 * a31) / det, (a21 * a32 - a22 * a31) / det,
      -(a12 * a33 - a13 * a32) / det, (a11 * a33 - a13 * a31) / det,  -(a11 * a32 - a12 * a31) / det,
      (a12 * a23 - a13 * a22) / det,  -(a11 * a23 - a13 * a21) / det, (a11 * a22 - a12 * a21) / det,
  };
  // The entries of a were copied out at the top, so ainv may be the same array as a.
  for (int i = 0; i < 9; ++i) ainv[i] = r[i];
  return 0;
}

// The real cube root as |v|^(1/3) with the sign of v.
double realcbrt(double v) {
  // pow of a negative base with a fractional exponent is not a number, hence the sign is put back
  // separately.
  const double r = std::pow(std::fabs(v), 1.0 / 3.0);
  return v < 0 ? -r : r;
}

// A finite, very negative value for zero keeps sums and differences of logarithms finite and ranks
// a zero coefficient as negligible.
double logabs(double v) { return v == 0.0 ? -3.16e18 : std::log(std::fabs(v)); }

}  // namespace

hxint inv2x2(double a11, double a21, double a12, double a22, double inv[4]) {
  return inverse2(a11, a21, a12, a22, inv, 1e-5, 1e-5);
}

// The much smaller tolerances accept matrices that inv2x2 rejects, such as the 1e-6 diagonal.
hxint inv2x2b(double a11, double a21, double a12, double a22, double inv[4]) {
  return inverse2(a11, a21, a12, a22, inv, 1e-12, 1e-38);
}

hxint inv3x3(const double a[9], double ainv[9]) { return inverse3(a, ainv); }

hxint inv3x3b(const double a[9], double ainv[9]) { return inverse3(a, ainv); }

// Computes p = b a, the second argument being the left factor: b is l by m, a is m by n and p is l
// by n. p must not overlap either factor, as it is zeroed before they are read.
void matmul(const double* a, const double* b, double* p, hxint m, hxint n, hxint l) {
  if (m < 1 || n < 1 || l < 1) return;
  for (hxint i = 0; i < l * n; ++i) p[i] = 0.0;
  for (hxint i = 0; i < l; ++i)
    for (hxint j = 0; j < m; ++j)
      for (hxint k = 0; k < n; ++k) p[i + l * k] += b[i + l * j] * a[j + m * k];
}

// Crout's method with scaled row pivoting, in place: U ends on and above the diagonal, L below it
// with its unit diagonal implied. indx receives the row swapped in at each step, counted from 1,
// vv is work space of n, and d is 1 or -1 by the parity of the swaps. On a return of 1, a may be
// partly overwritten.
hxint ludecomp(double* a, hxint n, hxint* indx, double* vv, double& d) {
  d = 1.0;
  if (n <= 0) return 0;
  auto at = [a, n](hxint i, hxint j) -> double& { return a[(i - 1) + n * (j - 1)]; };
  double amax = 0.0;
  for (hxint i = 1; i <= n; ++i) {
    double big = 0.0;
    for (hxint j = 1; j <= n; ++j) big = std::fmax(big, std::fabs(at(i, j)));
    if (big == 0.0) return 1;
    amax = std::fmax(amax, big);
    // Pivots are compared relative to their row's largest entry: with rows (2, 100) and (1, 1) the
    // second wins, 1 against 0.02.
    vv[i - 1] = 1.0 / big;
  }
  for (hxint j = 1; j <= n; ++j) {
    for (hxint i = 1; i < j; ++i) {
      double sum = at(i, j);
      for (hxint k = 1; k < i; ++k) sum -= at(i, k) * at(k, j);
      at(i, j) = sum;
    }
    double big = 0.0;
    hxint imax = j;
    for (hxint i = j; i <= n; ++i) {
      double sum = at(i, j);
      for (hxint k = 1; k < j; ++k) sum -= at(i, k) * at(k, j);
      at(i, j) = sum;
      const double dum = vv[i - 1] * std::fabs(sum);
      if (dum >= big) {
        big = dum;
        imax = i;
      }
    }
    if (imax != j) {
      // Whole rows are swapped, the multipliers already found included, so that L stays matched to
      // the row order.
      for (hxint k = 1; k <= n; ++k) {
        const double t = at(imax, k);
        at(imax, k) = at(j, k);
        at(j, k) = t;
      }
      d = -d;
      vv[imax - 1] = vv[j - 1];
    }
    indx[j - 1] = imax;
    // The pivot is tested against the largest entry of the matrix before the division below uses
    // it.
    if (std::fabs(at(j, j)) <= 1e-8 * amax) return 1;
    if (j < n)
      for (hxint i = j + 1; i <= n; ++i) at(i, j) = at(i, j) / at(j, j);
  }
  return 0;
}

// Solves for one right side, which b holds on entry and the solution replaces. The factors are
// only read, so one ludecomp serves many calls.
void lubacksub(const double* a, hxint n, const hxint* indx, double* b) {
  auto at = [a, n](hxint i, hxint j) { return a[(i - 1) + n * (j - 1)]; };
  // ii stays 0 until the first nonzero value of the right side; the forward sums start there, as
  // earlier terms are all zero.
  hxint ii = 0;
  for (hxint i = 1; i <= n; ++i) {
    const hxint ip = indx[i - 1];
    double sum = b[ip - 1];
    // The swaps are undone one by one in the order ludecomp made them, while the forward
    // substitution goes on.
    b[ip - 1] = b[i - 1];
    if (ii != 0) {
      for (hxint j = ii; j < i; ++j) sum -= at(i, j) * b[j - 1];
    } else if (sum != 0.0) {
      ii = i;
    }
    b[i - 1] = sum;
  }
  for (hxint i = n; i >= 1; --i) {
    double sum = b[i - 1];
    for (hxint j = i + 1; j <= n; ++j) sum -= at(i, j) * b[j - 1];
    b[i - 1] = sum / at(i, i);
  }
}

// Newton's iteration on x in place, at most 75 steps, ending early on an exact zero or on a cycle.
void cubicpolish(double a, double b, double c, double d, double& x) {
  auto f = [&](double v) { return ((a * v + b) * v + c) * v + d; };
  auto fp = [&](double v) { return (3 * a * v + 2 * b) * v + c; };
  const double f0 = f(x);
  // Residuals that the two iterations before ended with: a return to the
  // older one means the iteration is going round in a cycle.
  double older = 2 * f0;
  double last = f0;
  for (int it = 0; it < 75; ++it) {
    const double fx = f(x);
    if (fx == 0.0) return;
    const double der = fp(x);
    double xn;
    double step;
    // With a negligible slope the quotient would be huge, so x moves by a tiny amount to the side
    // with the smaller residual.
    if (std::fabs(der) > 3.16e-18 * std::fabs(fx)) {
      step = fx / der;
      xn = x - step;
    } else {
      const double s = x * 1.110223e-16;
      xn = std::fabs(f(x - s)) > std::fabs(f(x + s)) ? x + s : x - s;
      step = x - xn;
    }
    double fn = f(xn);
    if (std::fabs(fn) >= std::fabs(fx)) {
      // The smallest step in the same direction instead.
      const double tiny = std::fabs(xn) * 1.110223e-16;
      xn = step < 0 ? x + tiny : x - tiny;
      fn = f(xn);
    }
    // Meeting the residual of two iterations back means x alternates between two points; the one
    // with the smaller residual is kept.
    if (fn == older) {
      if (std::fabs(fn) <= std::fabs(fx)) x = xn;
      return;
    }
    older = last;
    last = fn;
    x = xn;
  }
}

// Returns the count of real roots in n and the roots in the first n places of x, in no set order;
// n is 0 when none is found or the coefficients are too large to combine.
void cubicroots(double a, double b, double c, double d, double x[3], hxint& n) {
  // The polishing uses the coefficients as given; the estimates below use them with a made
  // nonnegative.
  const double a0 = a, b0 = b, c0 = c, d0 = d;
  if (a < 0) {
    a = -a;
    b = -b;
    c = -c;
    d = -d;
  }
  const double l3 = logabs(a), l2 = logabs(b), l1 = logabs(c), l0 = logabs(d);
  const double lam = 128 * std::numbers::ln2;
  // Products of the coefficients must stay within the single-precision range.
  if (3 * l3 + l0 > lam || 3 * l1 + l3 > lam || 2 * l1 + 2 * l2 > lam ||
      l0 + l1 + l2 + l3 > lam || 2 * l0 + 2 * l3 > lam) {
    n = 0;
    return;
  }
  // Coefficients whose logarithm is not above e, about 7e12 times smaller than the largest, are
  // treated as zero when choosing the formula.
  const double e = std::fmax(std::fmax(l0, l1), std::fmax(l2, l3)) - lam / 3;
  // h is the discriminant with its sign reversed: negative for three distinct real roots, zero for
  // a repeated one, positive for a single one. For x^3 - x it is -4.
  const double h = 4 * a * c * c * c + 4 * b * b * b * d + 27 * a * a * d * d - b * b * c * c -
                   18 * a * b * c * d;
  // A quarter of the discriminant of the derivative: positive when the cubic has two stationary
  // points.
  const double m3 = b * b - 3 * a * c;
  auto polish = [&](double& r) { cubicpolish(a0, b0, c0, d0, r); };
  n = 0;
  if (l3 > e && l0 < e + lam / 6) {
    // The constant is small: a root near 0 and the two of a x^2 + b x + c.
    if (l1 < e && l2 < e) {
      n = 1;
      x[0] = realcbrt(-d / a);
    } else if (l1 < e) {
      n = 2;
      x[0] = -b / a;
      x[1] = -c / b;
    } else {
      const double m2 = b * b - 4 * a * c;
      if (m2 < 0) {
        n = 1;
        // The quadratic has no real roots, which leaves the root near 0, where c x + d nearly
        // vanishes.
        x[0] = -d / c;
      } else if (m2 == 0) {
        n = 2;
        x[0] = -b / (2 * a);
        // This is -d/c again, with c replaced by b^2 / (4a), which m2 = 0 implies.
        x[1] = -4 * a * d / (b * b);
      } else {
        // The quadratic's own roots are the estimates, whatever their sign:
        // an estimate of 0 would polish to the root near 0 and report it twice.
        n = 3;
        x[0] = (-b - std::sqrt(m2)) / (2 * a);
        polish(x[0]);
        x[1] = (std::sqrt(m2) - b) / (2 * a);
        polish(x[1]);
        // The three roots multiply to -d/a, so the third follows from the first two, which are
        // polished beforehand to make the quotient good.
        const double p = a * x[0] * x[1];
        x[2] = p != 0.0 ? -d / p : 0.0;
      }
    }
  } else if (l3 <= e) {
    if (l2 > e) {
      // With a negligible, the quadratic b x^2 + c x + d is solved; a negative d2 leaves n at 0.
      const double d2 = c * c - 4 * b * d;
      if (d2 == 0) {
        n = 1;
        x[0] = -c / (2 * b);
      } else if (d2 > 0) {
        n = 2;
        x[0] = (-c - std::sqrt(d2)) / (2 * b);
        x[1] = (std::sqrt(d2) - c) / (2 * b);
      }
    } else if (l1 > e) {
      n = 1;
      x[0] = -d / c;
    }
  } else if (h == 0) {
    if (m3 == 0) {
      n = 1;
      x[0] = -b / (3 * a);
    } else {
      n = 2;
      if (m3 > 0) {
        // The double root is the stationary point where the cubic vanishes,
        // the simple root -b/a less twice the double one. Taking the upper
        // stationary point alone would report a point that is no root when
        // the double root is the lower one.
        const double hi = (std::sqrt(m3) - b) / (3 * a), lo = (-std::sqrt(m3) - b) / (3 * a);
        auto f = [&](double v) { return std::fabs(((a * v + b) * v + c) * v + d); };
        // For x^3 - 3x + 2, m3 is 9, hi is 1 and lo is -1; the cubic vanishes at 1, so the roots
        // are 1 and -2.
        if (f(hi) <= f(lo)) {
          x[0] = hi;
          x[1] = (-2 * std::sqrt(m3) - b) / (3 * a);
        } else {
          x[0] = lo;
          x[1] = (2 * std::sqrt(m3) - b) / (3 * a);
        }
      } else {
        x[0] = x[1] = -b / (3 * a);
      }
    }
  } else if (h < 0 && m3 > 0) {
    // Three distinct real roots: the trigonometric method.
    n = 3;
    double t = ((2 * b * b - 9 * a * c) * b + 27 * a * a * d) / (-2 * m3 * std::sqrt(m3));
    // Rounding can carry t just past 1 or -1, where acos would not return a number.
    t = std::fmin(1.0, std::fmax(-1.0, t));
    const double phi = std::acos(t) / 3;
    const double r = 2 * std::sqrt(m3) / (3 * a);
    const double shift = b / (3 * a);
    constexpr double pi = std::numbers::pi;
    x[0] = r * std::cos(phi) - shift;
    x[1] = r * std::cos(phi + 2 * pi / 3) - shift;
    x[2] = r * std::cos(phi + 4 * pi / 3) - shift;
    for (int i = 0; i < 3; ++i)
      if (x[i] == 0.0) polish(x[i]);
    // The logarithms of the roots should add up to that of d/a. The limit of 6 allows a factor of
    // e^6, about 400.
    const double lp = std::log(std::fabs(x[0])) + std::log(std::fabs(x[1])) +
                      std::log(std::fabs(x[2]));
    if (std::fabs(lp + l3 - l0) > 6) {
      // The product of the roots misses d/a: rebuild two of them by deflation.
      if (std::fabs(x[1]) > std::fabs(x[0])) x[0] = x[1];
      if (std::fabs(x[2]) > std::fabs(x[0])) x[0] = x[2];
      // Dividing the cubic by x - x[0] leaves a x^2 + by x + bx, where bx = -d/x[0] and by = (bx -
      // c)/x[0]. The root of largest magnitude was moved to x[0] first to be the divisor.
      const double bx = -d / x[0];
      const double by = (bx - c) / x[0];
      const double disc = by * by - 4 * a * bx;
      const double z = disc > 0 ? std::sqrt(disc) / (2 * a) : 0.0;
      const double rm = -by / (2 * a) - z;
      const double rp = z - by / (2 * a);
      x[1] = std::fabs(rm) > std::fabs(rp) ? rm : rp;
      polish(x[1]);
      const double p = a * x[0] * x[1];
      x[2] = p != 0.0 ? -d / p : 0.0;
    }
  } else {
    // One real root: Cardano's method.
    if (3 * (l2 - l3) > lam || l1 + l2 - 2 * l3 > lam) return;
    // Set only after the range test above, so coefficients that would overflow return with n still
    // 0.
    n = 1;
    const double ba = b / a;
    const double s = (c / (6 * a) - ba * ba / 27) * ba - d / (2 * a);
    // Rounding may leave h slightly negative here, and v is then taken as 0. For x^3 - 1, h is 27
    // and s and v are both 0.5, giving the root 1.
    const double v = h / 3 > 0 ? std::sqrt(h / 3) / (6 * a * a) : 0.0;
    x[0] = realcbrt(s + v) - b / (3 * a) + realcbrt(s - v);
  }
  // Every branch that reaches this point has its estimates refined against the cubic as it was
  // given.
  for (hxint i = 0; i < n; ++i) polish(x[i]);
}

}  // namespace hx
