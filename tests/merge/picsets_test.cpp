// The pictures' views of the named sets, as the merge phase registers them:
// a name that no set has gives no members and makes no set; a set that
// exists gives its members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types.h"
#include "geometry/surfaces/fsetsurf.h"
#include "graphics/wireframe/setviews.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/meshfixture.h"

namespace picsetstest {

using namespace hx;

TEST(Picsets, APictureMakesNoSetForANameNoSetHas) {
  hxtest::Meshfixture mf;
  const std::string none = "nosuch  ";
  EXPECT_TRUE(setviews().nsetmembers(none).empty());
  EXPECT_TRUE(setviews().fsetmembers(none, 1).empty());
  std::vector<hxint> nodes, sizes;
  fsetfaces(none, nodes, sizes);
  EXPECT_TRUE(sizes.empty());
  EXPECT_EQ(nsetlookup(none), 0);
  EXPECT_EQ(fsetlookup(none), 0);
  // A set that exists: its members.
  hxint n = 0, status = 0;
  nsetfind("some    ", n, status);
  nsetadd(n, 7);
  EXPECT_EQ(setviews().nsetmembers("some    "), std::vector<hxint>{7});
}

}  // namespace picsetstest
