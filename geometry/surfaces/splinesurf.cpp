// The B-spline, NURBS and point-table spline surfaces: see splinesurf.h.
#include "geometry/surfaces/splinesurf.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/bspsurf.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/sdinput.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Reads spline surfaces from the input and stores them as a sampled grid with the spline's own
// data behind it. srfnrbs takes knots, weights and control points as given; srfcsps takes a table
// of points and finds the control points with bspcurveint, first down the columns and then across
// the resulting control values. Both read the transformation last and end in storespline. Control
// nets are kept with the i index running fastest. The two work sizes are shared between calls:
// runs may raise them, and splinesurfreset puts them back.
constexpr hxint refused = 1, gaveup = 6;
constexpr double notgiven = 1e30;

// The sampler's first work size, raised by the runs and kept.
hxint firstsize = 80000;
hxint secondsize = 1000;

// A sum of products accumulated as the sum of its positive and the sum of
// its negative terms.
struct Twosum {
  double pos = 0.0, neg = 0.0;
  void add(double t) { (t >= 0.0 ? pos : neg) += t; }
  double value() const { return pos + neg; }
};

// The least-squares solution of A x = b (A m x n by columns, b m x 3) by
// the modified Gram-Schmidt orthogonalisation of A's columns; a column
// whose remaining squared norm falls below 1e-12 of its own is dropped
// (its unknown 0).
std::vector<Vec3> mgssolve(std::vector<std::vector<double>> a, const std::vector<Vec3>& b) {
  // a is a copy and is overwritten: its kept columns become the orthonormal Q, while r collects
  // the factors.
  const std::size_t n = a.size(), m = b.size();
  std::vector<std::vector<double>> r(n, std::vector<double>(n, 0.0));
  std::vector<bool> kept(n, false);
  auto dotv = [&](const std::vector<double>& x, const std::vector<double>& y) {
    Twosum s;
    for (std::size_t i = 0; i < m; ++i) s.add(x[i] * y[i]);
    return s.value();
  };
  for (std::size_t j = 0; j < n; ++j) {
    const double n0 = dotv(a[j], a[j]);
    for (std::size_t i = 0; i < j; ++i) {
      if (!kept[i]) continue;
      r[i][j] = dotv(a[i], a[j]);
      for (std::size_t q = 0; q < m; ++q) a[j][q] -= r[i][j] * a[i][q];
    }
    const double n1 = dotv(a[j], a[j]);
    // The squared norm before reduction, n0, is the yardstick. If a column repeats an earlier one
    // and n0 is 4, what remains is rounding noise below 4e-12 and the column is dropped. The
    // separate n1 > 0 test is for a column of zeros, where 0 >= 0 would pass and a division by
    // zero would follow.
    if (!(n1 >= 1e-12 * n0) || !(n1 > 0.0)) continue;
    kept[j] = true;
    r[j][j] = std::sqrt(n1);
    for (double& v : a[j]) v /= r[j][j];
  }
  // x = R^-1 Q^T b over the kept columns.
  std::vector<Vec3> x(n, Vec3{0, 0, 0});
  // Runs from the last unknown to the first, since each one needs those after it. The decrement
  // sits in the condition because jj is unsigned.
  for (std::size_t jj = n; jj-- > 0;) {
    if (!kept[jj]) continue;
    Twosum sx, sy, sz;
    for (std::size_t q = 0; q < m; ++q) {
      sx.add(a[jj][q] * b[q].x);
      sy.add(a[jj][q] * b[q].y);
      sz.add(a[jj][q] * b[q].z);
    }
    Vec3 v{sx.value(), sy.value(), sz.value()};
    for (std::size_t k = jj + 1; k < n; ++k)
      if (kept[k]) v = v - r[jj][k] * x[k];
    x[jj] = (1.0 / r[jj][jj]) * v;
  }
  return x;
}

// The knots 0, 0, 0, t(1) .. t(n), 1, 1, 1.
std::vector<double> cubicknots(const std::vector<double>& t) {
  // With t running from 0 to 1 the end knots become fourfold, as a clamped cubic needs. The values
  // 0, 0.5, 1 give 9 knots and so 9 - 4 = 5 control points, two more than the data points.
  std::vector<double> k{0.0, 0.0, 0.0};
  k.insert(k.end(), t.begin(), t.end());
  k.insert(k.end(), {1.0, 1.0, 1.0});
  return k;
}

// One coordinate of size 1e30 or above marks the whole vector as absent; srfcsps fills in 1e31 for
// vectors that were not entered.
bool given(const Vec3& d) {
  return std::abs(d.x) < notgiven && std::abs(d.y) < notgiven && std::abs(d.z) < notgiven;
}

// A number at the prompt; false when the input ended.
bool num(std::string_view prompt, double& v) { return sdreal(prompt, v); }

// The word at the prompt must be ";"; false (after the message, if any).
bool semicolon(std::string_view prompt, std::string_view message, hxint& st) {
  char w[8];
  if (readword(prompt, w) != Status::ok) return st = refused, false;
  if (!wordis(w, ";")) return st = sdfail(refused, message), false;
  return true;
}

// One knot list of degree d; the j list limits interior multiplicity to
// the degree as the i list does.
bool knotlist(char dir, hxint d, std::vector<double>& k, hxint& st) {
  const std::string D(1, dir);
  const std::string next = " position of next " + D + "-knot point or ; :";
  // Over the first d + 1 knots run counts them; later it counts repeats, so an interior knot
  // entered m times ends with run = m - 1. For degree 3 a threefold knot gives 2 and passes, while
  // a fourfold one gives 3 and is refused when the next larger knot arrives. The n != d + 1
  // exception lets the starting run through.
  hxint run = 0;
  for (;;) {
    hxint iv = 0, kind = 0;
    double rv = 0.0;
    char text[24];
    if (readnumword(next, iv, rv, text, kind) != Status::ok) return st = refused, false;
    if (kind == 3) {
      if (!semicolon(" ; :", " error - improper delimiter for knot data", st)) return false;
      break;
    }
    double t = 0.0;
    if (!num(" s-coordinate of next " + D + "-knot:", t)) return st = refused, false;
    const hxint n = static_cast<hxint>(k.size());
    if (n <= d) {
      if (n > 0 && t != k.front())
        return st = sdfail(refused, " error - bad multiplicity of " + D + "-knots at first endpoint"), false;
      ++run;
    } else if (t < k.back()) {
      return st = sdfail(refused, " error - knot sequence must be monotone non-decreasing"), false;
    } else if (t == k.back()) {
      ++run;
    } else {
      if (run >= d && n != d + 1)
        return st = sdfail(refused, " error - multiplicity greater than degree not supported"), false;
      run = 0;
    }
    k.push_back(t);
  }
  const hxint n = static_cast<hxint>(k.size());
  if (n < 2 * d + 2) return st = sdfail(refused, " error - too few " + D + "-knots specified"), false;
  // No larger knot follows the last run to trigger the check in the loop, so it is tested here.
  // Nine knots of degree 3 need entries 5 to 8 equal and entry 4 different, counted from 0.
  for (hxint q = n - d - 1; q < n; ++q)
    if (k[static_cast<std::size_t>(q)] != k.back())
      return st = sdfail(refused, " error - bad multiplicity of " + D + "-knots at last endpoint"), false;
  if (k[static_cast<std::size_t>(n - d - 2)] == k.back())
    return st = sdfail(refused, " error - multiplicity greater than degree not supported"), false;
  return true;
}

// The sampled grid transformed and stored with the spline behind it; the
// type 29 or 86 + k.
hxint storespline(const Bspsurf& s, double dist, const double xf[12], bool table,
                  hxint& offset, Srfentry& e) {
  Bspgrid g;
  // The point-table spline starts the second work size afresh.
  hxint c1 = std::max(firstsize, 1200 * s.nu * s.nv), c2 = table ? 1000 : secondsize;
  const hxint st = nurbsgrid(s, s.ku.front(), s.ku.back(), s.kv.front(), s.kv.back(), dist, c1, c2, g, false);
  // Done before the status is looked at, so sizes raised by a failed run are kept as well.
  firstsize = std::max(firstsize, c1);
  if (!table) secondsize = std::max(secondsize, c2);
  const bool polynomial = !s.rational;
  if (st != 0) return st;
  double box[6];
  hxint code = 0;
  xformnet(xf, g.pts.x.data(), g.pts.y.data(), g.pts.z.data(), g.pts.ni, g.pts.nj, box, code);
  const hxint ncp = s.nu * s.nv;
  // Seven leading words, the knots, four words for each control point (weight and three
  // coordinates) and four parameter limits. Two cubic directions with 8 knots each and 4 by 4
  // points take 7 + 16 + 64 + 4 = 91 words. The writes below must add up to this, since the room
  // is requested once, in gridstore.
  const hxint block = 7 + static_cast<hxint>(s.ku.size() + s.kv.size()) + 4 * ncp + 4;
  const hxint params = g.pts.ni + g.pts.nj;
  Gridrec r;
  if (gridstore(g.pts, xf, false, params + block, false, r) != 0) return gaveup;
  hxint w = r.tail();
  for (const double u : g.pu) wasetreal(wa::surfaces, w++, u);
  for (const double v : g.pv) wasetreal(wa::surfaces, w++, v);
  wasetreal(wa::surfaces, r.word(gridw::own27), static_cast<double>(r.E));
  // Taken before the spline words are written, so this word points just ahead of the spline block.
  wasetreal(wa::surfaces, r.word(gridw::own28), static_cast<double>(w - 1));
  for (const double v : {static_cast<double>(s.ou), static_cast<double>(s.ov), static_cast<double>(s.nu),
                         static_cast<double>(s.nv), polynomial ? 1.0 : 0.0, 0.0, dist})
    wasetreal(wa::surfaces, w++, v);
  for (const double v : s.ku) wasetreal(wa::surfaces, w++, v);
  for (const double v : s.kv) wasetreal(wa::surfaces, w++, v);
  // Weights are written for a polynomial surface too, as 1, so the block has one layout for both.
  for (hxint c = 0; c < ncp; ++c) wasetreal(wa::surfaces, w++, s.rational ? s.w[static_cast<std::size_t>(c)] : 1.0);
  for (const Vec3& p : s.cp) {
    wasetreal(wa::surfaces, w++, p.x);
    wasetreal(wa::surfaces, w++, p.y);
    wasetreal(wa::surfaces, w++, p.z);
  }
  for (const double v : {s.ku.front(), s.ku.back(), s.kv.front(), s.kv.back()}) wasetreal(wa::surfaces, w++, v);
  waensuremin(wa::nurbswork, 8 * ncp);
  e.type = code == 0 ? 29 : 86 + code;
  for (int k = 0; k < 12; ++k) e.p[k] = 0.0;
  offset = r.off;
  return 0;
}

// The transformation of the spline surfaces: xf and the distance of a
// "normal" operation; false when the input ended.
bool splinexform(double xf[12], double& dist) {
  double m[9], t[3], nrec[5];
  if (!sdxform(m, t, nrec)) return false;
  sdxfwords(m, t, xf);
  dist = nrec[0];
  return true;
}

// A vector or point as its three coordinates at the prompts.
bool vec3in(std::string_view px, std::string_view py, std::string_view pz, Vec3& v) {
  return num(px, v.x) && num(py, v.y) && num(pz, v.z);
}

}  // namespace

std::vector<Vec3> bspcurveint(const std::vector<Vec3>& data, const std::vector<double>& t,
                              const Vec3* d0, const Vec3* d1) {
  const hxint n = static_cast<hxint>(data.size());
  // n points leave two conditions open for the n + 2 coefficients, and the ends supply them: the
  // given first derivative, or a second derivative of zero where none is given. A null pointer and
  // a vector marked as not given count the same.
  const hxint nc = n + 2;
  const std::vector<double> k = cubicknots(t);
  // The collocation columns: rows the end condition at 0, the n values,
  // the end condition at 1.
  std::vector<std::vector<double>> a(static_cast<std::size_t>(nc), std::vector<double>(static_cast<std::size_t>(nc), 0.0));
  std::vector<Vec3> b(static_cast<std::size_t>(nc), Vec3{0, 0, 0});
  auto row = [&](std::size_t q, double u, hxint der) {
    // A cubic has four basis functions that can be nonzero on span s, belonging to coefficients s
    // - 3 to s. der picks the value (0) or a derivative (1 or 2), and a is indexed column first.
    const hxint s = bspspan(k, 4, nc, u);
    std::vector<std::vector<double>> d;
    bspbasis(k, 4, s, u, 2, d);
    for (hxint j = 0; j < 4; ++j)
      a[static_cast<std::size_t>(s - 3 + j)][q] = d[static_cast<std::size_t>(der)][static_cast<std::size_t>(j)];
  };
  const bool g0 = d0 != nullptr && given(*d0), g1 = d1 != nullptr && given(*d1);
  row(0, 0.0, g0 ? 1 : 2);
  if (g0) b[0] = *d0;
  for (hxint r = 0; r < n; ++r) {
    row(static_cast<std::size_t>(r + 1), t[static_cast<std::size_t>(r)], 0);
    b[static_cast<std::size_t>(r + 1)] = data[static_cast<std::size_t>(r)];
  }
  row(static_cast<std::size_t>(n + 1), 1.0, g1 ? 1 : 2);
  if (g1) b[static_cast<std::size_t>(n + 1)] = *d1;
  return mgssolve(std::move(a), b);
}

hxint srfnrbs(hxint variant, hxint& offset, Srfentry& e) {
  hxint st = refused;
  double dp = 0.0, dq = 0.0;
  if (!num(" degree in the i-direction:", dp)) return refused;
  const hxint p = sdtablecount(dp);
  if (p < 1 || p > 50) return sdfail(refused, " error - degree must be positive and < 50");
  if (!num(" degree in the j-direction:", dq)) return refused;
  const hxint q = sdtablecount(dq);
  if (q < 1 || q > 50) return sdfail(refused, " error - degree must be positive and < 50");
  Bspsurf s;
  if (!knotlist('i', p, s.ku, st) || !knotlist('j', q, s.kv, st)) return st;
  s.ou = p + 1, s.ov = q + 1;
  // A knot list leaves its length less p + 1 as control points: 9 knots of degree 3 give 5.
  // knotlist has made sure of at least p + 1 of them.
  s.nu = static_cast<hxint>(s.ku.size()) - p - 1;
  s.nv = static_cast<hxint>(s.kv.size()) - q - 1;
  const hxint ncp = s.nu * s.nv;
  s.rational = variant == 2;
  s.w.assign(static_cast<std::size_t>(ncp), 1.0);
  if (s.rational) {
    for (double& w : s.w) {
      if (!num(" next weight:", w)) return refused;
      if (!(w > 0.0)) return sdfail(refused, " error - weights must be non-negative");
    }
    // The number of weights follows from the knots, so a surplus one shows up here in place of the
    // ";".
    if (!semicolon(" ; required:", " error - wrong number of weights", st)) return st;
  }
  s.cp.assign(static_cast<std::size_t>(ncp), Vec3{0, 0, 0});
  for (Vec3& c : s.cp)
    if (!vec3in(" next control pt. x-coordinate:", " next control pt. y-coordinate:",
                " next control pt. z-coordinate:", c))
      return refused;
  if (!semicolon(" ; required:", " error - wrong number of control points", st)) return st;
  double xf[12], dist = 0.0;
  if (!splinexform(xf, dist)) return refused;
  return storespline(s, dist, xf, false, offset, e);
}

hxint srfcsps(hxint& offset, Srfentry& e) {
  double dr = 0.0, dc = 0.0;
  if (!num(" number of rows in the surface:", dr)) return refused;
  const hxint R = sdtablecount(dr);
  if (R <= 1) return sdfail(refused, " error - must have more than 1 row of data");
  if (!num(" number of columns in the surface:", dc)) return refused;
  const hxint C = sdtablecount(dc);
  if (C <= 1) return sdfail(refused, " error - must have more than 1 column of data");
  char flag[8];
  if (readword(" Boundary Flag:", flag) != Status::ok) return refused;
  bool f[4];
  for (int k = 0; k < 4; ++k) {
    if (flag[k] != '0' && flag[k] != '1') return sdfail(refused, " error - illegal boundary flag");
    f[k] = flag[k] == '1';
  }
  // The vectors and points as they are read (a count beyond what the input
  // gives ends at its end, not at an allocation).
  const Vec3 none{notgiven * 10, notgiven * 10, notgiven * 10};
  auto readvecs = [&](hxint n, std::vector<Vec3>& v) {
    for (hxint k = 0; k < n; ++k) {
      Vec3 q;
      if (!vec3in(" next x-coordinate:", " next y-coordinate:", " next z-coordinate:", q)) return false;
      v.push_back(q);
    }
    return true;
  };
  std::vector<Vec3> bnd[4];
  for (int k = 0; k < 4; ++k) {
    // The first two flags stand for vectors at the first and last row, one for each column; the
    // other two for the first and last column, one for each row. Absent sets are filled with none,
    // so later indexing need not test the flags.
    if (f[k] && !readvecs(k < 2 ? C : R, bnd[k])) return refused;
    if (!f[k]) bnd[k].assign(static_cast<std::size_t>(k < 2 ? C : R), none);
  }
  std::vector<Vec3> P;
  if (!readvecs(R * C, P)) return refused;
  // Points are read column by column: with 3 rows, row 1 of column 2 is entry 1 + 3 * 2 = 7,
  // counted from 0.
  auto at = [&](hxint r, hxint c) -> const Vec3& { return P[static_cast<std::size_t>(r + R * c)]; };
  double xf[12], dist = 0.0;
  if (!splinexform(xf, dist)) return refused;
  // The parameters of one direction: running means of the chord ratios of
  // the lines of positive length.
  auto params = [&](hxint n, hxint lines, auto&& pt) {
    std::vector<double> t(static_cast<std::size_t>(n), 0.0);
    hxint used = 0;
    for (hxint l = 0; l < lines; ++l) {
      std::vector<double> cum(static_cast<std::size_t>(n), 0.0);
      for (hxint r = 1; r < n; ++r)
        cum[static_cast<std::size_t>(r)] = cum[static_cast<std::size_t>(r - 1)] + norm(pt(r, l) - pt(r - 1, l));
      const double L = cum.back();
      // A line whose points coincide has no ratios and would divide by zero, so it is left out of
      // the mean.
      if (!(L > 0.0)) continue;
      ++used;
      // Middle ratios of 0.4 and 0.6 from two lines give 0.4, then 0.4 + 0.2 / 2 = 0.5. The last
      // ratio is L / L for each line used, which puts the final parameter at 1, as cubicknots
      // expects.
      for (hxint r = 1; r < n; ++r)
        t[static_cast<std::size_t>(r)] += (cum[static_cast<std::size_t>(r)] / L - t[static_cast<std::size_t>(r)]) / static_cast<double>(used);
    }
    return t;
  };
  const std::vector<double> t = params(R, C, [&](hxint r, hxint c) { return at(r, c); });
  const std::vector<double> sc = params(C, R, [&](hxint c, hxint r) { return at(r, c); });
  // Columns along the rows direction, then the lines of control values
  // along the columns direction.
  std::vector<std::vector<Vec3>> Q(static_cast<std::size_t>(C));
  for (hxint c = 0; c < C; ++c) {
    std::vector<Vec3> col(P.begin() + R * c, P.begin() + R * (c + 1));
    Q[static_cast<std::size_t>(c)] =
        bspcurveint(col, t, &bnd[0][static_cast<std::size_t>(c)], &bnd[1][static_cast<std::size_t>(c)]);
  }
  // The second pass runs through R + 2 lines of control values, while the side vectors were read
  // for R rows. Interpolating them along t with zero second derivatives at the ends gives one
  // vector for each line.
  std::vector<Vec3> E3(static_cast<std::size_t>(R + 2), none), E4 = E3;
  if (f[2]) E3 = bspcurveint(bnd[2], t, nullptr, nullptr);
  if (f[3]) E4 = bspcurveint(bnd[3], t, nullptr, nullptr);
  Bspsurf s;
  s.ou = s.ov = 4;
  s.nu = R + 2, s.nv = C + 2;
  s.ku = cubicknots(t);
  s.kv = cubicknots(sc);
  s.w.assign(static_cast<std::size_t>(s.nu * s.nv), 1.0);
  s.cp.assign(static_cast<std::size_t>(s.nu * s.nv), Vec3{0, 0, 0});
  // Each line of C control values becomes C + 2, so a table of 3 rows and 4 columns ends as a 5 by
  // 6 net.
  for (hxint k = 0; k < R + 2; ++k) {
    std::vector<Vec3> line;
    for (hxint c = 0; c < C; ++c) line.push_back(Q[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)]);
    const std::vector<Vec3> cl = bspcurveint(line, sc, &E3[static_cast<std::size_t>(k)], &E4[static_cast<std::size_t>(k)]);
    for (hxint l = 0; l < C + 2; ++l) s.cp[static_cast<std::size_t>(k + s.nu * l)] = cl[static_cast<std::size_t>(l)];
  }
  return storespline(s, dist, xf, true, offset, e);
}

// Forgets the sizes that earlier surfaces reached, so the next one starts from the initial values
// again.
void splinesurfreset() {
  firstsize = 80000;
  secondsize = 1000;
}

}  // namespace hx
