// The rigid body merges, the extra nodes of the rigid bodies and the rigid
// body joints of the fixed-column decks: see d3cards.h.
#include <string_view>
#include <vector>

#include "core/numfield.h"
#include "output/dyna/d3cards.h"
#include "output/lsdyna/constrcards.h"

namespace hx {

Rigidgroups d3rigidbodies(const Mergedmesh& mesh, Deckkind kind) {
  Rigidgroups g;
  // The merges of "rigbm": master and slave material of each pair.
  for (std::size_t p = 0; p + 1 < mesh.rigidmerges.size(); p += 2) {
    const hxint master = mesh.rigidmerges[p], slave = mesh.rigidmerges[p + 1];
    if (master <= 0 || slave <= 0) continue;
    if (g.merges.cards == 0)
      g.merges.add(headingfor(kind, "('*',/,'*---------------------------',' RIGID BODY MERGES "
                                    "','---------------------------*',/,'*')"),
                   {});
    g.merges.add("(2i5)", {master, slave});
    ++g.merges.cards;
  }
  // The extra nodes of each rigid material, the nodes the keyword deck
  // gathers.
  const auto bodies = rigidextranodes(mesh);
  if (!bodies.empty()) {
    g.extras.add(headingfor(kind, "('*',/,'*---------------------',' EXTRA NODES FOR RIGID BODIES "
                                  "','----------------------*',/,'*')"),
                 {});
    commentlines(g.extras, 23, -1, kind);
  }
  for (const auto& [m, nodes] : bodies) {
    g.extras.add("(i5,i5)", {m, static_cast<hxint>(nodes.size())});
    std::vector<Fmtval> items(nodes.begin(), nodes.end());
    g.extras.add("(10i8)", items);
    ++g.extras.cards;
  }
  // The joints of types 1 to 6: penalty, type and six deck nodes.
  const bool d3 = kind == Deckkind::dyna3d;
  for (hxint j = 1; j <= meshjointcount(mesh); ++j) {
    const hxint type = meshjointword(mesh, j, 1);
    if (type < 1 || type > 6) continue;
    if (g.joints.cards == 0) {
      g.joints.add(headingfor(kind, "('*',/,'*------------------------',' RIGID BODY JOINT CARDS "
                                    "','-------------------------*',/,'*')"),
                   {});
      commentlines(g.joints, 24, 0, kind);
    }
    if (d3) commentlines(g.joints, 24, j, kind);
    hxint n[6];
    for (hxint q = 2; q <= 7; ++q) {
      const hxint w = meshjointword(mesh, j, q);
      const hxint m = w > 0 ? mesh.nodes.merged(w) : 0;
      n[q - 2] = m > 0 ? m : 0;
    }
    const double pnlt = jointpenalty(mesh, j);
    if (d3) {
      g.joints.add("(1p,e10.3,i5,6i8)", {pnlt, type, n[0], n[1], n[2], n[3], n[4], n[5]});
    } else {
      char f[11] = {};
      realfmt10(f, pnlt);
      g.joints.add("(a10,i5,6i8)", {std::string_view(f, 10), type, n[0], n[1], n[2], n[3], n[4], n[5]});
    }
    ++g.joints.cards;
  }
  return g;
}

}  // namespace hx
