// The point-set editor's point set in its work array and its point files:
// the size and resize, the read forms, the refused files, the merge of
// coincident points and the written lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "gui/listtools/ptset.h"

namespace ptsettest {

using namespace hx;
namespace fs = std::filesystem;

struct Ptset : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    waensure(wa::surffit, 0);
    dir = fs::path(::testing::TempDir()) / ("ptset_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    waensure(wa::surffit, 0);
    fs::remove_all(dir);
  }
  std::string file(const std::string& name, const std::string& text) {
    const fs::path p = dir / name;
    std::ofstream(p) << text;
    return p.string();
  }
  static std::string slurp(const std::string& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

TEST_F(Ptset, SizesAndAResizeThatKeepsTheTrailer) {
  EXPECT_EQ(ptedsize(0), 8);
  EXPECT_EQ(ptedsize(1), 11);
  EXPECT_EQ(ptedsize(64), 200);
  EXPECT_EQ(ptedsize(65), 209);
  EXPECT_EQ(ptedresize(64), 64);
  for (hxint i = 1; i <= 64; ++i) {
    ptedsetpoint(i, static_cast<double>(i), 0, 0);
    ptedsetbit(ptedmap::surface, i, true);
    ptedsetbit(ptedmap::boundary1 + 3, i, true);
  }
  // A trailer of two words behind the maps.
  waensure(wa::surffit, ptedsize(64) + 2);
  wasetint(wa::surffit, 1, 2);
  wasetint(wa::surffit, ptedsize(64) + 1, 11);
  wasetint(wa::surffit, ptedsize(64) + 2, 22);
  EXPECT_EQ(ptedresize(1), 65);
  EXPECT_FALSE(ptedbit(ptedmap::surface, 65));
  EXPECT_FALSE(ptedbit(ptedmap::boundary1 + 3, 65));
  EXPECT_TRUE(ptedbit(ptedmap::boundary1 + 3, 64));
  double x = 0, y = 0, z = 0;
  ptedpoint(64, x, y, z);
  EXPECT_EQ(x, 64.0);
  EXPECT_EQ(ptedtrailer(), 2);
  EXPECT_EQ(waint(wa::surffit, ptedsize(65) + 1), 11);
  EXPECT_EQ(waint(wa::surffit, ptedsize(65) + 2), 22);
  EXPECT_EQ(ptedresize(-65), 0);
  EXPECT_EQ(waint(wa::surffit, ptedsize(0) + 2), 22);
}

TEST_F(Ptset, ReadFormsByTheFirstLine) {
  struct Case {
    const char* text;
    hxint points;
    hxint flags1;  // the boundary flags of the first point
  };
  const Case cases[] = {
      {"1.0 2.0 3.0\n4 5 6\n", 2, 0},
      {"1.0 2.0 3.0 7\n4 5 6 8\n", 2, 7},        // flags
      {"1.0 2.0 3.0 7.0\n4 5 6 8.0\n", 2, 0},    // an ignored number
      {"1.0 2.0 3.0 9.5 5\n4 5 6 1 2\n", 2, 5},  // ignored, flags
      {"1.0D0 2.0 3.0\n\n4 5 6\n", 2, 0},        // a blank line gives no point
  };
  int k = 0;
  for (const Case& c : cases) {
    waensure(wa::surffit, 0);
    const std::string p = file("forms" + std::to_string(k++), c.text);
    ASSERT_EQ(ptedload(p), c.points) << c.text;
    hxint f = 0;
    for (hxint b = 1; b <= 4; ++b)
      if (ptedbit(ptedmap::boundary1 + b - 1, 1)) f |= hxint{1} << (b - 1);
    EXPECT_EQ(f, c.flags1) << c.text;
    EXPECT_FALSE(ptedbit(ptedmap::surface, 1));
    double x = 0, y = 0, z = 0;
    ptedpoint(2, x, y, z);
    EXPECT_EQ(x, 4.0);
    EXPECT_EQ(z, 6.0);
  }
}

TEST_F(Ptset, FilesThatDoNotFitTheirFirstLineAreRefused) {
  ASSERT_EQ(ptedresize(1), 1);
  ptedsetpoint(1, 9, 9, 9);
  for (const char* text : {"1.0 2.0\n3 4\n", "1 2 3 4 5 6\n", "1 2 3 4\n5 6 7\n", "1 2 3\nx 2 3\n"}) {
    const std::string p = file("bad", text);
    EXPECT_EQ(ptedload(p), 0) << text;
    EXPECT_EQ(ptedcount(), 1) << text;  // nothing added, the reserve given back
  }
  EXPECT_EQ(ptedload(""), 0);
  EXPECT_EQ(ptedload("   "), 0);
  EXPECT_EQ(ptedload((dir / "none").string()), 0);
  EXPECT_TRUE(fs::exists(dir / "bad"));  // a file read is kept
  double x = 0, y = 0, z = 0;
  ptedpoint(1, x, y, z);
  EXPECT_EQ(x, 9.0);
}

TEST_F(Ptset, CoincidentPointsMergeWithTheirBoundaryBits) {
  // Two identical points: a box of size 0.
  EXPECT_EQ(ptedload(file("twins", "1 2 3 1\n1 2 3 4\n")), 1);
  EXPECT_EQ(ptedcount(), 1);
  EXPECT_TRUE(ptedbit(ptedmap::boundary1, 1));
  EXPECT_TRUE(ptedbit(ptedmap::boundary1 + 2, 1));
  EXPECT_EQ(ptedload(file("more", "0 0 0 0\n1 2 3 2\n5 5 5 0\n")), 2);
  EXPECT_EQ(ptedcount(), 3);
  EXPECT_TRUE(ptedbit(ptedmap::boundary1 + 1, 1));  // the repeat's boundary 2 joined point 1
  double x = 0, y = 0, z = 0;
  ptedpoint(3, x, y, z);
  EXPECT_EQ(x, 5.0);
}

TEST_F(Ptset, WrittenFilesHoldTheSurfaceMembersAndReadBack) {
  EXPECT_EQ(ptedfileline(1, 2, 3, 1),
            "   1.00000000E+00   2.00000000E+00   3.00000000E+00          1");
  const std::string p = (dir / "out.pts").string();
  std::string old(500, 'x');  // a longer file the save replaces whole
  old.push_back('\n');
  file("out.pts", old);
  ASSERT_EQ(ptedresize(3), 3);
  ptedsetpoint(1, 1, 2, 3);
  ptedsetpoint(2, -4, 5, 6);
  ptedsetpoint(3, 7, 8, 9);
  ptedsetbit(ptedmap::surface, 1, true);
  ptedsetbit(ptedmap::surface, 3, true);
  ptedsetbit(ptedmap::boundary1 + 3, 3, true);
  hxint status = 1;
  ptedfilewrite(p + "  ", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(slurp(p), ptedfileline(1, 2, 3, 0) + "\n" + ptedfileline(7, 8, 9, 8) + "\n");
  waensure(wa::surffit, 0);
  EXPECT_EQ(ptedload(p), 2);
  EXPECT_TRUE(ptedbit(ptedmap::boundary1 + 3, 2));
  // No member: an empty file.
  ptedfilewrite(p, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(slurp(p), "");
}

}  // namespace ptsettest
