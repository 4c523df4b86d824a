// The NASTRAN multipoint constraints: see nasmpc.h.
#include "output/nastran/nasmpc.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/nastran/nascard.h"
#include "output/mpcgather.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// The node's output number (its merged number) plus the node offset; 0 for
// a node of no output number.
Decknumber outnumber(const Mergedmesh& mesh) {
  return [&mesh](hxint i) {
    const hxint m = mesh.nodes.merged(i);
    return m > 0 ? m + idoffsets.nodes : 0;
  };
}

// The line of a card's term (from 1) in large fields: the first line
// "MPC*    ", the SID and term 1 (fields 2 to 5); then a continuation line
// for each further term, in the places the format numbers its fields:
// term 2 in fields 6 to 8, term 3 in fields 3 to 5 of the card's second
// line (its field 2 blank), term 4 in its fields 6 to 8, and so on, two
// large-field lines to each line of eight fields.
void mpcline(hxint term, hxint sid, hxint node, hxint dof, std::string_view coefficient) {
  char line[80];
  char* p = line;
  std::memcpy(p, term == 1 ? "MPC*    " : "*       ", 8);
  p += 8;
  if (term == 1) {
    p = nasint(p, sid, 16, "the SID field", "the MPC* cards");
  } else if (term % 2 == 1) {
    std::memset(p, ' ', 16);
    p += 16;
  }
  p = nasint(p, node, 16, "a G field", "the MPC* cards");
  p = nasint(p, dof, 16, "a C field", "the MPC* cards");
  const std::size_t n = std::min<std::size_t>(coefficient.size(), 16);
  std::memset(p, ' ', 16 - n);
  std::memcpy(p + (16 - n), coefficient.data(), n);
  p += 16;
  deckput(std::string_view(line, static_cast<std::size_t>(p - line)));
}

// The cards of the nodes sharing a freedom, which move together: for each
// node after the first an equation u(node) - u(first) = 0, that node its
// dependent term. (One equation of the first node and a term of -1.0 for
// each other one would make the first move as the sum of the others.)
void sharedcards(hxint sid, const std::vector<hxint>& nodes, hxint dof) {
  for (std::size_t k = 1; k < nodes.size(); ++k) {
    mpcline(1, sid, nodes[k], dof, "1.0");
    mpcline(2, sid, nodes[0], dof, "-1.0");
  }
}

}  // namespace

hxint nextfreeid(std::vector<hxint>& list, hxint& last) {
  hxint v = last + 1;
  std::vector<hxint> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  while (std::binary_search(sorted.begin(), sorted.end(), v)) ++v;
  list.push_back(v);
  last = v;
  return v;
}

hxint nastmpce(const Nasdeck&, std::vector<hxint>& list, Mpcwrites& w) {
  hxint cards = 0;
  const Mergedmesh& mesh = deckmesh();
  const Decknumber number = outnumber(mesh);
  list.clear();
  for (const Mpce& e : mpcerecords(mesh)) {
    list.push_back(e.id);
    bool empty = false;
    if (e.kind == 1) {
      for (const Mpceterm& t : e.terms) {
        hxint count = 0;
        if (t.set > 0) nsetcount(t.set, count);
        if (count > 0) continue;
        if (w.put) putmsgtext(" warning - node set " + t.setname + " in mpce " + msgi(e.id, 8) + " is empty, MPCE ignored");
        empty = true;
        break;
      }
    }
    if (empty) continue;
    ++cards;
    w.sids.push_back(e.id);
    if (!w.put) continue;
    hxint term = 1;
    mpcline(term, e.id, number(e.node), e.dof, "1.0");
    for (const Mpceterm& t : e.terms) {
      if (e.kind == 1) {
        nsetrewind(t.set);
        hxint node = 0, st = 0;
        for (nsetnext(t.set, node, st); st == 0; nsetnext(t.set, node, st))
          mpcline(++term, e.id, number(node), t.dof, "-1.0");
      } else if (e.kind == 2) {
        char c[16];
        nasreal(c, 16, -t.weight, "MPC");
        for (const hxint n : t.nodes) mpcline(++term, e.id, number(n), t.dof, std::string_view(c, 16));
      }
    }
  }
  return cards;
}

hxint nastmpc(const Nasdeck&, std::vector<hxint>& list, hxint& setcount, Mpcwrites& w) {
  hxint cards = 0;
  const Mergedmesh& mesh = deckmesh();
  const Decknumber number = outnumber(mesh);
  const std::vector<Nodesetmpc> mpcs = nodesetmpcs(mesh);
  // Pass 1 takes the SIDs given, so that pass 2 chooses none of them.
  for (int pass = 1; pass <= 2; ++pass) {
    for (const Nodesetmpc& m : mpcs) {
      if (pass == 1 && m.sid == 0) continue;
      const std::vector<hxint> nodes = nsetdecknodes(m.set, number);
      if (nodes.size() < 2) {
        if (w.put) putmsgtext(" warning - MPC " + msgi(m.position, 6) + " invalid list of nodes");
        continue;
      }
      bool firstflag = true;
      for (hxint dof = 1; dof <= 6; ++dof) {
        if (!m.dof[dof - 1]) continue;
        const bool own = m.sid != 0 && firstflag;
        firstflag = false;
        if (pass == 1 && !own) break;
        if (pass == 2 && own) continue;
        hxint last = 0;
        const hxint sid = own ? m.sid : nextfreeid(list, last);
        if (own) list.push_back(sid);
        w.sids.push_back(sid);
        if (w.put) sharedcards(sid, nodes, dof);
        ++cards;
      }
    }
  }
  setcount = static_cast<hxint>(list.size());
  hxint last = 0;
  for (const Sharedjoint& j : sharedjoints(mesh, number)) {
    if (j.nodes.size() < 2) {
      if (w.put) putmsgtext(" warning - MPC " + msgi(j.position, 6) + " invalid list of nodes");
      continue;
    }
    const hxint masks[2] = {j.translations, j.rotations};
    for (int t = 0; t < 2; ++t)
      for (int axis = 0; axis < 3; ++axis) {
        if ((masks[t] & (4 >> axis)) == 0) continue;
        const hxint dof = 3 * t + axis + 1;
        const hxint sid = nextfreeid(list, last);
        w.sids.push_back(sid);
        ++cards;
        if (!w.put) continue;
        putmsgtext(" Joint number " + msgi(j.position, 6) + " constraint " + msgi(dof, 1) + " converted to MPC with SID " +
                   msgi(sid, 6));
        sharedcards(sid, j.nodes, dof);
      }
  }
  return cards;
}

}  // namespace hx
