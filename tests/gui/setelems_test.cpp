// The set editor's shells and beams: the count of an element's nodes in
// the filled lasso (repeated corners each time, "Mid" by the centre), the
// mode applied by the required count, and the lines of a face's star; the
// bricks a lasso selects by the marked corners of their shown faces, and a
// degenerate face counted by its distinct corners.
#include <gtest/gtest.h>

#include <vector>

#include "gui/tools/lassofill.h"
#include "gui/tools/setedit.h"
#include "gui/tools/setelems.h"
#include "gui/tools/setfaces.h"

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

TEST(Setelems, BricksByTheMarkedCornersOfTheirShownFaces) {
  seteditreset();
  seteditkind(setkind::bricks, Setedcounts{40, 0, 4, 0, 0, 0, 0, 0, 0});
  // Brick 1 (nodes 1..8) shows its face 1 2 3 4 inside the lasso and its
  // face 5 6 7 8 half inside; brick 2 (nodes 5..12) shows 9 10 11 12
  // outside; brick 3 (nodes 1..8 too) shows no face; brick 4 is degenerate
  // (nodes 1 2 3 4 each twice) with a face inside.
  std::vector<hxint> corners;
  for (hxint k = 1; k <= 8; ++k) corners.push_back(k);
  for (hxint k = 5; k <= 12; ++k) corners.push_back(k);
  for (hxint k = 1; k <= 8; ++k) corners.push_back(k);
  for (const hxint k : {1, 2, 3, 4, 1, 2, 3, 4}) corners.push_back(k);
  const std::vector<Elempixel> faces = {shell(1, {12, 12, 20, 12, 20, 20, 12, 20}, {1, 2, 3, 4}),
                                        shell(1, {15, 15, 35, 15, 35, 35, 15, 35}, {5, 6, 7, 8}),
                                        shell(2, {1, 1, 2, 1, 2, 2, 1, 2}, {9, 10, 11, 12}),
                                        shell(4, {12, 12, 20, 12, 20, 20, 12, 20}, {1, 2, 3, 4})};
  const Lassomap m = box();
  std::vector<hxint> changed;
  struct Row {
    hxint required, mode;
    std::vector<hxint> changed;
  } rows[] = {
      // Marked: 1 2 3 4 5 (the corners that count). Brick 1 has 5 of its
      // 8, brick 2 one (node 5) through no shown face of its own with a
      // marked corner, so it is not looked at; brick 4 its 4 distinct.
      {6, setmode::add, {}},
      {5, setmode::add, {1}},
      {4, setmode::add, {4}},
      {1, setmode::toggle, {1, 4}},
      {1, setmode::toggle, {1, 4}},
      {5, setmode::remove, {1}},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(selbricks(m, faces, corners, r.required, r.mode, changed), static_cast<hxint>(r.changed.size()));
    EXPECT_EQ(changed, r.changed) << r.required << " " << r.mode;
  }
  EXPECT_FALSE(seteditget(1) || seteditget(2) || seteditget(3));
  EXPECT_TRUE(seteditget(4));
  // A corner hidden in the picture's raster does not count.
  std::vector<Elempixel> hidden = faces;
  hidden[1].seen[0] = false;  // node 5
  EXPECT_EQ(selbricks(m, hidden, corners, 5, setmode::add, changed), 0);
  hidden[1].seen[0] = true;
  EXPECT_EQ(selbricks(m, hidden, corners, 5, setmode::add, changed), 1);
  // A brick number outside the corner table is left alone.
  const std::vector<Elempixel> stray = {shell(9, {12, 12, 20, 12, 20, 20, 12, 20}, {1, 2, 3, 4})};
  EXPECT_EQ(selbricks(m, stray, corners, 1, setmode::add, changed), 0);
  seteditreset();
}

TEST(Setelems, ADegenerateFaceCountsItsDistinctCorners) {
  const Lassomap m = box();
  // Corners 3 and 4 one node: as a shell it counts that node twice, as a
  // face its first three corners.
  Elempixel e = shell(1, {12, 12, 20, 12, 16, 20, 16, 20}, {1, 2, 3, 3});
  EXPECT_EQ(elemcount(m, e, 4), 4);
  e.counted = 3;
  EXPECT_EQ(elemcount(m, e, 4), 3);
  e.seen[3] = false;  // not among the counted corners
  EXPECT_EQ(elemcount(m, e, 3), 3);
  e.seen[2] = false;
  EXPECT_EQ(elemcount(m, e, 3), 2);
}

}  // namespace setelemstest
