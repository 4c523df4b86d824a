// Parts whose faces are put on surfaces with "sf": the projected nodes on
// the surface, the bricks still whole, the same result on every run; the
// refusals of the projection commands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/elemgeom.h"
#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "partphase/commands/projcmds.h"
#include "partphase/loops/partchain.h"
#include "tests/support/partrun.h"

namespace {

using namespace hx;

// A 5 x 5 x 5 block from -1 to 1 with its six faces on the sphere of radius
// 2 about the origin.
const char* spherecube =
    "block 1 5; 1 5; 1 5; -1 1 -1 1 -1 1\n"
    "sd 1 sp 0 0 0 2\n"
    "sf 1 1 1 1 2 2 sd 1\n"
    "sf 2 1 1 2 2 2 sd 1\n"
    "sf 1 1 1 2 1 2 sd 1\n"
    "sf 1 2 1 2 2 2 sd 1\n"
    "sf 1 1 1 2 2 1 sd 1\n"
    "sf 1 1 2 2 2 2 sd 1\n"
    "endpart\nmerge\n";

double sfcentrejac(const hxtest::Partrun& r, const std::vector<hxint>& rec) {
  double x[8], y[8], z[8];
  for (int n = 0; n < 8; ++n) {
    const auto p = static_cast<std::size_t>(rec[static_cast<std::size_t>(n)]);
    x[n] = r.x[p], y[n] = r.y[p], z[n] = r.z[p];
  }
  return hexcentrejac(x, y, z);
}

TEST(Sfproject, BlockFacesOnASphere) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(spherecube), -1) << r.out;
  ASSERT_EQ(mesh.nnode, 125) << r.out;
  int onsurface = 0;
  for (hxint n = 1; n <= 125; ++n) {
    const hxint i = (n - 1) / 25 + 1, j = (n - 1) / 5 % 5 + 1, k = (n - 1) % 5 + 1;
    const auto p = static_cast<std::size_t>(n);
    const double rad = std::sqrt(r.x[p] * r.x[p] + r.y[p] * r.y[p] + r.z[p] * r.z[p]);
    if (i == 1 || i == 5 || j == 1 || j == 5 || k == 1 || k == 5) {
      EXPECT_LE(std::fabs(rad - 2.0), 2e-12) << i << " " << j << " " << k;
      ++onsurface;
    } else {
      EXPECT_LT(rad, 2.0 - 0.1) << i << " " << j << " " << k;
    }
  }
  EXPECT_EQ(onsurface, 98);
  // A corner on three faces goes out along its diagonal.
  EXPECT_NEAR(r.x[1], -2.0 / std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(r.y[1], -2.0 / std::sqrt(3.0), 1e-12);
  ASSERT_EQ(scrstate.br8.count, 64);
  for (hxint b = 1; b <= 64; ++b) EXPECT_GT(sfcentrejac(r, r.brick8(b)), 0.0) << b;
}

TEST(Sfproject, SameResultOnEveryRun) {
  hxtest::Partrun a, b;
  ASSERT_EQ(a.run(spherecube), -1) << a.out;
  ASSERT_EQ(b.run(spherecube), -1) << b.out;
  ASSERT_EQ(a.x.size(), b.x.size());
  for (std::size_t n = 1; n < a.x.size(); ++n) {
    EXPECT_EQ(a.x[n], b.x[n]) << n;
    EXPECT_EQ(a.y[n], b.y[n]) << n;
    EXPECT_EQ(a.z[n], b.z[n]) << n;
  }
}

// An edge on two attached surfaces (the face i = 1 on the sphere, the face
// j = 1 on the plane y = -1) ends on their intersection circle, evenly.
TEST(Sfproject, EdgeOnTwoSurfaces) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 5; 1 5; 1 5; -1 1 -1 1 -1 1\n"
                  "sf 1 1 1 1 2 2 sp 0 0 0 2\n"
                  "sf 1 1 1 2 1 2 plan 0 -1 0 0 1 0\n"
                  "endpart\nmerge\n"),
            -1)
      << r.out;
  // The line i = 1, j = 1 (nodes 1..5 along k).
  double len[4];
  for (hxint k = 1; k <= 5; ++k) {
    const auto p = static_cast<std::size_t>(k);
    EXPECT_NEAR(r.y[p], -1.0, 1e-9) << k;
    EXPECT_NEAR(r.x[p] * r.x[p] + r.y[p] * r.y[p] + r.z[p] * r.z[p], 4.0, 1e-7) << k;
    if (k > 1)
      len[k - 2] = std::hypot(r.x[p] - r.x[p - 1], r.y[p] - r.y[p - 1], r.z[p] - r.z[p - 1]);
  }
  for (int s = 1; s < 4; ++s) EXPECT_NEAR(len[s], len[0], 1e-3 * len[0]) << s;
}

// An edge on one attached surface, cut by the plane through its ends,
// keeps the ratio that "res" asks for.
TEST(Sfproject, EdgeRatioOnOneSurface) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 6; 1 2; 1 2; -1 1 -1 1 -1 1\n"
                  "sf 1 1 1 2 2 1 sp 0 0 0 2\n"
                  "res 1 1 1 2 1 1 i 1.2\n"
                  "endpart\nmerge\n"),
            -1)
      << r.out;
  double len[5];
  for (hxint i = 1; i <= 6; ++i) {
    const auto p = static_cast<std::size_t>(4 * (i - 1) + 1);
    EXPECT_NEAR(std::sqrt(r.x[p] * r.x[p] + r.y[p] * r.y[p] + r.z[p] * r.z[p]), 2.0, 1e-12) << i;
    if (i > 1) {
      const auto q = p - 4;
      len[i - 2] = std::hypot(r.x[p] - r.x[q], r.y[p] - r.y[q], r.z[p] - r.z[q]);
    }
  }
  for (int k = 1; k < 5; ++k) EXPECT_NEAR(len[k] / len[k - 1], 1.2, 1.2e-4) << k;
}

// A cylinder part's outer face on a sphere: its nodes converted to
// Cartesian for the projection and back, the corners and edges with them.
TEST(Sfproject, CylinderPartFaceOnASphere) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("cylinder 1 3; 1 5; 1 3; 1 2 0 90 0 1\n"
                  "sf 2 1 1 2 2 2 sp 0 0 0 2.5\n"
                  "endpart\nmerge\n"),
            -1)
      << r.out;
  ASSERT_EQ(mesh.nnode, 45);
  int on = 0;
  for (std::size_t n = 1; n <= 45; ++n) {
    const double rad = std::sqrt(r.x[n] * r.x[n] + r.y[n] * r.y[n] + r.z[n] * r.z[n]);
    if (std::fabs(rad - 2.5) < 1e-12) ++on;
    EXPECT_GE(r.x[n], -1e-12) << n;  // the quarter stays in its quadrant
    EXPECT_GE(r.y[n], -1e-12) << n;
  }
  EXPECT_EQ(on, 15);  // 5 angles x 3 heights of the outer face
}

// Each refusal ends the command file's run with its message.
TEST(Sfproject, RefusedSelectionsAndTypes) {
  const struct {
    const char* command;
    const char* message;
  } cases[] = {
      {"sf 1 1 1 2 2 2 sp 0 0 0 2", " error - selection cannot be projected to a surface"},
      {"sf 1 1 1 1 2 2 bogus 1 2 3", " error - unknown surface type: bogu"},
      {"sf 1 1 1 1 2 2 sp 0 0 0 0", " error - "},
      {"ms 1 1 1 1 1 1 i", " error - selection cannot be projected to a surface"},
      {"ms 1 1 1 2 1 1 q", " error - illegal direction"},
      {"ssf 1 1 1 1 2 2 1", " error - illegal surface type for SSF or SSFI command"},
  };
  for (const auto& c : cases) {
    hxtest::Partrun r;
    std::string text = "sd 1 sp 0 0 0 2\nblock 1 3; 1 3; 1 3; 0 1 0 1 0 1\n";
    text.append(c.command).append("\nendpart\nmerge\n");
    r.run(text);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.command << "\n" << r.out;
  }
}

// "ms" with planes normal to x: one record per position, each its own x.
TEST(Sfproject, MsPlanesAcrossARegion) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 2 3; 1 2; 1 2; 0 1 2 0 1 0 1\n"
                  "ms 1 1 1 3 1 1 i ppx 0.5 1.25 2.5\n"
                  "endpart\nmerge\n"),
            -1)
      << r.out;
  // The nodes of the edge j = 1, k = 1 at i = 1, 2, 3 lie on x = 0.5, 1.25, 2.5.
  const double want[3] = {0.5, 1.25, 2.5};
  for (hxint i = 1; i <= 3; ++i)
    EXPECT_DOUBLE_EQ(r.x[static_cast<std::size_t>((i - 1) * 4 + 1)], want[i - 1]) << i << "\n" << r.out;
}

// A recorded "ms" answers 0 or 3; the part counts as changed after it all
// the same, so that its picture and preview are made again.
TEST(Sfproject, MsChangesThePart) {
  const Chainentry* e = chainfind(Chaingroup::commands, "ms      ");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->after, Afterrule::always);
  EXPECT_EQ(e->parser, &pcmsurf);
}

// The ball of the benchmarks at 4 cells a block edge (bench/hx/ball.hx): the
// outer face of each of its six shell blocks on the unit sphere to 1e-12,
// no node outside it, every brick the right way round.
TEST(Sfproject, SevenBlockBall) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  std::ifstream in(std::string(src) + "/bench/hx/ball.hx");
  std::stringstream text;
  text << in.rdbuf();
  std::string commands = text.str();
  ASSERT_FALSE(commands.empty());
  for (std::size_t at; (at = commands.find("NP1")) != std::string::npos;) commands.replace(at, 3, "5");
  hxtest::Partrun r;
  ASSERT_EQ(r.run(commands), -1) << r.out;
  ASSERT_EQ(mesh.nnode, 7 * 125);
  hxint outer = 0;
  for (hxint n = 1; n <= mesh.nnode; ++n) {
    const auto q = static_cast<std::size_t>(n);
    const double rad = std::sqrt(r.x[q] * r.x[q] + r.y[q] * r.y[q] + r.z[q] * r.z[q]);
    EXPECT_LE(rad, 1.0 + 1e-12) << n;
    if (rad > 1.0 - 1e-12) ++outer;
  }
  EXPECT_EQ(outer, 6 * 25);
  ASSERT_EQ(scrstate.br8.count, 7 * 64);
  for (hxint b = 1; b <= scrstate.br8.count; ++b) EXPECT_GT(sfcentrejac(r, r.brick8(b)), 0.0) << b;
}

}  // namespace
