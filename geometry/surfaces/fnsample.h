// The adaptive sampler of a parametric surface given by three compiled
// expressions x(u, v), y(u, v), z(u, v) over [umin, umax] x [vmin, vmax].
//
// It starts from 13 lines a direction (3 coarse lines; in each interval the
// two Gauss points 0.2113247654 and 0.7886752346 of it and the midpoints
// between neighbouring lines), the midpoint lines marked, and refines in
// sweeps, v then u: probe lines go halfway on both sides of every marked
// interior line; a probe is kept, and marked, when its points deviate from
// the midpoints of their neighbours by more than tol times the diagonal of
// the box of all samples, and dropped otherwise. The sweeps end when no line
// was inserted or the grid holds 10,000 points; an aspect step then adds
// lines between lines whose cells are stretched beyond a ratio of 6.
//
// An evaluation that fails (a division by zero, a square root of a negative
// number ...) ends the sampling after the pass in which it happened: the
// result then holds the failure's code and the count of the evaluations of
// that pass that failed, and no grid.
#pragma once

#include <vector>

#include "core/types.h"
#include "input/formula.h"

namespace hx {

// The sampled grid: nu u values, nv v values, and the samples with v the
// fast index (sample (iu, iv) at iv + nv iu, from 0).
struct Fnsamples {
  std::vector<double> u, v;
  std::vector<double> x, y, z;
  hxint failcode = 0;   // the first failure (evfail_*, input/formeval.h), 0 for none
  hxint failcount = 0;  // the evaluations that failed
};

Fnsamples fnsample(const Exprcode fx[3], double umin, double umax, double vmin, double vmax,
                   double tol);

}  // namespace hx
