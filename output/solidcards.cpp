// The solid element cards: see solidcards.h.
#include "output/solidcards.h"

#include <algorithm>
#include <string>

#include "core/elemgeom.h"
#include "core/matrec.h"
#include "core/realarr.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/degen.h"
#include "output/kwdeck.h"
#include "output/writers.h"
#include "part/bitfield.h"
#include "part/exclparts.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Coordinates of a merged node through the output order list.
struct Mergedxyz final : Nodexyz {
  void at(hxint m, double p[3]) const override {
    const Kwdeck& k = output::kwstate;
    const hxint i = m >= 1 && m < static_cast<hxint>(k.order.size()) ? k.order[m] : 0;
    for (int a = 0; a < 3; ++a) p[a] = i > 0 ? kwcoord(i, a) : 0.0;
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

bool fixedlayout() { return output::idoffsets.nodes + parmget(parm::lastnode) >= 10000000; }

hxint classof(hxint m) {
  return m >= 1 && m <= matnums.maxmatno && matintpos(m, Matint::elclass) <= walen(wa::matheader)
             ? matint(m, Matint::elclass)
             : 0;
}

// The part of brick number b (bricks numbered over the parts' ranges).
struct Partwalk {
  Partint first, last;
  hxint p = 1;
  hxint of(hxint b) {
    const hxint parts = parmget(parm::nparts);
    while (p < parts && b > partint(p, last)) ++p;
    return p;
  }
};

hxint merged(hxint i) { return i >= 1 && i <= output::kwstate.n ? kwmerged(i) : 0; }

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

}  // namespace

void solidcards(hxint mode) {
  Kwdeck& k = output::kwstate;
  const Mergedxyz xyz;
  const auto& rot = hexrot();
  const bool fixed = fixedlayout();
  if (mode == 0 || mode == 1) {
    if (mesh.nbrick8 <= 0) return;
    const Idkind kind = mode == 0 ? Idkind::solid : Idkind::tshell;
    hxint ordinal = 0, bad = 0, number = 0;
    hxint turned = 0;  // inside-out bricks written turned, reported at the end
    bool first = true;
    Partwalk parts{Partint::firstbrick8, Partint::lastbrick8};
    scrbr8rew();
    hxint rec[10];
    for (hxint r = 0; r < scrstate.br8.count && deckstate.failed == 0; ++r) {
      hxint reordered = 0;
      {
        const Wapin pin;
        const std::int64_t* t = wordptr(wabase(wa::work7));
        scrbr8get(rec, reordered, Realarr(t), Realarr(t + k.n), Realarr(t + 2 * k.n));
        pin.check();
      }
      const hxint mat = rec[Br8w::mat];
      if (mat <= 0) continue;
      const hxint p = parts.of(++number);
      const hxint c = classof(mat);
      if ((mode == 0) == (c == matclass::tshell) || rec[Br8w::nodes] == 0) continue;
      ++ordinal;
      if (partexcluded(p)) continue;
      hxint nd[8];
      for (int q = 0; q < 8; ++q) nd[q] = merged(rec[Br8w::nodes + q]);
      hxint dn[8];
      int d = 0;
      for (int q = 0; q < 8; ++q)
        if (std::find(dn, dn + d, nd[q]) == dn + d) dn[d++] = nd[q];
      bool degen = false;
      auto jac = [&](const hxint* c8) { return nodejac(xyz, c8); };
      if (d == 8) {
        if (jac(nd) < 0.0) {
          for (int q = 0; q < 4; ++q) std::swap(nd[q], nd[q + 4]);
          ++turned;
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
          if (!pos) ++turned;  // a rotation keeps the handedness: this one was inside out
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
        const hxint b = s < 0.0 ? dn[2] : dn[1], cc = s < 0.0 ? dn[1] : dn[2];
        const hxint t4[8] = {dn[0], b, cc, dn[3], dn[3], dn[3], dn[3], dn[3]};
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
      notematerial(mat);
      if (!brickcard(deckid(kind, ordinal), mat, nd, fixed)) return;
    }
    if (bad > 10)
      putmsgtext(mode == 0 ? " There are " + fmti(bad, 8) + " bad solid element conditions"
                           : " There are " + fmti(bad, 8) + " bad thick shell element conditions");
    // The part build makes every brick right-handed: a turned one is a
    // fault of its input or of the build, never silent.
    if (turned > 0)
      putmsgtext(" warning - " + fmti(turned, 8) + (mode == 0 ? " solid" : " thick shell") +
                 " elements were inside out and are written turned");
    return;
  }

  // Mode 2: the 20-node bricks that stay hexahedra, wedges or pyramids.
  if (mesh.nbrick20 <= 0) return;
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
    const hxint id = deckid(Idkind::solid, mesh.nbrick8 + ordinal);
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
  if (mesh.nbrick20 <= 0) return;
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
    intcol(line, deckid(Idkind::solid, mesh.nbrick8 + ordinal), 8);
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

void tshellmap(std::vector<std::int64_t>& marks) {
  const hxint s = std::max<hxint>(mesh.nbrick8, 1);
  marks.assign(static_cast<std::size_t>((s - 1) / 64 + 1), 0);
  scrbr8rew();
  hxint rec[10];
  hxint k = 0;
  for (hxint r = 0; r < scrstate.br8.count; ++r) {
    scrbr8getraw(rec);
    if (rec[Br8w::mat] < 1 || rec[Br8w::nodes] <= 0) continue;
    if (classof(rec[Br8w::mat]) == matclass::tshell && k < 64 * static_cast<hxint>(marks.size()))
      bfput1(marks.data(), k, 1);
    ++k;
  }
}

}  // namespace hx
