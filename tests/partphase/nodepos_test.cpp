// The node positions from surface and curve point identifiers ("pas",
// "pbs"): the record of the point's coordinates and the nodes moved, and
// the refusals of identifiers that name no point.
#include <gtest/gtest.h>

#include <string>

#include "part/precwords.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;
using hxtest::records;

// A grid surface of 3 x 3 points and a 3D curve of two, before the part.
const std::string pointgeometry =
    "sd 1 mesh 3 3\n0 0 0 1 0 0 2 0 0\n0 1 0 1 1 0 2 1 0\n0 2 0 1 2 0.5 2.2 2.3 0.7 ;\n"
    "curd 1\nlp3 0 0 5 0.5 -0.2 5 ; ;\n";

TEST(Pointidents, TheNamedPointGivesTheChosenCoordinates) {
  hxtest::Partcmds r("pas 3 3 3 xyz 1.0.0\npbs 1 1 1 3 1 1 xy 1.2", pointgeometry + hxtest::cube3);
  ASSERT_EQ(r.status, -1) << r.out;
  const auto recs = records(Plist::nodepos);
  ASSERT_EQ(recs.size(), 2u) << r.out;
  // The last grid point of the surface, all three coordinates.
  for (int d = 0; d < 3; ++d) EXPECT_EQ(recs[0].w[Iword{Nodeposw::unset.n + 2 * d}], 0) << d;
  EXPECT_EQ(recs[0].w[Nodeposw::value], 2.2);
  EXPECT_EQ(recs[0].w[Rword{Nodeposw::value.n + 2}], 2.3);
  EXPECT_EQ(recs[0].w[Rword{Nodeposw::value.n + 4}], 0.7);
  // The curve's last point in x and y only.
  EXPECT_EQ(recs[1].w[Nodeposw::kind], nodepos::set);
  EXPECT_EQ(recs[1].w[Rword{Nodeposw::value.n + 2}], -0.2);
  EXPECT_EQ(recs[1].w[Iword{Nodeposw::unset.n + 4}], 1);
  // The row's three nodes stand at the curve point's x and y (all at one
  // place), their z kept.
  int moved = 0;
  for (std::size_t k = 1; k < r.x.size(); ++k)
    if (r.x[k] == 0.5 && r.y[k] == -0.2) {
      EXPECT_EQ(r.z[k], 0.0);
      ++moved;
    }
  EXPECT_EQ(moved, 3) << r.out;
}

TEST(Pointidents, AnIdentifierThatNamesNoPointIsRefused) {
  const struct {
    const char* ident;
    const char* message;
  } cases[] = {{"9.1.1", " error - surface definition number out of range"},
               {"1.4.1", " error - first index out of range for surface   1"},
               {"1.1.4", " error - second index out of range for surface   1"},
               {"2.1", " error - curve definition number out of range"},
               {"1.3", " error - indexed point does not exist"},
               {"1", " error - illegal point identifier"},
               {"1..2", " error - illegal point identifier"}};
  for (const auto& c : cases) {
    hxtest::Partcmds r(std::string("pas 2 2 2 xyz ") + c.ident, pointgeometry + hxtest::cube3);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.ident << r.out;
    EXPECT_TRUE(records(Plist::nodepos).empty()) << c.ident;
  }
}

}  // namespace
