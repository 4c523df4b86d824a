// The set words of the merge phase: see setwords.h.
#include "merge/conditions/setwords.h"

#include <string_view>
#include <vector>

#include "core/nodetable.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "graphics/wireframe/drawset.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/loop/mergecmds.h"
#include "merge/mesh/gather.h"
#include "merge/pictures/esetpolys.h"
#include "part/meshcounts.h"
#include "partphase/sets/esetcmd.h"
#include "partphase/sets/esetconds.h"
#include "partphase/sets/fsetcmd.h"
#include "partphase/sets/nsetcmd.h"
#include "partphase/sets/nsetedit.h"
#include "partphase/sets/psetcmd.h"

namespace hx {

namespace {

constexpr hxint listmax = 100000;

// The set name and the first and last sequence numbers.
bool readrun(char name[8], hxint& f, hxint& l) {
  return readcaseword(" node set name:", std::span<char, 8>(name, 8)) == Status::ok &&
         readintval(" first node sequence number:", f) && readintval(" last node sequence number:", l);
}

// " insert before (0) or after (1):": 0 before, 1 after, -1 any other word;
// false at the end of input.
bool readside(hxint& after) {
  char w[8];
  if (readword(" insert before (0) or after (1):", w) != Status::ok) return false;
  after = wordin(w, {"0", "b", "before"}) ? 0 : wordin(w, {"1", "a", "after"}) ? 1 : -1;
  return true;
}

void fail(std::string_view text) { inputerrtext(text, 1); }
// A negative sequence number: "rvnset" adds the input-error report, the
// other words only say so.
constexpr std::string_view negativetext = " error - node sequence number must be non-negative";
void negative() { putmsgtext(negativetext); }

std::string_view name8(const char name[8]) { return {name, 8}; }

void rowcoords(hxint row, double xyz[3]) {
  for (int a = 0; a < 3; ++a) xyz[a] = wareal(wa::work7, nodecolpos(mesh.nnode, coordcol(a), row));
}

// The row that carries merged number v: the first from row v on; 0 when
// none does.
hxint rowof(hxint v) { return mrgfirstrow(v); }

void onset() {
  char name[8];
  hxint f = 0, l = 0;
  if (!readrun(name, f, l)) return;
  if (f < 0 || l < 0) return negative();
  nsetreseq(name8(name), f, l, rowcoords);
}

void mvnset() {
  char name[8];
  hxint f = 0, l = 0, p = 0, after = 0;
  if (!readrun(name, f, l) || !readintval(" node sequence number of new location:", p) || !readside(after)) return;
  if (after < 0) return fail(" error - illegal option");
  if (f < 0 || l < 0) return negative();
  if (nsetmoverun(name8(name), f, l, p, after) != 0) fail(" error - cannot move the specified interval");
}

void rvnset() {
  char name[8];
  hxint f = 0, l = 0;
  if (!readrun(name, f, l)) return;
  if (f < 0 || l < 0) return fail(negativetext);
  if (nsetdelrun(name8(name), f, l) != 0) fail(" error - cannot remove selected sequence of nodes");
}

void adnset() {
  char name[8];
  hxint p = 0, after = 0;
  if (readcaseword(" node set name:", name) != Status::ok || !readintval(" node sequence number:", p)) return;
  if (p < 0) return negative();
  if (!readside(after)) return;
  if (after < 0) return fail(" error - illegal option");
  std::vector<hxint> list(listmax);
  hxint count = 0, status = 0;
  readlist2("node number", list.data(), listmax, count, status);
  if (status != 0) return;
  list.resize(static_cast<std::size_t>(count));
  for (hxint& v : list) v = rowof(v);
  if (nsetinsrun(name8(name), p, after, list) != 0) fail(" error - cannot add list of nodes");
}

// The node map of the pictures follows the set's nodes.
void nset() {
  nsetcmd();
  mrgnodemap();
}

// The element-set labels of the set's name follow its new members.
void eset() {
  char name[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  esetcmd(name);
  hxint packed = 0;
  packtext(name, 8, &packed, 1);
  const Drawset& d = drawset;
  std::size_t at = 0;
  bool shown = false;
  for (const hxint kind : d.kinds) {
    if (kind == 75 && at + 1 < d.words.size() && d.words[at] == packed && d.words[at + 1] == 0) shown = true;
    at += static_cast<std::size_t>(displistwordsof(kind));
  }
  if (!shown) return;
  merge::mrgstate.viewchg = true;
  esetpolygons(name);
}

// "smags": the set, then the largest patch it takes.
void smags() {
  char name[8];
  hxint m = 0;
  if (readcaseword(" element set name:", name) != Status::ok || !readintval(" maximum set size:", m)) return;
  esetgroups(name8(name), m);
}

void crvnset() {
  char name[8];
  hxint f = 0, l = 0, c = 0;
  if (!readrun(name, f, l) || !readintval(" 3D curve number:", c)) return;
  if (f < 0 || l < 0) return negative();
  if (c <= 0) return fail(" error - 3D curve number must be positive");
  if (!crv3ddefined(c)) return fail(" error - 3D curve number out of range");
  if (nsetcurverun(name8(name), f, l, crv3dpoints(c), rowcoords) != 0) fail(" error - cannot add list of nodes");
}

// "cfxsd" (mode 1) and "chz" (mode 2): the set, then the command.
void subdom(hxint mode) {
  char name[8];
  if (readcaseword(" element set name:", name) != Status::ok) return;
  subdomcmd(name8(name), mode);
}

}  // namespace

void setword(Wordview word) {
  if (wordis(word, "nset")) nset();
  else if (wordis(word, "eset")) eset();
  else if (wordis(word, "fset")) fsetcmd();
  else if (wordis(word, "pset")) psetcmd();
  else if (wordis(word, "smags")) smags();
  else if (wordis(word, "onset")) onset();
  else if (wordis(word, "mvnset")) mvnset();
  else if (wordis(word, "rvnset")) rvnset();
  else if (wordis(word, "adnset")) adnset();
  else if (wordis(word, "crvnset")) crvnset();
  else if (wordis(word, "cfxsd")) subdom(1);
  else if (wordis(word, "chz")) subdom(2);
}

}  // namespace hx
