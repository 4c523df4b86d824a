// The polyline of the line-editing window: one 2D curve's points with their
// marks and the current point, the view window of its graph, and the
// operations of the window (zoom, mark, insert, delete, move, redraw). A
// point (x, y) is drawn at ((x - xmin) rx, (y - ymin) ry) in the unit square
// of viewport 3, unmarked segments in pen 1, marked ones in pen 2, the
// octagon markers of marked points in pen 3, erasures in pen 8. The buffer
// grows with its points: there is no capacity to overflow.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

struct Xyedit {
  hxint curve = -1;  // the 2D curve being edited; -1 none
  std::vector<double> x, y;        // points 1 .. count at index 0 .. count - 1
  std::vector<char> pmark, smark;  // point k's mark, segment k's (points k, k + 1)
  hxint current = -1;              // 0 .. count; -1 right after loading
  hxint zfirst = 0, zlast = 0;     // the point range of the last zoom
  double xmin = 0.0, xmax = 1.0, ymin = 0.0, ymax = 1.0;
  double rx = 1.0, ry = 1.0;
  [[nodiscard]] hxint count() const { return static_cast<hxint>(x.size()); }
};
namespace graphics {
inline Xyedit xyedit;  // the mutable instance: graphics/ only
}
inline const Xyedit& xyedit = graphics::xyedit;

// Loads 2D curve n: status 1 n <= 0, 2 n above the 2D curves, 3 a curve
// without points, else 0.
hxint xyload(hxint n);

// Statuses: 0 done; see each.
// 1 fewer than 2 points, 2 first >= last, 3 first <= 0, 4 last > count; the
// marks are cleared first in every case. Coincident points keep the old
// window.
hxint xyzoomrange(hxint first, hxint last);
// 1 fewer than 2 points, 2 n outside 1 .. count.
hxint xymarkpoint(hxint n, hxint state);
// Segments first .. last - 1; statuses as xyzoomrange.
hxint xymarkrange(hxint first, hxint last, hxint state);
// 1 no curve, 2 n outside 0 .. count.
hxint xysetcur(hxint n);
// After the current point; 1 no curve.
hxint leinsert(double x, double y);
// 1 no curve, 2 first <= 0 or last > count, 3 last < first.
hxint ledelete(hxint first, hxint last);
// 1 n outside 1 .. count.
hxint ledrawpt(hxint n, double x, double y);
void xydrawcurve();

// The first of the n points pts (x, z pairs) inside the window of the graph
// (both limits inclusive), flag 0; none inside: the last point, flag -1;
// n <= 0: flag -1 alone.
void firstinwin(const double* pts, hxint n, double& x, double& z, hxint& flag);

// The per-run reset of the state of this file (registered at start-up by
// graphics/hooks).
void xyeditreset();

}  // namespace hx
