// The commands of every phase that the command reader serves: "errmod" and
// "save".
#include <gtest/gtest.h>

#include <string>

#include "main/globalcmds.h"
#include "main/runstate.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

TEST(Globalcmds, ErrorModes) {
  struct Case {
    const char* text;
    hxint mode;
    const char* out;
  } cases[] = {
      {"errmod 3", 3, ""},
      {"errmod 0", 0, ""},
      {"errmod 4", 2, " warning - illegal error mode option\n"},
      {"errmod -1", 2, " warning - illegal error mode option\n"},
  };
  for (const Case& c : cases) {
    Session s;
    input::msgstate.errmode = 2;
    s.run(std::string(c.text) + "\n", [] {
      char w[8];
      ASSERT_EQ(readword(" control>", w), Status::ok);
      EXPECT_TRUE(globalcmds(w).taken());
    });
    EXPECT_EQ(msgstate.errmode, c.mode) << c.text;
    EXPECT_EQ(s.out, std::string(" control>") + c.out) << c.text;
  }
}

TEST(Globalcmds, SaveKeepsTheJournalAndGoesOnAtItsEnd) {
  Session s;
  core::runmode.names.put(3, s.path("hsave").c_str());
  s.run("aa\nsave\nbb\nend\n", [] {
    // The fourth word only makes the third one go into the journal.
    for (int k = 0; k < 4; ++k) {
      char w[8];
      ASSERT_EQ(readword(" control>", w), Status::ok);
      EXPECT_EQ(globalcmds(w).taken(), k == 1);
    }
    EXPECT_TRUE(unitisopen(journalunit));
  });
  // "save" is marked as carried out (upper case), and a typed line keeps no
  // such word in the journal.
  EXPECT_EQ(s.journal, "aa\nbb\n");
}

TEST(Globalcmds, UnknownWordsAreLeft) {
  Session s;
  s.run("", [] {
    const char w[8] = {'b', 'l', 'o', 'x', ' ', ' ', ' ', ' '};
    const Everyanswer a = globalcmds(w);
    EXPECT_EQ(a.handled, Handled::no);
    EXPECT_EQ(a.referenced, 0);
  });
}

// The handled flag of the frame: a command abandoned at its first prompt
// leaves it taken with nothing printed; "ccp" without its last coordinate
// does nothing; "sd" may change the picture; a keyword matches only the word
// that spells it ("tol" is none).
TEST(Globalcmds, HandledFlags) {
  struct Case {
    const char* text;
    Handled handled;
  } cases[] = {
      {"smgap escape", Handled::taken},
      {"ccp 1 2.0 3.0 escape", Handled::taken},
      {"sd 1 sp 0 0 0 1", Handled::redraw},
      {"tol", Handled::no},
  };
  for (const Case& c : cases) {
    Session s;
    Handled h = Handled::no;
    s.run(std::string(c.text) + "\n", [&] {
      char w[8];
      ASSERT_EQ(readword(" control>", w), Status::ok);
      h = globalcmds(w).handled;
    });
    EXPECT_EQ(h, c.handled) << c.text;
    EXPECT_EQ(s.out.find("error"), std::string::npos) << c.text;
  }
}

// "stop" that no command takes ends the run normally at the end of the chain.
TEST(Globalcmds, StopEndsTheRun) {
  Session s;
  s.run("stop\n", [] {
    char w[8];
    ASSERT_EQ(readword(" plate>", w), Status::ok);
    (void)globalcmds(w);
    ADD_FAILURE() << "the run went on";
  });
  EXPECT_EQ(s.status, 0);
}

}  // namespace
