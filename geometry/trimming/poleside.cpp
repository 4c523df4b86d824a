// Pole sides and even resampling of trimming polygons: see poleside.h.
#include "geometry/trimming/poleside.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace hx {

namespace {

// Resamples trimming polygons at nearly even distances and reworks them where a side of the
// surface's domain shrinks to a point. Counting and resampling share evenwalk and differ only in
// what they do with each emitted point, so both follow the same chunks. srfpoleside probes the
// four sides, then, for each pole, replaces the polygon's run along that side by a few samples of
// a direct path past it and renumbers the sections. Point numbers are 1-based throughout, and at
// turns them into list indices.
std::size_t at(hxint k) { return static_cast<std::size_t>(k - 1); }

Vec3 pointof(const Trimbnd& b, hxint k) { return {b.x[at(k)], b.y[at(k)], b.z[at(k)]}; }

// One polygon point of all five lists.
struct Pt5 {
  double u, v, x, y, z;
};
Pt5 get5(const Trimbnd& b, hxint k) { return {b.u[at(k)], b.v[at(k)], b.x[at(k)], b.y[at(k)], b.z[at(k)]}; }
void put5(Trimbnd& b, const Pt5& p) {
  b.u.push_back(p.u), b.v.push_back(p.v), b.x.push_back(p.x), b.y.push_back(p.y), b.z.push_back(p.z);
}

// The chunks of points first..last: each chunk end, by the walk of the
// turning angle and the running distance, bounded by the section's end.
template <class Emit>
hxint evenwalk(const Trimbnd& b, hxint first, hxint last, double step, double maxangle, Emit emit) {
  // The first point is counted here but not emitted; the caller writes it. An empty range or a
  // step that is not positive yields that point alone.
  hxint count = 1;
  if (last <= first || !(step > 0.0)) return count;
  auto seglen = [&](hxint j) { return norm(pointof(b, j) - pointof(b, j - 1)); };
  auto turn = [&](hxint j) {
    const Vec3 a = pointof(b, j) - pointof(b, j - 1), c = pointof(b, j + 1) - pointof(b, j);
    const double na = norm(a), nc = norm(c);
    if (!(na > 0.0) || !(nc > 0.0)) return 0.0;
    return std::acos(std::clamp(dot(a, c) / (na * nc), -1.0, 1.0));
  };
  for (hxint c0 = first; c0 < last;) {
    hxint j = c0;
    double len = 0.0, r = 0.0, a = 0.0, lastturn = 0.0, seg = 0.0;
    for (;;) {
      ++j;
      seg = seglen(j);
      len += seg, r += seg;
      // The turning sum covers about one step of distance: whenever r passes a step, the sum
      // restarts from the latest turn. A gentle arc therefore does not end a chunk, while a sharp
      // bend does. turn reads point j + 1, hence the bound.
      if (j < last) lastturn = turn(j), a += lastturn;
      while (r >= step) r -= step, a = lastturn;
      if (j >= last) break;
      if (!(a < maxangle) && !(r > 1.5 * step)) break;
    }
    // If the last segment is no longer than the distance left over since the last whole step, the
    // chunk ends one point earlier and the next one starts with that segment. At least one segment
    // always remains, so the walk advances.
    if (seg <= r && j - c0 > 1) --j, len -= seg;
    // A length of 10 with step 3 gives trunc(3.83) = 3 pieces of 3.33 each.
    const double pieces = std::max(1.0, std::trunc(len / step + 0.5)), piece = len / pieces;
    // The inner points at whole pieces of arc length, then the chunk's end.
    double acc = 0.0;
    hxint q = 1;
    for (hxint k = c0 + 1; k <= j && static_cast<double>(q) < pieces; ++k) {
      const double s = seglen(k);
      while (static_cast<double>(q) < pieces && acc + s >= static_cast<double>(q) * piece && s > 0.0) {
        // All five values are interpolated linearly, so the new x, y, z lie on the polygon's chord
        // and are not evaluated on the surface.
        const double f = (static_cast<double>(q) * piece - acc) / s;
        const Pt5 p0 = get5(b, k - 1), p1 = get5(b, k);
        emit(Pt5{p0.u + f * (p1.u - p0.u), p0.v + f * (p1.v - p0.v), p0.x + f * (p1.x - p0.x),
                 p0.y + f * (p1.y - p0.y), p0.z + f * (p1.z - p0.z)});
        ++q, ++count;
      }
      acc += s;
    }
    emit(get5(b, j));
    ++count;
    c0 = j;
  }
  return count;
}

}  // namespace

// Neighbouring sections share a point, so each adds its count less one: sections of 5 and 4 points
// give 1 + 4 + 3 = 8.
hxint evencount(const Trimbnd& b, double step, double maxangle) {
  hxint count = 1;
  for (std::size_t q = 0; q + 1 < b.secs.size(); ++q)
    count += evenwalk(b, b.secs[q], b.secs[q + 1], step, maxangle, [](const Pt5&) {}) - 1;
  return count;
}

void evenresample(const Trimbnd& b, hxint first, hxint last, double step, double maxangle, Trimbnd& out) {
  if (first < 1 || last > b.count() || first > last) return;
  put5(out, get5(b, first));
  (void)evenwalk(b, first, last, step, maxangle, [&](const Pt5& p) { put5(out, p); });
}

void srfpoleside(const Uvnurbs& srf, double reltol, Trimbnd& b, const double uvbox[4], const double box[6]) {
  const double tol = reltol * std::sqrt((box[1] - box[0]) * (box[1] - box[0]) + (box[3] - box[2]) * (box[3] - box[2]) +
                                        (box[5] - box[4]) * (box[5] - box[4]));
  const double um = 0.5 * (srf.umin + srf.umax), vm = 0.5 * (srf.vmin + srf.vmax);
  // Each side: its two corners and its middle on the probe grid.
  const double side[4][6] = {{srf.umin, srf.vmin, srf.umax, srf.vmin, um, srf.vmin},
                             {srf.umin, srf.vmax, srf.umax, srf.vmax, um, srf.vmax},
                             {srf.umin, srf.vmin, srf.umin, srf.vmax, srf.umin, vm},
                             {srf.umax, srf.vmin, srf.umax, srf.vmax, srf.umax, vm}};
  bool pole[4] = {};
  bool any = false;
  for (int s = 0; s < 4; ++s) {
    const Vec3 a = srf.at(side[s][0], side[s][1]), c = srf.at(side[s][2], side[s][3]), m = srf.at(side[s][4], side[s][5]);
    pole[s] = norm(a - m) <= tol && norm(c - m) <= tol;
    any = any || pole[s];
  }
  if (!any || b.count() < 3) return;
  const double tol2 = reltol * std::hypot(uvbox[1] - uvbox[0], uvbox[3] - uvbox[2]);
  for (int s = 0; s < 4; ++s) {
    if (!pole[s]) continue;
    const hxint N = b.count();
    const bool closed = std::fabs(b.u[0] - b.u[at(N)]) <= tol2 && std::fabs(b.v[0] - b.v[at(N)]) <= tol2;
    // The closing point is left out, so that nextof can run from np round to 1 without meeting the
    // same place twice.
    const hxint np = closed ? N - 1 : N;
    auto dist = [&](hxint k, int sd) {
      const double u = b.u[at(k)], v = b.v[at(k)];
      switch (sd) {
        case 0: return v - uvbox[2];
        case 1: return uvbox[3] - v;
        case 2: return u - uvbox[0];
        default: return uvbox[1] - u;
      }
    };
    // Sides are numbered in opposite pairs, 0 with 1 and 2 with 3, so flipping the low bit gives
    // the other one.
    const int opp = s ^ 1;
    auto on = [&](hxint k, int sd) { return dist(k, sd) <= tol2; };
    auto nextof = [&](hxint k) { return k == np ? hxint{1} : k + 1; };
    hxint k = 0;
    for (hxint q = 1; q <= np && k == 0; ++q)
      if (on(q, s) && on(nextof(q), s)) k = q;
    if (k == 0) continue;
    const hxint prev = k == 1 ? np : k - 1;
    // The run's exit, the walk bounded by the polygon: a polygon wholly on
    // the side has none.
    hxint e = nextof(k), steps = 0;
    while (on(e, s) && ++steps <= np) e = nextof(e);
    if (steps > np) continue;
    const hxint e2 = nextof(e);
    // Leaves a polygon alone that spans from the pole to the opposite side, such as the four
    // corners of the whole domain: with the pole at vmin, the points prev and e2 both lie at vmax.
    if (on(prev, opp) && on(e2, opp)) continue;
    const Pt5 a = get5(b, prev), c = get5(b, e2);
    const Vec3 P = pointof(b, k);
    Vec3 d = pointof(b, prev) - P;
    d = norm(d) > 0.0 ? unit(d) : d;
    std::vector<Pt5> marked;
    for (int q = 2; q <= 7; ++q) {
      const double f = (q - 1) / 6.0;
      Pt5 p = c;
      if (q < 7) {
        p.u = a.u + f * (c.u - a.u), p.v = a.v + f * (c.v - a.v);
        const Vec3 m = srf.at(p.u, p.v);
        p.x = m.x, p.y = m.y, p.z = m.z;
      }
      Vec3 ev = Vec3{p.x, p.y, p.z} - P;
      ev = norm(ev) > 0.0 ? unit(ev) : ev;
      // Samples follow the straight u, v line from prev to e2. One is taken only when its
      // direction from the pole has turned more than about 53 degrees from that of the last one
      // taken. q = 7 is e2 itself, which stays in the polygon anyway.
      if (dot(d, ev) < 0.6) {
        if (q == 7) break;
        marked.push_back(p);
        d = ev;
      }
    }
    // The points k .. e (along the polygon) give way to the marked samples.
    std::vector<hxint> run;
    for (hxint q = k;; q = nextof(q)) {
      run.push_back(q);
      if (q == e) break;
    }
    std::vector<bool> gone(at(N + 1), false);
    for (const hxint q : run) gone[at(q)] = true;
    Trimbnd nb;
    std::vector<hxint> newpos(at(N + 2), 0);
    // A run that passes from np to 1 removes points at both ends of the list, so its samples go to
    // the front, ahead of e2.
    const bool wraps = e < k;
    if (wraps)
      for (const Pt5& p : marked) put5(nb, p);
    for (hxint q = 1; q <= np; ++q) {
      if (q == k && !wraps)
        for (const Pt5& p : marked) put5(nb, p);
      if (gone[at(q)]) {
        // A removed point maps to the next one written; that place may lie past the end, which the
        // minimum with M below catches.
        newpos[at(q)] = nb.count() + 1;
        continue;
      }
      put5(nb, get5(b, q));
      newpos[at(q)] = nb.count();
    }
    // A closed polygon ends again on its (new) first point.
    if (closed && nb.count() >= 1) {
      newpos[at(N)] = nb.count() + 1;
      put5(nb, get5(nb, 1));
    }
    // Sections: each start at the new place of its point, kept ascending.
    const hxint M = nb.count();
    for (std::size_t q = 0; q < b.secs.size(); ++q) {
      const hxint p = std::clamp<hxint>(b.secs[q], 1, N);
      const hxint w = q == 0 ? 1 : q + 1 == b.secs.size() ? M : std::min<hxint>(newpos[at(p)], M);
      // A section start that falls on or before the previous one is dropped, except that the last
      // entry must be M and then overwrites it.
      if (nb.secs.empty() || w > nb.secs.back() || q + 1 == b.secs.size()) {
        if (!nb.secs.empty() && w <= nb.secs.back()) nb.secs.back() = w;
        else nb.secs.push_back(w);
      }
    }
    b = std::move(nb);
  }
}

}  // namespace hx
