// The segment walkers of the hidden-line draw sweep: see hlwalk.h.
#include "graphics/hiddenline/hlwalk.h"

#include <cmath>
#include <utility>

#include "graphics/devices/picout.h"
#include "graphics/hiddenline/segwalk.h"

namespace hx::hl {

void Drawsink::line(double x1, double y1, double x2, double y2) { drawline(x1, y1, x2, y2); }

namespace {

constexpr double dashown = 0.006, dashdepth = 0.009;

// The walk of a line given as Hlends: the ends ordered in the caller's
// storage; ok false when nothing of it can be walked.
Segwalk startwalk(const Visraster& r, Hlend& e1, Hlend& e2, double z1 = 0.0, double z2 = 0.0) {
  SegEnd a{e1.X, e1.Y, e1.d, e1.x, e1.y}, b{e2.X, e2.Y, e2.d, e2.x, e2.y};
  Segwalk w(r, a, b);
  e1 = {a.X, a.Y, a.a, a.b, a.c};
  e2 = {b.X, b.Y, b.a, b.b, b.c};
  w.z1 = z1, w.z2 = z2;
  return w;
}

// The ownership class of a step: own where the line's bit and depth are
// still stored, foreign under another line, face otherwise.
Own ownclass(const Visraster& r, const Segwalk& w, const Segwalk::Step& t) {
  if (w.leaves(r, t)) return Own::face;
  const hxint n = r.cell(t.i, t.j);
  if (!r.bit(n)) return Own::face;
  return r.at(n) == segdepth(t.d) ? Own::own : Own::foreign;
}

// The case-1 rule of the ownership walkers: the whole segment when its
// cell holds its mean depth with the line bit.
bool ownone(const Visraster& r, const Segwalk& w) {
  const hxint n = r.cell(w.s.i1, w.s.j1);
  return r.bit(n) && r.at(n) == segdepth(0.5 * (w.e1.a + w.e2.a));
}

// The ownership walkers: runs drawn solid, or dashed when dash > 0.
void ownwalker(const Visraster& r, Hlend& e1, double z1, Hlend& e2, double z2, bool bridge, double dash, Hlsink& out) {
  const Segwalk w = startwalk(r, e1, e2, z1, z2);
  if (!w.ok) return;
  if (w.s.kase == scanone) {
    if (ownone(r, w)) out.line(e1.x, e1.y, e2.x, e2.y);
    return;
  }
  ownwalk(
      w, bridge, [&](const Segwalk::Step& t, hxint) { return ownclass(r, w, t); },
      [&](const Wpoint& a, const Wpoint& b) {
        if (dash > 0.0)
          drawdashed(a.x, a.y, a.z, b.x, b.y, b.z, dash, out);
        else
          out.line(a.x, a.y, b.x, b.y);
        return true;
      });
}

// The basic run rules over visible and hidden steps (hlseg, hlsegmark).
template <class Visible>
void depthwalk(const Segwalk& w, Visible visible, Hlsink& out) {
  bool open = false;
  Wpoint s;
  for (hxint k = w.kfirst; k <= w.klast; ++k) {
    const bool last = k == w.klast, v = visible(w.step(k));
    if (!open) {
      if (!v) continue;
      if (k == w.k1)
        s = w.end1();
      else if (k < w.k2)
        s = w.before(k);
      else
        continue;
      open = true;
      if (last) out.line(s.x, s.y, w.finish().x, w.finish().y);
    } else if (v) {
      if (last) out.line(s.x, s.y, w.finish().x, w.finish().y);
    } else {
      const Wpoint e = w.before(k);
      out.line(s.x, s.y, e.x, e.y);
      open = false;
    }
  }
}

void depthwalker(const Visraster& r, const Segwalk& w, Hlsink& out) {
  if (w.s.kase == scanone) {
    const hxint dm = segdepth(0.5 * (w.e1.a + w.e2.a));
    if (dm < 0) return;
    if (rasterdepthat(r, 0.5 * (w.e1.X + w.e2.X), 0.5 * (w.e1.Y + w.e2.Y), w.s.i1, w.s.j1) <= dm)
      out.line(w.e1.b, w.e1.c, w.e2.b, w.e2.c);
    return;
  }
  depthwalk(
      w,
      [&](const Segwalk::Step& t) {
        if (w.leaves(r, t)) return false;
        return segdepth(t.d) >= rasterdepthat(r, t.X, t.Y, t.i, t.j);
      },
      out);
}

}  // namespace

void hlsegline(const Visraster& r, Hlend& e1, Hlend& e2, Hlsink& out) { ownwalker(r, e1, 0, e2, 0, true, 0, out); }
void hlsegown(const Visraster& r, Hlend& e1, Hlend& e2, Hlsink& out) { ownwalker(r, e1, 0, e2, 0, false, 0, out); }

void hlseglinedash(const Visraster& r, Hlend& e1, double z1, Hlend& e2, double z2, double symsize, Hlsink& out) {
  ownwalker(r, e1, z1, e2, z2, true, dashown * symsize, out);  // a size of 0 draws solid
}

void hlseg(const Visraster& r, Hlend& e1, Hlend& e2, Hlsink& out) {
  const Segwalk w = startwalk(r, e1, e2);
  if (w.ok) depthwalker(r, w, out);
}

void hlsegmark(Visraster& r, Hlend& e1, Hlend& e2, Hlsink& out) {
  const Segwalk w = startwalk(r, e1, e2);
  if (!w.ok) return;
  // rastercellwrite keeps to the margin itself.
  rastercellwrite(r, e1.X, e1.Y, e1.d);
  rastercellwrite(r, e2.X, e2.Y, e2.d);
  depthwalker(r, w, out);
}

void hlsegclamp(const Visraster& r, Hlend e1, Hlend e2, Hlsink& out) {
  const double top = static_cast<double>(depthtop);
  auto clampd = [&](double d) { return d < 0.0 ? 0.0 : d > top ? top : d; };
  if (std::fabs(e2.d - e1.d) <= smallreal) {
    e1.d = e2.d = clampd(e1.d);
    hlseg(r, e1, e2, out);
    return;
  }
  // The division points in the ratio of end 1's weight, from end 1 on.
  auto point = [&](double t) {
    return Hlend{e1.X + t * (e2.X - e1.X), e1.Y + t * (e2.Y - e1.Y), e1.d + t * (e2.d - e1.d),
                 e1.x + t * (e2.x - e1.x), e1.y + t * (e2.y - e1.y)};
  };
  double cuts[4] = {0.0, 0.0, 0.0, 1.0};
  int nc = 1;
  double tz = -e1.d / (e2.d - e1.d), tt = (top - e1.d) / (e2.d - e1.d);
  if (tz > tt) std::swap(tz, tt);
  if (tz > 0.0 && tz < 1.0) cuts[nc++] = tz;
  if (tt > 0.0 && tt < 1.0) cuts[nc++] = tt;
  cuts[nc] = 1.0;
  for (int p = 0; p < nc; ++p) {
    Hlend a = p == 0 ? e1 : point(cuts[p]), b = p + 1 == nc ? e2 : point(cuts[p + 1]);
    const double mid = 0.5 * (a.d + b.d);
    if (mid < 0.0)
      a.d = b.d = 0.0;
    else if (mid > top)
      a.d = b.d = top;
    else
      a.d = clampd(a.d), b.d = clampd(b.d);
    hlseg(r, a, b, out);
  }
}

void hlsegdash(const Visraster& r, Hlend& e1, double& z1, Hlend& e2, double& z2, hxint tolerance, Hlsink& out) {
  Segwalk w = startwalk(r, e1, e2);
  if (!w.ok) return;
  if ((e1.d <= e2.d) != (z1 <= z2)) std::swap(z1, z2);
  w.z1 = z1, w.z2 = z2;
  if (w.s.kase == scanone) {
    const hxint dm = segdepth(std::trunc(std::max(e1.d, e2.d)) + 2.0);
    const hxint st = r.at(r.cell(w.s.i1, w.s.j1));
    if (st <= dm && st < depthtop) out.line(e1.x, e1.y, e2.x, e2.y);
    return;
  }
  auto solid = [&](const Wpoint& a, const Wpoint& b) { out.line(a.x, a.y, b.x, b.y); };
  auto dashed = [&](const Wpoint& a, const Wpoint& b) { drawdashed(a.x, a.y, a.z, b.x, b.y, b.z, dashdepth, out); };
  bool vis = false;
  Wpoint s = w.kfirst == w.k1 ? w.end1() : w.after(w.kfirst);
  for (hxint k = w.kfirst; k <= w.klast; ++k) {
    const bool last = k == w.klast;
    const Segwalk::Step t = w.step(k);
    if (w.leaves(r, t)) {
      if (last) return;  // the run open at a skipped last step is not drawn
      continue;
    }
    const hxint d = t.interior ? segdepth(std::trunc(t.d) + static_cast<double>(tolerance)) : segdepth(t.d);
    const hxint st = r.at(r.cell(t.i, t.j));
    const bool v = !(d < st || st >= depthtop);
    if (v && !vis) {
      if (k == w.k1) {
        s = w.end1();
      } else {
        const Wpoint p = w.before(k);
        dashed(s, p);
        s = p;
      }
      vis = true;
      if (last) solid(s, w.finish());
    } else if (!v && vis) {
      const Wpoint p = w.before(k);
      solid(s, p);
      s = p;
      vis = false;
      if (last) dashed(s, w.finish());
    } else if (last) {
      vis ? solid(s, w.finish()) : dashed(s, w.finish());
    }
  }
}

void rasterpolyline(const double* pts, hxint n, const Visraster& r, double zmin, double scale, Hlsink& out) {
  const double wd = static_cast<double>(r.w), hd = static_cast<double>(r.h);
  for (hxint i = 1; i < n; ++i) {
    const double* a = pts + 3 * (i - 1);
    const double* b = pts + 3 * i;
    const double XA = a[0] * wd, XB = b[0] * wd;
    if (std::max(XA, XB) < 2.0 || std::min(XA, XB) > wd - 2.0) continue;
    const double YA = (1.0 - a[1]) * hd, YB = (1.0 - b[1]) * hd;
    if (std::max(YA, YB) < 2.0 || std::min(YA, YB) > hd - 2.0) continue;
    const double dA = (a[2] - zmin) * scale, dB = (b[2] - zmin) * scale;
    if (dA > r.limit || dB > r.limit) continue;
    Hlend ea{XA, YA, std::min(dA + 5.0, r.limit), a[0], a[1]}, eb{XB, YB, std::min(dB + 5.0, r.limit), b[0], b[1]};
    hlseg(r, ea, eb, out);
  }
}

void drawdashed(double x1, double y1, double z1, double x2, double y2, double z2, double dash, Hlsink& out) {
  const double L = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
  if (!(L > 0.0)) return;
  // A dash too short to count (or not a length) leaves the piece solid
  // rather than cutting it into millions of pieces.
  if (!(dash > 0.0) || !std::isfinite(L) || L / dash > 1.0e6) {
    out.line(x1, y1, x2, y2);
    return;
  }
  const double sx = (x2 - x1) * dash / L, sy = (y2 - y1) * dash / L;
  double px = x1, py = y1, run = 0.0;
  for (bool draw = true; run < L; draw = !draw) {
    run += dash;
    const bool end = run >= L;
    const double qx = end ? x2 : px + sx, qy = end ? y2 : py + sy;
    if (draw) out.line(px, py, qx, qy);
    px = qx, py = qy;
  }
}

}  // namespace hx::hl
