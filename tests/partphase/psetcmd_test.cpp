// "pset": polygon sets of facets of facet surfaces, by lists of (surface,
// facet) pairs and by other sets, through the set operators; members that
// are no facet of a facet surface warned of and skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/polysets.h"
#include "partphase/sets/psetcmd.h"
#include "tests/geometry/blockfix.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;
using Members = std::vector<std::pair<hxint, hxint>>;

struct Pset : hxtest::Srfsession {
  void SetUp() override { fresh(); }
  // A run afresh (what an input error ended leaves nothing behind) with
  // the three surfaces.
  void fresh() {
    hxtest::Session::reset();
    Srfsession::SetUp();
    polysetsreset();
    // Surface 1: two triangles (facet surface, type 24), surface 2: one
    // quadrilateral (type 61), surface 3: a sphere.
    ASSERT_GE(hxtest::putfacets(1, 24, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{1, 2, 3, 3}, {1, 3, 4, 4}}), 0);
    ASSERT_GE(hxtest::putfacets(2, 61, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}}, {{1, 2, 3, 4}}), 0);
    file("sd 3 sp 0 0 0 1 ;\n");
  }
  // The commands, each a line of "pset" operands, from an input file; the
  // output.
  std::string run(const std::string& lines) {
    if (unitisopen(12)) (void)unitclose(12);
    s.input("pset.hx", lines);
    const auto n = std::count(lines.begin(), lines.end(), '\n');
    s.run("", [n] {
      for (long k = 0; k < n; ++k) psetcmd();
    });
    return s.out;
  }
  // The members (surface, facet) in tree order.
  static Members members(std::string_view name) { return psetmembers(psetfind(name)); }
};

TEST_F(Pset, ListsAndSets) {
  struct Case {
    std::string commands;
    Members a;
  };
  const Case cases[] = {
      {"a or l 1 2 2 1 1 2 ;\n", {{1, 2}, {2, 1}}},                       // a pair twice kept once
      {"a = l 1 1 2 1 ;\na - l 1 1 ;\n", {{2, 1}}},
      {"a = l 1 1 1 2 2 1 ;\na ^ l 2 1 1 2 ;\n", {{2, 1}, {1, 2}}},       // in the list's order
      {"a = l 1 1 ;\na rpl l 2 1 ;\n", {{2, 1}}},
      {"a = l 1 1 1 2 ;\nb = l 1 2 2 1 ;\na and s b\n", {{1, 2}}},
      {"a = l 1 1 ;\nb = l 2 1 ;\na U s b\n", {{1, 1}, {2, 1}}},
      {"a = l 1 1 1 2 ;\na - s a\n", {}},                                 // a set less itself
      {"a = l 1 1 ;\na = s never\n", {}},                                 // a set never named: empty
      {"a = l 3 1 1 3 9 1 1 1 ;\n", {{1, 1}}},                           // a sphere, facet 3, surface 9
      // The tree orders by facet, then surface, and is walked entry, left, right.
      {"a or l 2 1 1 2 1 1 ;\n", {{2, 1}, {1, 1}, {1, 2}}},
      // A member of its parent's facet and a smaller surface removed, and
      // the root of two subtrees: the rest stays findable.
      {"a = l 2 1 1 1 1 2 ;\na - l 1 1 ;\na or l 1 1 ;\na - l 1 1 ;\n", {{2, 1}, {1, 2}}},
      {"a = l 2 1 1 1 1 2 ;\na - l 2 1 ;\n", {{1, 1}, {1, 2}}},
      {"a = l 2 1 1 1 1 2 ;\na - l 2 1 ;\na ^ l 1 2 2 1 1 1 ;\n", {{1, 2}, {1, 1}}},
  };
  for (const Case& c : cases) {
    fresh();
    run(c.commands);
    EXPECT_EQ(members("a"), c.a) << c.commands;
  }
}

TEST_F(Pset, TheScratchSetKeepsTheIntersectionAndFreedEntriesAreTakenAgain) {
  run("a = l 1 1 1 2 2 1 ;\nb = l 1 2 2 1 ;\na and s b\n");
  EXPECT_EQ(members("a"), (Members{{1, 2}, {2, 1}}));
  EXPECT_EQ(members("        "), members("a"));
  // Sets are numbered from 2 in the order named: a, then the scratch set
  // of the list's "=" (made for every list), then b.
  EXPECT_EQ(psetfind("a"), 2);
  EXPECT_EQ(psetfind("        "), 3);
  EXPECT_EQ(psetfind("b"), 4);
  const hxint words = walen(wa::polysetmass);
  run("a - l 1 2 2 1 ;\nb = l 1 1 ;\na or l 1 1 1 2 ;\n");
  EXPECT_EQ(walen(wa::polysetmass), words);
  EXPECT_EQ(members("b"), (Members{{1, 1}}));
  EXPECT_EQ(psetcount(psetfind("a")), 2);
}

TEST_F(Pset, WarningsAndErrors) {
  struct Case {
    std::string commands;
    std::string text;
    std::size_t times;
  };
  const Case cases[] = {
      {"a or l 3 1 ;\n", " warning - surface not of polygon type for surface          3", 1},
      {"a or l 1 3 ;\n", " warning - illegal polygon number          3", 1},
      {"a or l 9 1 9 1 9 1 9 1 9 1 9 1 9 1 9 1 9 1 9 1 9 1 9 1 ;\n", " warning - illegal surface number          9", 10},
      {"a + l 1 1 ;\n", " error - +        is an illegal set operator", 1},
      {"a rpl s b\n", " error - rpl      is an illegal set operator", 1},
      {"a or l 1 1 x\n", " error - illegal list item or terminatorx", 1},
      {"a or q\n", " error - q        is an illegal set option", 1},
  };
  for (const Case& c : cases) {
    fresh();
    const std::string out = run(c.commands);
    std::size_t n = 0;
    for (std::size_t at = out.find(c.text); at != std::string::npos; at = out.find(c.text, at + 1)) ++n;
    EXPECT_EQ(n, c.times) << c.commands << out;
  }
}

}  // namespace
