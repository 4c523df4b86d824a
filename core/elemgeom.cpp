// Geometry of single mesh entities: see elemgeom.h.
#include "core/elemgeom.h"

#include <algorithm>
#include <cmath>

#include "core/vecops.h"

namespace hx {

namespace {

Hexmeasures measures;

}  // namespace

const Hexmeasures& hexmeasures = measures;
void sethexmeasures(const Hexmeasures& m) { measures = m; }

void hexmeasuresmissing(Hooknames& m) {
  hookneed(m, "hexmeasures.hex8", measures.hex8);
  hookneed(m, "hexmeasures.hex20", measures.hex20);
}

namespace {

struct P3 {
  double x, y, z;
};

P3 at(Realarr x, Realarr y, Realarr z, hxint k) { return {x(k), y(k), z(k)}; }

// Normal at corner k of the face p[0..3]: (next - p) x (previous - p), unit
// or zero. Returns whether the cross product had a length.
bool cornernormal(const P3 p[4], int k, double n[3]) {
  const P3& c = p[k];
  const P3& nx = p[(k + 1) % 4];
  const P3& pv = p[(k + 3) % 4];
  const double a[3] = {nx.x - c.x, nx.y - c.y, nx.z - c.z};
  const double b[3] = {pv.x - c.x, pv.y - c.y, pv.z - c.z};
  unitcross(a, b, n);
  return n[0] * n[0] + n[1] * n[1] + n[2] * n[2] > 0;
}

void unitof(const double a[3], const double b[3], double n[3]) { unitcross(a, b, n); }

// Volume and centroid sums of the tetrahedron (a, b, c, m).
void addtet(const P3& a, const P3& b, const P3& c, const P3& m, double& vol, P3& mom) {
  const double x[4] = {a.x, b.x, c.x, m.x}, y[4] = {a.y, b.y, c.y, m.y}, z[4] = {a.z, b.z, c.z, m.z};
  const double v = tetvol(x, y, z);
  double cx, cy, cz;
  centroid4(x, y, z, cx, cy, cz);
  vol += v;
  mom.x += cx * v;
  mom.y += cy * v;
  mom.z += cz * v;
}

P3 mean(const P3* p, int n) {
  P3 s{0, 0, 0};
  for (int i = 0; i < n; ++i) s.x += p[i].x, s.y += p[i].y, s.z += p[i].z;
  return {s.x / n, s.y / n, s.z / n};
}

// The centroid of the solid over the corners p[0..np-1], cut into the
// tetrahedra of tris (1-based point numbers into pts) and the centre point.
void bytets(const P3* pts, const int (*tris)[3], int ntri, const P3& centre, const P3* corners,
            int np, double& cx, double& cy, double& cz) {
  double vol = 0;
  P3 mom{0, 0, 0};
  for (int t = 0; t < ntri; ++t)
    addtet(pts[tris[t][0] - 1], pts[tris[t][1] - 1], pts[tris[t][2] - 1], centre, vol, mom);
  if (vol <= 0) {
    const P3 m = mean(corners, np);
    cx = m.x, cy = m.y, cz = m.z;
    return;
  }
  cx = mom.x / vol, cy = mom.y / vol, cz = mom.z / vol;
}

}  // namespace

void facecornorm(Realarr x, Realarr y, Realarr z, const hxint nodes[4], double nrm[4][3]) {
  P3 p[4];
  for (int k = 0; k < 4; ++k) p[k] = at(x, y, z, nodes[k]);
  for (int k = 0; k < 4; ++k) cornernormal(p, k, nrm[k]);
}

void cylcornorm(Realarr r, Realarr theta, Realarr z, const hxint nodes[4], double nrm[4][3]) {
  constexpr double rad = 0.017453292519943295;
  P3 p[4];
  for (int k = 0; k < 4; ++k) {
    const double rr = r(nodes[k]), th = theta(nodes[k]) * rad;
    p[k] = {rr * std::cos(th), rr * std::sin(th), z(nodes[k])};
  }
  for (int k = 0; k < 4; ++k) cornernormal(p, k, nrm[k]);
}

void quadnormal(const double x[4], const double y[4], const double z[4], double& nx, double& ny,
                double& nz) {
  P3 p[4];
  for (int k = 0; k < 4; ++k) p[k] = {x[k], y[k], z[k]};
  double s[3] = {0, 0, 0};
  bool any = false;
  for (int k = 0; k < 4; ++k) {
    double n[3];
    if (!cornernormal(p, k, n)) continue;
    any = true;
    s[0] += n[0], s[1] += n[1], s[2] += n[2];
  }
  const double l2 = s[0] * s[0] + s[1] * s[1] + s[2] * s[2];
  if (!any || !(l2 > 0)) {
    nx = ny = nz = 0;
    return;
  }
  const double l = std::sqrt(l2);
  nx = s[0] / l, ny = s[1] / l, nz = s[2] / l;
}

void face8cornorm(Realarr x, Realarr y, Realarr z, const hxint nodes[8], double nrm[8][3]) {
  P3 p[9];  // p[1..8]
  for (int k = 1; k <= 8; ++k) p[k] = at(x, y, z, nodes[k - 1]);
  auto comb = [&](double a, int i, double b, int j, double c, int k, double out[3]) {
    out[0] = a * p[i].x + b * p[j].x + c * p[k].x;
    out[1] = a * p[i].y + b * p[j].y + c * p[k].y;
    out[2] = a * p[i].z + b * p[j].z + c * p[k].z;
  };
  // Derivative at the start (p, m, q in order) and at the end of a quadratic edge.
  auto start = [&](int i, int m, int q, double out[3]) { comb(-1.5, i, 2.0, m, -0.5, q, out); };
  auto end = [&](int i, int m, int q, double out[3]) { comb(0.5, i, -2.0, m, 1.5, q, out); };
  double dxi[3], deta[3];
  start(1, 2, 3, dxi), start(1, 8, 7, deta), unitof(dxi, deta, nrm[0]);
  end(1, 2, 3, dxi), start(3, 4, 5, deta), unitof(dxi, deta, nrm[2]);
  end(7, 6, 5, dxi), end(3, 4, 5, deta), unitof(dxi, deta, nrm[4]);
  start(7, 6, 5, dxi), end(1, 8, 7, deta), unitof(dxi, deta, nrm[6]);
  // Mid-side nodes: along the edge half the difference of its corners,
  // across it the serendipity derivative.
  auto coord = [&p](int k, int c) { return c == 0 ? p[k].x : (c == 1 ? p[k].y : p[k].z); };
  double sx[3];  // the sum of the corners
  for (int c = 0; c < 3; ++c) sx[c] = coord(1, c) + coord(3, c) + coord(5, c) + coord(7, c);
  for (int c = 0; c < 3; ++c) {
    const double s = sx[c];
    dxi[c] = 0.5 * (coord(3, c) - coord(1, c));
    deta[c] = 0.5 * (coord(6, c) - coord(2, c)) - 0.5 * s + coord(4, c) + coord(8, c);
  }
  unitof(dxi, deta, nrm[1]);
  for (int c = 0; c < 3; ++c) {
    const double s = sx[c];
    dxi[c] = 0.5 * s + 0.5 * (coord(4, c) - coord(8, c)) - coord(2, c) - coord(6, c);
    deta[c] = 0.5 * (coord(5, c) - coord(3, c));
  }
  unitof(dxi, deta, nrm[3]);
  for (int c = 0; c < 3; ++c) {
    const double s = sx[c];
    dxi[c] = 0.5 * (coord(5, c) - coord(7, c));
    deta[c] = 0.5 * s + 0.5 * (coord(6, c) - coord(2, c)) - coord(4, c) - coord(8, c);
  }
  unitof(dxi, deta, nrm[5]);
  for (int c = 0; c < 3; ++c) {
    const double s = sx[c];
    dxi[c] = -0.5 * s + 0.5 * (coord(4, c) - coord(8, c)) + coord(2, c) + coord(6, c);
    deta[c] = 0.5 * (coord(7, c) - coord(1, c));
  }
  unitof(dxi, deta, nrm[7]);
}

double triarea(const double x[3], const double y[3], const double z[3]) {
  const double ux = x[1] - x[0], uy = y[1] - y[0], uz = z[1] - z[0];
  const double vx = x[2] - x[0], vy = y[2] - y[0], vz = z[2] - z[0];
  const double uu = ux * ux + uy * uy + uz * uz;
  if (!(uu > 0)) return 0;
  const double lu = std::sqrt(uu);
  const double proj = (ux * vx + uy * vy + uz * vz) / lu;
  const double h2 = vx * vx + vy * vy + vz * vz - proj * proj;
  if (!(h2 > 0)) return 0;
  return 0.5 * lu * std::sqrt(h2);
}

double tetvol(const double x[4], const double y[4], const double z[4]) {
  const double area = triarea(x, y, z);
  const double a[3] = {x[1] - x[0], y[1] - y[0], z[1] - z[0]};
  const double b[3] = {x[2] - x[0], y[2] - y[0], z[2] - z[0]};
  double n[3];
  unitcross(a, b, n);
  const double h = (x[3] - x[0]) * n[0] + (y[3] - y[0]) * n[1] + (z[3] - z[0]) * n[2];
  return std::fabs(h) * area / 3;
}

void centroid4(const double x[4], const double y[4], const double z[4], double& cx, double& cy,
               double& cz) {
  cx = (x[0] + x[1] + x[2] + x[3]) / 4;
  cy = (y[0] + y[1] + y[2] + y[3]) / 4;
  cz = (z[0] + z[1] + z[2] + z[3]) / 4;
}

void pyrcentroid(Realarr x, Realarr y, Realarr z, const hxint nodes[5], double& cx, double& cy,
                 double& cz) {
  P3 p[5];
  for (int k = 0; k < 5; ++k) p[k] = at(x, y, z, nodes[k]);
  const P3 base = mean(p, 4);
  static constexpr int tris[4][3] = {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}};
  bytets(p, tris, 4, base, p, 5, cx, cy, cz);
}

void wedgecentroid(Realarr x, Realarr y, Realarr z, const hxint nodes[6], double& cx, double& cy,
                   double& cz) {
  P3 p[9];
  for (int k = 0; k < 6; ++k) p[k] = at(x, y, z, nodes[k]);
  const P3 centre = mean(p, 6);
  auto face = [&p](int a, int b, int c, int d) {
    const P3 q[4] = {p[a - 1], p[b - 1], p[c - 1], p[d - 1]};
    return mean(q, 4);
  };
  p[6] = face(1, 2, 5, 4);
  p[7] = face(2, 3, 6, 5);
  p[8] = face(3, 1, 4, 6);
  static constexpr int tris[14][3] = {{1, 7, 2}, {2, 7, 5}, {5, 7, 4}, {4, 7, 1}, {2, 8, 3},
                                      {3, 8, 6}, {6, 8, 5}, {5, 8, 2}, {3, 9, 6}, {6, 9, 4},
                                      {4, 9, 1}, {1, 9, 3}, {1, 2, 3}, {6, 5, 4}};
  bytets(p, tris, 14, centre, p, 6, cx, cy, cz);
}

void brickcentroid(Realarr x, Realarr y, Realarr z, const hxint nodes[8], double& cx, double& cy,
                   double& cz) {
  P3 p[14];
  for (int k = 0; k < 8; ++k) p[k] = at(x, y, z, nodes[k]);
  const P3 centre = mean(p, 8);
  static constexpr int faces[6][4] = {{1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7},
                                      {1, 4, 8, 5}, {1, 2, 3, 4}, {5, 6, 7, 8}};
  for (int f = 0; f < 6; ++f) {
    const P3 q[4] = {p[faces[f][0] - 1], p[faces[f][1] - 1], p[faces[f][2] - 1],
                     p[faces[f][3] - 1]};
    p[8 + f] = mean(q, 4);
  }
  static constexpr int tris[24][3] = {
      {1, 5, 9},   {5, 6, 9},   {6, 2, 9},   {2, 1, 9},   {2, 6, 10},  {6, 7, 10},
      {7, 3, 10},  {3, 2, 10},  {3, 7, 11},  {7, 8, 11},  {8, 4, 11},  {4, 3, 11},
      {4, 8, 12},  {8, 5, 12},  {5, 1, 12},  {1, 4, 12},  {1, 2, 13},  {2, 3, 13},
      {3, 4, 13},  {4, 1, 13},  {5, 8, 14},  {8, 7, 14},  {7, 6, 14},  {6, 5, 14}};
  bytets(p, tris, 24, centre, p, 8, cx, cy, cz);
}

}  // namespace hx

namespace hx {

int hexedgemid(int a, int b) {
  static constexpr int mid[8][8] = {
      {0, 9, 0, 12, 17, 0, 0, 0}, {9, 0, 10, 0, 0, 18, 0, 0}, {0, 10, 0, 11, 0, 0, 19, 0},
      {12, 0, 11, 0, 0, 0, 0, 20}, {17, 0, 0, 0, 0, 13, 0, 16}, {0, 18, 0, 0, 13, 0, 14, 0},
      {0, 0, 19, 0, 0, 14, 0, 15}, {0, 0, 0, 20, 16, 0, 15, 0}};
  if (a < 1 || a > 8 || b < 1 || b > 8) return 0;
  return mid[a - 1][b - 1];
}

namespace {

// The centre Jacobian of the corners, for hexcentrejac and the bricks of a
// row alike: the same terms in the same order, so every caller gets the
// same bits.
[[gnu::always_inline]] inline double centrejacof(const double x[8], const double y[8], const double z[8]) {
  // The corners' signs times 1/8 (exact); each entry sums its corners'
  // terms in corner order into a variable of its own, so that the nine sums
  // stay in registers.
  constexpr double sx[8] = {-0.125, 0.125, 0.125, -0.125, -0.125, 0.125, 0.125, -0.125};
  constexpr double sy[8] = {-0.125, -0.125, 0.125, 0.125, -0.125, -0.125, 0.125, 0.125};
  constexpr double sz[8] = {-0.125, -0.125, -0.125, -0.125, 0.125, 0.125, 0.125, 0.125};
  double j00 = 0.0, j01 = 0.0, j02 = 0.0, j10 = 0.0, j11 = 0.0, j12 = 0.0, j20 = 0.0, j21 = 0.0, j22 = 0.0;
#pragma GCC unroll 8
  for (int k = 0; k < 8; ++k) {
    const double xk = x[k], yk = y[k], zk = z[k];
    j00 += sx[k] * xk;
    j01 += sx[k] * yk;
    j02 += sx[k] * zk;
    j10 += sy[k] * xk;
    j11 += sy[k] * yk;
    j12 += sy[k] * zk;
    j20 += sz[k] * xk;
    j21 += sz[k] * yk;
    j22 += sz[k] * zk;
  }
  return j00 * (j11 * j22 - j12 * j21) - j01 * (j10 * j22 - j12 * j20) + j02 * (j10 * j21 - j11 * j20);
}

// Whether the sign of the centre Jacobian j of the corners tells that of
// the brick with its two layers exchanged (the negated one): exchanging the
// layers negates the exact Jacobian; the computed one sums its terms in
// another order, so its sign is that of -j only where j lies clear of what
// the rounding of either can reach: each entry of the matrix errs by at
// most 7u times the sum A of the magnitudes of its column's terms, and the
// determinant by less than 160u A0 A1 A2 (u the unit roundoff); 512u is the
// margin taken. Elsewhere, and for magnitudes where the bound itself may
// underflow or overflow, it is measured.
[[gnu::always_inline]] inline bool swapclear(const double x[8], const double y[8], const double z[8], double j) {
  double a0 = 0.0, a1 = 0.0, a2 = 0.0;
#pragma GCC unroll 8
  for (int k = 0; k < 8; ++k) {
    a0 += std::fabs(x[k]);
    a1 += std::fabs(y[k]);
    a2 += std::fabs(z[k]);
  }
  a0 *= 0.125;
  a1 *= 0.125;
  a2 *= 0.125;
  // Tested without a branch, so that a loop of bricks runs in vector lanes.
  const bool clear = (a0 > 1e-60) & (a0 < 1e60) & (a1 > 1e-60) & (a1 < 1e60) & (a2 > 1e-60) &
                     (a2 < 1e60);
  const double bound = 512.0 * 0x1p-53 * a0 * a1 * a2;
  // Finite: a NaN fails both tests, an infinity the second.
  const double m = std::fabs(j);
  return clear & (m > 2.0 * bound) & (m <= 0x1.fffffffffffffp1023);
}

// Whether the centre Jacobian j of the corners is zero to the rounding of
// their coordinates: each entry of the matrix errs by a few units of
// roundoff of the largest coordinate M, and a corner placed on a plane
// (projected, or copied) lies off it by as much, so that j of a brick whose
// corners lie in one plane is at most some tens of u M h^2 (h the largest
// extent of the corners on an axis); 128u is the margin taken. Without a
// branch, as swapclear.
// (The smaller and larger of two by a comparison: std::fmin and std::fmax
// are calls of the library outside fast-math, and would keep the loop out
// of the vector lanes.)
[[gnu::always_inline]] inline double lesser(double a, double b) { return b < a ? b : a; }
[[gnu::always_inline]] inline double greater(double a, double b) { return b > a ? b : a; }
[[gnu::always_inline]] inline bool flatof(const double x[8], const double y[8], const double z[8], double j) {
  double lx = x[0], hx = x[0], ly = y[0], hy = y[0], lz = z[0], hz = z[0];
#pragma GCC unroll 8
  for (int k = 1; k < 8; ++k) {
    lx = lesser(lx, x[k]);
    hx = greater(hx, x[k]);
    ly = lesser(ly, y[k]);
    hy = greater(hy, y[k]);
    lz = lesser(lz, z[k]);
    hz = greater(hz, z[k]);
  }
  const double m = greater(greater(greater(-lx, hx), greater(-ly, hy)), greater(-lz, hz));
  const double h = greater(greater(hx - lx, hy - ly), hz - lz);
  // A bound that overflows (an infinite coordinate) finds no brick flat.
  const double bound = 128.0 * 0x1p-53 * m * h * h;
  return (bound <= 0x1.fffffffffffffp1023) & (std::fabs(j) <= bound);
}

}  // namespace

double hexcentrejac(const double x[8], const double y[8], const double z[8]) {
  return centrejacof(x, y, z);
}

bool hexflat(const double x[8], const double y[8], const double z[8], double j) { return flatof(x, y, z, j); }

namespace {

// The three neighbours of each hexahedron corner, in the order that makes
// the triple product of the edges to them positive on a right-handed brick.
constexpr int cornernb[8][3] = {{1, 3, 4}, {2, 0, 5}, {3, 1, 6}, {0, 2, 7},
                                {7, 5, 0}, {4, 6, 1}, {5, 7, 2}, {6, 4, 3}};

// Whether the corner at point 0 of the edges to points 1, 2 and 3 is
// folded, each edge scaled by its own of s (1, or the reciprocal of its
// largest component, which leaves the test as it is): the triple product
// t against the product len2 of the squared lengths, squared so that no
// root is taken; written so that a NaN counts as a fold.
[[gnu::always_inline]] inline bool cornerfolded4(const double x[4], const double y[4], const double z[4], double sign,
                                                 const double s[3] = nullptr) {
  const double sa = s != nullptr ? s[0] : 1.0, sb = s != nullptr ? s[1] : 1.0, sd = s != nullptr ? s[2] : 1.0;
  const double ax = (x[1] - x[0]) * sa, ay = (y[1] - y[0]) * sa, az = (z[1] - z[0]) * sa;
  const double bx = (x[2] - x[0]) * sb, by = (y[2] - y[0]) * sb, bz = (z[2] - z[0]) * sb;
  const double dx = (x[3] - x[0]) * sd, dy = (y[3] - y[0]) * sd, dz = (z[3] - z[0]) * sd;
  const double len2 = (ax * ax + ay * ay + az * az) * (bx * bx + by * by + bz * bz) * (dx * dx + dy * dy + dz * dz);
  const double t = ax * (by * dz - bz * dy) - ay * (bx * dz - bz * dx) + az * (bx * dy - by * dx);
  return !((t * sign > 0.0) & (t * t > 1e-14 * len2));
}

// Whether corner c of the brick is folded, its edges scaled by s.
[[gnu::always_inline]] inline bool cornerfolded(const double x[8], const double y[8], const double z[8], int c,
                                                const double s[3], double sign) {
  const int a = cornernb[c][0], b = cornernb[c][1], d = cornernb[c][2];
  const double px[4] = {x[c], x[a], x[b], x[d]}, py[4] = {y[c], y[a], y[b], y[d]}, pz[4] = {z[c], z[a], z[b], z[d]};
  return cornerfolded4(px, py, pz, sign, s);
}

// Whether the brick's edges can be taken as they stand: its extent is such
// that the sixth power of an edge neither over- nor underflows.
[[gnu::always_inline]] inline bool plainspan(const double x[8], const double y[8], const double z[8]) {
  double lo = 0.0, hi = 0.0;
#pragma GCC unroll 8
  for (int k = 0; k < 8; ++k) {
    lo = lesser(lesser(lesser(lo, x[k] - x[0]), y[k] - y[0]), z[k] - z[0]);
    hi = greater(greater(greater(hi, x[k] - x[0]), y[k] - y[0]), z[k] - z[0]);
  }
  const double span = hi - lo;
  return (span > 1e-40) & (span < 1e40);
}

}  // namespace

bool hexcornerfold(const double x[8], const double y[8], const double z[8], double sign) {
  // Each corner's edges as they stand, or else each scaled by its largest
  // component first: where the brick's span is not plain, or an edge is so
  // short that the square of the product of three would fall below the
  // smallest double (a brick 1e-300 thick), one scale for the three would
  // not do.
  const bool plain = plainspan(x, y, z);
  for (int c = 0; c < 8; ++c) {
    double s[3] = {1.0, 1.0, 1.0};
    bool scaled = !plain;
    for (int q = 0; q < 3; ++q) {
      const int o = cornernb[c][q];
      s[q] = std::max({std::fabs(x[o] - x[c]), std::fabs(y[o] - y[c]), std::fabs(z[o] - z[c])});
      scaled |= !(s[q] >= 1e-40);
    }
    if (scaled)
      for (double& v : s) {
        if (!(v > 0.0 && v <= 0x1.fffffffffffffp1023)) return true;
        v = 1.0 / v;
      }
    if (cornerfolded(x, y, z, c, scaled ? s : nullptr, sign)) return true;
  }
  return false;
}

namespace {

// Both diagonals of every cell of a grid of na x nb points, point (a, b) at
// index at(a, b), cell (a, b) left out where skip(a, b): the smallest and
// the largest length, each the root of its square when that is positive,
// else 0 (no cell: the root of 3.16e18 and 0).
template <class At, class Skip>
void diagonals(hxint na, hxint nb, Realarr x, Realarr y, Realarr z, At at, Skip skip, double& dmin,
               double& dmax) {
  constexpr double big = 3.16e18;
  double lo = big, hi = -big;
  auto d2 = [&](hxint p, hxint q) {
    const double dx = x(q) - x(p), dy = y(q) - y(p), dz = z(q) - z(p);
    return dx * dx + dy * dy + dz * dz;
  };
  for (hxint b = 1; b < nb; ++b)
    for (hxint a = 1; a < na; ++a) {
      if (skip(a, b)) continue;
      for (const double d : {d2(at(a, b), at(a + 1, b + 1)), d2(at(a + 1, b), at(a, b + 1))}) {
        lo = std::min(lo, d);
        hi = std::max(hi, d);
      }
    }
  dmin = lo > 0.0 ? std::sqrt(lo) : 0.0;
  dmax = hi > 0.0 ? std::sqrt(hi) : 0.0;
}

}  // namespace

void blkseglen(hxint ni, hxint nj, hxint nk, Realarr x, Realarr y, Realarr z, hxint i1, hxint j1,
               hxint k1, hxint i2, hxint j2, hxint k2, double& dmin, double& dmax) {
  auto pos = [&](hxint i, hxint j, hxint k) { return i + ni * ((j - 1) + nj * (k - 1)); };
  auto none = [](hxint, hxint) { return false; };
  if (i1 == i2) {
    diagonals(nj, nk, x, y, z, [&](hxint a, hxint b) { return pos(i1, a, b); }, none, dmin, dmax);
  } else if (j1 == j2) {
    diagonals(ni, nk, x, y, z, [&](hxint a, hxint b) { return pos(a, j1, b); }, none, dmin, dmax);
  } else if (k1 == k2) {
    diagonals(ni, nj, x, y, z, [&](hxint a, hxint b) { return pos(a, b, k1); }, none, dmin, dmax);
  } else {
    dmin = std::sqrt(3.16e18);
    dmax = 0.0;
  }
}

void patchdiag(hxint ni, hxint nj, Realarr x, Realarr y, Realarr z, const char* mask, double& dmin,
               double& dmax) {
  diagonals(
      ni, nj, x, y, z, [&](hxint a, hxint b) { return a + ni * (b - 1); },
      [&](hxint a, hxint b) { return mask != nullptr && mask[(a - 1) + (ni - 1) * (b - 1)] != 0; }, dmin,
      dmax);
}

std::uint8_t hexorient(const double x[8], const double y[8], const double z[8]) {
  const double j = hexcentrejac(x, y, z);
  if (flatof(x, y, z, j)) return orientknown | orientflat;
  std::uint8_t o = orientknown | (j < 0.0 ? orientturned : 0);
  if (hexcornerfold(x, y, z, j < 0.0 ? -1.0 : 1.0)) o |= orientfolded;
  if (swapclear(x, y, z, j)) {
    if (j > 0.0) o |= orientswapturned;
    return o;
  }
  double sx[8], sy[8], sz[8];
  for (int k = 0; k < 8; ++k) {
    sx[k] = x[(k + 4) % 8];
    sy[k] = y[(k + 4) % 8];
    sz[k] = z[(k + 4) % 8];
  }
  if (hexcentrejac(sx, sy, sz) < 0.0) o |= orientswapturned;
  return o;
}

namespace {

// The bricks of one group of hexorients in vector lanes, as wide as the
// processor offers (the same operations in the same order at any width):
// corner k of brick c at x[k][c], y[k][c], z[k][c]; into lane[c] its
// Jacobian where its sign tells both bits, the brick is not flat (then it
// is not 0) and its extent lets its corners be measured as they stand,
// else 0; into fold[c] whether it is folded at a corner (hexcornerfold).
constexpr hxint orientgroup = 16;

// Corner k of each brick of a group of hexorients, folded or not, or'ed
// into f (sign: of each brick's centre Jacobian).
template <int k>
[[gnu::always_inline]] inline void cornerlanes(const adouble* const* x, const adouble* const* y, const adouble* const* z,
                                               const double* sign, std::int64_t* f) {
  constexpr int a = cornernb[k][0], b = cornernb[k][1], d = cornernb[k][2];
  const adouble *const xk = x[k], *const xa = x[a], *const xb = x[b], *const xd = x[d];
  const adouble *const yk = y[k], *const ya = y[a], *const yb = y[b], *const yd = y[d];
  const adouble *const zk = z[k], *const za = z[a], *const zb = z[b], *const zd = z[d];
#pragma GCC ivdep
  for (hxint c = 0; c < orientgroup; ++c) {
    const double px[4] = {xk[c], xa[c], xb[c], xd[c]}, py[4] = {yk[c], ya[c], yb[c], yd[c]},
                 pz[4] = {zk[c], za[c], zb[c], zd[c]};
    f[c] |= cornerfolded4(px, py, pz, sign[c]) ? 1 : 0;
  }
}
__attribute__((target_clones("avx512f", "avx2", "default"))) void groupjacobians(
    const adouble* const* x, const adouble* const* y, const adouble* const* z, double* lane,
    bool* fold) {
  // The group's corners copied together first: the loops below then read
  // them at fixed offsets of one array, not through 24 pointers, which
  // they have no registers to hold (the values are the same).
  alignas(64) double at[24][orientgroup];
  for (int k = 0; k < 8; ++k)
    for (hxint c = 0; c < orientgroup; ++c) {
      at[k][c] = x[k][c];
      at[8 + k][c] = y[k][c];
      at[16 + k][c] = z[k][c];
    }
  const adouble *const lx[8] = {at[0], at[1], at[2], at[3], at[4], at[5], at[6], at[7]};
  const adouble *const ly[8] = {at[8], at[9], at[10], at[11], at[12], at[13], at[14], at[15]};
  const adouble *const lz[8] = {at[16], at[17], at[18], at[19], at[20], at[21], at[22], at[23]};
  const adouble *const x0 = at[0], *const x1 = at[1], *const x2 = at[2], *const x3 = at[3],
                *const x4 = at[4], *const x5 = at[5], *const x6 = at[6], *const x7 = at[7];
  const adouble *const y0 = at[8], *const y1 = at[9], *const y2 = at[10], *const y3 = at[11],
                *const y4 = at[12], *const y5 = at[13], *const y6 = at[14], *const y7 = at[15];
  const adouble *const z0 = at[16], *const z1 = at[17], *const z2 = at[18], *const z3 = at[19],
                *const z4 = at[20], *const z5 = at[21], *const z6 = at[22], *const z7 = at[23];
  // A fixed count of independent bricks: the loop runs in vector lanes
  // whole, without a scalar remainder.
#pragma GCC ivdep
  for (hxint c = 0; c < orientgroup; ++c) {
    const double bx[8] = {x0[c], x1[c], x2[c], x3[c], x4[c], x5[c], x6[c], x7[c]};
    const double by[8] = {y0[c], y1[c], y2[c], y3[c], y4[c], y5[c], y6[c], y7[c]};
    const double bz[8] = {z0[c], z1[c], z2[c], z3[c], z4[c], z5[c], z6[c], z7[c]};
    const double j = centrejacof(bx, by, bz);
    lane[c] = swapclear(bx, by, bz, j) & !flatof(bx, by, bz, j) & plainspan(bx, by, bz) ? j : 0.0;
  }
  // A brick near a parallelepiped is folded at no corner. Each corner's
  // edges along the three directions differ from corner 0's by r at most
  // (in the sum of the components' sizes), so that its triple product (the
  // determinant of those edges) is clear of a fold where clearoffold finds
  // corner 0's clear by that margin. The edges are those cornerfolded4
  // takes (the same differences of the corners). Only a group where some
  // brick (measured in the lanes) is not so near has its corners measured
  // one by one.
  std::int64_t near[orientgroup];
#pragma GCC ivdep
  for (hxint c = 0; c < orientgroup; ++c) {
    const double ex[4] = {x1[c] - x0[c], x2[c] - x3[c], x5[c] - x4[c], x6[c] - x7[c]};
    const double ey[4] = {y1[c] - y0[c], y2[c] - y3[c], y5[c] - y4[c], y6[c] - y7[c]};
    const double ez[4] = {z1[c] - z0[c], z2[c] - z3[c], z5[c] - z4[c], z6[c] - z7[c]};
    const double fx[4] = {x3[c] - x0[c], x2[c] - x1[c], x7[c] - x4[c], x6[c] - x5[c]};
    const double fy[4] = {y3[c] - y0[c], y2[c] - y1[c], y7[c] - y4[c], y6[c] - y5[c]};
    const double fz[4] = {z3[c] - z0[c], z2[c] - z1[c], z7[c] - z4[c], z6[c] - z5[c]};
    const double gx[4] = {x4[c] - x0[c], x5[c] - x1[c], x6[c] - x2[c], x7[c] - x3[c]};
    const double gy[4] = {y4[c] - y0[c], y5[c] - y1[c], y6[c] - y2[c], y7[c] - y3[c]};
    const double gz[4] = {z4[c] - z0[c], z5[c] - z1[c], z6[c] - z2[c], z7[c] - z3[c]};
    // (Written out: a loop here keeps the loop of bricks out of the lanes.)
    auto off = [&](const double* u, const double* v, const double* w, int i) {
      return std::fabs(u[i] - u[0]) + std::fabs(v[i] - v[0]) + std::fabs(w[i] - w[0]);
    };
    const double r0 = greater(greater(off(ex, ey, ez, 1), off(ex, ey, ez, 2)), off(ex, ey, ez, 3));
    const double r1 = greater(greater(off(fx, fy, fz, 1), off(fx, fy, fz, 2)), off(fx, fy, fz, 3));
    const double r2 = greater(greater(off(gx, gy, gz, 1), off(gx, gy, gz, 2)), off(gx, gy, gz, 3));
    double r = greater(greater(r0, r1), r2);
    const double a = std::fabs(ex[0]) + std::fabs(ey[0]) + std::fabs(ez[0]);
    const double b = std::fabs(fx[0]) + std::fabs(fy[0]) + std::fabs(fz[0]);
    const double d = std::fabs(gx[0]) + std::fabs(gy[0]) + std::fabs(gz[0]);
    r = r * (1.0 + 1e-12) + 1e-12 * (a + b + d);
    const double j0 = ex[0] * (fy[0] * gz[0] - fz[0] * gy[0]) - ey[0] * (fx[0] * gz[0] - fz[0] * gx[0]) +
                      ez[0] * (fx[0] * gy[0] - fy[0] * gx[0]);
    const double sign = lane[c] < 0.0 ? -1.0 : 1.0;
    near[c] = (lane[c] == 0.0) | clearoffold(sign, j0, a, b, d, r) ? 1 : 0;
  }
  std::int64_t all = 1;
  for (hxint c = 0; c < orientgroup; ++c) all &= near[c];
  if (all != 0) {
    for (hxint c = 0; c < orientgroup; ++c) fold[c] = false;
    return;
  }
  // The corners a corner at a time over the lanes: eight corners in the
  // loop of bricks would keep it out of the vector lanes.
  double sign[orientgroup];
  std::int64_t f[orientgroup];
#pragma GCC ivdep
  for (hxint c = 0; c < orientgroup; ++c) {
    sign[c] = lane[c] < 0.0 ? -1.0 : 1.0;
    f[c] = 0;
  }
  cornerlanes<0>(lx, ly, lz, sign, f);
  cornerlanes<1>(lx, ly, lz, sign, f);
  cornerlanes<2>(lx, ly, lz, sign, f);
  cornerlanes<3>(lx, ly, lz, sign, f);
  cornerlanes<4>(lx, ly, lz, sign, f);
  cornerlanes<5>(lx, ly, lz, sign, f);
  cornerlanes<6>(lx, ly, lz, sign, f);
  cornerlanes<7>(lx, ly, lz, sign, f);
  for (hxint c = 0; c < orientgroup; ++c) fold[c] = f[c] != 0;
}

}  // namespace

void hexorients(const Realarr x[8], const Realarr y[8], const Realarr z[8], hxint n,
                std::uint8_t* out) {
  // The bricks in vector lanes, a whole group at a time (the last group
  // ends at the last brick, over some of the one before it; fewer bricks
  // than a group are measured one by one); a brick whose lane gives 0 is
  // measured alone.
  auto alone = [&](hxint c) {
    double bx[8], by[8], bz[8];
    for (int k = 0; k < 8; ++k) {
      bx[k] = x[k](c);
      by[k] = y[k](c);
      bz[k] = z[k](c);
    }
    out[c - 1] = hexorient(bx, by, bz);
  };
  if (n < orientgroup) {
    for (hxint c = 1; c <= n; ++c) alone(c);
    return;
  }
  double lane[orientgroup];
  bool fold[orientgroup];
  for (hxint c0 = 0; c0 < n; c0 += orientgroup) {
    const hxint at = std::min(c0, n - orientgroup) + 1;
    const adouble *gx[8], *gy[8], *gz[8];
    for (int k = 0; k < 8; ++k) {
      gx[k] = reinterpret_cast<const adouble*>(x[k].bytes(at));
      gy[k] = reinterpret_cast<const adouble*>(y[k].bytes(at));
      gz[k] = reinterpret_cast<const adouble*>(z[k].bytes(at));
    }
    groupjacobians(gx, gy, gz, lane, fold);
    for (hxint c = 0; c < orientgroup; ++c) {
      const double j = lane[c];
      if (j != 0.0)
        out[at + c - 1] = orientknown | (j < 0.0 ? orientturned : orientswapturned) | (fold[c] ? orientfolded : 0);
      else
        alone(at + c);
    }
  }
}

}  // namespace hx
