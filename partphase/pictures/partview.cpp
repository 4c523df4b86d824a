// The view words of the part phase: see partview.h.
#include "partphase/pictures/partview.h"

#include <numbers>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "core/textfmt.h"
#include "geometry/surfaces/surfextent.h"
#include "graphics/devices/picout.h"
#include "graphics/display/dispsel.h"
#include "graphics/display/showwords.h"
#include "graphics/view/projpart.h"
#include "graphics/view/viewedit.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "input/cmdwords.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/parttable.h"
#include "partphase/loops/partloops.h"
#include "partphase/pictures/partpic.h"

namespace hx {

namespace {

// One real at its prompt; false when the input gave none.
Wordview wv(const char* w) { return Wordview(w, 8); }

bool operand(std::string_view prompt, double& v) {
  hxint iv = 0;
  return readreal(prompt, v, iv) == Status::ok;
}

// The redraw requests: 1 redraws the windows chosen; raise 2 adds the
// physical window to a request that does not hold it.
void redraw1() { partphase::partloop.redrawmode = 1; }
void raise2() {
  if (partloop.redrawmode % 4 < 2) partphase::partloop.redrawmode += 2;
}

void scale(const char* word) {
  const int axis = word[0] == 'x' ? 0 : word[0] == 'y' ? 1 : word[0] == 'z' ? 2 : -1;
  static constexpr std::string_view prompts[] = {" x-scale factor:", " y-scale factor:",
                                                 " z-scale factor:", " scale factor:"};
  double f = 0.0;
  if (!operand(prompts[axis < 0 ? 3 : axis], f)) return;
  if (!axscaleok(f)) return;
  setaxscale(axis, f);
  raise2();
}

void rotate(hxint axis, bool phys, bool comp) {
  double t = 0.0;
  if (!operand(" angle of rotation:", t)) return;
  if (phys) viewrotate(axis, t);
  if (comp) compviewrotate(axis, t);
  redraw1();
}

void translate(Viewdir dir, std::string_view prompt, bool phys, bool comp) {
  double d = 0.0;
  if (!operand(prompt, d)) return;
  if (phys) viewtranslate(dir, d);
  if (comp) compviewtranslate(dir, d);
  redraw1();
}

void zoom(bool back, bool phys, bool comp) {
  double f = 0.0;
  if (!operand(back ? " reciprical zoom factor:" : " zoom factor:", f)) return;
  if (f <= 0.0) {
    putmsgtext(" error - illegal zoom factor");
    return;
  }
  if (phys) viewzoomby(back ? 1.0 / f : f);
  if (comp) compviewzoomby(back ? 1.0 / f : f);
  redraw1();
}

void centre() {
  static constexpr std::string_view prompts[] = {
      " x-center of rotation:", " y-center of rotation:", " z-center of rotation:"};
  double c[3];
  for (int k = 0; k < 3; ++k)
    if (!operand(prompts[k], c[k])) return;
  for (int k = 0; k < 3; ++k) setviewcentre(k, c[k]);
  raise2();
}

void perspective(bool phys, bool comp) {
  double a = 0.0;
  if (!operand(" angle of perspective:", a)) return;
  if (!perspok(a)) return;
  const double r = a * std::numbers::pi / 180.0;
  if (phys) setperspangle(r);
  if (comp) setcompangle(r);
  redraw1();
}

void restore(bool phys, bool comp) {
  if (phys) {
    setviewzoom(1.0);
    setdepthcut(1.5, 0.0);
    if (viewstate.panflag == 0) {
      const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
      setviewrot(identity);
      partpicsetup();
    } else {
      viewrestorefixed();
    }
    setdepthpend(0);
  }
  if (comp) {
    compviewrestore();
    compviewfit();
  }
  redraw1();
}

// The display word of part p (0 the current part): shown or hidden.
void showpart(hxint p, hxint v) { setpartint(p, Partint::display, v); }

// A part number for "ap", "rp", "dp": 0 the current part; false (with the
// warning and the input-error report) when there is no such part.
bool partnumber(std::string_view prompt, hxint& p) {
  double v = 0.0;
  hxint n = 0;
  if (readreal(prompt, v, n) != Status::ok) return false;
  const hxint np = parmget(parm::nparts);
  if (n == 0) n = np;
  if (n < 1) {
    inputerrtext(" warning - illegal part number - no action taken");
    return false;
  }
  if (n > np) {
    inputerrtext(" warning - part number too large - no action taken");
    return false;
  }
  p = n;
  return true;
}

void partshow(const char* word) {
  const hxint np = parmget(parm::nparts);
  hxint p = 0;
  if (wordis(word, "ap") || wordis(word, "dp")) {
    if (!partnumber(" part number:", p)) return;
    if (wordis(word, "dp"))
      for (hxint q = 1; q <= np; ++q) showpart(q, 0);
    showpart(p, 1);
  } else if (wordis(word, "rp")) {
    if (!partnumber(" part #:", p)) return;
    showpart(p, 0);
  } else if (wordis(word, "dap") || wordis(word, "rap")) {
    for (hxint q = 1; q <= np; ++q) showpart(q, wordis(word, "dap") ? 1 : 0);
  }
  raise2();
}

// The words with their handlers (the word, the physical and the
// computational window chosen).
using Viewrun = void (*)(const char* word, bool phys, bool comp);
struct Viewword {
  const char* word;
  Viewrun run;
};
void scaleword(const char* w, bool, bool) { scale(w); }
void rotword(const char* w, bool p, bool c) { rotate(w[1] - 'x' + 1, p, c); }
void upword(const char*, bool p, bool c) { translate(Viewdir::up, " distance up:", p, c); }
void downword(const char*, bool p, bool c) { translate(Viewdir::down, " distance down:", p, c); }
void leftword(const char*, bool p, bool c) { translate(Viewdir::left, " distance left:", p, c); }
void rightword(const char*, bool p, bool c) {
  translate(Viewdir::right, " distance right:", p, c);
}
void zoomword(const char* w, bool p, bool c) { zoom(wordis(w, "zb"), p, c); }
void transword(const char*, bool, bool) { centre(); }
void fixword(const char*, bool, bool) { viewfix(); }
void unfixword(const char*, bool, bool) { viewunfix(); }
void angleword(const char*, bool p, bool c) { perspective(p, c); }
void restword(const char*, bool p, bool c) { restore(p, c); }
// "center": the views fitted to what the pictures show.
void centerword(const char*, bool p, bool c) {
  if (partloop.plate == 1) platecentre(p, c);
  else partcentre(p, c);
  redraw1();
}
void partword(const char* w, bool, bool) { partshow(w); }
// "cdinfo" and "sdinfo": the 3D curves and the surfaces listed, as the
// commands of every phase list them.
void infoword(const char* w, bool, bool) { (void)everyphase(wv(w)); }
// The lists of parts, materials, surfaces and 3D curves shown ("dps",
// "aps", "rps" ...): a list replaces, is added to or is removed from them.
void listword(const char* w, bool, bool) {
  const hxint mode = w[0] == 'd' ? 1 : (w[0] == 'a' ? 2 : 3);
  bool done = false;
  if (w[1] == 'p') done = showparts(wv(w));
  else if (w[1] == 'm') done = showmats(wv(w));
  else if (w[1] == 's') done = showsurfs(mode);
  else done = showcurves(mode);
  if (!done) return;
  if (w[1] == 's' && mode != 3) surfextentshown();
  raise2();
}

// "dcd", "acd", "rcd", "dacd", "racd": one 3D curve, or every one, shown
// or hidden.
void curveword(const char* w, bool, bool) {
  if (curveshow(wv(w), " error - 3D curve not defined") != Shown::nothing) raise2();
}
// "dsd", "asd", "rsd", "dasd", "rasd": the surfaces marked to be shown are
// placed in the picture.
void surfword(const char* w, bool, bool) {
  const Shown s = surfshow(wv(w), " error - surface definition number must br positive");
  if (s == Shown::shown) surfextentshown();
  if (s != Shown::nothing) raise2();
}
// "m", "dm", "am", "rm", "dam", "ram": the materials whose elements the
// pictures show.
void matword(const char* w, bool, bool) {
  (void)matshow(wv(w), " material number:");
  raise2();
}

// One option of "labels" or "mlabs" (" labels option:"): a label kind
// appended to the label list, "off" the list emptied; -1 after ";" or at
// the end of the input, 1 after an illegal option (no redraw then), else 0.
// A plate has labels of curves, curve points and parts only.
hxint labelopt() {
  static constexpr Wordcode<hxint> kinds[] = {{"sd", 47},     {"sdpt", 48}, {"se", 49},
                                              {"sdedge", 49}, {"crv", 51},  {"crvpt", 53},
                                              {"parts", 57},  {"bb", 77}};
  char w[8];
  if (readword(" labels option:", w) != Status::ok || wordis(w, ";")) return -1;
  if (wordis(w, "off")) {
    displistclear();
    return 0;
  }
  const hxint k = wordcode(w, kinds);
  if (k != 0 && (partloop.plate == 0 || k == 51 || k == 53 || k == 57)) {
    if (!displistadd(k, nullptr)) putmsgtext(" warning - the label list is full: the label is left out");
    return 0;
  }
  inputerrtext(" error - illegal label option", 1);
  partphase::partloop.redrawmode = 0;
  return 1;
}
// "la", "labels": the list made again from one option, then a redraw;
// "mlabs": from every option up to ";", without a redraw.
void labelword(const char* w, bool, bool) {
  displistclear();
  if (!wordis(w, "mlabs")) {
    raise2();
    (void)labelopt();
    return;
  }
  while (labelopt() == 0) {
  }
}

// "postscri": the family of the PostScript picture files.
void psword(const char*, bool, bool) { postscricmd(); }
// The block-boundary interfaces shown and hidden.
void bbword(const char* w, bool, bool) {
  if (bbshow(wv(w)) != Shown::nothing) redraw1();
}

constexpr Viewword viewwords[] = {
    {"scal", scaleword},   {"scale", scaleword},  {"xscl", scaleword},   {"xscale", scaleword},
    {"yscl", scaleword},   {"yscale", scaleword}, {"zscl", scaleword},   {"zscale", scaleword},
    {"rx", rotword},       {"ry", rotword},       {"rz", rotword},       {"u", upword},
    {"ytrans", upword},    {"d", downword},       {"l", leftword},       {"r", rightword},
    {"xtrans", rightword}, {"zf", zoomword},      {"zb", zoomword},      {"trans", transword},
    {"fix", fixword},      {"unfix", unfixword},  {"angle", angleword},  {"rest", restword},
    {"restore", restword}, {"center", centerword}, {"ap", partword},      {"rp", partword},      {"dp", partword},
    {"dap", partword},     {"rap", partword},     {"p", partword},       {"dps", listword},
    {"aps", listword},     {"rps", listword},     {"dms", listword},     {"ams", listword},
    {"rms", listword},     {"dsds", listword},    {"asds", listword},    {"rsds", listword},
    {"dcds", listword},    {"acds", listword},    {"rcds", listword},    {"cdinfo", infoword},
    {"sdinfo", infoword},  {"dcd", curveword},    {"acd", curveword},    {"rcd", curveword},
    {"dacd", curveword},   {"racd", curveword},   {"dsd", surfword},     {"asd", surfword},
    {"rsd", surfword},     {"dasd", surfword},    {"rasd", surfword},    {"dbb", bbword},
    {"abb", bbword},       {"rbb", bbword},       {"dabb", bbword},      {"rabb", bbword},
    {"dbbs", bbword},      {"abbs", bbword},      {"rbbs", bbword},      {"postscri", psword},
    {"m", matword},        {"dm", matword},       {"am", matword},       {"rm", matword},
    {"dam", matword},      {"ram", matword},      {"la", labelword},     {"labels", labelword},
    {"mlabs", labelword},
};

}  // namespace

bool partviewsetting(const char* word) { return wordin(word, {"fix", "unfix", "cdinfo", "sdinfo"}); }

bool partviewword(const char* word, bool phys, bool comp, bool ask) {
  for (const Viewword& v : viewwords) {
    if (!wordis(word, v.word)) continue;
    if (ask) return true;
    // The part display words keep their case in the input line.
    if (v.run != partword && v.run != listword && v.run != infoword) uptoken();
    v.run(word, phys, comp);
    return true;
  }
  return false;
}

}  // namespace hx
