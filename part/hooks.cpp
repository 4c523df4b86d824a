// What the part data model registers at start-up: see hooks.h.
#include "part/hooks.h"

#include <string>

#include "core/nodescratch.h"
#include "core/runreset.h"
#include "core/textfmt.h"
#include "input/builtins.h"
#include "input/expreval.h"
#include "input/message.h"
#include "part/bbstore.h"
#include "part/bitfield.h"
#include "part/bitgroups.h"
#include "part/datafiles.h"
#include "part/exclparts.h"
#include "part/facerecs.h"
#include "part/histtable.h"
#include "part/idxsel.h"
#include "part/meshcounts.h"
#include "part/notbuilt.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"
#include "part/progression.h"
#include "part/regions.h"
#include "part/transnode.h"
#include "part/xfstack.h"

namespace hx {

namespace {

// The built-in arrays "idxlist", "jdxlist", "kdxlist": the part's full
// index of a reduced index.
void indexarray(hxint code, const hxint* indices, double& real, hxint& status) {
  // Codes 1, 2 and 3 select the i, j and k tables. The code isn't checked, so the registration in
  // parthooks must stay within these three.
  const int d = static_cast<int>(code - 1);
  const hxint n = indices[0];
  // The reduced index counts from 1. If the table holds 1, 5, 9, index 2 yields 5 and index 4 sets
  // the status to 1 with the result left unwritten.
  if (n < 1 || n > part::idxtab.nred[d]) {
    status = 1;
    return;
  }
  real = static_cast<double>(part::idxtab.red[d][n - 1]);
}

// Prints one direction's table with nine numbers to a line, each formatted by fmti with width 6.
void indexlist(std::string_view title, std::string_view name, int d) {
  apadescription(title);
  std::string s = apalabel(name);
  const hxint n = part::idxtab.nred[d];
  for (hxint r = 1; r <= n; ++r) {
    // The full line is flushed before the 10th, 19th and later such entries, so exactly nine
    // entries leave no empty line behind. Continuation lines begin with 14 blanks in place of the
    // label.
    if (r > 1 && (r - 1) % 9 == 0) {
      putmsgtext(s);
      s = std::string(14, ' ');
    }
    s += fmti(part::idxtab.red[d][r - 1], 6);
  }
  // Writes the last, possibly short line; with an empty table this is the label alone.
  putmsgtext(s);
}

// The part's section of "apainfo".
void partsection() {
  indexlist("List of full i-indices of the part", "idxlist", 0);
  indexlist("List of full j-indices of the part", "jdxlist", 1);
  indexlist("List of full k-indices of the part", "kdxlist", 2);
  apadescription("Maximun reduced index in the i-direction");
  apaint("maxrudi", part::idxtab.nred[0]);
  apadescription("Maximun reduced index in the j-direction");
  apaint("maxrudj", part::idxtab.nred[1]);
  apadescription("Maximun reduced index in the k-direction");
  apaint("maxrudk", part::idxtab.nred[2]);
}

}  // namespace

void parthooks() {
  // State kept in this layer outlives a run, so each module's reset is registered here. A new
  // module with such state needs its own entry, or values from one run would carry over to the
  // next.
  runreset(exclpartsreset);
  runreset(clearidxsel);
  runreset(meshreset);
  runreset(bbstorereset);
  runreset(bitfieldreset);
  runreset(bitgroupsreset);
  runreset(datafilesreset);
  runreset(facerecsreset);
  runreset(histtablereset);
  runreset(notbuiltreset);
  runreset(partidxreset);
  runreset(partoptsreset);
  runreset(precstorereset);
  runreset(progressionreset);
  runreset(regionsreset);
  runreset(xfstackreset);
  setnodeplacer(xfpageplace);
  setnodexyz(partnodexyz);
  // Two names for the same value. The function reads the table when it is called, not at
  // registration, so it gives the count of that moment.
  for (const char* w : {"mxiridx", "maxrudi"}) builtinint(w, [] { return part::idxtab.nred[0]; });
  for (const char* w : {"mxjridx", "maxrudj"}) builtinint(w, [] { return part::idxtab.nred[1]; });
  for (const char* w : {"mxkridx", "maxrudk"}) builtinint(w, [] { return part::idxtab.nred[2]; });
  builtinarrays(1, 3, indexarray);
  builtinsection(Apasection::part, partsection);
}

}  // namespace hx
