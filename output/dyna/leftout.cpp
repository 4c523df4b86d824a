// What the fixed-column decks have no card for: see leftout.h.
#include "output/dyna/leftout.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "merge/conditions/facecondcmd.h"
#include "output/lsdyna/initvel.h"

namespace hx {

namespace {

using namespace nckind;

// The kinds of nodal conditions that both decks write: the nodal forces
// and moments, the prescribed motions (a local motion with its companion
// record), the stone-wall, joint and interface nodes, the initial
// velocities, the temperatures and temperature profiles, the failure nodes
// (their copies and ties), the ends of springs and dampers, the
// time-history requests, the cross sections (39, 40), the momentum
// depositions and the master nodes of the slidelines (which the fixed
// LS-DYNA deck warns of itself). The follower forces are the DYNA3D
// deck's alone, and the follower moments neither deck's.
bool bothwrite(hxint k) {
  return k == force || k == 1 || k == 2 || k == 5 || k == 6 || k == 20 || k == moment || k == 26 ||
         k == tempnode || k == sislave || k == simaster || k == tempprofile || (k >= 60 && k <= 65) ||
         (k >= nodehist && k <= solidhist) || k == 39 || k == 40 || k == momentum || k == failnode ||
         k == nodevelocity || k == spdfirst || k == spdsecond;
}

// The kinds that no group of a deck may hold, and the words that give
// them; two commands that share a kind are both named. The temperatures
// and the sliding interface nodes are written by both fixed decks, and
// left out of the keyword deck's in the cases it names. The records of a
// periodic interface are named apart from those whose kinds they share:
// its nodes under kind 49, its faces under kind 69.
struct Leftkind {
  hxint kind;
  std::string_view what;
  bool periodic = false;
};
constexpr Leftkind leftkinds[] = {
    {bndtemp, "boundary temperatures (ft)"},
    {nodetemp, "initial temperatures (tm)"},
    {elpotential, "electrostatic potentials (v)"},
    {heatgen, "heat generations (vhg)"},
    {heatflux, "nodal heat fluxes (hfl)"},
    {fixedrotation, "fixed nodal rotations (fa)"},
    {magpotential, "magnetic potentials (mp)"},
    {shtoso, "shell-to-solid nodes and nodal materials (shtoso, nmt)"},
    {alesmooth, "ALE smoothing constraints (sc)"},
    {periodfront, "periodic interface nodes (bb periodf, periodd)", true},
    {periodsource, "periodic faces of quadratic parts (bb periodf, periodd)", true},
    {beamdeform, "beam deformations (deform)"},
    {setcons, "nodal constraints under a set id (b sid)"},
    {subdomain, "flow subdomain bricks (cfxsd)"},
    {initdisp, "initial displacements (dis)"},
    {initrotvel, "initial rotational velocities (ve r)"},
    {initrot, "initial rotations (dis r)"},
    {kivanode, "KIVA node values (kiva3bc fv)"},
    {stageremove, "construction-stage part removals (stagremo)"},
    {stagegravity, "construction-stage gravity loads and KIVA brick values (staggrav, kiva3bc f)"},
    {stagestiffen, "construction-stage stiffenings (stagstif)"},
    {sph, "SPH particles (sparticl)"},
    {sphere, "discrete spheres (demicle)"},
    {onshell, "cohesive shell marks (chz)"},
    {followforce, "follower forces (ffc)"},
    {followmoment, "follower moments (fmom)"},
    {tempnode, "nodal temperatures (te)"},
    {tempprofile, "nodal temperature profiles (tepro)"},
    {sislave, "sliding interface slave nodes (si s)"},
    {simaster, "sliding interface master nodes (si m)"},
};

}  // namespace

void leftoutwarn(hxint count, std::string_view what, std::string_view why) {
  if (count <= 0) return;
  putmsgtext(" warning - " + msgi(count, 8) + " " + std::string(what) + " are left out: " + std::string(why));
}

void nodecondsleftout(const Mergedmesh& mesh, const std::function<bool(const hxint* rec)>& written,
                      const std::function<std::string(hxint kind)>& why) {
  std::map<std::pair<hxint, bool>, hxint> left;
  hxint nc[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, nc);
    const hxint k = nc[Ncw::kind];
    // A rotation's companion record holds its offsets, not a condition.
    if (k >= 60 && k <= 65) ++r;
    // A record switched off, or a mark of a shell deleted since, is
    // written by no deck.
    if (isswitchedoff(k) || k == switchedoff || k == shellgone || written(nc)) continue;
    const bool periodic = isperiodicrec(nc);
    ++left[{periodic ? (k == periodback || k == periodfront ? periodfront : periodsource) : k, periodic}];
  }
  for (const auto& [key, count] : left) {
    const auto [k, periodic] = key;
    const auto* at = std::find_if(std::begin(leftkinds), std::end(leftkinds),
                                  [k, periodic](const Leftkind& l) { return l.kind == k && l.periodic == periodic; });
    leftoutwarn(count, at != std::end(leftkinds) ? std::string(at->what) : "nodal conditions of kind " + std::to_string(k),
                why(k));
  }
}

void nodecondsleftout(const Mergedmesh& mesh, std::span<const hxint> written, Deckkind kind) {
  const std::string why = nocardwhy(kind);
  nodecondsleftout(
      mesh,
      [written](const hxint* rec) {
        const hxint k = rec[Ncw::kind];
        if (isperiodicrec(rec)) return false;
        return bothwrite(k) || std::find(written.begin(), written.end(), k) != written.end();
      },
      [&why](hxint) { return why; });
}

void Leftout::report(std::string_view deck) const {
  for (const std::string& w : nocard)
    putmsgtext(" warning - the " + std::string(deck) + " deck has no card for " + w + ": left out");
}

Leftout d3facesleftout(const Mergedmesh& mesh, std::span<const hxint> facekinds) {
  auto among = [](std::span<const hxint> kinds, hxint k) { return std::find(kinds.begin(), kinds.end(), k) != kinds.end(); };
  Leftout n;
  // The face conditions the deck has no card for, by their words in the
  // order of their codes.
  std::vector<hxint> faceleft;
  bool fibres = false;
  hxint rec[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, rec);
    const hxint k = rec[Fc4w::mat];
    // -15: a segment of a symmetry plane with failure; the fibres of the
    // shell-to-solid ties are no face condition, and named below; the
    // topology patches of a part built for another code's files no one.
    if (k == fc4shtoso) fibres = true;
    else if (k <= 0 && k != fc4pressure && k != fc4slideseg && k != fc4nonrefl && k != fc4saveseg && k != -15 &&
             k != fc4topopatch &&
             !among(facekinds, k) && !among(faceleft, k))
      faceleft.push_back(k);
  }
  if (!faceleft.empty()) {
    std::sort(faceleft.begin(), faceleft.end(), std::greater<>());
    std::string words;
    for (const hxint k : faceleft) {
      const std::string w(facecondword(k));
      words.append(words.empty() ? "" : ", ").append(w.empty() ? "code " + std::to_string(k) : "\"" + w + "\"");
    }
    n.nocard.push_back((faceleft.size() == 1 ? "the face condition " : "the face conditions ") + words);
  }
  if (fibres) n.nocard.emplace_back("the shell-to-solid fibres (\"shtoso\")");
  if (!mesh.tiebreaks.empty()) n.nocard.emplace_back("the tie-breaking node sets (\"tibrk\")");
  return n;
}

}  // namespace hx
