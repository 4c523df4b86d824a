// The loop words that act on a part's recorded commands as a whole: the
// commands switched off and on by number ("undo", "decmd", "actcmd") and
// the partition insertion ("insprt") with the index lists, coordinate
// lists, renumbered records and node-position records it leaves.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/view/projpart.h"
#include "graphics/view/viewstate.h"
#include "part/parttable.h"

#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/loops/partchain.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;
using hxtest::records;

std::vector<hxint> numbers(Plist k) {
  std::vector<hxint> out;
  for (const Precitem r : precrecords(k)) out.push_back(r.number);
  return out;
}

TEST(Loopwords, ActivationSequences) {
  // The part command's index blocks take number 1; "pa", "pa", "de" 2 to 4.
  const char* three = "pa 2 2 2 x 5\npa 2 2 2 y 6\nde 1 1 1 2 2 2\n";
  struct Case {
    const char* words;
    std::vector<hxint> nodepos, deletes;
  } cases[] = {
      {"", {2, 3}, {4}},
      {"undo", {2, 3}, {-4}},
      {"undo\nundo", {2, -3}, {-4}},
      {"undo\nundo\nactcmd 4", {2, -3}, {4}},
      {"undo\nundo\nactcmd 4\nundo", {2, -3}, {-4}},
      {"decmd 0", {2, 3}, {-4}},
      {"decmd 2", {-2, 3}, {4}},
      // Beyond the counter, 0 for "actcmd", a switched command again.
      {"decmd 9\nactcmd 0\nactcmd 3", {2, 3}, {4}},
      {"decmd 3\ndecmd 3\nactcmd 3\nactcmd 3", {2, 3}, {4}},
      // Nothing active left: nothing changes, the part goes on.
      {"undo\nundo\nundo\nundo\nundo", {-2, -3}, {-4}},
  };
  for (const Case& c : cases) {
    hxtest::Partcmds r(std::string(three) + c.words);
    EXPECT_EQ(numbers(Plist::nodepos), c.nodepos) << c.words << r.out;
    EXPECT_EQ(numbers(Plist::deletes), c.deletes) << c.words;
    // The index blocks are never switched.
    for (hxint n : numbers(Plist::blocks)) EXPECT_GT(n, 0) << c.words;
  }
}

TEST(Loopwords, SwitchedCommandsBuildTheMesh) {
  // The deleted corner cell comes back with "undo"; the moved node goes
  // back when its command is switched off.
  hxtest::Partcmds a("de 1 1 1 2 2 2\nundo");
  EXPECT_EQ(mesh.nbrick8, 8) << a.out;
  hxtest::Partcmds b("de 1 1 1 2 2 2\nundo\nactcmd 2");
  EXPECT_EQ(mesh.nbrick8, 7) << b.out;
  hxtest::Partcmds c("pa 3 3 3 x 7\npa 3 3 3 x 9\nundo");
  ASSERT_EQ(c.x.size(), 28u) << c.out;
  double xmax = 0.0;
  for (std::size_t n = 1; n < c.x.size(); ++n) xmax = std::max(xmax, c.x[n]);
  EXPECT_EQ(xmax, 7.0);
}

struct Ins {
  const char* part;
  const char* insprt;
  std::vector<hxint> list;  // the i list after the insertion (signed)
  std::vector<double> x;    // the x list
  hxint nodes;              // nodes of the part built (-1: not checked)
};

TEST(Loopwords, PartitionInsertion) {
  const Ins cases[] = {
      // After partition 1 of 1 5: 2 nodes split the interval, x between.
      {"block 1 5;1 2;1 2;0 4;0 1;0 1\n", "insprt 1 2 1 2", {1, 3, 5}, {0, 2, 4}, 20},
      // After the last partition: 2 nodes added, the new one a copy.
      {"block 1 5;1 2;1 2;0 4;0 1;0 1\n", "insprt 1 2 2 2", {1, 5, 7}, {0, 4, 4}, 28},
      // Before the first: nodes added, the later partitions moved on.
      {"block 1 5;1 2;1 2;0 4;0 1;0 1\n", "insprt 1 1 1 3", {1, 4, 8}, {0, 0, 4}, 32},
      // Before partition 2: a split 1 node before it; sign -1 kept.
      {"block 1 5;1 2;1 2;0 4;0 1;0 1\n", "insprt -1 1 2 1", {1, -4, 5}, {0, 3, 4}, -1},
      // Nodes exactly up to the next partition: refused.
      {"block 1 5;1 2;1 2;0 4;0 1;0 1\n", "insprt 1 2 1 4", {1, 5}, {0, 4}, 20},
  };
  for (const Ins& c : cases) {
    hxtest::Partterm r(c.insprt, c.part);
    std::vector<hxint> list;
    std::vector<double> x;
    for (hxint e = 0; e < idxtab.savednred[0]; ++e) {
      list.push_back(idxtab.saved[0][e]);
      x.push_back(partcoord.value[0][e]);
    }
    EXPECT_EQ(list, c.list) << c.insprt << r.out;
    EXPECT_EQ(x, c.x) << c.insprt;
    if (c.nodes >= 0) {
      EXPECT_EQ(mesh.nnode, c.nodes) << c.insprt;
    }
  }
}

TEST(Loopwords, InsertionRenumbersAndRecordsThePlacedNodes) {
  // The "pa" on i partition 2 moves to 3 after a partition is inserted
  // before it; the nodes of the new partition (i = 2, full index 2) are
  // recorded where the part's build put them.
  hxtest::Partterm r("pa 2 1 1 z 5\ninsprt 1 1 2 1", "block 1 3;1 2;1 2;0 2;0 1;0 1\n");
  const auto p = records(Plist::nodepos);
  ASSERT_EQ(p.size(), 5u) << r.out;
  EXPECT_EQ(p[0].w[Nodeposw::i1], 3);
  for (std::size_t n = 1; n < p.size(); ++n) {
    EXPECT_EQ(p[n].w[Nodeposw::i1], 2);
    EXPECT_EQ(p[n].w[Nodeposw::i2], 2);
    EXPECT_EQ(p[n].w[Nodeposw::kind], nodepos::set);
    EXPECT_EQ(p[n].w[Nodeposw::value], 1.0);
    EXPECT_EQ(p[n].w[Nodeposw::unset], 0);
  }
  // Each its own command, after the ones before.
  EXPECT_GT(p[1].seq, p[0].seq);
  EXPECT_GT(p[4].seq, p[3].seq);
}

TEST(Loopwords, InsertionRefusals) {
  const hxtest::Refusal cases[] = {
      {"insprt 0.5", " error - illegal sign for the new partition"},
      {"insprt 1 0", " error - illegal type of insertion"},
      {"insprt 1 7", " error - illegal type of insertion"},
      {"insprt 1 3 4", " error - index too large"},
      {"insprt 1 3 0", " error - index cannot be less than 1"},
      {"insprt 1 1 1 -2", " error - number of nodes must be positive"},
      {"insprt 1 1 2 2", " error - number of nodes exceeds available number"},
      {"insprt 1 4 1 2", " error - number of nodes exceeds available number"},
  };
  for (const hxtest::Refusal& f : cases) {
    hxtest::Partterm r(f.command);
    EXPECT_NE(r.out.find(f.message), std::string::npos) << f.command << r.out;
    EXPECT_EQ(idxtab.nred[0], 3) << f.command;
    EXPECT_EQ(idxtab.nred[1], 3) << f.command;
    EXPECT_EQ(mesh.nnode, 27) << f.command;
  }
}

TEST(Loopwords, NoRoomForAnotherPartition) {
  // The lists over several lines, 20 numbers a line.
  std::string part = "block";
  for (int n = 1; n <= 300; ++n) part += (n % 20 == 0 ? "\n" : " ") + std::to_string(n);
  part += ";1 2;1 2;";
  for (int n = 1; n <= 300; ++n) part += (n % 20 == 0 ? "\n" : " ") + std::to_string(n);
  part += ";0 1;0 1\n";
  hxtest::Partterm r("insprt 1 2 300 1", part);
  EXPECT_NE(r.out.find(" error - no room for another partition (300 at most)"), std::string::npos)
      << r.out.substr(0, 2000);
  EXPECT_EQ(idxtab.nred[0], 300);
}

}  // namespace

namespace {

TEST(Loopwords, ViewWordsChangeTheChosenViews) {
  using hx::viewstate;
  {
    // Refused factors change nothing; the axis scales, the zooms and the
    // perspective of the physical view follow the good ones.
    hxtest::Partterm r("scale 0\nxscale 2\nzf 0\nzf 2 zb 8\nangle 180\nangle 90");
    EXPECT_EQ(viewstate.axscale[0], 2.0) << r.out;
    EXPECT_EQ(viewstate.axscale[1], 1.0);
    EXPECT_EQ(viewstate.zoom, 0.25);
    EXPECT_DOUBLE_EQ(viewstate.angle, std::numbers::pi / 2.0);
    EXPECT_DOUBLE_EQ(hx::compview.angle, std::numbers::pi / 2.0);
  }
  {
    // "comp": the computational view alone turns and zooms; "restore"
    // brings it back.
    hxtest::Partterm r("comp\nrz 90\nzf 3");
    EXPECT_EQ(viewstate.rot[0], 1.0) << r.out;
    EXPECT_NEAR(hx::compview.rot[0], 0.0, 1e-6);
    EXPECT_EQ(hx::compview.zoom, 3.0);
    EXPECT_EQ(viewstate.zoom, 1.0);
    hxtest::Partterm s("comp\nrz 90\nzf 3\nrestore");
    EXPECT_EQ(hx::compview.rot[0], 1.0) << s.out;
    EXPECT_EQ(hx::compview.zoom, 1.0);
  }
  {
    // A fixed view pans by the distance itself; "trans" sets the centre.
    hxtest::Partterm r("trans 1 2 3\nfix\nu 0.25\nl 0.5");
    EXPECT_EQ(viewstate.centre[1], 2.0) << r.out;
    EXPECT_EQ(viewstate.panflag, 1);
    EXPECT_EQ(viewstate.pan[0], 0.5);
    EXPECT_EQ(viewstate.pan[1], -0.25);
  }
}

TEST(Loopwords, PartDisplayWords) {
  // Two parts: "rp 0" hides the current one, "ap 1" shows the first, "dp 1"
  // shows it alone; numbers outside the parts are refused.
  const std::string two = std::string(hxtest::cube3) + "endpart\n" + hxtest::cube3;
  struct Case {
    const char* words;
    hx::hxint first, second;
  } cases[] = {
      {"rp 0", 0, 0},  // the first was hidden when the second began
      {"ap 1", 1, 1},
      {"dp 1", 1, 0},
      {"dap", 1, 1},
      {"dap\nrap", 0, 0},
      {"ap 3", 0, 1},
      {"ap -1", 0, 1},
  };
  for (const Case& c : cases) {
    hxtest::Partterm r(c.words, two);
    EXPECT_EQ(hx::partint(1, hx::Partint::display), c.first) << c.words << r.out;
    EXPECT_EQ(hx::partint(2, hx::Partint::display), c.second) << c.words;
  }
  hxtest::Partterm r("ap 3\nap -1", two);
  EXPECT_NE(r.out.find(" warning - part number too large - no action taken"), std::string::npos);
  EXPECT_NE(r.out.find(" warning - illegal part number - no action taken"), std::string::npos);
}

TEST(Loopwords, MaterialDisplayWordsAfterAPartMaterial) {
  // "mate" raises the highest material in the part with the records of the
  // new materials: "dms", "rms" and "ams" change the flags of the materials
  // and write nowhere else (the checked builds check every word). A number
  // past the most a command may bring into being is refused and makes no
  // record; its input error ends the run before the display words. The
  // input ends in the part, so that the flags stay as the words left them.
  const struct {
    const char* mate;
    hxint maxmat, shown1, shown5;
  } cases[] = {{"5", 5, 0, 1}, {"1e8", 1, 1, 0}};
  for (const auto& c : cases) {
    hxtest::Partrun r;
    r.run(std::string(hxtest::cube3) + "mate " + c.mate + "\ndms ;\nams 1 5 ;\nrms 1 ;\nams 5 ;\n");
    EXPECT_EQ(matnums.maxmatno, c.maxmat) << r.out;
    EXPECT_EQ(walen(wa::matheader), matheaderwords * c.maxmat) << c.mate;
    EXPECT_EQ(matint(1, Matint::display), c.shown1) << c.mate;
    if (c.maxmat == 5) {
      EXPECT_EQ(matint(5, Matint::display), c.shown5);
    }
    EXPECT_EQ(r.out.find(" warning - material number too large") == std::string::npos, c.maxmat == 5) << r.out;
    EXPECT_EQ(r.out.find("out of range"), std::string::npos) << c.mate << r.out;
  }
}

}  // namespace

namespace {

TEST(Loopwords, PlateLoopRecordsItsCommandsOnly) {
  // The conditions go to their parsers, "+" repeats them; the words that
  // move nodes in a block part record nothing and drop their line, so that
  // "fc" after a ";" on it is not read either; "mseq" sizes the plate again.
  hxtest::Partterm r(
      "fc 1 1 1 2 1 1 1 5.0 0 0 1\n+ j 1 1 5.0 0 0 1\npa 2 2 x 5\npb 1 1 1 2 2 1 x 3 ; "
      "fc 1 1 1 1 1 1 1 1 0 0 1\nmseq i 2\nstop",
      "plate 1 3;1 3;0 2 0 2;\n");
  const auto c = records(hx::Plist::nodeconds);
  ASSERT_EQ(c.size(), 2u) << r.out;
  EXPECT_EQ(c[1].w[hx::Condw::j1], 2);
  EXPECT_TRUE(records(hx::Plist::nodepos).empty());
  EXPECT_EQ(hx::idxtab.red[0][1], 5) << r.out;
  EXPECT_NE(r.out.find(" warning - pb does nothing in a plate or disk part"), std::string::npos);
}

TEST(Loopwords, PlateChainHasNoBlockOnlyWords) {
  // The part words of other kinds and the block loop's own words are not
  // in the plate chain; the plate's picture words of the first group
  // change settings only.
  for (const char* w : {"cylinder", "cyli  ", "blude", "lmseq", "info", "reso", "cycorsy"}) {
    const std::string word = std::string(w).append(8, ' ').substr(0, 8);
    EXPECT_EQ(hx::chainfind(hx::Chaingroup::platecommands, word.data()), nullptr) << w;
    EXPECT_EQ(hx::chainfind(hx::Chaingroup::plategraphics, word.data()), nullptr) << w;
    EXPECT_EQ(hx::chainfind(hx::Chaingroup::platepictures, word.data()), nullptr) << w;
  }
  for (const char* w : {"set", "fix", "postscri", "sdinfo"}) {
    const std::string word = std::string(w).append(8, ' ').substr(0, 8);
    const hx::Chainentry* e = hx::chainfind(hx::Chaingroup::platepictures, word.data());
    ASSERT_NE(e, nullptr) << w;
    EXPECT_EQ(e->form, 1) << w;
  }
}

}  // namespace

namespace {

TEST(Loopwords, PlatePartitionInsertion) {
  // A split of the first i interval and two nodes after the last j
  // partition; a seventh type is refused in a plate. Every node of a new
  // partition gets a record with the node's x and y as the plate, built
  // first, has them: the split node (2, 1) halfway between x 0 and 1.
  hxtest::Partterm r("insprt 1 2 1 1\ninsprt 1 4 2 2\ninsprt 1 5 1 1\nstop",
                     "plate 1 3 5;1 3;0 1 2 0 2;\n");
  EXPECT_EQ(hx::idxtab.nred[0], 4) << r.out;
  EXPECT_EQ(hx::idxtab.red[0][1], 2);
  EXPECT_EQ(hx::idxtab.nred[1], 3);
  EXPECT_EQ(hx::idxtab.red[1][2], 5);
  EXPECT_NE(r.out.find(" error - illegal type of insertion"), std::string::npos);
  const auto p = records(hx::Plist::nodepos);
  ASSERT_EQ(p.size(), 2u + 4u);
  EXPECT_EQ(p[0].w[hx::Nodeposw::i1], 2);
  EXPECT_EQ(p[5].w[hx::Nodeposw::j1], 3);
  EXPECT_EQ(p[5].w[hx::Nodeposw::i1], 4);
  for (const auto& q : p) {
    EXPECT_EQ(q.w[hx::Nodeposw::unset], 0);
    EXPECT_EQ(q.w[hx::Nodeposw::unset + 2], 0);
  }
  EXPECT_EQ(p[0].w[hx::Nodeposw::value], 0.5);
  EXPECT_EQ(p[0].w[hx::Nodeposw::value + 2], 0.0);
}

}  // namespace
