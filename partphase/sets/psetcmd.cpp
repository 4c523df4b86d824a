// The polygon-set command of the merge phase: see psetcmd.h.
#include "partphase/sets/psetcmd.h"

#include <string>

#include "core/textfmt.h"
#include "geometry/facets/polysets.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "input/tokens.h"
#include "partphase/sets/setscan.h"

namespace hx {

namespace {

// Append and none fail here: "+" is a valid operator word to setopof but has no meaning for a
// polygon set.
bool polyop(Setop op) {
  return op == Setop::replace || op == Setop::unite || op == Setop::subtract || op == Setop::intersect ||
         op == Setop::replaceclass;
}

// The selected member by the operator.
void handle(Setop op, hxint a, hxint tmp, hxint s, hxint f) {
  // Subtract and unite change a at once. Intersect only reads a and gathers the common members in
  // tmp, so the caller must empty tmp first and copy it to a afterwards.
  if (op == Setop::subtract) psetdel(a, f, s);
  else if (op == Setop::intersect) {
    if (psetmiss(a, s, f) == 0) psetadd(tmp, s, f);
  } else {
    psetadd(a, s, f);
  }
}

void setsel(Setop op, Wordview opw, hxint a) {
  char second[8];
  if (readword(" name of the second set:", second) != Status::ok) return;
  // The word fills all 8 characters without a terminating zero, so the length is given.
  const hxint b = psetfind(std::string_view(second, 8));
  // "rpl" passes polyop but is refused here, as it applies to lists only.
  if (!polyop(op) || op == Setop::replaceclass) return seterrword(opw, " is an illegal set operator");
  if (op == Setop::replace) return psetcopy(a, b);
  const hxint tmp = psetfind("        ");
  if (op == Setop::intersect) psetclear(tmp);
  // The members first: the set may be the first one itself.
  for (const auto& [s, f] : psetmembers(b)) handle(op, a, tmp, s, f);
  if (op == Setop::intersect) psetcopy(a, tmp);
}

void listsel(Setop op, Wordview opw, hxint a) {
  const hxint tmp = psetfind("        ");
  // Emptied before any pair is read, so a replacing list that is abandoned midway leaves only the
  // pairs taken so far.
  if (op == Setop::replace || op == Setop::replaceclass) psetclear(a);
  if (op == Setop::intersect) psetclear(tmp);
  hxint warnings = 0;
  auto warn = [&](std::string_view text, hxint v) {
    // One count serves all three warnings; after ten in a command the rest are silent.
    if (++warnings <= 10) putmsgtext(std::string(text) + fmti(v, 10));
  };
  for (;;) {
    char w[8];
    hxint kind = 0;
    if (peekword(" polygon surface number, ;, or :", w, kind) != Status::ok) return;
    if (kind != kindint) {
      if (readword(" :", w) != Status::ok) return;
      if (!wordis(w, ";")) return inputerrtext(std::string(" error - illegal list item or terminator").append(w, 8), 1);
      // Only ";" brings an intersection into a; a list ended any other way leaves a as it was.
      if (op == Setop::intersect) psetcopy(a, tmp);
      return;
    }
    hxint s = 0, f = 0;
    // Both numbers are read before either is checked, so a refused surface takes its polygon
    // number with it: with nsurf 5, "7 3" warns about 7 and the next pair starts cleanly.
    if (!readintval(" polygon surface number:", s) || !readintval(" polygon number:", f)) return;
    if (s < 1 || s > nsurf) {
      warn(" warning - illegal surface number ", s);
      continue;
    }
    // The type is looked up only for a surface number already known to be in range.
    if (srftype(s) != 24 && srftype(s) != 61) {
      warn(" warning - surface not of polygon type for surface ", s);
      continue;
    }
    if (f < 1 || f > psetsrffacets(s)) {
      warn(" warning - illegal polygon number ", f);
      continue;
    }
    if (!polyop(op)) return seterrword(opw, " is an illegal set operator");
    handle(op, a, tmp, s, f);
  }
}

}  // namespace

void psetcmd() {
  char name[8], opw[8], kind[8];
  if (readword(" name of the set:", name) != Status::ok) return;
  const hxint a = psetfind(std::string_view(name, 8));
  if (readword(" set operator:", opw) != Status::ok || readword(" type of polygon selection:", kind) != Status::ok)
    return;
  // An unknown word becomes none and is reported further down, where opw supplies its text.
  const Setop op = setopof(opw);
  if (wordin(kind, {"s", "set"})) return setsel(op, opw, a);
  if (wordis(kind, "l")) return listsel(op, opw, a);
  seterrword(kind, " is an illegal set option");
}

}  // namespace hx
