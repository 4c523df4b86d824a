// The point-set editor's boundary and surface fits: see ptedfit.h.
#include "gui/listtools/ptedfit.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/numkernels.h"
#include "geometry/curves/bsplfit.h"
#include "gui/listtools/ptset.h"
#include "gui/tools/fitgrid.h"
#include "gui/tools/fitlsq.h"
#include "gui/tools/ptstore.h"
#include "gui/tools/snapstep.h"

namespace hx {

namespace {

// Turns the editor's points and their map bits into boundary curves and a surface, kept as one run
// of 64-bit trailer words. ptedcloud collects points with masks, ptedgather finds the corners, and
// ptedbounddata orders each side and gives it parameters. fitboundwords writes the four curves
// followed by a starting surface blended from them. fitsurfwords needs those words already there,
// refines the surface towards the interior points and appends the fitted surface, the data points
// and a display grid. ptedgrid and ptedcurves read the same layout back, so writers and readers
// must change together.
constexpr hxint surfbit = 1;
// Boundaries 1 to 4 take the values 4, 8, 16 and 32, the places ptedcloud reaches by shifting by
// maps 2 to 5. A surface point shared by boundaries 1 and 2 therefore has the mask 1 + 4 + 8 = 13.
hxint bndbit(hxint b) { return hxint{1} << (1 + b); }

// The words of a trailer as they are built: integers and reals by their bits.
struct Words {
  std::vector<std::int64_t> w;
  void i(hxint v) { w.push_back(v); }
  void r(double v) { w.push_back(std::bit_cast<std::int64_t>(v)); }
};
// Positions count from 1, and nothing is checked here: the callers compare the block's length with
// the word count first.
double realat(const std::vector<std::int64_t>& w, hxint j) {
  return std::bit_cast<double>(w[static_cast<std::size_t>(j - 1)]);
}
hxint intat(const std::vector<std::int64_t>& w, hxint j) { return w[static_cast<std::size_t>(j - 1)]; }
hxint wsize(const std::vector<std::int64_t>& w) { return static_cast<hxint>(w.size()); }

// The boundary block's length, read as the saves read it: 0 when the words
// hold none.
hxint boundwords(const std::vector<std::int64_t>& w, hxint& g, hxint m[4]) {
  const hxint t = wsize(w);
  if (t < 5) return 0;
  g = intat(w, 1);
  hxint s = 0;
  for (hxint c = 0; c < 4; ++c) {
    m[c] = intat(w, 2 + c);
    // A side of m knots has m - g - 1 control points, so g + 2 knots is the fewest that leaves
    // one. No count may exceed the number of words, which keeps a garbage value out of the sum.
    if (g < 1 || m[c] < g + 2 || m[c] > t) return 0;
    s += m[c];
  }
  // Five header words, the knots, then three coordinates for each control point. With degree 3 and
  // 8 knots a side, s is 32 and the block takes 5 + 32 + 3 * 16 = 85 words.
  const hxint words = 5 + s + 3 * (s - 4 * g - 4);
  return words <= t ? words : 0;
}

hxint surfwords(const Fitsurf& f) { return fitsurfsize(f); }

// trailersurf reads the fields in exactly this order: the four counts, both knot vectors, then the
// net.
void putsurf(Words& out, const Fitsurf& f) {
  out.i(f.mu);
  out.i(f.mv);
  out.i(f.pu);
  out.i(f.pv);
  for (double k : f.ku) out.r(k);
  for (double k : f.kv) out.r(k);
  for (double v : f.net) out.r(v);
}

Vec3 snapped(Vec3 p) { return {snapcoord(p.x), snapcoord(p.y), snapcoord(p.z)}; }

// The principal direction of the weighted points: the eigenvector of the
// largest eigenvalue of their scatter matrix (symmetric and positive
// semi-definite, so its singular vectors are its eigenvectors).
Vec3 principal(const std::vector<Vec3>& p, const std::vector<double>& wt) {
  double sw = 0.0;
  Vec3 c{};
  for (std::size_t k = 0; k < p.size(); ++k) {
    sw += wt[k];
    c = c + wt[k] * p[k];
  }
  if (sw > 0.0) c = (1.0 / sw) * c;
  double a[9] = {};
  for (std::size_t k = 0; k < p.size(); ++k) {
    const double d[3] = {p[k].x - c.x, p[k].y - c.y, p[k].z - c.z};
    for (int r = 0; r < 3; ++r)
      for (int s = 0; s < 3; ++s) a[r + 3 * s] += wt[k] * d[r] * d[s];
  }
  double w[3] = {}, u[9] = {}, v[9] = {}, rv1[3] = {};
  // A failed decomposition gives the zero vector, which along reports as flat, so ptedbounddata
  // goes on to try the chord between the corners.
  if (svdecomp(3, 3, 3, a, w, false, u, true, v, rv1) != 0) return {};
  int best = 0;
  for (int k = 1; k < 3; ++k)
    if (w[k] > w[best]) best = k;
  // The sign of this vector is arbitrary, which does no harm: along divides by the corners' span
  // in the same direction, so the sign cancels.
  return {v[3 * best], v[3 * best + 1], v[3 * best + 2]};
}

// The places of the interior points along dir, 0 at a and 1 at b; false
// when one falls outside (0, 1) or the corners share a place.
bool along(Vec3 a, Vec3 b, Vec3 dir, const std::vector<Vec3>& in, std::vector<double>& t, bool& flat) {
  const double span = dot(b - a, dir);
  flat = !(span != 0.0);
  if (flat) return false;
  t.clear();
  bool inside = true;
  for (const Vec3& p : in) {
    // With the corners at 0 and 10 along dir, a point at 4 gets 0.4. One level with a corner gets
    // 0 or 1 and counts as outside.
    const double v = dot(p - a, dir) / span;
    t.push_back(v);
    inside = inside && v > 0.0 && v < 1.0;
  }
  return inside;
}

}  // namespace

// The editor's own points come first and the fresh ones follow, all with the same mask layout.
// Corner numbers are 1-based places in this list, so they hold only for the cloud they were
// gathered from.
Ptedcloud ptedcloud() {
  Ptedcloud c;
  const hxint n = ptedcount();
  for (hxint i = 1; i <= n; ++i) {
    Vec3 p;
    ptedpoint(i, p.x, p.y, p.z);
    hxint m = 0;
    for (hxint map : {ptedmap::surface, hxint{2}, hxint{3}, hxint{4}, hxint{5}})
      if (ptedbit(map, i)) m |= hxint{1} << map;
    c.p.push_back(p);
    c.mask.push_back(m);
  }
  const Ptpoints& f = ptstore().fresh();
  for (hxint j = 1; j <= f.size(); ++j) {
    const auto u = static_cast<std::size_t>(j - 1);
    hxint m = f.bit(ptset::active, j) ? surfbit : 0;
    for (hxint b = 1; b <= 4; ++b)
      if (f.bit(ptset::bnd1 + static_cast<int>(b) - 1, j)) m |= bndbit(b);
    c.p.push_back({f.x[u], f.y[u], f.z[u]});
    c.mask.push_back(m);
  }
  return c;
}

// Returns 0 when all four corners are found and no side but the fourth is down to a single point.
// Points without the surface bit are ignored, even if they carry boundary bits.
hxint ptedgather(const Ptedcloud& c, Ptedgathered& g) {
  g = Ptedgathered{};
  // Corner k lies on boundaries k - 1 and k (corner 1 on 4 and 1).
  constexpr hxint pairs[4][2] = {{4, 1}, {1, 2}, {2, 3}, {3, 4}};
  for (std::size_t k = 0; k < c.p.size(); ++k) {
    const hxint m = c.mask[k];
    if ((m & surfbit) == 0) continue;
    hxint on = 0;
    for (hxint b = 1; b <= 4; ++b) on += (m & bndbit(b)) != 0 ? 1 : 0;
    if (on == 0) {
      ++g.counts[4];
      continue;
    }
    if (on == 4) return 5;
    // A corner counts on both of its sides. A point on opposite sides, such as 1 and 3, counts on
    // both but is no corner.
    for (hxint b = 1; b <= 4; ++b)
      if ((m & bndbit(b)) != 0) ++g.counts[static_cast<std::size_t>(b - 1)];
    for (hxint q = 0; q < 4; ++q) {
      // A point on three boundaries passes twice: one on 3, 4 and 1 becomes corners 1 and 4. That
      // is how side 4 shrinks to a point and the patch becomes three-sided.
      if ((m & bndbit(pairs[q][0])) == 0 || (m & bndbit(pairs[q][1])) == 0) continue;
      auto& corner = g.corners[static_cast<std::size_t>(q)];
      // Two points claim the same corner, and the status is that corner's number, 1 to 4.
      if (corner != 0) return q + 1;
      corner = static_cast<hxint>(k) + 1;
    }
  }
  // Only side 4 may consist of one point; a single point on side 1, 2 or 3 gives 21, 22 or 23
  // below.
  g.sides = g.counts[3] == 1 ? 3 : 4;
  hxint st = 0;
  for (hxint b = 1; b <= 4; ++b)
    if (g.counts[static_cast<std::size_t>(b - 1)] == 0) st = 10 + b;
  if (g.counts[0] == 1) {
    st = 21;
  } else {
    if (g.counts[1] == 1) st = 22;
    if (g.counts[2] == 1) st = 23;
  }
  // Later tests overwrite earlier ones, so a missing corner outranks the side statuses. If
  // boundary 2 has no points, corners 2 and 3 are both unset and the result is 32.
  if (g.corners[0] == 0 || g.corners[1] == 0) {
    if (g.corners[0] == 0) st = 31;
    if (g.corners[1] == 0) st = 32;
  } else {
    if (g.corners[2] == 0) st = 33;
    if (g.corners[3] == 0) st = 34;
  }
  return st;
}

// Needs a gathering that returned 0, since the corner numbers are used as indexes unchecked. Side
// i runs from corner i to the next one, and the remainder takes side 4 back to corner 1.
hxint ptedbounddata(const Ptedcloud& c, const Ptedgathered& g, hxint i, std::vector<Vec3>& pts,
                    std::vector<double>& par) {
  const hxint first = g.corners[static_cast<std::size_t>(i - 1)], last = g.corners[static_cast<std::size_t>(i % 4)];
  const Vec3 a = snapped(c.p[static_cast<std::size_t>(first - 1)]), b = snapped(c.p[static_cast<std::size_t>(last - 1)]);
  std::vector<Vec3> all{a}, in;
  for (std::size_t k = 0; k < c.p.size(); ++k) {
    const hxint n = static_cast<hxint>(k) + 1;
    if ((c.mask[k] & surfbit) == 0 || (c.mask[k] & bndbit(i)) == 0 || n == first || n == last) continue;
    in.push_back(snapped(c.p[k]));
  }
  pts.clear();
  par.clear();
  // Without interior points the side is just its two corners. A side 4 shrunk to one point also
  // ends here, with the same place twice.
  if (in.empty()) {
    pts = {a, b};
    par = {0.0, 1.0};
    return 0;
  }
  all.insert(all.end(), in.begin(), in.end());
  if (last != first) all.push_back(b);
  // Each point weighs as much as the gap to its nearest neighbour, so that
  // a cluster does not pull the direction round.
  std::vector<double> wt(all.size());
  for (std::size_t k = 0; k < all.size(); ++k) {
    double best = 1e38;
    for (std::size_t l = 0; l < all.size(); ++l)
      if (l != k) best = std::min(best, norm2(all[k] - all[l]));
    // The gap stays at its starting value if no neighbour lies within a squared distance of 1e38,
    // or if the distances are not numbers.
    if (!(best < 1e38)) return 1;
    wt[k] = std::sqrt(best);
  }
  std::vector<double> t;
  bool flat = false;
  std::vector<Vec3> ordered;
  // The principal direction is tried first and the corner-to-corner chord only if that fails. The
  // second call overwrites t and flat, so flat then means that the corners coincide, which gives
  // 11 to 14. Points that fit neither direction go to ptorder, whose failure gives 21 to 24.
  if (!along(a, b, principal(all, wt), in, t, flat) && !along(a, b, b - a, in, t, flat)) {
    if (flat) return i + 10;
    std::vector<double> flatpts;
    for (const Vec3& p : all) flatpts.insert(flatpts.end(), {p.x, p.y, p.z});
    if (last == first) flatpts.insert(flatpts.end(), {b.x, b.y, b.z});
    std::vector<double> out;
    hxint status = 0;
    const hxint got = ptorder(flatpts.data(), static_cast<hxint>(flatpts.size() / 3), out, status);
    if (status != 0 || got < 2) return i + 20;
    for (hxint k = 0; k < got; ++k)
      ordered.push_back({out[static_cast<std::size_t>(3 * k)], out[static_cast<std::size_t>(3 * k + 1)],
                         out[static_cast<std::size_t>(3 * k + 2)]});
  } else {
    std::vector<hxint> idx(in.size());
    // The sort works on 1-based places in the list of interior points, hence the k - 1 when they
    // are read back.
    for (std::size_t k = 0; k < idx.size(); ++k) idx[k] = static_cast<hxint>(k) + 1;
    idxheapsort(t.data(), idx.data(), 1, static_cast<hxint>(idx.size()));
    ordered.push_back(a);
    for (hxint k : idx) ordered.push_back(in[static_cast<std::size_t>(k - 1)]);
    ordered.push_back(b);
  }
  // Chord-length parameters, the last corner at exactly 1.
  double total = 0.0;
  par.push_back(0.0);
  for (std::size_t k = 1; k < ordered.size(); ++k) {
    total += norm(ordered[k] - ordered[k - 1]);
    par.push_back(total);
  }
  // Steps of length 3 and 1 give 0, 0.75 and 1. If all the points coincide, the total is 0 and the
  // division is skipped, leaving only the last parameter at 1.
  for (double& v : par) v = total > 0.0 ? v / total : 0.0;
  par.back() = 1.0;
  pts = std::move(ordered);
  return 0;
}

double ptedextent(const std::vector<Vec3>& pts) {
  if (pts.empty()) return 0.0;
  Vec3 c{};
  for (const Vec3& p : pts) c = c + p;
  c = (1.0 / static_cast<double>(pts.size())) * c;
  double r = 0.0;
  for (const Vec3& p : pts) r = std::max(r, norm(p - c));
  return r;
}

// A tolerance that is zero, negative or not a number means the default. For r = 200 the default is
// 1, and a request of 0.0001 is raised to 0.002.
double ptedfittol(double tol, double r) {
  if (!(tol > 0.0)) return 0.005 * r;
  return std::max(tol, 1e-5 * r);
}

namespace {

// Gathered and ordered: the four boundaries' points and parameters, and R.
struct Ordered {
  std::vector<Vec3> side[4];
  std::vector<double> par[4];
  double r = 0.0;
};
// Statuses of both steps pass through unchanged. The extent is taken over the sides' points
// together, so a shared corner enters the mean once for each side that holds it.
hxint order(const Ptedcloud& c, Ordered& o, Ptedgathered& g) {
  if (const hxint st = ptedgather(c, g); st != 0) return st;
  std::vector<Vec3> bnd;
  for (hxint i = 1; i <= 4; ++i) {
    if (const hxint st = ptedbounddata(c, g, i, o.side[i - 1], o.par[i - 1]); st != 0) return st;
    bnd.insert(bnd.end(), o.side[i - 1].begin(), o.side[i - 1].end());
  }
  o.r = ptedextent(bnd);
  return 0;
}

}  // namespace

// words and tol change only on success. The new words replace the old ones entirely, so an earlier
// surface fit and its display grid go with them.
hxint fitboundwords(const Ptedcloud& c, hxint degree, double& tol, std::vector<std::int64_t>& words) {
  Ordered o;
  Ptedgathered g;
  if (const hxint st = order(c, o, g); st != 0) return st;
  const double used = ptedfittol(tol, o.r);
  // One chain: each side after the first begins with the last point of
  // the one before, the last ends at the first corner.
  std::vector<Vec3> chain;
  hxint q[4] = {};
  for (int s = 0; s < 4; ++s) {
    q[s] = static_cast<hxint>(o.side[s].size());
    // Sides of 5, 4, 5 and 4 points give a chain of 15, while q keeps the full count of each side
    // with the shared corners included.
    chain.insert(chain.end(), o.side[s].begin() + (s == 0 ? 0 : 1), o.side[s].end());
  }
  // The work grows until the fit fits in it; it stops once the curves
  // would need more knots than their points can fix.
  const hxint most = std::max({q[0], q[1], q[2], q[3]}) + degree + 1;
  const hxint cap = bndfitwork(q, most, most, most, most, degree);
  hxint work = bndfitwork(q, 2 * degree + 2, 2 * degree + 2, 2 * degree + 2, 2 * degree + 2, degree);
  Bndfit fit;
  for (;;) {
    // Each attempt starts from the original parameters, whatever the one before did to its copy.
    std::vector<double> par[4] = {o.par[0], o.par[1], o.par[2], o.par[3]};
    fit = bndfit(chain, q, par, used, degree, work);
    if (fit.status == 0) break;
    // The limit is tested after a failure and before doubling, so one attempt may exceed it.
    // Starting at 100 with a cap of 350, the sizes tried are 100, 200 and 400.
    if (work > cap) return 3;
    work *= 2;
  }
  Words out;
  out.i(degree);
  // boundwords and ptedcurves use these counts to step over the knots, so each must equal the
  // number of knots written for its side.
  for (const Bspl& s : fit.side) out.i(s.r());
  for (const Bspl& s : fit.side)
    for (double k : s.t) out.r(k);
  for (const Bspl& s : fit.side)
    for (double v : s.p) out.r(v);
  Bndcurve bc[4];
  for (int s = 0; s < 4; ++s) bc[s] = {fit.side[s].t, fit.side[s].p};
  Fitsurf start = bndmerge(bc, degree);
  fitblend(start);
  putsurf(out, start);
  words = std::move(out.w);
  tol = used;
  return 0;
}

// Reads a surface block whose first word is at the 1-based position at. f is left alone unless the
// whole block fits in the words.
bool trailersurf(const std::vector<std::int64_t>& w, hxint at, Fitsurf& f) {
  const hxint t = wsize(w);
  if (at < 1 || at + 3 > t) return false;
  Fitsurf s;
  s.mu = intat(w, at);
  s.mv = intat(w, at + 1);
  s.pu = intat(w, at + 2);
  s.pv = intat(w, at + 3);
  if (s.pu < 1 || s.pv < 1 || s.mu < s.pu + 2 || s.mv < s.pv + 2 || s.mu > t || s.mv > t) return false;
  // The size is asked for while the knot vectors are still empty, so it has to follow from the
  // four counts alone.
  if (at - 1 + fitsurfsize(s) > t) return false;
  hxint j = at + 4;
  for (hxint k = 0; k < s.mu; ++k) s.ku.push_back(realat(w, j++));
  for (hxint k = 0; k < s.mv; ++k) s.kv.push_back(realat(w, j++));
  for (hxint k = 0; k < 3 * s.nu() * s.nv(); ++k) s.net.push_back(realat(w, j++));
  f = std::move(s);
  return true;
}

hxint fitsurfwords(const Ptedcloud& c, double& tol, std::vector<std::int64_t>& words) {
  hxint g = 0, m[4] = {};
  const hxint bw = boundwords(words, g, m);
  Fitsurf start;
  if (bw == 0 || !trailersurf(words, bw + 1, start)) return 1;
  Ordered o;
  Ptedgathered gath;
  // The boundaries are ordered again only for their extent and their error statuses; the curves
  // themselves are not refitted.
  if (const hxint st = order(c, o, gath); st != 0) return st;
  const double used = ptedfittol(tol, o.r);
  std::vector<double> pts;
  for (std::size_t k = 0; k < c.p.size(); ++k) {
    const hxint mk = c.mask[k];
    // Only points on the surface and on no boundary pull on the fit. Unlike the boundary points,
    // they are used without snapping.
    if ((mk & surfbit) == 0 || (mk & (bndbit(1) | bndbit(2) | bndbit(3) | bndbit(4))) != 0) continue;
    pts.insert(pts.end(), {c.p[k].x, c.p[k].y, c.p[k].z});
  }
  const hxint np = static_cast<hxint>(pts.size() / 3);
  // The points' first parameters on the starting surface's blended grid,
  // which gives them as (v, u): the pairs are swapped.
  std::vector<double> uv = gridparams(samplegrid(bndsample(start)), pts, 3);
  for (hxint k = 0; k < np; ++k) std::swap(uv[static_cast<std::size_t>(2 * k)], uv[static_cast<std::size_t>(2 * k + 1)]);
  Fitsurf f = start;
  Fitoutcome res{};
  // With no interior points the loop is skipped, and the starting surface is written out as the
  // fitted one.
  res.reached = true;
  // Three passes, the points projected again onto each fitted surface.
  for (int pass = 0; pass < 3 && np > 0; ++pass) {
    res = fitrefine(f, uv.data(), pts.data(), np, used);
    // Leaving before the projection keeps uv as the last refinement left it, and those values are
    // stored with the points. If the grid cannot be made, the latest fit stands in the same way.
    if (pass == 2) break;
    Sampcaps caps;
    Fitgrid grid;
    if (surfgrid(f, 2.5e-5, caps, grid) != surfgriddone) break;
    uv = gridparams(grid, pts, 3);
  }
  if (!res.reached) return 2;
  Words out;
  // Only the boundary block and the starting surface are kept, so a repeated fit begins from the
  // same start and replaces the earlier result.
  out.w.assign(words.begin(), words.begin() + bw + surfwords(start));
  putsurf(out, f);
  // The data points with their parameters.
  out.i(np);
  for (hxint k = 0; k < np; ++k) {
    for (int d = 0; d < 3; ++d) out.r(pts[static_cast<std::size_t>(3 * k + d)]);
    out.r(uv[static_cast<std::size_t>(2 * k)]);
    out.r(uv[static_cast<std::size_t>(2 * k + 1)]);
  }
  // The display grid: four lines a control-point span each way.
  const hxint nu = std::min<hxint>(4 * (f.nu() - 1) + 1, 101), nv = std::min<hxint>(4 * (f.nv() - 1) + 1, 101);
  // The line counts are stored as reals, and ptedgrid reads them so. It also steps over the 38
  // zero words and both parameter lists, so their lengths are part of the layout.
  out.r(static_cast<double>(nu));
  out.r(static_cast<double>(nv));
  for (int k = 0; k < 38; ++k) out.i(0);
  for (hxint i = 0; i < nu; ++i) out.r(static_cast<double>(i) / static_cast<double>(nu - 1));
  for (hxint j = 0; j < nv; ++j) out.r(static_cast<double>(j) / static_cast<double>(nv - 1));
  std::vector<double> gx, gy, gz;
  for (hxint j = 0; j < nv; ++j)
    for (hxint i = 0; i < nu; ++i) {
      double p[3];
      fitsurfpoint(f, static_cast<double>(i) / static_cast<double>(nu - 1), static_cast<double>(j) / static_cast<double>(nv - 1), p);
      gx.push_back(p[0]);
      gy.push_back(p[1]);
      gz.push_back(p[2]);
    }
  for (const auto* a : {&gx, &gy, &gz})
    for (double v : *a) out.r(v);
  words = std::move(out.w);
  tol = used;
  return 0;
}

// Walks past the boundary block, the starting surface, the fitted surface and the data points to
// reach the grid. After a boundary fit alone there is no second surface and the result is false. d
// is written only once every length has been checked.
bool ptedgrid(const std::vector<std::int64_t>& w, Pteddisplay& d) {
  hxint g = 0, m[4] = {};
  const hxint bw = boundwords(w, g, m);
  Fitsurf s1, s2;
  if (bw == 0 || !trailersurf(w, bw + 1, s1)) return false;
  const hxint at2 = bw + surfwords(s1) + 1;
  if (!trailersurf(w, at2, s2)) return false;
  hxint at = at2 + surfwords(s2);
  if (at > wsize(w)) return false;
  const hxint np = intat(w, at);
  // One word for the count and five for each point: x, y, z, u and v.
  at += 1 + 5 * np;
  if (np < 0 || at + 1 > wsize(w)) return false;
  const double fu = realat(w, at), fv = realat(w, at + 1);
  // Phrased as a negated range so that a value that is not a number is refused too.
  if (!(fu >= 2.0 && fu <= 1e6 && fv >= 2.0 && fv <= 1e6)) return false;
  const hxint nu = std::lround(fu), nv = std::lround(fv);
  at += 2 + 38 + nu + nv;
  if (at - 1 + 3 * nu * nv > wsize(w)) return false;
  d.nu = nu;
  d.nv = nv;
  d.pts.assign(static_cast<std::size_t>(nu * nv), Vec3{});
  for (hxint k = 0; k < nu * nv; ++k) {
    auto& p = d.pts[static_cast<std::size_t>(k)];
    // All the x values come first, then all y, then all z, with the u line running fastest within
    // each.
    p.x = realat(w, at + k);
    p.y = realat(w, at + nu * nv + k);
    p.z = realat(w, at + 2 * nu * nv + k);
  }
  return true;
}

bool ptedcurves(const std::vector<std::int64_t>& w, Bndcurve c[4], hxint& degree) {
  hxint g = 0, m[4] = {};
  if (boundwords(w, g, m) == 0) return false;
  degree = g;
  // The knots start after the five header words. boundwords has already checked that the block
  // fits, so the reads below stay within the words.
  hxint j = 6;
  for (int s = 0; s < 4; ++s) {
    c[s].knots.clear();
    for (hxint k = 0; k < m[s]; ++k) c[s].knots.push_back(realat(w, j++));
  }
  for (int s = 0; s < 4; ++s) {
    c[s].pts.clear();
    for (hxint k = 0; k < 3 * (m[s] - g - 1); ++k) c[s].pts.push_back(realat(w, j++));
  }
  return true;
}

std::vector<std::int64_t> ptedtrailerwords() {
  std::vector<std::int64_t> w;
  const hxint t = ptedtrailer();
  for (hxint j = 1; j <= t; ++j) w.push_back(ptedtrailerint(j));
  return w;
}

hxint ptedfitbound(hxint degree, double& tol) {
  std::vector<std::int64_t> w = ptedtrailerwords();
  const hxint st = fitboundwords(ptedcloud(), degree, tol, w);
  // The stored trailer is replaced only after a successful fit; a failure leaves the previous one
  // in place.
  if (st == 0) ptedsettrailer(w);
  return st;
}

hxint ptedfitsurf(hxint mode, hxint degree, double& tol) {
  // Other modes and degrees give 1, the same status as a trailer without a starting surface. The
  // degree goes no further than this test: the fit starts with the degrees stored in the starting
  // surface.
  if (mode != 1 || degree != 3) return 1;
  std::vector<std::int64_t> w = ptedtrailerwords();
  const hxint st = fitsurfwords(ptedcloud(), tol, w);
  if (st == 0) ptedsettrailer(w);
  return st;
}

}  // namespace hx
