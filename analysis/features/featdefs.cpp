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

// Stores n as given, so a count can also go down, and makes no array room, unlike sidraise and
// spdpraise.
void setfeatcount(hxint Featcounts::*count, hxint n) { analysis::featcounts.*count = n; }
void setlcdcount(hxint n) { analysis::nlcrv = n; }

namespace {
constexpr hxint sidwords = 95;   // words of a sliding interface definition
constexpr hxint spdpwords = 29;  // words of a spring-and-damper definition

bool planekind(hxint n, const char* kind) {
  // The range tests come first, so plane is never indexed with a number outside 1 to planemax.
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
  // The division counts whole records: 200 words hold 2, so n = 3 gives 0.0.
  if (n < 1 || n > walen(wa::slideif26) / sidwords) return 0.0;
  return wareal(wa::slideif26, sidwords * (n - 1) + 1);
}

void spdpraise(hxint n) {
  if (n <= featcounts.spd) return;
  analysis::featcounts.spd = n;
  // An array already long enough is left as it is, even when the count rises.
  if (n > walen(wa::springs58) / spdpwords) waensure(wa::springs58, wawords(n, spdpwords));
}

bool spdpdefined(hxint n) {
  if (n < 1 || n > walen(wa::springs58) / spdpwords) return false;
  // Words count from 1, so definition 2 starts at word 30; a record raised but still zero-filled
  // answers false.
  return waint(wa::springs58, spdpwords * (n - 1) + 1) != 0;
}

bool syfplane(hxint n) { return planekind(n, "syf"); }
bool symmetryplane(hxint n) { return planekind(n, "symm"); }
bool stonewallplane(hxint n) { return planekind(n, "ston"); }

void featdefsreset() {
  // Clears the counts alone; nlcrv and the work arrays are not touched here.
  analysis::featcounts = Featcounts{};
}

}  // namespace hx
