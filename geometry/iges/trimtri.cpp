// The crossing test of trimming loops and the inside test: see trimtri.h.
#include "geometry/iges/trimtri.h"

#include <algorithm>
#include <cmath>

namespace hx {

namespace {

// An edge of a closed loop, from a to b. It carries its loop, index and count because the sort in
// crossing destroys the loop order that adjacent needs.
struct Seg {
  Uvpt a, b;
  hxint loop = 0, index = 0, count = 0;  // its loop, its place in it, the loop's length
};

// Twice the signed area of triangle a, b, c: positive with c left of a to b, zero when collinear;
// (0,0), (1,0), (0,1) gives 1.
double orient(const Uvpt& a, const Uvpt& b, const Uvpt& c) {
  return (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
}

// Tests the bounding box only, so it proves p is on the segment only after orient has returned 0.
bool onseg(const Uvpt& a, const Uvpt& b, const Uvpt& p) {
  return std::min(a.u, b.u) <= p.u && p.u <= std::max(a.u, b.u) && std::min(a.v, b.v) <= p.v &&
         p.v <= std::max(a.v, b.v);
}

// Whether two segments meet (touching included).
bool meet(const Seg& s, const Seg& t) {
  const double o1 = orient(s.a, s.b, t.a), o2 = orient(s.a, s.b, t.b);
  const double o3 = orient(t.a, t.b, s.a), o4 = orient(t.a, t.b, s.b);
  if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0))) return true;
  return (o1 == 0 && onseg(s.a, s.b, t.a)) || (o2 == 0 && onseg(s.a, s.b, t.b)) ||
         (o3 == 0 && onseg(t.a, t.b, s.a)) || (o4 == 0 && onseg(t.a, t.b, s.b));
}

// Neighbours in one loop share their common end.
bool adjacent(const Seg& s, const Seg& t) {
  if (s.loop != t.loop) return false;
  const hxint d = std::abs(s.index - t.index);
  // The second case joins the closing edge to the first: with 4 edges, indices 3 and 0 differ by
  // 3.
  return d == 1 || d == s.count - 1;
}

// Sweeps in u over a sorted copy: once a segment starts beyond hi, no later one can reach segment
// i, so the inner loop stops.
bool crossing(std::vector<Seg> segs) {
  std::sort(segs.begin(), segs.end(),
            [](const Seg& x, const Seg& y) { return std::min(x.a.u, x.b.u) < std::min(y.a.u, y.b.u); });
  for (std::size_t i = 0; i < segs.size(); ++i) {
    const double hi = std::max(segs[i].a.u, segs[i].b.u);
    for (std::size_t j = i + 1; j < segs.size() && std::min(segs[j].a.u, segs[j].b.u) <= hi; ++j)
      if (!adjacent(segs[i], segs[j]) && meet(segs[i], segs[j])) return true;
  }
  return false;
}

}  // namespace

bool loopscross(const std::vector<std::vector<Uvpt>>& loops) {
  std::vector<Seg> segs;
  for (std::size_t k = 0; k < loops.size(); ++k) {
    const auto& l = loops[k];
    const hxint n = static_cast<hxint>(l.size());
    for (hxint i = 0; i < n; ++i)
      segs.push_back({l[static_cast<std::size_t>(i)], l[static_cast<std::size_t>((i + 1) % n)],
                      static_cast<hxint>(k), i, n});
  }
  return crossing(segs);
}

bool triminside(const std::vector<std::vector<Uvpt>>& loops, double u, double v) {
  bool in = false;
  for (const auto& l : loops) {
    const std::size_t n = l.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      const Uvpt& a = l[i];
      const Uvpt& b = l[j];
      // The half-open test in v counts a vertex shared by two edges consistently and skips
      // horizontal edges, so the division never has a zero divisor.
      if ((a.v > v) != (b.v > v) && u < (b.u - a.u) * (v - a.v) / (b.v - a.v) + a.u) in = !in;
    }
  }
  return in;
}

}  // namespace hx
