// The start-up registrations: every hook that a lower layer calls up to is
// registered, one left unset is named, and the per-run resets of every
// folder run when a run starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/settings.h"
#include "core/runreset.h"
#include "core/uihooks.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/view/picbox.h"
#include "gui/dialogues/ctlpanel.h"
#include "gui/dialogues/panelact.h"
#include "gui/tools/attach.h"
#include "gui/windows/guiloop.h"
#include "input/params.h"
#include "main/hooks.h"
#include "main/runstate.h"
#include "merge/mesh/tolerance.h"
#include "output/writers.h"
#include "part/precstore.h"
#include "partphase/build/enddriver.h"

namespace {

using namespace hx;

bool named(const Hooknames& m, const std::string& name) {
  return std::find(m.begin(), m.end(), name) != m.end();
}

TEST(Startup, EveryHookIsRegisteredAndOneLeftUnsetIsNamed) {
  hookinit();
  EXPECT_TRUE(hooksmissing().empty());

  setsrfrefhook(nullptr);
  Uihooks ui = uihooks;
  ui.panellock = nullptr;
  setuihooks(ui);
  const Hooknames m = hooksmissing();
  EXPECT_EQ(m.size(), 2u);
  EXPECT_TRUE(named(m, "srfrefhook"));
  EXPECT_TRUE(named(m, "uihooks.panellock"));

  hookinit();
  EXPECT_TRUE(hooksmissing().empty());
}

// The reader Control-Z hands the selection to and the tools "Attach" and
// "Project" start are registered at start-up too: one unset is named there,
// not met by the user's key or button.
TEST(Startup, TheInterfaceToolsAreCheckedAtStartUp) {
  hookinit();
  sethistselread(nullptr);
  setpaneltools({.attach = nullptr, .project = projselsrf});
  EXPECT_EQ(hooksmissing(), (Hooknames{"gui.histselread", "panel.attach"}));
  hookinit();
  setpaneltools({.attach = attachsel, .project = nullptr});
  EXPECT_EQ(hooksmissing(), (Hooknames{"panel.project"}));
  hookinit();
  EXPECT_TRUE(hooksmissing().empty());
}

TEST(Startup, TheResetsOfEveryFolderRunAtTheStartOfARun) {
  hookinit();
  parmset(parm::nparts, 7);
  input::paramtab.entry.resize(3);
  ++part::partrecords.cmdcount;
  geometry::nsurf = 4;
  graphics::picbox[0] = 1.5;
  merge::tolstate.mode = 2;
  output::deckstate.failed = 1;
  partphase::blockcount = 5;
  gui::panelbtnlocked = -1;
  runstate.guiphase = 3;
  runresetall();
  EXPECT_EQ(parmget(parm::nparts), 0);
  EXPECT_TRUE(paramtab.entry.empty());
  EXPECT_EQ(partrecords.cmdcount, 0);
  EXPECT_EQ(nsurf, 0);
  EXPECT_EQ(picbox[0], 0.0);
  EXPECT_EQ(tolstate.mode, 0);
  EXPECT_EQ(deckstate.failed, 0);
  EXPECT_EQ(blockcount, 0);
  EXPECT_EQ(panelbtnlocked, 0);
  EXPECT_EQ(runstate.guiphase, 0);
}

}  // namespace
