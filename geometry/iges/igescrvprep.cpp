// The derived words of IGES curve records: see igescrvprep.h.
#include "geometry/iges/igescrvprep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/iges/igesdir.h"
#include "geometry/iges/igestables.h"

namespace hx {

namespace {

constexpr double twopi = 2.0 * std::numbers::pi;

// Reads P[k] of the record at off; with W, its writer, it lets the formulas below use the P
// numbering of the record.
double R(hxint off, hxint k) { return igesparreal(off, k); }
void W(hxint off, hxint k, double v) { igesparsetreal(off, k, v); }

// Rounding can push a cosine to 1.0000000000000002, for which acos gives NaN.
double clamp1(double x) { return std::max(-1.0, std::min(1.0, x)); }

// The start parameter, range and sign of a curve run from g to h.
void runof(hxint off, double g, double h) {
  // The parameter at t is P[29] * (P[27] + t * P[28]), so the range is never negative. A run from
  // 5 to 2 stores -5, 3 and -1: t = 0 gives 5, t = 1 gives -(-5 + 3) = 2.
  if (g < h) {
    W(off, 27, g), W(off, 28, h - g), W(off, 29, 1.0);
  } else {
    W(off, 27, -g), W(off, 28, g - h), W(off, 29, -1.0);
  }
}

}  // namespace

void igesrechead(hxint paroff, Igeskind k) {
  double xf[12];
  hxint n = 0;
  if (k == Igeskind::surf) n = igesnewsrf(xf);
  else if (k == Igeskind::plane) n = igesnewpln(xf);
  else if (k != Igeskind::count) n = igeskindnext(k);
  if (k != Igeskind::surf && k != Igeskind::plane) igesidentity(xf);
  if (k != Igeskind::count) igesparsetint(paroff, igespw::kindnum, n);
  for (hxint w = 0; w < 12; ++w) W(paroff, igespw::matrix + w, xf[w]);
}

void igescrvhead(hxint paroff) { igesrechead(paroff, Igeskind::curve); }
void igescoshead(hxint paroff) { igesrechead(paroff, Igeskind::cos); }

void igesarcprep(hxint paroff) {
  const double x1 = R(paroff, 15), y1 = R(paroff, 16), x2 = R(paroff, 17), y2 = R(paroff, 18);
  const double x3 = R(paroff, 19), y3 = R(paroff, 20);
  const double r = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  // A start point on the centre gives no direction: both angles 0, a full
  // circle of radius 0 (where the division would give 0/0).
  double as = r > 0.0 ? std::acos(clamp1((x2 - x1) / r)) : 0.0;
  // acos covers only 0 .. pi; a point below the centre takes the negative angle.
  if (y1 > y2) as = -as;
  double ae = r > 0.0 ? std::acos(clamp1((x3 - x1) / r)) : 0.0;
  if (y1 > y3) ae = -ae;
  if (as >= ae) ae += twopi;  // counterclockwise, a closed arc 2 pi
  // Only the stored start is wrapped; the sweep needs as unwrapped. From straight below the centre
  // to straight above, as = -pi/2 and ae = pi/2 store 3 pi/2 and the sweep pi.
  W(paroff, 21, as < 0.0 ? as + twopi : as);
  W(paroff, 22, ae - as);
  W(paroff, 23, r);
}

void igesconicprep(hxint paroff) {
  const hxint off = paroff;
  double A = R(off, 16), B = R(off, 17), C = R(off, 18), D = R(off, 19), E = R(off, 20), F = R(off, 21);
  double x1 = R(off, 23), y1 = R(off, 24), x2 = R(off, 25), y2 = R(off, 26);
  // Quadratic coefficients this small beside the largest count as 0, so that noise neither turns
  // the frame nor changes the kind.
  const double tol = 1e-8 * std::max({std::fabs(A), std::fabs(B), std::fabs(C)});
  double a0 = std::fabs(A) <= tol ? 0.0 : A, b0 = std::fabs(B) <= tol ? 0.0 : B, c0 = std::fabs(C) <= tol ? 0.0 : C;
  // q is the determinant of the conic's symmetric 3 x 3 matrix, 0 for a degenerate conic, and dl
  // that of its quadratic part. For x^2 + y^2 - 4 = 0, q = -4 and dl = 1, so (a0 + c0) * q = -8
  // marks a real ellipse.
  const double q = a0 * c0 * F + (b0 * D * E - b0 * b0 * F - a0 * E * E - c0 * D * D) / 4.0;
  const double dl = a0 * c0 - b0 * b0 / 4.0;
  // The frame of the conic's axes, from the coefficients as given.
  const bool rot = b0 != 0.0;
  const double phi = rot ? std::atan2(b0, a0 - c0) / 2.0 : 0.0;
  const double c = std::cos(phi), s = std::sin(phi);
  const bool parabola = std::fabs(dl) <= tol && q != 0.0;
  const bool ellipse = dl > 0.0 && (a0 + c0) * q < 0.0;
  const bool hyperbola = dl < 0.0 && q != 0.0;
  if (!parabola && !ellipse && !hyperbola) {
    igesparsetint(off, 14, conicnone);
    return;
  }
  if (rot) {
    auto turn = [&](double& x, double& y) {
      // u holds the new x until y has been computed from the old one.
      const double u = x * c + y * s;
      y = y * c - x * s;
      x = u;
    };
    turn(x1, y1);
    turn(x2, y2);
    const double d = D * c + E * s;
    E = E * c - D * s;
    D = d;
  }
  // Changing all signs leaves the curve as it is and makes the squares positive for the roots
  // below.
  if ((parabola || ellipse) && (a0 < 0.0 || c0 < 0.0)) {
    a0 = -a0, b0 = -b0, c0 = -c0, D = -D, E = -E, F = -F;
    A = -A, C = -C;
  }
  W(off, 17, phi);
  if (parabola) {
    double ap = a0, cp = c0;
    if (rot) {
      // The quadratic part of a parabola is a perfect square, (a x + b y)^2 or (a x - b y)^2 by
      // the sign of b0, and turned it keeps one square. The smaller is set to exactly 0, as the
      // tests below compare with 0. For A, B, C = 1, 2, 1, phi is pi/4, ap = 2 and cp = 0.
      const double a = std::sqrt(a0), b = std::sqrt(c0);
      const double p = b0 > 0.0 ? a * c + b * s : a * c - b * s;
      const double qq = b0 > 0.0 ? a * s - b * c : a * s + b * c;
      ap = std::fabs(p) > std::fabs(qq) ? p * p : 0.0;
      cp = std::fabs(p) > std::fabs(qq) ? 0.0 : qq * qq;
    }
    W(off, 16, ap), W(off, 18, cp), W(off, 19, D), W(off, 20, E), W(off, 21, F);
    W(off, 23, x1), W(off, 24, y1), W(off, 25, x2), W(off, 26, y2);
    // With an x^2 term y follows from x through E, so x itself is the parameter; the other
    // parabola runs in y.
    if (ap != 0.0 && E != 0.0) {
      igesparsetint(off, 14, conicparabx);
      runof(off, x1, x2);
    } else if (cp == 0.0 || D == 0.0) {
      igesparsetint(off, 14, conicparabx);  // degenerate: no parameter range
    } else {
      igesparsetint(off, 14, conicparaby);
      runof(off, y1, y2);
    }
    return;
  }
  double ap = rot ? a0 * c * c + b0 * c * s + c0 * s * s : (ellipse ? a0 : A);
  double cp = rot ? c0 * c * c + a0 * s * s - b0 * c * s : (ellipse ? c0 : C);
  // Completing the squares gives ap (x + J)^2 + cp (y + K)^2 + L = 0; the end points move along,
  // to a frame centred on the conic.
  const double J = D / (2.0 * ap), K = E / (2.0 * cp), L = F - D * D / (4.0 * ap) - E * E / (4.0 * cp);
  x1 += J, x2 += J, y1 += K, y2 += K;
  W(off, 16, ap), W(off, 18, cp), W(off, 19, J), W(off, 20, K), W(off, 21, L);
  W(off, 23, x1), W(off, 24, y1), W(off, 25, x2), W(off, 26, y2);
  if (ellipse) {
    // For L = 0 the quotient would be -0, and atan2 below heeds that sign.
    const double a = L == 0.0 ? 0.0 : std::sqrt(L / -ap), b = L == 0.0 ? 0.0 : std::sqrt(L / -cp);
    // The parameter of x = a cos t, y = b sin t, not the polar angle. Equal ends give a full turn.
    const double t1 = std::atan2(y1 * a, x1 * b);
    double t2 = std::atan2(y2 * a, x2 * b);
    if (t1 >= t2) t2 += twopi;
    igesparsetint(off, 14, conicellipse);
    W(off, 27, t1), W(off, 28, t2 - t1), W(off, 29, a), W(off, 30, b);
    return;
  }
  const double a = std::sqrt(std::fabs(L / ap)), b = std::sqrt(std::fabs(L / cp));
  // One word further on than for an ellipse, because runof puts the sign in P[29].
  W(off, 30, a), W(off, 31, b);
  double t1 = 0.0, t2 = 0.0;
  if (L * ap < 0.0) {
    // Here y = b tan t and x = a / cos t. Adding pi keeps the tangent and turns the cosine's sign;
    // the start point alone picks the branch for both ends.
    t1 = std::atan2(y1, b), t2 = std::atan2(y2, b);
    if (x1 < 0.0) t1 += std::numbers::pi, t2 += std::numbers::pi;  // the other branch
    igesparsetint(off, 14, conichyperx);
  } else {
    t1 = std::atan2(x1, a), t2 = std::atan2(x2, a);
    if (y1 < 0.0) t1 += std::numbers::pi, t2 += std::numbers::pi;
    igesparsetint(off, 14, conichypery);
  }
  runof(off, t1, t2);
}

void igeschordpar(hxint n, std::span<const double> pts, std::span<double> params) {
  if (n < 1 || static_cast<std::size_t>(3 * n) > pts.size() || static_cast<std::size_t>(n) > params.size()) return;
  params[0] = 0.0;
  for (hxint i = 1; i < n; ++i) {
    const std::size_t p = static_cast<std::size_t>(3 * i), o = p - 3;
    const double dx = pts[p] - pts[o], dy = pts[p + 1] - pts[o + 1], dz = pts[p + 2] - pts[o + 2];
    params[static_cast<std::size_t>(i)] = params[static_cast<std::size_t>(i - 1)] + std::sqrt(dx * dx + dy * dy + dz * dz);
  }
  const double total = params[static_cast<std::size_t>(n - 1)];
  // Chords 3 and 1 give 0, 0.75, 1. When all points coincide the inner parameters stay 0.
  if (total > 0.0 && n > 2) igesscale(params.subspan(1, static_cast<std::size_t>(n - 2)), total);
  params[static_cast<std::size_t>(n - 1)] = 1.0;
}

void igesxfcompose(std::span<double, 12> target, std::span<const double, 12> other) {
  // Every row of the product needs the old target, so it is built apart.
  double out[12];
  for (int r = 0; r < 3; ++r) {
    for (int col = 0; col < 4; ++col) {
      double v = 0.0;
      for (int k = 0; k < 3; ++k) v += other[4 * r + k] * target[4 * k + col];
      out[4 * r + col] = col == 3 ? v + other[4 * r + 3] : v;
    }
  }
  std::copy(out, out + 12, target.begin());
}

void igesmemberlen(hxint paroff, hxint type, double& len) {
  switch (type) {
    case 100:
      len = std::fabs(R(paroff, 22));
      break;
    case 104:
      len = std::fabs(R(paroff, 28));
      break;
    case 106:
    case 110:
      len = 1.0;
      break;
    case 112: {
      // The break points T(1) .. T(N+1) from P[16].
      const hxint n = igesparint(paroff, 14);
      len = std::fabs(R(paroff, 16 + n) - R(paroff, 16));
      break;
    }
    case 126: {
      // After m + k knots, m weights and 3m coordinates from P[18]: V0, V1.
      const hxint m = igesparint(paroff, 14), k = igesparint(paroff, 15);
      // With m = 4 and k = 4, V0 is P[42] and V1 is P[43].
      const hxint v0 = 18 + 5 * m + k;
      len = std::fabs(R(paroff, v0 + 1) - R(paroff, v0));
      break;
    }
    default:
      break;
  }
}

void igesscale(std::span<double> values, double divisor) {
  for (double& v : values) v /= divisor;
}

}  // namespace hx
