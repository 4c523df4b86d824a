// 2D curve segments given by two functions x(u) and z(u) over a range of u
// ("2dfunc"): the dialogue and the adaptive sampling of the functions
// (crv2dfunc, crv2dsample), and the segment (type 13) appended to the
// current curve with its samples in the point list.
#pragma once

#include <vector>

#include "core/types.h"
#include "input/formula.h"

namespace hx {

// The samples of a curve, in increasing u, with x and z.
struct Fnsamples2d {
  std::vector<double> u, x, z;
};

// Samples x(u), z(u) from u0 to u1: seven at the ends and the five-digit
// Gauss points, then the middles of the intervals round every sample that
// lies off its chord by more than tol times the box diagonal, or turns the
// direction there, until none does or 5000 samples are held.
Fnsamples2d crv2dsample(double u0, double u1, const Exprcode& fx, const Exprcode& fz, double tol);

// The result of the dialogue of "2dfunc": the samples, the ends with their
// unit tangents, and where the two compiled functions went in the
// expressions array.
struct Fnseg2d {
  Fnsamples2d s;
  double u0 = 0.0, u1 = 0.0;
  double x0 = 0.0, z0 = 0.0, x1 = 0.0, z1 = 0.0;
  double t0[2] = {0.0, 0.0}, t1[2] = {0.0, 0.0};
  hxint fx = 0, nx = 0, fz = 0, nz = 0;
};

// Reads the range and the two functions, samples them and differentiates
// them at both ends, then keeps the two functions. Status 0; non-zero when
// the input ended or a reading, a compilation or a derivative failed (told
// where it has a message).
[[nodiscard]] hxint crv2dfunc(Fnseg2d& r);

// "2dfunc": the segment appended to the current curve.
void crv2d2dfunc();

}  // namespace hx
