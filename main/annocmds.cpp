// The picture annotations of every phase: see annocmds.h.
#include "main/annocmds.h"

#include <cstring>
#include <string>

#include "core/numfield.h"
#include "core/runmode.h"
#include "core/textfmt.h"
#include "graphics/devices/picout.h"
#include "gui/tools/picking.h"
#include "input/cmdline.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/picstate.h"
#include "input/tokens.h"
#include "main/comments.h"

namespace hx {

namespace {

// The annotation number, checked: false after the message (the command
// then ends with the redraw flag); ended true when the input ended.
bool number(hxint& n, bool& ended) {
  double r = 0.0;
  ended = readreal(" annotation definition number:", r, n) != Status::ok;
  if (ended) return false;
  if (n < 1) {
    inputerrtext(" error - annotation number must be positive");
    return false;
  }
  if (n > annomax) {
    inputerrtext(" error - annotation number can not exceed " + fmti(annomax, 8));
    return false;
  }
  return true;
}

void notdefined(hxint n) { inputerrtext(" error - annotation number " + fmti(n, 8) + " not defined"); }

// The definition is built in a copy and stored only at the end, so input that ends midway leaves
// the table as it was. The position in p[0] and p[1], which pad sets, survives a redefinition.
Handled ad(Gctx&) {
  hxint n = 0;
  bool ended = false;
  if (!number(n, ended)) return ended ? Handled::taken : Handled::redraw;
  char w[8];
  if (readword(" CAP, CIRCLE, ARROW, LINE, DLINE or MARK:", w) != Status::ok) return Handled::taken;
  Annotation a = annotab[n - 1];
  if (wordis(w, "cap")) {
    char text[80];
    hxint len = 0;
    restline80(text, len);
    std::memcpy(a.text, text, 80);
    // kind serves as both type and length: a positive value is the caption's length, a negative
    // one a shape code, and 0 means not defined. A caption of length 0 is therefore reported by
    // dad as not defined.
    a.kind = len;
  } else if (wordis(w, "arrow") || wordis(w, "line") || wordis(w, "dline")) {
    double v[2];
    if (!readrealvals({" first vector component:", " second vector component:"}, v))
      return Handled::taken;
    a.p[2] = v[0];
    a.p[3] = v[1];
    a.kind = wordis(w, "arrow") ? -2 : wordis(w, "line") ? -4 : -5;
  } else if (wordis(w, "circle")) {
    double r = 0.0;
    if (!readrealval(" radius:", r)) return Handled::taken;
    a.p[2] = r;
    a.kind = -3;
  } else if (wordis(w, "mark")) {
    a.kind = -1;
  } else {
    // w is a field of 8 characters, so the length is given instead of relying on a terminator.
    inputerrtext(" error - " + std::string(w, 8) + " an illegal annotation option");
    return Handled::redraw;
  }
  a.state = 1;
  setannotation(n, a);
  refreshbit();
  return Handled::redraw;
}

// "pad": typed coordinates in the control phase or from a command file; a
// click otherwise, whose coordinates are put into the command line after
// the read position (when the line ends before column 68), so that the
// journal places the annotation by the typed branch.
Handled pad(Gctx&) {
  hxint n = 0;
  bool ended = false;
  if (!number(n, ended)) return ended ? Handled::taken : Handled::redraw;
  Annotation a = annotab[n - 1];
  if (runmode.cmdphase == 1 || !primaryinput()) {
    double v[2];
    if (!readrealvals({" first screen coordinate:", " second screen coordinate:"}, v))
      return Handled::taken;
    a.p[0] = v[0];
    a.p[1] = v[1];
    setannotation(n, a);
    return Handled::redraw;
  }
  double x = 0.0, y = 0.0;
  // Without a click neither the table nor the command line is changed.
  if (!clickpoint(" position mouse and click", x, y)) return Handled::redraw;
  a.p[0] = x;
  a.p[1] = y;
  setannotation(n, a);
  refreshbit();
  char f[23];
  std::memset(f, ' ', sizeof f);
  // The two fields start at offsets 1 and 12, which leaves a blank before the first to part it
  // from the annotation number; 22 characters are inserted.
  realfmt10(f + 1, x);
  realfmt10(f + 12, y);
  const hxint p = cmdline.pos - 1;
  hxint last = static_cast<hxint>(trimlen(cmdline.line, linelen));
  // Blanks already read count as used: with pos at 8 and text ending in column 5, last becomes 7.
  if (last < p) last = p;
  if (last < 68) lineinsert(std::string_view(f, 22));
  return Handled::redraw;
}

Handled dad(Gctx&, bool only) {
  hxint n = 0;
  bool ended = false;
  if (!number(n, ended)) return ended ? Handled::taken : Handled::redraw;
  // Tested before anything is hidden, so an undefined number leaves the set of shown annotations
  // as it was.
  if (annotab[n - 1].kind == 0) {
    notdefined(n);
    return Handled::redraw;
  }
  // dadcmd shows n alone and so clears every state first; aad skips this and adds n to those
  // already shown.
  if (only) {
    for (hxint k = 1; k <= annomax; ++k) {
      Annotation a = annotab[k - 1];
      a.state = 0;
      setannotation(k, a);
    }
  }
  Annotation a = annotab[n - 1];
  a.state = 1;
  setannotation(n, a);
  refreshbit();
  return Handled::redraw;
}
Handled dadcmd(Gctx& c) { return dad(c, true); }
Handled aad(Gctx& c) { return dad(c, false); }

// Needs no test for kind 0 as dad does: hiding an undefined annotation only stores state 0.
Handled rad(Gctx&) {
  hxint n = 0;
  bool ended = false;
  if (!number(n, ended)) return ended ? Handled::taken : Handled::redraw;
  Annotation a = annotab[n - 1];
  a.state = 0;
  setannotation(n, a);
  refreshbit();
  return Handled::redraw;
}

// Every state to shown (the defined ones) or to hidden.
void allstates(bool show) {
  for (hxint k = 1; k <= annomax; ++k) {
    Annotation a = annotab[k - 1];
    // Showing passes over undefined entries and leaves their state alone, while hiding clears the
    // state of every entry.
    if (show && a.kind == 0) continue;
    a.state = show ? 1 : 0;
    setannotation(k, a);
  }
  refreshbit();
}

// The list is read before anything is hidden, so a failed read leaves the states alone. A bad
// number is reported and passed over: for 2, 0, 5 the 0 gives a message, and 2 and 5 are shown if
// they are defined.
Handled dads(Gctx&) {
  hxint list[50] = {};
  hxint count = 0, st = 0;
  readlist2(" annotation number", list, 50, count, st);
  if (st != 0) return Handled::taken;
  allstates(false);
  for (hxint k = 0; k < count; ++k) {
    const hxint n = list[k];
    if (n < 1) {
      inputerrtext(" error - annotation number must be positive");
    } else if (n > annomax) {
      inputerrtext(" error - annotation number can not exceed " + fmti(annomax, 8));
    } else if (annotab[n - 1].kind == 0) {
      notdefined(n);
    } else {
      Annotation a = annotab[n - 1];
      a.state = 1;
      setannotation(n, a);
    }
  }
  refreshbit();
  return Handled::redraw;
}

Handled daad(Gctx&) {
  allstates(true);
  return Handled::redraw;
}
Handled raad(Gctx&) {
  allstates(false);
  return Handled::redraw;
}

// A handler here takes only the Gctx, which is why dad, with its extra flag, is entered through
// dadcmd and aad. A new command needs its word and handler added to this table, which annotable
// hands out.
constexpr Gcmd commands[] = {
    {"ad", ad},     {"pad", pad},   {"dad", dadcmd}, {"rad", rad},
    {"aad", aad},   {"dads", dads}, {"daad", daad},  {"raad", raad},
};

}  // namespace

Gtable annotable() { return commands; }

}  // namespace hx
