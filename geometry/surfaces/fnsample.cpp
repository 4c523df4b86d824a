// The adaptive sampler of a parametric surface: see fnsample.h.
#include "geometry/surfaces/fnsample.h"

#include <algorithm>
#include <cmath>

#include "input/formeval.h"

namespace hx {

namespace {

constexpr double gauss1 = 0.2113247654, gauss2 = 0.7886752346;
constexpr std::size_t maxsamples = 10000;

// Line flags: 0 inserted, 1 settled, 2 refined in the previous sweep, 3 a
// probe that passed (dropped at the end), 4 a probe to test, 5 a line that
// failed its test (probes go on both sides of it in the next sweep).
enum : int { fnew = 0, fsettled = 1, frefined = 2, fpassed = 3, fprobe = 4, ffailed = 5 };

struct Lines {
  std::vector<double> t;
  std::vector<int> flag;
};

Lines startlines(double a, double b, int coarse) {
  Lines l;
  for (int m = 0; m + 1 < coarse; ++m) {
    const double lo = a + static_cast<double>(m) * (b - a) / (coarse - 1);
    const double hi = a + static_cast<double>(m + 1) * (b - a) / (coarse - 1);
    const double g1 = gauss2 * lo + gauss1 * hi, g2 = gauss1 * lo + gauss2 * hi;
    for (double v : {lo, 0.5 * (lo + g1), g1, 0.5 * (g1 + g2), g2, 0.5 * (g2 + hi)}) l.t.push_back(v);
  }
  l.t.push_back(b);
  for (std::size_t k = 0; k < l.t.size(); ++k) l.flag.push_back(k % 2 == 1 ? ffailed : fsettled);
  l.flag.back() = fsettled;
  return l;
}

// The samples over the lines: point (i, j) of u line i and v line j.
struct Grid {
  std::vector<double> x, y, z;  // (i, j) at j + nv i
  std::size_t nu = 0, nv = 0;
};

struct Box {
  double lo[3] = {3.16e18, 3.16e18, 3.16e18}, hi[3] = {-3.16e18, -3.16e18, -3.16e18};
  void add(double x, double y, double z) {
    const double v[3] = {x, y, z};
    for (int d = 0; d < 3; ++d) {
      lo[d] = std::min(lo[d], v[d]);
      hi[d] = std::max(hi[d], v[d]);
    }
  }
  double diagonal() const {
    double d2 = 0.0;
    for (int d = 0; d < 3; ++d)
      if (hi[d] > lo[d]) d2 += (hi[d] - lo[d]) * (hi[d] - lo[d]);
    return d2 > 0.0 ? std::sqrt(d2) : 1.0;
  }
};

// What the evaluations so far have seen: the box of their points, and the
// evaluations that failed (the code of the first, their count).
struct Seen {
  Box box;
  hxint failcode = 0, failcount = 0;
};

// The point (u, v) of the three expressions, its box widened; a failed
// evaluation is counted and leaves its coordinate 0.
void evalat(const Exprcode fx[3], double u, double v, double& x, double& y, double& z, Seen& seen) {
  double* c[3] = {&x, &y, &z};
  for (int k = 0; k < 3; ++k) {
    *c[k] = 0.0;
    if (const hxint f = exprevaluv(u, v, fx[k].ops, fx[k].consts, fx[k].nops, *c[k]); f != 0) {
      if (seen.failcount++ == 0) seen.failcode = f;
    }
  }
  seen.box.add(x, y, z);
}

// The grid with lines inserted along one direction (alongu: u lines) after
// the old line positions given by ins (count of new lines after each old
// line); new points evaluated at once.
void insertlines(const Exprcode fx[3], Grid& g, Lines& lu, Lines& lv, bool alongu,
                 const std::vector<int>& ins, const std::vector<double>& newt, Seen& seen) {
  Lines& l = alongu ? lu : lv;
  Lines out;
  std::vector<int> origin;  // old index of each new line, -1 for an inserted one
  std::size_t q = 0;
  for (std::size_t k = 0; k < l.t.size(); ++k) {
    out.t.push_back(l.t[k]);
    out.flag.push_back(l.flag[k]);
    origin.push_back(static_cast<int>(k));
    for (int n = 0; n < ins[k]; ++n) {
      out.t.push_back(newt[q++]);
      out.flag.push_back(-1);
      origin.push_back(-1);
    }
  }
  Grid ng;
  ng.nu = alongu ? out.t.size() : g.nu;
  ng.nv = alongu ? g.nv : out.t.size();
  ng.x.assign(ng.nu * ng.nv, 0.0);
  ng.y = ng.x;
  ng.z = ng.x;
  for (std::size_t i = 0; i < ng.nu; ++i)
    for (std::size_t j = 0; j < ng.nv; ++j) {
      const int o = alongu ? origin[i] : origin[j];
      const std::size_t k = j + ng.nv * i;
      if (o >= 0) {
        const std::size_t oi = alongu ? static_cast<std::size_t>(o) : i;
        const std::size_t oj = alongu ? j : static_cast<std::size_t>(o);
        const std::size_t ok = oj + g.nv * oi;
        ng.x[k] = g.x[ok], ng.y[k] = g.y[ok], ng.z[k] = g.z[ok];
      } else {
        const double u = alongu ? out.t[i] : lu.t[i], v = alongu ? lv.t[j] : out.t[j];
        evalat(fx, u, v, ng.x[k], ng.y[k], ng.z[k], seen);
      }
    }
  l = out;
  g = std::move(ng);
}

double dist(const Grid& g, std::size_t a, std::size_t b) {
  return std::sqrt((g.x[a] - g.x[b]) * (g.x[a] - g.x[b]) + (g.y[a] - g.y[b]) * (g.y[a] - g.y[b]) +
                   (g.z[a] - g.z[b]) * (g.z[a] - g.z[b]));
}

bool kept(int f) { return f == fsettled || f == frefined || f == ffailed; }

// One refinement of a direction: probes on both sides of every interior
// failed line, relabelled and tested. Answers whether lines were inserted.
bool refine(const Exprcode fx[3], Grid& g, Lines& lu, Lines& lv, bool alongu, double limit,
            Seen& seen) {
  Lines& l = alongu ? lu : lv;
  const std::size_t n = l.t.size();
  std::vector<int> ins(n, 0);
  std::vector<double> newt;
  bool any = false;
  for (std::size_t k = 1; k + 1 < n; ++k)
    if (l.flag[k] == ffailed) {
      ins[k - 1] += 1;
      ins[k] += 1;
      any = true;
    }
  if (!any) return false;
  // A new line lies halfway between its old neighbours: one a gap, also
  // between two failed lines.
  for (std::size_t k = 0; k + 1 < n; ++k) ins[k] = std::min(ins[k], 1);
  for (std::size_t k = 0; k + 1 < n; ++k)
    if (ins[k] != 0) newt.push_back(0.5 * (l.t[k] + l.t[k + 1]));
  ins.back() = 0;
  for (int& f : l.flag) f = f == ffailed ? frefined : (f == frefined ? fsettled : f);
  insertlines(fx, g, lu, lv, alongu, ins, newt, seen);
  Lines& m = alongu ? lu : lv;
  const std::size_t other = alongu ? g.nv : g.nu;
  for (std::size_t k = 0; k < m.t.size(); ++k) {
    if (m.flag[k] != -1) continue;
    double dev = 0.0;
    for (std::size_t o = 0; o < other; ++o) {
      auto at = [&](std::size_t line) { return alongu ? o + g.nv * line : line + g.nv * o; };
      const std::size_t a = at(k - 1), b = at(k), c = at(k + 1);
      const double mx = 0.5 * (g.x[a] + g.x[c]), my = 0.5 * (g.y[a] + g.y[c]), mz = 0.5 * (g.z[a] + g.z[c]);
      dev = std::max(dev, std::sqrt((g.x[b] - mx) * (g.x[b] - mx) + (g.y[b] - my) * (g.y[b] - my) +
                                    (g.z[b] - mz) * (g.z[b] - mz)));
    }
    m.flag[k] = dev > limit ? ffailed : fpassed;
  }
  return true;
}

// The aspect step of one direction: stretched intervals get lines.
void aspect(const Exprcode fx[3], Grid& g, Lines& lu, Lines& lv, bool alongu, Seen& seen) {
  Lines& l = alongu ? lu : lv;
  const Lines& o = alongu ? lv : lu;
  std::vector<std::size_t> kl, ko;
  for (std::size_t k = 0; k < l.t.size(); ++k)
    if (kept(l.flag[k])) kl.push_back(k);
  for (std::size_t k = 0; k < o.t.size(); ++k)
    if (kept(o.flag[k])) ko.push_back(k);
  std::vector<int> ins(l.t.size(), 0);
  std::vector<double> newt;
  auto at = [&](std::size_t line, std::size_t oline) { return alongu ? oline + g.nv * line : line + g.nv * oline; };
  for (std::size_t p = 0; p + 1 < kl.size(); ++p) {
    double rmin = 1e6, rmax = 1.0;
    for (std::size_t q = 0; q + 1 < ko.size(); ++q) {
      const std::size_t a = kl[p], b = kl[p + 1], c = ko[q], d = ko[q + 1];
      const double along = std::min(dist(g, at(a, c), at(b, c)), dist(g, at(a, d), at(b, d)));
      const double across = std::max(dist(g, at(a, c), at(a, d)), dist(g, at(b, c), at(b, d)));
      if (std::fabs(across) <= 1e-5 * std::fabs(along)) {
        rmin = 0.0;
        continue;
      }
      const double r = along / across;
      rmin = std::min(rmin, r);
      rmax = std::max(rmax, r);
    }
    if (rmax > 6.0 && rmin * rmax > 1.0) {
      const int k = static_cast<int>(std::round((std::sqrt(rmin * rmax) - 1.0) / 6.0));
      if (k > 0) {
        const double t0 = l.t[kl[p]], t1 = l.t[kl[p + 1]];
        // The new lines follow the line at kl[p + 1] - 1 (the last before the next kept one).
        ins[kl[p + 1] - 1] += k;
        for (int i = 1; i <= k; ++i) newt.push_back(((k + 1 - i) * t0 + i * t1) / (k + 1));
      }
    }
  }
  if (newt.empty()) return;
  insertlines(fx, g, lu, lv, alongu, ins, newt, seen);
  for (int& f : (alongu ? lu : lv).flag)
    if (f == -1) f = ffailed;
}

}  // namespace

Fnsamples fnsample(const Exprcode fx[3], double umin, double umax, double vmin, double vmax,
                   double tol) {
  Lines lu = startlines(umin, umax, 3), lv = startlines(vmin, vmax, 3);
  Grid g;
  g.nu = lu.t.size();
  g.nv = lv.t.size();
  g.x.resize(g.nu * g.nv);
  g.y = g.x;
  g.z = g.x;
  Seen seen;
  Fnsamples out;
  // The sampling stops after the pass in which an evaluation first failed:
  // the surface is not defined, and no further pass adds to the failures.
  auto failed = [&] {
    out.failcode = seen.failcode;
    out.failcount = seen.failcount;
    return seen.failcount > 0;
  };
  for (std::size_t i = 0; i < g.nu; ++i)
    for (std::size_t j = 0; j < g.nv; ++j) {
      const std::size_t k = j + g.nv * i;
      evalat(fx, lu.t[i], lv.t[j], g.x[k], g.y[k], g.z[k], seen);
    }
  if (failed()) return out;
  for (;;) {
    const double limit = tol * seen.box.diagonal();
    const bool a = refine(fx, g, lu, lv, false, limit, seen);
    if (failed()) return out;
    const bool b = refine(fx, g, lu, lv, true, limit, seen);
    if (failed()) return out;
    if (!(a || b) || g.nu * g.nv >= maxsamples) break;
  }
  aspect(fx, g, lu, lv, false, seen);
  if (failed()) return out;
  aspect(fx, g, lu, lv, true, seen);
  if (failed()) return out;
  std::vector<std::size_t> ku, kv;
  for (std::size_t k = 0; k < lu.t.size(); ++k)
    if (kept(lu.flag[k])) ku.push_back(k), out.u.push_back(lu.t[k]);
  for (std::size_t k = 0; k < lv.t.size(); ++k)
    if (kept(lv.flag[k])) kv.push_back(k), out.v.push_back(lv.t[k]);
  for (std::size_t i : ku)
    for (std::size_t j : kv) {
      const std::size_t k = j + g.nv * i;
      out.x.push_back(g.x[k]);
      out.y.push_back(g.y[k]);
      out.z.push_back(g.z[k]);
    }
  return out;
}

}  // namespace hx
