// The network written as curve definitions of the command language, for
// looking at a network while the mesher is developed: each circuit once as
// a closed 3D curve through its nodes and once as a closed curve through
// their disk parameters in the plane z = 0, numbered 600 higher. The
// drivers dump after each connection and each refinement job; the dump
// writes only when the mesher's diagnostic dumps are on (qmdumpsactive),
// into fixed names of the working directory, so a normal run leaves no file.
// Nothing reads the files back; past 600 dumped circuits the parameter
// curves' numbers would reach the 3D curves' own.
#pragma once

#include <string>

#include "core/types.h"
#include "quadmesh/network/netrec.h"

namespace hx {

// The stems of the two dump places: after a connection of unifynetwork and
// after a job of refinenetwork.
inline constexpr const char* netdumpunify = "networksu.hx";
inline constexpr const char* netdumprefine = "networksur.hx";

// The circuits of the fragment that holds node appended to out: the 3D
// curves from netcurveno on, then the parameter curves 600 higher;
// netcurveno then stands past the 3D curves written.
void writenetcurves(Qmnet& net, hxint node, std::string& out);

// The text of a whole dump: every fragment still in the table, then the
// lines that echo the curve ranges and display the 3D curves.
std::string qmnetdumptext(Qmnet& net);

// With the dumps on: counter raised and the dump written to stem followed
// by it ("networksu.hx1", "networksu.hx2" ...). Off: nothing at all.
void qmnetdump(Qmnet& net, const char* stem, hxint& counter);

}  // namespace hx
