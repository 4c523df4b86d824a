// A merged mesh made straight in the work space for the picture tests: the
// merged node table (model x, y, z, merged number, code 0) and the nodes'
// projection in work array 8 (window x, y, depth) as the merge phase
// leaves them, one part and one material, both shown.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "core/matrec.h"
#include "core/nodetable.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace hxtest {

struct Scenenode {
  double x = 0.0, y = 0.0, z = 0.0;     // the model point
  hx::hxint merged = 0;                 // the merged number
  double wx = 0.0, wy = 0.0, wd = 0.0;  // the projection
};

inline void mergedscene(const std::vector<Scenenode>& nodes) {
  using namespace hx;
  const hxint n = static_cast<hxint>(nodes.size());
  parmset(parm::nodesize, n);
  parmset(parm::nparts, 1);
  part::mesh.nnode = n;
  waensure(wa::work7, nodecols * n);
  waensure(wa::work8, 3 * n);
  for (hxint r = 1; r <= n; ++r) {
    const Scenenode& s = nodes[static_cast<std::size_t>(r - 1)];
    wasetreal(wa::work7, nodecolpos(n, Nodecol::x, r), s.x);
    wasetreal(wa::work7, nodecolpos(n, Nodecol::y, r), s.y);
    wasetreal(wa::work7, nodecolpos(n, Nodecol::z, r), s.z);
    wasetint(wa::work7, nodecolpos(n, Nodecol::merged, r), s.merged);
    wasetint(wa::work7, nodecolpos(n, Nodecol::code, r), 0);
    wasetreal(wa::work8, r, s.wx);
    wasetreal(wa::work8, n + r, s.wy);
    wasetreal(wa::work8, 2 * n + r, s.wd);
  }
  waensure(wa::parttab44, 44);
  setpartint(1, Partint::firstnode, 1);
  setpartint(1, Partint::lastnode, n);
  setpartint(1, Partint::display, 1);
  waensure(wa::matheader, 11);
  setmatint(1, Matint::display, 1);
}

// Parts of the merged mesh by their node rows (first, last), all shown.
inline void partranges(std::initializer_list<std::pair<hx::hxint, hx::hxint>> ranges) {
  using namespace hx;
  const auto n = static_cast<hxint>(ranges.size());
  parmset(parm::nparts, n);
  waensure(wa::parttab44, 44 * n);
  hxint p = 0;
  for (const auto& [first, last] : ranges) {
    setpartint(++p, Partint::firstnode, first);
    setpartint(p, Partint::lastnode, last);
    setpartint(p, Partint::display, 1);
  }
}

}  // namespace hxtest
