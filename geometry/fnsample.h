// The adaptive sampler of a parametric surface given by three compiled
// expressions x(u, v), y(u, v), z(u, v) over [umin, umax] x [vmin, vmax].
//
// It starts from 13 lines a direction (3 macro lines; in each macro interval
// the two Gauss-Legendre points 0.2113247654 and 0.7886752346 of it and the
// midpoints between neighbouring samples), marks the midpoint lines and
// refines in rounds: a marked line gets a new line halfway on each side,
// and a new line is marked when one of its samples deviates from the mean
// of its two neighbouring lines' samples by more than tol times the
// diagonal of the box of all samples. The rounds end when no line is marked
// or the grid holds 10,000 samples or more; a last pass splits the intervals
// whose cells are stretched beyond a ratio of sides of 6.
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
};

Fnsamples fnsample(const Exprcode fx[3], double umin, double umax, double vmin, double vmax,
                   double tol);

}  // namespace hx
