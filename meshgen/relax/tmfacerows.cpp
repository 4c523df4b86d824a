// The row kernel of the Cartesian face sweeps: see tmfacerows.h. Every
// operation is the one the node-by-node form does, in its order (no fused
// or reordered arithmetic), so that the two agree to the last bit. Built
// with square roots that set no errno and with comparisons that may be
// worked out whether or not they are needed (no floating-point trap is ever
// enabled), so that the loop vectorizes; neither changes a result.
#include "meshgen/relax/tmfacerows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/realarr.h"

namespace hx {

namespace {

// The relative size below which a metric sum counts as vanished.
constexpr double tiny = 3.16e-18;

// The difference from a to b, 0 within the relative and the absolute
// tolerance (a Cartesian node difference: within either is within the
// larger).
inline double tolerated(double a, double b, double tol) {
  const double e = b - a;
  const double big = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(e) <= std::max(5e-7 * big, tol) ? 0.0 : e;
}

inline double dot(double ax, double ay, double az, double bx, double by, double bz) {
  return ax * bx + ay * by + az * bz;
}

}  // namespace

void Facerows::size(hxint n) {
  if (na == n) return;
  na = n;
  const auto m = static_cast<std::size_t>(n);
  for (auto& r : row)
    for (auto& c : r) c.resize(m);
  for (auto& c : out) c.resize(m);
  fast.resize(m);
  free.assign(m, 0);
  codes.resize(m);
  for (auto& c : ctl) c.resize(m);
}

void Facerows::gather(const Nodegrid& sg, hxint p0, hxint sa, hxint ie) {
  for (int k = 0; k < 3; ++k) {
    double* d = row[ie % 3][k].data();
    const Realout src = sg.c[k];
    if (sa == 1) src.copyout(p0, na, d);
    else
      for (hxint ia = 0; ia < na; ++ia) d[ia] = src(p0 + ia * sa);
  }
}

namespace {

// The kernel of candidates over raw rows: a (row ie - 1), b (ie), c (ie + 1).
// A node whose word in hold is -5 (or -1005 with maskedheld) is held; at
// every other node whose candidate is the answer the candidate goes to ox,
// oy, oz and moved to its word in code. ok is 1 where the node is done
// (held or written); the count of the others is returned.
__attribute__((target_clones("avx512f", "avx2", "default"))) hxint rowkernel(
    hxint na, const adouble* ax, const adouble* ay, const adouble* az, const adouble* bx,
    const adouble* by, const adouble* bz, const adouble* cx, const adouble* cy, const adouble* cz,
    const double* p, const double* q, double w, double tol, adouble* ox, adouble* oy,
    adouble* oz, double* ok, const std::int64_t* hold, std::int64_t* code, bool maskedheld,
    std::int64_t moved) {
  const hxint end = na - 1;
  hxint left = 0;
#pragma omp simd reduction(+ : left)
  for (hxint ia = 1; ia < end; ++ia) {
    const double x0 = cx[ia + 1], y0 = cy[ia + 1], z0 = cz[ia + 1];
    const double x1 = cx[ia], y1 = cy[ia], z1 = cz[ia];
    const double x2 = cx[ia - 1], y2 = cy[ia - 1], z2 = cz[ia - 1];
    const double x3 = bx[ia - 1], y3 = by[ia - 1], z3 = bz[ia - 1];
    const double x4 = ax[ia - 1], y4 = ay[ia - 1], z4 = az[ia - 1];
    const double x5 = ax[ia], y5 = ay[ia], z5 = az[ia];
    const double x6 = ax[ia + 1], y6 = ay[ia + 1], z6 = az[ia + 1];
    const double x7 = bx[ia + 1], y7 = by[ia + 1], z7 = bz[ia + 1];
    const double xc = bx[ia], yc = by[ia], zc = bz[ia];
    // The tangent frame of the diagonals R4 to R0 and R2 to R6.
    double t1x, t1y, t1z, t2x, t2y, t2z;
    bool good = tanframe(tolerated(x4, x0, tol), tolerated(y4, y0, tol), tolerated(z4, z0, tol),
                         tolerated(x2, x6, tol), tolerated(y2, y6, tol), tolerated(z2, z6, tol), 0.0025,
                         t1x, t1y, t1z, t2x, t2y, t2z);
    // The ring in the tangent plane.
    auto tu = [&](double x, double y, double z) { return dot(t1x, t1y, t1z, x - xc, y - yc, z - zc); };
    auto tv = [&](double x, double y, double z) { return dot(t2x, t2y, t2z, x - xc, y - yc, z - zc); };
    const double u0 = tu(x0, y0, z0), u1 = tu(x1, y1, z1), u2 = tu(x2, y2, z2), u3 = tu(x3, y3, z3),
                 u4 = tu(x4, y4, z4), u5 = tu(x5, y5, z5), u6 = tu(x6, y6, z6), u7 = tu(x7, y7, z7);
    const double v0 = tv(x0, y0, z0), v1 = tv(x1, y1, z1), v2 = tv(x2, y2, z2), v3 = tv(x3, y3, z3),
                 v4 = tv(x4, y4, z4), v5 = tv(x5, y5, z5), v6 = tv(x6, y6, z6), v7 = tv(x7, y7, z7);
    const double xa = 0.5 * (u7 - u3), ya = 0.5 * (v7 - v3);
    const double xb = 0.5 * (u1 - u5), yb = 0.5 * (v1 - v5);
    const double alpha = xb * xb + yb * yb;
    const double gamma = xa * xa + ya * ya;
    const double beta = 0.5 * (xa * xb + ya * yb);
    const double sum = std::fabs(alpha + gamma);
    good = good & !((sum <= tiny * std::fabs(alpha)) | (sum <= tiny * std::fabs(beta)) |
                    (sum <= tiny * std::fabs(gamma)));
    // The Winslow point with the controls, weighted against the node.
    const double pc = p[ia], qc = q[ia];
    const double f = 0.5 / (alpha + gamma);
    auto point = [&](double r0, double r1, double r2, double r3, double r4, double r5, double r6,
                     double r7, double c) {
      const double xs = (beta * (-r0 + r2 - r4 + r6) + gamma * ((1.0 + qc) * r1 + (1.0 - qc) * r5) +
                         alpha * ((1.0 - pc) * r3 + (1.0 + pc) * r7)) *
                        f;
      return (1.0 - w) * c + w * xs;
    };
    const double ox0 = point(x0, x1, x2, x3, x4, x5, x6, x7, xc);
    const double oy0 = point(y0, y1, y2, y3, y4, y5, y6, y7, yc);
    const double oz0 = point(z0, z1, z2, z3, z4, z5, z6, z7, zc);
    // Inside the ring: on the right of every edge of it (the ring of a cell
    // that is not folded runs clockwise in the frame of its diagonals), which
    // the node-by-node form takes as inside too; a candidate that is not
    // goes there for its winding number.
    const double x = tu(ox0, oy0, oz0), y = tv(ox0, oy0, oz0);
    const bool right = (ringleft(u0, v0, u1, v1, x, y) < 0.0) & (ringleft(u1, v1, u2, v2, x, y) < 0.0) &
                       (ringleft(u2, v2, u3, v3, x, y) < 0.0) & (ringleft(u3, v3, u4, v4, x, y) < 0.0) &
                       (ringleft(u4, v4, u5, v5, x, y) < 0.0) & (ringleft(u5, v5, u6, v6, x, y) < 0.0) &
                       (ringleft(u6, v6, u7, v7, x, y) < 0.0) & (ringleft(u7, v7, u0, v0, x, y) < 0.0);
    good = good & right;
    const std::int64_t word = hold[ia];
    const bool held = (word == -5) | (maskedheld & (word == -1005));
    const bool put = good & !held;
    ox[ia] = put ? ox0 : ox[ia];
    oy[ia] = put ? oy0 : oy[ia];
    oz[ia] = put ? oz0 : oz[ia];
    code[ia] = put ? moved : code[ia];
    const bool done = good | held;
    ok[ia] = done ? 1.0 : 0.0;
    left += done ? 0 : 1;
  }
  return left;
}

}  // namespace

const double* Facerows::ctlrow(int k, const double* v, hxint cs) {
  if (cs == 1) return v;
  double* d = ctl[k].data();
  for (hxint ia = 0; ia < na; ++ia) d[ia] = v[ia * cs];
  return d;
}

void Facerows::candidates(hxint ie, const double* p, const double* q, hxint cs, double w, double tol) {
  const std::vector<double>* r0 = row[(ie + 2) % 3];
  const std::vector<double>* r1 = row[ie % 3];
  const std::vector<double>* r2 = row[(ie + 1) % 3];
  rowkernel(na, r0[0].data(), r0[1].data(), r0[2].data(), r1[0].data(), r1[1].data(), r1[2].data(),
            r2[0].data(), r2[1].data(), r2[2].data(), ctlrow(0, p, cs), ctlrow(1, q, cs), w, tol, out[0].data(), out[1].data(),
            out[2].data(), fast.data(), free.data(), codes.data(), false, 0);
}

hxint Facerows::direct(const Nodegrid& sg, const Nodegrid& tg, hxint p0, hxint se, const double* p,
                       const double* q, hxint cs, double w, double tol, bool maskedheld, hxint moved) {
  auto row = [&](int k, hxint at) { return reinterpret_cast<const adouble*>(sg.c[k].bytes(at)); };
  auto target = [&](int k) { return reinterpret_cast<adouble*>(tg.c[k].bytes(p0)); };
  return rowkernel(na, row(0, p0 - se), row(1, p0 - se), row(2, p0 - se), row(0, p0), row(1, p0),
                   row(2, p0), row(0, p0 + se), row(1, p0 + se), row(2, p0 + se), ctlrow(0, p, cs),
                   ctlrow(1, q, cs), w, tol,
                   target(0), target(1), target(2), fast.data(), sg.words + (p0 - 1),
                   tg.words + (p0 - 1), maskedheld, moved);
}

}  // namespace hx
