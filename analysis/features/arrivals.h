// Load arrival and pressure distributions: "arri" and "dist", and the
// arrival time and scaled nodal values of a loaded face that the writers ask.
#pragma once

#include <span>

#include "core/types.h"
#include "core/workspace.h"

namespace hx {

// One count for both commands: "arri" takes the next number, "dist" raises
// it to its own number. Records of arrtime56 are arrintwords integers,
// of arrtime57 arrrealwords reals, of arrtimedist distwords integers; the
// values of the distributions are in distrib147, which ends in one spare
// word.
namespace analysis {
inline hxint arrcount = 0;  // the mutable instance: analysis/ only
}
inline const hxint& arrcount = analysis::arrcount;
inline constexpr hxint arrintwords = 10, arrrealwords = 20, distwords = 5;
// The highest number either command takes: the real records, the widest,
// stay within a keyed table's bound.
inline constexpr hxint arrmax = wakeyedmax(arrrealwords);
void setarrcount(hxint n);

// The options of arrival record arrcount, its room made.
void arricmd();
// Distribution n, its record's room made and the value pool not empty.
void distcmd(hxint n);
// The value of distribution d at radius r; 0 for a number that names no
// distribution or an empty table.
double disteval(hxint d, double r);
// The arrival time of the face n1..n4 (n3 = n4 a triangle) loaded by curve
// lc, x[n], y[n], z[n] the coordinates of node n, and its nodal values p1..p4
// scaled by the record with the earliest arrival; time 0 and the values as
// they were when none applies. absflag 1 takes absolute cosines.
void facearrival(std::span<const double> x, std::span<const double> y, std::span<const double> z,
                 hxint n1, hxint n2, hxint n3, hxint n4, hxint lc, double& time, double& p1,
                 double& p2, double& p3, double& p4, hxint absflag);

// The per-run reset (registered at start-up by analysis/hooks).
void arrivalsreset();

}  // namespace hx
