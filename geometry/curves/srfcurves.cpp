// Curves on surfaces: see srfcurves.h.
#include "geometry/curves/srfcurves.h"

#include <algorithm>
#include <cmath>

#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/srfdata.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

namespace {

// Builds and smooths point lists on a surface, held as flat x, y, z triples whose points are
// counted from 0. gridpathcurve and patchpathcurve alternate two steps: srfrelaxline pulls inner
// points to a blend of their neighbours and projects them, and refinepass adds projected points
// where the path bends away from a chord. gridpathcurve starts from stepped grid paths, while
// patchpathcurve reworks the caller's points in place. projcurvesrf follows a given curve instead,
// refining each projected chord by itself. srfrelaxcurve is a separate relaxation that stops once
// a round moves nothing.
Vec3 at(const std::vector<double>& v, std::size_t k) { return {v[3 * k], v[3 * k + 1], v[3 * k + 2]}; }
void put(std::vector<double>& v, std::size_t k, Vec3 p) {
  v[3 * k] = p.x, v[3 * k + 1] = p.y, v[3 * k + 2] = p.z;
}
void push(std::vector<double>& v, Vec3 p) { v.insert(v.end(), {p.x, p.y, p.z}); }

// A point onto surface s, silently; the projection's status.
hxint onto(const Srfentry& e, Vec3& p) {
  Vec3 nrm;
  hxint nwarn = 10000;
  return projentry(p, nrm, e, projquiet, nwarn);
}

// The distance from p to the line through a and b (to a when they coincide).
double linedist(Vec3 p, Vec3 a, Vec3 b) {
  // The cross product's length is the base |b - a| times the height of p over the line, so
  // dividing by the base leaves the height. A shift of p along the line counts for nothing.
  const Vec3 d = b - a;
  const double dd = norm2(d);
  if (dd == 0.0) return norm(p - a);
  return norm(cross(p - a, d)) / std::sqrt(dd);
}

double polylength(const std::vector<double>& v) {
  double s = 0.0;
  for (std::size_t k = 1; k < v.size() / 3; ++k) s += norm(at(v, k) - at(v, k - 1));
  return s;
}

// One refinement pass of a path on surface e: each segment subdivided
// dyadically in a table of 17 places, a projected middle kept where it lies
// farther than tol from its neighbours' line.
void refinepass(const Srfentry& e, std::vector<double>& pts, double tol) {
  const std::size_t n = pts.size() / 3;
  if (n < 2) return;
  std::vector<double> out;
  push(out, at(pts, 0));
  for (std::size_t k = 0; k + 1 < n; ++k) {
    // Places 1 and 17 hold the segment's ends. h = 8 tries place 9, h = 4 places 5 and 13, h = 2
    // places 3, 7, 11 and 15, and h = 1 the even ones, so a segment gains at most 15 points in a
    // pass.
    Vec3 table[18];
    bool filled[18] = {};
    table[1] = at(pts, k), filled[1] = true;
    table[17] = at(pts, k + 1), filled[17] = true;
    for (int h = 8; h >= 1; h /= 2) {
      bool any = false;
      for (int l = h + 1; l <= 17 - h; l += 2 * h) {
        // A place is tried only between two filled ones, so a half whose middle was not kept is
        // not divided further. Once a level fills nothing, no finer level can, hence the break
        // below.
        if (!filled[l - h] || !filled[l + h]) continue;
        const Vec3 a = table[l - h], b = table[l + h];
        if (norm2(b - a) == 0.0) continue;
        Vec3 m = 0.5 * (a + b);
        (void)onto(e, m);
        if (linedist(m, a, b) > tol) {
          table[l] = m;
          filled[l] = true;
          any = true;
        }
      }
      if (!any) break;
    }
    // Starts at 2 because place 1 is the previous segment's end and already in out; place 17 is
    // always filled.
    for (int l = 2; l <= 17; ++l)
      if (filled[l]) push(out, table[l]);
  }
  pts.swap(out);
}

bool gridtype(hxint t) {
  switch (t) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 9: case 11: case 12: case 13:
    case 14: case 16: case 17: case 18: case 19: case 21: case 22: case 25: return true;
    default: return false;
  }
}

// A path stepping along index a of the grid (a = 0: i over rows j1 and j2;
// a = 1: j over columns i1 and i2), every point the blend of the two lines
// at its fraction of their lengths, projected.
std::vector<double> steppath(const Srfdata& d, const Srfentry& e, int a, hxint i1, hxint j1, hxint i2,
                             hxint j2) {
  auto grid = [&](hxint along, hxint line) { return a == 0 ? d.gridpt(along, line) : d.gridpt(line, along); };
  const hxint from = a == 0 ? i1 : j1, to = a == 0 ? i2 : j2;
  const hxint l1 = a == 0 ? j1 : i1, l2 = a == 0 ? j2 : i2;
  const hxint step = to >= from ? 1 : -1;
  // Arc length along one grid line from the start index to upto, walked in the direction of step,
  // so it also works when to lies below from.
  auto length = [&](hxint line, hxint upto) {
    double s = 0.0;
    for (hxint q = from; q != upto; q += step) s += norm(grid(q + step, line) - grid(q, line));
    return s;
  };
  const double L1 = length(l1, to), L2 = length(l2, to);
  std::vector<double> path;
  for (hxint q = from;; q += step) {
    // When from and to differ, f is 0 at from and 1 at to, so the path leaves on line l1 and
    // arrives on line l2. If half of l1 and 0.3 of l2 are behind, f is 0.4. A line of zero length
    // has no fraction and is left out; with both zero the index fraction serves.
    double f = 0.0;
    const double s1 = length(l1, q), s2 = length(l2, q);
    if (L1 > 0.0 && L2 > 0.0) f = 0.5 * (s1 / L1 + s2 / L2);
    else if (L1 > 0.0) f = s1 / L1;
    else if (L2 > 0.0) f = s2 / L2;
    else f = to == from ? 0.0 : static_cast<double>(q - from) / static_cast<double>(to - from);
    Vec3 p = (1.0 - f) * grid(q, l1) + f * grid(q, l2);
    if (q != from) (void)onto(e, p);
    push(path, p);
    if (q == to) break;
  }
  return path;
}

}  // namespace

void srfrelaxline(std::vector<double>& pts, hxint sweeps, hxint mode, hxint s) {
  const std::size_t n = pts.size() / 3;
  if (n < 3 || s < 1) return;
  const Srfentry e = srfentryof(s);
  for (hxint sw = 0; sw < sweeps; ++sw) {
    // Points of one parity depend only on the other parity, so the order within a half sweep does
    // not matter, and the second half already sees the first half's moves. The two end points are
    // never moved.
    for (const std::size_t start : {std::size_t{2}, std::size_t{1}}) {  // points 3, 5, ... then 2, 4, ...
      for (std::size_t j = start; j + 1 < n; j += 2) {
        const Vec3 a = at(pts, j - 1), p = at(pts, j), b = at(pts, j + 1);
        // The middle, w = 0.5, evens out the spacing. Mode 1 keeps the point's share of the two
        // lengths instead: with la 1 and lb 3, w is 0.25 and the point stays a quarter of the way
        // from a to b. The test leaves 0.5 when both lengths are 0.
        double w = 0.5;
        if (mode == 1) {
          const double la = norm(a - p), lb = norm(b - p);
          if (la + lb > 3.16e-18 * la) w = la / (la + lb);
        }
        Vec3 q = (1.0 - w) * a + w * b;
        (void)onto(e, q);
        put(pts, j, q);
      }
    }
  }
}

std::vector<double> gridpathcurve(hxint s, hxint i1, hxint j1, hxint i2, hxint j2) {
  const Srfdata d = srfdataof(s);
  std::vector<double> none;
  if (!gridtype(d.type) || !d.hasdata || d.kind != Srfkind::grid) return none;
  if (i1 < 1 || i1 > d.nu || j1 < 1 || j1 > d.nv) return none;
  // Only the end indexes are clamped to the grid; a start outside it has already given an empty
  // list.
  i2 = std::clamp<hxint>(i2, 1, d.nu), j2 = std::clamp<hxint>(j2, 1, d.nv);
  const Srfentry e = srfentryof(s);
  const hxint di = std::abs(i2 - i1), dj = std::abs(j2 - j1);
  hxint m1 = 2, m2 = 2;
  // A path with few steps across many lines has long segments, so it gets more pieces for each.
  // With di 2 and dj 10 the path along i has two segments, and m1 = 5 + 2 = 7 cuts each into
  // seven.
  if (di > 0 && dj / di >= 2) m1 = dj / di + 2;
  else if (dj > 0 && di / dj >= 2) m2 = di / dj + 2;
  // The two paths, each relaxed and spread out with its gaps filled.
  auto make = [&](int a, hxint m, hxint sweeps) {
    std::vector<double> p = steppath(d, e, a, i1, j1, i2, j2);
    srfrelaxline(p, sweeps, 0, s);
    std::vector<double> out;
    const std::size_t n = p.size() / 3;
    for (std::size_t k = 0; k < n; ++k) {
      push(out, at(p, k));
      if (k + 1 == n) break;
      for (hxint r = 1; r < m; ++r) {
        const double F = static_cast<double>(r) / static_cast<double>(m);
        Vec3 q = (1.0 - F) * at(p, k) + F * at(p, k + 1);
        (void)onto(e, q);
        push(out, q);
      }
    }
    return out;
  };
  auto kinked = [](const std::vector<double>& p) {
    for (std::size_t k = 1; k + 1 < p.size() / 3; ++k) {
      const Vec3 u = at(p, k) - at(p, k - 1), v = at(p, k + 1) - at(p, k);
      const double a = norm2(u), b = norm2(v);
      if (!(a > 0.0 && b > 0.0)) continue;
      // a and b are squared lengths, so 40 means one segment is about 6.3 times the other.
      // Together with a cosine below 0.25, a turn of more than about 75 degrees, this marks a
      // sudden jump in the path.
      if ((a >= 40.0 * b || b >= 40.0 * a) && dot(u, v) / std::sqrt(a * b) < 0.25) return true;
    }
    return false;
  };
  std::vector<double> p1 = make(0, m1, 50), p2 = make(1, m2, 20);
  // The huge length makes a kinked path lose to one without a kink.
  const double len1 = kinked(p1) ? 3.16e18 : polylength(p1);
  const double len2 = kinked(p2) ? 3.16e18 : polylength(p2);
  std::vector<double> path = len2 < len1 ? p2 : p1;
  const double tol = 0.01 * std::min(len1, len2) / static_cast<double>(path.size() / 3);
  srfrelaxline(path, 20, 0, s);
  refinepass(e, path, tol);
  srfrelaxline(path, 10, 1, s);
  return path;
}

void patchpathcurve(hxint s, std::vector<double>& pts, double tol) {
  const hxint t = srftype(s);
  if (t != 15 && t != 24 && t != 27 && t != 28 && t != 61 && t != 62) return;
  const Srfentry e = srfentryof(s);
  // Relaxing first spreads the points evenly, so that refinepass measures the bending of the path
  // and not its uneven start. Each later round smooths the points just added before the next one
  // judges them.
  srfrelaxline(pts, 20, 0, s);
  for (int pass = 0; pass < 20; ++pass) {
    refinepass(e, pts, tol);
    srfrelaxline(pts, 4, 0, s);
    if (pts.size() / 3 < 2) break;
  }
}

hxint projcurvesrf(hxint s, const std::vector<double>& in, std::vector<double>& out, hxint cap,
                   double factor) {
  out.clear();
  const std::size_t n = in.size() / 3;
  if (n == 0) return projcrv::nopoints;
  if (s < 1 || s > nsurf || srftype(s) < 1) return projcrv::nosurface;
  if (cap < 1) return projcrv::noroom;
  const Srfentry e = srfentryof(s);
  Vec3 lo = at(in, 0), hi = lo;
  for (std::size_t k = 1; k < n; ++k) {
    const Vec3 p = at(in, k);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  const double diag = norm(hi - lo);
  const double tol = factor * (diag == 0.0 ? 1.0 : diag) * geomset().getol;
  const bool composite = e.type == stype::composite;
  // Decides whether a point counts as lying over the surface; for a composite every status does.
  auto projected = [&](hxint st) { return composite || st == 0 || st == -1; };
  auto project = [&](Vec3 p, hxint& st) {
    st = onto(e, p);
    return p;
  };
  // The point where the curve crosses into the surface between a point that
  // does not project (out) and one that does (in), by bisection.
  auto boundary = [&](Vec3 inside, Vec3 outside) {
    // Halves the gap between the two points on the input curve until it is within tol; last is the
    // projection of the latest middle that still projected. A gap of 1 with a tol of 0.01 takes 7
    // halvings. The limit of 200 ends the loop when tol is too small to be reached.
    Vec3 last = inside;
    hxint st = 0;
    for (int k = 0; k < 200 && norm(inside - outside) > tol; ++k) {
      const Vec3 mid = 0.5 * (inside + outside);
      const Vec3 q = project(mid, st);
      if (projected(st)) {
        inside = mid;
        last = q;
      } else {
        outside = mid;
      }
    }
    return last;
  };
  // The start.
  std::size_t first = 0;
  hxint st = 0;
  Vec3 start = project(at(in, 0), st);
  while (!projected(st) && st == projclamped && first + 2 < n) {
    ++first;
    start = project(at(in, first), st);
  }
  if (first > 0 && projected(st)) start = boundary(at(in, first), at(in, first - 1));
  push(out, start);
  // The end.
  std::size_t last = n - 1;
  Vec3 endp = at(in, last);
  hxint est = 0;
  (void)project(endp, est);
  // Drops clamped points from the tail, but never reaches back to first, so the walk keeps at
  // least one point whenever there is one after first.
  while (!projected(est) && est == projclamped && last > first + 1) {
    --last;
    (void)project(at(in, last), est);
  }
  std::vector<Vec3> walk;
  for (std::size_t k = first + 1; k <= last && k < n; ++k) walk.push_back(at(in, k));
  if (last + 1 < n && projected(est)) walk.push_back(boundary(at(in, last), at(in, last + 1)));
  // The walk, each chord refined until its projected middle lies within the
  // tolerance of the chord's middle.
  for (const Vec3 w : walk) {
    const hxint have = static_cast<hxint>(out.size() / 3);
    // out is filled as the walk goes, so after noroom or failed it holds the part of the curve
    // made so far.
    if (cap - have < 2) return projcrv::noroom;
    hxint ps = 0, ms = 0;
    const Vec3 p = project(w, ps);
    if (ps > 0) return projcrv::failed;
    // The chord starts at the last point stored, not at the previous input point, so consecutive
    // chords join.
    const Vec3 a = at(out, out.size() / 3 - 1);
    const Vec3 mid = 0.5 * (a + p);
    const Vec3 pm = project(mid, ms);
    if (ms > 0) return projcrv::failed;
    if (norm(pm - mid) <= tol) {
      push(out, p);
      continue;
    }
    enum : char { fixed, refine, fresh, dropped };
    // The projected middle is off the chord, so it starts as refine and gets a new sample on
    // either side. Bisection works on points already projected, not on the input curve.
    std::vector<Vec3> sp = {a, pm, p};
    std::vector<char> ss = {fixed, refine, fixed};
    for (int pass = 1;; ++pass) {
      std::vector<Vec3> np;
      std::vector<char> ns;
      for (std::size_t k = 0; k < sp.size(); ++k) {
        const bool r = ss[k] == refine;
        if (r && k > 0) {
          hxint q = 0;
          np.push_back(project(0.5 * (sp[k - 1] + sp[k]), q));
          if (q > 0) return projcrv::failed;
          ns.push_back(fresh);
        }
        np.push_back(sp[k]);
        ns.push_back(ss[k] == refine ? static_cast<char>(fixed) : ss[k]);
        if (r && k + 1 < sp.size()) {
          hxint q = 0;
          np.push_back(project(0.5 * (sp[k] + sp[k + 1]), q));
          if (q > 0) return projcrv::failed;
          ns.push_back(fresh);
        }
      }
      // Dropped samples count here as well, since they stay in sp as neighbours. As each pass with
      // a refine sample lengthens the list, this test also bounds the number of passes.
      if (have + static_cast<hxint>(np.size()) > cap) return projcrv::noroom;
      bool anyrefine = false, smooth = false;
      for (std::size_t k = 1; k + 1 < np.size(); ++k) {
        if (ns[k] != fresh) continue;
        const Vec3 chordmid = 0.5 * (np[k - 1] + np[k + 1]);
        if (norm(np[k] - chordmid) > tol) {
          ns[k] = refine;
          anyrefine = true;
          // u and v point from the sample to its neighbours, so a straight run has cosine -1. A
          // sample is smooth when neither side is shorter than 0.3 of the other and the angle
          // between them exceeds about 101 degrees. From pass 6 on only such a sample keeps the
          // loop going; at a sharp break the deviation might never fall below tol.
          const Vec3 u = np[k - 1] - np[k], v = np[k + 1] - np[k];
          const double lu = norm(u), lv = norm(v);
          if (lu > 0.3 * lv && lv > 0.3 * lu && dot(u, v) / (lu * lv) < -0.2) smooth = true;
        } else {
          ns[k] = dropped;
        }
      }
      sp.swap(np);
      ss.swap(ns);
      if (!anyrefine || (pass >= 6 && !smooth)) break;
    }
    // Starts at 1 because sp[0] is the point a, already the last one in out.
    for (std::size_t k = 1; k < sp.size(); ++k)
      if (ss[k] == fixed) push(out, sp[k]);
  }
  return projcrv::made;
}

void srfrelaxcurve(hxint n, double reltol, hxint s, std::vector<double>& pts) {
  const std::size_t m = pts.size() / 3;
  if (m <= 2 || n <= 0) return;
  const Srfentry e = srfentryof(s);
  hxint nwarn = 0;
  for (hxint r = 0; r < n; ++r) {
    bool changed = false;
    for (const std::size_t start : {std::size_t{1}, std::size_t{2}}) {
      for (std::size_t j = start; j + 1 < m; j += 2) {
        const Vec3 A = at(pts, j - 1), P = at(pts, j), B = at(pts, j + 1);
        const double a = norm(P - A), b = norm(B - P);
        // Coinciding neighbours give no ratio to divide by, so the point is left alone.
        if (!(a + b > 0.0)) continue;
        // Keeps the point's share of the two lengths: with a 1 and b 3, q lies a quarter of the
        // way from A to B.
        const Vec3 q = A + (a / (a + b)) * (B - A);
        Vec3 proj = q, nrm;
        (void)projentry(proj, nrm, e, Projnode{0, 0, 0}, nwarn);
        // The limit scales with the shorter neighbouring segment: for lengths 1 and 3 and a reltol
        // of 0.01 it is 0.01. The point stays only if its new place is that close to both the
        // chord and the old place.
        const double limit = std::min(a, b) * reltol;
        if (norm(proj - q) > limit || norm(proj - P) > limit) {
          put(pts, j, proj);
          changed = true;
        }
      }
    }
    if (!changed) break;
  }
}

}  // namespace hx
