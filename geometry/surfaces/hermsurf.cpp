// Hermite table surfaces: see hermsurf.h.
#include "geometry/surfaces/hermsurf.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/sdinput.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Turns a table of points typed at the prompts into a bicubic patch surface in array 46.
// srfhermite reads everything into one Table, which collapse, close and the transformation then
// change in place, in that order. coefficients fits a cubic spline along each column and each row
// and expands the results into the coefficient block. The registered sampler evaluates that block
// into a grid, which is stored behind the block with its line parameters. The splines reduce to
// tridiagonal systems, solved by thomas or, for a closed direction, by cyclic.
constexpr hxint refused = 1, noroom = 2, failed = 6;

enum class End { natural, clamped, periodic };

// The tridiagonal system a x(i-1) + b x(i) + c x(i+1) = r by elimination.
std::vector<Vec3> thomas(std::vector<double> a, std::vector<double> b, std::vector<double> c,
                         std::vector<Vec3> r) {
  // Needs at least one row and does no pivoting, so it relies on diagonals that outweigh their
  // neighbours, as those set up by slopes do. The arguments are copies, which the elimination
  // overwrites freely.
  const std::size_t n = b.size();
  for (std::size_t i = 1; i < n; ++i) {
    const double m = a[i] / b[i - 1];
    b[i] -= m * c[i - 1];
    r[i] = r[i] - m * r[i - 1];
  }
  std::vector<Vec3> x(n);
  x[n - 1] = (1.0 / b[n - 1]) * r[n - 1];
  for (std::size_t i = n - 1; i-- > 0;) x[i] = (1.0 / b[i]) * (r[i] - c[i] * x[i + 1]);
  return x;
}

// The same with the corners a(0) (row 0, last column) and c(n - 1) (last
// row, column 0), by the Sherman-Morrison correction.
std::vector<Vec3> cyclic(std::vector<double> a, std::vector<double> b, std::vector<double> c,
                         const std::vector<Vec3>& r) {
  const std::size_t n = b.size();
  // With one unknown both neighbours are the unknown itself, so the three coefficients add up.
  // With two, both neighbours are the other unknown, so a and c of a row add up and the 2 x 2
  // system is solved directly. The corner correction below needs distinct corners and neighbours,
  // hence at least three rows.
  if (n == 1) return {(1.0 / (a[0] + b[0] + c[0])) * r[0]};
  if (n == 2) {
    const double m00 = b[0], m01 = a[0] + c[0], m10 = a[1] + c[1], m11 = b[1];
    const double det = m00 * m11 - m01 * m10;
    return {(1.0 / det) * (m11 * r[0] - m01 * r[1]), (1.0 / det) * (m00 * r[1] - m10 * r[0])};
  }
  const double alpha = c[n - 1], beta = a[0];
  // Any nonzero gamma gives the same solution; -b(0) makes the first changed diagonal 2 b(0), so
  // nothing cancels there. The matrix is split into a plain tridiagonal one plus the product of
  // the column (gamma, 0, .., 0, alpha) and the row (1, 0, .., 0, beta / gamma).
  const double gamma = -b[0];
  std::vector<double> bb = b;
  bb[0] = b[0] - gamma;
  bb[n - 1] = b[n - 1] - alpha * beta / gamma;
  std::vector<double> aa = a, cc = c;
  aa[0] = 0.0, cc[n - 1] = 0.0;
  const std::vector<Vec3> x = thomas(aa, bb, cc, r);
  // The correction column is a scalar problem, but it is written into all three components so that
  // thomas can solve it unchanged.
  std::vector<Vec3> u(n, Vec3{0, 0, 0});
  u[0] = {gamma, gamma, gamma};
  u[n - 1] = {alpha, alpha, alpha};
  const std::vector<Vec3> z = thomas(aa, bb, cc, u);
  std::vector<Vec3> out(n);
  auto comp = [](const Vec3& v, int k) { return k == 0 ? v.x : (k == 1 ? v.y : v.z); };
  double f[3];
  for (int k = 0; k < 3; ++k)
    f[k] = (comp(x[0], k) + beta * comp(x[n - 1], k) / gamma) /
           (1.0 + comp(z[0], k) + beta * comp(z[n - 1], k) / gamma);
  for (std::size_t i = 0; i < n; ++i)
    out[i] = {x[i].x - f[0] * z[i].x, x[i].y - f[1] * z[i].y, x[i].z - f[2] * z[i].z};
  return out;
}

// The first derivatives at the knots x of the cubic spline through y;
// false when two knots coincide.
bool slopes(const std::vector<double>& x, const std::vector<Vec3>& y, End e0, const Vec3& d0, End e1,
            const Vec3& d1, std::vector<Vec3>& s) {
  // The unknowns M are the second derivatives at the knots, from which the slopes follow. For
  // knots 0, 1, 2, values 0, 1, 0 and natural ends, the middle row reads 4 M = 6 (-1 - 1), so M =
  // -3, and the slopes come out as 1.5, 0 and -1.5.
  const std::size_t n = x.size() - 1;  // intervals
  std::vector<double> h(n);
  for (std::size_t i = 0; i < n; ++i) {
    h[i] = x[i + 1] - x[i];
    // Written as a negated test so that a NaN knot is refused as well as a repeated or falling
    // one.
    if (!(h[i] > 0.0)) return false;
  }
  auto dq = [&](std::size_t i) { return (1.0 / h[i]) * (y[i + 1] - y[i]); };
  std::vector<Vec3> M;
  // The first end alone selects the closed spline; e1, d0 and d1 are then ignored. There are only
  // n unknowns, because the last knot is the first one again and its M is appended afterwards.
  if (e0 == End::periodic) {
    std::vector<double> a(n), b(n), c(n);
    std::vector<Vec3> r(n);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t p = (i + n - 1) % n;
      a[i] = h[p], b[i] = 2.0 * (h[p] + h[i]), c[i] = h[i];
      r[i] = 6.0 * (dq(i) - dq(p));
    }
    M = cyclic(a, b, c, r);
    M.push_back(M.front());
  } else {
    const std::size_t N = n + 1;
    // Rows start out as M = 0, the natural condition, and a clamped end replaces its own row. The
    // two ends are independent, so one may be clamped and the other natural.
    std::vector<double> a(N, 0.0), b(N, 1.0), c(N, 0.0);
    std::vector<Vec3> r(N, Vec3{0, 0, 0});
    if (e0 == End::clamped) b[0] = 2.0 * h[0], c[0] = h[0], r[0] = 6.0 * (dq(0) - d0);
    for (std::size_t i = 1; i < n; ++i)
      a[i] = h[i - 1], b[i] = 2.0 * (h[i - 1] + h[i]), c[i] = h[i], r[i] = 6.0 * (dq(i) - dq(i - 1));
    if (e1 == End::clamped) a[n] = h[n - 1], b[n] = 2.0 * h[n - 1], r[n] = 6.0 * (d1 - dq(n - 1));
    M = thomas(a, b, c, r);
  }
  s.assign(n + 1, Vec3{0, 0, 0});
  for (std::size_t i = 0; i < n; ++i) s[i] = dq(i) - (h[i] / 6.0) * (2.0 * M[i] + M[i + 1]);
  s[n] = dq(n - 1) + (h[n - 1] / 6.0) * (M[n - 1] + 2.0 * M[n]);
  return true;
}

// The power-basis coefficients (s^0 .. s^3) of the cubic Hermite functions
// on [0, h]: the value at 0, at h, the slope at 0, at h.
void hermitebasis(double h, double f[4][4]) {
  // h must not be zero. coefficients calls this only after slopes has accepted the same knots,
  // which proves each interval positive.
  const double h2 = h * h, h3 = h2 * h;
  const double v[4][4] = {{1, 0, -3 / h2, 2 / h3}, {0, 0, 3 / h2, -2 / h3}, {0, 1, -2 / h, 1 / h2}, {0, 0, -1 / h, 1 / h2}};
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) f[a][b] = v[a][b];
}

// A real of the table, read with the second real conversion.
bool real2(std::string_view prompt, double& v) {
  hxint i = 0;
  return readreal2(prompt, v, i) == Status::ok;
}
// Reads three reals in spite of its name, and stops at the first one that fails, leaving the later
// components as they were.
bool vec2(std::string_view px, std::string_view py, std::string_view pz, Vec3& v) {
  return real2(px, v.x) && real2(py, v.y) && real2(pz, v.z);
}

// The table and its boundary data.
struct Table {
  // f[0] and f[1] steer the first and last row, f[2] and f[3] the first and last column. D[0] and
  // D[1] hold one derivative per column, D[2] and D[3] one per row, and a list is empty unless its
  // flag is '1'. R and C must change together with P and the filled lists, as close does.
  hxint R = 0, C = 0;
  std::vector<Vec3> P;  // (r, c) at r + R c
  std::vector<Vec3> D[4];
  char f[4] = {'0', '0', '0', '0'};
  Vec3& at(hxint r, hxint c) { return P[static_cast<std::size_t>(r + R * c)]; }
};

// The flag word; false when a character is not allowed. "2" in position 1
// (3) closes the direction; then position 2 (4) is "0" or taken as "2",
// but "1" there is refused (a given derivative at a closed end).
bool flags(const char* w, Table& t) {
  // Takes the characters in pairs, rows direction first. For example "2010" closes the rows
  // direction, and gives derivatives at the first column with a natural end at the last.
  for (int k = 0; k < 4; k += 2) {
    const char a = w[k], b = w[k + 1];
    if (a != '0' && a != '1' && a != '2') return false;
    if (a == '2') {
      if (b == '1') return false;
      t.f[k] = '2';
      t.f[k + 1] = b == '0' ? '0' : '2';
    } else {
      if (b != '0' && b != '1') return false;
      t.f[k] = a, t.f[k + 1] = b;
    }
  }
  return true;
}

// Boundary lines whose consecutive points lie within the point tolerance
// (but not all on one point) made their mean.
void collapse(Table& t) {
  const double tol = geomset().smgap;
  auto line = [&](hxint r0, hxint c0, hxint dr, hxint dc, hxint n) {
    double big = 0.0;
    Vec3 sum{0, 0, 0};
    for (hxint q = 0; q < n; ++q) {
      const Vec3 p = t.at(r0 + q * dr, c0 + q * dc);
      sum = sum + p;
      if (q > 0) big = std::max(big, norm(p - t.at(r0 + (q - 1) * dr, c0 + (q - 1) * dc)));
    }
    // Lines already on one exact point are left alone, so averaging cannot disturb them by
    // rounding. The test looks at neighbouring points, not at the distance between the ends of the
    // line.
    if (!(big > 0.0 && big < tol)) return;
    const Vec3 mean = (1.0 / static_cast<double>(n)) * sum;
    for (hxint q = 0; q < n; ++q) t.at(r0 + q * dr, c0 + q * dc) = mean;
  };
  // Each corner belongs to two lines, so the column lines below see corners that the row lines may
  // already have moved.
  line(0, 0, 0, 1, t.C);
  line(t.R - 1, 0, 0, 1, t.C);
  line(0, 0, 1, 0, t.R);
  line(0, t.C - 1, 1, 0, t.R);
}

// The closure of a closed direction whose last line differs from its first.
void close(Table& t, double diag) {
  if (t.f[0] == '2') {
    double sum = 0.0;
    for (hxint c = 0; c < t.C; ++c) sum += norm(t.at(0, c) - t.at(t.R - 1, c));
    if (sum > 1e-6 * diag) {
      // Rows run fastest in P, so an extra row puts one point behind every column and the array
      // has to be rebuilt. A 3 x 2 table goes from 6 to 8 points. The derivative lists held per
      // row grow by the same step, so that they still match R.
      std::vector<Vec3> P;
      for (hxint c = 0; c < t.C; ++c) {
        for (hxint r = 0; r < t.R; ++r) P.push_back(t.at(r, c));
        P.push_back(t.at(0, c));
      }
      t.P = std::move(P);
      ++t.R;
      for (int k : {2, 3})
        if (!t.D[k].empty()) t.D[k].push_back(t.D[k].front());
    }
  }
  if (t.f[2] == '2') {
    double sum = 0.0;
    for (hxint r = 0; r < t.R; ++r) sum += norm(t.at(r, 0) - t.at(r, t.C - 1));
    if (sum > 1e-6 * diag) {
      // A new column simply goes at the end of P. The loop uses the R already raised by the rows
      // closure, so a table closed both ways also gets its last corner.
      for (hxint r = 0; r < t.R; ++r) t.P.push_back(t.at(r, 0));
      ++t.C;
      for (int k : {0, 1})
        if (!t.D[k].empty()) t.D[k].push_back(t.D[k].front());
    }
  }
}

// Tests for a usable derivative, not just for a finite number: beyond 9.9e29 a value counts as
// missing, and a NaN fails the comparisons too.
bool finite(const Vec3& d) { return std::abs(d.x) <= 9.9e29 && std::abs(d.y) <= 9.9e29 && std::abs(d.z) <= 9.9e29; }

End endof(char f) { return f == '1' ? End::clamped : (f == '2' ? End::periodic : End::natural); }

// The coefficient block of the table; false when a spline cannot be set up.
bool coefficients(Table& t, std::vector<double>& blk) {
  const hxint R = t.R, C = t.C;
  // Knots are accumulated chord lengths, summed over the lines and divided by the count less one,
  // which is never zero as both counts exceed 1. Two rows 1 apart in a table of two columns give u
  // = 0, 2. Given end derivatives are taken per unit of these knots, so changing the scale changes
  // the shape at clamped ends.
  std::vector<double> u(static_cast<std::size_t>(R), 0.0), v(static_cast<std::size_t>(C), 0.0);
  for (hxint r = 1; r < R; ++r) {
    double s = 0.0;
    for (hxint c = 0; c < C; ++c) s += norm(t.at(r, c) - t.at(r - 1, c));
    u[static_cast<std::size_t>(r)] = u[static_cast<std::size_t>(r - 1)] + s / static_cast<double>(C - 1);
  }
  for (hxint c = 1; c < C; ++c) {
    double s = 0.0;
    for (hxint r = 0; r < R; ++r) s += norm(t.at(r, c) - t.at(r, c - 1));
    v[static_cast<std::size_t>(c)] = v[static_cast<std::size_t>(c - 1)] + s / static_cast<double>(R - 1);
  }
  // An end derivative above 9.9e29 counts as missing: a natural end.
  const Vec3 zero{0, 0, 0};
  auto given = [&](int k, hxint i) {
    if (t.D[k].empty()) return zero;
    const Vec3 d = t.D[k][static_cast<std::size_t>(i)];
    return finite(d) ? d : zero;
  };
  // The choice is made separately for each line, so one missing derivative frees the end of its
  // own column or row only. The zero that given returns for it is then not used.
  auto endat = [&](int k, hxint i) {
    const End e = endof(t.f[k]);
    if (e != End::clamped) return e;
    return !t.D[k].empty() && finite(t.D[k][static_cast<std::size_t>(i)]) ? e : End::natural;
  };
  std::vector<Vec3> Pu(t.P.size()), Pv(t.P.size());
  for (hxint c = 0; c < C; ++c) {
    std::vector<Vec3> y, s;
    for (hxint r = 0; r < R; ++r) y.push_back(t.at(r, c));
    if (!slopes(u, y, endat(0, c), given(0, c), endat(1, c), given(1, c), s)) return false;
    for (hxint r = 0; r < R; ++r) Pu[static_cast<std::size_t>(r + R * c)] = s[static_cast<std::size_t>(r)];
  }
  for (hxint r = 0; r < R; ++r) {
    std::vector<Vec3> y, s;
    for (hxint c = 0; c < C; ++c) y.push_back(t.at(r, c));
    if (!slopes(v, y, endat(2, r), given(2, r), endat(3, r), given(3, r), s)) return false;
    for (hxint c = 0; c < C; ++c) Pv[static_cast<std::size_t>(r + R * c)] = s[static_cast<std::size_t>(c)];
  }
  // Two counts, R + C knots, 48 words per patch and 2 (R + C) zeros at the end. A 3 x 2 table
  // takes 2 + 5 + 96 + 10 = 113 words.
  blk.assign(static_cast<std::size_t>(48 * (R - 1) * (C - 1) + 3 * (R + C) + 2), 0.0);
  std::size_t w = 0;
  blk[w++] = static_cast<double>(R);
  blk[w++] = static_cast<double>(C);
  for (const double x : u) blk[w++] = x;
  for (const double x : v) blk[w++] = x;
  for (hxint c = 0; c + 1 < C; ++c)
    for (hxint r = 0; r + 1 < R; ++r) {
      double fs[4][4], ft[4][4];
      hermitebasis(u[static_cast<std::size_t>(r + 1)] - u[static_cast<std::size_t>(r)], fs);
      hermitebasis(v[static_cast<std::size_t>(c + 1)] - v[static_cast<std::size_t>(c)], ft);
      const std::size_t k00 = static_cast<std::size_t>(r + R * c), k10 = k00 + 1,
                        k01 = k00 + static_cast<std::size_t>(R), k11 = k01 + 1;
      const std::size_t ks[2][2] = {{k00, k01}, {k10, k11}};  // [a][b]: a along s, b along t
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
          Vec3 sum{0, 0, 0};
          for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b) {
              const std::size_t k = ks[a][b];
              // Sums the four corners' values and their slopes in either direction. There is no
              // term with a slope function in both directions, which sets the mixed derivative at
              // the corners to zero. Neighbouring patches share the corner data, so they meet with
              // equal values and slopes along the common edge.
              sum = sum + (fs[a][i] * ft[b][j]) * t.P[k] + (fs[2 + a][i] * ft[b][j]) * Pu[k] +
                    (fs[a][i] * ft[2 + b][j]) * Pv[k];
            }
          blk[w + static_cast<std::size_t>(i + 4 * j)] = sum.x;
          blk[w + 16 + static_cast<std::size_t>(i + 4 * j)] = sum.y;
          blk[w + 32 + static_cast<std::size_t>(i + 4 * j)] = sum.z;
        }
      w += 48;
    }
  return true;
}

// Null until sethermsampler is called. srfhermite calls through it without a test, so registration
// has to come first.
Hermsampler hermsampler = nullptr;

}  // namespace

void sethermsampler(Hermsampler sampler) { hermsampler = sampler; }
void hermsamplermissing(Hooknames& m) { hookneed(m, "hermsampler", hermsampler); }

hxint srfhermite(hxint& offset, hxint& block, double& dist, Srfentry& e) {
  dist = 0.0;
  double dr = 0.0, dc = 0.0;
  Table t;
  if (!sdreal(" number of rows in the surface:", dr)) return refused;
  t.R = sdtablecount(dr);
  if (t.R <= 1) return sdfail(refused, " error - must have more than 1 row of data");
  if (!sdreal(" number of columns in the surface:", dc)) return refused;
  t.C = sdtablecount(dc);
  if (t.C <= 1) return sdfail(refused, " error - must have more than 1 column of data");
  char w[8];
  if (readword(" Boundary Flag:", w) != Status::ok) return refused;
  if (!flags(w, t)) return sdfail(refused, " error - illegal boundary flag");
  // The derivatives come before the points, boundary by boundary in the order of the flags. Their
  // counts are those of the table as typed, before close adds a line.
  for (int k = 0; k < 4; ++k) {
    if (t.f[k] != '1') continue;
    const hxint n = k < 2 ? t.C : t.R;
    for (hxint q = 0; q < n; ++q) {
      Vec3 d;
      if (!vec2(" next x-derivative:", " next y-derivative:", " next z-derivative:", d)) return refused;
      t.D[k].push_back(d);
    }
  }
  Vec3 lo{3.16e18, 3.16e18, 3.16e18}, hi{-3.16e18, -3.16e18, -3.16e18};
  for (hxint q = 0; q < t.R * t.C; ++q) {
    Vec3 p;
    if (!vec2(" next x-coordinate:", " next y-coordinate:", " next z-coordinate:", p)) return refused;
    t.P.push_back(p);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  // Collapsing comes first so that a row or column copied by close is already the averaged one.
  // The closure tolerance uses the box of the points as typed.
  collapse(t);
  close(t, norm(hi - lo));
  double m[9], tr[3], nrec[5];
  if (!sdxform(m, tr, nrec)) return refused;
  dist = nrec[0];
  const bool identity = tr[0] == 0.0 && tr[1] == 0.0 && tr[2] == 0.0 && m[0] == 1.0 && m[1] == 0.0 &&
                        m[2] == 0.0 && m[3] == 0.0 && m[4] == 1.0 && m[5] == 0.0 && m[6] == 0.0 &&
                        m[7] == 0.0 && m[8] == 1.0;
  // The table itself is moved before the spline is fitted, so the block holds the final position
  // and the record's own transformation stays the identity.
  if (!identity) {
    auto lin = [&](const Vec3& p) {
      return Vec3{m[0] * p.x + m[1] * p.y + m[2] * p.z, m[3] * p.x + m[4] * p.y + m[5] * p.z,
                  m[6] * p.x + m[7] * p.y + m[8] * p.z};
    };
    for (Vec3& p : t.P) p = lin(p) + Vec3{tr[0], tr[1], tr[2]};
    for (auto& D : t.D)
      for (Vec3& d : D)
        if (finite(d)) d = lin(d);
  }
  std::vector<double> blk;
  if (!coefficients(t, blk)) {
    putmsgtext(" warning - cannot construct the Hermite spline");
    return refused;
  }
  // The work room of the sampler, and its retries, each at ten times the
  // tolerance of the one before.
  hxint M = 10;
  const hxint B = walen(wa::surfaces) + 1;
  waensure(wa::surfaces, B - 1 + static_cast<hxint>(blk.size()));
  for (std::size_t k = 0; k < blk.size(); ++k) wasetreal(wa::surfaces, B + static_cast<hxint>(k), blk[k]);
  Gridpts g;
  std::vector<double> pu, pv;
  hxint st = 1;
  double tol = 1e-4 * geomset().getol;
  for (int attempt = 0; attempt < 6 && st == 1; ++attempt, tol *= 10.0) {
    // M only feeds the estimate below and is not handed to the sampler. It runs 10, 15, 22, 33,
    // 49, 73, so a table of 1000 x 1000 passes five attempts and is refused before the sixth, at
    // about 2.9e8 words. The tolerance ends at ten times getol.
    if (attempt > 0) M = static_cast<hxint>(1.5 * static_cast<double>(M));
    const double room = 12.0 * static_cast<double>(t.R + t.C) + 4.0 * M * static_cast<double>(t.R) * static_cast<double>(t.C);
    if (room > 2e8) {
      putmsgtext(" warning - cannot construct the Hermite spline");
      putmsgtext("         - there are too many data points");
      return refused;
    }
    st = hermsampler(B, t.R, t.C, dist, tol, g, pu, pv);
  }
  if (st == 1) return noroom;
  if (st != 0) return failed;
  double box[6];
  hxint code = 0;
  const double id[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  // The identity moves nothing; the call is made for its other effects, drawing nearly collapsed
  // boundaries onto one point and giving the code for the type. It must precede gridstore, which
  // stores the points as they then are.
  xformnet(id, g.x.data(), g.y.data(), g.z.data(), g.ni, g.nj, box, code);
  Gridrec r;
  if (gridstore(g, id, false, g.ni + g.nj, true, r) != 0) return failed;
  // The tail position depends on nb and E, which gridstore has just set. The ni + nj words
  // reserved there take the parameters of the i lines, then those of the j lines.
  hxint wpos = r.tail();
  for (const double a : pu) wasetreal(wa::surfaces, wpos++, a);
  for (const double a : pv) wasetreal(wa::surfaces, wpos++, a);
  wasetreal(wa::surfaces, r.word(gridw::own27), static_cast<double>(r.E));
  wasetreal(wa::surfaces, r.word(gridw::own28), static_cast<double>(B));
  // The collapse code is added to the base type: first column (4) and first row (1) together give
  // 76.
  e.type = 71 + code;
  // Clears the first twelve parameters only; p[12] to p[18] stay as the caller passed them.
  for (int k = 0; k < 12; ++k) e.p[k] = 0.0;
  e.p[19] = dist;
  offset = r.off;
  block = B;
  return 0;
}

}  // namespace hx
