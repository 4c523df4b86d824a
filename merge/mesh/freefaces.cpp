// The free faces of the merged mesh: see freefaces.h.
#include "merge/mesh/freefaces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/view/projscene.h"
#include "graphics/display/redraw.h"
#include "merge/mesh/geomops.h"
#include "merge/mesh/gather.h"
#include "part/meshcounts.h"
#include "part/partidx.h"

namespace hx {

namespace {

using Key = std::array<hxint, 4>;

// Faces listed by their smallest merged corner: counts, running sums, then
// the entries, each with its key.
template <class K>
struct Bucketed {
  std::vector<hxint> start;
  std::vector<hxint> entry;
  std::vector<K> key;
  explicit Bucketed(hxint n) : start(static_cast<std::size_t>(n + 2), 0) {}
  void count(hxint node) { ++start[static_cast<std::size_t>(node)]; }
  void sums() {
    for (std::size_t m = 1; m < start.size(); ++m) start[m] += start[m - 1];
    entry.assign(static_cast<std::size_t>(start.back()), 0);
    key.assign(entry.size(), K{});
  }
  void put(hxint node, hxint e, const K& k) {
    const auto i = static_cast<std::size_t>(--start[static_cast<std::size_t>(node)]);
    entry[i] = e;
    key[i] = k;
  }
  // True when an entry under node other than e has key k (pass picks the
  // entries that count).
  template <class Pass>
  bool has(hxint node, hxint e, const K& k, Pass pass) const {
    for (auto i = static_cast<std::size_t>(start[static_cast<std::size_t>(node)]);
         i < static_cast<std::size_t>(start[static_cast<std::size_t>(node) + 1]); ++i)
      if (entry[i] != e && pass(entry[i]) && key[i] == k) return true;
    return false;
  }
};

// At least three of the four corner pairs around differ: a quadrilateral or
// a triangle, not a line or a point.
bool usable(hxint a, hxint b, hxint c, hxint d) {
  return (a != b) + (b != c) + (c != d) + (d != a) >= 3;
}

hxint smallest(hxint a, hxint b, hxint c, hxint d) { return std::min({a, b, c, d}); }

// The second-order key: the sorted corners, the sorted mid-side nodes and
// the centre node (0 without centre nodes).
struct Key2 {
  Key corners{}, mids{};
  hxint centre = 0;
  bool operator==(const Key2&) const = default;
};

}  // namespace

std::array<hxint, 4> facesort4(hxint a, hxint b, hxint c, hxint d) {
  Key k = {a, b, c, d};
  std::sort(k.begin(), k.end());
  const int distinct = 1 + (k[1] != k[0]) + (k[2] != k[1]) + (k[3] != k[2]);
  if (distinct != 3) return k;
  const auto e = std::unique(k.begin(), k.end());
  *e = 0;
  return k;
}

namespace {

// The key of a face of W merged nodes: its sorted corners (all four nodes
// of a first-order face; the even places of a second-order one, whose odd
// places are the mid-side nodes, sorted as well, and no centre node).
template <int W>
auto facekeyof(const std::array<hxint, W>& v) {
  if constexpr (W == 4) {
    return facesort4(v[0], v[1], v[2], v[3]);
  } else {
    Key2 k;
    k.corners = facesort4(v[0], v[2], v[4], v[6]);
    k.mids = facesort4(v[1], v[3], v[5], v[7]);
    return k;
  }
}

// The shells of one order that lie on no face of a brick of that order: of
// the shells (f, s] (the merged numbers, 1 to n, of their W nodes by
// nodes(r); the shown and usable ones), those whose key no brick face has
// go to put; mg gives the merged number of a brick's node.
// The bricks: nb records of `words` words in recs, material word mat, the
// W node places of each face in faces (from 0); only the faces that touch a
// node of such a shell are listed, by their smallest corner.
template <int W, class Mg, class Nodes, class Shown, class Put>
void shellsoffbricks(hxint n, Mg mg, hxint f, hxint s, Nodes nodes, Shown shown, const std::vector<hxint>& recs,
                     hxint nb, hxint words, int mat, const int (&faces)[6][W], Put put) {
  constexpr int step = W / 4;  // corners at every step-th place
  const auto corner = [](const std::array<hxint, W>& v, int q) { return v[static_cast<std::size_t>(step * q)]; };
  const auto usablev = [&](const std::array<hxint, W>& v) {
    return usable(corner(v, 0), corner(v, 1), corner(v, 2), corner(v, 3));
  };
  const auto lowest = [&](const std::array<hxint, W>& v) {
    return smallest(corner(v, 0), corner(v, 1), corner(v, 2), corner(v, 3));
  };
  std::vector<std::uint8_t> marked(static_cast<std::size_t>(n + 1), 0);
  for (hxint r = f + 1; r <= s; ++r) {
    const std::array<hxint, W> v = nodes(r);
    if (!shown(r) || !usablev(v)) continue;
    for (const hxint m : v)
      if (m >= 1 && m <= n) marked[static_cast<std::size_t>(m)] = 1;
  }
  const auto facenodes = [&](hxint b, int face, std::array<hxint, W>& v) {
    const hxint* rec = recs.data() + words * b;
    for (int q = 0; q < W; ++q) v[static_cast<std::size_t>(q)] = mg(rec[faces[face][q]]);
    if (rec[mat] <= 0 || !usablev(v)) return false;
    const auto hit = [&](hxint m) { return m >= 1 && m <= n && marked[static_cast<std::size_t>(m)] != 0; };
    return std::any_of(v.begin(), v.end(), hit);
  };
  using K = decltype(facekeyof<W>(std::array<hxint, W>{}));
  Bucketed<K> bf(n);
  std::array<hxint, W> v{};
  for (hxint b = 0; b < nb; ++b)
    for (int face = 0; face < 6; ++face)
      if (facenodes(b, face, v) && lowest(v) >= 1) bf.count(lowest(v));
  bf.sums();
  for (hxint b = nb; b-- > 0;)
    for (int face = 6; face-- > 0;)
      if (facenodes(b, face, v) && lowest(v) >= 1) bf.put(lowest(v), 6 * b + face, facekeyof<W>(v));
  for (hxint r = f + 1; r <= s; ++r) {
    const std::array<hxint, W> c = nodes(r);
    if (!shown(r) || !usablev(c)) continue;
    const hxint lo = lowest(c);
    if (lo < 1 || bf.has(lo, -1, facekeyof<W>(c), [](hxint) { return true; })) continue;
    put(r);
  }
}

// The free polygons: the first-order ones (4 words each), then the
// second-order ones (8 words each), in merged numbers or in the records'
// own rows. With centre nodes a second-order face is four first-order
// quarter quadrilaterals, after every first-order face.
struct Freelist {
  std::vector<hxint> first, second;
};

Freelist findfree(bool own) {
  Freelist out;
  mrgpicgather();
  const Elemlists& l = elemlists;
  const hxint n = mesh.nnode;
  if (n <= 0 || walen(wa::work7) < nodecols * n) return out;
  // Copies: the polygon list grows below, which may move the work space.
  const std::vector<hxint> merged(wordptr(wabase(wa::work7)) + nodecolpos(n, Nodecol::merged, 1) - 1,
                                  wordptr(wabase(wa::work7)) + nodecolpos(n, Nodecol::merged, 1) - 1 + n);
  auto mg = [&](hxint row) { return row >= 1 && row <= n ? merged[static_cast<std::size_t>(row - 1)] : hxint{0}; };
  auto node = [&](hxint row) { return own ? row : mg(row); };
  const std::vector<hxint> r6 = l.s1 > 0 ? std::vector<hxint>(wordptr(wabase(wa::extpoly)),
                                                               wordptr(wabase(wa::extpoly)) + 6 * l.s1)
                                         : std::vector<hxint>{};
  const std::vector<hxint> r11 = l.s2 > 0 ? std::vector<hxint>(wordptr(wabase(wa::poly2ord)),
                                                                wordptr(wabase(wa::poly2ord)) + 11 * l.s2)
                                          : std::vector<hxint>{};
  const bool centres = elemorder.kind == 3;
  auto shown6 = [&](hxint r) {
    const hxint w = r6[static_cast<std::size_t>(6 * (r - 1) + 4)];
    return matflag(rec6mat(w)) == 1 && partflag(rec6part(w)) == 1;
  };
  auto shown11 = [&](hxint r) {
    const hxint w = r11[static_cast<std::size_t>(11 * (r - 1) + 9)];
    return matflag(rec11mat(w)) == 1 && partflag(rec11part(w)) == 1;
  };
  auto corners6 = [&](hxint r) {
    const hxint* c = r6.data() + 6 * (r - 1);
    return Key{mg(c[0]), mg(c[1]), mg(c[2]), mg(c[3])};
  };
  // A second-order face's merged corners and mid-side nodes in turn, its
  // corners, and its key with the centre node when there are centre nodes.
  auto nodes11 = [&](hxint r) {
    const hxint* w = r11.data() + 11 * (r - 1);
    std::array<hxint, 8> v;
    for (int k = 0; k < 8; ++k) v[static_cast<std::size_t>(k)] = mg(w[k]);
    return v;
  };
  auto corners11 = [&](hxint r) {
    const hxint* w = r11.data() + 11 * (r - 1);
    return Key{mg(w[0]), mg(w[2]), mg(w[4]), mg(w[6])};
  };
  auto key11 = [&](hxint r) {
    Key2 k = facekeyof<8>(nodes11(r));
    k.centre = centres ? mg(r11[static_cast<std::size_t>(11 * (r - 1) + 8)]) : 0;
    return k;
  };
  auto put6 = [&](hxint r) {
    const hxint* c = r6.data() + 6 * (r - 1);
    for (int k = 0; k < 4; ++k) out.first.push_back(node(c[k]));
  };
  // A second-order face: 8 nodes, or with centre nodes the four quarter
  // quadrilaterals (node positions 1, 2, 9, 8; 2, 3, 4, 9; 8, 9, 6, 7;
  // 9, 4, 5, 6).
  static constexpr int quarters[4][4] = {{0, 1, 8, 7}, {1, 2, 3, 8}, {7, 8, 5, 6}, {8, 3, 4, 5}};
  auto put11 = [&](hxint r) {
    const hxint* w = r11.data() + 11 * (r - 1);
    if (centres) {
      for (const auto& q : quarters)
        for (const int k : q) out.first.push_back(node(w[k]));
    } else {
      for (int k = 0; k < 8; ++k) out.second.push_back(node(w[k]));
    }
  };

  // The first- and second-order faces under their smallest corner.
  Bucketed<Key> b1(n);
  Bucketed<Key2> b2(n);
  for (hxint r = 1; r <= l.s1; ++r)
    if (const Key c = corners6(r); usable(c[0], c[1], c[2], c[3]) && smallest(c[0], c[1], c[2], c[3]) >= 1)
      b1.count(smallest(c[0], c[1], c[2], c[3]));
  for (hxint r = 1; r <= l.s2; ++r)
    if (const Key c = corners11(r); usable(c[0], c[1], c[2], c[3]) && smallest(c[0], c[1], c[2], c[3]) >= 1)
      b2.count(smallest(c[0], c[1], c[2], c[3]));
  b1.sums();
  b2.sums();
  for (hxint r = l.s1; r >= 1; --r)
    if (const Key c = corners6(r); usable(c[0], c[1], c[2], c[3]) && smallest(c[0], c[1], c[2], c[3]) >= 1)
      b1.put(smallest(c[0], c[1], c[2], c[3]), r, facesort4(c[0], c[1], c[2], c[3]));
  for (hxint r = l.s2; r >= 1; --r)
    if (const Key c = corners11(r); usable(c[0], c[1], c[2], c[3]) && smallest(c[0], c[1], c[2], c[3]) >= 1)
      b2.put(smallest(c[0], c[1], c[2], c[3]), r, key11(r));
  auto any = [](hxint) { return true; };

  for (hxint r = 1; r <= l.f1; ++r) {
    const Key c = corners6(r);
    if (!shown6(r) || !usable(c[0], c[1], c[2], c[3])) continue;
    const hxint lo = smallest(c[0], c[1], c[2], c[3]);
    if (lo < 1 || b1.has(lo, r, facesort4(c[0], c[1], c[2], c[3]), any)) continue;
    put6(r);
  }

  // The 4-node shells that lie on no face of an 8-node brick.
  if (l.s1 > l.f1 && scrstate.br8.count > 0) {
    static constexpr int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 4, 7, 3},
                                        {1, 0, 4, 5}, {2, 6, 5, 1}, {3, 7, 6, 2}};
    const hxint nb = scrstate.br8.count;
    std::vector<hxint> recs(static_cast<std::size_t>(10 * nb), 0);
    scrbr8copy(1, nb, recs.data());
    shellsoffbricks<4>(n, mg, l.f1, l.s1, corners6, shown6, recs, nb, 10, Br8w::mat, faces, put6);
  }

  for (hxint r = 1; r <= l.f2; ++r) {
    const Key c = corners11(r);
    if (!shown11(r) || !usable(c[0], c[1], c[2], c[3])) continue;
    const hxint lo = smallest(c[0], c[1], c[2], c[3]);
    if (lo < 1 || b2.has(lo, r, key11(r), any)) continue;
    put11(r);
  }

  // The 8-node shells that lie on no face of a 20-node brick, keyed by
  // their corners and mid-side nodes.
  if (l.s2 > l.f2 && scrstate.br20.count > 0) {
    static constexpr int faces[6][8] = {{0, 8, 1, 9, 2, 10, 3, 11},   {4, 12, 5, 13, 6, 14, 7, 15},
                                        {0, 16, 4, 12, 5, 17, 1, 8},  {1, 9, 2, 18, 6, 13, 5, 17},
                                        {2, 10, 3, 19, 7, 14, 6, 18}, {0, 11, 3, 19, 7, 15, 4, 16}};
    const hxint nb = scrstate.br20.count;
    std::vector<hxint> recs(static_cast<std::size_t>(29 * nb), 0);
    scrbr20rew();
    for (hxint b = 0; b < nb; ++b) scrbr20get(recs.data() + 29 * b);
    shellsoffbricks<8>(n, mg, l.f2, l.s2, nodes11, shown11, recs, nb, 29, Br20w::mat, faces, put11);
  }
  return out;
}

// The polygons written to work array specpoly and their counts given to the
// pictures.
Freecounts store(const std::vector<hxint>& first, const std::vector<hxint>& second) {
  const auto p1 = static_cast<hxint>(first.size() / 4), p2 = static_cast<hxint>(second.size() / 8);
  const hxint words = static_cast<hxint>(first.size() + second.size());
  waensure(wa::specpoly, words);
  if (words > 0) {
    std::int64_t* o = wordptr(wabase(wa::specpoly));
    std::copy(first.begin(), first.end(), o);
    std::copy(second.begin(), second.end(), o + first.size());
  }
  setfacelists(p1, p2, 0);
  return {p1, p2};
}

}  // namespace

Freecounts freefaces() {
  const Freelist f = findfree(false);
  return store(f.first, f.second);
}

Freecounts cracks(double angle) {
  const Freelist f = findfree(true);
  const hxint n = mesh.nnode;
  if (n <= 0 || walen(wa::work7) < nodecols * n) return store({}, {});
  auto mg = [&](hxint row) {
    return row >= 1 && row <= n ? waint(wa::work7, nodecolpos(n, Nodecol::merged, row)) : hxint{0};
  };
  auto at = [&](hxint row) {
    if (row < 1 || row > n) return Vec3{};
    return Vec3{wareal(wa::work7, nodecolpos(n, Nodecol::x, row)), wareal(wa::work7, nodecolpos(n, Nodecol::y, row)),
                wareal(wa::work7, nodecolpos(n, Nodecol::z, row))};
  };
  const hxint p1 = static_cast<hxint>(f.first.size() / 4), p2 = static_cast<hxint>(f.second.size() / 8);
  // Polygon p (from 0): its nodes and their number.
  auto nodes = [&](hxint p) { return p < p1 ? f.first.data() + 4 * p : f.second.data() + 8 * (p - p1); };
  auto size = [&](hxint p) { return p < p1 ? 4 : 8; };
  // The polygons at each merged node, each listed once under a node.
  std::vector<hxint> start(static_cast<std::size_t>(n + 2), 0), list;
  auto distinct = [&](hxint p, auto&& f2) {
    const hxint* v = nodes(p);
    const int s = size(p);
    for (int k = 0; k < s; ++k) {
      const hxint m = mg(v[k]);
      bool first = m >= 1 && m <= n;
      for (int j = 0; j < k && first; ++j) first = mg(v[j]) != m;
      if (first) f2(m);
    }
  };
  for (hxint p = 0; p < p1 + p2; ++p) distinct(p, [&](hxint m) { ++start[static_cast<std::size_t>(m) + 1]; });
  for (std::size_t m = 1; m < start.size(); ++m) start[m] += start[m - 1];
  list.assign(static_cast<std::size_t>(start.back()), 0);
  {
    std::vector<hxint> fill(start);
    for (hxint p = 0; p < p1 + p2; ++p)
      distinct(p, [&](hxint m) { list[static_cast<std::size_t>(fill[static_cast<std::size_t>(m)]++)] = p; });
  }
  // The neighbours of place a around polygon p: a node of the same merged
  // number is passed over, one place further at most (two round the eight
  // nodes of a second-order face).
  auto neighbours = [&](hxint p, int a, hxint& prev, hxint& next) {
    const hxint* v = nodes(p);
    const int s = size(p), further = s == 4 ? 1 : 2;
    const hxint m = mg(v[a]);
    int q = (a + s - 1) % s;
    for (int k = 0; k < further && mg(v[q]) == m; ++k) q = (q + s - 1) % s;
    prev = v[q];
    q = (a + 1) % s;
    for (int k = 0; k < further && mg(v[q]) == m; ++k) q = (q + 1) % s;
    next = v[q];
  };
  auto unit = [&](hxint from, hxint to) {
    const Vec3 d = at(to) - at(from);
    const double len = norm(d);
    return len > 0.0 ? (1.0 / len) * d : Vec3{};
  };
  const double c = std::cos(angle);
  std::vector<std::uint8_t> mark(static_cast<std::size_t>(p1 + p2), 0);
  for (hxint i = 0; i < p1 + p2; ++i) {
    const hxint* v = nodes(i);
    const int s = size(i);
    const bool firstorder = i < p1;
    for (int a = 0; a < s; ++a) {
      const hxint m = mg(v[a]);
      if (m < 1 || m > n) continue;
      hxint pa = 0, na = 0;
      neighbours(i, a, pa, na);
      const Vec3 u1 = unit(v[a], pa), u2 = unit(v[a], na);
      const hxint mp = mg(pa), mn = mg(na);
      for (auto e = static_cast<std::size_t>(start[static_cast<std::size_t>(m)]);
           e < static_cast<std::size_t>(start[static_cast<std::size_t>(m) + 1]); ++e) {
        const hxint j = list[e];
        if (j == i || (j < p1) != firstorder) continue;
        const hxint* w = nodes(j);
        for (int b = 0; b < size(j); ++b) {
          if (mg(w[b]) != m) continue;
          hxint pb = 0, nb = 0;
          neighbours(j, b, pb, nb);
          bool crack = false;
          for (const hxint o : {pb, nb}) {
            if (mg(o) == mp || mg(o) == mn) continue;
            const Vec3 t = unit(w[b], o);
            if (std::max(dot(u1, t), dot(u2, t)) >= c) crack = true;
          }
          if (crack) mark[static_cast<std::size_t>(i)] = mark[static_cast<std::size_t>(j)] = 1;
        }
      }
    }
  }
  std::vector<hxint> first, second;
  for (hxint p = 0; p < p1 + p2; ++p) {
    if (mark[static_cast<std::size_t>(p)] == 0) continue;
    std::vector<hxint>& to = p < p1 ? first : second;
    const hxint* v = nodes(p);
    for (int k = 0; k < size(p); ++k) to.push_back(mg(v[k]));
  }
  return store(first, second);
}

hxint freeedges() {
  mrgpicgather();
  const Elemlists& l = elemlists;
  const hxint n = mesh.nnode;
  setfacelists(0, 0, 0);
  if (n <= 0 || walen(wa::work7) < nodecols * n) {
    wasetlen(wa::specpoly, 0);
    return 0;
  }
  // Copies: the pair list is sized below, which may move the work space.
  std::vector<std::int64_t> map(static_cast<std::size_t>(n + 1), 0);
  const std::int64_t* col = wordptr(wabase(wa::work7)) + nodecolpos(n, Nodecol::merged, 1) - 1;
  std::copy(col, col + n, map.begin() + 1);
  const hxint n4 = std::max<hxint>(l.s1 - l.f1, 0), n8 = std::max<hxint>(l.s2 - l.f2, 0);
  const std::vector<std::int64_t> f4(wordptr(wabase(wa::extpoly)) + 6 * l.f1,
                                     wordptr(wabase(wa::extpoly)) + 6 * (l.f1 + n4));
  const std::vector<std::int64_t> f8(wordptr(wabase(wa::poly2ord)) + 11 * l.f2,
                                     wordptr(wabase(wa::poly2ord)) + 11 * (l.f2 + n8));
  auto mg = [&](hxint row) { return row >= 1 && row <= n ? map[static_cast<std::size_t>(row)] : hxint{0}; };
  // The shells at each merged corner, by position (the 4-node ones first).
  auto corners = [&](hxint pos, Key& c) {
    if (pos <= n4) {
      const std::int64_t* f = f4.data() + 6 * (pos - 1);
      for (int k = 0; k < 4; ++k) c[static_cast<std::size_t>(k)] = mg(f[k]);
    } else {
      const std::int64_t* f = f8.data() + 11 * (pos - n4 - 1);
      for (int k = 0; k < 4; ++k) c[static_cast<std::size_t>(k)] = mg(f[2 * k]);
    }
    std::sort(c.begin(), c.end());
  };
  std::vector<std::int64_t> start(static_cast<std::size_t>(n + 2), 0);
  Key c{};
  for (hxint pos = 1; pos <= n4 + n8; ++pos) {
    corners(pos, c);
    for (std::size_t k = 0; k < 4; ++k)
      if (c[k] >= 1 && (k == 0 || c[k] != c[k - 1])) ++start[static_cast<std::size_t>(c[k])];
  }
  // Entries from 1: start[m] the first of node m's, start[n + 1] the end.
  hxint at = 1;
  for (hxint m = 1; m <= n + 1; ++m) {
    const hxint k = start[static_cast<std::size_t>(m)];
    start[static_cast<std::size_t>(m)] = at;
    at += k;
  }
  std::vector<std::int64_t> inc(static_cast<std::size_t>(at), 0);
  {
    std::vector<std::int64_t> fill(start);
    for (hxint pos = 1; pos <= n4 + n8; ++pos) {
      corners(pos, c);
      for (std::size_t k = 0; k < 4; ++k)
        if (c[k] >= 1 && (k == 0 || c[k] != c[k - 1])) inc[static_cast<std::size_t>(fill[static_cast<std::size_t>(c[k])]++)] = pos;
    }
  }
  Facesets s;
  s.f4 = f4.data(), s.n4 = n4, s.new4 = n4;
  s.f8 = f8.data(), s.n8 = n8, s.new8 = n8;
  s.incidence = inc.data(), s.start = start.data(), s.map = map.data(), s.nnodes = n;
  hxint count = 0;
  faceedgenbrs(false, s, nullptr, count);
  std::vector<std::int64_t> pairs(static_cast<std::size_t>(2 * count + 2), 0);
  faceedgenbrs(true, s, pairs.data(), count);
  wasetlen(wa::specpoly, 2 * count);
  if (count > 0) std::copy(pairs.begin(), pairs.begin() + 2 * count, wordptr(wabase(wa::specpoly)));
  return count;
}

}  // namespace hx
