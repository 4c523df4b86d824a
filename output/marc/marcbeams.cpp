// The MARC beams: see marcbeams.h.
#include "output/marc/marcbeams.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/beamrecs.h"
#include "output/cardtext.h"
#include "output/marc/marcdeck.h"
#include "output/realint.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// Writes 2-node beams in three steps: section definitions, element connectivity and property sets.
// beamis classifies a record, and eachbeam applies that test to the records in order, so the beam
// list, the connectivity and the left-out query agree on which beams are written. marcbeamsect
// returns the number each section received in the deck, 0 for none, and both marcbeamconn and
// marcbeamgeom rely on it. Element numbers are built separately in those two, so the list order
// and the starting count must match between them.
constexpr hxint types[8] = {13, 14, 25, 31, 52, 76, 79, 98};

// These codes describe their shape by point data, written segment by segment; codes 6, 7 and 10
// use a few section words instead.
bool thinwalled(hxint c) { return c == 3 || c == 4 || c == 5 || c == 8 || c == 9; }
bool unset(double v) { return v == unsetreal; }

// The card of the section fields.
constexpr std::string_view sect = "BEAM SECT";

// What the beam writers make of a beam record.
enum class Beamis { nonodes, nosection, illegal, written };

// What 2-node beam record r is, its words into m.
Beamis beamis(const Mergedmesh& mesh, hxint r, Marcbeam& m) {
  // The fields are filled in stages: a record rejected early never gets its merged ends or its
  // section code, so only a written beam has all of them.
  const Beamrec b = beamrec(mesh, 2, r);
  m.rec = r;
  m.mat = b.i(4);
  m.sect = b.i(22);
  m.first = b.i(1);
  m.onode = b.i(3) > 0 ? b.i(3) : 0;
  for (int k = 0; k < 3; ++k) m.orient[k] = b.r(18 + k);
  // A record without a positive material is classed with those lacking an end node.
  if (b.i(1) == 0 || b.i(2) == 0 || m.mat <= 0) return Beamis::nonodes;
  m.a = mesh.nodes.merged(b.i(1));
  m.b = mesh.nodes.merged(b.i(2));
  if (m.sect < 1 || m.sect > mesh.nbeamsections) return Beamis::nosection;
  m.code = marcsectcode(mesh, m.sect);
  return marcbeamtype(m.code) == 0 ? Beamis::illegal : Beamis::written;
}

// Calls f(what, beam) for each 2-node beam record in order.
template <class F>
void eachbeam(const Mergedmesh& mesh, F&& f) {
  // A failed deck ends the walk early, so the callback may see only the leading records.
  for (hxint r = 1; r <= mesh.counts.nbeam2 && deckstate.failed == 0; ++r) {
    Marcbeam m;
    const Beamis what = beamis(mesh, r, m);
    f(what, m);
  }
}

// The numbers written 16 to a line, each line followed by another ending " c".
void lines16(const std::vector<hxint>& v) {
  // The 25 counts of a full section take two lines, 16 with the continuation mark and 9 without;
  // exactly 16 numbers need no mark.
  for (std::size_t k = 0; k < v.size() && deckstate.failed == 0; k += 16) {
    const std::string line = marcints5(v.data() + k, std::min<std::size_t>(16, v.size() - k));
    deckput(k + 16 < v.size() ? line + " c" : line);
  }
}

// The three values and the orientation of a beam's property set.
struct Beamvalues {
  hxint code = 0;
  double v[6] = {};
  bool operator==(const Beamvalues& o) const {
    if (code != o.code) return false;
    // The comparison is exact, so values that differ in the last bit make separate sets, and a NaN
    // matches nothing, not even itself.
    for (int k = 0; k < 6; ++k)
      if (!(v[k] == o.v[k])) return false;
    return true;
  }
};

// Needs a beam classed as written, whose section number is within the table, because it indexes
// sectnums without a check.
Beamvalues valuesof(const Mergedmesh& mesh, const Marcbeam& b, const std::vector<hxint>& sectnums,
                    const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z) {
  Beamvalues out;
  out.code = b.code;
  double* o = out.v + 3;
  for (int k = 0; k < 3; ++k) o[k] = b.orient[k];
  // One unset component discards the record's whole orientation in favour of the orientation
  // node's coordinates; without a usable node all three stay unset and are written blank.
  if (unset(o[0]) || unset(o[1]) || unset(o[2])) {
    const auto i = static_cast<std::size_t>(b.onode - 1);
    const bool have = b.onode >= 1 && i < x.size() && i < y.size() && i < z.size();
    o[0] = have ? x[i] : unsetreal;
    o[1] = have ? y[i] : unsetreal;
    o[2] = have ? z[i] : unsetreal;
  }
  // MARC takes the fourth to sixth fields as a vector, which with the
  // beam's axis spans its local x-z plane: the point less the first end.
  if (!unset(o[0]) && !unset(o[1]) && !unset(o[2])) {
    // Coordinates are indexed by the beam's own first node number, not the merged one. A point at
    // (0,0,10) with the first end at (0,0,4) gives (0,0,6).
    const auto i = static_cast<std::size_t>(b.first - 1);
    if (b.first >= 1 && i < x.size() && i < y.size() && i < z.size()) {
      o[0] -= x[i];
      o[1] -= y[i];
      o[2] -= z[i];
    } else {
      o[0] = o[1] = o[2] = unsetreal;
    }
  }
  auto w = [&](hxint k) { return mesh.beamsection(b.sect, k); };
  auto pos = [](double v) { return v > 0.0 ? v : 0.0; };
  const double number = static_cast<double>(sectnums[static_cast<std::size_t>(b.sect - 1)]);
  double* v = out.v;
  // By default the set refers to the section by its number in the deck; the branches below replace
  // that with dimensions.
  v[0] = 0.0;
  v[1] = number;
  v[2] = 0.0;
  const hxint c = b.code;
  if ((c == 4 || c == 5 || c == 8) && w(21) < 0.0 && w(65) > 0.0) {
    v[0] = w(65);
    v[1] = pos(w(73));
  } else if (c == 6 && unset(w(32)) && unset(w(24)) && unset(w(26)) && unset(w(28)) && unset(w(37)) && unset(w(38))) {
    v[0] = pos(w(65));
    v[1] = pos(w(73));
    v[2] = pos(w(86));
    // A positive third value drops the orientation computed above, leaving its three fields blank.
    if (v[2] > 0.0) o[0] = o[1] = o[2] = unsetreal;
  } else if ((c == 7 || c == 10) && unset(w(28)) && unset(w(37)) && unset(w(38))) {
    // The first word of each pair decides alone whether the mean is taken: 2 and 4 give 3, while a
    // negative first word gives 0.
    v[0] = w(32) >= 0.0 ? 0.5 * (w(32) + w(33)) : 0.0;
    v[1] = w(24) >= 0.0 ? 0.5 * (w(24) + w(25)) : 0.0;
    v[2] = w(26) >= 0.0 ? 0.5 * (w(26) + w(27)) : 0.0;
  }
  return out;
}

}  // namespace

// A word that does not convert to an integer gives code 0, which has no element type and so makes
// the beam illegal.
hxint marcsectcode(const Mergedmesh& mesh, hxint s) { return realtoint(mesh.beamsection(s, 57)).value_or(0); }

// Code 3 gives type 13 and code 10 gives type 98; the 0 returned outside that range is what beamis
// tests for.
hxint marcbeamtype(hxint c) { return c >= 3 && c <= 10 ? types[c - 3] : 0; }

std::vector<Marcbeam> marcbeamsof(const Mergedmesh& mesh) {
  std::vector<Marcbeam> out;
  eachbeam(mesh, [&](Beamis what, const Marcbeam& b) {
    if (what == Beamis::written) out.push_back(b);
  });
  return out;
}

// Must follow the same test as the writers, or a beam could be both written and reported as left
// out. The filled record is scratch here.
bool marcbeamleft(const Leftelem& e) {
  Marcbeam m;
  return e.kind == Leftkind::beam3 || (e.kind == Leftkind::beam2 && beamis(e.mesh, e.record, m) != Beamis::written);
}

// Numbers run over the sections actually written: if the second of three has nothing to write, the
// result is 1, 0, 2. The table is full length even when there are no beams.
std::vector<hxint> marcbeamsect(const Mergedmesh& mesh) {
  std::vector<hxint> nums(static_cast<std::size_t>(std::max<hxint>(mesh.nbeamsections, 0)), 0);
  if (mesh.counts.nbeam2 <= 0) return nums;
  hxint s = 0;
  Badvalues bad;
  auto head = [&](hxint i) {
    nums[static_cast<std::size_t>(i - 1)] = ++s;
    if (s == 1) deckput("BEAM SECT ");
  };
  for (hxint i = 1; i <= mesh.nbeamsections && deckstate.failed == 0; ++i) {
    const hxint c = marcsectcode(mesh, i);
    auto w = [&](hxint k) { return mesh.beamsection(i, k); };
    const std::string name = "MARC El " + std::to_string(marcbeamtype(c));
    if (thinwalled(c) && w(21) >= 0.0) {
      head(i);
      deckput(name);
      // A position past the point data reads unset values (and cannot
      // overflow the word number).
      const hxint at = std::min<hxint>(realtoint(w(21)).value_or(0), static_cast<hxint>(mesh.beamsectiondata.size()));
      auto pt = [&](hxint off, hxint k) { return mesh.beamsectiondatum(at + off + k); };
      // 1 to 25 points (the layout's room), so 0 to 24 segments.
      const hxint n = std::clamp<hxint>(bad.take(w(20)).value_or(0), 1, 25) - 1;
      std::vector<hxint> counts{n};
      for (hxint k = 1; k <= n; ++k) {
        const std::optional<hxint> dv = bad.take(pt(275, k));
        // The limits are what fits a five-column field; a value outside them is written as 0 and
        // counted for the report.
        counts.push_back(dv && *dv >= -9999 && *dv <= 99999 ? *dv : 0);
        if (dv && (*dv < -9999 || *dv > 99999)) ++bad.count;
      }
      lines16(counts);
      for (hxint k = 1; k <= n && deckstate.failed == 0; ++k) {
        auto f = [&](hxint off, hxint j) { return marcreal(pt(off, j), sect); };
        // Offsets 0 and 25 are read at k and again at k + 1, so neighbouring segments share a
        // point. The limit of 24 segments keeps k + 1 inside its block of 25.
        deckput(f(0, k) + f(25, k) + f(175, k) + f(200, k) + f(0, k + 1) + f(25, k + 1) + f(225, k) + f(250, k));
        deckput(f(100, k) + f(50, k) + f(75, k));
      }
    } else if (c == 6 || c == 7 || c == 10) {
      auto mean = [&](hxint k) { return unset(w(k)) ? std::string(10, ' ') : marcreal(0.5 * (w(k) + w(k + 1)), sect); };
      auto one = [&](hxint k) { return unset(w(k)) ? std::string(10, ' ') : marcreal(w(k), sect); };
      const std::string fields = mean(32) + mean(24) + mean(26) + mean(28) + one(37) + one(38);
      // Six blank fields mean there is nothing to define; leaving before head() keeps the section
      // at 0 and uses up no number.
      if (fields == std::string(60, ' ')) continue;
      head(i);
      std::string line = name;
      line.resize(10, ' ');
      deckput(line + "    0" + fields);
    }
  }
  if (s > 0) deckput("LAST      ");
  bad.report("beam sections");
  return nums;
}

// On entry elemcount must hold the elements already numbered; marcbeamgeom needs that same value
// as its start.
void marcbeamconn(const Mergedmesh& mesh, const std::vector<Marcbeam>&, const std::vector<hxint>& sectnums,
                  hxint& elemcount) {
  if (mesh.counts.nbeam2 <= 0) return;
  Warnlimit w;
  hxint n = 0, r = 0;
  const hxint off = idoffsets.nodes;
  eachbeam(mesh, [&](Beamis what, const Marcbeam& b) {
    const hxint a = b.a + off, bb = b.b + off;
    const std::string ends = warnnode(b.a, a, 8) + " to " + warnnode(b.b, bb, 8);
    switch (what) {
      case Beamis::nonodes: ++n; return;
      case Beamis::nosection:
        w.warn(" warning - beam nodes " + ends + " - cross section not selected");
        return;
      case Beamis::illegal:
        w.warn(" warning - beam nodes " + ends + " - illegal cross section");
        return;
      case Beamis::written: break;
    }
    auto s = [&](hxint k) { return mesh.beamsection(b.sect, k); };
    const hxint c = b.code;
    if (sectnums[static_cast<std::size_t>(b.sect - 1)] < 1) {
      // Mirrors the sources valuesof can use: codes 3 and 9 have no direct dimensions there, so
      // without a section number they have nothing. Such a beam is counted but its element line is
      // still written.
      const bool none = c == 3 || c == 9 ||
                        ((c == 4 || c == 5 || c == 8) && s(21) < 0.0 && !(s(65) > 0.0)) ||
                        (c == 6 && unset(s(32)) && unset(s(24)) && unset(s(26)) && unset(s(65)) && unset(s(73))) ||
                        ((c == 7 || c == 10) && unset(s(32)) && unset(s(24)) && unset(s(26)));
      if (none) ++r;
    }
    // The count rises only here, after the rejected beams have returned, so they leave no gap in
    // the numbering.
    const hxint line[4] = {idoffsets.bricks + ++elemcount, marcbeamtype(c), a, bb};
    deckput(marcints5(line, 4));
  });
  if (r > 0) putmsgtext("  " + msgi(r, 8) + " beams do not reference a cross section");
  if (n > 0) putmsgtext(" found a total of " + msgi(n, 8) + " beams without specified nodes");
  if (n + w.count() > 0) putmsgtext(" found a total of " + msgi(n + w.count(), 8) + " beam warning conditions" + w.notprinted());
}

void marcbeamgeom(const Mergedmesh& mesh, const std::vector<Marcbeam>& beams, const std::vector<hxint>& sectnums,
                  const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z, hxint start) {
  // The property sets in order of first appearance, each with its members'
  // element numbers.
  std::vector<Beamvalues> sets;
  // Runs parallel to sets, entry for entry.
  std::vector<std::vector<hxint>> members;
  for (std::size_t i = 0; i < beams.size(); ++i) {
    const Beamvalues v = valuesof(mesh, beams[i], sectnums, x, y, z);
    std::size_t k = 0;
    while (k < sets.size() && !(sets[k] == v)) ++k;
    if (k == sets.size()) {
      sets.push_back(v);
      members.emplace_back();
    }
    // The position in the list stands for the element count. With start 10, no brick offset and
    // beams of sets A, B, A, set A holds 11 and 13 and set B holds 12.
    members[k].push_back(idoffsets.bricks + start + static_cast<hxint>(i) + 1);
  }
  if (sets.empty()) return;
  deckput("GEOMETRY");
  deckput(fmti(static_cast<hxint>(sets.size()), 5));
  for (std::size_t k = 0; k < sets.size() && deckstate.failed == 0; ++k) {
    std::string line;
    // Only the orientation fields may be blank; the first three are written even when 0.
    for (int q = 0; q < 6; ++q) line += q >= 3 && unset(sets[k].v[q]) ? std::string(10, ' ') : marcreal(sets[k].v[q], "GEOMETRY");
    deckput(line);
    // The negated count, then the members: each number and a blank.
    std::string text;
    auto add = [&](hxint v) {
      text += std::to_string(v) + " ";
      // The line is flushed after a whole number is added, so no number is split, though a line
      // can run somewhat past 72 characters.
      if (text.size() >= 72) {
        deckput(text);
        text.clear();
      }
    };
    add(-static_cast<hxint>(members[k].size()));
    for (const hxint e : members[k]) add(e);
    // The check avoids a blank line when the last member has just flushed the text.
    if (!text.empty()) deckput(text);
  }
}

}  // namespace hx
