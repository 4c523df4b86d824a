// Turning the index region selected on the computational window's scales
// by dragging in the physical window ("Constrain to" "Rotate"): the region
// turns about the axis normal to the picture through the point pressed,
// a protractor and the turned outline follow the pointer in XOR, and the
// release writes one "tri" command whose transformation moves the press
// point to the origin and maps the standard frame onto the turned one.
#pragma once

#include <functional>
#include <string>

#include "core/types.h"

namespace hx {

// A rotation frame: the matrix r (rows) turning about the axis through a.
struct Rotframe {
  double r[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
  double a[3] = {0.0, 0.0, 0.0};
};

// Whether the scales' selection marks no position and no interval.
bool selempty();

// The start angle (degrees) of a turn pressed at screen point (pu, pv):
// the direction, seen from the press point, of the principal axis of the
// selection's existing nodes on the screen (offsets in screen fractions,
// in which the projection is the same across and up), pointing towards
// the nodes. False when the selection holds no existing
// node.
[[nodiscard]] bool selrotcentre(double pu, double pv, double& a0);

// The frame of a turn pressed at screen point (pu, pv) with the pointer at
// offset (dx, dy) from it (screen fractions) and start angle a0: at
// the press point itself v becomes 0 and the frame the identity about the
// origin; else v, the pointer's angle less a0 in whole degrees, is taken
// within half a turn of its previous value (so a sweep round the press
// point keeps counting), and f turns by v about the normal of the picture
// through the model point under the press point at depth 0.
void rotframe(double pu, double pv, double dx, double dy, double a0, double& v, Rotframe& f);

// The transformation text of a frame: "v" and the negated centre, " tf rt"
// and the centre, " rt" and the centre plus L times the first and then the
// second column of the matrix (L = |a| when |a| exceeds 1, else 1), each
// value in the exponent form 0.150000E+01, blanks squeezed.
std::string rottext(const Rotframe& f);

// The outline of the selection turned by f, in XOR; the displacement of
// its last node shown in the coordinate field (for a cylindrical part, cyl,
// with the coordinate option "Local" in r, theta, z).
void rotoutline(const Rotframe& f, bool cyl);

// The drag of a turn pressed at screen pixel (x, y) of the physical window
// with start angle a0, until button 1 is released: the protractor's lines
// and shape(frame) drawn in XOR (shape drawn again erases it) follow the
// pointer; the last frame in f, true when the pointer ended elsewhere than
// at the press point. A pointer outside the drawing area counts as at the
// press point.
bool rotdrag(hxint x, hxint y, double a0, const std::function<void(const Rotframe&)>& shape, Rotframe& f);
// rotdrag with the selection's turned outline (rotoutline).
bool regionrotdrag(hxint x, hxint y, double a0, Rotframe& f);

// A press of button 1 at screen pixel (x, y) of window slot 9 with
// "Rotate": the selected region turned by dragging and the "tri" command
// of the turn written (with the redraw when pictures redraw themselves).
// Nothing written when the pointer comes back to the press point.
void regionrotate(hxint x, hxint y, hxint slot);

// The "Rotate" drag of one point from a press of button 1 at screen pixel
// (x, y) of window slot 9: what 1 the F5 node, whose "pn" command is
// written; what 3 the given point, which becomes the marked point; what 2
// the remembered polygon-surface node, whose "PVPN" command is written. The point turns
// about the press point; its start angle points from the press point
// towards it.
void rotatemove(hxint what, hxint x, hxint y, hxint slot, const double* point);

}  // namespace hx
