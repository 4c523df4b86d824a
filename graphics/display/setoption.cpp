// "set" and its options: see setoption.h.
#include "graphics/display/setoption.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/matrec.h"
#include "core/runmode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/uihooks.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/devices/picout.h"
#include "graphics/display/dispsel.h"
#include "graphics/shaded/lighting.h"
#include "graphics/wireframe/drawset.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/parttable.h"

namespace hx {

namespace {

// One phase's prompts, messages and rules.
struct Phaserules {
  bool allopts;          // every option, not the plate's few
  bool numbererrs;       // the thickness and surface-range refusals report an input error
  const char* thickprompt;
  // Read only by surfnumber, which is reached through "scolor" and so only in phases with allopts.
  const char* surfnegative;
  const char* badoption;
  bool tvextra;          // "tv" also takes "v", "zzz" and "zzzz"
  hxint nclasses;        // the drawing classes taken (the plate has no third axis)
  // The control phase's few options: "tv" with its own words, the colour
  // switches taking only "on" and "off", every refusal an input error and
  // no redraw.
  bool control;
};

// The rows are filled by position, so a new field of Phaserules must be added at the same place in
// each of them. The plate leaves the switch and takes the row after it.
Phaserules rules(Setphase p) {
  switch (p) {
    case Setphase::merge:
      return {true, true, " line thickness 0-10.0:",
              " error - surface definition number must be positive",
              " warning -  illegal set option - no action taken", false, 6, false};
    case Setphase::part:
      return {true, false, " line thicknes 0-10.0:",
              " error - surface definition number must br positive",
              " warning - illegal set option - no action taken", true, 6, false};
    case Setphase::control:
      return {false, true, " line thickness 0-10.0:", "",
              " warning -  illegal set option - no action taken", false, 6, true};
    case Setphase::plate: break;
  }
  return {false, false, " line thicknes 0-10.0:", "", " warning - illegal set option - no action taken",
          true, 5, false};
}

// A caller without a redraw function gets its settings changed and no request.
void ask(const Setstate& s, Setredraw r) {
  if (s.redraw != nullptr) s.redraw(r);
}

// A refusal: with an input error where the phase reports one.
void refuse(const std::string& text, bool inputerror) {
  if (inputerror) inputerrtext(text, 1);
  else putmsgtext(text);
}

// False means the three values were not all read; callers then return before they change a colour.
bool readmagnitudes(double v[3]) {
  return readrealvals(
      {" magnitude of the red:", " magnitude of the green:", " magnitude of the blue:"}, v);
}
// A colour of magnitudes: any negative one gives the default colour (-1,
// -1, -1); otherwise each is at most 1.
bool colourvalid(double v[3]) {
  // The negative test covers all three before any is limited: (0.5, -0.2, 3) becomes (-1, -1, -1)
  // and false, (0.5, 0.2, 3) becomes (0.5, 0.2, 1) and true. Callers use the result to choose
  // between a new stamp and 0.
  if (v[0] < 0.0 || v[1] < 0.0 || v[2] < 0.0) {
    v[0] = v[1] = v[2] = -1.0;
    return false;
  }
  for (int k = 0; k < 3; ++k) v[k] = std::min(v[k], 1.0);
  return true;
}
// For lighting colours, which have no default: -0.5 becomes 0 rather than selecting one, and 2
// becomes 1.
double clamp01(double v) { return std::max(std::min(v, 1.0), 0.0); }

// Counts up before returning, so a counter that starts at 0 gives 1 first and 0 stays free to mean
// the default colour. Callers without a counter of their own share the static one.
hxint nextstamp(const Setstate& s) {
  static hxint none = 0;
  hxint& stamp = s.colorstamp != nullptr ? *s.colorstamp : none;
  return ++stamp;
}

// Stamp and magnitudes belong together: callers pass stamp 0 with magnitudes of -1 for the default
// colour.
void setpartcolour(hxint p, const double c[3], hxint stamp) {
  setpartint(p, Partint::colour, stamp);
  const Partreal w[3] = {Partreal::red, Partreal::green, Partreal::blue};
  for (int k = 0; k < 3; ++k) setpartreal(p, w[k], c[k]);
}

// Work array surfcolor holds at least 3 n words, new ones -1 (the default).
void surfcolourroom(hxint n) {
  // The old length must be read before the array grows, as it tells where the new words begin.
  // Growing from 6 words to room for 4 surfaces sets words 7 to 12 to -1 and keeps the colours of
  // surfaces 1 and 2.
  const hxint old = walen(wa::surfcolor);
  if (old >= 3 * n) return;
  waensure(wa::surfcolor, 3 * n);
  for (hxint w = old + 1; w <= 3 * n; ++w) wasetreal(wa::surfcolor, w, -1.0);
}
void setsurfcolour(hxint s, const double c[3]) {
  // Three words a surface, counted from 1: surface 2 has words 4, 5 and 6. The caller must have
  // made room with surfcolourroom.
  for (int k = 0; k < 3; ++k) wasetreal(wa::surfcolor, 3 * s - 2 + k, c[k]);
}

// The number is checked before the magnitudes are asked for, so a refused part ends the option at
// once.
void pcolor(const Setstate& s) {
  hxint p = 0;
  if (!readintval(" part number:", p)) return;
  if (p <= 0) return inputerrtext(" error - part number must be positive", 1);
  if (p > parmget(parm::nparts)) return putmsgtext(" warning - part number too large - no action taken");
  double c[3];
  if (!readmagnitudes(c)) return;
  // The counter advances even when the magnitudes turn out to ask for the default; the part then
  // gets 0 and that stamp goes unused.
  const hxint stamp = nextstamp(s);
  const bool valid = colourvalid(c);
  setpartcolour(p, c, valid ? stamp : 0);
}

void mcolor(const Setstate& s) {
  hxint m = 0;
  if (!readintval(" material number:", m)) return;
  if (m <= 0) return putmsgtext(" warning - illegal material number - no action taken");
  if (m > matnums.maxmatno) return putmsgtext(" warning - material number too large - no action taken");
  double c[3];
  if (!readmagnitudes(c)) return;
  const hxint stamp = nextstamp(s);
  const bool valid = colourvalid(c);
  // Only a recorded material has a place for the stamp; the magnitudes are set for any number up
  // to the highest.
  if (matrecorded(m)) setmatint(m, Matint::colour, valid ? stamp : 0);
  setmatcolour(m, c);
}

// The surface number is checked before the magnitudes are read.
bool surfnumber(const Phaserules& r, hxint& s) {
  if (readsurface(" surface name/number:", s) != Status::ok) return false;
  if (s <= 0) {
    inputerrtext(r.surfnegative, 1);
    return false;
  }
  if (s > nsurf) {
    // A number too large is an input error in the merge phase but only a message in the part
    // phase, whereas a number of 0 or less is an input error in both.
    refuse(" error - surface definition number too large", r.numbererrs);
    return false;
  }
  return true;
}

void scolor(const Phaserules& r) {
  hxint s = 0;
  if (!surfnumber(r, s)) return;
  double c[3];
  if (!readmagnitudes(c)) return;
  (void)colourvalid(c);
  // Tested only after the magnitudes are read, so the operands of an undefined surface are already
  // taken from the input.
  if (srftype(s) <= 0)
    return putmsgtext(" warning - surface " + fmti(s, 8) + " not defined - no action taken");
  // One number can stand for several surfaces, and each of them gets the colour. Room is made once
  // for the highest: if 5 stands for 7 and 9, top is 9 and the array needs 27 words.
  const std::vector<hxint> ss = surfstandsfor(s);
  hxint top = s;
  for (const hxint m : ss) top = std::max(top, m);
  surfcolourroom(top);
  for (const hxint m : ss) setsurfcolour(m, c);
}

void allpcolr(const Setstate& s) {
  const hxint np = parmget(parm::nparts);
  if (np <= 0) return putmsgtext(" warning - no parts defined, nothing to set");
  double c[3];
  if (!readmagnitudes(c)) return;
  hxint stamp = 0;
  // All parts share one stamp, and the counter moves only for a real colour; with the default they
  // all get 0.
  if (colourvalid(c)) stamp = nextstamp(s);
  for (hxint p = 1; p <= np; ++p) setpartcolour(p, c, stamp);
}

void allscolr() {
  if (nsurf <= 0) return putmsgtext(" warning - no surfaces defined, nothing to set");
  double c[3];
  if (!readmagnitudes(c)) return;
  (void)colourvalid(c);
  // Room is made for every surface number first; the loop then passes over undefined and composite
  // ones, whose words keep their values.
  surfcolourroom(nsurf);
  for (hxint s = 1; s <= nsurf; ++s)
    if (srftype(s) > 0 && srftype(s) != stype::composite) setsurfcolour(s, c);
}

void lightrgb(bool light) {
  double c[3];
  if (light) {
    if (!readrealvals({" lighting red:", " lighting green:", " lighting blue:"}, c)) return;
  } else if (!readrealvals({" specular red:", " specular green:", " specular blue:"}, c)) {
    return;
  }
  for (double& v : c) v = clamp01(v);
  // The specular colour is a single one and is set right away; a light's colour needs the light
  // number, and is dropped if that read fails.
  if (!light) return specularcolor(c[0], c[1], c[2]);
  hxint k = 0;
  if (readintval(" light 1 or 2:", k)) lightcolor(c[0], c[1], c[2], k);
}

// The components go on as read, without the limits put on colours, since a direction may well have
// negative ones.
void ldir() {
  double d[3];
  if (!readrealvals({" lighting in the x-direction:", " lighting in the y-direction:",
                     " lighting in the z-direction:"},
                    d))
    return;
  hxint k = 0;
  if (readintval(" light 1 or 2:", k)) lightdir(d[0], d[1], d[2], k);
}

void tvoption(Setphase phase, const Phaserules& r, const Setstate& s) {
  if (!r.control && !gnogui()) uihooks.postevent(21);
  char w[8];
  if (readword(" default tv:", w) != Status::ok) return;
  char keep[8];
  // Without a word to write to, a local buffer takes its place, so the checks and the picture-mode
  // call below run the same way.
  char* mode = s.deftv != nullptr ? s.deftv : keep;
  std::memcpy(mode, w, 8);
  // The control phase does not take "ftvv" and "fdraw", and "zzz" or "zzzz" may be typed only
  // where tvextra is set.
  const bool known =
      r.control ? wordin(w, {"v", "view", "tvv", "disp", "display", "none", "poor", "draw"})
                : wordin(w, {"view", "tvv", "ftvv", "disp", "display", "none", "poor", "draw", "fdraw"}) ||
                      (r.tvextra && wordin(w, {"v", "zzz", "zzzz"}));
  if (!known) {
    // The mode is settled before the error is reported: a command file may
    // end there.
    putfield(mode, 8, "none");
    if (!r.control && uihooks.setpicmode != nullptr) uihooks.setpicmode(std::string_view(mode, 8));
    ask(s, Setredraw::redraw);
    return refuse(" error - illegal default graphics option " + std::string(w, 8),
                  phase == Setphase::merge || r.control);
  }
  // These two words are stored under other names: "ftvv" as "zzz" and "fdraw" as "zzzz". Code that
  // reads the default picture word must test for those.
  if (wordis(mode, "ftvv")) putfield(mode, 8, "zzz");
  else if (wordis(mode, "fdraw")) putfield(mode, 8, "zzzz");
  // The control panel's picture buttons follow the part and merge phases'
  // default picture.
  if (!r.control && uihooks.setpicmode != nullptr) uihooks.setpicmode(std::string_view(mode, 8));
  ask(s, Setredraw::redraw);
}

// A colour switch: "on" is 1, any other word 0; in the control phase only
// "on" and "off" are taken, another word refused with the switch's message.
bool onword(const Phaserules& r, const char* refusal, hxint& on) {
  char w[8];
  if (readword(" color:", w) != Status::ok) return false;
  // Outside the control phase a word such as "yes" therefore switches off without a message. On
  // false the caller must leave the switch alone.
  on = wordis(w, "on") ? 1 : 0;
  if (r.control && on == 0 && !wordis(w, "off")) {
    refuse(refusal, true);
    return false;
  }
  return true;
}

// The colour of a drawing class: mesh 1, grid 2, marker 3, the axes 4 to 6
// (the plate has no third axis). False when the option is none of them.
bool classcolour(const Phaserules& r, const char* opt) {
  // The order is the numbering: the place in the list, from 1, is the class given to setitemcolor.
  // With nclasses 5 the last name, "tax", is not matched and the plate refuses it as an unknown
  // option.
  static constexpr const char* classes[] = {"mesh", "grid", "marker", "rax", "sax", "tax"};
  for (hxint c = 1; c <= r.nclasses; ++c) {
    if (!wordis(opt, classes[c - 1])) continue;
    char w[8];
    // True means that the option was recognised, not that a colour was set; with false, setoption
    // would go on to try the word as another option.
    if (readword(" color:", w) != Status::ok) return true;
    const hxint k = colourbyname(w);
    if (k == 0) refuse(" warning - illegal color - no action taken", r.control);
    else setitemcolor(c, k);
    return true;
  }
  return false;
}

void thick(const Phaserules& r, const Setstate& s, Setphase phase) {
  double v = 0.0;
  if (!readrealval(r.thickprompt, v)) return;
  // Both limits are themselves accepted: 0 and 10.0 are valid thicknesses.
  if (v < 0.0) return refuse(" error - line thickness must be non-negative", r.numbererrs);
  if (v > 10.0) return refuse(" error - line thickness cannot exceed 10.0", r.numbererrs);
  setlinethick(v);
  ask(s, phase == Setphase::part ? Setredraw::windows : Setredraw::redraw);
}

}  // namespace

// Rounds down to a multiple of 4, then applies the minimum: 1023 gives 1020, while 100 and
// negative values give 512.
hxint presoside(hxint v) { return std::max(4 * (v / 4), hxint{512}); }

// The sign is dropped and an odd value goes up by one: -7 gives 8, 5 gives 6, and 0 gives 2.
hxint specpower(hxint v) {
  hxint p = v < 0 ? -v : v;
  if (p % 2 == 1) p += 1;
  return p == 0 ? 2 : p;
}

void setoption(Setphase phase, const Setstate& s) {
  const Phaserules r = rules(phase);
  char opt[8];
  if (readword(" option:", opt) != Status::ok) return;
  // Class colours and the thickness are tried before the test of allopts, which is what opens them
  // to the plate and control phases as well.
  if (classcolour(r, opt)) return;
  if (wordis(opt, "thick")) return thick(r, s, phase);
  // The control phase gets past the next test with just these four words. An option added further
  // down reaches that phase only if it is listed here too.
  const bool controlword = r.control && wordin(opt, {"tv", "cblind", "bgcolr", "bgcolor"});
  if (!r.allopts && !controlword) return refuse(r.badoption, r.control);
  double v = 0.0;
  hxint n = 0;
  if (wordis(opt, "pcolor")) return pcolor(s);
  if (wordis(opt, "mcolor")) return mcolor(s);
  if (wordis(opt, "scolor")) return scolor(r);
  if (wordis(opt, "allpcolr")) return allpcolr(s);
  if (wordis(opt, "allscolr")) return allscolr();
  if (wordis(opt, "preso")) {
    // The number is read even when there is no image size to set, so it does not stay behind in
    // the input.
    if (readintval(" printer resolution:", n) && s.imagesize != nullptr) *s.imagesize = presoside(n);
    return;
  }
  if (wordis(opt, "spow")) {
    if (readintval(" specular power:", n)) specularpower(specpower(n));
    return;
  }
  if (wordin(opt, {"dcon", "acon", "scon"})) {
    const char* prompt = wordis(opt, "dcon")   ? " diffusion constant:"
                         : wordis(opt, "acon") ? " ambient constant:"
                                               : " specular constant:";
    if (!readrealval(prompt, v)) return;
    // Negative constants become 0; no upper limit is applied here.
    v = std::max(v, 0.0);
    if (wordis(opt, "dcon")) diffuseconst(v);
    else if (wordis(opt, "acon")) ambientconst(v);
    else specularconst(v);
    return;
  }
  if (wordis(opt, "scol")) return lightrgb(false);
  if (wordis(opt, "lcol")) return lightrgb(true);
  if (wordis(opt, "ldir")) return ldir();
  if (wordis(opt, "tv")) return tvoption(phase, r, s);
  if (wordis(opt, "cblind")) {
    if (onword(r, " error - illegal color set(cblind) option", n)) {
      setcblind(n);
      ask(s, phase == Setphase::part ? Setredraw::windows : Setredraw::redraw);
    }
    return;
  }
  if (wordin(opt, {"bgcolr", "bgcolor"})) {
    // Unlike "cblind", this switch asks for no redraw.
    if (onword(r, " error - illegal color set(bgcolr) option", n)) setbgswap(n);
    return;
  }
  // Reached only in phases that take every option; an unknown word there gives a message, not an
  // input error.
  putmsgtext(r.badoption);
}

}  // namespace hx
