// The point-set editor's fitted geometry as command text: see ptedsave.h.
#include "gui/listtools/ptedsave.h"

#include <string>

#include "core/textfmt.h"
#include "gui/listtools/ptset.h"
#include "gui/tools/toolstate.h"
#include "gui/windows/builttext.h"
#include "gui/x11/xdisplay.h"

namespace hx {

namespace {

// 0 idle; curves: the boundary being written (1 to 4); surface: started.
struct Progress {
  hxint boundary = 0, done = 0;  // the curve save
  bool surface = false;
  hxint sdone = 0;  // the surface save
  hxint curve = 0, surf = 0;
  bool first = true;  // the next line starts this portion's text
};
Progress pg;

void line(const std::string& text) {
  (void)cmdappendportion(text, pg.first, true, false);
  pg.first = false;
}

std::string squeezed(std::string s) {
  const hxint n = squeezeblanks(s.data(), static_cast<hxint>(s.size()));
  s.resize(static_cast<std::size_t>(n));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string real(double v) { return fmtpe(v, 13, 6); }

// Knots from trailer word at, five a line.
void knotlines(hxint at, hxint count) {
  for (hxint k = 0; k < count; k += 5) {
    std::string s;
    for (hxint j = k; j < count && j < k + 5; ++j) s += real(ptedtrailerreal(at + j)) + " ";
    line(squeezed(s));
  }
}

// A control point's line. The fields are kept apart by a blank: a
// negative value fills all 13 columns of its field and would run into the
// one before it.
void pointline(hxint at) {
  line(squeezed(real(ptedtrailerreal(at)) + " " + real(ptedtrailerreal(at + 1)) + " " +
                real(ptedtrailerreal(at + 2))));
}

bool busy() { return pg.boundary != 0 || pg.surface; }

void release() {
  if (!busy()) cmdportionhold(false);
}

// Control points of the boundaries before boundary c in the chain.
hxint chainstart(const Ptedboundary& b, hxint c) {
  hxint k = 0;
  for (hxint i = 0; i < c - 1; ++i) k += b.m[i] - b.g - 1;
  return k;
}

void curveportion() {
  Ptedboundary b;
  if (!ptedboundary(b)) {
    pg.boundary = 0;
    release();
    return;
  }
  hxint written = 0;
  while (pg.boundary >= 1 && pg.boundary <= 4) {
    const hxint c = pg.boundary;
    const hxint n = b.m[c - 1] - b.g - 1;  // its control points
    if (pg.done == 0) {
      if (written >= ptedportion) {
        toolrequest(toolreq::ptedcurves);
        return;
      }
      line("bsp3");
      hxint at = b.knots;
      for (hxint i = 0; i < c - 1; ++i) at += b.m[i];
      knotlines(at, b.m[c - 1]);
      line(";");
    }
    const hxint base = b.points + 3 * chainstart(b, c);
    while (pg.done < n) {
      if (written == ptedportion) {
        toolrequest(toolreq::ptedcurves);
        return;
      }
      pointline(base + 3 * pg.done);
      ++pg.done;
      ++written;
    }
    line(";;;");
    pg.done = 0;
    pg.boundary = c == 4 ? 0 : c + 1;
  }
  release();
}

void surfaceportion() {
  Ptedsurface s;
  if (!ptedfitsurface(s)) {
    pg.surface = false;
    release();
    return;
  }
  hxint written = 0;
  while (pg.sdone < s.count) {
    if (written == ptedportion) {
      toolrequest(toolreq::ptedsurf);
      return;
    }
    pointline(s.points + 3 * pg.sdone);
    ++pg.sdone;
    ++written;
  }
  line(";;");
  pg.surface = false;
  pg.sdone = 0;
  release();
}

void nextcurves() {
  pg.first = true;
  if (pg.boundary != 0) curveportion();
}
void nextsurf() {
  pg.first = true;
  if (pg.surface) surfaceportion();
}

bool startable(hxint number) {
  if (number < 1 || busy() || cmdportionheld()) {
    xbell();
    return false;
  }
  return true;
}

}  // namespace

bool ptedboundary(Ptedboundary& b) {
  const hxint t = ptedtrailer();
  if (t < 5) return false;
  b.g = ptedtrailerint(1);
  hxint s = 0;
  for (hxint c = 0; c < 4; ++c) {
    b.m[c] = ptedtrailerint(2 + c);
    // Each curve has at least its degree plus one knots beyond the degree.
    if (b.g < 1 || b.m[c] < b.g + 2 || b.m[c] > t) return false;
    s += b.m[c];
  }
  b.knots = 6;
  b.points = 6 + s;
  // The chain: the curves' m - g - 1 control points one after another (a
  // curve's last point equal to the next one's first).
  const hxint chain = s - 4 * b.g - 4;
  b.words = 5 + s + 3 * chain;  // 1 + S + 3 (S - 4 g) - 8
  return b.words <= t;
}

bool ptedfitsurface(Ptedsurface& s) {
  Ptedboundary b;
  if (!ptedboundary(b)) return false;
  const hxint t = ptedtrailer();
  hxint at = b.words + 1;
  for (int k = 0; k < 2; ++k) {
    if (at + 3 > t) return false;
    s.a = ptedtrailerint(at);
    s.b = ptedtrailerint(at + 1);
    s.p = ptedtrailerint(at + 2);
    s.q = ptedtrailerint(at + 3);
    if (s.p < 1 || s.q < 1 || s.a < s.p + 2 || s.b < s.q + 2 || s.a > t || s.b > t) return false;
    s.uknots = at + 4;
    s.vknots = s.uknots + s.a;
    s.points = s.vknots + s.b;
    s.count = (s.a - s.p - 1) * (s.b - s.q - 1);
    if (s.points - 1 + 3 * s.count > t) return false;
    at = s.points + 3 * s.count;
  }
  return true;
}

bool ptedsavecurves(hxint number) {
  Ptedboundary b;
  if (!ptedboundary(b)) return false;
  if (!startable(number)) return false;
  cmdportionhold(true);
  pg.first = true;
  pg.curve = number;
  line("curd " + std::to_string(number));
  pg.boundary = 1;
  pg.done = 0;
  curveportion();
  return true;
}

bool ptedsavesurf(hxint number) {
  Ptedsurface s;
  if (!ptedfitsurface(s)) return false;
  if (!startable(number)) return false;
  cmdportionhold(true);
  pg.first = true;
  pg.surf = number;
  line("sd " + std::to_string(number) + " bsps " + std::to_string(s.p) + " " + std::to_string(s.q));
  knotlines(s.uknots, s.a);
  line(";");
  knotlines(s.vknots, s.b);
  line(";");
  pg.surface = true;
  pg.sdone = 0;
  toolrequest(toolreq::ptedsurf);
  return true;
}

bool ptedsaving() { return busy(); }

void ptedsaveclose() {
  for (hxint turn = 0; busy() && turn < 1000000; ++turn) {
    if (pg.boundary != 0) nextcurves();
    else nextsurf();
  }
}

void ptedsavereset() {
  pg = Progress{};
  settoolaction(toolreq::ptedcurves, nextcurves);
  settoolaction(toolreq::ptedsurf, nextsurf);
}

}  // namespace hx
