// The constraint equations of the ABAQUS deck: see abqequations.h.
#include "output/abaqus/abqequations.h"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/sortrand.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/writersvc.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

constexpr hxint nodesetmpc = 30;     // constraint list: a node set constrained together
constexpr hxint sharedjoint = 10;    // joint table: a shared constraint
constexpr std::size_t listmax = 5000;  // nodes of one equation of a node-set constraint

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

// The deck numbers of the members of node set n, each deck node once, in
// member order.
std::vector<hxint> setnodes(const Abqdeck& d, hxint n) {
  std::vector<hxint> out;
  if (n < 1) return out;
  std::vector<char> seen(static_cast<std::size_t>(d.ndeck) + 1, 0);
  nsetrewind(n);
  hxint node = 0, st = 0;
  for (nsetnext(n, node, st); st == 0; nsetnext(n, node, st)) {
    const hxint k = d.index(node);
    if (k <= 0 || seen[static_cast<std::size_t>(k)] != 0) continue;
    seen[static_cast<std::size_t>(k)] = 1;
    out.push_back(k + idoffsets.nodes);
  }
  return out;
}

}  // namespace

void abqequation(const std::vector<hxint>& nodes, hxint dof) {
  deckput("*EQUATION");
  abqcard(abqint(static_cast<hxint>(nodes.size()), 8));
  std::vector<std::string> terms;
  for (std::size_t k = 0; k < nodes.size(); ++k) terms.push_back(term(nodes[k], dof, k == 0 ? "1.0" : "-1.0"));
  termlines(terms);
}

void abqmpcjoint(const Abqdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  const std::span<const std::int64_t> cl = mesh.constraints;
  hxint position = 0;
  for (std::size_t r = 0; r + 10 <= cl.size(); r += 10) {
    ++position;
    if (cl[r] != nodesetmpc) continue;
    const std::vector<hxint> nodes = setnodes(d, static_cast<hxint>(cl[r + 1]));
    if (nodes.size() < 2) {
      putmsgtext(" warning - MPC " + abqint(position, 6) + " with too few nodes and is ignored");
      continue;
    }
    for (hxint dof = 1; dof <= 6; ++dof) {
      if (cl[r + 1 + static_cast<std::size_t>(dof)] == 0) continue;
      // Lists of at most listmax nodes, each led by the first node.
      for (std::size_t at = 1; at < nodes.size(); at += listmax - 1) {
        std::vector<hxint> list{nodes[0]};
        list.insert(list.end(), nodes.begin() + static_cast<std::ptrdiff_t>(at),
                    nodes.begin() + static_cast<std::ptrdiff_t>(std::min(nodes.size(), at + listmax - 1)));
        abqequation(list, dof);
      }
    }
  }
  const hxint w = Mergedmesh::jointwords;
  for (std::size_t j = 0; (j + 1) * static_cast<std::size_t>(w) <= mesh.joints.size(); ++j) {
    const hxint* rec = mesh.joints.data() + j * static_cast<std::size_t>(w);
    if (rec[0] != sharedjoint) continue;
    std::vector<hxint> nodes;
    for (int k = 1; k <= 16; ++k) {
      const hxint deck = rec[k] != 0 ? d.index(rec[k]) : 0;
      if (deck <= 0) continue;
      const hxint num = deck + idoffsets.nodes;
      if (!nodes.empty() && num == nodes[0]) continue;
      nodes.push_back(num);
    }
    if (nodes.size() > 2) hsorti(nodes.data() + 1, static_cast<hxint>(nodes.size()) - 1);
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    if (nodes.size() < 2) {
      putmsgtext(" warning - Joint Constraints " + abqint(static_cast<hxint>(j) + 1, 6) +
                 " with too few nodes and is ignored");
      continue;
    }
    // Translations first, z before y before x, then the rotations.
    const hxint masks[2] = {rec[18], rec[17]};
    for (int t = 0; t < 2; ++t)
      for (const hxint bit : {1, 2, 4})
        if ((masks[t] & bit) != 0) abqequation(nodes, 3 * t + (bit == 1 ? 3 : bit == 2 ? 2 : 1));
  }
}

void abqmpce(const Abqdeck& d) {
  const std::span<const std::int64_t> w = d.mesh.mpces;
  const auto size = static_cast<hxint>(w.size());
  auto word = [&](hxint k) { return k >= 1 && k <= size ? static_cast<hxint>(w[static_cast<std::size_t>(k - 1)]) : 0; };
  auto node = [&](hxint i) { return d.index(i) + idoffsets.nodes; };
  for (hxint at = 1; at + 5 <= size && word(at) >= 7;) {
    const hxint len = word(at), n = word(at + 1), id = word(at + 2), kind = word(at + 5);
    const hxint next = at + len;
    std::vector<std::string> terms{term(node(word(at + 3)), word(at + 4), "1.0")};
    bool ok = kind == 1 || kind == 2;
    if (kind == 1) {
      for (hxint e = 0; e < n && ok; ++e) {
        const hxint packed[2] = {word(at + 6 + 3 * e), word(at + 7 + 3 * e)};
        const std::string name8 = unpackname8(packed, 2);
        const std::vector<hxint> members = setnodes(d, nsetlookup(name8));
        if (members.empty()) {
          putmsgtext(" warning - node set " + name8 + " in mpce " + abqint(id, 8) + " is empty, MPCE ignored");
          ok = false;
        }
        for (const hxint m : members) terms.push_back(term(m, word(at + 8 + 3 * e), "-1.0"));
      }
    } else if (kind == 2) {
      for (hxint e = 0, q = at + 6; e < n && q < next; ++e) {
        const hxint m = std::max<hxint>(word(q), 0);
        const hxint dof = word(q + m + 1);
        std::string weight(16, ' ');
        realfmt16(weight.data(), -std::bit_cast<double>(static_cast<std::int64_t>(word(q + m + 2))));
        for (hxint j = 1; j <= m; ++j) terms.push_back(term(node(word(q + j)), dof, weight));
        q += m + 3;
      }
    }
    if (ok) {
      deckput("*EQUATION");
      abqcard(abqint(static_cast<hxint>(terms.size()), 8));
      termlines(terms);
    }
    if (next <= at) break;
    at = next;
  }
}

}  // namespace hx
