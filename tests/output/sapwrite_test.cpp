// The SAP2000 IGES file's parts that no small mesh reaches: parameter text
// past its 64 columns, and the brick shapes of the 24 turns.
#include <gtest/gtest.h>

#include <string>

#include "output/sap2000/sapentities.h"
#include "tests/support/brickpoints.h"

namespace {

using namespace hx;

TEST(Sap2000, ParameterTextContinuesAfterACommaOnFurtherLines) {
  Sapsections s;
  // Eight pointers of six digits: 9 + 8 x 7 + 6 = 71 columns.
  std::string text = "136,17,8,";
  for (int k = 0; k < 8; ++k) text += std::to_string(100001 + 2 * k) + ",";
  text += "3HLSO;";
  ASSERT_EQ(text.size(), 71u);
  EXPECT_EQ(s.param(text, 2001), 2);
  EXPECT_EQ(s.pcount, 2);
  const std::string first = s.p.substr(0, 80), second = s.p.substr(81, 80);
  // The first line ends after the last comma of its 64 columns.
  EXPECT_EQ(first.substr(0, 64), text.substr(0, 58) + std::string(6, ' '));
  EXPECT_EQ(first.substr(64), "    2001P      1");
  EXPECT_EQ(second.substr(0, 13), "100015,3HLSO;");
  EXPECT_EQ(second.substr(64), "    2001P      2");
  EXPECT_EQ(s.p.size(), 162u);
  // A text of exactly 64 columns stays on one line.
  Sapsections t;
  std::string full(63, '1');
  full += ';';
  EXPECT_EQ(t.param(full, 1), 1);
  EXPECT_EQ(t.p.size(), 81u);
}

TEST(Sap2000, BrickShapesOfTheTurns) {
  hxtest::Brickpoints xyz = hxtest::unitcubepoints();
  int q[8];
  const hxint hexa[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(sapbrickshape(hexa, xyz, q), sapshape::hexa);
  // Top edge 7-8 collapsed: the first turn, its centre Jacobian positive.
  const hxint seven[8] = {1, 2, 3, 4, 5, 6, 7, 7};
  EXPECT_EQ(sapbrickshape(seven, xyz, q), sapshape::seven);
  EXPECT_EQ(std::vector<int>(q, q + 8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Edge 1-2 collapsed: the first turn that puts it at 7, 8 is
  // (8 7 6 5 4 3 2 1).
  const hxint seven12[8] = {1, 1, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(sapbrickshape(seven12, xyz, q), sapshape::seven);
  EXPECT_EQ(std::vector<int>(q, q + 8), (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
  // Stored inside out (the top layer below the bottom): its pairs exchanged.
  hxtest::Brickpoints low = xyz;
  for (hxint n = 5; n <= 8; ++n) low.p[n][2] = -1.0;
  EXPECT_EQ(sapbrickshape(seven, low, q), sapshape::seven);
  EXPECT_EQ(std::vector<int>(q, q + 8), (std::vector<int>{2, 1, 4, 3, 6, 5, 8, 7}));
  // The top face collapsed to the edge over 3-4 (7 = 3's, 8 = 4's node
  // above): a wedge on the first turn.
  const hxint wedge[8] = {1, 2, 3, 4, 5, 6, 3, 4};
  xyz.p[3] = {1, 1, 0};
  EXPECT_EQ(sapbrickshape(wedge, xyz, q), sapshape::wedge);
  EXPECT_EQ(std::vector<int>(q, q + 8), (std::vector<int>{2, 1, 5, 6, 3, 3, 4, 4}));
  // Four distinct corners: their first appearances, right-handed.
  const hxint tet[8] = {1, 2, 4, 4, 5, 5, 5, 5};
  EXPECT_EQ(sapbrickshape(tet, xyz, q), sapshape::tetra);
  EXPECT_EQ(std::vector<int>(q, q + 8), (std::vector<int>{1, 2, 3, 5, 5, 5, 5, 5}));
  const hxint lefttet[8] = {1, 4, 2, 2, 5, 5, 5, 5};
  EXPECT_EQ(sapbrickshape(lefttet, xyz, q), sapshape::tetra);
  EXPECT_EQ(std::vector<int>(q, q + 4), (std::vector<int>{1, 3, 2, 5}));
  // Five corners (a pyramid) are none of the shapes: its base, then its
  // apex four times, as the record has them where it is right-handed,
  // the base run the other way round where it is inside out.
  const hxint pyramid[8] = {1, 2, 3, 4, 5, 5, 5, 5};
  EXPECT_EQ(sapbrickshape(pyramid, xyz, q), sapshape::none);
  EXPECT_EQ(std::vector<int>(q, q + 8), (std::vector<int>{1, 2, 3, 4, 5, 5, 5, 5}));
  EXPECT_EQ(sapbrickshape(pyramid, low, q), sapshape::none);
  EXPECT_EQ(std::vector<int>(q, q + 8), (std::vector<int>{1, 4, 3, 2, 5, 5, 5, 5}));
  // Five corners that are no pyramid (three edges collapsed): the record's
  // order.
  const hxint fold[8] = {1, 1, 3, 3, 5, 5, 7, 8};
  EXPECT_EQ(sapbrickshape(fold, xyz, q), sapshape::none);
  EXPECT_EQ(std::vector<int>(q, q + 8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
