// The interface main loop's resume codes and its polling order: the
// deferred picking action after the queue and before the events, the view
// targets read again after a pick, the line-editing tool's command, and
// built text that closes the Dialogue window once it is used up, the typed
// text that built text interrupted handed over after it, and the selection
// that Control-Z pastes into the history.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gui/dialogues/dlgstore.h"
#include "gui/dialogues/histrebuild.h"
#include "gui/dialogues/menudata.h"
#include "gui/tools/picking.h"
#include "gui/tools/toolwins.h"
#include "gui/windows/builttext.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/evqueue.h"
#include "gui/x11/xevents.h"
#include "gui/x11/xselect.h"
#include "tests/support/textwinfix.h"

namespace {

using namespace hx;

struct Glfresh : hxtest::Textwinfix {
  Glfresh() : Textwinfix(10, 60) {
    menudatareset();
    pickingreset();
    setguiresume(resume::poll);
    textwinprompt(" block>");
  }
  ~Glfresh() {
    menudatareset();
    pickingreset();
    setlineditcmd(nullptr);
  }
};

// One call of the loop: the line it handed back, or "-" for none.
std::string glcall(const char* prompt = " block>") {
  char line[linelen];
  hxint done = 0, n = 0;
  guiloop(done, line, n, 1, prompt);
  return done == 1 ? std::string(line, static_cast<std::size_t>(n)) : "-";
}

std::pair<hxint, hxint> gltargets() {
  hxint c = 0, p = 0;
  builtviewtarget(c, p);
  return {c, p};
}

TEST(Guiloop, TheDeferredPickRunsOnceAfterTheQueueAndBeforeTheEvents) {
  Glfresh f;
  std::vector<std::string> order;
  setpickdeferred([&] { order.push_back("pick"); });
  (void)postevent(ifcode::part);
  xqueueevent(evcode::key, 't', 0, 0);
  // The queue first (the phase taken), then the deferred action alone,
  // the key left.
  EXPECT_EQ(glcall(), "-");
  EXPECT_EQ(guiphasecode(), ifcode::part);
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(glcall(), "-");
  EXPECT_EQ(order, std::vector<std::string>{"pick"});
  // The key still waits for the next call.
  hxint value = 0, x = 0, y = 0;
  EXPECT_EQ(xnextevent(value, x, y), evcode::key);
  EXPECT_EQ(value, 't');
  EXPECT_EQ(glcall(), "-");
  EXPECT_EQ(order.size(), 1u);
  // An action that leaves another: each runs on a call of its own.
  setpickdeferred([&] {
    order.push_back("first");
    setpickdeferred([&] { order.push_back("second"); });
  });
  EXPECT_EQ(glcall(), "-");
  EXPECT_EQ(glcall(), "-");
  EXPECT_EQ(order, (std::vector<std::string>{"pick", "first", "second"}));
  EXPECT_FALSE(pickdeferred());
}

TEST(Guiloop, APickReadsTheViewTargetsAgain) {
  struct Case {
    hxint choice;
    std::pair<hxint, hxint> targets;
  } cases[] = {{6, {1, 1}}, {4, {1, 0}}, {5, {0, 1}}, {0, {0, 1}}};  // no choice: left
  Glfresh f;
  for (const Case& c : cases) {
    if (c.choice != 0) setpanelopt(c.choice, true);
    else menudatareset();
    setguiresume(resume::pick);
    EXPECT_EQ(glcall(), "-");
    EXPECT_EQ(gltargets(), c.targets) << c.choice;
    EXPECT_EQ(guiresume(), resume::poll);
  }
  // A pick ending with the button-3 code shows the prompt without reading
  // them.
  setpanelopt(6, true);
  setguiresume(resume::restore);
  EXPECT_EQ(glcall(), "-");
  EXPECT_EQ(gltargets(), (std::pair<hxint, hxint>{0, 1}));
}

TEST(Guiloop, BuiltLinesOfAPartPhaseReadTheViewTargetsBetweenThem) {
  Glfresh f;
  (void)postevent(ifcode::part);
  (void)glcall();
  setpanelopt(4, true);  // "Comp"
  ASSERT_TRUE(cmdappend("\x01" "01rx 0", true, true, false));
  ASSERT_TRUE(cmdappend("zf 2", false, true, false));
  EXPECT_EQ(glcall(), "   rx 0");
  EXPECT_EQ(gltargets(), (std::pair<hxint, hxint>{0, 1}));
  EXPECT_EQ(glcall(), "zf 2");
  EXPECT_EQ(gltargets(), (std::pair<hxint, hxint>{1, 0}));
}

TEST(Guiloop, TheLineEditingToolsCommand) {
  Glfresh f;
  // No tool: nothing, and the loop polls again.
  setguiresume(resume::lineedit);
  EXPECT_EQ(glcall(), "-");
  EXPECT_EQ(guiresume(), resume::poll);
  static int calls = 0;
  calls = 0;
  setlineditcmd([](char* line, hxint& length) {
    if (calls++ > 0) return false;
    const std::string t = "ipt 1 2 3";
    t.copy(line, t.size());
    length = static_cast<hxint>(t.size());
    return true;
  });
  setguiresume(resume::lineedit);
  EXPECT_EQ(glcall(), "ipt 1 2 3");
  EXPECT_EQ(guiresume(), resume::lineedit);
  EXPECT_EQ(glcall(), "-");
  EXPECT_EQ(guiresume(), resume::poll);
}

TEST(Guiloop, BuiltTextClosesTheDialogueOnceUsedUp) {
  struct Case {
    hxint was, code;
    bool closes;
  } cases[] = {{resume::execclose, resume::builtexecclose, true},
               {resume::first, resume::builtfirst, true},
               {resume::typed, resume::built, false}};
  constexpr hxint dialogue = 7;  // the Dialogue window's number
  for (const Case& c : cases) {
    Glfresh f;
    hxint slot = dlgslot;
    winslotset(slot, dialogue);
    ASSERT_TRUE(cmdappend("sd 4 sds 1 2 ; ", true, true, false));
    builtclosesdialogue(c.was);
    EXPECT_EQ(guiresume(), c.code) << c.was;
    EXPECT_EQ(glcall(), "sd 4 sds 1 2 ; ") << c.was;
    EXPECT_EQ(winsel(dlgslot), dialogue) << c.was;  // open while the text lasts
    EXPECT_EQ(glcall(), "-") << c.was;
    EXPECT_EQ(winsel(dlgslot), c.closes ? 0 : dialogue) << c.was;
    EXPECT_EQ(guiresume(), resume::poll) << c.was;
  }
}

TEST(Guiloop, TypedTextLeftAfterBuiltTextIsHandedOverNext) {
  // A typed line too long for one piece whose first piece is a command
  // that appends built text: the built text is handed over, then the rest
  // of the typed line, and only then does the Dialogue window close (when
  // it was to close once its lines are used up).
  std::string typed = "cosurf 5";
  while (typed.size() < 300) typed += " sd 6 plan 0 0 0 0 0 1";
  const std::size_t cut = typed.rfind(' ', 255) + 1;
  struct Case {
    hxint was;
    bool closes;
  } cases[] = {{resume::typed, false}, {resume::execclose, true}};
  constexpr hxint dialogue = 7;
  for (const Case& c : cases) {
    Glfresh f;
    hxint slot = dlgslot;
    winslotset(slot, dialogue);
    settypedrest(typed);
    setguiresume(c.was);
    EXPECT_EQ(glcall(), typed.substr(0, cut)) << c.was;
    ASSERT_TRUE(cmdappend("sd 4 sds 1 2 ; ", true, true, false));
    builtclosesdialogue(c.was);
    EXPECT_EQ(glcall(), "sd 4 sds 1 2 ; ") << c.was;
    EXPECT_EQ(glcall(), typed.substr(cut)) << c.was;
    EXPECT_EQ(winsel(dlgslot), dialogue) << c.was;
    EXPECT_EQ(glcall(), "-") << c.was;
    EXPECT_EQ(winsel(dlgslot), c.closes ? 0 : dialogue) << c.was;
    EXPECT_EQ(guiresume(), resume::poll) << c.was;
  }
}

TEST(Guiloop, ControlZPastesTheSelectionIntoTheHistory) {
  Glfresh f;
  static std::vector<std::string> read;
  read.clear();
  sethistselread([](hxint& status) {
    char buf[200];
    for (;;) {
      hxint n = sizeof buf;
      if (xselgetline(buf, n) != 1) break;
      read.emplace_back(buf, static_cast<std::size_t>(n));
    }
    status = read.empty() ? 1 : 0;
  });
  char line[linelen];
  hxint done = 0, n = 0;
  guievent(done, line, n, evcode::key, 26, 0, 0);
  EXPECT_EQ(done, 0);
  const std::string text = "sf 1 1 1 2 2 2 sd 3\nrx 30\n";
  xselput(text.data(), static_cast<hxint>(text.size()));
  guievent(done, line, n, evcode::seltext, hxtest::textwinnum, 0, 0);
  EXPECT_EQ(done, 0);  // nothing typed
  EXPECT_EQ(read, (std::vector<std::string>{"sf 1 1 1 2 2 2 sd 3", "rx 30"}));
  // The next text pasted is typed again.
  xselput(text.data(), static_cast<hxint>(text.size()));
  guievent(done, line, n, evcode::seltext, hxtest::textwinnum, 0, 0);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(std::string(line, static_cast<std::size_t>(n)), "sf 1 1 1 2 2 2 sd 3");
  EXPECT_EQ(read.size(), 2u);
  sethistselread(histselread);
}

}  // namespace
