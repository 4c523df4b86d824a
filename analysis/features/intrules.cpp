// Integration rules: see intrules.h.
#include "analysis/features/intrules.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// The rule number of the prompt read; false at the end of input or for a
// number past the largest, refused before anything changes. Every live
// record of chain a with that number is superseded at once, whatever the
// rest of the command does.
bool rulenumber(hxint a, std::string_view prompt, hxint& n) {
  double r = 0.0;
  if (readreal(prompt, r, n) != Status::ok) return false;
  if (!(r <= static_cast<double>(intrulenumbermax))) {
    inputerrtext(" error - integration rule number too large");
    return false;
  }
  const hxint len = walen(a);
  if (len < 1) return true;
  const std::vector<Ruleentry> rules =
      ruleentries(std::span<const std::int64_t>(wordptr(wabase(a)), static_cast<std::size_t>(len)), a == wa::shellintrule);
  for (const Ruleentry& e : rules) {
    if (e.number == unsetreal || std::trunc(e.number + 0.5) != static_cast<double>(n)) continue;
    wasetreal(a, e.before - 2, unsetreal);
    putmsgtext(" warning - ignoring previous definition of integration rule");
  }
  return true;
}

enum class Listend { stored, refused, ended };

// The point list of a rule: s, t and weight of each point to ";". Points
// past the most a rule stores are read, not kept, and refuse the list.
Listend rulepoints(std::vector<double>& pts, hxint& k) {
  k = 0;
  for (;;) {
    Status st = Status::ok;
    const bool term = peekterm(" s-coordinate or ; :", st);
    if (st != Status::ok) return Listend::ended;
    if (term) break;
    ++k;
    double p[3];
    if (!readrealvals({" s-coordinate :", " t-coordinate :", " weight factor :"}, p)) return Listend::ended;
    if (k <= rulepointsmax) pts.insert(pts.end(), p, p + 3);
  }
  char w[8];
  if (readword(" ; :", w) != Status::ok) return Listend::ended;
  if (!wordis(w, ";")) {
    inputerrtext(" error - illegal list terminator");
    return Listend::refused;
  }
  if (k > rulepointsmax) {
    inputerrtext(" error - too many items in the list");
    return Listend::refused;
  }
  return Listend::stored;
}

// A record appended to chain a: the terminating link becomes the link to
// the new terminator after the record's words.
void appendrule(hxint a, double number, double count, double third, const std::vector<double>& pts) {
  if (walen(a) < 1) {
    waensure(a, 1);
    wasetreal(a, 1, -1.0);
  }
  const hxint at = walen(a), r = static_cast<hxint>(pts.size());
  wagrow(a, r + 4);
  wasetreal(a, at, static_cast<double>(at + r + 3));
  wasetreal(a, at + 1, number);
  wasetreal(a, at + 2, count);
  wasetreal(a, at + 3, third);
  for (hxint q = 0; q < r; ++q) wasetreal(a, at + 4 + q, pts[static_cast<std::size_t>(q)]);
  wasetreal(a, at + r + 4, -1.0);
}

void raise(hxint& to, hxint v) { to = std::max(to, v); }

}  // namespace

void bindcmd() {
  hxint n = 0, i = 0;
  if (!rulenumber(wa::beamintrule, " Beam Integration Rule Number:", n)) return;
  double area = 0.0;
  if (readreal(" Relative Area Of Cross Section:", area, i) != Status::ok) return;
  if (!(area > 0.0)) return inputerrtext(" error - relative area must be positive");
  std::vector<double> pts;
  hxint k = 0;
  const Listend e = rulepoints(pts, k);
  if (e == Listend::ended) return;
  if (e == Listend::stored) appendrule(wa::beamintrule, static_cast<double>(n), static_cast<double>(k), area, pts);
  raise(analysis::intrulemax.beamrule, n);
  raise(analysis::intrulemax.beampoints, k);
}

void sindcmd() {
  hxint n = 0;
  if (!rulenumber(wa::shellintrule, " Shell Integration Rule Number:", n)) return;
  char w[8];
  if (readword(" Equal Spacing (y or n) :", w) != Status::ok) return;
  hxint k = 0;
  if (wordis(w, "y")) {
    double r = 0.0;
    if (readreal(" Number Of Integration Points:", r, k) != Status::ok) return;
    appendrule(wa::shellintrule, static_cast<double>(n), static_cast<double>(k), 1.0, {});
  } else if (wordis(w, "n")) {
    std::vector<double> pts;
    const Listend e = rulepoints(pts, k);
    if (e == Listend::ended) return;
    if (e == Listend::stored) appendrule(wa::shellintrule, static_cast<double>(n), static_cast<double>(k), 0.0, pts);
  } else {
    return inputerrtext(" error - illegal spacing option");
  }
  raise(analysis::intrulemax.shellrule, n);
  raise(analysis::intrulemax.shellpoints, k);
}

void intruleadd(bool shell, hxint number, hxint count, double third, const std::vector<double>& pts) {
  appendrule(shell ? wa::shellintrule : wa::beamintrule, static_cast<double>(number), static_cast<double>(count),
             third, pts);
  Intrulemax& m = analysis::intrulemax;
  raise(shell ? m.shellrule : m.beamrule, number);
  raise(shell ? m.shellpoints : m.beampoints, count);
}

void intrulemaxrestore(const Intrulemax& m) { analysis::intrulemax = m; }

void intrulesreset() { analysis::intrulemax = Intrulemax{}; }

}  // namespace hx
