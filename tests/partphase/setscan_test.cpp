// The number lists of the merge-phase set commands: a range hands on the
// numbers within what can be named one by one and those beyond each end of
// that as one run, whatever the range's length; a number typed alone is
// handed on as it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <utility>
#include <vector>

#include "core/scratchrec.h"
#include "partphase/sets/setscan.h"
#include "tests/input/exprtest.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

struct Listed {
  std::string handed;  // "3 4 [5..9] ": taken numbers, runs past the names
  Listend end = Listend::abandoned;
};

// The list read from a command file, the numbers above stop refused; with
// runs, the numbers of a range that can be named taken as runs, walked by
// setrunwalk.
Listed listof(const std::string& text, Setrange names, hxint stop = INT64_MAX, bool runs = false) {
  hxtest::Session s;
  Listed l;
  char bad[8];
  const auto take = [&](hxint v) {
    l.handed += std::to_string(v) + " ";
    return v <= stop;
  };
  hxtest::feed(s, text, false, [&] {
    l.end = readsetlist("element number", names, take, [&](hxint from, hxint to) {
      l.handed += "[" + std::to_string(from) + ".." + std::to_string(to) + "] ";
      return true;
    }, bad, runs ? std::function<bool(hxint, hxint)>([&](hxint from, hxint to) { return setrunwalk(from, to, take); })
                 : nullptr);
  });
  return l;
}

TEST(Setscan, RangesHandOnWhatCanBeNamed) {
  struct Case {
    const char* text;
    Setrange names;
    const char* handed;
  };
  const Case cases[] = {
      {"3 1 2 ;", {1, 8}, "3 1 2 "},
      {"2 : 5 ;", {1, 8}, "2 3 4 5 "},
      {"5 : 2 ;", {1, 8}, "5 4 3 2 "},
      {"4 : 4 ;", {1, 8}, "4 "},
      // A number typed alone goes on whatever it names.
      {"20 0 ;", {1, 8}, "20 0 "},
      {"1 : 9223372036854775807 ;", {1, 8}, "1 2 3 4 5 6 7 8 [9..9223372036854775807] "},
      {"9999999999 : 3 ;", {1, 4}, "9999999999 [9999999998..5] 4 3 "},
      {"-9223372036854775807 : 2 ;", {1, 8}, "-9223372036854775807 [-9223372036854775806..0] 1 2 "},
      {"9223372036854775807 : -9223372036854775807 ;", {1, 2},
       "9223372036854775807 [9223372036854775806..3] 2 1 [0..-9223372036854775807] "},
      {"20 : 30 ;", {1, 8}, "20 [21..30] "},
      {"1 : 5 ;", {1, 0}, "1 [2..5] "},
      // An offset of -4 names 1..8 by 5..12.
      {"1 : 20 ;", setrangeof(8, -4), "1 [2..4] 5 6 7 8 9 10 11 12 [13..20] "},
      {"1 : 20 ;", setrangeof(8, INT64_MAX), "1 [2..20] "},
  };
  for (const bool runs : {false, true}) {
    for (const Case& c : cases) {
      const Listed l = listof(c.text, c.names, INT64_MAX, runs);
      EXPECT_EQ(l.handed, c.handed) << c.text << runs;
      EXPECT_EQ(l.end, Listend::semi) << c.text << runs;
    }
    // A number refused ends the list at once.
    for (const char* text : {"1 : 8 ;", "1 : 8 : 2 ;"}) {
      const Listed l = listof(text, {1, 8}, 3, runs);
      EXPECT_EQ(l.handed, "1 2 3 4 ") << text << runs;
      EXPECT_EQ(l.end, Listend::abandoned) << runs;
    }
  }
}

// A run is warned of number by number up to the tenth warning of the
// command and counted whole; with positive it stops before 0.
TEST(Setscan, RunsOfNumbersThatNameNothing) {
  struct Case {
    hxint from, to, before;
    bool positive;
    const char* warned;
    hxint after;
    bool goes;
  };
  const Case cases[] = {
      {9, 11, 0, false, "9 10 11 ", 3, true},
      {5, 20, 3, false, "5 6 7 8 9 10 11 ", 19, true},
      {1, INT64_MAX, 9, false, "1 ", INT64_MAX, true},
      {20, 9999999999, 10, false, "", 10 + 9999999980, true},
      {-3, 3, 0, false, "-3 -2 -1 0 1 2 3 ", 7, true},
      {4, -9, 0, true, "4 3 2 1 ", 4, false},
      {4, -9, 12, true, "", 16, false},
      {0, 5, 0, true, "", 0, false},
      {12, 3, 8, true, "12 11 ", 18, true},
  };
  for (const Case& c : cases) {
    Warnlimit warnings;
    warnings.countmore(c.before);
    std::string warned;
    const bool goes = setwarnrun(c.from, c.to, warnings, c.positive,
                                 [&](hxint v) { warned += std::to_string(v) + " "; });
    EXPECT_EQ(warned, c.warned) << c.from << " .. " << c.to;
    EXPECT_EQ(warnings.count(), c.after) << c.from << " .. " << c.to;
    EXPECT_EQ(goes, c.goes) << c.from << " .. " << c.to;
  }
}

// The bricks handed on are those of the brick file's get-next with the
// orientation check, in number order: a brick measured (mode 1) turned by
// its own measure, one of mode 2 never, the others by the last one measured
// before them (also one that is no element); with only, just the elements
// it names, turned alike, though the bricks passed over are not measured.
TEST(Setscan, BricksTurnedAsGetNextTurnsThem) {
  hxtest::Meshfixture fx;
  fx.block(3, 3, 3, {0, 0, 0}, 1.0, 1);
  hxtest::Meshfixture::load();
  const hxint count = scrstate.br8.count;
  ASSERT_EQ(count, 27);
  for (hxint r = 1; r <= count; ++r) {
    hxint rec[10];
    scrbr8getn(r, rec);
    if (r % 4 == 1) std::swap_ranges(rec, rec + 4, rec + 4);  // inside out
    const hxint mode = r % 3 == 0 ? 1 : r % 7 == 0 ? 2 : r % 4 == 1 ? 1 : 0;
    rec[Br8w::flags] = (rec[Br8w::flags] & 63) | mode << 6;
    if (r == 9) rec[Br8w::mat] = 0;  // measured, but no element
    scrbr8upd(r, rec);
  }
  const Setmesh m = setmesh();
  using Brick = std::pair<hxint, std::vector<hxint>>;
  std::vector<Brick> expected;
  scrbr8rew();
  for (hxint r = 1, number = 0; r <= count; ++r) {
    hxint rec[10], turned = 0;
    scrbr8get(rec, turned, m.x.data(), m.y.data(), m.z.data());
    if (rec[Br8w::mat] > 0) expected.push_back({++number, std::vector<hxint>(rec, rec + 8)});
  }
  bool someturned = false;
  for (const Brick& b : expected) someturned = someturned || b.second[0] > b.second[4];
  EXPECT_TRUE(someturned);
  for (const int step : {1, 2, 5, 13}) {
    std::vector<std::uint8_t> only(expected.size() + 1, 0);
    for (std::size_t q = static_cast<std::size_t>(step); q < only.size(); q += static_cast<std::size_t>(step)) only[q] = 1;
    std::vector<Brick> got, want;
    setelems(2, m, [&](const Setelem& e) { got.push_back({e.number, std::vector<hxint>(e.nodes, e.nodes + 8)}); },
             step == 1 ? nullptr : &only);
    for (const Brick& b : expected)
      if (step == 1 || only[static_cast<std::size_t>(b.first)] != 0) want.push_back(b);
    EXPECT_EQ(got, want) << step;
  }
}

}  // namespace
