// The node array fills and the listing of a part: the open nodes inside the
// regions of one list marked undefined, moved in by one element on the
// sides a region extends along; the listing's layout.
#include "partphase/endsteps/nodefills.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

struct Node {
  hxint i, j, k;
};

// Records in two lists of a part of full indices 1, 5 (i and j) and 1, 3
// (k), or 1, 9 / 1, 9 / 1, 3 at node step 2; every word 0 but the given ones.
TEST(Nodefills, UndefMarkTakesTheInteriorOfTheRegionsOfOneDimension) {
  struct Record {
    hxint list;
    std::array<hxint, 6> box;  // reduced indices
  };
  struct Case {
    const char* name;
    hxint step, dim;
    std::vector<Record> records;
    std::vector<Node> marked;
  } cases[] = {
      // A face k = 1 over i, j 1 to 5: its 3 x 3 interior, but the held node
      // and the one already given a word; the face of the other list and
      // the volume are not read.
      {"face", 1, 2,
       {{11, {1, 1, 1, 2, 2, 1}}, {12, {1, 1, 2, 2, 2, 2}}, {11, {1, 1, 1, 2, 2, 2}}},
       {{2, 2, 1}, {3, 2, 1}, {4, 2, 1}, {2, 3, 1}, {4, 3, 1}, {3, 4, 1}, {4, 4, 1}}},
      // The volume alone in the dimension-3 call: the middle layer k = 2.
      {"volume", 1, 3,
       {{11, {1, 1, 1, 2, 2, 1}}, {11, {1, 1, 1, 2, 2, 2}}},
       {{2, 2, 2}, {3, 2, 2}, {4, 2, 2}, {2, 3, 2}, {3, 3, 2}, {4, 3, 2}, {2, 4, 2}, {3, 4, 2},
        {4, 4, 2}}},
      // A line along i at j = 5, k = 3: its three inner nodes.
      {"line", 1, 1, {{11, {1, 2, 2, 2, 2, 2}}, {11, {1, 1, 1, 2, 2, 1}}},
       {{2, 5, 3}, {3, 5, 3}, {4, 5, 3}}},
      // Node step 2: in by one element (two nodes) and at every second node.
      {"quadratic face", 2, 2, {{11, {1, 1, 1, 2, 2, 1}}},
       {{3, 3, 1}, {5, 3, 1}, {7, 3, 1}, {3, 5, 1}, {5, 5, 1}, {7, 5, 1}, {3, 7, 1}, {5, 7, 1},
        {7, 7, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const hxint n = c.step == 1 ? 5 : 9;
    ASSERT_TRUE(wainit(400000));
    hxtest::setpartlists({1, n}, {1, n}, {1, 3});
    setnodestep(c.step);
    hxtest::emptystore();
    waensure(wa::delflags, bflayout());
    for (const Record& r : c.records) hxtest::recordbox(r.list, 8, r.box);
    bfbuild(0);
    std::vector<double> x(static_cast<std::size_t>(n * n * 3)), y(x.size()), z(x.size());
    std::vector<std::int64_t> w(x.size(), 0);
    const Nodegrid g{{x.data(), y.data(), z.data()}, w.data(), n, n, 3};
    auto word = [&](hxint i, hxint j, hxint k) -> std::int64_t& {
      return w[static_cast<std::size_t>(g.at(i, j, k) - 1)];
    };
    if (c.step == 1) {
      word(3, 3, 1) = -5;
      word(2, 4, 1) = 7;
    }
    std::vector<std::int64_t> want = w;
    for (const Node& m : c.marked) want[static_cast<std::size_t>(g.at(m.i, m.j, m.k) - 1)] = -4;
    undefmark(g, hxtest::list(11), c.dim);
    for (hxint k = 1; k <= 3; ++k)
      for (hxint j = 1; j <= n; ++j)
        for (hxint i = 1; i <= n; ++i)
          EXPECT_EQ(word(i, j, k), want[static_cast<std::size_t>(g.at(i, j, k) - 1)])
              << i << " " << j << " " << k;
  }
  setnodestep(1);
}

// What the listing writes for a grid of ni x nj x nk nodes.
std::string dumped(const Nodegrid& g) {
  std::FILE* f = std::tmpfile();
  EXPECT_NE(f, nullptr);
  if (f == nullptr) return {};
  nodedump(g, f);
  std::rewind(f);
  std::string text;
  char buf[256];
  while (std::fgets(buf, sizeof buf, f) != nullptr) text += buf;
  std::fclose(f);
  return text;
}

TEST(Nodefills, NodeDumpWritesOneGroupPerLineOfNodes) {
  // 2 x 2 x 2: the groups of (j, k) with k outermost.
  std::vector<double> x(8), y(8), z(8);
  std::vector<std::int64_t> w(8);
  const Nodegrid g{{x.data(), y.data(), z.data()}, w.data(), 2, 2, 2};
  for (hxint k = 1; k <= 2; ++k)
    for (hxint j = 1; j <= 2; ++j)
      for (hxint i = 1; i <= 2; ++i) {
        const std::size_t q = static_cast<std::size_t>(g.at(i, j, k) - 1);
        x[q] = double(i + 10 * j + 100 * k);
        y[q] = -0.5 * double(i);
        z[q] = 1.25e-7 * double(k);
        w[q] = q == 2 ? -14 : -static_cast<std::int64_t>(q) - 1;
      }
  EXPECT_EQ(dumped(g),
            " SIZE 2 2 2\n"
            " x-coordinates\n"
            "  0.111000E+03  0.112000E+03\n"
            "  0.121000E+03  0.122000E+03\n"
            "  0.211000E+03  0.212000E+03\n"
            "  0.221000E+03  0.222000E+03\n"
            " y-coordinates\n"
            " -0.500000E+00 -0.100000E+01\n"
            " -0.500000E+00 -0.100000E+01\n"
            " -0.500000E+00 -0.100000E+01\n"
            " -0.500000E+00 -0.100000E+01\n"
            " z-coordinates\n"
            "  0.125000E-06  0.125000E-06\n"
            "  0.125000E-06  0.125000E-06\n"
            "  0.250000E-06  0.250000E-06\n"
            "  0.250000E-06  0.250000E-06\n"
            " node flags\n"
            "  -1  -2\n"
            " -14  -4\n"
            "  -5  -6\n"
            "  -7  -8\n");
}

TEST(Nodefills, NodeDumpBreaksLongGroups) {
  // 21 x 1 x 2: the coordinates six to a line (6, 6, 6, 3 a group), the
  // words twenty (20, 1).
  const hxint ni = 21;
  std::vector<double> x(2 * ni, 1.0), y(2 * ni, 2.0), z(2 * ni, 3.0);
  std::vector<std::int64_t> w(2 * ni, -4);
  w[20] = 0;
  w[2 * ni - 1] = -100;
  const Nodegrid g{{x.data(), y.data(), z.data()}, w.data(), ni, 1, 2};
  const std::string text = dumped(g);
  std::vector<std::string> lines;
  for (std::size_t a = 0, b; a < text.size(); a = b + 1) {
    b = text.find('\n', a);
    ASSERT_NE(b, std::string::npos);
    lines.push_back(text.substr(a, b - a));
  }
  ASSERT_EQ(lines.size(), 1 + 3 * (1 + 8) + 1 + 4);
  const std::string one = "  0.100000E+01";
  std::string six, three;
  for (int m = 0; m < 6; ++m) six += one;
  for (int m = 0; m < 3; ++m) three += one;
  const std::vector<std::string> xs = {six, six, six, three, six, six, six, three};
  for (std::size_t m = 0; m < 8; ++m) EXPECT_EQ(lines[2 + m], xs[m]) << m;
  EXPECT_EQ(lines[10], " y-coordinates");
  EXPECT_EQ(lines[19], " z-coordinates");
  EXPECT_EQ(lines[28], " node flags");
  std::string twenty;
  for (int m = 0; m < 20; ++m) twenty += "  -4";
  EXPECT_EQ(lines[29], twenty);
  EXPECT_EQ(lines[30], "   0");
  EXPECT_EQ(lines[31], twenty);
  EXPECT_EQ(lines[32], "-100");
}

}  // namespace
