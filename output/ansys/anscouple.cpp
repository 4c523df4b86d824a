// The ANSYS coupled sets and constraint equations: see anscouple.h.
#include "output/ansys/anscouple.h"

#include <algorithm>
#include <string>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/ansys/ansoptcards.h"
#include "output/cardtext.h"
#include "output/mpcgather.h"

namespace hx {

namespace {

// In the order of the freedoms 1 to 6, padded to four characters; the padding goes when the line
// is squeezed.
constexpr std::string_view labels[6] = {"UX  ", "UY  ", "UZ  ", "ROTX", "ROTY", "ROTZ"};
constexpr std::size_t groupmax = 5000;  // nodes of one coupled set of a node-set constraint
constexpr std::size_t linenodes = 17;   // nodes of one CP line

// The laid-out line with its blanks dropped (and "_" made blanks).
void putsqueezed(const std::string& line) { deckput(ansblankless(line)); }

// Gives 0 for a node that is not in the deck. The function returned holds d by reference, so it
// must not outlive the deck.
Decknumber decknumber(const Ansdeck& d) {
  return [&d](hxint i) {
    const hxint k = d.index(i);
    return k > 0 ? k + idoffsets.nodes : 0;
  };
}

std::string real16(double v) {
  std::string f(16, ' ');
  realfmt16(f.data(), v);
  return ansfree(std::move(f), v);
}

}  // namespace

// Writes exactly one CP line; cutting a long set into several lines is left to the caller, which
// repeats the set number.
void anscpcard(hxint set, std::string_view label, const hxint* nodes, std::size_t count) {
  std::string line = "CP," + ansfield(set, 8, "the NSET field", "the CP commands") + "," + std::string(label);
  for (std::size_t k = 0; k < count; ++k) line += "," + ansfield(nodes[k], 8, "a node field", "the CP commands");
  putsqueezed(line);
}

void anscouple(const Ansdeck& d) {
  const Decknumber number = decknumber(d);
  // One counter runs through the node-set constraints and on into the joints, so no two sets made
  // here share a number.
  hxint set = 0;
  for (const Nodesetmpc& m : nodesetmpcs(d.mesh)) {
    const std::vector<hxint> nodes = nsetdecknodes(m.set, number);
    if (nodes.size() < 2) {
      putmsgtext(" warning - MPC " + msgi(m.position, 6) + " with too few nodes and is ignored");
      continue;
    }
    for (int dof = 0; dof < 6; ++dof) {
      if (!m.dof[dof]) continue;
      // Groups of at most groupmax nodes, each led by the first node, each
      // a set of its own on lines of linenodes nodes.
      for (std::size_t at = 1; at < nodes.size(); at += groupmax - 1) {
        std::vector<hxint> group{nodes[0]};
        group.insert(group.end(), nodes.begin() + static_cast<std::ptrdiff_t>(at),
                     nodes.begin() + static_cast<std::ptrdiff_t>(std::min(nodes.size(), at + groupmax - 1)));
        ++set;
        // The lines of a group carry the same set number, and ANSYS adds the nodes of a later CP
        // to the set: a full group of 5000 takes 295 lines.
        for (std::size_t k = 0; k < group.size(); k += linenodes)
          anscpcard(set, labels[dof], group.data() + k, std::min(linenodes, group.size() - k));
      }
    }
  }
  for (const Sharedjoint& j : sharedjoints(d.mesh, number)) {
    if (j.nodes.size() < 2) {
      putmsgtext(" warning - Joint Constraints " + msgi(j.position, 6) + " with too few nodes and is ignored");
      continue;
    }
    // Each mask has its x, y and z bits as 4, 2 and 1: a translations mask of 5 gives one set for
    // UX and one for UZ.
    const hxint masks[2] = {j.translations, j.rotations};
    for (int t = 0; t < 2; ++t)
      for (int axis = 0; axis < 3; ++axis)
        if ((masks[t] & (4 >> axis)) != 0) anscpcard(++set, labels[3 * t + axis], j.nodes.data(), j.nodes.size());
  }
}

void ansceqn(const Ansdeck& d) {
  const Decknumber number = decknumber(d);
  for (const Mpce& e : mpcerecords(d.mesh)) {
    // Terms as node, label and coefficient texts.
    struct Term {
      hxint node;
      hxint dof;
      std::string coefficient;
    };
    // All terms are gathered before a line is put out, so an empty node set drops the whole
    // equation and leaves no part of it in the deck.
    std::vector<Term> terms;
    bool empty = false;
    for (const Mpceterm& t : e.terms) {
      if (e.kind == 1) {
        const std::vector<hxint> members = nsetdecknodes(t.set, number);
        if (members.empty()) {
          putmsgtext(" warning - node set " + t.setname + " in mpce " + msgi(e.id, 8) + " is empty, MPCE ignored");
          empty = true;
          break;
        }
        for (const hxint m : members) terms.push_back({m, t.dof, "-1.0"});
      } else if (e.kind == 2) {
        // CE sets the sum of its terms equal to the constant, and the dependent node stands there
        // with 1.0, so the weights change sign: 0.25 is written as -0.25.
        const std::string w = real16(-t.weight);
        for (const hxint n : t.nodes) terms.push_back({number(n), t.dof, w});
      }
    }
    if (empty) continue;
    auto label = [](hxint dof) { return dof >= 1 && dof <= 6 ? labels[dof - 1] : std::string_view("    "); };
    std::string line = "CE," + ansfield(e.id, 8, "the NEQN field", "the CE commands") + "," + real16(e.constant) + "," + ansfield(number(e.node), 8, "a node field", "the CE commands") + "," +
                       std::string(label(e.dof)) + ",1.0";
    // The dependent node already fills one of the three places of the first line. Five further
    // terms thus give two lines, the first with two of them and the second with three.
    int held = 1;
    for (const Term& t : terms) {
      if (held == 3) {
        putsqueezed(line);
        // Repeating the equation number adds terms to the same equation; the constant's field is
        // left empty here, as the first line has given it.
        line = "CE," + ansfield(e.id, 8, "the NEQN field", "the CE commands") + ",";
        held = 0;
      }
      line += "," + ansfield(t.node, 8, "a node field", "the CE commands") + "," + std::string(label(t.dof)) + "," + t.coefficient;
      ++held;
    }
    putsqueezed(line);
  }
}

}  // namespace hx
