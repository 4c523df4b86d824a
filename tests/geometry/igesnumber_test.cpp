// The numbering of the definitions made from IGES entities: the counts since
// the mark, the reservations of surface and curve numbers for entities
// placed more than once, and the distinct and further-placement counts.
#include <gtest/gtest.h>

#include <array>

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
  EXPECT_EQ(igesdistinct(igescurve, 1, 3), 2);
  EXPECT_EQ(igesdistinct(igescurve, 2, 3), 3);
  EXPECT_EQ(igesdistinct(igescurve, 3, 2), 2);
  EXPECT_EQ(igesinstcount(igescurve, 1, 3), 0);  // no subfigure places them
  hxtest::igessubfig(e, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  // Entity e has three placements, at entries 1 and 2 each.
  EXPECT_EQ(igesinstcount(igescurve, 1, 1), 2);
  EXPECT_EQ(igesinstcount(igescurve, 1, 3), 4);
  EXPECT_EQ(igesinstcount(igescurve, 3, 3), 0);
  EXPECT_EQ(igesinstcount(igesnurbs, 1, 3), 0);
}

}  // namespace
