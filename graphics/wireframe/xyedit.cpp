// The polyline of the line-editing window: see xyedit.h.
#include "graphics/wireframe/xyedit.h"

#include <algorithm>
#include <cmath>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hiddenline.h"

namespace hx {

namespace {

Xyedit& buf() { return graphics::xyedit; }

bool graph() { return buf().count() >= 2; }
bool viewport() { return vpselect(3) == 1; }

// Maps the window to the unit square once xyzoomrange has set it: xmin goes to 0 and xmax to 1.
double sx(double x) { return (x - buf().xmin) * buf().rx; }
double sy(double y) { return (y - buf().ymin) * buf().ry; }

// Segment k (1-based) and the marker of point k in a pen.
void segment(hxint k, hxint pen) {
  const Xyedit& b = buf();
  // Numbers without a segment are skipped quietly; ledrawpt relies on this when it passes 0 or the
  // last point's number.
  if (k < 1 || k >= b.count()) return;
  pencolor(pen);
  const size_t i = static_cast<size_t>(k - 1);
  drawseg(sx(b.x[i]), sy(b.y[i]), sx(b.x[i + 1]), sy(b.y[i + 1]));
}
void marker(hxint k, hxint pen) {
  const Xyedit& b = buf();
  if (k < 1 || k > b.count()) return;
  pencolor(pen);
  drawoctmark(sx(b.x[static_cast<size_t>(k - 1)]), sy(b.y[static_cast<size_t>(k - 1)]), 1.0);
}
char& pm(hxint k) { return buf().pmark[static_cast<size_t>(k - 1)]; }
// Segment k runs from point k to point k + 1. The array still has one entry per point, so the last
// entry has no segment.
char& sm(hxint k) { return buf().smark[static_cast<size_t>(k - 1)]; }
hxint segpen(hxint k) { return sm(k) != 0 ? 2 : 1; }

void clearmarks() {
  Xyedit& b = buf();
  std::fill(b.pmark.begin(), b.pmark.end(), 0);
  std::fill(b.smark.begin(), b.smark.end(), 0);
}

// A result of 0 guarantees 1 <= first < last <= count, so the callers index without further tests.
// The first failing test decides the code: equal ends give 2 even when both lie outside the curve.
hxint rangestatus(hxint first, hxint last) {
  if (!graph()) return 1;
  if (first >= last) return 2;
  if (first <= 0) return 3;
  if (last > buf().count()) return 4;
  return 0;
}

}  // namespace

hxint xyload(hxint n) {
  if (n <= 0) return 1;
  if (n > ncrv2d) return 2;
  const Crv2dref r = crv2dref(n);
  // The points are stored as x, y pairs: 3 points at position 7 fill words 7 to 12. All tests come
  // before the first change, so a refused load leaves the buffer as it was.
  if (r.count < 1 || r.pos < 1 || r.pos + 2 * r.count - 1 > walen(wa::c2ddef)) return 3;
  Xyedit& b = buf();
  b.curve = n;
  b.current = -1;
  b.x.resize(static_cast<size_t>(r.count));
  b.y.resize(static_cast<size_t>(r.count));
  for (hxint k = 0; k < r.count; ++k) {
    b.x[static_cast<size_t>(k)] = wareal(wa::c2ddef, r.pos + 2 * k);
    b.y[static_cast<size_t>(k)] = wareal(wa::c2ddef, r.pos + 2 * k + 1);
  }
  // The marks stay until the next zoom; the new points start unmarked.
  b.pmark.resize(static_cast<size_t>(r.count), 0);
  b.smark.resize(static_cast<size_t>(r.count), 0);
  b.zfirst = 1;
  b.zlast = r.count;
  return 0;
}

hxint xyzoomrange(hxint first, hxint last) {
  // The marks are cleared before the range is tested, so a refused zoom loses them too.
  clearmarks();
  const hxint s = rangestatus(first, last);
  if (s != 0) return s;
  Xyedit& b = buf();
  const auto fx = b.x.begin() + (first - 1), lx = b.x.begin() + last;
  const auto fy = b.y.begin() + (first - 1), ly = b.y.begin() + last;
  const auto [ax, bx] = std::minmax_element(fx, lx);
  const auto [ay, by] = std::minmax_element(fy, ly);
  const double a = *ax, bb = *bx, c = *ay, d = *by;
  double wx = 1.1 * (bb - a), wy = 1.1 * (d - c);
  // Coincident points give no window: the old one is kept.
  if (wx > 0.0 || wy > 0.0) {
    // The window is a square on the larger extent plus a tenth, so both axes share one scale.
    // Points spanning 0 to 10 in x and 0 to 4 in y give w = 11, x from -0.5 to 10.5 and y from
    // -3.5 to 7.5.
    const double w = std::max(wx, wy);
    wx = wy = w;
    const double cx = (a + bb) / 2.0, cy = (c + d) / 2.0;
    b.xmin = cx - w / 2.0;
    b.xmax = cx + w / 2.0;
    b.ymin = cy - w / 2.0;
    b.ymax = cy + w / 2.0;
    b.rx = 1.0 / (b.xmax - b.xmin);
    b.ry = 1.0 / (b.ymax - b.ymin);
  }
  b.zfirst = first;
  b.zlast = last;
  // The whole curve is drawn, not just the range. Pen 1 suits every segment because the marks were
  // cleared above.
  if (viewport())
    for (hxint k = 1; k < b.count(); ++k) segment(k, 1);
  return 0;
}

hxint xymarkpoint(hxint n, hxint state) {
  if (!graph()) return 1;
  if (n < 1 || n > buf().count()) return 2;
  const char want = state != 0 ? 1 : 0;
  if (pm(n) == want) return 0;
  // Without the viewport the mark stays unchanged and the result is still 0, whereas xymarkrange
  // records its marks either way.
  if (!viewport()) return 0;
  pm(n) = want;
  marker(n, want != 0 ? 3 : 8);
  // Pen 8 also covers the curve under the marker, so the curve and the remaining markers are drawn
  // again.
  if (want == 0) xydrawcurve();
  return 0;
}

hxint xymarkrange(hxint first, hxint last, hxint state) {
  const hxint s = rangestatus(first, last);
  if (s != 0) return s;
  const char want = state != 0 ? 1 : 0;
  const bool vp = viewport();
  // The range names points, so 2 to 5 marks segments 2, 3 and 4.
  for (hxint k = first; k < last; ++k) {
    if (sm(k) == want) continue;
    sm(k) = want;
    if (vp) segment(k, want != 0 ? 2 : 1);
  }
  return 0;
}

hxint xysetcur(hxint n) {
  if (buf().curve < 0) return 1;
  // 0 is accepted: leinsert then puts the new point before the first one.
  if (n < 0 || n > buf().count()) return 2;
  buf().current = n;
  return 0;
}

hxint leinsert(double x, double y) {
  Xyedit& b = buf();
  if (b.curve < 0) return 1;
  const hxint c = b.current;
  const hxint n = b.count();
  const bool vp = viewport();
  // The segment about to be split is overdrawn now, while its end points still have their old
  // numbers.
  if (vp && c >= 1 && c < n) segment(c, 8);
  const hxint place = c <= 0 ? 1 : c + 1;
  // The later points move up with their marks and the marks of the segments
  // that end at them; the segment before the new point keeps its mark.
  const size_t i = static_cast<size_t>(place - 1);
  b.x.insert(b.x.begin() + static_cast<std::ptrdiff_t>(i), x);
  b.y.insert(b.y.begin() + static_cast<std::ptrdiff_t>(i), y);
  b.pmark.insert(b.pmark.begin() + static_cast<std::ptrdiff_t>(i), 0);
  // With the current point 2 the new point is 3, and marks s1 s2 s3 s4 become s1 s2 s2 s3 s4: both
  // halves of the split segment carry s2. A new first point puts a 0 in front.
  const char keep = place >= 2 && place - 1 <= static_cast<hxint>(b.smark.size()) ? sm(place - 1) : 0;
  b.smark.insert(b.smark.begin() + static_cast<std::ptrdiff_t>(std::max<size_t>(i, 1) - 1),
                 place >= 2 ? keep : 0);
  // The new point becomes the current one and takes over its point mark, so repeated inserts
  // continue along the curve.
  b.current = place;
  if (c >= 1) {
    pm(place) = pm(c);
    if (pm(c) != 0 && vp) marker(c, 8);
    pm(c) = 0;
  }
  // With the viewport on, the half leading to the new point ends up marked and the half after it
  // unmarked, whatever the split segment had.
  if (vp) {
    if (place < b.count()) {
      sm(place) = 0;
      segment(place, 1);
    }
    if (c >= 1) {
      sm(c) = 1;
      segment(c, 2);
    }
  }
  return 0;
}

hxint ledelete(hxint first, hxint last) {
  Xyedit& b = buf();
  if (b.curve < 0) return 1;
  if (first <= 0 || last > b.count()) return 2;
  if (last < first) return 3;
  const auto f = static_cast<std::ptrdiff_t>(first - 1), l = static_cast<std::ptrdiff_t>(last);
  b.x.erase(b.x.begin() + f, b.x.begin() + l);
  b.y.erase(b.y.begin() + f, b.y.begin() + l);
  b.pmark.erase(b.pmark.begin() + f, b.pmark.begin() + l);
  // A later point takes the mark of the segment that ends at it along.
  const auto sf = std::max<std::ptrdiff_t>(f - 1, 0);
  b.smark.erase(b.smark.begin() + sf, b.smark.begin() + sf + (l - f));
  b.smark.resize(b.x.size(), 0);
  return 0;
}

hxint ledrawpt(hxint n, double x, double y) {
  Xyedit& b = buf();
  if (n < 1 || n > b.count()) return 1;
  const bool vp = viewport();
  // The old marker and its two segments must be overdrawn before the coordinates change, because
  // their position is lost afterwards.
  if (vp) {
    if (pm(n) != 0) marker(n, 8);
    segment(n - 1, 8);
    segment(n, 8);
  }
  b.x[static_cast<size_t>(n - 1)] = x;
  b.y[static_cast<size_t>(n - 1)] = y;
  if (vp) {
    // The test is needed here although segment checks its number: segpen(0) would read before the
    // start of the marks.
    if (n > 1) segment(n - 1, segpen(n - 1));
    if (n < b.count()) segment(n, segpen(n));
    if (pm(n) != 0) marker(n, 3);
  }
  return 0;
}

void xydrawcurve() {
  if (!graph() || !viewport()) return;
  const hxint n = buf().count();
  for (hxint k = 1; k < n; ++k) segment(k, segpen(k));
  // Markers come after all segments so that no line crosses over them.
  for (hxint k = 1; k <= n; ++k)
    if (pm(k) != 0) marker(k, 3);
}

// The points are x, z pairs and the window's edges count as inside. When none is inside, flag
// stays -1 and x and z hold the last point; with n below 1 they are not touched.
void firstinwin(const double* pts, hxint n, double& x, double& z, hxint& flag) {
  flag = -1;
  if (n <= 0) return;
  const Xyedit& b = xyedit;
  for (hxint k = 0; k < n; ++k) {
    x = pts[2 * k];
    z = pts[2 * k + 1];
    if (x >= b.xmin && x <= b.xmax && z >= b.ymin && z <= b.ymax) {
      flag = 0;
      return;
    }
  }
}

void xyeditreset() { graphics::xyedit = Xyedit{}; }

}  // namespace hx
