// The ABAQUS point masses: see abqmasses.h.
#include "output/abaqus/abqmasses.h"

#include <bit>
#include <string>

#include "core/wordops.h"
#include "output/cardtext.h"

namespace hx {

namespace {

// One mass definition and its element. The set is named PMASS and the
// point mass's number: the solids of material m already own the set PM and
// m, and a mass given to that set would fall on them too.
void masscard(Abqdeck& d, const char* type, const std::string& set, hxint node, double mass, double alpha,
              double composite) {
  std::string c = "*MASS,ELSET=" + set;
  if (alpha != 0.0) c += ",ALPHA=" + abqreal12(alpha);
  if (composite != 0.0) c += ",COMPOSITE=" + abqreal12(composite);
  abqcard(c);
  abqcard(abqreal10(mass));
  abqcard(std::string("*ELEMENT,TYPE=") + type + ",ELSET=" + set);
  ++d.running;
  abqcard(abqint(idoffsets.bricks + d.running, 10) + ',' + abqint(node + idoffsets.nodes, 10));
}

void masslist(Abqdeck& d, std::span<const std::int64_t> list, hxint before) {
  const hxint records = static_cast<hxint>(list.size()) / Mergedmesh::masswords;
  for (hxint r = 0; r < records; ++r) {
    const std::int64_t* w = list.data() + Mergedmesh::masswords * r;
    if (w[0] <= 0) continue;
    const hxint k = d.index(w[0]);
    if (k == 0) continue;
    hxint fixed[6], excluded[6];
    octunpack6(fixed, d.mesh.nodes.code(d.mesh.nodes.merged(w[0])));
    octunpack6(excluded, w[7]);
    const std::string set = d.names.own(Abqspace::elements, "PMASS" + std::to_string(before + r + 1));
    const double mass = std::bit_cast<double>(w[1]), alpha = std::bit_cast<double>(w[5]),
                 composite = std::bit_cast<double>(w[6]);
    int free = 0;
    for (int j = 0; j < 6; ++j) free += fixed[j] == 0 && excluded[j] == 0 ? 1 : 0;
    if (free == 6) {
      masscard(d, "MASS", set, k, mass, alpha, composite);
      continue;
    }
    for (int j = 0; j < 6; ++j)
      if (fixed[j] == 0 && excluded[j] == 0)
        masscard(d, "MASS1", set + static_cast<char>('a' + j), k, mass, alpha, composite);
  }
}

}  // namespace

void abqmasses(Abqdeck& d) {
  masslist(d, d.mesh.masses, 0);
  masslist(d, d.mesh.masspoints, static_cast<hxint>(d.mesh.masses.size()) / Mergedmesh::masswords);
}

}  // namespace hx
