// The display settings and the picture selection of the merge phase: the
// rounding of "preso", "spow" and "reso", the colours of "set" with their
// default colour and stamps, "tv", "thick", the drawing-class colours,
// "etd", the exploded display replacing the display list, the part and
// interface selections, each with its refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/settings.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/display/setoption.h"
#include "graphics/display/showwords.h"
#include "graphics/shaded/lighting.h"
#include "graphics/wireframe/drawset.h"
#include "merge/pictures/dispwords.h"
#include "merge/pictures/selwords.h"
#include "part/bbstore.h"
#include "part/parttable.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

// The words of a command file, each given to the interpreter until "end".
void words(Session& s, const std::string& text, void (*run)(Wordview)) {
  // Several calls share one session, so unit 12 is closed if it is still open before in.hx gets
  // its new text.
  if (unitisopen(12)) (void)unitclose(12);
  s.input("in.hx", text);
  s.run("", [&] {
    // A word fills up to eight characters ("resoluti" takes them all), leaving no room for a
    // terminating zero, hence the explicit length 8. The loop ends at "end" or at the first read
    // that is not ok, so a text without "end" finishes too.
    char w[8];
    while (readword(" merge>", w) == Status::ok && !wordis(w, "end")) run(Wordview(w, 8));
  });
}

// Gives the test n parts: the room is made and committed before the count is raised. The count is
// the upper limit for part numbers, so after parts(2) the command "set pcolor 3" is refused as too
// large.
void parts(hxint n) {
  partroom(n);
  wacommit();
  parmset(parm::nparts, n);
}

TEST(Dispwords, RoundingRules) {
  struct Case {
    hxint v, side;
  };
  for (const Case c : {Case{1001, 1000}, Case{100, 512}, Case{512, 512}, Case{1003, 1000}})
    EXPECT_EQ(presoside(c.v), c.side) << c.v;
  // The sign is dropped, an odd power goes up to the next even one, and the least result is 2: -3
  // becomes 3, then 4; -1 becomes 1, then 2; 0 gives 2.
  for (const auto& [v, p] : std::vector<std::pair<hxint, hxint>>{{0, 2}, {-3, 4}, {6, 6}, {7, 8}, {-1, 2}})
    EXPECT_EQ(specpower(v), p) << v;
  // The expected sizes here and in the next test both fit 19 words per 64 cells plus 5: 262144 /
  // 64 * 19 + 5 = 77829.
  EXPECT_EQ(rasterwords(512 * 512), 77829);
}

TEST(Dispwords, RasterResolution) {
  Session s;
  dispwordsreset();
  // The argument 1 is a special value, not just a small one: it gives a side of 512, while 5 gives
  // only 10.
  words(s, "reso 1\nend\n", dispword);
  EXPECT_EQ(mrgdisp.rastres, 512);
  words(s, "reso 5\nend\n", dispword);
  EXPECT_EQ(mrgdisp.rastres, 10);
  // The capacity stays at the figure for 512 by 512 cells although 10 by 10 need far less. A side
  // of 600 raises it: 360000 / 64 * 19 + 5 = 106880.
  EXPECT_EQ(mrgdisp.rastcap, 77829);
  words(s, "resoluti 600\nend\n", dispword);
  EXPECT_EQ(mrgdisp.rastres, 600);
  EXPECT_EQ(mrgdisp.rastcells, 360000);
  EXPECT_EQ(mrgdisp.rastcap, 106880);
}

TEST(Dispwords, PartColoursAndTheDefaultColour) {
  Session s;
  dispwordsreset();
  parts(2);
  // One negative component drops the whole colour: the part's stamp is 0 and all three components
  // are -1, the valid 0.5 and 0.2 included.
  words(s, "set pcolor 2 0.5 -1 0.2\nend\n", dispword);
  EXPECT_EQ(partint(2, Partint::colour), 0);
  for (Partreal w : {Partreal::red, Partreal::green, Partreal::blue}) EXPECT_EQ(partreal(2, w), -1.0);
  // The first 2 is the part number, the second the red value, which is cut to 1.0.
  words(s, "set pcolor 2 2 0.5 0\nend\n", dispword);
  EXPECT_EQ(partreal(2, Partreal::red), 1.0);
  EXPECT_EQ(partreal(2, Partreal::green), 0.5);
  EXPECT_EQ(partreal(2, Partreal::blue), 0.0);
  // The stamp counts the refused colour too.
  EXPECT_EQ(partint(2, Partint::colour), 2);
  // One command uses one stamp however many parts it colours, so both parts get 3.
  words(s, "set allpcolr 0.1 0.2 0.3\nend\n", dispword);
  EXPECT_EQ(partint(1, Partint::colour), 3);
  EXPECT_EQ(partint(2, Partint::colour), 3);
  EXPECT_EQ(partreal(1, Partreal::blue), 0.3);
  // An input error ends the command file: each refusal is a file of its own.
  struct Refusal {
    const char* text;
    const char* message;
  };
  for (const Refusal r : {Refusal{"set pcolor 0", " error - part number must be positive"},
                          Refusal{"set pcolor 3", " warning - part number too large - no action taken"},
                          Refusal{"set mcolor 0", " warning - illegal material number - no action taken"},
                          Refusal{"set frob", " warning -  illegal set option - no action taken"},
                          Refusal{"set mesh purple", " warning - illegal color - no action taken"}}) {
    words(s, std::string(r.text) + "\nend\n", dispword);
    EXPECT_NE(s.out.find(r.message), std::string::npos) << r.text;
  }
  // None of the five refusals advances the serial, unlike the negative colour above, which used up
  // stamp 1.
  EXPECT_EQ(mrgdisp.colorserial, 3);
}

TEST(Dispwords, ModeThicknessClassesAndLighting) {
  Session s;
  dispwordsreset();
  picoutreset();
  lightingreset();
  words(s, "set tv ftvv\nend\n", dispword);
  EXPECT_EQ(std::string(mrgdisp.dispmode, 8), "zzz     ");
  words(s, "set tv fdraw\nend\n", dispword);
  EXPECT_EQ(std::string(mrgdisp.dispmode, 8), "zzzz    ");
  // A refused option does not keep the earlier mode: "zzzz" gives way to "none".
  words(s, "set tv bogus\n", dispword);
  EXPECT_EQ(std::string(mrgdisp.dispmode, 8), "none    ");
  EXPECT_NE(s.out.find(" error - illegal default graphics option bogus"), std::string::npos);
  // The valid 2.5 comes first, so that the check of linethick below shows that neither 11 nor -1
  // replaced it.
  words(s, "set thick 2.5\nset thick 11\n", dispword);
  EXPECT_NE(s.out.find(" error - line thickness cannot exceed 10.0"), std::string::npos);
  words(s, "set thick -1\n", dispword);
  EXPECT_NE(s.out.find(" error - line thickness must be non-negative"), std::string::npos);
  EXPECT_EQ(picout.linethick, 2.5);
  words(s, "set mesh red\nset tax yellow\nset cblind on\nset bgcolor off\nend\n", dispword);
  EXPECT_EQ(itemcolor(1), 2);
  EXPECT_EQ(itemcolor(6), 7);
  EXPECT_EQ(picout.cblind, 1);
  // Out-of-range values are cut to 0 or 1 here, so the -1 in "scol" becomes 0 and does not void
  // the colour as in "set pcolor". The last number of "lcol" is the light, counted from 1: light 2
  // is color[1]. The power -3 is rounded to 4.
  words(s, "set spow -3\nset dcon -2\nset acon 0.3\nset scol 2 0.5 -1\nset lcol 0.1 0.2 3 2\nend\n",
        dispword);
  EXPECT_EQ(lighting.power, 4);
  EXPECT_EQ(lighting.diffuse, 0.0);
  EXPECT_EQ(lighting.ambient, 0.3);
  EXPECT_EQ(lighting.specular[0], 1.0);
  EXPECT_EQ(lighting.specular[1], 0.5);
  EXPECT_EQ(lighting.specular[2], 0.0);
  EXPECT_EQ(lighting.color[1][2], 1.0);
  EXPECT_EQ(lighting.color[1][0], 0.1);
  // The switches set before a refused class stay set.
  drawsetreset();
  // The switch 0 counts as off. 1dl, 2dl and 3dq are classes 0, 1 and 5; 2dl keeps its 1 because
  // "maybe" is refused.
  words(s, "etd 1dl off 3dq 0 ;\netd sph off 2dl maybe\n", dispword);
  EXPECT_NE(s.out.find(" error - illegal switch"), std::string::npos);
  words(s, "etd 4dl on\n", dispword);
  EXPECT_NE(s.out.find(" error - illegal element type"), std::string::npos);
  EXPECT_EQ(drawset.classes[0], 0);
  EXPECT_EQ(drawset.classes[5], 0);
  EXPECT_EQ(drawset.classes[1], 1);
  EXPECT_EQ(drawset.sph, 0);
  // These two flags record "off", so they read inverted: "sdint off" stores 1 and "bbint on"
  // stores 0.
  words(s, "sdint off\nbbint on\nbbint up\n", dispword);
  EXPECT_EQ(drawset.sdintoff, 1);
  EXPECT_EQ(drawset.bbintoff, 0);
  EXPECT_NE(s.out.find(" error - illegal interiors option"), std::string::npos);
  words(s, "noframe\nend\n", dispword);
  EXPECT_EQ(picout.frameflag, -1);
}

TEST(Dispwords, ExplodeReplacesTheDisplayList) {
  Session s;
  drawsetreset();
  parts(2);
  ASSERT_TRUE(displistadd(23, nullptr));
  ASSERT_TRUE(displistadd(42, nullptr));
  words(s, "sclexp 2.5\nend\n", dispword);
  EXPECT_EQ(drawset.kinds, std::vector<hxint>{displistexplode});
  EXPECT_EQ(drawset.explode, 2.5);
  // Part lists follow the vector 1 0 0, each closed by ";", and an empty list ends them. Part 2,
  // in the second list, is moved twice as far as part 1. The stored offsets do not include the
  // scale 2.5.
  words(s, "pexp 1 0 0 1 ; 2 ; ;\nend\n", dispword);
  EXPECT_EQ(partreal(1, Partreal::explodex), 1.0);
  EXPECT_EQ(partreal(2, Partreal::explodex), 2.0);
  words(s, "iniexp\nend\n", dispword);
  EXPECT_EQ(partreal(2, Partreal::explodex), 0.0);
  // Leaving the exploded display empties the list; the entries 23 and 42 that it replaced do not
  // come back.
  words(s, "expoff\nend\n", dispword);
  EXPECT_TRUE(drawset.kinds.empty());
}

TEST(Selwords, PartsAndInterfaces) {
  Session s;
  parts(3);
  for (hxint p = 1; p <= 3; ++p) setpartint(p, Partint::display, 1);
  // In this list 0 acts on part 1, whereas "rp 0" below is refused.
  words(s, "dps 0 ;\nend\n", selword);
  EXPECT_EQ(partint(1, Partint::display), 0);
  EXPECT_EQ(partint(3, Partint::display), 1);
  // A warning, unlike an error, lets the command file go on: after "rp 0" and "rp 4" are refused,
  // "dp 2" still runs and leaves part 2 alone on display.
  words(s, "ap 1 rp 0\nrp 4 dp 2\nend\n", selword);
  EXPECT_NE(s.out.find(" warning - illegal part number - no action taken"), std::string::npos);
  EXPECT_NE(s.out.find(" warning - part number too large - no action taken"), std::string::npos);
  EXPECT_EQ(partint(1, Partint::display), 0);
  EXPECT_EQ(partint(2, Partint::display), 1);
  EXPECT_EQ(partint(3, Partint::display), 0);
  words(s, "dap\nend\n", selword);
  EXPECT_EQ(partint(1, Partint::display), 1);

  // Interface kinds 21 and 0 are hidden by "dbbs", 12 keeps its flag; the
  // list stops at the first number out of range.
  EXPECT_TRUE(bballkind(0) && bballkind(21) && bballkind(1));
  EXPECT_FALSE(bballkind(12) || bballkind(-1));
  waensure(wa::bbifint, bbrec::words * 10);
  // The highest number is set to 10 to match the ten records, which puts 99 in the list below out
  // of range.
  bbraisehighest(10);
  for (hxint i = 1; i <= 10; ++i) {
    // The word at bbrec::kind is the flag that is shown or hidden here; the kind that bballkind
    // judges, 12 or 21, is in bbrec::form.
    wasetint(wa::bbifint, bbrec::words * (i - 1) + bbrec::kind, 1);
    wasetint(wa::bbifint, bbrec::words * (i - 1) + bbrec::form, i == 5 ? 12 : i == 6 ? 21 : 1);
  }
  // Interface 3 is shown again, 99 ends the list, and 4 is never reached, so it stays hidden.
  // Interface 6 (form 21) is hidden without being listed, and 5 (form 12) is left alone.
  words(s, "dbbs 3 99 4 ;\nend\n", selword);
  auto shown = [](hxint i) { return waint(wa::bbifint, bbrec::words * (i - 1) + bbrec::kind); };
  EXPECT_EQ(shown(3), 1);
  EXPECT_EQ(shown(4), 0);
  EXPECT_EQ(shown(5), 1);
  EXPECT_EQ(shown(6), 0);
  EXPECT_NE(s.out.find(" error - illegal block boundary interface number"), std::string::npos);
}

}  // namespace
