// The adaptive polylines of the smooth 2D curve segments: the cubic spline
// of "csp2" and of the polar cubic tables, and the Wilson-Fowler curve of
// "fws2" and of the polar Wilson-Fowler tables. Plain numerics: the
// commands own the dialogue and the storage of the segment.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// How a sampler maps the curve's points: as they are, or polar (the first
// component a radius, the second an angle in radians).
namespace crv2dmode {
inline constexpr hxint plane = 0, polar = 2;
}

// The kept samples in order: their parameters and their points in the x-z
// plane, with the extent of every point evaluated (dropped ones too).
struct Crv2dsamples {
  std::vector<double> par, x, z;
  double xmin = 0.0, xmax = 0.0, zmin = 0.0, zmax = 0.0;
  hxint size() const { return static_cast<hxint>(par.size()); }
};

// The parametric cubic spline through the n >= 2 points pts (x, y, z
// triples) at the increasing parameters t with the second derivatives d2
// (triples). Plane mode: x is the first component, z the third; polar mode:
// (a, b) of the first two become x = a cos b, z = a sin b. tolfac times the
// diagonal of the samples' box is the deviation a new sample may have from
// the middle of its neighbours' chord.
void crv2dcspsample(const double* t, const double* pts, const double* d2, hxint n, double tolfac,
                    hxint mode, Crv2dsamples& out);

// The Wilson-Fowler curve through the n >= 2 points pts ((x, z) pairs) with
// the tangent angles, chord angles and chord lengths of its fit, over the
// parameters 0 .. n - 1 (point k at k - 1); polar mode turns (x, z) into
// (x cos z, x sin z). The first and last samples are the curve's ends.
void crv2dwfsample(const double* pts, const double* angles, const double* chordangles,
                   const double* chordlengths, hxint n, double tolfac, hxint mode,
                   Crv2dsamples& out);

}  // namespace hx
