// A factor mesh (or the joined mesh) as a command file of curves, for
// looking at the mesher's work: each quadrilateral one closed 3D polyline,
// so that the file read back as command input shows the mesh. No stage
// calls it; it writes only when the mesher's diagnostic dumps are on
// (qmdumpsactive), into a fixed name of the working directory.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"
#include "quadmesh/polygons/qmngon.h"

namespace hx {

// The file's name for file number f: "quads7.hx", "quads42.hx",
// "quads1234.hx"; empty for a negative number, which names no file.
std::string qmquadsname(hxint f);

// The blocks of every quad reached from the nb boundary nodes, in flood
// order, numbered on from curve (left at the last number written); a
// corner written twice in a row prints "Identical coordinates at a and b"
// with the two polys' numbers. Flips qparity.
std::string qmquadstext(hxint& curve, const std::vector<Qmbnode*>& bnodes, unsigned& qparity, hxint nb);

// With the dumps on: the text written to file fileno, curve and qparity as
// qmquadstext leaves them. Off (or no name): nothing changes. Returns curve.
hxint qmwritequads(hxint& curve, hxint fileno, const std::vector<Qmbnode*>& bnodes, unsigned& qparity, hxint nb);

}  // namespace hx
