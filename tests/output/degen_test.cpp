// Degenerate elements as the writers take them: the symmetry tables, the
// reduction steps, the element shapes and the faces on them.
#include <gtest/gtest.h>

#include <array>

#include <vector>

#include "output/degen.h"
#include "tests/support/brickpoints.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

using Points = hxtest::Brickpoints;

Points cube() { return hxtest::unitcubepoints(); }

TEST(Degen, SymmetryTables) {
  EXPECT_EQ(wedsym()[0], (std::array<int, 15>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  // Case 4 (4, 6, 5, 1, 3, 2): edge 4-6 is mid-side 15, 6-5 14, 5-4 13.
  EXPECT_EQ(wedsym()[3][6], 15);
  EXPECT_EQ(wedsym()[3][7], 14);
  EXPECT_EQ(wedsym()[3][9], 10);
  EXPECT_EQ(pyrrot()[1], (std::array<int, 13>{2, 3, 4, 1, 5, 7, 8, 9, 6, 11, 12, 13, 10}));
  EXPECT_EQ(hexedges()[0][2].corner, 5);
  EXPECT_EQ(hexedges()[0][2].mid, 17);
  EXPECT_EQ(hexedges()[7][2].mid, 15);
}

TEST(Degen, ReductionSteps) {
  hxint out[20], pos[20], n = 0, changed = -1;
  // A hexahedron whose top face 5-6-7-8 collapsed to the edge 5-7.
  const hxint h[8] = {1, 2, 3, 4, 5, 5, 7, 7};
  briwed(h, 8, out, n, pos, changed);
  ASSERT_EQ(changed, 1);
  EXPECT_EQ(n, 6);
  EXPECT_EQ((std::vector<hxint>(out, out + 6)), (std::vector<hxint>{5, 2, 1, 7, 3, 4}));
  const hxint distinct[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  briwed(distinct, 8, out, n, pos, changed);
  EXPECT_EQ(changed, 0);
  // A wedge with the joining edge 1-4 collapsed: the pyramid (2, 5, 6, 3; 1).
  const hxint w[6] = {1, 2, 3, 1, 5, 6};
  wedpyr(w, 6, out, n, pos, changed);
  ASSERT_EQ(changed, 1);
  EXPECT_EQ((std::vector<hxint>(out, out + 5)), (std::vector<hxint>{2, 5, 6, 3, 1}));
  // A pyramid with the base edge 2-3 collapsed: the tetrahedron (2, 4, 1, 5).
  const hxint p[5] = {1, 2, 2, 4, 5};
  pyrtet(p, 5, out, n, pos, changed);
  ASSERT_EQ(changed, 1);
  EXPECT_EQ((std::vector<hxint>(out, out + 4)), (std::vector<hxint>{2, 4, 1, 5}));
  // A wrong count is reported and changes nothing.
  int st = 0;
  const auto said = hxtest::capturefd(1, [&] { pyrtet(p, 7, out, n, pos, changed); }, st);
  EXPECT_EQ(changed, 0);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], "PYRTET Error: Invalid NNDPYR-        7");
}

TEST(Degen, TurningRepeatedCorners) {
  hxint out[20], status = -1;
  const hxint w[6] = {1, 1, 3, 4, 5, 6};  // only the second triangle is whole
  uniwed(w, 6, out, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ((std::vector<hxint>(out, out + 6)), (std::vector<hxint>{4, 6, 5, 1, 3, 1}));
  const hxint both[6] = {1, 1, 3, 4, 4, 6};
  uniwed(both, 6, out, status);
  EXPECT_EQ(status, 2);
  // A hexahedron whose bottom face has a repeated corner: the face 1-4-8-5 first.
  const hxint h[8] = {1, 1, 3, 4, 5, 6, 7, 8};
  unibri(h, 8, out, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ((std::vector<hxint>(out, out + 8)), (std::vector<hxint>{1, 4, 8, 5, 1, 3, 7, 6}));
}

TEST(Degen, ElementShapes) {
  Points xyz = cube();
  hxint flipped = 0, shape = 0, n = 0, result = -1;
  hxint out[20];
  // A quadrilateral shell with corners 3 and 4 equal: the triangle (1, 2, 3).
  const hxint q[4] = {1, 2, 3, 3};
  elemshape(eshape::quad, q, 4, xyz, flipped, shape, out, n, result);
  EXPECT_EQ(result, 3);
  EXPECT_EQ(shape, eshape::tri);
  EXPECT_EQ(n, 3);
  EXPECT_EQ((std::vector<hxint>(out, out + 3)), (std::vector<hxint>{1, 2, 3}));
  // Four coplanar corners of a tetrahedron: not valid, the input back.
  const hxint t[4] = {1, 2, 3, 4};
  elemshape(eshape::tetra, t, 4, xyz, flipped, shape, out, n, result);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(shape, eshape::tetra);
  EXPECT_EQ((std::vector<hxint>(out, out + 4)), (std::vector<hxint>{1, 2, 3, 4}));
  // A whole hexahedron stays; a left-handed one is turned over.
  const hxint h[8] = {5, 6, 7, 8, 1, 2, 3, 4};
  elemshape(eshape::hexa, h, 8, xyz, flipped, shape, out, n, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ((std::vector<hxint>(out, out + 8)), (std::vector<hxint>{1, 2, 3, 4, 5, 6, 7, 8}));
  // A hexahedron whose top face is an edge is taken down to a wedge.
  const hxint hw[8] = {1, 2, 3, 4, 5, 5, 8, 8};
  elemshape(eshape::hexa, hw, 8, xyz, flipped, shape, out, n, result);
  EXPECT_EQ(shape, eshape::wedge);
  EXPECT_EQ(n, 6);
  EXPECT_EQ(result, 3);
  // A flat quadrilateral makes no shell solid.
  double measure = -1.0;
  hxint code = -1;
  const double x[4] = {0, 1, 2, 3}, y[4] = {0, 0, 0, 0}, z[4] = {0, 0, 0, 0};
  quadsolidcheck(x, y, z, 4, 1.0, measure, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(measure, 0.0);
  const double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1};
  quadsolidcheck(sx, sy, z, 4, 1.0, measure, code);
  EXPECT_GT(measure, 0.0);
  quadsolidcheck(sx, sy, z, 4, 0.0, measure, code);
  EXPECT_EQ(code, 2);
}

TEST(Degen, FacesOfReducedShapes) {
  const hxint wedge[6] = {11, 12, 13, 14, 15, 16};
  hxint flags[6], count = 0, face = -1, unmatched = -1;
  hxint f[4] = {11, 11, 12, 15}, comp[4] = {1, 2, 3, 4};
  quaddegen(wedge, f, comp, count, flags, face, unmatched);
  // A triangle of the hexahedron's face that is none of the wedge's faces.
  EXPECT_EQ(count, 3);
  EXPECT_EQ((std::vector<hxint>(f, f + 4)), (std::vector<hxint>{11, 12, 15, 15}));
  EXPECT_EQ((std::vector<hxint>(comp, comp + 4)), (std::vector<hxint>{1, 3, 4, 4}));
  EXPECT_EQ(unmatched, 1);
  EXPECT_EQ(face, 0);
  hxint g[4] = {15, 12, 11, 14}, c2[4] = {};
  quaddegen(wedge, g, c2, count, flags, face, unmatched);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(face, 3);
  EXPECT_EQ(unmatched, 0);
  EXPECT_EQ((std::vector<hxint>(flags, flags + 6)), (std::vector<hxint>{1, 1, 0, 1, 1, 0}));
  hxint line[4] = {13, 13, 16, 16};
  quaddegen(wedge, line, c2, count, flags, face, unmatched);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(face, -9);
  const hxint pyr[5] = {1, 2, 3, 4, 5};
  hxint pf[4] = {2, 5, 5, 3}, pflags[5];
  pyrfacedegen(pyr, pf, pflags, c2, count, face, unmatched);
  EXPECT_EQ(face, 3);
  EXPECT_EQ((std::vector<hxint>(pflags, pflags + 5)), (std::vector<hxint>{0, 1, 1, 0, 1}));
  const hxint tet[4] = {1, 2, 3, 4};
  hxint tf[4] = {4, 3, 3, 2}, tflags[4];
  face = 7;
  tridegen(tet, tf, c2, count, tflags, face, unmatched);
  EXPECT_EQ(face, 3);
  hxint none[4] = {1, 2, 9, 9};
  face = 7;
  tridegen(tet, none, c2, count, tflags, face, unmatched);
  EXPECT_EQ(unmatched, 1);
  EXPECT_EQ(face, 7);
  // The first node of a merged number.
  const hxint m[6] = {1, 2, 1, 3, 2, 3};
  EXPECT_EQ(mergedfirst(2, m, 6), 2);
  EXPECT_EQ(mergedfirst(3, m, 6), 4);
  EXPECT_EQ(mergedfirst(4, m, 6), 0);
}

}  // namespace
