// Numeric kernels of the curve fitting and sampling: Gauss-Legendre rules,
// the singular value decomposition, and an index heap sort with the gather
// that applies it. Plain numerics on the caller's arrays (indices from 1 in
// the index lists, as the callers keep them).
#pragma once

#include "core/types.h"

namespace hx {

// The nodes x (ascending) and weights w of the n-point Gauss-Legendre rule
// on [a, b]: each root by Newton steps on the Legendre polynomial from
// cos(pi (i - 0.25) / (n + 0.5)) until a step is at most 3e-14, the rule
// symmetric about the middle.
void gausslegendre(double a, double b, double* x, double* w, hxint n);

// A = U diag(w) V^T of the m x n matrix A (m >= n; column-major with leading
// dimension lda; V n x n with leading dimension ldv): Householder reduction
// to bidiagonal form, then implicit shifted QR with at most 30 iterations a
// value. U replaces A; the values are non-negative and unsorted. Status 0,
// 1 when m < n (nothing computed), 2 when a value did not converge.
[[nodiscard]] hxint svdecomp(double* a, hxint m, hxint n, hxint lda, hxint ldv, double* w,
                             double* v);

// Heap-sorts idx (n entries, values from 1) so that the keys they point at
// (the key of entry e at keys[(e - 1) stride]) ascend.
void idxheapsort(const double* keys, hxint* idx, hxint stride, hxint n);
// list(i) = list(idx(i)) for the n entries of stride words each (scratch of
// n stride words).
void permgather(double* list, const hxint* idx, hxint stride, double* scratch, hxint n);

}  // namespace hx
