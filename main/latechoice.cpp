// A code chosen after the parts whose build it shapes: see latechoice.h.
#include "main/latechoice.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "input/message.h"
#include "output/writers.h"
#include "partphase/commands/runflags.h"

namespace hx {

namespace {

// "3 8-node bricks and 1 4-node shell" ("" for none).
std::string held(std::initializer_list<std::pair<hxint, std::string_view>> kinds) {
  // Kinds with a count of zero or less are skipped, so " and " stands only between kinds that are
  // really named. Counts 0 and 2 for "20-node brick" and "8-node shell" give "2 8-node shells".
  std::string s;
  for (const auto& [n, what] : kinds) {
    if (n <= 0) continue;
    s += (s.empty() ? "" : " and ") + std::to_string(n) + " " + std::string(what) + (n == 1 ? "" : "s");
  }
  return s;
}

// Why the code's file cannot be written of the mesh that parts built
// without it left: "" when it can.
std::string cause(const Mergedmesh& mesh, const Codedesc& d) {
  // The tests run in a fixed order and the first that applies returns, so one cause is told even
  // when several hold. Each needs three things: a trait of the code, a run flag counting what was
  // built without it, and elements in the mesh that it concerns.
  const Mergedcounts& c = mesh.counts;
  const Runflags& r = runflags;
  const std::string title(d.title);
  // Shells count as solids here, beams do not: a mesh of beams alone passes the block and patch
  // tests.
  const bool solids = c.nbrick8 > 0 || c.nbrick20 > 0 || c.nshell4 > 0 || c.nshell8 > 0;
  if (codemakesblocks(d.code) && r.blocklessparts > 0 && solids) return "the " + title + " blocks are made at endpart";
  if (d.caps.has(Cap::taskblockfile) && r.gridparts > 0 && solids) {
    // The lookup may give null, and the message then says "another code".
    const Codedesc* built = codedesc(static_cast<Outcode>(r.gridpartscode));
    return "the " + title + " blocks are made at endpart, and the parts were built as the grids of " +
           std::string(built != nullptr ? built->title : "another code") + ", chosen before them";
  }
  const std::string quadratic = held({{c.nbrick20, "20-node brick"}, {c.nshell8, "8-node shell"}});
  if (d.caps.has(Cap::triquadratic) && r.centrelessparts > 0 && !quadratic.empty()) {
    // At least one of the two counts is positive here, since quadratic is not empty. With 5 bricks
    // and no shells the text names "27-node bricks" and "5 20-node bricks".
    const std::string made = c.nbrick20 <= 0 ? "9-node shells" : c.nshell8 <= 0 ? "27-node bricks" : "27-node bricks and 9-node shells";
    return "the " + title + " " + made + " are made at endpart, the mesh holds " + quadratic;
  }
  if (d.caps.has(Cap::patchtopology) && r.patchlessparts > 0 && solids)
    return "the " + title + " topology patches of the parts' faces are made at endpart";
  const std::string beams = held({{c.nbeam2, "2-node beam"}, {c.nbeam3, "3-node beam"}});
  if (d.caps.has(Cap::linegroups) && r.linelessbeams > 0 && !beams.empty())
    return "the " + title + " line numbers of beams are given as they are made, the mesh holds " + beams +
           " numbered by section";
  // The 2-node beams are counted here again, because a code without line groups can still be one
  // that makes parts quadratic.
  const std::string linear = held({{c.nbrick8, "8-node brick"}, {c.nshell4, "4-node shell"}, {c.nbeam2, "2-node beam"}});
  if (d.caps.has(Cap::quadratic) && r.linearparts > 0 && !linear.empty())
    return "choosing " + title + " makes the parts quadratic, the mesh holds " + linear;
  return {};
}

}  // namespace

// A true result has already put out its message and marked the deck failed, so the caller only has
// to skip the writer.
bool chosenlate(const Mergedmesh& mesh, const Codedesc& desc) {
  const std::string why = cause(mesh, desc);
  if (why.empty()) return false;
  // The message uses the first of the blank-separated names. With a single name, find gives npos
  // and substr keeps the whole of it.
  const std::string_view word = desc.names.substr(0, desc.names.find(' '));
  putmsgtext(" error - " + std::string(word) + " was given after the parts: " + why + ", no file is written");
  setdeckfailed(1);
  return true;
}

}  // namespace hx
