// The smooth 2D curve segments through typed points: "csp2", a cubic
// spline in the chord-length parameter (type 12), and "fws2", a
// Wilson-Fowler curve (type 16), each with free, given, continued or closed
// ends, kept exactly in its form and sampled into the point list. The
// storing of a sampled segment is shared with the polar table splines.
#pragma once

#include <vector>

#include "core/types.h"
#include "geometry/curves2d/crv2dadapt.h"

namespace hx {

namespace segtype {
inline constexpr hxint cspline = 12, wfspline = 16, tabcspline = 17, tabwfspline = 18;
}

// The tolerance factor of the samplers: 1e-5 times the curve resolution
// factor ("getol").
double crv2dsampletol();

// Appends a sampled segment of the type to the current curve: its form is
// the header and then data from word 13, its parameters the samples'. A
// curve that ends elsewhere is joined to the first sample by a connecting
// line, else that sample is not listed again; the extent takes the
// samples', the tangents the unit directions of the first and last sample
// chords (the start only on a curve without segments, else only a start
// still (0, 0) is filled in), the end points the samples' ends.
void crv2dsmoothstore(hxint type, const std::vector<double>& data, const Crv2dsamples& s);

// The dialogue the spline commands share: the option word ("loop", start
// code -1 and end code 0, when loop allows it; else two digits 0 ..
// maxcode), a direction typed for the first or the last end, the limits of
// the Wilson-Fowler fit; each false when the command is abandoned, an
// illegal value reported.
[[nodiscard]] bool crv2dsplineoption(hxint maxcode, bool loop, hxint& sc, hxint& ec);
[[nodiscard]] bool crv2dsplinetangent(bool first, double& x, double& z);
[[nodiscard]] bool crv2dfitlimits(double& tol, hxint& inner, hxint& outer);
// The report of a Wilson-Fowler fit whose factor f stayed above tol.
void crv2dfitfactor(double f, double tol);

void crv2dcsp2();
void crv2dfws2();

}  // namespace hx
