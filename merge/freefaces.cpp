// The free faces of the merged mesh: see freefaces.h.
#include "merge/freefaces.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/projscene.h"
#include "graphics/redraw.h"
#include "merge/geomops.h"
#include "merge/gather.h"
#include "part/meshcounts.h"
#include "part/partidx.h"

namespace hx {

namespace {

using Key = std::array<hxint, 4>;

// Faces listed by their smallest merged corner: counts, running sums, then
// the entries, each with its key.
template <class K>
struct Bucketed {
  // Its meaning moves with the steps: the number of entries per node after count(), the end of
  // each node's run after sums(), and the first of the run once all entries are put. Two spare
  // words let has() read node + 1 for the last node.
  std::vector<hxint> start;
  std::vector<hxint> entry;
  std::vector<K> key;
  explicit Bucketed(hxint n) : start(static_cast<std::size_t>(n + 2), 0) {}
  void count(hxint node) { ++start[static_cast<std::size_t>(node)]; }
  // With n = 3, two entries at node 1 and one at node 3, start goes from 0 2 0 1 0 to 0 2 2 3 3.
  // The puts then lower it to 0 0 2 2 3, so node 1 has places 0 and 1, node 2 none and node 3
  // place 2.
  void sums() {
    for (std::size_t m = 1; m < start.size(); ++m) start[m] += start[m - 1];
    entry.assign(static_cast<std::size_t>(start.back()), 0);
    key.assign(entry.size(), K{});
  }
  // Fills a node's run from its end downwards. Each put needs a matching count() made before
  // sums(), or it would land in the run of a lower node.
  void put(hxint node, hxint e, const K& k) {
    const auto i = static_cast<std::size_t>(--start[static_cast<std::size_t>(node)]);
    entry[i] = e;
    key[i] = k;
  }
  // True when an entry under node other than e has key k (pass picks the
  // entries that count).
  template <class Pass>
  bool has(hxint node, hxint e, const K& k, Pass pass) const {
    // Scans the run of one node only, which is enough because equal faces have the same smallest
    // corner. It holds only after all puts are done.
    for (auto i = static_cast<std::size_t>(start[static_cast<std::size_t>(node)]);
         i < static_cast<std::size_t>(start[static_cast<std::size_t>(node) + 1]); ++i)
      if (entry[i] != e && pass(entry[i]) && key[i] == k) return true;
    return false;
  }
};

// At least three of the four corner pairs around differ: a quadrilateral or
// a triangle, not a line or a point.
bool usable(hxint a, hxint b, hxint c, hxint d) {
  // A triangle with corners 1, 2, 3, 3 has three differing pairs and passes; 1, 1, 2, 2 has two
  // and fails.
  return (a != b) + (b != c) + (c != d) + (d != a) >= 3;
}

hxint smallest(hxint a, hxint b, hxint c, hxint d) { return std::min({a, b, c, d}); }

// The second-order key: the sorted corners, the sorted mid-side nodes and
// the centre node (0 without centre nodes).
struct Key2 {
  Key corners{}, mids{};
  hxint centre = 0;
  // All three parts must agree, so faces with the same corners but different mid-side nodes do not
  // match.
  bool operator==(const Key2&) const = default;
};

}  // namespace

// Gives a face one key whatever corner it starts from and whichever way round it runs. A triangle
// may repeat any of its corners, so the repeat is replaced by a final 0: 5, 7, 9, 9 and 5, 5, 7, 9
// both give 5, 7, 9, 0.
std::array<hxint, 4> facesort4(hxint a, hxint b, hxint c, hxint d) {
  Key k = {a, b, c, d};
  std::sort(k.begin(), k.end());
  const int distinct = 1 + (k[1] != k[0]) + (k[2] != k[1]) + (k[3] != k[2]);
  if (distinct != 3) return k;
  const auto e = std::unique(k.begin(), k.end());
  *e = 0;
  return k;
}

// Lists the shown faces that no other face shares, as merged node rows in specpoly, the 4-node
// polygons first. Faces are bucketed by smallest corner and compared by sorted key, so each is
// checked against a few others only. Records up to f1 and f2 are tested against all records; those
// from f1 + 1 to s1 are shells, tested against brick faces.
Freecounts freefaces() {
  mrgpicgather();
  const Elemlists& l = elemlists;
  const hxint n = mesh.nnode;
  Freecounts out;
  if (n <= 0 || walen(wa::work7) < nodecols * n) {
    setfacelists(0, 0, 0);
    return out;
  }
  // Copies: the polygon list grows below, which may move the work space.
  const std::vector<hxint> merged(wordptr(wabase(wa::work7)) + nodecolpos(n, Nodecol::merged, 1) - 1,
                                  wordptr(wabase(wa::work7)) + nodecolpos(n, Nodecol::merged, 1) - 1 + n);
  // A row outside the node table maps to 0. The tests for a smallest corner of at least 1 then
  // leave out a face with such a corner.
  auto mg = [&](hxint row) { return row >= 1 && row <= n ? merged[static_cast<std::size_t>(row - 1)] : hxint{0}; };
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
  auto key11 = [&](hxint r) {
    const hxint* c = r11.data() + 11 * (r - 1);
    Key2 k;
    k.corners = facesort4(mg(c[0]), mg(c[2]), mg(c[4]), mg(c[6]));
    k.mids = facesort4(mg(c[1]), mg(c[3]), mg(c[5]), mg(c[7]));
    k.centre = centres ? mg(c[8]) : 0;
    return k;
  };
  auto corners11 = [&](hxint r) {
    const hxint* c = r11.data() + 11 * (r - 1);
    return Key{mg(c[0]), mg(c[2]), mg(c[4]), mg(c[6])};
  };

  // The first- and second-order faces under their smallest corner.
  Bucketed<Key> b1(n);
  Bucketed<Key2> b2(n);
  // The shown flags are not asked here: a face of a hidden part or material, or a shell lying on a
  // face, still counts as a partner and keeps that face from being free.
  for (hxint r = 1; r <= l.s1; ++r)
    if (const Key c = corners6(r); usable(c[0], c[1], c[2], c[3]) && smallest(c[0], c[1], c[2], c[3]) >= 1)
      b1.count(smallest(c[0], c[1], c[2], c[3]));
  for (hxint r = 1; r <= l.s2; ++r)
    if (const Key c = corners11(r); usable(c[0], c[1], c[2], c[3]) && smallest(c[0], c[1], c[2], c[3]) >= 1)
      b2.count(smallest(c[0], c[1], c[2], c[3]));
  b1.sums();
  b2.sums();
  // The condition must be the same as in the counting loop. Going backwards while put() fills from
  // the end leaves each run in rising record order.
  for (hxint r = l.s1; r >= 1; --r)
    if (const Key c = corners6(r); usable(c[0], c[1], c[2], c[3]) && smallest(c[0], c[1], c[2], c[3]) >= 1)
      b1.put(smallest(c[0], c[1], c[2], c[3]), r, facesort4(c[0], c[1], c[2], c[3]));
  for (hxint r = l.s2; r >= 1; --r)
    if (const Key c = corners11(r); usable(c[0], c[1], c[2], c[3]) && smallest(c[0], c[1], c[2], c[3]) >= 1)
      b2.put(smallest(c[0], c[1], c[2], c[3]), r, key11(r));
  auto any = [](hxint) { return true; };

  std::vector<hxint> first, second;
  for (hxint r = 1; r <= l.f1; ++r) {
    const Key c = corners6(r);
    if (!shown6(r) || !usable(c[0], c[1], c[2], c[3])) continue;
    const hxint lo = smallest(c[0], c[1], c[2], c[3]);
    if (lo < 1 || b1.has(lo, r, facesort4(c[0], c[1], c[2], c[3]), any)) continue;
    first.insert(first.end(), c.begin(), c.end());
  }

  // The 4-node shells that lie on no face of an 8-node brick: the brick
  // faces that touch a corner of a shown shell, by their smallest corner.
  if (l.s1 > l.f1 && scrstate.br8.count > 0) {
    // Marks the corners of shown shells so that only brick faces touching one are bucketed, which
    // keeps the list small.
    std::vector<std::uint8_t> marked(static_cast<std::size_t>(n + 1), 0);
    for (hxint r = l.f1 + 1; r <= l.s1; ++r) {
      const Key c = corners6(r);
      if (!shown6(r) || !usable(c[0], c[1], c[2], c[3])) continue;
      for (const hxint m : c)
        if (m >= 1 && m <= n) marked[static_cast<std::size_t>(m)] = 1;
    }
    static constexpr int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 4, 7, 3},
                                        {1, 0, 4, 5}, {2, 6, 5, 1}, {3, 7, 6, 2}};
    const hxint nb = scrstate.br8.count;
    std::vector<hxint> recs(static_cast<std::size_t>(10 * nb), 0);
    scrbr8copy(1, nb, recs.data());
    // Fills c with the merged corners of face f of brick b, both from 0, and tells whether the
    // face matters. The counting and filling loops both rely on it, so they agree.
    auto facekey = [&](hxint b, int f, Key& c) {
      const hxint* rec = recs.data() + 10 * b;
      for (int q = 0; q < 4; ++q) c[static_cast<std::size_t>(q)] = mg(rec[faces[f][q]]);
      if (rec[Br8w::mat] <= 0 || !usable(c[0], c[1], c[2], c[3])) return false;
      return std::any_of(c.begin(), c.end(), [&](hxint m) { return m >= 1 && m <= n && marked[static_cast<std::size_t>(m)] != 0; });
    };
    Bucketed<Key> bf(n);
    Key c{};
    for (hxint b = 0; b < nb; ++b)
      for (int f = 0; f < 6; ++f)
        if (facekey(b, f, c) && smallest(c[0], c[1], c[2], c[3]) >= 1) bf.count(smallest(c[0], c[1], c[2], c[3]));
    bf.sums();
    for (hxint b = nb; b-- > 0;)
      for (int f = 6; f-- > 0;)
        if (facekey(b, f, c) && smallest(c[0], c[1], c[2], c[3]) >= 1)
          bf.put(smallest(c[0], c[1], c[2], c[3]), 6 * b + f, facesort4(c[0], c[1], c[2], c[3]));
    for (hxint r = l.f1 + 1; r <= l.s1; ++r) {
      const Key s = corners6(r);
      if (!shown6(r) || !usable(s[0], s[1], s[2], s[3])) continue;
      const hxint lo = smallest(s[0], s[1], s[2], s[3]);
      // No entry has number -1, so no brick face is left out of the comparison.
      if (lo < 1 || bf.has(lo, -1, facesort4(s[0], s[1], s[2], s[3]), any)) continue;
      first.insert(first.end(), s.begin(), s.end());
    }
  }

  // The second-order faces: 8 nodes, or with centre nodes the four quarter
  // quadrilaterals (node positions 1, 2, 9, 8; 2, 3, 4, 9; 8, 9, 6, 7;
  // 9, 4, 5, 6).
  static constexpr int quarters[4][4] = {{0, 1, 8, 7}, {1, 2, 3, 8}, {7, 8, 5, 6}, {8, 3, 4, 5}};
  hxint p2 = 0;
  for (hxint r = 1; r <= l.f2; ++r) {
    const Key c = corners11(r);
    if (!shown11(r) || !usable(c[0], c[1], c[2], c[3])) continue;
    const hxint lo = smallest(c[0], c[1], c[2], c[3]);
    if (lo < 1 || b2.has(lo, r, key11(r), any)) continue;
    const hxint* w = r11.data() + 11 * (r - 1);
    if (centres) {
      for (const auto& q : quarters)
        for (const int k : q) second.push_back(mg(w[k]));
    } else {
      for (int k = 0; k < 8; ++k) second.push_back(mg(w[k]));
    }
    ++p2;
  }
  out.p1 = static_cast<hxint>(first.size() / 4);
  out.p2 = p2;
  // The quarters are 4-node polygons and count as such: 10 first-order faces and 3 second-order
  // ones give p1 = 22 and p2 = 0.
  if (centres) {
    out.p1 += 4 * out.p2;
    out.p2 = 0;
  }
  const hxint words = static_cast<hxint>(first.size() + second.size());
  if (words > 0) {
    waensure(wa::specpoly, words);
    // The address is taken after waensure, which may move the work space.
    std::int64_t* o = wordptr(wabase(wa::specpoly));
    std::copy(first.begin(), first.end(), o);
    std::copy(second.begin(), second.end(), o + first.size());
  }
  setfacelists(out.p1, out.p2, 0);
  return out;
}

// Finds edges of the shells alone, the records after f1 and f2, and stores them as pairs in
// specpoly. It lists the shells at each merged corner, then lets faceedgenbrs count and write the
// pairs. The face lists are emptied first, since they share that array.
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
    // Positions 1 to n4 are 4-node shells and the rest 8-node ones, whose corners are every second
    // node.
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
    // The corners are sorted, so a repeated one follows its twin and a triangle is entered once
    // per node.
    for (std::size_t k = 0; k < 4; ++k)
      if (c[k] >= 1 && (k == 0 || c[k] != c[k - 1])) ++start[static_cast<std::size_t>(c[k])];
  }
  // Entries from 1: start[m] the first of node m's, start[n + 1] the end.
  hxint at = 1;
  // Counts of 2, 0, 1 for three nodes become starts 1, 3, 3 and the end 4.
  for (hxint m = 1; m <= n + 1; ++m) {
    const hxint k = start[static_cast<std::size_t>(m)];
    start[static_cast<std::size_t>(m)] = at;
    at += k;
  }
  std::vector<std::int64_t> inc(static_cast<std::size_t>(at), 0);
  {
    // A copy serves as the moving cursor, because start itself is handed on unchanged below.
    std::vector<std::int64_t> fill(start);
    for (hxint pos = 1; pos <= n4 + n8; ++pos) {
      corners(pos, c);
      for (std::size_t k = 0; k < 4; ++k)
        if (c[k] >= 1 && (k == 0 || c[k] != c[k - 1])) inc[static_cast<std::size_t>(fill[static_cast<std::size_t>(c[k])]++)] = pos;
    }
  }
  // The record only borrows these vectors, so they must stay alive and unresized through both
  // calls.
  Facesets s;
  s.f4 = f4.data(), s.n4 = n4, s.new4 = n4;
  s.f8 = f8.data(), s.n8 = n8, s.new8 = n8;
  s.incidence = inc.data(), s.start = start.data(), s.map = map.data(), s.nnodes = n;
  hxint count = 0;
  // The first pass only counts, which is why it gets no array; the second writes into one sized
  // from that count.
  faceedgenbrs(false, s, nullptr, count);
  std::vector<std::int64_t> pairs(static_cast<std::size_t>(2 * count + 2), 0);
  faceedgenbrs(true, s, pairs.data(), count);
  wasetlen(wa::specpoly, 2 * count);
  if (count > 0) std::copy(pairs.begin(), pairs.begin() + 2 * count, wordptr(wabase(wa::specpoly)));
  return count;
}

}  // namespace hx
