// The sets a NASTRAN case control selects: see nasselect.h.
#include "output/nastran/nasselect.h"

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <string>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/faceconds.h"
#include "output/nastran/nascard.h"
#include "output/nastran/nasdyncards.h"
#include "output/nastran/nasloads.h"
#include "output/nastran/nasmpc.h"
#include "output/nastran/nasspc.h"
#include "output/nastran/nastherm.h"
#include "output/writers.h"

namespace hx {

namespace {

// An enforced displacement ("fd"): NASTRAN's SPC cards of the value,
// NE/NASTRAN's SPCD cards of it and SPC cards of its components.
constexpr hxint spckind = 1;

// One set of a kind is selected as it stands; several through a combining
// card of the SID after every one the kind takes (top).
void combine(std::vector<hxint> sets, hxint top, hxint& sid, std::vector<hxint>& combined) {
  std::sort(sets.begin(), sets.end());
  sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
  if (sets.empty()) return;
  if (sets.size() == 1) {
    sid = sets.front();
    return;
  }
  sid = std::max(top, sets.back()) + 1;
  combined = std::move(sets);
}

// One line of the case control: text and a number in w columns (none
// where the number names no set).
void caseselect(std::string_view text, hxint n, int w = 8, const char* field = "the set number") {
  if (n <= 0) return;
  char buf[32];
  std::copy(text.begin(), text.end(), buf);
  std::string_view name = text;
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  char* p = nasint(buf + text.size(), n, w, field, "the " + std::string(name) + " lines");
  deckput(std::string_view(buf, static_cast<std::size_t>(p - buf)));
}

// The sets of the other loads that a subcase of the forces and pressures
// does not select, each once, by the kind first met.
void otherloads(std::vector<Nassubcase>& subcases, const std::map<hxint, const char*>& others) {
  for (const auto& [set, kind] : others)
    if (std::none_of(subcases.begin(), subcases.end(), [&](const Nassubcase& c) { return c.set == set; }))
      subcases.push_back({set, kind});
}

// The other sets of initial conditions or temperatures, named as those that
// take a selection of a subcase of their own.
void unselected(const char* what, const char* word, hxint chosen, const std::vector<hxint>& sets) {
  if (sets.size() <= 1) return;
  std::string others;
  for (std::size_t k = 1; k < sets.size(); ++k) others += (k > 1 ? ", " : "") + std::to_string(sets[k]);
  putmsgtext(std::string(" warning - the case control selects the ") + what + " set " + std::to_string(chosen) +
             " (" + word + "): " + (sets.size() == 2 ? "set " + others + " takes" : "sets " + others + " take") +
             (word[0] == 'I' ? " an " : " a ") + word + " of a subcase of its own");
}

void combining(const char* name, hxint sid, const std::vector<hxint>& sets) {
  if (sets.empty()) return;
  Nascard card;
  Nascardfill f(card, name);
  f.add(sid);
  for (const hxint s : sets) f.add(s);
  f.end();
}

}  // namespace

Nasselect nasselect(const Nasdeck& d, hxint sidbase, const Nasloadform& form) {
  const Mergedmesh& mesh = deckmesh();
  Nasselect sel;
  // The single-point constraints: the SPC cards' sets, then those of the
  // SPC1 cards (a set of several freedom patterns by its patterns' own
  // sets, since an SPCADD takes no other SPCADD).
  // The load sets with them: the forces', then those of the loads that a
  // card writes only where it has a value (a moment, an enforced motion).
  std::vector<hxint> spc;
  std::set<hxint> given, forces;
  std::map<hxint, const char*> others;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    const hxint kind = rec[Ncw::kind], set = rec[1];
    if (set < 1) continue;
    // (A motion of no direction has no card: its set is none.)
    const bool motion = kind == spckind && nasmotion(rec).direction;
    if (motion) spc.push_back(set);
    if (motion || kind == nckind::setcons) given.insert(set);
    if (kind == nckind::force) forces.insert(set);
    if (kind != nckind::moment && !(form.spcd && kind == spckind)) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    if (m < 1 || m > d.nout) continue;
    // A moment of a component not 0, a motion of a direction (its SPCD
    // cards written at 0 as well).
    bool card = false;
    if (kind == nckind::moment) {
      const double scale = std::bit_cast<double>(rec[5]);
      for (int a = 0; a < 3; ++a) card = card || scale * std::bit_cast<double>(rec[2 + a]) != 0.0;
    } else {
      card = nasmotion(rec).direction;
    }
    if (card) others.emplace(set, kind == nckind::moment ? "MOMENT" : "SPCD");
  }
  hxint top = sidbase;
  nastspc1(d, top, &spc);
  std::erase_if(spc, [](hxint s) { return s < 1; });
  // One set given is selected as it stands, its own SPCADD and all.
  if (given.size() == 1 && !spc.empty()) sel.spc = *given.begin();
  else combine(spc, top, sel.spc, sel.spcsets);
  // The multipoint constraints, every set of them written.
  std::vector<hxint> taken;
  hxint setcount = 0;
  Mpcwrites w{false, {}};
  nastmpce(d, taken, w);
  nastmpc(d, taken, setcount, w);
  combine(w.sids, taken.empty() ? 0 : *std::max_element(taken.begin(), taken.end()), sel.mpc, sel.mpcsets);
  sel.icsets = nasticsets(mesh);
  if (!sel.icsets.empty()) sel.ic = sel.icsets.front();
  sel.tempsets = form.tempsets;
  if (!sel.tempsets.empty()) sel.temp = sel.tempsets.front();
  sel.deformsets = form.deformsets;
  if (!sel.deformsets.empty()) sel.deform = sel.deformsets.front();
  // The pressures' load sets.
  std::set<hxint> pressures;
  forfaceconds(mesh, [&](const Facecond& c) {
    if (c.kind() == fc4pressure && c.w[Fc4w::kind] >= 1) pressures.insert(c.w[Fc4w::kind]);
  });
  // The face sets' PLOAD4 cards, of the loads that have a face of the deck.
  if (form.facesets)
    for (const hxint s : naspload4setsets(d)) others.emplace(s, "PLOAD4");
  // The gravity loads of "nastopts" and "nenstopt", under their IDs.
  for (const hxint g : nastgravsets(mesh)) others.emplace(g, "GRAV");
  for (const hxint f : forces) sel.subcases.push_back({f, "FORCE"});
  for (const hxint p : pressures) sel.subcases.push_back({p, "PLOAD"});
  otherloads(sel.subcases, others);
  return sel;
}

void nasselectcase(const Nasselect& s) {
  caseselect("SPC=", s.spc);
  caseselect("MPC=", s.mpc);
  caseselect("IC=", s.ic);
  caseselect("TEMP(LOAD)=", s.temp);
  caseselect("DEFORM=", s.deform);
  hxint n = 0;
  for (const Nassubcase& c : s.subcases) {
    caseselect("SUBCASE ", ++n, 4, "the subcase number");
    deckput("SUBTITLE=" + std::string(c.kind) + ", LOADCASE " + fmti(n, 4) + " SET " + fmti(c.set, 8));
    caseselect("LOAD=", c.set);
  }
}

void nasselectcards(const Nasselect& s) {
  combining("SPCADD", s.spc, s.spcsets);
  combining("MPCADD", s.mpc, s.mpcsets);
  unselected("initial conditions of TIC", "IC=", s.ic, s.icsets);
  unselected("temperatures of TEMP", "TEMP(LOAD)=", s.temp, s.tempsets);
  unselected("deformations of DEFORM", "DEFORM=", s.deform, s.deformsets);
}

}  // namespace hx
