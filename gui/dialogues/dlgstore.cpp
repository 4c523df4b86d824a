// The Dialogue window and its text: see dlgstore.h.
#include "gui/dialogues/dlgstore.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/settings.h"
#include "core/types.h"
#include "core/units.h"
#include "gui/dialogues/dlgpage.h"
#include "gui/dialogues/dlgparse.h"
#include "gui/dialogues/dlgtext.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/menuload.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/nextwin.h"
#include "gui/dialogues/dlgwin.h"
#include "gui/pictures/pictext.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"

namespace hx {

namespace {

constexpr std::size_t filerecord = 52;  // characters of a record of a dialogue data file

struct Dlgstate {
  std::string store = std::string(static_cast<std::size_t>(dlgstorecap), ' ');
  hxint storeend = 0;  // the next free place of the store
  std::vector<Dlgline> lines;
  hxint nextrec = 1;     // the next free record of the scratch file
  bool unitopen = false;
  std::string edit;      // the edit buffer of the input line
  bool field = false;
  bool busy = false;
  Dlgsel sel;
  bool open = false;     // a dialogue is open in the Dialogue window
  bool input = false;    // keys go to the Dialogue window
};
Dlgstate ds;


bool openunit() {
  if (ds.unitopen) return true;
  Fopen how{.status = Fstatus::scratch, .access = Faccess::direct, .form = Fform::unformatted,
            .recl = static_cast<hxint>(sizeof(Dlgrec))};
  ds.unitopen = unitopen(dlgunit, "", how) == 0;
  return ds.unitopen;
}

// The line into records of the scratch file; its first record's number,
// 0 when a record cannot be written.
hxint overflow(std::string_view text) {
  if (!openunit()) return 0;
  const hxint first = ds.nextrec;
  std::size_t at = 0;
  do {
    Dlgrec r;
    const std::size_t n = std::min<std::size_t>(dlgrecchars, text.size() - at);
    std::memcpy(r.text, text.data() + at, n);
    r.used = static_cast<hxint>(n);
    at += n;
    r.next = at < text.size() ? ds.nextrec + 1 : 0;
    if (unitwriterec(dlgunit, ds.nextrec, &r, sizeof r) != 0) return 0;
    ++ds.nextrec;
  } while (at < text.size());
  return first;
}

}  // namespace

std::string dlgdatafile(std::string_view name, hxint phase) {
  const std::string four = dlgupper(name.substr(0, std::min<std::size_t>(4, name.size())));
  std::string f = "box.data";
  if (four == "ANSY") f = "ansys.data";
  else if (four == "LSDY" || four == "LSNK") f = "lsdyna.data";
  else if (four == "MARC") f = "marc.data";
  switch (phase) {
    case 2: f += '1'; break;
    case 3:
    case 5: f += '2'; break;
    case 4: f += '3'; break;
    case 6: f += '4'; break;
    default: break;
  }
  return f;
}

std::string dlgheader(std::string_view filetext, std::string_view name) {
  if (name.empty()) return {};
  for (const std::string& rec : dlgsection(filetext, filerecord))
    if (rec.size() > name.size() && rec.compare(0, name.size(), name) == 0 && rec[name.size()] == ' ') return rec;
  return {};
}

void dlgclear() {
  if (ds.unitopen) (void)unitclose(dlgunit, true);
  ds.unitopen = false;
  ds.nextrec = 1;
  ds.storeend = 0;
  ds.lines.clear();
  ds.edit.clear();
  ds.field = false;
  ds.sel = Dlgsel{};
}

bool dlgaddline(std::string_view text) {
  const hxint n = static_cast<hxint>(text.size());
  if (ds.storeend + n <= dlgstorecap) {
    std::memcpy(ds.store.data() + ds.storeend, text.data(), text.size());
    ds.lines.push_back({n, ds.storeend});
    ds.storeend += n;
    return true;
  }
  const hxint rec = overflow(text);
  if (rec == 0) return false;
  ds.lines.push_back({n, -(rec + 1)});
  return true;
}

bool dlglinetext(hxint n, std::string& text) {
  text.clear();
  if (n < 1 || n > static_cast<hxint>(ds.lines.size())) return true;
  const Dlgline& l = ds.lines[static_cast<std::size_t>(n - 1)];
  if (l.place >= 0) {
    for (hxint i = 0; i < l.len; ++i) text += ds.store[static_cast<std::size_t>((l.place + i) % dlgstorecap)];
    return true;
  }
  hxint rec = (-l.place - 1) % dlgstorecap;
  // The links are followed no further than the line's own records.
  for (hxint guard = l.len / dlgrecchars + 1; rec != 0 && guard > 0; --guard) {
    Dlgrec r;
    if (!ds.unitopen || unitreadrec(dlgunit, rec, &r, sizeof r) != 0) return false;
    text.append(r.text, static_cast<std::size_t>(std::clamp<hxint>(r.used, 0, dlgrecchars)));
    rec = r.next;
  }
  return true;
}

void dlgfield(bool open) {
  ds.field = open;
  ds.edit.clear();
}

void dlgbusy(bool busy) { ds.busy = busy; }
bool dlgaccepts() { return ds.field && !ds.busy; }

void dlgkey(hxint k) {
  if (!dlgaccepts()) return;
  if (k == 13) {
    const std::string line = ds.edit;
    ds.edit.clear();
    if (!dlgaddline(line)) beep();
  } else if (k == 8 || k == 127) {
    if (!ds.edit.empty()) ds.edit.pop_back();
  } else if (k >= 32 && k < 127) {
    if (static_cast<hxint>(ds.edit.size()) >= dlgeditcap) {
      beep();
      return;
    }
    ds.edit += static_cast<char>(k);
  } else {
    return;
  }
  if (winsel(dlgslot) == 0) return;
  dlgshowinput();
  dlgdraw();
}

void dlgselect(hxint x, hxint y, hxint mode) {
  if (mode == 1 && x == 0 && y == 0) {
    ds.sel = Dlgsel{};
    dlgpageunselect();
  }
}

void dlgsetsel(const Dlgsel& s) { ds.sel = s; }

Dlgview dlgview() {
  const hxint edit = ds.field ? static_cast<hxint>(ds.lines.size()) + 1 : 0;
  return Dlgview{ds.lines, edit, ds.edit, 1, ds.sel};
}

const std::string& dlgeditbuf() { return ds.edit; }

namespace {

// The Dialogue window opened on the description of command name for a
// command text (the name alone for a fresh dialogue): -1 no description,
// else the page's build status.
hxint opentext(std::string_view name, std::string_view text, std::string_view title, hxint phase, hxint x1, hxint x2,
               hxint y1, hxint y2) {
  const std::string cmd = dlgupper(name);
  std::ifstream f(datafilepath(dlgdatafile(cmd, phase)), std::ios::binary);
  if (!f) return -1;
  std::ostringstream all;
  all << f.rdbuf();
  const std::string header = dlgheader(all.str(), cmd);
  if (header.empty()) return -1;
  // The page of entries when the description reads, else the header with
  // an input line for the operands; a dialogue refused opens nothing.
  const hxint st = dlgpagebuild(all.str(), text == name ? std::string_view(cmd) : text, dlgcolsfor(x2 - x1 + 1),
                                static_cast<hxint>(parmget(parm::outcode)));
  if (st == dpage::refused || st == dpage::nofit) return st;
  dlgclear();
  (void)dlgaddline(header);
  dlgfield(true);
  ds.open = true;
  if (xdisplayopen() && winsel(dlgslot) == 0) {
    nwreset();
    nwtitle("Dialogue", 8);
    nwiconname("Dialogue", 8);
    nwpos(x1, y1);
    nwsize(x2 - x1 + 1, y2 - y1 + 1);
    hxint s = dlgslot;
    (void)nwcreate(s);
  }
  // The title names the dialogue (its class stays "Dialogue"), the icon
  // the item.
  if (const hxint w = winsel(-dlgslot); w != 0) {
    const std::string t = (dlgupper(title) + " Dialogue").substr(0, dlgtitlemax);
    winsetname(t.data(), static_cast<hxint>(t.size()));
    const std::string icon = dlgupper(title).substr(0, menulabelmax);
    winiconname(icon.data(), static_cast<hxint>(icon.size()));
  }
  dlgwinreset();
  dlgdraw();
  return st;
}

constexpr hxint half = 3 / 2;  // half the border width of 3 pixels

}  // namespace

void dlgopencmd(std::string_view name, hxint phase, hxint x1, hxint x2, hxint y1, hxint y2, hxint& redrawafter,
                hxint& notfound) {
  (void)redrawafter;
  notfound = opentext(name, name, name.substr(0, std::min<std::size_t>(name.size(), menulabelmax)), phase, x1, x2,
                      y1, y2) == -1
                 ? 1
                 : 0;
}

void cmddialog(std::string_view text, hxint& status) {
  const std::size_t a = text.find_first_not_of(" \n");
  if (a == std::string_view::npos) {
    status = 101;
    return;
  }
  // A text longer than a command line is no command: refused whole (the
  // bell), never opened to be handed over in pieces.
  if (text.find_last_not_of(" \n") - a + 1 > static_cast<std::size_t>(linelen)) {
    status = 1;
    return;
  }
  const std::size_t b = text.find_first_of(" \n", a);
  const std::string_view name = text.substr(a, b == std::string_view::npos ? std::string_view::npos : b - a);
  const Frame& fr = winlayoutnow().frames[wframe::dialogue];
  const hxint st = opentext(name, text, "EDIT", guiphasecode(), fr.x1 + half, fr.x2, fr.y1 + half, fr.y2);
  status = st == -1 ? -1 : st == dpage::nofit ? 102 : st == dpage::refused ? 1 : 0;
  if (status != 0) return;
  // A description that does not read takes the operands typed into its
  // input line; nothing runs before EXEC.
  if (!dlgpagenow().on && b != std::string_view::npos) {
    const std::string_view rest = text.substr(b + 1);
    dlgtype(rest.data(), static_cast<hxint>(rest.size()));
  }
  // Typing stays in the command text window until the pointer enters the
  // Dialogue window.
  setdlginput(false);
}

void dlgopensaved(std::string_view name, hxint phase, hxint& redrawafter, hxint& notfound) {
  const Frame& f = winlayoutnow().frames[wframe::dialogue];
  dlgopencmd(name, phase, f.x1 + half, f.x2, f.y1 + half, f.y2, redrawafter, notfound);
}

void dlgclosed() {
  dlgpageoff();
  ds.open = false;
  ds.input = false;
  ds.field = false;
}

bool dlgisopen() { return ds.open; }
bool dlginput() { return ds.input; }
void setdlginput(bool on) { ds.input = on; }

void dlgstorereset() {
  dlgclear();
  ds = Dlgstate{};
}

}  // namespace hx
