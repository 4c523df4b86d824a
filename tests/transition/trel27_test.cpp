// The 27-point transition elements: the centre by both formulas on affine
// elements, and the element record as it is read back from unit 87.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/units.h"
#include "partphase/endsteps/trnodefile.h"
#include "transition/cells/trrecords.h"
#include "transition/patterns/trcellperm.h"
#include "transition/patterns/trel27.h"

namespace trel27test {

using hx::hxint;
using hx::Trpointvals;

// The values of c0 + c1 a + c2 b + c3 c at the lattice positions of the
// points (slots 21 and 22 a value no formula may read).
Trpointvals affine(double c0, double c1, double c2, double c3) {
  Trpointvals v;
  v.fill(1e30);
  for (int p = 0; p < 27; ++p) {
    const auto& l = hx::trstdlattice;
    v[static_cast<std::size_t>(p < 20 ? p : p + 2)] = c0 + c1 * l.a[p] + c2 * l.b[p] + c3 * l.c[p];
  }
  v[28] = -1e30;  // the centre slot is not read either
  return v;
}

TEST(Trel27, CentreOfAffineElementsByBothFormulas) {
  const double c[][4] = {{0, 1, 0, 0}, {0, 0, 0, 1}, {3.5, -0.25, 2, 0.75}, {-7, 1e3, -2e3, 0.5}};
  for (const auto& k : c)
    for (const hxint elkind : {1, 3}) {
      const double want = k[0] + k[1] + k[2] + k[3];  // at (1, 1, 1)
      EXPECT_NEAR(hx::trcentre27(affine(k[0], k[1], k[2], k[3]), elkind), want, 1e-9 * (1 + std::abs(want)))
          << elkind;
    }
  // Corners at 0 and 2 along i: the centre is 1.
  EXPECT_EQ(hx::trcentre27(affine(0, 1, 0, 0), 3), 1.0);
  EXPECT_EQ(hx::trcentre27(affine(0, 1, 0, 0), 1), 1.0);
}

TEST(Trel27, RecordHoldsTheBoxCentresAndPointsInOrder) {
  (void)hx::unitclose(87, true);  // an earlier test's transitions may have left it open
  char dir[] = "/tmp/trel27XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  ASSERT_EQ(hx::unitopen(87, std::string(dir) + "/u87", {.status = hx::Fstatus::replace, .form = hx::Fform::unformatted}),
            0);
  const Trpointvals x = affine(10, 1, 0, 0), y = affine(20, 0, 1, 0), z = affine(30, 0, 0, 1);
  const Trpointvals fi = affine(4, 0.5, 0, 0), fj = affine(6, 0, 0.5, 0), fk = affine(8, 0, 0, 1.0 / 3.0);
  const hxint box[6] = {1, 2, 3, 4, 5, 6};
  hxint count = 2;
  hx::trwrel27(count, box, 77, 5, x, y, z, fi, fj, fk, 3);
  EXPECT_EQ(count, 3);
  ASSERT_EQ(hx::unitrewind(87), 0);
  std::int64_t w[100] = {};
  hxint got = 0;
  ASSERT_EQ(hx::unitreadbin(87, w, sizeof w, got), 0);
  EXPECT_EQ(got, 760);
  hxint eof = 0;
  EXPECT_EQ(hx::unitreadbin(87, w + 96, 8, eof), hx::iostat_eof);
  ASSERT_EQ(hx::unitclose(87, true), 0);
  ::rmdir(dir);
  for (int q = 0; q < 6; ++q) EXPECT_EQ(w[q], box[q]);
  EXPECT_EQ(w[6], 77);
  EXPECT_EQ(w[7], 5);
  auto real = [&](int word) { return std::bit_cast<double>(w[word - 1]); };
  EXPECT_DOUBLE_EQ(real(9), 4.5);
  EXPECT_DOUBLE_EQ(real(10), 6.5);
  EXPECT_DOUBLE_EQ(real(11), 8.0 + 1.0 / 3.0);
  EXPECT_DOUBLE_EQ(real(93), 11.0);
  EXPECT_DOUBLE_EQ(real(94), 21.0);
  EXPECT_DOUBLE_EQ(real(95), 31.0);
  // Points 1-27 of i, then j, then k: point 21 from slot 23, point 27 the centre slot.
  for (int d = 0; d < 3; ++d) {
    const Trpointvals& v = d == 0 ? fi : (d == 1 ? fj : fk);
    for (int p = 1; p <= 27; ++p)
      EXPECT_EQ(real(12 + 27 * d + p - 1), v[static_cast<std::size_t>(p <= 20 ? p - 1 : p + 1)]) << d << " " << p;
  }
}

// The element readers of the end-of-part steps take a 27-point element's
// record whole: its centres and its corners' index positions, not the
// first words of its point lists, and the brick's record after it as it is.
TEST(Trel27, ReadersTakeTheRecordWhole) {
  (void)hx::unitclose(87, true);
  char dir[] = "/tmp/trel27XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  ASSERT_EQ(hx::unitopen(87, std::string(dir) + "/u87", {.status = hx::Fstatus::replace, .form = hx::Fform::unformatted}),
            0);
  const Trpointvals x = affine(10, 1, 0, 0), y = affine(20, 0, 1, 0), z = affine(30, 0, 0, 1);
  const Trpointvals fi = affine(4, 0.5, 0, 0), fj = affine(6, 0, 0.5, 0), fk = affine(8, 0, 0, 1.0 / 3.0);
  const hxint box[6] = {1, 2, 3, 4, 5, 6};
  hxint count = 0;
  hx::trwrel27(count, box, 77, 5, x, y, z, fi, fj, fk, 3);
  hx::Trelem brick{};
  brick.elem = 78;
  brick.centre[0] = -1.0;
  hx::trwriterec(hx::trelemunit, &brick, sizeof brick, count);
  std::vector<hx::Trelem> got;
  hx::trelems(count, [&](const hx::Trelem& t) { got.push_back(t); });
  ASSERT_EQ(hx::unitclose(87, true), 0);
  ::rmdir(dir);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].elem, 77);
  EXPECT_EQ(got[0].mat, 5);
  EXPECT_DOUBLE_EQ(got[0].centre[0], 11.0);
  EXPECT_DOUBLE_EQ(got[0].centre[1], 21.0);
  EXPECT_DOUBLE_EQ(got[0].centre[2], 31.0);
  EXPECT_DOUBLE_EQ(got[0].centrefrac[2], 8.0 + 1.0 / 3.0);
  const auto& l = hx::trstdlattice;
  for (int k = 0; k < 8; ++k) {
    EXPECT_DOUBLE_EQ(got[0].nodefrac[k], 4.0 + 0.5 * l.a[k]);
    EXPECT_DOUBLE_EQ(got[0].nodefrac[16 + k], 8.0 + l.c[k] / 3.0);
  }
  EXPECT_EQ(got[1].elem, 78);
  EXPECT_EQ(got[1].centre[0], -1.0);
}

}  // namespace trel27test
