// The ViewPoint polygon mesh reader: its fields and lines, and the files
// that "wrsd" writes of a grid, a masked patch, a facet surface and a drawn
// plane read back to the same nodes and polygons; the decks of the cases
// that read such files hold them too.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/matrec.h"
#include "core/nodescratch.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/srfwrite.h"
#include "geometry/iges/igestables.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/surfaces/srfblocks.h"
#include "geometry/surfaces/surfextent.h"
#include "geometry/surfaces/surftable.h"
#include "part/meshcounts.h"
#include "readers/viewpoint/vpmesh.h"
#include "tests/geometry/blockfix.h"
#include "tests/geometry/igesents.h"
#include "tests/geometry/srfsession.h"
#include "tests/support/deckreader.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

TEST(Vpmesh, NodeAndElementLines) {
  const struct {
    const char* line;
    hxint status, node;
    double x, y, z;
  } nodes[] = {
      {"   12  1.5E+00 , -2 3", 0, 12, 1.5, -2, 3},
      {"1,2,3,4", 0, 1, 2, 3, 4},
      {"       7   1.23456789+100   0.00000000E+00  -2.00000000E-01", 0, 7, 1.23456789e100, 0, -0.2},
      {"5 1 2 3 9 9 9", 0, 5, 1, 2, 3},  // fields after the fourth are not read
      {"1 2 3", 1, 0, 0, 0, 0},
      {"  ,  , ", 1, 0, 0, 0, 0},
      {"", 1, 0, 0, 0, 0},
      {"x 1 2 3", 1, 0, 0, 0, 0},
      {"1.5 0 0 0", 1, 0, 0, 0, 0},  // a node number is a whole number
      {"1 a b 3", 2, 0, 0, 0, 0},
      {"+3 .5 1.5d2 -4e-1", 0, 3, 0.5, 150, -0.4},
      {"3 inf 1e 1e400", 3, 0, 0, 0, 0},
  };
  for (const auto& c : nodes) {
    hxint k = 0;
    double x = 0, y = 0, z = 0;
    EXPECT_EQ(vpnodeline(c.line, k, x, y, z), c.status) << c.line;
    if (c.status != 0) continue;
    EXPECT_EQ(k, c.node);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(z, c.z);
  }
  std::array<char, 8> label{};
  std::vector<hxint> v;
  EXPECT_EQ(vpelemline("sur00001         1         2        13        12", label, v), 0);
  EXPECT_EQ(std::string(label.data(), 8), "sur00001");
  EXPECT_EQ(v, (std::vector<hxint>{1, 2, 13, 12}));
  EXPECT_EQ(vpelemline("averylonglabel,4,5,6", label, v), 0);
  EXPECT_EQ(std::string(label.data(), 8), "averylon");
  EXPECT_EQ(v, (std::vector<hxint>{4, 5, 6}));
  EXPECT_EQ(vpelemline("A 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20", label, v), 0);
  EXPECT_EQ(std::string(label.data(), 8), "A       ");
  EXPECT_EQ(v.size(), 14u);  // 15 fields taken
  EXPECT_EQ(v.back(), 14);
  EXPECT_EQ(vpelemline("A 1 2", label, v), 1);
  EXPECT_EQ(vpelemline("A 1 x 3 y", label, v), 2);
}

// The lines of a text file.
std::vector<std::string> lines(const std::string& path) {
  std::vector<std::string> out;
  std::istringstream in(hxtest::readfile(path));
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The fields of a line, blank-separated.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> w;
  std::istringstream in(line);
  for (std::string t; in >> t;) w.push_back(t);
  return w;
}

struct Srfwrite : hxtest::Igessession {
  void SetUp() override {
    Igessession::SetUp();
    parmset(parm::igesltrim, 2000000);
  }
  void TearDown() override {
    Igessession::TearDown();
    parmset(parm::igesltrim, 2000000);
  }
  std::string path(const std::string& name) { return s.path(name); }
};

TEST_F(Srfwrite, GridPatchFacetsAndADrawnPlaneReadBackToTheirNodesAndPolygons) {
  // Surface 1: a grid of 3 x 2 points; 2: the plane x = 2u, y = 3v, z = 1
  // trimmed to the triangle u + v <= 1, a masked patch; 3: a facet surface
  // of a quadrilateral and a triangle; 4: type 60 (nothing to write); 5: a
  // plane, drawn.
  std::string out = file("sd 1 mesh 3 2\n0 0 0  1 0 0  2 0 0\n0 1 0  1 1 0  2 1 0.5 ;\n");
  hxtest::igesfileof("c.igs", [] {
    const hxint r = hxtest::igesruledplane();
    (void)hxtest::igestrimmed(r, hxtest::igesploop({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), {});
  });
  out += file("sd 2 igess 2 ;\n");
  ASSERT_EQ(srftype(2), 28) << out;
  ASSERT_GE(hxtest::putfacets(3, 24, {{0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5}, {2, 0, 5}},
                              {{1, 2, 3, 4}, {2, 5, 3, 3}}),
            0);
  ASSERT_GE(hxtest::putfacets(4, 24, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {{1, 2, 3, 3}}), 0);
  srfsetword(4, srfword::type, 60);
  srfsetword(4, srfword::offset, -1);
  out += file("sd 5 plan 0 0 9 0 0 1\n");
  ASSERT_EQ(srftype(5), stype::plane) << out;

  // Undrawn, the plane is left out of both files; type 60 writes nothing
  // and shifts no number.
  const std::string nod = path("s.nod"), ele = path("s.ele");
  out = file("wrsd " + nod + " " + ele + " 5 4 3 1 ;\n");
  EXPECT_TRUE(has(out, " warning - infinite surface        5 must be drawn first")) << out;
  EXPECT_FALSE(has(out, " warning - surface        4 not writable")) << out;
  std::vector<std::string> n = lines(nod), e = lines(ele);
  ASSERT_EQ(n.size(), 11u);
  EXPECT_EQ(n[0], "       1   0.00000000E+00   0.00000000E+00   0.00000000E+00");
  EXPECT_EQ(n[5], "       6   2.00000000E+00   1.00000000E+00   5.00000000E-01");
  EXPECT_EQ(n[10], "      11   2.00000000E+00   0.00000000E+00   5.00000000E+00");
  EXPECT_EQ(e, (std::vector<std::string>{
                   "sur00001         1         2         5         4",
                   "sur00001         2         3         6         5",
                   "sur00003         7         8         9        10",
                   "sur00003         8        11         9",
               }));

  // Only undefined surfaces: a warning each, and both files empty.
  out = file("wrsd " + path("u.nod") + " " + path("u.ele") + " 9 8 ;\n");
  EXPECT_TRUE(has(out, " warning - surface number        8 does not exist")) << out;
  EXPECT_TRUE(has(out, " warning - surface number        9 does not exist")) << out;
  EXPECT_TRUE(lines(path("u.nod")).empty());
  EXPECT_TRUE(std::filesystem::exists(path("u.ele")));
  EXPECT_TRUE(lines(path("u.ele")).empty());

  // Drawn, the plane is its display grid; all four written and read back.
  srfsetword(5, srfword::display, 2);
  surfextentshown();
  ASSERT_EQ(srfentryword(5, srfword::display), 1);
  out = file("wrsd " + nod + " " + ele + " 1 2 3 4 5 ;\n");
  EXPECT_FALSE(has(out, "warning")) << out;
  n = lines(nod);
  e = lines(ele);
  const Masksizes m = masksizesof(srfentryword(2, srfword::offset));
  const hxint pos5 = srfentryword(5, srfword::offset);
  const hxint n5 = blkcount(pos5, 1) * blkcount(pos5, 2);
  ASSERT_GT(m.f, 0);
  ASSERT_GT(m.d, 0);
  ASSERT_EQ(static_cast<hxint>(n.size()), 6 + m.npt() + 5 + n5);
  // The patch's points after the grid's, its extra points after its own
  // grid points, as stored.
  for (hxint k = 0; k < m.npt(); ++k) {
    const std::vector<std::string> w = words(n[static_cast<std::size_t>(6 + k)]);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(std::stol(w[0]), 7 + k);
    for (hxint c = 0; c < 3; ++c) {
      const double v = blkreal(srfentryword(2, srfword::offset), m.xw() + c * m.npt() + k);
      EXPECT_NEAR(std::stod(w[static_cast<std::size_t>(1 + c)]), v, 1e-8 * std::max(1.0, std::fabs(v)));
    }
  }
  // The polygons by label: the patch's quadrilaterals of the present cells
  // and triangles of its extra points.
  std::map<std::string, hxint> quads, tris;
  for (const std::string& l : e) {
    const std::vector<std::string> w = words(l);
    (w.size() == 5 ? quads : tris)[w[0]]++;
  }
  EXPECT_EQ(quads["sur00001"], 2);
  EXPECT_EQ(tris["sur00002"], m.d);
  EXPECT_GT(quads["sur00002"], 0);
  EXPECT_EQ(quads["sur00003"], 1);
  EXPECT_EQ(tris["sur00003"], 1);
  EXPECT_EQ(quads["sur00005"], (blkcount(pos5, 1) - 1) * (blkcount(pos5, 2) - 1));
  for (const std::string& l : e) {
    const std::vector<std::string> w = words(l);
    for (std::size_t k = 1; k < w.size(); ++k) {
      const long v = std::stol(w[k]);
      if (w[0] == "sur00002") {
        EXPECT_TRUE(v > 6 && v <= 6 + m.npt()) << l;
      }
      if (w[0] == "sur00002" && w.size() == 4) {
        EXPECT_GT(v, 6 + m.ngrid()) << l;
      }
      if (w[0] == "sur00005") {
        EXPECT_GT(v, 6 + m.npt() + 5) << l;
      }
    }
  }

  // Read back: a node a node line, a shell a quadrilateral, one a
  // triangle (its nodes turned at most), a material a label after the
  // highest (1 here). The patch's triangles of no area (repeated extra
  // points) are refused as too distorted.
  std::map<long, Vec3> at;
  for (const std::string& l : n) {
    const std::vector<std::string> w = words(l);
    at[std::stol(w[0])] = {std::stod(w[1]), std::stod(w[2]), std::stod(w[3])};
  }
  std::vector<std::string> kept;
  for (const std::string& l : e) {
    const std::vector<std::string> w = words(l);
    const Vec3 a = at[std::stol(w[1])], b = at[std::stol(w[2])], c = at[std::stol(w[3])];
    if (w.size() == 5 || norm2(cross(b - a, c - a)) > 0.0) kept.push_back(l);
  }
  const hxint n0 = mesh.nnode, shells0 = mesh.nshell4;
  hxint st = 0;
  s.run("", [&] { vpmeshread(nod, ele, 1, st); });
  EXPECT_EQ(st, 0);
  std::size_t warned = 0;
  for (std::size_t at = s.out.find(" warning - polygon too distorted"); at != std::string::npos;
       at = s.out.find(" warning - polygon too distorted", at + 1))
    ++warned;
  EXPECT_EQ(warned, e.size() - kept.size()) << s.out;
  EXPECT_EQ(mesh.nnode - n0, static_cast<hxint>(n.size()));
  ASSERT_EQ(mesh.nshell4 - shells0, static_cast<hxint>(kept.size()));
  EXPECT_EQ(matnums.maxmatno, 5);
  scrfc4rew();
  const std::map<std::string, hxint> mat = {{"sur00001", 2}, {"sur00002", 3}, {"sur00003", 4}, {"sur00005", 5}};
  for (std::size_t p = 0; p < kept.size(); ++p) {
    hxint rec[17];
    scrfc4get(rec);
    const std::vector<std::string> w = words(kept[p]);
    EXPECT_EQ(rec[Fc4w::mat], mat.at(w[0])) << kept[p];
    EXPECT_EQ(rec[Fc4w::flags], p == 0 ? 1 : 0);
    std::vector<hxint> want, got;
    for (std::size_t k = 1; k < w.size(); ++k) want.push_back(n0 + std::stol(w[k]));
    for (std::size_t k = 0; k < want.size(); ++k) got.push_back(rec[Fc4w::nodes + static_cast<int>(k)]);
    if (want.size() == 3) {
      EXPECT_EQ(rec[Fc4w::nodes + 3], rec[Fc4w::nodes + 2]) << kept[p];
      for (int r = 0; r < 3 && got != want; ++r) std::rotate(got.begin(), got.begin() + 1, got.end());
    }
    EXPECT_EQ(got, want) << kept[p];
  }
}

// More than 200 labels: each its material; the file's node numbers 7, 8, 9
// become the mesh's nodes after those it had. The node table holds a third
// of work array 25 (or the file's lines, when more): 11 is beyond it.
TEST_F(Srfwrite, LabelsBeyondTwoHundredAndNodeNumbersMappedToTheMesh) {
  std::string nodes = "7 0 0 0\n8 1 0 0\n9 0 1 0\n11 5 5 5\n", elems;
  for (int k = 1; k <= 250; ++k) elems += "L" + std::to_string(k) + " 7 8 9 9\n";
  hxtest::writefile(path("n.txt"), nodes);
  hxtest::writefile(path("e.txt"), elems);
  meshset(&Meshcounts::nnode, 40);
  waensure(wa::zbuffer, 30);
  const hxint m0 = matnums.maxmatno;
  hxint st = 0;
  s.run("", [&] { vpmeshread(path("n.txt"), path("e.txt"), 1, st); });
  EXPECT_EQ(st, 0);
  EXPECT_EQ(mesh.nnode, 43) << s.out;
  EXPECT_NE(s.out.find(" warning - Viewpoint node number         11 out of range: node skipped"), std::string::npos);
  EXPECT_EQ(matnums.maxmatno, m0 + 250);
  scrfc4rew();
  for (int k = 1; k <= 250; ++k) {
    hxint rec[17];
    scrfc4get(rec);
    ASSERT_EQ(rec[Fc4w::mat], m0 + k);
    ASSERT_EQ(rec[Fc4w::nodes], 41);
    ASSERT_EQ(rec[Fc4w::nodes + 3], 43);
  }
}

// The decks of the cases that read "wrsd" files back: each polygon of the
// polygon file is a shell on the nodes of the node file at its numbers.
TEST(Vpmesh, CaseDecksHoldTheFilesNodesAndPolygons) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  const std::string cases = std::string(src) + "/tests/cases/";
  for (const auto& [dir, stem] : {std::pair<std::string, std::string>{"wrsd-viewpoint-ball", "ball"},
                                 {"wrsd-surfaces", "s"}}) {
    const std::string base = cases + dir + "/expected/" + stem;
    const std::vector<std::string> n = lines(base + ".nod"), e = lines(base + ".ele");
    const hxtest::Deck d = hxtest::readdeck(hxtest::readfile(base + ".k"));
    ASSERT_TRUE(d.errors.empty()) << dir << ": " << d.errors.front();
    ASSERT_EQ(d.nodes.size(), n.size()) << dir;
    for (const std::string& l : n) {
      const std::vector<std::string> w = words(l);
      const auto& q = d.nodes.at(std::stol(w[0]));
      const double c[3] = {q.x, q.y, q.z};
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(c[k], std::stod(w[static_cast<std::size_t>(1 + k)]), 1e-6) << dir << ": " << l;
    }
    ASSERT_EQ(d.shells.size(), e.size()) << dir;
    long id = 1;
    for (const std::string& l : e) {
      const std::vector<std::string> w = words(l);
      const std::vector<long>& s = d.shells.at(id++).second;
      for (std::size_t k = 1; k < w.size(); ++k) EXPECT_EQ(s[k - 1], std::stol(w[k])) << dir << ": " << l;
      if (w.size() == 4) {
        EXPECT_EQ(s[3], s[2]) << dir << ": " << l;
      }
    }
  }
}

}  // namespace
