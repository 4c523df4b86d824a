// The point masses, springs, rigid elements and beam deformations of the
// NE/NASTRAN deck: the springs and the rigid elements through the card
// writers of the NASTRAN deck (output/nastran), under this deck's banners,
// numbers and name.
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/nastran/nasdiscrete.h"
#include "output/nastran/nasrigid.h"
#include "output/nastran/nastables.h"
#include "output/nenastran/nensections.h"
#include "output/symmtab.h"
#include "output/writersvc.h"

namespace hx {

Nasdeck nennasdeck(const Nendeck& d) {
  Nasdeck t;
  t.nout = d.grids;
  t.elements = d.elements;
  t.systems = d.systems;
  t.props = d.props;
  t.codename = "NE/NASTRAN";
  return t;
}

void nenmasses(Nendeck& d) {
  const Mergedmesh& mesh = d.m();
  Warnlimit warned;
  bool banner = false;
  for (const std::span<const std::int64_t> list : {mesh.masses, mesh.masspoints}) {
    const hxint n = listrecords(list, Mergedmesh::masswords);
    for (hxint q = 1; q <= n; ++q) {
      const hxint node = static_cast<hxint>(listword(list, Mergedmesh::masswords, q, 1));
      if (node <= 0) continue;
      const hxint s = d.seq(node);
      if (s <= 0) continue;
      const double mass = listreal(list, Mergedmesh::masswords, q, 2);
      hxint ef[6];
      octunpack6(ef, static_cast<hxint>(listword(list, Mergedmesh::masswords, q, 8)));
      // The mass on the translations, the inertias about the axes (given,
      // else 0: no card) on the rotations; on the freedoms its node holds
      // too, where it is still the model's mass (its weight, its total).
      auto card = [&](hxint k) {
        const double value = k <= 3 ? mass : listreal(list, Mergedmesh::masswords, q, k - 1);
        if (!(value > 0.0)) return;
        if (!banner) nenbanner("POINT MASSES");
        banner = true;
        Nenline("CMASS2").i(d.nextelement()).r(value).i(d.gridof(s)).i(k).put();
      };
      const hxint dir = nodesymmdir(mesh.nodes.x(node), mesh.nodes.y(node), mesh.nodes.z(node));
      if (dir <= 0) {
        for (hxint k = 1; k <= 6; ++k)
          if (ef[k - 1] == 0) card(k);
        continue;
      }
      double r[9];
      symmdirsys(dir, r);
      hxint g[3];
      for (int i = 0; i < 3; ++i) g[i] = axisof(r[3 * i], r[3 * i + 1], r[3 * i + 2]);
      bool lost = false;
      for (int i = 0; i < 3; ++i) lost = lost || (g[i] == 0 && (ef[i] == 0 || ef[i + 3] == 0));
      if (lost) {
        if (warned.take()) warned.say(" warning - point mass node " + msgi(s, 6) + " incompatible with symmetry planes");
        continue;
      }
      for (int i = 0; i < 3; ++i) {
        if (g[i] < 1) continue;
        if (ef[i] == 0) card(g[i]);
        if (ef[i + 3] == 0) card(g[i] + 3);
      }
    }
  }
  warned.close(" warning - there were " + msgi(warned.count(), 6) + " warnings when writing point masses");
}

void nensprings(Nendeck& d) {
  Nasdeck t = nennasdeck(d);
  nenbannered("SPRING ELEMENTS", [&] { nastsprings(t); });
  d.elements = t.elements;
}

void nenrigid(Nendeck& d) {
  // The rigid elements count from 1 on their own; a node given by its
  // number in the analysis model keeps it.
  Nasdeck t = nennasdeck(d);
  t.elements = 0;
  t.offsetgiven = false;
  nenbannered("RIGID BODY ELEMENTS ", [&] { nastrigid(t); });
}

std::vector<hxint> nendeformsets(const Nendeck& d) {
  const Mergedmesh& mesh = d.m();
  // (Before the beams are written: the beam by the rule that writes it.)
  return deformsetsof(mesh, [&](hxint b) { return b >= 1 && b <= mesh.counts.nbeam2 && nenbeamwritten(mesh, b); });
}

void nendeform(Nendeck& d) {
  const Mergedmesh& mesh = d.m();
  struct Pair {
    hxint beam;
    double value;
  };
  std::vector<Pair> open;
  hxint sid = 0, before = 0, lost = 0;
  auto write = [&] {
    Nenline l("DEFORM");
    l.i(sid);
    for (const Pair& p : open) l.i(p.beam).r(p.value);
    l.put();
    open.clear();
  };
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (open.size() == 3 || (!open.empty() && rec[1] != before)) write();
    before = rec[1];
    if (rec[Ncw::kind] != nckind::beamdeform) continue;
    // The beam by the number its card was written with.
    const hxint b = rec[Ncw::node];
    const hxint eid = b >= 1 && b < static_cast<hxint>(d.beam2.size()) ? d.beam2[static_cast<std::size_t>(b)] : 0;
    if (eid == 0) {
      ++lost;
      continue;
    }
    if (open.empty()) sid = rec[1];
    open.push_back({eid, std::bit_cast<double>(rec[5])});
  }
  if (!open.empty()) write();
  if (lost > 0)
    putmsgtext(" warning - " + std::to_string(lost) + " deformation(s) of beams the deck does not write left out");
}

}  // namespace hx
