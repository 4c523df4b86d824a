// Load arrival and distributions: the readers' stored words, the value of a
// distribution of each kind, and the arrival time and scaled values of a
// face for each source kind on hand-made records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/features/arrivals.h"
#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/session.h"

namespace arrivalstest {

using namespace hx;

// Distributions d = 1.. as "dist" reads them, each a text after the number.
void definedists(hxtest::Session& s, const std::vector<std::string>& texts) {
  arrivalsreset();
  const hxint n = static_cast<hxint>(texts.size());
  if (n == 0) return;
  setarrcount(n);
  waensure(wa::arrtimedist, distwords * n);
  waensure(wa::distrib147, 1);
  for (hxint d = 1; d <= n; ++d) s.run(texts[static_cast<std::size_t>(d - 1)], [d] { distcmd(d); });
}

TEST(Arrivals, DistributionsOfEachKind) {
  hxtest::Session s;
  definedists(s, {"gauss 2 1 0.5\n", "table 0 1 2 3 4 -1 ;\n", "table 3 7 ;\n",
                  "table 0 0 2 2 1 5 ;\n", "table ;\n", "gauss 1 1 0\n", "table 1 2 3 ;\n",
                  "bogus\n"});
  EXPECT_NE(s.out.find(" error - illegal dist option"), std::string::npos) << s.out;
  struct Case {
    const char* name;
    hxint d;
    double r, value;
  };
  const Case cases[] = {
      {"Gauss at its centre: a1/a3", 1, 1.0, 4.0},
      {"Gauss one a3 away", 1, 1.5, 4.0 * std::exp(-0.5)},
      {"table below its first abscissa", 2, -1.0, 1.0},
      {"table between the first pairs", 2, 1.0, 2.0},
      {"table between the last pairs", 2, 3.0, 1.0},
      {"table beyond its last abscissa", 2, 9.0, -1.0},
      {"one pair everywhere", 3, -5.0, 7.0},
      {"one pair beyond", 3, 5.0, 7.0},
      {"abscissas taken in their order", 4, 1.5, 1.5},
      {"no later abscissa above: the last value", 4, 3.0, 5.0},
      {"an empty table", 5, 1.0, 0.0},
      {"a Gauss with a3 = 0 refused", 6, 1.0, 0.0},
      {"an odd table refused", 7, 1.0, 0.0},
      {"an illegal option stores nothing", 8, 1.0, 0.0},
      {"number 0", 0, 1.0, 0.0},
      {"a number beyond the records", 99, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(disteval(c.d, c.r), c.value);
  }
  // Values go from the pool's spare word on; the pool ends in a spare word.
  EXPECT_EQ(waint(wa::arrtimedist, 2), 1);
  EXPECT_EQ(waint(wa::arrtimedist, 5 + 2), 4);
  EXPECT_EQ(walen(wa::distrib147), 1 + 3 + 6 + 2 + 6);
}

TEST(Arrivals, DistributionErrors) {
  hxtest::Session s;
  definedists(s, {"gauss 1 1 0\n", "table 1 2 3 ;\n"});
  EXPECT_NE(s.out.find(" error - table entries must be paired"), std::string::npos) << s.out;
  EXPECT_EQ(walen(wa::distrib147), 1);
}

// Nodes 1-3 a right triangle in z = 0, 4 on the line of 1 and 2, 5 the
// square's fourth corner.
const std::vector<double> xs = {0, 0, 1, 0, 2, 1}, ys = {0, 0, 0, 1, 0, 1}, zs = {0, 0, 0, 0, 0, 0};

// The arrival records, each read by "arri" from its text; what they printed.
std::string definearrivals(hxtest::Session& s, const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) {
    const hxint n = arrcount + 1;
    waensure(wa::arrtime56, arrintwords * n);
    waensure(wa::arrtime57, arrrealwords * n);
    setarrcount(n);
    s.run(t, [] { arricmd(); });
    out += s.out;
  }
  return out;
}

TEST(Arrivals, ReadersStoreTheirWords) {
  hxtest::Session s;
  arrivalsreset();
  const std::string out = definearrivals(s, {"7 line 1 2 3 0 0 2 cl 4 cosine cg 9 deca 2 exp 3 laser 5 0 0 0 0 0 0\nbad\n;\n",
                     "8 cosine cl -1 deca 1 bogus ;\n"});
  EXPECT_NE(out.find(" error - vector must have positive length"), std::string::npos) << out;
  EXPECT_NE(out.find(" error - illegal arrival time command"), std::string::npos) << out;
  const auto iw = [](hxint n, hxint k) { return waint(wa::arrtime56, 10 * (n - 1) + k); };
  const auto rw = [](hxint n, hxint k) { return wareal(wa::arrtime57, 20 * (n - 1) + k); };
  EXPECT_EQ(iw(1, 1), 7);
  EXPECT_EQ(iw(1, 2), 4);  // the laser's kind stays with the refused direction
  EXPECT_EQ(iw(1, 3), 1);
  EXPECT_EQ(iw(1, 4), 4);
  EXPECT_EQ(iw(1, 6), 5);
  EXPECT_EQ(rw(1, 1), 0.0);
  EXPECT_EQ(rw(1, 6), 1.0);  // the line's axis, normalised, kept
  EXPECT_EQ(rw(1, 9), 2.0);
  EXPECT_EQ(rw(1, 10), 4.0);  // "cosine" after "cl" keeps the minimum
  EXPECT_EQ(rw(1, 11), 3.0);
  EXPECT_EQ(rw(1, 12), 9.0);
  EXPECT_EQ(rw(2, 10), -1.0);  // "cl" after "cosine" stands
  EXPECT_EQ(rw(2, 12), bigreal);
  EXPECT_EQ(rw(2, 9), 1.0);   // an unknown decay word keeps the scale only
  EXPECT_EQ(iw(2, 4), 0);
}

TEST(Arrivals, FaceArrival) {
  struct Case {
    const char* name;
    std::vector<std::string> records;  // what "arri" reads, record 1 on
    std::vector<std::string> dists;    // what "dist" reads
    hxint n1, n2, n3, n4, lc, absflag;
    double time;
    std::vector<double> p;  // the scaled values, all four
  };
  const double t1 = 1.0 + std::sqrt(38.0) / 3.0 / 2.0, c2 = 2.0 / std::sqrt(5.0);
  const double scaled = 10.0 * c2 * 0.8;
  const Case cases[] = {
      {"no arrival definitions", {}, {}, 1, 2, 3, 3, 1, 0, 0.0, {10, 10, 10, 10}},
      {"a point with the cosine and r2 decay on a triangle",
       {"1 poin 0 0 2 velo 2 toff 1 cosi deca 2 r2 ;\n"},
       {},
       1, 2, 3, 3, 1, 0, t1, {10, scaled, scaled, scaled}},
      {"a load curve no record names",
       {"1 poin 0 0 2 velo 2 toff 1 ;\n"}, {}, 1, 2, 3, 3, 2, 0, 0.0, {10, 10, 10, 10}},
      {"a degenerate triangle", {"1 poin 0 0 2 toff 1 ;\n"}, {}, 1, 2, 4, 4, 1, 0, 0.0, {10, 10, 10, 10}},
      {"equal times: the lower record",
       {"1 poin 0 0 2 toff 1 cg 5 ;\n", "1 poin 0 0 2 toff 1 cg 1 ;\n"},
       {}, 1, 2, 3, 3, 1, 0, 1.0, {5, 5, 5, 5}},
      {"a negative time never applies",
       {"1 poin 0 0 2 toff -1 cg 1 ;\n", "1 poin 0 0 2 toff 2 cg 5 ;\n"},
       {}, 1, 2, 3, 3, 1, 0, 2.0, {5, 5, 5, 5}},
      {"the earlier of two",
       {"1 poin 0 0 2 toff 3 cg 1 ;\n", "1 poin 0 0 2 toff 2 cg 5 ;\n"},
       {}, 1, 2, 3, 3, 1, 0, 2.0, {5, 5, 5, 5}},
      {"a laser in front of the face",
       {"1 laser 1 0 0 -1 0 0 1 toff 0.5 ;\n"},
       {"table 0 2 1 4 ;\n"},
       1, 2, 3, 3, 1, 0, 0.5, {20, 40, 40, 40}},
      {"a laser behind the face",
       {"1 laser 1 0 0 1 0 0 1 toff 0.5 ;\n"}, {"table 0 2 1 4 ;\n"}, 1, 2, 3, 3, 1, 0, 0.0,
       {10, 10, 10, 10}},
      {"a plane through the face with the cosine: the minimum",
       {"1 plane 0 0 0 0 0 1 cosi ;\n"}, {}, 1, 2, 3, 3, 1, 0, 0.0, {0, 0, 0, 0}},
      {"a quadrilateral's corner normals against the plane's",
       {"1 plane 0 0 -1 0 0 1 toff 1 cosi deca 2 linear 1 ;\n"}, {}, 1, 2, 5, 3, 1, 0, 1.0,
       {0, 0, 0, 0}},
      {"the same with absolute cosines",
       {"1 plane 0 0 -1 0 0 1 toff 1 cosi deca 2 linear 1 ;\n"}, {}, 1, 2, 5, 3, 1, 1, 1.0,
       {30, 30, 30, 30}},
      {"a line along the x axis, velocity 0",
       {"1 line 0 0 1 1 0 0 toff 2 deca 1 r ;\n"}, {}, 1, 2, 3, 3, 1, 0, 2.0,
       {10, 10, 10 / std::sqrt(2.0), 10 / std::sqrt(2.0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hxtest::Session s;
    definedists(s, c.dists);
    (void)definearrivals(s, c.records);
    double time = -1.0, p[4] = {10, 10, 10, 10};
    facearrival(xs, ys, zs, c.n1, c.n2, c.n3, c.n4, c.lc, time, p[0], p[1], p[2], p[3], c.absflag);
    EXPECT_DOUBLE_EQ(time, c.time);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(p[i], c.p[static_cast<std::size_t>(i)], 1e-12) << "node " << i + 1;
  }
}

// Records that "dist" counted but "arri" never made are absent.
TEST(Arrivals, CountedRecordsBeyondTheArraysAreAbsent) {
  hxtest::Session s;
  arrivalsreset();
  (void)definearrivals(s, {"1 poin 0 0 2 toff 1 ;\n"});
  setarrcount(5);
  double time = -1.0, p[4] = {10, 10, 10, 10};
  facearrival(xs, ys, zs, 1, 2, 3, 3, 1, time, p[0], p[1], p[2], p[3], 0);
  EXPECT_EQ(time, 1.0);
}

}  // namespace arrivalstest
