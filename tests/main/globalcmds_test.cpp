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
      EXPECT_EQ(globalcmds(w), Status::ok);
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
      EXPECT_EQ(globalcmds(w), k == 1 ? Status::ok : Status::notmine);
    }
    EXPECT_TRUE(unitisopen(journalunit));
  });
  EXPECT_EQ(s.journal, "aa\nsave\nbb\n");
}

TEST(Globalcmds, UnknownWordsAreLeft) {
  Session s;
  s.run("", [] {
    const char w[8] = {'b', 'l', 'o', 'x', ' ', ' ', ' ', ' '};
    EXPECT_EQ(globalcmds(w), Status::notmine);
  });
}

}  // namespace
