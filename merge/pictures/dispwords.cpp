// The display settings of the merge phase: see dispwords.h.
#include "merge/pictures/dispwords.h"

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
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/zbufseg.h"
#include "graphics/display/dispsel.h"
#include "graphics/display/redraw.h"
#include "graphics/display/setoption.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/shaded/lighting.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "input/message.h"
#include "input/picstate.h"
#include "input/tokens.h"
#include "merge/loop/mergecmds.h"
#include "merge/mesh/gather.h"
#include "part/parttable.h"

namespace hx {

namespace {

void redraw() { merge::mrgstate.viewchg = true; }

// No picture is drawn with pictures off, under "-nogui" or with the
// graphics value "nogui".
bool nodisplay() { return runmode.guiflag == 0 || gnogui(); }
bool picturesoff() { return parmget(parm::noplot) != 0 || nodisplay(); }

// "set": the reader the phases share, on the merge phase's settings; every
// change asks for a redraw.
void setcmd() {
  Mrgdisp& d = merge::mrgdisp;
  Setstate st;
  st.deftv = d.dispmode;
  st.colorstamp = &d.colorserial;
  st.imagesize = &d.imagesize;
  st.redraw = [](Setredraw r) {
    if (r != Setredraw::none) redraw();
  };
  setoption(Setphase::merge, st);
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
  for (hxint m = 1; matrecorded(m); ++m)
    for (Matreal w : {Matreal::explodex, Matreal::explodey, Matreal::explodez}) setmatreal(m, w, 0.0);
}

void interiors(bool surfaces) {
  char w[8];
  if (readword(surfaces ? " surface interiors on or off:" : " block boundary interiors on or off:", w) !=
      Status::ok)
    return;
  hxint hide = 0;
  if (wordis(w, "off")) hide = 1;
  else if (!wordis(w, "on")) return inputerrtext(" error - illegal interiors option", 1);
  if (surfaces) setinteriors(hide, drawset.bbintoff);
  else setinteriors(drawset.sdintoff, hide);
  redraw();
}

void reso() {
  hxint r = 0;
  if (!readintval(" resolution:", r)) return;
  if (r <= 1) return;
  if (r > visresmax) return putmsgtext(visrestoolarge);
  Mrgdisp& d = merge::mrgdisp;
  const hxint res = std::max(r, hxint{10}), cells = res * res;
  const bool grow = rasterwords(cells) > d.rastcap;
  const hxint cap = grow ? cells / 4 + 3 * (std::max(cells, hxint{262144}) / 64) + 5 : d.rastcap;
  // The two segments the raster needs, or the size as it was.
  if (grow && !picturesoff() && 2 * cap > wafreewords()) return putmsgtext(visrestoolarge);
  d.rastres = res;
  d.rastcells = cells;
  setdispres(d.rastres);
  if (!grow) return;
  d.rastcap = cap;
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
    if (k < 6) setelemclass(k, on);
    else if (k == 6) setparticles(on, drawset.dem);
    else setparticles(drawset.sph, on);
  }
}

// The picture words: the kind is kept and the scene fitted again when a
// selection asked for it; the picture is drawn only where pictures are. A
// word the phase runs itself was not typed: the line is left as it is.
// "zzz" and "zzzz", the fast shaded and wire-frame pictures that the
// display mode may name, are kinds 6 and 5.
void picture(Wordview word, bool generated) {
  mrgpicgather();
  if (!generated) uptoken();
  merge::mrgstate.viewchg = false;
  Mrgdisp& d = merge::mrgdisp;
  if (wordis(word, "poor")) d.pickind = 1;
  else if (wordin(word, {"disp", "display"})) d.pickind = 4;
  else if (wordin(word, {"draw", "zzzz"})) d.pickind = 5;
  else d.pickind = 6;
  if (viewstate.scenefit == 2) {
    mrgpicbox();
    setscenefit(0);
  }
  if (picturesoff()) return;
  const hxint kind = d.pickind;
  mrgproject();
  redrawmergedrawn(kind);
  redrawmerge();
  d.drawnkind = kind;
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

bool mrgpicturesoff() { return picturesoff(); }

hxint rasterwords(hxint cells) { return cells / 4 + 3 * (cells / 64) + 5; }

void dispword(Wordview word) {
  char text[8];
  frameopt(word.data(), text);
  if (wordis(text, "good")) return;
  if (wordin(word, {"draw", "poor", "disp", "display", "view", "tvv", "zzz", "zzzz"}))
    return picture(word, mrgstate.generated);
  if (wordis(word, "plot")) return plot(true);
  if (wordin(word, {"noplot", "nopl"})) return plot(false);
  if (wordis(word, "exp")) return exploded();
  if (wordis(word, "sclexp")) {
    double f = 0.0;
    if (!readrealval(" explode scale factor:", f)) return;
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
  if (merge::mrgdisp.explinit && !restart) return;
  merge::mrgdisp.explinit = true;
  setexplode(1.0);
}

void dispwordsreset() { merge::mrgdisp = Mrgdisp{}; }

}  // namespace hx
