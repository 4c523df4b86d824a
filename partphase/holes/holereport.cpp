// The report of the "hole" commands: see holereport.h.
#include "partphase/holes/holereport.h"

#include <string>

#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "part/precstore.h"
#include "partphase/holes/holemark.h"

namespace hx {

namespace {

// 1 the command's piece is in a hole group, 0 it is left without one, -1
// the command has no piece.
int tableentry(hxint seq) {
  // The first piece with the command's number decides; a later piece with the same number is not
  // looked at.
  for (const Holepiece& p : holestate.pieces)
    if (p.seq == seq) return p.group > 0 ? 1 : 0;
  return -1;
}

std::string reals(const Precrec& r, Rword first) {
  std::string s;
  // Each number brings its own leading blank, so the callers' labels end without one.
  for (int w = 0; w < 3; ++w) s += " " + fmtpe(r[first + w], 13, 6);
  return s;
}

}  // namespace

hxint faceprojlookup(const hxint region[6]) {
  int d = -1;
  // The first flat direction wins: region 1 3 2 to 5 3 6 gives d = 1, and one flat in both i and j
  // is matched only against projections flat in i.
  for (int q = 0; q < 3 && d < 0; ++q)
    if (region[q] == region[q + 3]) d = q;
  if (d < 0) return -1;
  const Precbufkeep keep;
  hxint found = -1;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::surfproj)) {
    hxint r[6];
    pbregion(r);
    if (r[d] != r[d + 3] || r[d] != region[d]) continue;
    bool holds = true;
    // Equal bounds count as inside: a region running 2 to 4 lies in a projection of 1 to 4, but
    // not in one of 3 to 5.
    for (int q = 0; q < 3; ++q) holds = holds && r[q] <= region[q] && region[q + 3] <= r[q + 3];
    // The walk goes on after a match, so a later record replaces an earlier one.
    if (holds) found = pb(Sfw::sd);
  }
  return found;
}

void holereport() {
  Warnlimit failed;
  for (const Precitem item : precwalk(Plist::holes)) {
    const Precrec r;
    const int entry = tableentry(item.number);
    if (entry == 1) continue;
    hxint region[6];
    for (int w = 0; w < 6; ++w) region[w] = r[Regionw::i1 + w];
    // Only a command without a piece is looked up; a region flat in no direction also gives -1 and
    // is reported.
    if (entry == -1 && faceprojlookup(region) != -1) continue;
    // Taken once per command, before its lines are put together, so the limit counts commands and
    // not lines.
    if (!failed.take()) continue;
    std::string line = " warning - cylindrical hole in region ";
    for (int w = 0; w < 6; ++w) line += fmti(region[w], 5);
    failed.say(line);
    failed.say("  with axis through the point" + reals(r, Holew::point));
    failed.say("          in the direction of" + reals(r, Holew::axis));
    failed.say("  with inner and outer radii of " + fmtpe(r[Holew::inner], 13, 6) + " and " +
               fmtpe(r[Holew::radius], 13, 6));
    // Only 0 and -1 get this far, so the second text belongs to the command without a piece.
    failed.say(entry == 0 ? "  failed because region does not contain required space for the hole."
                          : "  failed because the specified face of the mesh is not projected");
  }
  if (failed.over())
    failed.say("There were " + fmti(failed.count(), 6) + " hole commands ignored due to errors" + failed.notprinted() + ".");
}

}  // namespace hx
