// Numeric kernels of the curve fitting, sampling and element quality:
// Gauss-Legendre rules, the singular value decomposition, the eigenvalues of
// a real general matrix, and an index heap sort with the gather
// that applies it. Plain numerics on the caller's arrays (indices from 1 in
// the index lists, as the callers keep them).
#pragma once

#include "core/types.h"

namespace hx {

// The nodes x (ascending) and weights w of the n-point Gauss-Legendre rule
// on [a, b]: each root by Newton steps on the Legendre polynomial from
// cos(pi (i - 0.25) / (n + 0.5)) until a step is at most 3e-14 (at most
// 100 steps, the last kept: rounding may keep a step above it), the rule
// symmetric about the middle.
void gausslegendre(double a, double b, double* x, double* w, hxint n);
// The same rule, the entry the 2D-curve fitting calls.
inline void gausslegendre2(double a, double b, double* x, double* w, hxint n) { gausslegendre(a, b, x, w, n); }

// A = U diag(w) V^T of the m x n matrix A (m >= n; column-major with leading
// dimension lda; V n x n with leading dimension ldv), by the svdecomp below:
// U replaces A; the values are non-negative and unsorted. Status 0, 1 when
// m < n (nothing computed), 2 when a value did not converge.
[[nodiscard]] hxint svdecomp(double* a, hxint m, hxint n, hxint lda, hxint ldv, double* w,
                             double* v);
// The truncated least-squares solution through a decomposition by
// svdecomp for three right-hand sides at once: x (3 x n, leading dimension
// 3) is increased by V diag(1/w) U' bv over the values w(j) > tol max(0, w),
// bv being 3 x m. Callers clear x first for the plain solution; values at
// or below the threshold add nothing (the least change in the directions
// the data do not fix).
void svdbacksub(const double* u, hxint m, hxint n, hxint ldu, hxint ldv, const double* w, const double* v,
                double tol, const double* bv, double* x);
// The singular values w (non-negative, unsorted) of the m x n matrix a
// (column-major, leading dimension nm for a, u and v), with the left
// singular vectors in u when matu and the right ones in v when matv:
// Householder bidiagonalisation, then implicitly shifted QR steps, at most
// 30 a value. a is left as it was (u is the working copy, needed even when
// matu is false; it may be a itself); rv1 holds n reals of work; nothing is
// allocated. 0, or k when the k-th value did not converge (values k+1..n
// are right).
[[nodiscard]] hxint svdecomp(hxint nm, hxint m, hxint n, const double* a, double* w, bool matu,
                             double* u, bool matv, double* v, double* rv1);
// The eigenvalues of the real general n x n matrix a (column-major, leading
// dimension nm; overwritten), real parts in wr and imaginary parts in wi, a
// complex pair in consecutive places with the positive imaginary part
// first, unsorted: balancing, reduction to upper Hessenberg form by
// stabilised elementary similarity transformations and the shifted
// double-step QR method. iv1 (n integers) and fv1 (n reals) are work; nothing
// is allocated. 0; 10 n when n > nm (nothing computed); j when the budget of
// 30 n iterations ran out while isolating the j-th value (values j+1..n are
// right). The eigenvectors are not computed.
[[nodiscard]] hxint realeig(hxint nm, hxint n, double* a, double* wr, double* wi, hxint* iv1,
                            double* fv1);
// The same, with the eigenvectors in z (n x n, leading dimension nm) when
// matz is non-zero: a real root's vector in its column, a complex pair's
// real and imaginary parts in its two columns (the vector of the root with
// the positive imaginary part; the other is its conjugate). The vectors are
// not normalised; none are given when the status is not 0.
[[nodiscard]] hxint realeig(hxint nm, hxint n, double* a, double* wr, double* wi, hxint matz,
                            double* z, hxint* iv1, double* fv1);
// cr + i ci = (ar + i ai) / (br + i bi), both parts scaled by |br| + |bi|.
void cplxdiv(double ar, double ai, double br, double bi, double& cr, double& ci);

// Heap-sorts idx (n entries, values from 1) so that the keys they point at
// (the key of entry e at keys[(e - 1) stride]) ascend.
void idxheapsort(const double* keys, hxint* idx, hxint stride, hxint n);
// list(i) = list(idx(i)) for the n entries of stride words each (scratch of
// n stride words).
void permgather(double* list, const hxint* idx, hxint stride, double* scratch, hxint n);

}  // namespace hx
