// The tools' shared state: the marked point, the request word and its
// dispatcher with fakes of the four list tools.
#include <gtest/gtest.h>

#include <string>

#include "gui/tools/toolstate.h"
#include "gui/tools/toolwins.h"

namespace toolstatetest {

using namespace hx;

std::string calls;  // what the fakes were asked, in order

void ov1() { calls += "o1 "; }
void ov3() { calls += "o3 "; }
void sv1() { calls += "s1 "; }
void sv2() {
  calls += "s2 ";
  toolrequest(toolreq::save);  // a save that goes on in a further portion
}
void sv4() { calls += "s4 "; }
void setwrite() { calls += "w "; }
void pted() { calls += "p "; }

struct Toolstate : ::testing::Test {
  void SetUp() override {
    toolstatereset();
    toolwinsreset();
    calls.clear();
  }
  void TearDown() override {
    toolstatereset();
    toolwinsreset();
  }
};

TEST_F(Toolstate, TheMarkedPointAndTheOneBefore) {
  double x = 1, y = 2, z = 3;
  hxint mode = -1;
  markpoint(mode, x, y, z);
  EXPECT_EQ(mode, 0);  // nothing marked yet
  EXPECT_EQ(x, 0.0);
  x = 1;
  y = 2;
  z = 3;
  mode = 1;
  markpoint(mode, x, y, z);
  double a = 4, b = 5, c = 6;
  mode = 1;
  markpoint(mode, a, b, c);
  mode = -2;
  markpoint(mode, x, y, z);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(x + 10 * y + 100 * z, 321.0);
  mode = 0;
  markpoint(mode, x, y, z);  // the current one unset, its place kept
  mode = -1;
  markpoint(mode, x, y, z);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(x, 4.0);
  mode = -2;
  markpoint(mode, x, y, z);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(z, 6.0);
}

TEST_F(Toolstate, TheDispatcherRunsTheRequestsInItsOrder) {
  setlisttoolcalls(listtool::points, {ov1, sv1});
  setlisttoolcalls(listtool::edges, {nullptr, sv2});
  setlisttoolcalls(listtool::spotwelds, {ov3, nullptr});
  setlisttoolcalls(listtool::surfaces, {nullptr, sv4});
  settoolaction(toolreq::setwrite, setwrite);
  settoolaction(toolreq::redrawpick, setwrite);  // not taken: the pick's own
  settoolaction(toolreq::ptedraw, pted);
  EXPECT_FALSE(tooldeferred());
  // No tool open: the marks and saves go nowhere, their bits dropped.
  toolrequest(toolreq::overlay | toolreq::save);
  EXPECT_TRUE(tooldeferred());
  EXPECT_EQ(calls, "");
  EXPECT_EQ(toolrequests(), 0);
  // Edge list, spot-weld list and surface list open: the first open tool's
  // marks, every open tool's save, then the other bits in order; the edge
  // list's save asks again.
  setlisttoolwin(listtool::edges, 22);
  setlisttoolwin(listtool::spotwelds, 23);
  setlisttoolwin(listtool::surfaces, 24);
  toolrequest(toolreq::redrawpick | toolreq::save | toolreq::overlay | toolreq::ptedraw | toolreq::setwrite);
  EXPECT_TRUE(tooldeferred());
  EXPECT_EQ(calls, "s2 s4 p w ");  // the edge list, first open, has no marks of its own to draw
  EXPECT_EQ(toolrequests(), toolreq::save);
  calls.clear();
  setlisttoolwin(listtool::edges, 0);
  toolrequest(toolreq::overlay);
  EXPECT_TRUE(tooldeferred());
  EXPECT_EQ(calls, "o3 s4 ");
  EXPECT_EQ(toolrequests(), 0);
}

TEST_F(Toolstate, NoCountWithoutTheControlPanel) {
  EXPECT_EQ(toolbusy(1), 0);
  EXPECT_EQ(toolbusy(0), 0);
  // The picked points go nowhere while no point list is open.
  addpickpoint(1.0, 2.0, 3.0, 0);
  double x = 0, y = 0, z = 0;
  hxint mode = -1;
  markpoint(mode, x, y, z);
  EXPECT_EQ(mode, 0);
}

}  // namespace toolstatetest
