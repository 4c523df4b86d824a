// The spring and damper elements gathered from the part phase's end
// records when the merged mesh is loaded: whole entries in definition
// order, each first end paired with the nearest unmatched second end (the
// later entry on a tie), the counts and block starts of the definitions,
// ends of a definition out of range skipped with one warning.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>
#include <vector>

#include "analysis/features/featdefs.h"
#include "core/mergedmesh.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

hxint bits(double v) { return std::bit_cast<hxint>(v); }

// An end record: kind, node, definition, freedom flags, scale, orientation
// option + 16 x print flag, the vector and the offset.
struct End {
  hxint kind, node, def, dofs = 0;
  double scale = 0.0;
  hxint option = 0;
  double v[3] = {0.0, 0.0, 0.0};
  double offset = 0.0;
};
void put(const End& e) {
  hxint rec[10] = {};
  rec[Ncw::node] = e.node;
  rec[Ncspdw::def] = e.def;
  rec[Ncspdw::dofs] = e.dofs;
  rec[Ncspdw::scale] = bits(e.scale);
  rec[Ncspdw::option] = e.option;
  rec[Ncspdw::xcomp] = bits(e.v[0]);
  rec[Ncspdw::ycomp] = bits(e.v[1]);
  rec[Ncspdw::zcomp] = bits(e.v[2]);
  rec[Ncspdw::offset] = bits(e.offset);
  rec[Ncw::kind] = e.kind;
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond, 1);
  meshadd(e.kind == nckind::spdfirst ? &Meshcounts::nspdpmaster : &Meshcounts::nspdpslave, 1);
}

hxint elem(hxint e, hxint w) { return waint(wa::springs59, Spdelemw::words * (e - 1) + w); }
double elemr(hxint e, hxint w) { return wareal(wa::springs59, Spdelemw::words * (e - 1) + w); }
hxint def(hxint d, hxint w) { return waint(wa::springs58, Spdw::words * (d - 1) + w); }

TEST(Springelems, WholeEntriesInDefinitionOrderNearestPairs) {
  hxtest::Session s;
  Meshfixture m;
  // Nodes 1 to 6; node 4 as far from node 1 as from node 2, node 5 nearest
  // node 2.
  m.points({{0, 0, 0}, {2, 0, 0}, {0, 5, 0}, {1, 0, 0}, {2.1, 0, 0}, {0, 6, 0}});
  setfeatcount(&Featcounts::spd, 2);
  const hxint f = nckind::spdfirst, t = nckind::spdsecond;
  put({f, 1, 2, 7, 2.0, 1 + 16, {1.0, 0.0, 0.0}, 0.0});
  put({f, 2, 2, 0, 3.0, 0, {9.0, 9.0, 9.0}, 0.25});  // option 0: no vector kept
  put({t, 4, 2, 8});
  put({f, 3, 1, 64, 4.0, 2, {0.0, 5.0, 0.0}, 0.0});
  put({t, 5, 2, 512, 0.0, 2, {0.0, 0.0, 1.0}, 0.5});  // replaces option, vector, offset
  put({t, 6, 1, 0, 0.0, 16});                          // replaces the print flag only
  put({t, 6, 1, 1});                                   // nothing of definition 1 left
  put({f, 1, 3, 1, 1.0});                              // no definition 3
  put({t, 2, 0, 1});                                   // no definition 0
  s.run("", [] { Meshfixture::load(); });

  EXPECT_EQ(def(1, Spdw::count), 1);
  EXPECT_EQ(def(1, Spdw::before), 0);
  EXPECT_EQ(def(2, Spdw::count), 2);
  EXPECT_EQ(def(2, Spdw::before), 1);
  EXPECT_GE(walen(wa::springs59), Spdelemw::words * 3);
  struct Row {
    hxint second, first, dofs2, dofs1;
    double scale;
    hxint orient, print;
    double offset, v[3];
  };
  const Row rows[] = {
      {6, 3, 0, 64, 4.0, 2, 1, 0.0, {0.0, 5.0, 0.0}},
      {5, 1, 512, 7, 2.0, 2, 1, 0.5, {0.0, 0.0, 1.0}},  // node 2 taken by node 4 before node 5 came
      {4, 2, 8, 0, 3.0, 0, 0, 0.25, {0.0, 0.0, 0.0}},    // the tie to the later entry
  };
  for (hxint e = 1; e <= 3; ++e) {
    const Row& r = rows[e - 1];
    EXPECT_EQ(elem(e, Spdelemw::second), r.second) << "entry " << e;
    EXPECT_EQ(elem(e, Spdelemw::first), r.first) << "entry " << e;
    EXPECT_EQ(elem(e, Spdelemw::dofs2), r.dofs2) << "entry " << e;
    EXPECT_EQ(elem(e, Spdelemw::dofs1), r.dofs1) << "entry " << e;
    EXPECT_EQ(elem(e, Spdelemw::dofs1copy), r.dofs1) << "entry " << e;
    EXPECT_EQ(elemr(e, Spdelemw::scale), r.scale) << "entry " << e;
    EXPECT_EQ(elemr(e, Spdelemw::scalecopy), r.scale) << "entry " << e;
    EXPECT_EQ(elem(e, Spdelemw::orient), r.orient) << "entry " << e;
    EXPECT_EQ(elem(e, Spdelemw::print), r.print) << "entry " << e;
    EXPECT_EQ(elemr(e, Spdelemw::offset), r.offset) << "entry " << e;
    for (hxint q = 0; q < 3; ++q) EXPECT_EQ(elemr(e, Spdelemw::vector + q), r.v[q]) << "entry " << e << " " << q;
  }
  EXPECT_NE(s.out.find(" warning -        2 spring and damper nodes name no spring and damper definition and are "
                       "skipped\n"),
            std::string::npos)
      << s.out;
}

// Without end records nothing is touched, not even the counts; with them,
// an end on no node of the table is matched to nothing.
TEST(Springelems, NoEndsChangeNothingAndLostNodesMatchNothing) {
  {
    hxtest::Session s;
    Meshfixture m;
    m.points({{0, 0, 0}});
    setfeatcount(&Featcounts::spd, 1);
    waensure(wa::springs58, Spdw::words);
    wasetint(wa::springs58, Spdw::count, 5);
    Meshfixture::load();
    EXPECT_EQ(def(1, Spdw::count), 5);
    EXPECT_EQ(walen(wa::springs59), 0);
  }
  hxtest::Session s;
  Meshfixture m;
  m.points({{0, 0, 0}, {1, 0, 0}});
  setfeatcount(&Featcounts::spd, 1);
  put({nckind::spdfirst, -20001, 1});  // a node the deletion switched off
  put({nckind::spdfirst, 2, 1});
  put({nckind::spdsecond, -20002, 1});
  put({nckind::spdsecond, 1, 1});
  Meshfixture::load();
  EXPECT_EQ(def(1, Spdw::count), 2);
  EXPECT_EQ(elem(1, Spdelemw::first), -20001);
  EXPECT_EQ(elem(1, Spdelemw::second), 0);
  EXPECT_EQ(elem(2, Spdelemw::first), 2);
  EXPECT_EQ(elem(2, Spdelemw::second), 1);
}

}  // namespace
