// The element conditions of the merge phase read back from the
// nodal-condition records: "deform" on a beam or a set's 2-node beams (its
// refusals in their order, nothing written after one), "epb" numbering the
// real elements of each file only, "vvhg" valued at the centroids of
// shells and bricks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/scratchrec.h"
#include "merge/conditions/elemcondcmd.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;
using Rec = std::array<hxint, 10>;

std::vector<Rec> records() {
  std::vector<Rec> out(static_cast<std::size_t>(scrstate.nc.count));
  for (hxint r = 1; r <= scrstate.nc.count; ++r) scrncgetn(r, out[static_cast<std::size_t>(r - 1)].data());
  return out;
}

void putset(std::string_view name8, hxint kind, const std::vector<hxint>& members) {
  hxint set = 0;
  esetfind(name8, set);
  for (const hxint e : members) esetadd(set, kind, e, 1);
}

// A 2-node beam between rows a and b of material mat.
void putbeam(hxint a, hxint b, hxint mat) {
  hxint rec[27] = {}, grp[3] = {};
  rec[0] = a, rec[1] = b, rec[Bm2w::mat] = mat;
  scrbm2put(rec, grp);
  if (mat > 0) meshadd(&Meshcounts::nbeam2, 1);
}

// A 4-node shell on rows n of material mat.
void putshell(std::array<hxint, 4> n, hxint mat) {
  hxint rec[17] = {};
  for (int q = 0; q < 4; ++q) rec[Fc4w::nodes + q] = n[static_cast<std::size_t>(q)];
  rec[Fc4w::mat] = mat;
  scrfc4put(rec);
  meshadd(&Meshcounts::nface4rec, 1);
  if (mat > 0) meshadd(&Meshcounts::nshell4, 1);
}

TEST(Elemcondcmd, Deform) {
  struct Case {
    const char* input;
    std::vector<hxint> beams;  // the element words of the records, ascending
    hxint id;
    const char* message;       // printed, or ""
  };
  const Case cases[] = {
      {"beam 3 7 0.25\n", {3}, 7, ""},
      {"beam 1 0 0.25\n", {1}, 0, ""},
      {"beam 0 7 0.25\n", {}, 7, " error - illegal beam element number"},
      {"beam 4 7 0.25\n", {}, 7, " error - illegal beam element number"},
      // The set id is judged first, whatever the beam.
      {"beam 9 -1 0.25\n", {}, -1, " error - load curve/set id number must be non-negative"},
      // The numbers of a set's beams are not judged.
      {"eset mixed 7 0.25\n", {4, 9}, 7, ""},
      {"eset solid 7 0.25\n", {}, 7, " warning - no beams elements found in the set"},
      {"eset nosuch 7 0.25\n", {}, 7, " warning - element set nosuch does not exist"},
      {"eset mixed -2 0.25\n", {}, -2, " error - load curve/set id number must be non-negative"},
      {"bogus 3 7 0.25\n", {}, 7, " error - illegal option"},
      // The end of input before the deformation.
      {"beam 3 7\n", {}, 7, ""},
  };
  for (const Case& c : cases) {
    hxtest::Session s;
    Meshfixture m;
    m.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
    for (int b = 0; b < 3; ++b) putbeam(1 + b, 2 + b, 2);
    Meshfixture::load();
    putset("mixed   ", 5, {9, 4});
    putset("mixed   ", 6, {2});
    putset("mixed   ", 2, {1});
    putset("solid   ", 2, {1});
    s.run(c.input, deformcmd);
    const std::vector<Rec> r = records();
    std::vector<hxint> got;
    for (const Rec& rec : r) {
      got.push_back(rec[Ncw::node]);
      EXPECT_EQ(rec[1], c.id) << c.input;
      EXPECT_EQ(std::bit_cast<double>(rec[5]), 0.25) << c.input;
      EXPECT_EQ(rec[Ncw::kind], nckind::beamdeform) << c.input;
      for (const int w : {2, 3, 4, 7, 8, 9}) EXPECT_EQ(rec[static_cast<std::size_t>(w)], 0) << c.input << w;
    }
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.beams) << c.input << s.out;
    EXPECT_EQ(mesh.nnodecond, static_cast<hxint>(c.beams.size())) << c.input;
    if (*c.message != '\0') {
      EXPECT_NE(s.out.find(c.message), std::string::npos) << c.input << s.out;
    } else {
      EXPECT_EQ(s.out.find(" error"), std::string::npos) << c.input << s.out;
    }
  }
}

// The k-th record with a positive material is element k: a record of
// material 0 among the bricks, the beams and the shells moves the numbers
// of the records behind it down; each record carries its element's
// material.
TEST(Elemcondcmd, PrintBlocksNumberTheRealElements) {
  hxtest::Session s;
  Meshfixture m;
  m.block(2, 2, 2, {0, 0, 0}, 1.0, 1);
  for (hxint r = 1; r <= 8; ++r) {
    hxint rec[10];
    scrbr8getn(r, rec);
    rec[Br8w::mat] = r == 2 ? 0 : 10 + r;
    scrbr8upd(r, rec);
  }
  meshset(&Meshcounts::nbrick8, 7);
  putbeam(1, 2, 0);
  putbeam(2, 3, 21);
  putbeam(3, 4, 22);
  putshell({1, 2, 5, 4}, 0);
  putshell({2, 3, 6, 5}, 31);
  putshell({4, 5, 8, 7}, 32);
  Meshfixture::load();
  putset("p       ", 2, {7, 3});
  putset("p       ", 5, {2});
  putset("p       ", 1, {1, 2});
  s.run("s p\nbad p\n", [] {
    epbcmd();
    epbcmd();
  });
  EXPECT_NE(s.out.find(" error - illegal element specification"), std::string::npos) << s.out;
  const std::vector<Rec> r = records();
  // Beams, shells, bricks in turn; within a kind in file order.
  const std::vector<std::array<hxint, 3>> want = {{2, 22, nckind::beamhist},
                                                  {1, 31, nckind::shellhist},
                                                  {2, 32, nckind::shellhist},
                                                  {3, 14, nckind::solidhist},
                                                  {7, 18, nckind::solidhist}};
  ASSERT_EQ(r.size(), want.size()) << s.out;
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(r[k][Ncw::node], want[k][0]) << k;
    EXPECT_EQ(r[k][1], want[k][1]) << k;
    EXPECT_EQ(r[k][Ncw::kind], want[k][2]) << k;
  }
  EXPECT_EQ(mesh.nnodecond, 5);
}

// The value of x + 10 y + 100 z at the centroid: a unit square shell at
// z = 0 (its middle), a shell whose corners are one node (that node), a
// triangle (its corner 4 is 0: the mean of its corners), a brick of edge 2
// from the origin (its centre).
TEST(Elemcondcmd, HeatGenerationAtTheCentroids) {
  struct Case {
    const char* input;
    std::size_t records;
    const char* message;
  };
  const Case cases[] = {
      {"set hot 0 x+10*y+100*z\n", 4, ""},
      {"s hot 5 x+10*y+100*z\n", 4, " warning - load curve        5 not defined"},
      {"set hot -1 x\n", 0, " error - load curve/set id number must be non-negative"},
      {"set hot 0 (x+y\n", 0, " error - unbalanced parenthesis in expression"},
      {"all hot 0 x\n", 0, " error - illegal element specification"},
  };
  for (const Case& c : cases) {
    hxtest::Session s;
    Meshfixture m;
    m.block(1, 1, 1, {0, 0, 0}, 2.0, 1);
    m.points({{0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5}, {3, 4, 5}});
    // Rows 9-12 are lifted to z = 0 for the square below.
    putshell({9, 10, 11, 12}, 2);
    putshell({13, 13, 13, 13}, 2);
    putshell({1, 2, 3, 0}, 2);
    Meshfixture::load();
    for (hxint row = 9; row <= 12; ++row) wasetreal(wa::work7, nodecolpos(mesh.nnode, coordcol(2), row), 0.0);
    putset("hot     ", 1, {1, 2, 3});
    putset("hot     ", 2, {1});
    s.run(c.input, vhgcmd);
    const std::vector<Rec> r = records();
    ASSERT_EQ(r.size(), c.records) << c.input << s.out;
    if (*c.message != '\0') {
      EXPECT_NE(s.out.find(c.message), std::string::npos) << c.input << s.out;
    } else {
      EXPECT_EQ(s.out.find(" warning"), std::string::npos) << c.input << s.out;
    }
    if (c.records == 0) continue;
    // The triangle of rows 1, 2, 3 of the brick's bottom: (0, 0, 0), (2, 0,
    // 0), (0, 2, 0).
    const double value[4] = {5.5, 543.0, 22.0 / 3.0, 111.0};
    const hxint element[4] = {1, 2, 3, 1}, death[4] = {-1, -2, -3, 1};
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(r[k][Ncw::node], element[k]) << k;
      EXPECT_EQ(r[k][Ncw::kind], nckind::heatgen) << k;
      EXPECT_EQ(r[k][8], death[k]) << k;
      EXPECT_EQ(r[k][1], c.input[0] == 's' && c.input[1] == ' ' ? 5 : 0) << k;
      EXPECT_NEAR(std::bit_cast<double>(r[k][2]), value[k], 1e-9) << k;
    }
    EXPECT_EQ(mesh.nelcond, 4);
    EXPECT_EQ(mesh.nnodecond, 4);
  }
}

}  // namespace
