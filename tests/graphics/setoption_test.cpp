// "set" as each phase reads it: the options the plate loop and the control
// phase refuse, the default picture words that the part phase and the
// control phase take beyond the merge phase's, where the phases report an
// input error, the prompts and messages of each, and the redraw each change
// asks for.
#include "graphics/display/setoption.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/units.h"
#include "graphics/devices/picout.h"
#include "input/tokens.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

std::vector<Setredraw> asked;

struct Setrun {
  std::string out;
  char deftv[8];
  hxint stamp = 0;
  hxint image = 0;
};

// "set" at every word "set" of the text, in the phase, until "end".
Setrun run(Setphase phase, const std::string& text) {
  Session s;
  picoutreset();
  asked.clear();
  Setrun r;
  std::memcpy(r.deftv, "disp    ", 8);
  Setstate st;
  st.deftv = r.deftv;
  st.colorstamp = &r.stamp;
  st.imagesize = &r.image;
  st.redraw = [](Setredraw w) { asked.push_back(w); };
  if (unitisopen(12)) (void)unitclose(12);
  s.input("in.hx", text + "\nend\n");
  s.run("", [&] {
    char w[8];
    while (readword(" >", w) == Status::ok && !wordis(w, "end"))
      if (wordis(w, "set")) setoption(phase, st);
  });
  r.out = s.out;
  return r;
}

TEST(Setoption, PhasesDiffer) {
  struct Case {
    const char* what;
    Setphase phase;
    const char* text;
    const char* deftv;       // the default picture word after it
    const char* message;     // printed, or "" for none
    bool inputerror;         // the message came with the input-error report
  };
  const Case cases[] = {
      {"part v", Setphase::part, "set tv v", "v       ", "", false},
      {"part zzzz", Setphase::part, "set tv zzzz", "zzzz    ", "", false},
      {"merge v", Setphase::merge, "set tv v", "none    ", " error - illegal default graphics option v", true},
      {"part bogus", Setphase::part, "set tv bogus", "none    ", " error - illegal default graphics option bogus", false},
      {"fdraw", Setphase::merge, "set tv fdraw", "zzzz    ", "", false},
      {"part thick", Setphase::part, "set thick 12", "disp    ", " error - line thickness cannot exceed 10.0", false},
      {"merge thick", Setphase::merge, "set thick 12", "disp    ", " error - line thickness cannot exceed 10.0", true},
      {"plate thick", Setphase::plate, "set thick -1", "disp    ", " error - line thickness must be non-negative", false},
      {"plate tv", Setphase::plate, "set tv\n", "disp    ", " warning - illegal set option - no action taken", false},
      {"plate tax", Setphase::plate, "set tax\n", "disp    ", " warning - illegal set option - no action taken", false},
      {"merge option", Setphase::merge, "set frob", "disp    ", " warning -  illegal set option - no action taken", false},
      {"part surface", Setphase::part, "set scolor 0", "disp    ", " error - surface definition number must br positive", true},
      {"merge surface", Setphase::merge, "set scolor 0", "disp    ", " error - surface definition number must be positive", true},
      // The control phase: its own default picture words, switches taking
      // only "on" and "off", every refusal an input error.
      {"control v", Setphase::control, "set tv v", "v       ", "", false},
      {"control zzzz", Setphase::control, "set tv zzzz", "none    ", " error - illegal default graphics option zzzz", true},
      {"control cblind", Setphase::control, "set cblind maybe", "disp    ", " error - illegal color set(cblind) option", true},
      {"control bgcolor", Setphase::control, "set bgcolor off", "disp    ", "", false},
      {"control colour", Setphase::control, "set mesh purple", "disp    ", " warning - illegal color - no action taken", true},
      {"control thick", Setphase::control, "set thick 12", "disp    ", " error - line thickness cannot exceed 10.0", true},
      {"control pcolor", Setphase::control, "set pcolor", "disp    ", " warning -  illegal set option - no action taken", true},
  };
  for (const Case& c : cases) {
    const Setrun r = run(c.phase, c.text);
    EXPECT_EQ(std::string(r.deftv, 8), c.deftv) << c.what;
    if (*c.message != '\0') {
      EXPECT_NE(r.out.find(c.message), std::string::npos) << c.what << "\n" << r.out;
    }
    EXPECT_EQ(r.out.find("INPUT FILE NAME") != std::string::npos, c.inputerror) << c.what << "\n" << r.out;
  }
}

TEST(Setoption, ThicknessClassesAndRedraws) {
  // The part phase asks for both windows after a thickness, the merge phase
  // for a redraw; the plate sets its class colours and asks nothing.
  Setrun r = run(Setphase::part, "set thick 2.5");
  EXPECT_EQ(picout.linethick, 2.5);
  EXPECT_EQ(asked, std::vector<Setredraw>{Setredraw::windows});
  r = run(Setphase::merge, "set thick 3");
  EXPECT_EQ(picout.linethick, 3.0);
  EXPECT_EQ(asked, std::vector<Setredraw>{Setredraw::redraw});
  r = run(Setphase::plate, "set mesh red\nset sax yellow\nset thick 1");
  EXPECT_EQ(itemcolor(1), 2);
  EXPECT_EQ(itemcolor(5), 7);
  EXPECT_EQ(picout.linethick, 1.0);
  EXPECT_EQ(asked, std::vector<Setredraw>{Setredraw::redraw});
  r = run(Setphase::part, "set preso 1023");
  EXPECT_EQ(r.image, 1020);
}

}  // namespace
