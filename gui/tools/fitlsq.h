// The point-set editor's surface fitting with its border fixed: the
// interior control points that fit the points in the least-squares sense
// (through the singular value decomposition, the directions the points do
// not determine reported as a null-space basis and left as they were), the
// error of the fit per knot-span cell with the place to refine, and knot
// insertion into the surface, which keeps it unchanged.
#pragma once

#include <vector>

#include "core/types.h"
#include "gui/tools/fitsurf.h"

namespace hx {

// The most interior control points solved at once: the dense normal
// matrix of N variables takes 2 N^2 words.
inline constexpr hxint fitvarmax = 2500;
// Statuses of fitinterior: done, the decomposition did not converge (the
// record unchanged), more than fitvarmax variables (nothing done).
inline constexpr hxint fitdone = 0, fitnoconverge = 2, fittoomany = 3;

// The surface point at (u, v).
void fitsurfpoint(const Fitsurf& f, double u, double v, double* out);
// Interior point P(i, j) (2 <= i <= nu - 1, 2 <= j <= nv - 1) is variable
// (j - 2)(nu - 2) + (i - 1); N = (nu - 2)(nv - 2).
hxint fitvars(const Fitsurf& f);
// Fits the interior to npts points (x, y, z) at parameters uv (u, v each):
// two passes through one decomposition of the normal matrix, values at or
// below 0.001 of the largest giving no correction. ndef is the number of
// such directions; basis gets them (N x ndef, column-major).
[[nodiscard]] hxint fitinterior(Fitsurf& f, const double* uv, const double* pts, hxint npts, hxint& ndef,
                                std::vector<double>& basis);

// Smoothing of kind 1: within the span of the null-space basis z (N x
// ndef) only, so that the fit to the points stays, the interior moves to
// lessen the membrane energy of the surface (its first derivatives in u,
// terms bit 1, and in v, bit 2, by Gauss-Legendre quadrature over every
// knot interval), in two correction steps through one decomposition.
[[nodiscard]] hxint nullsmooth(hxint terms, Fitsurf& f, const std::vector<double>& z, hxint ndef);
// Smoothing of kind 2: the same with the second derivatives (uu by terms
// bit 1, vv by bit 2, and with both the mixed uv term at half weight).
[[nodiscard]] hxint nullsmooth2(hxint terms, Fitsurf& f, const std::vector<double>& z, hxint ndef);
// Smoothing of kind 3's first half, within the same span: the control net
// evened out across every interior knot (the defects of removing the knot
// made least), pulling the open part towards the smoothest spline over the
// same knots.
[[nodiscard]] hxint nullfair(Fitsurf& f, const std::vector<double>& z, hxint ndef);

// The squared distances of the points from the surface summed per
// knot-span column (u) and row (v): the overall rms, the rms of the worst
// column and of the worst row (by their sums; the first on ties), the
// moment position of the winner and the direction 'i' (u) when the column's
// sum is the larger, else 'j'. With every sum 0 nothing wins: 'j', 0.
void fiterror(const Fitsurf& f, const double* uv, const double* pts, hxint npts, double& rms, double& colrms,
              double& rowrms, double& pos, char& dir);

// One more knot at pos in u (a control point more in every row) or in v (a
// row more); the surface is unchanged. 1, the record unchanged, when pos is
// not strictly inside the knots.
[[nodiscard]] hxint insertknotu(Fitsurf& f, double pos);
[[nodiscard]] hxint insertknotv(Fitsurf& f, double pos);

// The refinement loop of the surface fit over points with known
// parameters: fit the interior (smoothed by nullsmooth in the first
// smoothsteps steps while directions are open), measure, insert a knot where the worst
// column or row misses the tolerance, and again. It stops at the limits
// (steps, variables, an insertion refused or repeating a knot, no fall of
// the rms over stall steps, a decomposition that did not converge) with
// the best record kept and fitnotreached as its message.
struct Fitlimits {
  hxint maxsteps = 100;
  hxint maxvars = fitvarmax;
  hxint stall = 3;
  hxint smoothsteps = 3;
  hxint kind = 1;  // smoothing: 1 membrane, 2 bending, 3 knot fairing then membrane
};
struct Fitoutcome {
  hxint steps = 0;
  double rms = 0.0;
  bool reached = false;
  const char* message = "";
};
inline constexpr const char* fitnotreached = " tolerance not reached";
Fitoutcome fitrefine(Fitsurf& f, const double* uv, const double* pts, hxint npts, double tol,
                     const Fitlimits& lim = {});

}  // namespace hx
