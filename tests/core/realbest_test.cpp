// The best form of a real in a field: the figures a width holds, against
// every form a reader takes, and the formatters' own texts kept where they
// hold the value as nearly.
#include "core/realbest.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <pmmintrin.h>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"

namespace hx {
namespace {

std::string best(int w, double v, Realform form) {
  char t[48];
  const int n = realbest(t, w, v, form);
  return std::string(t, static_cast<std::size_t>(n));
}

// The nearest any text of at most w characters comes to v among every form
// the readers take, made here from the rule of a real: the figures of v
// rounded to each count, the point before, among or after them (with
// zeros after it or before it where it stands beyond them, and the zero
// before a point that comes first), and the power that puts them at their
// place written every way the form's readers take ("E-05", "E-5", "e-5",
// "E+5", "E5", and with noletter "-5", "+5"), or none where it is 0.
double nearest(int w, double v, Realform form) {
  double err = HUGE_VAL;
  auto consider = [&](const std::string& s) {
    if (static_cast<int>(s.size()) <= w) {
      const double r = fieldvalue(s);
      if (!std::isnan(r)) err = std::min(err, std::fabs(r - v));
    }
  };
  const std::string sign = v < 0 ? "-" : "";
  // The fixed form at each count of decimals (a value too small for them
  // its zero: "-.0").
  for (int p = 0; p <= 20; ++p) {
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, p);
    std::string s(buf, r.ptr);
    if (p == 0) s += '.';
    consider(s);
    if (s.rfind("0.", 0) == 0) consider(s.substr(1));
    if (s.rfind("-0.", 0) == 0) consider("-" + s.substr(2));
  }
  for (int k = 1; k < w && k <= 20; ++k) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, k - 1);
    const std::string s(buf, r.ptr);
    const auto e = s.find('e');
    std::string digits;
    for (std::size_t c = 0; c < e; ++c)
      if (s[c] != '.') digits += s[c];
    const int x = std::stoi(s.substr(e + 1));
    // z zeros after a leading point, or q figures before the point (q above
    // k: zeros up to it).
    for (int z = 0; z <= 3; ++z) {
      for (int q = 0; q <= (z > 0 ? 0 : k + 3); ++q) {
        std::string mant;
        if (q <= k) mant = digits.substr(0, static_cast<std::size_t>(q)) + "." + std::string(z, '0') + digits.substr(q);
        else mant = digits + std::string(static_cast<std::size_t>(q - k), '0') + ".";
        const int power = x - q + 1 + z;
        for (const std::string& m : {mant, mant[0] == '.' ? "0" + mant : std::string()}) {
          if (m.empty()) continue;
          if (power == 0) consider(sign + m);
          const std::string a = std::to_string(std::abs(power));
          const std::string minus = power < 0 ? "-" : "";
          for (const char* letter : {"E", "e"}) {
            consider(sign + m + letter + minus + a);
            consider(sign + m + letter + (power < 0 ? "-" : "+") + a);
            if (a.size() == 1) consider(sign + m + letter + (power < 0 ? "-0" : "+0") + a);
          }
          if (form == Realform::noletter) consider(sign + m + (power < 0 ? "-" : "+") + a);
        }
      }
    }
  }
  return err;
}

// The powers of ten of the values tried: each from -12 to 12, and those
// about each length of the power's text (its one, two and three digits:
// 9, 10, 99, 100 and on to the double's last), of both signs.
std::vector<int> powerstried() {
  std::vector<int> p;
  for (int x = -12; x <= 12; ++x) p.push_back(x);
  for (const int edge : {10, 100}) {
    for (int d = -2; d <= 2; ++d) {
      p.push_back(edge + d);
      p.push_back(-edge + d);
    }
  }
  for (const int x : {-307, -300, -299, 299, 300, 307}) p.push_back(x);
  return p;
}

TEST(Realbest, EachWidthHoldsWhatAnyFormCould) {
  std::mt19937_64 rng(20270103);
  std::uniform_real_distribution<double> mant(1.0, 10.0);
  const std::vector<int> powers = powerstried();
  std::uniform_int_distribution<std::size_t> power(0, powers.size() - 1);
  for (int w = 5; w <= 20; ++w) {
    for (Realform form : {Realform::letter, Realform::noletter}) {
      for (int k = 0; k < 400; ++k) {
        double v = mant(rng) * std::pow(10.0, powers[power(rng)]);
        if (k % 2 == 1) v = -v;
        const std::string s = best(w, v, form);
        if (s.empty()) {  // no form of a point fits: "-2.E11" in 5 columns
          ASSERT_EQ(nearest(w, v, form), HUGE_VAL) << w << " " << v;
          continue;
        }
        ASSERT_LE(static_cast<int>(s.size()), w) << s;
        ASSERT_NE(s.find('.'), std::string::npos) << s;
        const double r = fieldvalue(s);
        ASSERT_EQ(std::fabs(r - v), nearest(w, v, form)) << "w " << w << " v " << v << " wrote " << s;
        if (form == Realform::letter) {
          ASSERT_TRUE(s.find_first_of("+-", 1) == std::string::npos || s.find('E') != std::string::npos) << s;
        }
      }
    }
  }
}

TEST(Realbest, TheFieldsOfTheDecks) {
  struct Row {
    int w;
    double v;
    Realform form;
    const char* text;
  };
  const Row rows[] = {
      {8, 1.6667e-5, Realform::noletter, "1.6667-5"},
      {8, 1.23456e7, Realform::noletter, "1.2346+7"},
      {8, 2.0567891e11, Realform::noletter, "20568.+7"},
      {8, -2.0567891e11, Realform::noletter, "-2057.+8"},
      {8, 5.4204641e-10, Realform::noletter, ".54205-9"},
      {8, 5.4204641e-10, Realform::letter, "5.42E-10"},
      {16, 1.2345678901234e-300, Realform::noletter, "1.2345678901-300"},
      {10, 1.2345678e-5, Realform::letter, "1.23457E-5"},
      {10, 2.0567891e11, Realform::letter, "2056789.E5"},
      {7, 0.012345678, Realform::letter, ".012346"},
      {10, 293.15, Realform::letter, "293.15"},
      {10, -1.2345678e8, Realform::letter, "-1.23457E8"},
      {8, 0.3, Realform::noletter, ".3"},
      {8, 0.0, Realform::noletter, "0.0"},
      {13, 1234.5678, Realform::letter, "1234.5678"},
  };
  for (const Row& r : rows) {
    const std::string s = best(r.w, r.v, r.form);
    EXPECT_EQ(s, r.text) << r.w << " " << r.v;
  }
  EXPECT_EQ(realbest(nullptr, 8, std::nan(""), Realform::letter), 0);
}

TEST(Realbest, FieldValueReadsEveryExponentSpelling) {
  EXPECT_EQ(fieldvalue(" 1.5-07 "), 1.5e-7);
  EXPECT_EQ(fieldvalue("1.5D-07"), 1.5e-7);
  EXPECT_EQ(fieldvalue("-.5+3"), -500.0);
  EXPECT_EQ(fieldvalue("2.05679E11"), 2.05679e11);
  EXPECT_EQ(fieldvalue("7."), 7.0);
  EXPECT_TRUE(std::isnan(fieldvalue("    ")));
  EXPECT_TRUE(std::isnan(fieldvalue("NULL")));
  EXPECT_TRUE(std::isnan(fieldvalue("1.2.3")));
}

// The cheap keep of the node coordinates' paths makes what keepfigures
// makes of the formatters' texts, reading nothing back, and bounds the error
// of what it keeps.
TEST(Keepfigures, TheNodesKeepAsTheCardsDo) {
  std::mt19937_64 rng(20270104);
  std::uniform_real_distribution<double> mant(1.0, 10.0);
  std::uniform_int_distribution<int> power(-13, 13);
  struct Former {
    void (*put)(char*, double);
    int w;
    Realform form;
  };
  // E10.3, the GEMINI node cards' field: a round value's "0.100E+02" is kept.
  auto e103 = [](char* f, double v) { std::memcpy(f, fmte(v, 10, 3).data(), 10); };
  const Former formers[] = {
      {realfmt8, 8, Realform::noletter}, {realfmt10, 10, Realform::letter}, {e103, 10, Realform::letter}};
  for (const Former& fm : formers) {
    for (int k = 0; k < 4000; ++k) {
      double v = mant(rng) * std::pow(10.0, power(rng));
      if (k % 4 == 1) v = -v;
      if (k % 4 == 2) v = std::round(v * 1000.0) / 1000.0;  // round values, which keep their text
      char f[16], g[16];
      fm.put(f, v);
      std::memcpy(g, f, sizeof f);
      const double bound = keepfinest(f, fm.w, v, fm.form);
      keepfigures(g, fm.w, v, fm.form);
      // The two differ only where their texts lie as near as a double tells
      // (3385575.205 as 3385575.2 or 3385575.21 in ten columns).
      const double ef = std::fabs(fieldvalue(std::string_view(f, fm.w)) - v),
                   eg = std::fabs(fieldvalue(std::string_view(g, fm.w)) - v);
      if (std::string(f, fm.w) != std::string(g, fm.w)) {
        ASSERT_LE(std::fabs(ef - eg), 4 * std::numeric_limits<double>::epsilon() * std::fabs(v))
            << fm.w << " " << v << " " << std::string(f, fm.w) << " " << std::string(g, fm.w);
      }
      if (v != 0.0) {
        ASSERT_LE(ef / std::fabs(v), bound) << v;
      }
    }
  }
}

TEST(Keepfigures, RoundTextsStayAndCutOnesGo) {
  // The formatters' own texts of round values stay byte for byte.
  for (double v : {0.3, 2.1e11, 1e-5, 100.0, -7.5, 0.0, 1.0e-12, 7853.46}) {
    for (auto put : {realfmt8, realfmt10}) {
      const int w = put == realfmt8 ? 8 : 10;
      char f[16], g[16];
      put(f, v);
      std::memcpy(g, f, 16);
      keepfigures(g, w, v, w == 8 ? Realform::noletter : Realform::letter);
      EXPECT_EQ(std::string(f, w), std::string(g, w)) << v;
    }
  }
  // A cut text gives way to the best form, right-aligned as it was.
  char f[10];
  realfmt10(f, 1.2345678e-5);
  EXPECT_EQ(std::string(f, 10), " 0.0000123");
  const double err = keepfigures(f, 10, 1.2345678e-5, Realform::letter);
  EXPECT_EQ(std::string(f, 10), "1.23457E-5");
  EXPECT_LT(err, 5e-6);
  char g[8];
  realfmt8(g, 1.6667e-5);
  keepfigures(g, 8, 1.6667e-5, Realform::noletter);
  EXPECT_EQ(std::string(g, 8), "1.6667-5");
  // Left-aligned text stays left-aligned.
  char h[10];
  std::memcpy(h, "1.999E+11 ", 10);
  keepfigures(h, 10, 1.9994798e11, Realform::letter);
  EXPECT_EQ(std::string(h, 10), "1.99948E11");
  std::memcpy(h, "0.12      ", 10);
  keepfigures(h, 10, 0.1234, Realform::letter);
  EXPECT_EQ(std::string(h, 10), ".1234     ");
  // A power without its letter is no number to the letter form's readers.
  char m[10];
  std::memcpy(m, "-1.235-300", 10);
  keepfigures(m, 10, -1.2345678e-300, Realform::letter);
  EXPECT_EQ(std::string(m, 10), "-1.23E-300");
  std::memcpy(m, "-1.235-300", 10);
  keepfigures(m, 10, -1.235e-300, Realform::noletter);
  EXPECT_EQ(std::string(m, 10), "-1.235-300");
  // What no form can hold comes back as its error.
  char k[5];
  std::memcpy(k, "*****", 5);
  EXPECT_EQ(keepfigures(k, 5, 1.2345678e-300, Realform::letter), 1.0);
}

// Every fixed-column formatter of the decks, its field then given to
// keepfigures as the writers give it, over values of seven figures from
// 1e-12 to 1e12 of both signs: the field reads back as near the value as the
// best form of its width does, the error keepfigures returns is what the
// field holds, and a formatter's text as near as that is kept byte for byte.
TEST(Keepfigures, EveryFormatterHoldsTheBestFormOfItsWidth) {
  struct Put {
    const char* name;
    void (*put)(char*, double);
    int w;
  };
  const Put puts[] = {{"realfmt5", realfmt5, 5},   {"realfmt6", realfmt6, 6},   {"realfmt7", realfmt7, 7},
                      {"realfmt8", realfmt8, 8},   {"realfmt8b", realfmt8b, 8}, {"realfmt9", realfmt9, 9},
                      {"realfmt10", realfmt10, 10}, {"realfmt12", realfmt12, 12}, {"realfmt16", realfmt16, 16},
                      {"realfmt16full", realfmt16full, 16}, {"realfmt20", realfmt20, 20}};
  std::mt19937_64 rng(156);
  std::uniform_real_distribution<double> mant(1.0, 10.0);
  const std::vector<int> powers = powerstried();
  std::uniform_int_distribution<std::size_t> power(0, powers.size() - 1);
  for (const Put& p : puts) {
    for (Realform form : {Realform::letter, Realform::noletter}) {
      for (int k = 0; k < 300; ++k) {
        double v = std::stod(std::to_string(mant(rng)).substr(0, 8)) * std::pow(10.0, powers[power(rng)]);
        if (k % 2 == 1) v = -v;
        char f[24], own[24];
        p.put(f, v);
        std::memcpy(own, f, sizeof f);
        const double err = keepfigures(f, p.w, v, form);
        const std::string b = best(p.w, v, form);
        const std::string kept(f, static_cast<std::size_t>(p.w));
        const double got = fieldvalue(kept);
        const std::string mine(own, static_cast<std::size_t>(p.w));
        // A power without its letter ("6.4-300") is no number to the
        // letter form's readers.
        const bool letterless = form == Realform::letter && mine.find_first_of("+-", mine.find_first_of("0123456789.")) !=
                                                                std::string::npos && mine.find('E') == std::string::npos;
        const double near = letterless ? std::nan("") : fieldvalue(mine);
        if (b.empty()) {  // no form of a point fits: the formatter's own text stays, held as it reads
          ASSERT_EQ(kept, mine) << p.name << " " << v;
          EXPECT_EQ(err, std::isnan(near) ? 1.0 : std::fabs(near - v) / std::fabs(v)) << p.name << " " << v;
          continue;
        }
        const double bound = std::fabs(fieldvalue(b) - v);
        ASSERT_LE(std::fabs(got - v), bound) << p.name << " " << v << " kept '" << kept << "', the best " << b;
        ASSERT_DOUBLE_EQ(err, std::fabs(got - v) / std::fabs(v)) << p.name << " " << v << " '" << kept << "'";
        if (!std::isnan(near) && std::fabs(near - v) <= bound) {
          ASSERT_EQ(kept, mine) << p.name << " " << v;
        }
      }
    }
  }
}

// The run flushes denormal numbers to zero (main's start-up), and the
// errors of the texts of a value near 1e-300 are denormal: a field of a
// three-digit power still takes the best form, not the formatter's
// eight figures.
TEST(Keepfigures, ThreeDigitPowersWhereDenormalsFlush) {
  const unsigned int csr = _mm_getcsr();
  _mm_setcsr(csr | _MM_FLUSH_ZERO_ON | _MM_DENORMALS_ZERO_ON);
  char f[16];
  realfmt16(f, 1.2345678901234e-300);
  const std::string given(f, 16);
  const double err = keepfigures(f, 16, 1.2345678901234e-300, Realform::noletter);
  _mm_setcsr(csr);
  EXPECT_EQ(given, "   1.2345679-300");
  EXPECT_EQ(std::string(f, 16), "1.2345678901-300");
  EXPECT_LT(err, 1e-10);
}

TEST(Realall, EveryFigureOfTheDouble) {
  EXPECT_EQ(realall(1.65e-5), "1.65E-05");
  EXPECT_EQ(realall(1e-5), "0.00001");
  EXPECT_EQ(realall(293.15), "293.15");
  EXPECT_EQ(realall(2.0567891e11), "2.0567891E+11");
  EXPECT_EQ(realall(0.3), "0.3");
  EXPECT_EQ(realall(-1.2345678e-8), "-1.2345678E-08");
  EXPECT_EQ(realall(3e20), "3.0E+20");
  EXPECT_EQ(realall(0.0), "0.0");
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> mant(-10.0, 10.0);
  std::uniform_int_distribution<int> power(-20, 20);
  for (int k = 0; k < 2000; ++k) {
    const double v = mant(rng) * std::pow(10.0, power(rng));
    const std::string s = realall(v);
    ASSERT_EQ(fieldvalue(s), v) << s;
    ASSERT_NE(s.find('.'), std::string::npos) << s;
  }
  EXPECT_EQ(keepall("0.00001", 1e-5), "0.00001");
  EXPECT_EQ(keepall("0.000017", 1.65e-5), "1.65E-05");
  EXPECT_EQ(keepall("2.06E+11", 2.0567891e11), "2.0567891E+11");
}

}  // namespace
}  // namespace hx
