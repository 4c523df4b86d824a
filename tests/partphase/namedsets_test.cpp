// The named-set store: names, the key encoding, trees with their free lists
// and copies, brick faces with two keys, node lists and temporary sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "partphase/sets/namedsets.h"

namespace {

using namespace hx;

// The store as the start-up leaves it.
struct Sets : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(wainit(100000));
    setsinit();
  }
  static std::vector<hxint> members(hxint n, hxint k) {
    std::vector<hxint> out(100);
    hxint c = 0;
    esetmembers(n, k, out.data(), c, 100);
    out.resize(static_cast<std::size_t>(c));
    return out;
  }
  static std::vector<hxint> nodes(hxint n) {
    std::vector<hxint> out;
    nsetrewind(n);
    hxint node = 0, st = 0;
    // Bounded: a set linked into a cycle fails instead of hanging.
    for (nsetnext(n, node, st); st == 0 && out.size() < 10000; nsetnext(n, node, st)) out.push_back(node);
    return out;
  }
};

TEST_F(Sets, KeyEncoding) {
  EXPECT_EQ(setkey(1), 8388608);
  EXPECT_EQ(setkey(2), 4194304);
  EXPECT_EQ(setkey(3), 12582912);
  EXPECT_EQ(setkey(4), 2097152);
  EXPECT_EQ(setkey(256), 256);
  EXPECT_EQ(setkey(65536), 128);
  for (std::int64_t v : {0L, 1L, 77L, 123456789L, -5L, 1L << 40}) EXPECT_EQ(setkey(setkey(v)), v);
}

// A name finds its set in any case; the set keeps the case it was made
// with ("Steel" is the set "steel", "TOP" the set "Top").
TEST_F(Sets, NamesFindOrCreate) {
  hxint a = 0, b = 0, c = 0, d = 0;
  esetfind("steel", a);
  esetfind("steel", b);
  esetfind("Steel", c);
  esetfind("abcdefghij", d);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(d, 3);
  hxint e = 0;
  esetfind("abcdefgh", e);  // the first eight characters of a longer name
  EXPECT_EQ(e, d);
  char name[8];
  esetname(2, name);
  EXPECT_EQ(std::string(name, 8), "steel   ");
  hxint f = 0, st = 0;
  nsetfind("top", f, st);
  EXPECT_EQ(f, 2);
  EXPECT_EQ(st, -1);
  nsetname(1, name);
  EXPECT_EQ(std::string(name, 8), "        ");
  nsetname(3, name);
  EXPECT_EQ(std::string(name, 8), "        ");
  hxint g = 0, h = 0;
  fsetfind("Top", g);
  fsetfind("TOP", h);
  EXPECT_EQ(h, g);
  EXPECT_EQ(fsetlookup("top"), g);
  fsetname(g, name);
  EXPECT_EQ(std::string(name, 8), "Top     ");
  EXPECT_TRUE(samesetname("Top     ", "tOP     "));
  EXPECT_FALSE(samesetname("Top     ", "Top1    "));
}

// The headers of the first sets of each store lie in room the start-up
// took: making them moves no array above them (a large mesh's members).
TEST_F(Sets, TheFirstSetsMoveNoArray) {
  const hxint moves = arraydir.moves;
  for (int q = 0; q < 20; ++q) {
    const std::string name = "set" + std::to_string(q);
    hxint n = 0, st = 0;
    esetfind(name, n);
    fsetfind(name, n);
    nsetfind(name, n, st);
  }
  EXPECT_EQ(arraydir.moves, moves);
  EXPECT_EQ(setcounts.nesets, 21);
  EXPECT_EQ(walen(wa::elemsetname), 8 * 21);
}

TEST_F(Sets, ElementTrees) {
  hxint n = 0;
  esetfind("s", n);
  for (hxint e : {1, 2, 3, 4, 5, 2}) esetadd(n, 2, e, 1);
  hxint counts[esetkinds];
  esetcount(n, counts);
  EXPECT_EQ(counts[1], 5);
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(esetmiss(n, 2, 3, 1), 0);
  EXPECT_EQ(esetmiss(n, 2, 6, 1), 1);
  EXPECT_EQ(esetmiss(n, 1, 3, 1), 1);
  const std::vector<hxint> all = members(n, 2);
  std::vector<hxint> sorted = all;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<hxint>{1, 2, 3, 4, 5}));
  hxint three[3], c = 0;
  esetmembers(n, 2, three, c, 3);
  EXPECT_EQ(c, 3);

  // The copy has the source's shape: the same walk order.
  hxint p = 0;
  esetfind("copy", p);
  esetcopy(p, n);
  EXPECT_EQ(members(p, 2), all);

  // Removing the root (both subtrees present) keeps every other member.
  const hxint root = setkey(esetentryword(esetroot(n, 2), 1));
  esetdel(n, 2, root, 1);
  esetcount(n, counts);
  EXPECT_EQ(counts[1], 4);
  for (hxint e = 1; e <= 5; ++e) EXPECT_EQ(esetmiss(n, 2, e, 1), e == root ? 1 : 0) << e;

  // Emptied entries are reused before the array grows.
  const hxint len = walen(wa::elemsetmass);
  esetempty(n, 0);
  esetcount(n, counts);
  EXPECT_EQ(counts[1], 0);
  for (hxint e : {10, 11, 12, 13, 14}) esetadd(n, 2, e, 1);
  EXPECT_EQ(walen(wa::elemsetmass), len);
  EXPECT_GE(setcounts.edepth, 2);
}

TEST_F(Sets, ElementBitMaps) {
  hxint n = 0;
  esetfind("s", n);
  for (hxint e = 1; e <= 6; ++e) esetadd(n, 2, e, 1);
  std::int64_t map[1] = {0};
  hxint visited = 0;
  esetbits(map, n, 2, 1, visited);
  EXPECT_EQ(visited, 6);
  // Keep elements 2 and 5 only.
  std::int64_t keep[1] = {0};
  keep[0] = static_cast<std::int64_t>((std::uint64_t{1} << 62) | (std::uint64_t{1} << 59));
  esetandbits(n, keep, 2);
  std::vector<hxint> m = members(n, 2);
  std::sort(m.begin(), m.end());
  EXPECT_EQ(m, (std::vector<hxint>{2, 5}));
}

TEST_F(Sets, BrickFacesWithTwoKeys) {
  hxint n = 0;
  fsetfind("f", n);
  const hxint nodes[4] = {1, 2, 3, 4};
  fsetadd(n, 2, 8 * 5 + 1, 0, 1, nodes);
  // A face whose second key equals a stored first key is present.
  EXPECT_EQ(fsetmiss(n, 2, 99, 8 * 5 + 1, 1), 0);
  fsetadd(n, 2, 99, 8 * 5 + 1, 1, nodes);
  hxint total = 0;
  fsetcount(n, total);
  EXPECT_EQ(total, 1);
  fsetdel(n, 2, 99, 1, 8 * 5 + 1);
  fsetcount(n, total);
  EXPECT_EQ(total, 0);
  // Shell faces carry their four node words.
  const hxint shell[4] = {7, 8, 9, 10};
  fsetadd(n, 1, 2 * 3, 0, 1, shell);
  const hxint e = fsetroot(n, 1);
  EXPECT_EQ(fsetentryword(e, 4), 7);
  EXPECT_EQ(fsetentryword(e, 7), 10);
  hxint q = 0;
  fsetfind("g", q);
  fsetmove(q, n);
  fsetcount(n, total);
  EXPECT_EQ(total, 0);
  fsetcount(q, total);
  EXPECT_EQ(total, 1);
}

// A face of two bricks is found whichever way round its keys are given,
// also when its entry is not on the path of the key given first.
TEST_F(Sets, BrickFacesFoundByEitherKey) {
  const hxint nodes[4] = {1, 2, 3, 4};
  struct Case {
    hxint key, key2;  // as asked, encoded keys
    hxint miss;
  } cases[] = {{80, 20, 0}, {20, 80, 0}, {20, 0, 1}, {80, 0, 0}, {30, 80, 0}, {30, 70, 1}};
  for (const Case& c : cases) {
    hxint n = 0;
    fsetfind("f", n);
    fsetempty(n, 0);
    fsetadd(n, 2, 50, 0, 0, nodes);
    fsetadd(n, 2, 80, 20, 0, nodes);  // right of 50: not on the path of 20
    fsetadd(n, 2, 90, 0, 0, nodes);
    EXPECT_EQ(fsetmiss(n, 2, c.key, c.key2, 0), c.miss) << c.key << " " << c.key2;
    fsetdel(n, 2, c.key, 0, c.key2);
    hxint total = 0;
    fsetcount(n, total);
    EXPECT_EQ(total, 3 - (1 - c.miss)) << c.key << " " << c.key2;
    EXPECT_EQ(fsetmiss(n, 2, 90, 0, 0), 0) << "the entry below the one deleted stays linked";
    EXPECT_EQ(fsetmiss(n, 2, 50, 0, 0), 0);
  }
}

// Faces added at once: with the set's own, a face that shares a key with
// one before it left out, node words kept, the tree balanced whatever the
// order the faces come in.
TEST_F(Sets, FacesAddedAtOnce) {
  hxint n = 0;
  fsetfind("f", n);
  const hxint own[4] = {11, 12, 13, 14};
  fsetadd(n, 2, 8 * 7 + 2, 8 * 9 + 5, 1, own);
  std::vector<Fsetmember> add;
  for (hxint e = 1000; e >= 10; --e) add.push_back({8 * e + 1, 0, {e, e + 1, e + 2, e + 3}});
  add.push_back({8 * 9 + 5, 0, {1, 1, 1, 1}});          // the second key of the set's own face
  add.push_back({8 * 500 + 1, 0, {2, 2, 2, 2}});        // a face given twice
  add.push_back({8 * 3 + 3, 8 * 400 + 1, {3, 3, 3, 3}}); // its second key given before
  add.push_back({8 * 4 + 4, 8 * 5 + 4, {4, 4, 4, 4}});  // new, both keys
  const hxint depth = setcounts.fdepth;
  fsetaddmany(n, 2, add, 1);
  EXPECT_TRUE(add.empty());
  hxint total = 0;
  fsetcount(n, total);
  EXPECT_EQ(total, 1 + 991 + 1);
  EXPECT_LE(setcounts.fdepth, std::max<hxint>(depth, 14)) << "993 faces a tree of about ten levels";
  struct Probe {
    hxint key, key2, miss;
  } probes[] = {{8 * 7 + 2, 0, 0}, {8 * 9 + 5, 8 * 7 + 2, 0}, {8 * 10 + 1, 0, 0}, {8 * 1000 + 1, 0, 0},
                {8 * 5 + 4, 8 * 4 + 4, 0}, {8 * 3 + 3, 0, 1}, {8 * 9 + 1, 0, 1}};
  for (const Probe& p : probes) EXPECT_EQ(fsetmiss(n, 2, p.key, p.key2, 1), p.miss) << p.key;
  // The node words of the first of two copies of a face, and of the set's own.
  hxint seen = 0;
  for (const hxint e : fsetentries(n, 2)) {
    if (fsetentryword(e, 1) == setkey(8 * 500 + 1)) {
      EXPECT_EQ(fsetentryword(e, 5), 500);
      ++seen;
    } else if (fsetentryword(e, 1) == setkey(8 * 7 + 2)) {
      EXPECT_EQ(fsetentryword(e, 4), setkey(8 * 9 + 5));
      EXPECT_EQ(fsetentryword(e, 8), 14);
      ++seen;
    }
  }
  EXPECT_EQ(seen, 2);
}

// Faces merged into a set keep their entries: the set comes out as adding
// each face of the other set in its walk order would make it (the same
// entries in the same pre-order, each with its words and its branches), no
// entry is taken, a face held already (by either key) frees its entry, and
// the other set is left empty.
TEST_F(Sets, FacesMergedAsAddedOneByOne) {
  struct Face {
    hxint key, key2, node;  // encoded keys
  };
  struct Case {
    hxint kind;
    std::vector<Face> own, other;
  } cases[] = {
      {2, {{50, 0, 1}, {80, 20, 2}, {90, 0, 3}}, {{20, 0, 4}, {70, 60, 5}, {95, 50, 6}, {10, 0, 7}, {85, 0, 8}}},
      {2, {}, {{40, 0, 1}, {30, 45, 2}, {60, 0, 3}}},
      {1, {{6, 0, 1}, {9, 0, 2}}, {{9, 0, 3}, {4, 0, 4}, {12, 0, 5}, {7, 0, 6}, {2, 0, 7}}},
      {2, {{50, 0, 1}}, {}},
  };
  // Every entry in pre-order: its words and whether it has each branch.
  auto shape = [](hxint n, hxint k) {
    std::vector<hxint> out;
    for (const hxint e : fsetentries(n, k)) {
      for (hxint w = 1; w <= fsetentrysize(k); ++w)
        out.push_back(w == 2 || w == 3 ? (fsetentryword(e, w) >= 0 ? 1 : 0) : fsetentryword(e, w));
    }
    return out;
  };
  for (const Case& c : cases) {
    setsinit();
    hxint a = 0, b = 0, q = 0;
    fsetfind("a", a);
    fsetfind("b", b);
    fsetfind("q", q);
    auto put = [&](hxint n, const Face& f) {
      const hxint nodes[4] = {f.node, f.node + 100, f.node + 200, f.node + 300};
      fsetadd(n, c.kind, f.key, f.key2, 0, nodes);
    };
    for (const Face& f : c.own) put(a, f), put(b, f);
    for (const Face& f : c.other) put(q, f);
    // b the old way: every face of q added to it in q's walk order.
    for (const hxint e : fsetentries(q, c.kind)) {
      hxint nodes[4];
      for (int w = 0; w < 4; ++w) nodes[w] = fsetentryword(e, c.kind == 2 ? 5 + w : 4 + w);
      fsetadd(b, c.kind, fsetentryword(e, 1), c.kind == 2 ? fsetentryword(e, 4) : 0, 0, nodes);
    }
    const hxint len = walen(wa::facesetlist);
    fsetmerge(a, q, c.kind);
    EXPECT_EQ(walen(wa::facesetlist), len) << "no entry taken";
    EXPECT_EQ(shape(a, c.kind), shape(b, c.kind));
    hxint total = 0;
    fsetcount(q, total);
    EXPECT_EQ(total, 0);
    // The entries of faces held already are free: as many faces again fit.
    fsetcount(a, total);
    const hxint dropped = static_cast<hxint>(c.own.size() + c.other.size()) - total;
    for (hxint f = 0; f < dropped; ++f) put(q, {1000 + f, 0, 9});
    EXPECT_EQ(walen(wa::facesetlist), len) << "the freed entries taken again";
  }
}

// Larger merges the same way: a set of one-key faces (shell faces, or brick
// faces on the outside) merged into sets of every shape, some of whose faces
// it holds already by their first or their second key; then faces of two
// keys, and an other set whose faces share keys. Each time the set comes out
// with the same entries in the same pre-order as adding each face of the
// other set in its walk order makes it, the searches as deep, and the
// entries of the faces held already first on the free list, the last of
// them in the walk on top.
TEST_F(Sets, ManyFacesMergedAsAddedOneByOne) {
  struct Face {
    hxint key, key2;  // encoded keys
  };
  struct Case {
    const char* what;
    hxint kind;
    std::vector<Face> own, other;
  };
  std::vector<Case> cases;
  // A fixed sequence of scattered keys.
  std::uint64_t state = 12345;
  auto next = [&state](hxint range) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<hxint>((state >> 33) % static_cast<std::uint64_t>(range));
  };
  {
    Case c{"scattered faces, some held by either key", 2, {}, {}};
    for (int q = 0; q < 600; ++q) c.own.push_back({10 * next(5000) + 1, q % 3 == 0 ? 10 * next(5000) + 2 : 0});
    for (int q = 0; q < 700; ++q) c.other.push_back({10 * next(5000) + 1 + (q % 5 == 0 ? 1 : 0), 0});
    for (int q = 0; q < 600; q += 7) c.other.push_back({c.own[static_cast<std::size_t>(q)].key, 0});
    for (int q = 0; q < 600; q += 9)
      if (c.own[static_cast<std::size_t>(q)].key2 != 0) c.other.push_back({c.own[static_cast<std::size_t>(q)].key2, 0});
    cases.push_back(c);
  }
  {
    Case c{"into an empty set", 1, {}, {}};
    for (int q = 0; q < 500; ++q) c.other.push_back({next(100000), 0});
    cases.push_back(c);
  }
  {
    Case c{"into one long branch each way", 3, {}, {}};
    for (hxint q = 0; q < 150; ++q) c.own.push_back({q < 75 ? 1000 + 10 * q : 3000 - 10 * q, 0});
    for (int q = 0; q < 400; ++q) c.other.push_back({next(4000), 0});
    cases.push_back(c);
  }
  {
    Case c{"quadratic brick faces, one long branch merged", 4, {}, {}};
    for (int q = 0; q < 300; ++q) c.own.push_back({next(3000), q % 2 == 0 ? next(3000) : 0});
    for (hxint q = 0; q < 200; ++q) c.other.push_back({15 * q, 0});
    cases.push_back(c);
  }
  {
    Case c{"every face held already", 1, {}, {}};
    for (int q = 0; q < 300; ++q) c.own.push_back({next(3000), 0});
    for (int q = 0; q < 300; q += 3) c.other.push_back(c.own[static_cast<std::size_t>(q)]);
    cases.push_back(c);
  }
  {
    // No two faces of the other set share a key; some are held already by
    // a face their first key's search meets: by its first key or its second
    // one, through their own first or second key.
    Case c{"faces of two keys, none shared among them", 4, {}, {}};
    std::vector<hxint> pool;
    for (hxint v = 1; v <= 5000; ++v) pool.push_back(v);
    for (std::size_t v = pool.size() - 1; v > 0; --v) std::swap(pool[v], pool[static_cast<std::size_t>(next(static_cast<hxint>(v + 1)))]);
    std::size_t at = 0;
    for (int q = 0; q < 400; ++q) {
      const hxint k1 = 10 * pool[at++];
      c.own.push_back({k1, q % 3 == 0 ? 10 * pool[at++] + 5 : 0});
    }
    for (int q = 0; q < 300; ++q) {
      const hxint k1 = 10 * pool[at++] + 3;
      c.other.push_back({k1, q % 2 == 0 ? 10 * pool[at++] + 7 : 0});
    }
    for (std::size_t q = 0; q < 60; q += 3) {
      const Face& f = c.own[q];
      c.other.push_back({f.key + 1, f.key});
      if (f.key2 != 0) c.other.push_back({f.key + 2, f.key2});
      c.other.push_back({f.key, 10 * pool[at++] + 7});
    }
    cases.push_back(c);
    // Then one more whose second key is the first key of a face that the
    // search of its first key does not meet.
    c.what = "faces of two keys, one held by its second key only";
    const auto low = std::min_element(c.own.begin() + 60, c.own.end(), [](const Face& x, const Face& y) { return x.key < y.key; });
    c.other.push_back({100000 + 9, low->key});
    cases.push_back(c);
  }
  {
    // 50 at the root, 30 and 70 below it, then 60 (second key 20) and 75
    // (77) below 70 and 40 (90) below 30.
    const std::vector<Face> own = {{50, 0}, {30, 0}, {70, 0}, {60, 20}, {40, 90}, {75, 77}};
    cases.push_back({"faces held by the second key of a face their search meets", 2, own,
                     {{61, 20}, {10, 0}, {65, 0}, {77, 0}}});
    cases.push_back({"a face held by a face the search of its second key meets", 2, own, {{90, 35}, {55, 0}}});
  }
  {
    Case c{"faces of two keys merged", 2, {}, {}};
    for (int q = 0; q < 300; ++q) c.own.push_back({next(3000), q % 2 == 0 ? next(3000) : 0});
    for (int q = 0; q < 300; ++q) c.other.push_back({next(3000), q % 4 == 0 ? next(3000) : 0});
    cases.push_back(c);
  }
  {
    Case c{"a face whose key is another one's second key", 2, {}, {}};
    for (int q = 0; q < 200; ++q) c.own.push_back({next(3000), 0});
    c.own.push_back({200, 0});
    c.other = {{500, 0}, {700, 200}, {200, 0}, {600, 0}};
    cases.push_back(c);
  }
  for (const Case& c : cases) {
    ASSERT_TRUE(wainit(400000));
    setsinit();
    hxint a = 0, b = 0, q = 0, z = 0;
    fsetfind("a", a);
    fsetfind("b", b);
    fsetfind("q", q);
    fsetfind("z", z);
    const hxint nn = c.kind <= 2 ? 4 : 9, first = c.kind == 2 || c.kind == 4 ? 5 : 4;
    auto put = [&](hxint n, const Face& f, hxint node) {
      hxint nodes[9];
      for (hxint w = 0; w < 9; ++w) nodes[w] = node + 10000 * w;
      fsetadd(n, c.kind, f.key, f.key2, 0, nodes);
    };
    hxint node = 0;
    for (const Face& f : c.own) put(a, f, ++node), put(b, f, node);
    for (const Face& f : c.other) put(q, f, ++node);
    // Faces of q held already by a free their entries: the other entries of q.
    const std::vector<hxint> walk = fsetentries(q, c.kind);
    partphase::setcounts.fdepth = 1;
    for (const hxint e : walk) {
      hxint nodes[9];
      for (hxint w = 0; w < nn; ++w) nodes[w] = fsetentryword(e, first + w);
      fsetadd(b, c.kind, fsetentryword(e, 1), first == 5 ? fsetentryword(e, 4) : 0, 0, nodes);
    }
    const hxint depth = setcounts.fdepth;
    const hxint len = walen(wa::facesetlist);
    partphase::setcounts.fdepth = 1;
    fsetmerge(a, q, c.kind);
    EXPECT_EQ(setcounts.fdepth, depth) << c.what;
    EXPECT_EQ(walen(wa::facesetlist), len) << c.what << ": no entry taken";
    std::vector<hxint> got, want;
    const std::vector<hxint> held = fsetentries(a, c.kind);
    for (const hxint e : held)
      for (hxint w = 1; w <= fsetentrysize(c.kind); ++w)
        got.push_back(w == 2 || w == 3 ? (fsetentryword(e, w) >= 0 ? 1 : 0) : fsetentryword(e, w));
    for (const hxint e : fsetentries(b, c.kind))
      for (hxint w = 1; w <= fsetentrysize(c.kind); ++w)
        want.push_back(w == 2 || w == 3 ? (fsetentryword(e, w) >= 0 ? 1 : 0) : fsetentryword(e, w));
    EXPECT_EQ(got, want) << c.what;
    EXPECT_TRUE(fsetentries(q, c.kind).empty()) << c.what;
    std::vector<hxint> freed;
    for (auto e = walk.rbegin(); e != walk.rend(); ++e)
      if (std::find(held.begin(), held.end(), *e) == held.end()) freed.push_back(*e);
    // Faces of rising keys added one by one take the free entries in turn
    // and make one branch, whose walk is the order they were taken in.
    for (std::size_t f = 0; f < freed.size(); ++f) put(z, {static_cast<hxint>(f) + 1, 0}, 1);
    EXPECT_EQ(fsetentries(z, c.kind), freed) << c.what;
    EXPECT_EQ(walen(wa::facesetlist), len) << c.what;
  }
}

// Faces added in their order at once make what adding them one by one
// makes: the same words in the same entries (those of the free list first),
// the same root, the same deepest path; a face held already, by a face that
// its search meets through that face's first or second key, passes over.
TEST_F(Sets, FacesAddedInOrderAtOnceAreAddedOneByOne) {
  struct Face {
    hxint key, key2;
  };
  struct Case {
    const char* what;
    hxint kind;
    std::vector<Face> own, add;
    hxint freed = 0;     // entries on the kind's free list before
    hxint keymode = 0;   // 1: the keys given as plain numbers
  };
  std::uint64_t state = 777;
  auto next = [&state](hxint range) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<hxint>((state >> 33) % static_cast<std::uint64_t>(range));
  };
  std::vector<Case> cases;
  {
    Case c{"into an empty set, numbers with repeats", 1, {}, {}, 0, 1};
    for (int q = 0; q < 500; ++q) c.add.push_back({1 + next(700), 0});
    cases.push_back(c);
  }
  {
    Case c{"with free entries", 3, {}, {}, 40};
    for (int q = 0; q < 300; ++q) c.own.push_back({next(5000), 0});
    for (int q = 0; q < 300; ++q) c.add.push_back({next(5000), 0});
    cases.push_back(c);
  }
  for (const hxint kind : {2, 4}) {
    Case c{kind == 2 ? "after faces held by either key" : "quadratic brick faces held by either key", kind, {}, {}, 10};
    for (int q = 0; q < 600; ++q) c.own.push_back({2 * next(5000) + 1, q % 3 == 0 ? 2 * next(5000) + 2 : 0});
    for (int q = 0; q < 400; ++q) c.add.push_back({next(10000), 0});
    for (std::size_t q = 0; q < 600; q += 5) c.add.push_back({c.own[q].key, 0});
    for (std::size_t q = 0; q < 600; q += 3) c.add.push_back({c.own[q].key2, 0});
    cases.push_back(c);
  }
  {
    Case c{"a second key among many adds", 2, {}, {}};
    for (int q = 0; q < 200; ++q) c.own.push_back({next(3000), q % 2 == 0 ? next(3000) : 0});
    for (int q = 0; q < 200; ++q) c.add.push_back({next(3000), q == 150 ? next(3000) : 0});
    cases.push_back(c);
  }
  cases.push_back({"few", 2, {{50, 0}, {30, 60}}, {{60, 0}, {10, 0}, {70, 0}}});
  auto after = [](const Case& c, bool atonce) {
    EXPECT_TRUE(wainit(400000));
    setsinit();
    hxint other = 0, n = 0;
    fsetfind("other", other);
    fsetfind("s", n);
    const auto nodes = [](hxint from) {
      Fsetmember f;
      for (hxint w = 0; w < 9; ++w) f.nodes[w] = from + 10000 * w;
      return f;
    };
    for (hxint e = 1; e <= c.freed; ++e) fsetadd(other, c.kind, e, 0, 0, nodes(e).nodes);
    fsetempty(other, c.kind);
    hxint node = 0;
    for (const Face& f : c.own) fsetadd(n, c.kind, f.key, f.key2, 0, nodes(++node).nodes);
    partphase::setcounts.fdepth = 1;
    std::vector<Fsetmember> add;
    for (const Face& f : c.add) {
      Fsetmember m = nodes(++node);
      m.key = f.key;
      m.key2 = f.key2;
      add.push_back(m);
    }
    if (atonce) fsetaddinorder(n, c.kind, add, c.keymode);
    else
      for (const Fsetmember& m : add) fsetadd(n, c.kind, m.key, m.key2, c.keymode, m.nodes);
    std::vector<hxint> words;
    for (const hxint arr : {wa::facesetlist, wa::faceset})
      for (hxint w = 1; w <= walen(arr); ++w) words.push_back(waint(arr, w));
    words.push_back(fsetroot(n, c.kind));
    words.push_back(setcounts.fdepth);
    return words;
  };
  for (const Case& c : cases) EXPECT_EQ(after(c, true), after(c, false)) << c.what;
}

// Faces added while room is held for them take the entries they take
// without it, whether the room is more than they need or less, or asked for
// again meanwhile; when it closes the entry array is as long as without it.
TEST_F(Sets, FacesAddedInRoomHeldForThemTakeTheirOwnEntries) {
  // Every entry of both sets in walk order, with its words, then the length
  // of the entry array.
  auto run = [](hxint room, hxint again, std::vector<hxint>& out) {
    out.clear();
    if (!wainit(400000)) return;
    setsinit();
    hxint a = 0, b = 0;
    fsetfind("a", a);
    const hxint nodes[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (hxint f = 1; f <= 30; ++f) fsetadd(a, 2, 8 * f + 1, 0, 1, nodes);
    {
      const Fsetroom held(room);
      fsetfind("b", b);
      // The set's own faces free their entries, which the next faces take.
      std::vector<Fsetmember> add;
      for (hxint f = 20; f <= 900; ++f) add.push_back({8 * f + 1, 0, {f, f, f, f}});
      fsetaddmany(a, 2, add, 1);
      fsetempty(a, 2);
      {
        const Fsetroom second(again);
        for (hxint f = 1; f <= 500; ++f) add.push_back({2 * f, 0, {f, f, f, f, f, f, f, f, f}});
        fsetaddmany(b, 3, add, 1);
        for (hxint f = 1; f <= 40; ++f) fsetadd(b, 1, 2 * f + 1, 0, 1, nodes);
      }
      for (hxint f = 1; f <= 200; ++f) add.push_back({8 * f + 2, 8 * f + 3, {f, f, f, f}});
      fsetaddmany(a, 2, add, 1);
    }
    for (const hxint n : {a, b})
      for (hxint k = 1; k <= fsetkinds; ++k)
        for (const hxint e : fsetentries(n, k)) {
          out.push_back(e);
          for (hxint w = 1; w <= fsetentrysize(k); ++w) out.push_back(fsetentryword(e, w));
        }
    out.push_back(walen(wa::facesetlist));
  };
  std::vector<hxint> without, with;
  run(0, 0, without);
  ASSERT_GT(without.size(), 1000u);
  struct Case {
    const char* what;
    hxint room, again;
  } cases[] = {{"room for all", 50000, 0}, {"room for a few", 500, 0}, {"room asked for twice", 50000, 300}};
  for (const Case& c : cases) {
    run(c.room, c.again, with);
    EXPECT_EQ(with, without) << c.what;
  }
}

// A caller that announces more nodes than it puts, without saying the
// count is only a bound, has lost some: that is reported, not passed over.
TEST_F(Sets, NodesAnnouncedButNotPutAreCaught) {
  hxint n = 0, st = 0;
  nsetfind("ns", n, st);
  const hxint two[2] = {5, 7};
  EXPECT_DEATH(
      {
        Nsettail tail(n, 3);
        tail.put(two, 2);
        tail.close();
      },
      "closed before all its nodes were put");
  Nsettail bound(n, 3, true);
  bound.put(two, 2);
  bound.close();
  hxint count = 0;
  nsetcount(n, count);
  EXPECT_EQ(count, 2);
}

TEST_F(Sets, NodeLists) {
  hxint n = 0, st = 0;
  nsetfind("ns", n, st);
  nsetadd(n, 5);
  nsetadd(n, 7);
  nsetadd(n, 5);
  nsetaddfirst(n, 1);
  EXPECT_EQ(nodes(n), (std::vector<hxint>{1, 5, 7, 5}));
  nsetfind("ns", n, st);
  EXPECT_GE(st, 0);
  nsetdel(n, 5);
  EXPECT_EQ(nodes(n), (std::vector<hxint>{1, 7, 5}));
  hxint c = 0;
  nsetcount(n, c);
  EXPECT_EQ(c, 3);
  // Bulk building after a rewind.
  hxint b = 0;
  nsetfind("bulk", b, st);
  nsetrewind(b);
  for (hxint k = 10; k < 14; ++k) nsetaddtail(b, k);
  EXPECT_EQ(nodes(b), (std::vector<hxint>{10, 11, 12, 13}));
  // A cursor left at the end appends after the last member.
  nsetaddtail(b, 14);
  EXPECT_EQ(nodes(b), (std::vector<hxint>{10, 11, 12, 13, 14}));
  nsetappend(n, b);
  EXPECT_EQ(nodes(n), (std::vector<hxint>{1, 7, 5, 10, 11, 12, 13, 14}));
  EXPECT_TRUE(nodes(b).empty());
  std::int64_t keep[1] = {0};
  std::int64_t all[1] = {0};
  nsetbits(all, n, 1);
  keep[0] = all[0];
  nsetkeepbits(n, keep, 1);
  EXPECT_EQ(nodes(n).size(), 8u);
  std::int64_t none[1] = {0};
  nsetkeepbits(n, none, 1);
  EXPECT_TRUE(nodes(n).empty());
  // An empty rewound set ends at once and leaves the node alone.
  hxint node = 42;
  nsetrewind(n);
  nsetnext(n, node, st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(node, 42);
}

TEST_F(Sets, DeletedAndTemporarySets) {
  hxint a = 0, b = 0, t = 0, st = 0;
  nsetfind("keep", a, st);
  nsetfind(" temp", t, st);
  nsetadd(a, 1);
  nsetadd(t, 2);
  nsettmpclr();
  EXPECT_EQ(nodes(a), (std::vector<hxint>{1}));
  EXPECT_TRUE(nodes(t).empty());
  nsetdelete("keep");
  nsetfind("keep", b, st);
  EXPECT_NE(b, a);
  char name[8];
  nsetname(a, name);
  EXPECT_EQ(std::string(name, 8), " deleted");
  // Element and face sets whose names begin with a blank are emptied too.
  hxint e = 0, f = 0;
  esetfind("        ", e);
  esetadd(e, 1, 3, 1);
  fsetfind(" x", f);
  const hxint nd[4] = {1, 2, 3, 4};
  fsetadd(f, 1, 2, 0, 1, nd);
  esettmpclr();
  fsettmpclr();
  EXPECT_EQ(esetmiss(e, 1, 3, 1), 1);
  hxint total = 0;
  fsetcount(f, total);
  EXPECT_EQ(total, 0);
}

// Members added at once: with the set's own, without repeats, the tree
// balanced whatever the order they come in; entries freed before are used
// again.
TEST_F(Sets, ElementsAddedAtOnce) {
  hxint a = 0;
  esetfind("a", a);
  esetadd(a, 2, 7, 1);
  esetadd(a, 2, 3, 1);
  esetdel(a, 2, 3, 1);  // one entry on the free list
  const hxint before = walen(wa::elemsetmass);
  struct Case {
    std::vector<hxint> add;  // up to 1000 ascending, or a few by hand
  } cases[] = {{{5, 1, 5, 9, 7}}, {{}}};
  std::vector<hxint> many;
  for (hxint e = 1000; e >= 10; --e) many.push_back(e);
  cases[1].add = many;
  std::vector<hxint> want = {1, 5, 7, 9};
  esetaddmany(a, 2, cases[0].add, 1);
  std::vector<hxint> got = members(a, 2);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, want);
  EXPECT_EQ(walen(wa::elemsetmass), before + 2 * 3) << "the freed entry taken again";
  esetaddmany(a, 2, cases[1].add, 1);
  hxint counts[esetkinds];
  esetcount(a, counts);
  EXPECT_EQ(counts[1], 4 + 991 - 0);  // 10..1000 less the 7 and 9 held
  EXPECT_LE(setcounts.edepth, 14) << "1000 members a tree of about ten levels";
  for (const hxint e : {1, 5, 7, 9, 10, 500, 1000}) EXPECT_EQ(esetmiss(a, 2, e, 1), 0) << e;
  for (const hxint e : {2, 8, 1001}) EXPECT_EQ(esetmiss(a, 2, e, 1), 1) << e;
}

// Element numbers across the bytes that the key encoding exchanges: every
// member is found by the tree's search (which it is only when the keys were
// put in their order), and no other number is.
TEST_F(Sets, ElementsAddedAtOnceInKeyOrder) {
  struct Case {
    std::vector<hxint> add, absent;  // a few by hand, or many
  } cases[] = {
      {{1, 2, 3, 255, 256, 257, 511, 512}, {4, 258, 513}},
      {{65535, 65536, 65537, 70000, 3, 131072, 65536}, {65538, 1}},
      {{16777215, 16777216, 16777217, 33554433, 5, 300000}, {16777218, 6}},
      {{65536, 2 * 65536, 3 * 65536, 4 * 65536, 5 * 65536, 6 * 65536, 7 * 65536}, {8 * 65536, 65537}},
      {{0, -3, 7}, {1}},  // not all positive: sorted as keys
      {{}, {140001, 200000}},  // many: 1 to 140000 but 99999, through the bitmap
  };
  for (hxint e = 1; e <= 140000; ++e)
    if (e != 99999) cases[5].add.push_back(e);
  cases[5].absent.push_back(99999);
  for (const Case& c : cases) {
    setsinit();
    hxint n = 0;
    esetfind("k", n);
    std::vector<hxint> add = c.add;
    esetaddmany(n, 2, add, 1);
    std::vector<hxint> want = c.add;
    std::sort(want.begin(), want.end());
    want.erase(std::unique(want.begin(), want.end()), want.end());
    hxint counts[esetkinds];
    esetcount(n, counts);
    EXPECT_EQ(counts[1], static_cast<hxint>(want.size()));
    for (const hxint e : want) EXPECT_EQ(esetmiss(n, 2, e, 1), 0) << e;
    for (const hxint e : c.absent) EXPECT_EQ(esetmiss(n, 2, e, 1), 1) << e;
  }
}

// The writers read a set in its tree's pre-order: members added at once
// make the balanced tree of their sorted keys (each range's middle its
// root), whether given as numbers or marked in a bitmap, with the set's own
// members, many for the key range (keys read from a bitmap) or few (sorted).
TEST_F(Sets, ElementsAddedAtOnceMakeTheBalancedTree) {
  struct Case {
    std::vector<hxint> own, add;
  } cases[] = {
      {{}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {{7, 3}, {5, 1, 5, 9}},
      {{}, {70000, 3, 65536, 16777217, 256, 257}},  // few for their range
      {{40}, {}},  // and 2 to 3000 in steps of 3: many
      {{16777300, 5}, {}},  // and 16,700,001 to 16,800,000: many, past a step of byte 3
      {{50331650}, {}},     // and scattered below 50,331,648: every byte of them varies
  };
  for (hxint e = 2; e <= 3000; e += 3) cases[3].add.push_back(e);
  for (hxint e = 16700001; e <= 16800000; ++e) cases[4].add.push_back(e);
  for (std::uint64_t q = 1, x = 12345; q <= 300000; ++q) {
    x = x * 6364136223846793005u + 1442695040888963407u;
    cases[5].add.push_back(static_cast<hxint>(1 + (x >> 33) % 50331647));
  }
  auto balanced = [](std::vector<hxint> keys) {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::vector<hxint> out;
    auto walk = [&](auto& self, std::size_t a, std::size_t b) -> void {
      if (a >= b) return;
      const std::size_t mid = a + (b - a) / 2;
      out.push_back(keys[mid]);
      self(self, a, mid);
      self(self, mid + 1, b);
    };
    walk(walk, 0, keys.size());
    return out;
  };
  for (const Case& c : cases) {
    std::vector<hxint> keys;
    for (const hxint e : c.own) keys.push_back(setkey(e));
    for (const hxint e : c.add) keys.push_back(setkey(e));
    const std::vector<hxint> want = balanced(keys);
    for (const bool bits : {false, true}) {
      setsinit();
      hxint n = 0;
      esetfind("b", n);
      for (const hxint e : c.own) esetadd(n, 2, e, 1);
      if (bits) {
        std::vector<std::uint64_t> map;
        for (const hxint e : c.add) esetmark(map, e);
        esetaddbits(n, 2, map);
      } else {
        std::vector<hxint> add = c.add;
        esetaddmany(n, 2, add, 1);
      }
      std::vector<hxint> got;
      for (const hxint e : esetentries(n, 2)) got.push_back(esetentryword(e, 1));
      EXPECT_EQ(got, want) << c.add.size() << (bits ? " marked" : " given");
    }
  }
}

// A run of elements marked at once sets the bits that marking each sets,
// within a word, across words and at their edges, the map grown for it.
TEST_F(Sets, ARunOfElementsMarksTheBitsOfEachOfThem) {
  const hxint runs[][2] = {{1, 1}, {5, 9}, {63, 64}, {64, 127}, {1, 640}, {100, 1000}, {127, 129}, {3000, 3000}};
  for (const auto& r : runs) {
    for (const hxint before : {0, 3}) {
      std::vector<std::uint64_t> got, want;
      for (hxint w = 0; w < before; ++w) got.push_back(0x8000000000000001u), want.push_back(0x8000000000000001u);
      esetmarkrun(got, r[0], r[1]);
      for (hxint e = r[0]; e <= r[1]; ++e) esetmark(want, e);
      want.resize(std::max(want.size(), got.size()));
      got.resize(want.size());
      EXPECT_EQ(got, want) << r[0] << " to " << r[1] << " after " << before << " words";
    }
  }
}

// The tree the writers walk, kept by hand: the balanced tree of the sorted
// keys (each range's middle its root), then keys added one by one (below an
// entry to its left, else to its right) and removed (the lower subtree takes
// the entry's place, the higher one hung below the lower one's highest entry).
struct Treemodel {
  struct Entry {
    hxint key;
    int l = -1, r = -1;
  };
  std::vector<Entry> t;
  int root = -1;
  explicit Treemodel(std::vector<hxint> keys) {
    std::sort(keys.begin(), keys.end());
    root = build(keys, 0, keys.size());
  }
  int build(const std::vector<hxint>& keys, std::size_t a, std::size_t b) {
    if (a >= b) return -1;
    const std::size_t mid = a + (b - a) / 2;
    const int e = static_cast<int>(t.size());
    t.push_back({keys[mid]});
    const int l = build(keys, a, mid), r = build(keys, mid + 1, b);
    t[static_cast<std::size_t>(e)].l = l;
    t[static_cast<std::size_t>(e)].r = r;
    return e;
  }
  int& link(int parent, hxint key) {
    if (parent < 0) return root;
    Entry& p = t[static_cast<std::size_t>(parent)];
    return key < p.key ? p.l : p.r;
  }
  void add(hxint key) {
    int parent = -1;
    for (int e = root; e >= 0; parent = e, e = link(e, key))
      if (t[static_cast<std::size_t>(e)].key == key) return;
    t.push_back({key});
    link(parent, key) = static_cast<int>(t.size()) - 1;
  }
  void del(hxint key) {
    int parent = -1, e = root;
    while (e >= 0 && t[static_cast<std::size_t>(e)].key != key) parent = e, e = link(e, key);
    if (e < 0) return;
    const Entry x = t[static_cast<std::size_t>(e)];
    int sub = x.r;
    if (x.l >= 0) {
      if (x.r >= 0) {
        int m = x.l;
        while (t[static_cast<std::size_t>(m)].r >= 0) m = t[static_cast<std::size_t>(m)].r;
        t[static_cast<std::size_t>(m)].r = x.r;
      }
      sub = x.l;
    }
    (parent < 0 ? root : (t[static_cast<std::size_t>(parent)].l == e ? t[static_cast<std::size_t>(parent)].l
                                                                       : t[static_cast<std::size_t>(parent)].r)) = sub;
  }
  std::vector<hxint> walk() const {
    std::vector<hxint> out;
    std::vector<int> stack;
    if (root >= 0) stack.push_back(root);
    while (!stack.empty()) {
      const Entry& x = t[static_cast<std::size_t>(stack.back())];
      stack.pop_back();
      out.push_back(x.key);
      if (x.r >= 0) stack.push_back(x.r);
      if (x.l >= 0) stack.push_back(x.l);
    }
    return out;
  }
};

// Many elements put into an empty set at once are kept one word each (the
// tree's links implied by the members' places); the writers' walk, the
// searches and the counts are those of the linked tree, and a later one-by-
// one add, a removal, an "and", a copy or a move leaves the walk the linked
// tree would give. Emptied, the set gives its words back.
// Elements added in their order at once make what adding them one by one
// makes: the same words in the same entries (entries taken from the free
// list first), the same root, the same deepest path; the same when the set
// holds members of the kind already (many adds then hang into the branches
// their searches reach, a packed set made linked first when one is new).
// Elements removed at once in their order leave what removing them one by
// one leaves: the same words, free list, root and depth counter.
struct Esetcase {
  const char* what;
  std::vector<hxint> es;
  std::vector<hxint> own;  // members of the kind before
  hxint freed;             // entries on the free list before
  bool ownatonce = false;  // the members before put at once (packed)
  hxint keymode = 1;       // 0: es given as keys
};
// The words of the element set store after op on set "s", which holds own.
std::vector<hxint> esetafter(const Esetcase& c, const std::function<void(hxint)>& op) {
  EXPECT_TRUE(wainit(100000));
  setsinit();
  hxint other = 0, n = 0;
  esetfind("other", other);
  esetfind("s", n);
  for (hxint e = 1; e <= c.freed; ++e) esetadd(other, 5, e, 1);
  esetempty(other, 5);
  if (c.ownatonce) {
    std::vector<hxint> own = c.own;
    esetaddmany(n, 5, own, 1);
  } else {
    for (const hxint e : c.own) esetadd(n, 5, e, 1);
  }
  op(n);
  std::vector<hxint> words;
  for (const hxint arr : {wa::elemsetmass, wa::elemsetname})
    for (hxint w = 1; w <= walen(arr); ++w) words.push_back(waint(arr, w));
  words.push_back(esetroot(n, 5));
  words.push_back(setcounts.edepth);
  return words;
}
std::vector<hxint> scattered(hxint count, hxint range, hxint from = 1) {
  std::vector<hxint> v;
  for (hxint q = 0; q < count; ++q) v.push_back(from + (q * 7919) % range);
  return v;
}
std::vector<hxint> run(hxint from, hxint to, hxint step = 1) {
  std::vector<hxint> v;
  for (hxint e = from; e <= to; e += step) v.push_back(e);
  return v;
}
// Each case's store after the change at once and after it one by one.
void sameasonebyone(const std::vector<Esetcase>& all,
                    void (*once)(hxint, hxint, const std::vector<hxint>&, hxint),
                    void (*each)(hxint, hxint, hxint, hxint)) {
  for (const Esetcase& c : all) {
    const std::vector<hxint> a = esetafter(c, [&](hxint n) { once(n, 5, c.es, c.keymode); });
    const std::vector<hxint> b = esetafter(c, [&](hxint n) {
      for (const hxint e : c.es) each(n, 5, e, c.keymode);
    });
    EXPECT_EQ(a, b) << c.what;
  }
}
TEST_F(Sets, ElementsAddedInOrderAtOnceAreAddedOneByOne) {
  const std::vector<hxint> mixed = scattered(2000, 1301);
  std::vector<hxint> falling = run(3, 2100, 3);
  std::reverse(falling.begin(), falling.end());
  const Esetcase cases[] = {
      {"one", {7}, {}, 0},
      {"rising", run(1, 700), {}, 0},
      {"rising with gaps, free entries", run(5, 3000, 3), {}, 40},
      {"rising far from 1", run(70000, 72000), {}, 0},
      {"falling", falling, {}, 0},
      {"scattered with repeats", mixed, {}, 0},
      {"with free entries", mixed, {}, 40},
      {"after members", {9, 3, 12, 3, 40}, {5, 30}, 0},
      {"many after many members", mixed, run(1, 1301, 2), 40},
      {"many after members of a rising run", mixed, run(200, 900), 0},
      {"many beyond the members", run(1, 700), run(701, 1400), 0},
      {"many after a packed set", mixed, run(2, 1301, 2), 0, true},
      {"all held by a packed set", run(100, 300), run(1, 1301), 0, true},
      {"many as keys", {}, run(1, 1301, 3), 0, false, 0},
  };
  std::vector<Esetcase> all(std::begin(cases), std::end(cases));
  for (const hxint e : mixed) all.back().es.push_back(setkey(e));
  sameasonebyone(all, esetaddinorder, esetadd);
}
TEST_F(Sets, ElementsRemovedAtOnceAreRemovedOneByOne) {
  const Esetcase cases[] = {
      {"few", {9, 3, 12, 3, 40}, run(1, 50), 0},
      {"scattered from a rising run", scattered(2000, 1301), run(1, 1500), 0},
      {"the upper part of a rising run", run(500, 1500), run(1, 1500), 10},
      {"from scattered members", run(1, 1301, 2), scattered(1301, 1301), 0},
      {"from a packed set", scattered(900, 1301), run(1, 1301), 0, true},
      {"none held", run(2000, 2500), run(1, 1500), 0},
      {"members numbered far above the rest", run(1, 400), {1, 2, 3, 900000000, 5, 6, 7}, 0},
      {"numbers not positive", {0, -4, 3, 5}, run(1, 100), 0},
      {"as keys", {}, run(1, 1500), 0, false, 0},
  };
  std::vector<Esetcase> all(std::begin(cases), std::end(cases));
  for (const hxint e : scattered(2000, 1301)) all.back().es.push_back(setkey(e));
  all[6].es.push_back(900000000);
  for (hxint q = 0; q < 100; ++q) all[7].es.push_back(q);
  sameasonebyone(all, esetdelmany, esetdel);
}

// The keys of an element set come in the writers' walk order, whatever the
// tree's shape: small, bushy and deep below its first levels (whose
// subtrees are walked apart), one long branch, packed.
TEST_F(Sets, ElementKeysInTheWalkOrder) {
  struct Case {
    const char* what;
    std::vector<hxint> es;
    bool atonce, packed;
  };
  std::vector<hxint> falling = run(1, 3000);
  std::reverse(falling.begin(), falling.end());
  const Case cases[] = {
      {"small", {9, 3, 12, 40, 5}, false, false},
      {"many scattered, added at once", scattered(20000, 30011), true, false},
      {"many scattered, one by one", scattered(5000, 6007), false, false},
      {"one long branch", falling, false, false},
      {"packed", run(1, 5000), true, true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(wainit(400000));
    setsinit();
    hxint n = 0;
    esetfind("s", n);
    if (c.packed) {
      std::vector<hxint> es = c.es;
      esetaddmany(n, 2, es, 1);
    } else if (c.atonce) {
      esetaddinorder(n, 2, c.es, 1);
    } else {
      for (const hxint e : c.es) esetadd(n, 2, e, 1);
    }
    std::vector<hxint> want;
    for (const hxint e : esetentries(n, 2)) want.push_back(esetentryword(e, 1));
    EXPECT_GT(want.size(), 4u) << c.what;
    EXPECT_EQ(esetkeys(n, 2), want) << c.what;
  }
}

// Entries that removals at once put onto the free list are taken again by
// adds at once in the list's order, as adds one by one take them, also when
// one-by-one adds and removals changed the list in between: its head the
// same entry, but linked on to another one.
TEST_F(Sets, EntriesFreedAtOnceAreTakenAgainInTheirOrder) {
  struct Between {
    const char* what;
    std::vector<hxint> add, del;  // one by one, in turn
  };
  const Between cases[] = {
      {"nothing", {}, {}},
      {"one taken", {5000}, {}},
      {"two taken, the first given back", {5000, 5001}, {5000}},
      {"two taken, both given back", {5000, 5001}, {5001, 5000}},
      {"others freed", {}, {1, 3, 5}},
  };
  const std::vector<hxint> del = scattered(700, 1301), add = scattered(900, 1500, 3);
  for (const Between& c : cases) {
    const Esetcase base{c.what, {}, run(1, 1301), 20};
    auto between = [&](hxint n) {
      for (const hxint e : c.add) esetadd(n, 5, e, 1);
      for (const hxint e : c.del) esetdel(n, 5, e, 1);
    };
    const std::vector<hxint> a = esetafter(base, [&](hxint n) {
      esetdelmany(n, 5, del, 1);
      between(n);
      esetaddinorder(n, 5, add, 1);
    });
    const std::vector<hxint> b = esetafter(base, [&](hxint n) {
      for (const hxint e : del) esetdel(n, 5, e, 1);
      between(n);
      for (const hxint e : add) esetadd(n, 5, e, 1);
    });
    EXPECT_EQ(a, b) << c.what;
  }
}
TEST_F(Sets, ElementsAddedAtOnceArePacked) {
  struct Case {
    const char* what;
    hxint m;                      // elements 3, 6, ... 3m
    std::vector<hxint> add, del;  // then added, then removed, one by one
    bool andodd = false;          // then only the odd numbers kept
  } cases[] = {
      {"64 as built", 64, {}, {}},
      {"1000 as built", 1000, {}, {}},
      {"held or absent added", 777, {3, 300, 2331, 1, 2, 4000, 1500}, {}},
      {"removed", 200, {}, {300, 3, 600, 301, 150}},
      {"added and removed", 99, {5, 7, 298, 1}, {297, 5, 150, 3}},
      {"odd kept", 130, {1}, {}, true},
  };
  for (const Case& c : cases) {
    for (const bool bits : {false, true}) {
      setsinit();
      hxint n = 0;
      esetfind("p", n);
      std::vector<hxint> keys;
      std::vector<hxint> add;
      std::vector<std::uint64_t> map;
      for (hxint q = 1; q <= c.m; ++q) {
        keys.push_back(setkey(3 * q));
        add.push_back(3 * q);
        esetmark(map, 3 * q);
      }
      const hxint before = walen(wa::elemsetmass);
      if (bits) esetaddbits(n, 2, map);
      else esetaddmany(n, 2, add, 1);
      EXPECT_LE(walen(wa::elemsetmass), before + c.m + 2) << c.what << ": one word a member";
      Treemodel model(keys);
      for (const hxint e : c.add) {
        esetadd(n, 2, e, 1);
        model.add(setkey(e));
      }
      for (const hxint e : c.del) {
        esetdel(n, 2, e, 1);
        model.del(setkey(e));
      }
      if (c.andodd) {
        std::vector<std::int64_t> odd(static_cast<std::size_t>(3 * c.m / 64 + 2), 0);
        for (hxint e = 1; e <= 3 * c.m; e += 2) bfput1(odd.data(), e - 1, 1);
        esetandbits(n, odd.data(), 2);
        for (hxint q = 2; q <= 3 * c.m; q += 2) model.del(setkey(q));
      }
      const std::vector<hxint> want = model.walk();
      std::vector<hxint> got;
      for (const hxint e : esetentries(n, 2)) got.push_back(esetentryword(e, 1));
      EXPECT_EQ(got, want) << c.what << (bits ? " marked" : " given");
      hxint counts[esetkinds];
      esetcount(n, counts);
      EXPECT_EQ(counts[1], static_cast<hxint>(want.size())) << c.what;
      ASSERT_GE(esetroot(n, 2), 0) << c.what;
      EXPECT_EQ(esetentryword(esetroot(n, 2), 1), want.front()) << c.what;
      for (hxint e = 0; e <= 3 * c.m + 4; ++e)
        EXPECT_EQ(esetmiss(n, 2, e, 1), std::find(want.begin(), want.end(), setkey(e)) == want.end() ? 1 : 0)
            << c.what << ": " << e;
      // A copy and a move keep the walk.
      hxint copy = 0, moved = 0;
      esetfind("copy", copy);
      esetfind("moved", moved);
      esetcopy(copy, n);
      esetmove(moved, copy);
      got.clear();
      for (const hxint e : esetentries(moved, 2)) got.push_back(esetentryword(e, 1));
      EXPECT_EQ(got, want) << c.what << ": copied";
      EXPECT_LT(esetroot(copy, 2), 0) << c.what;
      esetempty(moved, 0);
      esetempty(n, 0);
      esetcount(n, counts);
      EXPECT_EQ(counts[1], 0);
      EXPECT_LT(esetroot(n, 2), 0);
      if (c.add.empty() && c.del.empty() && !c.andodd) {
        EXPECT_EQ(walen(wa::elemsetmass), before) << c.what << ": the words given back";
      }
    }
  }
}

// Many faces added at once to an empty set make the balanced tree of their
// keys in order, whatever bytes the keys differ in (negative ones too), a
// face whose key an earlier one has left out: the writers' walk is that
// tree's pre-order.
TEST_F(Sets, FacesAddedAtOnceMakeTheBalancedTree) {
  struct Case {
    const char* what;
    hxint kind, keymode;
    std::vector<Fsetmember> add;
  } cases[] = {
      {"2000 shell faces, numbers", 1, 1, {}},
      {"700 keys across the sign and high bytes, with repeats", 2, 0, {}},
      {"600 brick faces, some with second keys", 2, 0, {}},
  };
  for (hxint e = 2000; e >= 1; --e) cases[0].add.push_back({2 * e + 1, 0, {e, e, e, e}});
  for (hxint q = 0; q < 700; ++q)
    cases[1].add.push_back({(q * 7919) % 701 - 350 + (q % 3 == 0 ? hxint{1} << 40 : 0), 0, {q, q, q, q}});
  for (hxint q = 0; q < 40; q += 4) cases[1].add.push_back(cases[1].add[static_cast<std::size_t>(q)]);
  for (hxint q = 600; q >= 1; --q) cases[2].add.push_back({10 * q + 1, q % 2 == 0 ? 10 * q + 2 : 0, {q, q, q, q}});
  for (const Case& c : cases) {
    setsinit();
    hxint n = 0;
    fsetfind("f", n);
    std::vector<hxint> keys;
    for (const Fsetmember& f : c.add) {
      const hxint key = c.keymode == 1 ? setkey(f.key) : f.key;
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
    const std::vector<hxint> want = Treemodel(keys).walk();
    std::vector<Fsetmember> add = c.add;
    fsetaddmany(n, c.kind, add, c.keymode);
    std::vector<hxint> got, nodes;
    for (const hxint e : fsetentries(n, c.kind)) {
      got.push_back(fsetentryword(e, 1));
      nodes.push_back(fsetentryword(e, c.kind == 2 ? 5 : 4));
    }
    EXPECT_EQ(got, want) << c.what;
    // Each key with the nodes of the first face given with it.
    for (std::size_t q = 0; q < got.size() && q < nodes.size(); ++q) {
      const auto first = std::find_if(c.add.begin(), c.add.end(), [&](const Fsetmember& f) {
        return (c.keymode == 1 ? setkey(f.key) : f.key) == got[q];
      });
      ASSERT_NE(first, c.add.end());
      EXPECT_EQ(nodes[q], first->nodes[0]) << c.what << ": " << got[q];
    }
  }
}

// Many nodes appended at once to an empty set are kept one word each, in
// their order; every later change (one-by-one adds at either end, a removal,
// "-" and "and" through a map, appending sets to each other) leaves the
// order a list of linked entries would have, a cursor part way through
// goes on from the same member, and the set emptied gives its words back.
TEST_F(Sets, NodesAppendedAtOnceArePacked) {
  enum Op { none, add, addfirst, addtail, del, delabsent, keep, drop, appendto, appendfrom, clear };
  struct Case {
    const char* what;
    hxint m;  // nodes 2, 4, ... 2m, handed over whole or in pieces
    Op op;
    std::vector<hxint> want;  // the members after op beyond those given (empty: the given ones)
  } cases[] = {
      {"64 as put", 64, none, {}},        {"500 as put", 500, none, {}},
      {"added", 100, add, {}},            {"added first", 100, addfirst, {}},
      {"added at the cursor", 70, addtail, {}}, {"removed", 90, del, {}},
      {"absent removed", 90, delabsent, {}}, {"kept by a map", 120, keep, {}},
      {"taken away by a map", 120, drop, {}}, {"appended to a set", 80, appendto, {}},
      {"a set appended", 80, appendfrom, {}}, {"cleared", 80, clear, {}},
  };
  for (const Case& c : cases) {
    // Whole, in pieces, and in pieces into room for more than are put.
    for (const int form : {0, 1, 2}) {
      const bool pieces = form > 0;
      setsinit();
      hxint n = 0, other = 0, st = 0;
      nsetfind("many", n, st);
      nsetfind("few", other, st);
      nsetaddtail(other, 7);
      nsetaddtail(other, 9);
      std::vector<hxint> given;
      for (hxint q = 1; q <= c.m; ++q) given.push_back(2 * q);
      const hxint before = walen(wa::nodeset119);
      if (pieces) {
        Nsettail tail(n, form == 2 ? c.m + 45 : c.m, form == 2);
        tail.put(given.data(), 5);
        tail.put(given.data() + 5, c.m - 5);
        tail.close();
      } else {
        nsetaddtailmany(n, given);
      }
      EXPECT_LE(walen(wa::nodeset119), before + c.m + 2) << c.what << ": one word a member";
      // Half read: the cursor on member m/2.
      nsetrewind(n);
      hxint node = 0;
      for (hxint q = 0; q < c.m / 2; ++q) nsetnext(n, node, st);
      std::vector<hxint> want = given, rest(given.begin() + c.m / 2, given.end());
      std::vector<std::int64_t> map(static_cast<std::size_t>(c.m / 16 + 2), 0);
      for (hxint q = 3; q <= c.m; q += 3) bfput1(map.data(), 2 * q - 1, 1);
      auto bymap = [&](std::vector<hxint>& v, bool in) {
        std::erase_if(v, [&](hxint x) { return (x % 6 == 0) != in; });
      };
      const hxint len = walen(wa::nodeset119);
      switch (c.op) {
        case none: break;
        case add: nsetadd(n, 1), want.push_back(1), rest.push_back(1); break;
        case addfirst: nsetaddfirst(n, 1), want.insert(want.begin(), 1); break;
        case addtail: {
          // The cursor at the end: the append comes after the last member.
          for (hxint q = c.m / 2; q < c.m; ++q) nsetnext(n, node, st);
          nsetaddtail(n, 3);
          want.push_back(3);
          rest = {3};  // the cursor on the node appended
          break;
        }
        case del:
          nsetdel(n, 2 * (c.m / 2 + 1));  // the member under the cursor
          nsetdel(n, 2);
          std::erase(want, 2 * (c.m / 2 + 1));
          std::erase(want, 2);
          rest.erase(rest.begin());
          break;
        case delabsent:
          nsetdel(n, 3);
          EXPECT_EQ(walen(wa::nodeset119), len) << c.what << ": still packed";
          break;
        case keep: nsetkeepbits(n, map.data(), 1), bymap(want, true), bymap(rest, true); break;
        case drop: nsetkeepbits(n, map.data(), 0), bymap(want, false), bymap(rest, false); break;
        case appendto:
          nsetappend(other, n);
          want.insert(want.begin(), {7, 9});
          EXPECT_TRUE(nsetisempty(n));
          std::swap(n, other);
          rest = {};
          break;
        case appendfrom:
          // The append leaves the cursor at the end: readers rewind.
          nsetappend(n, other), want.insert(want.end(), {7, 9}), rest = {};
          break;
        case clear:
          nsetclear(n);
          EXPECT_TRUE(nsetisempty(n));
          EXPECT_EQ(walen(wa::nodeset119), before) << c.what << ": the words given back";
          want = rest = {};
          break;
      }
      if (c.op != appendto && c.op != clear) {
        std::vector<hxint> after;
        for (nsetnext(n, node, st); st == 0 && after.size() < 10000; nsetnext(n, node, st)) after.push_back(node);
        EXPECT_EQ(after, rest) << c.what << " form " << form << ": from the cursor on";
      }
      EXPECT_EQ(nodes(n), want) << c.what << " form " << form;
      hxint count = 0;
      nsetcount(n, count);
      EXPECT_EQ(count, static_cast<hxint>(want.size())) << c.what;
      EXPECT_EQ(nsetisempty(n), want.empty()) << c.what;
      std::vector<std::int64_t> bits(static_cast<std::size_t>(c.m / 32 + 2), 0);
      nsetbits(bits.data(), n, 1);
      for (const hxint x : want) EXPECT_EQ(bfget1(bits.data(), x - 1), 1) << c.what << ": " << x;
      // Appended after the changes, a node comes last.
      nsetaddtail(n, 2 * c.m + 1);
      want.push_back(2 * c.m + 1);
      EXPECT_EQ(nodes(n), want) << c.what << ": appended after";
    }
  }
}

// A cursor on a member that a map takes away goes on to the next one kept,
// so that an append from it reaches the set.
TEST_F(Sets, NodesTakenAwayByAMapUnderTheCursor) {
  hxint n = 0, st = 0;
  nsetfind("n", n, st);
  for (const hxint x : {5, 6, 7}) nsetaddtail(n, x);  // the cursor on 7
  std::vector<std::int64_t> map(1, 0);
  bfput1(map.data(), 7 - 1, 1);
  nsetkeepbits(n, map.data(), 0);
  nsetaddtail(n, 8);
  hxint other = 0;
  nsetfind("other", other, st);
  nsetaddtail(other, 1);
  EXPECT_EQ(nodes(n), (std::vector<hxint>{5, 6, 8}));
  EXPECT_EQ(nodes(other), (std::vector<hxint>{1}));
}

TEST_F(Sets, NodesAppendedAtOnceKeepTheirOrder) {
  hxint n = 0, st = 0;
  nsetfind("n", n, st);
  // The last member deleted under the cursor of the appends: its entry is
  // taken again by the next append, which must not link the set to itself.
  nsetaddtail(n, 4);
  nsetaddtail(n, 8);
  nsetdel(n, 8);
  nsetaddtail(n, 3);
  EXPECT_EQ(nodes(n), (std::vector<hxint>{4, 3}));
  nsetdel(n, 3);
  nsetaddtailmany(n, {9, 2, 6});
  EXPECT_EQ(nodes(n), (std::vector<hxint>{4, 9, 2, 6}));
  EXPECT_FALSE(nsetisempty(n));
  hxint m = 0;
  nsetfind("m", m, st);
  EXPECT_TRUE(nsetisempty(m));
  nsetmove(m, n);
  EXPECT_TRUE(nsetisempty(n));
  nsetaddtail(n, 1);
  EXPECT_EQ(nodes(n), (std::vector<hxint>{1})) << "no cursor left in the entries moved away";
  EXPECT_EQ(nodes(m), (std::vector<hxint>{4, 9, 2, 6}));
  // Handed over in pieces, two of the entries freed before taken first:
  // the order is the order given, and the array grows by the rest only.
  nsetdel(m, 9);
  nsetdel(m, 2);
  const hxint len = walen(wa::nodeset119);
  Nsettail tail(m, 5);
  const hxint first[2] = {11, 12}, rest[3] = {13, 14, 15};
  tail.put(first, 2);
  tail.put(rest, 0);
  tail.put(rest, 3);
  tail.close();
  EXPECT_EQ(nodes(m), (std::vector<hxint>{4, 6, 11, 12, 13, 14, 15}));
  EXPECT_EQ(walen(wa::nodeset119), len + 2 * 3);
  Nsettail none(m, 0);
  none.close();
  nsetaddtail(m, 16);
  EXPECT_EQ(nodes(m), (std::vector<hxint>{4, 6, 11, 12, 13, 14, 15, 16})) << "the cursor at the last one put";
  // Room for more than are put: the room of those not put comes back, the
  // entries freed before as entries free again, the array's end cut off.
  nsetdel(m, 11);
  nsetdel(m, 13);
  nsetdel(m, 15);
  const hxint cut = walen(wa::nodeset119);
  // Put of 6: 2 (of the 3 free entries), none (1 free), 4 (1 free, 3 new).
  const hxint puts[3][2] = {{2, 0}, {0, 0}, {4, 3}};
  for (const auto& p : puts) {
    Nsettail some(m, 6, true);
    const hxint more[4] = {21, 22, 23, 24};
    some.put(more, p[0]);
    some.close();
    EXPECT_EQ(walen(wa::nodeset119), cut + 2 * p[1]) << p[0] << " put of 6";
  }
  EXPECT_EQ(nodes(m), (std::vector<hxint>{4, 6, 12, 14, 16, 21, 22, 21, 22, 23, 24}));
  nsetaddtail(m, 25);
  EXPECT_EQ(nodes(m).back(), 25) << "the cursor at the last one put";
}

}  // namespace

namespace {

using namespace hx;

// 1 + the entries on the longest path from the root: what the depth
// counter must cover.
hxint treedepth(hxint e) {
  if (e < 0) return 0;
  return 1 + std::max(treedepth(esetentryword(e, 2)), treedepth(esetentryword(e, 3)));
}

TEST_F(Sets, RemovalsThatSinkASubtreeRaiseTheDepthCounter) {
  hxint n = 0;
  esetfind("deep", n);
  // Keys in an order that gives the root a left subtree with a long right
  // spine: each removal of a root with two children hangs the right
  // subtree at the spine's end.
  for (hxint k = 100; k <= 140; k += 10) esetadd(n, 2, setkey(k), 1);
  for (hxint k = 50; k < 100; k += 5) esetadd(n, 2, setkey(k), 1);
  for (hxint k = 40; k > 0; --k) esetadd(n, 2, setkey(k), 1);
  for (int round = 0; round < 8; ++round) {
    const hxint before = setcounts.edepth, root = esetroot(n, 2);
    ASSERT_GE(root, 0);
    const bool both = esetentryword(root, 2) >= 0 && esetentryword(root, 3) >= 0;
    esetdel(n, 2, esetentryword(root, 1), 0);
    if (both) {
      EXPECT_GT(setcounts.edepth, before) << round;
    }
    EXPECT_GE(setcounts.edepth, treedepth(esetroot(n, 2)) + 1) << round;
  }
  // The same for the face trees.
  hxint f = 0;
  fsetfind("deep", f);
  const hxint nd[4] = {1, 2, 3, 4};
  for (hxint k : {50, 30, 40, 45, 48, 70, 60, 80}) fsetadd(f, 1, k, 0, 0, nd);
  const hxint before = setcounts.fdepth;
  fsetdel(f, 1, 50, 0, 0);
  EXPECT_EQ(setcounts.fdepth, before + 4);  // the spine 30, 40, 45, 48
}

TEST_F(Sets, RelinkingLeavesTheCursorsAtTheEnd) {
  hxint p = 0, q = 0, st = 0;
  nsetfind("p", p, st);
  nsetfind("q", q, st);
  for (hxint v : {1, 2}) nsetadd(p, v);
  for (hxint v : {7, 8, 9}) nsetadd(q, v);
  hxint node = 0;
  nsetrewind(p);
  nsetrewind(q);
  nsetnext(q, node, st);  // q's cursor on its second member
  nsetappend(p, q);
  node = -5;
  nsetnext(q, node, st);
  EXPECT_EQ(st, 1);
  nsetnext(p, node, st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(node, -5);
  EXPECT_EQ(nodes(p), (std::vector<hxint>{1, 2, 7, 8, 9}));
  // A move leaves both at the end too; a clear as well.
  nsetmove(q, p);
  nsetnext(q, node, st);
  EXPECT_EQ(st, 1);
  nsetnext(p, node, st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(nodes(q), (std::vector<hxint>{1, 2, 7, 8, 9}));
  nsetrewind(q);
  nsetclear(q);
  nsetnext(q, node, st);
  EXPECT_EQ(st, 1);
  // An append at a cursor at the end of a set that is not empty walks from
  // its head: no member is lost.
  nsetadd(q, 4);
  nsetadd(q, 5);
  nsetaddtail(q, 6);
  EXPECT_EQ(nodes(q), (std::vector<hxint>{4, 5, 6}));
}

TEST_F(Sets, ServicesOfTheReadersAndWriters) {
  EXPECT_EQ(fsetmaxcount(), 0);
  EXPECT_EQ(fsetmaxnodes(), 0);
  EXPECT_EQ(esetmaxnum(), 0);
  hxint e = 0;
  for (const char* name : {"BR12", "SH7", "15", "BR", "SH7a", "beams"}) esetfind(name, e);
  EXPECT_EQ(esetmaxnum(), 15);
  // A temporary set (a name that begins with a blank) spells no number.
  esetfind("      99", e);
  EXPECT_EQ(esetmaxnum(), 15);
  hxint f = 0, g = 0, t = 0;
  fsetfind("20", f);
  fsetfind("25.7", g);
  EXPECT_EQ(fsetmaxnum(), 25);  // a real truncated
  const hxint a[4] = {1, 2, 3, 4}, b[4] = {3, 4, 5, 6}, c[9] = {6, 7, 8, 9, 10, 11, 12, 13, 14};
  fsetadd(f, 2, 8 * 1 + 1, 0, 1, a);
  fsetadd(f, 2, 8 * 2 + 1, 0, 1, b);
  fsetadd(f, 3, 2 * 1, 0, 1, c);
  // A temporary set does not count.
  fsetfind(" tmp", t);
  for (hxint k = 1; k <= 9; ++k) fsetadd(t, 1, 2 * k, 0, 1, a);
  EXPECT_EQ(fsetmaxcount(), 3);
  EXPECT_EQ(fsetmaxnodes(), 16);
  // The nodes of the set, each once: 1..6 of the brick faces, 6..13 of the
  // shell's 8 (its ninth word is not a corner or mid-side node).
  parmset(parm::nodesize, 20);
  std::vector<std::uint64_t> map;
  EXPECT_EQ(fsetnodemap(1, f, nullptr, map), 13);
  EXPECT_EQ(map[0], (std::uint64_t{1} << 13) - 1);
  EXPECT_EQ(fsetnodemap(1, t, nullptr, map), 0);
  // Through a numbering onto fewer node numbers.
  parmset(parm::lastnode, 3);
  std::vector<hxint> num(20);
  for (hxint r = 1; r <= 20; ++r) num[static_cast<std::size_t>(r - 1)] = (r + 1) / 2;
  EXPECT_EQ(fsetnodemap(0, f, num.data(), map), 3);
}

TEST_F(Sets, NodeListingCountsAndReservedRoom) {
  hxint n = 0, st = 0;
  nsetfind("n", n, st);
  for (hxint r : {1, 2, 3, 2, 4}) nsetadd(n, r);
  // Rows 1 and 2 carry node 1, rows 3 and 4 node 2.
  const hxint numbers[4] = {1, 1, 2, 2};
  EXPECT_EQ(nsetdistinct(n, numbers, 4), 2);
  const hxint len118 = walen(wa::nodeset118), len119 = walen(wa::nodeset119);
  const hxint cap119 = core::arraydir.cap[wa::nodeset119];
  nsetreserve();
  EXPECT_EQ(walen(wa::nodeset118), len118);
  EXPECT_EQ(walen(wa::nodeset119), len119);
  EXPECT_GE(core::arraydir.cap[wa::nodeset119], len119 + 2 * 5 + 4);
  EXPECT_GE(core::arraydir.cap[wa::nodeset119], cap119);
  EXPECT_GE(core::arraydir.cap[wa::nodeset118], len118 + 30);
}

TEST_F(Sets, DeletionByKindClearsTheName) {
  hxint e = 0, n = 0, st = 0;
  esetfind("gone", e);
  esetadd(e, 1, 3, 1);
  esetdelete("gone");
  EXPECT_EQ(esetlookup("gone"), 0);
  EXPECT_TRUE(esettemporary(e));
  nsetfind("gone", n, st);
  nsetadd(n, 1);
  nsetremove("gone");
  EXPECT_EQ(nsetlookup("gone"), 0);
  EXPECT_EQ(waint(wa::nodeset118, 4 * (n - 1) + 1), 0);
  EXPECT_EQ(waint(wa::nodeset118, 4 * (n - 1) + 2), 0);
  EXPECT_TRUE(nodes(n).empty());
}

}  // namespace
