// The constraint equations of the ABAQUS deck: see abqequations.h.
#include "output/abaqus/abqequations.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/mpcgather.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// A term: the node, the freedom, the coefficient's text.
std::string term(hxint node, hxint dof, const std::string& coefficient) {
  return abqint(node, 8) + ',' + std::to_string(dof) + ',' + coefficient;
}

// The terms four to a line.
void termlines(const std::vector<std::string>& terms) {
  for (std::size_t k = 0; k < terms.size(); k += 4) {
    std::string line;
    for (std::size_t j = k; j < std::min(terms.size(), k + 4); ++j) line += (j > k ? "," : "") + terms[j];
    abqcard(line);
  }
}

Decknumber decknumber(const Abqdeck& d) {
  return [&d](hxint i) {
    const hxint k = d.index(i);
    return k > 0 ? k + idoffsets.nodes : 0;
  };
}

}  // namespace

void abqequation(const std::vector<hxint>& nodes, hxint dof) {
  // One equation of all the nodes would make the first the sum of the
  // others; the nodes move together with an equation a node past the first.
  deckput("*EQUATION");
  for (std::size_t k = 1; k < nodes.size(); ++k) {
    abqcard(abqint(2, 8));
    termlines({term(nodes[k], dof, "1.0"), term(nodes[0], dof, "-1.0")});
  }
}

void abqmpcjoint(const Abqdeck& d) {
  const Decknumber number = decknumber(d);
  for (const Nodesetmpc& m : nodesetmpcs(d.mesh)) {
    const std::vector<hxint> nodes = nsetdecknodes(m.set, number);
    if (nodes.size() < 2) {
      putmsgtext(" warning - MPC " + abqint(m.position, 6) + " with too few nodes and is ignored");
      continue;
    }
    for (hxint dof = 1; dof <= 6; ++dof)
      if (m.dof[dof - 1]) abqequation(nodes, dof);
  }
  for (const Sharedjoint& j : sharedjoints(d.mesh, number)) {
    if (j.nodes.size() < 2) {
      putmsgtext(" warning - Joint Constraints " + abqint(j.position, 6) + " with too few nodes and is ignored");
      continue;
    }
    // Translations first, z before y before x, then the rotations.
    const hxint masks[2] = {j.translations, j.rotations};
    for (int t = 0; t < 2; ++t)
      for (const hxint bit : {1, 2, 4})
        if ((masks[t] & bit) != 0) abqequation(j.nodes, 3 * t + (bit == 1 ? 3 : bit == 2 ? 2 : 1));
  }
}

void abqmpce(const Abqdeck& d) {
  const Decknumber number = decknumber(d);
  for (const Mpce& e : mpcerecords(d.mesh)) {
    std::vector<std::string> terms{term(number(e.node), e.dof, "1.0")};
    bool ok = e.kind == 1 || e.kind == 2;
    for (const Mpceterm& t : e.terms) {
      if (e.kind == 1) {
        const std::vector<hxint> members = nsetdecknodes(t.set, number);
        if (members.empty()) {
          putmsgtext(" warning - node set " + t.setname + " in mpce " + abqint(e.id, 8) + " is empty, MPCE ignored");
          ok = false;
          break;
        }
        for (const hxint m : members) terms.push_back(term(m, t.dof, "-1.0"));
      } else if (e.kind == 2) {
        const std::string weight = abqreal16(-t.weight);
        for (const hxint n : t.nodes) terms.push_back(term(number(n), t.dof, weight));
      }
    }
    if (ok) {
      deckput("*EQUATION");
      abqcard(abqint(static_cast<hxint>(terms.size()), 8));
      termlines(terms);
    }
  }
}

}  // namespace hx
