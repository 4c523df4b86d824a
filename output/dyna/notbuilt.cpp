// The card groups not built yet: see notbuilt.h.
#include "output/dyna/notbuilt.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/scratchrec.h"
#include "input/message.h"
#include "merge/conditions/facecondcmd.h"
#include "output/lsdyna/initvel.h"

namespace hx {

void Notbuilt::report(std::string_view deck) const {
  for (const std::string& g : groups)
    putmsgtext(" warning - the " + std::string(deck) + " " + g + " cards are not built yet: the deck leaves them out");
  for (const std::string& w : nocard)
    putmsgtext(" warning - the " + std::string(deck) + " deck has no card for " + w + ": left out");
}

Notbuilt d3notbuilt(const Mergedmesh& mesh, std::span<const hxint> nodekinds, std::span<const hxint> facekinds) {
  auto among = [](std::span<const hxint> kinds, hxint k) { return std::find(kinds.begin(), kinds.end(), k) != kinds.end(); };
  Notbuilt n;
  auto add = [&](bool present, const char* group) {
    if (present) n.groups.emplace_back(group);
  };
  // The nodal loads, the prescribed motions, the stone-wall and interface
  // nodes, the initial velocities, the temperatures and temperature
  // profiles, the failure nodes (their copies and ties), the time-history
  // requests, the cross sections (39, 40), the momentum depositions and
  // the master nodes of the slidelines are built; the other nodal
  // conditions not yet. A local motion's
  // companion record goes with it.
  bool nodeconds = false;
  hxint nc[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs && !nodeconds; ++r) {
    mesh.nodecond(r, nc);
    const hxint k = nc[Ncw::kind];
    if (k >= 60 && k <= 65) ++r;
    // A record switched off (replaced by a later one, or "rml") is written
    // by no group.
    if (nckind::isswitchedoff(k) || k == nckind::switchedoff) continue;
    const bool built = k == 1 || k == 2 || k == 5 || k == 6 || k == 20 || k == 26 || k == 30 || k == 43 || k == 48 || (k >= 60 && k <= 65) ||
                       (k >= nckind::nodehist && k <= nckind::solidhist) || k == 39 || k == 40 || k == nckind::momentum ||
                       k == nckind::simaster ||
                       k == nckind::failnode || k == nckind::force || k == nckind::moment ||
                       k == nckind::followforce || k == nckind::followmoment || k == nodevelocity ||
                       k == nckind::spdfirst || k == nckind::spdsecond || k == nckind::tempnode ||
                       k == nckind::tempprofile || among(nodekinds, k);
    nodeconds = !built;
  }
  add(nodeconds, "nodal condition (constraints, time histories)");
  // The face conditions the deck has no card for, by their words in the
  // order of their codes.
  std::vector<hxint> faceleft;
  hxint rec[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, rec);
    const hxint k = rec[Fc4w::mat];
    // -15: a segment of a symmetry plane with failure.
    if (k <= 0 && k != fc4pressure && k != fc4slideseg && k != fc4nonrefl && k != fc4saveseg && k != -15 &&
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
  if (!mesh.tiebreaks.empty()) n.nocard.emplace_back("the tie-breaking node sets (\"tibrk\")");
  return n;
}

}  // namespace hx
