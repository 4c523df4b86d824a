// Analysis feature definitions, first form: see featdefs.h.
#include "analysis/features/featdefs.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "analysis/features/loadcurves.h"
#include "analysis/features/planes.h"
#include "analysis/features/slidedir.h"
#include "core/mergedmesh.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"

namespace hx {

namespace {

// A reader not built yet: its message, and the rest of its command taken.
void notbuilt(std::string_view what) {
  putmsgtext(" error - " + std::string(what) + " not built yet");
  skiptosemi();
}

std::string real12(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%12.5E", v);
  return t;
}

}  // namespace

void setfeatcount(hxint Featcounts::*count, hxint n) { analysis::featcounts.*count = n; }
void setdistcount(hxint n) { analysis::featcounts.dist = n; }
void setlcdcount(hxint n) { analysis::nlcrv = n; }

namespace {
constexpr hxint sidwords = 95;   // words of a sliding interface definition
constexpr hxint spdpwords = 29;  // words of a spring-and-damper definition

bool planekind(hxint n, const char* kind) {
  return n >= 1 && n <= planemax && n <= planetable.count && wordis(planetable.plane[n].type, kind);
}
}  // namespace

void sidraise(hxint n) {
  if (n <= featcounts.sid) return;
  analysis::featcounts.sid = n;
  sidirclear();
  waensure(wa::slideif26, wawords(n, sidwords));
}

double sidfirst(hxint n) {
  if (n < 1 || sidwords * n > walen(wa::slideif26)) return 0.0;
  return wareal(wa::slideif26, sidwords * (n - 1) + 1);
}

void spdpraise(hxint n) {
  if (n <= featcounts.spd) return;
  analysis::featcounts.spd = n;
  if (spdpwords * n > walen(wa::springs58)) waensure(wa::springs58, wawords(n, spdpwords));
}

bool spdpdefined(hxint n) {
  if (n < 1 || spdpwords * n > walen(wa::springs58)) return false;
  return waint(wa::springs58, spdpwords * (n - 1) + 1) != 0;
}

bool syfplane(hxint n) { return planekind(n, "syf"); }
bool symmetryplane(hxint n) { return planekind(n, "symm"); }
bool stonewallplane(hxint n) { return planekind(n, "ston"); }
bool arricmd() {
  notbuilt("load arrival definitions are");
  return false;
}
void planecmd() { notbuilt("boundary plane definitions are"); }
void vdcmd(hxint) { notbuilt("volume definitions are"); }
void spdcmd(hxint) { notbuilt("spring and damper definitions are"); }
void lcdcmd(hxint) { notbuilt("load curve definitions are"); }
void flcdcmd(hxint) { notbuilt("load curves of functions are"); }
void bindcmd() { notbuilt("beam integration rules are"); }
void sindcmd() { notbuilt("shell integration rules are"); }
void distcmd(hxint) { notbuilt("distribution definitions are"); }

void detpcmd(const char* word8) {
  if (wordis(word8, "detp")) {
    double r = 0.0;
    hxint m = 0;
    if (readreal(" detonation material number:", r, m) != Status::ok) return;
    if (m < 0) {
      inputerrtext(" error - material number must be non-negative");
      return;
    }
    notbuilt("detonation points are");
    return;
  }
  char w[8];
  if (readword(" fixed or free:", w) != Status::ok) return;
  if (!wordis(w, "fixed") && !wordis(w, "free")) {
    inputerrtext(" error - illegal tracer particles option");
    return;
  }
  notbuilt("tracer particles are");
}

void lsyscmd() {
  hxint n = 0;
  if (!readintin(" system definition number:", n, 1, wakeyedmax(Mergedmesh::syswords),
                 " error - system definition number must be positive",
                 " error - system definition number is too large"))
    return;
  if (n > featcounts.lsys) {
    const hxint old = walen(wa::lcsystems);
    waensure(wa::lcsystems, 13 * n);
    for (hxint w = old + 1; w <= 13 * n; ++w) wasetreal(wa::lcsystems, w, 0.0);
    analysis::featcounts.lsys = n;
  }
  double m[9], t[3], normrec[5];
  hxint k = 1;
  readxform(m, t, k, normrec);
  if (k < 1) return;
  const hxint at = 13 * (n - 1);
  for (hxint w = 0; w < 3; ++w) wasetreal(wa::lcsystems, at + 1 + w, t[w]);
  for (hxint w = 0; w < 9; ++w) wasetreal(wa::lcsystems, at + 4 + w, m[w]);
  wasetreal(wa::lcsystems, at + 13, 1.0);
}

void bsdlist() { putmsgtext(" no beam sections are defined"); }
void planelist() { putmsgtext(" no boundary planes are defined"); }
void lcdlist() {
  hxint shown = 0;
  for (hxint n = 1; n <= nlcrv; ++n) {
    if (!lcdefined(n)) continue;
    if (shown++ == 0) putmsgtext(" LOAD CURVE DEFINITIONS");
    putmsgtext("   load curve " + fmti(n, 6) + " has " +
               fmti(waint(wa::lcptr, 16 * (n - 1) + 1), 6) + " points");
  }
  if (shown == 0) putmsgtext(" no load curves are defined");
}
void lsyslist() {
  hxint shown = 0;
  for (hxint n = 1; n <= featcounts.lsys && 13 * n <= walen(wa::lcsystems); ++n) {
    const hxint at = 13 * (n - 1);
    if (wareal(wa::lcsystems, at + 13) != 1.0) continue;
    if (shown++ == 0) putmsgtext(" LOCAL COORDINATE SYSTEMS");
    auto w = [&](hxint k) { return real12(wareal(wa::lcsystems, at + k)); };
    putmsgtext("   system " + fmti(n, 6) + " origin " + w(1) + w(2) + w(3));
    putmsgtext("        x-axis " + w(4) + w(5) + w(6));
    putmsgtext("        y-axis " + w(7) + w(8) + w(9));
  }
  if (shown == 0) putmsgtext(" no local coordinate systems are defined");
}
void spdlist() { putmsgtext(" no springs or dampers are defined"); }
void bsdinfo(hxint n) { putmsgtext(" beam section " + fmti(n, 6) + " is not defined"); }


void featdefsreset() {
  analysis::featcounts = Featcounts{};
}

}  // namespace hx
