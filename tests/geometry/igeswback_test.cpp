// The P lines the IGES writers make, read back by the program's own record
// reader: every record complete (no premature end) and its values as
// written, the spline surface with its padding row and column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/units.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igesparrec.h"
#include "geometry/iges/igestokens.h"
#include "geometry/iges/igeswpar.h"
#include "tests/geometry/srfsession.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

struct Igeswback : hxtest::Igessession {
  std::vector<std::string> lines;
  std::size_t next = 0;
  Igeslex lex;
  Igescomposites composites;
  void SetUp() override {
    hxtest::Igessession::SetUp();
    igesfilebegin("back.igs");
    lex.nextline = [this](std::string& l) {
      if (next >= lines.size()) return igeslineend;
      l = lines[next++];
      return hxint{0};
    };
  }
  // The lines a writer gives, read as the record of a new entity of the
  // type; its record offset, -1 when the reader refused it or said more.
  template <class F>
  hxint back(hxint type, F write) {
    constexpr hxint unit = 77;
    Fopen how;
    how.status = Fstatus::scratch;
    EXPECT_EQ(unitopen(unit, "", how), 0);
    const hxint e = igesdirnew();
    hxint pseq = 1;
    write(unit, 2 * e - 1, pseq);
    EXPECT_EQ(unitrewind(unit), 0);
    lines.clear();
    for (std::string l; unitreadline(unit, l) == 0;) lines.push_back(l);
    EXPECT_EQ(unitclose(unit, true), 0);
    igesdirset(e, igesdw::type, type);
    igesdirset(e, igesdw::plines, static_cast<hxint>(lines.size()));
    igesdirset(e, igesdw::seq, 2 * e - 1);
    next = 0;
    lex.toks.clear();
    lex.cursor = 0;
    Igesrecstat st = Igesrecstat::ok;
    bool skipped = false;
    int end = 0;
    const auto out = hxtest::capturefd(1, [&] { st = igesparrec(lex, e, e, composites, skipped); }, end);
    EXPECT_TRUE(out.empty()) << out.front();
    return st == Igesrecstat::ok && out.empty() ? igesrecof(e) : -1;
  }
};

TEST_F(Igeswback, SplineSurfaceAndCurveReadBackWhole) {
  // Two patches along u, one along v: 96 coefficients k + 0.25.
  std::vector<double> coef(96);
  for (std::size_t k = 0; k < coef.size(); ++k) coef[k] = static_cast<double>(k) + 0.25;
  const double tu[] = {0, 1.5, 3}, tv[] = {0, 2};
  const hxint s = back(114, [&](hxint u, hxint de, hxint& p) { igeswspsrf(u, de, p, coef.data(), 3, 2, tu, tv, 3, 1); });
  ASSERT_GE(s, 0);
  EXPECT_EQ(igesparint(s, 16), 2);  // M
  EXPECT_EQ(igesparint(s, 17), 1);  // N
  EXPECT_EQ(igesparreal(s, 19), 1.5);
  EXPECT_EQ(igesparreal(s, 22), 2.0);
  // Patch (i, 1) at 20 + M + N + 48 (i - 1), from coef 48 (i - 1).
  for (hxint i = 0; i < 2; ++i)
    for (hxint w = 0; w < 48; ++w)
      EXPECT_EQ(igesparreal(s, 23 + 48 * i + w), coef[static_cast<std::size_t>(48 * i + w)]);

  const double pts[] = {0, 0, 1, 8, 0, 3, 9, 0, 5}, d2[] = {0, 0, 0, 12, 0, 2, 0, 0, 0}, t[] = {0, 2, 3};
  const hxint c = back(112, [&](hxint u, hxint de, hxint& p) { igeswspcrv(u, de, p, pts, d2, 3, t, 3, 2); });
  ASSERT_GE(c, 0);
  EXPECT_EQ(igesparint(c, 14), 2);
  EXPECT_EQ(igesparreal(c, 17), 2.0);
  EXPECT_EQ(igesparreal(c, 19), 0.0);  // AX of the first segment
}

TEST_F(Igeswback, LineRevolutionAndTransformationReadBack) {
  const double big = -12345.678901234567;
  const hxint l = back(110, [&](hxint u, hxint de, hxint& p) { igeswline(u, de, p, big, big, big, 1, 2, 3); });
  ASSERT_GE(l, 0);
  EXPECT_NEAR(igesparreal(l, 14), big, 1e-10);
  EXPECT_EQ(igesparreal(l, 19), 3.0);
  const hxint x = back(124, [&](hxint u, hxint de, hxint& p) { igeswxform(u, de, p, 1, 2, 3, 0, 1, 0); });
  ASSERT_GE(x, 0);
  EXPECT_EQ(igesparreal(x, igespw::matrix + 3), 1.0);   // T1
  EXPECT_EQ(igesparreal(x, igespw::matrix + 9), -1.0);  // R32
}

}  // namespace
