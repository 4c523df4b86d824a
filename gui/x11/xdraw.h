// The drawing primitives of the X display: polylines and filled polygons
// through one point buffer, segments, rectangles, arcs and pie slices,
// points in their own colours, text at a text position, the line width and
// the raster operation, exclusive-or rubber bands, fonts, the whole-screen
// record and the pointer grab. Everything draws into the current record's
// window with its graphics context.
//
// Two conventions, both with y upwards from the window's bottom edge (h its
// height): pixel coordinates (integers, X position (x, h - 1 - y)) and
// picture coordinates (doubles, X position (trunc(xd + x), h - 1 -
// trunc(y - yd)), xd and yd the drawing offsets of HXXDRAW and HXYDRAW).
#pragma once

#include <string_view>

#include <initializer_list>
#include <utility>

#include "core/types.h"
#include "graphics/devices/picout.h"

namespace hx {

inline constexpr hxint xpointbufsize = 256;  // the points of one polyline

void xlinestart();
void xpolystart();
// A point in picture (doubles) or pixel (integers) coordinates. A polyline
// whose buffer is full is drawn and goes on from its last point; a polygon
// keeps its first 256 points.
void xlinepoint(double x, double y);
void xlinepixel(hxint x, hxint y);
void xlinedraw();
// The polyline through the pixels pts, drawn at once (the bevels, boxes and
// scroll-bar arrows of the widgets).
void xpixelline(std::initializer_list<std::pair<hxint, hxint>> pts);
void xpolyfill();
// One segment in picture coordinates. Segments wait in a buffer of 16384
// and reach the server together: every other primitive here, a change of
// pen, line width, function, window or font, an event wait, xflush, the
// closing of a window or of the display send the buffer first, as does
// xsegflush.
void xsegment(double x1, double y1, double x2, double y2);
// n segments at once, x1 y1 x2 y2 each, as n xsegment calls.
void xsegments(const double* xy, hxint n);
// The current window's device frame (false without a window to draw in),
// and n segments already in its pixels, buffered as xsegments buffers.
bool xdevframe(Devframe& f);
void xdevsegments(const Devseg* s, hxint n);
void xsegflush();
// Solid (or dashed) lines of the width, butt caps, mitre joins; width 1 is
// the server's thin line and is reported as 0.
void xlinewidth(hxint w);
void xdashwidth(hxint w);
hxint xgetlinewidth();
// The raster operation 0 .. 15 (others ignored).
void xdrawfunc(hxint op);
// Clears the window to the current foreground; black is its background
// again afterwards.
void xclearwin();
void xfillrect(double x1, double y1, double x2, double y2);
// The rectangle of pixels between two corners, both included (the widgets'
// pixel convention, without the drawing offsets).
void xfillpixels(hxint x0, hxint y0, hxint x1, hxint y1);
// Angles in tenths of a degree; the end angle is absolute.
void xfillarc(double cx, double cy, double r, hxint start, hxint end);
void xdrawarc(hxint cx, hxint cy, hxint r, hxint start, hxint end);
// n < 0: -n points in the pixel p[0]; n >= 0: each point its own pixel.
void xpoints(const hxint* x, const hxint* y, const unsigned long* p, hxint n);
void xpointscur(const hxint* x, const hxint* y, hxint n);
void xtextpos(double x, double y);
void xtextpos2(double x, double y);
void xtextpixel(hxint x, hxint y);
void xstring(std::string_view text);
hxint xfontheight();
hxint xfontdescent();
hxint xcharwidth(std::string_view text);
hxint xtextwidth(std::string_view text);
void xsubwindowmode(hxint flag);
void xxormode(hxint flag);
void xrubberbox(hxint x1, hxint y1, hxint x2, hxint y2, hxint xoff, hxint yoff);
// Makes the whole-screen record current: 1, or 0 when the window tree
// cannot be queried.
hxint xrootwin();
hxint xgrabpointer(hxint shape);
void xungrabpointer();

// The per-run reset (registered at start-up by gui/hooks).
void xdrawreset();

}  // namespace hx
