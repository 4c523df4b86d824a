// The changes of the view that the view commands make: turning the
// orientation about a window axis, moving the centre or the pan, fixing and
// freeing the view, the zoom, the perspective angle, the axis scale factors
// and the move of the centre along a window vector. The commands read their
// operands and report; these change the view state only.
#pragma once

#include "core/types.h"

namespace hx {

// Turns the orientation about window axis 1, 2 or 3 (any other value: 1).
void viewrotate(hxint axis, double degrees);

// The translations: a free view moves its centre by the distance in window
// units (1 + 2 E tan(a/2) times the distance over the view scale and the
// zoom) and asks for the depth to be re-centred; a fixed view moves its pan
// by the distance itself.
enum class Viewdir { up, down, left, right };
void viewtranslate(Viewdir dir, double dist);

// "fix": the view fixed at its orientation and centre, the pan cleared (a
// view already fixed has its pan turned into a move of the centre first).
// "unfix": a fixed view freed, its pan turned into a move of the centre.
void viewfix();
void viewunfix();

// The operand checks of the view commands, each with its message: an angle
// of perspective in degrees is taken from 0 up to 180 and never while the
// projection is orthographic; an axis scale factor must be positive.
[[nodiscard]] bool perspok(double degrees);
[[nodiscard]] bool axscaleok(double f);

// The zoom times f; the perspective angle (radians); one axis scale factor
// (axis 0, 1 or 2; -1 all three), the eye distance and the slice distance
// following the scene diagonal; component k (0..2) of the view centre.
void viewzoomby(double f);
void setperspangle(double a);
void setaxscale(int axis, double v);
void setviewcentre(int k, double v);

// "restore" of a fixed view: the orientation and the centre that "fix"
// kept, the pan cleared.
void viewrestorefixed();

// The same changes of the computational view (the part's index space): its
// orientation turned, its centre moved by the distance in window units (its
// eye distance 1.5, its axis scale of the direction dividing), its zoom
// times f, its perspective angle (radians); "restore": zoom 1, orientation
// the identity.
void compviewrotate(hxint axis, double degrees);
void compviewtranslate(Viewdir dir, double dist);
void compviewzoomby(double f);
void setcompangle(double a);
void compviewrestore();

// The centre and zoom that fit the rectangle xmin..xmax, ymin..ymax (window
// units) into the window: the rectangle's middle becomes the middle of the
// window and its larger side 95 % of it (a side of almost nothing gives
// the zoom 100000). fitrectangle sets the physical view, allowing for its
// perspective; compfitrectangle the computational view, through its
// orientation with unit axis scales.
void fitrectangle(double xmin, double xmax, double ymin, double ymax);
void compfitrectangle(double xmin, double xmax, double ymin, double ymax);
// The same for the flat pictures of a plate or disk part, which map a
// point straight, (p a s - t) Z + 0.5 with t = a s c: the physical view
// (comp false) or the plate's index plane.
void flatfitrectangle(bool comp, double xmin, double xmax, double ymin, double ymax);

// The centre moved by the window vector d (model units before the axis
// scales), and the re-centring request cleared or raised.
void viewmovecentre(const double d[3]);
void setdepthpend(hxint v);

// The fields as a table of picture parameters or a saved view gives them,
// stored as they come: the orientation, the fixed-view flag, the zoom, one
// axis scale factor (k 0..2), component k of the fixed centre, the pan.
void setviewrot(const double r[9]);
void setfixview(hxint v);
void setviewzoom(double z);
void setaxscalevalue(int k, double v);
void setfixcentre(int k, double v);
void setviewpan(double px, double py);
// The view scale (the reciprocal of the scene diagonal), as a saved view
// gives it back.
void setviewscale(double s);

}  // namespace hx
