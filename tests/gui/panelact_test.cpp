// The Environment window's button actions: the command text each appends
// (marks, view codes, picture keywords), the state the others change, the
// labels that may enter command text, and the status line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/numfield.h"

#include "gui/dialogues/envstatus.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/panelact.h"
#include "gui/pictures/physwin.h"
#include "gui/pictures/picmode.h"
#include "gui/tools/attach.h"
#include "gui/tools/compsel.h"
#include "gui/tools/picking.h"
#include "gui/tools/selbitmap.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "input/coordsys.h"
#include "tests/support/textwinfix.h"

namespace panelacttest {

using namespace hx;

struct Fresh : hxtest::Textwinfix {
  explicit Fresh(hxint phase) : Textwinfix(10, 97) {
    menudatareset();
    builttextreset();
    panelactreset();
    envstatusreset();
    picmodereset();
    (void)postevent(phase);
    guidrain();
    builttextreset();
  }
  ~Fresh() {
    menudatareset();
    builttextreset();
  }
};

// The built text with its marks shown: "^" a silent line's mark, "~" the
// view code's leading code 1, "|" a line end.
std::string shown(const std::string& t) {
  std::string s;
  for (char c : t) s += c == '\0' ? '^' : c == '\1' ? '~' : c == '\n' ? '|' : c;
  return s;
}

TEST(Panelact, TheCommandTextOfEachButton) {
  struct Case {
    hxint phase;
    std::vector<hxint> chosen;  // panel members set on first
    hxint code;
    const char* text;
  } cases[] = {
      {ifcode::part, {5, 7}, 1, "^~01POOR |"},
      {ifcode::part, {6, 8}, 1, "^~11DISP |"},
      {ifcode::part, {4, 9, 10}, 1, "^~10ZZZ |"},
      {ifcode::part, {5, 7, 10}, 2, "^~01CENTER ZZZZ |"},
      {ifcode::part, {5, 8, 10}, 3, "^~01REST ZZZ |"},  // fast hidden lines: the fast fill
      {ifcode::part, {5}, 1, "^~01DISP |"},             // no picture chosen: the start-up one
      {ifcode::merge, {5, 7}, 1, "^ POOR |"},           // no computational window: a blank
      {ifcode::part, {5, 7}, 19, "^UNDO |^~11POOR |"},
      {ifcode::part, {5, 7}, 20, "^HISTORY |"},
      {ifcode::part, {5, 7}, 21, "RESUME |"},
      {ifcode::part, {5, 8}, 29, "^~01LABELS OFF DISP |"},
      {ifcode::part, {5, 8}, 32, "^~01LABELS SDEDGE DISP |"},
      {ifcode::merge, {5, 8}, 106, "^ LABELS 1Q DISP |"},  // the physical flag left as it is
      {ifcode::merge, {5, 9}, 95, "^ LABELS 3Q TVV |"},
      {ifcode::part, {5, 8}, 98, "^~01LABELS BB DISP |"},
      {ifcode::part, {5, 7, 54}, 63, "^DASD ~01POOR |"},
      {ifcode::part, {5, 7, 55}, 64, "^RACD ~01POOR |"},
      {ifcode::part, {5, 7, 56}, 63, "^DARG ~11POOR |"},
      {ifcode::part, {5, 7, 56}, 64, "^RRGI ;;; POOR |"},
      {ifcode::part, {5, 7, 58}, 64, "^RAP ~01POOR |"},
      {ifcode::part, {5, 7, 99}, 63, "^DABB~01POOR |"},
      {ifcode::part, {5, 7, 99}, 64, "^RABB ~01POOR |"},
      {ifcode::part, {5, 7, 54}, 60, ""},  // "Add" only for the Region target
      {ifcode::part, {5, 7}, 4, ""},
      {ifcode::part, {5, 7}, 15, ""},      // no item
      {ifcode::part, {5, 7}, 0, ""},
      {ifcode::part, {5, 7}, 107, ""},
  };
  for (const Case& c : cases) {
    Fresh f(c.phase);
    for (hxint m : c.chosen) setpanelopt(m, true);
    pickaction(c.code);
    EXPECT_EQ(shown(builttextnow()), c.text) << "code " << c.code << " phase " << c.phase;
  }
}

TEST(Panelact, RegionCommandsCarryTheSelectedProgression) {
  struct Case {
    std::vector<hxint> chosen;
    hxint code;
    const char* text;
  } cases[] = {
      {{5, 7}, 16, "DEI  1 3 0 -4 ; -1; ; |^~11POOR |"},
      {{5, 7, 56}, 60, "^ARGI  1 3 0 -4 ; -1; ; ~11POOR |"},
      {{5, 7, 56, 53}, 61, "^RRGI  1 3 0 -4 ; -1; ; ~11POOR |"},
      {{5, 7, 56, 53}, 62, "^RGI  1 3 0 -4 ; -1; ; ~11POOR |"},
  };
  for (const Case& c : cases) {
    Fresh f(ifcode::part);
    compselreset(5, 1, 3);
    compselline(0, 4);
    compselspan(0, 1);
    compselspan(0, 2);
    for (hxint m : c.chosen) setpanelopt(m, true);
    pickaction(c.code);
    EXPECT_EQ(shown(builttextnow()), c.text) << "code " << c.code;
  }
  compselreset(1, 1, 1);
}

TEST(Panelact, PictureButtonsSetTheModeWord) {
  struct Case {
    bool fast;
    hxint picture, code;
    const char* before;
    const char* after;
  } cases[] = {
      {false, 7, 7, "disp    ", "poor    "}, {true, 7, 7, "disp    ", "zzzz    "},
      {false, 8, 8, "poor    ", "disp    "}, {true, 8, 8, "poor    ", "poor    "},
      {false, 9, 9, "poor    ", "tvv     "}, {true, 9, 9, "poor    ", "zzz     "},
      {true, 7, 10, "poor    ", "zzzz    "}, {false, 9, 10, "zzz     ", "tvv     "},
      {false, 8, 10, "zzz     ", "disp    "},
  };
  for (const Case& c : cases) {
    Fresh f(ifcode::part);
    (void)setpicmode(c.before);
    if (c.fast) setpanelopt(10, true);
    setpanelopt(c.picture, true);
    pickaction(c.code);
    EXPECT_EQ(getpicmode(), c.after) << c.code << " " << c.fast;
    EXPECT_EQ(builttextnow(), "");
  }
}

TEST(Panelact, ViewButtonsSetTheWindowFlags) {
  struct Case {
    hxint code, comp, phys;
  } cases[] = {{4, 1, 0}, {5, 0, 1}, {6, 1, 1}};
  for (const Case& c : cases) {
    Fresh f(ifcode::part);
    pickaction(c.code);
    hxint comp = 9, phys = 9;
    builtviewtarget(comp, phys);
    EXPECT_EQ(comp, c.comp);
    EXPECT_EQ(phys, c.phys);
  }
}

TEST(Panelact, PictureWindowKeywords) {
  struct Case {
    hxint fast, picture;
    const char* word;
  } cases[] = {{0, 7, "POOR "}, {0, 8, "DISP "}, {0, 9, "TVV "}, {10, 7, "ZZZZ "},
               {10, 8, "ZZZ "}, {10, 9, "ZZZ "}, {0, 0, "DISP "}, {10, 4, "DISP "}};
  for (const Case& c : cases) {
    Fresh f(ifcode::part);
    Picwinrec& r = picwinrec(3);
    const Picwinrec keep = r;
    r.fast = c.fast;
    r.picture = c.picture;
    ASSERT_TRUE(cmdpicwordwin(3, false, false, false));
    EXPECT_EQ(builttextnow(), c.word) << c.fast << " " << c.picture;
    r = keep;
  }
}

TEST(Panelact, OnlyPlainLabelsEnterCommandText) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"12", true},   {"12.3", true},       {"wing-2_a", true}, {"A", true},
      {"", false},    {"12.", false},       {".3", false},      {"1.2.3", false},
      {"a;b", false}, {"a b", false},       {"x\ny", false},    {"a.b", false},
      {"n$1", false}, {"abcdefghijklmnopq", false},  // 17 characters
  };
  for (const Case& c : cases) EXPECT_EQ(labelcmdok(c.text), c.ok) << c.text;
}

TEST(Panelact, RemoveAndShowOnlyNameThePickedLabel) {
  // No picture window: nothing is picked, so the selection is used, which
  // says it has nothing highlighted and appends nothing.
  Fresh f(ifcode::part);
  setpanelopt(54, true);
  ASSERT_EQ(picklabelkind(), 0);
  pickaction(61);
  pickaction(62);
  EXPECT_EQ(builttextnow(), "");
}

TEST(Panelact, TheProjectionTargetShown) {
  Fresh f(ifcode::part);
  pickaction(81);
  EXPECT_EQ(envstatustext(), "Choose A Surface, Curve, Edge or BB Interface");
  struct Case {
    hxint n, p, k;
    const char* text;
  } cases[] = {{12, 0, 1, "Project to Surface 12"},
               {7, 0, 4, "Project to Curve 7"},
               {12, 3, 3, "Project to Surface Edge 12.3"},
               {2, 0, 13, "Project to BB Interface 2"}};
  for (const Case& c : cases) {
    hxint n = c.n, p = c.p, k = c.k;
    projtarget(n, p, k, 1);
    pickaction(81);
    EXPECT_EQ(envstatustext(), c.text);
    hxint a = 0, b = 0, d = 0;
    projtarget(a, b, d, -1);
    EXPECT_EQ(a, c.n);
    EXPECT_EQ(b, c.p);
    EXPECT_EQ(d, c.k);
  }
  hxint a = 5, b = 5, d = 5;
  projtarget(a, b, d, 0);
  projtarget(a, b, d, -1);
  EXPECT_EQ(a + b + d, 0);
}

TEST(Panelact, TheProjectionTargetTakenFromTheOneSelectedObject) {
  Fresh f(ifcode::part);
  ASSERT_EQ(picklabelkind(), 0);
  struct Case {
    hxint selkind, item;
    const char* text;
    hxint kind;
  } cases[] = {{selobj::curve, 7, "Project to Curve 7", 4},
               {selobj::surface, 12, "Project to Surface 12", 1},
               {selobj::bb, 2, "Project to BB Interface 2", 13}};
  for (const Case& c : cases) {
    selinit();
    selsetkind(c.selkind);
    ASSERT_TRUE(seladd(c.item));
    pickaction(81);
    EXPECT_EQ(envstatustext(), c.text);
    hxint a = 0, b = 0, d = 0;
    projtarget(a, b, d, -1);
    EXPECT_EQ(a, c.item);
    EXPECT_EQ(d, c.kind);
    EXPECT_EQ(selcount(), 0) << "the selection is cleared";
  }
  // Two selected: the bell, the status line says so, the target and the
  // selection stay.
  selinit();
  selsetkind(selobj::curve);
  ASSERT_TRUE(seladd(3));
  ASSERT_TRUE(seladd(4));
  pickaction(81);
  EXPECT_EQ(envstatustext(), "Too Many Selected Objects");
  hxint a = 0, b = 0, d = 0;
  projtarget(a, b, d, -1);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(d, 13);
  EXPECT_EQ(selcount(), 2);
  selinit();
}

TEST(Panelact, StatusTextsOfTheMouseChoices) {
  struct Case {
    hxint tab, code;
    const char* text;
  } cases[] = {
      {39, 40, "Left Mouse Set to Move Regions"}, {39, 91, "Left Mouse Set to Move Regions"},
      {65, 55, "Left Mouse Selects Curves"},      {65, 99, "Left Mouse Selects Block Boundaries"},
      {65, 56, "Left Mouse Selects Surfaces"},    {65, 58, "Left Mouse Selects Surfaces"},
      {53, 55, ""},  // only while the Pick tab is chosen
  };
  for (const Case& c : cases) {
    Fresh f(ifcode::part);
    setpanelopt(c.tab, true);
    pickaction(c.code);
    EXPECT_EQ(envstatustext(), c.text) << c.code;
  }
}

TEST(Panelact, TheAutomaticRedrawOption) {
  Fresh f(ifcode::part);
  EXPECT_TRUE(autoredraw());
  hxint v = -1;
  autoredrawval(v);
  EXPECT_EQ(v, 1);
  autoredrawset(false);
  EXPECT_FALSE(autoredraw());
  v = 1;
  autoredrawval(v);
  EXPECT_TRUE(autoredraw());
  EXPECT_EQ(intval(7), 7);
}

// "Attach" and "Project" start the tools the interface registered.
int attached = 0, projected = 0;
void fakeattach() { ++attached; }
void fakeproject() { ++projected; }

TEST(Panelact, AttachAndProjectStartTheirTools) {
  Fresh f(ifcode::part);
  setpaneltools({.attach = fakeattach, .project = fakeproject});
  pickaction(17);
  pickaction(18);
  pickaction(18);
  EXPECT_EQ(attached, 1);
  EXPECT_EQ(projected, 2);
  setpaneltools({.attach = attachsel, .project = projselsrf});
}

TEST(Envstatus, TheStatusLineCentredOrFromColumnOne) {
  struct Case {
    const char* text;
    hxint width;
    const char* line;
  } cases[] = {
      {"abc", 9, "   abc   "},
      {"ab", 9, "    ab   "},
      {"abcdefghi", 9, "abcdefghi"},
      {"abcdefghijk", 9, "abcdefghi"},  // too wide: from column 1, cut
      {"", 4, "    "},
  };
  for (const Case& c : cases) EXPECT_EQ(statusline(c.text, c.width), c.line) << c.text;
  const std::string t48(48, 'x');
  EXPECT_EQ(statusline(t48, 40), std::string(40, 'x'));
  EXPECT_EQ(statusline("a", 200).size(), 96u);
}

TEST(Envstatus, StoredShownAndCleared) {
  envstatusreset();
  setstatuswidth(10);
  envstatus("hello world", 5);
  EXPECT_EQ(envstatustext(), "hello");
  EXPECT_EQ(statusshown(), "   hello  ");
  envstatus(std::string(60, 'y'), 60);
  EXPECT_EQ(envstatustext().size(), statusmax);
  // Clearing keeps what is shown until the next text.
  envstatus("", 0);
  EXPECT_EQ(envstatustext(), "");
  EXPECT_EQ(statusshown(), std::string(10, 'y'));
  envstatusreset();
}

TEST(Envstatus, ThePickedPointShown) {
  envstatusreset();
  menudatareset();
  double x = 1.5, y = -2.0, z = 0.0;
  ASSERT_TRUE(pickcoordshow(x, y, z, 1, 0));
  EXPECT_EQ(envstatustext().size(), 38u);
  EXPECT_EQ(envstatustext().substr(26), "         0.0") << envstatustext();
  (void)pickcoordshow(x, y, z, 0, 0);
  EXPECT_EQ(envstatustext(), "");
  envstatusreset();
  menudatareset();
}

// The picked point's modes in turn, under a local system turned a quarter
// turn about z and moved to (10, 20, 30): a pick (1, then 2) kept while a
// drag's place (1) passes through the field, the kept point returned to
// once (-1), as stored or in global Cartesian coordinates.
TEST(Envstatus, ThePickedPointsModesAndKinds) {
  envstatusreset();
  menudatareset();
  const double axes[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1}, origin[3] = {10, 20, 30};
  setlcsysframe(axes, origin);
  setlcsysflag(1);
  const auto field = [](double a, double b, double c) {
    char f[3][12];
    realfmt12(f[0], a);
    realfmt12(f[1], b);
    realfmt12(f[2], c);
    std::string t(f[0], 12);
    for (int k = 1; k < 3; ++k) t.append(" ").append(f[k], 12);
    return t;
  };
  const struct Step {
    hxint mode, kind;
    double in[3];
    bool set;          // what the call returns
    double out[3];     // what x, y, z hold after it
    const char* text;  // the status text after it: "" none, "=" as before
  } steps[] = {
      // A cylindrical point (r 2 at 90 degrees, z 5) shown.
      {1, 1, {2, 90, 5}, true, {2, 90, 5}, "2 90 5"},
      {-1, 1, {0, 0, 0}, true, {2, 90, 5}, "="},
      // In global Cartesian: local (0, 2, 5), global (10 - 2, 20, 35).
      {-1, 0, {0, 0, 0}, true, {8, 20, 35}, "="},
      // Kept by the pick; a drag's place shown after it.
      {2, 1, {0, 0, 0}, true, {2, 90, 5}, "="},
      {1, 0, {0.5, 0.25, 0}, true, {0.5, 0.25, 0}, "0.5 0.25 0"},
      // The reader returns to the kept point, once.
      {-1, 0, {0, 0, 0}, true, {8, 20, 35}, "="},
      {1, 0, {3, 4, 5}, true, {3, 4, 5}, "3 4 5"},
      {-1, 0, {0, 0, 0}, true, {3, 4, 5}, "="},
      {-1, 1, {0, 0, 0}, true, {3, 4, 5}, "="},
      // Kept again, then cleared: the field is empty, the kept point stays.
      {2, 0, {0, 0, 0}, true, {3, 4, 5}, "="},
      {0, 0, {7, 7, 7}, false, {7, 7, 7}, ""},
      {-1, 1, {0, 0, 0}, true, {3, 4, 5}, ""},
      // Another mode does nothing.
      {5, 1, {6, 6, 6}, true, {6, 6, 6}, ""},
      // Cleared with nothing kept: a reader gets no point.
      {0, 0, {0, 0, 0}, false, {0, 0, 0}, ""},
      {-1, 0, {9, 9, 9}, false, {0, 0, 0}, ""},
  };
  std::string text;
  for (const Step& c : steps) {
    SCOPED_TRACE(std::to_string(&c - steps));
    double x = c.in[0], y = c.in[1], z = c.in[2];
    EXPECT_EQ(pickcoordshow(x, y, z, c.mode, c.kind), c.set);
    EXPECT_NEAR(x, c.out[0], 1e-12);
    EXPECT_NEAR(y, c.out[1], 1e-12);
    EXPECT_NEAR(z, c.out[2], 1e-12);
    const std::string t = c.text;
    if (t.empty()) {
      text.clear();
    } else if (t != "=") {
      double v[3];
      ASSERT_EQ(std::sscanf(c.text, "%lf %lf %lf", &v[0], &v[1], &v[2]), 3);
      text = field(v[0], v[1], v[2]);
    }
    EXPECT_EQ(envstatustext(), text);
  }
  EXPECT_EQ(field(2, 90, 5).size(), 38u);
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, zero[3] = {0, 0, 0};
  setlcsysframe(identity, zero);
  lcsysoff();
  envstatusreset();
  menudatareset();
}

}  // namespace panelacttest
