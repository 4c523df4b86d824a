// The sets a NASTRAN case control selects: see nasselect.h.
#include "output/nastran/nasselect.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/scratchrec.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/nastran/nascard.h"
#include "output/nastran/nasmpc.h"
#include "output/nastran/nasspc.h"
#include "output/nastran/nastherm.h"
#include "output/writers.h"

namespace hx {

namespace {

constexpr hxint spckind = 1;  // an enforced displacement ("fd"), written as SPC cards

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

void caseselect(const char* text, hxint set) {
  if (set <= 0) return;
  char buf[32];
  const std::size_t n = std::string_view(text).size();
  std::copy(text, text + n, buf);
  char* p = nasint(buf + n, set, 8, "the set number", std::string("the ") + text + " lines");
  deckput(std::string_view(buf, static_cast<std::size_t>(p - buf)));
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

Nasselect nasselect(const Nasdeck& d, hxint sidbase) {
  const Mergedmesh& mesh = deckmesh();
  Nasselect sel;
  // The single-point constraints: the SPC cards' sets, then those of the
  // SPC1 cards (a set of several freedom patterns by its patterns' own
  // sets, since an SPCADD takes no other SPCADD).
  std::vector<hxint> spc;
  std::set<hxint> given;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] == spckind && rec[1] >= 1) spc.push_back(rec[1]);
    if ((rec[Ncw::kind] == spckind || rec[Ncw::kind] == nckind::setcons) && rec[1] >= 1) given.insert(rec[1]);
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
  return sel;
}

void nasselectcase(const Nasselect& s) {
  caseselect("SPC=", s.spc);
  caseselect("MPC=", s.mpc);
  caseselect("IC=", s.ic);
}

void nasselectcards(const Nasselect& s) {
  combining("SPCADD", s.spc, s.spcsets);
  combining("MPCADD", s.mpc, s.mpcsets);
  if (s.icsets.size() > 1) {
    std::string others;
    for (std::size_t k = 1; k < s.icsets.size(); ++k) others += (k > 1 ? ", " : "") + std::to_string(s.icsets[k]);
    putmsgtext(" warning - the case control selects the initial conditions of TIC set " + std::to_string(s.ic) +
               " (IC=): " + (s.icsets.size() == 2 ? "set " + others + " takes" : "sets " + others + " take") +
               " an IC= of a subcase of its own");
  }
}

}  // namespace hx
