// Offsets of 2D curves: see crv2doffset.h.
#include "geometry/curves2d/crv2doffset.h"

#include <algorithm>
#include <cmath>

#include "core/vecops.h"
#include "geometry/curves/polyproj.h"

namespace hx {

namespace {

struct P2 {
  double x = 0.0, z = 0.0;
};
P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.z + b.z}; }
P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.z - b.z}; }
P2 operator*(double s, P2 a) { return {s * a.x, s * a.z}; }
double len(P2 a) { return std::hypot(a.x, a.z); }
double len2(P2 a) { return a.x * a.x + a.z * a.z; }
P2 unit(P2 a) {
  const double l = len(a);
  return l > 0.0 ? P2{a.x / l, a.z / l} : P2{};
}
P2 left(P2 a) { return {-a.z, a.x}; }
P2 right(P2 a) { return {a.z, -a.x}; }

// The source points, counted from 1.
struct Src {
  const std::vector<double>& v;
  hxint n;
  P2 operator()(hxint k) const { return {v[2 * (k - 1)], v[2 * (k - 1) + 1]}; }
};

void put(std::vector<double>& out, P2 p) {
  out.push_back(p.x);
  out.push_back(p.z);
}
P2 at(const std::vector<double>& out, std::size_t k) { return {out[2 * k], out[2 * k + 1]}; }
void setat(std::vector<double>& out, std::size_t k, P2 p) {
  out[2 * k] = p.x;
  out[2 * k + 1] = p.z;
}

// The first point after point 1 farther than e2 (squared) from it, and the
// last point before point n farther than that from point n; 0 when none.
void ends(const Src& s, double e2, bool squared, hxint& f, hxint& l) {
  auto far = [&](P2 a, P2 b) { return squared ? len2(a - b) > e2 : len(a - b) > e2; };
  f = 0, l = 0;
  for (hxint k = 2; k <= s.n && f == 0; ++k)
    if (far(s(k), s(1))) f = k;
  for (hxint k = s.n - 1; k >= 1 && l == 0; --k)
    if (far(s(k), s(s.n))) l = k;
}

// One end of the walk of the general offset: the foot of a point on the
// source (segment seg, parameter t along it), or on the line of the first
// or last segment extended past the source's end (ext), and the signed
// distance of the point, positive on the right of the source.
struct Foot {
  hxint seg = 1;
  double t = 0.0;
  P2 p;
  bool ext = false;
  double dist = 0.0;
};

double cross(P2 a, P2 b) { return a.x * b.z - a.z * b.x; }

// Completes a foot on the source: one exactly at the first or the last
// vertex moves onto the line of the end segment extended past it.
void footdist(const Src& s, Foot& r, P2 q, hxint f, hxint l) {
  const hxint n = s.n;
  P2 fwd = unit(s(r.seg + 1) - s(r.seg));
  auto extend = [&](P2 o, P2 dirn, bool before) {
    const double along = (q.x - o.x) * dirn.x + (q.z - o.z) * dirn.z;
    r.p = o + (before ? std::min(along, 0.0) : std::max(along, 0.0)) * dirn;
    r.ext = true;
    fwd = dirn;
  };
  if (r.seg == 1 && r.t == 0.0)
    extend(s(1), unit(s(f) - s(1)), true);
  else if (r.seg == n - 1 && r.t == 1.0)
    extend(s(n), unit(s(n) - s(l)), false);
  r.dist = len(q - r.p);
  if (cross(q - r.p, fwd) < 0.0) r.dist = -r.dist;
}

Foot project(const Src& s, const std::vector<double>& pts, P2 q) {
  Foot r;
  double x = q.x, z = q.z;
  polyclosest(x, z, pts.data(), s.n, r.seg, r.t);
  r.p = {x, z};
  return r;
}

double seglen(const Src& s, hxint k) { return len(s(k + 1) - s(k)); }

// The points of the walk from foot a to foot b over the vertices between
// them, each moved along the right normal of its chord by the offset that
// goes linearly from oa to ob with the length walked.
void walk(const Src& s, double e, const Foot& a, const Foot& b, double oa, double ob,
          std::vector<double>& out) {
  if (a.seg == b.seg) return;
  const bool up = b.seg > a.seg;
  double total = 0.0;
  if (up) {
    total = seglen(s, a.seg) * (1.0 - a.t) + seglen(s, b.seg) * b.t;
    for (hxint k = a.seg + 1; k < b.seg; ++k) total += seglen(s, k);
  } else {
    total = seglen(s, a.seg) * a.t + seglen(s, b.seg) * (1.0 - b.t);
    for (hxint k = b.seg + 1; k < a.seg; ++k) total += seglen(s, k);
  }
  if (a.ext) total += len(a.p - (up ? s(1) : s(s.n)));
  if (b.ext) total += len(b.p - (up ? s(s.n) : s(1)));
  const hxint first = up ? a.seg + 1 : a.seg, last = up ? b.seg : b.seg + 1, step = up ? 1 : -1;
  P2 prev = a.p;
  double run = 0.0;
  for (hxint k = first; up ? k <= last : k >= last; k += step) {
    const P2 v = s(k);
    if (len(v - prev) < e) continue;
    run += len(v - prev);
    const double w = total > 0.0 ? run / total : 0.0;
    const double o = (1.0 - w) * oa + w * ob;
    P2 next = b.p;
    for (hxint j = k + step; up ? j <= last : j >= last; j += step)
      if (len(s(j) - v) > e) {
        next = s(j);
        break;
      }
    const P2 chord = next - prev;
    put(out, len(chord) > 0.0 ? v + o * right(unit(chord)) : v + o * unit(prev - v));
    prev = v;
  }
}

// The crossing of the axis x = 0 on the line through p and q, put in p.
void toaxis(P2& p, P2 q) {
  if (q.x == p.x) return;
  p = {0.0, p.z + (q.z - p.z) * (0.0 - p.x) / (q.x - p.x)};
}

double sign(double v) { return v < 0.0 ? -1.0 : 1.0; }

// An offset of a source that starts (or ends) on the axis begins (or ends)
// where it crosses the axis.
void axiscut(const Src& s, double e, hxint f, hxint l, bool fwd, std::vector<double>& out) {
  const hxint n = s.n;
  auto on = [&](hxint k) { return std::fabs(s(k).x) <= e; };
  auto off = [&](hxint k) { return std::fabs(s(k).x) > e; };
  if ((fwd && on(1) && off(f)) || (!fwd && on(n) && off(l) && off(f))) {
    const double sig = sign(fwd ? s(f).x : s(l).x);
    const std::size_t m = out.size() / 2;
    for (std::size_t k = 1; k < m; ++k)
      if (sig * at(out, k).x > 0.0) {
        P2 p = at(out, k - 1);
        toaxis(p, at(out, k));
        setat(out, k - 1, p);
        out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(2 * (k - 1)));
        break;
      }
  }
  if ((fwd && on(n) && off(l)) || (!fwd && on(1) && off(f))) {
    const double sig = sign(fwd ? s(l).x : s(f).x);
    const std::size_t m = out.size() / 2;
    for (std::size_t k = m - 1; k-- > 0;)
      if (sig * at(out, k).x > 0.0) {
        P2 p = at(out, k + 1);
        toaxis(p, at(out, k));
        setat(out, k + 1, p);
        out.resize(2 * (k + 2));
        break;
      }
  }
}

}  // namespace

hxint crv2dnoffset(const std::vector<double>& pts, double d, hxint dir, double t0x, double t0z,
                   double t1x, double t1z, std::vector<double>& out, Ext2d& ext) {
  out.clear();
  const Src s{pts, static_cast<hxint>(pts.size() / 2)};
  const hxint n = s.n;
  if (n <= 0) return 0;
  const double length = polylen2b(pts.data(), n);
  if (!(length > 0.0)) return 0;
  const double e = 5e-6 * std::max({length, std::fabs(s(1).x), std::fabs(s(1).z)});
  const double e2 = e * e;
  hxint f = 0, l = 0;
  ends(s, e2, true, f, l);
  if (f == 0) f = n;
  if (l == 0) l = 1;
  const P2 t0 = unit({t0x, t0z}), t1 = unit({t1x, t1z});
  const bool fwd = dir == 1;
  // The directions stay those of the source from its first point to its
  // last whichever end the walk starts from, so that both ends and the
  // vertices between lie on one side.
  P2 ab = fwd ? t0 : t1;
  const P2 v0 = fwd ? s(1) : s(n);
  Ext2d src;
  src.add(v0.x, v0.z);
  put(out, v0 + d * left(ab));
  const hxint from = fwd ? f : n + 1 - f, to = fwd ? l : n + 1 - l, step = fwd ? 1 : -1;
  for (hxint k = from; fwd ? k <= to : k >= to; k += step) {
    const P2 v = s(k), nx = s(k + step);
    src.add(v.x, v.z);
    P2 uw = fwd ? nx - v : v - nx;
    if (len2(uw) <= e2) continue;
    uw = unit(uw);
    P2 pq = ab + uw;
    P2 pt;
    if (len2(pq) <= 0.0025) {
      pq = fwd ? ab - uw : uw - ab;
      pt = v + (d / len(pq)) * pq;
    } else {
      pt = v + (d / len(pq)) * left(pq);
    }
    put(out, pt);
    ab = uw;
  }
  const P2 w = fwd ? s(n) : s(1);
  const P2 cg = fwd ? t1 : t0;
  src.add(w.x, w.z);
  const double diag2 = (src.xmax - src.xmin) * (src.xmax - src.xmin) +
                       (src.zmax - src.zmin) * (src.zmax - src.zmin);
  bool shut = false;
  if (len2(s(n) - s(1)) <= 2.5e-11 * diag2) {
    const P2 r = fwd ? unit(s(f) - s(1)) : unit(s(n) - s(l));
    const P2 pq = r + cg;
    if (len(pq) > 0.0) {
      const P2 c = w + (d / len(pq)) * left(pq);
      setat(out, 0, c);
      put(out, c);
      shut = true;
    }
  }
  if (!shut) put(out, w + d * left(cg));
  for (std::size_t k = 0; k < out.size() / 2; ++k) ext.add(out[2 * k], out[2 * k + 1]);
  return static_cast<hxint>(out.size() / 2);
}

hxint crv2doffset(const std::vector<double>& pts, hxint code, double d, double& x1, double& z1,
                  double& x2, double& z2, hxint dir, std::vector<double>& out, Ext2d& ext) {
  out.clear();
  const Src s{pts, static_cast<hxint>(pts.size() / 2)};
  const hxint n = s.n;
  if (n <= 1) return 1;
  const double length = polylen2b(pts.data(), n);
  if (!(length > 0.0)) return 1;
  const double e = 5e-6 * std::max({length, std::fabs(s(1).x), std::fabs(s(1).z)});
  hxint f = 0, l = 0;
  ends(s, e, false, f, l);
  if (f == 0 || l == 0) return 1;
  const bool closed = len(s(n) - s(1)) <= e;
  const bool fwd = dir == 1;
  const double sg = fwd ? 1.0 : -1.0;
  const P2 mid = 0.5 * (s(1) + s(n));
  Foot a, b;  // the feet of the first and of the last point
  bool whole = false;  // the whole closed loop, its ends at one point
  double pd = 0.0, ud = 0.0;  // P and U: the offsets at the two feet
  if (code == 1) {
    P2 p1, p2;
    const P2 c = s(f) - s(l);
    if (closed && len(c) > 0.0) {
      p1 = p2 = mid + (sg * d / len(c)) * left(c);
      whole = true;
    } else {
      p1 = s(1) + sg * d * left(unit(s(f) - s(1)));
      p2 = s(n) + sg * d * left(unit(s(n) - s(l)));
    }
    x1 = p1.x, z1 = p1.z, x2 = p2.x, z2 = p2.z;
    a.seg = 1, a.t = 0.0, a.p = s(1);
    b.seg = n - 1, b.t = 1.0, b.p = s(n);
    pd = ud = -d;
  } else {
    const P2 q1{x1, z1}, q2{x2, z2};
    a = project(s, pts, q1);
    b = project(s, pts, q2);
    auto atshut = [&](const Foot& g) {
      return (g.seg == 1 && g.t < 0.005) || (g.seg == n - 1 && g.t > 0.995);
    };
    const bool loop = closed && atshut(a) && atshut(b);
    if (loop) {
      a.seg = 1, a.t = 0.0, a.p = s(1);
      b.seg = n - 1, b.t = 1.0, b.p = s(n);
    }
    footdist(s, a, q1, f, l);
    footdist(s, b, q2, f, l);
    pd = fwd ? a.dist : -a.dist;
    ud = fwd ? b.dist : -b.dist;
    whole = loop && std::fabs(a.dist - b.dist) <= 1e-4 * (a.dist + b.dist);
    if (b.seg < a.seg) {
      const double p = pd;
      pd = -ud;
      ud = -p;
    }
  }
  // In the order of travel: from the first point for dir 1, else from the
  // last; the offset goes from P to U along a walk up the source, from U to
  // P down it.
  const Foot& fa = fwd ? a : b;
  const Foot& fb = fwd ? b : a;
  const bool up = fb.seg > fa.seg;
  put(out, fwd ? P2{x1, z1} : P2{x2, z2});
  walk(s, e, fa, fb, up ? pd : ud, up ? ud : pd, out);
  put(out, fwd ? P2{x2, z2} : P2{x1, z1});
  if (code == 1) axiscut(s, e, f, l, fwd, out);
  if (whole) {
    const P2 r = sg * right(unit(s(f) - s(l)));
    const P2 c = mid + (0.5 * (pd + ud)) * r;
    setat(out, 0, c);
    setat(out, out.size() / 2 - 1, c);
  }
  for (std::size_t k = 0; k < out.size() / 2; ++k) ext.add(out[2 * k], out[2 * k + 1]);
  return 0;
}

}  // namespace hx
