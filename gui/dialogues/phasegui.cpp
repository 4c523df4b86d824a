// The menus' side of the interface's phase: see phasegui.h.
#include "gui/dialogues/phasegui.h"

#include <string>
#include <vector>

#include "gui/dialogues/dlgstore.h"
#include "gui/dialogues/histview.h"
#include "gui/dialogues/menuarea.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/stowfiles.h"
#include "gui/windows/helpwin.h"
#include "gui/windows/textwin.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"

namespace hx {

namespace {
struct Phaseguistate {
  Menudesc descs;
  Titlestate title;
};
Phaseguistate pg;
}  // namespace

Phasefiles phasefiles(hxint code) {
  switch (code) {
    case 2: return {"menu.data1", 1, "Control Phase"};
    case 3:
    case 5: return {"menu.data2", 2, "Part Phase"};
    case 4: return {"menu.data3", 3, "Merge Phase"};
    case 6: return {"menu.data4", 3, "Triangle Part Phase"};
    default: return {};
  }
}

bool menudescload(hxint digit) {
  pg.descs.clear();
  sethelpkeys({});
  std::string text;
  if (!datafileread(datafilepath("menudesc." + std::to_string(digit)), text)) return false;
  pg.descs = menudescread(text);
  // The top-menu items described are the help's categories: "help" of one
  // shows its menu's summary.
  std::vector<std::string> keys;
  for (const Menudescentry& e : pg.descs) keys.push_back(e.name.substr(0, e.name.find(':')));
  sethelpkeys(std::move(keys));
  return true;
}

const Menudesc& menudescs() { return pg.descs; }

void titleset(std::string_view text) {
  const std::string t = titletext(text);
  winsetname(t.data(), static_cast<hxint>(t.size()));
}

void settitle(std::string_view text) {
  if (const std::optional<std::string> t = settitle(pg.title, text)) titleset(*t);
}

namespace {
// A title on the main window, the window current for drawing kept: the
// phase's name directly, any other text through the title state.
void mainwintitle(std::string_view text, bool direct) {
  const hxint was = wincurrent();
  if (winsel(-1) == 0) return;
  if (direct) titleset(text);
  else settitle(text);
  winset(was);
}
}  // namespace

void phaseguistart() {
  helpdelimsread();
  (void)menudescload(1);
  stowopen(2);
  mainwintitle("|Hexmaker| by Corvanta, Inc.", false);
}

namespace {

constexpr hxint sliceslot = 20;
void (*sliceclose)() = nullptr;

// The windows a phase does not keep from the one before: the Dialogue and
// Help windows always, the History window in the control and merge phases.
void phasecloses(hxint code) {
  if (const hxint w = winsel(dlgslot); w != 0) {
    winclose(w);
    textwinstatus(2);
  }
  if (const hxint w = winsel(helpwinslot); w != 0) winclose(w);
  if (code == 2 || code == 4) {
    if (const hxint w = winsel(histwinslot); w != 0) {
      winclose(w);
      histclosed();
    }
  }
  if ((code == 2 || code == 3 || code == 5) && sliceclose != nullptr && winsel(sliceslot) != 0) sliceclose();
}

}  // namespace

void phasegui(hxint code) {
  const Phasefiles p = phasefiles(code);
  if (p.menufile == nullptr) return;
  phasecloses(code);
  setmenufile(p.menufile);
  (void)menudescload(p.descdigit);
  stowopen(code);
  mainwintitle(p.title, true);
  // The new phase's top menu, and the command text above it laid out again.
  if (menuwinisopen()) {
    menuphase();
    textwinexpose();
  }
}

void phaseguireset() { pg = Phaseguistate{}; }

void setphaseslice(void (*close)()) { sliceclose = close; }

}  // namespace hx
