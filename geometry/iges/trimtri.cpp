// The clean-up of trimming loops and the inside test: see trimtri.h.
#include "geometry/iges/trimtri.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace hx {

namespace {

struct Seg {
  Uvpt a, b;
  hxint loop = 0, index = 0, count = 0;  // its loop, its place in it, the loop's length
};

double orient(const Uvpt& a, const Uvpt& b, const Uvpt& c) {
  return (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
}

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
  return d == 1 || d == s.count - 1;
}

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

namespace {

double loopsarea(const std::vector<Uvpt>& l) {
  double a = 0.0;
  for (std::size_t i = 0, j = l.size() - 1; i < l.size(); j = i++) a += (l[j].u - l[i].u) * (l[j].v + l[i].v);
  return 0.5 * std::fabs(a);
}

// The loop without repeated points, its last point not its first.
void unrepeated(std::vector<Uvpt>& l) {
  std::vector<Uvpt> c;
  for (const Uvpt& p : l)
    if (c.empty() || c.back().u != p.u || c.back().v != p.v) c.push_back(p);
  while (c.size() > 1 && c.back().u == c.front().u && c.back().v == c.front().v) c.pop_back();
  l = std::move(c);
}

// The first two edges i < j of the closed loop that meet without following
// each other, and where they meet; false when none do.
bool firstcross(const std::vector<Uvpt>& l, hxint& i, hxint& j, Uvpt& x) {
  const hxint n = static_cast<hxint>(l.size());
  std::vector<Seg> segs;
  for (hxint k = 0; k < n; ++k)
    segs.push_back({l[static_cast<std::size_t>(k)], l[static_cast<std::size_t>((k + 1) % n)], 0, k, n});
  std::sort(segs.begin(), segs.end(),
            [](const Seg& a, const Seg& b) { return std::min(a.a.u, a.b.u) < std::min(b.a.u, b.b.u); });
  bool found = false;
  for (std::size_t p = 0; p < segs.size(); ++p) {
    const double hi = std::max(segs[p].a.u, segs[p].b.u);
    for (std::size_t q = p + 1; q < segs.size() && std::min(segs[q].a.u, segs[q].b.u) <= hi; ++q) {
      const Seg& s = segs[p];
      const Seg& t = segs[q];
      if (adjacent(s, t) || !meet(s, t)) continue;
      const hxint a = std::min(s.index, t.index), b = std::max(s.index, t.index);
      if (found && (a > i || (a == i && b >= j))) continue;
      found = true;
      i = a, j = b;
      const double o1 = orient(t.a, t.b, s.a), o2 = orient(t.a, t.b, s.b);
      if (o1 != o2 && ((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0))) {
        const double r = o1 / (o1 - o2);
        x = {s.a.u + r * (s.b.u - s.a.u), s.a.v + r * (s.b.v - s.a.v)};
      } else if (o1 == 0 && onseg(t.a, t.b, s.a)) {
        x = s.a;
      } else if (o2 == 0 && onseg(t.a, t.b, s.b)) {
        x = s.b;
      } else {
        x = orient(s.a, s.b, t.a) == 0 && onseg(s.a, s.b, t.a) ? t.a : t.b;
      }
    }
  }
  return found;
}

// The loop cleaned of its crossings while the part to drop encloses at most
// most times the area of the part kept; true when one was dropped.
bool uncross(std::vector<Uvpt>& loop, double most) {
  bool crossed = false;
  unrepeated(loop);
  hxint i = 0, j = 0;
  Uvpt x;
  while (loop.size() >= 3 && firstcross(loop, i, j, x)) {
    // The loop cut at x: the part between the two edges, and the rest.
    std::vector<Uvpt> in{x}, out;
    in.insert(in.end(), loop.begin() + i + 1, loop.begin() + j + 1);
    out.insert(out.end(), loop.begin() + j + 1, loop.end());
    out.insert(out.end(), loop.begin(), loop.begin() + i + 1);
    out.push_back(x);
    const double ain = loopsarea(in), aout = loopsarea(out);
    if (std::fmin(ain, aout) > most * std::fmax(ain, aout)) break;
    crossed = true;
    loop = ain > aout ? std::move(in) : std::move(out);
    unrepeated(loop);
  }
  return crossed;
}

}  // namespace

bool bndcross2d(std::vector<Uvpt>& loop) { return uncross(loop, std::numeric_limits<double>::infinity()); }

bool bndunloop2d(std::vector<Uvpt>& loop) { return uncross(loop, 0.01); }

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
      if ((a.v > v) != (b.v > v) && u < (b.u - a.u) * (v - a.v) / (b.v - a.v) + a.u) in = !in;
    }
  }
  return in;
}

}  // namespace hx
