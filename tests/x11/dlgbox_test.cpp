// The Dialogue window's small boxes on a real server (run by
// tests/x11/run-x11 under Xvfb): QUIT with the second button asks first,
// with the pointer on "YES"; "NO" takes the box away, "YES" closes the
// window. Control-S asks for a label, Backspace takes a character back and
// Return stows the dialogue under the label typed; a stow that fails leaves
// the dialogue open and says why.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/runmode.h"
#include "gui/dialogues/dlgpage.h"
#include "gui/dialogues/dlgstore.h"
#include "gui/dialogues/dlgwin.h"
#include "gui/dialogues/stowfiles.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "gui/x11/xevents.h"
#include "input/message.h"
#include "tests/support/datadir.h"
#include "tests/support/session.h"

namespace dlgboxtest {

using namespace hx;
namespace fs = std::filesystem;

struct Dlgbox : ::testing::Test {
  hxtest::Session s;
  fs::path dir = fs::temp_directory_path() / ("hxdlgbox" + std::to_string(::getpid()));
  void SetUp() override {
    fs::create_directories(dir);
    setstowprefix(dir.native() + "/");
    xopendisplay();
    setguiflag(1);
    winreset();
    dlgstorereset();
  }
  void TearDown() override {
    dlgstorereset();
    xcloseall();
    stowreset();
    fs::remove_all(dir);
  }
  // The dialogue of "block" open, its layout.
  Dlglayout open() {
    hxint redraw = 1, notfound = -1;
    dlgopencmd("block", 3, 100, 599, 100, 399, redraw, notfound);
    EXPECT_EQ(notfound, 0);
    EXPECT_TRUE(dlgpagenow().on);
    const hxint w = winsel(dlgslot);
    EXPECT_NE(w, 0);
    winset(w);
    hxint width = 0, height = 0;
    winsize(width, height);
    return dlglayout(width, height, std::max<hxint>(1, xfontheight() + 2), std::max<hxint>(1, xcharwidth("M")),
                     xfontdescent());
  }
};

TEST_F(Dlgbox, QuitAsksFirst) {
  const hxtest::Datadir data({{"box.data2", "BLOCK p\np #(Title)#value|\n"}});
  const Dlglayout g = open();
  const Boxgeom b = dlgboxat(g);
  hxint result = -1;
  const hxint quitx = g.centre[dlgbutton::quit], bandy = g.bandtop / 2;
  dlgevent(evcode::middle, 1, quitx, bandy, result);
  EXPECT_EQ(result, 0);
  ASSERT_EQ(dlgbox().state, boxstate::quit);
  // The pointer stands on "YES".
  hxint ox = 0, oy = 0;
  winorigin(ox, oy);
  EXPECT_EQ(xpointerpos(evcode::motionx) - ox, b.yesx);
  EXPECT_EQ(xpointerpos(evcode::motiony) - oy, b.buttony);
  // A motion over "NO" lights it; a press on the QUIT button below the box
  // does not quit while the box is shown.
  dlgevent(evcode::motionx, 0, b.nox, b.buttony, result);
  EXPECT_EQ(dlgbox().lit, boxbutton::no);
  dlgevent(evcode::left, 1, quitx, bandy, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(dlgbox().state, boxstate::quit);
  dlgevent(evcode::left, 1, b.nox, b.buttony, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(dlgbox().state, boxstate::none);
  // Asked again: "YES" closes the window.
  dlgevent(evcode::middle, 1, quitx, bandy, result);
  dlgevent(evcode::left, 1, b.yesx, b.buttony, result);
  EXPECT_EQ(result, 3);
  EXPECT_EQ(dlgbox().state, boxstate::none);
  // A redraw takes a box away.
  dlgevent(evcode::middle, 1, quitx, bandy, result);
  dlgevent(evcode::redraw, 0, 0, 0, result);
  EXPECT_EQ(dlgbox().state, boxstate::none);
}

TEST_F(Dlgbox, ControlSStowsUnderTheLabelTyped) {
  const hxtest::Datadir data({{"box.data2", "BLOCK p\np #(Title)#value|\n"}});
  stowopen(3);
  (void)open();
  hxint result = -1;
  dlgevent(evcode::key, 19, 0, 0, result);
  ASSERT_EQ(dlgbox().state, boxstate::label);
  for (const int k : {int{'a'}, int{'b'}, 8, int{'c'}}) dlgevent(evcode::key, k, 0, 0, result);
  EXPECT_EQ(dlgbox().typed, "ac");
  EXPECT_EQ(result, 0);
  dlgevent(evcode::key, 13, 0, 0, result);
  EXPECT_EQ(result, 4);
  EXPECT_EQ(dlgbox().state, boxstate::none);
  ASSERT_EQ(stowstate().dir.count, 1);
  EXPECT_EQ(stowstate().dir.label[0], "ac        ");
}

TEST_F(Dlgbox, AFailedStowKeepsTheDialogue) {
  const hxtest::Datadir data({{"box.data2", "BLOCK p\np #(Title)#value|\n"}});
  // The phase's stow file is some other program's file: left alone.
  { std::ofstream(dir / "2") << "results of another program\n"; }
  stowopen(3);
  ASSERT_FALSE(stowstate().writable);
  (void)open();
  hxint result = -1;
  dlgevent(evcode::key, 19, 0, 0, result);
  dlgevent(evcode::key, 13, 0, 0, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(dlgbox().state, boxstate::none);
  EXPECT_NE(winsel(dlgslot), 0);
  EXPECT_TRUE(dlgpagenow().on);
  const std::string said(msgbuf, sizeof msgbuf);
  EXPECT_NE(said.find("the dialogue is not stowed"), std::string::npos) << said;
}

}  // namespace dlgboxtest
