// Index text read as numbers or a surface name and numbers, the object a
// pick label's text names, and the coordinates of points by kind.
#include "gui/tools/idxtext.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/nodetable.h"
#include "core/runmode.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "gui/tools/picking.h"
#include "part/bbstore.h"
#include "part/parttable.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

struct Idxtext : ::testing::Test {
  hxtest::Session s;
  // Surfaces 1 to 4 named by n, nullptr for no name: by default surface 2
  // has none.
  void names(std::vector<const char*> n = {"top", nullptr, "topside", "wall_2"}) {
    srfgrow(4);
    for (hxint k = 1; k <= 4; ++k) {
      srfsetword(k, srfword::type, stype::plane);
      if (n[k - 1] == nullptr) continue;
      srfsetword(k, srfword::namestate, 1);
      srfsetword(k, srfword::key1, srfnamekey(n[k - 1]).w1);
    }
  }
};

TEST_F(Idxtext, NumbersAndNames) {
  names();
  struct Case {
    const char* text;
    hxint result, a, b, c, isname;
  };
  // b and c start at 7 and 8: a name alone that matches leaves them.
  for (const Case k : {
           Case{"12.3.4", 3, 12, 3, 4, 0},
           Case{"12", 1, 12, 0, 0, 0},
           Case{"", 1, 0, 0, 0, 0},
           Case{"0.5", 2, 0, 5, 0, 0},
           Case{"1.2.3.4", 0, -1, 7, 8, 0},
           Case{"1,2", 0, -1, 7, 8, 0},
           Case{"1..2", 0, -1, 7, 8, 0},
           Case{"3.", 0, -1, 7, 8, 0},
           Case{"999999999999999999", 1, 999999999999999999, 0, 0, 0},
           Case{"1.9999999999999999999", 0, -1, 7, 8, 0},  // 19 digits
           Case{"top", 1, 1, 7, 8, 1},                     // the lower-numbered of two
           Case{"tops", 1, 3, 7, 8, 1},
           Case{"topside.2.3", 3, 3, 2, 3, 1},
           Case{"wall_2.5", 2, 4, 5, 0, 1},
           Case{"wal", 1, 4, 7, 8, 1},
           Case{"topsides", 0, -1, 7, 8, 1},    // longer than any stored name
           Case{"topsidexy", 0, -1, 7, 8, 1},   // more than 8 characters
           Case{"roof.4.5", 3, 0, 4, 5, 1},     // no such surface: a is 0
           Case{"roof", 0, -1, 7, 8, 1},        // no such surface and no numbers
           Case{"top.1.2.3", 0, -1, 7, 8, 1},   // a name and three numbers
           Case{"top x", 0, -1, 7, 8, 1},
       }) {
    hxint a = -1, b = 7, c = 8, isname = -1;
    EXPECT_EQ(parseidxtext(k.text, a, b, c, isname), k.result) << k.text;
    EXPECT_EQ(a, k.a) << k.text;
    EXPECT_EQ(b, k.b) << k.text;
    EXPECT_EQ(c, k.c) << k.text;
    EXPECT_EQ(isname, k.isname) << k.text;
  }
}

// The object a pick label names by its text: surfaces by their stored
// names or numbers, surface edges, and the kinds that highlight nothing.
TEST_F(Idxtext, ThePickLabelsTextNamesItsObject) {
  names({"wing", nullptr, "tail", "5ab"});
  struct Case {
    hxint kind;
    const char* text;
    hxint drawn, n, edge;  // the kind highlighted (0 none), the object, its edge
  };
  for (const Case& c : {
           Case{1, "wing", 1, 1, 0},
           Case{1, "ta", 1, 3, 0},       // the start of a stored name
           Case{1, "2", 1, 2, 0},        // an unnamed surface by its number
           Case{1, "3", 1, 3, 0},        // a named one by its number too
           Case{1, "5", 1, 4, 0},        // unless a name starts with the label
           Case{1, "tails", 1, 0, 0},    // longer than the name: no surface
           Case{3, "2.3", 3, 2, 3},
           Case{3, "tail.4", 3, 3, 4},   // the name up to the "."
           Case{3, "2.3.7", 3, 2, 3},    // what follows a second "." left aside
           Case{3, "2.x", 3, 2, 0},
           Case{3, ".3", 3, 0, 3},       // no characters before the "." name nothing
           Case{4, "7", 4, 7, 0},
           Case{4, "wing", 4, 0, 0},     // curves go by number only
           Case{9, "12", 9, 12, 0},
           Case{13, "6", 13, 6, 0},
           Case{1, "1234567890123456789", 1, 0, 0},  // more digits than a number holds
           Case{2, "wing.1", 0, 0, 0},   // a surface's point: no highlight
           Case{6, "5", 0, 0, 0},
           Case{11, "5", 0, 0, 0},
       }) {
    const Labelobj o = labelobject(c.kind, c.text);
    EXPECT_EQ(o.kind, c.drawn) << c.kind << " " << c.text;
    EXPECT_EQ(o.n, c.n) << c.kind << " " << c.text;
    EXPECT_EQ(o.edge, c.edge) << c.kind << " " << c.text;
  }
}

TEST_F(Idxtext, PointsByKind) {
  double x = 0.0, y = 0.0, z = 0.0;
  // Curve 2 of three points: point 0 is the last one.
  const std::vector<double> pts = {0, 0, 0, 1, 2, 3, 4, 5, 6};
  crv3ddefine(2);
  crv3daddseg(2, pts, Crvseg{}, ptsbox3(pts.data(), 3));
  EXPECT_EQ(nodecoords(2, 0, 0, ptkind::curve, x, y, z), -1);
  EXPECT_EQ(x, 4.0);
  EXPECT_EQ(z, 6.0);
  EXPECT_EQ(nodecoords(2, 2, 0, ptkind::curve, x, y, z), -1);
  EXPECT_EQ(y, 2.0);
  x = -9.0;
  EXPECT_EQ(nodecoords(2, 4, 0, ptkind::curve, x, y, z), 0);
  EXPECT_EQ(nodecoords(1, 1, 0, ptkind::curve, x, y, z), 0);
  EXPECT_EQ(x, -9.0);  // untouched
  EXPECT_EQ(nodecoords(1, 1, 1, ptkind::none, x, y, z), 0);
  // A block part of 3 x 2 x 2 full indices: node words below -99 are
  // deleted nodes.
  hxtest::setpartlists({1, 3}, {1, 2}, {1, 2});
  for (hxint a : {wa::xcoord, wa::ycoord, wa::zcoord, wa::nodenum}) waensure(a, 12);
  for (hxint w = 1; w <= 12; ++w) {
    wasetreal(wa::xcoord, w, static_cast<double>(w));
    wasetreal(wa::ycoord, w, 10.0 * static_cast<double>(w));
    wasetreal(wa::zcoord, w, 0.5);
    wasetint(wa::nodenum, w, w == 11 ? -100 : w == 10 ? -99 : 0);
  }
  EXPECT_EQ(nodecoords(2, 2, 1, ptkind::full, x, y, z), 0);  // no part open
  setpartphasecode(5);
  EXPECT_EQ(nodecoords(2, 2, 1, ptkind::full, x, y, z), -1);
  EXPECT_EQ(x, 5.0);
  EXPECT_EQ(y, 50.0);
  EXPECT_EQ(nodecoords(1, 2, 2, ptkind::full, x, y, z), -1);
  EXPECT_EQ(x, 10.0);
  EXPECT_EQ(nodecoords(2, 2, 2, ptkind::full, x, y, z), 0);
  EXPECT_EQ(nodecoords(4, 1, 1, ptkind::full, x, y, z), 0);
  EXPECT_EQ(nodecoords(0, 1, 1, ptkind::full, x, y, z), 0);
  // By reduced indices: reduced (2, 1, 2) is full (3, 1, 2), word 9.
  EXPECT_EQ(nodecoords(2, 1, 2, ptkind::reduced, x, y, z), -1);
  EXPECT_EQ(x, 9.0);
  EXPECT_EQ(nodecoords(3, 1, 1, ptkind::reduced, x, y, z), 0);
  setpartphasecode(0);
}

// The reals from word at of work array 46 on.
void reals46(hxint at, const std::vector<double>& v) {
  waensuremin(wa::surfaces, at + static_cast<hxint>(v.size()));
  for (std::size_t k = 0; k < v.size(); ++k) wasetreal(wa::surfaces, at + 1 + static_cast<hxint>(k), v[k]);
}

TEST_F(Idxtext, PointsOfPartsSurfacesAndInterfaces) {
  // The merged node table of six nodes: node g at (g, 10 g, 100 g).
  const hxint rows = 6;
  parmset(parm::nodesize, rows);
  waensure(wa::work7, nodecols * rows);
  for (hxint g = 1; g <= rows; ++g)
    for (int a = 0; a < 3; ++a)
      wasetreal(wa::work7, nodecolpos(rows, coordcol(a), g), static_cast<double>(g) * (a == 0 ? 1 : a == 1 ? 10 : 100));
  // Two parts: part 1 of the chains (1 2 3) and (3 4), part 2 of (5 6);
  // part 2 hidden at first.
  parmset(parm::nparts, 2);
  partroom(2);
  setpartint(1, Partint::display, 1);
  setpartint(2, Partint::display, 0);
  const std::vector<std::int64_t> chains = {1, 3, 1, 2, 3, 2, 3, 4, 0, 1, 2, 5, 6, 0, 0};
  waensure(wa::wirecoord, static_cast<hxint>(chains.size()));
  for (std::size_t k = 0; k < chains.size(); ++k) wasetint(wa::wirecoord, static_cast<hxint>(k) + 1, chains[k]);
  // Surface 1 a grid of 3 x 2 points (j fastest) at word 100: x = 10 j + k.
  // Surface 2 faceted: two facets of four of five points at word 300.
  srfgrow(2);
  srfsetword(1, srfword::type, stype::plane);
  srfsetword(1, srfword::offset, 100);
  reals46(100, {3, 2});
  std::vector<double> grid;
  for (int c = 0; c < 3; ++c)
    for (int k = 1; k <= 2; ++k)
      for (int j = 1; j <= 3; ++j) grid.push_back(c == 0 ? 10.0 * j + k : c == 1 ? -1.0 : 7.0);
  reals46(140, grid);
  srfsetword(2, srfword::type, 24);
  srfsetword(2, srfword::offset, 300);
  std::vector<double> head(48, 0.0);
  head[0] = 2;     // facets
  head[8] = 5;     // points
  reals46(300, head);
  // As the facet record keeps them: the integer word before the x block,
  // the facets' point numbers as integers.
  wasetint(wa::surfaces, 310, 399);
  const hxint quads[8] = {1, 2, 3, 4, 2, 5, 3, 1};
  for (int k = 0; k < 8; ++k) wasetint(wa::surfaces, 341 + k, quads[k]);
  reals46(399, {0.5, 1.5, 2.5, 3.5, 4.5, 0, 0, 0, 0, 0, 9, 9, 9, 9, 9});
  // Interface 3 of the point-list kind, 2 x 2 points at word 600, its node
  // numbers 11 to 14; interface 2 not of that kind.
  bbraisehighest(3);
  waensure(wa::bbifint, 36);
  const hxint words[2][3] = {{2, 2, 500}, {3, 1, 600}};  // interface, form, offset
  for (const auto& w : words) {
    const hxint base = bbrec::words * (w[0] - 1);
    wasetint(wa::bbifint, base + bbrec::form, w[1] == 1 ? 1 : 10);
    wasetint(wa::bbifint, base + bbrec::m, 2);
    wasetint(wa::bbifint, base + bbrec::n, 2);
    wasetint(wa::bbifint, base + bbrec::offset, w[2]);
  }
  reals46(600, {1, 2, 3, 4, 0, 0, 0, 0, -5, -6, -7, -8, 0, 0, 0, 0});
  for (hxint r = 1; r <= 4; ++r) wasetint(wa::surfaces, 612 + r, 10 + r);
  reals46(500, std::vector<double>(16, 0.0));
  for (hxint r = 1; r <= 4; ++r) wasetint(wa::surfaces, 512 + r, 10 + r);

  struct Case {
    hxint a, b, c, kind;
    bool found;
    double x, z;
  } cases[] = {
      {1, 4, 0, ptkind::partnode, true, 4, 400},    // in the second chain of part 1
      {1, 1, 0, ptkind::partnode, true, 1, 100},
      {1, 5, 0, ptkind::partnode, false, 0, 0},     // a node of part 2
      {2, 5, 0, ptkind::partnode, false, 0, 0},     // part 2 is not shown
      {3, 1, 0, ptkind::partnode, false, 0, 0},     // no such part
      {1, 7, 0, ptkind::partnode, false, 0, 0},     // past the node table
      {1, 2, 1, ptkind::surface, true, 21, 7},
      {1, 0, 0, ptkind::surface, true, 32, 7},      // the last row and column
      {1, 3, 2, ptkind::surface, true, 32, 7},
      {1, 4, 1, ptkind::surface, false, 0, 0},
      {1, 1, 3, ptkind::surface, false, 0, 0},
      {2, 2, 2, ptkind::surface, true, 4.5, 9},     // facet 2, corner 2: point 5
      {2, 0, 0, ptkind::surface, true, 0.5, 9},     // the last facet's fourth corner: point 1
      {2, 1, 5, ptkind::surface, false, 0, 0},
      {2, 3, 1, ptkind::surface, false, 0, 0},
      {3, 1, 1, ptkind::surface, false, 0, 0},      // no such surface
      {3, 13, 0, ptkind::interface, true, 3, -7},
      {3, 11, 0, ptkind::interface, true, 1, -5},
      {3, 15, 0, ptkind::interface, false, 0, 0},   // no point of that node
      {2, 11, 0, ptkind::interface, false, 0, 0},   // not of the point-list kind
      {4, 11, 0, ptkind::interface, false, 0, 0},   // past the highest interface
  };
  for (const Case& c : cases) {
    double x = -1, y = -1, z = -1;
    EXPECT_EQ(nodecoords(c.a, c.b, c.c, c.kind, x, y, z), c.found ? -1 : 0) << c.kind << ": " << c.a << " " << c.b;
    if (!c.found) {
      EXPECT_EQ(x, -1) << c.kind << ": " << c.a << " " << c.b;  // untouched
      continue;
    }
    EXPECT_DOUBLE_EQ(x, c.x) << c.kind << ": " << c.a << " " << c.b;
    EXPECT_DOUBLE_EQ(z, c.z) << c.kind << ": " << c.a << " " << c.b;
  }
  // Shown, part 2 has node 5.
  setpartint(2, Partint::display, 1);
  double x = 0, y = 0, z = 0;
  EXPECT_EQ(nodecoords(2, 5, 0, ptkind::partnode, x, y, z), -1);
  EXPECT_DOUBLE_EQ(y, 50.0);
}

}  // namespace
