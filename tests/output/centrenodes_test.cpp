// A 27-node brick written by the decks that take its 20-node form, each run
// in a directory of its own: one warning says that its centre nodes are
// left out with the load on the centre of its loaded face, and the load
// cards of the decks that write them name the 20-node brick's nodes alone
// (the deck's nodes 1 to 20, none 0), eight of the face's nine.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/session.h"

namespace {

// The nodes the load cards of a deck name, by the deck's format.
std::vector<long> loadnodes(const std::string& code, const std::string& deck) {
  std::vector<long> nodes;
  std::istringstream in(deck);
  std::string line;
  bool loads = false;
  while (std::getline(in, line)) {
    if (code == "ne/nastran" && line.rfind("FORCE   ", 0) == 0) nodes.push_back(std::stol(line.substr(16, 8)));
    if (code == "neutral" && line.rfind("07", 0) == 0) nodes.push_back(std::stol(line.substr(2, 8)));
    if (code == "nike3d") {
      if (line.find("CONCENTRATED NODAL LOADS DECK") != std::string::npos) loads = true;
      else if (loads && line.rfind("*", 0) != 0 && !line.empty()) nodes.push_back(std::stol(line.substr(0, 8)));
      else if (loads && !nodes.empty()) loads = false;
    }
  }
  return nodes;
}

TEST(Centrenodes, LoweredDecksLeaveTheCentresOutWithTheirConditions) {
  struct Row {
    const char* code;
    const char* title;
    bool loads;  // the deck writes the face's nodal loads
  };
  const Row rows[] = {{"neutral", "NEUTRAL", true}, {"marc", "MARC", false},     {"ne/nastran", "NE/NASTRAN", true},
                      {"ansys", "ANSYS", false},    {"nike3d", "NIKE3D", true}, {"icfep", "ICFEP", false}};
  for (const Row& row : rows) {
    hxtest::Hxrun r;
    r.put("case.hx", std::string("triquadr\nblock 1 2; 1 2; 1 2; 0 1; 0 1; 0 1;\nb 1 1 1 1 2 2 dx 1 dy 1 dz 1 ;\n") +
                         "fc 2 1 1 2 2 2 1 1.0 1 0 0\nnset 1 1 1 2 2 2 or whole\nendpart\nmerge\n" + row.code +
                         "\nmof out.deck\nwrite\nend\n");
    EXPECT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << row.code << "\n" << r.out;
    EXPECT_NE(r.out.find(std::string("\n warning - 1 27-node brick is written as a 20-node brick in the ") + row.title +
                         " deck: its 7 centre nodes are left out, with the 1 nodal condition on them\n"),
              std::string::npos)
        << row.code << "\n" << r.out;
    if (!row.loads) continue;
    const std::vector<long> nodes = loadnodes(row.code, r.file("out.deck"));
    EXPECT_EQ(nodes.size(), 8u) << row.code;
    for (const long n : nodes) EXPECT_TRUE(n >= 1 && n <= 20) << row.code << " names node " << n;
  }
}

}  // namespace

namespace {

// The integer in columns from to from + 8 of a card.
long field(const std::string& line, std::size_t from) { return std::stol(line.substr(from, 8)); }

}  // namespace

// The NASTRAN deck writes 9-node shells as CQUAD8: the centres left out
// with the loads on them, but not the one an RBE2 names nor the one an
// RROD's end is nearest, which its cards name still (as before, when no
// centre was left out); no card names node 0 or a node past the deck's.
TEST(Centrenodes, NastranShellCentresLeftOutButForTheRigidElements) {
  hxtest::Hxrun r;
  r.put("case.hx",
        "triquadr\nblock 1 3; 1 3; 1; 0 2; 0 2; 0;\nfc 1 1 1 2 2 1 1 1.0 0 0 1\nendpart\nmerge\n"
        "rbe 1 rbe2 node 7 mdx ; node 1 ;\nrbe 2 rrod node 1 mdx ; rt 1.5 0.5 0 ;\n"
        "nastran\nmof out.bdf\nwrite\nend\n");
  ASSERT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << r.out;
  EXPECT_NE(r.out.find("\n warning - 2 9-node shells are written as 8-node shells in the NASTRAN deck: their 2 "
                       "centre nodes are left out, with the 2 nodal conditions on them\n"),
            std::string::npos)
      << r.out;
  std::istringstream in(r.file("out.bdf"));
  std::string line;
  std::vector<long> forces;
  long grids = 0, rbe2 = 0, rrod = 0;
  double rrodx = 0.0, rrody = 0.0;
  std::vector<std::string> lines;
  while (std::getline(in, line)) lines.push_back(line);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& l = lines[k];
    if (l.rfind("GRID", 0) == 0) ++grids;
    if (l.rfind("FORCE   ", 0) == 0) forces.push_back(field(l, 16));
    if (l.rfind("RBE2    ", 0) == 0) rbe2 = field(l, 16);
    if (l.rfind("RROD    ", 0) == 0) rrod = field(l, 24);
  }
  for (std::size_t k = 0; k + 1 < lines.size(); ++k)
    if (lines[k].rfind("GRID*", 0) == 0 && std::stol(lines[k].substr(8, 16)) == rrod) {
      rrodx = std::stod(lines[k].substr(40, 16));
      rrody = std::stod(lines[k].substr(56, 16));
    }
  // 25 nodes, the two centres of no rigid element gone.
  EXPECT_EQ(grids, 23);
  EXPECT_EQ(forces.size(), 23u);
  for (const long n : forces) EXPECT_TRUE(n >= 1 && n <= 23) << "FORCE on node " << n;
  EXPECT_TRUE(rbe2 >= 1 && rbe2 <= 23) << rbe2;
  EXPECT_DOUBLE_EQ(rrodx, 1.5);
  EXPECT_DOUBLE_EQ(rrody, 0.5);
}

// A constraint equation on a node set couples the set's nodes as an
// element does: the 9-node shells' centres among them stay in the decks
// that take 8-node shells, where the equation's terms named node 0.
TEST(Centrenodes, ConstraintEquationsKeepTheCentresTheyName) {
  for (const char* code : {"ne/nastran", "nastran"}) {
    hxtest::Hxrun r;
    r.put("case.hx", std::string("triquadr\nblock 1 3; 1 3; 1; 0 2; 0 2; 0;\nnset 1 1 1 2 2 1 or whole\nendpart\nmerge\n") +
                         "mpce 1 rt 2 2 0 ; dz nsets whole dz ; ;\n" + code + "\nmof out.bdf\nwrite\nend\n");
    ASSERT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << code << "\n" << r.out;
    EXPECT_EQ(r.out.find("left out"), std::string::npos) << code << "\n" << r.out;
    EXPECT_NE(r.out.find("8-node shells in the"), std::string::npos) << code << "\n" << r.out;
    std::istringstream in(r.file("out.bdf"));
    std::string line;
    long terms = 0, grids = 0;
    bool mpc = false;
    while (std::getline(in, line)) {
      grids += line.rfind("GRID", 0) == 0 ? 1 : 0;
      if (line.rfind("MPC*", 0) == 0) mpc = true;
      else if (line.rfind("*", 0) != 0) mpc = false;
      if (!mpc || line.size() < 40) continue;
      // The node in columns 25 to 40 of the first line and of each term's.
      const long node = std::stol(line.substr(24, 16));
      EXPECT_TRUE(node >= 1 && node <= 26) << code << ": an MPC term on node " << node;
      ++terms;
    }
    // The dependent node and the 25 of the sheet; 26 nodes.
    EXPECT_EQ(terms, 26) << code;
    EXPECT_EQ(grids, 26) << code;
  }
}
