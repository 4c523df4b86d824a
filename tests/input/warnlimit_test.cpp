// The messages of one kind given many times: ten printed, every one
// counted; those that name a number named once a number, the numbers past
// the tenth in the line before the closing line, a thousand of them in no
// more lines than eleven.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "input/warnlimit.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;
using Lines = std::vector<std::string>;

// The lines printed while f gives its messages to one Warnlimit, closed
// with the line "total" and the count; and the warnings the run counted.
Lines said(const std::function<void(Warnlimit&)>& f, hxint& counted) {
  Session s;
  s.input("f.hx", "");
  s.run("", [&] {
    Warnlimit w;
    f(w);
    w.close("total " + std::to_string(w.count()));
  });
  counted = runcounts.warnings;
  Lines out;
  for (std::size_t at = 0, end; (end = s.out.find('\n', at)) != std::string::npos; at = end + 1)
    out.push_back(s.out.substr(at, end - at));
  return out;
}

// Each message names number n (a line "n N") of kind "materials".
std::function<void(Warnlimit&)> numbered(const std::vector<hxint>& numbers) {
  return [numbers](Warnlimit& w) {
    for (const hxint n : numbers) w.warn(n, "materials", "n " + std::to_string(n));
  };
}

std::vector<hxint> repeated(hxint n, int times) { return std::vector<hxint>(static_cast<std::size_t>(times), n); }

std::vector<hxint> operator+(std::vector<hxint> a, const std::vector<hxint>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Lines lines(const std::string& prefix, int first, int last, int step = 1) {
  Lines l;
  for (int k = first; k <= last; k += step) l.push_back(prefix + std::to_string(k));
  return l;
}

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(Warnlimit, TenPrintedEveryOneCounted) {
  struct Case {
    const char* what;
    std::function<void(Warnlimit&)> give;
    Lines out;
    hxint counted;
  };
  std::vector<hxint> thousand;
  for (hxint k = 0; k < 1000; ++k) thousand.push_back(1 + 2 * k);
  std::vector<hxint> wide;
  for (hxint k = 0; k < 30; ++k) wide.push_back(9223372036854775807 - 2 * k);
  const Case cases[] = {
      // Plain messages: ten are printed and no closing line; the eleventh
      // is counted and named in the closing line.
      {"ten", [](Warnlimit& w) { for (int k = 1; k <= 10; ++k) w.warn("m " + std::to_string(k)); },
       lines("m ", 1, 10), 10},
      {"eleven", [](Warnlimit& w) { for (int k = 1; k <= 11; ++k) w.warn("m " + std::to_string(k)); },
       lines("m ", 1, 10) + Lines{"total 11, 1 not printed"}, 11},
      // Number 2 many times, then 3: both named, the repeats counted.
      {"repeats", numbered(repeated(2, 12) + repeated(3, 3)), {"n 2", "n 3", "total 15, 13 not printed"}, 15},
      // Ten numbers, each twice: named once each, no number past the cap.
      {"ten numbers", numbered([] {
         std::vector<hxint> v;
         for (hxint k = 1; k <= 10; ++k) v.insert(v.end(), {k, k});
         return v;
       }()),
       lines("n ", 1, 10) + Lines{"total 20, 10 not printed"}, 20},
      // Past the tenth number, the others in runs in increasing order (a
      // run of two as its two numbers), each once however often met.
      {"runs", numbered(std::vector<hxint>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 40, 12, 13, 14, 12, 30, 31, 13, -5}),
       lines("n ", 1, 10) + Lines{" warning   the same for materials -5, 12 to 14, 30, 31 and 40", "total 19, 9 not printed"},
       19},
      // A thousand numbers: ten named, ten more listed, the others counted
      // with their range.
      {"a thousand", numbered(thousand),
       lines("n ", 1, 19, 2) +
           Lines{" warning   the same for materials 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, and 980 others from 41 to 1999",
                 "total 1000, 990 not printed"},
       1000},
      // Numbers of 19 digits: the list goes on in a line that continues it.
      {"wide", numbered(wide), [&] {
         Lines l;
         for (std::size_t k = 0; k < 10; ++k) l.push_back("n " + std::to_string(wide[k]));
         l.push_back(" warning   the same for materials 9223372036854775749, 9223372036854775751, 9223372036854775753, "
                     "9223372036854775755, 9223372036854775757, 9223372036854775759, 9223372036854775761, "
                     "9223372036854775763, 9223372036854775765, 9223372036854775767,");
         l.push_back(" warning   and 10 others from 9223372036854775769 to 9223372036854775787");
         l.push_back("total 30, 20 not printed");
         return l;
       }(),
       30},
      // A set's name: each name once, the others in increasing order.
      {"names", [](Warnlimit& w) {
         for (const char* name : {"b", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "m  ", "k", "l", "k"})
           if (w.take(name, "side sets")) Warnlimit::say(std::string("s ") + name);
       },
       Lines{"s b", "s a", "s c", "s d", "s e", "s f", "s g", "s h", "s i", "s j",
             " warning   the same for side sets k, l and m", "total 15, 5 not printed"},
       15},
      // Plain and numbered messages in one: ten of each kind printed.
      {"mixed", [](Warnlimit& w) {
         for (int k = 1; k <= 12; ++k) {
           w.warn("m " + std::to_string(k));
           w.warn(k, "materials", "n " + std::to_string(k));
         }
       },
       [] {
         Lines l;
         for (int k = 1; k <= 10; ++k) l.insert(l.end(), {"m " + std::to_string(k), "n " + std::to_string(k)});
         return l + Lines{" warning   the same for materials 11 and 12", "total 24, 4 not printed"};
       }(),
       24},
  };
  for (const Case& c : cases) {
    hxint counted = 0;
    EXPECT_EQ(said(c.give, counted), c.out) << c.what;
    EXPECT_EQ(counted, c.counted) << c.what;
  }
}

// The runs of a deck that writes every number to the highest (Numbergaps):
// each run counted as one message, the runs past the tenth listed.
TEST(Warnlimit, RunsListedPastTheTenth) {
  hxint counted = 0;
  const Lines out = said(
      [](Warnlimit& w) {
        for (hxint k = 0; k < 12; ++k)
          if (w.takerun(10 * k + 1, 10 * k + 5, "load curves")) Warnlimit::say("r " + std::to_string(10 * k + 1));
      },
      counted);
  const Lines want = lines("r ", 1, 91, 10) +
                     Lines{" warning   the same for load curves 101 to 105 and 111 to 115", "total 12, 2 not printed"};
  EXPECT_EQ(out, want);
  EXPECT_EQ(counted, 12);
}

}  // namespace
