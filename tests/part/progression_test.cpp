// Index progressions (their reading, shapes, regions, membership and text)
// and regions of reduced indices.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "part/partidx.h"
#include "part/precstore.h"
#include "part/progression.h"
#include "part/regions.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;
using V = std::vector<hxint>;
using Box = std::vector<hxint>;

using hxtest::setpartlists;

// Entries are positions in the reduced partition lists, not full node indices: a negative one is a
// face at that position and 0 breaks the list. The whole table is reset first, so nothing of an
// earlier, longer list remains.
void setprog(const V& i, const V& j, const V& k) {
  part::progtab = Progtab{};
  const V* l[3] = {&i, &j, &k};
  for (int d = 0; d < 3; ++d) {
    part::progtab.n[d] = static_cast<hxint>(l[d]->size());
    for (std::size_t e = 0; e < l[d]->size(); ++e) part::progtab.list[d][e] = (*l[d])[e];
  }
}

std::vector<Box> regions() {
  std::vector<Progregion> r;
  progregions(r);
  std::vector<Box> out;
  for (const Progregion& p : r) out.push_back(Box(p.box, p.box + 6));
  return out;
}

// Two consecutive positive entries span an interval, so 1 3 5 in i gives the volumes 1..3 and
// 3..5, and -1 -3 in all three directions gives two faces per direction, six in all. Separate
// points need the break: -2 0 -4 gives two of them, while -2 -4 still has the shape points but no
// region.
TEST(Progression, ShapesAndRegions) {
  struct Case {
    V i, j, k;
    const char* shape;
    std::vector<Box> boxes;
  } cases[] = {
      {{1, 3, 5}, {1, 2}, {1, 2}, "volumes",
       {{1, 1, 1, 3, 2, 2}, {3, 1, 1, 5, 2, 2}}},
      {{-1, -3}, {-1, -3}, {-1, -3}, "faces",
       {{1, 1, 1, 1, 3, 3}, {3, 1, 1, 3, 3, 3}, {1, 1, 1, 3, 1, 3}, {1, 3, 1, 3, 3, 3},
        {1, 1, 1, 3, 3, 1}, {1, 1, 3, 3, 3, 3}}},
      {{1, 3}, {-2}, {-4}, "edges", {{1, 2, 4, 3, 2, 4}}},
      {{-2, 0, -4}, {-1}, {-1}, "points", {{2, 1, 1, 2, 1, 1}, {4, 1, 1, 4, 1, 1}}},
      {{-2, -4}, {-1}, {-1}, "points", {}},
      {{1, 2, 0, 4, 5}, {1, 2}, {1, 2}, "volumes",
       {{1, 1, 1, 2, 2, 2}, {4, 1, 1, 5, 2, 2}}},
      // Volumes need two consecutive positive entries: a face entry between
      // them leaves only the face.
      {{1, -3, 5}, {1, 2}, {1, 2}, "faces", {{3, 1, 1, 3, 2, 2}}},
      {{1, 3, -3, 5}, {1, 2}, {1, 2}, "volumes",
       {{1, 1, 1, 3, 2, 2}, {3, 1, 1, 3, 2, 2}}},
      {{-2, 2}, {-1, 1}, {-3, 3}, "points", {{2, 1, 3, 2, 1, 3}}},
  };
  for (Case& c : cases) {
    setprog(c.i, c.j, c.k);
    hxint p = 0, e = 0, f = 0, v = 0;
    progkind(p, e, f, v);
    // The highest dimension flagged names the shape, so volumes may come with faces: 1 3 -3 5
    // counts as volumes although one of its two boxes is flat at i 3.
    const std::string shape = v ? "volumes" : f ? "faces" : e ? "edges" : p ? "points" : "none";
    EXPECT_EQ(shape, c.shape) << ::testing::PrintToString(c.i);
    setprog(c.i, c.j, c.k);
    EXPECT_EQ(regions(), c.boxes) << ::testing::PrintToString(c.i);
    setprog(c.i, c.j, c.k);
    // Starts at -1 so that the case without regions shows that progcount writes the 0.
    hxint n = -1;
    progcount(n);
    EXPECT_EQ(n, static_cast<hxint>(c.boxes.size()));
  }
}

TEST(Readprog, DefaultListsAndRangeChecks) {
  Session s;
  // The progression read holds positions in these lists. The empty i field becomes 1 2 0 4 5, with
  // the break kept where the part has it; a lone 0 in j becomes the first and last position, 1 3;
  // the empty k field over the single face becomes -1 1.
  setpartlists({1, 5, 0, 7, 11}, {1, 5, 9}, {-1});
  s.input("in.hx", "; 0 ; ;\n");
  hxint st = -1;
  s.run("", [&] { readprog(st); });
  EXPECT_EQ(st, 0);
  EXPECT_EQ(V(progtab.list[0], progtab.list[0] + progtab.n[0]), (V{1, 2, 0, 4, 5}));
  EXPECT_EQ(V(progtab.list[1], progtab.list[1] + progtab.n[1]), (V{1, 3}));
  EXPECT_EQ(V(progtab.list[2], progtab.list[2] + progtab.n[2]), (V{-1, 1}));
  // The entered copy holds the filled-in list of five entries, not the empty field as typed.
  EXPECT_EQ(progsave.entered.n[0], 5);

  struct Bad {
    const char* text;
    hxint status;
  } bads[] = {{"1 6 ; ; ;", 5}, {"; 1 4 ; ;", 6}, {"3 1 ; ; ;", 1}, {"; 3 -1 ; ;", 2}};
  // The status tells the direction and the kind of refusal: a position past the end (6 of 5 in i,
  // 4 of 3 in j) gives 5 and 6, a descending pair gives 1 and 2.
  for (const Bad& b : bads) {
    Session e;
    setpartlists({1, 5, 0, 7, 11}, {1, 5, 9}, {-1});
    e.input("in.hx", std::string(b.text) + "\n");
    input::msgstate.errmode = 2;
    hxint st2 = -1;
    e.run("", [&] { readprog(st2); });
    EXPECT_EQ(st2, b.status) << b.text;
    EXPECT_NE(e.out.find(" error - index progression out of range"), std::string::npos);
  }
}

TEST(Readprog, RepeatsShiftTheLastUsedOrTheEnteredCopy) {
  Session s;
  setpartlists({1, 5, 9, 13}, {1, 5, 9}, {1, 3});
  s.input("in.hx", "1 2 ; 1 2 ; 1 2 ;\ni 1\ni 1\ni 1\ni 1\nsij\n");
  V after[5];
  s.run("", [&] {
    hxint st = 0;
    readprog(st);
    // The repeat word is a blank-padded field of eight characters, so exactly eight are copied,
    // without a terminator. With + each shift starts from the list last used: 1 2 becomes 2 3,
    // then 3 4.
    std::memcpy(input::picstate.repeatword, "+       ", 8);
    readprog(st);
    after[0] = V(progtab.list[0], progtab.list[0] + 2);
    readprog(st);
    after[1] = V(progtab.list[0], progtab.list[0] + 2);
    // With +o the shift starts from the progression as entered, 1 2, so the same input gives 2 3
    // both times instead of adding up.
    std::memcpy(input::picstate.repeatword, "+o      ", 8);
    readprog(st);
    after[2] = V(progtab.list[0], progtab.list[0] + 2);
    readprog(st);
    after[3] = V(progtab.list[0], progtab.list[0] + 2);
    // Back to +, the base is the 2 3 that the +o repeat left as last used. The entered copy would
    // give 1 2 here, since its i and j lists are equal.
    std::memcpy(input::picstate.repeatword, "+       ", 8);
    readprog(st);
    after[4] = V(progtab.list[1], progtab.list[1] + 2);
  });
  EXPECT_EQ(after[0], (V{2, 3}));
  EXPECT_EQ(after[1], (V{3, 4}));
  EXPECT_EQ(after[2], (V{2, 3}));
  EXPECT_EQ(after[3], (V{2, 3}));
  EXPECT_EQ(after[4], (V{2, 3}));  // sij: the shifted i list became the j list
  EXPECT_EQ(progtab.list[0][0], 1);
}

TEST(Readprog, AShiftOutOfThePartIsRefused) {
  Session s;
  setpartlists({1, 5, 9}, {1, 5}, {1, 3});
  s.input("in.hx", "1 -2 ; ; ;\ni 2\n");
  input::msgstate.errmode = 2;
  hxint st = -1;
  s.run("", [&] {
    readprog(st);
    std::memcpy(input::picstate.repeatword, "+       ", 8);
    readprog(st);
  });
  std::memcpy(input::picstate.repeatword, "        ", 8);
  EXPECT_EQ(st, 1);
  // The shift by 2 would make 3 -4 in a direction of three positions. The refused call leaves the
  // last used copy alone, so a later repeat starts from the accepted list.
  EXPECT_EQ(V(progsave.lastused.list[0], progsave.lastused.list[0] + 2), (V{1, -2}));
}

TEST(Inprog, NodesCellsAndFaces) {
  // The calls below pass the mode, a corner, the extents in i, j and k, then each list with its
  // length; -1 means inside and 0 outside. The zero in il separates the groups 1..3 and 5..6.
  const hxint il[] = {1, 3, 0, 5, 6};
  const hxint jl[] = {-2};
  const hxint kl[] = {1, 4};
  // Mode 1: nodes on entries only.
  EXPECT_EQ(inprog(1, 3, 2, 4, 0, 0, 0, il, 5, jl, 1, kl, 2), -1);
  EXPECT_EQ(inprog(1, 2, 2, 4, 0, 0, 0, il, 5, jl, 1, kl, 2), 0);
  EXPECT_EQ(inprog(1, 3, 2, 4, 1, 0, 0, il, 5, jl, 1, kl, 2), 0);
  // Mode 2: cells within one group; a list beginning with a face entry needs a flat box on it.
  EXPECT_EQ(inprog(2, 2, 2, 1, 1, 0, 1, il, 5, jl, 1, kl, 2), -1);
  EXPECT_EQ(inprog(2, 3, 2, 1, 1, 0, 1, il, 5, jl, 1, kl, 2), 0);  // 3..4 crosses the break
  EXPECT_EQ(inprog(2, 5, 2, 3, 1, 0, 1, il, 5, jl, 1, kl, 2), -1);
  // Differs from the call before only in the extent in j, where the entry -2 demands a flat box.
  EXPECT_EQ(inprog(2, 5, 2, 3, 1, 1, 1, il, 5, jl, 1, kl, 2), 0);
  EXPECT_EQ(inprog(2, 5, 2, 3, 1, 0, 1, il, 5, jl, 1, nullptr, 0), -1);  // empty list passes
  // Other modes: a face group holds only boxes flat on its face entry.
  const hxint fl[] = {1, -3, 5};
  const hxint all[] = {1, 9};
  EXPECT_EQ(inprog(3, 3, 1, 1, 0, 1, 1, fl, 3, all, 2, all, 2), -1);
  EXPECT_EQ(inprog(3, 2, 1, 1, 1, 1, 0, fl, 3, all, 2, all, 2), 0);
  EXPECT_EQ(inprog(3, 2, 1, 1, 1, 1, 1, all, 2, all, 2, all, 2), -1);
  // The form for two directions keeps the same face rule: i 3 with extent 0 lies on -3, i 2..3
  // does not.
  EXPECT_EQ(inprog2(3, 3, 1, 0, 1, fl, 3, all, 2), -1);
  EXPECT_EQ(inprog2(3, 2, 1, 1, 1, fl, 3, all, 2), 0);
}

TEST(Progtext, FullIndicesBreaksAndOverflow) {
  const hxint full[] = {1, 5, 9};
  const hxint list[] = {1, -2, 0, 3};
  char text[40];
  std::memset(text, ' ', 40);
  hxint pos = 0;
  // Positions become full indices with their sign kept, so -2 prints as -5, and 0 stays a break.
  // The count in pos ends at the semicolon, the tenth character.
  progtext(full, list, 4, text, 40, pos);
  EXPECT_EQ(std::string(text, 11), "1 -5 0 9 ; ");
  EXPECT_EQ(pos, 10);
  std::memset(text, ' ', 40);
  // Six characters cannot hold the list: the text stops after -5 and a star takes the last column.
  progtext(full, list, 4, text, 6, pos);
  EXPECT_EQ(std::string(text, 6), "1 -5 *");
  EXPECT_EQ(pos, 6);
  progtext(full, list, 0, text, 6, pos);
  EXPECT_EQ(text[0], ';');
  EXPECT_EQ(pos, 1);
  // A nonzero start shows that pos is set even when the width is 0.
  pos = 7;
  progtext(full, list, 4, text, 0, pos);
  EXPECT_EQ(pos, 0);
}

TEST(Regions, ReadRegionOrderAndLimits) {
  struct Case {
    const char* text;
    hxint mode;
    hxint status;
    Box box;
    const char* said = "";  // the refusal: the index, its direction, the part's range
  } cases[] = {
      {"0 0 0 0 0 0", 0, 0, {1, 1, 1, 3, 4, 5}},
      {"3 1 1 1 4 5", 0, 0, {1, 1, 1, 3, 4, 5}},
      {"3 1 1 1 4 5", 1, 0, {3, 1, 1, 1, 4, 5}},
      {"1 1 1 4 4 5", 0, 1, {}, " error - function index 4 of i is out of range 0 to 3: region indices count"},
      {"-1 1 1 2 2 2", 0, 1, {}, " error - function index -1 of i is out of range 0 to 3"},
      {"1 1 1 3 5 5", 0, 1, {}, " error - function index 5 of j is out of range 0 to 4"},
  };
  // The part has 3, 4 and 5 positions. A 0 selects the whole range, so it is a legal entry and the
  // ranges in the refusals begin there. Mode 0 sorts 3..1 in i into 1..3; mode 1 keeps the order
  // typed.
  for (const Case& c : cases) {
    Session s;
    setpartlists({1, 5, 9}, {1, 3, 5, 7}, {1, 2, 3, 4, 5});
    s.input("in.hx", std::string(c.text) + "\n");
    input::msgstate.errmode = 2;
    hxint st = -1;
    s.run("", [&] { readregion(c.mode, st); });
    EXPECT_EQ(st, c.status) << c.text;
    if (c.status == 0) {
      EXPECT_EQ(Box(idxtab.regin, idxtab.regin + 6), c.box) << c.text;
    } else {
      EXPECT_NE(s.out.find(c.said), std::string::npos) << s.out;
    }
  }
}

TEST(Regions, RepeatsIjkAndCells) {
  Session s;
  setpartlists({1, 5, 9}, {1, 3, 5, 7}, {1, 2, 3, 4, 5});
  // Repeats work on the last used region: ij 1 2 adds 1 to both i indices and 2 to both j indices,
  // turning 1 1 1 2 2 1 into 2 3 1 3 4 1, and sij exchanges i and j to give 3 2 1 4 3 1.
  s.input("in.hx", "1 1 1 2 2 1\nij 1 2\nsij\nij 1 2\n2 0 1\n2 -3 1\n3 1 1\n");
  input::msgstate.errmode = 2;
  Box got[5];
  hxint st[6] = {};
  s.run("resume\n", [&] {
    readregion(0, st[0]);
    std::memcpy(input::picstate.repeatword, "+       ", 8);
    readregion(0, st[1]);
    got[0] = Box(idxtab.regin, idxtab.regin + 6);
    readregion(0, st[2]);
    got[1] = Box(idxtab.regin, idxtab.regin + 6);
    readregion(0, st[3]);  // 3..4 in i leaves the part
    std::memcpy(input::picstate.repeatword, "        ", 8);
    // In readijk a 0 spans its direction, so 2 0 1 is the line j 1..4. In readcell a positive
    // number is the layer up to the next position and a negative one a plane: 2 -3 1 gives i 2..3,
    // j 3, k 1..2.
    readijk(st[4]);
    got[2] = Box(idxtab.regin, idxtab.regin + 6);
    readcell(st[5]);
    got[3] = Box(idxtab.regin, idxtab.regin + 6);
  });
  EXPECT_EQ(got[0], (Box{2, 3, 1, 3, 4, 1}));
  EXPECT_EQ(got[1], (Box{3, 2, 1, 4, 3, 1}));
  EXPECT_EQ(st[3], 1);
  EXPECT_EQ(Box(regsave.lastused, regsave.lastused + 6), (Box{3, 2, 1, 4, 3, 1}));
  EXPECT_EQ(got[2], (Box{2, 1, 1, 2, 4, 1}));
  EXPECT_EQ(got[3], (Box{2, 3, 1, 3, 3, 2}));

  Session t;
  setpartlists({1, 5, 9}, {1, 3, 5, 7}, {1, 2, 3, 4, 5});
  // Three positions in i bound only two layers, so 3 is refused, while -3 would still name a
  // plane.
  t.input("in.hx", "3 1 1\n");
  input::msgstate.errmode = 2;
  hxint cst = -1;
  t.run("", [&] { readcell(cst); });
  EXPECT_EQ(cst, 1);  // no layer beyond the last partition
  EXPECT_NE(t.out.find(" error - function index 3 of i is out of range a layer 1 to 2 or a plane -1 to -3"),
            std::string::npos)
      << t.out;
}

TEST(Regions, Regiontype) {
  // Box b extends in b directions, from point to volume, so flag b alone must be set.
  const hxint boxes[4][6] = {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 3, 1, 1}, {1, 1, 1, 3, 3, 1}, {1, 1, 1, 2, 2, 2}};
  for (int b = 0; b < 4; ++b) {
    hxint flags[4] = {};
    regiontype(boxes[b], flags[0], flags[1], flags[2], flags[3]);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(flags[f], f == b ? 1 : 0) << b;
  }
}

}  // namespace

namespace {

using namespace hx;
using Box = std::vector<hxint>;

// The walk brings each record into precbuf, so its words are copied before the next step replaces
// them. The first six are the block's box.
std::vector<Box> list2() {
  std::vector<Box> out;
  for ([[maybe_unused]] const Precitem r : precwalk(Plist::blocks))
    out.push_back(Box(precbuf, precbuf + 8));
  return out;
}


TEST(Rebuildidx, VolumeAndFaceBlocks) {
  struct Case {
    std::vector<hxint> i, j, k;
    std::vector<Box> blocks;
  } cases[] = {
      {{1, 5, 9}, {1, 5}, {-1}, {{1, 1, 1, 2, 2, 1, 0, 0}, {2, 1, 1, 3, 2, 1, 0, 0}}},
      {{1, 5, 9}, {1, 5}, {1, 3}, {{1, 1, 1, 2, 2, 2, 0, 0}, {2, 1, 1, 3, 2, 2, 0, 0}}},
      {{-1}, {1, 5}, {1, 5}, {{1, 1, 1, 1, 2, 2, 0, 0}}},
      {{1, 5, 0, 7, 11}, {1, 3}, {1, 3},
       {{1, 1, 1, 2, 2, 2, 0, 0}, {4, 1, 1, 5, 2, 2, 0, 0}}},
      {{1, -5, 9}, {1, 3}, {1, 3}, {{2, 1, 1, 2, 2, 2, 0, 0}}},
  };
  // A face entry gives flat blocks: -1 in k yields one at k 1 for each i interval, and 1 -5 9
  // leaves only the face at i 2. The break in 1 5 0 7 11 takes position 3, so the second block
  // begins at 4.
  for (const Case& c : cases) {
    hxtest::Session s;
    s.run("", [&] {
      precclear();
      setpartlists(c.i, c.j, c.k);
      rebuildidx();
      EXPECT_EQ(list2(), c.blocks) << ::testing::PrintToString(c.i);
      EXPECT_EQ(idxtab.savednred[0], idxtab.nred[0]);
    });
  }
}

TEST(Progstore, OneRecordPerRegionAndTheProgressionOnce) {
  hxtest::Session s;
  s.run("", [] {
    precclear();
    setpartlists({1, 3, 5}, {1, 2}, {1, 2});
    setprog({1, 3, 5}, {1, 2}, {1, 2});
    const hxint seq = precseq();
    hxint before = 0;
    // Words 1 to 6 receive the box of each region, so only word 7 is set here; it must reach both
    // records unchanged.
    hxtest::setword(7, 42);
    progstore(Plist::nodepos, 7, before);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(precseq(), seq + 1);  // one command: the progression recorded once
    std::vector<Box> got;
    for ([[maybe_unused]] const Precitem r : precwalk(Plist::nodepos))
      got.push_back(Box(precbuf, precbuf + 7));
    EXPECT_EQ(got, (std::vector<Box>{{1, 1, 1, 3, 2, 2, 42}, {3, 1, 1, 5, 2, 2, 42}}));
    hxint counted = 0;
    setprog({1, 3, 5}, {1, 2}, {1, 2});
    progcount(counted);
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(precseq(), seq + 1);  // counting stores nothing
  });
}

TEST(Blockhit, PointsAndEdgesMeetTheBlocks) {
  hxtest::Session s;
  s.run("", [] {
    precclear();
    // A volume between i 1..2 and a face block at i 3.
    setpartlists({1, 5, -9}, {1, 5}, {1, 5});
    rebuildidx();
    // Starting at -1 shows that blockhit also writes the zeros.
    hxint face = -1, vol = -1, dir = -1;
    const hxint inside[6] = {1, 1, 1, 1, 1, 1};
    std::copy(inside, inside + 6, part::idxtab.regin);
    blockhit(1, 1, 0, face, vol, dir);
    EXPECT_EQ(face, 0);
    EXPECT_EQ(vol, 1);
    EXPECT_EQ(dir, 0);
    const hxint onface[6] = {3, 2, 2, 3, 2, 2};
    std::copy(onface, onface + 6, part::idxtab.regin);
    blockhit(1, 1, 0, face, vol, dir);
    EXPECT_EQ(vol, 0);
    EXPECT_EQ(face, 1);  // on the face block at i 3
    const hxint edge[6] = {1, 1, 1, 2, 1, 1};
    std::copy(edge, edge + 6, part::idxtab.regin);
    blockhit(1, 0, 1, face, vol, dir);
    EXPECT_EQ(vol, 1);
    EXPECT_EQ(dir, 1);
    // The call before left vol and dir at 1, so this also shows that old results are cleared.
    blockhit(1, 0, 0, face, vol, dir);
    EXPECT_EQ(vol + face + dir, 0);  // neither mode: nothing is hit
    // With 2 as first argument the query comes from the progression table instead of regin.
    setprog({-3}, {-1}, {-2});
    blockhit(2, 1, 0, face, vol, dir);
    EXPECT_EQ(face, 1);  // the point (3, 1, 2) lies on the face block at i 3
    setprog({1, 2}, {-1}, {-2});
    blockhit(2, 0, 1, face, vol, dir);
    EXPECT_EQ(vol, 1);
    EXPECT_EQ(dir, 1);
  });
}

}  // namespace
