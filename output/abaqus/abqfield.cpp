// The ABAQUS temperature field of "te" and "tepro": see abqfield.h.
#include "output/abaqus/abqfield.h"

#include <bit>
#include <map>
#include <tuple>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/abaqus/abqsteps.h"
#include "output/cardtext.h"
#include "output/condsleft.h"
#include "output/lsdyna/thermcards.h"

namespace hx {

// Collects the model's temperatures into one Abqfield, which the two writers below turn into
// cards. Constant values go to temps and curve-driven ones to profiles, where nodes of equal
// scale, base and curve share an entry. An amplitude is tied to its temperature cards only by its
// position in profiles, so that order must stay unchanged between abqfieldamplitudes and
// abqfieldtemps. Nodes are held as deck indices, and the node offset is added only when a card is
// written.
Abqfield abqfield(const Abqdeck& d) {
  Abqfield f;
  const Mergedmesh& mesh = d.mesh;
  if (mesh.temperatures) {
    const Parttemps parts(mesh);
    hxint rec[10];
    for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
      mesh.nodecond(r, rec);
      if (rec[Ncw::kind] != nckind::tempnode || rec[1] != 0 || !parts.tecondition(rec)) continue;
      const hxint k = d.index(rec[Ncw::node]);
      if (k > 0) f.temps.emplace_back(k, std::bit_cast<double>(rec[5]));
    }
  }
  if (!mesh.tempprofiles) return f;
  const Tempprofiles p = tempprofiles(mesh);
  Warnlimit warned;
  for (const Tempprofiles::Event& e : p.events)
    if (e.reset)
      warned.warn(" warning - node " + msgi(e.node, 6) + " temp. load curve reset from " + msgi(e.from, 6) + " to " +
                  msgi(e.to, 6));
  std::map<std::tuple<double, double, hxint>, std::size_t> found;
  hxint undefined = 0;
  for (std::size_t q = 0; q < p.ts.size(); ++q) {
    // Here q is a merged number less one, so deckindex is read directly; d.index would take a node
    // index instead. A scale and base both zero give no entry.
    if (p.ts[q] == 0.0 && p.tb[q] == 0.0) continue;
    const hxint k = q < d.deckindex.size() ? d.deckindex[q] : 0;
    if (k <= 0) continue;
    const hxint c = p.curve[q];
    // No curve: the scale holds at every time, never the model's curve 1.
    if (c == 0) {
      f.temps.emplace_back(k, p.tb[q] + p.ts[q]);
      ++f.steady;
      continue;
    }
    // The range test must come before the read of the curve's words. A curve that passes has at
    // least one point, so its amplitude gets a data line.
    if (c < 1 || c > mesh.curves.count || mesh.curves.word(c, Lcw::points) < 1) {
      ++undefined;
      continue;
    }
    // The size is taken before the push, so a new key maps to the slot filled next: the first key
    // gets 0, a second 1, and a repeat of the first finds 0 again.
    const auto [at, added] = found.try_emplace({p.ts[q], p.tb[q], c}, f.profiles.size());
    if (added) f.profiles.push_back({p.ts[q], p.tb[q], c, {}});
    f.profiles[at->second].nodes.push_back(k);
  }
  if (undefined > 0)
    putmsgtext(" warning - " + std::to_string(undefined) +
               " temperature profiles (tepro) on load curves of no points are left out");
  if (warned.count() > 0)
    warned.closeline(" warning - there were " + msgi(warned.count(), 6) + " warnings for the temperature profiles");
  return f;
}

std::string abqprofilename(std::size_t n) { return "TPRO" + std::to_string(n + 1); }

void abqfieldamplitudes(const Abqdeck& d, const Abqfield& f) {
  if (f.empty()) return;
  if (!abqstressstep(d)) {
    // Profiles of no curve sit in temps but are reported as tepro: 5 temps with 2 steady, and 3
    // nodes in profiles, give 3 te and 5 tepro.
    std::size_t profiled = f.steady;
    for (const Abqfield::Profile& p : f.profiles) profiled += p.nodes.size();
    // Each kind the model gives named, none that it does not.
    std::string what;
    if (f.temps.size() > f.steady) what = std::to_string(f.temps.size() - f.steady) + " nodal temperatures (te)";
    if (profiled > 0) what += (what.empty() ? "" : " and ") + std::to_string(profiled) + " nodal temperature profiles (tepro)";
    putmsgtext(" warning - the ABAQUS deck has no stress step for " + what + ": left out");
    return;
  }
  const Mergedcurves& c = d.mesh.curves;
  for (std::size_t n = 0; n < f.profiles.size(); ++n) {
    const Abqfield::Profile& p = f.profiles[n];
    abqcard("*AMPLITUDE,NAME=" + abqprofilename(n));
    const hxint start = c.word(p.curve, Lcw::start), points = c.word(p.curve, Lcw::points);
    // The profile's temperature at each point of its curve, four pairs a
    // line: the curve is linear between its points, and so is the profile.
    std::string line;
    for (hxint k = 0; k < points; ++k) {
      if (!line.empty()) line += ',';
      // With base 20 and scale 100, an ordinate of 0.5 is written as 70.
      line += abqreal9(c.point(start + 2 * k)) + ',' + abqreal9(p.base + p.scale * c.point(start + 2 * k + 1));
      // Six points make a line of four pairs and one of two.
      if (k % 4 == 3 || k + 1 == points) {
        abqcard(line);
        line.clear();
      }
    }
  }
}

void abqfieldtemps(const Abqfield& f) {
  if (!f.temps.empty()) {
    abqcard("*TEMPERATURE");
    for (const auto& [k, t] : f.temps) abqcard(abqint(k + idoffsets.nodes, 10) + ',' + abqreal10(t));
  }
  for (std::size_t n = 0; n < f.profiles.size(); ++n) {
    abqcard("*TEMPERATURE,AMPLITUDE=" + abqprofilename(n));
    // The amplitude already holds full temperatures, so the magnitude it multiplies must be 1.0.
    for (const hxint k : f.profiles[n].nodes) abqcard(abqint(k + idoffsets.nodes, 10) + ",1.0");
  }
}

}  // namespace hx
