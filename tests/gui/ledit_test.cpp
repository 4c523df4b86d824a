// The line-editing tool's number entry and command text: the automaton's
// verdicts key by key, the conversion of a field, and the "ILD", "MLD" and
// "DLD" lines in their columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/wireframe/xyedit.h"
#include "gui/listtools/leditcmd.h"
#include "gui/listtools/leditnum.h"
#include "gui/windows/guiloop.h"

namespace ledittest {

using namespace hx;

// The verdicts of the keys typed one after another into a fresh field.
std::string verdicts(const std::string& keys) {
  Numentry e;
  std::string out;
  for (char k : keys) out += static_cast<char>('0' + e.offer(k));
  return out;
}

TEST(Ledit, NumberEntryVerdicts) {
  struct Case {
    const char* keys;
    const char* verdicts;
  };
  const Case cases[] = {
      {"1.5e\r", "00001"},          // Return refused after a bare e
      {"1.5e2\r", "000002"},
      {"1234567", "0000001"},      // six significant digits
      {"0.000123", "00000000"},    // leading zeros do not count
      {"0.00000001", "0000000000"},
      {"e1", "10"},                // no e before a digit
      {"1e38", "0001"},            // exponents up to 37
      {"1e37", "0000"},
      {"1e-5", "0000"},
      {"1-", "01"},                // a sign first or after the e only
      {"-1.2.", "00001"},
      {"1e123", "00001"},
      {"[", "3"},
      {"1[", "01"},
      {"\r", "2"},
      {"1x", "01"},
      {"-000000000000000", "0000000000000111"},  // 13 characters at most
  };
  for (const Case& c : cases) EXPECT_EQ(verdicts(c.keys), c.verdicts) << c.keys;
  Numentry e;
  EXPECT_EQ(e.takeback(), numverdict::refused);
  for (char k : std::string("123456")) (void)e.offer(k);
  EXPECT_EQ(e.offer('7'), numverdict::refused);
  EXPECT_EQ(e.takeback(), numverdict::accepted);
  EXPECT_EQ(e.offer('7'), numverdict::accepted);
  EXPECT_EQ(e.text(), "123457");
}

TEST(Ledit, FieldTextsAsNumbers) {
  struct Case {
    const char* text;
    double v;
  };
  const Case cases[] = {{"", 0.0},        {"0.0", 0.0},      {"1.5", 1.5},       {"-2.5e1", -25.0},
                        {"0.000123", 0.000123}, {"12.5", 12.5}, {"1234567", 1234560.0}, {"1e37", 1e37},
                        {"-1.25000E+00", -1.25}, {"007", 7.0}};
  for (const Case& c : cases)
    EXPECT_EQ(numtext2real(c.text, static_cast<hxint>(std::string(c.text).size())), c.v) << c.text;
}

struct Leditcmd : ::testing::Test {
  void SetUp() override {
    graphics::xyedit = Xyedit{};
    graphics::xyedit.curve = 2;
    for (double v = 1; v <= 16; ++v) {
      graphics::xyedit.x.push_back(v);
      graphics::xyedit.y.push_back(-v / 4);
    }
    leditcmdreset();
  }
  void TearDown() override {
    graphics::xyedit = Xyedit{};
    leditcmdreset();
    guiloopreset();
  }
  static std::vector<std::string> lines() {
    std::vector<std::string> out;
    std::string t;
    while (leditline(t)) out.push_back(t);
    return out;
  }
};

TEST_F(Leditcmd, InsertMoveAndDeleteLines) {
  graphics::xyedit.x[5] = 1.0;
  graphics::xyedit.y[5] = 2.0;
  leditqueue(leditkind::insert, 5, 8);
  EXPECT_EQ(guiresume(), resume::lineedit);
  std::vector<std::string> got = lines();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], "ILD   2   5  LP  1.00000E+00  2.00000E+00");
  EXPECT_EQ(got[1], " 7.00000E+00 -1.75000E+00  8.00000E+00 -2.00000E+00;");
  leditqueue(leditkind::insert, 5, 6);
  got = lines();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].size(), 42u);
  leditqueue(leditkind::insert, 5, 7);
  got = lines();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].size(), 41u);
  EXPECT_EQ(got[1], " 7.00000E+00 -1.75000E+00;");
  leditqueue(leditkind::insert, 5, 5);  // nothing to insert: one empty line
  got = lines();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], "");
  graphics::xyedit.x[6] = 1.5;
  graphics::xyedit.y[6] = -2.0;
  leditqueue(leditkind::move, 7, 0);
  EXPECT_EQ(lines(), std::vector<std::string>{"MLD   2    7  1.50000E+00 -2.00000E+00"});
  leditqueue(leditkind::remove, 3, 5);
  EXPECT_EQ(lines(), std::vector<std::string>{"DLD   2    3    5"});
  // A move queued while an insert is written replaces it.
  leditqueue(leditkind::insert, 1, 9);
  std::string first;
  ASSERT_TRUE(leditline(first));
  leditqueue(leditkind::remove, 2, 2);
  EXPECT_EQ(lines(), std::vector<std::string>{"DLD   2    2    2"});
  // An after-point past the field is written whole.
  graphics::xyedit.x.resize(1002, 0.5);
  graphics::xyedit.y.resize(1002, 0.5);
  leditqueue(leditkind::insert, 1000, 1001);
  got = lines();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].substr(0, 16), "ILD   2 1000  LP");
  char line[linelen];
  hxint len = 0;
  leditqueue(leditkind::remove, 3, 5);
  ASSERT_TRUE(leditcmdline(line, len));
  EXPECT_EQ(std::string(line, static_cast<std::size_t>(len)), "DLD   2    3    5");
  EXPECT_FALSE(leditcmdline(line, len));
}

}  // namespace ledittest
