// The picture settings of every phase: see picset.h.
#include "main/picset.h"

#include <cmath>
#include <cstring>

#include "core/runmode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "graphics/devices/preview.h"
#include "graphics/devices/psfile.h"
#include "graphics/display/grafpar.h"
#include "graphics/view/viewstate.h"
#include "input/message.h"
#include "input/picstate.h"
#include "input/tokens.h"
#include "main/comments.h"

namespace hx {

namespace {

// False when no word could be read; callers then return at once and leave their settings as they
// were.
bool word(std::string_view prompt, char (&w)[8]) { return readword(prompt, w) == Status::ok; }

// "titl", "title": the run title; the caption too while none is set.
Handled title(Gctx&) {
  char text[80];
  // The buffer starts as the present title, so it holds defined text wherever restofline writes
  // nothing.
  std::memcpy(text, titles.output, 80);
  restofline(text, 1, 80);
  const hxint len = static_cast<hxint>(trimlen(text, 80));
  setoutputtitle(text);
  setoutputlen(len);
  // Only a caption of length zero is filled. After a title of 12 characters the caption length is
  // 12 too, and a later title leaves the caption alone; a blank title has length 0, so the caption
  // still counts as unset.
  if (titles.piclen == 0) {
    setpicturetitle(text);
    setpicturelen(len);
  }
  return Handled::taken;
}

// "cap" replaces the text, "on" and "off" only switch its display, so a text can be entered while
// the caption is off and shown later. An illegal word changes nothing but still asks for a redraw.
Handled caption(Gctx&) {
  char w[8];
  if (!word(" CAP, ON, or OFF:", w)) return Handled::taken;
  if (wordis(w, "cap")) {
    char text[80];
    std::memcpy(text, titles.picture, 80);
    hxint len = titles.piclen;
    restline80(text, len);
    setpicturetitle(text);
    setpicturelen(len);
    // Bit 0 tells whether the caption is shown: the -1 stored by "on" has every bit set and
    // passes, the 0 stored by "off" does not. A hidden caption needs no refresh.
    if ((grafpar.captionsw & 1) != 0) refreshbit();
  } else if (wordis(w, "off")) {
    setcaptionsw(0);
    refreshbit();
  } else if (wordis(w, "on")) {
    setcaptionsw(-1);
    refreshbit();
  } else {
    inputerrtext(" error - illegal caption option");
  }
  return Handled::redraw;
}

// An on/off switch; refresh: the refresh bit, else the refresh word 1.
Handled onoff(void (*set)(hxint), std::string_view bad, bool bit) {
  uptoken();
  char w[8];
  if (!word(" option:", w)) return Handled::taken;
  if (wordis(w, "on") || wordis(w, "off")) {
    set(wordis(w, "on") ? 1 : 0);
    if (bit) refreshbit();
    else setrefresh(1);
  } else {
    inputerrtext(bad);
  }
  return Handled::redraw;
}

Handled grid(Gctx&) { return onoff(setgridsw, " error - illegal grid option", true); }
Handled triad(Gctx&) { return onoff(settriadsw, " error - illegal triad option", false); }
Handled rindex(Gctx&) {
  return onoff(setrindexsw, " error - illegal reduced index (rindex) option", false);
}

Handled ibzone(Gctx&) {
  uptoken();
  char w[8];
  if (!word(" option(On/Off):", w)) return Handled::taken;
  if (wordis(w, "on")) {
    setibzone(1);
    double f = 0.0;
    hxint i = 0;
    if (readreal(" scale factor (default=1):", f, i) != Status::ok) return Handled::taken;
    // Both ends are allowed: 1 and 5 pass, 0.9 and 5.1 are refused before the scale is stored.
    if (f < 1.0 || f > 5.0) {
      inputerrtext(" error - should be ge.1.and.le.5");
      return Handled::taken;
    }
    setrefresh(1);
    setibscale(f);
    return Handled::redraw;
  }
  if (wordis(w, "off")) {
    setibzone(0);
    setrefresh(1);
    return Handled::redraw;
  }
  inputerrtext(" error - illegal index-bar-zone (ibzone) option");
  return Handled::redraw;
}

Handled backplan(Gctx&) {
  uptoken();
  char w[8];
  if (!word(" backplane removal on or off:", w)) return Handled::taken;
  // The stored value is the reverse of the word: removal "on" stores 0 and "off" stores 1.
  if (wordis(w, "on")) setbackplane(0);
  else if (wordis(w, "off")) setbackplane(1);
  else inputerrtext(" error - illegal pack plane removal option");
  return Handled::redraw;
}

Handled zclip(Gctx&) {
  double e = 0.0, s = 0.0;
  hxint i = 0;
  if (readreal(" relative distance from object to screen:", e, i) != Status::ok) return Handled::taken;
  if (readreal(" relative distance from slice to screen:", s, i) != Status::ok) return Handled::taken;
  // Both distances are read before either is stored, so input that ends early leaves the old pair.
  // The first is moved by 0.5 and the second is held at zero or above: 2 and -1 are stored as 2.5
  // and 0.
  setdepthcut(e + 0.5, s > 0.0 ? s : 0.0);
  return Handled::redraw;
}

// "slice": the four coefficients are stored together once all are read.
Handled slice(Gctx&) {
  hxint iv = 0, kind = 0;
  double rv = 0.0;
  char tok[24];
  // This read only tells a word (kind 3) from a number. Its values go unused: each branch below
  // reads its input again through its own prompt.
  if (readnumword(" coefficients of slicing plane, on, or off:", iv, rv, tok, kind) != Status::ok)
    return Handled::taken;
  if (kind == 3) {
    char w[8];
    if (!word(" option:", w)) return Handled::taken;
    if (wordis(w, "on")) setsliceon(1);
    else if (wordis(w, "off")) setsliceon(0);
    else inputerrtext(" error - illegal slicing option");
    return Handled::redraw;
  }
  double p[4];
  if (!readrealvals({" first coefficient of slicing plane:", " second coefficient of slicing plane:",
                     " third coefficient of slicing plane:", " fourth coefficient of slicing plane:"},
                    p))
    return Handled::taken;
  // The plane is scaled so that its normal, the first three coefficients, has length one. The
  // fourth is scaled by the same factor, or the plane would move: 0, 0, 2, 6 gives n = 4 and f =
  // 0.5, hence 0, 0, 1, 3. A zero normal keeps f = 1, which avoids a division by zero.
  const double n = p[0] * p[0] + p[1] * p[1] + p[2] * p[2];
  const double f = n > 0.0 ? 1.0 / std::sqrt(n) : 1.0;
  for (double& c : p) c *= f;
  setsliceplane(p);
  return Handled::redraw;
}

void nopl() { parmset(parm::noplot, 1); }

// "plot": pictures on, unless "-nogui" or the graphics value "nogui".
Handled plot(Gctx&) {
  // When the condition fails noplot keeps its value, so "plot" cannot turn pictures on in a run
  // without graphics.
  if (runmode.guiflag != 0 && !gnogui()) parmset(parm::noplot, 0);
  return Handled::redraw;
}

void autodraw() {
  char w[8];
  if (!word(" option on or off:", w)) return;
  if (wordis(w, "on")) setautodraw(1);
  else if (wordis(w, "off")) setautodraw(0);
  else return inputerrtext(" error - illegal option");
}

// Takes options one after another until ";", a failed read or an illegal word. Each acts as soon
// as it is read, so those before an illegal word stay in force: "on lsb ;" switches EPSF on, then
// sets byte order 1.
void epsf() {
  for (;;) {
    char w[8];
    if (!word(" EPSF PostScript option:", w)) return;
    if (wordis(w, ";")) return;
    if (wordis(w, "on")) {
      setepsf(-1);
    } else if (wordis(w, "off")) {
      setepsf(0);
    } else if (wordis(w, "xyres")) {
      double r = 0.0;
      hxint n = 0;
      // The resolution is taken from the integer result n, not from r; a negative one is passed on
      // as 0.
      if (readreal(" Preview Resolution:", r, n) != Status::ok) return;
      (void)epsxyres(n < 0 ? 0 : n);
    } else if (wordis(w, "lsb")) {
      (void)epsbyteorder(1);
    } else if (wordis(w, "msb")) {
      (void)epsbyteorder(2);
    } else if (wordis(w, "natord")) {
      (void)epsbyteorder(0);
    } else {
      return inputerrtext(" error - illegal option");
    }
  }
}

// The window changes only when all three numbers have been read.
void gset() {
  double v[3];
  if (!readrealvals({" x-center:", " z-center:", " size of window:"}, v)) return;
  setgraphwindow(v[0], v[1], v[2]);
}

// Two spellings can share one handler, as "nopl" and "noplot" do. Handlers that return nothing are
// wrapped in taken<> to fit the table's type.
constexpr Gcmd commands[] = {
    {"titl", title},           {"title", title},        {"caption", caption},
    {"grid", grid},            {"triad", triad},        {"rindex", rindex},
    {"ibzone", ibzone},        {"gset", taken<gset>},   {"backplan", backplan},
    {"zclip", zclip},          {"slice", slice},        {"nopl", taken<nopl>},
    {"noplot", taken<nopl>},   {"plot", plot},          {"autodraw", taken<autodraw>},
    {"epsf", taken<epsf>},
};

}  // namespace

Gtable pictable() { return commands; }

}  // namespace hx
