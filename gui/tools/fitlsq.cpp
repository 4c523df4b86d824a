// The point-set editor's least-squares surface fitting: see fitlsq.h.
#include "gui/tools/fitlsq.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numkernels.h"
#include "geometry/curves/bspline.h"

namespace hx {

namespace {

// Fits the interior control points of a spline surface to points with known parameters while the
// border control points stay put. fitinterior solves for a correction and reports the directions
// that the points leave open; nullsmooth, nullsmooth2 and nullfair then move the interior within
// those directions through the shared solver nullsolve. Their basis is laid out for the current
// net size, so it has to come from a fit made since the last knot insertion. fiterror measures the
// result by knot span and names a place to refine, insertknotu and insertknotv add the knot there,
// and fitrefine runs these steps in a loop, keeping the best surface seen.
constexpr double nowt[1] = {0.0};

// The basis values of a parameter in both directions and their spans.
struct Basis {
  // Sized for the net at construction, so a Basis made before a knot insertion does not suit the
  // surface after it.
  std::vector<double> bu, bv;
  hxint su = 0, sv = 0;
  explicit Basis(const Fitsurf& f) : bu(static_cast<std::size_t>(f.nu())), bv(static_cast<std::size_t>(f.nv())) {}
  // Has to run before u(), v() or point() are used for a parameter pair; su and sv are the last
  // functions of the spans, so the ones that count are su - pu .. su and sv - pv .. sv.
  void at(const Fitsurf& f, double u, double v) {
    su = bsplbasis(f.ku.data(), f.mu, nowt, f.nu(), u, 1, bu.data());
    sv = bsplbasis(f.kv.data(), f.mv, nowt, f.nv(), v, 1, bv.data());
  }
  double u(hxint i) const { return bu[static_cast<std::size_t>(i - 1)]; }
  double v(hxint j) const { return bv[static_cast<std::size_t>(j - 1)]; }
};

// Sums just the (pu + 1)(pv + 1) control points whose functions reach the span that b holds, so b
// must have been set by at() on the same surface.
void point(const Fitsurf& f, const Basis& b, double* out) {
  out[0] = out[1] = out[2] = 0.0;
  for (hxint j = std::max<hxint>(b.sv - f.pv, 1); j <= b.sv; ++j)
    for (hxint i = std::max<hxint>(b.su - f.pu, 1); i <= b.su; ++i) {
      const double w = b.u(i) * b.v(j);
      const double* p = f.at(i, j);
      for (int c = 0; c < 3; ++c) out[c] += w * p[c];
    }
}

}  // namespace

// Allocates a Basis at every call; the loops over many points below keep one Basis and call point
// directly.
void fitsurfpoint(const Fitsurf& f, double u, double v, double* out) {
  Basis b(f);
  b.at(f, u, v);
  point(f, b, out);
}

// Each factor is held at 0 before multiplying: a 1 x 1 net would otherwise give (-1)(-1) = 1
// variable. A 5 x 4 net has 3 * 2 = 6.
hxint fitvars(const Fitsurf& f) { return std::max<hxint>(f.nu() - 2, 0) * std::max<hxint>(f.nv() - 2, 0); }

// Solves for a correction to the present interior from the residuals, not for positions, so the
// fixed border's share is already accounted for. Without points or without interior control points
// it returns fitdone with ndef 0 and an empty basis, leaving the net as it is.
hxint fitinterior(Fitsurf& f, const double* uv, const double* pts, hxint npts, hxint& ndef,
                  std::vector<double>& basis) {
  ndef = 0;
  basis.clear();
  const hxint nu = f.nu(), N = fitvars(f);
  if (npts <= 0 || N == 0) return fitdone;
  if (N > fitvarmax) return fittoomany;
  // With nu = 5, P(2, 2) is 1, P(4, 2) is 3 and P(2, 3) is 4. Every basis column handed to the
  // smoothings follows this numbering.
  auto var = [&](hxint i, hxint j) { return (j - 2) * (nu - 2) + (i - 1); };  // from 1
  std::vector<double> a(static_cast<std::size_t>(N * N), 0.0), w(static_cast<std::size_t>(N)),
      v(static_cast<std::size_t>(N * N)), rhs(static_cast<std::size_t>(3 * N)), x(static_cast<std::size_t>(3 * N));
  Basis b(f);
  // The matrix depends on the parameters and knots alone, so one decomposition serves both passes;
  // the second measures the residuals again from the moved net and corrects what the first left.
  for (int pass = 1; pass <= 2; ++pass) {
    std::fill(rhs.begin(), rhs.end(), 0.0);
    for (hxint k = 0; k < npts; ++k) {
      b.at(f, uv[2 * k], uv[2 * k + 1]);
      double s[3];
      point(f, b, s);
      const double r[3] = {pts[3 * k] - s[0], pts[3 * k + 1] - s[1], pts[3 * k + 2] - s[2]};
      // Cuts the functions of the span down to interior ones. With nu = 6, pu = 3 and su = 6 the
      // functions are 3 .. 6 and i1 becomes 5; the border function still counted in s above.
      const hxint i0 = std::max<hxint>(b.su - f.pu, 2), i1 = std::min(nu - 1, b.su);
      const hxint j0 = std::max<hxint>(b.sv - f.pv, 2), j1 = std::min(f.nv() - 1, b.sv);
      for (hxint j = j0; j <= j1; ++j)
        for (hxint i = i0; i <= i1; ++i) {
          const double bij = b.u(i) * b.v(j);
          const hxint row = var(i, j) - 1;
          for (int c = 0; c < 3; ++c) rhs[static_cast<std::size_t>(3 * row + c)] += bij * r[c];
          // After the first pass a holds the decomposition that both back substitutions read, so
          // nothing may be added to it again.
          if (pass == 1)
            for (hxint jj = j0; jj <= j1; ++jj)
              for (hxint ii = i0; ii <= i1; ++ii)
                a[static_cast<std::size_t>(row + (var(ii, jj) - 1) * N)] += bij * b.u(ii) * b.v(jj);
        }
    }
    // A decomposition that did not converge gives no step: the record stays.
    if (pass == 1 && svdecomp(a.data(), N, N, N, N, w.data(), v.data()) != 0) return fitnoconverge;
    std::fill(x.begin(), x.end(), 0.0);
    svdbacksub(a.data(), N, N, N, N, w.data(), v.data(), 0.001, rhs.data(), x.data());
    for (hxint j = 2; j < f.nv(); ++j)
      for (hxint i = 2; i < nu; ++i) {
        double* p = f.at(i, j);
        const hxint row = var(i, j) - 1;
        for (int c = 0; c < 3; ++c) p[c] += x[static_cast<std::size_t>(3 * row + c)];
      }
  }
  // The factor has to equal the one given to svdbacksub above, so that the directions reported as
  // open are those that got no correction. For w = {4, 0.5, 0.003} t is 0.004 and the third is
  // open. If all points lie on the border, every value is 0 and all N directions are reported.
  const double t = 0.001 * std::max(0.0, *std::max_element(w.begin(), w.end()));
  for (hxint k = 0; k < N; ++k)
    if (!(w[static_cast<std::size_t>(k)] > t)) {
      // Column k of v is the direction belonging to w[k], N values in the numbering of var.
      basis.insert(basis.end(), v.begin() + k * N, v.begin() + (k + 1) * N);
      ++ndef;
    }
  return fitdone;
}

namespace {

// Quadrature points of every knot interval of non-zero length: q
// Gauss-Legendre points mapped to it, each (position, sqrt(h w)).
std::vector<double> quadlist(const std::vector<double>& t, hxint q) {
  std::vector<double> x(static_cast<std::size_t>(q)), w(x.size()), out;
  // Points and weights are taken on 0 .. 1 once and scaled to each interval. For q = 1 the
  // interval 0.25 .. 0.75 gives position 0.5 and factor sqrt(0.5 * 1), about 0.707; the root is
  // stored because the least-squares sums square each row.
  gausslegendre(0.0, 1.0, x.data(), w.data(), q);
  for (std::size_t l = 0; l + 1 < t.size(); ++l) {
    const double h = t[l + 1] - t[l];
    // Repeated knots make intervals of no length, which would add rows of zeros.
    if (!(h > 0.0)) continue;
    for (std::size_t k = 0; k < x.size(); ++k) out.insert(out.end(), {t[l] + h * x[k], std::sqrt(h * w[k])});
  }
  return out;
}

}  // namespace

namespace {

// The small least-squares problem of the smoothings within the span of z:
// rows(emit) gives every row (value from the current net, coefficients of
// the null vectors); two passes through one decomposition, each moving
// the interior by the solution.
template <class Rows>
hxint nullsolve(Fitsurf& f, const std::vector<double>& z, hxint e, double tol, Rows rows) {
  // The unknowns are e coefficients x, one per null vector, for each of the three coordinates.
  // Minimising the sum of (val - coef . x)^2 gives the matrix of coef products and the right side
  // coef . val.
  const hxint nu = f.nu(), nv = f.nv(), N = fitvars(f);
  std::vector<double> m(static_cast<std::size_t>(e * e)), w(static_cast<std::size_t>(e)),
      v(static_cast<std::size_t>(e * e)), rhs(static_cast<std::size_t>(3 * e)), x(rhs.size());
  for (int pass = 1; pass <= 2; ++pass) {
    std::fill(rhs.begin(), rhs.end(), 0.0);
    // The rows are produced again in the second pass because val follows the moved net; coef does
    // not depend on the net, so the matrix is summed in the first pass alone.
    rows([&](const double* val, const double* coef) {
      for (hxint r = 0; r < e; ++r) {
        for (int k = 0; k < 3; ++k) rhs[static_cast<std::size_t>(3 * r + k)] += coef[r] * val[k];
        if (pass == 1)
          for (hxint c = 0; c < e; ++c) m[static_cast<std::size_t>(r + c * e)] += coef[r] * coef[c];
      }
    });
    // Leaves before any control point has moved, so a failed decomposition keeps the net of the
    // fit.
    if (pass == 1 && svdecomp(m.data(), e, e, e, e, w.data(), v.data()) != 0) return fitnoconverge;
    std::fill(x.begin(), x.end(), 0.0);
    svdbacksub(m.data(), e, e, e, e, w.data(), v.data(), tol, rhs.data(), x.data());
    for (hxint j = 2; j < nv; ++j)
      for (hxint i = 2; i < nu; ++i) {
        double* p = f.at(i, j);
        for (hxint c = 0; c < e; ++c) {
          // The numbering of fitinterior counted from 0, with N values a column; z made for
          // another net size would be read at the wrong places.
          const double zc = z[static_cast<std::size_t>((j - 2) * (nu - 2) + (i - 2) + c * N)];
          // Subtracted, since x is the amount of each null vector contained in the rows' values
          // and taking it out makes them smallest.
          for (int k = 0; k < 3; ++k) p[k] -= x[static_cast<std::size_t>(3 * c + k)] * zc;
        }
      }
  }
  return fitdone;
}

}  // namespace

namespace {

// The weights of the control points c .. c + r in the r-th difference of
// reduced function c (r = 0, 1, 2) over knots T (T(l) at T[l - 1]) of
// order k: first differences divided by T(c + k) - T(c + 1), the second by
// the interval T(c + k) - T(c + 2) that spans two of them; a knot interval
// of no length gives 0.
void diffweights(const std::vector<double>& T, hxint k, int r, hxint c, double* w) {
  auto K = [&](hxint l) { return T[static_cast<std::size_t>(l - 1)]; };
  // Control points joined by coincident knots get weight 0 instead of a division by zero.
  auto inv = [](double d) { return d > 0.0 ? 1.0 / d : 0.0; };
  if (r == 0) {
    w[0] = 1.0;
  } else if (r == 1) {
    // For k = 4 and knots 0 0 0 0 0.5 1 1 1 1, c = 1 spans 0.5 and gets -2, 2, while c = 2 spans 1
    // and gets -1, 1.
    const double d = inv(K(c + k) - K(c + 1));
    w[0] = -d, w[1] = d;
  } else {
    // For k = 4 and knots 0 0 0 0 1 1 1 1, c = 1 gives 1, -2, 1, so evenly spaced control points
    // on a line have second difference 0.
    const double d0 = inv(K(c + k) - K(c + 1)), d1 = inv(K(c + k + 1) - K(c + 2)), l = inv(K(c + k) - K(c + 2));
    w[0] = d0 * l, w[1] = -(d0 + d1) * l, w[2] = d1 * l;
  }
}

// The rows of one derivative term of orders (ru, rv): at every pair of
// quadrature points (k - r points an interval in each direction), the
// derivative of the surface and of each null vector (border points 0),
// scaled by the square-root weights and by scale.
template <class Emit>
void derivrows(const Fitsurf& f, const std::vector<double>& z, hxint e, int ru, int rv, double scale, Emit& emit) {
  const hxint nu = f.nu(), nv = f.nv(), N = fitvars(f);
  const hxint ku = f.pu + 1, kv = f.pv + 1;
  if (ku - ru < 1 || kv - rv < 1) return;  // no functions of order 0
  // Each derivative drops one knot at either end: 8 cubic knots become 6 for ru = 1, carrying 3
  // functions of order 3.
  const std::vector<double> tu(f.ku.begin() + ru, f.ku.end() - ru), tv(f.kv.begin() + rv, f.kv.end() - rv);
  // k - r points integrate polynomials up to degree 2(k - r) - 1 exactly, and the squared
  // derivative has degree 2(k - r) - 2 in each interval.
  const std::vector<double> lu = quadlist(f.ku, ku - ru), lv = quadlist(f.kv, kv - rv);
  std::vector<double> bu(static_cast<std::size_t>(nu - ru)), bv(static_cast<std::size_t>(nv - rv)), coef(static_cast<std::size_t>(e));
  // Border points cannot move, so they add nothing to coef, though they do add to val.
  auto zat = [&](hxint c, hxint i, hxint j) {
    if (i < 2 || i > nu - 1 || j < 2 || j > nv - 1) return 0.0;
    return z[static_cast<std::size_t>((j - 2) * (nu - 2) + (i - 2) + c * N)];
  };
  for (std::size_t qv = 0; qv < lv.size(); qv += 2) {
    // The reduced knots give the functions of order k - r, the differences
    // are taken over the full knots (reduced function c starts at c).
    const hxint sv = bsplbasis(tv.data(), static_cast<hxint>(tv.size()), nowt, nv - rv, lv[qv], 1, bv.data());
    for (std::size_t qu = 0; qu < lu.size(); qu += 2) {
      const hxint su = bsplbasis(tu.data(), static_cast<hxint>(tu.size()), nowt, nu - ru, lu[qu], 1, bu.data());
      // The product of the two roots; squared in the normal equations it becomes the area weight,
      // and scale enters squared as well.
      const double wt = lu[qu + 1] * lv[qv + 1] * scale;
      double val[3] = {0, 0, 0};
      std::fill(coef.begin(), coef.end(), 0.0);
      // The reduced functions that reach this span: for a cubic with rv = 1 the order is 3 and d
      // runs from sv - 2 to sv.
      for (hxint d = std::max<hxint>(sv - (kv - rv) + 1, 1); d <= sv; ++d)
        for (hxint c = std::max<hxint>(su - (ku - ru) + 1, 1); c <= su; ++c) {
          const double g = bu[static_cast<std::size_t>(c - 1)] * bv[static_cast<std::size_t>(d - 1)] * wt;
          if (g == 0.0) continue;
          double wu[3] = {0, 0, 0}, wv[3] = {0, 0, 0};
          diffweights(f.ku, ku, ru, c, wu);
          diffweights(f.kv, kv, rv, d, wv);
          for (int a = 0; a <= ru; ++a)
            for (int b = 0; b <= rv; ++b) {
              const double h = g * wu[a] * wv[b];
              const double* p = f.at(c + a, d + b);
              for (int k = 0; k < 3; ++k) val[k] += h * p[k];
              for (hxint col = 0; col < e; ++col) coef[static_cast<std::size_t>(col)] += h * zat(col, c + a, d + b);
            }
        }
      emit(val, coef.data());
    }
  }
}

// Guards the indexing of z by all three smoothings. No open directions counts as nothing to do,
// which they report as fitdone.
bool nullusable(const Fitsurf& f, const std::vector<double>& z, hxint ndef) {
  const hxint N = fitvars(f);
  return ndef > 0 && N > 0 && static_cast<hxint>(z.size()) >= N * ndef;
}

}  // namespace

hxint nullsmooth(hxint terms, Fitsurf& f, const std::vector<double>& z, hxint ndef) {
  if (!nullusable(f, z, ndef) || (terms & 3) == 0) return fitdone;
  // emit is copied into the lambda, but it refers to nullsolve's own arrays, so the rows of both
  // terms add up in one system. The terms together define a single energy, not two successive
  // smoothings.
  return nullsolve(f, z, ndef, 0.00025, [&](auto emit) {
    if ((terms & 1) != 0) derivrows(f, z, ndef, 1, 0, 1.0, emit);
    if ((terms & 2) != 0) derivrows(f, z, ndef, 0, 1, 1.0, emit);
  });
}

// A direction of degree 1 has no second derivative, so derivrows returns without rows for it and
// the other terms stand alone.
hxint nullsmooth2(hxint terms, Fitsurf& f, const std::vector<double>& z, hxint ndef) {
  if (!nullusable(f, z, ndef) || (terms & 3) == 0) return fitdone;
  return nullsolve(f, z, ndef, 0.00025, [&](auto emit) {
    if ((terms & 1) != 0) derivrows(f, z, ndef, 2, 0, 1.0, emit);
    if ((terms & 2) != 0) derivrows(f, z, ndef, 0, 2, 1.0, emit);
    // The mixed term enters with the factor 0.5 (rows scaled by its root).
    if ((terms & 3) == 3) derivrows(f, z, ndef, 1, 1, std::sqrt(0.5), emit);
  });
}

hxint nullfair(Fitsurf& f, const std::vector<double>& z, hxint ndef) {
  if (!nullusable(f, z, ndef)) return fitdone;
  const hxint nu = f.nu(), nv = f.nv(), N = fitvars(f), e = ndef;
  auto zat = [&](hxint c, hxint i, hxint j) {
    if (i < 2 || i > nu - 1 || j < 2 || j > nv - 1) return 0.0;
    return z[static_cast<std::size_t>((j - 2) * (nu - 2) + (i - 2) + c * N)];
  };
  std::vector<double> coef(static_cast<std::size_t>(e)), fz(coef.size());
  // The knot-removal defects of direction a over the other's interior lines.
  auto defects = [&](int a, auto& emit) {
    const std::vector<double>& T = a == 0 ? f.ku : f.kv;  // T(l) at T[l - 1]
    const hxint p = a == 0 ? f.pu : f.pv, k = p + 1, n = a == 0 ? nu : nv, nb = a == 0 ? nv : nu;
    auto P = [&](hxint l, hxint b) { return a == 0 ? f.at(l, b) : f.at(b, l); };
    auto Z = [&](hxint c, hxint l, hxint b) { return a == 0 ? zat(c, l, b) : zat(c, b, l); };
    auto K = [&](hxint l) { return T[static_cast<std::size_t>(l - 1)]; };
    for (hxint i = k; i <= n - 1; ++i) {
      const double t = K(i + 1);
      // Takes a repeated knot once, at its first occurrence. It also keeps t - K(l) above 0 for
      // every l <= i below, because the knots ascend.
      if (!(K(i) < t)) continue;
      for (hxint b = 2; b <= nb - 1; ++b) {
        double F[3];
        for (int q = 0; q < 3; ++q) F[q] = P(i - p, b)[q];
        for (hxint c = 0; c < e; ++c) fz[static_cast<std::size_t>(c)] = Z(c, i - p, b);
        for (hxint l = i - p + 1; l <= i; ++l) {
          // Undoes the insertion of t from the left, recovering one control point of the coarser
          // spline at a time. For degree 1 and knots 0 0 0.5 1 1 the factor is 2, F becomes 2 P(2)
          // - P(1), and the defect 2 P(2) - P(1) - P(3) vanishes when P(2) is the midpoint.
          const double al = (K(l + k) - K(l)) / (t - K(l));
          for (int q = 0; q < 3; ++q) F[q] = (1 - al) * F[q] + al * P(l, b)[q];
          // The recursion is linear in the control points, so running it on each null vector gives
          // that vector's effect on the defect.
          for (hxint c = 0; c < e; ++c) fz[static_cast<std::size_t>(c)] = (1 - al) * fz[static_cast<std::size_t>(c)] + al * Z(c, l, b);
        }
        double val[3];
        for (int q = 0; q < 3; ++q) val[q] = F[q] - P(i + 1, b)[q];
        for (hxint c = 0; c < e; ++c) coef[static_cast<std::size_t>(c)] = fz[static_cast<std::size_t>(c)] - Z(c, i + 1, b);
        emit(val, coef.data());
      }
    }
  };
  return nullsolve(f, z, e, 0.001, [&](auto emit) {
    defects(0, emit);
    defects(1, emit);
  });
}

// Works from the fitted surface alone and changes nothing. The cell sums choose the place to
// refine, while the root mean squares are what the caller compares with its tolerance.
void fiterror(const Fitsurf& f, const double* uv, const double* pts, hxint npts, double& rms, double& colrms,
              double& rowrms, double& pos, char& dir) {
  rms = colrms = rowrms = pos = 0.0;
  dir = 'i';
  if (npts <= 0) return;
  const hxint nc = f.nu() - f.pu, nr = f.nv() - f.pv;
  // Per column and per row: sum d^2, sum of the moment, count.
  std::vector<double> col(static_cast<std::size_t>(3 * nc), 0.0), row(static_cast<std::size_t>(3 * nr), 0.0);
  double total = 0.0;
  Basis b(f);
  for (hxint k = 0; k < npts; ++k) {
    const double u = uv[2 * k], v = uv[2 * k + 1];
    b.at(f, u, v);
    double s[3];
    point(f, b, s);
    const double d2 = (s[0] - pts[3 * k]) * (s[0] - pts[3 * k]) + (s[1] - pts[3 * k + 1]) * (s[1] - pts[3 * k + 1]) +
                      (s[2] - pts[3 * k + 2]) * (s[2] - pts[3 * k + 2]);
    // Spans run from pu + 1 to nu, so subtracting pu + 1 makes the first column 0; each cell takes
    // three slots.
    const auto ci = static_cast<std::size_t>(3 * (b.su - f.pu - 1)), ri = static_cast<std::size_t>(3 * (b.sv - f.pv - 1));
    col[ci] += d2, col[ci + 1] += u * d2, col[ci + 2] += 1;
    row[ri] += d2, row[ri + 1] += v * d2, row[ri + 2] += 1;
    total += d2;
  }
  // The first largest sum wins; with every sum 0 none does (rms 0, position 0).
  auto winner = [](const std::vector<double>& t, double& sum, double& moment, double& r) {
    sum = 0.0, moment = 0.0, r = 0.0;
    // Since the sums start at 0, a winning t[k] is positive and can be divided by. The moment is
    // the mean parameter weighted by squared error: 1 at u = 0.2 and 3 at u = 0.4 give 0.35. The
    // largest sum decides, so 4 over 100 points (rms 0.2) beats 1 over a single point (rms 1).
    for (std::size_t k = 0; k < t.size(); k += 3)
      if (t[k] > sum) sum = t[k], moment = t[k + 1] / t[k], r = t[k + 2] > 0 ? std::sqrt(t[k] / t[k + 2]) : 0.0;
  };
  double cs = 0, cp = 0, rs = 0, rp = 0;
  winner(col, cs, cp, colrms);
  winner(row, rs, rp, rowrms);
  if (cs > rs) {
    dir = 'i', pos = cp;
  } else {
    dir = 'j', pos = rp;
  }
  rms = std::sqrt(total / static_cast<double>(npts));
}

// The negated test refuses a position that is not a number too. The new net is built aside and put
// in after every row succeeded, so a refusal halfway leaves f untouched.
hxint insertknotu(Fitsurf& f, double pos) {
  if (!(pos > f.ku.front() && pos < f.ku.back())) return 1;
  const hxint nu = f.nu(), nv = f.nv();
  std::vector<double> net(static_cast<std::size_t>(3 * (nu + 1) * nv)), knots;
  for (hxint j = 1; j <= nv; ++j) {
    // Each row needs its own copy of the old knots, as the insertion extends the knots along with
    // the points. All rows end with the same knots, so those of the last one are kept.
    std::vector<double> t = f.ku, p(f.at(1, j), f.at(1, j) + 3 * nu);
    hxint r = f.mu, n = nu;
    if (bsplknotins(t, r, p, 3, n, pos) != 0) return 1;
    std::copy(p.begin(), p.end(), net.begin() + 3 * (nu + 1) * (j - 1));
    knots = std::move(t);
  }
  f.ku = std::move(knots), f.net = std::move(net), ++f.mu;
  return 0;
}

// The net is stored with u fastest, so a column is not contiguous: it is gathered into p, given
// the knot, and scattered back with the row length nu unchanged.
hxint insertknotv(Fitsurf& f, double pos) {
  if (!(pos > f.kv.front() && pos < f.kv.back())) return 1;
  const hxint nu = f.nu(), nv = f.nv();
  std::vector<double> net(static_cast<std::size_t>(3 * nu * (nv + 1))), knots;
  for (hxint i = 1; i <= nu; ++i) {
    std::vector<double> t = f.kv, p;
    for (hxint j = 1; j <= nv; ++j) p.insert(p.end(), f.at(i, j), f.at(i, j) + 3);
    hxint r = f.mv, n = nv;
    if (bsplknotins(t, r, p, 3, n, pos) != 0) return 1;
    for (hxint j = 1; j <= nv + 1; ++j)
      for (int c = 0; c < 3; ++c)
        net[static_cast<std::size_t>(3 * ((j - 1) * nu + (i - 1)) + c)] = p[static_cast<std::size_t>(3 * (j - 1) + c)];
    knots = std::move(t);
  }
  f.kv = std::move(knots), f.net = std::move(net), ++f.mv;
  return 0;
}

// On success f is the surface of the current step, even if an earlier one had a smaller overall
// rms; on every other way out it is the best one measured. With npts 0 and tol at or above 0, the
// first step succeeds with the blended border.
Fitoutcome fitrefine(Fitsurf& f, const double* uv, const double* pts, hxint npts, double tol, const Fitlimits& lim) {
  Fitoutcome out;
  // Copied before the blend, so if the first step fails before it is measured, f comes back as it
  // was passed in.
  Fitsurf best = f;
  double bestrms = bigreal;
  hxint since = 0;
  // Replaces the interior by a blend of the border, so what the caller had there has no influence
  // on the fit.
  fitblend(f);
  for (;;) {
    ++out.steps;
    hxint ndef = 0;
    std::vector<double> z;
    if (fitinterior(f, uv, pts, npts, ndef, z) != fitdone) break;
    // The smoothing in the first steps, counted as they run: kind 3 evens
    // the net across its knots before the membrane smoothing of kind 1.
    if (out.steps <= lim.smoothsteps && ndef > 0) {
      if (lim.kind == 3 && nullfair(f, z, ndef) != fitdone) break;
      if ((lim.kind == 2 ? nullsmooth2(3, f, z, ndef) : nullsmooth(3, f, z, ndef)) != fitdone) break;
    }
    double rms = 0, crms = 0, rrms = 0, pos = 0;
    char dir = 'i';
    fiterror(f, uv, pts, npts, rms, crms, rrms, pos, dir);
    // Only a strictly smaller rms resets the stall count; an equal one counts as no progress.
    if (rms < bestrms) {
      best = f, bestrms = rms, since = 0;
    } else {
      ++since;
    }
    if (!(crms > tol || rrms > tol)) {
      out.reached = true, out.rms = rms;
      return out;
    }
    if (out.steps >= lim.maxsteps || since >= lim.stall) break;
    const std::vector<double>& knots = dir == 'i' ? f.ku : f.kv;
    // Another knot at the same place would raise its multiplicity and lower the smoothness of the
    // surface there.
    const bool repeated = std::any_of(knots.begin(), knots.end(), [&](double k) { return std::fabs(k - pos) <= 1e-12; });
    // The variables after the insertion, checked before it is made: a 10 x 8 net has 48, and a
    // knot in u makes 9 * 6 = 54.
    const hxint grown = dir == 'i' ? (f.nu() - 1) * std::max<hxint>(f.nv() - 2, 0) : std::max<hxint>(f.nu() - 2, 0) * (f.nv() - 1);
    if (repeated || grown > lim.maxvars) break;
    if ((dir == 'i' ? insertknotu(f, pos) : insertknotv(f, pos)) != 0) break;
  }
  f = std::move(best);
  // bestrms still at its starting value means that no step was measured, and 0 is reported
  // instead.
  out.rms = bestrms < bigreal ? bestrms : 0.0;
  out.message = fitnotreached;
  return out;
}

}  // namespace hx
