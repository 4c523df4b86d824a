// The conditions a deck leaves out: see condsleft.h.
#include "output/condsleft.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "core/scratchrec.h"
#include "input/message.h"
#include "output/faceconds.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

using nckind::force, nckind::moment, nckind::followforce, nckind::followmoment, nckind::tempnode;
constexpr hxint nodevelocity = 27;  // nodal condition: a node's initial velocity ("ve")

// The named sets of one store that hold a member.
template <class Name, class Count>
hxint heldsets(hxint last, Name name, Count count) {
  hxint n = 0;
  for (hxint s = 2; s <= last; ++s) {
    char name8[8];
    name(s, name8);
    if (name8[0] == ' ' || name8[0] == '\0') continue;
    n += count(s) > 0 ? 1 : 0;
  }
  return n;
}

// The temperatures of the parts by their node ranges, for telling a
// temperature that "te" gave (of no set, which a deck of set temperatures
// takes apart) from a part's own: the part build gives every node of a
// part with temperatures a record, at the part's own temperature where no
// "te" gave it another.
struct Parttemps {
  std::vector<hxint> firsts;  // the parts' first node indices, ascending
  std::vector<const Mergedpart*> parts;
  explicit Parttemps(const Mergedmesh& mesh) {
    for (hxint p = 1; p <= mesh.nparts(); ++p) {
      const Mergedpart& part = mesh.part(p);
      if (part.lastnode < part.firstnode || (!firsts.empty() && part.firstnode <= firsts.back())) continue;
      firsts.push_back(part.firstnode);
      parts.push_back(&part);
    }
  }
  bool tecondition(const hxint rec[10]) const {
    if (rec[1] != 0) return false;
    const double t = std::bit_cast<double>(rec[5]);
    const hxint node = rec[Ncw::node];
    const auto at = std::upper_bound(firsts.begin(), firsts.end(), node);
    if (at == firsts.begin()) return true;
    const Mergedpart& part = *parts[static_cast<std::size_t>(at - firsts.begin() - 1)];
    return node > part.lastnode || t != part.temperature;
  }
};

}  // namespace

std::string condsheld(const Mergedmesh& mesh, Condset left) {
  hxint pressures = 0, shellpressures = 0, loads = 0, velocities = 0, temperatures = 0, fixed = 0;
  if (left.has(Cond::pressures) || left.has(Cond::shellpressures))
    forfaceconds(mesh, [&](const Facecond& c) {
      if (c.kind() != fc4pressure) return;
      ++pressures;
      shellpressures += c.onshell() ? 1 : 0;
    });
  hxint rec[10];
  if (left.has(Cond::nodalloads) || left.has(Cond::velocities) || left.has(Cond::temperatures)) {
    const Parttemps parts(mesh);
    for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
      mesh.nodecond(r, rec);
      const hxint k = rec[Ncw::kind];
      if (isperiodicrec(rec)) continue;
      loads += k == force || k == moment || k == followforce || k == followmoment ? 1 : 0;
      velocities += k == nodevelocity ? 1 : 0;
      temperatures += k == tempnode && parts.tecondition(rec) ? 1 : 0;
    }
    for (hxint p = 1; p <= mesh.nparts(); ++p) velocities += mesh.part(p).hasvelocity ? 1 : 0;
  }
  if (left.has(Cond::fixed))
    for (const hxint code : mesh.nodes.codes) fixed += code != 0 ? 1 : 0;
  const hxint nodesets = !left.has(Cond::nodesets) ? 0 : heldsets(setcounts.nnsets, nsetname, [](hxint s) {
    hxint n = 0;
    nsetcount(s, n);
    return n;
  });
  const hxint facesets = !left.has(Cond::facesets) ? 0 : heldsets(setcounts.nfsets, fsetname, [](hxint s) {
    hxint n = 0;
    fsetcount(s, n);
    return n;
  });
  const hxint elemsets = !left.has(Cond::elemsets) ? 0 : heldsets(setcounts.nesets, esetname, [](hxint s) {
    hxint counts[esetkinds] = {};
    esetcount(s, counts);
    hxint n = 0;
    for (const hxint c : counts) n += c;
    return n;
  });
  hxint interfaces = 0;
  if (left.has(Cond::interfaces) && mesh.interfaces > 0) {
    std::vector<char> held(static_cast<std::size_t>(mesh.interfaces) + 1, 0);
    auto hold = [&](hxint n) {
      if (n >= 1 && n <= mesh.interfaces) held[static_cast<std::size_t>(n)] = 1;
    };
    forfaceconds(mesh, [&](const Facecond& c) {
      if (c.kind() == fc4slideseg) hold(c.w[Fc4w::siface]);
    });
    for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
      mesh.nodecond(r, rec);
      if (rec[Ncw::kind] == nckind::sislave || rec[Ncw::kind] == nckind::simaster) hold(rec[Ncw::siface]);
    }
    for (const char h : held) interfaces += h;
  }
  std::vector<std::string> parts;
  auto add = [&](Cond c, hxint n, const char* one, const char* many) {
    if (left.has(c) && n > 0) parts.push_back(std::to_string(n) + " " + (n == 1 ? one : many));
  };
  add(Cond::pressures, pressures, "pressure face", "pressure faces");
  if (!left.has(Cond::pressures))
    add(Cond::shellpressures, shellpressures, "pressure face of a shell", "pressure faces of shells");
  add(Cond::nodalloads, loads, "nodal load", "nodal loads");
  add(Cond::velocities, velocities, "initial velocity", "initial velocities");
  add(Cond::temperatures, temperatures, "nodal temperature", "nodal temperatures");
  add(Cond::fixed, fixed, "node of fixed freedoms", "nodes of fixed freedoms");
  add(Cond::nodesets, nodesets, "node set", "node sets");
  add(Cond::facesets, facesets, "face set", "face sets");
  add(Cond::elemsets, elemsets, "element set", "element sets");
  add(Cond::interfaces, interfaces, "sliding interface", "sliding interfaces");
  std::string s;
  for (std::size_t k = 0; k < parts.size(); ++k)
    s += (k == 0 ? "" : k + 1 == parts.size() ? " and " : ", ") + parts[k];
  return s;
}

void condsleftwarn(const Mergedmesh& mesh, const Codedesc& desc) {
  if (!desc.leaves.any()) return;
  const std::string held = condsheld(mesh, desc.leaves);
  if (!held.empty())
    putmsgtext(" warning - the " + std::string(desc.title) + " deck has no card for " + held + ": left out");
}

}  // namespace hx
