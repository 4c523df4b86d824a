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
