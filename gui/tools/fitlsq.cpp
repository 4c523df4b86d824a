// The point-set editor's least-squares surface fitting: see fitlsq.h.
#include "gui/tools/fitlsq.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numkernels.h"
#include "geometry/curves/bspline.h"

namespace hx {

namespace {

constexpr double nowt[1] = {0.0};

// The basis values of a parameter in both directions and their spans.
struct Basis {
  std::vector<double> bu, bv;
  hxint su = 0, sv = 0;
  explicit Basis(const Fitsurf& f) : bu(static_cast<std::size_t>(f.nu())), bv(static_cast<std::size_t>(f.nv())) {}
  void at(const Fitsurf& f, double u, double v) {
    su = bsplbasis(f.ku.data(), f.mu, nowt, f.nu(), u, 1, bu.data());
    sv = bsplbasis(f.kv.data(), f.mv, nowt, f.nv(), v, 1, bv.data());
  }
  double u(hxint i) const { return bu[static_cast<std::size_t>(i - 1)]; }
  double v(hxint j) const { return bv[static_cast<std::size_t>(j - 1)]; }
};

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

void fitsurfpoint(const Fitsurf& f, double u, double v, double* out) {
  Basis b(f);
  b.at(f, u, v);
  point(f, b, out);
}

hxint fitvars(const Fitsurf& f) { return std::max<hxint>(f.nu() - 2, 0) * std::max<hxint>(f.nv() - 2, 0); }

hxint fitinterior(Fitsurf& f, const double* uv, const double* pts, hxint npts, hxint& ndef,
                  std::vector<double>& basis) {
  ndef = 0;
  basis.clear();
  const hxint nu = f.nu(), N = fitvars(f);
  if (npts <= 0 || N == 0) return fitdone;
  if (N > fitvarmax) return fittoomany;
  auto var = [&](hxint i, hxint j) { return (j - 2) * (nu - 2) + (i - 1); };  // from 1
  std::vector<double> a(static_cast<std::size_t>(N * N), 0.0), w(static_cast<std::size_t>(N)),
      v(static_cast<std::size_t>(N * N)), rhs(static_cast<std::size_t>(3 * N)), x(static_cast<std::size_t>(3 * N));
  Basis b(f);
  for (int pass = 1; pass <= 2; ++pass) {
    std::fill(rhs.begin(), rhs.end(), 0.0);
    for (hxint k = 0; k < npts; ++k) {
      b.at(f, uv[2 * k], uv[2 * k + 1]);
      double s[3];
      point(f, b, s);
      const double r[3] = {pts[3 * k] - s[0], pts[3 * k + 1] - s[1], pts[3 * k + 2] - s[2]};
      const hxint i0 = std::max<hxint>(b.su - f.pu, 2), i1 = std::min(nu - 1, b.su);
      const hxint j0 = std::max<hxint>(b.sv - f.pv, 2), j1 = std::min(f.nv() - 1, b.sv);
      for (hxint j = j0; j <= j1; ++j)
        for (hxint i = i0; i <= i1; ++i) {
          const double bij = b.u(i) * b.v(j);
          const hxint row = var(i, j) - 1;
          for (int c = 0; c < 3; ++c) rhs[static_cast<std::size_t>(3 * row + c)] += bij * r[c];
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
  const double t = 0.001 * std::max(0.0, *std::max_element(w.begin(), w.end()));
  for (hxint k = 0; k < N; ++k)
    if (!(w[static_cast<std::size_t>(k)] > t)) {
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
  gausslegendre(0.0, 1.0, x.data(), w.data(), q);
  for (std::size_t l = 0; l + 1 < t.size(); ++l) {
    const double h = t[l + 1] - t[l];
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
  const hxint nu = f.nu(), nv = f.nv(), N = fitvars(f);
  std::vector<double> m(static_cast<std::size_t>(e * e)), w(static_cast<std::size_t>(e)),
      v(static_cast<std::size_t>(e * e)), rhs(static_cast<std::size_t>(3 * e)), x(rhs.size());
  for (int pass = 1; pass <= 2; ++pass) {
    std::fill(rhs.begin(), rhs.end(), 0.0);
    rows([&](const double* val, const double* coef) {
      for (hxint r = 0; r < e; ++r) {
        for (int k = 0; k < 3; ++k) rhs[static_cast<std::size_t>(3 * r + k)] += coef[r] * val[k];
        if (pass == 1)
          for (hxint c = 0; c < e; ++c) m[static_cast<std::size_t>(r + c * e)] += coef[r] * coef[c];
      }
    });
    if (pass == 1 && svdecomp(m.data(), e, e, e, e, w.data(), v.data()) != 0) return fitnoconverge;
    std::fill(x.begin(), x.end(), 0.0);
    svdbacksub(m.data(), e, e, e, e, w.data(), v.data(), tol, rhs.data(), x.data());
    for (hxint j = 2; j < nv; ++j)
      for (hxint i = 2; i < nu; ++i) {
        double* p = f.at(i, j);
        for (hxint c = 0; c < e; ++c) {
          const double zc = z[static_cast<std::size_t>((j - 2) * (nu - 2) + (i - 2) + c * N)];
          for (int k = 0; k < 3; ++k) p[k] -= x[static_cast<std::size_t>(3 * c + k)] * zc;
        }
      }
  }
  return fitdone;
}

}  // namespace

hxint nullsmooth(hxint terms, Fitsurf& f, const std::vector<double>& z, hxint ndef) {
  const hxint nu = f.nu(), nv = f.nv(), N = fitvars(f), e = ndef;
  if (e <= 0 || N == 0 || static_cast<hxint>(z.size()) < N * e || (terms & 3) == 0) return fitdone;
  // The null vectors' value at P(i, j): 0 on the border.
  auto zat = [&](hxint c, hxint i, hxint j) {
    if (i < 2 || i > nu - 1 || j < 2 || j > nv - 1) return 0.0;
    return z[static_cast<std::size_t>((j - 2) * (nu - 2) + (i - 2) + c * N)];
  };
  std::vector<double> coef(static_cast<std::size_t>(e));
  // One derivative term: along direction a (0 u, 1 v), the reduced basis
  // of order k - 1 over the knots without their ends, the other direction
  // at full order.
  auto term = [&](int a, auto& emit) {
    const std::vector<double>& ta = a == 0 ? f.ku : f.kv;
    const std::vector<double>& tb = a == 0 ? f.kv : f.ku;
    const hxint ka = (a == 0 ? f.pu : f.pv) + 1, kb = (a == 0 ? f.pv : f.pu) + 1;
    const hxint na = a == 0 ? nu : nv, nb = a == 0 ? nv : nu;
    const std::vector<double> red(ta.begin() + 1, ta.end() - 1);
    const std::vector<double> la = quadlist(ta, ka - 1), lb = quadlist(tb, kb);
    std::vector<double> ba(static_cast<std::size_t>(na - 1)), bb(static_cast<std::size_t>(nb));
    auto P = [&](hxint ia, hxint ib) { return a == 0 ? f.at(ia, ib) : f.at(ib, ia); };
    auto Z = [&](hxint c, hxint ia, hxint ib) { return a == 0 ? zat(c, ia, ib) : zat(c, ib, ia); };
    for (std::size_t qb = 0; qb < lb.size(); qb += 2) {
      const hxint sb = bsplbasis(tb.data(), static_cast<hxint>(tb.size()), nowt, nb, lb[qb], 1, bb.data());
      for (std::size_t qa = 0; qa < la.size(); qa += 2) {
        const hxint sa = bsplbasis(red.data(), static_cast<hxint>(red.size()), nowt, na - 1, la[qa], 1, ba.data());
        const double wt = la[qa + 1] * lb[qb + 1];
        double val[3] = {0, 0, 0};
        std::fill(coef.begin(), coef.end(), 0.0);
        for (hxint jb = std::max<hxint>(sb - kb + 1, 1); jb <= sb; ++jb)
          for (hxint c = std::max<hxint>(sa - ka + 2, 1); c <= sa; ++c) {
            const double span = ta[static_cast<std::size_t>(c + ka - 1)] - ta[static_cast<std::size_t>(c)];
            const double d = span > 0.0 ? 1.0 / span : 0.0;
            const double g = ba[static_cast<std::size_t>(c - 1)] * bb[static_cast<std::size_t>(jb - 1)] * d * wt;
            if (g == 0.0) continue;
            const double *p1 = P(c + 1, jb), *p0 = P(c, jb);
            for (int k = 0; k < 3; ++k) val[k] += g * (p1[k] - p0[k]);
            for (hxint col = 0; col < e; ++col) coef[static_cast<std::size_t>(col)] += g * (Z(col, c + 1, jb) - Z(col, c, jb));
          }
        emit(val, coef.data());
      }
    }
  };
  return nullsolve(f, z, e, 0.00025, [&](auto emit) {
    if ((terms & 1) != 0) term(0, emit);
    if ((terms & 2) != 0) term(1, emit);
  });
}

hxint nullfair(Fitsurf& f, const std::vector<double>& z, hxint ndef) {
  const hxint nu = f.nu(), nv = f.nv(), N = fitvars(f), e = ndef;
  if (e <= 0 || N == 0 || static_cast<hxint>(z.size()) < N * e) return fitdone;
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
      if (!(K(i) < t)) continue;
      for (hxint b = 2; b <= nb - 1; ++b) {
        double F[3];
        for (int q = 0; q < 3; ++q) F[q] = P(i - p, b)[q];
        for (hxint c = 0; c < e; ++c) fz[static_cast<std::size_t>(c)] = Z(c, i - p, b);
        for (hxint l = i - p + 1; l <= i; ++l) {
          const double al = (K(l + k) - K(l)) / (t - K(l));
          for (int q = 0; q < 3; ++q) F[q] = (1 - al) * F[q] + al * P(l, b)[q];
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
    const auto ci = static_cast<std::size_t>(3 * (b.su - f.pu - 1)), ri = static_cast<std::size_t>(3 * (b.sv - f.pv - 1));
    col[ci] += d2, col[ci + 1] += u * d2, col[ci + 2] += 1;
    row[ri] += d2, row[ri + 1] += v * d2, row[ri + 2] += 1;
    total += d2;
  }
  // The first largest sum wins; with every sum 0 none does (rms 0, position 0).
  auto winner = [](const std::vector<double>& t, double& sum, double& moment, double& r) {
    sum = 0.0, moment = 0.0, r = 0.0;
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

hxint insertknotu(Fitsurf& f, double pos) {
  if (!(pos > f.ku.front() && pos < f.ku.back())) return 1;
  const hxint nu = f.nu(), nv = f.nv();
  std::vector<double> net(static_cast<std::size_t>(3 * (nu + 1) * nv)), knots;
  for (hxint j = 1; j <= nv; ++j) {
    std::vector<double> t = f.ku, p(f.at(1, j), f.at(1, j) + 3 * nu);
    hxint r = f.mu, n = nu;
    if (bsplknotins(t, r, p, 3, n, pos) != 0) return 1;
    std::copy(p.begin(), p.end(), net.begin() + 3 * (nu + 1) * (j - 1));
    knots = std::move(t);
  }
  f.ku = std::move(knots), f.net = std::move(net), ++f.mu;
  return 0;
}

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

Fitoutcome fitrefine(Fitsurf& f, const double* uv, const double* pts, hxint npts, double tol, const Fitlimits& lim) {
  Fitoutcome out;
  if (lim.kind != 1 && lim.kind != 3) {
    out.message = fitkindnotbuilt;
    return out;
  }
  Fitsurf best = f;
  double bestrms = bigreal;
  hxint since = 0;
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
      if (nullsmooth(3, f, z, ndef) != fitdone) break;
    }
    double rms = 0, crms = 0, rrms = 0, pos = 0;
    char dir = 'i';
    fiterror(f, uv, pts, npts, rms, crms, rrms, pos, dir);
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
    const bool repeated = std::any_of(knots.begin(), knots.end(), [&](double k) { return std::fabs(k - pos) <= 1e-12; });
    const hxint grown = dir == 'i' ? (f.nu() - 1) * std::max<hxint>(f.nv() - 2, 0) : std::max<hxint>(f.nu() - 2, 0) * (f.nv() - 1);
    if (repeated || grown > lim.maxvars) break;
    if ((dir == 'i' ? insertknotu(f, pos) : insertknotv(f, pos)) != 0) break;
  }
  f = std::move(best);
  out.rms = bestrms < bigreal ? bestrms : 0.0;
  out.message = fitnotreached;
  return out;
}

}  // namespace hx
