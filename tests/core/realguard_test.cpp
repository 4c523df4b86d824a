// The reals that are no number: refused by the number fields while a deck is
// written, spelt as before outside one.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/realbest.h"
#include "core/realguard.h"
#include "core/textfmt.h"

namespace {

using namespace hx;

// Whether a text spells an infinity or a NaN, as any formatter spells it.
bool spelt(std::string t) {
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t.find("inf") != std::string::npos || t.find("nan") != std::string::npos;
}

// A field of one of the number-field routines, of its width.
template <int w>
std::function<std::string(double)> field(void (*fn)(char*, double)) {
  return [fn](double v) {
    std::string f(w, ' ');
    fn(f.data(), v);
    return f;
  };
}

struct Former {
  const char* name;
  std::function<std::string(double)> make;
};

// Every entry of the core's real fields, the widths of the decks.
const std::vector<Former>& formers() {
  static const std::vector<Former> f = {
      {"realfmt5", field<5>(realfmt5)},      {"realfmt6", field<6>(realfmt6)},
      {"realfmt7", field<7>(realfmt7)},      {"realfmt8", field<8>(realfmt8)},
      {"realfmt8b", field<8>(realfmt8b)},    {"realfmt9", field<9>(realfmt9)},
      {"realfmt10", field<10>(realfmt10)},   {"realfmt12", field<12>(realfmt12)},
      {"realfmt16", field<16>(realfmt16)},   {"realfmt16full", field<16>(realfmt16full)},
      {"realfmt20", field<20>(realfmt20)},   {"expfmt5", field<5>(expfmt5)},
      {"realfmtw", [](double v) { std::string t(20, ' '); realfmtw(14, t.data(), v); return t; }},
      {"realwtext", [](double v) { char t[120]; return std::string(t, static_cast<std::size_t>(realwtext(14, t, v))); }},
      {"fieldf", [](double v) { std::string t(12, ' '); fieldf(t.data(), 12, v, 4); return t; }},
      {"fielde", [](double v) { std::string t(12, ' '); fielde(t.data(), 12, v, 4); return t; }},
      {"fmtf", [](double v) { return fmtf(v, 12, 4); }},
      {"fmte", [](double v) { return fmte(v, 12, 4); }},
      {"fmtpe", [](double v) { return fmtpe(v, 13, 6); }},
      {"fmtg", [](double v) { return fmtg(v, 14, 7); }},
      {"putpe", [](double v) { char t[40]; return std::string(t, putpe(t, v, 13, 6)); }},
      {"realall", [](double v) { return realall(v); }},
      {"keepall", [](double v) { return keepall("1.0", v); }},
  };
  return f;
}

const double nonnumbers[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};

// While a deck is written no field spells one, and each refuses it, the
// value and the field named.
TEST(Realguard, NoFieldSpellsANonNumberOfADeck) {
  (void)realrefusaltake();
  for (const Former& f : formers())
    for (const double v : nonnumbers) {
      std::string t;
      {
        const Realguard guard;
        t = f.make(v);
      }
      EXPECT_FALSE(spelt(t)) << f.name << " wrote \"" << t << "\" of " << v;
      const Realrefusal r = realrefusaltake();
      EXPECT_TRUE(r.any) << f.name << " did not refuse " << v;
      EXPECT_EQ(r.value, std::isnan(v) ? "NaN" : v < 0 ? "-Infinity" : "Infinity") << f.name;
      EXPECT_FALSE(r.field.empty()) << f.name;
      EXPECT_FALSE(realrefused()) << "the refusal taken is cleared";
    }
}

// The first refusal is kept; a finite value is never refused.
TEST(Realguard, TheFirstRefusalIsKept) {
  (void)realrefusaltake();
  {
    const Realguard guard;
    for (const Former& f : formers()) (void)f.make(1.2345678e-160);
    EXPECT_FALSE(realrefused());
    char t[10];
    realfmt10(t, -std::numeric_limits<double>::infinity());
    char u[16];
    realfmt16(u, std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(realrefused());
  }
  const Realrefusal r = realrefusaltake();
  EXPECT_EQ(r.value, "-Infinity");
  EXPECT_EQ(r.field, "a real field of 10 columns");
}

// Outside a deck (the messages) a field spells the value as it did, and
// nothing is refused.
TEST(Realguard, MessagesSpellANonNumber) {
  (void)realrefusaltake();
  EXPECT_FALSE(realguarded());
  EXPECT_TRUE(spelt(fmtpe(std::numeric_limits<double>::quiet_NaN(), 13, 6)));
  char t[10];
  realfmt10(t, std::numeric_limits<double>::infinity());
  EXPECT_TRUE(spelt(std::string(t, 10)));
  EXPECT_FALSE(realrefused());
}

}  // namespace
