// "tibrk": the pair kept by the node sets' numbers in the tie-break table,
// or the missing name reported (the master's first) with nothing kept.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "merge/conditions/tiebreaks.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

TEST(Tiebreaks, Pairs) {
  struct Case {
    const char* input;
    bool sets;                   // the node sets a (2) and b (3) defined
    std::vector<hxint> table;    // master, slave of each pair kept
    const char* message;
  };
  const Case cases[] = {
      {"a b 0.25\n", true, {2, 3}, ""},
      {"b a 0.25\nb a 0.5\n", true, {3, 2, 3, 2}, ""},
      {"a b 0.25\n", false, {}, " error - node set          a does not exist"},
      {"a a 0.25\n", true, {}, " error - node set          a does not exist"},
      {"x y 0.25\n", true, {}, " error - node set          x does not exist"},
      {"a y 0.25\n", true, {}, " error - node set          y does not exist"},
      {"a b\n", true, {}, ""},
      // A name of eight characters fills the field from its third place.
      {"toplayer y 0.25\n", true, {}, " error - node set   toplayer does not exist"},
  };
  for (const Case& c : cases) {
    hxtest::Session s;
    Meshfixture m;
    Meshfixture::load();
    if (c.sets) {
      hxint n = 0, st = 0;
      nsetfind("a       ", n, st);
      nsetfind("b       ", n, st);
      ASSERT_EQ(n, 3);
    }
    s.run(c.input, [] {
      tiebrkcmd();
      tiebrkcmd();
    });
    const hxint len = walen(wa::tiebreaks);
    ASSERT_EQ(len, 3 * static_cast<hxint>(c.table.size()) / 2) << c.input << s.out;
    for (hxint p = 0; 3 * p < len; ++p) {
      EXPECT_EQ(waint(wa::tiebreaks, 3 * p + 1), c.table[static_cast<std::size_t>(2 * p)]) << c.input;
      EXPECT_EQ(waint(wa::tiebreaks, 3 * p + 2), c.table[static_cast<std::size_t>(2 * p + 1)]) << c.input;
      EXPECT_EQ(wareal(wa::tiebreaks, 3 * p + 3), p == 0 ? 0.25 : 0.5) << c.input;
    }
    if (*c.message != '\0') {
      EXPECT_NE(s.out.find(c.message), std::string::npos) << c.input << s.out;
    }
  }
}

}  // namespace
