// Points on several surfaces at once: see projisect.h.
#include "geometry/projection/projisect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/settings.h"
#include "core/textfmt.h"
#include "geometry/surfaces/geomset.h"
#include "input/message.h"

namespace hx {

namespace {

// Brings a point onto two or three surfaces at once. projsrf2 and projmulti repeat one pass:
// project the point onto each surface, replace the surfaces by their tangent planes at the feet,
// and move towards the planes' common point. Where normals are nearly parallel that point is
// ill-defined, so they step to the middle of the feet a few times and then minimise the summed
// squared distances through search and powellmin. projcycle finishes an unsettled result by
// projecting onto the surfaces in turn. A projection status above 0 means failure throughout.
constexpr double tiny = smallreal;
constexpr double huge = bigreal;
constexpr double gold = 1.618034;

// One projection onto an entry in global coordinates.
struct Foot {
  Vec3 x, n;
  hxint st = projok;
};
Foot project(Vec3 p, const Srfentry& e, Projnode node, hxint& nwarn) {
  Foot f;
  f.x = p;
  f.st = projentry(f.x, f.n, e, node, nwarn);
  return f;
}

// u - v with every coordinate difference within rel times the larger
// magnitude of the two taken as 0.
Vec3 quietdiff(Vec3 u, Vec3 v, double rel) {
  // Keeps rounding noise out of the gap: with rel 1e-6, 1000.0005 against 1000 differs by 0.0005,
  // below the limit of 0.001, and counts as 0.
  auto c = [rel](double a, double b) {
    const double d = a - b;
    return std::fabs(d) <= rel * std::fmax(std::fabs(a), std::fabs(b)) ? 0.0 : d;
  };
  return {c(u.x, v.x), c(u.y, v.y), c(u.z, v.z)};
}
// The same, relative to the magnitude of u (the new coordinate) alone.
Vec3 quietstep(Vec3 u, Vec3 v, double rel) {
  auto c = [rel](double a, double b) {
    const double d = a - b;
    return std::fabs(d) <= rel * std::fabs(a) ? 0.0 : d;
  };
  return {c(u.x, v.x), c(u.y, v.y), c(u.z, v.z)};
}

hxint budget(hxint niter, double factor) {
  // The product is cut to a whole number and raised to at least 10: 4 passes at a factor of 1.5
  // give 6, hence 10.
  const hxint n = static_cast<hxint>(static_cast<double>(niter) * factor);
  return n > 10 ? n : 10;
}

double scaleof(Vec3 p, double sizeref) {
  // sizeref serves only for a point practically at the origin, where a tolerance relative to the
  // coordinates would shrink to nothing.
  const double s = maxabs(p);
  return s < tiny ? sizeref : s;
}

bool diverged(Vec3 p) {
  return std::fabs(p.x) >= huge || std::fabs(p.y) >= huge || std::fabs(p.z) >= huge;
}

void nodewarning(Projnode node) {
  putmsgtext(" warning   at node i=" + fmti(node.i, 6) + ", j=" + fmti(node.j, 6) + ", k=" +
             fmti(node.k, 6) + " in part " + fmti(parmget(parm::nparts), 6));
}
void errwarning(double err) {
  putmsgtext(" warning   with approximate numerical error of " + fmtpe(err, 13, 5, 'D'));
}

// The search's objective along the line base + t dir.
struct Line {
  // dir keeps its length, so t counts in multiples of it.
  Vec3 base, dir;
  Vec3 at(double t) const { return base + t * dir; }
};

// degenerate means that the parabola through the three points has no usable vertex, and linemin
// then leaves the point where it is. After failed, st holds the projection's status.
enum class Bracket { ok, degenerate, failed };

// Golden-ratio bracketing of a minimum on the line through pa and pb.
Bracket minbracket(Vec3 pa, Vec3 pb, Line& line, double t[3], double f[3],
                   std::span<const Srfentry> list, hxint& st) {
  double fa = 0.0, fb = 0.0;
  if ((st = srfdistsum(fa, pa, list)) != 0) return Bracket::failed;
  if ((st = srfdistsum(fb, pb, list)) != 0) return Bracket::failed;
  // The swap makes the search run downhill from pa to pb. Basing the line at pb then puts pa at t
  // = -1, pb at 0 and the first trial at 1.618034.
  if (fb > fa) {
    std::swap(pa, pb);
    std::swap(fa, fb);
  }
  line = {pb, pb - pa};
  double ta = -1.0, tb = 0.0, tc = gold, fc = 0.0;
  auto eval = [&](double tt, double& ff) { return (st = srfdistsum(ff, line.at(tt), list)) == 0; };
  if (!eval(tc, fc)) return Bracket::failed;
  // While the far end is not above the middle, the minimum may lie beyond it. For f = (t - 3)^2
  // the first values are 16, 9 and 1.91, the parabola gives u = 3 and the next trial is 5.236, so
  // the loop ends with the bracket 1.618, 3, 5.236.
  while (fb >= fc) {
    if (std::fabs(ta - tb) <= 1e-6 * std::fmax(std::fabs(ta), std::fabs(tb))) break;
    const double r = (tb - ta) * (fb - fc);
    const double q = (tb - tc) * (fb - fa);
    const double num = (tb - tc) * q - (tb - ta) * r;
    const double den = 2.0 * (q - r);
    // Three values on a straight line, or all equal, give no usable vertex; the test also keeps
    // den = 0 out of the division.
    if (std::fabs(den) <= 1e-10 * std::fabs(num)) {
      t[0] = ta, t[1] = tb, t[2] = tc;
      f[0] = fa, f[1] = fb, f[2] = fc;
      return Bracket::degenerate;
    }
    double u = tb - num / den;
    const double ulim = tb + 100.0 * (tc - tb);
    double fu = 0.0;
    // With u between tb and tc, a value below fc brackets the minimum between tb and tc, and one
    // above fb brackets it between ta and u. Otherwise a golden step follows.
    if ((tb - u) * (u - tc) > 0.0) {
      if (!eval(u, fu)) return Bracket::failed;
      if (fu < fc) {
        ta = tb, fa = fb;
        tb = u, fb = fu;
        break;
      }
      if (fu > fb) {
        tc = u, fc = fu;
        break;
      }
      u = tc + gold * (tc - tb);
      if (!eval(u, fu)) return Bracket::failed;
    } else if ((tc - u) * (u - ulim) > 0.0) {
      if (!eval(u, fu)) return Bracket::failed;
      if (fu < fc) {
        tb = tc, tc = u;
        u = tc + gold * (tc - tb);
        fb = fc, fc = fu;
        if (!eval(u, fu)) return Bracket::failed;
      }
    } else if ((u - ulim) * (ulim - tc) >= 0.0) {
      u = ulim;
      if (!eval(u, fu)) return Bracket::failed;
    } else {
      u = tc + gold * (tc - tb);
      if (!eval(u, fu)) return Bracket::failed;
    }
    ta = tb, tb = tc, tc = u;
    fa = fb, fb = fc, fc = fu;
  }
  t[0] = ta, t[1] = tb, t[2] = tc;
  f[0] = fa, f[1] = fb, f[2] = fc;
  return Bracket::ok;
}

// Brent's line search inside the bracket; false after a failed projection.
bool brentline(const Line& line, const double t[3], const double f[3],
               std::span<const Srfentry> list, double tol, double& fmin, Vec3& xmin, hxint& st) {
  constexpr double cgold = 0.381966;
  double a = std::fmin(t[0], t[2]), b = std::fmax(t[0], t[2]);
  // x is the best point so far, w the second best and v the previous w. Below, d is the last step
  // and e the one before it.
  double x = t[1], w = t[1], v = t[1];
  double fx = f[1], fw = f[1], fv = f[1];
  double d = 0.0, e = 0.0;
  for (int it = 0; it < 100; ++it) {
    const double xm = 0.5 * (a + b);
    const double tol1 = tol * std::fabs(x) + 1e-10;
    const double tol2 = 2.0 * tol1;
    if (std::fabs(x - xm) <= tol2 - 0.5 * (b - a)) break;
    bool golden = true;
    if (std::fabs(e) > tol1) {
      const double r = (x - w) * (fx - fv);
      double q = (x - v) * (fx - fw);
      double p = (x - v) * q - (x - w) * r;
      q = 2.0 * (q - r);
      if (q > 0.0) p = -p;
      q = std::fabs(q);
      const double etemp = e;
      e = d;
      // The parabola is taken only when its step is shorter than half the step before last and
      // lands inside a..b; otherwise the interval might shrink too slowly or be left.
      if (!(std::fabs(p) >= std::fabs(0.5 * q * etemp) || p <= q * (a - x) || p >= q * (b - x))) {
        d = p / q;
        const double u = x + d;
        if (u - a < tol2 || b - u < tol2) d = xm - x >= 0.0 ? tol1 : -tol1;
        golden = false;
      }
    }
    if (golden) {
      e = x >= xm ? a - x : b - x;
      d = cgold * e;
    }
    const double u = std::fabs(d) >= tol1 ? x + d : x + (d >= 0.0 ? tol1 : -tol1);
    double fu = 0.0;
    if ((st = srfdistsum(fu, line.at(u), list)) != 0) return false;
    if (fu <= fx) {
      if (u >= x) a = x;
      else b = x;
      v = w, w = x, x = u;
      fv = fw, fw = fx, fx = fu;
    } else {
      if (u < x) a = u;
      else b = u;
      if (fu <= fw || w == x) {
        v = w, w = u;
        fv = fw, fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u;
        fv = fu;
      }
    }
  }
  fmin = fx;
  xmin = line.at(x);
  return true;
}

// The minimum of the objective on the line through p and p + dir: p and f
// move to it. Bracket::failed with st set after a failed projection.
Bracket linemin(Vec3& p, Vec3 dir, double& f, std::span<const Srfentry> list, hxint& st) {
  Line line;
  double t[3], fv[3];
  const Bracket b = minbracket(p, p + dir, line, t, fv, list, st);
  if (b != Bracket::ok) return b;
  Vec3 xmin;
  if (!brentline(line, t, fv, list, 1e-4, f, xmin, st)) return Bracket::failed;
  p = xmin;
  return Bracket::ok;
}

// The search of the drivers: the objective over the list from p, then, when
// it made no progress, once more in a rotated frame. prev is the last
// search's result; a result away from it resets mode when mode was at
// least resetat.
hxint search(Vec3& q, Vec3 p, double gap, std::span<const Srfentry> list, double ftol, hxint& mode,
             hxint resetat, Vec3& prev) {
  const double h = 10.0 * gap;
  Vec3 dirs[3] = {{h, 0, 0}, {0, h, 0}, {0, 0, h}};
  Vec3 s0 = p;
  hxint s = powellmin(s0, dirs, list, 10, ftol);
  // powellmin overwrites its directions, so the second try brings its own set, three perpendicular
  // vectors of length h, and starts where the first one stopped.
  if (s == 2) {
    Vec3 rot[3] = {h * Vec3{0.707106, -0.5, -0.5}, h * Vec3{0.0, -0.707106, 0.707106},
                   h * Vec3{0.707106, 0.5, 0.5}};
    s = powellmin(s0, rot, list, 10, ftol);
  }
  // The drivers count their searches in mode. A coordinate that moved by more than 0.1 percent
  // since the last result shows that the search still gets somewhere, so the count starts again.
  if (s == 0 && mode >= resetat) {
    auto moved = [](double a, double b) { return std::fabs(a - b) > 0.001 * std::fabs(a); };
    if (moved(s0.x, prev.x) || moved(s0.y, prev.y) || moved(s0.z, prev.z)) mode = 0;
  }
  prev = s0;
  q = s0;
  return s;
}

double anchorweight(double gap, Vec3 p0, Vec3 p) {
  // The anchor counts fully up to a distance of gap / 2.5 from the start and fades beyond it: gap
  // 0.1 at distance 1 gives 0.1 / 2.5 = 0.04. At distance 0 the result is 1, without a division.
  double d0 = norm(p0 - p);
  if (d0 > 0.0) d0 *= 2.5;
  return gap >= d0 ? 1.0 : gap / d0;
}

}  // namespace

Srfentry anchorentry(Vec3 point, double weight) {
  // Type 0 marks the anchor for srfdistsum, which adds it without a projection; the drivers leave
  // it out of the lists they give to projcycle.
  Srfentry e;
  e.type = 0;
  e.p[0] = point.x, e.p[1] = point.y, e.p[2] = point.z;
  e.p[3] = weight;
  return e;
}

hxint plane3x(Vec3& x, Vec3 p1, Vec3 n1, Vec3 p2, Vec3 n2, Vec3 p3, Vec3 n3) {
  // For unit normals det is the volume they span, near 0 when two planes are parallel or all three
  // normals lie in one plane. x is untouched when 1 is returned.
  const double det = dot(n1, cross(n2, n3));
  if (std::fabs(det) <= 1e-7) return 1;
  const double d1 = dot(n1, p1), d2 = dot(n2, p2), d3 = dot(n3, p3);
  // Cramer's rule: the numerators of x, y and z.
  const Vec3 c1{n1.x, n2.x, n3.x}, c2{n1.y, n2.y, n3.y}, c3{n1.z, n2.z, n3.z}, r{d1, d2, d3};
  const double nx = dot(r, cross(c2, c3));
  const double ny = dot(c1, cross(r, c3));
  const double nz = dot(c1, cross(c2, r));
  const double ad = std::fabs(det);
  // Guards the divisions against overflow; the negated form makes a NaN return 1 as well.
  if (!(ad > tiny * std::fabs(nx)) || !(ad > tiny * std::fabs(ny)) || !(ad > tiny * std::fabs(nz)))
    return 1;
  x = {nx / det, ny / det, nz / det};
  return 0;
}

hxint planelinefoot(Vec3& x, Vec3 y, Vec3 p1, Vec3 n1, Vec3 p2, Vec3 n2) {
  // l runs along the common line of the planes. A third plane through p1 across l gives plane3x
  // one definite point x0 of that line, from which the foot of y is measured.
  Vec3 l = cross(n1, n2);
  if (norm2(l) == 0.0) return 1;
  l = unit(l);
  Vec3 x0;
  if (plane3x(x0, p1, n1, p2, n2, p1, l) != 0) return 1;
  x = x0 + dot(y - x0, l) * l;
  return 0;
}

double projcycle(Vec3& x, hxint niter, std::span<const Srfentry> list, double tol) {
  hxint nwarn = 0;
  const hxint sweeps = static_cast<hxint>(static_cast<double>(niter) * accbudget());
  double prevpath = 0.0;
  for (hxint sw = 0; sw < sweeps; ++sw) {
    const Vec3 start = x;
    double path = 0.0;
    for (const Srfentry& e : list) {
      const Foot f = project(x, e, {}, nwarn);
      if (f.st > 0) continue;
      path += norm(quietstep(f.x, x, 1e-6));
      x = f.x;
    }
    const Vec3 d = quietstep(x, start, 1e-6);
    if (norm(d) <= tol) break;
    // When a sweep's path is shorter than the last one, x goes a little further along the sweep's
    // net move: paths of 4 and then 2 add 0.1 * 2 / 4 = 0.05 of it. The first sweep has prevpath 0
    // and adds nothing.
    if (prevpath > path) x = x + (0.1 * path / prevpath) * d;
    prevpath = path;
  }
  // The result is the largest distance left, measured with x held still. Surfaces that fail to
  // project do not count, so 0 alone does not show that x lies on all of them.
  double resid = 0.0;
  for (const Srfentry& e : list) {
    const Foot f = project(x, e, {}, nwarn);
    if (f.st <= 0) resid = std::fmax(resid, norm(quietstep(f.x, x, 1e-6)));
  }
  return resid;
}

hxint srfdistsum(double& f, Vec3 x, std::span<const Srfentry> list) {
  f = 0.0;
  hxint nwarn = 0;
  for (const Srfentry& e : list) {
    if (e.type == 0) {
      f += e.p[3] * e.p[3] * norm2(x - e.origin());
      continue;
    }
    const Foot ft = project(x, e, projquiet, nwarn);
    if (ft.st > 0) return ft.st;
    // For a clamped foot only the distance from its tangent plane counts, so that the surface's
    // boundary does not itself pull the point.
    if (ft.st == projclamped) {
      const double d = dot(ft.n, x - ft.x);
      f += d * d;
    } else {
      f += norm2(ft.x - x);
    }
  }
  return 0;
}

// Minimises along three directions in turn and takes in the net move of a round when that pays.
// Returns 0 after progress, 2 when the sum fell by no more than the relative ftol, else the status
// of a failed projection. dirs is overwritten.
hxint powellmin(Vec3& x, Vec3 dirs[3], std::span<const Srfentry> list, hxint itmax, double ftol) {
  double f = 0.0;
  hxint st = srfdistsum(f, x, list);
  if (st != 0) return st;
  const double f0 = f;
  Vec3 pt = x;
  for (hxint it = 1;; ++it) {
    const double fp = f;
    double del = 0.0;
    int ibig = -1;
    for (int j = 0; j < 3; ++j) {
      const Vec3 to = x + dirs[j];
      // A direction too short to change x would give the line search two equal points.
      if (to.x == x.x && to.y == x.y && to.z == x.z) continue;
      const double fj0 = f;
      if (linemin(x, dirs[j], f, list, st) == Bracket::failed) return st;
      if (std::fabs(fj0 - f) > del) {
        del = std::fabs(fj0 - f);
        ibig = j;
      }
    }
    if (2.0 * std::fabs(fp - f) <= ftol * (std::fabs(fp) + std::fabs(f)) || it >= itmax) break;
    const Vec3 e = 2.0 * x - pt;
    const Vec3 xi = x - pt;
    pt = x;
    double fe = 0.0;
    if ((st = srfdistsum(fe, e, list)) != 0) return st;
    if (fe >= fp) continue;
    const double t1 = fp - f - del;
    // Powell's test of whether the net move deserves its own line search: fp = 10, f = 4, fe = 3
    // and del = 5 give 10 - 245, which is negative, so the search is made.
    if (2.0 * (fp - 2.0 * f + fe) * t1 * t1 - del * (fp - fe) * (fp - fe) >= 0.0) continue;
    const Vec3 old = x;
    const Bracket b = linemin(x, xi, f, list, st);
    if (b == Bracket::failed) return st;
    if (b == Bracket::ok) {
      // The direction that lowered the sum most makes way, since the net move largely contains it;
      // keeping both could leave the three directions nearly dependent.
      if (ibig >= 0) dirs[ibig] = x - old;
    } else if (ibig < 0) {
      return 2;
    }
  }
  if (ftol * (std::fabs(f) + std::fabs(f0)) >= 2.0 * std::fabs(f0 - f)) return 2;
  return 0;
}

void projsrf2(Vec3& xyz, const Srfentry& sa, const Srfentry& sb, hxint niter, double sizeref,
              Projnode node, hxint& nwarn, hxint& bflag) {
  bflag = 0;
  const double acc = geomset().acclevel;
  const hxint itmax = budget(niter, accbudget());
  const double reltol = 1e-6 / acc;
  const double ftol = 2.5e-7 / acc;
  const Vec3 p0 = xyz;
  // The constraint list of the search: A, B and the anchor at the start.
  std::array<Srfentry, 3> list{sa, sb, anchorentry(p0, 0.0)};
  Vec3 p = p0;
  double w = 0.5, wnext = 0.5;
  hxint mode = 0, stall = 0, it = 0;
  double err = 0.0;
  bool dirset = false;
  Vec3 l, a, b, prev;
  Foot fa, fb;
  double scale = 0.0, tol = 0.0, tol0 = 0.0, far = 0.0, nearby = 0.0, c = 0.0, gap = 0.0;
  bool resume = false;  // the extra pass: step 1 skipped
  for (;;) {
    if (!resume) {
      ++it;
      scale = scaleof(p, sizeref);
      tol = tol0 = projsettle * scale / acc;
      far = 0.1 * scale;
      nearby = 0.01 * scale;
      // The share of the full step taken in early passes, 0.5, 0.667, 0.778 and so on if each pass
      // uses one; from pass 6 on the step is taken whole.
      wnext = 1.0 - 0.66666666666666 * (1.0 - w);
    }
    resume = false;
    fa = project(p, sa, node, nwarn);
    if (fa.st > 0) return;
    fb = project(p, sb, node, nwarn);
    if (fb.st > 0) return;
    const bool clamped = fa.st == projclamped || fb.st == projclamped;
    bool estimate = true;  // false: this iteration sets no error and skips the test
    if (it == 1 && clamped) {
      // Boundary start: the point between the two foot points.
      a = fa.x;
      b = fb.x;
      const Vec3 dd = b - a;
      const double d2 = norm2(dd);
      const Vec3 u = p - fa.x;
      const Foot ga = project(b, sa, node, nwarn);
      if (ga.st > 0) return;
      const Foot gb = project(a, sb, node, nwarn);
      if (gb.st > 0) return;
      const double qa = norm2(ga.x - b), qb = norm2(gb.x - a);
      // qa is the squared distance of B's foot from A, qb that of A's foot from B. When the
      // smaller is at most a tenth of d2, the foot already near the other surface is kept and its
      // projection there replaces the other foot.
      if (0.1 * d2 >= std::fmin(qa, qb)) {
        if (qa > qb) b = gb.x;
        else a = ga.x;
      }
      if (d2 <= 0.0) {
        p = 0.5 * (a + b);
      } else {
        const double m = dot(dd, u) / std::sqrt(d2);
        const double u2 = norm2(u);
        if (m <= 0.0) p = a;
        else if (m >= u2) p = b;
        else p = a + (m / u2) * u;
      }
      estimate = false;
    }
    c = std::fabs(dot(fa.n, fb.n));
    if (estimate && clamped && c < 0.91) {
      // Boundary correction: towards the tangent planes at the clamped feet.
      Vec3 sum;
      int m = 0;
      Foot* feet[2] = {&fa, &fb};
      for (int s = 0; s < 2; ++s) {
        Foot& fx = *feet[s];
        if (fx.st != projclamped) continue;
        const Vec3 other = feet[1 - s]->n;
        const Vec3 t = p - dot(fx.n, p - fx.x) * fx.n;
        const Vec3 v = t - fx.x;
        const double vl = norm(v);
        if (!(vl > 0.0)) continue;
        // v is how far p overhangs the clamped foot within the tangent plane. An overhang mostly
        // along the other surface is pulled back; one mostly across it, or one on the last pass,
        // makes t the foot, as if the surface went on flat.
        if (it < itmax && std::fabs(dot(v, other)) / vl < 0.7) {
          sum = sum + v;
          ++m;
        } else {
          fx.x = t;
        }
      }
      if (m >= 1 && norm(sum) > tol) {
        a = fa.x;
        b = fb.x;
        p = p - (1.0 / m) * sum;
        estimate = false;
      }
    }
    if (!estimate) {
      if (it >= itmax) break;
      continue;
    }
    const Vec3 da = quietdiff(fa.x, p, reltol), db = quietdiff(fb.x, p, reltol);
    gap = std::fmax(norm(da), norm(db));
    // At a shallow angle the feet lie close together while the crossing is still far off, so their
    // separation is divided by the sine of the angle: c = 0.98 and feet 0.001 apart give 0.001 /
    // 0.199 = 0.005.
    if (c >= 0.95 && c < 0.99985 && gap <= nearby) gap = std::sqrt(norm2(fb.x - fa.x) / (1.0 - c * c));
    if (gap <= tol) {
      a = fa.x;
      b = fb.x;
      err = gap;
    } else {
      const Vec3 pp = p;
      Vec3 q;
      hxint s = 0;
      if (c < 0.95) {
        mode = 0;
        if (!(dirset && clamped)) {
          l = cross(fa.n, fb.n);
          if (norm2(l) == 0.0) {
            xyz = p;
            return;
          }
          l = unit(l);
          dirset = true;
        }
        a = fa.x;
        b = fb.x;
        // The plane through p across l picks the point nearest p on the line where the tangent
        // planes meet.
        s = plane3x(q, a, fa.n, b, fb.n, p, l);
      } else {
        const double big = 1e-4 * std::fmax(maxabs(fa.x), maxabs(fb.x));
        if (gap <= big && !dirset) {
          a = fa.x;
          b = fb.x;
          s = 2;
        } else {
          const Vec3 ua = fa.x - p, ub = fb.x - p;
          // For a foot further off than far, the direction from p to it stands in for the normal,
          // except with projnearedge.
          const Vec3 va = fa.st == projnearedge || norm(ua) <= far ? fa.n : unit(ua);
          const Vec3 vb = fb.st == projnearedge || norm(ub) <= far ? fb.n : unit(ub);
          Vec3 lt = cross(va, vb);
          if (norm2(lt) > 0.0498) {
            mode = 0;
            a = fa.x;
            b = fb.x;
            if (!(dirset && !clamped)) lt = unit(lt);
            l = lt;
            s = plane3x(q, a, fa.n, b, fb.n, p, l);
          } else if (mode < 3) {
            if (fa.st == projclamped && fb.st == projclamped) {
              a = p - dot(fa.n, p - fa.x) * fa.n;
              b = p - dot(fb.n, p - fb.x) * fb.n;
            } else {
              a = fa.x;
              b = fb.x;
            }
            s = 2;
            // Three such midpoint steps are allowed before the search takes over; a pass with
            // clearly crossing normals sets the count back to 0.
            ++mode;
          } else {
            a = fa.x;
            b = fb.x;
            dirset = false;
            list[2] = anchorentry(p0, anchorweight(gap, p0, p));
            s = search(q, p, gap, list, ftol, mode, 5, prev);
            ++mode;
          }
        }
      }
      if (s != 0) {
        p = 0.5 * (a + b);
      } else if (it < 6) {
        p = (1.0 - w) * p + w * q;
        w = wnext;
      } else {
        p = q;
      }
      if (diverged(p)) {
        p = pp;
        ++nwarn;
        putmsgtext(" warning - numerical error when intersecting 2 surfaces");
        nodewarning(node);
        errwarning(err);
        if (c > 0.95) putmsgtext(" warning   surfaces are nearly tangent");
      }
      const double step = norm(quietstep(p, pp, reltol));
      stall = step > 0.0 ? 0 : stall + 1;
      const double e = std::fmax(step, gap);
      // Here the error need not fall steadily, so the smallest is kept, and a pass without
      // improvement sets mode to 16, which ends the loop.
      if (mode > 1) {
        if (e >= err) mode = 16;
        err = std::fmin(err, e);
      } else {
        err = e;
      }
    }
    if (it < itmax && err > tol0 && mode < 16 && stall < 3) continue;
    if (c < 0.95 && it < 6) {
      // One more pass without relaxation, to the tolerance of a tenth of the gap.
      tol = std::fmin(tol, 0.1 * gap);
      // Pass 6 switches the relaxation off, and the smaller tol keeps a non-zero gap from being
      // accepted without another step. tol0 still decides whether the result has settled.
      it = 6;
      resume = true;
      continue;
    }
    break;
  }
  xyz = p;
  if (err > tol0 && fa.st != projclamped && fb.st != projclamped) {
    const Srfentry pair[2] = {sa, sb};
    err = projcycle(xyz, 100, pair, tol);
  }
  if (it > 1 && err > 0.001 * scale && nwarn < 10 && node.i > 0) {
    ++nwarn;
    putmsgtext(" warning - numerical error when intersecting 2 surfaces");
    nodewarning(node);
    errwarning(err);
    if (c > 0.95) putmsgtext(" warning   surfaces are nearly tangent");
  }
  bflag = fa.st == projclamped || fb.st == projclamped ? 1 : 0;
}

void projmulti(Vec3& xyz, const Srfentry& s1, const Srfentry& s2, const Srfentry& s3, hxint niter,
               double sizeref, Projnode node, hxint& nwarn) {
  const double acc = geomset().acclevel;
  const hxint itmax = budget(4 * niter, accbudget());
  const double reltol = 1e-6 / acc;
  const double ftol = 2.5e-7 / acc;
  const Vec3 p0 = xyz;
  std::array<Srfentry, 4> list{s1, s2, s3, anchorentry(p0, 0.0)};
  const Srfentry* surf[3] = {&s1, &s2, &s3};
  Vec3 p = p0, prev;
  double w = 0.5;
  hxint count = 0, stall = 0, it = 0;
  double err = 0.0, scale = 0.0, tol = 0.0, tol0 = 0.0, gap = 0.0;
  Foot f[3];
  Vec3 wk[3];  // the working points: the feet, or the tangent-plane points of clamped feet
  bool anytangent = false;
  bool resume = false;
  for (;;) {
    if (!resume) {
      ++it;
      scale = scaleof(p, sizeref);
      tol = tol0 = projsettle * scale / acc;
    }
    resume = false;
    for (int s = 0; s < 3; ++s) {
      f[s] = project(p, *surf[s], node, nwarn);
      if (f[s].st > 0) return;
      wk[s] = f[s].st == projclamped ? p - dot(f[s].n, p - f[s].x) * f[s].n : f[s].x;
    }
    // The gap compares the working points with one another, not with p as projsrf2 does.
    gap = std::fmax(norm(quietdiff(wk[1], wk[0], reltol)),
                    std::fmax(norm(quietdiff(wk[2], wk[0], reltol)),
                              norm(quietdiff(wk[2], wk[1], reltol))));
    // The pairs (1,2), (1,3), (2,3) and whether each is nearly tangent.
    const int pair[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    bool tangent[3];
    int ntangent = 0;
    for (int q = 0; q < 3; ++q) {
      tangent[q] = std::fabs(dot(f[pair[q][0]].n, f[pair[q][1]].n)) >= 0.998;
      if (tangent[q]) ++ntangent;
    }
    anytangent = ntangent > 0;
    if (gap <= tol) {
      err = gap;
    } else {
      const Vec3 pp = p;
      const Vec3 mean = (1.0 / 3.0) * (wk[0] + wk[1] + wk[2]);
      double big = 0.0;
      for (const Vec3& v : wk) big = std::fmax(big, maxabs(v));
      big *= 1e-4;
      Vec3 q;
      hxint s = 0;
      bool direct = false;
      if (!anytangent) {
        count = 0;
        if (gap <= big) {
          s = 2;
        } else {
          // This fails when the three normals lie in one plane, as with three walls parallel to
          // one axis, even if no two are parallel.
          s = plane3x(q, wk[0], f[0].n, wk[1], f[1].n, wk[2], f[2].n);
          if (s != 0) {
            // The feet of the start point on the three lines where pairs meet.
            Vec3 sum;
            s = 0;
            for (int k = 0; k < 3 && s == 0; ++k) {
              const int u = pair[k][0], v = pair[k][1];
              Vec3 x;
              s = planelinefoot(x, p0, wk[u], f[u].n, wk[v], f[v].n);
              sum = sum + x;
            }
            if (s == 0) q = (1.0 / 3.0) * sum;
          }
        }
      } else if (gap <= 0.01 * big) {
        s = 2;
      } else if (count < 3) {
        Vec3 k;
        if (ntangent == 1) {
          int t = 0;
          while (!tangent[t]) ++t;
          // The indices 0, 1 and 2 add up to 3, so the tangent pair 0 and 2 leaves u = 1.
          const int a = pair[t][0], b = pair[t][1], u = 3 - a - b;
          const bool ca = f[a].st == projclamped, cb = f[b].st == projclamped;
          // If just one of the pair is clamped, its foot is used, else the midpoint. Dropping that
          // onto the tangent plane of the third surface, which crosses both clearly, gives the
          // step.
          Vec3 k0 = ca == cb ? 0.5 * (wk[a] + wk[b]) : (ca ? f[a].x : f[b].x);
          k = k0 - dot(k0 - wk[u], f[u].n) * f[u].n;
        } else {
          int nclamped = 0, which = 0;
          Vec3 csum;
          for (int t = 0; t < 3; ++t)
            if (f[t].st == projclamped) {
              ++nclamped;
              which = t;
              csum = csum + wk[t];
            }
          if (nclamped == 1) k = f[which].x;
          else if (nclamped == 2) k = 0.5 * csum;
          else k = mean;
        }
        p = k;
        direct = true;
        ++count;
      } else {
        list[3] = anchorentry(p0, anchorweight(gap, p0, p));
        // count is at least 3 here and ends the loop at 6, unless search finds its result still
        // moving and resets it.
        s = search(q, p, gap, list, ftol, count, 5, prev);
        ++count;
      }
      if (!direct) {
        if (s != 0) {
          p = mean;
        } else if (it < 6) {
          p = (1.0 - w) * p + w * q;
          w = 1.0 - 0.66666666666666 * (1.0 - w);
        } else {
          p = q;
        }
      }
      const double step = norm(quietstep(p, pp, reltol));
      stall = step > 0.0 ? 0 : stall + 1;
      err = std::fmax(step, gap);
    }
    if (it < itmax && err > tol0 && count < 6 && stall <= 3) continue;
    if (!anytangent && it < 6) {
      tol = std::fmin(tol, 0.1 * gap);
      // Any value from 6 up takes the full step; the resumed pass skips the increment and keeps
      // the tightened tol.
      it = 8;
      resume = true;
      continue;
    }
    break;
  }
  xyz = p;
  if (err > tol0 && f[0].st != projclamped && f[1].st != projclamped && f[2].st != projclamped) {
    const Srfentry three[3] = {s1, s2, s3};
    err = projcycle(xyz, 100, three, tol);
  }
  if (it > 1 && err > 0.001 * scale && nwarn < 10) {
    ++nwarn;
    putmsgtext(" warning - numerical error when intersecting 3 surfaces");
    nodewarning(node);
    errwarning(err);
  }
}

void projsrfavg(Vec3& x, hxint nsweeps, std::span<const Srfentry> list) {
  hxint nwarn = 0;
  for (hxint sw = 0; sw < nsweeps; ++sw) {
    // All feet are taken from the same x, so unlike in projcycle no surface has the last word:
    // from (4, 2) the planes x = 0 and y = 0 give (0, 2) and (4, 0), and the mean (2, 1).
    Vec3 sum;
    hxint n = 0;
    for (const Srfentry& e : list) {
      const Foot f = project(x, e, {}, nwarn);
      if (f.st > 0) continue;
      sum = sum + f.x;
      ++n;
    }
    // Without a successful projection there is no mean to form, and x stays as the last sweep left
    // it.
    if (n == 0) return;
    x = (1.0 / static_cast<double>(n)) * sum;
  }
}

}  // namespace hx
