// The adaptive sampling grid of a NURBS surface: see nrbproj.h.
#include "geometry/iges/nrbproj.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/gensettings.h"
#include "core/vec3.h"
#include "geometry/iges/nrbgrid.h"
#include "geometry/projection/bingrid.h"
#include "geometry/projection/candset.h"
#include "geometry/projection/gridexpand.h"
#include "geometry/projection/quadclosest.h"
#include "geometry/surfaces/geomset.h"

namespace hx {

namespace {

// The fraction of an interval at which its two interior lines lie.
constexpr double gauss = 0.2113247654;
// Line flags.
constexpr hxint slot = 0, settled = 1, refined = 2, dropped = 3, fresh = 4, refine = 5, marked = 6;
// The fold check's bucket grid with the points, in words.
constexpr hxint foldwords = 200000;
// These budgets are counted in State, which outlives a restart, so they bound the passes of one
// whole nurbsproj call and not of each grid it builds.
constexpr int maxaspect = 50, maxfolds = 4, maxrestarts = 12;

hxint rnd(double x) { return static_cast<hxint>(std::round(x)); }  // halves away from zero
// A dropped line stays in the grid as a sampled line that later passes can still mark, but it is
// left out of the result. Values above refine count as kept because finalpass stores refine plus a
// line count in the flag for a while.
bool kept(hxint f) { return f == settled || f == refined || f >= refine; }

// The breaks of a knot vector of order k and n + k knots: a run of at least
// k equal knots inside it, at least k + 1 at either end.
std::vector<double> breaksof(const double* t, hxint k, hxint n) {
  std::vector<double> b;
  const hxint m = n + k;
  for (hxint a = 0; a < m;) {
    hxint e = a;
    while (e + 1 < m && t[e + 1] == t[a]) ++e;
    const hxint run = e - a + 1;
    const bool end = a == 0 || e == m - 1;
    // An ordinary clamped end is no break: with k = 4, four equal knots at the start do not count
    // and five do, while four equal knots inside do.
    if (run >= (end ? k + 1 : k)) b.push_back(t[a]);
    a = e + 1;
  }
  return b;
}

// The initial lines of one direction: without breaks main values and two
// lines at the fraction q inside each interval; with breaks four lines an
// interval between the distinct knots of the range.
std::vector<double> initlines(hxint n0, hxint mult, double lo, double hi, double q, bool brk, const double* t,
                              hxint m) {
  std::vector<double> l;
  if (!brk) {
    // The count c of main values is odd, or else exactly 2. For n0 = 7, mult 1 gives 2 * 4 - 1 = 7
    // main values and so 19 lines; mult 2 gives 2 * 1 + 1 = 3 and so 7 lines. A larger mult
    // therefore thins the starting grid.
    hxint c = mult <= 1 ? 2 * std::max<hxint>(2, (n0 + 2) / 2) - 1 : std::max<hxint>(2, 2 * (n0 / (2 * mult)) + 1);
    for (hxint k = 0; k < c; ++k) {
      const double r = lo + static_cast<double>(k) * (hi - lo) / static_cast<double>(c - 1);
      if (k > 0) {
        const double p = l.back();
        // With c = 2 the single interval gets only its midpoint, 3 lines in all. Each way through
        // this function returns an odd number of lines, which the alternating flags in nurbsproj
        // need so that both end lines start out settled.
        if (c % 2 == 0 && k == c - 1) {
          l.push_back(0.5 * (p + r));
        } else {
          l.push_back((1 - q) * p + q * r);
          l.push_back(q * p + (1 - q) * r);
        }
      }
      l.push_back(r);
    }
    return l;
  }
  l.push_back(lo);
  double p = lo;
  for (hxint k = 0; k < m; ++k) {
    const double x = std::min(t[k], hi);
    // Repeated knots and knots at or below the range's start add no interval. Knots past the end
    // were cut to hi above, so they add at most one closing interval.
    if (!(x > p)) continue;
    l.insert(l.end(), {(1 - q) * p + q * x, 0.5 * (p + x), q * p + (1 - q) * x, x});
    p = x;
  }
  // Knots that stop short of hi leave a last interval, closed here so that the lines always reach
  // the end of the range.
  if (p < hi) l.insert(l.end(), {(1 - q) * p + q * hi, 0.5 * (p + hi), q * p + (1 - q) * hi, hi});
  return l;
}

double dist2(Vec3 a, Vec3 b) { return dot(a - b, a - b); }

// The grid inside the caller's block: the u values, the v values, the
// three planes (v index fastest), and the flags of each direction.
struct Grid {
  // The places of the v values and of the planes depend on nu and nv, so a pointer from v(),
  // vals() or plane() is out of date once insertlines has changed a count and must be fetched
  // again.
  std::span<double> W;
  hxint nu = 0, nv = 0;
  std::vector<hxint> fu, fv;
  double* u() { return W.data(); }
  double* v() { return W.data() + nu; }
  double* plane(int c) { return W.data() + nu + nv + c * nu * nv; }
  Vec3 P(hxint i, hxint j) {
    const hxint k = i * nv + j;
    return {plane(0)[k], plane(1)[k], plane(2)[k]};
  }
  // dir 0: the lines are u lines (line i, across j); dir 1: v lines.
  hxint lines(int dir) const { return dir == 0 ? nu : nv; }
  std::vector<hxint>& flags(int dir) { return dir == 0 ? fu : fv; }
  double* vals(int dir) { return dir == 0 ? u() : v(); }
  Vec3 at(int dir, hxint line, hxint across) { return dir == 0 ? P(line, across) : P(across, line); }
  // Two value runs and three planes: 7 by 7 lines take 14 + 147 = 161 words.
  bool fits(hxint a, hxint b) const { return a + b + 3 * a * b <= static_cast<hxint>(W.size()); }
};

// What evalline needs to compute points. The sizes, block and range are borrowed and must outlive
// this; the vectors are work space reused from line to line.
struct Surf {
  const Nrbsize& s;
  const double* block;
  const double* range;
  double d;
  std::vector<double> a, b, scratch, X, Y, Z;
};

// The points of line `line` of direction dir across all lines of the other.
void evalline(Grid& g, Surf& f, int dir, hxint line) {
  const hxint n = g.lines(1 - dir);
  f.X.resize(static_cast<std::size_t>(n)), f.Y.resize(f.X.size()), f.Z.resize(f.X.size());
  const double* other = g.vals(1 - dir);
  const double* mine = g.vals(dir) + line;
  // With no distance asked for, a whole line goes through the grid evaluator, which itself applies
  // the offset of a current offset surface. Any other d is applied point by point by nrbevalnet,
  // which needs the derivative nets of the block to be built.
  if (f.d == 0.0) {
    // One basis row for each crossing line, and at least three, covers what nrbsrfeval asks of
    // either array in both call shapes below.
    const hxint need = std::max<hxint>(n, 3);
    if (static_cast<hxint>(f.a.size()) < (f.s.ku + 1) * need) f.a.resize(static_cast<std::size_t>((f.s.ku + 1) * need));
    if (static_cast<hxint>(f.b.size()) < (f.s.kv + 1) * need) f.b.resize(static_cast<std::size_t>((f.s.kv + 1) * need));
    const Status st = dir == 0 ? nrbsrfeval(mine, other, 1, n, f.X.data(), f.Y.data(), f.Z.data(), f.block,
                                            f.a.data(), f.b.data(), f.s, f.range)
                               : nrbsrfeval(other, mine, n, 1, f.X.data(), f.Y.data(), f.Z.data(), f.block,
                                            f.a.data(), f.b.data(), f.s, f.range);
    (void)st;  // a failed offset evaluation gives zero points, defined
  } else {
    for (hxint k = 0; k < n; ++k) {
      const double u = dir == 0 ? *mine : other[k], v = dir == 0 ? other[k] : *mine;
      nrbevalnet(u, v, f.d, f.X[static_cast<std::size_t>(k)], f.Y[static_cast<std::size_t>(k)],
                 f.Z[static_cast<std::size_t>(k)], f.block, f.scratch.data(), f.s, f.range);
    }
  }
  for (hxint k = 0; k < n; ++k) {
    // The planes run fastest along v, so a u line is written as one contiguous run and a v line
    // with a stride of nv.
    const hxint w = dir == 0 ? line * g.nv + k : k * g.nv + line;
    g.plane(0)[w] = f.X[static_cast<std::size_t>(k)];
    g.plane(1)[w] = f.Y[static_cast<std::size_t>(k)];
    g.plane(2)[w] = f.Z[static_cast<std::size_t>(k)];
  }
}

// The lines of direction dir widened to the flags nf (0 an empty slot),
// in place from the top down; false when the block cannot hold them.
bool insertlines(Grid& g, int dir, const std::vector<hxint>& nf) {
  const hxint n2 = static_cast<hxint>(nf.size());
  std::vector<hxint> mask(nf.size());
  // The nonzero entries of nf must be as many as the present lines and in their order, since the
  // mask alone tells where each old line goes.
  for (std::size_t k = 0; k < nf.size(); ++k) mask[k] = nf[k] != slot ? 1 : 0;
  const hxint nu = g.nu, nv = g.nv;
  double* W = g.W.data();
  if (dir == 1) {
    // The room is checked before anything moves, so a refusal leaves the grid and its flags as
    // they were.
    if (!g.fits(nu, n2)) return false;
    // Each plane's new place starts no lower than its old one, so the last plane moves first and
    // the value runs after all planes; the other order would overwrite points not yet moved. The u
    // values in front keep their place.
    for (int c = 2; c >= 0; --c) expandcols(W + nu + nv + c * nu * nv, nv, W + nu + n2 + c * nu * n2, n2, nu, mask.data());
    expandcols(W + nu, nv, W + nu, n2, 1, mask.data());
    g.nv = n2;
  } else {
    if (!g.fits(n2, nv)) return false;
    for (int c = 2; c >= 0; --c) expandrows(W + nu + nv + c * nu * nv, nu, W + n2 + nv + c * n2 * nv, n2, nv, mask.data());
    // The v values lie between the u values and the planes: they can move up only after the planes
    // have left, and must do so before the u values spread into their old place. The two ranges
    // can overlap, hence memmove.
    std::memmove(W + n2, W + nu, static_cast<std::size_t>(nv) * sizeof(double));
    expandcols(W, nu, W, n2, 1, mask.data());
    g.nu = n2;
  }
  // The new slots hold no valid value or point yet: the caller must run fillslots, and then
  // evalline on each new line.
  g.flags(dir) = nf;
  return true;
}

// Runs of empty slots between the nearest lines flagged 1 or 2 (or, in a
// refinement pass, any line) spaced evenly.
void fillslots(Grid& g, int dir, bool anyline) {
  std::vector<hxint>& fl = g.flags(dir);
  double* val = g.vals(dir);
  const hxint n = g.lines(dir);
  // With anyline false, dropped lines are passed over, so the new values are spaced between lines
  // that stay in the result.
  auto base = [&](hxint k) { return fl[static_cast<std::size_t>(k)] != slot && (anyline || fl[static_cast<std::size_t>(k)] == settled || fl[static_cast<std::size_t>(k)] == refined); };
  for (hxint k = 0; k < n; ++k) {
    if (fl[static_cast<std::size_t>(k)] != slot) continue;
    hxint a = k - 1;
    while (a >= 0 && !base(a)) --a;
    hxint e = k;
    while (e < n && fl[static_cast<std::size_t>(e)] == slot) ++e;
    hxint b = e;
    while (b < n && !base(b)) ++b;
    const double va = val[a], vb = val[std::min(b, n - 1)];
    const hxint m = e - k;
    // Two slots between the values 0 and 3 get 1 and 2. The first line of the grid must not be a
    // slot and must count as a base line, or there would be no value to start from.
    for (hxint j = 1; j <= m; ++j) val[k + j - 1] = (static_cast<double>(m + 1 - j) * va + static_cast<double>(j) * vb) / static_cast<double>(m + 1);
    for (hxint j = k; j < e; ++j) fl[static_cast<std::size_t>(j)] = -1;  // new, flagged by the caller
    // The whole run is done, so the scan resumes at the line after it.
    k = e - 1;
  }
}

// The progress of one nurbsproj call. It is kept over restarts, apart from cycle, which starts
// again with each grid. mu and mv are the thinning factors that initlines takes as mult, and
// status stays nrbprojdone until a budget runs out.
struct State {
  hxint mu = 1, mv = 1, restarts = 0, aspects = 0, folds = 0, cycle = 0;
  std::vector<double> brk[2];
  hxint status = nrbprojdone;
};

// A refinement pass over direction dir: lines on both sides of every
// interior line flagged 5, evaluated and tested. Returns the lines flagged
// 5 after it; st.status set when a budget stops the grid.
hxint refinepass(Grid& g, Surf& f, State& st, int dir, double thr, hxint M, hxint& Mout) {
  // A copy, because insertlines replaces the flags of this direction.
  const std::vector<hxint> fl = g.flags(dir);
  const hxint n = g.lines(dir);
  std::vector<hxint> nf;
  hxint K = 0;
  for (hxint k = 0; k < n; ++k) {
    // A single line to refine gets one slot on each side, which fillslots puts at the midpoints.
    // Two such neighbours leave two slots between them, which go to the thirds of that interval.
    const bool around = k > 0 && k < n - 1 && fl[static_cast<std::size_t>(k)] == refine;
    if (around) nf.push_back(slot), ++K;
    nf.push_back(fl[static_cast<std::size_t>(k)]);
    if (around) nf.push_back(slot);
  }
  if (K == 0) return 0;
  if (!insertlines(g, dir, nf)) {
    st.status = nrbprojpoints;
    return 0;
  }
  fillslots(g, dir, true);
  std::vector<hxint>& nfl = g.flags(dir);
  // Each flag ages by one step: a line that was refined in this pass becomes refined and one from
  // the pass before settled, so no line is split twice unless it is marked again.
  for (hxint& x : nfl) x = x == -1 ? fresh : x == refine ? refined : x == refined ? settled : x;
  const hxint n2 = g.lines(dir);
  // M is the limit and Mout the caller's variable to report through: it gets one more than the
  // count that did not fit.
  if (M < n2) {
    st.status = dir == 1 ? nrbprojvlines : nrbprojulines;
    Mout = n2 + 1;
    return 0;
  }
  for (hxint k = 0; k < n2; ++k)
    if (nfl[static_cast<std::size_t>(k)] == fresh) evalline(g, f, dir, k);
  const double* val = g.vals(dir);
  const std::vector<double>& brk = st.brk[dir];
  const double mult = static_cast<double>(dir == 1 ? st.mv : st.mu);
  const double mx = geomset().sfmxpled;
  const std::vector<hxint>& ofl = g.flags(1 - dir);
  const hxint across = g.lines(1 - dir);
  hxint pending = 0;
  for (hxint j = 1; j < n2 - 1; ++j) {
    hxint& fj = nfl[static_cast<std::size_t>(j)];
    if (fj != fresh) continue;
    auto isbreak = [&](double x) { return std::find(brk.begin(), brk.end(), x) != brk.end(); };
    // After the fourth cycle a new line right beside a break is dropped untested; otherwise
    // refinement could go on closing in on a break that no chord ever fits. The exact comparison
    // works because initlines puts the knot value itself on a line.
    if (!brk.empty() && st.cycle > 4 && (isbreak(val[j - 1]) || isbreak(val[j + 1]))) {
      fj = dropped;
      continue;
    }
    double dev2 = 0.0, ch2 = 0.0;
    for (hxint i = 0; i < across; ++i) {
      const Vec3 a = g.at(dir, j - 1, i), b = g.at(dir, j + 1, i), p = g.at(dir, j, i);
      const Vec3 ab = b - a, ap = p - a;
      const double l2 = dot(ab, ab);
      // The squared distance of p from the line through its two neighbours: a = (0,0,0), b =
      // (2,0,0), p = (1,0.1,0) give 1.01 - 4/4 = 0.01. Neighbours that coincide define no line and
      // are skipped; the inner max removes a negative rounding remainder.
      if (l2 > 0.0) dev2 = std::max(dev2, std::max(0.0, dot(ap, ap) - dot(ap, ab) * dot(ap, ab) / l2));
      if (mx > 0.0 && ofl[static_cast<std::size_t>(i)] != dropped) ch2 = std::max(ch2, l2);
    }
    // Everything here is squared, thr included. A line that passes the test is dropped, since its
    // neighbours already describe the surface there; one that fails is kept and gets lines on both
    // sides in the next pass.
    fj = dev2 > mult * thr || (mx > 0.0 && ch2 > mx * mx) ? refine : dropped;
    if (fj == refine) ++pending;
  }
  return pending;
}

// The test is strict and relative, so a zero denominator gives 1e20 even under a zero numerator
// and nothing is divided by zero.
double quot(double num, double den) { return den > 1e-20 * num ? num / den : 1e20; }

// The aspect pass: tested lines across which the cells are too long for
// their width are marked, then one of each crossing pair released.
void aspectpass(Grid& g, double s) {
  const hxint nu = g.nu, nv = g.nv;
  std::vector<hxint>&fu = g.fu, &fv = g.fv;
  // The cell width is measured to the next line not dropped, while the length across the tested
  // line is taken between its direct neighbours.
  auto nextnot3 = [](const std::vector<hxint>& f, hxint i) {
    for (hxint k = i + 1; k < static_cast<hxint>(f.size()); ++k)
      if (f[static_cast<std::size_t>(k)] != dropped) return k;
    return hxint{-1};
  };
  bool anyv = false, anyu = false;
  for (hxint j = 1; j < nv - 1; ++j) {
    if (fv[static_cast<std::size_t>(j)] != dropped) continue;
    // The start value lies above s, so a line across which nothing can be measured is marked as
    // well.
    double rmin = 2 * s;
    for (hxint i = 1; i < nu - 1; ++i) {
      if (fu[static_cast<std::size_t>(i)] == dropped) continue;
      const hxint k = nextnot3(fu, i);
      if (k < 0) continue;
      const double a = dist2(g.P(i, j), g.P(k, j)), b = dist2(g.P(i, j - 1), g.P(i, j + 1));
      if (a > 1e-20 * b) rmin = std::min(rmin, std::sqrt(b / a));
    }
    // The smallest ratio decides, so a single cell of acceptable shape is enough to leave the line
    // dropped. With s = 4, a length of 10 over a width of 2 gives 5, and the line is marked if no
    // other cell gives 4 or less.
    if (s < rmin) fv[static_cast<std::size_t>(j)] = marked, anyv = true;
  }
  for (hxint i = 1; i < nu - 1; ++i) {
    if (fu[static_cast<std::size_t>(i)] != dropped) continue;
    double rmin = 2 * s;
    for (hxint j = 1; j < nv - 1; ++j) {
      const hxint f = fv[static_cast<std::size_t>(j)];
      if (f == dropped || f == marked) continue;
      const hxint k = nextnot3(fv, j);
      if (k < 0) continue;
      const double a = dist2(g.P(i, j), g.P(i, k)), b = dist2(g.P(i - 1, j), g.P(i + 1, j));
      if (a > 1e-20 * b) rmin = std::min(rmin, std::sqrt(b / a));
    }
    if (s < rmin) fu[static_cast<std::size_t>(i)] = marked, anyu = true;
  }
  if (anyv && anyu)
    for (hxint j = 1; j < nv - 1; ++j)
      for (hxint i = 1; i < nu - 1; ++i) {
        // Releasing a line sets it back to dropped at once, so its later crossings in this loop no
        // longer count as pairs.
        if (fv[static_cast<std::size_t>(j)] != marked || fu[static_cast<std::size_t>(i)] != marked) continue;
        const Vec3 p = g.P(i, j);
        const double du1 = std::sqrt(dist2(g.P(i - 1, j), p)), du2 = std::sqrt(dist2(g.P(i + 1, j), p));
        const double dv1 = std::sqrt(dist2(g.P(i, j - 1), p)), dv2 = std::sqrt(dist2(g.P(i, j + 1), p));
        const double A = std::max({quot(dv1, du1), quot(dv2, du1), quot(dv1, du2), quot(dv2, du2)});
        const double B = std::max({quot(du1, dv1), quot(du2, dv1), quot(du1, dv2), quot(du2, dv2)});
        if (A <= s) {
          if (B > s) fu[static_cast<std::size_t>(i)] = dropped;
        } else if (B > s && A < B) {
          fu[static_cast<std::size_t>(i)] = dropped;
        } else {
          fv[static_cast<std::size_t>(j)] = dropped;
        }
      }
}

// The fold check: where another part of the surface lies closer to a point
// along its normal than the grid spacing around it, the lines through the
// point are marked. False when the bucket grid does not fit.
bool foldcheck(Grid& g) {
  const hxint nu = g.nu, nv = g.nv, np = nu * nv;
  double box[6] = {3.16e18, -3.16e18, 3.16e18, -3.16e18, 3.16e18, -3.16e18};
  for (hxint k = 0; k < np; ++k)
    for (int c = 0; c < 3; ++c) {
      box[2 * c] = std::min(box[2 * c], g.plane(c)[k]);
      box[2 * c + 1] = std::max(box[2 * c + 1], g.plane(c)[k]);
    }
  const Binbox bb = binbox(box, np);
  // On this exit no line has been marked, and the caller does not count the pass.
  if (np + bb.ncell() + 3 > foldwords) return false;
  const Bingrid bg = bb.grid();
  std::vector<hxint> entries(static_cast<std::size_t>(np)), cellstart(static_cast<std::size_t>(bb.ncell() + 2));
  const std::span<const double> xs(g.plane(0), static_cast<std::size_t>(np)), ys(g.plane(1), xs.size()),
      zs(g.plane(2), xs.size());
  binpoints(xs, ys, zs, bg, np, entries, cellstart);
  const double e = 1.0 / bg.scale;
  std::vector<hxint>&fu = g.fu, &fv = g.fv;
  for (hxint i = 1; i < nu - 1; ++i) {
    if (fu[static_cast<std::size_t>(i)] != dropped) continue;
    for (hxint j = 1; j < nv - 1; ++j) {
      const hxint fj = fv[static_cast<std::size_t>(j)];
      if (fj != dropped && fj != marked) continue;
      const Vec3 p = g.P(i, j);
      // The normal comes from the two diagonals of the surrounding cells. Where it vanishes, n
      // stays zero, the alignment test further down cannot succeed, and the point marks nothing.
      Vec3 n = cross(g.P(i + 1, j + 1) - g.P(i - 1, j - 1), g.P(i - 1, j + 1) - g.P(i + 1, j - 1));
      const double nl = norm(n);
      if (nl > 0.0) n = (1.0 / nl) * n;
      const double hv = std::max(norm(g.P(i - 1, j + 1) - g.P(i - 1, j - 1)), norm(g.P(i + 1, j + 1) - g.P(i + 1, j - 1)));
      const double hu = std::max(norm(g.P(i + 1, j - 1) - g.P(i - 1, j - 1)), norm(g.P(i + 1, j + 1) - g.P(i - 1, j + 1)));
      // The probes stand off by the larger of the two spacings, one on each side of the surface.
      const double h = std::max(hv, hu);
      double gap = 3.16e18;
      for (const double sgn : {1.0, -1.0}) {
        const Vec3 probe = p + (sgn * h) * n;
        // The six nearest grid points off the boundary lines.
        hxint held[6];
        double hd[6];
        int nh = 0;
        const double r = e + h;
        hxint lo[3], hi[3];
        const double org[3] = {bg.xmin, bg.ymin, bg.zmin}, pc[3] = {probe.x, probe.y, probe.z};
        const hxint cnt[3] = {bg.nx, bg.ny, bg.nz};
        for (int c = 0; c < 3; ++c) {
          // A probe may lie outside the bucket grid, so the cell range is clamped to it; cells
          // that are really too far away are then rejected by boxdist.
          lo[c] = std::clamp<hxint>(static_cast<hxint>(std::floor((pc[c] - r - org[c]) * bg.scale)), 0, cnt[c] - 1);
          hi[c] = std::clamp<hxint>(static_cast<hxint>(std::floor((pc[c] + r - org[c]) * bg.scale)), 0, cnt[c] - 1);
        }
        for (hxint kz = lo[2]; kz <= hi[2]; ++kz)
          for (hxint jy = lo[1]; jy <= hi[1]; ++jy)
            for (hxint ix = lo[0]; ix <= hi[0]; ++ix) {
              const Vec3 cb{org[0] + static_cast<double>(ix) * e, org[1] + static_cast<double>(jy) * e,
                            org[2] + static_cast<double>(kz) * e};
              if (boxdist(probe, cb, Vec3{e, e, e}) > r) continue;
              const hxint cell = ix + bg.nx * (jy + bg.ny * kz) + 1;
              for (hxint q = cellstart[static_cast<std::size_t>(cell - 1)]; q < cellstart[static_cast<std::size_t>(cell)]; ++q) {
                // Both the entries and the cell starts count from 1, hence the shifts by one.
                const hxint k = entries[static_cast<std::size_t>(q - 1)] - 1;
                const hxint ki = k / nv, kj = k % nv;
                if (ki == 0 || ki == nu - 1 || kj == 0 || kj == nv - 1) continue;
                const Vec3 kp = g.P(ki, kj);
                const double dd = dist2(kp, probe);
                if (nh < 6) {
                  held[nh] = k, hd[nh] = dd, ++nh;
                  continue;
                }
                // The six are held unsorted; a nearer point takes the place of the farthest one.
                int far = 0;
                for (int t = 1; t < 6; ++t)
                  if (hd[t] > hd[far]) far = t;
                if (dd < hd[far]) held[far] = k, hd[far] = dd;
              }
            }
        for (int t = 0; t < nh; ++t) {
          const hxint ki = held[t] / nv, kj = held[t] % nv;
          // Points within four lines in both directions are the point's own surroundings, not
          // another part of the surface.
          if (std::abs(ki - i) <= 4 && std::abs(kj - j) <= 4) continue;
          for (const hxint ci : {ki - 1, ki})
            for (const hxint cj : {kj - 1, kj}) {
              if (ci < 0 || cj < 0 || ci + 1 >= nu || cj + 1 >= nv) continue;
              const Vec3 c4[4] = {g.P(ci, cj), g.P(ci + 1, cj), g.P(ci + 1, cj + 1), g.P(ci, cj + 1)};
              Vec3 qn;
              double qs = 0, qt = 0;
              if (quadclosest(c4, probe, qn, qs, qt) != 0) continue;
              const Vec3 D = quadpoint(c4, qs, qt) - p;
              const double dl = norm(D);
              // Only a part lying within about 37 degrees of the normal (cosine 0.8) counts as a
              // fold. The distance is measured from p itself, not from the probe.
              if (dl > 0.0 && std::abs(dot(D, n)) / dl > 0.8) gap = std::min(gap, dl);
            }
        }
      }
      gap *= 1.5;
      // A gap of 2 becomes 3 here, so a spacing of 3.5 marks the line and one of 2.5 does not.
      // With nothing found the gap stays far beyond any ordinary spacing.
      if (hv > gap) fv[static_cast<std::size_t>(j)] = marked;
      if (hu > gap) fu[static_cast<std::size_t>(i)] = marked;
    }
  }
  return true;
}

// Turns marks into refine flags, on which the next refinepass acts, and counts them. It must run
// after each marking pass, because refinepass itself does not react to marked.
hxint marks(std::vector<hxint>& f) {
  hxint n = 0;
  for (hxint& x : f)
    if (x == marked) x = refine, ++n;
  return n;
}

// The final subdivision of direction dir: long cells between kept lines
// get evenly spaced lines. Returns false when the grid must be built anew
// (a restart), with st.status set when a budget stops it.
bool finalpass(Grid& g, Surf& f, State& st, int dir, hxint L, hxint M, hxint& Mout) {
  std::vector<hxint>& fl = g.flags(dir);
  const std::vector<hxint>& ofl = g.flags(1 - dir);
  const hxint n = g.lines(dir), across = g.lines(1 - dir);
  const double lim = dir == 1 ? 6.0 * static_cast<double>(std::max(st.mu, st.mv)) : 6.0;
  hxint t = 0;
  hxint jp = -1;
  for (hxint j = 0; j < n; ++j) {
    if (!kept(fl[static_cast<std::size_t>(j)])) continue;
    if (jp >= 0) {
      double rmin = 1e6, rmax = 1.0;
      hxint ip = -1;
      for (hxint i = 0; i < across; ++i) {
        if (!kept(ofl[static_cast<std::size_t>(i)])) continue;
        if (ip >= 0) {
          const double along = std::min(norm(g.at(dir, j, ip) - g.at(dir, jp, ip)), norm(g.at(dir, j, i) - g.at(dir, jp, i)));
          const double wide = std::max(norm(g.at(dir, jp, i) - g.at(dir, jp, ip)), norm(g.at(dir, j, i) - g.at(dir, j, ip)));
          // A cell with almost no width, as at a collapsed edge, sets rmin to 0, which rules out
          // new lines between this pair.
          if (wide <= 0.001 * along) {
            rmin = 0.0;
          } else {
            const double r = along / wide;
            rmin = std::min(rmin, r), rmax = std::max(rmax, r);
          }
        }
        ip = i;
      }
      // The geometric mean of the extreme ratios sets the count: 10 and 40 give 20, and 19 / 6
      // rounds to 3 lines. The count travels in the flag of the pair's first line, here as refine
      // + 3.
      const hxint m = rnd((std::sqrt(rmin * rmax) - 1.0) / 6.0);
      if (rmax > lim && rmin * rmax > 1.0 && m > 0) fl[static_cast<std::size_t>(jp)] = refine + m, t += m;
    }
    jp = j;
  }
  if (t == 0) return true;
  auto unmark = [&] {
    for (hxint& x : fl)
      if (x > refine) x = refined;
  };
  hxint& mine = dir == 1 ? st.mv : st.mu;
  const hxint other = dir == 1 ? g.nu : g.nv;
  // This direction was already thinned by a restart made for the other one, so it gets no extra
  // lines; the counts are cleared from the flags and the grid stands as it is.
  if (mine > 1) {
    unmark();
    return true;
  }
  if (other == 7 && 7 * other * (n + 2 * t) > L) {
    st.status = nrbprojpoints;
    return true;
  }
  // Too many points ahead: the crossing direction is thinned and the grid built anew. With 19
  // crossing lines, n = 19 and t = 15, 12 * 19 * 49 = 11172 exceeds 10000.
  if (other > 7 && 12 * other * (n + 2 * t) > 10000) {
    (dir == 1 ? st.mu : st.mv) *= 2;
    ++st.restarts;
    // The last restart returns to the unthinned grid, and nurbsproj then skips the final passes,
    // which is what ends the restarts.
    if (st.restarts >= maxrestarts) st.mu = st.mv = 1;
    return false;
  }
  std::vector<hxint> nf;
  for (hxint k = 0; k < n; ++k) {
    const hxint x = fl[static_cast<std::size_t>(k)];
    // All kept lines must become settled or refined here, as fillslots accepts only these as base
    // lines when anyline is false.
    nf.push_back(x > refine ? refined : x == refine ? refined : x == refined ? settled : x);
    for (hxint c = 0; c < (x > refine ? x - refine : 0); ++c) nf.push_back(slot);
  }
  if (!insertlines(g, dir, nf)) {
    st.status = nrbprojpoints;
    return true;
  }
  if (M < g.lines(dir)) {
    st.status = dir == 1 ? nrbprojvlines : nrbprojulines;
    Mout = g.lines(dir) + 1;
    return true;
  }
  fillslots(g, dir, false);
  std::vector<hxint>& fl2 = g.flags(dir);
  for (hxint k = 0; k < g.lines(dir); ++k)
    if (fl2[static_cast<std::size_t>(k)] == -1) {
      // The refine flag makes the new line count as kept, both in the result and in a following
      // pass over the other direction.
      fl2[static_cast<std::size_t>(k)] = refine;
      evalline(g, f, dir, k);
    }
  return true;
}

}  // namespace

// Builds a starting grid, refines it in cycles until no line is pending, subdivides long cells if
// no aspect limit is set, and packs the kept lines to the front of W. On entry nu and nv steer the
// starting grid; on success they are the line counts of the result. M is the most lines allowed in
// a direction and, when a line count exceeds it, returns one more than that count.
hxint nurbsproj(std::span<double> W, const Nrbsize& s, const double* block, const double range[4], double d,
                double tol, hxint& nu, hxint& nv, hxint L, hxint& M) {
  const hxint nu0 = nu, nv0 = nv;
  const double mx = geomset().sfmxpled, asp = geomset().sfasprat;
  const bool folds = gensettings().foldcheck != 0;
  const double qu = mx > 0.0 ? 1.0 / 3.0 : gauss;
  const Nrbview view = nrbviewof(block, s);
  // The cap on grid points grows with the control points: 100 of them give 10.6, rounded to 11, so
  // 110000 points.
  const hxint limit = 10000 * rnd(0.1 * static_cast<double>(s.nu * s.nv) + 0.6);
  // With the span cut to L words, the size check in fits covers the caller's limit too.
  if (static_cast<hxint>(W.size()) > L) W = W.first(static_cast<std::size_t>(std::max<hxint>(L, 0)));
  Surf f{s, block, range, d, {}, {}, std::vector<double>(static_cast<std::size_t>(nrbscratchwords(s))), {}, {}, {}};
  State st;
  st.brk[0] = breaksof(view.tu, s.ku, s.nu);
  st.brk[1] = breaksof(view.tv, s.kv, s.nv);
  for (;;) {
    // Set-up.
    Grid g;
    g.W = W;
    const std::vector<double> ul = initlines(nu0, st.mu, range[0], range[1], qu, !st.brk[0].empty(), view.tu, s.nu + s.ku);
    if (M < static_cast<hxint>(ul.size())) {
      M = static_cast<hxint>(ul.size()) + 1;
      nv = nv0;
      return nrbprojulines;
    }
    const std::vector<double> vl = initlines(nv0, st.mv, range[2], range[3], st.brk[1].empty() ? gauss : qu,
                                             !st.brk[1].empty(), view.tv, s.nv + s.kv);
    if (M < static_cast<hxint>(vl.size())) {
      M = static_cast<hxint>(vl.size()) + 1;
      return nrbprojvlines;
    }
    g.nu = static_cast<hxint>(ul.size()), g.nv = static_cast<hxint>(vl.size());
    // Seven words a point are asked for, more than the three planes need, which leaves some room
    // for the first insertions.
    if (!g.fits(g.nu, g.nv) || 7 * g.nu * g.nv > L) return nrbprojpoints;
    std::copy(ul.begin(), ul.end(), g.u());
    std::copy(vl.begin(), vl.end(), g.v());
    for (hxint i = 0; i < g.nu; ++i) evalline(g, f, 0, i);
    g.fu.resize(static_cast<std::size_t>(g.nu)), g.fv.resize(static_cast<std::size_t>(g.nv));
    // Every second line starts as one to refine. The odd line count keeps both ends settled, and
    // refinepass could not split them anyway.
    for (std::size_t k = 0; k < g.fu.size(); ++k) g.fu[k] = k % 2 == 0 ? settled : refine;
    for (std::size_t k = 0; k < g.fv.size(); ++k) g.fv[k] = k % 2 == 0 ? settled : refine;
    // Refinement cycles.
    hxint pu = 1, pv = 1;
    st.cycle = 0;
    for (;;) {
      ++st.cycle;
      // Found anew in each cycle, as new points can widen the box and with it the tolerance.
      double box[6] = {3.16e18, -3.16e18, 3.16e18, -3.16e18, 3.16e18, -3.16e18};
      for (hxint k = 0; k < g.nu * g.nv; ++k)
        for (int c = 0; c < 3; ++c) {
          box[2 * c] = std::min(box[2 * c], g.plane(c)[k]);
          box[2 * c + 1] = std::max(box[2 * c + 1], g.plane(c)[k]);
        }
      const double sd = (box[1] - box[0]) * (box[1] - box[0]) + (box[3] - box[2]) * (box[3] - box[2]) +
                        (box[5] - box[4]) * (box[5] - box[4]);
      // The tolerance is relative to the box diagonal: tol = 0.01 on a diagonal of 10 allows a
      // deviation of 0.1, so thr is 0.01. If all points coincide, tol is taken as an absolute
      // distance.
      const double thr = sd > 0.0 ? tol * tol * sd : tol * tol;
      // A direction with nothing pending is skipped. The u pass comes second, so its new lines are
      // evaluated across the v lines just added.
      if (pv > 0) pv = refinepass(g, f, st, 1, thr, M, M);
      if (st.status != nrbprojdone) return st.status;
      if (pu > 0) pu = refinepass(g, f, st, 0, thr, M, M);
      if (st.status != nrbprojdone) return st.status;
      if (asp > 0.0 && st.aspects < maxaspect) {
        ++st.aspects;
        aspectpass(g, asp);
        pv += marks(g.fv), pu += marks(g.fu);
      }
      // The costlier fold check waits until nothing else is pending; any line it marks starts
      // another cycle.
      if (folds && st.folds < maxfolds && pu == 0 && pv == 0 && foldcheck(g)) {
        ++st.folds;
        pv += marks(g.fv), pu += marks(g.fu);
      }
      if (pu == 0 && pv == 0) break;
      // Each pending line can add two more, so this is the size the next cycle may reach, tested
      // before any of it is evaluated.
      const hxint P = (g.nv + 2 * pv) * (g.nu + 2 * pu);
      if (P >= limit) return nrbprojulines;
      if (7 * P >= L) return nrbprojpoints;
    }
    if (g.nu * g.nv >= limit) return nrbprojulines;
    // Final subdivision, first along v, then along u.
    bool again = false;
    if (!(asp > 0.0) && st.restarts < maxrestarts) {
      // The u pass runs only if the v pass neither asked for a restart nor ran out of a budget,
      // and only while u is not thinned.
      if (!finalpass(g, f, st, 1, L, M, M)) again = true;
      else if (st.status != nrbprojdone) return st.status;
      else if (st.mu <= 1 && !finalpass(g, f, st, 0, L, M, M)) again = true;
      else if (st.status != nrbprojdone) return st.status;
    }
    if (again) continue;
    // The kept lines, compacted to the front of the block.
    std::vector<hxint> ku, kv;
    for (hxint i = 0; i < g.nu; ++i)
      if (kept(g.fu[static_cast<std::size_t>(i)])) ku.push_back(i);
    for (hxint j = 0; j < g.nv; ++j)
      if (kept(g.fv[static_cast<std::size_t>(j)])) kv.push_back(j);
    const hxint nu2 = static_cast<hxint>(ku.size()), nv2 = static_cast<hxint>(kv.size());
    double* w = W.data();
    for (hxint a = 0; a < nu2; ++a) w[a] = g.u()[ku[static_cast<std::size_t>(a)]];
    // Every word is read at or after the place it is written to.
    const double* vsrc = g.v();
    for (hxint b = 0; b < nv2; ++b) w[nu2 + b] = vsrc[kv[static_cast<std::size_t>(b)]];
    // The planes must go in this order, first to last, with rows and columns ascending: the packed
    // grid is never larger than the old one, so no write reaches a word still to be read.
    for (int c = 0; c < 3; ++c) {
      const hxint from = g.nu + g.nv + c * g.nu * g.nv, to = nu2 + nv2 + c * nu2 * nv2;
      for (hxint a = 0; a < nu2; ++a)
        for (hxint b = 0; b < nv2; ++b)
          w[to + a * nv2 + b] = w[from + ku[static_cast<std::size_t>(a)] * g.nv + kv[static_cast<std::size_t>(b)]];
    }
    nu = nu2, nv = nv2;
    return nrbprojdone;
  }
}

}  // namespace hx
