// The shared element selection over a walk of measured elements: an
// element in range drops the nearest candidates of every polygon size, and
// the counting pass counts exactly the faces the writing pass writes (a
// face of collapsed corners left out of both).
#include <gtest/gtest.h>

#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "partphase/pictures/elmselect.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

Qualelem solid(hxint n, hxint form, double v, hxint first) {
  Qualelem e;
  qualbegin(e, Qualelem::Kind::solid, n);
  e.linear = n == 8;
  e.form = form;
  for (hxint a = 0; a < n; ++a) e.nodes[a] = first + a;
  qualadd(e, v);
  return e;
}

// Both passes over elems with array 86 sized between them; the counts of
// each pass.
std::vector<hxint> select(const std::vector<Qualelem>& elems, double min, double max) {
  const Elmrun run{1, Qualphase::merge, false, [&](const Qualvisit& visit) {
                     for (const Qualelem& e : elems) visit(e);
                   }};
  hxint count[3] = {};
  elmselect(run, min, max, 1, count);
  std::vector<hxint> out{count[0], count[1], count[2]};
  waensure(wa::specpoly, 4 * count[0] + 8 * count[1] + 12 * count[2]);
  elmselect(run, min, max, 2, count);
  out.insert(out.end(), {count[0], count[1], count[2]});
  return out;
}

TEST(Elmselect, InRangeDropsCandidatesOfEverySize) {
  hxtest::Session s;
  // A linear brick near the range, then a 20-node brick inside it: only
  // the 20-node brick's six 8-word faces stay.
  EXPECT_EQ(select({solid(8, 8, 3.0, 1), solid(20, 20, 2.0, 101)}, 1.5, 2.5),
            (std::vector<hxint>{0, 6, 0, 0, 6, 0}));
  // The other way round: the linear brick's faces alone.
  EXPECT_EQ(select({solid(20, 20, 3.0, 101), solid(8, 8, 2.0, 1)}, 1.5, 2.5),
            (std::vector<hxint>{6, 0, 0, 6, 0, 0}));
}

TEST(Elmselect, CountsWhatItWrites) {
  hxtest::Session s;
  // Record nodes 3 = 4 and 7 = 8: the face 3-4-8-7 has two corners left.
  Qualelem e = solid(8, 8, 1.0, 1);
  e.nodes[3] = 3;
  e.nodes[7] = 7;
  EXPECT_EQ(select({e}, 0.0, 2.0), (std::vector<hxint>{5, 0, 0, 5, 0, 0}));
  ASSERT_EQ(walen(wa::specpoly), 20);
  for (hxint w = 1; w <= 20; ++w) EXPECT_GT(waint(wa::specpoly, w), 0) << w;
}

}  // namespace
