// The written nodes of the writers numbered by the merge: see outslots.h.
#include "output/outslots.h"

#include <algorithm>
#include <cmath>

#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "output/writersvc.h"

namespace hx {

std::span<const hxint> outslots(const Mergednodes& nodes, std::vector<hxint>& table) {
  table.clear();
  // The span returned views the mesh's own list or the caller's table, so table must stay alive
  // and unchanged while the span is in use.
  if (firstsrise(nodes)) return nodes.firsts;
  if (risingfirsts(nodes, nodes.nmerged, table)) return table;
  table.clear();
  hxint taken = 0;
  for (hxint k = 1; k <= nodes.n; ++k) {
    // A merged number not above the count belongs to a node already taken. With merged numbers 1,
    // 2, 1, 3 the table becomes 1, 2, 4.
    if (nodes.mergedin(k) <= taken) continue;
    ++taken;
    table.push_back(k);
  }
  return table;
}

bool flatslots(const Mergednodes& nodes, std::span<const hxint> slots) {
  bool flat = !slots.empty();
  for (const hxint s : slots) flat = flat && std::fabs(nodes.z(s)) <= coordtol.zerotol;
  return flat;
}

bool orientbrick8(const Mergedmesh& mesh, hxint record, const Brick8& b, const Nodexyz& xyz, hxint nd[8]) {
  bool known = false, flat = false;
  bool turned = mesh.turned(record, b.nodes, false, known, flat);
  if (!known) turned = nodejac(xyz, nd, flat) < 0.0;
  if (flat) return false;
  // Corners 1 to 4 trade places with 5 to 8, which mirrors the brick and so reverses the sign of
  // its volume.
  if (turned)
    for (int c = 0; c < 4; ++c) std::swap(nd[c], nd[c + 4]);
  return true;
}

}  // namespace hx
