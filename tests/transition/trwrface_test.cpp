// The face records of the first kind on unit 88: the points put with their
// nodes by each order the face may be handed over in, a number outside 1-5
// taken as the top face, element 0 written as handed over, and a face that
// is not the brick's refused without a record.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/units.h"
#include "part/xfstack.h"
#include "tests/support/session.h"
#include "transition/cells/trcells.h"

namespace trwrfacetest {

using hx::hxint;

// Unit 88 on a file of its own for one test.
struct Unit88 {
  std::string path;
  Unit88() {
    (void)hx::unitclose(88, true);
    char dir[] = "/tmp/trwrfaceXXXXXX";
    if (::mkdtemp(dir) != nullptr) path = std::string(dir) + "/u88";
    EXPECT_EQ(hx::unitopen(88, path, {.status = hx::Fstatus::replace, .form = hx::Fform::unformatted}), 0);
  }
  ~Unit88() { (void)hx::unitclose(88, false); }
  std::vector<std::vector<std::int64_t>> records() {
    std::vector<std::vector<std::int64_t>> out;
    if (hx::unitrewind(88) != 0) return out;
    std::vector<std::int64_t> buf(64);
    hxint got = 0;
    while (hx::unitreadbin(88, buf.data(), 512, got) == 0) {
      EXPECT_EQ(got, 192);
      out.emplace_back(buf.begin(), buf.begin() + got / 8);
    }
    return out;
  }
};

// The handed-over point (1-4) written at each corner of a record: point k
// is at (k, 10 k, 100 k).
std::vector<int> pointsof(const std::vector<std::int64_t>& rec) {
  std::vector<int> out;
  for (int k = 0; k < 4; ++k) {
    const double x = std::bit_cast<double>(rec[static_cast<std::size_t>(10 + 3 * k)]);
    EXPECT_EQ(std::bit_cast<double>(rec[static_cast<std::size_t>(11 + 3 * k)]), 10 * x);
    out.push_back(static_cast<int>(x));
  }
  return out;
}

TEST(Trwrface, EachHandOverOrderPutsThePointsWithTheirNodes) {
  // Brick corners 11-18: face 1 is 11 12 13 14 in the corner table's order.
  const hxint corners[8] = {11, 12, 13, 14, 15, 16, 17, 18};
  hxint face = 0;
  const hxint q[4] = {11, 12, 13, 14};
  hx::trcellset(corners, q, face);
  ASSERT_EQ(face, 1);
  struct Case {
    hxint given[4];
    std::vector<int> want;
  };
  const Case cases[] = {
      {{11, 12, 13, 14}, {1, 2, 3, 4}}, {{14, 11, 12, 13}, {2, 3, 4, 1}}, {{13, 14, 11, 12}, {3, 4, 1, 2}},
      {{12, 13, 14, 11}, {4, 1, 2, 3}}, {{11, 14, 13, 12}, {1, 4, 3, 2}}, {{12, 11, 14, 13}, {2, 1, 4, 3}},
      {{13, 12, 11, 14}, {3, 2, 1, 4}}, {{14, 13, 12, 11}, {4, 3, 2, 1}},
  };
  Unit88 u;
  hxint count = 0;
  const hxint box[6] = {1, 2, 3, 4, 5, 6};
  for (const Case& c : cases) {
    double p[4][3];
    for (int k = 0; k < 4; ++k) p[k][0] = k + 1, p[k][1] = 10 * (k + 1), p[k][2] = 100 * (k + 1);
    EXPECT_TRUE(hx::trwrface(box, c.given, p, 9, 1, count));
  }
  const auto recs = u.records();
  ASSERT_EQ(recs.size(), std::size(cases));
  for (std::size_t r = 0; r < recs.size(); ++r) {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(recs[r][static_cast<std::size_t>(6 + k)], 11 + k) << r;
    // Each node written stands with the point handed over with it.
    const std::vector<int> got = pointsof(recs[r]);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(cases[r].given[got[static_cast<std::size_t>(k)] - 1], 11 + k) << r;
    EXPECT_EQ(got, cases[r].want) << r;
    EXPECT_EQ(recs[r][22], 9);
    EXPECT_EQ(recs[r][23], 1);
  }
  EXPECT_EQ(count, 8);
}

TEST(Trwrface, ElementZeroIsWrittenAsHandedAndNumbersPastFiveAreTheTopFace) {
  const hxint corners[8] = {11, 12, 13, 14, 15, 16, 17, 18};
  hxint face = 0;
  const hxint top[4] = {15, 16, 17, 18};
  hx::trcellset(corners, top, face);
  ASSERT_EQ(face, 6);
  Unit88 u;
  hxint count = 0;
  const hxint box[6] = {};
  double p[4][3];
  for (int k = 0; k < 4; ++k) p[k][0] = k + 1, p[k][1] = 10 * (k + 1), p[k][2] = 100 * (k + 1);
  const hxint given[4] = {18, 17, 16, 15};
  EXPECT_TRUE(hx::trwrface(box, given, p, 0, 3, count));
  EXPECT_TRUE(hx::trwrface(box, given, p, 5, 7, count));
  const auto recs = u.records();
  ASSERT_EQ(recs.size(), 2u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(recs[0][static_cast<std::size_t>(6 + k)], given[k]);
  EXPECT_EQ(pointsof(recs[0]), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(recs[0][23], 3);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(recs[1][static_cast<std::size_t>(6 + k)], 15 + k);
  EXPECT_EQ(pointsof(recs[1]), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(recs[1][23], 7);
}

TEST(Trwrface, NodesThatAreNotTheBricksFaceWriteNoRecord) {
  const hxint corners[8] = {11, 12, 13, 14, 15, 16, 17, 18};
  hxint face = 0;
  const hxint q[4] = {11, 12, 13, 14};
  hx::trcellset(corners, q, face);
  Unit88 u;
  hxint count = 0;
  const hxint box[6] = {};
  double p[4][3] = {};
  // Not the face's corners at all; its first edge with the rest elsewhere;
  // its first node twice.
  const hxint wrong[3][4] = {{21, 22, 23, 24}, {11, 12, 17, 18}, {11, 12, 11, 14}};
  hxtest::Session s;
  s.run("", [&] {
    for (const auto& w : wrong) EXPECT_FALSE(hx::trwrface(box, w, p, 4, 1, count));
  });
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(u.records().empty());
  EXPECT_EQ(s.out, " internal error - a transition face handed over that is no face 1 of its brick 4\n"
                   " internal error - a transition face handed over that is no face 1 of its brick 4\n"
                   " internal error - a transition face handed over that is no face 1 of its brick 4\n");
}

TEST(Trwrface, UnderAReflectionTheRecordNamesTheFaceAsTheBrickIsStored) {
  // The brick file then holds corners 15-18 before 11-14: the cell's face
  // 1 is the stored brick's face 6 and the reverse, and every face lists
  // its nodes in the stored brick's order for it.
  const hxint corners[8] = {11, 12, 13, 14, 15, 16, 17, 18};
  struct Case {
    hxint q[4];
    hxint face;                 // of the cell, as found
    hxint written;              // of the stored brick
    std::array<hxint, 4> nodes;  // stored 15 16 17 18 11 12 13 14
  };
  const Case cases[] = {
      {{11, 12, 13, 14}, 1, 6, {11, 12, 13, 14}},
      {{15, 16, 17, 18}, 6, 1, {15, 16, 17, 18}},
      {{11, 12, 16, 15}, 2, 2, {15, 11, 12, 16}},
      {{12, 13, 17, 16}, 3, 3, {16, 17, 13, 12}},
  };
  hx::sethanded(-1.0);
  Unit88 u;
  hxint count = 0;
  const hxint box[6] = {};
  for (const Case& c : cases) {
    hxint face = 0;
    hx::trcellset(corners, c.q, face);
    EXPECT_EQ(face, c.face);
    double p[4][3];
    for (int k = 0; k < 4; ++k) p[k][0] = double(c.q[k]), p[k][1] = 10 * p[k][0], p[k][2] = 0;
    EXPECT_TRUE(hx::trwrface(box, c.q, p, 3, face, count));
  }
  hx::sethanded(1.0);
  const auto recs = u.records();
  ASSERT_EQ(recs.size(), std::size(cases));
  for (std::size_t r = 0; r < recs.size(); ++r) {
    EXPECT_EQ(recs[r][23], cases[r].written) << r;
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(recs[r][static_cast<std::size_t>(6 + k)], cases[r].nodes[static_cast<std::size_t>(k)]) << r;
      // Each point still stands with its node (point x = its node here).
      EXPECT_EQ(std::bit_cast<double>(recs[r][static_cast<std::size_t>(10 + 3 * k)]),
                double(cases[r].nodes[static_cast<std::size_t>(k)]))
          << r;
    }
  }
}

}  // namespace trwrfacetest
