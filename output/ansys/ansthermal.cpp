// The ANSYS thermal loads: see ansthermal.h.
#include "output/ansys/ansthermal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/writersvc.h"

namespace hx {

namespace {

constexpr hxint heatflowkind = 22;  // nodal condition: heat flow, fluid flow, current or flux
constexpr hxint convection = -17;   // face condition: convection ("cvt")
constexpr hxint wtype = 2;          // material word: the ANSYS element type number

// The element types of a temperature freedom: the thermal links, planes,
// shells, solids, masses and surfaces, and the coupled-field elements.
constexpr hxint tempfreedom[] = {5,  13, 31, 32, 33, 34, 35,  55,  57,  68,  69,  70,  71,  75,
                                 77, 78, 87, 90, 98, 116, 131, 132, 151, 152, 226, 227, 278, 279};

// Whether a material of the deck's elements has a temperature freedom: a
// nodal temperature is then the freedom's value, else the structure's load.
bool thermal(const Ansdeck& d) {
  for (hxint m = 1; m <= d.mesh.mats.count; ++m) {
    if (d.typeof(m) < 0) continue;
    const double t = d.mesh.mats.paramword(m, wtype);
    if (std::find(std::begin(tempfreedom), std::end(tempfreedom), static_cast<hxint>(t)) != std::end(tempfreedom) &&
        t == std::floor(t))
      return true;
  }
  return false;
}

// A block's header, written before its first card.
struct Header {
  const char* text;
  bool written = false;
  void once() {
    if (!written) deckput(text);
    written = true;
  }
};

double real(hxint w) { return std::bit_cast<double>(w); }

}  // namespace

void anstemps(const Ansdeck& d) {
  // No node has a temperature: no line, and no walk of the nodes (nor a
  // table of them where the mesh has no nodal conditions at all).
  if (d.mesh.counts.nodecondrecs <= 0) return;
  std::vector<double> t;
  if (!nodetemps(t)) return;
  Header h{"C***     Nodal Temperatures     ***"};
  const std::string key = thermal(d) ? "    D," : "    BF,";
  const std::string card = thermal(d) ? "the D commands" : "the BF commands";
  // By deck index: the temperature of its merged node.
  for (hxint k = 1; k <= d.ndeck; ++k) {
    const hxint m = d.mesh.nodes.merged(d.inverse[static_cast<std::size_t>(k - 1)]);
    const double v = m >= 1 && m <= static_cast<hxint>(t.size()) ? t[static_cast<std::size_t>(m - 1)] : 0.0;
    if (v == 0.0) continue;
    h.once();
    deckput(key + ansfield(k + idoffsets.nodes, 8, "the NODE field", card) + ",TEMP," + ansreal(v, 13, 6));
  }
}

void anshgen(const Ansdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  Header h{"C***     Element Heat Generation     ***"};
  hxint lost = 0;
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    hxint rec[10] = {};
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != nckind::heatgen) continue;
    const hxint e = rec[8];
    // A shell by its number, a brick by its record; an element the deck
    // did not write (no material) carries nothing.
    const hxint number = e < 0                        ? d.shellnum(-e)
                         : mesh.counts.brick8recs > 0 ? d.writtennum(Anskind::brick8, e)
                                                      : d.writtennum(Anskind::brick20, e);
    if (number == 0) {
      ++lost;
      continue;
    }
    h.once();
    deckput("    BFE," + ansfield(number, 8, "the ELEM field", "the BFE commands") + ",HGEN, ," + ansreal(real(rec[2]), 13, 6));
  }
  if (lost > 0)
    putmsgtext(" warning - " + std::to_string(lost) + " heat generation(s) on elements the deck does not write left out");
}

void ansconv(const Ansdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  Header h{"C***     Convection Boundary Condition     ***"};
  hxint lost = 0;
  auto face = [&](const hxint* nodes, int count, double film, double bulk) {
    std::vector<hxint> k;
    for (int i = 0; i < count; ++i) {
      const hxint n = nodes[i] != 0 ? d.index(nodes[i]) : 0;
      if (n > 0 && std::find(k.begin(), k.end(), n) == k.end()) k.push_back(n);
    }
    if (k.size() < 3) {
      ++lost;
      return;
    }
    h.once();
    for (std::size_t i = 0; i < k.size(); ++i)
      deckput((i == 0 ? "    NSEL,S,NODE,," : "    NSEL,A,NODE,,") + ansfield(k[i] + idoffsets.nodes, 8, "the VMIN field", "the NSEL commands"));
    deckput("    SF,ALL,CONV," + ansreal(film, 13, 6) + "," + ansreal(bulk, 13, 6));
  };
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    hxint rec[17] = {};
    mesh.face4(r, rec);
    if (rec[Fc4w::mat] == convection) face(rec, 4, real(rec[6]), real(rec[7]));
  }
  for (hxint r = 1; r <= mesh.counts.face8recs; ++r) {
    hxint rec[26] = {};
    mesh.face8(r, rec);
    if (rec[Fc8w::kind] == convection) face(rec, 8, real(rec[11]), real(rec[12]));
  }
  if (lost > 0)
    putmsgtext(" warning - " + std::to_string(lost) + " convection face(s) of fewer than three nodes left out");
}

void ansheatflow(const Ansdeck& d) {
  static constexpr const char* labels[4] = {"HEAT,", "FLOW,", "AMPS,", "FLUX,"};
  const Mergedmesh& mesh = d.mesh;
  Header h{"C***     Heat Flow and Flux Conditions     ***"};
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    hxint rec[10] = {};
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != heatflowkind || rec[1] < 1 || rec[1] > 4) continue;
    const hxint k = d.index(rec[Ncw::node]);
    if (k <= 0) continue;
    h.once();
    deckput("    F," + ansfield(k + idoffsets.nodes, 8, "the NODE field", "the F commands") + "," + labels[rec[1] - 1] + ansreal(real(rec[5]), 13, 6));
  }
}

}  // namespace hx
