// The patches of "smags": elements held together only by nodes that three
// or more elements share, kept when they hold at most the maximum.
#include <gtest/gtest.h>

#include <vector>

#include "partphase/sets/esetcmd.h"

namespace {

using namespace hx;
using Elems = std::vector<std::vector<hxint>>;
using Patches = std::vector<std::vector<hxint>>;

TEST(Esetcmd, Patches) {
  // A strip of three quads sharing edges (nodes of two elements each), and
  // a fan of three quads round node 20.
  const Elems strip = {{1, 2, 5, 4}, {2, 3, 6, 5}, {3, 7, 8, 6}};
  const Elems fan = {{20, 21, 22, 23}, {20, 23, 24, 25}, {20, 25, 26, 21}, {30, 31, 32, 33}};
  struct Case {
    const Elems* elems;
    hxint max;
    Patches want;
  };
  const Case cases[] = {
      {&strip, 1, {{1}, {2}, {3}}},       // an edge of two elements links nothing
      {&fan, 1, {{4}}},                   // the fan is one patch of three
      {&fan, 3, {{1, 2, 3}, {4}}},
      {&fan, 2, {{4}}},
      {&fan, 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(elempatches(*c.elems, c.max), c.want) << c.max;
}

}  // namespace
