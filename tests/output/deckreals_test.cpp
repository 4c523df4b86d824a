// The real fields of the DYNA3D, NIKE3D and ALE3D decks: a formatter's
// field kept where it holds the value, else given every figure its width
// holds; the unset real of the records a blank field (0 in an integer
// one), named after the deck.
#include "output/deckreals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "output/figurekeep.h"
#include "output/fmtlist.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace deckrealstest {

using hx::Fmtval;

// The field of the deck's formatter, and what the deck writes of it.
struct Row {
  int w;
  double v;
  std::string made, written;
};

TEST(Deckreals, AFieldKeepsEveryFigureItsWidthHolds) {
  hxtest::Session s;
  const std::vector<Row> rows = {
      // Round values keep the formatter's text byte for byte.
      {10, 0.3, " 3.000E-01", " 3.000E-01"},
      {10, 0.0, " 0.000E+00", " 0.000E+00"},
      {10, 2.1e11, " 2.100E+11", " 2.100E+11"},
      {10, 1.0e-5, "   0.00001", "   0.00001"},
      // Values of seven figures and more take the best form of the width.
      {10, 293.15, " 2.931E+02", "    293.15"},
      {10, 1.2345678e-5, " 1.235E-05", "1.23457E-5"},
      {10, 1.9994798e11, " 1.999E+11", "1.99948E11"},
      {10, -1.2345678e-5, "-0.0000123", "-1.2346E-5"},
      {10, 1.2345678e-4, " 0.0001235", ".000123457"},
      {7, 0.012345678, " 0.0123", ".012346"},
      {5, 1.2345678, "1.235", "1.235"},
      // A field of asterisks the best form holds is written.
      {6, 12345.6, "******", "12346."},
      // The unset real of the records is no number of a deck.
      {10, hx::unsetreal, "   NULL   ", "          "},
  };
  for (const Row& r : rows) {
    std::string f = r.made;
    int status = 0;
    (void)hxtest::capturefd(1, [&] { hx::keepreal(f.data(), r.w, r.v, "test"); }, status);
    EXPECT_EQ(f, r.written) << r.v << " from " << r.made;
    // A field given again (the cards of a node each) is kept the same.
    std::string again = r.made;
    (void)hxtest::capturefd(1, [&] { hx::keepreal(again.data(), r.w, r.v, "test"); }, status);
    EXPECT_EQ(again, r.written) << r.v;
  }
  hx::unsetreset();
  hx::figurereset();
}

TEST(Deckreals, AnUnsetValueIsNamedAfterTheDeck) {
  hxtest::Session s;
  hx::unsetreset();
  auto nearest = [](double v) { return static_cast<hx::hxint>(std::llround(v)); };
  int status = 0;
  std::vector<std::string> said = hxtest::capturefd(1, [&] {
    char f[10];
    hx::realfmt10(f, hx::unsetreal);
    hx::keepreal(f, 10, hx::unsetreal, "material");
    EXPECT_EQ(std::string(f, 10), std::string(10, ' '));
    EXPECT_EQ(hx::unsetint(nearest, hx::unsetreal, "material"), 0);
    EXPECT_EQ(hx::unsetint(nearest, 2.6, "material"), 3);
    EXPECT_EQ(hx::keptreal10(hx::unsetreal, "sliding interface"), std::string(10, ' '));
    hx::unsetwarn();
  }, status);
  std::string text;
  for (const std::string& l : said) text += l + "\n";
  EXPECT_NE(text.find(" warning - 2 values of the "), std::string::npos) << text;
  EXPECT_NE(text.find(" deck's material cards are not set: their fields are left blank, the integer ones written 0"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" deck's sliding interface cards is not set: its field is left blank"), std::string::npos) << text;
  // Said once: nothing is left noted for the next deck.
  said = hxtest::capturefd(1, [] { hx::unsetwarn(); }, status);
  for (const std::string& l : said) EXPECT_EQ(l.find("not set"), std::string::npos) << l;
}

// The cards of a list whose real fields the deck keeps: every E, D, F and
// G field kept or mended, an F field under 1P (ten times its value, read
// back under the same factor) as the list made it, the other fields as
// they stand.
TEST(Deckreals, AListKeepsTheRealFieldsOfItsCards) {
  hxtest::Session s;
  int status = 0;
  std::vector<std::string> lines;
  (void)hxtest::capturefd(1, [&] {
    const Fmtval items[] = {hx::hxint{7}, 293.15, 0.3, 1.2345678, 2.0567891e11, std::string_view("text"), 1.2345678};
    hx::fmtlinesto(lines, "(i5,1p,2e10.3,0p,f10.3,g10.3,a5,1p,f10.3)", items, hx::keepfor("test"));
  }, status);
  ASSERT_EQ(lines.size(), 1u);
  // (2.0567891e11 of seven figures in the G field's ten columns: the
  // point moved, 2056789.E5, where 2.05679E11 holds six.)
  EXPECT_EQ(lines[0], "    7    293.15 3.000E-01 1.23456782056789.E5 text    12.346");
  hx::unsetreset();
  hx::figurereset();
}

}  // namespace deckrealstest
