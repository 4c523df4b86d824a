// The placements of IGES objects through subfigures: see igesinst.h.
#include "geometry/iges/igesinst.h"

#include "geometry/iges/igesdir.h"

namespace hx {

namespace {

// The record words of the two subfigure types.
constexpr hxint defcount = 16;     // 308: number of members, then the members
constexpr hxint instdef = 14;      // 408: the definition instanced
constexpr hxint insttrans = 15;    // 408: X Y Z, then the scale
constexpr hxint instscale = 18;

// A matrix in the layout R11 R12 R13 T1 R21 ... T3.
using Rt = std::array<double, 12>;
constexpr Rt identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

struct Item {
  hxint entity;
  Rt m;
};
struct Level {
  std::size_t last, cur;
};

// The record offset of entity e when it is of type t and its record holds
// word k; -1 otherwise.
hxint recwith(hxint e, hxint t, hxint k) {
  if (e < 1 || e > igesdircount() || igesdirget(e, igesdw::type) != t) return -1;
  const hxint off = igesrecof(e);
  if (off < 0 || igesparint(off, igespw::length) - 2 < k) return -1;
  return off;
}

// The matrix of entity j's own transformation, the identity without one.
Rt ownmatrix(hxint j) {
  const hxint x = igesdirget(j, igesdw::xform);
  const hxint off = x > 0 ? recwith(x, 124, igespw::matrix + 11) : -1;
  if (off < 0) return identity;
  Rt m;
  for (hxint k = 0; k < 12; ++k) m[static_cast<std::size_t>(k)] = igesparreal(off, igespw::matrix + k);
  return m;
}

bool holds(hxint off, hxint e) {
  const hxint n = igesparint(off, defcount);
  if (n < 0 || n > igesparint(off, igespw::length) - 2 - defcount) return false;
  for (hxint k = 1; k <= n; ++k)
    if (igesparint(off, defcount + k) == e) return true;
  return false;
}

// The items that place entity e: the definitions that hold it and, past
// level 1, the instances of it; false when capacity would be passed.
bool children(hxint e, bool instances, hxint capacity, std::vector<Item>& items) {
  for (hxint j = 1; j <= igesdircount(); ++j) {
    const hxint t = igesdirget(j, igesdw::type);
    Rt m;
    if (t == 308) {
      const hxint off = recwith(j, 308, defcount);
      if (off < 0 || !holds(off, e)) continue;
      m = ownmatrix(j);
    } else if (t == 408 && instances) {
      const hxint off = recwith(j, 408, instscale);
      if (off < 0 || igesparint(off, instdef) != e) continue;
      m = ownmatrix(j);
      // T := R (X, Y, Z) + T, then R := S R for a scale S other than 0.
      const double s = igesparreal(off, instscale);
      for (int r = 0; r < 3; ++r) {
        double t3 = m[static_cast<std::size_t>(4 * r + 3)];
        for (int c = 0; c < 3; ++c)
          t3 += m[static_cast<std::size_t>(4 * r + c)] * igesparreal(off, insttrans + c);
        m[static_cast<std::size_t>(4 * r + 3)] = t3;
        if (s != 0.0)
          for (int c = 0; c < 3; ++c) m[static_cast<std::size_t>(4 * r + c)] *= s;
      }
    } else {
      continue;
    }
    if (static_cast<hxint>(items.size()) >= capacity) return false;
    items.push_back({j, m});
  }
  return true;
}

// b applied after a: R := Rb Ra, T := Rb Ta + Tb.
Rt after(const Rt& b, const Rt& a) {
  Rt c{};
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 4; ++k) {
      double v = k == 3 ? b[static_cast<std::size_t>(4 * r + 3)] : 0.0;
      for (int i = 0; i < 3; ++i)
        v += b[static_cast<std::size_t>(4 * r + i)] * a[static_cast<std::size_t>(4 * i + k)];
      c[static_cast<std::size_t>(4 * r + k)] = v;
    }
  }
  return c;
}

}  // namespace

hxint igesinstances(hxint n, hxint kind, hxint capacity, hxint outcap, std::vector<Igesplace>& places) {
  places.clear();
  if (igesdirstate.instances == 0) return igesinstst::ok;
  if (n <= 0) return igesinstst::badentry;
  if (kind < 1 || kind > igeskinds) return igesinstst::badkind;
  if (n > igesdirstate.tablen[kind - 1]) return igesinstst::badentry;
  const hxint e = igesentry(kind, n).dirptr;
  std::vector<Item> items;
  if (!children(e, false, capacity, items)) return igesinstst::itemsfull;
  if (items.empty()) return igesinstst::ok;
  std::vector<Level> levels{{items.size() - 1, 0}};
  while (!levels.empty()) {
    Level& l = levels.back();
    if (l.cur > l.last) {
      // The level is done: its items go, the level above moves on.
      levels.pop_back();
      if (levels.empty()) break;
      items.resize(levels.back().last + 1);
      ++levels.back().cur;
      continue;
    }
    const std::size_t before = items.size();
    if (!children(items[l.cur].entity, true, capacity, items)) return igesinstst::itemsfull;
    if (items.size() > before) {
      levels.push_back({items.size() - 1, before});
      continue;
    }
    // A leaf: the chain's matrices, the deepest applied last.
    Rt a = items[levels.front().cur].m;
    for (std::size_t k = 1; k < levels.size(); ++k) a = after(items[levels[k].cur].m, a);
    if (static_cast<hxint>(places.size()) >= outcap) return igesinstst::placesfull;
    places.push_back({a[3], a[7], a[11], a[0], a[1], a[2], a[4], a[5], a[6], a[8], a[9], a[10]});
    ++levels.back().cur;
  }
  return igesinstst::ok;
}

}  // namespace hx
