// The generation passes over the recorded commands: the live iterator with
// its region marks, and the node-code sweep between passes.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bbstore.h"
#include "part/bitfield.h"
#include "part/bitgroups.h"
#include "part/delflags.h"
#include "part/nodesweep.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

// Index lists of the part; the groups laid out and cleared; the store empty.
void setpart(std::vector<hxint> il, std::vector<hxint> jl, std::vector<hxint> kl) {
  hxtest::setpartlists(il, jl, kl);
  bflayout1();
  for (hxint g = 1; g <= 4; ++g) bfclear1(g);
  hxtest::emptystore();
  part::passstate.passmode = 0;
  part::passstate.newmarks = 0;
  part::passstate.pass = 0;
  part::passstate.testgroup = 2;
  part::passstate.markgroup = 3;
  part::idxtab.nodestep = 1;
  part::bbstorage = Bbstorage{};
}

void record(hxint kind, std::array<hxint, 6> box, std::vector<std::pair<int, hxint>> words = {}) {
  hxtest::recordbox(kind, 41, box, words);
}

std::vector<hxint> live(hxint k) {
  std::vector<hxint> out;
  for ([[maybe_unused]] const Precitem r : preclive(hxtest::list(k))) out.push_back(hxtest::word(41));
  return out;
}

TEST(Live, WithoutRegionChecksItSkipsWhatThePreviewApplied) {
  setpart({1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2});
  for (hxint c = 1; c <= 3; ++c) record(12, {1, 1, 1, 2, 1, 1}, {{41, c}, {8, 1}});
  part::partrecords.previewseq = 1;
  EXPECT_EQ(live(12), (std::vector<hxint>{2, 3}));
}

TEST(Live, FirstPassMarksLaterPassesTest) {
  setpart({1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1});
  // A distribution along i over the line (2, 2)-(4, 2) and one over (2, 4)-(4, 4).
  record(12, {2, 2, 1, 4, 2, 1}, {{41, 1}, {8, 1}});
  record(12, {2, 4, 1, 4, 4, 1}, {{41, 2}, {8, 1}});
  part::passstate.passmode = 1;
  EXPECT_EQ(live(12), (std::vector<hxint>{1, 2}));
  EXPECT_EQ(passstate.newmarks, 6);  // for each line its inner node and its two edges along i (mode 1, keep 0)
  // A later pass: only a record whose end nodes were marked in the last
  // pass (the test group) is applied again; the other is marked quietly.
  part::passstate.passmode = 2;
  part::passstate.newmarks = 0;
  bfclear1(2);
  bfclear1(3);
  bfsetunit1(2, 4, 4, 1, 4, 4, 1);  // an end node of the second line
  EXPECT_EQ(live(12), (std::vector<hxint>{2}));
  EXPECT_EQ(passstate.newmarks, 3);
  // Records the checks do not concern come back unchecked.
  record(3, {1, 1, 1, 2, 2, 1}, {{41, 3}});
  EXPECT_EQ(live(3), (std::vector<hxint>{3}));
}

TEST(Live, AVorurRecordMarksTheRegionsOfItsOwnTable) {
  setpart({1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2});
  waensure(wa::delflags, bflayout());
  hxtest::recordbox(2, 8, {1, 1, 1, 5, 5, 2});
  bfbuild(0);
  // Two faces in one command: the box list of both at the record's table
  // word; curve numbers in the words before it (a relaxation record keeps
  // its joined regions in the third of them).
  const hxint at = walen(wa::multiregion);
  const hxint faces[2][6] = {{1, 1, 1, 2, 2, 1}, {1, 1, 2, 2, 2, 2}};
  waensuremin(wa::multiregion, at + 13);
  wasetint(wa::multiregion, boxlistcount(at), 2);
  for (hxint b = 0; b < 2; ++b)
    for (int w = 0; w < 6; ++w) wasetint(wa::multiregion, boxlistbox(at, b) + w, faces[b][w]);
  for (int w = 0; w < precbufwords; ++w) part::precbuf[w] = 0;
  pbsetregion(faces[0]);
  pbset(Vorurw::ncurves, 3);
  for (hxint c = 0; c < 3; ++c) pbset(Vorurw::curves + c, 7 + c);
  pbset(Vorurw::table, at);
  precregion(Regform::box);
  precadd(Plist::vorur, Vorurw::words);
  part::passstate.passmode = 1;
  hxint n = 0;
  for ([[maybe_unused]] const Precitem r : preclive(Plist::vorur)) ++n;
  EXPECT_EQ(n, 1);
  ASSERT_EQ(regionlists.count, 2);
  for (hxint b = 0; b < 2; ++b)
    for (int w = 0; w < 6; ++w) EXPECT_EQ(regionlists.r[w][b], faces[b][w]) << b << " " << w;
}

// Node codes of a 6 x 4 x 1 full space (i fastest).
struct Codes {
  std::vector<std::int64_t> c = std::vector<std::int64_t>(24, -8);
  std::int64_t& at(hxint i, hxint j) { return c[static_cast<std::size_t>((i - 1) + 6 * (j - 1))]; }
};

TEST(Sweep, ResetsFirstInnerNodesNextToMarkedNodes) {
  // Reduced i 1 5 6 (full), j 1 4; one layer in k.
  setpart({1, 5, 6}, {1, 4}, {1});
  Codes k;
  k.at(1, 1) = -4;  // active and marked
  k.at(5, 1) = -1;  // marked, but a plain node
  bfsetunit1(3, 1, 1, 1, 1, 1, 1);
  bfsetunit1(3, 2, 1, 1, 2, 1, 1);
  bfsetunit1(4, 1, 1, 1, 1, 2, 1);  // the edge along j from (1, 1) was set in this pass
  bfnodesweep(3, 6, 4, 1, k.c.data());
  EXPECT_EQ(k.at(2, 1), 0);    // first inner node of the edge along i
  EXPECT_EQ(k.at(1, 2), -8);   // its edge along j is set in group 4
  EXPECT_EQ(k.at(2, 2), 0);    // first inner node of the face next to the node
  EXPECT_EQ(k.at(5, 2), -8);   // nothing around the plain node
  EXPECT_EQ(passstate.resets, 0);
}

TEST(Sweep, RoomAndNodeStep) {
  struct Case {
    std::vector<hxint> il;
    hxint step;
    hxint inner;  // full i of the node that is reset, 0 for none
  } cases[] = {{{3, 4}, 1, 0}, {{1, 5}, 2, 3}, {{1, 5}, 1, 2}, {{1, 2}, 2, 0}};
  for (const Case& c : cases) {
    setpart(c.il, {1}, {1});
    part::idxtab.nodestep = c.step;
    std::vector<std::int64_t> codes(6, -8);
    codes[static_cast<std::size_t>(c.il[0] - 1)] = -4;
    bfsetunit1(2, 1, 1, 1, 1, 1, 1);
    bfnodesweep(2, 6, 1, 1, codes.data());
    for (hxint i = c.il[0] + 1; i < c.il[1]; ++i)
      EXPECT_EQ(codes[static_cast<std::size_t>(i - 1)], i == c.inner ? 0 : -8) << c.il[0] << " " << c.step << " " << i;
  }
}

TEST(Sweep, InterfaceNodesOnTheFirstPass) {
  // An edge from an active node to an interface node (code -5): on the
  // first pass its first inner node of code -6 is reset and counted; on a
  // later pass it stays. A first inner node of code -5 is never reset.
  for (hxint pass : {0, 1}) {
    setpart({1, 4}, {1, 4}, {1});
    part::passstate.pass = pass;
    Codes k;
    k.at(1, 1) = -4;
    k.at(4, 1) = -5;
    k.at(2, 1) = -6;
    k.at(1, 2) = -5;
    k.at(2, 2) = -150;  // inside a removed entity
    bfsetunit1(3, 1, 1, 1, 1, 1, 1);
    bfnodesweep(3, 6, 4, 1, k.c.data());
    EXPECT_EQ(k.at(2, 1), pass == 0 ? 0 : -6);
    EXPECT_EQ(passstate.resets, pass == 0 ? 1 : 0);
    EXPECT_EQ(k.at(1, 2), -5);
    EXPECT_EQ(k.at(2, 2), -150);
  }
}

TEST(Sweep, MarkedEdges) {
  setpart({1, 4}, {1, 4}, {1});
  Codes k;
  k.at(2, 1) = -4;  // first inner node of the marked edge along i: active
  bfsetunit1(3, 1, 1, 1, 2, 1, 1);
  bfnodesweep(3, 6, 4, 1, k.c.data());
  EXPECT_EQ(k.at(2, 2), 0);  // the face beside it
  Codes l;
  l.at(2, 1) = -6;  // not an active edge code
  bfnodesweep(3, 6, 4, 1, l.c.data());
  EXPECT_EQ(l.at(2, 2), -8);
  bfclear1(3);
  Codes m;
  bfnodesweep(3, 6, 4, 1, m.c.data());
  EXPECT_EQ(m.c, std::vector<std::int64_t>(24, -8));
  EXPECT_EQ(passstate.resets, 0);
}

}  // namespace
