// The hole groups of a part: see holegroups.h.
#include "partphase/holes/holegroups.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/textfmt.h"
#include "part/bitfield.h"

namespace hx {

namespace {

// The in-plane directions (a, b) and the normal n of a direction code.
struct Dirs {
  // Zero-based indices into lo, hi and the index triple, with a below b whatever the normal.
  int a, b, n;
};
Dirs dirsof(hxint code) {
  const hxint d = std::abs(code);
  if (d == 1) return {1, 2, 0};
  if (d == 2) return {0, 2, 1};
  return {0, 1, 2};
}

// The order is a quarter turn counterclockwise from one to the next and indexes choice, da and db
// below, so all of them must change together.
enum Heading { south, east, north, west };

}  // namespace

// Walks the outer edge of the union of the rectangles counterclockwise in steps of s. The result
// starts one step after the start point and ends on it: the unit square from (0,0) gives (1,0),
// (1,1), (0,1), (0,0). It is empty when no rectangle has an area or the walk does not close.
std::vector<std::array<hxint, 2>> holeoutline(const std::vector<Holerect>& all, hxint s) {
  std::vector<Holerect> rects;
  for (const Holerect& r : all)
    if (r.a2 > r.a1 && r.b2 > r.b1) rects.push_back(r);
  std::vector<std::array<hxint, 2>> out;
  if (rects.empty() || s < 1) return out;
  // The start is the lowest a and, among those, the lowest b. No rectangle lies to its left or
  // below it on that line, so the first step goes east.
  hxint a0 = rects[0].a1, b0 = rects[0].b1, bound = 4;
  for (const Holerect& r : rects) {
    if (r.a1 < a0 || (r.a1 == a0 && r.b1 < b0)) {
      a0 = r.a1;
      b0 = r.b1;
    }
    // The perimeters of all rectangles in steps, plus 4, limit the walk: a 4 by 2 rectangle with s
    // = 1 gives 4 + 12 = 16, and its outline takes 12.
    bound += 2 * ((r.a2 - r.a1) + (r.b2 - r.b1)) / s;
  }
  const auto any = [&](auto test) {
    for (const Holerect& r : rects)
      if (test(r)) return true;
    return false;
  };
  hxint a = a0, b = b0;
  Heading h = south;
  for (hxint step = 0; step < bound; ++step) {
    // The four tests ask whether a rectangle's edge leads on from (a, b): a top edge west, a left
    // edge south, a bottom edge east, a right edge north. In these directions the rectangle lies
    // on the left. The half-open ranges leave out the corner where the edge ends.
    const bool wtop = any([&](const Holerect& r) { return b == r.b2 && r.a1 < a && a <= r.a2; });
    const bool sleft = any([&](const Holerect& r) { return a == r.a1 && r.b1 < b && b <= r.b2; });
    const bool ebottom = any([&](const Holerect& r) { return b == r.b1 && r.a1 <= a && a < r.a2; });
    const bool nright = any([&](const Holerect& r) { return a == r.a2 && r.b1 <= b && b < r.b2; });
    // Turn right, straight on, turn left: the first that holds.
    const std::pair<bool, Heading> choice[4][3] = {
        {{wtop, west}, {sleft, south}, {ebottom, east}},
        {{sleft, south}, {ebottom, east}, {nright, north}},
        {{ebottom, east}, {nright, north}, {wtop, west}},
        {{nright, north}, {wtop, west}, {sleft, south}},
    };
    for (const auto& [holds, next] : choice[h])
      if (holds) {
        h = next;
        break;
      }
    static constexpr hxint da[4] = {0, 1, 0, -1}, db[4] = {-1, 0, 1, 0};
    a += s * da[h];
    b += s * db[h];
    out.push_back({a, b});
    if (a == a0 && b == b0) return out;
  }
  return {};
}

// Marks the cells inside the outline, one bit for each index pair of the box, a cell named by its
// low corner. The outline's nodes act as a fence for a flood fill.
std::vector<std::int64_t> holefill(const hxint lo[2], const hxint hi[2],
                                   const std::vector<std::array<hxint, 2>>& outline, hxint s) {
  const hxint na = hi[0] - lo[0], nb = hi[1] - lo[1];
  if (na < 1 || nb < 1 || s < 1) return {};
  // Rounds up to whole words of 64 bits: 64 cells take one word, 65 take two.
  std::vector<std::int64_t> cells(static_cast<std::size_t>((na * nb - 1) / 64 + 1), 0);
  std::vector<std::int64_t> nodes(static_cast<std::size_t>(((na + 1) * (nb + 1) - 1) / 64 + 1), 0);
  const auto inbox = [&](hxint a, hxint b) { return a >= lo[0] && a < hi[0] && b >= lo[1] && b < hi[1]; };
  const auto nodebit = [&](hxint a, hxint b) { return (a - lo[0]) + (na + 1) * (b - lo[1]); };
  const auto cellbit = [&](hxint a, hxint b) { return (a - lo[0]) + na * (b - lo[1]); };
  const auto onoutline = [&](hxint a, hxint b) {
    return a >= lo[0] && a <= hi[0] && b >= lo[1] && b <= hi[1] && bfget1(nodes.data(), nodebit(a, b)) != 0;
  };
  for (const auto& p : outline)
    if (p[0] >= lo[0] && p[0] <= hi[0] && p[1] >= lo[1] && p[1] <= hi[1]) bfput1(nodes.data(), nodebit(p[0], p[1]), 1);
  // Seeds: the cell on the left of every step of the counterclockwise walk.
  std::vector<std::array<hxint, 2>> stack;
  // The step into the first point comes from the last one, as the walk ends where it began.
  // Seeding along the whole outline is needed because the fill cannot cross a neck one cell wide,
  // where both ends of an inner side lie on the outline.
  for (std::size_t q = 0; q < outline.size(); ++q) {
    const auto& to = outline[q];
    const auto& from = outline[q == 0 ? outline.size() - 1 : q - 1];
    const hxint da = to[0] - from[0], db = to[1] - from[1];
    // East: the cell above the step; north: to its west; west: below it;
    // south: to its east.
    const hxint ca = da > 0 || db < 0 ? from[0] : from[0] - s;
    const hxint cb = da > 0 || db > 0 ? from[1] : from[1] - s;
    stack.push_back({ca, cb});
  }
  while (!stack.empty()) {
    const auto [a, b] = stack.back();
    stack.pop_back();
    // A cell may be pushed several times, so the box and the mark are tested when it is taken off
    // the stack; this also ends the fill.
    if (!inbox(a, b) || bfget1(cells.data(), cellbit(a, b)) != 0) continue;
    bfput1(cells.data(), cellbit(a, b), 1);
    // Across each side whose two end nodes are not both on the outline.
    if (!(onoutline(a, b) && onoutline(a + s, b))) stack.push_back({a, b - s});
    if (!(onoutline(a, b + s) && onoutline(a + s, b + s))) stack.push_back({a, b + s});
    if (!(onoutline(a, b) && onoutline(a, b + s))) stack.push_back({a - s, b});
    if (!(onoutline(a + s, b) && onoutline(a + s, b + s))) stack.push_back({a + s, b});
  }
  return cells;
}

std::vector<Holegroup> holegroups(std::vector<Holepiece>& pieces, hxint s, std::vector<std::string>& msgs) {
  for (Holepiece& p : pieces) {
    const Dirs d = dirsof(p.code);
    // Moves the high in-plane bound from the last cell's low corner to its far edge. The pieces
    // are changed in place, so a second call on them would widen them again.
    p.hi[d.a] += s;
    p.hi[d.b] += s;
    p.group = 0;
  }
  hxint G = 0;
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    if (pieces[p].group != 0) continue;
    pieces[p].group = ++G;
    const Dirs d = dirsof(pieces[p].code);
    std::vector<std::size_t> stack{p};
    while (!stack.empty()) {
      const Holepiece h = pieces[stack.back()];
      stack.pop_back();
      // Pieces before p already have a group, so the search starts after it. Joining is
      // transitive: a piece taken in is pushed and its own neighbours are sought in turn.
      for (std::size_t q = p + 1; q < pieces.size(); ++q) {
        Holepiece& o = pieces[q];
        if (o.group != 0 || o.code != pieces[p].code) continue;
        if (o.lo[d.n] != pieces[p].lo[d.n] || o.hi[d.n] != pieces[p].hi[d.n]) continue;
        const hxint la = std::max(o.lo[d.a], h.lo[d.a]), ha = std::min(o.hi[d.a], h.hi[d.a]);
        const hxint lb = std::max(o.lo[d.b], h.lo[d.b]), hb = std::min(o.hi[d.b], h.hi[d.b]);
        // Overlapping or sharing an edge joins two pieces, touching at one corner does not.
        // Squares 1..3 by 1..3 and 3..5 by 1..3 join; 3..5 by 3..5 meets the first at (3,3) alone
        // and stays apart.
        if (la > ha || lb > hb || (la == ha && lb == hb)) continue;
        o.group = G;
        stack.push_back(q);
      }
    }
  }
  std::vector<Holegroup> out;
  for (hxint g = 1; g <= G; ++g) {
    const Holepiece* first = nullptr;
    std::vector<Holerect> rects;
    Holegroup grp;
    grp.number = g;
    for (const Holepiece& p : pieces) {
      if (p.group != g) continue;
      const Dirs d = dirsof(p.code);
      const Holerect r{p.lo[d.a], p.lo[d.b], p.hi[d.a], p.hi[d.b]};
      if (first == nullptr) {
        first = &p;
        grp.code = p.code;
        grp.lo[0] = r.a1;
        grp.lo[1] = r.b1;
        grp.hi[0] = r.a2;
        grp.hi[1] = r.b2;
        grp.nlo = p.lo[d.n];
        grp.nhi = p.hi[d.n];
      }
      grp.lo[0] = std::min(grp.lo[0], r.a1);
      grp.lo[1] = std::min(grp.lo[1], r.b1);
      grp.hi[0] = std::max(grp.hi[0], r.a2);
      grp.hi[1] = std::max(grp.hi[1], r.b2);
      rects.push_back(r);
    }
    grp.outline = holeoutline(rects, s);
    if (grp.outline.empty()) {
      msgs.push_back(" warning - the outline of hole" + fmti(first->seq, 8) +
                     " cannot be traced: the hole is not made");
      // Without a group number no later step finds these pieces. The number g is not given again,
      // so the numbers of the groups returned may have gaps.
      for (Holepiece& p : pieces)
        if (p.group == g) p.group = 0;
      continue;
    }
    grp.map = holefill(grp.lo, grp.hi, grp.outline, s);
    out.push_back(std::move(grp));
  }
  return out;
}

// Tells whether the cell with low corner (i, j, k) is covered by a group. Mode 0 looks at the
// solid groups, codes 1 to 3; any other mode at groups of exactly that code.
bool inhole(const std::vector<Holegroup>& groups, hxint i, hxint j, hxint k, hxint mode) {
  const hxint at[3] = {i, j, k};
  bool in = false;
  for (const Holegroup& g : groups) {
    if (mode == 0 ? g.code < 1 || g.code > 3 : g.code != mode) continue;
    const Dirs d = dirsof(g.code);
    const hxint a = at[d.a], b = at[d.b], n = at[d.n];
    // A solid hole covers the cells from nlo up to but not including nhi; a shell hole covers its
    // one plane.
    const bool normal = g.code > 0 ? g.nlo <= n && n < g.nhi : n == g.nlo;
    if (!normal || a < g.lo[0] || a >= g.hi[0] || b < g.lo[1] || b >= g.hi[1]) continue;
    // The same numbering as cellbit in holefill. The half-open test above keeps the bit inside the
    // map.
    const hxint bit = (a - g.lo[0]) + (g.hi[0] - g.lo[0]) * (b - g.lo[1]);
    if (!g.map.empty() && bfget1(g.map.data(), bit) != 0) in = true;
  }
  return in;
}

}  // namespace hx
