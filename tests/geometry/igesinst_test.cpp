// The placements of IGES entities through subfigure definitions and
// instances: one per chain, composed inner definition first, and the walk
// stopped by its item list and its output.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "geometry/iges/igesdir.h"
#include "geometry/iges/igesinst.h"
#include "geometry/iges/igestables.h"
#include "tests/geometry/igesfix.h"
#include "tests/geometry/srfsession.h"

namespace {

using namespace hx;

struct Igesinst : hxtest::Igessession {
  hxint curve = 0;  // the entity placed: curve entry 1
  void SetUp() override {
    hxtest::Igessession::SetUp();
    igesfilebegin("sub.igs");
    curve = igesdirnew();
    igesdirset(curve, igesdw::type, 110);
    (void)igesrecnew(curve, 22);
    igestabpush(igescurve, curve, 1);
  }
  static hxint entity(hxint type, hxint len) {
    const hxint e = igesdirnew();
    igesdirset(e, igesdw::type, type);
    (void)igesrecnew(e, len);
    return e;
  }
  // A definition of the members; an instance of def at t with scale s.
  static hxint def(const std::vector<hxint>& members) {
    const hxint d = entity(308, 20 + static_cast<hxint>(members.size()));
    igesparsetint(igesrecof(d), 16, static_cast<hxint>(members.size()));
    for (std::size_t k = 0; k < members.size(); ++k)
      igesparsetint(igesrecof(d), 17 + static_cast<hxint>(k), members[k]);
    return d;
  }
  static hxint inst(hxint d, std::array<double, 3> t, double s) {
    const hxint i = entity(408, 22);
    igesparsetint(igesrecof(i), 14, d);
    for (int c = 0; c < 3; ++c) igesparsetreal(igesrecof(i), 15 + c, t[static_cast<std::size_t>(c)]);
    igesparsetreal(igesrecof(i), 18, s);
    geometry::igesdirstate.instances = 1;
    return i;
  }
  // Entity e placed by a 124 of the matrix rows (R11 R12 R13 T1 R21 ...).
  static void placed(hxint e, const std::array<double, 12>& m) {
    const hxint x = entity(124, 16);
    for (int k = 0; k < 12; ++k) igesparsetreal(igesrecof(x), 2 + k, m[static_cast<std::size_t>(k)]);
    igesdirset(e, igesdw::xform, x);
  }
  static std::vector<Igesplace> run(hxint& st, hxint capacity = igesinstitems, hxint outcap = igesinstplaces) {
    std::vector<Igesplace> p{{1}};
    st = igesinstances(1, igescurve, capacity, outcap, p);
    return p;
  }
};

TEST_F(Igesinst, ChainsGiveTheirComposedPlacements) {
  hxint st = 1;
  EXPECT_TRUE(run(st).empty());  // no instance read
  EXPECT_EQ(st, igesinstst::ok);
  const hxint d = def({curve});
  const hxint other = def({99});
  inst(other, {7, 7, 7}, 1);
  inst(d, {1, 2, 3}, 2);
  inst(d, {0, 0, 5}, 0);  // scale 0 leaves the matrix
  std::vector<Igesplace> p = run(st);
  EXPECT_EQ(st, igesinstst::ok);
  EXPECT_EQ(p, (std::vector<Igesplace>{{1, 2, 3, 2, 0, 0, 0, 2, 0, 0, 0, 2}, {0, 0, 5, 1, 0, 0, 0, 1, 0, 0, 0, 1}}));
  // The errors of the arguments.
  std::vector<Igesplace> q;
  EXPECT_EQ(igesinstances(0, igescurve, 100, 100, q), igesinstst::badentry);
  EXPECT_EQ(igesinstances(2, igescurve, 100, 100, q), igesinstst::badentry);
  EXPECT_EQ(igesinstances(1, 5, 100, 100, q), igesinstst::badkind);
}

TEST_F(Igesinst, NestedDefinitionsApplyTheInnerOneFirst) {
  // The inner definition turns a quarter about z and moves by (1, 0, 0);
  // the outer moves by (0, 10, 0); the instance by (0, 0, 100).
  const hxint inner = def({curve});
  placed(inner, {0, -1, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0});
  const hxint outer = def({inner});
  placed(outer, {1, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1, 0});
  inst(outer, {0, 0, 100}, 1);
  hxint st = 1;
  const std::vector<Igesplace> p = run(st);
  EXPECT_EQ(st, igesinstst::ok);
  EXPECT_EQ(p, (std::vector<Igesplace>{{1, 10, 100, 0, -1, 0, 1, 0, 0, 0, 0, 1}}));
  // Through the placement lister, inside a given shift of (0, 0, 1).
  std::vector<double> places;
  const double origin[3] = {0, 0, 1}, id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  ASSERT_EQ(igesxfchain(1, igescurve, origin, id, places), 1);
  EXPECT_EQ(places, (std::vector<double>{1, 10, 101, 0, -1, 0, 1, 0, 0, 0, 0, 1}));
}

TEST_F(Igesinst, TheWalkStopsAtItsItemsAndItsOutput) {
  // Three definitions instanced 2, 3 and 4 times: nine chains, from seven
  // items at most at once.
  for (int k = 0; k < 3; ++k) {
    const hxint d = def({curve});
    for (int i = 0; i < k + 2; ++i) inst(d, {double(k), double(i), 0}, 1);
  }
  hxint st = 1;
  EXPECT_EQ(run(st).size(), 9u);
  EXPECT_EQ(st, igesinstst::ok);
  EXPECT_EQ(run(st, 7).size(), 9u);
  EXPECT_EQ(run(st, 6).size(), 5u);  // the last definition's instances pass the six items
  EXPECT_EQ(st, igesinstst::itemsfull);
  EXPECT_EQ(run(st, 100, 4).size(), 4u);
  EXPECT_EQ(st, igesinstst::placesfull);
  // A definition that holds itself ends at the item list.
  const hxint loop = def({curve});
  igesparsetint(igesrecof(loop), 16, 2);
  igesparsetint(igesrecof(loop), 18, loop);
  (void)run(st);
  EXPECT_EQ(st, igesinstst::itemsfull);
  std::vector<double> places;
  const double origin[3] = {0, 0, 0}, id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  EXPECT_GE(igesxfchain(1, igescurve, origin, id, places), 9);
}

}  // namespace
