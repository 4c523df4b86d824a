// The point list's save as command text: see ptlistsave.h.
#include "gui/listtools/ptlistsave.h"

#include <string>

#include "core/textfmt.h"
#include "gui/dialogues/menudata.h"
#include "gui/dialogues/panelact.h"
#include "gui/tools/crvcache.h"
#include "gui/listtools/ptlist.h"
#include "gui/listtools/ptlistwin.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/toolwins.h"
#include "gui/windows/builttext.h"
#include "gui/x11/xdisplay.h"

namespace hx {

namespace {

struct Save {
  hxint r = 0;           // the first point still to be written; 0: no save under way
  hxint s = 0, e = 0;    // the spline piece being written
  hxint curve = 0;       // 0: append to the current curve
  hxint surf1 = 0, surf2 = 0;
  bool piece = false;    // a spline piece was written in this save
  bool first = true;     // the next line starts this portion's text
};
Save sv;

void line(const std::string& text) {
  (void)cmdappendportion(text, sv.first, true, false);
  sv.first = false;
}

std::string pointtext(const double v[3]) {
  return "     " + fmtpe(v[0], 14, 7) + " " + fmtpe(v[1], 14, 7) + " " + fmtpe(v[2], 14, 7);
}

void finish() {
  line(";;;");
  sv.r = 0;
  cmdportionhold(false);
  (void)cmdviewcode(0, 0, false, false, false);
  (void)cmdpicword(false, true, false);
}

// The point lines from R to last; false when the portion is full (the save
// asks for its next turn).
bool pointlines(hxint last) {
  hxint written = 0;
  for (hxint k = sv.r; k <= last; ++k) {
    double p[3];
    if (!ptlistpoint(k, p)) continue;
    line(pointtext(p));
    if (++written == ptlistportion) {
      sv.r = k + 1;
      toolrequest(toolreq::save);
      return false;
    }
  }
  return true;
}

// The points a..b kept in the retrieval cache under the save's number
// (the complete ones: an incomplete point has no place to give back).
void cachesave(hxint a, hxint b, hxint f1, hxint fn, const double* d1, const double* dn) {
  Crvcached c;
  for (hxint k = a; k <= b; ++k) {
    double p[3];
    if (ptlistpoint(k, p)) c.points.insert(c.points.end(), p, p + 3);
  }
  c.count = static_cast<hxint>(c.points.size() / 3);
  c.flag1 = f1;
  c.flagn = fn;
  for (int i = 0; i < 3; ++i) {
    c.d1[i] = d1[i];
    c.dn[i] = dn[i];
  }
  c.surf1 = sv.surf1;
  c.surf2 = sv.surf2;
  crvcachesave(sv.curve, c);
}

// Writes spline pieces from the one found (s..e) on.
void splinepieces(hxint np) {
  for (;;) {
    if (sv.r == sv.s) {
      if (sv.piece) line(";;;");
      double d1[3] = {0, 0, 0}, dn[3] = {0, 0, 0};
      const bool f1 = sv.s == 1 && ptlistderiv(1, d1);
      const bool fn = sv.e == np && ptlistderiv(2, dn);
      line(std::string(" csp3 ") + (f1 ? '1' : '0') + (fn ? '1' : '0'));
      if (f1) line(ptlistderivline(d1, 1));
      if (fn) line(ptlistderivline(dn, 2));
      sv.piece = true;
    }
    if (!pointlines(sv.e)) return;
    sv.surf1 = sv.surf2 = 0;
    ptlistsaved(false);
    {
      double d1[3] = {0, 0, 0}, dn[3] = {0, 0, 0};
      const bool f1 = sv.s == 1 && ptlistderiv(1, d1);
      const bool fn = sv.e == np && ptlistderiv(2, dn);
      cachesave(sv.s, sv.e, f1 ? 1 : 0, fn ? 1 : 0, d1, dn);
    }
    sv.r = sv.e + 1;
    if (!ptlistpiece(sv.r, sv.s, sv.e)) break;
    sv.r = sv.s;
  }
  finish();
}

void polydone(hxint np) {
  ptlistsaved(true);
  const double none[3] = {0, 0, 0};
  cachesave(1, np, 0, 0, none, none);
  finish();
}

bool savable(hxint mode, hxint np) {
  if (np < 2) return false;
  hxint complete = 0;
  for (hxint k = 1; k <= np; ++k) {
    double p[3];
    if (ptlistpoint(k, p)) ++complete;
  }
  if (mode == 1) return chordparams() >= 2;
  if (mode == 2) return complete >= 1;
  if (mode == 3) return complete >= 2;
  return true;
}

}  // namespace

std::string ptlistpointline(const double xyz[3]) { return pointtext(xyz); }

std::string ptlistderivline(const double v[3], hxint end) {
  return pointtext(v) + (end == 1 ? " c derivative at left end " : " c derivative at right end ");
}

bool ptlistreqsave(hxint curve, hxint surf1, hxint surf2) {
  if (sv.r != 0 || curve < 0 || surf1 < 0 || surf2 < 0) {
    xbell();
    return false;
  }
  sv.curve = curve;
  sv.surf1 = surf1;
  sv.surf2 = surf2;
  toolrequest(toolreq::save);
  return true;
}

void ptlistcmd() {
  hxint mode = -1;
  if (!ptlistmode(mode)) return;
  const hxint np = ptlistcount();
  sv.first = true;
  if (sv.r != 0) {
    if (mode == 1) splinepieces(np);
    else if (pointlines(np)) polydone(np);
    return;
  }
  if (!savable(mode, np)) {
    xbell();
    return;
  }
  if (cmdportionheld()) {
    // Another tool's save holds the command text.
    xbell();
    return;
  }
  cmdportionhold(true);
  sv.piece = false;
  if (sv.curve != 0) line("curd " + std::to_string(sv.curve));
  switch (mode) {
    case 1:
      if (!ptlistpiece(1, sv.s, sv.e)) break;
      sv.r = sv.s;
      splinepieces(np);
      return;
    case 2:
    case 3:
      line(mode == 2 ? std::string("lp3")
                     : "twsurf " + std::to_string(sv.surf1) + " " + std::to_string(sv.surf2));
      sv.r = 1;
      if (pointlines(np)) polydone(np);
      return;
    default: break;
  }
  finish();
}

hxint ptlistsaving() { return sv.r; }

void ptlistsaveclose() {
  // Each turn writes at least one point or ends the save.
  for (hxint turn = 0; sv.r != 0 && turn <= ptlistcap::points; ++turn) ptlistcmd();
  if (sv.r != 0) {
    sv.r = 0;
    cmdportionhold(false);
  }
}

void ptlistsurfaces(hxint& a, hxint& b) {
  a = sv.surf1;
  b = sv.surf2;
}

void ptlistsavereset() {
  sv = Save{};
  crvcachereset();
  ptlistsavecalls();
}

void ptlistsavecalls() {
  setlisttoolcalls(listtool::points, {.overlay = [] { ptlistshow(1); }, .save = ptlistcmd});
}

}  // namespace hx
