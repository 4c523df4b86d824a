// Conditions on the members of an element set: see esetconds.h.
#include "partphase/sets/esetconds.h"

#include <array>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/meshcounts.h"
#include "partphase/commands/flowcmds.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// The count rises with every record stored, so nnodecond follows the number of records both
// commands add.
void put(const hxint rec[10]) {
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
}

void cfxsd(hxint set) {
  std::array<char, 80> name;
  name.fill(' ');
  if (readname(" Name of subdomain:", name) != Status::ok) return;
  // An empty selection is reported by esetnonein; a set with brick entries in a mesh of no linear
  // bricks returns without a message.
  if (esetnonein(set, {ekind::brick8}, "brick") || mesh.nbrick8 < 1) return;
  // Trailing blanks are dropped, inner ones stay: "AB" padded to 80 gives n = 2, an all-blank name
  // n = 0.
  hxint n = 80;
  while (n > 0 && name[static_cast<std::size_t>(n - 1)] == ' ') --n;
  if (n > 77) {
    putmsgtext(" warning - subdomain name truncated to 77 characters");
    n = 77;
  }
  hxint packed[flowlabelnamewords];
  packtext(name.data(), n, packed, flowlabelnamewords);
  // Looked up once before the loop, so the records of all the bricks share one table entry.
  const hxint entry = flowlabelentry(packed, flowlabelsubdomain);
  for (const hxint b : esetkindmembers(set, ekind::brick8)) {
    const hxint rec[10] = {b, entry, 0, 0, 0, 0, nckind::subdomain, 0, 0, 0};
    put(rec);
    flowlabelcount(entry, 1);
  }
}

void chz(hxint set) {
  hxint mat = 0;
  if (!readintval(" material number:", mat)) return;
  if (esetnonein(set, {ekind::shell4}, "shell") || mesh.nshell4 < 1) return;
  for (const hxint s : esetkindmembers(set, ekind::shell4)) {
    // All four edges of shell s.
    const hxint rec[10] = {0, s, mat, 1, 0, 0, nckind::onshell, 0, 0, 0};
    put(rec);
    // Counted on top of the nnodecond that put raises: three shells add 3 to both counts.
    meshadd(&Meshcounts::nchz);
  }
}

}  // namespace

std::vector<hxint> esetkindmembers(hxint set, hxint k) {
  // The tree of kind k alone is walked.
  const std::vector<hxint> entries = esetentries(set, k);
  std::vector<hxint> list(entries.size());
  for (std::size_t q = 0; q < entries.size(); ++q) list[q] = setkey(esetentryword(entries[q], 1));
  return list;
}

bool esetnonein(hxint set, std::initializer_list<hxint> kinds, std::string_view what) {
  hxint counts[esetkinds] = {};
  esetcount(set, counts);
  // Kinds start at 1 and counts at 0, so kind 2 reads counts[1]; a kind outside 1 to esetkinds is
  // skipped, and an empty list of kinds gives the warning and true.
  for (const hxint k : kinds)
    if (k >= 1 && k <= esetkinds && counts[k - 1] > 0) return false;
  putmsgtext(what.empty() ? std::string(" warning - no elements found in the set")
                          : " warning - no " + std::string(what) + " elements found in the set");
  return true;
}

void subdomcmd(std::string_view name8, hxint mode) {
  hxint set = 0;
  (void)esetnamed(name8);
  esetfind(name8, set);
  // Any mode other than 1 runs chz.
  if (mode == 1) cfxsd(set);
  else chz(set);
}

}  // namespace hx
