// The Environment window on a real server (run by tests/x11/run-x11 under
// Xvfb): opened by the part phase with its panel's size, closed to the
// control phase's call, its buttons pressed as the pointer presses them and
// the command text each appends read back; the pages chosen by their tabs,
// "Add" usable only for the Region target, and the items a phase greys out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/runmode.h"
#include "core/signals.h"
#include "gui/dialogues/ctlpanel.h"
#include "gui/dialogues/envstatus.h"
#include "gui/dialogues/envwin.h"
#include "gui/dialogues/menudata.h"
#include "gui/pictures/picmode.h"
#include "gui/tools/picking.h"
#include "gui/tools/selbitmap.h"
#include "gui/tools/toolstate.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/devices/winsvc.h"
#include "gui/widgets/wfield.h"
#include "gui/widgets/witems.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xevents.h"
#include "gui/x11/xdisplay.h"
#include "part/partopts.h"
#include "tests/support/session.h"

namespace envwintest {

using namespace hx;

struct Envwin : ::testing::Test {
  hxtest::Session s;
  void SetUp() override {
    xopendisplay();
    setguiflag(1);
    winreset();
    witemsreset();
    envwinreset();
    menudatareset();
    builttextreset();
    picmodereset();
    wgbtnmargins(2, 1);
    // The frames the part phase opens its windows on.
    Winlayout l;
    l.frames[wframe::physical] = Frame{100, 499, 200, 499};
    l.frames[wframe::computational] = Frame{600, 899, 200, 449};
    l.frames[wframe::graphics] = Frame{500, 600, 600, 700};
    setwinlayoutnow(l);
    ASSERT_NE(winopen(10, 409, 500, 699, "Control Phase", 1), 0);
  }
  void TearDown() override {
    envwinreset();
    witemsreset();
    menudatareset();
    builttextreset();
    setwinlayoutnow(Winlayout{});
    xcloseall();
  }
  // The phase's code as the reader posts it, taken by the main loop.
  static void phase(hxint c) {
    (void)postevent(c);
    guidrain();
  }
  // A press and release on the middle of item code, as the main loop hands
  // them over: the press at window position, the release queued behind it
  // at screen position.
  static bool press(hxint code) {
    const hxint item = envitem(code);
    if (item == 0) return false;
    hxint x = 0, y = 0, w = 0, h = 0;
    wgetxy(item, x, y);
    wgetsize(item, w, h);
    hxint ox = 0, oy = 0;
    envorigin(ox, oy);
    const hxint px = x + w / 2, py = y + h / 2;
    xqueueevent(evcode::left, 0, px + ox, py + oy);
    return envevent(evcode::left, 1, px, py);
  }
  static std::string built() {
    std::string s;
    for (char c : builttextnow()) s += c == '\0' ? '^' : c == '\1' ? '~' : c == '\n' ? '|' : c;
    builttextreset();
    return s;
  }
  // The part phase's window on its Pick page with "Surf." chosen; planes 1
  // and 2 defined, 1 shown, 2 shown when second.
  static void surfacepage(bool second) {
    phase(ifcode::part);
    ASSERT_NE(winsel(envwinslot), 0);
    geometry::nsurf = 0;
    srfgrow(2);
    srfsetplane(1, {0, 0, 0}, {0, 0, 1});
    srfsetplane(2, {0, 0, 1}, {0, 0, 1});
    srfsetword(1, srfword::display, 1);
    srfsetword(2, srfword::display, second ? 1 : 0);
    selreset();
    ASSERT_TRUE(press(65));  // the Pick tab
    ASSERT_TRUE(press(68));  // "Surf."
  }
  static bool greyed(hxint code) { return (panelbtnstate(code) & 2) != 0; }
  static bool on(hxint code) { return (panelbtnstate(code) & 1) != 0; }
  static bool hidden(hxint code) { return (panelbtnstate(code) & 4) != 0; }
};

TEST_F(Envwin, OpenedByThePartPhaseWithThePanelsSize) {
  hxint x2 = 0, y2 = 0;
  envwinopen(100, x2, 100, y2);  // the control phase: nothing
  EXPECT_EQ(winsel(envwinslot), 0);
  phase(ifcode::part);
  const hxint w = winsel(envwinslot);
  ASSERT_NE(w, 0);
  winset(w);
  hxint ww = 0, wh = 0;
  winsize(ww, wh);
  EXPECT_EQ(ww, envpanelw());
  EXPECT_EQ(wh, envpanelh());
  EXPECT_GT(envpanelw(), 100);
  // The first choices.
  for (hxint c : {40, 5, 8, 11, 53, 54, 66, 48}) EXPECT_TRUE(on(c)) << c;
  EXPECT_EQ(panelopt(4), 5);
  EXPECT_EQ(panelopt(7), 8);
  EXPECT_TRUE(greyed(10));  // "Fast Gr."
  EXPECT_TRUE(greyed(21));  // "Resume" until the resume flag is set
  panelbtnlock(-1);
  EXPECT_FALSE(greyed(21));
  panelbtnlock(0);
  EXPECT_TRUE(greyed(21));
}

TEST_F(Envwin, ButtonsAppendTheirCommandText) {
  phase(ifcode::part);
  ASSERT_NE(winsel(envwinslot), 0);
  builttextreset();
  ASSERT_TRUE(press(1));
  EXPECT_EQ(built(), "^~01DISP |");
  ASSERT_TRUE(press(7));  // "Wire": no text, the mode word
  EXPECT_EQ(built(), "");
  EXPECT_EQ(getpicmode(), "poor    ");
  ASSERT_TRUE(press(6));  // "Both"
  ASSERT_TRUE(press(2));
  EXPECT_EQ(built(), "^~11CENTER POOR |");
  ASSERT_TRUE(press(19));
  EXPECT_EQ(built(), "^UNDO |^~11POOR |");
  ASSERT_TRUE(press(20));
  EXPECT_EQ(built(), "^HISTORY |");
  // The Display List page is shown: "Show All" and "Show None" of the
  // chosen target.
  ASSERT_TRUE(press(63));
  EXPECT_EQ(built(), "^DASD ~01POOR |");
  ASSERT_TRUE(press(55));  // the Curve target
  EXPECT_EQ(panelopt(54), 55);
  ASSERT_TRUE(press(64));
  EXPECT_EQ(built(), "^RACD ~01POOR |");
  // "Add" only with the Region target.
  EXPECT_TRUE(greyed(60));
  ASSERT_TRUE(press(56));
  EXPECT_FALSE(greyed(60));
  ASSERT_TRUE(press(64));
  EXPECT_EQ(built(), "^RRGI ;;; POOR |");
  ASSERT_TRUE(press(54));
  EXPECT_TRUE(greyed(60));
}

TEST_F(Envwin, TabsShowTheirPages) {
  phase(ifcode::part);
  ASSERT_NE(winsel(envwinslot), 0);
  EXPECT_FALSE(hidden(25));
  EXPECT_TRUE(hidden(26));
  ASSERT_TRUE(press(28));  // "Labels"
  EXPECT_TRUE(hidden(25));
  EXPECT_FALSE(hidden(26));
  EXPECT_EQ(panelopt(28), 28);
  builttextreset();
  ASSERT_TRUE(press(30));
  EXPECT_EQ(built(), "^~01LABELS SD DISP |");
  // The part phase greys the element and node labels out: a press on one
  // gives nothing.
  EXPECT_TRUE(greyed(38));
  (void)press(38);
  EXPECT_EQ(built(), "");
  // Move Pts.: "Node" is greyed out in the part phase; the caption hidden.
  ASSERT_TRUE(press(39));
  EXPECT_FALSE(hidden(24));
  EXPECT_TRUE(greyed(49));
  EXPECT_TRUE(hidden(52));
}

// "Local" on both pages: on for a part in cylindrical coordinates, else
// greyed out with "Global" on; greyed out in the merge phase.
TEST_F(Envwin, LocalCoordinatesForACylindricalPart) {
  struct Case {
    hxint csys, phase;
    bool local;
  } cases[] = {{2, ifcode::part, true}, {0, ifcode::part, false}, {3, ifcode::part, false}, {2, ifcode::part, true},
               {2, ifcode::merge, false}};
  for (const Case& c : cases) {
    setpartcsys(c.csys);
    phase(c.phase);
    for (hxint local : {103, 105}) {
      EXPECT_EQ(greyed(local), !c.local) << c.csys << " " << local;
      if (c.phase == ifcode::part) {
        EXPECT_EQ(on(local), c.local) << c.csys << " " << local;
        EXPECT_EQ(on(local - 1), !c.local) << c.csys << " " << local;  // "Global"
        // The picks read the option the window chose.
        EXPECT_EQ(panelopt(local), c.local ? local : local - 1) << c.csys << " " << local;
      }
    }
    if (c.phase == ifcode::part) {
      EXPECT_EQ(picklocal(), c.local) << c.csys;
    }
  }
  setpartcsys(0);
}

TEST_F(Envwin, TheMergePhaseGreysThePartButtons) {
  phase(ifcode::part);
  ASSERT_NE(winsel(envwinslot), 0);
  ASSERT_TRUE(press(4));  // "Comp"
  EXPECT_TRUE(on(4));
  phase(ifcode::merge);
  ASSERT_NE(winsel(envwinslot), 0);
  for (hxint c : {16, 18, 19, 20, 6, 4}) EXPECT_TRUE(greyed(c)) << c;
  EXPECT_TRUE(on(5));
  EXPECT_FALSE(greyed(38));
  EXPECT_FALSE(greyed(49));
  EXPECT_TRUE(on(49));  // "Node" replaces "Region" under "Apply to"
  EXPECT_TRUE(greyed(48));
  builttextreset();
  (void)press(19);  // greyed out: nothing
  EXPECT_EQ(built(), "");
}

TEST_F(Envwin, ThePictureAndViewButtonsFollowTheModeWordAndFlags) {
  phase(ifcode::part);
  ASSERT_NE(winsel(envwinslot), 0);
  (void)setpicmode("tvv     ");
  panelpicsync();
  EXPECT_TRUE(on(9));
  EXPECT_EQ(panelopt(7), 9);
  // A fast picture while "Fast Gr." is greyed out: the plain one.
  (void)setpicmode("zzzz    ");
  panelpicsync();
  EXPECT_EQ(getpicmode(), "poor    ");
  EXPECT_TRUE(on(7));
  // The view buttons follow the window flags.
  setbuiltviewtarget(1, 1);
  panelviewsync();
  EXPECT_TRUE(on(6));
  setbuiltviewtarget(1, 0);
  panelviewsync();
  EXPECT_TRUE(on(4));
}

TEST_F(Envwin, TheViewTargetEventBringsTheButtonsToTheModeWordAndFlags) {
  phase(ifcode::part);
  ASSERT_NE(winsel(envwinslot), 0);
  ASSERT_FALSE(on(9));
  ASSERT_FALSE(on(6));
  // "set tv" and "both" change the mode word and the flags; the event
  // they post makes the panel follow when the main loop takes it.
  (void)setpicmode("tvv     ");
  setbuiltviewtarget(1, 1);
  (void)postevent(ifcode::viewtarget);
  guidrain();
  EXPECT_TRUE(on(9));
  EXPECT_EQ(panelopt(7), 9);
  EXPECT_TRUE(on(6));
}

TEST_F(Envwin, RemoveAndShowOnlyNameAPickedLabelWhenItIsPlain) {
  phase(ifcode::part);
  ASSERT_NE(winsel(envwinslot), 0);
  // The Surface target: the picked label counts, not the region.
  const hxint phys = winsel(9);
  ASSERT_NE(phys, 0);
  const Picarea& a = winareas.phys;
  ASSERT_GT(a.right - a.left, 0.0);
  struct Case {
    const char* label;
    hxint kind, code;
    const char* text;  // "" nothing appended
  } cases[] = {
      {"12", 1, 61, "^RSD 12 ~01DISP |"},
      {"12.3", 3, 62, "^DSD 12 ~01DISP |"},  // the patch's whole surface
      {"7", 4, 61, "^RCD 7 ~01DISP |"},
      {"wing-2", 13, 62, "^DBB wing-2 ~01DISP |"},
      {"a;rx", 1, 61, ""},   // no command text from a label that could change the command
      {"s$1", 4, 62, ""},
      {"12", 5, 61, ""},     // a kind that cannot be removed
  };
  for (const Case& c : cases) {
    winset(phys);
    picklabelnew();
    ASSERT_EQ(picklabeladd(0.5, 0.5, c.label, 0, c.kind), 0);
    const hxint x = static_cast<hxint>(a.left + 0.5 * (a.right - a.left)) + 2;
    const hxint y = static_cast<hxint>(a.bottom + 0.5 * (a.top - a.bottom)) + 2;
    ASSERT_EQ(picklabelfind(x, y), c.kind) << c.label;
    builttextreset();
    ASSERT_TRUE(press(c.code));
    EXPECT_EQ(built(), c.text) << c.label;
    unhilitelabel();
  }
}

// "Show" on the Pick page selects the object the shown field names: a
// surface that is displayed; one that is not empties the selection; a text
// that names none changes nothing.
TEST_F(Envwin, ShowSelectsTheObjectOfTheShownField) {
  ASSERT_NO_FATAL_FAILURE(surfacepage(false));
  struct Case {
    const char* text;
    hxint count;  // selected objects afterwards
  } cases[] = {{"1", 1}, {"x", 1}, {"2", 0}, {"1", 1}, {"", 1}, {"3", 0}};
  for (const Case& c : cases) {
    wsetfield(envitem(69), "Surf.", 1, 10, c.text, 15);
    ASSERT_TRUE(press(80));  // "Show"
    EXPECT_EQ(selcount(), c.count) << c.text;
    if (c.count == 1) {
      EXPECT_EQ(selkind(), selobj::surface);
      EXPECT_TRUE(selget(selection(), 1));
    }
  }
  geometry::nsurf = 0;
  selreset();
}

// A pick's text goes to its field of the Pick page while the window is up;
// one made before the window opens is kept, and its field left empty.
TEST_F(Envwin, APickIsShownInItsFieldOfThePickPage) {
  pickinfo(pickfield::curve, 9, 0, 0);
  EXPECT_EQ(pickfieldtext(pickfield::curve), "9");
  ASSERT_NO_FATAL_FAILURE(surfacepage(false));
  const auto shown = [](hxint code) {
    char buf[64] = {};
    const hxint n = wfieldtext(envitem(code), buf, static_cast<hxint>(sizeof buf) - 1);
    return std::string(buf, static_cast<std::size_t>(std::max<hxint>(n, 0)));
  };
  EXPECT_EQ(shown(71), "");
  struct Case {
    hxint field, a, b, c;
    const char* text;  // nullptr: pickinfo of a, b, c
    hxint code;
    const char* want;
  } cases[] = {
      {pickfield::surface, 12, 0, 0, nullptr, 69, "12"},   {pickfield::edge, 12, 1234, 0, nullptr, 73, "12.1234"},
      {pickfield::curve, 3, 0, 0, nullptr, 71, "3"},       {pickfield::region, 1, 2, 3, nullptr, 75, "1 2 3"},
      {pickfield::node, 4, 17, -1, nullptr, 77, "BB4.17"}, {pickfield::bb, 5, 0, 0, nullptr, 101, "5"},
      {pickfield::surface, 0, 0, 0, "Many", 69, "Many"},  {pickfield::label, 0, 0, 0, "None", 67, "None"},
  };
  for (const Case& c : cases) {
    if (c.text != nullptr) picktext(c.field, c.text);
    else pickinfo(c.field, c.a, c.b, c.c);
    EXPECT_EQ(shown(c.code), c.want) << c.code;
    EXPECT_EQ(pickfieldtext(c.field), c.want) << c.code;
  }
  geometry::nsurf = 0;
  selreset();
}

// Keys typed in the Environment window reach the Pick page's focused field
// through the main loop; Return on a text that reads lights "Show" while
// the object is shown and puts it out a tenth of a second later; a text
// that does not read only rings the bell, at once.
TEST_F(Envwin, KeysOfThePickPageAndShowLitAfterAnEnteredText) {
  ASSERT_NO_FATAL_FAILURE(surfacepage(true));
  struct Case {
    const char* keys;
    hxint selected;  // the surface selected afterwards (0 none)
    bool paused;     // "Show" was lit for a tenth of a second
  } cases[] = {{"2", 2, true}, {"x", 2, false}, {"1", 1, true}};
  for (const Case& c : cases) {
    wsetfield(envitem(69), "Surf.", 1, 10, "", 15);
    wfocus(envitem(69), true);
    (void)enterwin(winsel(envwinslot));
    hxint done = 0, length = 0;
    char line[257];
    for (const char* k = c.keys; *k != 0; ++k) guievent(done, line, length, evcode::key, *k, 0, 0);
    // The pause the handler asked for, not the time it took, which a busy
    // machine stretches.
    const hxint before = timerwaited();
    guievent(done, line, length, evcode::key, 13, 0, 0);
    const hxint asked = timerwaited() - before;
    EXPECT_EQ(done, 0) << c.keys;  // nothing went to the text window
    EXPECT_EQ(selcount(), 1) << c.keys;
    EXPECT_TRUE(selget(selection(), c.selected)) << c.keys;
    EXPECT_FALSE(on(80)) << c.keys;  // "Show" is out again
    EXPECT_EQ(asked, c.paused ? 100000 : 0) << c.keys;
  }
  geometry::nsurf = 0;
  selreset();
}

TEST_F(Envwin, TheStatusTextOnBothStatusLines) {
  phase(ifcode::part);
  ASSERT_NE(winsel(envwinslot), 0);
  envstatus("Left Mouse Set to Move Regions", 30);
  for (hxint code : {83, 97}) {
    const hxint item = envitem(code);
    ASSERT_NE(item, 0);
    const std::string line(wpooltext(wword(item, 1), wword(item, 5)));
    EXPECT_EQ(line, statusshown()) << code;
    EXPECT_NE(line.find("Left Mouse Set to Move Regions"), std::string::npos) << line;
  }
}

}  // namespace envwintest
