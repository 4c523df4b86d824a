// The set editor's shells and beams: the count of an element's nodes in
// the filled lasso (repeated corners each time, "Mid" by the centre), the
// mode applied by the required count, and the lines of a face's star.
#include <gtest/gtest.h>

#include <vector>

#include "gui/tools/lassofill.h"
#include "gui/tools/setedit.h"
#include "gui/tools/setelems.h"

namespace setelemstest {

using namespace hx;

// A 40 x 40 map with the box of columns and rows 10..29 filled.
Lassomap box() {
  Lassomap m = lassomap(40, 40);
  scanfill(m, {10, 10, 29.5, 10, 29.5, 29.5, 10, 29.5, 10, 10});
  return m;
}

Elempixel shell(hxint number, std::vector<hxint> xy, std::vector<hxint> nodes) {
  Elempixel e;
  e.number = number;
  e.nodes = 4;
  for (int k = 0; k < 4; ++k) {
    e.px[k] = xy[static_cast<std::size_t>(2 * k)];
    e.py[k] = xy[static_cast<std::size_t>(2 * k + 1)];
    e.row[k] = nodes[static_cast<std::size_t>(k)];
  }
  return e;
}

TEST(Setelems, CountByCornersAndCentre) {
  const Lassomap m = box();
  ASSERT_TRUE(m.get(15, 15));
  ASSERT_FALSE(m.get(5, 15));
  struct Row {
    Elempixel e;
    hxint required, count;
  } rows[] = {
      // Two corners inside.
      {shell(1, {15, 15, 25, 15, 35, 25, 5, 25}, {1, 2, 3, 4}), 4, 2},
      // A degenerate shell: corners 3 and 4 one node inside, counted twice.
      {shell(2, {15, 15, 25, 15, 20, 25, 20, 25}, {1, 2, 3, 3}), 4, 4},
      // "Mid": the corners outside, the centre inside.
      {shell(3, {5, 5, 35, 5, 35, 35, 5, 35}, {1, 2, 3, 4}), setedmid, setedmid},
      {shell(4, {0, 0, 8, 0, 8, 8, 0, 8}, {1, 2, 3, 4}), setedmid, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(elemcount(m, r.e, r.required), r.count) << r.e.number;
  Elempixel beam;
  beam.number = 1;
  beam.nodes = 2;
  beam.px[0] = beam.py[0] = 12;
  beam.px[1] = beam.py[1] = 38;
  EXPECT_EQ(elemcount(m, beam, 2), 1);
  // A quadratic beam: its three nodes, "Mid" no centre.
  Elempixel qbeam = beam;
  qbeam.nodes = 3;
  qbeam.px[2] = qbeam.py[2] = 20;
  EXPECT_EQ(elemcount(m, qbeam, 3), 2);
  EXPECT_EQ(elemcount(m, qbeam, setedmid), 2);
}

TEST(Setelems, HiddenCornersAndCentresDoNotCount) {
  const Lassomap m = box();
  // All four corners inside; one hidden behind the picture's raster.
  Elempixel e = shell(1, {15, 15, 25, 15, 25, 25, 15, 25}, {1, 2, 3, 4});
  EXPECT_EQ(elemcount(m, e, 4), 4);
  e.seen[2] = false;
  EXPECT_EQ(elemcount(m, e, 4), 3);
  EXPECT_EQ(elemcount(m, e, setedmid), setedmid);
  e.midseen = false;
  EXPECT_EQ(elemcount(m, e, setedmid), 0);
  // A degenerate shell's repeated hidden corner is lost twice.
  Elempixel d = shell(2, {15, 15, 25, 15, 20, 25, 20, 25}, {1, 2, 3, 3});
  d.seen[2] = d.seen[3] = false;
  EXPECT_EQ(elemcount(m, d, 4), 2);
}

TEST(Setelems, ModesByRequiredCount) {
  seteditreset();
  seteditkind(setkind::shells, Setedcounts{16, 8, 0, 0, 0, 0, 0, 0, 0});
  const Lassomap m = box();
  const std::vector<Elempixel> elems = {shell(3, {15, 15, 25, 15, 25, 25, 15, 25}, {1, 2, 3, 4}),
                                        shell(5, {15, 15, 25, 15, 35, 35, 15, 25}, {1, 2, 5, 4}),
                                        shell(7, {1, 1, 2, 1, 2, 2, 1, 2}, {6, 7, 8, 9})};
  std::vector<std::size_t> changed;
  // Four corners needed: only shell 3.
  EXPECT_EQ(selelems(m, elems, 4, setmode::add, changed), 1);
  EXPECT_EQ(changed, (std::vector<std::size_t>{0}));
  EXPECT_TRUE(seteditget(3));
  EXPECT_FALSE(seteditget(5));
  // Three: shell 5 added, 3 already in.
  EXPECT_EQ(selelems(m, elems, 3, setmode::add, changed), 1);
  EXPECT_TRUE(seteditget(5));
  // Toggle twice returns every shell to its state.
  EXPECT_EQ(selelems(m, elems, 3, setmode::toggle, changed), 2);
  EXPECT_FALSE(seteditget(3) || seteditget(5));
  EXPECT_EQ(selelems(m, elems, 3, setmode::toggle, changed), 2);
  EXPECT_TRUE(seteditget(3) && seteditget(5));
  EXPECT_EQ(selelems(m, elems, 4, setmode::remove, changed), 1);
  EXPECT_FALSE(seteditget(3));
  EXPECT_TRUE(seteditget(5));
  EXPECT_FALSE(seteditget(7));
  seteditreset();
}

TEST(Setelems, FaceStar) {
  const hxint px[4] = {0, 8, 8, 0}, py[4] = {0, 0, 8, 8};
  const hxint quad[4] = {1, 2, 3, 4};
  EXPECT_EQ(facestarlines(px, py, quad), (std::vector<hxint>{4, 4, 0, 0, 4, 4, 8, 0, 4, 4, 8, 8, 4, 4, 0, 8}));
  // Corners 3 and 4 one node: the centre of the three, one line to their
  // pixel.
  const hxint px3[4] = {0, 8, 4, 4}, py3[4] = {0, 0, 9, 9};
  const hxint tri[4] = {1, 2, 3, 3};
  EXPECT_EQ(facestarlines(px3, py3, tri), (std::vector<hxint>{4, 3, 0, 0, 4, 3, 8, 0, 4, 3, 4, 9}));
}

}  // namespace setelemstest
