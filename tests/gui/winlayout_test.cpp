// The window layout on a 1280 x 1024 screen and on a small one where the
// environment window pushes the computational window up, the two passes of
// the configuration file over it, and the file written and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gui/windows/winconf.h"
#include "gui/windows/winlayout.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using Lines = std::vector<std::string>;

// The 9x15bold font, borders of 3 and title bars of 20 pixels.
Layoutinput screen(hxint w, hxint h, hxint s) {
  // Only the font, the decoration and the sizes are set; a test that needs a minimum for the
  // environment window adds it to the result.
  Layoutinput in;
  in.border = 3;
  in.title = 20;
  in.picsize = s;
  in.screenw = w;
  in.screenh = h;
  in.charw = 9;
  in.fonth = 15;
  return in;
}

// A Frame holds first and last x, then first and last y, both ends included: a picture of 750
// pixels from 3 ends at 752. The command window starts at 756, which is 6 plus the picture size.
TEST(Winlayout, DefaultFramesOnTheUsualScreen) {
  const Winlayout l = winlayout(screen(1280, 1024, 750), {});
  EXPECT_EQ(l.picsize, 750);
  struct Case {
    int frame;
    Frame f;
  };
  // The line editing frame ends 117 pixels after the physical one: 21 * 9 - 4 * 15 - 12 = 117, and
  // 752 + 117 = 869.
  const Case cases[] = {
      {wframe::physical, {3, 752, 3, 752}},
      {wframe::lineediting, {3, 869, 3, 752}},  // 21 characters less 4 rows and margins wider
      {wframe::command, {3, 752, 756, 999}},
      {wframe::menu, {3, 752, 756, 999}},
      {wframe::computational, {756, 1275, 480, 999}},
      {wframe::graphics, {756, 1275, 3, 456}},
      {wframe::dialogue, {758, 1275, 3, 452}},
      {wframe::history, {758, 1275, 3, 452}},
      {wframe::history16 + 3, {758, 1275, 3, 452}},
      {wframe::help, {756, 1271, 7, 456}},
      {wframe::curves2d, {756, 1272, 480, 996}},
  };
  for (const Case& c : cases) EXPECT_EQ(l.frames[c.frame], c.f) << "frame " << c.frame;
  EXPECT_EQ(l.minw[10], 417);
  EXPECT_EQ(l.minh[10], 300);
  // Some slots hold a size reduced by 4, the border of 3 and one more: 370 becomes 366 here, while
  // slot 5 keeps its 370.
  EXPECT_EQ(l.minw[3], 366);  // less the border and one
  EXPECT_EQ(l.minh[14], 284);
  EXPECT_EQ(l.minw[17], 266);
  EXPECT_EQ(l.minh[8], 210);
  EXPECT_EQ(l.minw[5], 370);  // not reduced
}

TEST(Winlayout, TallEnvironmentWindowMovesTheComputationalWindowUp) {
  Layoutinput in = screen(1024, 768, 600);
  in.envminw = 370;
  in.envminh = 400;
  const Winlayout l = winlayout(in, {});
  // The frame is 400 rows high, 3 to 402, just the minimum asked for.
  EXPECT_EQ(l.frames[wframe::graphics], (Frame{636, 1019, 3, 402}));
  // A square as wide as the graphics frame, 384 pixels, and ending at 743 would start at 360 and
  // overlap that frame. The window starts at 406 instead and is narrower, 308 pixels.
  EXPECT_EQ(l.frames[wframe::computational], (Frame{712, 1019, 406, 743}));
  // The physical frame comes out 630 pixels a side although the picture size given was 600; the
  // command window is left 108 rows.
  EXPECT_EQ(l.frames[wframe::physical], (Frame{3, 632, 3, 632}));
  EXPECT_EQ(l.frames[wframe::command], (Frame{3, 632, 636, 743}));
  EXPECT_EQ(l.frames[wframe::menu], l.frames[wframe::command]);
  // The help frame is the graphics frame less 4 at its right end and at its first y: 1019 gives
  // 1015 and 3 gives 7.
  EXPECT_EQ(l.frames[wframe::help], (Frame{636, 1015, 7, 402}));
}

TEST(Winlayout, FilePassesAndTheirLimits) {
  const Layoutinput in = screen(1280, 1024, 750);
  // The layout without a file is the yardstick: a line that is refused or never reached must leave
  // its frame equal to this one.
  const Winlayout none = winlayout(in, {});
  struct Case {
    const char* what;
    Lines lines;
    int frame;
    Frame want;
  };
  const Case cases[] = {
      {"help only", {"Help          =    10   400    20   300     0     0"}, wframe::help,
       {10, 400, 20, 300}},
      {"lower case, no blanks", {"help=10 400 20 300 0 0"}, wframe::help, {10, 400, 20, 300}},
      {"capitals, blanks", {"  H E L P   =  10 400 20 300 0 0"}, wframe::help, {10, 400, 20, 300}},
      {"six-character field", {"Help = 10 400 20 123456 0 0"}, wframe::help,
       none.frames[wframe::help]},
      {"zero frame", {"Help = 0 0 0 0 5 5"}, wframe::help, none.frames[wframe::help]},
      {"command sets the menu", {"Command = 1 600 700 900 0 0"}, wframe::menu, {1, 600, 700, 900}},
      {"past the screen stops", {"Physical = 3 1300 3 752 0 0", "Help = 10 400 20 300 0 0"},
       wframe::help, none.frames[wframe::help]},
      {"read before the stop", {"Help = 10 400 20 300 0 0", "Physical = 3 1300 3 752 0 0"},
       wframe::help, {10, 400, 20, 300}},
      {"a control character", {"Help = 10 400\t20 300 0 0"}, wframe::help,
       none.frames[wframe::help]},
  };
  // A malformed line costs only itself, but a frame beyond the screen, 1300 on a width of 1280,
  // ends the reading. Lines before it keep their effect, so the order of lines in the file
  // matters.
  for (const Case& c : cases) {
    const Winlayout l = winlayout(in, c.lines);
    EXPECT_EQ(l.frames[c.frame], c.want) << c.what;
  }
  // Zero minimum sizes never lower the defaults.
  const Winlayout help = winlayout(in, {"Help = 10 400 20 300 0 0"});
  for (hxint s = 1; s <= 19; ++s) {
    EXPECT_EQ(help.minw[s], none.minw[s]) << s;
    EXPECT_EQ(help.minh[s], none.minh[s]) << s;
  }
  // Pass 0 raises the minimum sizes of the key's slots, and the layout
  // between the passes follows them.
  const Winlayout big = winlayout(in, {"Graphics = 0 0 0 0 400 100", "Command = 0 0 0 0 10 300"});
  EXPECT_EQ(big.minw[5], 400);
  EXPECT_EQ(big.minw[7], 400);
  EXPECT_EQ(big.minh[7], 288);
  EXPECT_EQ(big.minh[1], 300);
  EXPECT_EQ(big.minh[2], 300);
  // The picture shrinks to leave the command window its height.
  EXPECT_EQ(big.picsize, 1024 - 300 - 20 - 9 - 2);
  EXPECT_EQ(big.frames[wframe::command].y1, 6 + big.picsize);
  // A minimum size as wide as the screen stops pass 0 there; pass 1 reads
  // the whole file again.
  const Winlayout stop = winlayout(
      in, {"Dialogue = 1 2 3 4 1280 10", "Help = 10 400 20 300 500 500"});
  EXPECT_EQ(stop.minw[4], none.minw[4]);
  EXPECT_EQ(stop.minw[3], none.minw[3]);
  EXPECT_EQ(stop.frames[wframe::help], (Frame{10, 400, 20, 300}));
  EXPECT_EQ(stop.frames[wframe::dialogue], (Frame{1, 2, 3, 4}));
}

TEST(Winlayout, PictureWindowsDigitsAndRotations) {
  // Rotation lines belong to the picture window line before them, and the run lasts until another
  // kind of line comes. The refused "rz nan" doesn't end it, which is why the "ry" after it still
  // counts.
  const Lines lines = {
      "Physical      =     3   752     3   752   180   180 10200011101",
      "rx 30.00000",
      "rz nan",  // not a number: no rotation
      "ry -12.50000",
      "Help = 10 400 20 300 0 0",
      "rx 5.0",  // after an ordinary line: no rotation line
      "Physical3     =   100   500   100   500   180   180 2",
      "rz 90.0",
      "Physical9     =   100   500   100   500   180   180 2",
      "icblind      =     1",
      "thlin        =     3",
  };
  const Winlayout l = winlayout(screen(1280, 1024, 750), lines);
  // "Physical" without a number is record 1, and its frame also becomes the physical frame of the
  // layout.
  ASSERT_TRUE(l.pics[1].given);
  EXPECT_EQ(l.pics[1].frame, (Frame{3, 752, 3, 752}));
  EXPECT_EQ(l.frames[wframe::physical], (Frame{3, 752, 3, 752}));
  const hxint want[11] = {1, 0, 2, 0, 0, 0, 1, 1, 1, 0, 1};
  for (int k = 0; k < 11; ++k) EXPECT_EQ(l.pics[1].digits[k], want[k]) << k;
  // Asserted, not merely expected, because the elements are indexed next.
  ASSERT_EQ(l.pics[1].rotations.size(), 2u);
  EXPECT_EQ(l.pics[1].rotations[0], (std::pair<hxint, double>{1, 30.0}));
  EXPECT_EQ(l.pics[1].rotations[1], (std::pair<hxint, double>{2, -12.5}));
  EXPECT_EQ(l.frames[wframe::help], (Frame{10, 400, 20, 300}));
  ASSERT_TRUE(l.pics[3].given);
  EXPECT_EQ(l.pics[3].digits[0], 2);
  // The one rotation is "rz 90.0", read before the "Physical9" line, which itself fills none of
  // the records checked below.
  ASSERT_EQ(l.pics[3].rotations.size(), 1u);
  EXPECT_EQ(l.pics[3].rotations[0].first, 3);
  for (int n : {2, 4, 5, 6, 7, 8}) EXPECT_FALSE(l.pics[n].given) << n;
  EXPECT_EQ(l.colourblind, 1);
  EXPECT_TRUE(l.linewidthgiven);
  EXPECT_EQ(l.linewidth, 3);
}

}  // namespace

namespace {

using namespace hx;
using hxtest::Session;

TEST(Winsave, RotationsOfTheView) {
  // The divisor is the number of degrees in a radian.
  const double d = 30.0 / 57.29577951308232;
  const double c = std::cos(d), s = std::sin(d);
  struct Case {
    const char* what;
    double a[9];
    std::vector<std::pair<hxint, double>> want;
  };
  // The nine values are read row by row as a right-handed rotation. About x, -s stands in the
  // first of the two rows and gives +30; about z that place holds +s, hence -30. The unrotated
  // view and the zero matrix both give an empty list.
  const Case cases[] = {
      {"unrotated", {1, 0, 0, 0, 1, 0, 0, 0, 1}, {}},
      {"about x", {1, 0, 0, 0, c, -s, 0, s, c}, {{1, 30.0}}},
      {"about y", {c, 0, -s, 0, 1, 0, s, 0, c}, {{2, -30.0}}},
      {"about z", {c, s, 0, -s, c, 0, 0, 0, 1}, {{3, -30.0}}},
      {"not a matrix", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
  };
  for (const Case& k : cases) {
    const auto got = rotangles(k.a);
    // A differing length must end the test here, since the loop indexes the wanted list by the
    // length of the other.
    ASSERT_EQ(got.size(), k.want.size()) << k.what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].first, k.want[i].first) << k.what;
      EXPECT_NEAR(got[i].second, k.want[i].second, 1e-9) << k.what;
    }
  }
}

TEST(Winsave, LinesNumberTheWindowsInUseAndReadBack) {
  const Winlayout l = winlayout(screen(1280, 1024, 750), {});
  Picwinsave pics[9];
  const double d = 30.0 / 57.29577951308232;
  // Records 2, 5 and 7 are written as windows 1, 2 and 3, so the file has no gaps even when the
  // records do.
  for (int k : {2, 5, 7}) {
    pics[k].inuse = true;
    pics[k].frame = {10 * k, 10 * k + 400, 5, 405};
    for (int i = 0; i < 11; ++i) pics[k].digits[i] = i % 2;
  }
  // The link is saved as the first digit and renumbered with the windows: record 5 is written
  // second, so record 7 gets a 2. A link to a record not in use becomes 0.
  pics[7].link = 5;
  pics[5].link = 3;  // a record not in use
  pics[2].digits[9] = 12;  // not one digit
  // The same places as in the rotation about x by 30 degrees, here for record 5 only, so one "rx"
  // line is expected, right after that window.
  pics[5].rotation[4] = pics[5].rotation[8] = std::cos(d);
  pics[5].rotation[5] = -std::sin(d);
  pics[5].rotation[7] = std::sin(d);
  Winlayout withset = l;
  withset.colourblind = 1;
  const auto lines = winsavelines(withset, pics, 2.5);
  // In the picture lines the fifth and sixth numbers are 180; in the others they are the window's
  // minimum sizes. The menu has no line because "Command" sets both frames on reading.
  const std::vector<std::string> want = {
      "Physical      =    20   420     5   405   180   180 010101010*0",
      "Physical2     =    50   450     5   405   180   180 01010101010",
      "rx 30.00000",
      "Physical3     =    70   470     5   405   180   180 21010101010",
      "Computational =   756  1275   480   999   180   210",
      "Command       =     3   752   756   999   578   108",
      "Graphics      =   756  1275     3   456   370   288",
      "Dialogue      =   758  1275     3   452   366   284",
      "History       =   758  1275     3   452   536   284",
      "Help          =   756  1271     7   456   366   284",
      "Line Editing  =     3   869     3   752   417   300",
      "2D Curves     =   756  1272   480   996   180   180",
      "icblind      =     1",
      "thlin        =     3",  // 2.5 rounded away from zero
  };
  EXPECT_EQ(lines, want);
  // Read back, the file gives the same frames and windows.
  const Winlayout back = winlayout(screen(1280, 1024, 750), lines);
  // The physical frame is left out of the loop because the file holds the first picture window's
  // frame there, not the default one.
  for (int f = 0; f < wframe::count; ++f)
    if (f != wframe::physical) {
      EXPECT_EQ(back.frames[f], l.frames[f]) << f;
    }
  EXPECT_EQ(back.frames[wframe::physical], (Frame{20, 420, 5, 405}));
  EXPECT_EQ(back.pics[2].frame, pics[5].frame);
  ASSERT_EQ(back.pics[2].rotations.size(), 1u);
  // The angle is written with five decimals, so it can't be compared more closely than that.
  EXPECT_NEAR(back.pics[2].rotations[0].second, 30.0, 1e-5);
  EXPECT_EQ(back.pics[3].digits[0], 2);
  EXPECT_EQ(back.pics[1].digits[8], 0);  // the digits stop at the asterisk
  EXPECT_EQ(back.linewidth, 3);
  EXPECT_EQ(back.colourblind, 1);
  // No line width of 1 or more, no colour-blind setting: neither line.
  const auto plain = winsavelines(l, pics, 0.4);
  EXPECT_EQ(plain.back().substr(0, 9), "2D Curves");
}

TEST(Winsave, FailedWriteKeepsTheOldFileAndSaysSo) {
  Winlayout l = winlayout(screen(1280, 1024, 750), {});
  Picwinsave pics[9];
  Session s;
  s.run("", [&] {
    // The directory "nodir" doesn't exist, so the file can't be written. Each call prints one
    // message, and the order of the two calls is the order of the text compared below.
    EXPECT_FALSE(winsave(s.path("nodir/.hxwindowsizes"), l, pics, 1.0));
    EXPECT_TRUE(winsave(s.path(".hxwindowsizes"), l, pics, 1.0));
  });
  EXPECT_EQ(s.out, "Cannot save configuration\nSaving window configuration\n");
  // No picture window is in use, so there are eight lines for the other windows and one for the
  // line width of 1.
  EXPECT_EQ(cfgreadlines(s.path(".hxwindowsizes")).size(), 9u);
}

}  // namespace
