// The material-boundary segments that the end of an MPACT or COSIM part
// makes (list 60): the outer faces of a cell on the side of their cell, a
// face between two materials once for each side, the running numbers and
// the face statistics, the orientation words.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "part/meshcounts.h"
#include "part/partidx.h"
#include "partphase/build/matsegs.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;
using hxtest::Partcmds;
using hxtest::records;

struct Seg {
  hxint region[6];
  hxint mat, side;
};

void expectsegs(const std::vector<hxtest::Partrec>& got, const std::vector<Seg>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t s = 0; s < want.size(); ++s) {
    const Precrec& w = got[s].w;
    for (int r = 0; r < 6; ++r) EXPECT_EQ(w[Iword{r + 1}], want[s].region[r]) << s << " word " << r + 1;
    EXPECT_EQ(w[Matsegw::mat], want[s].mat) << s;
    EXPECT_EQ(w[Matsegw::side], want[s].side) << s;
    EXPECT_EQ(w[Matsegw::segment], static_cast<hxint>(s) + 1) << s;
    EXPECT_EQ(w[Matsegw::part], 1) << s;
    EXPECT_EQ(w[Matsegw::code], -39) << s;
    EXPECT_EQ(w[Iword{10}], 0) << s;
    EXPECT_EQ(w[Iword{12}], 0) << s;
  }
}

// One cell: six outer faces, each with the part's material and the side
// pointing into the cell, in the order i, j, k; no orientation point.
TEST(Matsegs, OneCellSixOuterFaces) {
  Partcmds r("", "mpact\nblock 1 3;1 3;1 3;0 1;0 1;0 1\n");
  const auto segs = records(Plist::matsegs);
  expectsegs(segs, {{{1, 1, 1, 1, 2, 2}, 1, 1},
                    {{2, 1, 1, 2, 2, 2}, 1, -1},
                    {{1, 1, 1, 2, 1, 2}, 1, 2},
                    {{1, 2, 1, 2, 2, 2}, 1, -2},
                    {{1, 1, 1, 2, 2, 1}, 1, 3},
                    {{1, 1, 2, 2, 2, 2}, 1, -3}});
  for (const auto& s : segs) EXPECT_EQ(s.w[Matsegw::orptmode], 0.0);
  // The segments are no commands: they share the part's last command
  // number and add no region record.
  for (const auto& s : segs) EXPECT_EQ(s.seq, segs[0].seq);
  EXPECT_EQ(precregionpos(segs[0].seq + 1), 0);
  // A quadratic part (MPACT parts are): 2 x 2 full intervals a face.
  const Segstats& st = l60stats.order[idxtab.nodestep == 2 ? 1 : 0];
  const hxint n = idxtab.nodestep == 2 ? 4 : 2;
  EXPECT_EQ(st.segments, 6);
  EXPECT_EQ(st.maxelems, n * n);
  EXPECT_EQ(st.elems, 6 * n * n);
  EXPECT_EQ(st.perimeter, 6 * 2 * (n + n));
  EXPECT_EQ(st.maxside, n + 1);
  EXPECT_EQ(st.maxnodes, (n + 1) * (n + 1));
}

// Two cells in i of materials 1 and 2: the face between them stores the
// lower cell's material on side -1, then the upper's on side +1, and counts
// twice; the orientation words follow "orpt".
TEST(Matsegs, FaceBetweenTwoMaterials) {
  Partcmds r("mt 2 1 1 3 2 2 2", "mpact\norpt + 1 2 3\nblock 1 2 3;1 2;1 2;0 1 2;0 1;0 1\n");
  std::vector<Seg> faces;
  for (const auto& s : records(Plist::matsegs))
    if (s.w[Regionw::i1] == 2 && s.w[Regionw::i2] == 2)
      faces.push_back({{2, 1, 1, 2, 2, 2}, s.w[Matsegw::mat], s.w[Matsegw::side]});
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[0].mat, 1);
  EXPECT_EQ(faces[0].side, -1);
  EXPECT_EQ(faces[1].mat, 2);
  EXPECT_EQ(faces[1].side, 1);
  const auto segs = records(Plist::matsegs);
  EXPECT_EQ(segs.size(), 12u);  // ten outer faces and the two sides
  for (const auto& s : segs) {
    EXPECT_EQ(s.w[Matsegw::orptmode], 1.0);
    EXPECT_EQ(s.w[Matsegw::orptpoint], 1.0);
    EXPECT_EQ(s.w[Matsegw::orptpoint + 1], 2.0);
    EXPECT_EQ(s.w[Matsegw::orptpoint + 2], 3.0);
  }
  // The outer face at i = 3 carries the upper cell's material.
  const auto last = std::find_if(segs.begin(), segs.end(), [](const hxtest::Partrec& s) {
    return s.w[Regionw::i1] == 3;
  });
  ASSERT_NE(last, segs.end());
  EXPECT_EQ(last->w[Matsegw::mat], 2);
  EXPECT_EQ(last->w[Matsegw::side], -1);
}

// A cell of material 0 holds no material: its outer faces get no segment,
// and the face it shares is a boundary of the other cell's material alone.
TEST(Matsegs, CellWithoutMaterial) {
  Partcmds r("mt 2 1 1 3 2 2 0", "mpact\nblock 1 2 3;1 2;1 2;0 1 2;0 1;0 1\n");
  const auto segs = records(Plist::matsegs);
  EXPECT_EQ(segs.size(), 6u);
  for (const auto& s : segs) {
    EXPECT_EQ(s.w[Matsegw::mat], 1);
    EXPECT_LE(s.w[Regionw::i2], 2);
  }
  const auto face = std::find_if(segs.begin(), segs.end(), [](const hxtest::Partrec& s) {
    return s.w[Regionw::i1] == 2 && s.w[Regionw::i2] == 2;
  });
  ASSERT_NE(face, segs.end());
  EXPECT_EQ(face->w[Matsegw::side], -1);
}

// A deleted cell leaves its faces out, and the faces it shared become outer
// faces of the cell left; a part for another code makes no segments.
TEST(Matsegs, DeletedCellsAndOtherCodes) {
  Partcmds r("de 2 1 1 3 2 2", "mpact\nblock 1 2 3;1 2;1 2;0 1 2;0 1;0 1\n");
  const auto segs = records(Plist::matsegs);
  EXPECT_EQ(segs.size(), 6u);
  for (const auto& s : segs) EXPECT_LE(s.w[Regionw::i2], 2);
  Partcmds other("", "block 1 3;1 3;1 3;0 1;0 1;0 1\n");
  EXPECT_TRUE(records(Plist::matsegs).empty());
}

}  // namespace

namespace l60facestest {

using namespace hx;

// The face groups of a block of 2 x 2 x 2 cells become its 24 outer faces:
// face records of code -39 with the group's number, four a group, each
// owned by a brick whose nodes its four are, every brick face once.
TEST(Matsegs, TheFaceGroupsBecomeFaceRecords) {
  hxtest::Partcmds r("", "mpact\nblock 1 3;1 3;1 3;0 1;0 1;0 1\n");
  ASSERT_EQ(mesh.nbrick8, 8) << r.out;
  std::vector<hxint> groups, owners;
  for (hxint n = 1; n <= mesh.nface4rec; ++n) {
    const std::vector<hxint> f = r.face4(n);
    if (f[4] != -39) continue;
    groups.push_back(f[5]);
    owners.push_back(8 * f[15] + f[16]);
    ASSERT_GE(f[15], 1);
    const std::vector<hxint> b = r.brick8(f[15]);
    for (int c = 0; c < 4; ++c)
      EXPECT_NE(std::find(b.begin(), b.begin() + 8, f[static_cast<std::size_t>(c)]), b.begin() + 8) << n;
  }
  ASSERT_EQ(groups.size(), 24u);
  for (hxint g = 1; g <= 6; ++g) EXPECT_EQ(std::count(groups.begin(), groups.end(), g), 4) << g;
  std::sort(owners.begin(), owners.end());
  EXPECT_EQ(std::unique(owners.begin(), owners.end()), owners.end()) << "each brick face once";
}

}  // namespace l60facestest
