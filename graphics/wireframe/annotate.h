// The annotations of the draw pictures and of the computational window:
// the scene box with its ticks, tick values and extent lines ("grid"), its
// flat twin for flat parts, the coordinate triad ("triad"), the index
// numbers along the computational window with the viewport of its picture,
// and the arrow between two model points of the condition pictures.
#pragma once

#include <string>

#include "core/types.h"

namespace hx {

// The box of the last projected scene (graphics/view/viewstate's axis), drawn in
// the pen in force, with the tick values on the edges that face away and the
// four lines of the scene's extent and the tick scale.
void drwaxisticks();
// The rectangle and its ticks of a flat part.
void drwrectticks();
// The triad in the lower right corner: the physical view, or the
// computational view while viewport 2 is current.
void drwtriad(const char* xname, const char* yname, const char* zname);
// The triad's letters alone in pen 1, each beside its axis end.
void drwtriadletters(const char* xname, const char* yname, const char* zname);
// The triad's place in window units for the view's rotation rot (the
// projected unit axes' horizontal components, then their vertical ones)
// and the character size: its origin and the three axis ends.
void triadplace(const double* rot, double cw, double ch, double& ox, double& oy, double ex[3], double ey[3]);
// The index numbers of the computational window; leaves viewport 2 set to
// the area of the index-space picture.
void drwijklabels();
// The text of index number n (a field of 3 characters).
std::string idxtext3(hxint n);
// An arrow from model point 1 to its head at point 2.
void drawarrow(double x1, double y1, double z1, double x2, double y2, double z2, double spread,
               double size);

}  // namespace hx
