// The polyline clipping buffer: long polylines in picture coordinates
// (y upwards) handed over a point at a time are clipped against a
// rectangle (its bounds included) and their visible pieces drawn, the
// consecutive visible segments joined into as few polyline requests as the
// server allows. The buffer holds 256 points; the 256th draws what is
// buffered and the polyline goes on from its last point without a gap.
// Colour and line width are those set on the X layer before.
#pragma once

#include "core/types.h"

namespace hx {

inline constexpr hxint clippoints = 256;

// Where the pieces go: a polyline begun, a point of it, the polyline sent.
// The X layer's point buffer unless set otherwise.
struct Clipsink {
  void (*start)() = nullptr;
  void (*point)(double x, double y) = nullptr;
  void (*draw)() = nullptr;
};
void setclipsink(const Clipsink& sink);

void cliprect(double xmin, double ymin, double xmax, double ymax);
// A new polyline; the first call fixes the points a request may carry (the
// smaller of 256 and the device's polyline limit).
void clipstart();
void clipadd(double x, double y);
// Clips and draws what is buffered, and empties the buffer.
void clipflush();

// The per-run reset (the X layer's sink again).
void clipreset();

}  // namespace hx
