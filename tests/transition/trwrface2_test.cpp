// The face records of the second kind: the nine points put in the order of
// the cell's face by each of the eight corner pairs, the face codes, a face
// that is no face of its cell refused, and the record on unit 88 byte for
// byte.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/units.h"
#include "tests/support/session.h"
#include "transition/facegen/trwrface2.h"

namespace trwrface2test {

using hx::hxint;

// Corners 11-14, edge nodes 15-18, centre 19; point k at (k, 10 k, 100 k).
hx::Trface9 handed() {
  hx::Trface9 f;
  for (int k = 0; k < 9; ++k) {
    f.nodes[k] = 11 + k;
    for (int d = 0; d < 3; ++d) f.pts[k][d] = double(k + 1) * (d == 0 ? 1 : d == 1 ? 10 : 100);
  }
  return f;
}

// The handed-over point (1-9) at each of the nine places of a record.
std::vector<int> pointsof(const std::int64_t rec[44]) {
  std::vector<int> out;
  for (int k = 0; k < 9; ++k) out.push_back(static_cast<int>(std::bit_cast<double>(rec[15 + 3 * k])));
  return out;
}

TEST(Trwrface2, EachCornerPairPutsThePointsInTheCellFacesOrder) {
  const hxint box[6] = {1, 2, 3, 1, 5, 6};
  const hx::Trface9 f = handed();
  // The cell's first two corners (words 1, 2) against the handed corners.
  struct Case {
    int c1, c2;
    std::vector<int> want;
  };
  const Case cases[] = {
      {11, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {12, 13, {2, 3, 4, 1, 6, 7, 8, 5, 9}},
      {13, 14, {3, 4, 1, 2, 7, 8, 5, 6, 9}}, {14, 11, {4, 1, 2, 3, 8, 5, 6, 7, 9}},
      {11, 14, {1, 4, 3, 2, 8, 7, 6, 5, 9}}, {14, 13, {4, 3, 2, 1, 7, 6, 5, 8, 9}},
      {13, 12, {3, 2, 1, 4, 6, 5, 8, 7, 9}}, {12, 11, {2, 1, 4, 3, 5, 8, 7, 6, 9}},
  };
  for (const Case& c : cases) {
    hx::Trcelltab cell{};
    for (int m = 0; m < 27; ++m) cell[static_cast<std::size_t>(m)] = 100 + m + 1;
    cell[0] = c.c1;
    cell[1] = c.c2;
    std::int64_t rec[44];
    ASSERT_TRUE(hx::trface2rec(box, f, 3, 1, cell, rec)) << c.c1 << c.c2;
    EXPECT_EQ(pointsof(rec), c.want) << c.c1 << " " << c.c2;
    // Face code 1: words 1-4, 9-12 and 25 of the table.
    const std::int64_t nodes[9] = {c.c1, c.c2, 103, 104, 109, 110, 111, 112, 125};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(rec[6 + k], nodes[k]);
    for (int w = 0; w < 6; ++w) EXPECT_EQ(rec[w], box[w]);
    EXPECT_EQ(rec[42], 3);
    EXPECT_EQ(rec[43], 1);
  }
}

TEST(Trwrface2, CountZeroWritesTheFaceAsHandedAndOtherCodesAreTheTopFace) {
  const hxint box[6] = {};
  const hx::Trface9 f = handed();
  hx::Trcelltab cell{};
  for (int m = 0; m < 27; ++m) cell[static_cast<std::size_t>(m)] = 100 + m + 1;
  std::int64_t rec[44];
  ASSERT_TRUE(hx::trface2rec(box, f, 0, 4, cell, rec));
  for (int k = 0; k < 9; ++k) EXPECT_EQ(rec[6 + k], 11 + k);
  EXPECT_EQ(pointsof(rec), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(rec[42], 0);
  EXPECT_EQ(rec[43], 4);
  // Codes outside 1-5 take the face of code 6: words 5-8, 13-16, 26.
  for (const hxint code : {0, 6, 7, -1}) {
    cell[4] = 11;
    cell[5] = 12;
    ASSERT_TRUE(hx::trface2rec(box, f, 1, code, cell, rec)) << code;
    const std::int64_t nodes[9] = {11, 12, 107, 108, 113, 114, 115, 116, 126};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(rec[6 + k], nodes[k]) << code;
  }
  // Faces 2-5 of the cell: their corners, edges and centre words.
  const int words[4][9] = {{1, 5, 6, 2, 17, 13, 18, 9, 23}, {2, 3, 7, 6, 10, 19, 14, 18, 22},
                           {4, 8, 7, 3, 20, 15, 19, 11, 24}, {1, 4, 8, 5, 12, 20, 16, 17, 21}};
  for (int code = 2; code <= 5; ++code) {
    hx::Trcelltab c{};
    for (int m = 0; m < 27; ++m) c[static_cast<std::size_t>(m)] = 100 + m + 1;
    c[static_cast<std::size_t>(words[code - 2][0] - 1)] = 11;
    c[static_cast<std::size_t>(words[code - 2][1] - 1)] = 12;
    ASSERT_TRUE(hx::trface2rec(box, f, 1, code, c, rec)) << code;
    for (int k = 2; k < 9; ++k) EXPECT_EQ(rec[6 + k], 100 + words[code - 2][k]) << code;
  }
}

TEST(Trwrface2, AFaceThatIsNoFaceOfItsCellIsRefused) {
  const hxint box[6] = {1, 1, 1, 1, 2, 2};
  const hx::Trface9 f = handed();
  hx::Trcelltab cell{};
  cell[0] = 11;
  cell[1] = 13;  // the diagonal, not an edge
  std::int64_t rec[44];
  hxtest::Session s;
  hxint count = 0;
  bool built = true, written = true;
  s.run("", [&] {
    built = hx::trface2rec(box, f, 1, 1, cell, rec);
    written = hx::trwrface2(box, f, 1, 1, cell, count);
  });
  EXPECT_FALSE(built);
  EXPECT_FALSE(written);
  EXPECT_EQ(count, 0);
  EXPECT_NE(s.out.find(" internal error - transition face of nodes 11 12 13 14 is no face 1 of its cell"),
            std::string::npos)
      << s.out;
}

TEST(Trwrface2, TheRecordOnUnit88ByteForByte) {
  (void)hx::unitclose(88, true);
  char dir[] = "/tmp/trwrface2XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/u88";
  ASSERT_EQ(hx::unitopen(88, path, {.status = hx::Fstatus::replace, .form = hx::Fform::unformatted}), 0);
  const hxint box[6] = {7, 1, 1, 7, 9, 9};
  const hx::Trface9 f = handed();
  hx::Trcelltab cell{};
  hxint count = 5;
  ASSERT_TRUE(hx::trwrface2(box, f, 0, 2, cell, count));
  EXPECT_EQ(count, 6);
  ASSERT_EQ(hx::unitclose(88, false), 0);
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  ::rmdir(dir);
  ASSERT_EQ(bytes.size(), 360u);
  const unsigned char frame[4] = {0x60, 0x01, 0x00, 0x00};
  EXPECT_EQ(std::memcmp(bytes.data(), frame, 4), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + 356, frame, 4), 0);
  std::int64_t w[44];
  std::memcpy(w, bytes.data() + 4, sizeof w);
  const std::int64_t head[15] = {7, 1, 1, 7, 9, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  for (int k = 0; k < 15; ++k) EXPECT_EQ(w[k], head[k]) << k;
  EXPECT_EQ(std::bit_cast<double>(w[15]), 1.0);
  EXPECT_EQ(std::bit_cast<double>(w[16]), 10.0);
  EXPECT_EQ(std::bit_cast<double>(w[41]), 900.0);
  EXPECT_EQ(w[42], 0);
  EXPECT_EQ(w[43], 2);
}

}  // namespace trwrface2test
