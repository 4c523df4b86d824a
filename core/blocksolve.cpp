// Sparse systems of 2 by 2 blocks by preconditioned BiCGStab: see
// blocksolve.h.
#include "core/blocksolve.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "core/parchunks.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// A product of fewer block rows than this is not worth the work threads.
constexpr hxint parallelrows = 8192;

using Vecd = std::vector<double>;

Block2 bmul(const Block2& a, const Block2& b) {
  return {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2],
          a[2] * b[1] + a[3] * b[3]};
}
Block2 btrans(const Block2& a) { return {a[0], a[2], a[1], a[3]}; }
double bnorm(const Block2& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2] + a[3] * a[3]); }
void baddto(Block2& s, const Block2& a, double f = 1.0) {
  for (std::size_t k = 0; k < 4; ++k) s[k] += f * a[k];
}
// The inverse of a; false when its determinant vanishes against its
// products.
bool binv(const Block2& a, Block2& out) {
  const double det = a[0] * a[3] - a[1] * a[2];
  const double size = std::fabs(a[0] * a[3]) + std::fabs(a[1] * a[2]);
  if (!(std::fabs(det) > 1e-14 * size) || !std::isfinite(det)) return false;
  out = {a[3] / det, -a[1] / det, -a[2] / det, a[0] / det};
  return true;
}

double dot(const Vecd& a, const Vecd& b) {
  double s = 0.0;
  for (std::size_t k = 0; k < a.size(); ++k) s += a[k] * b[k];
  return s;
}

Blockmatrix transpose(const Blockmatrix& A) {
  Blockmatrix T;
  T.rows = A.cols, T.cols = A.rows;
  T.start.assign(at(T.rows) + 1, 0);
  for (const hxint c : A.col) ++T.start[at(c) + 1];
  for (hxint i = 0; i < T.rows; ++i) T.start[at(i) + 1] += T.start[at(i)];
  T.col.resize(A.col.size()), T.val.resize(A.val.size());
  std::vector<hxint> fill(T.start.begin(), T.start.end() - 1);
  for (hxint i = 0; i < A.rows; ++i)
    for (hxint k = A.start[at(i)]; k < A.start[at(i) + 1]; ++k) {
      const hxint j = fill[at(A.col[at(k)])]++;
      T.col[at(j)] = i, T.val[at(j)] = btrans(A.val[at(k)]);
    }
  return T;
}

// A B, the columns of a row in the order they are first met.
Blockmatrix multiply(const Blockmatrix& A, const Blockmatrix& B) {
  Blockmatrix C;
  C.rows = A.rows, C.cols = B.cols;
  std::vector<hxint> where(at(B.cols), -1);
  for (hxint i = 0; i < A.rows; ++i) {
    const hxint first = static_cast<hxint>(C.col.size());
    for (hxint k = A.start[at(i)]; k < A.start[at(i) + 1]; ++k) {
      const hxint m = A.col[at(k)];
      for (hxint l = B.start[at(m)]; l < B.start[at(m) + 1]; ++l) {
        const hxint j = B.col[at(l)];
        if (where[at(j)] < 0) {
          where[at(j)] = static_cast<hxint>(C.col.size());
          C.col.push_back(j), C.val.push_back({});
        }
        baddto(C.val[at(where[at(j)])], bmul(A.val[at(k)], B.val[at(l)]));
      }
    }
    for (auto k = at(first); k < C.col.size(); ++k) where[at(C.col[k])] = -1;
    C.start.push_back(static_cast<hxint>(C.col.size()));
  }
  return C;
}

// The inverted diagonal blocks; false when one cannot be inverted.
bool diaginverse(const Blockmatrix& A, std::vector<Block2>& dinv) {
  dinv.assign(at(A.rows), Block2{});
  for (hxint i = 0; i < A.rows; ++i) {
    bool found = false;
    for (hxint k = A.start[at(i)]; k < A.start[at(i) + 1]; ++k)
      if (A.col[at(k)] == i) found = binv(A.val[at(k)], dinv[at(i)]);
    if (!found) return false;
  }
  return true;
}

// The aggregates of A's block rows: a row joins those it is strongly tied
// to (a block at least theta of the geometric mean of the two diagonal
// blocks, in the Frobenius norm), in row order: first a row whose strong
// neighbours are all free takes them all; then a free row joins the
// aggregate of its strongest neighbour already taken; then what is left
// makes new aggregates with its free neighbours. -1 rows none.
std::vector<hxint> aggregates(const Blockmatrix& A, hxint& count) {
  constexpr double theta = 0.08;
  const hxint n = A.rows;
  std::vector<double> d(at(n), 0.0);
  for (hxint i = 0; i < n; ++i)
    for (hxint k = A.start[at(i)]; k < A.start[at(i) + 1]; ++k)
      if (A.col[at(k)] == i) d[at(i)] = bnorm(A.val[at(k)]);
  const auto strong = [&](hxint i, hxint k) {
    const hxint j = A.col[at(k)];
    return j != i && bnorm(A.val[at(k)]) >= theta * std::sqrt(d[at(i)] * d[at(j)]);
  };
  std::vector<hxint> agg(at(n), -1);
  count = 0;
  for (hxint i = 0; i < n; ++i) {
    if (agg[at(i)] >= 0) continue;
    bool free = true;
    for (hxint k = A.start[at(i)]; k < A.start[at(i) + 1] && free; ++k)
      if (strong(i, k) && agg[at(A.col[at(k)])] >= 0) free = false;
    if (!free) continue;
    agg[at(i)] = count;
    for (hxint k = A.start[at(i)]; k < A.start[at(i) + 1]; ++k)
      if (strong(i, k)) agg[at(A.col[at(k)])] = count;
    ++count;
  }
  std::vector<hxint> joined = agg;
  for (hxint i = 0; i < n; ++i) {
    if (agg[at(i)] >= 0) continue;
    double best = -1.0;
    for (hxint k = A.start[at(i)]; k < A.start[at(i) + 1]; ++k) {
      const hxint j = A.col[at(k)];
      if (strong(i, k) && agg[at(j)] >= 0 && bnorm(A.val[at(k)]) > best)
        best = bnorm(A.val[at(k)]), joined[at(i)] = agg[at(j)];
    }
  }
  agg = std::move(joined);
  for (hxint i = 0; i < n; ++i) {
    if (agg[at(i)] >= 0) continue;
    agg[at(i)] = count;
    for (hxint k = A.start[at(i)]; k < A.start[at(i) + 1]; ++k)
      if (strong(i, k) && agg[at(A.col[at(k)])] < 0) agg[at(A.col[at(k)])] = count;
    ++count;
  }
  return agg;
}

// A level of the multigrid: its matrix (the caller's own at the finest,
// not a copy of it) and inverted diagonal, and below the coarsest the maps
// to the next level (P up, R = P^T down); the coarsest is factorised whole
// when it is small (lu), else swept.
struct Level {
  Blockmatrix coarse, P, R;
  const Blockmatrix* M = &coarse;
  const Blockmatrix& mat() const { return *M; }
  std::vector<Block2> dinv;
  Vecd lu;
  std::vector<hxint> piv;
  mutable Vecd x, r, b;
};

// The coarsest level's matrix, dense, LU by partial pivoting; false when
// singular.
bool factorise(Level& L) {
  const hxint m = 2 * L.mat().rows;
  L.lu.assign(at(m * m), 0.0);
  for (hxint i = 0; i < L.mat().rows; ++i)
    for (hxint k = L.mat().start[at(i)]; k < L.mat().start[at(i) + 1]; ++k) {
      const hxint j = L.mat().col[at(k)];
      const Block2& a = L.mat().val[at(k)];
      L.lu[at((2 * i) * m + 2 * j)] += a[0], L.lu[at((2 * i) * m + 2 * j + 1)] += a[1];
      L.lu[at((2 * i + 1) * m + 2 * j)] += a[2], L.lu[at((2 * i + 1) * m + 2 * j + 1)] += a[3];
    }
  L.piv.assign(at(m), 0);
  Vecd& a = L.lu;
  for (hxint c = 0; c < m; ++c) {
    hxint p = c;
    for (hxint r = c + 1; r < m; ++r)
      if (std::fabs(a[at(r * m + c)]) > std::fabs(a[at(p * m + c)])) p = r;
    L.piv[at(c)] = p;
    if (!(std::fabs(a[at(p * m + c)]) > 0.0)) return false;
    if (p != c)
      for (hxint k = 0; k < m; ++k) std::swap(a[at(c * m + k)], a[at(p * m + k)]);
    for (hxint r = c + 1; r < m; ++r) {
      const double f = a[at(r * m + c)] / a[at(c * m + c)];
      a[at(r * m + c)] = f;
      if (f != 0.0)
        for (hxint k = c + 1; k < m; ++k) a[at(r * m + k)] -= f * a[at(c * m + k)];
    }
  }
  return true;
}

void lusolve(const Level& L, Vecd& x) {
  const hxint m = 2 * L.mat().rows;
  const Vecd& a = L.lu;
  for (hxint c = 0; c < m; ++c) {
    std::swap(x[at(c)], x[at(L.piv[at(c)])]);
    for (hxint r = c + 1; r < m; ++r) x[at(r)] -= a[at(r * m + c)] * x[at(c)];
  }
  for (hxint c = m - 1; c >= 0; --c) {
    for (hxint k = c + 1; k < m; ++k) x[at(c)] -= a[at(c * m + k)] * x[at(k)];
    x[at(c)] /= a[at(c * m + c)];
  }
}

// The levels from A down; empty when a level's diagonal cannot be
// inverted or the coarsest cannot be factorised.
std::vector<std::unique_ptr<Level>> hierarchy(const Blockmatrix& A) {
  // Below this many block rows the level is solved whole.
  constexpr hxint coarsest = 100;
  // The prolongator smoothing's damping, for a Jacobi step of the block
  // diagonal.
  constexpr double omega = 2.0 / 3.0;
  std::vector<std::unique_ptr<Level>> levels;
  levels.push_back(std::make_unique<Level>());
  levels.back()->M = &A;
  for (;;) {
    Level& L = *levels.back();
    if (!diaginverse(L.mat(), L.dinv)) return {};
    const hxint n = L.mat().rows;
    hxint na = 0;
    std::vector<hxint> agg;
    if (n > coarsest) agg = aggregates(L.mat(), na);
    if (n <= coarsest) {
      if (!factorise(L)) return {};
      return levels;
    }
    // Rows tied strongly to none are left to the sweeps: a level that does
    // not coarsen is the last, swept instead of factorised.
    if (2 * na > n + n / 2 || levels.size() >= 30) return levels;
    // P = (I - omega D^-1 A) T, T the aggregates' identity blocks.
    Blockmatrix& P = L.P;
    P.rows = n, P.cols = na;
    std::vector<hxint> where(at(na), -1);
    for (hxint i = 0; i < n; ++i) {
      const hxint first = static_cast<hxint>(P.col.size());
      const auto add = [&](hxint c, const Block2& b, double f) {
        if (where[at(c)] < 0) where[at(c)] = static_cast<hxint>(P.col.size()), P.col.push_back(c), P.val.push_back({});
        baddto(P.val[at(where[at(c)])], b, f);
      };
      add(agg[at(i)], {1.0, 0.0, 0.0, 1.0}, 1.0);
      for (hxint k = L.mat().start[at(i)]; k < L.mat().start[at(i) + 1]; ++k)
        add(agg[at(L.mat().col[at(k)])], bmul(L.dinv[at(i)], L.mat().val[at(k)]), -omega);
      for (auto k = at(first); k < P.col.size(); ++k) where[at(P.col[k])] = -1;
      P.start.push_back(static_cast<hxint>(P.col.size()));
    }
    L.R = transpose(P);
    auto next = std::make_unique<Level>();
    next->coarse = multiply(L.R, multiply(L.mat(), P));
    levels.push_back(std::move(next));
  }
}

// A Gauss-Seidel sweep of the block rows on L x = b, forward or backward.
void relax(const Level& L, const Vecd& b, Vecd& x, bool forward) {
  const Blockmatrix& A = L.mat();
  for (hxint n = 0; n < A.rows; ++n) {
    const hxint i = forward ? n : A.rows - 1 - n;
    double e0 = b[at(2 * i)], e1 = b[at(2 * i + 1)];
    for (hxint k = A.start[at(i)]; k < A.start[at(i) + 1]; ++k) {
      const Block2& a = A.val[at(k)];
      const double x0 = x[at(2 * A.col[at(k)])], x1 = x[at(2 * A.col[at(k)] + 1)];
      e0 -= a[0] * x0 + a[1] * x1, e1 -= a[2] * x0 + a[3] * x1;
    }
    const Block2& d = L.dinv[at(i)];
    x[at(2 * i)] += d[0] * e0 + d[1] * e1;
    x[at(2 * i + 1)] += d[2] * e0 + d[3] * e1;
  }
}

// x = the V-cycle from level k applied to b.
void vcycle(const std::vector<std::unique_ptr<Level>>& levels, std::size_t k, const Vecd& b, Vecd& x) {
  const Level& L = *levels[k];
  x.assign(b.size(), 0.0);
  if (k + 1 == levels.size()) {
    if (!L.lu.empty()) {
      x = b;
      lusolve(L, x);
      return;
    }
    for (int sweep = 0; sweep < 4; ++sweep) relax(L, b, x, sweep % 2 == 0);
    return;
  }
  relax(L, b, x, true);
  Vecd& r = L.r;
  blockapply(L.mat(), x, r);
  for (std::size_t q = 0; q < r.size(); ++q) r[q] = b[q] - r[q];
  const Level& C = *levels[k + 1];
  blockapply(L.R, r, C.b);
  vcycle(levels, k + 1, C.b, C.x);
  Vecd up;
  blockapply(L.P, C.x, up);
  for (std::size_t q = 0; q < x.size(); ++q) x[q] += up[q];
  relax(L, b, x, false);
}

}  // namespace

void blockapply(const Blockmatrix& A, const std::vector<double>& x, std::vector<double>& y) {
  y.resize(at(2 * A.rows));
  // Each row is summed alone, in its own order, whichever thread sums it:
  // the product is the same for any count of them.
  const auto rows = [&](hxint from, hxint to) {
    for (hxint i = from; i < to; ++i) {
      double y0 = 0.0, y1 = 0.0;
      for (hxint k = A.start[at(i)]; k < A.start[at(i) + 1]; ++k) {
        const Block2& a = A.val[at(k)];
        const double x0 = x[at(2 * A.col[at(k)])], x1 = x[at(2 * A.col[at(k)] + 1)];
        y0 += a[0] * x0 + a[1] * x1, y1 += a[2] * x0 + a[3] * x1;
      }
      y[at(2 * i)] = y0, y[at(2 * i + 1)] = y1;
    }
  };
  if (A.rows < parallelrows)
    rows(0, A.rows);
  else
    spanchunks(A.rows, parallelrows / 2, workthreads(), rows);
}

hxint blocksolve(const Blockmatrix& A, const std::vector<double>& b, std::vector<double>& x, double rtol,
                 hxint maxit, double* reached, hxint* taken) {
  const std::size_t m = at(2 * A.rows);
  x.resize(m, 0.0);
  if (reached != nullptr) *reached = 0.0;
  if (taken != nullptr) *taken = 0;
  const double bn = std::sqrt(dot(b, b));
  if (!(bn > 0.0)) {
    x.assign(m, 0.0);
    return 0;
  }
  Vecd r, rh, p(m, 0.0), v(m, 0.0), ph, s(m), sh, t;
  blockapply(A, x, r);
  for (std::size_t q = 0; q < m; ++q) r[q] = b[q] - r[q];
  // The iterate of the least residual so far is the answer when the
  // iterations do not get there.
  double least = std::sqrt(dot(r, r));
  Vecd best = x;
  const auto result = [&](hxint it, bool there) {
    if (reached != nullptr) *reached = least / bn;
    if (taken != nullptr) *taken = it;
    x = best;
    return there ? it : hxint{-1};
  };
  if (least <= rtol * bn) return result(0, true);
  const auto levels = hierarchy(A);
  if (levels.empty()) return result(0, false);
  const auto precond = [&](const Vecd& in, Vecd& out) { vcycle(levels, 0, in, out); };
  rh = r;
  double rho = 1.0, alpha = 1.0, omega = 1.0;
  hxint stale = 0;  // the iterations since the least residual fell
  for (hxint it = 1; it <= maxit; ++it) {
    if (stale++ >= blocksolvestall) return result(it - 1, false);
    const double rhonew = dot(rh, r);
    if (!(std::fabs(rhonew) > 0.0)) return result(it, false);
    const double beta = (rhonew / rho) * (alpha / omega);
    for (std::size_t q = 0; q < m; ++q) p[q] = r[q] + beta * (p[q] - omega * v[q]);
    precond(p, ph);
    blockapply(A, ph, v);
    const double rv = dot(rh, v);
    if (!(std::fabs(rv) > 0.0)) return result(it, false);
    alpha = rhonew / rv;
    for (std::size_t q = 0; q < m; ++q) s[q] = r[q] - alpha * v[q];
    if (const double sn = std::sqrt(dot(s, s)); sn < least) {
      least = sn, stale = 0;
      for (std::size_t q = 0; q < m; ++q) best[q] = x[q] + alpha * ph[q];
      if (sn <= rtol * bn) return result(it, true);
    }
    precond(s, sh);
    blockapply(A, sh, t);
    const double tt = dot(t, t);
    omega = tt > 0.0 ? dot(t, s) / tt : 0.0;
    for (std::size_t q = 0; q < m; ++q) x[q] += alpha * ph[q] + omega * sh[q];
    for (std::size_t q = 0; q < m; ++q) r[q] = s[q] - omega * t[q];
    if (const double rn = std::sqrt(dot(r, r)); rn < least) {
      least = rn, best = x, stale = 0;
      if (rn <= rtol * bn) return result(it, true);
    }
    if (!(std::fabs(omega) > 0.0) || !std::isfinite(omega) || !std::isfinite(alpha)) return result(it, false);
    rho = rhonew;
  }
  return result(maxit, false);
}

}  // namespace hx
