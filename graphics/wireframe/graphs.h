// The layout of every x-y graph: a square frame in the lower right of the
// picture window (window units 0.18 to 0.98 across, 0.16 to 0.96 up), its
// data window, the margins and squaring of the data ranges by the graph
// mode, the tick steps, the frame with its ticks and tick labels, the title
// and axis labels, and the data polylines drawn into the frame.
//
// Graph modes: 0 and 2 to 9 widen both ranges by 0.6 % on each side and
// then the shorter one to the longer; 1 neither (an x window starting at 0
// then spans the y range); 10 and above leave the window as it is, 11 also
// opens the frame at the top, its sides reaching 0.75 of the frame top,
// with 70 % of the y ticks.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

struct Graphrange {
  double xmin = 0.0, xmax = 1.0;  // data window
  double ymin = 0.0, ymax = 1.0;
  double x0 = 0.18, x1 = 0.98;    // frame rectangle in window units
  double y0 = 0.16, y1 = 0.96;
};
namespace graphics {
inline Graphrange graphrange;  // the mutable instance: graphics/ only
}
inline const Graphrange& graphrange = graphics::graphrange;
// The data window of the next graph.
void setgraphwindow(double xmin, double xmax, double ymin, double ymax);

// The tick step of a data range for about n intervals: the first and last
// tick values and, in n, the number of intervals (at least 1). A zero range
// is widened first (-1 .. 1 about 0, else to 0 or twice the value).
struct Nicestep {
  double first = 0.0, last = 0.0;
  hxint n = 1;
};
Nicestep nicestep(double min, double max, hxint n);

// The point at arc length s along the polyline of n (x, y) pairs; the last
// point when s lies beyond it.
void polyptat(const double* pts, hxint n, double s, double& x, double& y);

// Adjusts the data window by the mode and draws the frame, its ticks and
// labels (none after "noframe"), then the title, the x label and the y
// label in pen colour 1.
void graphframe(hxint mode, std::string_view title, std::string_view xlabel,
                std::string_view ylabel);
// The frame, ticks and tick labels with about nx and ny intervals.
void graphaxes(hxint nx, hxint ny, hxint mode);
// The polyline of n (x, y) pairs in the current pen, mapped by the scales
// sx, sy into the frame and clipped to it.
void graphline(const double* pts, hxint n, double sx, double sy);

// The text of an x and a y tick label: fixed notation with 2 decimals when
// fixed is true, else one digit before the point with 3 (x) or 2 (y)
// decimals; the x text without its leading blanks.
std::string xticklabel(double v, bool fixed);
std::string yticklabel(double v, bool fixed);

// The per-run reset of the state of this file (registered at start-up by
// graphics/hooks).
void graphsreset();

}  // namespace hx
