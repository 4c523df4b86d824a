// The redraw at the head of the " merge>" loop: a word that changes the
// picture is followed by the display-mode word once its line is used up,
// not while more commands follow on the line, never after a line that
// ends in ";", never with the display mode "none" or with pictures off; a
// word of every phase that changed the picture asks for it when typed at
// the terminal; the word it runs leaves the input line (and so the
// journal) as typed.
#include <gtest/gtest.h>

#include <string>

#include "core/nodetable.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "merge/loop/mergecmds.h"
#include "merge/pictures/dispwords.h"
#include "part/meshcounts.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

TEST(Mergeloop, AutomaticRedrawInTheDisplayMode) {
  struct Case {
    const char* lines;
    bool picsoff;
    bool typed;  // at the terminal, not from a command file
    hxint kind;  // the picture last asked for: 0 none, 1 "poor", 4 "disp", 5 "draw", 6 "view"
  };
  const Case cases[] = {
      {"", false, false, 4},  // the entry asks for a picture: "disp" from the start
      {"set tv poor\n", false, false, 1},
      {"set tv poor ;\n", false, false, 4},
      {"set tv poor ; rx 30\n", false, false, 1},
      {"set tv poor ;\nrx 30\n", false, false, 1},
      {"set tv poor ;\nrx 30 ;\n", false, false, 4},
      {"set tv poor ;\nrx 30 ; ;\n", false, false, 4},
      {"set tv poor ;\nrx 30 ry 20\n", false, false, 1},
      {"draw\nset tv none\nrx 30\n", false, false, 5},
      {"set tv fdraw ;\nrx 30\n", false, false, 5},
      {"set tv ftvv ;\nrx 30\n", false, false, 6},
      {"set tv poor\nrx 30\n", true, false, 0},
      // A word of every phase that changed the picture redraws when typed.
      {"set tv poor ;\ngrid on\n", false, true, 1},
      {"set tv poor ;\ngrid on\n", false, false, 4},
  };
  for (const Case& c : cases) {
    hxtest::Session s;
    Meshfixture m;
    m.block(1, 1, 1, {0, 0, 0}, 1.0, 1);
    wasetlenmin(wa::work7, nodecols * mesh.nnode);
    wacommit();
    parmset(parm::noplot, c.picsoff ? 1 : 0);
    const std::string text = std::string(c.lines) + "end\n";
    if (!c.typed) s.input("in.hx", text);
    s.run(c.typed ? text : "", [] {
      hxint goon = 0, toctl = 0;
      char word[8];
      mergecmds(goon, toctl, word);
    });
    EXPECT_EQ(mrgdisp.pickind, c.kind) << c.lines;
    EXPECT_EQ(s.out.find("not a recognized command"), std::string::npos) << c.lines << s.out;
    EXPECT_EQ(s.out.find("error"), std::string::npos) << c.lines << s.out;
    // A redraw right after "poor" was read must not mark it as a display
    // command: the journal keeps the "set" command whole.
    if (std::string(c.lines) == "set tv poor\n") {
      EXPECT_NE(s.journal.find("set tv poor"), std::string::npos) << s.journal;
    }
  }
}

}  // namespace
