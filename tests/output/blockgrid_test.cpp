// The structured blocks of the grid writers: a box line read as six
// integers apart from its columns (nine-digit indices too), checked against
// its part's node range, and refused where the line or the count is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/mergedmesh.h"
#include "input/comments.h"
#include "output/blockgrid.h"

namespace {

using namespace hx;

void saveline(hxint n, std::string text) {
  text.resize(80, ' ');
  commentput(1, n, text.c_str());
}

TEST(Blockgrid, BoxAgainstItsPart) {
  commentsreset();
  // As the part build saves it: ten blank columns, six fields of ten.
  saveline(1, "                   1         3         1         2         1         2");
  // Nine-digit indices, which overrun the fixed fields.
  saveline(2, "          100000001 100000003         1         1         1         1");
  // A box its part does not hold, a line of five integers, and numbers
  // whose product passes every integer.
  saveline(3, "          1 3 1 3 1 3");
  saveline(4, "          1 3 1 2 1");
  saveline(5, "          1 9999999999999 1 9999999999999 1 9999999999999");
  std::vector<Mergedpart> parts(5);
  const hxint ranges[5][2] = {{1, 12}, {13, 15}, {16, 27}, {28, 39}, {40, 51}};
  for (int p = 0; p < 5; ++p) {
    parts[static_cast<std::size_t>(p)].firstnode = ranges[p][0];
    parts[static_cast<std::size_t>(p)].lastnode = ranges[p][1];
  }
  Mergedmesh mesh;
  mesh.nodes.n = 51;
  mesh.parts = parts;
  Blockgrid g;
  ASSERT_TRUE(blockgrid(mesh, 1, g));
  EXPECT_EQ(g.ni, 3);
  EXPECT_EQ(g.nj, 2);
  EXPECT_EQ(g.nk, 2);
  EXPECT_EQ(g.at(3, 2, 2), 12);
  ASSERT_TRUE(blockgrid(mesh, 2, g));
  EXPECT_EQ(g.box[0], 100000001);
  EXPECT_EQ(g.ni, 3);
  EXPECT_EQ(g.first, 13);
  for (hxint n : {3, 4, 5}) EXPECT_FALSE(blockgrid(mesh, n, g)) << n;
  EXPECT_TRUE(hasgridline(5));
  EXPECT_FALSE(hasgridline(6));
  EXPECT_FALSE(blockgrid(mesh, 6, g));
  commentsreset();
}

}  // namespace
