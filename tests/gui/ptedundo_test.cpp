// The point-set editor's undo record over a fake editor: the edits it
// records and the undo steps that toggle them.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "gui/tools/ptedundo.h"
#include "gui/tools/toolstate.h"

namespace ptedundotest {

using namespace hx;

// The fake editor: points with their objects, the markers drawn (+n) and
// erased (-n), the selection swaps.
struct Editor {
  std::vector<std::array<double, 3>> pts;
  std::vector<hxint> objects, marks;
  hxint swaps = 0, object = 2;
};
Editor ed;

Ptedcalls fake() {
  Ptedcalls c;
  c.swapsel = [] { ++ed.swaps; };
  c.markpt = [](hxint n) { ed.marks.push_back(n); };
  c.penddrop = [](hxint k) {
    for (hxint i = 0; i < k && !ed.pts.empty(); ++i) {
      ed.pts.pop_back();
      ed.objects.pop_back();
    }
  };
  c.getpoint = [](hxint n, double p[3]) {
    if (n < 1 || n > static_cast<hxint>(ed.pts.size())) return false;
    for (int k = 0; k < 3; ++k) p[k] = ed.pts[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)];
    return true;
  };
  c.setpoint = [](hxint n, const double p[3]) { ed.pts[static_cast<std::size_t>(n - 1)] = {p[0], p[1], p[2]}; };
  c.addpoint = [](double x, double y, double z, hxint object) {
    ed.pts.push_back({x, y, z});
    ed.objects.push_back(object);
    hxint kind = undokind::added, n = 0;
    ptedundo(kind, n, x, y, z);
  };
  c.object = [] { return ed.object; };
  c.lastpoint = [] { return static_cast<hxint>(ed.pts.size()); };
  return c;
}

struct Ptedundo : ::testing::Test {
  void SetUp() override {
    ed = Editor{};
    ptedundoreset();
    toolstatereset();
    setptedcalls(fake());
  }
  void TearDown() override { ptedundoreset(); }
  // The undo steps, the window aside.
  static void undo() { undostep(fake()); }
  static void record(hxint kind, hxint n, double x, double y, double z) { ptedundo(kind, n, x, y, z); }
};

TEST_F(Ptedundo, AnAddedPointGoesAndComesBack) {
  ed.pts = {{0, 0, 0}, {1, 1, 1}};
  ed.objects = {1, 1};
  fake().addpoint(5, 6, 7, 3);  // a point added to object 3
  EXPECT_EQ(undorecord().kind, undokind::added);
  EXPECT_EQ(undorecord().n, 3);  // the last point
  undo();
  EXPECT_EQ(ed.pts.size(), 2u);
  EXPECT_EQ(ed.marks, std::vector<hxint>{-3});
  EXPECT_EQ(undorecord().kind, undokind::removed);
  // Again: it comes back at the same place, in the object edited now.
  ed.object = 4;
  undo();
  ASSERT_EQ(ed.pts.size(), 3u);
  EXPECT_EQ(ed.pts[2], (std::array<double, 3>{5, 6, 7}));
  EXPECT_EQ(ed.objects[2], 4);
  EXPECT_EQ(undorecord().kind, undokind::added);
  EXPECT_EQ(undorecord().n, 3);
}

TEST_F(Ptedundo, AMovedPointUndoneTwiceEndsWhereTheMoveLeftIt) {
  ed.pts = {{0, 0, 0}, {1, 1, 1}};
  ed.objects = {1, 1};
  // Point 2 moved from (1, 1, 1) to (4, 5, 6).
  ed.pts[1] = {4, 5, 6};
  record(undokind::moved, 2, 1, 1, 1);
  undo();
  EXPECT_EQ(ed.pts[1], (std::array<double, 3>{1, 1, 1}));
  EXPECT_EQ(ed.marks, (std::vector<hxint>{-2, 2}));
  hxint mode = -1;
  double m[3];
  markpoint(mode, m[0], m[1], m[2]);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(m[0], 1.0);
  undo();
  EXPECT_EQ(ed.pts[1], (std::array<double, 3>{4, 5, 6}));
  EXPECT_EQ(undorecord().kind, undokind::moved);
}

TEST_F(Ptedundo, ASelectionToggles) {
  record(undokind::selection, 0, 0, 0, 0);
  undo();
  undo();
  EXPECT_EQ(ed.swaps, 2);
  EXPECT_EQ(undorecord().kind, undokind::selection);
  // Cleared by the editor (a new object): nothing more.
  record(undokind::none, 0, 0, 0, 0);
  undo();
  EXPECT_EQ(ed.swaps, 2);
}

TEST_F(Ptedundo, WithoutTheWindowOrTheEditorNothingHappens) {
  record(undokind::selection, 0, 0, 0, 0);
  // No interface: the physical window is not open.
  hxint kind = -1, n = 0;
  double x = 0, y = 0, z = 0;
  ptedundo(kind, n, x, y, z);
  EXPECT_EQ(ed.swaps, 0);
  // No operations registered: nothing either.
  undostep(Ptedcalls{});
  EXPECT_EQ(ed.swaps, 0);
}

}  // namespace ptedundotest
