// Closed 3D curves projected into trimming loops of a surface: see
// crv3dsrfmap.h.
#include "geometry/trimming/crv3dsrfmap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/linsolve.h"
#include "geometry/facets/polytri.h"
#include "geometry/trimming/bndloop.h"

namespace hx {

namespace {

// Indices in this file count from 0, unlike the 1-based at() of bndloop.cpp.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// A segment is cut into at most this many extra points: a jump across a
// seam that the seam pass left would otherwise size the lists.
constexpr hxint maxinsert = 1000;

// What sets the two entry points apart. With iges set, the closedness tests and the clamp of the
// start are skipped, the Newton steps are scaled by su and sv, and r keeps its unit square.
struct Twin {
  bool iges = false;
  double su = 1.0, sv = 1.0;
  double r[4] = {0, 1, 0, 1};
};

double polylen(const std::vector<Vec3>& p) {
  double l = 0.0;
  for (std::size_t k = 1; k < p.size(); ++k) l += norm(p[k] - p[k - 1]);
  return l;
}

// The whole path from curve to loop. out is reset here, but uvbox and box are only widened, so the
// caller must initialise them. What box already holds also enters the seam and thinning
// tolerances.
hxint mapcurve(const std::vector<Vec3>& pts, const Uvstart& start, const Uvderiv& srf, const Twin& tw,
               const Crv3dset& set, Trimbnd& out, double uvbox[4], double box[6]) {
  out = Trimbnd{};
  hxint n = static_cast<hxint>(pts.size());
  if (n < 2) return crv3dopen;
  if (!tw.iges) {
    const double gap3 = norm(pts.back() - pts.front());
    // The end gap must stay below 15% of the curve's length: for a length of 10, a gap of 1.4
    // passes and 1.5 does not. The negated test also refuses a curve of zero length.
    if (!(gap3 < 0.15 * polylen(pts))) return crv3dopen;
  }
  const double umin = tw.r[0], umax = tw.r[1], vmin = tw.r[2], vmax = tw.r[3];
  auto clampu = [&](double u) { return std::clamp(u, umin, umax); };
  auto clampv = [&](double v) { return std::clamp(v, vmin, vmax); };
  std::vector<double>&U = out.u, &V = out.v, &X = out.x, &Y = out.y, &Z = out.z;
  double L = 0.0, deepest = -1.0;
  hxint deep = 0;
  for (hxint k = 0; k < n; ++k) {
    const Vec3& P = pts[at(k)];
    double u = 0, v = 0;
    start(P, u, v);
    Vec3 Q, Su, Sv;
    // At least one step runs whatever maxsteps says, because Q is filled only by the call of srf.
    for (hxint step = 1; step <= std::max<hxint>(set.maxsteps, 1); ++step) {
      if (!tw.iges) u = clampu(u), v = clampv(v);
      srf(u, v, Q, Su, Sv);
      Vec3 N = cross(Su, Sv);
      N = norm(N) > 0.0 ? unit(N) : Vec3{0, 0, 0};
      // The offset d is split as du * Su + dv * Sv + dn * N, so du and dv come from the inverse of
      // these three vectors. dn, the distance off the surface, is not used.
      const double M[9] = {Su.x, Su.y, Su.z, Sv.x, Sv.y, Sv.z, N.x, N.y, N.z};
      double Mi[9];
      // Where the derivatives are parallel or zero, N is zero and the matrix has no inverse. The
      // point then keeps the u, v reached so far.
      if (inv3x3b(M, Mi) != 0) break;
      const Vec3 d = P - Q;
      double du = Mi[0] * d.x + Mi[3] * d.y + Mi[6] * d.z, dv = Mi[1] * d.x + Mi[4] * d.y + Mi[7] * d.z;
      if (tw.iges) du *= tw.su, dv *= tw.sv;
      u = clampu(u + du), v = clampv(v + dv);
      if (std::hypot(du, dv) <= set.newtontol) break;
    }
    U.push_back(u), V.push_back(v), X.push_back(Q.x), Y.push_back(Q.y), Z.push_back(Q.z);
    if (k > 0) L += std::hypot(u - U[at(k - 1)], v - V[at(k - 1)]);
    box[0] = std::min(box[0], Q.x), box[1] = std::max(box[1], Q.x);
    box[2] = std::min(box[2], Q.y), box[3] = std::max(box[3], Q.y);
    box[4] = std::min(box[4], Q.z), box[5] = std::max(box[5], Q.z);
    // The distance to the nearest border of the range. The point with the largest one is the least
    // likely to be on a seam, so the seam pass starts from it.
    const double dd = std::min({std::fabs(u - umin), std::fabs(u - umax), std::fabs(v - vmin), std::fabs(v - vmax)});
    if (dd > deepest) deepest = dd, deep = k;
  }
  if (set.mode == 1) {
    const double dut = 0.01 * (umax - umin), dvt = 0.01 * (vmax - vmin);
    const double tx = 0.01 * (box[1] - box[0]), ty = 0.01 * (box[3] - box[2]), tz = 0.01 * (box[5] - box[4]);
    // Settles on which side of a seam point k belongs, given its neighbour r. Border candidates
    // that give the same model point within 1% of the box are compared, and the one nearest to r
    // in the parameter plane wins. With u from 0 to 1, a point at 0.995 beside a neighbour at 0.02
    // goes to 0.
    auto seam = [&](hxint k, hxint r) {
      const double u = U[at(k)], v = V[at(k)];
      const bool nu = std::fabs(u - umin) <= dut || std::fabs(u - umax) <= dut;
      const bool nv = std::fabs(v - vmin) <= dvt || std::fabs(v - vmax) <= dvt;
      std::vector<std::array<double, 2>> cand;
      if (nu && nv) cand = {{umin, vmin}, {umin, vmax}, {umax, vmin}, {umax, vmax}};
      if (nu) cand.push_back({umin, v}), cand.push_back({umax, v});
      if (nv) cand.push_back({u, vmin}), cand.push_back({u, vmax});
      double best = -1.0, bu = 0, bv = 0;
      for (const auto& c : cand) {
        Vec3 s, su, sv;
        srf(c[0], c[1], s, su, sv);
        if (std::fabs(s.x - X[at(k)]) > tx || std::fabs(s.y - Y[at(k)]) > ty || std::fabs(s.z - Z[at(k)]) > tz)
          continue;
        const double d = std::hypot(c[0] - U[at(r)], c[1] - V[at(r)]);
        if (best < 0.0 || d < best) best = d, bu = c[0], bv = c[1];
      }
      if (best < 0.0) return;
      // A coordinate already within the tolerance of the chosen border keeps its projected value;
      // only a jump to the other side is written.
      if (std::fabs(u - bu) > dut) U[at(k)] = bu;
      if (std::fabs(v - bv) > dvt) V[at(k)] = bv;
    };
    // Both walks lead away from the deepest point, so the neighbour that serves as reference has
    // been settled before it is used.
    for (hxint k = deep - 1; k >= 0; --k) seam(k, k + 1);
    for (hxint k = deep + 1; k < n; ++k) seam(k, k - 1);
  }
  // The mean segment length in the parameter plane, the unit for the closing and refinement steps
  // below.
  double h = L / static_cast<double>(n - 1);
  if (!(h > 0.0) || !std::isfinite(h)) return crv3dopen;
  double gap = std::hypot(U[at(n - 1)] - U[0], V[at(n - 1)] - V[0]);
  if (gap > 0.0 && n >= 3) {
    Segx x;
    // The first and last segments are extended to meet. s and t between -1 and 2 allow up to one
    // segment length beyond either end, and the crossing is taken only inside the range and within
    // h of both end points.
    seginter2d(U[1], V[1], U[0], V[0], U[at(n - 2)], V[at(n - 2)], U[at(n - 1)], V[at(n - 1)], x);
    if ((x.status == 0 || x.status == 2) && x.s > -1 && x.s < 2 && x.t > -1 && x.t < 2 && x.xc >= umin &&
        x.xc <= umax && x.yc >= vmin && x.yc <= vmax && std::hypot(x.xc - U[0], x.yc - V[0]) <= h &&
        std::hypot(x.xc - U[at(n - 1)], x.yc - V[at(n - 1)]) <= h) {
      U[0] = U[at(n - 1)] = x.xc, V[0] = V[at(n - 1)] = x.yc;
      gap = 0.0;
    }
  }
  // A larger gap gets a closing segment of its own, and h is averaged again with it. A smaller one
  // is closed further down by overwriting the last point with the first.
  if (gap > 0.05 * h) {
    U.push_back(U[0]), V.push_back(V[0]), X.push_back(X[0]), Y.push_back(Y[0]), Z.push_back(Z[0]);
    ++n;
    h = (L + gap) / static_cast<double>(n - 1);
  }
  // Refinement: long segments cut evenly in the parameter plane.
  {
    Trimbnd r;
    for (hxint k = 0; k < n; ++k) {
      if (k > 0) {
        const double du = U[at(k)] - U[at(k - 1)], dv = V[at(k)] - V[at(k - 1)];
        // Cuts begin at about 3h, where (3 - 1) * 0.25 = 0.5 rounds to one point. A segment of 9h
        // gets two points and becomes three pieces of 3h. The limit is applied before the cast, so
        // a huge ratio cannot overflow it.
        const double m = std::trunc(std::round((std::hypot(du, dv) / h - 1.0) * 0.25));
        const hxint mk = m > 0.0 ? static_cast<hxint>(std::min(m, static_cast<double>(maxinsert))) : 0;
        for (hxint q = 1; q <= mk; ++q) {
          const double f = static_cast<double>(q) / static_cast<double>(mk + 1);
          const double u = U[at(k - 1)] + f * du, v = V[at(k - 1)] + f * dv;
          Vec3 s, su, sv;
          // Inserted points are evaluated on the surface, so their model coordinates follow it
          // instead of the chord.
          srf(u, v, s, su, sv);
          r.u.push_back(u), r.v.push_back(v), r.x.push_back(s.x), r.y.push_back(s.y), r.z.push_back(s.z);
        }
      }
      r.u.push_back(U[at(k)]), r.v.push_back(V[at(k)]), r.x.push_back(X[at(k)]), r.y.push_back(Y[at(k)]),
          r.z.push_back(Z[at(k)]);
    }
    out = std::move(r);
    n = out.count();
  }
  std::vector<double>&U2 = out.u, &V2 = out.v, &X2 = out.x, &Y2 = out.y, &Z2 = out.z;
  // bndloopcut expects point n to repeat point 1, so the ends are made exactly equal first.
  U2[at(n - 1)] = U2[0], V2[at(n - 1)] = V2[0], X2[at(n - 1)] = X2[0], Y2[at(n - 1)] = Y2[0], Z2[at(n - 1)] = Z2[0];
  // The box is taken before the self-crossings are cut, so it also covers the parts cut away.
  for (hxint k = 0; k < n; ++k) {
    uvbox[0] = std::min(uvbox[0], U2[at(k)]), uvbox[1] = std::max(uvbox[1], U2[at(k)]);
    uvbox[2] = std::min(uvbox[2], V2[at(k)]), uvbox[3] = std::max(uvbox[3], V2[at(k)]);
  }
  bndloopcut(U2, V2, X2, Y2, Z2, n);
  // Thinning of straight stretches, the last point always kept.
  const double tol = 2.0 * set.thin *
                     std::sqrt((box[1] - box[0]) * (box[1] - box[0]) + (box[3] - box[2]) * (box[3] - box[2]) +
                               (box[5] - box[4]) * (box[5] - box[4]));
  // p is the last point kept and w the next slot to write. w never passes k, so the points still
  // to be read are intact.
  hxint p = 0, w = 1;
  for (hxint k = 1; k < n; ++k) {
    bool drop = false;
    if (k < n - 1) {
      const Vec3 Qp{X2[at(p)], Y2[at(p)], Z2[at(p)]}, Qk{X2[at(k)], Y2[at(k)], Z2[at(k)]},
          Qn{X2[at(k + 1)], Y2[at(k + 1)], Z2[at(k + 1)]};
      const Vec3 a = Qk - Qp, b = Qk - Qn;
      const double na = norm(a), nb = norm(b);
      // A point goes when it lies close to the middle of its neighbours and the turn is nearly
      // straight (cosine below -0.94, about 160 degrees). The neighbour behind is the last kept
      // point, not the last dropped one. A coincident neighbour keeps the point, since its angle
      // would divide by zero.
      drop = na > 0.0 && nb > 0.0 && norm(Qk - 0.5 * (Qp + Qn)) < tol && dot(a, b) / (na * nb) < -0.94;
    }
    if (drop) continue;
    U2[at(w)] = U2[at(k)], V2[at(w)] = V2[at(k)], X2[at(w)] = X2[at(k)], Y2[at(w)] = Y2[at(k)],
    Z2[at(w)] = Z2[at(k)];
    p = w++;
  }
  n = std::min(w, n);
  // bndloopcut and the thinning lower only n; the lists get their true length here.
  for (std::vector<double>* l : {&U2, &V2, &X2, &Y2, &Z2}) l->resize(at(n));
  out.secs = {1, n};
  if (!tw.iges) {
    double L2 = 0.0;
    for (hxint k = 1; k < n; ++k) L2 += std::hypot(U2[at(k)] - U2[at(k - 1)], V2[at(k)] - V2[at(k - 1)]);
    // The ends coincide by now, so this refuses a loop whose parameter length is zero.
    const double gap2 = std::hypot(U2[at(n - 1)] - U2[0], V2[at(n - 1)] - V2[0]);
    if (!(gap2 < 0.15 * L2)) return crv3dopen;
  }
  return crv3dok;
}

}  // namespace

hxint crv3dsrfmap(const std::vector<Vec3>& pts, const Uvstart& start, const Uvderiv& srf, const double r[4],
                  const Crv3dset& set, Trimbnd& out, double uvbox[4], double box[6]) {
  Twin tw;
  for (int k = 0; k < 4; ++k) tw.r[k] = r[k];
  return mapcurve(pts, start, srf, tw, set, out, uvbox, box);
}

hxint crv3digesmap(const std::vector<Vec3>& pts, const Uvstart& start, const Uvderiv& srf, double su, double sv,
                   const Crv3dset& set, Trimbnd& out, double uvbox[4], double box[6]) {
  Twin tw;
  tw.iges = true, tw.su = su, tw.sv = sv;
  return mapcurve(pts, start, srf, tw, set, out, uvbox, box);
}

}  // namespace hx
