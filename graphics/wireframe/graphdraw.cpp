// The graph pictures of the definitions: see graphdraw.h.
#include "graphics/wireframe/graphdraw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/textfmt.h"
#include "core/vecops.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "graphics/devices/picout.h"
#include "graphics/display/grafpar.h"
#include "graphics/wireframe/graphs.h"
#include "graphics/wireframe/labelmap.h"
#include "input/message.h"

namespace hx {

namespace {

// Besides the range tests, dndnode uses it as a relative factor to decide whether the square term
// of its equation counts.
constexpr double tiny = 3.16e-18;  // a range at most this is empty
// The relative amount by which lcvdraw widens a range when neither axis has a usable width.
constexpr double eps = 1.1102229999999999e-14;

// The points of 2D curve c as (x, z) pairs.
std::vector<double> crv2dpoints(hxint c) {
  // An undefined curve, or one whose pairs would run past the end of c2ddef, gives an empty
  // vector, which the callers treat as no curve. Positions count from 1: with pos 5 and count 3
  // the last word read is 5 + 6 - 1 = 10, so the array must hold at least 10 words.
  const Crv2dref r = crv2dref(c);
  std::vector<double> p;
  if (r.count < 1 || r.pos < 1 || r.pos + 2 * r.count - 1 > walen(wa::c2ddef)) return p;
  p.resize(static_cast<size_t>(2 * r.count));
  for (hxint k = 0; k < 2 * r.count; ++k) p[static_cast<size_t>(k)] = wareal(wa::c2ddef, r.pos + k);
  return p;
}

// The first value added sets both ends, so the zero defaults never enter the range. Test any
// before trusting lo and hi, because an untouched Range also has width 0.
struct Range {
  double lo = 0.0, hi = 0.0;
  bool any = false;
  void add(double v) {
    if (!any) {
      lo = hi = v;
      any = true;
    } else {
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  }
  [[nodiscard]] double width() const { return hi - lo; }
};

// The label of a curve number: its digits, or four asterisks above 9999.
std::string numlabel(hxint c) { return c > 9999 || c < 0 ? std::string("****") : std::to_string(c); }

// The label cell of a window coordinate.
hxint labelcellof(double u) { return static_cast<hxint>(512.0 * u + 1.0) - 1; }

// Draws and labels the 2D curves in the window already set, scales sx, sy.
void drawcurves(const std::vector<hxint>& curves, hxint least, double sx, double sy) {
  pencolor(1);
  // One map is handed to every labelclash call of this picture, so the labels of different curves
  // are tested against the same record.
  std::vector<std::int64_t> map(static_cast<size_t>(labelmapwords), 0);
  double cw = 0.0, ch = 0.0;
  piccharsize(cw, ch);
  // The character size in cells of 1/512 window unit. A width of 0.015 gives 7.68, cut to 7 cells,
  // and a very narrow character still counts as one cell.
  const hxint w = std::max<hxint>(1, static_cast<hxint>(512.0 * cw));
  const hxint h = static_cast<hxint>(512.0 * ch + 1.0);
  const Graphrange& g = graphrange;
  auto mapx = [&](double x) { return (x - g.xmin) * sx + g.x0; };
  auto mapy = [&](double y) { return (y - g.ymin) * sy + g.y0; };
  for (const hxint c : curves) {
    const std::vector<double> p = crv2dpoints(c);
    const hxint n = static_cast<hxint>(p.size() / 2);
    // lvdraw passes 2 because a line needs two points. lvidraw passes 1, so a curve of one point
    // gets its label although graphline draws nothing for it. Undefined curves have n 0 and drop
    // out either way.
    if (n < least) continue;
    graphline(p.data(), n, sx, sy);
    const std::string text = numlabel(c);
    const hxint len = static_cast<hxint>(text.size());
    double px = 0.0, py = 0.0;
    // The first choice for the label is the point half way along the curve, measured in data
    // units, then mapped with the same scales as the line.
    polyptat(p.data(), n, 0.5 * polylen2(p.data(), n), px, py);
    double u = mapx(px), v = mapy(py);
    bool placed =
        labelclash(labelcellof(u), labelcellof(v), map.data(), w, h, len) == 0;
    // Taken: the vertices from the middle one outwards, m, m - 1, m + 1, ...
    const hxint m = (n - 1) / 2;
    // With n = 6, m is 2 and the vertices tried are 2, 1, 3, 0, 4. Since 2 m never exceeds n - 1,
    // both candidates stay within the points.
    for (hxint d = 0; !placed && d <= m; ++d) {
      const hxint cand[2] = {m - d, m + d};
      for (int q = 0; q < (d == 0 ? 1 : 2) && !placed; ++q) {
        const hxint k = cand[q];
        u = mapx(p[static_cast<size_t>(2 * k)]);
        v = mapy(p[static_cast<size_t>(2 * k + 1)]);
        placed = labelclash(labelcellof(u), labelcellof(v), map.data(), w, h, len) == 0;
      }
    }
    // When each candidate is taken the curve stays drawn but has no label.
    if (placed) picdrawtext(u, v, text, 0);
  }
}

// The window of the 2D curve graphs from the points of the curves, with
// its margins; false when no curve has a point.
bool curvewindow(const std::vector<hxint>& curves, bool warn, hxint& mode) {
  // The fixed window wins before the curves are looked at, so this returns true even for curves
  // without points and gives no warnings. Mode 1 keeps graphframe from adding margins or squaring
  // the ranges.
  if (grafpar.gsetsw == 1) {
    const double* b = grafpar.gsetbox;
    setgraphwindow(b[0], b[1], b[2], b[3]);
    mode = 1;
    return true;
  }
  Range x, z;
  for (const hxint c : curves) {
    const std::vector<double> p = crv2dpoints(c);
    if (p.empty()) {
      if (warn) putmsgtext(" warning - 2D curve number " + fmti(c, 3) + " is not defined");
      continue;
    }
    for (size_t k = 0; k + 1 < p.size(); k += 2) {
      x.add(p[k]);
      z.add(p[k + 1]);
    }
  }
  if (!x.any) return false;
  const double rx = x.width(), rz = z.width();
  double mx = 0.0, mz = 0.0;
  // An axis without extent borrows its margin from the other one. Curves with x from 0 to 10 and z
  // constant at 3 get 0.2 on both axes, so the z window is 2.8 to 3.2.
  if (rx > tiny) {
    mx = 0.02 * rx;
    mz = rz > tiny ? 0.02 * rz : 0.02 * rx;
  } else if (rz <= tiny) {
    mx = mz = 0.2;
  } else {
    mx = mz = 0.02 * rz;
  }
  setgraphwindow(x.lo - mx, x.hi + mx, z.lo - mz, z.hi + mz);
  // Mode 0 lets graphframe square the ranges, so x and z are drawn to the same scale.
  mode = 0;
  return true;
}

constexpr std::string_view curvetitle = "Hexmaker 2D curves  ";

}  // namespace

void setgraphword(std::string_view word) { graphics::graphlast.word = std::string(word); }
void setgraphrange(hxint first, hxint last) {
  graphics::graphlast.first = first;
  graphics::graphlast.last = last;
}
// The entries are copied, so the caller's array need not outlive the call.
void setgraphlist(const hxint* list, hxint n) { graphics::graphlast.list.assign(list, list + n); }

void lcvdraw(hxint n, hxint nlc) {
  if (n <= 0) {
    putmsgtext(" error - load curve number " + fmti(n, 8) + " out of range");
    picclose();
    return;
  }
  const hxint h = 16 * (n - 1);
  // A number above nlc leaves np at 0 and so ends in the "not defined" message below. The header
  // of curve 3 has h = 32, so its count is word 33 and its position word 34.
  const hxint np = n <= nlc && 16 * n <= walen(wa::lcptr) ? waint(wa::lcptr, h + 1) : 0;
  const hxint at = np > 0 ? waint(wa::lcptr, h + 2) : 0;
  if (np < 1 || at < 1 || at + 2 * np - 1 > walen(wa::lcdata)) {
    putmsgtext(" error - load curve number " + fmti(n, 8) + " is not defined");
    picclose();
    return;
  }
  std::vector<double> p(static_cast<size_t>(2 * np));
  Range t, v;
  for (hxint k = 0; k < np; ++k) {
    p[static_cast<size_t>(2 * k)] = wareal(wa::lcdata, at + 2 * k);
    p[static_cast<size_t>(2 * k + 1)] = wareal(wa::lcdata, at + 2 * k + 1);
    t.add(p[static_cast<size_t>(2 * k)]);
    v.add(p[static_cast<size_t>(2 * k + 1)]);
  }
  double e = t.lo, d = t.hi, b = v.lo, c = v.hi;
  const double rt = d - e, rv = c - b;
  if (rt > tiny && rv > tiny) {
    e -= 0.02 * rt;
    d += 0.02 * rt;
    b -= 0.02 * rv;
    c += 0.02 * rv;
  } else {
    // An empty range takes 2 % of the other one, or a few units of the
    // precision about itself when the other is empty too.
    auto widen = [](double& lo, double& hi, double other) {
      // For a constant load of 5 over times 0 to 10, tt is about 1.1e-13; the other width of 10 is
      // larger, so the load window becomes 4.8 to 5.2.
      const double tt = (std::fabs(hi) + std::fabs(lo)) * eps;
      if (other > tiny && other > tt) {
        lo -= 0.02 * other;
        hi += 0.02 * other;
      } else {
        // The new lower end is worked out first because its formula needs hi as it was before
        // being raised.
        const double l = lo - eps * (std::fabs(hi + tt) + std::fabs(lo));
        hi += tt;
        lo = l;
      }
    };
    const double ot = rt, ov = rv;
    if (rt <= tiny) widen(e, d, ov);
    if (rv <= tiny) widen(b, c, ot);
  }
  setgraphwindow(e, d, b, c);
  graphframe(10, "Hexmaker LOAD CURVE ", "Time", "Load");
  const Graphrange& g = graphrange;
  // Mode 10 leaves the window as padded above, so time and load keep separate scales.
  graphline(p.data(), np, (g.x1 - g.x0) / (g.xmax - g.xmin), (g.y1 - g.y0) / (g.ymax - g.ymin));
  picclose();
}

void lvdraw(hxint a, hxint b) {
  std::vector<hxint> curves;
  for (hxint c = a; c <= b; ++c) curves.push_back(c);
  hxint mode = 0;
  // The order test is needed beside curvewindow, which would accept an empty list while a fixed
  // window is set. Undefined numbers within a .. b are passed over without a message.
  if (a > b || !curvewindow(curves, false, mode)) {
    putmsgtext(" warning - no valid 2D curves to draw");
    picclose();
    return;
  }
  graphframe(mode, curvetitle, "x", "z");
  const Graphrange& g = graphrange;
  // The scales must be taken after graphframe, which may have changed the window. The 0.4 for an
  // empty or reversed range matches graphaxes, so curves and ticks stay aligned.
  const double sx = (g.x1 - g.x0) / (g.xmin >= g.xmax ? 0.4 : g.xmax - g.xmin);
  const double sy = (g.y1 - g.y0) / (g.ymin >= g.ymax ? 0.4 : g.ymax - g.ymin);
  drawcurves(curves, 2, sx, sy);
  picclose();
}

void lvidraw(const std::vector<hxint>& list) {
  std::vector<hxint> curves;
  for (const hxint c : list)
    if (c > 0) curves.push_back(c);
  hxint mode = 0;
  if (!curvewindow(curves, true, mode)) {
    picclose();
    return;
  }
  graphframe(mode, curvetitle, "x", "z");
  const Graphrange& g = graphrange;
  drawcurves(curves, 1, (g.x1 - g.x0) / (g.xmax - g.xmin), (g.y1 - g.y0) / (g.ymax - g.ymin));
  picclose();
}

double dndnode(const double* pts, hxint k, double total, hxint j, hxint m) {
  // The end nodes sit exactly on the end points. These two returns also cover m = 1, which would
  // otherwise divide by zero below.
  if (j <= 1) return pts[0];
  if (j >= m) return pts[2 * (k - 1)];
  const double G = static_cast<double>(j - 1) / static_cast<double>(m - 1);
  double D = 0.0;
  for (hxint i = 1; i < k; ++i) {
    const double x0 = pts[2 * (i - 1)], f0 = pts[2 * (i - 1) + 1];
    const double x1 = pts[2 * i], f1 = pts[2 * i + 1];
    const double dx = x1 - x0;
    const double E = D + dx * (f1 + f0) / 2.0 / total;
    // The last interval takes whatever is left, since rounding can leave the summed integral just
    // short of G.
    if (G <= E || i == k - 1) {
      double hh = 0.5;
      if (!(std::fabs(D - E) <= tiny * std::fabs(E - G))) {
        // The density is linear within an interval, so its integral is quadratic in the fraction
        // hh: a hh^2 + b hh + c = 0. For f rising from 0 to 2 over x 0 to 1 with total 1, the
        // middle of 3 nodes has a = 1, b = 0, c = -0.5; the first root, -0.707, is outside 0 to 1,
        // so x is 0.707.
        const double a = dx * (f1 - f0) / 2.0, b = f0 * dx, c = (D - G) * total;
        const double disc = b * b - 4.0 * a * c;
        const double root = std::sqrt(std::max(disc, 0.0));
        if (a != 0.0 && std::fabs(a) > tiny * std::fabs(b) && std::fabs(a) > tiny * root) {
          if (disc <= 0.0) {
            hh = -b / (2.0 * a);
          } else {
            hh = (-b - root) / (2.0 * a);
            if (hh < 0.0 || hh > 1.0) hh = (-b + root) / (2.0 * a);
          }
        } else {
          hh = -c / b;
        }
      }
      return x0 + hh * dx;
    }
    D = E;
  }
  return pts[2 * (k - 1)];
}

void dnddraw(hxint n, hxint m) {
  Graphlast& last = graphics::graphlast;
  if (n == 0 || m == 0) {
    n = last.dfun;
    m = last.dnodes;
  } else {
    // The pair is remembered before it is checked, so a redraw goes through the same checks again.
    last.dfun = n;
    last.dnodes = m;
  }
  const hxint at = ndfwords * (n - 1);
  if (n < 1 || n > ndfcount || walen(wa::distrib54) < at + 3 || waint(wa::distrib54, at + 1) != 2) {
    picclose();
    return;
  }
  const hxint off = waint(wa::distrib54, at + 2), k = waint(wa::distrib54, at + 3);
  if (k < 1 || off < 0 || off + 2 * k > walen(wa::distrib55)) {
    picclose();
    return;
  }
  std::vector<double> p(static_cast<size_t>(2 * k));
  for (hxint i = 0; i < 2 * k; ++i) p[static_cast<size_t>(i)] = wareal(wa::distrib55, off + i + 1);
  // T is the trapezoid sum that dndnode builds up again interval by interval, so its fractions
  // refer to the same whole. F becomes the largest density and sets the top of the window.
  double T = 0.0, F = p[1];
  Range x;
  for (hxint i = 0; i < k; ++i) {
    x.add(p[static_cast<size_t>(2 * i)]);
    F = std::max(F, p[static_cast<size_t>(2 * i + 1)]);
    if (i > 0) {
      T += (p[static_cast<size_t>(2 * i)] - p[static_cast<size_t>(2 * i - 2)]) *
           (p[static_cast<size_t>(2 * i + 1)] + p[static_cast<size_t>(2 * i - 1)]) / 2.0;
    }
  }
  const double rx = x.width();
  double xlo = x.lo, xhi = x.hi, ylo = 0.0, yhi = 0.0;
  if (rx > tiny) {
    const double l = 0.02 * rx;
    xlo -= l;
    xhi += l;
    if (F <= tiny) {
      ylo = -l;
      yhi = F + l;
    } else {
      ylo = -0.02 * F;
      yhi = 1.02 * F;
    }
  } else if (F <= tiny) {
    xlo -= 0.2;
    xhi += 0.2;
    ylo = -0.2;
    yhi = F + 0.2;
  } else {
    xlo -= 0.02 * F;
    xhi += 0.02 * F;
    ylo = -0.02 * F;
    yhi = 1.02 * F;
  }
  setgraphwindow(xlo, xhi, ylo, yhi);
  graphframe(11, "Hexmaker Nodal Distribution Function", "Hexmaker Nodal Density Function", "");
  pencolor(1);
  const Graphrange& g = graphrange;
  const double sx = (g.x1 - g.x0) / (g.xmax - g.xmin), sy = (g.y1 - g.y0) / (g.ymax - g.ymin);
  graphline(p.data(), k, sx, sy);
  // dndnode divides by T, so no nodes are marked unless it is positive.
  if (T > 0.0 && m >= 2) {
    // With the default frame the marks run from 0.80 to 0.88, above the sides of the open frame,
    // which end at 0.72.
    const double ya = g.y0 + 0.8 * (g.x1 - g.x0), yb = g.y0 + 0.9 * (g.x1 - g.x0);
    for (hxint j = 1; j <= m; ++j) {
      const double u = (dndnode(p.data(), k, T, j, m) - g.xmin) * sx + g.x0;
      drawseg(u, ya, u, yb);
    }
  }
  picclose();
}

void graphdrawreset() {
  graphics::graphlast = Graphlast{};
}

}  // namespace hx
