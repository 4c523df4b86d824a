// The discrete springs, dampers and masses of the DYNA3D deck: a material
// card pair for each spring or damper definition (two for a spring and
// damper), the discrete elements of the part phase and of "spring", the
// point masses. The counts on the group's first card are those of the
// cards it holds.
#include <bit>
#include <span>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/dyna/d3cards.h"
#include "output/lsdyna/discretecards.h"
#include "output/springends.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// Word k (from 1) of record r (from 1) of a list of n-word records; 0 out
// of range (a number as typed may lie past every record).
std::int64_t recword(std::span<const std::int64_t> list, hxint n, hxint r, hxint k) {
  if (r < 1 || k < 1 || k > n || r > static_cast<hxint>(list.size()) / n) return 0;
  return list[static_cast<std::size_t>(n * (r - 1) + k - 1)];
}

}  // namespace

Springgroup d3springs(const Mergedmesh& mesh) {
  Springgroup out;
  constexpr hxint dw = Mergedmesh::springdefwords, ew = Mergedmesh::springelemwords, sw = Mergedmesh::springwords;
  const hxint ndefs = static_cast<hxint>(mesh.springdefs.size()) / dw;
  auto def = [&](hxint d, hxint k) { return recword(mesh.springdefs, dw, d, k); };
  auto defreal = [&](hxint d, hxint k) { return std::bit_cast<double>(def(d, k)); };
  // The material numbers of the definitions: the next one for a single
  // spring or damper (kinds 1 to 6), the next two for a spring and damper
  // (kind 7), none for the kinds DYNA3D does not know.
  std::vector<hxint> matno(static_cast<std::size_t>(ndefs + 1), 0);
  Cardgroup mats;
  for (hxint d = 1; d <= ndefs; ++d) {
    const hxint kind = def(d, Spdw::kind);
    if (kind < 1 || kind > 7) continue;
    const hxint m = out.materials + 1;
    matno[static_cast<std::size_t>(d)] = m;
    out.materials += kind == 7 ? 2 : 1;
    const double w2 = defreal(d, 2), w3 = defreal(d, 3), w4 = defreal(d, 4), w5 = defreal(d, 5), w6 = defreal(d, 6);
    // The load curves of kinds 4 to 6 are integer words, written as reals.
    const auto c2 = static_cast<double>(def(d, 2)), c3 = static_cast<double>(def(d, 3));
    switch (kind) {
      case 1:
      case 2: mats.add("(1p,2i5,/,5e10.3)", {m, kind, w2}); break;
      case 3: mats.add("(1p,2i5,/,5e10.3)", {m, kind, w2, w3, w4}); break;
      case 4:
      case 5: mats.add("(1p,2i5,/,5e10.3)", {m, kind, c2}); break;
      case 6: mats.add("(1p,2i5,/,5e10.3)", {m, kind, c2, c3, w4, w5, w6}); break;
      default:
        mats.add("(1p,2i5,/,5e10.3)", {m, hxint{1}, w2});
        mats.add("(1p,2i5,/,5e10.3)", {m + 1, hxint{2}, w3});
        break;
    }
  }

  Cardgroup elems;
  Springwarn warn;
  auto card = [&](hxint a, hxint b, hxint mat, double scale, hxint dofa, hxint dofb) {
    const hxint k = ++out.elements;
    elems.add("(1p,4i8,e10.3)", {k, a, b, mat, scale});
    if (sdpartialdofs(dofa) || sdpartialdofs(dofb))
      warn.say(" warning - spring " + msgi(k, 6) + ", ignored incorrect degrees of freedom for DYNA3D");
    return k;
  };
  // The elements of the definitions: both ends on nodes of the deck.
  for (hxint d = 1; d <= ndefs; ++d) {
    const hxint kind = def(d, Spdw::kind), m = matno[static_cast<std::size_t>(d)];
    const hxint before = def(d, Spdw::before);
    for (hxint r = before + 1; r <= before + def(d, Spdw::count); ++r) {
      auto w = [&](hxint k) { return recword(mesh.springelems, ew, r, k); };
      const hxint a = w(Spdelemw::second) != 0 ? mesh.nodes.merged(w(Spdelemw::second)) : 0;
      const hxint b = w(Spdelemw::first) != 0 ? mesh.nodes.merged(w(Spdelemw::first)) : 0;
      if (a <= 0 || b <= 0) continue;
      const double scale = std::bit_cast<double>(w(Spdelemw::scale));
      const hxint k = card(a, b, m, scale, w(Spdelemw::dofs2), w(Spdelemw::dofs1));
      if (kind == 7) card(a, b, m + 1, scale, w(Spdelemw::dofs2), w(Spdelemw::dofs1));
      else if (m == 0) warn.noproperties(k);
    }
  }
  // The springs between nodes or masses: a spring and damper its damper
  // first; one with a single end in the deck is incomplete, one given a
  // single end a spring to ground, of no card here (named after them).
  for (hxint s = 1; s <= static_cast<hxint>(mesh.springs.size()) / sw; ++s) {
    hxint ends[2];
    sdspringends(mesh, s, ends);
    if (ends[0] == 0 || ends[1] == 0) {
      if ((ends[0] == 0) != (ends[1] == 0) && !springgrounded(mesh, s))
        warn.say(" warning - numbered spring " + msgi(s, 6) + " incomplete");
      continue;
    }
    auto w = [&](hxint k) { return recword(mesh.springs, sw, s, k); };
    const hxint d = w(7);
    const bool valid = d >= 1 && d <= ndefs;
    const hxint m = valid ? matno[static_cast<std::size_t>(d)] : 0;
    const double scale = std::bit_cast<double>(w(8));
    hxint last = 0;
    if (valid && def(d, Spdw::kind) == 7) card(ends[0], ends[1], m + 1, scale, w(3), w(6));
    last = card(ends[0], ends[1], m, scale, w(3), w(6));
    if (m == 0) warn.noproperties(last);
  }
  (void)groundedleft(mesh, "DYNA3D");
  warn.summary("DYNA3D", out.elements);

  Cardgroup masses;
  const hxint lost = sdpointmasses(mesh, [&](hxint node, double mass) {
    masses.add("(1p,i8,e10.3)", {node, mass});
    ++out.masses;
  });
  if (lost > 0) putmsgtext(" warning - " + msgi(lost, 8) + " point masses on nodes not in the deck are not written");
  nocardfor(massinertias(mesh), massinertiawhat, Deckkind::dyna3d);
  if (out.elements == 0 && out.masses == 0) return out;

  Cardgroup& g = out.cards;
  g.add("('*',/,'*-----------------',' DISCRETE SPRINGS, DAMPERS, AND MASSES ','-----------------*',/,'*')", {});
  commentlines(g, 32, -1, Deckkind::dyna3d);
  g.add("(3i5)", {out.materials, out.elements, out.masses});
  g.add(std::move(mats));
  g.add(std::move(elems));
  g.add(std::move(masses));
  g.cards = 1;
  return out;
}

hxint massinertias(const Mergedmesh& mesh) {
  hxint n = 0;
  for (const std::span<const std::int64_t> list : {mesh.masses, mesh.masspoints})
    for (hxint r = 1; r <= listrecords(list, Mergedmesh::masswords); ++r) {
      const hxint node = listword(list, Mergedmesh::masswords, r, 1);
      if (node <= 0 || mesh.nodes.merged(node) <= 0) continue;
      bool given = false;
      for (hxint w = 3; w <= 5; ++w) {
        const double i = listreal(list, Mergedmesh::masswords, r, w);
        given = given || (i != 0.0 && i != unsetreal);
      }
      n += given ? 1 : 0;
    }
  return n;
}

}  // namespace hx
