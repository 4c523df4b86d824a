// The surfaces attached at a node for its re-projection in the relaxation
// passes: a composite of more than eight members expanded whole, a surface
// named twice listed once, only the records that hold the node.
#include <gtest/gtest.h>

#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/projrelax.h"
#include "geometry/surfaces/surftable.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

void recordsurface(std::array<hxint, 6> box, const Srfentry& e) {
  for (int w = 0; w < 41; ++w) part::precbuf[w] = 0;
  for (int w = 0; w < 6; ++w) part::precbuf[w] = box[static_cast<std::size_t>(w)];
  hxtest::setword(7, e.type);
  for (hxint w = 0; w < srfparmwords; ++w) hxtest::setreal(8 + w, e.p[w]);
  precregion(Regform::box);
  precadd(Plist::surfproj, Sfw::words);
}

TEST(Srfattach, CompositeOfTwelvePlanesNeverOverflows) {
  hxtest::Session s;
  hxtest::setpartlists({1, 5}, {1, 5}, {1, 5});
  hxtest::emptystore();
  srfgrow(12);
  for (hxint n = 1; n <= 12; ++n) srfsetplane(n, {0, 0, static_cast<double>(n)}, {0, 0, 1});
  waensure(wa::compsurf, 12);
  std::int64_t* m = wordptr(wabase(wa::compsurf));
  for (hxint n = 0; n < 12; ++n) m[n] = n + 1;
  Srfentry comp;
  comp.type = stype::composite;
  comp.p[3] = 0.0;
  comp.p[4] = 12.0;
  recordsurface({1, 1, 1, 1, 2, 2}, comp);
  recordsurface({1, 1, 1, 2, 2, 1}, srfentryof(3));  // also a member: listed once
  recordsurface({2, 1, 1, 2, 2, 2}, srfentryof(1));  // does not hold the node
  const hxint i[1] = {1}, j[1] = {3}, k[1] = {1};
  std::vector<Srfentry> list;
  srfattachlist(i, j, k, list);
  ASSERT_EQ(list.size(), 12u);
  for (std::size_t n = 0; n < list.size(); ++n) {
    EXPECT_EQ(list[n].type, stype::plane);
    EXPECT_EQ(list[n].parm(3), static_cast<double>(n + 1));
  }
  const hxint i2[1] = {3};
  srfattachlist(i2, j, k, list);
  EXPECT_EQ(list.size(), 1u);  // only the record of surface 3 holds (3, 3, 1)
}

}  // namespace
