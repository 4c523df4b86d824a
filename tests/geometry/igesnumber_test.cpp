// The numbering of the definitions made from IGES entities: the counts since
// the mark, the reservations of surface and curve numbers for entities
// placed more than once, the distinct and further-placement counts, and the
// kind numbers of the reader's new surfaces and planes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igestables.h"
#include "tests/geometry/igesfix.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;

struct Igesnumber : hxtest::Igessession {
  static void load(Igeskind k, int n) {
    for (int i = 0; i < n; ++i) (void)igeskindnext(k);
  }
};

TEST_F(Igesnumber, ReservationsFollowTheEntitiesLoadedSinceTheMark) {
  load(Igeskind::nurbs, 2);  // before the mark: not counted
  igessrfnumset(0);
  igescrvnumset(20);
  igesmark();
  load(Igeskind::nurbs, 3);
  load(Igeskind::surf, 2);
  load(Igeskind::plane, 1);
  load(Igeskind::curve, 4);
  load(Igeskind::group, 1);
  EXPECT_EQ(igesnewcnt(), (std::array<hxint, 6>{3, 2, 4, 1, 1, 6}));
  EXPECT_EQ(igesnumres(4), 6);
  EXPECT_EQ(igestables.nextsrf, 9);
  EXPECT_EQ(igesnumres(2), 9);
  EXPECT_EQ(igestables.nextsrf, 10);
  EXPECT_EQ(igescrvnumres(3), 24);
  EXPECT_EQ(igescrvnumres(2), 26);
  // A new mark starts the surfaces again from the start and what the new
  // mark leaves; the curves continue.
  igesmark();
  load(Igeskind::plane, 2);
  EXPECT_EQ(igesnumres(2), 2);
  EXPECT_EQ(igescrvnumres(2), 27);
  // A start set again drops what is pending.
  igessrfnumset(100);
  EXPECT_EQ(igesnumres(3), 102);
  igessrfnumset(-5);
  EXPECT_EQ(igestables.srfstart, 0);
}

TEST_F(Igesnumber, DistinctEntitiesAndFurtherPlacements) {
  igesfilebegin("n.igs");
  const hxint e = igesdirnew(), f = igesdirnew();
  for (const hxint d : {e, f}) {
    igesdirset(d, igesdw::type, 110);
    (void)igesrecnew(d, 22);
  }
  igestabpush(igescurve, e, 1);
  igestabpush(igescurve, e, 2);
  igestabpush(igescurve, f, 1);
  // p - 1 + D, the distinct entities in array 25 in the order they first
  // appear; an empty stretch writes nothing.
  struct Stretch {
    hxint p, q, result;
    std::vector<hxint> list;
  };
  const Stretch table[] = {{1, 3, 2, {e, f}}, {2, 3, 3, {e, f}}, {3, 3, 3, {f}}, {3, 2, 2, {}}};
  for (const Stretch& t : table) {
    waensuremin(wa::zbuffer, 3);
    for (hxint w = 1; w <= 3; ++w) wasetint(wa::zbuffer, w, -7);
    EXPECT_EQ(igesdistinct(igescurve, t.p, t.q), t.result) << t.p << " " << t.q;
    for (hxint w = 1; w <= 3; ++w) {
      const std::size_t k = static_cast<std::size_t>(w - 1);
      EXPECT_EQ(waint(wa::zbuffer, w), k < t.list.size() ? t.list[k] : -7) << t.p << " " << t.q << " " << w;
    }
  }
  // The reader's new other surfaces and planes: the next kind numbers, the
  // identity transformation.
  double xf[12];
  std::fill(xf, xf + 12, 9.0);
  const hxint s0 = igesdirstate.kindcnt[static_cast<int>(Igeskind::surf)];
  EXPECT_EQ(igesnewsrf(xf), s0 + 1);
  EXPECT_EQ(std::vector<double>(xf, xf + 12), (std::vector<double>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(igesnewsrf(xf), s0 + 2);
  std::fill(xf, xf + 12, 9.0);
  const hxint p0 = igesdirstate.kindcnt[static_cast<int>(Igeskind::plane)];
  EXPECT_EQ(igesnewpln(xf), p0 + 1);
  EXPECT_EQ(xf[10], 1.0);
  EXPECT_EQ(xf[11], 0.0);
  EXPECT_EQ(igesdirstate.kindcnt[static_cast<int>(Igeskind::surf)], s0 + 2);
  EXPECT_EQ(igesinstcount(igescurve, 1, 3), 0);  // no subfigure places them
  hxtest::igessubfig(e, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  // Entity e has three placements, at entries 1 and 2 each.
  EXPECT_EQ(igesinstcount(igescurve, 1, 1), 2);
  EXPECT_EQ(igesinstcount(igescurve, 1, 3), 4);
  EXPECT_EQ(igesinstcount(igescurve, 3, 3), 0);
  EXPECT_EQ(igesinstcount(igesnurbs, 1, 3), 0);
}

}  // namespace
