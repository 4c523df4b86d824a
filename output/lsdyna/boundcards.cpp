// The boundary constraint cards of the symmetry planes: see boundcards.h.
#include "output/lsdyna/boundcards.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "analysis/features/planes.h"
#include "core/scratchrec.h"
#include "core/wordops.h"
#include "input/coordsys.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwdeck.h"
#include "output/lsdyna/nodetexts.h"
#include "output/lsdyna/setcards.h"
#include "output/symmtab.h"
#include "output/writersvc.h"

namespace hx {

namespace {

bool planetype(hxint p, std::string_view type) {
  const std::string_view t(planetable.plane[p].type, 8);
  return t.substr(0, type.size()) == type && t.find_first_not_of(' ', type.size()) == std::string_view::npos;
}

// The fixed degrees of freedom in the plane's system (x the normal): the
// normal translation and the in-plane rotations of an oblique plane; all
// but the motion along the vector of a "vector" plane; nullptr for a plane
// along an axis, which the global codes hold.
const char* planedofs(hxint p) {
  switch (planetable.plane[p].orient) {
    case 0: return "1 0 0 0 1 1";
    case 4: return "0 1 1 1 1 1";
    default: return nullptr;
  }
}

// The plane's coordinate system: its local x axis the normal, from the
// plane's point scaled by its largest coordinate (at least 1); its identifier.
hxint planecsys(hxint p) {
  Kwdeck& k = output::kwstate;
  const double* v = planetable.plane[p].v;
  const double s = std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2]), 1.0});
  double t[3];
  perpvector(v[3], v[4], v[5], t);
  const hxint id = idoffsets.lsys + ++k.csys;
  deckput("*DEFINE_COORDINATE_SYSTEM");
  Cardline a;
  a.i(id, 8).r(v[0]).r(v[1]).r(v[2]);
  for (int q = 0; q < 3; ++q) a.r(v[q] + s * v[3 + q]);
  a.put();
  Cardline b;
  for (int q = 0; q < 3; ++q) b.r(v[q] + s * t[q]);
  b.put();
  return id;
}

// The first heading of the symmetry SPC cards of a deck, and the plane's
// saved comment.
void spccomments(hxint p) {
  if (++output::kwstate.symmspc == 1) kwcomment(7, 0);
  kwcomment(7, p);
}

}  // namespace

void sphsymmcards() {
  const Mergedmesh& mesh = deckmesh();
  bool particles = false;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs && !particles; ++r) {
    mesh.nodecond(r, rec);
    particles = rec[Ncw::kind] == nckind::sph && !isperiodicrec(rec);
  }
  if (!particles) return;
  bool first = true;
  for (hxint p = 1; p <= planetable.count; ++p) {
    if (!planetype(p, "sph")) continue;
    if (first) kwheading("SPH SYMMETRY PLANES");
    first = false;
    deckput("*BOUNDARY_SPH_SYMMETRY_PLANE");
    const double* v = planetable.plane[p].v;
    Cardline c;
    c.r(v[0]).r(v[1]).r(v[2]).r(v[0] + v[3]).r(v[1] + v[4]).r(v[2] + v[5]).put();
  }
}

void symmspcsets() {
  const Kwdeck& k = output::kwstate;
  std::vector<hxint> names;
  bool named = false;
  for (hxint c = 1; c <= planetable.count; ++c) {
    if (!planetype(c, "symm") || planetable.plane[c].nodecount < 2 || planedofs(c) == nullptr) continue;
    if (!named) names = nsetnumnames();
    named = true;
    // The node set the deck wrote for the plane: the sets of the found
    // planes of two or more nodes took the first generated identifiers.
    nsetidswap(1);
    hxint set = 0;
    for (const hxint ord : k.foundplanes) {
      const hxint plane = symmplane(ord);
      if (plane <= 0 || planetable.plane[plane].nodecount < 2) continue;
      const hxint id = nsetid(0, names);
      if (plane == c) {
        set = id;
        break;
      }
    }
    nsetidswap(0);
    if (set == 0) continue;
    if (k.symmspc == 0) kwheading("SINGLE POINT CONSTRAINT FOR SETS");
    spccomments(c);
    const hxint sys = planecsys(c);
    deckput("*BOUNDARY_SPC_SET");
    Cardline card;
    card.i(set, 8).i(sys, 8).text(planedofs(c)).put();
  }
}

void symmspcnodes() {
  const Kwdeck& k = output::kwstate;
  const Mergedmesh& mesh = deckmesh();
  const double zt = coordtol.zerotol;
  hxint written = 0;
  for (hxint p = 1; p <= planetable.count; ++p) {
    if (!planetype(p, "symm") || planetable.plane[p].nodecount != 1 || planedofs(p) == nullptr) continue;
    // The plane's node: each merged number once, at its first node.
    hxint node = 0, count = 0;
    for (hxint j = 1; j <= k.n && node == 0; ++j) {
      const hxint m = mesh.nodes.merged(j);
      if (m <= count) continue;
      ++count;
      hxint f[6];
      octunpack6(f, mesh.nodes.code(m));
      double raw[3], at[3];
      for (int a = 0; a < 3; ++a) {
        raw[a] = mesh.nodes.coord(j, a);
        at[a] = tolcoord(raw[a], zt);
      }
      hxint list[symmlistmax], np = 0;
      symmonplanes(raw[0], raw[1], raw[2], list, np);
      if (np == 0) continue;
      const hxint r = symmcombine(at[0], at[1], at[2], list, np, f);
      for (hxint q = 0; q < std::abs(r); ++q)
        if (symmplane(list[q]) == p) node = m;
    }
    if (node == 0) continue;
    if (++written == 1) kwheading("SINGLE POINT CONSTRAINT FOR NODES");
    spccomments(p);
    const hxint sys = planecsys(p);
    deckput("*BOUNDARY_SPC_NODE");
    Cardline card;
    card.i(deckid(Idkind::node, node), 8).i(sys, 8).text(planedofs(p)).put();
  }
}

}  // namespace hx
