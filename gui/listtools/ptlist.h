// The point-list tool's store and its marks in the physical window: up to
// 2500 points (three cells each, x y z), the current point, the list mode
// (1 spline, 2 polyline, 3 curve on two surfaces; 0 and 4 show no curve),
// the spline's end derivatives, and the XOR overlay: a cross at every
// complete point, a square around the current one and the preview of the
// curve a save would define (the cubic spline through the points by chord
// length, split at repeated points, or the segments between consecutive
// points).
#pragma once

#include <optional>

#include "core/types.h"

namespace hx {

namespace ptlistcap {
inline constexpr hxint points = 2500, cells = 3 * points;
}

// The row provider of the tool's list (cells 1 to 3 NP, points 1 to NP):
// op 1 formats cell n into text (len its characters; false when unset), 4
// parses the first len characters of text into cell n, 5 clears it, 6 is
// true when it is set, 7 inserts and 8 deletes len cells (whole points)
// at cell n, 9 makes point n current, 10 n := the current point, 11 n := 1,
// 12 n := 2500, 13 n := NP; the tool's own: -1, -2, -3 store the double
// held in n's bits as x, y, z of the current point, -4 draws the whole
// overlay in its own bracket and -5 in the caller's, -7 reads (n = -1) or
// sets (0 to 4) the mode, -11 to -13 len := the bits of x, y, z of point n,
// -14 to -19 a component of the first- or last-end derivative (len -1
// reads it into n's bits, else stores n's bits; len 1 or more redraws the
// spline). Any other op does nothing (true). text holds textlen characters.
bool ptlistcell(hxint& n, char* text, hxint& len, hxint op, hxint textlen);
// op -7: m -1 reads the mode into m, 0 to 4 sets it.
bool ptlistmode(hxint& m);

// The whole overlay for a picture redraw, while the tool's window is open:
// mode 1 in a bracket of its own drawing, -1 erasing (the same XOR), 0 in
// the caller's bracket.
void ptlistshow(hxint mode);

// The chord-length parameters of the points (unset for an incomplete one,
// a repeated point the same as the one before it); the number of distinct
// points.
hxint chordparams();
// The point of the stored spline at parameter t; false without a spline.
bool splineeval(double t, double& x, double& y, double& z);

// What the save reads: point k's coordinates when complete, its per-point
// word (the chord-length parameter in mode 1), and an end derivative (end 1
// first, 2 last) when given (its x component not above 9.9e29).
bool ptlistpoint(hxint k, double xyz[3]);
std::optional<double> ptlistword(hxint k);
bool ptlistderiv(hxint end, double v[3]);
hxint ptlistcount();
// The spline piece that starts at or after point from: a run of points
// ended before a repeated point (two consecutive equal parameters), with
// at least two distinct points (a run with fewer starts again at the
// repeated point), the last one running to the last point; false when no
// further piece has two distinct points. Reads the parameters as they are.
bool ptlistpiece(hxint from, hxint& s, hxint& e);

// What the overlay draws, as model points: a test sink receives each
// shape in place of the window (kind ptlistshape::, n points x y z each:
// one for a cross or a square); nullptr draws into the physical window.
namespace ptlistshape {
inline constexpr hxint cross = 1, square = 2, line = 3;
}
using Ptlistsink = void (*)(hxint kind, const double* xyz, hxint n);
void setptlistsink(Ptlistsink sink);

// The per-run reset: the store as on its first use.
void ptlistreset();

}  // namespace hx
