// The P lines of the IGES entities written: the real text by magnitude,
// the packing that keeps every text within column 64, and each entity's
// parameters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/units.h"
#include "geometry/iges/igeswpar.h"

namespace {

using namespace hx;

constexpr hxint unit = 77;

// The lines one writer gives, read back from a scratch file.
template <class F>
std::vector<std::string> lines(F write, hxint& pseq) {
  Fopen how;
  how.status = Fstatus::scratch;
  EXPECT_EQ(unitopen(unit, "", how), 0);
  write(pseq);
  EXPECT_EQ(unitrewind(unit), 0);
  std::vector<std::string> out;
  std::string l;
  while (unitreadline(unit, l) == 0) out.push_back(l);
  EXPECT_EQ(unitclose(unit, true), 0);
  return out;
}

// The parameter text of the lines joined, with the columns checked.
std::string params(const std::vector<std::string>& ls, hxint de, hxint seq0) {
  std::string all;
  for (std::size_t i = 0; i < ls.size(); ++i) {
    const std::string& l = ls[i];
    EXPECT_EQ(l.size(), 80u);
    const std::string text = l.substr(0, 64);
    EXPECT_NE(text.find_last_not_of(' '), std::string::npos);
    EXPECT_EQ(l.substr(64), std::string(8 - std::to_string(de).size(), ' ') + std::to_string(de) + "P" +
                                std::string(7 - std::to_string(seq0 + static_cast<hxint>(i)).size(), ' ') +
                                std::to_string(seq0 + static_cast<hxint>(i)));
    all += text.substr(0, text.find_last_not_of(' ') + 1) + "|";
  }
  return all;
}

TEST(Igeswpar, RealText) {
  const struct {
    double x;
    const char* text;
  } cases[] = {
      {0.0, "0.0"},
      {-0.0, "0.0"},
      {1.5, "1.5"},
      {2.0, "2.0"},
      {0.1, "0.1"},
      {0.25, "0.25"},
      {-3.0, "-3.0"},
      {123.456, "123.456000000000003"},
      {1234.5, "1234.5"},
      {1234567.0, "1234567.00000000000"},
      {12345678.0, "12345678.0000000000"},
      {1e-10, "1.0000000000000D-10"},
      {-2.5e8, "-2.5000000000000D+08"},
      {1e-100, "1.0000000000000D-100"},
      {-1e300, "-1.0000000000000D+300"},
      {6.283185307179586, "6.283185307179586"},
  };
  for (const auto& c : cases) {
    const std::string f = igesfmtreal(c.x);
    const std::size_t w = std::max<std::size_t>(20, std::string(c.text).size());
    EXPECT_EQ(f.size(), w) << c.x;
    EXPECT_EQ(f.substr(f.find_first_not_of(' ')), c.text) << c.x;
    EXPECT_EQ(igestextlen(f, static_cast<hxint>(w)), static_cast<hxint>(std::string(c.text).size()));
  }
  EXPECT_EQ(igestextlen("    ", 4), 0);
  EXPECT_EQ(igestextlen("  ab  ", 4), 2);
}

TEST(Igeswpar, Transformation) {
  hxint pseq = 5;
  const auto ls = lines([](hxint& p) { igeswxform(unit, 3, p, 1.0, 2.0, 3.0, 0.0, 1.0, 0.0); }, pseq);
  EXPECT_EQ(pseq, 9);
  EXPECT_EQ(params(ls, 3, 5), "124,1.0,0.0,0.0,|1.0,0.0,0.0,|1.0,2.0,0.0,|-1.0,0.0,3.0;|");
  // A direction of any length gives the same frame; along -x the local z
  // axis points along -x (a right-handed frame), along +x the permutation.
  const auto scaled = lines([](hxint& p) { igeswxform(unit, 3, p, 1.0, 2.0, 3.0, 0.0, 4.0, 0.0); }, pseq = 5);
  EXPECT_EQ(scaled, ls);
  EXPECT_EQ(params(lines([](hxint& p) { igeswxform(unit, 1, p, 0, 0, 0, 2.0, 0.0, 0.0); }, pseq = 1), 1, 1),
            "124,0.0,0.0,1.0,|0.0,1.0,0.0,|0.0,0.0,0.0,|1.0,0.0,0.0;|");
  EXPECT_EQ(params(lines([](hxint& p) { igeswxform(unit, 1, p, 0, 0, 0, -1.0, 0.0, 0.0); }, pseq = 1), 1, 1),
            "124,0.0,0.0,-1.0,|0.0,-1.0,0.0,|0.0,0.0,0.0,|1.0,0.0,0.0;|");
}

TEST(Igeswpar, LineRevolutionAndLongValues) {
  hxint pseq = 1;
  EXPECT_EQ(params(lines([](hxint& p) { igeswline(unit, 5, p, 0, 0, 0, 0, 0, 1); }, pseq), 5, 1),
            "110,0.0,0.0,0.0,|0.0,0.0,1.0;|");
  EXPECT_EQ(params(lines([](hxint& p) { igeswrevsrf(unit, 7, p, 5, 3, 0.0, 2.0 * 3.141592653589793); },
                         pseq = 1), 7, 1),
            "120,5,3,0.0,6.283185307179586;|");
  // Start coordinates of 20 characters each keep within column 64 too.
  const double big = -12345.678901234567;
  const auto ls = lines([&](hxint& p) { igeswline(unit, 5, p, big, big, big, 1, 2, 3); }, pseq = 1);
  EXPECT_EQ(params(ls, 5, 1),
            "110,-12345.6789012345671,-12345.6789012345671,|-12345.6789012345671,|1.0,2.0,3.0;|");
}

TEST(Igeswpar, SplineCurve) {
  // x = s^3 on [0, 2] at the points 0 and 2 with its second derivatives;
  // z = 1 + s.
  const double pts[] = {0, 0, 1, 8, 0, 3};
  const double d2[] = {0, 0, 0, 12, 0, 0};
  const double t[] = {0, 2};
  hxint pseq = 1;
  const auto ls = lines([&](hxint& p) { igeswspcrv(unit, 3, p, pts, d2, 2, t, 3, 2); }, pseq);
  const std::string all = params(ls, 3, 1);
  // a, b, c, d of x (0, 0, 0, 1), y, z (1, 1, 0, 0); at the end x 8, 12,
  // 6, 1; y 0; z 3, 1, 0, 0.
  std::string expect = "112,3,2,2,1,0.0,2.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,1.0,0.0,0.0,8.0,12.0,6.0,1.0,"
                       "0.0,0.0,0.0,0.0,3.0,1.0,0.0,0.0;";
  std::string joined;
  for (const char c : all)
    if (c != '|') joined += c;
  EXPECT_EQ(joined, expect);
}

TEST(Igeswpar, SplineSurfacePacking) {
  // One patch: 4 breakpoints, 48 coefficients, the zero patch behind it and
  // the zero row of two patches.
  std::vector<double> coef(48);
  for (int k = 0; k < 48; ++k) coef[static_cast<std::size_t>(k)] = 1.0 / 3.0 + k;
  const double tu[] = {0, 1}, tv[] = {0, 2};
  hxint pseq = 1;
  const auto ls = lines([&](hxint& p) { igeswspsrf(unit, 1, p, coef.data(), 2, 2, tu, tv, 3, 1); }, pseq);
  std::string all;
  for (const auto& l : ls) {
    const std::string text = l.substr(0, 64);
    const std::size_t last = text.find_last_not_of(' ');
    ASSERT_LE(last, 63u);
    // Every line ends at a delimiter: no value is cut by a line end.
    EXPECT_TRUE(text[last] == ',' || text[last] == ';');
    all += text.substr(0, last + 1);
  }
  EXPECT_EQ(all.rfind("114,3,1,1,1,0.0,1.0,0.0,2.0,0.333333333333333,", 0), 0u);
  std::size_t zeros = 0;
  for (std::size_t at = all.find("0.0D+00"); at != std::string::npos; at = all.find("0.0D+00", at + 1)) ++zeros;
  EXPECT_EQ(zeros, 48u * 3u);
  EXPECT_EQ(all.substr(all.size() - 8), "0.0D+00;");
}

}  // namespace
