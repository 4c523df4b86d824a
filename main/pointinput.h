// Point and object input of the commands of every phase: a point given by
// coordinate option, for the coordinate transformations ("tf", "ftf"), the
// planes through points and the arcs of the 3D curves ("pt" names a point of
// a 3D curve or a surface by its identifier, geometry/curves/ptident); an IGES
// entity by its kind and sequence number ("ligent"); a pair of rigid-body
// materials ("rigbm"); and the table of loaded IGES files, which names the
// file each IGES entity came from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// Reads " coordinate option (rt,cy,sp,pt):" and the point in that form,
// returned in Cartesian coordinates; every word and number read is
// appended to text as typed, separated by blanks. status 0 the point is
// set, 2 the input ended, 3 the point was refused (after the message and
// the input-error report).
void readcoord(double& x, double& y, double& z, std::string& text, hxint& status);
// A point named "c.p" (point p of 3D curve c) or "s.i.j" (point i, j of
// surface s); status 0 or 1 (after the message and the input-error report).
void readptid(double& x, double& y, double& z, hxint& status);
// "ligent": " Type of iges object (nurbs,plane,other,curve):", its sequence
// number, and which entity it is.
void igesentinfo();
// "rigbm": a master and a slave rigid-body material into work array 91;
// count the pairs so far.
void rigbmpair(hxint& count);

// The table of loaded IGES files: each file's base name (its whole name
// without directories) and the running counts of the four kinds after it.
struct Igesfile {
  std::string name;
  hxint totals[4] = {0, 0, 0, 0};
};
struct Igesfiles {
  std::vector<Igesfile> files;  // at most 1024
};
inline Igesfiles igesfiles;
void igesfilesreset();
// Enters a file read; status 1 (nothing stored) with 1024 files already.
void igesfileadd(std::string_view name, hxint& status);
// The name of the first file whose running count of kind q (1 NURBS, 2
// surfaces, 3 planes, 4 curves) is at least n; empty when none.
std::string igesfileof(hxint n, hxint q);

}  // namespace hx
