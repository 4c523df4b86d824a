// The frame the quad mesher works in: see qmframe.h.
#include "quadmesh/qmframe.h"

#include <algorithm>
#include <cmath>

#include "input/message.h"
#include "input/warnlimit.h"
#include "meshgen/attach/projcurve.h"
#include "quadmesh/qmregion.h"
#include "quadmesh/srfplaneproj.h"

namespace hx {

namespace {

// The frame's place and axes: its origin and turn, unscaled.
Qmframe placed(const std::vector<Vec3>& pts, Vec3 planenormal) {
  Qmframe f;
  if (pts.empty()) return f;
  Vec3 lo = pts[0], hi = pts[0];
  for (const Vec3& p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  const double width = maxabs(hi - lo);
  if (!(width > 0.0) || !std::isfinite(width)) return f;
  // Each point lies within half the width of the centre, which lies more
  // than 16 widths out: the point and the centre are within a factor two
  // of each other, and their difference is exact.
  const auto centre = [&](double a, double b) {
    const double c = 0.5 * a + 0.5 * b;
    return std::fabs(c) > 16.0 * width ? c : 0.0;
  };
  f.origin = {centre(lo.x, hi.x), centre(lo.y, hi.y), centre(lo.z, hi.z)};
  if (hi.z > lo.z && hi.x == lo.x) f.turn = 1;
  else if (hi.z > lo.z && hi.y == lo.y) f.turn = 2;
  // A plane along none of the axes: its own axes, the first in it along
  // the first chord of the points that is not short beside them (as the
  // plane's net runs), so that the tangent axes, the boxes and the ties of
  // the mesher's steps meet the region as they meet it on z = c.
  const Vec3 nn = planenormal;
  const int along = (nn.x != 0.0) + (nn.y != 0.0) + (nn.z != 0.0);
  if (f.turn != 0 || along < 2 || !std::isfinite(norm2(nn))) return f;
  const Vec3 n = unit(nn);
  double wide = 0.0;
  for (const Vec3& q : pts) wide = std::max(wide, norm(q - pts[0]));
  for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
    const Vec3 d = pts[k + 1] - pts[k], t = d - dot(d, n) * n;
    if (norm(t) > 1e-3 * wide) {
      f.e1 = unit(t), f.e3 = n, f.e2 = cross(n, f.e1);
      f.turn = 3;
      break;
    }
  }
  return f;
}

// Whether the search of srfplaneproj from P (directions a, b, step d on
// surface n) that ended at w and did not settle is truly off: w beside the
// surface or its plane, or off its sphere by more than P's own gap from the
// surface explains, beyond the search's warning bound (a thousandth of the
// coordinates' size).
bool staysoff(Vec3 P, Vec3 a, Vec3 b, double d, hxint n, Vec3 w) {
  const double bound = 0.001 * std::max(maxabs(w), maxabs(P));
  Vec3 fp{}, fw{}, np{}, nw{};
  srfprojnorm(P, n, fp, np);
  srfprojnorm(w, n, fw, nw);
  if (!(norm2(np) > 0.0) || !(norm2(nw) > 0.0)) return true;
  const Vec3 c = cross(a, b);
  const double plane = norm2(c) > 0.0 ? std::fabs(dot(w - P, unit(c))) : 0.0;
  return !(norm(fw - w) <= bound && plane <= bound && std::fabs(norm(w - P) - d) <= norm(fp - P) + bound);
}

}  // namespace

Qmframe qmframeof(const std::vector<Vec3>& pts, Vec3 planenormal) {
  Qmframe f = placed(pts, planenormal);
  if (pts.empty()) return f;
  // Every region is scaled by a power of two (exact) so that its width in
  // the frame's own axes (those of its plane) lies within a factor of the
  // square root of two of 1: a region and its copy scaled by a power of
  // two are the same region in the frame, bit for bit, a copy scaled by
  // any other factor lies within a factor two of it there, and a width
  // given round (1, 2, 10) is no rounding away from the next octave.
  Vec3 lo = f.axes(pts[0] - f.origin), hi = lo;
  for (const Vec3& p : pts) {
    const Vec3 q = f.axes(p - f.origin);
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
  }
  const double width = maxabs(hi - lo);
  if (!(width > 0.0) || !std::isfinite(width)) return f;
  const int e = std::ilogb(width);
  f.scale = std::ldexp(1.0, std::ldexp(width, -e) < std::sqrt(2.0) || e >= 1023 ? e : e + 1);
  f.width = width / f.scale;
  return f;
}

double qmframewidth() { return qmregion.frame.width; }

void qmsrfprojnorm(Vec3 p, hxint n, Vec3& foot, Vec3& normal) {
  const Qmframe& f = qmregion.frame;
  Vec3 q{};
  srfprojnorm(f.world(p), n, q, normal);
  foot = f.local(q);
  normal = f.axes(normal);
}

// The frame only moves, scales by a positive power of two and turns the
// axes (cyclically or by a rotation): directions keep their sense and
// lengths scale alike.
// A search that stays off is said among the first ten of the region's
// fill, and past them only counted: a region may ask for tens of thousands.
// The mesher's points lie on its polygon surface, which stands off the
// program surface by a chord's sag: a step shorter than that gap from such
// a point reaches no point of the surface, and the search ends on the
// surface at the gap's length, as near the step as the surface allows (a
// fragment of a star on a cylinder, moved along the polygons a few
// ten-thousandths at a time, was said to meet numerical errors on a sound
// mesh). Only a search that ends off the surface or its plane, or off its
// sphere by more than the start's gap from the surface, is said.
void qmsrfplaneproj(Vec3 p, Vec3 a, Vec3 b, double d, hxint n, Vec3& q) {
  const Qmframe& f = qmregion.frame;
  Warnlimit& off = quadmesh::qmregion.offsurface;
  const hxint quiet = msgstate.msgquiet;
  const Vec3 P = f.world(p), A = f.unaxes(a), B = f.unaxes(b);
  const double D = f.scale * d;
  Vec3 w{};
  setmsgquiet(1);
  const bool stayed = srfplaneproj(P, A, B, D, n, w);
  setmsgquiet(quiet);
  if (stayed && staysoff(P, A, B, D, n, w)) {
    // Said by the search itself, run again aloud: it ends where it did.
    if (off.take())
      (void)srfplaneproj(P, A, B, D, n, w);
    else
      countmsg(Msgcount::warning);
  }
  q = f.local(w);
}

void qmsrftwoplaneproj(Vec3 p, Vec3 a, Vec3 b, hxint n, double tol, Vec3& q) {
  const Qmframe& f = qmregion.frame;
  Vec3 w{};
  srftwoplaneproj(f.world(p), f.unaxes(a), f.unaxes(b), n, f.scale * tol, w);
  q = f.local(w);
}

}  // namespace hx
