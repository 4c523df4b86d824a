// The multipoint constraints of the merged mesh as the deck writers take
// them: the node-set constraints of "mpc" (each deck node of the set once,
// in member order), the joints of shared freedoms (their first node first,
// the others ascending and each once) and the constraint equations of
// "mpce" read record by record. The node numbers are the deck's own, given
// by the caller's numbering.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/mergedmesh.h"
#include "core/outcode.h"
#include "core/types.h"

namespace hx {

// A node index's deck number (the node offset included), 0 for a node the
// deck does not write.
using Decknumber = std::function<hxint(hxint)>;

// The node set of the record of the constraint list (Mergedmesh::
// constraints) that begins at word r: an "mpc" (30) or a "rigid" body (31,
// the first of its three units). The set is the one of its name when the
// deck is written (constraintnset); a name that no set then has gives 0, and
// is said, once a deck for each command and name (" warning - node set top
// does not exist: its mpc constraint is not written").
hxint constraintdeckset(std::span<const std::int64_t> cl, std::size_t r);
// What constraintdeckset has said is forgotten: a deck begins.
void constraintdeckreset();

// The deck numbers of the members of node set n (a table number; none for
// n < 1), each deck node once, in member order.
std::vector<hxint> nsetdecknodes(hxint n, const Decknumber& number);

// A node-set constraint: its position in the constraint list (from 1), its
// node set, whether each freedom (x, y, z, rx, ry, rz) is coupled, and its
// SID.
struct Nodesetmpc {
  hxint position = 0;
  hxint set = 0;
  bool dof[6] = {};
  hxint sid = 0;  // the set identification number given with it, 0 none
};
std::vector<Nodesetmpc> nodesetmpcs(const Mergedmesh& mesh);
// The rotations (rx, ry, rz) of the node-set constraints that a deck whose
// constraint cards couple translations alone leaves out: those of a set of
// members, named in one warning after the deck's title and its cards
// (" warning - the rotations (rx, ry, rz) of 1 mpc constraint are left out
// of the DYNA3D deck: its nodal constraint cards hold translations only").
void mpcrotationsleft(const Mergedmesh& mesh, Outcode deck, std::string_view cards);
// The same of the joints of shared freedoms ("jd", "jt") whose rotations
// such a deck's cards drop, counted by its writer as it writes them
// (left: those of two nodes at least): " warning - the rotations (rx, ry,
// rz) of 1 shared constraint are left out of the NIKE3D deck: ...".
void jointrotationsleft(hxint left, Outcode deck, std::string_view cards);

// A joint of shared freedoms: its position in the joint table (from 1),
// its nodes and its rotation and translation masks (x 4, y 2, z 1).
struct Sharedjoint {
  hxint position = 0;
  std::vector<hxint> nodes;
  hxint rotations = 0, translations = 0;
};
std::vector<Sharedjoint> sharedjoints(const Mergedmesh& mesh, const Decknumber& number);

// A term of a constraint equation: a node set (its name as given and its
// table number, 0 when no set has the name) or a list of node indices,
// with the freedom and the weight (-1 for a set's members).
struct Mpceterm {
  std::string setname;
  hxint set = 0;
  std::vector<hxint> nodes;
  hxint dof = 0;
  double weight = -1.0;
};
// A constraint equation: its number, the dependent node index and freedom,
// the kind of its terms (1 node sets, 2 node lists, another kind none), the
// terms and the constant.
struct Mpce {
  hxint id = 0, node = 0, dof = 0, kind = 0;
  std::vector<Mpceterm> terms;
  double constant = 0.0;
};
// The records in order; a record whose length runs past the words ends the
// walk.
std::vector<Mpce> mpcerecords(const Mergedmesh& mesh);

}  // namespace hx
