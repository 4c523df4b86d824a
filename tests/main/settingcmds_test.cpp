// The tolerance and generation settings of the commands of every phase.
#include "main/settingcmds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/gensettings.h"
#include "core/settings.h"
#include "geometry/surfaces/geomset.h"
#include "main/globalcmds.h"
#include "merge/mesh/tolerance.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

// Each row runs one command line in a session of its own and then checks the stored setting and
// the exact text printed. Since the settings are reset before each row, no row depends on the ones
// above it. A refused value shows as the setting found after a reset, such as 4 passes after "mxp
// 0".
TEST(Settingcmds, ValuesChecksAndMessages) {
  // Goes with a refusal: "inttr 1e-9" and "inttr 0.99999" leave 0.5. The lower limit itself is
  // accepted, so "inttr 1e-4" is stored and brings only the warning below.
  static constexpr const char* nearface =
      " error - interpolation parameter must be between 0.0001 and 0.9999: nearer 0 or 1 the transition's"
      " middle nodes fall on its faces' nodes\n";
  // Goes with a value that is stored all the same, such as 0.005 or 0.985. The limits 0.02 and
  // 0.98 themselves print nothing.
  static constexpr const char* nearclass =
      " warning - interpolation parameter below 0.02 or above 0.98: the transition's middle nodes may be"
      " classed as nodes of its faces\n";
  struct Case {
    const char* text;
    // Called after the command has run, so it reads the settings the command left. Numbers stored
    // as typed are compared exactly; computed ones get a margin, as with "nektol 0.01", kept as
    // its square, 1e-4 within rounding. A row that returns true checks only that the word is taken
    // and what it prints.
    std::function<bool()> holds;
    const char* message;  // nullptr: nothing printed
  } cases[] = {
      {"ndigits 3", [] { return gensettings().ndigits == 5 && gensettings().digitsflag == 1; }, nullptr},
      {"ndigits 20", [] { return gensettings().ndigits == 14; }, nullptr},
      {"ndigits 9", [] { return gensettings().ndigits == 9; }, nullptr},
      {"accuracy 2.0e9", [] { return geomset().acclevel == 1.0e9; },
       " warning - accuracy exceeds machine limits\n           it is reduced to 1000000000\n"},
      {"accuracy 0", [] { return geomset().acclevel == 1.0; },
       " error - accuracy level must be greater than 0\n"},
      {"getol -1", [] { return geomset().getol == 1.0; },
       " error - accuracy level must be greater than 0\n"},
      {"getol 2", [] { return geomset().getol == 2.0; }, nullptr},
      {"fetol 200", [] { return geomset().fetol == -2.0; }, nullptr},
      {"fetol -5", [] { return geomset().fetol == 2.0; }, nullptr},
      {"fetol 90", [] { return std::fabs(geomset().fetol) < 1e-15; }, nullptr},
      {"smgap 1e-4", [] { return geomset().smgap == 1e-4; }, nullptr},
      {"npll 45", [] { return geomset().npll == 45; }, nullptr},
      {"nektol 0.01", [] { return std::fabs(gensettings().nektol2 - 1e-4) < 1e-19; }, nullptr},
      {"nektol -1", [] { return gensettings().nektol2 == 1e-8; }, nullptr},
      {"inttr 1", [] { return gensettings().inttr == 0.5; },
       " error - interpolation parameter must be between 0 and 1\n"},
      {"inttr 0.25", [] { return gensettings().inttr == 0.25; }, nullptr},
      {"inttr 1e-9", [] { return gensettings().inttr == 0.5; }, nearface},
      {"inttr 0.99999", [] { return gensettings().inttr == 0.5; }, nearface},
      {"inttr 1e-4", [] { return gensettings().inttr == 1e-4; }, nearclass},
      {"inttr 0.005", [] { return gensettings().inttr == 0.005; }, nearclass},
      {"inttr 0.985", [] { return gensettings().inttr == 0.985; }, nearclass},
      {"inttr 0.02", [] { return gensettings().inttr == 0.02; }, nullptr},
      {"inttr 0.98", [] { return gensettings().inttr == 0.98; }, nullptr},
      {"mxp 0", [] { return gensettings().maxpasses == 4; },
       " error - maximum number of passes must be positive\n"},
      {"intyp 3", [] { return gensettings().interptype == 1; }, " error - illegal interpolation option\n"},
      {"curtyp curf", [] { return gensettings().curvetype == 3; }, nullptr},
      {"curtyp curx", [] { return gensettings().curvetype == 1; },
       " error - illegal curve attachment type\n"},
      {"chkfolds on", [] { return gensettings().foldcheck == -1; }, nullptr},
      {"prtrnd off", [] { return gensettings().shellproj == 0; }, nullptr},
      {"elvotest maybe", [] { return gensettings().elvotest == 1; },
       " error - illegal element volume test option\n"},
      {"nerl 3", [] { return parmget(parm::numrule) == 3; }, nullptr},
      {"nerl -3", [] { return parmget(parm::numrule) == -3; }, nullptr},
      {"tanglemp 30", [] { return true; }, nullptr},
      {"meshscal 2", [] { return newparts.meshscale == 2; }, nullptr},
  };
  for (const Case& c : cases) {
    Session s;
    // The settings are global and outlive the session. Without the resets "inttr 1e-9" would find
    // the 0.25 of an earlier row instead of 0.5.
    geomsetreset();
    gensettingsreset();
    // The number rule and the mesh scale are set by hand, apart from the two resets.
    parmset(parm::numrule, 0);
    newparts.meshscale = 1;
    s.run(std::string(c.text) + "\n", [] {
      // A failed ASSERT in here leaves only the lambda, so the checks after the run are still
      // made.
      char w[8];
      ASSERT_EQ(readword(" control>", w), Status::ok);
      EXPECT_TRUE(globalcmds(w).taken());
    });
    EXPECT_TRUE(c.holds()) << c.text;
    // The whole output is compared, prompt included, so a row with nullptr also proves that the
    // command is silent.
    EXPECT_EQ(s.out, std::string(" control>") + (c.message ? c.message : "")) << c.text;
  }
  // The last row leaves a mesh scale of 2, which later tests in the same process would otherwise
  // see.
  newparts.meshscale = 1;
  geomsetreset();
  gensettingsreset();
}

TEST(Settingcmds, RefusalsWithTheInputErrorReport) {
  for (const char* text : {"nerl 4", "vigq 6", "meshscal 0"}) {
    Session s;
    // Starts from 1, so that both a stored 4 and a fall back to 0 would show.
    parmset(parm::numrule, 1);
    gensettingsreset();
    newparts.meshscale = 1;
    s.run(std::string(text) + "\n", [] {
      char w[8];
      ASSERT_EQ(readword(" control>", w), Status::ok);
      // A refused command still counts as taken: the word was recognised, only its value was not.
      EXPECT_TRUE(globalcmds(w).taken());
    });
    EXPECT_NE(s.out.find(" error - "), std::string::npos) << text;
    EXPECT_NE(s.out.find("^"), std::string::npos) << text;  // the caret of the report
    // All three settings are checked after each command, so a refusal may not disturb a setting of
    // another command either.
    EXPECT_EQ(parmget(parm::numrule), 1) << text;
    EXPECT_EQ(gensettings().intorder, 2) << text;
    EXPECT_EQ(newparts.meshscale, 1) << text;
  }
}

// Outside the merge phase the tolerance words keep the tolerance and its
// mode for the merge phase; the last one wins.
TEST(Settingcmds, MergeToleranceWordsAtEveryPrompt) {
  Session s;
  s.run("t 0.001\nstp 0.002\nst 0.5\ntp 0.25\n", [] {
    char w[8];
    // Takes "t 0.001" and "stp 0.002" before looking, so mode 4 with 0.002 shows that the second
    // replaced both the mode and the value of the first.
    for (int n = 0; n < 2; ++n) {
      ASSERT_EQ(readword(" control>", w), Status::ok);
      EXPECT_TRUE(globalcmds(w).taken());
    }
    EXPECT_EQ(tolstate.mode, 4);
    EXPECT_EQ(tolstate.val, 0.002);
    ASSERT_EQ(readword(" control>", w), Status::ok);
    EXPECT_TRUE(globalcmds(w).taken());
    EXPECT_EQ(tolstate.mode, 3);
    ASSERT_EQ(readword(" control>", w), Status::ok);
    EXPECT_TRUE(globalcmds(w).taken());
    EXPECT_EQ(tolstate.mode, 2);
    // The value is now that of "tp", with nothing left of the 0.5 given to "st".
    EXPECT_EQ(tolstate.val, 0.25);
  });
  EXPECT_EQ(s.out.find(" error"), std::string::npos) << s.out;
}

// The surface commands whose kinds are not built say so with the
// input-error report, after the checks of their surface number; "cpcds"
// with no current curve is refused by the curve command.
TEST(Settingcmds, SurfaceCommandsNotBuilt) {
  // The messages have no line end because they are searched for within the output, which also
  // holds the prompts and the rest of the report.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"trsd 0", " error - surface definition number must be positive"},
      {"trsd 4", " error - surface is the wrong type or does not exist"},
      {"vpsd 2 nothere.txt", " error - cannot open Viewpoint data file"},
      {"wfsd 0", " error - surface definition number must be positive"},
      {"stlsd 0", " error - surface definition number must be positive"},
      {"mvpn 1.1.1", " error - surface is the wrong type or does not exist"},
      {"cpcds 1 ; ;", " error - no curve initialized (use CURD)"},
  };
  for (const auto& c : cases) {
    Session s;
    // The first line defines surface 1, so "trsd 4" names a number that does not exist, while
    // "trsd 0" fails on the number itself.
    s.run(std::string("sd 1 sp 0 0 0 1\n") + c.text + "\n", [] {
      char w[8];
      // One pass for the surface definition, one for the command under test.
      for (int n = 0; n < 2; ++n) {
        ASSERT_EQ(readword(" control>", w), Status::ok);
        EXPECT_TRUE(globalcmds(w).taken());
      }
    });
    EXPECT_NE(s.out.find(c.message), std::string::npos) << c.text << "\n" << s.out;
    EXPECT_NE(s.out.find("^"), std::string::npos) << c.text;
  }
}

}  // namespace
