// The node-to-position table of the element orientations: every row
// against the published rows, with the face-centre entries of codes 2 and 4
// as their own corners place them.
#include <gtest/gtest.h>

#include <array>

#include "partphase/orientremap.h"

namespace {

using Row = std::array<int, 27>;

TEST(Orientremap, EveryCodePlacesItsNodesWhereItsCornersSay) {
  const Row want[6] = {
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27},
      // Code 2: nodes 21-26 on the faces (1,4,8,5) ... (5,6,7,8) of its corners.
      {4, 3, 7, 8, 1, 2, 6, 5, 11, 19, 15, 20, 9, 18, 13, 17, 12, 10, 14, 16, 21, 22, 25, 26, 24, 23, 27},
      {5, 8, 7, 6, 1, 4, 3, 2, 16, 15, 14, 13, 12, 11, 10, 9, 17, 20, 19, 18, 23, 24, 21, 22, 26, 25, 27},
      // Code 4 likewise.
      {1, 4, 8, 5, 2, 3, 7, 6, 12, 20, 16, 17, 10, 19, 14, 18, 9, 11, 15, 13, 23, 24, 25, 26, 21, 22, 27},
      {1, 5, 6, 2, 4, 8, 7, 3, 17, 13, 18, 9, 20, 15, 19, 11, 12, 16, 14, 10, 25, 26, 21, 22, 23, 24, 27},
      {2, 6, 7, 3, 1, 5, 8, 4, 18, 14, 19, 10, 17, 16, 20, 12, 9, 13, 15, 11, 25, 26, 23, 24, 22, 21, 27}};
  const hx::Nodepositions& p = hx::nodepositions();
  for (int c = 0; c < 6; ++c)
    for (int n = 0; n < 27; ++n) EXPECT_EQ(p[c][n], want[c][n]) << "code " << c + 1 << " node " << n + 1;
}

TEST(Orientremap, FaceCentresLieAmidTheirCorners) {
  // Independently of the rows above: element node 21 + f sits at the mean of
  // the positions of the four corners of element face f.
  const int face[6][4] = {{1, 4, 8, 5}, {2, 3, 7, 6}, {1, 2, 6, 5}, {4, 3, 7, 8}, {1, 2, 3, 4}, {5, 6, 7, 8}};
  const hx::Nodepositions& p = hx::nodepositions();
  for (int c = 0; c < 6; ++c)
    for (int f = 0; f < 6; ++f) {
      hx::hxint want[3] = {0, 0, 0}, at[3];
      for (const int q : face[f]) {
        hx::hxint o[3];
        hx::patternoffset(p[c][q - 1], o);
        for (int d = 0; d < 3; ++d) want[d] += o[d];
      }
      hx::patternoffset(p[c][20 + f], at);
      for (int d = 0; d < 3; ++d) EXPECT_EQ(4 * at[d], want[d]) << "code " << c + 1 << " face " << f + 1;
    }
}

}  // namespace
