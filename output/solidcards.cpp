// The solid element cards: see solidcards.h.
#include "output/solidcards.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/elemgeom.h"
#include "core/matrec.h"
#include "core/realarr.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/degen.h"
#include "output/kwdeck.h"
#include "output/writers.h"
#include "part/bitfield.h"
#include "part/partidx.h"

namespace hx {

namespace {

// Coordinates of a merged node through the output order list.
struct Mergedxyz final : Nodexyz {
  void at(hxint m, double p[3]) const override {
    const Kwdeck& k = output::kwstate;
    const hxint i = m >= 1 && m < static_cast<hxint>(k.order.size()) ? k.order[m] : 0;
    const Mergednodes& nd = deckmesh().nodes;
    for (int a = 0; a < 3; ++a) p[a] = i > 0 ? nd.coord(i, a) : 0.0;
  }
};

void notematerial(hxint m) {
  Kwdeck& k = output::kwstate;
  if (m < 1) return;
  if (static_cast<hxint>(k.matused.size()) <= m) k.matused.resize(static_cast<std::size_t>(m + 1), 0);
  k.matused[m] = 1;
}

// The fixed 10I8 layout of an element card; a number too wide for its 8
// columns is refused: the deck is dropped with an error, never cut.
bool fixedfields(std::string& line, hxint v, hxint id) {
  if (intfield(line, v, 8)) return true;
  putmsgtext(" error - element " + std::to_string(id) +
             ": a number does not fit the 8 columns of the LS-DYNA element card");
  output::deckstate.failed = 1;
  return false;
}

// An 8-node card: free text while the node numbers stay below ten million,
// else the fixed 10I8 layout over two lines.
bool brickcard(hxint id, hxint mat, const hxint* nodes, bool fixed) {
  // One buffer for every card: no allocation per element.
  static std::string line;
  line.clear();
  if (!fixed) {
    inttext(line, id);
    line += ',';
    inttext(line, mat);
    for (int q = 0; q < 8; ++q) {
      line += ',';
      inttext(line, deckid(Idkind::node, nodes[q]));
    }
    deckput(line);
    return true;
  }
  if (!fixedfields(line, id, id) || !fixedfields(line, mat, id)) return false;
  for (int q = 0; q < 8; ++q)
    if (!fixedfields(line, deckid(Idkind::node, nodes[q]), id)) return false;
  deckput(line);
  return true;
}

bool fixedlayout() { return output::idoffsets.nodes + deckmesh().lastnode >= 10000000; }

hxint classof(hxint m) { return deckmesh().mats.elclass(m); }

// The part of brick number b (bricks numbered over the parts' ranges).
struct Partwalk {
  hxint p = 1;
  hxint of(hxint b) {
    const Mergedmesh& m = deckmesh();
    const hxint parts = m.nparts();
    while (p < parts && b > m.part(p).lastbrick8) ++p;
    return p;
  }
};

hxint merged(hxint i) { return deckmesh().nodes.merged(i); }

// Each 20-node brick of a material above 0, in file order, while the deck
// stands: f(ordinal, material, merged nodes (the 27 of a 27-node brick),
// the class brickdegen gives, its nodes out); f returns false to stop.
template <class F>
void eachbrick20(const Mergedxyz& xyz, F&& f) {
  hxint ordinal = 0;
  scrbr20rew();
  hxint rec[29];
  for (hxint r = 0; r < scrstate.br20.count && deckstate.failed == 0; ++r) {
    scrbr20get(rec);
    const hxint mat = rec[Br20w::mat];
    if (mat <= 0) continue;
    ++ordinal;
    hxint nd[27];
    for (int q = 0; q < 20; ++q) nd[q] = merged(rec[Br20w::nodes + q]);
    for (int q = 0; q < 7; ++q) nd[20 + q] = merged(rec[22 + q]);
    hxint out[20], flipped = 0;
    const hxint kind = brickdegen(xyz, nd, 2, out, flipped);
    if (!f(ordinal, mat, nd, kind, out)) return;
  }
}

// One 8-node brick of the solid or thick-shell group: its ordinal in the
// group, the record's number, its part, material and nodes (after the
// orientation check of the element file), and whether the check exchanged
// its layers.
struct Keptbrick {
  hxint ordinal, record, part, mat;
  hxint nodes[8];
  bool swapped;
};
// The thick shells of the deck, kept by the pass of the solids.
std::vector<Keptbrick> keptshells;

// The counts of a group: its bad conditions (warned of, the first ten one by
// one) and its inside-out bricks written turned.
struct Groupcounts {
  hxint bad = 0;
  hxint turned = 0;
};

// Writes one brick of the group of mode (0 solids, 1 thick shells): its
// nodes put in the order the deck expects, its warnings counted. False when
// the deck failed.
bool brickof(hxint mode, const Keptbrick& b, Groupcounts& g, bool& first, bool fixed) {
  hxint& bad = g.bad;
  const Mergedxyz xyz;
  const auto& rot = hexrot();
  const Idkind kind = mode == 0 ? Idkind::solid : Idkind::tshell;
  const hxint c = classof(b.mat);
  const hxint ordinal = b.ordinal;
  hxint nd[8];
  for (int q = 0; q < 8; ++q) nd[q] = merged(b.nodes[q]);
  hxint dn[8];
  int d = 0;
  for (int q = 0; q < 8; ++q)
    if (std::find(dn, dn + d, nd[q]) == dn + d) dn[d++] = nd[q];
  bool degen = false;
  auto jac = [&](const hxint* c8) { return nodejac(xyz, c8); };
  if (d == 8) {
    // The gathering measured the brick where its nodes stand for their
    // merged numbers; else it is measured here.
    bool known = false;
    const bool turned = output::kwstate.orderisfirst ? deckmesh().turned(b.record, b.nodes, b.swapped, known) : false;
    if (known ? turned : jac(nd) < 0.0) {
      for (int q = 0; q < 4; ++q) std::swap(nd[q], nd[q + 4]);
      ++g.turned;
    }
  } else if (mode == 0 && (d == 7 || d == 6)) {
    const Hexcase* hc = nullptr;
    for (const Hexcase& h : rot) {
      auto at = [&](int pos) { return nd[h[pos - 1] - 1]; };
      if (d == 7 ? at(7) == at(8) : (at(3) == at(7) && at(4) == at(8))) {
        hc = &h;
        break;
      }
    }
    if (hc == nullptr) {
      degen = true;
    } else {
      hxint rn[8];
      for (int q = 0; q < 8; ++q) rn[q] = nd[(*hc)[q] - 1];
      const bool pos = jac(rn) >= 0.0;
      if (!pos) ++g.turned;  // a rotation keeps the handedness: this one was inside out
      static constexpr int o7p[8] = {1, 2, 3, 4, 5, 6, 7, 7}, o7n[8] = {2, 1, 4, 3, 6, 5, 7, 7};
      static constexpr int o6p[8] = {6, 2, 1, 5, 3, 3, 4, 4}, o6n[8] = {2, 6, 5, 1, 3, 3, 4, 4};
      const int* o = d == 7 ? (pos ? o7p : o7n) : (pos ? o6p : o6n);
      for (int q = 0; q < 8; ++q) nd[q] = rn[o[q] - 1];
    }
  } else if (mode == 0 && d == 4) {
    double P[4][3];
    for (int q = 0; q < 4; ++q) xyz.at(dn[q], P[q]);
    const double u[3] = {P[2][0] - P[1][0], P[2][1] - P[1][1], P[2][2] - P[1][2]};
    const double v[3] = {P[0][0] - P[1][0], P[0][1] - P[1][1], P[0][2] - P[1][2]};
    const double w[3] = {P[3][0] - P[1][0], P[3][1] - P[1][1], P[3][2] - P[1][2]};
    const double s = w[0] * (u[1] * v[2] - u[2] * v[1]) + w[1] * (u[2] * v[0] - u[0] * v[2]) +
                     w[2] * (u[0] * v[1] - u[1] * v[0]);
    const hxint bb = s < 0.0 ? dn[2] : dn[1], cc = s < 0.0 ? dn[1] : dn[2];
    const hxint t4[8] = {dn[0], bb, cc, dn[3], dn[3], dn[3], dn[3], dn[3]};
    std::copy(t4, t4 + 8, nd);
  } else {
    degen = true;
  }
  if (degen && ++bad <= 10)
    putmsgtext(mode == 0 ? " warning - solid element number " + fmti(ordinal, 8) + " is degenerate"
                         : " warning - 8-node shell  element number " + fmti(ordinal, 8) +
                               " is degenerate");
  if (mode == 0 ? (c != matclass::brick && c != matclass::tshell) : c != matclass::tshell) {
    if (++bad <= 10)
      putmsgtext(mode == 0 ? " warning - solid element number " + fmti(ordinal, 8) +
                                 " has incorrect material"
                           : " warning - thick shell element number " + fmti(ordinal, 8) +
                                 " has incorrect material");
  }
  if (first) {
    first = false;
    if (mode == 1) {
      kwheading("ELEMENT CARDS FOR 8-NODE SOLID SHELL ELEMENTS ");
      kwcomment(6, -1);
      deckput("*ELEMENT_TSHELL");
    } else {
      kwheading("ELEMENT CARDS FOR SOLID ELEMENTS ");
      kwcomment(3, -1);
      deckput("*ELEMENT_SOLID");
    }
  }
  notematerial(b.mat);
  return brickcard(deckid(kind, ordinal), b.mat, nd, fixed);
}

void endgroup(hxint mode, const Groupcounts& g) {
  if (g.bad > 10)
    putmsgtext(mode == 0 ? " There are " + fmti(g.bad, 8) + " bad solid element conditions"
                         : " There are " + fmti(g.bad, 8) + " bad thick shell element conditions");
  // The part build makes every brick right-handed: a turned one is a fault
  // of its input or of the build, never silent.
  if (g.turned > 0)
    putmsgtext(" warning - " + fmti(g.turned, 8) + (mode == 0 ? " solid" : " thick shell") +
               " elements were inside out and are written turned");
}

}  // namespace

void solidcards(hxint mode) {
  Kwdeck& k = output::kwstate;
  const Mergedmesh& mesh = deckmesh();
  const bool fixed = fixedlayout();
  if (mode == 1) {
    // The thick shells that the pass of the solids kept.
    Groupcounts g;
    bool first = true;
    for (const Keptbrick& b : keptshells)
      if (!brickof(1, b, g, first, fixed)) return;
    endgroup(1, g);
    return;
  }
  if (mode == 0) {
    // One pass over the element file: the solids are written, the thick
    // shells kept for their group, the thick-shell map made.
    keptshells.clear();
    const hxint s = std::max<hxint>(mesh.counts.nbrick8, 1);
    k.tshellmarks.assign(static_cast<std::size_t>((s - 1) / 64 + 1), 0);
    if (mesh.counts.nbrick8 <= 0) return;
    hxint ordinal[2] = {0, 0}, number = 0, marked = 0;
    Groupcounts g;
    bool first = true;
    Partwalk parts;
    double kept = 1.0;
    const Realarr x(mesh.nodes.x.words), y(mesh.nodes.y.words), z(mesh.nodes.z.words);
    constexpr hxint batch = 4096;
    std::vector<Brick8> recs(static_cast<std::size_t>(batch));
    const hxint total = mesh.counts.brick8recs;
    for (hxint r0 = 1; r0 <= total && deckstate.failed == 0; r0 += batch) {
      const hxint nrec = std::min(batch, total - r0 + 1);
      mesh.bricks8(r0, nrec, recs.data());
      for (hxint q = 0; q < nrec && deckstate.failed == 0; ++q) {
        Brick8& rec = recs[static_cast<std::size_t>(q)];
        const hxint rawfirst = rec.nodes[0];
        const bool swapped = br8check(reinterpret_cast<const hxint*>(&rec), kept, x, y, z);
        if (swapped)
          for (int v = 0; v < 4; ++v) std::swap(rec.nodes[v], rec.nodes[v + 4]);
        const hxint mat = rec.mat;
        if (mat <= 0) continue;
        const hxint p = parts.of(++number);
        const hxint c = classof(mat);
        const bool thick = c == matclass::tshell;
        // The map counts the records as stored, the groups after the check.
        if (rawfirst > 0) {
          if (thick && marked < 64 * static_cast<hxint>(k.tshellmarks.size()))
            bfput1(k.tshellmarks.data(), marked, 1);
          ++marked;
        }
        if (rec.nodes[0] == 0) continue;
        const hxint ord = ++ordinal[thick ? 1 : 0];
        if (mesh.part(p).excluded) continue;
        Keptbrick b{ord, r0 + q, p, mat, {}, swapped};
        std::copy(rec.nodes, rec.nodes + 8, b.nodes);
        if (thick) keptshells.push_back(b);
        else if (!brickof(0, b, g, first, fixed)) return;
      }
    }
    endgroup(0, g);
    return;
  }

  // Mode 2: the 20-node bricks that stay hexahedra, wedges or pyramids.
  const Mergedxyz xyz;
  if (mesh.counts.nbrick20 <= 0) return;
  const bool triquad = elemorder.kind == 3;
  bool first = true;
  eachbrick20(xyz, [&](hxint ordinal, hxint mat, const hxint* nd, hxint kind, const hxint*) {
    if (kind == 10) return true;  // written as a tetrahedron
    if (first) {
      first = false;
      kwheading("ELEMENT CARDS FOR SOLID ELEMENTS ");
      deckput(triquad ? "*ELEMENT_SOLID_27" : "*ELEMENT_SOLID_H20");
    }
    notematerial(mat);
    const hxint id = deckid(Idkind::solid, mesh.counts.nbrick8 + ordinal);
    std::string line;
    if (!fixedfields(line, id, id) || !fixedfields(line, mat, id)) return false;
    deckput(line);
    for (int g = 0; g < (triquad ? 3 : 2); ++g) {
      line.clear();
      const int from = g * 10, to = g < 2 ? from + 10 : 27;
      for (int q = from; q < to; ++q)
        if (!fixedfields(line, deckid(Idkind::node, nd[q]), id)) return false;
      deckput(line);
    }
    return true;
  });
}

void tet10cards() {
  const Mergedmesh& mesh = deckmesh();
  if (mesh.counts.nbrick20 <= 0) return;
  const Mergedxyz xyz;
  bool first = true;
  eachbrick20(xyz, [&](hxint ordinal, hxint mat, const hxint*, hxint kind, const hxint* out) {
    if (kind != 10) return true;
    if (first) {
      first = false;
      deckput("*ELEMENT_SOLID");
    }
    notematerial(mat);
    std::string line;
    intcol(line, deckid(Idkind::solid, mesh.counts.nbrick8 + ordinal), 8);
    line += ' ';
    intcol(line, mat, 8);
    deckpacked(line);
    line.clear();
    // The corners, then the mid-sides of the edges 1-2, 2-3, 3-1, 2-4, 3-4, 1-4.
    static constexpr int seq[10] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 8};
    for (int q = 0; q < 10; ++q) {
      line += ' ';
      intcol(line, deckid(Idkind::node, out[seq[q] - 1]), 8);
    }
    deckpacked(line);
    return true;
  });
}

}  // namespace hx
