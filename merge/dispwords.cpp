// The display settings of the merge phase: see dispwords.h.
#include "merge/dispwords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/runmode.h"
#include "core/settings.h"
#include "core/uihooks.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfnames.h"
#include "geometry/surftable.h"
#include "graphics/dispsel.h"
#include "graphics/drawset.h"
#include "graphics/hiddenline.h"
#include "graphics/lighting.h"
#include "graphics/picout.h"
#include "graphics/redraw.h"
#include "graphics/viewstate.h"
#include "graphics/zbufseg.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/gather.h"
#include "merge/mergecmds.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Carries out the display words of the merge prompt: dispword picks a branch by the word, and the
// branch reads its own values and stores them. Settings live in the shared merge::mrgdisp, in the
// part, material and surface tables, or behind the graphics setters. Most branches do not draw;
// those that change the view raise viewchg through redraw(), and picture() lowers it again when it
// gathers, fits and draws.
void redraw() { merge::mrgstate.viewchg = true; }

bool readnum(std::string_view prompt, hxint& n) {
  double r = 0.0;
  return readreal(prompt, r, n) == Status::ok;
}
bool readval(std::string_view prompt, double& v) {
  hxint i = 0;
  return readreal(prompt, v, i) == Status::ok;
}
bool readrgb(std::string_view a, std::string_view b, std::string_view c, double v[3]) {
  return readval(a, v[0]) && readval(b, v[1]) && readval(c, v[2]);
}
bool readmagnitudes(double v[3]) {
  return readrgb(" magnitude of the red:", " magnitude of the green:", " magnitude of the blue:", v);
}
// A colour of magnitudes: any negative one gives the default colour (-1,
// -1, -1); otherwise each is at most 1.
bool colourvalid(double v[3]) {
  // The sign is tested before the cap, and one negative value decides for all three: 0.5, -0.2, 3
  // becomes -1, -1, -1 with false, while 0.5, 2, 0 becomes 0.5, 1, 0 with true.
  if (v[0] < 0.0 || v[1] < 0.0 || v[2] < 0.0) {
    v[0] = v[1] = v[2] = -1.0;
    return false;
  }
  for (int k = 0; k < 3; ++k) v[k] = std::min(v[k], 1.0);
  return true;
}
double clamp01(double v) { return std::max(std::min(v, 1.0), 0.0); }

// No picture is drawn with pictures off, under "-nogui" or with the
// graphics value "nogui".
bool nodisplay() { return runmode.guiflag == 0 || gnogui(); }
bool picturesoff() { return parmget(parm::noplot) != 0 || nodisplay(); }

// Stores magnitudes and serial together. Callers pass serial 0 with the default colour, so a
// nonzero serial marks a part with a colour of its own.
void setpartcolour(hxint p, const double c[3], hxint serial) {
  setpartint(p, Partint::colour, serial);
  const Partreal w[3] = {Partreal::red, Partreal::green, Partreal::blue};
  for (int k = 0; k < 3; ++k) setpartreal(p, w[k], c[k]);
}

// Work array surfcolor holds at least 3 n words, new ones -1 (the default).
void surfcolourroom(hxint n) {
  // Filling starts after the old length, so colours set earlier keep their values. With 6 words
  // held and n = 4, words 7 to 12 become -1.
  const hxint old = walen(wa::surfcolor);
  if (old >= 3 * n) return;
  waensure(wa::surfcolor, 3 * n);
  for (hxint w = old + 1; w <= 3 * n; ++w) wasetreal(wa::surfcolor, w, -1.0);
}
void setsurfcolour(hxint s, const double c[3]) {
  // Surface s owns words 3s-2 to 3s, so surface 2 has words 4 to 6; surfcolourroom must have made
  // them first.
  for (int k = 0; k < 3; ++k) wasetreal(wa::surfcolor, 3 * s - 2 + k, c[k]);
}

void pcolor() {
  hxint p = 0;
  if (!readnum(" part number:", p)) return;
  if (p <= 0) return inputerrtext(" error - part number must be positive", 1);
  if (p > parmget(parm::nparts)) return putmsgtext(" warning - part number too large - no action taken");
  double c[3];
  if (!readmagnitudes(c)) return;
  const hxint serial = ++merge::mrgdisp.colorserial;
  const bool valid = colourvalid(c);
  setpartcolour(p, c, valid ? serial : 0);
}

void mcolor() {
  hxint m = 0;
  if (!readnum(" material number:", m)) return;
  if (m <= 0) return putmsgtext(" warning - illegal material number - no action taken");
  if (m > matnums.maxmatno) return putmsgtext(" warning - material number too large - no action taken");
  double c[3];
  if (!readmagnitudes(c)) return;
  const hxint serial = ++merge::mrgdisp.colorserial;
  const bool valid = colourvalid(c);
  // The serial is stored only if the header array reaches this material's colour word; the
  // magnitudes are stored either way.
  if (walen(wa::matheader) >= matintpos(m, Matint::colour))
    setmatint(m, Matint::colour, valid ? serial : 0);
  setmatcolour(m, c);
}

// The surface number is checked before the magnitudes are read.
bool surfnumber(hxint& s) {
  if (readsurface(" surface name/number:", s) != Status::ok) return false;
  if (s <= 0) {
    inputerrtext(" error - surface definition number must be positive", 1);
    return false;
  }
  if (s > nsurf) {
    inputerrtext(" error - surface definition number too large", 1);
    return false;
  }
  return true;
}

void scolor() {
  hxint s = 0;
  if (!surfnumber(s)) return;
  double c[3];
  if (!readmagnitudes(c)) return;
  (void)colourvalid(c);
  if (srftype(s) <= 0)
    return putmsgtext(" warning - surface " + fmti(s, 8) + " not defined - no action taken");
  // One surface may stand for several: each number in the list gets the colour, and room is made
  // once, up to the highest, before the first write.
  const std::vector<hxint> ss = surfstandsfor(s);
  hxint top = s;
  for (const hxint m : ss) top = std::max(top, m);
  surfcolourroom(top);
  for (const hxint m : ss) setsurfcolour(m, c);
}

void allpcolr() {
  const hxint np = parmget(parm::nparts);
  if (np <= 0) return putmsgtext(" warning - no parts defined, nothing to set");
  double c[3];
  if (!readmagnitudes(c)) return;
  // All parts share one serial, raised only for a valid colour; the default colour leaves 0 in
  // each part.
  hxint serial = 0;
  if (colourvalid(c)) serial = ++merge::mrgdisp.colorserial;
  for (hxint p = 1; p <= np; ++p) setpartcolour(p, c, serial);
}

void allscolr() {
  if (nsurf <= 0) return putmsgtext(" warning - no surfaces defined, nothing to set");
  double c[3];
  if (!readmagnitudes(c)) return;
  (void)colourvalid(c);
  // Undefined and composite surfaces are skipped below and keep what their words held, which is -1
  // where the words are new.
  surfcolourroom(nsurf);
  for (hxint s = 1; s <= nsurf; ++s)
    if (srftype(s) > 0 && srftype(s) != stype::composite) setsurfcolour(s, c);
}

void lightrgb(bool light) {
  double c[3];
  if (light) {
    if (!readrgb(" lighting red:", " lighting green:", " lighting blue:", c)) return;
  } else if (!readrgb(" specular red:", " specular green:", " specular blue:", c)) {
    return;
  }
  // A negative component becomes 0 here and does not select a default colour as it does for parts.
  // The specular colour is set without asking for a light number.
  for (double& v : c) v = clamp01(v);
  if (!light) return specularcolor(c[0], c[1], c[2]);
  hxint k = 0;
  if (readnum(" light 1 or 2:", k)) lightcolor(c[0], c[1], c[2], k);
}

void ldir() {
  double d[3];
  if (!readrgb(" lighting in the x-direction:", " lighting in the y-direction:",
               " lighting in the z-direction:", d))
    return;
  hxint k = 0;
  if (readnum(" light 1 or 2:", k)) lightdir(d[0], d[1], d[2], k);
}

void tvoption() {
  if (!gnogui()) uihooks.postevent(21);
  char w[8];
  if (readword(" default tv:", w) != Status::ok) return;
  // mode points at the stored setting itself, so the word is in force from the copy on, and the
  // error branch has to overwrite it.
  char* mode = merge::mrgdisp.dispmode;
  std::memcpy(mode, w, 8);
  if (!wordin(w, {"view", "tvv", "ftvv", "disp", "display", "none", "poor", "draw", "fdraw"})) {
    // The mode is settled before the error is reported: a command file may
    // end there.
    putfield(mode, 8, "none");
    redraw();
    return inputerrtext(" error - illegal default graphics option " + std::string(w, 8), 1);
  }
  // Two words are kept under other spellings, ftvv as zzz and fdraw as zzzz, so code that compares
  // dispmode must look for those.
  if (wordis(mode, "ftvv")) putfield(mode, 8, "zzz");
  else if (wordis(mode, "fdraw")) putfield(mode, 8, "zzzz");
  redraw();
}

bool onword(std::string_view prompt, hxint& on) {
  char w[8];
  if (readword(prompt, w) != Status::ok) return false;
  // Any word other than "on" gives 0, without a message.
  on = wordis(w, "on") ? 1 : 0;
  return true;
}

void setcmd() {
  char opt[8];
  if (readword(" option:", opt) != Status::ok) return;
  double v = 0.0;
  hxint n = 0;
  if (wordis(opt, "pcolor")) return pcolor();
  if (wordis(opt, "mcolor")) return mcolor();
  if (wordis(opt, "scolor")) return scolor();
  if (wordis(opt, "allpcolr")) return allpcolr();
  if (wordis(opt, "allscolr")) return allscolr();
  if (wordis(opt, "preso")) {
    if (readnum(" printer resolution:", n)) merge::mrgdisp.imagesize = presoside(n);
    return;
  }
  if (wordis(opt, "spow")) {
    if (readnum(" specular power:", n)) specularpower(specpower(n));
    return;
  }
  if (wordin(opt, {"dcon", "acon", "scon"})) {
    const char* prompt = wordis(opt, "dcon")   ? " diffusion constant:"
                         : wordis(opt, "acon") ? " ambient constant:"
                                               : " specular constant:";
    if (!readval(prompt, v)) return;
    v = std::max(v, 0.0);
    if (wordis(opt, "dcon")) diffuseconst(v);
    else if (wordis(opt, "acon")) ambientconst(v);
    else specularconst(v);
    return;
  }
  if (wordis(opt, "scol")) return lightrgb(false);
  if (wordis(opt, "lcol")) return lightrgb(true);
  if (wordis(opt, "ldir")) return ldir();
  if (wordis(opt, "tv")) return tvoption();
  if (wordis(opt, "cblind")) {
    if (onword(" color:", n)) {
      setcblind(n);
      redraw();
    }
    return;
  }
  if (wordin(opt, {"bgcolr", "bgcolor"})) {
    if (onword(" color:", n)) setbgswap(n);
    return;
  }
  static constexpr const char* classes[] = {"mesh", "grid", "marker", "rax", "sax", "tax"};
  // The place in the list is the item number given to setitemcolor, from mesh 1 to tax 6, so the
  // order of the names matters.
  for (hxint c = 1; c <= 6; ++c) {
    if (!wordis(opt, classes[c - 1])) continue;
    char w[8];
    if (readword(" color:", w) != Status::ok) return;
    const hxint k = colourbyname(w);
    if (k == 0) return putmsgtext(" warning - illegal color - no action taken");
    return setitemcolor(c, k);
  }
  if (wordis(opt, "thick")) {
    if (!readval(" line thickness 0-10.0:", v)) return;
    if (v < 0.0) return inputerrtext(" error - line thickness must be non-negative", 1);
    if (v > 10.0) return inputerrtext(" error - line thickness cannot exceed 10.0", 1);
    setlinethick(v);
    return redraw();
  }
  putmsgtext(" warning -  illegal set option - no action taken");
}

// The exploded display: the list holds its one entry, the explode marker.
void exploded() {
  displistclear();
  (void)displistadd(displistexplode, nullptr);
  redraw();
}

void iniexp() {
  const hxint np = parmget(parm::nparts);
  for (hxint p = 1; p <= np; ++p)
    for (Partreal w : {Partreal::explodex, Partreal::explodey, Partreal::explodez}) setpartreal(p, w, 0.0);
  for (hxint m = 1; m <= matnums.maxmatno; ++m) {
    // Stops at the first material whose z offset lies beyond the parameter array, so no offsets
    // are written for materials it does not reach.
    if (matrealpos(m, Matreal::explodez) > walen(wa::matparams)) break;
    for (Matreal w : {Matreal::explodex, Matreal::explodey, Matreal::explodez}) setmatreal(m, w, 0.0);
  }
}

void interiors(bool surfaces) {
  char w[8];
  if (readword(surfaces ? " surface interiors on or off:" : " block boundary interiors on or off:", w) !=
      Status::ok)
    return;
  hxint hide = 0;
  if (wordis(w, "off")) hide = 1;
  else if (!wordis(w, "on")) return inputerrtext(" error - illegal interiors option", 1);
  // setinteriors takes both flags at once, so the one not asked about is passed back with its
  // current value. The flags mean hidden: "on" gives 0, "off" gives 1.
  if (surfaces) setinteriors(hide, drawset.bbintoff);
  else setinteriors(drawset.sdintoff, hide);
  redraw();
}

void reso() {
  hxint r = 0;
  if (!readnum(" resolution:", r)) return;
  // A resolution of 1 or less is ignored without a message; 2 to 9 are raised to 10 below.
  if (r <= 1) return;
  Mrgdisp& d = merge::mrgdisp;
  d.rastres = std::max(r, hxint{10});
  d.rastcells = d.rastres * d.rastres;
  if (rasterwords(d.rastcells) <= d.rastcap) return;
  // The second term counts at least 262144 cells, which leaves slack for later growth. Resolution
  // 100 has 10000 cells and needs 2500 + 468 + 5 = 2973 words, but the capacity becomes 2500 +
  // 12288 + 5 = 14793.
  d.rastcap = d.rastcells / 4 + 3 * (std::max(d.rastcells, hxint{262144}) / 64) + 5;
  if (picturesoff()) return;
  zbufcopy(0);
  zbufsegroom(1, d.rastcap, 1);
  zbufsegroom(2, d.rastcap, 1);
}

// "etd": class switches up to ";"; the node map is made again at its end.
void etd() {
  static constexpr const char* classes[] = {"1dl", "2dl", "3dl", "1dq", "2dq", "3dq", "sph", "dem"};
  for (;;) {
    char w[8];
    if (readword(" element type:", w) != Status::ok) return;
    if (wordis(w, ";")) {
      mrgnodemap();
      return;
    }
    int k = -1;
    for (int c = 0; c < 8; ++c)
      if (wordis(w, classes[c])) k = c;
    if (k < 0) return inputerrtext(" error - illegal element type", 1);
    char s[8];
    if (readword(" on/off:", s) != Status::ok) return;
    hxint on = -1;
    if (wordin(s, {"on", "1"})) on = 1;
    else if (wordin(s, {"off", "0"})) on = 0;
    if (on < 0) return inputerrtext(" error - illegal switch", 1);
    // Places 0 to 5 of the list go to setelemclass by number. The sph and dem switches share one
    // setter, so the other one's present value is passed along.
    if (k < 6) setelemclass(k, on);
    else if (k == 6) setparticles(on, drawset.dem);
    else setparticles(drawset.sph, on);
  }
}

// The picture words: the kind is kept and the scene fitted again when a
// selection asked for it; the picture is drawn only where pictures are.
void picture(Wordview word) {
  mrgpicgather();
  uptoken();
  // Lowered before the early returns below, so the flag is clear even when nothing is drawn.
  merge::mrgstate.viewchg = false;
  Mrgdisp& d = merge::mrgdisp;
  if (wordis(word, "poor")) d.pickind = 1;
  else if (wordin(word, {"disp", "display"})) d.pickind = 4;
  else if (wordis(word, "draw")) d.pickind = 5;
  else d.pickind = 6;
  // A scenefit of 2 is a one-time request: the box is made anew and the value goes back to 0, so
  // the next picture does not fit again by itself.
  if (viewstate.scenefit == 2) {
    mrgpicbox();
    setscenefit(0);
  }
  if (picturesoff()) return;
  if (d.pickind == 4 || d.pickind == 6)
    return putmsgtext(" error - merge picture " + std::string(trimmed(word.data(), 8)) + " is not built yet");
  mrgproject();
  redrawmergedrawn(d.pickind);
  redrawmerge();
}

// "plot" turns pictures on only where a display can show them.
void plot(bool on) {
  uptoken();
  if (!on) {
    parmset(parm::noplot, 1);
    merge::mrgstate.viewchg = false;
    return;
  }
  if (nodisplay()) return;
  parmset(parm::noplot, 0);
  (void)vpselect(1);
  uihooks.postevent(4);
  setcmdphase(3);
}

}  // namespace

// Rounds down to a multiple of 4, then raises the result to at least 512: 1023 gives 1020, while
// 300, 0 and negative numbers give 512.
hxint presoside(hxint v) { return std::max(4 * (v / 4), hxint{512}); }

// Drops the sign, adds 1 to an odd number and turns 0 into 2, so the power is even and positive:
// -5 gives 6, 4 stays 4.
hxint specpower(hxint v) {
  hxint p = v < 0 ? -v : v;
  if (p % 2 == 1) p += 1;
  return p == 0 ? 2 : p;
}

// Each division rounds down, so 100 cells take 25 + 3 + 5 = 33 words. This is the bare need;
// reso() adds the slack.
hxint rasterwords(hxint cells) { return cells / 4 + 3 * (cells / 64) + 5; }

// The branches are tried in turn; a word that none of them matches does nothing and gives no
// message.
void dispword(Wordview word) {
  char text[8];
  frameopt(word.data(), text);
  if (wordis(text, "good")) return;
  if (wordin(word, {"draw", "poor", "disp", "display", "view", "tvv"})) return picture(word);
  if (wordis(word, "plot")) return plot(true);
  if (wordin(word, {"noplot", "nopl"})) return plot(false);
  if (wordis(word, "exp")) return exploded();
  if (wordis(word, "sclexp")) {
    double f = 0.0;
    if (!readval(" explode scale factor:", f)) return;
    setexplode(f);
    return exploded();
  }
  if (wordis(word, "expoff")) {
    displistclear();
    return redraw();
  }
  if (wordis(word, "iniexp")) return iniexp();
  if (wordis(word, "pexp") || wordis(word, "mexp")) {
    if (wordis(word, "pexp")) partoffsets();
    else matoffsets();
    return exploded();
  }
  if (wordis(word, "sdint")) return interiors(true);
  if (wordis(word, "bbint")) return interiors(false);
  if (wordin(word, {"reso", "resoluti"})) return reso();
  if (wordis(word, "etd")) return etd();
  if (wordis(word, "set")) return setcmd();
}

void dispentry(bool restart) {
  // The explode scale becomes 1.0 at the first entry; later entries keep the scale set since then,
  // unless restart is true.
  if (merge::mrgdisp.explinit && !restart) return;
  merge::mrgdisp.explinit = true;
  setexplode(1.0);
}

// The whole record goes back to its defaults, so a field added to Mrgdisp is covered without more
// code here.
void dispwordsreset() { merge::mrgdisp = Mrgdisp{}; }

}  // namespace hx
