// The card groups not built yet: see notbuilt.h.
#include "output/dyna/notbuilt.h"

#include <algorithm>

#include "core/scratchrec.h"
#include "input/message.h"
#include "output/lsdyna/initvel.h"
#include "output/symmtab.h"

namespace hx {

void Notbuilt::report(std::string_view deck) const {
  for (const std::string& g : groups)
    putmsgtext(" warning - the " + std::string(deck) + " " + g + " cards are not built yet: the deck leaves them out");
}

namespace {

bool anyset(std::span<const hxint> v) {
  return std::any_of(v.begin(), v.end(), [](hxint w) { return w != 0; });
}
bool anyset(std::span<const std::int64_t> v, bool) {
  return std::any_of(v.begin(), v.end(), [](std::int64_t w) { return w != 0; });
}

}  // namespace

Notbuilt d3notbuilt(const Mergedmesh& mesh) {
  Notbuilt n;
  auto add = [&](bool present, const char* group) {
    if (present) n.groups.emplace_back(group);
  };
  // The nodal loads and the initial velocities are built, and the failure
  // nodes' copies; their ties and the other nodal conditions not yet.
  bool nodeconds = false, ties = false;
  hxint nc[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs && !(nodeconds && ties); ++r) {
    mesh.nodecond(r, nc);
    const hxint k = nc[Ncw::kind];
    if (k == nckind::failnode)
      ties = true;
    else if (k != nckind::force && k != nckind::moment && k != nckind::followforce && k != nckind::followmoment &&
             k != nodevelocity && k != nckind::spdfirst && k != nckind::spdsecond && k != nckind::tempnode &&
             k != nckind::tempprofile)
      nodeconds = true;  // the springs' ends go with the discrete group, the temperatures with theirs
  }
  add(nodeconds, "nodal condition (prescribed motions, constraints, time histories)");
  add(ties, "tied node set with failure");
  bool faceconds = false;
  hxint rec[17];
  for (hxint r = 1; r <= mesh.counts.face4recs && !faceconds; ++r) {
    mesh.face4(r, rec);
    faceconds = rec[Fc4w::mat] <= 0 && rec[Fc4w::mat] != fc4pressure;
  }
  add(faceconds, "face condition (interface segments, boundary segments)");
  add(mesh.interfaces > 0, "sliding interface");
  add(symmplane(1) != 0, "sliding boundary plane, symmetry plane and rigid wall");
  // The shared constraints among the joints are the nodal constraint
  // cards, and so are the multiple point constraints of the constraint
  // list; the other joints and constraints not yet.
  bool joints = false;
  for (std::size_t at = 0; at < mesh.joints.size() && !joints; at += Mergedmesh::jointwords)
    joints = mesh.joints[at] != 0 && mesh.joints[at] != 10;
  add(joints, "joint");
  bool rigid = anyset(mesh.rigidmerges);
  for (std::size_t at = 0; at + 10 <= mesh.constraints.size() && !rigid; at += 10) rigid = mesh.constraints[at] != 30;
  add(rigid, "rigid body");
  add(mesh.npoints() > 0, "detonation point");
  add(anyset(mesh.masses, true) || anyset(mesh.springs, true) || anyset(mesh.springelems, true),
      "discrete spring, damper and mass");
  add(mesh.nsections > 0, "cross section");
  add(mesh.temperatures || mesh.tempprofiles, "temperature");
  add(!ruleentries(mesh.beamrules, false).empty() || !ruleentries(mesh.shellrules, true).empty(), "integration rule");
  add(!mesh.tiebreaks.empty(), "tie-breaking node set");
  add(!mesh.densitypairs.empty(), "gravity stress initialization");
  return n;
}

}  // namespace hx
