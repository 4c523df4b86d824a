// The reports, comments and deletion of the named sets: see setreports.h.
#include "merge/conditions/setreports.h"

#include <cstring>
#include <string>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "input/message.h"
#include "input/tokens.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// A listed set: a name that does not begin with a blank (temporary and
// deleted sets do).
bool listed(const char* name8) { return name8[0] != ' ' && name8[0] != '\0'; }

void comment(bool (*desc)(const char*, char*), const char* name8) {
  char text[80];
  if (desc(name8, text) && trimlen(text, 80) > 0) putmsgtext("   " + std::string(trimmed(text, 80)));
}

// " set name:" and the rest of the line into the comment table arr.
void setcomment(hxint arr) {
  char name[8];
  if (readword(" set name:", name) != Status::ok) return;
  char text[80];
  restofline(text, 1, 80);
  setcommentput(arr, name, text);
}

}  // namespace

void nsetreport() {
  bool any = false;
  for (hxint n = 2; n <= setcounts.nnsets; ++n) {
    char name[8];
    nsetname(n, name);
    if (!listed(name)) continue;
    any = true;
    hxint count = 0;
    nsetcount(n, count);
    putmsgtext(" Node Set " + std::string(name, 8) + " Has " + fmti(count, 8) + " Nodes");
    comment(nsetdesc, name);
  }
  if (!any) putmsgtext(" There Are No Node Sets");
}

void fsetreport() {
  bool any = false;
  for (hxint n = 2; n <= setcounts.nfsets; ++n) {
    char name[8];
    fsetname(n, name);
    if (!listed(name)) continue;
    any = true;
    hxint total = 0, kinds[fsetkinds] = {};
    fsetcount(n, total);
    fsetkindcount(n, kinds);
    putmsgtext(" Face Set " + std::string(name, 8) + " Has " + fmti(total, 8) + " Faces");
    putmsgtext("   linear shell " + fmti(kinds[0], 8) + "   linear brick " + fmti(kinds[1], 8) +
               "   quadratic shell " + fmti(kinds[2], 8) + "   quadratic brick " + fmti(kinds[3], 8));
    comment(fsetdesc, name);
  }
  if (!any) putmsgtext(" There Are No Face Sets");
}

void esetreport() {
  bool any = false;
  for (hxint n = 2; n <= setcounts.nesets; ++n) {
    char name[8];
    esetname(n, name);
    if (!listed(name)) continue;
    any = true;
    hxint kinds[esetkinds] = {};
    esetcount(n, kinds);
    hxint total = 0;
    for (const hxint k : kinds) total += k;
    putmsgtext(" Element Set " + std::string(name, 8) + " Has " + fmti(total, 8) + " Elements");
    putmsgtext("   linear shells " + fmti(kinds[0], 8) + "   linear bricks " + fmti(kinds[1], 8) +
               "   quadratic shells " + fmti(kinds[2], 8) + "   quadratic bricks " +
               fmti(kinds[3], 8) + "   linear beams " + fmti(kinds[4], 8) + "   quadratic beams " +
               fmti(kinds[5], 8));
    comment(esetdesc, name);
  }
  if (!any) putmsgtext(" There Are No Element Sets");
}

void nsetcomment() { setcomment(wa::nodesets); }
void fsetcomment() { setcomment(wa::facesetcmt); }
void esetcomment() { setcomment(wa::elemsetcmt); }

void setdelete() {
  char type[8], name[8];
  if (readword(" type of set to delete:", type) != Status::ok) return;
  const bool node = wordis(type, "node"), face = wordis(type, "face"), elem = wordis(type, "element");
  if (!node && !face && !elem) return putmsgtext(" error: illegal set deletion option");
  if (readword(" set name:", name) != Status::ok) return;
  const std::string_view n(name, 8);
  const hxint found = node ? nsetlookup(n) : face ? fsetlookup(n) : esetlookup(n);
  if (found == 0) return putmsgtext(" error: set does not exist");
  if (node) nsetdelete(n);
  else if (face) fsetdelete(n);
  else esetdelete(n);
}

}  // namespace hx
