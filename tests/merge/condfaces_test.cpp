// The faces of the condition display: the six faces of each listed brick
// from its smallest node, a face two listed bricks share left out, a brick
// listed twice taken once.
#include <gtest/gtest.h>

#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "merge/condfaces.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

TEST(Condfaces, SharedFacesLeftOut) {
  struct Case {
    std::vector<hxint> bricks;
    hxint faces;
  };
  const Case cases[] = {{{1, 2}, 10}, {{2, 2}, 6}, {{1}, 6}, {{3}, 0}, {{}, 0}};
  for (const Case& c : cases) {
    hxtest::Session s;
    Meshfixture m;
    m.block(2, 1, 1, {0, 0, 0}, 1.0, 1);
    Meshfixture::load();
    EXPECT_EQ(elemfaces(c.bricks), c.faces);
  }
  hxtest::Session s;
  Meshfixture m;
  m.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
  Meshfixture::load();
  ASSERT_EQ(elemfaces({1}), 6);
  // Face 1 of the brick (corners 1, 4, 3, 2 of nodes 1, 2, 4, 3) from its
  // smallest node.
  std::vector<hxint> first;
  for (hxint w = 1; w <= 5; ++w) first.push_back(waint(wa::brickhilite, w));
  EXPECT_EQ(first, (std::vector<hxint>{1, 1, 3, 4, 2}));
}

}  // namespace
