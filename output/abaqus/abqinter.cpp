// The ABAQUS interface elements: see abqinter.h.
#include "output/abaqus/abqinter.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "input/message.h"
#include "output/cardtext.h"

namespace hx {

namespace {

// The kind of a sliding interface written as interface elements ("sid"
// option "inter").
constexpr hxint interelemkind = 12;

// A friction value as its 9-character field, 9 blanks when not given.
std::string frictionfield(double v) { return abqgiven(v) ? abqreal9(v) : std::string(9, ' '); }

}  // namespace

std::string abqifname(hxint k) { return abqnumname("IF", k, 5); }

void abqinter4(Abqdeck& d, std::span<const Ifacepair> pairs, const std::string& set, double fric, double fric2,
               double decay, double limit) {
  abqcard("*ELEMENT,TYPE=INTER4,ELSET=" + set + ',');
  for (const Ifacepair& p : pairs) {
    ++d.running;
    std::string line = abqint(idoffsets.bricks + d.running, 9);
    for (const hxint v : p) line += ',' + abqint(d.nodenum(v), 9);
    abqcard(line);
  }
  if (!abqgiven(fric) && !abqgiven(fric2) && !abqgiven(decay) && !abqgiven(limit)) return;
  // The friction card follows the element lines, under the interface
  // properties of the set: between the element keyword and its lines the
  // deck reader would take the element lines for friction data. Its lines
  // are written as formatted, blanks kept; without the second coefficient
  // the literal after the third field still ends the line.
  abqcard("*INTERFACE,ELSET=" + set);
  if (abqgiven(fric2)) {
    deckput("*FRICTION,ANISOTROPIC");
    deckput(frictionfield(fric) + ',' + frictionfield(fric2) + ',' + frictionfield(decay) + ',' + frictionfield(limit));
  } else {
    deckput("*FRICTION");
    deckput(frictionfield(fric) + ',' + frictionfield(decay) + ',' + frictionfield(limit) + ',');
  }
}

void abqinterfaces(Abqdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  for (hxint k = 1; k <= mesh.interfaces; ++k) {
    if (std::lround(mesh.interfaceword(k, 1)) != interelemkind) continue;
    std::vector<Iface4> master, slave;
    hxint f[17];
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      mesh.face4(r, f);
      if (f[Fc4w::mat] != fc4slideseg || f[Fc4w::siface] != k) continue;
      (f[Fc4w::siside] != 0 ? master : slave).push_back({f[0], f[1], f[2], f[3]});
    }
    const hxint m = static_cast<hxint>(master.size()), s = static_cast<hxint>(slave.size());
    const std::string who = " warning - interface " + abqint(k, 4);
    if (s <= 0 && m <= 0) putmsgtext(who + " has no elements");
    else if (s <= 0) putmsgtext(who + " has no slave side polygons");
    else if (m <= 0) putmsgtext(who + " has no master side polygons");
    else if (s != m) putmsgtext(who + " has" + abqint(m, 6) + " master &" + abqint(s, 6) + " slave polygons");
    if (s <= 0 || m <= 0) continue;
    const std::vector<Ifacepair> pairs =
        ifacepair(d.x.data(), d.y.data(), d.z.data(), static_cast<hxint>(d.x.size()), master, slave);
    if (pairs.empty()) continue;
    abqinter4(d, pairs, d.names.own(Abqspace::elements, abqifname(k)), mesh.interfaceword(k, 2), mesh.interfaceword(k, 3), mesh.interfaceword(k, 4),
              mesh.interfaceword(k, 6));
  }
}

}  // namespace hx
