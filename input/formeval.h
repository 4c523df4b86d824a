// The evaluators of compiled formulas (formula.h). One stack machine; each
// evaluator differs in the variables it binds, the two-argument arc tangent,
// when the seeded random forms reseed, and how it reports a failure:
//
//   exprevalx     u              load curves, distributions: error code, no message
//   exprevalvec   u, v           curves and surfaces from formulas: message
//   exprevalvec2  u, v           projection onto formula surfaces: message
//   exprevaluv    u, v           sampled formula surfaces: error code, one report
//   expreval      x y z i j k t1 t2 t3   node conditions, loads: message
//   exprevalijk   node arrays    part edits over a region: message per node
//   edexprapply   point lists    part edits at a transition's points: message per point
//
// Angles are degrees; results in degrees use the program's factor
// 57.2957792130523.
#pragma once

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// The random-number state shared by every evaluator of the program: the
// centre of uniform and the mean of normal numbers, the scale of normal
// numbers and the last seed given.
struct Rndstate {
  double mean = 0.0;
  double sigma = 1.0;
  double seed = 0.0;
};
namespace input {
inline Rndstate rndstate;  // the mutable instance: input/ only
}
inline const Rndstate& rndstate = input::rndstate;

// Failure codes of exprevalx.
inline constexpr hxint evfail_division = 1;
inline constexpr hxint evfail_power = 2;
inline constexpr hxint evfail_modulo = 3;
inline constexpr hxint evfail_arcsin = 4;
inline constexpr hxint evfail_arccos = 5;
inline constexpr hxint evfail_log = 6;
inline constexpr hxint evfail_sqrt = 7;
inline constexpr hxint evfail_limit = 8;  // a program that over- or underruns the stack

// result is written only when the evaluation ends without a failure that stops it.
void exprevalx(double u, const hxint* ops, const double* consts, hxint nops, double& result,
               hxint& err);
void exprevalvec(double u, double v, const hxint* ops, const double* consts, hxint nops,
                 double& result);
void exprevalvec2(double u, double v, const hxint* ops, const double* consts, hxint nops,
                  double& result);
// exprevalvec without a message: the failure code (evfail_division ..
// evfail_sqrt), 0 when the evaluation succeeded (or, as there, the stack
// would overrun: result left as it was). A caller that evaluates
// many points reports their failures once (exprevaluvreport).
[[nodiscard]] hxint exprevaluv(double u, double v, const hxint* ops, const double* consts,
                               hxint nops, double& result);
// The report of count evaluations that failed, the first with the failure
// code: that failure's message of exprevalvec, then, when more than one
// failed, the count warning.
void exprevaluvreport(hxint code, hxint count);
void expreval(double& result, double x, double y, double z, double t1, double t2, double t3,
              double i, double j, double k, const hxint* ops, const double* consts, hxint nops);

// Edits one value array of a part over the region (i1, j1, k1)-(i2, j2, k2)
// of full indices. target and the seven value arrays hold ni x nj x nk
// values, i fastest; only nodes whose code lies in -99..-1 are edited. kind
// is the target word: 1 x, 2 y, 3 z, 4 t1, 5 t2, 6 t3, 7 pramp. step is the
// part's node step (idxtab.nodestep, part/partidx.h): with step 2 the formula's i,
// j, k of full index n are (n + 1) / 2.
void exprevalijk(double* target, const double* x, const double* y, const double* z,
                 const double* t1, const double* t2, const double* t3, const double* pramp,
                 hxint ni, hxint nj, hxint nk, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2,
                 hxint k2, const hxint* ops, const double* consts, hxint nops,
                 const hxint* nodecode, hxint kind, hxint step);

// Edits one value array of the n points of a transition before their
// nodes are made: target and v (x, y, z, t1, t2, t3) hold a value per
// point, f the points' index coordinates i, j, k (fractional between the
// part's nodes). Only the points whose index coordinates lie in the clipped
// region clip (full indices i1, j1, k1, i2, j2, k2) are edited. step as
// for exprevalijk. The first ten failures are reported point by point,
// more with their count.
void edexprapply(Realout target, const Realout v[6], const Realout f[3], hxint n, const hxint clip[6],
                 const hxint* ops, const double* consts, hxint nops, hxint step);

// Shared arithmetic of the evaluators of the program.
inline constexpr double ev_deg2rad = 0.0174532925199433;
inline constexpr double ev_rad2deg = 57.2957792130523;
inline constexpr double ev_divtol = 3.16e-18;
inline constexpr double ev_wholetol = 1.110223e-16;

// a to the power b; false for a negative base with a fractional exponent.
// A whole exponent multiplies (or divides) repeatedly.
[[nodiscard]] bool exprpower(double a, double b, double& r);
// A uniform number r - 0.5 + mean and a normal number sigma (s - 10) + mean,
// s the sum of 20 uniform draws.
double exprrandu();
double exprrandn();
// Sets the seed and restarts the generator from it.
void exprreseed(double seed);

// The per-run reset of the state of this file (registered at start-up by
// input/hooks).
void formevalreset();

}  // namespace hx
