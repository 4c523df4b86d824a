// The load and source commands: the words of "ll", "ndl", "mdep" and "esmp",
// the load-curve check of the codes that name load curves, the refusals.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/partrecs.h"

namespace {

using namespace hx;
using hxtest::records;
using hxtest::Refusal;

// The commands run in one part, then each record list is read back, and the expected words show
// which typed number lands in which field.
TEST(Loadcmds, RecordsOfTheFourCommands) {
  hxtest::Partcmds r(
      "ll 1 1 1 3 1 1 7 1 2 3 4 5\norpt + 1 2 3\norpt flip\nndl 1 1 1 3 3 1 0 2.5\n"
      "ndli 1 3 ; 1 3 ; -1 -3 ; 2 1.5\nmdep 1 1 1 3 3 3 1 2 3 4\n"
      "esmp 1 1 1 3 1 1 1 4 1 2\nesmp 1 1 1 1 3 1 0 2 3");
  // Output code none: a set identifier, never checked.
  EXPECT_EQ(r.out.find(" warning - load curve"), std::string::npos) << r.out;
  // The six numbers after "ll" select an edge along i (1 1 1 to 3 1 1). Then 7 is the curve, 1 2 3
  // the load vector and 4 5 the two multipliers.
  const auto l = records(Plist::loads);
  ASSERT_EQ(l.size(), 1u) << r.out;
  EXPECT_EQ(l[0].w[Loadw::curve], 7);
  EXPECT_EQ(l[0].w[Loadw::load + 2], 3.0);
  EXPECT_EQ(l[0].w[Loadw::mult1], 4.0);
  EXPECT_EQ(l[0].w[Loadw::mult2], 5.0);
  EXPECT_EQ(l[0].w[Loadw::zero], 0);
  // "ndl" leaves one record and "ndli" two, one for each of the k faces -1 and -3, hence three.
  // The point from "orpt + 1 2 3" is kept through "orpt flip".
  const auto n = records(Plist::ndl);
  ASSERT_EQ(n.size(), 3u);
  EXPECT_EQ(n[0].w[Ndlw::amp], 2.5);
  EXPECT_EQ(n[0].w[Ndlw::orptmode], 2.0);
  EXPECT_EQ(n[0].w[Ndlw::orptpoint + 1], 2.0);
  EXPECT_EQ(n[1].w[Ndlw::curve], 2);
  EXPECT_EQ(n[2].w[Ndlw::amp], 1.5);
  // Both faces come from one command, so they share its sequence number.
  EXPECT_EQ(n[1].seq, n[2].seq);
  const auto m = records(Plist::mdep);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].w[Mdepw::time], 4.0);
  const auto e = records(Plist::esmp);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].w[Esmpw::end], 1);
  EXPECT_EQ(e[0].w[Esmpw::type], 4);
  EXPECT_EQ(e[0].w[Esmpw::decay], 2.0);
  EXPECT_EQ(e[1].w[Esmpw::type], 2);
  // Type 2 takes just the 3 after it, so the decay word stays zero, while type 4 above ends with
  // decay 2.
  EXPECT_EQ(e[1].w[Esmpw::decay], 0.0);
}

TEST(Loadcmds, LoadCurvesOfTheLsdynaCodes) {
  hxtest::Partrun r;
  r.run(std::string("lsdyna keyword\n") + hxtest::cube3 + "ll 1 1 1 3 1 1 7 1 2 3 4 5\nendpart\nmerge\n");
  EXPECT_NE(r.out.find(" warning - load curve        7 not defined (see LCD, FLCD)"), std::string::npos)
      << r.out;
  // The undefined curve brings a warning, not a refusal: the load record stays.
  EXPECT_EQ(records(Plist::loads).size(), 1u);
}

TEST(Loadcmds, Refusals) {
  // Messages must match to the space: "id  number" has two spaces for "ndl", one for "ll". Curve 0
  // is accepted above, so -1 tests the limit.
  const Refusal cases[] = {
      {"ll 1 1 1 3 3 1 1 1 2 3 4 5", " error - load interpolation must be along an edge"},
      {"ll 1 1 1 3 1 1 -1 1 2 3 4 5", " error - load curve/set id number must be non-negative"},
      {"ndl 1 1 1 3 3 3 1 2.5", " error - illegal selection for nodal distributed loads"},
      {"ndl 1 1 1 3 3 1 -1 2.5", " error - load curve/set id  number must be non-negative"},
      {"mdep 1 1 1 3 3 1 1 2 3 4", " error - there are no elements in the selection"},
      {"esmp 1 1 1 3 3 1 0 1 1", " error - esmp can only be applied to an edge"},
      {"esmp 1 1 1 3 1 1 2 4 1 2", " error - illegal end node select"},
      {"esmp 1 1 1 3 1 1 0 5 1", " error - illegal type of source interpolation"},
  };
  for (const Refusal& c : cases) {
    hxtest::Partcmds r(c.command);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.command << r.out;
    // All four lists must be empty, so a refused command may not leave a partial record in any of
    // them.
    EXPECT_TRUE(records(Plist::loads).empty() && records(Plist::ndl).empty() &&
                records(Plist::mdep).empty() && records(Plist::esmp).empty())
        << c.command;
  }
}

}  // namespace
