// GRAPH data files as point-grid surfaces: a linear graph of one run, a
// radial graph closed round the circle, rows left out splitting the file
// into the runs of a composite, and the reader's refusals.
#include <gtest/gtest.h>

#include <string>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/graphsurf.h"
#include "geometry/surfaces/surftable.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;

struct Graphs : hxtest::Srfsession {
  hxint status = -1;
  // The file put in place and read at the prompt into surfaces from s on.
  std::string read(const std::string& text, hxint s) {
    hxtest::writefile(this->s.path("g.dat"), text);
    this->s.run(this->s.path("g.dat") + "\n", [&] {
      hxint found = 0;
      status = graphsurf(s, 0, 14, found);
    });
    return this->s.out;
  }
  static double w(hxint n, hxint k) { return wareal(wa::surfaces, srfentryword(n, srfword::offset) + k); }
};

TEST_F(Graphs, ALinearGraphOfFourRowsIsOneSurfaceOfFourByThree) {
  read("a comment\nLINEAR GRAPH\nRGB FALSE\n4 3\n0 1 2\n0, 1 2 3\n1 4 5 6\n2 7 8\n9\n3 1 1 1\n", 2);
  ASSERT_EQ(status, 0) << s.out;
  EXPECT_EQ(srftype(2), 14);
  EXPECT_EQ(w(2, 1), 4.0);  // ni: the rows
  EXPECT_EQ(w(2, 2), 3.0);
  EXPECT_EQ(w(2, 7), 1.0);  // the values' range
  EXPECT_EQ(w(2, 8), 9.0);
  // Point (i, j) = row i, column j: (2, 3) is x = 2, y = 1, z = 6.
  const hxint n = 12;
  const hxint q = 1 + 4 * 2;  // i = 2, j = 3, from 0
  EXPECT_EQ(w(2, 41 + q), 2.0);
  EXPECT_EQ(w(2, 41 + n + q), 1.0);
  EXPECT_EQ(w(2, 41 + 2 * n + q), 6.0);
  EXPECT_EQ(srfparm(2, 4), 2.0);
  EXPECT_EQ(srfparm(2, 10), 3.0);  // linear without RGB
  EXPECT_EQ(srfparm(2, 12), 0.0);  // the row values 0 .. 3
  EXPECT_EQ(srfparm(2, 13), 3.0);
}

TEST_F(Graphs, ARadialGraphRoundTheCircleIsClosedAndGapsMakeACompositesRuns) {
  read("RADIAL GRAPH\nRGB TRUE\n5 2\n1 2\n0 1 1\n90 1 1\n180 1 1\n270 1 1\n360 1 1\n", 1);
  ASSERT_EQ(status, 0) << s.out;
  EXPECT_EQ(w(1, 2), 6.0);  // a sixth row repeats the first
  EXPECT_EQ(srfparm(1, 10), 2.0);
  // A point at radius 2 and 90 degrees.
  EXPECT_NEAR(w(1, 41 + 12 + 3), 2.0, 1e-15);
  // The angles behind the record: the repeated row goes on to 2 pi.
  const hxint len = static_cast<hxint>(srfparm(1, 5));
  EXPECT_NEAR(w(1, len + 1 + 2 + 5), 2.0 * M_PI, 1e-12);
  geometry::nsurf = 0;
  read("LINEAR GRAPH\nRGB FALSE\n6 2\n0 1\n0 1 1\n1 1 1\n2 1 1\n-1e19 0 0\n4 1 1\n5 1 1\n", 3);
  ASSERT_EQ(status, 0) << s.out;
  EXPECT_EQ(srftype(3), stype::composite);
  EXPECT_EQ(srfparm(3, 5), 2.0);
  EXPECT_EQ(w(4, 1), 3.0);
  EXPECT_EQ(w(5, 1), 2.0);
  EXPECT_EQ(srfparm(4, 11), 3.0);
  // The composite's box holds both runs.
  EXPECT_NEAR(w(3, 5), -0.01, 1e-12);  // the first run's y from 0, widened
}

TEST_F(Graphs, TheReaderRefusesWhatItCannotUse) {
  EXPECT_TRUE(has(read("LINEAR GRAPH\nrgb false\n", 1), " error - invalid RGB specifier"));
  EXPECT_TRUE(has(read("LINEAR GRAPH\nRGB FALSE\n1 5\n", 1), "error - dimensions are less than 2"));
  EXPECT_TRUE(has(read("nothing here\n", 1), " error - cannot locate GRAPH type"));
  EXPECT_TRUE(has(read("LINEAR GRAPH\nRGB FALSE\n100000 100000\n", 1),
                  " error - dimensions are larger than the data file can hold"));
  EXPECT_TRUE(has(read("LINEAR GRAPH\nRGB FALSE\n2 2\n0 1\n0 1 x\n", 1), "error - read error on line        4"));
  EXPECT_EQ(nsurf, 0);
}

}  // namespace
