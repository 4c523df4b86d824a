// The part-phase element selection: see elmselect.h.
#include "partphase/pictures/elmselect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/qualstate.h"
#include "graphics/wireframe/labelmap.h"
#include "partphase/pictures/qualdisp.h"
#include "partphase/pictures/qualhooks.h"
#include "partphase/pictures/qualwalk.h"

namespace hx {

namespace {

constexpr double big = 3.16e18;
constexpr hxint words[3] = {4, 8, 12};

// The faces of a solid by positions of its node list (from 1): the linear
// corners, the quadratic ring and the centre.
constexpr int linface[6][4] = {{2, 3, 7, 6}, {4, 1, 5, 8}, {3, 4, 8, 7},
                               {1, 2, 6, 5}, {5, 6, 7, 8}, {4, 3, 2, 1}};
constexpr int ringface[6][8] = {{2, 10, 3, 19, 7, 14, 6, 18}, {4, 12, 1, 17, 5, 16, 8, 20},
                                {3, 11, 4, 20, 8, 15, 7, 19}, {1, 9, 2, 18, 6, 13, 5, 17},
                                {5, 13, 6, 14, 7, 15, 8, 16}, {4, 11, 3, 10, 2, 9, 1, 12}};
constexpr int centreface[6] = {22, 21, 24, 23, 26, 25};

class Selection {
 public:
  Selection(hxint pass, const hxint room[3], bool nine, bool merge) : pass(pass), nine(nine), merge(merge) {
    for (int s = 0; s < 3; ++s) this->room[s] = room[s];
    base[0] = 0;
    base[1] = 4 * room[0];
    base[2] = 4 * room[0] + 8 * room[1];
  }
  hxint count[3] = {};

  // Every section emptied: the candidates met so far are dropped whatever
  // their size.
  void clear() {
    for (hxint& c : count) c = 0;
  }

  // Both passes lay the element out the same way, faces of collapsed
  // corners left out alike; the counting pass only counts.
  void record(const Qualelem& e) {
    switch (e.kind) {
      // A solid of no valid shape has no faces to show.
      case Qualelem::Kind::solid:
        if (e.form == 0) return;
        return solidfaces(e);
      case Qualelem::Kind::face: return facepolygon(e);
      case Qualelem::Kind::line: return segment(e);
    }
  }

 private:
  hxint pass;
  bool nine;
  bool merge;  // a segment of the merge phase's grid lines: a, b, b, a
  hxint room[3] = {};
  hxint base[3] = {};

  int facesection(const Qualelem& e) const { return e.linear ? 0 : (nine ? 2 : 1); }

  // One entry into section s; in the writing pass dropped when the
  // section is full.
  void put(int s, const hxint* w) {
    if (pass == 1) {
      ++count[s];
      return;
    }
    if (count[s] >= room[s]) return;
    std::int64_t* at = wordptr(wabase(wa::specpoly)) + base[s] + words[s] * count[s];
    for (hxint k = 0; k < words[s]; ++k) at[k] = w[k];
    ++count[s];
  }

  void solidfaces(const Qualelem& e) {
    for (int f = 0; f < 6; ++f) {
      hxint w[12] = {};
      hxint d = 0, collapsed = 0;
      if (e.linear) {
        hxint t[4];
        for (int a = 0; a < 4; ++a) w[a] = t[a] = e.nodes[linface[f][a] - 1];
        degenface4(t, d, collapsed);
        if (collapsed == 0) put(0, w);
        continue;
      }
      hxint t[8];
      for (int a = 0; a < 8; ++a) w[a] = t[a] = e.nodes[ringface[f][a] - 1];
      degenface8(t, d, collapsed);
      if (collapsed != 0) continue;
      if (e.n == 27) {
        for (int a = 8; a < 12; ++a) w[a] = e.nodes[centreface[f] - 1];
        put(2, w);
      } else {
        put(1, w);
      }
    }
  }

  void facepolygon(const Qualelem& e) {
    hxint w[12] = {};
    const hxint* d = e.distinct;
    switch (e.form) {
      case 3: {
        const hxint t[4] = {d[0], d[1], d[2], d[2]};
        return put(0, t);
      }
      case 4: return put(0, d);
      case 6: {
        const hxint t[8] = {d[0], d[3], d[1], d[4], d[2], d[5], d[0], d[0]};
        return put(1, t);
      }
      case 8:
      case 9:
        for (int a = 0; a < 4; ++a) {
          w[2 * a] = d[a];
          w[2 * a + 1] = d[4 + a];
        }
        if (e.form == 8) return put(1, w);
        for (int a = 8; a < 12; ++a) w[a] = d[8];
        return put(2, w);
      case 0: {
        if (e.linear) return put(0, e.nodes);
        for (int a = 0; a < 4; ++a) {
          w[2 * a] = e.nodes[a];
          w[2 * a + 1] = e.nodes[4 + a];
        }
        if (!nine) return put(1, w);
        for (int a = 8; a < 12; ++a) w[a] = e.nodes[8];
        return put(2, w);
      }
      default: return;
    }
  }

  void segment(const Qualelem& e) {
    const hxint a = e.seg[0], m = e.seg[1], b = e.seg[2];
    const int s = facesection(e);
    if (s == 0) {
      const hxint w[4] = {a, b, merge ? b : a, merge ? a : b};
      return put(0, w);
    }
    const hxint w[12] = {a, m, b, m, a, m, b, m, a, a, a, a};
    put(s, w);
  }
};

bool served(hxint t) { return t >= 1 && t <= 18 && t != 15 && t != 17; }

// The merge phase tests an element's values only while the maximum lies
// above its measure's bound: the failed-point marker for the volumes and
// Jacobians, -1 for the absolute volume, the shortest edge and the edge
// ratio, -91 for the warp and the corner angles of quadratic solids; the
// block measures have no bound.
bool mergeguard(hxint type, const Qualelem& e, double max) {
  switch (type) {
    case 1: case 3: case 6: case 16: case 18: return max > -1e10;
    case 2: case 5: case 7: return max > -1.0;
    case 14: return max > -91.0;
    case 8: case 9: case 10: case 11: case 12: case 13: return true;
    case 4: case 15: return e.linear || e.kind != Qualelem::Kind::solid || max > -91.0;
    default: return false;
  }
}

}  // namespace

void elmselect(const Elmrun& run, double min, double max, hxint pass, hxint count[3]) {
  const hxint room[3] = {count[0], count[1], count[2]};
  for (int s = 0; s < 3; ++s) count[s] = 0;
  const hxint type = run.type;
  const bool merge = run.phase == Qualphase::merge;
  if (merge ? type < 1 || type > 18 : !served(type)) return;
  Selection sel(pass, pass == 2 ? room : count, run.nine, merge);
  double best = big;  // the best distance; -1 once a value lies in the range
  run.walk([&](const Qualelem& e) {
    bool picked = false;
    const auto inside = [&] {
      if (best >= 0.0) sel.clear();
      best = -1.0;
      picked = true;
    };
    if (e.degenerate) {
      // An invalid face catches a range reaching the failed-point marker;
      // in the merge phase it ends the nearest search without being shown.
      if (min <= -1e10 && (!merge || e.kind == Qualelem::Kind::face)) {
        inside();
        if (merge) picked = false;
      }
    } else {
      const bool tested = merge ? mergeguard(type, e, max)
                                : !(type == 4 && e.kind == Qualelem::Kind::solid && !e.linear) || max > -91.0;
      // The shortest edge and the edge ratio of a linear solid: a negative
      // value is taken as inside a range that reaches below 0, and a value
      // outside the range is a nearest candidate only for a maximum of 0 or
      // more.
      const bool edges = merge && (type == 5 || type == 7) && e.kind == Qualelem::Kind::solid && e.linear;
      for (hxint k = 0; k < e.nvals && tested; ++k) {
        const double v = e.vals[k].v;
        if (edges && v < 0.0) {
          if (min < 0.0) inside();
          continue;
        }
        if (v >= min && v <= max) {
          inside();
          continue;
        }
        if (best == -1.0 || (edges && max < 0.0)) continue;
        const double d = std::min(std::fabs(min - v), std::fabs(max - v));
        if (d > best) continue;
        const bool first18 = !merge && type == 18 && k == 0 && e.kind == Qualelem::Kind::solid && e.linear;
        if (!first18 || d < best) sel.clear();
        best = d;
        picked = true;
      }
    }
    if (picked) sel.record(e);
  });
  for (int s = 0; s < 3; ++s) count[s] = sel.count[s];
}

void elmpart(double min, double max, hxint pass, hxint count[3]) {
  const Qualsetup su = qualsetup();
  const hxint type = qualhist.latest;
  elmselect(Elmrun{type, Qualphase::part, su.nine, [type](const Qualvisit& visit) { qualwalk(type, visit); }}, min,
            max, pass, count);
}

}  // namespace hx
