// Beam parts through whole runs, their keyword decks read back by the tests'
// own deck reader: the nodes a line is split into (straight in a Cartesian
// part, along arcs in cylindrical and spherical ones), the beams and their
// orientation nodes, the joint nodes of each level instance, the node room
// and the lines to nodes the part never defined.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "tests/support/deckreader.h"
#include "tests/support/partrun.h"
#include "tests/support/session.h"

namespace beamparttest {

using namespace hx;

constexpr double pi = 3.14159265358979323846;

hxtest::Deck rundeck(hxtest::Hxrun& r, const std::string& file) {
  EXPECT_EQ(r.status, 0) << r.out;
  hxtest::Deck d = hxtest::readdeck(r.file(file));
  EXPECT_TRUE(d.errors.empty()) << (d.errors.empty() ? std::string() : d.errors.front());
  return d;
}

void near(const hxtest::Deck& d, long n, double x, double y, double z) {
  ASSERT_EQ(d.nodes.count(n), 1u) << "node " << n;
  const auto& p = d.nodes.at(n);
  EXPECT_NEAR(p.x, x, 1e-6) << "node " << n;
  EXPECT_NEAR(p.y, y, 1e-6) << "node " << n;
  EXPECT_NEAR(p.z, z, 1e-6) << "node " << n;
}

TEST(Beamparts, EachKindReadsBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  hxtest::Hxrun r;
  r.run({"-nogui", std::string("i=") + src + "/tests/cases/part-beam-kinds/case.hx"});
  const hxtest::Deck d = rundeck(r, "beams.k");
  // "beam": 3 defined nodes and 1 split node, twice (the copy at z = 10);
  // "cbeam": 3 + 8; "sbeam": 3 + 2.
  EXPECT_EQ(d.nodes.size(), 24u);
  // Two lines of 2 and 1 beams twice, then 9 and 3.
  EXPECT_EQ(d.beams.size(), 18u);
  near(d, 4, 1.0, 0.0, 0.0);   // the middle of (0,0,0)-(2,0,0)
  near(d, 8, 1.0, 0.0, 10.0);  // the same in the moved copy
  EXPECT_EQ(d.beams.at(1).second, (std::vector<long>{1, 4, 3}));
  EXPECT_EQ(d.beams.at(2).second, (std::vector<long>{4, 2, 3}));
  EXPECT_EQ(d.beams.at(3).second, (std::vector<long>{1, 3, 2}));  // 0 elements: one beam
  // (1, 10k degrees, 0) for k = 1..8: nodes 12 to 19 on the unit circle.
  for (int k = 1; k <= 8; ++k) near(d, 11 + k, std::cos(k * pi / 18), std::sin(k * pi / 18), 0.0);
  EXPECT_EQ(d.beams.at(7).second, (std::vector<long>{9, 12, 11}));
  EXPECT_EQ(d.beams.at(15).second, (std::vector<long>{19, 10, 11}));
  // (2, 30 and 60 degrees, 0) in the spherical part: (1.732051, 1, 0), (1, 1.732051, 0).
  near(d, 23, std::sqrt(3.0), 1.0, 0.0);
  near(d, 24, 1.0, std::sqrt(3.0), 0.0);
  EXPECT_EQ(d.beams.at(18).second, (std::vector<long>{24, 21, 22}));
  // Node 1 fixed in x and y: translational code 4.
  EXPECT_EQ(d.nodes.at(1).tc, 4);
  // Joint 1 takes beam nodes 2 and 1 of the first copy, joint 2
  // (increment 1) nodes 2 and 1 of the second: nodes 6 and 5.
  ASSERT_EQ(d.joints.size(), 2u);
  EXPECT_EQ(d.joints[0].second, (std::vector<long>{2, 1}));
  EXPECT_EQ(d.joints[1].second, (std::vector<long>{6, 5}));
}

TEST(Beamparts, LinesToUndefinedNodesAreLeftOut) {
  // The normal node 9, the last node 7 and the joint's beam node 9 name no
  // node of the part: each is reported at "endpart" and its line or joint
  // left out, so no beam names a node past the part's.
  hxtest::Hxrun r;
  r.run({"-nogui"},
        "lsdyna keyword\nmof b.k\n"
        "lsdymats 1 1 struct beam elfom hl shear 0.833 e 2.1e11 pr 0.3 rho 7800 ;\n"
        "beam\nrt 0 0 0 ;\nrt 1 0 0 ;\nrt 0 1 0 ;\n"
        "bm 1 2 2 1 0 9\nbm 1 7 1 1 0 3\nbm 1 2 1 1 0 3\njt 1 1 9 1\n"
        "endpart\nmerge\nwrite\nend\n");
  EXPECT_EQ(r.status, 1) << r.out;  // the errors are counted
  std::size_t count = 0;
  for (std::size_t p = r.out.find(" error - index out of range"); p != std::string::npos;
       p = r.out.find(" error - index out of range", p + 1))
    ++count;
  EXPECT_EQ(count, 3u) << r.out;
  const hxtest::Deck d = hxtest::readdeck(r.file("b.k"));
  EXPECT_TRUE(d.errors.empty()) << (d.errors.empty() ? std::string() : d.errors.front());
  EXPECT_EQ(d.nodes.size(), 3u);
  ASSERT_EQ(d.beams.size(), 1u);
  EXPECT_EQ(d.beams.begin()->second.second, (std::vector<long>{1, 2, 3}));
}

TEST(Beamparts, BeamRecordsCarryTheSectionAlongTheLine) {
  // Two elements over section 1 (y 0.1 to 0.3, z 0.2, longitudinal
  // displacement 2): the middle node carries the
  // mean of the end values, each beam half of the displacement. Output code
  // 58 numbers the beams by their line, once a line over the run.
  hxtest::Partrun r;
  ASSERT_EQ(r.run("mpact\nbsd 1 sthi1 0.1 sthi2 0.3 tthi 0.2 ldp 2 ;\n"
                  "beam\nrt 0 0 0 ;\nrt 2 0 0 ;\nrt 0 1 0 ;\n"
                  "bm 1 2 2 1 1 3\nbm 1 3 1 1 0 2\nsi 3 ffn 5 ffs 6 enf 7 esf 8 ;\nendpart\nmerge\n"),
            -1)
      << r.out;
  std::vector<std::array<hxint, 30>> recs;
  scrbm2rew();
  for (hxint n = 0; n < scrstate.bm2.count; ++n) {
    std::array<hxint, 30> b{};
    scrbm2get(b.data(), b.data() + 27);
    recs.push_back(b);
  }
  ASSERT_EQ(recs.size(), 3u);
  const auto real = [](const std::array<hxint, 30>& b, int w) { return std::bit_cast<double>(b[static_cast<std::size_t>(w)]); };
  EXPECT_EQ(recs[0][0], 1);
  EXPECT_EQ(recs[0][1], 4);  // the middle node, numbered after the defined ones
  EXPECT_EQ(recs[1][0], 4);
  EXPECT_EQ(recs[0][2], 3);  // the orientation node
  EXPECT_DOUBLE_EQ(real(recs[0], 4), 0.1);
  EXPECT_DOUBLE_EQ(real(recs[0], 5), 0.2);
  EXPECT_DOUBLE_EQ(real(recs[1], 4), 0.2);
  EXPECT_DOUBLE_EQ(real(recs[1], 5), 0.3);
  EXPECT_DOUBLE_EQ(real(recs[0], 6), 0.2);
  EXPECT_DOUBLE_EQ(real(recs[0], 16), 1.0);
  EXPECT_DOUBLE_EQ(real(recs[2], 16), 0.0);  // no section: zeros
  EXPECT_EQ(recs[0][21], 1);
  EXPECT_EQ(recs[1][21], 1);
  EXPECT_EQ(recs[2][21], 2);
  // One sliding-interface face a node, its four nodes that node.
  ASSERT_EQ(mesh.nface4rec, 4);
  const std::vector<hxint> f = r.face4(2);
  EXPECT_EQ(f[0], 2);
  EXPECT_EQ(f[3], 2);
  EXPECT_EQ(f[4], fc4slideseg);
  EXPECT_EQ(f[7], 3);
  EXPECT_DOUBLE_EQ(std::bit_cast<double>(f[5]), 8.0);
  EXPECT_DOUBLE_EQ(std::bit_cast<double>(f[9]), 5.0);
}

TEST(Beamparts, TheNodeRoomEndsTheLoop) {
  // The 5,001st node is refused and ends the loop as "endpart" does: the
  // part keeps 5,000 nodes, and the "bm" after it is read at " control>".
  std::string text = "lsdyna keyword\nmof b.k\nlsdymats 1 1 struct beam elfom hl shear 0.833 e 2.1e11 pr 0.3 rho 7800 ;\nbeam\n";
  for (int k = 0; k < 5001; ++k) text += "rt " + std::to_string(k) + " 0 0 ;\n";
  text += "merge\nwrite\nend\n";
  hxtest::Hxrun r;
  r.run({"-nogui"}, text);
  EXPECT_NE(r.out.find(" error - beam part with too many nodes"), std::string::npos) << r.out.substr(0, 2000);
  const hxtest::Deck d = hxtest::readdeck(r.file("b.k"));
  EXPECT_EQ(d.nodes.size(), 5000u);
  near(d, 5000, 4999.0, 0.0, 0.0);
}

}  // namespace beamparttest
