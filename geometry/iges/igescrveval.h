// IGES curve evaluation: the curves of the curve table (types 100, 102,
// 104, 106, 110, 112, 126) made current, their points and derivatives with
// respect to a parameter t that runs 0 .. 1 from start to end whatever the
// curve's own parameter, their parameter ranges and ends, and the entity
// transformations. Each curve is evaluated in its definition space and then
// mapped by the 3 x 4 matrix of its record (P[2..13]).
//
// A curve number n <= 0 names the current curve: the fields crvpos, crvtype
// and crvdir of the state as a caller left them (igescurvent).
#pragma once

#include <span>
#include <vector>

#include "core/status.h"
#include "core/types.h"

namespace hx {

// Makes curve n of the curve table current (n > 0: crvnum, crvdir, crvtype,
// crvpos from its entity); returns the current record's offset (-1 when the
// entry names no entity), type and directory offset 18 (e - 1).
hxint igescurvcur(hxint n, hxint& type, hxint& dir);
// Makes entity e current as a curve without the table (the post-processing
// and the surfaces built on curves): its record, type and number P[1] into
// the state; returns that number (0 when e has no record).
hxint igescurvent(hxint e);
// Makes curve n current; dir and dir2 its directory offset.
void igescurvdir(hxint n, hxint& dir, hxint& dir2);
// Makes curve n current; its type and level (directory word 12). A
// composite sets crvmembers and crvlenpos, any other type crvmembers = 0.
void igescurvsel(hxint n, hxint& type, hxint& level);
// Makes curve n current; directory word 13, the referenced flag.
void igesentword(hxint n, hxint& flag);

// The point at t. A type the evaluator has no rule for (a record overwritten
// by other data, a composite member that is not a curve) is reported as an
// object not found and ends the run; failed with the outputs 0 when no
// point exists (a composite whose members all have the length 0).
[[nodiscard]] Status igescurveval(hxint n, double t, double& x, double& y, double& z);
// The point and its derivative with respect to t. A type without a rule is
// reported and gives failed, the outputs 0; the run goes on.
[[nodiscard]] Status igescurvder(hxint n, double t, double& x, double& y, double& z, double& dx,
                                 double& dy, double& dz);

// The point at t of the record at paroff of a curve type other than the
// composite, in its definition space (no matrix); false, p untouched, for
// another type or a record that cannot hold its data.
bool igescrvrecpt(hxint paroff, hxint type, double t, std::span<double, 3> p);

// The parameters of the pieces: for a 126 its distinct knots from T(1) up to
// the first one not below V1, with start V0 and end V1; for a 106 the
// uniform point parameters; no values for the other types, which run 0 .. 1.
void igescurvrange(hxint n, std::vector<double>& knots, hxint& count, double& start, double& end);
// The curve's own parameter at its start and end; left as it was for a type
// without one.
void igescurvends(hxint n, std::span<double, 2> range);
// A 106's points untransformed in three columns: x(1..N), y(1..N), z(1..N).
void igescurvpts(hxint n, std::vector<double>& points, hxint& count);
// A 106's uniform parameters 0, 1/(N - 1), ..., exactly 1 last.
void igescurvuni(hxint n, std::vector<double>& params, hxint& count);
// P[14..16] of the record of curve n, transformed (its own current pair,
// crv2pos and crv2num, apart from the current curve).
void igespointxyz(hxint n, double& x, double& y, double& z);
// The current-curve number forgotten (-1).
void igescurvinv();

// The 3 x 4 matrix M (by rows: R11 R12 R13 T1, R21 ...) applied to a point,
// and its 3 x 3 part alone to a direction, in place.
void igesxfpt(std::span<const double, 12> m, double& x, double& y, double& z);
void igesxfdir(std::span<const double, 12> m, double& dx, double& dy, double& dz);
// The matrix P[2..13] of the record at offset paroff.
void igesrecxf(hxint paroff, std::span<double, 12> m);
// The doubles P[k] .. P[k + count - 1] of a record as one run, for the span
// and basis kernels: a scratch grown to the longest run, valid until the
// next call.
const double* igesrecrun(hxint paroff, hxint k, hxint count);

}  // namespace hx
