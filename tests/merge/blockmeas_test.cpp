// The block measures at " merge>": the blocks read from the saved grid
// lines (missing keys passed over, a line without six ranges ending the
// list, a block whose nodes pass the node count stopped with a warning),
// and "elm" over the cells and grid-line segments of a block-structured
// mesh.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/qualstate.h"
#include "input/comments.h"
#include "merge/quality/blockmeas.h"
#include "tests/support/session.h"

namespace blockmeastest {

using namespace hx;

std::string gridtext(const std::string& s) {
  std::string t = std::string(10, ' ') + s;
  t.resize(80, ' ');
  return t;
}

TEST(Blockmeas, GridBlocks) {
  struct Line {
    hxint key;
    const char* text;
  };
  struct Case {
    std::vector<Line> lines;
    hxint nparts, nnode;
    std::vector<hxint> offsets;  // of the blocks read
    bool warned;
  };
  const Case cases[] = {
      // Two blocks of 12 and 8 nodes, the second after the first's nodes.
      {{{1, "1 3 1 2 1 2"}, {2, "1 2 1 2 1 2"}}, 2, 20, {0, 12}, false},
      // A missing key is passed over: the scan reaches the last part.
      {{{2, "1 3 1 2 1 2"}, {3, "1 2 1 2 1 2"}}, 3, 20, {0, 12}, false},
      // The second block's nodes pass the 19 of the mesh: the list ends
      // before it, with a warning.
      {{{1, "1 3 1 2 1 2"}, {2, "1 2 1 2 1 2"}}, 2, 19, {0}, true},
      // Ranges that would overflow the count.
      {{{1, "1 2000000000 1 2000000000 1 2000000000"}}, 1, 100, {}, true},
      // Not six integers, or a range from high to low, ends the list.
      {{{1, "1 3 1 2 1"}, {2, "1 2 1 2 1 2"}}, 2, 20, {}, false},
      {{{1, "1 3 1 x 1 2"}}, 1, 20, {}, false},
      {{{1, "3 1 1 2 1 2"}}, 1, 20, {}, false},
  };
  for (const Case& c : cases) {
    hxtest::Session s;
    commentsreset();
    parmset(parm::nparts, c.nparts);
    for (const Line& l : c.lines) commentput(1, l.key, gridtext(l.text).c_str());
    std::vector<Gridblock> got;
    s.run("", [&] { got = gridblocks(c.nnode); });
    std::vector<hxint> offsets;
    for (const Gridblock& b : got) offsets.push_back(b.offset);
    EXPECT_EQ(offsets, c.offsets) << c.lines.front().text;
    EXPECT_EQ(s.out.find(" warning - the nodes of block") != std::string::npos, c.warned) << s.out;
  }
  // Unwarned, the list ends all the same.
  hxtest::Session s;
  commentsreset();
  parmset(parm::nparts, 1);
  commentput(1, 1, gridtext("1 3 1 2 1 2").c_str());
  std::size_t blocks = 1;
  s.run("", [&] { blocks = gridblocks(11, false).size(); });
  EXPECT_EQ(blocks, 0U);
  EXPECT_EQ(s.out.find(" warning -"), std::string::npos) << s.out;
}

// Block 1 of 3 x 4 x 3 nodes (1-36) at x 0 1 3, y 0 1 2 4, z 0 1 1.5;
// block 2 of 3 x 2 x 2 nodes (37-48) at x 10 11 14.
constexpr const char* twoblocks =
    "cfx4\n"
    "block 1 2 3 ; 1 2 3 4 ; 1 2 3 ; 0 1 3 ; 0 1 2 4 ; 0 1 1.5 ;\nendpart\n"
    "block 1 2 3 ; 1 2 ; 1 2 ; 10 11 14 ; 0 1 ; 0 1 ;\nendpart\n"
    "merge\n";

TEST(Blockmeas, ElmOnCellsAndSegments) {
  // Block 2's only cell with a next one along i (ratio 3): its six faces
  // in the face order of the 8-node brick.
  const hxint cell[8] = {37, 38, 41, 40, 43, 44, 47, 46};
  const int f[6][4] = {{2, 3, 7, 6}, {4, 1, 5, 8}, {3, 4, 8, 7}, {1, 2, 6, 5}, {5, 6, 7, 8}, {4, 3, 2, 1}};
  std::vector<hxint> faces;
  for (const auto& face : f)
    for (int a : face) faces.push_back(cell[a - 1]);
  // Block 2's nodes with two segments after them along i (ratio 3): the
  // first segment, n, n + 1, n + 1, n.
  std::vector<hxint> segments;
  for (hxint n : {37, 40, 43, 46})
    for (hxint v : {n, n + 1, n + 1, n}) segments.push_back(v);
  struct Case {
    const char* commands;
    std::vector<hxint> polygons;
  };
  const Case cases[] = {
      {"measure dvi\nelm 2.9 3.1", faces},
      // None in range: the last of the nearest (ratio 3, nearest to 5).
      {"measure dvi\nelm 4 5", faces},
      {"measure dli\nelm 2.9 3.1", segments},
  };
  for (const Case& c : cases) {
    hxtest::Hxrun r;
    r.put("case.hx", std::string(twoblocks) + c.commands + "\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 0) << c.commands << "\n" << r.out;
    const hxint n = static_cast<hxint>(c.polygons.size()) / 4;
    EXPECT_EQ(elmstore.count[0], n) << c.commands;
    EXPECT_EQ(elmstore.count[1] + elmstore.count[2], 0) << c.commands;
    if (elmstore.count[0] != n) continue;
    std::vector<hxint> got;
    for (hxint w = 1; w <= 4 * n; ++w) got.push_back(waint(wa::specpoly, w));
    EXPECT_EQ(got, c.polygons) << c.commands;
  }
}

// The histogram each block measure leaves: "dlk" (twelve samples 0.5, a
// narrow range widened to [0.4, 0.6], then [0.395, 0.605]: bin 151) and
// "dvj" (four samples 1 and four 2, range [0.975, 2.025]: bins 8 and 293).
TEST(Blockmeas, Histograms) {
  struct Case {
    const char* command;
    hxint code;
    double lo, hi;
    std::vector<std::pair<int, double>> bins;  // bin, count; every other bin 0
  };
  const Case cases[] = {
      {"measure dlk", 13, 0.395, 0.605, {{151, 12.0}}},
      {"measure dvj", 9, 0.975, 2.025, {{8, 4.0}, {293, 4.0}}},
  };
  for (const Case& c : cases) {
    hxtest::Hxrun r;
    r.put("case.hx", std::string(twoblocks) + c.command + "\nend\n");
    r.run({"-nogui", "i=case.hx"});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(qualhist.latest, c.code) << c.command;
    EXPECT_NEAR(qualhist.lower[c.code - 1][0], c.lo, 1e-12) << c.command;
    EXPECT_NEAR(qualhist.upper[c.code - 1][0], c.hi, 1e-12) << c.command;
    for (int b = 1; b <= qualbins; ++b) {
      double want = 0.0;
      for (const auto& [bin, n] : c.bins)
        if (bin == b) want = n;
      EXPECT_EQ(qualhist.bins[c.code - 1][b - 1], want) << c.command << " bin " << b;
    }
  }
}

// A block with one cell along i gives "dvi" no sample.
TEST(Blockmeas, NoNextCell) {
  hxtest::Hxrun r;
  r.put("case.hx",
        "cfx4\nblock 1 2 ; 1 2 3 ; 1 2 ; 0 1 ; 0 1 2 ; 0 1 ;\nendpart\nmerge\nmeasure dvi\nmeasure dvj\nend\n");
  r.run({"-nogui", "i=case.hx"});
  EXPECT_EQ(r.status, 0) << r.out;
  const auto first = r.out.find(" warning - no elements to measure");
  EXPECT_NE(first, std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" measure ranges from  1.000000E+00 to  1.000000E+00", first), std::string::npos) << r.out;
}

}  // namespace blockmeastest
