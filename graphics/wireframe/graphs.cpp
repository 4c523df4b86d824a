// The layout of every x-y graph: see graphs.h.
#include "graphics/wireframe/graphs.h"

#include <cmath>
#include <cstdio>

#include "graphics/devices/picout.h"

namespace hx {

namespace {

constexpr double tick = 0.0078;    // half the length of a long tick
constexpr double inside = 6.0e-4;  // ticks this far outside the frame still count

// The integer part (towards zero) as a double.
double ipart(double v) { return std::trunc(v); }

}  // namespace

// Only the data window changes, not the frame rectangle. graphframe may alter these values, so
// scales must be worked out after it has run.
void setgraphwindow(double xmin, double xmax, double ymin, double ymax) {
  Graphrange& g = graphics::graphrange;
  g.xmin = xmin;
  g.xmax = xmax;
  g.ymin = ymin;
  g.ymax = ymax;
}

// The raw step is split into a power of ten and a factor f, and f is rounded up to 1, 2, 2.5 or 5.
// A range 0 to 7 with n = 20 has a raw step of 0.35, so p = 0.1, f = 3.5 and the step is 0.5,
// giving 14 intervals.
Nicestep nicestep(double min, double max, hxint n) {
  double r = max - min;
  if (r == 0.0) {
    if (max == 0.0) {
      min = -1.0;
      max = 1.0;
    } else if (max > 0.0) {
      min = 0.0;
      max = 2.0 * max;
    } else {
      min = 2.0 * min;
      max = 0.0;
    }
    r = max - min;
  }
  if (n < 1) n = 1;
  const double rn = r / static_cast<double>(n);
  const double e = std::log10(rn);
  // This rounds down for negative exponents. Using 0.99999 instead of 1 keeps an exact -1 at -1
  // and absorbs a logarithm that came out a hair too low.
  const double k = e < 0.0 ? ipart(e - 0.99999) : ipart(e);
  // The power by pow, never by exp(k ln 10): the test f == 5 needs it exact.
  double p = std::pow(10.0, k);
  double f = rn / p;
  double step = 0.0;
  if (f == 5.0) {
    step = 5.0 * p;
  } else {
    // A factor above 5 moves to the next decade: a raw step of 0.6 has f = 6, becomes 0.6 of 1,
    // and is rounded up to a step of 1.
    if (f > 5.0) {
      p = 10.0 * p;
      f = rn / p;
    }
    double m = 5.0;
    for (const double c : {1.0, 2.0, 2.5, 5.0}) {
      if (c >= f) {
        m = c;
        break;
      }
    }
    step = m * p;
  }
  // Both ends are rounded outwards, so the first and last ticks can lie outside the data window;
  // graphaxes leaves those out.
  const double i0 = min < 0.0 ? ipart(min / step - 0.99999) : ipart(min / step);
  const double i1 = max >= 0.0 ? ipart(max / step + 0.99999) : ipart(max / step);
  Nicestep s;
  s.first = step * i0;
  s.last = step * i1;
  const double d = i1 - i0;
  // At least one interval is reported, so callers can divide by n.
  s.n = d <= 1.0 ? 1 : static_cast<hxint>(d);
  return s;
}

void polyptat(const double* pts, hxint n, double s, double& x, double& y) {
  if (n < 1) {
    x = y = 0.0;
    return;
  }
  double a = 0.0;
  for (hxint k = 1; k < n; ++k) {
    const double xa = pts[2 * (k - 1)], ya = pts[2 * (k - 1) + 1];
    const double xb = pts[2 * k], yb = pts[2 * k + 1];
    const double c = std::hypot(xb - xa, yb - ya);
    // For points (0,0), (3,4), (3,10) and s = 7, the first segment uses up 5 and the second has
    // length 6, so t = 2/6 and the result is (3,6).
    if (a + c >= s) {
      // This keeps t from dividing by a zero length. A segment without length here, or a negative
      // s, ends the search at the last point.
      if (c > 3.16e-18 * (s - a) && s >= a) {
        const double t = (s - a) / c;
        x = xa + t * (xb - xa);
        y = ya + t * (yb - ya);
        return;
      }
      break;
    }
    a += c;
  }
  x = pts[2 * (n - 1)];
  y = pts[2 * (n - 1) + 1];
}

std::string xticklabel(double v, bool fixed) {
  char t[32];
  std::snprintf(t, sizeof t, fixed ? "%8.2f" : "%10.3E", v);
  std::string s(t);
  const auto b = s.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b);
}

std::string yticklabel(double v, bool fixed) {
  char t[32];
  std::snprintf(t, sizeof t, fixed ? "%8.2f" : "%9.2E", v);
  std::string s(t);
  // Fixed notation normally fills 8 places, so a blank is added and both notations take 9. The
  // leading blanks stay, which lines up the decimal points of the y labels.
  s.resize(9, ' ');
  return s;
}

void graphaxes(hxint nxw, hxint nyw, hxint mode) {
  // This leaves before the pen is touched; graphframe still writes the title and axis labels.
  if ((picout.frameflag & 1) != 0) return;
  const Graphrange& g = graphrange;
  pencolor(2);
  const double sx = (g.x1 - g.x0) / (g.xmin >= g.xmax ? 0.4 : g.xmax - g.xmin);
  const double sy = (g.y1 - g.y0) / (g.ymin >= g.ymax ? 0.4 : g.ymax - g.ymin);
  const Nicestep xs = nicestep(g.xmin, g.xmax, nxw);
  const Nicestep ys = nicestep(g.ymin, g.ymax, nyw);
  const double tx = (xs.last - xs.first) / static_cast<double>(xs.n);
  const double ty = (ys.last - ys.first) / static_cast<double>(ys.n);
  const bool open = mode == 11;
  const double h = open ? 0.75 * g.y1 : g.y1;
  drawline(g.x0, g.y0, g.x1, g.y0);
  if (!open) drawline(g.x0, g.y1, g.x1, g.y1);
  drawline(g.x0, g.y0, g.x0, h);
  drawline(g.x1, g.y0, g.x1, h);

  // Rounding can leave a minute value where the zero tick belongs; anything below a millionth of a
  // step becomes exactly 0.
  auto snap = [](double v, double t) { return std::fabs(v / t) < 1.0e-6 ? 0.0 : v; };
  const hxint my = open ? static_cast<hxint>(0.7 * static_cast<double>(ys.n)) : ys.n;
  // Maps tick k to its window height and tells whether it lies within the frame. Ticks that fail
  // are skipped without changing the long and short order.
  auto ypos = [&](hxint k, double& w) {
    const double v = snap(ys.first + static_cast<double>(k) * ty, ty);
    w = (v - g.ymin) * sy + g.y0;
    return w >= g.y0 - inside && w <= g.y1 + inside;
  };
  auto xpos = [&](hxint k, double& u) {
    const double v = snap(xs.first + static_cast<double>(k) * tx, tx);
    u = (v - g.xmin) * sx + g.x0;
    return u >= g.x0 - inside && u <= g.x1 + inside;
  };
  // Long and short ticks alternate over the ticks that are drawn. The label loops below switch by
  // the same rule, so labels fall on long ticks.
  bool lng = true;
  for (hxint k = 0; k < my; ++k) {
    double w = 0.0;
    if (!ypos(k, w)) continue;
    if (lng) {
      drawline(g.x0 - tick, w, g.x0 + tick, w);
    } else {
      drawline(g.x0, w, g.x0 + tick, w);
    }
    lng = !lng;
    drawline(g.x1, w, g.x1 - tick, w);
  }
  lng = true;
  for (hxint k = 0; k <= xs.n; ++k) {
    double u = 0.0;
    if (!xpos(k, u)) continue;
    if (lng) {
      drawline(u, g.y0 - tick, u, g.y0 + tick);
    } else {
      drawline(u, g.y0, u, g.y0 + tick);
    }
    lng = !lng;
    if (!open) drawline(u, g.y1, u, g.y1 - tick);
  }

  pencolor(1);
  // Fixed notation needs all values below 1000 and a step of at least 0.1, since two decimals blur
  // finer steps: 0 to 10 by 0.5 is fixed, a step of 0.05 uses exponents.
  const bool xfixed = std::fmax(std::fabs(xs.first), std::fabs(xs.last)) < 1000.0 && tx >= 0.1;
  double ly = 0.115;
  bool label = true;
  // The height drops at unlabelled ticks too, so successive labels sit at 0.115, 0.035 and 0.075,
  // which staggers neighbours. The last three ticks get no text.
  for (hxint k = 0; k <= xs.n - 3; ++k) {
    double u = 0.0;
    if (!xpos(k, u)) continue;
    if (label) {
      const double v = snap(xs.first + static_cast<double>(k) * tx, tx);
      picdrawtext(u, ly, xticklabel(v, xfixed), 0);
    }
    label = !label;
    ly -= 0.04;
    if (ly < 0.01) ly = 0.115;
  }
  const bool yfixed = std::fmax(std::fabs(ys.first), std::fabs(ys.last)) < 1000.0 && ty >= 0.1;
  label = true;
  for (hxint k = 0; k < my; ++k) {
    double w = 0.0;
    if (!ypos(k, w)) continue;
    if (label) {
      const double v = snap(ys.first + static_cast<double>(k) * ty, ty);
      picdrawtext(0.002, w, yticklabel(v, yfixed), 0);
    }
    label = !label;
  }
}

void graphframe(hxint mode, std::string_view title, std::string_view xlabel,
                std::string_view ylabel) {
  Graphrange& g = graphics::graphrange;
  if (mode == 1 || mode == 0 || (mode >= 2 && mode <= 9)) {
    double e = 0.0;
    if (mode != 1) {
      const double dx = 0.006 * (g.xmax - g.xmin);
      g.xmin -= dx;
      g.xmax += dx;
      const double dy = 0.006 * (g.ymax - g.ymin);
      g.ymin -= dy;
      g.ymax += dy;
      // Half the difference goes to each side of the shorter range. For x 0 to 10 and y 0 to 4, e
      // is -3.036 after the margins and y becomes -3.06 to 7.06, as wide as x.
      e = ((g.ymax - g.ymin) - (g.xmax - g.xmin)) / 2.0;
      if (e > 0.0) {
        g.xmin -= e;
        g.xmax += e;
      } else if (e < 0.0) {
        g.ymin += e;
        g.ymax -= e;
      }
    }
    if (e >= 0.0) {
      // The widened value is tested, as the squaring left it.
      if (std::fabs(e + g.xmin) < 1.0e-5) g.xmin = 0.0;
      // Moving xmin alone would make the ranges unequal, so xmax follows from the y range; equal
      // ranges in the square frame mean equal scales.
      if (g.xmin == 0.0) g.xmax = g.ymax - g.ymin;
    }
  }
  graphaxes(20, 20, mode);
  pencolor(1);
  double cw = 0.0, ch = 0.0;
  piccharsize(cw, ch);
  auto len = [](std::string_view s) { return static_cast<double>(s.size()); };
  // Text is placed by its left end, so half its width is taken off the centre: 20 characters of
  // width 0.015 start at 0.35.
  if (!title.empty()) picdrawtext(0.5 - 0.5 * cw * len(title), 1.0 - ch, title, 0);
  if (!xlabel.empty()) picdrawtext(0.5 - 0.5 * cw * len(xlabel), 0.01, xlabel, 0);
  if (!ylabel.empty()) picdrawtext(0.01, 1.0 - ch, ylabel, 0);
}

// Fewer than two points draw nothing. The scales must belong to the current data window, because
// the offsets are read from it here.
void graphline(const double* pts, hxint n, double sx, double sy) {
  const Graphrange& g = graphrange;
  for (hxint k = 1; k < n; ++k) {
    const double xa = (pts[2 * (k - 1)] - g.xmin) * sx + g.x0;
    const double ya = (pts[2 * (k - 1) + 1] - g.ymin) * sy + g.y0;
    const double xb = (pts[2 * k] - g.xmin) * sx + g.x0;
    const double yb = (pts[2 * k + 1] - g.ymin) * sy + g.y0;
    drawsegbox(xa, ya, xb, yb, g.x0, g.x1, g.y0, g.y1);
  }
}

void graphsreset() { graphics::graphrange = Graphrange{}; }

}  // namespace hx
