// The input of the picture windows on a real server (run by
// tests/x11/run-x11 under Xvfb): labels picked in the physical window by
// the pointer and what their texts name, the events the dispatcher leaves
// alone, the last window it remembers, and the region text of the
// computational window's selection.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <cmath>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/psfile.h"
#include "graphics/devices/winsvc.h"
#include "gui/dialogues/menudata.h"
#include "gui/listtools/edgelist.h"
#include "gui/listtools/edgelistwin.h"
#include "gui/listtools/ptlist.h"
#include "gui/listtools/ptlistwin.h"
#include "gui/listtools/swlist.h"
#include "gui/listtools/swlistwin.h"
#include "gui/pictures/compwin.h"
#include "gui/pictures/labelstore.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picwinev.h"
#include "gui/pictures/picwins.h"
#include "gui/tools/compsel.h"
#include "gui/tools/pickbynum.h"
#include "gui/tools/picking.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwinev.h"
#include "gui/tools/toolwins.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/windows/builttext.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xevents.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "input/message.h"
#include "tests/support/partfixture.h"
#include "tests/support/session.h"
#include "tests/support/xwinpixels.h"

namespace {

using namespace hx;

struct Picwinev : ::testing::Test {
  hxtest::Session s;
  hxint phys = 0, comp = 0;
  void SetUp() override {
    phys = hxtest::openphysical(100, 499, 200, 499);
    comp = winopen(600, 899, 200, 449, "Computational", compwinslot);
    compwinframe();
  }
  void TearDown() override { xcloseall(); }

  // The screen pixel (y upwards) of window pixel (x, y) of window n.
  static void screen(hxint n, hxint& x, hxint& y) { hxtest::screenpixel(n, x, y); }
  // An event of slot 9 at window pixel (x, y); the label text it gave.
  std::string event(hxint code, hxint state, hxint x, hxint y, hxint slot = 9) {
    screen(winsel(slot), x, y);
    hxint result = -1;
    char text[26];
    picwinevent(code, state, x, y, result, text, slot);
    EXPECT_EQ(result, 0);
    return std::string(text, 26);
  }
  // A pixel inside a label at (0.4, 0.5) of the physical window's drawing
  // area: two pixels in, two above its base.
  void labelpixel(hxint& px, hxint& py) const {
    winset(phys);
    const Picarea& a = winareas.phys;
    const double fh = static_cast<double>(xfontheight()), fd = static_cast<double>(xfontdescent());
    px = static_cast<hxint>(a.left + 0.4 * (a.right - a.left)) + 2;
    py = static_cast<hxint>(a.bottom + 0.5 * (a.top - a.bottom) + 0.25 * fh - fd) + 2;
  }
  // What an event wrote into the transcript.
  std::string said(hxint code, hxint state, hxint slot) {
    const hxint from = textring.charpos;
    event(code, state, 10, 10, slot);
    std::string out;
    for (hxint p = from; p < textring.charpos; ++p) out += ringchar(p);
    return out;
  }
};

TEST_F(Picwinev, LabelsPickedByThePointer) {
  ASSERT_NE(phys, 0);
  // Curve 2 of three points, for the labels that name its points.
  const std::vector<double> pts = {0, 0, 0, 1, 2, 3, 4, 5, 6};
  crv3ddefine(2);
  crv3daddseg(2, pts, Crvseg{}, ptsbox3(pts.data(), 3));
  setpanelopt(pwopt::pick, true);
  setpanelopt(pwopt::label, true);
  struct Case {
    hxint kind;
    const char* text;
    hxint field;        // the pick field it shows in (0 none)
    const char* shown;  // its text there
    int coords;         // 1 the point shown, 0 the field cleared, -1 the field left
    double x;
  } cases[] = {
      {1, "12", pickfield::surface, "12", -1, 0},
      {3, "3.4", pickfield::edge, "3.4", -1, 0},
      {4, "7", pickfield::curve, "7", -1, 0},
      {5, "2.2", 0, "", 1, 1.0},
      {5, "2.0", 0, "", 1, 4.0},  // point 0 is the curve's last
      {5, "2.9", 0, "", 0, 0},    // no such point
      {6, "x-y", 0, "", 0, 0},    // no number: cleared
      {9, "x-y", 0, "", -1, 0},   // no number, a kind that leaves the field
      {8, "5", 0, "", 0, 0},
      {2, "1.1.1", 0, "", 0, 0},  // a surface's mesh point is never found
  };
  hxint px = 0, py = 0;
  labelpixel(px, py);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    winset(phys);
    picklabelnew();
    // A known point in the coordinate field first.
    double x = -5.0, y = -5.0, z = -5.0;
    (void)pickcoordshow(x, y, z, 1, 0);
    ASSERT_EQ(picklabeladd(0.4, 0.5, c.text, 1, c.kind), 0);
    // A press away from the label picks nothing and changes nothing.
    EXPECT_EQ(event(pwcode::button1, 1, px, py + 80), std::string(26, ' '));
    // A release over it is no pick.
    event(pwcode::button1, 0, px, py);
    char t[8];
    EXPECT_EQ(picklabeltext(t, 8), 0);
    const std::string text = event(pwcode::button1, 1, px, py);
    EXPECT_EQ(text.substr(0, std::string(c.text).size()), c.text);
    EXPECT_EQ(picklabeltext(t, 8), static_cast<hxint>(std::string(c.text).size()));
    if (c.field != 0) {
      EXPECT_EQ(pickfieldtext(c.field), c.shown);
    }
    const bool set = pickcoordshow(x, y, z, 2, 0);
    if (c.coords == 1) {
      EXPECT_TRUE(set);
      EXPECT_EQ(x, c.x);
    } else if (c.coords == 0) {
      EXPECT_FALSE(set);
    } else {
      EXPECT_TRUE(set);
      EXPECT_EQ(x, -5.0);
    }
    unhilitelabel();
    EXPECT_EQ(picklabeltext(t, 8), 0);
  }
}

// A picked label feeds the list tool that is open: a 3D-curve point the
// Point List, a surface edge the Edge List (the first edge of a chain), a
// merged node's number the spot-weld node list.
TEST_F(Picwinev, PickedLabelsFeedTheOpenListTools) {
  ASSERT_NE(phys, 0);
  const std::vector<double> pts = {0, 0, 0, 1, 2, 3, 4, 5, 6};
  crv3ddefine(2);
  crv3daddseg(2, pts, Crvseg{}, ptsbox3(pts.data(), 3));
  setpanelopt(pwopt::pick, true);
  setpanelopt(pwopt::label, true);
  hxint px = 0, py = 0;
  labelpixel(px, py);
  const auto pick = [&](hxint kind, const char* text) {
    winset(phys);
    picklabelnew();
    ASSERT_EQ(picklabeladd(0.4, 0.5, text, 1, kind), 0);
    (void)event(pwcode::button1, 1, px, py);
    unhilitelabel();
  };
  toolstatereset();
  toolwinsreset();
  toolwinevreset();
  ptlistreset();
  ptlistwinreset();
  ptlistopen(2);
  ASSERT_NE(ptlistpanel(0), 0);
  pick(5, "2.2");  // the curve's second point
  EXPECT_EQ(ptlistcount(), 1);
  ptlistevent(evcode::closed, 0, 0, 0);
  pick(5, "2.3");  // no list open: the point goes nowhere
  EXPECT_EQ(ptlistcount(), 1);
  edgelistreset();
  edgelistwinreset();
  ASSERT_LT(edgelistpanel(1), 0);
  pick(3, "3.4");
  EXPECT_TRUE(edgelistfind(3, 4));
  edgelistevent(evcode::closed, 0, 0, 0);
  swlistreset();
  swlistwinreset();
  ASSERT_LT(swlistpanel(1), 0);
  pick(6, "17");
  EXPECT_TRUE(swlisthas(17));
  swlistevent(evcode::closed, 0, 0, 0);
  ptlistwinreset();
  edgelistwinreset();
  swlistwinreset();
}

TEST_F(Picwinev, EventsLeftAloneAndTheLastWindow) {
  ASSERT_NE(phys, 0);
  ASSERT_NE(comp, 0);
  setpanelopt(pwopt::pick, true);
  setpanelopt(pwopt::surface, true);
  setpanelopt(pwopt::mrotate, true);
  // Buttons with Control or Shift, releases, an unknown code, the set-up
  // request and a crossing into a window: nothing remembered.
  const hxint ignored[][2] = {{17, 1}, {18, 1}, {19, 1}, {20, 1}, {22, 1}, {pwcode::button1, 0},
                              {pwcode::f5, 0}, {pwcode::f6, 0}, {pwcode::button3, 0}, {pwcode::crossing, 5},
                              {pwcode::setup, 1}, {12345, 1}};
  for (const auto& e : ignored) {
    EXPECT_EQ(said(e[0], e[1], 9), "") << e[0];
    EXPECT_EQ(picwinlast(), 0) << e[0];
  }
  // Motion over a window makes it the last one; leaving the computational
  // window forgets it.
  event(pwcode::motionx, 0, 10, 10, compwinslot);
  EXPECT_EQ(picwinlast(), compwinslot);
  event(pwcode::motiony, 0, 20, 20, 9);
  EXPECT_EQ(picwinlast(), 9);
  event(pwcode::motionx, 0, 10, 10, compwinslot);
  event(pwcode::crossing, 0, 0, 0, compwinslot);
  EXPECT_EQ(picwinlast(), 0);
  // With the hover marks off, leaving keeps it.
  comphoverflip();
  event(pwcode::motionx, 0, 10, 10, compwinslot);
  event(pwcode::crossing, 0, 0, 0, compwinslot);
  EXPECT_EQ(picwinlast(), compwinslot);
  comphoverflip();
  // A click of the middle button in the computational window (its release
  // waiting) turns no view and says nothing.
  for (const hxint code : {pwcode::button2, pwcode::shiftbutton2}) {
    hxint x = 10, y = 10;
    screen(comp, x, y);
    xqueueevent(code, 0, x, y);
    EXPECT_EQ(said(code, 1, compwinslot), "") << code;
    EXPECT_FALSE(builtwaiting()) << code;
  }
}

TEST_F(Picwinev, AComputationalWindowMadeAgainShowsTheHoverMarks) {
  winclose(comp);
  ASSERT_EQ(winsel(compwinslot), 0);
  if (!comphoveroff()) comphoverflip();  // Control-P held the marks off
  setlayoutframe(wframe::computational, Frame{600, 899, 200, 449});
  ASSERT_TRUE(guicompwin());
  EXPECT_NE(winsel(compwinslot), 0);
  EXPECT_FALSE(comphoveroff());
}

TEST_F(Picwinev, TheHoveredTickHighlightsItsIndexLine) {
  ASSERT_NE(comp, 0);
  hxtest::setpartlists({1, 3, 5, 7}, {1, 4, 6}, {1, 2});
  compwinredraw(1, 0);
  const hxint n[3] = {4, 3, 2};
  // Window pixel of tick p of direction d, moved inside its band.
  auto at = [&](int d, hxint p, hxint& x, hxint& y) {
    double tx = 0.0, ty = 0.0;
    comptick(compwingeom(), d, p, n[d], tx, ty);
    const double in = 6.0;
    if (d == 0) ty += in;
    else if (d == 1) tx -= in;
    else ty -= in;
    x = static_cast<hxint>(std::lround(tx));
    y = static_cast<hxint>(std::lround(ty));
  };
  struct Case {
    int d;    // the scale under the pointer (-1 the index picture's area)
    hxint p;  // its tick
    bool off; // Control-P holds the highlight off
    hxint lit[3];
  } cases[] = {
      {0, 2, false, {2, 0, 0}}, {0, 3, false, {3, 0, 0}}, {1, 3, false, {0, 3, 0}},
      {2, 1, false, {0, 0, 1}}, {-1, 0, false, {0, 0, 0}}, {1, 1, false, {0, 1, 0}},
      {0, 4, true, {0, 1, 0}},  // held off: the last highlight stays as it was
      {-1, 0, true, {0, 1, 0}}, {0, 4, false, {4, 0, 0}},
  };
  for (const Case& c : cases) {
    if (c.off != comphoveroff()) comphoverflip();
    hxint x = 0, y = 0;
    if (c.d >= 0) {
      at(c.d, c.p, x, y);
    } else {
      const Compgeom& g = compwingeom();
      x = static_cast<hxint>((g.left + g.right) / 2);
      y = static_cast<hxint>((g.bottom + g.top) / 2);
    }
    event(pwcode::motionx, 0, x, y, compwinslot);
    hxint lit[3] = {-1, -1, -1};
    complit(lit[0], lit[1], lit[2]);
    for (int d = 0; d < 3; ++d) EXPECT_EQ(lit[d], c.lit[d]) << c.d << " " << c.p << " " << d;
  }
  if (comphoveroff()) comphoverflip();
  // Leaving the window, by its crossing or by an event of another window,
  // takes the highlight away; coming back onto the same tick brings it back.
  for (const bool crossing : {true, false}) {
    if (crossing) event(pwcode::crossing, 0, 0, 0, compwinslot);
    else event(pwcode::motionx, 0, 20, 20, 9);
    hxint i = -1, j = -1, k = -1;
    complit(i, j, k);
    EXPECT_EQ(i + j + k, 0) << crossing;
    hxint x = 0, y = 0;
    at(0, 4, x, y);
    event(pwcode::motionx, 0, x, y, compwinslot);
    complit(i, j, k);
    EXPECT_EQ(i, 4) << crossing;
  }
}

TEST_F(Picwinev, TheScalesTakeThePensOfAPostScriptPicture) {
  ASSERT_NE(comp, 0);
  hxtest::setpartlists({1, 3, 5}, {1, 3}, {1, 3});
  compwinredraw(1, 0);
  const std::string file = s.path("scales.ps");
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  // The last thing drawn is the last tick of the k scale, or the border.
  struct Case {
    bool ps;
    bool select;  // that tick's line selected
    int draw;     // 0..3 the redraw's mode, 4 the frame
    hxint pen;    // the last pen given (0 none)
  } cases[] = {
      {true, false, 2, 3}, {true, true, 2, 5}, {true, true, 0, 8}, {true, false, 3, 1},
      {true, false, 4, 1}, {false, true, 2, 0}, {false, false, 4, 0},
  };
  for (const Case& c : cases) {
    graphics::psfile.fd = c.ps ? fd : -1;
    graphics::picout.pencolour = 0;
    if ((compsel.line[2][2] != 0) != c.select) compselline(2, 2);
    if (c.draw == 4) compwinframe();
    else compwinredraw(c.draw, 0);
    EXPECT_EQ(picout.pencolour, c.pen) << c.ps << c.select << c.draw;
  }
  graphics::psfile.fd = -1;
  ::close(fd);
}

TEST_F(Picwinev, F6ShowsTheRegionOfTheSelection) {
  ASSERT_NE(comp, 0);
  compselreset(4, 3, 2);
  compselline(0, 2);
  compselline(2, 1);
  const std::string want = selregtext(1);
  ASSERT_FALSE(want.empty());
  event(pwcode::f6, 1, 10, 10, compwinslot);
  EXPECT_EQ(pickfieldtext(pickfield::region), want);
  // Two lines of one direction are no region: the field keeps its text.
  compselline(0, 4);
  ASSERT_TRUE(selregtext(1).empty());
  event(pwcode::f6, 1, 10, 10, compwinslot);
  EXPECT_EQ(pickfieldtext(pickfield::region), want);
}

TEST_F(Picwinev, F8AndF7TypeThePickAndItsCoordinates) {
  ASSERT_NE(phys, 0);
  // A command text window in slot 1.
  ASSERT_NE(winopen(10, 409, 600, 749, "Control Phase", 1), 0);
  Textgeom g;
  g.charw = 10;
  g.lineh = 15;
  g.rows = 5;
  g.width = 400;
  g.height = 75;
  g.top = 74;
  textwinsetgeom(g);
  setpanelopt(pwopt::pick, true);
  setpanelopt(pwopt::label, true);
  winset(phys);
  picklabelnew();
  ASSERT_EQ(picklabeladd(0.4, 0.5, "17", 1, 6), 0);
  hxint px = 0, py = 0;
  labelpixel(px, py);
  // What a key typed after the text typed so far.
  auto key = [](hxint code) {
    const std::string before = textwintyping();
    hxint done = 0, length = 0;
    char line[linelen];
    guievent(done, line, length, code, 1, 0, 0);
    EXPECT_EQ(done, 0);
    const std::string after = textwintyping();
    EXPECT_EQ(after.substr(0, before.size()), before);
    return after.substr(before.size());
  };
  // Nothing picked yet: F8 types nothing.
  postevent(ifcode::merge);
  guidrain();
  EXPECT_EQ(key(0x4000), "");
  event(pwcode::button1, 1, px, py);
  EXPECT_EQ(key(0x4000), " 17 ");
  EXPECT_EQ(key(0x10000), " 17 ");
  // The picked point's coordinates by the x, y and z boxes: none, z alone,
  // x and z.
  double x = 1.5, y = -2.0, z = 1e10;
  (void)pickcoordshow(x, y, z, 1, 0);
  EXPECT_EQ(key(0x2000), "");
  setpanelopt(89, true);
  EXPECT_EQ(key(0x8000), " 1.0000000E+10");
  setpanelopt(87, true);
  EXPECT_EQ(key(0x2000), " 1.5000000E+00 1.0000000E+10");
  // Not in the control phase.
  postevent(ifcode::control);
  guidrain();
  EXPECT_EQ(key(0x2000), "");
  EXPECT_EQ(key(0x4000), "");
  // Control-R and Control-S with nothing highlighted; Control-Z asks for
  // the selection and says nothing.
  const struct {
    hxint key;
    const char* text;
  } controls[] = {{18, "Error : No highlighted objects to remove"},
                  {19, "Error : No highlighted object to isolate"},
                  {26, ""}};
  for (const auto& c : controls) {
    const hxint from = textring.charpos;
    hxint done = 0, length = 0;
    char line[linelen];
    guievent(done, line, length, evcode::key, c.key, 0, 0);
    std::string out;
    for (hxint p = from; p < textring.charpos; ++p) out += ringchar(p);
    if (*c.text == 0) EXPECT_EQ(out, "") << c.key;
    else EXPECT_NE(out.find(c.text), std::string::npos) << c.key << ": " << out;
  }
}

TEST_F(Picwinev, PicksByTypedNumbers) {
  ASSERT_NE(phys, 0);
  ASSERT_NE(comp, 0);
  // The label texts, blanks removed.
  const struct {
    hxint p, q, r;
    const char* text;
  } labels[] = {{12, 0, 0, "12"}, {12, 7, -1, "BB12.7"}, {3, 17, 0, "3,17"}, {1, 2, 3, "1,2,3"}};
  for (const auto& l : labels) EXPECT_EQ(physpicklabel(l.p, l.q, l.r), l.text);
  // A block part of 3 x 2 x 2 full indices in a part phase.
  hxtest::setpartlists({1, 3}, {1, 2}, {1, 2});
  for (hxint a : {wa::xcoord, wa::ycoord, wa::zcoord, wa::nodenum}) waensure(a, 12);
  for (hxint w = 1; w <= 12; ++w) {
    wasetreal(wa::xcoord, w, 0.1 * static_cast<double>(w));
    wasetreal(wa::ycoord, w, 0.0);
    wasetreal(wa::zcoord, w, 0.0);
    wasetint(wa::nodenum, w, 0);
  }
  setpartphasecode(5);
  postevent(ifcode::part2);
  guidrain();
  struct Case {
    hxint p, q, r, status;
    double x;  // the coordinate field's x after it (-9 left as it was)
  } cases[] = {
      {2, 2, 1, 0, 0.5},  // full indices (2, 2, 1): word 5
      {4, 1, 1, 1, -9},   // outside the part
      {12, 0, 0, 1, -9},  // a merged node is no pick in a part phase
      {3, 7, -1, 1, -9},  // no interface's points exist
  };
  winset(phys);
  picklabelnew();
  for (const Case& c : cases) {
    double x = -9.0, y = 0.0, z = 0.0;
    (void)pickcoordshow(x, y, z, 1, 0);
    hxint status = -1;
    physpick(c.p, c.q, c.r, status);
    // A point found is marked and labelled with its numbers.
    winset(phys);
    EXPECT_EQ(picklabelcount(), 1) << c.p;
    EXPECT_EQ(status, c.status) << c.p;
    (void)pickcoordshow(x, y, z, 2, 0);
    EXPECT_DOUBLE_EQ(x, c.x) << c.p;
  }
  // The index point (2, 1, 2) on the scales: its lines selected, its point
  // shown; k outside its direction is left out unless the panel's mode
  // asks for it.
  compselreset(2, 2, 2);
  hxint status = -1;
  comppick(2, 1, 2, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(compsel.line[0][2], 1);
  EXPECT_EQ(compsel.line[1][1], 1);
  EXPECT_EQ(compsel.line[2][2], 1);
  double x = 0.0, y = 0.0, z = 0.0;
  EXPECT_TRUE(pickcoordshow(x, y, z, 2, 0));
  EXPECT_DOUBLE_EQ(x, 0.9);  // reduced (2, 1, 2) is full (3, 1, 2), word 9
  comppick(1, 1, 5, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(compsel.line[2][2], 0);
  comppick(3, 1, 1, status);
  EXPECT_EQ(status, 1);
  setpartphasecode(0);
}

TEST_F(Picwinev, TheLabelStoreKeepsAndRepaintsTheTexts) {
  ASSERT_NE(phys, 0);
  winset(phys);
  labelclr();
  const Picarea& a = winareas.phys;
  labelrec(a.left + 10.5, a.bottom + 20.4, "abc");
  EXPECT_EQ(labelcount(), 1);
  double ox = 0.0, oy = 0.0;
  ASSERT_TRUE(labelat(0, ox, oy));
  EXPECT_DOUBLE_EQ(ox, 10.5);
  EXPECT_EQ(labelwords(), 1 + 3 + 2);
  // Not kept: an empty text, one of 129 characters, one drawn elsewhere.
  labelrec(a.left, a.bottom, "");
  labelrec(a.left, a.bottom, std::string(129, 'x'));
  winset(comp);
  labelrec(a.left, a.bottom, "comp");
  winset(phys);
  EXPECT_EQ(labelcount(), 1);
  // Up to 8,180 words held: a 30-character text passes the last word, a
  // 16-character one just fits.
  labelclr();
  for (int k = 0; k < 2045; ++k) labelrec(a.left, a.bottom, "ab");
  ASSERT_EQ(labelwords(), 8181);
  labelrec(a.left, a.bottom, std::string(30, 'y'));
  EXPECT_EQ(labelwords(), 8181);
  labelrec(a.left, a.bottom, std::string(16, 'y'));
  EXPECT_EQ(labelwords(), 8181 + 3 + 8);
  // Around a redraw after a refresh at an unchanged size, the texts are
  // off and the store paints them; at another size they are kept anew.
  labelclr();
  labelrec(a.left + 4, a.bottom + 4, "odd");
  winresized();
  redrawlabels(1);
  EXPECT_FALSE(wintextson());
  picklabelnew();  // a picture drawn again keeps the store
  EXPECT_EQ(labelcount(), 1);
  redrawlabels(2);
  EXPECT_TRUE(wintextson());
  EXPECT_EQ(labelcount(), 1);
  // The drawing area twice as wide as at the last refresh: each text at
  // twice its offset across; refreshed at that size, again there.
  labelclr();
  labelrec(a.left + 10, a.bottom + 20, "ab");
  const double w0 = a.right - a.left, h0 = a.top - a.bottom;
  const Physgeom g = physgeomnow();
  (void)physwinsetup(0, static_cast<hxint>(g.wn) * 2 - 1, 0, static_cast<hxint>(g.hn) - 1, 0);
  const double w1 = a.right - a.left, h1 = a.top - a.bottom;
  ASSERT_GT(w1, 1.9 * w0);
  for (int pass = 0; pass < 2; ++pass) {
    labelredraw();
    double x = 0.0, y = 0.0;
    ASSERT_TRUE(labelat(0, x, y));
    EXPECT_DOUBLE_EQ(x, 10.0 * w1 / w0);
    EXPECT_DOUBLE_EQ(y, 20.0 * h1 / h0);
    winresized();
    EXPECT_DOUBLE_EQ(winareas.physprev.right - winareas.physprev.left, w1);
  }
  (void)physwinsetup(0, static_cast<hxint>(g.wn) - 1, 0, static_cast<hxint>(g.hn) - 1, 0);
  winresized();
  labelclr();
  labelrec(a.left, a.bottom, "at the old size");
  (void)physwinsetup(0, static_cast<hxint>(g.wn) * 2 - 1, 0, static_cast<hxint>(g.hn) - 1, 0);
  redrawlabels(1);
  EXPECT_TRUE(wintextson());
  EXPECT_EQ(labelcount(), 0);
  redrawlabels(2);
  // A new picture with the texts on empties it.
  labelrec(a.left + 4, a.bottom + 4, "new");
  picklabelnew();
  EXPECT_EQ(labelcount(), 0);
  // The user's switch stands.
  labelrec(a.left + 4, a.bottom + 4, "kept");
  (void)wintextswitch(1);
  redrawlabels(1);
  redrawlabels(2);
  EXPECT_FALSE(wintextson());
  (void)wintextswitch(-1);
}

// The physical window resized: the refresh makes the area it had the
// previous one and sets the window up for its new size, so the redraw
// after it draws and keeps its texts anew; a second refresh at that size
// lets the store paint them.
TEST_F(Picwinev, AResizeOfThePhysicalWindowIsSeenByTheNextRedraw) {
  winset(phys);
  winresized();
  const Picarea& a = winareas.phys;
  const Picarea before = a;
  struct Size {
    hxint x2, y2;  // the new frame's right and top (left 100, bottom 200)
    bool changed;
  };
  for (const Size c : {Size{899, 499, true}, Size{899, 699, true}, Size{899, 699, false}}) {
    SCOPED_TRACE(c.x2 * 1000 + c.y2);
    const Picarea old = a;
    winset(phys);
    xwingeom(100, c.x2, 200, c.y2);
    winresized();
    EXPECT_EQ(winareas.physprev.left, old.left);
    EXPECT_EQ(winareas.physprev.right, old.right);
    EXPECT_EQ(winareas.physprev.bottom, old.bottom);
    EXPECT_EQ(winareas.physprev.top, old.top);
    hxint w = 0, h = 0;
    winsize(w, h);
    EXPECT_EQ(w, c.x2 - 99);
    EXPECT_EQ(h, c.y2 - 199);
    EXPECT_EQ(physgeomnow().w, static_cast<double>(w));
    EXPECT_EQ(physgeomnow().h, static_cast<double>(h));
    EXPECT_EQ(a.right - a.left != old.right - old.left || a.top - a.bottom != old.top - old.bottom, c.changed);
    labelclr();
    labelrec(a.left + 4, a.bottom + 4, "kept");
    redrawlabels(1);
    EXPECT_EQ(wintextson(), c.changed);
    EXPECT_EQ(labelcount(), c.changed ? 0 : 1);
    redrawlabels(2);
    EXPECT_TRUE(wintextson());
  }
  EXPECT_NE(a.right - a.left, before.right - before.left);
}

}  // namespace
