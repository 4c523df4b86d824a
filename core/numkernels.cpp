// Numeric kernels of the curve fitting and sampling: see numkernels.h.
#include "core/numkernels.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace hx {

void gausslegendre(double a, double b, double* x, double* w, hxint n) {
  const hxint m = (n + 1) / 2;
  const double xm = 0.5 * (b + a), xl = 0.5 * (b - a);
  for (hxint i = 1; i <= m; ++i) {
    double z = std::cos(3.141592653589793 * (static_cast<double>(i) - 0.25) /
                        (static_cast<double>(n) + 0.5));
    double pp = 0.0, z1 = 0.0;
    int steps = 0;
    do {
      double p1 = 1.0, p2 = 0.0;
      for (hxint j = 1; j <= n; ++j) {
        const double p3 = p2;
        p2 = p1;
        p1 = ((2.0 * static_cast<double>(j) - 1.0) * z * p2 - (static_cast<double>(j) - 1.0) * p3) /
             static_cast<double>(j);
      }
      pp = static_cast<double>(n) * (z * p1 - p2) / (z * z - 1.0);
      z1 = z;
      z = z1 - p1 / pp;
    } while (std::fabs(z - z1) > 3e-14 && ++steps < 100);
    x[i - 1] = xm - xl * z;
    x[n - i] = xm + xl * z;
    w[i - 1] = 2.0 * xl / ((1.0 - z * z) * pp * pp);
    w[n - i] = w[i - 1];
  }
}

namespace {

// The hypotenuse sqrt(a^2 + b^2) without overflow of the squares.
double hyp(double a, double b) {
  const double fa = std::fabs(a), fb = std::fabs(b);
  if (fa > fb) {
    const double r = b / a;
    return fa * std::sqrt(1.0 + r * r);
  }
  if (b != 0.0) {
    const double r = a / b;
    return fb * std::sqrt(1.0 + r * r);
  }
  return 0.0;
}

double signof(double x, double y) { return y >= 0.0 ? std::fabs(x) : -std::fabs(x); }

// The singular value decomposition of the m x n matrix a (leading dimension
// lda) into w, u (leading dimension ldu; it may be a itself) and v (leading
// dimension ldv): Householder bidiagonalisation and implicitly shifted QR
// steps. rv1 holds n reals of work.
hxint svdcore(hxint lda, hxint ldu, hxint ldv, hxint m, hxint n, const double* a, double* w,
              bool matu, double* u, bool matv, double* v, double* rv1) {
  auto U = [&](hxint i, hxint j) -> double& { return u[(i - 1) + (j - 1) * ldu]; };
  auto V = [&](hxint i, hxint j) -> double& { return v[(i - 1) + (j - 1) * ldv]; };
  auto W = [&](hxint i) -> double& { return w[i - 1]; };
  auto R = [&](hxint i) -> double& { return rv1[i - 1]; };
  if (u != a)
    for (hxint j = 1; j <= n; ++j)
      for (hxint i = 1; i <= m; ++i) U(i, j) = a[(i - 1) + (j - 1) * lda];
  // Householder reduction to bidiagonal form; x the largest |w| + |rv1|.
  double g = 0.0, scale = 0.0, x = 0.0, s = 0.0, f = 0.0, h = 0.0;
  hxint l = 0;
  for (hxint i = 1; i <= n; ++i) {
    l = i + 1;
    R(i) = scale * g;
    g = s = scale = 0.0;
    if (i <= m) {
      for (hxint k = i; k <= m; ++k) scale += std::fabs(U(k, i));
      if (scale != 0.0) {
        for (hxint k = i; k <= m; ++k) {
          U(k, i) /= scale;
          s += U(k, i) * U(k, i);
        }
        f = U(i, i);
        g = -signof(std::sqrt(s), f);
        h = f * g - s;
        U(i, i) = f - g;
        for (hxint j = l; j <= n; ++j) {
          s = 0.0;
          for (hxint k = i; k <= m; ++k) s += U(k, i) * U(k, j);
          f = s / h;
          for (hxint k = i; k <= m; ++k) U(k, j) += f * U(k, i);
        }
        for (hxint k = i; k <= m; ++k) U(k, i) *= scale;
      }
    }
    W(i) = scale * g;
    g = s = scale = 0.0;
    if (i <= m && i != n) {
      for (hxint k = l; k <= n; ++k) scale += std::fabs(U(i, k));
      if (scale != 0.0) {
        for (hxint k = l; k <= n; ++k) {
          U(i, k) /= scale;
          s += U(i, k) * U(i, k);
        }
        f = U(i, l);
        g = -signof(std::sqrt(s), f);
        h = f * g - s;
        U(i, l) = f - g;
        for (hxint k = l; k <= n; ++k) R(k) = U(i, k) / h;
        if (i != m)
          for (hxint j = l; j <= m; ++j) {
            s = 0.0;
            for (hxint k = l; k <= n; ++k) s += U(j, k) * U(i, k);
            for (hxint k = l; k <= n; ++k) U(j, k) += s * R(k);
          }
        for (hxint k = l; k <= n; ++k) U(i, k) *= scale;
      }
    }
    x = std::max(x, std::fabs(W(i)) + std::fabs(R(i)));
  }
  // The right-hand transformations.
  if (matv)
    for (hxint i = n; i >= 1; --i) {
      if (i != n) {
        if (g != 0.0) {
          // Double division avoids a possible underflow.
          for (hxint j = l; j <= n; ++j) V(j, i) = (U(i, j) / U(i, l)) / g;
          for (hxint j = l; j <= n; ++j) {
            s = 0.0;
            for (hxint k = l; k <= n; ++k) s += U(i, k) * V(k, j);
            for (hxint k = l; k <= n; ++k) V(k, j) += s * V(k, i);
          }
        }
        for (hxint j = l; j <= n; ++j) V(i, j) = V(j, i) = 0.0;
      }
      V(i, i) = 1.0;
      g = R(i);
      l = i;
    }
  // The left-hand transformations.
  if (matu) {
    const hxint mn = std::min(m, n);
    for (hxint i = mn; i >= 1; --i) {
      l = i + 1;
      g = W(i);
      if (i != n)
        for (hxint j = l; j <= n; ++j) U(i, j) = 0.0;
      if (g != 0.0) {
        if (i != mn)
          for (hxint j = l; j <= n; ++j) {
            s = 0.0;
            for (hxint k = l; k <= m; ++k) s += U(k, i) * U(k, j);
            f = (s / U(i, i)) / g;
            for (hxint k = i; k <= m; ++k) U(k, j) += f * U(k, i);
          }
        for (hxint j = i; j <= m; ++j) U(j, i) /= g;
      } else {
        for (hxint j = i; j <= m; ++j) U(j, i) = 0.0;
      }
      U(i, i) += 1.0;
    }
  }
  // Diagonalisation of the bidiagonal form, from the last value up.
  const double tst1 = x;
  for (hxint k = n; k >= 1; --k) {
    const hxint k1 = k - 1;
    for (hxint its = 0;; ++its) {
      // Splitting.
      bool cancel = false;
      for (l = k; l >= 1; --l) {
        // rv1(1) is 0; the test at l = 1 would fail only for a matrix that
        // is not finite, and w(0) does not exist.
        if (l == 1 || tst1 + std::fabs(R(l)) == tst1) break;
        if (tst1 + std::fabs(W(l - 1)) == tst1) {
          cancel = true;
          break;
        }
      }
      if (cancel) {
        // Cancellation of rv1(l).
        const hxint l1 = l - 1;
        double c = 0.0;
        s = 1.0;
        for (hxint i = l; i <= k; ++i) {
          f = s * R(i);
          R(i) = c * R(i);
          if (tst1 + std::fabs(f) == tst1) break;
          g = W(i);
          h = hyp(f, g);
          W(i) = h;
          c = g / h;
          s = -f / h;
          if (matu)
            for (hxint j = 1; j <= m; ++j) {
              const double y = U(j, l1), z = U(j, i);
              U(j, l1) = y * c + z * s;
              U(j, i) = -y * s + z * c;
            }
        }
      }
      double z = W(k);
      if (l == k) {
        // Convergence: the value made non-negative.
        if (z < 0.0) {
          W(k) = -z;
          if (matv)
            for (hxint j = 1; j <= n; ++j) V(j, k) = -V(j, k);
        }
        break;
      }
      if (its == 30) return k;
      // The shift from the bottom 2 x 2 minor.
      x = W(l);
      double y = W(k1);
      g = R(k1);
      h = R(k);
      f = 0.5 * (((g + z) / h) * ((g - z) / y) + y / h - h / y);
      g = hyp(f, 1.0);
      f = x - (z / x) * z + (h / x) * (y / (f + signof(g, f)) - h);
      // The next QR transformation.
      double c = 1.0;
      s = 1.0;
      for (hxint i1 = l; i1 <= k1; ++i1) {
        const hxint i = i1 + 1;
        g = R(i);
        y = W(i);
        h = s * g;
        g = c * g;
        z = hyp(f, h);
        R(i1) = z;
        c = f / z;
        s = h / z;
        f = x * c + g * s;
        g = -x * s + g * c;
        h = y * s;
        y = y * c;
        if (matv)
          for (hxint j = 1; j <= n; ++j) {
            x = V(j, i1);
            z = V(j, i);
            V(j, i1) = x * c + z * s;
            V(j, i) = -x * s + z * c;
          }
        z = hyp(f, h);
        W(i1) = z;
        // The rotation can be arbitrary when z is zero.
        if (z != 0.0) {
          c = f / z;
          s = h / z;
        }
        f = c * g + s * y;
        x = -s * g + c * y;
        if (matu)
          for (hxint j = 1; j <= m; ++j) {
            y = U(j, i1);
            z = U(j, i);
            U(j, i1) = y * c + z * s;
            U(j, i) = -y * s + z * c;
          }
      }
      R(l) = 0.0;
      R(k) = f;
      W(k) = x;
    }
  }
  return 0;
}

}  // namespace

hxint svdecomp(double* a, hxint m, hxint n, hxint lda, hxint ldv, double* w, double* v) {
  if (m < n) return 1;
  std::vector<double> rv(static_cast<std::size_t>(n));
  return svdcore(lda, lda, ldv, m, n, a, w, true, a, true, v, rv.data()) == 0 ? 0 : 2;
}

void svdbacksub(const double* u, hxint m, hxint n, hxint ldu, hxint ldv, const double* w, const double* v,
                double tol, const double* bv, double* x) {
  double wmax = 0.0;
  for (hxint j = 0; j < n; ++j) wmax = std::max(wmax, w[j]);
  const double thresh = tol * wmax;
  for (hxint j = 0; j < n; ++j) {
    if (!(w[j] > thresh)) continue;
    const double* uj = u + j * ldu;
    double s0 = 0.0, s1 = 0.0, s2 = 0.0;
    for (hxint k = 0; k < m; ++k) {
      s0 += uj[k] * bv[3 * k];
      s1 += uj[k] * bv[3 * k + 1];
      s2 += uj[k] * bv[3 * k + 2];
    }
    s0 /= w[j], s1 /= w[j], s2 /= w[j];
    const double* vj = v + j * ldv;
    for (hxint l = 0; l < n; ++l) {
      x[3 * l] += vj[l] * s0;
      x[3 * l + 1] += vj[l] * s1;
      x[3 * l + 2] += vj[l] * s2;
    }
  }
}

hxint svdecomp(hxint nm, hxint m, hxint n, const double* a, double* w, bool matu, double* u,
               bool matv, double* v, double* rv1) {
  return svdcore(nm, nm, nm, m, n, a, w, matu, u, matv, v, rv1);
}

namespace {

// Balancing (radix 16): rows and columns that isolate eigenvalues moved to
// the ends (scale holds where each came from), then rows and columns
// low..igh scaled by powers of 16 until a sweep changes nothing.
void eigbalance(hxint nm, hxint n, double* a, hxint& low, hxint& igh, double* scale) {
  auto A = [&](hxint i, hxint j) -> double& { return a[(i - 1) + (j - 1) * nm]; };
  constexpr double radix = 16.0, b2 = radix * radix;
  hxint k = 1, l = n;
  const auto exchange = [&](hxint j, hxint m) {
    scale[m - 1] = static_cast<double>(j);
    if (j == m) return;
    for (hxint i = 1; i <= l; ++i) std::swap(A(i, j), A(i, m));
    for (hxint i = k; i <= n; ++i) std::swap(A(j, i), A(m, i));
  };
  // Rows isolating an eigenvalue, pushed down.
  for (bool found = true; found && l >= 1;) {
    found = false;
    for (hxint j = l; j >= 1 && !found; --j) {
      bool zero = true;
      for (hxint i = 1; i <= l && zero; ++i)
        if (i != j && A(j, i) != 0.0) zero = false;
      if (!zero) continue;
      exchange(j, l);
      if (l == 1) {
        low = k;
        igh = l;
        return;
      }
      --l;
      found = true;
    }
  }
  // Columns isolating an eigenvalue, pushed left.
  for (bool found = true; found;) {
    found = false;
    for (hxint j = k; j <= l && !found; ++j) {
      bool zero = true;
      for (hxint i = k; i <= l && zero; ++i)
        if (i != j && A(i, j) != 0.0) zero = false;
      if (!zero) continue;
      exchange(j, k);
      ++k;
      found = true;
    }
  }
  for (hxint i = k; i <= l; ++i) scale[i - 1] = 1.0;
  for (bool noconv = true; noconv;) {
    noconv = false;
    for (hxint i = k; i <= l; ++i) {
      double c = 0.0, r = 0.0;
      for (hxint j = k; j <= l; ++j) {
        if (j == i) continue;
        c += std::fabs(A(j, i));
        r += std::fabs(A(i, j));
      }
      // A zero row or column is left as it is, and so is one that is not
      // finite (its scaling would never settle).
      if (c == 0.0 || r == 0.0 || !std::isfinite(c + r)) continue;
      double g = r / radix, f = 1.0;
      const double s = c + r;
      while (c < g) {
        f *= radix;
        c *= b2;
      }
      g = r * radix;
      while (c >= g) {
        f /= radix;
        c /= b2;
      }
      if ((c + r) / f < 0.95 * s) {
        g = 1.0 / f;
        scale[i - 1] *= f;
        noconv = true;
        for (hxint j = k; j <= n; ++j) A(i, j) *= g;
        for (hxint j = 1; j <= l; ++j) A(j, i) *= f;
      }
    }
  }
  low = k;
  igh = l;
}

// Reduction of rows and columns low..igh to upper Hessenberg form by
// stabilised elementary similarity transformations; the multipliers stay
// below the subdiagonal, piv(m) the row exchanged with row m.
void eighessen(hxint nm, hxint n, hxint low, hxint igh, double* a, hxint* piv) {
  auto A = [&](hxint i, hxint j) -> double& { return a[(i - 1) + (j - 1) * nm]; };
  for (hxint m = low + 1; m <= igh - 1; ++m) {
    const hxint mm1 = m - 1;
    double x = 0.0;
    hxint i = m;
    for (hxint j = m; j <= igh; ++j)
      if (std::fabs(A(j, mm1)) > std::fabs(x)) {
        x = A(j, mm1);
        i = j;
      }
    piv[m - 1] = i;
    if (i != m) {
      for (hxint j = mm1; j <= n; ++j) std::swap(A(i, j), A(m, j));
      for (hxint j = 1; j <= igh; ++j) std::swap(A(j, i), A(j, m));
    }
    if (x == 0.0) continue;
    for (hxint r = m + 1; r <= igh; ++r) {
      double y = A(r, mm1);
      if (y == 0.0) continue;
      y /= x;
      A(r, mm1) = y;
      for (hxint j = m; j <= n; ++j) A(r, j) -= y * A(m, j);
      for (hxint j = 1; j <= igh; ++j) A(j, m) += y * A(j, r);
    }
  }
}

// The eigenvalues of the upper Hessenberg matrix h by the shifted double-step
// QR method: 0, or the index of the eigenvalue whose search spent the budget
// of 30 n iterations. Without z, h is destroyed; with z, every transformation
// is applied to the whole of h and accumulated into z, leaving h
// quasi-triangular for the back substitution of the eigenvectors. norm
// returns the norm of the Hessenberg part.
hxint eigqr(hxint nm, hxint n, hxint low, hxint igh, double* h, double* wr, double* wi, double* z,
            double& norm) {
  const bool vec = z != nullptr;
  auto Z = [&](hxint i, hxint j) -> double& { return z[(i - 1) + (j - 1) * nm]; };
  auto H = [&](hxint i, hxint j) -> double& { return h[(i - 1) + (j - 1) * nm]; };
  auto WR = [&](hxint i) -> double& { return wr[i - 1]; };
  auto WI = [&](hxint i) -> double& { return wi[i - 1]; };
  norm = 0.0;
  hxint k = 1;
  // The roots isolated by the balancing, and the norm of the Hessenberg part.
  for (hxint i = 1; i <= n; ++i) {
    for (hxint j = k; j <= n; ++j) norm += std::fabs(H(i, j));
    k = i;
    if (i >= low && i <= igh) continue;
    WR(i) = H(i, i);
    WI(i) = 0.0;
  }
  hxint en = igh, itn = 30 * n;
  double t = 0.0;
  while (en >= low) {
    hxint its = 0;
    const hxint na = en - 1, enm2 = na - 1;
    for (;;) {
      // A single small subdiagonal element.
      hxint l = en;
      for (; l > low; --l) {
        double s = std::fabs(H(l - 1, l - 1)) + std::fabs(H(l, l));
        if (s == 0.0) s = norm;
        const double tst1 = s;
        if (tst1 + std::fabs(H(l, l - 1)) == tst1) break;
      }
      double x = H(en, en);
      if (l == en) {
        // One root.
        H(en, en) = x + t;
        WR(en) = x + t;
        WI(en) = 0.0;
        en = na;
        break;
      }
      double y = H(na, na), w = H(en, na) * H(na, en);
      if (l == na) {
        // Two roots.
        double p = (y - x) / 2.0, q = p * p + w, zz = std::sqrt(std::fabs(q));
        x += t;
        H(en, en) = x;
        H(na, na) = y + t;
        if (q >= 0.0) {
          zz = p + signof(zz, p);
          WR(na) = x + zz;
          WR(en) = WR(na);
          if (zz != 0.0) WR(en) = x - w / zz;
          WI(na) = 0.0;
          WI(en) = 0.0;
          if (vec) {
            // The rotation that makes the real pair's block triangular.
            x = H(en, na);
            const double s = std::fabs(x) + std::fabs(zz);
            p = x / s;
            q = zz / s;
            const double r = std::sqrt(p * p + q * q);
            p /= r;
            q /= r;
            const auto rotate = [&](double& a, double& b) {
              const double v = a;
              a = q * v + p * b;
              b = q * b - p * v;
            };
            for (hxint j = na; j <= n; ++j) rotate(H(na, j), H(en, j));
            for (hxint i = 1; i <= en; ++i) rotate(H(i, na), H(i, en));
            for (hxint i = low; i <= igh; ++i) rotate(Z(i, na), Z(i, en));
          }
        } else {
          WR(na) = x + p;
          WR(en) = x + p;
          WI(na) = zz;
          WI(en) = -zz;
        }
        en = enm2;
        break;
      }
      if (itn == 0) return en;
      if (its == 10 || its == 20) {
        // The exceptional shift.
        t += x;
        for (hxint i = low; i <= en; ++i) H(i, i) -= x;
        const double s = std::fabs(H(en, na)) + std::fabs(H(na, enm2));
        x = 0.75 * s;
        y = x;
        w = -0.4375 * s * s;
      }
      ++its;
      --itn;
      // Two consecutive small subdiagonal elements.
      hxint m = enm2;
      double p = 0.0, q = 0.0, r = 0.0, zz = 0.0;
      for (; m >= l; --m) {
        zz = H(m, m);
        r = x - zz;
        double s = y - zz;
        p = (r * s - w) / H(m + 1, m) + H(m, m + 1);
        q = H(m + 1, m + 1) - zz - r - s;
        r = H(m + 2, m + 1);
        s = std::fabs(p) + std::fabs(q) + std::fabs(r);
        p /= s;
        q /= s;
        r /= s;
        if (m == l) break;
        const double tst1 =
            std::fabs(p) * (std::fabs(H(m - 1, m - 1)) + std::fabs(zz) + std::fabs(H(m + 1, m + 1)));
        if (tst1 + std::fabs(H(m, m - 1)) * (std::fabs(q) + std::fabs(r)) == tst1) break;
      }
      const hxint mp2 = m + 2;
      for (hxint i = mp2; i <= en; ++i) {
        H(i, i - 2) = 0.0;
        if (i != mp2) H(i, i - 3) = 0.0;
      }
      // The double QR step on rows l..en and columns m..en.
      for (hxint kk = m; kk <= na; ++kk) {
        const bool notlas = kk != na;
        if (kk != m) {
          p = H(kk, kk - 1);
          q = H(kk + 1, kk - 1);
          r = notlas ? H(kk + 2, kk - 1) : 0.0;
          x = std::fabs(p) + std::fabs(q) + std::fabs(r);
          if (x == 0.0) continue;
          p /= x;
          q /= x;
          r /= x;
        }
        const double s = signof(std::sqrt(p * p + q * q + r * r), p);
        if (kk != m) H(kk, kk - 1) = -s * x;
        else if (l != m) H(kk, kk - 1) = -H(kk, kk - 1);
        p += s;
        x = p / s;
        y = q / s;
        zz = r / s;
        q /= p;
        r /= p;
        // With vectors the step reaches the whole of h and z.
        const hxint last = std::min(en, kk + 3), jend = vec ? n : en, ibeg = vec ? 1 : l;
        if (!notlas) {
          for (hxint j = kk; j <= jend; ++j) {
            p = H(kk, j) + q * H(kk + 1, j);
            H(kk, j) -= p * x;
            H(kk + 1, j) -= p * y;
          }
          for (hxint i = ibeg; i <= last; ++i) {
            p = x * H(i, kk) + y * H(i, kk + 1);
            H(i, kk) -= p;
            H(i, kk + 1) -= p * q;
          }
          for (hxint i = low; vec && i <= igh; ++i) {
            p = x * Z(i, kk) + y * Z(i, kk + 1);
            Z(i, kk) -= p;
            Z(i, kk + 1) -= p * q;
          }
        } else {
          for (hxint j = kk; j <= jend; ++j) {
            p = H(kk, j) + q * H(kk + 1, j) + r * H(kk + 2, j);
            H(kk, j) -= p * x;
            H(kk + 1, j) -= p * y;
            H(kk + 2, j) -= p * zz;
          }
          for (hxint i = ibeg; i <= last; ++i) {
            p = x * H(i, kk) + y * H(i, kk + 1) + zz * H(i, kk + 2);
            H(i, kk) -= p;
            H(i, kk + 1) -= p * q;
            H(i, kk + 2) -= p * r;
          }
          for (hxint i = low; vec && i <= igh; ++i) {
            p = x * Z(i, kk) + y * Z(i, kk + 1) + zz * Z(i, kk + 2);
            Z(i, kk) -= p;
            Z(i, kk + 1) -= p * q;
            Z(i, kk + 2) -= p * r;
          }
        }
      }
    }
  }
  return 0;
}

// z = the accumulated transformation of eighessen (its multipliers below
// the subdiagonal of a, its exchanges in piv).
void eighesstrans(hxint nm, hxint n, hxint low, hxint igh, const double* a, const hxint* piv,
                  double* z) {
  auto A = [&](hxint i, hxint j) { return a[(i - 1) + (j - 1) * nm]; };
  auto Z = [&](hxint i, hxint j) -> double& { return z[(i - 1) + (j - 1) * nm]; };
  for (hxint j = 1; j <= n; ++j)
    for (hxint i = 1; i <= n; ++i) Z(i, j) = i == j ? 1.0 : 0.0;
  for (hxint mp = igh - 1; mp >= low + 1; --mp) {
    for (hxint i = mp + 1; i <= igh; ++i) Z(i, mp) = A(i, mp - 1);
    const hxint i = piv[mp - 1];
    if (i == mp) continue;
    for (hxint j = mp; j <= igh; ++j) {
      Z(mp, j) = Z(i, j);
      Z(i, j) = 0.0;
    }
    Z(i, mp) = 1.0;
  }
}

// The eigenvalues of the Hessenberg matrix h and, in z (holding the
// transformation so far), the eigenvectors of the balanced matrix: the QR
// iteration, then back substitution on the quasi-triangular form and the
// product with the transformation. 0, or as eigqr (no vectors then).
hxint eigqrvec(hxint nm, hxint n, hxint low, hxint igh, double* h, double* wr, double* wi,
               double* z) {
  auto H = [&](hxint i, hxint j) -> double& { return h[(i - 1) + (j - 1) * nm]; };
  auto Z = [&](hxint i, hxint j) -> double& { return z[(i - 1) + (j - 1) * nm]; };
  double norm = 0.0;
  const hxint ierr = eigqr(nm, n, low, igh, h, wr, wi, z, norm);
  if (ierr != 0 || norm == 0.0) return ierr;
  // A column whose entry t has 1/t lost beside it is divided by t.
  const auto tiny = [](double t) { return t != 0.0 && t + 1.0 / t <= t; };
  for (hxint en = n; en >= 1; --en) {
    const double p = wr[en - 1], q = wi[en - 1];
    const hxint na = en - 1;
    double w = 0.0, r = 0.0, s = 0.0, zz = 0.0, x = 0.0, y = 0.0, t = 0.0;
    if (q == 0.0) {
      // A real vector.
      hxint m = en;
      H(en, en) = 1.0;
      for (hxint i = na; i >= 1; --i) {
        w = H(i, i) - p;
        r = 0.0;
        for (hxint j = m; j <= en; ++j) r += H(i, j) * H(j, en);
        if (wi[i - 1] < 0.0) {
          zz = w;
          s = r;
          continue;
        }
        m = i;
        if (wi[i - 1] == 0.0) {
          t = w;
          if (t == 0.0) {
            // A repeated root: a divisor just too small to change the norm.
            t = norm;
            do t *= 0.01;
            while (norm + t > norm);
          }
          H(i, en) = -r / t;
        } else {
          x = H(i, i + 1);
          y = H(i + 1, i);
          const double d = (wr[i - 1] - p) * (wr[i - 1] - p) + wi[i - 1] * wi[i - 1];
          t = (x * s - zz * r) / d;
          H(i, en) = t;
          H(i + 1, en) = std::fabs(x) > std::fabs(zz) ? (-r - w * t) / x : (-s - y * t) / zz;
        }
        t = std::fabs(H(i, en));
        if (tiny(t))
          for (hxint j = i; j <= en; ++j) H(j, en) /= t;
      }
    } else if (q < 0.0) {
      // A complex vector: the real part in column na, the imaginary in en,
      // the last component chosen imaginary.
      hxint m = na;
      if (std::fabs(H(en, na)) > std::fabs(H(na, en))) {
        H(na, na) = q / H(en, na);
        H(na, en) = -(H(en, en) - p) / H(en, na);
      } else {
        cplxdiv(0.0, -H(na, en), H(na, na) - p, q, H(na, na), H(na, en));
      }
      H(en, na) = 0.0;
      H(en, en) = 1.0;
      double ra = 0.0, sa = 0.0;
      for (hxint i = na - 1; i >= 1; --i) {
        w = H(i, i) - p;
        ra = sa = 0.0;
        for (hxint j = m; j <= en; ++j) {
          ra += H(i, j) * H(j, na);
          sa += H(i, j) * H(j, en);
        }
        if (wi[i - 1] < 0.0) {
          zz = w;
          r = ra;
          s = sa;
          continue;
        }
        m = i;
        if (wi[i - 1] == 0.0) {
          cplxdiv(-ra, -sa, w, q, H(i, na), H(i, en));
        } else {
          x = H(i, i + 1);
          y = H(i + 1, i);
          double vr = (wr[i - 1] - p) * (wr[i - 1] - p) + wi[i - 1] * wi[i - 1] - q * q;
          const double vi = (wr[i - 1] - p) * 2.0 * q;
          if (vr == 0.0 && vi == 0.0) {
            const double tst1 =
                norm * (std::fabs(w) + std::fabs(q) + std::fabs(x) + std::fabs(y) + std::fabs(zz));
            vr = tst1;
            do vr *= 0.01;
            while (tst1 + vr > tst1);
          }
          cplxdiv(x * r - zz * ra + q * sa, x * s - zz * sa - q * ra, vr, vi, H(i, na), H(i, en));
          if (std::fabs(x) > std::fabs(zz) + std::fabs(q)) {
            H(i + 1, na) = (-ra - w * H(i, na) + q * H(i, en)) / x;
            H(i + 1, en) = (-sa - w * H(i, en) - q * H(i, na)) / x;
          } else {
            cplxdiv(-r - y * H(i, na), -s - y * H(i, en), zz, q, H(i + 1, na), H(i + 1, en));
          }
        }
        t = std::max(std::fabs(H(i, na)), std::fabs(H(i, en)));
        if (tiny(t))
          for (hxint j = i; j <= en; ++j) {
            H(j, na) /= t;
            H(j, en) /= t;
          }
      }
    }
  }
  // The vectors of the isolated roots, then the product with the
  // transformation.
  for (hxint i = 1; i <= n; ++i) {
    if (i >= low && i <= igh) continue;
    for (hxint j = i; j <= n; ++j) Z(i, j) = H(i, j);
  }
  for (hxint j = n; j >= low; --j) {
    const hxint m = std::min(j, igh);
    for (hxint i = low; i <= igh; ++i) {
      double sum = 0.0;
      for (hxint k = low; k <= m; ++k) sum += Z(i, k) * H(k, j);
      Z(i, j) = sum;
    }
  }
  return 0;
}

// Undoes the balancing on the m columns of z: rows low..igh scaled back,
// the isolated rows exchanged back.
void eigbalback(hxint nm, hxint n, hxint low, hxint igh, const double* scale, hxint m, double* z) {
  auto Z = [&](hxint i, hxint j) -> double& { return z[(i - 1) + (j - 1) * nm]; };
  if (m == 0) return;
  if (igh != low)
    for (hxint i = low; i <= igh; ++i)
      for (hxint j = 1; j <= m; ++j) Z(i, j) *= scale[i - 1];
  for (hxint ii = 1; ii <= n; ++ii) {
    if (ii >= low && ii <= igh) continue;
    const hxint i = ii < low ? low - ii : ii;
    const hxint k = static_cast<hxint>(scale[i - 1]);
    if (k == i) continue;
    for (hxint j = 1; j <= m; ++j) std::swap(Z(i, j), Z(k, j));
  }
}

}  // namespace

void cplxdiv(double ar, double ai, double br, double bi, double& cr, double& ci) {
  const double s = std::fabs(br) + std::fabs(bi);
  const double ars = ar / s, ais = ai / s, brs = br / s, bis = bi / s;
  const double d = brs * brs + bis * bis;
  cr = (ars * brs + ais * bis) / d;
  ci = (ais * brs - ars * bis) / d;
}

hxint realeig(hxint nm, hxint n, double* a, double* wr, double* wi, hxint* iv1, double* fv1) {
  return realeig(nm, n, a, wr, wi, 0, nullptr, iv1, fv1);
}

hxint realeig(hxint nm, hxint n, double* a, double* wr, double* wi, hxint matz, double* z,
              hxint* iv1, double* fv1) {
  if (n > nm) return 10 * n;
  hxint low = 0, igh = 0;
  eigbalance(nm, n, a, low, igh, fv1);
  eighessen(nm, n, low, igh, a, iv1);
  if (matz == 0 || z == nullptr) {
    double norm = 0.0;
    return eigqr(nm, n, low, igh, a, wr, wi, nullptr, norm);
  }
  eighesstrans(nm, n, low, igh, a, iv1, z);
  const hxint ierr = eigqrvec(nm, n, low, igh, a, wr, wi, z);
  if (ierr == 0) eigbalback(nm, n, low, igh, fv1, n, z);
  return ierr;
}

void idxheapsort(const double* keys, hxint* idx, hxint stride, hxint n) {
  if (n < 2) return;
  auto key = [&](hxint e) { return keys[(e - 1) * stride]; };
  // A max-heap of idx[0..n-1] by key; then the largest moves to the end.
  auto sift = [&](hxint start, hxint end) {
    hxint root = start;
    while (2 * root + 1 <= end) {
      hxint child = 2 * root + 1;
      if (child + 1 <= end && key(idx[child]) < key(idx[child + 1])) ++child;
      if (!(key(idx[root]) < key(idx[child]))) return;
      std::swap(idx[root], idx[child]);
      root = child;
    }
  };
  for (hxint start = (n - 2) / 2; start >= 0; --start) sift(start, n - 1);
  for (hxint end = n - 1; end > 0; --end) {
    std::swap(idx[0], idx[end]);
    sift(0, end - 1);
  }
}

void permgather(double* list, const hxint* idx, hxint stride, double* scratch, hxint n) {
  for (hxint i = 0; i < n; ++i)
    for (hxint c = 0; c < stride; ++c) scratch[i * stride + c] = list[(idx[i] - 1) * stride + c];
  std::copy(scratch, scratch + n * stride, list);
}

}  // namespace hx
