// Sparse linear systems whose unknowns come in pairs (a point's two
// coordinates in its plane): the matrix is made of 2 by 2 blocks, solved by
// BiCGStab with a smoothed aggregation multigrid as its preconditioner, so
// that a system from a mesh of many thousand points takes a few iterations
// where the plain iteration takes as many as the mesh is wide.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"

namespace hx {

// A 2 by 2 block, row by row: a[0] a[1] / a[2] a[3].
using Block2 = std::array<double, 4>;

// Block rows 0 .. rows - 1, the blocks of row i at col[k], val[k] for k from
// start[i] to start[i + 1] - 1 (a column at most once in a row).
struct Blockmatrix {
  hxint rows = 0, cols = 0;
  std::vector<hxint> start{0}, col;
  std::vector<Block2> val;
};

// y = A x, each vector two numbers a block row (or column); a large A on
// the work threads, the same bits for any count of them.
void blockapply(const Blockmatrix& A, const std::vector<double>& x, std::vector<double>& y);

// A x = b for a square A: x is the start on entry and the answer on exit,
// |b - A x| at most rtol |b| unless maxit iterations do not get there; the
// iterations taken, or -1 when they did not get there or a diagonal block
// cannot be inverted (x is then the iterate of the least residual met).
// The iterations also end, with -1, once blocksolvestall of them in a row
// have met no residual below the least so far: on a system they cannot
// solve (one far from definite) the residual wanders at or above where it
// started, and the rest would find nothing. reached, when given, gets
// |b - A x| / |b| of the answer, taken the iterations run. The same
// operations in the same order on any machine.
[[nodiscard]] hxint blocksolve(const Blockmatrix& A, const std::vector<double>& b, std::vector<double>& x, double rtol,
                               hxint maxit, double* reached = nullptr, hxint* taken = nullptr);

// The iterations in a row without a lower residual that end a solve.
inline constexpr hxint blocksolvestall = 10;

}  // namespace hx
