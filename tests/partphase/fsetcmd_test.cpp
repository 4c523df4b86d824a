// faceorient: a face's corners compared by merged node, a triangle's
// repeated corner moved to the end, the face turned over by the "orpt"
// modes, degenerate faces (two corners, or two opposite ones repeated)
// left alone.
#include <gtest/gtest.h>

#include <vector>

#include "partphase/sets/fsetcmd.h"

namespace {

using namespace hx;
using Words = std::vector<hxint>;

// Rows 1 to 12 on the unit square's corners at z = 0 (row r at corner
// (r - 1) mod 4: (0,0), (1,0), (1,1), (0,1)); row 12 merged into row 11.
Setmesh square() {
  Setmesh m;
  m.n = 12;
  const double cx[4] = {0, 1, 1, 0}, cy[4] = {0, 0, 1, 1};
  for (hxint r = 1; r <= 12; ++r) {
    m.x.push_back(cx[(r - 1) % 4]);
    m.y.push_back(cy[(r - 1) % 4]);
    m.z.push_back(0.0);
    m.merged.push_back(r <= 11 ? r : 11);
  }
  m.nmerged = 11;
  for (hxint g = 1; g <= 11; ++g) m.rep.push_back(g);
  return m;
}

TEST(Fsetcmd, FaceOrient) {
  struct Case {
    Words in;
    double mode;
    Vec3 point;
    hxint distinct;
    Words out;
    bool reversed;
  };
  const Case cases[] = {
      {{5, 5, 7, 9}, 0.0, {}, 3, {7, 9, 5, 5}, false},               // corners 1 and 2 repeated
      {{5, 7, 7, 9}, 0.0, {}, 3, {9, 5, 7, 7}, false},               // 2 and 3
      {{5, 7, 9, 5}, 0.0, {}, 3, {7, 9, 5, 5}, false},               // 1 and 4
      {{5, 7, 9, 9}, 0.0, {}, 3, {5, 7, 9, 9}, false},               // 3 and 4: already so
      {{11, 12, 7, 9}, 0.0, {}, 3, {7, 9, 11, 12}, false},           // repeated by their merged node
      {{5, 5, 7, 7}, 0.0, {}, 2, {5, 5, 7, 7}, false},               // two corners
      {{5, 7, 5, 9}, 2.0, {}, 2, {5, 7, 5, 9}, false},               // opposite corners repeated
      {{1, 2, 3, 4, 5, 6, 7, 8}, 2.0, {}, 4, {2, 1, 4, 3, 5, 8, 7, 6}, true},  // "flip"
      {{1, 2, 3, 4}, 1.0, {0.5, 0.5, 1.0}, 4, {1, 2, 3, 4}, false},  // normal +z towards the point
      {{1, 2, 3, 4}, 1.0, {0.5, 0.5, -1.0}, 4, {2, 1, 4, 3}, true},
      {{1, 2, 3, 4}, -1.0, {0.5, 0.5, 1.0}, 4, {2, 1, 4, 3}, true},
  };
  const Setmesh m = square();
  for (const Case& c : cases) {
    Words w = c.in;
    bool reversed = false;
    EXPECT_EQ(faceorient(w.data(), static_cast<hxint>(w.size()), m, c.mode, c.point, reversed), c.distinct)
        << c.in[0] << c.in[1] << c.in[2] << c.in[3];
    EXPECT_EQ(w, c.out) << c.in[0] << c.in[1] << c.in[2] << c.in[3] << " mode " << c.mode;
    EXPECT_EQ(reversed, c.reversed) << c.in[0] << c.in[1] << c.in[2] << c.in[3] << " mode " << c.mode;
  }
}

}  // namespace
