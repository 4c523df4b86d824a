// Single nodes of a part for formulas: the coordinates of a node of the part
// being defined (by reduced indices), and the part edits ("x=", "t1=" ...)
// applied again to the nodes that the transition generators create inside a
// transition block, whose indices may lie between the part's indices.
#pragma once

#include "core/types.h"

namespace hx {

// Coordinate c (1 x, 2 y, 3 z) of the node at reduced indices i, j, k of the
// part being defined; status 0, or 1 (value 0) when there is no such value.
double partnodexyz(hxint c, hxint i, hxint j, hxint k, hxint& status);

// Edits target (nl x nm values of a transition block, first index fastest)
// at the block's nodes that lie in the region box. blockbox and regionbox
// are i1, j1, k1, i2, j2, k2 in the part's full indices (the region already
// cut to the block); si, sj, sk the index steps of the block's nodes.
void trregionedit(double* target, const double* x, const double* y, const double* z,
                  const double* t1, const double* t2, const double* t3, hxint nl, hxint nm,
                  const hxint* blockbox, const hxint* regionbox, hxint si, hxint sj, hxint sk,
                  const hxint* ops, const double* consts, hxint nops);

// Evaluates the formula at node (l, m) of the block with the real indices
// i, j, k; counter is the number of the node in the walk (the first applies
// the seeds of the random forms). The result is left in stack[0]; failures
// are added to errcount. False when a failure stopped the evaluation.
[[nodiscard]] bool trnodeeval(hxint counter, hxint l, hxint m, double i, double j, double k,
                              const double* x, const double* y, const double* z,
                              const double* t1, const double* t2, const double* t3, hxint nl,
                              hxint nm, const hxint* ops, const double* consts, hxint nops,
                              double* stack, hxint& errcount);

}  // namespace hx
