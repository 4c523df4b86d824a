// Deleting elements of the merged mesh: the renumbering rule, the brick file
// closed up with the faces a deleted brick leaves exterior, the part ranges
// of the bricks and of their flagged faces, the conditions that name
// bricks, element sets, and the active-node pass (inactive nodes leave the
// numbering, their conditions and the node sets).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/mergedmesh.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "merge/mesh/deletion.h"
#include "merge/mesh/gather.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

TEST(Deletion, RenumberingRule) {
  const std::vector<hxint> del = {3, 5, 9};
  struct Case {
    hxint e, want;
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 0}, Case{4, 3}, Case{5, 0}, Case{6, 4}, Case{8, 6},
                       Case{9, 0}, Case{10, 7}, Case{100, 97}})
    EXPECT_EQ(delrenum(del, c.e), c.want) << c.e;
  EXPECT_EQ(deletedmat(1), -19999);
  EXPECT_EQ(deletedmat(20000), 0);
  // A material above 20000 would stay positive when lowered.
  EXPECT_EQ(deletedmat(20001), -40001);
}

std::vector<std::array<hxint, 10>> bricks() {
  std::vector<std::array<hxint, 10>> b(static_cast<std::size_t>(scrstate.br8.count));
  if (!b.empty()) scrbr8copy(1, scrstate.br8.count, b[0].data());
  return b;
}

hxint flagged(const std::vector<std::array<hxint, 10>>& b) {
  hxint n = 0;
  for (const auto& r : b) n += std::popcount(static_cast<std::uint64_t>(r[Br8w::flags] & 63));
  return n;
}

TEST(Deletion, BricksOfTwoParts) {
  Meshfixture m;
  m.block(2, 2, 2, {0, 0, 0}, 1.0, 1);
  m.block(1, 1, 1, {5, 0, 0}, 1.0, 1);
  Meshfixture::load();
  ASSERT_EQ(scrstate.br8.count, 9);
  // No face flagged to start with, so that the flags gained show alone.
  for (hxint r = 1; r <= 9; ++r) {
    hxint rec[10];
    scrbr8getn(r, rec);
    rec[Br8w::flags] = 0;
    scrbr8upd(r, rec);
  }
  meshset(&Meshcounts::nlinface, 0);
  for (const hxint p : {1, 2}) {
    setpartint(p, Partint::firstlinface, 1);
    setpartint(p, Partint::lastlinface, 0);
  }
  // A face condition on brick 9 and one on brick 2, and an element set.
  hxint fc[17] = {};
  fc[Fc4w::mat] = -1;
  fc[Fc4w::brick] = 9;
  scrfc4put(fc);
  fc[Fc4w::brick] = 2;
  scrfc4put(fc);
  // And a flow boundary face on each.
  fc[Fc4w::mat] = fc4flowbc;
  scrfc4put(fc);
  fc[Fc4w::brick] = 9;
  scrfc4put(fc);
  hxint set = 0;
  esetfind("a       ", set);
  esetfind("b       ", set);
  for (const hxint e : {1, 2, 5, 9}) esetadd(set, 2, e, 1);

  // Brick 2 (i = 1, j = 0, k = 0) goes: the faces it shared with bricks 1
  // (its x+ face, flag 1), 4 (y-, flag 8) and 6 (z-, flag 32) become
  // exterior, the bricks behind it moving down one.
  delelements(Delkind::brick8, {2});
  const auto b = bricks();
  ASSERT_EQ(b.size(), 8u);
  EXPECT_EQ(mesh.nbrick8, 8);
  EXPECT_EQ(mesh.nlinface, 3);
  EXPECT_EQ(flagged(b), 3);
  EXPECT_EQ(b[0][Br8w::flags], 1);
  EXPECT_EQ(b[2][Br8w::flags], 8);
  EXPECT_EQ(b[4][Br8w::flags], 32);
  // Part 1 holds bricks 1-7, part 2 brick 8.
  EXPECT_EQ(partint(1, Partint::lastbrick8), 7);
  EXPECT_EQ(partint(2, Partint::firstbrick8), 8);
  EXPECT_EQ(partint(2, Partint::lastbrick8), 8);
  // The flagged faces are all part 1's; part 2's range follows.
  EXPECT_EQ(partint(1, Partint::lastlinface), 3);
  EXPECT_EQ(partint(2, Partint::firstlinface), 4);
  EXPECT_EQ(partint(2, Partint::lastlinface), 3);
  // The conditions on brick 9 name brick 8; those on brick 2 are off.
  scrfc4rew();
  scrfc4get(fc);
  EXPECT_EQ(fc[Fc4w::brick], 8);
  EXPECT_EQ(fc[Fc4w::mat], -1);
  scrfc4get(fc);
  EXPECT_EQ(fc[Fc4w::mat], -20001);
  scrfc4get(fc);
  EXPECT_EQ(fc[Fc4w::mat], fc4flowbc - 20000);
  scrfc4get(fc);
  EXPECT_EQ(fc[Fc4w::mat], fc4flowbc);
  EXPECT_EQ(fc[Fc4w::brick], 8);
  // The set keeps 1, 4 (was 5) and 8 (was 9).
  std::vector<hxint> members(8, 0);
  hxint got = 0;
  esetmembers(set, 2, members.data(), got, 8);
  members.resize(static_cast<std::size_t>(got));
  std::sort(members.begin(), members.end());
  EXPECT_EQ(members, (std::vector<hxint>{1, 4, 8}));

  // The active-node pass: the nodes of brick 2 that no other brick uses
  // (its corner at x = 2, y = 0, z = 0, node 3) leave the numbering; the
  // pictures' display lists hold the three faces flagged now.
  afterdeletion();
  EXPECT_EQ(elemlists.f1, 3);
  EXPECT_FALSE(nodeactive(3));
  EXPECT_TRUE(nodeactive(2));
  EXPECT_EQ(parmget(parm::lastnode), 27 + 8 - 1);
  EXPECT_EQ(Meshfixture::mergedof(3), 0);
  EXPECT_EQ(Meshfixture::mergedof(4), 3);
}

// A block large enough for the work threads, every seventh brick deleted:
// a kept brick gains the flags of exactly the faces it shared with a
// deleted one (found here by sorting the deleted bricks' faces), the same
// on one thread and on eight.
TEST(Deletion, BricksOnTheWorkThreads) {
  std::vector<std::array<hxint, 10>> first;
  for (const hxint threads : {1, 8}) {
    setworkthreads(threads);
    Meshfixture m;
    m.block(50, 40, 35, {0, 0, 0}, 1.0, 1);
    Meshfixture::load();
    const auto before = bricks();
    ASSERT_EQ(before.size(), 70000u);
    std::vector<hxint> del;
    for (hxint e = 7; e <= 70000; e += 7) del.push_back(e);
    auto key = [](const std::array<hxint, 10>& r, int f) {
      std::array<hxint, 4> k{};
      for (int q = 0; q < 4; ++q) k[static_cast<std::size_t>(q)] = r[static_cast<std::size_t>(brickfacecorners[f][q] - 1)];
      std::sort(k.begin(), k.end());
      return k;
    };
    std::vector<std::array<hxint, 4>> gonefaces;
    for (const hxint e : del)
      for (int f = 0; f < 6; ++f) gonefaces.push_back(key(before[static_cast<std::size_t>(e - 1)], f));
    std::sort(gonefaces.begin(), gonefaces.end());
    delelements(Delkind::brick8, del);
    const auto after = bricks();
    ASSERT_EQ(after.size(), 70000u - del.size());
    std::size_t wrong = 0, gained = 0;
    for (std::size_t r = 0, e = 0; e < before.size(); ++e) {
      if ((e + 1) % 7 == 0) continue;
      hxint want = before[e][Br8w::flags];
      for (int f = 0; f < 6; ++f)
        if (std::binary_search(gonefaces.begin(), gonefaces.end(), key(before[e], f))) want |= hxint{1} << f;
      gained += std::popcount(static_cast<std::uint64_t>((want & ~before[e][Br8w::flags]) & 63));
      wrong += after[r++][Br8w::flags] != want;
    }
    EXPECT_EQ(wrong, 0u) << threads;
    EXPECT_GT(gained, 50000u) << threads;
    if (first.empty()) first = after;
    EXPECT_EQ(after, first) << threads;
  }
  setworkthreads(0);
}

TEST(Deletion, InactiveNodesLoseTheirConditions) {
  Meshfixture m;
  m.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  m.points({{5, 5, 5}});
  Meshfixture::load();
  // A constraint on the loose node 9, which no element uses, and a time
  // history of brick 1, whose word 1 is a brick number, not a node.
  hxint nc[10] = {};
  nc[Ncw::node] = 9;
  nc[Ncw::kind] = 1;
  scrncput(nc);
  nc[Ncw::node] = 1;
  nc[Ncw::kind] = nckind::solidhist;
  scrncput(nc);
  // A construction-stage record whose first word is a part number (9, the
  // number of the inactive node): it names no node and keeps its word.
  nc[Ncw::node] = 9;
  nc[Ncw::kind] = nckind::stageremove;
  scrncput(nc);
  // So do a beam deformation and a brick of a flow subdomain (beam 9,
  // brick 9).
  for (const hxint k : {nckind::beamdeform, nckind::subdomain}) {
    nc[Ncw::kind] = k;
    scrncput(nc);
  }
  hxint s = 0, st = 0;
  nsetfind("first   ", s, st);
  nsetfind("second  ", s, st);
  nsetadd(s, 9);
  nsetadd(s, 2);
  activenodepass();
  EXPECT_FALSE(nodeactive(9));
  scrncrew();
  scrncget(nc);
  EXPECT_EQ(nc[Ncw::node], -9 - 20000);
  scrncget(nc);
  EXPECT_EQ(nc[Ncw::node], 1);
  for (int k = 0; k < 3; ++k) {
    scrncget(nc);
    EXPECT_EQ(nc[Ncw::node], 9) << nc[Ncw::kind];
  }
  EXPECT_EQ(nsetmembers("second  "), (std::vector<hxint>{2}));
}

// Numbered springs by a list: a number out of range is reported and the
// others deleted; a node only a deleted spring used becomes inactive.
TEST(Deletion, SpringsByNumber) {
  hxtest::Session s;
  Meshfixture m;
  m.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  m.points({{5, 5, 5}});
  m.points({{6, 5, 5}});
  Meshfixture::load();
  // Spring 1 from node 9 to node 1, spring 2 from node 10 to node 2.
  waensure(wa::springdamp, 28);
  for (hxint w = 1; w <= 28; ++w) wasetint(wa::springdamp, w, 0);
  for (const auto& [base, a, b] : {std::array<hxint, 3>{0, 9, 1}, std::array<hxint, 3>{14, 10, 2}}) {
    wasetint(wa::springdamp, base + 1, 1);
    wasetint(wa::springdamp, base + 2, a);
    wasetint(wa::springdamp, base + 4, 1);
    wasetint(wa::springdamp, base + 5, b);
  }
  s.run("1 3 ;\n", [] { delspdscmd(); });
  EXPECT_NE(s.out.find(" error - illegal spring number"), std::string::npos) << s.out;
  EXPECT_EQ(walen(wa::springdamp), 28);
  EXPECT_EQ(waint(wa::springdamp, 2), 0);
  EXPECT_EQ(waint(wa::springdamp, 16), 10);
  EXPECT_FALSE(nodeactive(9));
  EXPECT_TRUE(nodeactive(10));
  EXPECT_EQ(parmget(parm::lastnode), 9);
}

// The part-phase spring and damper elements keep both their ends active
// (definition words count and before, entry words first and second);
// spddelete changes no spring for a number out of range.
TEST(Deletion, SpringElementEndsStayActive) {
  Meshfixture m;
  m.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  m.points({{5, 5, 5}, {6, 5, 5}, {7, 5, 5}});
  Meshfixture::load();
  // Definition 2 holds the one element, from node 10 to node 9; definition
  // 1 none. Node 11 is used by nothing.
  waensure(wa::springs58, 2 * Spdw::words);
  for (hxint w = 1; w <= 2 * Spdw::words; ++w) wasetint(wa::springs58, w, 0);
  wasetint(wa::springs58, Spdw::words + Spdw::count, 1);
  wasetint(wa::springs58, Spdw::words + Spdw::before, 0);
  waensure(wa::springs59, Spdelemw::words);
  for (hxint w = 1; w <= Spdelemw::words; ++w) wasetint(wa::springs59, w, 0);
  wasetint(wa::springs59, Spdelemw::first, 10);
  wasetint(wa::springs59, Spdelemw::second, 9);
  activenodepass();
  EXPECT_TRUE(nodeactive(9));
  EXPECT_TRUE(nodeactive(10));
  EXPECT_FALSE(nodeactive(11));

  waensure(wa::springdamp, 28);
  for (hxint w = 1; w <= 28; ++w) wasetint(wa::springdamp, w, 7);
  for (const hxint n : {hxint{0}, hxint{-1}, hxint{3}}) spddelete(n);
  for (hxint w = 1; w <= 28; ++w) EXPECT_EQ(waint(wa::springdamp, w), 7) << "word " << w;
  spddelete(2);
  for (hxint w = 1; w <= 28; ++w) EXPECT_EQ(waint(wa::springdamp, w), w <= 14 ? 7 : 0) << "word " << w;
}

}  // namespace
