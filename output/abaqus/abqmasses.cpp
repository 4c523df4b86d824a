// The ABAQUS point masses: see abqmasses.h.
#include "output/abaqus/abqmasses.h"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "core/wordops.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/writersvc.h"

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

// The rotary inertia about the three axes, a rotation that the mass
// excludes taking none; after the mass's elements, numbered on.
void inertiacard(Abqdeck& d, const std::string& set, hxint node, const double inertia[3]) {
  abqcard("*ROTARY_INERTIA,ELSET=" + set);
  abqcard(abqreal10(inertia[0]) + ',' + abqreal10(inertia[1]) + ',' + abqreal10(inertia[2]));
  abqcard("*ELEMENT,TYPE=ROTARYI,ELSET=" + set);
  ++d.running;
  abqcard(abqint(idoffsets.bricks + d.running, 10) + ',' + abqint(node + idoffsets.nodes, 10));
}

void masslist(Abqdeck& d, std::span<const std::int64_t> list, hxint before, const std::vector<char>& rotations,
              hxint& unrotated) {
  const hxint records = static_cast<hxint>(list.size()) / Mergedmesh::masswords;
  for (hxint r = 0; r < records; ++r) {
    const std::int64_t* w = list.data() + Mergedmesh::masswords * r;
    if (w[0] <= 0) continue;
    const hxint k = d.index(w[0]);
    if (k == 0) continue;
    hxint excluded[6];
    octunpack6(excluded, w[7]);
    const std::string set = d.names.own(Abqspace::elements, "PMASS" + std::to_string(before + r + 1));
    const double mass = std::bit_cast<double>(w[1]), alpha = std::bit_cast<double>(w[5]),
                 composite = std::bit_cast<double>(w[6]);
    // The mass moves with the translations alone: a MASS element where it
    // excludes none of the three, else a MASS1 for each it takes. A freedom
    // its node holds takes the mass too: it is still the model's mass (its
    // weight, its total).
    int free = 0;
    for (int j = 0; j < 3; ++j) free += excluded[j] == 0 ? 1 : 0;
    if (free == 3) {
      masscard(d, "MASS", set, k, mass, alpha, composite);
    } else {
      for (int j = 0; j < 3; ++j)
        if (excluded[j] == 0) masscard(d, "MASS1", set + static_cast<char>('a' + j), k, mass, alpha, composite);
    }
    // The inertias given, on the rotations the mass does not exclude.
    double inertia[3];
    bool any = false;
    for (int j = 0; j < 3; ++j) {
      const double v = std::bit_cast<double>(w[2 + j]);
      inertia[j] = excluded[3 + j] == 0 && abqgiven(v) ? v : 0.0;
      any = any || inertia[j] != 0.0;
    }
    if (!any) continue;
    if (rotations[static_cast<std::size_t>(k - 1)] == 0) {
      ++unrotated;
      continue;
    }
    inertiacard(d, set + 'r', k, inertia);
  }
}

}  // namespace

void abqmasses(Abqdeck& d) {
  if (d.mesh.masses.empty() && d.mesh.masspoints.empty()) return;
  // The deck nodes of rotational freedoms: those of the shells and beams.
  std::vector<char> rotations(static_cast<std::size_t>(std::max<hxint>(d.ndeck, 0)), 0);
  eachrotnode(d.mesh, [&](hxint i) {
    if (const hxint k = d.index(i); k >= 1 && k <= d.ndeck) rotations[static_cast<std::size_t>(k - 1)] = 1;
  });
  hxint unrotated = 0;
  masslist(d, d.mesh.masses, 0, rotations, unrotated);
  masslist(d, d.mesh.masspoints, static_cast<hxint>(d.mesh.masses.size()) / Mergedmesh::masswords, rotations,
           unrotated);
  if (unrotated > 0)
    putmsgtext(" warning - the rotary inertias of " + std::to_string(unrotated) +
               " point mass(es) at nodes of no rotational freedom (no shell or beam holds them) are left out"
               " of the ABAQUS deck");
}

}  // namespace hx
