// The MARC deck of a mesh whose 8-node bricks fill several chunks of
// records: the deck made on several work threads is the deck of one, and
// it reads back (tests/output/marcdeckcheck.py) as the ABAQUS deck of the
// same model.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/parchunks.h"
#include "tests/support/session.h"

namespace marcdecktest {

// Records 1-12 and 10013-10024: rows of 12 bricks with seven distinct
// corners each (degenerate: ten warnings, then the total of 24), in the
// first and the last chunk; between them a block of 8000, a block of 1000
// whose nodes at x = 1 are merged into the first's (they stand for no
// merged number of their own, so the deck's coordinates decide their
// orientation), and a block of 1000 whose layers run down (every brick
// turned over).
std::string model() {
  std::string rows[2];
  for (int k = 0; k < 2; ++k) {
    const std::string y = k == 0 ? "3" : "5";
    rows[k] = "block 1 2 3 4 5 6 7 8 9 10 11 12 13;1 2;1 2;0 1 2 3 4 5 6 7 8 9 10 11 12;" + y + " " +
              std::to_string(std::stoi(y) + 1) + ";0 1\n";
    for (int i = 1; i <= 13; i += 2)
      rows[k] += "pb " + std::to_string(i) + " 2 2 " + std::to_string(i) + " 2 2 y " + y + "\n";
    rows[k] += "mate 3\nendpart\n";
  }
  return rows[0] +
         "block 1 21; 1 21; 1 21; 0 1; 0 1; 0 1\nendpart\n"
         "block 1 11; 1 11; 1 11; 1 1.5; 0 1; 0 1\nendpart\n"
         "block 1 11; 1 11; 1 11; 2 3; 0 1; 1 0\nmate 2\nendpart\n" +
         rows[1];
}

TEST(Marcdeck, ChunkedBricksOnSeveralThreadsAreTheSerialDeck) {
  const std::string cmds = "marc\nmof c.dat\n" + model() + "merge\nstp 0.0001\nwrite\nabaqus\nmof c.inp\nwrite\nend\n";
  std::string deck[2], out[2];
  hxtest::Hxrun r;
  for (int k = 0; k < 2; ++k) {
    hx::setworkthreads(k == 0 ? 1 : 4);
    r.put("c.hx", cmds);
    EXPECT_EQ(r.run({"-nogui", "i=c.hx"}), 0) << r.out;
    hx::setworkthreads(0);
    deck[k] = r.file("c.dat");
    out[k] = r.out;
  }
  EXPECT_TRUE(deck[0] == deck[1]) << "the decks of one and of four threads differ";
  EXPECT_EQ(out[0], out[1]);
  EXPECT_NE(out[1].find(" warning -  element type   7 number        1 is degenerate"), std::string::npos) << out[1];
  EXPECT_EQ(out[1].find("number    10013 is degenerate"), std::string::npos) << out[1];
  EXPECT_NE(out[1].find(" There were a total of       24 linear brick element warnings"), std::string::npos) << out[1];
  const std::string source = hxtest::sourcedir();
  ASSERT_FALSE(source.empty()) << "the source tree is not found";
  const std::string check = std::string("/usr/bin/python3 ") + source + "/tests/output/marcdeckcheck.py " +
                            r.path("c.dat") + " " + r.path("c.inp") + " --elements 10024 > /dev/null";
  EXPECT_EQ(std::system(check.c_str()), 0) << check;
}

// Material lists past the count that a sweep a material serves: twenty
// blocks of 2 x 2 x 2 bricks side by side (merged where they touch), of
// materials 17 down to 1 and then 17 to 15 again. Each list holds its
// material's elements in deck order (those of material 17 from the first
// block and the eighteenth), and the reader finds them those of one
// material of the ABAQUS deck, in rising order.
TEST(Marcdeck, ManyMaterialListsInRisingOrder) {
  std::string cmds = "marc\nmof m.dat\n";
  for (int k = 0; k < 20; ++k) {
    const std::string x0 = std::to_string(k), x1 = std::to_string(k + 1);
    cmds += "block 1 2 3; 1 2 3; 1 2 3; " + x0 + " " + x0 + ".5 " + x1 + "; 0 1 2; 0 1 2\nmate " +
            std::to_string(17 - k % 17) + "\nendpart\n";
  }
  cmds += "merge\nwrite\nabaqus\nmof m.inp\nwrite\nend\n";
  hxtest::Hxrun r;
  r.put("m.hx", cmds);
  EXPECT_EQ(r.run({"-nogui", "i=m.hx"}), 0) << r.out;
  const std::string deck = r.file("m.dat");
  const std::size_t one = deck.find("\n  129  130  131  132  133  134  135  136\n");
  const std::size_t seventeen =
      deck.find("\n    1    2    3    4    5    6    7    8  137  138  139  140  141  142  143  144\n");
  EXPECT_NE(one, std::string::npos) << deck;
  EXPECT_NE(seventeen, std::string::npos) << deck;
  EXPECT_LT(one, seventeen);
  const std::string source = hxtest::sourcedir();
  ASSERT_FALSE(source.empty()) << "the source tree is not found";
  const std::string check = std::string("/usr/bin/python3 ") + source + "/tests/output/marcdeckcheck.py " +
                            r.path("m.dat") + " " + r.path("m.inp") + " --elements 160 > /dev/null";
  EXPECT_EQ(std::system(check.c_str()), 0) << check;
}

}  // namespace marcdecktest
