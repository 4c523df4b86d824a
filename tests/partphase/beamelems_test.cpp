// The beam elements of a part's beam commands, read back from the beam
// files: their nodes, orientation, thicknesses, releases and offsets, the
// beam nodes of a sliding interface, the warnings once per command, and
// the element sets they join.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/partrun.h"

namespace beamelemtest {

using namespace hx;

// A block of 4 x 2 x 2 cells over 0..4 x 0..2 x 0..2: node (i, j, k) at
// (i - 1, j - 1, k - 1).
const std::string block = "block 1 5; 1 3; 1 3; 0 4; 0 2; 0 2;\n";

using Rec = std::array<hxint, 30>;

std::vector<Rec> beams2() {
  std::vector<Rec> out;
  scrbm2rew();
  for (hxint n = 0; n < scrstate.bm2.count; ++n) {
    Rec r{};
    scrbm2get(r.data(), r.data() + 27);
    out.push_back(r);
  }
  return out;
}

double real(const Rec& r, int field) { return std::bit_cast<double>(r[static_cast<std::size_t>(field - 1)]); }
hxint word(const Rec& r, int field) { return r[static_cast<std::size_t>(field - 1)]; }

struct Beamrun : hxtest::Partrun {
  std::array<double, 3> at(hxint n) const {
    const auto p = static_cast<std::size_t>(n);
    return p > 0 && p < x.size() ? std::array<double, 3>{x[p], y[p], z[p]} : std::array<double, 3>{-1, -1, -1};
  }
  std::string build(const std::string& cmds) {
    EXPECT_EQ(run(block + cmds + "endpart\nmerge\n"), -1) << out;
    return out;
  }
};

TEST(Beamelems, ALineOfFourWithThicknessReleasesAndNodeOrientation) {
  Beamrun r;
  r.build("ibm 1 1 1 2 1 1 1 1 7 j sthi1 2.0 sthi2 4.0 lrr1 lrr3 roff1 0.5 roff2 0.7 2\n");
  const std::vector<Rec> b = beams2();
  ASSERT_EQ(b.size(), 4u) << r.out;
  EXPECT_EQ(mesh.nbeam2, 4);
  EXPECT_EQ(mesh.nbeam2rec, 4);
  const double thick[5] = {2.0, 2.5, 3.0, 3.5, 4.0};
  for (int e = 0; e < 4; ++e) {
    const Rec& x = b[static_cast<std::size_t>(e)];
    EXPECT_EQ(r.at(word(x, 1)), (std::array<double, 3>{double(e), 0, 0})) << e;
    EXPECT_EQ(r.at(word(x, 2)), (std::array<double, 3>{double(e + 1), 0, 0})) << e;
    EXPECT_EQ(r.at(word(x, 3)), (std::array<double, 3>{double(e), 1, 0})) << "the node beside it along j";
    EXPECT_EQ(word(x, 4), 7);
    EXPECT_DOUBLE_EQ(real(x, 5), thick[e]);
    EXPECT_DOUBLE_EQ(real(x, 6), thick[e + 1]);
    EXPECT_EQ(real(x, 7), -3.16e18) << "no t-thickness given";
    // "lrr1" at the line's first end, "lrr3" at every joint, nothing at
    // the second end.
    EXPECT_EQ(word(x, 9), 512) << e;
    EXPECT_EQ(word(x, 10), e == 3 ? 0 : 512) << e;
    EXPECT_EQ(real(x, 11), e == 0 ? 0.5 : 0.0) << e;
    EXPECT_EQ(real(x, 14), e == 3 ? 0.7 : 0.0) << e;
    EXPECT_EQ(real(x, 18), -3.16e18) << "no orientation point";
    EXPECT_EQ(word(x, 22), 2);
  }
}

TEST(Beamelems, AReversedLineWithAVectorOrientation) {
  Beamrun r;
  r.build("ibm 1 2 2 2 2 2 1 1 8 v 0 0 1 ldr1 ldr2 roff1 0.5 roff2 0.7 reverse 3\n");
  const std::vector<Rec> b = beams2();
  ASSERT_EQ(b.size(), 4u) << r.out;
  for (int e = 0; e < 4; ++e) {
    const Rec& x = b[static_cast<std::size_t>(e)];
    EXPECT_EQ(r.at(word(x, 1)), (std::array<double, 3>{double(e + 1), 2, 2})) << "second node first";
    EXPECT_EQ(r.at(word(x, 2)), (std::array<double, 3>{double(e), 2, 2}));
    EXPECT_EQ(word(x, 3), 0);
    EXPECT_EQ(real(x, 18), double(e));
    EXPECT_EQ(real(x, 19), 2.0);
    EXPECT_EQ(real(x, 20), 3.0) << "the first node moved by the vector";
    // Releases and offsets exchanged with the nodes: "ldr2" (1) and
    // "roff2" at the line's second end, written first.
    EXPECT_EQ(word(x, 9), e == 3 ? 1 : 0) << e;
    EXPECT_EQ(word(x, 10), e == 0 ? 1 : 0) << e;
    EXPECT_EQ(real(x, 11), e == 3 ? 0.7 : 0.0) << e;
    EXPECT_EQ(real(x, 14), e == 0 ? 0.5 : 0.0) << e;
  }
}

TEST(Beamelems, EndsOfALineInsideThePart) {
  Beamrun r;
  // The line i = 1..3 of a part up to i = 5.
  ASSERT_EQ(r.run("block 1 3 5; 1 3; 1 3; 0 2 4; 0 2; 0 2;\n"
                  "ibm 1 1 1 2 1 1 1 1 7 none ldr1 lds2 ldt3 roff1 0.5 roff2 0.7 1\nendpart\nmerge\n"),
            -1)
      << r.out;
  const std::vector<Rec> b = beams2();
  ASSERT_EQ(b.size(), 2u) << r.out;
  EXPECT_EQ(word(b[0], 9), 1);
  EXPECT_EQ(word(b[0], 10), 64) << "the joint code";
  EXPECT_EQ(word(b[1], 9), 64);
  EXPECT_EQ(word(b[1], 10), 8) << "the line's second end at i = 3, inside the part";
  EXPECT_EQ(real(b[1], 14), 0.7);
}

TEST(Beamelems, SlidingInterfaceBeamsTakeNodesOfTheirOwn) {
  Beamrun r;
  r.build("ibm 1 1 1 2 2 1 2 1 7 none si 5 1\n");
  const std::vector<Rec> b = beams2();
  ASSERT_EQ(b.size(), 8u) << "two lines across j: " << r.out;
  ASSERT_EQ(scrstate.nc.count, 20) << "five beam nodes a line, two records each";
  EXPECT_EQ(mesh.nsipartnodes, 10);
  EXPECT_EQ(mesh.nsibeamnodes, 10);
  std::vector<hxint> kinds, faces;
  hxint rec[10];
  for (hxint n = 1; n <= scrstate.nc.count; ++n) {
    scrncgetn(n, rec);
    kinds.push_back(rec[6]);
    faces.push_back(rec[1]);
  }
  for (std::size_t n = 0; n < kinds.size(); ++n) {
    EXPECT_EQ(kinds[n], n % 2 == 0 ? 44 : 43) << n;
    EXPECT_EQ(faces[n], n < 10 ? 5 : 6) << "the second line takes the next interface";
  }
  // Consecutive elements share the beam node of their joint, which is no
  // node of the part.
  EXPECT_EQ(word(b[0], 2), word(b[1], 1));
  EXPECT_EQ(r.at(word(b[0], 2)), (std::array<double, 3>{1, 0, 0}));
  scrncgetn(3, rec);
  EXPECT_NE(rec[0], word(b[0], 2)) << "the part's node at i = 2 is tied, not used";
  EXPECT_EQ(r.at(rec[0]), (std::array<double, 3>{1, 0, 0}));
}

TEST(Beamelems, WarningsOncePerCommand) {
  struct Case {
    std::string cmd, warning;
  } cases[] = {
      // No node beside the line along k in a flat part.
      {"ibm 1 1 1 2 2 1 2 1 7 k 1\n", " warning - missing orientation node for some beams\n"},
      {"ibm 1 1 1 2 2 1 2 1 7 sd 7 1\n", " warning - beam orientation surface        7 is not defined\n"},
  };
  for (const Case& c : cases) {
    Beamrun r;
    ASSERT_EQ(r.run("block 1 5; 1 3; 1; 0 4; 0 2; 0;\n" + c.cmd + "endpart\nmerge\n"), -1) << r.out;
    EXPECT_EQ(beams2().size(), 8u) << c.cmd << r.out;
    std::size_t n = 0;
    for (std::size_t at = r.out.find(c.warning); at != std::string::npos; at = r.out.find(c.warning, at + 1)) ++n;
    EXPECT_EQ(n, 1u) << c.cmd << r.out;
  }
}

TEST(Beamelems, SurfaceOrientationPointsOffTheNormal) {
  // The plane z = -1 with its normal along +z under a line along i at
  // j = k = 1: the point lies off the element by N x E, N turned by the
  // "orpt" mode, in the global frame (the plane's origin is not 0).
  struct Case {
    std::string orpt;
    double y;
  } cases[] = {
      {"", 1.0},
      {"orpt + 0 0 -5\n", -1.0},   // the normal turned toward the point below the plane
      {"orpt + 0 0 -0.5\n", 1.0},  // ... the point above it: kept
      {"orpt - 0 0 -5\n", 1.0},
  };
  for (const Case& c : cases) {
    Beamrun r;
    r.build("sd 1 plan 0 0 -1 0 0 1\n" + c.orpt + "ibm 1 1 1 2 1 1 1 1 7 sd 1 1\n");
    const std::vector<Rec> b = beams2();
    ASSERT_EQ(b.size(), 4u) << c.orpt << r.out;
    for (int e = 0; e < 4; ++e) {
      EXPECT_EQ(word(b[static_cast<std::size_t>(e)], 3), 0);
      EXPECT_DOUBLE_EQ(real(b[static_cast<std::size_t>(e)], 18), double(e)) << c.orpt;
      EXPECT_DOUBLE_EQ(real(b[static_cast<std::size_t>(e)], 19), c.y) << c.orpt;
      EXPECT_DOUBLE_EQ(real(b[static_cast<std::size_t>(e)], 20), 0.0) << c.orpt;
    }
  }
}

TEST(Beamelems, BeamsJoinTheElementSetsOfTheirLine) {
  Beamrun r;
  r.build("ibm 1 1 1 2 2 1 2 1 7 none 1\neset 1 1 1 2 1 1 or line\neset 1 1 1 1 1 1 or corner\n");
  ASSERT_EQ(beams2().size(), 8u) << r.out;
  hxint line = 0, corner = 0;
  esetfind("line", line);
  esetfind("corner", corner);
  EXPECT_EQ(esetentries(line, 5).size(), 4u) << "the beams along j = k = 1";
  EXPECT_EQ(esetentries(corner, 5).size(), 1u) << "the beam with an end at the point";
}

TEST(Beamelems, QuadraticPartsMakeThreeNodeBeamsOnOddLines) {
  Beamrun r;
  // Full indices 1..5 along i (x = 0..2), 1..3 across j and k: the line
  // halfway across k (index 2) moves onto k = 1, with a warning.
  ASSERT_EQ(r.run("quadratic\nblock 1 3; 1 2; 1 2; 0 2; 0 1; 0 1\nibm 1 1 1 2 2 2 2 1 7 none 1\nendpart\nmerge\n"), -1)
      << r.out;
  EXPECT_NE(r.out.find(" warning - beam lines of a quadratic part moved onto the node lines of odd index"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(scrstate.bm2.count, 0);
  ASSERT_EQ(scrstate.bm3.count, 4) << r.out;
  EXPECT_EQ(mesh.nbeam3, 4);
  scrbm3rew();
  for (int e = 0; e < 4; ++e) {
    std::array<hxint, 31> b{};
    scrbm3get(b.data(), b.data() + 28);
    const double x0 = e % 2 == 0 ? 0.0 : 1.0;
    EXPECT_EQ(r.at(b[0])[0], x0) << e;
    EXPECT_EQ(r.at(b[1])[0], x0 + 0.5) << "the mid-side node";
    EXPECT_EQ(r.at(b[2])[0], x0 + 1.0) << e;
    EXPECT_EQ(r.at(b[0])[2], 0.0) << "on the line k = 1";
    EXPECT_EQ(b[4], 7) << "the material after the orientation node";
  }
}

TEST(Beamelems, AnElementAlongTheSurfaceNormalHasNoOrientationPoint) {
  Beamrun r;
  r.build("sd 1 plan 0 0 -1 0 0 1\nkbm 1 1 1 1 1 2 1 1 7 sd 1 1\n");
  const std::vector<Rec> b = beams2();
  ASSERT_EQ(b.size(), 2u) << r.out;
  for (const Rec& x : b) {
    EXPECT_EQ(word(x, 3), 0);
    EXPECT_EQ(real(x, 18), -3.16e18) << "not the normal itself";
  }
}

}  // namespace beamelemtest

namespace beamelemtest {

// The beams of a command in the walk's order, each position once: j-beams
// walk k, then i, then j, across the order of the part's arrays; the
// regions of a progression that share a line (j = 2 here) make its beams
// once.
TEST(Beamelems, ACommandsBeamsInTheWalkOrderEachOnce) {
  using P = std::array<double, 3>;
  struct Case {
    std::string cmds;
    int dir;             // the direction the beams run in
    std::vector<P> from;  // the first node of each beam, in the beams' order
  } cases[] = {
      {"jbm 1 1 1 2 3 1 5 1 7 none 1\n",
       1,
       {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}, {3, 0, 0}, {3, 1, 0}, {4, 0, 0},
        {4, 1, 0}}},
      {"ibmi 1 2; 1 2 3; 1; 2 1 7 none 1\n",
       0,
       {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {0, 2, 0},
        {1, 2, 0}, {2, 2, 0}, {3, 2, 0}}},
  };
  for (const Case& c : cases) {
    Beamrun r;
    ASSERT_EQ(r.run("block 1 5; 1 2 3; 1 3; 0 4; 0 1 2; 0 2;\n" + c.cmds + "endpart\nmerge\n"), -1) << r.out;
    const std::vector<Rec> b = beams2();
    ASSERT_EQ(b.size(), c.from.size()) << c.cmds << r.out;
    for (std::size_t e = 0; e < b.size(); ++e) {
      P to = c.from[e];
      to[static_cast<std::size_t>(c.dir)] += 1.0;
      EXPECT_EQ(r.at(word(b[e], 1)), c.from[e]) << c.cmds << "beam " << e + 1;
      EXPECT_EQ(r.at(word(b[e], 2)), to) << c.cmds << "beam " << e + 1;
    }
  }
}

}  // namespace beamelemtest
