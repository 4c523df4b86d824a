// Block edge spacing: see blockspace.h.
#include "meshgen/interp/blockspace.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/parchunks.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/regions.h"

namespace hx {

namespace {

// A ratio within this of 1 is equal spacing.
constexpr double equaltol = 2.5e-6;

// A Euclidean length: the root is taken only of a positive sum.
double rootpos(double s) { return s > 0.0 ? std::sqrt(s) : s; }

double dist(const Nodegrid& g, hxint p, hxint q) {
  double s = 0.0;
  for (int d = 0; d < 3; ++d) {
    const double e = g.get(d, q) - g.get(d, p);
    s += e * e;
  }
  return rootpos(s);
}

// |d1 x d2| for the quadrilateral measure of the four positions: d1 from
// p0 to p1, d2 from q0 to q1.
double crossmeasure(const Nodegrid& g, hxint p0, hxint p1, hxint q0, hxint q1) {
  double a[3], b[3];
  for (int d = 0; d < 3; ++d) {
    a[d] = g.get(d, p1) - g.get(d, p0);
    b[d] = g.get(d, q1) - g.get(d, q0);
  }
  const double cx = a[1] * b[2] - a[2] * b[1];
  const double cy = a[2] * b[0] - a[0] * b[2];
  const double cz = a[0] * b[1] - a[1] * b[0];
  return rootpos(cx * cx + cy * cy + cz * cz);
}

bool placed(const Nodegrid& g, hxint p) { return g.code(p) <= -4; }

// The line from position p0 (index start) by stride words per index step,
// n nodes placed behind the start.
bool edgeplace(const Nodegrid& g, hxint start, hxint end, hxint step, hxint stride, hxint pstart,
               Edgespace& sp) {
  const hxint pend = pstart + (end - start) * stride;
  double base[3], delta[3];
  for (int d = 0; d < 3; ++d) {
    base[d] = g.get(d, pstart);
    const double e = g.get(d, pend);
    sp.same[d] = e == base[d] ? -1 : 0;
    delta[d] = sp.same[d] != 0 ? 0.0 : e - base[d];
  }
  for (int d = 0; d < 3; ++d)
    if (!std::isfinite(delta[d])) return false;
  const hxint n = (end - start - step) / step;
  // The limit form: (r^m - 1) / (r^N - 1) = (w^(N-m) - w^N) / (1 - w^N)
  // with w = 1/r, each power taken afresh (a running one would underflow
  // long before the last nodes).
  const double w = sp.far != 0 ? 1.0 / sp.r : 0.0;
  const double wn = sp.far != 0 ? std::pow(w, static_cast<double>(sp.n)) : 0.0;
  double t = 0.0;
  hxint p = pstart;
  for (hxint m = 1; m <= n; ++m) {
    if (sp.far != 0) {
      t = (std::pow(w, static_cast<double>(sp.n - m)) - wn) / (1.0 - wn);
    } else if (sp.geometric != 0) {
      sp.p *= sp.r;
      t = (1.0 - sp.p) * sp.J;
    } else {
      t += sp.J;
    }
    p += step * stride;
    for (int d = 0; d < 3; ++d) g.set(d, p, sp.same[d] != 0 ? base[d] : base[d] + t * delta[d]);
    g.setcode(p, -4);
  }
  return true;
}

// One block edge from index a to b at the other two indices, direction d.
void blockedge(const Nodegrid& g, int d, hxint a, hxint b, hxint o1, hxint o2, hxint s,
               Realarr R, hxint nri, hxint nrj, hxint nrk) {
  hxint ijk[3];
  const int e1 = d == 0 ? 1 : 0;
  const int e2 = d == 2 ? 1 : 2;
  ijk[e1] = o1;
  ijk[e2] = o2;
  const hxint stride = d == 0 ? 1 : (d == 1 ? g.ni : g.ni * g.nj);
  ijk[d] = a;
  const hxint pa = g.at(ijk[0], ijk[1], ijk[2]);
  if (placed(g, pa + s * stride) && placed(g, pa + (b - a - s) * stride)) return;
  const double r = redvalat(ijk[0], ijk[1], ijk[2], R, nri, nrj, nrk);
  Edgespace sp;
  hxint start = 0, end = 0, step = 0;
  edgelaw(r, a, b, s, sp, start, end, step);
  if (!edgeplace(g, start, end, step, stride, pa + (start - a) * stride, sp))
    edgeformerror(d, a, b, o1, o2);
}

void blockedges(const Nodegrid& g, const hxint bx[6], hxint s, Realarr Ri, Realarr Rj, Realarr Rk,
                hxint nri, hxint nrj, hxint nrk) {
  const hxint i1 = bx[0], j1 = bx[1], k1 = bx[2], i2 = bx[3], j2 = bx[4], k2 = bx[5];
  using Pair = std::pair<hxint, hxint>;
  if (i1 + s < i2) {
    for (const Pair& o : {Pair{j1, k1}, Pair{j2, k1}, Pair{j1, k2}, Pair{j2, k2}})
      blockedge(g, 0, i1, i2, o.first, o.second, s, Ri, nri, nrj, nrk);
  }
  if (j1 + s < j2) {
    for (const Pair& o : {Pair{i1, k1}, Pair{i2, k1}, Pair{i1, k2}, Pair{i2, k2}})
      blockedge(g, 1, j1, j2, o.first, o.second, s, Rj, nri, nrj, nrk);
  }
  if (k1 + s < k2) {
    for (const Pair& o : {Pair{i1, j1}, Pair{i1, j2}, Pair{i2, j1}, Pair{i2, j2}})
      blockedge(g, 2, k1, k2, o.first, o.second, s, Rk, nri, nrj, nrk);
  }
}

void blockfaces(const Nodegrid& g, const hxint bx[6], hxint s, Realarr wi, Realarr wj, Realarr wk) {
  const hxint i1 = bx[0], j1 = bx[1], k1 = bx[2], i2 = bx[3], j2 = bx[4], k2 = bx[5];
  const bool ii = i1 + s < i2, jj = j1 + s < j2, kk = k1 + s < k2;
  if (ii && jj) {
    facefill(g, 0, i1, i2, 1, j1, j2, k1, wi, wj, s, true);
    facefill(g, 0, i1, i2, 1, j1, j2, k2, wi, wj, s, true);
  }
  if (ii && kk) {
    facefill(g, 0, i1, i2, 2, k1, k2, j1, wi, wk, s, true);
    facefill(g, 0, i1, i2, 2, k1, k2, j2, wi, wk, s, true);
  }
  if (jj && kk) {
    facefill(g, 1, j1, j2, 2, k1, k2, i1, wj, wk, s, true);
    facefill(g, 1, j1, j2, 2, k1, k2, i2, wj, wk, s, true);
  }
}

// The tables of a volume by index: those of i (see volumefill), the masks
// of the i faces damped, the section measures of j and k, and the k-face
// blends by (j, i).
constexpr hxint itabs = 10;
std::vector<double> itab, secj, seck, gktab;
std::vector<std::uint64_t> imask;

// A mask of all ones for true, of zeros for false.
std::uint64_t maskof(bool c) { return c ? ~std::uint64_t{0} : 0; }

// a where m is all ones, b where it is zero: a choice made on the bits, which
// a vector loop makes without a branch and without a floating-point test.
double pick(std::uint64_t m, double a, double b) {
  return std::bit_cast<double>((std::bit_cast<std::uint64_t>(a) & m) |
                               (std::bit_cast<std::uint64_t>(b) & ~m));
}

// A row of the volume fill where no face is damped, at unit steps: the
// rows of the four faces along i that the nodes blend (element i at
// index i - 1, as the node's own row out), the tables by i, and what the
// row's j and k share.
struct Undampedrow {
  adouble* out;
  const adouble *rj1, *rj2, *rk1, *rk2;
  const double *u0, *u1, *h1, *h2, *g1, *g2;
  double fi1, fi2, v, v1, w, w1;
};

// The nodes ia..ib of the row, each the same expression in the same order
// as the fill of any node; in the wide vector lanes where the processor
// has them (the same operations, so the same bits).
__attribute__((target_clones("avx2", "default"))) void undampedrow(const Undampedrow& r, hxint ia,
                                                                   hxint ib) {
  adouble* const out = r.out;
  const adouble *const rj1 = r.rj1, *const rj2 = r.rj2, *const rk1 = r.rk1, *const rk2 = r.rk2;
  const double *const u0 = r.u0, *const u1p = r.u1, *const h1 = r.h1, *const h2 = r.h2, *const g1 = r.g1,
               *const g2 = r.g2;
  const double fi1raw = r.fi1, fi2raw = r.fi2, v = r.v, v1 = r.v1, w = r.w, w1 = r.w1;
#pragma omp simd
  for (hxint i = ia; i <= ib; ++i) {
    const double fj1 = rj1[i - 1], fj2 = rj2[i - 1], fk1 = rk1[i - 1], fk2 = rk2[i - 1];
    out[i - 1] = u0[i] * fi1raw + u1p[i] * fi2raw - v * (h1[i] - fj1) - v1 * (h2[i] - fj2) -
                 w * (g1[i] - fk1) - w1 * (g2[i] - fk2);
  }
}

}  // namespace

void edgelaw(double r, hxint a, hxint b, hxint s, Edgespace& sp, hxint& start, hxint& end,
             hxint& step) {
  if (!(r > 0.0)) r = 1.0;
  const hxint n = (b - a - 1) / s + 1;
  sp = Edgespace{};
  start = a;
  end = b;
  step = s;
  if (std::fabs(1.0 - r) <= equaltol) {
    sp.J = 1.0 / static_cast<double>(n);
    return;
  }
  sp.geometric = 1;
  if (r < 1.0) {
    r = 1.0 / r;
    start = b;
    end = a;
    step = -s;
  }
  sp.r = r;
  sp.p = 1.0;
  const double rn = std::pow(r, static_cast<double>(n));
  if (std::isfinite(rn)) {
    sp.J = 1.0 / (1.0 - rn);
  } else {
    // 1 - r^N beyond the reals: J would be -0 and the running power infinite.
    sp.far = 1;
    sp.n = n;
  }
}

bool edgeplacei(const Nodegrid& g, hxint start, hxint end, hxint step, hxint j, hxint k,
                Edgespace& sp) {
  return edgeplace(g, start, end, step, 1, g.at(start, j, k), sp);
}

bool edgeplacej(const Nodegrid& g, hxint i, hxint start, hxint end, hxint step, hxint k,
                Edgespace& sp) {
  return edgeplace(g, start, end, step, g.ni, g.at(i, start, k), sp);
}

bool edgeplacek(const Nodegrid& g, hxint i, hxint j, hxint start, hxint end, hxint step,
                Edgespace& sp) {
  return edgeplace(g, start, end, step, g.ni * g.nj, g.at(i, j, start), sp);
}

void edgeformerror(int d, hxint a, hxint b, hxint o1, hxint o2) {
  hxint lo[3], hi[3];
  const int e1 = d == 0 ? 1 : 0;
  const int e2 = d == 2 ? 1 : 2;
  lo[d] = a;
  hi[d] = b;
  lo[e1] = hi[e1] = o1;
  lo[e2] = hi[e2] = o2;
  hxint r[6] = {1, 1, 1, 1, 1, 1};
  redindex(lo[0], lo[1], lo[2], r[0], r[1], r[2]);
  redindex(hi[0], hi[1], hi[2], r[3], r[4], r[5]);
  putmsgtext(" error - nodal distribution cannot be formed along edge of part" +
             fmti(parmget(parm::nparts), 6) + " with");
  putmsgtext(redregiontext(r));
  inputerr(1);
}

void blockweights(Realout w, hxint lo, hxint hi, hxint s) {
  w.set(lo, 1.0);
  if (lo >= hi) return;
  w.set(hi, 0.0);
  const double span = static_cast<double>(hi - lo);
  for (hxint m = 1; m <= (hi - s - lo) / s; ++m)
    w.set(lo + m * s, static_cast<double>(hi - lo - m * s) / span);
}

void facefill(const Nodegrid& g, int da, hxint a1, hxint a2, int db, hxint b1, hxint b2, hxint c,
              Realarr wa, Realarr wb, hxint s, bool skiptest) {
  // Position of (a, b) on the face: the third direction holds c.
  hxint sa = 1, sb = 1;
  const hxint strides[3] = {1, g.ni, g.ni * g.nj};
  sa = strides[da];
  sb = strides[db];
  hxint org[3] = {1, 1, 1};
  const int dc = 3 - da - db;
  org[dc] = c;
  const hxint p0 = g.at(org[0], org[1], org[2]) - sa - sb;  // position of (0, 0)
  auto P = [&](hxint a, hxint b) { return p0 + a * sa + b * sb; };
  if (skiptest && placed(g, P(a1 + s, b1 + s)) && placed(g, P(a2 - s, b1 + s)) &&
      placed(g, P(a1 + s, b2 - s)) && placed(g, P(a2 - s, b2 - s)))
    return;
  const hxint c11 = P(a1, b1), c21 = P(a2, b1), c12 = P(a1, b2), c22 = P(a2, b2);
  const double cb1 = dist(g, c11, c21), cb2 = dist(g, c12, c22);
  const double ca1 = dist(g, c11, c12), ca2 = dist(g, c21, c22);
  for (hxint a = a1 + s; a <= a2 - s; a += s) {
    const double u = wa(a);
    const double Da = dist(g, P(a, b1), P(a, b2));
    for (hxint b = b1 + s; b <= b2 - s; b += s) {
      const double v = wb(b);
      const double Db = dist(g, P(a1, b), P(a2, b));
      const hxint pa1 = P(a1, b), pa2 = P(a2, b), pb1 = P(a, b1), pb2 = P(a, b2);
      const hxint p = P(a, b);
      for (int d = 0; d < 3; ++d) {
        const double x11 = g.get(d, c11), x21 = g.get(d, c21), x12 = g.get(d, c12),
                     x22 = g.get(d, c22);
        double A1 = g.get(d, pa1);
        if (Da < ca1) {
          const double q = Da / ca1;
          A1 = q * A1 + (1.0 - q) * (v * x11 + (1.0 - v) * x12);
        }
        double A2 = g.get(d, pa2);
        if (Da < ca2) {
          const double q = Da / ca2;
          A2 = q * A2 + (1.0 - q) * (v * x21 + (1.0 - v) * x22);
        }
        const double L1 = u * x11 + (1.0 - u) * x21;
        double B1 = g.get(d, pb1);
        if (Db < cb1) {
          const double q = Db / cb1;
          B1 = q * B1 + (1.0 - q) * L1;
        }
        const double L2 = u * x12 + (1.0 - u) * x22;
        double B2 = g.get(d, pb2);
        if (Db < cb2) {
          const double q = Db / cb2;
          B2 = q * B2 + (1.0 - q) * L2;
        }
        g.set(d, p, u * A1 + (1.0 - u) * A2 - v * (L1 - B1) - (1.0 - v) * (L2 - B2));
      }
      g.setcode(p, -4);
    }
  }
}

void volumefill(const Nodegrid& g, const hxint box[6], Realarr wi, Realarr wj, Realarr wk,
                hxint s, bool skiptest) {
  const hxint i1 = box[0], j1 = box[1], k1 = box[2], i2 = box[3], j2 = box[4], k2 = box[5];
  auto P = [&](hxint i, hxint j, hxint k) { return g.at(i, j, k); };
  if (skiptest) {
    bool all = true;
    for (const hxint i : {i1 + s, i2 - s})
      for (const hxint j : {j1 + s, j2 - s})
        for (const hxint k : {k1 + s, k2 - s}) all = all && placed(g, P(i, j, k));
    if (all) return;
  }
  const double ai1 = crossmeasure(g, P(i1, j1, k1), P(i1, j2, k2), P(i1, j2, k1), P(i1, j1, k2));
  const double ai2 = crossmeasure(g, P(i2, j1, k1), P(i2, j2, k2), P(i2, j2, k1), P(i2, j1, k2));
  const double aj1 = crossmeasure(g, P(i1, j1, k1), P(i2, j1, k2), P(i2, j1, k1), P(i1, j1, k2));
  const double aj2 = crossmeasure(g, P(i1, j2, k1), P(i2, j2, k2), P(i2, j2, k1), P(i1, j2, k2));
  const double ak1 = crossmeasure(g, P(i1, j1, k1), P(i2, j2, k1), P(i2, j1, k1), P(i1, j2, k1));
  const double ak2 = crossmeasure(g, P(i1, j1, k2), P(i2, j2, k2), P(i2, j1, k2), P(i1, j2, k2));
  // Per index of i: the weight and the damping of the two i faces (q = 1
  // where a section is not smaller than its face), each with its complement
  // 1 - q; grown once, never per node.
  const hxint top = std::max({i2, j2, k2}) + 1;
  if (static_cast<hxint>(itab.size()) < itabs * top)
    itab.resize(static_cast<std::size_t>(itabs * top));
  if (static_cast<hxint>(imask.size()) < 2 * top) imask.resize(static_cast<std::size_t>(2 * top));
  double* const tu = itab.data();
  double* const tu1 = tu + top;
  double* const tq1 = tu1 + top;
  double* const tq1c = tq1 + top;
  double* const tq2 = tq1c + top;
  double* const tq2c = tq2 + top;
  // Per index of i and one coordinate: the four edges along i less the
  // blend of their corners, then per k the blends of the two j faces.
  double* const e11 = tq2c + top;
  double* const e12 = e11 + top;
  double* const e21 = e12 + top;
  double* const e22 = e21 + top;
  std::uint64_t* const tm1 = imask.data();  // face 1 damped
  std::uint64_t* const tm2 = tm1 + top;     // face 2 damped
  bool idamped = false;  // a section of i damped by either i face
  for (hxint i = i1 + s; i <= i2 - s; i += s) {
    const double si = crossmeasure(g, P(i, j1, k1), P(i, j2, k2), P(i, j1, k2), P(i, j2, k1));
    tu[i] = wi(i);
    tu1[i] = 1.0 - tu[i];
    tq1[i] = si < ai1 ? si / ai1 : 1.0;
    tq2[i] = si < ai2 ? si / ai2 : 1.0;
    tq1c[i] = 1.0 - tq1[i];
    tq2c[i] = 1.0 - tq2[i];
    tm1[i] = maskof(si < ai1);
    tm2[i] = maskof(si < ai2);
    idamped = idamped || si < ai1 || si < ai2;
  }
  if (static_cast<hxint>(secj.size()) < top) secj.resize(static_cast<std::size_t>(top));
  if (static_cast<hxint>(seck.size()) < top) seck.resize(static_cast<std::size_t>(top));
  for (hxint j = j1 + s; j <= j2 - s; j += s)
    secj[static_cast<std::size_t>(j)] =
        crossmeasure(g, P(i1, j, k1), P(i2, j, k2), P(i1, j, k2), P(i2, j, k1));
  for (hxint k = k1 + s; k <= k2 - s; k += s)
    seck[static_cast<std::size_t>(k)] =
        crossmeasure(g, P(i1, j1, k), P(i2, j2, k), P(i1, j2, k), P(i2, j1, k));
  // Per (j, i) and one coordinate: the blends of the two k faces, which
  // every k of the column shares; row j at j * row.
  const hxint row = i2 + 1, rows = j2 + 1;
  if (static_cast<hxint>(gktab.size()) < 2 * row * rows)
    gktab.resize(static_cast<std::size_t>(2 * row * rows));
  double* const gk1 = gktab.data();
  double* const gk2 = gk1 + row * rows;
  const hxint nplanes = (k2 - k1) / s - 1;
  const hxint perplane = ((i2 - i1) / s - 1) * ((j2 - j1) / s - 1);
  const hxint span = std::max<hxint>(1, 16384 / std::max<hxint>(perplane, 1));
  const hxint threads = nplanes * perplane >= 65536 ? workthreads() : 1;
  // Every node reads only the six faces of the box, never a node of the
  // interior, so the order of the nodes does not change the result and no
  // store of the i loop feeds a load of it: i runs innermost, along the
  // arrays, and the planes of k run in spans on the work threads when they
  // are many. Each term is the same expression, in the same order, whichever
  // table holds it, so a table changes no bit of the result.
  for (int d = 0; d < 3; ++d) {
    const Realout X = g.c[d];
    adouble* const xa = reinterpret_cast<adouble*>(X.bytes(1));  // element k at xa[k - 1]
    const double x111 = X(P(i1, j1, k1)), x211 = X(P(i2, j1, k1)), x121 = X(P(i1, j2, k1)),
                 x221 = X(P(i2, j2, k1)), x112 = X(P(i1, j1, k2)), x212 = X(P(i2, j1, k2)),
                 x122 = X(P(i1, j2, k2)), x222 = X(P(i2, j2, k2));
    // The edge rows along i at j1, j2 by k1, k2; offsets of P(0, ., .).
    const hxint rj1k1 = P(0, j1, k1), rj2k1 = P(0, j2, k1), rj1k2 = P(0, j1, k2),
                rj2k2 = P(0, j2, k2);
    for (hxint i = i1 + s; i <= i2 - s; i += s) {
      const double u = tu[i], u1 = tu1[i];
      e11[i] = u * x111 + u1 * x211 - X(rj1k1 + i);
      e12[i] = u * x112 + u1 * x212 - X(rj1k2 + i);
      e21[i] = u * x121 + u1 * x221 - X(rj2k1 + i);
      e22[i] = u * x122 + u1 * x222 - X(rj2k2 + i);
    }
    for (hxint j = j1 + s; j <= j2 - s; j += s) {
      const double v = wj(j), v1 = 1.0 - v;
      const double xi1jk1 = X(P(i1, j, k1)), xi2jk1 = X(P(i2, j, k1));
      const double xi1jk2 = X(P(i1, j, k2)), xi2jk2 = X(P(i2, j, k2));
      double* const g1 = gk1 + j * row;
      double* const g2 = gk2 + j * row;
      for (hxint i = i1 + s; i <= i2 - s; i += s) {
        const double u = tu[i], u1 = tu1[i];
        g1[i] = u * xi1jk1 + u1 * xi2jk1 - v * e11[i] - v1 * e21[i];
        g2[i] = u * xi1jk2 + u1 * xi2jk2 - v * e12[i] - v1 * e22[i];
      }
    }
    const auto planes = [&](hxint from, hxint to) {
      // The blends of the two j faces by i for one plane: a table of each
      // span's own.
      std::vector<double> hg(static_cast<std::size_t>(4 * top));
      double* const hj1 = hg.data();
      double* const hj2 = hj1 + top;
      double* const gj1 = hj2 + top;
      double* const gj2 = gj1 + top;
      for (hxint q = from; q < to; ++q) {
        const hxint k = k1 + s + q * s;
        const double w = wk(k), w1 = 1.0 - w;
        const double sk = seck[static_cast<std::size_t>(k)];
        const bool dampk1 = sk < ak1, dampk2 = sk < ak2;
        const std::uint64_t mk1 = maskof(dampk1), mk2 = maskof(dampk2);
        const double qk1 = dampk1 ? sk / ak1 : 1.0, qk2 = dampk2 ? sk / ak2 : 1.0;
        const double qk1c = 1.0 - qk1, qk2c = 1.0 - qk2;
        const double ei1j1k = X(P(i1, j1, k)), ei1j2k = X(P(i1, j2, k));
        const double ei2j1k = X(P(i2, j1, k)), ei2j2k = X(P(i2, j2, k));
        // The face rows along i at j1 and j2 for this k.
        const hxint rj1k = P(0, j1, k), rj2k = P(0, j2, k);
        for (hxint i = i1 + s; i <= i2 - s; i += s) {
          const double u = tu[i], u1 = tu1[i];
          hj1[i] = u * ei1j1k + u1 * ei2j1k;
          hj2[i] = u * ei1j2k + u1 * ei2j2k;
          gj1[i] = hj1[i] - w * e11[i] - w1 * e12[i];
          gj2[i] = hj2[i] - w * e21[i] - w1 * e22[i];
        }
        for (hxint j = j1 + s; j <= j2 - s; j += s) {
          const double v = wj(j), v1 = 1.0 - v;
          const double sj = secj[static_cast<std::size_t>(j)];
          const bool dampj1 = sj < aj1, dampj2 = sj < aj2;
          const std::uint64_t mj1 = maskof(dampj1), mj2 = maskof(dampj2);
          const double qj1 = dampj1 ? sj / aj1 : 1.0, qj2 = dampj2 ? sj / aj2 : 1.0;
          const double qj1c = 1.0 - qj1, qj2c = 1.0 - qj2;
          // The values that depend on j and k only.
          const double fi1raw = X(P(i1, j, k)), fi2raw = X(P(i2, j, k));
          const double xi1jk1 = X(P(i1, j, k1)), xi2jk1 = X(P(i2, j, k1));
          const double xi1jk2 = X(P(i1, j, k2)), xi2jk2 = X(P(i2, j, k2));
          const double gi1 = v * ei1j1k + v1 * ei1j2k - w * (v * x111 + v1 * x121 - xi1jk1) -
                             w1 * (v * x112 + v1 * x122 - xi1jk2);
          const double gi2 = v * ei2j1k + v1 * ei2j2k - w * (v * x211 + v1 * x221 - xi2jk1) -
                             w1 * (v * x212 + v1 * x222 - xi2jk2);
          // The face rows along i: k1 and k2 at this j, and the node's own.
          const hxint rjk1 = P(0, j, k1), rjk2 = P(0, j, k2), rjk = P(0, j, k);
          const double* const g1 = gk1 + j * row;
          const double* const g2 = gk2 + j * row;
          if (s == 1 && !idamped && (mj1 | mj2 | mk1 | mk2) == 0) {
            // No face of the node is damped, at unit steps: each damped value
            // would be picked away, so the row takes the faces' own values,
            // the same expression in the same order. Row r's element i lies
            // at index r + i of the array.
            undampedrow({xa + rjk, xa + rj1k, xa + rj2k, xa + rjk1, xa + rjk2, tu, tu1, hj1, hj2, g1, g2,
                         fi1raw, fi2raw, v, v1, w, w1},
                        i1 + 1, i2 - 1);
            continue;
          }
#pragma omp simd
          for (hxint i = i1 + s; i <= i2 - s; i += s) {
            // Every damped value is computed and then picked, so that the loop
            // has no branch and runs in vector lanes.
            const double xij1k = X(rj1k + i), xij2k = X(rj2k + i), xijk1 = X(rjk1 + i),
                         xijk2 = X(rjk2 + i);
            const double fi1 = pick(tm1[i], tq1[i] * fi1raw + tq1c[i] * gi1, fi1raw);
            const double fi2 = pick(tm2[i], tq2[i] * fi2raw + tq2c[i] * gi2, fi2raw);
            const double fj1 = pick(mj1, qj1 * xij1k + qj1c * gj1[i], xij1k);
            const double fj2 = pick(mj2, qj2 * xij2k + qj2c * gj2[i], xij2k);
            const double fk1 = pick(mk1, qk1 * xijk1 + qk1c * g1[i], xijk1);
            const double fk2 = pick(mk2, qk2 * xijk2 + qk2c * g2[i], xijk2);
            X.set(rjk + i, tu[i] * fi1 + tu1[i] * fi2 - v * (hj1[i] - fj1) - v1 * (hj2[i] - fj2) -
                               w * (g1[i] - fk1) - w1 * (g2[i] - fk2));
          }
        }
      }
    };
    spanchunks(nplanes, span, threads, planes);
  }
  spanchunks(nplanes, span, threads, [&](hxint from, hxint to) {
    // The bounds held here: a store to the words might be any of the
    // captured ones.
    std::int64_t* const words = g.words;
    const hxint ia = i1 + s, ib = i2 - s, step = s;
    for (hxint q = from; q < to; ++q)
      for (hxint j = j1 + s; j <= j2 - s; j += s) {
        std::int64_t* const row = words + (P(0, j, k1 + s + q * s) - 1);  // row[i]: position (i, j, k)
        for (hxint i = ia; i <= ib; i += step) row[i] = -4;
      }
  });
}

void blockspace3d(const Nodegrid& g, hxint kind, Realout wi, Realout wj, Realout wk, Realarr Ri,
                  Realarr Rj, Realarr Rk, hxint nri, hxint nrj, hxint nrk) {
  const hxint s = idxtab.nodestep;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::blocks)) {
    if (!curregfull()) continue;
    hxint bx[6];
    pbregion(bx);
    if (kind == 1 || kind == 0) blockedges(g, bx, s, Ri, Rj, Rk, nri, nrj, nrk);
    if (kind == 1) continue;
    blockweights(wi, bx[0], bx[3], s);
    blockweights(wj, bx[1], bx[4], s);
    blockweights(wk, bx[2], bx[5], s);
    if (kind == 2 || kind == 0) blockfaces(g, bx, s, wi, wj, wk);
    if ((kind == 3 || kind == 0) && bx[0] + s < bx[3] && bx[1] + s < bx[4] && bx[2] + s < bx[5])
      volumefill(g, bx, wi, wj, wk, s, true);
  }
}

void blockspace2d(const Nodegrid& g, hxint kind, Realout wi, Realout wj, Realarr Ri, Realarr Rj,
                  hxint nri, hxint nrj) {
  // The shell is the plane k = 1 of a part one node thick: its edges and
  // face are those of the volume pass, its third coordinate staying 0.
  const hxint s = idxtab.nodestep;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::blocks)) {
    if (!curregfull()) continue;
    hxint bx[6];
    pbregion(bx);
    bx[2] = bx[5] = 1;
    if (kind == 1 || kind == 0) blockedges(g, bx, s, Ri, Rj, Rj, nri, nrj, 1);
    if (kind == 1) continue;
    blockweights(wi, bx[0], bx[3], s);
    blockweights(wj, bx[1], bx[4], s);
    if ((kind == 2 || kind == 0) && bx[0] + s < bx[3] && bx[1] + s < bx[4])
      facefill(g, 0, bx[0], bx[3], 1, bx[1], bx[4], 1, wi, wj, s, true);
  }
}

}  // namespace hx
