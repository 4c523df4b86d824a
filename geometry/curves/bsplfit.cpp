// The B-spline fitting of the point-list editor: see bsplfit.h.
#include "geometry/curves/bsplfit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numkernels.h"
#include "geometry/curves/bspline.h"

namespace hx {

namespace {

Vec3 pt(const double* v, hxint k) { return {v[3 * k], v[3 * k + 1], v[3 * k + 2]}; }

// The nearest segment of a polyline: its fraction, squared distance and
// segment (from 1).
double nearest(const double* poly, hxint count, Vec3 p, double& d2, hxint& seg) {
  // With fewer than two points there is no segment, and the caller sees the distance 1e38 and
  // segment 1.
  d2 = 1e38;
  seg = 1;
  if (count < 2) return 0.0;
  double best = 1e38, frac = 0.0;
  for (hxint i = 0; i + 1 < count; ++i) {
    const Vec3 a = pt(poly, i), b = pt(poly, i + 1), ab = b - a, ap = p - a;
    const double L = norm2(ab);
    // A segment of zero length has no direction to project on, so it keeps the fraction 0.5 and
    // the distance to its first point.
    double f = 0.5, e = norm2(ap);
    if (L > 0.0) {
      // By Pythagoras the squared distance inside the segment is |ap|^2 - t^2 / L. For a =
      // (0,0,0), b = (4,0,0) and p = (1,2,0), L = 16 and t = 4, so f = 0.25 and e = 5 - 1 = 4.
      const double t = dot(ab, ap);
      f = t / L;
      if (f <= 0.0) f = 0.0, e = norm2(ap);
      else if (f >= 1.0) f = 1.0, e = norm2(p - b);
      else e = norm2(ap) - t * t / L;
    }
    // The strict test keeps the earlier segment on a tie, as when p is nearest to a shared vertex.
    if (e < best) {
      best = e;
      frac = f;
      seg = i + 1;
    }
  }
  d2 = best;
  return frac;
}

}  // namespace

double polynearseg(const double* poly, hxint count, Vec3 p, double& d2, hxint& seg) {
  return nearest(poly, count, p, d2, seg);
}

// Interpolates par linearly between the ends of the nearest segment. With par 0, 2, 6, segment 2
// and fraction 0.25 the result is 0.75 * 2 + 0.25 * 6 = 3.
double polyprojparam(const double* par, const double* poly, hxint count, Vec3 p, double& d2,
                     hxint& seg) {
  const double f = nearest(poly, count, p, d2, seg);
  if (count < 2) return 0.0;
  return (1.0 - f) * par[seg - 1] + f * par[seg];
}

double polylenmax(const double* poly, hxint count, double& maxnorm) {
  double len = 0.0, m2 = 0.0;
  for (hxint i = 0; i < count; ++i) {
    m2 = std::max(m2, norm2(pt(poly, i)));
    if (i > 0) len += norm(pt(poly, i) - pt(poly, i - 1));
  }
  maxnorm = std::sqrt(m2);
  return len;
}

// Puts scattered points in order along a path from the first to the last. The path starts as the
// chord between these two; each pass inserts the points that project strictly inside one of its
// segments, which gives the next pass a finer path. sel holds point numbers from 1 in path order.
hxint ptorder(const double* pts, hxint n, std::vector<double>& out, hxint& status) {
  out.clear();
  status = 0;
  if (n <= 3) {
    out.assign(pts, pts + 3 * std::max<hxint>(n, 0));
    return n;
  }
  std::vector<char> taken(static_cast<std::size_t>(n), 0);
  std::vector<hxint> sel = {1, n};
  std::vector<double> key = {0.0, 1.0};
  taken[0] = taken[static_cast<std::size_t>(n - 1)] = 1;
  std::vector<double> poly;
  auto rebuild = [&] {
    poly.clear();
    for (const hxint s : sel) poly.insert(poly.end(), pts + 3 * (s - 1), pts + 3 * s);
  };
  rebuild();
  while (static_cast<hxint>(sel.size()) < n) {
    const auto v = static_cast<hxint>(sel.size());
    // The parameters of the working polyline's vertices are 0, 1, ... v - 1.
    for (hxint k = 0; k < v; ++k) key[static_cast<std::size_t>(k)] = static_cast<double>(k);
    bool tookany = false;
    // poly stays unchanged during a pass, so every segment and fraction found here refers to the
    // same path, however many points are taken.
    for (hxint i = 0; i < n; ++i) {
      if (taken[static_cast<std::size_t>(i)]) continue;
      double d2 = 0.0;
      hxint seg = 0;
      const double f = nearest(poly.data(), v, pt(pts, i), d2, seg);
      if (!(f > 0.0 && f < 1.0)) continue;
      taken[static_cast<std::size_t>(i)] = 1;
      sel.push_back(i + 1);
      // The key places the point between the two vertices of its segment. For points at x = 0, 2,
      // 1, 3 the chord gives point 2 the key 0.667 and point 3 the key 0.333, so sorting yields
      // the order 1, 3, 2, 4.
      key.push_back(static_cast<double>(seg - 1) + f);
      tookany = true;
    }
    // If no point projects inside a segment, further passes would find the same, so the loop ends.
    // The output then holds only the points placed so far and the returned count is below n.
    if (!tookany) {
      status = 1;
      break;
    }
    std::vector<hxint> idx(sel.size());
    for (std::size_t k = 0; k < idx.size(); ++k) idx[k] = static_cast<hxint>(k) + 1;
    idxheapsort(key.data(), idx.data(), 1, static_cast<hxint>(idx.size()));
    std::vector<hxint> s2(sel.size());
    for (std::size_t k = 0; k < idx.size(); ++k) s2[k] = sel[static_cast<std::size_t>(idx[k] - 1)];
    sel.swap(s2);
    // Only the size matters here, because the next pass fills in 0, 1, 2, ... before using the
    // keys.
    key.assign(sel.size(), 0.0);
    rebuild();
  }
  out = poly;
  return static_cast<hxint>(out.size() / 3);
}

Vec3 Bspl::at(double u) const {
  double q[3];
  bspleval(t.data(), r(), nullptr, p.data(), 3, n(), &u, 1, q);
  return {q[0], q[1], q[2]};
}

// Samples the curve into a polyline, halving each knot span until the curve at the middle
// parameter lies within tol of the chord's middle or the half width is at most 1e-5. Every
// distinct knot of the range becomes a sample.
void bsplrefine(const Bspl& c, double tol, std::vector<double>& par, std::vector<Vec3>& pts,
                hxint limit) {
  par.clear(), pts.clear();
  const hxint k = c.order(), n = c.n();
  if (limit < 1) return;
  par.push_back(c.t[static_cast<std::size_t>(k - 1)]);
  // The first control point stands for the start of the curve, which holds only when the first
  // knot is repeated to the full order.
  pts.push_back({c.p[0], c.p[1], c.p[2]});
  if (k - 1 >= n) return;
  const double tol2 = tol * tol;
  for (hxint i = k + 1; i <= n + 1; ++i) {
    const double tb = c.t[static_cast<std::size_t>(i - 1)];
    if (!(tb > par.back())) continue;
    // pending is a stack of right ends, the nearest on top; the left end is always the last
    // accepted sample. Pushing a middle therefore handles the left half first and keeps par
    // ascending.
    std::vector<std::pair<double, Vec3>> pending = {{tb, c.at(tb)}};
    while (!pending.empty()) {
      // Pending samples count towards the limit. Once it is reached they are flushed from the
      // nearest to the farthest, and the lists are cut to exactly limit entries.
      if (static_cast<hxint>(par.size() + pending.size()) >= limit) {
        for (auto it = pending.rbegin(); it != pending.rend(); ++it) par.push_back(it->first), pts.push_back(it->second);
        par.resize(static_cast<std::size_t>(limit)), pts.resize(static_cast<std::size_t>(limit));
        return;
      }
      const double ta = par.back(), tr = pending.back().first;
      const double mid = 0.5 * (ta + tr);
      const Vec3 pm = c.at(mid), chord = 0.5 * (pts.back() + pending.back().second);
      if (norm2(pm - chord) > tol2 && 0.5 * (tr - ta) > 1e-5) {
        pending.push_back({mid, pm});
      } else {
        par.push_back(pending.back().first);
        pts.push_back(pending.back().second);
        pending.pop_back();
      }
    }
  }
}

// Samples two curves at common parameters, so that pa[i] and pb[i] belong together. The spans come
// from the knots of a, and an interval is halved while either curve strays from its chord by more
// than reltol times the length of its own control polygon.
void bsplrefinepair(const Bspl& a, const Bspl& b, double reltol, std::vector<double>& par,
                    std::vector<Vec3>& pa, std::vector<Vec3>& pb, hxint limit) {
  par.clear(), pa.clear(), pb.clear();
  double m = 0.0;
  const double ta = reltol * polylenmax(a.p.data(), a.n(), m), tb = reltol * polylenmax(b.p.data(), b.n(), m);
  const hxint k = a.order(), n = a.n();
  if (limit < 1) return;
  par.push_back(a.t[static_cast<std::size_t>(k - 1)]);
  pa.push_back(a.at(par.back()));
  pb.push_back(b.at(par.back()));
  for (hxint i = k + 1; i <= n + 1; ++i) {
    const double tr0 = a.t[static_cast<std::size_t>(i - 1)];
    if (!(tr0 > par.back())) continue;
    std::vector<double> pending = {tr0};
    while (!pending.empty()) {
      // Unlike in bsplrefine the pending parameters are dropped at the limit, so the lists end at
      // the last accepted one and may not reach the end of the range.
      if (static_cast<hxint>(par.size() + pending.size()) >= limit) return;
      const double tl = par.back(), tr = pending.back(), mid = 0.5 * (tl + tr);
      const Vec3 ma = a.at(mid), mb = b.at(mid);
      const bool dev = norm(ma - 0.5 * (pa.back() + a.at(tr))) > ta || norm(mb - 0.5 * (pb.back() + b.at(tr))) > tb;
      if (dev && 0.5 * (tr - tl) > 5e-4) {
        pending.push_back(mid);
      } else {
        par.push_back(tr);
        pa.push_back(a.at(tr));
        pb.push_back(b.at(tr));
        pending.pop_back();
      }
    }
  }
}

// Gives each interior data point the parameter of its nearest place on the sampled curve. The
// first and last parameters stay as they are, so par must already have an entry for every data
// point. The sampling tolerance is 1e-4 of the length of the polyline through the data.
void bsplreparam(const Bspl& c, std::vector<double>& par, const std::vector<Vec3>& data, hxint limit) {
  std::vector<double> flat;
  for (const Vec3& v : data) flat.insert(flat.end(), {v.x, v.y, v.z});
  double m = 0.0;
  const double tol = 1e-4 * polylenmax(flat.data(), static_cast<hxint>(data.size()), m);
  std::vector<double> sp;
  std::vector<Vec3> spts;
  bsplrefine(c, tol, sp, spts, limit);
  std::vector<double> poly;
  for (const Vec3& v : spts) poly.insert(poly.end(), {v.x, v.y, v.z});
  for (std::size_t i = 1; i + 1 < data.size(); ++i) {
    double d2 = 0.0;
    hxint seg = 0;
    par[i] = polyprojparam(sp.data(), poly.data(), static_cast<hxint>(sp.size()), data[i], d2, seg);
  }
}

// Shrinks the interval to the outermost of the ascending vals inside it, ends included. With 1, 3,
// 5, 7 the interval 2 to 6 becomes 3 to 5.
void snapinterval(double& lo, double& hi, const double* vals, hxint count) {
  const double* e = vals + count;
  const double* a = std::lower_bound(vals, e, lo);
  const double* b = std::upper_bound(vals, e, hi);
  // No value lies inside: the ends are swapped, so the caller recognizes the empty case by lo >
  // hi. With the same values 3.5 to 4.5 comes back as 4.5 and 3.5.
  if (a == e || b == vals || a >= b) {
    std::swap(lo, hi);
    return;
  }
  lo = *a;
  hi = *(b - 1);
}

// Spreads the control points along the straight line from the first to the last data point, in
// proportion to the means of the knots each one depends on. The knots and order must be set
// before; old control points are discarded.
void bsplchordinit(Bspl& c, hxint d, const std::vector<Vec3>& data) {
  const hxint k = d + 1, n = c.r() - k;
  c.p.assign(static_cast<std::size_t>(3 * n), 0.0);
  const Vec3 a = data.front(), b = data.back();
  double G = 0.0;
  // The means of neighbouring control points differ by t[j + k - 1] - t[j], up to a common factor.
  // For the cubic knots 0,0,0,0,0.5,1,1,1,1 the steps are 0.5, 1, 1, 0.5, so G = 3 and the
  // fractions are 0, 1/6, 1/2, 5/6, 1.
  for (hxint j = 1; j <= n - 1; ++j) G += c.t[static_cast<std::size_t>(j + k - 1)] - c.t[static_cast<std::size_t>(j)];
  double acc = 0.0;
  for (hxint j = 0; j < n; ++j) {
    if (j > 0) acc += c.t[static_cast<std::size_t>(j + k - 1)] - c.t[static_cast<std::size_t>(j)];
    // The end fractions are set to 0 and 1 rather than computed, so the end control points equal
    // the data ends without rounding error.
    const double h = j == 0 ? 0.0 : (j == n - 1 ? 1.0 : acc / G);
    const Vec3 q = (1.0 - h) * a + h * b;
    c.p[static_cast<std::size_t>(3 * j)] = q.x;
    c.p[static_cast<std::size_t>(3 * j + 1)] = q.y;
    c.p[static_cast<std::size_t>(3 * j + 2)] = q.z;
  }
}

namespace {

// The truncated pseudo-inverse solve of the m x m normal matrix M (row i,
// column j at i + m j) for the three right-hand sides rhs (m x 3, column
// c at c m): x (m x 3); the open directions (the V columns of the small
// values) into open.
void pseudo(std::vector<double> M, hxint m, const std::vector<double>& rhs, double cutoff,
            std::vector<double>& x, std::vector<std::vector<double>>* open) {
  std::vector<double> w(static_cast<std::size_t>(m)), V(static_cast<std::size_t>(m * m));
  (void)svdecomp(M.data(), m, m, m, m, w.data(), V.data());
  double wmax = 0.0;
  for (const double v : w) wmax = std::max(wmax, v);
  x.assign(static_cast<std::size_t>(3 * m), 0.0);
  for (hxint j = 0; j < m; ++j) {
    // M now holds the left singular vectors. Values at or below the cutoff, relative to the
    // largest, are not divided by: their directions get no share in x and would otherwise blow up
    // the solution.
    if (w[static_cast<std::size_t>(j)] > wmax * cutoff) {
      for (int c = 0; c < 3; ++c) {
        double s = 0.0;
        for (hxint i = 0; i < m; ++i) s += M[static_cast<std::size_t>(i + m * j)] * rhs[static_cast<std::size_t>(i + m * c)];
        s /= w[static_cast<std::size_t>(j)];
        for (hxint i = 0; i < m; ++i) x[static_cast<std::size_t>(i + m * c)] += V[static_cast<std::size_t>(i + m * j)] * s;
      }
    } else if (open != nullptr) {
      open->emplace_back(V.begin() + m * j, V.begin() + m * (j + 1));
    }
  }
}

}  // namespace

// Moves the interior control points to the least-squares fit of the data and leaves the two end
// points alone. It solves for a correction to the present points, so bsplchordinit has to come
// first. The result lists the directions, one value per interior control point, that the data do
// not determine.
std::vector<std::vector<double>> bspllsq(Bspl& c, const std::vector<double>& par,
                                         const std::vector<Vec3>& data, double cutoff) {
  std::vector<std::vector<double>> open;
  const hxint n = c.n(), k = c.order(), m = n - 2;
  if (m < 1) return open;
  std::vector<double> M(static_cast<std::size_t>(m * m), 0.0), rhs(static_cast<std::size_t>(3 * m), 0.0);
  std::vector<double> N(static_cast<std::size_t>(n));
  const double w0 = 0.0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    const hxint s = bsplbasis(c.t.data(), c.r(), &w0, n, par[i], 1, N.data());
    // R is what the present curve misses at this data point. The k basis functions that can differ
    // from zero here have the indices s - k to s - 1.
    Vec3 R = data[i];
    for (hxint j = s - k; j < s; ++j) R = R - N[static_cast<std::size_t>(j)] * pt(c.p.data(), j);
    // The clipping leaves out the fixed end points. With k = 4 and n = 6, s = 4 gives the control
    // points 1 to 3 instead of 0 to 3, and unknown j - 1 belongs to control point j.
    for (hxint j = std::max<hxint>(s - k, 1); j < std::min(s, n - 1); ++j) {
      const double nj = N[static_cast<std::size_t>(j)];
      rhs[static_cast<std::size_t>(j - 1)] += nj * R.x;
      rhs[static_cast<std::size_t>(j - 1 + m)] += nj * R.y;
      rhs[static_cast<std::size_t>(j - 1 + 2 * m)] += nj * R.z;
      for (hxint l = std::max<hxint>(s - k, 1); l < std::min(s, n - 1); ++l)
        M[static_cast<std::size_t>((j - 1) + m * (l - 1))] += nj * N[static_cast<std::size_t>(l)];
    }
  }
  std::vector<double> x;
  pseudo(M, m, rhs, cutoff, x, &open);
  for (hxint j = 1; j <= m; ++j)
    for (int cc = 0; cc < 3; ++cc) c.p[static_cast<std::size_t>(3 * j + cc)] += x[static_cast<std::size_t>(j - 1 + m * cc)];
  return open;
}

// Uses the freedom bspllsq left over: it moves the control points along dirs so that the integral
// of the squared first derivative becomes smallest. As these directions hardly change the curve at
// the data, the fit is kept while the curve gets shorter and more even.
void bsplsmooth(Bspl& c, const std::vector<std::vector<double>>& dirs, double cutoff) {
  const auto m = static_cast<hxint>(dirs.size());
  const hxint n = c.n(), k = c.order(), r = c.r(), d = k - 1;
  if (m < 1 || d < 1) return;
  std::vector<double> gx(static_cast<std::size_t>(d)), gw(static_cast<std::size_t>(d));
  gausslegendre(0.0, 1.0, gx.data(), gw.data(), d);
  std::vector<double> M(static_cast<std::size_t>(m * m), 0.0), rhs(static_cast<std::size_t>(3 * m), 0.0);
  // The derivative's basis: order k - 1 over the knots t(2 .. r - 1).
  const std::vector<double> t2(c.t.begin() + 1, c.t.end() - 1);
  std::vector<double> N(static_cast<std::size_t>(n - 1));
  const double w0 = 0.0;
  auto V = [&](hxint mm, hxint l) {  // direction mm at control point l (from 1): 0 at the ends
    return l >= 2 && l <= n - 1 ? dirs[static_cast<std::size_t>(mm)][static_cast<std::size_t>(l - 2)] : 0.0;
  };
  // Each knot span is integrated by d Gauss points, which is exact because the squared derivative
  // has degree 2d - 2 there. Empty spans between repeated knots add nothing.
  for (hxint j = 1; j < r; ++j) {
    const double a = c.t[static_cast<std::size_t>(j - 1)], b = c.t[static_cast<std::size_t>(j)];
    if (!(b > a)) continue;
    for (hxint g = 0; g < d; ++g) {
      const double u = a + gx[static_cast<std::size_t>(g)] * (b - a);
      // The root of the weight goes into both factors, so each product of two rows carries the
      // full weight.
      const double rw = std::sqrt(gw[static_cast<std::size_t>(g)] * (b - a));
      (void)bsplbasis(t2.data(), r - 2, &w0, n - 1, u, 1, N.data());
      std::vector<double> row(static_cast<std::size_t>(m), 0.0);
      double der[3] = {0.0, 0.0, 0.0};
      for (hxint l = 1; l <= n - 1; ++l) {
        // The derivative is the sum of control point differences divided by D. The common factor k
        // - 1 is left out: it scales both sides of the equations alike and does not change the
        // solution.
        const double D = c.t[static_cast<std::size_t>(l + k - 1)] - c.t[static_cast<std::size_t>(l)];
        if (!(D > 0.0)) continue;
        const double cl = N[static_cast<std::size_t>(l - 1)] * rw / D;
        if (cl == 0.0) continue;
        const Vec3 dp = pt(c.p.data(), l) - pt(c.p.data(), l - 1);
        der[0] += cl * dp.x, der[1] += cl * dp.y, der[2] += cl * dp.z;
        for (hxint mm = 0; mm < m; ++mm) row[static_cast<std::size_t>(mm)] += cl * (V(mm, l + 1) - V(mm, l));
      }
      for (hxint i = 0; i < m; ++i) {
        for (int cc = 0; cc < 3; ++cc) rhs[static_cast<std::size_t>(i + m * cc)] += row[static_cast<std::size_t>(i)] * der[cc];
        for (hxint jj = 0; jj < m; ++jj)
          M[static_cast<std::size_t>(i + m * jj)] += row[static_cast<std::size_t>(i)] * row[static_cast<std::size_t>(jj)];
      }
    }
  }
  std::vector<double> a;
  pseudo(M, m, rhs, cutoff, a, nullptr);
  // The solution a expresses the present derivative through the directions, so subtracting it
  // removes the part that can be removed. The end control points are not touched.
  for (hxint l = 2; l <= n - 1; ++l)
    for (int cc = 0; cc < 3; ++cc) {
      double s = 0.0;
      for (hxint mm = 0; mm < m; ++mm) s += a[static_cast<std::size_t>(mm + m * cc)] * V(mm, l);
      c.p[static_cast<std::size_t>(3 * (l - 1) + cc)] -= s;
    }
}

// Needs order and knots in c, and one parameter per data point; the control points are made anew.
// The order is fixed: the chord supplies the end points and the start of the correction, the
// least-squares step finds the undetermined directions, and smoothing settles those.
void bsplfit(Bspl& c, const std::vector<double>& par, const std::vector<Vec3>& data) {
  bsplchordinit(c, c.order() - 1, data);
  const auto open = bspllsq(c, par, data, 2.5e-4);
  if (!open.empty()) bsplsmooth(c, open, 2.5e-4);
}

// Returns the sum of squared distances, not a mean or a root, and overwrites the control points of
// c. Smoothing is left out, so undetermined directions stay as the chord start set them.
double bsplfitresid(Bspl& c, const std::vector<double>& par, const std::vector<Vec3>& data) {
  bsplchordinit(c, c.order() - 1, data);
  (void)bspllsq(c, par, data, 2.5e-4);
  double s = 0.0;
  for (std::size_t i = 0; i < data.size(); ++i) s += norm2(c.at(par[i]) - data[i]);
  return s;
}

// Returns the root mean square error and puts into worst the place for a new knot: the mean
// parameter, weighted by squared error, of the span with the largest error sum. Squared errors 1
// at 0.2 and 3 at 0.4 give (0.2 + 1.2) / 4 = 0.35.
double bsplfiterr(const Bspl& c, const std::vector<double>& par, const std::vector<Vec3>& data,
                  double& worst) {
  double total = 0.0, bestE = -1.0;
  hxint count = 0;
  bool found = false;
  for (hxint i = 1; i < c.r(); ++i) {
    const double a = c.t[static_cast<std::size_t>(i - 1)], b = c.t[static_cast<std::size_t>(i)];
    if (!(b > a)) continue;
    double E = 0.0, se = 0.0;
    hxint in = 0;
    for (std::size_t q = 0; q < data.size(); ++q) {
      const double s = par[q];
      // Both ends are included, so a data point lying on a knot counts in both neighbouring spans.
      if (s < a || s > b) continue;
      const double e = norm2(c.at(s) - data[q]);
      E += e, se += s * e, total += e;
      ++count, ++in;
    }
    // A span with a single data point does not qualify. If none qualifies the result is 0 and
    // worst keeps the caller's value.
    if (in >= 2 && E > bestE) {
      bestE = E;
      found = true;
      if (E > 0.0) worst = se / E;
    }
  }
  return found && count > 0 ? std::sqrt(total / static_cast<double>(count)) : 0.0;
}

// Looks for the best place of knot s, counted from 1, with the other knots held. Only interior
// knots are moved. Every trial place costs a complete least-squares fit.
void knotmoveopt(Bspl& c, hxint s, const std::vector<double>& par, const std::vector<Vec3>& data) {
  const hxint k = c.order();
  if (s <= k || s > c.n()) return;
  Bspl base = c;
  base.t.erase(base.t.begin() + (s - 1));
  base.p.resize(base.p.size() - 3);
  auto resid = [&](double u) {
    Bspl trial = base;
    trial.t.insert(trial.t.begin() + (s - 1), u);
    std::sort(trial.t.begin(), trial.t.end());
    trial.p.resize(c.p.size());
    return bsplfitresid(trial, par, data);
  };
  // The present place is tried first and others must be strictly better, so the knot stays put on
  // a tie.
  double bestu = c.t[static_cast<std::size_t>(s - 1)], best = resid(bestu);
  const double first = par.front(), last = par.back();
  // The intervals over the remaining knots from s up to the last interior
  // one, the data's end parameters standing for the outermost knots.
  std::vector<double> bounds;
  // The knot may pass later knots but not the one before it. For cubic interior knots 0.3 and 0.6
  // and data from 0 to 1, the first may go anywhere from 0 to 1, the second from 0.3 to 1.
  for (hxint i = s - 1; i <= base.n(); ++i) bounds.push_back(i < k ? first : base.t[static_cast<std::size_t>(i - 1)]);
  bounds.push_back(last);
  for (std::size_t q = 0; q + 1 < bounds.size(); ++q) {
    const double lo = bounds[q], hi = bounds[q + 1];
    if (!(hi > lo)) continue;
    if (hi - lo <= 5e-5) {
      const double u = 0.5 * (lo + hi), f = resid(u);
      if (f < best) best = f, bestu = u;
      continue;
    }
    // Adaptive halving: a middle accepted when its residual agrees with the
    // mean of its ends, or the interval is narrow.
    std::vector<std::pair<double, double>> stack = {{lo, hi}};
    int levels = 0;
    // The cap bounds the work to 500 intervals per knot span, each with three fits; intervals
    // still on the stack are then given up.
    while (!stack.empty() && levels++ < 500) {
      const auto [a, b] = stack.back();
      stack.pop_back();
      const double fa = resid(a), fb = resid(b), mid = 0.5 * (a + b), fm = resid(mid);
      for (const auto& [u, f] : {std::pair{a, fa}, std::pair{b, fb}, std::pair{mid, fm}})
        if (f < best) best = f, bestu = u;
      if (std::fabs(fm - 0.5 * (fa + fb)) <= 1e-4 * std::max(fa, fb) || b - a <= 1e-5) continue;
      stack.push_back({a, mid});
      stack.push_back({mid, b});
    }
  }
  // The trials worked on copies, so the winner is now put into c and fitted once more, this time
  // with smoothing.
  c.t = base.t;
  c.t.insert(c.t.begin() + (s - 1), bestu);
  std::sort(c.t.begin(), c.t.end());
  c.p.resize(static_cast<std::size_t>(3 * (c.r() - k)));
  bsplfit(c, par, data);
}

namespace {

// Mode of bndfit, kept between calls: 1 refines opposite sides together, 0 refines each side by
// itself.
hxint paired = 1;

// The number of knots of the curve equal to u within 1e-12.
hxint multiplicity(const Bspl& c, double u) {
  hxint m = 0;
  for (const double v : c.t) m += std::fabs(v - u) <= 1e-12 ? 1 : 0;
  return m;
}

}  // namespace

// Any value other than 0 or 1 changes nothing, which makes the call a query of the present mode.
hxint bndfitpaired(hxint v) {
  if (v == 0 || v == 1) paired = v;
  return paired;
}

// Measures two opposite sides as one. They run in opposite directions, so parameter u on b meets 1
// - u on a, and worst is given in a's parameter. In which, 1 stands for a, 2 for b and 3 for both.
double bsplfiterr2(const Bspl& a, const std::vector<double>& pa, const std::vector<Vec3>& da,
                   const Bspl& b, const std::vector<double>& pb, const std::vector<Vec3>& db,
                   double& worst, hxint& which) {
  worst = 0.5;
  which = 0;
  // The breakpoints: a's interior knots upwards, b's mirrored.
  std::vector<double> ka, kb;
  for (hxint i = a.order() + 1; i <= a.n(); ++i) ka.push_back(a.t[static_cast<std::size_t>(i - 1)]);
  for (hxint i = b.n(); i >= b.order() + 1; --i) kb.push_back(1.0 - b.t[static_cast<std::size_t>(i - 1)]);
  std::vector<double> brk;
  std::size_t ia = 0, ib = 0;
  double at = 0.0;
  // Merges the two ascending lists. Interior knots 0.25, 0.5 of a and 0.5, 0.75 of b, mirrored to
  // 0.25, 0.5, give the intervals ending at 0.25, 0.5 and 1. Knots within 1e-7 of each other count
  // as one.
  while (ia < ka.size() || ib < kb.size()) {
    double nxt = 0.0;
    if (ia < ka.size() && ib < kb.size() && std::fabs(ka[ia] - kb[ib]) <= 1e-7) {
      nxt = std::max(ka[ia], kb[ib]);
      ++ia, ++ib;
    } else if (ib >= kb.size() || (ia < ka.size() && ka[ia] < kb[ib])) {
      nxt = ka[ia++];
    } else {
      nxt = kb[ib++];
    }
    // Drops breakpoints too close to the previous one or to 0, and those at or beyond 1, since the
    // last interval is closed by 1.0 below.
    if (nxt - at < 1e-7 || nxt >= 1.0) continue;
    brk.push_back(nxt);
    at = nxt;
  }
  brk.push_back(1.0);
  double total = 0.0, bestE = -1.0;
  hxint count = 0;
  bool found = false;
  double lo = 0.0;
  for (const double hi : brk) {
    double E = 0.0, se = 0.0;
    hxint na = 0, nb = 0;
    for (std::size_t q = 0; q < da.size(); ++q) {
      const double s = pa[q];
      if (s < lo || s > hi) continue;
      const double e = norm2(a.at(s) - da[q]);
      E += e, se += s * e, total += e, ++count, ++na;
    }
    for (std::size_t q = db.size(); q-- > 0;) {
      const double s = 1.0 - pb[q];
      // The slack takes up the rounding of 1 - u and the merging of nearly equal knots, so a point
      // of b on a breakpoint is not lost.
      if (s < lo - 1e-7 || s > hi + 1e-7) continue;
      const double e = norm2(b.at(pb[q]) - db[q]);
      E += e, se += s * e, total += e, ++count, ++nb;
    }
    if ((na >= 2 || nb >= 2) && E > bestE) {
      bestE = E;
      found = true;
      // Only a side with at least two data points in the interval is named to receive a knot
      // there.
      which = na >= 2 ? (nb >= 2 ? 3 : 1) : 2;
      if (E > 0.0) worst = se / E;
    }
    lo = hi;
  }
  if (!found || count == 0) {
    which = 0;
    return 0.0;
  }
  return std::sqrt(total / static_cast<double>(count));
}

hxint fitworkside(hxint a, hxint b) {
  return 3 * (b - 2) * (b - 2) + 8 * b + (4 * b - 2 * a + 2) * (a - b - 1) - 14;
}

// Four counts, the knots, and three coordinates for each of the r - d - 1 control points of a
// side, the same sum as words in bndfit. Four cubic sides of 8 knots give 128 - 36 - 8 = 84.
hxint bndfitsize(const hxint r[4], hxint d) { return 4 * (r[0] + r[1] + r[2] + r[3]) - 12 * d - 8; }

hxint bndfitwork(const hxint q[4], hxint a, hxint b, hxint c, hxint e, hxint d) {
  const hxint S = a + b + c + e, h = S - 4 * d - 8, M = std::max({a, b, c, e}), t = M - d;
  const hxint qm = std::max({q[0], q[1], q[2], q[3]});
  return 4 * S - 12 * d - 17 +
         std::max({2 * (h + 1) * (h + 1) + 7 * (h + 1), 3 * (t - 1) * (t - 1) + 2 * d * (M - 2 * d - 1) + 8 * (t - 1),
                   3 * qm});
}

// The layout is four knot counts, then the knots of the sides in turn, then their control points
// in turn. The last control point of the fourth side is written even if the boundary closes there.
std::vector<double> Bndfit::record() const {
  std::vector<double> rec;
  for (const Bspl& s : side) rec.push_back(static_cast<double>(s.r()));
  for (const Bspl& s : side) rec.insert(rec.end(), s.t.begin(), s.t.end());
  for (int k = 0; k < 4; ++k) {
    // Each side after the first begins with the shared corner, stored once.
    const auto from = k == 0 ? side[k].p.begin() : side[k].p.begin() + 3;
    rec.insert(rec.end(), from, side[k].p.end());
  }
  return rec;
}

// Fits the four sides of a boundary, starting each with no interior knot. Every round fits the
// sides whose knots changed, measures the errors, and adds knots where the error is largest, until
// the tolerance is met or no side can take more. The first and last entries of each par are
// overwritten with 0 and 1.
Bndfit bndfit(const std::vector<Vec3>& pts, const hxint q[4], std::vector<double> par[4], double tol,
              hxint d, hxint worksize) {
  Bndfit out;
  std::vector<Vec3> data[4];
  hxint start = 0;
  for (int s = 0; s < 4; ++s) {
    data[s].assign(pts.begin() + start, pts.begin() + start + q[s]);
    // Neighbouring sides share their corner point, so the next side starts on the last point of
    // this one. With q = 4, 3, 4, 3 pts needs 14 - 3 = 11 points.
    start += q[s] - 1;
    par[s].front() = 0.0;
    par[s].back() = 1.0;
    Bspl& c = out.side[s];
    c.k = d + 1;
    c.t.assign(static_cast<std::size_t>(d + 1), 0.0);
    c.t.insert(c.t.end(), static_cast<std::size_t>(d + 1), 1.0);
    bsplchordinit(c, d, data[s]);
  }
  // refit marks sides whose knots changed since their last fit; done marks sides that can take no
  // more knots and is never cleared.
  bool refit[4] = {true, true, true, true}, done[4] = {};
  double e13 = 0.0, e24 = 0.0, u13 = 0.5, u24 = 0.5;
  hxint w13 = 0, w24 = 0;
  // The interior data of a side, for the errors.
  auto interior = [&](int s, std::vector<double>& p, std::vector<Vec3>& v) {
    p.assign(par[s].begin() + 1, par[s].end() - 1);
    v.assign(data[s].begin() + 1, data[s].end() - 1);
  };
  for (;;) {
    for (int s = 0; s < 4; ++s) {
      if (!refit[s]) continue;
      hxint words = 4;
      for (const Bspl& c : out.side) words += c.r() + 3 * c.n();
      const hxint r = out.side[s].r();
      // Checked before each fit because every knot raises the need. Four cubic sides of 8 knots
      // and 4 control points have words = 84 and fitworkside(9, 5) = 65, so the sum 153 needs a
      // worksize of at least 152. On failure the sides keep the state reached so far.
      if (words + 4 + fitworkside(r + 1, r - d) > worksize + 1) {
        out.status = 1;
        return out;
      }
      bsplfit(out.side[s], par[s], data[s]);
    }
    std::vector<double> pi[4];
    std::vector<Vec3> vi[4];
    for (int s = 0; s < 4; ++s) interior(s, pi[s], vi[s]);
    if (paired == 1) {
      if (refit[0] || refit[2]) e13 = bsplfiterr2(out.side[0], pi[0], vi[0], out.side[2], pi[2], vi[2], u13, w13);
      if (refit[1] || refit[3]) e24 = bsplfiterr2(out.side[1], pi[1], vi[1], out.side[3], pi[3], vi[3], u24, w24);
      std::fill(refit, refit + 4, false);
      int a = -1;
      double u = 0.5;
      hxint w = 0;
      // Only one pair is refined per round, the one with the larger error, and the first on a tie.
      // The tests against 0 stop an exact or given-up pair even when tol is negative.
      if (e13 > tol && e13 > 0.0 && !(e24 > tol && e24 > e13)) a = 0, u = u13, w = w13;
      else if (e24 > tol && e24 > 0.0) a = 1, u = u24, w = w24;
      if (a < 0) break;
      // A side whose knot cannot go in (at an end, beyond the degree's
      // multiplicity, or more knots than its data can fix) is fitted as it is.
      bool any = false;
      // The opposite side runs backwards, so its knot goes in at 1 - u. Bit h + 1 of w tells
      // whether that side has enough data at the place.
      const double at[2] = {u, 1.0 - u};
      for (int h = 0; h < 2; ++h) {
        const int s = a + 2 * h;
        if (!(w & (h + 1)) || done[s]) continue;
        Bspl& c = out.side[s];
        const double v = at[h];
        // The count test keeps a side from getting more freedom than data: with d = 3 and q = 6 a
        // knot is added at r() = 8 and 9, but at 10 the side is done, as 10 - 3 > 6.
        if (!(v > 0.0 && v < 1.0) || multiplicity(c, v) >= d || c.r() - d > q[s]) {
          done[s] = true;
          continue;
        }
        hxint r = c.r(), n = c.n();
        if (bsplknotins(c.t, r, c.p, 3, n, v) != 0) {
          done[s] = true;
          continue;
        }
        refit[s] = true;
        any = true;
      }
      // With no side to refit, the next round computes no new errors, so the zero set here stays
      // and the other pair gets its turn.
      if (!any) {
        // The pair can be refined no further: it counts as fitted.
        if (a == 0) e13 = 0.0;
        else e24 = 0.0;
      }
    } else {
      double err[4] = {};
      double wu[4] = {0.5, 0.5, 0.5, 0.5};
      // In this mode each side has its own error and its own knot place, and one round refines
      // only the worst side that can still take a knot.
      for (int s = 0; s < 4; ++s) err[s] = bsplfiterr(out.side[s], pi[s], vi[s], wu[s]);
      std::fill(refit, refit + 4, false);
      int pick = -1;
      for (int s = 0; s < 4; ++s)
        if (err[s] > tol && out.side[s].r() - d <= q[s] && !done[s] && (pick < 0 || err[s] > err[pick])) pick = s;
      // The loop also ends when the sides still above tol can take no more knots, so a result
      // without an error status may exceed the tolerance.
      if (pick < 0) break;
      Bspl& c = out.side[pick];
      hxint r = c.r(), n = c.n();
      if (bsplknotins(c.t, r, c.p, 3, n, wu[pick]) == 0) refit[pick] = true;
      else done[pick] = true;
    }
  }
  return out;
}

void bsplfitreset() { paired = 1; }

}  // namespace hx
