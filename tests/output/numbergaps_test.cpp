// The warnings of the numbers a deck writes though nothing defines them
// (here the load-curve numbers without points): one a run of numbers, ten
// at most and a closing line with those not printed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/mergedmesh.h"
#include "output/numbergaps.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;

// The warnings said for curves whose pattern gives each number's points
// ('.' none, a digit that many).
std::vector<std::string> said(const std::string& pattern) {
  std::vector<std::int64_t> headers(pattern.size() * Mergedcurves::curvewords, 0);
  for (std::size_t n = 0; n < pattern.size(); ++n)
    headers[n * Mergedcurves::curvewords + Lcw::points - 1] = pattern[n] == '.' ? 0 : pattern[n] - '0';
  Mergedcurves lc;
  lc.count = static_cast<hxint>(pattern.size());
  lc.headers = headers;
  const Gaptexts texts{[](hxint n) { return "one " + std::to_string(n); },
                            [](hxint a, hxint b) { return "run " + std::to_string(a) + " " + std::to_string(b); },
                            [](hxint k) { return "total " + std::to_string(k); }, "numbers"};
  return hxtest::msglines([&] { curvegaps(lc, lc.count, texts); });
}

TEST(Numbergaps, RunsOfNumbersWithoutPoints) {
  using Lines = std::vector<std::string>;
  struct Case {
    std::string pattern;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"2", {}},
      {"2.3", {"one 2"}},
      {"....2", {"run 1 4"}},
      {"1..2.2", {"run 2 3", "one 5"}},
      // A curve numbered 100000 alone: one warning for the 99,999 before it
      // (in the decks, then the refusal of its number).
      {std::string(99999, '.').append("2"), {"run 1 99999"}},
      // Twelve gaps: ten said, the others named before the closing line.
      {".2.2.2.2.2.2.2.2.2.2.2..2",
       {"one 1", "one 3", "one 5", "one 7", "one 9", "one 11", "one 13", "one 15", "one 17", "one 19",
        " warning   the same for numbers 21, 23 and 24", "total 12, 2 not printed"}},
      // A thousand gaps: ten said, ten more named, the others counted.
      {[] {
         std::string p;
         for (int k = 0; k < 1000; ++k) p += ".2";
         return p;
       }(),
       {"one 1", "one 3", "one 5", "one 7", "one 9", "one 11", "one 13", "one 15", "one 17", "one 19",
        " warning   the same for numbers 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, and 980 others from 41 to 1999",
        "total 1000, 990 not printed"}},
  };
  for (const Case& c : cases) EXPECT_EQ(said(c.pattern), c.lines) << c.pattern;
}

}  // namespace
