// The orientation of the bricks a part build writes, read from the element
// records as the merge phase reads them, before any writer could turn one:
// every brick right-handed (a positive centre Jacobian), and every face that
// its flags name as a boundary face on a boundary plane of its part copy,
// every boundary face named once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/elemgeom.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "part/meshcounts.h"
#include "tests/support/partrun.h"

namespace {

using namespace hx;

// The corners of each face of a brick, by its flag bit: t-low 32, t-high 16,
// s-low 8, s-high 4, r-low 2, r-high 1 (r from corner 1 to 2, s from 1 to 4,
// t from 1 to 5).
constexpr struct {
  hxint bit;
  int corner[4];
} faces[6] = {{32, {0, 1, 2, 3}}, {16, {4, 5, 6, 7}}, {8, {0, 1, 5, 4}},
              {4, {3, 2, 6, 7}},  {2, {0, 3, 7, 4}},  {1, {1, 2, 6, 5}}};

struct Copybox {
  double lo[3] = {1e30, 1e30, 1e30}, hi[3] = {-1e30, -1e30, -1e30};
};

// The corners of a brick and its face flags.
struct Brick {
  hxint node[8] = {};
  hxint flags = 0;
};

double centrejac(const hxtest::Partrun& r, const Brick& b) {
  double x[8], y[8], z[8];
  for (int n = 0; n < 8; ++n) {
    const auto q = static_cast<std::size_t>(b.node[n]);
    x[n] = r.x[q], y[n] = r.y[q], z[n] = r.z[q];
  }
  return hexcentrejac(x, y, z);
}

// Checks the face flags of the bricks of one copy of a part (its nodes
// nodes[0]..nodes[1]); returns how many faces the flags name.
hxint checkflags(const hxtest::Partrun& r, const hxint nodes[2], const std::vector<Brick>& bricks,
                 const std::string& name) {
  Copybox box;
  for (hxint n = nodes[0]; n <= nodes[1]; ++n) {
    const double c[3] = {r.x[static_cast<std::size_t>(n)], r.y[static_cast<std::size_t>(n)],
                         r.z[static_cast<std::size_t>(n)]};
    for (int d = 0; d < 3; ++d) box.lo[d] = std::min(box.lo[d], c[d]), box.hi[d] = std::max(box.hi[d], c[d]);
  }
  hxint named = 0;
  for (std::size_t b = 0; b < bricks.size(); ++b) {
    // A face lies on a boundary plane when its four corners share the
    // coordinate of one side of the copy's box.
    for (const auto& f : faces) {
      bool onplane = false;
      for (int d = 0; d < 3 && !onplane; ++d) {
        const std::vector<double>& c = d == 0 ? r.x : (d == 1 ? r.y : r.z);
        for (const double side : {box.lo[d], box.hi[d]}) {
          bool all = true;
          for (int k = 0; k < 4; ++k)
            all = all && c[static_cast<std::size_t>(bricks[b].node[f.corner[k]])] == side;
          onplane = onplane || all;
        }
      }
      const bool flagged = (bricks[b].flags & f.bit) != 0;
      EXPECT_EQ(flagged, onplane) << name << ": brick " << b + 1 << " face bit " << f.bit;
      if (flagged) ++named;
    }
  }
  return named;
}

// Mirrored copies and reversed coordinate orders of a 2 x 2 x 2 block, linear
// and quadratic (a mirrored copy). The builder turns the bricks of a copy whose transformation
// mirrors (the bricks as stored are right-handed); a block whose coordinates
// run backwards is turned as it is read, through the orientation check that
// the first brick of each block asks for. The flags go with the bricks as
// stored.
TEST(Brickorient, MirroredCopiesAndReversedOrdersBuildRightHandedBricks) {
  const struct {
    const char* name;
    const char* commands;
    bool reversed;  // coordinates that run backwards: turned as read
  } cases[] = {
      {"plain", "block 1 3; 1 3; 1 3; 0 2 0 3 0 4\nendpart\nmerge\n", false},
      {"mirrored in x", "lct 1 ryz ;\nblock 1 3; 1 3; 1 3; 0 2 0 3 0 4\nlrep 0 1 ;\nendpart\nmerge\n", false},
      {"mirrored in y", "lct 1 rzx ;\nblock 1 3; 1 3; 1 3; 0 2 0 3 0 4\nlrep 0 1 ;\nendpart\nmerge\n", false},
      {"mirrored in z", "lct 1 rxy ;\nblock 1 3; 1 3; 1 3; 0 2 0 3 0 4\nlrep 0 1 ;\nendpart\nmerge\n", false},
      {"reflected twice", "lct 1 ryz rzx ;\nblock 1 3; 1 3; 1 3; 0 2 0 3 0 4\nlrep 0 1 ;\nendpart\nmerge\n",
       false},
      {"quadratic, mirrored in x",
       "icfep\nlct 1 ryz ;\nblock 1 3; 1 3; 1 3; 0 2 0 3 0 4\nlrep 0 1 ;\nendpart\nmerge\n", false},
      {"x reversed", "block 1 3; 1 3; 1 3; 2 0 0 3 0 4\nendpart\nmerge\n", true},
      {"x and z reversed", "block 1 3; 1 3; 1 3; 2 0 0 3 4 0\nendpart\nmerge\n", false},
      {"x reversed, mirrored in y",
       "lct 1 rzx ;\nblock 1 3; 1 3; 1 3; 2 0 0 3 0 4\nlrep 0 1 ;\nendpart\nmerge\n", true},
  };
  for (const auto& c : cases) {
    hxtest::Partrun r;
    ASSERT_EQ(r.run(c.commands), -1) << c.name << "\n" << r.out;
    ASSERT_EQ(parmget(parm::nparts), 1) << c.name;
    // The copies of the part follow each other: 8 bricks and a share of
    // the nodes each.
    const hxint copies = std::string(c.commands).find("lrep") != std::string::npos ? 2 : 1;
    const bool quadratic = mesh.nbrick20 > 0;
    const hxint count = quadratic ? mesh.nbrick20 : scrstate.br8.count;
    ASSERT_EQ(count, 8 * copies) << c.name;
    // The bricks as stored, and as the merge phase reads them.
    std::vector<Brick> stored, read;
    if (quadratic) {
      // The mid-side nodes are not placed yet, so that the read's measure of
      // a 20-node brick means nothing: the corners as stored only.
      scrbr20rew();
      for (hxint b = 1; b <= count; ++b) {
        hxint rec[29];
        scrbr20get(rec);
        Brick s;
        std::copy(rec, rec + 8, s.node);
        s.flags = rec[21] & 63;
        stored.push_back(s);
      }
      read = stored;
    } else {
      scrbr8rew();
      for (hxint b = 1; b <= count; ++b) {
        const std::vector<hxint> rec = r.brick8(b);
        Brick s;
        std::copy(rec.begin(), rec.begin() + 8, s.node);
        s.flags = rec[9] & 63;
        stored.push_back(s);
        hxint got[10], reordered = 0;
        scrbr8get(got, reordered, r.x.data() + 1, r.y.data() + 1, r.z.data() + 1);
        Brick t;
        std::copy(got, got + 8, t.node);
        read.push_back(t);
      }
    }
    for (hxint b = 0; b < count; ++b) {
      const auto at = static_cast<std::size_t>(b);
      if (!c.reversed) {
        EXPECT_GT(centrejac(r, stored[at]), 0.0) << c.name << ": stored brick " << b + 1;
      }
      EXPECT_GT(centrejac(r, read[at]), 0.0) << c.name << ": brick " << b + 1 << " as read";
    }
    const hxint pernode = mesh.nnode / copies;
    hxint named = 0;
    for (hxint p = 0; p < copies; ++p) {
      const hxint nodes[2] = {pernode * p + 1, pernode * (p + 1)};
      const std::vector<Brick> mine(stored.begin() + 8 * p, stored.begin() + 8 * p + 8);
      named += checkflags(r, nodes, mine, std::string(c.name) + ", copy " + std::to_string(p + 1));
    }
    // Each copy has 6 sides of 4 cell faces.
    EXPECT_EQ(named, 24 * copies) << c.name;
  }
}

}  // namespace
