// The face conditions of the merge picture, from the 4-node face records:
// the markers of the face-condition kinds sized by their values, the faces
// of the flow-solver boundaries drawn as crosses, the boundary and initial
// velocities as arrows, and the two arrows they draw with. Degenerate faces
// are counted while a condition entry was added since the last picture
// (setting 47), and reported after the drawer.
#pragma once

#include <functional>
#include <string>

#include "core/types.h"
#include "graphics/wireframe/mrgctx.h"

namespace hx {

// The face conditions of a display kind (4, 5, 8, 9, 10, 11, 21, 22, 46, 63,
// 76), number the key of the keyed kinds.
void drwfacecond(const Mrgctx& c, hxint number, hxint kind);
// Outlets (mode 1) or inlets, Fluent zones, STAR-CD regions, Kiva
// boundaries, CFX regions.
void drwinout(const Mrgctx& c, hxint mode);
void drwfluentbc(const Mrgctx& c, hxint zone);
void drwstarbc(const Mrgctx& c, hxint region);
void drwkivabc(const Mrgctx& c, hxint code);
void drwcfxbc(const Mrgctx& c, hxint region);
// What both pictures' markers of those boundaries share: every 4-node face
// record in file order; the 4-letter name of a STAR-CD boundary type
// ("    " outside 1..17); a Kiva boundary type's words after "Kiva
// boundary " in a heading and its warning suffix (false outside 1..19).
void forface4records(const std::function<void(const hxint*)>& f);
std::string starcdtype(hxint t);
bool kivaboundary(hxint code, std::string& what, std::string& warning);
// Boundary velocities of the faces, initial velocities of the nodes.
void drwbvel(const Mrgctx& c);
void drwinitvel(const Mrgctx& c);
// A flat arrow from its head back to its tail; an arrow from point 2 to its
// head at point 1 whose head shrinks as it turns into the depth.
void drwarrow2d(double hx, double hy, double tx, double ty);
void drwarrowz(double x1, double y1, double d1, double x2, double y2, double d2, double size);

}  // namespace hx
