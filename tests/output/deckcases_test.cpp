// Whole runs that mesh block parts and write their keyword deck, read back by
// the tests' own deck reader: the card columns, the identifiers, the
// connectivity and the volume of every brick. The command files are those of
// the end-to-end cases deck-lsdyna-block, merge-stp-two-blocks and
// example-ball, whose expected decks these checks therefore cover; the
// expected deck of every other case is read back too.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/deckreader.h"
#include "tests/support/session.h"

namespace {

// One material and a block of eight bricks, written once.
constexpr const char* eightbricks =
    "lsdyna keyword\n"
    "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n"
    "block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;\n"
    "endpart\n"
    "merge\n"
    "write\n"
    "end\n";

// The names left in a run's directory.
std::set<std::string> leftin(const std::string& dir) {
  std::set<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(dir)) left.insert(e.path().filename().string());
  return left;
}

// The sum of the brick volumes, each checked to be positive and within a
// relative 1e-9 of the volume every brick of a uniform block has.
double bricks(const hxtest::Deck& d, double each) {
  double total = 0.0;
  for (const auto& [id, e] : d.solids) {
    const double v = d.volume(id);
    EXPECT_GT(v, 0.0) << "solid " << id;
    EXPECT_NEAR(v, each, each * 1e-9) << "solid " << id;
    total += v;
  }
  return total;
}

// The deck that the command file of the end-to-end case name writes to
// file, read back: the run ends normally and the deck reads without an
// error.
hxtest::Deck casedeck(const std::string& src, const std::string& name, const std::string& file) {
  hxtest::Hxrun r;
  r.run({"-nogui", std::string("i=") + src + "/tests/cases/" + name + "/case.hx"});
  EXPECT_EQ(r.status, 0) << r.out;
  hxtest::Deck d = hxtest::readdeck(r.file(file));
  EXPECT_TRUE(d.errors.empty()) << (d.errors.empty() ? std::string() : d.errors.front());
  return d;
}

TEST(Deckcases, BlockOfThousandBricks) {
  hxtest::Hxrun r;
  r.put("case.hx",
        "lsdyna keyword\n"
        "mof block.k\n"
        "endtim 1e-3\n"
        "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n"
        "block 1 11 ; 1 11 ; 1 11 ; 0 1 ; 0 1 ; 0 1 ;\n"
        "title Hexmaker block of 10 x 10 x 10 bricks\n"
        "endpart\n"
        "merge\n"
        "write\n"
        "end\n");
  r.run({"-nogui", "i=case.hx"});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("  NORMAL TERMINATION"), std::string::npos) << r.out;
  const hxtest::Deck d = hxtest::readdeck(r.file("block.k"));
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.nodes.size(), 1331u);
  EXPECT_EQ(d.solids.size(), 1000u);
  EXPECT_EQ(d.parts.size(), 1u);
  EXPECT_EQ(d.sections.size(), 1u);
  EXPECT_EQ(d.mats.size(), 1u);
  EXPECT_EQ(d.hourglasses.size(), 1u);
  // Identifiers 1 to N without a gap, every node of the unit cube in it.
  EXPECT_EQ(d.nodes.begin()->first, 1);
  EXPECT_EQ(d.nodes.rbegin()->first, 1331);
  EXPECT_EQ(d.solids.begin()->first, 1);
  EXPECT_EQ(d.solids.rbegin()->first, 1000);
  for (const auto& [id, n] : d.nodes) {
    EXPECT_TRUE(n.x >= 0.0 && n.x <= 1.0 && n.y >= 0.0 && n.y <= 1.0 && n.z >= 0.0 && n.z <= 1.0) << id;
    EXPECT_EQ(n.tc, 0) << id;
    EXPECT_EQ(n.rc, 0) << id;
  }
  EXPECT_NEAR(bricks(d, 1e-3), 1.0, 1e-9);
}

TEST(Deckcases, TwoBlocksSharingAFace) {
  hxtest::Hxrun r;
  r.put("case.hx",
        "lsdyna keyword\n"
        "mof twoblocks.k\n"
        "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n"
        "block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;\n"
        "endpart\n"
        "block 1 3 ; 1 3 ; 1 3 ; 1 2 ; 0 1 ; 0 1 ;\n"
        "endpart\n"
        "merge\n"
        "stp 1e-6\n"
        "write\n"
        "end\n");
  r.run({"-nogui", "i=case.hx"});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("                    MERGED NODES SUMMARY"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("         9 nodes merged between parts        1 and        2"), std::string::npos);
  EXPECT_NE(r.out.find("         9 nodes were deleted by tolerancing"), std::string::npos);
  const hxtest::Deck d = hxtest::readdeck(r.file("twoblocks.k"));
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.nodes.size(), 45u);
  EXPECT_EQ(d.solids.size(), 16u);
  // The shared face holds one node at each place: no two nodes coincide.
  for (auto a = d.nodes.begin(); a != d.nodes.end(); ++a)
    for (auto b = std::next(a); b != d.nodes.end(); ++b)
      EXPECT_FALSE(a->second.x == b->second.x && a->second.y == b->second.y && a->second.z == b->second.z)
          << a->first << " and " << b->first;
  EXPECT_NEAR(bricks(d, 0.125), 2.0, 1e-9);
}

// "alltets" on one triquadratic brick of 1 x 2 x 3: five ten-node
// tetrahedra filling it, each card giving its corners, then the nodes
// amid the edges 1-2, 2-3, 3-1, 1-4, 2-4 and 3-4 (LS-DYNA's N5 to N10;
// the edges of a straight brick, so each such node is the midpoint of its
// two corners).
TEST(Deckcases, TenNodeTetrahedraNameTheirMidSideNodesInCardOrder) {
  hxtest::Hxrun r;
  r.put("case.hx",
        "icfep\n"
        "mpacta\n"
        "lsdyna keyword\n"
        "mof tets.k\n"
        "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n"
        "block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 2 ; 0 3 ;\n"
        "endpart\n"
        "merge\n"
        "alltets\n"
        "write\n"
        "end\n");
  r.run({"-nogui", "i=case.hx"});
  EXPECT_EQ(r.status, 0) << r.out;
  const hxtest::Deck d = hxtest::readdeck(r.file("tets.k"));
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  ASSERT_EQ(d.solids.size(), 5u);
  static constexpr int edges[6][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}};
  double total = 0.0;
  for (const auto& [id, e] : d.solids) {
    ASSERT_EQ(e.second.size(), 10u) << "solid " << id;
    const auto at = [&](int q) { return d.nodes.at(e.second[static_cast<std::size_t>(q)]); };
    for (int m = 0; m < 6; ++m) {
      const auto a = at(edges[m][0]), b = at(edges[m][1]), c = at(4 + m);
      EXPECT_EQ(c.x, 0.5 * (a.x + b.x)) << "solid " << id << ", node " << 5 + m;
      EXPECT_EQ(c.y, 0.5 * (a.y + b.y)) << "solid " << id << ", node " << 5 + m;
      EXPECT_EQ(c.z, 0.5 * (a.z + b.z)) << "solid " << id << ", node " << 5 + m;
    }
    const double v = d.volume(id);
    EXPECT_GT(v, 0.0) << "solid " << id;
    total += v;
  }
  EXPECT_NEAR(total, 6.0, 1e-12);
}

// The shipped ball: seven blocks merged into one mesh whose outer nodes lie
// on the sphere of radius 50 mm (to the digits of the node texts), every
// brick the right way round, no two nodes at one place, and a volume just
// below the ball's (the outer faces are flat between their nodes).
TEST(Deckcases, ShippedBall) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  hxtest::Hxrun r;
  r.run({"-nogui", std::string("i=") + src + "/examples/ball.hx"});
  EXPECT_EQ(r.status, 0) << r.out;
  const hxtest::Deck d = hxtest::readdeck(r.file("ball.k"));
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.nodes.size(), 3817u);
  EXPECT_EQ(d.solids.size(), 3584u);
  const double radius = 0.05;
  int outer = 0;
  std::set<std::tuple<double, double, double>> places;
  for (const auto& [id, n] : d.nodes) {
    const double rad = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    EXPECT_LE(rad, radius * (1 + 1e-6)) << id;
    if (rad > radius * (1 - 1e-6)) ++outer;
    EXPECT_TRUE(places.insert({n.x, n.y, n.z}).second) << "node " << id << " doubles another";
  }
  EXPECT_EQ(outer, 6 * 8 * 8 + 2);
  double total = 0.0;
  for (const auto& [id, e] : d.solids) {
    const double v = d.volume(id);
    EXPECT_GT(v, 0.0) << "solid " << id;
    total += v;
  }
  const double ball = 4.0 / 3.0 * std::acos(-1.0) * radius * radius * radius;
  EXPECT_LT(total, ball);
  EXPECT_GT(total, 0.97 * ball);
}

// Each section kind under its own keyword, read back: every *PART names a
// section that was written, and the headings beginning with "$" or "*" are
// read as headings (the part cards after them are found). The command file
// is the end-to-end case deck-section-kinds.
TEST(Deckcases, EverySectionKindHasItsKeyword) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  hxtest::Hxrun r;
  r.run({"-nogui", std::string("i=") + src + "/tests/cases/deck-section-kinds/case.hx"});
  EXPECT_EQ(r.status, 0) << r.out;
  const hxtest::Deck d = hxtest::readdeck(r.file("sections.k"));
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  std::vector<std::string> sections;
  for (const std::string& k : d.keywords)
    if (k.rfind("*SECTION_", 0) == 0) sections.push_back(k);
  EXPECT_EQ(sections, (std::vector<std::string>{"*SECTION_SOLID", "*SECTION_SOLID_ALE", "*SECTION_SHELL",
                                                "*SECTION_TSHELL", "*SECTION_SPH", "*SECTION_SPH_TENSOR",
                                                "*SECTION_SPH_USER", "*SECTION_SPH"}));
  EXPECT_EQ(d.sections, (std::set<long>{1, 2, 3, 4, 5, 6, 7, 8}));
  ASSERT_EQ(d.parts.size(), 8u);
  for (const auto& [id, p] : d.parts) EXPECT_EQ(p[1], id) << "the section of part " << id;
}

// Two blocks sharing a face kept apart by a sliding interface (the case
// merge-sliding-interface): no node merges, so the face's 9 places hold a
// node of each block, and the contact names the two segment sets written.
TEST(Deckcases, SlidingInterfaceKeepsTheSidesApart) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  hxtest::Hxrun r;
  r.run({"-nogui", std::string("i=") + src + "/tests/cases/merge-sliding-interface/case.hx"});
  EXPECT_EQ(r.status, 0) << r.out;
  const hxtest::Deck d = hxtest::readdeck(r.file("slide.k"));
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.nodes.size(), 54u);
  EXPECT_EQ(d.solids.size(), 16u);
  std::set<long> onface;
  for (const auto& [id, n] : d.nodes)
    if (std::abs(n.x - 1.0) < 1e-9) onface.insert(id);
  EXPECT_EQ(onface.size(), 18u);
  // Every node on the face belongs to the bricks of one block only.
  for (const long id : onface) {
    std::set<double> sides;
    for (const auto& [e, s] : d.solids)
      if (std::find(s.second.begin(), s.second.end(), id) != s.second.end())
        for (const long m : s.second) sides.insert(d.nodes.at(m).x < 1.0 - 1e-9 ? -1.0 : d.nodes.at(m).x > 1.0 + 1e-9 ? 1.0 : 0.0);
    sides.erase(0.0);
    EXPECT_EQ(sides.size(), 1u) << "node " << id;
  }
  EXPECT_NE(std::find(d.keywords.begin(), d.keywords.end(), "*CONTACT_SLIDING_ONLY_ID"), d.keywords.end());
  EXPECT_EQ(d.segsetrefs, (std::vector<long>{1, 2}));
  EXPECT_EQ(d.segsets, (std::set<long>{1, 2}));
}

// The deck that a case writes ("name/expected/file": the case and the file
// its run writes), read back from a run of its command file: what the
// build writes, not the file the case keeps.
hxtest::Deck writtendeck(const std::string& src, const std::string& path) {
  const std::size_t at = path.find("/expected/");
  return casedeck(src, path.substr(0, at), path.substr(at + 10));
}

// The session of every feature (the case feature-session-deck): the two
// curves with their points, the beam rule, the symmetry plane's constraints
// on the nodes at x = 0, the rigid material's motion on its part and curve,
// the spring's discrete part, the cards of the plasticity and rigid
// materials; the ABAQUS and ANSYS materials not in it.
TEST(Deckcases, FeatureSessionReadsBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = writtendeck(src, "feature-session-deck/expected/session.k");
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  hxtest::expectcards(d, "*MAT_PLASTIC_KINEMATIC", 1, {{1, 7.8e-9, 2e5, 0.3, 250, 10, 0}, {0, 0, 0, 0}});
  EXPECT_EQ(d.curvepoints.at(1), (std::vector<std::array<double, 2>>{{0.0, 0.0}, {2.0, 5.0}}));
  const auto& sine = d.curvepoints.at(4);
  ASSERT_EQ(sine.size(), 9u);
  for (std::size_t k = 0; k < sine.size(); ++k) {
    EXPECT_DOUBLE_EQ(sine[k][0], 0.25 * static_cast<double>(k));
    EXPECT_NEAR(sine[k][1], std::sin(std::acos(-1.0) * 0.5 * static_cast<double>(k)), 1e-12);
  }
  EXPECT_EQ(d.curves, (std::set<long>{1, 4}));
  EXPECT_EQ(d.rigidmotions, (std::vector<std::array<long, 4>>{{2, 0, 1, 1}}));
  EXPECT_EQ(d.parts.size(), 3u);
  EXPECT_EQ(d.parts.count(6), 1u);
  EXPECT_EQ(d.mats, (std::set<long>{1, 2, 6}));
  EXPECT_EQ(std::count(d.keywords.begin(), d.keywords.end(), "*INTEGRATION_BEAM"), 1);
  for (const auto& [id, n] : d.nodes) {
    EXPECT_EQ(n.tc, n.x == 0.0 ? 1 : 0) << "node " << id;
    EXPECT_EQ(n.rc, n.x == 0.0 ? 5 : 0) << "node " << id;
  }
}

// Rigid materials (the case deck-lsdyna-rigid-bodies): five motions of the
// first body, the one about a vector naming the vector written; the second
// an inertia part with its mass, centre and tensor, and its three motions.
TEST(Deckcases, RigidMotionsAndInertiaReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = writtendeck(src, "deck-lsdyna-rigid-bodies/expected/rigid.k");
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.rigidmotions, (std::vector<std::array<long, 4>>{
                                {1, 3, 2, 1}, {1, 0, 1, 1}, {1, 0, 3, 2}, {1, 7, 0, 2}, {1, 4, 0, 1},
                                {2, 0, 1, 1}, {2, 0, 1, 2}, {2, 0, 3, 1}}));
  EXPECT_EQ(d.vectorrefs, (std::vector<long>{1}));
  EXPECT_EQ(d.vectors, (std::set<long>{1}));
  ASSERT_EQ(d.inertias.size(), 1u);
  const std::vector<double>& in = d.inertias.at(2);
  ASSERT_EQ(in.size(), 18u);
  // Centre, mass, no own system; the tensor ixx ixy ixz iyy iyz izz; the
  // initial velocities.
  EXPECT_EQ(std::vector<double>(in.begin(), in.begin() + 4), (std::vector<double>{0.0, 0.0, 2.5, 12.5}));
  EXPECT_EQ(in[4], 0.0);
  EXPECT_EQ(std::vector<double>(in.begin() + 6, in.begin() + 12), (std::vector<double>{1, 0, 0, 2, 0, 3}));
  EXPECT_EQ(std::vector<double>(in.begin() + 12, in.end()), (std::vector<double>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(d.parts.size(), 2u);
}

// The metal plasticity models (the case deck-lsdyna-plasticity): every card
// of each material holds the values typed, the thermal model's tables as
// long as they were typed and its yield and hardening cards empty lines
// without those tables, the piecewise linear model's points or its zero
// cards; every part names the cards written.
TEST(Deckcases, PlasticityCardsReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = writtendeck(src, "deck-lsdyna-plasticity/expected/plastic.k");
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  const double rho = 7.8e-9;
  const hxtest::Cards::value_type zeros(8, 0.0);
  hxtest::expectcards(d, "*MAT_PLASTIC_KINEMATIC", 1, {{1, rho, 2e5, 0.3, 250, 10, 0.5}, {40, 5, 0.8, 1}});
  hxtest::expectcards(d, "*MAT_ELASTIC_PLASTIC_THERMAL", 2,
                      {{2, rho}, {20, 200, 400}, {2e5, 1.9e5, 1.7e5}, {0.3, 0.31, 0.32},
                       {1.2e-5, 1.3e-5, 1.4e-5}});
  hxtest::expectcards(d, "*MAT_ELASTIC_PLASTIC_THERMAL", 3,
                      {{3, rho}, {20, 400}, {2e5, 1.7e5}, {0.3, 0.32}, {1.2e-5, 1.4e-5}, {250, 150}, {10, 5}});
  hxtest::expectcards(d, "*MAT_ISOTROPIC_ELASTIC_PLASTIC", 4, {{4, rho, 8e4, 250, 10, 1.6e5}});
  hxtest::expectcards(d, "*MAT_ISOTROPIC_ELASTIC_FAILURE", 5, {{5, rho, 8e4, 250, 10, 1.6e5}, {0.5, -100, 1, 0.5}});
  hxtest::expectcards(d, "*MAT_ORIENTED_CRACK", 6, {{6, rho, 2e5, 0.3, 250, 10, 400, -100}});
  hxtest::expectcards(d, "*MAT_POWER_LAW_PLASTICITY", 7, {{7, rho, 2e5, 0.3, 500, 0.2, 40, 5}, {250, 1}});
  hxtest::expectcards(d, "*MAT_STRAIN_RATE_DEPENDENT_PLASTICITY", 8,
                      {{8, rho, 2e5, 0.3, 0}, {1, 10, 2, 9, 1, 1e-7}});
  hxtest::expectcards(d, "*MAT_PIECEWISE_LINEAR_PLASTICITY", 9,
                      {{9, rho, 2e5, 0.3, 250, 10, 0.4, 1e-8}, {40, 5, 1, 8, 1}, {0, 0.1, 0.2}, {250, 300, 320}});
  hxtest::expectcards(d, "*MAT_PIECEWISE_LINEAR_PLASTICITY", 10,
                      {{10, rho, 2e5, 0.3, 250, 10, 1e21, 0}, {0, 0, 0, 0, 0}, zeros, zeros});
  hxtest::expectcards(d, "*MAT_RESULTANT_PLASTICITY", 11, {{11, rho, 2e5, 0.3, 250, 10}});
  EXPECT_EQ(d.parts.size(), 11u);
}

// The rigid material's cards (the case deck-lsdyna-rigid-cards): the
// coupling, rigid body and alias (cut at ten characters) of card 1, the
// constraints in the global system and as the local system's code, the
// output axes by vectors or by id; without them the alias's ten blanks.
TEST(Deckcases, RigidCardsReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = writtendeck(src, "deck-lsdyna-rigid-cards/expected/rigid.k");
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  const double rho = 7.8e-9;
  hxtest::expectcards(d, "*MAT_RIGID", 1,
                      {{1, rho, 2e5, 0.3, 3, 1, 2, "Driver_Sea"}, {1, 4, 7}, {1, 0, 0, 0, 1, 0}});
  hxtest::expectcards(d, "*MAT_RIGID", 2, {{2, rho, 2e5, 0.3, -2, 0, 0, "SEAT"}, {-1, 3, 100011}, {12}});
  hxtest::expectcards(d, "*MAT_RIGID", 3, {{3, rho, 2e5, 0.3, 0, 0, 0, ""}, {0, 0, 0}, {0}});
  EXPECT_NE(hxtest::readfile(std::string(src) + "/tests/cases/deck-lsdyna-rigid-cards/expected/rigid.k")
                .find("\n3,7.800E-09,200000.0,0.3,0.0,0.0,0.0,          \n"),
            std::string::npos);
}

// The joints of the case merge-joint-definitions: three spherical joints of
// one repeated definition, a revolute and a planar one, each on the merged
// nodes its slots were given; the joints never defined are not written.
// The soil, foam, pseudo tensor and hydrodynamic materials and their
// equations of state (the case deck-lsdyna-soil-hydro): every card of each
// block holds the values typed, an empty field where the layout leaves one;
// each part names the EOS written for it, none where its type has no cards.
TEST(Deckcases, SoilAndHydrodynamicMaterialsReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = writtendeck(src, "deck-lsdyna-soil-hydro/expected/soil.k");
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  using Cards = std::vector<std::vector<double>>;
  const double e = std::nan("");  // an empty field
  const std::vector<double> zeros7(7, 0.0), commas(8, e);
  auto with = [](double first, std::vector<double> rest) {
    rest.insert(rest.begin(), first);
    return rest;
  };
  const std::map<long, std::pair<std::string, Cards>> mats = {
      {1, {"SOIL_AND_FOAM", {{1, 1800, 1e3, 2e3, 0, 0, 0.3, -1}, {1}, {0, -0.1, -0.2, -0.3, -0.4, -0.5, -0.6, -0.7},
                             {-0.8, -0.9}, {0, 10, 20, 30, 40, 50, 60, 70}, {80, 90}}}},
      {2, {"SOIL_AND_FOAM_FAILURE", {{2, 1600, 1e3, 2e3, 0, 0, 0, 0}, {0}, {0, -0.1, 0}, {e}, {0, 10, 20}, {e}}}},
      {3, {"PSEUDO_TENSOR", {{3, 2400, 1.5e4, e}, {4, 3, 0.3, 0.01, 1, 0.2, 1, 10}, {2e5, 0.3, 400, 10, 7, 0},
                             {0, 0.1}, commas, {20, 30}, commas}}},
      {4, {"HIGH_EXPLOSIVE_BURN", {{4, 1.8, 0.69, 0.21, 2, 1e4, 1e3, 10}}}},
      {5, {"NULL", {{5, 1000, -10, 1e-3, 1.5, 0.5, 1, 0.3}}}},
      {6, {"ELASTIC_PLASTIC_HYDRO_SPALL", {{6, 7800, 8e4, 250, 10, -100, 0.5}, {1, 2, 3}, {0, 0.1, 0.2, 0.3, 0.4}, {},
                                           {250, 260, 270, 280, 0}, {}}}},
      {7, {"STEINBERG_LUND", {{7, 8.93, 0.477, 0.0012, 36, 0.45, 0, 0.0064},
                              {2.83, 2.83, 3.8e-4, 1e-3, 63.5, 0.1, 2.02, 1.5},
                              {-9, 1, 1, 0, 0.9, 1.2, 1, 0}, {0, 0, 5, 6, 0, 0, 0, 10}, {0, 3, 4, 0.5, 0.6, 0.7}}}},
      {8, {"JOHNSON_COOK", {{8, 7850, 8e4, 2.1e5, 0.3, 1e-9, 1}, {350, 275, 0.36, 0.022, 1, 1800, 300, 1},
                            {477, -1000, 3, 1, 0.05, 3.44, -2.12, 0.002}, {0.61}}}},
      {9, {"ELASTIC", {{9, 7800, 2.1e11, 0.3, e, e, e}}}},
  };
  const std::map<long, std::pair<std::string, Cards>> eoss = {
      {4, {"JWL", {with(4, zeros7)}}},
      {6, {"GRUNEISEN", {with(6, zeros7), {0}}}},
      {7, {"LINEAR_POLYNOMIAL", {with(7, zeros7), {0, 0}}}},
      {8, {"LINEAR_POLYNOMIAL_WITH_ENERGY_LEAK", {with(8, zeros7), {0, 0, 0}}}},
      {9, {"SACK_TUESDAY", {with(9, zeros7)}}},
  };
  auto check = [](const std::map<long, hxtest::Deck::Block>& got, const std::map<long, std::pair<std::string, Cards>>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (const auto& [id, w] : want) {
      ASSERT_EQ(got.count(id), 1u) << id;
      const hxtest::Deck::Block& b = got.at(id);
      EXPECT_EQ(b.key, w.first) << id;
      ASSERT_EQ(b.cards.size(), w.second.size()) << b.key;
      for (std::size_t c = 0; c < b.cards.size(); ++c) {
        ASSERT_EQ(b.cards[c].size(), w.second[c].size()) << b.key << " card " << c + 1;
        for (std::size_t f = 0; f < b.cards[c].size(); ++f) {
          const std::string& text = b.cards[c][f];
          const double v = w.second[c][f];
          if (std::isnan(v)) {
            EXPECT_EQ(text, "") << b.key << " card " << c + 1 << " field " << f + 1;
            continue;
          }
          std::vector<std::string> errors;
          EXPECT_NEAR(hxtest::deckread::real(text, errors), v, std::abs(v) * 1e-6)
              << b.key << " card " << c + 1 << " field " << f + 1;
          EXPECT_TRUE(errors.empty()) << text;
        }
      }
    }
  };
  check(d.matblocks, mats);
  check(d.eosblocks, eoss);
  for (long p = 1; p <= 9; ++p) {
    ASSERT_EQ(d.parts.count(p), 1u);
    EXPECT_EQ(d.parts.at(p)[3], eoss.count(p) != 0 ? p : 0) << "part " << p;
  }
}

// Parts 1 to n each name their own number in field f of the part card
// (3 the EOS id, 7 the thermal material id).
void expectownids(const hxtest::Deck& d, long n, std::size_t f) {
  for (long p = 1; p <= n; ++p) {
    ASSERT_EQ(d.parts.count(p), 1u) << "part " << p;
    EXPECT_EQ(d.parts.at(p)[f], p) << "part " << p;
  }
}

// The six thermal materials (the case deck-lsdyna-thermal-types): each
// thermal block has the cards of its layout with the values typed, the
// lists as long as the point count, the axes by option (a point and an empty
// d card, three empty fields before the vector and then its d card, or two
// empty lines); every part names its thermal material, and the expansion
// card of material 1 holds no curve for -1 and the scale.
TEST(Deckcases, ThermalMaterialsReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const std::string path = "deck-lsdyna-thermal-types/expected/therm.k";
  const hxtest::Deck d = writtendeck(src, path);
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  const double e = hxtest::emptyfield;
  hxtest::expectcards(d, "*MAT_THERMAL_ISOTROPIC", 1, {{1, 7800, 4, 2}, {460, 45}});
  hxtest::expectcards(d, "*MAT_THERMAL_ORTHOTROPIC", 2,
                      {{2, 1, 0, 0, 2}, {2, 3, 4, 5}, {e, e, e, 6, 7, 8}, {9, 10, 11}});
  hxtest::expectcards(d, "*MAT_THERMAL_ISOTROPIC_TD", 3, {{3, 2, 0, 0}, {20, 100, 200}, {1, 2, 3}, {5, 6, 7}});
  hxtest::expectcards(d, "*MAT_THERMAL_ORTHOTROPIC_TD", 4,
                      {{4, 3, 0, 0, 1},
                       {1, 2, 3, 4, 5, 6, 7, 8},
                       {11, 12, 13, 14, 15, 16, 17, 18},
                       {21, 22, 23, 24, 25, 26, 27, 28},
                       {31, 32, 33, 34, 35, 36, 37, 38},
                       {41, 42, 43, 44, 45, 46, 47, 48},
                       {1, 2, 3},
                       {}});
  hxtest::expectcards(d, "*MAT_THERMAL_ISOTROPIC_PHASE_CHANGE", 5,
                      {{5, 4, 0, 0}, {1, 2}, {3, 4}, {5, 6}, {7, 8, 9}});
  hxtest::expectcards(d, "*MAT_THERMAL_ISOTROPIC_TD_LC", 6, {{6, 5, 4, 0}, {4, 7}});
  hxtest::expectcards(d, "*MAT_THERMAL_ORTHOTROPIC", 7, {{7, 6, 0, 0, 0}, {0, 0, 0, 0}, {}, {}});
  expectownids(d, 7, 7);
  const std::string text = hxtest::readfile(std::string(src) + "/tests/cases/" + path);
  EXPECT_NE(text.find("*MAT_ADD_THERMAL_EXPANSION\n1,0,2.5\n"), std::string::npos);
}

// The models with material axes, the laminates, the cap, shape memory,
// rubber and glass models (the case deck-lsdyna-axes-models): every card
// holds the values typed, the axes cards by option, each laminate's
// temperature table from its own block, the rubber's exit flag as stored
// (1 for an answer of 0), the glass list eight entries a card, the
// Mooney-Rivlin rubber's specimen card or an empty line after its
// constants; every part names the cards written.
TEST(Deckcases, AxesCapRubberAndGlassModelsReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = writtendeck(src, "deck-lsdyna-axes-models/expected/axes.k");
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  const double e = hxtest::emptyfield;
  const hxtest::Cards::value_type six(6, e);
  hxtest::expectcards(d, "*MAT_ORTHOTROPIC_THERMAL", 1,
                      {{1, 1.6e-9, 1e5, 2e4, 3e4, 0.1, 0.2, 0.3}, {5e3, 4e3, 6e3, 1e-5, 2e-5, 3e-5, 3}, six,
                       {0, 0, 1, e, e, e, 30}});
  hxtest::expectcards(d, "*MAT_ORTHOTROPIC_THERMAL", 2,
                      {{2, 1.6e-9, 1e5, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 2}, {e, e, e, 1, 0, 0},
                       {e, e, e, 0, 1, 0, e}});
  hxtest::expectcards(d, "*MAT_COMPOSITE_DAMAGE", 3,
                      {{3, 1.5e-9, 1e5, 2e4, 3e4, 0.1, 0.2, 0.3}, {5e3, 4e3, 6e3, 2e3, 3, 1}, six,
                       {1, 1, 0, e, e, e, 30}, {10, 20, 30, 40, 0.5, 60, 70, 80}});
  hxtest::expectcards(d, "*MAT_COMPOSITE_DAMAGE", 4,
                      {{4, 1.5e-9, 1e5, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 4, 0}, {1, 2, 3, e, e, e}, {0, 1, 0, e, e, e},
                       hxtest::Cards::value_type(8, 0.0)});
  hxtest::expectcards(d, "*MAT_TEMPERATURE_DEPENDENT_ORTHOTROPIC", 5,
                      {{5, 1.7e-9, 3}, six, {1, 0, 0, e, e, e},
                       {1e5, 2e4, 3e4, 0.1, 0.2, 0.3}, {1e-5, 4e-5, 7e-5, 5e3, 4e3, 6e3, 20},
                       {1.1e5, 2.1e4, 3.1e4, 0.11, 0.21, 0.31}, {2e-5, 5e-5, 8e-5, 5.1e3, 4.1e3, 6.1e3, 100},
                       {1.2e5, 2.2e4, 3.2e4, 0.12, 0.22, 0.32}, {3e-5, 6e-5, 9e-5, 5.2e3, 4.2e3, 6.2e3, 200}});
  hxtest::expectcards(d, "*MAT_TEMPERATURE_DEPENDENT_ORTHOTROPIC", 6,
                      {{6, 1.7e-9, 2}, {e, e, e, 0, 1, 0}, {e, e, e, 0, 0, 1}, {7, 0, 0, 0, 0, 0},
                       {0, 0, 0, 0, 0, 0, 10}, {8, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 50}});
  hxtest::expectcards(d, "*MAT_GEOLOGIC_CAP_MODEL", 7,
                      {{7, 2.4e-9, 1e4, 5e3, 0.1, 0.2, 0.3, 0.4}, {5, 1e-3, 0.1, 10, 11, 12}, {13, 14, 15, 16}});
  hxtest::expectcards(d, "*MAT_HONEYCOMB", 8,
                      {{8, 1e-10, 7e4, 0.3, 300, 0.2, 0.05, 1}, {1, 2, 1, 2, 2, 2, 9, 1},
                       {10, 11, 12, 13, 14, 15, 2}, {e, e, e, 1, 0, 0}, {0, 1, 0, 0.5, 0.6}});
  hxtest::expectcards(d, "*MAT_SHAPE_MEMORY", 9, {{9, 6.5e-9, 7e4, 0.33}, {300, -7, -2, 100, 0.07, 0.2, 5e4}});
  hxtest::expectcards(d, "*MAT_FRAZER_NASH_RUBBER_MODEL", 10,
                      {{10, 1.1e-9, 0.49, 1, 2, 3, 4}, {5, 6, 7, 8, 1, 1, -1}, {50, 10, 2, 1}});
  hxtest::expectcards(d, "*MAT_FRAZER_NASH_RUBBER_MODEL", 11,
                      {{11, 1.1e-9, 0.49, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}});
  hxtest::expectcards(d, "*MAT_LAMINATED_GLASS", 12,
                      {{12, 2.5e-9, 7e4, 0.2, 50, 1, 0.01, 3}, {0.45, 5, 0.1}, {1, 0, 1, 0, 1, 0, 1, 0}, {1}});
  hxtest::expectcards(d, "*MAT_LAMINATED_GLASS", 13, {{13, 2.5e-9, 7e4, 0.2, 0, 0, 0, 0}, {0, 0, 0}});
  hxtest::expectcards(d, "*MAT_HONEYCOMB", 14,
                      {{14, 1e-10, 7e4, 0, 0, 0, 0, 0}, hxtest::Cards::value_type(8, 0.0), {0, 0, 0, 0, 0, 0, 3},
                       six, {e, e, e, 0.5, 0.6}});
  hxtest::expectcards(d, "*MAT_MOONEY-RIVLIN_RUBBER", 15, {{15, 1.2e-9, 0.49, 0.5, 0}, {}});
  hxtest::expectcards(d, "*MAT_MOONEY-RIVLIN_RUBBER", 16, {{16, 1.2e-9, 0.49, 0, 0}, {10, 5, 1, 1}});
  EXPECT_EQ(d.parts.size(), 16u);
  EXPECT_EQ(d.sections.size(), 16u);
}

// The ratio-of-polynomials and JWLB equations of state (the case
// deck-lsdyna-eos-tables): every coefficient where its row puts it, the row
// too long for free format read in its fields of 20 columns; both parts name
// their EOS.
TEST(Deckcases, PolynomialAndJwlbEquationsOfStateReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = writtendeck(src, "deck-lsdyna-eos-tables/expected/tables.k");
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  hxtest::expectcards(d, "*EOS_RATIO_OF_POLYNOMIALS", 1,
                      {{1},
                       {1.5, 2, 3, 4},
                       {5, 0, 0, 6},
                       {-1234567, -2.5e-12, -1.25e20, -9.75e-30},
                       {1234567, 2.5e-12, 0, 0},
                       {0, 0, 0, 0},
                       {0, 0, 0, 0},
                       {0, 0, 0, 8},
                       {11, 12},
                       {9, 10, 13, 14}});
  hxtest::expectcards(d, "*EOS_JWLB", 2,
                      {{2, 1, 2, 3, 4, 5},
                       {6, 7, 8, 9, 10},
                       {11, 12, 13, 14, 15},
                       {16, 17, 18, 19, 20},
                       {21, 22, 23, 24, 25},
                       {26, 27, 28, 29}});
  expectownids(d, 2, 3);
}

// The reacting explosive and propellant equations of state (the case
// deck-lsdyna-eos-reactive): type 7 in its own order, types 10 and 12 the
// same values in their two divisions into cards; every part names its EOS.
TEST(Deckcases, ReactiveEquationsOfStateReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = writtendeck(src, "deck-lsdyna-eos-reactive/expected/react.k");
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  const std::string ignition = "*EOS_IGNITION_AND_GROWTH_OF_REACTION_IN_HE";
  hxtest::expectcards(d, ignition, 1,
                      {{1, 1, 2, 3, 4, 6, 13, 5}, {14, 7, 8, 10, 11, 9, 12, 15}, {16, 17, 18, 19, 20, 21, 22}});
  hxtest::expectcards(d, "*EOS_PROPELLANT_DEFLAGRATION", 2,
                      {{2, 1, 2, 3, 4, 5},
                       {6, 7, 8, 9, 10},
                       {11, 12, 13, 14, 15},
                       {16, 17, 18, 19, 20, 21, 22, 23},
                       {24, 25, 26, 27, 28, 29}});
  hxtest::expectcards(d, ignition, 3,
                      {{3, 1, 2, 3, 4, 5, 6, 7},
                       {8, 9, 10, 11, 12, 13, 14, 15},
                       {16, 17, 18, 19, 20, 21, 22, 23},
                       {24, 25, 26, 27, 28, 29}});
  expectownids(d, 3, 3);
}

// The tabulated equations of state (the case deck-lsdyna-eos-tabulated):
// card 1, then two lines a table, a line of two blanks where a table has no
// more values; every part names its EOS.
TEST(Deckcases, TabulatedEquationsOfStateReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = writtendeck(src, "deck-lsdyna-eos-tabulated/expected/tab.k");
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  const double e = hxtest::emptyfield;
  hxtest::expectcards(d, "*EOS_TABULATED_COMPACTION", 1,
                      {{1, 0, 2, 1},
                       {0, -0.1, -0.2, -0.3, -0.4},
                       {-0.5, -0.6},
                       {1, 2, 3, 4, 5},
                       {6, 7},
                       {11, 12, 0, 0, 0},
                       {0, 0},
                       {21, 22, 23, 24, 25},
                       {26, 27}});
  hxtest::expectcards(d, "*EOS_TABULATED", 2,
                      {{2, 1.5, 3, 1}, {0, -0.1, -0.2}, {e}, {1, 2, 3}, {e}, {4, 5, 6}, {e}});
  expectownids(d, 2, 3);
}

// The concrete damage, foam, viscoelastic and rubber models and the pore
// collapse equation of state (the case deck-lsdyna-foam-rubber): every card
// holds the values typed, in the layout its model, option or fit order
// chooses; the typed EOS curves are tables 3 and 4 (after load curves 1
// and 2) with their points, a curve given by number is named by it, one
// without points 0; each of the two parts names its EOS.
TEST(Deckcases, FoamAndRubberMaterialsReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = writtendeck(src, "deck-lsdyna-foam-rubber/expected/foam.k");
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  const double e = hxtest::emptyfield;
  using hxtest::expectcards;
  expectcards(d, "*MAT_CONCRETE_DAMAGE_REL3", 1,
              {{1, 2400, 0.19},
               {3.5, 1.2, 0.45, 0.002, 1.6, 0.5, 0.44},
               {100, 2, 1, 0.039, 145, 2, 2.5, 13},
               {0, 8.6e-6, 0, 0, 0, 0, 0, 0},
               {0, 0, 0, 0, 1e10, 1.15, 0.6, 0.9},
               {0, 0.85, 0, 0, 0, 0, 0, 0},
               {0, 0, 0, 0, 0.5, 1.35, 0.0035, 0.01}});
  expectcards(d, "*MAT_BILKHU/DUBOIS_FOAM", 2, {{2, 30, 1e6, 1, 2, 0.05, 1e3, 1}, {10, 0.5, 1, 0.1}});
  expectcards(d, "*MAT_FU_CHANG_FOAM", 3,
              {{3, 50, 1e6, 1e5, 1e4, 1, 0.05, 1}, {1, 1, 0, 1, 2, 1}, {1, 2, 3, 4, 5, 6, 7, 8},
               {9, 10, 11, 12, 13, 0.01, 1000}});
  expectcards(d, "*MAT_GENERAL_VISCOELASTIC", 4,
              {{4, 1100, 2e9, 1, 1}, {e, e, e}, {1e6, 10, 2e6, 5}, {5e5, 100}});
  expectcards(d, "*MAT_GENERAL_VISCOELASTIC", 5, {{5, 1100, 2e9, 0, 0}, {1, 6, 0.01, 0.1, 0, 0, 0, 0}});
  expectcards(d, "*MAT_ORTHOTROPIC_VISCOELASTIC", 6,
              {{6, 1500, 1e10, 5e9, 5e9, 0.4, 3e9}, {1e9, 5e8, 0.2, 0.3, 0.3, 0.25}, {2e9, 1.5e9, 2e9, 3, 30}, {},
               {0, 0, 1}});
  expectcards(d, "*MAT_ORTHOTROPIC_VISCOELASTIC", 7,
              {{7, 1500, 1e10, 5e9, 5e9, 0, 3e9}, {1e9, 0, 0, 0, 0, 0}, {0, 0, 0, 2, 0}, {e, e, e, 1, 0, 0},
               {e, e, e, 0, 1, 0}});
  expectcards(d, "*MAT_ORTHOTROPIC_VISCOELASTIC", 8,
              {{8, 1500, 1e10, 5e9, 5e9, 0, 3e9}, {1e9, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {1, 2, 3}, {}});
  expectcards(d, "*MAT_HYPERELASTIC_RUBBER", 9,
              {{9, 1200, 0.495, 2, 2, 1e6, 10}, {0.1, 0.01, 0.002, 1, 1, 0, 0.5, 0.01}, {1e5, 10}, {5e4, 100}});
  expectcards(d, "*MAT_OGDEN_RUBBER", 10,
              {{10, 1200, 0.499, 0, 0, 0, 0}, {1e6, 2e5, 3e4, 4e3, 500, 60, 7, 0.8}, {2, -2, 3, -3, 4, -4, 5, -5}});
  expectcards(d, "*MAT_HYPERELASTIC_RUBBER", 11,
              {{11, 1200, 0.499, 0, 3, 0, 0}, {1e6, 2e5, 0, 3e4, 0}, {0, 0}, {0, 0}, {300, 3}});
  expectcards(d, "*MAT_CELLULAR_RUBBER", 12,
              {{12, 20, 0, 2}, {0.1, 0.02, 0.01, 1}, {1e5, 0.1, 0.02, 1e4, 1}});
  expectcards(d, "*MAT_CELLULAR_RUBBER", 13,
              {{13, 20, 0, 0}, {1e5, 2e4, 300, 40, 5}, {1e5, 0.05, 0.01, 1e4, 2}});
  expectcards(d, "*EOS_TENSOR_PORE_COLLAPSE", 14, {{14, 3, 4, 0.05, 0.2, 0, 0.01}});
  expectcards(d, "*EOS_TENSOR_PORE_COLLAPSE", 15, {{15, 2, 0, 0.05, 0.2, 0, 0}});
  using Points = std::vector<std::array<double, 2>>;
  EXPECT_EQ(d.curvepoints.at(3), (Points{{0, 0}, {0.1, 1e6}, {0.2, 3e6}}));
  EXPECT_EQ(d.curvepoints.at(4), (Points{{0, 0}, {0.05, 2e6}, {0.1, 5e6}, {0.2, 1e7}}));
  for (long p = 1; p <= 15; ++p) {
    ASSERT_EQ(d.parts.count(p), 1u) << "part " << p;
    EXPECT_EQ(d.parts.at(p)[3], p >= 14 ? p : 0) << "part " << p;
  }
}

TEST(Deckcases, JointsReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = writtendeck(src, "merge-joint-definitions/expected/joints.k");
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  using Joint = std::pair<std::string, std::vector<long>>;
  EXPECT_EQ(d.joints, (std::vector<Joint>{{"*CONSTRAINED_JOINT_SPHERICAL", {1, 27}},
                                          {"*CONSTRAINED_JOINT_SPHERICAL", {3, 25}},
                                          {"*CONSTRAINED_JOINT_SPHERICAL", {7, 9}},
                                          {"*CONSTRAINED_JOINT_REVOLUTE", {1, 27}},
                                          {"*CONSTRAINED_JOINT_PLANAR", {2, 4}}}));
}

// The planes of the case deck-lsdyna-planes: the symmetry plane through
// x = 0 constrains the x translation and the y and z rotations of the nodes
// on it; the finite moving stone wall under the face x = 1 holds the four
// nodes of that face, its normal from its point to the head, its friction,
// its edge and lengths, its mass and speed.
TEST(Deckcases, PlanesReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = writtendeck(src, "deck-lsdyna-planes/expected/planes.k");
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  for (const auto& [id, n] : d.nodes) {
    EXPECT_EQ(n.tc, n.x == 0.0 ? 1 : 0) << "node " << id;
    EXPECT_EQ(n.rc, n.x == 0.0 ? 5 : 0) << "node " << id;
  }
  ASSERT_EQ(d.nodesetrefs.size(), 1u);
  EXPECT_EQ(d.nodesets.at(d.nodesetrefs[0]), (std::vector<long>{5, 6, 7, 8}));
  for (long n : d.nodesets.at(d.nodesetrefs[0])) EXPECT_EQ(d.nodes.at(n).x, 1.0);
  EXPECT_EQ(d.walls, (std::vector<std::vector<double>>{
                         {1, 0, 0, 0, 0, 0, 0.2, 0, 1, 0, 0, 1, 1, 10, 2}}));
}

// Two blocks sharing a face, its lower rows kept apart by a sliding
// interface, one pair of its nodes tied by a spherical joint and one by a
// node-set constraint (the case merge-sliding-tied-pairs): the face's 9
// places hold 17 nodes, the joint and the constraint each name two nodes
// at one place, one of each block.
TEST(Deckcases, TiedPairsStayApartBesideASlidingInterface) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = casedeck(src, "merge-sliding-tied-pairs", "tied.k");
  EXPECT_EQ(d.nodes.size(), 53u);
  EXPECT_EQ(d.solids.size(), 16u);
  long onface = 0;
  for (const auto& [id, n] : d.nodes)
    if (std::abs(n.x - 1.0) < 1e-9) ++onface;
  EXPECT_EQ(onface, 17);
  // The side of the face (-1 or 1) whose bricks name node id; 0 for both.
  auto side = [&](long id) {
    std::set<int> sides;
    for (const auto& [e, sd] : d.solids)
      if (std::find(sd.second.begin(), sd.second.end(), id) != sd.second.end())
        for (const long m : sd.second)
          if (std::abs(d.nodes.at(m).x - 1.0) > 1e-9) sides.insert(d.nodes.at(m).x < 1.0 ? -1 : 1);
    return sides.size() == 1 ? *sides.begin() : 0;
  };
  // Two nodes at the place (1, 1, z), one of each block.
  auto apart = [&](const std::vector<long>& nodes, double z) {
    ASSERT_EQ(nodes.size(), 2u);
    for (const long n : nodes) {
      const auto& p = d.nodes.at(n);
      EXPECT_NEAR(p.x, 1.0, 1e-9);
      EXPECT_NEAR(p.y, 1.0, 1e-9);
      EXPECT_NEAR(p.z, z, 1e-9);
    }
    EXPECT_EQ(side(nodes[0]) * side(nodes[1]), -1) << nodes[0] << " " << nodes[1];
  };
  ASSERT_EQ(d.joints.size(), 1u);
  EXPECT_EQ(d.joints[0].first, "*CONSTRAINED_JOINT_SPHERICAL");
  apart(d.joints[0].second, 0.0);
  ASSERT_EQ(d.nodesetrefs.size(), 1u);
  apart(d.nodesets.at(d.nodesetrefs[0]), 0.5);
  // The place (1, 1, 1) has one node, of both blocks.
  long joined = 0;
  for (const auto& [id, n] : d.nodes)
    if (std::abs(n.x - 1.0) < 1e-9 && std::abs(n.y - 1.0) < 1e-9 && std::abs(n.z - 1.0) < 1e-9) joined = id;
  EXPECT_EQ(side(joined), 0);
  EXPECT_NE(std::find(d.keywords.begin(), d.keywords.end(), "*CONTACT_SLIDING_ONLY_ID"), d.keywords.end());
  EXPECT_EQ(d.segsetrefs, (std::vector<long>{1, 2}));
}

// Two flat blocks merged along an edge of failure nodes (the case
// deck-lsdyna-failure-nodes): each shell at the edge names a node of its
// own there, every shell keeps its area, and each tied set with failure
// holds the nodes of one place, its parent first.
TEST(Deckcases, FailureNodesGiveEachShellItsOwnNode) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = casedeck(src, "deck-lsdyna-failure-nodes", "fail.k");
  EXPECT_EQ(d.nodes.size(), 20u);
  ASSERT_EQ(d.shells.size(), 8u);
  std::map<long, int> uses;
  for (const auto& [id, e] : d.shells) {
    double area = 0.0;
    for (std::size_t c = 0; c < 4; ++c) {
      const auto& a = d.nodes.at(e.second[c]);
      const auto& b = d.nodes.at(e.second[(c + 1) % 4]);
      area += 0.5 * (a.x * b.y - b.x * a.y);
      if (std::abs(a.x - 2.0) < 1e-9) ++uses[e.second[c]];
    }
    EXPECT_NEAR(area, 1.0, 1e-12) << "shell " << id;
  }
  EXPECT_EQ(uses.size(), 8u);
  for (const auto& [n, k] : uses) EXPECT_EQ(k, 1) << "node " << n;
  std::vector<std::size_t> sizes;
  for (const long s : d.nodesetrefs) {
    const std::vector<long>& members = d.nodesets.at(s);
    sizes.push_back(members.size());
    EXPECT_LE(members.front(), 15) << "the parent is a merged node";
    for (const long n : members) {
      EXPECT_NEAR(d.nodes.at(n).x, 2.0, 1e-9);
      EXPECT_NEAR(d.nodes.at(n).y, d.nodes.at(members.front()).y, 1e-9);
    }
  }
  EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 2, 4}));
}

// Two blocks of bricks merged along a face of failure nodes (the case
// deck-lsdyna-failure-solids): every brick keeps its volume and names a
// node of its own at each place of the face, and the tied sets hold the
// two, four or eight nodes of one place.
TEST(Deckcases, FailureNodesGiveEachSolidItsOwnNode) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = casedeck(src, "deck-lsdyna-failure-solids", "sol.k");
  EXPECT_EQ(d.nodes.size(), 68u);
  EXPECT_DOUBLE_EQ(bricks(d, 0.125), 2.0);
  std::map<long, int> uses;
  for (const auto& [id, e] : d.solids)
    for (const long n : e.second)
      if (std::abs(d.nodes.at(n).x - 1.0) < 1e-9) ++uses[n];
  EXPECT_EQ(uses.size(), 32u);
  for (const auto& [n, k] : uses) EXPECT_EQ(k, 1) << "node " << n;
  std::multiset<std::size_t> sizes;
  for (const long s : d.nodesetrefs) {
    const std::vector<long>& members = d.nodesets.at(s);
    sizes.insert(members.size());
    for (const long n : members) {
      const auto &a = d.nodes.at(n), &p = d.nodes.at(members.front());
      EXPECT_TRUE(a.x == p.x && a.y == p.y && a.z == p.z) << "node " << n << " of set " << s;
    }
  }
  EXPECT_EQ(sizes, (std::multiset<std::size_t>{2, 2, 2, 2, 4, 4, 4, 4, 8}));
}

// A deck named by a device is written into it, never put in its place:
// the null device takes it and the run ends normally; the full device
// refuses it, which is the deck's write error, and the run ends as an
// error. The devices are made in the test's own directory, which needs the
// superuser.
TEST(Deckcases, ADeviceTakesTheDeckInPlace) {
  struct Case {
    const char* name;
    dev_t dev;
    int status;
    const char* text;
  };
  const Case cases[] = {
      {"null", makedev(1, 3), 0, "       1 OUTPUT FILE(S) WRITTEN\n"},
      {"full", makedev(1, 7), 1,
       " Error : Write error on unit number  13 (iostat=      28)\n   file=full"},
  };
  for (const Case& c : cases) {
    hxtest::Hxrun r;
    if (::mknod(r.path(c.name).c_str(), S_IFCHR | 0666, c.dev) != 0)
      GTEST_SKIP() << "devices need the superuser to make";
    r.put("case.hx", eightbricks);
    r.run({"-nogui", "i=case.hx", std::string("o=") + c.name});
    EXPECT_EQ(r.status, c.status) << r.out;
    EXPECT_NE(r.out.find(c.text), std::string::npos) << r.out;
    struct stat st {};
    ASSERT_EQ(::lstat(r.path(c.name).c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode) && st.st_rdev == c.dev) << c.name << " was replaced";
    EXPECT_EQ(leftin(r.dir), (std::set<std::string>{"case.hx", c.name, "hsave", "hxhist"}));
  }
}

// A deck whose name a directory holds cannot take it: refused when it is
// opened, with the report of why, not counted as written, and no deck or
// temporary file is left.
TEST(Deckcases, ADeckThatCannotTakeItsNameIsNotCounted) {
  hxtest::Hxrun r;
  r.put("case.hx", eightbricks);
  ASSERT_EQ(::mkdir(r.path("deck.k").c_str(), 0755), 0);
  r.run({"-nogui", "i=case.hx", "o=deck.k"});
  EXPECT_NE(r.status, 0) << r.out;
  EXPECT_NE(r.out.find(" error - cannot create output file deck.k\n Error : Write error on unit number  13 (iostat=      21)\n"
                       "   file=deck.k"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("   Is a directory\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("creating LS-DYNA"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("       0 OUTPUT FILE(S) WRITTEN\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("  ERROR TERMINATION"), std::string::npos) << r.out;
  EXPECT_EQ(leftin(r.dir), (std::set<std::string>{"case.hx", "deck.k", "hsave", "hxhist"}));
  EXPECT_TRUE(std::filesystem::is_empty(r.path("deck.k")));
}

// A flat block is written as shells: the unit square's four, each of area
// 1/4 turning counter-clockwise about +z, under one *ELEMENT_SHELL, and no
// heading of a group the mesh has no data for (the command file of the
// case deck-lsdyna-flat, its material given a shell thickness: shells of
// none are warned of).
TEST(Deckcases, FlatBlockOfFourShells) {
  hxtest::Hxrun r;
  r.put("case.hx",
        "lsdyna keyword\n"
        "mof flat.k\n"
        "lsdymats 1 1 struct shel e 2.1e11 pr 0.3 rho 7800 thic 0.01 ;\n"
        "block 1 3 ; 1 3 ; 1 ; 0 1 ; 0 1 ; 0 ;\n"
        "endpart\n"
        "merge\n"
        "write\n"
        "end\n");
  r.run({"-nogui", "i=case.hx"});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("warning"), std::string::npos) << r.out;
  const hxtest::Deck d = hxtest::readdeck(r.file("flat.k"));
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.nodes.size(), 9u);
  ASSERT_EQ(d.shells.size(), 4u);
  for (const auto& [id, e] : d.shells) {
    double area = 0.0;
    for (std::size_t c = 0; c < 4; ++c) {
      const auto& a = d.nodes.at(e.second[c]);
      const auto& b = d.nodes.at(e.second[(c + 1) % 4]);
      EXPECT_EQ(a.z, 0.0);
      area += 0.5 * (a.x * b.y - b.x * a.y);
    }
    EXPECT_NEAR(area, 0.25, 1e-12) << "shell " << id;
  }
  const std::vector<std::string> keys{"*KEYWORD", "*MAT_ELASTIC", "*HOURGLASS", "*SECTION_SHELL",
                                      "*PART",    "*NODE",        "*ELEMENT_SHELL", "*END"};
  EXPECT_EQ(d.keywords, keys);
}

// The count of solids of no volume that a case's run reports, 0 when it
// reports none.
long zerovolume(const std::filesystem::path& casedir) {
  const std::string out = hxtest::readfile((casedir / "expected.out").string());
  const std::string tail = " solid elements have zero volume";
  const std::size_t at = out.find(tail);
  if (at == std::string::npos) return 0;
  return std::stol(out.substr(out.rfind('-', at) + 1, at - out.rfind('-', at) - 1));
}

// Whether solid id of the deck has no volume: within 1e-12 of the cube of
// its largest extent on an axis.
bool novolume(const hxtest::Deck& d, long id) {
  double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
  for (const long n : d.solids.at(id).second) {
    const hxtest::Deck::Node& p = d.nodes.at(n);
    const double c[3] = {p.x, p.y, p.z};
    for (int a = 0; a < 3; ++a) {
      lo[a] = std::min(lo[a], c[a]);
      hi[a] = std::max(hi[a], c[a]);
    }
  }
  const double h = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
  return std::fabs(d.volume(id)) <= 1e-12 * h * h * h;
}

// Every keyword deck that an end-to-end case expects reads back through the
// deck reader: its columns, identifiers and connectivity hold, every solid
// names a written *PART, and every solid is the right way round but as many
// as the case's run reports of no volume, which have none; so does every
// dynain deck (".dyn"), with the counts of the two dynain cases.
TEST(Deckcases, EveryCaseDeckReadsBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  long decks = 0;
  for (const auto& c : std::filesystem::directory_iterator(std::filesystem::path(src) / "tests" / "cases")) {
    const std::filesystem::path expected = c.path() / "expected";
    if (!std::filesystem::is_directory(expected)) continue;
    for (const auto& f : std::filesystem::directory_iterator(expected)) {
      if (!f.is_regular_file()) continue;
      const std::string text = hxtest::readfile(f.path().string());
      const bool dynain = f.path().extension() == ".dyn";
      if (!dynain && text.rfind("*KEYWORD\n", 0) != 0) continue;
      ++decks;
      const std::string name = c.path().filename().string() + "/" + f.path().filename().string();
      const hxtest::Deck d = hxtest::readdeck(text, dynain);
      if (name == "deck-dynain-block/block.dyn") {
        EXPECT_EQ(d.nodes.size(), 27u);
        EXPECT_EQ(d.solids.size(), 8u);
      }
      if (name == "deck-dynain-flat/flat.dyn") {
        EXPECT_EQ(d.nodes.size(), 9u);
        EXPECT_EQ(d.shells.size(), 4u);
        EXPECT_EQ(d.keywords, (std::vector<std::string>{"*NODE", "*ELEMENT_SHELL_THICKNESS"}));
      }
      if (name == "lsdyna-keyword-periodic-shared-kinds/q.k") {
        // The periodic records are no particles, stiffenings or loads: the
        // one stiffening of the part and the one follower force are all.
        EXPECT_TRUE(d.particles.empty());
        EXPECT_EQ(std::count(d.keywords.begin(), d.keywords.end(), "*ELEMENT_SPH"), 0);
        EXPECT_EQ(std::count(d.keywords.begin(), d.keywords.end(), "*LOAD_STIFFEN_PART"), 1);
        EXPECT_EQ(d.partrefs, (std::vector<long>{1}));
        EXPECT_EQ(std::count(d.keywords.begin(), d.keywords.end(), "*LOAD_NODE_POINT"), 1);
      }
      if (name == "vd-material-remap/remap.k") {
        // The boxes of volumes 8 to 11, their corners in order; brick e
        // (from x = e - 1) took material e + 1 of the volume that holds its
        // centre, the last brick material 20.
        EXPECT_EQ(d.boxes.size(), 4u);
        const std::array<double, 6> first = {6.4, 6.6, 0.0, 1.0, 0.0, 1.0};
        ASSERT_EQ(d.boxes.count(8), 1u);
        EXPECT_EQ(d.boxes.at(8), first);
        for (long e = 1; e <= 12; ++e) {
          ASSERT_EQ(d.solids.count(e), 1u) << e;
          EXPECT_EQ(d.solids.at(e).first, e == 12 ? 20 : e + 1) << e;
        }
      }
      EXPECT_TRUE(d.errors.empty()) << name << ": " << d.errors.front();
      long flat = 0;
      for (const auto& [id, e] : d.solids) {
        if (novolume(d, id)) ++flat;
        else EXPECT_GT(d.volume(id), 0.0) << name << ": solid " << id;
      }
      EXPECT_EQ(flat, dynain ? 0 : zerovolume(c.path())) << name;
    }
  }
  EXPECT_GT(decks, 0);
}

// The decks of the cases that change the merged mesh before they write it
// hold the mesh whole: "alltets" on a cube of 2 x 2 x 2 bricks and on two
// such blocks merged along a face fills the blocks' volume with its
// tetrahedra, each the right way round (once more after a later part, the
// tetrahedra kept and the new brick split), and "delem" of one corner brick
// leaves seven eighths of the cube on the nodes its bricks still use; a
// node "npm" made stays in the deck, in no element; "spel" of two bricks
// of a cube of 2 x 2 x 2 leaves ten solids filling it (beside them a plate,
// two beams and a joint's new node, none in a solid).
TEST(Deckcases, ChangedMeshesKeepTheirVolume) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  // The deck, its nodes, the nodes in no solid, its solids and their volume.
  const std::vector<std::tuple<std::string, std::size_t, std::size_t, std::size_t, double>> table{
      {"merge-alltets-cube/expected/cube.k", 27, 0, 40, 1.0},
      {"merge-alltets/expected/tets.k", 45, 0, 80, 2.0},
      {"merge-alltets-later-nodes/expected/later.k", 28, 1, 40, 1.0},
      {"merge-alltets-again/expected/again.k", 35, 0, 45, 2.0},
      {"merge-delem/expected/del.k", 26, 0, 7, 0.875},
      {"merge-element-commands/expected/elems.k", 35, 8, 10, 8.0},
  };
  for (const auto& [file, nodes, free, solids, whole] : table) {
    const hxtest::Deck d =
        hxtest::readdeck(hxtest::readfile((std::filesystem::path(src) / "tests" / "cases" / file).string()));
    EXPECT_TRUE(d.errors.empty()) << file;
    EXPECT_EQ(d.nodes.size(), nodes) << file;
    EXPECT_EQ(d.solids.size(), solids) << file;
    double total = 0.0;
    std::set<long> used;
    for (const auto& [id, e] : d.solids) {
      const double v = d.volume(id);
      EXPECT_GT(v, 0.0) << file << ": solid " << id;
      total += v;
      used.insert(e.second.begin(), e.second.end());
    }
    EXPECT_NEAR(total, whole, 1e-12) << file;
    EXPECT_EQ(used.size(), nodes - free) << file;
  }
}

}  // namespace

// The beam sections of the case deck-lsdyna-beam-sections: every layout has
// its two cards with the values typed; a section of each beam part.
TEST(Deckcases, BeamSectionsReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = casedeck(src, "deck-lsdyna-beam-sections", "beams.k");
  using Cards = std::vector<std::vector<std::string>>;
  // The layouts, apart from the writer: card 1 the id and formulation (and
  // shear factor, quadrature and cross-section type), card 2 the geometry.
  const std::map<long, Cards> expected = {
      {2, {{"2", "1", "0.833", "-2.0", "1.0"}, {"0.1", "0.1", "0.2", "0.2", "0.5", "-0.5"}}},
      {3, {{"3", "4", "0.0", "-4.0", "0.0"}, {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}}},
      {4, {{"4", "2"}, {"0.01", "0.00001", "0.00002", "0.00003", "0.008"}}},
      {5, {{"5", "3", "0.0", "-5.0", "0.0"}, {"0.02"}}},
      {6, {{"6", "6"}, {"0.5", "0.1", "3.0", "0.01", "0.2", "1.0", "0.0", "0.0"}}},
      {7, {{"7", "6"}, {"0.0", "0.0", "2.0", "0.0", "0.0", "0.0", "0.0", "0.0"}}},
      {8, {{"8", "9", "0.0", "3.0", "0.0"}, {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}}},
      {9, {{"9", "6"}, {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}}}};
  EXPECT_EQ(d.beamsections, expected);
  for (long p = 2; p <= 9; ++p) {
    ASSERT_EQ(d.parts.count(p), 1u) << p;
    EXPECT_EQ(d.parts.at(p)[1], p) << "the section of part " << p;
    EXPECT_EQ(d.parts.at(p)[4], 0) << "a beam part has no hourglass card";
  }
  EXPECT_EQ(d.beams.size(), 8u);
}

// The inertia part of the case deck-lsdyna-rigid-inertia: its four cards
// without a part number, the last one naming the part's own system.
TEST(Deckcases, InertiaPartInItsOwnSystemReadsBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = casedeck(src, "deck-lsdyna-rigid-inertia", "inertia.k");
  ASSERT_EQ(d.inertias.count(1), 1u);
  EXPECT_EQ(d.inertias.at(1), (std::vector<double>{0.5, 0.5, 0.5, 7.8e-9, 1, 3,      // centre, mass, flag, node
                                                   1, 0.1, 0.2, 2, 0.3, 3,        // the tensor
                                                   1, 2, 3, 4, 5, 6,              // the velocities
                                                   1, 0, 0, 0, 1, 0, 2}));        // the axes, the system
}

// The anisotropic, fabric, user-defined, Bamman and closed-cell foam models
// of the case deck-lsdyna-aniso-models, every card field by field against
// the values typed (their layouts written out here, apart from the writer):
// the material-axes pairs by option, with the angle as a seventh field and
// in the Barlat option card from its list, the fabric's curve card of form
// 4, the integer fields, the user-defined sizes, flags, axes and constants
// rows; every part names its material.
TEST(Deckcases, AnisotropicAndUserMaterialsReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = casedeck(src, "deck-lsdyna-aniso-models", "aniso.k");
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  const double e = hxtest::emptyfield;
  const std::vector<hxtest::Field> none(6, e), commas(8, e), zeros(8, 0.0);
  using hxtest::expectcards;
  expectcards(d, "*MAT_BARLAT_ANISTROPIC_PLASTICITY", 1,
              {{1, 7800, 2e5, 0.3, 500, 0.01, 0.2, 8}, {1, 1.1, 0.9, 1, 1, 1, 0}, {2},
               {0, 0, 0, 1, 2, 3}, {0, 0, 0, 0, 1, 0}});
  expectcards(d, "*MAT_BARLAT_YLD96", 2,
              {{2, 7800, 2e5, 0.3, 500}, {0.01, 0.2, 0.02, 8, 1, 6}, {1, 2, 3, 0, 1, 2, 3, 4}, {3, 45}, none,
               {1, 1, 0, 0, 0, 0}});
  expectcards(d, "*MAT_FABRIC", 3,
              {{3, 1000, 1, 2, 3, 0.1, 0.2, 0.3}, {4, 5, 6, 1, 7, 0.3, 1, 0.05}, {1, 0, 0, 0, 1, 4, 1, 0},
               {1, 2, 3, 0, 0, 0}, none, {1, 2, 3, 4, 5, 6}});
  expectcards(d, "*MAT_FABRIC", 4,
              {{4, 1000, 1, 0, 0, 0, 0, 0}, zeros, {0, 0, 0, 0, 0, 3, 0, 0}, none, none});
  expectcards(d, "*MAT_FABRIC", 5,
              {{5, 1000, 1, 0, 0, 0, 0, 0}, zeros, {3, 0, 0, 0, 0, 2, 0, 0}, none, {0, 0, 1, 0, 0, 0, 10}});
  expectcards(d, "*MAT_PLASTIC_GREEN-NAGHDI_RATE", 6, {{6, 7800, 2e5, 0.3}, {250, 1000, 40, 5, 0.5}});
  expectcards(d, "*MAT_3-PARAMETER_BARLAT", 7,
              {{7, 2700, 7e4, 0.3, 2, 500, 0.25}, {8, 0.7, 0.6, 0.8, 7, 0.1, 0.2}, {3}, none,
               {1, 0, 0, 0, 0, 0, 30}});
  expectcards(d, "*MAT_TRANSVERSELY_ANISOTROPIC_ELASTIC_PLASTIC", 8, {{8, 7800, 2e5, 0.3, 250, 1000, 1.2, 6}});
  expectcards(d, "*MAT_BLATZ-KO_FOAM", 9, {{9, 50, 3}});
  expectcards(d, "*MAT_FLD_TRANSVERSELY_ANISOTROPIC", 10, {{10, 7800, 2e5, 0.3, 250, 1000, 1.2, 6}, {5}});
  expectcards(d, "*MAT_NONLINEAR_ORTHOTROPIC", 11,
              {{11, 1500, 1, 2, 3, 0.1, 0.2, 0.3}, {4, 5, 6, 1e-3, 0.1, 1e-5}, {1, 2, 0.2, 0.01, 0.05, 0}, none,
               none});
  expectcards(d, "*MAT_USER_DEFINED_MATERIAL_MODELS", 12,
              {{12, 7800, 41, 13, 3, 1, 1, 2}, {1, 1, 1, 0, 1}, {4, 2, 1, 2, 3, 0, 0, 0}, {5, 6, 7, 0, 0, 0},
               {1, 2, 3, e, e, e, e, e}, {4, 5, 6, 7, 8, e, e, e}});
  expectcards(d, "*MAT_USER_DEFINED_MATERIAL_MODELS", 13,
              {{13, 7800, 47, 24, 0, 0, 0, 0}, {0, 0, 0, -1, 0}, commas, commas, {1, 2, 3, 4, 5, 6, 7, 8}});
  const std::vector<hxtest::Field> one{1, e, e, e, e, e, e, e};
  expectcards(d, "*MAT_USER_DEFINED_MATERIAL_MODELS", 14,
              {{14, 7800, 45, 41, 0, 1, 0, 0}, {0, 0, 0, 2, 0}, {3, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 20},
               {1, 2, 3, 4, 5, 6, 7, 8}, one, one, one, one, one});
  const std::string user = "*MAT_USER_DEFINED_MATERIAL_MODELS";
  expectcards(d, user, 18, {{18, 1, 42, 1, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0}, none, one});
  expectcards(d, user, 19, {{19, 1, 43, 9, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 1, 2, 3, 0, 0, 0}, none, commas,
                            {5, e, e, e, e, e, e, e}});
  expectcards(d, user, 20, {{20, 1, 44, 2, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 1, 2, 3},
                            {0, 0, 0, 4, 5, 6}, {1, 2, e, e, e, e, e, e}});
  hxtest::Cards ten{{21, 1, 46, 73, 0, 0, 3, 4}, {0, 0, 0, 0, 0}};
  for (int r = 1; r < 10; ++r) ten.push_back(commas);
  ten.push_back(one);
  expectcards(d, user, 21, ten);
  expectcards(d, user, 22, {{22, 1, 48, 0, 2, 0, 0, 0}, {0, 0, 0, 0, 0}});
  expectcards(d, user, 23, {{23, 1, 49, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}});
  expectcards(d, user, 24, {{24, 1, 50, 0, 0, 0, 0, 0}, {0, 1, 1, 0, 0}});
  expectcards(d, "*MAT_BAMMAN", 15,
              {{15, 7800, 2e5, 0.3, 293, 0.9}, {1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16},
               {17, 18, 0.1, 0.2, 0.4, 0.5, 0.6, 2}});
  expectcards(d, "*MAT_BAMMAN_DAMAGE", 16,
              {{16, 7800, 2e5, 0, 0, 0}, zeros, {9, 0, 11, 0, 13, 0, 0, 0}, zeros, {2, 0.01, 0.5}});
  expectcards(d, "*MAT_CLOSED_CELL_FOAM", 17, {{17, 30, 10, 1, 2, 3, 0.1, 0.05}, {0.01, 3}});
  for (long p = 1; p <= 24; ++p) {
    ASSERT_EQ(d.parts.count(p), 1u) << p;
    EXPECT_EQ(d.parts.at(p)[2], p) << "the material of part " << p;
  }
}

// The composite, foam, viscous and discrete beam materials (the case
// deck-lsdyna-composite-discrete): every card of each block holds the
// values typed, the material axes by option, the composite failure model's
// keyword and cards from its elements, the foam's terms up to the highest
// given, the damper's orifices with the empty scale factor field; each
// part names the cards written.
TEST(Deckcases, CompositeFoamAndDiscreteBeamMaterialsReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = casedeck(src, "deck-lsdyna-composite-discrete", "comp.k");
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  const double e = hxtest::emptyfield, rc = 1.6e-9, rf = 1e-10, rs = 7.8e-9;
  const hxtest::Cards::value_type z6(6, 0.0), e6(6, e), z8(8, 0.0);
  using hxtest::expectcards;
  expectcards(d, "*MAT_ENHANCED_COMPOSITE_DAMAGE", 1,
              {{1, rc, 1.4e5, 9e3, 9e3, 0.02, 0.02, 0.4}, {5e3, 3e3, 5e3, 0, 2}, {0, 0, 0, 1, 0, 0},
               {0, 0, 0, 0, 1, 0, 0.1, 0.2}, {1e-9, 0.5, 0.9, 0.5, 2, 0.02, -0.02, 0.3},
               {1200, 2000, 200, 50, 80, 54, 0.5}});
  expectcards(d, "*MAT_ENHANCED_COMPOSITE_DAMAGE", 2,
              {{2, rc, 1.4e5, 9e3, 9e3, 0, 0, 0}, {0, 0, 0, 0, 3}, {0, 0, 0, 0, 0, 0, 30}, {0, 1, 0, 0, 0, 0, 0, 0},
               z8, {0, 0, 0, 0, 0, 55, 0}});
  expectcards(d, "*MAT_COMPOSITE_FAILURE_SOLID_MODEL", 3,
              {{3, rc, 1.4e5, 9e3, 9e3, 0.02, 0.02, 0.4}, {5e3, 3e3, 5e3, 2e4, 4, 1}, {1, 2, 3, e, e, e},
               {0, 0, 1, e, e, e}, {10, 20, 30, 1200, 200, 210}, {2000, 50, 60}});
  expectcards(d, "*MAT_COMPOSITE_FAILURE_SHELL_MODEL", 4,
              {{4, rc, 1.4e5, 9e3, 9e3, 0, 0, 0}, {0, 0, 0, 2e4, 1, 0}, {1, 0, 0, 0, 0, 0}, e6,
               {1e-9, 0.1, 0.9, 0.5, 0.4, 0.6}, {1200, 2000, 200, 50, 80}});
  expectcards(d, "*MAT_COMPOSITE_FAILURE_SOLID_MODEL", 5,
              {{5, rc, 1.4e5, 0, 0, 0, 0, 0}, z6, e6, e6, z6, {0, 0, 0}});
  expectcards(d, "*MAT_LOW_DENSITY_FOAM", 6, {{6, rf, 10, 7, 1e3, 0.5, 0.5, 0.1}, {2, 1, 0, 2, 0.2, 0.3}});
  expectcards(d, "*MAT_VISCOUS_FOAM", 7, {{7, rf, 1, 2, 3, 4, 5, 0.2}});
  expectcards(d, "*MAT_CRUSHABLE_FOAM", 8, {{8, rf, 10, 0.1, 7, 2, 0.3}});
  expectcards(d, "*MAT_LOW_DENSITY_VISCOUS_FOAM", 9,
              {{9, rf, 1e3, 7, 1e10, 1, 0.1, 0.05}, {2, 1, 1, 20, 0, 0.01, 0.5, 4}, {3, 0.2}, {0, 0}, {0, 0}, {1, 0.4}});
  expectcards(d, "*MAT_ELASTIC_WITH_VISCOSITY", 10,
              {{10, rs, 0.1, 1, 2, 3, 7}, {0.3, 0.31, 0.32, 0, 0, 0, 0, 0}, {20, 100, 0, 0, 0, 0, 0, 0},
               {1, 2, 0, 0, 0, 0, 0, 0}, {2e5, 1.9e5, 0, 0, 0, 0, 0, 0}, {1e-5, 1.1e-5, 0, 0, 0, 0, 0, 0}});
  expectcards(d, "*MAT_KELVIN-MAXWELL_VISCOELASTIC", 11, {{11, 1e-9, 1e3, 50, 10, 0.5, 1, 2}});
  expectcards(d, "*MAT_RATE_SENSITIVE_POWERLAW_PLASTICITY", 12,
              {{12, rs, 2e5, 0.3, -7, 0.2, 350, 0.01}, {1, 0.001}});
  expectcards(d, "*MAT_MODIFIED_ZERILLI_ARMSTRONG", 13,
              {{13, rs, 80, 1, 0.5, 293, -1e3, 3}, {1, 0, 0, 0, 0, 6, 0.8, 1}, {11, 0, 13, 21, 0, 0, 24}});
  expectcards(d, "*MAT_LINEAR_ELASTIC_DISCRETE_BEAM", 14,
              {{14, rs, 1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
  expectcards(d, "*MAT_NONLINEAR_ELASTIC_DISCRETE_BEAM", 15, {{15, rs, 7, 0, 0, 0, 0, 7}, {7, 0, 0, 0, 0, 0}});
  expectcards(d, "*MAT_NONLINEAR_PLASTIC_DISCRETE_BEAM", 16,
              {{16, rs, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 2}, {7, 0, 0, 0, 0, 7}, {5, 0, 0, 0, 0, 6},
               {7, 0, 0, 8, 9, 10}});
  expectcards(d, "*MAT_SID_DAMPER_DISCRETE_BEAM", 17,
              {{17, rs, 10, 2, 0.5, 3, -12, 0.6}, {13, 7, 1e-9, 11, 12, 4, 5, 0.25}, {1, 0.1, e, 0.8}, {2, 0.2},
               {3, 0.3}});
  expectcards(d, "*MAT_HYDRAULIC_GAS_DAMPER_DISCRETE_BEAM", 18,
              {{18, rs, 100, 1.4, 0.2, 0.1, 30, 2}, {6, 0.5, 2, 1}});
  expectcards(d, "*MAT_CABLE_DISCRETE_BEAM", 19, {{19, rs, 2e5, 7, 50}});
  expectcards(d, "*MAT_SID_DAMPER_DISCRETE_BEAM", 20, {{20, rs, 4, 0, 0, 0, 0.5, 0}, z8});
  // The two beams are parts of their own section properties, of the
  // damper and the cable.
  EXPECT_EQ(d.parts.size(), 22u);
  ASSERT_EQ(d.beams.size(), 2u);
  EXPECT_EQ(d.parts.at(d.beams.at(1).first)[2], 17);
  EXPECT_EQ(d.parts.at(d.beams.at(2).first)[2], 19);
}

// The soil, plasticity, acoustic, brittle damage, spot weld, anisotropic
// viscoplastic and modified honeycomb models of the case
// deck-lsdyna-plast-models, every field against the values typed: "lcvm"
// negated in the soil/concrete card, the damage model's lists five long
// and its point count an integer, the anisotropic model's third card by
// element kind and variant and its axes cards by option, the honeycomb's
// axes and failure strains; the viscoelastic fabric (no data cards) has
// neither a material nor a part.
TEST(Deckcases, PlasticitySoilAndAnisotropicModelsReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const hxtest::Deck d = casedeck(src, "deck-lsdyna-plast-models", "plast.k");
  const double e = hxtest::emptyfield;
  const std::vector<hxtest::Field> six(6, e);
  using hxtest::expectcards;
  expectcards(d, "*MAT_SOIL_CONCRETE", 1, {{1, 2400, 1e4, 2e4, 1, -2, 1, 1}, {-5, 1, 0.2, 1}});
  expectcards(d, "*MAT_SOIL_CONCRETE", 2, {{2, 2400, 1e4, 2e4, 0, 1, 0, 0}, {0, 0, 0, 0}});
  expectcards(d, "*MAT_HYSTERETIC_SOIL", 3,
              {{3, 1800, 5e3, -1, 0.5, 1, 2, 3}, {0.1, 100, 1, 2}, {0.01, 0.02, 0.03, 0.04, 0.05},
               {10, 20, 30, 40, 50}});
  expectcards(d, "*MAT_RAMBERG_OSGOOD", 4, {{4, 7800, 0.002, 150, 1.5, 4, 1.6e5}});
  expectcards(d, "*MAT_PLASTICITY_WITH_DAMAGE", 5,
              {{5, 7800, 2e5, 0.3, 250, 1000, 0.3, 1e-6}, {40, 5, 1, 1, 0.4, 1, 1, 2}, {0, 0.1, 0.2, 0, 0},
               {250, 260, 270, 280, 290}});
  expectcards(d, "*MAT_MTS", 6,
              {{6, 7800, 50, 1, 2, 3, 29},
               {4, 5, 6, 7, 8, 9, 10, 11},
               {12, 13, 14, 15, 16, 17, 18, 19},
               {20, 21, 22, 23, 24, 25, 26},
               {27, 28, 30, 31}});
  expectcards(d, "*MAT_ACOUSTIC", 7, {{7, 1000, 1480, 0.1, 1, 0.1, 9.81}, {1, 2, 3, 0, 0, 1}});
  expectcards(d, "*MAT_BRITTLE_DAMAGE", 8,
              {{8, 2500, 3e4, 0.2, 3, 5, 0.1, 0.03}, {100, 0.1, 2e5, 400, 100, 0.2, 30}});
  expectcards(d, "*MAT_SPOTWELD", 9, {{9, 7800, 2e5, 0.3, 250, 1000, 1e-6}, {0.5, 1, 2, 3, 4, 5, 6}});
  expectcards(d, "*MAT_ANISOTROPIC_VISCOPLASTIC", 10,
              {{10, 7800, 2e5, 0.3, 250, 2, 1, 0.5},
               {1, 2, 3, 4, 5, 6, 7, 8},
               {9, 10, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6},
               {1},
               {1, 2, 3},
               six});
  expectcards(d, "*MAT_ANISOTROPIC_PLASTIC", 11,
              {{11, 7800, 2e5, 0.3, 250, 1},
               {1, 2, 3, 4},
               {1.1, 1.2, 1.3, 250, 260, 270, 140},
               {3},
               six,
               {1, 0, 0, e, e, e, 30}});
  const std::vector<hxtest::Field> zeros(8, 0.0);
  expectcards(d, "*MAT_ANISOTROPIC_VISCOPLASTIC", 12,
              {{12, 7800, 2e5, 0.3, 250, 0, 0, 0}, zeros, {9, 10, 1.1, 1.2, 1.3}, {2}, {e, e, e, 1, 0, 0},
               {e, e, e, 0, 1, 0}});
  expectcards(d, "*MAT_ANISOTROPIC_VISCOPLASTIC", 13,
              {{13, 7800, 2e5, 0.3, 250, 0, 0, 0},
               zeros,
               {9, 10, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6},
               {4},
               {4, 5, 6},
               {1, 2, 3, e, e, e}});
  expectcards(d, "*MAT_ANISOTROPIC_VISCOPLASTIC", 14,
              {{14, 7800, 2e5, 0.3, 250, 0, 0, 0}, zeros, {9, 0, 0, 0, 0, 0, 0, 0}, {0}, six, six});
  expectcards(d, "*MAT_MODIFIED_HONEYCOMB", 15,
              {{15, 100, 7e4, 0.3, 10, 0.1, 0.05, 1},
               {1, 1, 1, 1, 1, 1, 1, 1},
               {1, 2, 3, 4, 5, 6, 2},
               {e, e, e, 1, 0, 0},
               {0, 1, 0, 0.5, 0.6}});
  expectcards(d, "*MAT_MODIFIED_HONEYCOMB", 16,
              {{16, 100, 7e4, 0.3, 10, 0, 0, 0}, zeros, {0, 0, 0, 0, 0, 0, 1}, {1, 2, 3}, {e, e, e, 0.5, 0.6}});
  expectcards(d, "*MAT_MODIFIED_HONEYCOMB", 17,
              {{17, 100, 7e4, 0, 0, 0, 0, 0}, zeros, {0, 0, 0, 0, 0, 0, 0}, six, {e, e, e, 0.5, 0.6}});
  EXPECT_EQ(d.matblocks.size(), 17u);
  EXPECT_EQ(d.parts.size(), 17u);
  for (long p = 1; p <= 17; ++p) {
    ASSERT_EQ(d.parts.count(p), 1u) << p;
    EXPECT_EQ(d.parts.at(p)[2], p) << "the material of part " << p;
  }
  EXPECT_EQ(d.sections.count(11), 1u);
  EXPECT_EQ(std::count(d.keywords.begin(), d.keywords.end(), "*SECTION_SHELL"), 2);
  EXPECT_EQ(std::count(d.keywords.begin(), d.keywords.end(), "*SECTION_TSHELL"), 1);
  EXPECT_EQ(std::count(d.keywords.begin(), d.keywords.end(), "*SECTION_SPH"), 1);
}
