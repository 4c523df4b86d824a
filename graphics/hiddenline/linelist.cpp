// The line list of the part windows' hidden-line mode: see linelist.h.
#include "graphics/hiddenline/linelist.h"

#include <algorithm>
#include <cmath>

#include "graphics/devices/picout.h"
#include "graphics/hiddenline/segwalk.h"

namespace hx::hl {

void Linelist::reserve(hxint cap) {
  capacity = std::max<hxint>(cap, 0);
  e.resize(static_cast<std::size_t>(5 * capacity));
  // Shrinking drops the last entries so that count stays at most capacity - 1; a capacity of 0 or
  // 1 holds none.
  count = std::min(count, std::max<hxint>(capacity - 1, 0));
}

Vpmap currentvpmap() {
  // current counts from 1, and a value outside 1..4 is taken as the nearest viewport.
  const Viewport& v = vptab.vp[static_cast<std::size_t>(std::clamp<hxint>(vptab.current, 1, 4) - 1)];
  return {v.w, v.h, v.x0, v.y0};
}

namespace {

// Appends one piece; false when the list is full.
bool append(Linelist& list, const Wpoint& a, const Wpoint& b, hxint cls, const Vpmap& vp) {
  if (list.count + 1 >= list.capacity) {
    list.full = 1;
    return false;
  }
  double* p = list.e.data() + 5 * list.count;
  ++list.count;
  p[0] = a.x * vp.sx + vp.ox, p[1] = a.y * vp.sy + vp.oy;
  p[2] = b.x * vp.sx + vp.ox, p[3] = b.y * vp.sy + vp.oy;
  p[4] = static_cast<double>(cls);
  return true;
}

}  // namespace

hxint hlseglist(const Visraster& r, Hlend& e1, Hlend& e2, Linelist& list, hxint cls, const Vpmap& vp) {
  // Each call clears the flag, so a pass over several segments must look at every result and stop
  // at the first 1, or the next call hides the overflow.
  list.full = 0;
  SegEnd a{e1.X, e1.Y, e1.d, e1.x, e1.y}, b{e2.X, e2.Y, e2.d, e2.x, e2.y};
  const Segwalk w(r, a, b);
  e1 = {a.X, a.Y, a.a, a.b, a.c};
  e2 = {b.X, b.Y, b.a, b.b, b.c};
  if (!w.ok) return 0;
  if (w.s.kase == scanone) {
    const hxint n = r.cell(w.s.i1, w.s.j1);
    if (r.bit(n) && depth16(0.5 * (e1.d + e2.d)) >= r.at(n)) append(list, w.end1(), w.end2(), cls, vp);
    return list.full;
  }
  ownwalk(
      w, true,
      [&](const Segwalk::Step& t, hxint) {
        if (w.leaves(r, t)) return Own::face;
        const hxint n = r.cell(t.i, t.j);
        if (!r.bit(n)) return Own::face;
        // Unlike the ownership walkers in hlwalk.cpp, which ask for equal depths, a segment in
        // front of the stored depth also counts as its own here.
        return depth16(t.d) >= r.at(n) ? Own::own : Own::foreign;
      },
      [&](const Wpoint& p, const Wpoint& q) { return append(list, p, q, cls, vp); });
  return list.full;
}

bool linelistgrow(Linelist& list) {
  const hxint old = list.capacity;
  // The added 1024 lets an empty list grow and wins for small ones: 100 becomes 1124, while 1000
  // becomes 6250.
  const hxint grown = std::max(static_cast<hxint>(std::trunc(6.25 * static_cast<double>(old))), old + 1024);
  if (grown > linelistmax) return false;
  list.reserve(grown);
  return true;
}

}  // namespace hx::hl
