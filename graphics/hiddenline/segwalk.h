// The walk that every segment walker shares: the scan of a projected
// segment along its major axis inside the raster's two-cell margin, the
// cell, sampling position and depth of each step, the window points 0.33
// of a cell before and after a step, and the run rules by ownership (with
// the pending state that bridges cells of other lines).
#pragma once

#include <algorithm>

#include "core/types.h"
#include "graphics/hiddenline/segscan.h"
#include "graphics/hiddenline/visraster.h"

namespace hx::hl {

struct Wpoint {
  double x = 0.0, y = 0.0, z = 0.0;
};

struct Segwalk {
  Scanrec s;              // set up for the walk alone (Slopes::walk)
  SegEnd e1, e2;          // ordered; companions a = depth, b, c = window x, y
  double z1 = 0.0, z2 = 0.0;  // third window coordinates, not exchanged
  hxint k1 = 0, k2 = 0, kfirst = 0, klast = -1;
  bool ok = false;        // whether anything of the segment can be walked

  // The walk of segment a-b: orders the ends (in the caller's storage,
  // through the SegEnds given); ok false when the segment lies in the
  // margin or outside. Each member is set once (every walker makes one
  // walk a line).
  Segwalk(const Visraster& r, SegEnd& a, SegEnd& b);

  // One step: the cell (i, j), the sampling position (X, Y), and the
  // depth before truncation (the ends' own at k1 and k2, interior false).
  struct Step {
    hxint i = 0, j = 0;
    double X = 0.0, Y = 0.0, d = 0.0;
    bool interior = false;
  };

  Step step(hxint k) const;
  // Whether a step of cases 4 and 5 left the margin across the minor axis.
  bool leaves(const Visraster& r, const Step& t) const {
    if (s.kase == scanxmajor) return t.j < 2 || t.j > r.h - 2;
    if (s.kase == scanymajor) return t.i < 2 || t.i > r.w - 2;
    return false;
  }
  // The window point at major coordinate u.
  Wpoint at(double u) const;
  Wpoint end1() const { return {e1.b, e1.c, z1}; }
  Wpoint end2() const { return {e2.b, e2.c, z2}; }
  Wpoint before(hxint k) const { return at(static_cast<double>(k) - 0.33); }
  Wpoint after(hxint k) const { return at(static_cast<double>(k) + 0.33); }
  // Where a run still open at the last step ends.
  Wpoint finish() const { return klast == k2 ? end2() : after(klast); }
};

inline Segwalk::Segwalk(const Visraster& r, SegEnd& a, SegEnd& b) : s(segsetup(a, b, Slopes::walk)), e1(a), e2(b) {
  if (std::min(s.i1, s.i2) > r.w - 2 || std::max(s.i1, s.i2) < 2 || std::min(s.j1, s.j2) > r.h - 2 ||
      std::max(s.j1, s.j2) < 2)
    return;
  // A steep walk keeps to end 1's column and a flat one to its row; the
  // other end of so long a line may lie across the raster, but when that
  // column or row is in the margin or outside, no step can be walked.
  if ((s.kase == scansteep && (s.i1 < 2 || s.i1 > r.w - 2)) || (s.kase == scanflat && (s.j1 < 2 || s.j1 > r.h - 2)))
    return;
  const bool rows = s.rowmajor();
  k1 = rows ? s.j1 : s.i1;
  k2 = rows ? s.j2 : s.i2;
  kfirst = std::max<hxint>(k1, 2);
  klast = std::min(k2, (rows ? r.h : r.w) - 2);
  ok = true;
}

// Inline: the walkers ask them at every step.
inline Segwalk::Step Segwalk::step(hxint k) const {
  Step t;
  const double dk = static_cast<double>(k);
  switch (s.kase) {
    case scansteep:
      t.i = s.i1, t.j = k, t.X = e1.X, t.Y = dk;
      break;
    case scanflat:
      t.i = k, t.j = s.j1, t.X = dk, t.Y = e1.Y;
      break;
    case scanxmajor:
      t.i = k, t.j = k == k1 ? s.j1 : k == k2 ? s.j2 : s.walkrow(k);
      t.X = dk, t.Y = s.m * dk + s.c;
      break;
    default:
      t.j = k, t.i = k == k1 ? s.i1 : k == k2 ? s.i2 : s.walkcol(k);
      t.X = s.mi * dk + s.c, t.Y = dk;
      break;
  }
  if (k == k1) {
    t.X = e1.X, t.Y = e1.Y, t.d = e1.a;
  } else if (k == k2) {
    t.X = e2.X, t.Y = e2.Y, t.d = e2.a;
  } else {
    const double u = ((s.rowmajor() ? e2.Y : e2.X) - dk) * s.r;
    t.d = e1.a * u + e2.a * (1.0 - u);
    t.interior = true;
  }
  return t;
}

inline Wpoint Segwalk::at(double u) const {
  const double t = ((s.rowmajor() ? e2.Y : e2.X) - u) * s.r;
  return {e1.b * t + e2.b * (1.0 - t), e1.c * t + e2.c * (1.0 - t), z1 * t + z2 * (1.0 - t)};
}

// The class of a step in the ownership walk.
enum class Own { own, foreign, face };

// The run rules by ownership over the steps of w: classify(step, k) gives
// the class, emit(start, end) takes a run and returns false to stop the
// walk. With bridge false a foreign cell ends a run as a face cell does.
template <class Classify, class Emit>
void ownwalk(const Segwalk& w, bool bridge, Classify classify, Emit emit) {
  enum { idle, open, pending } state = idle;
  Wpoint s, p;
  for (hxint k = w.kfirst; k <= w.klast; ++k) {
    const bool last = k == w.klast;
    Own c = classify(w.step(k), k);
    if (!bridge && c == Own::foreign) c = Own::face;
    switch (state) {
      case idle:
        if (c != Own::own) break;
        if (k == w.k1)
          s = w.end1();
        else if (k < w.k2)
          s = w.before(k);
        else
          break;
        state = open;
        if (last && !emit(s, w.finish())) return;
        break;
      case open:
        if (c == Own::own) {
          if (last && !emit(s, w.finish())) return;
        } else if (c == Own::foreign) {
          p = w.before(k);
          state = pending;
          if (last && !emit(s, p)) return;
        } else {
          state = idle;
          if (k > w.k1 + 1 && !emit(s, w.before(k))) return;
        }
        break;
      case pending:
        if (c == Own::own) {
          state = open;
          if (last && !emit(s, w.finish())) return;
        } else if (c == Own::foreign) {
          if (last && !emit(s, p)) return;
        } else {
          state = idle;
          if (!emit(s, p)) return;
        }
        break;
    }
  }
}

}  // namespace hx::hl
