// Beams made at " merge>": the option reader's checks and state, and the
// strings of beams on a 2 x 2 x 2 block: the nodes made between the ends,
// their spacing and codes, and the record fields (releases, offsets,
// thicknesses, displacement, orientation), refusals that make nothing.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/outcode.h"
#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves/curves3d.h"
#include "part/bbstore.h"
#include "merge/conditions/beamgen.h"
#include "merge/conditions/beamopts.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/parttable.h"
#include "part/xfstack.h"
#include "tests/support/meshfixture.h"
#include "tests/support/partrun.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

constexpr double unset = -3.16e18;

struct Optrun {
  Beamcmd c;
  std::string out;
};

Optrun options(const std::string& input, hxint order = 1) {
  hxtest::Session s;
  parmset(parm::lastnode, 100);
  Optrun r;
  s.run(input, [&] { beamopts(r.c, order); });
  r.out = s.out;
  return r;
}

TEST(Beamopts, CompleteAndRefusedDefinitions) {
  struct Case {
    const char* input;
    hxint order, status;
    const char* message;  // "" when none is printed
  };
  const Case cases[] = {
      {"n1 3 n2 7 ;\n", 1, 0, ""},
      {"n1 3 ;\n", 1, 1, " error - incomplete beam definition"},
      {"n1 0\n", 1, 1, " error - node number must be positive"},
      {"n1 101\n", 1, 1, " error - node number too large"},
      {"sthi -1\n", 1, 1, " error - beam thickness must be positive"},
      {"sthi 0 n1 1 n2 2 ;\n", 1, 0, ""},
      {"geom 5\n", 1, 1, " error - illegal geometry option"},
      {"geom 0\n", 1, 1, " error - illegal geometry option"},
      {"geom 4 n1 1 n2 2 ;\n", 1, 0, ""},
      {"as 2\n", 1, 1, " error - illegal absolute spacing option"},
      {"as 1 0\n", 1, 1, " error - dimension must be positive"},
      {"res 0\n", 1, 1, " error - ratio must be positive"},
      {"drs 2 -1\n", 1, 1, " error - ratio must be positive"},
      {"das 1 0\n", 1, 1, " error - dimension must be positive"},
      {"nds 1\n", 1, 1, " error - illegal nodal distribution function number"},
      {"beam\n", 1, 1, " error - beam     is an illegal beam option"},
      {"vold 7 n1 1 n2 2 ;\n", 1, 0, ""},
      // A rejected count is reported and the command still ends unfinished.
      {"mate 0 n1 1 n2 2 ;\n", 1, 1, " error - material number must be positive"},
      {"nbms -2 n1 1 n2 2 ;\n", 1, 1, " error - number of beams must be positive"},
      {"n4 5 n1 1 n2 2 nbms 2 ;\n", 2, 0, " warning - node 4 ignored"},
      {"n4 5 n1 1 n2 2 ;\n", 1, 0, " warning - node 4 ignored"},
      {"pm2 4 n1 1 ;\n", 1, 0, " warning - point mass not defined"},
      // The end of input after a complete point.
      {"rt1 1 2 3 ;\n", 1, 1, ""},
      {"cur 0\n", 1, 1, " error - 3D curve number must be positive"},
      {"cur 1\n", 1, 1, " error - 3D curve does not exist"},
      {"bb 0\n", 1, 1, " error - interface number must be positive"},
      {"bb 1\n", 1, 1, " error - interface must already exist"},
      {"sd 0\n", 1, 1, " error - surface definition number must br positive"},
      {"sd 3\n", 1, 1, " error - surface definition number too large"},
  };
  for (const Case& k : cases) {
    const Optrun r = options(k.input, k.order);
    EXPECT_EQ(r.c.status, k.status) << k.input << r.out;
    if (*k.message != '\0') EXPECT_NE(r.out.find(k.message), std::string::npos) << k.input << r.out;
    else EXPECT_EQ(r.out.find(" error - "), std::string::npos) << k.input << r.out;
  }
}

TEST(Beamopts, StateTheOptionsFill) {
  {
    const Optrun r = options("n1 3 n2 7 ;\n");
    EXPECT_EQ(r.c.slot[0].kind, beamslot::node);
    EXPECT_EQ(r.c.slot[0].number, 3);
    EXPECT_EQ(r.c.slot[1].number, 7);
    EXPECT_EQ(r.c.nbeams, 1);
    EXPECT_EQ(r.c.material, 1);
    EXPECT_EQ(r.c.section, 0);
    EXPECT_EQ(r.c.dist, beamdist::even);
    EXPECT_EQ(r.c.prop[beamprop::theta], unset);
  }
  struct Thick {
    const char* input;
    double first, second;
  };
  for (const Thick t : {Thick{"sthi1 2 n1 1 n2 2 ;\n", 2, 2}, Thick{"sthi1 2 sthi2 3 n1 1 n2 2 ;\n", 2, 3},
                        Thick{"sthi2 3 sthi1 2 n1 1 n2 2 ;\n", 2, 3}}) {
    const Optrun r = options(t.input);
    EXPECT_EQ(r.c.prop[beamprop::sthick], t.first) << t.input;
    EXPECT_EQ(r.c.prop[beamprop::sthick + 1], t.second) << t.input;
  }
  {
    const Optrun r = options("rt1 1 2 3 dx rz ; n2 2 v 0 0 2 ;\n");
    EXPECT_EQ(r.c.status, 0) << r.out;
    EXPECT_EQ(r.c.slot[0].kind, 32769);
    EXPECT_EQ(r.c.slot[0].xyz[2], 3.0);
    EXPECT_EQ(r.c.slot[2].kind, beamslot::vector);
    EXPECT_EQ(r.c.prop[beamprop::orient + 2], 2.0);
  }
  {
    // Typed points take the scale factors and offsets of the control
    // phase; a vector does not.
    auto placed = [](const std::string& input) {
      hxtest::Session s;
      parmset(parm::lastnode, 100);
      setglobscale(0, 2.0);
      setgloboffset(2, 10.0);
      Optrun r;
      s.run(input, [&] { beamopts(r.c, 1); });
      setglobscale(0, 1.0);
      setgloboffset(2, 0.0);
      return r;
    };
    const Optrun r = placed("rt1 1 2 3 ; n2 2 orient 1 1 1 ;\n");
    const Optrun v = placed("n1 1 n2 2 v 1 1 1 ;\n");
    EXPECT_EQ(std::vector<double>(r.c.slot[0].xyz, r.c.slot[0].xyz + 3), (std::vector<double>{2, 2, 13}));
    EXPECT_EQ(std::vector<double>(r.c.prop + beamprop::orient, r.c.prop + beamprop::orient + 3),
              (std::vector<double>{2, 1, 11}));
    EXPECT_EQ(std::vector<double>(v.c.prop + beamprop::orient, v.c.prop + beamprop::orient + 3),
              (std::vector<double>{1, 1, 1}));
  }
  {
    // Flags repeated count once; the inner joints' releases.
    const Optrun r = options("indc dz dz ; ldr3 lrt3 n1 1 n2 2 ;\n");
    EXPECT_EQ(r.c.indcode, 64);
    EXPECT_EQ(r.c.rel[12], 1);
    EXPECT_EQ(r.c.rel[17], 1);
    EXPECT_EQ(r.c.rel[13], 0);
  }
  {
    // Constraint flags on a slot given by number have no coordinates to
    // make a node at.
    const Optrun r = options("n1 1 nd1c dx ;\n");
    EXPECT_EQ(r.c.status, 1);
    EXPECT_NE(r.out.find(" error - constraint flags need the node's coordinates"), std::string::npos) << r.out;
  }
}

// "nds" takes a density function of more than one point only.
TEST(Beamopts, DensityFunctionNumber) {
  struct Case {
    hxint kind, points, status;
  };
  for (const Case k : {Case{2, 2, 0}, Case{1, 2, 1}, Case{2, 1, 1}}) {
    hxtest::Session s;
    parmset(parm::lastnode, 100);
    raisendfcount(1);
    waensure(wa::distrib54, ndfwords);
    wasetint(wa::distrib54, 1, k.kind);
    wasetint(wa::distrib54, 3, k.points);
    Beamcmd c;
    s.run("nds 1 n1 1 n2 2 ;\n", [&] { beamopts(c, 1); });
    EXPECT_EQ(c.status, k.status) << k.kind << " " << k.points << s.out;
    EXPECT_EQ(s.out.find(" error - illegal nodal distribution function number") == std::string::npos,
              k.status == 0)
        << s.out;
    if (k.status == 0) {
      EXPECT_EQ(c.dist, beamdist::density);
    }
  }
  geometry::ndfcount = 0;
}

// A 2 x 2 x 2 block of unit cells from the origin: node 1 at (0, 0, 0),
// node 3 at (2, 0, 0), node 9 at (2, 2, 0).
struct Beamrun {
  hxtest::Session s;
  Meshfixture m;
  Beamrun() {
    m.block(2, 2, 2, {0, 0, 0}, 1.0, 1);
    Meshfixture::load();
  }
  void bm(const std::string& input) {
    s.run(input, [] { beamcmd(); });
  }
  static std::vector<std::array<hxint, 30>> beams2() {
    std::vector<std::array<hxint, 30>> b(static_cast<std::size_t>(mesh.nbeam2));
    for (hxint k = 1; k <= mesh.nbeam2; ++k) scrbm2getn(k, b[static_cast<std::size_t>(k - 1)].data());
    return b;
  }
};

double real(hxint w) { return std::bit_cast<double>(w); }

TEST(Beamgen, OneBeamBetweenTwoNodes) {
  Beamrun r;
  r.bm("n1 1 n2 3 ;\n");
  ASSERT_EQ(mesh.nbeam2, 1) << r.s.out;
  EXPECT_EQ(mesh.nnode, 27);
  const auto b = Beamrun::beams2();
  const auto& f = b[0];
  EXPECT_EQ(f[0], 1);
  EXPECT_EQ(f[1], 3);
  EXPECT_EQ(f[2], 0);  // no orientation node
  EXPECT_EQ(f[3], 1);  // material
  for (int k = 4; k < 8; ++k) EXPECT_EQ(real(f[k]), 0.0) << k;    // thicknesses
  EXPECT_EQ(f[8], 0);
  EXPECT_EQ(f[9], 0);
  for (int k = 10; k < 17; ++k) EXPECT_EQ(real(f[k]), 0.0) << k;  // offsets, displacement
  for (int k = 17; k < 21; ++k) EXPECT_EQ(real(f[k]), unset) << k;  // orientation
  EXPECT_EQ(f[21], 0);
  EXPECT_EQ(partint(1, Partint::lastbeam2), 1);
}

TEST(Beamgen, GeneratedNodesFollowTheSpacing) {
  struct Case {
    const char* input;
    std::vector<double> x;  // of the generated nodes
    hxint code;
  };
  const Case cases[] = {
      {"n1 1 n2 3 nbms 4 indc dx ; ;\n", {0.5, 1.0, 1.5}, 1},
      {"rt1 0 0 5 ; rt2 7 0 5 ; nbms 3 res 2 ;\n", {1.0, 3.0}, 0},
      {"rt1 0 0 5 ; rt2 7 0 5 ; nbms 3 res 0.5 ;\n", {4.0, 6.0}, 0},
  };
  for (const Case& k : cases) {
    Beamrun r;
    r.bm(k.input);
    const hxint made = mesh.nnode - 27;
    const hxint ends = made - static_cast<hxint>(k.x.size());
    ASSERT_GE(ends, 0) << k.input << r.s.out;
    const hxint n = mesh.nnode;
    for (std::size_t i = 0; i < k.x.size(); ++i) {
      const hxint row = 27 + ends + 1 + static_cast<hxint>(i);
      EXPECT_NEAR(Meshfixture::coord(row, 0), k.x[i], 1e-12) << k.input << i;
      EXPECT_EQ(waint(wa::work7, nodecolpos(n, Nodecol::code, row)), 3 * k.code) << k.input;
    }
    // Every new node takes the next merged number.
    for (hxint row = 28; row <= n; ++row) EXPECT_EQ(Meshfixture::mergedof(row), row) << k.input;
    EXPECT_EQ(parmget(parm::lastnode), n) << k.input;
    EXPECT_EQ(mesh.nbeam2, static_cast<hxint>(k.x.size()) + 1) << k.input;
  }
}

TEST(Beamgen, ReleasesOffsetsAndDisplacementAlongTheString) {
  Beamrun r;
  r.bm("n1 1 n2 3 nbms 3 lds1 ldt2 ldr3 roff1 0 roff2 3 ldp 6 v 0 0 1 ;\n");
  ASSERT_EQ(mesh.nbeam2, 3) << r.s.out;
  const auto b = Beamrun::beams2();
  const hxint rel[3][2] = {{8, 1}, {1, 1}, {1, 64}};
  const double roff[3][2] = {{0, 1}, {1, 2}, {2, 3}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(b[k][8], rel[k][0]) << k;
    EXPECT_EQ(b[k][9], rel[k][1]) << k;
    EXPECT_NEAR(real(b[k][10]), roff[k][0], 1e-12) << k;
    EXPECT_NEAR(real(b[k][13]), roff[k][1], 1e-12) << k;
    EXPECT_EQ(real(b[k][16]), 2.0) << k;
    // The orientation point: the beam's first node raised by 1 in z.
    const hxint a = b[k][0];
    EXPECT_EQ(real(b[k][17]), Meshfixture::coord(a, 0)) << k;
    EXPECT_EQ(real(b[k][19]), Meshfixture::coord(a, 2) + 1.0) << k;
  }
  // The chain: each beam starts where the one before it ends.
  EXPECT_EQ(b[0][0], 1);
  EXPECT_EQ(b[1][0], b[0][1]);
  EXPECT_EQ(b[2][0], b[1][1]);
  EXPECT_EQ(b[2][1], 3);
}

TEST(Beamgen, NoInterpolationLeavesInnerEndsUnset) {
  Beamrun r;
  r.bm("n1 1 n2 3 nbms 3 roff1 0 roff2 3 noint ;\n");
  ASSERT_EQ(mesh.nbeam2, 3) << r.s.out;
  const auto b = Beamrun::beams2();
  EXPECT_EQ(real(b[0][10]), 0.0);
  EXPECT_EQ(real(b[0][13]), unset);
  EXPECT_EQ(real(b[1][10]), unset);
  EXPECT_EQ(real(b[1][13]), unset);
  EXPECT_EQ(real(b[2][10]), unset);
  EXPECT_EQ(real(b[2][13]), 3.0);
}

TEST(Beamgen, RefusedSlotMakesNothing) {
  Beamrun r;
  parmset(parm::lastnode, 30);
  r.bm("rt1 5 5 5 ; n2 28 ;\n");
  EXPECT_NE(r.s.out.find(" error - illegal node number"), std::string::npos) << r.s.out;
  EXPECT_EQ(mesh.nnode, 27);
  EXPECT_EQ(mesh.nbeam2, 0);
  r.bm("n1 1 n2 3 mate 100001 ;\n");
  EXPECT_NE(r.s.out.find(" warning - material number too large - no action taken"), std::string::npos)
      << r.s.out;
  EXPECT_EQ(mesh.nbeam2, 0);
  r.bm("n1 1 pm2 4 ;\n");
  EXPECT_NE(r.s.out.find(" error - undefined point mass"), std::string::npos) << r.s.out;
  EXPECT_EQ(mesh.nbeam2, 0);
}

TEST(Beamgen, NewMaterialIsShown) {
  Beamrun r;
  r.bm("n1 1 n2 3 mate 7 ;\n");
  ASSERT_EQ(mesh.nbeam2, 1) << r.s.out;
  EXPECT_EQ(matnums.maxmatno, 7);
  EXPECT_EQ(matint(7, Matint::display), 1);
}

TEST(Beamgen, ThreeNodeBeams) {
  struct Case {
    const char* input;
    hxint made;          // nodes made
    double mid[3];       // the middle node of the first beam
  };
  const Case cases[] = {
      {"n1 1 n2 3 ;\n", 1, {1, 0, 0}},
      {"n1 1 n2 3 rt4 1 1 0 ; ;\n", 1, {1, 1, 0}},
      {"n1 1 n2 9 n4 5 ;\n", 0, {1, 1, 0}},
      {"n1 1 n2 3 nbms 2 ;\n", 3, {0.5, 0, 0}},
  };
  for (const Case& k : cases) {
    Beamrun r;
    setpendingorder(2);
    r.bm(k.input);
    setpendingorder(1);
    EXPECT_EQ(mesh.nnode - 27, k.made) << k.input << r.s.out;
    ASSERT_GE(mesh.nbeam3, 1) << k.input << r.s.out;
    hxint rec[28], grp[3];
    scrbm3rew();
    scrbm3get(rec, grp);
    EXPECT_EQ(rec[0], 1) << k.input;
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(Meshfixture::coord(rec[1], d), k.mid[d], 1e-12) << k.input << d;
    EXPECT_EQ(partint(1, Partint::lastbeam3), mesh.nbeam3) << k.input;
  }
}

// The codes that number their beams by command carry the command's count
// in place of the cross section, one count for each beam kind.
TEST(Beamgen, CommandCountOfMpact) {
  Beamrun r;
  parmset(parm::outcode, Outcode::mpact);
  r.bm("n1 1 n2 3 cs 5 ;\n");
  r.bm("n1 1 n2 9 nbms 2 cs 5 ;\n");
  parmset(parm::outcode, Outcode::none);
  r.bm("n1 1 n2 27 cs 5 ;\n");
  const auto b = Beamrun::beams2();
  ASSERT_EQ(b.size(), 4u) << r.s.out;
  EXPECT_EQ(b[0][21], 1);
  EXPECT_EQ(b[1][21], 2);
  EXPECT_EQ(b[2][21], 2);
  EXPECT_EQ(b[3][21], 5);
}

// The orientation from a surface: the plane z = -1 with its normal along +z
// under a beam across the block's diagonal; the point lies off the first
// node by the unit N x (b - a), N turned by the "orpt" mode. A beam along
// the normal keeps its orientation unset, with a warning.
TEST(Beamgen, OrientationFromASurface) {
  struct Case {
    std::string orpt, bm;
    double sign;  // of N along z; 0 for a beam along it
  } cases[] = {
      {"", "n1 1 n2 27 sd 1 ;\n", 1.0},
      {"orpt + 0 0 -5\n", "n1 1 n2 27 sd 1 ;\n", -1.0},
      {"orpt - 0 0 -5\n", "n1 1 n2 27 sd 1 ;\n", 1.0},
      {"", "rt1 0 0 0 ; rt2 0 0 2 ; sd 1 ;\n", 0.0},
  };
  for (const Case& c : cases) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run("sd 1 plan 0 0 -1 0 0 1\n" + c.orpt +
                    "block 1 3; 1 3; 1 3; 0 2; 0 2; 0 2;\nendpart\nmerge\n"),
              -1)
        << r.out;
    Meshfixture::load();
    hxtest::writefile(r.path("in"), c.bm);
    (void)hxtest::runterminal(r.path("in"), r.path("out"), [] { beamcmd(); });
    const std::string out = hxtest::readfile(r.path("out"));
    const auto b = Beamrun::beams2();
    ASSERT_EQ(b.size(), 1u) << c.orpt << out;
    const hxint a = b[0][0], e = b[0][1];
    double d[3];
    for (int k = 0; k < 3; ++k) d[k] = Meshfixture::coord(e, k) - Meshfixture::coord(a, k);
    if (c.sign == 0.0) {
      EXPECT_NE(out.find(" warning - orientation surface normal along a beam"), std::string::npos) << out;
      EXPECT_EQ(real(b[0][17]), unset);
      continue;
    }
    // N x d with N = (0, 0, sign).
    const double w[3] = {-c.sign * d[1], c.sign * d[0], 0.0};
    const double len = std::sqrt(w[0] * w[0] + w[1] * w[1]);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(real(b[0][17 + k]), Meshfixture::coord(a, k) + w[k] / len, 1e-12) << c.orpt << k;
  }
}

}  // namespace

namespace beamcurvetest {

using namespace hx;

// Strings of 3-node beams along a 3D curve and along an interface's
// stored nodes: on the curve from node 1 (0, 0, 0) to node 3 (2, 0, 0)
// over (1, 1, 0), each beam's end nodes follow the zoning and its middle
// node lies on the curve half way by chords between them; over an
// interface of five stored nodes one beam does not fit, and two beams take
// all five, the ends new nodes at its ends.
TEST(Beamgen, ThreeNodeBeamsOnCurvesAndInterfaces) {
  {
    Beamrun r;
    const Vec3 pts[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    ASSERT_TRUE(crv3dcreate(1, pts));
    setpendingorder(2);
    r.bm("n1 1 n2 3 nbms 2 cur 1 ;\n");
    setpendingorder(1);
    ASSERT_EQ(mesh.nbeam3, 2) << r.s.out;
    // Made in chain order: the middle of beam 1, the node at the bend, the
    // middle of beam 2.
    const double want[3][3] = {{0.5, 0.5, 0}, {1, 1, 0}, {1.5, 0.5, 0}};
    for (int i = 0; i < 3; ++i)
      for (int d = 0; d < 3; ++d) EXPECT_NEAR(Meshfixture::coord(28 + i, d), want[i][d], 1e-9) << i << d;
  }
  {
    Beamrun r;
    // Interface 1: a line of five stored nodes at y = 3.
    constexpr hxint count = 5;
    const hxint h = walen(wa::surfaces);
    waensure(wa::surfaces, h + 4 * count);
    for (hxint q = 1; q <= count; ++q) {
      wasetreal(wa::surfaces, h + q, 0.5 * static_cast<double>(q - 1));
      wasetreal(wa::surfaces, h + count + q, 3.0);
      wasetreal(wa::surfaces, h + 2 * count + q, 0.0);
    }
    waensure(wa::bbif99, bbrec::realwords);
    wasetreal(wa::bbif99, 1, static_cast<double>(count));
    waensure(wa::bbifint, bbrec::words);
    wasetint(wa::bbifint, bbrec::form, 1);
    wasetint(wa::bbifint, bbrec::m, count);
    wasetint(wa::bbifint, bbrec::n, 1);
    wasetint(wa::bbifint, bbrec::offset, h);
    bbraisehighest(1);
    setpendingorder(2);
    r.bm("bb 1 ;\n");
    EXPECT_NE(r.s.out.find(" error - string of beams not compatible with interface"), std::string::npos) << r.s.out;
    r.bm("bb 1 nbms 2 ;\n");
    setpendingorder(1);
    ASSERT_EQ(mesh.nbeam3, 2) << r.s.out;
    // The ends first, then the inner stored nodes in their order.
    const double xs[] = {0.0, 2.0, 0.5, 1.0, 1.5};
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(Meshfixture::coord(28 + i, 0), xs[i], 1e-12) << i;
      EXPECT_NEAR(Meshfixture::coord(28 + i, 1), 3.0, 1e-12) << i;
    }
    hxint rec[28], grp[3];
    scrbm3rew();
    scrbm3get(rec, grp);
    EXPECT_EQ((std::vector<hxint>{rec[0], rec[1], rec[2]}), (std::vector<hxint>{28, 30, 31}));
    scrbm3get(rec, grp);
    EXPECT_EQ((std::vector<hxint>{rec[0], rec[1], rec[2]}), (std::vector<hxint>{31, 32, 29}));
  }
}

}  // namespace beamcurvetest
