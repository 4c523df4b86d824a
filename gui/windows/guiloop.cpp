// The interface main loop: see guiloop.h.
#include "gui/windows/guiloop.h"

#include <algorithm>
#include <cstring>

#include "core/textfmt.h"
#include "core/uihooks.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/picwin.h"
#include "graphics/view/viewstate.h"
#include "gui/windows/builttext.h"
#include "gui/tools/compsel.h"
#include "gui/pictures/compwin.h"
#include "gui/dialogues/dlgstore.h"
#include "gui/dialogues/dlgtext.h"
#include "gui/dialogues/dlgwin.h"
#include "gui/dialogues/envwin.h"
#include "gui/tools/drawstate.h"
#include "gui/x11/evqueue.h"
#include "gui/windows/helpwin.h"
#include "gui/dialogues/histview.h"
#include "gui/dialogues/subhistwin.h"
#include "gui/windows/ifqueue.h"
#include "gui/windows/ifwords.h"
#include "gui/pictures/labelstore.h"
#include "gui/dialogues/menuarea.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/panelact.h"
#include "gui/dialogues/phasegui.h"
#include "gui/pictures/physwin.h"
#include "gui/tools/picking.h"
#include "gui/tools/toolstate.h"
#include "gui/pictures/picviews.h"
#include "gui/pictures/picwinev.h"
#include "gui/pictures/picmode.h"
#include "gui/pictures/picwins.h"
#include "gui/windows/textwin.h"
#include "gui/tools/toolwinev.h"
#include "gui/tools/toolwins.h"
#include "gui/windows/winconf.h"
#include "gui/windows/winlayout.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xevents.h"
#include "gui/x11/xselect.h"

namespace hx {

namespace {

struct Loopstate {
  hxint resume = resume::first;
  hxint phase = 2;
  bool opprompt = false;
  bool histpaste = false;  // the text asked for by Control-Z goes to the history
  // The typed or pasted lines that built text interrupted (typed or
  // pasted; the Dialogue's go by builtexecclose): their rest is handed over
  // once the built text is used up.
  hxint afterbuilt = resume::poll;
};
Loopstate ls;
Histselread histreader = nullptr;  // registered, not reset

constexpr hxint coordbox[3] = {87, 88, 89};  // the control panel's x, y and z boxes

// The next piece of the typed lines into line: true when there was one.
bool typednext(char* line, hxint& length) {
  typedline(line, length);
  return length >= 1;
}

// The rest of the lines that resume code was names into line: the next
// piece of the typed lines; once they are used up, between() is called and,
// for pasted lines, the next pasted line is taken. True when there was one.
template <class F>
bool resumednext(hxint was, char* line, hxint& length, F between) {
  if (typednext(line, length)) return true;
  between();
  if (was != resume::pasted || pastelines() != 1) return false;
  typedline(line, length);
  return true;
}

void handover(char* line, hxint& length, std::string_view text) {
  std::memset(line, ' ', linelen);
  const std::size_t n = std::min<std::size_t>(text.size(), linelen);
  std::memcpy(line, text.data(), n);
  length = static_cast<hxint>(n);
}

// The escape character and " end": the run ends as "end" typed would.
void handend(hxint& done, char* line, hxint& length) {
  handover(line, length, "\x1b end");
  done = 1;
  ls.resume = resume::restore;
}


bool ismain(hxint w) { return w != 0 && (w == winsel(1) || w == winsel(2)); }

void dlgwinevent(hxint kind, hxint value) {
  hxint result = 0;
  dlgevent(kind, value, 0, 0, result);
}

// The Dialogue window closed: typing back in the command text window.
void dlgclose(hxint w) {
  winclose(w);
  dlgclosed();
  textwinstatus(2);
}

// A result of the Dialogue window's driver: EXEC (1) and EXEC and close (2)
// hand its command over as a typed line, 3 and 4 close the window.
void dlgact(hxint r, hxint& done, char* line, hxint& length) {
  if (r == 1 || r == 2) {
    ls.resume = r == 1 ? resume::typed : resume::execclose;
    dlgcmdecho();
    typedline(line, length);
    done = 1;
  } else if (r == 3 || r == 4) {
    if (const hxint w = winsel(dlgslot); w != 0) dlgclose(w);
  }
}

bool dlgkeys() { return dlgisopen() && dlginput(); }

// The Help window closed by the menus.
void helpclose() {
  if (const hxint w = winsel(helpwinslot); w != 0) winclose(w);
}

// What the interface does with an action of the menu area.
void menuaction(hxint act, const std::string& label, hxint& done, char* line, hxint& length) {
  switch (act) {
    case menuact::tophelp:
    case menuact::subhelp:
    case menuact::tophelpnew:
    case menuact::subhelpnew: helpask(label); break;
    case menuact::helpclose: helpclose(); break;
    case menuact::start: dialstart(label); break;
    case menuact::exit: handend(done, line, length); break;
    case menuact::mainhelpclose:
      helpclose();
      textwinexpose();
      break;
    case menuact::textredraw: textwinexpose(); break;
    case menuact::direct:
      handover(line, length, label);
      done = 1;
      ls.resume = resume::restore;
      break;
    default: break;
  }
}

// An event of the main window that belongs to its menu area: the pointer
// in it, or (for a motion) a highlight there to remove. True when the
// menu area took it.
bool menuevent(hxint kind, hxint value, hxint x, hxint y, hxint& done, char* line, hxint& length) {
  if (!menuwinisopen() || !ismain(eventwin())) return false;
  winlocal(winsel(1), x, y);
  const bool in = inmenuarea(x, y);
  const bool motion = kind == evcode::motionx || kind == evcode::motiony;
  if (!in && !(motion && menuwinstate().hover.level != 0)) return false;
  std::string label;
  menuaction(dlgcontrol(kind, value, x, y, label), label, done, line, length);
  return in;
}

// The physical window (slot 9) drawn again, its labels painted back from
// the store when it keeps them for this size.
void physredraw(hxint w) {
  redrawlabels(1);
  picredraw(w);
  winset(w);
  redrawlabels(2);
  // A picture window drawn for its exposure hands slot 9 back to the
  // window the user chose last.
  const hxint a = picwinactive();
  hxint status = 0;
  if (a != 0 && a != curpicwin()) winviewload(a, status);
}

void redrawloop(hxint w) {
  winexposemark(w);
  xbusycursor();
  while ((w = nextexpose()) != 0) {
    const hxint s = winslotof(w);
    winsetnum(w);
    winresized();
    if (s == 1 || s == 2) {
      std::string label;
      (void)dlgcontrol(evcode::redraw, 0, 0, 0, label);
      textwinexpose();
    } else if (s == helpwinslot) helpevent(evcode::redraw, 0, 0, 0, 0);
    else if (s == dlgslot) dlgwinevent(evcode::redraw, 1);
    else if (s == histwinslot) histevent(evcode::redraw, 1, 0, 0);
    else if (const hxint k = subhistkind(s); k != 0) subhistevent(evcode::redraw, 1, 0, 0, k);
    else if (s == envwinslot) (void)envevent(evcode::redraw, 1, 0, 0);
    else if (s == 8) picredraw(w);
    else if (s == 9) physredraw(w);
    else if (s == lineeditslot || s == curves2dslot) (void)toolwinevent(w, evcode::redraw, 1, 0, 0);
    else if (const hxint n = picwinof(w); n != 0) (void)clonewinevent(evcode::redraw, 1, 0, 0, n);
  }
  xnormcursor();
}

// F1 and Control-A in the part phase: the region of the computational
// window's selection typed after the text being typed, in the form that
// text wants.
void typetext(std::string_view t) {
  for (char ch : t) (void)textwinkey(static_cast<unsigned char>(ch));
}
void typeregion() {
  if (ls.phase != 3) return;
  typetext(selregtext(0, textwintyping()));
}

bool intext() {
  const hxint s = eventslot();
  return s == 1 || s == 2;
}

// F1 and Control-A go to an open dialogue (as its Control-A) unless they
// came from the command text window while the dialogue had not the
// keyboard.
void regionkey(bool key) {
  if (ls.phase != 3) return;
  if (dlgisopen() && (!intext() || (key && dlginput()))) {
    hxint r = 0;
    dlgevent(evcode::key, 1, 0, 0, r);
    return;
  }
  typeregion();
}

// F2 and Control-D in the part phase: the selection cleared and the
// computational window's picture drawn again.
void freshcomp(hxint) {
  if (ls.phase != 3) return;
  compwinredraw(1, 0);
  if (const hxint w = winsel(compwinslot); w != 0) picredraw(w);
}

// F7 to F10 go to an open dialogue unless they came from the command text
// window.
bool todialogue() { return dlgisopen() && !intext(); }

// F8 and F10 outside the control phase: the text that names the current
// pick typed after a blank, and a blank after it (into an open dialogue
// without the blank before).
void typepick() {
  if (ls.phase == 2) return;
  char t[257];
  const hxint n = picklabeltext(t, 256);
  if (n == 0) return;
  const std::string text = std::string(t, static_cast<std::size_t>(n)) + " ";
  if (todialogue()) dlgtype(text.data(), static_cast<hxint>(text.size()));
  else typetext(" " + text);
}

// F7 and F9 outside the control phase: the coordinates of the last picked
// point that the control panel's x, y and z boxes choose, as the status
// field showed them, typed after a blank (into an open dialogue without it).
void typecoords() {
  if (ls.phase == 2) return;
  double xyz[3] = {0.0, 0.0, 0.0};
  if (!pickcoordshow(xyz[0], xyz[1], xyz[2], -1, 1)) return;
  std::string t;
  for (int k = 0; k < 3; ++k)
    if (panelopt(coordbox[k]) == coordbox[k]) t += fmtpe(xyz[k], 15, 7);
  if (t.empty()) return;
  // Runs of blanks in the first 45 characters made one.
  const hxint n = squeezeblanks(t.data(), std::min<hxint>(45, static_cast<hxint>(t.size())));
  t.resize(static_cast<std::size_t>(n));
  if (todialogue()) dlgtype(t.data(), n);
  else typetext(" " + t);
}

// An event of a picture window (slot 8 or 9) to its dispatcher.
void picevent(hxint kind, hxint value, hxint x, hxint y, hxint slot) {
  hxint result = 0;
  char text[26];
  picwinevent(kind, value, x, y, result, text, slot);
}

bool picslot(hxint s) { return s == compwinslot || s == 9; }

// Asks for the text of a selection, delivered to window w.
void askpaste(hxint w, hxint selection) {
  xpastewin(w);
  xselrequest(selection);
}

}  // namespace

void guimoved(hxint w) {
  const hxint s = winslotof(w);
  if (s == 1 || s == 2) {
    menuresize();
    textwinexpose();
    return;
  }
  if (s == helpwinslot) {
    helpevent(evcode::redraw, 1, 0, 0, 0);  // the new size, the topic shown again
    return;
  }
  if (s != 8 && s != 9) {
    if (const hxint n = picwinof(w); n != 0) (void)clonewinevent(evcode::moved, w, 0, 0, n);
    return;
  }
  hxint wd = 0, ht = 0;
  winsizeof(w, wd, ht);
  picresized(w, wd, ht);
}

void guiprompt(hxint kind, std::string_view prompt) {
  ls.opprompt = kind == -1 && !prompt.empty();
  textwinprompt(prompt);
}

void guisavelayout() {
  Winlayout l = winlayoutnow();
  (void)winframenow(2, l.frames[wframe::command]);
  l.frames[wframe::menu] = l.frames[wframe::command];
  (void)winframenow(8, l.frames[wframe::computational]);
  (void)winframenow(9, l.frames[wframe::physical]);
  Picwinsave pics[9];
  const hxint cur = curpicwin();
  for (hxint i = 1; i <= picwinmax; ++i) {
    const Picwinrec& r = picwinrec(i);
    // A view in use without a window (the control phase has none) is
    // written from its record.
    const bool shown = r.xwin != 0 && winslotof(r.xwin) >= 1;
    if (!shown && !r.inuse) continue;
    Picwinsave& p = pics[i];
    p.inuse = true;
    p.frame = r.frame;
    if (shown) (void)winframenow(winslotof(r.xwin), p.frame);
    // The current window's view is the live one.
    const Viewblock b = i == cur ? viewblocknow() : r.block;
    if (r.given) {
      std::copy(std::begin(r.digits), std::end(r.digits), std::begin(p.digits));
    } else {
      // The settings of a new picture window, its picture kind from the
      // picture mode word.
      p.digits[1] = picmodedigit();
      p.digits[6] = 1;
    }
    p.link = r.link;
    const hxint picture = i == cur ? panelopt(picchoice::wire) : r.picture;
    if (picture != 0) p.digits[1] = picture == picchoice::hide ? 1 : picture == picchoice::fill ? 2 : 0;
    const hxint motion = i == cur ? panelopt(11) : r.motion;
    if (motion >= 11 && motion <= 14) p.digits[2] = motion - 11;
    p.digits[3] = (i == cur ? fastgraphics() != 0 : r.fast != 0) ? 1 : 0;
    p.digits[5] = b.backplane == 0 ? 1 : 0;
    p.digits[8] = b.captionsw != 0 ? 1 : 0;
    p.digits[9] = b.triad != 0 ? 1 : 0;
    p.digits[10] = b.grid != 0 ? 1 : 0;
    std::copy(std::begin(b.view.rot), std::end(b.view.rot), std::begin(p.rotation));
  }
  (void)winsave(winconfname(), l, pics, static_cast<double>(xlinewidthnow()));
}

void phasebegins(hxint c) {
  if (c != ifcode::part && c != ifcode::merge && c != ifcode::part2) return;
  if (winsel(9) == 0) (void)guiphyswin();
  if (c != ifcode::merge && winsel(compwinslot) == 0) (void)guicompwin();
}

namespace {

// The picture windows of a phase the loop takes: none in the control phase
// (the computational window closed, every picture window closed with its
// view kept), the physical window alone in the merge phase, both in the
// part phases.
void phasewindows(hxint c) {
  if (c == ifcode::control || c == ifcode::merge) {
    if (const hxint w = winsel(compwinslot); w != 0) {
      winclose(w);
      picwinlastclr();
    }
  }
  if (c == ifcode::control) picwinsclose();
  else phasebegins(c);
}

// A picture window of a phase that begins again: cleared and drawn again
// when nothing was drawn into it since the phase's code came (the picture
// of the phase before would stay otherwise); true when it did.
bool picagain(hxint w, bool raised) {
  if (raised) return false;
  winset(w);
  rolecolor(4, 0);
  fillwindow();
  if (winslotof(w) == 9) physredraw(w);
  else picredraw(w);
  return true;
}

// The same part or merge phase begins again (the next part came before
// the loop took the code of the phase between them): the pictures of the
// phase drawn again, the computational window's first, and the pick of the
// picture before dropped. A window drawn into since the code came keeps
// its picture (the computational window gets its scales and frame
// again). False when a window that is needed is closed: the rest of the
// queue waits for the next call.
bool phaseagain(hxint c, bool compraised, bool physraised) {
  if (c != ifcode::merge) {
    const hxint cw = winsel(compwinslot);
    if (cw == 0) return false;
    if (!picagain(cw, compraised)) compwinredraw(3, 0);
  }
  unhilitelabel();
  const hxint pw = winsel(9);
  if (pw == 0) return false;
  (void)picagain(pw, physraised);
  return true;
}

}  // namespace

void guidrain() {
  for (hxint c = nextevent(); c != 0; c = nextevent()) {
    if (c == ifcode::output || c == ifcode::output2) {
      (void)textwinoutput();
    } else if (c == ifcode::viewtarget) {
      // A command changed the picture mode or the windows that pictures
      // go to ("set tv", "comp", "phys", "both"): the Environment window's
      // buttons follow, and it is drawn again to show them.
      if (winsel(envwinslot) != 0) {
        panelpicsync();
        panelviewsync();
        (void)envevent(evcode::redraw, 1, 0, 0);
      }
    } else if (c >= ifcode::control && c <= ifcode::part2) {
      // A new phase: its picture windows; its menus and tool windows are not
      // built. A new part gets the scales of its index space with nothing
      // selected.
      const hxint was = ls.phase;
      const bool compraised = winraised('c') != 0, physraised = winraised('p') != 0;
      ls.phase = c;
      setpicwinphase(c);
      // The control and merge phases close what they do not show also when
      // they begin again.
      if (c != was || c == ifcode::control || c == ifcode::merge) {
        phasewindows(c);
        phasegui(c);
      }
      // The Environment window of the phases with pictures, at its frame.
      if (c != ifcode::control) {
        const Frame& f = winlayoutnow().frames[wframe::graphics];
        hxint x2 = 0, y2 = 0;
        (void)winsel(-1);
        envwinopen(f.x1, x2, f.y1, y2);
      }
      if (c == ifcode::part || c == ifcode::part2) {
        compwinframe();
        compwinredraw(1, 0);
      }
      if (c == was && c != ifcode::control && !phaseagain(c, compraised, physraised)) return;
    }
  }
}

void guievent(hxint& done, char* line, hxint& length, hxint kind, hxint value, hxint x, hxint y) {
  switch (kind) {
    case evcode::redraw: redrawloop(value); return;
    case evcode::moved: guimoved(value); return;
    case evcode::key: {
      if (value == 1) {  // Control-A
        regionkey(true);
        return;
      }
      if (value == 4) {  // Control-D
        freshcomp(0);
        return;
      }
      if (value == 16) {  // Control-P
        comphoverflip();
        return;
      }
      // Control-R, Control-S; the Dialogue window's Control-S stows its
      // dialogue.
      if (value == 18 || (value == 19 && !dlgkeys())) {
        pickaction(value == 18 ? 61 : 62);
        return;
      }
      if (value == 26 && !dlgkeys()) {  // Control-Z: the selection into the history
        ls.histpaste = true;
        askpaste(winsel(1), selcode::primary);
        return;
      }
      if (value == 26) ls.histpaste = false;  // the Dialogue window's Control-Z
      // T in the physical window starts the set editor's lasso at the pointer.
      if ((value == 'T' || value == 't') && eventslot() == 9 && !dlgkeys()) {
        picevent(pwcode::key, value, xpointerpos(evcode::motionx), xpointerpos(evcode::motiony), 9);
        return;
      }
      if (toolwinevent(eventslot(), kind, value, x, y) != 0) return;
      // Keys in the Environment window go to its Pick page's fields.
      if (eventslot() == envwinslot && !dlgkeys()) {
        winlocal(winsel(envwinslot), x, y);
        if (envevent(kind, value, x, y)) return;
      }
      if (dlgkeys()) {
        hxint r = 0;
        dlgevent(kind, value, 0, 0, r);
        dlgact(r, done, line, length);
        return;
      }
      if (textwinkey(value) == 1) {
        ls.resume = resume::typed;
        typedcheck();
        typedline(line, length);
        done = 1;
      }
      return;
    }
    case 128: regionkey(false); return;  // F1
    case 256: freshcomp(1); return;   // F2
    case 512:  // F3: "history" in the part phase, not at an operand prompt
      if (ls.phase == 3 && !ls.opprompt) {
        handover(line, length, "history");
        done = 1;
        ls.resume = resume::restore;
      }
      return;
    case 1024: guisavelayout(); return;  // F4
    case 0x4000:   // F8
    case 0x10000:  // F10
      typepick();
      return;
    case 0x2000:  // F7
    case 0x8000:  // F9
      typecoords();
      return;
    case pwcode::f5:
    case pwcode::f6:
      if (picslot(eventslot())) picevent(kind, 1, xpointerpos(evcode::motionx), xpointerpos(evcode::motiony), eventslot());
      return;
    case 11: askpaste(eventwin(), selcode::clipboard); return;  // the Paste key
    case pwcode::shiftbutton2:
      if (value == 1 && picslot(eventslot())) picevent(kind, value, x, y, eventslot());
      return;
    case evcode::left:
    case evcode::middle:
    case evcode::right:
      if (eventslot() == helpwinslot) {
        winlocal(winsel(helpwinslot), x, y);
        helpevent(kind, value, x, y, 0);
        return;
      }
      if (picslot(eventslot())) {
        picevent(kind, value, x, y, eventslot());
        return;
      }
      if (const hxint n = picwinof(eventwin()); n != 0) {
        if (value == 1) (void)clonewinevent(kind, value, x, y, n);
        return;
      }
      if (toolwinevent(eventslot(), kind, value, x, y) != 0) return;
      if (eventslot() == envwinslot) {
        winlocal(winsel(envwinslot), x, y);
        (void)envevent(kind, value, x, y);
        return;
      }
      if (eventslot() == histwinslot) {
        winlocal(winsel(histwinslot), x, y);
        histevent(kind, value, x, y);
        return;
      }
      if (const hxint k = subhistkind(eventslot()); k != 0) {
        winlocal(winsel(eventslot()), x, y);
        subhistevent(kind, value, x, y, k);
        return;
      }
      if (eventslot() == dlgslot) {
        winlocal(winsel(dlgslot), x, y);
        hxint r = 0;
        dlgevent(kind, value, x, y, r);
        if (kind != evcode::right) dlgact(r, done, line, length);
        return;
      }
      if (menuevent(kind, value, x, y, done, line, length)) return;
      if (value == 1 && intext()) {
        winlocal(winsel(1), x, y);
        const hxint r = textwinbutton(kind, x, y);
        if (r == 1) askpaste(winsel(1), selcode::primary);
        if (r == 2 && ls.phase == 3) histtoggle(textwinposat(x, y));
      }
      return;
    case evcode::up:
    case evcode::down:
      if (value == 1 && toolwinevent(eventslot(), kind, value, x, y) != 0) return;
      if (value == 1 && intext()) textwinlines(kind == evcode::up ? 1 : -1);
      if (value == 1 && eventslot() == helpwinslot) helpline(kind == evcode::up ? 1 : -1);
      if (value == 1 && eventslot() == dlgslot) dlgscroll(kind == evcode::up ? 1 : -1);
      if (value == 1 && eventslot() == histwinslot) histrow(kind == evcode::up ? -1 : 1, 0);
      if (const hxint k = subhistkind(eventslot()); value == 1 && k != 0) subhistscroll(kind == evcode::up ? 1 : -1, 1, k);
      return;
    case evcode::pageup:
    case evcode::pagedown:
      if (value == 1 && intext()) textwinpages(kind == evcode::pageup ? 1 : -1);
      if (value == 1 && eventslot() == helpwinslot) helpscroll(kind == evcode::pageup ? 1 : -1);
      if (value == 1 && eventslot() == dlgslot) dlgpage(kind == evcode::pageup ? 1 : -1);
      if (value == 1 && eventslot() == histwinslot) histpage(kind == evcode::pageup ? 1 : -1);
      if (const hxint k = subhistkind(eventslot()); value == 1 && k != 0) subhistpage(kind == evcode::pageup ? 1 : -1, k);
      return;
    case evcode::leftarrow:
    case evcode::rightarrow:
      if (eventslot() == histwinslot) histcol(kind == evcode::leftarrow ? -1 : 1);
      if (dlgkeys()) {
        hxint r = 0;
        dlgevent(kind, value, 0, 0, r);
      }
      return;
    case evcode::change: {
      // The Dialogue window takes the keyboard while the pointer is in it.
      if (dlgisopen() && winsel(dlgslot) != 0 && value != 0) {
        const bool main = ismain(value);
        if (!dlginput() && !main) {
          setdlginput(true);
          textwinstatus(4);
        } else if (dlginput() && main) {
          setdlginput(false);
          textwinstatus(2);
        }
      }
      // The pointer left the main window: the menu area's highlight goes.
      if (!ismain(value) && menuwinstate().hover.level != 0) {
        std::string label;
        (void)dlgcontrol(evcode::change, 0, 0, 0, label);
      }
      const hxint left = enterwin(value);
      if (left == lineeditslot) (void)toolwinevent(left, evcode::change, 0, 0, 0);
      if (left == helpwinslot) helpevent(evcode::change, 0, 0, 0, 0);
      if (left == compwinslot) picevent(evcode::change, 0, 0, 0, compwinslot);
      if (left == dlgslot) dlgwinevent(evcode::change, 0);
      return;
    }
    case evcode::motionx:
    case evcode::motiony: {
      hxint left = 0;
      const hxint under = pointerslot(left);
      if (left == lineeditslot) (void)toolwinevent(left, evcode::change, 0, 0, 0);
      if (under == lineeditslot) {
        (void)toolwinevent(under, kind, 0, x, y);
        return;
      }
      if (left == helpwinslot) helpevent(evcode::change, 0, 0, 0, 0);
      if (left == compwinslot) picevent(evcode::change, 0, 0, 0, compwinslot);
      if (left == dlgslot) dlgwinevent(evcode::change, 0);
      if (under == dlgslot) {
        // The Dialogue window's buttons and arrows follow the pointer.
        winlocal(winsel(dlgslot), x, y);
        hxint r = 0;
        dlgevent(kind, 0, x, y, r);
        return;
      }
      if (picslot(under)) {
        picevent(kind, 0, x, y, under);
        return;
      }
      if (under == helpwinslot) {
        winlocal(winsel(helpwinslot), x, y);
        helpevent(kind, 0, x, y, 0);
        return;
      }
      if (under == histwinslot) {
        winlocal(winsel(histwinslot), x, y);
        histevent(kind, 0, x, y);
        return;
      }
      if (const hxint k = subhistkind(under); k != 0) {
        winlocal(winsel(under), x, y);
        subhistevent(kind, 0, x, y, k);
        return;
      }
      if (menuevent(kind, value, x, y, done, line, length)) return;
      // Button 1 held over the scroll bar drags its thumb.
      if (intext() && textwinlayout() == 1 && xbuttonstate(1) != 0) {
        winlocal(winsel(1), x, y);
        if (textwinregion(x, y) == twregion::bar) textwinthumb();
      }
      return;
    }
    case evcode::sellost:
      if (ismain(value)) textwinunsel();
      else if (value == winsel(dlgslot)) dlgselect(0, 0, 1);
      else (void)toolwinevent(value, kind, value, x, y);
      return;
    case evcode::seltext:
      if (value != 0 && value == winsel(dlgslot)) {
        dlgpaste();
        return;
      }
      if (!ismain(value)) {
        (void)toolwinevent(value, kind, value, x, y);
        return;
      }
      if (ls.histpaste) {
        ls.histpaste = false;
        hxint status = 0;
        histreader(status);
        if (status != 0) xbell();
        return;
      }
      if (pastelines() == 1) {
        typedline(line, length);
        ls.resume = resume::pasted;
        done = 1;
      }
      return;
    case evcode::closed: {
      const hxint s = winslotof(value);
      if (const hxint n = picwinof(value); n != 0) {
        // A picture window closes through its saved view; the last one
        // ends the run.
        hxint status = 0;
        picwinclose(n, status);
        if (status == 0) return;
      }
      if (s == 1 || s == 2 || s == 5 || s == 8 || s == 9) handend(done, line, length);
      if (s == helpwinslot) {
        winclose(value);
        helpwinclosed();
      }
      if (s == dlgslot) dlgclose(value);
      if (s == histwinslot) {
        winclose(value);
        histclosed();
        textwinstatus(2);
      }
      if (const hxint k = subhistkind(s); k != 0) subhistclosed(k);
      if ((s == 0 || s >= 20 || s == lineeditslot || s == curves2dslot) && picwinof(value) == 0) (void)toolwinevent(value, kind, value, x, y);
      return;
    }
    default: return;
  }
}

void guiloop(hxint& done, char* line, hxint& length, hxint kind, std::string_view prompt) {
  done = 0;
  length = 0;
  switch (ls.resume) {
    case resume::typed:
    case resume::pasted:
    case resume::execclose: {
      if (resumednext(ls.resume, line, length, [&] { guiprompt(kind, prompt); })) {
        done = 1;
        return;
      }
      if (ls.resume == resume::execclose)
        if (const hxint w = winsel(dlgslot); w != 0) dlgclose(w);
      ls.resume = resume::poll;
      break;
    }
    case resume::pick:
      // A pick in a picture window: the view targets as the control panel
      // has them now.
      viewtargetread();
      [[fallthrough]];
    case resume::restore:
      ls.resume = resume::poll;
      guiprompt(kind, prompt);
      break;
    case resume::lineedit:
      // A finished edit of the line-editing tool: its command.
      if (lineditcmd(line, length)) {
        done = 1;
        return;
      }
      if (eventpending(ifcode::anyoutput) != 0) textwinreprompt(prompt);
      ls.resume = resume::poll;
      break;
    case resume::first:
      guiprompt(kind, prompt);
      ls.resume = resume::poll;
      break;
    case resume::builtexecclose:
    case resume::builtfirst:
      if (!builtwaiting()) {
        // Used up: the rest of the Dialogue's command first, then the
        // prompt again and the Dialogue window closed.
        if (ls.resume == resume::builtexecclose && typednext(line, length)) {
          ls.resume = resume::execclose;
          done = 1;
          return;
        }
        guiprompt(kind, prompt);
        if (const hxint w = winsel(dlgslot); w != 0) dlgclose(w);
        ls.resume = resume::poll;
        return;
      }
      [[fallthrough]];
    case resume::built:
      textwinsetstored(prompt);
      builtline(prompt, kind, line, length, done);
      if (done != 0) return;
      // Used up: the rest of the typed or pasted lines it interrupted.
      ls.resume = resume::poll;
      if (ls.afterbuilt == resume::typed || ls.afterbuilt == resume::pasted) {
        const hxint was = ls.afterbuilt;
        if (resumednext(was, line, length, [] {})) {
          ls.resume = was;
          done = 1;
        }
      }
      ls.afterbuilt = resume::poll;
      return;
    case resume::poll: break;
    default: return;
  }
  if (eventflag()) {
    guidrain();
    return;
  }
  if (pickdeferred()) return;
  if (tooldeferred()) return;
  if (picwinsnew()) {
    physwinnew();
    return;
  }
  uihooks.winflush(-1);
  if (const hxint w = nextexpose(); w != 0) {
    redrawloop(w);
    return;
  }
  xflush();
  hxint value = 0, x = 0, y = 0;
  const hxint code = xnextevent(value, x, y);
  if (!xdisplayopen()) return;
  guievent(done, line, length, code, value, x, y);
}

void sethistselread(Histselread f) { histreader = f; }
void histselreadmissing(Hooknames& m) { hookneed(m, "gui.histselread", histreader); }

void builtclosesdialogue(hxint was) {
  if (ls.resume != resume::built) return;
  if (was == resume::execclose) ls.resume = resume::builtexecclose;
  if (was == resume::first) ls.resume = resume::builtfirst;
  if (was == resume::typed || was == resume::pasted) ls.afterbuilt = was;
}

hxint guiresume() { return ls.resume; }
void setguiresume(hxint code) { ls.resume = code; }
hxint guiphasecode() { return ls.phase; }
bool guiopprompt() { return ls.opprompt; }

void guiloopreset() { ls = Loopstate{}; }

}  // namespace hx
