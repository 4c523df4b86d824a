// The nodal constraint and initial condition cards of the fixed-column
// decks: see d3cards.h.
#include <span>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/deckreals.h"
#include "output/dyna/d3cards.h"
#include "core/numfield.h"
#include "output/lsdyna/constrcards.h"
#include "output/lsdyna/initvel.h"
#include "output/mpcgather.h"

namespace hx {

namespace {

// The direction code of the flags x, y, z (each 0 or 1).
hxint directioncode(bool x, bool y, bool z) { return nodecode((x ? 1 : 0) | (y ? 8 : 0) | (z ? 64 : 0), 0); }

// The count card and the nodes of a set, the nodes ten a card.
void constraintset(Cardgroup& g, std::string_view format, hxint code, const std::vector<hxint>& nodes) {
  std::vector<Fmtval> items;
  items.reserve(nodes.size() + 2);
  items.emplace_back(static_cast<hxint>(nodes.size()));
  items.emplace_back(code);
  for (const hxint n : nodes) items.emplace_back(n);
  g.add(format, std::span<const Fmtval>(items));
  ++g.cards;
}

}  // namespace

Cardgroup d3constraints(const Mergedmesh& mesh, Deckkind kind) {
  Cardgroup g;
  const bool d3 = kind == Deckkind::dyna3d;
  const hxint joints = meshjointcount(mesh);
  hxint shared = 0;
  for (hxint j = 1; j <= joints; ++j) shared += meshjointword(mesh, j, 1) == 10 ? 1 : 0;
  // The multiple point constraints whose node sets have members: their
  // distinct deck numbers and the direction code of their x, y, z flags.
  struct Mpc {
    hxint code;
    std::vector<hxint> nodes;
  };
  std::vector<Mpc> mpcs;
  const std::span<const std::int64_t> cl = mesh.constraints;
  for (std::size_t r = 0; r + 10 <= cl.size(); r += 10) {
    if (cl[r] != 30) continue;
    // One of rotations alone couples no freedom the cards hold: no card.
    if (cl[r + 2] == 0 && cl[r + 3] == 0 && cl[r + 4] == 0) continue;
    std::vector<hxint> nodes = nsetmergednodes(mesh, constraintdeckset(cl, r));
    if (!nodes.empty()) mpcs.push_back({directioncode(cl[r + 2] != 0, cl[r + 3] != 0, cl[r + 4] != 0), std::move(nodes)});
  }
  mpcrotationsleft(mesh, d3 ? Outcode::dyna3d : Outcode::lsdyna_fixed, "nodal constraint cards");
  if (shared + static_cast<hxint>(mpcs.size()) == 0) return g;
  g.add(headingfor(kind,
                   "('*',/,'*---------------------------',' NODAL CONSTRAINTS ','---------------------------*',/,'*')"),
        {});
  commentlines(g, 19, 0, kind);
  Warnlimit warnings;
  for (hxint j = 1; j <= joints; ++j) {
    if (meshjointword(mesh, j, 1) != 10) continue;
    const std::string n = fmti(j, 3);
    const hxint translation = meshjointword(mesh, j, 19);
    if (translation == 0) {
      warnings.warn(j, "joint sets",
                    d3 ? " warning - joint constraint set " + n + " without constraints - ignored"
                       : " warning - illegal unconstrained joint set " + n + " ignored");
      continue;
    }
    const std::vector<hxint> nodes = jointmergednodes(mesh, j);
    if (nodes.size() < 2) {
      warnings.warn(j, "joint sets",
                    d3 ? " warning - joint constraint set " + n + " without nodes - ignored"
                       : " warning - too few nodes in joint constraint set " + n + " ignored");
      continue;
    }
    if (meshjointword(mesh, j, 18) != 0)
      warnings.warn(j, "joint sets",
                    d3 ? " warning - rotational joint constraints in set " + n + " not allowed"
                       : " warning - rotational constraints in joint set " + n + " ignored");
    // A joint of exactly ten nodes ends with its first node card: the
    // stop before the second "/" keeps an empty card out of the deck.
    constraintset(g, "(i8,i5,/,10i8,:,/,10i8)",
                  directioncode((translation & 4) != 0, (translation & 2) != 0, (translation & 1) != 0), nodes);
  }
  warnings.close(" warning - there were " + msgi(warnings.count(), 6) + " joint constraint set warnings");
  for (const Mpc& m : mpcs) constraintset(g, "(i8,i5,/,(10i8))", m.code, m.nodes);
  return g;
}

Cardgroup d3initvel(const Mergedmesh& mesh, const Decknodes& num, Deckkind kind) {
  Cardgroup g;
  if (!mesh.velocities) return g;
  const bool d3 = kind == Deckkind::dyna3d;
  g.add(headingfor(kind,
                   "('*',/,'*--------------------------',' INITIAL CONDITIONS ','---------------------------*',/,'*')"),
        {});
  commentlines(g, 20, 0, kind);
  const Initvels iv = gatherinitvel(mesh);
  for (const hxint m : iv.twice)
    putmsgtext(" warning - node " + msgi(m, 8) + " has multiple initial conditions due to merging");
  auto card = [&](hxint number, hxint at) {
    const double* w = &iv.v[static_cast<std::size_t>(3 * (at - 1))];
    if (d3) {
      g.add("(1p,i8,3e10.3)", {number, w[0], w[1], w[2]});
    } else {
      char t[3][11] = {};
      for (int a = 0; a < 3; ++a) realfmt10(t[a], w[a]), keepreal(t[a], 10, w[a], "initial velocity");
      g.add("(i8,3a10)", {number, std::string_view(t[0], 10), std::string_view(t[1], 10), std::string_view(t[2], 10)});
    }
  };
  // The distinct nodes, then the failure copies with their parents'
  // velocities, then the orientation nodes at rest.
  for (hxint m = 1; m <= num.distinct; ++m) card(m, m);
  for (const auto& [number, parent] : num.copies) card(number, parent);
  const hxint base = num.distinct + static_cast<hxint>(num.copies.size());
  for (hxint k = 1; k <= num.orient; ++k) {
    if (d3) g.add("(1p,i8,3e10.3)", {base + k, 0.0, 0.0, 0.0});
    else g.add("(i8,'       0.0       0.0       0.0')", {base + k});
  }
  g.cards = 1;
  if (iv.ntwice > 0) putmsgtext(" warning - " + msgi(iv.ntwice, 6) + " duplicate nodal initial conditions");
  return g;
}

}  // namespace hx
