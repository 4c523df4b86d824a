// The rigid body merges, the extra nodes of the rigid bodies and the rigid
// body joints of the fixed-column decks: see d3cards.h.
#include <string_view>
#include <vector>

#include "analysis/features/jointdefs.h"
#include "core/numfield.h"
#include "output/deckreals.h"
#include "output/dyna/d3cards.h"
#include "output/dyna/lsfmats.h"
#include "output/lsdyna/constrcards.h"
#include "output/lsdyna/spclocal.h"

namespace hx {

Rigidgroups d3rigidbodies(const Mergedmesh& mesh, Deckkind kind) {
  Rigidgroups g;
  // The merges of "rigbm": master and slave material of each pair.
  const char* deck = kind == Deckkind::dyna3d ? "DYNA3D" : "fixed-format LS-DYNA";
  for (const auto& [master, slave] : rigidmergepairs(mesh, deck)) {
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
  // The joints of types 1 to 6 that hold a node: penalty, type and six deck
  // nodes. A shared constraint (type 10) is a nodal constraint card; a spot
  // weld (type 11) with nodes, which the keyword deck writes, is left out.
  const bool d3 = kind == Deckkind::dyna3d;
  hxint spotwelds = 0;
  for (hxint j = 1; j <= meshjointcount(mesh); ++j) {
    const hxint type = meshjointword(mesh, j, 1);
    if (type == static_cast<hxint>(Jointkind::spotweld) && !jointmergednodes(mesh, j).empty()) ++spotwelds;
    if (!jointwritten(mesh, j)) continue;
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
      keepreal(f, 10, pnlt, "joint");
      g.joints.add("(a10,i5,6i8)", {std::string_view(f, 10), type, n[0], n[1], n[2], n[3], n[4], n[5]});
    }
    ++g.joints.cards;
  }
  nocardfor(spotwelds, "spot weld joints (sw)", kind);
  if (d3) return g;
  // The rigid bodies on node sets (fixed LS-DYNA): the nodes the keyword
  // deck gathers, then, numbered by their place among them, the inertial
  // properties of those given any. Their headings hold 80 columns, as
  // every line of the deck does.
  Lsfreals t;
  hxint n = 0;
  for (const Nodalrigid& b : nodalrigids(mesh)) {
    ++n;
    if (g.nodal.cards++ == 0)
      g.nodal.add("('$',/,'$------------------------',' NODAL RIGID BODY CONSTRAINTS ',"
                  "'------------------------$',/,'$')",
                  {});
    g.nodal.add("(i15,3i5,e10.3,2i5)", {static_cast<hxint>(b.nodes.size()), Nodalrigid::rounded(b.v[0]), hxint{0},
                                          hxint{0}, 0.0, hxint{0}, hxint{0}});
    std::vector<Fmtval> items(b.nodes.begin(), b.nodes.end());
    g.nodal.add("(10i8)", items);
    if (b.plain()) continue;
    if (g.inertia.cards++ == 0)
      g.inertia.add("('$',/,'$-----------------------',' RIGID BODY INERTIAL PROPERTIES ',"
                    "'-----------------------$',/,'$')",
                    {});
    const hxint k = Nodalrigid::rounded(b.v[5]);
    const bool axes = k >= 1 && k <= mesh.nsystems && localsysdefined(mesh, k);
    const double* v = b.v;
    g.inertia.add("(1p,a2,3x,4e10.3,i10,i5)", {"CS", v[1], v[2], v[3], v[4], n, hxint{axes ? 1 : 0}});
    g.inertia.add("(1p,6e10.3)", {v[6], v[7], v[8], v[9], v[10], v[11]});
    g.inertia.add("(1p,6e10.3)", {v[12], v[13], v[14], v[15], v[16], v[17]});
    if (axes) {
      auto w = [&](hxint q) { return mesh.sysword(k, q); };
      g.inertia.add("(1p,6e10.3)", {w(4), w(7), w(10), w(5), w(8), w(11)});
    }
  }
  return g;
}

hxint d3nodalrigidcount(const Mergedmesh& mesh) { return static_cast<hxint>(nodalrigids(mesh).size()); }

}  // namespace hx
