// The constrained node pairs and the rigid bodies of node sets of the
// NIKE-family decks, and the LS-NIKE3D deck's rigid body joints, extra
// rigid-body nodes and buoyancy loading: see nksections.h.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "output/mpcgather.h"
#include "output/nike/nkcards.h"
#include "output/nike/nksections.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// The records of the constraint list (10 words each) that these sections
// read: a multiple point constraint of "mpc" (word 2 its node set, words 3
// to 5 its flags of x, y, z) and a rigid body of "rigid" (word 2 its node
// set, two records after it; word 3 of the third its rigid material).
inline constexpr hxint listwords = 10, mpckind = 30, rigidkind = 31;
// A node's record of an extra node of a rigid material (word 2 the
// material).
inline constexpr hxint extranode = 6;
// The joint kinds: 1 to 6 the joints of the LS-NIKE3D joint cards, 10 the
// shared constraints.
inline constexpr hxint sharedjoint = 10;

hxint listword(const Mergedmesh& mesh, hxint r, hxint w) {
  return mesh.constraints[static_cast<std::size_t>(listwords * (r - 1) + w - 1)];
}
hxint listrecords(const Mergedmesh& mesh) { return static_cast<hxint>(mesh.constraints.size()) / listwords; }

// The constraint code of the flags x, y, z: 1 x, 2 y, 3 z, 4 x and y, 5 y
// and z, 6 z and x, 7 all.
hxint paircode(bool x, bool y, bool z) {
  static constexpr hxint table[8] = {0, 3, 2, 5, 1, 6, 4, 7};
  return table[(x ? 4 : 0) + (y ? 2 : 0) + (z ? 1 : 0)];
}

// The deck nodes of a node set's members, in member order; distinct: each
// once.
std::vector<hxint> setnodes(const Nkdeck& d, hxint set, bool distinct) {
  std::vector<hxint> out;
  if (set < 1) return out;
  std::vector<std::uint64_t> seen(distinct ? static_cast<std::size_t>(d.nodes / 64 + 1) : 0, 0);
  nsetrewind(set);
  hxint node = 0, st = 0;
  for (nsetnext(set, node, st); st == 0; nsetnext(set, node, st)) {
    // A member outside the deck (a centre node a 20-node brick leaves out)
    // is none of the set's nodes there.
    const hxint g = d.deck(node);
    if (g < 1) continue;
    if (distinct && g >= 1 && g <= d.nodes) {
      const auto b = static_cast<std::uint64_t>(g);
      if (((seen[b / 64] >> (b % 64)) & 1) != 0) continue;
      seen[b / 64] |= std::uint64_t{1} << (b % 64);
    }
    out.push_back(g);
  }
  return out;
}

void paircard(const Nkdeck& d, Cardgroup& g, hxint a, hxint b, hxint code) {
  ++g.cards;
  nkadd(g, d.widenumbers() ? "(2i8,2i5)" : "(4i5)", {a, b, code, code});
}

}  // namespace

Cardgroup nkpairs(const Nkdeck& d) {
  Cardgroup pairs;
  const Mergedmesh& mesh = d.m();
  hxint shared = 0, rotations = 0;
  const hxint joints = static_cast<hxint>(mesh.joints.size()) / Mergedmesh::jointwords;
  for (hxint j = 0; j < joints; ++j) {
    const hxint* w = mesh.joints.data() + Mergedmesh::jointwords * j;
    if (w[0] != sharedjoint) continue;
    ++shared;
    std::vector<hxint> group;
    for (int k = 1; k <= 16; ++k) {
      if (w[k] <= 0) continue;
      const hxint g = d.deck(w[k]);
      if (g < 1) continue;
      if (std::find(group.begin(), group.end(), g) == group.end()) group.push_back(g);
    }
    const hxint s = w[18];
    const hxint code = paircode((s & 4) != 0, (s & 2) != 0, (s & 1) != 0);
    // A pair card couples translations alone: a joint's rotations are
    // named as left out, and one of rotations alone has no card.
    if (w[17] != 0 && group.size() >= 2) ++rotations;
    if (code == 0 && w[17] != 0) continue;
    for (std::size_t k = 1; k < group.size(); ++k) paircard(d, pairs, group[0], group[k], code);
  }
  jointrotationsleft(rotations, d.code(), "constrained node pair cards");
  for (hxint r = 1; r <= listrecords(mesh); ++r) {
    if (listword(mesh, r, 1) != mpckind) continue;
    const hxint code = paircode(listword(mesh, r, 3) == 1, listword(mesh, r, 4) == 1, listword(mesh, r, 5) == 1);
    // One of rotations alone couples no freedom the cards hold: no card.
    if (code == 0) continue;
    // The LS-NIKE3D deck takes a set's members as they come.
    const std::vector<hxint> group = setnodes(d, constraintdeckset(mesh.constraints, listwords * (r - 1)), !d.ls());
    for (std::size_t k = 1; k < group.size(); ++k) paircard(d, pairs, group[0], group[k], code);
  }
  mpcrotationsleft(mesh, d.code(), "constrained node pair cards");
  Cardgroup g;
  if (shared + pairs.cards == 0) return g;
  if (d.comment) {
    nkbanner(g, "*---------------------- CONSTRAINED NODE PAIRS DECK ----------------------*");
    nkcomment(g, 19, -1);
  }
  g.add(std::move(pairs));
  return g;
}

Cardgroup nkrigid(const Nkdeck& d) {
  Cardgroup g;
  if (d.kind != Nkkind::nike3d && !d.ls()) return g;
  const Mergedmesh& mesh = d.m();
  Cardgroup bodies;
  for (hxint r = 1; r + 2 <= listrecords(mesh); ++r) {
    if (listword(mesh, r, 1) != rigidkind) continue;
    const std::vector<hxint> nodes = setnodes(d, constraintdeckset(mesh.constraints, listwords * (r - 1)), !d.ls());
    if (nodes.empty()) continue;
    if (d.ls()) {
      // A nodal rigid body: its node count, then its nodes ten a card.
      ++bodies.cards;
      nkadd(bodies, "(i5)", {static_cast<hxint>(nodes.size())});
      std::vector<Fmtval> items(nodes.begin(), nodes.end());
      nkadd(bodies, d.wide ? "(10i8)" : "(10i5)", items);
      continue;
    }
    const hxint m = nearest(std::bit_cast<double>(listword(mesh, r + 2, 3)));
    for (std::size_t k = 0; k < nodes.size(); k += 4) {
      std::vector<Fmtval> items{m};
      for (std::size_t q = k; q < std::min(nodes.size(), k + 4); ++q) items.emplace_back(nodes[q]);
      ++bodies.cards;
      nkadd(bodies, "(i5,4i8)", items);
    }
  }
  Cardgroup extras;
  if (d.ls()) extras = lsnkextras(d);
  if (bodies.cards + extras.cards == 0) return g;
  if (d.comment)
    nkbanner(g, d.ls() ? "*---------------------- NODAL RIGID BODIES ----------------------*"
                       : "*---------------------- RIGID NODES AND FACET DECK ----------------------*");
  g.add(std::move(bodies));
  g.add(std::move(extras));
  return g;
}

Cardgroup lsnkextras(const Nkdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  struct Extra {
    hxint node, found, mat;
  };
  std::vector<Extra> extras;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] == extranode) extras.push_back({rec[Ncw::node], 0, rec[1]});
  }
  if (extras.empty()) return g;
  // Each extra node's partner: the first node of the first element of its
  // rigid material, bricks first, then shells.
  auto take = [&](hxint mat, hxint node) {
    hxint waiting = 0;
    for (Extra& e : extras) {
      if (e.found == 0 && e.mat == mat) e.found = node;
      waiting += e.found == 0 ? 1 : 0;
    }
    return waiting;
  };
  hxint waiting = static_cast<hxint>(extras.size()), last = 0;
  mesh.forbricks8([&](hxint, const Brick8& b) {
    if (waiting == 0 || b.mat <= 0 || b.mat == last) return;
    last = b.mat;
    waiting = take(b.mat, b.nodes[0]);
  });
  last = 0;
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs && waiting > 0; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] <= 0 || f[Fc4w::mat] == last) continue;
    last = f[Fc4w::mat];
    waiting = take(f[Fc4w::mat], f[Fc4w::nodes]);
  }
  for (const Extra& e : extras) {
    ++g.cards;
    nkadd(g, "(i5)", {hxint{2}});
    nkadd(g, d.wide ? "(10i8)" : "(10i5)", {e.node > 0 ? d.deck(e.node) : 0, e.found > 0 ? d.deck(e.found) : 0});
  }
  return g;
}

Cardgroup lsnkjoints(const Nkdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  const hxint joints = static_cast<hxint>(mesh.joints.size()) / Mergedmesh::jointwords;
  for (hxint j = 0; j < joints; ++j) {
    const hxint* w = mesh.joints.data() + Mergedmesh::jointwords * j;
    if (w[0] < 1 || w[0] > 6) continue;
    if (g.cards == 0) {
      nkbanner(g, "*------------------------ RIGID BODY JOINT CARDS -------------------------*");
      commentlines(g, 24, 0, Deckkind::lsfixed);
    }
    ++g.cards;
    std::vector<Fmtval> items{w[0]};
    for (int k = 1; k <= 6; ++k) items.emplace_back(w[k] != 0 ? d.deck(w[k]) : 0);
    nkadd(g, d.wide ? "(10x,i5,6i8)" : "(10x,i5,6i5)", items);
  }
  return g;
}

Cardgroup lsnkbuoy(const Nkdeck& d) {
  Cardgroup g;
  const Mergedmesh& mesh = d.m();
  const hxint defs = static_cast<hxint>(mesh.buoyancy.size()) / Mergedmesh::buoywords;
  if (defs == 0) return g;
  nkbanner(g, "*---------------------- BUOYANCY LOADING DECK ----------------------*");
  auto list = [&](hxint k) {
    return k >= 1 && k <= static_cast<hxint>(mesh.buoylists.size()) ? mesh.buoylists[static_cast<std::size_t>(k - 1)]
                                                                     : 0;
  };
  for (hxint b = 0; b < defs; ++b) {
    auto w = [&](hxint k) { return std::bit_cast<double>(mesh.buoyancy[static_cast<std::size_t>(Mergedmesh::buoywords * b + k - 1)]); };
    // A node named by a real: its deck number, as a real.
    auto node = [&](double v) { return static_cast<double>(d.deck(nearest(v))); };
    const hxint p = nearest(w(1)), count = std::max<hxint>(list(p + 1), 0);
    const bool nodes = nearest(w(3)) == 2;
    ++g.cards;
    nkadd(g, "(1p,3i5,6e10.3,i5)", {count, nearest(w(2)), nearest(w(3)), nodes ? node(w(4)) : w(4),
                                   nodes ? node(w(5)) : w(5), w(6), w(7), w(8), w(9), nearest(w(10))});
    const hxint snid = nearest(w(14));
    nkadd(g, "(1p,3e10.3,i5,e10.3,2e10.3,i5)",
          {w(11), w(12), w(13), snid, snid == 4 || snid == 5 ? node(w(15)) : w(15), w(16), w(17), nearest(w(18))});
    std::vector<Fmtval> mats;
    for (hxint k = 0; k < count; ++k) mats.emplace_back(list(p + 2 + k));
    if (mats.empty())
      nkline(g, "");
    else
      nkadd(g, "(16i5)", mats);
  }
  return g;
}

}  // namespace hx
