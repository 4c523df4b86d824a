// Ring updates of the face relaxations: see ringupdate.h.
#include "meshgen/relax/ringupdate.h"

#include <cmath>
#include <numbers>

namespace hx {

namespace {

// Moves one node to a weighted sum of its ring points, with weights drawn from the shape of the
// ring itself. Each update lays two axes in a plane through the ring, takes the ring's coordinates
// on them, and reduces these to two plane vectors. The squared lengths and the dot product of
// those vectors give the weights, which are then applied to the points in space. The result goes
// through blend, the one place that writes x, y and z, so a return before it leaves the node where
// it was. No state is kept between calls.
struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 sub(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 scale(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
// Unit length; false (a left alone) for a zero vector.
bool normalise(V3& a) {
  const double l = std::sqrt(dot(a, a));
  // Written as a negated test so that a NaN length is refused along with zero.
  if (!(l > 0.0)) return false;
  a = scale(a, 1.0 / l);
  return true;
}

// The tangent frame from the pair (a, b): the normal the unit cross
// product of their unit vectors, e1 the first minus its normal part.
bool frame(V3 a, V3 b, V3& e1, V3& e2) {
  if (!normalise(a) || !normalise(b)) return false;
  V3 n = cross(a, b);
  // With a and b already of unit length, the cross product vanishes only where they are parallel,
  // and they then span no plane.
  if (!normalise(n)) return false;
  e1 = sub(a, scale(n, dot(a, n)));
  if (!normalise(e1)) return false;
  // Needs no scaling: n and e1 are unit vectors at right angles.
  e2 = cross(n, e1);
  return true;
}

struct Ring {
  const double *x, *y, *z;
  // Ring points count from 1, as in the weight formulas, so at(1) reads x[0]. The range of m is
  // not checked.
  V3 at(int m) const { return {x[m - 1], y[m - 1], z[m - 1]}; }
};

void blend(double& x, double& y, double& z, double w, V3 p) {
  x = (1.0 - w) * x + w * p.x;
  y = (1.0 - w) * y + w * p.y;
  z = (1.0 - w) * z + w * p.z;
}

V3 ringmean(const Ring& r, int n) {
  V3 s;
  for (int m = 1; m <= n; ++m) {
    const V3 p = r.at(m);
    s = {s.x + p.x, s.y + p.y, s.z + p.z};
  }
  // n must be at least 1; the callers pass 6 or 8.
  return scale(s, 1.0 / n);
}

}  // namespace

void peightupdate(const double x8[8], const double y8[8], const double z8[8], double& x,
                  double& y, double& z, double w, double pa, double pb) {
  const Ring r{x8, y8, z8};
  V3 e1, e2;
  // The first pair joins opposite points 1-5 and 3-7. If either is zero or the two are parallel,
  // 2-6 and 4-8 are tried, and they overwrite whatever the first try left in e1 and e2.
  if (!frame(sub(r.at(5), r.at(1)), sub(r.at(7), r.at(3)), e1, e2) &&
      !frame(sub(r.at(6), r.at(2)), sub(r.at(8), r.at(4)), e1, e2)) {
    blend(x, y, z, w, ringmean(r, 8));
    return;
  }
  // Entry 0 is unused, so that indices match the ring's numbering.
  double u[9], v[9];
  for (int m = 1; m <= 8; ++m) {
    const V3 d = sub(r.at(m), r.at(1));
    u[m] = dot(d, e1);
    v[m] = dot(d, e2);
  }
  const double au = (u[2] - u[6]) * 0.5, av = (v[2] - v[6]) * 0.5;
  const double bu = (u[8] - u[4]) * 0.5, bv = (v[8] - v[4]) * 0.5;
  const double A = au * au + av * av, B = bu * bu + bv * bv, H = (au * bu + av * bv) * 0.5;
  const double t = 3.16e-18;
  // A and B are sums of squares and |H| is at most a quarter of A + B, so for finite values this
  // fails only when both are 0: points 2 and 6 coincide in the plane, and so do 4 and 8.
  if (std::fabs(A + B) > t * std::fabs(B) && std::fabs(A + B) > t * std::fabs(H) &&
      std::fabs(A + B) > t * std::fabs(A)) {
    const double f = 0.5 / (A + B);
    V3 p;
    auto c = [&](int m) { return r.at(m); };
    const V3 p1 = c(1), p2 = c(2), p3 = c(3), p4 = c(4), p5 = c(5), p6 = c(6), p7 = c(7),
             p8 = c(8);
    // The H terms cancel in the sum of the weights and the rest add up to 1 for whatever pa and
    // pb, so p moves with the ring. With A = B = 1 and H = 0, f is 0.25 and points 2, 4, 6 and 8
    // weigh 0.25 each; pa = 0.2 makes that 0.3 for point 2 and 0.2 for point 6.
    p.x = f * (H * (-p1.x + p3.x - p5.x + p7.x) + A * ((1 - pb) * p4.x + (1 + pb) * p8.x) +
               B * ((1 + pa) * p2.x + (1 - pa) * p6.x));
    p.y = f * (H * (-p1.y + p3.y - p5.y + p7.y) + A * ((1 - pb) * p4.y + (1 + pb) * p8.y) +
               B * ((1 + pa) * p2.y + (1 - pa) * p6.y));
    p.z = f * (H * (-p1.z + p3.z - p5.z + p7.z) + A * ((1 - pb) * p4.z + (1 + pb) * p8.z) +
               B * ((1 + pa) * p2.z + (1 - pa) * p6.z));
    blend(x, y, z, w, p);
    return;
  }
  blend(x, y, z, w, ringmean(r, 8));
}

void psixupdate(const double x6[6], const double y6[6], const double z6[6], double& x, double& y,
                double& z, double w) {
  const Ring r{x6, y6, z6};
  V3 e1, e2;
  if (!frame(sub(r.at(3), r.at(1)), sub(r.at(5), r.at(1)), e1, e2) &&
      !frame(sub(r.at(5), r.at(2)), sub(r.at(6), r.at(3)), e1, e2)) {
    blend(x, y, z, w, ringmean(r, 6));
    return;
  }
  double u[7], v[7];
  for (int m = 1; m <= 6; ++m) {
    const V3 d = sub(r.at(m), r.at(1));
    u[m] = dot(d, e1);
    v[m] = dot(d, e2);
  }
  // About M = 1.532, N = 2.347, O = -0.532 and P = -6.19, so the divisions by P and M are well
  // defined.
  const double M = 2.0 * std::cos(40.0 * std::numbers::pi / 180.0), N = M * M, O = 1.0 - M,
               P = 3.0 * M * (1.0 - N);
  const double s3 = std::sqrt(3.0);
  // The factors of the six points add up to 0 here and in L, so the choice of point 1 as origin
  // has no effect.
  const double Q = ((-u[4] - u[6]) * N + u[1] + u[3] - 2 * u[5] + 2 * N * u[2]) * O / P;
  const double q = ((-v[4] - v[6]) * N + v[1] + v[3] - 2 * v[5] + 2 * N * v[2]) * O / P;
  const double L = (u[1] - u[3] - (u[4] - u[6]) * N) * s3 * O / P;
  const double l = (v[1] - v[3] - (v[4] - v[6]) * N) * s3 * O / P;
  // R and E are the squared lengths of (Q, q) and (L, l), and S is their dot product. Turning e1
  // and e2 within the plane changes none of them.
  const double R = Q * Q + q * q, F = (4 - 4 * M) * R, S = L * Q + l * q, T = 4 * s3 * O * S,
               E = L * L + l * l;
  const double D = 2 * P * (E + R) / M;
  // With E + R = 0 every weight would be 0 / 0: the ring's mean instead.
  if (D == 0.0) {
    blend(x, y, z, w, ringmean(r, 6));
    return;
  }
  // The T and S terms cancel in the total, and the rest add up to 6 (1 - N) (E + R), which is D:
  // the weights sum to 1 without a division. With E = R and S = 0, points 1, 3 and 5 get about
  // 0.132 each and points 2, 4 and 6 about 0.202.
  const double c[7] = {0,
                       (F - T) / D,
                       (6 * (M - N) * E + (2 * N - 2 * M) * R) / D,
                       (F + T) / D,
                       (4 * (M - N) * R - 4 * M * s3 * O * S) / D,
                       ((6 - 6 * M) * E + (2 * M - 2) * R) / D,
                       (4 * M * s3 * O * S + 4 * (M - N) * R) / D};
  const double sum = c[1] + c[2] + c[3] + c[4] + c[5] + c[6];
  const double t = 3.16e-18;
  if (std::fabs(sum) > t * std::fabs(R) && std::fabs(sum) > t * std::fabs(S) &&
      std::fabs(sum) > t * std::fabs(E)) {
    V3 p;
    for (int m = 1; m <= 6; ++m) {
      const V3 a = r.at(m);
      p = {p.x + c[m] * a.x, p.y + c[m] * a.y, p.z + c[m] * a.z};
    }
    blend(x, y, z, w, p);
    return;
  }
  blend(x, y, z, w, ringmean(r, 6));
}

void ptenupdate(const double x10[10], const double y10[10], const double z10[10], double& x,
                double& y, double& z, double w) {
  const Ring r{x10, y10, z10};
  V3 d = sub(r.at(4), r.at(1)), n;
  if (dot(d, d) > 0.0) {
    normalise(d);
    V3 e = sub(r.at(8), r.at(1));
    if (dot(e, e) > 0.0) {
      normalise(e);
      n = cross(d, e);
      normalise(n);
    }
  }
  V3 t1 = sub(d, scale(n, dot(d, n)));
  // d stays zero when points 1 and 4 coincide, and t1 with it.
  if (!normalise(t1)) return;  // a degenerate ring: the vertex stays
  const V3 t2 = cross(n, t1);
  double U[11], Vv[11];
  for (int k = 1; k <= 10; ++k) {
    const V3 q = sub(r.at(k), r.at(1));
    U[k] = dot(t1, q);
    Vv[k] = dot(t2, q);
  }
  const double pi = std::numbers::pi;
  const double s36 = std::sin(0.2 * pi), c36 = std::cos(0.2 * pi), s18 = std::sin(0.1 * pi),
               c18 = std::cos(0.1 * pi);
  const double G = 8 * c36 * c36, H = c36 + s18;
  double I = 4 * c36 * c36;
  const double J0 = 4 * c36 * s36 * c18 * H * (1 - I);
  const double M = s36 * s36, P = c18 * c18, N = 1 + c36, Q = 1 - s18;
  const double au = c36 * c18 * c18 + M * s18, av = c36 * c18 * c18 * N;
  const double O = I * c36 * (N + c36) * (M * s18 * (s18 - 1) - av);
  const double aw = 16 * (M - P), ay = 2 * (M - P);
  const double az = (1 - I) * 4 * c36 * (N * P - Q * M);
  I = I * (N + c36) * (av + M * s18 * Q);
  const double c3 = c36 * c36 * c36;
  // Takes differences of the pairs 2-10, 3-9, 4-8 and 5-7 only, so a shift of the ring drops out.
  auto first = [&](const double* A) {
    return (((A[4] - A[8] - (A[3] - A[9]) * G * c36) * s36 - (A[5] - A[7]) * G * c18 * s18) * c36 +
            (A[2] - A[10]) * c18 * s18) /
           J0;
  };
  // Takes sums of the same pairs, plus points 1 and 6; the factors add up to 0, so a shift drops
  // out here too.
  auto second = [&](const double* A) {
    return ((8 * (-(A[3] + A[9]) * M + (A[5] + A[7]) * P) + A[1] * aw) * c3 + (A[2] + A[10]) * P -
            (A[4] + A[8]) * M + A[6] * ay) /
           az;
  };
  // L, R and Cuv are two squared lengths and a dot product, so the weights do not depend on how t1
  // and t2 are turned within the plane.
  const double Ku = first(U), Kv = first(Vv), L = Ku * Ku + Kv * Kv;
  const double Cu = second(U), Cv = second(Vv), R = Cu * Cu + Cv * Cv, Cuv = Cu * Ku + Cv * Kv;
  const double gden = (16 * c3 + 2) * ((N - H * s18) * c36 + Q * s18) * R / I +
                      2 * c36 * (1 + G * c36) * (Q * M - N * P) * L / O;
  // gden is linear in R and L, so it is 0 when both vanish; the negated test also catches a NaN.
  if (!(std::fabs(gden) > 0.0) || !std::isfinite(gden)) return;  // degenerate: the vertex stays
  const double Gp = 1.0 / gden;
  const double Us = R * s18 * Q / I, Vp = 8 * H * c36 * c36 * s36 * c18 * (N + c36);
  const double aA = 2 * c18 * Cuv / Vp, aB = L * c36 * c18 * c18 / O;
  const double X = 8 * R * c3, Y = X * c36 * N / I, Z = 16 * c3 * Cuv, aa = 8 * L * c3;
  const double aC = aa * c36 * s36 * s36 / O, Ns = R * c36 * N / I, Cs = 2 * s36 * Cuv / Vp,
               aD = L * c36 * s36 * s36 / O, ad = aa * c36 * c18 * c18 / O;
  const double c4 = c3 * c36;
  const double wt[11] = {0,
                         (-16 * L * c4 * au / O - 16 * R * c4 * s18 * H / I) * Gp,
                         (Us - aA - aB) * Gp,
                         (Y - Z * s36 / Vp + aC) * Gp,
                         (Ns + Cs + aD) * Gp,
                         (X * s18 * Q / I + Z * c18 / Vp - ad) * Gp,
                         (-2 * L * c36 * au / O - 2 * R * c36 * s18 * H / I) * Gp,
                         (-ad - Z * c18 / Vp + aa * s18 * Q / I) * Gp,
                         (Ns - Cs + aD) * Gp,
                         (Y + Z * s36 / Vp + aC) * Gp,
                         (Us + aA - aB) * Gp};
  // The weights sum to 1 for a ring of the pentagon's symmetry only; the
  // weighted sum is taken over their total, so that the new position does
  // not depend on where the origin of the coordinates lies.
  V3 p;
  double total = 0.0;
  for (int k = 1; k <= 10; ++k) {
    const V3 a = r.at(k);
    p = {p.x + wt[k] * a.x, p.y + wt[k] * a.y, p.z + wt[k] * a.z};
    total += wt[k];
  }
  if (!(std::fabs(total) > 0.0)) return;  // degenerate: the vertex stays
  p = scale(p, 1.0 / total);
  // Must come before blend, which overwrites the old position in place.
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
  blend(x, y, z, w, p);
}

}  // namespace hx
