// Cubic spline kernels of the 3D curves: see splines.h.
#include "geometry/curves/splines.h"

#include <algorithm>
#include <cmath>

#include "core/numkernels.h"
#include "input/coordsys.h"

namespace hx {

// Solves for the second derivatives of cubic splines, evaluates the splines from them, and samples
// a parametric curve into a polyline. splinexyz and splend2nd run the same tridiagonal elimination
// and back substitution; their d array must be complete before splintxyz or splintderiv can use it
// with the same knots. crv3dsample joins the parts: splineseeds gives the first parameters, and
// adaptsample calls back into splintxyz for points until no sample needs refining or the list
// grows too long. The caller's Splinterval is the only state kept between evaluations.
void splinexyz(const double* t, const double* p, hxint n, const double* s1, const double* sn,
               double* d, double* u) {
  // t, p, d, u from 1 as in the recurrences.
  auto T = [&](hxint i) { return t[i - 1]; };
  for (int c = 0; c < 3; ++c) {
    auto P = [&](hxint i) { return p[3 * (i - 1) + c]; };
    auto D = [&](hxint i) -> double& { return d[3 * (i - 1) + c]; };
    auto U = [&](hxint i) -> double& { return u[3 * (i - 1) + c]; };
    if (splnatural(s1)) {
      D(1) = 0.0;
      U(1) = 0.0;
    } else {
      const double h = T(2) - T(1);
      D(1) = -0.5;
      U(1) = (3.0 / h) * ((P(2) - P(1)) / h - s1[c]);
    }
    for (hxint i = 2; i <= n - 1; ++i) {
      // During the forward sweep D(i) holds the factor of the next unknown and U(i) the constant
      // part; D becomes the second derivative only in the back substitution. For knots 0, 1, 2,
      // values 0, 1, 0 and natural ends, sig is 0.5, pp 2, D(2) -0.25 and U(2) -3, so the result
      // is 0, -3, 0.
      const double sig = (T(i) - T(i - 1)) / (T(i + 1) - T(i - 1));
      const double pp = sig * D(i - 1) + 2.0;
      D(i) = (sig - 1.0) / pp;
      U(i) = (6.0 * ((P(i + 1) - P(i)) / (T(i + 1) - T(i)) - (P(i) - P(i - 1)) / (T(i) - T(i - 1))) /
                  (T(i + 1) - T(i - 1)) -
              sig * U(i - 1)) /
             pp;
    }
    double q = 0.0, un = 0.0;
    if (!splnatural(sn)) {
      const double h = T(n) - T(n - 1);
      q = 0.5;
      un = (3.0 / h) * (sn[c] - (P(n) - P(n - 1)) / h);
    }
    // With a natural end q and un are both 0, which makes D(n) 0. Otherwise this closes the system
    // with the end slope's equation.
    D(n) = (un - q * U(n - 1)) / (q * D(n - 1) + 1.0);
    // Must run downwards: D(k + 1) has to be final while D(k) is still the elimination factor.
    for (hxint k = n - 1; k >= 1; --k) D(k) = D(k) * D(k + 1) + U(k);
  }
}

// The system is linear in values and slopes, so this result can be scaled or added to a spline's
// second derivatives to change its end slopes without solving for the points again. The factors
// D(i) match those of splinexyz for the same knots and kinds of end; only the constant parts
// differ, having no data term.
void splend2nd(const double* t, hxint n, double s1, double sn, double* d, double* u) {
  auto T = [&](hxint i) { return t[i - 1]; };
  auto D = [&](hxint i) -> double& { return d[i - 1]; };
  auto U = [&](hxint i) -> double& { return u[i - 1]; };
  if (s1 > 9.9e29) {
    D(1) = 0.0;
    U(1) = 0.0;
  } else {
    D(1) = -0.5;
    U(1) = -3.0 * s1 / (T(2) - T(1));
  }
  for (hxint i = 2; i <= n - 1; ++i) {
    const double sig = (T(i) - T(i - 1)) / (T(i + 1) - T(i - 1));
    const double pp = sig * D(i - 1) + 2.0;
    D(i) = (sig - 1.0) / pp;
    U(i) = -sig * U(i - 1) / pp;
  }
  double q = 0.0, un = 0.0;
  if (!(sn > 9.9e29)) {
    q = 0.5;
    un = 3.0 * sn / (T(n) - T(n - 1));
  }
  D(n) = (un - q * U(n - 1)) / (q * D(n - 1) + 1.0);
  for (hxint k = n - 1; k >= 1; --k) D(k) = D(k) * D(k + 1) + U(k);
}

namespace {

// The interval of x: the remembered one when it holds x, else found by
// bisection and remembered. The neighbour after the remembered interval is
// tried first: it is the interval the bisection would find there, and long
// runs of increasing parameters step into it.
void bracket(Splinterval& at, const double* t, hxint n, double x) {
  // A remembered interval may come from a longer knot list; its indexes would then read past the
  // end of t. The default lo = hi = 1 means nothing is remembered.
  if (n < at.hi) at = Splinterval{};
  if (at.lo < at.hi && t[at.lo - 1] <= x && x < t[at.hi - 1]) return;
  if (at.lo < at.hi && at.hi < n && t[at.hi - 1] <= x && x < t[at.hi]) {
    ++at.lo, ++at.hi;
    return;
  }
  if (n < 3) {
    at = {1, n};
    return;
  }
  hxint lo = 1, hi = n;
  // Keeps lo below hi. An x on an inner knot goes to the interval starting there; an x below t(1)
  // ends in the first interval and one from t(n) on in the last, which is what makes the end
  // cubics extrapolate.
  while (hi - lo > 1) {
    const hxint mid = (lo + hi) / 2;
    if (x < t[mid - 1]) hi = mid;
    else lo = mid;
  }
  at = {lo, hi};
}

}  // namespace

void splintxyz(Splinterval& at, const double* t, const double* p, const double* d, hxint n,
               double x, double* q) {
  bracket(at, t, n, x);
  const hxint lo = at.lo - 1, hi = at.hi - 1;
  const double h = t[hi] - t[lo];
  // a and b are the linear weights of the two knots and add up to 1. At a knot one is 1 and the
  // other 0, so ca and cb vanish and the point is reproduced. In the example of splinexyz, x = 0.5
  // gives 0.5 + 0.375 * 3 / 6 = 0.6875.
  const double a = (t[hi] - x) / h, b = (x - t[lo]) / h;
  const double ca = a * a * a - a, cb = b * b * b - b, h26 = h * h / 6.0;
  for (int c = 0; c < 3; ++c)
    q[c] = a * p[3 * lo + c] + b * p[3 * hi + c] + (ca * d[3 * lo + c] + cb * d[3 * hi + c]) * h26;
}

void splintderiv(Splinterval& at, const double* t, const double* p, const double* d, hxint n,
                 double x, double* q, double* dq) {
  bracket(at, t, n, x);
  const hxint lo = at.lo - 1, hi = at.hi - 1;
  const double h = t[hi] - t[lo];
  const double a = (t[hi] - x) / h, b = (x - t[lo]) / h;
  const double ca = a * a * a - a, cb = b * b * b - b, h26 = h * h / 6.0;
  for (int c = 0; c < 3; ++c) {
    q[c] = a * p[3 * lo + c] + b * p[3 * hi + c] + (ca * d[3 * lo + c] + cb * d[3 * hi + c]) * h26;
    // The chord slope plus the derivative of the cubic terms, with da/dx = -1/h and db/dx = 1/h.
    // The same example at x = 0 gives 1 + 3/6 = 1.5.
    dq[c] = (p[3 * hi + c] - p[3 * lo + c]) / h +
            ((1.0 - 3.0 * a * a) * d[3 * lo + c] + (3.0 * b * b - 1.0) * d[3 * hi + c]) * h / 6.0;
  }
}

void adaptsample(const Adaptsample& a, std::vector<double> par, double factor,
                 std::vector<double>& outpar, std::vector<double>& outxyz) {
  enum : char { fixed, refine, refined, fresh, dropped };
  std::vector<char> st(par.size());
  // Starting from alternate states, no two refine samples are ever adjacent: later ones arise only
  // from fresh samples, which have an old sample on either side. So each interval is bisected at
  // most once a pass.
  for (std::size_t i = 0; i < st.size(); ++i) st[i] = i % 2 == 0 ? fixed : refine;
  std::vector<double> xyz(3 * par.size());
  std::vector<char> sel(par.size(), 1);
  a.eval(par, sel, xyz);
  double box[6] = {3.16e18, -3.16e18, 3.16e18, -3.16e18, 3.16e18, -3.16e18};
  auto widen = [&](const double* q) {
    for (int c = 0; c < 3; ++c) {
      box[2 * c] = std::min(box[2 * c], q[c]);
      box[2 * c + 1] = std::max(box[2 * c + 1], q[c]);
    }
  };
  for (std::size_t i = 0; i < par.size(); ++i) widen(&xyz[3 * i]);
  std::vector<double> np, nxyz;
  std::vector<char> nst;
  for (;;) {
    const std::size_t m = par.size();
    if (m < 3) break;
    bool any = false;
    for (std::size_t i = 1; i + 1 < m && !any; ++i) any = st[i] == refine;
    if (!any) break;
    double diag = 0.0;
    for (int c = 0; c < 3; ++c) diag += (box[2 * c + 1] - box[2 * c]) * (box[2 * c + 1] - box[2 * c]);
    diag = std::sqrt(diag);
    const double tol = factor * (diag == 0.0 ? 1.0 : diag);
    // The new list: a new sample on either side of each refine sample.
    np.clear(), nst.clear();
    std::size_t inserted = 0;
    for (std::size_t i = 0; i < m; ++i) {
      const bool r = st[i] == refine;
      if (r && i > 0) {
        np.push_back(0.5 * (par[i - 1] + par[i]));
        nst.push_back(fresh);
        ++inserted;
      }
      np.push_back(par[i]);
      // A refine sample is bisected around only once; it then ages to refined and to fixed, and
      // all three states are kept at the end. Dropped samples stay in the list as neighbours for
      // later bisections and are left out only of the output.
      char age = st[i];
      if (age == refine) age = refined;
      else if (age == refined) age = fixed;
      nst.push_back(age);
      if (r && i + 1 < m) {
        np.push_back(0.5 * (par[i] + par[i + 1]));
        nst.push_back(fresh);
        ++inserted;
      }
    }
    // Evaluate the new samples; the old ones keep their points.
    nxyz.assign(3 * np.size(), 0.0);
    sel.assign(np.size(), 0);
    for (std::size_t i = 0, j = 0; i < np.size(); ++i) {
      if (nst[i] == fresh) {
        sel[i] = 1;
      } else {
        std::copy(&xyz[3 * j], &xyz[3 * j] + 3, &nxyz[3 * i]);
        ++j;
      }
    }
    a.eval(np, sel, nxyz);
    for (std::size_t i = 0; i < np.size(); ++i)
      if (sel[i]) widen(&nxyz[3 * i]);
    // Judge the new samples against their neighbours' chord.
    for (std::size_t i = 1; i + 1 < np.size(); ++i) {
      if (nst[i] != fresh) continue;
      const double tp = np[i - 1], tn = np[i + 1];
      if (a.spandrop && std::fabs(tn - tp) <= 1e-5 * std::max(std::fabs(tp), std::fabs(tn))) {
        nst[i] = dropped;
        continue;
      }
      double dev2 = 0.0;
      for (int c = 0; c < 3; ++c) {
        const double mean = 0.5 * (nxyz[3 * (i - 1) + c] + nxyz[3 * (i + 1) + c]);
        const double own = nxyz[3 * i + c];
        double dv = own - mean;
        if (a.componentcut && std::fabs(dv) <= 1e-5 * std::max(std::fabs(own), std::fabs(mean)))
          dv = 0.0;
        dev2 += dv * dv;
      }
      // A sample off the chord is kept and makes the next pass bisect on both sides of it; one
      // close to the chord adds nothing to the polyline.
      nst[i] = std::sqrt(dev2) > tol ? refine : dropped;
    }
    par.swap(np);
    st.swap(nst);
    xyz.swap(nxyz);
    // At worst all inserted samples are refined next, each adding two more, so this sum bounds the
    // size of the next list. For 1001 seeds the first pass inserts 1000: 2001 + 2000 is below 5000
    // and a second pass may run.
    if (par.size() + 2 * inserted >= 5000) break;
  }
  outpar.clear(), outxyz.clear();
  for (std::size_t i = 0; i < par.size(); ++i) {
    if (st[i] != fixed && st[i] != refined && st[i] != refine) continue;
    outpar.push_back(par[i]);
    outxyz.insert(outxyz.end(), &xyz[3 * i], &xyz[3 * i] + 3);
  }
}

void cylsampletoglobal(double* q) {
  // The order matters: the local system's transformation works on Cartesian values, so the polar
  // pair is converted first.
  pol2cartip(q[0], q[1]);
  lcstoglobal(q[0], q[1], q[2]);
}

std::vector<double> splineseeds(const double* t, hxint n) {
  double g[3], w[3];
  gausslegendre(0.0, 1.0, g, w, 3);
  std::vector<double> par;
  par.reserve(static_cast<std::size_t>(4 * (n - 1) + 1));
  // Four entries an interval put the knots at indexes 0, 4, 8 and so on. adaptsample marks even
  // indexes fixed, so every knot stays in the polyline, and the odd count makes the last one fixed
  // too.
  for (hxint i = 1; i < n; ++i) {
    par.push_back(t[i - 1]);
    for (const double gk : g) par.push_back((1.0 - gk) * t[i - 1] + gk * t[i]);
  }
  par.push_back(t[n - 1]);
  return par;
}

std::vector<double> crv3dsample(const double* t, const double* p, const double* d, hxint n,
                                double factor, hxint coordflag) {
  std::vector<double> par = splineseeds(t, n);
  // Shared by all calls of eval; the parameters rise within each call, so most lookups hit the
  // remembered interval or the next one.
  Splinterval at;
  Adaptsample a;
  a.eval = [&](const std::vector<double>& pr, const std::vector<char>& sel, std::vector<double>& q) {
    for (std::size_t i = 0; i < pr.size(); ++i) {
      if (!sel[i]) continue;
      double* o = &q[3 * i];
      splintxyz(at, t, p, d, n, pr[i], o);
      if (coordflag == 2) cylsampletoglobal(o);
    }
  };
  std::vector<double> outpar, outxyz;
  adaptsample(a, std::move(par), factor, outpar, outxyz);
  return outxyz;
}

}  // namespace hx
