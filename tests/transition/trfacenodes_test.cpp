// The grid nodes of transitional faces on the transition node file: pass
// and loop order, the record's box words, a node written once per part
// build, skipped positions, and the records as they are read back.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/units.h"
#include "tests/support/trgrid.h"
#include "transition/driver/trfacenodes.h"

namespace trfacenodestest {

using hx::hxint;

constexpr hxint unit = 89;

// The grid of 4 x 3 x 3 nodes.
struct Grid : hxtest::Trgrid {
  Grid() : Trgrid(4, 3, 3) {}
};
constexpr hxint positions = 4 * 3 * 3;

struct Rec {
  hxint box[6], node;
  double x, y, z, fi, fj, fk;
};
static_assert(sizeof(Rec) == 104);

class Trfacenodes : public ::testing::Test {
 protected:
  std::string dir, file;
  void SetUp() override {
    // An earlier test's transitions may have left the unit open.
    (void)hx::unitclose(unit, true);
    char tmp[] = "/tmp/trfacenodesXXXXXX";
    ASSERT_NE(::mkdtemp(tmp), nullptr);
    dir = tmp;
    file = dir + "/u89";
    ASSERT_EQ(hx::unitopen(unit, file, {.status = hx::Fstatus::replace, .form = hx::Fform::unformatted}), 0);
  }
  void TearDown() override {
    (void)hx::unitclose(unit, true);
    ::rmdir(dir.c_str());
  }
  // Every record on the file, each checked to hold 104 bytes.
  std::vector<Rec> records() {
    std::vector<Rec> out;
    EXPECT_EQ(hx::unitrewind(unit), 0);
    for (;;) {
      Rec r{};
      hxint got = 0;
      const hxint st = hx::unitreadbin(unit, &r, sizeof r, got);
      if (st == hx::iostat_eof) break;
      EXPECT_EQ(st, 0);
      EXPECT_EQ(got, 104);
      if (st != 0) break;
      out.push_back(r);
    }
    return out;
  }
};

// Flags in the driver's order: ilow jlow klow ihigh jhigh khigh.
TEST_F(Trfacenodes, PassesWriteEachFaceNodeOnceInLoopOrderWithItsBox) {
  Grid m;
  const auto g = m.grid();
  hx::Trfacebits bits;
  bits.reset(positions);
  const hxint box[6] = {1, 1, 1, 4, 3, 3}, red[6] = {11, 21, 31, 12, 22, 32};
  hxint count = 5;
  // No face with a flag of 1: nothing.
  hx::trwrfacenodes(g, bits, red, box, std::vector<hxint>{0, -1, 0, 0, 0, -1}.data(), count);
  EXPECT_EQ(count, 5);
  EXPECT_TRUE(records().empty());
  // Faces i = 1 and j = 1: 3 x 3 nodes, then the 4 x 3 of j = 1 less the
  // shared edge (1, 1, k).
  const hxint flags[6] = {1, 1, 0, 0, 0, 0};
  hx::trwrfacenodes(g, bits, red, box, flags, count);
  EXPECT_EQ(count, 5 + 9 + 9);
  const auto r = records();
  ASSERT_EQ(r.size(), 18u);
  // Pass 1: j outer, k inner.
  for (hxint q = 0; q < 9; ++q) {
    const hxint j = 1 + q / 3, k = 1 + q % 3;
    EXPECT_EQ(r[static_cast<std::size_t>(q)].node, 100 * k + 10 * j + 1) << q;
  }
  const Rec& corner = r[0];
  EXPECT_EQ(std::vector<hxint>(corner.box, corner.box + 6), (std::vector<hxint>{11, 21, 31, 11, 21, 31}));
  EXPECT_EQ(corner.x, 1.0);
  EXPECT_EQ(corner.y, 10.0);
  EXPECT_EQ(corner.z, 100.0);
  const Rec& inner = r[4];  // (1, 2, 2)
  EXPECT_EQ(inner.node, 221);
  EXPECT_EQ(std::vector<hxint>(inner.box, inner.box + 6), (std::vector<hxint>{11, 21, 31, 11, 22, 32}));
  EXPECT_EQ(inner.fi, 1.0);
  EXPECT_EQ(inner.fj, 2.0);
  EXPECT_EQ(inner.fk, 2.0);
  const Rec& top = r[8];  // (1, 3, 3): both high bounds
  EXPECT_EQ(std::vector<hxint>(top.box, top.box + 6), (std::vector<hxint>{11, 22, 32, 11, 22, 32}));
  // Pass 3: i from 2 (the edge went with pass 1), k inner; box words of j the low bound.
  EXPECT_EQ(r[9].node, 112);
  EXPECT_EQ(r[10].node, 212);
  EXPECT_EQ(r[17].node, 314);
  EXPECT_EQ(std::vector<hxint>(r[13].box, r[13].box + 6), (std::vector<hxint>{11, 21, 31, 12, 21, 32}));
  EXPECT_EQ(r[17].fi, 4.0);
  EXPECT_EQ(r[17].z, 300.0);
  // A neighbouring block sharing face j = 1 writes nothing new; cleared for
  // the next part, the same block writes its nodes again.
  hx::trwrfacenodes(g, bits, red, box, std::vector<hxint>{0, 1, 0, 0, 0, 0}.data(), count);
  EXPECT_EQ(count, 23);
  bits.reset(positions);
  hx::trwrfacenodes(g, bits, red, box, std::vector<hxint>{0, 0, 0, 0, 1, 0}.data(), count);
  EXPECT_EQ(count, 23 + 12);
  EXPECT_EQ(records().size(), 30u);
  // On disk: 112 bytes a record, the length 104 before and after the payload.
  ASSERT_EQ(hx::unitflush(unit), 0);
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 30u * 112u);
  for (const std::size_t at : {std::size_t{0}, std::size_t{108}, std::size_t{29 * 112 + 108}})
    EXPECT_EQ(bytes.substr(at, 4), std::string("\x68\0\0\0", 4)) << at;
}

TEST_F(Trfacenodes, UnsetEmptyAndNegativeWordsAreSkippedUntilAValidOne) {
  Grid m;
  const auto g = m.grid();
  hx::Trfacebits bits;  // grown to the grid on first use
  // A block flat in i at i = 2, both i faces flagged: pass 2 finds all written.
  const hxint box[6] = {2, 1, 1, 2, 3, 3}, red[6] = {2, 1, 1, 2, 3, 3};
  const hxint both[6] = {1, 0, 0, 1, 0, 0};
  m.word(2, 1, 1) = hx::unsetnode;
  m.word(2, 2, 1) = 0;
  m.word(2, 3, 1) = -7;
  hxint count = 0;
  hx::trwrfacenodes(g, bits, red, box, both, count);
  EXPECT_EQ(count, 6);
  auto r = records();
  ASSERT_EQ(r.size(), 6u);
  // Flat in i: the low bound's reduced index twice.
  EXPECT_EQ(r[0].node, 212);
  EXPECT_EQ(r[0].box[0], 2);
  EXPECT_EQ(r[0].box[3], 2);
  // The skipped positions keep their bits clear: given nodes, they are written.
  m.word(2, 1, 1) = 9001;
  m.word(2, 3, 1) = 9003;
  hx::trwrfacenodes(g, bits, red, box, both, count);
  EXPECT_EQ(count, 8);
  r = records();
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[6].node, 9001);
  EXPECT_EQ(r[7].node, 9003);
}

}  // namespace trfacenodestest
