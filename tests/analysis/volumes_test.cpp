// The volume definitions of "vd": the type code and words each kind stores,
// what an error leaves (each error the last command of its file), the
// warnings that let the file go on, and the winding test of a volume of
// revolution on hand-made curves.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "analysis/features/featdefs.h"
#include "analysis/features/volumes.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "tests/support/partrun.h"
#include "tests/support/session.h"

namespace volumestest {

using namespace hx;

// Surface 1 a plane and 2D curve 1 a unit square of (radial, axial) points,
// for the kinds that name them.
constexpr const char* given = "sd 1 plan 0 0 0 1 0 0\nld 1 lp 1 0 2 0 2 1 1 1 ;\n";

// Volumes and words both count from 1, and the words of all volumes lie end to end, vdw::words to
// a volume. Word 1 of volume 2 is thus at vdw::words + 1, right after the last word of volume 1.
double word(hxint n, hxint w) { return wareal(wa::volreal, vdw::words * (n - 1) + w); }

// What one volume should hold afterwards. The sign of the code tells a volume (+) from its
// complement (-), except for the adaptive box, which is 7 even when typed "cbox". Only the words
// listed are compared; one left out of the list is not tested.
struct Want {
  hxint n, code;
  std::vector<std::pair<hxint, double>> words;  // (word, value)
};

// Reads the workspace as the last run left it, so it must follow runwords. The comparison allows a
// few units in the last place, since words such as the 0.6 and 0.8 of a unit axis come from a
// division.
void expectwords(const Want& w) {
  EXPECT_EQ(waint(wa::volint, w.n), w.code);
  for (const auto& [k, v] : w.words) EXPECT_DOUBLE_EQ(word(w.n, k), v) << "word " << k;
}

TEST(Volumes, EveryKindStoresItsWords) {
  struct Case {
    const char* name;
    std::string commands;
    // The highest number defined, not how many "vd" commands ran: "vd 2" alone gives 2, and "vd 3"
    // followed by "vd 1" gives 3.
    hxint count;
    Want want;
  };
  // Some words are worked on before they are stored. The axis (3, 4, 0) has length 5 and is kept
  // as (0.6, 0.8, 0). Box corners are sorted axis by axis, so x typed as 3 then 1 leaves 1 in word
  // 1 and 3 in word 4. In the redefinition case the sphere writes words 1 to 4, and 5, 7 and 10
  // still hold the ellipsoid's 5, its shift of 2 and its matrix's first 1.
  const Case cases[] = {
      {"a sphere beyond the count: the room made, the numbers below empty",
       "vd 2 sp 0 0 0 5\n", 2, {2, 1, {{1, 0.0}, {4, 5.0}}}},
      {"the complement of a sphere", "vd 1 csp 1 2 3 4\n", 1, {1, -1, {{1, 1.0}, {2, 2.0}, {3, 3.0}, {4, 4.0}}}},
      {"a cylinder's axis made unit", "vd 1 cy 1 2 3 0 0 2 0.5\n", 1,
       {1, 2, {{3, 3.0}, {4, 0.0}, {6, 1.0}, {7, 0.5}}}},
      {"the complement of a cylinder", "vd 1 ccy 0 0 0 3 4 0 1\n", 1, {1, -2, {{4, 0.6}, {5, 0.8}, {7, 1.0}}}},
      {"a volume of revolution of a defined curve", "vd 1 cr 0 0 1 0 0 3 1\n", 1,
       {1, 3, {{3, 1.0}, {6, 1.0}, {7, 1.0}}}},
      {"a finite cylinder's bounds put in order", "vd 1 cyf 0 0 0 0 0 1 2 5 2\n", 1,
       {1, 4, {{7, 2.0}, {8, 2.0}, {9, 5.0}}}},
      {"... and kept when in order", "vd 1 ccyf 0 0 0 1 0 0 2 1 3\n", 1, {1, -4, {{4, 1.0}, {8, 1.0}, {9, 3.0}}}},
      {"a surface volume at distance 0", "vd 1 sd 1 0\n", 1, {1, 5, {{1, 0.0}, {4, 1.0}, {5, 0.0}}}},
      {"along the normal, complement", "vd 1 cnsd 1 0.5\n", 1, {1, -9, {{4, 1.0}, {5, 0.5}}}},
      {"a box typed with its corners swapped", "vd 1 box 1 2 3 0 0 0 ;\n", 1,
       {1, 6, {{1, 0.0}, {2, 0.0}, {3, 0.0}, {4, 1.0}, {5, 2.0}, {6, 3.0}}}},
      {"the complement of a box", "vd 1 cbox 0 0 0 1 1 1 ;\n", 1, {1, -6, {{4, 1.0}}}},
      {"an adaptive box keeps no complement", "vd 1 cbox 0 0 0 1 1 1 adaptive 3 2 ;\n", 1,
       {1, 7, {{7, 3.0}, {8, 2.0}}}},
      {"a coarsening box", "vd 1 box 0 0 0 1 1 1 coarsen 1 ;\n", 1, {1, 8, {{7, 1.0}}}},
      {"an SPH box ended at once", "vd 1 sphbox 0 0 0 1 1 1 ;\n", 1, {1, 11, {{6, 1.0}, {7, 0.0}, {11, 0.0}}}},
      {"an SPH box with motion", "vd 1 sphbox 3 0 0 1 1 1 motion 0 1 0 4 2 ;\n", 1,
       {1, 11, {{1, 1.0}, {4, 3.0}, {7, 0.0}, {8, 1.0}, {9, 0.0}, {10, 4.0}, {11, 2.0}}}},
      {"an ellipsoid without a transformation", "vd 1 el 1 2 3 4 5 6 ;\n", 1,
       {1, 10, {{4, 4.0}, {6, 6.0}, {7, 0.0}, {9, 0.0}, {10, 1.0}, {11, 0.0}, {14, 1.0}, {18, 1.0}}}},
      {"a redefinition overwrites only the words of its kind", "vd 1 el 1 2 3 4 5 6 mx 2 ;\nvd 1 sp 7 8 9 1\n", 1,
       {1, 1, {{1, 7.0}, {4, 1.0}, {5, 5.0}, {7, 2.0}, {10, 1.0}}}},
      {"a lower number keeps the count", "vd 3 sp 0 0 0 1\nvd 1 sp 0 0 0 2\n", 3, {1, 1, {{4, 2.0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hxtest::Session s;
    // The prelude goes first so that surface 1 and curve 1 exist when a volume names them. The
    // check after it looks for errors only; a warning would not fail the case.
    hxtest::runwords(s, std::string(given) + c.commands);
    EXPECT_EQ(s.out.find(" error"), std::string::npos) << s.out;
    EXPECT_EQ(featcounts.vd, c.count);
    // One code and vdw::words reals per volume: both arrays must grow together with the count, the
    // numbers skipped over included.
    EXPECT_EQ(walen(wa::volint), c.count);
    EXPECT_EQ(walen(wa::volreal), vdw::words * c.count);
    expectwords(c.want);
  }
}

TEST(Volumes, TheEllipsoidKeepsTheInverseOfItsSystem) {
  // The local x axis turned onto the global y axis and moved to (2, 0, 0):
  // the global point (2, 1, 0) is at local (1, 0, 0).
  hxtest::Session s;
  // Words 7 to 9 hold the shift and words 10 to 18 the matrix from global to local, row by row.
  // Here the point less the shift is (0, 1, 0), and the first row must turn it into local x = 1.
  // The forward rotation stored in its place would give -1, so the case tells the two apart.
  hxtest::runwords(s, "vd 1 cel 0 0 0 1 1 1 rz 90 mx 2 ;\n");
  EXPECT_EQ(waint(wa::volint, 1), -10);
  const double d[3] = {2.0 - word(1, 7), 1.0 - word(1, 8), 0.0 - word(1, 9)};
  const double want[3] = {1.0, 0.0, 0.0};
  for (hxint r = 0; r < 3; ++r) {
    const double l = word(1, 10 + 3 * r) * d[0] + word(1, 11 + 3 * r) * d[1] + word(1, 12 + 3 * r) * d[2];
    // A tolerance rather than equality, because the cosine of 90 degrees does not come out as an
    // exact zero in doubles.
    EXPECT_NEAR(l, want[r], 1e-12) << "local axis " << r + 1;
  }
}

TEST(Volumes, AnErrorEndsTheFileKeepingWhatWasRead) {
  struct Case {
    std::string command;  // the last of its file
    const char* message;
    // Code 0 stands for a command refused before it stored a kind; its word list is then not
    // looked at.
    Want want;
  };
  // The words show how far each command got. The code is in place before the values are tested,
  // and a refused value is itself stored, as the radius -1 in word 4. A cylinder's axis is already
  // of unit length when its radius is refused: (0, 0, 2) leaves 1 in word 6. An axis too short to
  // use stays as typed, as 1e-10 does. A box's corners are sorted before its options are read, so
  // "cbox 2 0 0 1 1 1 twist" leaves 1 and 2.
  const Case cases[] = {
      {"vd 0", " error - volume number must be positive", {1, 0, {}}},
      {"vd 1 cone", " error - illegal volume type", {1, 0, {}}},
      {"vd 1 sp 1 2 3 -1", " error - spherical radius must be positive", {1, 1, {{3, 3.0}, {4, -1.0}}}},
      {"vd 1 cy 1 2 3 0 0 0", " error - cylindrical axis has no magnitude", {1, 2, {{3, 3.0}, {6, 0.0}}}},
      {"vd 1 ccy 0 0 0 0 0 2 0", " error - cylindrical radius must be positive", {1, -2, {{6, 1.0}, {7, 0.0}}}},
      {"vd 1 cr 0 0 0 0 0 1e-10", " error - axis of rotation is zero", {1, 3, {{6, 1e-10}}}},
      {"vd 1 ccr 0 0 0 0 0 1 -2", " error - line number must be positive", {1, -3, {{6, 1.0}, {7, -2.0}}}},
      {"vd 1 cyf 0 0 0 0 0 0", " error - extrusion axis is zero", {1, 4, {}}},
      {"vd 1 cyf 0 0 0 0 0 1 -1", " error - cylindrical radius must be positive", {1, 4, {{7, -1.0}}}},
      {"vd 1 sd 0", " error - surface definition number be positive", {1, 5, {{4, 0.0}}}},
      {"vd 1 nsd 1 -0.5", " error - tolerance must be non-negative", {1, 9, {{4, 1.0}, {5, -0.5}}}},
      {"vd 1 box 0 0 0 1 1 1 adaptive -1", " error - material number must be non-negative", {1, 7, {{7, -1.0}}}},
      {"vd 1 box 0 0 0 1 1 1 adaptive 2 0", " error - level must be positive", {1, 7, {{7, 2.0}, {8, 0.0}}}},
      {"vd 1 box 0 0 0 1 1 1 adaptive 2 1 x", " error - illegal box option", {1, 7, {{8, 1.0}}}},
      {"vd 1 box 0 0 0 1 1 1 coarsen 0.5", " error - illegal coarsen flag", {1, 8, {{7, 0.5}}}},
      {"vd 1 box 0 0 0 1 1 1 coarsen 1 x", " error - illegal box option", {1, 8, {{7, 1.0}}}},
      {"vd 1 cbox 2 0 0 1 1 1 twist", " error - illegal box option", {1, -6, {{1, 1.0}, {4, 2.0}}}},
      {"vd 1 sphbox 0 0 0 1 1 1 spin", " error - illegal box option", {1, 11, {}}},
      {"vd 1 sphbox 0 0 0 1 1 1 motion 1 0 0 3 1 motion", " error - illegal box option",
       {1, 11, {{7, 1.0}, {10, 3.0}, {11, 1.0}}}},
      {"vd 1 el 0 0 0 1 1 1 xsca 0 ;", " error - illegal transformation", {1, 10, {{6, 1.0}, {10, 0.0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    hxtest::Session s;
    // The room of volume 1 made first, so that even a refused number leaves
    // a word to look at; the command that fails is the file's last.
    std::string text = given;
    // The order matters: the box of zeros comes after the sphere, so the code is 6 and words 1 to
    // 6 are zero when the failing command starts. A nonzero value found there afterwards was
    // written by that command.
    text += "vd 1 sp 0 0 0 1\nvd 1 box 0 0 0 0 0 0 ;\n";
    text += c.command;
    text += '\n';
    hxtest::runwords(s, text);
    EXPECT_NE(s.out.find(std::string(c.message) + "\n"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find(" This error was found on line number        5"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("ERROR TERMINATION"), std::string::npos) << s.out;
    EXPECT_EQ(featcounts.vd, 1);
    if (c.want.code == 0) {
      EXPECT_EQ(waint(wa::volint, 1), 6);  // the earlier box stands
    } else {
      expectwords(c.want);
    }
  }
}

TEST(Volumes, WarningsLetTheFileGoOn) {
  hxtest::Session s;
  std::string text = given;
  // Surface 4 and curve 7 do not exist. Their numbers are stored all the same, and the sphere
  // after them shows that reading went on.
  text += "vd 1 sd 4 0.5\nvd 2 ccr 0 0 0 0 0 1 7\nvd 3 sp 0 0 0 1\n";
  hxtest::runwords(s, text);
  EXPECT_NE(s.out.find(" warning - surface number        4 is not defined (sd)\n"), std::string::npos) << s.out;
  EXPECT_NE(s.out.find(" warning - line number        7is not defined\n"), std::string::npos) << s.out;
  EXPECT_EQ(s.out.find(" error"), std::string::npos) << s.out;
  EXPECT_EQ(featcounts.vd, 3);
  expectwords({1, 5, {{4, 4.0}, {5, 0.5}}});
  expectwords({2, -3, {{7, 7.0}}});
  expectwords({3, 1, {{4, 1.0}}});
}

// The winding test of a volume of revolution.
TEST(Volumes, WindingTestOfAVolumeOfRevolution) {
  // Flat (radial, axial) pairs, with the first point not repeated at the end. Turned about the
  // axis, the square sweeps the ring 1 <= r <= 2, 0 <= z <= 1; the second list is the same square
  // in the opposite sense.
  const std::vector<double> square = {1, 0, 2, 0, 2, 1, 1, 1};
  const std::vector<double> clockwise = {1, 0, 1, 1, 2, 1, 2, 0};
  const std::vector<double> same = {1, 1, 1, 1, 1, 1};
  const std::vector<double> segment = {1, 0, 2, 0};
  std::vector<double> circle;  // 32 points about (3, 0), radius 1
  // Stops at 31, since k = 32 would come back to the first point.
  for (int k = 0; k < 32; ++k) {
    const double a = 2.0 * std::numbers::pi * k / 32.0;
    circle.push_back(3.0 + std::cos(a));
    circle.push_back(std::sin(a));
  }
  const double origin[3] = {0, 0, 0}, shifted[3] = {10, 0, 0};
  const double z[3] = {0, 0, 1}, x[3] = {1, 0, 0};
  struct Case {
    const char* name;
    double p[3];
    // A point on the axis, then the axis's direction, which is of unit length in these cases.
    const double* q;
    const double* a;
    const std::vector<double>* curve;
    hxint m;  // points given (-1: all)
    int inside;
  };
  // Each point reduces to a radius and a height along the axis. (1.2, 1.2, 0.2) has r = 1.70 and
  // lies in the ring; about the x axis (0.5, 0, 1.5) has height 0.5 and r = 1.5. In the torus (0,
  // 3.5, 0.2) is 0.54 from the tube's centre, less than its radius 1. Points on the boundary count
  // as inside, but a curve that shrinks to one point holds nothing, not even that point.
  const Case cases[] = {
      {"amid the square's ring", {1.5, 0, 0.5}, origin, z, &square, -1, 1},
      {"on the other side of the axis", {0, -1.5, 0.5}, origin, z, &square, -1, 1},
      {"off the meridian plane", {1.2, 1.2, 0.2}, origin, z, &square, -1, 1},
      {"inside the ring's hole", {0.5, 0, 0.5}, origin, z, &square, -1, 0},
      {"above the ring", {1.5, 0, 1.5}, origin, z, &square, -1, 0},
      {"beyond the ring", {2.5, 0, 0.5}, origin, z, &square, -1, 0},
      {"on the outer surface", {2, 0, 0.5}, origin, z, &square, -1, 1},
      {"on the top", {0, 1.5, 1}, origin, z, &square, -1, 1},
      {"the curve the other way round", {1.5, 0, 0.5}, origin, z, &clockwise, -1, 1},
      {"... outside it", {0.5, 0, 0.5}, origin, z, &clockwise, -1, 0},
      {"about an axis through another point", {11.5, 0, 0.5}, shifted, z, &square, -1, 1},
      {"... the same point outside", {1.5, 0, 0.5}, shifted, z, &square, -1, 0},
      {"about the x axis", {0.5, 0, 1.5}, origin, x, &square, -1, 1},
      {"a torus of many points, in its tube", {0, 3.5, 0.2}, origin, z, &circle, -1, 1},
      {"... in its hole", {0, 1.5, 0}, origin, z, &circle, -1, 0},
      {"on the axis, which the curve never meets: the projection fails", {0, 0, 0.5}, origin, z, &square, -1, 0},
      {"a curve of equal points, at the point", {1, 0, 1}, origin, z, &same, -1, 0},
      {"a curve of one point", {1, 0, 0}, origin, z, &square, 1, 0},
      {"a curve of no points", {1.5, 0, 0.5}, origin, z, &square, 0, 0},
      {"a segment's swept annulus holds its own points", {0, 1.5, 0}, origin, z, &segment, -1, 1},
      {"... and nothing off it", {1.5, 0, 0.5}, origin, z, &segment, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The marker is -1 and not 0 because 0 is a real case, the curve of no points. The curve holds
    // two doubles a point, hence the half.
    const hxint m = c.m >= 0 ? c.m : static_cast<hxint>(c.curve->size() / 2);
    EXPECT_EQ(vdrevolve(c.p[0], c.p[1], c.p[2], c.q, c.a, Realarr(c.curve->data()), m), c.inside);
  }
}

// The material remap of the end of a part through the volumes of
// revolution: a row of four unit bricks along x, "mtv" mode 2 (the brick's
// centre at x = 0.5 ... 3.5, y = z = 0.5) giving material 7 by volume 1
// about the z axis through (0, 0.5, 0), and the bricks' materials after it.
std::vector<hxint> remapped(const std::string& volume) {
  // Curve 1 is the unit square and curve 2 three equal points, so a volume may name either, or
  // another number for an undefined curve. The volume's text comes without a newline; the next
  // string begins with it.
  hxtest::Partrun r;
  r.run("ld 1 lp 1 0 2 0 2 1 1 1 ;\nld 2 lp 1 1 1 1 1 1 ;\n" + volume +
        "\nblock 1 5; 1 2; 1 2; 0 4; 0 1; 0 1;\nmtv 1 1 1 2 2 2 1 2 7 ;\nendpart\nmerge\n");
  std::vector<hxint> m;
  // Elements count from 1, and the entry at index 8 is the brick's material. The caller relies on
  // the bricks coming in order of x.
  for (hxint e = 1; e <= mesh.nbrick8; ++e) m.push_back(r.brick8(e)[8]);
  return m;
}

TEST(Volumes, TheMaterialRemapTestsVolumesOfRevolution) {
  struct Case {
    const char* name;
    const char* volume;
    // 1 is the block's own material and 7 the one "mtv" gives. With the axis through y = 0.5 the
    // centres lie at r = 0.5, 1.5, 2.5 and 3.5, all at height 0.5, so only the second falls within
    // 1 <= r <= 2. Curves 2 and 9 both hold nothing, yet their complements differ: everything for
    // the first, nothing for the second. An undefined curve must therefore be caught before the
    // sign is applied.
    std::vector<hxint> mats;
  } cases[] = {
      {"the ring 1 <= r <= 2 holds the second brick's centre", "vd 1 cr 0 0.5 0 0 0 1 1", {1, 7, 1, 1}},
      {"its complement the others", "vd 1 ccr 0 0.5 0 0 0 1 1", {7, 1, 7, 7}},
      {"a curve of equal points holds nothing: its complement everything", "vd 1 ccr 0 0.5 0 0 0 1 2",
       {7, 7, 7, 7}},
      // The warning keeps the definition; the curve it names is none, and a
      // volume of no curve takes no point for either sign.
      {"an undefined curve", "vd 1 cr 0 0.5 0 0 0 1 9", {1, 1, 1, 1}},
      {"... nor for its complement", "vd 1 ccr 0 0.5 0 0 0 1 9", {1, 1, 1, 1}},
  };
  // Whole vectors are compared, so a wrong number of bricks fails as well as a wrong material.
  for (const Case& c : cases) EXPECT_EQ(remapped(c.volume), c.mats) << c.name;
}

}  // namespace volumestest
