// Small dense linear algebra for geometry: explicit 2x2 and 3x3 inverses
// with relative singularity tests, a general matrix product, an LU
// decomposition (Crout, implicit scaled partial pivoting) with its
// substitutions, and the real roots of a cubic with Newton polishing.
//
// Matrices are stored by columns: element (i, j) of an r-row matrix is
// word i + r(j - 1). A status is 0 for success; on failure the output
// matrix is left as it was.
#pragma once

#include "core/types.h"

namespace hx {

// Inverse of [[a11, a12], [a21, a22]] into inv (column order). 1: the
// determinant is below 1e-5 of its products; 2: below 1e-5 of an entry.
[[nodiscard]] hxint inv2x2(double a11, double a21, double a12, double a22, double inv[4]);
// The same with the tolerances 1e-12 (determinant) and 1e-38 (entries).
[[nodiscard]] hxint inv2x2b(double a11, double a21, double a12, double a22, double inv[4]);
// Inverse of a 3x3 matrix; 1 when the determinant is at or below 1e-6 of
// its terms. a and ainv may be the same array.
[[nodiscard]] hxint inv3x3(const double a[9], double ainv[9]);
[[nodiscard]] hxint inv3x3b(const double a[9], double ainv[9]);

// p (l x n) = b (l x m) * a (m x n); nothing when m, n or l is below 1.
void matmul(const double* a, const double* b, double* p, hxint m, hxint n, hxint l);

// LU decomposition of the row-permuted n x n matrix a, in place; indx
// receives the row exchanged with each column, vv is work space of n reals,
// d the parity (+1 or -1). 1 for an all-zero row or a pivot at or below
// 1e-8 of the largest entry (a is then partly transformed).
[[nodiscard]] hxint ludecomp(double* a, hxint n, hxint* indx, double* vv, double& d);
// Solves a x = b with the factors of ludecomp; b becomes x.
void lubacksub(const double* a, hxint n, const hxint* indx, double* b);

// The real roots of a x^3 + b x^2 + c x + d, in no particular order, and
// their number n (0 to 3).
void cubicroots(double a, double b, double c, double d, double x[3], hxint& n);
// Newton polishing of one root estimate x of the same cubic.
void cubicpolish(double a, double b, double c, double d, double& x);

}  // namespace hx
