// The polyline clipping buffer: see clipbuf.h.
#include "gui/tools/clipbuf.h"

#include <algorithm>

#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"

namespace hx {

namespace {

constexpr hxint polylinequery = 47;  // the device inquiry of the polyline limit

Clipsink xsink() { return {xlinestart, xlinepoint, xlinedraw}; }

struct Clipbuf {
  double x[clippoints] = {}, y[clippoints] = {};
  bool vis[clippoints] = {};
  hxint n = 0;
  hxint limit = 0;
  double xmin = 0.0, ymin = 0.0, xmax = 1.0, ymax = 1.0;
  Clipsink sink = xsink();
  hxint sent = 0;  // points in the request being built
  double lastx = 0.0, lasty = 0.0;
};
Clipbuf cb;

double at(double a0, double a1, double b0, double b1, double b) {
  return a0 + (a1 - a0) * (b - b0) / (b1 - b0);
}

// One point of the request being built; a request of limit - 1 points is
// sent and the next starts with its last point.
void emit(double x, double y) {
  if (cb.sent == 0) cb.sink.start();
  cb.sink.point(x, y);
  cb.lastx = x;
  cb.lasty = y;
  if (++cb.sent >= cb.limit - 1) {
    cb.sink.draw();
    cb.sink.start();
    cb.sink.point(x, y);
    cb.sent = 1;
  }
}

void send() {
  if (cb.sent > 1) cb.sink.draw();
  cb.sent = 0;
}

// The start of segment m clipped in place; false when the segment is not
// visible.
bool clipstartpoint(hxint m) {
  double ax = cb.x[m], ay = cb.y[m];
  const double bx = cb.x[m + 1], by = cb.y[m + 1];
  if (ax < cb.xmin) {
    if (bx < cb.xmin) return false;
    ay = at(ay, by, ax, bx, cb.xmin);
    ax = cb.xmin;
  } else if (ax > cb.xmax) {
    if (bx > cb.xmax) return false;
    ay = at(ay, by, ax, bx, cb.xmax);
    ax = cb.xmax;
  }
  if (ay < cb.ymin || ay > cb.ymax) {
    const double bound = ay < cb.ymin ? cb.ymin : cb.ymax;
    if ((ay < cb.ymin && by < cb.ymin) || (ay > cb.ymax && by > cb.ymax)) return false;
    ax = at(ax, bx, ay, by, bound);
    ay = bound;
    if (ax < cb.xmin || ax > cb.xmax) return false;
  }
  cb.x[m] = ax;
  cb.y[m] = ay;
  return true;
}

// The end of segment m clipped on a copy; true when it had to move.
bool clipendpoint(hxint m, double& ex, double& ey) {
  const double ax = cb.x[m], ay = cb.y[m];
  ex = cb.x[m + 1];
  ey = cb.y[m + 1];
  bool moved = false;
  if (ex < cb.xmin || ex > cb.xmax) {
    const double bound = ex < cb.xmin ? cb.xmin : cb.xmax;
    ey = at(ay, ey, ax, ex, bound);
    ex = bound;
    moved = true;
  }
  if (ey < cb.ymin || ey > cb.ymax) {
    const double bound = ey < cb.ymin ? cb.ymin : cb.ymax;
    ex = at(ax, ex, ay, ey, bound);
    ey = bound;
    moved = true;
  }
  return moved;
}

void clipdraw(bool more) {
  hxint s = 0;
  bool open = false;
  for (hxint m = 0; m + 1 < cb.n; ++m) {
    cb.vis[m] = clipstartpoint(m);
    if (!cb.vis[m]) {
      open = false;
      continue;
    }
    double ex = 0.0, ey = 0.0;
    const bool moved = clipendpoint(m, ex, ey);
    if (m == 0 || !cb.vis[m - 1] || !open) s = m;
    if (!moved) {
      open = true;
      continue;
    }
    for (hxint k = s; k <= m; ++k)
      if (cb.vis[k]) emit(cb.x[k], cb.y[k]);
    emit(ex, ey);
    send();
    open = false;
  }
  if (open && cb.vis[s]) {
    for (hxint k = s; k + 1 < cb.n; ++k)
      if (cb.vis[k]) emit(cb.x[k], cb.y[k]);
    emit(cb.x[cb.n - 1], cb.y[cb.n - 1]);
    send();
  }
  if (more && cb.n > 0) {
    // The last point, never clipped in place, starts the polyline again.
    cb.x[0] = cb.x[cb.n - 1];
    cb.y[0] = cb.y[cb.n - 1];
    cb.n = 1;
  } else {
    cb.n = 0;
  }
}

}  // namespace

void setclipsink(const Clipsink& sink) { cb.sink = sink; }

void cliprect(double xmin, double ymin, double xmax, double ymax) {
  cb.xmin = xmin;
  cb.ymin = ymin;
  cb.xmax = xmax;
  cb.ymax = ymax;
}

void clipstart() {
  cb.n = 0;
  if (cb.limit == 0) {
    const hxint dev = xinquire(polylinequery);
    cb.limit = dev >= 2 ? std::min(clippoints, dev) : clippoints;
  }
}

void clipadd(double x, double y) {
  if (cb.n >= clippoints) clipdraw(true);
  cb.x[cb.n] = x;
  cb.y[cb.n] = y;
  ++cb.n;
  if (cb.n == clippoints) clipdraw(true);
}

void clipflush() { clipdraw(false); }

void clipreset() { cb = Clipbuf{}; }

}  // namespace hx
