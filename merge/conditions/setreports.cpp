// The reports, comments and deletion of the named sets: see setreports.h.
#include "merge/conditions/setreports.h"

#include <cstring>
#include <string>
#include <string_view>

#include "core/runmode.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "input/message.h"
#include "input/tokens.h"
#include "partphase/sets/namedsets.h"
#include "partphase/sets/setscan.h"

namespace hx {

namespace {

// A listed set: a name that does not begin with a blank (temporary and
// deleted sets do) and is not cleared.
bool listed(const char* name8) { return name8[0] != ' ' && name8[0] != '\0'; }

// The set's description, its 80 characters as one line.
void comment(bool (*desc)(const char*, char*), const char* name8) {
  char text[80];
  if (desc(name8, text)) putmsgtext(std::string_view(text, 80));
}

// " set name:" and the rest of the line into the comment table arr.
void setcomment(hxint arr, bool (*named)(std::string_view)) {
  char name[8];
  if (readcaseword(" set name:", name) != Status::ok) return;
  char text[80];
  restofline(text, 1, 80);
  // Kept for a set of the name made later, and said.
  (void)named(std::string_view(name, 8));
  setcommentput(arr, name, text);
}

// The lines of one listed set: its label, name and total (or that it has
// none), then a line for each kind it has members of.
void setlines(std::string_view label, const char* name8, std::string_view what, const hxint* counts,
              const std::string_view* kindnames, hxint nkinds) {
  hxint total = 0;
  for (hxint k = 0; k < nkinds; ++k) total += counts[k];
  const std::string head = std::string(label) + std::string(name8, 8);
  if (total == 0) return putmsgtext(head + " Has No " + std::string(what));
  putmsgtext(head + " Has " + fmti(total, 8) + " " + std::string(what));
  for (hxint k = 0; k < nkinds; ++k)
    if (counts[k] != 0) putmsgtext(std::string(10, ' ') + fmti(counts[k], 7) + " " + std::string(kindnames[k]));
}

constexpr std::string_view facekindnames[fsetkinds] = {"linear shell face   ", "linear brick face   ",
                                                       "quadratic shell face", "quadratic brick face"};
constexpr std::string_view elemkindnames[esetkinds] = {"linear skell elements   ", "linear brick elements   ",
                                                       "quadratic shell elements", "quadratic brick elements",
                                                       "linear beam elements    ", "quadratic beam elements "};

}  // namespace

void nsetreport() {
  bool any = false;
  // In the merge phase a node counts once whatever rows of it the set holds.
  const bool merged = runmode.cmdphase == 3;
  const Setmesh m = merged ? setmesh() : Setmesh{};
  for (hxint n = 2; n <= setcounts.nnsets; ++n) {
    char name[8];
    nsetname(n, name);
    if (!listed(name)) continue;
    any = true;
    hxint count = 0;
    if (merged) count = nsetdistinct(n, m.merged.data(), m.n);
    else nsetcount(n, count);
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
    hxint kinds[fsetkinds] = {};
    fsetkindcount(n, kinds);
    setlines(" Face Set ", name, "Faces", kinds, facekindnames, fsetkinds);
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
    setlines(" Element Set ", name, "Elements", kinds, elemkindnames, esetkinds);
    comment(esetdesc, name);
  }
  if (!any) putmsgtext(" There Are No Element Sets");
}

void nsetcomment() { setcomment(wa::nodesets, nsetnamed); }
void fsetcomment() { setcomment(wa::facesetcmt, fsetnamed); }
void esetcomment() { setcomment(wa::elemsetcmt, esetnamed); }

void setdelete() {
  char type[8], name[8];
  if (readword(" type of set to delete:", type) != Status::ok) return;
  const bool node = wordis(type, "node"), face = wordis(type, "face"), elem = wordis(type, "element");
  if (!node && !face && !elem) return inputerrtext(" error: illegal set deletion option", 1);
  if (readcaseword(" set name:", name) != Status::ok) return;
  const std::string_view n(name, 8);
  const hxint found = node ? nsetlookup(n) : face ? fsetlookup(n) : esetlookup(n);
  if (found == 0)
    return inputerrtext(" error: " + std::string(node ? "node" : face ? "face" : "element") + " set " +
                            std::string(trimmed(name, 8)) + " does not exist",
                        1);
  if (node) nsetremove(n);
  else if (face) fsetdelete(n);
  else esetdelete(n);
}

}  // namespace hx
